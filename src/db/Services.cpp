/*
 * Drives the Firebird service manager: the constructor attaches to a remote host's service_mgr or
 * to a local one through the loopback or embedded provider, and each public action starts one
 * service action on that attachment. runLines polls the running action with query calls, sends the
 * bytes of a local backup file when the service asks for input, joins the pieces of each output
 * line and hands every line to a handler; run also gathers gbak's error lines into a DbError.
 * Before returning, runLines waits until the service reports it has stopped.
 */
#include "db/Services.h"

#include "db/FbApi.h"

#include <firebird/Interface.h>
#include <iberror.h>
#include <ibase.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace Firebird;

struct Services::Impl {
  fb::Ref<IService> service;
};

namespace {

struct Login {
  QByteArray user, password;
};

// Each line is "name=value"; the name is trimmed and compared without case, the value is taken as
// written after '='. Lines without '=' and other names, such as lc_ctype, are ignored.
Login parseParams(const QStringList& params) {
  Login l;
  for (const QString& line : params) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    const QString name = line.left(eq).trimmed().toLower();
    if (name == u"user_name") l.user = line.mid(eq + 1).toUtf8();
    else if (name == u"password") l.password = line.mid(eq + 1).toUtf8();
  }
  return l;
}

// An empty user name or password is left out of the buffer; providers, when given, goes in as a
// configuration line such as "Providers=Loopback", and file names are passed as UTF-8.
IService* attach(const QString& name, const Login& l, const char* providers) {
  return fb::call([&](ThrowStatusWrapper* st) {
    fb::Xpb spb(fb::util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0));
    if (!l.user.isEmpty()) spb->insertString(st, isc_spb_user_name, l.user.constData());
    if (!l.password.isEmpty()) spb->insertString(st, isc_spb_password, l.password.constData());
    spb->insertTag(st, isc_spb_utf8_filename);
    if (providers) spb->insertString(st, isc_spb_config, providers);
    fb::Ref<IProvider> provider(fb::master()->getDispatcher());
    const QByteArray n = name.toUtf8();
    return provider->attachServiceManager(st, n.constData(), spb->getBufferLength(st), spb->getBuffer(st));
  });
}

// Only these two codes let the automatic mode fall back from the local server to the embedded
// engine.
bool isNetworkFailure(const DbError& e) { return e.code() == isc_network_error || e.code() == isc_net_connect_err; }

// The start buffer of one action: the action tag, then its file names and options.
QByteArray startBuffer(unsigned char action, const QString& database, const QString& backupFile, int options) {
  return fb::call([&](ThrowStatusWrapper* st) {
    fb::Xpb spb(fb::util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0));
    spb->insertTag(st, action);
    spb->insertString(st, isc_spb_dbname, database.toUtf8().constData());
    spb->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertTag(st, isc_spb_verbose);
    if (options) spb->insertInt(st, isc_spb_options, options);
    return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(st)), static_cast<int>(spb->getBufferLength(st)));
  });
}

const QString kBadReply = QStringLiteral("Niepoprawna odpowiedź menedżera usług.");

// The send part of one query: a poll timeout, and the input the service asked
// for (an empty piece when the input has ended).
QByteArray sendItems(QIODevice* input, unsigned requested) {
  // Timeout item: the tag, a 2-byte length of 4 and a 4-byte value, both least significant byte
  // first; with 1 second the bytes are tag, 4, 0, 1, 0, 0, 0.
  QByteArray send;
  send.append(char(isc_info_svc_timeout));
  send.append(char(4));
  send.append(char(0));
  const quint32 seconds = 1;
  for (int i = 0; i < 4; ++i) send.append(char((seconds >> (8 * i)) & 0xFF));
  if (input && requested) {
    // The buffer length is a 16-bit number, the whole send part included.
    const QByteArray data = input->read(std::min<qint64>(requested, 32 * 1024));
    send.append(char(isc_info_svc_line));
    send.append(char(data.size() & 0xFF));
    send.append(char((data.size() >> 8) & 0xFF));
    send.append(data);
  }
  send.append(char(isc_info_end));
  return send;
}

