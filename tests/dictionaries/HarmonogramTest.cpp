// The weekly work-schedule editor over a real database, driven by real mouse
// events: drawing, moving, resizing and removing ranges, the doctor list and
// the interval, and the main window's schedule command.
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Statement.h"
#include "dictionaries/HarmonogramDane.h"
#include "dictionaries/HarmonogramGeometria.h"
#include "dictionaries/HarmonogramWidok.h"
#include "dictionaries/TForm_Harmonogram.h"
#include "dictionaries/TForm_HarmonogramGodziny.h"
#include "schedule/DemoDane.h"
#include "schedule/FiltrSkanera.h"
#include "schedule/SiatkaDnia.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/BazaTestowa.h"
#include "support/KomunikatySkryptowe.h"
#include "support/OknoGlowneTestowe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace HarmonogramGeometria;

namespace {

// Minutes since midnight, as in the geometry tests.
int M(int g, int m) { return g * 60 + m; }
// With a grid origin of 0, x0 is the pixel column of 00:00 in the grid widget's own coordinates.
const int x0 = X0(0);

// A point of the grid at this minute of this day row (2 minutes per pixel).
QPoint Punkt(int minuta, int wiersz) { return {x0 + minuta / 2, wiersz * SkokWiersza + 12}; }

// A move with the button held, sent straight to the widget that holds the mouse.
void Przeciagnij(QWidget* w, QPoint p, Qt::MouseButtons przyciski = Qt::LeftButton) {
  // The event is built by hand so the held buttons are set while the changing button is none, and
  // sendEvent delivers it at once to w alone.
  QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, przyciski, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A move with no button held, for hover checks of cursor shape and tooltip.
void Najedz(QWidget* w, QPoint p) { Przeciagnij(w, p, Qt::NoButton); }

// One stored range: day number, and start and end as minutes since midnight. The defaulted == lets
// whole vectors be compared, and operator<< below lets gtest print them on failure.
struct ZakresWBazie {
  int dzien, godz1, godz2;
  bool operator==(const ZakresWBazie&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ZakresWBazie& z) {
  return os << z.dzien << ' ' << z.godz1 << '-' << z.godz2;
}

}  // namespace

class Harmonogram : public ::testing::Test {
 protected:
  // Three doctors are inserted; the third is marked USUN = 'T', and the doctor drop-down later
  // holds only the first two.
  Harmonogram() {
    baza.wykonaj(
        {"insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKA', 'ANNA', '1234567', 0, 'N')",
         "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'BANAŚ', 'BOGDAN', '7654321', 0, 'N')",
         "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (3, 'CEGŁA', 'CELINA', '1', 0, 'T')"});
  }
  ~Harmonogram() override { okno.reject(); }

  // Inserts a range straight into the table with a fixed id, the times given as HH:MM text.
  void dodaj(int id, int lekarz, int dzien, const char* od, const char* doo) {
    baza.wykonaj({QString::asprintf("insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values "
                                    "(%d, %d, %d, '%s', '%s')",
                                    id, lekarz, dzien, od, doo)});
  }
  void pokaz(int lekarz = 1, int interwal = 10) {
    // Closing first makes a second call a fresh opening, so the window loads the newly set doctor
    // and interval.
    okno.reject();
    okno.LekarzId = lekarz;
    okno.Interwal = interwal;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  }
  // The doctor's committed ranges, as another workstation reads them.
  std::vector<ZakresWBazie> zapisane(int lekarz = 1) {
    // Rows come back ordered by day and start, the order the expected vectors are written in, with
    // both times turned into minutes since midnight.
    auto druga = baza.drugiePolaczenie();
    Statement st(*druga, QString::asprintf("select DZIEN, GODZ1, GODZ2 from HARMONOGRAM where LEKARZ_ID = %d "
                                           "order by DZIEN, GODZ1",
                                           lekarz));
    st.execute();
    std::vector<ZakresWBazie> w;
    for (const auto& r : st.rows())
      w.push_back({r.value(0).toInt(), CzasDnia::MinutaZCzasu(r.value(1).toTime()),
                   CzasDnia::MinutaZCzasu(r.value(2).toTime())});
    return w;
  }
  // Boxes are named Panel plus a four-digit number, so pole(1) finds Panel0001; the drawing box
  // Panel00 never matches.
  PoleZakresu* pole(int numer) { return okno.findChild<PoleZakresu*>(QString::asprintf("Panel%04d", numer)); }
  // Press at one point of the grid, drag to another, release there.
  void rysuj(QPoint od, QPoint doo) {
    QTest::mousePress(okno.SG1, Qt::LeftButton, {}, od);
    Przeciagnij(okno.SG1, doo);
    QTest::mouseRelease(okno.SG1, Qt::LeftButton, {}, doo);
  }
  // Press on a box at x inside it, drag by dx pixels in steps, release.
  void przesun(PoleZakresu* p, int x, int dx, int krok = 0) {
    const int y = p->height() / 2;
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(x, y));
    // With krok 0 the whole move is one step; otherwise the distance is cut into |dx / krok|
    // steps, e.g. dx 20 with krok 5 gives four moves of 5 pixels.
    const int kroki = krok == 0 ? 1 : std::abs(dx / krok);
    // The box's left edge before the drag anchors every target; the box itself moves under the
    // mouse, so each target is converted back by its current x.
    const int lewo = p->x();
    for (int i = 1; i <= kroki; ++i) {
      // The mouse's place on the grid, in the box's coordinates as it stands now.
      const int naSiatce = lewo + x + dx * i / kroki;
      Przeciagnij(p, QPoint(naSiatce - p->x(), y));
    }
    // The release is at the final target, in the box's coordinates as they stand after the last
    // move.
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(lewo + x + dx - p->x(), y));
  }

