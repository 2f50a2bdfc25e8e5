/*
 * A read-only, single-row-select table kept in step with a Dataset's cursor both ways:
 * pokazBiezacy moves the view to recNo when the dataset scrolls or the model resets, and
 * currentChanged moves the dataset when the user picks a row. synchronizacja_ stops each direction
 * from echoing back into the other. DelegatListy paints every cell itself, taking background,
 * boldness and text colour from the grid's optional per-row callbacks.
 */
#include "ui/SiatkaListy.h"

#include "ui/Kolory.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

DelegatListy::DelegatListy(SiatkaListy* siatka) : QStyledItemDelegate(siatka), siatka_(siatka) {}

// Fills the background and sets font and pen on the painter, then returns the text area inset 2
// pixels on each side; paint relies on that painter state.
QRect DelegatListy::przygotuj(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
  const int wiersz = i.row();
  // Over a dataset its current row is the selected one; over a plain model the view's current row.
  const bool wybrany =
      siatka_->dataset() ? siatka_->dataset()->recNo() == wiersz : siatka_->currentIndex().row() == wiersz;
  QColor tlo = Kolory::tloWiersza(wiersz, wybrany, siatka_->maFokus(), o.palette.color(QPalette::Base));
  // The per-cell tlo callback replaces Kolory's colour only when it returns a value; an empty
  // optional keeps it.
  if (siatka_->tlo)
    if (auto t = siatka_->tlo(wiersz, i.column())) tlo = *t;
  p->fillRect(o.rect, tlo);
  QFont f = o.font;
  if (siatka_->pogrubiony && siatka_->pogrubiony(wiersz)) f.setBold(true);
  p->setFont(f);
  // Without a kolorTekstu callback the text is black whatever the palette or selection.
  p->setPen(siatka_->kolorTekstu ? siatka_->kolorTekstu(wiersz) : QColor(Qt::black));
  return o.rect.adjusted(2, 0, -2, 0);
}

void DelegatListy::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
  // save and restore, because przygotuj changes the font and pen of the painter shared by all
  // cells.
  p->save();
  const QRect r = przygotuj(p, o, i);
  // A missing alignment role reads as 0, which falls back to left and vertically centred.
  const int wyrownanie = i.data(Qt::TextAlignmentRole).toInt();
  p->drawText(r, wyrownanie ? wyrownanie : int(Qt::AlignLeft | Qt::AlignVCenter),
              o.fontMetrics.elidedText(i.data(Qt::DisplayRole).toString(), Qt::ElideRight, r.width()));
  p->restore();
}

SiatkaListy::SiatkaListy(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new DelegatListy(this));
  verticalHeader()->hide();
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(false);
  setTabKeyNavigation(false);
}

void SiatkaListy::ustaw(Dataset* dataset, QList<ModelColumn> kolumny) {
  dataset_ = dataset;
  model_ = new DatasetModel(dataset, std::move(kolumny), this);
  setModel(model_);
  connect(dataset, &Dataset::scrolled, this, &SiatkaListy::pokazBiezacy);
  connect(model_, &QAbstractItemModel::modelReset, this, &SiatkaListy::pokazBiezacy);
}

void SiatkaListy::pokazBiezacy() {
  if (!dataset_ || synchronizacja_) return;
  synchronizacja_ = true;
  const int r = dataset_->recNo();
  // A recNo of -1 (closed or empty) or beyond the model's rows leaves the view's current index
  // alone, but the repaint below still runs.
  if (r >= 0 && r < model_->rowCount()) {
    // Keeps the column the user was in, so a dataset move does not send the cursor back to the
    // first column.
    const int c = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(r, c));
    scrollTo(model_->index(r, c));
  }
  viewport()->update();
  synchronizacja_ = false;
}

void SiatkaListy::currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) {
  QTableView::currentChanged(biezacy, poprzedni);
  // Over a plain model the delegate highlights currentIndex, so every move needs a repaint here.
  if (!dataset_) viewport()->update();
  if (!dataset_ || synchronizacja_ || !biezacy.isValid()) return;
  // A row being edited keeps its place: its editor is bound to that record.
  if (dataset_->state() == Dataset::Insert || dataset_->state() == Dataset::Edit) return;
  synchronizacja_ = true;
  // Held under synchronizacja_ so a scrolled signal from moveTo does not run pokazBiezacy back
  // into setCurrentIndex.
  if (dataset_->recNo() != biezacy.row()) dataset_->moveTo(biezacy.row());
  synchronizacja_ = false;
  viewport()->update();
}

void SiatkaListy::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  // Raised on every double click after the view's own handling, including one on empty space below
  // the rows.
  emit podwojneKlikniecie();
}

void SiatkaListy::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  // The selected row's colour depends on maFokus, so gaining or losing focus repaints the whole
  // viewport.
  viewport()->update();
}

void SiatkaListy::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}
