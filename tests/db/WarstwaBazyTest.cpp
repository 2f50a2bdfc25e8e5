/*
 * Tests the database layer: rewriting :name parameters into positional ones, splitting scripts,
 * binding and reading values in Statement, transactions on a Connection, and editing rows through
 * Dataset. Each WarstwaBazy test gets a new BazaTestowa and its connection c. baza.wykonaj runs
 * statements, baza.wartosc reads one value, and drugiePolaczenie opens a second connection to show
 * what another transaction sees. A Statement is given SQL with names, takes values through
 * setParam by name in any case or by index, then execute, and is read through rows, value, valueAt
 * or textAt. A Dataset holds select, insert, update, delete and refresh SQL, and moves between
 * Browse, Insert and edit through append, edit, post and cancel.
 */
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/NamedParams.h"
#include "db/Schema.h"
#include "db/Statement.h"
#include "support/BazaTestowa.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

TEST(NamedParams, RewritesNamesAndSkipsQuotedTextAndComments) {
  struct Case {
    const char* sql;
    const char* rewritten;
    QStringList names;
  } cases[] = {
      {"select * from T where A = :a and B = :B", "select * from T where A = ? and B = ?", {"A", "B"}},
      {"where D >= :data1 or E <= :data1", "where D >= ? or E <= ?", {"DATA1", "DATA1"}},
      {"select ':x' from T where A = :y", "select ':x' from T where A = ?", {"Y"}},
      {"select 'it''s :x' from T", "select 'it''s :x' from T", {}},
      {"/* :a */ update T set A = :b -- :c\nwhere ID = :OLD_ID", "/* :a */ update T set A = ? -- :c\nwhere ID = ?",
       {"B", "OLD_ID"}},
      {"select \"A:B\" from T", "select \"A:B\" from T", {}},
      {"execute block (a integer = :a, b varchar(5) = :B) returns (x integer) as\ndeclare y integer;\n"
       "begin select :a from T where C = :y into :x; end",
       "execute block (a integer = ?, b varchar(5) = ?) returns (x integer) as\ndeclare y integer;\n"
       "begin select :a from T where C = :y into :x; end",
       {"A", "B"}},
      {"  EXECUTE BLOCK AS declare a integer; begin a = :a; end", "  EXECUTE BLOCK AS declare a integer; begin a = :a; end",
       {}},
      {"select :class, :as_of from T", "select ?, ? from T", {"CLASS", "AS_OF"}},
      // A body's :name are its own variables, behind comments too.
      {"/* x */\n-- y\ncreate or alter trigger T for A as declare s integer; begin insert into B values (:s); end",
       "/* x */\n-- y\ncreate or alter trigger T for A as declare s integer; begin insert into B values (:s); end", {}},
      {"RECREATE PROCEDURE P (A INTEGER) AS BEGIN UPDATE T SET X = :A; END",
       "RECREATE PROCEDURE P (A INTEGER) AS BEGIN UPDATE T SET X = :A; END", {}},
      {"update CREATED set A = :a", "update CREATED set A = ?", {"A"}},
  };
  for (const Case& c : cases) {
    // Names come back upper-cased, once for each place they occur (:data1 twice gives DATA1
    // twice), in order. Text in quotes of either kind and in comments is left alone. In an execute
    // block only the header list is rewritten. A trigger or procedure body keeps its own :names.
    // CREATED, :class and :as_of are not taken for keywords.
    const NamedSql n = rewriteNamedParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(n.sql, QString::fromUtf8(c.rewritten)) << c.sql;
    EXPECT_EQ(n.names, c.names) << c.sql;
  }
}

TEST(SqlScript, SplitsAtTerminatorAndHonoursSetTerm) {
  // SET TERM switches the terminator to ^, so the ; inside the trigger body doesn't split it. The
  // SET TERM lines and the leading comment give no statement, terminators are stripped, and the
  // ';' inside quotes is not a split: four statements in all.
  const QStringList s = splitSqlScript(
      "/* head */\nCREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (';');\n"
      "SET TERM ^ ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 1; END^\nSET TERM ; ^\nSELECT 1 FROM A;");
  ASSERT_EQ(s.size(), 4);
  EXPECT_EQ(s[0], "CREATE TABLE A (X INTEGER)");
  EXPECT_EQ(s[1], "INSERT INTO A VALUES (';')");
  EXPECT_EQ(s[2], "CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 1; END");
  EXPECT_EQ(s[3], "SELECT 1 FROM A");
}

