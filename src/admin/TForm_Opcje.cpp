/*
 * Builds the options window: a list picks one of five stacked pages (visits, administrative lists,
 * Tessor database, printing, login). FormShow refills the printer boxes and copies StanProgramu
 * into the controls. OK writes them back through ZapiszOpcje, while done offers to save when
 * ZmianyOpcji is set and the window closes any other way. The three lists of administrative units
 * are read from and written to text files in the data folder through Win1250. The changes to
 * logow.db take effect at once, outside OK and Cancel.
 */
#include "admin/TForm_Opcje.h"

#include "admin/OpcjeReguly.h"
#include "app/PlikLogowania.h"
#include "common/Win1250.h"
#include "reports/Drukarki.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <stdexcept>

static const QString kBrak = QStringLiteral("---");

TForm_Opcje::TForm_Opcje(StanProgramu& stan, QWidget* parent)
    : OknoDialogowe(Otwieranie::KazdyPokaz, parent), stan_(stan) {
  setObjectName(QStringLiteral("Form_Opcje"));
  setWindowTitle(QStringLiteral("Opcje"));
  setModal(true);
  resize(640, 430);
  // The printer source can be replaced. It is called again on every showing by WypelnijDrukarki.
  ZrodloDrukarek = [] { return drukarki().Nazwy(); };

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->addItems({QStringLiteral("Wizyty"), QStringLiteral("Podział administracyjny"),
                      QStringLiteral("Baza programu 'Tessor'"), QStringLiteral("Drukowanie"),
                      QStringLiteral("Logowanie do programu")});
  ListBox1->setFixedWidth(170);
  // The pages have no tabs: the list chooses them.
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  connect(ListBox1, &QListWidget::currentRowChanged, PageControl1, [this](int wiersz) {
    // Row -1, from a cleared list or no selection, is ignored so that the current page stays.
    if (wiersz >= 0) PageControl1->setCurrentIndex(wiersz);
  });

  UtworzStronyWizytIList();
  UtworzStronyTessorIDrukowania();
  UtworzStroneLogowania();

  // OK goes through btnOKClick, which saves and clears ZmianyOpcji before accept, so done does not
  // ask a second time.
  auto* przyciski = wierszOkAnuluj(this, btnOK, btnAnuluj, {.naOK = [this] { btnOKClick(); }});

  auto* srodek = new QHBoxLayout;
  srodek->addWidget(ListBox1);
  srodek->addWidget(PageControl1, 1);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(srodek, 1);
  uklad->addLayout(przyciski);

  filtrSkanera().dolacz(this);
}

void TForm_Opcje::FormShow() {
  WypelnijDrukarki();
  PokazUstawienia();
  PageControl2->setCurrentIndex(0);
  ListBox1->setCurrentRow(0);
  PageControl1->setCurrentIndex(0);
  // The flags are cleared after the controls are filled, so filling them never counts as a change.
  ZmianyOpcji = false;
  ZmianaLogowania = false;
  ListBox1->setFocus();
}

void TForm_Opcje::WypelnijDrukarki() {
  // "---" comes first, so index 0 means no printer. Both boxes get the same list, which lets
  // PokazUstawienia read the positions from ComboBox2 for both.
  const QStringList pozycje = QStringList{kBrak} + ZrodloDrukarek();
  for (QComboBox* box : {ComboBox2, ComboBox3}) {
    box->clear();
    box->addItems(pozycje);
  }
}

void TForm_Opcje::PokazUstawienia() {
  UpDown1->setValue(stan_.grafik_co);
  const struct {
    QPlainTextEdit* pole;
    const char* plik;
  } listy[] = {{MemoGminy, "lista_gmin.txt"}, {MemoPowiaty, "lista_powiatow.txt"},
               {MemoWojewodztwa, "lista_wojewodztw.txt"}};
  for (const auto& l : listy) {
    // A missing file shows as an empty list.
    l.pole->setPlainText(OpcjeReguly::TekstListy(Win1250::czytajLinie(stan_.KatalogDanych + QString::fromLatin1(l.plik))));
    // Each list starts unmodified after loading, so an unedited list is not rewritten.
    l.pole->document()->setModified(false);
  }
  // If sorting changes a list, it is marked as modified. A file out of order is then rewritten on
  // the next save even without edits.
  for (const auto& l : listy) UporzadkujListe(l.pole);

  Edit1->setText(stan_.tessor_fdb);
  // A stored index outside the box selects nothing. For example, 5 with three items gives -1.
  ComboBox1->setCurrentIndex(stan_.tessor_dtdekl >= 0 && stan_.tessor_dtdekl < ComboBox1->count() ? stan_.tessor_dtdekl
                                                                                                 : -1);
  QStringList pozycje;
  for (int i = 0; i < ComboBox2->count(); ++i) pozycje << ComboBox2->itemText(i);
  ComboBox2->setCurrentIndex(OpcjeReguly::IndeksDrukarki(pozycje, stan_.drukarka_biletow));
  ComboBox3->setCurrentIndex(OpcjeReguly::IndeksDrukarki(pozycje, stan_.drukarka_kart));

  UpDown2->setValue(stan_.logow_timeout);
  Edit3->clear();
  Edit4->clear();
  Edit_logow_OnChange();
  PokazStanLogowania();
}

