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
  return wartosc.toString();
}

QString PodstawPola(const QString& tresc, const RekordEksportu& rekord) {
  // Tokens are found by scanning the content; each known one is then replaced
  // wherever it stands in the content. The output is built in one pass over the
  // content so that text coming from a value is never taken for a token.
  QList<QPair<QString, QString>> zamiany;
  qsizetype od = 0;
  for (;;) {
    const qsizetype p = tresc.indexOf(u'<', od);
    const qsizetype q = tresc.indexOf(u'>', od);
    if (p < 0 || q <= p) break;
    const QString token = tresc.mid(p, q - p + 1);
    QString nazwa = token.mid(1, token.size() - 2);
    nazwa.replace(u'.', u'_');
    QVariant wartosc;
    if (rekord.znajdzPole(nazwa, wartosc)) zamiany.append({token, TekstPola(wartosc)});
    od = q + 1;
  }
  if (zamiany.isEmpty()) return tresc;

  QString wynik;
  wynik.reserve(tresc.size());
  for (qsizetype i = 0; i < tresc.size();) {
    bool zamieniono = false;
    if (tresc.at(i) == u'<') {
      for (const auto& [token, wartosc] : zamiany) {
        if (QStringView(tresc).mid(i).startsWith(token)) {
          wynik += wartosc;
          i += token.size();
          zamieniono = true;
          break;
        }
      }
    }
    if (!zamieniono) wynik += tresc.at(i++);
  }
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

  // The generic rule's tokens, found as it finds them.
  QList<QPair<QString, int>> zamiany;
  for (qsizetype od = 0;;) {
    const qsizetype p = tekst.indexOf(u'<', od);
    const qsizetype q = tekst.indexOf(u'>', od);
    if (p < 0 || q <= p) break;
    const QString token = tekst.mid(p, q - p + 1);
    QString nazwa = token.mid(1, token.size() - 2);
    nazwa.replace(u'.', u'_');
    const int k = indeks(nazwa);
    if (k >= 0) zamiany.append({token, k});
    od = q + 1;
  }
  // One pass, as the rule makes the cell: each known token where it stands.
  auto dodajTekst = [&](QChar c) {
    if (kawalki_.isEmpty() || kawalki_.last().rodzaj != Kawalek::Tekst) kawalki_.append({Kawalek::Tekst, {}, -1});
    kawalki_.last().tekst += c;
  };
  int znak = 0;
  for (qsizetype i = 0; i < tekst.size();) {
    bool zamieniono = false;
    if (tekst.at(i) == u'<') {
      for (const auto& [token, k] : zamiany) {
        if (QStringView(tekst).mid(i).startsWith(token)) {
          kawalki_.append({Kawalek::Kolumna, {}, k});
          i += token.size();
          zamieniono = true;
          break;
        }
      }
    }
    if (zamieniono) continue;
    if (tekst.at(i) == QChar(Znak)) kawalki_.append({Kawalek::Wlasny, {}, numery.value(znak++)});
    else dodajTekst(tekst.at(i));
    ++i;
  }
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