  BazaTestowa baza;
  ZKomunikatami k;
  // Entries of doctor id and colour, in the id=kolor form the demo test builds; the drop-down's
  // positions follow this list.
  QStringList lista{"1=0", "2=0"};
  // Declared after baza and lista, so both are built before the window that takes them.
  TForm_Harmonogram okno{baza.polaczenie(), lista};
};

TEST_F(Harmonogram, WindowHasItsGeometryHeadersDoctorsAndInterval) {
  dodaj(10, 1, 2, "08:00", "12:00");
  dodaj(11, 1, 1, "16:00", "18:30");
  dodaj(12, 2, 5, "09:00", "10:00");
  // Doctor 2 with interval 15: the drop-down selects his entry at index 1, and only his Friday
  // range is drawn.
  pokaz(2, 15);
  EXPECT_EQ(okno.size(), QSize(796, 262));
  EXPECT_EQ(okno.windowTitle(), "Harmonogram pracy lekarzy");
  EXPECT_EQ(okno.SG1->Tekst(0, 1), "00");
  EXPECT_EQ(okno.SG1->Tekst(0, 24), "23");
  EXPECT_EQ(okno.SG1->Tekst(3, 0), "Środa");
  ASSERT_EQ(okno.ComboBox1->count(), 2);
  EXPECT_EQ(okno.ComboBox1->itemText(0), "ADAMSKA ANNA  [1234567]");
  EXPECT_EQ(okno.ComboBox1->itemText(1), "BANAŚ BOGDAN  [7654321]");
  EXPECT_EQ(okno.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(okno.UpDown1->value(), 15);
  EXPECT_EQ(okno.UpDown1->minimum(), 5);
  EXPECT_EQ(okno.UpDown1->maximum(), 60);
  ASSERT_EQ(okno.Panele().size(), 1u);
  EXPECT_EQ(pole(1)->Podpis(), "09:00 ÷ 10:00");

  // Another doctor: his boxes, numbered from 1 in the order of day and start.
  pokaz(1, 10);
  ASSERT_EQ(okno.Panele().size(), 2u);
  EXPECT_EQ(pole(1)->dzien, 1);
  EXPECT_EQ(pole(1)->Podpis(), "16:00 ÷ 18:30");
  EXPECT_EQ(pole(1)->toolTip(), "Poniedziałek:  16:00 ÷ 18:30");
  // Tuesday 08:00–12:00 lies at x0 + 241, two rows of 25 down plus 2, and is 120 pixels wide for
  // four hours.
  EXPECT_EQ(pole(2)->geometry(), QRect(x0 + 241, 2 * 25 + 2, 120, 22));
  EXPECT_EQ(pole(2)->Kolor(), KoloryHarmonogramu::Zwykly);
  EXPECT_EQ(pole(2)->id, 10);

  // The drop-down chooses the doctor of the main window's list at that position.
  QTest::keyClick(okno.ComboBox1, Qt::Key_Down);
  EXPECT_EQ(okno.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(okno.LekarzId, 2);
  ASSERT_EQ(okno.Panele().size(), 1u);
  EXPECT_EQ(pole(1)->id, 12);

  // The up-down changes the interval, which snapping then uses.
  QTest::keyClick(okno.UpDown1, Qt::Key_Up);
  EXPECT_EQ(okno.Interwal, 11);
  // At the maximum of 60 a further Up leaves the interval at 60.
  okno.UpDown1->setValue(60);
  QTest::keyClick(okno.UpDown1, Qt::Key_Up);
  EXPECT_EQ(okno.Interwal, 60);

  // A card scan typed into the window is held by the scanner filter.
  filtrSkanera().zatrzymaj();
  QKeyEvent stx(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
  QApplication::sendEvent(okno.ComboBox1, &stx);
  EXPECT_TRUE(filtrSkanera().aktywny());
  filtrSkanera().zatrzymaj();
}

TEST_F(Harmonogram, DrawingOverDaysAsksOnceAndInsertsOneRowPerDay) {
  struct P {
    const char* nazwa;
    QPoint od, doo;
    bool odpowiedz;
    QStringList pytania;
    std::vector<ZakresWBazie> wiersze;
  };
  const QString trzyDni = "Dni:   Poniedziałek, Wtorek, Środa, \nGodziny przyjęć:  08:00 ÷ 12:00\n\nDodać wpis?";
  // Cases with an empty question list must ask nothing and store nothing: upward, right to left,
  // ending at 24:00 (x0 + 723 on row 1 lies just past it), or pressed outside the hour cells.
  const std::vector<P> przypadki = {
      {"Monday to Wednesday", Punkt(M(8, 0), 1), Punkt(M(12, 0), 3), true, {trzyDni},
       {{1, M(8, 0), M(12, 0)}, {2, M(8, 0), M(12, 0)}, {3, M(8, 0), M(12, 0)}}},
      {"snapped to the interval", Punkt(M(8, 17), 4), Punkt(M(11, 59), 4), true,
       {"Dni:   Czwartek, \nGodziny przyjęć:  08:10 ÷ 11:50\n\nDodać wpis?"}, {{4, M(8, 10), M(11, 50)}}},
      {"answered No", Punkt(M(8, 0), 1), Punkt(M(12, 0), 3), false, {trzyDni}, {}},
      {"upward", Punkt(M(8, 0), 3), Punkt(M(12, 0), 1), true, {}, {}},
      {"right to left", Punkt(M(12, 0), 1), Punkt(M(8, 0), 1), true, {}, {}},
      {"to 24:00", Punkt(M(20, 0), 1), QPoint(x0 + 720 + 3, 37), true, {}, {}},
      {"pressed on a day name", QPoint(30, 37), Punkt(M(12, 0), 1), true, {}, {}},
      {"pressed on the header", Punkt(M(8, 0), 0), Punkt(M(12, 0), 1), true, {}, {}},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Each case starts from an empty table and a freshly opened window.
    baza.wykonaj({"delete from HARMONOGRAM"});
    pokaz();
    k->wyczysc();
    k->odpowiedzi = {p.odpowiedz};
    rysuj(p.od, p.doo);
    EXPECT_EQ(k->teksty(), p.pytania);
    for (const Wpis& w : k->wpisy) EXPECT_EQ(w.tytul, "Nowy wpis");
    EXPECT_EQ(zapisane(), p.wiersze);
    // One box per stored row: a drawing over three days leaves three boxes.
    EXPECT_EQ(okno.Panele().size(), p.wiersze.size());
    // The drawing box is hidden again after every release.
    EXPECT_FALSE(okno.Panel00->isVisible());
  }
}

// append() draws the ID from GEN_HARMONOGRAM_ID at once; gen_id with step 0 reads the generator's
// current value without advancing it, so the two must agree.
TEST_F(Harmonogram, NewRangeTakesItsKeyFromTheSequenceWhenItIsStarted) {
  Dataset zakresy(baza.polaczenie());
  HarmonogramDane::przygotujZakresy(zakresy);
  HarmonogramDane::OtworzZakresy(zakresy, 1);
  zakresy.append();
  const int id = zakresy.intValue("ID");
  EXPECT_GT(id, 0);
  EXPECT_EQ(baza.wartosc("select gen_id(GEN_HARMONOGRAM_ID, 0) from RDB$DATABASE").toInt(), id);
  // Cancelling does not give the number back: the next rows, for Saturday and Sunday, begin at id
  // + 1.
  zakresy.cancel();
  HarmonogramDane::DodajZakresy(zakresy, 1, 6, 7, M(9, 0), M(10, 0));
  EXPECT_EQ(baza.wartosc("select min(ID) from HARMONOGRAM").toInt(), id + 1);
}

TEST_F(Harmonogram, WithNoDoctorChosenNothingIsDrawn) {
  // Doctor id 0 is not in the list, so nothing is selected in the drop-down.
  pokaz(0);
  ASSERT_EQ(okno.ComboBox1->currentIndex(), -1);
  k->odpowiedzi = {true};
  rysuj(Punkt(M(8, 0), 1), Punkt(M(12, 0), 1));
  EXPECT_TRUE(k->teksty().isEmpty());
  EXPECT_EQ(baza.wartosc("select count(*) from HARMONOGRAM").toInt(), 0);
}

TEST_F(Harmonogram, DrawingBoxFollowsTheMouseAndTurnsRedWhereItTouchesARange) {
  dodaj(10, 1, 2, "12:00", "14:00");
  pokaz();
  // The drawing box appears on press, before any move.
  QTest::mousePress(okno.SG1, Qt::LeftButton, {}, Punkt(M(8, 0), 1));
  EXPECT_TRUE(okno.Panel00->isVisible());
  Przeciagnij(okno.SG1, Punkt(M(11, 0), 2));
  // Rows 1 to 2 give a top of 25 + 2 and a height of 2 × 25 − 3 = 47; 08:00–11:00 is 180 minutes,
  // so 90 pixels.
  EXPECT_EQ(okno.Panel00->geometry(), QRect(x0 + 241, 27, 90, 47));
  EXPECT_EQ(okno.Panel00->Podpis(), "08:00 ÷ 11:00");
  EXPECT_EQ(okno.SG1->toolTip(), "Pon. Wto. \n08:00 ÷ 11:00");
  EXPECT_EQ(okno.Panel00->Kolor(), KoloryHarmonogramu::Rysowany);
  // Ending where Tuesday's range starts counts as touching it.
  Przeciagnij(okno.SG1, Punkt(M(12, 0), 2));
  EXPECT_EQ(okno.Panel00->Kolor(), KoloryHarmonogramu::Nakladanie);
  // A release while red asks nothing and stores nothing; Tuesday keeps only its own range.
  QTest::mouseRelease(okno.SG1, Qt::LeftButton, {}, Punkt(M(12, 0), 2));
  EXPECT_TRUE(k->teksty().isEmpty());
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{2, M(12, 0), M(14, 0)}}));
  EXPECT_FALSE(okno.Panel00->isVisible());

  // A press without a move offers nothing, whatever the last drawing was.
  QTest::mousePress(okno.SG1, Qt::LeftButton, {}, Punkt(M(8, 0), 4));
  QTest::mouseRelease(okno.SG1, Qt::LeftButton, {}, Punkt(M(8, 0), 4));
  EXPECT_TRUE(k->teksty().isEmpty());

  // Hovering the grid names the day and the snapped minute.
  Najedz(okno.SG1, Punkt(M(9, 25), 6));
  // 09:25 is x0 + 282, read back as 09:24 and snapped with interval 10 to 09:20; row 6 is
  // Saturday.
  EXPECT_EQ(okno.SG1->toolTip(), "Sobota  09:20");
  Najedz(okno.SG1, Punkt(M(9, 25), 0));
  EXPECT_EQ(okno.SG1->toolTip(), "");
}

