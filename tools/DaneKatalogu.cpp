/*
 * Prepares a data folder. It creates the folder, writes each missing list file through Win1250
 * (only the voivodeship list has lines; the others start empty) and installs the sample templates.
 * UstawGrupe gives the folder, its lock folder and the files directly inside it to a system group
 * through chown and chmod. PolecenieInit runs it both before and after creating the database.
 */
#include "DaneKatalogu.h"

#include "app/StanProgramu.h"
#include "common/Win1250.h"
#include "exports/SzablonyPrzykladowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

QStringList Wojewodztwa() {
  return {QStringLiteral("DOLNOŚLĄSKIE"),  QStringLiteral("KUJAWSKO-POMORSKIE"),  QStringLiteral("LUBELSKIE"),
          QStringLiteral("LUBUSKIE"),      QStringLiteral("ŁÓDZKIE"),             QStringLiteral("MAŁOPOLSKIE"),
          QStringLiteral("MAZOWIECKIE"),   QStringLiteral("OPOLSKIE"),            QStringLiteral("PODKARPACKIE"),
          QStringLiteral("PODLASKIE"),     QStringLiteral("POMORSKIE"),           QStringLiteral("ŚLĄSKIE"),
          QStringLiteral("ŚWIĘTOKRZYSKIE"), QStringLiteral("WARMIŃSKO-MAZURSKIE"), QStringLiteral("WIELKOPOLSKIE"),
          QStringLiteral("ZACHODNIOPOMORSKIE")};
}

bool PrzygotujKatalogDanych(const QString& katalog, QString* blad) {
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(katalog)) {
    *blad = QStringLiteral("Nie można utworzyć katalogu danych: ") + katalog;
    return false;
  }
  const std::pair<const char*, QStringList> listy[] = {
      {"lista_gmin.txt", {}}, {"lista_powiatow.txt", {}}, {"lista_wojewodztw.txt", Wojewodztwa()}, {"kody_pocztowe.txt", {}}};
  for (const auto& [plik, linie] : listy) {
    // The folder must end with "/", since the name is appended as it stands.
    const QString p = katalog + QString::fromLatin1(plik);
    // An existing list file is never rewritten, so edits made in the options window survive a new
    // init.
    if (!QFile::exists(p)) Win1250::zapiszLinie(p, linie);
  }
  ZainstalujPrzykladoweSzablony(katalog);
  return true;
}

namespace {

bool zmien(const QString& sciezka, gid_t grupa, mode_t tryb, QString* blad) {
  const QByteArray p = QFile::encodeName(sciezka);
  // A uid of -1 leaves the owner unchanged. chmod is not tried when chown fails, and the message
  // uses errno from whichever call failed.
  if (::chown(p.constData(), static_cast<uid_t>(-1), grupa) != 0 || ::chmod(p.constData(), tryb) != 0) {
    *blad = QStringLiteral("Nie można zmienić grupy ani uprawnień %1: %2").arg(sciezka, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  return true;
}

}  // namespace

bool UstawGrupe(const QString& katalog, const QString& grupa, QString* blad) {
  // An unknown group name gives null.
  const struct group* g = ::getgrnam(grupa.toLocal8Bit().constData());
  if (!g) {
    *blad = QStringLiteral("Nie ma grupy %1 (utwórz ją: addgroup --system %1)").arg(grupa);
    return false;
  }
  // The gid is copied at once because getgrnam returns static storage that a later lookup may
  // overwrite.
  const gid_t gid = g->gr_gid;
  // This is mode 02770: full rights for owner and group, and setgid so that files made later
  // inherit the group.
  const mode_t katalogi = S_IRWXU | S_IRWXG | S_ISGID;
  // The lock folder is made before the mode changes so that it is handed over as well.
  if (!QDir().mkpath(KatalogBlokad(katalog))) {
    *blad = QStringLiteral("Nie można utworzyć katalogu ") + KatalogBlokad(katalog);
    return false;
  }
  if (!zmien(katalog, gid, katalogi, blad)) return false;
  // The lock folder may already hold the engine's own files: those keep the
  // modes the engine gave them (rw for the group).
  if (!zmien(KatalogBlokad(katalog), gid, katalogi, blad)) return false;
  // Only files directly in the folder are listed, hidden ones included. Subfolders and the files
  // inside the lock folder keep their modes.
  const QFileInfoList pliki = QDir(katalog).entryInfoList(QDir::Files | QDir::Hidden);
  for (const QFileInfo& f : pliki)
    if (!zmien(f.absoluteFilePath(), gid, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP, blad)) return false;
  return true;
}
