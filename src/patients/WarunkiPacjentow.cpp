#include "patients/WarunkiPacjentow.h"

#include <cmath>

namespace WarunkiPacjentow {

namespace {

const QString param = QStringLiteral("cast(:t as varchar(%1))").arg(DlugoscFiltra);
const QString warunekNazwy = QStringLiteral("upper(NAZWISKO||' '||IMIE) STARTING WITH ") + param;
const QString warunekPeselu = QStringLiteral("PESEL STARTING WITH ") + param;
const QString kolejnosc = QStringLiteral("order by NAZWISKO, IMIE, ID");

// The Polish alphabet in the order of the database's collation, digits before
// letters; a bound needs the character that sorts after a given one.
const QString Alfabet = QStringLiteral("0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ");

QStringList liniePrefiksu() {
  return {QStringLiteral("  ("),
          QStringLiteral("    upper(NAZWISKO||' '||IMIE) STARTING WITH ") + param,
          QStringLiteral("    or"),
          QStringLiteral("    PESEL STARTING WITH ") + param,
          QStringLiteral("  )")};
}

QString zrodlo(const QString& tabela, const Warunki& w) { return w.zrodlo.isEmpty() ? tabela : w.zrodlo; }

}  // namespace

QString TekstFiltra(bool filtrWlaczony, const QString& tekst) {
  return filtrWlaczony ? tekst.toUpper().left(DlugoscFiltra) : QString();
}

Warunki BudujWarunki(bool filtrWlaczony, const QString& tekstFiltra, bool pokazUsunietych) {
  Warunki w;
  w.aktyw = pokazUsunietych ? QStringLiteral("N") : QStringLiteral("T");
  w.linie << QStringLiteral("where");
  const QString t = TekstFiltra(filtrWlaczony, tekstFiltra);
  if (!t.isEmpty()) {
    w.linie << liniePrefiksu() << QStringLiteral("  and");
    w.parametry.insert(QStringLiteral("t"), t);
  }
  w.linie << (pokazUsunietych ? QStringLiteral("  AKTYW = 'N'") : QStringLiteral("  AKTYW = 'T'"));
  return w;
}

Warunki BudujWarunkiTessor(bool filtrWlaczony, const QString& tekstFiltra) {
  Warunki w;
  const QString t = TekstFiltra(filtrWlaczony, tekstFiltra);
  if (!t.isEmpty()) {
    w.linie << QStringLiteral("where") << liniePrefiksu();
    w.parametry.insert(QStringLiteral("t"), t);
  }
  return w;
}

QString ZapytanieStrony(const QString& tabela, const Warunki& w, int strona) {
  QStringList l;
  l << QStringLiteral("select first %1 skip %2 *").arg(RozmiarStrony).arg(qint64(strona) * RozmiarStrony)
    << QStringLiteral("from ") + zrodlo(tabela, w) << w.linie << QStringLiteral("order by NAZWISKO, IMIE, ID");
  return l.join(u'\n');
}

QString ZapytanieIlosci(const QString& tabela, const Warunki& w) {
  QStringList l;
  l << QStringLiteral("select count(*) as ILOSC") << QStringLiteral("from ") + zrodlo(tabela, w) << w.linie;
  return l.join(u'\n');
}

int IloscStron(int iloscWynikow) { return iloscWynikow / RozmiarStrony + 1; }

int ProgKolejnosciPeseli(int wierszy) {
  return std::max(LimitLiczenia, static_cast<int>(10 * std::sqrt(static_cast<double>(std::max(0, wierszy)))));
}

std::optional<std::pair<QString, QString>> ZakresNazwisk(const QString& tekst) {
  const QString slowo = tekst.left(tekst.indexOf(u' '));
  if (slowo.isEmpty()) return std::nullopt;
  for (QChar c : slowo)
    if (!Alfabet.contains(c)) return std::nullopt;
  // Capitals sort after their small letters, a longer text after its start:
  // the word in small letters is the least surname that starts with it.
  for (qsizetype j = slowo.size() - 1; j >= 0; --j) {
    const qsizetype i = Alfabet.indexOf(slowo.at(j));
    if (i + 1 < Alfabet.size()) return std::pair{slowo.toLower(), slowo.left(j) + Alfabet.at(i + 1)};
  }
  return std::nullopt;
}

namespace {

QString aktywnosc(const Warunki& w) { return QStringLiteral("AKTYW = '%1'").arg(w.aktyw); }

// Rows after the key in the order NAZWISKO, IMIE, ID (nulls first): one
// condition, for a sorted read.
QString poKluczu(const Klucz& k, QVariantMap& p);

struct CzesciKlucza {
  QString rownyN, wiekszyN, rownyI, wiekszyI;
};

CzesciKlucza czesciKlucza(const Klucz& k, QVariantMap& p) {
  auto wiekszy = [&](const char* kolumna, const QVariant& v, const char* nazwa) {
    if (v.isNull()) return QStringLiteral("%1 is not null").arg(QLatin1String(kolumna));
    p.insert(QLatin1String(nazwa), v);
    return QStringLiteral("%1 > :%2").arg(QLatin1String(kolumna), QLatin1String(nazwa));
  };
  auto rowny = [&](const char* kolumna, const QVariant& v, const char* nazwa) {
    return v.isNull() ? QStringLiteral("%1 is null").arg(QLatin1String(kolumna))
                      : QStringLiteral("%1 = :%2").arg(QLatin1String(kolumna), QLatin1String(nazwa));
  };
  p.insert(QStringLiteral("kid"), k.id);
  return {rowny("NAZWISKO", k.nazwisko, "kn"), wiekszy("NAZWISKO", k.nazwisko, "kn"), rowny("IMIE", k.imie, "ki"),
          wiekszy("IMIE", k.imie, "ki")};
}

QString poKluczu(const Klucz& k, QVariantMap& p) {
  const CzesciKlucza c = czesciKlucza(k, p);
  return QStringLiteral("(%1 or (%2 and (%3 or (%4 and ID > :kid))))").arg(c.wiekszyN, c.rownyN, c.wiekszyI, c.rownyI);
}

QString pierwsze(qint64 ile, qint64 pominac) {
  return pominac > 0 ? QStringLiteral("first %1 skip %2").arg(ile).arg(pominac) : QStringLiteral("first %1").arg(ile);
}

// One select over PACJENCI (or the rows of the word search): its conditions
// and plan (none: the server's own).
struct Wybor {
  QStringList warunki;
  QString plan;
  QString zrodlo = QStringLiteral("PACJENCI");
  QString sql(const QString& ile) const {
    return QStringLiteral("select %1 *\nfrom %2\nwhere\n  %3\n%4%5")
        .arg(ile, zrodlo, warunki.join(QStringLiteral("\n  and ")),
             plan.isEmpty() ? QString() : QStringLiteral("plan %1\n").arg(plan), kolejnosc);
  }
};

const QString planKolejnosci = QStringLiteral("(PACJENCI order IX_PACJENCI_AKTYW_KOLEJNOSC)");

// One kind of row of a page: the whole list, or the matches by name, or those
// by PESEL; read in the list's order from the order's index, or sorted.
struct Galaz {
  QStringList warunki;
  QString plan;
  bool wgKolejnosci = false;
  QString odNazwiska;  // a least surname the walk may start at as well
  QString zrodlo = QStringLiteral("PACJENCI");
};

// Where the walk of the word search starts: its first word in small letters.
const QString odSlowa = QStringLiteral("cast(:s0m as varchar(64))");

// The word search's conditions after "where" as one.
QString warunkiSlow(const Warunki& w) { return QStringLiteral("(\n%1\n  )").arg(w.linie.mid(1).join(u'\n')); }

// Without words the word search reads the birth date's index, else the
// PESEL's; none when it matches nobody.
QString indeksSlow(const Warunki& w) {
  if (w.parametry.contains(QStringLiteral("d0"))) return QStringLiteral("IX_PACJENCI_DATAUR");
  if (w.parametry.contains(QStringLiteral("p0"))) return QStringLiteral("IX_PACJENCI_PESEL");
  return {};
}

QList<Galaz> galezie(const Warunki& w, const PlanFiltra& plan, QVariantMap& p) {
  if (w.wgSlow) {
    // Many matches: the list's order walked, each row checked for the words.
    if (plan.slowa == Droga::Kolejnosc) {
      QStringList warunki{warunkiSlow(w)};
      if (!w.warunekSlow.isEmpty()) warunki << w.warunekSlow;
      return {{warunki, planKolejnosci, true, {}}};
    }
    if (plan.slowa == Droga::OdSlowa) {
      // A patient whose first word starts with the typed one (KOWAL) lies in
      // the list from "kowal" on: his surname starts with it in small or
      // capital letters, any marked letter sorts after its plain one. Or,
      // his surname missing or starting with a digit, a blank or a sign that
      // sorts before the letters, before "a". The others are sorted.
      const QStringList wszystkie{warunkiSlow(w), w.warunekSlow};
      QList<Galaz> g{{wszystkie, planKolejnosci, true, odSlowa},
                     {QStringList(wszystkie) << QStringLiteral("(NAZWISKO is null or NAZWISKO < 'a')"),
                      QStringLiteral("sort (PACJENCI index (IX_PACJENCI_KOLEJNOSC, IX_PACJENCI_KOLEJNOSC))"),
                      false,
                      {}}};
      if (plan.slowaDalsze) g.append({{warunkiSlow(w)}, QString(), false, {}, w.zrodloDalsze});
      return g;
    }
    const QString indeks = w.zrodlo.isEmpty() ? indeksSlow(w) : QString();
    return {{{warunkiSlow(w)},
             indeks.isEmpty() ? QString() : QStringLiteral("sort (PACJENCI index (%1))").arg(indeks),
             false,
             {},
             w.zrodlo.isEmpty() ? QStringLiteral("PACJENCI") : w.zrodlo}};
  }
  if (!w.filtruje()) return {{{aktywnosc(w)}, planKolejnosci, true, {}}};
  if (plan.razem)
    return {{{QStringLiteral("(%1 or %2)").arg(warunekNazwy, warunekPeselu), aktywnosc(w)},
             QStringLiteral("sort (PACJENCI index (IX_PACJENCI_NAZWA, IX_PACJENCI_PESEL))"),
             false,
             {}}};
  QList<Galaz> g;
  const auto zakres = ZakresNazwisk(w.tekst());
  if (plan.nazwy == Droga::Kolejnosc && zakres) {
    p.insert(QStringLiteral("od"), zakres->first);
    p.insert(QStringLiteral("do"), zakres->second);
    const QString rzut = QStringLiteral("cast(:%1 as varchar(%2))");
    g.append({{warunekNazwy, aktywnosc(w), QStringLiteral("NAZWISKO < ") + rzut.arg("do").arg(DlugoscFiltra)},
              planKolejnosci,
              true,
              rzut.arg("od").arg(DlugoscFiltra)});
  } else {
    g.append({{warunekNazwy, aktywnosc(w)}, QStringLiteral("sort (PACJENCI index (IX_PACJENCI_NAZWA))"), false, {}});
  }
  if (plan.pesele == Droga::Kolejnosc)
    g.append({{warunekPeselu, aktywnosc(w)}, planKolejnosci, true, {}});
  else
    g.append({{warunekPeselu, aktywnosc(w)}, QStringLiteral("sort (PACJENCI index (IX_PACJENCI_PESEL))"), false, {}});
  return g;
}

// The selects of one kind of row, after the key when there is one. A walk
// through the order's index after a key is cut in three, each starting where
// it continues: the same surname and first name after the key's ID, the same
// surname after its first name, the surnames after it. The third one starts
// at the key's surname and reads through all of its rows first; it is left
// out when the first two fill the page.
QList<Wybor> wybory(const Galaz& g, const Klucz* po, QVariantMap& p, bool trzecia = true) {
  if (!po) {
    QStringList w = g.warunki;
    if (!g.odNazwiska.isEmpty()) w << QStringLiteral("NAZWISKO >= ") + g.odNazwiska;
    return {{w, g.plan, g.zrodlo}};
  }
  if (!g.wgKolejnosci) return {{QStringList(g.warunki) << poKluczu(*po, p), g.plan, g.zrodlo}};
  const CzesciKlucza c = czesciKlucza(*po, p);
  QList<Wybor> w{{QStringList(g.warunki) << c.rownyN << c.rownyI << QStringLiteral("ID > :kid"), g.plan},
                 {QStringList(g.warunki) << c.rownyN << c.wiekszyI, g.plan}};
  if (!trzecia) return w;
  QStringList dalsze = QStringList(g.warunki) << c.wiekszyN;
  // Of two lower bounds of one column the server walks from the last one.
  if (!g.odNazwiska.isEmpty())
    dalsze << QStringLiteral("NAZWISKO >= ") +
                  (po->nazwisko.isNull() ? g.odNazwiska : QStringLiteral("maxvalue(:kn, %1)").arg(g.odNazwiska));
  w.append({dalsze, g.plan});
  return w;
}

}  // namespace

namespace {

// A count of the rows of the conditions that stops at limit + 1, on the given indexes.
Zapytanie liczenie(const Warunki& w, int limit, const QStringList& warunki, const QString& indeksy) {
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 1 as X\nfrom PACJENCI\nwhere\n  %2\n"
                         "plan (PACJENCI index (%3)))")
              .arg(limit + 1)
              .arg(warunki.join(QStringLiteral("\n  and ")), indeksy),
          w.parametry};
}

}  // namespace

