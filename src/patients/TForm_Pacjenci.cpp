/*
 * Runs the modal patient register. The constructor builds the actions, then the layout that puts
 * those actions on the toolbar, menus and grid, then the quick-filter and scanner timers. dane_
 * holds the patients dataset, its conditions and the page number Strona. Przebuduj rebuilds the
 * conditions, the count and the page in that order, while the previous and next commands only
 * change Strona and fetch a page. Commands on a row take their ID from polecenie_. Moves and row
 * changes in the dataset, and the end of each command, rerun UstawAkcje, which enables the
 * commands and refreshes the page bar.
 */
#include "patients/TForm_Pacjenci.h"

#include "app/TForm1.h"
#include "patients/DelegatPacjentow.h"
#include "patients/PacjenciHistoria.h"
#include "patients/PasekListyStron.h"
#include "ui/Klepsydra.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The edit shortcut is Enter in edit mode and Ctrl+Enter in choose mode, both on either Return or
// the keypad Enter key. FormShow picks which.
const QList<QKeySequence> SkrotEnter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
const QList<QKeySequence> SkrotCtrlEnter{QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
const QString PodpowiedzTessor =
    QStringLiteral("Dodaj pacjenta z bazy 'Tessor'\nWymaga ustawienia parametru .... w oknie 'Opcje'");
}  // namespace

// dane_ is declared before polecenie_, so sqlPacjenci exists when polecenie_ binds to it.
// UtworzAkcje must precede UtworzUklad, which places the actions it creates.
TForm_Pacjenci::TForm_Pacjenci(TForm1& glowne)
    : OknoDialogowe(Otwieranie::DoUkrycia),
      glowne_(glowne),
      dane_(glowne.Polaczenie()),
      polecenie_(dane_.sqlPacjenci, QStringLiteral("PACJENCI")) {
  setObjectName(QStringLiteral("Form_Pacjenci"));
  setWindowTitle(QStringLiteral("Pacjenci"));
  setModal(true);
  resize(1060, 640);
  UtworzAkcje();
  UtworzUklad();

  // The timer is single-shot: each restart within 500 ms delays the quick filter. polecenie_ gets
  // the timer and a callback, so a command on the row first runs a quick filter that is still
  // pending.
  timerSzybkieFiltrowanie.setSingleShot(true);
  timerSzybkieFiltrowanie.setInterval(500);
  connect(&timerSzybkieFiltrowanie, &QTimer::timeout, this, &TForm_Pacjenci::timerSzybkieFiltrowanieTimer);
  polecenie_.ustawSzybkiFiltr(&timerSzybkieFiltrowanie, [this] { timerSzybkieFiltrowanieTimer(); });
  // If a scan does not finish within one second of starting, the timeout treats it as cut off.
  timerIgnorujSkaner.setSingleShot(true);
  timerIgnorujSkaner.setInterval(1000);
  connect(&timerIgnorujSkaner, &QTimer::timeout, this, &TForm_Pacjenci::timerIgnorujSkanerTimer);

  // Both moving to another row and changing a row's values can change which commands apply.
  connect(&dane_.sqlPacjenci, &Dataset::scrolled, this, &TForm_Pacjenci::UstawAkcje);
  connect(&dane_.sqlPacjenci, &Dataset::rowChanged, this, &TForm_Pacjenci::UstawAkcje);
  PodlaczZmiany();
}

// The application-wide filter installed in FormShow goes with the window.
TForm_Pacjenci::~TForm_Pacjenci() { qApp->removeEventFilter(this); }

