#pragma once
// The "OK" / "Anuluj" pair at the foot of a dialog: built, named and wired in
// one place. "Anuluj" rejects the dialog; OK runs what the window gives (or
// accepts it). Which of the two takes Enter differs per window on purpose.
#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;

struct OpcjeOkAnuluj {
  bool okDomyslny = true;                  // Enter anywhere in the window presses OK
  bool okZFokusemBierzeEnter = true;       // OK's autoDefault
  bool anulujZFokusemBierzeEnter = false;  // Anuluj's autoDefault: Enter on it cancels
  std::function<void()> naOK;              // empty: OK accepts the dialog
};

// Appends the two buttons to `wiersz`.
void dodajOkAnuluj(QDialog* okno, QBoxLayout* wiersz, QPushButton*& ok, QPushButton*& anuluj, OpcjeOkAnuluj opcje = {});
// A new row: a stretch, then the two buttons at its right end.
QHBoxLayout* wierszOkAnuluj(QDialog* okno, QPushButton*& ok, QPushButton*& anuluj, OpcjeOkAnuluj opcje = {});