Zapytanie ZapytanieIlosciFiltra(const Warunki& w, int limit) {
  return liczenie(w, limit, {QStringLiteral("(%1 or %2)").arg(warunekNazwy, warunekPeselu), aktywnosc(w)},
                  QStringLiteral("IX_PACJENCI_NAZWA, IX_PACJENCI_PESEL"));
}

Zapytanie ZapytanieIlosciSlow(const Warunki& w, int limit) {
  const QString indeks = w.zrodlo.isEmpty() ? indeksSlow(w) : QString();
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 1 as X\nfrom %2\nwhere\n  %3\n%4)")
              .arg(limit + 1)
              .arg(w.zrodlo.isEmpty() ? QStringLiteral("PACJENCI") : w.zrodlo, warunkiSlow(w),
                   indeks.isEmpty() ? QString() : QStringLiteral("plan (PACJENCI index (%1))").arg(indeks)),
          w.parametry};
}

namespace {

Zapytanie proba(const Warunki& w, int wierszy, const QString& od) {
  QStringList warunki{warunkiSlow(w)};
  if (!w.warunekSlow.isEmpty()) warunki << w.warunekSlow;
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 *\nfrom PACJENCI\nwhere\n  %2\nplan %3\n%4"
                         ") PACJENCI\nwhere\n  %5")
              .arg(wierszy)
              .arg(od.isEmpty() ? aktywnosc(w) : aktywnosc(w) + QStringLiteral(" and NAZWISKO >= ") + od,
                   planKolejnosci, kolejnosc, warunki.join(QStringLiteral("\n  and "))),
          w.parametry};
}

}  // namespace

