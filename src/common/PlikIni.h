#pragma once
// A sectioned key=value settings file (WIN1250, CR LF), read whole and
// replaced whole. Section and key names compare without regard to case, on
// reading and on writing alike: a section or key repeated in another letter
// case is one, its first spelling and first value kept. A file an editor saved
// as UTF-8 with a byte-order mark reads as such; it is written back as WIN1250.
#include <QList>
#include <QPair>
#include <QString>

class PlikIni {
 public:
  explicit PlikIni(QString sciezka);

  // Re-reads the file; a missing file gives no sections.
  void wczytaj();
  // Replaces the file; false when it cannot be written.
  bool zapisz() const;

  QString czytajTekst(const QString& sekcja, const QString& klucz, const QString& domyslny) const;
  // A missing value, or one that is not an integer, reads as the default.
  int czytajLiczbe(const QString& sekcja, const QString& klucz, int domyslna) const;
  void zapiszTekst(const QString& sekcja, const QString& klucz, const QString& wartosc);
  void zapiszLiczbe(const QString& sekcja, const QString& klucz, int wartosc);

  const QString& sciezka() const { return sciezka_; }

 private:
  struct Sekcja {
    QString nazwa;
    QList<QPair<QString, QString>> wpisy;
  };
  const QString* znajdz(const QString& sekcja, const QString& klucz) const;
  int indeksSekcji(const QString& nazwa) const;             // -1 when absent
  static int indeksWpisu(const Sekcja& s, const QString& klucz);  // -1 when absent

  QString sciezka_;
  QList<Sekcja> sekcje_;
};
