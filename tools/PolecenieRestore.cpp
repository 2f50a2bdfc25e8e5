// orbe-admin restore FILE [--force] [-v]: the clinic database from a backup.
// With --force the database in place is first kept in a safety copy and comes
// back from it when anything fails.
#include "Admin.h"
#include "PolecenieKopii.h"
#include "Polecenia.h"

#include "db/ParametryPolaczenia.h"
#include "db/SafeBackup.h"

#include <QFile>

namespace {

QString nazwa(const BazaDanychReguly::ZadanieUslugi& z) {
  return (z.serwer.isEmpty() ? QString() : z.serwer + u':') + z.baza;
}

int istnieje(const BazaDanychReguly::ZadanieUslugi& z) {
  Admin::err() << "Baza danych " << nazwa(z)
               << " istnieje. Aby ją zastąpić kopią, dodaj --force (wszyscy użytkownicy muszą się odłączyć)."
               << Qt::endl;
  return 3;
}

}  // namespace

int PolecenieRestore(const QStringList& argumenty) {
  QStringList args = argumenty;
  const bool szczegoly = WyjmijFlage(args, {QStringLiteral("-v"), QStringLiteral("--verbose")});
  const bool nadpisz = WyjmijFlage(args, {QStringLiteral("--force")});
  if (args.size() != 1 || args[0].startsWith(u'-')) {
    Admin::err() << "Użycie: orbe-admin restore PLIK [--force] [-v]" << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan();
  const auto z = ZadanieKopii(stan, args[0]);
  if (!z.zdalne && !QFile::exists(z.plik)) {
    Admin::err() << "Nie ma pliku kopii: " << z.plik << Qt::endl;
    return 2;
  }
  // A remote file cannot be seen from here; without --force the server itself
  // refuses to overwrite an existing database.
  if (!nadpisz && !z.zdalne && QFile::exists(z.baza)) return istnieje(z);
  const ServiceJob zadanie{z.serwer, z.baza, z.plik, ParametryPolaczenia(stan.KatalogDanych)};
  const RestoreOutcome wynik = restoreSafely(
      zadanie,
      [&](const QString& l) {
        if (szczegoly) Admin::out() << l << Qt::endl;
      },
      nadpisz);
  if (!wynik.ok) {
    if (!nadpisz && wynik.error.contains(QStringLiteral("already exists"))) return istnieje(z);
    Admin::err() << BazaDanychReguly::TekstBleduOdtwarzania(wynik.error,
                                                           wynik.safetyCopyUsed ? wynik.safetyCopy : QString(),
                                                           !wynik.safetyCopyFailed)
                 << Qt::endl;
    return wynik.safetyCopyFailed ? 4 : 2;
  }
  Admin::out() << "Odtworzono bazę danych " << nazwa(z) << " z pliku " << z.plik << Qt::endl;
  if (!wynik.safetyCopy.isEmpty())
    Admin::out() << "Poprzednia baza danych jest w kopii bezpieczeństwa " << wynik.safetyCopy << Qt::endl;
  return 0;
}