TEST_F(Harmonogram, MovedBoxIsStoredAndAMoveEndingRedSnapsBack) {
  dodaj(10, 1, 1, "08:00", "10:00");
  dodaj(11, 1, 1, "12:00", "14:00");
  pokaz();
  PoleZakresu* rano = pole(1);
  // Hovering an unselected box gives the pointing hand.
  Najedz(rano, QPoint(10, 5));
  EXPECT_EQ(rano->cursor().shape(), Qt::PointingHandCursor);

  // One drag of 20 pixels is 40 minutes; the move selects the box and commits 08:40–10:40 at once.
  przesun(rano, 10, 20);
  EXPECT_EQ(okno.WybranyPanel, 1);
  EXPECT_EQ(rano->Podpis(), "08:40 ÷ 10:40");
  EXPECT_EQ(rano->toolTip(), "Poniedziałek:  08:40 ÷ 10:40");
  EXPECT_EQ(rano->Kolor(), KoloryHarmonogramu::Wybrany);
  EXPECT_EQ(pole(2)->Kolor(), KoloryHarmonogramu::Zwykly);
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{1, M(8, 40), M(10, 40)}, {1, M(12, 0), M(14, 0)}}));

  const QRect przed = rano->geometry();
  QTest::mousePress(rano, Qt::LeftButton, {}, QPoint(10, 5));
  // 60 more pixels would give 10:40–12:40, touching the 12:00 range, so the box turns red and on
  // release returns to where it was, with the database unchanged.
  Przeciagnij(rano, QPoint(10 + 60, 5));
  EXPECT_EQ(rano->Podpis(), "10:40 ÷ 12:40");
  EXPECT_EQ(rano->Kolor(), KoloryHarmonogramu::Nakladanie);
  QTest::mouseRelease(rano, Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(rano->geometry(), przed);
  EXPECT_EQ(rano->Podpis(), "08:40 ÷ 10:40");
  EXPECT_EQ(rano->Kolor(), KoloryHarmonogramu::Wybrany);
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{1, M(8, 40), M(10, 40)}, {1, M(12, 0), M(14, 0)}}));

  // Pressing the grid leaves no box selected.
  QTest::mousePress(okno.SG1, Qt::RightButton, {}, Punkt(M(20, 0), 5));
  EXPECT_EQ(okno.WybranyPanel, 0);
  EXPECT_EQ(rano->Kolor(), KoloryHarmonogramu::Zwykly);
}

