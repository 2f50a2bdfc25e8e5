/*
 * Tracks in otwarte_ whether the dialog is open, and calls FormShow and FormClose from show, hide
 * and done according to the Otwieranie mode.
 */
#include "ui/OknoDialogowe.h"

#include <QShowEvent>

OknoDialogowe::OknoDialogowe(Otwieranie otwieranie, QWidget* parent) : QDialog(parent), otwieranie_(otwieranie) {}

void OknoDialogowe::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;  // restored from minimised: not a new opening
  // A second non-spontaneous show while open is ignored, except in KazdyPokaz.
  if (otwarte_ && otwieranie_ != Otwieranie::KazdyPokaz) return;
  otwarte_ = true;
  FormShow();
}

void OknoDialogowe::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // A minimise hides the dialog spontaneously and does not end the opening.
  if (otwieranie_ != Otwieranie::DoUkrycia || e->spontaneous() || !otwarte_) return;
  otwarte_ = false;
  FormClose();
}

void OknoDialogowe::done(int wynik) {
  if (otwieranie_ == Otwieranie::KazdyPokaz || (otwieranie_ == Otwieranie::DoZamkniecia && otwarte_)) {
    otwarte_ = false;
    // setResult comes first so FormClose can read the closing result.
    setResult(wynik);
    FormClose();
  }
  QDialog::done(wynik);
}
