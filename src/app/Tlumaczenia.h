#pragma once
// Qt's own texts in Polish: the standard dialogs, message-box buttons,
// calendars and key names in menus. Qt's Polish catalogue (Debian's
// qt6-translations-l10n) is loaded from Qt's translations folder; a few of its
// entries are missing or wrong for this program and are mended here. The
// default locale becomes Polish (Poland), so month and day names follow.
class QCoreApplication;
class QString;

namespace Tlumaczenia {

// Installs both translators on the application and sets the default locale.
// Returns whether Qt's catalogue was found; without it only the mended entries
// are Polish.
bool Zaladuj(QCoreApplication& aplikacja);

// The folder Qt's catalogue is read from.
QString Katalog();

}  // namespace Tlumaczenia
