// The inactivity logout while windows are open: the visit editor with the
// patient list opened from it. Both are covered while the prompt waits and
// after a failed login, nothing in them is reachable, and a successful login
// gives them back with what was typed; nothing is cancelled by the logout.
#include "app/PanelSiatki.h"
#include "app/PlikLogowania.h"
#include "app/TForm_Logowanie.h"
#include "app/ZaslonaOkien.h"
#include "db/Dataset.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/SiatkaDniaWidok.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/SiatkaListy.h"
#include "visits/Gdy.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void przychodnia(BazaTestowa& b) {
  ASSERT_TRUE(ZapiszPlikLogowania(b.katalog() + "logow.db", "admin", "tajne"));
  const QString dzis = "'" + QDate::currentDate().toString("yyyy-MM-dd") + "'";
  b.wykonaj({"insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', 0, 'N')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'KOWALSKI', 'JAN', '70030312354', 'T')",
             "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'NOWAK', 'ANNA', '90040412466', 'T')",
             "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (11, 2, 1, 0, " + dzis +
                 ", '08:00')"});
}

// Types into the login window once it is up (it is modal).
void GdyLogowanie(std::function<void()> co) { Gdy(Form_Logowanie, std::move(co)); }

void Zaloguj(const QString& uzytkownik, const QString& haslo) {
  Form_Logowanie->Edit1->setText(uzytkownik);
  QTest::keyClick(Form_Logowanie->Edit1, Qt::Key_Return);
  Form_Logowanie->Edit2->setText(haslo);
  QTest::keyClick(Form_Logowanie->Edit2, Qt::Key_Return);
}

}  // namespace