class WarstwaBazy : public ::testing::Test {
 protected:
  BazaTestowa baza;
  // c is declared after baza, so it is bound once baza exists.
  Connection& c = baza.polaczenie();
};

TEST_F(WarstwaBazy, ATextLongerThanAMessageCanHoldIsRefusedAndTheStatementStaysUsable) {
  Statement st(c, "select char_length(cast(:t as varchar(32000))) from RDB$DATABASE");
  // 40000 characters is more than the varchar(32000) cast's space in the message can hold.
  st.setParam("t", QString(40000, u'x'));
  // Refused before anything is written past the message (the server's own
  // error would come only after).
  try {
    st.execute();
    ADD_FAILURE() << "no error";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains(QString::fromUtf8("za długa"))) << e.message().toStdString();
  }
  // The same statement, given a value that fits, still runs: char_length of 300 y's is 300.
  st.setParam("t", QString(300, u'y'));
  st.execute();
  EXPECT_EQ(st.valueAt(0, 0).toInt(), 300);
}

TEST_F(WarstwaBazy, RepeatedParameterAndLiteralColonBindTogether) {
  baza.wykonaj({"insert into PORADY (ID, KOD, NAZWA) values (1, 'A:1', 'x')",
                "insert into PORADY (ID, KOD, NAZWA) values (2, 'B', 'A:1')"});
  // ':kod' is quoted and so is no parameter. :k occurs twice, and one setParam, under the name K,
  // fills both places.
  Statement st(c, "select ID, ':kod' as L from PORADY where KOD = :k or NAZWA = :k order by ID");
  st.setParam("K", "A:1");
  st.execute();
  // One row matches by KOD and the other by NAZWA, so both come back.
  ASSERT_EQ(st.rows().size(), 2);
  EXPECT_EQ(st.rows()[1].value(1).toString(), ":kod");
}

TEST_F(WarstwaBazy, ValuesOfEveryTypeRoundTripAndNullStaysNull) {
  Statement ins(c,
                "insert into PACJENCI (ID, NAZWISKO, PESEL, DATAUR, PLEC, AKTYW) values (:id, :n, :p, :d, :plec, 'T')");
  ins.setParam("id", 7);
  ins.setParam("n", QStringLiteral("Żółć-Łęcka"));
  ins.setParam("p", "05232101246");
  ins.setParam("d", QDate(2005, 3, 21));
  // An invalid QVariant binds SQL null.
  ins.setParam("plec", QVariant());
  ins.execute();
  EXPECT_EQ(ins.rowsAffected(), 1);
  baza.wykonaj({"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (1, 7, 1, '2026-12-09', '08:05')"});
  Statement sel(c, "select P.NAZWISKO, P.DATAUR, P.PLEC, W.GODZ, count(*) as ILOSC from PACJENCI P join WIZYTY W on W.PACJENT_ID = P.ID group by 1, 2, 3, 4");
  sel.execute();
  ASSERT_EQ(sel.rows().size(), 1);
  // value reads the current row, the first one after execute, and matches the column name in any
  // case.
  EXPECT_EQ(sel.value("nazwisko").toString(), QStringLiteral("Żółć-Łęcka"));
  EXPECT_EQ(sel.value("DATAUR").toDate(), QDate(2005, 3, 21));
  EXPECT_TRUE(sel.value("PLEC").isNull());
  EXPECT_EQ(sel.value("GODZ").toTime(), QTime(8, 5));
  EXPECT_EQ(sel.value("ILOSC").toInt(), 1);
}

