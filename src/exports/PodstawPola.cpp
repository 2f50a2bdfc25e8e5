#include "exports/PodstawPola.h"

#include "common/Formaty.h"

#include <QPair>

bool ListaPolRekordu::znajdzPole(const QString& nazwa, QVariant& wartosc) const {
  for (const PoleRekordu& p : pola) {
    if (p.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0) {
      wartosc = p.wartosc;
      return true;
    }
  }
  return false;
}

QString TekstPola(const QVariant& wartosc) {
  if (wartosc.isNull()) return {};
  if (wartosc.metaType() == QMetaType::fromType<QDate>()) return Formaty::dataEksportu(wartosc.toDate());
  if (wartosc.metaType() == QMetaType::fromType<QTime>()) return Formaty::godzina(wartosc.toTime());
  return wartosc.toString();
}

namespace {

// The generic rule's tokens, as it finds them: from the first "<" to the
// first ">" after the end of the last one, until a ">" comes before the next
// "<". `numer` tells what a name ("." read as "_") stands for, -1 for nothing;
// only known tokens are kept, in the order found.
QList<QPair<QString, int>> tokeny(const QString& tekst, const std::function<int(const QString&)>& numer) {
  QList<QPair<QString, int>> wynik;
  for (qsizetype od = 0;;) {
    const qsizetype p = tekst.indexOf(u'<', od);
    const qsizetype q = tekst.indexOf(u'>', od);
    if (p < 0 || q <= p) break;
    const QString token = tekst.mid(p, q - p + 1);
    QString nazwa = token.mid(1, token.size() - 2);
    nazwa.replace(u'.', u'_');
    const int n = numer(nazwa);
    if (n >= 0) wynik.append({token, n});
    od = q + 1;
  }
  return wynik;
}

// One pass over the text, as the cell is made: a known token where it stands
// (the first in the list that starts there) goes to `token`, every other
// character to `znak`. What a token gives is never scanned again.
void przejdz(const QString& tekst, const QList<QPair<QString, int>>& znane, const std::function<void(int)>& token,
             const std::function<void(QChar)>& znak) {
  for (qsizetype i = 0; i < tekst.size();) {
    bool zamieniono = false;
    if (tekst.at(i) == u'<') {
      for (const auto& [t, n] : znane) {
        if (QStringView(tekst).mid(i).startsWith(t)) {
          token(n);
          i += t.size();
          zamieniono = true;
          break;
        }
      }
    }
    if (!zamieniono) znak(tekst.at(i++));
  }
}

}  // namespace

QString PodstawPola(const QString& tresc, const RekordEksportu& rekord) {
  QStringList wartosci;
  const auto znane = tokeny(tresc, [&](const QString& nazwa) {
    QVariant w;
    if (!rekord.znajdzPole(nazwa, w)) return -1;
    wartosci << TekstPola(w);
    return static_cast<int>(wartosci.size() - 1);
  });
  if (znane.isEmpty()) return tresc;
  QString wynik;
  wynik.reserve(tresc.size());
  przejdz(tresc, znane, [&](int n) { wynik += wartosci[n]; }, [&](QChar c) { wynik += c; });
  return wynik;
}

QString KomorkaWizyty(const QString& tresc, const RekordEksportu& rekord, int lp, const QDate& data,
                      const QTime& godz) {
  // Each value is made only for a content that asks for it: a month's export
  // fills tens of thousands of cells.
  QString t = tresc;
  if (t.contains(QLatin1String("<LP>"))) t.replace(QLatin1String("<LP>"), QString::number(lp));
  if (t.contains(QLatin1String("<DATA>"))) t.replace(QLatin1String("<DATA>"), Formaty::dataEksportu(data));
  if (t.contains(QLatin1String("<GODZ>")))
    t.replace(QLatin1String("<GODZ>"), godz.isValid() ? godz.toString(QStringLiteral("HH:mm")) : QString());
  return PodstawPola(t, rekord);
}

QString KomorkaDeklaracji(const QString& tresc, const RekordEksportu& rekord, int lp, int typ,
                          const QDate& dataDeklaracji) {
  QString t = tresc;
  if (t.contains(QLatin1String("<LP>"))) t.replace(QLatin1String("<LP>"), QString::number(lp));
  if (t.contains(QLatin1String("<TYP_DEKLARACJI>")))
    t.replace(QLatin1String("<TYP_DEKLARACJI>"), QString::number(typ));
  if (t.contains(QLatin1String("<DATA_DEKLARACJI>")))
    t.replace(QLatin1String("<DATA_DEKLARACJI>"), Formaty::dataEksportu(dataDeklaracji));
  return PodstawPola(t, rekord);
}

TrescKomorki::TrescKomorki(const QString& tresc, const QStringList& wlasne,
                           const std::function<int(const QString&)>& indeks)
    : tresc_(tresc), wlasne_(wlasne) {
  // The own placeholders cut out first (they are replaced before the generic
  // rule); each stands in the text scanned below as one mark character.
  constexpr char16_t Znak = 0xFFFF;
  QString tekst;
  QList<int> numery;  // of the marks, in order
  bool otwarty = false;  // a "<" with no ">" after it so far
  for (qsizetype i = 0; i < tresc.size();) {
    int w = -1;
    if (tresc.at(i) == u'<')
      for (int k = 0; k < wlasne.size() && w < 0; ++k)
        if (QStringView(tresc).mid(i).startsWith(wlasne[k])) w = k;
    if (w >= 0) {
      wgRegul_ = wgRegul_ || otwarty;
      tekst += QChar(Znak);
      numery << w;
      uzywane_ |= 1u << w;
      i += wlasne[w].size();
      continue;
    }
    if (tresc.at(i) == u'<') otwarty = true;
    else if (tresc.at(i) == u'>') otwarty = false;
    tekst += tresc.at(i++);
  }
  if (wgRegul_) return;

  // The generic rule's tokens, then the pieces in one pass as it makes the cell.
  const auto znane = tokeny(tekst, indeks);
  int znak = 0;
  przejdz(
      tekst, znane, [&](int k) { kawalki_.append({Kawalek::Kolumna, {}, k}); },
      [&](QChar c) {
        if (c == QChar(Znak)) {
          kawalki_.append({Kawalek::Wlasny, {}, numery.value(znak++)});
          return;
        }
        if (kawalki_.isEmpty() || kawalki_.last().rodzaj != Kawalek::Tekst) kawalki_.append({Kawalek::Tekst, {}, -1});
        kawalki_.last().tekst += c;
      });
}

QString TrescKomorki::komorka(const QStringList& wartosci, const std::function<QString(int)>& pole,
                              const RekordEksportu& rekord) const {
  if (wgRegul_) {
    QString t = tresc_;
    for (int k = 0; k < wlasne_.size(); ++k)
      if (t.contains(wlasne_[k])) t.replace(wlasne_[k], wartosci.value(k));
    return PodstawPola(t, rekord);
  }
  // A column standing alone is its value as it is (shared, not copied).
  if (kawalki_.size() == 1 && kawalki_.first().rodzaj == Kawalek::Kolumna) return pole(kawalki_.first().numer);
  if (kawalki_.size() == 1 && kawalki_.first().rodzaj == Kawalek::Tekst) return kawalki_.first().tekst;
  QString wynik;
  for (const Kawalek& k : kawalki_) {
    switch (k.rodzaj) {
      case Kawalek::Tekst:
        wynik += k.tekst;
        break;
      case Kawalek::Wlasny:
        wynik += wartosci.value(k.numer);
        break;
      case Kawalek::Kolumna:
        wynik += pole(k.numer);
        break;
    }
  }
  return wynik;
}
