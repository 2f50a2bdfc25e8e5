// The booking path through the real windows: the main window's visit commands,
// the visit editor and the lists it chooses from, over a small clinic.
#include "app/TForm_Kalendarz.h"
#include "app/TForm_Zegar.h"
#include "db/Dataset.h"
#include "db/Statement.h"
#include "dictionaries/TForm_Badania.h"
#include "dictionaries/TForm_Lekarze.h"
#include "dictionaries/TForm_Porady.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/DemoDane.h"
#include "schedule/SiatkaDniaWidok.h"
#include "visits/TForm_EdycjaWizyty.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/Kolory.h"
#include "ui/PolecenieListy.h"
#include "ui/SiatkaListy.h"
#include "visits/EdytujWizyte.h"
#include "visits/Gdy.h"
#include "visits/ZakladkaZleconychBadan.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace SiatkaDnia;

namespace {

// Wraps a date as a quoted yyyy-MM-dd literal so it can go straight into the SQL texts below.
QString sqlDaty(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }
const QString kDzis = sqlDaty(QDate::currentDate());

// ADAMSKI (first tab) works 08:00-08:20 today, ZIELIŃSKA has no schedule.
void przychodnia(BazaTestowa& b) {
  // Qt numbers the days 1 to 7 from Monday. A schedule row for today's weekday means ADAMSKI works
  // today on whatever day the tests run.
  const QString dzien = QString::number(QDate::currentDate().dayOfWeek());
  // Visit 11 is NOWAK at 08:00 with advice 1 and an ICD10. Visit 12 is WÓJCIK at 08:10 with
  // PORADA_ID 0 and no ICD10. With the generator set to 99, the next visit key is 100, which the
  // tests check.
  b.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1234567', 0, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', '7654321', 255, 'N')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, " + dzien + ", '08:00', '08:20')",
      "insert into PORADY (ID, KOD, NAZWA) values (1, 'P01', 'Porada lekarska w gabinecie')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP, POCZTA, AKTYW) values "
      "(1, 'NOWAK', 'ANNA', '80051712345', 'DŁUGA', '5', '3', '32-020', 'WIELICZKA', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, KODP, POCZTA, AKTYW) values "
      "(2, 'WÓJCIK', 'PIOTR', '55010254321', 'POLNA', '12A', '32-005', 'NIEPOŁOMICE', 'T')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) values (11, 1, 1, 1, " + kDzis +
          ", '08:00', 'J06.9')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (12, 2, 1, 0, " + kDzis +
          ", '08:10')",
      "set generator GEN_WIZYTY_ID to 99",
      "insert into BADANIA (ID, KOD, NAZWA, USUN) values (21, 'MORF', 'Morfologia', 'N')",
      "insert into BADANIA (ID, KOD, NAZWA, USUN) values (22, 'GLU', 'Glukoza', 'N')",
  });
}

struct EdycjaWizyty : ::testing::Test {
  // The window is built over the small clinic above. Every test starts on ADAMSKI's tab for today,
  // with visits 11 and 12 in the grid.
  OknoGlowneTestowe t{przychodnia, true};
  EdycjaWizyty() {
    // Messages produced while the main window was built are cleared, so each test counts only its
    // own.
    t.komunikaty->wyczysc();
    // Makes the main window active, so the focus and key events sent in the tests reach it.
    QApplication::setActiveWindow(&okno());
  }
  TForm1& okno() { return t.okno(); }
  TForm_EdycjaWizyty& ed() { return *Form_EdycjaWizyty; }
  SiatkaDniaWidok& sg() { return *okno().SG1; }
  // The grid row that shows the visit with this ID, or -1 when the grid has none, as the deletion
  // test checks.
  int wiersz(const QString& id) { return WierszWizyty(okno(), id); }
  void pokazLekarza(int k) {
    // Sets the tab and then calls ZmianaZakladki itself, so the grid is reloaded for that doctor
    // without waiting for a signal.
    okno().TabControl1->UstawIndeks(k);
    okno().ZmianaZakladki();
  }
  QStringList panelPacjenta() {
    // The editor's patient panel, in order: name, street and house, postcode and town, and PESEL.
    return {ed().Label6->text(), ed().Label7->text(), ed().Label8->text(), ed().Label9->text()};
  }
  static void wybierzPacjenta(int id) {
    // Queued before the action that opens the patient list. It finds the patient by ID and presses
    // OK, so the editor receives that patient.
    Gdy(Form_Pacjenci, [id] {
      Form_Pacjenci->sqlPacjenci().locate("ID", id);
      Form_Pacjenci->btnOKClick();
    });
  }
  void edytuj(const QString& id, const std::function<void()>& kroki) { EdytujWizyte(okno(), id, kroki); }
  void nowa(bool wgGrafiku, const std::function<void()>& kroki) {
    // Set only if the editor really appeared, so a new-visit command that never opens it fails the
    // test instead of passing silently.
    bool otwarty = false;
    Gdy(&ed(), [this, kroki, &otwarty] {
      otwarty = true;
      kroki();
      // Steps that leave the editor open still end with a rejection, so the dialog returns and the
      // test can go on.
      if (ed().isVisible()) ed().reject();
    });
    (wgGrafiku ? okno().aWizytaWgGrafiku : okno().aWizytaNowa)->trigger();
    EXPECT_TRUE(otwarty);
  }
  QVariant w(const QString& sql) { return t.baza.wartosc(sql); }
  // The field's base colour. The tests compare it with Kolory::NieDzisiaj, which marks a date
  // other than today.
  QColor tlo(QWidget* pole) { return pole->palette().color(QPalette::Base); }
};