// One prepared statement executed again and again: each execute binds what
// was set last, whatever kind it has now (a null, a number, a text longer than
// any before), and reads its own rows.
TEST_F(WarstwaBazy, APreparedStatementTakesValuesOfAnyKindFromOneExecuteToTheNext) {
  baza.wykonaj({"insert into PORADY (ID, KOD, NAZWA) values (1, '1', 'jeden')",
                "insert into PORADY (ID, KOD, NAZWA) values (2, 'ABC', 'dwa')",
                "insert into PORADY (ID, KOD, NAZWA) values (3, 'ABCDEFGHIJKLMNOP', NULL)"});
  Statement st(c, "select ID, NAZWA, cast(:k as varchar(20)) as K from PORADY where KOD = :k or ID = :id order by ID");
  // The parameter's index, fetched once, can be used instead of its name; an unknown name gives
  // -1.
  const int k = st.paramIndex("K");
  ASSERT_GE(k, 0);
  EXPECT_EQ(st.paramIndex("nieznany"), -1);
  struct Krok {
    QVariant kod, id;
    QList<int> idy;
  } kroki[] = {
      {QStringLiteral("ABC"), QVariant(), {2}},
      {1, QVariant(), {1}},                                    // a number where a text stood
      {QVariant(), 3, {3}},                                    // a null
      {QStringLiteral("ABCDEFGHIJKLMNOP"), QVariant(), {3}},   // longer than any text before
      {QStringLiteral("1"), qlonglong(2), {1, 2}},
      {QStringLiteral("ZZZ"), QVariant(), {}},
  };
  for (const Krok& krok : kroki) {
    st.setParam(k, krok.kod);
    // "Id" matches :id whatever the case. An invalid QVariant makes ID = null, which matches no
    // row.
    st.setParam("Id", krok.id);
    st.execute();
    QList<int> idy;
    for (int r = 0; r < st.rowCount(); ++r) idy << st.valueAt(r, 0).toInt();
    EXPECT_EQ(idy, krok.idy) << krok.kod.toString().toStdString();
    EXPECT_EQ(st.rows().size(), krok.idy.size());
    // K echoes the parameter cast to text, so the number 1 reads back as "1".
    if (!krok.idy.isEmpty()) EXPECT_EQ(st.value("K").toString(), krok.kod.toString());
  }
  st.setParam(k, QStringLiteral("ABCDEFGHIJKLMNOP"));
  st.execute();
  // Row 3 has a null NAZWA: isNullAt is true and valueAt gives an invalid QVariant.
  EXPECT_TRUE(st.isNullAt(0, 1));
  EXPECT_FALSE(st.valueAt(0, 1).isValid());
  // Reading a row that doesn't exist gives an invalid QVariant instead of failing.
  EXPECT_FALSE(st.valueAt(5, 0).isValid());
}

// Text read straight from the buffer is the value's own text, for every
// type a row can hold (padded CHAR, null, dates, times, numbers).
TEST_F(WarstwaBazy, TextOfAValueReadStraightFromTheRowIsItsValuesText) {
  baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, DATAUR, PLEC, AKTYW) values (1, 'Łęcka', NULL, "
                "'05232101246', '2005-03-21', 'K', 'T')",
                "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (1, 1, 1, '2026-12-09', '08:05:07.1234')"});
  Statement st(c, "select P.*, W.GODZ, W.DATA, cast(1.5 as double precision) as X, cast(12345678901 as bigint) as B, "
                  "cast('ab' as char(5)) as C from PACJENCI P join WIZYTY W on W.PACJENT_ID = P.ID");
  st.execute();
  ASSERT_EQ(st.rowCount(), 1);
  // textAt reads the text straight from the row buffer, and must agree with
  // valueAt(...).toString() for every column.
  for (int k = 0; k < st.fields().size(); ++k)
    EXPECT_EQ(st.textAt(0, k), st.valueAt(0, k).toString()) << st.fields()[k].name.toStdString();
  EXPECT_EQ(st.textAt(0, st.fieldIndex("NAZWISKO")), QStringLiteral("Łęcka"));
  // The stored .1234 s reads as 123 ms, QTime's finest unit.
  EXPECT_EQ(st.valueAt(0, st.fieldIndex("GODZ")).toTime(), QTime(8, 5, 7, 123));
  // The padded char(5) 'ab' reads back without its trailing spaces.
  EXPECT_EQ(st.valueAt(0, st.fieldIndex("C")).toString(), "ab");
}

