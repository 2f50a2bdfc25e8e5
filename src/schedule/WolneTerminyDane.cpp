/*
 * Reads what the free-slot search needs and runs it. Lekarze takes the doctors in use from
 * SiatkaWizytDane, keeps one id or all of them, and fills their weekly ranges from HARMONOGRAM.
 * WczytajWizyty adds the visit minutes of a span of days and sorts each day. Szukaj reads and
 * searches a first week, then reads and searches the remaining days only when the week gave fewer
 * than `ile` slots. The doctors of the last search stay in lekarze_ for the names in the list.
 */
#include "schedule/WolneTerminyDane.h"

#include "common/CzasDnia.h"
#include "db/Statement.h"
#include "schedule/SiatkaWizytDane.h"

#include <algorithm>

using WolneTerminy::Lekarz;

namespace {

// :lekarz_id = 0 turns the doctor filter off; ordering by GODZ1 gives each weekday's ranges in
// start order.
const char* kZakresy =
    "select LEKARZ_ID, DZIEN, GODZ1, GODZ2\n"
    "from HARMONOGRAM\n"
    "where LEKARZ_ID = :lekarz_id or :lekarz_id = 0\n"
    "order by LEKARZ_ID, DZIEN, GODZ1";

// Without the grid's join to PACJENCI: a visit whose patient row is missing
// (patients are never deleted) keeps its slot taken rather than offered, and
// the read stays within the visits' own index and pages.
const char* kWizyty =
    "select W.LEKARZ_ID, W.DATA, W.GODZ\n"
    "from WIZYTY W\n"
    "where W.DATA between :od and :do";

// A linear lookup; it gives null for a row of a doctor not in the list, and callers skip such
// rows.
Lekarz* Znajdz(std::vector<Lekarz>& lekarze, int id) {
  for (Lekarz& l : lekarze)
    if (l.id == id) return &l;
  return nullptr;
}

}  // namespace

WolneTerminyDane::WolneTerminyDane(Connection& polaczenie) : polaczenie_(polaczenie) {}

std::vector<Lekarz> WolneTerminyDane::Lekarze(int lekarzId) {
  std::vector<Lekarz> lekarze;
  for (const LekarzZakladki& l : SiatkaWizytDane::LekarzeWUzyciu(polaczenie_))
    if (lekarzId == 0 || l.id == lekarzId) {
      Lekarz n;
      n.id = l.id;
      n.nazwisko = l.nazwisko;
      n.imie = l.imie;
      lekarze.push_back(std::move(n));
    }
  // With nobody in use there is no query at all.
  if (lekarze.empty()) return lekarze;
  Statement q(polaczenie_, QString::fromLatin1(kZakresy));
  q.setParam(QStringLiteral("lekarz_id"), lekarzId);
  q.execute();
  for (const Row& r : q.rows()) {
    Lekarz* l = Znajdz(lekarze, r.value(0).toInt());
    const int dzien = r.value(1).toInt();
    // Rows of a doctor not in use, or with a weekday outside 1..7, are dropped.
    if (!l || dzien < 1 || dzien > 7) continue;
    l->zakresy[static_cast<size_t>(dzien)].push_back(
        {CzasDnia::MinutaZCzasu(r.value(2).toTime()), CzasDnia::MinutaZCzasu(r.value(3).toTime())});
  }
  return lekarze;
}

void WolneTerminyDane::WczytajWizyty(std::vector<Lekarz>& lekarze, const QDate& od, int dni) {
  if (lekarze.empty() || dni <= 0) return;
  // One doctor narrows the read by the index on (DATA, LEKARZ_ID).
  const bool jeden = lekarze.size() == 1;
  Statement q(polaczenie_, QString::fromLatin1(kWizyty) + (jeden ? "\n  and W.LEKARZ_ID = :lekarz_id" : ""));
  q.setParam(QStringLiteral("od"), od);
  // The span is inclusive: with dni = 7 from a Monday, the read covers Monday to Sunday.
  q.setParam(QStringLiteral("do"), od.addDays(dni - 1));
  if (jeden) q.setParam(QStringLiteral("lekarz_id"), lekarze.front().id);
  q.execute();
  for (const Row& r : q.rows())
    if (Lekarz* l = Znajdz(lekarze, r.value(0).toInt()))
      // As the grid: a visit without a time stands at midnight.
      l->wizyty[r.value(1).toDate()].push_back(std::max(0, CzasDnia::MinutaZCzasu(r.value(2).toTime())));
  // The visit query has no ORDER BY, so each day is sorted after all rows are in, giving the
  // ascending order WolneMinuty's input expects.
  for (Lekarz& l : lekarze)
    for (auto it = l.wizyty.begin(); it != l.wizyty.end(); ++it) std::sort(it->begin(), it->end());
}

std::vector<WolneTerminy::Termin> WolneTerminyDane::Szukaj(int lekarzId, const QDate& od, int ile, int grafikCo,
                                                          const QDateTime& teraz) {
  using namespace WolneTerminy;
  // lekarze_ is replaced on every call, even when the search then returns nothing.
  lekarze_ = Lekarze(lekarzId);
  // Nothing before today is searched or read.
  const QDate start = std::max(od, teraz.date());
  // With od three days before today, pominiete = 3 and dni = 87, so the window still ends 90 days
  // after od.
  const int pominiete = static_cast<int>(od.daysTo(start));
  const int dni = DniNaprzod - pominiete;
  std::vector<Termin> wynik;
  if (lekarze_.empty() || ile <= 0 || dni <= 0) return wynik;
  // The first pass covers at most a week, less when fewer days remain.
  const int tydzien = std::min(7, dni);
  WczytajWizyty(lekarze_, start, tydzien);
  wynik = WolneTerminy::Szukaj(lekarze_, start, tydzien, ile, grafikCo, teraz);
  // The second pass reads only the days after that week and asks only for the missing count. Its
  // visits go into other dates of the same hash, so nothing is read twice.
  if (static_cast<int>(wynik.size()) < ile && dni > tydzien) {
    const QDate dalej = start.addDays(tydzien);
    WczytajWizyty(lekarze_, dalej, dni - tydzien);
    for (const Termin& t :
         WolneTerminy::Szukaj(lekarze_, dalej, dni - tydzien, ile - static_cast<int>(wynik.size()), grafikCo, teraz))
      wynik.push_back(t);
  }
  return wynik;
}
