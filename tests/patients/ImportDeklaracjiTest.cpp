/*
 * Runs ImportujDeklaracje end to end against a test database seeded with two doctors, writing
 * lists and logs into the database's folder. The fixture's importuj writes the lines as
 * Windows-1250, records progress callbacks and messages, and passes a fixed start time so file
 * names are predictable. Tests cover inserting versus overwriting patients, skipping unchanged
 * rows, dates and doctor matching, unreadable lines, header errors, UTF-8 detection, replacing
 * files within a minute, rows locked by another connection, and BlokadaImportu refusing a
 * concurrent import.
 */
#include "common/Win1250.h"
#include "patients/ImportDeklaracji.h"
#include "patients/ImportDeklaracjiBlokada.h"
#include "patients/Pesel.h"
#include "db/Statement.h"
#include "support/BazaTestowa.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace ImportDeklaracji;

namespace {

// A valid PESEL from its first ten digits.
QString pesel(const QString& dziesiec) {
  // Weights 1,3,7,9 repeat over the ten digits. For '0523210124' the sum is 84, so the check digit
  // is (10 - 4) % 10 = 6, giving anna's 05232101246; the outer % 10 turns a remainder of 0 into
  // digit 0.
  static const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += dziesiec[i].digitValue() * wagi[i];
  return dziesiec + QString::number((10 - suma % 10) % 10);
}

// Spaces and mixed case on purpose, so every test also passes through the loose name matching.
const QString kNaglowek =
    " PESEL ;nazwisko;Imię;Data urodzenia;Kod pocztowy;Miejscowość;Ulica;Nr domu;Nr lokalu;Gmina;Powiat;"
    "Województwo;PŁEĆ;Typ deklaracji;Data operacji;Nr prawa wyk. zaw. lek.;PESEL lekarza";

// The defaults give a type-1 declaration dated 2023-02-01 with no doctor keys, sex K and birth
// date 2005-03-21, which agree with anna's PESEL.
QString linia(const QString& p, const QString& nazwisko, const QString& typ = "1", const QString& data = "2023-02-01",
              const QString& pwzl = "", const QString& peselLekarza = "", const QString& plec = "K",
              const QString& ur = "2005-03-21") {
  // Nr lokalu, the ninth field, is left empty so the overwrite test sees an old value cleared.
  return QStringList{p, nazwisko, "ANNA", ur, "00-950", "WARSZAWA", "POLNA", "1", "", "WARSZAWA", "WARSZAWA",
                     "MAZOWIECKIE", plec, typ, data, pwzl, peselLekarza}
      .join(';');
}

class Import : public ::testing::Test {
 protected:
  // Doctor 1 has licence 1234567 and PESEL 70010112345; doctor 2 has 7654321 and 80010112345.
  void SetUp() override {
    baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, PWZL, PESEL, USUN) values (1, 'NOWAK', '1234567', '70010112345', 'N')",
                  "insert into LEKARZE (ID, NAZWISKO, PWZL, PESEL, USUN) values (2, 'KOWAL', '7654321', '80010112345', 'N')"});
  }
  QString plik(const QStringList& linie) {
    const QString p = baza.katalog() + "deklaracje.csv";
    Win1250::zapiszLinie(p, linie);
    return p;
  }
  WynikImportu importuj(const QStringList& linie) { return importujPlik(plik(linie)); }
  // Each run clears the messages and installs callbacks recording the announced maximum, the step
  // count and whether progress is open.
  WynikImportu importujPlik(const QString& p) {
    komunikaty.clear();
    PostepImportu postep;
    postep.rozpocznij = [this](int n) { maksimum = n, kroki = 0, otwarty = true; };
    postep.krok = [this] { ++kroki; };
    postep.zakoncz = [this] { otwarty = false; };
    return ImportujDeklaracje(baza.polaczenie(), p, baza.katalog(), postep,
                              [this](const QString& k) { komunikaty << k; }, start);
  }
  QVariant pole(const QString& p, const QString& kolumna) {
    return baza.wartosc(QString("select %1 from PACJENCI where PESEL = '%2'").arg(kolumna, p));
  }
  BazaTestowa baza;
  QStringList komunikaty;
  // maksimum starts at -1 so a run that never opens progress can be told apart.
  int maksimum = -1, kroki = 0;
  bool otwarty = false;
  QDateTime start{QDate(2026, 12, 11), QTime(9, 5)};
  const QString anna = "05232101246";
};

