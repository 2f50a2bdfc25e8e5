/*
 * Builds the filter, search and paging bar of a patient list and keeps it in step with a
 * StronyPacjentow. UtworzAkcje must run before UtworzUklad: the buttons copy their captions and
 * tips from the actions and trigger them. PokazStrone refreshes the label and paging actions after
 * a count or page read, Szukaj looks only through the open page, and KlawiszSzukania lets Enter or
 * Escape hand focus back to the list.
 */
#include "patients/PasekListyStron.h"

#include "db/Dataset.h"
#include "patients/PacjenciReguly.h"
#include "patients/StronyPacjentow.h"
#include "ui/Kolory.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* linia(QWidget* rodzic) {
  auto* f = new QFrame(rodzic);
  f->setFrameShape(QFrame::VLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

}  // namespace

// With WindowShortcut context the key works anywhere in the window the action is added to; an
// empty tip makes the tooltip fall back to the caption, and an empty sequence sets no shortcut.
QAction* AkcjaOkna(QWidget* okno, const char* nazwa, const char* podpis, const char* podpowiedz,
                   const QKeySequence& skrot) {
  auto* a = new QAction(QString::fromUtf8(podpis), okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setStatusTip(QString::fromUtf8(podpowiedz));
  a->setToolTip(QString::fromUtf8(*podpowiedz ? podpowiedz : podpis));
  a->setShortcutContext(Qt::WindowShortcut);
  if (!skrot.isEmpty()) a->setShortcut(skrot);
  okno->addAction(a);
  return a;
}

void PasekListyStron::UtworzAkcje(QWidget* okno, const char* podpisNastepnej) {
  aGoToFiltruj = AkcjaOkna(okno, "aGoToFiltruj", "aGoToFiltruj", "", QKeySequence(Qt::CTRL | Qt::Key_F));
  aFiltruj = AkcjaOkna(okno, "aFiltruj", "Filtruj", "Filtrowanie listy pacjentów wg nazwiska i imienia lub nr PESEL",
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  aGoToSzukaj = AkcjaOkna(okno, "aGoToSzukaj", "aGoToSzukaj", "", QKeySequence(Qt::CTRL | Qt::Key_W));
  aSzukaj = AkcjaOkna(okno, "aSzukaj", "Szukaj", "Wyszukiwanie pacjenta wg nazwiska i imienia lub nr PESEL",
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  aPoprzednia =
      AkcjaOkna(okno, "aPoprzednia", "Poprzednia", "Poprzednia strona wyników", QKeySequence(Qt::CTRL | Qt::Key_Left));
  aNastepna =
      AkcjaOkna(okno, "aNastepna", podpisNastepnej, "Następna strona wyników", QKeySequence(Qt::CTRL | Qt::Key_Right));

  // Selecting the whole text after focusing lets the next keystroke replace the old one.
  QObject::connect(aGoToFiltruj, &QAction::triggered, okno, [this] {
    edFiltruj->setFocus(Qt::ShortcutFocusReason);
    edFiltruj->selectAll();
  });
  QObject::connect(aGoToSzukaj, &QAction::triggered, okno, [this] {
    edSzukaj->setFocus(Qt::ShortcutFocusReason);
    edSzukaj->selectAll();
  });
}

QHBoxLayout* PasekListyStron::UtworzUklad(QWidget* okno, const char* nazwaWynikow, bool podpowiedziStron) {
  auto* pasek = new QHBoxLayout;
  pasek->addWidget(new QLabel(QStringLiteral("Filtrowanie:"), okno));
  edFiltruj = new QLineEdit(okno);
  edFiltruj->setObjectName(QStringLiteral("edFiltruj"));
  pasek->addWidget(edFiltruj);
  // Checkable so it can show filtering as on or off; a click only triggers aFiltruj.
  btnFiltruj = new QPushButton(aFiltruj->text(), okno);
  btnFiltruj->setObjectName(QStringLiteral("btnFiltruj"));
  btnFiltruj->setCheckable(true);
  btnFiltruj->setToolTip(aFiltruj->toolTip());
  QObject::connect(btnFiltruj, &QPushButton::clicked, aFiltruj, &QAction::trigger);
  pasek->addWidget(btnFiltruj);
  pasek->addWidget(linia(okno));
  pasek->addWidget(new QLabel(QStringLiteral("Wyszukiwanie:"), okno));
  edSzukaj = new QLineEdit(okno);
  edSzukaj->setObjectName(QStringLiteral("edSzukaj"));
  // The untouched palette is kept so Szukaj can restore it after a miss has coloured the box.
  paletaSzukaj_ = edSzukaj->palette();
  // Every edit of the text triggers aSzukaj, so the search runs as the user types.
  QObject::connect(edSzukaj, &QLineEdit::textChanged, aSzukaj, &QAction::trigger);
  pasek->addWidget(edSzukaj);
  btnSzukaj = new QPushButton(aSzukaj->text(), okno);
  btnSzukaj->setToolTip(aSzukaj->toolTip());
  QObject::connect(btnSzukaj, &QPushButton::clicked, aSzukaj, &QAction::trigger);
  pasek->addWidget(btnSzukaj);
  pasek->addWidget(linia(okno));
  auto* strony = new QVBoxLayout;
  lblWyniki = new QLabel(QStringLiteral("Wyników: xxx.  Strona xx/yy"), okno);
  lblWyniki->setObjectName(QString::fromLatin1(nazwaWynikow));
  strony->addWidget(lblWyniki);
  auto* przyciskiStron = new QHBoxLayout;
  btnPoprzednia = new QPushButton(aPoprzednia->text(), okno);
  btnNastepna = new QPushButton(aNastepna->text(), okno);
  if (podpowiedziStron) {
    btnPoprzednia->setToolTip(aPoprzednia->toolTip());
    btnNastepna->setToolTip(aNastepna->toolTip());
  }
  QObject::connect(btnPoprzednia, &QPushButton::clicked, aPoprzednia, &QAction::trigger);
  QObject::connect(btnNastepna, &QPushButton::clicked, aNastepna, &QAction::trigger);
  // The buttons follow their actions' enabled state.
  QObject::connect(aPoprzednia, &QAction::enabledChanged, btnPoprzednia, &QWidget::setEnabled);
  QObject::connect(aNastepna, &QAction::enabledChanged, btnNastepna, &QWidget::setEnabled);
  przyciskiStron->addWidget(btnPoprzednia);
  przyciskiStron->addWidget(btnNastepna);
  strony->addLayout(przyciskiStron);
  pasek->addLayout(strony);
  // Enter in the boxes must not press a button of the bar.
  for (QPushButton* b : {btnFiltruj, btnSzukaj, btnPoprzednia, btnNastepna}) b->setAutoDefault(false);
  return pasek;
}

void PasekListyStron::PokazStrone(const StronyPacjentow& s) {
  lblWyniki->setText(PacjenciReguly::TekstWynikow(s.IloscWynikow, s.WynikowPonad, s.Strona, s.IloscStron));
  // The buttons are also set directly, since enabledChanged fires only when an action's state
  // actually changes.
  aPoprzednia->setEnabled(s.Strona > 0);
  aNastepna->setEnabled(s.MaNastepna());
  btnPoprzednia->setEnabled(aPoprzednia->isEnabled());
  btnNastepna->setEnabled(aNastepna->isEnabled());
}

// Collects the column named by poleNazwy and PESEL for each row of the open page and moves to the
// first match; an empty text counts as found and leaves the row as it is, and a closed page makes
// any text a miss.
void PasekListyStron::Szukaj(Dataset& strona, const QString& poleNazwy) {
  const QString tekst = edSzukaj->text();
  bool znaleziono = true;
  if (!tekst.isEmpty()) {
    QStringList nazwy, pesele;
    for (int i = 0; strona.isOpen() && i < strona.count(); ++i) {
      nazwy << strona.valueAt(i, poleNazwy).toString();
      pesele << strona.valueAt(i, QStringLiteral("PESEL")).toString();
    }
    const int wiersz = PacjenciReguly::SzukajWStronie(nazwy, pesele, tekst);
    znaleziono = wiersz >= 0;
    if (znaleziono) strona.moveTo(wiersz);
  }
  // Starts from the saved palette each time, so a later hit clears the miss colour.
  QPalette p = paletaSzukaj_;
  if (!znaleziono) p.setColor(QPalette::Base, Kolory::NieZnaleziono);
  edSzukaj->setPalette(p);
}

// Enter without modifiers, or Escape, moves focus to the list and returns true as handled; any
// other key, Shift+Enter too, returns false for the caller.
bool PasekListyStron::KlawiszSzukania(QKeyEvent* e, QWidget* lista) {
  const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier;
  if (enter || e->key() == Qt::Key_Escape) {
    lista->setFocus();
    return true;
  }
  return false;
}
