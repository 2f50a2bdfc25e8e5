// Events between attachments of one process (the embedded engine), the
// attachment's session variables, and the stored-row check before an update.
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/EventListener.h"
#include "db/Statement.h"
#include "support/BazaTestowa.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs one statement on the given attachment without committing. The tests commit or roll back on
// their own, so they can watch the listener before and after the commit.
void wykonaj(Connection& c, const QString& sql) {
  Statement st(c, sql);
  st.execute();
}

// Merges the first argument of every posted signal, a list of event names, into one sorted list
// without duplicates, so the checks do not depend on how deliveries were split or repeated. For
// example, ["ORBE_WIZYTY","ORBE_LEKARZE"] followed by ["ORBE_WIZYTY"] gives
// ["ORBE_LEKARZE","ORBE_WIZYTY"].
QStringList nazwy(const QSignalSpy& spy) {
  QStringList out;
  for (const auto& args : spy) out << args.at(0).toStringList();
  out.removeDuplicates();
  out.sort();
  return out;
}

// The listener runs on the fixture's main connection, and the changes come from a second
// connection to the same test database. The spies are members built before SetUp calls start, so
// no early signal is missed.
struct Zdarzenia : ::testing::Test {
  BazaTestowa baza;
  std::unique_ptr<Connection> inna = baza.drugiePolaczenie();
  EventListener sluchacz{{"ORBE_WIZYTY", "ORBE_HARMONOGRAM", "ORBE_LEKARZE", "ORBE_PORADY", "ORBE_PACJENCI"}};
  QSignalSpy gotowy{&sluchacz, &EventListener::ready};
  QSignalSpy zmiany{&sluchacz, &EventListener::posted};
  QSignalSpy bledy{&sluchacz, &EventListener::failed};

  void SetUp() override {
    sluchacz.start(baza.polaczenie());
    // Waits for either ready or failed, so a listener that cannot attach stops the test here
    // instead of running into the timeout. The next assertion then prints the failure text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gotowy.isEmpty() || !bledy.isEmpty(); }));
    ASSERT_TRUE(bledy.isEmpty()) << bledy.first().at(0).toString().toStdString();
  }
};

TEST_F(Zdarzenia, ACommittedChangeOfAShownTableIsAnnouncedAndNothingBeforeTheCommit) {
  wykonaj(*inna, "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', 0, 'N')");
  wykonaj(*inna, "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')");
  wykonaj(*inna, "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values "
                 "(1, 1, 1, 0, '2026-12-11', '08:00')");
  // Gives delivery 300 ms. In that window, an insert the other attachment has not committed must
  // produce no posted signal.
  QTest::qWait(300);
  EXPECT_TRUE(zmiany.isEmpty()) << "nothing is announced before the commit";
  inna->commitRetaining();
  // Three tables were changed, so the wait ends once three distinct names have come in, whether
  // they arrive in one delivery or several.
  EXPECT_TRUE(QTest::qWaitFor([&] { return nazwy(zmiany).size() == 3; }));
  EXPECT_EQ(nazwy(zmiany), QStringList({"ORBE_LEKARZE", "ORBE_PACJENCI", "ORBE_WIZYTY"}));

  // Queued again after each delivery: the next commit comes through too, alone.
  zmiany.clear();
  wykonaj(*inna, "insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (1, 1, 1, '08:00', '12:00')");
  inna->commitRetaining();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !zmiany.isEmpty(); }));
  // The extra 200 ms after the first arrival gives any late repeat of an earlier table's name time
  // to show up before the exact comparison.
  QTest::qWait(200);
  EXPECT_EQ(nazwy(zmiany), QStringList{"ORBE_HARMONOGRAM"});

  // A rolled-back change announces nothing.
  zmiany.clear();
  wykonaj(*inna, "insert into PORADY (ID, KOD) values (1, 'P')");
  // rollbackRetaining undoes the insert, so the 300 ms window that follows must stay silent.
  inna->rollbackRetaining();
  QTest::qWait(300);
  EXPECT_TRUE(zmiany.isEmpty());
}

TEST_F(Zdarzenia, AStoppedListenerSaysNothingMore) {
  // SetUp has already seen ready, so this stops a running listener. After that, a committed change
  // must raise neither posted nor failed.
  sluchacz.stop();
  EXPECT_FALSE(sluchacz.isRunning());
  wykonaj(*inna, "insert into PORADY (ID, KOD) values (1, 'P')");
  inna->commitRetaining();
  QTest::qWait(300);
  EXPECT_TRUE(zmiany.isEmpty());
  EXPECT_TRUE(bledy.isEmpty());
}

TEST(ZdarzeniaNiedostepne, AListenerThatCannotAttachSaysWhyAndStops) {
  // The engine refuses the listener's own attachment: a file that is no database.
  BazaTestowa baza;
  Connection::Target cel = baza.polaczenie().target();
  cel.database = baza.katalog() + "ZEPSUTA.FDB";
  QFile zepsuta(cel.database);
  ASSERT_TRUE(zepsuta.open(QIODevice::WriteOnly));
  // 8192 bytes of 'x' give a file that exists and opens but holds no database, so the failure
  // comes from the engine refusing the attachment.
  zepsuta.write(QByteArray(8192, 'x'));
  zepsuta.close();
  EventListener sluchacz({"ORBE_WIZYTY"});
  QSignalSpy gotowy(&sluchacz, &EventListener::ready);
  QSignalSpy bledy(&sluchacz, &EventListener::failed);
  // This start takes a connection target rather than an open connection. The test expects failed
  // and never ready, with the file's name in the message.
  sluchacz.start(cel);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bledy.isEmpty(); }));
  EXPECT_TRUE(gotowy.isEmpty());
  EXPECT_TRUE(bledy.first().at(0).toString().contains("ZEPSUTA.FDB")) << bledy.first().at(0).toString().toStdString();
}

