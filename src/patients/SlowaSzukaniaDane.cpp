#include "patients/SlowaSzukaniaDane.h"

#include "db/Statement.h"

namespace SlowaSzukaniaDane {

int OszacujSlowo(Connection& polaczenie, const QString& slowo, int limit) {
  Statement q(polaczenie,
              QStringLiteral("select count(*) from (select first %1 1 as X from PACJENCI_SLOWA "
                             "where SLOWO starting with cast(:s as varchar(64) character set ascii))")
                  .arg(limit));
  q.setParam(QStringLiteral("s"), slowo);
  q.execute();
  return q.rows().value(0).value(0).toInt();
}

}  // namespace SlowaSzukaniaDane
