/*
 * Fills the patient list's and patient card's report variables from the window's page state and
 * the dataset's current row, and finds the card printer among the installed ones.
 */
#include "patients/WydrukiPacjentowReguly.h"

#include "db/Dataset.h"
#include "patients/WarunkiPacjentow.h"
#include "reports/RegulyRaportu.h"

namespace WydrukiPacjentow {

QString Wynikow(const StronaListy& s) {
  // With a stopped count only the current page is shown, without a page count: page index 2 gives
  // "ponad 1 000  (Strona 3)".
  if (s.wynikowPonad) return QStringLiteral("%1  (Strona %2)").arg(WarunkiPacjentow::PonadLimit).arg(s.strona + 1);
  return QString::asprintf("%d  (Strona %d/%d)", s.iloscWynikow, s.strona + 1, s.iloscStron);
}

// An unknown name gives nullopt, which a caller can tell apart from a known variable that is
// empty.
std::optional<QString> Zmienna(const QString& nazwa, const StronaListy& s, const Dataset* dane) {
  if (nazwa == QLatin1String("filtr")) return s.filtrWlaczony ? s.tekstFiltra : QString();
  if (nazwa == QLatin1String("wynikow")) return Wynikow(s);
  static const char* const pola[][2] = {{"nazwisko", "NAZWISKO"}, {"imie", "IMIE"}, {"pesel", "PESEL"}};
  // Field variables read the dataset only when it is open and standing on a row (recNo() >= 0);
  // otherwise they are empty.
  for (const auto& p : pola)
    if (nazwa == QLatin1String(p[0]))
      return dane && dane->isOpen() && dane->recNo() >= 0 ? dane->text(QLatin1String(p[1])) : QString();
  return std::nullopt;
}

int SprawdzDrukarkeKart(const QStringList& drukarki, const QString& drukarkaKart) {
  return RegulyRaportu::IndeksDrukarki(drukarki, drukarkaKart);
}

}  // namespace WydrukiPacjentow
