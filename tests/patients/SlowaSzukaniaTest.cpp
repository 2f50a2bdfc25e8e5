// The patient search by words: the fold of the rules against the database's
// own (every Windows-1250 character), the words the triggers keep, and the
// list's count and page in this mode over a small register.
#include "common/Win1250.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"
#include "patients/PacjenciDane.h"
#include "patients/SlowaSzukania.h"
#include "patients/SlowaSzukaniaDane.h"
#include "support/BazaTestowa.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace SlowaSzukania;

namespace {

QStringList slowaBazy(Connection& c, const QString& tekst) {
  Statement st(c, QStringLiteral("select SLOWO from SLOWA_SZUKANIA(:t)"));
  st.setParam(QStringLiteral("t"), tekst);
  st.execute();
  QStringList wynik;
  for (const Row& r : st.rows()) wynik << r.value(0).toString();
  return wynik;
}

QStringList slowaPacjenta(BazaTestowa& b, int id) {
  Statement st(b.polaczenie(), QStringLiteral("select SLOWO from PACJENCI_SLOWA where PACJENT_ID = :id order by SLOWO"));
  st.setParam(QStringLiteral("id"), id);
  st.execute();
  QStringList wynik;
  for (const Row& r : st.rows()) wynik << r.value(0).toString();
  return wynik;
}

QStringList posortowane(QStringList l) {
  l.removeDuplicates();
  l.sort();
  return l;
}

}  // namespace

TEST(SlowaSzukania, PolishLettersFoldToTheirBaseLettersInBothCases) {
  const QString polskie = QString::fromUtf8("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
  const QString bez = QStringLiteral("ACELNOSZZACELNOSZZ");
  for (int i = 0; i < polskie.size(); ++i) {
    SCOPED_TRACE(polskie.mid(i, 1).toStdString());
    EXPECT_EQ(Zloz(polskie[i]), bez[i]);
  }
  EXPECT_EQ(Slowa(QString::fromUtf8("ŻÓŁĆ anna")), QStringList({"ZOLC", "ANNA"}));
  EXPECT_EQ(Slowa(QString::fromUtf8("zolc ANNA")), QStringList({"ZOLC", "ANNA"}));
}

TEST(SlowaSzukania, WordsSplitAtEverythingButLettersAndDigits) {
  struct Przypadek {
    const char* tekst;
    QStringList slowa;
  } tabela[] = {
      {"", {}},
      {"   ", {}},
      {"Nowak-Kowalska", {"NOWAK", "KOWALSKA"}},
      {"O'Brien  Jr.", {"O", "BRIEN", "JR"}},
      {"Müller Łódź", {"MULLER", "LODZ"}},
      {"Warszawa 2", {"WARSZAWA", "2"}},
      {"anna anna", {"ANNA", "ANNA"}},
      {"x\tµy", {"X", "Y"}},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(Slowa(QString::fromUtf8(p.tekst)), p.slowa);
  }
  EXPECT_EQ(Slowa(QString(80, u'ż')), QStringList{QString(DlugoscSlowa, u'Z')});
}

TEST(SlowaSzukania, EveryWindows1250CharacterFoldsAsTheDatabaseFoldsIt) {
  BazaTestowa b;
  int sprawdzonych = 0;
  for (int bajt = 1; bajt < 256; ++bajt) {
    const QString znak = Win1250::odkoduj(QByteArray(1, char(bajt)));
    if (znak.size() != 1 || znak[0] == QChar(QChar::ReplacementCharacter)) continue;
    // The character between two letters: a separator splits them, a letter joins them.
    const QString tekst = QStringLiteral("Q") + znak + QStringLiteral("q");
    SCOPED_TRACE(QStringLiteral("byte %1 '%2'").arg(bajt).arg(znak).toStdString());
    EXPECT_EQ(Slowa(tekst), slowaBazy(b.polaczenie(), tekst));
    ++sprawdzonych;
  }
  EXPECT_GE(sprawdzonych, 250);
  // And a long text the same way, words over the length limit included.
  const QString dlugi = QString::fromUtf8("Źdźbło-Świętochłowice ") + QString(70, u'ą') + QString::fromUtf8(" gęślą JAŹŃ");
  EXPECT_EQ(Slowa(dlugi), slowaBazy(b.polaczenie(), dlugi));
}

TEST(SlowaSzukania, TextSplitsIntoWordsBirthDatesAndPeselPrefixes) {
  struct Przypadek {
    const char* tekst;
    QStringList slowa;
    QList<QDate> daty;
    QStringList pesele;
  } tabela[] = {
      {"zolc anna", {"ZOLC", "ANNA"}, {}, {}},
      {"  anna   ŻÓŁĆ ", {"ANNA", "ZOLC"}, {}, {}},
      {"kowalska nowak-kowalska", {"KOWALSKA", "NOWAK"}, {}, {}},
      {"17-05-1980", {}, {QDate(1980, 5, 17)}, {}},
      {"nowak 17-05-1980", {"NOWAK"}, {QDate(1980, 5, 17)}, {}},
      {"8005", {}, {}, {"8005"}},
      {"8005 ANNA", {"ANNA"}, {}, {"8005"}},
      // Not a real date: its digits are words, which match nobody.
      {"31-02-1980", {"1980", "31", "02"}, {}, {}},
      {"17.05.1980", {"1980", "17", "05"}, {}, {}},
      {"---", {}, {}, {}},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.tekst);
    const Zapytanie z = Rozbierz(QString::fromUtf8(p.tekst));
    EXPECT_EQ(z.slowa, p.slowa);
    EXPECT_EQ(z.daty, p.daty);
    EXPECT_EQ(z.pesele, p.pesele);
  }
}

