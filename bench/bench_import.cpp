// The declarations import of 100,000 lines (half of them patients of the
// register, half new ones) on a register of 200,000 patients, through
// ImportujDeklaracje as the window and orbe-admin run it: reading the file,
// the checks, the lists, the log files and the commit. The floor runs the
// statements the import chose (its EXECUTE BLOCK, twenty lines a time) with the
// values split beforehand, on a bare attachment. Each run starts from a fresh
// copy of the register. Two more rows show what the schema asks of the
// engine: the same import with the word upkeep, and then every trigger and
// secondary index of PACJENCI, switched off on the copy.
//   bench_import ORBE.FDB [lines]   (bench_dane pacjenci KATALOG 200000 makes it)
#include "Pomiar.h"
#include "db/Connection.h"
#include "db/NamedParams.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"
#include "patients/ImportDeklaracji.h"
#include "patients/ImportDeklaracjiZapis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

using namespace ImportDeklaracji;

namespace {

constexpr int Razy = 3;

// A copy of the register with some of the engine's work switched off.
struct Wariant {
  const char* co;
  std::vector<const char*> ddl;
};

// A valid PESEL of a new patient number n.
QString nowyPesel(int n, QDate& ur, QString& plec) {
  static const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  ur = QDate(1931, 1, 1).addDays(n % 30000);
  const int cyfra = n % 10;
  QString p = QString::asprintf("%02d%02d%02d%03d%d", ur.year() % 100, ur.month(), ur.day(), 900 + n / 30000 % 100, cyfra);
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += p[i].digitValue() * wagi[i];
  plec = cyfra % 2 ? QStringLiteral("M") : QStringLiteral("K");
  return p + QString::number((10 - suma % 10) % 10);
}

QStringList plikDeklaracji(Connection& c, int linii) {
  Statement lekarze(c, "select PWZL from LEKARZE where USUN = 'N' order by ID");
  lekarze.execute();
  Statement pacjenci(c, "select PESEL, NAZWISKO, IMIE, DATAUR, PLEC from PACJENCI order by ID");
  pacjenci.execute();
  std::mt19937 los(2026);
  QStringList l{TytulListy,
                "PESEL;Nazwisko;Imię;Data urodzenia;Kod pocztowy;Miejscowość;Ulica;Nr domu;Nr lokalu;Gmina;Powiat;"
                "Województwo;Płeć;Typ deklaracji;Data operacji;Nr prawa wyk. zaw. lek.;PESEL lekarza"};
  const int starych = linii / 2;
  for (int i = 0; i < linii; ++i) {
    QString pesel, nazwisko, imie, plec;
    QDate ur;
    if (i % 2 == 0 && i / 2 < starych) {
      const int r = static_cast<int>(los() % pacjenci.rowCount());
      pesel = pacjenci.textAt(r, 0), nazwisko = pacjenci.textAt(r, 1), imie = pacjenci.textAt(r, 2);
      ur = pacjenci.valueAt(r, 3).toDate(), plec = pacjenci.textAt(r, 4);
    } else {
      pesel = nowyPesel(i, ur, plec);
      nazwisko = QStringLiteral("NOWAKOWSKA%1").arg(i % 97);
      imie = QStringLiteral("ŁUCJA");
    }
    l << QStringList{pesel, nazwisko, imie, ur.toString("yyyy-MM-dd"), "30-001", "KRAKÓW", "DŁUGA",
                     QString::number(1 + i % 200), i % 3 ? QString::number(i % 40) : QString(), "KRAKÓW", "KRAKÓW",
                     "MAŁOPOLSKIE", plec, i % 4 ? "1" : "3", "2023-02-01",
                     lekarze.textAt(static_cast<int>(los() % lekarze.rowCount()), 0), ""}
             .join(u';');
  }
  return l;
}

// The floor: the import's own statement for twenty lines, prepared once (and
// once for the rest), values written into its fixed message, line after line.
struct Podloga {
  std::vector<std::vector<podloga::Wartosc>> linie;  // the block's parameters of each line
  void wykonaj(const std::string& plik) {
    podloga::Baza b(plik, 16384);
    const int n = ZapisDeklaracji::Paczka;
    podloga::Polecenie pelna(b, Win1250::zakoduj(rewriteNamedParams(ZapisDeklaracji::SqlPaczki(n)).sql).toStdString());
    const size_t reszta = linie.size() % n;
    std::unique_ptr<podloga::Polecenie> koncowa;
    if (reszta)
      koncowa = std::make_unique<podloga::Polecenie>(
          b, Win1250::zakoduj(rewriteNamedParams(ZapisDeklaracji::SqlPaczki(static_cast<int>(reszta))).sql).toStdString());
    for (size_t i = 0; i < linie.size(); i += n) {
      podloga::Polecenie& p = i + n <= linie.size() ? pelna : *koncowa;
      const size_t ile = std::min<size_t>(n, linie.size() - i);
      for (size_t k = 0; k < ile; ++k)
        for (size_t j = 0; j < linie[i + k].size(); ++j)
          p.ustaw(static_cast<unsigned>(k * ZapisDeklaracji::ParametrowLinii + j), linie[i + k][j]);
      p.wykonaj();
    }
    b.commitRetaining();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString wzor = app.arguments().value(1);
  const int linii = app.arguments().size() > 2 ? app.arguments().at(2).toInt() : 100000;
  QTemporaryDir dir;
  const QString plik = dir.filePath("deklaracje.csv");
  const QString baza = dir.filePath("ORBE.FDB");
  auto swiezaBaza = [&] {
    QFile::remove(baza);
    QFile::copy(wzor, baza);
  };
  // ORBE's import of the file, as orbe-admin runs it.
  auto importuj = [&](Connection& c) { return ImportujDeklaracje(c, plik, dir.path() + u'/', {}, [](const QString&) {}); };

  // The file, and the floor's values split from it as the import splits them.
  Podloga pod;
  {
    swiezaBaza();
    Connection c;
    c.open(baza, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    const QStringList l = plikDeklaracji(c, linii);
    Win1250::zapiszLinie(plik, l);
    LekarzeImportu lekarze;
    Statement st(c, "select ID, PWZL, PESEL from LEKARZE where USUN = 'N'");
    st.execute();
    for (int r = 0; r < st.rowCount(); ++r) lekarze.dodajLekarza(st.valueAt(r, 0).toInt(), st.textAt(r, 1), st.textAt(r, 2));
    const Naglowek n = SprawdzNaglowek(l[1]);
    for (int i = 2; i < l.size(); ++i) {
      const RekordDeklaracji r = *CzytajRekord(n, l[i]).rekord;
      const DatyDeklaracji z = ZastepowaneDaty(r.typDeklaracji, r.dataOperacji);
      auto d = [](const QDate& x) { return x.isValid() ? QVariant(x) : QVariant(); };
      std::vector<podloga::Wartosc> w;
      for (const QVariant& v : {QVariant(ZnajdzLekarza(lekarze, r.pwzl, r.peselLekarza)), QVariant(r.nazwisko),
                                QVariant(r.imie), QVariant(r.pesel), QVariant(r.ulica), QVariant(r.nrdomu),
                                QVariant(r.nrlokal), QVariant(r.kodp), QVariant(r.poczta), QVariant(r.gmina),
                                QVariant(r.powiat), QVariant(r.wojewodztwo), QVariant(r.plec), d(r.dataUrodzenia),
                                d(z.lekarz), d(z.pielegniarka)})
        w.push_back(pomiar::wartosc(v));
      pod.linie.push_back(std::move(w));
    }
    c.close();
  }
  std::printf("%d lines (%lld bytes), half of them patients of the register\n", linii,
              static_cast<long long>(QFileInfo(plik).size()));

  std::vector<double> orbe, podlogi;
  std::vector<double> ponownie, podlogiPonownie;  // the same file once more: a month that repeats the register
  std::vector<double> zapisy, odczyty;  // pages the engine wrote and read in ORBE's run
  WynikImportu wynik;
  int bufory = 0;  // the engine's page cache during the import
  for (int i = 0; i < Razy; ++i) {
    swiezaBaza();
    {
      Connection c;
      c.open(baza, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
      orbe.push_back(pomiar::ms([&] { wynik = importuj(c); }));
      // The database's own counters since this fresh copy was opened: with
      // forced writes each written page is one synchronous write.
      Statement io(c,
                   "select i.MON$PAGE_WRITES, i.MON$PAGE_READS, d.MON$PAGE_BUFFERS from MON$IO_STATS i, MON$DATABASE d "
                   "where i.MON$STAT_GROUP = 0");
      io.execute();
      bufory = io.valueAt(0, 2).toInt();
      zapisy.push_back(io.valueAt(0, 0).toDouble());
      odczyty.push_back(io.valueAt(0, 1).toDouble());
      ponownie.push_back(pomiar::ms([&] { importuj(c); }));
      c.close();
    }
    swiezaBaza();
    podlogi.push_back(pomiar::ms([&] { pod.wykonaj(baza.toStdString()); }));
    podlogiPonownie.push_back(pomiar::ms([&] { pod.wykonaj(baza.toStdString()); }));
  }
  const double o = pomiar::mediana(orbe), p = pomiar::mediana(podlogi);
  std::printf("updated %lld, added %lld; ORBE %.0f ms, floor %.0f ms\n",
              static_cast<long long>(wynik.listy.zaktualizowane.size()),
              static_cast<long long>(wynik.listy.dodane.size()), o, p);
  std::printf("ORBE's run: %.0f pages written (%.2f a line), %.0f read; page cache %d pages\n",
              pomiar::mediana(zapisy), pomiar::mediana(zapisy) / linii, pomiar::mediana(odczyty), bufory);
  pomiar::wynik("import deklaracji 100 000 linii na 200 000 pacjentów", linii / (o / 1000), linii / (p / 1000),
                "linii/s", ">= 20 000 linii/s, <= 1,3 x podłoga");
  const double o2 = pomiar::mediana(ponownie), p2 = pomiar::mediana(podlogiPonownie);
  pomiar::wynik("ten sam plik ponownie (rejestr już zgodny z plikiem)", linii / (o2 / 1000), linii / (p2 / 1000),
                "linii/s", ">= 20 000 linii/s, <= 1,3 x podłoga");

  // What the schema asks of the engine: the same import on copies where the
  // upkeep of the search words, and then every trigger and secondary index of
  // PACJENCI, is switched off. Not a figure of the program: the bound a file
  // that changes the register meets with fewer of the structures the other
  // windows need.
  const Wariant warianty[] = {
      {"import bez słów wyszukiwania (wyzwalacz wyłączony, tylko pomiar)", {"alter trigger PACJENCI_SLOWA_AIU inactive"}},
      {"import bez słów, zdarzeń, licznika i 7 indeksów (tylko pomiar)",
       {"alter trigger PACJENCI_SLOWA_AIU inactive", "alter trigger PACJENCI_ZDARZENIE inactive",
        "alter trigger PACJENCI_ILOSC_AIUD inactive", "alter index IX_PACJENCI_AKTYW_KOLEJNOSC inactive",
        "alter index IX_PACJENCI_AKTYW_KOLEJNOSC_M inactive", "alter index IX_PACJENCI_KOLEJNOSC inactive",
        "alter index IX_PACJENCI_NAZWA inactive", "alter index IX_PACJENCI_DATAUR inactive",
        "alter index IX_PACJENCI_DEKLARLEK inactive", "alter index IX_PACJENCI_DEKLARPIEL inactive"}}};
  for (const Wariant& w : warianty) {
    std::vector<double> o3, p3;
    auto kopia = [&] {
      swiezaBaza();
      podloga::Baza b(baza.toStdString(), 0);
      for (const char* ddl : w.ddl) podloga::Polecenie(b, ddl).wykonaj();
    };
    for (int i = 0; i < Razy; ++i) {
      kopia();
      {
        Connection c;
        c.open(baza, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
        o3.push_back(pomiar::ms([&] { importuj(c); }));
        c.close();
      }
      kopia();
      p3.push_back(pomiar::ms([&] { pod.wykonaj(baza.toStdString()); }));
    }
    pomiar::wynik(w.co, linii / (pomiar::mediana(o3) / 1000), linii / (pomiar::mediana(p3) / 1000), "linii/s",
                  "- (granica schematu)");
  }
  Connection::exitProcess(0);
}
