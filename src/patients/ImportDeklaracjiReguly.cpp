/*
 * Holds the database-free rules of the declarations import. It decodes the file's bytes, cuts them
 * into lines and ";" fields, and maps header names to field positions. It turns a line into a
 * RekordDeklaracji, checks field lengths, looks doctors up, and chooses declaration dates. It also
 * composes the texts of the update log and the attention lists. CzytajRekord depends on the
 * Naglowek from SprawdzNaglowek, since it reads each column at the field index found there.
 * Entries gathered in ListyImportu are what TrescPlikuUwag and LogAktualizacji turn into file
 * lines.
 */
#include "patients/ImportDeklaracjiReguly.h"

#include "common/Win1250.h"
#include "patients/Pesel.h"

#include <QStringDecoder>
#include <algorithm>

namespace ImportDeklaracji {

namespace {

const QChar TAB = u'\t';

// Only ASCII digits pass, and an empty text fails. This rejects fields such as "-1" or "+3" that
// toInt alone would accept.
bool sameCyfry(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString nazwiskoImie(const RekordDeklaracji& r) { return r.nazwisko + u' ' + r.imie; }

struct OpisListy {
  const char* przyrostek;  // of the file name
  const char* pierwszaLinia;
  const char* drugaLinia;  // nullptr: none
  const char* komunikat;   // %d the count, %s the file
};

// The table is indexed by the ListaUwag value, so its rows must stay in the enum's order:
// BezPesel, BlednePesele, NiezgodnaData, NiezgodnaPlec, BezLekarza, Nieczytelne.
const OpisListy& opis(ListaUwag l) {
  static const OpisListy opisy[] = {
      {"_bez_peseli", "Ilość pacjentów bez PESEL: %d (nie dodano do bazy)", nullptr,
       "UWAGA!!!\n\nIlość pacjentów bez nr PESEL: %d (nie dodano do bazy)\n\n"
       "Lista pacjentów bez nr PESEL została zapisana do pliku:\n%s"},
      {"_bledne_pesele", "Ilość błędnych nr PESEL: %d", nullptr,
       "UWAGA!!!\n\nIlość błędnych nr PESEL: %d\n\n"
       "Lista błędnych nr PESEL została zapisana do pliku:\n%s"},
      {"_niezgodne_pesel-dataur", "Ilość niezgodnych nr PESEL z datą urodzenia: %d", nullptr,
       "UWAGA!!!\n\nIlość niezgodności nr PESEL z datą urodzenia: %d\n\n"
       "Lista niezgodności została zapisana do pliku:\n%s"},
      {"_niezgodne_pesel-plec", "Ilość niezgodnych pól PESEL/PŁEĆ: %d", nullptr,
       "UWAGA!!!\n\nIlość niezgodności nr PESEL z polem PŁEĆ: %d\n\n"
       "Lista niezgodności została zapisana do pliku:\n%s"},
      {"_pacjenci_bez_lekarza", "Ilość pacjentów bez przypisanego lekarza: %d",
       "Kolumny: (pacjent) pesel, nazwisko, imię, (lekarz) pwzl, pesel",
       "UWAGA!!!\n\nIlość pacjentów bez przypisanego lekarza: %d\n\n"
       "Lista została zapisana do pliku:\n%s"},
      {"_nieczytelne_linie", "Ilość nieczytelnych linii: %d (nie dodano do bazy)",
       "Kolumny: powód, linia pliku",
       "UWAGA!!!\n\nIlość nieczytelnych linii pliku: %d (nie dodano do bazy)\n\n"
       "Lista nieczytelnych linii została zapisana do pliku:\n%s"},
  };
  return opisy[static_cast<int>(l)];
}

// Fills %d first, then %s once, so that a "%" in the file name stays as it is.
QString wypelnij(const char* wzor, int ilosc, const QString& plik = {}) {
  QString t = QString::fromUtf8(wzor);
  t.replace(QStringLiteral("%d"), QString::number(ilosc));
  // Only the first "%s" is filled. Templates without one, such as the count lines, ignore plik.
  // For example, "Ilość błędnych nr PESEL: %d" with 4 gives "Ilość błędnych nr PESEL: 4".
  const qsizetype s = t.indexOf(QStringLiteral("%s"));
  if (s >= 0) t.replace(s, 2, plik);
  return t;
}

}  // namespace

QStringList UsunPusteITytul(const QStringList& linie) {
  QStringList wynik;
  for (const QString& l : linie)
    if (!l.isEmpty() && l != TytulListy) wynik.append(l);
  return wynik;
}

QStringList LinieListy(const QString& tekst) { return UsunPusteITytul(Win1250::podzielLinie(tekst)); }

QString TekstListy(const QByteArray& bajty) {
  // encodingForData finds the encoding from a byte-order mark, so a UTF-8, UTF-16 or UTF-32 file
  // with its mark is decoded as such.
  if (const auto zZnaku = QStringConverter::encodingForData(bajty)) return QStringDecoder(*zZnaku).decode(bajty);
  // Without the mark: UTF-8 when the bytes are UTF-8 and not plain ASCII. A
  // Windows-1250 Polish letter before an ASCII byte is never valid UTF-8.
  const bool ascii = std::all_of(bajty.begin(), bajty.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
  // Pure ASCII skips the UTF-8 attempt, since Windows-1250 reads it the same. Otherwise a UTF-8
  // decode without error is kept. A single high byte followed by an ASCII byte is an error, so
  // such a file falls to Windows-1250.
  if (!ascii) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString tekst = utf8.decode(bajty);
    if (!utf8.hasError()) return tekst;
  }
  return Win1250::odkoduj(bajty);
}

// Empty parts are kept so that field indexes match the header positions. For example, "a;;b" gives
// three fields, the middle one empty.
QStringList PodzielPola(const QString& linia) { return linia.split(u';', Qt::KeepEmptyParts); }

const std::array<QString, IloscKolumn>& NazwyKolumn() {
  static const std::array<QString, IloscKolumn> nazwy{
      QStringLiteral("PESEL"),          QStringLiteral("Nazwisko"),
      QStringLiteral("Imię"),           QStringLiteral("Data urodzenia"),
      QStringLiteral("Kod pocztowy"),   QStringLiteral("Miejscowość"),
      QStringLiteral("Ulica"),          QStringLiteral("Nr domu"),
      QStringLiteral("Nr lokalu"),      QStringLiteral("Gmina"),
      QStringLiteral("Powiat"),         QStringLiteral("Województwo"),
      QStringLiteral("Płeć"),           QStringLiteral("Typ deklaracji"),
      QStringLiteral("Data operacji"),  QStringLiteral("Nr prawa wyk. zaw. lek."),
      QStringLiteral("PESEL lekarza")};
  return nazwy;
}

Naglowek SprawdzNaglowek(const QString& liniaNaglowka) {
  Naglowek n;
  const QStringList pola = PodzielPola(liniaNaglowka);
  // Each column takes the first field whose trimmed name matches without case. Columns from
  // TypDeklaracji on may be absent and keep -1, and only the first IloscWymaganych columns are
  // listed as missing. For example, a header "pesel;NAZWISKO" sets positions 0 and 1 and lists the
  // other 11 required names.
  for (int k = 0; k < IloscKolumn; ++k) {
    for (int i = 0; i < pola.size(); ++i) {
      if (pola.at(i).trimmed().compare(NazwyKolumn()[k], Qt::CaseInsensitive) == 0) {
        n.pozycja[k] = i;
        break;
      }
    }
    if (k < IloscWymaganych && n.pozycja[k] < 0) n.brakujace.append(NazwyKolumn()[k]);
  }
  n.poprawny = n.brakujace.isEmpty();
  return n;
}

// Missing names follow Kolumna order, not header order. A header lacking Gmina and Płeć gives
// "brak kolumn: Gmina, Płeć".
QString PowodBleduFormatu(const QStringList& linie, const Naglowek& naglowek) {
  if (linie.isEmpty()) return QStringLiteral("plik jest pusty");
  return QStringLiteral("brak kolumn: ") + naglowek.brakujace.join(QStringLiteral(", "));
}

QDate DataZTekstu(const QString& tekst) {
  if (tekst.size() < 10) return {};
  // The positions are fixed: year from the first four characters, month from the 6th-7th, day from
  // the 9th-10th. The separators are not checked, so "YYYY/MM/DD" or a date followed by a time
  // also reads.
  const QString rok = tekst.mid(0, 4), miesiac = tekst.mid(5, 2), dzien = tekst.mid(8, 2);
  if (!sameCyfry(rok) || !sameCyfry(miesiac) || !sameCyfry(dzien)) return {};
  const QDate d(rok.toInt(), miesiac.toInt(), dzien.toInt());
  // Digits that form no real day, such as month 13 or 30 February, give a null date rather than an
  // invalid one.
  return d.isValid() ? d : QDate();
}

int TypZTekstu(const QString& tekst) {
  bool ok = false;
  const int typ = tekst.toInt(&ok);
  // An empty or non-numeric type gives 0. ZastepowaneDaty treats 0 like any type other than 1 or
  // 3.
  return ok ? typ : 0;
}

OdczytRekordu CzytajRekord(const Naglowek& naglowek, const QString& linia) {
  const QStringList pola = PodzielPola(linia);
  // Every column present in the header is checked, optional ones too, and the first one in Kolumna
  // order whose index lies beyond the line's fields is named. Absent columns hold -1 and always
  // pass. For example, PESEL lekarza at field 16 and a line with 12 fields gives "brak pola 'PESEL
  // lekarza'".
  for (int k = 0; k < IloscKolumn; ++k) {
    if (naglowek.pozycja[k] >= pola.size())
      return {std::nullopt, QStringLiteral("brak pola '%1'").arg(NazwyKolumn()[k])};
  }
  auto pole = [&](Kolumna k) {
    const int p = naglowek.pozycja[k];
    // An absent column reads as an empty text, so its date is null and its type 0.
    return p < 0 ? QString() : pola.at(p);
  };
  RekordDeklaracji r;
  r.pesel = pole(Pesel);
  r.nazwisko = pole(Nazwisko);
  r.imie = pole(Imie);
  r.dataUrodzeniaTekst = pole(DataUrodzenia);
  r.kodp = pole(KodPocztowy);
  r.poczta = pole(Miejscowosc);
  r.ulica = pole(Ulica);
  r.nrdomu = pole(NrDomu);
  r.nrlokal = pole(NrLokalu);
  r.gmina = pole(Gmina);
  r.powiat = pole(Powiat);
  r.wojewodztwo = pole(Wojewodztwo);
  r.plec = pole(Plec);
  r.pwzl = pole(NrPrawaWykonywania);
  r.peselLekarza = pole(PeselLekarza);
  r.dataUrodzenia = DataZTekstu(r.dataUrodzeniaTekst);
  r.typDeklaracji = TypZTekstu(pole(TypDeklaracji));
  r.dataOperacji = DataZTekstu(pole(DataOperacji));
  return {r, {}};
}

// These lengths match the varchar sizes of the line parameters in the write block. Dates, type and
// doctor columns give 0 and are not length-checked.
int DlugoscKolumny(Kolumna k) {
  switch (k) {
    case Pesel: return 11;
    case Nazwisko: return 64;
    case Imie: return 32;
    case KodPocztowy: return 6;
    case Miejscowosc: return 32;
    case Ulica: return 32;
    case NrDomu: return 8;
    case NrLokalu: return 8;
    case Gmina: return 32;
    case Powiat: return 32;
    case Wojewodztwo: return 32;
    case Plec: return 1;
    default: return 0;
  }
}

QString PoleZaDlugie(const RekordDeklaracji& r) {
  const std::pair<Kolumna, const QString*> pola[] = {
      {Pesel, &r.pesel},         {Nazwisko, &r.nazwisko},     {Imie, &r.imie},
      {KodPocztowy, &r.kodp},    {Miejscowosc, &r.poczta},    {Ulica, &r.ulica},
      {NrDomu, &r.nrdomu},       {NrLokalu, &r.nrlokal},      {Gmina, &r.gmina},
      {Powiat, &r.powiat},       {Wojewodztwo, &r.wojewodztwo}, {Plec, &r.plec}};
  // Fields are checked in column order, so only the first too-long one is named. Length counts
  // UTF-16 units; for example, a 12-digit PESEL fails because 12 > 11.
  for (const auto& [k, wartosc] : pola)
    if (wartosc->size() > DlugoscKolumny(k)) return NazwyKolumn()[k];
  return {};
}

QString PowodZaDlugiegoPola(const RekordDeklaracji& r) {
  const QString nazwa = PoleZaDlugie(r);
  if (nazwa.isEmpty()) return {};
  // The column is found back from its name. The name always comes from NazwyKolumn, so the search
  // finds it.
  const auto k = static_cast<Kolumna>(
      std::find(NazwyKolumn().begin(), NazwyKolumn().end(), nazwa) - NazwyKolumn().begin());
  return QStringLiteral("za długie pole '%1' (dopuszczalna długość: %2)").arg(nazwa).arg(DlugoscKolumny(k));
}

void MapaLekarzy::dodaj(const QString& klucz, int id) {
  if (!klucz.isEmpty()) mapa_.insert(klucz.toCaseFolded(), id);
}

int MapaLekarzy::znajdz(const QString& klucz) const {
  return klucz.isEmpty() ? 0 : mapa_.value(klucz.toCaseFolded(), 0);
}

void LekarzeImportu::dodajLekarza(int id, const QString& pwzl, const QString& pesel) {
  MapaPWZL.dodaj(pwzl, id);
  MapaPESEL.dodaj(pesel, id);
}

int ZnajdzLekarza(const LekarzeImportu& lekarze, const QString& pwzl, const QString& pesel) {
  // A licence number that maps wins. If the licence number is unknown and the PESEL maps to 7, the
  // result is 7. Both unknown give 0, which DodajUwagi puts on the no-doctor list.
  const int wgPwzl = lekarze.MapaPWZL.znajdz(pwzl);
  if (wgPwzl > 0) return wgPwzl;
  const int wgPesel = lekarze.MapaPESEL.znajdz(pesel);
  return wgPesel > 0 ? wgPesel : 0;
}

DatyDeklaracji ZastepowaneDaty(int typ, const QDate& dataOperacji) {
  DatyDeklaracji wynik;
  if (!dataOperacji.isValid()) return wynik;
  if (typ == 1) wynik.lekarz = dataOperacji;
  else if (typ == 3) wynik.pielegniarka = dataOperacji;
  return wynik;
}

// The stored dates are kept where the line replaces nothing, like coalesce(:DL, DTDEKLARLEK) in
// the write block. For example, stored (L, P) with type 3 and operation date D gives (L, D); type
// 2 keeps (L, P).
DatyDeklaracji NoweDatyDeklaracji(const DatyDeklaracji& zapisane, int typ, const QDate& dataOperacji) {
  const DatyDeklaracji zmiana = ZastepowaneDaty(typ, dataOperacji);
  return {zmiana.lekarz.isValid() ? zmiana.lekarz : zapisane.lekarz,
          zmiana.pielegniarka.isValid() ? zmiana.pielegniarka : zapisane.pielegniarka};
}

QString PozycjaZapisana(const RekordDeklaracji& r) {
  return r.pesel + u';' + r.nazwisko + u';' + r.imie;
}

QString PozycjaBezPesel(const RekordDeklaracji& r) { return nazwiskoImie(r); }

QString PozycjaBlednyPesel(const RekordDeklaracji& r) { return r.pesel + TAB + nazwiskoImie(r); }

QString PozycjaNiezgodnaData(const RekordDeklaracji& r) {
  const QString data = r.dataUrodzenia.isValid() ? r.dataUrodzenia.toString(QStringLiteral("dd-MM-yyyy"))
                                                 : r.dataUrodzeniaTekst;
  return r.pesel + TAB + data + TAB + nazwiskoImie(r);
}

QString PozycjaNiezgodnaPlec(const RekordDeklaracji& r) {
  // The middle part shows the sex read from the PESEL, a slash, then the file's sex.
  return r.pesel + TAB + PlecZPesel(r.pesel) + u'/' + r.plec + TAB + nazwiskoImie(r);
}

QString PozycjaBezLekarza(const RekordDeklaracji& r) {
  return r.pesel + TAB + r.nazwisko + TAB + r.imie + TAB + r.pwzl + TAB + r.peselLekarza;
}

QString PozycjaNieczytelna(const QString& powod, const QString& linia) { return powod + TAB + linia; }

// Each check appends on its own, so one record can land on several lists.
void DodajUwagi(ListyImportu& listy, const RekordDeklaracji& r, int lekarzId) {
  if (!PeselPoprawny(r.pesel)) listy.lista(ListaUwag::BlednePesele).append(PozycjaBlednyPesel(r));
  if (!PeselZgodnyZData(r.pesel, r.dataUrodzenia))
    listy.lista(ListaUwag::NiezgodnaData).append(PozycjaNiezgodnaData(r));
  const QString plec = PlecZPesel(r.pesel);
  if (!plec.isEmpty() && plec != r.plec)
    listy.lista(ListaUwag::NiezgodnaPlec).append(PozycjaNiezgodnaPlec(r));
  // A lekarzId of 0 is what ZnajdzLekarza returns when neither key maps to a doctor.
  if (lekarzId == 0) listy.lista(ListaUwag::BezLekarza).append(PozycjaBezLekarza(r));
}

// Minutes but no seconds are kept, so two imports started in the same minute get the same file
// names.
QString ZnacznikCzasu(const QDateTime& czas) { return czas.toString(QStringLiteral("yyyy-MM-dd_HHmm")); }

// Nothing is inserted between the two parts, so katalogDanych must already end with a separator.
QString KatalogLogow(const QString& katalogDanych) { return katalogDanych + QStringLiteral("Logi/"); }

QString NazwaLoguAktualizacji(const QString& katalogLogow, const QString& znacznik) {
  return katalogLogow + QStringLiteral("Aktualizacja_") + znacznik + QStringLiteral(".txt");
}

// The stem is the same as the update log's, plus the list's suffix. BezPesel gives
// "<katalog>Aktualizacja_<T>_bez_peseli.txt".
QString NazwaPlikuUwag(ListaUwag l, const QString& katalogLogow, const QString& znacznik) {
  return katalogLogow + QStringLiteral("Aktualizacja_") + znacznik +
         QString::fromUtf8(opis(l).przyrostek) + QStringLiteral(".txt");
}

QStringList TrescPlikuUwag(ListaUwag l, const QStringList& pozycje) {
  // The count is the number of entries; the column line of the no-doctor and unreadable lists is
  // not counted.
  QStringList tresc{wypelnij(opis(l).pierwszaLinia, pozycje.size())};
  if (opis(l).drugaLinia) tresc.append(QString::fromUtf8(opis(l).drugaLinia));
  tresc += pozycje;
  return tresc;
}

QString KomunikatUwag(ListaUwag l, int ilosc, const QString& plik) {
  return wypelnij(opis(l).komunikat, ilosc, plik);
}

QString KomunikatLogu(const QString& plikLogu) {
  return QStringLiteral("Szczegóły aktualizacji zapisano w pliku:\n") + plikLogu;
}

QStringList LogAktualizacji(const QDateTime& start, const QString& plikZrodlowy, bool bladNaglowka,
                            const ListyImportu& listy) {
  QStringList log;
  // Blank lines separate the header block, the updated section and the added section. Each
  // section's count line precedes its entries.
  log << QStringLiteral("Log aktualizacji ") + start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  log << QStringLiteral("Plik źródłowy '") + plikZrodlowy + u'\'';
  if (bladNaglowka) log << BladFormatu;
  log << QString();
  log << QStringLiteral("ZAKTUALIZOWANO: ") + QString::number(listy.zaktualizowane.size());
  log += listy.zaktualizowane;
  log << QString();
  log << QStringLiteral("DODANO: ") + QString::number(listy.dodane.size());
  log += listy.dodane;
  log << QString();
  return log;
}

}  // namespace ImportDeklaracji
