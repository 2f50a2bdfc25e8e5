/*
 * Finds the upgrade scripts among the program's resources, reads which of them a database has
 * recorded in ORBE_ZMIANY, and applies the rest in name order. Every statement of a step goes
 * through runIdempotent, which first asks schemaObjectExists whether the object is there and
 * commits each statement it runs; a step's name is recorded only after all its statements have
 * run. A step whose run-if query gives zero, or whose failure came from another attachment holding
 * an object, is left unrecorded for a later call, while any other failure stops the run with a
 * DbError.
 */
#include "db/SchemaUpgrade.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Statement.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <ibase.h>
#include <QSet>

static void initResources() { Q_INIT_RESOURCE(orbe); }

static const QString kMarkTable = QStringLiteral("ORBE_ZMIANY");

QList<SchemaUpgrade> schemaUpgrades() {
  initResources();
  QList<SchemaUpgrade> out;
  QDir dir(QStringLiteral(":/db/upgrades"));
  // Only .sql files are taken, sorted by file name, and that order is the order in which the steps
  // run.
  const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& f : files) {
    QFile file(dir.filePath(f));
    if (!file.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Brak skryptu zmiany bazy danych: %1").arg(f));
    out.append({f.chopped(4), QString::fromUtf8(file.readAll())});
  }
  return out;
}

static bool exists(Connection& c, const QString& sql, const QStringList& names) {
  Statement st(c, sql);
  // Parameters are named n0, n1, … in the order of names and bound upper-cased, the case in which
  // unquoted names are stored.
  for (int i = 0; i < names.size(); ++i) st.setParam(QStringLiteral("n%1").arg(i), names[i].toUpper());
  st.execute();
  return !st.rows().isEmpty() && st.rows().first().value(0).toInt() > 0;
}

