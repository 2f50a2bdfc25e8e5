/*
 * Runs one SQL statement through the Firebird object API. prepare() reads the input and output
 * metadata once per connection generation, bindInput() lays out and fills an input message for the
 * kinds of the bound values, and execute() copies every output message into blocks of raw rows.
 * Values stay in the server's binary layout until valueAt, textAt or rows() decode them. Blob
 * columns are the exception: their contents are read during the fetch and the slot is overwritten
 * with an index into a side list. Values bound under names the current text lacks are kept in
 * otherParams_ for a later setSql.
 */
#include "db/Statement.h"

#include "common/Win1250.h"
#include "db/Connection.h"
#include "db/FbApi.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <firebird/Interface.h>
#include <ibase.h>

using namespace Firebird;

namespace {
constexpr unsigned kCharsetWin1250 = 51;
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetOctets = 1;

// Message buffers carry no alignment guarantee: values are copied in and out.
template <class T>
T load(const char* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

template <class T>
void store(char* p, const T& x) {
  std::memcpy(p, &x, sizeof x);
}

// UTF8 columns decode with fromUtf8; every other charset id, including kCharsetOctets passed for
// non-text blobs, goes through Win1250::odkoduj.
QString decodeText(const char* p, int len, unsigned charset) {
  if (charset == kCharsetUtf8) return QString::fromUtf8(p, len);
  return Win1250::odkoduj(p, len);
}

// Integer storage with a negative scale is a fixed-point decimal, e.g. NUMERIC(9,2) held as
// SQL_LONG with scale -2, so it reports Float; SQL_BLOB reports Text whatever its subtype.
FieldInfo::Type typeOf(unsigned t, int scale) {
  switch (t) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
      return scale < 0 ? FieldInfo::Float : FieldInfo::Integer;
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB:
      return FieldInfo::Text;
    case SQL_TYPE_DATE:
      return FieldInfo::Date;
    case SQL_TYPE_TIME:
      return FieldInfo::Time;
    case SQL_TIMESTAMP:
      return FieldInfo::Timestamp;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      return FieldInfo::Float;
    default:
      return FieldInfo::Other;
  }
}

// Firebird's dates count days from 17 November 1858 (Julian day 2400001),
// its times ten-thousandths of a second from midnight.
constexpr qint64 kJulianDayOfDateZero = 2400001;

QDate dateOf(ISC_DATE d) { return QDate::fromJulianDay(kJulianDayOfDateZero + d); }

// Drops the sub-millisecond digit: t = 450000005 gives ms 45000000, hours 45000000/3600000 = 12,
// minutes 45000000/60000 % 60 = 30, i.e. 12:30:00.000.
QTime timeOf(ISC_TIME t) {
  const unsigned ms = t / 10;
  return QTime(static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
               static_cast<int>(ms % 1000));
}

// Inverse of dateOf: 17 November 1858 gives 0 and earlier dates go negative.
ISC_DATE dateCode(const QDate& d) { return static_cast<ISC_DATE>(d.toJulianDay() - kJulianDayOfDateZero); }

// 12:30 is 45000000 ms since midnight, stored as 450000000 ten-thousandths.
ISC_TIME timeCode(const QTime& t) { return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10; }

// Divides once per decimal place: 12345 with scale -2 becomes 123.45 as the nearest double.
double scaled(qint64 v, int scale) {
  double d = static_cast<double>(v);
  for (int i = 0; i < -scale; ++i) d /= 10.0;
  return d;
}

// How a bound value travels: each kind has its own message type, a null keeps
// the server's, and text is VARCHAR WIN1250 so the server converts it.
enum class Kind : unsigned char { Null, Int32, Int64, Double, Date, Time, Timestamp, Text };

// Invalid and null variants both bind as SQL NULL; Bool joins Int32 so true is sent as 1,
// ULongLong goes through toLongLong, and any type not listed becomes Text through toString.
Kind kindOf(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return Kind::Null;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
      return Kind::Int32;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return Kind::Int64;
    case QMetaType::Double:
    case QMetaType::Float:
      return Kind::Double;
    case QMetaType::QDate:
      return Kind::Date;
    case QMetaType::QTime:
      return Kind::Time;
    case QMetaType::QDateTime:
      return Kind::Timestamp;
    default:
      return Kind::Text;
  }
}

// Characters of a text value (bytes once encoded are never more).
unsigned textLength(const QVariant& v) {
  // A QString variant is measured in place; other types are converted to a string first.
  if (v.typeId() == QMetaType::QString) return static_cast<unsigned>(static_cast<const QString*>(v.constData())->size());
  return static_cast<unsigned>(v.toString().size());
}

}  // namespace

