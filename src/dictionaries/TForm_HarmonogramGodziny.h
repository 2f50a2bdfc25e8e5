#pragma once
// Exact hours of one range of the weekly schedule, typed rather than dragged:
// two "HH:NN" fields with OK and Anuluj. OK runs the caller's check; a failure
// beeps, says why in one line, puts the cursor in the field at fault and keeps
// the window open, as the program's editors do.
#include "dictionaries/HarmonogramGeometria.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class TForm_HarmonogramGodziny : public QDialog {
  Q_OBJECT
 public:
  using Sprawdzenie = std::function<HarmonogramGeometria::BladGodzin(const QString& od, const QString& doo)>;

  explicit TForm_HarmonogramGodziny(QWidget* parent = nullptr);

  // Shows the range's hours for day `dzien` (1..7) modally; true after OK
  // with hours that passed `sprawdz`, which Start() and Koniec() then give.
  bool Pokaz(int dzien, int start, int koniec, Sprawdzenie sprawdz);
  int Start() const;
  int Koniec() const;

  QLineEdit* edOd;
  QLineEdit* edDo;
  QPushButton* btnOK;
  QPushButton* btnAnuluj;

 private:
  void btnOKClick();
  Sprawdzenie sprawdz_;
};
