/*
 * Turns ZmianaWizyty records into text for the editor's status line, the history list and
 * tab-separated export. Event codes D, Z and U name addition, change and removal; Kto and
 * KiedyIKto build the who-and-when part shared by the status line and the list.
 */
#include "visits/HistoriaWizytReguly.h"

namespace HistoriaWizytReguly {

namespace {
const QString kCzas = QStringLiteral("dd-MM-yyyy HH:mm");
}

QString NazwaZdarzenia(QChar zdarzenie) {
  if (zdarzenie == u'D') return QStringLiteral("dodana");
  if (zdarzenie == u'Z') return QStringLiteral("zmieniona");
  if (zdarzenie == u'U') return QStringLiteral("usunięta");
  return QString(zdarzenie);
}

QString Kto(const ZmianaWizyty& z) {
  // Workstation and user combine as "workstation (user)", either one alone, or "?" when both are
  // empty; callers take "?" as a sign to leave out the " przez" part.
  if (z.stanowisko.isEmpty()) return z.uzytkownik.isEmpty() ? QStringLiteral("?") : z.uzytkownik;
  return z.uzytkownik.isEmpty() ? z.stanowisko : z.stanowisko + QStringLiteral(" (") + z.uzytkownik + u')';
}

QString KiedyIKto(const ZmianaWizyty& z) {
  const QString kto = Kto(z);
  // Gives the time as dd-MM-yyyy HH:mm, then " przez " and the who part when it is known.
  return z.kiedy.toString(kCzas) + (kto == u"?" ? QString() : QStringLiteral(" przez ") + kto);
}

QString LiniaEdytora(const QList<ZmianaWizyty>& historia) {
  const ZmianaWizyty* dodana = nullptr;
  const ZmianaWizyty* zmieniona = nullptr;
  for (const ZmianaWizyty& z : historia) {
    // The first D and the last Z are kept, so with the oldest-first order of the queries the line
    // gives the creation and the latest change.
    if (z.zdarzenie == u'D' && !dodana) dodana = &z;
    if (z.zdarzenie == u'Z') zmieniona = &z;
  }
  QStringList czesci;
  if (dodana) czesci << QStringLiteral("Utworzona ") + KiedyIKto(*dodana);
  // Lower case when it follows the creation part after a comma.
  if (zmieniona) czesci << (dodana ? QStringLiteral("zmieniona ") : QStringLiteral("Zmieniona ")) + KiedyIKto(*zmieniona);
  return czesci.join(QStringLiteral(", "));
}

QString OpisStanu(const StanWizyty& s) {
  if (!s.jest) return QString();
  QStringList c{s.data.toString(QStringLiteral("dd-MM-yyyy")) + u' ' + s.godz.toString(QStringLiteral("HH:mm"))};
  // An empty joined name falls back to the ID: "lekarz 12".
  c << (s.lekarz.isEmpty() ? QStringLiteral("lekarz %1").arg(s.lekarzId) : s.lekarz);
  c << (s.pacjent.isEmpty() ? QStringLiteral("pacjent %1").arg(s.pacjentId) : s.pacjent);
  return c.join(QStringLiteral(", "));
}

QStringList OpisZmian(const QList<ZmianaWizyty>& historia) {
  QStringList linie;
  for (const ZmianaWizyty& z : historia) {
    QString opis;
    if (z.zdarzenie == u'D') opis = OpisStanu(z.nowy);
    else if (z.zdarzenie == u'U') opis = OpisStanu(z.stary);
    else if (OpisStanu(z.stary) == OpisStanu(z.nowy)) opis = OpisStanu(z.nowy) + QStringLiteral(" (porada, ICD10)");
    else opis = OpisStanu(z.stary) + QStringLiteral("  →  ") + OpisStanu(z.nowy);
    const QString kto = Kto(z);
    linie << z.kiedy.toString(kCzas) + QStringLiteral("  ") + NazwaZdarzenia(z.zdarzenie) +
                 (kto == u"?" ? QString() : QStringLiteral(" przez ") + kto) + QStringLiteral(":  ") + opis;
  }
  return linie;
}

QString LiniaTekstowa(const ZmianaWizyty& z) {
  const auto strona = [](const StanWizyty& s) {
    // A missing side still gives four empty columns, so every line has 13 fields: five common ones
    // and four per side.
    if (!s.jest) return QStringList{QString(), QString(), QString(), QString()};
    return QStringList{s.data.toString(QStringLiteral("yyyy-MM-dd")), s.godz.toString(QStringLiteral("HH:mm")),
                       QString::number(s.lekarzId) + u' ' + s.lekarz, QString::number(s.pacjentId) + u' ' + s.pacjent};
  };
  QStringList pola{z.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), NazwaZdarzenia(z.zdarzenie),
                   QString::number(z.wizytaId), z.stanowisko, z.uzytkownik};
  pola << strona(z.stary) << strona(z.nowy);
  // Trimming drops the trailing space of "12 " when the name is empty, and the padding of
  // workstation and user.
  for (QString& p : pola) p = p.trimmed();
  return pola.join(u'\t');
}

}  // namespace HistoriaWizytReguly
