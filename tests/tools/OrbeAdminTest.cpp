/*
 * Runs the built orbe-admin as a separate process against throwaway data folders and checks exit
 * codes, standard output and error text for init, status, pacjenci, historia-wizyt and
 * duplikaty-pesel. Data comes either from orbe-admin init itself or from BazaTestowa with direct
 * SQL. Any connection this process holds on the file is closed before orbe-admin runs, except in
 * the test that checks the message for a file held elsewhere.
 */
#include "support/OrbeAdminTestowy.h"
#include "support/BazaTestowa.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"

#include "admin/OpcjeReguly.h"
#include "common/Win1250.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using Wynik = WynikOrbeAdmin;

// Passes no standard input.
static Wynik uruchom(const QStringList& argumenty, const QString& katalogDanych) {
  return UruchomOrbeAdmin(argumenty, katalogDanych);
}

TEST(OrbeAdmin, InitCreatesADataFolderAndNeverOverwritesTheDatabase) {
  QTemporaryDir dir;
  // The folder does not exist yet, so init has to create it. The same path also serves as
  // ORBE_DATA_DIR, so the later status finds the new database there.
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(QFile::exists(kat + "/ORBE.FDB"));
  EXPECT_TRUE(QFile::exists(kat + "/lista_gmin.txt"));
  const Wynik s = uruchom({"status"}, kat);
  EXPECT_EQ(s.kod, 0) << s.bledy.toStdString();
  // A fresh database lists PACJENCI with a tab and a count of zero.
  EXPECT_TRUE(s.wyjscie.contains("PACJENCI\t0"));
  EXPECT_FALSE(s.wyjscie.contains("UWAGA")) << s.wyjscie.toStdString();  // no server in the way
  const Wynik znowu = uruchom({"init", kat}, kat);
  // Only a nonzero code is required here. The error text tells the administrator that the existing
  // file stays as it is.
  EXPECT_NE(znowu.kod, 0);
  EXPECT_TRUE(znowu.bledy.contains("nie zostanie nadpisana"));
}

TEST(OrbeAdmin, ADatabaseHeldByAnotherProgramIsExplained) {
  BazaTestowa baza;  // this process holds the file through the embedded engine
  const Wynik w = uruchom({"status"}, baza.katalog());
  // Code 2 here is the failure while running. The usage errors in the other tests give 1.
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.startsWith("Błąd otwarcia:\n"));
  EXPECT_TRUE(w.bledy.contains("Zamknij go albo zainstaluj i uruchom serwer Firebird")) << w.bledy.toStdString();
}

TEST(OrbeAdmin, AnUnknownCommandFails) {
  QTemporaryDir dir;
  EXPECT_NE(uruchom({"nic-takiego"}, dir.path()).kod, 0);
}

