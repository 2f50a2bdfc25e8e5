/*
 * Builds the weekly schedule editor: a top bar with the doctor drop-down and the visit-interval
 * spin box, the week grid with a hidden drawing box, the box context menu and the hours dialog.
 * Two datasets share the connection. One is read to fill the drop-down and then closed. The other
 * stays open with the chosen doctor's ranges, and the range boxes are built from it. FormShow
 * resets selection and drag state, refills the drop-down with LekarzId preselected and loads;
 * choosing another doctor sets LekarzId and reloads.
 */
#include "dictionaries/TForm_Harmonogram.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "dictionaries/HarmonogramDane.h"
#include "dictionaries/HarmonogramGeometria.h"
#include "dictionaries/HarmonogramWidok.h"
#include "dictionaries/TForm_HarmonogramGodziny.h"
#include "schedule/FiltrSkanera.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

using namespace HarmonogramGeometria;

namespace {
constexpr int SzerokoscOkna = 796;
constexpr int WysokoscOkna = 262;
constexpr int WysokoscPaska = 29;
}  // namespace

TForm_Harmonogram::TForm_Harmonogram(Connection& polaczenie, const QStringList& listaLekarzy, QWidget* parent)
    : OknoDialogowe(Otwieranie::KazdyPokaz, parent), polaczenie_(polaczenie), listaLekarzy_(listaLekarzy) {
  setObjectName(QStringLiteral("Form_Harmonogram"));
  setWindowTitle(QStringLiteral("Harmonogram pracy lekarzy"));
  setFixedSize(SzerokoscOkna, WysokoscOkna);
  // The day names must fit their 74-pixel column.
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  czcionka.setPointSize(8);
  setFont(czcionka);

  sqlLekarze = new Dataset(polaczenie, this);
  sqlLekarze->setObjectName(QStringLiteral("sqlLekarze"));
  HarmonogramDane::przygotujLekarzy(*sqlLekarze);
  sqlHarmonogram = new Dataset(polaczenie, this);
  sqlHarmonogram->setObjectName(QStringLiteral("sqlHarmonogram"));
  HarmonogramDane::przygotujZakresy(*sqlHarmonogram);

  auto* pasek = new QWidget(this);
  pasek->setGeometry(0, 0, SzerokoscOkna, WysokoscPaska);
  auto* uklad = new QHBoxLayout(pasek);
  uklad->setContentsMargins(2, 2, 2, 2);
  uklad->addWidget(new QLabel(QStringLiteral(" Lekarz: "), pasek));
  ComboBox1 = new QComboBox(pasek);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(false);
  ComboBox1->setMinimumWidth(300);
  uklad->addWidget(ComboBox1);
  auto* panelInterwalu = new QWidget(pasek);
  auto* ukladInterwalu = new QHBoxLayout(panelInterwalu);
  ukladInterwalu->setContentsMargins(8, 0, 0, 0);
  ukladInterwalu->addWidget(new QLabel(QStringLiteral(" Wizyty co"), panelInterwalu));
  UpDown1 = new QSpinBox(panelInterwalu);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(5, 60);
  UpDown1->setSingleStep(1);
  UpDown1->findChild<QLineEdit*>()->setReadOnly(true);  // the value changes by the arrows only
  UpDown1->setStyleSheet(QStringLiteral("QSpinBox { background-color: #EEEEEE; }"));
  ukladInterwalu->addWidget(UpDown1);
  ukladInterwalu->addWidget(new QLabel(QStringLiteral("minut"), panelInterwalu));
  uklad->addWidget(panelInterwalu);
  uklad->addStretch();

  SG1 = new SiatkaHarmonogramu(this);
  SG1->setObjectName(QStringLiteral("SG1"));
  SG1->setGeometry(0, WysokoscPaska, SzerokoscOkna, 8 * SkokWiersza);
  // The grid sends its press, move and release to the SG1Mouse handlers, which draw a new range.
  SG1->mysz = {[this](QMouseEvent& e) { SG1MouseDown(e); }, [this](QMouseEvent& e) { SG1MouseMove(e); },
               [this](QMouseEvent& e) { SG1MouseUp(e); }};

  // The drawing box is a child of the grid with number, ID and day 0; it is never put in panele_,
  // so KolorujPanele and InnePola never see it.
  Panel00 = new PoleZakresu(0, 0, 0, SG1);
  Panel00->setObjectName(QStringLiteral("Panel00"));
  Panel00->UstawKolor(KoloryHarmonogramu::Rysowany);
  // The grid keeps the mouse while drawing; the box only shows the range.
  Panel00->setAttribute(Qt::WA_TransparentForMouseEvents);
  Panel00->hide();

  popmenuPanelX = new QMenu(this);
  popmenuPanelX->setObjectName(QStringLiteral("popmenuPanelX"));
  pmPanelX_Usun = popmenuPanelX->addAction(QStringLiteral("Usuń"));
  pmPanelX_Usun->setObjectName(QStringLiteral("pmPanelX_Usun"));
  connect(pmPanelX_Usun, &QAction::triggered, this, &TForm_Harmonogram::pmPanelX_UsunClick);

  // Created once here and reused for every double click on a box.
  Godziny = new TForm_HarmonogramGodziny(this);

  btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
  btnZamknij->setAutoDefault(false);
  btnZamknij->setGeometry(SzerokoscOkna - 88, WysokoscOkna - 29, 80, 25);
  // Closing only rejects the dialog; every change is already committed when it is made.
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

  // activated is emitted only for a choice made by the user, so the preselection in
  // WypelnijLekarzy never reloads by itself.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
    if (v >= 5 && v <= 60) Interwal = v;
  });

  filtrSkanera().dolacz(this);
}

