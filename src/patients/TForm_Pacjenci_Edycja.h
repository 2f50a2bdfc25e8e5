#pragma once
// The patient editor, shown by the patient list (or an import) on its
// dataset's row in insert or edit state. It fills the birth date and sex from
// the PESEL, helps with the address from the postal-code table and the
// division lists, validates and posts on OK; closing it any other way cancels
// the pending change. It never commits: the caller does.
#include "patients/EdycjaPacjentaDane.h"
#include "patients/EdycjaPacjentaReguly.h"
#include "patients/ListyAdresowe.h"
#include "ui/OknoDialogowe.h"

class Dataset;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PowiazanieEdycji;
class TForm1;
class TForm_Pacjenci;

class TForm_Pacjenci_Edycja : public OknoDialogowe {
  Q_OBJECT
 public:
  // A child of the list, so it goes with it.
  TForm_Pacjenci_Edycja(TForm_Pacjenci& lista, TForm1& glowne);

  QLabel* lblID = nullptr;
  QLineEdit *edNazwisko, *edImie, *edPESEL, *edDataUr, *edUlica, *edNrDomu, *edNrLokal, *edKodP, *edPoczta,
      *edDtDeklarLek, *edDtDeklarPiel;
  QComboBox *cbGmina, *cbPowiat, *cbWojewodztwo, *cbLekarz;
  QRadioButton *rbKobieta, *rbMezczyzna;
  QPushButton *btnDataUr, *btnWyborLekarza, *btnDtDeklarLek, *btnDtDeklarPiel, *btnOK, *btnAnuluj;

  ListyAdresowe Listy;

  bool SprawdzDane();
  void btnOKClick();
  void btnWyborLekarzaClick();
  void UzupelnijAdres();
  void ZapamietajKodPocztowy();

  void done(int wynik) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void UtworzUklad();
  void FormShow() override;
  void Opuszczono(QWidget* pole);
  void edPESELExit();
  void ListaExit(EdycjaPacjentaReguly::Lista lista);
  void WypelnijLekarzy();
  void PokazLekarza();
  void PokazPlec();
  void UstawKolor(QWidget* pole, bool normalny);
  // The row saved at another workstation since it was read: true when the
  // user keeps what was saved there (the editor then closes without saving).
  bool ZostawZapisInnegoStanowiska();
  // Posts the row; a PESEL another workstation saved meanwhile is refused
  // with the duplicate message (false) instead of the database's error.
  bool ZapiszWiersz();
  QComboBox* Rozwijana(EdycjaPacjentaReguly::Lista lista) const;
  QString Pole(EdycjaPacjentaReguly::Lista lista) const;

  TForm_Pacjenci& lista_;
  TForm1& glowne_;
  Dataset& sqlPacjenci_;
  PowiazanieEdycji* powiazanie_;
  EdycjaPacjentaDane dane_;
  QButtonGroup* grupaPlci_ = nullptr;
  // The PESEL the birth date and sex were last measured against (as read,
  // then the last valid number left).
  QString peselPoprzedni_;
  bool lekarzMaFokus_ = false;
  bool opuszczono_ = false;
  bool zamykanie_ = false;  // the closing moves the focus away: no leaving handler then
};
