#include "support/OrbeAdminTestowy.h"
#include "support/BazaTestowa.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// The list's page from the command line: the window's label line, then ID,
// name and PESEL of each row of the page, in the window's order.
TEST(OrbeAdmin, PacjenciPrintsTheListPageAsTheWindowShowsIt) {
  QTemporaryDir dir;
  const QString kat = dir.filePath("dane");
  ASSERT_EQ(uruchom({"init", kat}, kat).kod, 0);
  {
    Connection c;
    c.open(kat + "/ORBE.FDB", DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    Statement ins(c, "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (:id, :n, :i, :p, :a)");
    for (int id = 1; id <= 150; ++id) {
      ins.setParam("id", id);
      ins.setParam("n", id <= 120 ? QStringLiteral("NOWAK") : QStringLiteral("Kowalska"));
      ins.setParam("i", id % 2 ? QStringLiteral("ANNA") : QStringLiteral("ŁUCJA"));
      ins.setParam("p", QStringLiteral("%1").arg(80010100000LL + id));
      ins.setParam("a", id == 7 ? "N" : "T");
      ins.execute();
    }
    c.commitRetaining();
    c.close();
  }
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
    EXPECT_EQ(linie.value(1), p.pierwszy) << p.argumenty.join(' ').toStdString();
  }
  for (const QStringList& zle : {QStringList{"--strona", "0"}, {"--strona"}, {"--cos"}})
    EXPECT_EQ(uruchom(QStringList{"pacjenci"} + zle, kat).kod, 1) << zle.join(' ').toStdString();
}
