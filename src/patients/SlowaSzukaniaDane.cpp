/*
 * Builds and runs the capped count the word search uses to tell how common each typed word is.
 */
#include "patients/SlowaSzukaniaDane.h"

#include "db/Statement.h"

namespace SlowaSzukaniaDane {

WarunkiPacjentow::Zapytanie Oszacowanie(const QString& slowo, int limit) {
  // "first %1" caps the inner rows at limit, so the count never exceeds it: limit 2000 over 50,000
  // matching words gives 2000.
  return {QStringLiteral("select count(*) from (select first %1 1 as X from PACJENCI_SLOWA "
                         "where SLOWO starting with cast(:s as varchar(64) character set ascii))")
              .arg(limit),
          {{QStringLiteral("s"), slowo}}};
}

int OszacujSlowo(Connection& polaczenie, const QString& slowo, int limit) {
  const WarunkiPacjentow::Zapytanie z = Oszacowanie(slowo, limit);
  Statement q(polaczenie, z.sql);
  q.setParam(QStringLiteral("s"), slowo);
  q.execute();
  return q.rows().value(0).value(0).toInt();
}

}  // namespace SlowaSzukaniaDane
