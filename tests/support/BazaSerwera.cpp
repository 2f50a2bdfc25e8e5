/*
 * Prepares a clinic database file in a temporary folder that the Firebird server's own user can
 * reach, and builds the name by which that server opens such a file.
 */
#include "support/BazaSerwera.h"

#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"

#include <QFile>
#include <QTemporaryDir>

QString UtworzBazeDlaSerwera(const QTemporaryDir& dir) {
  // The server runs as its own user: it must reach the folder and the file.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::WriteOther | QFile::ReadGroup | QFile::ExeGroup);
  const QString sciezka = dir.filePath(QStringLiteral("ORBE.FDB"));
  createClinicDatabase(sciezka, DomyslneParametryPolaczenia(), false);
  QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  return sciezka;
}

QString NazwaNaSerwerze(const QString& sciezka) {
  return QString::fromUtf8(qgetenv("ORBE_TEST_SERWER")) + u':' + sciezka;
}