void TForm_Pacjenci::UtworzAkcje() {
  // Insert adds, Ctrl+Insert takes a patient from Tessor, Ctrl+H opens the history and F5
  // refreshes. The edit shortcut is set per mode in FormShow.
  aDodaj = AkcjaOkna(this, "aDodaj", "Dodaj", "Dodaj pacjenta do listy", Qt::Key_Insert);
  aDodajZTessor = AkcjaOkna(this, "aDodajZTessor", "Dodaj pacjenta z bazy 'Tessor'", "Dodaj pacjenta z bazy 'Tessor'",
                        QKeySequence(Qt::CTRL | Qt::Key_Insert));
  aImportuj = AkcjaOkna(this, "aImportuj", "Importuj listę pacjentow z pliku CSV", "Importuj listę pacjentow z pliku CSV");
  aEdytuj = AkcjaOkna(this, "aEdytuj", "Edytuj", "Edytuj dane pacjenta");
  aUsun = AkcjaOkna(this, "aUsun", "Usuń pacjenta", "Usuń pacjenta z listy");
  aPrzywroc = AkcjaOkna(this, "aPrzywroc", "Przywróć usuniętego pacjenta", "");
  aHistoria = AkcjaOkna(this, "aHistoria", "Historia", "Historia pacjenta", QKeySequence(Qt::CTRL | Qt::Key_H));
  aDrukuj = AkcjaOkna(this, "aDrukuj", "Drukuj", "");
  aKarta = AkcjaOkna(this, "aKarta", "Karta", "");
  // pasek_ creates the filter, search and paging actions. The window keeps its own pointers to
  // them under the usual names.
  pasek_.UtworzAkcje(this, "Nastepna");
  aGoToFiltruj = pasek_.aGoToFiltruj;
  aFiltruj = pasek_.aFiltruj;
  aGoToSzukaj = pasek_.aGoToSzukaj;
  aSzukaj = pasek_.aSzukaj;
  aPoprzednia = pasek_.aPoprzednia;
  aNastepna = pasek_.aNastepna;
  aOdswiez = AkcjaOkna(this, "aOdswiez", "Odśwież", "", Qt::Key_F5);

  connect(aDodaj, &QAction::triggered, this, &TForm_Pacjenci::aDodajExecute);
  connect(aEdytuj, &QAction::triggered, this, [this] { aEdytujExecute(); });
  connect(aFiltruj, &QAction::triggered, this, &TForm_Pacjenci::aFiltrujExecute);
  connect(aSzukaj, &QAction::triggered, this, &TForm_Pacjenci::aSzukajExecute);
  connect(aPoprzednia, &QAction::triggered, this, &TForm_Pacjenci::aPoprzedniaExecute);
  connect(aNastepna, &QAction::triggered, this, &TForm_Pacjenci::aNastepnaExecute);
  connect(aOdswiez, &QAction::triggered, this, &TForm_Pacjenci::aOdswiezExecute);
  connect(aUsun, &QAction::triggered, this, &TForm_Pacjenci::aUsunExecute);
  connect(aPrzywroc, &QAction::triggered, this, &TForm_Pacjenci::aPrzywrocExecute);
  // The enabled states are recomputed once the history window has closed.
  connect(aHistoria, &QAction::triggered, this, [this] {
    aHistoriaExecute(*this);
    UstawAkcje();
  });
  connect(aImportuj, &QAction::triggered, this, &TForm_Pacjenci::aImportujExecute);
  connect(aDrukuj, &QAction::triggered, this, &TForm_Pacjenci::aDrukujExecute);
  connect(aKarta, &QAction::triggered, this, &TForm_Pacjenci::aKartaExecute);
  connect(aDodajZTessor, &QAction::triggered, this, &TForm_Pacjenci::aDodajZTessorExecute);
}

