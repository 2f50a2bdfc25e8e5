/*
 * Shows the day's rows in a table view and paints every cell itself. ModelSiatkiDnia holds the row
 * texts; the view owns it, and RysowanieKomorki asks the view for each row's fill, the selected
 * row and the arrow pixmap. A row's fill depends on the in-hours test, whose cached answer is
 * keyed by doctor and time text, so UstawGodzinyPracy must be called whenever the doctor or day
 * changes. Selection changes repaint the whole viewport and emit wybranyZmieniony. Typed keys
 * build one text, which WierszWgWpisanejGodziny turns into a row.
 */
#include "schedule/SiatkaDniaWidok.h"

#include "resources/Ikony.h"
#include "ui/Kolory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

using namespace SiatkaDnia;

// --- model ---

void ModelSiatkiDnia::UstawWiersze(SiatkaDnia::Wiersze wiersze) {
  // The reset makes attached views and the selection model drop every index, including the current
  // one, which is why SiatkaDniaWidok::UstawWiersze selects a row again afterwards.
  beginResetModel();
  wiersze_ = std::move(wiersze);
  endResetModel();
}

int ModelSiatkiDnia::rowCount(const QModelIndex& parent) const {
  // Flat table: only the invisible root has rows, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int ModelSiatkiDnia::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : LiczbaKolumn; }

QVariant ModelSiatkiDnia::data(const QModelIndex& index, int role) const {
  // Only DisplayRole answers, because the delegate takes fonts, alignment and colours from its own
  // rules, not from the model.
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return wiersze_[index.row()][index.column()];
}

QVariant ModelSiatkiDnia::headerData(int section, Qt::Orientation orientation, int role) const {
  // Sections outside 0..6 get an empty value instead of reading past the seven header texts.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= LiczbaKolumn) return {};
  return Naglowki()[section];
}

// --- drawing ---

namespace {

QFont czcionkaDuza() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(18);
  return f;
}

// Writes the text's lines from (x, y) down, each line "XX" high, clipped to
// the cell without its rightmost pixel column.
void piszLinie(QPainter* p, const QRect& komorka, const QString& tekst, int x, int y) {
  // drawText takes a baseline, so each line is drawn at its top plus the ascent. With a font 20
  // high, a two-line address starting at y = 2 has line tops at 2 and 22.
  const QFontMetrics fm(p->font());
  p->save();
  // save/restore keeps this clip from applying to later cells.
  p->setClipRect(komorka.adjusted(0, 0, -1, 0));
  for (const QString& linia : tekst.split(u'\n')) {
    p->drawText(x, y + fm.ascent(), linia);
    y += fm.height();
  }
  p->restore();
}

QPoint wysrodkowany(const QRect& r, const QFontMetrics& fm, const QString& tekst) {
  // Only the first line's height is centred. In a 100x30 cell, text 40 wide and 20 high starts at
  // (left + 30, top + 5). Text wider than the cell gets a negative offset, and piszLinie's clip
  // cuts it off.
  return {r.left() + (r.width() - fm.horizontalAdvance(tekst)) / 2, r.top() + (r.height() - fm.height()) / 2};
}

}  // namespace

RysowanieKomorki::RysowanieKomorki(SiatkaDniaWidok* widok) : QStyledItemDelegate(widok), widok_(widok) {}

QSize RysowanieKomorki::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  // The height of 30 matches the vertical header's fixed section size.
  return {SzerokoscKolumny(index.column()), 30};
}

void RysowanieKomorki::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& index) const {
  const QRect r = opcje.rect;
  const int kolumna = index.column();
  const QString tekst = index.data().toString();
  p->save();
  // The text colour is derived from the fill so it stays readable on dark doctor colours.
  const QColor tlo = Kolory::zBGR(widok_->KolorWiersza(index.row()));
  p->fillRect(r, tlo);
  p->setPen(Kolory::TekstNaTle(tlo));
  // The ID column never shows its text. JestWizyta and IdWizyty still read that text from the
  // model.
  if (kolumna == KolId) {
    if (index.row() == widok_->WybranyWiersz()) {
      const QPixmap& s = widok_->Strzalka();
      p->drawPixmap(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, s);
    }
    p->restore();
    return;
  }
  // Large type goes only to the time and surname columns; other cells use the grid's own font.
  p->setFont(kolumna == KolGodz || kolumna == KolNazwisko ? czcionkaDuza() : widok_->font());
  const QFontMetrics fm(p->font());
  QPoint xy;
  // Surname: left-aligned with a 2-pixel margin and centred vertically. Address and advice:
  // top-left, so their two lines fit. Time, PESEL and ICD-10: centred both ways.
  switch (kolumna) {
    case KolNazwisko:
      xy = {r.left() + 2, r.top() + (r.height() - fm.height()) / 2};
      break;
    case KolAdres:
    case KolPorada:
      xy = {r.left() + 2, r.top() + 2};
      break;
    default:
      xy = wysrodkowany(r, fm, tekst);
      break;
  }
  piszLinie(p, r, tekst, xy.x(), xy.y());
  p->restore();
}

