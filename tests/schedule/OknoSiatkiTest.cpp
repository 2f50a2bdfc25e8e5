// The main window's day grid and doctor tabs over a small clinic: three
// doctors in use (one removed), hours for today, three visits of the first tab.
#include "common/Win1250.h"
#include "schedule/DemoReguly.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/Kolory.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QDialog>
#include <gtest/gtest.h>

using namespace SiatkaDnia;

namespace {

// Packs a colour the way the KOLOR column holds it, with red in the low byte and blue in the high
// one: bgr(30, 200, 200) is 200·65536 + 200·256 + 30 = 13158430.
int bgr(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

// Tabs go by name, so ADAMSKI, with ID 2, comes before ZIELIŃSKA, whose ID is 1.
const int kAdamski = bgr(30, 200, 200);     // first tab
const int kMazur = bgr(210, 245, 210);      // second
const int kZielinska = bgr(200, 230, 255);  // third

// Every PESEL here comes from DemoReguly::Pesel with serial 17, so each number is valid and they
// differ only by date and sex.
QString pesel(int rok, int miesiac, int dzien, bool kobieta) {
  return DemoReguly::Pesel(QDate(rok, miesiac, dzien), kobieta, 17);
}

// Quotes a date as a yyyy-MM-dd SQL literal.
QString sqlDaty(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }

// Only doctor 2 has hours, 08:00 to 12:00 on today's weekday (dayOfWeek 1 to 7), so the first tab
// is the one with a working day. Its visits fall at 08:00 with advice and ICD-10, at 08:05 between
// the ten-minute slots, and at 12:30 after the hours. Doctor 4 is removed.
void przychodnia(BazaTestowa& baza) {
  const QString dzis = sqlDaty(QDate::currentDate());
  const QString dzien = QString::number(QDate::currentDate().dayOfWeek());
  baza.wykonaj({
      QString("insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ZIELIŃSKA', 'EWA', %1, 'N')")
          .arg(kZielinska),
      QString("insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'ADAMSKI', 'JAN', %1, 'N')")
          .arg(kAdamski),
      QString("insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (3, 'MAZUR', 'ANNA', %1, 'N')")
          .arg(kMazur),
      "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (4, 'ABACKI', 'ADAM', 0, 'T')",
      "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 2, " + dzien + ", '08:00', '12:00')",
      "insert into PORADY (ID, KOD, NAZWA) values (1, 'P01', 'Porada lekarska w gabinecie')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP, POCZTA, AKTYW) values "
      "(1, 'NOWAK', 'ANNA', '" + pesel(1980, 5, 17, true) + "', 'DŁUGA', '5', '3', '32-020', 'WIELICZKA', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, KODP, POCZTA, AKTYW) values "
      "(2, 'WÓJCIK', 'PIOTR', '" + pesel(1955, 1, 2, false) + "', 'POLNA', '12A', '32-005', 'NIEPOŁOMICE', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, KODP, POCZTA, AKTYW) values "
      "(3, 'KRÓL', 'ZOFIA', '" + pesel(2010, 7, 30, true) + "', 'LEŚNA', '1', '32-020', 'WIELICZKA', 'T')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) values (11, 1, 2, 1, " + dzis +
          ", '08:00', 'J06.9')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (12, 2, 2, 0, " + dzis +
          ", '08:05')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (13, 3, 2, 0, " + dzis +
          ", '12:30')",
      // A visit whose patient is gone is not shown.
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (14, 99, 2, 0, " + dzis +
          ", '09:00')",
  });
}

// The data goes in before uruchomStart, so the window's first load of doctors and visits already
// sees it.
struct Przychodnia : OknoGlowneTestowe {
  Przychodnia() : OknoGlowneTestowe(false) {
    przychodnia(baza);
    uruchomStart();
    // Tall enough for the whole day, so every row is on the screen.
    okno().setWindowState(Qt::WindowNoState);
    okno().resize(1300, 1100);
    // The window is made active so that key and focus events reach its widgets.
    QApplication::setActiveWindow(&okno());
    QApplication::processEvents();
  }
  SiatkaDniaWidok& sg() { return *okno().SG1; }
  // The cell's rectangle in the viewport's coordinates, the same ones that mouse events and the
  // cropped picture use.
  QRect komorka(int wiersz, int kolumna) { return sg().visualRect(sg().model()->index(wiersz, kolumna)); }
  // The grid as painted, in the viewport's coordinates.
  void dwuklik(int wiersz) {
    // A single click selects the row first; the double click and the final release then act on the
    // selected row.
    const QPoint p = komorka(wiersz, KolNazwisko).center();
    QTest::mouseClick(sg().viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(sg().viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(sg().viewport(), Qt::LeftButton, {}, p);
  }
  QImage obraz() {
    // Cropping the grab to the viewport lets the rectangles from komorka serve directly as pixel
    // positions.
    const QPoint p = sg().viewport()->pos();
    return sg().grab().toImage().copy(QRect(p, sg().viewport()->size()));
  }
};

// Converts a stored BGR value with Kolory::zBGR so it can be compared with painted pixels.
QColor kolor(int bgrWartosc) { return Kolory::zBGR(bgrWartosc); }

}  // namespace

TEST(OknoSiatki, OneColouredTabPerDoctorInUseInNameOrder) {
  Przychodnia t;
  TForm1& o = t.okno();
  // Starting the window with doctors and hours shows no message.
  EXPECT_TRUE(t.komunikaty->teksty().isEmpty());
  // There are three tabs, not four, because the removed doctor 4 gets none.
  ASSERT_EQ(o.TabControl1->Ilosc(), 3);
  PasekZakladek* pasek = o.TabControl1->Pasek();
  // Each caption is the surname and first name with one blank on each side.
  EXPECT_EQ(pasek->tabText(0), " ADAMSKI JAN ");
  EXPECT_EQ(pasek->tabText(1), " MAZUR ANNA ");
  EXPECT_EQ(pasek->tabText(2), " ZIELIŃSKA EWA ");
  // ListaLekarzy keeps "ID=colour" in tab order, which maps a tab index to its doctor.
  EXPECT_EQ(o.Stan.ListaLekarzy,
            QStringList({QString("2=%1").arg(kAdamski), QString("3=%1").arg(kMazur), QString("1=%1").arg(kZielinska)}));
  EXPECT_EQ(o.TabControl1->Indeks(), 0);
  // The first tab is selected, so the current doctor is its ID 2.
  EXPECT_EQ(o.Stan.BiezacyLekarz, 2);
  EXPECT_EQ(o.TabControl1->height(), 30);
  const QImage img = pasek->grab().toImage();
  const int kolory[] = {kAdamski, kMazur, kZielinska};
  for (int i = 0; i < 3; ++i) {
    const QRect r = pasek->tabRect(i);
    // The bar is 30 pixels high and each tab 26.
    EXPECT_EQ(r.height(), 26);
    // Right of the caption's last blank the tab shows only its fill.
    EXPECT_EQ(img.pixelColor(r.right() - 3, r.center().y()), kolor(kolory[i])) << i;
  }
  EXPECT_EQ(o.SG1->Tlo(), kolor(kAdamski));
  // Panel 4 counts the day's visits: 3, since visit 14 points at a missing patient.
  EXPECT_EQ(o.TekstPanelu(4), "3");
}

namespace {
// Pure white and pure black pixels inside a rectangle of a picture.
std::pair<int, int> BieleICzernie(const QImage& img, const QRect& r) {
  int biale = 0, czarne = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      // The alpha byte is masked off, and only exact white and exact black are counted, so blended
      // edge pixels count as neither.
      const QRgb p = img.pixel(x, y) & 0xFFFFFF;
      biale += p == 0xFFFFFF;
      czarne += p == 0;
    }
  return {biale, czarne};
}
}  // namespace

TEST(OknoSiatki, TextOnADarkDoctorColourIsWhiteInTheTabsAndTheGrid) {
  Przychodnia t;
  TForm1& o = t.okno();
  t.baza.wykonaj({QString("update LEKARZE set KOLOR = %1 where ID = 2").arg(bgr(0, 0, 128))});  // navy
  // Reloading the doctors and refreshing the tab makes the window take up the changed colour.
  o.WczytajLekarzy();
  o.ZmianaZakladki();
  // Row 5 is selected and gets the selected shade, a light one.
  o.WybierzWiersz(5);
  QApplication::processEvents();
  PasekZakladek* pasek = o.TabControl1->Pasek();
  const QImage zakladki = pasek->grab().toImage();
  // Inside the frames: the navy tab (selected) has white text, the pale one black.
  const auto [bialeNaGranacie, czarneNaGranacie] = BieleICzernie(zakladki, pasek->tabRect(0).adjusted(3, 1, -3, -6));
  const auto [bialeNaJasnym, czarneNaJasnym] = BieleICzernie(zakladki, pasek->tabRect(1).adjusted(3, 1, -3, -6));
  // More than 20 pixels of the expected text colour and none of the other.
  EXPECT_GT(bialeNaGranacie, 20);
  EXPECT_EQ(czarneNaGranacie, 0);
  EXPECT_GT(czarneNaJasnym, 20);
  EXPECT_EQ(bialeNaJasnym, 0);
  // The grid: odd rows in hours are navy, even ones wrap round to a light
  // shade; each row's text takes its own colour.
  const QImage siatka = t.obraz();
  struct P {
    int wiersz;
    bool biale;
  } przypadki[] = {{0, true}, {1, false}, {2, true}, {5, false}};  // 5 is selected
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    const QColor tlo = kolor(t.sg().KolorWiersza(p.wiersz));
    EXPECT_EQ(Kolory::TekstNaTle(tlo), p.biale ? QColor(Qt::white) : QColor(Qt::black));
    // The time cell of each row, inset by 2 pixels from the grid lines.
    const auto [biale, czarne] = BieleICzernie(siatka, t.komorka(p.wiersz, KolGodz).adjusted(2, 2, -2, -2));
    EXPECT_GT(p.biale ? biale : czarne, 20);
    EXPECT_EQ(p.biale ? czarne : biale, 0);
  }
}

TEST(OknoSiatki, TheSelectedTabHangsLowerInAStrongFrame) {
  Przychodnia t;
  TForm1& o = t.okno();
  PasekZakladek* pasek = o.TabControl1->Pasek();
  // A tab counts as framed when its two bottom rows and both sides are black at their middle.
  auto ramka = [&](int zakladka) {
    const QImage img = pasek->grab().toImage();
    const QRect r = pasek->tabRect(zakladka);
    // The bottom rows and the side of the tab.
    return img.pixelColor(r.center().x(), r.bottom()) == Qt::black &&
           img.pixelColor(r.center().x(), r.bottom() - 1) == Qt::black &&
           img.pixelColor(r.left(), r.center().y()) == Qt::black &&
           img.pixelColor(r.right() - 1, r.center().y()) == Qt::black;
  };
  // Only the selected tab, hanging lower by RoznicaWysokosci, shows its own fill this far up from
  // the bottom of its rectangle; the others show none there.
  auto wiszaca = [&](int zakladka) {
    const QImage img = pasek->grab().toImage();
    const QRect r = pasek->tabRect(zakladka);
    return img.pixelColor(r.center().x(), r.bottom() - PasekZakladek::RoznicaWysokosci + 1) ==
           kolor(pasek->Kolory()[zakladka]);
  };
  for (int wybrana = 0; wybrana < 3; ++wybrana) {
    SCOPED_TRACE(wybrana);
    // Each later step moves one tab right through the next-tab command, as a user would.
    if (wybrana > 0) o.aZakladkaNastepna->trigger();
    ASSERT_EQ(o.TabControl1->Indeks(), wybrana);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ramka(i), i == wybrana) << i;
      EXPECT_EQ(wiszaca(i), i == wybrana) << i;
    }
  }
}

