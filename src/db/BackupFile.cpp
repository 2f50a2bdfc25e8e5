/*
 * Tells whether a file looks like a Firebird backup. It checks, in order, that the file exists, is
 * a plain file SafeFile accepts, opens for reading, is not empty, starts with a sound backup
 * header in its first block, and is a whole number of 512-byte blocks.
 */
#include "db/BackupFile.h"

#include "common/SafeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The header: a record type 0, then attributes (number, length, value) up to
// an attribute 0. Numbers are little-endian.
enum : unsigned char {
  kRecordBackup = 0,
  kEnd = 0,
  kDate = 1,
  kFormat = 2,
  kBlockSize = 6,
  kFile = 7,
  kVolume = 8,
  // Upper bound of accepted attribute numbers; any higher attribute makes the header unsound.
  kLastKnown = kVolume,
};
constexpr qint64 kBlock = 512;
constexpr long kNewestFormat = 10;  // the backup version of Firebird 3

bool headerIsSound(const QByteArray& h) {
  if (h.isEmpty() || static_cast<unsigned char>(h[0]) != kRecordBackup) return false;
  long format = 0, blockSize = 0, volume = 0;
  qsizetype i = 1;
  while (i < h.size()) {
    const unsigned char attribute = static_cast<unsigned char>(h[i++]);
    // An end marker is sound only with a format from 1 to kNewestFormat, a positive block size and
    // volume 1; running out of bytes before it is unsound.
    if (attribute == kEnd) return format >= 1 && format <= kNewestFormat && blockSize > 0 && volume == 1;
    if (attribute > kLastKnown || i >= h.size()) return false;
    const int length = static_cast<unsigned char>(h[i++]);
    if (i + length > h.size()) return false;
    if (attribute != kDate && attribute != kFile && length <= 4) {
      long value = 0;
      // Bytes are read from last to first, so a two-byte value 00 02 gives 0x0200 = 512.
      for (int k = length - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(h[i + k]);
      if (attribute == kFormat) format = value;
      else if (attribute == kBlockSize) blockSize = value;
      else if (attribute == kVolume) volume = value;
    }
    i += length;
  }
  return false;
}

}  // namespace

QString backupFileProblem(const QString& path) {
  const QFileInfo info(path);
  // Checked before refusal, which accepts a missing path.
  if (!info.exists()) return QStringLiteral("Nie ma pliku kopii: %1").arg(path);
  if (const QString r = SafeFile::refusal(path); !r.isEmpty()) return r;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("Nie można odczytać pliku kopii %1: %2").arg(path, file.errorString());
  const qint64 size = file.size();
  if (size == 0) return QStringLiteral("Plik kopii jest pusty: %1").arg(path);
  if (!headerIsSound(file.read(kBlock)))
    return QStringLiteral("Plik %1 nie jest kopią bazy danych (brak nagłówka kopii Firebird).").arg(path);
  // For example, a 1000-byte file leaves 488 bytes over and is reported incomplete.
  if (size % kBlock != 0)
    return QStringLiteral("Plik kopii %1 jest niekompletny (%2 bajtów, a kopia składa się z pełnych bloków po %3).")
        .arg(path)
        .arg(size)
        .arg(kBlock);
  return {};
}