NaglowekSiatkiDnia::NaglowekSiatkiDnia(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // Clicking a header section neither selects a column nor highlights it.
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumHeight(30);
}

void NaglowekSiatkiDnia::paintSection(QPainter* p, const QRect& r, int logicalIndex) const {
  p->save();
  // The right and bottom edges are drawn in the Dark colour as separators.
  p->fillRect(r, palette().color(QPalette::Button));
  p->setPen(palette().color(QPalette::Dark));
  p->drawLine(r.topRight(), r.bottomRight());
  p->drawLine(r.bottomLeft(), r.bottomRight());
  p->setPen(Qt::black);
  // The parent is the grid, so the header text uses the same font as the cells.
  p->setFont(parentWidget() ? parentWidget()->font() : font());
  const QString tekst = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
  const QFontMetrics fm(p->font());
  const QPoint xy = wysrodkowany(r, fm, tekst);
  piszLinie(p, r, tekst, xy.x(), xy.y());
  p->restore();
}

// --- the grid ---

SiatkaDniaWidok::SiatkaDniaWidok(QWidget* parent) : QTableView(parent), strzalka_(Ikony::StrzalkaWPrawo()) {
  setObjectName(QStringLiteral("SG1"));
  setHorizontalHeader(new NaglowekSiatkiDnia(this));
  setModel(&model_);
  // The delegate is parented to the view, which deletes it.
  setItemDelegate(new RysowanieKomorki(this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(10);
  verticalHeader()->setDefaultSectionSize(30);
  // Rows stay 30 high to match the delegate's sizeHint.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setMinimumSectionSize(5);
  horizontalHeader()->setStretchLastSection(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Whole rows are selected: Tab leaves the grid for the date field.
  setTabKeyNavigation(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setWordWrap(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // An empty list gives every column its design width.
  UstawSzerokosci(QVector<int>());
  // koloryLekarza_ starts as the outside-hours triple, so the area below the rows starts in that
  // base colour.
  UstawTlo(koloryLekarza_.podstawowy);
  // The arrow and the selected fill move between two rows, so the whole viewport is repainted.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    viewport()->update();
    emit wybranyZmieniony();
  });
  // Only user resizing reaches the owner, since UstawSzerokosci blocks these signals.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int kolumna, int, int szerokosc) { emit szerokoscZmieniona(kolumna, szerokosc); });
}

void SiatkaDniaWidok::UstawWiersze(SiatkaDnia::Wiersze wiersze) {
  // The selection keeps its row number across a rebuild, as far as the rows reach.
  const int byl = WybranyWiersz();
  {
    // Signals from the reset are held back; the WybierzWiersz below announces the new selection.
    // Examples: row 15 over 12 new rows selects row 11; no previous selection (-1) selects row 0.
    const QSignalBlocker blokada(selectionModel());
    model_.UstawWiersze(std::move(wiersze));
  }
  const int n = model_.rowCount();
  WybierzWiersz(n == 0 ? -1 : std::clamp(byl, 0, n - 1));
}

int SiatkaDniaWidok::WybranyWiersz() const {
  const QModelIndex i = selectionModel()->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void SiatkaDniaWidok::WybierzWiersz(int wiersz) {
  // Out of range clears the selection, and the signal is emitted here whether or not anything was
  // selected before.
  if (wiersz < 0 || wiersz >= model_.rowCount()) {
    selectionModel()->clear();
    emit wybranyZmieniony();
    return;
  }
  const QModelIndex i = model_.index(wiersz, KolGodz);
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(i);
  viewport()->update();
}

bool SiatkaDniaWidok::WybranaWizyta() const {
  const int w = WybranyWiersz();
  // WybranyWiersz is -1 or a row the model has, so the index is within the rows.
  return w >= 0 && JestWizyta(Wiersze()[w]);
}

void SiatkaDniaWidok::UstawKoloryLekarza(const SiatkaDnia::KoloryWierszy& k) {
  koloryLekarza_ = k;
  viewport()->update();
}

// Base fills the viewport below the last row once auto-fill is on.
void SiatkaDniaWidok::UstawTlo(int kolorBGR) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Kolory::zBGR(kolorBGR));
  setPalette(pal);
  viewport()->setAutoFillBackground(true);
}

QColor SiatkaDniaWidok::Tlo() const { return palette().color(QPalette::Base); }

void SiatkaDniaWidok::UstawGodzinyPracy(int lekarzId, std::vector<SiatkaDnia::ZakresPracy> zakresy) {
  lekarzId_ = lekarzId;
  wGodzinach_.UstawZakresy(std::move(zakresy));
  viewport()->update();
}

// Not const, because Sprawdz updates its cached key and answer.
bool SiatkaDniaWidok::WGodzinachPracy(int wiersz) {
  if (wiersz < 0 || wiersz >= model_.rowCount()) return false;
  return wGodzinach_.Sprawdz(lekarzId_, Wiersze()[wiersz]);
}

int SiatkaDniaWidok::KolorWiersza(int wiersz) {
  // The range test picks the triple; SiatkaDnia::KolorWiersza then picks parity or selected.
  const KoloryWierszy& k = WGodzinachPracy(wiersz) ? koloryLekarza_ : koloryPoza_;
  return SiatkaDnia::KolorWiersza(k, wiersz, wiersz == WybranyWiersz());
}

void SiatkaDniaWidok::UstawSzerokosci(const QVector<int>& szerokosci) {
  // Blocked so that widths set by the program do not come back as szerokoscZmieniona. A missing or
  // non-positive entry falls back: {40, 0} gives column 0 40 pixels and columns 1-6 their design
  // widths.
  const QSignalBlocker blokada(horizontalHeader());
  for (int k = 0; k < LiczbaKolumn; ++k)
    setColumnWidth(k, k < szerokosci.size() && szerokosci[k] > 0 ? szerokosci[k] : SzerokoscKolumny(k));
}

QVector<int> SiatkaDniaWidok::Szerokosci() const {
  QVector<int> s;
  for (int k = 0; k < LiczbaKolumn; ++k) s << columnWidth(k);
  return s;
}

// rowAt adds the scroll offset, so a negative y could hit a row scrolled out above. Such points
// count as none, as do points below the last row.
int SiatkaDniaWidok::WierszPod(const QPoint& p) const { return p.y() < 0 ? -1 : rowAt(p.y()); }

void SiatkaDniaWidok::keyboardSearch(const QString& tekst) {
  // The text restarts on the first key or after a pause longer than the input interval. Quick "9",
  // "3", "0" builds "930", which selects 09:30.
  if (!odWpisania_.isValid() || odWpisania_.elapsed() > QApplication::keyboardInputInterval()) wpisane_.clear();
  odWpisania_.start();
  wpisane_ += tekst;
  const int w = WierszWgWpisanejGodziny(Wiersze(), wpisane_);
  // When nothing matches, the selection stays and the text keeps building.
  if (w >= 0) WybierzWiersz(w);
}

void SiatkaDniaWidok::mousePressEvent(QMouseEvent* e) {
  ostatniPunkt_ = e->position().toPoint();
  // The right button skips QTableView's handling. A point below the rows leaves the selection as
  // it is.
  if (e->button() == Qt::RightButton) {
    // The row under the pointer is selected before the popup menu opens.
    const int w = WierszPod(ostatniPunkt_);
    if (w >= 0) WybierzWiersz(w);
  } else {
    QTableView::mousePressEvent(e);
  }
  // Emitted for every button, after the press has been handled.
  emit przycisniety();
}

void SiatkaDniaWidok::mouseReleaseEvent(QMouseEvent* e) {
  QTableView::mouseReleaseEvent(e);
  // The base class handles the release first, so the selection is current when klikniety arrives.
  if (e->button() == Qt::LeftButton) emit klikniety();
}

void SiatkaDniaWidok::mouseDoubleClickEvent(QMouseEvent* e) {
  ostatniPunkt_ = e->position().toPoint();
  // The base class is not called, so QTableView emits no doubleClicked of its own.
  emit dwuklik(WierszPod(ostatniPunkt_));
}
