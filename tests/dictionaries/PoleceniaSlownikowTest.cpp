// The rule every list window's commands keep: a quick filter still waiting is
// applied before the command, and a record named in a question is found again
// by its key after the answer (reported and left alone when it is gone).
#include "app/Okna.h"
#include "db/Dataset.h"
#include "db/Statement.h"
#include "dictionaries/TForm_Badania.h"
#include "dictionaries/TForm_Lekarze.h"
#include "dictionaries/TForm_Porady.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/PolecenieListy.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void slowniki(BazaTestowa& b) {
  b.wykonaj({"insert into BADANIA (ID, KOD, NAZWA, USUN) values (1, 'MORF', 'Morfologia krwi', 'N')",
             "insert into BADANIA (ID, KOD, NAZWA, USUN) values (2, 'ALAT', 'Próba wątrobowa', 'N')",
             "insert into BADANIA (ID, KOD, NAZWA, USUN) values (3, 'GLU', 'Glukoza', 'N')",
             "insert into PORADY (ID, KOD, NAZWA) values (1, 'P01', 'Porada lekarska')",
             "insert into PORADY (ID, KOD, NAZWA) values (2, 'P02', 'Porada pielęgniarska')",
             "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', 0, 'N')",
             "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'BOREK', 'EWA', 0, 'N')"});
}

void pokaz(QDialog& o) {
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
}

}  // namespace

class PoleceniaSlownikow : public ::testing::Test {
 protected:
  void SetUp() override { t.komunikaty->wyczysc(); }
  void TearDown() override {
    t.komunikaty->przyPytaniu = nullptr;
    for (QDialog* o : {static_cast<QDialog*>(Form_Badania), static_cast<QDialog*>(Form_Porady),
                       static_cast<QDialog*>(Form_Lekarze)})
      if (o->isVisible()) o->reject();
  }
  QString wartosci(const QString& sql) { return t.baza.wartosc(sql).toString(); }
  OknoGlowneTestowe t{slowniki, true};
};

// Typed into the examination list and Delete or Enter before the 200 ms
// filter fires: the command acts on the examination the typed text shows.
TEST_F(PoleceniaSlownikow, ExaminationCommandsRightAfterTypingActOnWhatTheTextShows) {
  TForm_Badania& o = *Form_Badania;
  o.Tryb = "EDYCJA";
  o.WybraneID = 1;
  pokaz(o);
  ASSERT_EQ(o.dataset().intValue("ID"), 1);
  // The box waits as long as a person reads it; the timers run meanwhile.
  t.komunikaty->przyPytaniu = [] { QTest::qWait(400); };
  t.komunikaty->odpowiedzi = {true};
  QTest::keyClicks(o.SG, "gluk");
  ASSERT_TRUE(o.timerSzybkieFiltrowanie.isActive());
  QTest::keyClick(o.SG, Qt::Key_Delete);
  ASSERT_EQ(t.komunikaty->teksty().size(), 1);
  EXPECT_EQ(t.komunikaty->teksty()[0], "Na pewno usunąć badanie?\n\n[GLU]  Glukoza");
  EXPECT_EQ(wartosci("select list(ID, ',') from (select ID from BADANIA where USUN = 'T' order by ID)"), "3");
  o.reject();

  o.Tryb = "WYBOR";
  o.WybraneID = 1;
  pokaz(o);
  QTest::keyClicks(o.SG, "robo");
  ASSERT_TRUE(o.timerSzybkieFiltrowanie.isActive());
  QTest::keyClick(o.SG, Qt::Key_Return);
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_EQ(o.WybraneID, 2);
}

// The record is deleted at another station while the removal question waits:
// the answer is reported and nothing is written.
TEST_F(PoleceniaSlownikow, ARecordDeletedElsewhereWhileTheQuestionWaitsIsReportedAndLeftAlone) {
  struct Przypadek {
    const char* tabela;
    QDialog* okno;
    Dataset* dataset;
    QAction* usun;
  } przypadki[] = {
      {"BADANIA", Form_Badania, &Form_Badania->dataset(), Form_Badania->aUsun},
      {"PORADY", Form_Porady, &Form_Porady->dataset(), Form_Porady->aUsun},
      {"LEKARZE", Form_Lekarze, Form_Lekarze->sqlLekarze, Form_Lekarze->aUsun},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tabela);
    const QString tabela = QString::fromLatin1(p.tabela);
    pokaz(*p.okno);
    ASSERT_TRUE(p.dataset->locate("ID", 2));
    const int innych = t.baza.wartosc("select count(*) from " + tabela + " where ID <> 2").toInt();
    t.komunikaty->wyczysc();
    t.komunikaty->przyPytaniu = [&] {
      auto inna = t.baza.drugiePolaczenie();
      Statement usun(*inna, "delete from " + tabela + " where ID = 2");
      usun.execute();
      inna->commitRetaining();
    };
    t.komunikaty->odpowiedzi = {true};
    p.usun->trigger();
    ASSERT_EQ(t.komunikaty->teksty().size(), 2);
    EXPECT_EQ(t.komunikaty->teksty()[1], PolecenieListy::UsunietyGdzieIndziej());
    EXPECT_EQ(p.dataset->state(), Dataset::Browse);
    EXPECT_EQ(t.baza.wartosc("select count(*) from " + tabela).toInt(), innych);
    t.komunikaty->przyPytaniu = nullptr;
    p.okno->reject();
  }
  EXPECT_EQ(wartosci("select USUN from BADANIA where ID = 1"), "N");
  EXPECT_EQ(wartosci("select USUN from LEKARZE where ID = 1"), "N");
}
