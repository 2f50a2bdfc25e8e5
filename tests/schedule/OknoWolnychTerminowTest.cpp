// "Wolne terminy" from the main window over a small clinic: the list, the
// controls, and a chosen slot booked through the grid and the visit editor.
// The doctors work tomorrow, so the time of day the test runs at does not matter.
#include "db/Dataset.h"
#include "dictionaries/HarmonogramGeometria.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/DemoDane.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/TForm_WolneTerminy.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/OknoGlowneTestowe.h"
#include "support/OrbeAdminTestowy.h"
#include "ui/SiatkaListy.h"
#include "visits/Gdy.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every schedule row, visit and expected slot in these tests is keyed to this date, so the data
// always lies after the window's default start date of today.
const QDate kJutro = QDate::currentDate().addDays(1);
// Turns a date into a quoted ISO literal for the SQL strings, e.g. a date of 5 January 2030 gives
// '2030-01-05'.
QString sqlDaty(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }

// ADAMSKI (first tab) tomorrow 8:00-8:30, with a visit at 8:00; ZIELIŃSKA tomorrow 8:10-8:20.
void przychodnia(BazaTestowa& b) {
  // Tomorrow's weekday as Qt numbers it (1 = Monday to 7 = Sunday), so both doctors work on that
  // weekday every week.
  const QString dzien = QString::number(kJutro.dayOfWeek());
  // The 08:00 visit takes ADAMSKI's first slot tomorrow, so his list starts at 08:10. The
  // generator makes new visit ids start after the fixed ids 11 and 50.
  b.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1234567', 0, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', '7654321', 255, 'N')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, " + dzien + ", '08:00', '08:30')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (2, 2, " + dzien + ", '08:10', '08:20')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'WÓJCIK', 'PIOTR', '55010254321', 'T')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (11, 1, 1, 0, " + sqlDaty(kJutro) +
          ", '08:00')",
      "set generator GEN_WIZYTY_ID to 99",
  });
}

// Prefixes a time (and optionally a doctor) with tomorrow's date in the list's dd-MM-yyyy form,
// e.g. termin("08:10 ADAMSKI JAN").
QString termin(const QString& godz) { return kJutro.toString("dd-MM-yyyy") + " " + godz; }

// Each test builds a fresh main window over the przychodnia data, so visits booked in one test are
// gone in the next.
struct WolneTerminyOkno : ::testing::Test {
  OknoGlowneTestowe t{przychodnia, true};
  WolneTerminyOkno() {
    // Messages from start-up are cleared so each test sees only its own. Activating the window
    // lets the Ctrl+T shortcut reach it.
    t.komunikaty->wyczysc();
    QApplication::setActiveWindow(&okno());
  }
  TForm1& okno() { return t.okno(); }
  TForm_WolneTerminy& wt() { return *Form_WolneTerminy; }
  // The list as "DD-MM-YYYY HH:NN LEKARZ".
  QStringList lista() {
    QStringList l;
    // Column 1 is left out of the string. Columns 0, 2 and 3 give the date, time and doctor.
    const QAbstractItemModel* m = wt().sgTerminy->QTableView::model();
    for (int r = 0; r < m->rowCount(); ++r)
      l << m->index(r, 0).data().toString() + " " + m->index(r, 2).data().toString() + " " +
               m->index(r, 3).data().toString();
    return l;
  }
  // Ctrl+T on the main window; the steps run inside the window, which is closed after them.
  void otworz(const std::function<void()>& kroki) {
    // The flag proves the window really appeared; without it a missing window would pass silently
    // because the steps would never run.
    bool otwarty = false;
    // Gdy runs this callback once the window is shown. kroki is captured by value and the flag by
    // reference, so the flag outlives the callback.
    Gdy(&wt(), [this, kroki, &otwarty] {
      otwarty = true;
      kroki();
      // Steps that already closed the window, by Escape or by booking, leave nothing to close
      // here.
      if (wt().isVisible()) wt().reject();
    });
    QTest::keyClick(okno().SG1, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(otwarty);
  }
};

}  // namespace

