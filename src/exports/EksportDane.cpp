/*
 * Builds the rows of the monthly visit and declaration CSV exports from SQL queries. Each export
 * opens its query for the month's first and last day, maps column names to positions, and reads
 * the column template once into cell recipes. For each fetched row it computes only the own values
 * the template uses, fills the cells and passes them to a row callback. The preview functions pass
 * a callback that collects the rows, so a saved file and the on-screen preview come from the same
 * code.
 */
#include "exports/EksportDane.h"

#include "db/Connection.h"
#include "common/Formaty.h"
#include "exports/PlikCSV.h"

#include <QStringList>

QString SqlEksportuWizyt() {
  return QStringList{
      "select",
      "  W.DATA,",
      "  W.GODZ,",
      "  W.ICD10,",
      "",
      "  P.NAZWISKO as P_NAZWISKO,",
      "  P.IMIE as P_IMIE,",
      "  P.PESEL as P_PESEL,",
      "  P.ULICA as P_ULICA,",
      "  P.NRDOMU as P_NRDOMU,",
      "  P.NRLOKAL as P_NRLOKAL,",
      "  P.KODP as P_KODP,",
      "  P.POCZTA as P_POCZTA,",
      "  P.GMINA as P_GMINA,",
      "  P.POWIAT as P_POWIAT,",
      "  P.WOJEWODZTWO as P_WOJEWODZTWO,",
      "  P.DATAUR as P_DATAUR,",
      "  P.PLEC as P_PLEC,",
      "  P.DTDEKLARLEK as P_DTDEKLARLEK,",
      "  P.DTDEKLARPIEL as P_DTDEKLARPIEL,",
      "  L.NAZWISKO as L_NAZWISKO,",
      "  L.IMIE as L_IMIE,",
      "  L.PWZL as L_PWZL,",
      "  L.PESEL as L_PESEL,",
      "  R.KOD as PORADA_KOD,",
      "  R.NAZWA as PORADA_NAZWA",
      "from",
      "  WIZYTY W",
      "  left join PACJENCI P on W.PACJENT_ID = P.ID",
      "  left join LEKARZE L on W.LEKARZ_ID = L.ID",
      "  left join PORADY R on W.PORADA_ID = R.ID",
      "where",
      "  W.ICD10 is not null",
      "  and",
      "  W.DATA >= :data1",
      "  and",
      "  W.DATA <= :data2",
      "order by",
      "  W.DATA, W.GODZ, W.ID",
  }
      .join(u'\n');
}

// A patient is selected when either declaration date lies in the range; which declaration rows to
// emit is then decided per date in EksportujDeklaracje.
QString SqlDeklaracji() {
  return QStringList{
      "select",
      "  P.DTDEKLARLEK as DTDEKLARLEK,",
      "  P.DTDEKLARPIEL as DTDEKLARPIEL,",
      "  P.NAZWISKO as P_NAZWISKO,",
      "  P.IMIE as P_IMIE,",
      "  P.PESEL as P_PESEL,",
      "  P.ULICA as P_ULICA,",
      "  P.NRDOMU as P_NRDOMU,",
      "  P.NRLOKAL as P_NRLOKAL,",
      "  P.KODP as P_KODP,",
      "  P.POCZTA as P_POCZTA,",
      "  P.GMINA as P_GMINA,",
      "  P.POWIAT as P_POWIAT,",
      "  P.WOJEWODZTWO as P_WOJEWODZTWO,",
      "  P.DATAUR as P_DATAUR,",
      "  P.PLEC as P_PLEC,",
      "  L.NAZWISKO as L_NAZWISKO,",
      "  L.IMIE as L_IMIE,",
      "  L.PWZL as L_PWZL,",
      "  L.PESEL as L_PESEL",
      "from",
      "  PACJENCI P",
      "  left join LEKARZE L on P.LEKARZ_ID = L.ID",
      "where",
      "  (",
      "    P.DTDEKLARLEK >= :data1",
      "    and",
      "    P.DTDEKLARLEK <= :data2",
      "  )",
      "  or",
      "  (",
      "    P.DTDEKLARPIEL >= :data1",
      "    and",
      "    P.DTDEKLARPIEL <= :data2",
      "  )",
      "order by",
      "  P.ID",
  }
      .join(u'\n');
}