// The list's page from the command line: the window's label line, then ID,
// name and PESEL of each row of the page, in the window's order.
TEST(OrbeAdmin, PacjenciPrintsTheListPageAsTheWindowShowsIt) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  ASSERT_EQ(uruchom({"init", kat}, kat).kod, 0);
  {
    Connection c;
    // Embedded access opens the file directly, which only works because orbe-admin is not running
    // at this moment.
    c.open(kat + "/ORBE.FDB", DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    Statement ins(c, "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (:id, :n, :i, :p, :a)");
    // Ids 1 to 120 are NOWAK and 121 to 150 are Kowalska; odd ids are ANNA and even ids ŁUCJA. The
    // PESEL is 80010100000 plus the id, so id 7 gets 80010100007. Only id 7 is inactive.
    for (int id = 1; id <= 150; ++id) {
      ins.setParam("id", id);
      ins.setParam("n", id <= 120 ? QStringLiteral("NOWAK") : QStringLiteral("Kowalska"));
      ins.setParam("i", id % 2 ? QStringLiteral("ANNA") : QStringLiteral("ŁUCJA"));
      ins.setParam("p", QStringLiteral("%1").arg(80010100000LL + id));
      ins.setParam("a", id == 7 ? "N" : "T");
      ins.execute();
    }
    // The data is committed and the connection closed, so orbe-admin can open the file itself.
    c.commitRetaining();
    c.close();
  }
  // The 149 active rows are 30 Kowalska, 59 NOWAK ANNA (id 7 left out) and 60 NOWAK ŁUCJA. In name
  // order, page 1 holds 30 + 59 + 11 = 100 rows, so page 2 starts at the 12th even NOWAK id, which
  // is 24. The filter 8001010001 matches ids 10 to 19, and its first row is 11 because ANNA sorts
  // before ŁUCJA. Page 3 of an empty result is not clamped.
  const struct {
    QStringList argumenty;
    QString etykieta;
    int wierszy;
    QString pierwszy;  // the first row
  } przypadki[] = {
      {{}, "Wyników: 149.  Strona 1/2", 100, "121\tKowalska ANNA\t80010100121"},
      {{"--strona", "2"}, "Wyników: 149.  Strona 2/2", 49, "24\tNOWAK ŁUCJA\t80010100024"},
      {{"--filtr", "kowalska ł"}, "Wyników: 15.  Strona 1/1", 15, "122\tKowalska ŁUCJA\t80010100122"},
      {{"--filtr", "8001010001"}, "Wyników: 10.  Strona 1/1", 10, "11\tNOWAK ANNA\t80010100011"},
      {{"--usunieci"}, "Wyników: 1.  Strona 1/1", 1, "7\tNOWAK ANNA\t80010100007"},
      {{"--filtr", "x", "--strona", "3"}, "Wyników: 0.  Strona 3/1", 0, ""},
  };
  for (const auto& p : przypadki) {
    const Wynik w = uruchom(QStringList{"pacjenci"} + p.argumenty, kat);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QStringList linie = w.wyjscie.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linie.isEmpty());
    EXPECT_EQ(linie[0], p.etykieta) << p.argumenty.join(' ').toStdString();
    EXPECT_EQ(linie.size() - 1, p.wierszy) << p.argumenty.join(' ').toStdString();
    // When a page has no rows, value(1) returns an empty string, which matches the empty expected
    // first row.
    EXPECT_EQ(linie.value(1), p.pierwszy) << p.argumenty.join(' ').toStdString();
  }
  // A page of 0, a missing page number and an unknown option are all usage errors, so each gives
  // code 1.
  for (const QStringList& zle : {QStringList{"--strona", "0"}, {"--strona"}, {"--cos"}})
    EXPECT_EQ(uruchom(QStringList{"pacjenci"} + zle, kat).kod, 1) << zle.join(' ').toStdString();
}

TEST(OrbeAdmin, InitFillsTheVoivodeshipsAndKeepsListsAlreadyThere) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  const QStringList woj = Win1250::czytajLinie(kat + "/lista_wojewodztw.txt");
  // The file holds the 16 voivodeships, from DOLNOŚLĄSKIE to ZACHODNIOPOMORSKIE.
  ASSERT_EQ(woj.size(), 16);
  EXPECT_EQ(woj.first(), "DOLNOŚLĄSKIE");
  EXPECT_EQ(woj.last(), "ZACHODNIOPOMORSKIE");
  // The order the options window keeps, so opening it changes nothing.
  EXPECT_EQ(OpcjeReguly::LinieListy(OpcjeReguly::UporzadkujListe(woj.join('\n'))), woj);
  // The municipality list is created but left empty.
  EXPECT_TRUE(Win1250::czytajLinie(kat + "/lista_gmin.txt").isEmpty());

  QTemporaryDir drugi;
  const QString kat2 = drugi.filePath("dane");
  // The folder and a one-line voivodeship list exist before init runs. Init must leave that list
  // as it found it.
  QDir().mkpath(kat2);
  Win1250::zapiszLinie(kat2 + "/lista_wojewodztw.txt", {"MAZOWIECKIE"});
  ASSERT_EQ(uruchom({"init", kat2}, kat2).kod, 0);
  EXPECT_EQ(Win1250::czytajLinie(kat2 + "/lista_wojewodztw.txt"), QStringList{"MAZOWIECKIE"});
}

