// The number of patients per AKTYW value kept in PACJENCI_ILOSC stays equal
// to what count(*) finds, on each of two workstations, through every way a
// patient is added, removed, restored, imported and deleted, through commits
// and rollbacks, the folding of the rows, an upgrade of an older database and
// a backup restored.
#include "common/Win1250.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Services.h"
#include "db/Statement.h"
#include "patients/IloscPacjentow.h"
#include "patients/ImportDeklaracji.h"
#include "patients/PacjenciDane.h"
#include "support/BazaTestowa.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

int policz(Connection& c, const QString& sql) {
  Statement st(c, sql);
  st.execute();
  return st.valueAt(0, 0).toInt();
}

class IloscPacjentow_ : public ::testing::Test {
 protected:
  // Each workstation sees the count its own transaction would count.
  void sprawdz(const char* krok) {
    for (Connection* c : {&baza.polaczenie(), drugie.get()})
      for (const char* aktyw : {"T", "N"})
        EXPECT_EQ(IloscPacjentow::Policz(*c, aktyw),
                  policz(*c, QStringLiteral("select count(*) from PACJENCI where AKTYW = '%1'").arg(aktyw)))
            << krok << ", AKTYW " << aktyw << (c == drugie.get() ? ", second workstation" : "");
  }
  void wykonaj(Connection& c, const QString& sql) {
    Statement st(c, sql);
    st.execute();
  }
  int wierszy() { return policz(baza.polaczenie(), "select count(*) from PACJENCI_ILOSC"); }

  BazaTestowa baza;
  std::unique_ptr<Connection> drugie = baza.drugiePolaczenie();
};

TEST_F(IloscPacjentow_, StaysExactThroughEveryChangeOnTwoWorkstations) {
  Connection& a = baza.polaczenie();
  Connection& b = *drugie;
  sprawdz("empty register");

  // Added through the list's dataset, committed; and by the second one, not yet.
  PacjenciDane dane(a);
  dane.BudujWarunki(false, {}, false);
  dane.PoliczWyniki();
  dane.PobierzStrone();
  for (int i = 0; i < 3; ++i) {
    dane.sqlPacjenci.append();
    dane.sqlPacjenci.setValue("NAZWISKO", QStringLiteral("DODANY%1").arg(i));
    dane.sqlPacjenci.setValue("PESEL", QStringLiteral("0000000000%1").arg(i));
    dane.sqlPacjenci.setValue("AKTYW", "T");
    dane.sqlPacjenci.post();
  }
  a.commitRetaining();
  for (int i = 0; i < 2; ++i)
    wykonaj(b, QStringLiteral("insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('DRUGI%1', '1%1', 'T')").arg(i));
  sprawdz("added on both, the second not committed");
  b.commitRetaining();
  sprawdz("both committed");

  // Removed and restored as the list does it, then changed with AKTYW untouched.
  dane.sqlPacjenci.first();
  dane.sqlPacjenci.edit();
  dane.sqlPacjenci.setValue("AKTYW", "N");
  dane.sqlPacjenci.post();
  sprawdz("removed, not committed");
  a.commitRetaining();
  wykonaj(b, "update PACJENCI set AKTYW = 'N' where NAZWISKO starting with 'DRUGI'");
  wykonaj(b, "update PACJENCI set AKTYW = 'T' where NAZWISKO = 'DRUGI0'");
  wykonaj(b, "update PACJENCI set IMIE = 'X'");
  sprawdz("removed and restored on the second, not committed");
  b.rollbackRetaining();
  sprawdz("the second rolled back");
  wykonaj(b, "update PACJENCI set AKTYW = 'N' where NAZWISKO = 'DRUGI1'");
  b.commitRetaining();
  sprawdz("removed on the second, committed");

  // Imported: updates of removed patients make them active, new ones come in.
  const QString plik = baza.katalog() + "deklaracje.csv";
  Win1250::zapiszLinie(plik, {"PESEL;Nazwisko;Imię;Data urodzenia;Kod pocztowy;Miejscowość;Ulica;Nr domu;Nr lokalu;"
                              "Gmina;Powiat;Województwo;Płeć",
                              "11;DRUGI1;JAN;1980-01-01;00-950;W;U;1;;G;P;W;M",
                              "05232101246;NOWA;ANNA;2005-03-21;00-950;W;U;1;;G;P;W;K",
                              "05232101246;NOWA;ANNA;2005-03-21;00-950;W;U;1;;G;P;W;K"});
  ImportujDeklaracje(a, plik, baza.katalog(), {}, [](const QString&) {});
  sprawdz("imported");

  // Deleted outright (no window does it, but an administrator may).
  wykonaj(b, "delete from PACJENCI where NAZWISKO = 'DODANY2'");
  wykonaj(a, "delete from PACJENCI where NAZWISKO = 'DODANY1'");
  sprawdz("deleted on both, not committed");
  a.commitRetaining();
  b.commitRetaining();
  sprawdz("deleted on both, committed");
}

