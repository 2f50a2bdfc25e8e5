// Two workstations in one process (the embedded engine hands the events of
// one attachment to the others): what one commits reaches the other's day
// grid and doctor tabs without a date or tab change, the selected row and the
// scroll position stay, nothing is rebuilt under an open editor, and without
// events the shown day is read again periodically.
#include "db/Dataset.h"
#include "db/EventListener.h"
#include "db/Statement.h"
#include "dictionaries/HarmonogramGeometria.h"
#include "dictionaries/HarmonogramWidok.h"
#include "dictionaries/TForm_Harmonogram.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/OczekujaceZmiany.h"
#include "visits/EdytujWizyte.h"
#include "visits/Gdy.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace SiatkaDnia;

namespace {

const QString kDzis = "'" + QDate::currentDate().toString("yyyy-MM-dd") + "'";
const QString kDzien = QString::number(QDate::currentDate().dayOfWeek());

// ADAMSKI (first tab) works 08:00-08:20 today with two visits; ZIELIŃSKA has no schedule.
void przychodnia(BazaTestowa& b) {
  b.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1234567', 0, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', '7654321', 255, 'N')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, " + kDzien + ", '08:00', '08:20')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'WÓJCIK', 'PIOTR', '55010254321', 'T')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (11, 1, 1, 0, " + kDzis + ", '08:00')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (12, 2, 1, 0, " + kDzis + ", '08:10')",
      "set generator GEN_WIZYTY_ID to 99",
      "set generator GEN_HARMONOGRAM_ID to 9",
  });
}

int wiersz(const TForm1& o, const QString& id) { return WierszWizyty(o, id); }

QString godzinaWizyty(const TForm1& o, const QString& id) {
  const int i = wiersz(o, id);
  return i < 0 ? QString() : o.SG1->Wiersze()[i][KolGodz];
}

// Waits (up to the usual test deadline) for the grid to show what is asked.
bool czekaj(const std::function<bool()>& warunek) { return QTest::qWaitFor(warunek, 5000); }

// The main window and, beside it, a second one as another workstation's.
struct DwaStanowiska : ::testing::Test {
  OknoGlowneTestowe t{przychodnia, true};
  TForm1 drugie;
  DwaStanowiska() {
    drugie.show();
    drugie.timer_StartTimer();
    QApplication::processEvents();
    t.komunikaty->wyczysc();
    QApplication::setActiveWindow(&a());
  }
  ~DwaStanowiska() override { drugie.close(); }
  TForm1& a() { return t.okno(); }
  TForm1& b() { return drugie; }
  void pokaz(TForm1& o, int zakladka) {
    o.TabControl1->UstawIndeks(zakladka);
    o.ZmianaZakladki();
  }
};

TEST_F(DwaStanowiska, AVisitBookedMovedAndDeletedOnOneGridAppearsOnTheOtherWithoutADateOrTabChange) {
  ASSERT_TRUE(b().Zdarzenia->isRunning());
  const QDate data = b().DateTimePicker1->date();
  b().WybierzWiersz(wiersz(b(), "12"));

  // Booked at A through its editor, at the first free time (08:20).
  Gdy(Form_Pacjenci, [] {
    Form_Pacjenci->sqlPacjenci().locate("ID", 2);
    Form_Pacjenci->btnOKClick();
  });
  // WÓJCIK has 08:10 with the same doctor: booked anyway, as a second visit.
  t.komunikaty->odpowiedzi << true;
  Gdy(Form_EdycjaWizyty, [] { Form_EdycjaWizyty->btnOK->click(); });
  a().aWizytaNowa->trigger();
  ASSERT_EQ(godzinaWizyty(a(), "100"), "08:20");
  EXPECT_TRUE(czekaj([&] { return godzinaWizyty(b(), "100") == "08:20"; }));
  EXPECT_EQ(b().SG1->Wiersze()[wiersz(b(), "100")][KolNazwisko], "WÓJCIK PIOTR");
  // B stays where it was: its date, its tab, its selected visit.
  EXPECT_EQ(b().DateTimePicker1->date(), data);
  EXPECT_EQ(b().TabControl1->Indeks(), 0);
  EXPECT_EQ(b().WybranyWiersz(), wiersz(b(), "12"));

  // Moved at A.
  a().WybierzWiersz(wiersz(a(), "100"));
  a().OdswiezAkcje();
  Gdy(Form_EdycjaWizyty, [] {
    Form_EdycjaWizyty->DBEdit2->setText("09:40");
    Form_EdycjaWizyty->btnOK->click();
  });
  a().aWizytaEdytuj->trigger();
  EXPECT_TRUE(czekaj([&] { return godzinaWizyty(b(), "100") == "09:40"; }));

  // Deleted at A.
  a().WybierzWiersz(wiersz(a(), "100"));
  a().OdswiezAkcje();
  t.komunikaty->odpowiedzi = {true};
  a().aWizytaUsun->trigger();
  EXPECT_EQ(wiersz(a(), "100"), -1);
  EXPECT_TRUE(czekaj([&] { return wiersz(b(), "100") == -1; }));
  EXPECT_EQ(b().WybranyWiersz(), wiersz(b(), "12"));
  EXPECT_EQ(b().TekstPanelu(4), "2");
}

