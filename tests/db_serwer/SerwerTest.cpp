// Two workstations on one Firebird server over TCP. Needs a server on
// 127.0.0.1 (scripts/start-test-server.sh) and ORBE_TEST_SERWER set.
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/Statement.h"
#include "support/BazaSerwera.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Serwer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the variable, GTEST_SKIP returns from SetUp before any database is made.
    if (qEnvironmentVariableIsEmpty("ORBE_TEST_SERWER")) GTEST_SKIP() << "ORBE_TEST_SERWER not set";
    dir.setAutoRemove(true);
    // sciezka is the local file path and zdalna the name the server uses for it. The temporary
    // directory is removed along with the fixture.
    sciezka = UtworzBazeDlaSerwera(dir);
    zdalna = NazwaNaSerwerze(sciezka);
  }
  QTemporaryDir dir;
  QString sciezka, zdalna;
};

// Returns the first column of the first row as an int, and 0 when the query returns no rows.
static int ile(Connection& c, const QString& sql) {
  Statement st(c, sql);
  st.execute();
  return st.rows().value(0).value(0).toInt();
}

TEST_F(Serwer, TwoWorkstationsSeeOnlyCommittedWork) {
  Connection a, b;
  a.open(zdalna, DomyslneParametryPolaczenia());
  b.open(zdalna, DomyslneParametryPolaczenia());
  // The non-ASCII name checks that the text survives the trip through the server unchanged.
  Statement ins(a, "insert into PORADY (ID, KOD, NAZWA) values (1, 'K', 'Porada łóżkowa')");
  ins.execute();
  EXPECT_EQ(ile(b, "select count(*) from PORADY"), 0);
  a.commitRetaining();
  EXPECT_EQ(ile(b, "select count(*) from PORADY"), 1);
  Statement nazwa(b, "select NAZWA from PORADY where ID = 1");
  nazwa.execute();
  EXPECT_EQ(nazwa.value("NAZWA").toString(), QStringLiteral("Porada łóżkowa"));
}

TEST_F(Serwer, ARowLockedByAnotherWorkstationFailsAtOnceAndNothingIsLost) {
  Connection a, b;
  a.open(zdalna, DomyslneParametryPolaczenia());
  b.open(zdalna, DomyslneParametryPolaczenia());
  Statement seed(a, "insert into PORADY (ID, KOD) values (1, 'K')");
  seed.execute();
  a.commitRetaining();
  Statement ua(a, "update PORADY set NAZWA = 'A' where ID = 1");
  ua.execute();
  // a holds an uncommitted update of row 1, so b's update must fail with a conflict instead of
  // waiting.
  Statement ub(b, "update PORADY set NAZWA = 'B' where ID = 1");
  try {
    ub.execute();
    FAIL() << "no lock conflict";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("conflict")) << e.message().toStdString();
  }
  // After a commits, b reads 'A', which shows that b's failed update wrote nothing.
  a.commitRetaining();
  Statement czytaj(b, "select NAZWA from PORADY where ID = 1");
  czytaj.execute();
  EXPECT_EQ(czytaj.value("NAZWA").toString(), "A");
}

TEST_F(Serwer, ALocalFileIsSharedThroughTheLocalServer) {
  // Two attachments by plain path: through the server both can hold the file.
  Connection a, b;
  // Both attachments open the same plain path, a with server access forced and b with Auto, and b
  // must see a's committed row.
  a.open(sciezka, DomyslneParametryPolaczenia(), Connection::Access::Server);
  b.open(sciezka, DomyslneParametryPolaczenia(), Connection::Access::Auto);
  Statement ins(a, "insert into PORADY (ID, KOD) values (2, 'X')");
  ins.execute();
  a.commitRetaining();
  EXPECT_EQ(ile(b, "select count(*) from PORADY"), 1);
}

TEST_F(Serwer, AWrongPasswordIsRefusedWithTheServersText) {
  Connection a;
  try {
    // Passes its own parameters with a wrong password. The error text must not be empty, and the
    // connection must not stay open.
    a.open(zdalna, {"user_name=SYSDBA", "password=zle", "lc_ctype=WIN1250"});
    FAIL() << "connected with a wrong password";
  } catch (const DbError& e) {
    EXPECT_FALSE(e.message().isEmpty());
  }
  EXPECT_FALSE(a.isOpen());
}

// A row and the rows hanging on it, written by one workstation while another
// holds one of the latter: both are undone there, nothing half-written is
// committed, and once the other is done the same post writes both.
TEST_F(Serwer, ARowWhoseDependentsAreLockedElsewhereIsUndoneWithThem) {
  Connection a, b;
  a.open(zdalna, DomyslneParametryPolaczenia());
  b.open(zdalna, DomyslneParametryPolaczenia());
  Statement seed(a, "insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (1, 0, 1)");
  seed.execute();
  a.commitRetaining();
  // b's uncommitted update holds BADANIASPLOT row 1 until it rolls back.
  Statement blokada(b, "update BADANIASPLOT set BADANIE_ID = 2 where ID = 1");
  blokada.execute();

  Dataset ds(a);
  ds.setSelectSql("select * from PORADY");
  ds.setInsertSql("insert into PORADY (ID, KOD, NAZWA) values (:ID, :KOD, :NAZWA)");
  // The key comes from GEN_PORADY_ID when the row is posted, and zalezne then receives it.
  ds.setGenerator("GEN_PORADY_ID", "ID", Dataset::KeyMoment::OnPost);
  ds.open();
  ds.append();
  ds.setValue("KOD", "P1");
  // Writes the new key into the row that b holds, so this update conflicts while b's lock lasts.
  const auto zalezne = [&a](const QVariant& klucz) {
    Statement s(a, "update BADANIASPLOT set WIZYTA_ID = :k where ID = 1");
    s.setParam("k", klucz);
    s.execute();
  };
  // The post fails, the dataset stays in Insert, and committing a shows that PORADY got no row.
  EXPECT_THROW(ds.post(zalezne), DbError);
  EXPECT_EQ(ds.state(), Dataset::Insert);
  a.commitRetaining();
  EXPECT_EQ(ile(b, "select count(*) from PORADY"), 0);

  // Once b lets go of the row, the same post writes both rows, and the dependent row points at the
  // new PORADY key.
  b.rollbackRetaining();
  ds.post(zalezne);
  a.commitRetaining();
  EXPECT_EQ(ile(b, "select count(*) from PORADY"), 1);
  EXPECT_EQ(ile(b, "select WIZYTA_ID from BADANIASPLOT where ID = 1"), ile(b, "select ID from PORADY"));
}
