/*
 * Tests the patient printouts. They cover the variables that Zmienna answers for a page of the
 * patient list opened by OtworzStrone, and finding the card printer by name. They also cover the
 * list printout, which DrukujListe sends to a test preview, and the card printout, which
 * DrukujKarte sends straight to a printer. Each test fills a BazaTestowa with inserts and prints
 * with the templates from the source tree. It then reads back what PodgladTestowy collected, or
 * the PDF files the printers installed by ZDrukarkami wrote, and checks the text, page count, page
 * size, images and barcodes.
 */
#include "patients/WydrukiPacjentow.h"
#include "patients/WydrukiPacjentowDane.h"
#include "patients/WydrukiPacjentowReguly.h"

#include "db/Dataset.h"
#include "reports/Drukarki.h"
#include "reports/Raport.h"
#include "support/BazaTestowa.h"
#include "support/DrukarkiTestowe.h"
#include "support/PlikPdf.h"
#include "support/PodgladTestowy.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace WydrukiPacjentow;

namespace {

// Templates come from the templates directory under the source tree, whose path ORBE_SOURCE_DIR
// gives at build time, so each test prints with the template files kept beside the code.
const QString Szablony = QStringLiteral(ORBE_SOURCE_DIR "/templates/");

// Doctor 1 is in use and doctor 2 is marked removed (USUN 'T'). Patient 1 has a full address with
// a flat and doctor 1, patient 2 belongs to the removed doctor, and patient 3 has neither address
// nor doctor. Patient 4 is inactive (AKTYW 'N'), so it shows only when removed patients are asked
// for.
void wypelnij(BazaTestowa& baza) {
  baza.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'Kowalski', 'Jan', '1234567', 255, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'Usunięty', 'Adam', '1111111', 0, 'T')",
      "insert into PACJENCI (ID, LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP, POCZTA, DATAUR, DTDEKLARLEK, AKTYW) "
      "values (1, 1, 'Kowalska', 'Anna', '85051701234', 'Lipowa', '3', '12', '00-950', 'Warszawa', '1985-05-17', '2024-01-15', 'T')",
      "insert into PACJENCI (ID, LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, KODP, POCZTA, DATAUR, AKTYW) "
      "values (2, 2, 'Żółkiewski', 'Łukasz', '90010112345', 'Długa', '7', '30-001', 'Kraków', '1990-01-01', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (3, 'Nowak', 'Ewa', '02270803628', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (4, 'Kowalczyk', 'Usunięta', '75030512345', 'N')",
  });
}

}  // namespace

TEST(WydrukiPacjentow, VariablesOfTheListAndTheCurrentRow) {
  BazaTestowa baza;
  wypelnij(baza);
  // The three arguments of BudujWarunki line up with the filter flag, filter text and removed flag
  // that DrukujListe takes. Here there is no filter and no removed patients, on page 0, so the
  // three active patients are the rows.
  auto dane = OtworzStrone(baza.polaczenie(), WarunkiPacjentow::BudujWarunki(false, {}, false), 0);
  dane->moveTo(2);  // Żółkiewski
  // These cases fill StronaListy by position: filter on, filter text, row count, zero-based page
  // index, page count and, in ponad, a flag for a count over the limit. So 1234 rows on index 2 of
  // 13 read "1234  (Strona 3/13)", zero pages still read "Strona 1/1", and the flag gives "ponad 1
  // 000" with a space in the thousands and no page total.
  const StronaListy wlaczony{true, QStringLiteral("kow"), 1234, 2, 13};
  const StronaListy wylaczony{false, QStringLiteral("kow"), 0, 0, 1};
  const StronaListy ponad{true, QStringLiteral("k"), 1000, 4, 0, true};
  struct Przypadek {
    const char* nazwa;
    const StronaListy* strona;
    std::optional<QString> wartosc;
  };
  // An empty QString is an answer that prints nothing, while nullopt leaves the name to the
  // dataset. Names match only in their own case, so "PESEL" and "Filtr" go unanswered, and
  // computed fields such as _adres are left to the dataset as well.
  const Przypadek tabela[] = {
      {"filtr", &wlaczony, QStringLiteral("kow")},
      {"filtr", &wylaczony, QString()},  // the box still holds text
      {"wynikow", &wlaczony, QStringLiteral("1234  (Strona 3/13)")},
      {"wynikow", &wylaczony, QStringLiteral("0  (Strona 1/1)")},
      {"wynikow", &ponad, QStringLiteral("ponad 1 000  (Strona 5)")},
      {"nazwisko", &wlaczony, QStringLiteral("Żółkiewski")},
      {"imie", &wlaczony, QStringLiteral("Łukasz")},
      {"pesel", &wlaczony, QStringLiteral("90010112345")},
      {"PESEL", &wlaczony, std::nullopt},
      {"Filtr", &wlaczony, std::nullopt},
      {"_adres", &wlaczony, std::nullopt},
  };
  for (const auto& p : tabela) EXPECT_EQ(Zmienna(QString::fromUtf8(p.nazwa), *p.strona, dane.get()), p.wartosc) << p.nazwa;
  // Without a dataset a row variable is still answered, with an empty string.
  EXPECT_EQ(Zmienna(QStringLiteral("nazwisko"), wlaczony, nullptr), QString());
  // The computed address adds the flat after a slash only when the row has one: "Długa 7" here,
  // "Lipowa 3/12" for patient 1.
  EXPECT_EQ(dane->text("_adres"), "Długa 7");
  EXPECT_EQ(dane->text("_lekarz_name"), "");  // a removed doctor is not looked up
  dane->first();
  EXPECT_EQ(dane->text("_adres"), "Lipowa 3/12");
  EXPECT_EQ(dane->text("_lekarz_name"), "Kowalski Jan");
  EXPECT_EQ(dane->text("_lekarz_pwzl"), "1234567");
}

