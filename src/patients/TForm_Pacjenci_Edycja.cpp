/*
 * Binds the editor's controls to the patient list's dataset row and reacts when the focus leaves
 * them. The constructor wires most fields through PowiazanieEdycji. Hand-written handlers set the
 * fields the binding does not see: the sex buttons, the doctor pick, items picked from the
 * drop-downs and an emptied postal code. FormShow reloads the lists and refreshes the controls
 * each time the dialog is shown. Leaving a control runs its handler, such as the PESEL derivation,
 * address completion or the question about a new list item. OK validates, checks for a save from
 * another workstation and posts; done then cancels any pending change and stores the current row's
 * postal code in the postal-code table.
 */
#include "patients/TForm_Pacjenci_Edycja.h"

#include "app/Okna.h"
#include "app/TForm1.h"
#include "app/TForm_Kalendarz.h"
#include "db/Dataset.h"
#include "dictionaries/TForm_Lekarze.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"
#include "ui/PowiazanieEdycji.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EdycjaPacjentaReguly;

namespace {
// True only while the row is being inserted or edited; every handler that writes a field checks
// it, so in browse state the controls change nothing in the row.
bool Edytowany(const Dataset& ds) { return ds.state() == Dataset::Insert || ds.state() == Dataset::Edit; }
}  // namespace

// sqlPacjenci_ refers to the list's own dataset, so the editor works on the list's current row and
// shares its state and position.
TForm_Pacjenci_Edycja::TForm_Pacjenci_Edycja(TForm_Pacjenci& lista, TForm1& glowne)
    : OknoDialogowe(Otwieranie::KazdyPokaz, &lista),
      lista_(lista),
      glowne_(glowne),
      sqlPacjenci_(lista.sqlPacjenci()),
      powiazanie_(new PowiazanieEdycji(this)),
      dane_(glowne.Polaczenie()) {
  setObjectName(QStringLiteral("Form_Pacjenci_Edycja"));
  setWindowTitle(QStringLiteral("Pacjenci - Edycja"));
  // The controls must exist before the bindings and connections below refer to them.
  UtworzUklad();

  powiazanie_->etykieta(lblID, QStringLiteral("ID"));
  powiazanie_->tekst(edNazwisko, QStringLiteral("NAZWISKO"), true);
  powiazanie_->tekst(edImie, QStringLiteral("IMIE"), true);
  powiazanie_->tekst(edPESEL, QStringLiteral("PESEL"));
  powiazanie_->data(edDataUr, QStringLiteral("DATAUR"));
  powiazanie_->tekst(edUlica, QStringLiteral("ULICA"), true);
  powiazanie_->tekst(edNrDomu, QStringLiteral("NRDOMU"));
  powiazanie_->tekst(edNrLokal, QStringLiteral("NRLOKAL"));
  powiazanie_->tekst(edKodP, QStringLiteral("KODP"));
  // The mask leaves its dash in an empty code: that is no code at all.
  connect(edKodP, &QLineEdit::textEdited, this, [this](const QString& t) {
    // An emptied masked field reads as just the separator "-"; with the dash removed nothing is
    // left, so NULL is stored rather than a bare dash.
    if (Edytowany(sqlPacjenci_) && QString(t).remove(u'-').trimmed().isEmpty())
      sqlPacjenci_.setValue(QStringLiteral("KODP"), QVariant());
  });
  powiazanie_->tekst(edPoczta, QStringLiteral("POCZTA"), true);
  // Each of the three divisions gets a binding on its combo's line edit plus a handler for an item
  // picked from its list.
  for (Lista l : {Lista::Gminy, Lista::Powiaty, Lista::Wojewodztwa}) {
    QComboBox* cb = Rozwijana(l);
    powiazanie_->tekst(cb->lineEdit(), Pole(l), true);
    // An item picked from the list is not typing, so the binding does not see it.
    connect(cb, &QComboBox::textActivated, this, [this, l](const QString& t) {
      // A picked item is stored upper-cased, and an empty pick as NULL.
      if (Edytowany(sqlPacjenci_)) sqlPacjenci_.setValue(Pole(l), t.isEmpty() ? QVariant() : QVariant(t.toUpper()));
    });
  }
  powiazanie_->data(edDtDeklarLek, QStringLiteral("DTDEKLARLEK"));
  powiazanie_->data(edDtDeklarPiel, QStringLiteral("DTDEKLARPIEL"));
  powiazanie_->ustawDataset(&sqlPacjenci_);
  // Neither the sex buttons nor the doctor drop-down is bound, so they are shown again whenever
  // the dataset scrolls, changes state or, below, changes its row.
  for (auto sygnal : {&Dataset::scrolled, &Dataset::stateChanged}) {
    connect(&sqlPacjenci_, sygnal, this, &TForm_Pacjenci_Edycja::PokazPlec);
    connect(&sqlPacjenci_, sygnal, this, &TForm_Pacjenci_Edycja::PokazLekarza);
  }
  connect(&sqlPacjenci_, &Dataset::rowChanged, this, [this] {
    PokazPlec();
    PokazLekarza();
  });

  connect(grupaPlci_, &QButtonGroup::idClicked, this, [this](int id) {
    // Button id 0 is the woman's button and 1 the man's, as added in the layout, giving "K" or
    // "M".
    if (Edytowany(sqlPacjenci_)) sqlPacjenci_.setValue(QStringLiteral("PLEC"), id == 0 ? QStringLiteral("K") : QStringLiteral("M"));
  });
  connect(cbLekarz, &QComboBox::activated, this, [this](int i) {
    if (!Edytowany(sqlPacjenci_)) return;
    const QVariant id = cbLekarz->itemData(i);
    // The item's data is the doctor's ID that WypelnijLekarzy stored with it.
    sqlPacjenci_.setValue(QStringLiteral("LEKARZ_ID"), id);
  });
  connect(btnWyborLekarza, &QPushButton::clicked, this, &TForm_Pacjenci_Edycja::btnWyborLekarzaClick);
  const std::pair<QPushButton*, QLineEdit*> kalendarze[] = {
      {btnDataUr, edDataUr}, {btnDtDeklarLek, edDtDeklarLek}, {btnDtDeklarPiel, edDtDeklarPiel}};
  // Each calendar button opens the calendar on its own date field.
  for (auto [przycisk, pole] : kalendarze)
    connect(przycisk, &QPushButton::clicked, this, [pole] { Form_Kalendarz->Pokaz(pole); });

  // Leaving any of these controls is handled through eventFilter; cbLekarz is also watched for
  // gaining the focus.
  for (QWidget* w : std::initializer_list<QWidget*>{edNazwisko, edImie, edPESEL, edKodP, cbGmina, cbPowiat,
                                                    cbWojewodztwo, cbLekarz})
    w->installEventFilter(this);
  filtrSkanera().dolacz(this);
}

