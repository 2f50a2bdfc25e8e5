/*
 * Keeps a visit's ordered examinations in memory between reading and writing them. Wczytaj fills
 * the dictionary, the working rows and a copy of them as stored. Dodaj, Zmien and Usun touch only
 * the working rows; a row added by Dodaj has id 0. Zapisz hands the stored copy and the working
 * rows to ZleceniaReguly::Porownaj and turns the differences into deletes, updates and inserts.
 * Each insert gets its key from the generator. Zapisz does nothing unless Wczytaj ran since the
 * last Zamknij.
 */
#include "visits/ZleconeBadaniaWizyty.h"

#include "db/Savepoint.h"
#include "db/Statement.h"

namespace {
const char* const SqlSlownik = "select *\nfrom BADANIA";
const char* const SqlWiersze =
    "select *\nfrom BADANIASPLOT\nwhere WIZYTA_ID = :wizyta_id\norder by ID";
const char* const SqlNowy =
    "insert into BADANIASPLOT\n  (ID, WIZYTA_ID, BADANIE_ID)\nvalues\n  (:ID, :WIZYTA_ID, :BADANIE_ID)";
const char* const SqlZmieniony =
    "update BADANIASPLOT\nset\n  ID = :ID,\n  WIZYTA_ID = :WIZYTA_ID,\n  BADANIE_ID = :BADANIE_ID\nwhere\n  ID = :OLD_ID";
const char* const SqlUsuniety = "delete from BADANIASPLOT\nwhere\n  ID = :OLD_ID";
// Each run advances the generator by one and yields the new value, one key per inserted row.
const char* const SqlKlucz = "SELECT GEN_ID(GEN_BADANIASPLOT_ID, 1) FROM RDB$DATABASE";
}  // namespace

void ZleconeBadaniaWizyty::Wczytaj(Connection& polaczenie, int wizytaId) {
  // Starts from nothing, so rows and dictionary entries of a visit read earlier never mix into
  // this one.
  Zamknij();
  WczytajSlownik(polaczenie);
  // Rows of a visit never posted are not looked for: none can belong to it.
  if (wizytaId != 0) {
    Statement wiersze(polaczenie, QString::fromLatin1(SqlWiersze));
    wiersze.setParam(QStringLiteral("wizyta_id"), wizytaId);
    wiersze.execute();
    // Columns are found by name, so the order of columns that select * returns does not matter.
    const int wid = wiersze.fieldIndex(QStringLiteral("ID"));
    const int bid = wiersze.fieldIndex(QStringLiteral("BADANIE_ID"));
    for (const Row& r : wiersze.rows()) wiersze_ << ZlecenieBadania{r[wid].toInt(), r[bid].toInt()};
  }
  // The stored copy is the baseline that Zapisz compares the edited rows against.
  zapisane_ = wiersze_;
  otwarte_ = true;
}

void ZleconeBadaniaWizyty::WczytajSlownik(Connection& polaczenie) {
  Statement slownik(polaczenie, QString::fromLatin1(SqlSlownik));
  slownik.execute();
  const int id = slownik.fieldIndex(QStringLiteral("ID"));
  const int kod = slownik.fieldIndex(QStringLiteral("KOD"));
  const int nazwa = slownik.fieldIndex(QStringLiteral("NAZWA"));
  // Cleared right before refilling, so entries gone from the table since the last read disappear
  // here too.
  slownik_.clear();
  for (const Row& r : slownik.rows()) slownik_.insert(r[id].toInt(), {r[kod].toString(), r[nazwa].toString()});
}

void ZleconeBadaniaWizyty::Zapisz(Connection& polaczenie, int wizytaId) {
  // Without a Wczytaj there is no baseline, so nothing is compared or written.
  if (!otwarte_) return;
  const ZleceniaReguly::Roznice r = ZleceniaReguly::Porownaj(zapisane_, wiersze_);
  // All or nothing: the statements run as one step and the written state
  // changes only when every one succeeded, so a second OK after an error
  // writes everything once.
  Savepoint krok(polaczenie);
  QList<ZlecenieBadania> zapisane = zapisane_;
  QList<ZlecenieBadania> wiersze = wiersze_;
  // Finds a row of the local stored copy by key, or -1 when there is none.
  const auto zapisany = [&zapisane](int id) {
    for (int i = 0; i < zapisane.size(); ++i)
      if (zapisane[i].id == id) return i;
    return -1;
  };
  if (!r.usuniete.isEmpty()) {
    Statement usun(polaczenie, QString::fromLatin1(SqlUsuniety));
    for (int id : r.usuniete) {
      usun.setParam(QStringLiteral("OLD_ID"), id);
      usun.execute();
      // Keeps the local baseline in step with the database, row by row.
      zapisane.removeAt(zapisany(id));
    }
  }
  if (!r.zmienione.isEmpty()) {
    Statement zmien(polaczenie, QString::fromLatin1(SqlZmieniony));
    for (const ZlecenieBadania& z : r.zmienione) {
      zmien.setParam(QStringLiteral("ID"), z.id);
      zmien.setParam(QStringLiteral("WIZYTA_ID"), wizytaId);
      zmien.setParam(QStringLiteral("BADANIE_ID"), z.badanieId);
      zmien.setParam(QStringLiteral("OLD_ID"), z.id);
      zmien.execute();
      zapisane[zapisany(z.id)].badanieId = z.badanieId;
    }
  }
  if (!r.nowe.isEmpty()) {
    Statement klucz(polaczenie, QString::fromLatin1(SqlKlucz));
    Statement dodaj(polaczenie, QString::fromLatin1(SqlNowy));
    // r.nowe holds positions in the working rows, not keys.
    for (int i : r.nowe) {
      klucz.execute();
      // The generator query returns one row with one column: the new key.
      const int id = klucz.rows().first().first().toInt();
      dodaj.setParam(QStringLiteral("ID"), id);
      dodaj.setParam(QStringLiteral("WIZYTA_ID"), wizytaId);
      dodaj.setParam(QStringLiteral("BADANIE_ID"), wiersze[i].badanieId);
      dodaj.execute();
      // The generated key goes back into the working row, so the next Zapisz finds it stored and
      // does not insert it again.
      wiersze[i].id = id;
      zapisane << wiersze[i];
    }
  }
  krok.release();
  // The members change only after the savepoint is released, so a failure on the way leaves them
  // as they were after the last successful write.
  zapisane_ = std::move(zapisane);
  wiersze_ = std::move(wiersze);
}

void ZleconeBadaniaWizyty::Zamknij() {
  otwarte_ = false;
  wiersze_.clear();
  zapisane_.clear();
  slownik_.clear();
}

// An id of 0 marks a row not yet in the database; Zapisz gives it its key.
void ZleconeBadaniaWizyty::Dodaj(int badanieId) { wiersze_ << ZlecenieBadania{0, badanieId}; }

void ZleconeBadaniaWizyty::Zmien(int wiersz, int badanieId) {
  // A row number outside the list is ignored without a word; Usun does the same.
  if (wiersz >= 0 && wiersz < wiersze_.size()) wiersze_[wiersz].badanieId = badanieId;
}

void ZleconeBadaniaWizyty::Usun(int wiersz) {
  if (wiersz >= 0 && wiersz < wiersze_.size()) wiersze_.removeAt(wiersz);
}
