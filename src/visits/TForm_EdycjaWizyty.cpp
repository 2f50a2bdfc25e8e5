/*
 * Runs the visit editor dialog on the main window's current visit record. FormShow loads the
 * record's patient, doctor and advice IDs into members, binds the date, time and ICD10 edits and
 * fills the panels, the next-visit box, the history line and the ordered-examinations tab. The
 * pickers write the chosen ID into the record at once and refresh their panel. OK runs the field
 * checks, the second-visit question and the other-workstation comparison in that order, then posts
 * the visit together with the examinations. done cancels any record still in insert or edit state,
 * whichever way the dialog closes.
 */
#include "visits/TForm_EdycjaWizyty.h"

#include "app/Okna.h"
#include "app/TForm1.h"
#include "app/TForm_Kalendarz.h"
#include "app/TForm_Zegar.h"
#include "db/Dataset.h"
#include "dictionaries/TForm_Lekarze.h"
#include "dictionaries/TForm_Porady.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"
#include "ui/OczekujaceZmiany.h"
#include "ui/PowiazanieEdycji.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/ZmianaNaInnymStanowisku.h"
#include "db/ZdarzeniaBazy.h"
#include "visits/HistoriaWizytDane.h"
#include "visits/NajblizszeWizyty.h"
#include "visits/ZakladkaZleconychBadan.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace EdycjaWizytyReguly;

namespace {

// Shown when the locked row turns out to be deleted, and the dialog stays open.
const QString kUsunietaGdzieIndziej = QStringLiteral("Wizyta została usunięta na innym stanowisku.");
const QString kNieDzisiaj = QStringLiteral("Wybrana data nie jest datą dzisiejszą.");

// The "..." button next to each field that opens a picker.
QPushButton* PrzyciskWyboru(QWidget* rodzic) {
  auto* b = new QPushButton(QStringLiteral("..."), rodzic);
  b->setFixedSize(24, 22);
  // Not a tab stop; the checks still move the focus here.
  b->setFocusPolicy(Qt::ClickFocus);
  return b;
}

// A bordered box of label lines of equal height.
QFrame* Panel(QWidget* rodzic, std::initializer_list<QLabel**> linie) {
  // Each label is created holding a single space, so an empty panel keeps its height.
  auto* ramka = new QFrame(rodzic);
  ramka->setFrameShape(QFrame::Box);
  ramka->setFrameShadow(QFrame::Sunken);
  auto* uklad = new QVBoxLayout(ramka);
  uklad->setContentsMargins(6, 3, 6, 3);
  uklad->setSpacing(0);
  bool pierwsza = true;
  for (QLabel** l : linie) {
    *l = new QLabel(QStringLiteral(" "), ramka);
    (*l)->setFixedHeight(18);
    // Only the first label of each panel is bold.
    if (pierwsza) {
      QFont f = (*l)->font();
      f.setBold(true);
      (*l)->setFont(f);
      pierwsza = false;
    }
    uklad->addWidget(*l);
  }
  return ramka;
}

// Labels past the end of linie get empty text; lines past the last label are dropped.
void UstawLinie(std::initializer_list<QLabel*> etykiety, const QStringList& linie) {
  int i = 0;
  for (QLabel* l : etykiety) l->setText(linie.value(i++));
}

}  // namespace

