/*
 * Draws and drives the doctor tabs. PasekZakladek is a QTabBar that paints each tab itself in its
 * doctor's colour. It keeps a brak_ flag that lets the bar show no selected tab, although QTabBar
 * always has a current index. ZakladkiLekarzy puts that bar beside a toolbar of the two given
 * actions and turns the user's tab changes into zmiana(). Its setters change tabs or the selection
 * with the bar's signals blocked. Every part reads the selection through Wybrana(), not
 * currentIndex().
 */
#include "schedule/ZakladkiLekarzy.h"

#include "ui/Kolory.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolBar>

namespace {
// The bold 8-point font is used both for painting and for tabSizeHint, so the measured widths
// match the drawn text.
QFont czcionkaZakladek() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSize(8);
  f.setBold(true);
  return f;
}
}  // namespace

PasekZakladek::PasekZakladek(QWidget* parent) : QTabBar(parent) {
  setObjectName(QStringLiteral("TabControl1"));
  setShape(QTabBar::RoundedSouth);
  setFont(czcionkaZakladek());
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(true);
  setElideMode(Qt::ElideNone);
}

void PasekZakladek::UstawKolory(QVector<int> kolory) {
  kolory_ = std::move(kolory);
  update();
}

void PasekZakladek::UstawBrakWyboru(bool brak) {
  brak_ = brak;
  update();
}

QSize PasekZakladek::tabSizeHint(int index) const {
  const QFontMetrics fm(font());
  // Width is the text advance plus 8 + 4 px of padding (the text starts 4 px in); the height is a
  // fixed 26 px.
  return {fm.horizontalAdvance(tabText(index)) + 8 + 4, 26};
}

void PasekZakladek::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QFontMetrics fm(font());
  for (int i = 0; i < count(); ++i) {
    QRect r = tabRect(i);
    // The selected tab hangs lower than the others and wears a strong frame,
    // open towards the grid it belongs to.
    const bool wybrana = i == Wybrana();
    // Unselected tabs lose 1 px on each side and RoznicaWysokosci at the bottom, so the selected
    // one shows taller.
    if (!wybrana) r.adjust(1, 0, -1, -RoznicaWysokosci);
    const QColor wypelnienie =
        i < kolory_.size() ? Kolory::zBGR(kolory_[i]) : palette().color(QPalette::Button);
    p.fillRect(r, wypelnienie);
    if (wybrana) {
      const int g = GruboscRamki;
      p.fillRect(QRect(r.left(), r.top(), g, r.height()), Qt::black);
      p.fillRect(QRect(r.right() - g + 1, r.top(), g, r.height()), Qt::black);
      // QRect::bottom() is inclusive, so bottom() - g + 1 puts the bar on the last g pixel rows
      // inside r.
      p.fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), Qt::black);
    } else {
      p.setPen(palette().color(QPalette::Mid));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const int x = r.left() + 4;
    // Centres the text vertically: a 26 px tab with a 14 px font height gives y = top + 6, and the
    // baseline goes at y + ascent.
    const int y = r.top() + (r.height() - fm.height()) / 2;
    p.save();
    // Clipping keeps a long caption from spilling onto the next tab.
    p.setClipRect(r);
    p.setPen(Kolory::TekstNaTle(wypelnienie));
    p.drawText(x, y + fm.ascent(), tabText(i));
    p.restore();
  }
}

ZakladkiLekarzy::ZakladkiLekarzy(QAction* poprzednia, QAction* nastepna, QWidget* parent)
    : QWidget(parent), pasek_(new PasekZakladek(this)), przyciski_(new QToolBar(this)) {
  setObjectName(QStringLiteral("ZakladkiLekarzy"));
  // 30 px holds the 26 px bar, which is aligned to the top.
  setFixedHeight(30);
  setFocusPolicy(Qt::NoFocus);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(pasek_, 1, Qt::AlignTop);
  przyciski_->setObjectName(QStringLiteral("ToolBarZakladek"));
  przyciski_->setIconSize(QSize(16, 16));
  przyciski_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  przyciski_->setMovable(false);
  przyciski_->setFloatable(false);
  przyciski_->addAction(poprzednia);
  przyciski_->addAction(nastepna);
  l->addWidget(przyciski_, 0, Qt::AlignRight | Qt::AlignVCenter);
  // Any current-tab change that reaches here comes from the user, since the program's own changes
  // run under a QSignalBlocker; it clears brak_ before telling the owner.
  connect(pasek_, &QTabBar::currentChanged, this, [this] {
    pasek_->UstawBrakWyboru(false);
    emit zmiana();
  });
  // With no tab selected a click on the bar's current tab still selects it.
  connect(pasek_, &QTabBar::tabBarClicked, this, [this](int i) {
    // currentChanged does not fire for a click on the tab that is already current, so this is the
    // only way out of the no-selection state by clicking.
    if (i >= 0 && i == pasek_->currentIndex() && pasek_->Wybrana() < 0) {
      pasek_->UstawBrakWyboru(false);
      emit zmiana();
    }
  });
}

void ZakladkiLekarzy::UstawZakladki(const QStringList& podpisy, const QVector<int>& kolory) {
  // The blocker keeps removeTab, addTab and setCurrentIndex from sending currentChanged, and so
  // zmiana().
  const QSignalBlocker blokada(pasek_);
  while (pasek_->count() > 0) pasek_->removeTab(pasek_->count() - 1);
  // Colours are set before the tabs are added, so colour i belongs to caption i.
  pasek_->UstawKolory(kolory);
  for (const QString& p : podpisy) pasek_->addTab(p);
  pasek_->UstawBrakWyboru(false);
  if (!podpisy.isEmpty()) pasek_->setCurrentIndex(0);
}

int ZakladkiLekarzy::Indeks() const { return pasek_->Wybrana(); }

int ZakladkiLekarzy::Ilosc() const { return pasek_->count(); }

void ZakladkiLekarzy::UstawIndeks(int indeks) {
  const QSignalBlocker blokada(pasek_);
  const bool jest = indeks >= 0 && indeks < pasek_->count();
  if (jest) pasek_->setCurrentIndex(indeks);
  // An index out of range, -1 included, keeps the bar's current tab but marks none as selected.
  pasek_->UstawBrakWyboru(!jest);
}
