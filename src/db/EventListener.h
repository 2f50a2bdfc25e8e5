#pragma once
// Firebird events (POST_EVENT in triggers) of one database, so a screen can
// follow what other workstations commit. The listener opens an attachment of
// its own, the way the given connection opened its database, and waits in a
// thread of its own: a server whose event port cannot be reached (a firewall)
// then holds up nothing but the listener. Each delivery is queued again at once
// and handed to the user-interface thread with a queued signal.
#include "db/Connection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class EventListener : public QObject {
  Q_OBJECT
 public:
  explicit EventListener(QStringList names, QObject* parent = nullptr);
  ~EventListener() override;

  // Starts listening on a new attachment opened like `connection` (restarts
  // when already listening). Returns at once; ready() or failed() follows.
  void start(const Connection& connection);
  void start(const Connection::Target& target);
  // Stops listening; nothing is signalled afterwards.
  void stop();
  bool isRunning() const;
  const QStringList& names() const { return names_; }

  // What the listener shares with its thread (internal).
  struct Shared;

 signals:
  // The events are queued: deliveries will follow every commit that posts one.
  void ready();
  // Names of the events posted (committed) since the previous delivery.
  void posted(const QStringList& names);
  // Events cannot be had (the attachment, the event port, or a lost link);
  // the listener has stopped.
  void failed(const QString& message);

 private:
  QStringList names_;
  std::shared_ptr<Shared> shared_;
};
