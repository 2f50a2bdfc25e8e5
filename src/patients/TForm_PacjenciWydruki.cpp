// The patient list's printouts: the page on screen and the patient card.
#include "patients/TForm_Pacjenci.h"

#include "app/TForm1.h"
#include "patients/WydrukiPacjentow.h"
#include "reports/Raport.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Creates the report on first use, owned by the given object, and keeps it in the caller's
// pointer, so later printouts reuse it.
Raport& raport(Raport*& r, QObject* wlasciciel) {
  if (!r) r = new Raport(wlasciciel);
  return *r;
}

}  // namespace

void TForm_Pacjenci::SprawdzDrukarkeKart() {
  // A negative index means no card printer was found; the card action stays disabled then, and
  // aKartaExecute checks the same value.
  IndeksDrukarkiKart = WydrukiPacjentow::SprawdzDrukarkeKart(glowne_.Stan.drukarka_kart);
  aKarta->setEnabled(IndeksDrukarkiKart >= 0);
}

void TForm_Pacjenci::aDrukujExecute() {
  // The page printed is the one the typed filter text shows.
  polecenie_.rozpocznij();
  if (!dane_.sqlPacjenci.isOpen()) return;
  // The filter state and text, the result count, page number, page count and the more-results flag
  // are passed with the dataset, so the printout can describe the page as shown.
  const WydrukiPacjentow::StronaListy strona{FiltrWlaczony, edFiltruj->text(), dane_.IloscWynikow, dane_.Strona,
                                            dane_.IloscStron, dane_.WynikowPonad};
  WydrukiPacjentow::DrukujListe(raport(RaportPacjentow, this), glowne_.Stan.KatalogProgramu, dane_.sqlPacjenci,
                                strona, this);
  UstawAkcje();
}

void TForm_Pacjenci::aKartaExecute() {
  if (IndeksDrukarkiKart < 0) return;
  const int id = polecenie_.rozpocznij();
  // Nothing is printed when no row is picked or it cannot be found, and the actions are not
  // updated on that path.
  if (id == 0 || !polecenie_.odszukaj(id)) return;
  WydrukiPacjentow::DrukujKarte(raport(RaportPacjentow, this), glowne_.Stan.KatalogProgramu, dane_.sqlPacjenci,
                                IndeksDrukarkiKart);
  UstawAkcje();
}
