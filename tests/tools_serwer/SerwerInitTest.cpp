// orbe-admin serwer init and serwer dolacz against the Firebird server on
// 127.0.0.1 (ORBE_TEST_SERWER): the program's own server user, the database in
// the server's folder, the workstations' files. Each test makes a user of its
// own and removes it.
#include "support/OrbeAdminTestowy.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/PlikMaskowany.h"
#include "db/Services.h"
#include "db/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An empty value means there is no server, and every test skips.
QString serwer() { return QString::fromUtf8(qgetenv("ORBE_TEST_SERWER")); }

// A missing or unreadable file reads as empty bytes, so the comparisons below still run.
QByteArray zawartosc(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT here only returns from this helper; the calling test goes on.
void zapisz(const QString& plik, const QByteArray& tekst) {
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tekst);
}

class SerwerInit : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown checks for the server as well, because it runs even after a skip.
    if (serwer().isEmpty()) GTEST_SKIP() << "ORBE_TEST_SERWER not set";
    // The process id plus a random number keeps two runs at the same time from sharing a server
    // user.
    uzytkownik = QStringLiteral("ORBE_T%1_%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QRandomGenerator::global()->bounded(1000000));
    // The server may run as its own user: it must get through to its folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The trailing slash lets file names be appended directly, as in dane + "params.db".
    dane = dir.filePath("dane") + '/';
    drugie = dir.filePath("drugie") + '/';
    katalogSerwera = dir.filePath("serwer");
    plikSysdba = dir.filePath("sysdba.password");
    plikHasla = dir.filePath("orbe.haslo");
    // The second connection parameter minus its first nine characters is taken as the default
    // password. It is used when ORBE_TEST_SYSDBA_HASLO is not set.
    const QByteArray haslo = qgetenv("ORBE_TEST_SYSDBA_HASLO");
    // The password file has ISC_USER and ISC_PASSWORD lines, with the password in double quotes.
    zapisz(plikSysdba, "ISC_USER=sysdba\nISC_PASSWORD=\"" +
                           (haslo.isEmpty() ? DomyslneParametryPolaczenia().value(1).mid(9).toUtf8() : haslo) + "\"\n");
  }
  void TearDown() override {
    if (serwer().isEmpty()) return;
    Services s(serwer(), DomyslneParametryPolaczenia());
    // Removes the test's own server user even when the test failed halfway, logging in with the
    // default parameters that the test server accepts.
    if (s.userExists(uzytkownik)) s.deleteUser(uzytkownik);
  }
  // Every call passes the SYSDBA file, the test user, the server folder and the host; extra
  // arguments go last. dane becomes ORBE_DATA_DIR.
  WynikOrbeAdmin init(const QStringList& wiecej = {}) {
    return UruchomOrbeAdmin(QStringList{"serwer", "init", "--haslo-sysdba-z-pliku", plikSysdba, "--uzytkownik", uzytkownik,
                                        "--katalog-serwera", katalogSerwera, "--host", serwer()} +
                                wiecej,
                            dane);
  }
  // The Host and Dir lines init prints for the other workstations.
  static QString linia(const QString& wyjscie, const QString& klucz) {
    return QRegularExpression("^\\s*" + klucz + "=(.*)$", QRegularExpression::MultilineOption)
        .match(wyjscie)
        .captured(1)
        .trimmed();
  }
  // The database as a workstation of that data folder opens it.
  std::unique_ptr<Connection> stanowisko(const QString& katalog) {
    auto c = std::make_unique<Connection>();
    // Uses the user and password that the data folder's own parameters hold, so it fails if init
    // or dolacz wrote the wrong ones.
    c->open(serwer() + ':' + katalogSerwera + "/ORBE.FDB", ParametryPolaczenia(katalog));
    return c;
  }
  static int pacjentow(Connection& c) {
    Statement st(c, "select count(*) from PACJENCI");
    st.execute();
    // An empty result reads as 0.
    return st.rows().value(0).value(0).toInt();
  }
  // Each patient a PESEL of its own (the register allows one per person).
  static void dodajPacjenta(Connection& c, const QString& nazwisko) {
    // gen_id with step 0 reads the generator without moving it. At a value of 4 the PESEL is
    // 00000000005, one past it and padded to eleven digits.
    Statement st(c, "insert into PACJENCI (NAZWISKO, IMIE, PESEL, AKTYW) "
                    "values (:n, 'Anna', lpad(gen_id(GEN_PACJENCI_ID, 0) + 1, 11, '0'), 'T')");
    st.setParam("n", nazwisko);
    st.execute();
    // Committed at once so that another workstation's connection sees the row.
    c.commitRetaining();
  }

  // Removed along with everything in it when the fixture ends. The fields below get their paths in
  // SetUp.
  QTemporaryDir dir;
  QString uzytkownik, dane, drugie, katalogSerwera, plikSysdba, plikHasla;
};

}  // namespace

