/*
 * Finds the earliest free times for one doctor or all doctors, from a date, up to a count, and
 * lets the user pick one. Przygotuj must come before showing. FormShow fills the controls while
 * przygotowany_ is false, so the fill triggers no searches, then runs one search itself. Every
 * later change of doctor, date or count runs WolneTerminyDane::Szukaj again and rebuilds the
 * four-column list from terminy_ in the same order. Booking copies the current row's slot into
 * wybrany_ and accepts.
 */
#include "schedule/TForm_WolneTerminy.h"

#include "schedule/SiatkaWizytDane.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Klepsydra.h"
#include "ui/SiatkaListy.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

TForm_WolneTerminy::TForm_WolneTerminy(Connection& polaczenie, QWidget* rodzic)
    : OknoDialogowe(Otwieranie::KazdyPokaz, rodzic), polaczenie_(polaczenie), dane_(polaczenie) {
  setObjectName(QStringLiteral("Form_WolneTerminy"));
  setWindowTitle(QStringLiteral("Wolne terminy"));
  setModal(true);
  resize(560, 520);
  UtworzUklad();
  filtrSkanera().dolacz(this);
}

void TForm_WolneTerminy::UtworzUklad() {
  cbLekarz = new QComboBox(this);
  cbLekarz->setObjectName(QStringLiteral("cbLekarz"));
  cbLekarz->setMinimumWidth(200);
  edOd = new QDateEdit(this);
  edOd->setObjectName(QStringLiteral("edOd"));
  edOd->setCalendarPopup(true);
  edOd->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
  edIlosc = new QSpinBox(this);
  edIlosc->setObjectName(QStringLiteral("edIlosc"));
  // The count runs from 1 to 500 and starts at WolneTerminy::DomyslnaIlosc.
  edIlosc->setRange(1, 500);
  edIlosc->setValue(WolneTerminy::DomyslnaIlosc);

  auto* gora = new QHBoxLayout;
  gora->addWidget(new QLabel(QStringLiteral("Lekarz:"), this));
  gora->addWidget(cbLekarz, 1);
  gora->addSpacing(8);
  gora->addWidget(new QLabel(QStringLiteral("Od dnia:"), this));
  gora->addWidget(edOd);
  gora->addSpacing(8);
  gora->addWidget(new QLabel(QStringLiteral("Ilość:"), this));
  gora->addWidget(edIlosc);

  model_ = new QStandardItemModel(0, 4, this);
  model_->setHorizontalHeaderLabels(WolneTerminy::Naglowki());
  sgTerminy = new SiatkaListy(this);
  sgTerminy->setObjectName(QStringLiteral("sgTerminy"));
  sgTerminy->setModel(model_);
  sgTerminy->horizontalHeader()->setStretchLastSection(true);
  // The first three columns are 100 pixels wide and the last one stretches.
  for (int k = 0; k < 3; ++k) sgTerminy->setColumnWidth(k, 100);
  connect(sgTerminy, &SiatkaListy::podwojneKlikniecie, this, &TForm_WolneTerminy::btnUmowClick);

  lblWynik = new QLabel(this);
  lblWynik->setObjectName(QStringLiteral("lblWynik"));
  btnUmow = new QPushButton(QStringLiteral("Umów wizytę"), this);
  btnUmow->setToolTip(QStringLiteral("Nowa wizyta w wybranym terminie (Enter)"));
  // As the default button, Enter in the list books; the event filter sends Enter in the fields to
  // the list first.
  btnUmow->setDefault(true);
  btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  connect(btnUmow, &QPushButton::clicked, this, &TForm_WolneTerminy::btnUmowClick);
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  auto* dol = new QHBoxLayout;
  dol->addWidget(lblWynik, 1);
  dol->addWidget(btnUmow);
  dol->addWidget(btnZamknij);

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(sgTerminy, 1);
  uklad->addLayout(dol);

  for (QWidget* w : {static_cast<QWidget*>(cbLekarz), static_cast<QWidget*>(edOd), static_cast<QWidget*>(edIlosc)})
    w->installEventFilter(this);
  connect(cbLekarz, &QComboBox::currentIndexChanged, this, &TForm_WolneTerminy::Szukaj);
  connect(edOd, &QDateEdit::dateChanged, this, &TForm_WolneTerminy::Szukaj);
  connect(edIlosc, &QSpinBox::valueChanged, this, &TForm_WolneTerminy::Szukaj);
}

bool TForm_WolneTerminy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    // Enter is consumed here, so it never reaches the default button: the first Enter moves focus
    // to the list, the second books.
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
      sgTerminy->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(obiekt, zdarzenie);
}

// Only stored; they take effect at the next FormShow and search.
void TForm_WolneTerminy::Przygotuj(int lekarzId, int grafikCo) {
  lekarzId_ = lekarzId;
  grafikCo_ = grafikCo;
}

void TForm_WolneTerminy::FormShow() {
  // wybrany_ is cleared so a slot from an earlier showing cannot come back.
  przygotowany_ = false;
  wybrany_ = {};
  cbLekarz->clear();
  // Item data 0 stands for all doctors. A doctor not in the list falls back to index 0.
  cbLekarz->addItem(QStringLiteral("wszyscy lekarze"), 0);
  for (const LekarzZakladki& l : SiatkaWizytDane::LekarzeWUzyciu(polaczenie_))
    cbLekarz->addItem(l.nazwisko + u' ' + l.imie, l.id);
  const int indeks = cbLekarz->findData(lekarzId_);
  cbLekarz->setCurrentIndex(indeks < 0 ? 0 : indeks);
  const QDate dzis = QDate::currentDate();
  // The minimum goes first so dates before today cannot be picked.
  edOd->setMinimumDate(dzis);
  edOd->setDate(dzis);
  przygotowany_ = true;
  Szukaj();
  sgTerminy->setFocus();
}

void TForm_WolneTerminy::Szukaj() {
  if (!przygotowany_) return;
  {
    // The block ends Klepsydra's lifetime when the query ends.
    Klepsydra klepsydra;
    terminy_ = dane_.Szukaj(cbLekarz->currentData().toInt(), edOd->date(), edIlosc->value(), grafikCo_);
  }
  // The model is rebuilt in terminy_ order, so list row r is terminy_[r].
  model_->removeRows(0, model_->rowCount());
  for (const WolneTerminy::Termin& t : terminy_) {
    QList<QStandardItem*> wiersz;
    const QStringList kolumny = WolneTerminy::Kolumny(t, dane_.Lekarze());
    for (int k = 0; k < kolumny.size(); ++k) {
      auto* pole = new QStandardItem(kolumny[k]);
      if (k < 3) pole->setTextAlignment(Qt::AlignCenter);
      wiersz << pole;
    }
    model_->appendRow(wiersz);
  }
  // The first row becomes current so Enter or the button can book at once.
  if (!terminy_.empty()) sgTerminy->setCurrentIndex(model_->index(0, 0));
  lblWynik->setText(terminy_.empty()
                        ? QStringLiteral("Brak wolnych terminów w ciągu %1 dni.").arg(WolneTerminy::DniNaprzod)
                        : QStringLiteral("Wolnych terminów: %1").arg(terminy_.size()));
  btnUmow->setEnabled(!terminy_.empty());
}

void TForm_WolneTerminy::btnUmowClick() {
  const int r = sgTerminy->currentIndex().row();
  // Returns without closing when there is no current row (-1).
  if (r < 0 || r >= static_cast<int>(terminy_.size())) return;
  wybrany_ = terminy_[static_cast<size_t>(r)];
  accept();
}
