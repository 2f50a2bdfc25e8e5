#pragma once
// "Wolne terminy": the earliest free times of one doctor or of all the
// doctors in use, from a date, as many as asked for. The list follows every
// change of the three at once; Enter or a double click hands the chosen slot
// back (Wybrany) and closes with OK, so the main window books it.
#include "schedule/WolneTerminyDane.h"
#include "ui/OknoDialogowe.h"

class Connection;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class SiatkaListy;

class TForm_WolneTerminy : public OknoDialogowe {
  Q_OBJECT
 public:
  explicit TForm_WolneTerminy(Connection& polaczenie, QWidget* rodzic = nullptr);

  // Before each showing: the doctor to start with (0 = all) and the grid's interval.
  void Przygotuj(int lekarzId, int grafikCo);
  // The slot chosen on OK.
  const WolneTerminy::Termin& Wybrany() const { return wybrany_; }
  const std::vector<WolneTerminy::Termin>& Terminy() const { return terminy_; }

  // Runs the search for what the controls say now.
  void Szukaj();
  void btnUmowClick();

  QComboBox* cbLekarz = nullptr;
  QDateEdit* edOd = nullptr;
  QSpinBox* edIlosc = nullptr;
  SiatkaListy* sgTerminy = nullptr;
  QLabel* lblWynik = nullptr;
  QPushButton *btnUmow = nullptr, *btnZamknij = nullptr;

 protected:
  void FormShow() override;
  // Enter in the doctor, date or count goes to the list instead of booking at once.
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void UtworzUklad();

  Connection& polaczenie_;
  WolneTerminyDane dane_;
  QStandardItemModel* model_ = nullptr;
  std::vector<WolneTerminy::Termin> terminy_;
  WolneTerminy::Termin wybrany_;
  int lekarzId_ = 0;
  int grafikCo_ = 10;
  bool przygotowany_ = false;  // controls being filled: no search yet
};