TForm_EdycjaWizyty::TForm_EdycjaWizyty(TForm1& glowne)
    : OknoDialogowe(Otwieranie::KazdyPokaz, &glowne),
      glowne_(glowne),
      dane_(glowne.Polaczenie()),
      powiazanie_(new PowiazanieEdycji(this)) {
  setObjectName(QStringLiteral("Form_EdycjaWizyty"));
  setWindowTitle(QStringLiteral("Edycja wizyty"));
  setModal(true);
  setFixedSize(529, 449);
  // The widgets must exist before the bindings below attach to them.
  UtworzUklad();

  powiazanie_->data(DBEdit1, QStringLiteral("DATA"));
  powiazanie_->godzina(DBEdit2, QStringLiteral("GODZ"));
  powiazanie_->tekst(DBEdit3, QStringLiteral("ICD10"));
  // The bindings come first and the dataset last, so every field is known when the dataset is set.
  powiazanie_->ustawDataset(glowne.sqlWizyty);

  // zmianaDaty_ is false until the end of FormShow and is cleared in done, so texts set while
  // loading or closing do not recolour the date.
  connect(DBEdit1, &QLineEdit::textChanged, this, [this] {
    if (zmianaDaty_) DBEdit1Change();
  });
  connect(btnWyborDaty, &QPushButton::clicked, this, &TForm_EdycjaWizyty::btnWyborDatyClick);
  connect(btnWyborGodziny, &QPushButton::clicked, this, &TForm_EdycjaWizyty::btnWyborGodzinyClick);
  connect(btnWyborPacjenta, &QPushButton::clicked, this, &TForm_EdycjaWizyty::btnWyborPacjentaClick);
  connect(btnWyborLekarza, &QPushButton::clicked, this, &TForm_EdycjaWizyty::btnWyborLekarzaClick);
  connect(btnWyborPorady, &QPushButton::clicked, this, &TForm_EdycjaWizyty::btnWyborPoradyClick);
  // Scanner input arriving while the dialog is open is swallowed.
  filtrSkanera().dolacz(this);
}

