#include "patients/PacjenciHistoria.h"

#include "app/Okna.h"
#include "patients/TForm_HistoriaPacjenta.h"
#include "patients/TForm_Pacjenci.h"

// Shows the history form for the ID that Polecenie().rozpocznij() returns, once odszukaj has found
// it; an ID of 0 or a failed odszukaj shows nothing.
void aHistoriaExecute(TForm_Pacjenci& lista) {
  Dataset& pacjenci = lista.sqlPacjenci();
  const int id = lista.Polecenie().rozpocznij();
  if (id == 0 || !lista.Polecenie().odszukaj(id)) return;
  Form_HistoriaPacjenta->PacjentID = id;
  Form_HistoriaPacjenta->UstawPacjenta(pacjenci);
  Form_HistoriaPacjenta->exec();
}