TEST_F(Harmonogram, MovesStopAtTheEndsOfTheDayAndAnOddLengthBecomesEven) {
  struct P {
    const char* nazwa;
    const char *od, *doo;
    int interwal, dx;
    ZakresWBazie wynik;
  };
  // Moves go in steps of 5 pixels; a step that would cross 00:00 or reach 24:00 is refused, so the
  // box ends at the last place that fit. The 35-minute box is 17 pixels wide and comes back as 34
  // minutes.
  for (const P& p : std::vector<P>{{"stops at 00:00", "02:00", "04:00", 10, -400, {3, 0, M(2, 0)}},
                                   {"stops before 24:00", "20:00", "22:00", 10, 400, {3, M(21, 50), M(23, 50)}},
                                   {"35 minutes become 34", "08:00", "08:35", 5, 10, {3, M(8, 20), M(8, 54)}}}) {
    SCOPED_TRACE(p.nazwa);
    baza.wykonaj({"delete from HARMONOGRAM"});
    dodaj(10, 1, 3, p.od, p.doo);
    pokaz(1, p.interwal);
    przesun(pole(1), 5, p.dx, p.dx > 0 ? 5 : -5);
    EXPECT_EQ(zapisane(), std::vector<ZakresWBazie>{p.wynik});
    EXPECT_EQ(pole(1)->Podpis(), PodpisZakresu(p.wynik.godz1, p.wynik.godz2));
  }
}

