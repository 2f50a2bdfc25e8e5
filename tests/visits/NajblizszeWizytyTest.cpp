// The visit editor's box of the patient's next visits and the question before
// a second visit of one patient with one doctor on one day, through the real
// editor over a small clinic.
#include "dictionaries/TForm_Lekarze.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/SiatkaDniaWidok.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/SiatkaListy.h"
#include "visits/Gdy.h"
#include "visits/NajblizszeWizyty.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace SiatkaDnia;

namespace {

// Taken once at start-up; every visit and expected date below is set relative to it.
const QDate kDzis = QDate::currentDate();
// Quotes a date as an SQL literal; dzien gives a day relative to today as the box prints it.
QString sqlDaty(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }
QString dzien(int dni) { return kDzis.addDays(dni).toString("dd-MM-yyyy"); }

// ADAMSKI (first tab) works all day today; NOWAK sees him at 00:00 and 00:05
// today and has visits on later days; KRÓL sees him at 10:00; WÓJCIK has
// today's 08:10 with ZIELIŃSKA; ŻAK has no visit.
void przychodnia(BazaTestowa& b) {
  // Qt's day of the week, Monday 1 to Sunday 7, used as the schedule's day, so ADAMSKI's
  // 00:00–23:50 hours cover today whatever day the tests run.
  const QString dzis = QString::number(kDzis.dayOfWeek());
  // Builds one visit; dni is the offset from today, negative for the past.
  auto wizyta = [](int id, int pacjent, int lekarz, int dni, const char* godz) {
    return QString("insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (%1, %2, %3, 0, %4, "
                   "'%5')")
        .arg(id)
        .arg(pacjent)
        .arg(lekarz)
        .arg(sqlDaty(kDzis.addDays(dni)), godz);
  };
  b.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1234567', 0, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', '7654321', 255, 'N')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, " + dzis + ", '00:00', '23:50')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'WÓJCIK', 'PIOTR', '55010254321', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (3, 'KRÓL', 'ZOFIA', '10273012345', 'T')",
      wizyta(11, 1, 1, 0, "00:00"),
      wizyta(12, 2, 2, 0, "08:10"),
      wizyta(13, 1, 2, 20, "09:00"),
      wizyta(14, 1, 1, 3, "12:30"),
      wizyta(15, 1, 2, 3, "08:15"),
      wizyta(16, 1, 1, 40, "10:00"),
      wizyta(17, 1, 1, -1, "10:00"),
      wizyta(18, 1, 1, 0, "00:05"),
      wizyta(19, 3, 1, 0, "10:00"),
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (4, 'ŻAK', 'EWA', '90010112345', 'T')",
      "set generator GEN_WIZYTY_ID to 99",
  });
}

// The program's main window over this clinic; the helpers select visits through the grid itself.
struct DrugaWizyta : ::testing::Test {
  OknoGlowneTestowe t{przychodnia, true};
  DrugaWizyta() {
    t.komunikaty->wyczysc();
    QApplication::setActiveWindow(&okno());
  }
  TForm1& okno() { return t.okno(); }
  TForm_EdycjaWizyty& ed() { return *Form_EdycjaWizyty; }
  int wiersz(const QString& id) {
    for (int i = 0; i < static_cast<int>(okno().SG1->Wiersze().size()); ++i)
      if (okno().SG1->Wiersze()[i][KolId] == id) return i;
    return -1;
  }
  // Selects the visit's row, refreshes the actions, opens the editor, runs the steps and cancels
  // whatever they leave open; otwarty proves the editor did open.
  void edytuj(const QString& id, const std::function<void()>& kroki) {
    okno().SG1->WybierzWiersz(wiersz(id));
    okno().OdswiezAkcje();
    bool otwarty = false;
    Gdy(&ed(), [this, kroki, &otwarty] {
      otwarty = true;
      kroki();
      if (ed().isVisible()) ed().reject();
    });
    okno().aWizytaEdytuj->trigger();
    EXPECT_TRUE(otwarty);
  }
  // A new visit with ADAMSKI today for the patient chosen, at a time nobody has.
  void nowa(int pacjent, const std::function<void()>& kroki, const QString& godzina = "15:00") {
    Gdy(Form_Pacjenci, [pacjent] {
      Form_Pacjenci->sqlPacjenci().locate("ID", pacjent);
      Form_Pacjenci->btnOKClick();
    });
    bool otwarty = false;
    Gdy(&ed(), [this, kroki, godzina, &otwarty] {
      otwarty = true;
      ed().DBEdit2->setText(godzina);
      kroki();
      if (ed().isVisible()) ed().reject();
    });
    okno().aWizytaNowa->trigger();
    EXPECT_TRUE(otwarty);
  }
  // Counts visits matching a condition through the fixture's connection.
  int ile(const QString& warunek) { return t.baza.wartosc("select count(*) from WIZYTY where " + warunek).toInt(); }
};