TEST(WydrukiPacjentow, CardPrinterIsFoundInOtherLetterCase) {
  // ZDrukarkami puts PDF at index 0 and the card printer at index 1. The name must match whole, in
  // any letter case, so "Zebra" alone gives -1 just like an unknown name.
  ZDrukarkami d({"PDF", "Zebra ZC300 USB"});
  EXPECT_EQ(SprawdzDrukarkeKart(QStringLiteral("zebra zc300 usb")), 1);
  EXPECT_EQ(SprawdzDrukarkeKart(QStringLiteral("ZEBRA ZC300 USB")), 1);
  EXPECT_EQ(SprawdzDrukarkeKart(QStringLiteral("---")), -1);
  EXPECT_EQ(SprawdzDrukarkeKart(QStringLiteral("Zebra")), -1);
}

TEST(WydrukiPacjentow, ListPrintoutShowsThePageWithFilterAndCount) {
  BazaTestowa baza;
  wypelnij(baza);
  PodgladTestowy podglad;
  Raport raport;
  struct Przypadek {
    bool filtrWlaczony;
    const char* tekst;
    bool usunieci;
    QStringList sa, nieMa;
    const char* wynikow;
  };
  // Each case gives filter on, filter text, removed included, texts the PDF must hold, texts it
  // must not hold, and the count line of the preview. With the filter off "kow" is ignored and all
  // three active patients print, with dates as dd-MM-yyyy. "7503" finds the inactive patient by
  // PESEL only because removed ones are included, and a text matching nothing prints "Brak
  // pacjentów do wydruku." with a count of 0.
  const Przypadek tabela[] = {
      {false, "kow", false, {"Kowalska Anna", "Żółkiewski Łukasz", "Nowak Ewa", "Lipowa 3/12", "Kowalski Jan", "17-05-1985", "15-01-2024"},
       {"Filtr:", "Usunięta"}, "3  (Strona 1/1)"},
      {true, "kow", false, {"Filtr:", "kow", "Kowalska Anna"}, {"Nowak", "Żółkiewski", "Usunięta"}, "1  (Strona 1/1)"},
      {true, "7503", true, {"Kowalczyk Usunięta"}, {"Kowalska"}, "1  (Strona 1/1)"},
      {true, "Brak Takiego", false, {"Filtr:", "Brak Takiego", "Brak pacjentów do wydruku."}, {"Kowalska"}, "0  (Strona 1/1)"},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.tekst);
    DrukujListe(raport, baza.polaczenie(), Szablony, p.filtrWlaczony, QString::fromUtf8(p.tekst), p.usunieci, 0, nullptr);
    const auto& w = podglad.ostatni();
    EXPECT_EQ(w.tytul, "Pacjenci");
    // The count line is looked for in the preview's own text; the patient rows are looked for in
    // the text taken from its PDF.
    EXPECT_TRUE(w.tekst.contains(QString::fromUtf8(p.wynikow))) << w.tekst.toStdString();
    const QString t = PlikPdf::Tekst(w.pdf);
    EXPECT_TRUE(t.contains("Wykaz pacjentów"));
    for (const QString& s : p.sa) EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    for (const QString& s : p.nieMa) EXPECT_FALSE(t.contains(s)) << s.toStdString();
  }
  // Each DrukujListe call opens one preview, so the four cases leave four printouts.
  ASSERT_EQ(podglad.wydruki.size(), 4);
  PlikPdf::DoPng(podglad.wydruki[0].pdf, QDir(ORBE_BIN_DIR).filePath("Pacjenci.png"), 1, 80);
}

