#include "patients/SlowaSzukania.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace SlowaSzukania {

namespace {

// Every letter of Windows-1250 that carries a mark, and the letter it folds to.
const char16_t* const kZeZnakami =
    u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż"
    u"ŠŤŽšťžŞşĽľŔŕÁáÂâĂăÄäĹĺÇçČčÉéËëĚěÍíÎîĎďĐđŇňÔôŐőÖöŘřŮůÚúŰűÜüÝýŢţß";
const char* const kBezZnakow =
    "ACELNOSZZACELNOSZZ"
    "STZSTZSSLLRRAAAAAAAALLCCCCEEEEEEIIIIDDDDNNOOOOOORRUUUUUUUUYYTTS";

const QHash<QChar, QChar>& Mapa() {
  static const QHash<QChar, QChar> mapa = [] {
    QHash<QChar, QChar> m;
    const QString z = QString::fromUtf16(kZeZnakami);
    for (qsizetype i = 0; i < z.size(); ++i) m.insert(z[i], QLatin1Char(kBezZnakow[i]));
    return m;
  }();
  return mapa;
}

// Conditions cast their values to the compared column's length, so a longer
// text is no error, only no match.
const QString kSlowo = QStringLiteral("cast(:%1 as varchar(64) character set ascii)");
const QString kPesel = QStringLiteral("cast(:%1 as varchar(%2))");

}  // namespace

QChar Zloz(QChar znak) {
  const char16_t u = znak.unicode();
  if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return znak;
  if (u >= u'a' && u <= u'z') return QChar(u - u'a' + u'A');
  return Mapa().value(znak);
}

QStringList Slowa(const QString& tekst) {
  QStringList slowa;
  QString slowo;
  for (const QChar c : tekst) {
    const QChar z = Zloz(c);
    if (z.isNull()) {
      if (!slowo.isEmpty()) slowa << slowo;
      slowo.clear();
    } else if (slowo.size() < DlugoscSlowa) {
      slowo += z;
    }
  }
  if (!slowo.isEmpty()) slowa << slowo;
  return slowa;
}

