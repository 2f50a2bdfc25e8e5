// orbe-admin serwer init: on the machine that will hold the database, the
// server's user for the program, the database in the server's folder and this
// workstation's settings. Every step checks first, so a second run changes
// nothing.
#include "Admin.h"
#include "PolecenieSerwer.h"
#include "SerwerFirebird.h"

#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Services.h"
#include "db/Statement.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>

using namespace SerwerFirebird;

namespace {

// The server the command sets up is the one on this machine.
const QString kSerwer = QStringLiteral("localhost");

// Defaults that options can replace. host is used only in the instructions printed for the other
// workstations.
struct Opcje {
  QString plikHasla;
  QString plikHaslaSysdba = QString::fromLatin1(PlikHaslaSysdba);
  QString uzytkownik = QString::fromLatin1(UzytkownikProgramu);
  QString katalogSerwera = QString::fromLatin1(KatalogBazSerwera);
  QString host = QSysInfo::machineHostName();
};

// Prints the text and passes the code through, so callers can write return blad(...).
int blad(const QString& tekst, int kod) {
  Admin::err() << tekst << Qt::endl;
  return kod;
}

// The password of the program's user: from the file given, else the one this
// workstation already uses for that user, else a new one (written to the file
// given, so that other workstations can be joined with it).
QString HasloProgramu(const Opcje& o, const StanProgramu& stan, QString* skad) {
  // A named file that does not exist yet is not an error here. The password then comes from
  // params.db or is new, and the file is written later in PolecenieSerwerInit.
  if (!o.plikHasla.isEmpty() && QFile::exists(o.plikHasla)) {
    *skad = QStringLiteral("z pliku ") + o.plikHasla;
    return HasloZPliku(o.plikHasla);
  }
  const QStringList obecne = ParametryPolaczenia(stan.KatalogDanych);
  // params.db is reused only when its first line names the same user, compared without case, and
  // its second line holds a password. mid(9) drops "password=", so "password=abc" gives "abc".
  // Workstations already joined with that password keep working.
  if (QFile::exists(stan.KatalogDanych + QStringLiteral("params.db")) &&
      obecne.value(0).compare(QStringLiteral("user_name=") + o.uzytkownik, Qt::CaseInsensitive) == 0 &&
      obecne.value(1).startsWith(QLatin1String("password="))) {
    *skad = QStringLiteral("z params.db tego stanowiska");
    return obecne.value(1).mid(9);
  }
  *skad = QStringLiteral("nowe");
  return NoweHaslo();
}

// The clinic database moved from the data folder into the server's: a backup
// by the administrator and a restore by the program's user, who becomes the
// owner of the copy.
void Przenies(const QString& zrodlo, const QString& cel, const QStringList& administrator,
              const QStringList& parametry) {
  // The temporary folder and the ORBE.FBK in it are deleted when tmp goes out of scope, after the
  // restore has read the copy. Both sessions use an empty host with embedded access.
  QTemporaryDir tmp;
  const QString kopia = tmp.filePath(QStringLiteral("ORBE.FBK"));
  Services kopiowanie(QString(), administrator, Connection::Access::Embedded);
  kopiowanie.backup(zrodlo, kopia, {});
  kopiowanie.detach();
  Services odtwarzanie(QString(), parametry, Connection::Access::Embedded);
  odtwarzanie.restore(kopia, cel, {}, false);
  odtwarzanie.detach();
}

// Makes the server folder if needed and hands it to the server. It keeps an existing database,
// moves the local one, or creates an empty one. Then it hands the file to the server and proves
// that the server opens it as the program's user. It returns 0 or 5.
int Baza(const Opcje& o, const StanProgramu& stan, const QStringList& administrator, const QStringList& parametry) {
  QString b;
  if (!QDir(o.katalogSerwera).exists()) {
    // When mkpath fails, DlaSerwera is not called and b stays empty, so the generic message is
    // used.
    if (!QDir().mkpath(o.katalogSerwera) || !DlaSerwera(o.katalogSerwera, true, &b))
      return blad(b.isEmpty() ? QStringLiteral("Nie można utworzyć katalogu ") + o.katalogSerwera : b, 5);
    Admin::out() << "Katalog " << o.katalogSerwera << ": utworzono dla serwera." << Qt::endl;
  }
  const QString cel = QDir(o.katalogSerwera).filePath(QStringLiteral("ORBE.FDB"));
  const QString lokalna = stan.KatalogDanych + QStringLiteral("ORBE.FDB");
  try {
    // A database already in the server's folder is kept as it is, which is what a second run
    // finds.
    if (QFile::exists(cel)) {
      Admin::out() << "Baza danych " << cel << ": już jest na serwerze." << Qt::endl;
    } else if (stan.Host.isEmpty() && QFile::exists(lokalna)) {
      Przenies(lokalna, cel, administrator, parametry);
      const QString stara = lokalna + QStringLiteral(".przeniesiona");
      // QFile::rename does not replace an existing file, so an earlier .przeniesiona left by
      // another run is removed first.
      QFile::remove(stara);
      QFile::rename(lokalna, stara);
      Admin::out() << "Baza danych: przeniesiono " << lokalna << " do " << cel
                   << " (kopia i odtworzenie); dotychczasowy plik zachowano jako " << stara << Qt::endl;
    } else {
      // With nothing to keep or move, an empty clinic database is created under the program's
      // login.
      createClinicDatabase(cel, parametry);
      Admin::out() << "Baza danych " << cel << ": utworzono pustą." << Qt::endl;
    }
  } catch (const DbError& e) {
    return blad(QStringLiteral("Nie można przygotować bazy danych ") + cel + QStringLiteral(":\n") + e.message(), 5);
  }
  // This runs in all three branches, so a rerun also resets the owner and mode of a database that
  // was already there.
  if (!DlaSerwera(cel, false, &b)) return blad(b, 5);
  try {
    Connection c;
    // The file is opened through the localhost server and not with embedded access, which checks
    // that the server can reach the file after the change of owner and mode.
    c.open(kSerwer + u':' + cel, parametry);
    // A moved or older database is brought up to the program's schema before the patients are
    // counted.
    upgradeSchema(c);
    Statement st(c, QStringLiteral("select count(*) from PACJENCI"));
    st.execute();
    Admin::out() << "Połączenie przez serwer jako " << o.uzytkownik << ": działa (pacjentów: "
                 << st.rows().value(0).value(0).toLongLong() << ")." << Qt::endl;
  } catch (const DbError& e) {
    return blad(QStringLiteral("Serwer nie otwiera bazy ") + cel + QStringLiteral(" jako ") + o.uzytkownik +
                    QStringLiteral(":\n") + e.message(),
                5);
  }
  return 0;
}

}  // namespace

