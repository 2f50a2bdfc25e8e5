#include "support/OrbeAdminTestowy.h"
#include "support/BazaTestowa.h"

#include "admin/OpcjeReguly.h"
#include "common/Win1250.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using Wynik = WynikOrbeAdmin;

static Wynik uruchom(const QStringList& argumenty, const QString& katalogDanych) {
  return UruchomOrbeAdmin(argumenty, katalogDanych);
}

TEST(OrbeAdmin, InitCreatesADataFolderAndNeverOverwritesTheDatabase) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(QFile::exists(kat + "/ORBE.FDB"));
  EXPECT_TRUE(QFile::exists(kat + "/lista_gmin.txt"));
  const Wynik s = uruchom({"status"}, kat);
  EXPECT_EQ(s.kod, 0) << s.bledy.toStdString();
  EXPECT_TRUE(s.wyjscie.contains("PACJENCI\t0"));
  EXPECT_FALSE(s.wyjscie.contains("UWAGA")) << s.wyjscie.toStdString();  // no server in the way
  const Wynik znowu = uruchom({"init", kat}, kat);
  EXPECT_NE(znowu.kod, 0);
  EXPECT_TRUE(znowu.bledy.contains("nie zostanie nadpisana"));
}

TEST(OrbeAdmin, ADatabaseHeldByAnotherProgramIsExplained) {
  BazaTestowa baza;  // this process holds the file through the embedded engine
  const Wynik w = uruchom({"status"}, baza.katalog());
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.startsWith("Błąd otwarcia:\n"));
  EXPECT_TRUE(w.bledy.contains("Zamknij go albo zainstaluj i uruchom serwer Firebird")) << w.bledy.toStdString();
}

TEST(OrbeAdmin, AnUnknownCommandFails) {
  QTemporaryDir dir;
  EXPECT_NE(uruchom({"nic-takiego"}, dir.path()).kod, 0);
}

TEST(OrbeAdmin, InitFillsTheVoivodeshipsAndKeepsListsAlreadyThere) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  const QStringList woj = Win1250::czytajLinie(kat + "/lista_wojewodztw.txt");
  ASSERT_EQ(woj.size(), 16);
  EXPECT_EQ(woj.first(), "DOLNOŚLĄSKIE");
  EXPECT_EQ(woj.last(), "ZACHODNIOPOMORSKIE");
  // The order the options window keeps, so opening it changes nothing.
  EXPECT_EQ(OpcjeReguly::LinieListy(OpcjeReguly::UporzadkujListe(woj.join('\n'))), woj);
  EXPECT_TRUE(Win1250::czytajLinie(kat + "/lista_gmin.txt").isEmpty());

  QTemporaryDir drugi;
  const QString kat2 = drugi.filePath("dane");
  QDir().mkpath(kat2);
  Win1250::zapiszLinie(kat2 + "/lista_wojewodztw.txt", {"MAZOWIECKIE"});
  ASSERT_EQ(uruchom({"init", kat2}, kat2).kod, 0);
  EXPECT_EQ(Win1250::czytajLinie(kat2 + "/lista_wojewodztw.txt"), QStringList{"MAZOWIECKIE"});
}

TEST(OrbeAdmin, InitWithAGroupGivesItTheFolderAndEveryFile) {
  const QString grupa = QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name);
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat, "--grupa", grupa}, kat);
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(kat).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  ASSERT_EQ(::stat(QFile::encodeName(kat + "/blokady").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
  for (const QString& plik : QDir(kat).entryList(QDir::Files)) {
    ASSERT_EQ(::stat(QFile::encodeName(kat + "/" + plik).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u) << plik.toStdString();
    EXPECT_EQ(st.st_gid, ::getegid()) << plik.toStdString();
  }
  EXPECT_TRUE(QDir(kat).entryList(QDir::Files).contains("ORBE.FDB"));
  EXPECT_EQ(uruchom({"status"}, kat).kod, 0);
}

TEST(OrbeAdmin, InitWithAnUnknownGroupMakesNoDatabase) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  const Wynik w = uruchom({"init", kat, "--grupa", "nie-ma-takiej-grupy-orbe"}, kat);
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.contains("Nie ma grupy nie-ma-takiej-grupy-orbe")) << w.bledy.toStdString();
  EXPECT_FALSE(QFile::exists(kat + "/ORBE.FDB"));
  EXPECT_NE(uruchom({"init", kat, "--grupa"}, kat).kod, 0);
}
