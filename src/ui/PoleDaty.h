#pragma once
// A date field typed as DD-MM-YYYY through the mask, with a drop-down
// calendar: the date pickers of the main window and the ordered-examinations
// summary. Unlike Qt's date editor it keeps every digit as typed, so 29-02 or
// 31-05 typed over a shorter month waits for the rest instead of becoming the
// month's last day. The date counts once editing ends (Enter, leaving the
// field, a pick in the calendar, Up or Down); a text that is no calendar date
// is light red while typed, and is refused with a beep: Enter keeps it for
// correcting, leaving puts the last date back.
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFrame;

class PoleDaty : public QLineEdit {
  Q_OBJECT
 public:
  explicit PoleDaty(QWidget* parent = nullptr);
  explicit PoleDaty(const QDate& data, QWidget* parent = nullptr);

  // The last date that counted.
  QDate date() const { return data_; }
  // Shows the date; dateChanged when it differs from the one before.
  void setDate(const QDate& data);
  // Ends typing now, as Enter does: true when the text is a date (now the date).
  bool zatwierdz();
  // The text as it stands is a calendar date.
  bool poprawna() const;

  // The drop-down calendar (Alt+Down, F4 or the button at the right).
  QCalendarWidget* calendarWidget() const { return kalendarz_; }
  void pokazKalendarz();

 signals:
  void dateChanged(const QDate& data);
  // Enter pressed on a text that is a date, changed or not.
  void zatwierdzono();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void ustawTekst();
  void pokazPoprawnosc();
  // Up or Down: one day, month or year, by the part under the cursor.
  void krok(int o);

  QDate data_;
  QFrame* rozwijane_ = nullptr;
  QCalendarWidget* kalendarz_ = nullptr;
  bool niepoprawna_ = false;
  QColor tlo_;  // the owner's background, given back once the text is a date again
};