TEST(SlowaSzukania, WithoutTheFilterTheConditionsAreTheListsOwn) {
  for (bool usunieci : {false, true}) {
    const auto w = SlowaSzukania::BudujWarunki(false, QStringLiteral("zolc"), usunieci);
    const auto p = WarunkiPacjentow::BudujWarunki(false, QStringLiteral("zolc"), usunieci);
    EXPECT_EQ(w.linie, p.linie);
    EXPECT_TRUE(w.zrodlo.isEmpty());
    EXPECT_TRUE(w.parametry.isEmpty());
  }
  // Typed text never reaches the statement.
  const auto w = SlowaSzukania::BudujWarunki(true, QStringLiteral("x' or '1'='1 01-01-2000 123"), false);
  const QString sql = WarunkiPacjentow::ZapytanieStrony("PACJENCI", w, 0);
  EXPECT_FALSE(sql.contains("X'")) << sql.toStdString();
  EXPECT_FALSE(sql.contains("123")) << sql.toStdString();
  EXPECT_FALSE(sql.contains("2000")) << sql.toStdString();
}

class RejestrSlow : public ::testing::Test {
 protected:
  BazaTestowa baza;
  PacjenciDane dane{baza.polaczenie()};

  void SetUp() override {
    baza.wykonaj({
        wstaw(1, "ŻÓŁĆ", "ANNA", "80051712345", "WIELICZKA", "1980-05-17"),
        wstaw(2, "ŻÓŁĆ", "PIOTR", "55010254321", "KRAKÓW", "1955-01-02"),
        wstaw(3, "NOWAK-KOWALSKA", "ŻANETA", "90121200001", "ŁÓDŹ", "1990-12-12"),
        wstaw(4, "KOWALSKI", "JAN", "80051700002", "WIELICZKA", "1980-05-17"),
        wstaw(5, "ANNOWSKA", "ZOFIA", "70010100003", "ZAKOPANE", "1970-01-01"),
        wstaw(6, "ZOLCIŃSKI", "ADAM", "60010100004", "WIELICZKA", "1960-01-01"),
        wstaw(7, "ŻÓŁĆ", "ANNA", "81010100005", "KRAKÓW", "1981-01-01", "N"),
        // A patient with no town and no first name.
        "insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (8, 'BEZIMIENNY', '00000000008', 'T')",
    });
  }

  static QString wstaw(int id, const char* nazwisko, const char* imie, const char* pesel, const char* poczta,
                       const char* ur, const char* aktyw = "T") {
    return QString::fromUtf8("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, POCZTA, DATAUR, AKTYW) "
                             "values (%1, '%2', '%3', '%4', '%5', '%6', '%7')")
        .arg(id)
        .arg(QString::fromUtf8(nazwisko), QString::fromUtf8(imie), pesel, QString::fromUtf8(poczta), ur, aktyw);
  }

  // IDs in list order, and the count, as the list gets them in this mode.
  std::pair<QList<int>, int> szukaj(const QString& tekst, bool usunieci = false) {
    dane.Warunki = SlowaSzukania::BudujWarunki(true, tekst, usunieci);
    dane.PoliczWyniki();
    dane.PobierzStrone();
    QList<int> id;
    for (int i = 0; i < dane.sqlPacjenci.count(); ++i) id << dane.sqlPacjenci.valueAt(i, "ID").toInt();
    return {id, dane.IloscWynikow};
  }
};

