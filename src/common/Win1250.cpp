/*
 * Converts between QString and Windows-1250 bytes through two lookup tables built once from Qt's
 * windows-1250 decoder, and builds line-based text files on top of that. Reading decodes the whole
 * file and splits it into lines. Writing encodes each line with CR LF and hands the bytes to
 * SafeFile; ZapisLinii instead streams them through a QSaveFile in 64 KB chunks that replace the
 * target only when zakoncz commits.
 */
#include "common/Win1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <stdexcept>

namespace Win1250 {

namespace {

constexpr char Zastepczy = 0x1A;

// The converter's own rule for characters it cannot write: default-ignorable
// code points are dropped, anything else is substituted.
bool pomijany(char32_t u) {
  return u == 0x034F || u == 0x061C || (u >= 0x115F && u <= 0x1160) || (u >= 0x17B4 && u <= 0x17B5) ||
         (u >= 0x180B && u <= 0x180F) || (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) ||
         (u >= 0x2060 && u <= 0x206F) || u == 0x3164 || (u >= 0xFE00 && u <= 0xFE0F) || u == 0xFEFF ||
         u == 0xFFA0 || (u >= 0xFFF0 && u <= 0xFFF8) || (u >= 0x1BCA0 && u <= 0x1BCA3) ||
         (u >= 0x1D173 && u <= 0x1D17A) || (u >= 0xE0000 && u <= 0xE0FFF);
}

struct Tablice {
  // Character of each byte; a byte that does not decode to exactly one UTF-16 unit maps to U+FFFD.
  char16_t znak[256];
  // Byte + 1 of each character, 0 when the character has no byte.
  quint16 bajt[0x10000] = {};
  Tablice() {
    QStringDecoder dec("windows-1250", QStringConverter::Flag::Stateless);
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      const QString s = dec(QByteArrayView(&c, 1));
      znak[b] = s.size() == 1 ? s.at(0).unicode() : u'\uFFFD';
      // Storing b + 1 keeps 0 free for no byte, so byte 0 is still recorded; when two bytes decode
      // to the same character, the lower byte is kept.
      if (s.size() == 1 && bajt[znak[b]] == 0) bajt[znak[b]] = static_cast<quint16>(b + 1);
    }
  }
};

const Tablice& tablice() {
  // Built on first use; the tables take over 128 KB, so they live in static storage rather than on
  // the stack.
  static const Tablice t;
  return t;
}

}  // namespace

void dopiszZakodowane(QByteArray& cel, QStringView tekst) {
  const Tablice& t = tablice();
  const qsizetype n = tekst.size();
  const qsizetype start = cel.size();
  // Each UTF-16 unit gives at most one byte, so n bytes is the most ever needed; the final resize
  // trims what dropped or paired units left unused.
  cel.resize(start + n);
  char* out = cel.data() + start;
  const char16_t* in = tekst.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = in[i];
    if (u < 0x80) {
      *out++ = static_cast<char>(u);
    } else if (const quint16 b = t.bajt[u]) {
      *out++ = static_cast<char>(b - 1);
    } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
      // A surrogate pair is two units in and at most one byte out; the second unit is skipped.
      if (!pomijany(QChar::surrogateToUcs4(u, in[i + 1]))) *out++ = Zastepczy;
      ++i;
    } else if (!pomijany(u)) {
      *out++ = Zastepczy;
    }
  }
  cel.resize(out - cel.constData());
}

QByteArray zakoduj(const QString& tekst) {
  QByteArray wynik;
  dopiszZakodowane(wynik, tekst);
  return wynik;
}

