// The declarations import on the reference files of pliki_importu/: the
// results, the update log, the attention lists, the messages and the register
// afterwards must be byte for byte what the files in oczekiwane/ hold. Paths
// of this run and transaction numbers are replaced by fixed marks first.
#include "common/Win1250.h"
#include "db/Statement.h"
#include "patients/ImportDeklaracji.h"
#include "support/BazaTestowa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Pliki = QStringLiteral(ORBE_SOURCE_DIR "/tests/patients/pliki_importu/");

QByteArray czytaj(const QString& sciezka) {
  QFile f(sciezka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

struct Przypadek {
  const char* nazwa;     // the folder of the expected outputs
  const char* plik;      // the declarations file
  const char* rejestr;   // the register before the import
  int zablokowany = 0;   // a patient another workstation holds locked, 0 for none
};

class ImportWzorcowy : public ::testing::TestWithParam<Przypadek> {
 protected:
  void wypelnijRejestr(const QString& plik) {
    // The reference registers hold some PESEL numbers twice, as a register
    // from before one PESEL per patient may: without the unique index.
    baza.wykonaj({"drop index UX_PACJENCI_PESEL", "delete from ORBE_ZMIANY where NAZWA = '013_pesel_unikalny'"});
    QStringList sql;
    for (const QString& s : QString::fromUtf8(czytaj(Pliki + plik)).split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) sql << s.trimmed();
    baza.wykonaj(sql);
  }

  // Paths of this run and the numbers the server gives transactions.
  QByteArray znormalizuj(QByteArray b) const {
    b.replace(Pliki.toUtf8(), "<PLIKI>/");
    b.replace(baza.katalog().toUtf8(), "<KATALOG>/");
    static const QRegularExpression transakcja(QStringLiteral("transaction number is \\d+"));
    return QString::fromLatin1(b).replace(transakcja, QStringLiteral("transaction number is N")).toLatin1();
  }

  QByteArray rejestr() {
    Statement st(baza.polaczenie(), QStringLiteral("select * from PACJENCI order by ID"));
    st.execute();
    QStringList linie;
    for (const Row& r : st.rows()) {
      QStringList pola;
      for (const QVariant& v : r)
        pola << (v.isNull() ? QStringLiteral("<null>")
                            : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
      linie << pola.join(u';');
    }
    return linie.join(u'\n').toUtf8() + '\n';
  }

  static QByteArray opisWyniku(const WynikImportu& w, int maksimum, int kroki, bool otwarty) {
    QStringList l;
    l << QStringLiteral("bladNaglowka: %1").arg(w.bladNaglowka)
      << QStringLiteral("postep: %1 %2 %3").arg(maksimum).arg(kroki).arg(otwarty);
    l << QStringLiteral("zaktualizowane:") << w.listy.zaktualizowane << QStringLiteral("dodane:") << w.listy.dodane;
    for (ImportDeklaracji::ListaUwag u : ImportDeklaracji::WszystkieListyUwag)
      l << QStringLiteral("uwagi %1:").arg(static_cast<int>(u)) << w.listy.lista(u);
    l << QStringLiteral("log:") << w.log;
    return l.join(u'\n').toUtf8() + '\n';
  }

  BazaTestowa baza;
};

TEST_P(ImportWzorcowy, GivesTheReferenceResultsLogsListsAndRegister) {
  const Przypadek& p = GetParam();
  wypelnijRejestr(QString::fromLatin1(p.rejestr));
  std::unique_ptr<Connection> drugie;
  std::unique_ptr<Statement> blokada;
  if (p.zablokowany) {
    drugie = baza.drugiePolaczenie();
    blokada = std::make_unique<Statement>(*drugie, QStringLiteral("update PACJENCI set IMIE = IMIE where ID = %1").arg(p.zablokowany));
    blokada->execute();
  }

  QStringList komunikaty;
  int maksimum = -1, kroki = 0;
  bool otwarty = false;
  PostepImportu postep;
  postep.rozpocznij = [&](int n) { maksimum = n, otwarty = true; };
  postep.krok = [&] { ++kroki; };
  postep.zakoncz = [&] { otwarty = false; };
  const WynikImportu w = ImportujDeklaracje(baza.polaczenie(), Pliki + QString::fromLatin1(p.plik), baza.katalog(),
                                            postep, [&](const QString& k) { komunikaty << k; },
                                            QDateTime(QDate(2026, 12, 11), QTime(9, 5)));
  if (drugie) drugie->rollbackRetaining();

  QMap<QString, QByteArray> wyniki;
  const QDir logi(ImportDeklaracji::KatalogLogow(baza.katalog()));
  for (const QString& f : logi.entryList(QDir::Files, QDir::Name)) wyniki.insert(f, znormalizuj(czytaj(logi.filePath(f))));
  wyniki.insert(QStringLiteral("komunikaty.txt"), znormalizuj(komunikaty.join(QStringLiteral("\n--\n")).toUtf8() + '\n'));
  wyniki.insert(QStringLiteral("wynik.txt"), znormalizuj(opisWyniku(w, maksimum, kroki, otwarty)));
  wyniki.insert(QStringLiteral("rejestr.txt"), rejestr());

  const QDir oczekiwane(Pliki + QStringLiteral("oczekiwane/") + QString::fromLatin1(p.nazwa));
  QStringList nazwy = oczekiwane.entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(nazwy, QStringList(wyniki.keys()));
  for (auto it = wyniki.cbegin(); it != wyniki.cend(); ++it)
    EXPECT_EQ(it.value(), czytaj(oczekiwane.filePath(it.key()))) << p.nazwa << '/' << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    PlikiImportu, ImportWzorcowy,
    ::testing::Values(Przypadek{"przypadki", "deklaracje_przypadki.csv", "rejestr.sql"},
                      Przypadek{"przypadki_blokada", "deklaracje_przypadki.csv", "rejestr.sql", 10},
                      Przypadek{"bez_kolumn_dodatkowych", "deklaracje_bez_kolumn_dodatkowych.csv", "rejestr.sql"},
                      Przypadek{"zly_naglowek", "deklaracje_zly_naglowek.csv", "rejestr.sql"},
                      Przypadek{"duze", "deklaracje_duze.csv", "rejestr_duzy.sql"}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

}  // namespace
