// orbe-admin serwer init|dolacz: a clinic with several workstations.
#include "PolecenieSerwer.h"

#include "Admin.h"
#include "DaneKatalogu.h"
#include "Polecenia.h"
#include "SerwerFirebird.h"

#include "db/ParametryPolaczenia.h"
#include "db/PlikMaskowany.h"

#include <QFile>

// The data folder is prepared first, then orbe.ini, then params.db. It stops at the first failure,
// so orbe.ini may already hold the new Host and Dir when params.db cannot be written.
bool ZapiszStanowisko(const StanProgramu& stan, const QString& host, const QString& dir, const QString& uzytkownik,
                      const QString& haslo) {
  QString blad;
  if (!PrzygotujKatalogDanych(stan.KatalogDanych, &blad)) {
    Admin::err() << blad << Qt::endl;
    return false;
  }
  if (stan.Host == host && stan.Dir == dir) {
    Admin::out() << "orbe.ini: Host=" << host << ", Dir=" << dir << " - bez zmian." << Qt::endl;
  } else {
    StanProgramu nowy = stan;
    nowy.Host = host;
    nowy.Dir = dir;
    ZapiszUstawienia(nowy);
    // ZapiszUstawienia reports nothing, so the file is read back into a copy of the old state. In
    // this branch Host or Dir differs from the old value, so an unwritten file reads back the old
    // value and fails the check.
    StanProgramu sprawdzony = stan;
    CzytajUstawienia(sprawdzony);
    if (sprawdzony.Host != host || sprawdzony.Dir != dir) {
      Admin::err() << "Nie można zapisać " << stan.KatalogDanych << "orbe.ini" << Qt::endl;
      return false;
    }
    Admin::out() << "orbe.ini: zapisano Host=" << host << ", Dir=" << dir << Qt::endl;
  }
  const QString params = stan.KatalogDanych + QStringLiteral("params.db");
  // params.db is left alone only when it exists and its connection lines (user, password and
  // lc_ctype) are exactly the ones Parametry builds for this login.
  if (QFile::exists(params) && ParametryPolaczenia(stan.KatalogDanych) == SerwerFirebird::Parametry(uzytkownik, haslo)) {
    Admin::out() << "params.db: użytkownik " << uzytkownik << " - bez zmian." << Qt::endl;
  } else {
    // The lines go through ZapiszPlikMaskowany, the same masked form that ParametryPolaczenia
    // reads back.
    if (!ZapiszPlikMaskowany(params, TekstParametrowPolaczenia(uzytkownik, haslo))) {
      Admin::err() << "Nie można zapisać " << params << Qt::endl;
      return false;
    }
    // The password is for the program's users only.
    QFile::setPermissions(params, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    Admin::out() << "params.db: zapisano użytkownika " << uzytkownik << " i jego hasło." << Qt::endl;
  }
  return true;
}

int PolecenieSerwer(const QStringList& argumenty) {
  QStringList args = argumenty;
  // takeFirst removes the subcommand, so init and dolacz see only their own arguments. No argument
  // at all gives an empty name, which falls through to the usage text.
  const QString podpolecenie = args.isEmpty() ? QString() : args.takeFirst();
  if (podpolecenie == u"init") return PolecenieSerwerInit(args);
  if (podpolecenie == u"dolacz") return PolecenieSerwerDolacz(args);
  // An unknown or missing subcommand prints both forms and exits 1.
  Admin::err() << "Użycie: orbe-admin serwer init [--haslo-z-pliku PLIK] [--haslo-sysdba-z-pliku PLIK]\n"
                  "       orbe-admin serwer dolacz HOST KATALOG [--haslo-z-pliku PLIK]"
               << Qt::endl;
  return 1;
}
