/*
 * Reads WIZYTY_HISTORIA rows into ZmianaWizyty. Both queries share the column list kKolumny, add
 * their own where clause and order by ID, and Wiersze maps the result columns by position. Each
 * side of a change takes six consecutive columns, the old one at 6 to 11 and the new one at 12 to
 * 17, which Strona reads from its starting index.
 */
#include "visits/HistoriaWizytDane.h"

#include "db/Statement.h"

using namespace HistoriaWizytReguly;

namespace {

// Left joins keep history rows whose doctor or patient row is gone; the name then comes out as ''
// || ' ' || '' trimmed to an empty string, and OpisStanu shows the ID instead.
const char* kKolumny =
    "select\n"
    "  H.ID, H.WIZYTA_ID, H.ZDARZENIE, H.KIEDY, H.STANOWISKO, H.UZYTKOWNIK,\n"
    "  H.STARA_DATA, H.STARA_GODZ, H.STARY_LEKARZ_ID, H.STARY_PACJENT_ID,\n"
    "  trim(coalesce(LS.NAZWISKO, '') || ' ' || coalesce(LS.IMIE, '')),\n"
    "  trim(coalesce(PS.NAZWISKO, '') || ' ' || coalesce(PS.IMIE, '')),\n"
    "  H.NOWA_DATA, H.NOWA_GODZ, H.NOWY_LEKARZ_ID, H.NOWY_PACJENT_ID,\n"
    "  trim(coalesce(LN.NAZWISKO, '') || ' ' || coalesce(LN.IMIE, '')),\n"
    "  trim(coalesce(PN.NAZWISKO, '') || ' ' || coalesce(PN.IMIE, ''))\n"
    "from WIZYTY_HISTORIA H\n"
    "  left join LEKARZE LS on LS.ID = H.STARY_LEKARZ_ID\n"
    "  left join PACJENCI PS on PS.ID = H.STARY_PACJENT_ID\n"
    "  left join LEKARZE LN on LN.ID = H.NOWY_LEKARZ_ID\n"
    "  left join PACJENCI PN on PN.ID = H.NOWY_PACJENT_ID\n";

StanWizyty Strona(const Row& r, int od) {
  StanWizyty s;
  // Whether a side exists is taken from its date column alone being non-null.
  s.jest = !r.value(od).isNull();
  s.data = r.value(od).toDate();
  s.godz = r.value(od + 1).toTime();
  s.lekarzId = r.value(od + 2).toInt();
  s.pacjentId = r.value(od + 3).toInt();
  s.lekarz = r.value(od + 4).toString();
  s.pacjent = r.value(od + 5).toString();
  return s;
}

QList<ZmianaWizyty> Wiersze(Statement& st) {
  st.execute();
  QList<ZmianaWizyty> out;
  for (const Row& r : st.rows()) {
    ZmianaWizyty z;
    z.id = r.value(0).toInt();
    z.wizytaId = r.value(1).toInt();
    const QString zdarzenie = r.value(2).toString();
    // The event is kept as its first character; an empty value gives a null QChar.
    z.zdarzenie = zdarzenie.isEmpty() ? QChar() : zdarzenie.at(0);
    z.kiedy = r.value(3).toDateTime();
    z.stanowisko = r.value(4).toString().trimmed();
    z.uzytkownik = r.value(5).toString().trimmed();
    z.stary = Strona(r, 6);
    z.nowy = Strona(r, 12);
    out << z;
  }
  return out;
}

}  // namespace

QList<ZmianaWizyty> HistoriaWizytDane::HistoriaWizyty(Connection& c, int wizytaId) {
  // kKolumny ends with a newline, so the appended where clause starts on a line of its own.
  Statement st(c, QString::fromLatin1(kKolumny) + QStringLiteral("where H.WIZYTA_ID = :id\norder by H.ID"));
  st.setParam(QStringLiteral("id"), wizytaId);
  return Wiersze(st);
}

QList<ZmianaWizyty> HistoriaWizytDane::ZmianyDnia(Connection& c, const QDate& dzien, int lekarzId) {
  // The day is matched on either side, so a visit moved onto or off that day is listed too.
  QString sql = QString::fromLatin1(kKolumny) + QStringLiteral("where (H.NOWA_DATA = :dzien or H.STARA_DATA = :dzien)\n");
  if (lekarzId != 0) sql += QStringLiteral("  and (H.NOWY_LEKARZ_ID = :lekarz or H.STARY_LEKARZ_ID = :lekarz)\n");
  Statement st(c, sql + QStringLiteral("order by H.ID"));
  st.setParam(QStringLiteral("dzien"), dzien);
  // The doctor is bound only when its clause was added to the text.
  if (lekarzId != 0) st.setParam(QStringLiteral("lekarz"), lekarzId);
  return Wiersze(st);
}
