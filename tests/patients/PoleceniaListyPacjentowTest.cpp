// Fast hands at the patient list: a name typed into the list and a command key
// pressed before the 500 ms quick filter fires. Every command acts on the
// record it named or on the one the typed text shows, never on a row a reload
// slid under it; an editor stays on its record; a record that went away
// between the question and the answer is reported and left alone.
#include "db/Statement.h"
#include "patients/TForm_HistoriaPacjenta.h"
#include "patients/TForm_Pacjenci.h"
#include "patients/TForm_Pacjenci_Edycja.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/PolecenieListy.h"
#include "ui/SiatkaListy.h"
#include "visits/Gdy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void przychodnia(BazaTestowa& b) {
  b.wykonaj({"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (1, 'KOWALCZYK', 'ADAM', '80010112319', '1980-01-01', 'M', 'T')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (2, 'KOWALCZYK', 'AGNIESZKA', '85020212343', '1985-02-02', 'K', 'T')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (3, 'KOWALSKI', 'JAN', '70030312354', '1970-03-03', 'M', 'T')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (4, 'NOWAK', 'ANNA', '90040412466', '1990-04-04', 'K', 'T')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (5, 'KOWALCZYK', 'AGATA', '75050512345', '1975-05-05', 'K', 'N')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) "
             "values (6, 'KOWALCZYK', 'ADRIANNA', '75050512346', '1975-05-05', 'K', 'N')",
             "alter sequence GEN_PACJENCI_ID restart with 100"});
}

// Runs `co` once `okno` is the active modal window, inside its own loop, and
// closes the window if `co` left it open.
void gdy(QWidget* okno, std::function<void()> co) {
  Gdy(okno, [okno, co] {
    co();
    if (okno->isVisible()) static_cast<QDialog*>(okno)->reject();
  });
}

}  // namespace

class PoleceniaListyPacjentow : public ::testing::Test {
 protected:
  void TearDown() override {
    t.komunikaty->przyPytaniu = nullptr;
    if (lista().isVisible()) lista().reject();
    QApplication::processEvents();
  }
  TForm_Pacjenci& lista() { return *Form_Pacjenci; }
  Dataset& ds() { return lista().sqlPacjenci(); }

  // Opens the list (without waiting in it) on the row `id`, with the Delete key
  // in place as it is once the focus has left a filter box.
  void otworz(const QString& tryb, int id, bool usunieci = false) {
    lista().Tryb = tryb;
    lista().WybraneID = 0;
    lista().FiltrPoczatkowy.clear();
    lista().open();
    lista().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista()));
    if (usunieci) lista().cbxPokazUsunietych->click();
    lista().edFiltruj->setFocus();
    lista().DBGrid1->setFocus();
    ASSERT_TRUE(ds().locate("ID", id));
    t.komunikaty->wyczysc();
  }
  // Types into the list as a receptionist does; the quick filter is still waiting.
  void wpisz(const QString& tekst) {
    QTest::keyClicks(lista().DBGrid1, tekst);
    ASSERT_TRUE(lista().timerSzybkieFiltrowanie.isActive());
  }
  // While the question is on screen the real box's loop lets the timers run.
  void czekajPrzyPytaniu() {
    t.komunikaty->przyPytaniu = [] { QTest::qWait(700); };
  }
  QString aktyw(int id) { return t.baza.wartosc(QString("select AKTYW from PACJENCI where ID = %1").arg(id)).toString(); }
  QString aktywne() {
    return t.baza.wartosc("select list(ID, ',') from (select ID from PACJENCI where AKTYW = 'T' order by ID)").toString();
  }

  OknoGlowneTestowe t{przychodnia, true};
};

