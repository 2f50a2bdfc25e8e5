// The patient list's filter box with and without its word mode, in the real
// window over a small register: the list's own filter stays as it was while
// the mode is off; on, words in any order without diacritics, a birth date or
// a PESEL prefix find the patient, from the box, the quick filter and a caller.
#include "patients/SlowaSzukania.h"
#include "patients/TForm_Pacjenci.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/SiatkaListy.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString wstaw(int id, const char* nazwisko, const char* imie, const char* pesel, const char* poczta, const char* ur) {
  return QString::fromUtf8("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, POCZTA, DATAUR, AKTYW) "
                           "values (%1, '%2', '%3', '%4', '%5', '%6', 'T')")
      .arg(id)
      .arg(QString::fromUtf8(nazwisko), QString::fromUtf8(imie), pesel, QString::fromUtf8(poczta), ur);
}

class ListaPacjentowSlowa : public ::testing::Test {
 protected:
  OknoGlowneTestowe t;
  void SetUp() override {
    t.komunikaty->wyczysc();
    t.baza.wykonaj({wstaw(1, "ŻÓŁĆ", "ANNA", "80051712345", "WIELICZKA", "1980-05-17"),
                    wstaw(2, "ŻÓŁĆ", "PIOTR", "55010254321", "KRAKÓW", "1955-01-02"),
                    wstaw(3, "KOWALSKA", "ANNA", "90121200001", "ŁÓDŹ", "1990-12-12"),
                    wstaw(4, "ANNOWSKI", "ADAM", "70010100003", "ZAKOPANE", "1970-01-01")});
  }
  void TearDown() override {
    if (okno().isVisible()) okno().reject();
    QApplication::processEvents();
  }
  TForm_Pacjenci& okno() { return *Form_Pacjenci; }
  void otworz(const QString& tryb = "EDYCJA", const QString& filtr = QString()) {
    okno().Tryb = tryb;
    okno().WybraneID = 0;
    okno().FiltrPoczatkowy = filtr;
    okno().open();
    okno().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno()));
  }
  void filtruj(const QString& tekst) {
    okno().edFiltruj->setFocus();
    okno().edFiltruj->setText(tekst);
    QTest::keyClick(okno().edFiltruj, Qt::Key_Return);
  }
  QList<int> id() {
    QList<int> l;
    for (int i = 0; i < okno().sqlPacjenci().count(); ++i) l << okno().sqlPacjenci().valueAt(i, "ID").toInt();
    return l;
  }
};

}  // namespace

TEST_F(ListaPacjentowSlowa, OffByDefaultTheBoxFiltersAsTheListAlwaysHas) {
  otworz();
  EXPECT_FALSE(okno().cbxSzukaniePoSlowach->isChecked());
  filtruj("zolc anna");
  EXPECT_TRUE(okno().FiltrWlaczony);
  EXPECT_TRUE(id().isEmpty());
  EXPECT_EQ(okno().Dane().Warunki.linie, WarunkiPacjentow::BudujWarunki(true, "zolc anna", false).linie);
  EXPECT_TRUE(okno().Dane().Warunki.zrodlo.isEmpty());
  filtruj(QString::fromUtf8("żółć a"));
  EXPECT_EQ(id(), QList<int>{1});
  filtruj("anna");
  EXPECT_TRUE(id().isEmpty()) << "a first name alone is no prefix of surname and name";
}

