/*
 * Tests the program's settings file, the masked file of connection parameters, how a database name
 * is built, and how the main window starts and closes. The settings tests fill a StanProgramu with
 * a data folder, call CzytajUstawienia or ZapiszUstawienia, and check the fields. The start tests
 * drive TForm1 through OknoGlowneTestowe, whose komunikaty record every message shown to the user.
 * TForm_BazaDanych::ZeSkryptem stands in for the user in the database window, so its loop can end
 * without one. The two Zamkniecie tests are defined last, because gtest runs tests in definition
 * order unless shuffling is asked for.
 */
#include "admin/TForm_BazaDanych.h"
#include "app/Aplikacja.h"
#include "app/PanelSiatki.h"
#include "app/StanProgramu.h"
#include "common/Win1250.h"
#include "db/ParametryPolaczenia.h"
#include "db/PlikMaskowany.h"
#include "support/OknoGlowneTestowe.h"

#include <QAction>
#include <csignal>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ustawienia, FirstRunGivesTheDefaults) {
  QTemporaryDir dir;
  StanProgramu s;
  // The folder ends in "/" because file names are appended to it directly, as in katalog() +
  // "orbe.ini" further down.
  s.KatalogDanych = dir.path() + "/";
  // With no file, this folder is the default for both LastBackupDir and eksport_dir, as the checks
  // below show.
  s.KatalogDokumentow = "/home/x/Dokumenty";
  // The new temporary folder holds no orbe.ini, so every value here comes from the defaults.
  CzytajUstawienia(s);
  EXPECT_EQ(s.grafik_co, 10);
  EXPECT_EQ(s.drukarka_biletow, "---");
  EXPECT_EQ(s.drukarka_kart, "---");
  EXPECT_EQ(s.logow_timeout, 10);
  EXPECT_EQ(s.LastBackupDir, "/home/x/Dokumenty");
  EXPECT_EQ(s.eksport_dir, "/home/x/Dokumenty");
  EXPECT_EQ(s.tessor_dtdekl, 1);
  EXPECT_EQ(s.SzerKolumn, QVector<int>({45, 88, 340, 262, 93, 128, 62}));
}

TEST(Ustawienia, GarbageValuesReadAsDefaultsAndWrittenValuesComeBack) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("orbe.ini");
  // The file starts with two control bytes and a line that is no key, and holds a non-integer
  // value and a non-integer width: reading must neither fail nor keep them.
  ASSERT_TRUE(Win1250::zapiszBajty(ini, "\x01\x02garbage\r\n[Wizyty]\r\ngrafik_co=abc\r\n[SzerKolumn]\r\n2=x\r\n"));
  StanProgramu s;
  s.KatalogDanych = dir.path() + "/";
  CzytajUstawienia(s);
  EXPECT_EQ(s.grafik_co, 10);
  // Only width 2 is named, and its "x" leaves the default 340.
  EXPECT_EQ(s.SzerKolumn[2], 340);
  s.grafik_co = 15;
  s.Host = "serwer";
  s.Dir = "D:\\Dane";
  s.SzerKolumn[2] = 400;
  // Saving replaces the damaged file. A fresh StanProgramu reading the same folder gets back what
  // was set, so the values come from the file and not from s.
  ZapiszUstawienia(s);
  StanProgramu t;
  t.KatalogDanych = s.KatalogDanych;
  CzytajUstawienia(t);
  EXPECT_EQ(t.grafik_co, 15);
  EXPECT_EQ(t.Host, "serwer");
  EXPECT_EQ(t.Dir, "D:\\Dane");
  EXPECT_EQ(t.SzerKolumn[2], 400);
}

// The inactivity minutes as orbe.ini may hold them: 0 stays "never", the rest
// is held to a day at most and a minute at least.
TEST(Ustawienia, LogoutMinutesAreHeldToASaneRange) {
  struct Przypadek {
    const char* wartosc;
    int minuty;
  } przypadki[] = {{"0", 0},        {"1", 1},         {"30", 30},  {"1440", 1440}, {"1441", 1440},
                   {"35792", 1440}, {"71583", 1440},  {"-5", 1},   {"abc", 10},    {"", 10}};
  for (const Przypadek& p : przypadki) {
    // Each round's failures carry the raw value that was read.
    SCOPED_TRACE(p.wartosc);
    // Each case gets a new folder, so no file is left over from the case before.
    QTemporaryDir dir;
    ASSERT_TRUE(Win1250::zapiszBajty(dir.filePath("orbe.ini"),
                                     QByteArray("[Logowanie]\r\nlogow_timeout=") + p.wartosc + "\r\n"));
    StanProgramu s;
    s.KatalogDanych = dir.path() + "/";
    CzytajUstawienia(s);
    EXPECT_EQ(s.logow_timeout, p.minuty);
    // MinutyWylogowania applies the same bounds to a number already parsed: "-5" gives 1 and
    // "1441" gives 1440. "abc" and "" parse to 0 and so give 0, while CzytajUstawienia gives the
    // default 10 for them.
    EXPECT_EQ(MinutyWylogowania(QByteArray(p.wartosc).toInt()), QByteArray(p.wartosc).toInt() == 0 ? 0 : p.minuty);
  }
}

