// Several workstations on one Firebird server over TCP: events, the live
// grid of two main windows, two editors on one visit, one PESEL added twice
// at once, two imports at once (the second in its own process), and the
// visit history. Needs a server on 127.0.0.1 and ORBE_TEST_SERWER set.
#include "app/Okna.h"
#include "app/TForm1.h"
#include "common/Win1250.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/EventListener.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/Statement.h"
#include "patients/ImportDeklaracji.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "support/BazaSerwera.h"
#include "support/KomunikatySkryptowe.h"
#include "support/OrbeAdminTestowy.h"
#include "visits/EdytujWizyte.h"
#include "visits/Gdy.h"
#include "visits/HistoriaWizytDane.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace SiatkaDnia;

namespace {

// Today's date as a quoted SQL literal, taken once at start-up, so visits stored on it appear on
// the grid of the current day.
const QString kDzis = "'" + QDate::currentDate().toString("yyyy-MM-dd") + "'";

// Two connections to one database through the server; a carries a workstation and a user label, b
// only a workstation label, and the history and import checks expect exactly these.
class Stanowiska : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test here needs the server, so without the variable the whole test is skipped rather
    // than failed.
    if (qEnvironmentVariableIsEmpty("ORBE_TEST_SERWER")) GTEST_SKIP() << "ORBE_TEST_SERWER not set";
    // The database is created in dir, and both connections open it through the server under the
    // name NazwaNaSerwerze returns.
    zdalna = NazwaNaSerwerze(UtworzBazeDlaSerwera(dir));
    a.setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-1");
    a.setSessionVariable("ORBE_UZYTKOWNIK", "anna");
    b.setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-2");
    a.open(zdalna, DomyslneParametryPolaczenia());
    b.open(zdalna, DomyslneParametryPolaczenia());
    // The generators are set so that the next new visit gets id 100, which the window tests look
    // up, and new patients start above 10.
    wykonaj(a, {"insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1', 0, 'N')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'WÓJCIK', 'PIOTR', '55010254321', 'T')",
                "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (12, 2, 1, 0, " + kDzis +
                    ", '08:10')",
                "set generator GEN_WIZYTY_ID to 99", "set generator GEN_PACJENCI_ID to 10"});
    // Committed so that b and the windows opened later see the seed rows.
    a.commitRetaining();
  }
  // Runs each statement in order on c without committing; the caller decides when to commit.
  static void wykonaj(Connection& c, const QStringList& sql) {
    for (const QString& s : sql) {
      Statement st(c, s);
      st.execute();
    }
  }
  // Returns the first column of the first row, or a null QVariant when the query returns no rows.
  static QVariant wartosc(Connection& c, const QString& sql) {
    Statement st(c, sql);
    st.execute();
    return st.rows().isEmpty() ? QVariant() : st.rows().first().value(0);
  }
  // The data folder of a workstation whose orbe.ini names the server.
  void stanowiskoNaSerwerze() {
    // Writes orbe.ini in the Win1250 encoding, naming the server host and the data folder, then
    // points ORBE_DATA_DIR at it; this must happen before UtworzOkna or UruchomOrbeAdmin read the
    // settings.
    Win1250::zapiszLinie(dir.filePath("orbe.ini"),
                         {"[FB]", "Host=" + QString::fromUtf8(qgetenv("ORBE_TEST_SERWER")), "Dir=" + dir.path()});
    qputenv("ORBE_DATA_DIR", dir.path().toUtf8());
  }

  // Members are destroyed in reverse order of declaration, so a and b close before the temporary
  // folder is removed.
  QTemporaryDir dir;
  QString zdalna;
  Connection a, b;
};

