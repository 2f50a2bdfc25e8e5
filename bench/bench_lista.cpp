// The patient list on a large register, as the window runs it through
// PacjenciDane: opening (count + first page), a surname prefix, a PESEL
// prefix, the word search (count + first page, the words' estimates
// included), the next page deep in the list (page 50) and the last page. The
// floor runs the statements ORBE ran, in the same process, on its own bare
// attachment.
//   bench_lista ORBE.FDB
#include "Pomiar.h"
#include "db/Connection.h"
#include "db/NamedParams.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"
#include "patients/PacjenciDane.h"
#include "patients/SlowaSzukania.h"
#include "patients/SlowaSzukaniaDane.h"

#include <QCoreApplication>
#include <memory>

namespace {

constexpr int Razy = 9;

// The statements of the last rebuild, prepared once on the floor's attachment.
struct Podloga {
  std::vector<std::unique_ptr<podloga::Polecenie>> polecenia;
  void dodaj(podloga::Baza& b, const WarunkiPacjentow::Zapytanie& z) {
    const NamedSql n = rewriteNamedParams(z.sql);
    auto p = std::make_unique<podloga::Polecenie>(b, Win1250::zakoduj(n.sql).toStdString());
    for (int i = 0; i < n.names.size(); ++i) {
      QVariant v;
      for (auto it = z.parametry.cbegin(); it != z.parametry.cend(); ++it)
        if (it.key().compare(n.names[i], Qt::CaseInsensitive) == 0) v = it.value();
      p->ustaw(static_cast<unsigned>(i), pomiar::wartosc(v));
    }
    polecenia.push_back(std::move(p));
  }
  void wykonaj() {
    for (auto& p : polecenia) p->wykonaj();
  }
};

// The server's plans of what ORBE ran last, for the record.
void plany(Connection& c, const PacjenciDane& d) {
  QList<WarunkiPacjentow::Zapytanie> z = d.OstatnieLiczenie();
  z << d.OstatniaStrona();
  for (const auto& x : z) std::printf("  %s\n", qPrintable(Statement(c, x.sql).plan().trimmed().replace('\n', ' ')));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString plik = app.arguments().value(1);
  Connection c;
  c.open(plik, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
  podloga::Baza b(plik.toStdString(), 16384);
  PacjenciDane d(c);
  d.OtworzLekarzy();

  auto przebuduj = [&](bool filtr, const char* tekst) {
    d.sqlPacjenci.close();
    d.BudujWarunki(filtr, QString::fromUtf8(tekst), false);
    d.PoliczWyniki();
    d.PobierzStrone();
  };
  auto podlogaPrzebudowy = [&] {
    auto p = std::make_shared<Podloga>();
    for (const auto& z : d.OstatnieLiczenie()) p->dodaj(b, z);
    for (const auto& z : d.OstatniaStrona()) p->dodaj(b, z);
    return p;
  };
  const struct {
    const char* co;
    bool filtr;
    const char* tekst;
  } przypadki[] = {
      {"lista pacjentów: otwarcie (liczba + 1. strona)", false, ""},
      {"filtr nazwiska \"kowal\"", true, "kowal"},
      {"filtr PESEL \"8501\"", true, "8501"},
      {"filtr PESEL \"850\"", true, "850"},
  };
  for (const auto& p : przypadki) {
    przebuduj(p.filtr, p.tekst);
    const auto pod = podlogaPrzebudowy();
    const auto m = pomiar::naprzemian(Razy, [&] { przebuduj(p.filtr, p.tekst); }, [&] { pod->wykonaj(); });
    std::printf("%s: %d results%s, %d rows\n", p.co, d.IloscWynikow, d.WynikowPonad ? " (more)" : "",
                d.sqlPacjenci.count());
    plany(c, d);
    pomiar::wynik(p.co, m.orbe, m.podloga, "ms", "<= 50 ms");
  }

  // The word search as the window builds it: the estimates of the words first
  // when there are several, then the count and the first page.
  std::vector<WarunkiPacjentow::Zapytanie> oszacowania;
  auto slowa = [&](const char* tekst) {
    oszacowania.clear();
    d.sqlPacjenci.close();
    d.Warunki = SlowaSzukania::BudujWarunki(true, QString::fromUtf8(tekst), false, [&](const QString& s, int limit) {
      oszacowania.push_back(SlowaSzukaniaDane::Oszacowanie(s, limit));
      return SlowaSzukaniaDane::OszacujSlowo(c, s, limit);
    });
    d.PoliczWyniki();
    d.PobierzStrone();
  };
  for (const char* tekst : {"k", "kowal", "zolc anna", "17-05-1980"}) {
    slowa(tekst);
    auto pod = std::make_shared<Podloga>();
    for (const auto& z : oszacowania) pod->dodaj(b, z);
    for (const auto& z : d.OstatnieLiczenie()) pod->dodaj(b, z);
    for (const auto& z : d.OstatniaStrona()) pod->dodaj(b, z);
    const auto m = pomiar::naprzemian(Razy, [&] { slowa(tekst); }, [&] { pod->wykonaj(); });
    const QString co = QStringLiteral("słowa \"%1\"").arg(QString::fromUtf8(tekst));
    std::printf("%s: %d results%s, %d rows\n", qPrintable(co), d.IloscWynikow, d.WynikowPonad ? " (more)" : "",
                d.sqlPacjenci.count());
    plany(c, d);
    pomiar::wynik(qPrintable(co), m.orbe, m.podloga, "ms", "<= 50 ms");
  }

  // Page 50 reached page by page, then read again after the key of page 49.
  przebuduj(false, "");
  for (int s = 1; s < 50; ++s) {
    d.Strona = s;
    d.PobierzStrone();
  }
  {
    d.Strona = 49;
    d.PobierzStrone();
    Podloga pod;
    for (const auto& z : d.OstatniaStrona()) pod.dodaj(b, z);
    const auto m = pomiar::naprzemian(Razy, [&] { d.PobierzStrone(); }, [&] { pod.wykonaj(); });
    plany(c, d);
    pomiar::wynik("strona 50 (następna po kluczu)", m.orbe, m.podloga, "ms", "<= 50 ms");
  }
  {
    przebuduj(false, "");
    const int ostatnia = d.IloscStron - 1;
    d.Strona = ostatnia;
    d.PobierzStrone();
    const auto pod = podlogaPrzebudowy();
    const auto m = pomiar::naprzemian(Razy, [&] {
      d.PoliczWyniki();
      d.Strona = ostatnia;
      d.PobierzStrone();
    }, [&] { pod->wykonaj(); });
    std::printf("last page %d: %d rows\n", ostatnia + 1, d.sqlPacjenci.count());
    pomiar::wynik("ostatnia strona", m.orbe, m.podloga, "ms", "<= 50 ms");
  }
  d.Zamknij();
  c.close();
  Connection::exitProcess(0);
}