TEST_F(WolneTerminyOkno, OpensOnTheCurrentDoctorFromTodayAndFollowsEveryControl) {
  EXPECT_TRUE(okno().aWolneTerminy->isEnabled());
  EXPECT_TRUE(okno().aWolneTerminy->statusTip().contains("Ctrl+T"));
  otworz([this] {
    EXPECT_EQ(wt().windowTitle(), "Wolne terminy");
    EXPECT_EQ(wt().cbLekarz->currentText(), "ADAMSKI JAN");
    EXPECT_EQ(wt().cbLekarz->itemText(0), "wszyscy lekarze");
    EXPECT_EQ(wt().edOd->date(), QDate::currentDate());
    EXPECT_EQ(wt().edIlosc->value(), 10);
    // Tomorrow's three, then four a week, as many as asked for.
    ASSERT_EQ(lista().size(), 10);
    EXPECT_EQ(lista().mid(0, 3), QStringList({termin("08:10 ADAMSKI JAN"), termin("08:20 ADAMSKI JAN"),
                                              termin("08:30 ADAMSKI JAN")}));
    EXPECT_EQ(wt().lblWynik->text(), "Wolnych terminów: 10");
    // Index 0 is the all-doctors entry. Slots are then merged by time, ADAMSKI before ZIELIŃSKA at
    // an equal time.
    wt().cbLekarz->setCurrentIndex(0);
    EXPECT_EQ(lista().mid(0, 5),
              QStringList({termin("08:10 ADAMSKI JAN"), termin("08:10 ZIELIŃSKA EWA"), termin("08:20 ADAMSKI JAN"),
                           termin("08:20 ZIELIŃSKA EWA"), termin("08:30 ADAMSKI JAN")}));
    // Enter in the count goes to the list and books nothing.
    wt().edIlosc->setFocus();
    // Changing the count rebuilds the list at once, without Enter.
    wt().edIlosc->setValue(2);
    EXPECT_EQ(lista().size(), 2);
    QTest::keyClick(wt().edIlosc, Qt::Key_Return);
    EXPECT_TRUE(wt().isVisible());
    EXPECT_EQ(wt().focusWidget(), wt().sgTerminy);
    // From a week later on, the following week's day comes first.
    wt().edOd->setDate(kJutro.addDays(1));
    EXPECT_EQ(lista().first(), kJutro.addDays(7).toString("dd-MM-yyyy") + " 08:00 ADAMSKI JAN");
    QTest::keyClick(wt().sgTerminy, Qt::Key_Escape);
    EXPECT_FALSE(wt().isVisible());
  });
  // Only the fixture visit remains, so nothing was booked.
  EXPECT_EQ(t.baza.wartosc("select count(*) from WIZYTY").toInt(), 1);
  EXPECT_TRUE(t.komunikaty->teksty().isEmpty());
}

TEST_F(WolneTerminyOkno, EnterOnAChosenSlotOpensTheEditorOnItsDoctorDateAndTimeAndOkBooksIt) {
  // The grid is moved away from tomorrow so the assertions inside the editor prove the booking
  // moved it back.
  okno().DateTimePicker1->setDate(QDate::currentDate().addDays(3));
  bool edytor = false;
  // The patient chooser opens before the editor. Picking ID 2 makes WÓJCIK the patient of the new
  // visit.
  Gdy(Form_Pacjenci, [] {
    Form_Pacjenci->sqlPacjenci().locate("ID", 2);
    Form_Pacjenci->btnOKClick();
  });
  Gdy(Form_EdycjaWizyty, [&] {
    edytor = true;
    TForm_EdycjaWizyty& ed = *Form_EdycjaWizyty;
    EXPECT_EQ(ed.DBEdit1->text(), kJutro.toString("dd-MM-yyyy"));
    EXPECT_EQ(ed.DBEdit2->text(), "08:10");
    EXPECT_EQ(ed.Label10->text(), "ZIELIŃSKA EWA");
    EXPECT_EQ(ed.Label6->text(), "WÓJCIK PIOTR");
    // Behind the editor the grid shows that doctor and day with the slot's row selected.
    EXPECT_EQ(okno().TabControl1->Indeks(), 1);
    EXPECT_EQ(okno().DateTimePicker1->date(), kJutro);
    const int r = okno().WybranyWiersz();
    ASSERT_GE(r, 0);
    EXPECT_EQ(okno().SG1->Wiersze()[r][SiatkaDnia::KolGodz], "08:10");
    ed.btnOK->click();
  });
  otworz([this] {
    // Index 2 selects ZIELIŃSKA alone, whose first slot is tomorrow at 08:10.
    wt().cbLekarz->setCurrentIndex(2);
    ASSERT_EQ(lista().first(), termin("08:10 ZIELIŃSKA EWA"));
    QTest::keyClick(wt().sgTerminy, Qt::Key_Return);
  });
  EXPECT_TRUE(edytor);
  EXPECT_EQ(t.baza.wartosc("select count(*) from WIZYTY where LEKARZ_ID = 2 and PACJENT_ID = 2 and DATA = " +
                           sqlDaty(kJutro) + " and GODZ = '08:10'")
                .toInt(),
            1);
  // The grid follows the new visit.
  const int r = okno().WybranyWiersz();
  ASSERT_GE(r, 0);
  EXPECT_EQ(okno().SG1->Wiersze()[r][SiatkaDnia::KolNazwisko], "WÓJCIK PIOTR");
  EXPECT_TRUE(t.komunikaty->teksty().isEmpty());
}

