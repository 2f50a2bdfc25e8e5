/*
 * Counts ordered examinations over a period entered in two date fields, shows them in a grid, and
 * saves them as a CSV file or prints them through a report. FormShow sets the period from the main
 * window's date. Any change of a date switches the centre back to the prompt and closes the query,
 * so saving and printing work only on a result of the dates now shown. UstawAkcje enables the
 * actions through AkcjeWykazu from the typed dates and the query's state, and it runs on every
 * text change. The query wykaz_ lives as long as the window, and both the grid and the report read
 * it.
 */
#include "exports/TForm_ZleconeBadania.h"

#include "app/Okna.h"
#include "app/TForm1.h"
#include "common/Formaty.h"
#include "db/Dataset.h"
#include "exports/DialogZapisu.h"
#include "exports/PlikCSV.h"
#include "exports/ZleconeBadaniaDane.h"
#include "exports/ZleconeBadaniaReguly.h"
#include "reports/Raport.h"
#include "resources/Ikony.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PoleDaty.h"
#include "ui/SiatkaListy.h"
#include <QCursor>  // before Klepsydra.h, which needs it
#include "ui/Klepsydra.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolBar>
#include <QVBoxLayout>

// The CSV filter comes first, so it is the one the save dialog offers first.
const QString TForm_ZleconeBadania::FiltrPlikow = QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*.*)");

namespace {

// Every date field has the same fixed width of 110 pixels.
PoleDaty* wybierakDaty(QWidget* rodzic, const char* nazwa) {
  auto* d = new PoleDaty(rodzic);
  d->setObjectName(QLatin1String(nazwa));
  d->setFixedWidth(110);
  return d;
}

// The date a field's text stands for now, typed but not yet counted included.
QDate Wpisana(const PoleDaty* pole) { return Formaty::dataZTekstu(pole->text()); }

// An empty hint or key sequence leaves the action without one; aGeneruj gets no shortcut.
QAction* akcja(QWidget* okno, const char* nazwa, const QString& tytul, const QString& podpowiedz,
               const QKeySequence& klawisz) {
  auto* a = new QAction(tytul, okno);
  a->setObjectName(QLatin1String(nazwa));
  if (!podpowiedz.isEmpty()) {
    a->setToolTip(podpowiedz);
    a->setStatusTip(podpowiedz);
  }
  if (!klawisz.isEmpty()) {
    a->setShortcut(klawisz);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  okno->addAction(a);
  return a;
}

}  // namespace

TForm_ZleconeBadania::TForm_ZleconeBadania(QWidget* rodzic) : OknoDialogowe(Otwieranie::DoZamkniecia, rodzic) {
  setObjectName(QStringLiteral("Form_ZleconeBadania"));
  setWindowTitle(QStringLiteral("Zlecone badania"));
  resize(761, 572);

  aGeneruj = akcja(this, "aGeneruj", QStringLiteral("Generuj"), QStringLiteral("Generuj wykaz ilościowy badań"), {});
  aZapisz = akcja(this, "aZapisz", QStringLiteral("Zapisz"), {}, QKeySequence(Qt::CTRL | Qt::Key_S));
  aDrukuj = akcja(this, "aDrukuj", QStringLiteral("Drukuj"), {}, QKeySequence(Qt::CTRL | Qt::Key_P));

  aGeneruj->setIcon(Ikony::Ikona(Ikony::Obraz::Generuj, 16));
  aZapisz->setIcon(Ikony::Ikona(Ikony::Obraz::Zapisz, 16));
  aDrukuj->setIcon(Ikony::Ikona(Ikony::Obraz::Drukuj, 16));

  auto* pasek = new QToolBar(this);
  pasek->setObjectName(QStringLiteral("ToolBar1"));
  pasek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  pasek->setIconSize(QSize(16, 16));
  pasek->addWidget(new QLabel(QStringLiteral("  Od: "), pasek));
  DateTimePicker1 = wybierakDaty(pasek, "DateTimePicker1");
  pasek->addWidget(DateTimePicker1);
  pasek->addWidget(new QLabel(QStringLiteral("  Do: "), pasek));
  DateTimePicker2 = wybierakDaty(pasek, "DateTimePicker2");
  pasek->addWidget(DateTimePicker2);
  pasek->addSeparator();
  pasek->addActions({aGeneruj, aZapisz, aDrukuj});

  auto* ramka = new QFrame(this);
  ramka->setObjectName(QStringLiteral("Panel1"));
  ramka->setFrameShape(QFrame::Box);
  ramka->setFrameShadow(QFrame::Sunken);
  srodek_ = new QStackedLayout(ramka);
  Panel1 = new QLabel(QStringLiteral("Wybierz daty i kliknij 'Generuj'"), ramka);
  Panel1->setAlignment(Qt::AlignCenter);
  srodek_->addWidget(Panel1);

  // The query is made once, on the main window's connection, before the grid that is bound to it.
  wykaz_ = UtworzWykazBadan(Form1->Polaczenie());
  DBGrid1 = new SiatkaListy(ramka);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->ustaw(wykaz_.get(), {{QStringLiteral("_lp"), QStringLiteral("L.p."), Qt::AlignCenter},
                                {QStringLiteral("KOD"), QStringLiteral("Kod"), Qt::AlignCenter},
                                {QStringLiteral("NAZWA"), QStringLiteral("Nazwa")},
                                {QStringLiteral("ILOSC"), QStringLiteral("Ilość"), Qt::AlignCenter}});
  // Narrow number columns leave the name its 451 pixels without scrolling.
  DBGrid1->ustawSzerokosc(0, 50);
  DBGrid1->ustawSzerokosc(1, 128);
  DBGrid1->ustawSzerokosc(2, 451);
  DBGrid1->ustawSzerokosc(3, 80);
  srodek_->addWidget(DBGrid1);

  Label4 = new QLabel(this);
  Label4->setObjectName(QStringLiteral("Label4"));
  btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
  btnZamknij->setAutoDefault(false);
  auto* dol = new QHBoxLayout;
  dol->setContentsMargins(8, 0, 8, 0);
  dol->addWidget(Label4);
  dol->addStretch();
  dol->addWidget(btnZamknij);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 6);
  uklad->setSpacing(4);
  uklad->addWidget(pasek);
  uklad->addWidget(ramka, 1);
  uklad->addLayout(dol);

