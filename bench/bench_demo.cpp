// orbe-admin demo with 100,000 patients, run as a new user runs it (the
// command, in a data folder orbe-admin init has just made). The floor puts the
// very rows the demo wrote into such a fresh database with one prepared
// insert per table on a bare attachment, and commits.
//   bench_demo ORBE-ADMIN [patients]
#include "Pomiar.h"
#include "db/Connection.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int Razy = 3;

struct Tabela {
  QString nazwa;
  QStringList kolumny;
  std::vector<std::vector<podloga::Wartosc>> wiersze;
};

// True only if orbe-admin finished within the wait and exited normally with code 0; its output is
// dropped.
bool uruchom(const QString& program, const QStringList& argumenty, const QString& katalog) {
  bool udany = false;
  pomiar::orbeAdmin(program, argumenty, katalog, &udany);
  return udany;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString admin = app.arguments().value(1);
  const QString pacjentow = app.arguments().value(2, "100000");
  QTemporaryDir dir;
  int numer = 0;
  // Each call makes a new numbered subfolder of the temporary folder and runs init there; a failed
  // init is printed, but the folder is still returned.
  auto nowyKatalog = [&] {
    const QString k = dir.filePath(QString::number(++numer)) + u'/';
    if (!uruchom(admin, {"init", k}, k)) std::printf("orbe-admin init failed\n");
    return k;
  };

  // The demo's rows, read back from its database once.
  std::vector<double> orbe, podlogi;
  QString ostatni;
  // The first demo run is timed here and counts as ORBE's run for the loop's first turn, so its
  // folder can be read back once.
  orbe.push_back(0);
  {
    const QString k = nowyKatalog();
    orbe.back() = pomiar::ms([&] { uruchom(admin, {"demo", "--patients", pacjentow}, k); });
    ostatni = k;
  }
  std::vector<Tabela> tabele;
  {
    Connection c;
    c.open(ostatni + "ORBE.FDB", DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    // Rows are read ordered by ID, so the floor inserts them in a fixed order.
    for (const char* t : {"LEKARZE", "HARMONOGRAM", "PORADY", "BADANIA", "PACJENCI", "WIZYTY", "BADANIASPLOT"}) {
      Statement st(c, QStringLiteral("select * from %1 order by ID").arg(QLatin1String(t)));
      st.execute();
      // Column names come from the select's fields; the floor's insert lists them in the same
      // order as each row's values.
      Tabela tab{QLatin1String(t), {}, {}};
      for (const FieldInfo& f : st.fields()) tab.kolumny << f.name;
      for (int r = 0; r < st.rowCount(); ++r) {
        std::vector<podloga::Wartosc> w;
        for (int k = 0; k < tab.kolumny.size(); ++k) w.push_back(pomiar::wartosc(st.valueAt(r, k)));
        tab.wiersze.push_back(std::move(w));
      }
      std::printf("%s: %d rows\n", t, st.rowCount());
      tabele.push_back(std::move(tab));
    }
    c.close();
  }
  auto podloga = [&](const QString& k) {
    podloga::Baza b((k + "ORBE.FDB").toStdString(), 16384);
    for (const Tabela& t : tabele) {
      QStringList znaki;
      // One placeholder per column, so three columns give "?, ?, ?".
      for (int i = 0; i < t.kolumny.size(); ++i) znaki << "?";
      podloga::Polecenie ins(b, QStringLiteral("insert into %1 (%2) values (%3)")
                                    .arg(t.nazwa, t.kolumny.join(", "), znaki.join(", "))
                                    .toStdString());
      for (const auto& w : t.wiersze) {
        for (size_t i = 0; i < w.size(); ++i) ins.ustaw(static_cast<unsigned>(i), w[i]);
        ins.wykonaj();
      }
    }
    b.commitRetaining();
  };
  // On turn 0 only the floor runs, because ORBE's first run was taken above; each side ends with
  // Razy times, each on a fresh folder.
  for (int i = 0; i < Razy; ++i) {
    if (i > 0) {
      const QString k = nowyKatalog();
      orbe.push_back(pomiar::ms([&] { uruchom(admin, {"demo", "--patients", pacjentow}, k); }));
    }
    const QString k = nowyKatalog();
    podlogi.push_back(pomiar::ms([&] { podloga(k); }));
  }
  // Both medians are in ms, and dividing by 1000 reports them in seconds.
  pomiar::wynik("orbe-admin demo, 100 000 pacjentów", pomiar::mediana(orbe) / 1000, pomiar::mediana(podlogi) / 1000,
                "s", "<= 1,5 x podłoga");
  Connection::exitProcess(0);
}
