// Files with patient data: never written over a device, a folder or a pipe,
// and readable by their owner and group only; the dated backup series.
#include "PorownanieBaz.h"
#include "admin/BazaDanychReguly.h"
#include "common/SafeFile.h"
#include "common/Win1250.h"
#include "db/OstatniaKopia.h"
#include "db/ParametryPolaczenia.h"
#include "db/PlikMaskowany.h"
#include "db/SafeBackup.h"
#include "db/SchemaCheck.h"
#include "db/Services.h"
#include "exports/SzablonyPrzykladowe.h"
#include "support/BazaTestowa.h"
#include "support/OrbeAdminTestowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Uses stat, which follows links. It is true only when stat succeeds and the file-type bits equal
// rodzaj, so a deleted target, or one replaced by a regular file, gives false.
bool jestUrzadzeniem(const QString& p, mode_t rodzaj) {
  struct stat st {};
  return ::stat(QFile::encodeName(p).constData(), &st) == 0 && (st.st_mode & S_IFMT) == rodzaj;
}

// The owner's bits are masked off, so the comparisons check only the group and other bits against
// the SafeFile constants.
QFileDevice::Permissions tryb(const QString& p) {
  return QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

}  // namespace

// A character device of our own (when we may make one) and a named pipe
// stand for /dev/null and its kind; a folder is refused the same way.
TEST(PlikiDanych, BackupsAndExportsRefuseDevicesFoldersAndPipes) {
  BazaTestowa baza;
  baza.wykonaj(DaneWszystkichTabel());
  ZainstalujPrzykladoweSzablony(baza.katalog());
  // The command-line runs open the same database from a separate process, so the fixture's
  // connection is closed first.
  baza.polaczenie().close();
  QTemporaryDir dir;
  const QString urzadzenie = dir.filePath("null"), potok = dir.filePath("potok"), katalog = dir.filePath("katalog");
  // Making a character device usually needs privilege; if mknod fails, the device case is dropped,
  // while the pipe and the folder must be created.
  const bool mamUrzadzenie = ::mknod(QFile::encodeName(urzadzenie).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0666), 0);
  ASSERT_TRUE(QDir().mkpath(katalog));
  struct Case {
    QString cel;
    mode_t rodzaj;
    const char* tekst;
  };
  // Each case pairs a target with the file type it must keep and a fragment of the error text it
  // must produce.
  QList<Case> cases = {{potok, S_IFIFO, "nie jest zwykłym plikiem"}, {katalog, S_IFDIR, "jest katalogiem"}};
  if (mamUrzadzenie) cases.append({urzadzenie, S_IFCHR, "jest urządzeniem"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cel.toStdString());
    // Backup and both exports must each exit non-zero, name the reason, and leave the target the
    // same kind of file.
    for (const QStringList& args : {QStringList{"backup", c.cel}, QStringList{"export-visits", "2011-02", c.cel},
                                    QStringList{"export-declarations", "2010-05", c.cel}}) {
      const WynikOrbeAdmin w = UruchomOrbeAdmin(args, baza.katalog());
      EXPECT_NE(w.kod, 0) << args.join(' ').toStdString();
      EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(c.tekst))) << w.bledy.toStdString();
      EXPECT_TRUE(jestUrzadzeniem(c.cel, c.rodzaj));
    }
    // The Win1250 line writer refuses the same targets by itself and returns false.
    EXPECT_FALSE(Win1250::zapiszLinie(c.cel, {"x"}));
    EXPECT_TRUE(jestUrzadzeniem(c.cel, c.rodzaj));
  }
  // Nothing was left beside them either.
  QStringList zostalo = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  zostalo.sort();
  QStringList oczekiwane = {"katalog", "potok"};
  if (mamUrzadzenie) oczekiwane.append("null");
  oczekiwane.sort();
  EXPECT_EQ(zostalo, oczekiwane);
  EXPECT_TRUE(QDir(katalog).isEmpty());
}

// init makes the database kShared; the export and the backup are kPrivate; a forced restore gives
// the database kShared again; no .tmp file may remain after the backup.
TEST(PlikiDanych, FilesWithPatientDataAreForOwnerAndGroupOnly) {
  QTemporaryDir dir;
  const QString dane = dir.filePath("dane") + "/";
  WynikOrbeAdmin w = UruchomOrbeAdmin({"init", dane});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  const QString baza = dane + "ORBE.FDB";
  EXPECT_EQ(tryb(baza), SafeFile::kShared);
  w = UruchomOrbeAdmin({"export-visits", "2011-02", dir.filePath("wizyty.csv")}, dane);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_EQ(tryb(dir.filePath("wizyty.csv")), SafeFile::kPrivate);
  w = UruchomOrbeAdmin({"backup", dir.filePath("k.FBK")}, dane);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_EQ(tryb(dir.filePath("k.FBK")), SafeFile::kPrivate);
  EXPECT_FALSE(QFile::exists(dir.filePath("k.FBK.tmp")));
  w = UruchomOrbeAdmin({"restore", dir.filePath("k.FBK"), "--force"}, dane);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_EQ(tryb(baza), SafeFile::kShared);
  // The masked connection-parameter file is written kShared, like the database.
  ASSERT_TRUE(ZapiszPlikMaskowany(dane + "params.db", TekstParametrowPolaczenia("SYSDBA", "quillfern")));
  EXPECT_EQ(tryb(dane + "params.db"), SafeFile::kShared);
  // Whatever else init or the commands left in the folder, no file may be readable or writable by
  // others.
  for (const QString& f : QDir(dane).entryList(QDir::Files))
    EXPECT_FALSE(QFile::permissions(dane + f) & (QFileDevice::ReadOther | QFileDevice::WriteOther)) << f.toStdString();
}

