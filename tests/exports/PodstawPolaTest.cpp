/*
 * Tests placeholder substitution in export cells. PodstawPola fills "<NAME>" tokens from a
 * record's fields, KomorkaWizyty and KomorkaDeklaracji first fill their own computed placeholders,
 * and TrescKomorki reads a content once and builds cells from it later. The tables of cases show
 * the rules. A dot in a name matches an underscore in the column, and names match without regard
 * to case. Dates become yyyy-MM-dd, times HH:mm, and nulls empty text. Unknown tokens stay, and a
 * '>' that closes no token stops the generic rule for the rest of the text. The last test checks
 * TrescKomorki against the per-cell functions for every content it tries.
 */
#include "exports/PodstawPola.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A visit query row as the export sees it.
ListaPolRekordu rekordWizyty() {
  // Holds a null DATE, an invalid DATE, a null TIME and a TIME with seconds to check the
  // formatting. PORADA_KOD holds placeholder-like text so the tests can check that inserted values
  // are not scanned again.
  return ListaPolRekordu({
      {"DATA", QDate(2011, 3, 7)},
      {"GODZ", QTime(8, 5)},
      {"ICD10", "J06"},
      {"P_NAZWISKO", "Kowalska"},
      {"P_IMIE", "Łucja"},
      {"P_ULICA", "Długa"},
      {"P_NRDOMU", "12"},
      {"P_NRLOKAL", "3"},
      {"P_DATAUR", QDate(1980, 12, 1)},
      {"P_DTDEKLARLEK", QVariant(QMetaType::fromType<QDate>())},  // null DATE
      {"P_DTDEKLARPIEL", QDate()},                                // empty DATE
      {"P_PLEC", "K"},
      {"L_NAZWISKO", QVariant()},                                 // no doctor joined
      {"PORADA_KOD", "<P.IMIE>"},
      {"PORADA_NAZWA", "a>b<"},
      {"GODZ_DO", QTime(17, 45, 30)},                             // a TIME with seconds
      {"GODZ_OD", QVariant(QMetaType::fromType<QTime>())},        // null TIME
  });
}

// opis is printed when a case fails. tresc is the cell content, and wynik is the text expected
// from it.
struct Przypadek {
  const char* opis;
  QString tresc;
  QString wynik;
};

}  // namespace

// Worked case: in "<A<ICD10> <ICD10>" the first '>' closes "<ICD10>", so "<A" stays literal and
// both ICD10 tokens become J06. In "a>b <P.NAZWISKO>" the '>' before any '<' leaves the whole text
// untouched.
TEST(PodstawPola, GenericRule) {
  const Przypadek przypadki[] = {
      {"no placeholders", "stały tekst", "stały tekst"},
      {"two placeholders and a blank", "<P.NAZWISKO> <P.IMIE>", "Kowalska Łucja"},
      {"literal text around", "ul. <P.ULICA> <P.NRDOMU>/<P.NRLOKAL>", "ul. Długa 12/3"},
      {"every occurrence", "<P.PLEC><P.PLEC>-<P.PLEC>", "KK-K"},
      {"name without case, token as typed", "<p.nazwisko>|<P.Nazwisko>", "Kowalska|Kowalska"},
      {"date column", "<P.DATAUR>", "1980-12-01"},
      {"null and empty dates", "[<P.DTDEKLARLEK>][<P.DTDEKLARPIEL>]", "[][]"},
      {"time column, any case", "<godz>|<Godz>", "08:05|08:05"},
      {"time columns as HH:NN, null empty", "[<GODZ.DO>][<GODZ.OD>]", "[17:45][]"},
      {"null text", "[<L.NAZWISKO>]", "[]"},
      {"unknown placeholders stay", "<P.NIC> <ICD10> <>", "<P.NIC> J06 <>"},
      {"'>' before the first '<' stops everything", "a>b <P.NAZWISKO>", "a>b <P.NAZWISKO>"},
      {"'>' later stops the rest", "<ICD10> x> <P.IMIE>", "J06 x> <P.IMIE>"},
      {"no closing bracket", "<P.IMIE", "<P.IMIE"},
      {"token spans to the first '>'", "<A<ICD10> <ICD10>", "<AJ06 J06"},
      {"inserted value not rescanned", "<PORADA.KOD> <P.IMIE>", "<P.IMIE> Łucja"},
  };
  // One record serves every case, so the expected texts depend only on the content.
  const ListaPolRekordu rekord = rekordWizyty();
  for (const auto& p : przypadki) EXPECT_EQ(PodstawPola(p.tresc, rekord), p.wynik) << p.opis;
}

// The computed placeholders match only in upper case. "<lp>" stays because the record has no LP
// column, while "<data>" falls to the generic rule and finds the DATA column. They are replaced
// even after a '>' that has already stopped the generic rule.
TEST(PodstawPola, VisitComputedPlaceholders) {
  const Przypadek przypadki[] = {
      {"all three", "<LP>;<DATA>;<GODZ>", "7;2011-03-07;08:05"},
      {"every occurrence", "<LP>/<LP>", "7/7"},
      {"lower case goes to the generic rule", "<lp>|<data>", "<lp>|2011-03-07"},
      {"computed despite an early '>'", "> <LP> <DATA> <P.IMIE>", "> 7 2011-03-07 <P.IMIE>"},
      {"mixed with generic", "<LP>. <P.NAZWISKO> <ICD10>", "7. Kowalska J06"},
  };
  const ListaPolRekordu rekord = rekordWizyty();
  for (const auto& p : przypadki)
    EXPECT_EQ(KomorkaWizyty(p.tresc, rekord, 7, QDate(2011, 3, 7), QTime(8, 5)), p.wynik) << p.opis;
  // An invalid date and an invalid time both give empty text, even with an empty record.
  EXPECT_EQ(KomorkaWizyty("<DATA>|<GODZ>", ListaPolRekordu(), 1, QDate(), QTime()), "|");
  // GODZ comes from the time that is passed in, not from the record, so it works on an empty
  // record.
  EXPECT_EQ(KomorkaWizyty("<GODZ>", ListaPolRekordu(), 1, QDate(), QTime(17, 30)), "17:30");
}

