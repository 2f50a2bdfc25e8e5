#pragma once
// One SQL statement with :named parameters on a connection's transaction.
// Prepared once (again after a reconnect); a name is resolved once to its
// positions and values are bound by position; the input message is laid out
// again only when the kinds of the bound values change. A select fetches all
// its rows into one compact buffer of the server's messages; values are
// decoded when they are read.
#include "db/NamedParams.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class Connection;

struct FieldInfo {
  enum Type { Integer, Text, Date, Time, Timestamp, Float, Other };
  QString name;   // the column's label (alias), upper case as the server gives it
  Type type = Other;
  int length = 0;  // characters for text
};

using Row = QVector<QVariant>;

class Statement {
 public:
  Statement(Connection& connection, QString sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void setSql(QString sql);
  const QString& sql() const { return sql_; }
  // Each position's name (upper case); a name standing twice is listed twice.
  QStringList paramNames() const { return named_.names; }
  bool hasParam(const QString& name) const { return paramIndex(name) >= 0; }
  // The index of a name for setParam(int, ...), without regard to case; -1 when absent.
  int paramIndex(const QString& name) const;
  // A name the text does not hold keeps its value for a later text that does.
  void setParam(const QString& name, const QVariant& value);
  void setParam(int index, const QVariant& value) { params_[index].value = value; }
  void clearParams();

  // Runs the statement; a select fetches every row.
  void execute();
  int rowsAffected() const { return affected_; }
  bool isSelect();
  // The server's access plan of the prepared statement.
  QString plan(bool detailed = false);

  const QList<FieldInfo>& fields();
  int fieldIndex(const QString& name) const;  // -1 when absent
  int rowCount() const { return rowCount_; }
  // One value of the fetched rows, decoded as it is asked for.
  QVariant valueAt(int row, int column) const;
  bool isNullAt(int row, int column) const;
  // valueAt(...).toString(), read straight from the buffer for text columns.
  QString textAt(int row, int column) const;
  // The rows as values (made once from the buffer when first asked for).
  const QList<Row>& rows() const;
  QList<Row> takeRows();
  // The first row's value of a column (null when no row).
  QVariant value(const QString& name) const;

 private:
  void prepare();
  void bindInput();
  struct Impl;
  struct Param {
    QString name;  // upper case
    QVariant value;
  };
  Connection& connection_;
  QString sql_;
  NamedSql named_;
  QVector<Param> params_;          // the names of the text, each once
  QVector<int> positions_;         // the param of each "?"
  QVector<Param> otherParams_;     // values set for names the text does not hold
  int rowCount_ = 0;
  mutable QList<Row> rows_;
  mutable bool rowsMade_ = true;
  int affected_ = 0;
  std::unique_ptr<Impl> d_;
};
