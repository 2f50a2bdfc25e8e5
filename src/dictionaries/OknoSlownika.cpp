/*
 * Implements the shared list window for dictionary tables: a toolbar with add, remove and edit, a
 * grid over the dataset the subclass supplies, and OK / cancel. Each showing runs the subclass
 * hooks PrzedOtwarciem, OtworzListe and PoOtwarciu, then moves to WybraneID. Closing stores the
 * current ID back by the description's rule and closes the dataset. Add and edit put the dataset
 * into append or edit mode, exec the registered EdycjaSlownika, and commit or roll back by its
 * result. Actions first call PolecenieListy::rozpocznij, and UstawAkcje afterwards re-enables
 * controls by whether a row is current.
 */
#include "dictionaries/OknoSlownika.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "dictionaries/EdycjaSlownika.h"
#include "resources/Ikony.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PolecenieListy.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
QAction* akcja(QWidget* okno, const char* nazwa, const QString& podpis, const QString& podpowiedz,
               const QKeySequence& skrot) {
  auto* a = new QAction(podpis, okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setToolTip(podpowiedz);
  a->setStatusTip(podpowiedz);
  a->setShortcut(skrot);
  // Window scope makes Insert, Delete and Enter work wherever focus is in the window, the grid
  // included.
  a->setShortcutContext(Qt::WindowShortcut);
  okno->addAction(a);
  return a;
}
}  // namespace

// The subclass constructor must call ustawDataset before the window is shown. Until then dataset_
// and polecenie_ are null, and FormShow, UstawAkcje and BiezaceID dereference them.
OknoSlownika::OknoSlownika(Connection& polaczenie, const OpisSlownika& opis, QWidget* parent)
    : OknoDialogowe(Otwieranie::KazdyPokaz, parent), polaczenie_(polaczenie), opis_(opis) {
  setWindowTitle(opis.tytul);
  resize(opis.rozmiar);
  setSizeGripEnabled(true);

  aDodaj = akcja(this, "aDodaj", QStringLiteral("Dodaj"), opis.podpowiedzDodaj, Qt::Key_Insert);
  aUsun = akcja(this, "aUsun", QStringLiteral("Usuń"), opis.podpowiedzUsun, Qt::Key_Delete);
  aEdytuj = akcja(this, "aEdytuj", QStringLiteral("Edytuj"), opis.podpowiedzEdytuj, Qt::Key_Return);

  aDodaj->setIcon(Ikony::Ikona(Ikony::Obraz::Dodaj, 16));
  aUsun->setIcon(Ikony::Ikona(Ikony::Obraz::Usun, 16));
  aEdytuj->setIcon(Ikony::Ikona(Ikony::Obraz::Edytuj, 16));

  ToolBar = new QToolBar(this);
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ToolBar->setIconSize(QSize(16, 16));
  ToolBar->addActions({aDodaj, aUsun, aEdytuj});

  SG = new SiatkaListy(this);

  dolny = wierszOkAnuluj(this, btnOK, btnAnuluj, {.anulujZFokusemBierzeEnter = true, .naOK = [this] { btnOKClick(); }});
  dolny->setContentsMargins(8, 0, 8, 0);

  uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 6);
  uklad->addWidget(ToolBar);
  uklad->addWidget(SG, 1);
  uklad->addLayout(dolny);

  connect(aDodaj, &QAction::triggered, this, &OknoSlownika::aDodajExecute);
  connect(aUsun, &QAction::triggered, this, &OknoSlownika::aUsunExecute);
  connect(aEdytuj, &QAction::triggered, this, &OknoSlownika::aEdytujExecute);
  connect(SG, &SiatkaListy::podwojneKlikniecie, this, &OknoSlownika::SGDblClick);

  filtrSkanera().dolacz(this);
}

OknoSlownika::~OknoSlownika() = default;

void OknoSlownika::ustawDataset(Dataset& dataset) {
  dataset_ = &dataset;
  polecenie_ = std::make_unique<PolecenieListy>(dataset, opis_.tabela);
  SG->ustaw(&dataset, {{QStringLiteral("ID"), QStringLiteral("ID")},
                       {QStringLiteral("KOD"), QStringLiteral("Kod"), Qt::AlignCenter},
                       {QStringLiteral("NAZWA"), QStringLiteral("Nazwa")}});
  SG->ustawSzerokosc(1, 140);
  SG->ustawSzerokosc(2, opis_.szerokoscNazwy);
  // Bold marks the grid row that is the dataset's current record.
  SG->pogrubiony = [this](int wiersz) { return wiersz == dataset_->recNo(); };
}

