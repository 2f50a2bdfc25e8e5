#pragma once
// The visit history read from WIZYTY_HISTORIA with the names of the doctors
// and patients it refers to.
#include "visits/HistoriaWizytReguly.h"

class Connection;

namespace HistoriaWizytDane {

// Every change of one visit, oldest first.
QList<HistoriaWizytReguly::ZmianaWizyty> HistoriaWizyty(Connection& polaczenie, int wizytaId);
// The changes of a day's visits, oldest first: every change whose visit stood
// on that day before or after it; with a doctor (not 0), only those where it
// stood at that doctor before or after.
QList<HistoriaWizytReguly::ZmianaWizyty> ZmianyDnia(Connection& polaczenie, const QDate& dzien, int lekarzId);

}  // namespace HistoriaWizytDane
