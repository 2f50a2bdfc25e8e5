#include "app/Tlumaczenia.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Entries Qt's catalogue lacks or gets wrong. Searched before the catalogue
// (the translator installed last is asked first), so a text here wins.
class Poprawki : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* kontekst, const char* tekst, const char* = nullptr, int = -1) const override {
    static const QHash<QByteArray, QString> poprawki = {
        // A keyboard's Enter, as the receptionist sees it printed on the key.
        {"QShortcut|Return", QStringLiteral("Enter")},
        // The catalogue has "home folder" for the key and the two page keys swapped.
        {"QShortcut|Home", QStringLiteral("Home")},
        {"QShortcut|Page Up", QStringLiteral("PgUp")},
        {"QShortcut|Page Down", QStringLiteral("PgDown")},
        // The file dialog's "Rodzaj" column.
        {"QAbstractFileIconProvider|Folder", QStringLiteral("Katalog")},
        {"QAbstractFileIconProvider|Drive", QStringLiteral("Napęd")},
        {"QAbstractFileIconProvider|File", QStringLiteral("Plik")},
        {"QAbstractFileIconProvider|Shortcut", QStringLiteral("Skrót")},
        {"QAbstractFileIconProvider|Unknown", QStringLiteral("Nieznany")},
        // The print dialog's options page.
        {"QPrintSettingsOutput|Pages", QStringLiteral("Strony")},
        {"QPrintSettingsOutput|Double Sided Printing", QStringLiteral("Drukowanie dwustronne")},
        {"QPrintSettingsOutput|Off", QStringLiteral("Wyłączone")},
        {"QPrintSettingsOutput|Long side binding", QStringLiteral("Zszycie wzdłuż dłuższej krawędzi")},
        {"QPrintSettingsOutput|Short side binding", QStringLiteral("Zszycie wzdłuż krótszej krawędzi")},
        {"QPrintSettingsOutput|Specify pages or ranges separated by commas. Ranges are specified by two numbers "
         "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         QStringLiteral("Strony lub zakresy stron oddzielone przecinkami; zakres to dwie liczby połączone "
                        "łącznikiem. Np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.")},
    };
    if (!kontekst || !tekst) return {};
    return poprawki.value(QByteArray(kontekst) + '|' + tekst);
  }

  bool isEmpty() const override { return false; }
};

}  // namespace

namespace Tlumaczenia {

QString Katalog() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool Zaladuj(QCoreApplication& aplikacja) {
  const QLocale polski(QLocale::Polish, QLocale::Poland);
  QLocale::setDefault(polski);
  auto* qt = new QTranslator(&aplikacja);
  const bool jest = qt->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"), Katalog());
  if (jest) QCoreApplication::installTranslator(qt);
  else delete qt;
  QCoreApplication::installTranslator(new Poprawki(&aplikacja));
  return jest;
}

}  // namespace Tlumaczenia
