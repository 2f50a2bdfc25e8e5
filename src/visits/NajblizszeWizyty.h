#pragma once
// The box under the visit editor's patient panel: the patient's next booked
// visits (date, time, doctor; up to three, the visit being edited left out),
// and the question asked on OK before a second visit of the patient with the
// same doctor on the same day, No being the default.
#include "visits/NajblizszeWizytyReguly.h"

#include <QDateTime>
#include <QFrame>

class Connection;
class QLabel;

class NajblizszeWizyty : public QFrame {
  Q_OBJECT
 public:
  NajblizszeWizyty(Connection& polaczenie, QWidget* rodzic);

  // The visits of the patient from now on, other than `wizytaId` (0 for a new
  // one); no patient empties the box.
  void Pokaz(int pacjentId, int wizytaId, const QDateTime& teraz = QDateTime::currentDateTime());
  QStringList Linie() const;

  // True when the visit may be written: the patient has no other visit with
  // the doctor that day, the visit already stood there before this edit, or
  // the user answers Yes to the question.
  bool PotwierdzDrugaWizyte(int wizytaId, int pacjentId, int lekarzId, const QDate& data, const QString& pacjent);

 private:
  Connection& polaczenie_;
  QLabel* linie_[NajblizszeWizytyReguly::Ilosc];
};
