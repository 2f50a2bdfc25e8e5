/*
 * Each message-box call only appends a Wpis to wpisy. The two question calls also run przyPytaniu
 * and then take their answer from the front of odpowiedzi. ZKomunikatami installs a fresh instance
 * through ustawKomunikaty for its own lifetime and puts the saved previous service back when it is
 * destroyed.
 */
#include "support/KomunikatySkryptowe.h"

void KomunikatySkryptowe::sygnal() { wpisy.append({Wpis::Sygnal, {}, {}}); }
void KomunikatySkryptowe::komunikat(const QString& tekst) { wpisy.append({Wpis::Komunikat, {}, tekst}); }
bool KomunikatySkryptowe::pytanie(const QString& tytul, const QString& tekst, bool takDomyslnie) {
  wpisy.append({Wpis::Pytanie, tytul, tekst, false, takDomyslnie});
  // The hook runs before the queue is read, so it can still append the answer to this very
  // question.
  if (przyPytaniu) przyPytaniu();
  return odpowiedzi.isEmpty() ? false : odpowiedzi.takeFirst();
}
bool KomunikatySkryptowe::pytanieTakBezpieczne(const QString& tytul, const QString& tekst) {
  wpisy.append({Wpis::Pytanie, tytul, tekst, true, true});
  if (przyPytaniu) przyPytaniu();
  return odpowiedzi.isEmpty() ? true : odpowiedzi.takeFirst();
}
void KomunikatySkryptowe::informacja(const QString& tekst, const QString& tytul) {
  wpisy.append({Wpis::Informacja, tytul, tekst});
}
void KomunikatySkryptowe::blad(const QString& tekst) { wpisy.append({Wpis::Blad, {}, tekst}); }

int KomunikatySkryptowe::ileSygnalow() const {
  int n = 0;
  for (const Wpis& w : wpisy) n += w.rodzaj == Wpis::Sygnal;
  return n;
}

QStringList KomunikatySkryptowe::teksty() const {
  QStringList t;
  for (const Wpis& w : wpisy)
    if (w.rodzaj != Wpis::Sygnal) t << w.tekst;
  return t;
}

QString KomunikatySkryptowe::ostatni() const {
  const QStringList t = teksty();
  return t.isEmpty() ? QString() : t.last();
}

ZKomunikatami::ZKomunikatami() {
  auto nowe = std::make_unique<KomunikatySkryptowe>();
  // The pointer has to be taken before the move, because nowe is empty afterwards.
  k_ = nowe.get();
  poprzednie_ = ustawKomunikaty(std::move(nowe));
}

ZKomunikatami::~ZKomunikatami() { ustawKomunikaty(std::move(poprzednie_)); }
