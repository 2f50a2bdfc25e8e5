/*
 * Edits a column template in a grid of three columns: a letter that cannot be edited, the column
 * header and the cell content. FormShow loads the template from SciezkaSzablonu, fills each row
 * through UstawWiersz, letters the rows by position and shows the count. Every action first closes
 * an open in-place editor, then changes rows and sets zmiany_. The flag wypelnianie_ is raised
 * around fills made by code, so that itemChanged only counts the user's own edits. The template is
 * written on OK, or by FormClose when there are changes and the question is answered yes.
 * Placeholders come from Form_Kolumny_ListaPol, which is given NumerListy and the current content.
 */
#include "exports/TForm_Kolumny.h"

#include "app/Okna.h"
#include "exports/RysowanieSiatek.h"
#include "exports/TForm_Kolumny_ListaPol.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// Row height in pixels; the title row's height is derived from it.
static constexpr int WysokoscWiersza = 18;

// commitData must come first: closeEditor with NoHint alone would drop the text typed into the
// editor. Only the editor at the current index is closed.
void SiatkaKolumn::zamknijEdytor() {
  if (QWidget* edytor = indexWidget(currentIndex())) {
    commitData(edytor);
    closeEditor(edytor, QAbstractItemDelegate::NoHint);
  }
}

// The action is added to the window with a window-wide shortcut context, so its key works anywhere
// in the dialog. The caption and hint are read as UTF-8.
static QAction* akcja(QWidget* okno, const char* nazwa, const char* podpis, const char* podpowiedz,
                      const QKeySequence& skrot) {
  auto* a = new QAction(QString::fromUtf8(podpis), okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setToolTip(QString::fromUtf8(podpowiedz));
  a->setStatusTip(QString::fromUtf8(podpowiedz));
  a->setShortcut(skrot);
  a->setShortcutContext(Qt::WindowShortcut);
  okno->addAction(a);
  return a;
}

TForm_Kolumny::TForm_Kolumny(QWidget* rodzic) : OknoDialogowe(Otwieranie::DoZamkniecia, rodzic) {
  resize(640, 420);
  aDodaj = akcja(this, "aDodaj", "Dodaj", "Dodaj wpis na koniec listy", Qt::Key_Insert);
  aWstaw = akcja(this, "aWstaw", "Wstaw", "Wstaw wpis przed aktualny", QKeySequence(Qt::CTRL | Qt::Key_Insert));
  aUsun = akcja(this, "aUsun", "Usuń", "Usuń wpis", QKeySequence(Qt::CTRL | Qt::Key_Delete));
  aWGore = akcja(this, "aWGore", "W górę", "Przesuń w górę", QKeySequence(Qt::CTRL | Qt::Key_Up));
  aWDol = akcja(this, "aWDol", "W dół", "Przesuń w dół", QKeySequence(Qt::CTRL | Qt::Key_Down));
  aWstawPole = akcja(this, "aWstawPole", "Pole", "Wstaw pole z listy wartości", Qt::Key_F12);

  auto* pasek = new QToolBar(this);
  pasek->setObjectName(QStringLiteral("ToolBar1"));
  pasek->addActions({aDodaj, aWstaw, aUsun});
  pasek->addSeparator();
  pasek->addActions({aWGore, aWDol});
  pasek->addSeparator();
  pasek->addAction(aWstawPole);

  // Starts with no rows; WczytajSzablon sets the row count at each showing.
  SG1 = new SiatkaKolumn(0, 3, this);
  SG1->setObjectName(QStringLiteral("SG1"));
  // The title row is 1.2 times a row, truncated: 21 pixels for 18.
  SG1->setHorizontalHeader(new NaglowekSiatki(SG1, 1, WysokoscWiersza * 12 / 10));
  SG1->setHorizontalHeaderLabels({QString(), QStringLiteral("Nagłówek kolumny"), QStringLiteral("Wartość pola")});
  SG1->setItemDelegate(new KomorkiSiatki(SG1, false, 0));
  SG1->setShowGrid(false);
  SG1->setSelectionMode(QAbstractItemView::NoSelection);
  // With AnyKeyPressed, typing on a cell starts editing it with that key.
  SG1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
  SG1->setWordWrap(false);
  SG1->verticalHeader()->hide();
  // A minimum of 1 lets the default height of 18 stand even where the style's minimum section size
  // would be larger.
  SG1->verticalHeader()->setMinimumSectionSize(1);
  SG1->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
  // The last column is not stretched; UstawSzerokosci sets all three widths.
  SG1->horizontalHeader()->setStretchLastSection(false);
  // The filter watches the grid's focus changes so that the actions follow them.
  SG1->installEventFilter(this);

  PanelIlosci = new QLabel(this);
  PanelIlosci->setObjectName(QStringLiteral("PanelIlosci"));
  auto* stopka = new QHBoxLayout;
  stopka->addWidget(PanelIlosci, 1);
  dodajOkAnuluj(this, stopka, btnOK, btnAnuluj, {.naOK = [this] { btnOKClick(); }});

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 4, 4);
  l->setSpacing(2);
  l->addWidget(pasek);
  l->addWidget(SG1, 1);
  l->addLayout(stopka);

  connect(aDodaj, &QAction::triggered, this, [this] { aDodajExecute(); });
  connect(aWstaw, &QAction::triggered, this, [this] { aWstawExecute(); });
  connect(aUsun, &QAction::triggered, this, [this] { aUsunExecute(); });
  connect(aWGore, &QAction::triggered, this, [this] { Przesun(-1); });
  connect(aWDol, &QAction::triggered, this, [this] { Przesun(1); });
  connect(aWstawPole, &QAction::triggered, this, [this] { aWstawPoleExecute(); });
  connect(SG1, &QTableWidget::currentCellChanged, this, [this](int wiersz, int kolumna) {
    // The letter column is a title column: the current cell never stands in it.
    if (kolumna == 0 && wiersz >= 0) SG1->setCurrentCell(wiersz, 1);
    UstawAkcje();
  });
  // itemChanged also fires for setText calls made by code; wypelnianie_ keeps those from counting
  // as changes.
  connect(SG1, &QTableWidget::itemChanged, this, [this] {
    if (!wypelnianie_) zmiany_ = true;
  });

  filtrSkanera().dolacz(this);
}

