// The main window's day keys: the day before and after the one shown, and
// today, from anywhere in the window; the "Dziś" button beside the date; the
// keys listed in the status bar whenever the date field has the focus.
#include "app/TForm1.h"
#include "schedule/SiatkaDniaWidok.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

namespace {

QString Klawisz(const QAction* a) { return a->shortcut().toString(QKeySequence::NativeText); }

}  // namespace

void TForm1::UtworzKlawiszeDni() {
  const auto akcja = [this](const char* nazwa, const QString& podpis, const QKeySequence& skrot) {
    auto* a = new QAction(podpis, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcut(skrot);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(podpis + QStringLiteral(" (") + Klawisz(a) + u')');
    a->setStatusTip(a->toolTip());
    addAction(a);
    return a;
  };
  aDzienPoprzedni = akcja("aDzienPoprzedni", QStringLiteral("Poprzedni dzień"), QKeySequence(Qt::ALT | Qt::Key_Left));
  aDzienNastepny = akcja("aDzienNastepny", QStringLiteral("Następny dzień"), QKeySequence(Qt::ALT | Qt::Key_Right));
  aDzisiaj = akcja("aDzisiaj", QStringLiteral("Dziś"), QKeySequence(Qt::ALT | Qt::Key_Home));
  aDzisiaj->setToolTip(QStringLiteral("Dzień dzisiejszy (") + Klawisz(aDzisiaj) + u')');
  aDzisiaj->setStatusTip(aDzisiaj->toolTip());
  connect(aDzienPoprzedni, &QAction::triggered, this,
          [this] { DateTimePicker1->setDate(DateTimePicker1->date().addDays(-1)); });
  connect(aDzienNastepny, &QAction::triggered, this,
          [this] { DateTimePicker1->setDate(DateTimePicker1->date().addDays(1)); });
  connect(aDzisiaj, &QAction::triggered, this, [this] { DateTimePicker1->setDate(QDate::currentDate()); });

  btnDzisiaj = new QToolButton(this);
  btnDzisiaj->setObjectName(QStringLiteral("btnDzisiaj"));
  btnDzisiaj->setDefaultAction(aDzisiaj);
  btnDzisiaj->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnDzisiaj->setFixedHeight(28);
  btnDzisiaj->setFocusPolicy(Qt::NoFocus);

  // Typed and picked dates lead on to the grid, as a date change does.
  connect(DateTimePicker1, &PoleDaty::zatwierdzono, this, [this] {
    if (SG1 && SG1->isVisible()) SG1->setFocus();
  });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
    if (teraz == DateTimePicker1) UstawPanel(5, PodpowiedzDni());
  });
}

QString TForm1::PodpowiedzDni() const {
  return QStringLiteral("%1: poprzedni dzień, %2: następny dzień, %3: dziś, Tab: siatka")
      .arg(Klawisz(aDzienPoprzedni), Klawisz(aDzienNastepny), Klawisz(aDzisiaj));
}
