#pragma once
// What every benchmark shares: medians of timed runs, ORBE and its floor
// measured in turns in the same process, values handed to the floor, and the
// result lines bench/run.sh gathers into its table.
#include "Podloga.h"
#include "common/Win1250.h"

#include <QDate>
#include <QTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace pomiar {

inline double ms(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

inline double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Para {
  double orbe, podloga;
};

// Runs ORBE and the floor in turns, `razy` times each (one unmeasured run of
// each first, so both start from a warm cache); the medians in ms.
inline Para naprzemian(int razy, const std::function<void()>& orbe, const std::function<void()>& podloga) {
  orbe();
  podloga();
  std::vector<double> a, b;
  for (int i = 0; i < razy; ++i) {
    a.push_back(ms(orbe));
    b.push_back(ms(podloga));
  }
  return {mediana(a), mediana(b)};
}

// One line of the table: what was measured, ORBE's median, the floor's median,
// the unit and the goal, tab-separated after "WYNIK".
inline void wynik(const char* co, double orbe, double podloga, const char* jednostka, const char* cel) {
  std::printf("WYNIK\t%s\t%.1f\t%.1f\t%s\t%s\n", co, orbe, podloga, jednostka, cel);
  std::fflush(stdout);
}

// orbe-admin run as an administrator runs it, on the data folder `katalog`
// through the embedded engine; its standard output.
inline QString orbeAdmin(const QString& program, const QStringList& argumenty, const QString& katalog,
                         bool* udany = nullptr) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ORBE_DATA_DIR", katalog);
  env.insert("ORBE_DOSTEP_BAZY", "embedded");
  p.setProcessEnvironment(env);
  p.start(program, argumenty);
  const bool koniec = p.waitForFinished(600000);
  if (udany) *udany = koniec && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline podloga::Wartosc wartosc(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return podloga::Wartosc::null();
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      return podloga::Wartosc::z(static_cast<int64_t>(v.toLongLong()));
    case QMetaType::QDate: {
      const QDate d = v.toDate();
      return podloga::Wartosc::data(d.year(), d.month(), d.day());
    }
    case QMetaType::QTime: {
      const QTime t = v.toTime();
      return podloga::Wartosc::czas(t.hour(), t.minute(), t.second());
    }
    default: {
      const QByteArray b = Win1250::zakoduj(v.toString());
      return podloga::Wartosc::z(std::string(b.constData(), static_cast<size_t>(b.size())));
    }
  }
}

}  // namespace pomiar
