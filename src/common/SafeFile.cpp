/*
 * Checks that a path is a regular file or absent, and replaces such files whole. write sends bytes
 * through a QSaveFile that commits by renaming over the target, and moveInto renames a finished
 * temporary file over it. Both call refusal first and set the permission mode through restrict.
 */
#include "common/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace SafeFile {

QString refusal(const QString& path) {
  struct stat st {};
  // stat follows a link, so a link to a device is refused as the device is.
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    // A missing target is accepted, since writing creates it; any other stat failure is refused
    // with the system's reason.
    if (errno == ENOENT) return {};
    return QStringLiteral("Nie można sprawdzić pliku %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  }
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return QStringLiteral("%1 jest katalogiem, a nie plikiem.").arg(path);
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
    return QStringLiteral("%1 jest urządzeniem, a nie zwykłym plikiem; nie zostanie nadpisany.").arg(path);
  // Whatever is left, such as a FIFO or a socket, is refused too.
  return QStringLiteral("%1 nie jest zwykłym plikiem; nie zostanie nadpisany.").arg(path);
}

bool restrict(const QString& path, QFileDevice::Permissions mode) { return QFile::setPermissions(path, mode); }

QString write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode) {
  if (const QString r = refusal(path); !r.isEmpty()) return r;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString e = file.errorString();
    // Cancelling leaves the old target untouched; the error text is read before cancelling so the
    // message keeps the write's reason.
    file.cancelWriting();
    return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, e);
  }
  if (!file.commit()) return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
  restrict(path, mode);
  return {};
}

QString moveInto(const QString& temporary, const QString& path, QFileDevice::Permissions mode) {
  if (const QString r = refusal(path); !r.isEmpty()) return r;
  // The mode is set before the rename, so the file appears at path already restricted.
  restrict(temporary, mode);
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
    return QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
  return {};
}

}  // namespace SafeFile