TEST_F(IloscPacjentow_, FoldingLeavesOneRowPerValueAndGivesWayToAnotherWorkstation) {
  Connection& a = baza.polaczenie();
  for (int i = 0; i < 40; ++i)
    wykonaj(a, QStringLiteral("insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('P%1', '%1', '%2')")
                   .arg(i)
                   .arg(i % 4 ? "T" : "N"));
  a.commitRetaining();
  wykonaj(a, "update PACJENCI set AKTYW = 'N' where NAZWISKO = 'P1'");
  a.commitRetaining();
  EXPECT_EQ(wierszy(), 42);
  // Not yet committed on the second workstation: left alone by the folding.
  wykonaj(*drugie, "insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('B', 'B', 'T')");
  IloscPacjentow::Zwin(a);
  EXPECT_EQ(wierszy(), 2);
  sprawdz("folded");
  drugie->commitRetaining();
  EXPECT_EQ(wierszy(), 3);
  sprawdz("the second committed after the folding");

  // A row the second workstation holds: this folding gives way, nothing is lost.
  wykonaj(*drugie, "update PACJENCI_ILOSC set ILOSC = ILOSC where AKTYW = 'N'");
  IloscPacjentow::Zwin(a);
  EXPECT_EQ(wierszy(), 3);
  sprawdz("folding gave way");
  drugie->rollbackRetaining();
  IloscPacjentow::Zwin(a);
  EXPECT_EQ(wierszy(), 2);
  sprawdz("folded after the second let go");
}

TEST_F(IloscPacjentow_, CountingFoldsTheRowsWhenManyHaveGathered) {
  Connection& a = baza.polaczenie();
  wykonaj(a, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                            "insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('X', :i, 'T'); i = i + 1; end end")
                 .arg(IloscPacjentow::WierszyDoZwiniecia + 5));
  a.commitRetaining();
  EXPECT_EQ(IloscPacjentow::Policz(a, "T"), IloscPacjentow::WierszyDoZwiniecia + 5);
  EXPECT_EQ(wierszy(), 1);
  EXPECT_EQ(IloscPacjentow::Policz(a, "T"), IloscPacjentow::WierszyDoZwiniecia + 5);
}

// A database made before the count existed gains it with the right numbers,
// also when the step is run a second time; and a backup restores it whole.
TEST(IloscPacjentowBazy, AnOlderDatabaseIsCountedOnUpgradeAndABackupRestoresTheCount) {
  QTemporaryDir dir;
  const QString sciezka = dir.filePath("STARA.FDB");
  const QStringList parametry = DomyslneParametryPolaczenia();
  Connection::createDatabase(sciezka, parametry);
  Connection c;
  c.open(sciezka, parametry, Connection::Access::Embedded);
  runSqlScript(c, schemaScript());
  for (int i = 0; i < 30; ++i) {
    Statement st(c, QStringLiteral("insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (%1, 'S', '%1', '%2')")
                        .arg(i + 1)
                        .arg(i % 3 ? "T" : "N"));
    st.execute();
  }
  c.commitRetaining();
  upgradeSchema(c);
  EXPECT_EQ(IloscPacjentow::Policz(c, "T"), 20);
  EXPECT_EQ(IloscPacjentow::Policz(c, "N"), 10);
  // The step marked undone, as if it had been cut short after the count.
  Statement(c, "delete from ORBE_ZMIANY where NAZWA = '020_pacjenci_ilosc'").execute();
  c.commitRetaining();
  upgradeSchema(c);
  EXPECT_EQ(IloscPacjentow::Policz(c, "T"), 20);
  EXPECT_EQ(IloscPacjentow::Policz(c, "N"), 10);
  Statement(c, "insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (100, 'NOWY', '100', 'T')").execute();
  c.commitRetaining();
  c.close();

  const QString kopia = dir.filePath("KOPIA.FBK"), odtworzona = dir.filePath("ODTWORZONA.FDB");
  Services s(QString(), parametry, Connection::Access::Embedded);
  s.backup(sciezka, kopia, [](const QString&) {});
  s.restore(kopia, odtworzona, [](const QString&) {}, false);
  s.detach();
  c.open(odtworzona, parametry, Connection::Access::Embedded);
  EXPECT_EQ(IloscPacjentow::Policz(c, "T"), 21);
  EXPECT_EQ(IloscPacjentow::Policz(c, "N"), 10);
  Statement(c, "update PACJENCI set AKTYW = 'N' where ID = 100").execute();
  EXPECT_EQ(IloscPacjentow::Policz(c, "T"), 20);
  EXPECT_EQ(IloscPacjentow::Policz(c, "N"), 11);
  c.close();
}

}  // namespace