TEST_F(EdycjaWizyty, ANewVisitOnAnEmptyDayStartsAtTenWithThePatientListAndWantsAPatient) {
  // Tab 1 is ZIELIŃSKA, with no schedule and no visits. A new visit there therefore gets no time
  // from the grid and starts at 10:00.
  pokazLekarza(1);  // ZIELIŃSKA: no schedule, no visits
  bool widziany = false;
  // The patient list opens for choosing, with nothing chosen and no filter. Rejecting it leaves
  // the editor with no patient.
  Gdy(Form_Pacjenci, [] {
    EXPECT_EQ(Form_Pacjenci->Tryb, "WYBOR");
    EXPECT_EQ(Form_Pacjenci->WybraneID, 0);
    EXPECT_EQ(Form_Pacjenci->FiltrPoczatkowy, "");
    Form_Pacjenci->reject();
  });
  nowa(false, [&] {
    widziany = true;
    EXPECT_EQ(ed().windowTitle(), "Edycja wizyty");
    EXPECT_EQ(ed().DBEdit2->text(), "10:00");
    EXPECT_EQ(ed().DBEdit1->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_NE(tlo(ed().DBEdit1), Kolory::NieDzisiaj);
    EXPECT_EQ(ed().PageControl1->currentWidget(), ed().tsDane);
    EXPECT_EQ(ed().PageControl1->tabText(1), "Zlecone badania");
    EXPECT_EQ(panelPacjenta(), QStringList({" ", " ", " ", "PESEL: "}));
    EXPECT_EQ(ed().Label10->text(), "ZIELIŃSKA EWA");
    EXPECT_EQ(ed().Label11->text(), "PWZL: 7654321");
    EXPECT_EQ(ed().Label13->text(), "");
    // OK without a patient gives one signal with one message, keeps the editor open and puts the
    // focus on the patient button.
    ed().btnOK->click();
    EXPECT_TRUE(ed().isVisible());
    EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Wybierz pacjenta."});
    EXPECT_EQ(t.komunikaty->ileSygnalow(), 1);
    EXPECT_EQ(ed().focusWidget(), ed().btnWyborPacjenta);
  });
  EXPECT_TRUE(widziany);
  // Cancelled: rolled back, the grid keeps its rows.
  EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Browse);
  // ZIELIŃSKA's dataset is empty again and the table still holds only the two seeded visits: the
  // new row was never written.
  EXPECT_EQ(okno().sqlWizyty->count(), 0);
  EXPECT_EQ(w("select count(*) from WIZYTY").toInt(), 2);
}

TEST_F(EdycjaWizyty, ANewVisitOnAFullDayAfterTheLastRowIsSavedWithNoAdviceTypeAndSelected) {
  // Queued first, so the patient list that the new visit opens is answered with WÓJCIK.
  wybierzPacjenta(2);
  // WÓJCIK has 08:10 with this doctor today: the second visit is asked about, Yes books it.
  t.komunikaty->odpowiedzi = {true};
  nowa(false, [&] {
    // The editor takes the first time after the booked rows: 08:00 and 08:10 are taken, so the
    // next step of ten minutes gives 08:20.
    EXPECT_EQ(ed().DBEdit2->text(), "08:20");  // rows 08:00 and 08:10 are booked
    EXPECT_EQ(panelPacjenta(), QStringList({"WÓJCIK PIOTR", "POLNA 12A", "32-005 NIEPOŁOMICE", "PESEL: 55010254321"}));
    EXPECT_EQ(ed().PacjentID(), 2);
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible());
  });
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Pacjent WÓJCIK PIOTR ma już wizytę u tego lekarza w tym dniu "
                                                "(godz. 08:10).\nCzy na pewno zapisać drugą wizytę?"});
  // Committed, keyed from the sequence, advice type 0 rather than null.
  EXPECT_EQ(w("select count(*) from WIZYTY where ID = 100 and PACJENT_ID = 2 and LEKARZ_ID = 1 and GODZ = '08:20' "
              "and DATA = " + kDzis + " and PORADA_ID = 0")
                .toInt(),
            1);
  // After saving, the grid selects the new visit's row, which now shows 08:20.
  EXPECT_EQ(sg().WybranyWiersz(), wiersz("100"));
  EXPECT_EQ(sg().Wiersze()[sg().WybranyWiersz()][KolGodz], "08:20");
}

TEST_F(EdycjaWizyty, TimeTextsOutOfRangeAreRefused) {
  const struct {
    const char* tekst;
    bool przyjety;
  } przypadki[] = {{"24:00", false}, {"12:60", false}, {"00:00", true}, {"23:59", true}};
  for (const auto& p : przypadki) {
    t.komunikaty->wyczysc();
    // Each case reopens visit 12, and each accepted time is written back before the next case.
    edytuj("12", [&] {
      ed().DBEdit2->setText(p.tekst);
      ed().btnOK->click();
      EXPECT_EQ(ed().isVisible(), !p.przyjety) << p.tekst;
      if (!p.przyjety) {
        EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Niepoprawna godzina."});
        EXPECT_EQ(ed().focusWidget(), ed().DBEdit2);
      }
    });
    if (p.przyjety) {
      EXPECT_TRUE(t.komunikaty->teksty().isEmpty()) << p.tekst;
      // GODZ comes back as a time, so it is formatted back to HH:mm before it is compared with the
      // typed text.
      EXPECT_EQ(w("select GODZ from WIZYTY where ID = 12").toTime().toString("HH:mm"), p.tekst);
    }
  }
}

