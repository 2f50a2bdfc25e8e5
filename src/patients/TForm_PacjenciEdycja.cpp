// The patient list's add and edit commands: the editor works on the list's
// row, the list commits after OK and rolls back otherwise. A pending quick
// filter is applied first, so no reload moves the row under the editor.
#include "app/Okna.h"
#include "app/TForm1.h"
#include "patients/TForm_Pacjenci.h"
#include "patients/TForm_Pacjenci_Edycja.h"

void TForm_Pacjenci::aDodajExecute() {
  // A quick filter still waiting would reload the list under the editor.
  polecenie_.rozpocznij();
  Dataset& ds = dane_.sqlPacjenci;
  if (!ds.isOpen()) return;
  ds.append();
  ds.setValue(QStringLiteral("AKTYW"), QStringLiteral("T"));
  if (Form_Pacjenci_Edycja->exec() == QDialog::Accepted)
    glowne_.CommitRetaining();
  else
    glowne_.RollbackRetaining();
  // The added patient stays where it was appended until the next reload.
  dane_.PoliczWyniki();
  UstawAkcje();
}

void TForm_Pacjenci::aEdytujExecute() { Edytuj(0); }

void TForm_Pacjenci::Edytuj(int wskazany) {
  const int id = polecenie_.rozpocznij(wskazany);
  if (id == 0 || !polecenie_.odszukaj(id)) {
    UstawAkcje();
    return;
  }
  dane_.sqlPacjenci.edit();
  if (Form_Pacjenci_Edycja->exec() == QDialog::Accepted)
    glowne_.CommitRetaining();
  else
    glowne_.RollbackRetaining();
  UstawAkcje();
}