TEST_F(RejestrSlow, TriggersKeepTheWordsOfSurnameFirstNameAndTown) {
  EXPECT_EQ(slowaPacjenta(baza, 1), QStringList({"ANNA", "WIELICZKA", "ZOLC"}));
  EXPECT_EQ(slowaPacjenta(baza, 3), QStringList({"KOWALSKA", "LODZ", "NOWAK", "ZANETA"}));
  EXPECT_EQ(slowaPacjenta(baza, 8), QStringList({"BEZIMIENNY"}));
  // Every row of a patient holds all his words, in order, between blanks.
  EXPECT_EQ(baza.wartosc("select list(distinct WSZYSTKIE, '|') from PACJENCI_SLOWA where PACJENT_ID = 3").toString(),
            " NOWAK KOWALSKA ZANETA LODZ ");
  // A change of the name or the town replaces the words; other columns leave them.
  baza.wykonaj({QString::fromUtf8("update PACJENCI set IMIE = 'ŁUCJA', POCZTA = NULL where ID = 1"),
                "update PACJENCI set ULICA = 'POLNA', AKTYW = 'N' where ID = 4"});
  EXPECT_EQ(slowaPacjenta(baza, 1), QStringList({"LUCJA", "ZOLC"}));
  EXPECT_EQ(slowaPacjenta(baza, 4), QStringList({"JAN", "KOWALSKI", "WIELICZKA"}));
  // A new key takes its words along; a deleted patient leaves none.
  baza.wykonaj({"update PACJENCI set ID = 41 where ID = 4", "delete from PACJENCI where ID = 5"});
  EXPECT_TRUE(slowaPacjenta(baza, 4).isEmpty());
  EXPECT_EQ(slowaPacjenta(baza, 41), QStringList({"JAN", "KOWALSKI", "WIELICZKA"}));
  EXPECT_TRUE(slowaPacjenta(baza, 5).isEmpty());
}

TEST_F(RejestrSlow, AChangedTownRewritesTheWordListsAndAnotherSpellingWritesNothing) {
  const QString wersje = QStringLiteral("select list(SLOWO || '=' || V, ' ') from "
                                        "(select SLOWO, RDB$RECORD_VERSION as V from PACJENCI_SLOWA where PACJENT_ID = %1 "
                                        "order by SLOWO)");
  // The same words in small letters and without marks: no row is written again.
  const QString przed = baza.wartosc(wersje.arg(2)).toString();
  baza.wykonaj({"update PACJENCI set NAZWISKO = 'Zolc', POCZTA = 'krakow' where ID = 2"});
  EXPECT_EQ(baza.wartosc(wersje.arg(2)).toString(), przed);
  // A new town: the word gone leaves, the new one comes, and every row holds the new list.
  baza.wykonaj({"update PACJENCI set POCZTA = 'Nowy Targ' where ID = 2",
                // A name with repeated words and nothing else changed but the town.
                "update PACJENCI set NAZWISKO = 'ANNA', IMIE = 'ANNA' where ID = 5"});
  EXPECT_EQ(slowaPacjenta(baza, 2), QStringList({"NOWY", "PIOTR", "TARG", "ZOLC"}));
  EXPECT_EQ(baza.wartosc("select list(distinct WSZYSTKIE, '|') from PACJENCI_SLOWA where PACJENT_ID = 2").toString(),
            " ZOLC PIOTR NOWY TARG ");
  EXPECT_EQ(slowaPacjenta(baza, 5), QStringList({"ANNA", "ZAKOPANE"}));
  EXPECT_EQ(baza.wartosc("select list(distinct WSZYSTKIE, '|') from PACJENCI_SLOWA where PACJENT_ID = 5").toString(),
            " ANNA ANNA ZAKOPANE ");
  // No words left: no rows left.
  baza.wykonaj({"update PACJENCI set NAZWISKO = '--', IMIE = NULL, POCZTA = '' where ID = 2"});
  EXPECT_TRUE(slowaPacjenta(baza, 2).isEmpty());
  // And the search finds the patients by their new words only.
  EXPECT_EQ(szukaj(QStringLiteral("targ")).first, QList<int>{});
  baza.wykonaj({"update PACJENCI set POCZTA = 'Nowy Targ' where ID = 6"});
  EXPECT_EQ(szukaj(QStringLiteral("targ nowy")).first, QList<int>{6});
  EXPECT_EQ(szukaj(QStringLiteral("wieliczka")).first, QList<int>({4, 1}));
}

