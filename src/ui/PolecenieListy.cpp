/*
 * Carries out the list-command rule: rozpocznij first runs the window's own quick-filter action if
 * its timer is still pending, then reads the current key, and odszukaj puts the list back on a
 * record, checks with a count query that the table still holds it, then re-reads the row. Both
 * work through the Dataset reference taken at construction, so that dataset must outlive this
 * object.
 */
#include "ui/PolecenieListy.h"

#include "db/Dataset.h"
#include "db/Statement.h"
#include "ui/Komunikaty.h"

#include <QTimer>

PolecenieListy::PolecenieListy(Dataset& lista, QString tabela, QString poleKlucza)
    : lista_(lista), tabela_(std::move(tabela)), poleKlucza_(std::move(poleKlucza)) {}

void PolecenieListy::ustawSzybkiFiltr(QTimer* timer, std::function<void()> zastosuj) {
  timer_ = timer;
  zastosuj_ = std::move(zastosuj);
}

QString PolecenieListy::BrakNaLiscie() { return QStringLiteral("Wybranej pozycji nie ma już na liście."); }

QString PolecenieListy::UsunietyGdzieIndziej() {
  return QStringLiteral("Wybrana pozycja została usunięta na innym stanowisku.");
}

int PolecenieListy::biezacy() const {
  if (!lista_.isOpen() || lista_.recNo() < 0) return 0;
  return lista_.intValue(poleKlucza_);
}

int PolecenieListy::rozpocznij(int wskazany) {
  if (timer_ && timer_->isActive()) {
    timer_->stop();
    if (zastosuj_) zastosuj_();
  }
  const int klucz = biezacy();
  // Example: a pointed-at key of 17 with 17 current after the filter gives 17; with 20 current it
  // gives 0 and the command stops; wskazany 0 accepts whatever row is current.
  return wskazany != 0 && klucz != wskazany ? 0 : klucz;
}

bool PolecenieListy::odszukaj(int klucz) {
  if (klucz == 0) return false;
  // The list is searched first, so a row the filter has since hidden fails with the list message
  // before any database query is made.
  if (!lista_.isOpen() || !lista_.locate(poleKlucza_, klucz)) {
    bladWalidacji(BrakNaLiscie());
    return false;
  }
  // The table name is the window's own constant, never user text.
  Statement jest(lista_.connection(),
                 QStringLiteral("select count(*) as ILOSC from %1 where %2 = :klucz").arg(tabela_, poleKlucza_));
  jest.setParam(QStringLiteral("klucz"), klucz);
  jest.execute();
  if (jest.value(QStringLiteral("ILOSC")).toInt() == 0) {
    bladWalidacji(UsunietyGdzieIndziej());
    return false;
  }
  // What another station changed meanwhile is the base of this command's change.
  if (lista_.state() == Dataset::Browse) lista_.refreshRow();
  return true;
}