TEST_F(SerwerInit, AFirstWorkstationGetsItsOwnUserAndTheNextOneJoinsWithThePrintedLines) {
  // With --haslo-z-pliku, init writes the generated password into that file.
  const WynikOrbeAdmin w = init({"--haslo-z-pliku", plikHasla});
  ASSERT_EQ(w.kod, 0) << w.wyjscie.toStdString() << w.bledy.toStdString();
  EXPECT_TRUE(QFile::exists(katalogSerwera + "/ORBE.FDB"));
  EXPECT_TRUE(w.wyjscie.contains("utworzono pustą")) << w.wyjscie.toStdString();

  // This workstation: the server's database under the program's own user,
  // with a generated password that is neither empty nor the public default.
  const QStringList parametry = ParametryPolaczenia(dane);
  EXPECT_EQ(parametry.value(0), "user_name=" + uzytkownik);
  const QString haslo = parametry.value(1).mid(9);
  EXPECT_GE(haslo.size(), 20);
  EXPECT_NE(haslo, DomyslneParametryPolaczenia().value(1).mid(9));
  EXPECT_EQ(QString::fromUtf8(zawartosc(plikHasla)).trimmed(), haslo);
  // 0x0077 covers the read, write and execute flags for group and others.
  EXPECT_EQ(QFile::permissions(plikHasla) & 0x0077, QFile::Permissions());  // nobody else reads it

  // Host and Dir are parsed from init's printed lines, exactly as an administrator would copy them
  // to the next workstation.
  const QString host = linia(w.wyjscie, "Host"), katalog = linia(w.wyjscie, "Dir");
  EXPECT_EQ(host, serwer());
  EXPECT_EQ(katalog, katalogSerwera);
  const WynikOrbeAdmin d =
      UruchomOrbeAdmin({"serwer", "dolacz", host, katalog, "--haslo-z-pliku", plikHasla, "--uzytkownik", uzytkownik}, drugie);
  ASSERT_EQ(d.kod, 0) << d.wyjscie.toStdString() << d.bledy.toStdString();
  EXPECT_TRUE(d.wyjscie.contains("działa (pacjentów: 0)")) << d.wyjscie.toStdString();
  // The joined workstation ends up with the same user and password as the first.
  EXPECT_EQ(ParametryPolaczenia(drugie), parametry);

  // Both workstations work on the one database.
  auto pierwsze = stanowisko(dane);
  auto kolejne = stanowisko(drugie);
  dodajPacjenta(*pierwsze, "Zielińska");
  // A patient added on one workstation is counted on the other, so both use the one server
  // database.
  EXPECT_EQ(pacjentow(*kolejne), 1);
  const WynikOrbeAdmin s = UruchomOrbeAdmin({"status"}, drugie);
  EXPECT_EQ(s.kod, 0) << s.bledy.toStdString();
  EXPECT_TRUE(s.wyjscie.contains("PACJENCI\t1")) << s.wyjscie.toStdString();
}