  // Zamknij only rejects, and FormClose then closes the query.
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(aGeneruj, &QAction::triggered, this, &TForm_ZleconeBadania::aGenerujExecute);
  connect(aZapisz, &QAction::triggered, this, &TForm_ZleconeBadania::aZapiszExecute);
  connect(aDrukuj, &QAction::triggered, this, &TForm_ZleconeBadania::aDrukujExecute);
  for (PoleDaty* d : {DateTimePicker1, DateTimePicker2}) {
    connect(d, &PoleDaty::dateChanged, this, &TForm_ZleconeBadania::ZmianaDaty);
    // A text that is no date, or a period turned round, cannot be generated.
    connect(d, &QLineEdit::textChanged, this, &TForm_ZleconeBadania::UstawAkcje);
  }

  filtrSkanera().dolacz(this);
  UstawAkcje();
}

TForm_ZleconeBadania::~TForm_ZleconeBadania() = default;

// The pickers' signals are blocked while the period is set, so ZmianaDaty is called here
// explicitly to colour the fields and reset the view.
void TForm_ZleconeBadania::FormShow() {
  UstawOkres();
  ZmianaDaty();
  UstawAkcje();
}

void TForm_ZleconeBadania::FormClose() { wykaz_->close(); }

// Both dates are set with signals blocked, so ZmianaDaty never runs on a half-set period, for
// example a new start with the old end.
void TForm_ZleconeBadania::UstawOkres() {
  const OkresWykazuBadan okres = OkresMiesiacaDnia(Form1->DateTimePicker1->date());
  const QSignalBlocker b1(DateTimePicker1), b2(DateTimePicker2);
  DateTimePicker1->setDate(okres.od);
  DateTimePicker2->setDate(okres.do_);
}

// An invalid period paints both fields red; a valid one restores the window's own base colour.
// Closing the query keeps an old result from being saved or printed under new dates.
void TForm_ZleconeBadania::ZmianaDaty() {
  const bool poprawny = OkresPoprawny(DateTimePicker1->date(), DateTimePicker2->date());
  for (PoleDaty* d : {DateTimePicker1, DateTimePicker2}) {
    QPalette p = d->palette();
    p.setColor(QPalette::Base, poprawny ? palette().color(QPalette::Base) : QColor(0xFF, 0x00, 0x00));
    d->setPalette(p);
  }
  srodek_->setCurrentWidget(Panel1);
  Label4->hide();
  wykaz_->close();
  UstawAkcje();
}

