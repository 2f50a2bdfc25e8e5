#pragma once
// What the advice-type and examination list windows share: the two modes
// (Tryb "EDYCJA" to maintain, "WYBOR" to choose), WybraneID in and out, the
// grid over the list, "Dodaj", "Usuń", "Edytuj" and the OK / cancel buttons.
#include "ui/OknoDialogowe.h"

#include <QSize>
#include <QString>
#include <memory>

class Connection;
class Dataset;
class EdycjaSlownika;
class QAction;
class QHBoxLayout;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class SiatkaListy;

struct OpisSlownika {
  QString tytul;
  QSize rozmiar;
  QString podpowiedzDodaj, podpowiedzUsun, podpowiedzEdytuj;
  QString tytulPytania;  // of the removal question
  QString pytanie;       // its first line
  int szerokoscNazwy;
  // The advice types hand back the current row however they close; the
  // examinations only on OK.
  bool wybraneZawsze;
  QString tabela;  // the table of the list, where a record is looked up again by its ID
};

class PolecenieListy;

class OknoSlownika : public OknoDialogowe {
  Q_OBJECT
 public:
  QString Tryb = QStringLiteral("EDYCJA");
  int WybraneID = 0;

  QToolBar* ToolBar;
  QAction *aDodaj, *aUsun, *aEdytuj;
  SiatkaListy* SG;
  QPushButton *btnOK, *btnAnuluj;

  bool TrybWyboru() const { return Tryb == QStringLiteral("WYBOR"); }
  Dataset& dataset() const { return *dataset_; }
  Connection& polaczenie() const { return polaczenie_; }
  // The edit dialog of this list (it registers itself).
  EdycjaSlownika* Edycja = nullptr;

  void UstawAkcje();
  void aDodajExecute();
  void aEdytujExecute();
  void aUsunExecute();
  void SGDblClick();
  // OK in choose mode: the current row, after a quick filter still waiting.
  void btnOKClick();
  PolecenieListy& Polecenie() const { return *polecenie_; }

 protected:
  OknoSlownika(Connection& polaczenie, const OpisSlownika& opis, QWidget* parent);
  ~OknoSlownika() override;
  // The list the grid shows; called once by the window's constructor.
  void ustawDataset(Dataset& dataset);

  virtual void PrzedOtwarciem() {}
  virtual void OtworzListe() = 0;
  virtual void PoOtwarciu() {}
  virtual void PrzygotujNowy() {}
  // Removes the current row for good (after the question was answered Yes).
  virtual void UsunBiezacy() = 0;
  virtual void PrzyZamknieciu() {}

  // The key of "Edytuj" for the mode: Enter to maintain, Ctrl+Enter to choose.
  void UstawKlawiszEdycji(bool jest);
  int BiezaceID() const;

  void FormShow() override;
  void FormClose() override;

  QVBoxLayout* uklad;     // tool bar, grid, bottom row
  QHBoxLayout* dolny;     // left part of the bottom row is free for the window's own controls

 private:
  bool ZatwierdzEdycje();
  // Edits the current row; `wskazany` is the row a double click pointed at.
  void Edytuj(int wskazany);

  Connection& polaczenie_;
  Dataset* dataset_ = nullptr;
  std::unique_ptr<PolecenieListy> polecenie_;
  OpisSlownika opis_;
};
