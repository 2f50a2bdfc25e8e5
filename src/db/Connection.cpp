/*
 * Opens a Firebird attachment through the dispatcher with a chosen provider list and starts its
 * one transaction. It records the database, parameters and provider used, so target can reproduce
 * the same route. Each open bumps generation and reapplies the stored USER_SESSION variables;
 * close emits closing, rolls back and detaches. Static helpers create a database or switch forced
 * writes through the embedded engine, each with its own short-lived attachment.
 */
#include "db/Connection.h"

#include "db/FbApi.h"
#include "db/Statement.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <firebird/Interface.h>
#include <iberror.h>
#include <ibase.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace Firebird;

struct Connection::Impl {
  fb::Ref<IAttachment> attachment;
  fb::Ref<ITransaction> transaction;
};

namespace {

constexpr const char* kEmbedded = "Providers=Engine12";
// The embedded engine is this program's own: a page cache that holds the
// register's indexes (8 KB pages: 128 MB), so that writing many patients (an
// import, the demo) does not write the same pages out again and again. The
// engine takes it from the attachment's config text only (the DPB's buffer
// count is ignored). A server keeps its own setting.
constexpr const char* kEmbeddedConfig = "Providers=Engine12\nDefaultDbCachePages=16384";

struct Dpb {
  // charset starts as WIN1250 and is kept unless an lc_ctype line replaces it.
  QByteArray user, password, charset = "WIN1250", role;
};

Dpb parseParams(const QStringList& params) {
  Dpb d;
  for (const QString& line : params) {
    const qsizetype eq = line.indexOf(u'=');
    // Lines without '=' are skipped; names are trimmed and lower-cased, values are the rest of the
    // line in UTF-8, and a later line for the same name wins.
    if (eq < 0) continue;
    const QString name = line.left(eq).trimmed().toLower();
    const QByteArray value = line.mid(eq + 1).toUtf8();
    if (name == u"user_name") d.user = value;
    else if (name == u"password") d.password = value;
    else if (name == u"lc_ctype") d.charset = value;
    else if (name == u"sql_role_name") d.role = value;
  }
  return d;
}

// Attaches (or creates) with the given provider list; empty = the client's default.
IAttachment* attach(const QString& database, const Dpb& p, const char* providers, bool create, int forcedWrites = -1) {
  return fb::call([&](ThrowStatusWrapper* st) {
    fb::Xpb dpb(fb::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0));
    if (!p.user.isEmpty()) dpb->insertString(st, isc_dpb_user_name, p.user.constData());
    if (!p.password.isEmpty()) dpb->insertString(st, isc_dpb_password, p.password.constData());
    if (!p.charset.isEmpty()) dpb->insertString(st, isc_dpb_lc_ctype, p.charset.constData());
    if (!p.role.isEmpty()) dpb->insertString(st, isc_dpb_sql_role_name, p.role.constData());
    // The embedded list is swapped for its config text so the page cache setting travels with it;
    // any other list is passed as given, and no list leaves the client's default.
    if (providers && std::strcmp(providers, kEmbedded) == 0)
      dpb->insertString(st, isc_dpb_config, kEmbeddedConfig);
    else if (providers)
      dpb->insertString(st, isc_dpb_config, providers);
    // -1 leaves the database's setting untouched; 0 or 1 sets it.
    if (forcedWrites >= 0) dpb->insertInt(st, isc_dpb_force_write, forcedWrites);
    if (create) {
      // A new database always starts without forced writes, whatever forcedWrites says.
      dpb->insertInt(st, isc_dpb_force_write, 0);
      dpb->insertInt(st, isc_dpb_sql_dialect, 3);
      dpb->insertString(st, isc_dpb_set_db_charset, "WIN1250");
      dpb->insertInt(st, isc_dpb_page_size, 8192);
    }
    fb::Ref<IProvider> provider(fb::master()->getDispatcher());
    const QByteArray name = database.toUtf8();
    IAttachment* a = create ? provider->createDatabase(st, name.constData(), dpb->getBufferLength(st), dpb->getBuffer(st))
                            : provider->attachDatabase(st, name.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
    return a;
  });
}

// Only a failure to reach a server allows the embedded fallback; other errors, such as a refused
// login, are rethrown as they are.
bool isNetworkFailure(const DbError& e) { return e.code() == isc_network_error || e.code() == isc_net_connect_err; }

}  // namespace