static bool tableExists(Connection& c, const QString& table) {
  return exists(c, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :n0"), {table});
}

bool schemaObjectExists(Connection& c, const QString& statement) {
  // Quoted names are not used by the scripts; plain names are upper case.
  static const QRegularExpression createRx(
      QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?(?:ASC(?:ENDING)?\\s+|DESC(?:ENDING)?\\s+)?"
                     "(TABLE|INDEX|SEQUENCE|GENERATOR|EXCEPTION|TRIGGER|PROCEDURE)\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression addColumnRx(
      QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+(?!CONSTRAINT\\b)(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression addConstraintRx(
      QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+CONSTRAINT\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  // An ALTER TABLE … ADD of a column is tried first; its pattern refuses ADD CONSTRAINT, which the
  // next pattern takes. A statement that none of the three patterns match counts as absent, so it
  // is always run.
  if (const auto m = addColumnRx.match(statement); m.hasMatch())
    return exists(c,
                  QStringLiteral("select count(*) from RDB$RELATION_FIELDS "
                                 "where RDB$RELATION_NAME = :n0 and RDB$FIELD_NAME = :n1"),
                  {m.captured(1), m.captured(2)});
  if (const auto m = addConstraintRx.match(statement); m.hasMatch())
    return exists(c, QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = :n0"),
                  {m.captured(2)});
  const auto m = createRx.match(statement);
  if (!m.hasMatch()) return false;
  const QString kind = m.captured(1).toUpper();
  const QString name = m.captured(2);
  if (kind == u"TABLE") return tableExists(c, name);
  if (kind == u"INDEX")
    return exists(c, QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = :n0"), {name});
  if (kind == u"SEQUENCE" || kind == u"GENERATOR")
    return exists(c, QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = :n0"), {name});
  if (kind == u"EXCEPTION")
    return exists(c, QStringLiteral("select count(*) from RDB$EXCEPTIONS where RDB$EXCEPTION_NAME = :n0"), {name});
  if (kind == u"TRIGGER")
    return exists(c, QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = :n0"), {name});
  // Any kind left here is PROCEDURE, the last one the pattern allows.
  return exists(c, QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :n0"), {name});
}

static QSet<QString> appliedUpgrades(Connection& c) {
  QSet<QString> out;
  // A database that has never been upgraded has no mark table and so no applied steps.
  if (!tableExists(c, kMarkTable)) return out;
  Statement st(c, QStringLiteral("select NAZWA from ORBE_ZMIANY"));
  st.execute();
  for (const Row& r : st.rows()) out.insert(r.value(0).toString().trimmed());
  return out;
}

QStringList missingSchemaUpgrades(Connection& c, const QList<SchemaUpgrade>& all) {
  const QSet<QString> applied = appliedUpgrades(c);
  QStringList out;
  for (const SchemaUpgrade& u : all)
    if (!applied.contains(u.name)) out << u.name;
  return out;
}

// Runs one statement unless it creates what is there; a failure is forgiven
// when the object turns out to exist after all (another workstation made it).
static void runIdempotent(Connection& c, const QString& sql) {
  if (schemaObjectExists(c, sql)) return;
  try {
    Statement st(c, sql);
    st.execute();
    c.commitRetaining();
  } catch (const DbError&) {
    // The failed statement is rolled back before the recheck; it is thrown again only when the
    // object is still missing.
    c.rollbackRetaining();
    if (!schemaObjectExists(c, sql)) throw;
  }
}

QString schemaUpgradeCondition(const QString& script) {
  static const QRegularExpression rx(QStringLiteral("^\\s*--\\s*run-if:\\s*(.+)$"),
                                     QRegularExpression::CaseInsensitiveOption);
  // Only the first line counts: "-- run-if: select count(*) from T" yields "select count(*) from
  // T".
  const auto m = rx.match(script.section(u'\n', 0, 0));
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

static bool conditionHolds(Connection& c, const QString& query) {
  Statement st(c, query);
  st.execute();
  // No row gives false, as does a zero in the first column.
  return !st.rows().isEmpty() && st.rows().first().value(0).toLongLong() != 0;
}

// A procedure or trigger that another attachment has compiled cannot be
// altered until that attachment lets it go.
static bool inUseElsewhere(const DbError& e) {
  return e.code() == isc_lock_conflict || e.code() == isc_obj_in_use || e.code() == isc_deadlock;
}

QStringList upgradeSchema(Connection& c, const QList<SchemaUpgrade>& all) {
  QStringList done;
  QSet<QString> applied = appliedUpgrades(c);
  bool missing = false;
  // When every step is recorded, not even the mark table is touched.
  for (const SchemaUpgrade& u : all) missing = missing || !applied.contains(u.name);
  if (!missing) return done;
  runIdempotent(c, QStringLiteral("CREATE TABLE ORBE_ZMIANY (NAZWA VARCHAR(63) NOT NULL PRIMARY KEY, "
                                  "WYKONANO TIMESTAMP DEFAULT CURRENT_TIMESTAMP)"));
  for (const SchemaUpgrade& u : all) {
    if (applied.contains(u.name)) continue;
    const QString condition = schemaUpgradeCondition(u.script);
    // A step whose condition gives zero is neither run nor recorded nor listed in the result; the
    // next call tries it again.
    if (!condition.isEmpty() && !conditionHolds(c, condition)) continue;
    try {
      for (const QString& sql : splitSqlScript(u.script)) runIdempotent(c, sql);
      // update or insert keeps one row per name when two workstations record the same step.
      Statement mark(c, QStringLiteral("update or insert into ORBE_ZMIANY (NAZWA) values (:n) matching (NAZWA)"));
      mark.setParam(QStringLiteral("n"), u.name);
      mark.execute();
      c.commitRetaining();
    } catch (const DbError& e) {
      c.rollbackRetaining();
      // The list is read again after the rollback, since another workstation may have recorded
      // this step meanwhile.
      applied = appliedUpgrades(c);
      if (applied.contains(u.name)) continue;  // finished by another workstation
      // A step that waits for its condition is tried again at the next connect
      // (the condition may have turned false meanwhile, or its table was busy),
      // and so is one that changes what another workstation is using now.
      if (!condition.isEmpty() || inUseElsewhere(e)) continue;
      // Any other failure stops the loop; the steps after it are not tried, and the engine's error
      // code is kept.
      throw DbError(QStringLiteral("Nie udało się uzupełnić struktury bazy danych (%1):\n%2").arg(u.name, e.message()),
                    e.code());
    }
    done << u.name;
  }
  return done;
}
