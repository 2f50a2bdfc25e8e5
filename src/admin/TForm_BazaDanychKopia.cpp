// The database window's backup and restore: the service inputs from the
// rules, the progress lines in the text box, the messages of every outcome.
#include "admin/BazaDanychReguly.h"
#include "admin/TForm_BazaDanych.h"
#include "app/StanProgramu.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/SafeBackup.h"
#include "db/OstatniaKopia.h"
#include "ui/Klepsydra.h"
#include "ui/Komunikaty.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>


using namespace BazaDanychReguly;

namespace {

// The first filter is the one the dialog starts with.
const QStringList kFiltr = {QStringLiteral("Pliki kopii bazy danych FBK (*.FBK)"),
                            QStringLiteral("Wszystkie pliki (*.*)")};

// Save mode accepts a new name, and open mode accepts only an existing file. A cancelled dialog
// returns an empty string, which both callers treat as an abort before the window is locked.
QString wybierzPlik(QWidget* rodzic, QFileDialog::AcceptMode tryb, const QString& katalog, const QString& nazwa) {
  QFileDialog d(rodzic);
  d.setAcceptMode(tryb);
  d.setFileMode(tryb == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setNameFilters(kFiltr);
  d.setDefaultSuffix(QStringLiteral("FBK"));  // a name typed without an extension
  d.setDirectory(katalog);
  if (!nazwa.isEmpty()) d.selectFile(nazwa);
  // The save dialog asks before overwriting (Qt's default).
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}

}  // namespace

// processEvents paints each line while the service call is still running in this thread. It can
// also deliver user input, which is why UstawTrwanie locks the window first.
void TForm_BazaDanych::DopiszLinie(const QString& linia) {
  memoPostep->appendPlainText(linia);
  QCoreApplication::processEvents();
}

void TForm_BazaDanych::UstawTrwanie(bool trwa) {
  trwa_ = trwa;
  ListaStron->setEnabled(!trwa);
  btnZamknij->setEnabled(!trwa);
  StanOkna();
}

// A click during a job or after a location edit does nothing. A local backup asks for a file,
// starting in the last backup folder with today's proposed name. A remote backup takes its inputs
// from the location fields and the two remote fields.
void TForm_BazaDanych::WykonajBackup() {
  if (trwa_ || ZmianaLokalizacji) return;
  memoPostep->clear();
  ZadanieUslugi z;
  if (!rbBazaZdalna->isChecked()) {
    const QString nazwa = ProponowanaNazwaKopii(QDate::currentDate());
    const QString plik = DialogZapisu ? DialogZapisu(stan_->LastBackupDir, nazwa)
                                      : wybierzPlik(this, QFileDialog::AcceptSave, stan_->LastBackupDir, nazwa);
    if (plik.isEmpty()) return;
    z = ZadanieLokalne(biezacaBaza_, plik);
  } else {
    z = ZadanieZdalneZOkna();
  }
  std::optional<QString> blad;
  // DbError is caught inside the action and only recorded, so UruchomUsluge still unlocks the
  // window before any message appears.
  UruchomUsluge(z, [&](const ServiceJob& zadanie, const LiniaUslugi& linia) {
    try {
      backupChecked(zadanie, linia);
      // The backup is good whether or not its date could be recorded.
      const QString niezapisana = ZapiszOstatniaKopie(zadanie);
      if (!niezapisana.isEmpty()) linia(QStringLiteral("Nie zapisano daty kopii w bazie danych: ") + niezapisana);
    } catch (const DbError& e) {
      blad = e.message();
    }
  });
  // With no recorded error the success text is shown. Otherwise the server message is passed
  // through TekstBleduKopii.
  ZakonczUsluge(!blad, QStringLiteral("Poprawnie wykonano kopię bazy danych."), TekstBleduKopii(blad.value_or(QString())));
}

void TForm_BazaDanych::WykonajRestore() {
  if (trwa_ || ZmianaLokalizacji) return;
  if (!komunikaty().pytanie(QStringLiteral("Potwierdzenie"), QStringLiteral("Na pewno nadpisać aktualną bazę danych?")))
    return;
  memoPostep->clear();
  ZadanieUslugi z;
  if (!rbBazaZdalna->isChecked()) {
    const QString plik = DialogOtwarcia ? DialogOtwarcia(stan_->LastBackupDir)
                                        : wybierzPlik(this, QFileDialog::AcceptOpen, stan_->LastBackupDir, QString());
    if (plik.isEmpty()) return;
    z = ZadanieLokalne(biezacaBaza_, plik);
  } else {
    z = ZadanieZdalneZOkna();
  }
  RestoreOutcome wynik;
  // restoreSafely reports its result in the RestoreOutcome rather than by throwing.
  UruchomUsluge(z, [&](const ServiceJob& zadanie, const LiniaUslugi& linia) { wynik = restoreSafely(zadanie, linia); });
  // The safety copy is named only when one was used. Whether the old database was put back is
  // taken as the negation of safetyCopyFailed.
  ZakonczUsluge(wynik.ok, QStringLiteral("Poprawnie odtworzono bazę danych z kopii"),
                TekstBleduOdtwarzania(wynik.error, wynik.safetyCopyUsed ? wynik.safetyCopy : QString(),
                                      !wynik.safetyCopyFailed));
}

ZadanieUslugi TForm_BazaDanych::ZadanieZdalneZOkna() {
  // The normalized folder is remembered in the state before the job runs, so it is kept even when
  // the job fails. The job itself gets the folder text as typed.
  stan_->RemoteBackupDir = FolderKopiiZdalnej(Edit5->text());
  return ZadanieZdalne(stan_->Host, stan_->Dir, Edit5->text(), Edit6->text());
}

// The job also carries the connection parameters read from the data folder.
void TForm_BazaDanych::UruchomUsluge(const ZadanieUslugi& z, const AkcjaUslugi& akcja) {
  const ServiceJob zadanie{z.serwer, z.baza, z.plik, ParametryPolaczenia(stan_->KatalogDanych)};
  UstawTrwanie(true);
  {
    Klepsydra klepsydra;
    akcja(zadanie, [this](const QString& l) { DopiszLinie(l); });
  }
  // The last backup folder is updated after every run, successful or not. For a remote job it is a
  // folder on the remote host.
  stan_->LastBackupDir = FolderPliku(z.plik);
  UstawTrwanie(false);
}

void TForm_BazaDanych::ZakonczUsluge(bool udana, const QString& udane, const QString& nieudane) {
  if (udana) {
    komunikaty().informacja(udane);
  } else {
    // A failure calls sygnal before its message, and a success shows only the message.
    komunikaty().sygnal();
    komunikaty().informacja(nieudane);
  }
}
