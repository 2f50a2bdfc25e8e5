// Damaged backups never cost the clinic its database: orbe-admin and the
// database window reject them or put the old database back, row for row.
#include "PorownanieBaz.h"
#include "admin/TForm_BazaDanych.h"
#include "db/ParametryPolaczenia.h"
#include "db/Services.h"
#include "support/BazaTestowa.h"
#include "support/OknoGlowneTestowe.h"
#include "support/OrbeAdminTestowy.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A few hundred patients more, so that a cut backup ends inside the data.
QStringList DuzoPacjentow() {
  QStringList sql;
  for (int i = 0; i < 400; ++i)
    sql << QStringLiteral("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (%1, 'Pacjent%1', 'Zofia', "
                          "'%2', 'T')")
               .arg(1000 + i)
               .arg(1000 + i, 11, 10, QLatin1Char('0'));
  return sql;
}

QByteArray czytaj(const QString& p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapisz(const QString& p, const QByteArray& b) {
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
}

struct Uszkodzenie {
  const char* nazwa;
  QByteArray (*zrob)(const QByteArray& dobra);
};

const Uszkodzenie kUszkodzenia[] = {
    {"half", [](const QByteArray& d) { return d.left(d.size() / 2); }},
    {"first2k", [](const QByteArray& d) { return d.left(2048); }},
    {"empty", [](const QByteArray&) { return QByteArray(); }},
    {"random64k",
     [](const QByteArray&) {
       QRandomGenerator los(22);
       QByteArray b(64 * 1024, '\0');
       for (char& c : b) c = static_cast<char>(los.bounded(256));
       return b;
     }},
    {"flipped200",
     [](const QByteArray& d) {
       QByteArray b = d;
       for (qsizetype i = b.size() / 3; i < b.size() / 3 + 200; ++i) b[i] = static_cast<char>(~b[i]);
       return b;
     }},
    {"lastByteMissing", [](const QByteArray& d) { return d.chopped(1); }},
    {"zeroedHeader",
     [](const QByteArray& d) {
       QByteArray b = d;
       for (int i = 0; i < 512; ++i) b[i] = '\0';
       return b;
     }},
};

// A data folder with a filled database and a good backup of it; the test's
// own connection is closed so that orbe-admin may open the file.
struct BazaZKopia {
  BazaTestowa baza;
  QTemporaryDir kopie;
  QString dobra;
  QMap<QString, QList<Row>> przed;
  BazaZKopia() {
    baza.wykonaj(DaneWszystkichTabel());
    baza.wykonaj(DuzoPacjentow());
    dobra = kopie.filePath("dobra.FBK");
    Services(QString(), DomyslneParametryPolaczenia()).backup(baza.sciezka(), dobra, {});
    przed = ZrzutDanych(baza.polaczenie());
    baza.polaczenie().close();
  }
  QMap<QString, QList<Row>> teraz() {
    Connection c;
    c.open(baza.sciezka(), DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    return ZrzutDanych(c);
  }
};

}  // namespace

TEST(KopieUszkodzone, OrbeAdminRestoreOfADamagedBackupFailsAndKeepsEveryRow) {
  BazaZKopia b;
  const QByteArray dobra = czytaj(b.dobra);
  ASSERT_GT(dobra.size(), 32 * 1024);
  for (const Uszkodzenie& u : kUszkodzenia) {
    SCOPED_TRACE(u.nazwa);
    const QString plik = b.kopie.filePath(QString::fromLatin1(u.nazwa) + ".FBK");
    zapisz(plik, u.zrob(dobra));
    const WynikOrbeAdmin w = UruchomOrbeAdmin({"restore", plik, "--force"}, b.baza.katalog());
    EXPECT_NE(w.kod, 0) << w.wyjscie.toStdString();
    EXPECT_TRUE(w.bledy.startsWith("Błąd w trakcie odtwarzania bazy danych z kopii")) << w.bledy.toStdString();
    EXPECT_FALSE(w.wyjscie.contains("Odtworzono")) << w.wyjscie.toStdString();
    EXPECT_EQ(b.teraz(), b.przed);
  }
}

TEST(KopieUszkodzone, AFailedRestoreNamesTheSafetyCopyThatBroughtTheDatabaseBack) {
  BazaZKopia b;
  const QString plik = b.kopie.filePath("polowa.FBK");
  const QByteArray dobra = czytaj(b.dobra);
  zapisz(plik, dobra.left(dobra.size() / 2 / 512 * 512));  // whole blocks: only the engine sees the cut
  const WynikOrbeAdmin w = UruchomOrbeAdmin({"restore", plik, "--force"}, b.baza.katalog());
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.contains("ERROR") || w.bledy.contains("error")) << w.bledy.toStdString();
  const QStringList kopie = QDir(b.baza.katalog()).entryList({"ORBE_przed_odtworzeniem_*.FBK"});
  ASSERT_EQ(kopie.size(), 1);
  EXPECT_TRUE(w.bledy.contains("Przywrócono poprzednią bazę danych z kopii bezpieczeństwa: " + b.baza.katalog() +
                               kopie.first()))
      << w.bledy.toStdString();
  EXPECT_EQ(b.teraz(), b.przed);
}