TEST_F(RejestrSlow, SearchTable) {
  struct Przypadek {
    const char* tekst;
    QList<int> id;  // in list order: surname, first name, ID
  } tabela[] = {
      {"zolc anna", {1}},
      {"ANNA ŻÓŁĆ", {1}},
      {"Żółć", {6, 1, 2}},
      // Polish order: Z before Ż.
      {"zol", {6, 1, 2}},
      {"żo an", {5, 1}},
      // The start of a word only.
      {"olc", {}},
      {"kowalsk", {4, 3}},
      {"kowalska", {3}},
      {"nowak-kow", {3}},
      {"lodz zaneta", {3}},
      {"wieliczka", {4, 6, 1}},
      {"wieliczka 17-05-1980", {4, 1}},
      {"17-05-1980", {4, 1}},
      {"8005", {4, 1}},
      {"8005171", {1}},
      {"kowalski 8005", {4}},
      {"anna 55", {}},
      {"ann", {5, 1}},
      {"31-02-1980", {}},
      {"---", {}},
      {"bezimienny", {8}},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.tekst);
    const auto [id, ilosc] = szukaj(QString::fromUtf8(p.tekst));
    EXPECT_EQ(id, p.id);
    EXPECT_EQ(ilosc, p.id.size());
  }
}

TEST_F(RejestrSlow, RemovedPatientsAreFoundOnlyInTheRemovedView) {
  EXPECT_EQ(szukaj(QStringLiteral("zolc anna"), true).first, QList<int>{7});
  EXPECT_EQ(szukaj(QStringLiteral("81"), true).first, QList<int>{7});
}

TEST_F(RejestrSlow, PagesOfOneWordHoldEveryPatientOnceInListOrder) {
  QStringList sql;
  for (int i = 100; i < 350; ++i)
    sql << QStringLiteral("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, POCZTA, AKTYW) values "
                          "(%1, 'WIŚNIEWSKA-WIŚNIOWSKA', 'ANNA%2', '%3', 'WIŚNIOWA', 'T')")
               .arg(i)
               .arg(349 - i, 3, 10, QChar('0'))
               .arg(i, 11, 10, QChar('0'));
  baza.wykonaj(sql);
  // Every patient has three words starting with WIS; each is listed once.
  const auto [id, ilosc] = szukaj(QStringLiteral("wis"));
  EXPECT_EQ(ilosc, 250);
  ASSERT_EQ(id.size(), 100);
  EXPECT_EQ(id.first(), 349);
  EXPECT_EQ(id.last(), 250);
  EXPECT_EQ(dane.IloscStron, 3);
  QSet<int> wszystkie(id.begin(), id.end());
  for (int s = 1; s < dane.IloscStron; ++s) {
    dane.Strona = s;
    dane.PobierzStrone();
    for (int i = 0; i < dane.sqlPacjenci.count(); ++i) wszystkie.insert(dane.sqlPacjenci.valueAt(i, "ID").toInt());
  }
  EXPECT_EQ(wszystkie.size(), 250);
}

TEST_F(RejestrSlow, OlderDatabaseGainsTheWordsOfItsPatientsOnItsNextConnect) {
  // As a database made before the words were kept: no words, step not listed.
  baza.wykonaj({"delete from PACJENCI_SLOWA", "delete from ORBE_ZMIANY where NAZWA = '030_slowa_pacjentow'"});
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI_SLOWA").toInt(), 0);
  EXPECT_EQ(upgradeSchema(baza.polaczenie()), QStringList{"030_slowa_pacjentow"});
  EXPECT_EQ(slowaPacjenta(baza, 3), QStringList({"KOWALSKA", "LODZ", "NOWAK", "ZANETA"}));
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI_SLOWA").toInt(), 23);
  // Run again on a half-filled table: only the patients without words are added.
  baza.wykonaj({"delete from PACJENCI_SLOWA where PACJENT_ID = 3",
                "delete from ORBE_ZMIANY where NAZWA = '030_slowa_pacjentow'"});
  upgradeSchema(baza.polaczenie());
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI_SLOWA").toInt(), 23);
}

