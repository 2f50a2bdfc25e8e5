// The main window's login: the prompt, logging in and out, and the
// inactivity countdown that asks again.
#include "app/Okna.h"
#include "app/TForm1.h"
#include "app/TForm_Logowanie.h"
#include "app/ZaslonaOkien.h"

#include <QCursor>
#include <QGuiApplication>

#include <QLineEdit>

void TForm1::PokazLogowanie() {
  ZatrzymajOdliczanie();
  UstawPanel(2, QStringLiteral("Logowanie..."));
  Form_Logowanie->UstawPlik(Stan.KatalogDanych + QStringLiteral("logow.db"));
  Stan.Zalogowany = Form_Logowanie->exec() == QDialog::Accepted;
  UstawPanel(2, Stan.Zalogowany ? QStringLiteral("Zalogowany") : QStringLiteral("Nie zalogowany"));
  UstawUzytkownika();
  // Every window comes back as it was, only for someone logged in.
  if (Stan.Zalogowany) zaslona_->odslon();
  WznowOdliczanie();
}

void TForm1::aZalogujExecute() {
  PokazLogowanie();
  ZastosujLogowanie();
  OdswiezAkcje();
}

void TForm1::UstawUzytkownika() {
  // The visit history names who was logged in at each change.
  const QString kto = Stan.Zalogowany ? Form_Logowanie->Edit1->text() : QString();
  polaczenie_.setSessionVariable(QStringLiteral("ORBE_UZYTKOWNIK"), kto);
}

void TForm1::aWylogujExecute() {
  Stan.Zalogowany = false;
  UstawUzytkownika();
  ZatrzymajOdliczanie();
  UstawPanel(2, QStringLiteral("Nie zalogowany"));
  ZastosujLogowanie();
  OdswiezAkcje();
}

void TForm1::timerLogowanieTimeOutTimer() {
  timerLogowanieTimeOut.stop();
  // A long operation behind the hourglass (a backup, an import) finishes
  // first: the prompt would stop it half-way. The logout follows it.
  const QCursor* kursor = QGuiApplication::overrideCursor();
  if (kursor && kursor->shape() == Qt::WaitCursor) {
    timerLogowanieTimeOut.start(1000);
    return;
  }
  // Patients' data must not stay on screen while the prompt waits for someone:
  // the grid is hidden and every other open window covered, none closed.
  Stan.Zalogowany = false;
  UstawUzytkownika();
  ZastosujLogowanie();
  zaslona_->zaslon(this, Form_Logowanie);
  PokazLogowanie();
  ZastosujLogowanie();
  OdswiezAkcje();
}