TEST_F(Stanowiska, EventsReachAnotherWorkstationThroughTheServerOnlyOnceCommitted) {
  EventListener sluchacz({"ORBE_WIZYTY", "ORBE_PACJENCI"});
  QSignalSpy gotowy(&sluchacz, &EventListener::ready);
  QSignalSpy zmiany(&sluchacz, &EventListener::posted);
  QSignalSpy bledy(&sluchacz, &EventListener::failed);
  // The listener is attached through a, so b's change can reach it only by way of the server.
  sluchacz.start(a);
  // Waiting for ready or failed ensures the listener is registered before b writes; otherwise a
  // missing event would prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gotowy.isEmpty() || !bledy.isEmpty(); }));
  ASSERT_TRUE(bledy.isEmpty()) << bledy.first().at(0).toString().toStdString();
  wykonaj(b, {"update WIZYTY set GODZ = '09:00' where ID = 12"});
  // With b's update still uncommitted, 300 ms pass and no event may be posted.
  QTest::qWait(300);
  EXPECT_TRUE(zmiany.isEmpty());
  b.commitRetaining();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !zmiany.isEmpty(); }));
  // Only WIZYTY changed, so only its event name is reported.
  EXPECT_EQ(zmiany.first().at(0).toStringList(), QStringList{"ORBE_WIZYTY"});
}

// Two real main windows in one process, each on its own attachment to the server.
TEST_F(Stanowiska, TwoMainWindowsOnTheServerFollowEachOthersBookingsWithoutADateOrTabChange) {
  ZKomunikatami komunikaty;
  stanowiskoNaSerwerze();
  // The windows are built after orbe.ini is in place, so Form1 connects to the server.
  UtworzOkna();
  Form1->show();
  Form1->timer_StartTimer();
  TForm1 drugie;
  drugie.show();
  drugie.timer_StartTimer();
  QApplication::processEvents();
  ASSERT_TRUE(Form1->Polaczony());
  ASSERT_TRUE(drugie.Polaczony());
  // Status panel 1 shows the host named in ORBE_TEST_SERWER.
  EXPECT_EQ(Form1->TekstPanelu(1), QString::fromUtf8(qgetenv("ORBE_TEST_SERWER")));
  const auto wiersz = [](TForm1& o, const QString& id) { return WierszWizyty(o, id); };
  ASSERT_GE(wiersz(drugie, "12"), 0);

  // Booked in the first window through its editor.
  QApplication::setActiveWindow(Form1);
  // Gdy actions must be registered before the trigger, because the trigger opens the patient list
  // and then the editor modally.
  Gdy(Form_Pacjenci, [] {
    Form_Pacjenci->sqlPacjenci().locate("ID", 1);
    Form_Pacjenci->btnOKClick();
  });
  Gdy(Form_EdycjaWizyty, [] {
    Form_EdycjaWizyty->DBEdit2->setText("11:15");
    Form_EdycjaWizyty->btnOK->click();
  });
  // The booked visit takes id 100 from the generator set up in SetUp.
  Form1->aWizytaNowa->trigger();
  ASSERT_GE(wiersz(*Form1, "100"), 0);
  // The second window receives the booking through events, with no reload of its own.
  EXPECT_TRUE(QTest::qWaitFor([&] { return wiersz(drugie, "100") >= 0; }));
  EXPECT_EQ(drugie.SG1->Wiersze()[wiersz(drugie, "100")][KolGodz], "11:15");

  // Changed and deleted by a third workstation: both windows follow.
  wykonaj(b, {"update WIZYTY set GODZ = '07:45' where ID = 12"});
  b.commitRetaining();
  // Both windows, including the one that made the booking, must follow a change made on b.
  for (TForm1* o : {Form1, &drugie})
    EXPECT_TRUE(QTest::qWaitFor([&] { return wiersz(*o, "12") >= 0 && o->SG1->Wiersze()[wiersz(*o, "12")][KolGodz] == "07:45"; }));
  wykonaj(b, {"delete from WIZYTY where ID = 100"});
  b.commitRetaining();
  for (TForm1* o : {Form1, &drugie}) EXPECT_TRUE(QTest::qWaitFor([&] { return wiersz(*o, "100") < 0; }));
  // Following the changes did not move the second window off the current date.
  EXPECT_EQ(drugie.DateTimePicker1->date(), QDate::currentDate());
  drugie.close();
  Form1->close();
  ZniszczOkna();
}