// Names keep query order, while the lookup key is upper-cased; if two fields differ only in case,
// insert makes the later position win.
KolumnyZapytania::KolumnyZapytania(const QList<FieldInfo>& pola) {
  for (const FieldInfo& p : pola) {
    nazwy_.append(p.name);
    indeksy_.insert(p.name.toUpper(), int(nazwy_.size() - 1));
  }
}

int KolumnyZapytania::indeks(const QString& nazwa) const { return indeksy_.value(nazwa.toUpper(), -1); }

// An unknown column returns false and leaves wartosc untouched; a known one is read from this
// record's row by position.
bool RekordWiersza::znajdzPole(const QString& nazwa, QVariant& wartosc) const {
  const int i = kolumny_.indeks(nazwa);
  if (i < 0) return false;
  wartosc = zapytanie_.valueAt(wiersz_, i);
  return true;
}

namespace {

// Runs an export query for the month's first and last day.
void OtworzMiesiac(Statement& zapytanie, int rok, int miesiac) {
  zapytanie.setParam(QStringLiteral("data1"), PierwszyDzienMiesiaca(rok, miesiac));
  zapytanie.setParam(QStringLiteral("data2"), OstatniDzienMiesiaca(rok, miesiac));
  zapytanie.execute();
}

// The template read once against the query's columns, and the cells of a row.
class SzablonEksportu {
 public:
  // Each template column is parsed once against the own-value names and the query's column
  // positions. Text fields are flagged by position so wypelnij can read them without conversion,
  // and uzywane_ records which own values any column refers to, so the exporters skip computing
  // the rest.
  SzablonEksportu(const SzablonKolumn& szablon, const QStringList& wlasne, Statement& zapytanie,
                  const KolumnyZapytania& kolumny)
      : zapytanie_(zapytanie), kolumny_(kolumny) {
    auto indeks = [&](const QString& nazwa) { return kolumny.indeks(nazwa); };
    for (const KolumnaSzablonu& k : szablon) tresci_.append(TrescKomorki(k.tresc, wlasne, indeks));
    for (const FieldInfo& f : zapytanie.fields()) tekstowe_.append(f.type == FieldInfo::Text);
    for (int i = 0; i < wlasne.size(); ++i)
      for (const TrescKomorki& t : tresci_) uzywane_[i] = uzywane_[i] || t.uzywa(i);
  }
  // Only the own values some column shows are made.
  bool uzywa(int i) const { return uzywane_[i]; }
  // Wraps row wiersz as a record for cells that look fields up by name, and replaces the contents
  // of komorki with one cell per template column.
  void wypelnij(QStringList& komorki, const QStringList& wartosci, int wiersz) const {
    const RekordWiersza rekord(zapytanie_, kolumny_, wiersz);
    // Text columns read straight from the fetched row; the rest as TekstPola makes them.
    const auto pole = [&](int i) {
      return tekstowe_[i] ? zapytanie_.textAt(wiersz, i) : TekstPola(zapytanie_.valueAt(wiersz, i));
    };
    komorki.clear();
    for (const TrescKomorki& t : tresci_) komorki.append(t.komorka(wartosci, pole, rekord));
  }

 private:
  const Statement& zapytanie_;
  const KolumnyZapytania& kolumny_;
  QList<TrescKomorki> tresci_;
  QList<bool> tekstowe_;
  bool uzywane_[3] = {false, false, false};
};

// The export itself returns a preview without rows; the collecting callback appends each row's
// cells, and they are moved into the result afterwards.
PodgladEksportu Zbierz(const std::function<PodgladEksportu(const WierszEksportu&)>& eksport) {
  QList<QStringList> wiersze;
  PodgladEksportu p = eksport([&](const QStringList& k) { wiersze.append(k); });
  p.wiersze = std::move(wiersze);
  return p;
}

}  // namespace

