// How soon another workstation learns of a commit: from the change of a visit
// (its update and commit) to (a) the event reaching the user-interface thread through
// EventListener and (b) that day's grid rows rebuilt from the reopened visits,
// beside the floor of bare fbclient code (queEvents on a second attachment,
// the callback's own thread, re-queued at once). Embedded by default; with
// ORBE_TEST_SERWER set (e.g. 127.0.0.1) through that server over TCP.
#include "db/Connection.h"
#include "db/EventListener.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/Statement.h"
#include "schedule/SiatkaWizytDane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <firebird/Interface.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace Firebird;

namespace {

const QDate kDzien(2026, 12, 11);
constexpr int kPowtorzen = 200;
// Commits come seconds apart at a desk: each run lets the listener queue
// itself again before the next one.
constexpr int kPrzerwaMs = 20;

void Przerwa() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < kPrzerwaMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Wynik {
  double mediana, p95, max;
};

Wynik Podsumuj(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

void Wypisz(const char* co, const Wynik& w, const Wynik* podloga) {
  std::printf("  %-44s median %7.3f ms  p95 %7.3f ms  max %7.3f ms", co, w.mediana, w.p95, w.max);
  if (podloga) std::printf("  (%.1fx floor)", w.mediana / podloga->mediana);
  std::printf("\n");
}

// A visit's time changed and committed on the writing attachment.
void Zmien(Connection& c, int i) {
  Statement st(c, QStringLiteral("update WIZYTY set GODZ = :g where ID = 1"));
  st.setParam(QStringLiteral("g"), QTime(8, 0).addSecs(60 * (i % 600)));
  st.execute();
  c.commitRetaining();
}

// The floor: fbclient alone, the callback's time taken on Firebird's thread.
class Sygnal final : public IEventCallbackImpl<Sygnal, ThrowStatusWrapper> {
 public:
  void addRef() override {}
  int release() override { return 1; }
  void eventCallbackFunction(unsigned length, const unsigned char* events) override {
    if (length == 0) return;  // a released request, called once more by the remote client
    const std::lock_guard<std::mutex> l(m);
    wynik.assign(events, events + length);
    kiedy = zegar.nsecsElapsed();
    ++dostaw;
    cv.notify_all();
  }
  std::mutex m;
  std::condition_variable cv;
  std::vector<unsigned char> wynik;
  qint64 kiedy = 0;
  int dostaw = 0;
  QElapsedTimer zegar;
};

Wynik Podloga(Connection& pisze, const Connection& wzor) {
  Connection slucha;
  slucha.openLike(wzor);
  IMaster* master = fb_get_master_interface();
  IStatus* status = master->getStatus();
  ThrowStatusWrapper st(status);
  // Version 1, one name, count 0.
  std::vector<unsigned char> blok{1, 11};
  for (char z : std::string("ORBE_WIZYTY")) blok.push_back(static_cast<unsigned char>(z));
  blok.insert(blok.end(), 4, 0);
  Sygnal s;
  s.zegar.start();
  std::vector<double> ms;
  IEvents* ev = slucha.attachment()->queEvents(&st, &s, static_cast<unsigned>(blok.size()), blok.data());
  int oczekiwane = 1;  // the first delivery comes at once: the counts so far
  auto czekaj = [&] {
    std::unique_lock<std::mutex> l(s.m);
    s.cv.wait(l, [&] { return s.dostaw >= oczekiwane; });
    std::copy(s.wynik.begin() + 13, s.wynik.begin() + 17, blok.begin() + 13);
  };
  czekaj();
  for (int i = 0; i < kPowtorzen; ++i) {
    Przerwa();
    ev->release();
    ev = slucha.attachment()->queEvents(&st, &s, static_cast<unsigned>(blok.size()), blok.data());
    ++oczekiwane;
    const qint64 przed = s.zegar.nsecsElapsed();
    Zmien(pisze, i);
    czekaj();
    ms.push_back(double(s.kiedy - przed) / 1e6);
  }
  ev->cancel(&st);
  status->dispose();
  slucha.close();
  return Podsumuj(ms);
}

// Through the program's listener: the queued signal on this (user-interface)
// thread, then, optionally, the day's visits reopened and its rows rebuilt.
Wynik Sluchacz(Connection& pisze, Connection& czyta, bool siatka) {
  EventListener sluchacz({QStringLiteral("ORBE_WIZYTY")});
  SiatkaWizytDane dane(czyta);
  dane.OtworzPorady();
  dane.OtworzHarmonogram(kDzien, 1);
  bool gotowy = false;
  int dostaw = 0;
  QObject::connect(&sluchacz, &EventListener::ready, [&] { gotowy = true; });
  QObject::connect(&sluchacz, &EventListener::posted, [&](const QStringList&) {
    if (siatka) {
      dane.OtworzWizyty(kDzien, 1);
      (void)dane.ZbudujWiersze(10);
    }
    ++dostaw;
  });
  sluchacz.start(czyta);
  while (!gotowy) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QElapsedTimer t;
  std::vector<double> ms;
  for (int i = 0; i < kPowtorzen; ++i) {
    Przerwa();
    const int przed = dostaw;
    t.start();
    Zmien(pisze, i);
    while (dostaw == przed) QCoreApplication::processEvents(QEventLoop::AllEvents);
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  return Podsumuj(ms);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::WriteOther);
  const QString plik = dir.filePath("ORBE.FDB");
  createClinicDatabase(plik, DomyslneParametryPolaczenia(), false);
  QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  const QString serwer = qEnvironmentVariable("ORBE_TEST_SERWER");
  const QString nazwa = serwer.isEmpty() ? plik : serwer + u':' + plik;
  Connection pisze, czyta;
  const auto dostep = serwer.isEmpty() ? Connection::Access::Embedded : Connection::Access::Auto;
  pisze.open(nazwa, DomyslneParametryPolaczenia(), dostep);
  czyta.open(nazwa, DomyslneParametryPolaczenia(), dostep);
  // A busy day: 60 visits of one doctor over three working ranges.
  Statement(pisze, QStringLiteral("insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'A', 'B', 0, 'N')"))
      .execute();
  for (const char* z : {"'07:30', '11:00'", "'11:30', '14:00'", "'15:00', '18:00'"})
    Statement(pisze, QStringLiteral("insert into HARMONOGRAM (ID, LEKARZ_ID, DZIEN, GODZ1, GODZ2) values "
                                    "(gen_id(GEN_HARMONOGRAM_ID, 1), 1, 5, %1)")
                         .arg(QString::fromLatin1(z)))
        .execute();
  for (int i = 1; i <= 60; ++i) {
    Statement(pisze, QStringLiteral("insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (%1, 'N%1', 'I', '%1', 'T')")
                         .arg(i))
        .execute();
    Statement(pisze, QStringLiteral("insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values "
                                    "(%1, %1, 1, 0, '2026-12-11', '%2')")
                         .arg(i)
                         .arg(QTime(7, 30).addSecs(600 * i).toString(QStringLiteral("HH:mm"))))
        .execute();
  }
  pisze.commitRetaining();

  std::printf("Commit to another attachment's notice, %d commits (%s)\n", kPowtorzen,
              serwer.isEmpty() ? "embedded engine" : qPrintable("server " + serwer));
  const Wynik podloga = Podloga(pisze, czyta);
  Wypisz("floor: bare fbclient callback", podloga, nullptr);
  const Wynik sygnal = Sluchacz(pisze, czyta, false);
  Wypisz("EventListener: signal on the UI thread", sygnal, &podloga);
  const Wynik siatka = Sluchacz(pisze, czyta, true);
  Wypisz("EventListener + day reopened and rebuilt", siatka, &podloga);
  std::printf("Goal: a change visible on the other workstation within 1000 ms of its commit.\n");
  std::fflush(stdout);
  pisze.close();
  czyta.close();
  Connection::exitProcess(0);
}