TEST(OknoSiatki, GridRowsAndCellsComeFromTheDay) {
  Przychodnia t;
  const Wiersze& w = t.sg().Wiersze();
  // Slots run every 10 minutes from 08:00 to 12:30, which is 28 rows, and the visit at 08:05 adds
  // its own row between them: 29.
  ASSERT_EQ(w.size(), 29u);  // 08:00, 08:05, 08:10 .. 12:20, 12:30
  EXPECT_EQ(w[0][KolId], "11");
  EXPECT_EQ(w[0][KolGodz], "08:00");
  EXPECT_EQ(w[0][KolNazwisko], "NOWAK ANNA");
  // The address cell joins street, house number and flat after a slash, then the postcode and town
  // on a second line.
  EXPECT_EQ(w[0][KolAdres], "DŁUGA 5/3\n32-020 WIELICZKA");
  EXPECT_EQ(w[0][KolPesel], pesel(1980, 5, 17, true));
  EXPECT_EQ(w[0][KolPorada], "P01\nPorada lekarska w gabinecie");
  EXPECT_EQ(w[0][KolIcd10], "J06.9");
  EXPECT_EQ(w[1][KolAdres], "POLNA 12A\n32-005 NIEPOŁOMICE");
  // With no advice the cell still holds the newline between code and name.
  EXPECT_EQ(w[1][KolPorada], "\n");
  EXPECT_EQ(w[2][KolGodz], "08:10");
  // A free slot has no visit ID.
  EXPECT_TRUE(w[2][KolId].isEmpty());
  EXPECT_EQ(w[28][KolGodz], "12:30");
  EXPECT_EQ(w[28][KolId], "13");
  // Column 2 is the name column.
  EXPECT_EQ(t.sg().model()->headerData(2, Qt::Horizontal).toString(), "Nazwisko i imię");
}

