// Accounts of the server's security database through the service manager.
// Needs a server on 127.0.0.1 and ORBE_TEST_SERWER set; every account made
// here has a name of its own and is removed again.
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Services.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Empty when the variable is unset, which makes every test here skip.
QString serwer() { return QString::fromUtf8(qgetenv("ORBE_TEST_SERWER")); }

class UzytkownicySerwera : public ::testing::Test {
 protected:
  void SetUp() override {
    if (serwer().isEmpty()) GTEST_SKIP() << "ORBE_TEST_SERWER not set";
    // The name joins the process id and a random number below 100000, so parallel or repeated runs
    // do not reach for the same account.
    nazwa = QStringLiteral("ORBE_T%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->bounded(100000));
  }
  void TearDown() override {
    // TearDown still runs after a skip in SetUp, so it repeats the check before connecting to the
    // server.
    if (serwer().isEmpty()) return;
    Services s(serwer(), DomyslneParametryPolaczenia());
    // Removing only an existing account keeps TearDown from calling deleteUser for a name the test
    // already removed.
    if (s.userExists(nazwa)) s.deleteUser(nazwa);
  }
  // True when the service manager takes this login.
  bool logowanie(const QString& haslo) {
    try {
      // Opening the service manager under the account's name and password is the login; a refusal
      // comes out of the constructor as DbError.
      Services s(serwer(), {"user_name=" + nazwa, "password=" + haslo});
      return true;
    } catch (const DbError&) {
      return false;
    }
  }
  QString nazwa;
};

}  // namespace

TEST_F(UzytkownicySerwera, AnAccountIsAddedItsPasswordChangedAndItIsRemoved) {
  Services s(serwer(), DomyslneParametryPolaczenia());
  EXPECT_FALSE(s.userExists(nazwa));
  // The first password holds both a single and a double quote; the successful login that follows
  // shows it reached the server unchanged.
  s.addUser(nazwa, "Pierwsze'Haslo\"1");
  EXPECT_TRUE(s.userExists(nazwa));
  EXPECT_TRUE(logowanie("Pierwsze'Haslo\"1"));
  EXPECT_FALSE(logowanie("quillfern"));

  s.setPassword(nazwa, "Drugie-Haslo-2");
  EXPECT_FALSE(logowanie("Pierwsze'Haslo\"1"));
  EXPECT_TRUE(logowanie("Drugie-Haslo-2"));

  s.deleteUser(nazwa);
  EXPECT_FALSE(s.userExists(nazwa));
  EXPECT_FALSE(logowanie("Drugie-Haslo-2"));
}

TEST_F(UzytkownicySerwera, AddingATakenNameAndChangingAMissingOneFailWithTheServersText) {
  Services s(serwer(), DomyslneParametryPolaczenia());
  s.addUser(nazwa, "Haslo-1");
  try {
    s.addUser(nazwa, "Haslo-2");
    ADD_FAILURE() << "a second account of the same name was accepted";
  } catch (const DbError& e) {
    EXPECT_FALSE(e.message().isEmpty());
  }
  EXPECT_TRUE(logowanie("Haslo-1"));
  s.deleteUser(nazwa);
  // Once the account is gone, changing its password fails too.
  EXPECT_THROW(s.setPassword(nazwa, "Haslo-3"), DbError);
}

TEST_F(UzytkownicySerwera, AnOrdinaryUserMayNotAddAccounts) {
  Services s(serwer(), DomyslneParametryPolaczenia());
  s.addUser(nazwa, "Haslo-1");
  // A second connection logged in as the new, ordinary account; its attempt to add an account must
  // throw, and the administrator connection confirms nothing was made.
  Services zwykly(serwer(), {"user_name=" + nazwa, "password=Haslo-1"});
  EXPECT_THROW(zwykly.addUser(nazwa + "X", "Haslo-2"), DbError);
  EXPECT_FALSE(s.userExists(nazwa + "X"));
}
