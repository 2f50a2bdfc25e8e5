#pragma once
// Backup and restore through the Firebird service manager, with the verbose
// output handed line by line to a callback. The local service manager runs
// in a local server when one answers and in the embedded engine otherwise;
// a remote one is "host:service_mgr" over TCP. The engine reports some
// failures only as "ERROR:" lines of its output and still ends normally:
// such a run throws DbError with those lines.
#include "db/Connection.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class IService;
}

class Services {
 public:
  using LineHandler = std::function<void(const QString& line)>;

  // `params` are the name=value lines of the connection (user_name, password;
  // others ignored). An empty host is the local service manager.
  Services(const QString& host, const QStringList& params, Connection::Access access = Connection::Access::Auto);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Backs the database (a path as the service manager's machine sees it) up
  // into one file; returns when the output has ended.
  void backup(const QString& database, const QString& backupFile, const LineHandler& onLine);
  // Restores one backup file into the database. With `replace` an existing
  // database is replaced; without it the service refuses to overwrite one.
  void restore(const QString& backupFile, const QString& database, const LineHandler& onLine, bool replace = true);
  // The same from a file of this machine, read here and handed to the service
  // as its standard input: the engine never opens the file itself, so a file
  // cut short ends the service with an error instead of asking for the next
  // volume on a terminal.
  void restoreFromLocalFile(const QString& localFile, const QString& database, const LineHandler& onLine,
                            bool replace = true);

  // Accounts of the server's security database (an administrator's login):
  // adding fails when the name is taken, changing and removing when it is not.
  void addUser(const QString& name, const QString& password);
  void setPassword(const QString& name, const QString& password);
  void deleteUser(const QString& name);
  bool userExists(const QString& name);

  // Detaches from the service manager (also done by the destructor).
  void detach();

  // "service_mgr" for the local machine, "host:service_mgr" otherwise.
  static QString managerName(const QString& host);
  // True for an output line that reports a failure ("gbak: ERROR:...").
  static bool isErrorLine(const QString& line);

 private:
  void run(const QByteArray& startBuffer, const LineHandler& onLine, QIODevice* input = nullptr);
  void runLines(const QByteArray& startBuffer, const LineHandler& onLine, QIODevice* input);
  // Starts an account action and returns the reply to one query for `item`.
  std::vector<unsigned char> runUserAction(unsigned char action, const QString& name, const QString* password,
                                           unsigned char item);
  static void waitUntilStopped(Firebird::IService* service);

  struct Impl;
  std::unique_ptr<Impl> d_;
};
