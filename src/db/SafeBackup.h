#pragma once
// Backups that are checked before they count and restores that can end only
// two ways: the new database in place and verified, or the old one as it
// was. Everything goes through the service manager, so it works alike for a
// local database (embedded or a local server) and for one on a remote host,
// whose paths are paths on that host.
#include "db/Services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ServiceJob {
  QString host;        // empty: this machine
  QString database;    // path of the database as the service's machine sees it
  QString backupFile;  // backup file on the same machine
  QStringList params;  // connection lines (user_name, password, lc_ctype)
  bool remote() const { return !host.isEmpty(); }
};

// Backs the database up. A file of this machine must be a regular file (or
// new); it is written beside itself under a temporary name, checked (size,
// header) and only then renamed into place, readable by owner and group only.
// With `testRestore` the file is also restored into a scratch database beside
// it, checked against the schema and dropped. Throws DbError on any failure.
void backupChecked(const ServiceJob& job, const Services::LineHandler& onLine, bool testRestore = false);

struct RestoreOutcome {
  bool ok = false;
  QString error;              // why it failed: the engine's or the check's text
  QString safetyCopy;         // the copy taken before, on the database's host
  bool safetyCopyUsed = false;    // the old database was put back from it
  bool safetyCopyFailed = false;  // putting it back failed as well
};

// "ORBE_przed_odtworzeniem_YYYY-MM-DD_HHMMSS.FBK" in the database's folder.
QString safetyCopyPath(const QString& database, const QDateTime& when);

// Restores the job's backup over its database. A local file is checked first
// and rejected untouched when it is plainly no backup. With `replace` the
// database is first backed up to the safety copy; after the restore the
// service's output must hold no error and the database must open online with
// the whole schema (an older backup is brought up to date first). Any failure
// puts the safety copy back and checks that too. Never throws DbError.
RestoreOutcome restoreSafely(const ServiceJob& job, const Services::LineHandler& onLine, bool replace = true,
                             const QDateTime& now = QDateTime::currentDateTime());

// Opens the database, applies the later schema scripts and lists what is
// wrong with it (SchemaCheck); a failure to open is one line.
QStringList checkRestoredDatabase(const ServiceJob& job, const QString& database);
