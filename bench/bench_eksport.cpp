// The visit export of one month, 30,000 visits and a 20-column template, as
// the window does it (the preview rows, then the CSV file) and as orbe-admin
// does it (lines written as they are made). The floor fetches the same query
// on a bare attachment.
//   bench_eksport ORBE.FDB   (bench_dane eksport makes it)
#include "Pomiar.h"
#include "db/Connection.h"
#include "db/NamedParams.h"
#include "db/ParametryPolaczenia.h"
#include "exports/EksportDane.h"
#include "exports/PlikCSV.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString plik = app.arguments().value(1);
  QTemporaryDir dir;
  Connection c;
  c.open(plik, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
  podloga::Baza b(plik.toStdString(), 16384);

  const QStringList linie = {
      "Lp=<LP>", "Data=<DATA>", "Godzina=<GODZ>", "ICD10=<ICD10>", "Nazwisko=<P.NAZWISKO>", "Imię=<P.IMIE>",
      "PESEL=<P.PESEL>", "Adres=ul. <P.ULICA> <P.NRDOMU>/<P.NRLOKAL>", "Kod=<P.KODP>", "Poczta=<P.POCZTA>",
      "Gmina=<P.GMINA>", "Powiat=<P.POWIAT>", "Województwo=<P.WOJEWODZTWO>", "Urodzony=<P.DATAUR>",
      "Płeć=<P.PLEC>", "Deklaracja=<P.DTDEKLARLEK>", "Lekarz=<L.NAZWISKO> <L.IMIE>", "PWZ=<L.PWZL>",
      "Porada=<PORADA.KOD>", "Opis=stała <NIEZNANE> <PORADA.NAZWA>"};
  SzablonKolumn szablon;
  for (const QString& l : linie) szablon.append(RozbierzLinieSzablonu(l));

  const NamedSql n = rewriteNamedParams(SqlEksportuWizyt());
  podloga::Polecenie zapytanie(b, Win1250::zakoduj(n.sql).toStdString());
  zapytanie.ustaw(0, podloga::Wartosc::data(2024, 3, 1));
  zapytanie.ustaw(1, podloga::Wartosc::data(2024, 3, 31));

  qsizetype wierszy = 0;
  int64_t pobranych = 0;
  const auto okno = pomiar::naprzemian(7, [&] {
    const PodgladEksportu p = PodgladEksportuWizyt(c, 2024, 3, szablon);
    ZapiszEksportCSV(dir.filePath("okno.csv"), szablon, p.wiersze);
    wierszy = p.wiersze.size();
  }, [&] { pobranych = zapytanie.wykonaj(); });
  std::printf("%lld rows x %lld columns (floor fetched %lld)\n", static_cast<long long>(wierszy),
              static_cast<long long>(szablon.size()), static_cast<long long>(pobranych));
  pomiar::wynik("eksport wizyt 30 000 x 20 kolumn (okno: podgląd + plik)", okno.orbe, okno.podloga, "ms", "<= 500 ms");
  const auto wiersz = pomiar::naprzemian(7, [&] {
    ZapisEksportuCSV csv(dir.filePath("orbe-admin.csv"), szablon);
    EksportujWizyty(c, 2024, 3, szablon, [&](const QStringList& k) { csv.wiersz(k); });
    csv.zakoncz();
  }, [&] { zapytanie.wykonaj(); });
  pomiar::wynik("eksport wizyt 30 000 x 20 kolumn (orbe-admin, linia po linii)", wiersz.orbe, wiersz.podloga, "ms",
                "<= 500 ms");
  c.close();
  Connection::exitProcess(wierszy == 30000 ? 0 : 1);
}
