/*
 * Wraps the bare Firebird object API for the benchmarks' floor. Baza attaches one database through
 * the embedded provider and starts one read-committed write transaction, which it commits before
 * detaching on destruction. Polecenie prepares a statement on that attachment and transaction and
 * sizes its input and output buffers once from the server's metadata. Callers fill parameters by
 * position with ustaw, run the statement with wykonaj, and read the first column with liczba.
 * Every call goes through wywolaj, which turns a Firebird error into std::runtime_error carrying
 * the server's formatted text.
 */
#include "Podloga.h"

#include <cstring>
#include <firebird/Interface.h>
#include <ibase.h>
#include <stdexcept>

using namespace Firebird;

namespace podloga {

namespace {

// Fetched on each use rather than kept; each caller gets the process-wide master interface.
IMaster* master() { return fb_get_master_interface(); }

// A throwing status with the server's text.
struct Status {
  // Each Status owns a fresh IStatus, disposed with it, so no error state carries over from one
  // wywolaj call to the next.
  IStatus* s = master()->getStatus();
  ThrowStatusWrapper w{s};
  ~Status() { s->dispose(); }
};

// Runs f with a new throwing status and returns whatever f returns. An FbException is formatted
// into a 1024-byte buffer and rethrown as runtime_error, so longer server texts are cut.
template <class F>
auto wywolaj(F&& f) -> decltype(f(nullptr)) {
  Status st;
  try {
    return f(&st.w);
  } catch (const FbException& e) {
    char tekst[1024];
    master()->getUtilInterface()->formatStatus(tekst, sizeof tekst, e.getStatus());
    throw std::runtime_error(tekst);
  }
}

}  // namespace

struct Baza::Impl {
  IAttachment* att = nullptr;
  ITransaction* tra = nullptr;
};

Baza::Baza(const std::string& plik, int stronBufora) : d(std::make_unique<Impl>()) {
  wywolaj([&](ThrowStatusWrapper* st) {
    IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(st, isc_dpb_password, "quillfern");
    dpb->insertString(st, isc_dpb_lc_ctype, "WIN1250");
    // The embedded engine takes its cache size from the attachment's config
    // text; the DPB's buffer count is not honoured.
    std::string konfiguracja = "Providers=Engine12";
    // A count of 0 or less leaves only the provider line; 2048 appends a second config line,
    // DefaultDbCachePages=2048.
    if (stronBufora > 0) konfiguracja += "\nDefaultDbCachePages=" + std::to_string(stronBufora);
    dpb->insertString(st, isc_dpb_config, konfiguracja.c_str());
    IProvider* prov = master()->getDispatcher();
    d->att = prov->attachDatabase(st, plik.c_str(), dpb->getBufferLength(st), dpb->getBuffer(st));
    // Only the provider reference is dropped here; the attachment obtained from it stays open in
    // d->att.
    prov->release();
    dpb->dispose();
    IXpbBuilder* tpb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::TPB, nullptr, 0);
    tpb->insertTag(st, isc_tpb_read_committed);
    tpb->insertTag(st, isc_tpb_rec_version);
    tpb->insertTag(st, isc_tpb_nowait);
    // Write access lets the same transaction run updates and inserts as well as selects.
    tpb->insertTag(st, isc_tpb_write);
    d->tra = d->att->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
    tpb->dispose();
    return 0;
  });
}

// Commits, then detaches, clearing each pointer as it goes; any error is swallowed so the
// destructor never throws.
Baza::~Baza() {
  try {
    wywolaj([&](ThrowStatusWrapper* st) {
      if (d->tra) d->tra->commit(st);
      d->tra = nullptr;
      if (d->att) d->att->detach(st);
      d->att = nullptr;
      return 0;
    });
  } catch (...) {
  }
}

// Retaining keeps the transaction handle valid, so statements already prepared against d->tra can
// run again after the commit.
void Baza::commitRetaining() {
  wywolaj([&](ThrowStatusWrapper* st) {
    d->tra->commitRetaining(st);
    return 0;
  });
}

struct Polecenie::Impl {
  Baza::Impl* baza = nullptr;
  IStatement* stmt = nullptr;
  IMessageMetadata* we = nullptr;
  IMessageMetadata* wy = nullptr;
  bool kursor = false;
  std::vector<unsigned char> buforWe, buforWy;
};