// Example: no current row gives 0, and grid row 2 gives 3.
int TForm_Kolumny::BiezacyWiersz() const { return SG1->currentRow() < 0 ? 0 : SG1->currentRow() + 1; }

// Closing the editor first puts its last text into the grid, so that the text counts as a change
// and is saved.
void TForm_Kolumny::FormClose() {
  SG1->zamknijEdytor();
  if (zmiany_ && komunikaty().pytanie(QString(), QStringLiteral("Zapisać zmiany?"))) ZapiszSzablon();
}

void TForm_Kolumny::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  UstawSzerokosci();
}

bool TForm_Kolumny::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == SG1 && (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut))
    UstawAkcje();
  return QDialog::eventFilter(obiekt, zdarzenie);
}

// The letter column gets 32 pixels, and the other two share what is left after the scroll bar and
// 38 more pixels. Example: a grid 640 wide with a 17-pixel scroll bar gives (640 - 17 - 38) / 2 =
// 292 each.
void TForm_Kolumny::UstawSzerokosci() {
  const int pasekPrzewijania = SG1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SG1);
  const int reszta = (SG1->width() - pasekPrzewijania - 38) / 2;
  SG1->setColumnWidth(0, 32);
  SG1->setColumnWidth(1, reszta);
  SG1->setColumnWidth(2, reszta);
}