TEST(OrbeAdmin, InitWithAGroupGivesItTheFolderAndEveryFile) {
  // The test process's effective group is one its user belongs to, so init can give the files to
  // it.
  const QString grupa = QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name);
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat, "--grupa", grupa}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(kat).constData(), &st), 0);
  // 02770 is the setgid bit plus full access for owner and group and none for others. With setgid
  // set, files made later in the folder inherit its group.
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  ASSERT_EQ(::stat(QFile::encodeName(kat + "/blokady").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  for (const QString& plik : QDir(kat).entryList(QDir::Files)) {
    ASSERT_EQ(::stat(QFile::encodeName(kat + "/" + plik).constData(), &st), 0);
    // The mask 0777 leaves out the special bits, so every file must be read-write for owner and
    // group only.
    EXPECT_EQ(st.st_mode & 0777, 0660u) << plik.toStdString();
    EXPECT_EQ(st.st_gid, ::getegid()) << plik.toStdString();
  }
  EXPECT_TRUE(QDir(kat).entryList(QDir::Files).contains("ORBE.FDB"));
  // The database stays usable after its permissions and group are changed.
  EXPECT_EQ(uruchom({"status"}, kat).kod, 0);
}

TEST(OrbeAdmin, InitWithAnUnknownGroupMakesNoDatabase) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat, "--grupa", "nie-ma-takiej-grupy-orbe"}, kat);
  // The group is checked before anything is created: code 2 and no database file.
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.contains("Nie ma grupy nie-ma-takiej-grupy-orbe")) << w.bledy.toStdString();
  EXPECT_FALSE(QFile::exists(kat + "/ORBE.FDB"));
  // --grupa without a name also fails.
  EXPECT_NE(uruchom({"init", kat, "--grupa"}, kat).kod, 0);
}

// The day's visit history as the administrator prints it: who booked, moved
// and deleted, one change a line, for the whole day or one doctor.
TEST(OrbeAdmin, HistoriaWizytPrintsTheDaysChangesWithWorkstationAndUser) {
  BazaTestowa baza;
  baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', 0, 'N')",
                "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', 0, 'N')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')"});
  {
    // Each extra connection tags its changes through session variables. rej2 sets no user, so its
    // user field comes out empty below.
    auto rej1 = baza.drugiePolaczenie();
    rej1->setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-1");
    rej1->setSessionVariable("ORBE_UZYTKOWNIK", "anna");
    auto rej2 = baza.drugiePolaczenie();
    rej2->setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-2");
    // Four changes, each committed on its own: visit 7 is booked on the 11th, moved to doctor 2 at
    // 10:30 and deleted. Visit 8 is booked on the 12th and must not appear in the 11th's history.
    for (const auto& [c, sql] : std::initializer_list<std::pair<Connection*, const char*>>{
             {rej1.get(), "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (7, 1, 1, '2026-12-11', '09:00')"},
             {rej2.get(), "update WIZYTY set LEKARZ_ID = 2, GODZ = '10:30' where ID = 7"},
             {rej1.get(), "delete from WIZYTY where ID = 7"},
             {rej1.get(), "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (8, 1, 1, '2026-12-12', '09:00')"}}) {
      Statement st(*c, QString::fromUtf8(sql));
      st.execute();
      c->commitRetaining();
    }
  }
  baza.polaczenie().close();  // orbe-admin opens the file itself

  const Wynik dzien = uruchom({"historia-wizyt", "2026-12-11"}, baza.katalog());
  ASSERT_EQ(dzien.kod, 0) << dzien.bledy.toStdString();
  const QStringList linie = dzien.wyjscie.split('\n', Qt::SkipEmptyParts);
  // Three lines, because visit 8 belongs to another day.
  ASSERT_EQ(linie.size(), 3) << dzien.wyjscie.toStdString();
  // mid(1) drops the leading timestamp, which is checked on its own further down.
  const auto pola = [&](int i) { return linie[i].split('\t').mid(1); };
  // The fields are: kind, visit id, workstation and user, then date, hour, doctor and patient
  // before the change, and the same four after it. A booking has no before values and a deletion
  // has no after values.
  EXPECT_EQ(pola(0), QStringList({"dodana", "7", "REJESTRACJA-1", "anna", "", "", "", "", "2026-12-11", "09:00",
                                  "1 ADAMSKI JAN", "1 NOWAK ANNA"}));
  EXPECT_EQ(pola(1), QStringList({"zmieniona", "7", "REJESTRACJA-2", "", "2026-12-11", "09:00", "1 ADAMSKI JAN",
                                  "1 NOWAK ANNA", "2026-12-11", "10:30", "2 ZIELIŃSKA EWA", "1 NOWAK ANNA"}));
  EXPECT_EQ(pola(2), QStringList({"usunięta", "7", "REJESTRACJA-1", "anna", "2026-12-11", "10:30", "2 ZIELIŃSKA EWA",
                                  "1 NOWAK ANNA", "", "", "", ""}));
  EXPECT_TRUE(QDateTime::fromString(linie[0].section('\t', 0, 0), "yyyy-MM-dd HH:mm:ss").isValid());

  // One doctor: only the changes where the visit stood at him before or after.
  const Wynik lekarz2 = uruchom({"historia-wizyt", "11-12-2026", "2"}, baza.katalog());
  // The date is also accepted as day-month-year. Doctor 2 appears only in the move and the
  // deletion, so there are two lines.
  ASSERT_EQ(lekarz2.kod, 0) << lekarz2.bledy.toStdString();
  EXPECT_EQ(lekarz2.wyjscie.split('\n', Qt::SkipEmptyParts).size(), 2);
  // A missing date, month 13 and a non-numeric doctor each give code 1 and the usage text.
  for (const QStringList& zle : {QStringList{"historia-wizyt"}, QStringList{"historia-wizyt", "2026-13-01"},
                                 QStringList{"historia-wizyt", "2026-12-11", "X"}}) {
    const Wynik w = uruchom(zle, baza.katalog());
    EXPECT_EQ(w.kod, 1) << zle.join(' ').toStdString();
    EXPECT_TRUE(w.bledy.startsWith("Użycie: orbe-admin historia-wizyt")) << w.bledy.toStdString();
  }
}

