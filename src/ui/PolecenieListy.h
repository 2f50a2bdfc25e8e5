#pragma once
// The one rule for the commands a list window runs on "the current row"
// (remove, restore, edit, choose, OK, history, print): a quick filter still
// waiting for its timer is applied before the command starts, so the command
// acts on what the typed text shows; a command that asks first names the
// record by its key and, once answered, finds that record again by the key,
// in the list and in the database. When it is gone the user is told and
// nothing is done. Every list window keeps one of these beside its grid.
#include <QString>
#include <functional>

class Dataset;
class QTimer;

class PolecenieListy {
 public:
  PolecenieListy(Dataset& lista, QString tabela, QString poleKlucza = QStringLiteral("ID"));

  // The window's quick filter: its single-shot timer and what its timeout runs.
  void ustawSzybkiFiltr(QTimer* timer, std::function<void()> zastosuj);

  // Starts a command: a pending quick filter is applied now, its timer
  // stopped. Gives the key of the row current then, 0 when there is none.
  // With `wskazany` (the key of the row the mouse pointed at) the command
  // goes on only when that row is still the current one after the filter.
  int rozpocznij(int wskazany = 0);
  // After the question about `klucz`: moves the list back onto that record
  // and re-reads it from the database. False, with a message, when the list
  // or the database no longer has it.
  bool odszukaj(int klucz);

  // The key of the current row, 0 when the list is closed or empty.
  int biezacy() const;

  static QString BrakNaLiscie();
  static QString UsunietyGdzieIndziej();

 private:
  Dataset& lista_;
  QString tabela_;
  QString poleKlucza_;
  QTimer* timer_ = nullptr;
  std::function<void()> zastosuj_;
};
