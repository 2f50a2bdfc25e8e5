/*
 * Table-driven checks of the schedule editor's pure geometry and text helpers, with no window or
 * database. Minutes since midnight map to pixels at two minutes per pixel from the column x0, and
 * day rows lie 25 pixels apart below the grid origin (8, 40). Boxes, resize zones, overlap tests,
 * moves and resizes are all checked in those units. Snapping to the interval underlies the mouse,
 * move and resize results, and the Polish captions, hints and questions are compared as exact
 * strings.
 */
#include "dictionaries/HarmonogramGeometria.h"

#include <gtest/gtest.h>

using namespace HarmonogramGeometria;

namespace {
// Minutes since midnight from hours and minutes: M(8, 17) is 497.
int M(int g, int m) { return g * 60 + m; }
const QPoint siatka(8, 40);
const int x0 = X0(siatka.x());  // 83
}  // namespace

TEST(HarmonogramGeometria, SnappingAndMousePosition) {
  struct P {
    const char* nazwa;
    int minuta, interwal, wynik;
  };
  // Snapping rounds down to a multiple of the interval counted from the full hour, so with 7 the
  // steps are :00, :07 … :56 and 09:06 falls back to 09:00. Negative minutes move toward zero: -8
  // becomes 0 and -18 becomes -10.
  const std::vector<P> przypadki = {
      {"press at 08:17", M(8, 17), 10, M(8, 10)},
      {"release at 11:59", M(11, 59), 10, M(11, 50)},
      {"interval 7: last step of the hour", M(8, 59), 7, M(8, 56)},
      {"interval 7 starts again at the hour", M(9, 6), 7, M(9, 0)},
      {"interval 7 on a step", M(9, 7), 7, M(9, 7)},
      {"just left of 00:00 truncates to 00:00", -8, 10, 0},
      {"further left stays negative", -18, 10, -10},
      {"an interval below 5 is taken as 5", M(8, 4), 1, M(8, 0)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(Zaokraglij(p.minuta, p.interwal), p.wynik);
  }
  EXPECT_EQ(x0, 8 + 74 + 1);
  // At two minutes per pixel the mouse at x0 + 248 reads as 496 minutes (08:16), snapped to 08:10;
  // x0 + 359 reads as 718 (11:58), snapped to 11:50.
  EXPECT_EQ(MinutaZX(x0 + M(8, 17) / 2, x0, 10), M(8, 10));
  EXPECT_EQ(MinutaZX(x0 + M(11, 59) / 2, x0, 10), M(11, 50));
}

// Worked numbers for the rectangles below: 08:00 is 480 minutes, so the box starts at x0 + 240 +
// 1, and 240 minutes give a width of 120. Tuesday is row 2, so the top is 40 + 2 × 25 + 2, and one
// row is 22 high. A drawing over rows 1 to 3 starts at row 1 and is 3 × 25 − 3 = 72 high.
TEST(HarmonogramGeometria, BoxGeometry) {
  // Tuesday 08:00-12:00: two minutes per pixel, rows 25 pixels apart.
  EXPECT_EQ(ProstokatPola(M(8, 0), M(12, 0), 2, siatka), QRect(x0 + 241, 40 + 50 + 2, 120, 22));
  // Monday to Wednesday drawing box covers three rows.
  EXPECT_EQ(ProstokatRysowania(M(8, 0), M(12, 0), 1, 3, siatka), QRect(x0 + 241, 40 + 25 + 2, 120, 72));
}

// Every pixel of each width is checked, so both sides of the zone's first pixel are covered; a
// first zone pixel equal to the width means no pixel resizes.
TEST(HarmonogramGeometria, TheResizeZoneIsFourPixelsAndNeverMoreThanAThird) {
  struct P {
    int szerokosc, pierwszyPikselStrefy;  // == szerokosc: no zone at all
  } przypadki[] = {
      {120, 116}, {12, 8}, {11, 8},  // 4 pixels
      {9, 6},                        // a third
      {5, 4},                        // a 10-minute range: one pixel to resize, four to move
      {3, 2}, {2, 2}, {1, 1},        // too short to resize: the whole box moves
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.szerokosc);
    for (int x = 0; x < p.szerokosc; ++x) EXPECT_EQ(StrefaZmianyRozmiaru(x, p.szerokosc), x >= p.pierwszyPikselStrefy) << x;
  }
}