Connection::Connection(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {}

Connection::~Connection() {
  try {
    close();
  } catch (...) {
  }
}

void Connection::exitProcess(int code) {
  // _exit skips the C library's stream flushing, so every open stream is flushed first.
  std::fflush(nullptr);
  ::_exit(code);
}

void Connection::useEmbeddedLockFolder(const QString& folder) {
  // Root's engine hands its lock files to the firebird user, which the group
  // could not open: root keeps the engine's default place.
  if (::geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK") || !QFileInfo(folder).isDir()) return;
  qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

bool Connection::isRemoteName(const QString& database) {
  // Local files here are absolute paths; anything else with a colon names a host.
  return !database.startsWith(u'/') && database.contains(u':');
}

void Connection::open(const QString& database, const QStringList& params, Access access) {
  // Any earlier attachment is closed first, rolling back its uncommitted work.
  close();
  if (access == Access::Auto) {
    // An administrator (or a test run) may pin the way local files are opened.
    const QByteArray pinned = qgetenv("ORBE_DOSTEP_BAZY");
    if (pinned == "embedded") access = Access::Embedded;
    else if (pinned == "server") access = Access::Server;
  }
  const Dpb p = parseParams(params);
  const char* loopback = "Providers=Loopback";
  IAttachment* a = nullptr;
  const char* used = nullptr;
  if (isRemoteName(database) || access == Access::Server) {
    // A remote name goes through the client's default providers; a local file forced to a server
    // goes through Loopback.
    used = isRemoteName(database) ? nullptr : loopback;
    a = attach(database, p, used, false);
  } else if (access == Access::Embedded) {
    try {
      used = kEmbedded;
      a = attach(database, p, used, false);
    } catch (const DbError& e) {
      throw fb::explainEmbeddedLock(e);
    }
  } else {
    try {
      used = loopback;
      a = attach(database, p, used, false);
    } catch (const DbError& viaServer) {
      // No local server answered: the embedded engine opens the file itself.
      if (!isNetworkFailure(viaServer)) throw;
      try {
        used = kEmbedded;
        a = attach(database, p, used, false);
      } catch (const DbError& e) {
        throw fb::explainEmbeddedLock(e);
      }
    }
  }
  d_->attachment.reset(a);
  // Read committed with record versions sees the latest committed data; nowait makes a lock
  // conflict fail at once instead of waiting.
  d_->transaction.reset(fb::call([&](ThrowStatusWrapper* st) {
    fb::Xpb tpb(fb::util()->getXpbBuilder(st, IXpbBuilder::TPB, nullptr, 0));
    tpb->insertTag(st, isc_tpb_read_committed);
    tpb->insertTag(st, isc_tpb_rec_version);
    tpb->insertTag(st, isc_tpb_nowait);
    tpb->insertTag(st, isc_tpb_write);
    return a->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
  }));
  database_ = database;
  params_ = params;
  // providers_ points at one of the constant strings used above, or is null for a remote name, so
  // it stays valid after open returns.
  providers_ = used;
  ++generation_;
  // Variables set while closed, or on the previous attachment, are applied again here.
  for (const auto& [name, value] : sessionVariables_) applySessionVariable(name, value);
}

Connection::Target Connection::target() const {
  if (!isOpen()) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  Target t{database_, params_, Access::Auto, sessionVariables_};
  // A null list (remote name) stays Auto and Loopback maps to Server, so a copy opened from this
  // target reaches a local file the same way.
  if (providers_) t.access = std::strcmp(providers_, kEmbedded) == 0 ? Access::Embedded : Access::Server;
  return t;
}

void Connection::open(const Target& target) {
  // Set before open, so open's last step applies them to the new attachment.
  sessionVariables_ = target.sessionVariables;
  open(target.database, target.params, target.access);
}

void Connection::setSessionVariable(const QString& name, const QString& value) {
  for (auto& v : sessionVariables_)
    if (v.first == name) v.second = value;
  bool known = false;
  for (const auto& v : sessionVariables_) known = known || v.first == name;
  // An existing entry is updated in place and a new name is appended, so the order in which names
  // were first set is kept.
  if (!known) sessionVariables_.append({name, value});
  if (isOpen()) applySessionVariable(name, value);
}

void Connection::applySessionVariable(const QString& name, const QString& value) {
  Statement st(*this, QStringLiteral("select rdb$set_context('USER_SESSION', cast(:n as varchar(80)), "
                                     "cast(:v as varchar(255))) from rdb$database"));
  st.setParam(QStringLiteral("n"), name);
  // An empty value binds NULL, which clears the variable; longer values are cut to the 255
  // characters the cast allows.
  st.setParam(QStringLiteral("v"), value.isEmpty() ? QVariant() : QVariant(value.left(255)));
  st.execute();
}

void Connection::close() {
  if (!d_->attachment) return;
  // Sent before anything is released, so listeners close while the attachment still exists.
  emit closing();
  try {
    d_->transaction.finish([](ITransaction* t, ThrowStatusWrapper* st) { t->rollback(st); });
  } catch (...) {
    // When the rollback fails, the attachment is still detached before the error goes on.
    d_->attachment.finish([](IAttachment* a, ThrowStatusWrapper* st) { a->detach(st); });
    throw;
  }
  d_->attachment.finish([](IAttachment* a, ThrowStatusWrapper* st) { a->detach(st); });
}

void Connection::dropDatabase() {
  if (!d_->attachment) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  emit closing();
  // A failed rollback is ignored here, since the database is deleted anyway.
  try {
    d_->transaction.finish([](ITransaction* t, ThrowStatusWrapper* st) { t->rollback(st); });
  } catch (...) {
  }
  d_->attachment.finish([](IAttachment* a, ThrowStatusWrapper* st) { a->dropDatabase(st); });
}

bool Connection::isOpen() const { return static_cast<bool>(d_->attachment); }

void Connection::commitRetaining() {
  if (!d_->transaction) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  fb::call([&](ThrowStatusWrapper* st) { d_->transaction->commitRetaining(st); });
}

void Connection::rollbackRetaining() {
  if (!d_->transaction) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  fb::call([&](ThrowStatusWrapper* st) { d_->transaction->rollbackRetaining(st); });
}

void Connection::createDatabase(const QString& path, const QStringList& params) {
  // Created through the embedded engine and detached at once, so the file is left closed.
  fb::Ref<IAttachment> a(attach(path, parseParams(params), kEmbedded, true));
  a.finish([](IAttachment* p, ThrowStatusWrapper* st) { p->detach(st); });
}

void Connection::setForcedWrites(const QString& path, const QStringList& params, bool on) {
  fb::Ref<IAttachment> a(attach(path, parseParams(params), kEmbedded, false, on ? 1 : 0));
  a.finish([](IAttachment* p, ThrowStatusWrapper* st) { p->detach(st); });
}

IAttachment* Connection::attachment() const {
  if (!d_->attachment) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  return d_->attachment.get();
}

ITransaction* Connection::transaction() const {
  if (!d_->transaction) throw DbError(QStringLiteral("Brak połączenia z bazą danych."));
  return d_->transaction.get();
}
