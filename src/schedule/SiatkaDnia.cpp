/*
 * Builds the rows of a doctor's day grid as text columns: free rows at a fixed interval across the
 * working hours, with the day's visits placed among them by minute. UlozWiersze decides the order
 * of minutes and which of them are visits, and ZbudujSiatke turns that order into rows. The later
 * helpers read a row's id and time back, to find rows by the clock or by typed digits.
 * WGodzinachPracy caches one answer to whether a time lies in the working ranges, and the colour
 * helpers derive a doctor's three row colours.
 */
#include "schedule/SiatkaDnia.h"

#include <QStringList>
#include <algorithm>

namespace SiatkaDnia {

using CzasDnia::TekstGodziny;

const WierszSiatki& Naglowki() {
  static const WierszSiatki n = {QString(), QStringLiteral("Godz."), QStringLiteral("Nazwisko i imię"),
                                 QStringLiteral("Adres"), QStringLiteral("PESEL"), QStringLiteral("Porada"),
                                 QStringLiteral("ICD10")};
  return n;
}

int SzerokoscKolumny(int kolumna) {
  // Widths follow the order of the headers; an index outside the columns gives 0.
  static const int s[LiczbaKolumn] = {45, 88, 340, 262, 93, 128, 62};
  return (kolumna >= 0 && kolumna < LiczbaKolumn) ? s[kolumna] : 0;
}

int DzienTygodnia(const QDate& data) { return data.dayOfWeek(); }

GodzinyDnia UstalGodzinyDnia(const std::vector<ZakresPracy>& zakresy, const std::vector<int>& minutyWizyt,
                             int grafikCo) {
  // With ranges, the day runs from the first range's start to the last range's end. With no ranges
  // and no visits it runs from 600 to 720 (10:00 to 12:00). Otherwise it runs from the earliest
  // visit, rounded down to the interval, to the latest visit: with interval 15 and a first visit
  // at 577 (9:37), 540 + 15 * (37 / 15) = 570, so 9:30.
  if (!zakresy.empty()) return {zakresy.front().godz1, zakresy.back().godz2};
  if (minutyWizyt.empty()) return {600, 720};
  const int co = InterwalSiatki(grafikCo);
  const auto [mn, mx] = std::minmax_element(minutyWizyt.begin(), minutyWizyt.end());
  const int od = *mn;
  return {(od / 60) * 60 + co * ((od % 60) / co), *mx};
}

static std::vector<int> Minuty(const std::vector<WizytaDnia>& wizyty) {
  std::vector<int> minuty;
  minuty.reserve(wizyty.size());
  for (const WizytaDnia& w : wizyty) minuty.push_back(w.minuta);
  return minuty;
}

GodzinyDnia UstalGodzinyDnia(const std::vector<ZakresPracy>& zakresy,
                             const std::vector<WizytaDnia>& wizyty, int grafikCo) {
  return UstalGodzinyDnia(zakresy, Minuty(wizyty), grafikCo);
}

WierszSiatki WierszWizyty(const WizytaDnia& w) {
  // The address takes two lines: street and house number, with /flat only when the flat is not
  // blank, then postcode and post town.
  QString adres = w.ulica + " " + w.nrDomu;
  if (!w.nrLokal.trimmed().isEmpty()) adres += "/" + w.nrLokal;
  adres += "\n" + w.kodP + " " + w.poczta;
  return {QString::number(w.id), TekstGodziny(w.minuta), w.nazwisko + " " + w.imie, adres, w.pesel,
          w.poradaKod + "\n" + w.poradaNazwa, w.icd10};
}

std::vector<PozycjaWiersza> UlozWiersze(const std::vector<ZakresPracy>& zakresy, const std::vector<int>& minutyWizyt,
                                        int grafikCo) {
  const int co = InterwalSiatki(grafikCo);
  const GodzinyDnia g = UstalGodzinyDnia(zakresy, minutyWizyt, co);
  int p = g.dzienOd;
  int e = g.dzienDo;
  int ostatnia = 1440;  // no slot takes this minute
  std::vector<PozycjaWiersza> wiersze;
  wiersze.reserve(static_cast<size_t>(std::max(0, (e - p) / co + 1)) + minutyWizyt.size());

  auto wolny = [&](int minuta) {
    // A free row is dropped when it falls on the minute of the visit just placed or before
    // midnight, so a visit at a slot's time takes the slot's place.
    if (minuta != ostatnia && minuta >= 0) wiersze.push_back({minuta, -1});
  };

  // Step back whole intervals so that visits before the working hours get slots in front of them.
  if (!minutyWizyt.empty())
    while (p > minutyWizyt.front()) p -= co;

  // Take hours 480-600, interval 30 and visits at 450 and 480. p steps back to 450, and the visit
  // at 450 is placed. The free 450 is dropped as taken, then the visit at 480 follows. The last
  // loop skips 480 and gives free rows 510 to 600.
  for (size_t i = 0; i < minutyWizyt.size(); ++i) {
    const int q = minutyWizyt[i];
    // A visit after the hours stretches the day's end, so the free rows continue up to it.
    if (e < q) e = q;
    for (; p < q && p <= e; p += co) wolny(p);
    wiersze.push_back({q, static_cast<int>(i)});
    ostatnia = q;
  }
  for (; p <= e; p += co) wolny(p);
  return wiersze;
}

Wiersze ZbudujSiatke(const std::vector<ZakresPracy>& zakresy, const std::vector<WizytaDnia>& wizyty,
                     int grafikCo) {
  Wiersze wiersze;
  for (const PozycjaWiersza& p : UlozWiersze(zakresy, Minuty(wizyty), grafikCo)) {
    if (p.wizyta >= 0) {
      wiersze.push_back(WierszWizyty(wizyty[static_cast<size_t>(p.wizyta)]));
    } else {
      WierszSiatki w;
      w[KolGodz] = TekstGodziny(p.minuta);
      wiersze.push_back(std::move(w));
    }
  }
  return wiersze;
}

// Free rows leave the id column empty, which reads as 0.
bool JestWizyta(const WierszSiatki& w) { return IdWizyty(w) != 0; }

int IdWizyty(const WierszSiatki& w) { return w[KolId].toInt(); }

int MinutaWiersza(const WierszSiatki& w) { return CzasDnia::MinutaZTekstu(w[KolGodz]); }

QTime GodzinaWiersza(const WierszSiatki& w) { return CzasDnia::CzasZMinuty(MinutaWiersza(w)); }

bool WZakresiePracy(const std::vector<ZakresPracy>& zakresy, int minuta) {
  // Both ends count: a minute equal to a range's end lies within it.
  return std::any_of(zakresy.begin(), zakresy.end(),
                     [minuta](const ZakresPracy& z) { return z.godz1 <= minuta && z.godz2 >= minuta; });
}

void WGodzinachPracy::UstawZakresy(std::vector<ZakresPracy> zakresy) {
  zakresy_ = std::move(zakresy);
  klucz_.clear();
}

// Only the last doctor and time asked are remembered, and UstawZakresy clears that key because the
// answer also depends on the ranges. A negative minute from the text gives false.
bool WGodzinachPracy::Sprawdz(int lekarzId, const QString& tekstGodziny) {
  const QString klucz = QString::number(lekarzId) + "." + tekstGodziny;
  if (klucz != klucz_) {
    const int t = CzasDnia::MinutaZTekstu(tekstGodziny);
    wynik_ = t >= 0 && WZakresiePracy(zakresy_, t);
    klucz_ = klucz;
  }
  return wynik_;
}

QTime PierwszyWolnyTermin(const Wiersze& wiersze, int grafikCo) {
  // A free row is one with an empty id column. When every row is a visit, the next interval after
  // the last row is offered, capped at 23:59; no rows give an invalid time.
  for (const WierszSiatki& w : wiersze)
    if (w[KolId].isEmpty()) return GodzinaWiersza(w);
  if (wiersze.empty()) return {};
  const int m = MinutaWiersza(wiersze.back()) + InterwalSiatki(grafikCo);
  return CzasDnia::CzasZMinuty(std::min(m, 24 * 60 - 1));
}

int UstawWierszWgCzasu(const Wiersze& wiersze, const QTime& teraz, int wybrany) {
  // With fewer than two rows the selection stays as it is. Otherwise the first row at or after
  // teraz is chosen, or the last row when the whole day lies before it.
  if (wiersze.size() < 2) return wybrany;
  const int n = static_cast<int>(wiersze.size());
  for (int i = 0; i < n; ++i) {
    const QTime t = GodzinaWiersza(wiersze[i]);
    if (t.isValid() && t >= teraz) return i;
  }
  return n - 1;
}

int WierszWgWpisanejGodziny(const Wiersze& wiersze, const QString& wpisane) {
  QString cyfry = wpisane;
  cyfry.remove(u':');
  if (cyfry.isEmpty() || cyfry.size() > 4) return -1;
  for (const QChar z : cyfry)
    if (!z.isDigit()) return -1;
  const int n = static_cast<int>(wiersze.size());
  QStringList poczatki{cyfry};
  // Typed digits are matched against the start of a row's time with its colons removed. Fewer than
  // four digits are also tried with a leading zero, so "9" finds a row whose time starts "09".
  if (cyfry.size() < 4) poczatki << u'0' + cyfry;
  for (const QString& poczatek : poczatki)
    for (int i = 0; i < n; ++i)
      if (QString(wiersze[i][KolGodz]).remove(u':').startsWith(poczatek)) return i;
  // A whole time between the rows: the row after it.
  if (cyfry.size() < 3) return -1;
  // Three or four digits are read as hhmm: "930" becomes 0930, that is 9:30, and the first row at
  // minute 570 or later is chosen.
  const QString pelna = cyfry.rightJustified(4, u'0');
  const int godzina = pelna.left(2).toInt(), minuty = pelna.right(2).toInt();
  if (godzina > 23 || minuty > 59) return -1;
  for (int i = 0; i < n; ++i)
    if (MinutaWiersza(wiersze[i]) >= godzina * 60 + minuty) return i;
  return -1;
}

int PrzyciemnijKolor(int kolor, int n) {
  int wynik = 0;
  for (int przesuniecie = 0; przesuniecie < 24; przesuniecie += 8) {
    const int bajt = (kolor >> przesuniecie) & 0xFF;
    // Each of the three low bytes is lowered by n modulo 256, and the top byte is dropped:
    // 0xFFFFFF with n = 10 gives 0xF5F5F5, and with n = 40 it gives 0xD7D7D7.
    wynik |= ((bajt - n) & 0xFF) << przesuniecie;
  }
  return wynik;
}

KoloryWierszy KoloryLekarza(int kolor) {
  return {kolor & 0xFFFFFF, PrzyciemnijKolor(kolor, 10), PrzyciemnijKolor(kolor, 40)};
}

KoloryWierszy KoloryPozaGodzinami() { return KoloryLekarza(0xFFFFFF); }

int KolorWiersza(const KoloryWierszy& k, int indeks, bool wybrany) {
  if (wybrany) return k.wybrany;
  // Even indices take the base colour and odd ones the second.
  return (indeks % 2 == 0) ? k.podstawowy : k.parzysty;
}

}  // namespace SiatkaDnia