// A good backup replaces the database whole; the result is sound for gbak too.
TEST(KopieUszkodzone, AGoodBackupStillRestoresEveryRowAndGbakReadsTheResult) {
  BazaZKopia b;
  {
    Connection c;
    c.open(b.baza.sciezka(), DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    for (const char* sql : {"delete from BADANIASPLOT", "delete from WIZYTY", "delete from PACJENCI where ID > 1100"}) {
      Statement st(c, sql);
      st.execute();
    }
    c.commitRetaining();
  }
  const WynikOrbeAdmin w = UruchomOrbeAdmin({"restore", b.dobra, "--force"}, b.baza.katalog());
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(w.wyjscie.contains("kopii bezpieczeństwa")) << w.wyjscie.toStdString();
  EXPECT_EQ(b.teraz(), b.przed);
  QProcess gbak;
  gbak.start("gbak", {"-b", "-user", "SYSDBA", "-password", "quillfern", b.baza.sciezka(),
                      b.kopie.filePath("gbak.FBK")});
  ASSERT_TRUE(gbak.waitForFinished(120000));
  EXPECT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
}

// The engine asks for a next volume on a terminal when a backup ends early;
// with standard input open and nobody typing, nothing may wait for an answer.
// The embedded engine runs the service inside orbe-admin itself.
TEST(KopieUszkodzone, NoRestoreOrBackupWaitsOnStandardInput) {
  BazaZKopia b;
  const QByteArray dobra = czytaj(b.dobra);
  const QString plik = b.kopie.filePath("krotka.FBK");
  zapisz(plik, dobra.left(dobra.size() / 2 / 512 * 512));
  for (const QStringList& args : {QStringList{"restore", plik, "--force", "-v"},
                                  QStringList{"backup", b.kopie.filePath("nowa.FBK"), "-v"}}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORBE_DATA_DIR", b.baza.katalog());
    env.insert("ORBE_DOSTEP_BAZY", "embedded");
    p.setProcessEnvironment(env);
    p.start(ORBE_BIN_DIR "/orbe-admin", args);  // its standard input stays open
    ASSERT_TRUE(p.waitForStarted());
    const bool skonczyl = p.waitForFinished(120000);
    if (!skonczyl) p.kill(), p.waitForFinished();
    EXPECT_TRUE(skonczyl) << args.join(' ').toStdString();
    EXPECT_EQ(p.exitCode() == 0, args.first() == "backup") << p.readAllStandardError().toStdString();
    EXPECT_FALSE(p.readAllStandardOutput().contains("Name:"));
  }
  // The good backup made here is recorded; the clinic's rows stay.
  auto teraz = b.teraz();
  teraz.remove("ORBE_KOPIE");
  b.przed.remove("ORBE_KOPIE");
  EXPECT_EQ(teraz, b.przed);
}

// The window shows the error and never the success text for a damaged file.
TEST(KopieUszkodzone, TheWindowShowsTheErrorAndKeepsTheDatabase) {
  OknoGlowneTestowe t(OknoGlowneTestowe::JedenLekarz, true);
  t.baza.wykonaj(DaneWszystkichTabel());
  t.baza.wykonaj(DuzoPacjentow());
  QTemporaryDir kopie;
  const QString dobra = kopie.filePath("dobra.FBK");
  Services(QString(), DomyslneParametryPolaczenia()).backup(t.baza.sciezka(), dobra, {});
  const QMap<QString, QList<Row>> przed = ZrzutDanych(t.baza.polaczenie());
  t.baza.polaczenie().close();
  const QByteArray bajty = czytaj(dobra);
  const QString polowa = kopie.filePath("polowa.FBK"), pusty = kopie.filePath("pusty.FBK");
  zapisz(polowa, bajty.left(bajty.size() / 2 / 512 * 512));
  zapisz(pusty, {});
  int pokazan = 0;
  TForm_BazaDanych::ZeSkryptem skrypt([&](TForm_BazaDanych& o) {
    if (pokazan++ > 0) return;
    o.ListaStron->setCurrentRow(2);
    for (const QString& plik : {pusty, polowa}) {
      o.DialogOtwarcia = [&](const QString&) { return plik; };
      t.komunikaty->odpowiedzi = {true};
      o.btnRestore->click();
    }
  });
  t.okno().aBazaDanych->trigger();
  QStringList info;
  for (const Wpis& w : t.komunikaty->wpisy)
    if (w.rodzaj == Wpis::Informacja) info << w.tekst;
  ASSERT_EQ(info.size(), 2) << info.join("\n---\n").toStdString();
  EXPECT_TRUE(info[0].startsWith("Błąd w trakcie odtwarzania bazy danych z kopii:\nPlik kopii jest pusty"))
      << info[0].toStdString();
  EXPECT_FALSE(info[0].contains("kopii bezpieczeństwa"));  // rejected before anything was touched
  EXPECT_TRUE(info[1].startsWith("Błąd w trakcie odtwarzania bazy danych z kopii:\n")) << info[1].toStdString();
  EXPECT_TRUE(info[1].contains("Przywrócono poprzednią bazę danych z kopii bezpieczeństwa: " + t.baza.katalog() +
                               "ORBE_przed_odtworzeniem_"))
      << info[1].toStdString();
  for (const QString& i : info) EXPECT_FALSE(i.contains("Poprawnie"));
  ASSERT_TRUE(t.okno().Polaczony());
  EXPECT_EQ(ZrzutDanych(t.okno().Polaczenie()), przed) << info[1].toStdString() << "\n" << QDir(t.baza.katalog()).entryList().join(" ").toStdString();
}

// With no database yet there is nothing to put back: a failed restore
// leaves no half-made database behind either.
TEST(KopieUszkodzone, AFailedRestoreIntoAnEmptyFolderLeavesNoDatabase) {
  BazaZKopia b;
  const QByteArray dobra = czytaj(b.dobra);
  QTemporaryDir pusty;
  const QString plik = b.kopie.filePath("polowa.FBK");
  zapisz(plik, dobra.left(dobra.size() / 2 / 512 * 512));
  WynikOrbeAdmin w = UruchomOrbeAdmin({"restore", plik}, pusty.path());
  EXPECT_EQ(w.kod, 2) << w.wyjscie.toStdString();
  EXPECT_FALSE(QFile::exists(pusty.filePath("ORBE.FDB")));
  EXPECT_TRUE(QDir(pusty.path()).entryList({"*.FBK"}).isEmpty());
  w = UruchomOrbeAdmin({"restore", b.dobra}, pusty.path());
  EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(QFile::exists(pusty.filePath("ORBE.FDB")));
}
