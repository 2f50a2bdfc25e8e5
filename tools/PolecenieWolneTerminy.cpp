// orbe-admin wolne-terminy ID_LEKARZA|wszyscy [OD] [N]: the free-slot list of
// the "Wolne terminy" window, one slot a line, tab-separated, the doctor's ID
// before his name.
#include "Admin.h"
#include "Polecenia.h"

#include "schedule/WolneTerminyDane.h"

int PolecenieWolneTerminy(const QStringList& args) {
  // One to three arguments: a doctor, then an optional start date and an optional count.
  bool ok = args.size() >= 1 && args.size() <= 3;
  int lekarz = 0;
  // "wszyscy" leaves lekarz at 0, meaning every doctor. An explicit "0" passes the check below and
  // also means every doctor.
  if (ok && args[0] != u"wszyscy") lekarz = args[0].toInt(&ok);
  ok = ok && lekarz >= 0;
  // Without a date the search starts today.
  QDate od = QDate::currentDate();
  if (ok && args.size() >= 2) {
    od = Admin::Data(args[1]);
    ok = od.isValid();
  }
  // Without a count the search uses WolneTerminy::DomyslnaIlosc.
  int ile = WolneTerminy::DomyslnaIlosc;
  if (ok && args.size() == 3) {
    ile = args[2].toInt(&ok);
    ok = ok && ile > 0;
  }
  if (!ok) {
    Admin::err() << "Użycie: orbe-admin wolne-terminy ID_LEKARZA|wszyscy [RRRR-MM-DD] [ILOŚĆ]" << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection polaczenie;
  Admin::Polacz(polaczenie, stan);
  WolneTerminyDane dane(polaczenie);
  const auto terminy = dane.Szukaj(lekarz, od, ile, stan.grafik_co);
  // This is checked after the search. An empty doctor list means the given ID is unknown or no
  // doctors are defined, and the command exits 1.
  if (dane.Lekarze().empty()) {
    Admin::err() << (lekarz ? QStringLiteral("Lekarza o ID %1 nie ma na liście lekarzy.").arg(lekarz)
                            : QStringLiteral("Nie zdefiniowano listy lekarzy."))
                 << Qt::endl;
    return 1;
  }
  for (const WolneTerminy::Termin& t : terminy) {
    QStringList kolumny = WolneTerminy::Kolumny(t, dane.Lekarze());
    // The doctor's ID is put at index 3 of the window's columns, so it comes just before the
    // doctor's name.
    kolumny.insert(3, QString::number(t.lekarzId));
    Admin::out() << kolumny.join(u'\t') << '\n';
  }
  // An empty result is reported on stderr, but the exit code stays 0.
  if (terminy.empty())
    Admin::err() << QStringLiteral("Brak wolnych terminów w ciągu %1 dni.").arg(WolneTerminy::DniNaprzod) << Qt::endl;
  Admin::out().flush();
  return 0;
}
