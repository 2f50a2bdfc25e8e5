/*
 * Builds the exact-hours dialog: two fields masked "99:99" in a form layout, above an OK/Anuluj
 * row whose OK runs btnOKClick. Pokaz stores the caller's check, puts the day's name in the title,
 * fills both fields from the given minutes and runs the dialog modally. After it returns, Start
 * and Koniec turn the field text back into minutes.
 */
#include "dictionaries/TForm_HarmonogramGodziny.h"

#include "common/CzasDnia.h"
#include "schedule/FiltrSkanera.h"
#include "ui/Komunikaty.h"
#include "ui/PrzyciskiOkAnuluj.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HarmonogramGeometria;

namespace {
QLineEdit* poleGodziny(QWidget* okno, const char* nazwa) {
  auto* p = new QLineEdit(okno);
  p->setObjectName(QLatin1String(nazwa));
  // The mask allows only digits in the HH:NN shape; whether the hours make sense is left to the
  // caller's check.
  p->setInputMask(QStringLiteral("99:99"));
  p->setFixedWidth(70);
  return p;
}
}  // namespace

TForm_HarmonogramGodziny::TForm_HarmonogramGodziny(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_HarmonogramGodziny"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  edOd = poleGodziny(this, "edOd");
  edDo = poleGodziny(this, "edDo");

  auto* pola = new QFormLayout;
  pola->addRow(QStringLiteral("Od:"), edOd);
  pola->addRow(QStringLiteral("Do:"), edDo);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(pola);
  uklad->addLayout(wierszOkAnuluj(this, btnOK, btnAnuluj, {.naOK = [this] { btnOKClick(); }}));
  uklad->setSizeConstraint(QLayout::SetFixedSize);

  filtrSkanera().dolacz(this);
}

bool TForm_HarmonogramGodziny::Pokaz(int dzien, int start, int koniec, Sprawdzenie sprawdz) {
  sprawdz_ = std::move(sprawdz);
  setWindowTitle(NazwaDnia(dzien) + QStringLiteral(" - godziny przyjęć"));
  edOd->setText(CzasDnia::TekstGodziny(start));
  edDo->setText(CzasDnia::TekstGodziny(koniec));
  edOd->setFocus();
  edOd->selectAll();
  return exec() == QDialog::Accepted;
}

int TForm_HarmonogramGodziny::Start() const { return CzasDnia::MinutaZTekstu(edOd->text()); }
int TForm_HarmonogramGodziny::Koniec() const { return CzasDnia::MinutaZTekstu(edDo->text()); }

void TForm_HarmonogramGodziny::btnOKClick() {
  // When no check was given, the hours count as passed.
  const BladGodzin blad = sprawdz_ ? sprawdz_(edOd->text(), edDo->text()) : BladGodzin::Brak;
  if (blad == BladGodzin::Brak) {
    accept();
    return;
  }
  bladWalidacji(KomunikatGodzin(blad));
  // End and order errors put the cursor in Do; every other error puts it in Od.
  QLineEdit* pole = blad == BladGodzin::Koniec || blad == BladGodzin::Kolejnosc ? edDo : edOd;
  pole->setFocus();
  pole->selectAll();
}
