/*
 * Defines ProbkaKoloru, a fixed-size colour swatch that paints itself and emits nacisnieta when
 * pressed, and the doctor editor. The editor binds its label and fields to the list's dataset
 * columns through PowiazanieEdycji, registers itself with the list and edits whatever row the list
 * has put into insert or edit state. FormShow loads the fields and the swatch colour. OK writes
 * the colour, checks PESEL, checks for a change saved at another workstation, then posts and
 * accepts. done cancels any row still in insert or edit state, whatever closed the dialog.
 */
#include "dictionaries/TForm_Lekarze_Edycja.h"

#include "db/Dataset.h"
#include "dictionaries/LekarzeReguly.h"
#include "dictionaries/TForm_Lekarze.h"
#include "patients/Pesel.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"
#include "ui/PowiazanieEdycji.h"
#include "ui/PrzyciskiOkAnuluj.h"
#include "ui/ZmianaNaInnymStanowisku.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

ProbkaKoloru::ProbkaKoloru(QWidget* parent) : QFrame(parent) {
  setCursor(Qt::PointingHandCursor);
  setFixedSize(65, 21);
}

void ProbkaKoloru::ustawKolor(const QColor& kolor) {
  kolor_ = kolor;
  update();
}

void ProbkaKoloru::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(kolor_);
  // The rectangle is one pixel smaller so the right and bottom border lines fall inside the
  // widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ProbkaKoloru::mousePressEvent(QMouseEvent* e) {
  QFrame::mousePressEvent(e);
  emit nacisnieta();
}

TForm_Lekarze_Edycja::TForm_Lekarze_Edycja(TForm_Lekarze& lista)
    : OknoDialogowe(Otwieranie::KazdyPokaz, &lista),
      sqlLekarze_(*lista.sqlLekarze),
      powiazanie_(new PowiazanieEdycji(this)) {
  setObjectName(QStringLiteral("Form_Lekarze_Edycja"));
  setWindowTitle(QStringLiteral("Lekarze - Edycja"));
  // Registered so that TForm_Lekarze::Edytuj can run this dialog.
  lista.UstawEdytor(this);

  QFont pogrubiona = font();
  pogrubiona.setBold(true);
  lblID = new QLabel(this);
  lblID->setFont(pogrubiona);
  auto pole = [&](const char* nazwa, int dlugosc) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setFont(pogrubiona);
    e->setMaxLength(dlugosc);  // the column's length: longer text would fail the post
    return e;
  };
  edNazwisko = pole("edNazwisko", 64);
  edImie = pole("edImie", 32);
  edPWZL = pole("edPWZL", 16);
  edPESEL = pole("edPESEL", 11);
  // Typed keys are filtered below; this also keeps pasted text to digits.
  edPESEL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edPESEL));
  edPESEL->installEventFilter(this);
  shpKolor = new ProbkaKoloru(this);
  shpKolor->setObjectName(QStringLiteral("shpKolor"));
  connect(shpKolor, &ProbkaKoloru::nacisnieta, this, &TForm_Lekarze_Edycja::shpKolorMouseDown);

  auto* przyciski = wierszOkAnuluj(this, btnOK, btnAnuluj, {.naOK = [this] { btnOKClick(); }});

  auto* siatka = new QGridLayout;
  int w = 0;
  auto wiersz = [&](const QString& podpis, QWidget* kontrolka) {
    siatka->addWidget(new QLabel(podpis, this), w, 0);
    siatka->addWidget(kontrolka, w++, 1, Qt::AlignLeft);
  };
  wiersz(QStringLiteral("ID:"), lblID);
  wiersz(QStringLiteral("Nazwisko:"), edNazwisko);
  wiersz(QStringLiteral("Imię:"), edImie);
  wiersz(QStringLiteral("PWZL:"), edPWZL);
  wiersz(QStringLiteral("PESEL:"), edPESEL);
  wiersz(QStringLiteral("Kolor:"), shpKolor);
  edNazwisko->setMinimumWidth(240);
  edImie->setMinimumWidth(160);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(siatka);
  uklad->addLayout(przyciski);
  uklad->setSizeConstraint(QLayout::SetFixedSize);

  powiazanie_->etykieta(lblID, QStringLiteral("ID"));
  powiazanie_->tekst(edNazwisko, QStringLiteral("NAZWISKO"), true);
  powiazanie_->tekst(edImie, QStringLiteral("IMIE"), true);
  powiazanie_->tekst(edPWZL, QStringLiteral("PWZL"), true);
  powiazanie_->tekst(edPESEL, QStringLiteral("PESEL"));
  powiazanie_->ustawDataset(&sqlLekarze_);

  // A replaceable member. By default it opens Qt's colour dialog; a cancel there gives an invalid
  // colour, hence nullopt, and the swatch stays as it was.
  WybierzKolor = [](const QColor& poczatkowy, QWidget* rodzic) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(poczatkowy, rodzic);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  filtrSkanera().dolacz(this);
}

