/*
 * Formats the next-visit lines and the second-visit question as plain strings from values
 * NajblizszeWizyty has read, with no database access.
 */
#include "visits/NajblizszeWizytyReguly.h"

#include "common/Formaty.h"

namespace NajblizszeWizytyReguly {

QStringList Linie(const QList<Wizyta>& wizyty) {
  QStringList linie;
  // mid caps the list at Ilosc lines even when more visits are passed in.
  for (const Wizyta& w : wizyty.mid(0, Ilosc))
    linie << Formaty::data(w.data) + u' ' + Formaty::godzina(w.godz) + QStringLiteral("  ") + w.lekarz;
  if (linie.isEmpty()) linie << QStringLiteral("brak");
  return linie;
}

QString Pytanie(const QString& pacjent, const QList<QTime>& godziny) {
  QStringList teksty;
  for (const QTime& g : godziny) teksty << Formaty::godzina(g);
  // The times are joined with ", ", so two other visits give both times inside the one
  // parenthesis.
  return QStringLiteral("Pacjent %1 ma już wizytę u tego lekarza w tym dniu (godz. %2).\n"
                        "Czy na pewno zapisać drugą wizytę?")
      .arg(pacjent, teksty.join(QStringLiteral(", ")));
}

}  // namespace NajblizszeWizytyReguly
