#pragma once
// Conditions and statements of the paged patient lists (the clinic's own
// register and the companion program's one). The filter text never goes into
// the SQL: it is the value of the parameter :t.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>

namespace WarunkiPacjentow {

constexpr int RozmiarStrony = 100;
// The parameter is cast to this length: a longer text than the compared
// column (PESEL holds 11) would otherwise fail with a string truncation.
// No surname and first name reach it, so a cut text still matches nothing.
constexpr int DlugoscFiltra = 100;

struct Warunki {
  QStringList linie;       // the lines after "from ...", empty when none
  QVariantMap parametry;   // {"t": capitalised filter text} when the filter applies
  QString aktyw;           // "T" or "N" in the clinic's register, empty in the companion one
  QString zrodlo;          // what the statements read "from" instead of the table, when set
  bool wgSlow = false;     // the word search's conditions (SlowaSzukania), the filter applying
  QString warunekSlow;     // the word search: one PACJENCI row holds the words (when any)
  QString zrodloDalsze;    // the word search: as zrodlo, the patients whose first word does not match
  bool odSlowa() const { return !zrodloDalsze.isEmpty(); }
  bool filtruje() const { return parametry.contains(QStringLiteral("t")); }
  QString tekst() const { return parametry.value(QStringLiteral("t")).toString(); }
};

// The filter applies when it is switched on and its capitalised text is not empty.
QString TekstFiltra(bool filtrWlaczony, const QString& tekst);

// "where", the prefix match on surname + first name or PESEL when the filter
// applies, then "  AKTYW = 'N'" for the removed-only view, "  AKTYW = 'T'" otherwise.
Warunki BudujWarunki(bool filtrWlaczony, const QString& tekstFiltra, bool pokazUsunietych);

// The companion register has no activity flag: no lines when the filter does not apply.
Warunki BudujWarunkiTessor(bool filtrWlaczony, const QString& tekstFiltra);

// "select first 100 skip <strona*100> *" / "from <tabela>" / conditions /
// "order by NAZWISKO, IMIE, ID", lines joined by "\n".
QString ZapytanieStrony(const QString& tabela, const Warunki& w, int strona);
// "select count(*) as ILOSC" / "from <tabela>" / conditions.
QString ZapytanieIlosci(const QString& tabela, const Warunki& w);

// Count div 100 + 1: exactly 100 rows make two pages, the second empty.
int IloscStron(int iloscWynikow);

// ---- the clinic's register: counted without reading it, paged by key -------

// A filtered count stops above this many rows ("ponad 1 000"): counting
// reads every matching row, and the first page must not wait for thousands.
// Up to this many the matches are sorted at once; above it the matches by
// name walk the list's own order.
constexpr int LimitLiczenia = 1000;
inline const QString PonadLimit = QStringLiteral("ponad 1 000");
// PESEL matches walk the list's order only when there are so many that a
// page of them is near (more than 10 x the square root of the rows; never
// fewer than LimitLiczenia).
int ProgKolejnosciPeseli(int wierszy);

// A statement and its parameter values.
struct Zapytanie {
  QString sql;
  QVariantMap parametry;
};

// The sort key of a row (NAZWISKO, IMIE, ID); a page starts after the last
// row of the one before it.
struct Klucz {
  QVariant nazwisko, imie;
  int id = 0;
};

// How the matches of one kind are found: sorted from their index, or read in
// the list's order from the index of the order.
// OdSlowa (the word search only): the list's order walked from the first
// typed word on, the patients who cannot lie there sorted beside it.
enum class Droga { Sortowanie, Kolejnosc, OdSlowa };
struct PlanFiltra {
  bool razem = true;  // few matches: both kinds in one sorted statement
  Droga nazwy = Droga::Sortowanie;
  Droga pesele = Droga::Sortowanie;
  Droga slowa = Droga::Sortowanie;  // the word search's matches
  bool slowaDalsze = true;           // OdSlowa: some match by a word that is not their first
};

// The surnames that can match a filter: every NAZWISKO whose capitals start
// with the filter's first word lies in [first, second) of the Polish order.
// None when the word is empty, holds a letter outside the Polish alphabet or
// has no letter after it.
std::optional<std::pair<QString, QString>> ZakresNazwisk(const QString& tekst);

// The filtered count, stopping at limit + 1 rows; the same for the PESEL
// matches alone.
Zapytanie ZapytanieIlosciFiltra(const Warunki& w, int limit);
Zapytanie ZapytanieIlosciPeseli(const Warunki& w, int limit);
// The matches by name whose PESEL does not match too: with the PESEL matches,
// the filter's count.
Zapytanie ZapytanieIlosciNazwBezPeseli(const Warunki& w, int limit);

// The word search's count, stopping at limit + 1 rows: through the word
// index when there are words, else through the birth date's or the PESEL's.
Zapytanie ZapytanieIlosciSlow(const Warunki& w, int limit);
// The word search's matches among the first `wierszy` rows of the list's
// order: many tell that walking the order reaches a page soon; a word that
// names surnames further on finds none there.
Zapytanie ProbaSlow(const Warunki& w, int wierszy);
// The same from the first typed word on: the surnames that start with it.
Zapytanie ProbaOdSlowa(const Warunki& w, int wierszy);
// The word search's matches whose first word does not start with the first
// typed word (a first name, a town, a second surname), stopping at limit + 1.
Zapytanie ZapytanieIlosciDalszych(const Warunki& w, int limit);

// One page (100 rows in the list's order): after the key `po` when there is
// one, else after skipping `pominac` rows. `pelne` tells, kind by kind, that
// the rows right after the key fill the page (see ProbaStrony).
Zapytanie StronaRejestru(const Warunki& w, const PlanFiltra& plan, const Klucz* po, qint64 pominac,
                         const QList<bool>& pelne = {});
// One row: for each kind of row read in the list's order, how many rows (up to
// a page) follow the key with the key's surname. When they fill the page the
// walk from the next surname on, which reads through all rows of the key's
// surname first, is left out.
Zapytanie ProbaStrony(const Warunki& w, const PlanFiltra& plan, const Klucz& po);
// `ile` rows read from the end of the unfiltered list after skipping
// `pominac` there, given back in the list's order.
Zapytanie StronaOdKonca(const Warunki& w, int ile, qint64 pominac);

}  // namespace WarunkiPacjentow