void TForm_EdycjaWizyty::UtworzUklad() {
  QFont gruby = font();
  gruby.setBold(true);

  DBEdit1 = new QLineEdit(this);
  DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
  DBEdit1->setFont(gruby);
  DBEdit1->setFixedWidth(110);
  btnWyborDaty = PrzyciskWyboru(this);
  DBEdit2 = new QLineEdit(this);
  DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
  DBEdit2->setFont(gruby);
  DBEdit2->setInputMask(QStringLiteral("99:99"));
  DBEdit2->setFixedWidth(70);
  btnWyborGodziny = PrzyciskWyboru(this);

  auto* gora = new QHBoxLayout;
  gora->addWidget(new QLabel(QStringLiteral("Data:"), this));
  gora->addWidget(DBEdit1);
  gora->addWidget(btnWyborDaty);
  gora->addSpacing(24);
  gora->addWidget(new QLabel(QStringLiteral("Godzina:"), this));
  gora->addWidget(DBEdit2);
  gora->addWidget(btnWyborGodziny);
  gora->addStretch(1);

  PageControl1 = new QTabWidget(this);
  // Fixed tab height, so the tab bar does not change the fixed-size dialog's layout.
  PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { height: 24px; }"));
  tsDane = new QWidget;
  tsBadania = new QWidget;
  PageControl1->addTab(tsDane, QStringLiteral("Dane wizyty"));
  PageControl1->addTab(tsBadania, QStringLiteral("Zlecone badania"));
  auto* badania = new QVBoxLayout(tsBadania);
  badania->setContentsMargins(0, 0, 0, 0);
  zleconeBadania = new ZakladkaZleconychBadan(tsBadania);
  badania->addWidget(zleconeBadania);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    // Opening the examinations tab hands the focus to its grid, which enables its actions.
    if (PageControl1->currentWidget() == tsBadania) zleconeBadania->PokazanoZakladke();
  });

  auto* dane = new QGridLayout(tsDane);
  btnWyborPacjenta = PrzyciskWyboru(tsDane);
  btnWyborLekarza = PrzyciskWyboru(tsDane);
  btnWyborPorady = PrzyciskWyboru(tsDane);
  dane->addWidget(new QLabel(QStringLiteral("Pacjent:"), tsDane), 0, 0, Qt::AlignTop);
  auto* pacjent = new QVBoxLayout;
  pacjent->setSpacing(2);
  // Label6 to Label9 get the lines of LiniePacjenta in order; the next-visit box sits under them
  // in the same column.
  pacjent->addWidget(Panel(tsDane, {&Label6, &Label7, &Label8, &Label9}));
  najblizszeWizyty = new NajblizszeWizyty(glowne_.Polaczenie(), tsDane);
  pacjent->addWidget(najblizszeWizyty);
  dane->addLayout(pacjent, 0, 1);
  dane->addWidget(btnWyborPacjenta, 0, 2, Qt::AlignTop);
  dane->addWidget(new QLabel(QStringLiteral("Lekarz:"), tsDane), 1, 0, Qt::AlignTop);
  dane->addWidget(Panel(tsDane, {&Label10, &Label11}), 1, 1);
  dane->addWidget(btnWyborLekarza, 1, 2, Qt::AlignTop);
  dane->addWidget(new QLabel(QStringLiteral("Porada:"), tsDane), 2, 0, Qt::AlignTop);
  dane->addWidget(Panel(tsDane, {&Label13, &Label14}), 2, 1);
  dane->addWidget(btnWyborPorady, 2, 2, Qt::AlignTop);
  DBEdit3 = new QLineEdit(tsDane);
  DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
  DBEdit3->setFont(gruby);
  DBEdit3->setMaxLength(8);
  DBEdit3->setFixedWidth(110);
  dane->addWidget(new QLabel(QStringLiteral("ICD10:"), tsDane), 3, 0);
  dane->addWidget(DBEdit3, 3, 1, Qt::AlignLeft);
  dane->setRowStretch(4, 1);
  dane->setColumnStretch(1, 1);

  btnDrukujBilet = new QCheckBox(QStringLiteral("Drukuj bilet"), this);
  btnDrukujBilet->setFocusPolicy(Qt::ClickFocus);
  auto* dol = new QHBoxLayout;
  dol->addWidget(btnDrukujBilet);
  dol->addStretch(1);
  dodajOkAnuluj(this, dol, btnOK, btnAnuluj, {.anulujZFokusemBierzeEnter = true, .naOK = [this] { btnOKClick(); }});

  lblHistoria = new QLabel(this);
  lblHistoria->setObjectName(QStringLiteral("lblHistoria"));
  lblHistoria->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(PageControl1, 1);
  uklad->addWidget(lblHistoria);
  uklad->addLayout(dol);
  // The "..." buttons and the checkbox take the focus only by click, so Tab moves through date,
  // time, ICD10, OK and Cancel.
  setTabOrder(DBEdit1, DBEdit2);
  setTabOrder(DBEdit2, DBEdit3);
  setTabOrder(DBEdit3, btnOK);
  setTabOrder(btnOK, btnAnuluj);
}

// The dialog edits the main window's dataset itself; every read and write below goes to its
// current record.
Dataset& TForm_EdycjaWizyty::wizyta() const { return *glowne_.sqlWizyty; }

void TForm_EdycjaWizyty::FormShow() {
  Dataset& w = wizyta();
  // The IDs are read before the bindings load, so the panels show the record's own values.
  pacjentId_ = w.value(QStringLiteral("PACJENT_ID")).toInt();
  lekarzId_ = w.value(QStringLiteral("LEKARZ_ID")).toInt();
  poradaId_ = w.value(QStringLiteral("PORADA_ID")).toInt();
  powiazanie_->wczytaj();
  if (pacjentId_ == 0) {
    // The picker then opens with no filter left over from an earlier patient.
    pesel_.clear();
    // A new visit opens the patient list at once; if it is cancelled, pacjentId_ stays 0 and the
    // checks on OK stop there.
    btnWyborPacjentaClick();
  }
  PokazPacjenta();
  PokazLekarza();
  PokazPorade();
  const int id = w.value(QStringLiteral("ID")).toInt();
  // A new record (ID 0) has no history to read, so the line is cleared.
  lblHistoria->setText(
      id == 0 ? QString() : HistoriaWizytReguly::LiniaEdytora(HistoriaWizytDane::HistoriaWizyty(glowne_.Polaczenie(), id)));
  drukarkaBiletow.UstawDrukarkeBiletow(glowne_.Stan.drukarka_biletow, id == 0, btnDrukujBilet);
  // The ordered examinations stay in memory until OK.
  zleconeBadania->Wczytaj(glowne_.Polaczenie(), id);
  PageControl1->setCurrentWidget(tsDane);
  // The handler is enabled only after the bindings have loaded the date, and then run once to
  // colour the loaded value.
  zmianaDaty_ = true;
  DBEdit1->setFocus();
  DBEdit1->selectAll();
  DBEdit1Change();
}

