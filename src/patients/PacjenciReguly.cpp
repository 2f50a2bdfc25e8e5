/*
 * Helpers of the patient list that need no window or database: which typed characters feed the
 * quick filter, the in-page search by name then PESEL, and the results label text.
 */
#include "patients/PacjenciReguly.h"

#include "patients/WarunkiPacjentow.h"

namespace PacjenciReguly {

bool ZnakSzybkiegoFiltra(QChar znak) {
  static const QString polskie = QStringLiteral("ąćęłńóśżźĄĆĘŁŃÓŚŻŹ");
  const char16_t u = znak.unicode();
  // The range 0x30 to 0x7A covers digits, both letter cases and the signs between them, such as
  // ':', '@' or '_'.
  return (u >= 0x30 && u <= 0x7A) || u == u' ' || u == u'-' || polskie.contains(znak);
}

int SzukajWStronie(const QStringList& nazwiskaImiona, const QStringList& pesele, const QString& tekst) {
  for (int i = 0; i < nazwiskaImiona.size(); ++i)
    if (nazwiskaImiona[i].startsWith(tekst, Qt::CaseInsensitive)) return i;
  for (int i = 0; i < pesele.size(); ++i)
    if (pesele[i].startsWith(tekst, Qt::CaseInsensitive)) return i;
  return -1;
}

QString TekstWynikow(int iloscWynikow, bool wynikowPonad, int strona, int iloscStron) {
  // Strona counts from 0, so page 0 shows as 1.
  if (wynikowPonad) return QStringLiteral("Wyników: %1.  Strona %2").arg(WarunkiPacjentow::PonadLimit).arg(strona + 1);
  return QStringLiteral("Wyników: %1.  Strona %2/%3").arg(iloscWynikow).arg(strona + 1).arg(iloscStron);
}

}  // namespace PacjenciReguly
