// orbe-admin duplikaty-pesel [--zwolnij ID]: the patients who share a PESEL,
// which keep the database from gaining its unique PESEL index until they are
// resolved; --zwolnij clears the PESEL of a removed patient who shares it.
#include "Admin.h"
#include "Polecenia.h"

#include "db/DbError.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"

namespace {

// A removed patient's record gives its number up to the one in use; the
// index then follows at once when nothing else stands in its way.
int Zwolnij(Connection& polaczenie, int id) {
  Statement st(polaczenie, QStringLiteral(
                               "select P.AKTYW, P.PESEL,\n"
                               "  (select count(*) from PACJENCI I where I.ID <> P.ID and I.PESEL = P.PESEL and P.PESEL <> '')\n"
                               "from PACJENCI P where P.ID = :id"));
  st.setParam(QStringLiteral("id"), id);
  st.execute();
  if (st.rows().isEmpty()) {
    Admin::err() << "Brak pacjenta o ID " << id << '.' << Qt::endl;
    return 2;
  }
  const Row r = st.rows().first();
  if (r.value(2).toInt() == 0) {
    Admin::err() << "Pacjent " << id << " nie dzieli numeru PESEL z innym pacjentem." << Qt::endl;
    return 2;
  }
  if (r.value(0).toString() != u"N") {
    Admin::err() << "Pacjent " << id << " nie jest usunięty: najpierw usuń go z listy pacjentów "
                 << "(albo popraw jego PESEL w oknie edycji pacjenta)." << Qt::endl;
    return 2;
  }
  Statement zwolnij(polaczenie, QStringLiteral("update PACJENCI set PESEL = '' where ID = :id"));
  zwolnij.setParam(QStringLiteral("id"), id);
  zwolnij.execute();
  polaczenie.commitRetaining();
  Admin::out() << "Usunięty pacjent " << id << " nie ma już numeru PESEL " << r.value(1).toString().trimmed() << ".\n";
  upgradeSchema(polaczenie);
  return -1;
}

}  // namespace

int PolecenieDuplikatyPesel(const QStringList& args) {
  bool ok = args.isEmpty();
  const int zwolnij = args.size() == 2 && args[0] == u"--zwolnij" ? args[1].toInt(&ok) : 0;
  if (!ok) {
    Admin::err() << "Użycie: orbe-admin duplikaty-pesel [--zwolnij ID]" << Qt::endl;
    return 2;
  }
  const StanProgramu stan = Admin::WczytajStan();
  Connection polaczenie;
  // The connect adds the index by itself once nothing stands in its way.
  Admin::Polacz(polaczenie, stan);
  if (zwolnij != 0) {
    const int kod = Zwolnij(polaczenie, zwolnij);
    if (kod >= 0) return kod;
  }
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
