// orbe-admin serwer dolacz HOST DIR: another workstation of a clinic whose
// database is on a server made by `serwer init`. The connection is tried
// first; nothing is written when it fails.
#include "Admin.h"
#include "PolecenieSerwer.h"
#include "SerwerFirebird.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"

#include <cstdio>
#include <termios.h>
#include <unistd.h>

using namespace SerwerFirebird;

namespace {

// One line of standard input, not echoed when it is a terminal.
QString CzytajHaslo(const QString& uzytkownik) {
  // The prompt is shown and echo is turned off only on a terminal. Piped input is read silently,
  // so a script can feed the password on stdin.
  const bool terminal = ::isatty(STDIN_FILENO);
  // Zero-initialised and used only in the terminal branch, where tcgetattr fills it before it is
  // restored.
  termios stary{};
  if (terminal) {
    Admin::err() << "Hasło użytkownika " << uzytkownik << ": " << Qt::flush;
    ::tcgetattr(STDIN_FILENO, &stary);
    termios bez = stary;
    // Only ECHO is cleared. The other flags stay, so the line is still ended by Enter as usual.
    bez.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &bez);
  }
  char bufor[512] = {};
  // fgets takes at most 511 bytes plus the newline; a longer line is cut there. End of input gives
  // ok false, and the empty string that follows is rejected by the caller.
  const bool ok = std::fgets(bufor, sizeof bufor, stdin) != nullptr;
  // The old settings are restored even when fgets failed, and a newline is printed because the
  // Enter the user typed was not echoed.
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &stary);
    Admin::err() << Qt::endl;
  }
  // Any trailing CR and LF are removed, so "abc\r\n" becomes "abc".
  QString h = ok ? QString::fromLocal8Bit(bufor) : QString();
  while (h.endsWith(u'\n') || h.endsWith(u'\r')) h.chop(1);
  return h;
}

}  // namespace

// The password is obtained and the connection is proved by counting PACJENCI before
// ZapiszStanowisko runs. Exit codes are 1 for usage or a missing password, 2 when the connection
// fails and 5 when a file cannot be written.
int PolecenieSerwerDolacz(QStringList args) {
  QString plikHasla;
  QString uzytkownik = QString::fromLatin1(UzytkownikProgramu);
  // A false from either option call, or two leftover positional arguments other than HOST and
  // KATALOG, leads to the usage text.
  const bool ok = Admin::WyjmijOpcje(args, QStringLiteral("--haslo-z-pliku"), plikHasla) &&
                  Admin::WyjmijOpcje(args, QStringLiteral("--uzytkownik"), uzytkownik);
  if (!ok || args.size() != 2 || args[0].isEmpty() || args[1].isEmpty()) {
    Admin::err() << "Użycie: orbe-admin serwer dolacz HOST KATALOG [--haslo-z-pliku PLIK] [--uzytkownik NAZWA]"
                 << Qt::endl;
    return 1;
  }
  const QString host = args[0], dir = args[1];
  // Upper-cased as serwer init does with the name it creates, so "orbe" and "ORBE" reach the same
  // server user.
  uzytkownik = uzytkownik.toUpper();
  // A password file given on the command line wins; without one the password is read from standard
  // input.
  const QString haslo = plikHasla.isEmpty() ? CzytajHaslo(uzytkownik) : HasloZPliku(plikHasla);
  if (haslo.isEmpty()) {
    Admin::err() << "Brak hasła użytkownika " << uzytkownik
                 << (plikHasla.isEmpty() ? QString() : QStringLiteral(" w pliku ") + plikHasla) << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan();
  // NazwaBazy is built from the same data folder, host and dir that PolecenieStatus uses, so the
  // test reaches the name the program would open.
  const QString nazwa = NazwaBazy(stan.KatalogDanych, host, dir);
  qlonglong pacjentow = 0;
  try {
    Connection c;
    c.open(nazwa, Parametry(uzytkownik, haslo));
    // The count proves both the login and that the database holds the clinic's PACJENCI table.
    Statement st(c, QStringLiteral("select count(*) from PACJENCI"));
    st.execute();
    pacjentow = st.rows().value(0).value(0).toLongLong();
  } catch (const DbError& e) {
    Admin::err() << "Nie można połączyć się z " << nazwa << " jako " << uzytkownik << ":\n"
                 << e.message() << "\nNiczego nie zapisano." << Qt::endl;
    return 2;
  }
  Admin::out() << "Połączenie z " << nazwa << " jako " << uzytkownik << ": działa (pacjentów: " << pacjentow << ")."
               << Qt::endl;
  if (!ZapiszStanowisko(stan, host, dir, uzytkownik, haslo)) return 5;
  // The warning about the default password is only printed and does not change exit code 0.
  if (PrzyjmujeDomyslneHaslo(host)) Admin::out() << OstrzezenieDomyslneHaslo(host) << Qt::endl;
  return 0;
}