void TForm_Pacjenci::UtworzUklad() {
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(4, 4, 4, 4);

  popmenuDodaj = new QMenu(this);
  popmenuDodaj->addAction(aDodajZTessor);
  popmenuDodaj->addSeparator();
  popmenuDodaj->addAction(aImportuj);
  popmenuEdytuj = new QMenu(this);
  popmenuEdytuj->addActions({aUsun, aPrzywroc});

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolBar1->addAction(aDodaj);
  ToolBar1->addAction(aEdytuj);
  // The two toolbar buttons exist only after addAction, hence this follows it. In MenuButtonPopup
  // mode a click runs the action and the arrow opens the menu.
  for (auto [a, m] : {std::pair{aDodaj, popmenuDodaj}, std::pair{aEdytuj, popmenuEdytuj}}) {
    auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a));
    b->setMenu(m);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  ToolBar1->addSeparator();
  ToolBar1->addAction(aHistoria);
  ToolBar1->addSeparator();
  ToolBar1->addActions({aDrukuj, aKarta});
  uklad->addWidget(ToolBar1);

  DBGrid1 = new SiatkaListy(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  delegat = new DelegatPacjentow(DBGrid1);
  DBGrid1->setItemDelegate(delegat);
  DBGrid1->setFont(delegat->czcionkaDuza);
  DBGrid1->horizontalHeader()->setFont(delegat->czcionkaMala);
  // The row height is the large font's height plus 4 pixels.
  DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(delegat->czcionkaDuza).height() + 4);
  DBGrid1->ustaw(&dane_.sqlPacjenci, {{"ID", "ID", Qt::AlignCenter},
                                      {"_nazwisko_imie", QStringLiteral("Nazwisko i imię")},
                                      {"PESEL", "PESEL/Data ur.", Qt::AlignCenter},
                                      {"_adres", "Adres"},
                                      {"PLEC", QStringLiteral("Płeć")},
                                      {"_lekarz_name", "Lekarz"},
                                      {"DTDEKLARLEK", "Data deklaracji"}});
  // The design widths, widened where the fonts found here draw wider than the
  // clinic's: a date or a PESEL must never be cut.
  const QFontMetrics maly(delegat->czcionkaMala), naglowek(DBGrid1->horizontalHeader()->font());
  // Each column's width is the largest of its design width, its sample text in the small font plus
  // 8, and its title in the header font plus 12. Example: column 2 starts at 90; if the eleven
  // zeros measure 95 pixels it becomes 103. An empty sample contributes only 8, so the design
  // width or title decides.
  const struct {
    int kolumna, szerokosc;
    const char* wzor;
  } szerokosci[] = {{0, 60, "0000000"}, {1, 380, ""}, {2, 90, "00000000000"}, {3, 160, ""}, {4, 50, ""}, {5, 120, ""},
                    {6, 80, "L:  00-00-0000"}};
  for (const auto& s : szerokosci) {
    const QString tytul = DBGrid1->model()->headerData(s.kolumna, Qt::Horizontal, Qt::DisplayRole).toString();
    DBGrid1->ustawSzerokosc(s.kolumna, std::max({s.szerokosc, maly.horizontalAdvance(QString::fromLatin1(s.wzor)) + 8,
                                                 naglowek.horizontalAdvance(tytul) + 12}));
  }
  // The last column (Data deklaracji) takes whatever width remains.
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  // Only AKTYW "T" draws black. "N", a null or any other value draws in the deleted colour.
  DBGrid1->kolorTekstu = [this](int wiersz) {
    return dane_.sqlPacjenci.valueAt(wiersz, QStringLiteral("AKTYW")).toString() == QStringLiteral("T")
               ? QColor(Qt::black)
               : Kolory::TekstUsuniety;
  };
  popmenuSiatki = new QMenu(this);
  popmenuSiatki->addActions({aDodaj, aEdytuj});
  popmenuSiatki->addSeparator();
  popmenuSiatki->addActions({aUsun, aPrzywroc});
  popmenuSiatki->addSeparator();
  popmenuSiatki->addAction(aKarta);
  popmenuSiatki->addSeparator();
  popmenuSiatki->addAction(aOdswiez);
  DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the click point, mapped from viewport to screen coordinates.
  connect(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popmenuSiatki->popup(DBGrid1->viewport()->mapToGlobal(p)); });
  connect(DBGrid1, &SiatkaListy::podwojneKlikniecie, this, &TForm_Pacjenci::DBGrid1DblClick);
  uklad->addWidget(DBGrid1, 1);

  uklad->addLayout(pasek_.UtworzUklad(this, "lblWyniki", false));
  edFiltruj = pasek_.edFiltruj;
  btnFiltruj = pasek_.btnFiltruj;
  edSzukaj = pasek_.edSzukaj;
  btnSzukaj = pasek_.btnSzukaj;
  lblWyniki = pasek_.lblWyniki;
  btnPoprzednia = pasek_.btnPoprzednia;
  btnNastepna = pasek_.btnNastepna;

  auto* dol = new QHBoxLayout;
  cbxSzybkieFiltrowanie = new QCheckBox(QStringLiteral("Szybkie filtrowanie"), this);
  cbxSzybkieFiltrowanie->setChecked(true);
  cbxPamietajFiltr = new QCheckBox(QStringLiteral("Zapamietaj parametry filtrowania i wyszukiwania"), this);
  cbxPokazUsunietych = new QCheckBox(QStringLiteral("Pokaż pacjentów usuniętych"), this);
  // The check boxes take no focus, so Tab and typing stay with the grid and the boxes.
  for (QCheckBox* c : {cbxSzybkieFiltrowanie, cbxPamietajFiltr, cbxPokazUsunietych}) {
    c->setFocusPolicy(Qt::NoFocus);
    dol->addWidget(c);
  }
  // Toggling the deleted patients rebuilds the conditions, the count and the first page.
  connect(cbxPokazUsunietych, &QCheckBox::clicked, this, &TForm_Pacjenci::aOdswiezExecute);
  UtworzSzukaniePoSlowach(dol);
  dol->addStretch(1);
  dodajOkAnuluj(this, dol, btnOK, btnAnuluj, {.okZFokusemBierzeEnter = false, .naOK = [this] { btnOKClick(); }});
  uklad->addLayout(dol);
}

