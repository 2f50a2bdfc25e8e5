/*
 * A date edit. The text runs under the date mask, while data_ holds the last accepted date. Enter,
 * leaving the field or a calendar pick parse or take a date, and setDate moves data_, the calendar
 * selection and the text together, sending dateChanged only on a real change. Up and Down step the
 * day, month or year by cursor position. F4 or Alt+Down opens a popup calendar, and a complete but
 * invalid text is tinted light red.
 */
#include "ui/PoleDaty.h"

#include "common/Formaty.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The drop-down button's picture: a small triangle pointing down.
QIcon Rozwin() {
  QPixmap obraz(12, 12);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(10.5, 3.5), QPointF(6, 9)}));
  return QIcon(obraz);
}

// Only a plain Enter counts; with Ctrl, Alt or Shift the key goes on as usual.
bool Enter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

bool Rozwijanie(const QKeyEvent* k) {
  return k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier));
}

}  // namespace

PoleDaty::PoleDaty(QWidget* parent) : PoleDaty(QDate::currentDate(), parent) {}

PoleDaty::PoleDaty(const QDate& data, QWidget* parent) : QLineEdit(parent), data_(data) {
  setInputMask(Formaty::MaskaDaty);
  ustawTekst();
  QAction* rozwin = addAction(Rozwin(), QLineEdit::TrailingPosition);
  rozwin->setToolTip(QStringLiteral("Kalendarz (Alt+Dół)"));
  connect(rozwin, &QAction::triggered, this, &PoleDaty::pokazKalendarz);

  // A Qt::Popup frame closes itself on a click outside; as the field's child it is deleted with
  // it.
  rozwijane_ = new QFrame(this, Qt::Popup);
  rozwijane_->setFrameStyle(QFrame::Box | QFrame::Plain);
  kalendarz_ = new QCalendarWidget(rozwijane_);
  kalendarz_->setFirstDayOfWeek(Qt::Monday);
  kalendarz_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  auto* uklad = new QVBoxLayout(rozwijane_);
  uklad->setContentsMargins(1, 1, 1, 1);
  uklad->addWidget(kalendarz_);
  // A click or Enter in the calendar picks the day and closes it.
  const auto wybrano = [this](const QDate& dzien) {
    // The popup is hidden and focus returned before the date is set, then zatwierdzono is sent
    // just as after Enter.
    rozwijane_->hide();
    setFocus(Qt::PopupFocusReason);
    setDate(dzien);
    emit zatwierdzono();
  };
  connect(kalendarz_, &QCalendarWidget::clicked, this, wybrano);
  connect(kalendarz_, &QCalendarWidget::activated, this, wybrano);
  // Validity is shown again on every text change, typing included.
  connect(this, &QLineEdit::textChanged, this, &PoleDaty::pokazPoprawnosc);
  kalendarz_->setSelectedDate(data_);
}

void PoleDaty::ustawTekst() {
  const QString tekst = Formaty::data(data_);
  if (text() != tekst) setText(tekst);
  pokazPoprawnosc();
}

bool PoleDaty::poprawna() const { return Formaty::dataZTekstu(text()).isValid(); }

void PoleDaty::pokazPoprawnosc() {
  // Light red only once the text is complete: typing goes through incomplete texts.
  const bool niepoprawna = text().size() == 10 && !poprawna();
  // It returns early when nothing changed, so tlo_ keeps the colour from before the tint rather
  // than the red itself.
  if (niepoprawna == niepoprawna_) return;
  QPalette p = palette();
  if (niepoprawna) {
    tlo_ = p.color(QPalette::Base);
    p.setColor(QPalette::Base, Kolory::PolePuste);
  } else {
    p.setColor(QPalette::Base, tlo_);
  }
  niepoprawna_ = niepoprawna;
  setPalette(p);
}

void PoleDaty::setDate(const QDate& data) {
  // An invalid date is ignored, so data_ always keeps the last valid one.
  if (!data.isValid()) return;
  const bool zmiana = data != data_;
  data_ = data;
  kalendarz_->setSelectedDate(data_);
  ustawTekst();
  if (zmiana) emit dateChanged(data_);
}

bool PoleDaty::zatwierdz() {
  const QDate d = Formaty::dataZTekstu(text());
  // An unparsable text leaves data_ and the text as they were and gives false.
  if (!d.isValid()) return false;
  setDate(d);
  return true;
}

void PoleDaty::pokazKalendarz() {
  const QDate d = Formaty::dataZTekstu(text());
  // A valid typed date wins over data_; otherwise the calendar opens on the last accepted date.
  kalendarz_->setSelectedDate(d.isValid() ? d : data_);
  rozwijane_->adjustSize();
  QPoint gdzie = mapToGlobal(QPoint(0, height()));
  if (screen()) {
    const QRect obszar = screen()->availableGeometry();
    // With no room below, the popup opens above the field; x is clamped so its right edge stays on
    // the screen.
    if (gdzie.y() + rozwijane_->height() > obszar.bottom()) gdzie.setY(mapToGlobal(QPoint(0, 0)).y() - rozwijane_->height());
    gdzie.setX(std::min(gdzie.x(), obszar.right() - rozwijane_->width()));
  }
  rozwijane_->move(gdzie);
  rozwijane_->show();
  kalendarz_->setFocus(Qt::PopupFocusReason);
}

void PoleDaty::krok(int o) {
  const QDate d = Formaty::dataZTekstu(text());
  const QDate od = d.isValid() ? d : data_;
  const int kursor = cursorPosition();
  // DD-MM-YYYY: the day before the first separator, the month before the second.
  const QDate nowa = kursor <= 2 ? od.addDays(o) : kursor <= 5 ? od.addMonths(o) : od.addYears(o);
  setDate(nowa);
  // setText in setDate moved the cursor, so it is put back to keep stepping the same part.
  setCursorPosition(kursor);
}

bool PoleDaty::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Enter ends the typing here instead of running the window's Enter command.
    auto* k = static_cast<QKeyEvent*>(e);
    // Accepting the ShortcutOverride sends these keys to keyPressEvent instead of a window
    // shortcut.
    if (Enter(k) || Rozwijanie(k) ||
        ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier)) {
      e->accept();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void PoleDaty::keyPressEvent(QKeyEvent* e) {
  if (Enter(e)) {
    if (zatwierdz()) {
      emit zatwierdzono();
    } else {
      // An invalid text beeps and is selected whole, so typing replaces it; data_ is unchanged.
      komunikaty().sygnal();
      selectAll();
    }
    e->accept();
  } else if (Rozwijanie(e)) {
    pokazKalendarz();
    e->accept();
  } else if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::NoModifier) {
    krok(e->key() == Qt::Key_Up ? 1 : -1);
    e->accept();
  } else if (e->key() == Qt::Key_Escape && text() != Formaty::data(data_)) {
    // Esc first takes back what was typed; a second one goes to the window.
    ustawTekst();
    e->accept();
  } else {
    QLineEdit::keyPressEvent(e);
  }
}

void PoleDaty::focusOutEvent(QFocusEvent* e) {
  // The calendar or another window taking the focus is no leaving.
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason &&
      text() != Formaty::data(data_) && !zatwierdz()) {
    komunikaty().sygnal();
    ustawTekst();
  }
  QLineEdit::focusOutEvent(e);
}
