// The free-slot search over a real database: what the doctors' grids show is
// what the search skips, a week read first and the rest of the days after.
#include "schedule/WolneTerminyDane.h"
#include "support/BazaTestowa.h"

#include <gtest/gtest.h>

using WolneTerminy::Termin;

namespace {

int M(int g, int m) { return g * 60 + m; }

// A Monday; the clock stands at 9:05 on it.
const QDate kPoniedzialek(2030, 4, 1);
const QDateTime kTeraz(kPoniedzialek, QTime(9, 5));

QString sqlDaty(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }

class DaneTerminow : public ::testing::Test {
 protected:
  BazaTestowa baza;
  WolneTerminyDane dane{baza.polaczenie()};
  int id = 100;

  void SetUp() override {
    baza.wykonaj({
        "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ZIELIŃSKA', 'EWA', 0, 'N')",
        "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'ADAMSKI', 'JAN', 0, 'N')",
        "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (3, 'ABACKI', 'ADAM', 0, 'T')",
        // Mondays: ADAMSKI 8:00-9:00 and 12:00-12:30, ZIELIŃSKA 9:00-10:00; the removed one all day.
        "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 2, 1, '12:00', '12:30')",
        "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (2, 2, 1, '08:00', '09:00')",
        "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (3, 1, 1, '09:00', '10:00')",
        "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (4, 3, 1, '00:00', '23:00')",
        "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
    });
  }
  void wizyta(int lekarz, const QDate& d, int minuta, int pacjent = 1) {
    baza.wykonaj({QString("insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) "
                          "values (%1, %2, %3, 0, %4, '%5')")
                      .arg(++id)
                      .arg(pacjent)
                      .arg(lekarz)
                      .arg(sqlDaty(d), CzasDnia::TekstGodziny(minuta))});
  }
  QStringList szukaj(int lekarz, const QDate& od, int ile) {
    QStringList l;
    for (const Termin& t : dane.Szukaj(lekarz, od, ile, 30, kTeraz))
      l << t.data.toString("dd.MM ") + CzasDnia::TekstGodziny(t.minuta) + "/" + QString::number(t.lekarzId);
    return l;
  }
};

}  // namespace

TEST_F(DaneTerminow, AllDoctorsInUseInTimeOrderTiesInTabOrder) {
  EXPECT_EQ(szukaj(0, kPoniedzialek, 6), QStringList({"01.04 09:30/1", "01.04 10:00/1", "01.04 12:00/2",
                                                      "01.04 12:30/2", "08.04 08:00/2", "08.04 08:30/2"}));
  // The grid of 12:00-12:30 is the last range's: its end is 12:30 although 8:00-9:00 was stored first.
  EXPECT_EQ(szukaj(2, kPoniedzialek, 3), QStringList({"01.04 12:00/2", "01.04 12:30/2", "08.04 08:00/2"}));
  // A removed doctor is searched neither alone nor with the others.
  EXPECT_TRUE(szukaj(3, kPoniedzialek, 3).isEmpty());
  EXPECT_TRUE(szukaj(99, kPoniedzialek, 3).isEmpty());
  ASSERT_EQ(dane.Lekarze().size(), 0u);
}

TEST_F(DaneTerminow, BookedVisitsTakeTheirSlotsOnTheirOwnDoctorAndDay) {
  wizyta(1, kPoniedzialek, M(9, 30));
  wizyta(2, kPoniedzialek, M(12, 0));
  wizyta(1, kPoniedzialek.addDays(7), M(9, 0));
  EXPECT_EQ(szukaj(0, kPoniedzialek, 3), QStringList({"01.04 10:00/1", "01.04 12:30/2", "08.04 08:00/2"}));
  // A visit whose patient row is missing, which the grid does not show, is
  // still no free slot to offer.
  wizyta(1, kPoniedzialek, M(10, 0), 99);
  EXPECT_EQ(szukaj(0, kPoniedzialek, 1), QStringList({"01.04 12:30/2"}));
  EXPECT_EQ(szukaj(1, kPoniedzialek.addDays(1), 2), QStringList({"08.04 09:30/1", "08.04 10:00/1"}));
}

TEST_F(DaneTerminow, ABookedOutFirstWeekIsFollowedByTheNextDays) {
  // ZIELIŃSKA full on the next three Mondays; only the fourth has room.
  for (int t = 0; t < 3; ++t)
    for (int m = M(9, 0); m <= M(10, 0); m += 30) wizyta(1, kPoniedzialek.addDays(7 * t), m);
  EXPECT_EQ(szukaj(1, kPoniedzialek, 2), QStringList({"22.04 09:00/1", "22.04 09:30/1"}));
  // The day the search starts from counts towards its ninety.
  // Ninety days from today: thirteen Mondays to 24 June, three booked out.
  EXPECT_EQ(szukaj(1, kPoniedzialek, 1000).size(), 10u * 3);
  // From thirty days ago the ninety end on 30 May: the days before today are not
  // searched but count, so nine Mondays, three booked out.
  EXPECT_EQ(szukaj(1, kPoniedzialek.addDays(-30), 1000).size(), 6u * 3);
}
