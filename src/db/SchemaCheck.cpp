/*
 * Derives the tables, indexes and triggers a database should have from the CREATE statements of
 * the schema and upgrade scripts, then looks each one up in the system tables of an open database.
 * The connection overload of expectedSchemaObjects leaves out conditional upgrades that the
 * database has not listed as applied. schemaProblems turns every gap into one line of text, adds a
 * line when the database is not online, and sorts the result.
 */
#include "db/SchemaCheck.h"

#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Only a statement that begins with CREATE TABLE, INDEX or TRIGGER counts; columns added by ALTER
// TABLE, sequences and procedures are not checked here. Names are upper-cased and kept once across
// all scripts.
void collect(const QString& script, SchemaObjects& out) {
  static const QRegularExpression createRx(
      QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?(?:ASC(?:ENDING)?\\s+|DESC(?:ENDING)?\\s+)?"
                     "(TABLE|INDEX|TRIGGER)\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  for (const QString& sql : splitSqlScript(script)) {
    const auto m = createRx.match(sql);
    if (!m.hasMatch()) continue;
    const QString kind = m.captured(1).toUpper();
    const QString name = m.captured(2).toUpper();
    QStringList& list = kind == u"TABLE" ? out.tables : kind == u"INDEX" ? out.indexes : out.triggers;
    if (!list.contains(name)) list << name;
  }
}

// Names are trimmed because the system tables may return them padded with spaces.
QSet<QString> names(Connection& c, const QString& sql) {
  Statement st(c, sql);
  st.execute();
  QSet<QString> out;
  for (const Row& r : st.rows()) out.insert(r.value(0).toString().trimmed());
  return out;
}

}  // namespace

SchemaObjects expectedSchemaObjects() {
  SchemaObjects out;
  collect(schemaScript(), out);
  for (const SchemaUpgrade& u : schemaUpgrades()) collect(u.script, out);
  return out;
}

SchemaObjects expectedSchemaObjects(Connection& c) {
  SchemaObjects out;
  collect(schemaScript(), out);
  const QList<SchemaUpgrade> all = schemaUpgrades();
  const QStringList missing = missingSchemaUpgrades(c, all);
  for (const SchemaUpgrade& u : all)
    if (schemaUpgradeCondition(u.script).isEmpty() || !missing.contains(u.name)) collect(u.script, out);
  return out;
}

QStringList schemaProblems(Connection& c) { return schemaProblems(c, expectedSchemaObjects(c)); }

QStringList schemaProblems(Connection& c, const SchemaObjects& expected) {
  QStringList problems;
  {
    Statement st(c, QStringLiteral("select MON$SHUTDOWN_MODE from MON$DATABASE"));
    st.execute();
    // No row, or any shutdown mode but 0, counts as not online.
    if (st.rows().isEmpty() || st.rows().first().value(0).toInt() != 0)
      problems << QStringLiteral("Baza danych nie jest dostępna (pozostała zamknięta po odtwarzaniu).");
  }
  const QSet<QString> tables = names(
      c, QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
  for (const QString& t : expected.tables)
    if (!tables.contains(t)) problems << QStringLiteral("Brak tabeli %1.").arg(t);
  const QSet<QString> indexes = names(c, QStringLiteral("select RDB$INDEX_NAME from RDB$INDICES"));
  for (const QString& i : expected.indexes)
    if (!indexes.contains(i)) problems << QStringLiteral("Brak indeksu %1.").arg(i);
  // Every index of the clinic's tables, keys included, must be active.
  for (const QString& i : names(c, QStringLiteral("select RDB$INDEX_NAME from RDB$INDICES "
                                                  "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                                  "and coalesce(RDB$INDEX_INACTIVE, 0) <> 0")))
    problems << QStringLiteral("Indeks %1 jest nieaktywny.").arg(i);
  // Only active triggers are read, so an inactive expected trigger is reported like a missing one.
  const QSet<QString> triggers = names(c, QStringLiteral("select RDB$TRIGGER_NAME from RDB$TRIGGERS "
                                                         "where coalesce(RDB$TRIGGER_INACTIVE, 0) = 0"));
  for (const QString& t : expected.triggers)
    if (!triggers.contains(t)) problems << QStringLiteral("Brak wyzwalacza %1 albo jest nieaktywny.").arg(t);
  // Sorting gives the same order whatever order the queries and sets produced.
  problems.sort();
  return problems;
}