TEST_F(Harmonogram, SelectedBoxIsResizedByItsRightEdge) {
  dodaj(10, 1, 4, "08:00", "10:00");
  pokaz();
  PoleZakresu* p = pole(1);
  // Two hours at two minutes per pixel.
  ASSERT_EQ(p->width(), 60);
  // Only the selected box offers the split cursor on its right edge.
  Najedz(p, QPoint(58, 5));
  EXPECT_EQ(p->cursor().shape(), Qt::PointingHandCursor);
  // A click only selects: the stored range is unchanged.
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{4, M(8, 0), M(10, 0)}}));
  // Once the box is selected, x 55 still moves it while x 57 lies on the resize edge.
  Najedz(p, QPoint(55, 5));
  EXPECT_EQ(p->cursor().shape(), Qt::PointingHandCursor);
  Najedz(p, QPoint(57, 5));
  EXPECT_EQ(p->cursor().shape(), Qt::SplitHCursor);

  QTest::mousePress(p, Qt::LeftButton, {}, QPoint(57, 5));
  // Dragging the edge to x 100 gives 11:30, a width of 210 minutes / 2 = 105.
  Przeciagnij(p, QPoint(100, 5));
  EXPECT_EQ(p->Podpis(), "08:00 ÷ 11:30");
  EXPECT_EQ(p->width(), 105);
  // Never at or before the start: the box keeps its last valid width.
  Przeciagnij(p, QPoint(-20, 5));
  EXPECT_EQ(p->width(), 105);
  // The release stores the last valid end, not the pointer's position.
  QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(-20, 5));
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{4, M(8, 0), M(11, 30)}}));
}

