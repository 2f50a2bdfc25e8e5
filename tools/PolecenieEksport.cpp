// orbe-admin export-visits / export-declarations YYYY-MM FILE: the month's
// export written from the data folder's column template, row for row what the
// export window would save.
#include "Admin.h"
#include "Polecenia.h"

#include "common/SafeFile.h"
#include "db/DbError.h"
#include "exports/EksportDane.h"
#include "exports/PlikCSV.h"
#include "exports/SzablonyPrzykladowe.h"

#include <QFile>

using Eksportuj = PodgladEksportu (*)(Connection&, int, int, const SzablonKolumn&, const WierszEksportu&);

static int Eksport(const QStringList& args, const char* plikSzablonu, Eksportuj eksportuj, const char* czego) {
  int rok = 0, miesiac = 0;
  if (args.size() != 2 || !RozbierzMiesiacEksportu(args.at(0), rok, miesiac)) {
    Admin::err() << "Podaj miesiąc jako RRRR-MM (rok " << RokEksportuOd << "-" << RokEksportuDo
                 << ") i nazwę pliku CSV." << Qt::endl;
    return 1;
  }
  // A device, a folder or a pipe is refused before any work is done.
  if (const QString odmowa = SafeFile::refusal(args.at(1)); !odmowa.isEmpty()) {
    Admin::err() << odmowa << Qt::endl;
    return 2;
  }
  const StanProgramu stan = Admin::WczytajStan();
  const QString sciezkaSzablonu = stan.KatalogDanych + QString::fromLatin1(plikSzablonu);
  if (!QFile::exists(sciezkaSzablonu)) {
    Admin::err() << "Brak pliku definicji kolumn:\n" << sciezkaSzablonu << Qt::endl;
    return 3;
  }
  const SzablonKolumn szablon = CzytajSzablonKolumn(sciezkaSzablonu);
  // Lines go to the file as they are made; the old file is replaced only
  // when all of them are written.
  ZapisEksportuCSV plik(args.at(1), szablon);
  qsizetype wierszy = 0;
  try {
    Connection polaczenie;
    Admin::Polacz(polaczenie, stan);
    eksportuj(polaczenie, rok, miesiac, szablon, [&](const QStringList& komorki) {
      plik.wiersz(komorki);
      ++wierszy;
    });
  } catch (const DbError& e) {
    Admin::err() << e.message() << Qt::endl;
    return 4;
  }
  plik.zakoncz();
  Admin::out() << "Zapisano " << wierszy << ' ' << czego << " do pliku " << args.at(1) << Qt::endl;
  return 0;
}

int PolecenieEksportWizyt(const QStringList& args) {
  return Eksport(args, PlikKolumnWizyt, EksportujWizyty, "wierszy wizyt");
}

int PolecenieEksportDeklaracji(const QStringList& args) {
  return Eksport(args, PlikKolumnDeklaracji, EksportujDeklaracje, "wierszy deklaracji");
}