// A value set before the text changes stays with its name.
TEST_F(WarstwaBazy, ValuesFollowTheirNamesIntoANewText) {
  baza.wykonaj({"insert into PORADY (ID, KOD, NAZWA) values (1, 'A', 'x')"});
  Statement st(c, "select ID from PORADY where KOD = :kod");
  st.setParam("kod", "A");
  // nazwa is set although the current text has no :nazwa.
  st.setParam("nazwa", "x");
  // setSql keeps the values by name, so :nazwa and :KOD find what was set before.
  st.setSql("select ID from PORADY where NAZWA = :nazwa and KOD = :KOD");
  st.execute();
  EXPECT_EQ(st.rowCount(), 1);
  // clearParams leaves every parameter null, so no row matches.
  st.clearParams();
  st.execute();
  EXPECT_EQ(st.rowCount(), 0);
}

TEST_F(WarstwaBazy, TooLongValueIsRefusedWithTheServersText) {
  Statement st(c, "insert into PORADY (ID, KOD) values (1, :k)");
  // 17 characters do not fit the KOD column, and the server's own error text is passed on.
  st.setParam("k", QString(17, u'X'));
  try {
    st.execute();
    FAIL() << "no error";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("truncation") || e.message().contains("overflow")) << e.message().toStdString();
  }
}

TEST_F(WarstwaBazy, CommitRetainingIsSeenByAnotherConnectionAndRollbackIsNot) {
  // A separate connection, so its reads run in a transaction of their own.
  auto drugie = baza.drugiePolaczenie();
  auto ile = [&] {
    Statement st(*drugie, "select count(*) from PORADY");
    st.execute();
    return st.rows()[0][0].toInt();
  };
  Statement ins(c, "insert into PORADY (ID, KOD) values (:id, 'K')");
  ins.setParam("id", 1);
  ins.execute();
  // The insert is not committed, so the other connection doesn't see it.
  EXPECT_EQ(ile(), 0);
  // commitRetaining commits and keeps the transaction open, so ins can be executed again.
  c.commitRetaining();
  EXPECT_EQ(ile(), 1);
  ins.setParam("id", 2);
  ins.execute();
  // rollbackRetaining undoes only row 2, inserted since the last commit.
  c.rollbackRetaining();
  EXPECT_EQ(ile(), 1);
  // The transaction stays usable after both.
  ins.setParam("id", 3);
  ins.execute();
  c.commitRetaining();
  // Rows 1 and 3 are committed; row 2 stays undone.
  EXPECT_EQ(ile(), 2);
}

TEST_F(WarstwaBazy, LockConflictFailsAtOnceWithTheServersText) {
  baza.wykonaj({"insert into PORADY (ID, KOD) values (1, 'K')"});
  auto drugie = baza.drugiePolaczenie();
  Statement a(c, "update PORADY set NAZWA = 'a' where ID = 1");
  // a now holds an uncommitted change to row 1.
  a.execute();
  Statement b(*drugie, "update PORADY set NAZWA = 'b' where ID = 1");
  try {
    // The second connection's change to the same row must fail at once rather than wait for a.
    b.execute();
    FAIL() << "no conflict";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.message().contains("conflict")) << e.message().toStdString();
  }
  // Nothing is lost: the first writer commits, the second can try again.
  c.commitRetaining();
  // The second connection's transaction is rolled back before it tries again.
  drugie->rollbackRetaining();
  b.execute();
  drugie->commitRetaining();
  EXPECT_EQ(baza.wartosc("select NAZWA from PORADY where ID = 1").toString(), "b");
}

TEST_F(WarstwaBazy, ClosingRollsBackUncommittedWork) {
  {
    auto drugie = baza.drugiePolaczenie();
    Statement st(*drugie, "insert into PORADY (ID, KOD) values (5, 'K')");
    st.execute();
    drugie->close();
  }
  // The closed connection committed nothing, so no row is left.
  EXPECT_EQ(baza.wartosc("select count(*) from PORADY").toInt(), 0);
}

