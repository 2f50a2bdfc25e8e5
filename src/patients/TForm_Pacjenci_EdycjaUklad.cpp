// The patient editor's controls and their layout, top to bottom.
#include "patients/TForm_Pacjenci_Edycja.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Creates every control the constructor binds, with a bold font, fixed widths and maximum lengths,
// then lays them out as label and control rows in a grid, with OK and Cancel underneath.
void TForm_Pacjenci_Edycja::UtworzUklad() {
  QFont pogrubiona = font();
  pogrubiona.setBold(true);
  // A length of 0 leaves the line edit unlimited; this is used for the date fields and for the
  // masked postal code, whose mask already limits it.
  auto pole = [&](const char* nazwa, int dlugosc, int szerokosc) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setFont(pogrubiona);
    if (dlugosc > 0) e->setMaxLength(dlugosc);  // the column's length: longer text would fail the post
    e->setFixedWidth(szerokosc);
    return e;
  };
  auto przycisk = [&](const char* nazwa, const QString& podpis) {
    auto* b = new QPushButton(podpis, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    // With auto-default off, Enter in a field does not press a calendar or picker button; only OK
    // is made the default.
    b->setAutoDefault(false);
    return b;
  };
  auto wybor = [&](const char* nazwa) {
    QPushButton* b = przycisk(nazwa, QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);  // not a tab stop
    b->setFixedWidth(28);
    return b;
  };
  // Editable drop-downs limit typed text to 32 characters; the doctor drop-down is not editable
  // and only offers its items.
  auto rozwijana = [&](const char* nazwa, bool edycja) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setFont(pogrubiona);
    c->setEditable(edycja);
    c->setMaxVisibleItems(16);
    c->setFixedWidth(240);
    if (edycja) {
      c->setInsertPolicy(QComboBox::NoInsert);  // the list grows only through the question
      c->lineEdit()->setMaxLength(32);
    }
    return c;
  };

  lblID = new QLabel(this);
  lblID->setObjectName(QStringLiteral("lblID"));
  lblID->setFont(pogrubiona);
  edNazwisko = pole("edNazwisko", 64, 320);
  edImie = pole("edImie", 32, 200);
  edPESEL = pole("edPESEL", 11, 120);
  edDataUr = pole("edDataUr", 0, 100);
  btnDataUr = wybor("btnDataUr");
  edUlica = pole("edUlica", 32, 240);
  edNrDomu = pole("edNrDomu", 8, 60);
  edNrLokal = pole("edNrLokal", 8, 60);
  edKodP = pole("edKodP", 0, 70);
  // The mask accepts only digits around a fixed dash and shows '.' for each empty place, so a code
  // is either complete or partly blank.
  edKodP->setInputMask(QStringLiteral("99-999;."));
  edPoczta = pole("edPoczta", 32, 240);
  cbGmina = rozwijana("cbGmina", true);
  cbPowiat = rozwijana("cbPowiat", true);
  cbWojewodztwo = rozwijana("cbWojewodztwo", true);
  rbKobieta = new QRadioButton(QStringLiteral("Kobieta"), this);
  rbKobieta->setObjectName(QStringLiteral("rbKobieta"));
  rbMezczyzna = new QRadioButton(QStringLiteral("Mężczyzna"), this);
  rbMezczyzna->setObjectName(QStringLiteral("rbMezczyzna"));
  for (QRadioButton* r : {rbKobieta, rbMezczyzna}) r->setFont(pogrubiona);
  // Ids 0 and 1 are what the constructor's idClicked handler turns into "K" and "M".
  grupaPlci_ = new QButtonGroup(this);
  grupaPlci_->addButton(rbKobieta, 0);
  grupaPlci_->addButton(rbMezczyzna, 1);
  cbLekarz = rozwijana("cbLekarz", false);
  btnWyborLekarza = wybor("btnWyborLekarza");
  edDtDeklarLek = pole("edDtDeklarLek", 0, 100);
  btnDtDeklarLek = wybor("btnDtDeklarLek");
  edDtDeklarPiel = pole("edDtDeklarPiel", 0, 100);
  btnDtDeklarPiel = wybor("btnDtDeklarPiel");
  // OK's click runs btnOKClick, which validates and posts before it accepts the dialog.
  auto* przyciski =
      wierszOkAnuluj(this, btnOK, btnAnuluj, {.okZFokusemBierzeEnter = false, .naOK = [this] { btnOKClick(); }});

  auto* siatka = new QGridLayout;
  int w = 0;
  // Each call puts a label in column 0 and the given controls in a row with trailing stretch in
  // column 1 of row w, then moves w down, so the rows appear in call order.
  auto wiersz = [&](const QString& podpis, std::initializer_list<QWidget*> kontrolki) {
    siatka->addWidget(new QLabel(podpis, this), w, 0);
    auto* rzad = new QHBoxLayout;
    for (QWidget* k : kontrolki) rzad->addWidget(k);
    rzad->addStretch(1);
    siatka->addLayout(rzad, w++, 1);
  };
  wiersz(QStringLiteral("ID:"), {lblID});
  wiersz(QStringLiteral("Nazwisko:"), {edNazwisko});
  wiersz(QStringLiteral("Imię:"), {edImie});
  wiersz(QStringLiteral("PESEL:"), {edPESEL});
  wiersz(QStringLiteral("Data urodzenia:"), {edDataUr, btnDataUr});
  wiersz(QStringLiteral("Adres:"), {edUlica, edNrDomu, new QLabel(QStringLiteral("/"), this), edNrLokal});
  wiersz(QStringLiteral("Kod, Poczta:"), {edKodP, edPoczta});
  wiersz(QStringLiteral("Gmina:"), {cbGmina});
  wiersz(QStringLiteral("Powiat:"), {cbPowiat});
  wiersz(QStringLiteral("Województwo:"), {cbWojewodztwo});
  wiersz(QStringLiteral("Płeć:"), {rbKobieta, rbMezczyzna});
  wiersz(QStringLiteral("Lekarz:"), {cbLekarz, btnWyborLekarza});
  wiersz(QStringLiteral("Data deklaracji lekarskiej:"), {edDtDeklarLek, btnDtDeklarLek});
  wiersz(QStringLiteral("Data deklaracji pielęgniarskiej:"), {edDtDeklarPiel, btnDtDeklarPiel});
  // Both sex buttons get the same minimum width, so the two choices line up evenly.
  rbMezczyzna->setMinimumWidth(120);
  rbKobieta->setMinimumWidth(120);

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(siatka);
  uklad->addSpacing(8);
  uklad->addLayout(przyciski);
  // The dialog takes its layout's size hint as its fixed size and cannot be resized.
  uklad->setSizeConstraint(QLayout::SetFixedSize);  // a fixed-size dialog
}
