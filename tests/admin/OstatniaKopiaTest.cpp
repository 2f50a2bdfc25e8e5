// The main window's status bar tells when the last good backup was made.
#include "admin/TForm_BazaDanych.h"
#include "support/OknoGlowneTestowe.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(OstatniaKopia, TheStatusBarWarnsUntilABackupIsMadeAndThenShowsItsDate) {
  OknoGlowneTestowe t(OknoGlowneTestowe::JedenLekarz, true);
  QLabel* l = t.okno().lblOstatniaKopia;
  EXPECT_EQ(l->text(), "Ostatnia kopia: brak");
  // A filled background and a non-empty tooltip are the label's warning look, shown here because
  // no backup has been recorded yet.
  EXPECT_TRUE(l->autoFillBackground());
  EXPECT_FALSE(l->toolTip().isEmpty());

  // A week and a day ago: still a warning.
  t.baza.wykonaj({"insert into ORBE_KOPIE (WYKONANO, PLIK) values (dateadd(-8 day to current_timestamp), 'x')"});
  // The label is refreshed on demand, so the row inserted eight days back appears only after this
  // call; eight days is past the limit, so the warning look stays.
  t.okno().PokazOstatniaKopie();
  EXPECT_EQ(l->text(), "Ostatnia kopia: " + QDate::currentDate().addDays(-8).toString("dd-MM-yyyy"));
  EXPECT_TRUE(l->autoFillBackground());

  QTemporaryDir kopie;
  // The script runs while the database window is open. It sends the save dialog into the temporary
  // folder, selects row 2 of the page list, closes the fixture's connection and then clicks
  // backup.
  TForm_BazaDanych::ZeSkryptem skrypt([&](TForm_BazaDanych& o) {
    o.DialogZapisu = [&](const QString&, const QString& n) { return kopie.filePath(n); };
    o.ListaStron->setCurrentRow(2);
    t.baza.polaczenie().close();
    o.btnBackup->click();
  });
  t.okno().aBazaDanych->trigger();
  ASSERT_TRUE(t.okno().Polaczony());
  // Once the window closes and the connection is back, today's backup replaces the old date and
  // the warning background and tooltip are gone.
  EXPECT_EQ(l->text(), "Ostatnia kopia: " + QDate::currentDate().toString("dd-MM-yyyy"));
  EXPECT_FALSE(l->autoFillBackground());
  EXPECT_TRUE(l->toolTip().isEmpty());
}
