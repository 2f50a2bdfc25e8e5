#pragma once
// A row saved at another workstation while an editor had it open: the
// editors show what was saved there and ask whether to overwrite it. No (the
// default) keeps what the other workstation saved.
#include "db/Dataset.h"

#include <QHash>
#include <functional>

namespace ZmianaNaInnymStanowisku {

// One changed field: its caption, its value as the editor read it, and its
// value saved meanwhile.
struct Pole {
  QString etykieta, bylo, jest;
};

// Values as text: dates "DD-MM-YYYY", times "HH:NN", an empty value "(puste)".
QString TekstWartosci(const QVariant& v);
// The changed fields of a locked re-read: the caption from `etykiety` (the
// column name when it has none), the values through `tekst` (TekstWartosci
// when it gives an empty string or is not set).
QList<Pole> Pola(const QList<Dataset::StoredChange>& zmiany, const QHash<QString, QString>& etykiety,
                 const std::function<QString(const QString& pole, const QVariant& wartosc)>& tekst = {});
// The question: the heading (then who saved and when, when known), what was
// saved there, and what the two answers do.
QString Tekst(const QString& naglowek, const QString& kto, const QList<Pole>& pola);
// Asks; true = overwrite with what this editor holds.
bool Nadpisac(const QString& naglowek, const QString& kto, const QList<Pole>& pola);

inline const QString Tytul = QStringLiteral("Zmiana na innym stanowisku");

}  // namespace ZmianaNaInnymStanowisku
