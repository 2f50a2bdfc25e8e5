// orbe-admin pacjenci on a register of a million patients against the same on
// one of 2,000: no filter, a surname prefix, a PESEL prefix and the last page,
// each the median of whole runs of the command (start, connect, count, page,
// print). The million may cost no more than 1.3 times the 2,000.
//   bench_pacjenci ORBE-ADMIN KATALOG-1M KATALOG-2K
#include "Pomiar.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int Razy = 9;

QString uruchom(const QString& program, const QStringList& argumenty, const QString& katalog) {
  return pomiar::orbeAdmin(program, argumenty, katalog).section(u'\n', 0, 0);
}

int ostatniaStrona(const QString& etykieta) {
  const auto m = QRegularExpression("Strona \\d+/(\\d+)").match(etykieta);
  return m.hasMatch() ? m.captured(1).toInt() : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString admin = app.arguments().value(1);
  const QString duzy = app.arguments().value(2), maly = app.arguments().value(3);
  const QString ostatniaDuzy = QString::number(ostatniaStrona(uruchom(admin, {"pacjenci"}, duzy)));
  const QString ostatniaMaly = QString::number(ostatniaStrona(uruchom(admin, {"pacjenci"}, maly)));
  const struct {
    const char* co;
    QStringList duzy, maly;
  } przypadki[] = {
      {"orbe-admin pacjenci (1 mln / 2 000)", {}, {}},
      {"orbe-admin pacjenci --filtr kowal", {"--filtr", "kowal"}, {"--filtr", "kowal"}},
      {"orbe-admin pacjenci --filtr 8501", {"--filtr", "8501"}, {"--filtr", "8501"}},
      {"orbe-admin pacjenci --strona <ostatnia>", {"--strona", ostatniaDuzy}, {"--strona", ostatniaMaly}},
  };
  for (const auto& p : przypadki) {
    QString etykieta;
    const auto m = pomiar::naprzemian(Razy, [&] { etykieta = uruchom(admin, QStringList{"pacjenci"} + p.duzy, duzy); },
                                      [&] { uruchom(admin, QStringList{"pacjenci"} + p.maly, maly); });
    std::printf("%s: %s\n", p.co, qPrintable(etykieta));
    pomiar::wynik(p.co, m.orbe, m.podloga, "ms (1 mln / 2 000)", "<= 1,3 x");
  }
  return 0;
}