void TForm_Lekarze_Edycja::FormShow() {
  powiazanie_->wczytaj();
  edNazwisko->setFocus();
  edNazwisko->selectAll();
  // KOLOR is a BGR integer in the dataset.
  shpKolor->ustawKolor(Kolory::zBGR(sqlLekarze_.intValue(QStringLiteral("KOLOR"))));
}

bool TForm_Lekarze_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == edPESEL && zdarzenie->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(zdarzenie)->text();
    // Keys without a character (arrows, Delete) and control characters
    // (Ctrl+C, Ctrl+V) are not typing; every other character but a digit is dropped.
    if (!t.isEmpty() && t.at(0).isPrint() && !ZnakPolaPesel(t.at(0))) return true;
  }
  return QDialog::eventFilter(obiekt, zdarzenie);
}

void TForm_Lekarze_Edycja::shpKolorMouseDown() {
  // The picked colour goes through KolorCoNajmniej100 before it is shown; it reaches the dataset
  // only on OK.
  if (const auto c = WybierzKolor(shpKolor->kolor(), this)) shpKolor->ustawKolor(KolorCoNajmniej100(*c));
}

bool TForm_Lekarze_Edycja::SprawdzDane() {
  const QString pesel = sqlLekarze_.text(QStringLiteral("PESEL"));
  // An empty PESEL is allowed; only a non-empty one must pass PeselPoprawny.
  if (pesel.isEmpty() || PeselPoprawny(pesel)) return true;
  bladWalidacji(QStringLiteral("Błędny nr PESEL"));
  edPESEL->setFocus();
  return false;
}

void TForm_Lekarze_Edycja::btnOKClick() {
  btnOK->setFocus();
  // The colour is written before the checks, so it stays in the edited row even when a check
  // fails.
  sqlLekarze_.setValue(QStringLiteral("KOLOR"), Kolory::doBGR(shpKolor->kolor()));
  if (!SprawdzDane()) return;
  if (ZostawZapisInnegoStanowiska()) return;
  // A failed post shows the server's error and leaves the editor open with what was typed.
  sqlLekarze_.post();
  accept();
}

bool TForm_Lekarze_Edycja::ZostawZapisInnegoStanowiska() {
  // Only an edit is compared; a new row has no stored copy elsewhere.
  if (sqlLekarze_.state() != Dataset::Edit) return false;
  const Dataset::StoredRow zapisany = sqlLekarze_.lockAndCompare();
  // A row deleted there, or one with no changed columns, goes on to be posted.
  if (zapisany.deleted || zapisany.changes.isEmpty()) return false;
  static const QHash<QString, QString> etykiety{{"NAZWISKO", "Nazwisko"}, {"IMIE", "Imię"},   {"PWZL", "PWZL"},
                                                {"PESEL", "PESEL"},       {"KOLOR", "Kolor"}, {"USUN", "Usunięty"}};
  // True means the user chose to overwrite, so false is returned and the post goes ahead.
  if (ZmianaNaInnymStanowisku::Nadpisac(QStringLiteral("Dane lekarza zostały zmienione na innym stanowisku"), {},
                                        ZmianaNaInnymStanowisku::Pola(zapisany.changes, etykiety)))
    return false;
  // The list shows the doctor as saved there.
  sqlLekarze_.cancel();
  sqlLekarze_.refreshRow();
  reject();
  return true;
}

void TForm_Lekarze_Edycja::done(int wynik) {
  // Reached through accept, reject and closing the window alike.
  if (sqlLekarze_.state() == Dataset::Insert || sqlLekarze_.state() == Dataset::Edit) sqlLekarze_.cancel();
  OknoDialogowe::done(wynik);
}
