// orbe-admin status: connects as the program would and tells what it found.
#include "Admin.h"
#include "Polecenia.h"
#include "SerwerFirebird.h"

#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Statement.h"

int PolecenieStatus(const QStringList&) {
  const StanProgramu stan = Admin::WczytajStan();
  const QString nazwa = NazwaBazy(stan.KatalogDanych, stan.Host, stan.Dir);
  Admin::out() << "Baza danych: " << nazwa << Qt::endl;
  // The server this program reaches: the remote one, or a local one when it answers.
  const QString serwer =
      !stan.Host.isEmpty() ? stan.Host : qgetenv("ORBE_DOSTEP_BAZY") == "embedded" ? QString() : QStringLiteral("localhost");
  if (!serwer.isEmpty() && SerwerFirebird::PrzyjmujeDomyslneHaslo(serwer))
    Admin::out() << SerwerFirebird::OstrzezenieDomyslneHaslo(serwer) << Qt::endl;
  Connection c;
  Admin::Polacz(c, stan);
  for (const char* tabela : {"LEKARZE", "PACJENCI", "WIZYTY", "PORADY", "BADANIA", "BADANIASPLOT", "HARMONOGRAM"}) {
    Statement st(c, QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)));
    st.execute();
    Admin::out() << tabela << '\t' << st.rows().value(0).value(0).toLongLong() << Qt::endl;
  }
  return 0;
}