// Everything tied to the prepared handle, the message layouts and the fetched rows; generation is
// the connection generation the handle was prepared on, 0 meaning none.
struct Statement::Impl {
  fb::Ref<IStatement> stmt;
  // The server's own input metadata, kept as the source for every new input layout built in
  // bindInput.
  fb::Ref<IMessageMetadata> inServer;
  fb::Ref<IMessageMetadata> outMeta;
  quint64 generation = 0;
  bool cursor = false;
  QList<FieldInfo> fields;
  struct Out {
    // A copy of each output column's metadata, so decoding a value needs no API call.
    unsigned type, charset, offset, nullOffset, length;
    int scale;
    unsigned subType;
  };
  QVector<Out> out;
  unsigned outLength = 0;
  unsigned stride = 0;  // a row's place in the buffer, rounded up for alignment
  bool hasBlob = false;

  // The input message as laid out for the last kinds of values bound.
  struct In {
    Kind kind;
    unsigned type, offset, nullOffset, length;
  };
  QVector<unsigned> serverLength;  // the server's length of each input position
  QVector<In> in;
  fb::Ref<IMessageMetadata> inMeta;
  QByteArray inBuf;
  QByteArray scratch;

  // The rows in blocks of whole messages (no row is ever moved once fetched).
  QList<QByteArray> blocks;
  int rowsPerBlock = 1;
  // readBlobs stores each blob's position in this list into the row slot where the blob id stood.
  QList<QVariant> blobs;    // blob values, their slot holds the index

  const char* row(int r) const {
    // With 16384 rows per block, row 20000 is in block 1 at offset 3616 * stride.
    return blocks[r / rowsPerBlock].constData() + static_cast<qsizetype>(r % rowsPerBlock) * stride;
  }
};

Statement::Statement(Connection& connection, QString sql) : connection_(connection), d_(std::make_unique<Impl>()) {
  setSql(std::move(sql));
}

Statement::~Statement() {
  // Frees the server handle only on the attachment it belongs to; exceptions are swallowed so the
  // destructor never throws.
  try {
    if (d_->stmt && connection_.isOpen() && d_->generation == connection_.generation())
      d_->stmt.finish([](IStatement* s, ThrowStatusWrapper* st) { s->free(st); });
  } catch (...) {
  }
}

void Statement::setSql(QString sql) {
  sql_ = std::move(sql);
  // Each name of the new text gets one entry in params_ and one index in positions_ per
  // occurrence.
  named_ = rewriteNamedParams(sql_);
  // Values bound so far follow their names into the new text.
  QVector<Param> old = std::move(params_);
  // Values from both lists are pooled so they can follow their names into the new text.
  old += std::move(otherParams_);
  params_.clear();
  otherParams_.clear();
  positions_.clear();
  // Names A, B, A give params_ A, B and positions_ 0, 1, 0, so one setParam feeds both places.
  for (const QString& name : std::as_const(named_.names)) {
    int i = 0;
    while (i < params_.size() && params_[i].name != name) ++i;
    if (i == params_.size()) params_.append({name, {}});
    positions_.append(i);
  }
  // Invalid values are dropped; a value whose name is not in the new text moves to otherParams_.
  for (Param& p : old) {
    if (!p.value.isValid()) continue;
    const int i = paramIndex(p.name);
    if (i >= 0) params_[i].value = std::move(p.value);
    else otherParams_.append(std::move(p));
  }
  // Dropping the handle and zeroing generation forces prepare() to run again for the new text.
  d_->stmt.reset();
  d_->inServer.reset();
  d_->outMeta.reset();
  d_->inMeta.reset();
  d_->in.clear();
  d_->generation = 0;
  d_->fields.clear();
}

