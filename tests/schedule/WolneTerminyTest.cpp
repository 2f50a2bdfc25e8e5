// The free-slot search against the day grid: a table of schedules, each
// checked both against its expected slots and against the free rows in
// working hours of the grid built for the same day.
#include "schedule/WolneTerminy.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace SiatkaDnia;
using namespace WolneTerminy;

namespace {

// Minutes since midnight, e.g. M(8, 30) = 8 * 60 + 30 = 510.
int M(int g, int m) { return g * 60 + m; }

// Turns each minute into its clock text, keeping the order, so free minutes can be compared as
// string lists.
QStringList teksty(const std::vector<int>& minuty) {
  QStringList l;
  for (int m : minuty) l << CzasDnia::TekstGodziny(m);
  return l;
}

// Both ends are included when the step lands on doMin: co(M(8, 0), M(10, 0)) gives 13 entries from
// 08:00 to 10:00 by 10 minutes, and with krok 30 it gives 5.
QStringList co(int od, int doMin, int krok = 10) {
  QStringList l;
  for (int m = od; m <= doMin; m += krok) l << CzasDnia::TekstGodziny(m);
  return l;
}

// What the grid itself shows as free inside working hours, from its own rows.
QStringList wolneWSiatce(const std::vector<ZakresPracy>& zakresy, const std::vector<int>& minuty, int grafikCo) {
  // Each visit gets a distinct id counting from 1 and only its minute; every other field keeps its
  // default.
  std::vector<WizytaDnia> wizyty;
  for (size_t i = 0; i < minuty.size(); ++i) {
    WizytaDnia w;
    w.id = static_cast<int>(i) + 1;
    w.minuta = minuty[i];
    wizyty.push_back(w);
  }
  // The checker needs the same ranges the grid was built from before Sprawdz is asked about any
  // row.
  SiatkaDnia::WGodzinachPracy wGodzinach;
  wGodzinach.UstawZakresy(zakresy);
  QStringList l;
  // A row counts as free when it holds no visit and lies in working hours; its hour text is
  // collected so the result lines up with teksty(WolneMinuty(...)).
  for (const WierszSiatki& w : ZbudujSiatke(zakresy, wizyty, grafikCo))
    if (!JestWizyta(w) && wGodzinach.Sprawdz(1, w)) l << w[KolGodz];
  return l;
}

// Visit minutes at every step from od to doMin inclusive; over 8:00-10:00 by 10 that makes 13
// visits, one on every slot of the grid.
std::vector<int> pelnyDzien(int od, int doMin, int krok) {
  std::vector<int> m;
  for (int x = od; x <= doMin; x += krok) m.push_back(x);
  return m;
}

}  // namespace

TEST(WolneTerminy, FreeSlotsOfADayAreTheGridsFreeRowsInWorkingHours) {
  const std::vector<ZakresPracy> rano = {{M(8, 0), M(10, 0)}};
  const std::vector<ZakresPracy> dwa = {{M(8, 0), M(10, 0)}, {M(12, 0), M(13, 0)}};
  struct Przypadek {
    const char* nazwa;
    std::vector<ZakresPracy> zakresy;
    std::vector<int> wizyty;
    int grafikCo;
    // Seconds since midnight of the current moment; 0 means the search starts at the beginning of
    // the day.
    int odSekundy;
    QStringList wolne;
  } tabela[] = {
      {"no hours: no slot, not even the grid's default day", {}, {}, 10, 0, {}},
      {"no hours, visits only", {}, {M(10, 0), M(11, 0)}, 10, 0, {}},
      {"one range, both ends included", rano, {}, 10, 0, co(M(8, 0), M(10, 0))},
      {"two ranges: the gap between them is no slot", dwa, {}, 30, 0,
       QStringList{"08:00", "08:30", "09:00", "09:30", "10:00", "12:00", "12:30", "13:00"}},
      {"visits at slots take them", rano, {M(8, 0), M(9, 30)}, 30, 0, {"08:30", "09:00", "10:00"}},
      {"a visit between slots leaves both free", rano, {M(8, 5)}, 10, 0, co(M(8, 0), M(10, 0))},
      {"visits filling the day", rano, pelnyDzien(M(8, 0), M(10, 0), 10), 10, 0, {}},
      {"a visit after the hours stretches the grid, not the working hours", rano, {M(11, 0)}, 30, 0,
       co(M(8, 0), M(10, 0), 30)},
      {"a range ending before the interval keeps only its first slot", {{M(8, 0), M(8, 5)}}, {}, 10, 0, {"08:00"}},
      {"a short range between two slots gives none", {{M(8, 0), M(9, 0)}, {M(9, 33), M(9, 38)}}, {}, 10, 0,
       co(M(8, 0), M(9, 0))},
      {"the grid ends with the range that starts last", {{M(8, 0), M(16, 0)}, {M(9, 0), M(10, 0)}}, {}, 30, 0,
       co(M(8, 0), M(10, 0), 30)},
      {"today: slots that have begun are past", rano, {}, 30, M(8, 31) * 60, {"09:00", "09:30", "10:00"}},
      {"today: a slot starting this very second is not past", rano, {}, 30, M(9, 0) * 60, {"09:00", "09:30", "10:00"}},
      {"today after the hours", rano, {}, 30, M(10, 0) * 60 + 1, {}},
      {"an interval above 60 is taken as 10, as the grid takes it", rano, {}, 90, 0, co(M(8, 0), M(10, 0))},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    // The free minutes come from the ranges, the booked minutes, the interval and the start second
    // alone, with no grid built.
    const std::vector<int> wolne = WolneMinuty(p.zakresy, p.wizyty, p.grafikCo, p.odSekundy);
    EXPECT_EQ(teksty(wolne), p.wolne);
    // Only cases starting at second 0 are compared with the grid, because wolneWSiatce takes no
    // current time and so cannot drop slots that have already begun.
    if (p.odSekundy == 0) EXPECT_EQ(teksty(wolne), wolneWSiatce(p.zakresy, p.wizyty, p.grafikCo));
  }
}