// SprawdzGodziny takes the typed start and end as HH:MM text, the day, the rectangles already on
// that day and the grid origin, and returns the kind of error. The existing ranges are given as
// rectangles, so overlap follows the same pixel rule as dragging. A one-digit hour, an empty or
// cut-off field and minute 60 all fail as invalid times.
TEST(HarmonogramGeometria, TypedHoursAreCheckedLikeADraggedBox) {
  // Tuesday holds 08:00-10:00 and 12:00-14:00.
  const std::vector<QRect> wtorek = {ProstokatPola(M(8, 0), M(10, 0), 2, siatka),
                                     ProstokatPola(M(12, 0), M(14, 0), 2, siatka)};
  struct P {
    const char *od, *doo;
    BladGodzin blad;
  } przypadki[] = {
      {"10:30", "11:15", BladGodzin::Brak},
      {"10:04", "11:56", BladGodzin::Brak},  // a few minutes clear of both
      {"00:00", "07:50", BladGodzin::Brak},
      {"14:10", "23:59", BladGodzin::Brak},
      {"10:00", "11:00", BladGodzin::Nakladanie},  // touching counts, as when dragging
      {"11:00", "12:00", BladGodzin::Nakladanie},
      {"09:00", "09:30", BladGodzin::Nakladanie},
      {"07:00", "15:00", BladGodzin::Nakladanie},
      {"11:00", "10:30", BladGodzin::Kolejnosc},
      {"11:00", "11:00", BladGodzin::Kolejnosc},
      {"24:00", "11:00", BladGodzin::Poczatek},
      {"10:60", "11:00", BladGodzin::Poczatek},
      {"1:00", "11:00", BladGodzin::Poczatek},
      {"", "11:00", BladGodzin::Poczatek},
      {"10:30", "25:00", BladGodzin::Koniec},
      {"10:30", "11:", BladGodzin::Koniec},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(std::string(p.od) + " - " + p.doo);
    EXPECT_EQ(SprawdzGodziny(p.od, p.doo, 2, wtorek, siatka), p.blad);
  }
  // The same hours on another day meet nothing.
  EXPECT_EQ(SprawdzGodziny("09:00", "09:30", 3, {}, siatka), BladGodzin::Brak);
  // A bad start and a bad end share one message; no error gives empty text.
  EXPECT_EQ(KomunikatGodzin(BladGodzin::Poczatek), "Niepoprawna godzina.");
  EXPECT_EQ(KomunikatGodzin(BladGodzin::Koniec), "Niepoprawna godzina.");
  EXPECT_EQ(KomunikatGodzin(BladGodzin::Brak), "");
}

// These functions take no grid origin: column 0 holds day names up to x 74, and each hour column
// is 30 pixels wide from x 75, so 105 opens hour 01 and 795 is past 23. Rows are 25 pixels high,
// with row 0 the header and row 7 Sunday, so y 200 is already below. Only hour columns in day rows
// count as hour cells.
TEST(HarmonogramGeometria, CellUnderTheMouse) {
  struct P {
    const char* nazwa;
    int x, y, wiersz, kolumna;
    bool godzina;
  };
  for (const P& p : std::vector<P>{{"day name of Monday", 10, 30, 1, 0, false},
                                   {"header over 00", 80, 10, 0, 1, false},
                                   {"first pixel of 00 on Sunday", 75, 7 * 25, 7, 1, true},
                                   {"line after 00 still belongs to it", 104, 60, 2, 1, true},
                                   {"first pixel of 01", 105, 60, 2, 2, true},
                                   {"last pixel of 23", 794, 60, 2, 24, true},
                                   {"right of the grid", 795, 60, 2, -1, false},
                                   {"below the grid", 100, 200, -1, 1, false},
                                   {"above the grid", 100, -1, -1, 1, false}}) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(WierszZY(p.y), p.wiersz);
    EXPECT_EQ(KolumnaZX(p.x), p.kolumna);
    EXPECT_EQ(KomorkaGodzin(p.x, p.y), p.godzina);
  }
}