TEST(OknoSiatki, RowsArePaintedInTheDoctorsColoursInsideTheHours) {
  Przychodnia t;
  t.okno().WybierzWiersz(2);  // 08:10, free, inside the hours
  const KoloryWierszy lekarz = KoloryLekarza(kAdamski);
  // The selected shade takes 40 from each byte modulo 256: red 30 − 40 wraps to 246, and green and
  // blue go from 200 to 160.
  ASSERT_EQ(lekarz.wybrany, bgr(246, 160, 160));  // the red byte wraps around
  struct Przypadek {
    int wiersz;
    int kolor;
  } przypadki[] = {
      {0, kAdamski},             // grid row 1, odd
      {1, lekarz.parzysty},      // grid row 2, even
      {2, lekarz.wybrany},       // selected
      {26, bgr(255, 255, 255)},  // 12:10, outside the hours, odd
      {27, bgr(245, 245, 245)},  // 12:20, even
  };
  const QImage img = t.obraz();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    EXPECT_EQ(t.sg().KolorWiersza(p.wiersz), p.kolor);
    const QRect r = t.komorka(p.wiersz, KolPesel);
    // Sampled just inside the PESEL cell, clear of the grid lines and the text.
    EXPECT_EQ(img.pixelColor(r.left() + 2, r.top() + 2), kolor(p.kolor));
  }
  // The arrow marks the selected row only; its background is not painted.
  const QRect strzalka = t.komorka(2, KolId);
  // The arrow in the ID cell of the selected row is painted navy at the cell's centre.
  EXPECT_EQ(img.pixelColor(strzalka.center()), QColor(0, 0, 128));
  EXPECT_EQ(img.pixelColor(strzalka.left() + 2, strzalka.top() + 2), kolor(lekarz.wybrany));
  // The next row has no arrow, only its even shade.
  EXPECT_EQ(img.pixelColor(t.komorka(3, KolId).center()), kolor(lekarz.parzysty));
  t.okno().WybierzWiersz(28);  // the visit after the hours, selected
  // The same rule applies outside the hours: 255 − 40 = 215 in each byte.
  EXPECT_EQ(t.sg().KolorWiersza(28), bgr(215, 215, 215));
}

