#pragma once
// The free-slot search: the earliest free times of one doctor or of all the
// doctors in use, day by day from a date. A free slot is a free row of the
// day grid (the same rules: the interval, the weekday's working ranges, the
// booked visits) that lies inside working hours; on today's date the slots
// that have begun are left out, and so are the days before it.
#include "schedule/SiatkaDnia.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace WolneTerminy {

// How far the search looks: this many days from its first day.
constexpr int DniNaprzod = 90;
// Slots asked for when nobody says otherwise.
constexpr int DomyslnaIlosc = 10;

struct Termin {
  QDate data;
  int minuta = 0;
  int lekarzId = 0;
  bool operator==(const Termin&) const = default;
};

// One doctor as the search reads him.
struct Lekarz {
  int id = 0;
  QString nazwisko, imie;
  // Working ranges by weekday (index 1 = Monday .. 7 = Sunday), in GODZ1 order.
  std::array<std::vector<SiatkaDnia::ZakresPracy>, 8> zakresy;
  // Minutes of the booked visits shown on his grid, by day, ascending.
  QHash<QDate, std::vector<int>> wizyty;
};

// One doctor's free slots of a day in time order; slots starting before
// `odSekundy` (seconds after midnight) are left out.
std::vector<int> WolneMinuty(const std::vector<SiatkaDnia::ZakresPracy>& zakresy, const std::vector<int>& minutyWizyt,
                             int grafikCo, int odSekundy = 0);

// The first `ile` free slots on the `dni` days from `od`, of the doctors given,
// in time order (a tie goes to the doctor given first).
std::vector<Termin> Szukaj(const std::vector<Lekarz>& lekarze, const QDate& od, int dni, int ile, int grafikCo,
                           const QDateTime& teraz);

// The texts of a slot as the list shows it: date DD-MM-YYYY, weekday, time HH:NN, doctor.
QStringList Kolumny(const Termin& t, const std::vector<Lekarz>& lekarze);
// Column captions of that list.
QStringList Naglowki();

}  // namespace WolneTerminy