// The query's state and row count are passed along with the period, so saving and printing depend
// on a result being open.
void TForm_ZleconeBadania::UstawAkcje() {
  const StanAkcjiWykazu stan = AkcjeWykazu(OkresPoprawny(Wpisana(DateTimePicker1), Wpisana(DateTimePicker2)),
                                           wykaz_->isOpen(), wykaz_->count());
  aGeneruj->setEnabled(stan.generuj);
  aZapisz->setEnabled(stan.zapisz);
  aDrukuj->setEnabled(stan.drukuj);
}

// The hourglass lasts only while the query opens; it is gone before the grid and count are shown.
void TForm_ZleconeBadania::aGenerujExecute() {
  // Dates still being typed count first; one that is no date is refused.
  for (PoleDaty* d : {DateTimePicker1, DateTimePicker2}) {
    if (!d->zatwierdz()) {
      bladWalidacji(QStringLiteral("Niepoprawna data."));
      d->setFocus();
      return;
    }
  }
  // The shortcut-less action can still be triggered from code: a period the
  // pickers show as wrong is never counted.
  if (!OkresPoprawny(DateTimePicker1->date(), DateTimePicker2->date())) return;
  {
    Klepsydra klepsydra;
    OtworzWykazBadan(*wykaz_, DateTimePicker1->date(), DateTimePicker2->date());
  }
  srodek_->setCurrentWidget(DBGrid1);
  Label4->setText(QStringLiteral("Razem pozycji: %1").arg(wykaz_->count()));
  Label4->show();
  DBGrid1->setFocus();
  UstawAkcje();
}

QString TForm_ZleconeBadania::ProponowanaNazwaPliku() const {
  return NazwaPlikuWykazuBadan(DateTimePicker1->date(), DateTimePicker2->date());
}

// The last export folder is used when it is set and exists; otherwise the documents folder is
// used. An empty path means the dialog was cancelled. The chosen folder is remembered with a
// trailing "/".
void TForm_ZleconeBadania::aZapiszExecute() {
  if (!wykaz_->isOpen() || wykaz_->isEmpty()) return;
  const StanProgramu& stan = Form1->Stan;
  const QString katalog =
      !stan.eksport_dir.isEmpty() && QDir(stan.eksport_dir).exists() ? stan.eksport_dir : stan.KatalogDokumentow;
  const QString plik = wyborPlikuZapisu()(this, katalog, ProponowanaNazwaPliku(), FiltrPlikow);
  if (plik.isEmpty()) return;
  Form1->Stan.eksport_dir = QFileInfo(plik).absolutePath() + u'/';
  ZapiszWykaz(plik);
}

void TForm_ZleconeBadania::ZapiszWykaz(const QString& sciezka) {
  Klepsydra klepsydra;
  // The rows are read in place: the grid neither repaints nor leaves its current row.
  ZapiszWykazBadan(sciezka, DateTimePicker1->date(), DateTimePicker2->date(), PozycjeWykazu(*wykaz_));
}

// The report is created on the first print and kept, owned by the window. Its layout file is read
// again from the program folder at every print. The dates are captured by value for the report's
// variables. The preview runs after the hourglass is gone, and the data is detached afterwards so
// that the report no longer points at the query.
void TForm_ZleconeBadania::aDrukujExecute() {
  if (!wykaz_->isOpen() || wykaz_->isEmpty()) return;
  if (!raport_) raport_ = new Raport(this);
  const QDate od = DateTimePicker1->date(), do_ = DateTimePicker2->date();
  {
    Klepsydra klepsydra;
    raport_->Wczytaj(Form1->Stan.KatalogProgramu + QStringLiteral("ZleconeBadania.frf"));
    raport_->UstawTytul(QStringLiteral("ZleconeBadania"));
    raport_->UstawDane(wykaz_.get());
    raport_->UstawZmienne([od, do_](const QString& nazwa) { return ZmiennaWykazuBadan(nazwa, od, do_); });
    raport_->Przygotuj();
  }
  raport_->Podglad(this);
  raport_->UstawDane(nullptr);
}
