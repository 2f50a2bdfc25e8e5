#include "app/ZaslonaOkien.h"

#include "app/PanelSiatki.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The cover of one window: opaque, the caption of a closed login gate and the
// button that asks for the login. It keeps the keyboard focus and every key.
class Zaslona : public QWidget {
 public:
  Zaslona(QWidget* okno, const std::function<void()>& zaloguj) : QWidget(okno), zaloguj_(zaloguj) {
    setObjectName(QStringLiteral("zaslona"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* uklad = new QVBoxLayout(this);
    auto* napis = new PanelSiatki(this);
    napis->UstawBramke(false);
    uklad->addWidget(napis, 1);
    auto* przycisk = new QPushButton(QStringLiteral("Zaloguj"), this);
    przycisk->setObjectName(QStringLiteral("btnZaloguj"));
    przycisk->setFocusPolicy(Qt::NoFocus);
    przycisk->setAutoDefault(false);
    connect(przycisk, &QPushButton::clicked, this, [this] { Zaloguj(); });
    uklad->addWidget(przycisk, 0, Qt::AlignHCenter);
    uklad->addStretch(1);
    setGeometry(okno->rect());
    okno->installEventFilter(this);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) Zaloguj();
    // Esc and the rest stop here: the window behind must not close or act.
    e->accept();
  }
  void keyReleaseEvent(QKeyEvent* e) override { e->accept(); }
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (obiekt == parent() && zdarzenie->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }

 private:
  void Zaloguj() {
    if (zaloguj_) zaloguj_();
  }
  std::function<void()> zaloguj_;
};

bool zdarzenieUzytkownika(QEvent::Type t) {
  switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
      return true;
    default:
      return false;
  }
}

}  // namespace

ZaslonaOkien::ZaslonaOkien(QObject* parent) : QObject(parent) {}

ZaslonaOkien::~ZaslonaOkien() { qApp->removeEventFilter(this); }

void ZaslonaOkien::zaslon(QWidget* glowne, QWidget* logowanie) {
  glowne_ = glowne;
  logowanie_ = logowanie;
  QToolTip::hideText();
  // A menu or list left open would be drawn over the covers.
  while (QWidget* p = QApplication::activePopupWidget()) p->close();
  aktywna_ = true;
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
  for (QWidget* okno : QApplication::topLevelWidgets())
    if (okno->isVisible()) zaslonOkno(okno);
  // Nothing open but the main window: nothing to guard, and a window opened
  // later from its few commands left (the About box) is no patient's.
  if (okna_.isEmpty()) odslon();
}

void ZaslonaOkien::odslon() {
  aktywna_ = false;
  qApp->removeEventFilter(this);
  for (const Zasloniete& z : std::as_const(okna_)) {
    if (z.zaslona) delete z.zaslona;
    if (z.okno && z.fokus) z.fokus->setFocus(Qt::OtherFocusReason);
  }
  okna_.clear();
}

QWidget* ZaslonaOkien::zaslonaOkna(const QWidget* okno) const {
  for (const Zasloniete& z : okna_)
    if (z.okno == okno) return z.zaslona;
  return nullptr;
}

bool ZaslonaOkien::odkryte(const QWidget* okno) const {
  if (okno == glowne_) return true;
  for (const QWidget* w = okno; w; w = w->parentWidget())
    if (w == logowanie_) return true;
  return false;
}

void ZaslonaOkien::zaslonOkno(QWidget* okno) {
  if (!okno->isWindow() || odkryte(okno) || zaslonaOkna(okno)) return;
  const Qt::WindowType rodzaj = okno->windowType();
  if (rodzaj == Qt::ToolTip || rodzaj == Qt::Popup || rodzaj == Qt::Desktop) return;
  QWidget* fokus = okno->focusWidget();
  auto* zaslona = new Zaslona(okno, zaloguj);
  zaslona->show();
  zaslona->raise();
  zaslona->setFocus(Qt::OtherFocusReason);
  okna_.append({okno, zaslona, fokus});
}

bool ZaslonaOkien::zasloniete(const QWidget* w) const {
  const QWidget* okno = w->window();
  return okno && zaslonaOkna(okno) != nullptr;
}

bool ZaslonaOkien::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (!aktywna_ || !obiekt->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(obiekt);
  const QEvent::Type typ = zdarzenie->type();
  if (typ == QEvent::Show && w->isWindow()) {
    zaslonOkno(w);
    return false;
  }
  if (!zasloniete(w)) return false;
  // The window manager's close box: the window stays, covered, until the login.
  if (typ == QEvent::Close && zdarzenie->spontaneous()) {
    zdarzenie->ignore();
    return true;
  }
  if (!zdarzenieUzytkownika(typ)) return false;
  QWidget* zaslona = zaslonaOkna(w->window());
  const bool naZaslonie = w == zaslona || zaslona->isAncestorOf(w);
  // No shortcut of the window behind may fire, nor may Tab move the focus back there.
  if (typ == QEvent::ShortcutOverride) {
    zdarzenie->accept();
    return true;
  }
  if (typ == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return true;
  }
  return !naZaslonie;
}
