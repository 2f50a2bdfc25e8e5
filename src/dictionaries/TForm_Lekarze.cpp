/*
 * Builds the doctor list window: a dataset prepared by LekarzeDane, a PolecenieListy over it,
 * Dodaj/Usuń/Edytuj actions in a toolbar, a grid and OK/Anuluj buttons. FormShow adapts to Tryb:
 * in WYBOR mode OK is shown and editing needs Ctrl+Enter. It then opens the dataset and puts the
 * cursor on WybraneID; FormClose stores the current ID and closes the dataset. Each add, edit or
 * delete commits or rolls back the shared transaction at once, and UstawAkcje enables the actions
 * for the current row after each scroll or change.
 */
#include "dictionaries/TForm_Lekarze.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "dictionaries/LekarzeDane.h"
#include "dictionaries/LekarzeReguly.h"
#include "dictionaries/TForm_Lekarze_Edycja.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"
#include "ui/PolecenieListy.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

// Added to the window itself, so the shortcut works anywhere in the window, not only on the
// toolbar.
static QAction* akcja(QWidget* okno, const char* nazwa, const char* podpis, const char* podpowiedz) {
  auto* a = new QAction(QString::fromUtf8(podpis), okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setStatusTip(QString::fromUtf8(podpowiedz));
  a->setToolTip(QString::fromUtf8(podpowiedz));
  a->setShortcutContext(Qt::WindowShortcut);
  okno->addAction(a);
  return a;
}

TForm_Lekarze::TForm_Lekarze(Connection& polaczenie, QWidget* parent)
    : OknoDialogowe(Otwieranie::KazdyPokaz, parent), polaczenie_(polaczenie) {
  setObjectName(QStringLiteral("Form_Lekarze"));
  setWindowTitle(QStringLiteral("Lekarze"));
  resize(680, 420);

  sqlLekarze = new Dataset(polaczenie, this);
  sqlLekarze->setObjectName(QStringLiteral("sqlLekarze"));
  LekarzeDane::przygotuj(*sqlLekarze);
  polecenie_ = std::make_unique<PolecenieListy>(*sqlLekarze, QStringLiteral("LEKARZE"));

  aDodaj = akcja(this, "aDodaj", "Dodaj", "Dodaj lekarza do listy");
  aDodaj->setShortcut(Qt::Key_Insert);
  aUsun = akcja(this, "aUsun", "Usuń", "Usuń lekarza z listy");
  aEdytuj = akcja(this, "aEdytuj", "Edytuj", "Edytuj dane lekarza");
  connect(aDodaj, &QAction::triggered, this, &TForm_Lekarze::aDodajExecute);
  connect(aUsun, &QAction::triggered, this, &TForm_Lekarze::aUsunExecute);
  connect(aEdytuj, &QAction::triggered, this, &TForm_Lekarze::aEdytujExecute);

  auto* pasek = new QToolBar(this);
  pasek->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pasek->addActions({aDodaj, aUsun, aEdytuj});

  DBGrid1 = new SiatkaListy(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->ustaw(sqlLekarze, LekarzeDane::kolumny());
  DBGrid1->ustawSzerokosc(0, 40);
  DBGrid1->ustawSzerokosc(1, 200);
  DBGrid1->ustawSzerokosc(2, 160);
  DBGrid1->ustawSzerokosc(3, 100);
  DBGrid1->ustawSzerokosc(4, 100);
  // The bold row is always the dataset's current record.
  DBGrid1->pogrubiony = [this](int wiersz) { return wiersz == sqlLekarze->recNo(); };
  // The ID cell shows the doctor's colour, selected or not.
  DBGrid1->tlo = [this](int wiersz, int kolumna) -> std::optional<QColor> {
    if (kolumna != 0) return std::nullopt;
    // KOLOR is stored as a BGR integer and turned into a QColor for painting.
    return Kolory::zBGR(sqlLekarze->valueAt(wiersz, QStringLiteral("KOLOR")).toInt());
  };
  connect(DBGrid1, &SiatkaListy::podwojneKlikniecie, this, &TForm_Lekarze::DBGrid1DblClick);
  // The actions follow the current row on every scroll.
  connect(sqlLekarze, &Dataset::scrolled, this, &TForm_Lekarze::UstawAkcje);

  auto* przyciski = wierszOkAnuluj(this, btnOK, btnAnuluj);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(pasek);
  uklad->addWidget(DBGrid1, 1);
  uklad->addLayout(przyciski);

  filtrSkanera().dolacz(this);
  UstawAkcje();
}

TForm_Lekarze::~TForm_Lekarze() = default;

int TForm_Lekarze::BiezaceID() const {
  // 0 when the dataset is closed or has no current row (recNo below 0).
  return sqlLekarze->isOpen() && sqlLekarze->recNo() >= 0 ? sqlLekarze->intValue(QStringLiteral("ID")) : 0;
}

void TForm_Lekarze::FormShow() {
  if (Wybor()) {
    aEdytuj->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  } else {
    aEdytuj->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  }
  btnOK->setVisible(Wybor());
  btnAnuluj->setText(Wybor() ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
  sqlLekarze->open();
  sqlLekarze->locate(QStringLiteral("ID"), WybraneID);
  DBGrid1->setFocus();
  UstawAkcje();
}

void TForm_Lekarze::FormClose() {
  WybraneID = BiezaceID();
  sqlLekarze->close();
}

void TForm_Lekarze::UstawAkcje() {
  const bool otwarty = sqlLekarze->isOpen();
  // Deleting, editing and OK need a row with a nonzero ID; adding needs only an open dataset.
  const bool jest = otwarty && BiezaceID() != 0;
  aDodaj->setEnabled(otwarty);
  aUsun->setEnabled(jest);
  aEdytuj->setEnabled(jest);
  btnOK->setEnabled(jest);
}

void TForm_Lekarze::DBGrid1DblClick() {
  const int wskazany = BiezaceID();
  if (wskazany == 0) return;
  // In WYBOR a double click chooses, and FormClose then takes the row's ID into WybraneID.
  if (Wybor()) {
    accept();
  } else if (Tryb == QStringLiteral("EDYCJA") && aEdytuj->isEnabled()) {
    EdytujBiezacego(wskazany);
  }
}

void TForm_Lekarze::Edytuj() {
  // With no editor registered, the result counts as a cancel.
  const bool ok = edytor_ && edytor_->exec() == QDialog::Accepted;
  if (ok) {
    polaczenie_.commitRetaining();
  } else {
    // Whatever the editor left is cancelled; the shared transaction goes back as well.
    if (sqlLekarze->state() == Dataset::Insert || sqlLekarze->state() == Dataset::Edit) sqlLekarze->cancel();
    polaczenie_.rollbackRetaining();
  }
  DBGrid1->viewport()->update();
  UstawAkcje();
}

void TForm_Lekarze::aDodajExecute() {
  sqlLekarze->append();
  sqlLekarze->setValue(QStringLiteral("USUN"), QStringLiteral("N"));
  // A new doctor starts not deleted ('N'), with a random colour stored as BGR.
  sqlLekarze->setValue(QStringLiteral("KOLOR"), Kolory::doBGR(LosowyKolor()));
  Edytuj();
}

void TForm_Lekarze::aEdytujExecute() { EdytujBiezacego(0); }

void TForm_Lekarze::EdytujBiezacego(int wskazany) {
  const int id = polecenie_->rozpocznij(wskazany);
  // An ID of 0, or a row that cannot be found again, ends without editing.
  if (id == 0 || !polecenie_->odszukaj(id)) {
    UstawAkcje();
    return;
  }
  sqlLekarze->edit();
  Edytuj();
}

void TForm_Lekarze::aUsunExecute() {
  const int id = polecenie_->rozpocznij();
  if (id == 0) return;
  const QString tekst = QStringLiteral("Na pewno usunąć z listy lekarza [%1] '%2 %3'")
                            .arg(QString::number(id), sqlLekarze->text(QStringLiteral("NAZWISKO")),
                                 sqlLekarze->text(QStringLiteral("IMIE")));
  if (komunikaty().pytanie(QStringLiteral("Usunięcie lekarza z listy"), tekst) && polecenie_->odszukaj(id)) {
    // Deletion only marks the row: USUN becomes 'T' and the row is kept.
    sqlLekarze->edit();
    sqlLekarze->setValue(QStringLiteral("USUN"), QStringLiteral("T"));
    sqlLekarze->post();
    polaczenie_.commitRetaining();
    // The previous row stays current; for the first row its own ID is not found
    // again, so the new first row becomes current.
    sqlLekarze->prior();
    const int zapamietane = BiezaceID();
    // Reopening reloads the list, after which the remembered neighbour is found again.
    sqlLekarze->close();
    sqlLekarze->open();
    sqlLekarze->locate(QStringLiteral("ID"), zapamietane);
  }
  UstawAkcje();
}
