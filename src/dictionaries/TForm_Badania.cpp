/*
 * The examination list window, which adds name filtering to the shared dictionary list. Printable
 * keys typed in the grid edit the filter text. FiltrBadan::Klawisz then decides whether to start a
 * 200 ms single-shot timer or switch the filter at once. The timer and Enter in the filter field
 * clear filtr_ before calling the toggle aFiltrujExecute, so filtering comes on. PolecenieListy
 * gets the same timer and callback, so a pending quick filter is applied before a list command
 * acts.
 */
#include "dictionaries/TForm_Badania.h"

#include "db/Connection.h"
#include "dictionaries/FiltrBadanReguly.h"
#include "resources/Ikony.h"
#include "ui/Klepsydra.h"
#include "ui/PolecenieListy.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {
// The values follow OpisSlownika's field order. false means the examinations hand back WybraneID
// only on OK; BADANIA is the table where rows are looked up by ID.
OpisSlownika opisBadan() {
  return {QStringLiteral("Badania"),
          QSize(742, 574),
          QStringLiteral("Dodaj badanie do listy"),
          QStringLiteral("Usuń badanie z listy"),
          QStringLiteral("Edytuj badanie"),
          QStringLiteral("Usunięcie badania"),
          QStringLiteral("Na pewno usunąć badanie?"),
          495,
          false,
          QStringLiteral("BADANIA")};
}
}  // namespace

TForm_Badania::TForm_Badania(Connection& polaczenie, QWidget* parent)
    : OknoSlownika(polaczenie, opisBadan(), parent), dane(polaczenie) {
  setObjectName(QStringLiteral("Form_Badania"));
  ustawDataset(dane.sqlBadania);

  // This action stays off the toolbar; Ctrl+F only moves focus into the filter field.
  aGoToFiltruj = new QAction(QStringLiteral("aGoToFiltruj"), this);
  aGoToFiltruj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  addAction(aGoToFiltruj);
  aFiltruj = new QAction(QStringLiteral("Filtruj"), this);
  aFiltruj->setToolTip(QStringLiteral("Filtrowanie listy badań wg nazwy"));
  aFiltruj->setStatusTip(aFiltruj->toolTip());
  aFiltruj->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  aFiltruj->setCheckable(true);
  aFiltruj->setIcon(Ikony::Ikona(Ikony::Obraz::Filtruj, 16));
  addAction(aFiltruj);

  ToolBar->addSeparator();
  ToolBar->addWidget(new QLabel(QStringLiteral("  Filtrowanie: "), ToolBar));
  edFiltruj = new QLineEdit(ToolBar);
  edFiltruj->setMaxLength(100);
  edFiltruj->setFixedWidth(200);
  ToolBar->addWidget(edFiltruj);
  ToolBar->addAction(aFiltruj);
  btnFiltruj = qobject_cast<QToolButton*>(ToolBar->widgetForAction(aFiltruj));

  cbxSzybkieFiltrowanie = new QCheckBox(QStringLiteral("Szybkie filtrowanie"), this);
  cbxSzybkieFiltrowanie->setChecked(true);
  // The checkbox never takes focus, so clicking it leaves typed keys going to the grid.
  cbxSzybkieFiltrowanie->setFocusPolicy(Qt::NoFocus);
  dolny->insertWidget(0, cbxSzybkieFiltrowanie);

  timerSzybkieFiltrowanie.setSingleShot(true);
  timerSzybkieFiltrowanie.setInterval(200);
  // Clearing filtr_ first makes the toggle end with filtering on, or off when the text is empty.
  const auto szybkieFiltrowanie = [this] {
    timerSzybkieFiltrowanie.stop();
    filtr_ = false;
    aFiltrujExecute();
  };
  connect(&timerSzybkieFiltrowanie, &QTimer::timeout, this, szybkieFiltrowanie);
  Polecenie().ustawSzybkiFiltr(&timerSzybkieFiltrowanie, szybkieFiltrowanie);
  connect(aFiltruj, &QAction::triggered, this, &TForm_Badania::aFiltrujExecute);
  connect(aGoToFiltruj, &QAction::triggered, this, [this] {
    edFiltruj->setFocus();
    edFiltruj->selectAll();
  });

  SG->installEventFilter(this);
  edFiltruj->installEventFilter(this);
}

void TForm_Badania::aFiltrujExecute() {
  // Empty text cannot switch filtering on. The checkable action has already checked itself, so it
  // is unchecked again.
  filtr_ = !filtr_;
  if (filtr_ && edFiltruj->text().isEmpty()) {
    filtr_ = false;
    aFiltruj->setChecked(false);
    return;
  }
  aFiltruj->setChecked(filtr_);
  {
    // The block keeps Klepsydra alive only while the list reopens.
    Klepsydra k;
    OtworzListe();
  }
  SG->setFocus();
  UstawAkcje();
}