// Wojewodztwa, and any value the switch does not name, fall through to cbWojewodztwo.
QComboBox* TForm_Pacjenci_Edycja::Rozwijana(Lista lista) const {
  switch (lista) {
    case Lista::Gminy:
      return cbGmina;
    case Lista::Powiaty:
      return cbPowiat;
    case Lista::Wojewodztwa:
      break;
  }
  return cbWojewodztwo;
}

// The same mapping as Rozwijana, but to the dataset column.
QString TForm_Pacjenci_Edycja::Pole(Lista lista) const {
  switch (lista) {
    case Lista::Gminy:
      return QStringLiteral("GMINA");
    case Lista::Powiaty:
      return QStringLiteral("POWIAT");
    case Lista::Wojewodztwa:
      break;
  }
  return QStringLiteral("WOJEWODZTWO");
}

void TForm_Pacjenci_Edycja::FormShow() {
  // The division and postal-code lists are read again from the data directory at each showing,
  // then the drop-downs are refilled from them.
  Listy.ustawKatalog(glowne_.Stan.KatalogDanych);
  Listy.Wczytaj();
  for (Lista l : {Lista::Gminy, Lista::Powiaty, Lista::Wojewodztwa}) {
    QComboBox* cb = Rozwijana(l);
    cb->clear();
    cb->addItems(Listy.pozycje(l));
  }
  WypelnijLekarzy();
  // The binding loads the row into the controls first; sex, doctor and address are then shown from
  // the same row, and UzupelnijAdres fills only empty address fields, and only in insert or edit
  // state.
  powiazanie_->wczytaj();
  PokazPlec();
  PokazLekarza();
  UzupelnijAdres();
  // The PESEL as read is the reference that the first change is measured against.
  peselPoprzedni_ = sqlPacjenci_.isOpen() ? sqlPacjenci_.text(QStringLiteral("PESEL")) : QString();
  // The marks are reset, so a required field left empty at the last showing is not still coloured.
  for (QWidget* w : {static_cast<QWidget*>(edNazwisko), static_cast<QWidget*>(edImie), static_cast<QWidget*>(edPESEL)})
    UstawKolor(w, true);
  // Both flags are cleared because the last closing set zamykanie_ and may have left the doctor
  // drop-down marked as focused.
  lekarzMaFokus_ = false;
  zamykanie_ = false;
  btnOK->setDefault(true);
  edNazwisko->setFocus();
}