// The second of two editors on one visit asks; both answers leave exactly
// the chosen values, over the server.
TEST_F(Stanowiska, TheSecondOfTwoEditorsOnOneVisitAsksAndEitherAnswerLeavesTheChosenValues) {
  ZKomunikatami komunikaty;
  stanowiskoNaSerwerze();
  UtworzOkna();
  Form1->show();
  Form1->timer_StartTimer();
  QApplication::processEvents();
  QApplication::setActiveWindow(Form1);
  // Two rounds with the conflict answer set to overwrite and then to keep; each round resets the
  // visit to 08:10 and rebuilds Form1's grid, so the editor opens on a fresh copy.
  for (const bool nadpisz : {true, false}) {
    SCOPED_TRACE(nadpisz ? "overwrite" : "keep theirs");
    wykonaj(b, {"update WIZYTY set GODZ = '08:10' where ID = 12"});
    b.commitRetaining();
    Form1->OtworzWizyty();
    Form1->ZbudujSiatke();
    Form1->WybierzWiersz(WierszWizyty(*Form1, "12"));
    Form1->OdswiezAkcje();
    komunikaty->wyczysc();
    komunikaty->odpowiedzi = {nadpisz};
    // While the editor is open, b commits 09:00, which makes the editor's copy stale; OK then asks
    // a question answered from odpowiedzi, and an editor that is still open is closed with reject.
    Gdy(Form_EdycjaWizyty, [&] {
      wykonaj(b, {"update WIZYTY set GODZ = '09:00' where ID = 12"});
      b.commitRetaining();
      Form_EdycjaWizyty->DBEdit2->setText("11:30");
      Form_EdycjaWizyty->btnOK->click();
      if (Form_EdycjaWizyty->isVisible()) Form_EdycjaWizyty->reject();
    });
    Form1->aWizytaEdytuj->trigger();
    // Exactly one message is expected: the conflict question itself.
    ASSERT_EQ(komunikaty->wpisy.size(), 1);
    EXPECT_TRUE(komunikaty->wpisy[0].tekst.contains("przez REJESTRACJA-2.\n\nTam zapisano:\nGodzina: 09:00 (było: 08:10)"))
        << komunikaty->wpisy[0].tekst.toStdString();
    // Read through b: overwrite leaves 11:30, keep leaves b's 9:00.
    EXPECT_EQ(wartosc(b, "select GODZ from WIZYTY where ID = 12").toTime(), nadpisz ? QTime(11, 30) : QTime(9, 0));
  }
  Form1->close();
  ZniszczOkna();
}

TEST_F(Stanowiska, OnePeselAddedOnTwoWorkstationsAtOnceIsSavedOnce) {
  wykonaj(a, {"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (30, 'KOT', 'ALA', '85010112345', 'T')"});
  try {
    // a's insert with the same PESEL is still uncommitted here, yet b's insert must end in a
    // DbError whose message names the unique index.
    wykonaj(b, {"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (31, 'KOT', 'ALA', '85010112345', 'T')"});
    FAIL() << "the second one was not refused";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("UX_PACJENCI_PESEL")) << e.message().toStdString();
  }
  a.commitRetaining();
  // b's failed work is rolled back with its transaction kept, so the count below, read on b after
  // a has committed, sees exactly one row.
  b.rollbackRetaining();
  EXPECT_EQ(wartosc(b, "select count(*) from PACJENCI where PESEL = '85010112345'").toInt(), 1);
}

