/*
 * Records a finished backup as a row of ORBE_KOPIE through an attachment of its own, and reads
 * back the latest recorded time, giving nothing when the table is absent or empty.
 */
#include "db/OstatniaKopia.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"

QString ZapiszOstatniaKopie(const ServiceJob& zadanie, bool sprawdzona, const QDateTime& kiedy) {
  try {
    Connection c;
    c.open(zadanie.remote() ? zadanie.host + u':' + zadanie.database : zadanie.database, zadanie.params);
    upgradeSchema(c);
    Statement st(c, QStringLiteral("insert into ORBE_KOPIE (WYKONANO, PLIK, SPRAWDZONA) values (:kiedy, :plik, :spr)"));
    st.setParam(QStringLiteral("kiedy"), kiedy);
    // Only the last 1000 characters of the path are stored, so a long path loses its start, not
    // its file name.
    st.setParam(QStringLiteral("plik"), zadanie.backupFile.right(1000));
    st.setParam(QStringLiteral("spr"), sprawdzona ? QStringLiteral("T") : QStringLiteral("N"));
    st.execute();
    c.commitRetaining();
    c.close();
    return {};
  } catch (const DbError& e) {
    // Only a database error becomes the returned reason; any other exception passes on to the
    // caller.
    return e.message();
  }
}

std::optional<QDateTime> OstatniaKopia(Connection& c) {
  // The table is looked for first, so a database without ORBE_KOPIE gives nothing instead of a
  // query error.
  Statement jest(c, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'ORBE_KOPIE'"));
  jest.execute();
  if (jest.rows().isEmpty() || jest.rows().first().value(0).toInt() == 0) return std::nullopt;
  Statement st(c, QStringLiteral("select max(WYKONANO) from ORBE_KOPIE"));
  st.execute();
  // max() over an empty table still returns one row, holding NULL.
  if (st.rows().isEmpty() || st.rows().first().value(0).isNull()) return std::nullopt;
  return st.rows().first().value(0).toDateTime();
}
