/*
 * Finds free appointment slots. WolneMinuty cuts one doctor's day grid down to rows that hold no
 * visit, lie inside working hours and have not yet begun. Szukaj walks the days from a start date
 * and gathers every doctor's free minutes for each day. It merges them by time and stops once
 * `ile` slots are found. Kolumny and Naglowki give a found slot's four list texts and their
 * captions.
 */
#include "schedule/WolneTerminy.h"

#include "common/Formaty.h"
#include "dictionaries/HarmonogramGeometria.h"

#include <algorithm>

namespace WolneTerminy {

std::vector<int> WolneMinuty(const std::vector<SiatkaDnia::ZakresPracy>& zakresy, const std::vector<int>& minutyWizyt,
                             int grafikCo, int odSekundy) {
  std::vector<int> wolne;
  // No working ranges: the grid's default day lies outside working hours.
  if (zakresy.empty()) return wolne;
  // A row with wizyta < 0 holds no visit. minuta * 60 turns the minute into seconds to compare
  // with odSekundy: 8:30 is minute 510, or 30600 s, so with odSekundy 30700 it is left out.
  for (const SiatkaDnia::PozycjaWiersza& w : SiatkaDnia::UlozWiersze(zakresy, minutyWizyt, grafikCo))
    if (w.wizyta < 0 && w.minuta * 60 >= odSekundy && SiatkaDnia::WZakresiePracy(zakresy, w.minuta))
      wolne.push_back(w.minuta);
  return wolne;
}

std::vector<Termin> Szukaj(const std::vector<Lekarz>& lekarze, const QDate& od, int dni, int ile, int grafikCo,
                           const QDateTime& teraz) {
  std::vector<Termin> wynik;
  const QDate dzis = teraz.date();
  // A static empty list, so the reference taken for a day without visits stays valid for the whole
  // loop.
  static const std::vector<int> brak;
  // Both the day count and the slot count end the walk, so days after the one that fills `ile` are
  // never looked at.
  for (int d = 0; d < dni && static_cast<int>(wynik.size()) < ile; ++d) {
    const QDate data = od.addDays(d);
    if (data < dzis) continue;
    // Only today is cut at the current second (e.g. 10:15:20 gives 36920); later days start at 0.
    const int odSekundy = data == dzis ? teraz.time().msecsSinceStartOfDay() / 1000 : 0;
    std::vector<Termin> dnia;
    for (const Lekarz& l : lekarze) {
      const auto it = l.wizyty.constFind(data);
      const std::vector<int>& minuty = it == l.wizyty.cend() ? brak : *it;
      // zakresy is indexed by dayOfWeek, 1 = Monday .. 7 = Sunday, so index 0 is never read here.
      for (int m : WolneMinuty(l.zakresy[static_cast<size_t>(data.dayOfWeek())], minuty, grafikCo, odSekundy))
        dnia.push_back({data, m, l.id});
    }
    // Doctors merged in time; stable, so a tie keeps the doctors' order.
    std::stable_sort(dnia.begin(), dnia.end(), [](const Termin& a, const Termin& b) { return a.minuta < b.minuta; });
    for (const Termin& t : dnia) {
      // The merged day is cut as soon as the total reaches `ile`, so the earliest slots of the
      // last day are the ones kept.
      if (static_cast<int>(wynik.size()) >= ile) break;
      wynik.push_back(t);
    }
  }
  return wynik;
}

QStringList Kolumny(const Termin& t, const std::vector<Lekarz>& lekarze) {
  QString lekarz;
  for (const Lekarz& l : lekarze)
    if (l.id == t.lekarzId) lekarz = l.nazwisko + u' ' + l.imie;
  return {Formaty::data(t.data), HarmonogramGeometria::NazwaDnia(t.data.dayOfWeek()), CzasDnia::TekstGodziny(t.minuta),
          lekarz};
}

QStringList Naglowki() {
  return {QStringLiteral("Data"), QStringLiteral("Dzień"), QStringLiteral("Godz."), QStringLiteral("Lekarz")};
}

}  // namespace WolneTerminy
