#pragma once
// What the word search asks the database before it builds its statements.
#include "patients/WarunkiPacjentow.h"

#include <QString>

class Connection;

namespace SlowaSzukaniaDane {

// Patients' words starting with `slowo`, counted up to `limit` only: enough
// to tell a rare word from a common one at the cost of a short index read.
WarunkiPacjentow::Zapytanie Oszacowanie(const QString& slowo, int limit);
int OszacujSlowo(Connection& polaczenie, const QString& slowo, int limit);

}  // namespace SlowaSzukaniaDane
