#pragma once
// A clinic database for the tests on a Firebird server: made in a folder the
// server's own user can reach, with a file it can read and write.
#include <QString>

class QTemporaryDir;

// Creates ORBE.FDB in the folder; returns its local path.
QString UtworzBazeDlaSerwera(const QTemporaryDir& dir);
// The name of a local file through the server named by ORBE_TEST_SERWER.
QString NazwaNaSerwerze(const QString& sciezka);
