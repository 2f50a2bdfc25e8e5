// orbe-admin import-declarations FILE: the declarations import without windows.
#include "Admin.h"
#include "Polecenia.h"

#include "db/DbError.h"
#include "patients/ImportDeklaracji.h"
#include "patients/ImportDeklaracjiBlokada.h"

#include <QFileInfo>

// Runs the declarations import from the command line. Exit code 1 means bad arguments, 3 means a
// bad file header, 4 means an import already in progress, and 0 means success.
int PolecenieImport(const QStringList& args) {
  if (args.size() != 1) {
    Admin::err() << "Użycie: orbe-admin import-declarations PLIK" << Qt::endl;
    return 1;
  }
  // A missing file or a folder is refused before any connection is opened.
  if (!QFileInfo(args[0]).isFile()) {
    Admin::err() << "Brak pliku: " << args[0] << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection c;
  Admin::Polacz(c, stan);
  WynikImportu w;
  try {
    // Each progress message is printed followed by a blank line. Only ImportTrwa is caught here.
    w = ImportujDeklaracje(c, args[0], stan.KatalogDanych, {}, [](const QString& k) { Admin::out() << k << "\n\n"; });
  } catch (const ImportTrwa& e) {
    Admin::err() << e.message() << Qt::endl;
    return 4;
  }
  using namespace ImportDeklaracji;
  // The counts are printed even when a bad header produces exit code 3.
  Admin::out() << "Zaktualizowano: " << w.listy.zaktualizowane.size() << "\nDodano: " << w.listy.dodane.size()
               << "\nBez PESEL: " << w.listy.lista(ListaUwag::BezPesel).size()
               << "\nBłędne PESEL: " << w.listy.lista(ListaUwag::BlednePesele).size()
               << "\nNiezgodne PESEL/data urodzenia: " << w.listy.lista(ListaUwag::NiezgodnaData).size()
               << "\nNiezgodne PESEL/płeć: " << w.listy.lista(ListaUwag::NiezgodnaPlec).size()
               << "\nBez lekarza: " << w.listy.lista(ListaUwag::BezLekarza).size()
               << "\nPominięte linie: " << w.listy.lista(ListaUwag::Nieczytelne).size() << Qt::endl;
  // Remarks such as bad PESEL numbers do not change the exit code.
  return w.bladNaglowka ? 3 : 0;
}