// maksimum counts the header plus each remaining record, 2 here, while krok fires once for the
// record.
TEST_F(Import, TitleAndBlankLinesAnywhereAreIgnoredAndHeaderNamesMatchLoosely) {
  const WynikImportu w = importuj({TytulListy, "", kNaglowek, "", linia(anna, "NOWA"), TytulListy, ""});
  EXPECT_FALSE(w.bladNaglowka);
  EXPECT_EQ(w.listy.dodane, QStringList({anna + ";NOWA;ANNA"}));
  EXPECT_EQ(maksimum, 2);  // the header and one record
  EXPECT_EQ(kroki, 1);
  EXPECT_FALSE(otwarty);
  EXPECT_EQ(pole(anna, "AKTYW").toString(), "T");
  EXPECT_GT(pole(anna, "ID").toInt(), 0);
}

// The stored patient keeps ID 50 but takes every other column from the file, so the file's empty
// Nr lokalu clears '7'.
TEST_F(Import, AnExistingPatientIsOverwrittenWholeAndBecomesActive) {
  baza.wykonaj({QString("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, NRLOKAL, GMINA, AKTYW, DTDEKLARPIEL) "
                        "values (50, 'STARA', 'X', '%1', '7', 'STARA GMINA', 'N', '2020-05-05')")
                    .arg(anna)});
  const WynikImportu w = importuj({kNaglowek, linia(anna, "NOWA")});
  EXPECT_EQ(w.listy.zaktualizowane, QStringList({anna + ";NOWA;ANNA"}));
  EXPECT_TRUE(w.listy.dodane.isEmpty());
  EXPECT_EQ(pole(anna, "ID").toInt(), 50);
  EXPECT_EQ(pole(anna, "NAZWISKO").toString(), "NOWA");
  EXPECT_EQ(pole(anna, "NRLOKAL").toString(), "");  // empty in the file, empty now
  EXPECT_EQ(pole(anna, "GMINA").toString(), "WARSZAWA");
  EXPECT_EQ(pole(anna, "AKTYW").toString(), "T");
  EXPECT_EQ(pole(anna, "DATAUR").toDate(), QDate(2005, 3, 21));
  // Type 1 sets the doctor's declaration date and keeps the nurse's.
  EXPECT_EQ(pole(anna, "DTDEKLARLEK").toDate(), QDate(2023, 2, 1));
  EXPECT_EQ(pole(anna, "DTDEKLARPIEL").toDate(), QDate(2020, 5, 5));
}

