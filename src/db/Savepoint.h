#pragma once
// One step of work inside the connection's one transaction, undone as a whole
// when it fails: a savepoint that the destructor rolls back to unless
// release() was reached. Steps nest; each has a name of its own.
#include <QString>

class Connection;

class Savepoint {
 public:
  explicit Savepoint(Connection& connection);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  // The step succeeded: its work stays in the transaction.
  void release();

 private:
  Connection& connection_;
  QString name_;
  bool open_ = true;
};
