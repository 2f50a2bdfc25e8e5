#pragma once
// The events the clinic database posts after a committed change of a table a
// screen shows (the triggers of src/db/upgrades/010_zdarzenia.sql).
#include <QString>
#include <QStringList>

namespace ZdarzeniaBazy {

inline const QString Wizyty = QStringLiteral("ORBE_WIZYTY");
inline const QString Harmonogram = QStringLiteral("ORBE_HARMONOGRAM");
inline const QString Lekarze = QStringLiteral("ORBE_LEKARZE");
inline const QString Porady = QStringLiteral("ORBE_PORADY");
inline const QString Pacjenci = QStringLiteral("ORBE_PACJENCI");

inline QStringList Wszystkie() { return {Wizyty, Harmonogram, Lekarze, Porady, Pacjenci}; }

}  // namespace ZdarzeniaBazy
