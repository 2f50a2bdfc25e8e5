#pragma once
// The one conversion point between the program's QString and the Windows-1250
// bytes of every file and of the database connection.
#include "common/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace Win1250 {

// The mapping is the system's windows-1250 converter (ICU), read once into
// two tables: every byte has its character; a character without a byte
// becomes 0x1A (SUB), one for a surrogate pair, none for a default-ignorable
// code point, exactly as the converter itself writes them.
QByteArray zakoduj(const QString& tekst);
QString odkoduj(const QByteArray& bajty);
QString odkoduj(const char* bajty, qsizetype dlugosc);
// Appends the encoded text to `cel`.
void dopiszZakodowane(QByteArray& cel, QStringView tekst);

// Lines of a text file; CR LF, LF and a lone CR all end a line. A missing or
// unreadable file reads as no lines. A final line ending adds no empty line.
QStringList czytajLinie(const QString& sciezka);
QStringList podzielLinie(const QString& tekst);

// Writes every line followed by CR LF, replacing the file whole (SafeFile:
// a regular file only, readable by owner and group only).
// Returns false (and leaves any old file intact) when the file cannot be written.
bool zapiszLinie(const QString& sciezka, const QStringList& linie,
                 QFileDevice::Permissions tryb = SafeFile::kShared);
// Same, but raises a std::runtime_error with the reason when writing fails.
void zapiszLinieLubBlad(const QString& sciezka, const QStringList& linie,
                        QFileDevice::Permissions tryb = SafeFile::kShared);

// Writes raw bytes, replacing the file whole.
bool zapiszBajty(const QString& sciezka, const QByteArray& bajty, QFileDevice::Permissions tryb = SafeFile::kShared);

// A file written line by line as the lines are made, each followed by CR LF;
// it replaces the old file whole when it is finished, and leaves it as it was
// when writing fails. Failures raise a std::runtime_error naming the file;
// a target SafeFile refuses is refused before anything is written.
class ZapisLinii {
 public:
  explicit ZapisLinii(const QString& sciezka, QFileDevice::Permissions tryb = SafeFile::kShared);
  ~ZapisLinii();
  ZapisLinii(const ZapisLinii&) = delete;
  ZapisLinii& operator=(const ZapisLinii&) = delete;
  void linia(QStringView tekst);
  // A line of `ile` parts joined by the separator (missing parts empty).
  void linia(const QStringList& czesci, char separator, int ile);
  void zakoncz();

 private:
  void blad();
  void oproznij();
  struct Plik;
  std::unique_ptr<Plik> plik_;
  QString sciezka_;
  QFileDevice::Permissions tryb_;
  QByteArray bufor_;
};

}  // namespace Win1250
