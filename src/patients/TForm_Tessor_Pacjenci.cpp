/*
 * Runs the dialog that picks a patient from the companion program's register. The constructor
 * takes its actions and top bar from the shared page bar and has the dataset's scrolling call
 * UstawAkcje, so the page label and OK follow the current row. FormShow opens the companion
 * database at the path held in the program state, builds the conditions from the filter box,
 * counts the results and fetches one page. FormClose and the destructor close it again. Filtering
 * and paging rebuild or refetch through dane_, and OK or a double click copies the current row
 * into WybranyPacjent before accepting.
 */
#include "patients/TForm_Tessor_Pacjenci.h"

#include "app/StanProgramu.h"
#include "db/DbError.h"
#include "patients/PasekListyStron.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Klepsydra.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TForm_Tessor_Pacjenci::TForm_Tessor_Pacjenci(const StanProgramu& stan, QWidget* parent)
    : OknoDialogowe(Otwieranie::DoUkrycia, parent), stan_(stan) {
  setObjectName(QStringLiteral("Form_Tessor_Pacjenci"));
  setWindowTitle(QStringLiteral("Baza danych: Tessor - Pacjenci"));
  setModal(true);
  resize(1100, 560);
  UtworzAkcje();
  UtworzUklad();
  // Each scroll re-runs UstawAkcje, so the page label and OK's enabled state always match the
  // current row.
  connect(&dane_.sqlPacjent, &Dataset::scrolled, this, &TForm_Tessor_Pacjenci::UstawAkcje);
  for (QWidget* w : {static_cast<QWidget*>(edFiltruj), static_cast<QWidget*>(edSzukaj), static_cast<QWidget*>(DBGrid1)})
    w->installEventFilter(this);
  filtrSkanera().dolacz(this);
}

TForm_Tessor_Pacjenci::~TForm_Tessor_Pacjenci() { dane_.Zamknij(); }

void TForm_Tessor_Pacjenci::UtworzAkcje() {
  // The members below are copies of the bar's own action pointers, taken only after pasek_ has
  // created them; the handlers connected here belong to this form.
  pasek_.UtworzAkcje(this, "Następna");
  aGoToFiltruj = pasek_.aGoToFiltruj;
  aFiltruj = pasek_.aFiltruj;
  aGoToSzukaj = pasek_.aGoToSzukaj;
  aSzukaj = pasek_.aSzukaj;
  aPoprzednia = pasek_.aPoprzednia;
  aNastepna = pasek_.aNastepna;

  connect(aFiltruj, &QAction::triggered, this, &TForm_Tessor_Pacjenci::aFiltrujExecute);
  connect(aSzukaj, &QAction::triggered, this, &TForm_Tessor_Pacjenci::aSzukajExecute);
  connect(aPoprzednia, &QAction::triggered, this, &TForm_Tessor_Pacjenci::aPoprzedniaExecute);
  connect(aNastepna, &QAction::triggered, this, &TForm_Tessor_Pacjenci::aNastepnaExecute);
}