TEST_F(EdycjaWizyty, ATakenTimeIsAskedAboutAndAnUnchangedVisitIsNot) {
  // Unchanged: the visit itself does not count.
  edytuj("11", [&] { ed().btnOK->click(); });
  EXPECT_TRUE(t.komunikaty->wpisy.isEmpty());

  wybierzPacjenta(2);
  // Yes to changing the time, then No to it; Yes to WÓJCIK's second visit that day.
  t.komunikaty->odpowiedzi = {true, false, true};
  nowa(false, [&] {
    ed().DBEdit2->setText("08:00");
    ed().btnOK->click();
    // Yes: back to the time.
    ASSERT_TRUE(ed().isVisible());
    EXPECT_EQ(ed().focusWidget(), ed().DBEdit2);
    // A signal comes first, then the question titled Godzina, where Yes is the answer marked as
    // safe.
    ASSERT_EQ(t.komunikaty->wpisy.size(), 2);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Sygnal);
    EXPECT_EQ(t.komunikaty->wpisy[1].rodzaj, Wpis::Pytanie);
    EXPECT_EQ(t.komunikaty->wpisy[1].tytul, "Godzina");
    EXPECT_EQ(t.komunikaty->wpisy[1].tekst,
              "Wybrana godzina jest już zajęta przez innego pacjenta.\nCzy chcesz zmianić godzinę wizyty?");
    EXPECT_TRUE(t.komunikaty->wpisy[1].takBezpieczne);
    // No: booked beside the other visit.
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible());
  });
  // NOWAK's visit and the new one now both stand at 08:00 with ADAMSKI.
  EXPECT_EQ(w("select count(*) from WIZYTY where GODZ = '08:00' and LEKARZ_ID = 1").toInt(), 2);
}

// The real question box, answered by a key as a hurried hand would: Enter
// and Esc both keep the editor on the time, only "Nie" books beside the other.
TEST_F(EdycjaWizyty, EnterOrEscOnTheTakenTimeQuestionKeepsTheEditorOnTheTime) {
  struct Prawdziwe {
    // Swaps in a plain Komunikaty so that real message boxes appear. The destructor puts the
    // scripted one back even when an assertion ends the test early.
    std::unique_ptr<Komunikaty> skryptowe = ustawKomunikaty(std::make_unique<Komunikaty>());
    ~Prawdziwe() { ustawKomunikaty(std::move(skryptowe)); }
  } prawdziwe;
  // Presses `klawisz` in the question box once it is the active modal window.
  const auto odpowiedz = [](int klawisz, QString* tytul) {
    // The editor's OK blocks in the box's own event loop. A timer polling every 5 ms is therefore
    // the only way to answer once the box has become the active modal widget.
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, klawisz, tytul] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // The timer stops and deletes itself on the first box it finds, so it answers exactly one
      // question.
      t->stop();
      t->deleteLater();
      *tytul = box->windowTitle();
      // The box's own focus, whether or not the platform has activated it yet.
      QWidget* cel = box->focusWidget() ? box->focusWidget() : box;
      // For the "Nie" case the button is clicked. The other cases press the key on the box's
      // focus.
      if (klawisz == 0) box->button(QMessageBox::No)->click();
      else QTest::keyClick(cel, Qt::Key(klawisz));
    });
    t->start();
  };
  struct Przypadek {
    const char* opis;
    int klawisz;  // 0: a click on "Nie"
    bool zapisana;
  } przypadki[] = {{"Enter", Qt::Key_Return, false}, {"Esc", Qt::Key_Escape, false}, {"Nie", 0, true}};
  // A patient with no other visit that day, so no second question follows.
  t.baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (3, 'LIS', 'EWA', '', 'T')"});
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The patient is queued again for each case, because each case opens a new editor, and that
    // editor opens the patient list again.
    wybierzPacjenta(3);
    QString tytul;
    bool otwartyPoPytaniu = false;
    QWidget* fokus = nullptr;
    nowa(false, [&] {
      ed().DBEdit2->setText("08:00");
      odpowiedz(p.klawisz, &tytul);
      ed().btnOK->click();
      otwartyPoPytaniu = ed().isVisible();
      fokus = ed().focusWidget();
    });
    EXPECT_EQ(tytul, "Godzina");
    EXPECT_EQ(otwartyPoPytaniu, !p.zapisana);
    if (!p.zapisana) EXPECT_EQ(fokus, ed().DBEdit2);
    // Only "Nie" books a second 08:00. Enter and Esc leave NOWAK's visit alone at that time.
    EXPECT_EQ(w("select count(*) from WIZYTY where GODZ = '08:00' and LEKARZ_ID = 1").toInt(), p.zapisana ? 2 : 1);
  }
}

