/*
 * Gives the backup and restore tests one fixed set of rows for the clinic tables, plus helpers
 * that read and compare databases through Connection and Statement. DaneWszystkichTabel returns
 * statements to run in order on a fresh clinic database. WierszeZapytania runs one query and
 * returns its rows. ZrzutDanych and ExpectTeSameDane build on it: the first dumps every user table
 * into a map that tests compare with ==, the second checks two databases table by table and then
 * checks their sequence values.
 */
#pragma once
// Fixture data in every clinic table and a row-by-row comparison of two
// databases, for the backup and restore tests (embedded and server).
#include "db/Connection.h"
#include "db/Statement.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

// Rows point at one another by ID: patient 10 to doctor 1, visits 100 and 101 to patients 10 and
// 11, and the BADANIASPLOT row to visit 100. The closing select advances GEN_WIZYTY_ID by 101, so
// the sequence comparison sees a value other than the starting one.
inline QStringList DaneWszystkichTabel() {
  return {
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, PESEL, KOLOR, USUN) values (1, 'Żółkiewska', 'Łucja', "
      "'1234567', '70010112345', 16777215, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'Nowak', 'Jan', 255, 'T')",
      "insert into PACJENCI (ID, LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, KODP, POCZTA, DATAUR, PLEC, DTDEKLARLEK, "
      "AKTYW) values (10, 1, 'Ćwik', 'Ścibor', '80020212345', 'Długa', '00-950', 'Warszawa', '1980-02-02', 'M', "
      "'2010-05-01', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (11, 'Kowalska', 'Anna', '85030312345', 'N')",
      "insert into PORADY (ID, KOD, NAZWA) values (1, 'P01', 'Porada lekarska')",
      "insert into BADANIA (ID, KOD, NAZWA, USUN) values (1, 'B01', 'Morfologia', 'N')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) values (100, 10, 1, 1, "
      "'2011-02-09', '08:30', 'J06.9')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (101, 11, 2, 0, '2011-02-10', "
      "'12:00')",
      "insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (1, 100, 1)",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, 3, '08:00', '14:00')",
      "select gen_id(GEN_WIZYTY_ID, 101) from RDB$DATABASE",
  };
}

// The Statement lives only for this call, and every row it returns is handed back as a list.
inline QList<Row> WierszeZapytania(Connection& c, const QString& sql) {
  Statement st(c, sql);
  st.execute();
  return st.rows();
}

// Every row of every user table, table by table, in key order.
inline QMap<QString, QList<Row>> ZrzutDanych(Connection& c) {
  QMap<QString, QList<Row>> out;
  // A relation with a zero or null system flag and no view BLR is a user table, so views and
  // system tables are skipped.
  for (const Row& t : WierszeZapytania(c, "select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                          "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"))
    out.insert(t.value(0).toString(), WierszeZapytania(c, "select * from " + t.value(0).toString() + " order by 1"));
  return out;
}

// Every user table and sequence of both databases holds the same values.
inline void ExpectTeSameDane(Connection& a, Connection& b) {
  const QString tabele =
      "select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is "
      "null order by 1";
  const QList<Row> ta = WierszeZapytania(a, tabele);
  // The table lists must match before any rows are compared; because this is an ASSERT, a mismatch
  // returns from the function and no row checks run.
  ASSERT_EQ(ta, WierszeZapytania(b, tabele));
  // The seven clinic tables, and those later steps of the schema added.
  QStringList nazwy;
  for (const Row& t : ta) nazwy << t.value(0).toString();
  for (const char* t : {"BADANIA", "BADANIASPLOT", "HARMONOGRAM", "LEKARZE", "PACJENCI", "PORADY", "WIZYTY"})
    EXPECT_TRUE(nazwy.contains(QLatin1String(t))) << t;
  int wierszy = 0;
  for (const Row& t : ta) {
    // Sorting by the first two columns keeps the order fixed even when first columns repeat.
    const QString sql = "select * from " + t.value(0).toString() + " order by 1, 2";
    const QList<Row> wa = WierszeZapytania(a, sql);
    EXPECT_EQ(wa, WierszeZapytania(b, sql)) << t.value(0).toString().toStdString();
    wierszy += wa.size();
  }
  // Requiring at least one row in total stops two empty databases from passing as equal.
  EXPECT_GT(wierszy, 0);
  const QList<Row> sekwencje = WierszeZapytania(
      a, "select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1");
  for (const Row& s : sekwencje) {
    // gen_id with a step of 0 reads the sequence's current value without moving it.
    const QString sql = "select gen_id(" + s.value(0).toString() + ", 0) from RDB$DATABASE";
    EXPECT_EQ(WierszeZapytania(a, sql), WierszeZapytania(b, sql)) << s.value(0).toString().toStdString();
  }
}
