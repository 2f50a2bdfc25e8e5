/*
 * Sets the embedded lock folder, shows the main window and runs the loop; any exception is shown
 * and gives exit code 1.
 */
#include "app/Aplikacja.h"
#include "app/Okna.h"
#include "app/StanProgramu.h"
#include "app/TForm1.h"
#include "db/Connection.h"

int main(int argc, char** argv) {
  Aplikacja app(argc, argv);
  Connection::useEmbeddedLockFolder(KatalogBlokad(DomyslnyKatalogDanych()));
  int wynik = 0;
  try {
    UtworzOkna();
    Form1->show();
    wynik = app.exec();
  } catch (...) {
    PokazBlad(std::current_exception());
    wynik = 1;
  }
  ZniszczOkna();
  Connection::exitProcess(wynik);
}
