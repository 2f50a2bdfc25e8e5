/*
 * Plain functions for the database backup and restore screens. They name backup files, one per day
 * or one per series moment, and recognise series names. They also build the service request for a
 * local or a remote server, compose the Polish error and status texts, and judge whether the last
 * backup is too old. Nothing is stored: each result comes from the arguments alone.
 */
#include "admin/BazaDanychReguly.h"

#include "common/Formaty.h"
#include "db/ParametryPolaczenia.h"

#include <QRegularExpression>
#include <algorithm>

namespace BazaDanychReguly {

QString ProponowanaNazwaKopii(const QDate& dzien) {
  return QStringLiteral("ORBE_") + Formaty::dataEksportu(dzien) + QStringLiteral(".FBK");
}

QString FolderKopiiZdalnej(const QString& wpisany) { return FolderZSeparatorem(wpisany); }

QString FolderPliku(const QString& sciezka) {
  // Takes whichever separator comes last, so mixed paths work: "C:\dane/ORBE.FDB" gives
  // "C:\dane/", and a bare file name gives an empty string.
  const qsizetype i = std::max(sciezka.lastIndexOf(u'\\'), sciezka.lastIndexOf(u'/'));
  return i < 0 ? QString() : sciezka.left(i + 1);
}

ZadanieUslugi ZadanieLokalne(const QString& biezacaBaza, const QString& plik) {
  // Aggregate order: no host, the current database, the backup file, and false where the remote
  // request passes true.
  return {QString(), biezacaBaza, plik, false};
}

ZadanieUslugi ZadanieZdalne(const QString& host, const QString& dir, const QString& folderKopii,
                            const QString& nazwaPliku) {
  // The folder gets its trailing separator before the fixed file name is appended, so "D:\orbe"
  // and "D:\orbe\" give the same path.
  return {host, FolderZSeparatorem(dir) + QStringLiteral("ORBE.FDB"), FolderKopiiZdalnej(folderKopii) + nazwaPliku,
          true};
}

QString TekstBleduKopii(const QString& blad) {
  return QStringLiteral("Błąd w trakcie wykonywania kopii bazy danych:\n") + blad;
}

QString TekstBleduOdtwarzania(const QString& blad) {
  QString t = QStringLiteral("Błąd w trakcie odtwarzania bazy danych z kopii");
  // The in-use hint appears only when the server's text contains this exact phrase; otherwise a
  // plain colon precedes the server's text.
  if (blad.contains(QStringLiteral("database might be in use")))
    t += QStringLiteral("\nPrawdopodobnie inny użytkownik jest podłączony do bazy danych:");
  else
    t += u':';
  return t + u'\n' + blad;
}

QString TekstBleduOdtwarzania(const QString& blad, const QString& kopiaBezpieczenstwa, bool przywrocona) {
  QString t = TekstBleduOdtwarzania(blad);
  // With no safety-copy path, the text is the same as the one-argument form.
  if (kopiaBezpieczenstwa.isEmpty()) return t;
  if (przywrocona)
    t += QStringLiteral("\nPrzywrócono poprzednią bazę danych z kopii bezpieczeństwa: ") + kopiaBezpieczenstwa;
  else
    t += QStringLiteral("\nPoprzednia baza danych jest w kopii bezpieczeństwa: ") + kopiaBezpieczenstwa;
  return t;
}

QString TekstOstatniejKopii(const QDate& ostatnia) {
  return QStringLiteral("Ostatnia kopia: ") +
         (ostatnia.isValid() ? Formaty::data(ostatnia) : QStringLiteral("brak"));
}

bool KopiaNieaktualna(const QDate& ostatnia, const QDate& dzis) {
  // An invalid date, meaning no backup yet, is always stale; a backup 8 days before today is
  // stale, and one 7 days before is not.
  return !ostatnia.isValid() || ostatnia.daysTo(dzis) > 7;
}

QString NazwaKopiiSerii(const QDateTime& kiedy) {
  return QStringLiteral("ORBE_") + kiedy.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + QStringLiteral(".FBK");
}

bool PlikSeriiKopii(const QString& nazwa) {
  // Matches exactly the shape NazwaKopiiSerii writes, a date, an underscore, six time digits and
  // .FBK, so series files can be told apart from other files.
  static const QRegularExpression wzor(QStringLiteral("^ORBE_\\d{4}-\\d{2}-\\d{2}_\\d{6}\\.FBK$"));
  return wzor.match(nazwa).hasMatch();
}

QString TekstBleduUsuwaniaParametrow(const QString& blad) {
  return QStringLiteral("Błąd w trakcie usuwania pliku 'params.db':\n") + blad;
}

}  // namespace BazaDanychReguly
