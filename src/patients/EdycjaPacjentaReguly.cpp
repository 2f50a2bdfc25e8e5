/*
 * Holds the patient editor's rules as plain functions over values: filling birth date and sex from
 * a PESEL, the ordered checks before saving, the postal-code table of "code=value" lines, and the
 * drop-down lists of divisions. The database is reached only through the callback SprawdzDane
 * receives. The code table is changed in place, and the lists are returned as copies.
 */
#include "patients/EdycjaPacjentaReguly.h"

#include "admin/OpcjeReguly.h"
#include "common/Formaty.h"
#include "patients/Pesel.h"

#include <algorithm>

namespace EdycjaPacjentaReguly {

UzupelnienieZPesel UzupelnijZPesel(const QString& pesel, const QDate& dataUrodzenia, const QString& plec,
                                   const QString& poprzedni) {
  UzupelnienieZPesel u;
  u.peselPoprawny = PeselPoprawny(pesel);
  if (!u.peselPoprawny) return u;
  // With no previous number, the number counts as unchanged, so only empty fields are filled. For
  // example, a set date stays even when the PESEL disagrees.
  const bool zmieniony = !poprzedni.isEmpty() && poprzedni != pesel;
  const bool staryPoprawny = zmieniony && PeselPoprawny(poprzedni);
  const QDate z = DataUrodzeniaZPesel(pesel);
  if (!dataUrodzenia.isValid()) {
    if (z.isValid()) u.dataUrodzenia = z;
  } else if (zmieniony && z.isValid() && z != dataUrodzenia) {
    // A date equal to the old valid number's date is replaced silently; any other differing date
    // is only proposed.
    if (staryPoprawny && DataUrodzeniaZPesel(poprzedni) == dataUrodzenia)
      u.dataUrodzenia = z;
    else
      u.proponowanaData = z;
  }
  const QString zPlec = PlecZPesel(pesel);
  // A blank sex, spaces included, takes the PESEL's sex without asking.
  if (plec.trimmed().isEmpty()) {
    u.plec = zPlec;
  } else if (zmieniony && zPlec != plec) {
    if (staryPoprawny && PlecZPesel(poprzedni) == plec)
      u.plec = zPlec;
    else
      u.proponowanaPlec = zPlec;
  }
  return u;
}

QString TekstPytaniaOPesel(const UzupelnienieZPesel& u) {
  QStringList co;
  if (u.proponowanaData) co << QStringLiteral("datę urodzenia ") + u.proponowanaData->toString(QStringLiteral("dd-MM-yyyy"));
  if (u.proponowanaPlec)
    co << QStringLiteral("płeć: ") + (*u.proponowanaPlec == u"K" ? QStringLiteral("Kobieta") : QStringLiteral("Mężczyzna"));
  return QStringLiteral("Nowy numer PESEL nie zgadza się z wpisanymi danymi.\nWpisać %1 z numeru PESEL?")
      .arg(co.join(QStringLiteral(" i ")));
}

// Empty text counts as no date, so SprawdzDane lets an untouched edit pass.
bool BezDaty(const QString& tekst) {
  for (const QChar z : tekst)
    if (z != u'-' && !z.isSpace()) return false;
  return true;
}

QString KomunikatDuplikatu(const InnyPacjent& p) {
  QString t = QStringLiteral("Pacjent z podanym nr PESEL już występuje w bazie danych jako:\n") + p.nazwisko +
              QStringLiteral(" ") + p.imie;
  if (p.aktyw == QStringLiteral("N")) t += QStringLiteral(" (Usunięty)");
  return t;
}

QString KomunikatDuplikatuZapisywanego() {
  return QStringLiteral("Pacjent z podanym nr PESEL już występuje w bazie danych:\n"
                        "zapisuje go właśnie inne stanowisko.");
}

WynikSprawdzenia SprawdzDane(const DaneDoSprawdzenia& d,
                             const std::function<std::optional<InnyPacjent>(const QString& pesel)>& innyZPeselem) {
  if (d.nazwisko.isEmpty()) return {PoleBledu::Nazwisko, QStringLiteral("Wpisz nazwisko")};
  if (d.imie.isEmpty()) return {PoleBledu::Imie, QStringLiteral("Wpisz imię")};
  if (!PeselPoprawny(d.pesel)) return {PoleBledu::Pesel, QStringLiteral("Błędny nr PESEL")};
  if (const auto inny = innyZPeselem(d.pesel)) return {PoleBledu::Pesel, KomunikatDuplikatu(*inny)};
  // The dates are checked in this order, so with two bad dates the focus goes to the one listed
  // first.
  const std::pair<const QString*, PoleBledu> daty[] = {
      {&d.tekstDatyUrodzenia, PoleBledu::DataUrodzenia},
      {&d.tekstDeklaracjiLekarskiej, PoleBledu::DeklaracjaLekarska},
      {&d.tekstDeklaracjiPielegniarskiej, PoleBledu::DeklaracjaPielegniarska}};
  for (const auto& [tekst, pole] : daty)
    if (!BezDaty(*tekst) && !Formaty::dataZTekstu(*tekst).isValid()) return {pole, QStringLiteral("Niepoprawna data.")};
  if (!PeselZgodnyZData(d.pesel, d.dataUrodzenia))
    return {PoleBledu::DataUrodzenia, QStringLiteral("Niezgodność nr PESEL z datą urodzenia")};
  // The strings are compared exactly, so the sex must be in the form PlecZPesel returns.
  if (PlecZPesel(d.pesel) != d.plec) return {PoleBledu::Plec, QStringLiteral("Niezgodność nr PESEL z wybraną płcią")};
  return {};
}

namespace {
// Lines without "=" are skipped. The name before the first "=" is compared ignoring case, and the
// first match wins, so "ab=X" matches the code "AB".
int IndeksKodu(const QStringList& kody, const QString& kod) {
  for (int i = 0; i < kody.size(); ++i) {
    const int r = kody[i].indexOf(u'=');
    if (r >= 0 && kody[i].left(r).compare(kod, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}
}  // namespace

std::optional<QString> WartoscKodu(const QStringList& kody, const QString& kod) {
  const int i = IndeksKodu(kody, kod);
  if (i < 0) return std::nullopt;
  // Everything after the first "=" is the value, so a value may itself contain "=".
  return kody[i].mid(kody[i].indexOf(u'=') + 1);
}

void UstawKod(QStringList& kody, const QString& kod, const QString& wartosc) {
  const QString linia = kod + u'=' + wartosc;
  // Only the first matching line is replaced; later duplicates stay as they are.
  const int i = IndeksKodu(kody, kod);
  if (i >= 0)
    kody[i] = linia;
  else
    kody.append(linia);
}

std::optional<std::array<QString, 4>> CzesciAdresu(const QString& wartosc) {
  QStringList czesci = wartosc.toUpper().split(u';');
  // A final ";" closes the last part rather than opening an empty one.
  if (!czesci.isEmpty() && czesci.last().isEmpty()) czesci.removeLast();
  // "a;b;c;d;" splits into five parts and keeps four after the trim; "a;b;c;" keeps three and
  // gives nothing, as does an empty value.
  if (czesci.size() != 4) return std::nullopt;
  return std::array<QString, 4>{czesci[0], czesci[1], czesci[2], czesci[3]};
}

QString WartoscAdresu(const QString& poczta, const QString& gmina, const QString& powiat, const QString& wojewodztwo) {
  // A part holding ";" would not read back through CzesciAdresu as four parts.
  return (poczta + u';' + gmina + u';' + powiat + u';' + wojewodztwo).toUpper();
}

// The count includes the dash, so "00-950" has 6 characters.
bool KodPelny(const QString& kod) { return kod.size() == 6; }

QString PlikListy(Lista lista) {
  // Wojewodztwa, and any value outside the enumeration, falls through to the voivodeship file.
  switch (lista) {
    case Lista::Gminy:
      return QStringLiteral("lista_gmin.txt");
    case Lista::Powiaty:
      return QStringLiteral("lista_powiatow.txt");
    case Lista::Wojewodztwa:
      break;
  }
  return QStringLiteral("lista_wojewodztw.txt");
}

std::pair<QString, QString> PytanieONowaPozycje(Lista lista, const QString& tekst) {
  switch (lista) {
    case Lista::Gminy:
      return {QStringLiteral("Nowa gmina"), QStringLiteral("Dodać gminę '%1' do listy gmin?").arg(tekst)};
    case Lista::Powiaty:
      return {QStringLiteral("Nowy powiat"), QStringLiteral("Dodać powiat '%1' do listy powiatów?").arg(tekst)};
    case Lista::Wojewodztwa:
      break;
  }
  return {QStringLiteral("Nowe województwo"), QStringLiteral("Dodać województwo '%1' do listy województw?").arg(tekst)};
}

bool NowaPozycja(const QStringList& pozycje, const QString& tekst) {
  const QString t = tekst.trimmed();
  // The trimmed text is compared, so " abc " is not new when "ABC" is listed.
  return !t.isEmpty() && !pozycje.contains(t, Qt::CaseInsensitive);
}

QStringList DodajPozycje(QStringList pozycje, const QString& tekst) {
  // The text is appended as given, untrimmed and without a duplicate check.
  pozycje.append(tekst);
  // The stable sort keeps items that the Polish order ranks equal in their former order.
  std::stable_sort(pozycje.begin(), pozycje.end(), OpcjeReguly::PrzedWgPolskiego);
  return pozycje;
}

}  // namespace EdycjaPacjentaReguly
