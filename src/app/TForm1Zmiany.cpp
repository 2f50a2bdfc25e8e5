// The main window follows what other workstations commit: the database's
// events rebuild the day grid and the doctor tabs as soon as the screen is
// idle; without events the shown day is read again every 15 seconds.
#include "app/PanelSiatki.h"
#include "app/TForm1.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/EventListener.h"
#include "db/ZdarzeniaBazy.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/ZakladkiLekarzy.h"
#include "ui/OczekujaceZmiany.h"

#include <QLabel>
#include <QScrollBar>

using namespace SiatkaDnia;

namespace {
const QString kBezZdarzen =
    QStringLiteral("Brak powiadomień o zmianach z innych stanowisk: siatka odświeżana co 15 s.");
}

void TForm1::UtworzZdarzenia() {
  Zdarzenia = new EventListener(ZdarzeniaBazy::Wszystkie(), this);
  oczekujace_ = new OczekujaceZmiany(this, [this](const QSet<QString>& nazwy) { OdswiezZmiany(nazwy); });
  // A row being booked or edited is never pulled from under the editor.
  oczekujace_->gotowy = [this] {
    return Polaczony() && sqlWizyty->state() != Dataset::Insert && sqlWizyty->state() != Dataset::Edit;
  };
  connect(Zdarzenia, &EventListener::posted, oczekujace_, &OczekujaceZmiany::zglos);
  // What was committed between loading the screen and the listener being in
  // place is read once more.
  connect(Zdarzenia, &EventListener::ready, this, [this] {
    timerOdswiezania.stop();
    oczekujace_->zglos(ZdarzeniaBazy::Wszystkie());
  });
  connect(Zdarzenia, &EventListener::failed, this, &TForm1::ZdarzeniaNiedostepne);
  timerOdswiezania.setInterval(15000);
  connect(&timerOdswiezania, &QTimer::timeout, this,
          [this] { oczekujace_->zglos({ZdarzeniaBazy::Wizyty, ZdarzeniaBazy::Harmonogram}); });
  connect(&polaczenie_, &Connection::closing, this, &TForm1::ZatrzymajZdarzenia);
}

void TForm1::UruchomZdarzenia() {
  // Until the events are confirmed the shown day is read periodically, so a
  // server slow to answer on its event port leaves nothing stale.
  timerOdswiezania.start();
  Zdarzenia->start(polaczenie_);
}

void TForm1::ZatrzymajZdarzenia() {
  Zdarzenia->stop();
  timerOdswiezania.stop();
  oczekujace_->porzuc();
}

void TForm1::ZdarzeniaNiedostepne(const QString& powod) {
  Zdarzenia->stop();
  if (!Polaczony()) return;
  UstawPanel(5, kBezZdarzen);
  panele_[5]->setToolTip(powod);
  timerOdswiezania.start();
}

void TForm1::OdswiezZmiany(const QSet<QString>& nazwy) {
  if (!Polaczony() || panelSiatki->isHidden()) return;
  using namespace ZdarzeniaBazy;
  // The rebuild is not the receptionist's doing: it neither counts as activity
  // for the automatic logout nor moves the selection to the current time.
  const QSignalBlocker blokada(SG1);
  const Wiersze& przed = SG1->Wiersze();
  const int wybrany = SG1->WybranyWiersz();
  const bool byl = wybrany >= 0 && wybrany < static_cast<int>(przed.size());
  const QString wizyta = byl && JestWizyta(przed[wybrany]) ? przed[wybrany][KolId] : QString();
  const QString godzina = byl ? przed[wybrany][KolGodz] : QString();
  const int przewiniecie = SG1->verticalScrollBar()->value();
  try {
    if (nazwy.contains(Lekarze)) {
      WczytajLekarzy(false);
      WybierzZakladkeLekarza(Stan.BiezacyLekarz);
      // The shown doctor was removed elsewhere: the first tab, as at start-up.
      if (TabControl1->Indeks() < 0 && TabControl1->Ilosc() > 0) TabControl1->UstawIndeks(0);
      UstawLekarzaZakladki();
    }
    if (nazwy.contains(Porady)) OtworzPorady();
    if (nazwy.contains(Harmonogram) || nazwy.contains(Lekarze)) OtworzHarmonogram();
    // Patients' names and addresses stand in the visit rows.
    if (nazwy.contains(Wizyty) || nazwy.contains(Pacjenci) || nazwy.contains(Lekarze)) OtworzWizyty();
    ZbudujSiatke();
  } catch (const DbError&) {
    // The next command the receptionist gives shows what is wrong; a refresh
    // nobody asked for does not interrupt her with a box.
    return;
  }
  // The same visit, else the same time, else the same row number.
  const Wiersze& po = SG1->Wiersze();
  const int n = static_cast<int>(po.size());
  int nowy = -1;
  for (int i = 0; i < n && nowy < 0 && !wizyta.isEmpty(); ++i)
    if (po[i][KolId] == wizyta) nowy = i;
  for (int i = 0; i < n && nowy < 0 && byl; ++i)
    if (po[i][KolGodz] == godzina) nowy = i;
  if (nowy < 0 && byl) nowy = std::min(wybrany, n - 1);
  SG1->WybierzWiersz(nowy);
  SG1->verticalScrollBar()->setValue(przewiniecie);
  OdswiezAkcje();
}
