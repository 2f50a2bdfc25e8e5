// orbe-admin backup FILE [--sprawdz] [-v], and the dated series for a nightly
// job: orbe-admin backup --seria FOLDER [--zostaw N] [--sprawdz] [-v].
#include "Admin.h"
#include "PolecenieKopii.h"
#include "Polecenia.h"

#include "db/DbError.h"
#include "db/OstatniaKopia.h"
#include "db/ParametryPolaczenia.h"
#include "db/SafeBackup.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Returns 1 so that each parsing branch can end with return uzycie().
int uzycie() {
  Admin::err() << "Użycie: orbe-admin backup PLIK [--sprawdz] [-v]\n"
                  "       orbe-admin backup --seria KATALOG [--zostaw N] [--sprawdz] [-v]"
               << Qt::endl;
  return 1;
}

// Removes the oldest backups of the series beyond the newest `zostaw`.
void UsunNadmiarowe(const QString& katalog, int zostaw) {
  // Only names accepted as series backups are counted; other files in the folder are never
  // removed.
  QDir dir(katalog);
  QStringList seria;
  for (const QString& n : dir.entryList(QDir::Files, QDir::Name))
    if (BazaDanychReguly::PlikSeriiKopii(n)) seria << n;
  // The names sort by their date and time.
  while (seria.size() > zostaw) {
    // Names sort oldest first. With 16 backups and zostaw 14, the first two are removed.
    const QString stary = seria.takeFirst();
    // A failed removal is reported and the rest are still tried.
    if (!dir.remove(stary)) Admin::err() << "Nie można usunąć starej kopii " << dir.filePath(stary) << Qt::endl;
  }
}

}  // namespace

int PolecenieBackup(const QStringList& argumenty) {
  QStringList args = argumenty;
  // Flags come out first so that the positional checks below see only the remaining arguments.
  const bool szczegoly = WyjmijFlage(args, {QStringLiteral("-v"), QStringLiteral("--verbose")});
  const bool sprawdz = WyjmijFlage(args, {QStringLiteral("--sprawdz")});
  QString seria;
  // Fourteen backups are kept when --zostaw is not given.
  int zostaw = 14;
  if (const qsizetype i = args.indexOf(QStringLiteral("--seria")); i >= 0) {
    // "--seria" as the last argument has no folder.
    if (i + 1 >= args.size()) return uzycie();
    seria = args.takeAt(i + 1);
    args.removeAt(i);
    if (const qsizetype j = args.indexOf(QStringLiteral("--zostaw")); j >= 0) {
      bool ok = false;
      // A missing or non-numeric value leaves ok false. "--zostaw 0" parses but fails the check
      // for at least 1.
      zostaw = j + 1 < args.size() ? args.at(j + 1).toInt(&ok) : 0;
      if (!ok || zostaw < 1) return uzycie();
      args.remove(j, 2);
    }
    // In series mode no file name may remain.
    if (!args.isEmpty()) return uzycie();
  } else if (args.size() != 1 || args[0].startsWith(u'-')) {
    return uzycie();
  }
  const StanProgramu stan = Admin::WczytajStan();
  QString plik = args.value(0);
  if (!seria.isEmpty()) {
    // Without Host the folder is made absolute locally; with a server the path is passed
    // unchanged.
    const QString katalog = stan.Host.isEmpty() ? QFileInfo(seria).absoluteFilePath() : seria;
    // The folder is created only for a local database.
    if (stan.Host.isEmpty() && !QFileInfo(katalog).isDir() && !QDir().mkpath(katalog)) {
      Admin::err() << "Nie można utworzyć katalogu kopii: " << katalog << Qt::endl;
      return 2;
    }
    // The file name comes from the current date and time, which keeps the series sorted by name.
    plik = BazaDanychReguly::FolderKopiiZdalnej(katalog) + BazaDanychReguly::NazwaKopiiSerii(QDateTime::currentDateTime());
  }
  const auto z = ZadanieKopii(stan, plik);
  const ServiceJob zadanie{z.serwer, z.baza, z.plik, ParametryPolaczenia(stan.KatalogDanych)};
  try {
    backupChecked(
        zadanie,
        [&](const QString& l) {
          // Progress lines are printed only with -v.
          if (szczegoly) Admin::out() << l << Qt::endl;
        },
        sprawdz);
  } catch (const DbError& e) {
    // Any backup or check failure gives exit code 2.
    Admin::err() << BazaDanychReguly::TekstBleduKopii(e.message()) << Qt::endl;
    return 2;
  }
  // Failing to record the backup date only warns, and the exit code stays 0.
  const QString niezapisana = ZapiszOstatniaKopie(zadanie, sprawdz);
  if (!niezapisana.isEmpty()) Admin::err() << "Nie zapisano daty kopii w bazie danych: " << niezapisana << Qt::endl;
  // Pruning runs only for a local series, in the folder the new backup actually went to.
  if (!seria.isEmpty() && !z.zdalne) UsunNadmiarowe(QFileInfo(z.plik).absolutePath(), zostaw);
  Admin::out() << (sprawdz ? "Wykonano i sprawdzono kopię bazy danych " : "Wykonano kopię bazy danych ")
               << (z.serwer.isEmpty() ? QString() : z.serwer + u':') << z.baza << " do pliku " << z.plik << Qt::endl;
  return 0;
}
