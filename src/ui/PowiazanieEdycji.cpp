/*
 * Binds line edits and labels to named fields of a Dataset's current row. Each registration
 * appends a Pole and shows its value at once; pokaz copies field to control, and zapisz copies
 * control to field. The wczytywanie_ flag is held while either direction runs, so pokaz's setText
 * does not come back as a write, and the rowChanged raised by setValue does not reload every
 * control. Controls registered before ustawDataset stay as they are until it calls wczytaj.
 */
#include "ui/PowiazanieEdycji.h"

#include "common/Formaty.h"
#include "db/Dataset.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

PowiazanieEdycji::PowiazanieEdycji(QObject* parent) : QObject(parent) {}

void PowiazanieEdycji::ustawDataset(Dataset* dataset) {
  // The old dataset's connections are dropped so that, after a rebind, only the new dataset
  // refreshes the controls.
  if (dataset_) disconnect(dataset_, nullptr, this, nullptr);
  dataset_ = dataset;
  connect(dataset_, &Dataset::scrolled, this, &PowiazanieEdycji::wczytaj);
  connect(dataset_, &Dataset::stateChanged, this, &PowiazanieEdycji::wczytaj);
  // Only rowChanged is filtered, because zapisz's own setValue raises it; scrolling and state
  // changes always reload.
  connect(dataset_, &Dataset::rowChanged, this, [this](int) {
    if (!wczytywanie_) wczytaj();
  });
  wczytaj();
}

void PowiazanieEdycji::tekst(QLineEdit* pole, const QString& nazwa, bool wielkieLitery) {
  pola_.append({pole, nazwa, Rodzaj::Tekst});
  // A copy, not a reference: the lambda keeps it by value, and pola_ may reallocate as more fields
  // are appended.
  const Pole p = pola_.last();
  // textEdited comes only from typing, not from setText, so the upper-casing below does not
  // re-enter this handler; the cursor is put back because setText moves it to the end.
  connect(pole, &QLineEdit::textEdited, this, [this, pole, p, wielkieLitery](const QString& t) {
    if (wielkieLitery && t != t.toUpper()) {
      const int kursor = pole->cursorPosition();
      pole->setText(t.toUpper());
      pole->setCursorPosition(kursor);
    }
    zapisz(p);
  });
  pokaz(p);
}

void PowiazanieEdycji::data(QLineEdit* pole, const QString& nazwa) {
  pola_.append({pole, nazwa, Rodzaj::Data});
  const Pole p = pola_.last();
  // Typed through the mask; the separators come by themselves.
  pole->setInputMask(Formaty::MaskaDaty);
  // A click into an empty date starts the typing at its first digit.
  pole->installEventFilter(this);
  // Programmatic changes (the calendar popup) write the field as well.
  connect(pole, &QLineEdit::textChanged, this, [this, p] { zapisz(p); });
  pokaz(p);
}

bool PowiazanieEdycji::eventFilter(QObject* obiekt, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    // An untouched masked date holds only dashes and blanks, which strip to nothing, so the cursor
    // goes to 0; a selection is left alone.
    if (pole && !pole->hasSelectedText() && pole->text().remove(u'-').trimmed().isEmpty()) pole->setCursorPosition(0);
  }
  // The release is never consumed and reaches the line edit as usual.
  return QObject::eventFilter(obiekt, e);
}

void PowiazanieEdycji::godzina(QLineEdit* pole, const QString& nazwa) {
  pola_.append({pole, nazwa, Rodzaj::Godzina});
  const Pole p = pola_.last();
  connect(pole, &QLineEdit::textChanged, this, [this, p] { zapisz(p); });
  pokaz(p);
}

void PowiazanieEdycji::etykieta(QLabel* etykieta, const QString& nazwa) {
  pola_.append({etykieta, nazwa, Rodzaj::Etykieta});
  pokaz(pola_.last());
}

void PowiazanieEdycji::wczytaj() {
  for (const Pole& p : pola_) pokaz(p);
}

void PowiazanieEdycji::pokaz(const Pole& p) {
  if (!dataset_) return;
  wczytywanie_ = true;
  // A closed dataset yields an invalid QVariant, so every control is cleared instead of keeping
  // the last row's values.
  const QVariant v = dataset_->isOpen() ? dataset_->value(p.nazwa) : QVariant();
  QString t;
  switch (p.rodzaj) {
    case Rodzaj::Data:
      t = Formaty::data(v.toDate());
      break;
    case Rodzaj::Godzina:
      t = Formaty::godzina(v.toTime());
      break;
    default:
      t = v.toString();
  }
  if (auto* e = qobject_cast<QLineEdit*>(p.kontrolka)) {
    // Compared first so that an unchanged value does not reset the cursor of the field being typed
    // in or raise textChanged.
    if (e->text() != t) e->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(p.kontrolka)) {
    l->setText(t);
  }
  wczytywanie_ = false;
}

void PowiazanieEdycji::zapisz(const Pole& p) {
  // Writes happen only in Insert or Edit; in any other state typing changes just the control, and
  // the next reload overwrites it.
  if (wczytywanie_ || !dataset_ || (dataset_->state() != Dataset::Insert && dataset_->state() != Dataset::Edit)) return;
  auto* e = qobject_cast<QLineEdit*>(p.kontrolka);
  if (!e) return;
  const QString t = e->text();
  // v stays null when the text does not parse, e.g. a time of "25:00" fails the HH:mm parse and
  // the field is stored as null; an empty text field is null too.
  QVariant v;
  switch (p.rodzaj) {
    case Rodzaj::Data: {
      const QDate d = Formaty::dataZTekstu(t);
      if (d.isValid()) v = d;
      break;
    }
    case Rodzaj::Godzina: {
      const QTime g = QTime::fromString(t, QStringLiteral("HH:mm"));
      if (g.isValid()) v = g;
      break;
    }
    default:
      if (!t.isEmpty()) v = t;
  }
  // Held around setValue so its rowChanged does not call wczytaj and rewrite the field under the
  // user's cursor.
  wczytywanie_ = true;
  dataset_->setValue(p.nazwa, v);
  wczytywanie_ = false;
}