TEST_F(WolneTerminyOkno, ADoubleClickBooksAsEnterDoes) {
  bool edytor = false;
  // The patient chooser is cancelled here, yet the editor is still expected to open with the
  // slot's time.
  Gdy(Form_Pacjenci, [] { Form_Pacjenci->reject(); });
  Gdy(Form_EdycjaWizyty, [&] {
    edytor = true;
    EXPECT_EQ(Form_EdycjaWizyty->DBEdit2->text(), "08:20");
    Form_EdycjaWizyty->reject();
  });
  otworz([this] {
    // Row 1 of ADAMSKI's list is tomorrow at 08:20. Column 2 is the time cell.
    const QRect r = wt().sgTerminy->visualRect(wt().sgTerminy->QTableView::model()->index(1, 2));
    QTest::mouseClick(wt().sgTerminy->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(wt().sgTerminy->viewport(), Qt::LeftButton, {}, r.center());
  });
  EXPECT_TRUE(edytor);
  EXPECT_EQ(t.baza.wartosc("select count(*) from WIZYTY").toInt(), 1) << "the editor was cancelled";
}

TEST_F(WolneTerminyOkno, ASlotTakenFromAnotherWorkstationMeanwhileIsSaidAndNotBooked) {
  // Closes an editor that should not open; the timer goes with the test.
  bool edytor = false;
  // The watchdog polls every 5 ms and acts only while the editor is the active modal window. Being
  // a local, it stops when the test ends.
  QTimer straz;
  QObject::connect(&straz, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != Form_EdycjaWizyty) return;
    edytor = true;
    Form_EdycjaWizyty->reject();
  });
  straz.start(5);
  otworz([this] {
    ASSERT_EQ(lista().first(), termin("08:10 ADAMSKI JAN"));
    // The visit is written after the list was built, so the window still offers 08:10 and must
    // find the clash only when booking.
    t.baza.wykonaj({"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (50, 2, 1, 0, " +
                    sqlDaty(kJutro) + ", '08:10')"});
    QTest::keyClick(wt().sgTerminy, Qt::Key_Return);
  });
  EXPECT_FALSE(edytor);
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Termin " + termin("08:10") + " został już zajęty."});
  // After the refusal the grid shows the slot's day, with the competing visit 50 selected.
  EXPECT_EQ(okno().DateTimePicker1->date(), kJutro);
  const int r = okno().WybranyWiersz();
  ASSERT_GE(r, 0);
  EXPECT_EQ(okno().SG1->Wiersze()[r][SiatkaDnia::KolId], "50");
}

TEST_F(WolneTerminyOkno, NoFreeSlotInNinetyDaysLeavesNothingToBook) {
  // With no working hours the search finds nothing over its 90-day horizon.
  t.baza.wykonaj({"delete from HARMONOGRAM"});
  otworz([this] {
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(wt().lblWynik->text(), "Brak wolnych terminów w ciągu 90 dni.");
    EXPECT_FALSE(wt().btnUmow->isEnabled());
    // Return on an empty list neither books nor closes the window.
    QTest::keyClick(wt().sgTerminy, Qt::Key_Return);
    EXPECT_TRUE(wt().isVisible());
  });
}