// DTDEKLARLEK is used both as a bare column name and through the generic rule. The null L_PWZL
// stands for a declaration without a doctor.
TEST(PodstawPola, DeclarationComputedPlaceholders) {
  const ListaPolRekordu rekord({{"DTDEKLARLEK", QDate(2011, 3, 1)}, {"P_NAZWISKO", "Nowak"}, {"L_PWZL", QVariant()}});
  const Przypadek przypadki[] = {
      {"all three", "<LP>;<TYP_DEKLARACJI>;<DATA_DEKLARACJI>", "4;3;2011-03-31"},
      {"lower case stays", "<typ_deklaracji>|<Lp>", "<typ_deklaracji>|<Lp>"},
      {"bare declaration column by the generic rule", "<DTDEKLARLEK>", "2011-03-01"},
      {"doctor missing gives empty", "[<L.PWZL>] <P.NAZWISKO>", "[] Nowak"},
      {"computed despite an early '>'", "a>b <TYP_DEKLARACJI> <P.NAZWISKO>", "a>b 3 <P.NAZWISKO>"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(KomorkaDeklaracji(p.tresc, rekord, 4, 3, QDate(2011, 3, 31)), p.wynik)
        << p.opis;
}

// A content read once gives, row after row, the very cell the rules give:
// every case above and thousands of contents made of brackets, dots, the
// exports' own placeholders and query columns in any order.
TEST(PodstawPola, ContentReadOnceGivesTheCellsOfTheRules) {
  const ListaPolRekordu rekord = rekordWizyty();
  // Binds a placeholder name to a field position without regard to case, and returns -1 for a name
  // the record lacks. TrescKomorki resolves names through it once, when it reads the content.
  auto indeks = [&](const QString& nazwa) {
    for (int i = 0; i < rekord.pola.size(); ++i)
      if (rekord.pola[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  // Turns a field position into its cell text by the same TekstPola formatting that PodstawPola
  // uses.
  auto pole = [&](int i) { return TekstPola(rekord.pola[i].wartosc); };
  // The computed values given to komorka must follow the order of these lists: LP, date, time for
  // visits and LP, type, date for declarations.
  const QStringList wizyty{"<LP>", "<DATA>", "<GODZ>"}, deklaracje{"<LP>", "<TYP_DEKLARACJI>", "<DATA_DEKLARACJI>"};
  auto sprawdz = [&](const QString& tresc) {
    const TrescKomorki w(tresc, wizyty, indeks);
    // For lp 1 the date is 2011-03-08 and the time 08:06. For lp 27 the date is again 2011-03-08
    // (27 % 2 is 1) and the time 08:32. One parse is reused for both rows.
    for (int lp : {1, 27}) {
      const QDate d(2011, 3, 7 + lp % 2);
      const QTime g(8, 5 + lp);
      // komorka takes values that are already formatted, so the date and time are turned into text
      // here the same way the per-cell function formats them.
      ASSERT_EQ(w.komorka({QString::number(lp), d.toString("yyyy-MM-dd"), g.toString("HH:mm")}, pole, rekord),
                KomorkaWizyty(tresc, rekord, lp, d, g))
          << tresc.toStdString();
    }
    const TrescKomorki dk(tresc, deklaracje, indeks);
    ASSERT_EQ(dk.komorka({"4", "3", "2011-03-31"}, pole, rekord), KomorkaDeklaracji(tresc, rekord, 4, 3, QDate(2011, 3, 31)))
        << tresc.toStdString();
  };
  // Hand-picked contents put placeholders inside other tokens, e.g. "<P.<LP>>" and "<ICD<LP>>".
  // They also cover a stray '>' before and after tokens, the empty content, and a lone bracket.
  for (const QString& t : {QString("<P.NAZWISKO> <P.IMIE>"), QString("<<LP>>"), QString("<P.<LP>>"),
                           QString("> <P.NAZWISKO> <LP>"), QString("<ICD<LP>>"), QString("<ICD10> > <ICD<LP>>"),
                           QString("<LP><DATA><GODZ><ICD10>"), QString("<a<ICD10>"), QString("<DATA<LP>>"),
                           QString("<PORADA.KOD><P.IMIE>"), QString(""), QString("<"), QString(">"),
                           QString("<LP"), QString("<TYP_DEKLARACJI><DATA_DEKLARACJI>")})
    sprawdz(t);
  const QStringList kawalki{"<LP>", "<DATA>", "<GODZ>", "<TYP_DEKLARACJI>", "<DATA_DEKLARACJI>", "<P.NAZWISKO>",
                            "<p.imie>", "<ICD10>", "<", ">", ".", "P", "x", " ", "<P.", "NAZWISKO>", "<NIC>", "<lp>",
                            "<<", ">>", "<DA", "TA>", "ICD10", "<PORADA.KOD>", "Ł"};
  // The fixed seed makes the same 20000 contents on every run, so a failure can be reproduced.
  std::mt19937 los(7);
  for (int n = 0; n < 20000; ++n) {
    QString t;
    // From 0 to 8 pieces, so the empty content is included. Pieces such as "<DA" and "TA>" can
    // join into whole placeholders.
    const int dlugosc = static_cast<int>(los() % 9);
    for (int i = 0; i < dlugosc; ++i) t += kawalki[static_cast<int>(los() % kawalki.size())];
    sprawdz(t);
  }
}
