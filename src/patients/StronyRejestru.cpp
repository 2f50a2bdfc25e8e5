#include "patients/StronyRejestru.h"

#include "patients/IloscPacjentow.h"

using namespace WarunkiPacjentow;

int StronyRejestru::Policz(const Zapytanie& z) {
  liczenie_ << z;
  ilosc_.setSql(z.sql);
  for (auto it = z.parametry.cbegin(); it != z.parametry.cend(); ++it) ilosc_.setParam(it.key(), it.value());
  ilosc_.execute();
  return ilosc_.valueAt(0, 0).toInt();
}

void StronyRejestru::PoliczWyniki() {
  klucze_.clear();
  liczenie_.clear();
  plan_ = {};
  WynikowPonad = false;
  if (!Warunki.filtruje()) {
    liczenie_ << Zapytanie{IloscPacjentow::ZapytanieIlosci(), {{QStringLiteral("aktyw"), Warunki.aktyw}}};
    IloscWynikow = IloscPacjentow::Policz(polaczenie_, Warunki.aktyw);
  } else {
    const int n = Policz(ZapytanieIlosciFiltra(Warunki, LimitLiczenia));
    WynikowPonad = n > LimitLiczenia;
    IloscWynikow = std::min(n, LimitLiczenia);
    // Few matches are sorted at once; many are read in the list's order, each
    // kind from where it can start.
    plan_.razem = n <= ProgSortowania;
    if (!plan_.razem) {
      plan_.nazwy = ZakresNazwisk(Warunki.tekst()) ? Droga::Kolejnosc : Droga::Sortowanie;
      plan_.pesele = Policz(ZapytanieIlosciPeseli(Warunki, ProgSortowania)) > ProgSortowania ? Droga::Kolejnosc
                                                                                            : Droga::Sortowanie;
    }
  }
  Strona = 0;
  IloscStron = WynikowPonad ? 0 : WarunkiPacjentow::IloscStron(IloscWynikow);
}

void StronyRejestru::PobierzStrone() {
  const int id = BiezaceID();
  strona_.close();
  const qint64 poczatek = qint64(Strona) * RozmiarStrony;
  const auto klucz = klucze_.constFind(Strona);
  Zapytanie z;
  if (klucz != klucze_.cend()) {
    z = StronaRejestru(Warunki, plan_, &*klucz, 0);
  } else if (!Warunki.filtruje() && poczatek > IloscWynikow / 2) {
    // Nearer the end than the start: read backwards from the end.
    const qint64 ile = std::clamp<qint64>(IloscWynikow - poczatek, 0, RozmiarStrony);
    z = StronaOdKonca(Warunki, static_cast<int>(ile), std::max<qint64>(0, IloscWynikow - poczatek - ile));
  } else {
    z = StronaRejestru(Warunki, plan_, nullptr, poczatek);
  }
  strona_z_ = z;
  strona_.setSelectSql(z.sql);
  for (auto it = z.parametry.cbegin(); it != z.parametry.cend(); ++it) strona_.setParam(it.key(), it.value());
  strona_.open();
  wierszyStrony_ = strona_.count();
  if (wierszyStrony_ >= RozmiarStrony) {
    const int r = wierszyStrony_ - 1;
    klucze_.insert(Strona + 1, {strona_.valueAt(r, QStringLiteral("NAZWISKO")), strona_.valueAt(r, QStringLiteral("IMIE")),
                                strona_.valueAt(r, QStringLiteral("ID")).toInt()});
  }
  if (id != 0) strona_.locate(QStringLiteral("ID"), id);
}
