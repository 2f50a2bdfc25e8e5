#include "patients/WarunkiPacjentow.h"

namespace WarunkiPacjentow {

namespace {

const QString param = QStringLiteral("cast(:t as varchar(%1))").arg(DlugoscFiltra);
const QString warunekNazwy = QStringLiteral("upper(NAZWISKO||' '||IMIE) STARTING WITH ") + param;
const QString warunekPeselu = QStringLiteral("PESEL STARTING WITH ") + param;
const QString kolejnosc = QStringLiteral("order by NAZWISKO, IMIE, ID");
const QString indeksKolejnosci = QStringLiteral("IX_PACJENCI_AKTYW_KOLEJNOSC");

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
    << QStringLiteral("from ") + tabela << w.linie << QStringLiteral("order by NAZWISKO, IMIE, ID");
  return l.join(u'\n');
}

QString ZapytanieIlosci(const QString& tabela, const Warunki& w) {
  QStringList l;
  l << QStringLiteral("select count(*) as ILOSC") << QStringLiteral("from ") + tabela << w.linie;
  return l.join(u'\n');
}

int IloscStron(int iloscWynikow) { return iloscWynikow / RozmiarStrony + 1; }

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

// Rows after the key in the order NAZWISKO, IMIE, ID (nulls first).
QString poKluczu(const Klucz& k, QVariantMap& p) {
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
  return QStringLiteral("(%1 or (%2 and (%3 or (%4 and ID > :kid))))")
      .arg(wiekszy("NAZWISKO", k.nazwisko, "kn"), rowny("NAZWISKO", k.nazwisko, "kn"),
           wiekszy("IMIE", k.imie, "ki"), rowny("IMIE", k.imie, "ki"));
}

// One select over PACJENCI: its conditions, plan and how many rows.
QString wybor(const QString& pierwsze, const QStringList& warunki, const QString& plan) {
  return QStringLiteral("select %1 *\nfrom PACJENCI\nwhere\n  %2\nplan %3\n%4")
      .arg(pierwsze, warunki.join(QStringLiteral("\n  and ")), plan, kolejnosc);
}

QString pierwsze(qint64 ile, qint64 pominac) {
  return pominac > 0 ? QStringLiteral("first %1 skip %2").arg(ile).arg(pominac) : QStringLiteral("first %1").arg(ile);
}

QString planKolejnosci(const char* indeks = "") {
  return QStringLiteral("(PACJENCI order %1%2)").arg(indeksKolejnosci, QLatin1String(indeks));
}

}  // namespace

Zapytanie ZapytanieIlosciFiltra(const Warunki& w, int limit) {
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 1 as X\nfrom PACJENCI\nwhere\n"
                         "  (%2 or %3)\n  and %4)")
              .arg(limit + 1)
              .arg(warunekNazwy, warunekPeselu, aktywnosc(w)),
          w.parametry};
}

Zapytanie ZapytanieIlosciPeseli(const Warunki& w, int limit) {
  return {QStringLiteral("select count(*) as ILOSC from (\nselect first %1 1 as X\nfrom PACJENCI\nwhere\n"
                         "  %2\n  and %3\nplan (PACJENCI index (IX_PACJENCI_PESEL)))")
              .arg(limit + 1)
              .arg(warunekPeselu, aktywnosc(w)),
          w.parametry};
}

Zapytanie StronaRejestru(const Warunki& w, const PlanFiltra& plan, const Klucz* po, qint64 pominac) {
  Zapytanie z{{}, w.parametry};
  const QString klucz = po ? poKluczu(*po, z.parametry) : QString();
  // The start of the walk through the order's index: the key's surname.
  const QString odKlucza = po && !po->nazwisko.isNull() ? QStringLiteral("NAZWISKO >= :kn") : QString();
  auto warunki = [&](QStringList w) {
    if (!klucz.isEmpty()) w << klucz;
    return w;
  };
  if (!w.filtruje()) {
    QStringList l{aktywnosc(w)};
    if (!odKlucza.isEmpty()) l << odKlucza;
    z.sql = wybor(pierwsze(RozmiarStrony, pominac), warunki(l), planKolejnosci());
    return z;
  }
  if (plan.razem) {
    z.sql = wybor(pierwsze(RozmiarStrony, pominac),
                  warunki({QStringLiteral("(%1 or %2)").arg(warunekNazwy, warunekPeselu), aktywnosc(w)}),
                  QStringLiteral("sort (PACJENCI index (IX_PACJENCI_NAZWA, IX_PACJENCI_PESEL))"));
    return z;
  }
  // Each kind of match gives its first rows; the page is the first of both.
  const qint64 ile = pominac + RozmiarStrony;
  QStringList nazwy{warunekNazwy, aktywnosc(w)};
  QString planNazw = QStringLiteral("sort (PACJENCI index (IX_PACJENCI_NAZWA))");
  const auto zakres = ZakresNazwisk(w.tekst());
  if (plan.nazwy == Droga::Kolejnosc && zakres) {
    z.parametry.insert(QStringLiteral("od"), zakres->first);
    z.parametry.insert(QStringLiteral("do"), zakres->second);
    nazwy << (odKlucza.isEmpty() ? QStringLiteral("NAZWISKO >= cast(:od as varchar(%1))").arg(DlugoscFiltra)
                                 : QStringLiteral("NAZWISKO >= maxvalue(:kn, cast(:od as varchar(%1)))").arg(DlugoscFiltra))
          << QStringLiteral("NAZWISKO < cast(:do as varchar(%1))").arg(DlugoscFiltra);
    planNazw = planKolejnosci();
  }
  QStringList pesele{warunekPeselu, aktywnosc(w)};
  QString planPeseli = QStringLiteral("sort (PACJENCI index (IX_PACJENCI_PESEL))");
  if (plan.pesele == Droga::Kolejnosc) {
    if (!odKlucza.isEmpty()) pesele << odKlucza;
    planPeseli = planKolejnosci();
  }
  z.sql = QStringLiteral("select %1 * from (\nselect * from (\n%2) N\nunion\nselect * from (\n%3) P\n) S\n%4")
              .arg(pierwsze(RozmiarStrony, pominac), wybor(pierwsze(ile, 0), warunki(nazwy), planNazw),
                   wybor(pierwsze(ile, 0), warunki(pesele), planPeseli), kolejnosc);
  return z;
}

Zapytanie StronaOdKonca(const Warunki& w, int ile, qint64 pominac) {
  return {QStringLiteral("select * from (\nselect %1 *\nfrom PACJENCI\nwhere\n  %2\nplan %3\n"
                         "order by NAZWISKO desc, IMIE desc, ID desc) K\n%4")
              .arg(pierwsze(ile, pominac), aktywnosc(w), planKolejnosci("_M"), kolejnosc),
          {}};
}

}  // namespace WarunkiPacjentow
