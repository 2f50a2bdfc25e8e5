/*
 * Pure arithmetic and text builders for the week grid. Pixels map to minutes at two per pixel from
 * x0, and minutes snap down to the editor's step within their own hour. Ranges map back to box
 * rectangles. Callers validate a range with ZakresPoprawny, test a candidate box against the
 * others with SprawdzNakladanie, and turn the outcome into hints, questions or error messages. No
 * state is kept: each function works only on its arguments.
 */
#include "dictionaries/HarmonogramGeometria.h"

#include "common/CzasDnia.h"
#include "visits/EdycjaWizytyReguly.h"

#include <algorithm>

namespace HarmonogramGeometria {

using CzasDnia::TekstGodziny;

QString NazwaDnia(int dzien) {
  static const char16_t* const nazwy[] = {u"Poniedziałek", u"Wtorek", u"Środa", u"Czwartek",
                                          u"Piątek",       u"Sobota", u"Niedziela"};
  // Days outside 1..7 give an empty string, so the table is never indexed out of range.
  return WierszDnia(dzien) ? QString::fromUtf16(nazwy[dzien - 1]) : QString();
}

bool WierszDnia(int wiersz) { return wiersz >= 1 && wiersz <= 7; }

int Zaokraglij(int minuta, int interwal) {
  const int co = CzasDnia::InterwalWyboru(interwal);
  // The snap restarts at every full hour. With a step of 25, minute 59 gives 50 and minute 60
  // gives 60. With a step of 15, minute 617 (10:17) gives 600 + (17/15)*15 = 615.
  return (minuta / 60) * 60 + ((minuta % 60) / co) * co;
}

int X0(int lewoSiatki) { return lewoSiatki + SzerokoscKolumnyDni + 1; }

// Each pixel is two minutes, so x 30 px right of x0 gives minute 60 before snapping.
int MinutaZX(int x, int x0, int interwal) { return Zaokraglij(2 * (x - x0), interwal); }

// There are eight rows of 25 px, row 0 being the header. So y 0..199 gives rows 0..7, and anything
// else gives -1.
int WierszZY(int y) { return y >= 0 && y < 8 * SkokWiersza ? y / SkokWiersza : -1; }

int KolumnaZX(int x) {
  if (x < 0) return -1;
  if (x <= SzerokoscKolumnyDni) return 0;
  // x 75 is the first hour pixel and gives column 1 (hour 00). x 104 still gives 1 + 29/30 = 1,
  // and x 105 gives 2. Past column 24 the result is -1.
  const int kolumna = 1 + (x - SzerokoscKolumnyDni - 1) / SkokGodziny;
  return kolumna <= 24 ? kolumna : -1;
}

bool KomorkaGodzin(int x, int y) { return WierszDnia(WierszZY(y)) && KolumnaZX(x) >= 1; }

QRect ProstokatPola(int start, int koniec, int dzien, QPoint poczatekSiatki) {
  // Halving turns minutes into pixels, and +1 steps past the grid line after the day column. A
  // 60-minute range is 30 px wide, 22 px high and starts 2 px below its row's top.
  return QRect(X0(poczatekSiatki.x()) + start / 2 + 1, poczatekSiatki.y() + dzien * SkokWiersza + 2,
               (koniec - start) / 2, SkokWiersza - 3);
}

QRect ProstokatRysowania(int start, int koniec, int wierszStart, int wierszBiezacy, QPoint poczatekSiatki) {
  // Unlike ProstokatPola, each end is halved separately. The height covers every row from
  // wierszStart to wierszBiezacy: rows 1..3 give 3*25-3 = 72 px.
  return QRect(X0(poczatekSiatki.x()) + start / 2 + 1, poczatekSiatki.y() + wierszStart * SkokWiersza + 2,
               koniec / 2 - start / 2, (wierszBiezacy - wierszStart + 1) * SkokWiersza - 3);
}

bool ZakresPoprawny(int start, int koniec) { return start >= 0 && start < koniec && koniec < MinutDoby; }

bool SprawdzNakladanie(const QRect& ruchome, const std::vector<QRect>& inne) {
  // The widening makes boxes that only touch, one ending where the next begins, count as
  // overlapping.
  const QRect szersze = ruchome.adjusted(-1, 0, 2, 0);
  for (const QRect& r : inne)
    if (szersze.intersects(r)) return true;
  return false;
}

std::optional<Zakres> Przesun(int lewoPola, int szerokoscPola, int x0, int xWPolu, int punktChwytu,
                              int interwal) {
  // The mouse travel since the grab, doubled into minutes, is added to the box's current start and
  // then snapped. With the box's left at x0+60 (minute 120), a 7 px drag and a step of 15: 120+14
  // = 134, which snaps to 120.
  const int start = Zaokraglij(2 * (lewoPola - x0) + 2 * (xWPolu - punktChwytu), interwal);
  const int koniec = start + 2 * szerokoscPola;
  if (start < 0 || koniec >= MinutDoby) return std::nullopt;
  return Zakres{start, koniec};
}

std::optional<Zakres> ZmienRozmiar(int start, int xWPolu, int interwal) {
  // Start 480, mouse at x 28 in the box, step 15: 480+56+10 = 546, which snaps to 540, giving a
  // 60-minute range. An end that snaps onto the start gives nothing.
  const int koniec = Zaokraglij(2 * xWPolu + start + 10, interwal);
  if (!(start < koniec && koniec < MinutDoby)) return std::nullopt;
  return Zakres{start, koniec};
}

bool StrefaZmianyRozmiaru(int xWPolu, int szerokoscPola) {
  // A 30 px box resizes from x 26 on. A 9 px box gets only min(4, 3) = 3 px, from x 6.
  return xWPolu >= szerokoscPola - std::min(4, szerokoscPola / 3);
}

bool RysunekDoDodania(int start, int koniec, int wierszStart, int wierszBiezacy) {
  // Dragging upward, to a row above the start, is never offered.
  return ZakresPoprawny(start, koniec) && WierszDnia(wierszStart) && WierszDnia(wierszBiezacy) &&
         wierszBiezacy >= wierszStart;
}

QString PodpisZakresu(int start, int koniec) {
  return TekstGodziny(start) + QStringLiteral(" ÷ ") + TekstGodziny(koniec);
}

QString PodpowiedzPola(int dzien, int start, int koniec) {
  return NazwaDnia(dzien) + ":  " + PodpisZakresu(start, koniec);
}

QString PodpowiedzRysowania(int wierszStart, int wierszBiezacy, int start, int koniec) {
  if (!ZakresPoprawny(start, koniec)) return {};
  QString dni;
  // Rows outside 1..7, such as the header row during a drag, are skipped. Names are cut to three
  // letters.
  for (int w = wierszStart; w <= wierszBiezacy; ++w)
    if (WierszDnia(w)) dni += NazwaDnia(w).left(3) + ". ";
  return dni + "\n" + PodpisZakresu(start, koniec);
}

QString PodpowiedzSiatki(int wiersz, int minuta) {
  if (!WierszDnia(wiersz) || minuta < 0) return {};
  return NazwaDnia(wiersz) + "  " + TekstGodziny(minuta);
}

BladGodzin SprawdzGodziny(const QString& od, const QString& doo, int dzien, const std::vector<QRect>& inne,
                          QPoint poczatekSiatki) {
  // The checks run in order and stop at the first failure, so an overlap is only reported for
  // well-formed, ordered hours.
  if (!EdycjaWizytyReguly::GodzinaPoprawna(od)) return BladGodzin::Poczatek;
  if (!EdycjaWizytyReguly::GodzinaPoprawna(doo)) return BladGodzin::Koniec;
  const int start = CzasDnia::MinutaZTekstu(od), koniec = CzasDnia::MinutaZTekstu(doo);
  if (!ZakresPoprawny(start, koniec)) return BladGodzin::Kolejnosc;
  // Typed hours are judged by the same box geometry and widening as a dragged box in day row
  // dzien.
  if (SprawdzNakladanie(ProstokatPola(start, koniec, dzien, poczatekSiatki), inne)) return BladGodzin::Nakladanie;
  return BladGodzin::Brak;
}

// A bad start and a bad end share one message.
QString KomunikatGodzin(BladGodzin blad) {
  switch (blad) {
    case BladGodzin::Poczatek:
    case BladGodzin::Koniec:
      return QStringLiteral("Niepoprawna godzina.");
    case BladGodzin::Kolejnosc:
      return QStringLiteral("Koniec przyjęć musi być później niż ich początek.");
    case BladGodzin::Nakladanie:
      return QStringLiteral("Godziny nachodzą na inny wpis tego dnia.");
    case BladGodzin::Brak:
      break;
  }
  return {};
}

QString PytanieNowyWpis(int wierszStart, int wierszKoniec, int start, int koniec) {
  QString t = QStringLiteral("Dni:   ");
  for (int w = wierszStart; w <= wierszKoniec; ++w)
    if (WierszDnia(w)) t += NazwaDnia(w) + ", ";
  return t + QStringLiteral("\nGodziny przyjęć:  ") + PodpisZakresu(start, koniec) +
         QStringLiteral("\n\nDodać wpis?");
}

QString PytanieUsuniecieWpisu(int dzien, int start, int koniec) {
  return PodpowiedzPola(dzien, start, koniec) + QStringLiteral("\n\nNa pewno usunąć wpis?");
}

}  // namespace HarmonogramGeometria
