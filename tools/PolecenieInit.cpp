// orbe-admin init [FOLDER] [--grupa GROUP]: the installation of a data folder.
#include "Admin.h"
#include "DaneKatalogu.h"
#include "Polecenia.h"

#include "common/SafeFile.h"
#include "db/DbError.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"

#include <QFile>

int PolecenieInit(const QStringList& argumenty) {
  QStringList args = argumenty;
  QString grupa;
  if (!Admin::WyjmijOpcje(args, QStringLiteral("--grupa"), grupa) || args.size() > 1 || args.value(0).startsWith(u'-')) {
    Admin::err() << "Użycie: orbe-admin init [KATALOG] [--grupa GRUPA]" << Qt::endl;
    return 1;
  }
  const StanProgramu stan = Admin::WczytajStan(args.value(0));
  const QString katalog = stan.KatalogDanych;
  const QString baza = katalog + QStringLiteral("ORBE.FDB");
  if (QFile::exists(baza)) {
    Admin::err() << "Baza danych już istnieje, nie zostanie nadpisana: " << baza << Qt::endl;
    return 3;
  }
  QString blad;
  if (!PrzygotujKatalogDanych(katalog, &blad)) {
    Admin::err() << blad << Qt::endl;
    return 2;
  }
  // The group and its lock folder first, so the engine that makes the
  // database already keeps its lock files there.
  if (!grupa.isEmpty() && !UstawGrupe(katalog, grupa, &blad)) {
    Admin::err() << blad << Qt::endl;
    return 2;
  }
  Connection::useEmbeddedLockFolder(KatalogBlokad(katalog));
  try {
    createClinicDatabase(baza, ParametryPolaczenia(katalog));
  } catch (const DbError& e) {
    Admin::err() << "Nie można utworzyć bazy danych " << baza << ":\n" << e.message() << Qt::endl;
    return 4;
  }
  // A local server reaches the file through its group (README).
  SafeFile::restrict(baza, SafeFile::kShared);
  if (!grupa.isEmpty() && !UstawGrupe(katalog, grupa, &blad)) {
    Admin::err() << blad << Qt::endl;
    return 2;
  }
  Admin::out() << "Utworzono katalog danych " << katalog << " z pustą bazą " << baza << Qt::endl;
  if (!grupa.isEmpty()) Admin::out() << "Katalog i jego pliki należą do grupy " << grupa << Qt::endl;
  return 0;
}