TEST_F(EdycjaWizyty, AdviceTypeAndIcd10GoTogether) {
  edytuj("12", [&] {
    ed().DBEdit3->setFocus();
    // Typed through real key clicks into visit 12, which has advice type 0, so OK finds an ICD10
    // without an advice type.
    QTest::keyClicks(ed().DBEdit3, "J06.9");
    ed().btnOK->click();
    EXPECT_EQ(t.komunikaty->ostatni(), "Jeśli wpisano 'ICD10' to należy też wybrać 'Poradę'.");
    EXPECT_EQ(ed().focusWidget(), ed().btnWyborPorady);

    // The advice list opens for choosing and returns advice 1. The editor then shows its code, its
    // name and the name as a tooltip.
    Gdy(Form_Porady, [] {
      EXPECT_EQ(Form_Porady->Tryb, "WYBOR");
      Form_Porady->dataset().locate("ID", 1);
      Form_Porady->btnOK->click();
    });
    ed().btnWyborPorady->click();
    EXPECT_EQ(ed().Label13->text(), "P01");
    EXPECT_EQ(ed().Label14->text(), "Porada lekarska w gabinecie");
    EXPECT_EQ(ed().Label14->toolTip(), "Porada lekarska w gabinecie");
    ed().DBEdit3->setFocus();
    ed().DBEdit3->selectAll();
    // Clearing the ICD10 while the advice type stays produces the opposite refusal. Its focus is
    // on the ICD10 field, and this is the second signal.
    QTest::keyClick(ed().DBEdit3, Qt::Key_Delete);
    ed().btnOK->click();
    EXPECT_EQ(t.komunikaty->ostatni(), "Jeśli wybrano 'Poradę' to należy też wpisać 'ICD10'.");
    EXPECT_EQ(ed().focusWidget(), ed().DBEdit3);
    EXPECT_EQ(t.komunikaty->ileSygnalow(), 2);

    QTest::keyClicks(ed().DBEdit3, "J06.9");
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible());
  });
  EXPECT_EQ(w("select PORADA_ID from WIZYTY where ID = 12").toInt(), 1);
  EXPECT_EQ(w("select ICD10 from WIZYTY where ID = 12").toString(), "J06.9");
  // The grid shows the advice code it looked up.
  EXPECT_EQ(sg().Wiersze()[wiersz("12")][KolPorada].section('\n', 0, 0), "P01");
}

TEST_F(EdycjaWizyty, AVisitMovedToAnotherDoctorIsShownOnThatDoctorsTab) {
  edytuj("12", [&] {
    // The doctor list opens for choosing with the visit's current doctor, 1, preselected. Choosing
    // 2 moves the visit to ZIELIŃSKA.
    Gdy(Form_Lekarze, [] {
      EXPECT_EQ(Form_Lekarze->Tryb, "WYBOR");
      EXPECT_EQ(Form_Lekarze->WybraneID, 1);
      Form_Lekarze->sqlLekarze->locate("ID", 2);
      Form_Lekarze->btnOK->click();
    });
    ed().btnWyborLekarza->click();
    EXPECT_EQ(ed().Label10->text(), "ZIELIŃSKA EWA");
    ed().btnOK->click();
  });
  // Saving switches the main window to ZIELIŃSKA's tab and selects the moved visit there.
  EXPECT_EQ(okno().TabControl1->Indeks(), 1);
  EXPECT_EQ(okno().Stan.BiezacyLekarz, 2);
  EXPECT_EQ(sg().WybranyWiersz(), wiersz("12"));
  // Needed together with the check above, since both sides being -1 would also compare equal.
  EXPECT_GE(sg().WybranyWiersz(), 0);
  EXPECT_EQ(w("select LEKARZ_ID from WIZYTY where ID = 12").toInt(), 2);
}

TEST_F(EdycjaWizyty, AVisitMovedToAnotherDateSetsThePickerYellow) {
  const QDate jutro = QDate::currentDate().addDays(1);
  edytuj("12", [&] {
    ed().btnWyborDaty->click();
    ASSERT_TRUE(Form_Kalendarz->isVisible());
    // The calendar's activated signal is emitted directly with tomorrow, as a pick in the calendar
    // would, and the calendar is then hidden.
    emit Form_Kalendarz->MonthCalendar1->activated(jutro);
    Form_Kalendarz->hide();
    EXPECT_EQ(ed().DBEdit1->text(), jutro.toString("dd-MM-yyyy"));
    EXPECT_EQ(tlo(ed().DBEdit1), Kolory::NieDzisiaj);
    EXPECT_EQ(ed().DBEdit1->toolTip(), "Wybrana data nie jest datą dzisiejszą.");
    ed().btnOK->click();
  });
  // The main window follows the saved date. Its picker goes to tomorrow and turns the same
  // not-today colour.
  EXPECT_EQ(okno().DateTimePicker1->date(), jutro);
  EXPECT_EQ(tlo(okno().DateTimePicker1), Kolory::NieDzisiaj);
  EXPECT_EQ(sg().WybranyWiersz(), wiersz("12"));
  EXPECT_GE(sg().WybranyWiersz(), 0);

  // And back to today: the normal colour again.
  edytuj("12", [&] {
    // Typing today's date clears the colour and the tooltip at once. The reject then leaves the
    // stored date at tomorrow.
    ed().DBEdit1->setText(QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_NE(tlo(ed().DBEdit1), Kolory::NieDzisiaj);
    EXPECT_EQ(ed().DBEdit1->toolTip(), "");
    ed().reject();
  });
  EXPECT_EQ(w("select DATA from WIZYTY where ID = 12").toDate(), jutro);
}

TEST_F(EdycjaWizyty, ATypedDateIsStoredAndAnImpossibleOneRefused) {
  const QDate wpisana(2028, 2, 29);
  edytuj("12", [&] {
    // The date field has the focus at its first digit: typing through the mask replaces the date.
    ASSERT_EQ(ed().focusWidget(), ed().DBEdit1);
    EXPECT_EQ(ed().DBEdit1->cursorPosition(), 0);
    // 29-02 typed before a year without it is kept as typed and refused on OK.
    QTest::keyClicks(ed().DBEdit1, "29022027");
    EXPECT_EQ(ed().DBEdit1->text(), "29-02-2027");
    EXPECT_EQ(tlo(ed().DBEdit1), Kolory::NieDzisiaj);
    t.komunikaty->wyczysc();
    ed().btnOK->click();
    EXPECT_TRUE(ed().isVisible());
    EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Niepoprawna data."});
    EXPECT_EQ(t.komunikaty->ileSygnalow(), 1);
    EXPECT_EQ(ed().focusWidget(), ed().DBEdit1);
    // Corrected to a leap year, it is stored.
    ed().DBEdit1->setCursorPosition(6);
    QTest::keyClicks(ed().DBEdit1, "2028");
    EXPECT_EQ(ed().DBEdit1->text(), "29-02-2028");
    t.komunikaty->wyczysc();
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible()) << t.komunikaty->ostatni().toStdString();
  });
  EXPECT_EQ(w("select DATA from WIZYTY where ID = 12").toDate(), wpisana);
  EXPECT_EQ(okno().DateTimePicker1->date(), wpisana);
}

