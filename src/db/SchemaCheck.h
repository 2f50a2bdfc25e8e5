#pragma once
// Whether a database (a restored one above all) holds the whole clinic
// schema: every table, index and trigger the schema script and the later
// scripts of src/db/upgrades create, every index active, every trigger
// active, and the database online. The lists come from the scripts, so an
// object added by a later script is checked without a change here.
#include <QStringList>

class Connection;

struct SchemaObjects {
  QStringList tables, indexes, triggers;
};

// The objects the schema script and every upgrade script create.
SchemaObjects expectedSchemaObjects();
// The same for one database: a conditional script it has not run yet (an
// index waiting for duplicates to be resolved) is not expected of it.
SchemaObjects expectedSchemaObjects(Connection& connection);
// What is wrong with the open database, one line each; empty when sound.
QStringList schemaProblems(Connection& connection, const SchemaObjects& expected);
QStringList schemaProblems(Connection& connection);
