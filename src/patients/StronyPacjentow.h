#pragma once
// The count-and-page sequence of a paged patient list over one set of
// conditions: the count of the rows, then one page of them read whole. The
// companion program's register counts its rows and skips to a page; the
// clinic's own register (StronyRejestru) counts without reading and pages by
// key. Each works over its own table, page dataset and count statement.
#include "db/Dataset.h"
#include "patients/WarunkiPacjentow.h"

class StronyPacjentow {
 public:
  virtual ~StronyPacjentow() = default;

  WarunkiPacjentow::Warunki Warunki;
  int IloscWynikow = 0;
  int Strona = 0;
  int IloscStron = 1;
  // The count stopped at its limit: more than IloscWynikow rows, and how many
  // pages there are is not known.
  bool WynikowPonad = false;

  // Counts the rows of the conditions; back to the first page.
  virtual void PoliczWyniki();
  // Reads page `Strona` whole, staying on the same row when it is on it.
  virtual void PobierzStrone();
  // The current row's ID, 0 when the page is closed or has no row.
  int BiezaceID() const;
  // There is a page after the current one.
  bool MaNastepna() const;

 protected:
  // The dataset and statement are members of the derived class: only kept
  // here, not touched before it is built.
  StronyPacjentow(QString tabela, Dataset& strona, Statement& ilosc)
      : tabela_(std::move(tabela)), strona_(strona), ilosc_(ilosc) {}

  QString tabela_;
  Dataset& strona_;
  Statement& ilosc_;
  int wierszyStrony_ = 0;  // rows the last page read
};