void TForm_EdycjaWizyty::DBEdit1Change() {
  const bool dzisiaj = Dzisiaj(DBEdit1->text(), QDate::currentDate());
  QPalette pal = DBEdit1->palette();
  // Today's date gets the dialog's own base colour back, so an earlier yellow does not stay.
  pal.setColor(QPalette::Base, dzisiaj ? palette().color(QPalette::Base) : Kolory::NieDzisiaj);
  DBEdit1->setPalette(pal);
  DBEdit1->setToolTip(dzisiaj ? QString() : kNieDzisiaj);
}

void TForm_EdycjaWizyty::PokazPacjenta() {
  const Pacjent p = dane_.Pacjent(pacjentId_);
  nazwisko_ = p.nazwisko;
  imie_ = p.imie;
  pesel_ = p.pesel;
  UstawLinie({Label6, Label7, Label8, Label9}, LiniePacjenta(p));
  // Refreshed on each patient change, with the record's ID left out of the list.
  najblizszeWizyty->Pokaz(pacjentId_, wizyta().value(QStringLiteral("ID")).toInt());
}

void TForm_EdycjaWizyty::PokazLekarza() { UstawLinie({Label10, Label11}, LinieLekarza(dane_.Lekarz(lekarzId_))); }

void TForm_EdycjaWizyty::PokazPorade() {
  UstawLinie({Label13, Label14}, LiniePorady(dane_.Porada(poradaId_)));
  Label14->setToolTip(Label14->text());
}

void TForm_EdycjaWizyty::btnWyborPacjentaClick() {
  Form_Pacjenci->Tryb = QStringLiteral("WYBOR");
  Form_Pacjenci->WybraneID = pacjentId_;
  Form_Pacjenci->FiltrPoczatkowy = pesel_;
  // A cancelled pick leaves the ID, the record and the panel as they were.
  if (Form_Pacjenci->exec() != QDialog::Accepted) return;
  pacjentId_ = Form_Pacjenci->WybraneID;
  // The choice is written into the record at once, so GodzinaZajeta and the posted record both see
  // it.
  wizyta().setValue(QStringLiteral("PACJENT_ID"), pacjentId_);
  PokazPacjenta();
}

void TForm_EdycjaWizyty::btnWyborLekarzaClick() {
  Form_Lekarze->Tryb = QStringLiteral("WYBOR");
  Form_Lekarze->WybraneID = lekarzId_;
  if (Form_Lekarze->exec() != QDialog::Accepted) return;
  lekarzId_ = Form_Lekarze->WybraneID;
  wizyta().setValue(QStringLiteral("LEKARZ_ID"), lekarzId_);
  PokazLekarza();
}

void TForm_EdycjaWizyty::btnWyborPoradyClick() {
  Form_Porady->Tryb = QStringLiteral("WYBOR");
  Form_Porady->WybraneID = poradaId_;
  if (Form_Porady->exec() != QDialog::Accepted) return;
  poradaId_ = Form_Porady->WybraneID;
  wizyta().setValue(QStringLiteral("PORADA_ID"), poradaId_);
  PokazPorade();
}

void TForm_EdycjaWizyty::btnWyborDatyClick() { Form_Kalendarz->Pokaz(DBEdit1); }