// Two doctors whose ranges are keyed by day of week: index 1 is Monday and index 3 is Wednesday.
class SzukanieTerminow : public ::testing::Test {
 protected:
  // A Monday; the clock stands at 9:05 on it.
  const QDate poniedzialek{2030, 4, 1};
  // At 9:05 on the Monday, every slot up to 9:00 has begun, so with a 30-minute grid the first
  // free one is 9:30.
  const QDateTime teraz{poniedzialek, QTime(9, 5, 0)};
  std::vector<Lekarz> lekarze;

  void SetUp() override {
    // The weekday keys below only match if this date really is a Monday.
    ASSERT_EQ(poniedzialek.dayOfWeek(), 1);
    Lekarz a;  // Mondays 8-10, Wednesdays 12-13
    a.id = 7;
    a.nazwisko = "ADAMSKI";
    a.imie = "JAN";
    a.zakresy[1] = {{M(8, 0), M(10, 0)}};
    a.zakresy[3] = {{M(12, 0), M(13, 0)}};
    Lekarz b;  // Mondays 9-11, no other day
    b.id = 3;
    b.nazwisko = "BRZOZA";
    b.imie = "EWA";
    b.zakresy[1] = {{M(9, 0), M(11, 0)}};
    // The list order sets the tie order: at equal times doctor 7 comes before doctor 3, so ties
    // are not sorted by id.
    lekarze = {a, b};
  }
  QStringList szukaj(const QDate& od, int ile, int dni = DniNaprzod, int grafikCo = 30) {
    QStringList l;
    for (const Termin& t : Szukaj(lekarze, od, dni, ile, grafikCo, teraz))
      l << t.data.toString("dd.MM ") + CzasDnia::TekstGodziny(t.minuta) + "/" + QString::number(t.lekarzId);
    return l;
  }
};

TEST_F(SzukanieTerminow, AllDoctorsMergedInTimeOrderFromNowOn) {
  // From 9:05, doctor 7 has 9:30 and 10:00 and doctor 3 has 9:30 to 11:00; these are merged by
  // time with ties in list order, and Wednesday follows with 12:00 and 12:30 of doctor 7, since
  // Tuesday has no ranges.
  EXPECT_EQ(szukaj(poniedzialek, 8), QStringList({"01.04 09:30/7", "01.04 09:30/3", "01.04 10:00/7",
                                                  "01.04 10:00/3", "01.04 10:30/3", "01.04 11:00/3",
                                                  "03.04 12:00/7", "03.04 12:30/7"}));
  // One doctor alone.
  lekarze.erase(lekarze.begin());
  EXPECT_EQ(szukaj(poniedzialek, 3), QStringList({"01.04 09:30/3", "01.04 10:00/3", "01.04 10:30/3"}));
}

TEST_F(SzukanieTerminow, BookedVisitsAndFullDaysAreSkipped) {
  // Only doctor 7 is kept.
  lekarze.erase(lekarze.begin() + 1);
  // Visits are keyed by date: 9:30 is taken on the Monday, which leaves 10:00, and all three
  // Wednesday slots are taken, so the search goes on to the next Monday at 8:00.
  lekarze[0].wizyty[poniedzialek] = {M(9, 30)};
  lekarze[0].wizyty[poniedzialek.addDays(2)] = {M(12, 0), M(12, 30), M(13, 0)};
  EXPECT_EQ(szukaj(poniedzialek, 3), QStringList({"01.04 10:00/7", "08.04 08:00/7", "08.04 08:30/7"}));
}

TEST_F(SzukanieTerminow, PastDaysGiveNothingAndTheSearchStopsAtItsLastDay) {
  // From a week ago: only today on.
  EXPECT_EQ(szukaj(poniedzialek.addDays(-7), 1), QStringList{"01.04 09:30/7"});
  // Later days start at the first slot of the day.
  EXPECT_EQ(szukaj(poniedzialek.addDays(7), 1), QStringList{"08.04 08:00/7"});
  // Two days searched: Monday (what is left of it) and Tuesday (nobody works); Wednesday is not reached.
  EXPECT_EQ(szukaj(poniedzialek, 100, 2).size(), 2 + 4);
  // Ninety days from Tuesday 2 April to 30 June: twelve Mondays of 5 + 5 slots, thirteen Wednesdays of 3.
  EXPECT_EQ(szukaj(poniedzialek.addDays(1), 10000).size(), 12 * 10 + 13 * 3);
  // Asking for zero slots yields an empty list.
  EXPECT_TRUE(szukaj(poniedzialek, 0).isEmpty());
}

TEST(WolneTerminyTeksty, ColumnsOfTheList) {
  Lekarz l;
  l.id = 4;
  l.nazwisko = "ŻAK";
  l.imie = "ANNA";
  // The doctor's name is found in the given list by the slot's doctor id.
  EXPECT_EQ(Kolumny({QDate(2030, 4, 3), M(8, 5), 4}, {l}), QStringList({"03-04-2030", "Środa", "08:05", "ŻAK ANNA"}));
  EXPECT_EQ(WolneTerminy::Naglowki(), QStringList({"Data", "Dzień", "Godz.", "Lekarz"}));
}
