/*
 * Tests the schema-upgrade functions: upgradeSchema applies named SQL steps to a connection and
 * returns the names it applied, and missingSchemaUpgrades lists the steps not yet marked as done.
 * Called without a step list, both work on the program's own steps; given a list, they work on
 * that list only. Steps may switch the terminator with SET TERM, may start with a "-- run-if:"
 * query that holds the step back, and may meet objects that already exist, which
 * schemaObjectExists recognises. A failing plain step throws a DbError and stays unmarked, while a
 * conditional step that waits or fails is left for a later connect and the next steps still run.
 */
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"
#include "support/BazaTestowa.h"

#include <gtest/gtest.h>

// Two later steps over the fixture database, the way a release adds them.
static QList<SchemaUpgrade> kroki() {
  // The first step creates a table, an index and a trigger. SET TERM switches the terminator to ^
  // so the semicolon inside the trigger body does not end the statement. The second step adds a
  // column to that table.
  return {
      {QStringLiteral("901_notatki"),
       QStringLiteral("CREATE TABLE T_NOTATKI (ID INTEGER NOT NULL, TRESC VARCHAR(20));\n"
                      "CREATE INDEX IX_T_NOTATKI ON T_NOTATKI (ID);\n"
                      "SET TERM ^ ;\n"
                      "CREATE TRIGGER T_NOTATKI_BI FOR T_NOTATKI BEFORE INSERT AS BEGIN NEW.TRESC = 'x'; END^\n"
                      "SET TERM ; ^\n")},
      {QStringLiteral("902_kolumna"), QStringLiteral("ALTER TABLE T_NOTATKI ADD KIEDY DATE;")},
  };
}

class ZmianySchematu : public ::testing::Test {
 protected:
  BazaTestowa baza;
  Connection& c = baza.polaczenie();
  // Returns the first value of the query as an int.
  int ile(const QString& sql) { return baza.wartosc(sql).toInt(); }
};

TEST_F(ZmianySchematu, OlderDatabaseGainsEveryMissingStepOnceAndTheProgramsOwnStepsAreApplied) {
  EXPECT_TRUE(missingSchemaUpgrades(c).isEmpty()) << "a new database already has this program's steps";
  EXPECT_EQ(missingSchemaUpgrades(c, kroki()), QStringList({"901_notatki", "902_kolumna"}));
  EXPECT_EQ(upgradeSchema(c, kroki()), QStringList({"901_notatki", "902_kolumna"}));
  // The insert works only if 902 added KIEDY, and TRESC reading "x" shows that 901's trigger
  // exists.
  baza.wykonaj({"insert into T_NOTATKI (ID, KIEDY) values (1, current_date)"});
  EXPECT_EQ(baza.wartosc("select TRESC from T_NOTATKI").toString(), "x");
  // The second run must apply nothing and must leave the one row alone, giving a count of 1.
  EXPECT_TRUE(upgradeSchema(c, kroki()).isEmpty()) << "a second connect changes nothing";
  EXPECT_EQ(ile("select count(*) from T_NOTATKI"), 1);
}

TEST_F(ZmianySchematu, StepCutShortIsCompletedWithoutTouchingWhatWasMade) {
  // The table and its data came before the step was marked.
  baza.wykonaj({"CREATE TABLE T_NOTATKI (ID INTEGER NOT NULL, TRESC VARCHAR(20))"});
  baza.wykonaj({"insert into T_NOTATKI (ID, TRESC) values (7, 'stare')"});
  // Both steps count as applied. The existing CREATE TABLE is passed over, row 7 keeps its text,
  // and the index and trigger are still created.
  EXPECT_EQ(upgradeSchema(c, kroki()).size(), 2);
  EXPECT_EQ(baza.wartosc("select TRESC from T_NOTATKI where ID = 7").toString(), "stare");
  EXPECT_EQ(ile("select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IX_T_NOTATKI'"), 1);
  EXPECT_EQ(ile("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'T_NOTATKI_BI'"), 1);
}

TEST_F(ZmianySchematu, TwoWorkstationsUpgradingTheSameDatabaseBothEndWithTheWholeStep) {
  auto druga = baza.drugiePolaczenie();
  // Only step 901 is applied through c. druga then runs both steps and must meet 901's objects
  // without an error.
  upgradeSchema(c, {kroki().first()});
  // The second one read its list before the first one marked the step.
  EXPECT_NO_THROW(upgradeSchema(*druga, kroki()));
  EXPECT_TRUE(missingSchemaUpgrades(c, kroki()).isEmpty());
}

TEST_F(ZmianySchematu, FailingStepIsNamedAndLeftUnmarked) {
  const QList<SchemaUpgrade> zly = {{QStringLiteral("903_zly"), QStringLiteral("ALTER TABLE BRAK ADD X INTEGER;")}};
  try {
    upgradeSchema(c, zly);
    FAIL() << "expected an error";
  } catch (const DbError& e) {
    // The error message must name the failing step, and the step stays listed as missing
    // afterwards.
    EXPECT_TRUE(e.message().contains("903_zly")) << e.message().toStdString();
  }
  EXPECT_EQ(missingSchemaUpgrades(c, zly), QStringList({"903_zly"}));
}

