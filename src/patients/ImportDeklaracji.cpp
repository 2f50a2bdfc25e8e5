#include "patients/ImportDeklaracji.h"

#include "common/Win1250.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "patients/ImportDeklaracjiBlokada.h"
#include "patients/ImportDeklaracjiZapis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ImportDeklaracji;

namespace {

// The file's bytes; a missing or unreadable file reads as none.
QByteArray CzytajBajty(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ends the progress on every path, exceptions included.
struct KoniecPostepu {
  const PostepImportu& p;
  ~KoniecPostepu() {
    if (p.zakoncz) p.zakoncz();
  }
};

}  // namespace

void ImportujPlikCSV(Connection& c, const QString& plik, const QDateTime& start, const QString& katalogDanych,
                     WynikImportu& wynik, const PostepImportu& postep,
                     const std::function<void(const QString&)>& komunikat) {
  try {
    LekarzeImportu lekarze;
    {
      Statement st(c, QStringLiteral("select ID, PWZL, PESEL\nfrom LEKARZE\nwhere USUN = 'N'"));
      st.execute();
      for (const Row& r : st.rows()) lekarze.dodajLekarza(r[0].toInt(), r[1].toString(), r[2].toString());
    }

    QStringList linie = LinieListy(TekstListy(CzytajBajty(plik)));
    Naglowek naglowek;
    if (!linie.isEmpty()) naglowek = SprawdzNaglowek(linie.first());
    if (!naglowek.poprawny) {
      // The format error and, on the line under it, why.
      const QString powod = PowodBleduFormatu(linie, naglowek);
      wynik.bladNaglowka = true;
      wynik.log << BladFormatu << powod;
      komunikat(BladFormatu + u'\n' + powod);
      linie.clear();
    }

    ZapisDeklaracji zapis(c);
    {
      if (postep.rozpocznij) postep.rozpocznij(linie.size());
      KoniecPostepu koniec{postep};
      // Lines go to the database many at a time; what each line adds to the
      // lists is then added in the file's order, line by line.
      struct Odczytana {
        qsizetype numer;  // in `linie`
        OdczytRekordu odczyt;
        QString zaDlugie;  // why a line with a PESEL is not written
        int zapis = -1;    // its place among the lines written
      };
      QVector<Odczytana> okno;
      QVector<LiniaZapisu> doZapisu;
      auto oproznij = [&] {
        doZapisu.clear();
        for (Odczytana& o : okno) {
          if (o.zapis < 0) continue;
          const RekordDeklaracji& r = *o.odczyt.rekord;
          o.zapis = static_cast<int>(doZapisu.size());
          doZapisu.append({&r, ZnajdzLekarza(lekarze, r.pwzl, r.peselLekarza)});
        }
        zapis.Zapisz(doZapisu);
        for (const Odczytana& o : okno) {
          const QString& linia = linie[o.numer];
          if (!o.odczyt.rekord) {
            wynik.listy.lista(ListaUwag::Nieczytelne) << PozycjaNieczytelna(o.odczyt.powod, linia);
          } else if (o.odczyt.rekord->pesel.isEmpty()) {
            wynik.listy.lista(ListaUwag::BezPesel) << PozycjaBezPesel(*o.odczyt.rekord);
          } else if (o.zapis < 0) {
            wynik.listy.lista(ListaUwag::Nieczytelne) << PozycjaNieczytelna(o.zaDlugie, linia);
          } else if (const LiniaZapisu& l = doZapisu[o.zapis]; l.odrzucona) {
            wynik.listy.lista(ListaUwag::Nieczytelne)
                << PozycjaNieczytelna(QStringLiteral("odrzucone przez bazę danych: ") + QString(l.blad).replace(u'\n', u' '),
                                      linia);
          } else {
            (l.zaktualizowana ? wynik.listy.zaktualizowane : wynik.listy.dodane) << PozycjaZapisana(*l.rekord);
            DodajUwagi(wynik.listy, *l.rekord, l.lekarz);
          }
          if (postep.krok) postep.krok();
        }
        okno.clear();
      };
      int wOknie = 0;  // lines of the window to be written
      for (qsizetype i = 1; i < linie.size(); ++i) {
        Odczytana o{i, CzytajRekord(naglowek, linie[i]), {}, -1};
        if (o.odczyt.rekord && !o.odczyt.rekord->pesel.isEmpty()) {
          o.zaDlugie = PowodZaDlugiegoPola(*o.odczyt.rekord);
          if (o.zaDlugie.isEmpty()) o.zapis = wOknie++;
        }
        okno.append(std::move(o));
        if (wOknie == ZapisDeklaracji::Paczka) {
          oproznij();
          wOknie = 0;
        }
      }
      oproznij();
    }

    const QStringList log = LogAktualizacji(start, plik, false, wynik.listy);
    // Lines 1 and 2 are the caller's; the format error (line 3) is already in.
    wynik.log << log.mid(2);

    const QString katalogLogow = KatalogLogow(katalogDanych);
    const QString znacznik = ZnacznikCzasu(start);
    for (ListaUwag l : WszystkieListyUwag) {
      const QStringList& pozycje = wynik.listy.lista(l);
      if (pozycje.isEmpty()) continue;
      const QString nazwa = NazwaPlikuUwag(l, katalogLogow, znacznik);
      Win1250::zapiszLinieLubBlad(nazwa, TrescPlikuUwag(l, pozycje));
      komunikat(KomunikatUwag(l, pozycje.size(), nazwa));
      // Lines not written at all are named in the log too, so nothing goes unseen.
      if (l == ListaUwag::Nieczytelne)
        wynik.log << QStringLiteral("POMINIĘTO: %1 (linie nieczytelne lub odrzucone, lista w pliku: %2)")
                         .arg(pozycje.size())
                         .arg(nazwa)
                  << QString();
    }
    c.commitRetaining();
  } catch (const std::exception& e) {
    c.rollbackRetaining();
    throw DbError(QStringLiteral("Import przerwany, żadna zmiana z pliku nie została zapisana:\n") +
                  QString::fromUtf8(e.what()));
  }
}

WynikImportu ImportujDeklaracje(Connection& c, const QString& plik, const QString& katalogDanych,
                                const PostepImportu& postep, const std::function<void(const QString&)>& komunikat,
                                const QDateTime& start) {
  // One import at a time across the workstations; a second one is refused
  // before it reads or writes anything.
  const BlokadaImportu blokada(c);
  WynikImportu wynik;
  const QString katalogLogow = KatalogLogow(katalogDanych);
  QDir().mkpath(katalogLogow);
  const QStringList naglowekLogu = LogAktualizacji(start, QFileInfo(plik).absoluteFilePath(), false, {}).mid(0, 2);
  wynik.log = naglowekLogu;
  ImportujPlikCSV(c, QFileInfo(plik).absoluteFilePath(), start, katalogDanych, wynik, postep, komunikat);
  wynik.plikLogu = NazwaLoguAktualizacji(katalogLogow, ZnacznikCzasu(start));
  Win1250::zapiszLinieLubBlad(wynik.plikLogu, wynik.log);
  komunikat(KomunikatLogu(wynik.plikLogu));
  return wynik;
}
