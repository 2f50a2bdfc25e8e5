// Makes a benchmark database once, for bench/run.sh to keep:
//   bench_dane pacjenci KATALOG N   the demo register of N patients (a few days of visits)
//   bench_dane eksport KATALOG      a month of 30,000 visits with ICD-10 codes
// KATALOG becomes a data folder as orbe-admin init makes it: ORBE.FDB with
// forced writes on, the sample column templates, orbe.ini defaults.
#include "db/Connection.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/Statement.h"
#include "exports/SzablonyPrzykladowe.h"
#include "patients/IloscPacjentow.h"
#include "schedule/DemoDane.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void eksport(Connection& c) {
  Statement lekarz(c, "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, PESEL, KOLOR, USUN) "
                      "values (:id, :nazwisko, 'Jan', '1234567', '70010112345', 0, 'N')");
  Statement porada(c, "insert into PORADY (ID, KOD, NAZWA) values (:id, :kod, :nazwa)");
  for (int i = 1; i <= 10; ++i) {
    lekarz.setParam("id", i);
    lekarz.setParam("nazwisko", QString("Lekarz%1").arg(i));
    lekarz.execute();
    porada.setParam("id", i);
    porada.setParam("kod", QString("P%1").arg(i));
    porada.setParam("nazwa", QString("Porada numer %1").arg(i));
    porada.execute();
  }
  Statement pacjent(c,
                    "insert into PACJENCI (ID, LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP, POCZTA, "
                    "GMINA, POWIAT, WOJEWODZTWO, DATAUR, PLEC, DTDEKLARLEK, AKTYW) values (:id, :lekarz, :nazwisko, "
                    "'Żaneta', :pesel, 'Łąkowa', :dom, '3', '00-950', 'Warszawa', 'Gmina', 'Powiat', 'mazowieckie', "
                    ":ur, 'K', '2023-01-15', 'T')");
  for (int i = 1; i <= 3000; ++i) {
    pacjent.setParam("id", i);
    pacjent.setParam("lekarz", i % 10 + 1);
    pacjent.setParam("nazwisko", QString("Nazwisko%1").arg(i));
    pacjent.setParam("pesel", QString("%1").arg(i, 11, 10, QChar('0')));
    pacjent.setParam("dom", QString::number(i % 200));
    pacjent.setParam("ur", QDate(2000, 1, 1).addDays(-i));
    pacjent.execute();
  }
  Statement wizyta(c, "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ, ICD10) "
                      "values (:id, :pacjent, :lekarz, :porada, :data, :godz, :icd)");
  for (int i = 1; i <= 30000; ++i) {
    wizyta.setParam("id", i);
    wizyta.setParam("pacjent", i % 3000 + 1);
    wizyta.setParam("lekarz", i % 10 + 1);
    wizyta.setParam("porada", i % 10 + 1);
    wizyta.setParam("data", QDate(2024, 3, 1).addDays(i % 31));
    wizyta.setParam("godz", QTime(8, 0).addSecs((i % 60) * 600));
    wizyta.setParam("icd", QString("J%1").arg(i % 100));
    wizyta.execute();
  }
  c.commitRetaining();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (a.size() < 2 || (a[0] != u"pacjenci" && a[0] != u"eksport")) {
    std::fprintf(stderr, "bench_dane pacjenci KATALOG N | bench_dane eksport KATALOG\n");
    return 1;
  }
  const QString katalog = a[1].endsWith(u'/') ? a[1] : a[1] + u'/';
  QDir().mkpath(katalog);
  const QString baza = katalog + "ORBE.FDB";
  QFile::remove(baza);
  const QStringList parametry = DomyslneParametryPolaczenia();
  // Filled without waiting for the disk at every page, then made as a clinic's is.
  createClinicDatabase(baza, parametry, false);
  QElapsedTimer t;
  t.start();
  {
    Connection c;
    c.open(baza, parametry, Connection::Access::Embedded);
    if (a[0] == u"pacjenci") {
      ParametryDemo p;
      p.pacjentow = a.value(2).toInt();
      p.dni = 3;
      p.dzis = QDate(2026, 6, 15);
      WypelnijDemo(c, p);
    } else {
      eksport(c);
    }
    c.close();
  }
  // The count's rows folded, and the folded ones cleared away while nothing
  // else is attached, as a register in use for a while has them.
  {
    Connection c;
    c.open(baza, parametry, Connection::Access::Embedded);
    IloscPacjentow::Zwin(c);
    c.close();
    c.open(baza, parametry, Connection::Access::Embedded);
    Statement(c, "select count(*) from PACJENCI_ILOSC").execute();
    c.close();
  }
  Connection::setForcedWrites(baza, parametry, true);
  ZainstalujPrzykladoweSzablony(katalog);
  std::printf("%s: %.1f s\n", qPrintable(baza), t.elapsed() / 1000.0);
  Connection::exitProcess(0);
}