TEST_F(Harmonogram, AShortRangeBoxMovesByMouse) {
  dodaj(10, 1, 2, "08:00", "08:10");  // ten minutes: a box 5 pixels wide
  pokaz();
  PoleZakresu* p = pole(1);
  ASSERT_EQ(p->width(), 5);
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(2, 5));
  ASSERT_EQ(okno.WybranyPanel, 1);
  // Selected, it still moves from its first four pixels; only the last resizes.
  for (int x = 0; x < 4; ++x) {
    Najedz(p, QPoint(x, 5));
    EXPECT_EQ(p->cursor().shape(), Qt::PointingHandCursor) << x;
  }
  Najedz(p, QPoint(4, 5));
  EXPECT_EQ(p->cursor().shape(), Qt::SplitHCursor);
  Najedz(p, QPoint(2, 5));
  // Six steps of 5 pixels: 30 pixels is 60 minutes, and the box keeps its 5-pixel width.
  przesun(p, 2, 30, 5);  // an hour to the right
  EXPECT_EQ(p->Podpis(), "09:00 ÷ 09:10");
  EXPECT_EQ(p->width(), 5);
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{2, M(9, 0), M(9, 10)}}));
}

namespace {
// Runs `co` once the hours window is up inside its own modal loop.
void GdyGodziny(TForm_Harmonogram& okno, std::function<void()> co) {
  // The hours dialog's own modal loop blocks the double click until the dialog closes, so a timer
  // polling every 5 ms runs the steps inside that loop. It stops and deletes itself once the
  // dialog is the active modal widget, so co runs once; okno is captured by reference and must
  // outlive the timer.
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, &okno, co] {
    if (QApplication::activeModalWidget() != okno.Godziny) return;
    t->stop();
    t->deleteLater();
    co();
  });
  t->start();
}

// Types digits into a masked "HH:NN" field from its start, as a person would.
void WpiszGodzine(QLineEdit* pole, const char* cyfry) {
  pole->setFocus();
  // Select all and Delete empty the field, and Home puts the cursor at its start so the digits
  // fill it from the hours.
  QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(pole, Qt::Key_Delete);
  QTest::keyClick(pole, Qt::Key_Home);
  QTest::keyClicks(pole, cyfry);
}
}  // namespace

TEST_F(Harmonogram, ADoubleClickOnABoxTakesExactTypedHoursAndStoresThemAtOnce) {
  dodaj(10, 1, 1, "08:00", "10:00");
  dodaj(11, 1, 1, "12:00", "14:00");
  pokaz();
  PoleZakresu* rano = pole(1);
  QString tytul, od, doo;
  struct Proba {
    const char *od, *doo;
    QString komunikat;
    const char* fokus;
  };
  // Each wrong entry must keep the dialog open with the listed message and the focus on the field
  // at fault: 08:00–12:00 touches the 12:00 range, 075 and 116 are incomplete, 25:00 is no hour,
  // and 07:00 is before the start.
  const std::vector<Proba> bledne = {
      {"0800", "1200", "Godziny nachodzą na inny wpis tego dnia.", "edOd"},
      {"075", "1100", "Niepoprawna godzina.", "edOd"},
      {"2500", "1100", "Niepoprawna godzina.", "edOd"},
      {"0755", "0700", "Koniec przyjęć musi być później niż ich początek.", "edDo"},
      {"0755", "116", "Niepoprawna godzina.", "edDo"},
  };
  QStringList poBledach;
  GdyGodziny(okno, [&] {
    TForm_HarmonogramGodziny& g = *okno.Godziny;
    tytul = g.windowTitle();
    od = g.edOd->text();
    doo = g.edDo->text();
    for (const Proba& b : bledne) {
      k->wyczysc();
      WpiszGodzine(g.edOd, b.od);
      WpiszGodzine(g.edDo, b.doo);
      QTest::keyClick(&g, Qt::Key_Return);
      // Four flags per attempt are joined into one string, read after Return; each must come out
      // as 1.
      poBledach << QString("%1 %2 %3 %4")
                       .arg(g.isVisible())
                       .arg(k->ileSygnalow())
                       .arg(k->ostatni() == b.komunikat)
                       .arg(g.focusWidget() ? g.focusWidget()->objectName() == b.fokus : false);
    }
    WpiszGodzine(g.edOd, "0755");
    WpiszGodzine(g.edDo, "1103");
    // The accepted hours 07:55–11:03 are not on the interval of 10: typed hours are stored
    // exactly.
    QTest::mouseClick(g.btnOK, Qt::LeftButton);
  });
  // Returns only after the timer's steps have closed the dialog.
  QTest::mouseDClick(rano, Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_FALSE(okno.Godziny->isVisible());
  EXPECT_EQ(tytul, "Poniedziałek - godziny przyjęć");
  EXPECT_EQ(od, "08:00");
  EXPECT_EQ(doo, "10:00");
  ASSERT_EQ(poBledach.size(), static_cast<int>(bledne.size()));
  for (const QString& s : poBledach) EXPECT_EQ(s, "1 1 1 1");
  // Stored and committed at once; the box shows the exact hours.
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{1, M(7, 55), M(11, 3)}, {1, M(12, 0), M(14, 0)}}));
  EXPECT_EQ(rano->Podpis(), "07:55 ÷ 11:03");
  EXPECT_EQ(rano->toolTip(), "Poniedziałek:  07:55 ÷ 11:03");
  // The geometry is that of the exact minutes, at grid origin 0.
  EXPECT_EQ(rano->geometry(), ProstokatPola(M(7, 55), M(11, 3), 1, QPoint(0, 0)));
  EXPECT_EQ(okno.WybranyPanel, 1);

  // Esc leaves everything as it was.
  GdyGodziny(okno, [&] {
    WpiszGodzine(okno.Godziny->edOd, "0600");
    QTest::keyClick(okno.Godziny, Qt::Key_Escape);
  });
  QTest::mouseDClick(pole(2), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_FALSE(okno.Godziny->isVisible());
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{1, M(7, 55), M(11, 3)}, {1, M(12, 0), M(14, 0)}}));
  EXPECT_EQ(pole(2)->Podpis(), "12:00 ÷ 14:00");
}

