#pragma once
// The exact number of patients per AKTYW value, read from PACJENCI_ILOSC
// (rows of +1 and -1 that a trigger adds for every insert, delete and change
// of AKTYW) instead of counting PACJENCI, and the folding of those rows.
#include <QString>

class Connection;

namespace IloscPacjentow {

// The counting statement (parameter :aktyw).
QString ZapytanieIlosci();

// Rows of one value beyond which counting folds them.
constexpr int WierszyDoZwiniecia = 1000;

// The number of patients whose AKTYW is `aktyw`, the shared transaction's own
// changes included; folds the rows when many have gathered.
int Policz(Connection& polaczenie, const QString& aktyw);

// Folds the rows of each value into one, in a transaction of its own that is
// committed at once. A workstation folding at the same moment, or holding a
// row, makes this one give way: nothing is folded then and nothing is lost.
void Zwin(Connection& polaczenie);

}  // namespace IloscPacjentow