Zapytanie ProbaSlow(const Warunki& w, int wierszy) { return proba(w, wierszy, {}); }

Zapytanie ProbaOdSlowa(const Warunki& w, int wierszy) { return proba(w, wierszy, odSlowa); }

Zapytanie ZapytanieIlosciDalszych(const Warunki& w, int limit) {
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 1 as X\nfrom %2\nwhere\n  %3)")
              .arg(limit + 1)
              .arg(w.zrodloDalsze, warunkiSlow(w)),
          w.parametry};
}

Zapytanie ZapytanieIlosciPeseli(const Warunki& w, int limit) {
  return liczenie(w, limit, {warunekPeselu, aktywnosc(w)}, QStringLiteral("IX_PACJENCI_PESEL"));
}

Zapytanie ZapytanieIlosciNazwBezPeseli(const Warunki& w, int limit) {
  return liczenie(w, limit, {warunekNazwy, QStringLiteral("not ") + warunekPeselu, aktywnosc(w)},
                  QStringLiteral("IX_PACJENCI_NAZWA"));
}

Zapytanie ProbaStrony(const Warunki& w, const PlanFiltra& plan, const Klucz& po) {
  Zapytanie z{{}, w.parametry};
  QStringList kolumny;
  for (const Galaz& g : galezie(w, plan, z.parametry)) {
    if (!g.wgKolejnosci) {
      kolumny << QStringLiteral("0");
      continue;
    }
    QStringList czesci;
    for (const Wybor& x : wybory(g, &po, z.parametry, false))
      czesci << QStringLiteral("(select count(*) from (\n%1))").arg(x.sql(pierwsze(RozmiarStrony, 0)));
    kolumny << czesci.join(QStringLiteral(" +\n"));
  }
  z.sql = QStringLiteral("select\n%1\nfrom RDB$DATABASE").arg(kolumny.join(QStringLiteral(",\n")));
  return z;
}