TEST_F(Harmonogram, RemovingAsksWithTheDayAndHours) {
  dodaj(10, 1, 2, "08:00", "12:00");
  dodaj(11, 1, 3, "08:00", "12:00");
  pokaz();
  // The right button selects the box and opens its menu.
  QTest::mousePress(pole(1), Qt::RightButton, {}, QPoint(20, 5));
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 5), pole(1)->mapToGlobal(QPoint(20, 5)));
  QApplication::sendEvent(pole(1), &menu);
  EXPECT_EQ(okno.WybranyPanel, 1);
  EXPECT_TRUE(okno.popmenuPanelX->isVisible());
  EXPECT_EQ(okno.pmPanelX_Usun->text(), "Usuń");
  okno.popmenuPanelX->hide();
  // The menu took the release: moving the mouse afterwards drags nothing.
  const QRect przed = pole(1)->geometry();
  Przeciagnij(pole(1), QPoint(80, 5), Qt::NoButton);
  EXPECT_EQ(pole(1)->geometry(), przed);
  k->odpowiedzi = {false, true};
  // The first removal is declined and leaves both boxes; the second one removes the Tuesday range.
  okno.pmPanelX_Usun->trigger();
  EXPECT_EQ(okno.Panele().size(), 2u);
  okno.pmPanelX_Usun->trigger();
  ASSERT_EQ(k->wpisy.size(), 2);
  EXPECT_EQ(k->wpisy[0].tytul, "Usunięcie wpisu");
  EXPECT_EQ(k->wpisy[0].tekst, "Wtorek:  08:00 ÷ 12:00\n\nNa pewno usunąć wpis?");
  EXPECT_EQ(zapisane(), (std::vector<ZakresWBazie>{{3, M(8, 0), M(12, 0)}}));
  EXPECT_EQ(okno.WybranyPanel, 0);
  ASSERT_EQ(okno.Panele().size(), 1u);
  // The remaining Wednesday box is renumbered as pole(1).
  EXPECT_EQ(pole(1)->id, 11);
  // With no box selected the menu does nothing.
  okno.pmPanelX_Usun->trigger();
  EXPECT_EQ(k->wpisy.size(), 2);
}

