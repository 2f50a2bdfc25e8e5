/*
 * Runs the free-slot search dialog and, when a slot is accepted, books it through the main
 * window's day grid rather than directly. The slot's doctor tab and day are selected and the grid
 * rebuilt, then its rows are searched for a free one at the slot's minute. The booking then goes
 * through the grid's own action.
 */
#include "app/TForm1WolneTerminy.h"

#include "app/Okna.h"
#include "app/TForm1.h"
#include "app/TForm1Wizyty.h"
#include "common/Formaty.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/TForm_WolneTerminy.h"
#include "schedule/ZakladkiLekarzy.h"
#include "ui/Komunikaty.h"

#include <QAction>

void aWolneTerminyExecute(TForm1& okno) {
  Form_WolneTerminy->Przygotuj(okno.Stan.BiezacyLekarz, okno.Stan.grafik_co);
  if (Form_WolneTerminy->exec() != QDialog::Accepted) return;
  UmowWTerminie(okno, Form_WolneTerminy->Wybrany());
}

void UmowWTerminie(TForm1& okno, const WolneTerminy::Termin& termin) {
  okno.WybierzZakladkeLekarza(termin.lekarzId);
  // A negative index means WybierzZakladkeLekarza found no tab for the slot's doctor.
  if (okno.TabControl1->Indeks() < 0) {
    // Removed meanwhile: the grid goes back to the first tab.
    okno.WczytajLekarzy();
    okno.ZmianaZakladki();
    bladWalidacji(QStringLiteral("Lekarz wybranego terminu nie jest już na liście lekarzy."));
    return;
  }
  okno.UstawDzien(termin.data);
  // The grid is rebuilt only after the day is set, so the rows read below are those of the slot's
  // doctor and day.
  okno.ZmianaZakladki();
  const SiatkaDnia::Wiersze& wiersze = okno.SG1->Wiersze();
  int wolny = -1;
  // The first row that holds no visit and starts at the slot's minute is taken; the loop stops as
  // soon as wolny is set.
  for (int i = 0; i < static_cast<int>(wiersze.size()) && wolny < 0; ++i)
    if (!SiatkaDnia::JestWizyta(wiersze[i]) && SiatkaDnia::MinutaWiersza(wiersze[i]) == termin.minuta) wolny = i;
  if (wolny < 0) {
    // Booked from another workstation since the search: the grid shows by whom.
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i)
      if (SiatkaDnia::MinutaWiersza(wiersze[i]) == termin.minuta) {
        // Here the row at that minute is selected whatever it holds, so the visit that took the
        // slot is the one shown.
        okno.WybierzWiersz(i);
        break;
      }
    okno.OdswiezAkcje();
    bladWalidacji(QStringLiteral("Termin %1 %2 został już zajęty.")
                      .arg(Formaty::data(termin.data), CzasDnia::TekstGodziny(termin.minuta)));
    return;
  }
  okno.WybierzWiersz(wolny);
  okno.OdswiezAkcje();
  // The editor opens only when the grid's booking action is enabled for the selected row;
  // otherwise the row just stays selected.
  if (okno.aWizytaWgGrafiku->isEnabled()) aWizytaNowaExecute(okno, true);
}