TEST(OknoSiatki, CtrlRightAndCtrlLeftMoveBetweenTabs) {
  Przychodnia t;
  TForm1& o = t.okno();
  // The first tab has no tab before it.
  EXPECT_FALSE(o.aZakladkaPoprzednia->isEnabled());
  struct Krok {
    Qt::Key klawisz;
    int zakladka, lekarz;
    bool poprzednia, nastepna;
  } kroki[] = {
      {Qt::Key_Right, 1, 3, true, true},  {Qt::Key_Right, 2, 1, true, false},
      {Qt::Key_Right, 2, 1, true, false}, {Qt::Key_Left, 1, 3, true, true},
      {Qt::Key_Left, 0, 2, false, true},
  };
  for (const auto& k : kroki) {
    QTest::keyClick(o.SG1, k.klawisz, Qt::ControlModifier);
    EXPECT_EQ(o.TabControl1->Indeks(), k.zakladka);
    EXPECT_EQ(o.Stan.BiezacyLekarz, k.lekarz);
    EXPECT_EQ(o.aZakladkaPoprzednia->isEnabled(), k.poprzednia);
    EXPECT_EQ(o.aZakladkaNastepna->isEnabled(), k.nastepna);
  }
  // On the second tab: a doctor without hours or visits today shows 10:00 to 12:00 in white.
  QTest::keyClick(o.SG1, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(o.SG1->Tlo(), kolor(kMazur));
  // 13 rows are 10:00 to 12:00 in ten-minute steps.
  EXPECT_EQ(o.SG1->Wiersze().size(), 13u);
  EXPECT_EQ(o.SG1->KolorWiersza(0), bgr(255, 255, 255));
  // Mazur has no visits today.
  EXPECT_EQ(o.TekstPanelu(4), "0");
}

TEST(OknoSiatki, ADayOtherThanTodayTurnsThePickerYellow) {
  Przychodnia t;
  TForm1& o = t.okno();
  // While the date is today, the picker's base colour is the window's own.
  const QColor okno = o.palette().color(QPalette::Base);
  EXPECT_EQ(o.DateTimePicker1->palette().color(QPalette::Base), okno);
  o.DateTimePicker1->setDate(QDate::currentDate().addDays(1));
  EXPECT_EQ(o.DateTimePicker1->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(o.DateTimePicker1->toolTip(), "Wybrana data nie jest datą dzisiejszą.");
  // Another day shows its own visits, and tomorrow has none.
  EXPECT_EQ(o.TekstPanelu(4), "0");
  // Changing the date leaves the focus on the grid.
  EXPECT_EQ(o.focusWidget(), o.SG1);
  o.DateTimePicker1->setDate(QDate::currentDate());
  EXPECT_EQ(o.DateTimePicker1->palette().color(QPalette::Base), okno);
  EXPECT_TRUE(o.DateTimePicker1->toolTip().isEmpty());
  EXPECT_EQ(o.TekstPanelu(4), "3");
  // Moved by the program to another day, the picker is coloured the same way without a date change.
  o.UstawDzien(QDate::currentDate().addDays(-3));
  EXPECT_EQ(o.DateTimePicker1->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(o.TekstPanelu(4), "3");
}

TEST(OknoSiatki, RightClickSelectsTheRowUnderThePointerNeverTheHeader) {
  Przychodnia t;
  t.okno().WybierzWiersz(0);
  // A right click on row 3 moves the selection there from row 0.
  QTest::mousePress(t.sg().viewport(), Qt::RightButton, {}, t.komorka(3, KolNazwisko).center());
  QTest::mouseRelease(t.sg().viewport(), Qt::RightButton, {}, t.komorka(3, KolNazwisko).center());
  EXPECT_EQ(t.okno().WybranyWiersz(), 3);
  QHeaderView* naglowek = t.sg().horizontalHeader();
  // A right click on a column header leaves the selection as it was.
  QTest::mousePress(naglowek, Qt::RightButton, {}, QPoint(naglowek->sectionPosition(2) + 10, 10));
  QTest::mouseRelease(naglowek, Qt::RightButton, {}, QPoint(naglowek->sectionPosition(2) + 10, 10));
  EXPECT_EQ(t.okno().WybranyWiersz(), 3);
}

TEST(OknoSiatki, TheVisitCommandsFollowTheSelectedRow) {
  Przychodnia t;
  TForm1& o = t.okno();
  struct Przypadek {
    int wiersz;
    bool wizyta;
  } przypadki[] = {{0, true}, {2, false}, {28, true}, {27, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    QTest::mouseClick(o.SG1->viewport(), Qt::LeftButton, {}, t.komorka(p.wiersz, KolPesel).center());
    EXPECT_EQ(o.WybranyWiersz(), p.wiersz);
    EXPECT_EQ(o.aWizytaEdytuj->isEnabled(), p.wizyta);
    EXPECT_EQ(o.aWizytaUsun->isEnabled(), p.wizyta);
    // Editing and deleting need a visit, and booking by schedule needs a free slot, even one after
    // the hours. The other commands stay enabled on every row.
    EXPECT_EQ(o.aWizytaWgGrafiku->isEnabled(), !p.wizyta);
    EXPECT_TRUE(o.aWizytaNowa->isEnabled());
    EXPECT_TRUE(o.aHarmonogram->isEnabled());
    EXPECT_TRUE(o.aWydruk->isEnabled());
  }
  // The keyboard moves the selection and the commands follow.
  o.WybierzWiersz(1);
  QTest::keyClick(o.SG1, Qt::Key_Down);
  EXPECT_EQ(o.WybranyWiersz(), 2);
  EXPECT_FALSE(o.aWizytaEdytuj->isEnabled());
  // Row 2 is 08:10, which is also the first free slot of the day, since 08:00 and 08:05 are taken.
  EXPECT_EQ(o.GodzinaWybranegoWiersza(), QTime(8, 10));
  EXPECT_EQ(o.PierwszyWolnyTermin(), QTime(8, 10));
}

// A card scanned while the day grid has the focus: the filter sees every key
// before the grid, so the grid's own search by typing never moves the
// selection, Ctrl+C of the frame copies nothing and no command runs.
TEST(OknoSiatki, AScanOnTheDayGridChangesNothingOnTheScreenOrInTheDatabase) {
  Przychodnia t;
  TForm1& o = t.okno();
  // LIST joins every visit's ID, time and patient into one string, so any change made during the
  // scans shows as a different value.
  const QString wizyty = "select list(ID || ' ' || GODZ || ' ' || PACJENT_ID, ',') from (select * from WIZYTY order by ID)";
  const QString przed = t.baza.wartosc(wizyty).toString();
  // A free slot, the visit after the hours, and a visit inside them.
  for (int wiersz : {2, 28, 0}) {
    SCOPED_TRACE(wiersz);
    o.SG1->setFocus();
    o.WybierzWiersz(wiersz);
    // A known clipboard text reveals any copy made during the scan.
    QApplication::clipboard()->setText("schowek");
    const QString zwykle = QString::number(wiersz);
    // STX and ETX as a wedge scanner sends them on X11: Ctrl with the letter and the control code.
    QTest::sendKeyEvent(QTest::Click, o.SG1, Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier);
    for (const QChar c : QStringLiteral("13080112345"))
      QTest::sendKeyEvent(QTest::Click, o.SG1, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, o.SG1, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    // Selection, clipboard, dialogs and messages must all be as they were before the scan.
    EXPECT_EQ(o.WybranyWiersz(), wiersz);
    EXPECT_EQ(QApplication::clipboard()->text(), "schowek");
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(t.komunikaty->teksty().isEmpty()) << t.komunikaty->ostatni().toStdString();
  }
  EXPECT_EQ(t.baza.wartosc(wizyty).toString(), przed);
  // Typing outside a scan still reaches the grid's own search.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  o.WybierzWiersz(2);
  QTest::keyClicks(o.SG1, "13");
  EXPECT_NE(o.WybranyWiersz(), 2);
}

TEST(OknoSiatki, DoubleClickOpensAVisitOrBooksTheSlot) {
  Przychodnia t;
  TForm1& o = t.okno();
  QSignalSpy edycja(o.aWizytaEdytuj, &QAction::triggered);
  QSignalSpy wgGrafiku(o.aWizytaWgGrafiku, &QAction::triggered);
  // The visit editor and the patient list it opens are closed as soon as they show.
  QTimer zamykanie;
  // The timer rejects whatever modal dialog is active every 5 ms, so each command's dialog returns
  // control to the test.
  zamykanie.setInterval(5);
  QObject::connect(&zamykanie, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  zamykanie.start();
  // Row 0 holds visit 11, so the double click opens it for editing.
  t.dwuklik(0);
  EXPECT_EQ(edycja.count(), 1);
  EXPECT_EQ(wgGrafiku.count(), 0);
  // Row 4 is a free slot, so the double click books it by schedule and leaves it selected.
  t.dwuklik(4);
  EXPECT_EQ(edycja.count(), 1);
  EXPECT_EQ(wgGrafiku.count(), 1);
  EXPECT_EQ(o.WybranyWiersz(), 4);
  // Below the last row nothing happens.
  QTest::mouseDClick(o.SG1->viewport(), Qt::LeftButton, {}, QPoint(5, o.SG1->viewport()->height() - 2));
  EXPECT_EQ(edycja.count() + wgGrafiku.count(), 2);
}

TEST(OknoSiatki, NoDoctorsBeepsAndLeavesADefaultDayWithoutVisitCommands) {
  // With no doctors inserted, starting the window shows one message and gives one beep.
  OknoGlowneTestowe t;
  TForm1& o = t.okno();
  EXPECT_EQ(t.komunikaty->teksty(), QStringList{"Nie zdefiniowano listy lekarzy."});
  EXPECT_EQ(t.komunikaty->ileSygnalow(), 1);
  EXPECT_EQ(o.TabControl1->Ilosc(), 0);
  // With no tabs the index is -1 and there is no current doctor (0).
  EXPECT_EQ(o.TabControl1->Indeks(), -1);
  EXPECT_EQ(o.Stan.BiezacyLekarz, 0);
  // The default day is 10:00 to 12:00 in ten-minute rows, 13 of them, and white because no
  // doctor's hours apply.
  ASSERT_EQ(o.SG1->Wiersze().size(), 13u);
  EXPECT_EQ(o.SG1->Wiersze().front()[KolGodz], "10:00");
  EXPECT_EQ(o.SG1->Tlo(), QColor(255, 255, 255));
  for (QAction* a : {o.aWizytaNowa, o.aWizytaWgGrafiku, o.aWizytaEdytuj, o.aWizytaUsun, o.aHarmonogram,
                     o.aWydruk, o.aZakladkaPoprzednia, o.aZakladkaNastepna})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  // Lists and settings that need no doctor stay enabled.
  for (QAction* a : {o.aPacjenci, o.aLekarze, o.aPorady, o.aOpcje}) EXPECT_TRUE(a->isEnabled());
}

TEST(OknoSiatki, WithOneDoctorBothTabButtonsAreDisabled) {
  OknoGlowneTestowe t(false);
  // The only doctor has a null KOLOR.
  t.baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (7, 'LIS', 'JAN', null, 'N')"});
  t.uruchomStart();
  TForm1& o = t.okno();
  // The null colour is kept as 0 in the list.
  EXPECT_EQ(o.Stan.ListaLekarzy, QStringList{"7=0"});
  EXPECT_EQ(o.Stan.BiezacyLekarz, 7);
  // With one tab there is neither a previous nor a next tab.
  EXPECT_FALSE(o.aZakladkaPoprzednia->isEnabled());
  EXPECT_FALSE(o.aZakladkaNastepna->isEnabled());
  EXPECT_TRUE(o.aWizytaNowa->isEnabled());
  // An empty colour is black; its shades wrap around to light grey.
  EXPECT_EQ(o.SG1->KoloryLekarza().wybrany, bgr(216, 216, 216));
}

TEST(OknoSiatki, ColumnWidthsComeFromAndGoBackToTheSettings) {
  OknoGlowneTestowe t(false);
  // Writes the settings file in Windows-1250 before the window reads it. In section SzerKolumn the
  // key is a column index and the value a width.
  ASSERT_TRUE(Win1250::zapiszLinie(t.baza.katalog() + "orbe.ini", {"[SzerKolumn]", "2=400", "5=150"}));
  TForm1& o = t.okno();
  CzytajUstawienia(o.Stan);  // as when the window is first shown
  t.uruchomStart();
  // Columns 2 and 5 take 400 and 150 from the file, and the other columns keep their own widths.
  EXPECT_EQ(o.SG1->Szerokosci(), QVector<int>({45, 88, 400, 262, 93, 150, 62}));
  o.SG1->horizontalHeader()->resizeSection(3, 300);
  // A resized column is written back into the settings state at once.
  EXPECT_EQ(o.Stan.SzerKolumn[3], 300);
}

TEST(OknoSiatki, AdviceCodesFollowTheReopenedList) {
  Przychodnia t;
  t.baza.wykonaj({"update PORADY set KOD = 'P99', NAZWA = 'Teleporada' where ID = 1"});
  // The advice list is reopened and the grid rebuilt before the new code shows; the day still has
  // its 3 visits.
  t.okno().OtworzPorady();
  t.okno().ZbudujSiatke();
  EXPECT_EQ(t.sg().Wiersze()[0][KolPorada], "P99\nTeleporada");
  EXPECT_EQ(t.okno().sqlWizyty->count(), 3);
}

TEST(OknoSiatki, TheAdminDayListsTheWindowsRows) {
  Przychodnia t;
  // A separate data object over the same database, opened for today and doctor 2 and given the
  // window's slot step, must describe the same day as the grid.
  SiatkaWizytDane dane(t.baza.polaczenie());
  dane.OtworzPorady();
  dane.OtworzWizyty(QDate::currentDate(), 2);
  dane.OtworzHarmonogram(QDate::currentDate(), 2);
  const QStringList linie = dane.LinieDnia(2, t.okno().Stan.grafik_co);
  const Wiersze& w = t.sg().Wiersze();
  ASSERT_EQ(linie.size(), static_cast<int>(w.size()));
  // Each line starts with the time, a tab and the visit ID, matching the grid row at the same
  // index.
  for (size_t i = 0; i < w.size(); ++i) EXPECT_TRUE(linie[i].startsWith(w[i][KolGodz] + "\t" + w[i][KolId] + "\t"));
  // The fields are time, visit ID, name, PESEL, and "tak" or "nie" for a slot inside or outside
  // the hours.
  EXPECT_EQ(linie[0], "08:00\t11\tNOWAK ANNA\t" + pesel(1980, 5, 17, true) + "\ttak");
  EXPECT_EQ(linie[2], "08:10\t\t\t\ttak");
  EXPECT_EQ(linie[25], "12:00\t\t\t\ttak");  // the end of a range is inside the hours
  // 12:10 falls after the hours.
  EXPECT_EQ(linie[26], "12:10\t\t\t\tnie");
  EXPECT_EQ(linie[28], "12:30\t13\tKRÓL ZOFIA\t" + pesel(2010, 7, 30, true) + "\tnie");
}

TEST(OknoSiatki, EnabledCommandsFollowLoginConnectionAndRow) {
  struct Przypadek {
    const char* nazwa;
    bool logowanie, zalogowany, polaczony;
    int wiersz;  // 0 = a visit, 2 = a free slot
    // Nowa, WgGrafiku, Edytuj, Usun, Pacjenci, Lekarze, Harmonogram, Porady.., Wydruk, Zaloguj, Wyloguj
    std::array<bool, 11> wlaczone;
  } przypadki[] = {
      {"no login, a visit", false, false, true, 0, {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {"no login, a free slot", false, false, true, 2, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0}},
      {"login on, nobody logged in", true, false, true, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"login on, logged in", true, true, true, 2, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1}},
      {"connection gone", false, false, false, 2, {0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Each case builds a fresh window, so a closed connection or a login state does not carry over
    // to the next case.
    Przychodnia t;
    TForm1& o = t.okno();
    o.WybierzWiersz(p.wiersz);
    o.Stan.LogowanieWlaczone = p.logowanie;
    o.Stan.Zalogowany = p.zalogowany;
    // Closing the connection makes the "connection gone" case.
    if (!p.polaczony) o.Polaczenie().close();
    // OdswiezAkcje works out the enabled state again from the login flags, the connection and the
    // selected row.
    o.OdswiezAkcje();
    // The null entry at index 7 stands for a whole group, aPorady through aOpcje, each checked
    // against that one flag.
    const QAction* akcje[] = {o.aWizytaNowa, o.aWizytaWgGrafiku, o.aWizytaEdytuj, o.aWizytaUsun, o.aPacjenci,
                              o.aLekarze,    o.aHarmonogram,     nullptr,         o.aWydruk,     o.aZaloguj,
                              o.aWyloguj};
    for (size_t i = 0; i < std::size(akcje); ++i) {
      if (!akcje[i]) {
        for (const QAction* a : {o.aPorady, o.aBadania, o.aEksportDeklaracji, o.aEksportWizyt, o.aZleconeBadania,
                                 o.aBazaDanych, o.aOpcje})
          EXPECT_EQ(a->isEnabled(), p.wlaczone[i]) << a->objectName().toStdString();
        continue;
      }
      EXPECT_EQ(akcje[i]->isEnabled(), p.wlaczone[i]) << akcje[i]->objectName().toStdString();
    }
    // Closing and About stay enabled in every case.
    EXPECT_TRUE(o.aZamknij->isEnabled());
    EXPECT_TRUE(o.aOProgramie->isEnabled());
  }
}

namespace {
// Index of the grid row whose time text equals godzina, or -1 when no row has it.
int wierszGodziny(const TForm1& o, const QString& godzina) {
  const Wiersze& w = o.SG1->Wiersze();
  for (int i = 0; i < w.size(); ++i)
    if (w[i][KolGodz] == godzina) return i;
  return -1;
}
}  // namespace

TEST(OknoSiatki, TypingATimeInTheGridSelectsItsRow) {
  Przychodnia t;
  TForm1& o = t.okno();
  const int rzad0930 = wierszGodziny(o, "09:30");
  ASSERT_GE(rzad0930, 0);
  const struct {
    const char* wpisane;
    QString godzina;
  } przypadki[] = {{"0930", "09:30"}, {"930", "09:30"}, {"09:30", "09:30"}, {"1", "10:00"}, {"1140", "11:40"},
                   // A time between the rows: the row after it.
                   {"0915", "09:20"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    // The keys of one text come within the input interval; a pause starts a new one.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    o.SG1->setFocus();
    // Each case starts from row 0, so any move can be seen.
    o.WybierzWiersz(0);
    QTest::keyClicks(o.SG1, p.wpisane);
    EXPECT_EQ(o.WybranyWiersz(), wierszGodziny(o, p.godzina));
  }
  // Letters, and an hour with no row, move nothing.
  for (const char* nic : {"x", "23"}) {
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    // Starting from 09:30 tells staying put apart from a move to the first row.
    o.WybierzWiersz(rzad0930);
    QTest::keyClicks(o.SG1, nic);
    EXPECT_EQ(o.WybranyWiersz(), rzad0930) << nic;
  }
}

TEST(OknoSiatki, DayKeysAndTodayMoveTheDateAndRebuildTheGrid) {
  Przychodnia t;
  TForm1& o = t.okno();
  const QDate dzis = QDate::currentDate();
  // The grid has the focus, because the day keys are sent to it.
  ASSERT_EQ(o.focusWidget(), o.SG1);
  ASSERT_EQ(o.TekstPanelu(4), "3");
  const int wierszeDzis = o.SG1->Wiersze().size();
  // Alt+Right goes forward one day, Alt+Left back one, and Alt+Home back to today; each rebuilds
  // the grid.
  QTest::keyClick(o.SG1, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(o.DateTimePicker1->date(), dzis.addDays(1));
  // The picker shows the date as dd-MM-yyyy.
  EXPECT_EQ(o.DateTimePicker1->text(), dzis.addDays(1).toString("dd-MM-yyyy"));
  EXPECT_EQ(o.TekstPanelu(4), "0");  // tomorrow's grid: no visits
  // Tomorrow falls on another weekday, with no hours, so its grid differs from today's 29 rows.
  EXPECT_NE(o.SG1->Wiersze().size(), wierszeDzis);
  EXPECT_EQ(o.DateTimePicker1->palette().color(QPalette::Base), QColor(255, 255, 0));
  QTest::keyClick(o.SG1, Qt::Key_Left, Qt::AltModifier);
  // Two steps back from tomorrow is yesterday.
  QTest::keyClick(o.SG1, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(o.DateTimePicker1->date(), dzis.addDays(-1));
  QTest::keyClick(o.SG1, Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(o.DateTimePicker1->date(), dzis);
  EXPECT_EQ(o.TekstPanelu(4), "3");
  EXPECT_EQ(o.SG1->Wiersze().size(), wierszeDzis);
  EXPECT_EQ(o.focusWidget(), o.SG1);

  // Tab reaches the date field, which lists the day keys in the status bar.
  QTest::keyClick(o.SG1, Qt::Key_Tab);
  ASSERT_EQ(o.focusWidget(), o.DateTimePicker1);
  // Panel 5 lists the day keys while the date field has the focus.
  EXPECT_TRUE(o.TekstPanelu(5).contains(QStringLiteral("następny dzień"))) << o.TekstPanelu(5).toStdString();
  // A scan arriving here types nothing into the date.
  QTest::sendKeyEvent(QTest::Click, o.DateTimePicker1, Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier);
  for (const QChar c : QStringLiteral("13080112345"))
    QTest::sendKeyEvent(QTest::Click, o.DateTimePicker1, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Click, o.DateTimePicker1, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
  // The scan leaves the date text as it was.
  EXPECT_EQ(o.DateTimePicker1->text(), dzis.toString("dd-MM-yyyy"));
  // Up and Down step the day under the cursor; the keys work here too.
  QTest::keyClick(o.DateTimePicker1, Qt::Key_Down);
  // Down steps the day back by one.
  EXPECT_EQ(o.DateTimePicker1->date(), dzis.addDays(-1));
  QTest::keyClick(o.DateTimePicker1, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(o.DateTimePicker1->date(), dzis);
  // A typed date counts on Enter and leads on to the grid.
  const QDate wpisana(2030, 1, 2);
  // Typing starts at the first position and overwrites the date's digits.
  o.DateTimePicker1->setCursorPosition(0);
  QTest::keyClicks(o.DateTimePicker1, "02012030");
  // Typed digits do not change the date until Enter.
  EXPECT_EQ(o.DateTimePicker1->date(), dzis);  // not yet
  QTest::keyClick(o.DateTimePicker1, Qt::Key_Return);
  EXPECT_EQ(o.DateTimePicker1->date(), wpisana);
  EXPECT_EQ(o.focusWidget(), o.SG1);
  // 29-02 of a year without it is refused with a beep and kept for correcting.
  o.DateTimePicker1->setFocus();
  o.DateTimePicker1->setCursorPosition(0);
  const int sygnaly = t.komunikaty->ileSygnalow();
  // 2031 is not a leap year, so 29-02-2031 is not a date.
  QTest::keyClicks(o.DateTimePicker1, "29022031");
  QTest::keyClick(o.DateTimePicker1, Qt::Key_Return);
  EXPECT_EQ(o.DateTimePicker1->date(), wpisana);
  // The refused text stays in the field, and so does the focus, for correcting.
  EXPECT_EQ(o.DateTimePicker1->text(), "29-02-2031");
  EXPECT_EQ(t.komunikaty->ileSygnalow(), sygnaly + 1);
  EXPECT_EQ(o.focusWidget(), o.DateTimePicker1);
  // "Dziś" beside the date goes back to today.
  QToolButton* dzisiaj = o.findChild<QToolButton*>("btnDzisiaj");
  ASSERT_TRUE(dzisiaj);
  EXPECT_EQ(dzisiaj->text(), QStringLiteral("Dziś"));
  QTest::mouseClick(dzisiaj, Qt::LeftButton);
  EXPECT_EQ(o.DateTimePicker1->date(), dzis);
  EXPECT_EQ(o.TekstPanelu(4), "3");
}