// The items follow the list's doctor dataset in its order; when that dataset is closed, the
// drop-down stays empty.
void TForm_Pacjenci_Edycja::WypelnijLekarzy() {
  Dataset& lekarze = lista_.sqlLekarze();
  cbLekarz->clear();
  if (!lekarze.isOpen()) return;
  for (int i = 0; i < lekarze.count(); ++i)
    cbLekarz->addItem(lekarze.valueAt(i, QStringLiteral("_nazwisko_imie")).toString(),
                      lekarze.valueAt(i, QStringLiteral("ID")));
}

void TForm_Pacjenci_Edycja::PokazLekarza() {
  const QVariant id = sqlPacjenci_.isOpen() ? sqlPacjenci_.value(QStringLiteral("LEKARZ_ID")) : QVariant();
  // A removed doctor is not among the items and shows as none.
  cbLekarz->setCurrentIndex(id.isNull() ? -1 : cbLekarz->findData(id.toInt()));
}

void TForm_Pacjenci_Edycja::PokazPlec() {
  const QString plec = sqlPacjenci_.isOpen() ? sqlPacjenci_.text(QStringLiteral("PLEC")) : QString();
  // With exclusivity off, both buttons can be unchecked for an empty or unknown sex; an exclusive
  // group would keep one of them checked.
  grupaPlci_->setExclusive(false);
  rbKobieta->setChecked(plec == QStringLiteral("K"));
  rbMezczyzna->setChecked(plec == QStringLiteral("M"));
  grupaPlci_->setExclusive(true);
}

void TForm_Pacjenci_Edycja::UstawKolor(QWidget* pole, bool normalny) {
  QPalette p = pole->palette();
  // The normal colour is the application's base colour for that widget; otherwise the empty-field
  // colour is used.
  p.setColor(QPalette::Base, normalny ? QApplication::palette(pole).color(QPalette::Base) : Kolory::PolePuste);
  pole->setPalette(p);
}

bool TForm_Pacjenci_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == cbLekarz && zdarzenie->type() == QEvent::FocusIn) {
    // Enter and Esc work the drop-down while it has the focus.
    lekarzMaFokus_ = true;
    btnOK->setDefault(false);
  } else if (zdarzenie->type() == QEvent::FocusOut && !zamykanie_) {
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(zdarzenie)->reason();
    // A popup of the control itself or another window is no leaving.
    if (powod != Qt::PopupFocusReason && powod != Qt::ActiveWindowFocusReason) Opuszczono(static_cast<QWidget*>(obiekt));
  }
  // The event is never consumed, so the controls still get their own focus events.
  return QDialog::eventFilter(obiekt, zdarzenie);
}

void TForm_Pacjenci_Edycja::Opuszczono(QWidget* pole) {
  // This tells btnOKClick that a focus-out has already run the handler, so it is not run twice.
  opuszczono_ = true;
  if (pole == edNazwisko || pole == edImie) {
    // The required surname and first name are marked when left blank; text of only spaces counts
    // as blank.
    UstawKolor(pole, !static_cast<QLineEdit*>(pole)->text().trimmed().isEmpty());
  } else if (pole == edPESEL) {
    edPESELExit();
  } else if (pole == edKodP) {
    UzupelnijAdres();
  } else if (pole == cbGmina) {
    ListaExit(Lista::Gminy);
  } else if (pole == cbPowiat) {
    ListaExit(Lista::Powiaty);
  } else if (pole == cbWojewodztwo) {
    ListaExit(Lista::Wojewodztwa);
  } else if (pole == cbLekarz) {
    lekarzMaFokus_ = false;
    btnOK->setDefault(true);
  }
}

