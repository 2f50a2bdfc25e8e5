#pragma once
// The Firebird server of a clinic with several workstations as orbe-admin
// sets it up: the server's own files and users, the program's password.
#include <QString>
#include <QStringList>

namespace SerwerFirebird {

// Where Debian's server keeps its databases and SYSDBA's password.
inline constexpr char KatalogBazSerwera[] = "/var/lib/firebird/3.0/data";
inline constexpr char PlikHaslaSysdba[] = "/etc/firebird/3.0/SYSDBA.password";
inline constexpr char UzytkownikProgramu[] = "ORBE";

// The password a file holds: the value of an ISC_PASSWORD= line (the form
// Debian's package writes), otherwise the file's first line. Empty when the
// file is missing or holds none.
QString HasloZPliku(const QString& plik);
// Writes a password into a new file only its owner may read; false on failure.
bool ZapiszPlikHasla(const QString& plik, const QString& haslo);
// A new strong password: 24 letters and digits from the system's random source.
QString NoweHaslo();

// The connection lines of a user (user_name, password, lc_ctype).
QStringList Parametry(const QString& uzytkownik, const QString& haslo);
// True when the service manager on `host` takes this login.
bool LogowaniePrzyjete(const QString& host, const QStringList& parametry);
// True when the server on `host` lets SYSDBA in with the program's default
// password, which anybody can read.
bool PrzyjmujeDomyslneHaslo(const QString& host);
QString OstrzezenieDomyslneHaslo(const QString& host);

// Whether a Debian package is installed (dpkg-query); `stan` says what was found.
bool PakietZainstalowany(const QString& pakiet, QString* stan);
// Gives a file or folder to the server's own user "firebird" (when the system
// has one): owner and group firebird, rw for them only. False with the reason.
bool DlaSerwera(const QString& sciezka, bool katalog, QString* blad);

}  // namespace SerwerFirebird
