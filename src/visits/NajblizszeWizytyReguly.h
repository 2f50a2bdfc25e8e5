#pragma once
// The patient's next booked visits shown under the visit editor's patient
// panel, and the question before a second visit of the same patient with the
// same doctor on the same day.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace NajblizszeWizytyReguly {

// Visits the panel lists at most.
constexpr int Ilosc = 3;

struct Wizyta {
  QDate data;
  QTime godz;
  QString lekarz;  // surname and first name
};

// "DD-MM-YYYY HH:NN  SURNAME NAME" per visit, at most Ilosc; "brak" for none.
QStringList Linie(const QList<Wizyta>& wizyty);

// The question's caption and text; `godziny` are the times of the patient's
// other visits with that doctor that day.
inline const char* const kTytulPytania = "Druga wizyta";
QString Pytanie(const QString& pacjent, const QList<QTime>& godziny);

}  // namespace NajblizszeWizytyReguly