TEST_F(SerwerInit, RunningInitAgainChangesNothing) {
  ASSERT_EQ(init({"--haslo-z-pliku", plikHasla}).kod, 0);
  ASSERT_EQ(UruchomOrbeAdmin({"serwer", "dolacz", serwer(), katalogSerwera, "--haslo-z-pliku", plikHasla, "--uzytkownik",
                              uzytkownik},
                             drugie)
                .kod,
            0);
  // A patient is added first, so a second init that wiped the data would show below.
  dodajPacjenta(*stanowisko(dane), "Kowalska");
  // Byte snapshots taken after the first init, compared after each repeated run.
  const QByteArray params = zawartosc(dane + "params.db"), ini = zawartosc(dane + "orbe.ini"),
                   haslo = zawartosc(plikHasla);

  // Runs init again both without and with the password file; neither run may rewrite anything.
  for (const QStringList& wiecej : {QStringList{}, QStringList{"--haslo-z-pliku", plikHasla}}) {
    const WynikOrbeAdmin w = init(wiecej);
    ASSERT_EQ(w.kod, 0) << w.wyjscie.toStdString() << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.contains("pasuje - bez zmian")) << w.wyjscie.toStdString();
    EXPECT_TRUE(w.wyjscie.contains("już jest na serwerze")) << w.wyjscie.toStdString();
    // Exactly three parts report "bez zmian".
    EXPECT_EQ(w.wyjscie.count("bez zmian"), 3) << w.wyjscie.toStdString();
    EXPECT_EQ(zawartosc(dane + "params.db"), params);  // the same bytes, fillers included
    EXPECT_EQ(zawartosc(dane + "orbe.ini"), ini);
    EXPECT_EQ(zawartosc(plikHasla), haslo);
  }
  // The data and the workstation joined before are as they were.
  EXPECT_EQ(pacjentow(*stanowisko(dane)), 1);
  EXPECT_EQ(pacjentow(*stanowisko(drugie)), 1);
}

