#pragma once
// Schema changes made after the first release. Each is a script in
// src/db/upgrades/ (a resource), applied in file-name order on connect when the
// database does not list it yet in ORBE_ZMIANY. Changes are additive only, so
// an older database, or a backup of one, keeps working and gains them on its
// first connect; a script's CREATE of an object that already exists is
// skipped, so a step cut short, or run by two workstations at once, completes.
// A script whose first line is "-- run-if: SELECT ..." runs only when that
// query gives a non-zero number; otherwise, or when it fails, it is left for
// a later connect and the steps after it go on (an index that cannot be built
// yet, say).
#include <QString>
#include <QStringList>

class Connection;

struct SchemaUpgrade {
  QString name;    // the file name without ".sql", e.g. "001_historia_wizyt"
  QString script;  // statements as in the schema script (SET TERM allowed)
};

// Every upgrade of this program, in order.
QList<SchemaUpgrade> schemaUpgrades();
// Names of the upgrades the database does not list yet.
QStringList missingSchemaUpgrades(Connection& connection,
                                  const QList<SchemaUpgrade>& upgrades = schemaUpgrades());
// Applies what is missing, committing after each statement and each step.
// Returns the names applied. Throws DbError naming the step that failed.
QStringList upgradeSchema(Connection& connection, const QList<SchemaUpgrade>& upgrades = schemaUpgrades());
// True when a CREATE statement makes an object the database already has
// (tables, columns, indexes, sequences, exceptions, triggers, procedures).
bool schemaObjectExists(Connection& connection, const QString& statement);
// The query of a script's "-- run-if:" first line, empty when it has none.
QString schemaUpgradeCondition(const QString& script);
