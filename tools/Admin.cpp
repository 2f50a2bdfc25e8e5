/*
 * Shared helpers for the orbe-admin commands: one output stream and one error stream, the program
 * state, date parsing, option extraction and the connection. A command calls WczytajStan before
 * Polacz, because WczytajStan is where the embedded engine's lock folder is chosen.
 */
#include "Admin.h"

#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/SchemaUpgrade.h"

#include <QCoreApplication>
#include <cstdio>

namespace Admin {

QTextStream& out() {
  // Built on the first call and then shared by every command in the process; Qt::endl flushes it.
  static QTextStream s(stdout);
  return s;
}

QTextStream& err() {
  static QTextStream s(stderr);
  return s;
}

StanProgramu WczytajStan(const QString& katalog) {
  StanProgramu s;
  UstalKatalogi(s, QCoreApplication::applicationDirPath());
  // The data folder always ends with "/" because file names are appended directly, so "/srv/orbe"
  // becomes "/srv/orbe/".
  if (!katalog.isEmpty()) s.KatalogDanych = katalog.endsWith(u'/') ? katalog : katalog + u'/';
  CzytajUstawienia(s);
  // This comes after the override and the settings, so the lock folder follows the data folder
  // actually in use.
  Connection::useEmbeddedLockFolder(KatalogBlokad(s.KatalogDanych));
  return s;
}

QDate Data(const QString& tekst) {
  QDate data;
  // The ISO form is tried first. "11-12-2026" fails it and then parses as 11 December 2026.
  for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy"})
    if (!data.isValid()) data = QDate::fromString(tekst, QString::fromLatin1(f));
  return data;
}

void Polacz(Connection& polaczenie, const StanProgramu& stan) {
  // The visit history and the import lock name the tool's work as its own.
  polaczenie.setSessionVariable(QStringLiteral("ORBE_STANOWISKO"), NazwaStanowiska(stan));
  polaczenie.setSessionVariable(QStringLiteral("ORBE_UZYTKOWNIK"), QStringLiteral("orbe-admin"));
  try {
    polaczenie.open(NazwaBazy(stan.KatalogDanych, stan.Host, stan.Dir), ParametryPolaczenia(stan.KatalogDanych));
  } catch (const DbError& e) {
    // The engine's code is kept and only the text gains the prefix.
    throw DbError(QStringLiteral("Błąd otwarcia:\n") + e.message(), e.code());
  }
  // An older database gains the later additions; the job goes on without them.
  try {
    upgradeSchema(polaczenie);
  } catch (const DbError& e) {
    // An upgrade failure is printed and does not abort the command.
    err() << e.message() << Qt::endl;
  }
}

bool WyjmijOpcje(QStringList& args, const QString& nazwa, QString& wartosc) {
  const qsizetype i = args.indexOf(nazwa);
  if (i < 0) return true;
  const QString w = args.value(i + 1);
  // The min keeps the removal inside the list. A trailing "--grupa" removes only itself.
  args.remove(i, std::min<qsizetype>(2, args.size() - i));
  // The tokens are already removed here, so "--grupa --x" loses both and returns false.
  if (w.isEmpty() || w.startsWith(QLatin1String("--"))) return false;
  wartosc = w;
  return true;
}

}  // namespace Admin