Zapytanie StronaRejestru(const Warunki& w, const PlanFiltra& plan, const Klucz* po, qint64 pominac,
                         const QList<bool>& pelne) {
  Zapytanie z{{}, w.parametry};
  QList<Wybor> selecty;
  const QList<Galaz> g = galezie(w, plan, z.parametry);
  for (int i = 0; i < g.size(); ++i) selecty << wybory(g[i], po, z.parametry, !pelne.value(i, false));
  if (selecty.size() == 1) {
    z.sql = selecty.first().sql(pierwsze(RozmiarStrony, po ? 0 : pominac));
    return z;
  }
  // Each part gives the rows up to the page's end; the page is the first of all.
  const qint64 ile = po ? RozmiarStrony : pominac + RozmiarStrony;
  QStringList czlony;
  for (int i = 0; i < selecty.size(); ++i)
    czlony << QStringLiteral("select * from (\n%1) C%2").arg(selecty[i].sql(pierwsze(ile, 0))).arg(i);
  z.sql = QStringLiteral("select %1 * from (\n%2\n) S\n%3")
              .arg(pierwsze(RozmiarStrony, po ? 0 : pominac), czlony.join(QStringLiteral("\nunion\n")), kolejnosc);
  return z;
}

Zapytanie StronaOdKonca(const Warunki& w, int ile, qint64 pominac) {
  return {QStringLiteral("select * from (\nselect %1 *\nfrom PACJENCI\nwhere\n  %2\nplan %3\n"
                         "order by NAZWISKO desc, IMIE desc, ID desc) K\n%4")
              .arg(pierwsze(ile, pominac), aktywnosc(w), QStringLiteral("(PACJENCI order IX_PACJENCI_AKTYW_KOLEJNOSC_M)"),
                   kolejnosc),
          {}};
}

}  // namespace WarunkiPacjentow
