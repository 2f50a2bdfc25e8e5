#pragma once
// "Historia pacjenta": one patient's visits, newest first, and every
// examination ordered at them, oldest first, with the examinations of the
// selected visit current, visible and bold. Read only.
#include "patients/HistoriaPacjentaDane.h"
#include "ui/OknoDialogowe.h"

class QLabel;
class QPushButton;
class QSplitter;
class SiatkaListy;

class TForm_HistoriaPacjenta : public OknoDialogowe {
  Q_OBJECT
 public:
  explicit TForm_HistoriaPacjenta(Connection& polaczenie, QWidget* rodzic = nullptr);

  // Set by the patient list before showing.
  int PacjentID = 0;
  // The patient panel from the patient list's current row.
  void UstawPacjenta(const Dataset& pacjenci);

  Dataset& sqlWizyty() { return dane_.sqlWizyty; }
  Dataset& sqlBadania() { return dane_.sqlBadania; }

  QLabel *lblID, *lblPESEL, *lblNazwiskoImie, *lblAdres, *lblPoczta;
  QLabel *lblPacjent, *lblHistoriaWizyt, *lblZleconeBadania;  // the headings
  SiatkaListy* DBGrid1;  // visits
  SiatkaListy* DBGrid2;  // examinations
  QSplitter* Splitter1;
  QPushButton* btnZamknij;
  QPushButton* btnZmianyWizyty;  // also a double click on a visit

  // Who booked, moved and changed the selected visit, and when.
  void PokazZmianyWizyty();

  // Makes the visit's first examination current with the rows after it below.
  void PokazBadaniaWizyty(int wizytaId);

 private:
  void FormShow() override;
  void FormClose() override;
  void sqlWizytyAfterScroll();
  bool BadanieBiezacejWizyty(int wiersz) const;

  HistoriaPacjentaDane dane_;
  Connection& polaczenie_;
};
