#include "patients/IloscPacjentow.h"

#include "db/Statement.h"

namespace IloscPacjentow {

namespace {

const char* const PoliczSql =
    "select coalesce(sum(ILOSC), 0) as ILOSC, count(*) as WIERSZY\n"
    "from PACJENCI_ILOSC\n"
    "where AKTYW = :aktyw";

// Each row is added to the sum as it is deleted, so a row committed by
// another workstation meanwhile is either both counted and deleted or left
// for the next time. Rows not yet committed by others are not seen at all.
const char* const ZwinSql =
    "execute block as\n"
    "declare A char(1);\n"
    "declare S integer;\n"
    "declare X integer;\n"
    "begin\n"
    "  in autonomous transaction do\n"
    "  begin\n"
    "    for select distinct AKTYW from PACJENCI_ILOSC into :A do\n"
    "    begin\n"
    "      S = 0;\n"
    "      for select ILOSC from PACJENCI_ILOSC where AKTYW = :A into :X as cursor C do\n"
    "      begin\n"
    "        S = S + X;\n"
    "        delete from PACJENCI_ILOSC where current of C;\n"
    "      end\n"
    "      if (S <> 0) then insert into PACJENCI_ILOSC (AKTYW, ILOSC) values (:A, :S);\n"
    "    end\n"
    "  end\n"
    "  when any do\n"
    "  begin\n"
    "  end\n"
    "end";

}  // namespace

QString ZapytanieIlosci() { return QString::fromLatin1(PoliczSql); }

int Policz(Connection& c, const QString& aktyw) {
  Statement st(c, ZapytanieIlosci());
  st.setParam(0, aktyw);
  st.execute();
  if (st.valueAt(0, 1).toInt() > WierszyDoZwiniecia) Zwin(c);
  return st.valueAt(0, 0).toInt();
}

void Zwin(Connection& c) {
  Statement st(c, QString::fromLatin1(ZwinSql));
  st.execute();
}

}  // namespace IloscPacjentow
