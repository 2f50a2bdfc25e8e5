// The two quick answers of the desk on a large clinic (demo data: 1,000,000
// patients, about 500,000 visits over five doctors around today):
// - "Wolne terminy": the free-slot search as the window runs it, up to the
//   whole 90 days for all doctors;
// - the patient list's word mode: count and first page as the list reads them;
// each beside a floor measured in the same run: bare fbclient code running the
// statements those answers need and fetching their rows, with no project code.
// Also the time the schema step takes to fill the words of a whole register.
//   bench_terminy_pacjenci [patients] [days] [file]   (default 1000000 and
//   3100; the database is a file in $TMPDIR, or `file`, kept and used again
//   by the next run when it exists)
#include "db/Connection.h"
#include "db/ParametryPolaczenia.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"
#include "patients/PacjenciDane.h"
#include "patients/SlowaSzukania.h"
#include "patients/SlowaSzukaniaDane.h"
#include "schedule/DemoDane.h"
#include "schedule/WolneTerminyDane.h"

#include <firebird/Interface.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Firebird;

namespace {

double Mediana(int powtorzen, const std::function<void()>& krok) {
  std::vector<double> czasy;
  for (int i = 0; i < powtorzen; ++i) {
    QElapsedTimer t;
    t.start();
    krok();
    czasy.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::sort(czasy.begin(), czasy.end());
  return czasy[czasy.size() / 2];
}

// The floor: one attachment through the bare object API, statements with
// positional parameters, every row fetched into a buffer and dropped.
class Goly {
 public:
  explicit Goly(const QString& sciezka) : st_(master_->getStatus()), s_(st_) {
    IXpbBuilder* dpb = master_->getUtilInterface()->getXpbBuilder(&s_, IXpbBuilder::DPB, nullptr, 0);
    for (const QString& linia : DomyslneParametryPolaczenia()) {
      const QByteArray w = linia.section(u'=', 1).toUtf8();
      const QString k = linia.section(u'=', 0, 0);
      if (k == u"user_name") dpb->insertString(&s_, isc_dpb_user_name, w.constData());
      if (k == u"password") dpb->insertString(&s_, isc_dpb_password, w.constData());
      if (k == u"lc_ctype") dpb->insertString(&s_, isc_dpb_lc_ctype, w.constData());
    }
    dpb->insertString(&s_, isc_dpb_config, "Providers=Engine12");
    const QByteArray p = sciezka.toLocal8Bit();
    att_ = prov_->attachDatabase(&s_, p.constData(), dpb->getBufferLength(&s_), dpb->getBuffer(&s_));
    dpb->dispose();
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    tra_ = att_->startTransaction(&s_, sizeof(tpb), tpb);
  }
  ~Goly() {
    tra_->commit(&s_);
    att_->detach(&s_);
    prov_->release();
    st_->dispose();
  }

  // Prepares (once per call, as a window's statement would be), binds
  // integers, dates and WIN1250 texts, fetches every row. Returns the rows.
  int Wykonaj(const char* sql, const std::vector<QVariant>& parametry) {
    IStatement* stmt = att_->prepare(&s_, tra_, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* we = stmt->getInputMetadata(&s_);
    std::vector<unsigned char> bufor(we->getMessageLength(&s_));
    for (unsigned i = 0; i < we->getCount(&s_); ++i) {
      unsigned char* pole = bufor.data() + we->getOffset(&s_, i);
      *reinterpret_cast<short*>(bufor.data() + we->getNullOffset(&s_, i)) = 0;
      const QVariant& v = parametry[i];
      switch (we->getType(&s_, i) & ~1u) {
        case SQL_LONG:
          *reinterpret_cast<ISC_LONG*>(pole) = v.toInt();
          break;
        case SQL_TYPE_DATE: {
          const QDate d = v.toDate();
          *reinterpret_cast<ISC_DATE*>(pole) =
              master_->getUtilInterface()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
          break;
        }
        case SQL_VARYING: {
          // The words and PESEL prefixes are ASCII: the same bytes in WIN1250.
          const QByteArray b = v.toString().toLatin1();
          *reinterpret_cast<unsigned short*>(pole) = static_cast<unsigned short>(b.size());
          std::memcpy(pole + 2, b.constData(), size_t(b.size()));
          break;
        }
        default:
          std::fprintf(stderr, "parameter type %u\n", we->getType(&s_, i));
          std::exit(1);
      }
    }
    IMessageMetadata* wy = stmt->getOutputMetadata(&s_);
    std::vector<unsigned char> wiersz(wy->getMessageLength(&s_));
    IResultSet* rs = stmt->openCursor(&s_, tra_, we, bufor.data(), wy, 0);
    int wierszy = 0;
    while (rs->fetchNext(&s_, wiersz.data()) == IStatus::RESULT_OK) ++wierszy;
    rs->close(&s_);
    wy->release();
    we->release();
    stmt->free(&s_);
    return wierszy;
  }

 private:
  IMaster* master_ = fb_get_master_interface();
  IProvider* prov_ = master_->getDispatcher();
  IStatus* st_;
  ThrowStatusWrapper s_;
  IAttachment* att_ = nullptr;
  ITransaction* tra_ = nullptr;
};

// The statements in positional form with their values in order.
struct Pozycyjny {
  QByteArray sql;
  std::vector<QVariant> wartosci;
};

Pozycyjny Pozycyjnie(const QString& sql, const QVariantMap& parametry) {
  const NamedSql n = rewriteNamedParams(sql);
  Pozycyjny g{n.sql.toUtf8(), {}};
  for (const QString& nazwa : n.names)
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
      if (it.key().toUpper() == nazwa) g.wartosci.push_back(it.value());
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int pacjentow = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
  const int dni = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 3100;
  QTemporaryDir dir;
  const QString sciezka = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath(QStringLiteral("ORBE.FDB"));
  const bool nowa = !QFileInfo::exists(sciezka);
  // A throw-away copy: forced writes off, as the other benchmarks make theirs.
  if (nowa) createClinicDatabase(sciezka, DomyslneParametryPolaczenia(), false);
  Connection c;
  c.open(sciezka, DomyslneParametryPolaczenia(), Connection::Access::Embedded);

  ParametryDemo p;
  p.pacjentow = pacjentow;
  p.dni = dni;
  QElapsedTimer t;
  t.start();
  if (nowa) {
    const WynikDemo demo = WypelnijDemo(c, p);
    std::printf("demo database: %d patients, %d visits, %d doctors, filled in %.1f s (words kept by the triggers)\n",
                demo.pacjentow, demo.wizyt, demo.lekarzy, t.elapsed() / 1000.0);
  } else {
    // Made by an earlier run: its "today" is the day it was filled.
    Statement s(c, QStringLiteral("select (select count(*) from PACJENCI), (select count(*) from WIZYTY), "
                                  "(select max(DATA) from WIZYTY) from RDB$DATABASE"));
    s.execute();
    p.pacjentow = s.rows().value(0).value(0).toInt();
    p.dzis = s.rows().value(0).value(2).toDate().addDays(-dni);
    std::printf("database %s: %d patients, %d visits\n", qPrintable(sciezka), p.pacjentow,
                s.rows().value(0).value(1).toInt());
  }

  c.commitRetaining();
  auto goly = std::make_unique<Goly>(sciezka);
  const int powtorzen = 7;

  // --- Free slots -------------------------------------------------------------
  int lekarz = 0;
  {
    Statement s(c, QStringLiteral("select min(ID) from LEKARZE where USUN = 'N'"));
    s.execute();
    lekarz = s.rows().value(0).value(0).toInt();
  }
  const QDate dzis = p.dzis;
  const QDateTime rano(dzis, QTime(7, 0));  // a whole working day still ahead
  WolneTerminyDane dane(c);
  struct Terminy {
    const char* nazwa;
    int lekarz, ile;
  } terminy[] = {
      {"one doctor, 10 slots", lekarz, 10},
      {"all doctors, 10 slots", 0, 10},
      {"one doctor, all of 90 days", lekarz, 1000000},
      {"all doctors, all of 90 days", 0, 1000000},
  };
  // The floor reads what the search needs for 90 days: doctors, ranges, visits.
  const char* kLekarze = "select ID, NAZWISKO, IMIE, KOLOR from LEKARZE where USUN='N' order by NAZWISKO, IMIE, ID";
  const char* kZakresy = "select LEKARZ_ID, DZIEN, GODZ1, GODZ2 from HARMONOGRAM order by LEKARZ_ID, DZIEN, GODZ1";
  const char* kWizyty = "select W.LEKARZ_ID, W.DATA, W.GODZ from WIZYTY W where W.DATA between ? and ?";
  int wizytFloor = 0;
  const double floorTerminy = Mediana(powtorzen, [&] {
    goly->Wykonaj(kLekarze, {});
    goly->Wykonaj(kZakresy, {});
    wizytFloor = goly->Wykonaj(kWizyty, {dzis, dzis.addDays(WolneTerminy::DniNaprzod - 1)});
  });
  std::printf("free slots from %s 07:00 (%d visits in the 90 days)\n", qPrintable(dzis.toString(Qt::ISODate)),
              wizytFloor);
  std::printf("%-34s %10s %10s %8s %8s\n", "case", "ms", "floor ms", "ratio", "slots");
  for (const Terminy& s : terminy) {
    size_t znalezione = 0;
    const double ms = Mediana(powtorzen, [&] { znalezione = dane.Szukaj(s.lekarz, dzis, s.ile, 10, rano).size(); });
    std::printf("%-34s %10.1f %10.1f %8.2f %8zu\n", s.nazwa, ms, floorTerminy, ms / floorTerminy, znalezione);
  }

  // --- Patient words ----------------------------------------------------------
  auto lista = std::make_unique<PacjenciDane>(c);
  lista->OtworzLekarzy();
  struct Szukanie {
    const char* nazwa;
    bool slowa;
    const char* tekst;
  } szukania[] = {
      {"words \"kowalska anna\"", true, "kowalska anna"},
      {"words \"anna kowalska\"", true, "anna kowalska"},
      {"words \"zolc\" (no such patient)", true, "zolc"},
      {"words \"wróbel wieliczka\"", true, "wróbel wieliczka"},
      {"words \"jan nowak gdów\"", true, "jan nowak gdów"},
      {"birth date \"17-05-1980\"", true, "17-05-1980"},
      {"PESEL prefix \"800517\"", true, "800517"},
      {"words \"k\" (one letter)", true, "k"},
      {"list's own filter \"KOWALSKA A\"", false, "KOWALSKA A"},
      {"list's own filter \"K\"", false, "K"},
  };
  // As the window builds them: each word's estimate first, when there are several.
  const auto ile = [&c](const QString& slowo, int limit) { return SlowaSzukaniaDane::OszacujSlowo(c, slowo, limit); };
  auto warunki = [&](const Szukanie& s) {
    const QString tekst = QString::fromUtf8(s.tekst);
    return s.slowa ? SlowaSzukania::BudujWarunki(true, tekst, false, ile)
                   : WarunkiPacjentow::BudujWarunki(true, tekst, false);
  };
  // The floor's estimates: the same counts, with the limits the search used.
  const QString kOszacowanie = QStringLiteral(
      "select count(*) from (select first %1 1 as X from PACJENCI_SLOWA "
      "where SLOWO starting with cast(:s as varchar(64) character set ascii))");
  auto tabela = [&](const char* stan) {
    std::printf("\npatient list, count + first page (%d patients; %s)\n", p.pacjentow, stan);
    std::printf("%-34s %10s %10s %8s %8s\n", "case", "ms", "floor ms", "ratio", "found");
    for (const Szukanie& s : szukania) {
      const double ms = Mediana(powtorzen, [&] {
        lista->Warunki = warunki(s);
        lista->PoliczWyniki();
        lista->PobierzStrone();
      });
      const WarunkiPacjentow::Warunki w = warunki(s);
      const Pozycyjny ilosc = Pozycyjnie(WarunkiPacjentow::ZapytanieIlosci(QStringLiteral("PACJENCI"), w), w.parametry);
      const Pozycyjny strona =
          Pozycyjnie(WarunkiPacjentow::ZapytanieStrony(QStringLiteral("PACJENCI"), w, 0), w.parametry);
      QList<std::pair<QString, int>> wywolania;
      const QStringList slowa = SlowaSzukania::Rozbierz(QString::fromUtf8(s.tekst)).slowa;
      if (s.slowa && slowa.size() > 1)
        SlowaSzukania::NajrzadszeSlowo(slowa, [&](const QString& slowo, int limit) {
          wywolania.append({slowo, limit});
          return ile(slowo, limit);
        });
      const double floor = Mediana(powtorzen, [&] {
        for (const auto& [slowo, limit] : wywolania) {
          const Pozycyjny o = Pozycyjnie(kOszacowanie.arg(limit), {{QStringLiteral("s"), slowo}});
          goly->Wykonaj(o.sql.constData(), o.wartosci);
        }
        goly->Wykonaj(ilosc.sql.constData(), ilosc.wartosci);
        goly->Wykonaj(strona.sql.constData(), strona.wartosci);
      });
      std::printf("%-34s %10.1f %10.1f %8.2f %8d\n", s.nazwa, ms, floor, ms / floor, lista->IloscWynikow);
    }
  };
  // The words as the triggers wrote them, patient after patient; then the
  // schema step's fill of a register made before it, which writes them in
  // word order (an upgraded clinic's register starts so).
  if (nowa) {
    tabela("words as the triggers wrote them");
    // As a register made before the step: no word table, no triggers. The
    // table is dropped with nothing holding it: every attachment goes first.
    lista.reset();
    goly.reset();
    c.close();
    c.open(sciezka, DomyslneParametryPolaczenia(), Connection::Access::Embedded);
    for (const char* sql : {"drop trigger PACJENCI_SLOWA_AIU", "drop trigger PACJENCI_SLOWA_AD",
                            "drop procedure SLOWA_SZUKANIA", "drop table PACJENCI_SLOWA",
                            "delete from ORBE_ZMIANY where NAZWA = '030_slowa_pacjentow'"}) {
      Statement st(c, QString::fromLatin1(sql));
      st.execute();
      c.commitRetaining();
    }
    t.restart();
    upgradeSchema(c);
    Statement ile(c, QStringLiteral("select count(*) from PACJENCI_SLOWA"));
    ile.execute();
    std::printf("\nschema step 030 on this register: %.1f s for %d words\n", t.elapsed() / 1000.0,
                ile.rows().value(0).value(0).toInt());
    c.commitRetaining();
    goly = std::make_unique<Goly>(sciezka);
    lista = std::make_unique<PacjenciDane>(c);
    lista->OtworzLekarzy();
    tabela("words written by the schema step");
  } else {
    tabela("words as found");
  }

  std::printf("\nplans\n");
  for (const Szukanie& s : szukania) {
    const auto w = warunki(s);
    Statement ilosc(c, WarunkiPacjentow::ZapytanieIlosci(QStringLiteral("PACJENCI"), w));
    Statement strona(c, WarunkiPacjentow::ZapytanieStrony(QStringLiteral("PACJENCI"), w, 0));
    std::printf("%s\n  count: %s\n  page:  %s\n", s.nazwa, qPrintable(ilosc.plan().trimmed()),
                qPrintable(strona.plan().trimmed()));
  }
  Statement wizyty(c, QString::fromLatin1(kWizyty).replace(QStringLiteral("?"), QStringLiteral("current_date")));
  std::printf("free-slot visits\n  %s\n", qPrintable(wizyty.plan().trimmed()));
  lista->Zamknij();
  c.close();
  return 0;
}