TEST(WydrukiPacjentow, ListPrintoutOfTheSecondPage) {
  BazaTestowa baza;
  QStringList wstaw;
  for (int i = 1; i <= 130; ++i)
    wstaw << QStringLiteral("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (%1, 'Pacjent%2', 'Jan', '%3', 'T')")
                 .arg(i)
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(80000000000LL + i);
  baza.wykonaj(wstaw);
  PodgladTestowy podglad;
  Raport raport;
  // Page index 1 is the second page. With 130 rows and the second page running from Pacjent101 to
  // Pacjent130, a page holds 100 rows, so there are two pages.
  DrukujListe(raport, baza.polaczenie(), Szablony, false, {}, false, 1, nullptr);
  const auto& w = podglad.ostatni();
  EXPECT_TRUE(w.tekst.contains("130  (Strona 2/2)"));
  const QString t = PlikPdf::Tekst(w.pdf);
  EXPECT_TRUE(t.contains("Pacjent101 Jan"));
  EXPECT_TRUE(t.contains("Pacjent130 Jan"));
  EXPECT_FALSE(t.contains("Pacjent100 "));
}

TEST(WydrukiPacjentow, CardGoesToTheCardPrinterAsOnePageWithThePeselBarcode) {
  BazaTestowa baza;
  wypelnij(baza);
  ZDrukarkami drukarki({"PDF", "Zebra ZC300 USB"});
  PodgladTestowy podglad;
  Raport raport;
  // Found once and used for all three cards; -1 would mean no such printer is installed.
  const int indeks = SprawdzDrukarkeKart(QStringLiteral("zebra zc300 usb"));
  // The card is chosen by patient ID 2, Żółkiewski.
  ASSERT_TRUE(DrukujKarte(raport, baza.polaczenie(), Szablony, 2, indeks));
  EXPECT_TRUE(podglad.wydruki.isEmpty());  // no preview
  ASSERT_EQ(drukarki->uzyte, QStringList{"Zebra ZC300 USB"});
  // The test printers write each job to a numbered file in their directory, so the first card is
  // wydruk1.pdf and the second wydruk2.pdf.
  const QString pdf = drukarki->dir.filePath("wydruk1.pdf");
  EXPECT_EQ(PlikPdf::Strony(pdf), 1);
  EXPECT_EQ(PlikPdf::RozmiarStrony(pdf), "243 x 153");  // CR80, 85.60 x 53.98 mm in whole points
  const QString t = PlikPdf::Tekst(pdf);
  EXPECT_TRUE(t.contains("Żółkiewski Łukasz")) << t.toStdString();
  EXPECT_TRUE(t.contains("90010112345"));
  // The single image is the barcode, whose encoded text Kody reports.
  EXPECT_EQ(PlikPdf::Obrazy(pdf), 1);
  EXPECT_EQ(raport.Kody(), QStringList{"90010112345"});
  PlikPdf::DoPng(pdf, QDir(ORBE_BIN_DIR).filePath("Karta.png"), 1, 200);

  // From the list: the card of the current row.
  auto lista = OtworzStrone(baza.polaczenie(), WarunkiPacjentow::BudujWarunki(false, {}, false), 0);
  // locate moves the list's cursor to patient 3, and the DrukujKarte overload that takes the list
  // prints whichever row is current.
  ASSERT_TRUE(lista->locate("ID", 3));
  ASSERT_TRUE(DrukujKarte(raport, Szablony, *lista, indeks));
  EXPECT_EQ(raport.Kody(), QStringList{"02270803628"});
  EXPECT_TRUE(PlikPdf::Tekst(drukarki->dir.filePath("wydruk2.pdf")).contains("Nowak Ewa"));
  // Printing the card leaves the list on the same row.
  EXPECT_EQ(lista->text("ID"), "3");

  // Not installed: nothing is printed and nothing reported.
  EXPECT_FALSE(DrukujKarte(raport, baza.polaczenie(), Szablony, 2, SprawdzDrukarkeKart(QStringLiteral("---"))));
  // The refused card adds no name to the printers used.
  EXPECT_EQ(drukarki->uzyte.size(), 2);
}
