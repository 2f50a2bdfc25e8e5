// The patient list's filter box in its second mode: the search by words
// (SlowaSzukania). Off, the box filters as it always has.
#include "patients/PasekListyStron.h"
#include "app/TForm1.h"
#include "patients/SlowaSzukania.h"
#include "patients/SlowaSzukaniaDane.h"
#include "patients/TForm_Pacjenci.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

namespace {
// The same text is used for the checkbox's tooltip, its status tip and the action's hint, so all
// three read alike.
const char* const kPodpowiedz =
    "Filtr wg początków słów nazwiska, imienia i miejscowości w dowolnej kolejności, bez względu na polskie znaki "
    "i wielkość liter, daty urodzenia DD-MM-RRRR albo początku nr PESEL (Ctrl+L)";
}  // namespace

// The checkbox is placed right after the show-removed checkbox; if that one is not in the layout,
// indexOf gives -1 and the new checkbox goes first.
void TForm_Pacjenci::UtworzSzukaniePoSlowach(QBoxLayout* uklad) {
  cbxSzukaniePoSlowach = new QCheckBox(QStringLiteral("Filtr wg słów"), this);
  cbxSzukaniePoSlowach->setObjectName(QStringLiteral("cbxSzukaniePoSlowach"));
  cbxSzukaniePoSlowach->setFocusPolicy(Qt::NoFocus);
  cbxSzukaniePoSlowach->setToolTip(QString::fromUtf8(kPodpowiedz));
  cbxSzukaniePoSlowach->setStatusTip(QString::fromUtf8(kPodpowiedz));
  uklad->insertWidget(uklad->indexOf(cbxPokazUsunietych) + 1, cbxSzukaniePoSlowach);
  aSzukaniePoSlowach = AkcjaOkna(this, "aSzukaniePoSlowach", "Filtr wg słów", kPodpowiedz,
                                 QKeySequence(Qt::CTRL | Qt::Key_L));
  // Ctrl+L clicks the checkbox rather than only checking it, so the clicked handler below runs for
  // the shortcut too.
  connect(aSzukaniePoSlowach, &QAction::triggered, cbxSzukaniePoSlowach, &QCheckBox::click);
  // A filter that is on follows the mode at once.
  connect(cbxSzukaniePoSlowach, &QCheckBox::clicked, this, [this] {
    // With the filter off, the mode only affects the next filtering, and nothing is rebuilt now.
    if (!FiltrWlaczony) return;
    Przebuduj();
    UstawAkcje();
  });
}

// Both builders take the same three inputs: whether the filter is on, the typed text, and whether
// removed patients are shown.
void TForm_Pacjenci::BudujWarunki() {
  if (cbxSzukaniePoSlowach->isChecked())
    dane_.Warunki = SlowaSzukania::BudujWarunki(
        FiltrWlaczony, edFiltruj->text(), cbxPokazUsunietych->isChecked(),
        [this](const QString& slowo, int limit) {
          // The estimate lets the word search ask the database how many rows a word matches, up to
          // the limit; the connection is fetched at each call.
          return SlowaSzukaniaDane::OszacujSlowo(glowne_.Polaczenie(), slowo, limit);
        });
  else
    dane_.BudujWarunki(FiltrWlaczony, edFiltruj->text(), cbxPokazUsunietych->isChecked());
}