Zapytanie Rozbierz(const QString& tekst) {
  static const QRegularExpression data(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d\\d\\d$"));
  static const QRegularExpression cyfry(QStringLiteral("^\\d+$"));
  Zapytanie z;
  for (const QString& czesc : tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    if (data.match(czesc).hasMatch()) {
      const QDate d = QDate::fromString(czesc, QStringLiteral("dd-MM-yyyy"));
      if (d.isValid()) {
        if (!z.daty.contains(d)) z.daty << d;
        continue;
      }
    }
    if (cyfry.match(czesc).hasMatch() && czesc.size() == czesc.toLatin1().size()) {
      if (!z.pesele.contains(czesc)) z.pesele << czesc;
      continue;
    }
    for (const QString& s : Slowa(czesc))
      if (!z.slowa.contains(s)) z.slowa << s;
  }
  // The longest word is the most selective one: it is looked up first.
  std::stable_sort(z.slowa.begin(), z.slowa.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return z;
}

int NajrzadszeSlowo(const QStringList& slowa, const Oszacowanie& ile) {
  for (const int limit : {2000, 20000, 200000}) {
    int najrzadsze = -1;
    int najmniej = limit;
    for (int i = 0; i < slowa.size(); ++i) {
      const int n = ile(slowa[i], najmniej);
      if (n < najmniej) {
        najrzadsze = i;
        najmniej = n;
      }
    }
    if (najrzadsze >= 0) return najrzadsze;
  }
  return 0;
}

WarunkiPacjentow::Warunki BudujWarunki(bool filtrWlaczony, const QString& tekst, bool pokazUsunietych,
                                      const Oszacowanie& ile) {
  if (WarunkiPacjentow::TekstFiltra(filtrWlaczony, tekst).isEmpty())
    return WarunkiPacjentow::BudujWarunki(false, {}, pokazUsunietych);
  Zapytanie z = Rozbierz(tekst);
  if (ile && z.slowa.size() > 1) z.slowa.move(NajrzadszeSlowo(z.slowa, ile), 0);
  WarunkiPacjentow::Warunki w;
  w.aktyw = pokazUsunietych ? QStringLiteral("N") : QStringLiteral("T");
  w.linie << QStringLiteral("where");
  auto warunek = [&w](const QString& linia) { w.linie << QStringLiteral("  ") + linia << QStringLiteral("  and"); };
  if (z.puste()) warunek(QStringLiteral("1 = 0"));
  w.wgSlow = true;
  if (!z.slowa.isEmpty()) {
    // The first word through the index; the others on the rows it gives, in
    // the list of all the patient's words, each after a blank.
    const QString pierwsze = QStringLiteral("S.SLOWO starting with ") + kSlowo.arg(QStringLiteral("s0"));
    QString slowa = pierwsze;
    for (int i = 0; i < z.slowa.size(); ++i) {
      const QString nazwa = QStringLiteral("s%1").arg(i);
      w.parametry.insert(nazwa, z.slowa[i]);
      if (i > 0) slowa += QStringLiteral(" and position(' ' || %1 in S.WSZYSTKIE) > 0").arg(kSlowo.arg(nazwa));
    }
    // Each patient once, at his least word that starts with the first word:
    // the rows come as the index gives them, so a count or a page may stop
    // early. The outer join keeps the word table first.
    // The patient's own words are read by the primary key, never by the word
    // index, which would read every patient's words that start alike.
    const auto zrodlo = [&](const QString& warunki) {
      return QStringLiteral(
                 "(select P.* from PACJENCI_SLOWA S left join PACJENCI P on P.ID = S.PACJENT_ID where %1 "
                 "and not exists (select 1 from PACJENCI_SLOWA S2 where S2.PACJENT_ID = S.PACJENT_ID "
                 "and S2.SLOWO < S.SLOWO and %2 plan (S2 index (PK_PACJENCI_SLOWA)))) PACJENCI")
          .arg(warunki, QString(pierwsze).replace(QStringLiteral("S.SLOWO"), QStringLiteral("S2.SLOWO")));
    };
    w.zrodlo = zrodlo(slowa);
    // The patients whose first word does not start with the first typed one:
    // their list of all words does not start with it (after its blank).
    // Found by the index of the words that are not the first one (the same
    // expression as the index's).
    w.zrodloDalsze =
        zrodlo(QString(slowa).replace(QStringLiteral("S.SLOWO starting with"),
                                      QStringLiteral("iif(S.WSZYSTKIE starting with ' ' || S.SLOWO || ' ', null, "
                                                     "S.SLOWO) starting with")) +
               QStringLiteral(" and not (S.WSZYSTKIE starting with ' ' || %1)").arg(kSlowo.arg(QStringLiteral("s0"))));
    // In small letters it is the least surname that starts with it.
    w.parametry.insert(QStringLiteral("s0m"), z.slowa[0].toLower());
    w.warunekSlow =
        QStringLiteral("exists (select 1 from PACJENCI_SLOWA S where S.PACJENT_ID = PACJENCI.ID and %1 "
                       "plan (S index (PK_PACJENCI_SLOWA)))")
            .arg(slowa);
  }
  for (int i = 0; i < z.daty.size(); ++i) {
    const QString nazwa = QStringLiteral("d%1").arg(i);
    w.parametry.insert(nazwa, z.daty[i]);
    warunek(QStringLiteral("DATAUR = :") + nazwa);
  }
  for (int i = 0; i < z.pesele.size(); ++i) {
    const QString nazwa = QStringLiteral("p%1").arg(i);
    w.parametry.insert(nazwa, z.pesele[i].left(WarunkiPacjentow::DlugoscFiltra));
    warunek(QStringLiteral("PESEL STARTING WITH ") + kPesel.arg(nazwa).arg(WarunkiPacjentow::DlugoscFiltra));
  }
  w.linie << (pokazUsunietych ? QStringLiteral("  AKTYW = 'N'") : QStringLiteral("  AKTYW = 'T'"));
  return w;
}

}  // namespace SlowaSzukania
