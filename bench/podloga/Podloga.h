#pragma once
// The benchmarks' floor: bare fbclient object-API code, no project code and no
// Qt. One embedded attachment with one transaction (read committed, record
// versions, no wait), statements prepared once with their input and output
// messages laid out once from the server's own metadata, every row fetched
// into the same fixed buffer. What ORBE costs above this is its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace podloga {

// An input value: null, a whole number, text (bytes in Windows-1250) or a date.
struct Wartosc {
  enum Rodzaj { Null, Liczba, Tekst, Data, Czas } rodzaj = Null;
  int64_t liczba = 0;
  std::string tekst;
  int rok = 0, miesiac = 0, dzien = 0;

  static Wartosc null() { return {}; }
  static Wartosc z(int64_t v) {
    Wartosc w;
    w.rodzaj = Liczba;
    w.liczba = v;
    return w;
  }
  static Wartosc z(std::string v) {
    Wartosc w;
    w.rodzaj = Tekst;
    w.tekst = std::move(v);
    return w;
  }
  static Wartosc czas(int g, int m, int s) {
    Wartosc w;
    w.rodzaj = Czas;
    w.rok = g, w.miesiac = m, w.dzien = s;
    return w;
  }
  static Wartosc data(int r, int m, int d) {
    Wartosc w;
    w.rodzaj = Data;
    w.rok = r, w.miesiac = m, w.dzien = d;
    return w;
  }
};

class Baza {
 public:
  // A local file through the embedded engine with `stronBufora` cache pages
  // (0: the engine's default).
  Baza(const std::string& plik, int stronBufora);
  ~Baza();
  Baza(const Baza&) = delete;
  Baza& operator=(const Baza&) = delete;
  void commitRetaining();

  struct Impl;
  std::unique_ptr<Impl> d;
};

class Polecenie {
 public:
  Polecenie(Baza& baza, const std::string& sql);
  ~Polecenie();
  Polecenie(const Polecenie&) = delete;
  Polecenie& operator=(const Polecenie&) = delete;

  unsigned parametrow() const;
  // Writes the value into the fixed input message, as the server's type of the position.
  void ustaw(unsigned i, const Wartosc& w);
  // Runs it: a select fetches every row into the one output buffer and gives
  // the number of rows, anything else the records it changed.
  int64_t wykonaj();
  // The first column of the last row fetched, as a whole number.
  int64_t liczba() const;

  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace podloga