// NOWAK already has visits 11 and 18 with ADAMSKI today, so both times are listed.
const QString kPytanieNowak = "Pacjent NOWAK ANNA ma już wizytę u tego lekarza w tym dniu (godz. 00:00, 00:05).\n"
                              "Czy na pewno zapisać drugą wizytę?";

}  // namespace

// Of four visits only the first three become lines; a null time leaves the time blank before the
// two spaces. An empty list reads "brak", and the question lists the times joined by commas.
TEST(NajblizszeWizytyReguly, LinesOfTheBoxAndTheQuestion) {
  using namespace NajblizszeWizytyReguly;
  const QList<Wizyta> cztery = {{QDate(2030, 1, 2), QTime(8, 5), "ADAMSKI JAN"},
                                {QDate(2030, 1, 3), QTime(9, 0), "ŻAK EWA"},
                                {QDate(2030, 2, 1), QTime(), "ADAMSKI JAN"},
                                {QDate(2030, 3, 1), QTime(10, 0), "ŻAK EWA"}};
  EXPECT_EQ(Linie(cztery),
            QStringList({"02-01-2030 08:05  ADAMSKI JAN", "03-01-2030 09:00  ŻAK EWA", "01-02-2030   ADAMSKI JAN"}));
  EXPECT_EQ(Linie({}), QStringList{"brak"});
  EXPECT_EQ(Pytanie("ŻAK EWA", {QTime(8, 0), QTime(12, 30)}),
            "Pacjent ŻAK EWA ma już wizytę u tego lekarza w tym dniu (godz. 08:00, 12:30).\n"
            "Czy na pewno zapisać drugą wizytę?");
}

TEST_F(DrugaWizyta, TheBoxListsThePatientsNextThreeVisitsButTheOneEdited) {
  // Moves the grid to day +3, where visit 14 stands. Of NOWAK's visits, 11 and 18 today at 00:00
  // and 00:05 are past, 17 was yesterday and 14 is the one edited, leaving 15, 13 and 16 in that
  // order.
  okno().DateTimePicker1->setDate(kDzis.addDays(3));
  edytuj("14", [&] {
    EXPECT_EQ(ed().najblizszeWizyty->Linie(),
              QStringList({dzien(3) + " 08:15  ZIELIŃSKA EWA", dzien(20) + " 09:00  ZIELIŃSKA EWA",
                           dzien(40) + " 10:00  ADAMSKI JAN"}));
  });
  // A new visit: empty until the patient is chosen, then that patient's.
  okno().DateTimePicker1->setDate(kDzis);
  // WÓJCIK's only visit is today's 08:10, which the message names as past, so the box reads
  // "brak".
  nowa(2, [&] { EXPECT_EQ(ed().najblizszeWizyty->Linie(), QStringList{"brak"}) << "WÓJCIK's 08:10 today is past"; });
  bool lista = false;
  // Rejecting the patient list still opens the editor, with no patient.
  Gdy(Form_Pacjenci, [&] {
    lista = true;
    Form_Pacjenci->reject();
  });
  bool otwarty = false;
  Gdy(&ed(), [&] {
    otwarty = true;
    // With no patient the box has no lines at all, not even "brak".
    EXPECT_TRUE(ed().najblizszeWizyty->Linie().isEmpty()) << "no patient chosen";
    // Set before the button so the list it opens is answered with NOWAK.
    Gdy(Form_Pacjenci, [] {
      Form_Pacjenci->sqlPacjenci().locate("ID", 1);
      Form_Pacjenci->btnOKClick();
    });
    ed().btnWyborPacjenta->click();
    // A new visit leaves nothing out: 15 at 08:15 and 14 at 12:30 on day +3, then 13, earliest
    // first.
    EXPECT_EQ(ed().najblizszeWizyty->Linie().size(), 3);
    EXPECT_EQ(ed().najblizszeWizyty->Linie().first(), dzien(3) + " 08:15  ZIELIŃSKA EWA");
    ed().reject();
  });
  okno().aWizytaNowa->trigger();
  EXPECT_TRUE(lista);
  EXPECT_TRUE(otwarty);
}

