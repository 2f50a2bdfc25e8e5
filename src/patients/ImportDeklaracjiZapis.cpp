#include "patients/ImportDeklaracjiZapis.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"

namespace ImportDeklaracji {

namespace {

const char* kAktualizacja =
    "/*\n  update PACJENCI set ...\n  Aktualizacja rekordu wg nr PESEL\n*/\n\n"
    "update PACJENCI\nset\n  LEKARZ_ID = :lekarz_id,\n  NAZWISKO = :nazwisko,\n  IMIE = :imie,\n"
    "  ULICA = :ulica,\n  NRDOMU = :nrdomu,\n  NRLOKAL = :nrlokal,\n  KODP = :kodp,\n  POCZTA = :poczta,\n"
    "  GMINA = :gmina,\n  POWIAT = :powiat,\n  WOJEWODZTWO = :wojewodztwo,\n  PLEC = :plec,\n  DATAUR = :dataur,\n"
    "  DTDEKLARLEK = :dtdeklarlek,\n  DTDEKLARPIEL = :dtdeklarpiel,\n  AKTYW = :aktyw\nwhere\n  PESEL = :pesel";

const char* kDodanie =
    "/*\n  insert into PACJENCI ...\n  dodanie nowego rekordu\n*/\n\n"
    "insert into PACJENCI\n  (LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP,\n"
    "   POCZTA, GMINA, POWIAT, WOJEWODZTWO, DATAUR, PLEC, DTDEKLARLEK, DTDEKLARPIEL, AKTYW)\n"
    "values\n  (:lekarz_id, :nazwisko, :imie, :pesel, :ulica, :nrdomu, :nrlokal, :kodp,\n"
    "  :poczta, :gmina, :powiat, :wojewodztwo, :dataur, :plec, :dtdeklarlek, :dtdeklarpiel, :aktyw)";

// The declaration dates of the patient with this PESEL, bound rather than pasted.
const char* kDatyDeklaracji = "select DTDEKLARLEK, DTDEKLARPIEL\nfrom PACJENCI\nwhere PESEL = :pesel";

QVariant dataLubNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

void ustawParametry(Statement& st, const RekordDeklaracji& r, int lekarz, const DatyDeklaracji& daty) {
  st.setParam("lekarz_id", lekarz);
  st.setParam("nazwisko", r.nazwisko);
  st.setParam("imie", r.imie);
  st.setParam("pesel", r.pesel);
  st.setParam("ulica", r.ulica);
  st.setParam("nrdomu", r.nrdomu);
  st.setParam("nrlokal", r.nrlokal);
  st.setParam("kodp", r.kodp);
  st.setParam("poczta", r.poczta);
  st.setParam("plec", r.plec);
  st.setParam("gmina", r.gmina);
  st.setParam("powiat", r.powiat);
  st.setParam("wojewodztwo", r.wojewodztwo);
  st.setParam("dataur", dataLubNull(r.dataUrodzenia));
  st.setParam("dtdeklarlek", dataLubNull(daty.lekarz));
  st.setParam("dtdeklarpiel", dataLubNull(daty.pielegniarka));
  st.setParam("aktyw", QStringLiteral("T"));
}

// The parameters of one line in the block, in their order: name and type.
// A date to replace (DL, DP) is null when the stored one stays.
const char* const ParametryLinii[][2] = {
    {"LEK", "integer"},    {"NAZ", "varchar(64)"}, {"IMI", "varchar(32)"}, {"PES", "varchar(11)"},
    {"ULI", "varchar(32)"}, {"DOM", "varchar(8)"},  {"LOK", "varchar(8)"},  {"KOD", "varchar(6)"},
    {"POC", "varchar(32)"}, {"GMI", "varchar(32)"}, {"POW", "varchar(32)"}, {"WOJ", "varchar(32)"},
    {"PLE", "varchar(1)"},  {"UR", "date"},         {"DL", "date"},         {"DP", "date"}};
static_assert(std::size(ParametryLinii) == ZapisDeklaracji::ParametrowLinii);

// Per line: the update of every patient with the PESEL whose stored values
// differ from the line's in any byte (a line that repeats what is stored
// writes nothing: most of a month's file does), the number of patients with
// the PESEL, the insert when there is none; where several share the PESEL,
// the dates of the first of them (in the order the PESEL index gives) go to
// all. A date the line does not replace (DL, DP null) stays. One row out per
// line: how many patients have the PESEL.
const char* const CialoLinii =
    "  update PACJENCI set LEKARZ_ID = :LEK%1, NAZWISKO = :NAZ%1, IMIE = :IMI%1, ULICA = :ULI%1, NRDOMU = :DOM%1,\n"
    "    NRLOKAL = :LOK%1, KODP = :KOD%1, POCZTA = :POC%1, GMINA = :GMI%1, POWIAT = :POW%1, WOJEWODZTWO = :WOJ%1,\n"
    "    PLEC = :PLE%1, DATAUR = :UR%1, DTDEKLARLEK = coalesce(:DL%1, DTDEKLARLEK),\n"
    "    DTDEKLARPIEL = coalesce(:DP%1, DTDEKLARPIEL), AKTYW = 'T'\n"
    "  where PESEL = :PES%1 and (%2\n"
    "    or LEKARZ_ID is distinct from :LEK%1 or DATAUR is distinct from :UR%1\n"
    "    or DTDEKLARLEK is distinct from coalesce(:DL%1, DTDEKLARLEK)\n"
    "    or DTDEKLARPIEL is distinct from coalesce(:DP%1, DTDEKLARPIEL) or AKTYW <> 'T');\n"
    "  ZAKTUALIZOWANO = (select count(*) from PACJENCI where PESEL = :PES%1);\n"
    "  if (ZAKTUALIZOWANO = 0) then\n"
    "    insert into PACJENCI (LEKARZ_ID, NAZWISKO, IMIE, PESEL, ULICA, NRDOMU, NRLOKAL, KODP, POCZTA, GMINA, POWIAT,\n"
    "      WOJEWODZTWO, DATAUR, PLEC, DTDEKLARLEK, DTDEKLARPIEL, AKTYW)\n"
    "    values (:LEK%1, :NAZ%1, :IMI%1, :PES%1, :ULI%1, :DOM%1, :LOK%1, :KOD%1, :POC%1, :GMI%1, :POW%1,\n"
    "      :WOJ%1, :UR%1, :PLE%1, :DL%1, :DP%1, 'T');\n"
    "  else if (ZAKTUALIZOWANO > 1) then\n"
    "  begin\n"
    "    select first 1 DTDEKLARLEK, DTDEKLARPIEL from PACJENCI where PESEL = :PES%1 into :SL, :SP;\n"
    "    update PACJENCI set DTDEKLARLEK = :SL, DTDEKLARPIEL = :SP where PESEL = :PES%1\n"
    "      and (DTDEKLARLEK is distinct from :SL or DTDEKLARPIEL is distinct from :SP);\n"
    "  end\n"
    "  suspend;\n";

// The text columns and their parameters, compared byte for byte: equal
// texts of another length (trailing blanks) count as a change.
const char* const KolumnyTekstowe[][2] = {{"NAZWISKO", "NAZ"}, {"IMIE", "IMI"},  {"ULICA", "ULI"},
                                          {"NRDOMU", "DOM"},   {"NRLOKAL", "LOK"}, {"KODP", "KOD"},
                                          {"POCZTA", "POC"},   {"GMINA", "GMI"},  {"POWIAT", "POW"},
                                          {"WOJEWODZTWO", "WOJ"}, {"PLEC", "PLE"}};

QString ZmianaTekstow(int linia) {
  QStringList warunki;
  for (const auto& [kolumna, parametr] : KolumnyTekstowe)
    warunki << QStringLiteral("%1 is distinct from :%2%3 or octet_length(%1) <> octet_length(:%2%3)")
                   .arg(QLatin1String(kolumna), QLatin1String(parametr))
                   .arg(linia);
  return warunki.join(QStringLiteral("\n    or "));
}

}  // namespace

QString ZapisDeklaracji::SqlPaczki(int linii) {
  QStringList naglowek;
  QString cialo;
  for (int k = 0; k < linii; ++k) {
    for (const auto& [nazwa, typ] : ParametryLinii)
      naglowek << QStringLiteral("%1%2 %3 = :%1%2").arg(QLatin1String(nazwa)).arg(k).arg(QLatin1String(typ));
    cialo += QString::fromLatin1(CialoLinii).arg(k).arg(ZmianaTekstow(k));
  }
  return QStringLiteral("execute block (\n  %1)\nreturns (ZAKTUALIZOWANO integer)\nas\n"
                        "declare SL date;\ndeclare SP date;\nbegin\n%2end")
      .arg(naglowek.join(QStringLiteral(",\n  ")), cialo);
}

ZapisDeklaracji::ZapisDeklaracji(Connection& polaczenie) : c_(polaczenie) {}
ZapisDeklaracji::~ZapisDeklaracji() = default;

void ZapisDeklaracji::Zapisz(QVector<LiniaZapisu>& linie) {
  if (linie.isEmpty()) return;
  try {
    ZapiszPaczke(linie);
  } catch (const DbError&) {
    // The block was undone whole: each line again on its own, so that only
    // the line the server refuses stays out, with its own message.
    for (LiniaZapisu& l : linie) ZapiszLinie(l);
  }
}

void ZapisDeklaracji::ZapiszPaczke(QVector<LiniaZapisu>& linie) {
  const int n = static_cast<int>(linie.size());
  std::unique_ptr<Statement>& st = n == Paczka ? pelna_ : reszta_;
  if (!st || (n != Paczka && st->paramNames().size() != n * ParametrowLinii))
    st = std::make_unique<Statement>(c_, SqlPaczki(n));
  for (int k = 0; k < n; ++k) {
    const RekordDeklaracji& r = *linie[k].rekord;
    const DatyDeklaracji zmiana = ZastepowaneDaty(r.typDeklaracji, r.dataOperacji);
    const QVariant wartosci[] = {linie[k].lekarz, r.nazwisko, r.imie,    r.pesel,       r.ulica,
                                 r.nrdomu,        r.nrlokal,  r.kodp,    r.poczta,      r.gmina,
                                 r.powiat,        r.wojewodztwo,         r.plec,        dataLubNull(r.dataUrodzenia),
                                 dataLubNull(zmiana.lekarz),             dataLubNull(zmiana.pielegniarka)};
    for (int j = 0; j < ParametrowLinii; ++j) st->setParam(k * ParametrowLinii + j, wartosci[j]);
  }
  st->execute();
  if (st->rowCount() != n) throw DbError(QStringLiteral("Zapis paczki linii nie dał wyniku każdej linii."));
  for (int k = 0; k < n; ++k) {
    linie[k].zaktualizowana = st->valueAt(k, 0).toInt() > 0;
    linie[k].odrzucona = false;
  }
}

void ZapisDeklaracji::ZapiszLinie(LiniaZapisu& l) {
  if (!daty_) {
    daty_ = std::make_unique<Statement>(c_, QString::fromUtf8(kDatyDeklaracji));
    aktualizacja_ = std::make_unique<Statement>(c_, QString::fromUtf8(kAktualizacja));
    dodanie_ = std::make_unique<Statement>(c_, QString::fromUtf8(kDodanie));
  }
  const RekordDeklaracji& r = *l.rekord;
  daty_->setParam("pesel", r.pesel);
  daty_->execute();
  DatyDeklaracji zapisane;
  if (daty_->rowCount() > 0) zapisane = {daty_->valueAt(0, 0).toDate(), daty_->valueAt(0, 1).toDate()};
  const DatyDeklaracji nowe = NoweDatyDeklaracji(zapisane, r.typDeklaracji, r.dataOperacji);
  try {
    // Each statement is atomic: a refused one writes nothing of the line.
    ustawParametry(*aktualizacja_, r, l.lekarz, nowe);
    aktualizacja_->execute();
    l.zaktualizowana = aktualizacja_->rowsAffected() > 0;
    if (!l.zaktualizowana) {
      ustawParametry(*dodanie_, r, l.lekarz, nowe);
      dodanie_->execute();
    }
    l.odrzucona = false;
  } catch (const DbError& e) {
    l.odrzucona = true;
    l.blad = e.message();
  }
}

}  // namespace ImportDeklaracji