void TForm_Badania::PrzedOtwarciem() {
  // The timer is stopped before the text is cleared, so a filter pending from the last showing
  // cannot fire on the fresh list.
  timerSzybkieFiltrowanie.stop();
  edFiltruj->clear();
  filtr_ = false;
  aFiltruj->setChecked(false);
}

void TForm_Badania::OtworzListe() { dane.Otworz(filtr_, edFiltruj->text()); }

void TForm_Badania::PoOtwarciu() { SG->setFocus(); }

// New examinations start with USUN = "N".
void TForm_Badania::PrzygotujNowy() { dane.sqlBadania.setValue(QStringLiteral("USUN"), QStringLiteral("N")); }

void TForm_Badania::UsunBiezacy() {
  Dataset& ds = dane.sqlBadania;
  dane.OznaczUsuniete();
  // The change is committed at once, without going through the editor.
  polaczenie().commitRetaining();
  // The previous row, or the removed one itself when it was first: not found
  // after the reopening, which leaves the new first row current.
  ds.prior();
  // The ID is read before reopening, since the reopened list has new records.
  const int id = ds.intValue(QStringLiteral("ID"));
  OtworzListe();
  ds.locate(QStringLiteral("ID"), id);
}

void TForm_Badania::PrzyZamknieciu() { timerSzybkieFiltrowanie.stop(); }

bool TForm_Badania::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == SG && zdarzenie->type() == QEvent::KeyPress) return KlawiszSiatki(static_cast<QKeyEvent*>(zdarzenie));
  if (obiekt == edFiltruj) {
    if (zdarzenie->type() == QEvent::KeyPress) return KlawiszFiltru(static_cast<QKeyEvent*>(zdarzenie));
    // Focus entering or leaving the filter field moves the Delete, Enter and default-button keys
    // between the field and the window.
    if (zdarzenie->type() == QEvent::FocusIn) KlawiszeDlaFiltru(true);
    if (zdarzenie->type() == QEvent::FocusOut) KlawiszeDlaFiltru(false);
  }
  return OknoSlownika::eventFilter(obiekt, zdarzenie);
}

bool TForm_Badania::KlawiszSiatki(QKeyEvent* k) {
  // Ctrl and Alt combinations pass on, so shortcuts such as Ctrl+F and Ctrl+Enter still work.
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const bool backspace = k->key() == Qt::Key_Backspace;
  // Only the first character of the key's text counts, and a key with no text is not printable.
  const QChar znak = k->text().isEmpty() ? QChar() : k->text().at(0);
  const bool drukowalny = !znak.isNull() && znak.isPrint();
  if (!backspace && !drukowalny) return false;
  // Typing never searches the grid by itself: it filters, or does nothing.
  if (!cbxSzybkieFiltrowanie->isChecked()) return true;
  QString tekst = edFiltruj->text();
  // Klawisz edits a copy of the text, which is written back to the field whatever the reaction is.
  const FiltrBadan::Reakcja r = FiltrBadan::Klawisz(tekst, znak, backspace, filtr_);
  edFiltruj->setText(tekst);
  if (r == FiltrBadan::Reakcja::UruchomTimer) {
    timerSzybkieFiltrowanie.start();
  } else if (r == FiltrBadan::Reakcja::PrzelaczTeraz) {
    timerSzybkieFiltrowanie.stop();
    aFiltrujExecute();
  }
  return true;
}

bool TForm_Badania::KlawiszFiltru(QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter with text forces filtering on. Enter in an empty field is still swallowed, so it
      // neither chooses nor edits.
      if (!edFiltruj->text().isEmpty()) {
        filtr_ = false;
        aFiltrujExecute();
      }
      return true;
    case Qt::Key_Escape:
      // Escape clears the text and toggles. If filtering was on, it goes off and the unfiltered
      // list reloads. If it was off, the toggle finds empty text and changes nothing.
      edFiltruj->clear();
      aFiltrujExecute();
      SG->setFocus();
      return true;
    default:
      return false;
  }
}

void TForm_Badania::KlawiszeDlaFiltru(bool wPolu) {
  // While the field has focus, Delete and Enter edit text, and OK stops being the default button
  // that Enter would press.
  aUsun->setShortcut(wPolu ? QKeySequence() : QKeySequence(Qt::Key_Delete));
  UstawKlawiszEdycji(!wPolu);
  btnOK->setDefault(!wPolu);
  btnOK->setAutoDefault(!wPolu);
}
