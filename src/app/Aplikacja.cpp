/*
 * Sets up the application object: its names, Qt's translations, the window icon, and a route by
 * which SIGTERM, SIGINT and SIGHUP reach the event loop. The signal handler naSygnal only writes
 * one byte into one end of a socket pair. A QSocketNotifier on the other end wakes the loop, reads
 * the byte and calls ZakonczPoSygnale. notify wraps every event delivery so that an exception
 * escaping a handler is shown through PokazBlad instead of ending the program.
 */
#include "app/Aplikacja.h"

#include "app/Tlumaczenia.h"
#include "ui/Komunikaty.h"

#include <QIcon>
#include <QSocketNotifier>
#include <csignal>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until socketpair succeeds; the signal handler writes to [0] and the notifier
// reads [1].
int gniazdaSygnalu[2] = {-1, -1};

void naSygnal(int) {
  const char znak = 1;
  [[maybe_unused]] const ssize_t n = ::write(gniazdaSygnalu[0], &znak, 1);
}

}  // namespace

static void initResources() { Q_INIT_RESOURCE(orbe); }

Aplikacja::Aplikacja(int& argc, char** argv) : QApplication(argc, argv) {
  initResources();
  setApplicationName(QStringLiteral("ORBE"));
  setApplicationDisplayName(QStringLiteral("ORBE"));
  setOrganizationName(QStringLiteral("Halvik"));
  Tlumaczenia::Zaladuj(*this);
  // The menu entry's name and icon, so the desktop shows the window under them.
  setDesktopFileName(QStringLiteral("orbe"));
  QIcon ikona;
  for (const char* plik : {":/ikony/orbe-32.png", ":/ikony/orbe-256.png"}) ikona.addFile(QString::fromLatin1(plik));
  setWindowIcon(ikona);
  // If socketpair fails, no handler is installed and the three signals keep their default action.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gniazdaSygnalu) == 0) {
    auto* powiadamiacz = new QSocketNotifier(gniazdaSygnalu[1], QSocketNotifier::Read, this);
    connect(powiadamiacz, &QSocketNotifier::activated, this, [] {
      char znak;
      [[maybe_unused]] const ssize_t n = ::read(gniazdaSygnalu[1], &znak, 1);
      ZakonczPoSygnale();
    });
    struct sigaction akcja = {};
    akcja.sa_handler = naSygnal;
    sigemptyset(&akcja.sa_mask);
    // With SA_RESTART, a system call interrupted by the signal resumes instead of failing with
    // EINTR.
    akcja.sa_flags = SA_RESTART;
    for (int sygnal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sygnal, &akcja, nullptr);
  }
}

void Aplikacja::ZakonczPoSygnale() {
  // Every event loop is told to end first, so that no box a closing window
  // might show waits for an answer nobody will give.
  quit();
  closeAllWindows();
}

void PokazBlad(const std::exception_ptr& blad) {
  try {
    std::rethrow_exception(blad);
  } catch (const std::exception& e) {
    komunikaty().blad(QString::fromUtf8(e.what()));
  } catch (...) {
    komunikaty().blad(QString());
  }
}

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (...) {
    PokazBlad(std::current_exception());
  }
  // Reached only after an exception; the event then counts as not handled.
  return false;
}
