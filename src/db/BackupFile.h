#pragma once
// What a Firebird backup file of this machine looks like from outside,
// checked before any database is touched: a regular, readable file, whole
// 512-byte blocks (the engine writes nothing else), and the engine's backup
// header at its start.
#include <QString>

// The reason `path` is not a usable backup file, or an empty string.
QString backupFileProblem(const QString& path);
