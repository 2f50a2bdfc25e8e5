#pragma once
// The date and time forms of the program: shown as DD-MM-YYYY and HH:NN,
// exported as YYYY-MM-DD. Minutes of the day are in CzasDnia.
#include "common/CzasDnia.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace Formaty {

inline QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }
// "yyyy-MM-dd" put together by hand: the exports write it tens of thousands of times.
inline QString dataEksportu(const QDate& d) {
  if (!d.isValid()) return {};
  int r = d.year(), m = d.month(), dz = d.day();
  if (r < 0 || r > 9999) return d.toString(QStringLiteral("yyyy-MM-dd"));
  const char16_t t[10] = {char16_t(u'0' + r / 1000), char16_t(u'0' + r / 100 % 10), char16_t(u'0' + r / 10 % 10),
                          char16_t(u'0' + r % 10),   u'-',
                          char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),
                          u'-',                      char16_t(u'0' + dz / 10),
                          char16_t(u'0' + dz % 10)};
  return QString(reinterpret_cast<const QChar*>(t), 10);
}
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