TEST_F(SerwerInit, TheLocalDatabaseMovesIntoTheServersFolderWhereTheNewUserOwnsIt) {
  // Plain init makes a local database that only embedded access opens.
  ASSERT_EQ(UruchomOrbeAdmin({"init"}, dane).kod, 0);
  {
    // The connection lives only in this block, which ends before serwer init runs.
    Connection lokalna;
    lokalna.open(dane + "ORBE.FDB", DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    dodajPacjenta(lokalna, "Nowak");
    dodajPacjenta(lokalna, "Wiśniewska");
  }
  // Without --haslo-z-pliku, init still sets up its own user.
  const WynikOrbeAdmin w = init();
  ASSERT_EQ(w.kod, 0) << w.wyjscie.toStdString() << w.bledy.toStdString();
  EXPECT_TRUE(w.wyjscie.contains("przeniesiono")) << w.wyjscie.toStdString();
  // The local file is renamed, not copied, so no workstation keeps opening the old copy.
  EXPECT_FALSE(QFile::exists(dane + "ORBE.FDB"));
  EXPECT_TRUE(QFile::exists(dane + "ORBE.FDB.przeniesiona"));

  // The program's user works on tables it did not create: it owns the database.
  auto c = stanowisko(dane);
  EXPECT_EQ(pacjentow(*c), 2);
  dodajPacjenta(*c, "Lewandowska");
  EXPECT_EQ(pacjentow(*c), 3);
  EXPECT_NO_THROW({
    Statement st(*c, "select gen_id(GEN_PACJENCI_ID, 0) from RDB$DATABASE");
    st.execute();
  });
}

TEST_F(SerwerInit, AWrongSysdbaPasswordOrThePublicDefaultChangeNothing) {
  // The file holds only a wrong password, with no ISC_ lines.
  zapisz(dir.filePath("zle"), "nie-to-haslo\n");
  const WynikOrbeAdmin zle = UruchomOrbeAdmin(
      {"serwer", "init", "--haslo-sysdba-z-pliku", dir.filePath("zle"), "--uzytkownik", uzytkownik, "--katalog-serwera",
       katalogSerwera},
      dane);
  // A rejected SYSDBA login gives code 4.
  EXPECT_EQ(zle.kod, 4);
  EXPECT_TRUE(zle.bledy.contains("nie przyjął logowania SYSDBA")) << zle.bledy.toStdString();

  // Offering the program's default password for the new user is refused with code 1.
  zapisz(dir.filePath("publiczne"), DomyslneParametryPolaczenia().value(1).mid(9).toUtf8() + "\n");
  const WynikOrbeAdmin publiczne = init({"--haslo-z-pliku", dir.filePath("publiczne")});
  EXPECT_EQ(publiczne.kod, 1);
  EXPECT_TRUE(publiczne.bledy.contains("domyślnym hasłem programu")) << publiczne.bledy.toStdString();

  // Neither failure leaves any file in the data folder, the server folder or a server user behind.
  for (const QString& plik : {"params.db", "orbe.ini", "ORBE.FDB"}) EXPECT_FALSE(QFile::exists(dane + plik)) << plik.toStdString();
  EXPECT_FALSE(QFile::exists(katalogSerwera));
  Services s(serwer(), DomyslneParametryPolaczenia());
  EXPECT_FALSE(s.userExists(uzytkownik));
}

TEST_F(SerwerInit, JoiningTakesThePasswordFromStandardInputWithoutAFile) {
  ASSERT_EQ(init({"--haslo-z-pliku", plikHasla}).kod, 0);
  // The password comes through standard input, with no --haslo-z-pliku.
  const WynikOrbeAdmin d = UruchomOrbeAdmin({"serwer", "dolacz", serwer(), katalogSerwera, "--uzytkownik", uzytkownik},
                                            drugie, zawartosc(plikHasla));
  ASSERT_EQ(d.kod, 0) << d.bledy.toStdString();
  EXPECT_EQ(ParametryPolaczenia(drugie), ParametryPolaczenia(dane));
  // Nothing on the input: no password, nothing written.
  QTemporaryDir trzecie;
  const WynikOrbeAdmin pusto =
      UruchomOrbeAdmin({"serwer", "dolacz", serwer(), katalogSerwera, "--uzytkownik", uzytkownik}, trzecie.path());
  // Empty input gives code 1 and no params.db.
  EXPECT_EQ(pusto.kod, 1);
  EXPECT_TRUE(pusto.bledy.contains("Brak hasła")) << pusto.bledy.toStdString();
  EXPECT_FALSE(QFile::exists(trzecie.filePath("params.db")));
}

TEST_F(SerwerInit, JoiningWithAWrongPasswordOrToNoDatabaseWritesNothing) {
  ASSERT_EQ(init({"--haslo-z-pliku", plikHasla}).kod, 0);
  zapisz(dir.filePath("zle"), "nie-to-haslo\n");
  struct Przypadek {
    QString katalog, plik, tekst;
  } przypadki[] = {
      {katalogSerwera, dir.filePath("zle"), "Your user name and password are not defined"},
      {dir.filePath("nie-ma"), plikHasla, "nie-ma/ORBE.FDB"},
  };
  // A wrong password and a folder with no database each give code 2, and nothing is written to the
  // data folder.
  for (const Przypadek& p : przypadki) {
    const WynikOrbeAdmin d =
        UruchomOrbeAdmin({"serwer", "dolacz", serwer(), p.katalog, "--haslo-z-pliku", p.plik, "--uzytkownik", uzytkownik}, drugie);
    EXPECT_EQ(d.kod, 2) << p.katalog.toStdString();
    EXPECT_TRUE(d.bledy.contains(p.tekst)) << d.bledy.toStdString();
    EXPECT_TRUE(d.bledy.contains("Niczego nie zapisano.")) << d.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(drugie + "params.db"));
    EXPECT_FALSE(QFile::exists(drugie + "orbe.ini"));
  }
}

TEST_F(SerwerInit, StatusWarnsWhenTheServerTakesThePublicDefaultPassword) {
  // The test server keeps SYSDBA on the program's default password.
  ASSERT_NO_THROW(Services(serwer(), DomyslneParametryPolaczenia()));
  QDir().mkpath(dane);
  // An orbe.ini with only the [FB] Host and Dir lines, in CRLF, is what points status at the
  // server.
  zapisz(dane + "orbe.ini", "[FB]\r\nHost=" + serwer().toUtf8() + "\r\nDir=" + katalogSerwera.toUtf8() + "\r\n");
  const WynikOrbeAdmin s = UruchomOrbeAdmin({"status"}, dane);
  // The warning names the server and suggests orbe-admin serwer init.
  EXPECT_TRUE(s.wyjscie.contains("UWAGA: serwer Firebird na " + serwer() +
                                 " przyjmuje użytkownika SYSDBA z domyślnym hasłem programu"))
      << s.wyjscie.toStdString();
  EXPECT_TRUE(s.wyjscie.contains("orbe-admin serwer init")) << s.wyjscie.toStdString();
}