void TForm_Tessor_Pacjenci::UtworzUklad() {
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(4, 4, 4, 4);

  uklad->addLayout(pasek_.UtworzUklad(this, "Label4", true));
  edFiltruj = pasek_.edFiltruj;
  btnFiltruj = pasek_.btnFiltruj;
  edSzukaj = pasek_.edSzukaj;
  btnSzukaj = pasek_.btnSzukaj;
  Label4 = pasek_.lblWyniki;
  btnPoprzednia = pasek_.btnPoprzednia;
  btnNastepna = pasek_.btnNastepna;

  DBGrid1 = new SiatkaListy(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  // The order of these columns is the order of the width table below, which is matched by index k.
  DBGrid1->ustaw(&dane_.sqlPacjent, {{"ID", "ID", Qt::AlignCenter},
                                     {"_pacjent_name", QStringLiteral("Nazwisko i imię")},
                                     {"PESEL", "PESEL", Qt::AlignCenter},
                                     {"ADRES", "Adres"},
                                     {"KODP", "Kod", Qt::AlignCenter},
                                     {"POCZTA", "Poczta"},
                                     {"URDATA", "Data ur.", Qt::AlignCenter},
                                     {"URMIEJSCE", QStringLiteral("Miejsce ur.")},
                                     {"PLEC", QStringLiteral("Płeć"), Qt::AlignCenter},
                                     {"DEKLARDATA", "Data deklaracji", Qt::AlignCenter},
                                     {"ICD10", "ICD10"},
                                     {"ZLEC_NUMER", "Zlecenie", Qt::AlignCenter},
                                     {"_dtaktualiz", "Data aktualizacji", Qt::AlignCenter}});
  // The design widths, widened where a title, a date or a PESEL would be cut
  // in the fonts found here.
  const QFontMetrics tekst(DBGrid1->font()), naglowek(DBGrid1->horizontalHeader()->font());
  // Each entry is a design width and a sample text. The final width is the largest of the design
  // width, the sample's width plus 8, and the header title's width plus 12. For column 0, with
  // digits 7 pixels wide: max(50, 42+8, width of "ID"+12) gives 50.
  const struct {
    int szerokosc;
    const char* wzor;
  } szerokosci[] = {{50, "000000"}, {200, ""},    {84, "00000000000"}, {200, ""},        {50, "00-000"},
                    {100, ""},      {70, "00-00-0000"}, {100, ""},     {40, ""},          {70, "00-00-0000"},
                    {60, ""},       {60, "000000"}, {110, "00-00-0000 00:00"}};
  // The loop assumes the table has exactly as many entries as the grid has columns, in the same
  // order.
  for (int k = 0; k < int(std::size(szerokosci)); ++k) {
    const QString tytul = DBGrid1->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    DBGrid1->ustawSzerokosc(k, std::max({szerokosci[k].szerokosc,
                                         tekst.horizontalAdvance(QString::fromLatin1(szerokosci[k].wzor)) + 8,
                                         naglowek.horizontalAdvance(tytul) + 12}));
  }
  connect(DBGrid1, &SiatkaListy::podwojneKlikniecie, this, &TForm_Tessor_Pacjenci::DBGrid1DblClick);
  uklad->addWidget(DBGrid1, 1);

  auto* dol = new QHBoxLayout;
  cbxPamietajFiltr = new QCheckBox(QStringLiteral("Zapamietaj parametry filtrowania i wyszukiwania"), this);
  cbxPamietajFiltr->setObjectName(QStringLiteral("cbxPamietajFiltr"));
  dol->addWidget(cbxPamietajFiltr);
  dol->addStretch(1);
  // OK starts as neither the default button nor an Enter target; UstawPrzyciskiDomyslne moves the
  // default as the focus changes.
  dodajOkAnuluj(this, dol, btnOK, btnAnuluj,
                {.okDomyslny = false, .okZFokusemBierzeEnter = false, .naOK = [this] { btnOKClick(); }});
  uklad->addLayout(dol);
}

void TForm_Tessor_Pacjenci::FormShow() {
  const QString sciezka = stan_.tessor_fdb;
  QString blad;
  bool brakPliku = false;
  {
    Klepsydra klepsydra;
    // Unless the parameters are to be remembered, every showing starts with empty boxes and the
    // filter off.
    if (!cbxPamietajFiltr->isChecked()) {
      edFiltruj->clear();
      edSzukaj->clear();
      FiltrWlaczony = false;
      btnFiltruj->setChecked(false);
    }
    // The database is closed first, so an open that fails, or a later step that throws and closes
    // it, leaves it closed. The isOpen check below then reports the error.
    dane_.Zamknij();
    dane_.Warunki = {};
    if (sciezka.isEmpty() || !QFileInfo::exists(sciezka)) {
      brakPliku = true;
    } else {
      try {
        dane_.Otworz(sciezka);
        dane_.BudujWarunki(FiltrWlaczony, edFiltruj->text());
        dane_.PoliczWyniki();
        dane_.PobierzStrone();
        // The previous choice is located only among the rows of the fetched page.
        if (WybranyPacjent.ID != 0) dane_.sqlPacjent.locate(QStringLiteral("ID"), WybranyPacjent.ID);
      } catch (const std::exception& e) {
        // A DbError gives its own message; any other exception gives what(), decoded as local
        // 8-bit text.
        const auto* db = dynamic_cast<const DbError*>(&e);
        blad = db ? db->message() : QString::fromLocal8Bit(e.what());
        dane_.Zamknij();
      }
    }
  }
  // The boxes come after the hourglass is gone.
  if (brakPliku) {
    komunikaty().sygnal();
    komunikaty().informacja(TessorReguly::BrakPliku(sciezka));
  } else if (!dane_.IBDatabaseTESSOR.isOpen()) {
    komunikaty().sygnal();
    komunikaty().informacja(TessorReguly::BladPolaczenia(sciezka, blad));
  }
  // A remembered search is run again, with the grid focused and OK as the default button;
  // otherwise typing starts in the filter box.
  if (cbxPamietajFiltr->isChecked() && !edSzukaj->text().isEmpty()) {
    aSzukajExecute();
    DBGrid1->setFocus();
    UstawPrzyciskiDomyslne(true);
  } else {
    edFiltruj->setFocus();
    UstawPrzyciskiDomyslne(false);
  }
  UstawAkcje();
}

void TForm_Tessor_Pacjenci::FormClose() {
  dane_.Zamknij();
  dane_.Warunki = {};
}

void TForm_Tessor_Pacjenci::Przebuduj() {
  if (!dane_.IBDatabaseTESSOR.isOpen()) return;
  dane_.BudujWarunki(FiltrWlaczony, edFiltruj->text());
  dane_.PoliczWyniki();
  dane_.PobierzStrone();
}

void TForm_Tessor_Pacjenci::UstawAkcje() {
  pasek_.PokazStrone(dane_);
  // An empty page or a row without an ID leaves OK disabled.
  btnOK->setEnabled(dane_.BiezaceID() != 0);
}

void TForm_Tessor_Pacjenci::aFiltrujExecute() {
  // Switching the filter on with an empty box is refused: a signal sounds and the button is
  // unchecked.
  FiltrWlaczony = !FiltrWlaczony;
  if (FiltrWlaczony && edFiltruj->text().isEmpty()) {
    FiltrWlaczony = false;
    btnFiltruj->setChecked(false);
    komunikaty().sygnal();
    return;
  }
  btnFiltruj->setChecked(FiltrWlaczony);
  {
    Klepsydra klepsydra;
    // Pending paint events are processed, without user input, so the button state and the
    // hourglass show before the query runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Przebuduj();
  }
  DBGrid1->setFocus();
  UstawAkcje();
}

// The search moves within the fetched page by the name column and does not query the server.
void TForm_Tessor_Pacjenci::aSzukajExecute() { pasek_.Szukaj(dane_.sqlPacjent, QStringLiteral("_pacjent_name")); }

void TForm_Tessor_Pacjenci::aPoprzedniaExecute() {
  // Strona is zero-based and is kept between 0 and IloscStron - 1; nothing happens while the
  // database is closed.
  if (dane_.Strona <= 0 || !dane_.IBDatabaseTESSOR.isOpen()) return;
  --dane_.Strona;
  {
    Klepsydra klepsydra;
    dane_.PobierzStrone();
  }
  UstawAkcje();
}

void TForm_Tessor_Pacjenci::aNastepnaExecute() {
  if (dane_.Strona >= dane_.IloscStron - 1 || !dane_.IBDatabaseTESSOR.isOpen()) return;
  ++dane_.Strona;
  {
    Klepsydra klepsydra;
    dane_.PobierzStrone();
  }
  UstawAkcje();
}

void TForm_Tessor_Pacjenci::btnOKClick() {
  if (dane_.BiezaceID() == 0) return;
  WybranyPacjent = dane_.BiezacyPacjent();
  accept();
}

void TForm_Tessor_Pacjenci::DBGrid1DblClick() {
  // A double click obeys the same rule as OK, so rows without an ID are never chosen.
  if (btnOK->isEnabled()) btnOKClick();
}
