/*
 * Shows the placeholders of list NumerListy in a grid of two columns, shortcut and description,
 * that cannot be edited; the list is loaded again at each showing. FormShow clears the last
 * choice, loads the list and selects the row whose shortcut equals Tekst, ignoring letter case. OK
 * or a double click stores the current row's shortcut and accepts. When the list cannot be loaded,
 * a message is shown and the grid stays empty, so OK hands back an empty string.
 */
#include "exports/TForm_Kolumny_ListaPol.h"

#include "exports/RysowanieSiatek.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

static constexpr int WysokoscWiersza = 18;

TForm_Kolumny_ListaPol::TForm_Kolumny_ListaPol(QWidget* rodzic) : OknoDialogowe(Otwieranie::KazdyPokaz, rodzic) {
  setWindowTitle(QStringLiteral("Kolumny - Lista pól"));
  resize(500, 420);

  VLE1 = new QTableWidget(0, 2, this);
  VLE1->setObjectName(QStringLiteral("VLE1"));
  VLE1->setHorizontalHeader(new NaglowekSiatki(VLE1, 1, WysokoscWiersza * 12 / 10));
  VLE1->setHorizontalHeaderLabels({QStringLiteral("Skrót"), QStringLiteral("Opis")});
  VLE1->setItemDelegate(new KomorkiSiatki(VLE1, true));
  VLE1->setShowGrid(false);
  VLE1->setSelectionBehavior(QAbstractItemView::SelectRows);
  VLE1->setSelectionMode(QAbstractItemView::SingleSelection);
  VLE1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  VLE1->setWordWrap(false);
  VLE1->verticalHeader()->hide();
  VLE1->verticalHeader()->setMinimumSectionSize(1);
  VLE1->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
  VLE1->horizontalHeader()->setStretchLastSection(true);
  VLE1->setColumnWidth(0, 141);
  VLE1->setColumnWidth(1, 326);

  auto* l = new QVBoxLayout(this);
  l->addWidget(VLE1, 1);
  l->addLayout(wierszOkAnuluj(this, btnOK, btnAnuluj, {.naOK = [this] { btnOKClick(); }}));

  // Only a double click on a data row confirms; the title row is the header.
  connect(VLE1, &QTableWidget::cellDoubleClicked, this, [this](int wiersz) {
    if (wiersz >= 0) btnOKClick();
  });
}

// Without a matching row, the current row stays on the first, as WczytajListePol sets it.
void TForm_Kolumny_ListaPol::FormShow() {
  wybrane_.clear();
  WczytajListePol();
  for (int r = 0; r < VLE1->rowCount(); ++r) {
    if (VLE1->item(r, 0)->text().compare(Tekst, Qt::CaseInsensitive) == 0) {
      VLE1->setCurrentCell(r, 0);
      break;
    }
  }
  VLE1->setFocus();
}

// The rows are cleared before the load result is checked, so a failed load never shows an earlier
// list.
void TForm_Kolumny_ListaPol::WczytajListePol() {
  QList<PozycjaListyPol> lista;
  const bool jest = ::WczytajListePol(NumerListy, lista);
  VLE1->setRowCount(0);
  if (!jest) {
    komunikaty().informacja(QStringLiteral("Błąd wczytania zasobu '%1'").arg(NumerListy));
    return;
  }
  VLE1->setRowCount(int(lista.size()));
  for (int r = 0; r < lista.size(); ++r) {
    VLE1->setItem(r, 0, new QTableWidgetItem(lista.at(r).skrot));
    VLE1->setItem(r, 1, new QTableWidgetItem(lista.at(r).opis));
  }
  if (!lista.isEmpty()) VLE1->setCurrentCell(0, 0);
}

// With no current row, the choice is empty, and the editor then leaves its cell unchanged.
void TForm_Kolumny_ListaPol::btnOKClick() {
  const int r = VLE1->currentRow();
  wybrane_ = r >= 0 ? VLE1->item(r, 0)->text() : QString();
  accept();
}
