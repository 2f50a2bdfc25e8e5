#pragma once
// One connection to a Firebird database with its one transaction (read
// committed, record versions, no wait). Closing the connection rolls back what
// is not committed. A local file is opened through a local server when one
// answers and through the embedded engine otherwise.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

class Connection : public QObject {
  Q_OBJECT
 public:
  enum class Access { Auto, Embedded, Server };

  explicit Connection(QObject* parent = nullptr);
  ~Connection() override;

  // `params` are name=value lines: user_name, password, lc_ctype (others ignored).
  void open(const QString& database, const QStringList& params, Access access = Access::Auto);
  // How an open connection reached its database: another attachment opened
  // with it goes the same way (same parameters, same local server or embedded
  // engine) and carries the same session variables. Plain values, so another
  // thread may open with a copy.
  struct Target {
    QString database;
    QStringList params;
    Access access = Access::Auto;
    QList<QPair<QString, QString>> sessionVariables;
  };
  Target target() const;
  void open(const Target& target);
  void openLike(const Connection& other) { open(other.target()); }
  void close();
  // Deletes the open database (a scratch copy) and closes the connection.
  void dropDatabase();
  bool isOpen() const;
  const QString& databaseName() const { return database_; }

  void commitRetaining();
  void rollbackRetaining();

  // A USER_SESSION context variable of the attachment, set now when open and
  // again after every open, so triggers can read it with RDB$GET_CONTEXT.
  // An empty value clears it (NULL).
  void setSessionVariable(const QString& name, const QString& value);

  // Creates an empty database file (dialect 3, WIN1250) and leaves it closed.
  // Forced (synchronous) writes are off: building a schema would otherwise wait
  // for the disk at every commit; setForcedWrites turns them on afterwards.
  static void createDatabase(const QString& path, const QStringList& params);
  // Switches the database's synchronous writes (needs the file to be free).
  static void setForcedWrites(const QString& path, const QStringList& params, bool on);

  // Ends the process once every connection is closed. The embedded engine
  // unloads itself at exit while some of its threads may still run, which
  // now and then crashes a process that has finished its work; everything is
  // on disk after the last detach, so the process leaves without that step.
  [[noreturn]] static void exitProcess(int code);

  // The embedded engine keeps its lock files in `folder` when that folder
  // exists and FIREBIRD_LOCK names no other place: a data folder shared by a
  // group of users carries one, since the engine's default place belongs to
  // whoever made it first. Root keeps the default. Call before the first
  // connection.
  static void useEmbeddedLockFolder(const QString& folder);

  // True for "host:path" names; a local file is an absolute path.
  static bool isRemoteName(const QString& database);

  // Changes on every open, so prepared statements know to prepare again.
  quint64 generation() const { return generation_; }

  Firebird::IAttachment* attachment() const;
  Firebird::ITransaction* transaction() const;

 signals:
  // Sent before the connection closes, so that every open query closes too.
  void closing();

 private:
  void applySessionVariable(const QString& name, const QString& value);

  struct Impl;
  std::unique_ptr<Impl> d_;
  QString database_;
  QStringList params_;
  const char* providers_ = nullptr;  // the provider list the open used
  QList<QPair<QString, QString>> sessionVariables_;
  quint64 generation_ = 0;
};
