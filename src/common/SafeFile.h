#pragma once
// One place for writing files that hold patient data (the database, backups,
// exports, logs, params.db, logow.db): the target must be a regular file or
// not exist yet, never a folder, a device or a socket; it is written whole to
// a temporary file beside it and renamed over it; only its owner and group
// may read it.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace SafeFile {

// Owner and group read and write: the database and the data folder's files,
// which every workstation user (and a Firebird server in the group) changes.
inline constexpr QFileDevice::Permissions kShared =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
// Owner read and write, group read: backups and exports.
inline constexpr QFileDevice::Permissions kPrivate =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;

// Why `path` cannot be written as a plain file (a folder, a device...);
// empty when it can.
QString refusal(const QString& path);
// Writes the bytes whole with the given mode; empty on success, else the reason.
QString write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode = kShared);
// Renames a finished temporary file over `path` after the same check, with
// the given mode; empty on success, else the reason (the temporary file stays).
QString moveInto(const QString& temporary, const QString& path, QFileDevice::Permissions mode);
// Sets the mode of a file this process may change; false when it cannot.
bool restrict(const QString& path, QFileDevice::Permissions mode);

}  // namespace SafeFile