// The nightly job: N+2 runs keep the newest N, each one restorable, and the
// database learns the date of the last good one.
TEST(PlikiDanych, ABackupSeriesKeepsTheNewestAndRecordsTheLastGoodOne) {
  BazaTestowa baza;
  baza.wykonaj(DaneWszystkichTabel());
  baza.polaczenie().close();
  QTemporaryDir dir;
  const QString seria = dir.filePath("kopie");
  // A file outside the series sits in the same folder, and pruning must leave it there.
  QFile obcy(dir.filePath("kopie/notatka.txt"));
  QDir().mkpath(seria);
  ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
  obcy.close();
  const int zostaw = 2;
  // With zostaw = 2 there are four runs, which should leave two series files plus the note, three
  // files in all.
  for (int i = 0; i < zostaw + 2; ++i) {
    if (i > 0) QThread::msleep(1100);  // the names carry seconds
    const WynikOrbeAdmin w =
        UruchomOrbeAdmin({"backup", "--seria", seria, "--zostaw", QString::number(zostaw), "--sprawdz"}, baza.katalog());
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.contains("sprawdzono")) << w.wyjscie.toStdString();
  }
  QStringList pliki = QDir(seria).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(pliki.size(), zostaw + 1) << pliki.join(' ').toStdString();
  // Sorted by name, lowercase "notatka.txt" comes after the uppercase "ORBE_" names, so takeLast
  // removes it and leaves only series files to restore.
  EXPECT_EQ(pliki.takeLast(), "notatka.txt");  // only the series' own files go
  Connection oryginal;
  oryginal.open(baza.sciezka(), DomyslneParametryPolaczenia(), Connection::Access::Embedded);
  for (const QString& p : pliki) {
    SCOPED_TRACE(p.toStdString());
    EXPECT_TRUE(BazaDanychReguly::PlikSeriiKopii(p));
    const QString cel = dir.filePath(p + ".FDB");
    // Each kept file is restored into its own new file, its schema checked and its WIZYTY rows
    // compared with the original.
    Services(QString(), DomyslneParametryPolaczenia()).restoreFromLocalFile(QDir(seria).filePath(p), cel, {}, false);
    Connection c;
    c.open(cel, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    EXPECT_EQ(schemaProblems(c), QStringList());
    EXPECT_EQ(WierszeZapytania(c, "select * from WIZYTY order by 1"),
              WierszeZapytania(oryginal, "select * from WIZYTY order by 1"));
  }
  const auto ostatnia = OstatniaKopia(oryginal);
  ASSERT_TRUE(ostatnia.has_value());
  EXPECT_EQ(ostatnia->date(), QDate::currentDate());
  // ORBE_KOPIE holds one row per run, four in all, even though only two files remain, and the
  // smallest SPRAWDZONA value is "T".
  EXPECT_EQ(WierszeZapytania(oryginal, "select count(*), min(SPRAWDZONA) from ORBE_KOPIE").value(0),
            (Row{zostaw + 2, "T"}));
}

// A backup whose test restore does not give the whole schema fails: non-zero
// exit, no file left, no date recorded.
TEST(PlikiDanych, AFailingTestRestoreFailsTheBackup) {
  BazaTestowa baza;
  // Without this trigger the schema is incomplete, so the test restore done by --sprawdz reports
  // it and the backup ends with exit code 2.
  baza.wykonaj({"drop trigger WIZYTY_AD"});
  baza.polaczenie().close();
  QTemporaryDir dir;
  const WynikOrbeAdmin w = UruchomOrbeAdmin({"backup", "--seria", dir.path(), "--sprawdz"}, baza.katalog());
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.startsWith("Błąd w trakcie wykonywania kopii bazy danych:\nPróbne odtworzenie kopii"))
      << w.bledy.toStdString();
  EXPECT_TRUE(w.bledy.contains("WIZYTY_AD")) << w.bledy.toStdString();
  // The failed backup leaves no file in the series folder.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << QDir(dir.path()).entryList().join(' ').toStdString();
  Connection c;
  c.open(baza.sciezka(), DomyslneParametryPolaczenia(), Connection::Access::Embedded);
  EXPECT_FALSE(OstatniaKopia(c).has_value());
}

TEST(PlikiDanych, TheLastBackupTextWarnsAfterAWeek) {
  // A fixed "today" makes the week boundary exact: 9 February is seven days back, 8 February is
  // eight.
  const QDate dzis(2011, 2, 16);
  struct Case {
    QDate ostatnia;
    const char* tekst;
    bool ostrzezenie;
  };
  // Seven days back is still current and eight days back warns; an invalid QDate stands for no
  // backup, and its text reads "brak" with a warning.
  const Case cases[] = {{QDate(2011, 2, 16), "Ostatnia kopia: 16-02-2011", false},
                        {QDate(2011, 2, 9), "Ostatnia kopia: 09-02-2011", false},
                        {QDate(2011, 2, 8), "Ostatnia kopia: 08-02-2011", true},
                        {QDate(), "Ostatnia kopia: brak", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(BazaDanychReguly::TekstOstatniejKopii(c.ostatnia), QString::fromUtf8(c.tekst));
    EXPECT_EQ(BazaDanychReguly::KopiaNieaktualna(c.ostatnia, dzis), c.ostrzezenie) << c.tekst;
  }
  // A series name is ORBE_, the date, an underscore, the time as hhmmss and .FBK; a name without
  // the time is not a series file, so pruning never touches it.
  EXPECT_EQ(BazaDanychReguly::NazwaKopiiSerii(QDateTime(QDate(2011, 2, 9), QTime(1, 2, 3))),
            "ORBE_2011-02-09_010203.FBK");
  EXPECT_FALSE(BazaDanychReguly::PlikSeriiKopii("ORBE_2011-02-09.FBK"));
}
