// Dialog openings (FormShow / FormClose) and the OK / Anuluj row, on real
// widgets driven by keys and clicks.
#include "ui/OknoDialogowe.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class OknoLiczace : public OknoDialogowe {
 public:
  explicit OknoLiczace(Otwieranie o) : OknoDialogowe(o) {}
  int pokazy = 0, zamkniecia = 0;
  int wynikPrzyZamknieciu = -1;

 protected:
  void FormShow() override { ++pokazy; }
  void FormClose() override {
    ++zamkniecia;
    wynikPrzyZamknieciu = result();
  }
};

struct Kroki {
  const char* nazwa;
  OknoDialogowe::Otwieranie tryb;
  // After show; hide; show; done(Accepted); done(Rejected):
  int pokazyPoPonownym, zamknieciaPoUkryciu, zamknieciaPoDone, zamknieciaPoDrugimDone;
};

}  // namespace

TEST(OknoDialogowe, EachModeOpensAndClosesAsItsWindowsNeed) {
  using O = OknoDialogowe::Otwieranie;
  const Kroki przypadki[] = {
      // A list closed only by its buttons: a hide in between is no closing.
      {"DoZamkniecia", O::DoZamkniecia, 1, 0, 1, 1},
      // A list whose hiding closes it: shown again, it opens again.
      {"DoUkrycia", O::DoUkrycia, 2, 1, 2, 2},
      // Every show reloads; every done() closes.
      {"KazdyPokaz", O::KazdyPokaz, 2, 0, 1, 2},
  };
  for (const Kroki& k : przypadki) {
    SCOPED_TRACE(k.nazwa);
    OknoLiczace okno(k.tryb);
    okno.show();
    EXPECT_EQ(okno.pokazy, 1);
    EXPECT_TRUE(okno.Otwarte());
    okno.hide();
    EXPECT_EQ(okno.zamkniecia, k.zamknieciaPoUkryciu);
    okno.show();
    EXPECT_EQ(okno.pokazy, k.pokazyPoPonownym);
    okno.done(QDialog::Accepted);
    EXPECT_EQ(okno.zamkniecia, k.zamknieciaPoDone);
    EXPECT_FALSE(okno.Otwarte());
    EXPECT_FALSE(okno.isVisible());
    okno.done(QDialog::Rejected);
    EXPECT_EQ(okno.zamkniecia, k.zamknieciaPoDrugimDone);
  }
}

TEST(OknoDialogowe, FormCloseSeesHowTheDialogWasClosed) {
  for (int wynik : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
    OknoLiczace okno(OknoDialogowe::Otwieranie::DoZamkniecia);
    okno.show();
    okno.done(wynik);
    EXPECT_EQ(okno.wynikPrzyZamknieciu, wynik);
    EXPECT_EQ(okno.result(), wynik);
  }
}

TEST(OknoDialogowe, ExecOpensOnceAndEscClosesOnce) {
  OknoLiczace okno(OknoDialogowe::Otwieranie::DoZamkniecia);
  QTimer::singleShot(0, &okno, [&] { QTest::keyClick(&okno, Qt::Key_Escape); });
  EXPECT_EQ(okno.exec(), QDialog::Rejected);
  EXPECT_EQ(okno.pokazy, 1);
  EXPECT_EQ(okno.zamkniecia, 1);
}

namespace {

struct OknoZPrzyciskami : QDialog {
  explicit OknoZPrzyciskami(OpcjeOkAnuluj opcje) {
    pole = new QLineEdit(this);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pole);
    uklad->addLayout(wierszOkAnuluj(this, ok, anuluj, std::move(opcje)));
  }
  QLineEdit* pole = nullptr;
  QPushButton *ok = nullptr, *anuluj = nullptr;
};

// Runs the dialog, gives `fokus` the focus, presses `klawisz`; what exec() returned,
// or -1 when the key closed nothing (the dialog is then rejected by hand).
int PoKlawiszu(OknoZPrzyciskami& okno, QWidget* fokus, int klawisz) {
  QTimer::singleShot(0, &okno, [&okno, fokus, klawisz] {
    fokus->setFocus();
    QTest::keyClick(fokus, Qt::Key(klawisz));
    if (okno.isVisible()) {
      okno.done(-1);
    }
  });
  return okno.exec();
}

}  // namespace

TEST(PrzyciskiOkAnuluj, CaptionsNamesAndOrder) {
  OknoZPrzyciskami okno({});
  EXPECT_EQ(okno.ok->text(), "OK");
  EXPECT_EQ(okno.anuluj->text(), "Anuluj");
  EXPECT_EQ(okno.findChild<QPushButton*>("btnOK"), okno.ok);
  EXPECT_EQ(okno.findChild<QPushButton*>("btnAnuluj"), okno.anuluj);
  okno.show();
  EXPECT_LT(okno.ok->x(), okno.anuluj->x());
  EXPECT_TRUE(okno.ok->isDefault());
}

TEST(PrzyciskiOkAnuluj, ClicksRunOkAndRejectOnAnuluj) {
  int naOK = 0;
  OknoZPrzyciskami okno({.naOK = [&] { ++naOK; }});
  okno.show();
  QTest::mouseClick(okno.ok, Qt::LeftButton);
  EXPECT_EQ(naOK, 1);
  EXPECT_TRUE(okno.isVisible());  // OK with its own action does not close by itself
  QTest::mouseClick(okno.anuluj, Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.result(), QDialog::Rejected);
}

TEST(PrzyciskiOkAnuluj, WhatEnterAndEscDoByTheWindowsChoice) {
  struct P {
    const char* nazwa;
    OpcjeOkAnuluj opcje;
    bool naAnuluj;  // where the focus is
    int klawisz, wynik;
  } przypadki[] = {
      {"Enter in a field presses OK", {}, false, Qt::Key_Return, QDialog::Accepted},
      {"Esc cancels", {}, false, Qt::Key_Escape, QDialog::Rejected},
      {"Enter on Anuluj still presses OK", {}, true, Qt::Key_Return, QDialog::Accepted},
      {"Enter on Anuluj cancels", {.anulujZFokusemBierzeEnter = true}, true, Qt::Key_Return, QDialog::Rejected},
      {"no default: Enter in a field closes nothing",
       {.okDomyslny = false, .okZFokusemBierzeEnter = false},
       false,
       Qt::Key_Return,
       -1},
  };
  for (P& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    OknoZPrzyciskami okno(p.opcje);
    EXPECT_EQ(PoKlawiszu(okno, p.naAnuluj ? static_cast<QWidget*>(okno.anuluj) : okno.pole, p.klawisz), p.wynik);
  }
}

TEST(OknoDialogowe, RestoreFromMinimisedIsNoNewOpening) {
  // What was typed in an editor, or the list's place, survives a minimise.
  using O = OknoDialogowe::Otwieranie;
  for (O tryb : {O::DoZamkniecia, O::DoUkrycia, O::KazdyPokaz}) {
    SCOPED_TRACE(int(tryb));
    OknoLiczace okno(tryb);
    okno.show();
    QApplication::processEvents();
    okno.showMinimized();
    QApplication::processEvents();
    okno.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.pokazy, 1);
    EXPECT_EQ(okno.zamkniecia, 0);
    EXPECT_TRUE(okno.Otwarte());
  }
}
