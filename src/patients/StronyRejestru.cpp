#include "patients/StronyRejestru.h"

#include "patients/IloscPacjentow.h"

using namespace WarunkiPacjentow;

namespace {

bool TylkoCyfry(const QString& t) {
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return !t.isEmpty();
}

}  // namespace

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
  if (Warunki.wgSlow) {
    PoliczSlowa();
  } else if (!Warunki.filtruje()) {
    liczenie_ << Zapytanie{IloscPacjentow::ZapytanieIlosci(), {{QStringLiteral("aktyw"), Warunki.aktyw}}};
    IloscWynikow = IloscPacjentow::Policz(polaczenie_, Warunki.aktyw);
  } else {
    // Many matches are read in the list's order, each kind from where it can
    // start: the surnames from the typed word, PESEL numbers (only when a
    // digit text has more of them than a count reads) all along the list.
    // Fewer are sorted: reading them costs less than walking to them.
    int n = 0;
    if (TylkoCyfry(Warunki.tekst())) {
      // Digits mostly match PESEL numbers: counted first, on their own, as
      // far as it takes to tell whether walking to them costs less than
      // sorting them.
      const int prog = ProgKolejnosciPeseli(IloscPacjentow::Policz(polaczenie_, Warunki.aktyw));
      n = Policz(ZapytanieIlosciPeseli(Warunki, prog));
      if (n > prog) plan_.pesele = Droga::Kolejnosc;
      if (n <= LimitLiczenia) n += Policz(ZapytanieIlosciNazwBezPeseli(Warunki, LimitLiczenia));
    } else {
      n = Policz(ZapytanieIlosciFiltra(Warunki, LimitLiczenia));
    }
    WynikowPonad = n > LimitLiczenia;
    IloscWynikow = std::min(n, LimitLiczenia);
    plan_.razem = n <= LimitLiczenia;
    if (!plan_.razem) plan_.nazwy = ZakresNazwisk(Warunki.tekst()) ? Droga::Kolejnosc : Droga::Sortowanie;
  }
  Strona = 0;
  IloscStron = WynikowPonad ? 0 : WarunkiPacjentow::IloscStron(IloscWynikow);
}

void StronyRejestru::PoliczSlowa() {
  // As with the filter: the count stops above LimitLiczenia and up to then
  // the matches are sorted. Beyond it they are read in the list's order when
  // a page of them lies among its first rows (a word of first names or post
  // towns is spread over the list); else, as for a word of surnames further
  // on, they are sorted: walking to them would read the list up to there.
  constexpr int ProbaWierszy = 2000;
  const int n = Policz(ZapytanieIlosciSlow(Warunki, LimitLiczenia));
  WynikowPonad = n > LimitLiczenia;
  IloscWynikow = std::min(n, LimitLiczenia);
  // A word of surnames further on (KOWAL) is walked from there when the
  // other patients it names (by a first name, a town) are few.
  const bool wiele = WynikowPonad && !Warunki.parametry.contains(QStringLiteral("d0"));
  plan_.slowa = Droga::Sortowanie;
  if (wiele && Policz(ProbaSlow(Warunki, ProbaWierszy)) >= RozmiarStrony) {
    plan_.slowa = Droga::Kolejnosc;
  } else if (wiele && Warunki.odSlowa()) {
    const int dalsze = Policz(ZapytanieIlosciDalszych(Warunki, LimitLiczenia));
    if (dalsze <= LimitLiczenia && Policz(ProbaOdSlowa(Warunki, ProbaWierszy)) >= RozmiarStrony) {
      plan_.slowa = Droga::OdSlowa;
      plan_.slowaDalsze = dalsze > 0;
    }
  }
}

void StronyRejestru::PobierzStrone() {
  const int id = BiezaceID();
  strona_.close();
  const qint64 poczatek = qint64(Strona) * RozmiarStrony;
  const auto klucz = klucze_.constFind(Strona);
  strona_z_.clear();
  Zapytanie z;
  if (klucz != klucze_.cend()) {
    // Whether the rows with the key's surname fill the page, for each kind of row.
    const Zapytanie proba = ProbaStrony(Warunki, plan_, *klucz);
    strona_z_ << proba;
    ilosc_.setSql(proba.sql);
    for (auto it = proba.parametry.cbegin(); it != proba.parametry.cend(); ++it) ilosc_.setParam(it.key(), it.value());
    ilosc_.execute();
    QList<bool> pelne;
    for (int i = 0; i < ilosc_.fields().size(); ++i) pelne << (ilosc_.valueAt(0, i).toInt() >= RozmiarStrony);
    z = StronaRejestru(Warunki, plan_, &*klucz, 0, pelne);
  } else if (!Warunki.filtruje() && !Warunki.wgSlow && poczatek > IloscWynikow / 2) {
    // Nearer the end than the start: read backwards from the end.
    const qint64 ile = std::clamp<qint64>(IloscWynikow - poczatek, 0, RozmiarStrony);
    z = StronaOdKonca(Warunki, static_cast<int>(ile), std::max<qint64>(0, IloscWynikow - poczatek - ile));
  } else {
    z = StronaRejestru(Warunki, plan_, nullptr, poczatek);
  }
  strona_z_ << z;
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