// With jest false, the edit shortcut is removed altogether. In choose mode editing needs Ctrl, so
// plain Enter is not taken by it.
void OknoSlownika::UstawKlawiszEdycji(bool jest) {
  if (!jest)
    aEdytuj->setShortcuts({});
  else if (TrybWyboru())
    aEdytuj->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  else
    aEdytuj->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

int OknoSlownika::BiezaceID() const {
  // 0 stands for no row: the list is closed or empty.
  return dataset_->isOpen() && !dataset_->isEmpty() ? dataset_->intValue(QStringLiteral("ID")) : 0;
}

void OknoSlownika::FormShow() {
  UstawKlawiszEdycji(true);
  btnOK->setVisible(TrybWyboru());
  btnAnuluj->setText(TrybWyboru() ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
  PrzedOtwarciem();
  OtworzListe();
  // Only a nonzero ID handed in by the caller is sought. With 0 the list keeps the row it opened
  // on.
  if (WybraneID != 0) dataset_->locate(QStringLiteral("ID"), WybraneID);
  PoOtwarciu();
  UstawAkcje();
}

void OknoSlownika::FormClose() {
  // With wybraneZawsze false, a rejected close leaves WybraneID at its incoming value.
  if (opis_.wybraneZawsze || result() == QDialog::Accepted) WybraneID = BiezaceID();
  PrzyZamknieciu();
  // The list is closed on every close; the next FormShow reopens it.
  dataset_->close();
}

void OknoSlownika::UstawAkcje() {
  const bool otwarty = dataset_->isOpen();
  // A current row means a nonzero ID, which Usuń, Edytuj and OK all need.
  const bool wiersz = otwarty && BiezaceID() != 0;
  aDodaj->setEnabled(otwarty);
  aUsun->setEnabled(wiersz);
  aEdytuj->setEnabled(wiersz);
  btnOK->setEnabled(wiersz);
}

void OknoSlownika::SGDblClick() {
  const int wskazany = BiezaceID();
  if (wskazany == 0) return;
  if (TrybWyboru()) {
    // rozpocznij returns the ID to act on, or 0 for none. Only a nonzero result accepts the
    // choice.
    if (polecenie_->rozpocznij(wskazany) != 0) accept();
  } else if (Tryb == QStringLiteral("EDYCJA")) {
    if (aEdytuj->isEnabled()) Edytuj(wskazany);
  }
  UstawAkcje();
}

void OknoSlownika::btnOKClick() {
  if (polecenie_->rozpocznij() != 0) accept();
  UstawAkcje();
}

bool OknoSlownika::ZatwierdzEdycje() {
  // The editor posts or cancels the row; the shared transaction follows it.
  const bool ok = Edycja && Edycja->exec() == QDialog::Accepted;
  if (ok)
    polaczenie_.commitRetaining();
  else
    polaczenie_.rollbackRetaining();
  return ok;
}

void OknoSlownika::aDodajExecute() {
  // The check also covers calls that come from outside the action.
  if (!aDodaj->isEnabled()) return;
  // A quick filter still waiting would reload the list under the editor.
  polecenie_->rozpocznij();
  // The new row is appended first so the subclass can fill its defaults before the editor loads
  // it.
  dataset_->append();
  PrzygotujNowy();
  ZatwierdzEdycje();
  UstawAkcje();
}

void OknoSlownika::aEdytujExecute() {
  if (!aEdytuj->isEnabled()) return;
  Edytuj(0);
}

void OknoSlownika::Edytuj(int wskazany) {
  const int id = polecenie_->rozpocznij(wskazany);
  // The row is sought again by ID after rozpocznij. If either step finds no row, the dataset is
  // not put into edit.
  if (id != 0 && polecenie_->odszukaj(id)) {
    dataset_->edit();
    ZatwierdzEdycje();
  }
  UstawAkcje();
}

void OknoSlownika::aUsunExecute() {
  if (!aUsun->isEnabled()) return;
  const int id = polecenie_->rozpocznij();
  if (id == 0) {
    UstawAkcje();
    return;
  }
  // The question names the row by its code and name, read while it is still current.
  const QString tekst = opis_.pytanie + QStringLiteral("\n\n[") + dataset_->text(QStringLiteral("KOD")) +
                        QStringLiteral("]  ") + dataset_->text(QStringLiteral("NAZWA"));
  // The row is removed only after Yes and after it is found again by ID.
  if (komunikaty().pytanie(opis_.tytulPytania, tekst) && polecenie_->odszukaj(id)) UsunBiezacy();
  UstawAkcje();
}
