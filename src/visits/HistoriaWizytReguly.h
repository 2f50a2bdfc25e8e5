#pragma once
// The visit history's texts: who booked, moved or deleted a visit and when,
// as the visit editor's line, the patient history's list of a visit's changes
// and orbe-admin's lines show them.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace HistoriaWizytReguly {

// A visit as one side of a change: where and with whom it stood.
struct StanWizyty {
  bool jest = false;  // false before a booking and after a deletion
  QDate data;
  QTime godz;
  int lekarzId = 0, pacjentId = 0;
  QString lekarz, pacjent;  // "NAZWISKO IMIĘ", empty when the row is gone
};

// One row of WIZYTY_HISTORIA.
struct ZmianaWizyty {
  int id = 0, wizytaId = 0;
  QChar zdarzenie;  // 'D' booked, 'Z' changed, 'U' deleted
  QDateTime kiedy;
  QString stanowisko, uzytkownik;
  StanWizyty stary, nowy;
};

// "dodana", "zmieniona", "usunięta".
QString NazwaZdarzenia(QChar zdarzenie);
// "STANOWISKO (użytkownik)", the workstation alone without login, "?" when unknown.
QString Kto(const ZmianaWizyty& z);
// "11-12-2026 08:12 przez STANOWISKO (użytkownik)"; the time alone when
// nobody is named (a change made by a tool that names no workstation).
QString KiedyIKto(const ZmianaWizyty& z);
// The editor's line: "Utworzona … przez …, zmieniona … przez …" from the
// booking and the last change; empty when the history holds neither (a
// visit booked before the history was kept).
QString LiniaEdytora(const QList<ZmianaWizyty>& historia);
// "12-12-2026 09:00, ADAMSKI JAN, NOWAK ANNA" (empty for a side that is not there).
QString OpisStanu(const StanWizyty& s);
// One line per change, oldest first, for a person to read:
// "11-12-2026 08:12  zmieniona przez STANOWISKO (anna):  stare  →  nowe".
QStringList OpisZmian(const QList<ZmianaWizyty>& historia);
// One tab-separated line per change for orbe-admin: time of the change,
// event, visit ID, workstation, user, then the old and the new date, time,
// doctor and patient (each "ID NAZWISKO IMIĘ").
QString LiniaTekstowa(const ZmianaWizyty& z);

}  // namespace HistoriaWizytReguly
