// What a restore is checked against: the schema derived from the scripts,
// and a backup file's outside (size, header) checked before anything runs.
#include "db/BackupFile.h"
#include "db/ParametryPolaczenia.h"
#include "db/SchemaCheck.h"
#include "db/Services.h"
#include "support/BazaTestowa.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KontrolaSchematu, TheExpectedObjectsComeFromTheBaseScriptAndEveryLaterOne) {
  // The list is built from the scripts alone, with no database involved.
  const SchemaObjects o = expectedSchemaObjects();
  for (const char* t : {"LEKARZE", "PACJENCI", "WIZYTY", "PORADY", "BADANIA", "BADANIASPLOT", "HARMONOGRAM", "ORBE_KOPIE"})
    EXPECT_TRUE(o.tables.contains(t)) << t;
  for (const char* i : {"IX_PACJENCI_NAZWA", "IX_WIZYTY_DATA_LEKARZ", "IX_ORBE_KOPIE_WYKONANO"})
    EXPECT_TRUE(o.indexes.contains(i)) << i;
  for (const char* t : {"PACJENCI_BI", "WIZYTY_AD"}) EXPECT_TRUE(o.triggers.contains(t)) << t;
}

TEST(KontrolaSchematu, EachMissingOrInactiveObjectIsNamed) {
  struct Case {
    const char* nazwa;
    QStringList sql;
    const char* problem;
  };
  const Case cases[] = {
      {"sound", {}, nullptr},
      {"inactive index", {"alter index IX_PACJENCI_PESEL inactive"}, "Indeks IX_PACJENCI_PESEL jest nieaktywny."},
      {"missing index", {"drop index IX_WIZYTY_PACJENT"}, "Brak indeksu IX_WIZYTY_PACJENT."},
      {"missing trigger", {"drop trigger WIZYTY_AD"}, "Brak wyzwalacza WIZYTY_AD albo jest nieaktywny."},
      {"inactive trigger", {"alter trigger PACJENCI_BI inactive"}, "Brak wyzwalacza PACJENCI_BI albo jest nieaktywny."},
      {"missing table", {"drop table HARMONOGRAM"}, "Brak tabeli HARMONOGRAM."},
      // A register with one PESEL twice waits for the unique index: still sound.
      {"index waiting for duplicates",
       {"drop index UX_PACJENCI_PESEL", "delete from ORBE_ZMIANY where NAZWA = '013_pesel_unikalny'",
        "insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('A', '44051401458', 'T')",
        "insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('B', '44051401458', 'T')"},
       nullptr},
      {"unique index lost after it was made", {"drop index UX_PACJENCI_PESEL"}, "Brak indeksu UX_PACJENCI_PESEL."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazwa);
    BazaTestowa baza;
    // Each case runs its statements one at a time on its own new database, so no change carries
    // over to the next case.
    for (const QString& sql : c.sql) baza.wykonaj({sql});
    const QStringList problemy = schemaProblems(baza.polaczenie());
    // Without an expected problem, the schema must give no messages at all; otherwise the expected
    // message must be among those given.
    if (!c.problem) EXPECT_EQ(problemy, QStringList());
    else EXPECT_TRUE(problemy.contains(QString::fromUtf8(c.problem))) << problemy.join('\n').toStdString();
  }
}

TEST(KontrolaKopii, APlainlyDamagedFileIsNamedBeforeTheEngineSeesIt) {
  BazaTestowa baza;
  QTemporaryDir dir;
  const QString dobra = dir.filePath("dobra.FBK");
  // A real backup of the test database is both the sound file and the source of the damaged ones.
  Services(QString(), DomyslneParametryPolaczenia()).backup(baza.sciezka(), dobra, {});
  QFile f(dobra);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bajty = f.readAll();
  EXPECT_EQ(backupFileProblem(dobra), QString());
  struct Case {
    const char* nazwa;
    QByteArray tresc;
    const char* problem;  // nullptr: the outside looks sound (the engine decides)
  };
  QByteArray zera = bajty;
  // fill with a size resizes the array to 512 zero bytes. The rest is then appended, so the file
  // keeps its length with a zeroed start.
  zera.fill('\0', 512);
  zera.append(bajty.mid(512));
  const Case cases[] = {
      {"empty", {}, "Plik kopii jest pusty"},
      {"zeroed header", zera, "nie jest kopią bazy danych"},
      {"text", QByteArray(2048, 'x'), "nie jest kopią bazy danych"},
      {"last byte missing", bajty.chopped(1), "jest niekompletny"},
      {"first 2 KB", bajty.left(2048), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazwa);
    // Each case is written to its own file, named after the case.
    const QString p = dir.filePath(QString::fromLatin1(c.nazwa));
    QFile w(p);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write(c.tresc);
    w.close();
    const QString problem = backupFileProblem(p);
    if (!c.problem) EXPECT_EQ(problem, QString());
    else EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
  }
  EXPECT_TRUE(backupFileProblem(dir.filePath("brak.FBK")).startsWith("Nie ma pliku kopii"));
  // A folder given as the file is named as a folder.
  EXPECT_TRUE(backupFileProblem(dir.path()).contains("jest katalogiem"));
}

TEST(KontrolaKopii, ErrorLinesOfTheServiceAreFailures) {
  struct Case {
    const char* linia;
    bool blad;
  };
  const Case cases[] = {{"gbak: ERROR:unexpected end of file on backup file", true},
                        {"gbak:Exiting before completion due to errors", true},
                        {"ERROR: Backup incomplete", true},
                        {"gbak:restoring table ERRORS_LOG", false},
                        {"gbak:    restoring column ERROR_TEXT", false}};
  // A line counts as a failure when it reports an error, not when ERROR only appears in the name
  // of a table or column being restored.
  for (const Case& c : cases) EXPECT_EQ(Services::isErrorLine(c.linia), c.blad) << c.linia;
}
