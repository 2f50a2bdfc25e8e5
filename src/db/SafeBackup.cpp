/*
 * Backs up and restores a database through the service manager so that a failure never leaves a
 * half-made file or a lost database behind. A local backup is written to a ".tmp" file, checked,
 * optionally test-restored into a scratch database and only then moved over the target; a remote
 * one is written where it is named. A restore that would replace a database first takes a checked
 * safety backup, then restores, checks the schema and, on failure, restores the safety copy back.
 * Every restore retries while the engine reports the file in use.
 */
#include "db/SafeBackup.h"

#include "common/SafeFile.h"
#include "db/BackupFile.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SchemaCheck.h"
#include "db/SchemaUpgrade.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

QString folderOf(const QString& path) {
  // Both separators are searched, and the folder keeps its trailing one, so "C:\data\a.fdb" gives
  // "C:\data\" ready for a file name; a bare name gives an empty folder.
  const qsizetype i = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return i < 0 ? QString() : path.left(i + 1);
}

QString connectionName(const ServiceJob& job, const QString& database) {
  // A remote database is addressed as host:path; a local one by its path alone.
  return job.remote() ? job.host + u':' + database : database;
}

// The stamp has no colons or spaces, so it can be part of a file name.
QString stamp(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd_HHmmss")); }

void dropQuietly(const ServiceJob& job, const QString& database) {
  try {
    Connection c;
    c.open(connectionName(job, database), job.params);
    c.dropDatabase();
  } catch (const DbError&) {
    // When the database cannot be opened or dropped, a local file is deleted directly; a remote
    // one is left where it is.
    if (!job.remote()) QFile::remove(database);
  }
}

// The condition is read from the server's message text, not from an error code.
bool inUse(const DbError& e) { return e.message().contains(QStringLiteral("in use")); }

void restoreOnce(const ServiceJob& job, const QString& file, const QString& database,
                 const Services::LineHandler& onLine, bool replace) {
  Services services(job.host, job.params);
  // A file of this machine is read here: the engine never waits for a
  // next volume on a terminal when it is cut short.
  if (job.remote()) services.restore(file, database, onLine, replace);
  else services.restoreFromLocalFile(file, database, onLine, replace);
  services.detach();
}

// The engine may hold the file for a moment after the previous service (the
// safety backup, a failed restore) has ended; a user's connection holds it
// for good, and is reported after a few seconds.
void restoreFrom(const ServiceJob& job, const QString& file, const QString& database,
                 const Services::LineHandler& onLine, bool replace) {
  // Attempts run 0 to 10, so eleven tries 500 ms apart, about five seconds of waiting; any error
  // other than in use is thrown at once.
  for (int attempt = 0;; ++attempt) {
    try {
      restoreOnce(job, file, database, onLine, replace);
      return;
    } catch (const DbError& e) {
      if (!inUse(e) || attempt >= 10) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}

void testRestoreInto(const ServiceJob& job, const QString& file, const Services::LineHandler& onLine) {
  // The scratch database sits beside the backup and is named by time and process id, so two checks
  // running together do not meet.
  const QString scratch = folderOf(file) + QStringLiteral("ORBE_sprawdzenie_%1_%2.FDB")
                                               .arg(stamp(QDateTime::currentDateTime()))
                                               .arg(QCoreApplication::applicationPid());
  QStringList problems;
  try {
    // No replacing, so an existing file of that name is never overwritten.
    restoreFrom(job, file, scratch, onLine, false);
    problems = checkRestoredDatabase(job, scratch);
  } catch (const DbError& e) {
    dropQuietly(job, scratch);
    // The scratch database is dropped on both paths; the error keeps the server's code.
    throw DbError(QStringLiteral("Próbne odtworzenie kopii nie powiodło się:\n") + e.message(), e.code());
  }
  dropQuietly(job, scratch);
  if (!problems.isEmpty())
    throw DbError(QStringLiteral("Próbne odtworzenie kopii dało niepełną bazę danych:\n") + problems.join(u'\n'));
}

}  // namespace

QString safetyCopyPath(const QString& database, const QDateTime& when) {
  return folderOf(database) + QStringLiteral("ORBE_przed_odtworzeniem_") + stamp(when) + QStringLiteral(".FBK");
}

QStringList checkRestoredDatabase(const ServiceJob& job, const QString& database) {
  try {
    Connection c;
    c.open(connectionName(job, database), job.params);
    // An older backup gains the later additions, as on the program's next connect.
    upgradeSchema(c);
    QStringList problems = schemaProblems(c);
    c.close();
    return problems;
  } catch (const DbError& e) {
    // A database that cannot be opened is reported as a problem, not thrown, so callers treat it
    // like an incomplete one.
    return {QStringLiteral("Nie można otworzyć odtworzonej bazy danych:\n") + e.message()};
  }
}

void backupChecked(const ServiceJob& job, const Services::LineHandler& onLine, bool testRestore) {
  // The file lies on the server, so it is written under its final name with no temporary and no
  // move.
  if (job.remote()) {
    Services services(job.host, job.params);
    services.backup(job.database, job.backupFile, onLine);
    services.detach();
    if (testRestore) testRestoreInto(job, job.backupFile, onLine);
    return;
  }
  if (const QString r = SafeFile::refusal(job.backupFile); !r.isEmpty()) throw DbError(r);
  const QString partial = job.backupFile + QStringLiteral(".tmp");
  if (const QString r = SafeFile::refusal(partial); !r.isEmpty()) throw DbError(r);
  // A leftover from an earlier interrupted run is removed first.
  QFile::remove(partial);
  try {
    Services services(job.host, job.params);
    services.backup(job.database, partial, onLine);
    services.detach();
    if (const QString p = backupFileProblem(partial); !p.isEmpty())
      throw DbError(QStringLiteral("Kopia nie została zapisana poprawnie: ") + p);
    if (testRestore) testRestoreInto(job, partial, onLine);
  } catch (const DbError&) {
    // Every failure removes the partial file, so a previous backup at the target stays as it was.
    QFile::remove(partial);
    throw;
  }
  if (const QString e = SafeFile::moveInto(partial, job.backupFile, SafeFile::kPrivate); !e.isEmpty()) {
    QFile::remove(partial);
    throw DbError(e);
  }
}

RestoreOutcome restoreSafely(const ServiceJob& job, const Services::LineHandler& onLine, bool replace,
                             const QDateTime& now) {
  RestoreOutcome out;
  if (!job.remote()) {
    // A local backup file is checked before anything is touched.
    if (const QString p = backupFileProblem(job.backupFile); !p.isEmpty()) {
      out.error = p;
      return out;
    }
  }
  // Nothing to keep when there is no database yet, or when the service is
  // told not to replace one.
  const bool existed = job.remote() || QFile::exists(job.database);
  const bool keep = replace && existed;
  if (keep) {
    out.safetyCopy = safetyCopyPath(job.database, now);
    ServiceJob safety = job;
    safety.backupFile = out.safetyCopy;
    try {
      backupChecked(safety, {});
    } catch (const DbError& e) {
      out.error = QStringLiteral("Nie udało się wykonać kopii bezpieczeństwa %1; baza danych nie została zmieniona:\n%2")
                      .arg(out.safetyCopy, e.message());
      // The path is cleared so the caller is not pointed at a copy that failed.
      out.safetyCopy.clear();
      return out;
    }
  }
  bool untouched = false;
  try {
    restoreFrom(job, job.backupFile, job.database, onLine, replace);
    // Only a local file's permissions can be set here.
    if (!job.remote()) SafeFile::restrict(job.database, SafeFile::kShared);
    const QStringList problems = checkRestoredDatabase(job, job.database);
    if (problems.isEmpty()) {
      out.ok = true;
      return out;
    }
    out.error = QStringLiteral("Odtworzona baza danych jest niepełna:\n") + problems.join(u'\n');
  } catch (const DbError& e) {
    out.error = e.message();
    // The service refused to start over a database in use: nothing was replaced.
    untouched = inUse(e);
  }
  // When the service refused a database in use, nothing was replaced and nothing needs undoing.
  if (untouched) return out;
  if (!keep) {
    // There was no database here before: what the failed restore left goes.
    if (!existed) dropQuietly(job, job.database);
    return out;
  }
  // Set before the attempt, so the caller learns the copy was used even when putting it back
  // fails.
  out.safetyCopyUsed = true;
  try {
    restoreFrom(job, out.safetyCopy, job.database, {}, true);
    if (!job.remote()) SafeFile::restrict(job.database, SafeFile::kShared);
    const QStringList problems = checkRestoredDatabase(job, job.database);
    if (!problems.isEmpty()) throw DbError(problems.join(u'\n'));
  } catch (const DbError& e) {
    out.safetyCopyFailed = true;
    out.error += QStringLiteral("\nPrzywrócenie bazy danych z kopii bezpieczeństwa również się nie powiodło:\n") +
                 e.message();
  }
  return out;
}
