// orbe-admin: the installation and the jobs an administrator runs without a
// receptionist at the screen, on the same code as the windows.
#include "db/Connection.h"
#include "Admin.h"
#include "Polecenia.h"

#include <QCoreApplication>
#include <exception>

// Each entry holds a name, an argument text, a description and a handler. Help prints them in
// table order, and lookup takes the first entry whose name matches. Both "serwer" entries
// therefore reach PolecenieSerwer, which picks init or dolacz itself; the second entry only adds
// its help text.
static const Admin::Polecenie kPolecenia[] = {
    {"init", "[KATALOG] [--grupa GRUPA]",
     "tworzy katalog danych z pustą bazą ORBE.FDB, listami (województwa wpisane) i szablonami kolumn; z --grupa "
     "katalog i pliki należą do tej grupy",
     PolecenieInit},
    {"katalog", "", "wypisuje katalog danych programu", PolecenieKatalog},
    {"import-declarations", "PLIK",
     "importuje listę deklaracji KS-SWD (CSV) do rejestru pacjentów (kod 4: import trwa na innym stanowisku)",
     PolecenieImport},
    {"status", "", "łączy się z bazą jak program i wypisuje liczby wierszy tabel", PolecenieStatus},
    {"pesel", "NUMER", "sprawdza numer PESEL: poprawność, data urodzenia, płeć (kod wyjścia 0 albo 1)", PoleceniePesel},
    {"export-visits", "RRRR-MM PLIK", "zapisuje wizyty miesiąca z kodem ICD10 do pliku CSV wg KolumnyEW.txt",
     PolecenieEksportWizyt},
    {"export-declarations", "RRRR-MM PLIK", "zapisuje deklaracje miesiąca do pliku CSV wg KolumnyED.txt",
     PolecenieEksportDeklaracji},
    {"demo", "[--patients N] [--days D]",
     "wypełnia pustą bazę danymi demonstracyjnymi: lekarze, harmonogramy, porady, badania, pacjenci, wizyty",
     PolecenieDemo},
    {"grafik", "RRRR-MM-DD ID_LEKARZA", "wypisuje dzień lekarza tak, jak pokazuje go siatka wizyt", PolecenieGrafik},
    {"pacjenci", "[--filtr TEKST] [--strona N] [--usunieci]",
     "wypisuje stronę listy pacjentów tak, jak pokazuje ją okno: wiersz wyników, potem ID, nazwisko i imię, PESEL",
     PoleceniePacjenci},
    {"historia-wizyt", "RRRR-MM-DD [ID_LEKARZA]",
     "kto i kiedy dodał, przesunął lub usunął wizyty tego dnia (czas, zdarzenie, wizyta, stanowisko, użytkownik, "
     "przed: data, godzina, lekarz, pacjent, po: data, godzina, lekarz, pacjent; kolumny rozdzielone tabulatorem)",
     PolecenieHistoriaWizyt},
    {"duplikaty-pesel", "[--zwolnij ID]",
     "wypisuje pacjentów o tym samym numerze PESEL (kod 1, gdy są); bez nich baza dostaje indeks unikalności PESEL; "
     "--zwolnij usuwa PESEL z rekordu usuniętego pacjenta, który dzieli go z innym",
     PolecenieDuplikatyPesel},
    {"wolne-terminy", "ID_LEKARZA|wszyscy [RRRR-MM-DD] [ILOŚĆ]",
     "wypisuje najbliższe wolne terminy lekarza albo wszystkich lekarzy, jak okno \"Wolne terminy\"",
     PolecenieWolneTerminy},
    {"backup", "PLIK [--sprawdz] [-v] | --seria KATALOG [--zostaw N] [--sprawdz] [-v]",
     "kopia bazy danych do pliku (dla zdalnej bazy: ścieżka na serwerze); --seria: kopia z datą w nazwie, "
     "zostaje N najnowszych (domyślnie 14); --sprawdz: próbne odtworzenie kopii",
     PolecenieBackup},
    {"restore", "PLIK [--force] [-v]",
     "odtwarza bazę danych z kopii; istniejącą zastępuje tylko z --force, po kopii bezpieczeństwa, "
     "do której wraca przy każdym błędzie",
     PolecenieRestore},
    {"serwer",
     "init [--haslo-z-pliku PLIK] [--haslo-sysdba-z-pliku PLIK] [--uzytkownik NAZWA] [--katalog-serwera KATALOG] "
     "[--host NAZWA]",
     "na komputerze z bazą: użytkownik programu na serwerze Firebird, baza w katalogu serwera, ustawienia tego "
     "stanowiska; wypisuje, czego potrzebują pozostałe stanowiska",
     PolecenieSerwer},
    {"serwer", "dolacz HOST KATALOG [--haslo-z-pliku PLIK] [--uzytkownik NAZWA]",
     "na kolejnym stanowisku: sprawdza połączenie z bazą na serwerze i zapisuje je w orbe.ini i params.db",
     PolecenieSerwer},
};

// Used both for --help and after an unknown command, so both exit with 1.
static int pomoc() {
  Admin::out() << "Użycie: orbe-admin POLECENIE [ARGUMENTY]\n\nPolecenia:\n";
  for (const auto& p : kPolecenia)
    Admin::out() << "  " << p.nazwa << ' ' << p.argumenty << "\n      " << QString::fromUtf8(p.opis) << '\n';
  Admin::out() << "\nKatalog danych: $ORBE_DATA_DIR albo domyślny katalog programu." << Qt::endl;
  return 1;
}

static int uruchom(int argc, char** argv) {
  // QCoreApplication provides the argument list, and mid(1) below drops the program's own name.
  QCoreApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("ORBE"));
  QStringList args = app.arguments().mid(1);
  // Help applies only when no command is given or when --help or -h comes first; later on the line
  // these flags go to the command.
  if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") return pomoc();
  const QString nazwa = args.takeFirst();
  for (const auto& p : kPolecenia) {
    // Command names are plain ASCII, so a Latin-1 conversion is enough for the comparison.
    if (nazwa != QString::fromLatin1(p.nazwa)) continue;
    try {
      return p.uruchom(args);
    } catch (const std::exception& e) {
      Admin::err() << QString::fromUtf8(e.what()) << Qt::endl;
      return 2;
    }
  }
  // An unknown name is reported and followed by the full help, which exits 1.
  Admin::err() << "Nieznane polecenie: " << nazwa << Qt::endl;
  return pomoc();
}

int main(int argc, char** argv) {
  // Both streams are flushed here because the process ends through Connection::exitProcess and not
  // by returning from main.
  const int wynik = uruchom(argc, argv);
  Admin::out().flush();
  Admin::err().flush();
  Connection::exitProcess(wynik);
}