TEST_F(Import, ALineThatRepeatsTheRegisterWritesNothingYetCountsAsUpdated) {
  // From '0523210125' the sum is 87, giving check digit 3.
  const QString ola = pesel("0523210125");
  const QStringList plik = {kNaglowek, linia(anna, "NOWA"), linia(ola, "KOT", "3", "2024-01-10", "1234567")};
  importuj(plik);
  // The record versions of all patients in ID order form a fingerprint; an equal string after the
  // rerun shows no row was rewritten.
  const QString wersje = "select list(V, ',') from (select RDB$RECORD_VERSION as V from PACJENCI order by ID)";
  const QString przed = baza.wartosc(wersje).toString();
  // The same file again: every line is reported as before, no patient is written.
  const WynikImportu w = importuj(plik);
  EXPECT_EQ(w.listy.zaktualizowane, QStringList({anna + ";NOWA;ANNA", ola + ";KOT;ANNA"}));
  EXPECT_TRUE(w.listy.dodane.isEmpty());
  EXPECT_EQ(baza.wartosc(wersje).toString(), przed);
  // A change of one byte is written: a trailing blank, another doctor, an older
  // nurse's declaration date, a patient made inactive meanwhile.
  struct Przypadek {
    QString linia, kolumna;
    QVariant wartosc;
  } tabela[] = {
      {linia(anna, "NOWA "), "NAZWISKO", "NOWA "},
      {linia(anna, "NOWA", "1", "2023-02-01", "7654321"), "LEKARZ_ID", 2},
      {linia(anna, "NOWA", "3", "2019-01-01"), "DTDEKLARPIEL", QDate(2019, 1, 1)},
  };
  // Each case changes one detail: a trailing blank, licence 7654321 giving doctor 2, type 3 with
  // an older nurse's date.
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.linia.toStdString());
    importuj({kNaglowek, p.linia});
    EXPECT_EQ(pole(anna, p.kolumna), p.wartosc);
  }
  // Only AKTYW differs from the file for ola, and the rerun turns it back to 'T'.
  baza.wykonaj({QString("update PACJENCI set AKTYW = 'N' where PESEL = '%1'").arg(ola)});
  importuj(plik);
  EXPECT_EQ(pole(ola, "AKTYW").toString(), "T");
  EXPECT_EQ(pole(anna, "NAZWISKO").toString(), "NOWA");
}

// Type 1 with a known licence gets doctor 1 and only the doctor's date. Type 3 with licence 'brak'
// falls back to PESEL and doctor 2, with only the nurse's date. Type 2 without keys gets neither
// and is the one patient without a doctor. Type 'x' still finds doctor 2 by licence but sets no
// date.
TEST_F(Import, DeclarationTypesAndDoctorsAreMatched) {
  struct Przypadek {
    QString pesel, typ, pwzl, peselLekarza;
    int lekarz;
    bool dataLek, dataPiel;
  };
  const QList<Przypadek> przypadki = {
      {pesel("8501011234"), "1", "1234567", "", 1, true, false},
      {pesel("8501011235"), "3", "brak", "80010112345", 2, false, true},
      {pesel("8501011236"), "2", "", "", 0, false, false},
      {pesel("8501011237"), "x", "7654321", "70010112345", 2, false, false},
  };
  QStringList linie{kNaglowek};
  for (const auto& p : przypadki) linie << linia(p.pesel, "TEST", p.typ, "2023-02-01", p.pwzl, p.peselLekarza, "M", "1985-01-01");
  const WynikImportu w = importuj(linie);
  EXPECT_EQ(w.listy.dodane.size(), 4);
  for (const auto& p : przypadki) {
    EXPECT_EQ(pole(p.pesel, "LEKARZ_ID").toInt(), p.lekarz) << p.pesel.toStdString();
    EXPECT_EQ(!pole(p.pesel, "DTDEKLARLEK").isNull(), p.dataLek) << p.pesel.toStdString();
    EXPECT_EQ(!pole(p.pesel, "DTDEKLARPIEL").isNull(), p.dataPiel) << p.pesel.toStdString();
  }
  const QStringList bezLekarza = w.listy.lista(ListaUwag::BezLekarza);
  ASSERT_EQ(bezLekarza.size(), 1);
  EXPECT_TRUE(bezLekarza[0].startsWith(przypadki[2].pesel));
  // The name comes from the fixture's start time; the first line is the count.
  const QString plikUwag = NazwaPlikuUwag(ListaUwag::BezLekarza, KatalogLogow(baza.katalog()), "2026-12-11_0905");
  EXPECT_EQ(Win1250::czytajLinie(plikUwag).value(0), "Ilość pacjentów bez przypisanego lekarza: 1");
}