void TForm_Pacjenci_Edycja::keyPressEvent(QKeyEvent* e) {
  // Only while the doctor drop-down has the focus: Enter opens its popup and Esc is swallowed, so
  // neither one reaches the dialog to accept or reject it.
  if (lekarzMaFokus_ && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    if (e->key() != Qt::Key_Escape) cbLekarz->showPopup();
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TForm_Pacjenci_Edycja::edPESELExit() {
  const QString pesel = sqlPacjenci_.text(QStringLiteral("PESEL"));
  const auto u = UzupelnijZPesel(pesel, sqlPacjenci_.value(QStringLiteral("DATAUR")).toDate(),
                                 sqlPacjenci_.text(QStringLiteral("PLEC")), peselPoprzedni_);
  // The field colour shows whether the PESEL is valid even in browse state; the row is changed
  // only while it is being edited.
  UstawKolor(edPESEL, u.peselPoprawny);
  if (!Edytowany(sqlPacjenci_)) return;
  // The number the next change is measured against: the last valid one.
  if (u.peselPoprawny) peselPoprzedni_ = pesel;
  // The derived birth date and sex are set without asking; the proposed ones are set only after
  // the user answers yes to the question.
  if (u.dataUrodzenia) sqlPacjenci_.setValue(QStringLiteral("DATAUR"), *u.dataUrodzenia);
  if (u.plec) sqlPacjenci_.setValue(QStringLiteral("PLEC"), *u.plec);
  if ((u.proponowanaData || u.proponowanaPlec) &&
      komunikaty().pytanie(TytulPytaniaOPesel, TekstPytaniaOPesel(u), true)) {
    if (u.proponowanaData) sqlPacjenci_.setValue(QStringLiteral("DATAUR"), *u.proponowanaData);
    if (u.proponowanaPlec) sqlPacjenci_.setValue(QStringLiteral("PLEC"), *u.proponowanaPlec);
  }
}

// Fills only the empty ones among post office, municipality, district and voivodeship from the
// entry stored for a complete code; any step that finds nothing leaves the row as it is.
void TForm_Pacjenci_Edycja::UzupelnijAdres() {
  if (!Edytowany(sqlPacjenci_)) return;
  const QString kod = sqlPacjenci_.text(QStringLiteral("KODP"));
  if (!KodPelny(kod)) return;
  const auto wartosc = WartoscKodu(Listy.KodyPocztowe, kod);
  if (!wartosc) return;
  const auto czesci = CzesciAdresu(*wartosc);
  if (!czesci) return;
  const QString pola[] = {QStringLiteral("POCZTA"), QStringLiteral("GMINA"), QStringLiteral("POWIAT"),
                          QStringLiteral("WOJEWODZTWO")};
  // Index 0 to 3 of the parts follows the order of pola.
  for (int i = 0; i < 4; ++i)
    if (sqlPacjenci_.text(pola[i]).isEmpty()) sqlPacjenci_.setValue(pola[i], (*czesci)[i]);
}

// Stores the row's address parts under its postal code, replacing any entry for that code, then
// saves the table; recNo below 0 means there is no current row.
void TForm_Pacjenci_Edycja::ZapamietajKodPocztowy() {
  if (!sqlPacjenci_.isOpen() || sqlPacjenci_.recNo() < 0) return;
  const QString kod = sqlPacjenci_.text(QStringLiteral("KODP"));
  if (!KodPelny(kod)) return;
  UstawKod(Listy.KodyPocztowe, kod,
           WartoscAdresu(sqlPacjenci_.text(QStringLiteral("POCZTA")), sqlPacjenci_.text(QStringLiteral("GMINA")),
                         sqlPacjenci_.text(QStringLiteral("POWIAT")), sqlPacjenci_.text(QStringLiteral("WOJEWODZTWO"))));
  Listy.ZapiszKody();
}

void TForm_Pacjenci_Edycja::ListaExit(Lista lista) {
  QComboBox* cb = Rozwijana(lista);
  const QString tekst = cb->currentText().trimmed();
  // Trimming happens before storing, so " Kraków " is kept as "Kraków" both in the control and in
  // the row.
  if (tekst != cb->currentText()) cb->setEditText(tekst);
  if (Edytowany(sqlPacjenci_) && sqlPacjenci_.text(Pole(lista)) != tekst)
    sqlPacjenci_.setValue(Pole(lista), tekst.isEmpty() ? QVariant() : QVariant(tekst));
  QStringList& pozycje = Listy.pozycje(lista);
  // When the user answers no, the text stays in the row but is not added to the list.
  if (!NowaPozycja(pozycje, tekst)) return;
  const auto [tytul, pytanie] = PytanieONowaPozycje(lista, tekst);
  if (!komunikaty().pytanie(tytul, pytanie, true)) return;
  pozycje = DodajPozycje(pozycje, tekst);
  // clear drops the edit text as well, so the text is put back after the refill.
  cb->clear();
  cb->addItems(pozycje);
  cb->setEditText(tekst);
  Listy.ZapiszListe(lista);
}

void TForm_Pacjenci_Edycja::btnWyborLekarzaClick() {
  // The doctors' list opens in picking mode with the row's current doctor preselected.
  Form_Lekarze->Tryb = QStringLiteral("WYBOR");
  Form_Lekarze->WybraneID = sqlPacjenci_.intValue(QStringLiteral("LEKARZ_ID"));
  if (Form_Lekarze->exec() != QDialog::Accepted) return;
  // A returned ID of 0 is stored as NULL, which means no doctor.
  if (Edytowany(sqlPacjenci_))
    sqlPacjenci_.setValue(QStringLiteral("LEKARZ_ID"),
                          Form_Lekarze->WybraneID != 0 ? QVariant(Form_Lekarze->WybraneID) : QVariant());
  // Doctors may have been added, changed or removed in the list meanwhile.
  lista_.sqlLekarze().close();
  lista_.Dane().OtworzLekarzy();
  WypelnijLekarzy();
  PokazLekarza();
  glowne_.WczytajLekarzy();
}

bool TForm_Pacjenci_Edycja::SprawdzDane() {
  // The names are trimmed, while the PESEL and the date fields are taken as typed; the birth date
  // and sex come from the row.
  const DaneDoSprawdzenia d{edNazwisko->text().trimmed(),
                            edImie->text().trimmed(),
                            edPESEL->text(),
                            sqlPacjenci_.value(QStringLiteral("DATAUR")).toDate(),
                            sqlPacjenci_.text(QStringLiteral("PLEC")),
                            edDataUr->text(),
                            edDtDeklarLek->text(),
                            edDtDeklarPiel->text()};
  const int id = sqlPacjenci_.intValue(QStringLiteral("ID"));
  const WynikSprawdzenia w =
      EdycjaPacjentaReguly::SprawdzDane(d, [&](const QString& pesel) { return dane_.InnyZPeselem(pesel, id); });
  if (w.poprawny()) return true;
  // The message is shown first; then the focus moves to the field the check named.
  bladWalidacji(w.komunikat);
  switch (w.pole) {
    case PoleBledu::Nazwisko:
      edNazwisko->setFocus();
      break;
    case PoleBledu::Imie:
      edImie->setFocus();
      break;
    case PoleBledu::Pesel:
      edPESEL->setFocus();
      break;
    case PoleBledu::DataUrodzenia:
      edDataUr->setFocus();
      break;
    case PoleBledu::Plec:
      (rbMezczyzna->isChecked() ? rbMezczyzna : rbKobieta)->setFocus();
      break;
    case PoleBledu::DeklaracjaLekarska:
      edDtDeklarLek->setFocus();
      break;
    case PoleBledu::DeklaracjaPielegniarska:
      edDtDeklarPiel->setFocus();
      break;
    case PoleBledu::Brak:
      break;
  }
  return false;
}

void TForm_Pacjenci_Edycja::btnOKClick() {
  // Leaving the control that had the focus runs its handler; in a window
  // without activation no focus event comes, so it is run here.
  QWidget* poprzedni = focusWidget();
  opuszczono_ = false;
  // Moving the focus to OK sends the previous control its focus-out, which runs Opuszczono and
  // sets opuszczono_.
  btnOK->setFocus();
  // When no focus-out came, the leaving handler is run here directly, so its derived values are in
  // place before the check.
  if (!opuszczono_ && poprzedni && poprzedni != btnOK) Opuszczono(poprzedni);
  if (!SprawdzDane()) return;
  if (ZostawZapisInnegoStanowiska()) return;
  // A failed post shows the server's error and leaves the editor open with what was typed.
  if (ZapiszWiersz()) accept();
}

// Every way of closing passes through here; after a successful post the row is back in browse
// state, so only an unsaved insert or edit is cancelled.
void TForm_Pacjenci_Edycja::done(int wynik) {
  zamykanie_ = true;
  if (Edytowany(sqlPacjenci_)) sqlPacjenci_.cancel();
  OknoDialogowe::done(wynik);
  // The row current now (after a cancelled new row, the one before it) teaches its code.
  try {
    // The postal-code table is released even when storing the code throws.
    ZapamietajKodPocztowy();
  } catch (...) {
    Listy.ZwolnijKody();
    throw;
  }
  Listy.ZwolnijKody();
}