TEST_F(RejestrSlow, TheCheaperWordKeepingWaitsForAWorkstationThatUsesTheOldOne) {
  // Another workstation has written patients since it connected when this one
  // connects with the newer program: the step waits, the connect goes on.
  auto drugie = baza.drugiePolaczenie();
  Statement(*drugie, "update PACJENCI set POCZTA = 'BOCHNIA' where ID = 4").execute();
  baza.wykonaj({"delete from ORBE_ZMIANY where NAZWA = '031_slowa_zmiany'"});
  EXPECT_EQ(upgradeSchema(baza.polaczenie()), QStringList{});
  EXPECT_EQ(missingSchemaUpgrades(baza.polaczenie()), QStringList{"031_slowa_zmiany"});
  drugie->commitRetaining();
  Statement(*drugie, "update PACJENCI set POCZTA = 'NOWY SACZ' where ID = 1").execute();
  drugie->commitRetaining();
  EXPECT_EQ(slowaPacjenta(baza, 4), QStringList({"BOCHNIA", "JAN", "KOWALSKI"}));
  // Once that workstation has closed, the next connect applies it.
  drugie.reset();
  EXPECT_EQ(upgradeSchema(baza.polaczenie()), QStringList{"031_slowa_zmiany"});
  baza.wykonaj({"update PACJENCI set POCZTA = 'NOWY TARG' where ID = 1"});
  EXPECT_EQ(slowaPacjenta(baza, 1), QStringList({"ANNA", "NOWY", "TARG", "ZOLC"}));
}

TEST_F(RejestrSlow, TheWordNamingTheFewestPatientsIsLookedUpFirst) {
  Connection& c = baza.polaczenie();
  EXPECT_EQ(SlowaSzukaniaDane::OszacujSlowo(c, "WIELICZKA", 100), 3);
  EXPECT_EQ(SlowaSzukaniaDane::OszacujSlowo(c, "KOWALSKI", 100), 1);
  EXPECT_EQ(SlowaSzukaniaDane::OszacujSlowo(c, "Z", 2), 2) << "counted up to the limit only";
  EXPECT_EQ(SlowaSzukaniaDane::OszacujSlowo(c, "Q", 100), 0);
  const auto ile = [&c](const QString& s, int limit) { return SlowaSzukaniaDane::OszacujSlowo(c, s, limit); };
  const auto z = SlowaSzukania::BudujWarunki(true, "wieliczka kowalski", false, ile);
  const auto bez = SlowaSzukania::BudujWarunki(true, "wieliczka kowalski", false);
  EXPECT_EQ(z.parametry.value("s0").toString(), "KOWALSKI");
  EXPECT_TRUE(z.zrodlo.contains(":s0"));
  EXPECT_EQ(bez.parametry.value("s0").toString(), "WIELICZKA") << "the longest word without estimates";
  for (const auto& w : {z, bez}) {
    dane.Warunki = w;
    dane.PoliczWyniki();
    dane.PobierzStrone();
    EXPECT_EQ(dane.IloscWynikow, 1);
    EXPECT_EQ(dane.sqlPacjenci.valueAt(0, "ID").toInt(), 4);
  }
}

TEST(SlowaSzukania, TheRarestWordIsFoundWithGrowingLimitsEachCountStoppedAtTheBestSoFar) {
  struct Przypadek {
    const char* nazwa;
    QStringList slowa;
    QList<int> ile;  // patients' words each one names
    int najrzadsze;
    QStringList wywolania;  // word:limit, in order
  } tabela[] = {
      {"one rare word", {"WIELICZKA", "NOWAK"}, {400000, 900}, 1, {"WIELICZKA:2000", "NOWAK:2000"}},
      {"the later counts stop at the best", {"ANNA", "KOWAL", "ZAK"}, {1500, 300, 5000}, 1,
       {"ANNA:2000", "KOWAL:1500", "ZAK:300"}},
      {"both common: a second, larger round", {"WIELICZKA", "WROBEL"}, {400000, 10000}, 1,
       {"WIELICZKA:2000", "WROBEL:2000", "WIELICZKA:20000", "WROBEL:20000"}},
      {"a tie keeps the first", {"ANNA", "EWA"}, {700, 700}, 0, {"ANNA:2000", "EWA:700"}},
      {"all as common as can be: the first, the longest", {"WIELICZKA", "K"}, {300000, 900000}, 0,
       {"WIELICZKA:2000", "K:2000", "WIELICZKA:20000", "K:20000", "WIELICZKA:200000", "K:200000"}},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    QStringList wywolania;
    const int i = NajrzadszeSlowo(p.slowa, [&](const QString& s, int limit) {
      wywolania << s + ":" + QString::number(limit);
      return std::min(p.ile[p.slowa.indexOf(s)], limit);
    });
    EXPECT_EQ(i, p.najrzadsze);
    EXPECT_EQ(wywolania, p.wywolania);
  }
}