TEST_F(WolneTerminyOkno, OrbeAdminPrintsTheWindowsList) {
  QStringList zOkna;
  otworz([&] {
    wt().cbLekarz->setCurrentIndex(0);
    wt().edIlosc->setValue(6);
    const QAbstractItemModel* m = wt().sgTerminy->QTableView::model();
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList k;
      for (int c = 0; c < 4; ++c) k << m->index(r, c).data().toString();
      // The doctor id is inserted after the date, day-name and time columns, so each window row
      // reads like an orbe-admin output line: date, day, time, id, doctor, tab-separated.
      k.insert(3, QString::number(wt().Terminy()[static_cast<size_t>(r)].lekarzId));
      zOkna << k.join('\t');
    }
  });
  // Six rows are checked before the databases are closed. After that the window cannot be read
  // again.
  ASSERT_EQ(zOkna.size(), 6);
  // The embedded engine gives the file to one process at a time.
  okno().Polaczenie().close();
  t.baza.polaczenie().close();
  const WynikOrbeAdmin w = UruchomOrbeAdmin({"wolne-terminy", "wszyscy", QDate::currentDate().toString("yyyy-MM-dd"), "6"},
                                            t.baza.katalog());
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_EQ(w.wyjscie.split('\n', Qt::SkipEmptyParts), zOkna);
  // One doctor, with today and ten slots by default.
  const WynikOrbeAdmin jeden = UruchomOrbeAdmin({"wolne-terminy", "2"}, t.baza.katalog());
  ASSERT_EQ(jeden.kod, 0) << jeden.bledy.toStdString();
  const QStringList linie = jeden.wyjscie.split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(linie.size(), 10);
  EXPECT_EQ(linie.first(), kJutro.toString("dd-MM-yyyy") + "\t" + HarmonogramGeometria::NazwaDnia(kJutro.dayOfWeek()) +
                             "\t08:10\t2\tZIELIŃSKA EWA");
  // Each bad call must exit with code 1, and its error output must contain the given text. The
  // cases are: no doctor, a non-numeric doctor, an impossible date, a zero count and an unknown
  // doctor id.
  const struct {
    QStringList argumenty;
    int kod;
    const char* blad;
  } zle[] = {
      {{"wolne-terminy"}, 1, "Użycie: orbe-admin wolne-terminy"},
      {{"wolne-terminy", "x"}, 1, "Użycie"},
      {{"wolne-terminy", "2", "31-02-2030"}, 1, "Użycie"},
      {{"wolne-terminy", "2", "2030-01-01", "0"}, 1, "Użycie"},
      {{"wolne-terminy", "7"}, 1, "Lekarza o ID 7 nie ma na liście lekarzy."},
  };
  for (const auto& p : zle) {
    const WynikOrbeAdmin z = UruchomOrbeAdmin(p.argumenty, t.baza.katalog());
    EXPECT_EQ(z.kod, p.kod) << p.argumenty.join(' ').toStdString();
    EXPECT_TRUE(z.bledy.contains(QString::fromUtf8(p.blad))) << z.bledy.toStdString();
  }
}

// ORBE_ZRZUT_TERMINY=<file.png>: the picture of "Wolne terminy" over a demo
// database, for the documentation. Without it there is nothing to do.
TEST(WolneTerminyDemo, PictureOfTheWindow) {
  const QString zrzut = qEnvironmentVariable("ORBE_ZRZUT_TERMINY");
  if (zrzut.isEmpty()) GTEST_SKIP() << "ORBE_ZRZUT_TERMINY not set";
  // Demo data replaces the test clinic. It holds 3000 patients over 14 days of visits.
  OknoGlowneTestowe t(false);
  ParametryDemo p;
  p.pacjentow = 3000;
  p.dni = 14;
  WypelnijDemo(t.baza.polaczenie(), p);
  t.uruchomStart();
  bool zrobiony = false;
  Gdy(Form_WolneTerminy, [&] {
    Form_WolneTerminy->cbLekarz->setCurrentIndex(0);
    Form_WolneTerminy->edIlosc->setValue(14);
    Form_WolneTerminy->sgTerminy->setFocus();
    // Pending events are processed so the list and focus are drawn before the window is grabbed.
    QApplication::processEvents();
    // save returns false if the picture cannot be written, which fails the check below.
    zrobiony = Form_WolneTerminy->grab().save(zrzut);
    Form_WolneTerminy->reject();
  });
  // Triggering the action directly opens the window without needing keyboard focus on the main
  // window.
  t.okno().aWolneTerminy->trigger();
  EXPECT_TRUE(zrobiony);
}
