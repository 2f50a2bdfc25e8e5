// orbe-admin duplikaty-pesel: the patients who share a PESEL, which keep the
// database from gaining its unique PESEL index until they are resolved.
#include "Admin.h"
#include "Polecenia.h"

#include "db/Statement.h"

int PolecenieDuplikatyPesel(const QStringList& args) {
  if (!args.isEmpty()) {
    Admin::err() << "Użycie: orbe-admin duplikaty-pesel" << Qt::endl;
    return 2;
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection polaczenie;
  // The connect adds the index by itself once nothing stands in its way.
  Admin::Polacz(polaczenie, stan);
  Statement st(polaczenie, QStringLiteral(
                               "select P.PESEL, P.ID, P.NAZWISKO, P.IMIE, P.AKTYW,\n"
                               "  (select count(*) from WIZYTY W where W.PACJENT_ID = P.ID)\n"
                               "from PACJENCI P\n"
                               "where nullif(P.PESEL, '') in\n"
                               "  (select nullif(PESEL, '') from PACJENCI where PESEL <> ''\n"
                               "   group by nullif(PESEL, '') having count(*) > 1)\n"
                               "order by P.PESEL, P.ID"));
  st.execute();
  QString poprzedni;
  int grup = 0;
  for (const Row& r : st.rows()) {
    const QString pesel = r.value(0).toString().trimmed();
    if (pesel != poprzedni) {
      Admin::out() << (grup > 0 ? "\n" : "") << "PESEL " << pesel << ":\n";
      poprzedni = pesel;
      ++grup;
    }
    Admin::out() << "  ID " << r.value(1).toInt() << '\t' << r.value(2).toString() << ' ' << r.value(3).toString()
                 << '\t' << (r.value(4).toString() == u"N" ? "usunięty" : "aktywny") << "\twizyt: " << r.value(5).toInt()
                 << '\n';
  }
  Statement indeks(polaczenie,
                   QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'UX_PACJENCI_PESEL'"));
  indeks.execute();
  const bool jest = indeks.rows().value(0).value(0).toInt() > 0;
  if (grup == 0)
    Admin::out() << "Brak powtórzonych numerów PESEL.\n";
  else
    Admin::out() << "\nPowtórzonych numerów PESEL: " << grup << ".\n";
  Admin::out() << (jest ? "Baza pilnuje, by jeden PESEL miał jeden pacjent (indeks UX_PACJENCI_PESEL)."
                        : "Indeks UX_PACJENCI_PESEL zostanie dodany przy pierwszym połączeniu po usunięciu powtórzeń.")
               << Qt::endl;
  return grup == 0 ? 0 : 1;
}