// Sets up a Dataset over LEKARZE. The select takes only rows with USUN='N', ordered by name.
// Update and delete find the row through :OLD_ID, the key as it was read, so ID itself may change.
// The generator fills ID when the row is posted, and _nazwisko_imie is calculated from NAZWISKO
// and IMIE.
static void ustawLekarzy(Dataset& ds) {
  ds.setSelectSql("select * from LEKARZE where USUN='N' order by NAZWISKO, IMIE, ID");
  ds.setInsertSql("insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, PESEL, KOLOR, USUN) values (:ID, :NAZWISKO, :IMIE, :PWZL, :PESEL, :KOLOR, :USUN)");
  ds.setUpdateSql("update LEKARZE set ID = :ID, NAZWISKO = :NAZWISKO, IMIE = :IMIE, PWZL = :PWZL, PESEL = :PESEL, KOLOR = :KOLOR, USUN = :USUN where ID = :OLD_ID");
  ds.setDeleteSql("delete from LEKARZE where ID = :OLD_ID");
  ds.setRefreshSql("Select ID, NAZWISKO, IMIE, PWZL, PESEL, KOLOR, USUN from LEKARZE where ID = :ID");
  ds.setGenerator("GEN_LEKARZE_ID", "ID", Dataset::KeyMoment::OnPost);
  ds.addCalculatedField("_nazwisko_imie");
  // The calculation runs again as values are set, giving "KOWALSKI JAN" before the post.
  ds.setCalculate([](Record& r) { r.setValue("_nazwisko_imie", r.text("NAZWISKO") + " " + r.text("IMIE")); });
}

TEST_F(WarstwaBazy, DatasetTakesTheKeyOnPostAndFillsCalculatedFields) {
  Dataset ds(c);
  ustawLekarzy(ds);
  ds.open();
  EXPECT_EQ(ds.count(), 0);
  // An empty dataset has no current row, recNo -1.
  EXPECT_EQ(ds.recNo(), -1);
  ds.append();
  EXPECT_EQ(ds.state(), Dataset::Insert);
  // With OnPost, ID stays null until the row is posted.
  EXPECT_TRUE(ds.value("ID").isNull());
  ds.setValue("NAZWISKO", "KOWALSKI");
  ds.setValue("IMIE", "JAN");
  ds.setValue("USUN", "N");
  EXPECT_EQ(ds.text("_nazwisko_imie"), "KOWALSKI JAN");
  ds.post();
  EXPECT_EQ(ds.state(), Dataset::Browse);
  // The generator's first value on a new database is 1.
  EXPECT_EQ(ds.intValue("ID"), 1);
  c.commitRetaining();
  ds.append();
  ds.setValue("NAZWISKO", "ADAMSKA");
  ds.setValue("USUN", "N");
  ds.post();
  EXPECT_EQ(ds.intValue("ID"), 2);
  ds.open();
  ASSERT_EQ(ds.count(), 2);
  // Reopening orders by NAZWISKO, so ADAMSKA comes first.
  EXPECT_EQ(ds.text("NAZWISKO"), "ADAMSKA");
  // locate moves to the row holding that value, here KOWALSKI.
  EXPECT_TRUE(ds.locate("ID", 1));
  EXPECT_EQ(ds.text("_nazwisko_imie"), "KOWALSKI JAN");
}

TEST_F(WarstwaBazy, KeyTakenWhenTheRowIsStartedIsSkippedWhenAbandoned) {
  Dataset ds(c);
  ds.setSelectSql("select * from HARMONOGRAM where LEKARZ_ID = :lekarz_id order by DZIEN, GODZ1");
  ds.setInsertSql("insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values (:ID, :LEKARZ_ID, :DZIEN, :GODZ1, :GODZ2)");
  // With OnAppend, the key is taken as soon as the row is started.
  ds.setGenerator("GEN_HARMONOGRAM_ID", "ID", Dataset::KeyMoment::OnAppend);
  ds.setParam("lekarz_id", 3);
  ds.open();
  ds.append();
  EXPECT_EQ(ds.intValue("ID"), 1);
  // The abandoned row's key 1 is not given back, so the next append gets 2.
  ds.cancel();
  EXPECT_EQ(ds.count(), 0);
  ds.append();
  EXPECT_EQ(ds.intValue("ID"), 2);
  ds.setValue("LEKARZ_ID", 3);
  ds.setValue("DZIEN", 7);
  ds.setValue("GODZ1", QTime(8, 0));
  ds.setValue("GODZ2", QTime(12, 0));
  ds.post();
  ds.open();
  ASSERT_EQ(ds.count(), 1);
  EXPECT_EQ(ds.intValue("ID"), 2);
}

