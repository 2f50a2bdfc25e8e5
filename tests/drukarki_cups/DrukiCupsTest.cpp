// The three printouts through a real CUPS queue: the admission ticket, the
// patient card and the day's visit list, each read back from the PDF file the
// queue writes (cups-pdf), the card's barcode with zbarimg. Needs the queue of
// scripts/start-test-cups.sh: ORBE_TEST_DRUKARKA names it (the system's
// default printer) and ORBE_TEST_DRUKARKA_PDF the folder of its files.
//
// cups-pdf distils each job again through PostScript: the page looks as the
// program drew it, but letters beyond Latin-1 lose their text mapping on the
// way (pdftotext reads "Wi niewska"), and runs of blanks become one. So the
// names here are plain ASCII and texts are compared with blanks simplified;
// the printouts' Polish letters are checked on the program's own PDFs in the
// tests of each printout.
#include "admin/TForm_Opcje.h"
#include "app/StanProgramu.h"
#include "patients/WydrukiPacjentow.h"
#include "reports/Drukarki.h"
#include "reports/PodgladRaportu.h"
#include "reports/Raport.h"
#include "schedule/WykazWizyt.h"
#include "support/BazaTestowa.h"
#include "support/PlikPdf.h"
#include "visits/Bilet.h"
#include "visits/BiletReguly.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString Szablony = QStringLiteral(ORBE_SOURCE_DIR "/templates/");
QString kolejka() { return qEnvironmentVariable("ORBE_TEST_DRUKARKA"); }
QString katalogPdf() { return qEnvironmentVariable("ORBE_TEST_DRUKARKA_PDF"); }

class DrukiCups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kolejka().isEmpty() || katalogPdf().isEmpty()) GTEST_SKIP() << "ORBE_TEST_DRUKARKA not set";
    przed = pliki();
  }
  QSet<QString> pliki() const {
    const QStringList l = QDir(katalogPdf()).entryList({"*.pdf"}, QDir::Files);
    return QSet<QString>(l.begin(), l.end());
  }
  // The PDF of the job sent last: a file that was not there before, once the
  // queue has finished writing it. Empty when none came within a minute.
  QString nowyPdf() {
    const QDeadlineTimer limit(60000);
    while (!limit.hasExpired()) {
      for (const QString& p : pliki() - przed) {
        const QString sciezka = QDir(katalogPdf()).filePath(p);
        if (PlikPdf::Strony(sciezka) > 0) {
          przed.insert(p);
          return sciezka;
        }
      }
      QThread::msleep(200);
    }
    return {};
  }
  QSet<QString> przed;
};

// The texts of the barcodes in a page (zbarimg), "TYPE:text" each.
QStringList kody(const QString& pdf) {
  QTemporaryDir dir;
  const QString png = dir.filePath("strona.png");
  if (!PlikPdf::DoPng(pdf, png, 1, 300)) return {};
  QProcess p;
  p.start("zbarimg", {"--quiet", png});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST_F(DrukiCups, TheQueuesOfCupsAreTheInstalledPrintersAndTheOptionsOfferThem) {
  EXPECT_TRUE(drukarki().Nazwy().contains(kolejka())) << drukarki().Nazwy().join(", ").toStdString();
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), kolejka());
  StanProgramu stan;
  TForm_Opcje opcje(stan);
  EXPECT_TRUE(opcje.ZrodloDrukarek().contains(kolejka()));
  EXPECT_EQ(WydrukiPacjentow::SprawdzDrukarkeKart(kolejka()), drukarki().Nazwy().indexOf(kolejka()));
}

TEST_F(DrukiCups, TheAdmissionTicketPrintsOnTheQueueNamedAsTicketPrinter) {
  DrukarkaBiletow bilet;
  bilet.UstawDrukarkeBiletow(kolejka(), true, nullptr);
  ASSERT_TRUE(bilet.Gotowa());
  const QDate dzien(2026, 12, 9);
  const QTime godzina(14, 30);
  ASSERT_TRUE(bilet.DrukujBilet(dzien, godzina, "Anna", "Nowak"));
  bilet.Zwolnij();
  const QString pdf = nowyPdf();
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";
  EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("bilet", Qt::CaseInsensitive)) << pdf.toStdString();
  const QString tekst = PlikPdf::Tekst(pdf).simplified();
  EXPECT_TRUE(tekst.contains(BiletReguly::LiniaTerminu(dzien, godzina).simplified())) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(BiletReguly::LiniaPacjenta("Anna", "Nowak"))) << tekst.toStdString();
}

TEST_F(DrukiCups, ThePatientCardPrintsOnTheCardQueueWithTheBarcodeOfThePesel) {
  BazaTestowa baza;
  baza.wykonaj({"insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (7, 'Nowak', 'Zofia', "
                "'02270803628', 'T')"});
  Raport raport;
  ASSERT_TRUE(WydrukiPacjentow::DrukujKarte(raport, baza.polaczenie(), Szablony, 7,
                                            WydrukiPacjentow::SprawdzDrukarkeKart(kolejka())));
  const QString pdf = nowyPdf();
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";
  EXPECT_EQ(PlikPdf::Strony(pdf), 1);
  const QString tekst = PlikPdf::Tekst(pdf).simplified();
  EXPECT_TRUE(tekst.contains("Nowak Zofia")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains("PESEL 02270803628")) << tekst.toStdString();
  EXPECT_EQ(kody(pdf), QStringList{"CODE-128:02270803628"});
}

TEST_F(DrukiCups, TheDayVisitListPrintsFromThePreviewOnTheDefaultPrinter) {
  BazaTestowa baza;
  baza.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'Kowalski', 'Jan', '1234567', 255, 'N')",
      "insert into PORADY (ID, KOD, NAZWA) values (1, 'W01', 'Porada lekarska')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'Kowalska', 'Anna', '85051701234', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'Nowak', 'Ewa', '90010112345', 'T')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) values (1, 1, 1, 1, '2026-12-09', '09:30', 'J06.9')",
      "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) values (2, 2, 1, 0, '2026-12-09', '08:15', null)",
  });
  // The receptionist presses the preview's print button: its printer is the
  // system's default one.
  Raport::UstawPodglad([](Raport& r, QWidget* rodzic) {
    PodgladRaportu podglad(r, rodzic);
    podglad.show();
    QPrintPreviewWidget* widok = podglad.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widok, nullptr);
    widok->print();
  });
  Raport raport;
  WykazWizyt::Drukuj(raport, baza.polaczenie(), Szablony, 1, QDate(2026, 12, 9), nullptr);
  Raport::UstawPodglad(nullptr);
  const QString pdf = nowyPdf();
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";
  EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("wykazwizyt", Qt::CaseInsensitive)) << pdf.toStdString();
  const QString tekst = PlikPdf::Tekst(pdf).simplified();
  EXPECT_TRUE(tekst.contains("09-12-2026")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains("Kowalski Jan")) << tekst.toStdString();
  const qsizetype ewa = tekst.indexOf("Nowak Ewa"), anna = tekst.indexOf("Kowalska Anna");
  ASSERT_GE(ewa, 0) << tekst.toStdString();
  ASSERT_GE(anna, 0) << tekst.toStdString();
  EXPECT_LT(ewa, anna);  // 08:15 before 09:30
}