int Statement::paramIndex(const QString& name) const {
  for (int i = 0; i < params_.size(); ++i)
    if (params_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void Statement::setParam(const QString& name, const QVariant& value) {
  const int i = paramIndex(name);
  if (i >= 0) {
    params_[i].value = value;
    return;
  }
  for (Param& p : otherParams_)
    if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
      p.value = value;
      return;
    }
  // Stored under the upper-case name so a later setSql can match it.
  otherParams_.append({name.toUpper(), value});
}

void Statement::clearParams() {
  // Names and positions stay; every position then binds as NULL.
  for (Param& p : params_) p.value.clear();
  otherParams_.clear();
}

void Statement::prepare() {
  // A connection generation different from the stored one means a reconnect, so the handle is
  // prepared again.
  if (d_->stmt && d_->generation == connection_.generation()) return;
  // A statement prepared on an earlier attachment died with it.
  d_->stmt.reset();
  d_->inServer.reset();
  d_->outMeta.reset();
  d_->inMeta.reset();
  d_->in.clear();
  fb::call([&](ThrowStatusWrapper* st) {
    const QByteArray text = Win1250::zakoduj(named_.sql);
    // Dialect 3; metadata is prefetched with the prepare.
    d_->stmt.reset(connection_.attachment()->prepare(st, connection_.transaction(), text.size(), text.constData(), 3,
                                                     IStatement::PREPARE_PREFETCH_METADATA));
    d_->cursor = (d_->stmt->getFlags(st) & IStatement::FLAG_HAS_CURSOR) != 0;
    d_->inServer.reset(d_->stmt->getInputMetadata(st));
    const unsigned nIn = d_->inServer->getCount(st);
    d_->serverLength.resize(nIn);
    for (unsigned i = 0; i < nIn; ++i) d_->serverLength[i] = d_->inServer->getLength(st, i);
    d_->outMeta.reset(d_->stmt->getOutputMetadata(st));
    IMessageMetadata* m = d_->outMeta.get();
    const unsigned n = m->getCount(st);
    d_->fields.clear();
    d_->out.clear();
    d_->hasBlob = false;
    for (unsigned i = 0; i < n; ++i) {
      FieldInfo f;
      const char* alias = m->getAlias(st, i);
      // The alias is used when the server gives a non-empty one, otherwise the field name.
      f.name = QString::fromUtf8(alias && *alias ? alias : m->getField(st, i));
      const unsigned t = m->getType(st, i);
      const int scale = m->getScale(st, i);
      f.type = typeOf(t, scale);
      f.length = static_cast<int>(m->getLength(st, i));
      d_->fields.append(f);
      d_->out.append({t, m->getCharSet(st, i), m->getOffset(st, i), m->getNullOffset(st, i), m->getLength(st, i), scale,
                      static_cast<unsigned>(m->getSubType(st, i))});
      d_->hasBlob = d_->hasBlob || t == SQL_BLOB;
    }
    d_->outLength = m->getMessageLength(st);
    // Rounds the message length up to a multiple of 8, e.g. 13 to 16, so every row in a block
    // starts 8-aligned.
    d_->stride = (d_->outLength + 7) & ~7u;
    // About 256 KiB of rows per block: a stride of 16 gives 16384 rows; max(1u, ...) guards a zero
    // stride and max(1, ...) a row longer than 256 KiB.
    d_->rowsPerBlock = std::max(1, static_cast<int>((256 * 1024) / std::max(1u, d_->stride)));
  });
  d_->generation = connection_.generation();
}

bool Statement::isSelect() {
  prepare();
  return d_->cursor;
}

QString Statement::plan(bool detailed) {
  prepare();
  QString text;
  fb::call([&](ThrowStatusWrapper* st) {
    const char* p = d_->stmt->getPlan(st, detailed);
    text = p ? QString::fromUtf8(p) : QString();
  });
  return text;
}

const QList<FieldInfo>& Statement::fields() {
  prepare();
  return d_->fields;
}

int Statement::fieldIndex(const QString& name) const {
  for (int i = 0; i < d_->fields.size(); ++i)
    if (d_->fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool Statement::isNullAt(int row, int column) const {
  // Out-of-range rows or columns read as NULL, which makes valueAt and value() return an invalid
  // QVariant.
  if (row < 0 || row >= rowCount_ || column < 0 || column >= d_->out.size()) return true;
  // The server's null indicator is a short, nonzero for NULL.
  return *reinterpret_cast<const short*>(d_->row(row) + d_->out[column].nullOffset) != 0;
}

QVariant Statement::valueAt(int row, int column) const {
  if (isNullAt(row, column)) return {};
  const Impl::Out& o = d_->out[column];
  const char* p = d_->row(row) + o.offset;
  switch (o.type) {
    case SQL_SHORT: {
      const qint16 x = load<qint16>(p);
      return o.scale < 0 ? QVariant(scaled(x, o.scale)) : QVariant(static_cast<int>(x));
    }
    case SQL_LONG: {
      const qint32 x = load<qint32>(p);
      return o.scale < 0 ? QVariant(scaled(x, o.scale)) : QVariant(static_cast<int>(x));
    }
    case SQL_INT64: {
      const qint64 x = load<qint64>(p);
      return o.scale < 0 ? QVariant(scaled(x, o.scale)) : QVariant(static_cast<qlonglong>(x));
    }
    case SQL_FLOAT:
      return static_cast<double>(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      return load<double>(p);
    case SQL_TEXT: {
      // CHAR columns come padded with blanks.
      int len = static_cast<int>(o.length);
      // A UTF8 CHAR column's length is in bytes, so blanks are trimmed after decoding rather than
      // byte by byte.
      if (o.charset == kCharsetUtf8) {
        QString s = decodeText(p, len, o.charset);
        while (!s.isEmpty() && s.back() == u' ') s.chop(1);
        return s;
      }
      while (len > 0 && p[len - 1] == ' ') --len;
      return decodeText(p, len, o.charset);
    }
    case SQL_VARYING: {
      const quint16 len = load<quint16>(p);
      // VARCHAR holds a two-byte length before the data; OCTETS columns come back as QByteArray
      // rather than text.
      return o.charset == kCharsetOctets ? QVariant(QByteArray(p + 2, len)) : QVariant(decodeText(p + 2, len, o.charset));
    }
    case SQL_TYPE_DATE:
      return dateOf(load<ISC_DATE>(p));
    case SQL_TYPE_TIME:
      return timeOf(load<ISC_TIME>(p));
    case SQL_TIMESTAMP: {
      const ISC_TIMESTAMP x = load<ISC_TIMESTAMP>(p);
      return QDateTime(dateOf(x.timestamp_date), timeOf(x.timestamp_time));
    }
    case SQL_BOOLEAN:
      return *reinterpret_cast<const unsigned char*>(p) != 0;
    case SQL_BLOB:
      // The slot holds an index into blobs written by readBlobs; QList::value returns an invalid
      // QVariant for a bad index.
      return d_->blobs.value(load<qint32>(p));
    default:
      return {};
  }
}

QString Statement::textAt(int row, int column) const {
  if (isNullAt(row, column)) return {};
  const Impl::Out& o = d_->out[column];
  const char* p = d_->row(row) + o.offset;
  // Columns in any charset other than OCTETS and UTF8 are decoded straight from the buffer,
  // skipping the QVariant.
  if (o.type == SQL_VARYING && o.charset != kCharsetOctets && o.charset != kCharsetUtf8) {
    const quint16 len = load<quint16>(p);
    return Win1250::odkoduj(p + 2, len);
  }
  return valueAt(row, column).toString();
}

const QList<Row>& Statement::rows() const {
  // Built once from the buffer; execute leaves rowsMade_ false whenever it fetched rows, so the
  // first call after it rebuilds.
  if (!rowsMade_) {
    rows_.clear();
    rows_.reserve(rowCount_);
    const int n = static_cast<int>(d_->out.size());
    for (int r = 0; r < rowCount_; ++r) {
      Row row(n);
      for (int c = 0; c < n; ++c) row[c] = valueAt(r, c);
      rows_.append(std::move(row));
    }
    rowsMade_ = true;
  }
  return rows_;
}

QList<Row> Statement::takeRows() {
  rows();
  // rowsMade_ stays true, so rows() keeps returning what is left in rows_ until the next execute.
  return std::move(rows_);
}

// Row 0 and index -1 both go through the range check in isNullAt, so a missing column or an empty
// result gives null.
QVariant Statement::value(const QString& name) const { return valueAt(0, fieldIndex(name)); }

// Reads the whole blob in 8 KiB pieces inside the connection's current transaction.
static QVariant readBlob(ThrowStatusWrapper* st, Connection& c, ISC_QUAD* id, unsigned charset) {
  fb::Ref<IBlob> blob(c.attachment()->openBlob(st, c.transaction(), id, 0, nullptr));
  QByteArray bytes;
  char buf[8192];
  for (;;) {
    unsigned got = 0;
    const int r = blob->getSegment(st, sizeof buf, buf, &got);
    // RESULT_SEGMENT means a segment larger than the buffer was returned in part; both it and
    // RESULT_OK are appended, and any other result ends the loop.
    if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) bytes.append(buf, got);
    else break;
  }
  blob.finish([](IBlob* b, ThrowStatusWrapper* s) { b->close(s); });
  return decodeText(bytes.constData(), bytes.size(), charset);
}

void Statement::bindInput() {
  const int n = static_cast<int>(positions_.size());
  // Lay the message out again only when a position changes kind or a text
  // outgrows its place.
  bool same = d_->inMeta && d_->in.size() == n;
  for (int i = 0; same && i < n; ++i) {
    const QVariant& v = params_[positions_[i]].value;
    const Kind k = kindOf(v);
    same = k == d_->in[i].kind && (k != Kind::Text || textLength(v) <= d_->in[i].length);
  }
  fb::call([&](ThrowStatusWrapper* st) {
    const unsigned nIn = d_->inServer->getCount(st);
    if (!same) {
      fb::Ref<IMetadataBuilder> builder(d_->inServer->getBuilder(st));
      QVector<Impl::In> in(static_cast<int>(nIn));
      for (unsigned i = 0; i < nIn; ++i) {
        // Server positions beyond the known parameters bind as NULL.
        const QVariant v = static_cast<int>(i) < n ? params_[positions_[i]].value : QVariant();
        const Kind k = kindOf(v);
        in[i].kind = k;
        switch (k) {
          // A NULL leaves the server's own type at that position in the builder.
          case Kind::Null:
            break;
          case Kind::Int32:
            builder->setType(st, i, SQL_LONG);
            builder->setLength(st, i, 4);
            builder->setScale(st, i, 0);
            break;
          case Kind::Int64:
            builder->setType(st, i, SQL_INT64);
            builder->setLength(st, i, 8);
            builder->setScale(st, i, 0);
            break;
          case Kind::Double:
            builder->setType(st, i, SQL_DOUBLE);
            builder->setLength(st, i, 8);
            builder->setScale(st, i, 0);
            break;
          case Kind::Date:
            builder->setType(st, i, SQL_TYPE_DATE);
            builder->setLength(st, i, 4);
            break;
          case Kind::Time:
            builder->setType(st, i, SQL_TYPE_TIME);
            builder->setLength(st, i, 4);
            break;
          case Kind::Timestamp:
            builder->setType(st, i, SQL_TIMESTAMP);
            builder->setLength(st, i, 8);
            break;
          case Kind::Text: {
            // Room for the longest of this value and the server's own length.
            const unsigned need = std::max<unsigned>({1u, textLength(v), d_->serverLength[i]});
            builder->setType(st, i, SQL_VARYING);
            // Capped at 32765 so the place stays within what a VARCHAR can declare.
            builder->setLength(st, i, std::min<unsigned>(need, 32765));
            builder->setCharSet(st, i, kCharsetWin1250);
            builder->setScale(st, i, 0);
            break;
          }
        }
      }
      d_->inMeta.reset(builder->getMetadata(st));
      for (unsigned i = 0; i < nIn; ++i) {
        in[i].type = d_->inMeta->getType(st, i);
        in[i].offset = d_->inMeta->getOffset(st, i);
        in[i].nullOffset = d_->inMeta->getNullOffset(st, i);
        in[i].length = d_->inMeta->getLength(st, i);
      }
      d_->in = std::move(in);
      // A fresh zeroed buffer of the new message length; with an unchanged layout the old buffer
      // is overwritten in place.
      d_->inBuf = QByteArray(static_cast<int>(d_->inMeta->getMessageLength(st)), '\0');
    }
  });

  char* base = d_->inBuf.data();
  for (int i = 0; i < d_->in.size(); ++i) {
    const Impl::In& m = d_->in[i];
    const QVariant& v = i < n ? params_[positions_[i]].value : QVariant();
    short* null = reinterpret_cast<short*>(base + m.nullOffset);
    char* p = base + m.offset;
    if (m.kind == Kind::Null) {
      *null = -1;
      continue;
    }
    *null = 0;
    switch (m.kind) {
      case Kind::Int32: {
        store<ISC_LONG>(p, v.toInt());
        break;
      }
      case Kind::Int64: {
        store<ISC_INT64>(p, v.toLongLong());
        break;
      }
      case Kind::Double: {
        store<double>(p, v.toDouble());
        break;
      }
      case Kind::Date: {
        store<ISC_DATE>(p, dateCode(v.toDate()));
        break;
      }
      case Kind::Time: {
        store<ISC_TIME>(p, timeCode(v.toTime()));
        break;
      }
      case Kind::Timestamp: {
        const QDateTime dt = v.toDateTime();
        ISC_TIMESTAMP x;
        x.timestamp_date = dateCode(dt.date());
        x.timestamp_time = timeCode(dt.time());
        store(p, x);
        break;
      }
      case Kind::Text: {
        d_->scratch.clear();
        if (v.typeId() == QMetaType::QString) Win1250::dopiszZakodowane(d_->scratch, *static_cast<const QString*>(v.constData()));
        else Win1250::dopiszZakodowane(d_->scratch, v.toString());
        // A text longer than the message's longest place is refused, never cut.
        if (d_->scratch.size() > static_cast<qsizetype>(m.length))
          throw DbError(QStringLiteral("Wartość tekstowa jest za długa (%1 znaków).").arg(d_->scratch.size()));
        // The length fits a short because it is at most m.length, which is capped at 32765.
        const short len = static_cast<short>(d_->scratch.size());
        store(p, len);
        std::memcpy(p + 2, d_->scratch.constData(), len);
        break;
      }
      case Kind::Null:
        break;
    }
  }
}

void Statement::execute() {
  prepare();
  rows_.clear();
  // rows_ has just been cleared and no rows exist yet, so the empty cache counts as current.
  rowsMade_ = true;
  rowCount_ = 0;
  d_->blocks.clear();
  d_->blobs.clear();
  affected_ = 0;
  bindInput();
  fb::call([&](ThrowStatusWrapper* st) {
    IMessageMetadata* outMeta = d_->outMeta.get();
    const unsigned stride = d_->stride;
    auto nextRow = [&]() -> char* {
      const int perBlock = d_->rowsPerBlock;
      // Growth example with stride 16 and 16384 rows per block: the first block holds 16 rows (256
      // bytes), then grows to 1024, 4096, 16384, 65536 and 262144 bytes, after which each new
      // block is made full size.
      if (rowCount_ / perBlock >= d_->blocks.size()) {
        // The first block as big as a few rows need, the later ones whole.
        const int rows = d_->blocks.isEmpty() ? std::min(perBlock, 16) : perBlock;
        d_->blocks.append(QByteArray(static_cast<qsizetype>(rows) * stride, Qt::Uninitialized));
      }
      QByteArray& block = d_->blocks[rowCount_ / perBlock];
      const qsizetype at = static_cast<qsizetype>(rowCount_ % perBlock) * stride;
      // Resizing may move the block, so a row pointer is used only until the next nextRow call.
      if (block.size() < at + stride) block.resize(std::min<qsizetype>(static_cast<qsizetype>(perBlock) * stride,
                                                                      std::max<qsizetype>(at + stride, block.size() * 4)));
      return block.data() + at;
    };
    // Blob ids live with the transaction: their text is read as the row comes.
    auto readBlobs = [&](char* row) {
      if (!d_->hasBlob) return;
      for (const Impl::Out& o : d_->out) {
        // Only non-null blob columns are read; a null slot keeps its id bytes and valueAt never
        // reaches them.
        if (o.type != SQL_BLOB || *reinterpret_cast<const short*>(row + o.nullOffset) != 0) continue;
        ISC_QUAD id = load<ISC_QUAD>(row + o.offset);
        d_->blobs.append(readBlob(st, connection_, &id, o.subType == 1 ? o.charset : kCharsetOctets));
        // The blob id is overwritten with the index, so the buffer no longer refers to the
        // transaction after the fetch.
        store(row + o.offset, static_cast<qint32>(d_->blobs.size() - 1));
      }
    };
    if (d_->cursor) {
      fb::Ref<IResultSet> rs(
          d_->stmt->openCursor(st, connection_.transaction(), d_->inMeta.get(), d_->inBuf.data(), outMeta, 0));
      for (;;) {
        char* row = nextRow();
        // The fetch writes into a slot that is counted only when a row arrived, so the last
        // attempt leaves one unused slot.
        if (rs->fetchNext(st, row) != IStatus::RESULT_OK) break;
        readBlobs(row);
        ++rowCount_;
      }
      rs.finish([](IResultSet* r, ThrowStatusWrapper* s) { r->close(s); });
    } else {
      // A statement without output columns passes no output buffer; one with output (a singleton
      // result) gets one row.
      char* row = d_->out.isEmpty() ? nullptr : nextRow();
      d_->stmt->execute(st, connection_.transaction(), d_->inMeta.get(), d_->inBuf.data(), outMeta, row);
      if (row) {
        readBlobs(row);
        rowCount_ = 1;
      }
      // Reported only for statements without a cursor; a select leaves it 0.
      affected_ = static_cast<int>(d_->stmt->getAffectedRecords(st));
    }
  });
  // When rows were fetched, the row cache is marked stale so rows() builds it on demand.
  rowsMade_ = rowCount_ == 0;
}
