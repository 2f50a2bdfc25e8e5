/*
 * Runs the count-and-page sequence: PoliczWyniki sets the count and page total and goes back to
 * page 0, then PobierzStrone reads page Strona with the same conditions and parameters.
 */
#include "patients/StronyPacjentow.h"

void StronyPacjentow::PoliczWyniki() {
  ilosc_.setSql(WarunkiPacjentow::ZapytanieIlosci(tabela_, Warunki));
  for (auto it = Warunki.parametry.cbegin(); it != Warunki.parametry.cend(); ++it) ilosc_.setParam(it.key(), it.value());
  ilosc_.execute();
  IloscWynikow = ilosc_.value(QStringLiteral("ILOSC")).toInt();
  // Cleared here, so MaNastepna compares Strona with IloscStron instead of looking at the page's
  // fill.
  WynikowPonad = false;
  Strona = 0;
  IloscStron = WarunkiPacjentow::IloscStron(IloscWynikow);
}

void StronyPacjentow::PobierzStrone() {
  // The ID is read before closing so the cursor can return to the same patient if the new page
  // holds it.
  const int id = BiezaceID();
  strona_.close();
  strona_.setSelectSql(WarunkiPacjentow::ZapytanieStrony(tabela_, Warunki, Strona));
  for (auto it = Warunki.parametry.cbegin(); it != Warunki.parametry.cend(); ++it) strona_.setParam(it.key(), it.value());
  strona_.open();
  wierszyStrony_ = strona_.count();
  if (id != 0) strona_.locate(QStringLiteral("ID"), id);
}

int StronyPacjentow::BiezaceID() const {
  if (!strona_.isOpen() || strona_.recNo() < 0) return 0;
  return strona_.intValue(QStringLiteral("ID"));
}

bool StronyPacjentow::MaNastepna() const {
  // Past the limit the pages are not counted: a full page may have another after it.
  return WynikowPonad ? wierszyStrony_ >= WarunkiPacjentow::RozmiarStrony : Strona < IloscStron - 1;
}
