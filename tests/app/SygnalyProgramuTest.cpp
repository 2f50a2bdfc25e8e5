// The real program ended by a signal while it waits at start-up on a missing
// database, where it offers its error box and the database window again and
// again: it closes as its close box would, writes its settings and exits.
#include "common/Win1250.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Processor time used so far by the process (user and system ticks), -1 when gone.
long long czasProcesora(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray stat = f.readAll();
  // The fields after the command name, which is in parentheses and may hold spaces.
  const QList<QByteArray> pola = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return pola.size() > 12 ? pola[11].toLongLong() + pola[12].toLongLong() : -1;
}

// Waits until the program sits in an event loop (its processor time stands
// still for a second): the start-up has run and shows its error box.
bool czekajNaBezczynnosc(qint64 pid) {
  long long poprzedni = -1;
  int bezZmian = 0;
  for (int i = 0; i < 120; ++i) {
    QTest::qWait(250);
    const long long teraz = czasProcesora(pid);
    if (teraz < 0) return false;
    bezZmian = teraz == poprzedni ? bezZmian + 1 : 0;
    poprzedni = teraz;
    if (bezZmian >= 4 && i >= 8) return true;
  }
  return false;
}

}  // namespace

TEST(SygnalyProgramu, SigtermAndSigintEndTheProgramWaitingOnAMissingDatabase) {
  for (int sygnal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sygnal);
    QTemporaryDir dir;
    const QString ini = dir.filePath("orbe.ini");
    ASSERT_TRUE(Win1250::zapiszBajty(ini, "[FB]\r\nDir=brak\r\n"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORBE_DATA_DIR", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORBE_DOSTEP_BAZY", "embedded");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORBE_BIN_DIR "/orbe"), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(czekajNaBezczynnosc(program.processId()));
    ASSERT_TRUE(QFile::remove(ini));
    ::kill(static_cast<pid_t>(program.processId()), sygnal);
    const bool zakonczony = program.waitForFinished(15000);
    if (!zakonczony) {
      program.kill();
      program.waitForFinished();
    }
    EXPECT_TRUE(zakonczony);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(ini));  // written on the way out, as the close box does
  }
}