void TForm_Opcje::PokazStanLogowania() {
  lblStanLogowania->setText(stan_.LogowanieWlaczone ? QStringLiteral("WŁĄCZONE") : QStringLiteral("WYŁĄCZONE"));
  btnWylaczLogowanie->setEnabled(stan_.LogowanieWlaczone);
}

void TForm_Opcje::UporzadkujListe(QPlainTextEdit* pole) {
  const QString uporzadkowany = OpcjeReguly::UporzadkujListe(pole->toPlainText());
  // Unchanged text is left alone, so the modified flag is not raised without cause.
  if (uporzadkowany == pole->toPlainText()) return;
  pole->setPlainText(uporzadkowany);
  pole->document()->setModified(true);
}

void TForm_Opcje::ZapiszListe(QPlainTextEdit* pole, const char* plik) {
  // Only lists marked as modified are written.
  if (!pole->document()->isModified()) return;
  // A file that cannot be written is reported by the error display; the window stays open.
  Win1250::zapiszLinieLubBlad(stan_.KatalogDanych + QString::fromLatin1(plik),
                              OpcjeReguly::LinieListy(pole->toPlainText()));
  pole->document()->setModified(false);
}

void TForm_Opcje::ZapiszOpcje() {
  stan_.grafik_co = UpDown1->value();
  // The lists are put in order first, so the files always receive the ordered text.
  for (QPlainTextEdit* pole : {MemoGminy, MemoPowiaty, MemoWojewodztwa}) UporzadkujListe(pole);
  ZapiszListe(MemoGminy, "lista_gmin.txt");
  ZapiszListe(MemoPowiaty, "lista_powiatow.txt");
  ZapiszListe(MemoWojewodztwa, "lista_wojewodztw.txt");
  stan_.tessor_fdb = Edit1->text();
  // An unknown stored choice shows nothing selected; it is kept until one is chosen.
  if (ComboBox1->currentIndex() >= 0) stan_.tessor_dtdekl = ComboBox1->currentIndex();
  // With nothing selected the setting is empty. Choosing "---" stores the text "---" itself.
  stan_.drukarka_biletow = ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentText();
  stan_.drukarka_kart = ComboBox3->currentIndex() < 0 ? QString() : ComboBox3->currentText();
  stan_.logow_timeout = UpDown2->value();
}

void TForm_Opcje::btnOKClick() {
  ZapiszOpcje();
  ZmianyOpcji = false;
  accept();
}

// This handles Cancel, Esc and the close box. The question is asked before the base done, while
// the window is still open.
void TForm_Opcje::done(int wynik) {
  // Every way of closing but OK: changed options are offered for saving.
  if (ZmianyOpcji && komunikaty().pytanie(QStringLiteral("Opcje"), QStringLiteral("Zapisać zmiany"))) ZapiszOpcje();
  OknoDialogowe::done(wynik);
}

void TForm_Opcje::ZmianyNaTRUE() { ZmianyOpcji = true; }

void TForm_Opcje::btnWyborDBTessorClick() {
  // Linux file names keep their case, so both spellings are offered.
  const QString plik = QFileDialog::getOpenFileName(
      this, QString(), QString(),
      QStringLiteral("Plik TESSOR.FDB (TESSOR.FDB tessor.fdb);;Pliki FBK (*.FBK *.fbk);;Wszystkie pliki (*)"));
  if (!plik.isEmpty()) Edit1->setText(plik);
}

void TForm_Opcje::Edit_logow_OnChange() {
  btnZapiszParametryLogowania->setEnabled(!Edit3->text().isEmpty() && !Edit4->text().isEmpty());
}

QString TForm_Opcje::PlikLogowania() const { return stan_.KatalogDanych + QStringLiteral("logow.db"); }

// Saving logow.db turns login on and logs the current user out. ZmianaLogowania records that login
// changed during this showing. LogowanieWlaczone is read back from the file's existence rather
// than assumed.
void TForm_Opcje::btnZapiszParametryLogowaniaClick() {
  if (!ZapiszPlikLogowania(PlikLogowania(), Edit3->text(), Edit4->text()))
    throw std::runtime_error(QStringLiteral("Nie można zapisać pliku %1").arg(PlikLogowania()).toStdString());
  Edit3->clear();
  Edit4->clear();
  ZmianaLogowania = true;
  stan_.LogowanieWlaczone = QFile::exists(PlikLogowania());
  stan_.Zalogowany = false;
  PokazStanLogowania();
}

void TForm_Opcje::btnWylaczLogowanieClick() {
  // Login stays on while the file is there: a delete that failed is said, not
  // shown as "WYŁĄCZONE".
  QFile plik(PlikLogowania());
  // A missing file removes nothing, but the fields and the state are still refreshed.
  if (plik.exists() && !plik.remove())
    throw std::runtime_error(
        QStringLiteral("Nie można usunąć pliku %1\n%2").arg(PlikLogowania(), plik.errorString()).toStdString());
  Edit3->clear();
  Edit4->clear();
  ZmianaLogowania = true;
  stan_.LogowanieWlaczone = QFile::exists(PlikLogowania());
  PokazStanLogowania();
}
