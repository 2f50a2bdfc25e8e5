/*
 * Finds the program, data and documents folders and moves the settings between orbe.ini and
 * StanProgramu. UstalKatalogi has to run before CzytajUstawienia and ZapiszUstawienia. Both build
 * the path to orbe.ini from KatalogDanych, and the defaults of LastBackupDir and eksport_dir come
 * from KatalogDokumentow. Every key that CzytajUstawienia reads is written back by
 * ZapiszUstawienia, except [Stanowisko] nazwa, which is only read.
 */
#include "app/StanProgramu.h"

#include "common/PlikIni.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <QSysInfo>

// Adds the separator only when it is missing: "a/b" becomes "a/b/", while "a/b/" stays as it is.
static QString zUkosnikiem(QString p) {
  if (!p.endsWith(u'/')) p += u'/';
  return p;
}

QString DomyslnyKatalogDanych() {
  const QString env = qEnvironmentVariable("ORBE_DATA_DIR");
  // A relative $ORBE_DATA_DIR is resolved against the current folder and then cleaned ("data/../x"
  // becomes "<cwd>/x"). Because cleanPath drops any trailing "/", zUkosnikiem adds it back.
  if (!env.isEmpty()) return zUkosnikiem(QDir::cleanPath(QDir(env).absolutePath()));
  const QString wspolny = QStringLiteral("/var/lib/Halvik/orbe/");
  // The shared folder is used only when it already exists as a folder; the literal already ends
  // with "/".
  if (QFileInfo(wspolny).isDir()) return wspolny;
  return zUkosnikiem(QDir::homePath() + QStringLiteral("/.local/share/Halvik/orbe"));
}

QString KatalogBlokad(const QString& katalogDanych) { return katalogDanych + QStringLiteral("blokady/"); }

// For example, 0 gives 0, 30 gives 30, -5 gives 1 and 5000 gives 1440.
int MinutyWylogowania(int minuty) { return minuty == 0 ? 0 : std::clamp(minuty, 1, 24 * 60); }

void UstalKatalogi(StanProgramu& stan, const QString& katalogProgramu) {
  stan.KatalogProgramu = zUkosnikiem(katalogProgramu);
  stan.KatalogDanych = DomyslnyKatalogDanych();
  QString dok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dok.isEmpty()) dok = QDir::homePath();
  while (dok.size() > 1 && dok.endsWith(u'/')) dok.chop(1);
  stan.KatalogDokumentow = dok;
}

void CzytajUstawienia(StanProgramu& s) {
  const PlikIni ini(s.KatalogDanych + QStringLiteral("orbe.ini"));
  s.Host = ini.czytajTekst("FB", "Host", "");
  s.Dir = ini.czytajTekst("FB", "Dir", "");
  s.LastBackupDir = ini.czytajTekst("FB", "LastBackupDir", s.KatalogDokumentow);
  s.RemoteBackupDir = ini.czytajTekst("FB", "RemoteBackupDir", "");
  s.grafik_co = ini.czytajLiczbe("Wizyty", "grafik_co", 10);
  s.tessor_fdb = ini.czytajTekst("Tessor", "tessor_fdb", "");
  s.tessor_dtdekl = ini.czytajLiczbe("Tessor", "tessor_dtdekl", 1);
  s.eksport_dir = ini.czytajTekst("Katalogi", "eksport_dir", s.KatalogDokumentow);
  s.drukarka_biletow = ini.czytajTekst("Drukowanie", "drukarka_biletow", "---");
  s.drukarka_kart = ini.czytajTekst("Drukowanie", "drukarka_kart", "---");
  // Because the value is held to its range here, a stored 5000 is written back as 1440 at the next
  // save.
  s.logow_timeout = MinutyWylogowania(ini.czytajLiczbe("Logowanie", "logow_timeout", 10));
  // A name made only of spaces trims to empty, so NazwaStanowiska falls back to the host name.
  s.Stanowisko = ini.czytajTekst("Stanowisko", "nazwa", "").trimmed();
  // The loop runs over the current widths (seven by default), so extra keys in the file are
  // ignored and a missing key keeps the width already set.
  for (int i = 0; i < s.SzerKolumn.size(); ++i)
    s.SzerKolumn[i] = ini.czytajLiczbe("SzerKolumn", QString::number(i), s.SzerKolumn[i]);
}

void ZapiszUstawienia(const StanProgramu& s) {
  PlikIni ini(s.KatalogDanych + QStringLiteral("orbe.ini"));
  ini.zapiszTekst("FB", "Host", s.Host);
  ini.zapiszTekst("FB", "Dir", s.Dir);
  ini.zapiszTekst("FB", "LastBackupDir", s.LastBackupDir);
  ini.zapiszTekst("FB", "RemoteBackupDir", s.RemoteBackupDir);
  ini.zapiszLiczbe("Wizyty", "grafik_co", s.grafik_co);
  ini.zapiszTekst("Tessor", "tessor_fdb", s.tessor_fdb);
  ini.zapiszLiczbe("Tessor", "tessor_dtdekl", s.tessor_dtdekl);
  ini.zapiszTekst("Katalogi", "eksport_dir", s.eksport_dir);
  ini.zapiszTekst("Drukowanie", "drukarka_biletow", s.drukarka_biletow);
  ini.zapiszTekst("Drukowanie", "drukarka_kart", s.drukarka_kart);
  ini.zapiszLiczbe("Logowanie", "logow_timeout", s.logow_timeout);
  for (int i = 0; i < s.SzerKolumn.size(); ++i) ini.zapiszLiczbe("SzerKolumn", QString::number(i), s.SzerKolumn[i]);
  // A missing or read-only data folder loses this run's settings, nothing more.
  (void)ini.zapisz();
}

QString NazwaStanowiska(const StanProgramu& s) {
  return s.Stanowisko.isEmpty() ? QSysInfo::machineHostName() : s.Stanowisko;
}

QString WersjaProduktu(const QString& nazwa) {
  // Both names give the build's ORBE_VERSION; every other name gives an empty string.
  if (nazwa == u"ProductVersion" || nazwa == u"FileVersion") return QStringLiteral(ORBE_VERSION);
  return {};
}