// The flag is cleared after the load because a No answer at an earlier closing leaves it set.
void TForm_Kolumny::FormShow() {
  setWindowTitle(QStringLiteral("Kolumny  -  Edycja kolumn dla pliku  '") + NazwaEksportu + u'\'');
  WczytajSzablon();
  NumerujWiersze();
  PokazIloscKolumn();
  UstawSzerokosci();
  SG1->setFocus();
  zmiany_ = false;
  UstawAkcje();
}

// Missing items are created: the letter item is only enabled, so it can be neither edited nor
// selected. The previous state of wypelnianie_ is restored rather than cleared, so a caller's own
// fill stays guarded.
void TForm_Kolumny::UstawWiersz(int wiersz, const KolumnaSzablonu& k) {
  const bool bylo = wypelnianie_;
  wypelnianie_ = true;
  if (!SG1->item(wiersz, 0)) {
    auto* litera = new QTableWidgetItem;
    litera->setFlags(Qt::ItemIsEnabled);
    SG1->setItem(wiersz, 0, litera);
  }
  for (int c = 1; c <= 2; ++c)
    if (!SG1->item(wiersz, c)) SG1->setItem(wiersz, c, new QTableWidgetItem);
  SG1->item(wiersz, 1)->setText(k.naglowek);
  SG1->item(wiersz, 2)->setText(k.tresc);
  wypelnianie_ = bylo;
}

// A row without items reads as an empty header and content.
KolumnaSzablonu TForm_Kolumny::Wiersz(int wiersz) const {
  const QTableWidgetItem* n = SG1->item(wiersz, 1);
  const QTableWidgetItem* t = SG1->item(wiersz, 2);
  return {n ? n->text() : QString(), t ? t->text() : QString()};
}

SzablonKolumn TForm_Kolumny::SzablonZSiatki() const {
  SzablonKolumn szablon;
  for (int r = 0; r < SG1->rowCount(); ++r) szablon.append(Wiersz(r));
  return szablon;
}

// Clearing the row count first drops every item from an earlier showing, so each row is made anew
// by UstawWiersz.
void TForm_Kolumny::WczytajSzablon() {
  const SzablonKolumn szablon = CzytajSzablonKolumn(SciezkaSzablonu);
  SG1->setRowCount(0);
  SG1->setRowCount(int(szablon.size()));
  for (int r = 0; r < szablon.size(); ++r) UstawWiersz(r, szablon.at(r));
  if (!szablon.isEmpty()) SG1->setCurrentCell(0, 1);
}

// Every row is lettered again from its position, so this must follow each insert or removal.
void TForm_Kolumny::NumerujWiersze() {
  const bool bylo = wypelnianie_;
  wypelnianie_ = true;
  for (int r = 0; r < SG1->rowCount(); ++r)
    if (QTableWidgetItem* litera = SG1->item(r, 0)) litera->setText(NumerujKolumny(r + 1));
  wypelnianie_ = bylo;
}

void TForm_Kolumny::PokazIloscKolumn() { PanelIlosci->setText(TekstIlosciKolumn(SG1->rowCount())); }

// Example: with 3 rows and grid row 2 current, r = 3: Wstaw, Usuń and W górę are on and W dół is
// off (3 < 3 fails). With no current row, r = 0 and only Dodaj is on. Pole is on only in the
// content column.
void TForm_Kolumny::UstawAkcje() {
  const int r = BiezacyWiersz();
  aWstaw->setEnabled(r > 0);
  aUsun->setEnabled(r > 0);
  aWGore->setEnabled(r > 1);
  aWDol->setEnabled(r < SG1->rowCount());
  aWstawPole->setEnabled(r > 0 && SG1->currentColumn() == 2);
  aDodaj->setEnabled(true);
}

void TForm_Kolumny::EdytujNaglowek(int wiersz) {
  SG1->setCurrentCell(wiersz, 1);
  SG1->setFocus();
  SG1->editItem(SG1->item(wiersz, 1));
}

