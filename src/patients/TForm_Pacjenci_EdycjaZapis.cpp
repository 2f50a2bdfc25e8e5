// The patient editor's save against other workstations: a row changed there
// since it was read is not overwritten without a question, and a PESEL saved
// there at the same moment is refused like any duplicate.
#include "patients/TForm_Pacjenci_Edycja.h"

#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "patients/TForm_Pacjenci.h"
#include "ui/Komunikaty.h"
#include "ui/ZmianaNaInnymStanowisku.h"

#include <QLineEdit>

using namespace EdycjaPacjentaReguly;

bool TForm_Pacjenci_Edycja::ZostawZapisInnegoStanowiska() {
  // A patient is never deleted by the program; one gone all the same is saved as before.
  if (sqlPacjenci_.state() != Dataset::Edit) return false;
  const Dataset::StoredRow zapisany = sqlPacjenci_.lockAndCompare();
  if (zapisany.deleted || zapisany.changes.isEmpty()) return false;
  static const QHash<QString, QString> etykiety{
      {"NAZWISKO", "Nazwisko"},       {"IMIE", "Imię"},         {"PESEL", "PESEL"},
      {"ULICA", "Ulica"},             {"NRDOMU", "Nr domu"},    {"NRLOKAL", "Nr lokalu"},
      {"KODP", "Kod"},                {"POCZTA", "Poczta"},     {"GMINA", "Gmina"},
      {"POWIAT", "Powiat"},           {"WOJEWODZTWO", "Województwo"}, {"DATAUR", "Data urodzenia"},
      {"PLEC", "Płeć"},               {"DTDEKLARLEK", "Deklar. lekarza"}, {"DTDEKLARPIEL", "Deklar. pielęg."},
      {"AKTYW", "Aktywny"},           {"LEKARZ_ID", "Lekarz"}};
  const auto tekst = [this](const QString& pole, const QVariant& v) -> QString {
    if (pole != u"LEKARZ_ID" || v.toInt() == 0) return {};
    Statement st(sqlPacjenci_.connection(),
                 QStringLiteral("select trim(coalesce(NAZWISKO, '') || ' ' || coalesce(IMIE, '')) from LEKARZE where ID = :id"));
    st.setParam(QStringLiteral("id"), v.toInt());
    st.execute();
    return st.rows().isEmpty() ? QString() : st.rows().first().value(0).toString();
  };
  if (ZmianaNaInnymStanowisku::Nadpisac(QStringLiteral("Dane pacjenta zostały zmienione na innym stanowisku"), {},
                                        ZmianaNaInnymStanowisku::Pola(zapisany.changes, etykiety, tekst)))
    return false;
  // The list shows the row as it was saved there.
  sqlPacjenci_.cancel();
  sqlPacjenci_.refreshRow();
  reject();
  return true;
}

bool TForm_Pacjenci_Edycja::ZapiszWiersz() {
  try {
    sqlPacjenci_.post();
    return true;
  } catch (const DbError& e) {
    if (!e.message().contains(QStringLiteral("UX_PACJENCI_PESEL"))) throw;
    // Saved there between the check and this post: named once it is committed.
    const int id = sqlPacjenci_.intValue(QStringLiteral("ID"));
    const auto inny = dane_.InnyZPeselem(sqlPacjenci_.text(QStringLiteral("PESEL")), id);
    bladWalidacji(inny ? KomunikatDuplikatu(*inny) : KomunikatDuplikatuZapisywanego());
    edPESEL->setFocus();
    return false;
  }
}
