/*
 * Starts orbe-admin from the build's bin folder, feeds it the given input, waits up to five
 * minutes and collects the exit code, output and errors.
 */
#include "support/OrbeAdminTestowy.h"

#include <QProcess>
#include <QProcessEnvironment>

WynikOrbeAdmin UruchomOrbeAdmin(const QStringList& argumenty, const QString& katalogDanych, const QByteArray& wejscie) {
  QProcess p;
  if (!katalogDanych.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORBE_DATA_DIR"), katalogDanych);
    p.setProcessEnvironment(env);
  }
  p.start(QStringLiteral(ORBE_BIN_DIR "/orbe-admin"), argumenty);
  if (p.waitForStarted() && !wejscie.isEmpty()) p.write(wejscie);
  // The channel is closed even when there is no input, so a program reading standard input sees
  // its end instead of waiting for more.
  p.closeWriteChannel();
  if (!p.waitForFinished(300000)) {
    p.kill();
    p.waitForFinished();
    return {-1, QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("orbe-admin nie zakończył się")};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}
