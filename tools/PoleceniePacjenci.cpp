// orbe-admin pacjenci [--filtr TEKST] [--strona N] [--usunieci]: the patient
// list as the window shows it, its label line and then the page's rows, read
// through the window's own data.
#include "Admin.h"
#include "Polecenia.h"

#include "patients/PacjenciDane.h"
#include "patients/PacjenciReguly.h"

static int UzyciePacjenci() {
  Admin::err() << "Użycie: orbe-admin pacjenci [--filtr TEKST] [--strona N] [--usunieci]" << Qt::endl;
  return 1;
}

int PoleceniePacjenci(const QStringList& args) {
  QString filtr;
  int strona = 1;
  bool usunieci = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == u"--usunieci") {
      usunieci = true;
    } else if ((a == u"--filtr" || a == u"--strona") && i + 1 < args.size()) {
      const QString& wartosc = args[++i];
      if (a == u"--filtr") {
        filtr = wartosc;
        continue;
      }
      bool ok = false;
      strona = wartosc.toInt(&ok);
      if (!ok || strona < 1) {
        Admin::err() << "Nieprawidłowy numer strony: " << wartosc << Qt::endl;
        return UzyciePacjenci();
      }
    } else {
      Admin::err() << "Nieprawidłowy argument: " << a << Qt::endl;
      return UzyciePacjenci();
    }
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection c;
  Admin::Polacz(c, stan);
  PacjenciDane dane(c);
  dane.OtworzLekarzy();
  // The filter is on when its box is not empty, as Enter in the box does it.
  dane.BudujWarunki(!filtr.isEmpty(), filtr, usunieci);
  dane.PoliczWyniki();
  dane.Strona = strona - 1;
  dane.PobierzStrone();
  QTextStream& out = Admin::out();
  out << PacjenciReguly::TekstWynikow(dane.IloscWynikow, dane.WynikowPonad, dane.Strona, dane.IloscStron) << '\n';
  const Dataset& ds = dane.sqlPacjenci;
  for (int r = 0; r < ds.count(); ++r)
    out << ds.valueAt(r, QStringLiteral("ID")).toInt() << '\t' << ds.valueAt(r, QStringLiteral("_nazwisko_imie")).toString()
        << '\t' << ds.valueAt(r, QStringLiteral("PESEL")).toString() << '\n';
  out.flush();
  dane.Zamknij();
  c.close();
  return 0;
}