// Each showing starts from empty conditions and a stopped quick filter, sets up the mode,
// optionally clears the remembered boxes, installs the key filter, then loads the list.
void TForm_Pacjenci::FormShow() {
  dane_.Warunki = {};
  timerSzybkieFiltrowanie.stop();
  // Any Tryb other than "WYBOR" behaves as the edit mode.
  const bool wybor = Tryb == QStringLiteral("WYBOR");
  SkrotEdycji = wybor ? SkrotCtrlEnter : SkrotEnter;
  aEdytuj->setShortcuts(SkrotEdycji);
  // Hidden but enabled, so that Ctrl+Insert still runs it: a hidden QAction
  // would lose its shortcut, so only its menu entry goes.
  popmenuDodaj->removeAction(aDodajZTessor);
  aDodajZTessor->setStatusTip(PodpowiedzTessor);
  aDodajZTessor->setToolTip(PodpowiedzTessor);
  btnOK->setVisible(wybor);
  btnAnuluj->setText(wybor ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
  // Deleted patients are always hidden when the window opens, even with remembered parameters.
  cbxPokazUsunietych->setChecked(false);
  if (!cbxPamietajFiltr->isChecked()) {
    edFiltruj->clear();
    edSzukaj->clear();
    FiltrWlaczony = false;
    btnFiltruj->setChecked(false);
  }
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
  dane_.OtworzLekarzy();
  // FiltrWlaczony is cleared first so that aFiltrujExecute switches the filter on and rebuilds.
  // Without an initial filter the list is simply rebuilt.
  if (wybor && !FiltrPoczatkowy.isEmpty()) {
    edFiltruj->setText(FiltrPoczatkowy);
    FiltrWlaczony = false;
    aFiltrujExecute();
  } else {
    Przebuduj();
  }
  // A remembered search runs on the loaded page, after the list exists.
  if (cbxPamietajFiltr->isChecked() && !edSzukaj->text().isEmpty()) aSzukajExecute();
  SkanOdczyt = false;
  BuforSkanu.clear();
  timerIgnorujSkaner.stop();
  SprawdzDrukarkeKart();
  DBGrid1->setFocus();
  UstawAkcje();
}

void TForm_Pacjenci::FormClose() {
  timerSzybkieFiltrowanie.stop();
  timerIgnorujSkaner.stop();
  qApp->removeEventFilter(this);
  dane_.Zamknij();
  dane_.Warunki = {};
}

// The hourglass lasts as long as the object. The count needs the conditions, and the page needs
// both.
void TForm_Pacjenci::Przebuduj() {
  Klepsydra klepsydra;
  BudujWarunki();
  dane_.PoliczWyniki();
  dane_.PobierzStrone();
}

void TForm_Pacjenci::PobierzStroneZKlepsydra() {
  Klepsydra klepsydra;
  dane_.PobierzStrone();
}

// A BiezaceID of 0 means there is no current row.
void TForm_Pacjenci::UstawAkcje() {
  const bool otwarty = dane_.sqlPacjenci.isOpen();
  const bool biezacy = dane_.BiezaceID() != 0;
  const bool aktywny = dane_.BiezacyAktywny();
  aDodaj->setEnabled(otwarty);
  aEdytuj->setEnabled(biezacy);
  aHistoria->setEnabled(biezacy);
  btnOK->setEnabled(biezacy);
  // Neither applies without a row, so both need one.
  aUsun->setEnabled(biezacy && aktywny);
  aPrzywroc->setEnabled(biezacy && !aktywny);
  pasek_.PokazStrone(dane_);
}

// Each call toggles the filter. It cannot turn on with an empty box, and then nothing is rebuilt.
// Turning it off always rebuilds. Example: "kow" on gives a filtered list; a second call returns
// the full list.
void TForm_Pacjenci::aFiltrujExecute() {
  FiltrWlaczony = !FiltrWlaczony;
  if (FiltrWlaczony && edFiltruj->text().isEmpty()) {
    FiltrWlaczony = false;
    btnFiltruj->setChecked(false);
    return;
  }
  btnFiltruj->setChecked(FiltrWlaczony);
  {
    Klepsydra klepsydra;
    // Pending non-input events are handled so the pressed button and the hourglass paint before
    // the query blocks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Przebuduj();
  }
  DBGrid1->setFocus();
  UstawAkcje();
}

void TForm_Pacjenci::aSzukajExecute() { pasek_.Szukaj(dane_.sqlPacjenci, QStringLiteral("_nazwisko_imie")); }

// Pages count from 0, so page 0 has no previous page.
void TForm_Pacjenci::aPoprzedniaExecute() {
  if (dane_.Strona <= 0) return;
  --dane_.Strona;
  PobierzStroneZKlepsydra();
  UstawAkcje();
}

void TForm_Pacjenci::aNastepnaExecute() {
  if (!dane_.MaNastepna()) return;
  ++dane_.Strona;
  PobierzStroneZKlepsydra();
  UstawAkcje();
}

void TForm_Pacjenci::aOdswiezExecute() {
  Przebuduj();
  UstawAkcje();
}

// rozpocznij gives the current ID after any pending quick filter, or 0 when there is none.
// Activity is checked on that row. After confirmation the record is found again by ID, marked
// AKTYW "N", posted and committed; otherwise nothing changes.
void TForm_Pacjenci::aUsunExecute() {
  const int id = polecenie_.rozpocznij();
  if (id == 0 || !dane_.BiezacyAktywny()) {
    UstawAkcje();
    return;
  }
  Dataset& ds = dane_.sqlPacjenci;
  if (komunikaty().pytanie(QStringLiteral("Usunięcie pacjenta z listy"),
                           QStringLiteral("Na pewno usunąć z listy pacjenta [%1] '%2'")
                               .arg(id)
                               .arg(ds.text(QStringLiteral("_nazwisko_imie")))) &&
      polecenie_.odszukaj(id)) {
    ds.edit();
    ds.setValue(QStringLiteral("AKTYW"), QStringLiteral("N"));
    ds.post();
    glowne_.CommitRetaining();
  }
  UstawAkcje();
}

// Mirrors the delete command: only a deleted patient is restored to AKTYW "T", after confirmation
// and after the record is found again.
void TForm_Pacjenci::aPrzywrocExecute() {
  const int id = polecenie_.rozpocznij();
  if (id == 0 || dane_.BiezacyAktywny()) {
    UstawAkcje();
    return;
  }
  Dataset& ds = dane_.sqlPacjenci;
  if (komunikaty().pytanie(QStringLiteral("Przywrócenie pacjenta"), QStringLiteral("Przywrócić pacjenta [%1] '%2'")
                                                                         .arg(id)
                                                                         .arg(ds.text(QStringLiteral("_nazwisko_imie")))) &&
      polecenie_.odszukaj(id)) {
    ds.edit();
    ds.setValue(QStringLiteral("AKTYW"), QStringLiteral("T"));
    ds.post();
    glowne_.CommitRetaining();
  }
  UstawAkcje();
}

void TForm_Pacjenci::btnOKClick() { Wybierz(0); }

// With ID 0, or a record that cannot be found again, the window stays open. WybraneID is set
// before accept so the caller reads it afterwards.
void TForm_Pacjenci::Wybierz(int wskazany) {
  const int id = polecenie_.rozpocznij(wskazany);
  if (id == 0 || !polecenie_.odszukaj(id)) {
    UstawAkcje();
    return;
  }
  WybraneID = id;
  accept();
}

// A click that points at no patient (ID 0) does nothing. Choose mode chooses; edit mode edits only
// when editing is enabled.
void TForm_Pacjenci::DBGrid1DblClick() {
  const int wskazany = polecenie_.biezacy();
  if (wskazany == 0) return;
  if (Tryb == QStringLiteral("WYBOR"))
    Wybierz(wskazany);
  else if (aEdytuj->isEnabled())
    Edytuj(wskazany);
}

// The flag is cleared so the toggle turns the filter on. With an empty box the filter just stays
// off and the list is not rebuilt.
void TForm_Pacjenci::timerSzybkieFiltrowanieTimer() {
  timerSzybkieFiltrowanie.stop();
  FiltrWlaczony = false;
  aFiltrujExecute();
}

void TForm_Pacjenci::timerIgnorujSkanerTimer() {
  timerIgnorujSkaner.stop();
  SkanOdczyt = false;
  // What came of a cut-off scan is dropped, so the next scan starts clean.
  BuforSkanu.clear();
  komunikaty().sygnal();
  komunikaty().komunikat(QStringLiteral("Brak znaku końca transmisji ze skanera kodów.\nSprawdź konfigurację skanera."));
}
