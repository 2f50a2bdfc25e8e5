/*
 * A frameless popup month calendar that edits the date typed in a QLineEdit. Pokaz takes the
 * field's date, places the popup by the field and shows it. A single click writes each new day
 * into the field and emits Wybrano. A double click or Enter writes and closes, and Esc closes.
 * ostatnia_ holds the last date read or written, so clicking it again changes nothing.
 */
#include "app/TForm_Kalendarz.h"

#include "app/PoleEdycji.h"
#include "app/PolozenieOkna.h"
#include "common/Formaty.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

// As a Qt::Popup the frame closes when the user clicks outside it.
TForm_Kalendarz::TForm_Kalendarz() : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form_Kalendarz"));
  setWindowTitle(QStringLiteral("Kalendarz"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);

  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
  MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
  MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(1, 1, 1, 1);
  uklad->addWidget(MonthCalendar1);
  // The frame takes the calendar's size, which adjustSize in Pokaz then uses for placing it.
  uklad->setSizeConstraint(QLayout::SetFixedSize);

  aZamknij = new QAction(QStringLiteral("Zamknij"), this);
  aZamknij->setShortcut(Qt::Key_Escape);
  // Esc acts only while this popup is the active window.
  aZamknij->setShortcutContext(Qt::WindowShortcut);
  addAction(aZamknij);
  connect(aZamknij, &QAction::triggered, this, &QWidget::close);

  connect(MonthCalendar1, &QCalendarWidget::clicked, this, &TForm_Kalendarz::MonthCalendar1Click);
  connect(MonthCalendar1, &QCalendarWidget::activated, this, &TForm_Kalendarz::MonthCalendar1DblClick);
}

void TForm_Kalendarz::Pokaz(QLineEdit* pole) {
  // With no field nothing is shown and pole_ keeps the previous field.
  if (!pole) return;
  pole_ = pole;
  ostatnia_ = Formaty::dataZTekstu(pole->text());
  // Text that is no real date, such as "31-02-2024", gives an invalid date, so today is selected
  // and ostatnia_ stays invalid.
  MonthCalendar1->setSelectedDate(ostatnia_.isValid() ? ostatnia_ : QDate::currentDate());
  adjustSize();
  const QRect obszar = pole->screen()->availableGeometry();
  // Placed from the field's global rectangle, the popup's own size and the size of the screen's
  // available area.
  move(PolozenieOkna::PolozenieKalendarza(QRect(pole->mapToGlobal(QPoint(0, 0)), pole->size()), size(),
                                          obszar.size()));
  show();
  activateWindow();
  MonthCalendar1->setFocus();
}

void TForm_Kalendarz::MonthCalendar1Click(const QDate& dzien) {
  if (dzien != ostatnia_) Zapisz(dzien);
}

void TForm_Kalendarz::MonthCalendar1DblClick(const QDate& dzien) {
  // Written even when the day equals ostatnia_, so Wybrano is emitted again before closing.
  Zapisz(dzien);
  close();
}

void TForm_Kalendarz::Zapisz(const QDate& dzien) {
  ostatnia_ = dzien;
  // Written as DD-MM-YYYY, the form dataZTekstu reads back on the next Pokaz.
  WpiszDoPola(pole_, Formaty::data(dzien));
  emit Wybrano(dzien);
}