// A remote database named in a file saved as UTF-8 with a byte-order mark is
// the one opened, not the local file a lost [FB] section would give.
TEST(Ustawienia, AByteOrderMarkKeepsTheFirstSection) {
  QTemporaryDir dir;
  ASSERT_TRUE(Win1250::zapiszBajty(dir.filePath("orbe.ini"),
                                   "\xEF\xBB\xBF[FB]\r\nHost=serwer\r\nDir=/srv/orbe\r\n[Wizyty]\r\ngrafik_co=15\r\n"));
  StanProgramu s;
  s.KatalogDanych = dir.path() + "/";
  CzytajUstawienia(s);
  EXPECT_EQ(s.Host, "serwer");
  // Because a Host is set, the name is "host:" followed by the dir and the file name, which is a
  // remote name.
  EXPECT_EQ(NazwaBazy(s.KatalogDanych, s.Host, s.Dir), "serwer:/srv/orbe/ORBE.FDB");
  EXPECT_EQ(s.grafik_co, 15);
}

TEST(Ustawienia, AMissingDataFolderLosesTheSettingsQuietly) {
  StanProgramu s;
  s.KatalogDanych = "/nonexistent-orbe-folder/";
  // A folder that can't be written to loses the settings without an exception reaching the caller.
  EXPECT_NO_THROW(ZapiszUstawienia(s));
}

TEST(PlikMaskowany, SixteenClearBytesTakeFortyEightAndReadBack) {
  QTemporaryDir dir;
  const QString p1 = dir.filePath("a.db"), p2 = dir.filePath("b.db");
  const QString jawny = "user=a\r\npass=b\r\n";
  // The clear text is exactly 16 bytes, so the masked size can be checked exactly. Each clear byte
  // becomes a group of three: 16 × 3 = 48.
  ASSERT_EQ(Win1250::zakoduj(jawny).size(), 16);
  ASSERT_TRUE(ZapiszPlikMaskowany(p1, jawny));
  ASSERT_TRUE(ZapiszPlikMaskowany(p2, jawny));
  QFile f1(p1), f2(p2);
  f1.open(QIODevice::ReadOnly);
  f2.open(QIODevice::ReadOnly);
  const QByteArray b1 = f1.readAll(), b2 = f2.readAll();
  ASSERT_EQ(b1.size(), 48);
  // Only the first byte of each group depends on the clear text, so two files with the same text
  // agree there.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b1[3 * i], b2[3 * i]) << i;  // the masked bytes agree
  // The other two bytes of each group change from one write to the next, so the files differ as a
  // whole.
  EXPECT_NE(b1, b2);                                                  // the filler does not
  // The first clear byte 'u' is not stored as it is.
  EXPECT_NE(b1[0], 'u');
  EXPECT_EQ(OdczytajPlikMaskowany(p1), jawny);
  EXPECT_EQ(OdczytajPlikMaskowany(p2), jawny);
  // A last, incomplete group still gives its first byte.
  EXPECT_EQ(OdkodujMaskowane(b1.left(4)), QByteArray("us"));
}

TEST(PlikMaskowany, ParametersComeFromParamsDbOrTheDefaults) {
  QTemporaryDir dir;
  const QString kat = dir.path() + "/";
  // With no params.db in the folder, the built-in user, password and WIN1250 character set are
  // used.
  EXPECT_EQ(ParametryPolaczenia(kat), QStringList({"user_name=SYSDBA", "password=quillfern", "lc_ctype=WIN1250"}));
  // TekstParametrowPolaczenia builds the clear text, and the file holds it masked.
  ASSERT_TRUE(ZapiszPlikMaskowany(kat + "params.db", TekstParametrowPolaczenia("U", "P")));
  EXPECT_EQ(ParametryPolaczenia(kat), QStringList({"user_name=U", "password=P", "lc_ctype=WIN1250"}));
  QFile f(kat + "params.db");
  // As with 16 bytes giving 48, the file is three times the length of its clear text.
  EXPECT_EQ(f.size(), 3 * TekstParametrowPolaczenia("U", "P").size());
}