// The new row goes after the last one, and its header is opened for editing at once.
void TForm_Kolumny::aDodajExecute() {
  SG1->zamknijEdytor();
  const int nowy = SG1->rowCount();
  SG1->insertRow(nowy);
  UstawWiersz(nowy, {});
  NumerujWiersze();
  PokazIloscKolumn();
  zmiany_ = true;
  EdytujNaglowek(nowy);
  UstawAkcje();
}

// The empty row takes index r, and the current row moves down one place.
void TForm_Kolumny::aWstawExecute() {
  const int r = SG1->currentRow();
  if (r < 0) return;
  SG1->zamknijEdytor();
  SG1->insertRow(r);
  UstawWiersz(r, {});
  NumerujWiersze();
  PokazIloscKolumn();
  zmiany_ = true;
  EdytujNaglowek(r);
  UstawAkcje();
}

// The letter is taken before the removal, because the question names the row as it stands now.
void TForm_Kolumny::aUsunExecute() {
  const int r = SG1->currentRow();
  if (r < 0) return;
  SG1->zamknijEdytor();
  const QString litera = NumerujKolumny(r + 1);
  if (komunikaty().pytanie(QStringLiteral("Usunięcie wiersza"),
                           QStringLiteral("Na pewno usunąć wiersz '") + litera + QStringLiteral("'?"))) {
    const int kolumna = SG1->currentColumn();
    SG1->removeRow(r);
    // Letters go by position: the rows below took the place of the removed one.
    NumerujWiersze();
    // Example: removing grid row 2 of 3 leaves 2 rows, and the current row becomes 1. qMax keeps
    // the current cell out of the letter column.
    if (SG1->rowCount() > 0) SG1->setCurrentCell(qMin(r, SG1->rowCount() - 1), qMax(kolumna, 1));
  }
  PokazIloscKolumn();
  SG1->setFocus();
  // Asked once, the question counts as a change even when answered No.
  zmiany_ = true;
  UstawAkcje();
}

// Only the header and content swap; the letters stay with the positions, so no renumbering is
// needed. Example: W górę on grid row 0 gives cel -1 and does nothing.
void TForm_Kolumny::Przesun(int oIle) {
  const int r = SG1->currentRow();
  const int cel = r + oIle;
  if (r < 0 || cel < 0 || cel >= SG1->rowCount()) return;
  SG1->zamknijEdytor();
  const KolumnaSzablonu tu = Wiersz(r);
  UstawWiersz(r, Wiersz(cel));
  UstawWiersz(cel, tu);
  SG1->setCurrentCell(cel, qMax(SG1->currentColumn(), 1));
  zmiany_ = true;
  UstawAkcje();
}

// The chosen placeholder replaces the whole content of the cell, not only a part of it. An empty
// choice or a cancel leaves the cell unchanged.
void TForm_Kolumny::aWstawPoleExecute() {
  const int r = SG1->currentRow();
  if (r < 0 || SG1->currentColumn() != 2) return;
  SG1->zamknijEdytor();
  Form_Kolumny_ListaPol->NumerListy = NumerListy;
  Form_Kolumny_ListaPol->Tekst = Wiersz(r).tresc;
  if (Form_Kolumny_ListaPol->exec() == QDialog::Accepted && !Form_Kolumny_ListaPol->Wybrane().isEmpty()) {
    wypelnianie_ = true;
    SG1->item(r, 2)->setText(Form_Kolumny_ListaPol->Wybrane());
    wypelnianie_ = false;
    zmiany_ = true;
  }
  SG1->setFocus();
  UstawAkcje();
}

// The template is written in grid order; the flag is cleared only after the write returns.
void TForm_Kolumny::ZapiszSzablon() {
  ZapiszSzablonKolumn(SciezkaSzablonu, SzablonZSiatki());
  zmiany_ = false;
}

// The editor is closed before saving so that text still being typed is included.
void TForm_Kolumny::btnOKClick() {
  SG1->zamknijEdytor();
  ZapiszSzablon();
  accept();
}