// A register holding a PESEL twice: listed until resolved, and the database
// gains its unique PESEL index on the first connect after that.
TEST(OrbeAdmin, DuplikatyPeselListsTheSharedNumbersUntilTheyAreResolved) {
  BazaTestowa baza;
  // As an older database would be: no index yet, the register already holding duplicates.
  baza.wykonaj({"drop index UX_PACJENCI_PESEL", "delete from ORBE_ZMIANY where NAZWA = '013_pesel_unikalny'"});
  // Patients 1 and 2 share a number; 2 is inactive and has one visit. Patients 4 and 5 share an
  // empty PESEL, which the report below does not count.
  baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'NOWAK', 'ANNA', '80051712345', 'N')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (3, 'KOT', 'JAN', '55010254321', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (4, 'BEZ', 'NUMERU', '', 'T')",
                "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (5, 'BEZ', 'NUMERU', '', 'T')",
                "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (1, 2, 1, '2026-12-11', '09:00')"});
  baza.polaczenie().close();
  const Wynik w = uruchom({"duplikaty-pesel"}, baza.katalog());
  // Code 1 while any duplicate remains.
  EXPECT_EQ(w.kod, 1) << w.bledy.toStdString();
  EXPECT_EQ(w.wyjscie, "PESEL 80051712345:\n"
                       "  ID 1\tNOWAK ANNA\taktywny\twizyt: 0\n"
                       "  ID 2\tNOWAK ANNA\tusunięty\twizyt: 1\n"
                       "\nPowtórzonych numerów PESEL: 1.\n"
                       "Indeks UX_PACJENCI_PESEL zostanie dodany przy pierwszym połączeniu po usunięciu powtórzeń.\n");

  // Only a removed record that shares its number gives it up.
  for (const auto& [id, powod] : std::initializer_list<std::pair<const char*, const char*>>{
           {"1", "nie jest usunięty"}, {"3", "nie dzieli numeru PESEL"}, {"99", "Brak pacjenta o ID 99"}}) {
    // Each refusal gives code 2: id 1 is still active, id 3 has a unique number, and id 99 does
    // not exist.
    const Wynik zle = uruchom({"duplikaty-pesel", "--zwolnij", id}, baza.katalog());
    EXPECT_EQ(zle.kod, 2) << id;
    EXPECT_TRUE(zle.bledy.contains(QString::fromUtf8(powod))) << zle.bledy.toStdString();
  }
  // Resolved: the removed record of the same person gives its number up, and
  // the index follows at once.
  const Wynik po = uruchom({"duplikaty-pesel", "--zwolnij", "2"}, baza.katalog());
  // Releasing the last duplicate succeeds, and the output reports the unique index as present
  // within the same run.
  EXPECT_EQ(po.kod, 0) << po.bledy.toStdString();
  EXPECT_EQ(po.wyjscie, "Usunięty pacjent 2 nie ma już numeru PESEL 80051712345.\n"
                        "Brak powtórzonych numerów PESEL.\n"
                        "Baza pilnuje, by jeden PESEL miał jeden pacjent (indeks UX_PACJENCI_PESEL).\n");
}