TEST_F(DwaStanowiska, WorkingHoursChangedInTheScheduleEditorRedrawTheOtherGrid) {
  ASSERT_EQ(b().SG1->Wiersze().back()[KolGodz], "08:20");
  // A draws 12:00-14:00 for ADAMSKI today in its schedule editor.
  const int dzien = QDate::currentDate().dayOfWeek();
  const auto punkt = [dzien](int minuta) {
    return QPoint(HarmonogramGeometria::X0(0) + minuta / 2, dzien * HarmonogramGeometria::SkokWiersza + 12);
  };
  t.komunikaty->odpowiedzi = {true};
  QTimer::singleShot(0, Form_Harmonogram, [&] {
    QTest::mousePress(Form_Harmonogram->SG1, Qt::LeftButton, {}, punkt(12 * 60));
    QMouseEvent ruch(QEvent::MouseMove, QPointF(punkt(14 * 60)), QPointF(Form_Harmonogram->SG1->mapToGlobal(punkt(14 * 60))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form_Harmonogram->SG1, &ruch);
    QTest::mouseRelease(Form_Harmonogram->SG1, Qt::LeftButton, {}, punkt(14 * 60));
    QTest::keyClick(Form_Harmonogram, Qt::Key_Escape);
  });
  a().aHarmonogram->trigger();
  ASSERT_EQ(t.baza.wartosc("select count(*) from HARMONOGRAM where GODZ1 = '12:00' and GODZ2 = '14:00'").toInt(), 1);
  // The range that starts last ends the day; its rows lie inside working hours.
  EXPECT_TRUE(czekaj([&] { return b().SG1->Wiersze().back()[KolGodz] == "14:00"; }));
  EXPECT_TRUE(b().SG1->WGodzinachPracy(static_cast<int>(b().SG1->Wiersze().size()) - 1));
  EXPECT_EQ(b().TabControl1->Indeks(), 0);
}

TEST_F(DwaStanowiska, DoctorsChangedElsewhereReachTheTabsAndTheShownDoctorStays) {
  pokaz(b(), 1);
  ASSERT_EQ(b().Stan.BiezacyLekarz, 2);
  auto inna = t.baza.drugiePolaczenie();
  for (const char* sql : {"insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (3, 'BAŃSKA', 'ALA', 0, 'N')",
                          "update LEKARZE set KOLOR = 65280 where ID = 2"}) {
    Statement st(*inna, sql);
    st.execute();
  }
  inna->commitRetaining();
  EXPECT_TRUE(czekaj([&] { return b().TabControl1->Ilosc() == 3; }));
  // BAŃSKA sorts first; ZIELIŃSKA is still the one shown, in her new colour.
  EXPECT_EQ(b().Stan.ListaLekarzy, QStringList({"1=0", "3=0", "2=65280"}));
  EXPECT_EQ(b().TabControl1->Indeks(), 2);
  EXPECT_EQ(b().Stan.BiezacyLekarz, 2);
  EXPECT_EQ(b().SG1->KoloryLekarza().podstawowy, 65280);
  EXPECT_TRUE(t.komunikaty->wpisy.isEmpty());
}

TEST_F(DwaStanowiska, ARebuildKeepsTheSelectedRowAndTheScrollPosition) {
  // A long day, scrolled to its end, a visit near the end selected.
  t.baza.wykonaj({"update HARMONOGRAM set GODZ1 = '06:00', GODZ2 = '20:00'",
                  "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (13, 1, 1, 0, " + kDzis +
                      ", '19:30')"});
  b().resize(900, 500);
  pokaz(b(), 0);
  QApplication::processEvents();
  b().WybierzWiersz(wiersz(b(), "13"));
  b().SG1->verticalScrollBar()->setValue(b().SG1->verticalScrollBar()->maximum());
  const int przewiniecie = b().SG1->verticalScrollBar()->value();
  ASSERT_GT(przewiniecie, 0);
  const int wierszy = static_cast<int>(b().SG1->Wiersze().size());

  auto inna = t.baza.drugiePolaczenie();
  Statement st(*inna, "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (14, 2, 1, 0, " +
                          kDzis + ", '06:05')");
  st.execute();
  inna->commitRetaining();
  EXPECT_TRUE(czekaj([&] { return wiersz(b(), "14") >= 0; }));
  EXPECT_EQ(static_cast<int>(b().SG1->Wiersze().size()), wierszy + 1);
  EXPECT_EQ(b().WybranyWiersz(), wiersz(b(), "13"));
  EXPECT_EQ(b().SG1->verticalScrollBar()->value(), przewiniecie);
}

TEST_F(DwaStanowiska, ARebuildForAnotherWorkstationsChangeIsNoActivityForTheAutomaticLogout) {
  b().Stan.LogowanieWlaczone = true;
  b().Stan.Zalogowany = true;
  b().Stan.logow_timeout = 10;
  b().WznowOdliczanie();
  QTest::qWait(400);
  const int zostalo = b().timerLogowanieTimeOut.remainingTime();
  ASSERT_LT(zostalo, 600000 - 300);
  auto inna = t.baza.drugiePolaczenie();
  Statement st(*inna, "update WIZYTY set GODZ = '08:15' where ID = 12");
  st.execute();
  inna->commitRetaining();
  EXPECT_TRUE(czekaj([&] { return godzinaWizyty(b(), "12") == "08:15"; }));
  EXPECT_TRUE(b().timerLogowanieTimeOut.isActive());
  EXPECT_LE(b().timerLogowanieTimeOut.remainingTime(), zostalo);
}

TEST_F(DwaStanowiska, NothingIsRebuiltUnderAnOpenEditorAndTheChangeFollowsWhenItCloses) {
  auto inna = t.baza.drugiePolaczenie();
  a().WybierzWiersz(wiersz(a(), "12"));
  a().OdswiezAkcje();
  bool sprawdzone = false;
  Gdy(Form_EdycjaWizyty, [&] {
    Statement st(*inna, "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (15, 1, 1, 0, " +
                            kDzis + ", '08:05')");
    st.execute();
    inna->commitRetaining();
    // B, with no editor of its own, would follow; A's editor keeps its record.
    QTest::qWait(800);
    EXPECT_EQ(a().sqlWizyty->state(), Dataset::Edit);
    EXPECT_EQ(wiersz(a(), "15"), -1);
    EXPECT_TRUE(a().Oczekujace()->czekaja());
    sprawdzone = true;
    Form_EdycjaWizyty->reject();
  });
  a().aWizytaEdytuj->trigger();
  ASSERT_TRUE(sprawdzone);
  EXPECT_TRUE(czekaj([&] { return wiersz(a(), "15") >= 0; }));
  EXPECT_TRUE(czekaj([&] { return wiersz(b(), "15") >= 0; }));
}

TEST_F(DwaStanowiska, WithoutEventsTheProgramSaysSoOnceAndReadsTheShownDayAgainPeriodically) {
  // The events of B cannot be had: the engine refuses its listener's attachment.
  Connection::Target cel = b().Polaczenie().target();
  cel.database = t.baza.katalog() + "ZEPSUTA.FDB";
  QFile zepsuta(cel.database);
  ASSERT_TRUE(zepsuta.open(QIODevice::WriteOnly));
  zepsuta.write(QByteArray(8192, 'x'));
  zepsuta.close();
  b().Zdarzenia->start(cel);
  ASSERT_TRUE(czekaj([&] { return !b().Zdarzenia->isRunning(); }));
  EXPECT_EQ(b().TekstPanelu(5), "Brak powiadomień o zmianach z innych stanowisk: siatka odświeżana co 15 s.");
  EXPECT_TRUE(b().timerOdswiezania.isActive());
  EXPECT_EQ(b().timerOdswiezania.interval(), 15000);
  EXPECT_TRUE(t.komunikaty->wpisy.isEmpty()) << "no box, only the status bar";

  // Shortened here so the test need not wait 15 s; the timer is the real one.
  b().timerOdswiezania.setInterval(300);
  auto inna = t.baza.drugiePolaczenie();
  Statement st(*inna, "update WIZYTY set GODZ = '08:15' where ID = 12");
  st.execute();
  inna->commitRetaining();
  EXPECT_TRUE(czekaj([&] { return godzinaWizyty(b(), "12") == "08:15"; }));
  EXPECT_FALSE(b().Zdarzenia->isRunning());
}

TEST(ZmianyListyPacjentow, ThePageOnScreenFollowsPatientsChangedElsewhereOnTheSamePageAndRow) {
  OknoGlowneTestowe t(przychodnia, true);
  auto inna = t.baza.drugiePolaczenie();
  bool sprawdzone = false;
  Gdy(Form_Pacjenci, [&] {
    ASSERT_TRUE(Form_Pacjenci->sqlPacjenci().locate("ID", 2));
    Statement st(*inna, "update PACJENCI set NAZWISKO = 'WÓJCIK-NOWAK' where ID = 2");
    st.execute();
    inna->commitRetaining();
    EXPECT_TRUE(czekaj([&] { return Form_Pacjenci->sqlPacjenci().text("NAZWISKO") == "WÓJCIK-NOWAK"; }));
    EXPECT_EQ(Form_Pacjenci->sqlPacjenci().intValue("ID"), 2);
    sprawdzone = true;
    Form_Pacjenci->reject();
  });
  t.okno().aPacjenci->trigger();
  EXPECT_TRUE(sprawdzone);
  // The grid behind followed too once the list closed.
  EXPECT_TRUE(czekaj([&] { return t.okno().SG1->Wiersze()[wiersz(t.okno(), "12")][KolNazwisko] == "WÓJCIK-NOWAK PIOTR"; }));
}

}  // namespace