QString odkoduj(const char* bajty, qsizetype dlugosc) {
  const Tablice& t = tablice();
  // Each byte yields exactly one UTF-16 unit, so the string's length equals the byte count.
  QString wynik(dlugosc, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(wynik.data());
  const auto* in = reinterpret_cast<const unsigned char*>(bajty);
  for (qsizetype i = 0; i < dlugosc; ++i) out[i] = t.znak[in[i]];
  return wynik;
}

QString odkoduj(const QByteArray& bajty) { return odkoduj(bajty.constData(), bajty.size()); }

QStringList podzielLinie(const QString& tekst) {
  QStringList linie;
  QString biezaca;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar c = tekst.at(i);
    if (c == u'\r' || c == u'\n') {
      linie.append(biezaca);
      biezaca.clear();
      // CR LF counts as a single ending; for example "a\r\n\r\nb" gives a, an empty line, and b.
      if (c == u'\r' && i + 1 < tekst.size() && tekst.at(i + 1) == u'\n') ++i;
    } else {
      biezaca.append(c);
    }
  }
  // Text after the last ending becomes a line of its own; empty text gives no lines.
  if (!biezaca.isEmpty()) linie.append(biezaca);
  return linie;
}

QStringList czytajLinie(const QString& sciezka) {
  QFile plik(sciezka);
  // A file that cannot be opened reads the same as an empty one.
  if (!plik.open(QIODevice::ReadOnly)) return {};
  return podzielLinie(odkoduj(plik.readAll()));
}

static QByteArray zlozLinie(const QStringList& linie) {
  QByteArray bajty;
  for (const QString& l : linie) {
    bajty += zakoduj(l);
    bajty += "\r\n";
  }
  return bajty;
}

bool zapiszBajty(const QString& sciezka, const QByteArray& bajty, QFileDevice::Permissions tryb) {
  return SafeFile::write(sciezka, bajty, tryb).isEmpty();
}

bool zapiszLinie(const QString& sciezka, const QStringList& linie, QFileDevice::Permissions tryb) {
  return zapiszBajty(sciezka, zlozLinie(linie), tryb);
}

struct ZapisLinii::Plik {
  QSaveFile plik;
  explicit Plik(const QString& s) : plik(s) {}
};

ZapisLinii::ZapisLinii(const QString& sciezka, QFileDevice::Permissions tryb)
    : plik_(std::make_unique<Plik>(sciezka)), sciezka_(sciezka), tryb_(tryb) {
  // The refusal is checked before the QSaveFile is opened, so a refused target never gets a
  // temporary file.
  if (const QString r = SafeFile::refusal(sciezka); !r.isEmpty()) throw std::runtime_error(r.toStdString());
  if (!plik_->plik.open(QIODevice::WriteOnly)) blad();
}

ZapisLinii::~ZapisLinii() {
  // Reached without a successful zakoncz, the temporary file is discarded and the old file stays.
  if (plik_->plik.isOpen()) plik_->plik.cancelWriting();
}

void ZapisLinii::blad() {
  const QString powod = plik_->plik.errorString();
  if (plik_->plik.isOpen()) plik_->plik.cancelWriting();
  throw std::runtime_error(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka_, powod).toStdString());
}

void ZapisLinii::oproznij() {
  if (plik_->plik.write(bufor_) != bufor_.size()) blad();
  bufor_.clear();
}

void ZapisLinii::linia(QStringView tekst) {
  dopiszZakodowane(bufor_, tekst);
  bufor_ += "\r\n";
  if (bufor_.size() >= 1 << 16) oproznij();
}

void ZapisLinii::linia(const QStringList& czesci, char separator, int ile) {
  for (int i = 0; i < ile; ++i) {
    if (i > 0) bufor_ += separator;
    // Parts past ile are left out and missing ones stay empty: with ile 3, only "a" given and
    // separator ';', the line is a;; then CR LF.
    if (i < czesci.size()) dopiszZakodowane(bufor_, czesci.at(i));
  }
  bufor_ += "\r\n";
  if (bufor_.size() >= 1 << 16) oproznij();
}

void ZapisLinii::zakoncz() {
  oproznij();
  // commit renames the temporary file over the target and closes it, so the destructor has nothing
  // left to cancel.
  if (!plik_->plik.commit()) blad();
  SafeFile::restrict(sciezka_, tryb_);
}

void zapiszLinieLubBlad(const QString& sciezka, const QStringList& linie, QFileDevice::Permissions tryb) {
  const QString blad = SafeFile::write(sciezka, zlozLinie(linie), tryb);
  if (!blad.isEmpty()) throw std::runtime_error(blad.toStdString());
}

}  // namespace Win1250