// Touching edges count as overlap, while a gap of one 5-minute interval clears it; a drawing box
// over several rows overlaps a range on any day it covers.
TEST(HarmonogramGeometria, OverlapRule) {
  const QRect wtorek = ProstokatPola(M(8, 0), M(12, 0), 2, siatka);
  struct P {
    const char* nazwa;
    QRect ruchome;
    bool naklada;
  };
  const std::vector<P> przypadki = {
      {"starts where the other ends", ProstokatPola(M(12, 0), M(13, 0), 2, siatka), true},
      {"ends where the other starts", ProstokatPola(M(7, 0), M(8, 0), 2, siatka), true},
      {"one interval of 5 after it", ProstokatPola(M(12, 5), M(13, 0), 2, siatka), false},
      {"one interval of 5 before it", ProstokatPola(M(7, 0), M(7, 55), 2, siatka), false},
      {"inside it", ProstokatPola(M(9, 0), M(10, 0), 2, siatka), true},
      {"same hours on another day", ProstokatPola(M(8, 0), M(12, 0), 3, siatka), false},
      {"drawing over Monday to Wednesday", ProstokatRysowania(M(11, 0), M(14, 0), 1, 3, siatka), true},
      {"drawing over Wednesday to Friday", ProstokatRysowania(M(11, 0), M(14, 0), 3, 5, siatka), false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(SprawdzNakladanie(p.ruchome, {wtorek}), p.naklada);
  }
  EXPECT_FALSE(SprawdzNakladanie(wtorek, {}));
}

// Przesun gets the box's left and width, the grid's x0, the mouse x and where the box was grabbed.
// The lambda grabs at 5 and puts the mouse dx further, so dx is the move in pixels. Worked case:
// the morning box starts at x0 + 241; 20 pixels right is x0 + 261, read as 522 minutes (08:42) and
// snapped to 08:40, and the end keeps the box's 240 minutes.
TEST(HarmonogramGeometria, MoveAndResize) {
  struct P {
    const char* nazwa;
    std::optional<Zakres> wynik;
    std::optional<Zakres> oczekiwany;
  };
  const QRect rano = ProstokatPola(M(8, 0), M(12, 0), 1, siatka);
  const QRect wieczor = ProstokatPola(M(20, 0), M(23, 0), 1, siatka);
  const QRect krotki = ProstokatPola(M(8, 0), M(8, 35), 1, siatka);  // 35 minutes, 17 pixels
  const int chwyt = 5;
  auto przesun = [&](const QRect& r, int dx, int co) { return Przesun(r.left(), r.width(), x0, chwyt + dx, chwyt, co); };
  // A moved box takes its length from its pixel width, so the 17-pixel box becomes 34 minutes:
  // 08:00–08:35 moved 10 pixels with interval 5 gives 08:20–08:54. A resize that would reach
  // 24:00, and any move that would end there, is refused.
  const std::vector<P> przypadki = {
      {"move right by 20 pixels", przesun(rano, 20, 10), Zakres{M(8, 40), M(12, 40)}},
      {"move to 00:00", przesun(rano, -241, 10), Zakres{0, M(4, 0)}},
      {"a little past 00:00 still snaps to 00:00", przesun(rano, -245, 10), Zakres{0, M(4, 0)}},
      {"before 00:00 stops", przesun(rano, -250, 10), std::nullopt},
      {"last start before 24:00", przesun(wieczor, 24, 10), Zakres{M(20, 50), M(23, 50)}},
      {"ending at 24:00 stops", przesun(wieczor, 30, 10), std::nullopt},
      {"odd length becomes even after a move", przesun(krotki, 10, 5), Zakres{M(8, 20), M(8, 54)}},
      {"resize to 11:30", ZmienRozmiar(M(8, 0), 100, 10), Zakres{M(8, 0), M(11, 30)}},
      {"resize to the first step after the start", ZmienRozmiar(M(8, 0), 0, 10), Zakres{M(8, 0), M(8, 10)}},
      {"resize onto the start refused", ZmienRozmiar(M(8, 0), -5, 10), std::nullopt},
      {"resize before the start refused", ZmienRozmiar(M(8, 0), -30, 10), std::nullopt},
      {"resize to 23:50", ZmienRozmiar(M(20, 0), 114, 10), Zakres{M(20, 0), M(23, 50)}},
      {"resize to 24:00 refused", ZmienRozmiar(M(20, 0), 115, 10), std::nullopt},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_EQ(p.wynik.has_value(), p.oczekiwany.has_value());
    if (p.wynik) {
      EXPECT_EQ(p.wynik->start, p.oczekiwany->start);
      EXPECT_EQ(p.wynik->koniec, p.oczekiwany->koniec);
    }
  }
}

// A drawing is offered only when the end is after the start, the pointer's row is the start row or
// below and inside the grid (-1 is outside), and the end stays before 24:00.
TEST(HarmonogramGeometria, DrawingIsOfferedOnlyDownwardAndWithinTheDay) {
  struct P {
    const char* nazwa;
    int start, koniec, wierszStart, wierszBiezacy;
    bool dodac;
  };
  for (const P& p : std::vector<P>{{"Monday to Wednesday", M(8, 0), M(12, 0), 1, 3, true},
                                   {"one day", M(8, 0), M(12, 0), 4, 4, true},
                                   {"upward", M(8, 0), M(12, 0), 3, 1, false},
                                   {"right to left", M(12, 0), M(8, 0), 1, 1, false},
                                   {"empty", M(8, 0), M(8, 0), 1, 1, false},
                                   {"to 24:00", M(20, 0), M(24, 0), 1, 1, false},
                                   {"below the grid", M(8, 0), M(12, 0), 1, -1, false}}) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(RysunekDoDodania(p.start, p.koniec, p.wierszStart, p.wierszBiezacy), p.dodac);
  }
}