class WylogowanieZOknami : public ::testing::Test {
 protected:
  void SetUp() override {
    GdyLogowanie([] { Zaloguj("admin", "tajne"); });
    t.uruchomStart();
    ASSERT_TRUE(okno().Stan.Zalogowany);
    t.komunikaty->wyczysc();
    QApplication::setActiveWindow(&okno());
  }
  TForm1& okno() { return t.okno(); }
  // The cover of a window shows and hides all of it: its picture is the cover's.
  void zasloniete(QWidget* w, const char* opis) {
    SCOPED_TRACE(opis);
    QWidget* zaslona = okno().Zaslona().zaslonaOkna(w);
    ASSERT_NE(zaslona, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(zaslona->isVisible());
    EXPECT_EQ(zaslona->geometry(), w->rect());
    EXPECT_EQ(w->grab().toImage(), zaslona->grab().toImage());
  }

  OknoGlowneTestowe t{przychodnia, false};
};

TEST_F(WylogowanieZOknami, TheEditorAndThePatientListAreCoveredAndComeBackAsTheyWereAfterTheLogin) {
  TForm_EdycjaWizyty& ed = *Form_EdycjaWizyty;
  TForm_Pacjenci& lista = *Form_Pacjenci;
  bool logowanieZaZaslonami = false, grafikUkryty = false, poNieudanymZasloniete = false;
  bool listaNietknieta = false, poZalogowaniuOdsloniete = false;
  QString filtrPo, godzinaPo;

  // Step 3, after a cancelled prompt: still covered; keys reach nothing; the
  // cover's "Zaloguj" asks again and the right answer uncovers both.
  const auto poAnulowaniu = [&] {
    poNieudanymZasloniete = okno().Zaslona().zaslonaOkna(&lista) && okno().Zaslona().zaslonaOkna(&ed);
    zasloniete(&lista, "list after the cancelled prompt");
    // Keys at the list behind and at its cover: none closes, asks, adds or moves anything.
    QWidget* zaslona = okno().Zaslona().zaslonaOkna(&lista);
    for (QWidget* cel : {static_cast<QWidget*>(lista.DBGrid1), zaslona})
      for (int k : {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Tab, Qt::Key_F5})
        QTest::keyClick(cel, Qt::Key(k));
    QTest::keyClick(lista.DBGrid1, Qt::Key_H, Qt::ControlModifier);
    listaNietknieta = lista.isVisible() && t.komunikaty->wpisy.isEmpty() && !Form_Logowanie->isVisible() &&
                      lista.sqlPacjenci().state() == Dataset::Browse && lista.edFiltruj->text() == "kow";
    GdyLogowanie([] { Zaloguj("admin", "tajne"); });
    auto* zaloguj = okno().Zaslona().zaslonaOkna(&lista)->findChild<QPushButton*>("btnZaloguj");
    ASSERT_NE(zaloguj, nullptr);
    QTest::mouseClick(zaloguj, Qt::LeftButton);
    poZalogowaniuOdsloniete = !okno().Zaslona().aktywna() && !okno().Zaslona().zaslonaOkna(&lista) &&
                              !okno().Zaslona().zaslonaOkna(&ed) && okno().Stan.Zalogowany;
    filtrPo = lista.edFiltruj->text();
    ASSERT_TRUE(lista.sqlPacjenci().locate("ID", 1));
    lista.btnOKClick();
  };
  // Step 2, the prompt after the timeout: both windows covered, the grid hidden.
  const auto pytanie = [&] {
    logowanieZaZaslonami = true;
    grafikUkryty = okno().panelSiatki->NapisWidoczny();
    zasloniete(&ed, "editor");
    zasloniete(&lista, "list");
    if (!qEnvironmentVariable("ORBE_ZRZUTY").isEmpty())
      lista.grab().save(qEnvironmentVariable("ORBE_ZRZUTY") + "/zaslona.png");
    EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Edit);
    Form_Logowanie->reject();
    QTimer::singleShot(0, poAnulowaniu);
  };
  // Step 1, in the list opened from the editor: something typed, then the
  // countdown (shortened) runs out with nobody touching anything.
  Gdy(&ed, [&] {
    ed.DBEdit2->selectAll();
    QTest::keyClicks(ed.DBEdit2, "1130");
    Gdy(&lista, [&] {
      // The visit's patient is the list's first filter: Esc clears it.
      QTest::keyClick(lista.DBGrid1, Qt::Key_Escape);
      QTest::keyClicks(lista.DBGrid1, "kow");
      ASSERT_TRUE(QTest::qWaitFor([&] { return !lista.timerSzybkieFiltrowanie.isActive(); }, 3000));
      GdyLogowanie(pytanie);
      okno().timerLogowanieTimeOut.start(200);
    });
    ed.btnWyborPacjenta->click();
    godzinaPo = ed.DBEdit2->text();
    ed.btnOK->click();
  });
  const auto& wiersze = okno().SG1->Wiersze();
  for (int i = 0; i < static_cast<int>(wiersze.size()); ++i)
    if (wiersze[i][SiatkaDnia::KolId] == "11") okno().WybierzWiersz(i);
  okno().OdswiezAkcje();
  okno().aWizytaEdytuj->trigger();

  EXPECT_TRUE(logowanieZaZaslonami);
  EXPECT_TRUE(grafikUkryty);
  EXPECT_TRUE(poNieudanymZasloniete);
  EXPECT_TRUE(listaNietknieta);
  EXPECT_TRUE(poZalogowaniuOdsloniete);
  EXPECT_EQ(filtrPo, "kow");
  EXPECT_EQ(godzinaPo, "11:30");
  EXPECT_FALSE(ed.isVisible());
  // What was typed before the logout is what was saved after it.
  EXPECT_EQ(t.baza.wartosc("select PACJENT_ID || ' ' || GODZ from WIZYTY where ID = 11").toString(), "1 11:30:00.0000");
  EXPECT_FALSE(okno().panelSiatki->NapisWidoczny());
  EXPECT_TRUE(okno().timerLogowanieTimeOut.isActive());
}

// While the hourglass shows a long operation, the logout waits for its end.
TEST_F(WylogowanieZOknami, TheLogoutWaitsForAnOperationBehindTheHourglass) {
  bool zapytano = false;
  GdyLogowanie([&] {
    zapytano = true;
    Zaloguj("admin", "tajne");
  });
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  okno().timerLogowanieTimeOut.start(20);
  QTest::qWait(300);
  EXPECT_FALSE(zapytano);
  EXPECT_TRUE(okno().Stan.Zalogowany);
  QGuiApplication::restoreOverrideCursor();
  EXPECT_TRUE(QTest::qWaitFor([&] { return zapytano; }, 3000));
  EXPECT_TRUE(okno().Stan.Zalogowany);
}