// The start buffer of an account action: the action tag, the name and perhaps a password.
QByteArray userBuffer(unsigned char action, const QString& name, const QString* password) {
  return fb::call([&](ThrowStatusWrapper* st) {
    fb::Xpb spb(fb::util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0));
    spb->insertTag(st, action);
    spb->insertString(st, isc_spb_sec_username, name.toUtf8().constData());
    if (password) spb->insertString(st, isc_spb_sec_password, password->toUtf8().constData());
    return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(st)), static_cast<int>(spb->getBufferLength(st)));
  });
}

}  // namespace

Services::Services(const QString& host, const QStringList& params, Connection::Access access)
    : d_(std::make_unique<Impl>()) {
  // Auto only: ORBE_DOSTEP_BAZY set to "embedded" or "server" fixes the way; any other value keeps
  // the automatic choice, and an explicit access is never overridden.
  if (access == Connection::Access::Auto) {
    // The same pin as for connections: an administrator or a test run may fix the way.
    const QByteArray pinned = qgetenv("ORBE_DOSTEP_BAZY");
    if (pinned == "embedded") access = Connection::Access::Embedded;
    else if (pinned == "server") access = Connection::Access::Server;
  }
  const Login l = parseParams(params);
  const QString name = managerName(host);
  IService* s = nullptr;
  // A host name goes to that host's server with no provider setting, so access makes no difference
  // then.
  if (!host.isEmpty()) {
    s = attach(name, l, nullptr);
  } else if (access == Connection::Access::Server) {
    s = attach(name, l, "Providers=Loopback");
  } else if (access == Connection::Access::Embedded) {
    s = attach(name, l, "Providers=Engine12");
  } else {
    // Auto tries a local server first; only a network failure falls back to the embedded engine,
    // so a wrong password, say, is reported as it is.
    try {
      s = attach(name, l, "Providers=Loopback");
    } catch (const DbError& viaServer) {
      // No local server answered: the embedded engine runs the service itself.
      if (!isNetworkFailure(viaServer)) throw;
      s = attach(name, l, "Providers=Engine12");
    }
  }
  d_->service.reset(s);
}

Services::~Services() {
  try {
    detach();
  } catch (...) {
  }
}

QString Services::managerName(const QString& host) {
  return host.isEmpty() ? QStringLiteral("service_mgr") : host + QStringLiteral(":service_mgr");
}

void Services::detach() {
  d_->service.finish([](IService* s, ThrowStatusWrapper* st) { s->detach(st); });
}

void Services::backup(const QString& database, const QString& backupFile, const LineHandler& onLine) {
  run(startBuffer(isc_action_svc_backup, database, backupFile, 0), onLine);
}

void Services::restore(const QString& backupFile, const QString& database, const LineHandler& onLine, bool replace) {
  // replace lets the restore overwrite an existing database; without it the restore must create a
  // new one.
  run(startBuffer(isc_action_svc_restore, database, backupFile, replace ? isc_spb_res_replace : isc_spb_res_create),
      onLine);
}

void Services::restoreFromLocalFile(const QString& localFile, const QString& database, const LineHandler& onLine,
                                    bool replace) {
  // The file is opened before the service starts, so a missing file fails at once; the backup name
  // "stdin" makes the service read the backup as input that runLines feeds from this file.
  QFile file(localFile);
  if (!file.open(QIODevice::ReadOnly))
    throw DbError(QStringLiteral("Nie można otworzyć pliku kopii %1: %2").arg(localFile, file.errorString()));
  run(startBuffer(isc_action_svc_restore, database, QStringLiteral("stdin"),
                  replace ? isc_spb_res_replace : isc_spb_res_create),
      onLine, &file);
}

