/*
 * Turns the fields found changed on a locked re-read into display lines and a yes/no question.
 * Pola maps each StoredChange to a caption and two value texts, Tekst builds the message from a
 * heading, who saved and those lines, and Nadpisac asks it through komunikaty().
 */
#include "ui/ZmianaNaInnymStanowisku.h"

#include "ui/Komunikaty.h"

#include <QDate>
#include <QTime>

namespace ZmianaNaInnymStanowisku {

QString TekstWartosci(const QVariant& v) {
  // A value that is only whitespace also counts as empty: "  " gives "(puste)".
  if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty()) return QStringLiteral("(puste)");
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd-MM-yyyy"));
  if (v.typeId() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm"));
  return v.toString().trimmed();
}

QList<Pole> Pola(const QList<Dataset::StoredChange>& zmiany, const QHash<QString, QString>& etykiety,
                 const std::function<QString(const QString&, const QVariant&)>& tekst) {
  const auto jako = [&](const QString& pole, const QVariant& v) {
    // The caller's formatter sees every value first; by returning an empty string for the fields
    // it does not handle, it leaves them to TekstWartosci.
    const QString t = tekst ? tekst(pole, v) : QString();
    return t.isEmpty() ? TekstWartosci(v) : t;
  };
  QList<Pole> out;
  for (const Dataset::StoredChange& z : zmiany)
    out.append({etykiety.value(z.field.toUpper(), z.field), jako(z.field, z.asRead), jako(z.field, z.stored)});
  return out;
}

QString Tekst(const QString& naglowek, const QString& kto, const QList<Pole>& pola) {
  QString t = naglowek;
  if (!kto.isEmpty()) t += u' ' + kto;
  t += QStringLiteral(".\n\nTam zapisano:");
  // Each line shows the value saved elsewhere first, then the one this editor read, e.g. "Godzina:
  // 10:30 (było: 10:00)".
  for (const Pole& p : pola) t += QStringLiteral("\n%1: %2 (było: %3)").arg(p.etykieta, p.jest, p.bylo);
  t += QStringLiteral("\n\nZapisać mimo to Twoje zmiany?\n"
                      "Tak – zapisz Twoje zmiany w miejsce tamtych; Nie – zostaw to, co zapisano tam.");
  return t;
}

bool Nadpisac(const QString& naglowek, const QString& kto, const QList<Pole>& pola) {
  return komunikaty().pytanie(Tytul, Tekst(naglowek, kto, pola));
}

}  // namespace ZmianaNaInnymStanowisku
