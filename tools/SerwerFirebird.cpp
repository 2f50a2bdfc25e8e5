/*
 * Helpers behind orbe-admin's serwer init, serwer dolacz and status: reading and writing password
 * files, making new passwords, building login lines, testing logins, checking a Debian package and
 * handing files to the server's user. The functions keep no state of their own. A login is tested
 * only by opening a Services session, which LogowaniePrzyjete does and PrzyjmujeDomyslneHaslo
 * reuses with the default login lines. Errors come back as false or an empty string, with the
 * reason in an out-parameter, and never as an exception.
 */
#include "SerwerFirebird.h"

#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Services.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SerwerFirebird {

QString HasloZPliku(const QString& plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QStringList linie = QString::fromUtf8(f.readAll()).split(u'\n');
  for (const QString& l : linie) {
    const QString t = l.trimmed();
    // An ISC_PASSWORD line anywhere in the file wins. mid(13) drops the "ISC_PASSWORD=" prefix.
    if (t.startsWith(QLatin1String("ISC_PASSWORD="))) {
      QString h = t.mid(13);
      // Quotes are removed only when the same quote opens and closes the value: "abc" becomes abc,
      // while a value opened with " and closed with ' is kept as it is.
      if (h.size() >= 2 && (h.startsWith(u'"') || h.startsWith(u'\'')) && h.endsWith(h.front())) h = h.mid(1, h.size() - 2);
      return h;
    }
  }
  // Fallback to the first line, untrimmed except for trailing CR. An empty file gives an empty
  // password.
  QString pierwsza = linie.value(0);
  while (pierwsza.endsWith(u'\r')) pierwsza.chop(1);
  return pierwsza;
}

bool ZapiszPlikHasla(const QString& plik, const QString& haslo) {
  QFile f(plik);
  // NewOnly makes open fail when the file exists, so an existing file is never overwritten.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  // The mode is set right after the file is created and before the password is written into it.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return f.write((haslo + u'\n').toUtf8()) > 0 && f.flush();
}

QString NoweHaslo() {
  // The string leaves out I, O, l, 0 and 1. bounded(sizeof znaki - 1) excludes the terminating
  // zero from the choice.
  static const char znaki[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  QString h;
  for (int i = 0; i < 24; ++i) h += QLatin1Char(znaki[QRandomGenerator::system()->bounded(int(sizeof znaki - 1))]);
  return h;
}

QStringList Parametry(const QString& uzytkownik, const QString& haslo) {
  // Every login built here uses the WIN1250 connection character set.
  return {QStringLiteral("user_name=") + uzytkownik, QStringLiteral("password=") + haslo,
          QStringLiteral("lc_ctype=WIN1250")};
}

// The session is closed as soon as it goes out of scope. Only DbError counts as a refused login;
// other exceptions pass to the caller.
bool LogowaniePrzyjete(const QString& host, const QStringList& parametry) {
  try {
    Services s(host, parametry);
    return true;
  } catch (const DbError&) {
    return false;
  }
}

bool PrzyjmujeDomyslneHaslo(const QString& host) { return LogowaniePrzyjete(host, DomyslneParametryPolaczenia()); }

QString OstrzezenieDomyslneHaslo(const QString& host) {
  return QStringLiteral(
             "UWAGA: serwer Firebird na %1 przyjmuje użytkownika SYSDBA z domyślnym hasłem programu, które każdy może "
             "przeczytać. Zmień hasło SYSDBA na serwerze (dpkg-reconfigure firebird3.0-server) i daj programowi "
             "własnego użytkownika: orbe-admin serwer init.")
      .arg(host);
}

bool PakietZainstalowany(const QString& pakiet, QString* stan) {
  QProcess p;
  p.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status} ${Version}"), pakiet});
  // If dpkg-query does not finish within 30 seconds, including when it fails to start, the package
  // counts as not installed and the reason is given.
  if (!p.waitForFinished(30000)) {
    *stan = QStringLiteral("nie można sprawdzić (dpkg-query nie działa)");
    return false;
  }
  const QString wynik = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  // The output is the package status followed by the version, so section(u' ', 3) takes the fourth
  // field: "install ok installed X" gives X.
  if (p.exitCode() == 0 && wynik.startsWith(QLatin1String("install ok installed"))) {
    *stan = QStringLiteral("zainstalowany, wersja ") + wynik.section(u' ', 3);
    return true;
  }
  *stan = QStringLiteral("nie jest zainstalowany");
  return false;
}

bool DlaSerwera(const QString& sciezka, bool katalog, QString* blad) {
  const QByteArray p = QFile::encodeName(sciezka);
  // Folders get 0770 and files get 0660.
  const mode_t tryb = katalog ? S_IRWXU | S_IRWXG : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
  // With no "firebird" account on the system the chown is skipped and only the mode is set.
  if (const struct passwd* fb = ::getpwnam("firebird")) {
    if (::chown(p.constData(), fb->pw_uid, fb->pw_gid) != 0) {
      *blad = QStringLiteral("Nie można oddać %1 użytkownikowi firebird: %2 (uruchom polecenie jako root)")
                  .arg(sciezka, QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
  }
  if (::chmod(p.constData(), tryb) != 0) {
    *blad = QStringLiteral("Nie można ustawić uprawnień %1: %2").arg(sciezka, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  return true;
}

}  // namespace SerwerFirebird
