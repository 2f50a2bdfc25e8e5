// The register read page by page by key gives the same rows in the same order
// as reading it with "first 100 skip n" (the way it was read before), for a
// register full of equal names, names that differ only in letter case, Polish
// letters, empty and missing names, and PESEL numbers that are not numbers:
// without a filter, with filters of few and of many matches, walking forward
// and back, and jumping to the last page.
#include "db/Statement.h"
#include "patients/PacjenciDane.h"
#include "patients/PacjenciReguly.h"
#include "patients/SlowaSzukania.h"
#include "patients/SlowaSzukaniaDane.h"
#include "support/BazaTestowa.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace WarunkiPacjentow;

namespace {

// One fixture database for the whole suite: filling it takes a while.
class StronyRejestru_ : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    baza_ = new BazaTestowa;
    QRandomGenerator los(2026);
    const QStringList nazwiska{"KOWAL",       "Kowal",      "kowal",        "KOWALSKI",  "KOWALSKA",  "KOWALCZYK",
                               "KOWAL-NOWAK", "KOWAL NOWAK", "kowalewska", "KOWAL ",    "KOWALÓWNA", "NOWAK",
                               "Nowak",       "NOWAKOWSKA", "ŁUKASZEWICZ", "LUBICZ",   "ŻAK",       "ZAK",
                               "ŹDZIEBŁO",    "ĄCKI",       "ACKI",       "ÁDÁM",      "O'BRIEN",   "123",
                               "8 PIĘTRO",    "",           "ZZZ",        "źle",       "ćma",       "Ćma"};
    const QStringList imiona{"ANNA", "Anna", "anna", "JAN", "JAN ", "ŁUCJA", "", "ŻANETA", "ADAM", "ANNA MARIA"};
    Statement ins(baza_->polaczenie(), "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (:id, :n, :i, :p, :a)");
    for (int id = 1; id <= Wierszy; ++id) {
      // Every seventh row the same name: long runs of equal names across pages.
      const bool rowne = id % 7 == 0;
      const int r = static_cast<int>(los.bounded(100));
      QVariant n = rowne ? QStringLiteral("NOWAK") : nazwiska[los.bounded(nazwiska.size())];
      if (!rowne && r < 2) n = QVariant();
      // Many K surnames: more than a sorted page takes for "K" and "KOWAL".
      if (!rowne && r >= 2 && r < 40) n = nazwiska[los.bounded(11)];
      QVariant i = rowne ? QStringLiteral("ANNA") : imiona[los.bounded(imiona.size())];
      if (!rowne && r == 5) i = QVariant();
      QString p = QString::number(10000000000LL + los.bounded(89999999999LL));
      const int rp = static_cast<int>(los.bounded(100));
      if (rp < 30) p[0] = u'8';  // many PESEL numbers start with 8
      if (rp == 30) p = QStringLiteral("KOWAL%1").arg(id);  // and now and then one is not a number at all
      ins.setParam("id", id);
      ins.setParam("n", n);
      ins.setParam("i", i);
      ins.setParam("p", p);
      ins.setParam("a", los.bounded(10) == 0 ? "N" : "T");
      ins.execute();
    }
    // Surnames that fold to a word but sort far from it: a blank, a sign or
    // a digit before it (before the letters), a sign after the letters, small
    // and marked letters; and a patient known by his first name only.
    const char* const odlegle[][2] = {{" NOWAK", "ANNA"},  {"-NOWAK", "JAN"},      {"(NOWAK)", "ANNA"},
                                      {"_NOWAK", "ANNA"},  {"„NOWAK", "ANNA"},     {nullptr, "NOWAK ANNA"},
                                      {"", "NOWAKOWSKA"},  {"123 NOWAK", "ANNA"},  {"nOWAK", "ANNA"},
                                      {"NÓWAK", "ANNA"},   {"ŃOWAK", "JAN"},       {"8NOWAK", "ANNA"}};
    int id = Wierszy;
    for (int k = 0; k < 3; ++k)
      for (const auto& [n, i] : odlegle) {
        ins.setParam("id", ++id);
        ins.setParam("n", n ? QVariant(QString::fromUtf8(n)) : QVariant());
        ins.setParam("i", QString::fromUtf8(i));
        ins.setParam("p", QString::number(20000000000LL + id));
        ins.setParam("a", k == 2 ? "N" : "T");
        ins.execute();
      }
    baza_->polaczenie().commitRetaining();
  }
  static void TearDownTestSuite() {
    delete baza_;
    baza_ = nullptr;
  }

  // The IDs of every page as the list read them before.
  static QList<QList<int>> jakDawniej(const Warunki& w) {
    QList<QList<int>> strony;
    for (int s = 0;; ++s) {
      Statement st(baza_->polaczenie(), ZapytanieStrony("PACJENCI", w, s));
      for (auto it = w.parametry.cbegin(); it != w.parametry.cend(); ++it) st.setParam(it.key(), it.value());
      st.execute();
      QList<int> idy;
      for (int r = 0; r < st.rowCount(); ++r) idy << st.valueAt(r, 0).toInt();
      if (idy.isEmpty() && s > 0) break;
      strony << idy;
      if (idy.size() < RozmiarStrony) break;
    }
    return strony;
  }
  static QList<int> idyStrony(PacjenciDane& d) {
    QList<int> idy;
    for (int r = 0; r < d.sqlPacjenci.count(); ++r) idy << d.sqlPacjenci.valueAt(r, "ID").toInt();
    return idy;
  }
  static int policz(const Warunki& w) {
    Statement st(baza_->polaczenie(), ZapytanieIlosci("PACJENCI", w));
    for (auto it = w.parametry.cbegin(); it != w.parametry.cend(); ++it) st.setParam(it.key(), it.value());
    st.execute();
    return st.valueAt(0, 0).toInt();
  }

  static constexpr int Wierszy = 12000;
  static BazaTestowa* baza_;
};
BazaTestowa* StronyRejestru_::baza_ = nullptr;

