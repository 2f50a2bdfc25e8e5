/*
 * Tests the visit and declaration exports against fixed rows in a fresh test database. Each test
 * fills the database with a helper and parses "Name=content" template lines into a column
 * template. It then asks for the preview of one year and month and compares every cell text, the
 * record count and, for visits, the query's column list. Placeholders the query cannot resolve,
 * such as "<P.NIEMA>", stay in the cell exactly as typed.
 */
#include "DaneEksportu.h"

#include "exports/EksportDane.h"

#include <gtest/gtest.h>

// Each line goes through RozbierzLinieSzablonu and is appended in list order, so the export's
// column order is the order of the list.
static SzablonKolumn szablon(const QStringList& linie) {
  SzablonKolumn s;
  for (const QString& l : linie) s.append(RozbierzLinieSzablonu(l));
  return s;
}

// Rows come out by date, then time, then id: rows 2 and 3 are both on the 15th at 09:00, so only
// their ids order them. Row 2 has no patient, doctor or advice joined, so "<P.NAZWISKO> <P.IMIE>"
// leaves a single blank and the address keeps only its literal text.
TEST(EksportWizyt, MonthOfVisitsWithIcd10InDateTimeAndIdOrder) {
  BazaTestowa baza;
  WstawWizytyLutego2012(baza);
  const SzablonKolumn s = szablon({"Lp=<LP>", "Data=<DATA>", "Godz=<GODZ>", "ICD=<ICD10>", "Pacjent=<P.NAZWISKO> <P.IMIE>",
                                   "Adres=ul. <P.ULICA> <P.NRDOMU>/<P.NRLOKAL>", "Lekarz=<L.NAZWISKO>",
                                   "Porada=<PORADA.KOD>", "Ur=<P.DATAUR>", "Dekl=<P.DTDEKLARLEK>", "Inne=<P.NIEMA>"});
  const PodgladEksportu p = PodgladEksportuWizyt(baza.polaczenie(), 2012, 2, s);
  const QList<QStringList> oczekiwane = {
      {"1", "2012-02-01", "08:05", "J01", "Kowalska Żaneta", "ul. Łąkowa 5/", "Nowak", "A01", "1980-05-06", "", "<P.NIEMA>"},
      {"2", "2012-02-15", "09:00", "B01", " ", "ul.  /", "", "", "", "", "<P.NIEMA>"},
      {"3", "2012-02-15", "09:00", "B02", "Kowalska Żaneta", "ul. Łąkowa 5/", "Nowak", "", "1980-05-06", "", "<P.NIEMA>"},
      {"4", "2012-02-29", "19:00", "K02", "Kowalska Żaneta", "ul. Łąkowa 5/", "Nowak", "A01", "1980-05-06", "", "<P.NIEMA>"},
  };
  EXPECT_EQ(p.wiersze, oczekiwane);
  EXPECT_EQ(p.iloscRekordow, 4);
  // The query's columns do not depend on the template: P_PESEL, P_KODP and others are listed
  // although no template line asks for them. A placeholder's dot appears here as an underscore.
  EXPECT_EQ(p.kolumnyZapytania,
            QStringList({"DATA", "GODZ", "ICD10", "P_NAZWISKO", "P_IMIE", "P_PESEL", "P_ULICA", "P_NRDOMU", "P_NRLOKAL",
                         "P_KODP", "P_POCZTA", "P_GMINA", "P_POWIAT", "P_WOJEWODZTWO", "P_DATAUR", "P_PLEC",
                         "P_DTDEKLARLEK", "P_DTDEKLARPIEL", "L_NAZWISKO", "L_IMIE", "L_PWZL", "L_PESEL", "PORADA_KOD",
                         "PORADA_NAZWA"}));

  // April has no visits, so the count is zero and there are no rows.
  const PodgladEksportu pusty = PodgladEksportuWizyt(baza.polaczenie(), 2012, 4, s);
  EXPECT_EQ(pusty.iloscRekordow, 0);
  EXPECT_TRUE(pusty.wiersze.isEmpty());
}

// LP numbers patients, not rows. Adamska's two March declarations both carry LP 1, and the
// numbering starts at 1 again in April.
TEST(EksportDeklaracji, OneRowPerDeclarationInTheMonthPatientsById) {
  BazaTestowa baza;
  WstawDeklaracje2011(baza);
  const SzablonKolumn s = szablon({"Lp=<LP>", "Typ=<TYP_DEKLARACJI>", "Data=<DATA_DEKLARACJI>", "Nazwisko=<P.NAZWISKO>",
                                   "Lekarz=<L.NAZWISKO>", "Lek=<DTDEKLARLEK>", "Piel=<DTDEKLARPIEL>", "Ur=<P.DATAUR>"});
  struct Przypadek {
    int miesiac;
    QList<QStringList> wiersze;
  };
  const Przypadek przypadki[] = {
      {3,
       {
           {"1", "1", "2011-03-01", "Adamska", "Wiśniewski", "2011-03-01", "2011-03-31", "1990-01-01"},
           {"1", "3", "2011-03-31", "Adamska", "Wiśniewski", "2011-03-01", "2011-03-31", "1990-01-01"},
           {"2", "1", "2011-03-15", "Bielski", "Wiśniewski", "2011-03-15", "2011-04-02", ""},
           {"3", "3", "2011-03-10", "Cebula", "", "", "2011-03-10", ""},
           {"4", "1", "2011-03-02", "Dudek", "Wiśniewski", "2011-03-02", "", ""},
       }},
      {4, {{"1", "3", "2011-04-02", "Bielski", "Wiśniewski", "2011-03-15", "2011-04-02", ""}}},
      {6, {}},
  };
  for (const auto& p : przypadki) {
    const PodgladEksportu wynik = PodgladEksportuDeklaracji(baza.polaczenie(), 2011, p.miesiac, s);
    EXPECT_EQ(wynik.wiersze, p.wiersze) << "month " << p.miesiac;
    // Only the sign of the count is checked: a positive count must go with a non-empty list of
    // rows.
    EXPECT_EQ(wynik.iloscRekordow > 0, !p.wiersze.isEmpty()) << "month " << p.miesiac;
  }
}

// A lower-case "<godz>" is not the computed placeholder but reaches the GODZ column through the
// generic rule, and it still comes out as hours and minutes, e.g. 08:05, like "<GODZ>".
TEST(EksportWizyt, ATimeThroughTheGenericRuleIsHoursAndMinutes) {
  BazaTestowa baza;
  WstawWizytyLutego2012(baza);
  const PodgladEksportu p = PodgladEksportuWizyt(baza.polaczenie(), 2012, 2, szablon({"Godz=<godz>", "G=<GODZ>"}));
  ASSERT_EQ(p.wiersze.size(), 4);
  EXPECT_EQ(p.wiersze[0], QStringList({"08:05", "08:05"}));
  EXPECT_EQ(p.wiersze[3], QStringList({"19:00", "19:00"}));
}