// Steps run in this order: options, package, SYSDBA password and login, the program's password,
// the server user, the password file, the database, then this workstation's settings. Exit codes
// are 1 for usage or password problems, 3 for the package or SYSDBA file, 4 for the server or
// user, and 5 for files and the database.
int PolecenieSerwerInit(QStringList args) {
  Opcje o;
  const bool ok = Admin::WyjmijOpcje(args, QStringLiteral("--haslo-z-pliku"), o.plikHasla) &&
                  Admin::WyjmijOpcje(args, QStringLiteral("--haslo-sysdba-z-pliku"), o.plikHaslaSysdba) &&
                  Admin::WyjmijOpcje(args, QStringLiteral("--uzytkownik"), o.uzytkownik) &&
                  Admin::WyjmijOpcje(args, QStringLiteral("--katalog-serwera"), o.katalogSerwera) &&
                  Admin::WyjmijOpcje(args, QStringLiteral("--host"), o.host);
  // Upper-cased before the check, so "sysdba" in any case is refused as the program's user.
  o.uzytkownik = o.uzytkownik.toUpper();
  if (!ok || !args.isEmpty() || o.uzytkownik == u"SYSDBA")
    return blad(QStringLiteral("Użycie: orbe-admin serwer init [--haslo-z-pliku PLIK] [--haslo-sysdba-z-pliku PLIK] "
                               "[--uzytkownik NAZWA] [--katalog-serwera KATALOG] [--host NAZWA]"),
                1);
  // Made absolute and cleaned because this path goes into orbe.ini as Dir and into the
  // instructions printed for the other workstations.
  o.katalogSerwera = QDir::cleanPath(QDir(o.katalogSerwera).absolutePath());
  const StanProgramu stan = Admin::WczytajStan();

  QString stanPakietu;
  if (!PakietZainstalowany(QStringLiteral("firebird3.0-server"), &stanPakietu))
    return blad(QStringLiteral("Pakiet firebird3.0-server: ") + stanPakietu +
                    QStringLiteral(". Zainstaluj go: apt-get install firebird3.0-server"),
                3);
  Admin::out() << "Pakiet firebird3.0-server: " << stanPakietu << '.' << Qt::endl;

  // An unreadable or empty SYSDBA file gives an empty string and stops here with code 3.
  const QString hasloSysdba = HasloZPliku(o.plikHaslaSysdba);
  if (hasloSysdba.isEmpty())
    return blad(QStringLiteral("Brak hasła SYSDBA w pliku ") + o.plikHaslaSysdba +
                    QStringLiteral(" (czyta go tylko root). Wskaż plik z hasłem: --haslo-sysdba-z-pliku PLIK"),
                3);
  const QStringList administrator = Parametry(QStringLiteral("SYSDBA"), hasloSysdba);
  // The Services constructor throws DbError when the login is refused, so it is made inside try.
  // The session is then kept for the user steps below.
  std::unique_ptr<Services> uslugi;
  try {
    uslugi = std::make_unique<Services>(kSerwer, administrator);
  } catch (const DbError& e) {
    return blad(QStringLiteral("Serwer Firebird na %1 nie przyjął logowania SYSDBA hasłem z pliku %2:\n%3\n"
                               "Czy serwer działa? systemctl enable --now firebird3.0")
                    .arg(kSerwer, o.plikHaslaSysdba, e.message()),
                4);
  }
  Admin::out() << "Serwer Firebird na " << kSerwer << ": działa, logowanie SYSDBA przyjęte." << Qt::endl;
  if (PrzyjmujeDomyslneHaslo(kSerwer)) Admin::out() << OstrzezenieDomyslneHaslo(kSerwer) << Qt::endl;

  QString skad;
  const QString haslo = HasloProgramu(o, stan, &skad);
  if (haslo.isEmpty()) return blad(QStringLiteral("Plik ") + o.plikHasla + QStringLiteral(" nie zawiera hasła."), 1);
  // mid(9) strips "password=" from the program's default login lines; that well-known default is
  // refused as the user's password.
  if (haslo == DomyslneParametryPolaczenia().value(1).mid(9))
    return blad(QStringLiteral("To hasło jest domyślnym hasłem programu, które każdy może przeczytać; wybierz inne."), 1);
  const QStringList parametry = Parametry(o.uzytkownik, haslo);
  try {
    // There are three cases. A missing user is added. An existing user whose login already works
    // with this password is left alone. Otherwise the user's password is replaced, which breaks
    // the params.db of workstations joined earlier.
    if (!uslugi->userExists(o.uzytkownik)) {
      uslugi->addUser(o.uzytkownik, haslo);
      Admin::out() << "Użytkownik " << o.uzytkownik << ": utworzono (hasło " << skad << ")." << Qt::endl;
    } else if (LogowaniePrzyjete(kSerwer, parametry)) {
      Admin::out() << "Użytkownik " << o.uzytkownik << ": już jest, hasło " << skad << " pasuje - bez zmian." << Qt::endl;
    } else {
      uslugi->setPassword(o.uzytkownik, haslo);
      Admin::out() << "Użytkownik " << o.uzytkownik << ": już był; ustawiono hasło " << skad
                   << ". Stanowiska dołączone wcześniej trzeba dołączyć ponownie." << Qt::endl;
    }
    uslugi->detach();
  } catch (const DbError& e) {
    return blad(QStringLiteral("Nie można założyć użytkownika ") + o.uzytkownik + QStringLiteral(":\n") + e.message(), 4);
  }
  // The file is written only when it was named but did not exist, which means HasloProgramu did
  // not read the password from it.
  if (!o.plikHasla.isEmpty() && !QFile::exists(o.plikHasla)) {
    if (!ZapiszPlikHasla(o.plikHasla, haslo)) return blad(QStringLiteral("Nie można zapisać pliku ") + o.plikHasla, 5);
    Admin::out() << "Hasło użytkownika " << o.uzytkownik << " zapisano w pliku " << o.plikHasla
                 << " (czyta go tylko właściciel)." << Qt::endl;
  }

  // Any non-zero code from Baza ends the command with that code.
  if (const int kod = Baza(o, stan, administrator, parametry)) return kod;
  // This workstation is pointed at localhost and the server folder with the same login.
  if (!ZapiszStanowisko(stan, kSerwer, o.katalogSerwera, o.uzytkownik, haslo)) return 5;

  // --uzytkownik is added to the printed dolacz command only when the user is not the default one.
  Admin::out() << "\nPozostałe stanowiska, orbe.ini, sekcja [FB]:\n  Host=" << o.host << "\n  Dir=" << o.katalogSerwera
               << "\nalbo jednym poleceniem na każdym z nich (z kopią pliku z hasłem):\n  orbe-admin serwer dolacz "
               << o.host << ' ' << o.katalogSerwera << " --haslo-z-pliku "
               << (o.plikHasla.isEmpty() ? QStringLiteral("PLIK") : o.plikHasla)
               << (o.uzytkownik == QLatin1String(UzytkownikProgramu) ? QString() : QStringLiteral(" --uzytkownik ") + o.uzytkownik)
               << Qt::endl;
  if (o.plikHasla.isEmpty())
    Admin::out() << "(plik z hasłem zapisze: orbe-admin serwer init --haslo-z-pliku PLIK)" << Qt::endl;
  return 0;
}