TEST_F(EdycjaWizyty, EnterAndDoubleClickOpenTheVisitOrANewOneAtTheRow) {
  // Selects visit 11 and refreshes the actions, so Enter on the grid opens that visit in the
  // editor.
  sg().WybierzWiersz(wiersz("11"));
  sg().setFocus();
  okno().OdswiezAkcje();
  QString pacjent;
  Gdy(&ed(), [&] {
    pacjent = ed().Label6->text();
    ed().reject();
  });
  QTest::keyClick(sg().viewport(), Qt::Key_Return);
  EXPECT_EQ(pacjent, "NOWAK ANNA");

  // A free row (08:20 is past the booked ones) books at its own time.
  const int wolny = static_cast<int>(sg().Wiersze().size()) - 1;
  ASSERT_EQ(sg().Wiersze()[wolny][KolId], "");
  QString godzina;
  // The new visit opens the patient list before the editor. That list is rejected here, and the
  // editor still opens, showing the row's time.
  Gdy(Form_Pacjenci, [] { Form_Pacjenci->reject(); });
  Gdy(&ed(), [&] {
    godzina = ed().DBEdit2->text();
    ed().reject();
  });
  const QPoint p = sg().visualRect(sg().model()->index(wolny, KolNazwisko)).center();
  // A click selects the row first, so the double-click acts on the free row and not on the
  // previous selection.
  QTest::mouseClick(sg().viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(sg().viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(godzina, sg().Wiersze()[wolny][KolGodz]);
}

TEST_F(EdycjaWizyty, DeletingTheLastRowSelectsTheNewLastRow) {
  // A visit at 23:00 sorts after every other row. A reload puts it on the grid's last row.
  t.baza.wykonaj({"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (13, 1, 1, 0, " +
                  kDzis + ", '23:00')"});
  okno().ZmianaZakladki();
  const int ostatni = static_cast<int>(sg().Wiersze().size()) - 1;
  ASSERT_EQ(sg().Wiersze()[ostatni][KolId], "13");
  const QString nazwa = sg().Wiersze()[ostatni][KolNazwisko];
  sg().WybierzWiersz(ostatni);
  okno().OdswiezAkcje();
  t.komunikaty->odpowiedzi = {true};
  QApplication::setActiveWindow(&okno());
  sg().setFocus();
  // The Delete key on the grid asks one question. It names the visit by its time and the patient's
  // name as the grid shows it.
  QTest::keyClick(sg().viewport(), Qt::Key_Delete);
  ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
  EXPECT_EQ(t.komunikaty->wpisy[0].tytul, "Usunięcie wizyty");
  EXPECT_EQ(t.komunikaty->wpisy[0].tekst, "23:00 - " + nazwa + "\n\nNa pewno usunąć wybraną wizytę?");
  EXPECT_EQ(w("select count(*) from WIZYTY where ID = 13").toInt(), 0);
  // After the last row is deleted, the selection moves to the row that is now last, and visit 13
  // has no row any more.
  EXPECT_EQ(sg().WybranyWiersz(), static_cast<int>(sg().Wiersze().size()) - 1);
  EXPECT_EQ(wiersz("13"), -1);

  // No keeps the visit.
  t.komunikaty->wyczysc();
  sg().WybierzWiersz(wiersz("11"));
  okno().OdswiezAkcje();
  // The action gives the same single question. Visit 11 is still in the table afterwards.
  okno().aWizytaUsun->trigger();
  EXPECT_EQ(t.komunikaty->wpisy.size(), 1);
  EXPECT_EQ(w("select count(*) from WIZYTY where ID = 11").toInt(), 1);
}

// The visit deleted at another workstation while the question waits: the
// answer is reported, and nothing else is deleted or changed.
TEST_F(EdycjaWizyty, AVisitDeletedElsewhereWhileTheQuestionWaitsIsReported) {
  sg().WybierzWiersz(wiersz("12"));
  okno().OdswiezAkcje();
  t.komunikaty->odpowiedzi = {true};
  // Runs while the deletion question is open. A second connection deletes visit 12 and commits, so
  // the Yes arrives after the row has gone.
  t.komunikaty->przyPytaniu = [&] {
    auto inna = t.baza.drugiePolaczenie();
    Statement usun(*inna, "delete from WIZYTY where ID = 12");
    usun.execute();
    inna->commitRetaining();
  };
  okno().aWizytaUsun->trigger();
  t.komunikaty->przyPytaniu = nullptr;
  ASSERT_EQ(t.komunikaty->teksty().size(), 2);
  EXPECT_EQ(t.komunikaty->teksty()[1], PolecenieListy::UsunietyGdzieIndziej());
  // Only visit 11 is left. The deletion touched nothing besides the row that was already gone.
  EXPECT_EQ(w("select list(ID, ',') from WIZYTY").toString(), "11");
}

// The editor over the demo clinic, grabbed for the documentation when
// ORBE_ZRZUTY names a folder.
TEST(EdycjaWizytyDemo, PictureOverTheDemoDatabase) {
  OknoGlowneTestowe t(
      [](BazaTestowa& b) {
        ParametryDemo p;
        // One day of demo data for 200 patients, which is enough to fill yesterday's grid.
        p.pacjentow = 200;
        p.dni = 1;
        WypelnijDemo(b.polaczenie(), p);
      },
      true);
  TForm1& okno = t.okno();
  // Yesterday's visits took place and carry advice types; the date shows yellow.
  okno.DateTimePicker1->setDate(QDate::currentDate().addDays(-1));
  ASSERT_GT(okno.sqlWizyty->count(), 0);
  // A visit with an advice type, so every panel is filled.
  const Dataset& w = *okno.sqlWizyty;
  // Starts from the first visit and moves to the first one with an advice type, so the editor's
  // advice labels are filled in the picture too.
  QString id = w.valueAt(0, "ID").toString();
  for (int i = 0; i < w.count(); ++i)
    if (w.valueAt(i, "PORADA_ID").toInt() != 0) {
      id = w.valueAt(i, "ID").toString();
      break;
    }
  int r = 0;
  while (r < static_cast<int>(okno.SG1->Wiersze().size()) && okno.SG1->Wiersze()[r][KolId] != id) ++r;
  ASSERT_LT(r, static_cast<int>(okno.SG1->Wiersze().size()));
  okno.SG1->WybierzWiersz(r);
  okno.OdswiezAkcje();
  bool zrobiony = false;
  Gdy(Form_EdycjaWizyty, [&] {
    TForm_EdycjaWizyty& ed = *Form_EdycjaWizyty;
    EXPECT_NE(ed.Label6->text().trimmed(), "");
    EXPECT_NE(ed.Label10->text().trimmed(), "");
    const QImage obraz = ed.grab().toImage();
    // The size is checked on every run. The file is saved only when ORBE_ZRZUTY names a folder.
    EXPECT_EQ(obraz.size(), QSize(529, 449));
    const QString zrzuty = qEnvironmentVariable("ORBE_ZRZUTY");
    if (!zrzuty.isEmpty()) obraz.save(QDir(zrzuty).filePath("edycja_wizyty.png"));
    zrobiony = true;
    ed.reject();
  });
  okno.aWizytaEdytuj->trigger();
  EXPECT_TRUE(zrobiony);
}

// Sends a press and then a release with the given text straight to the widget. Both events carry
// the text and modifiers the field's key handling gets from the keyboard.
void klawisz(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m, const QString& tekst) {
  QKeyEvent wcisniety(QEvent::KeyPress, k, m, tekst);
  QApplication::sendEvent(w, &wcisniety);
  QKeyEvent puszczony(QEvent::KeyRelease, k, m, tekst);
  QApplication::sendEvent(w, &puszczony);
}

TEST_F(EdycjaWizyty, AScanWhileTheEditorIsOpenIsSwallowed) {
  edytuj("12", [&] {
    ed().DBEdit3->setFocus();
    klawisz(ed().DBEdit3, Qt::Key_B, Qt::ControlModifier, "\x02");
    // Qt's digit keys are consecutive, so Key_0 plus the digit's value gives the key: '9' minus
    // '0' is 9, which gives Key_9.
    for (const char* c : {"9", "0", "1"}) klawisz(ed().DBEdit3, Qt::Key(Qt::Key_0 + (c[0] - '0')), {}, c);
    klawisz(ed().DBEdit3, Qt::Key_C, Qt::ControlModifier, "\x03");
    // The Ctrl+B, digits, Ctrl+C sequence leaves both the field and the dataset empty. The plain J
    // typed after it goes in as usual.
    EXPECT_EQ(ed().DBEdit3->text(), "");
    EXPECT_EQ(okno().sqlWizyty->text("ICD10"), "");
    klawisz(ed().DBEdit3, Qt::Key_J, {}, "J");
    EXPECT_EQ(ed().DBEdit3->text(), "J");
    ed().reject();
  });
  EXPECT_EQ(w("select ICD10 from WIZYTY where ID = 12").toString(), "");
}

TEST_F(EdycjaWizyty, AVisitHeldByAnotherWorkstationKeepsTheEditorOpenWithWhatWasTyped) {
  // Another attachment has changed the visit and not committed: its row is locked.
  auto inna = t.baza.drugiePolaczenie();
  // Executed and not committed, so the other attachment holds visit 12's row while the editor
  // tries to save it.
  Statement zmiana(*inna, "update WIZYTY set GODZ = '09:00' where ID = 12");
  zmiana.execute();
  edytuj("12", [&] {
    ed().DBEdit2->setText("11:30");
    // A real click: the failure reaches the error display from the button's event.
    QTest::mouseClick(ed().btnOK, Qt::LeftButton);
    ASSERT_TRUE(ed().isVisible());
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Blad);
    // The save fails with a Blad entry about the conflict. The editor stays open in Edit, and
    // 11:30 is still in the field.
    EXPECT_TRUE(t.komunikaty->wpisy[0].tekst.contains("conflict")) << t.komunikaty->wpisy[0].tekst.toStdString();
    EXPECT_EQ(ed().DBEdit2->text(), "11:30");
    EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Edit);
    // Once the other side is done, the same OK asks first: that side saved
    // 09:00 meanwhile. Overwriting saves what was typed here.
    inna->commitRetaining();
    t.komunikaty->wyczysc();
    t.komunikaty->odpowiedzi << true;
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible());
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Pytanie);
    // The question shows the other side's committed 09:00 next to the 08:10 the editor read. Yes
    // writes 11:30 over it, which both the table and the grid then show.
    EXPECT_TRUE(t.komunikaty->wpisy[0].tekst.contains("Godzina: 09:00 (było: 08:10)")) << t.komunikaty->ostatni().toStdString();
  });
  EXPECT_EQ(w("select GODZ from WIZYTY where ID = 12").toTime(), QTime(11, 30));
  EXPECT_EQ(sg().Wiersze()[sg().WybranyWiersz()][KolGodz], "11:30");
}

