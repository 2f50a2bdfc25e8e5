#pragma once
// The clinic's register page by page: without a filter the count comes from
// PACJENCI_ILOSC, with one (the filter's or the word search's) it stops above
// LimitLiczenia; a page is read after the last row of the page before it (its
// sort key), the last pages from the end, so that no page costs more than the
// first. Rows and their order are
// those of "order by NAZWISKO, IMIE, ID".
#include "patients/StronyPacjentow.h"

#include <QHash>

class Connection;

class StronyRejestru : public StronyPacjentow {
 public:
  void PoliczWyniki() override;
  void PobierzStrone() override;
  // The statements the last count and the last page read ran (for plans and benchmarks).
  const QList<WarunkiPacjentow::Zapytanie>& OstatnieLiczenie() const { return liczenie_; }
  const QList<WarunkiPacjentow::Zapytanie>& OstatniaStrona() const { return strona_z_; }

 protected:
  StronyRejestru(Connection& polaczenie, Dataset& strona, Statement& ilosc)
      : StronyPacjentow(QStringLiteral("PACJENCI"), strona, ilosc), polaczenie_(polaczenie) {}

 private:
  int Policz(const WarunkiPacjentow::Zapytanie& z);
  void PoliczSlowa();

  Connection& polaczenie_;
  WarunkiPacjentow::PlanFiltra plan_;
  // The row each page starts after, as read, for the pages reached so far.
  QHash<int, WarunkiPacjentow::Klucz> klucze_;
  QList<WarunkiPacjentow::Zapytanie> liczenie_;
  QList<WarunkiPacjentow::Zapytanie> strona_z_;
};
