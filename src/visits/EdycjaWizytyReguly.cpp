/*
 * Database-free checks and text builders for the visit editor: date and time texts are validated,
 * panel lines are assembled from the rows EdycjaWizytyDane reads, and SprawdzDane returns the
 * first broken rule as a Blad, which Komunikat turns into its message.
 */
#include "visits/EdycjaWizytyReguly.h"

#include "common/Formaty.h"

#include <QDate>

namespace EdycjaWizytyReguly {

bool DataPoprawna(const QString& tekst) { return Formaty::dataZTekstu(tekst).isValid(); }

bool Dzisiaj(const QString& tekst, const QDate& dzis) {
  const QDate d = Formaty::dataZTekstu(tekst);
  return d.isValid() && d == dzis;
}

bool GodzinaPoprawna(const QString& tekst) {
  // Hours and minutes are read from fixed positions: "09:30" gives 9 and 30, "9:30" fails on
  // length and "24:00" on range.
  if (tekst.size() != 5) return false;
  bool okG = false, okM = false;
  const int g = tekst.mid(0, 2).toInt(&okG);
  const int m = tekst.mid(3, 2).toInt(&okM);
  return okG && okM && g >= 0 && g <= 23 && m >= 0 && m <= 59;
}

QStringList LiniePacjenta(const Pacjent& p) {
  QString adres = p.ulica + u' ' + p.nrDomu;
  // The flat number is added only when present: "Długa 5" or "Długa 5/12".
  if (!p.nrLokal.isEmpty()) adres += u'/' + p.nrLokal;
  return {p.nazwisko + u' ' + p.imie, adres, p.kodP + u' ' + p.poczta, QStringLiteral("PESEL: ") + p.pesel};
}

QStringList LinieLekarza(const Lekarz& l) { return {l.nazwisko + u' ' + l.imie, QStringLiteral("PWZL: ") + l.pwzl}; }

QStringList LiniePorady(const Porada& p) { return {p.kod, p.nazwa}; }

// The order decides which error is shown: date, time, patient, doctor, the slot clash, then the
// advice/ICD10 pairing; only the first failure comes back.
Blad SprawdzDane(const Wizyta& w, const std::function<bool()>& zmienGodzine) {
  if (!DataPoprawna(w.tekstDaty)) return Blad::Data;
  if (!GodzinaPoprawna(w.tekstGodziny)) return Blad::Godzina;
  if (w.pacjentId == 0) return Blad::Pacjent;
  if (w.lekarzId == 0) return Blad::Lekarz;
  // The clash callback runs only once date, time, patient and doctor have passed; without a
  // callback the clash is not checked.
  if (zmienGodzine && zmienGodzine()) return Blad::GodzinaZajeta;
  const bool porada = w.poradaId != 0;
  const bool kod = !w.icd10.isEmpty();
  // Advice and ICD10 must be given together or both left out.
  if (kod && !porada) return Blad::IcdBezPorady;
  if (porada && !kod) return Blad::PoradaBezIcd;
  return Blad::Brak;
}

QString Komunikat(Blad b) {
  switch (b) {
    case Blad::Data:
      return QStringLiteral("Niepoprawna data.");
    case Blad::Godzina:
      return QStringLiteral("Niepoprawna godzina.");
    case Blad::Pacjent:
      return QStringLiteral("Wybierz pacjenta.");
    case Blad::Lekarz:
      return QStringLiteral("Wybierz lekarza.");
    case Blad::IcdBezPorady:
      return QStringLiteral("Jeśli wpisano 'ICD10' to należy też wybrać 'Poradę'.");
    case Blad::PoradaBezIcd:
      return QStringLiteral("Jeśli wybrano 'Poradę' to należy też wpisać 'ICD10'.");
    // Blad::Brak and Blad::GodzinaZajeta come here and give an empty string.
    default:
      return {};
  }
}

}  // namespace EdycjaWizytyReguly
