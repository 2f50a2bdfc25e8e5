/*
 * Holds the one process-wide message service behind komunikaty(), which ustawKomunikaty can
 * replace, and its default implementation. That default shows modal QMessageBoxes parented to the
 * active modal widget or else the active window, and beeps through QApplication.
 */
#include "ui/Komunikaty.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

static std::unique_ptr<Komunikaty>& biezace() {
  // A function-local static, created on first use and then swapped only through ustawKomunikaty.
  static std::unique_ptr<Komunikaty> k = std::make_unique<Komunikaty>();
  return k;
}

Komunikaty& komunikaty() { return *biezace(); }

std::unique_ptr<Komunikaty> ustawKomunikaty(std::unique_ptr<Komunikaty> nowe) {
  // The caller gets ownership of the previous service and can install it again later.
  std::unique_ptr<Komunikaty> stare = std::move(biezace());
  biezace() = std::move(nowe);
  return stare;
}

void bladWalidacji(const QString& tekst) {
  komunikaty().sygnal();
  komunikaty().komunikat(tekst);
}

// The active modal widget comes first, so a box opened from a dialog stacks above that dialog.
static QWidget* rodzic() { return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow(); }

void Komunikaty::sygnal() { QApplication::beep(); }

void Komunikaty::komunikat(const QString& tekst) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), tekst, QMessageBox::Ok, rodzic());
  box.exec();
}

// Shared by both questions. The buttons get Polish captions with Alt accelerators. Only a Yes
// result gives true, so Esc gives false unless escTak makes Yes the escape button.
static bool pytanieTakNie(const QString& tytul, const QString& tekst, bool takDomyslnie, bool escTak) {
  QMessageBox box(QMessageBox::Question, tytul, tekst, QMessageBox::Yes | QMessageBox::No, rodzic());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
  box.setDefaultButton(takDomyslnie ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(escTak ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool Komunikaty::pytanie(const QString& tytul, const QString& tekst, bool takDomyslnie) {
  return pytanieTakNie(tytul, tekst, takDomyslnie, false);
}

bool Komunikaty::pytanieTakBezpieczne(const QString& tytul, const QString& tekst) {
  return pytanieTakNie(tytul, tekst, true, true);
}

void Komunikaty::informacja(const QString& tekst, const QString& tytul) {
  // An empty title falls back to the application's name.
  QMessageBox box(QMessageBox::Information, tytul.isEmpty() ? QApplication::applicationDisplayName() : tytul, tekst,
                  QMessageBox::Ok, rodzic());
  box.exec();
}

void Komunikaty::blad(const QString& tekst) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), tekst, QMessageBox::Ok, rodzic());
  box.exec();
}