// After the header: one line without PESEL, one too short, one with a 70-character surname over
// the 64 limit, and one good line, the only one written.
TEST_F(Import, LinesThatCannotBeWrittenAreListedAndTheRestGoesOn) {
  const WynikImportu w = importuj({kNaglowek, linia("", "BEZPESELU"), "12345;KROTKA", linia(anna, QString(70, 'X')),
                                   linia(pesel("9001011234"), "DOBRA", "1", "2023-02-01", "1234567", "", "K", "1990-01-01")});
  EXPECT_EQ(w.listy.dodane, QStringList({pesel("9001011234") + ";DOBRA;ANNA"}));
  EXPECT_EQ(w.listy.lista(ListaUwag::BezPesel).size(), 1);
  EXPECT_EQ(w.listy.lista(ListaUwag::Nieczytelne).size(), 2);
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI").toInt(), 1);
  EXPECT_TRUE(w.log.join('\n').contains("POMINIĘTO: 2"));
  EXPECT_FALSE(otwarty);
  // Every attention message, then the log's closing message.
  EXPECT_EQ(komunikaty.size(), 3);
  EXPECT_TRUE(komunikaty.last().startsWith("Szczegóły aktualizacji zapisano w pliku:\n"));
}

// Renaming Gmina removes a required name, so nothing is written, yet the log still carries the
// empty sections.
TEST_F(Import, AHeaderWithoutARequiredNameImportsNothing) {
  QString bezGminy = kNaglowek;
  bezGminy.replace("Gmina;", "Inna;");
  const WynikImportu w = importuj({bezGminy, linia(anna, "NOWA")});
  EXPECT_TRUE(w.bladNaglowka);
  // The format error and, on the line under it, what is missing.
  EXPECT_EQ(komunikaty.value(0), BladFormatu + "\nbrak kolumn: Gmina");
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI").toInt(), 0);
  const QStringList log = Win1250::czytajLinie(w.plikLogu);
  EXPECT_EQ(log.value(0), "Log aktualizacji 2026-12-11 09:05");
  EXPECT_EQ(log.value(2), BladFormatu);
  EXPECT_EQ(log.value(3), "brak kolumn: Gmina");
  EXPECT_TRUE(log.contains("ZAKTUALIZOWANO: 0"));
}

