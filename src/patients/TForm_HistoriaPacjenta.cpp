/*
 * Builds the read-only "Historia pacjenta" dialog: a patient panel above a vertical splitter
 * holding a visits grid over an examinations grid, with two buttons beneath. Both grids are bound
 * to the two datasets in dane_. FormShow opens them for PacjentID, and FormClose closes them.
 * Scrolling the visits dataset runs sqlWizytyAfterScroll, which moves the examinations dataset to
 * the selected visit's first examination. The examinations grid bolds each row whose WIZYTA_ID
 * matches the current visit. The patient labels are filled separately by UstawPacjenta from the
 * patient list's current row.
 */
#include "patients/TForm_HistoriaPacjenta.h"

#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "visits/HistoriaWizytDane.h"
#include "ui/SiatkaListy.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Fixed pixel height of every heading strip.
constexpr int WysokoscNaglowka = 16;
// With setChildrenCollapsible(false) on the splitter, neither grid panel can be dragged below this
// height.
constexpr int MinimalnaWysokoscPanelu = 80;

// The heading is a white, bold strip on a filled colour. Without setAutoFillBackground a QLabel
// leaves the palette's Window colour unpainted.
QLabel* naglowek(const QString& tekst, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setFixedHeight(WysokoscNaglowka);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(0xAA, 0x86, 0x51));
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Values are bold and can be selected with the mouse, so an ID or PESEL can be copied, though not
// edited.
QLabel* wartosc(QWidget* rodzic) {
  auto* l = new QLabel(rodzic);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// A heading over its contents, with no gap between them.
QWidget* panel(QLabel* tytul, QWidget* tresc, QWidget* rodzic) {
  auto* w = new QWidget(rodzic);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  // Both widgets were created with the dialog as parent. They move into the panel, which then owns
  // them.
  tytul->setParent(w);
  tresc->setParent(w);
  l->addWidget(tytul);
  // The stretch gives the contents all extra height, so the heading keeps its fixed height.
  l->addWidget(tresc, 1);
  return w;
}

}  // namespace