// Own values that no column uses are never computed and keep their initial empty text; iData and
// iGodz are only read when the date or time value is used.
PodgladEksportu EksportujWizyty(Connection& polaczenie, int rok, int miesiac, const SzablonKolumn& szablon,
                                const WierszEksportu& wiersz) {
  Statement zapytanie(polaczenie, SqlEksportuWizyt());
  OtworzMiesiac(zapytanie, rok, miesiac);
  const KolumnyZapytania kolumny(zapytanie.fields());
  const int iData = kolumny.indeks(QStringLiteral("DATA"));
  const int iGodz = kolumny.indeks(QStringLiteral("GODZ"));
  const SzablonEksportu s(szablon, {QStringLiteral("<LP>"), QStringLiteral("<DATA>"), QStringLiteral("<GODZ>")},
                          zapytanie, kolumny);

  PodgladEksportu podglad;
  podglad.kolumnyZapytania = kolumny.nazwy();
  podglad.iloscRekordow = zapytanie.rowCount();
  QStringList wartosci{QString(), QString(), QString()}, komorki;
  for (int r = 0; r < zapytanie.rowCount(); ++r) {
    // Ordinals start at 1 and follow the query's order.
    if (s.uzywa(0)) wartosci[0] = QString::number(r + 1);
    if (s.uzywa(1)) wartosci[1] = Formaty::dataEksportu(zapytanie.valueAt(r, iData).toDate());
    if (s.uzywa(2)) {
      const QTime godz = zapytanie.valueAt(r, iGodz).toTime();
      // A null or invalid time gives an empty cell rather than a formatted value.
      wartosci[2] = godz.isValid() ? godz.toString(QStringLiteral("HH:mm")) : QString();
    }
    s.wypelnij(komorki, wartosci, r);
    wiersz(komorki);
  }
  return podglad;
}

PodgladEksportu PodgladEksportuWizyt(Connection& polaczenie, int rok, int miesiac, const SzablonKolumn& szablon) {
  return Zbierz([&](const WierszEksportu& w) { return EksportujWizyty(polaczenie, rok, miesiac, szablon, w); });
}

// Each selected patient gives one or two rows, the doctor's declaration first, and both carry the
// same ordinal r + 1, so ordinals count patients, not output lines; iloscRekordow is the patient
// count as well.
PodgladEksportu EksportujDeklaracje(Connection& polaczenie, int rok, int miesiac, const SzablonKolumn& szablon,
                                    const WierszEksportu& wiersz) {
  Statement zapytanie(polaczenie, SqlDeklaracji());
  OtworzMiesiac(zapytanie, rok, miesiac);
  const KolumnyZapytania kolumny(zapytanie.fields());
  const int iLek = kolumny.indeks(QStringLiteral("DTDEKLARLEK"));
  const int iPiel = kolumny.indeks(QStringLiteral("DTDEKLARPIEL"));
  // The same bounds the query was opened with, so the per-row check agrees with the selection.
  const QDate data1 = PierwszyDzienMiesiaca(rok, miesiac);
  const QDate data2 = OstatniDzienMiesiaca(rok, miesiac);
  const SzablonEksportu s(
      szablon, {QStringLiteral("<LP>"), QStringLiteral("<TYP_DEKLARACJI>"), QStringLiteral("<DATA_DEKLARACJI>")},
      zapytanie, kolumny);

  PodgladEksportu podglad;
  podglad.kolumnyZapytania = kolumny.nazwy();
  podglad.iloscRekordow = zapytanie.rowCount();
  QStringList wartosci{QString(), QString(), QString()}, komorki;
  for (int r = 0; r < zapytanie.rowCount(); ++r) {
    if (s.uzywa(0)) wartosci[0] = QString::number(r + 1);
    for (const PozycjaDeklaracji& poz :
         PozycjeDeklaracji(zapytanie.valueAt(r, iLek).toDate(), zapytanie.valueAt(r, iPiel).toDate(), data1, data2)) {
      // The type is written as its number; for a patient with both dates in the month, the first
      // row carries DeklaracjaLekarska and the second DeklaracjaPielegniarska, each with its own
      // date.
      wartosci[1] = QString::number(poz.typ);
      wartosci[2] = Formaty::dataEksportu(poz.data);
      s.wypelnij(komorki, wartosci, r);
      wiersz(komorki);
    }
  }
  return podglad;
}

PodgladEksportu PodgladEksportuDeklaracji(Connection& polaczenie, int rok, int miesiac,
                                          const SzablonKolumn& szablon) {
  return Zbierz([&](const WierszEksportu& w) { return EksportujDeklaracje(polaczenie, rok, miesiac, szablon, w); });
}
