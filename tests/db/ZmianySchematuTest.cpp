#include "db/DbError.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"
#include "support/BazaTestowa.h"

#include <gtest/gtest.h>

// Two later steps over the fixture database, the way a release adds them.
static QList<SchemaUpgrade> kroki() {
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
  int ile(const QString& sql) { return baza.wartosc(sql).toInt(); }
};

TEST_F(ZmianySchematu, OlderDatabaseGainsEveryMissingStepOnceAndTheProgramsOwnStepsAreApplied) {
  EXPECT_TRUE(missingSchemaUpgrades(c).isEmpty()) << "a new database already has this program's steps";
  EXPECT_EQ(missingSchemaUpgrades(c, kroki()), QStringList({"901_notatki", "902_kolumna"}));
  EXPECT_EQ(upgradeSchema(c, kroki()), QStringList({"901_notatki", "902_kolumna"}));
  baza.wykonaj({"insert into T_NOTATKI (ID, KIEDY) values (1, current_date)"});
  EXPECT_EQ(baza.wartosc("select TRESC from T_NOTATKI").toString(), "x");
  EXPECT_TRUE(upgradeSchema(c, kroki()).isEmpty()) << "a second connect changes nothing";
  EXPECT_EQ(ile("select count(*) from T_NOTATKI"), 1);
}

TEST_F(ZmianySchematu, StepCutShortIsCompletedWithoutTouchingWhatWasMade) {
  // The table and its data came before the step was marked.
  baza.wykonaj({"CREATE TABLE T_NOTATKI (ID INTEGER NOT NULL, TRESC VARCHAR(20))"});
  baza.wykonaj({"insert into T_NOTATKI (ID, TRESC) values (7, 'stare')"});
  EXPECT_EQ(upgradeSchema(c, kroki()).size(), 2);
  EXPECT_EQ(baza.wartosc("select TRESC from T_NOTATKI where ID = 7").toString(), "stare");
  EXPECT_EQ(ile("select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IX_T_NOTATKI'"), 1);
  EXPECT_EQ(ile("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'T_NOTATKI_BI'"), 1);
}

TEST_F(ZmianySchematu, TwoWorkstationsUpgradingTheSameDatabaseBothEndWithTheWholeStep) {
  auto druga = baza.drugiePolaczenie();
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
    EXPECT_TRUE(e.message().contains("903_zly")) << e.message().toStdString();
  }
  EXPECT_EQ(missingSchemaUpgrades(c, zly), QStringList({"903_zly"}));
}

TEST(ObiektySchematu, CreateStatementsAreRecognisedByKindAndName) {
  BazaTestowa baza;
  Connection& c = baza.polaczenie();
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