// The layout is built top to bottom. The grids bind to dane_'s datasets, which already exist
// because dane_ is initialised here.
TForm_HistoriaPacjenta::TForm_HistoriaPacjenta(Connection& polaczenie, QWidget* rodzic)
    : OknoDialogowe(Otwieranie::DoZamkniecia, rodzic), dane_(polaczenie), polaczenie_(polaczenie) {
  setObjectName(QStringLiteral("Form_HistoriaPacjenta"));
  setWindowTitle(QStringLiteral("Historia pacjenta"));
  // Only a title, a system menu and a close button; no minimise, maximise or help buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(1010, 640);

  // The patient.
  lblPacjent = naglowek(QStringLiteral(" Pacjent"), this);
  auto* dane = new QWidget(this);
  auto* siatka = new QGridLayout(dane);
  siatka->setContentsMargins(8, 4, 8, 4);
  siatka->setHorizontalSpacing(8);
  siatka->setVerticalSpacing(2);
  lblID = wartosc(dane);
  lblPESEL = wartosc(dane);
  lblNazwiskoImie = wartosc(dane);
  lblAdres = wartosc(dane);
  lblPoczta = wartosc(dane);
  // Columns 0 and 2 hold right-aligned captions and columns 1 and 3 the values. The postal line
  // sits under the address in row 2, and only column 3 stretches.
  siatka->addWidget(new QLabel(QStringLiteral("ID:"), dane), 0, 0, Qt::AlignRight);
  siatka->addWidget(lblID, 0, 1);
  siatka->addWidget(new QLabel(QStringLiteral("PESEL:"), dane), 1, 0, Qt::AlignRight);
  siatka->addWidget(lblPESEL, 1, 1);
  siatka->addWidget(new QLabel(QStringLiteral("Nazwisko i imię:"), dane), 0, 2, Qt::AlignRight);
  siatka->addWidget(lblNazwiskoImie, 0, 3);
  siatka->addWidget(new QLabel(QStringLiteral("Adres:"), dane), 1, 2, Qt::AlignRight);
  siatka->addWidget(lblAdres, 1, 3);
  siatka->addWidget(lblPoczta, 2, 3);
  siatka->setColumnStretch(3, 1);
  QWidget* panelPacjenta = panel(lblPacjent, dane, this);

  // The visits.
  DBGrid1 = new SiatkaListy(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  // Each entry is field, title and an optional alignment. The order fixes the column indexes used
  // by the widths below.
  DBGrid1->ustaw(&dane_.sqlWizyty, {{QStringLiteral("ID"), QStringLiteral("ID"), Qt::AlignCenter},
                                    {QStringLiteral("DATA"), QStringLiteral("Data"), Qt::AlignCenter},
                                    {QStringLiteral("GODZ"), QStringLiteral("Godz."), Qt::AlignCenter},
                                    {QStringLiteral("ICD10"), QStringLiteral("ICD10"), Qt::AlignCenter},
                                    {QStringLiteral("PORADA_KOD"), QStringLiteral("Kod porady"), Qt::AlignCenter},
                                    {QStringLiteral("PORADA_NAZWA"), QStringLiteral("Nazwa porady")},
                                    {QStringLiteral("LEKARZ_NAZWISKO"), QStringLiteral("Lekarz")}});
  // Widths are set by column index (1 Data, 2 Godz., 3 ICD10, 5 Nazwa porady, 6 Lekarz). Columns 0
  // and 4 keep the grid's default width.
  for (auto [kolumna, szerokosc] : {std::pair{1, 100}, {2, 80}, {3, 60}, {5, 350}, {6, 200}})
    DBGrid1->ustawSzerokosc(kolumna, szerokosc);
  lblHistoriaWizyt = naglowek(QStringLiteral(" Historia wizyt"), this);
  QWidget* panelWizyt = panel(lblHistoriaWizyt, DBGrid1, this);

  // The examinations.
  DBGrid2 = new SiatkaListy(this);
  DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2->ustaw(&dane_.sqlBadania, {{QStringLiteral("DATA"), QStringLiteral("Data"), Qt::AlignCenter},
                                     {QStringLiteral("KOD"), QStringLiteral("Kod badania"), Qt::AlignCenter},
                                     {QStringLiteral("NAZWA"), QStringLiteral("Nazwa badania")},
                                     {QStringLiteral("_nazwisko_imie"), QStringLiteral("Lekarz")}});
  // Column 1 (Kod badania) keeps the default width.
  for (auto [kolumna, szerokosc] : {std::pair{0, 100}, {2, 300}, {3, 200}}) DBGrid2->ustawSzerokosc(kolumna, szerokosc);
  // The grid asks this per row as it paints, so the bold rows change with the current visit once
  // the viewport is repainted.
  DBGrid2->pogrubiony = [this](int wiersz) { return BadanieBiezacejWizyty(wiersz); };
  lblZleconeBadania = naglowek(QStringLiteral(" Zlecone badania"), this);
  QWidget* panelBadan = panel(lblZleconeBadania, DBGrid2, this);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  panelWizyt->setMinimumHeight(MinimalnaWysokoscPanelu);
  panelBadan->setMinimumHeight(MinimalnaWysokoscPanelu);
  Splitter1->addWidget(panelWizyt);
  Splitter1->addWidget(panelBadan);

  btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
  // Neither button becomes the default when focused, so Enter pressed in a grid does not press
  // them.
  btnZamknij->setAutoDefault(false);
  btnZmianyWizyty = new QPushButton(QStringLiteral("Zmiany wizyty"), this);
  btnZmianyWizyty->setObjectName(QStringLiteral("btnZmianyWizyty"));
  btnZmianyWizyty->setAutoDefault(false);
  btnZmianyWizyty->setToolTip(QStringLiteral("Kto i kiedy umówił, przesunął lub zmienił wybraną wizytę"));
  auto* dol = new QHBoxLayout;
  dol->setContentsMargins(8, 4, 8, 4);
  dol->addWidget(btnZmianyWizyty);
  dol->addStretch();
  dol->addWidget(btnZamknij);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(panelPacjenta);
  uklad->addWidget(Splitter1, 1);
  uklad->addLayout(dol);

  // Closing only rejects, since nothing is edited or returned.
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnZmianyWizyty, &QPushButton::clicked, this, &TForm_HistoriaPacjenta::PokazZmianyWizyty);
  connect(DBGrid1, &SiatkaListy::podwojneKlikniecie, this, &TForm_HistoriaPacjenta::PokazZmianyWizyty);
  // Each move of the visits dataset drives the examinations grid.
  connect(&dane_.sqlWizyty, &Dataset::scrolled, this, &TForm_HistoriaPacjenta::sqlWizytyAfterScroll);
  filtrSkanera().dolacz(this);
}

