#pragma once
// The main window's shared state: folders, the values of the settings keys,
// the login flags, the selected doctor and the tab list.
#include <QString>
#include <QStringList>
#include <QVector>

struct StanProgramu {
  QString KatalogProgramu;    // ends with "/"
  QString KatalogDanych;      // ends with "/"
  QString KatalogDokumentow;  // no trailing separator

  QString Host;
  QString Dir;
  QString LastBackupDir;
  QString RemoteBackupDir;
  int grafik_co = 10;
  QString tessor_fdb;
  int tessor_dtdekl = 1;
  QString eksport_dir;
  QString drukarka_biletow = QStringLiteral("---");
  QString drukarka_kart = QStringLiteral("---");
  int logow_timeout = 10;
  // The workstation's name in the visit history and the import lock
  // ([Stanowisko] nazwa, set by hand); empty = the machine's host name.
  QString Stanowisko;

  bool LogowanieWlaczone = false;
  bool Zalogowany = false;
  int BiezacyLekarz = 0;
  QStringList ListaLekarzy;  // "ID=KOLOR" per tab, in tab order

  // Widths of the day grid's seven columns.
  QVector<int> SzerKolumn = DomyslneSzerokosciKolumn();
  static QVector<int> DomyslneSzerokosciKolumn() { return {45, 88, 340, 262, 93, 128, 62}; }
};

// Minutes of inactivity before the login is asked again, as the program uses
// them: 0 stays "never", anything else is held to 1..1440 (a day), so a value
// typed into orbe.ini neither overflows the countdown nor logs out at once.
int MinutyWylogowania(int minuty);

// Finds the program, data and documents folders (the data folder is never created here).
void UstalKatalogi(StanProgramu& stan, const QString& katalogProgramu);
// The data folder: $ORBE_DATA_DIR, else /var/lib/Halvik/orbe/ when it exists,
// else ~/.local/share/Halvik/orbe/; always ending with "/".
QString DomyslnyKatalogDanych();
// The embedded engine's lock folder of a data folder shared by a group of
// users (made by `orbe-admin init --grupa`); the program uses it when present.
QString KatalogBlokad(const QString& katalogDanych);

// Reads orbe.ini of the data folder into the state; missing or non-integer
// values give the defaults. Column widths default to the given current widths.
void CzytajUstawienia(StanProgramu& stan);
// Writes the keys back into orbe.ini (other sections kept); errors are ignored.
void ZapiszUstawienia(const StanProgramu& stan);
// The workstation's name: Stanowisko, else the machine's host name.
QString NazwaStanowiska(const StanProgramu& stan);

// The program's version strings ("ProductVersion", "FileVersion"); empty for others.
QString WersjaProduktu(const QString& nazwa);