void TForm_Harmonogram::FormShow() {
  {
    // The up-down offers 5..60; an interval outside stays as it was given.
    const QSignalBlocker blokada(UpDown1);
    // setValue clamps into 5..60: with Interwal 90 the box shows 60, but Interwal keeps 90 until
    // an arrow is used.
    UpDown1->setValue(Interwal);
  }
  // Each showing starts with no selected box, no drag in progress and the drawing box hidden.
  WybranyPanel = 0;
  przeciaganie_ = false;
  Panel00->hide();
  WypelnijLekarzy();
  Zaladuj();
}

void TForm_Harmonogram::FormClose() {
  przeciaganie_ = false;
  Panel00->hide();
  sqlHarmonogram->close();
}

// Each doctor's ID is stored as item data. The row whose ID equals LekarzId is selected; with no
// match the index stays -1, and drawing is then refused.
void TForm_Harmonogram::WypelnijLekarzy() {
  const QSignalBlocker blokada(ComboBox1);
  ComboBox1->clear();
  sqlLekarze->close();
  sqlLekarze->open();
  int biezacy = -1;
  for (int i = 0; i < sqlLekarze->count(); ++i) {
    sqlLekarze->moveTo(i);
    const int id = sqlLekarze->intValue(QStringLiteral("ID"));
    ComboBox1->addItem(HarmonogramDane::PozycjaLekarza(*sqlLekarze), id);
    if (id == LekarzId) biezacy = i;
  }
  // The doctors dataset is closed once read; from here on only the drop-down holds the list.
  sqlLekarze->close();
  ComboBox1->setCurrentIndex(biezacy);
}

int TForm_Harmonogram::WybranaPozycja() const { return ComboBox1->currentIndex(); }

void TForm_Harmonogram::ComboBox1Change() {
  // Box numbers belong to the previous doctor's ranges, so the selection is dropped.
  WybranyPanel = 0;
  const int i = ComboBox1->currentIndex();
  if (i < 0) return;
  // Both lists hold the doctors in use in the same order; should the main
  // window's list be out of step, the entry's own doctor is taken.
  bool ok = false;
  // For the entry "12=255" the text before '=' gives 12; past the end of the list, or with no
  // number before '=', ok stays false and the item data is used.
  const int id = i < listaLekarzy_.size() ? listaLekarzy_[i].section(u'=', 0, 0).toInt(&ok) : 0;
  LekarzId = ok ? id : ComboBox1->itemData(i).toInt();
  Zaladuj();
}

// Reopens the ranges for LekarzId, then replaces every box.
void TForm_Harmonogram::Zaladuj() {
  HarmonogramDane::OtworzZakresy(*sqlHarmonogram, LekarzId);
  UtworzPanele();
}