TEST_F(WarstwaBazy, UpdateCanChangeTheKeyThroughOldId) {
  baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, USUN) values (10, 'NOWAK', 'N')"});
  Dataset ds(c);
  ustawLekarzy(ds);
  ds.open();
  ds.edit();
  // The update's where clause uses OLD_ID 10, so the key itself can move to 20.
  ds.setValue("ID", 20);
  ds.setValue("NAZWISKO", "NOWAKOWSKI");
  ds.post();
  EXPECT_EQ(baza.wartosc("select count(*) from LEKARZE where ID = 10").toInt(), 0);
  EXPECT_EQ(baza.wartosc("select NAZWISKO from LEKARZE where ID = 20").toString(), "NOWAKOWSKI");
}

TEST_F(WarstwaBazy, CancelRestoresAndFailedPostKeepsWhatWasTyped) {
  baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, USUN) values (1, 'A', 'N')",
                "insert into LEKARZE (ID, NAZWISKO, USUN) values (2, 'B', 'N')"});
  Dataset ds(c);
  ustawLekarzy(ds);
  ds.open();
  // Row 1 is B, since rows are ordered by NAZWISKO.
  ds.moveTo(1);
  ds.edit();
  ds.setValue("NAZWISKO", "X");
  ds.cancel();
  EXPECT_EQ(ds.text("NAZWISKO"), "B");
  ds.append();
  ds.setValue("NAZWISKO", "C");  // USUN left empty: the server refuses the row
  EXPECT_THROW(ds.post(), DbError);
  // After the refused post, the row stays in Insert with what was typed.
  EXPECT_EQ(ds.state(), Dataset::Insert);
  EXPECT_EQ(ds.text("NAZWISKO"), "C");
  ds.cancel();
  EXPECT_EQ(ds.count(), 2);
  EXPECT_EQ(ds.recNo(), 1);  // back on the row current before the append
}