TEST(ObiektySchematu, CreateStatementsAreRecognisedByKindAndName) {
  BazaTestowa baza;
  Connection& c = baza.polaczenie();
  // Each case pairs a statement with whether the fixture database already holds what it would
  // create. For ALTER TABLE ADD, an existing column counts as existing. Adding a constraint,
  // CREATE OR ALTER and an INSERT report false in these cases, and SEQUENCE and GENERATOR are both
  // recognised.
  struct Case {
    const char* sql;
    bool exists;
  } cases[] = {
      {"CREATE TABLE PACJENCI (ID INTEGER)", true},
      {"create table NOWA (ID INTEGER)", false},
      {"CREATE INDEX IX_PACJENCI_PESEL ON PACJENCI (PESEL)", true},
      {"CREATE UNIQUE DESCENDING INDEX IX_NOWY ON PACJENCI (ID)", false},
      {"CREATE SEQUENCE GEN_WIZYTY_ID", true},
      {"CREATE GENERATOR GEN_NOWY", false},
      {"CREATE TRIGGER PACJENCI_BI FOR PACJENCI BEFORE INSERT AS BEGIN END", true},
      {"ALTER TABLE PACJENCI ADD PESEL VARCHAR(11)", true},
      {"ALTER TABLE PACJENCI ADD NOWA_KOLUMNA INTEGER", false},
      {"ALTER TABLE PACJENCI ADD CONSTRAINT UQ_NOWY UNIQUE (ID)", false},
      {"CREATE OR ALTER TRIGGER PACJENCI_BI FOR PACJENCI BEFORE INSERT AS BEGIN END", false},
      {"INSERT INTO PORADY (ID, KOD) VALUES (1, 'A')", false},
  };
  for (const Case& k : cases) EXPECT_EQ(schemaObjectExists(c, QString::fromUtf8(k.sql)), k.exists) << k.sql;
}

TEST_F(ZmianySchematu, AStepWaitingForItsConditionIsLeftForALaterConnectAndTheNextStepsGoOn) {
  const QList<SchemaUpgrade> kroki = {
      {QStringLiteral("904_warunek"),
       QStringLiteral("-- run-if: select count(*) from PORADY where KOD = 'GOTOWE'\n"
                      "CREATE TABLE T_PO_WARUNKU (ID INTEGER);\n")},
      {QStringLiteral("905_dalej"), QStringLiteral("CREATE TABLE T_DALEJ (ID INTEGER);")},
  };
  // The run-if count is 0 because no row has KOD 'GOTOWE', so 904 waits unmarked and its table is
  // not made while 905 is applied. After the insert the count is 1, and 904 runs on the next call.
  EXPECT_EQ(upgradeSchema(c, kroki), QStringList{"905_dalej"});
  EXPECT_EQ(missingSchemaUpgrades(c, kroki), QStringList{"904_warunek"});
  EXPECT_EQ(ile("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'T_PO_WARUNKU'"), 0);
  baza.wykonaj({"insert into PORADY (ID, KOD) values (1, 'GOTOWE')"});
  EXPECT_EQ(upgradeSchema(c, kroki), QStringList{"904_warunek"});
  EXPECT_EQ(ile("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'T_PO_WARUNKU'"), 1);
}

TEST_F(ZmianySchematu, AConditionalStepThatFailsIsTriedAgainLaterWithoutStoppingTheConnect) {
  const QList<SchemaUpgrade> kroki = {
      {QStringLiteral("906_zly_warunkowy"),
       QStringLiteral("-- run-if: select 1 from RDB$DATABASE\nALTER TABLE BRAK ADD X INTEGER;")},
      {QStringLiteral("907_dalej"), QStringLiteral("CREATE TABLE T_DALEJ (ID INTEGER);")},
  };
  // The condition returns a row, but the ALTER fails on a missing table. Unlike the plain step
  // 903, nothing is thrown: 907 is applied and 906 stays missing.
  EXPECT_EQ(upgradeSchema(c, kroki), QStringList{"907_dalej"});
  EXPECT_EQ(missingSchemaUpgrades(c, kroki), QStringList{"906_zly_warunkowy"});
}

// The unique PESEL index of this program: built at once on a clean register,
// and on a register holding a PESEL twice only once that is resolved.
TEST(PeselUnikalny, ARegisterWithDuplicatesKeepsWorkingAndGainsTheIndexOnceTheyAreResolved) {
  BazaTestowa baza;
  Connection& c = baza.polaczenie();
  const QString indeks = "select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'UX_PACJENCI_PESEL'";
  ASSERT_EQ(baza.wartosc(indeks).toInt(), 1) << "a new database has it";
  // An older database, before the step: the index is not there and the
  // register holds the same PESEL twice (and empty ones, which never count).
  baza.wykonaj({"drop index UX_PACJENCI_PESEL", "delete from ORBE_ZMIANY where NAZWA = '013_pesel_unikalny'"});
  baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (1, 'A', '80051712345', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (2, 'B', '80051712345', 'N')",
                "insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (3, 'C', '', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (4, 'D', '', 'T')"});
  // With a duplicate PESEL present, the upgrade still succeeds, but it builds no index and leaves
  // 013 missing.
  EXPECT_NO_THROW(upgradeSchema(c));
  EXPECT_EQ(baza.wartosc(indeks).toInt(), 0);
  EXPECT_EQ(missingSchemaUpgrades(c), QStringList{"013_pesel_unikalny"});

  // Giving patient 2 another PESEL removes the duplicate, so step 013 now applies and the index
  // appears.
  baza.wykonaj({"update PACJENCI set PESEL = '55010254321' where ID = 2"});
  EXPECT_EQ(upgradeSchema(c), QStringList{"013_pesel_unikalny"});
  EXPECT_EQ(baza.wartosc(indeks).toInt(), 1);
  // From now on the database itself refuses a second patient with a PESEL.
  EXPECT_THROW(baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (5, 'E', '80051712345', 'T')"}),
               DbError);
  // Rolls back the failed insert before the next statement on this connection.
  c.rollbackRetaining();
  // An empty PESEL is still accepted next to the two empty ones already stored.
  EXPECT_NO_THROW(baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (6, 'F', '', 'T')"}));
}
