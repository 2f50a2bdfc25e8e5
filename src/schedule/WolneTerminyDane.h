#pragma once
// What the free-slot search reads: the doctors in use in tab order, their
// weekly working ranges, and their visits of the days searched.
#include "schedule/WolneTerminy.h"

class Connection;

class WolneTerminyDane {
 public:
  explicit WolneTerminyDane(Connection& polaczenie);

  // One doctor (0 = every doctor in use) with his ranges; visits not read yet.
  // A doctor not in use gives none.
  std::vector<WolneTerminy::Lekarz> Lekarze(int lekarzId);
  // Adds the visits of the days od .. od + dni - 1 of these doctors.
  void WczytajWizyty(std::vector<WolneTerminy::Lekarz>& lekarze, const QDate& od, int dni);

  // The search of the free-slot window and of orbe-admin: a week is read
  // first, the rest of the days only when the week has too few slots.
  std::vector<WolneTerminy::Termin> Szukaj(int lekarzId, const QDate& od, int ile, int grafikCo,
                                           const QDateTime& teraz = QDateTime::currentDateTime());
  // The doctors of the last search (names for the list).
  const std::vector<WolneTerminy::Lekarz>& Lekarze() const { return lekarze_; }

 private:
  Connection& polaczenie_;
  std::vector<WolneTerminy::Lekarz> lekarze_;
};