// A record line in place of a header matches no name, so its reason starts 'brak kolumn: '; two
// missing names are joined with ', ' in column order.
TEST_F(Import, TheFormatErrorSaysWhyOnItsSecondLine) {
  QString bezDwoch = kNaglowek;
  bezDwoch.replace("Gmina;", "").replace("PŁEĆ;", "Plec;");
  const struct {
    const char* opis;
    QStringList linie;
    QString powod;
  } przypadki[] = {
      {"two names missing", {bezDwoch, linia(anna, "NOWA")}, "brak kolumn: Gmina, Płeć"},
      {"only the title", {TytulListy, ""}, "plik jest pusty"},
      {"records without a header", {linia(anna, "NOWA")}, "brak kolumn: "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const WynikImportu w = importuj(p.linie);
    EXPECT_TRUE(w.bladNaglowka);
    ASSERT_FALSE(komunikaty.isEmpty());
    EXPECT_TRUE(komunikaty.first().startsWith(BladFormatu + "\n" + p.powod)) << komunikaty.first().toStdString();
    EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI").toInt(), 0);
  }
}

// The same letters are written as UTF-8, once after the three-byte byte order mark and once
// without it; both must read back intact.
TEST_F(Import, AUtf8FileWithOrWithoutItsMarkIsReadAsWhatItIs) {
  const QString p = baza.katalog() + "deklaracje.csv";
  for (const bool znak : {true, false}) {
    SCOPED_TRACE(znak ? "with the mark" : "without the mark");
    baza.wykonaj({"delete from PACJENCI"});
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (znak) f.write("\xEF\xBB\xBF");
    f.write((kNaglowek + "\r\n" + linia(anna, QStringLiteral("ŻÓŁĆ-GĘŚLA")) + "\r\n").toUtf8());
    f.close();
    const WynikImportu w = importujPlik(p);
    EXPECT_FALSE(w.bladNaglowka);
    EXPECT_EQ(pole(anna, "NAZWISKO").toString(), QStringLiteral("ŻÓŁĆ-GĘŚLA"));
  }
  // A Windows-1250 list with the same letters is still read as Windows-1250.
  baza.wykonaj({"delete from PACJENCI"});
  EXPECT_FALSE(importuj({kNaglowek, linia(anna, QStringLiteral("ŻÓŁĆ-GĘŚLA"))}).bladNaglowka);
  EXPECT_EQ(pole(anna, "NAZWISKO").toString(), QStringLiteral("ŻÓŁĆ-GĘŚLA"));
}

// Both runs share the stamp 2026-12-11_0905, so the second overwrites the BezPesel file and Logi
// holds just the log and that file.
TEST_F(Import, ASecondImportInTheSameMinuteReplacesTheFiles) {
  importuj({kNaglowek, linia("", "A"), linia("", "B")});
  const WynikImportu w = importuj({kNaglowek, linia("", "C")});
  const QString bezPesel = NazwaPlikuUwag(ListaUwag::BezPesel, KatalogLogow(baza.katalog()), "2026-12-11_0905");
  EXPECT_EQ(Win1250::czytajLinie(bezPesel).size(), 2);  // the count line and C only
  EXPECT_EQ(QDir(KatalogLogow(baza.katalog())).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(w.plikLogu, NazwaLoguAktualizacji(KatalogLogow(baza.katalog()), "2026-12-11_0905"));
}

// The other connection's uncommitted update locks the row; the import lists anna instead of
// failing, and after the rollback the old surname shows nothing was written.
TEST_F(Import, ARowLockedByAnotherWorkstationIsListedAndNothingHalfIsWritten) {
  baza.wykonaj({QString("insert into PACJENCI (ID, NAZWISKO, PESEL, AKTYW) values (1, 'ZAJETA', '%1', 'T')").arg(anna)});
  auto drugie = baza.drugiePolaczenie();
  Statement blokada(*drugie, "update PACJENCI set IMIE = 'Z' where ID = 1");
  blokada.execute();
  const WynikImportu w = importuj({kNaglowek, linia(anna, "NOWA")});
  EXPECT_EQ(w.listy.lista(ListaUwag::Nieczytelne).size(), 1);
  drugie->rollbackRetaining();
  EXPECT_EQ(pole(anna, "NAZWISKO").toString(), "ZAJETA");
}

// Two workstations importing the same file at once: the second is refused
// before it reads or writes anything, naming the first; every PESEL is there once.
TEST_F(Import, ASecondImportWhileOneRunsIsRefusedNamingTheWorkstationAndEveryPeselIsThereOnce) {
  QStringList linie{kNaglowek};
  // Fifty PESELs from '85010' plus a five-digit index, e.g. i = 7 gives '8501000007' and its check
  // digit.
  for (int i = 0; i < 50; ++i) linie << linia(pesel(QString("85010%1").arg(i, 5, 10, QChar('0'))), "NOWAK");
  // These session variables supply the workstation and user named in the refusal.
  baza.polaczenie().setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-1");
  baza.polaczenie().setSessionVariable("ORBE_UZYTKOWNIK", "anna");
  auto drugie = baza.drugiePolaczenie();
  drugie->setSessionVariable("ORBE_STANOWISKO", "REJESTRACJA-2");
  const QString sciezka = plik(linie);

  QString odmowa;
  int wKroku = -1;
  PostepImportu postep;
  // At step 10 the first import is mid-run; the second connection's call must throw ImportTrwa,
  // and any other exception would escape this callback.
  postep.krok = [&] {
    if (++kroki != 10) return;
    wKroku = kroki;
    try {
      ImportujDeklaracje(*drugie, sciezka, baza.katalog() + "drugie/", {}, [](const QString&) {});
    } catch (const ImportTrwa& e) {
      odmowa = e.message();
    }
  };
  const WynikImportu w =
      ImportujDeklaracje(baza.polaczenie(), sciezka, baza.katalog(), postep, [](const QString&) {}, start);
  EXPECT_EQ(wKroku, 10);
  EXPECT_TRUE(odmowa.startsWith("Import listy pacjentów trwa już na innym stanowisku: REJESTRACJA-1 (anna), od "))
      << odmowa.toStdString();
  EXPECT_TRUE(odmowa.contains("Nic nie zostało zaimportowane")) << odmowa.toStdString();
  EXPECT_FALSE(QDir(baza.katalog() + "drugie/").exists()) << "the refused import wrote no log";
  EXPECT_EQ(w.listy.dodane.size(), 50);
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI").toInt(), 50);
  EXPECT_EQ(baza.wartosc("select count(distinct PESEL) from PACJENCI").toInt(), 50);

  // Once it is over the other workstation imports: the same file updates every patient.
  const WynikImportu w2 = ImportujDeklaracje(*drugie, sciezka, baza.katalog() + "drugie/", {}, [](const QString&) {});
  EXPECT_EQ(w2.listy.zaktualizowane.size(), 50);
  EXPECT_EQ(baza.wartosc("select count(*) from PACJENCI").toInt(), 50);
}

TEST_F(Import, TheLockGoesWithAnImportThatFailsAndWithAWorkstationThatVanishes) {
  // A run cut short by an error (its log cannot be written: the data folder
  // is a file) lets the next one in.
  QFile zwykly(baza.katalog() + "zwykly");
  ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
  zwykly.close();
  // The log folder path names an existing file, so the run throws; the lock taken next on drugie
  // shows that run released it.
  EXPECT_ANY_THROW(ImportujDeklaracje(baza.polaczenie(), plik({kNaglowek, linia(anna, "NOWA")}),
                                      baza.katalog() + "zwykly/", {}, [](const QString&) {}));
  auto drugie = baza.drugiePolaczenie();
  { const BlokadaImportu b(*drugie); }
  // A workstation whose attachment is gone holds nothing.
  auto trzecie = baza.drugiePolaczenie();
  // While trzecie's lock lives, drugie is refused; once it is destroyed, drugie gets in.
  auto blokada = std::make_unique<BlokadaImportu>(*trzecie);
  EXPECT_THROW(BlokadaImportu{*drugie}, ImportTrwa);
  blokada.reset();
  EXPECT_NO_THROW(BlokadaImportu{*drugie});
}

// Unknown parts are left out: an empty user drops the parentheses, and an empty workstation with
// an invalid time drops everything before the final sentence; the time shows as dd-MM-yyyy HH:mm.
TEST(KomunikatImportTrwa, NamesWhatIsKnown) {
  const QDateTime od(QDate(2026, 12, 11), QTime(8, 5));
  const QString dalej = ".\nNic nie zostało zaimportowane; spróbuj ponownie, gdy tamten import się zakończy.";
  EXPECT_EQ(KomunikatImportTrwa("REJ-1", "anna", od),
            "Import listy pacjentów trwa już na innym stanowisku: REJ-1 (anna), od 11-12-2026 08:05" + dalej);
  EXPECT_EQ(KomunikatImportTrwa("REJ-1", "", od),
            "Import listy pacjentów trwa już na innym stanowisku: REJ-1, od 11-12-2026 08:05" + dalej);
  EXPECT_EQ(KomunikatImportTrwa("", "", {}), "Import listy pacjentów trwa już na innym stanowisku" + dalej);
}

}  // namespace