TEST_F(DrugaWizyta, ASecondVisitTheSameDayWithTheSameDoctorIsAskedAboutNoBeingTheDefault) {
  // No (the default, also what an empty script answers): the editor stays open, nothing is written.
  nowa(1, [&] {
    ed().btnOK->click();
    EXPECT_TRUE(ed().isVisible());
    // A signal comes before the question; with No as the default and no scripted answer the save
    // stops and focus returns to the editor's first field.
    ASSERT_EQ(t.komunikaty->wpisy.size(), 2);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Sygnal);
    EXPECT_EQ(t.komunikaty->wpisy[1].rodzaj, Wpis::Pytanie);
    EXPECT_EQ(t.komunikaty->wpisy[1].tytul, "Druga wizyta");
    EXPECT_EQ(t.komunikaty->wpisy[1].tekst, kPytanieNowak);
    EXPECT_FALSE(t.komunikaty->wpisy[1].takDomyslnie);
    EXPECT_EQ(ed().focusWidget(), ed().DBEdit1);
    // Yes books it.
    t.komunikaty->odpowiedzi = {true};
    ed().btnOK->click();
    EXPECT_FALSE(ed().isVisible());
  });
  // Visits 11, 18 and the new one.
  EXPECT_EQ(ile("PACJENT_ID = 1 and LEKARZ_ID = 1 and DATA = " + sqlDaty(kDzis)), 3);
  EXPECT_EQ(t.komunikaty->teksty(), QStringList({kPytanieNowak, kPytanieNowak}));
}

TEST_F(DrugaWizyta, OnlyAVisitThatBecomesASecondOneIsAskedAbout) {
  struct Przypadek {
    const char* nazwa;
    const char* wizyta;  // edited; "" for a new one at 15:00
    int pacjent;         // chosen in the editor, 0 = none chosen
    bool pytanie;
  } tabela[] = {
      {"an unchanged visit beside another of that day", "11", 0, false},
      {"the patient's only visit of the day", "19", 0, false},
      {"a new visit of a patient with none that day", "", 4, false},
      {"a new visit of a patient who sees another doctor that day", "", 2, false},
      {"a new visit of a patient who sees this doctor that day", "", 3, true},
      {"a visit changed to a patient who sees this doctor that day", "19", 1, true},
  };
  // Each case takes its own minute from 16:01 on, so new visits never share a time.
  int minuta = 0;
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    t.komunikaty->wyczysc();
    const QString godzina = QString("16:%1").arg(++minuta, 2, 10, QChar('0'));
    const bool nowaWizyta = QString(p.wizyta).isEmpty();
    auto kroki = [&] {
      // Only for an edited visit; a new visit's patient is chosen through nowa's list, and 0
      // chooses none here.
      if (p.pacjent && !nowaWizyta) {
        Gdy(Form_Pacjenci, [&] {
          // The list opens filtered to the visit's patient: Esc shows them all.
          QTest::keyClick(Form_Pacjenci->DBGrid1, Qt::Key_Escape);
          ASSERT_TRUE(Form_Pacjenci->sqlPacjenci().locate("ID", p.pacjent));
          Form_Pacjenci->btnOKClick();
        });
        ed().btnWyborPacjenta->click();
        EXPECT_EQ(ed().PacjentID(), p.pacjent);
      }
      ed().btnOK->click();
      // The editor stays open exactly when the question came, because an empty script answers No.
      EXPECT_EQ(ed().isVisible(), p.pytanie);
    };
    if (nowaWizyta) nowa(p.pacjent, kroki, godzina);
    else edytuj(p.wizyta, kroki);
    // One text when the question was asked, none otherwise; the joined texts are printed on
    // failure.
    EXPECT_EQ(t.komunikaty->teksty().size(), p.pytanie ? 1 : 0) << t.komunikaty->teksty().join('|').toStdString();
  }
  // The visits written: 11 and 19 saved unchanged, ŻAK's and WÓJCIK's new ones.
  EXPECT_EQ(ile("DATA = " + sqlDaty(kDzis) + " and GODZ between '16:00' and '16:59'"), 2);
  // Changing visit 19 to NOWAK was declined, so it stays KRÓL's.
  EXPECT_EQ(ile("ID = 19 and PACJENT_ID = 3"), 1);
}
