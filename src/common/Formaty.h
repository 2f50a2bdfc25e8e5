#pragma once
// The date and time forms of the program: shown as DD-MM-YYYY and HH:NN,
// exported as YYYY-MM-DD. Minutes of the day are in CzasDnia.
#include "common/CzasDnia.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace Formaty {

inline QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }
inline QString dataEksportu(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }
inline QString godzina(const QTime& t) { return t.isValid() ? CzasDnia::TekstGodziny(CzasDnia::MinutaZCzasu(t)) : QString(); }

// The input mask of a typed date: two digits, "-", two digits, "-", four digits.
inline const QString MaskaDaty = QStringLiteral("99-99-9999");

// The date of a "DD-MM-YYYY" text read by position: day from characters 1-2,
// month 4-5, year 7-10, the separators not looked at, a part that is no number
// counting as 0. Exactly 10 characters forming a real calendar date; any other
// text gives an invalid date.
inline QDate dataZTekstu(const QString& tekst) {
  if (tekst.size() != 10) return {};
  const auto liczba = [&tekst](int od, int ile) {
    bool ok = false;
    const int n = tekst.mid(od, ile).toInt(&ok);
    return ok ? n : 0;
  };
  const int rok = liczba(6, 4), miesiac = liczba(3, 2), dzien = liczba(0, 2);
  return QDate::isValid(rok, miesiac, dzien) ? QDate(rok, miesiac, dzien) : QDate();
}

}  // namespace Formaty
