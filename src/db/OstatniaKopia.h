#pragma once
// The record of good backups kept in the database itself (ORBE_KOPIE), so
// that every workstation sees when the last one was made, wherever it ran.
#include "db/SafeBackup.h"

#include <QDateTime>
#include <optional>

class Connection;

// Writes one good backup of the job's database; empty on success, otherwise
// the reason (the backup itself stays good).
QString ZapiszOstatniaKopie(const ServiceJob& zadanie, bool sprawdzona = false,
                            const QDateTime& kiedy = QDateTime::currentDateTime());
// When the last good backup was made; nothing when none is recorded.
std::optional<QDateTime> OstatniaKopia(Connection& polaczenie);