TEST_F(ListaPacjentowSlowa, CtrlLSwitchesTheModeAndAFilterThatIsOnFollowsAtOnce) {
  otworz();
  EXPECT_TRUE(okno().aSzukaniePoSlowach->statusTip().contains("Ctrl+L"));
  EXPECT_TRUE(okno().cbxSzukaniePoSlowach->toolTip().contains("Ctrl+L"));
  filtruj("zolc anna");
  ASSERT_TRUE(id().isEmpty());
  okno().DBGrid1->setFocus();
  QTest::keyClick(okno().DBGrid1, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(okno().cbxSzukaniePoSlowach->isChecked());
  EXPECT_EQ(id(), QList<int>{1});
  EXPECT_EQ(okno().lblWyniki->text(), "Wyników: 1.  Strona 1/1");
  struct Przypadek {
    const char* tekst;
    QList<int> id;
  } tabela[] = {
      {"ANNA żółć", {1}},
      {"anna", {3, 1}},
      {"ann", {4, 3, 1}},  // ANNOWSKI, KOWALSKA, ŻÓŁĆ in Polish order
      {"lodz", {3}},
      {"17-05-1980", {1}},
      {"5501", {2}},
      {"zolc 55", {2}},
  };
  for (const auto& p : tabela) {
    filtruj(QString::fromUtf8(p.tekst));
    EXPECT_EQ(id(), p.id) << p.tekst;
  }
  // Off again: back to the prefix of surname and name.
  filtruj("zolc anna");
  QTest::keyClick(okno().DBGrid1, Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(okno().cbxSzukaniePoSlowach->isChecked());
  EXPECT_TRUE(id().isEmpty());
  // A filter that is off stays off whatever the mode.
  QTest::keyClick(okno().DBGrid1, Qt::Key_Escape);
  ASSERT_FALSE(okno().FiltrWlaczony);
  QTest::keyClick(okno().DBGrid1, Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(okno().FiltrWlaczony);
  EXPECT_EQ(id().size(), 4);
}

// More than a count reads: the label says so in the list's own form, the
// pages follow one another to the last match, each patient once, and a
// narrower search counts exactly again.
TEST_F(ListaPacjentowSlowa, ManyMatchesAreCountedUpToTheLimitAndPagedToTheEnd) {
  QStringList sql;
  // KRAKÓW and KOWAL: two words of one patient start with K.
  for (int id = 10; id < 1130; ++id)
    sql << wstaw(id, id % 3 ? "KOWAL" : "NOWAK", id % 2 ? "JAN" : "EWA", qPrintable(QString::number(60000000000LL + id)),
                 id % 4 ? "KRAKÓW" : "GDAŃSK", "1960-01-01");
  t.baza.wykonaj(sql);
  otworz();
  okno().cbxSzukaniePoSlowach->click();
  filtruj("k");
  EXPECT_EQ(okno().lblWyniki->text(), "Wyników: ponad 1 000.  Strona 1");
  QList<int> widziane = id();
  for (int strona = 2; okno().aNastepna->isEnabled(); ++strona) {
    okno().aNastepna->trigger();
    EXPECT_EQ(okno().lblWyniki->text(), QStringLiteral("Wyników: ponad 1 000.  Strona %1").arg(strona));
    widziane << id();
  }
  // Every K word's patient: KOWAL, KRAKÓW, and the fixture's KRAKÓW and KOWALSKA.
  QList<int> oczekiwane{2, 3};
  for (int id = 10; id < 1130; ++id)
    if (id % 3 || id % 4) oczekiwane << id;
  std::sort(widziane.begin(), widziane.end());
  EXPECT_EQ(widziane, oczekiwane);
  filtruj("nowak ewa gdansk");
  int ile = 0;
  for (int id = 10; id < 1130; ++id) ile += id % 3 == 0 && id % 2 == 0 && id % 4 == 0;
  EXPECT_EQ(okno().lblWyniki->text(), QStringLiteral("Wyników: %1.  Strona 1/1").arg(ile));
}

TEST_F(ListaPacjentowSlowa, TheQuickFilterAndTheVisitEditorsPeselWorkInTheMode) {
  otworz();
  okno().cbxSzukaniePoSlowach->click();
  okno().DBGrid1->setFocus();
  for (const QString& z : {"z", "o", " ", "a", "n"}) {
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, z);
    QApplication::sendEvent(okno().DBGrid1, &k);
  }
  EXPECT_EQ(okno().edFiltruj->text(), "zo an");
  ASSERT_TRUE(QTest::qWaitFor([&] { return okno().FiltrWlaczony; }, 5000));
  EXPECT_EQ(id(), QList<int>{1});
  okno().reject();
  // The mode lasts while the program runs; a caller's PESEL still finds its patient.
  otworz("WYBOR", "55010254321");
  EXPECT_TRUE(okno().cbxSzukaniePoSlowach->isChecked());
  EXPECT_EQ(id(), QList<int>{2});
}
