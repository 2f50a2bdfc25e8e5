/*
 * Fills the box under the visit editor's patient panel from the database, and asks before a second
 * same-day visit of the patient with the same doctor. Pokaz queries the patient's upcoming visits,
 * leaves out the one being edited, has NajblizszeWizytyReguly::Linie format them and writes the
 * lines into the fixed labels the constructor builds; Linie reads those labels back.
 * PotwierdzDrugaWizyte runs the same-day query first, then the stored-visit check, and asks only
 * when both fail to settle it. Every query goes through the connection given at construction.
 */
#include "visits/NajblizszeWizyty.h"

#include "db/Statement.h"
#include "ui/Komunikaty.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Upcoming means a later date, or today at or after the given minute; W.ID breaks ties so visits
// sharing a date and time always come in the same order. Example: at 10:30 on a given day, a 10:30
// visit that day is listed and a 10:29 one is not.
const char* kNajblizsze =
    "select first 3 W.DATA, W.GODZ, L.NAZWISKO, L.IMIE\n"
    "from WIZYTY W\n"
    "  left join LEKARZE L on L.ID = W.LEKARZ_ID\n"
    "where W.PACJENT_ID = :pacjent_id\n"
    "  and W.ID <> :wizyta_id\n"
    "  and (W.DATA > :dzis or (W.DATA = :dzis and W.GODZ >= :czas))\n"
    "order by W.DATA, W.GODZ, W.ID";

// The times of the patient's other visits with the doctor that date; they are only listed in the
// question.
const char* kTegoDnia =
    "select GODZ\n"
    "from WIZYTY\n"
    "where PACJENT_ID = :pacjent_id\n"
    "  and LEKARZ_ID = :lekarz_id\n"
    "  and DATA = :data\n"
    "  and ID <> :wizyta_id\n"
    "order by GODZ";

// The visit as it is stored, before this edit.
const char* kZapisana =
    "select count(*)\n"
    "from WIZYTY\n"
    "where ID = :wizyta_id and PACJENT_ID = :pacjent_id and LEKARZ_ID = :lekarz_id and DATA = :data";

}  // namespace

NajblizszeWizyty::NajblizszeWizyty(Connection& polaczenie, QWidget* rodzic) : QFrame(rodzic), polaczenie_(polaczenie) {
  setObjectName(QStringLiteral("NajblizszeWizyty"));
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 3, 6, 3);
  uklad->setSpacing(0);
  auto* tytul = new QLabel(QStringLiteral("Najbliższe wizyty:"), this);
  tytul->setFixedHeight(18);
  QFont f = tytul->font();
  f.setBold(true);
  tytul->setFont(f);
  uklad->addWidget(tytul);
  // The reference loop fills the array itself, so linie_ holds exactly Ilosc labels, each a child
  // of this frame.
  for (QLabel*& l : linie_) {
    l = new QLabel(this);
    l->setFixedHeight(18);
    uklad->addWidget(l);
  }
}

void NajblizszeWizyty::Pokaz(int pacjentId, int wizytaId, const QDateTime& teraz) {
  QStringList linie;
  // With no patient, linie stays empty and every label is cleared below.
  if (pacjentId != 0) {
    Statement q(polaczenie_, QString::fromLatin1(kNajblizsze));
    q.setParam(QStringLiteral("pacjent_id"), pacjentId);
    q.setParam(QStringLiteral("wizyta_id"), wizytaId);
    q.setParam(QStringLiteral("dzis"), teraz.date());
    // Seconds are dropped so a visit at this very minute still counts: at 10:30:45 the bound time
    // is 10:30, which a 10:30 visit matches through GODZ >= :czas.
    q.setParam(QStringLiteral("czas"), QTime(teraz.time().hour(), teraz.time().minute()));
    q.execute();
    QList<NajblizszeWizytyReguly::Wizyta> wizyty;
    for (const Row& r : q.rows())
      wizyty.append({r.value(0).toDate(), r.value(1).toTime(), r.value(2).toString() + u' ' + r.value(3).toString()});
    linie = NajblizszeWizytyReguly::Linie(wizyty);
  }
  // value(i) gives an empty string past the end, so with one line the second and third labels are
  // cleared.
  for (int i = 0; i < NajblizszeWizytyReguly::Ilosc; ++i) linie_[i]->setText(linie.value(i));
}

QStringList NajblizszeWizyty::Linie() const {
  QStringList l;
  // Cleared labels are skipped, so the result has as many lines as Pokaz filled.
  for (const QLabel* e : linie_)
    if (!e->text().isEmpty()) l << e->text();
  return l;
}

bool NajblizszeWizyty::PotwierdzDrugaWizyte(int wizytaId, int pacjentId, int lekarzId, const QDate& data,
                                           const QString& pacjent) {
  // Binds the same four parameters to whichever statement it gets and runs it; kTegoDnia and
  // kZapisana both use all four names.
  auto ustaw = [&](Statement& q) {
    q.setParam(QStringLiteral("wizyta_id"), wizytaId);
    q.setParam(QStringLiteral("pacjent_id"), pacjentId);
    q.setParam(QStringLiteral("lekarz_id"), lekarzId);
    q.setParam(QStringLiteral("data"), data);
    q.execute();
  };
  Statement inne(polaczenie_, QString::fromLatin1(kTegoDnia));
  ustaw(inne);
  // No other visit that day: the visit may be written without asking.
  if (inne.rows().isEmpty()) return true;
  // A new visit (ID 0) has no stored row to compare with.
  if (wizytaId != 0) {
    // Saving a visit that already stood there asks nothing new.
    Statement zapisana(polaczenie_, QString::fromLatin1(kZapisana));
    ustaw(zapisana);
    // A count above zero means the stored row already has this patient, doctor and date, so the
    // second visit was accepted earlier.
    if (zapisana.rows().value(0).value(0).toInt() > 0) return true;
  }
  QList<QTime> godziny;
  for (const Row& r : inne.rows()) godziny << r.value(0).toTime();
  komunikaty().sygnal();
  return komunikaty().pytanie(QString::fromUtf8(NajblizszeWizytyReguly::kTytulPytania),
                              NajblizszeWizytyReguly::Pytanie(pacjent, godziny));
}
