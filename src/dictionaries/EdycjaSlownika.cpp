/*
 * Builds the dictionary row editor and ties its ID label and code and name fields to the current
 * row of the owning list's dataset through the edit binding. Each showing loads that row into the
 * fields. OK refuses an empty code, then posts the row and accepts. Every close goes through done,
 * which cancels the row if it is still in Insert or Edit state. The list registers this dialog as
 * its editor, puts its dataset into append or edit mode before exec, and commits or rolls back by
 * the result.
 */
#include "dictionaries/EdycjaSlownika.h"

#include "db/Dataset.h"
#include "dictionaries/OknoSlownika.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PowiazanieEdycji.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The list window is the Qt parent, so the editor is destroyed with it. The list reference is kept
// because post and cancel act on its dataset.
EdycjaSlownika::EdycjaSlownika(OknoSlownika& lista, const QString& tytul, QSize klient, const QString& pustyKod)
    : OknoDialogowe(Otwieranie::KazdyPokaz, &lista),
      lista_(lista),
      powiazanie_(new PowiazanieEdycji(this)),
      pustyKod_(pustyKod) {
  setWindowTitle(tytul);
  setFixedSize(klient);

  QFont gruby = font();
  gruby.setBold(true);
  lblID = new QLabel(this);
  lblID->setFont(gruby);
  edKod = new QLineEdit(this);
  edKod->setFont(gruby);
  edKod->setMaxLength(16);
  edKod->setFixedWidth(140);
  edNazwa = new QLineEdit(this);
  edNazwa->setFont(gruby);
  edNazwa->setMaxLength(255);
  auto* przyciski =
      wierszOkAnuluj(this, btnOK, btnAnuluj, {.anulujZFokusemBierzeEnter = true, .naOK = [this] { btnOKClick(); }});

  auto* siatka = new QGridLayout(this);
  siatka->addWidget(new QLabel(QStringLiteral("ID:"), this), 0, 0);
  siatka->addWidget(lblID, 0, 1);
  siatka->addWidget(new QLabel(QStringLiteral("Kod:"), this), 1, 0);
  siatka->addWidget(edKod, 1, 1, Qt::AlignLeft);
  siatka->addWidget(new QLabel(QStringLiteral("Nazwa:"), this), 2, 0);
  siatka->addWidget(edNazwa, 2, 1);
  siatka->setRowStretch(3, 1);
  siatka->addLayout(przyciski, 4, 0, 1, 2);
  siatka->setColumnStretch(1, 1);

  // ID goes to a label, so it is shown but cannot be typed into. Code and name go to editable
  // fields over the columns KOD and NAZWA.
  powiazanie_->etykieta(lblID, QStringLiteral("ID"));
  powiazanie_->tekst(edKod, QStringLiteral("KOD"));
  powiazanie_->tekst(edNazwa, QStringLiteral("NAZWA"));
  powiazanie_->ustawDataset(&lista.dataset());

  // This registration lets the list's ZatwierdzEdycje exec this dialog. While Edycja stays null,
  // every add or edit rolls back.
  lista.Edycja = this;
  // Keys of the editor go through the same scanner filter as its list window's.
  filtrSkanera().dolacz(this);
}

// Runs on every showing, so the fields are refilled from whatever row the list has just appended
// or put into edit mode. Selecting the code lets the first keystroke replace it.
void EdycjaSlownika::FormShow() {
  powiazanie_->wczytaj();
  edKod->setFocus();
  edKod->selectAll();
}

void EdycjaSlownika::btnOKClick() {
  btnOK->setFocus();
  if (edKod->text().isEmpty()) {
    // The message comes from the subclass. The row stays pending and the dialog stays open.
    bladWalidacji(pustyKod_);
    edKod->setFocus();
    return;
  }
  lista_.dataset().post();
  accept();
}

void EdycjaSlownika::done(int wynik) {
  Dataset& ds = lista_.dataset();
  // Cancel, Escape and the close button all reach this point through reject. The cancel runs only
  // while a row is still pending, so every other way out discards the unsaved input.
  if (ds.state() == Dataset::Insert || ds.state() == Dataset::Edit) ds.cancel();
  OknoDialogowe::done(wynik);
}