TEST(ZmienneSesji, AreSetOnTheAttachmentAndAgainAfterEveryOpen) {
  BazaTestowa baza;
  Connection& c = baza.polaczenie();
  c.setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-2");
  EXPECT_EQ(baza.wartosc("select rdb$get_context('USER_SESSION', 'ORBE_STANOWISKO') from rdb$database").toString(),
            "REJESTRACJA-2");
  c.setSessionVariable("ORBE_UZYTKOWNIK", "anna");
  // Setting the variable to an empty string after "anna" leaves it null in the session, as the
  // next check expects.
  c.setSessionVariable("ORBE_UZYTKOWNIK", "");
  EXPECT_TRUE(baza.wartosc("select rdb$get_context('USER_SESSION', 'ORBE_UZYTKOWNIK') from rdb$database").isNull());
  // Another attachment opened like this one carries them too.
  Connection druga;
  // druga is only opened like c and is never given the variable itself, yet it must read the value
  // set on c.
  druga.openLike(c);
  Statement st(druga, "select rdb$get_context('USER_SESSION', 'ORBE_STANOWISKO') from rdb$database");
  st.execute();
  EXPECT_EQ(st.rows().value(0).value(0).toString(), "REJESTRACJA-2");
  c.close();
  // Reopening c after close must set the session variables again on the new attachment.
  c.open(druga.target());
  EXPECT_EQ(baza.wartosc("select rdb$get_context('USER_SESSION', 'ORBE_STANOWISKO') from rdb$database").toString(),
            "REJESTRACJA-2");
}

// Row 1 is inserted, then the dataset is opened and put into Edit with NAZWA changed but not
// posted. The update keys on OLD_ID, and the refresh SQL reads the stored row by ID, which
// lockAndCompare compares with the values as read.
struct WierszZapisany : ::testing::Test {
  BazaTestowa baza;
  std::unique_ptr<Connection> inna = baza.drugiePolaczenie();
  Dataset porady{baza.polaczenie()};
  void SetUp() override {
    baza.wykonaj({"insert into PORADY (ID, KOD, NAZWA) values (1, 'P01', 'Porada')"});
    porady.setSelectSql("select * from PORADY");
    porady.setUpdateSql("update PORADY set ID = :ID, KOD = :KOD, NAZWA = :NAZWA where ID = :OLD_ID");
    porady.setRefreshSql("select ID, KOD, NAZWA from PORADY where ID = :ID");
    porady.open();
    porady.edit();
    porady.setValue("NAZWA", "Moja");
  }
};

TEST_F(WierszZapisany, UnchangedChangedAndDeletedRowsAreToldApart) {
  // Nobody touched it: nothing differs, although this edit changed NAZWA.
  EXPECT_FALSE(porady.lockAndCompare().deleted);
  // The comparison uses the values read at open, not the edited ones, so the local change to NAZWA
  // counts as no difference.
  EXPECT_TRUE(porady.lockAndCompare().changes.isEmpty());
  // Rolling back lets go of what the check held on the row, so the other attachment can update it
  // next.
  baza.polaczenie().rollbackRetaining();

  wykonaj(*inna, "update PORADY set KOD = 'P02', NAZWA = null where ID = 1");
  inna->commitRetaining();
  const Dataset::StoredRow z = porady.lockAndCompare();
  // Both changes come in field order, KOD then NAZWA. asRead is the value seen at open and stored
  // is the committed value, so a null stored value still counts as a change.
  ASSERT_EQ(z.changes.size(), 2);
  EXPECT_EQ(z.changes[0].field, "KOD");
  EXPECT_EQ(z.changes[0].asRead.toString(), "P01");
  EXPECT_EQ(z.changes[0].stored.toString(), "P02");
  EXPECT_EQ(z.changes[1].field, "NAZWA");
  EXPECT_TRUE(z.changes[1].stored.isNull());
  baza.polaczenie().rollbackRetaining();

  wykonaj(*inna, "delete from PORADY where ID = 1");
  inna->commitRetaining();
  EXPECT_TRUE(porady.lockAndCompare().deleted);
}

TEST_F(WierszZapisany, TheCheckHoldsTheRowSoNobodySlipsInBeforeThePost) {
  // Once the check has run, another attachment's update of the row fails with a conflict. post
  // then writes the local edit, and NAZWA ends as "Moja".
  EXPECT_TRUE(porady.lockAndCompare().changes.isEmpty());
  try {
    wykonaj(*inna, "update PORADY set KOD = 'X' where ID = 1");
    FAIL() << "the row was not held";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("conflict")) << e.message().toStdString();
  }
  porady.post();
  baza.polaczenie().commitRetaining();
  EXPECT_EQ(baza.wartosc("select NAZWA from PORADY").toString(), "Moja");
}

TEST_F(WierszZapisany, ARowHeldElsewhereRaisesTheServersError) {
  // The other attachment holds an uncommitted update of the row, so the check throws. The dataset
  // stays in Edit and keeps the local value.
  wykonaj(*inna, "update PORADY set KOD = 'X' where ID = 1");
  EXPECT_THROW(porady.lockAndCompare(), DbError);
  EXPECT_EQ(porady.state(), Dataset::Edit);
  EXPECT_EQ(porady.value("NAZWA").toString(), "Moja");
}

}  // namespace