TEST_F(EdycjaWizyty, AVisitDeletedElsewhereIsNotSavedAsIfNothingHappened) {
  auto inna = t.baza.drugiePolaczenie();
  Statement usun(*inna, "delete from WIZYTY where ID = 12");
  // Deleted and committed before the editor opens, so the editor works on a row that no longer
  // exists.
  usun.execute();
  inna->commitRetaining();
  edytuj("12", [&] {
    ed().DBEdit2->setText("11:30");
    ed().btnOK->click();
    EXPECT_TRUE(ed().isVisible());
    EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Wizyta została usunięta na innym stanowisku."});
  });
  // Only visit 11 is left: saving did not write visit 12 back into the table.
  EXPECT_EQ(w("select count(*) from WIZYTY").toInt(), 1);
}

TEST_F(EdycjaWizyty, TheClockSetsTheTimeAndTheCloseBoxCancels) {
  edytuj("12", [&] {
    ed().btnWyborGodziny->click();
    EXPECT_TRUE(Form_Zegar->isVisible());
    Form_Zegar->hide();
    ed().DBEdit2->setText("13:40");
    // The typed time reaches the dataset at once, before any OK.
    EXPECT_EQ(okno().sqlWizyty->value("GODZ").toTime(), QTime(13, 40));
    // The close box counts as a rejection, which puts the dataset back in Browse. The table and
    // the grid both keep 08:10.
    ed().close();
    EXPECT_FALSE(ed().isVisible());
    EXPECT_EQ(ed().result(), QDialog::Rejected);
  });
  EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Browse);
  EXPECT_EQ(w("select GODZ from WIZYTY where ID = 12").toTime(), QTime(8, 10));
  EXPECT_EQ(sg().Wiersze()[wiersz("12")][KolGodz], "08:10");
}

}  // namespace

