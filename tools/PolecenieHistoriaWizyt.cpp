// orbe-admin historia-wizyt DATE [DOCTOR_ID]: who booked, moved and deleted
// the day's visits, and when, one change a line, tab-separated.
#include "Admin.h"
#include "Polecenia.h"

#include "visits/HistoriaWizytDane.h"

int PolecenieHistoriaWizyt(const QStringList& args) {
  QDate dzien;
  for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy"})
    if (!dzien.isValid()) dzien = QDate::fromString(args.value(0), QString::fromLatin1(f));
  bool ok = args.size() == 1;
  const int lekarz = args.size() == 2 ? args[1].toInt(&ok) : 0;
  if (args.isEmpty() || args.size() > 2 || !dzien.isValid() || !ok) {
    Admin::err() << "Użycie: orbe-admin historia-wizyt RRRR-MM-DD [ID_LEKARZA]" << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection polaczenie;
  Admin::Polacz(polaczenie, stan);
  for (const auto& z : HistoriaWizytDane::ZmianyDnia(polaczenie, dzien, lekarz))
    Admin::out() << HistoriaWizytReguly::LiniaTekstowa(z) << '\n';
  Admin::out().flush();
  return 0;
}