bool Services::isErrorLine(const QString& line) {
  // Examples that match: "gbak: ERROR: ..." and "Exiting before completion due to errors", in any
  // case, after leading spaces.
  static const QRegularExpression rx(QStringLiteral("^\\s*(gbak:\\s*)?(ERROR:|Exiting before completion due to errors)"),
                                     QRegularExpression::CaseInsensitiveOption);
  return rx.match(line).hasMatch();
}

void Services::run(const QByteArray& start, const LineHandler& onLine, QIODevice* input) {
  QStringList errors;
  try {
    runLines(start,
             [&](const QString& line) {
               // Every line still reaches the caller's handler; error lines are only collected
               // besides.
               if (isErrorLine(line)) errors << line.trimmed();
               if (onLine) onLine(line);
             },
             input);
  } catch (const DbError& e) {
    // The service's own error, with the error lines that came before it.
    const DbError explained = fb::explainEmbeddedLock(e);
    if (errors.isEmpty()) throw explained;
    // Error lines come first, then the explained engine message, keeping the engine's code.
    throw DbError(errors.join(u'\n') + u'\n' + explained.message(), explained.code());
  }
  // Even when the service ended without an error status, error lines in its output make the action
  // fail.
  if (!errors.isEmpty()) throw DbError(errors.join(u'\n'));
}

void Services::runLines(const QByteArray& start, const LineHandler& onLine, QIODevice* input) {
  if (!d_->service) throw DbError(QStringLiteral("Brak połączenia z menedżerem usług."));
  IService* service = d_->service.get();
  fb::call([&](ThrowStatusWrapper* st) {
    service->start(st, static_cast<unsigned>(start.size()), reinterpret_cast<const unsigned char*>(start.constData()));
  });

  // The input request comes first so that the service may ask for input.
  const unsigned char withInput[] = {isc_info_svc_stdin, isc_info_svc_line};
  const unsigned char linesOnly[] = {isc_info_svc_line};
  const unsigned char* items = input ? withInput : linesOnly;
  const unsigned itemsLength = input ? sizeof withInput : sizeof linesOnly;
  // A 16 KiB reply; a longer output comes in several replies, marked truncated, and is joined in
  // line.
  std::vector<unsigned char> reply(16 * 1024);
  QByteArray line;  // a line may come in pieces when the reply cannot hold it
  unsigned requested = 0;
  for (bool finished = false; !finished;) {
    const QByteArray send = sendItems(input, requested);
    // Requested bytes are sent once; the next reply sets the count again if the service wants
    // more.
    requested = 0;
    fb::call([&](ThrowStatusWrapper* st) {
      service->query(st, static_cast<unsigned>(send.size()), reinterpret_cast<const unsigned char*>(send.constData()),
                     itemsLength, items, static_cast<unsigned>(reply.size()), reply.data());
    });
    const unsigned char* p = reply.data();
    const unsigned char* const end = p + reply.size();
    bool truncated = false;
    bool notReady = false;
    // Items are read in order, so a timeout or not-ready item before an empty line keeps that line
    // from ending the loop.
    while (p < end && *p != isc_info_end) {
      const unsigned char item = *p++;
      if (item == isc_info_svc_line) {
        if (end - p < 2) throw DbError(kBadReply);
        const int length = static_cast<int>(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), 2));
        p += 2;
        if (length < 0 || end - p < length) throw DbError(kBadReply);
        // An empty line: the service has no more output, it has finished.
        if (length == 0 && !notReady) finished = true;
        line.append(reinterpret_cast<const char*>(p), length);
        p += length;
      } else if (item == isc_info_svc_stdin) {
        if (end - p < 4) throw DbError(kBadReply);
        // The number of input bytes the service wants; the next query sends up to that many.
        requested = static_cast<unsigned>(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), 4));
        p += 4;
      } else if (item == isc_info_truncated) {
        truncated = true;
      } else if (item == isc_info_data_not_ready || item == isc_info_svc_timeout) {
        notReady = true;
        finished = false;
      } else {
        throw DbError(kBadReply);
      }
    }
    // A service waiting for input is never finished, whatever else the reply held.
    if (requested) finished = false;
    // A truncated reply keeps its partial line in line and polls at once for the rest.
    if (truncated && !finished) continue;
    // A poll that timed out may hand over part of a line: the rest follows.
    if (!line.isEmpty() && (finished || !notReady || line.endsWith('\n'))) {
      while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
      // A line is handed on when the action has finished, when the reply held no timeout, or when
      // the piece ends in a newline; trailing CR and LF are removed first.
      if (onLine) onLine(QString::fromUtf8(line));
      line.clear();
    }
    // Waits 20 ms only when the service had nothing ready and wants no input, so input and output
    // move without delay.
    if (notReady && !finished && !requested) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  waitUntilStopped(service);
}