// Days are numbered 1 for Monday to 7 for Sunday, and a number outside that gives empty text;
// ranges print as two HH:MM times joined by ÷. Hints over the header row, left of 00:00 or for a
// reversed drawing are empty.
TEST(HarmonogramGeometria, Texts) {
  struct P {
    const char* nazwa;
    QString tekst;
    QString oczekiwany;
  };
  const std::vector<P> przypadki = {
      {"caption", PodpisZakresu(M(8, 0), M(12, 0)), "08:00 ÷ 12:00"},
      {"box hint", PodpowiedzPola(5, M(7, 5), M(9, 0)), "Piątek:  07:05 ÷ 09:00"},
      {"drawing hint", PodpowiedzRysowania(1, 2, M(8, 0), M(12, 0)), "Pon. Wto. \n08:00 ÷ 12:00"},
      {"drawing hint with Polish letters", PodpowiedzRysowania(3, 3, M(8, 0), M(12, 0)), "Śro. \n08:00 ÷ 12:00"},
      {"drawing hint of an invalid range", PodpowiedzRysowania(1, 2, M(12, 0), M(8, 0)), ""},
      {"grid hint", PodpowiedzSiatki(7, M(8, 10)), "Niedziela  08:10"},
      {"grid hint on the header", PodpowiedzSiatki(0, M(8, 10)), ""},
      {"grid hint left of 00:00", PodpowiedzSiatki(1, -10), ""},
      {"new range question", PytanieNowyWpis(1, 3, M(8, 0), M(12, 0)),
       "Dni:   Poniedziałek, Wtorek, Środa, \nGodziny przyjęć:  08:00 ÷ 12:00\n\nDodać wpis?"},
      {"delete question", PytanieUsuniecieWpisu(2, M(8, 0), M(12, 0)),
       "Wtorek:  08:00 ÷ 12:00\n\nNa pewno usunąć wpis?"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(p.tekst, p.oczekiwany);
  }
  EXPECT_EQ(TytulNowyWpis, "Nowy wpis");
  EXPECT_EQ(TytulUsuniecieWpisu, "Usunięcie wpisu");
  EXPECT_EQ(NazwaDnia(4), "Czwartek");
  EXPECT_EQ(NazwaDnia(6), "Sobota");
  EXPECT_EQ(NazwaDnia(8), "");
}