// Must run before the dialog is shown. When KODP and POCZTA are both empty, the postal label holds
// just a space.
void TForm_HistoriaPacjenta::UstawPacjenta(const Dataset& pacjenci) {
  lblID->setText(pacjenci.text(QStringLiteral("ID")));
  lblPESEL->setText(pacjenci.text(QStringLiteral("PESEL")));
  lblNazwiskoImie->setText(pacjenci.text(QStringLiteral("_nazwisko_imie")));
  lblAdres->setText(pacjenci.text(QStringLiteral("_adres")));
  lblPoczta->setText(pacjenci.text(QStringLiteral("KODP")) + u' ' + pacjenci.text(QStringLiteral("POCZTA")));
}

// Focus goes to the visits grid so the arrow keys move between visits, each move showing its
// examinations.
void TForm_HistoriaPacjenta::FormShow() {
  dane_.Otworz(PacjentID);
  DBGrid1->setFocus();
}

void TForm_HistoriaPacjenta::FormClose() { dane_.Zamknij(); }

void TForm_HistoriaPacjenta::sqlWizytyAfterScroll() {
  // A negative recNo means no current visit (for example an empty history); the examinations are
  // left where they are.
  if (dane_.sqlWizyty.recNo() < 0) return;
  PokazBadaniaWizyty(dane_.sqlWizyty.intValue(QStringLiteral("ID")));
}

void TForm_HistoriaPacjenta::PokazBadaniaWizyty(int wizytaId) {
  // Painting is held off so the jump to the bottom in the middle of the move never shows.
  setUpdatesEnabled(false);
  // A negative row means the visit has no examinations. Nothing moves then, but the bold rows are
  // still repainted below.
  const int wiersz = dane_.PierwszeBadanieWizyty(wizytaId);
  if (wiersz >= 0) {
    // The focused widget is remembered and restored afterwards, so keyboard work in the visits
    // grid carries on.
    QWidget* fokus = QApplication::focusWidget();
    // From the bottom, moving up to the row leaves it at the top unless it
    // lies in the last screenful; the rows after it fill the grid below.
    DBGrid2->scrollToBottom();
    dane_.sqlBadania.moveTo(wiersz);
    // The row may have been current already, and then the grid did not move.
    DBGrid2->scrollTo(DBGrid2->model()->index(wiersz, 0));
    if (fokus) fokus->setFocus();
  }
  // The bold rows follow the visit also when its examinations are elsewhere.
  DBGrid2->viewport()->update();
  setUpdatesEnabled(true);
}

// Needs an open visits dataset with a current row. The change lines are read for that visit ID
// through the connection and turned into text.
void TForm_HistoriaPacjenta::PokazZmianyWizyty() {
  const Dataset& w = dane_.sqlWizyty;
  if (!w.isOpen() || w.recNo() < 0) return;
  const int id = w.intValue(QStringLiteral("ID"));
  const QStringList linie = HistoriaWizytReguly::OpisZmian(HistoriaWizytDane::HistoriaWizyty(polaczenie_, id));
  // The two-argument arg fills %2 and %3 in one pass, with the date written as dd-MM-yyyy and the
  // time as HH:mm.
  QString tekst = QStringLiteral("Wizyta %1 z dnia %2, godz. %3\n\n")
                      .arg(id)
                      .arg(w.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd-MM-yyyy")),
                           w.value(QStringLiteral("GODZ")).toTime().toString(QStringLiteral("HH:mm")));
  tekst += linie.isEmpty() ? QStringLiteral("Brak zapisanych zmian (wizyta sprzed prowadzenia historii zmian).")
                           : linie.join(u'\n');
  komunikaty().informacja(tekst, QStringLiteral("Zmiany wizyty"));
}

// False when either dataset is closed or there is no current visit. Otherwise the row's WIZYTA_ID
// is compared with the current visit's ID.
bool TForm_HistoriaPacjenta::BadanieBiezacejWizyty(int wiersz) const {
  const Dataset& w = dane_.sqlWizyty;
  if (!w.isOpen() || w.recNo() < 0 || !dane_.sqlBadania.isOpen()) return false;
  return dane_.sqlBadania.valueAt(wiersz, QStringLiteral("WIZYTA_ID")).toInt() == w.intValue(QStringLiteral("ID"));
}