void Services::waitUntilStopped(IService* service) {
  // The last line comes before the service's own thread has ended; an
  // embedded engine shut down under that thread crashes the process.
  const unsigned char items[] = {isc_info_svc_running};
  unsigned char reply[16];
  // At most 500 polls 10 ms apart, about five seconds, after which it returns even if the service
  // still runs.
  for (int i = 0; i < 500; ++i) {
    fb::call([&](ThrowStatusWrapper* st) {
      service->query(st, 0, nullptr, sizeof items, items, sizeof reply, reply);
    });
    // Any first byte but the running tag, isc_info_end included, counts as stopped.
    if (reply[0] != isc_info_svc_running) return;
    // A length-prefixed item or a bare 4-byte flag, depending on the engine.
    const auto* r = reinterpret_cast<const ISC_SCHAR*>(reply + 1);
    // Example: a reply of tag, 4, 0, 0, 0, 0, 0 reads as length-prefixed with flag 0, so the
    // service has stopped.
    const bool prefixed = isc_vax_integer(r, 2) == 4;
    if (isc_vax_integer(prefixed ? r + 2 : r, 4) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<unsigned char> Services::runUserAction(unsigned char action, const QString& name, const QString* password,
                                                  unsigned char item) {
  if (!d_->service) throw DbError(QStringLiteral("Brak połączenia z menedżerem usług."));
  const QByteArray start = userBuffer(action, name, password);
  IService* service = d_->service.get();
  fb::call([&](ThrowStatusWrapper* st) {
    service->start(st, static_cast<unsigned>(start.size()), reinterpret_cast<const unsigned char*>(start.constData()));
  });
  // The action's answer, or its failure, comes back with the first query.
  const unsigned char items[] = {item};
  std::vector<unsigned char> reply(8 * 1024);
  fb::call([&](ThrowStatusWrapper* st) {
    service->query(st, 0, nullptr, sizeof items, items, static_cast<unsigned>(reply.size()), reply.data());
  });
  return reply;
}

void Services::addUser(const QString& name, const QString& password) {
  runUserAction(isc_action_svc_add_user, name, &password, isc_info_svc_line);
}

void Services::setPassword(const QString& name, const QString& password) {
  runUserAction(isc_action_svc_modify_user, name, &password, isc_info_svc_line);
}

void Services::deleteUser(const QString& name) {
  runUserAction(isc_action_svc_delete_user, name, nullptr, isc_info_svc_line);
}

bool Services::userExists(const QString& name) {
  const std::vector<unsigned char> reply =
      runUserAction(isc_action_svc_display_user, name, nullptr, isc_info_svc_get_users);
  // isc_info_svc_get_users, a 2-byte length, then the records of the users
  // found: an empty list means there is no such user.
  if (reply[0] != isc_info_svc_get_users) throw DbError(QStringLiteral("Niepoprawna odpowiedź menedżera usług."));
  // A list length above zero means the service returned a record for the name.
  return isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(reply.data() + 1), 2) > 0;
}