// A row and the rows that hang on its key are written in one step: a failure
// of the latter undoes the row too, leaves it in its edit state with what was
// typed, and keeps earlier work of the same transaction.
TEST_F(WarstwaBazy, ARowPostedWithItsDependentsIsUndoneWithThem) {
  for (bool udany : {false, true}) {
    SCOPED_TRACE(udany ? "dependents written" : "dependents failed");
    // The BADANIASPLOT row with ID 3 makes the failing round's second insert, also with ID 3, be
    // refused.
    baza.wykonaj({"delete from BADANIASPLOT", "delete from LEKARZE",
                  "insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (3, 0, 0)"});
    // Earlier work in the same transaction, which a failure must not undo.
    Statement wczesniej(c, "insert into LEKARZE (ID, NAZWISKO, USUN) values (50, 'WCZEŚNIEJ', 'N')");
    wczesniej.execute();
    Dataset ds(c);
    ustawLekarzy(ds);
    ds.open();
    ds.append();
    ds.setValue("NAZWISKO", "NOWY");
    ds.setValue("USUN", "N");
    QVariant klucz;
    // Two rows under the new key; the second one's key is taken when the step is to fail.
    const auto zalezne = [&](const QVariant& k) {
      klucz = k;
      for (int id : {1, udany ? 2 : 3}) {
        Statement s(c, "insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (:id, :w, 1)");
        s.setParam("id", id);
        s.setParam("w", k);
        s.execute();
      }
    };
    if (udany) {
      // post with a function inserts the row and then calls the function with the new key, all as
      // one step.
      ds.post(zalezne);
      EXPECT_EQ(ds.state(), Dataset::Browse);
      EXPECT_EQ(ds.value("ID"), klucz);
    } else {
      EXPECT_THROW(ds.post(zalezne), DbError);
      EXPECT_EQ(ds.state(), Dataset::Insert);
      EXPECT_EQ(ds.text("NAZWISKO"), "NOWY");
      // The OnPost key is cleared again after the failure.
      EXPECT_TRUE(ds.value("ID").isNull());
    }
    // The function was reached in both rounds.
    ASSERT_FALSE(klucz.isNull());
    c.commitRetaining();
    EXPECT_EQ(baza.wartosc("select count(*) from LEKARZE where NAZWISKO = 'WCZEŚNIEJ'").toInt(), 1);
    EXPECT_EQ(baza.wartosc("select count(*) from LEKARZE where NAZWISKO = 'NOWY'").toInt(), udany ? 1 : 0);
    // WIZYTA_ID <> 0 leaves out the row prepared beforehand.
    EXPECT_EQ(baza.wartosc("select count(*) from BADANIASPLOT where WIZYTA_ID <> 0").toInt(), udany ? 2 : 0);
    if (!udany) {
      // Posted again, it goes through as if the failure had never been.
      ds.post();
      c.commitRetaining();
      EXPECT_EQ(baza.wartosc("select count(*) from LEKARZE where NAZWISKO = 'NOWY'").toInt(), 1);
    }
  }
}

TEST_F(WarstwaBazy, PolishLettersCompareAndSortInPolishOrder) {
  const char* nazwiska[] = {"ŻAK", "ZAWADA", "ŁUKASIK", "LIS", "ŚLIWA", "SOWA", "ĆWIK", "CZAJA", "ADAM", "ĄBEK"};
  int id = 1;
  for (const char* n : nazwiska)
    baza.wykonaj({QString("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (%1, '%2', 'ÓLA', '%1', 'T')")
                      .arg(id++)
                      .arg(QString::fromUtf8(n))});
  Statement st(c, "select NAZWISKO from PACJENCI order by NAZWISKO");
  st.execute();
  QStringList kolejnosc;
  for (const Row& r : st.rows()) kolejnosc << r[0].toString();
  // Each Polish letter sorts right after its base letter, such as Ą after A and Ż after Z.
  EXPECT_EQ(kolejnosc, QStringList({"ADAM", "ĄBEK", "CZAJA", "ĆWIK", "LIS", "ŁUKASIK", "SOWA", "ŚLIWA", "ZAWADA", "ŻAK"}));
  Statement f(c, "select count(*) from PACJENCI where upper(NAZWISKO||' '||IMIE) starting with :t");
  // The parameter is upper-cased by Qt; the server's upper must give the same text, Ó included.
  f.setParam("t", QStringLiteral("łukasik óla").toUpper());
  f.execute();
  EXPECT_EQ(f.rows()[0][0].toInt(), 1);
  // The server's upper handles Polish letters too.
  EXPECT_EQ(baza.wartosc("select upper('łódź') from RDB$DATABASE").toString(), QStringLiteral("ŁÓDŹ"));
}

TEST_F(WarstwaBazy, SchemaFillsPatientKeyAndDeletesExaminationsWithTheirVisit) {
  // The patients are inserted without an ID, and deleting the visit removes its examination along
  // with it.
  baza.wykonaj({"insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('A', '1', 'T')",
                "insert into PACJENCI (NAZWISKO, PESEL, AKTYW) values ('B', '2', 'T')",
                "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID) values (1, 1, 1)",
                "insert into BADANIASPLOT (ID, WIZYTA_ID, BADANIE_ID) values (1, 1, 1)",
                "delete from WIZYTY where ID = 1"});
  // The schema gave the two patients distinct keys.
  EXPECT_EQ(baza.wartosc("select count(distinct ID) from PACJENCI").toInt(), 2);
  EXPECT_EQ(baza.wartosc("select count(*) from BADANIASPLOT").toInt(), 0);
}