void TForm_EdycjaWizyty::btnWyborGodzinyClick() { Form_Zegar->Pokaz(DBEdit2, glowne_.Stan.grafik_co); }

int TForm_EdycjaWizyty::GodzinaZajeta() {
  const Dataset& w = wizyta();
  // Reads date, time and doctor from the record rather than from the edits; the record's own ID is
  // passed too.
  return dane_.GodzinaZajeta(w.value(QStringLiteral("DATA")).toDate(), w.value(QStringLiteral("GODZ")).toTime(),
                             w.value(QStringLiteral("LEKARZ_ID")).toInt(), w.value(QStringLiteral("ID")).toInt());
}

bool TForm_EdycjaWizyty::SprawdzDane() {
  const Dataset& w = wizyta();
  Wizyta v;
  // Date and time are taken as typed, so unparsable text reaches the checks; patient and doctor
  // come from the members, advice and ICD10 from the record.
  v.tekstDaty = DBEdit1->text();
  v.tekstGodziny = DBEdit2->text();
  v.pacjentId = pacjentId_;
  v.lekarzId = lekarzId_;
  v.poradaId = w.value(QStringLiteral("PORADA_ID")).toInt();
  v.icd10 = w.text(QStringLiteral("ICD10"));
  const Blad b = EdycjaWizytyReguly::SprawdzDane(v, [this] {
    // With no other visit at that hour the check passes without a question.
    if (GodzinaZajeta() == 0) return false;
    komunikaty().sygnal();
    // "Nie" books a second visit at the same time: only a deliberate answer does.
    return komunikaty().pytanieTakBezpieczne(QStringLiteral("Godzina"), QString::fromUtf8(kPytanieGodzina));
  });
  if (b == Blad::Brak) return true;
  // A taken hour has no message of its own: the question just asked was the message.
  if (b != Blad::GodzinaZajeta) bladWalidacji(Komunikat(b));
  QWidget* cel = nullptr;
  switch (b) {
    case Blad::Data:
      cel = DBEdit1;
      break;
    case Blad::Godzina:
    case Blad::GodzinaZajeta:
      cel = DBEdit2;
      break;
    case Blad::Pacjent:
      cel = btnWyborPacjenta;
      break;
    case Blad::Lekarz:
      cel = btnWyborLekarza;
      break;
    case Blad::IcdBezPorady:
      cel = btnWyborPorady;
      break;
    case Blad::PoradaBezIcd:
      cel = DBEdit3;
      break;
    case Blad::Brak:
      break;
  }
  // The data tab is selected first, since the focus target may lie on it while the examinations
  // tab is showing.
  if (cel) {
    PageControl1->setCurrentWidget(tsDane);
    cel->setFocus();
  }
  return false;
}

void TForm_EdycjaWizyty::btnOKClick() {
  // A pending edit is written into the record before the checks read it.
  btnOK->setFocus();
  if (!SprawdzDane()) return;
  Dataset& w = wizyta();
  if (!najblizszeWizyty->PotwierdzDrugaWizyte(w.value(QStringLiteral("ID")).toInt(), pacjentId_, lekarzId_,
                                              w.value(QStringLiteral("DATA")).toDate(), nazwisko_ + u' ' + imie_)) {
    // After No the focus goes to the date, the field most likely to change.
    DBEdit1->setFocus();
    return;
  }
  // Runs only after both checks above pass, so the row is locked for as short a time as possible.
  switch (SprawdzZapisInnegoStanowiska()) {
    case ZapisInnego::Brak:
      break;
    case ZapisInnego::Usunieta:
      // The update would change nothing and the changes would vanish without a word.
      bladWalidacji(kUsunietaGdzieIndziej);
      return;
    case ZapisInnego::ZostawTamten:
      // Nothing of this editor is saved; the grid shows the other workstation's visit.
      glowne_.Oczekujace()->zglos({ZdarzeniaBazy::Wizyty});
      reject();
      return;
  }
  // The members are written again so the posted record holds exactly what the panels show.
  w.setValue(QStringLiteral("PACJENT_ID"), pacjentId_);
  w.setValue(QStringLiteral("LEKARZ_ID"), lekarzId_);
  w.setValue(QStringLiteral("PORADA_ID"), poradaId_);
  // The visit and its ordered examinations are written as one step. A failure
  // of either (a row another workstation holds) goes to the error display,
  // undoes both and leaves the dialog open with what was typed, ready for OK.
  w.post([this](const QVariant& id) { zleconeBadania->Zapisz(glowne_.Polaczenie(), id.toInt()); });
  // The ticket is printed with the date and time as posted and the names read when the patient was
  // shown.
  if (btnDrukujBilet->isChecked())
    drukarkaBiletow.DrukujBilet(w.value(QStringLiteral("DATA")).toDate(), w.value(QStringLiteral("GODZ")).toTime(),
                                imie_, nazwisko_);
  accept();
}