// Two imports of one file at once: this workstation's runs, the other one
// (orbe-admin in its own process) is refused naming it; every PESEL once.
TEST_F(Stanowiska, TwoImportsAtOnceLeaveEveryPeselOnceAndTheSecondIsRefusedNamingTheFirst) {
  stanowiskoNaSerwerze();
  QStringList linie{"PESEL;Nazwisko;Imię;Data urodzenia;Kod pocztowy;Miejscowość;Ulica;Nr domu;Nr lokalu;Gmina;Powiat;"
                    "Województwo;Płeć"};
  // Each PESEL is the prefix 9001 followed by i padded to 7 digits, e.g. i = 5 gives 90010000005;
  // all 300 are distinct.
  for (int i = 0; i < 300; ++i)
    linie << QString("9001%1;NAZWISKO%1;JAN;1990-01-01;00-950;WARSZAWA;POLNA;1;;WARSZAWA;WARSZAWA;MAZOWIECKIE;M")
                 .arg(i, 7, 10, QChar('0'));
  const QString plik = dir.filePath("deklaracje.csv");
  ASSERT_TRUE(Win1250::zapiszLinie(plik, linie));

  // The exit code starts at -9, so the kod check fails if the second import is never run.
  WynikOrbeAdmin drugi{-9, {}, {}};
  int kroki = 0;
  PostepImportu postep;
  // At the 100th step, while this import is still running, orbe-admin runs to completion in its
  // own process and must be refused with exit code 4.
  postep.krok = [&] {
    if (++kroki == 100) drugi = UruchomOrbeAdmin({"import-declarations", plik}, dir.path());
  };
  // The last argument discards the import's messages.
  const WynikImportu w = ImportujDeklaracje(a, plik, dir.path() + "/", postep, [](const QString&) {});
  EXPECT_EQ(w.listy.dodane.size(), 300) << w.listy.lista(ImportDeklaracji::ListaUwag::Nieczytelne).join('\n').toStdString();
  EXPECT_EQ(drugi.kod, 4) << drugi.wyjscie.toStdString() << drugi.bledy.toStdString();
  EXPECT_TRUE(drugi.bledy.startsWith("Import listy pacjentów trwa już na innym stanowisku: REJESTRACJA-1 (anna), od "))
      << drugi.bledy.toStdString();
  // A count and a distinct count both equal to 300 mean that every PESEL was saved exactly once.
  EXPECT_EQ(wartosc(b, "select count(*) from PACJENCI where PESEL starting with '9001'").toInt(), 300);
  EXPECT_EQ(wartosc(b, "select count(distinct PESEL) from PACJENCI where PESEL starting with '9001'").toInt(), 300);

  // Afterwards the other workstation's import goes through and updates them all.
  const WynikOrbeAdmin potem = UruchomOrbeAdmin({"import-declarations", plik}, dir.path());
  // Once the first import has ended, the same file passes and updates all 300 rows without adding
  // any.
  EXPECT_EQ(potem.kod, 0) << potem.bledy.toStdString();
  EXPECT_TRUE(potem.wyjscie.contains("Zaktualizowano: 300\nDodano: 0")) << potem.wyjscie.toStdString();
  EXPECT_EQ(wartosc(b, "select count(*) from PACJENCI where PESEL starting with '9001'").toInt(), 300);
}

TEST_F(Stanowiska, TheHistoryOfAVisitBookedMovedAndDeletedOnTwoWorkstations) {
  stanowiskoNaSerwerze();
  // Inserted on a, moved on b and deleted on a, each step committed, which gives three history
  // entries.
  wykonaj(a, {"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (7, 1, 1, 0, '2026-12-11', '09:00')"});
  a.commitRetaining();
  wykonaj(b, {"update WIZYTY set GODZ = '10:30' where ID = 7"});
  b.commitRetaining();
  wykonaj(a, {"delete from WIZYTY where ID = 7"});
  a.commitRetaining();
  // The history is read through b, the connection that did not create the visit.
  const auto h = HistoriaWizytDane::HistoriaWizyty(b, 7);
  ASSERT_EQ(h.size(), 3);
  EXPECT_EQ(HistoriaWizytReguly::OpisZmian(h).join('\n').count("REJESTRACJA-"), 3);
  // Entries made on a show the workstation and the user; b's entry shows only its workstation.
  EXPECT_EQ(HistoriaWizytReguly::Kto(h[0]), "REJESTRACJA-1 (anna)");
  EXPECT_EQ(HistoriaWizytReguly::Kto(h[1]), "REJESTRACJA-2");
  EXPECT_EQ(HistoriaWizytReguly::Kto(h[2]), "REJESTRACJA-1 (anna)");
  // orbe-admin, through the same server, prints them and is itself named when it changes a visit.
  const WynikOrbeAdmin w = UruchomOrbeAdmin({"historia-wizyt", "2026-12-11"}, dir.path());
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  // One line per change recorded on that date, with empty lines dropped.
  const QStringList linie = w.wyjscie.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linie.size(), 3);
  // The second line's fields 1 to 4, split by tabs: the kind of change, the visit id, the
  // workstation, and an empty user for b.
  EXPECT_EQ(linie[1].split('\t').mid(1, 4), QStringList({"zmieniona", "7", "REJESTRACJA-2", ""}));
}

}  // namespace