// Delete and restore right after typing: the question names the record the
// typed text shows, and that very record changes, however long the box stays.
TEST_F(PoleceniaListyPacjentow, RemoveAndRestoreActOnTheRecordTheirQuestionNamed) {
  struct Przypadek {
    const char* opis;
    bool usunieci;
    int naPoczatku;
    const char* tekst;
    const char* pytanie;
    int zmieniony;
    const char* aktywnePo;
  } przypadki[] = {
      {"remove", false, 1, "kowalczyk ag", "Na pewno usunąć z listy pacjenta [2] 'KOWALCZYK AGNIESZKA'", 2, "1,3,4"},
      {"restore", true, 5, "kowalczyk adr", "Przywrócić pacjenta [6] 'KOWALCZYK ADRIANNA'", 6, "1,3,4,6"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    otworz("EDYCJA", p.naPoczatku, p.usunieci);
    czekajPrzyPytaniu();
    t.komunikaty->odpowiedzi = {true};
    wpisz(QString::fromUtf8(p.tekst));
    if (p.usunieci)
      lista().aPrzywroc->trigger();
    else
      QTest::keyClick(lista().DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    EXPECT_EQ(t.komunikaty->wpisy[0].tekst, QString::fromUtf8(p.pytanie));
    EXPECT_EQ(aktyw(p.zmieniony), p.usunieci ? "T" : "N");
    EXPECT_EQ(aktywne(), p.aktywnePo);
    EXPECT_FALSE(lista().timerSzybkieFiltrowanie.isActive());
    lista().reject();
  }
}

// Keys that open a window or hand a patient back, pressed before the filter
// fires: each acts on the first patient the typed text shows, and an editor
// opened so stays on its record while the old timer's time goes by.
TEST_F(PoleceniaListyPacjentow, EnterCtrlEnterAndHistoryActOnThePatientTheTypedTextShows) {
  struct Przypadek {
    const char* opis;
    const char* tryb;
    int klawisz;
    Qt::KeyboardModifiers modyfikatory;
  } przypadki[] = {
      {"Enter edits", "EDYCJA", Qt::Key_Return, Qt::NoModifier},
      {"Ctrl+Enter edits in choose mode", "WYBOR", Qt::Key_Return, Qt::ControlModifier},
      {"Ctrl+H shows the history", "EDYCJA", Qt::Key_H, Qt::ControlModifier},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    otworz(p.tryb, 1);
    int widziany = 0;
    QString blad;
    const bool historia = p.klawisz == Qt::Key_H;
    if (historia) {
      gdy(Form_HistoriaPacjenta, [&] { widziany = Form_HistoriaPacjenta->PacjentID; });
    } else {
      gdy(Form_Pacjenci_Edycja, [&] {
        QTest::qWait(700);
        widziany = Form_Pacjenci_Edycja->lblID->text().toInt();
        Form_Pacjenci_Edycja->edImie->setFocus();
        Form_Pacjenci_Edycja->edImie->selectAll();
        QTest::keyClicks(Form_Pacjenci_Edycja->edImie, "MARIA");
        Form_Pacjenci_Edycja->btnOKClick();
        if (Form_Pacjenci_Edycja->isVisible()) blad = t.komunikaty->ostatni();
      });
    }
    wpisz("nowak a");
    QTest::keyClick(lista().DBGrid1, Qt::Key(p.klawisz), p.modyfikatory);
    QTest::qWait(20);
    EXPECT_EQ(widziany, 4);
    EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
    EXPECT_TRUE(t.komunikaty->wpisy.isEmpty()) << t.komunikaty->ostatni().toStdString();
    if (!historia) {
      EXPECT_EQ(t.baza.wartosc("select IMIE from PACJENCI where ID = 4").toString(), "MARIA");
      EXPECT_EQ(t.baza.wartosc("select IMIE from PACJENCI where ID = 1").toString(), "ADAM");
      t.baza.wykonaj({"update PACJENCI set IMIE = 'ANNA' where ID = 4"});
    }
    lista().reject();
  }
}

// Insert right after typing: the new patient's editor is not moved by the
// filter that was waiting, and what is typed in it is saved.
TEST_F(PoleceniaListyPacjentow, InsertRightAfterTypingKeepsTheNewPatientsEditor) {
  otworz("EDYCJA", 1);
  QString blad;
  gdy(Form_Pacjenci_Edycja, [&] {
    QTest::qWait(700);
    auto& e = *Form_Pacjenci_Edycja;
    for (auto [pole, tekst] : {std::pair{e.edNazwisko, "NOWACKI"}, std::pair{e.edImie, "PAWEL"},
                               std::pair{e.edPESEL, "05211101238"}}) {
      pole->setFocus();
      QTest::keyClicks(pole, QString::fromUtf8(tekst));
    }
    e.btnOKClick();
    if (e.isVisible()) blad = t.komunikaty->ostatni();
  });
  wpisz("nowak");
  QTest::keyClick(lista().DBGrid1, Qt::Key_Insert);
  EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
  EXPECT_EQ(t.baza.wartosc("select NAZWISKO || ' ' || IMIE from PACJENCI where ID > 6").toString(), "NOWACKI PAWEL");
  EXPECT_EQ(t.baza.wartosc("select count(*) from PACJENCI").toInt(), 7);
}

// Choose mode: a name typed and Enter at once hands back the patient the name
// shows, not the first row of the list before the filter.
TEST_F(PoleceniaListyPacjentow, ChooseModeEnterRightAfterTypingHandsBackThePatientTyped) {
  for (const char* tekst : {"nowak", "kowalczyk ag", "700303"}) {
    SCOPED_TRACE(tekst);
    otworz("WYBOR", 1);
    wpisz(tekst);
    QTest::keyClick(lista().DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(lista().isVisible());
    EXPECT_EQ(lista().result(), QDialog::Accepted);
    const int oczekiwany = QString(tekst) == "nowak" ? 4 : QString(tekst) == "700303" ? 3 : 2;
    EXPECT_EQ(lista().WybraneID, oczekiwany);
  }
}

// A double click means the row under the mouse: when the filter that was
// waiting takes that row away, nothing is chosen.
TEST_F(PoleceniaListyPacjentow, ADoubleClickChoosesTheRowClickedOnlyIfTheFilterKeepsIt) {
  otworz("WYBOR", 1);
  wpisz("nowak");
  lista().DBGrid1DblClick();
  EXPECT_TRUE(lista().isVisible());
  EXPECT_EQ(lista().WybraneID, 0);
  EXPECT_EQ(ds().intValue("ID"), 4);  // the list now shows what was typed
  lista().DBGrid1DblClick();
  EXPECT_FALSE(lista().isVisible());
  EXPECT_EQ(lista().WybraneID, 4);
}

// The record disappears while the question waits: deleted at another station,
// or taken off the list by a reload. The answer is reported and changes nothing.
TEST_F(PoleceniaListyPacjentow, ARecordGoneBetweenTheQuestionAndTheAnswerIsReportedAndLeftAlone) {
  struct Przypadek {
    const char* opis;
    std::function<void(OknoGlowneTestowe&)> wTrakcie;
    QString komunikat;
  } przypadki[] = {
      {"deleted elsewhere",
       [](OknoGlowneTestowe& o) {
         auto inna = o.baza.drugiePolaczenie();
         Statement usun(*inna, "delete from PACJENCI where ID = 2");
         usun.execute();
         inna->commitRetaining();
       },
       PolecenieListy::UsunietyGdzieIndziej()},
      {"off the list",
       [](OknoGlowneTestowe&) {
         Form_Pacjenci->edFiltruj->setText("NOWAK");
         Form_Pacjenci->FiltrWlaczony = false;
         Form_Pacjenci->aFiltrujExecute();
       },
       PolecenieListy::BrakNaLiscie()},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    t.baza.wykonaj({"update or insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) "
                    "values (2, 'KOWALCZYK', 'AGNIESZKA', '85020212343', 'T') matching (ID)"});
    otworz("EDYCJA", 2);
    t.komunikaty->przyPytaniu = [&] { p.wTrakcie(t); };
    t.komunikaty->odpowiedzi = {true};
    QTest::keyClick(lista().DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(t.komunikaty->teksty().size(), 2);
    EXPECT_EQ(t.komunikaty->teksty()[0], "Na pewno usunąć z listy pacjenta [2] 'KOWALCZYK AGNIESZKA'");
    EXPECT_EQ(t.komunikaty->teksty()[1], p.komunikat);
    EXPECT_EQ(t.komunikaty->ileSygnalow(), 1);
    EXPECT_EQ(ds().state(), Dataset::Browse);
    EXPECT_EQ(aktywne(), p.opis == std::string("deleted elsewhere") ? "1,3,4" : "1,2,3,4");
    t.komunikaty->przyPytaniu = nullptr;
    lista().reject();
  }
}
