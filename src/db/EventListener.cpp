#include "db/EventListener.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbApi.h"

#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <firebird/Interface.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace Firebird;

struct EventListener::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  bool finished = false;
  bool delivered = false;
  std::vector<unsigned char> result;  // the event block of the last delivery
  int request = 0;                    // the request now queued; others are spent
  EventListener* target = nullptr;    // cleared (under the mutex) when the listener stops

  // Runs f(listener) on the listener's thread, unless it has stopped meanwhile.
  template <class F>
  void post(F f) {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!target) return;
    EventListener* l = target;
    QMetaObject::invokeMethod(l, [l, f] { f(l); }, Qt::QueuedConnection);
  }
};

namespace {

// The event parameter block: version 1, then per name its length, the name
// and the count last seen (four bytes, least significant first).
std::vector<unsigned char> eventBlock(const QStringList& names) {
  std::vector<unsigned char> b{1};
  for (const QString& n : names) {
    const QByteArray bytes = n.toLatin1();
    b.push_back(static_cast<unsigned char>(bytes.size()));
    b.insert(b.end(), bytes.begin(), bytes.end());
    b.insert(b.end(), 4, 0);
  }
  return b;
}

quint32 countAt(const std::vector<unsigned char>& b, size_t pos) {
  return quint32(b[pos]) | quint32(b[pos + 1]) << 8 | quint32(b[pos + 2]) << 16 | quint32(b[pos + 3]) << 24;
}

// Names whose count in `result` went past the one in `block`; the block takes
// the new counts, so the next queueing waits for newer posts only.
QStringList takeCounts(std::vector<unsigned char>& block, const std::vector<unsigned char>& result,
                       const QStringList& names) {
  QStringList changed;
  size_t pos = 1;
  for (const QString& n : names) {
    pos += 1 + static_cast<size_t>(block[pos]);
    if (pos + 4 > block.size() || pos + 4 > result.size()) break;
    if (countAt(result, pos) != countAt(block, pos)) changed << n;
    std::copy(result.begin() + pos, result.begin() + pos + 4, block.begin() + pos);
    pos += 4;
  }
  return changed;
}

// Called by Firebird on its own thread: the block is copied for the worker.
// One per queued request: a spent request, when released, is called once more
// with nothing (the remote client does so), which must not count.
class Callback final : public IEventCallbackImpl<Callback, ThrowStatusWrapper> {
 public:
  Callback(std::shared_ptr<EventListener::Shared> shared, int request)
      : shared_(std::move(shared)), request_(request) {}
  void addRef() override { ++refs_; }
  int release() override {
    if (--refs_ == 0) {
      delete this;
      return 0;
    }
    return 1;
  }
  void eventCallbackFunction(unsigned length, const unsigned char* events) override {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (request_ != shared_->request) return;
    shared_->result.assign(events, events + length);
    shared_->delivered = true;
    shared_->wake.notify_all();
  }

 private:
  std::shared_ptr<EventListener::Shared> shared_;
  const int request_;
  std::atomic<int> refs_{1};
};

// The callbacks of the last few requests stay alive a while after their
// request is released, in case the client still calls them.
class Callbacks {
 public:
  explicit Callbacks(std::shared_ptr<EventListener::Shared> shared) : shared_(std::move(shared)) {}
  ~Callbacks() {
    for (Callback* c : kept_) c->release();
  }
  // A callback for the next request, which becomes the current one.
  Callback* next() {
    int request = 0;
    {
      const std::lock_guard<std::mutex> lock(shared_->mutex);
      request = ++shared_->request;
    }
    kept_.push_back(new Callback(shared_, request));
    if (kept_.size() > 4) {
      kept_.front()->release();
      kept_.erase(kept_.begin());
    }
    return kept_.back();
  }

 private:
  std::shared_ptr<EventListener::Shared> shared_;
  std::vector<Callback*> kept_;
};

void listen(const std::shared_ptr<EventListener::Shared>& shared, const Connection::Target& target,
            const QStringList& names) {
  Callbacks callbacks(shared);
  try {
    Connection connection;
    connection.open(target);
    std::vector<unsigned char> block = eventBlock(names);
    auto queue = [&](Callback* callback) {
      return fb::call([&](ThrowStatusWrapper* st) {
        return connection.attachment()->queEvents(st, callback, static_cast<unsigned>(block.size()), block.data());
      });
    };
    fb::Ref<IEvents> events(queue(callbacks.next()));
    shared->post([](EventListener* l) { emit l->ready(); });
    // The first delivery comes at once with the counts so far: a baseline.
    bool baseline = true;
    for (;;) {
      std::vector<unsigned char> result;
      {
        std::unique_lock<std::mutex> lock(shared->mutex);
        shared->wake.wait(lock, [&] { return shared->stop || shared->delivered; });
        if (shared->stop) break;
        shared->delivered = false;
        result.swap(shared->result);
      }
      // The request still queued called with nothing: the link that carries
      // the events is gone.
      if (result.empty()) throw DbError(QStringLiteral("Połączenie, którym przychodzą powiadomienia, zostało przerwane."));
      const QStringList changed = takeCounts(block, result, names);
      // Handed on first: queueing again costs a round trip to a server, and
      // posts meanwhile are not lost (the block holds the counts seen).
      if (!changed.isEmpty() && !baseline) shared->post([changed](EventListener* l) { emit l->posted(changed); });
      baseline = false;
      Callback* next = callbacks.next();  // from here the spent request's calls do not count
      events.reset();
      events.reset(queue(next));
    }
    events.finish([](IEvents* e, ThrowStatusWrapper* st) { e->cancel(st); });
    connection.close();
  } catch (const std::exception& e) {
    const QString message = QString::fromUtf8(e.what());
    shared->post([message](EventListener* l) { emit l->failed(message); });
  }
  const std::lock_guard<std::mutex> lock(shared->mutex);
  shared->finished = true;
  shared->wake.notify_all();
}

}  // namespace

EventListener::EventListener(QStringList names, QObject* parent) : QObject(parent), names_(std::move(names)) {}

EventListener::~EventListener() { stop(); }

void EventListener::start(const Connection& connection) { start(connection.target()); }

void EventListener::start(const Connection::Target& target) {
  stop();
  shared_ = std::make_shared<Shared>();
  shared_->target = this;
  std::thread(listen, shared_, target, names_).detach();
}

void EventListener::stop() {
  if (!shared_) return;
  std::shared_ptr<Shared> s = std::move(shared_);
  std::unique_lock<std::mutex> lock(s->mutex);
  s->target = nullptr;
  s->stop = true;
  s->wake.notify_all();
  // The worker cancels and detaches; one stuck on an unreachable event port is
  // left to finish by itself (it owns what it uses).
  s->wake.wait_for(lock, std::chrono::seconds(3), [&] { return s->finished; });
}

bool EventListener::isRunning() const { return static_cast<bool>(shared_); }