// The ordered examinations through the editor itself: kept until OK, written
// with the visit's own key, and nothing at all after Cancel.
struct ZleconeWEdytorze : EdycjaWizyty {
  // On the examinations tab: the action with the grid focused, the list
  // choosing `badanie`.
  void zlec(int badanie) {
    // Switches to the examinations tab, makes the editor active and focuses its grid, so the add
    // action applies to that grid.
    ed().PageControl1->setCurrentWidget(ed().tsBadania);
    QApplication::setActiveWindow(&ed());
    ed().zleconeBadania->DBGrid1->setFocus();
    // The examinations list is answered with the given ID. The assertion stops the test if that
    // examination is not in the list.
    Gdy(Form_Badania, [badanie] {
      ASSERT_TRUE(Form_Badania->dataset().locate("ID", badanie));
      Form_Badania->btnOK->click();
    });
    ed().zleconeBadania->aBadanieDodaj->trigger();
  }
  void nowaZBadaniami(bool ok) {
    // On ZIELIŃSKA's tab WÓJCIK has no other visit, so no second-visit question comes up. The new
    // visit takes key 100 from the generator.
    pokazLekarza(1);
    wybierzPacjenta(2);
    nowa(false, [&] {
      zlec(21);
      zlec(22);
      EXPECT_EQ(ed().zleconeBadania->Zlecone().Ilosc(), 2);
      EXPECT_EQ(w("select count(*) from BADANIASPLOT").toInt(), 0);  // nothing before OK
      // Without OK, the helper nowa rejects the editor, which is the Cancel the test wants.
      if (ok) ed().btnOK->click();
    });
  }
};

TEST_F(ZleconeWEdytorze, OkStoresTheExaminationsUnderTheNewVisit) {
  nowaZBadaniami(true);
  EXPECT_EQ(w("select count(*) from WIZYTY where ID = 100").toInt(), 1);
  EXPECT_EQ(w("select list(BADANIE_ID, ',') from (select BADANIE_ID from BADANIASPLOT where WIZYTA_ID = 100 "
              "order by BADANIE_ID)")
                .toString(),
            "21,22");
  // No examination row went to any visit other than 100.
  EXPECT_EQ(w("select count(*) from BADANIASPLOT where WIZYTA_ID <> 100").toInt(), 0);
}