TForm_EdycjaWizyty::ZapisInnego TForm_EdycjaWizyty::SprawdzZapisInnegoStanowiska() {
  Dataset& w = wizyta();
  // Only an edit has a stored row to compare; an insert always goes on.
  if (w.state() != Dataset::Edit) return ZapisInnego::Brak;
  // The row stays locked from here to the commit, so nobody slips in between.
  const Dataset::StoredRow zapisany = w.lockAndCompare();
  if (zapisany.deleted) return ZapisInnego::Usunieta;
  if (zapisany.changes.isEmpty()) return ZapisInnego::Brak;
  // Field names mapped to the labels the comparison shows.
  const QHash<QString, QString> etykiety{{"DATA", "Data"},       {"GODZ", "Godzina"}, {"PACJENT_ID", "Pacjent"},
                                         {"LEKARZ_ID", "Lekarz"}, {"PORADA_ID", "Porada"}, {"ICD10", "ICD10"}};
  // Turns patient, doctor and advice IDs into readable text; any other field gets an empty string.
  const auto tekst = [this](const QString& pole, const QVariant& v) -> QString {
    const int id = v.toInt();
    if (pole == u"PACJENT_ID") return LiniePacjenta(dane_.Pacjent(id)).value(0).trimmed();
    if (pole == u"LEKARZ_ID") return LinieLekarza(dane_.Lekarz(id)).value(0).trimmed();
    // An advice ID of 0 shows as "(brak)" rather than an empty code.
    if (pole == u"PORADA_ID") return id == 0 ? QStringLiteral("(brak)") : dane_.Porada(id).kod;
    return {};
  };
  QString kto;
  const auto historia = HistoriaWizytDane::HistoriaWizyty(glowne_.Polaczenie(), w.value(QStringLiteral("ID")).toInt());
  // The author and time are named only when the newest history row is a change; otherwise kto
  // stays empty.
  if (!historia.isEmpty() && historia.last().zdarzenie == u'Z') kto = HistoriaWizytReguly::KiedyIKto(historia.last());
  const bool nadpisz = ZmianaNaInnymStanowisku::Nadpisac(QStringLiteral("Wizyta została zmieniona na innym stanowisku"),
                                                         kto, ZmianaNaInnymStanowisku::Pola(zapisany.changes, etykiety, tekst));
  // Overwrite goes on to save; keeping the other workstation's version closes the dialog.
  return nadpisz ? ZapisInnego::Brak : ZapisInnego::ZostawTamten;
}

void TForm_EdycjaWizyty::done(int wynik) {
  // Cleared first, so text changes made during the cancel below do not recolour the date.
  zmianaDaty_ = false;
  Dataset& w = wizyta();
  // Any close that leaves the record in insert or edit state cancels it, so the main window's
  // record never stays half-edited.
  if (w.state() == Dataset::Insert || w.state() == Dataset::Edit) w.cancel();
  zleconeBadania->Zamknij();
  drukarkaBiletow.Zwolnij();
  OknoDialogowe::done(wynik);
}
