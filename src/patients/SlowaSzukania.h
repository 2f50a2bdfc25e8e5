#pragma once
// The patient search by words, the second mode of the patient list's filter
// box: words in any order, each the start of a word of the surname, first
// name or post town, without regard to letter case or diacritics; a birth
// date typed as DD-MM-YYYY; a PESEL prefix. The words are folded here exactly
// as the database's SLOWA_SZUKANIA folds them into PACJENCI_SLOWA.
#include "patients/WarunkiPacjentow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace SlowaSzukania {

// Longest word kept (PACJENCI_SLOWA.SLOWO); NAZWISKO has no longer one.
constexpr int DlugoscSlowa = 64;

// A letter without its marks in capitals (Ż -> Z, ł -> L, ä -> A), a digit as
// it is, QChar() for anything that separates words.
QChar Zloz(QChar znak);
// The folded words of a text, in order, repeats included.
QStringList Slowa(const QString& tekst);

struct Zapytanie {
  QStringList slowa;    // folded, each once, longest first
  QList<QDate> daty;    // birth dates typed as DD-MM-YYYY
  QStringList pesele;   // parts of digits only: PESEL prefixes
  bool puste() const { return slowa.isEmpty() && daty.isEmpty() && pesele.isEmpty(); }
};
// Splits the text at blanks: a valid DD-MM-YYYY is a birth date, digits only
// a PESEL prefix, anything else gives its folded words.
Zapytanie Rozbierz(const QString& tekst);

// How many words of patients start with `slowo`, counted up to `limit` only.
using Oszacowanie = std::function<int(const QString& slowo, int limit)>;

// The index of the word naming the fewest patients, found by counting with
// growing limits (2,000, 20,000, 200,000), each count stopped at the lowest
// count seen so far; 0 (the longest word) when every word reaches the last limit.
int NajrzadszeSlowo(const QStringList& slowa, const Oszacowanie& ile);

// The patient list's conditions in this mode: as WarunkiPacjentow::BudujWarunki
// when the filter does not apply; otherwise every part of the text must hold.
// One word is looked up in PACJENCI_SLOWA through its index, the other words
// checked on the rows it gives, and the page read from the patients they
// name, so no search reads the register whole: the word `ile` says names the
// fewest patients, the longest one without it. A text with nothing to search for
// matches nobody.
WarunkiPacjentow::Warunki BudujWarunki(bool filtrWlaczony, const QString& tekst, bool pokazUsunietych,
                                      const Oszacowanie& ile = {});

}  // namespace SlowaSzukania
