#include "common/PlikIni.h"

#include "common/Win1250.h"

#include <QFile>

PlikIni::PlikIni(QString sciezka) : sciezka_(std::move(sciezka)) { wczytaj(); }

namespace {

// The file's text: Windows-1250 as the program writes it, or UTF-8 when an
// editor saved it so and marked it with a byte-order mark.
QString TekstPliku(const QString& sciezka) {
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) return {};
  const QByteArray bajty = plik.readAll();
  static const QByteArray bom("\xEF\xBB\xBF");
  if (bajty.startsWith(bom)) return QString::fromUtf8(bajty.mid(bom.size()));
  return Win1250::odkoduj(bajty);
}

}  // namespace

void PlikIni::wczytaj() {
  sekcje_.clear();
  int biezaca = -1;
  for (const QString& surowa : Win1250::podzielLinie(TekstPliku(sciezka_))) {
    const QString linia = surowa.trimmed();
    if (linia.isEmpty() || linia.startsWith(u';')) continue;
    if (linia.startsWith(u'[') && linia.endsWith(u']')) {
      // A section repeated, in any letter case, goes on the first one of its
      // name: reading and writing then find the same values.
      const QString nazwa = linia.mid(1, linia.size() - 2).trimmed();
      biezaca = indeksSekcji(nazwa);
      if (biezaca < 0) {
        sekcje_.append({nazwa, {}});
        biezaca = sekcje_.size() - 1;
      }
      continue;
    }
    const qsizetype rowna = linia.indexOf(u'=');
    if (rowna < 0 || biezaca < 0) continue;
    Sekcja& s = sekcje_[biezaca];
    const QString klucz = linia.left(rowna).trimmed();
    // The first value of a key is the one read; a later one would never be.
    if (indeksWpisu(s, klucz) < 0) s.wpisy.append({klucz, linia.mid(rowna + 1)});
  }
}

int PlikIni::indeksSekcji(const QString& nazwa) const {
  for (int i = 0; i < sekcje_.size(); ++i)
    if (sekcje_[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int PlikIni::indeksWpisu(const Sekcja& s, const QString& klucz) {
  for (int i = 0; i < s.wpisy.size(); ++i)
    if (s.wpisy[i].first.compare(klucz, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool PlikIni::zapisz() const {
  QStringList linie;
  for (const Sekcja& s : sekcje_) {
    linie << u'[' + s.nazwa + u']';
    for (const auto& [k, v] : s.wpisy) linie << k + u'=' + v;
    linie << QString();
  }
  return Win1250::zapiszLinie(sciezka_, linie);
}

const QString* PlikIni::znajdz(const QString& sekcja, const QString& klucz) const {
  const int i = indeksSekcji(sekcja);
  if (i < 0) return nullptr;
  const int k = indeksWpisu(sekcje_[i], klucz);
  return k < 0 ? nullptr : &sekcje_[i].wpisy[k].second;
}

QString PlikIni::czytajTekst(const QString& sekcja, const QString& klucz, const QString& domyslny) const {
  const QString* w = znajdz(sekcja, klucz);
  return w ? *w : domyslny;
}

int PlikIni::czytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const {
  const QString* w = znajdz(sekcja, klucz);
  if (!w) return domyslna;
  bool ok = false;
  const int v = w->trimmed().toInt(&ok);
  return ok ? v : domyslna;
}

void PlikIni::zapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc) {
  int i = indeksSekcji(sekcja);
  if (i < 0) {
    sekcje_.append({sekcja, {}});
    i = sekcje_.size() - 1;
  }
  Sekcja& s = sekcje_[i];
  const int k = indeksWpisu(s, klucz);
  if (k >= 0)
    s.wpisy[k].second = wartosc;
  else
    s.wpisy.append({klucz, wartosc});
}

void PlikIni::zapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc) {
  zapiszTekst(sekcja, klucz, QString::number(wartosc));
}
