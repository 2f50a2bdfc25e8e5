// The patient list follows patients changed at other workstations: the page
// on screen is read again once the list is idle.
#include "patients/TForm_Pacjenci.h"

#include "app/TForm1.h"
#include "db/DbError.h"
#include "db/EventListener.h"
#include "db/ZdarzeniaBazy.h"
#include "ui/OczekujaceZmiany.h"
#include "ui/SiatkaListy.h"

#include <QScrollBar>

void TForm_Pacjenci::PodlaczZmiany() {
  oczekujace_ = new OczekujaceZmiany(this, [this](const QSet<QString>&) { OdswiezStrone(); });
  // Not while a row is added or edited (the editor is modal above anyway).
  oczekujace_->gotowy = [this] { return dane_.sqlPacjenci.state() == Dataset::Browse; };
  connect(glowne_.Zdarzenia, &EventListener::posted, this, [this](const QStringList& nazwy) {
    if (Otwarte() && nazwy.contains(ZdarzeniaBazy::Pacjenci)) oczekujace_->zglos(nazwy);
  });
}

void TForm_Pacjenci::OdswiezStrone() {
  if (!dane_.sqlPacjenci.isOpen()) return;
  const int przewiniecie = DBGrid1->verticalScrollBar()->value();
  try {
    dane_.PobierzStrone();
  } catch (const DbError&) {
    return;  // the next command shows what is wrong
  }
  DBGrid1->verticalScrollBar()->setValue(przewiniecie);
  UstawAkcje();
}