struct Filtr {
  const char* tekst;  // nullptr: no filter
  bool usunieci;
  int osobno = -1;    // 1: each kind of match read on its own, 0: sorted together, -1: either
};

class StronyRejestruFiltry : public StronyRejestru_, public ::testing::WithParamInterface<Filtr> {};

TEST_P(StronyRejestruFiltry, WalkingForwardAndBackGivesTheRowsOfSkippingInTheSameOrder) {
  const Filtr f = GetParam();
  PacjenciDane d(baza_->polaczenie());
  d.BudujWarunki(f.tekst != nullptr, QString::fromUtf8(f.tekst ? f.tekst : ""), f.usunieci);
  const QList<QList<int>> dawniej = jakDawniej(d.Warunki);
  const int ilosc = policz(d.Warunki);

  d.PoliczWyniki();
  // Only a filtered count stops at the limit.
  if (f.tekst && ilosc > LimitLiczenia) {
    EXPECT_TRUE(d.WynikowPonad);
    EXPECT_EQ(PacjenciReguly::TekstWynikow(d.IloscWynikow, d.WynikowPonad, d.Strona, d.IloscStron),
              "Wyników: ponad 1 000.  Strona 1");
  } else {
    EXPECT_FALSE(d.WynikowPonad);
    EXPECT_EQ(d.IloscWynikow, ilosc);
    EXPECT_EQ(d.IloscStron, ilosc / RozmiarStrony + 1);
  }
  QList<QList<int>> strony;
  d.PobierzStrone();
  if (f.osobno >= 0) EXPECT_EQ(d.sqlPacjenci.selectSql().contains("union"), f.osobno == 1);
  strony << idyStrony(d);
  while (d.MaNastepna()) {
    ++d.Strona;
    d.PobierzStrone();
    strony << idyStrony(d);
  }
  // Exactly 100 rows make a second, empty page: the skipping read stops before it.
  if (!strony.isEmpty() && strony.last().isEmpty() && strony.size() > dawniej.size()) strony.removeLast();
  ASSERT_EQ(strony.size(), dawniej.size());
  for (int s = 0; s < strony.size(); ++s) ASSERT_EQ(strony[s], dawniej[s]) << "page " << s + 1;

  // Back to the first page, page by page.
  while (d.Strona > 0) {
    --d.Strona;
    d.PobierzStrone();
    ASSERT_EQ(idyStrony(d), dawniej.value(d.Strona)) << "back on page " << d.Strona + 1;
  }
  // Straight to the last page, and to one in the middle, without walking.
  for (int s : {static_cast<int>(dawniej.size()) - 1, static_cast<int>(dawniej.size()) / 2}) {
    d.PoliczWyniki();
    d.Strona = s;
    d.PobierzStrone();
    EXPECT_EQ(idyStrony(d), dawniej.value(s)) << "jump to page " << s + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Filtry, StronyRejestruFiltry,
    ::testing::Values(Filtr{nullptr, false}, Filtr{nullptr, true}, Filtr{"k", false, 1}, Filtr{"kowal", false, 1},
                      Filtr{"KOWAL", true}, Filtr{"kowal ", false}, Filtr{"kowal n", false}, Filtr{"nowak anna", false},
                      Filtr{"ł", false, 0}, Filtr{"ż", false}, Filtr{"ć", false}, Filtr{"8", false, 1}, Filtr{"80", false},
                      Filtr{"1", false}, Filtr{"Á", false}, Filtr{" ", false}, Filtr{"o'", false}, Filtr{"zzzz", false}),
    [](const ::testing::TestParamInfo<Filtr>& i) { return "przypadek" + std::to_string(i.index); });

// The word search over the same register: the pages hold, in the list's
// order, exactly the patients whose words start with every typed word (each
// once, however many of his words match) and whose PESEL starts with every
// typed number, whether the matches are sorted or the list's order walked
// ("a": many patients with two words that start with it).
struct Szukanie {
  const char* tekst;
  bool usunieci;
  int wgKolejnosci;  // 1: read in the order's index, 2: from the word on, 0: sorted, -1: either
};

class StronyRejestruSlowa : public StronyRejestru_, public ::testing::WithParamInterface<Szukanie> {
 protected:
  // Every page of the matches, worked out here from the rows in the list's order.
  static QList<QList<int>> oczekiwane(const QString& tekst, bool usunieci) {
    const SlowaSzukania::Zapytanie z = SlowaSzukania::Rozbierz(tekst);
    Statement st(baza_->polaczenie(), "select ID, NAZWISKO, IMIE, PESEL from PACJENCI where AKTYW = :a "
                                      "order by NAZWISKO, IMIE, ID");
    st.setParam("a", usunieci ? "N" : "T");
    st.execute();
    QList<QList<int>> strony{{}};
    for (int r = 0; r < st.rowCount(); ++r) {
      const QStringList slowa =
          SlowaSzukania::Slowa(st.valueAt(r, 1).toString() + u' ' + st.valueAt(r, 2).toString());
      bool pasuje = !z.puste() && z.daty.isEmpty();
      for (const QString& s : z.slowa)
        pasuje = pasuje && std::any_of(slowa.begin(), slowa.end(), [&](const QString& w) { return w.startsWith(s); });
      for (const QString& p : z.pesele) pasuje = pasuje && st.valueAt(r, 3).toString().startsWith(p);
      if (!pasuje) continue;
      if (strony.last().size() == RozmiarStrony) strony << QList<int>{};
      strony.last() << st.valueAt(r, 0).toInt();
    }
    return strony;
  }
};

TEST_P(StronyRejestruSlowa, PagesHoldEveryMatchOnceInTheListsOrder) {
  const Szukanie s = GetParam();
  Connection& c = baza_->polaczenie();
  PacjenciDane d(c);
  d.Warunki = SlowaSzukania::BudujWarunki(true, QString::fromUtf8(s.tekst), s.usunieci,
                                          [&c](const QString& slowo, int limit) {
                                            return SlowaSzukaniaDane::OszacujSlowo(c, slowo, limit);
                                          });
  const QList<QList<int>> strony = oczekiwane(QString::fromUtf8(s.tekst), s.usunieci);
  const int ilosc = static_cast<int>((strony.size() - 1) * RozmiarStrony + strony.last().size());
  d.PoliczWyniki();
  if (ilosc > LimitLiczenia) {
    EXPECT_EQ(PacjenciReguly::TekstWynikow(d.IloscWynikow, d.WynikowPonad, d.Strona, d.IloscStron),
              "Wyników: ponad 1 000.  Strona 1");
  } else {
    EXPECT_FALSE(d.WynikowPonad);
    EXPECT_EQ(d.IloscWynikow, ilosc);
  }
  d.PobierzStrone();
  if (s.wgKolejnosci >= 0) {
    EXPECT_EQ(Statement(c, d.sqlPacjenci.selectSql()).plan().contains("ORDER IX_PACJENCI_AKTYW_KOLEJNOSC"),
              s.wgKolejnosci >= 1);
    EXPECT_EQ(d.sqlPacjenci.selectSql().contains(":s0m"), s.wgKolejnosci == 2);
  }
  for (int strona = 0;; ++strona) {
    ASSERT_EQ(idyStrony(d), strony.value(strona)) << "page " << strona + 1;
    if (!d.MaNastepna()) break;
    ++d.Strona;
    d.PobierzStrone();
  }
  // At most the empty page after exactly full ones.
  EXPECT_LE(d.Strona, strony.size());
  while (d.Strona > 0) {
    --d.Strona;
    d.PobierzStrone();
    ASSERT_EQ(idyStrony(d), strony.value(d.Strona)) << "back on page " << d.Strona + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slowa, StronyRejestruSlowa,
    ::testing::Values(Szukanie{"k", false, 1}, Szukanie{"kowal", false, 1}, Szukanie{"K", true, 0},
                      Szukanie{"anna", false, 1}, Szukanie{"nowak anna", false, 2}, Szukanie{"kowal anna", false, 1},
                      Szukanie{"anna maria kowalska", false, 0}, Szukanie{"lukaszewicz", false, 0},
                      Szukanie{"8", false, 1}, Szukanie{"80", false, 0}, Szukanie{"8 k", false, 1},
                      Szukanie{"zzzz", false, 0}, Szukanie{"01-01-1980", false, 0}, Szukanie{"---", false, -1},
                      Szukanie{"a", false, -1}, Szukanie{"a", true, -1},
                      // Surnames further on, walked from the word; the second
                      // surnames, first names and odd surnames beside them.
                      Szukanie{"nowak", false, 2}, Szukanie{"NOWAKOWSKA", false, -1}, Szukanie{"no", false, 2},
                      Szukanie{"nowak", true, -1}),
    [](const ::testing::TestParamInfo<Szukanie>& i) { return "przypadek" + std::to_string(i.index); });

TEST_F(StronyRejestru_, PagesOfTheWholeListAndOfManyMatchesAreReadInTheOrdersIndex) {
  PacjenciDane d(baza_->polaczenie());
  auto plan = [&](bool filtr, const char* tekst, int strona) {
    d.BudujWarunki(filtr, tekst, false);
    d.PoliczWyniki();
    d.Strona = strona;
    d.PobierzStrone();
    Statement st(baza_->polaczenie(), d.sqlPacjenci.selectSql());
    return st.plan();
  };
  EXPECT_EQ(plan(false, "", 0).trimmed(), "PLAN (PACJENCI ORDER IX_PACJENCI_AKTYW_KOLEJNOSC)");
  EXPECT_EQ(plan(false, "", 100).trimmed(), "PLAN SORT (K PACJENCI ORDER IX_PACJENCI_AKTYW_KOLEJNOSC_M)");
  EXPECT_TRUE(plan(true, "k", 0).contains("ORDER IX_PACJENCI_AKTYW_KOLEJNOSC"));
  EXPECT_TRUE(plan(true, "ł", 0).contains("SORT (PACJENCI INDEX (IX_PACJENCI_NAZWA, IX_PACJENCI_PESEL))"));
}

TEST(ZakresNazwisk, TheWordBeforeTheFirstSpaceInSmallLettersUpToTheNextLetter) {
  const struct {
    const char* tekst;
    const char* od;  // nullptr: no range
    const char* do_;
  } przypadki[] = {
      {"KOWAL", "kowal", "KOWAŁ"},    {"NOWAK ANNA", "nowak", "NOWAL"}, {"A", "a", "Ą"},
      {"Ą", "ą", "B"},                {"ŁÓ", "łó", "ŁP"},              {"Ż", nullptr, nullptr},
      {"AŻ", "aż", "Ą"},              {"ŻŻ", nullptr, nullptr},         {"9", "9", "A"},
      {"80", "80", "81"},             {" ANNA", nullptr, nullptr},      {"", nullptr, nullptr},
      {"O'BRIEN", nullptr, nullptr},  {"ÁDÁM", nullptr, nullptr},       {"KOWAL-NOWAK", nullptr, nullptr},
  };
  for (const auto& p : przypadki) {
    const auto z = ZakresNazwisk(QString::fromUtf8(p.tekst));
    if (!p.od) {
      EXPECT_FALSE(z.has_value()) << p.tekst;
    } else {
      ASSERT_TRUE(z.has_value()) << p.tekst;
      EXPECT_EQ(z->first, QString::fromUtf8(p.od)) << p.tekst;
      EXPECT_EQ(z->second, QString::fromUtf8(p.do_)) << p.tekst;
    }
  }
}

}  // namespace
