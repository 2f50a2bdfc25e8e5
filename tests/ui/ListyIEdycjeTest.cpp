/*
 * Drives a real list grid and a bound line edit over a Dataset opened on three seeded BADANIA
 * rows, which its select sorts by KOD into A1, B2, C3. The grid's current row and the dataset's
 * record follow each other both ways. A bound field shows the current row and writes what is typed
 * into it. A row in Edit keeps the dataset where it is whatever the grid is asked to do. SetUp
 * seeds the rows and sets the select and update texts before open(), so each test starts from
 * those three rows.
 */
#include "db/Dataset.h"
#include "support/BazaTestowa.h"
#include "ui/Kolory.h"
#include "ui/PowiazanieEdycji.h"
#include "ui/SiatkaListy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

class ListyIEdycje : public ::testing::Test {
 protected:
  void SetUp() override {
    baza.wykonaj({"insert into BADANIA (ID, KOD, NAZWA, USUN) values (1, 'A1', 'Morfologia', 'N')",
                  "insert into BADANIA (ID, KOD, NAZWA, USUN) values (2, 'B2', 'Glukoza', 'N')",
                  "insert into BADANIA (ID, KOD, NAZWA, USUN) values (3, 'C3', 'Lipidogram', 'N')"});
    ds.setSelectSql("select * from BADANIA order by KOD");
    ds.setUpdateSql("update BADANIA set ID = :ID, KOD = :KOD, NAZWA = :NAZWA, USUN = :USUN where ID = :OLD_ID");
    ds.open();
  }
  BazaTestowa baza;
  Dataset ds{baza.polaczenie()};
};

TEST_F(ListyIEdycje, GridAndDatasetFollowEachOther) {
  SiatkaListy s;
  s.ustaw(&ds, {{"ID", "ID"}, {"KOD", "Kod", Qt::AlignCenter}, {"NAZWA", "Nazwa"}});
  s.show();
  EXPECT_EQ(s.model()->rowCount(), 3);
  EXPECT_EQ(s.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Kod");
  // Row 2 is C3: moving the dataset moves the grid's current index with it.
  ds.moveTo(2);
  EXPECT_EQ(s.currentIndex().row(), 2);
  s.setFocus();
  // The key goes to the grid, not the dataset: Up from row 2 lands on row 1, which the dataset
  // follows, so KOD reads B2.
  QTest::keyClick(&s, Qt::Key_Up);
  EXPECT_EQ(ds.recNo(), 1);
  EXPECT_EQ(ds.text("KOD"), "B2");
}

TEST_F(ListyIEdycje, BoundEditShowsTheRowAndWritesWhatIsTyped) {
  QLineEdit nazwa;
  PowiazanieEdycji p;
  p.tekst(&nazwa, "NAZWA", true);
  p.ustawDataset(&ds);
  EXPECT_EQ(nazwa.text(), "Morfologia");
  ds.moveTo(1);
  EXPECT_EQ(nazwa.text(), "Glukoza");
  ds.edit();
  nazwa.clear();
  QTest::keyClicks(&nazwa, "zo");
  for (const QString& z : {QString("ł"), QString("ć")}) {
    // A key code of 0 with only the text filled in delivers letters such as ł and ć, which have no
    // Qt key of their own.
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, z);
    QApplication::sendEvent(&nazwa, &k);
  }
  // "zo" followed by ł and ć comes out as ZOŁĆ: the field shows what was typed in upper case, and
  // the dataset gets the same text.
  EXPECT_EQ(nazwa.text(), "ZOŁĆ");
  EXPECT_EQ(ds.text("NAZWA"), "ZOŁĆ");
  ds.post();
  EXPECT_EQ(baza.wartosc("select NAZWA from BADANIA where ID = 2").toString(), "ZOŁĆ");
}

// A row being edited keeps its place: a click or a key on another row of the
// grid neither moves the dataset nor posts the half-typed row.
TEST_F(ListyIEdycje, TheGridDoesNotMoveOffARowBeingEdited) {
  SiatkaListy s;
  s.ustaw(&ds, {{"ID", "ID"}, {"KOD", "Kod"}, {"NAZWA", "Nazwa"}});
  s.show();
  ds.moveTo(1);
  ds.edit();
  ds.setValue("NAZWA", "W TRAKCIE");
  s.setFocus();
  QTest::keyClick(&s, Qt::Key_Down);
  // Setting the index directly has to be refused as well as the key, so the dataset stays on row 1
  // in Edit.
  s.setCurrentIndex(s.model()->index(0, 0));
  EXPECT_EQ(ds.state(), Dataset::Edit);
  EXPECT_EQ(ds.recNo(), 1);
  EXPECT_EQ(ds.text("NAZWA"), "W TRAKCIE");
  EXPECT_EQ(baza.wartosc("select NAZWA from BADANIA where ID = 2").toString(), "Glukoza");
  ds.cancel();
  // Once the edit is cancelled, the grid moves the dataset again.
  s.setCurrentIndex(s.model()->index(2, 0));
  EXPECT_EQ(ds.recNo(), 2);
}