TEST(HarmonogramOknoGlowne, ScheduleCommandTakesBackDoctorAndIntervalAndTheDayGridShowsTheNewHours) {
  OknoGlowneTestowe t(
      [](BazaTestowa& b) {
        b.wykonaj({"insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKA', 'ANNA', '1', 0, 'N')",
                   "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'BANAŚ', 'BOGDAN', '2', 0, 'N')"});
      },
      true);
  TForm1& okno = t.okno();
  ASSERT_EQ(okno.TabControl1->Indeks(), 0);
  ASSERT_TRUE(okno.aHarmonogram->isEnabled());
  // Today's weekday, in the numbering the editor's rows use, is where the range is drawn, so the
  // day grid below shows it.
  const int dzis = SiatkaDnia::DzienTygodnia(okno.DateTimePicker1->date());
  t.komunikaty->wyczysc();
  t.komunikaty->odpowiedzi = {true};
  // The editor runs modally from the command, so its steps are queued on it with a zero timer and
  // run inside that modal loop: choose doctor 2, set interval 15, draw 08:00–12:00 on today's row
  // and close with Esc.
  QTimer::singleShot(0, Form_Harmonogram, [&] {
    EXPECT_TRUE(Form_Harmonogram->isVisible());
    EXPECT_EQ(Form_Harmonogram->LekarzId, 1);
    EXPECT_EQ(Form_Harmonogram->UpDown1->value(), 10);
    QTest::keyClick(Form_Harmonogram->ComboBox1, Qt::Key_Down);
    Form_Harmonogram->UpDown1->setValue(15);
    QTest::mousePress(Form_Harmonogram->SG1, Qt::LeftButton, {}, Punkt(M(8, 0), dzis));
    Przeciagnij(Form_Harmonogram->SG1, Punkt(M(12, 0), dzis));
    QTest::mouseRelease(Form_Harmonogram->SG1, Qt::LeftButton, {}, Punkt(M(12, 0), dzis));
    QTest::keyClick(Form_Harmonogram, Qt::Key_Escape);
  });
  // Returns once Esc has closed the editor.
  okno.aHarmonogram->trigger();
  EXPECT_FALSE(Form_Harmonogram->isVisible());
  EXPECT_EQ(t.komunikaty->wpisy.size(), 1);
  // The main window takes back the chosen doctor and interval, and its tab control moves to index
  // 1.
  EXPECT_EQ(okno.Stan.BiezacyLekarz, 2);
  EXPECT_EQ(okno.Stan.grafik_co, 15);
  EXPECT_EQ(okno.TabControl1->Indeks(), 1);
  const auto& wiersze = okno.SG1->Wiersze();
  // Slots every 15 minutes from the start of the range to its end.
  ASSERT_EQ(wiersze.size(), 17u);
  EXPECT_EQ(wiersze.front()[SiatkaDnia::KolGodz], "08:00");
  EXPECT_EQ(wiersze[1][SiatkaDnia::KolGodz], "08:15");
  EXPECT_EQ(wiersze.back()[SiatkaDnia::KolGodz], "12:00");
  // The interval is also written to orbe.ini in the data directory.
  QFile ini(okno.Stan.KatalogDanych + "orbe.ini");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("grafik_co=15"));
}

TEST(HarmonogramDemo, PictureOfTheEditor) {
  const QString zrzut = qEnvironmentVariable("ORBE_ZRZUT_HARMONOGRAMU");
  // Runs only when the variable names the file to write the picture to.
  if (zrzut.isEmpty()) GTEST_SKIP() << "ORBE_ZRZUT_HARMONOGRAMU not set";
  BazaTestowa baza;
  ZKomunikatami k;
  ParametryDemo p;
  p.pacjentow = 20;
  p.dni = 1;
  WypelnijDemo(baza.polaczenie(), p);
  QStringList lista;
  // The window's doctor list is built as id=kolor for each doctor in use in the demo data.
  for (const auto& l : SiatkaWizytDane::LekarzeWUzyciu(baza.polaczenie()))
    lista << QString::asprintf("%d=%d", l.id, l.kolor);
  TForm_Harmonogram okno(baza.polaczenie(), lista);
  // The first entry's id, the text before '='; 0 when the list is empty.
  okno.LekarzId = lista.value(0).section(u'=', 0, 0).toInt();
  okno.Interwal = 15;
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  ASSERT_GE(okno.Panele().size(), 2u);
  // One box selected, as after a click.
  QTest::mouseClick(okno.Panele()[1], Qt::LeftButton, {}, QPoint(10, 5));
  // grab() renders the window, with one box selected, to the file.
  EXPECT_TRUE(okno.grab().save(zrzut));
  okno.reject();
}
