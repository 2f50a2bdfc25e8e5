/*
 * Builds and writes the CSV exports and reports: semicolon-separated lines padded to a fixed
 * column count, files written through the Win1250 line writer, the month range and file names of
 * the monthly exports, the declaration rows of one patient, and the quantitative tests report.
 * ZapisEksportuCSV writes the template's header line on construction, then one line per row
 * through wiersz, and the file is finished by zakoncz. Cells are joined as they are, with no
 * quoting.
 */
#include "exports/PlikCSV.h"

#include "common/Formaty.h"

#include "common/Win1250.h"
#include "exports/PodstawPola.h"

#include <QRegularExpression>

namespace {

// One line: exactly iloscKolumn - 1 separators, missing cells empty.
void zlozLinie(QString& linia, const QStringList& komorki, int iloscKolumn) {
  linia.clear();
  // Cells past iloscKolumn are dropped; cells a and b with four columns give a;b;; as the line.
  for (int i = 0; i < iloscKolumn; ++i) {
    if (i > 0) linia += u';';
    if (i < komorki.size()) linia += komorki.at(i);
  }
}

}  // namespace

QStringList LinieCSV(const QList<QStringList>& wiersze, int iloscKolumn) {
  QStringList linie;
  linie.reserve(wiersze.size());
  // One buffer is reused for every line; append stores its current text, and zlozLinie clears it
  // before the next.
  QString linia;
  for (const QStringList& komorki : wiersze) {
    zlozLinie(linia, komorki, iloscKolumn);
    linie.append(linia);
  }
  return linie;
}

void ZapiszPlikCSV(const QString& sciezka, const QList<QStringList>& wiersze, int iloscKolumn) {
  Win1250::ZapisLinii plik(sciezka, SafeFile::kPrivate);
  for (const QStringList& komorki : wiersze) plik.linia(komorki, ';', iloscKolumn);
  plik.zakoncz();
}

void ZapiszEksportCSV(const QString& sciezka, const SzablonKolumn& szablon, const QList<QStringList>& wiersze) {
  ZapisEksportuCSV plik(sciezka, szablon);
  for (const QStringList& w : wiersze) plik.wiersz(w);
  plik.zakoncz();
}

ZapisEksportuCSV::ZapisEksportuCSV(const QString& sciezka, const SzablonKolumn& szablon)
    : plik_(sciezka, SafeFile::kPrivate), kolumn_(int(szablon.size())) {
  wiersz(NaglowkiSzablonu(szablon));
}

void ZapisEksportuCSV::wiersz(const QStringList& komorki) { plik_.linia(komorki, ';', kolumn_); }

bool RozbierzMiesiacEksportu(const QString& tekst, int& rok, int& miesiac) {
  // Exactly four digits, a dash and two digits; a month of 00 or 13, or a year outside the export
  // range, fails and leaves rok and miesiac unchanged.
  static const QRegularExpression wzor(QStringLiteral("^(\\d{4})-(\\d{2})$"));
  const QRegularExpressionMatch m = wzor.match(tekst);
  if (!m.hasMatch()) return false;
  const int r = m.captured(1).toInt();
  const int mc = m.captured(2).toInt();
  if (r < RokEksportuOd || r > RokEksportuDo || mc < 1 || mc > 12) return false;
  rok = r;
  miesiac = mc;
  return true;
}

QDate PierwszyDzienMiesiaca(int rok, int miesiac) { return QDate(rok, miesiac, 1); }

QDate OstatniDzienMiesiaca(int rok, int miesiac) {
  const QDate pierwszy = PierwszyDzienMiesiaca(rok, miesiac);
  // An invalid year or month gives a null date instead of building a day from it; otherwise the
  // last day is the month's length, so February follows leap years.
  return pierwszy.isValid() ? QDate(rok, miesiac, pierwszy.daysInMonth()) : QDate();
}

QString NazwaPlikuEksportuWizyt(int rok, int miesiac) {
  // Zero-padded year and month keep the file names sorting by month.
  return QString::asprintf("EksportWizyt_%04d-%02d.csv", rok, miesiac);
}

QString NazwaPlikuEksportuDeklaracji(int rok, int miesiac) {
  return QString::asprintf("EksportDeklaracji_%04d-%02d.csv", rok, miesiac);
}

static bool wOkresie(const QDate& d, const QDate& od, const QDate& do_) {
  // A null date never counts, and both bounds are inclusive.
  return d.isValid() && d >= od && d <= do_;
}

QList<PozycjaDeklaracji> PozycjeDeklaracji(const QDate& dtDeklarLek, const QDate& dtDeklarPiel,
                                           const QDate& data1, const QDate& data2) {
  QList<PozycjaDeklaracji> pozycje;
  // The doctor's declaration is checked first, fixing the order of a patient's two rows.
  if (wOkresie(dtDeklarLek, data1, data2)) pozycje.append({DeklaracjaLekarska, dtDeklarLek});
  if (wOkresie(dtDeklarPiel, data1, data2)) pozycje.append({DeklaracjaPielegniarska, dtDeklarPiel});
  return pozycje;
}

QString OkresWykazu(const QDate& od, const QDate& do_) {
  // The same period text is used in the report's title line and in its file name.
  return Formaty::dataEksportu(od) + u'÷' + Formaty::dataEksportu(do_);
}

QString NazwaPlikuWykazuBadan(const QDate& od, const QDate& do_) {
  return QStringLiteral("Badania_") + OkresWykazu(od, do_) + QStringLiteral(".csv");
}

QStringList LinieWykazuBadan(const QDate& od, const QDate& do_, const QList<PozycjaWykazuBadan>& pozycje) {
  QStringList linie{QStringLiteral("Wykaz ilościowy badań: ") + OkresWykazu(od, do_), QString(),
                    QStringLiteral("Lp;Nazwa;Ilość")};
  for (qsizetype i = 0; i < pozycje.size(); ++i)
    // Concatenated, not arg()-chained: a name may itself hold "%1".
    linie.append(QString::number(i + 1) + u';' + pozycje.at(i).nazwa + u';' + QString::number(pozycje.at(i).ilosc));
  return linie;
}

void ZapiszWykazBadan(const QString& sciezka, const QDate& od, const QDate& do_,
                      const QList<PozycjaWykazuBadan>& pozycje) {
  Win1250::zapiszLinieLubBlad(sciezka, LinieWykazuBadan(od, do_, pozycje), SafeFile::kPrivate);
}