TEST_F(ZleconeWEdytorze, CancelLeavesNeitherVisitNorExaminations) {
  nowaZBadaniami(false);
  EXPECT_EQ(w("select count(*) from WIZYTY").toInt(), 2);
  EXPECT_EQ(w("select count(*) from BADANIASPLOT").toInt(), 0);
  // The next visit starts with an empty list.
  wybierzPacjenta(2);
  // A second new visit starts with no examinations carried over from the cancelled one.
  nowa(false, [&] { EXPECT_EQ(ed().zleconeBadania->Zlecone().Ilosc(), 0); });
}

TEST_F(ZleconeWEdytorze, EnterInTheIcdFieldSavesAndDeleteThereEditsTheText) {
  edytuj("11", [&] {
    ed().DBEdit3->setFocus();
    ed().DBEdit3->setCursorPosition(0);
    // Delete at position 0 removes only the first character, J, and the editor stays open. A
    // Delete in this field edits text and nothing else.
    QTest::keyClick(ed().DBEdit3, Qt::Key_Delete);
    EXPECT_EQ(ed().DBEdit3->text(), "06.9");
    EXPECT_TRUE(ed().isVisible());
    ed().DBEdit3->selectAll();
    QTest::keyClicks(ed().DBEdit3, "J20");
    // Enter in the ICD10 field saves the visit, with J20 as its code.
    QTest::keyClick(ed().DBEdit3, Qt::Key_Return);
    EXPECT_FALSE(ed().isVisible());
  });
  EXPECT_EQ(w("select ICD10 from WIZYTY where ID = 11").toString(), "J20");
}

// The visit and its ordered examinations are one step: when the examinations
// cannot be written, the visit's own change is undone too, the editor keeps
// what was typed, and the same OK saves both once the obstacle is gone.
TEST_F(ZleconeWEdytorze, AFailedExaminationWriteUndoesTheVisitAndTheNextOkSavesBoth) {
  // Visit 11 gets a stored examination 101. The second connection then holds it through an update
  // it never commits.
  t.baza.wykonaj({"insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (101, 11, 21)"});
  // Another workstation holds the stored examination: taking it off fails.
  auto inna = t.baza.drugiePolaczenie();
  Statement blokada(*inna, "update BADANIASPLOT set BADANIE_ID = 21 where ID = 101");
  blokada.execute();
  // Reads through the main window's own connection, which also sees work that transaction has done
  // but not committed.
  const auto wTejSamejTransakcji = [&](const QString& sql) {
    Statement s(okno().Polaczenie(), sql);
    s.execute();
    return s.rows().value(0).value(0);
  };
  edytuj("11", [&] {
    ed().DBEdit2->setText("08:40");
    ed().PageControl1->setCurrentWidget(ed().tsBadania);
    QApplication::setActiveWindow(&ed());
    SiatkaListy* siatka = ed().zleconeBadania->DBGrid1;
    siatka->setFocus();
    // Row 0 is the stored examination 21. Delete, answered Yes, takes it off the list, and 22 is
    // added in its place.
    siatka->setCurrentIndex(siatka->QTableView::model()->index(0, 0));
    t.komunikaty->odpowiedzi = {true};
    QTest::keyClick(siatka, Qt::Key_Delete);
    zlec(22);
    ASSERT_EQ(ed().zleconeBadania->Zlecone().Ilosc(), 1);
    t.komunikaty->wyczysc();

    QTest::mouseClick(ed().btnOK, Qt::LeftButton);
    ASSERT_TRUE(ed().isVisible());
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Blad);
    EXPECT_TRUE(t.komunikaty->wpisy[0].tekst.contains("conflict")) << t.komunikaty->wpisy[0].tekst.toStdString();
    EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Edit);
    EXPECT_EQ(ed().DBEdit2->text(), "08:40");
    EXPECT_EQ(ed().zleconeBadania->Zlecone().Wiersze().value(0).badanieId, 22);
    // Not even this transaction holds the visit's change or a new examination.
    EXPECT_EQ(wTejSamejTransakcji("select GODZ from WIZYTY where ID = 11").toTime(), QTime(8, 0));
    EXPECT_EQ(wTejSamejTransakcji("select count(*) from BADANIASPLOT where BADANIE_ID = 22").toInt(), 0);

    // Rolling back the other side frees row 101. The same OK then writes 08:40, removes 21 and
    // stores 22, with no messages.
    inna->rollbackRetaining();
    t.komunikaty->wyczysc();
    QTest::mouseClick(ed().btnOK, Qt::LeftButton);
    EXPECT_FALSE(ed().isVisible());
    EXPECT_TRUE(t.komunikaty->wpisy.isEmpty()) << t.komunikaty->ostatni().toStdString();
  });
  EXPECT_EQ(w("select GODZ from WIZYTY where ID = 11").toTime(), QTime(8, 40));
  EXPECT_EQ(w("select list(BADANIE_ID, ',') from BADANIASPLOT where WIZYTA_ID = 11").toString(), "22");
  // Visit 11's only examination is now 22, and it is the only examination row in the table.
  EXPECT_EQ(w("select count(*) from BADANIASPLOT").toInt(), 1);
}