Polecenie::Polecenie(Baza& baza, const std::string& sql) : d(std::make_unique<Impl>()) {
  // Keeps a raw pointer to the Baza's state, so the Baza must outlive every Polecenie made on it.
  d->baza = baza.d.get();
  wywolaj([&](ThrowStatusWrapper* st) {
    d->stmt = d->baza->att->prepare(st, d->baza->tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    // A statement with a cursor is fetched row by row in wykonaj; any other statement is executed
    // once.
    d->kursor = (d->stmt->getFlags(st) & IStatement::FLAG_HAS_CURSOR) != 0;
    d->we = d->stmt->getInputMetadata(st);
    d->wy = d->stmt->getOutputMetadata(st);
    d->buforWe.assign(d->we->getMessageLength(st), 0);
    d->buforWy.assign(d->wy->getMessageLength(st), 0);
    // Every input starts as NULL (-1), so a position never given a value through ustaw is sent as
    // NULL.
    for (unsigned i = 0; i < d->we->getCount(st); ++i)
      *reinterpret_cast<short*>(&d->buforWe[d->we->getNullOffset(st, i)]) = -1;
    return 0;
  });
}

Polecenie::~Polecenie() {
  try {
    wywolaj([&](ThrowStatusWrapper* st) {
      if (d->we) d->we->release();
      if (d->wy) d->wy->release();
      if (d->stmt) d->stmt->free(st);
      return 0;
    });
  } catch (...) {
  }
}

unsigned Polecenie::parametrow() const {
  return wywolaj([&](ThrowStatusWrapper* st) { return d->we->getCount(st); });
}

// The layout follows the server's type at position i, not the Wartosc's kind; a number bound to a
// varchar becomes text.
void Polecenie::ustaw(unsigned i, const Wartosc& w) {
  wywolaj([&](ThrowStatusWrapper* st) {
    unsigned char* p = &d->buforWe[d->we->getOffset(st, i)];
    short* null = reinterpret_cast<short*>(&d->buforWe[d->we->getNullOffset(st, i)]);
    if (w.rodzaj == Wartosc::Null) {
      *null = -1;
      return 0;
    }
    *null = 0;
    const unsigned typ = d->we->getType(st, i);
    const unsigned dlugosc = d->we->getLength(st, i);
    switch (typ) {
      case SQL_SHORT: {
        const int16_t v = static_cast<int16_t>(w.liczba);
        std::memcpy(p, &v, 2);
        break;
      }
      case SQL_LONG: {
        const int32_t v = static_cast<int32_t>(w.liczba);
        std::memcpy(p, &v, 4);
        break;
      }
      case SQL_INT64: {
        std::memcpy(p, &w.liczba, 8);
        break;
      }
      // Wartosc::czas stores hours, minutes and seconds in rok, miesiac and dzien; czas(8, 30, 0)
      // encodes 08:30:00 with zero fractions.
      case SQL_TYPE_TIME: {
        const ISC_TIME v = master()->getUtilInterface()->encodeTime(w.rok, w.miesiac, w.dzien, 0);
        std::memcpy(p, &v, 4);
        break;
      }
      case SQL_TYPE_DATE: {
        const ISC_DATE v = master()->getUtilInterface()->encodeDate(w.rok, w.miesiac, w.dzien);
        std::memcpy(p, &v, 4);
        break;
      }
      case SQL_VARYING: {
        // A number is written as its decimal text, 42 as "42"; text longer than the declared
        // length is cut to that many bytes.
        const std::string t = w.rodzaj == Wartosc::Liczba ? std::to_string(w.liczba) : w.tekst;
        const uint16_t n = static_cast<uint16_t>(std::min<size_t>(t.size(), dlugosc));
        std::memcpy(p, &n, 2);
        std::memcpy(p + 2, t.data(), n);
        break;
      }
      case SQL_TEXT: {
        // CHAR is fixed width: the field is padded with spaces to its full length, then the text
        // is copied over the start.
        std::memset(p, ' ', dlugosc);
        std::memcpy(p, w.tekst.data(), std::min<size_t>(w.tekst.size(), dlugosc));
        break;
      }
      default:
        throw std::runtime_error("parameter type not handled by the floor");
    }
    return 0;
  });
}

int64_t Polecenie::wykonaj() {
  return wywolaj([&](ThrowStatusWrapper* st) -> int64_t {
    if (d->kursor) {
      IResultSet* rs = d->stmt->openCursor(st, d->baza->tra, d->we, d->buforWe.data(), d->wy, 0);
      int64_t n = 0;
      while (rs->fetchNext(st, d->buforWy.data()) == IStatus::RESULT_OK) ++n;
      rs->close(st);
      return n;
    }
    // A statement with no output message gets nullptr instead of an empty buffer.
    d->stmt->execute(st, d->baza->tra, d->we, d->buforWe.data(), d->wy, d->buforWy.empty() ? nullptr : d->buforWy.data());
    return static_cast<int64_t>(d->stmt->getAffectedRecords(st));
  });
}

// Reads column 0 of whatever buforWy holds; only 32- and 64-bit integers give a value, and any
// other type gives 0.
int64_t Polecenie::liczba() const {
  return wywolaj([&](ThrowStatusWrapper* st) -> int64_t {
    const unsigned char* p = &d->buforWy[d->wy->getOffset(st, 0)];
    switch (d->wy->getType(st, 0)) {
      case SQL_LONG: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
      case SQL_INT64: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return v;
      }
      default:
        return 0;
    }
  });
}

}  // namespace podloga