TEST(NazwaBazy, IsBuiltFromHostAndDir) {
  struct Case {
    const char *host, *dir, *nazwa;
  } cases[] = {
      {"", "", "/dane/ORBE.FDB"},
      {"", "baza/", "/dane/baza/ORBE.FDB"},
      {"H", "", "H:ORBE.FDB"},
      {"H", "D:\\Dane", "H:D:\\Dane\\ORBE.FDB"},
      {"H", "D:\\Dane\\", "H:D:\\Dane\\ORBE.FDB"},
      {"H", "C:\\Baza", "H:C:\\Baza\\ORBE.FDB"},
      {"H", "/srv/orbe", "H:/srv/orbe/ORBE.FDB"},
      {"H", "/srv/orbe/", "H:/srv/orbe/ORBE.FDB"},
  };
  // With no host, the name is under the data folder passed here. With a host, it is "H:" followed
  // by the dir, joined with the dir's own separator: a backslash after a drive letter, a slash
  // otherwise. A separator already at the end is never doubled, and an empty dir gives
  // "H:ORBE.FDB".
  for (const Case& c : cases) EXPECT_EQ(NazwaBazy("/dane/", c.host, c.dir), QString::fromUtf8(c.nazwa)) << c.dir;
  // The part before the first colon counts as a host even when the path holds its own drive-letter
  // colon; a plain path is local.
  EXPECT_TRUE(Connection::isRemoteName("H:D:\\Dane\\ORBE.FDB"));
  EXPECT_TRUE(Connection::isRemoteName("127.0.0.1:/srv/ORBE.FDB"));
  EXPECT_FALSE(Connection::isRemoteName("/dane/ORBE.FDB"));
}

TEST(Start, ConnectsToTheLocalDatabase) {
  // Built without false, the helper leaves the start-up already run, so the connection can be
  // checked at once.
  OknoGlowneTestowe t;
  TForm1& o = t.okno();
  EXPECT_TRUE(o.Polaczony());
  EXPECT_EQ(o.TekstPanelu(0), "Baza danych: ");
  EXPECT_EQ(o.TekstPanelu(1), "lokalna");
  EXPECT_EQ(o.TekstPanelu(2), "Bez logowania");
  EXPECT_TRUE(o.aBazaDanych->isEnabled());
  EXPECT_TRUE(o.aOpcje->isEnabled());
  EXPECT_TRUE(o.aPacjenci->isEnabled());
  // The window title ends with the version, in parentheses after two spaces.
  EXPECT_TRUE(o.windowTitle().endsWith(QString("  (") + ORBE_VERSION + ")"));
  // An empty database has no doctors: that is the only message of the start.
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Nie zdefiniowano listy lekarzy."});
}

TEST(Start, RunsOnceHoweverOftenTheWindowIsActivated) {
  // With false, the helper doesn't run the start-up: the activation events below have to set it
  // off.
  OknoGlowneTestowe t(false);
  QEvent akt(QEvent::WindowActivate);
  QApplication::sendEvent(&t.okno(), &akt);
  // The window is activated a second time, and the start-up must still run only once.
  QApplication::sendEvent(&t.okno(), &akt);
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.okno().StartWykonany(); }, 2000));
  // Calling the start timer's handler again adds no second message, so the start-up guards against
  // running twice.
  t.okno().timer_StartTimer();
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Nie zdefiniowano listy lekarzy."});
}

TEST(Start, WithNoActivationItRunsASecondAfterTheFirstShowOnAMaximisedWindow) {
  // No window manager: the window is shown but never activated.
  struct BezAktywacji : QObject {
    // Returning true for WindowActivate swallows that event, so only the delayed fallback can
    // start the program.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::WindowActivate; }
  } filtr;
  OknoGlowneTestowe t(false);
  TForm1& o = t.okno();
  o.installEventFilter(&filtr);
  QElapsedTimer zegar;
  zegar.start();
  QTest::qWait(300);
  // After 300 ms the start-up has not run: the fallback waits about a second after the first show.
  EXPECT_FALSE(o.StartWykonany());
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.StartWykonany(); }, 5000));
  // This allows 200 ms of slack below the one-second delay.
  EXPECT_GE(zegar.elapsed(), 800);
  EXPECT_TRUE(o.Polaczony());
  EXPECT_EQ(o.TekstPanelu(1), "lokalna");
  EXPECT_TRUE(o.panelSiatki->isVisible());
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Nie zdefiniowano listy lekarzy."});
  EXPECT_TRUE(o.windowState() & Qt::WindowMaximized);
  // The frame fills the screen's available area, so the window is maximised rather than merely
  // large.
  EXPECT_EQ(o.frameGeometry(), o.screen()->availableGeometry());
}

TEST(Start, AMissingDatabaseIsReportedAndLeavesTheAdministrationReachable) {
  int pokazan = 0;
  // The script runs each time the database window is shown. It counts the shows and unticks "show
  // again", so the start-up offers the window only once.
  TForm_BazaDanych::ZeSkryptem skrypt([&](TForm_BazaDanych& o) {
    ++pokazan;
    o.cbxPokazPonownieOkno->setChecked(false);
  });
  OknoGlowneTestowe t(false);
  // No database exists under the dir "brak", so opening it fails.
  t.okno().Stan.Dir = "brak";
  // This runs the start-up directly, without waiting for an activation.
  t.uruchomStart();
  TForm1& o = t.okno();
  EXPECT_FALSE(o.Polaczony());
  ASSERT_EQ(t.komunikaty->teksty().size(), 1);
  EXPECT_TRUE(t.komunikaty->ostatni().startsWith("Błąd otwarcia:\n"));
  EXPECT_GT(t.komunikaty->ostatni().size(), QString("Błąd otwarcia:\n").size());
  EXPECT_EQ(t.komunikaty->ileSygnalow(), 1);
  // The window was shown once: unticking "show again" ended the loop.
  EXPECT_EQ(pokazan, 1);
  EXPECT_EQ(o.TekstPanelu(1), "Niepodłączony");
  EXPECT_FALSE(o.panelSiatki->isVisible());
  EXPECT_FALSE(o.aPacjenci->isEnabled());
  EXPECT_FALSE(o.aWizytaNowa->isEnabled());
  EXPECT_TRUE(o.aBazaDanych->isEnabled());
  EXPECT_TRUE(o.aOpcje->isEnabled());
  // Closing still works while not connected.
  o.aZamknij->trigger();
  EXPECT_FALSE(o.isVisible());
}

TEST(Start, ATruncatedParamsFileNeverCrashes) {
  TForm_BazaDanych::ZeSkryptem skrypt([](TForm_BazaDanych& o) { o.cbxPokazPonownieOkno->setChecked(false); });
  OknoGlowneTestowe t(false);
  // The file holds only two bytes, less than one masked group. Either outcome is accepted; the run
  // must simply not crash.
  ASSERT_TRUE(Win1250::zapiszBajty(t.baza.katalog() + "params.db", "\x12\x34"));
  t.uruchomStart();
  EXPECT_TRUE(t.okno().TekstPanelu(1) == "lokalna" || t.okno().TekstPanelu(1) == "Niepodłączony");
}

TEST(Start, ClosingWritesTheSettings) {
  OknoGlowneTestowe t;
  t.okno().Stan.grafik_co = 20;
  // These values are changed in memory only, so only the close can put them in the file.
  t.okno().Stan.SzerKolumn[3] = 300;
  t.okno().close();
  StanProgramu s;
  s.KatalogDanych = t.baza.katalog();
  CzytajUstawienia(s);
  EXPECT_EQ(s.grafik_co, 20);
  EXPECT_EQ(s.SzerKolumn[3], 300);
}

// A signal arriving while the start-up keeps offering the database window on a
// missing database: the loop ends with the main window, nothing is tried again.
// (Before the real signal below: that one shuts the database client down for
// the rest of this process.)
TEST(Zamkniecie, ASignalEndsTheDatabaseWindowsLoopOnAMissingDatabase) {
  int pokazan = 0;
  TForm_BazaDanych::ZeSkryptem skrypt([&](TForm_BazaDanych& o) {
    ++pokazan;
    // On the first show, this acts as a signal arriving while the database window is open.
    if (pokazan == 1) Aplikacja::ZakonczPoSygnale();
    // "Show again" stays ticked as the user left it; only a loop gone astray
    // would come back here, and it is stopped after a few rounds.
    if (pokazan >= 5) o.cbxPokazPonownieOkno->setChecked(false);
  });
  OknoGlowneTestowe t(false);
  t.okno().Stan.Dir = "brak";
  t.uruchomStart();
  // The window was shown only once: the loop did not offer it again after the signal.
  EXPECT_EQ(pokazan, 1);
  EXPECT_FALSE(t.okno().isVisible());
  EXPECT_FALSE(t.okno().Polaczony());
  EXPECT_FALSE(t.okno().panelSiatki->isVisible());
  EXPECT_EQ(t.komunikaty->teksty().size(), 1);  // the one failed attempt
}

TEST(Zamkniecie, SigtermClosesTheMainWindowAsItsCloseBoxDoes) {
  OknoGlowneTestowe t;
  const QString ini = t.baza.katalog() + "orbe.ini";
  // The file is removed, so finding it afterwards proves the closing wrote it.
  QFile::remove(ini);
  ASSERT_TRUE(t.okno().isVisible());
  ::raise(SIGTERM);
  // This waits at most 400 × 5 ms = 2 s for the signal to close the window.
  for (int i = 0; i < 400 && t.okno().isVisible(); ++i) QTest::qWait(5);
  EXPECT_FALSE(t.okno().isVisible());
  EXPECT_TRUE(QFile::exists(ini));  // the settings were written on the way out
}
