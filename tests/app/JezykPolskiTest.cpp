// Qt's own texts in Polish: key names in menus, calendars, the file, colour
// and message boxes and the print preview, as the program shows them.
#include "app/TForm_Kalendarz.h"
#include "app/Tlumaczenia.h"
#include "db/Dataset.h"
#include "exports/DialogZapisu.h"
#include "reports/PodgladRaportu.h"
#include "reports/Raport.h"
#include "schedule/DemoDane.h"
#include "schedule/ZakladkiLekarzy.h"
#include "support/OknoGlowneTestowe.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The text a menu draws for an action: caption, a tab, the shortcut's name.
class MenuOdczyt : public QMenu {
 public:
  // Adds the action only long enough for initStyleOption to fill in the text the menu would draw
  // (caption, tab, translated shortcut name), then takes it out again. This keeps the helper menu
  // empty for the next call.
  QString TekstPozycji(QAction* a) {
    addAction(a);
    QStyleOptionMenuItem opcje;
    initStyleOption(&opcje, a);
    removeAction(a);
    return opcje.text;
  }
};

// A missing label yields "<brak name>", so the failing expectation shows which label was absent
// instead of an empty string.
QString PodpisEtykiety(QWidget* okno, const char* nazwa) {
  auto* l = okno->findChild<QLabel*>(QString::fromLatin1(nazwa));
  return l ? l->text() : QStringLiteral("<brak %1>").arg(QString::fromLatin1(nazwa));
}

// The month is read from the calendar's own navigation button, found by its object name. If the
// button is not found, an empty string makes the comparison fail.
QString MiesiacKalendarza(QCalendarWidget* k) {
  auto* b = k->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  return b ? b->text() : QString();
}

// A message box the code under test opens modally: its text, then the answer.
QString OdpowiedzNaPytanie(QMessageBox::StandardButton odpowiedz, const std::function<void()>& wywolaj) {
  // Filled in by the timer's callback while wywolaj runs; it stays empty if no message box is the
  // active modal widget when the callback fires.
  QString tekst;
  // Scheduled before wywolaj, this fires from inside the modal box's event loop. It records the
  // text and the Yes and No captions joined by '|', then clicks the chosen answer, which ends the
  // loop so wywolaj returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    tekst = box->text() + u'|' + box->button(QMessageBox::Yes)->text() + u'|' +
            box->button(QMessageBox::No)->text();
    box->button(odpowiedz)->click();
  });
  wywolaj();
  return tekst;
}

}  // namespace

TEST(JezykPolski, QtCatalogueIsLoadedAndTheLocaleIsPolish) {
  // On failure, prints the folder where the catalogue was looked for.
  EXPECT_TRUE(QFile::exists(QDir(Tlumaczenia::Katalog()).filePath("qtbase_pl.qm"))) << Tlumaczenia::Katalog().toStdString();
  EXPECT_EQ(QLocale().language(), QLocale::Polish);
  EXPECT_EQ(QLocale().territory(), QLocale::Poland);
  // A string from Qt's own context proves the catalogue is installed, not just present on disk.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
  // The '&' marks the mnemonic letter, so it is part of the caption as translated.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Tak");
  EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nie");
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

TEST(JezykPolski, KeyNamesInTheMainWindowsMenusArePolish) {
  OknoGlowneTestowe t;
  TForm1& o = t.okno();
  MenuOdczyt menu;
  struct P {
    QAction* akcja;
    const char* tekst;
  };
  const P przypadki[] = {
      {o.aWizytaEdytuj, "Edytuj wizytę\tEnter"},  // Qt's catalogue says "Return"
      {o.aWizytaNowa, "Nowa wizyta\tIns"},
      {o.aWizytaWgGrafiku, "Nowa wizyta wg grafiku\tCtrl+Ins"},
      {o.aWizytaUsun, "Usuń wizytę\tDel"},
      {o.aWydruk, "Wydruk\tCtrl+P"},
      {o.aZakladkaPoprzednia, "aZakladkaPoprzednia\tCtrl+Lewo"},
      {o.aZakladkaNastepna, "aZakladkaNastepna\tCtrl+Prawo"},
  };
  // One menu object reads every action's item text in turn.
  for (const P& p : przypadki) EXPECT_EQ(menu.TekstPozycji(p.akcja), QString::fromUtf8(p.tekst));
  // Keys whose names the catalogue gets wrong.
  const std::pair<QKeySequence, const char*> klawisze[] = {
      {QKeySequence(Qt::ALT | Qt::Key_Home), "Alt+Home"},
      {QKeySequence(Qt::Key_PageUp), "PgUp"},
      {QKeySequence(Qt::Key_PageDown), "PgDown"},
      {QKeySequence(Qt::Key_Enter), "Enter"},
  };
  // NativeText is the form shown to the user, so these names go through the installed translation.
  for (const auto& [k, tekst] : klawisze) EXPECT_EQ(k.toString(QKeySequence::NativeText), tekst);
}

TEST(JezykPolski, CalendarsNameMonthsAndDaysInPolish) {
  QCalendarWidget kalendarz;
  // 15 December 2027, so the month button must read "grudzień"; dayName(1) below is Monday.
  kalendarz.setSelectedDate(QDate(2027, 12, 15));
  kalendarz.show();
  EXPECT_EQ(MiesiacKalendarza(&kalendarz), QString::fromUtf8("grudzień"));
  EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), "pon.");
  // The main window's date picker drops down the same calendar.
  OknoGlowneTestowe t;
  PoleDaty* data = t.okno().DateTimePicker1;
  // July 2027, so the dropped-down calendar must read "lipiec".
  data->setDate(QDate(2027, 7, 1));
  ASSERT_NE(data->calendarWidget(), nullptr);
  data->calendarWidget()->show();
  EXPECT_EQ(MiesiacKalendarza(data->calendarWidget()), "lipiec");
}

TEST(JezykPolski, FileDialogAndItsOverwriteQuestionArePolish) {
  QTemporaryDir dir;
  const QString plik = dir.filePath("wizyty.csv");
  // An existing, empty file of the chosen name makes Save ask whether to overwrite it.
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QFileDialog d(nullptr, QString(), dir.path());
  // Qt's own widget dialog is used instead of the platform's, so its labels and buttons exist as
  // children with these object names.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.show();
  EXPECT_EQ(PodpisEtykiety(&d, "lookInLabel"), "Szukaj w:");
  EXPECT_EQ(PodpisEtykiety(&d, "fileNameLabel"), "Nazwa &pliku:");
  EXPECT_EQ(PodpisEtykiety(&d, "fileTypeLabel"), "Pliki rodzaju:");
  auto* przyciski = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(przyciski, nullptr);
  EXPECT_EQ(przyciski->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
  EXPECT_EQ(przyciski->button(QDialogButtonBox::Save)->text(), "&Zachowaj");
  // The type column of the listing names a folder in Polish too.
  QDir(dir.path()).mkdir("archiwum");
  auto* model = d.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  // Column 2 of the file-system model is the type column. It fills in asynchronously, hence the
  // wait of up to 3000 ms before comparing.
  const auto typ = [&] { return model->index(dir.filePath("archiwum"), 2).data().toString(); };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !typ().isEmpty(); }, 3000));
  EXPECT_EQ(typ(), "Katalog");
  d.selectFile(plik);
  // Clicking Save over the existing file raises the overwrite question, which is answered "No".
  const QString pytanie = OdpowiedzNaPytanie(QMessageBox::No, [&] { przyciski->button(QDialogButtonBox::Save)->click(); });
  EXPECT_EQ(pytanie, QString::fromUtf8("wizyty.csv już istnieje.\nCzy chcesz go zastąpić?|&Tak|&Nie"));
  EXPECT_TRUE(d.isVisible());  // "Nie" keeps the dialog open
}

TEST(JezykPolski, PrintDialogOptionsArePolish) {
  QPrinter drukarka(QPrinter::HighResolution);
  drukarka.setOutputFormat(QPrinter::PdfFormat);
  QPrintDialog d(&drukarka);
  d.show();
  QStringList teksty;
  // Gathers the group titles, button captions, label texts and tooltips of every child widget into
  // one list. Empty entries are dropped afterwards, so they neither clutter the failure message
  // nor take part in the search.
  for (auto* w : d.findChildren<QWidget*>()) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) teksty << g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) teksty << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) teksty << l->text();
    teksty << w->toolTip();
  }
  teksty.removeAll(QString());
  const std::string wszystkie = teksty.join(" | ").toStdString();
  for (const char* tekst : {"Drukowanie dwustronne", "Wyłączone", "Zszycie wzdłuż dłuższej krawędzi", "Strony",
                            "Wy&drukuj", "Anuluj", "Liczba kopii:"})
    EXPECT_TRUE(teksty.contains(QString::fromUtf8(tekst))) << tekst << ": " << wszystkie;
  // A substring search over every text, so for example "Off" is caught inside any longer text too.
  for (const char* angielskie : {"Double Sided", "binding", "Off", "Pages", "Copies", "Cancel", "Specify"})
    for (const QString& t : teksty) EXPECT_FALSE(t.contains(QLatin1String(angielskie))) << t.toStdString();
}

TEST(JezykPolski, ColourDialogAndPrintPreviewArePolish) {
  QColorDialog kolory;
  kolory.setOption(QColorDialog::DontUseNativeDialog);
  kolory.show();
  EXPECT_EQ(kolory.windowTitle(), "Wybierz kolor");
  QStringList etykiety;
  for (auto* l : kolory.findChildren<QLabel*>()) etykiety << l->text();
  EXPECT_TRUE(etykiety.contains(QString::fromUtf8("&Kolory podstawowe"))) << etykiety.join(", ").toStdString();

  Raport r;
  QPrintPreviewDialog* podglad = nullptr;
  QStringList podpowiedzi;
  // Fires inside the preview's modal loop, collects every non-empty action tooltip, then rejects
  // the dialog so Podglad returns.
  QTimer::singleShot(0, [&] {
    podglad = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!podglad) return;
    for (QAction* a : podglad->findChildren<QAction*>())
      if (!a->toolTip().isEmpty()) podpowiedzi << a->toolTip();
    podglad->reject();
  });
  r.Przygotuj();
  r.Podglad(nullptr);
  // podglad is null if no print preview was the active modal window when the timer fired.
  ASSERT_NE(podglad, nullptr);
  for (const char* tekst : {"Następna strona", "Poprzednia strona", "Dopasuj szerokość", "Powiększ", "Pomniejsz",
                            "Ustawienia strony", "Wydrukuj", "Pokaż pojedynczą stronę", "Pejzaż"})
    EXPECT_TRUE(podpowiedzi.contains(QString::fromUtf8(tekst))) << tekst << ": " << podpowiedzi.join(", ").toStdString();
  for (const QString& p : podpowiedzi) {
    SCOPED_TRACE(p.toStdString());
    // Both "page" and "Page" are listed because the search is case-sensitive.
    for (const char* angielskie : {"page", "Page", "Zoom", "Print", "Close", "Export", "Fit"})
      EXPECT_FALSE(p.contains(QLatin1String(angielskie)));
  }
}

// ORBE_ZRZUTY=<folder>: pictures of the standard dialogs as the program opens
// them, for the documentation. Without it there is nothing to do. Run it with
// LC_ALL=pl_PL.UTF-8: the file list's sizes and dates follow the workstation's
// own language, as on a Polish desktop.
TEST(JezykPolski, PicturesOfTheStandardDialogs) {
  const QString folder = qEnvironmentVariable("ORBE_ZRZUTY");
  // Without the variable the test is skipped, not failed.
  if (folder.isEmpty()) GTEST_SKIP() << "ORBE_ZRZUTY not set";
  const QDir zrzuty(folder);
  // Before each modal call, schedules a grab of whichever modal window is active once that call's
  // event loop runs. It resizes first if a valid size is given, then processes events so the new
  // layout is drawn. Rejecting a dialog lets the call return. The inner lambda copies plik and
  // rozmiar because it runs after zrzutOkna has returned.
  auto zrzutOkna = [&](const QString& plik, QSize rozmiar = {}) {
    QTimer::singleShot(0, [=] {
      QWidget* okno = QApplication::activeModalWidget();
      ASSERT_NE(okno, nullptr);
      if (rozmiar.isValid()) okno->resize(rozmiar);
      QApplication::processEvents();
      EXPECT_TRUE(okno->grab().save(zrzuty.filePath(plik)));
      if (auto* d = qobject_cast<QDialog*>(okno)) d->reject();
    });
  };

  // The visit export's save dialog, over a folder of earlier exports.
  QTemporaryDir eksporty;
  // Three empty files and a folder give the listing something to show.
  for (const char* nazwa : {"wizyty_2027-01.csv", "wizyty_2027-02.csv", "deklaracje_2027-02.csv"}) {
    QFile f(eksporty.filePath(nazwa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(eksporty.path()).mkdir("archiwum");
  // The grab is queued before the call that opens the window.
  zrzutOkna("dialog_pliku.png", QSize(900, 460));
  DialogZapisuPliku(nullptr, eksporty.path(), "wizyty_2027-03.csv", "Pliki CSV (*.csv);;Wszystkie pliki (*)");

  // The doctor editor's colour.
  zrzutOkna("dialog_koloru.png");
  QColorDialog::getColor(QColor(200, 230, 255), nullptr);

  // The calendar popup of the visit and patient editors.
  {
    QWidget okno;
    auto* pole = new QLineEdit("15-12-2027", &okno);
    okno.setGeometry(100, 100, 120, 24);
    okno.show();
    TForm_Kalendarz kalendarz;
    // The calendar is not modal, so it is grabbed directly once events have been processed.
    kalendarz.Pokaz(pole);
    QApplication::processEvents();
    EXPECT_TRUE(kalendarz.grab().save(zrzuty.filePath("kalendarz.png")));
    kalendarz.close();
  }

  // The day's visit list in the print preview, over the demo database.
  OknoGlowneTestowe t(false);
  // A demo database of 300 patients over 3 days.
  ParametryDemo p;
  p.pacjentow = 300;
  p.dni = 3;
  WypelnijDemo(t.baza.polaczenie(), p);
  t.uruchomStart();
  TForm1& o = t.okno();
  // Steps through the doctor tabs until one shows visits, stopping at the first that does; the
  // assertion after it fails if none has any.
  for (int i = 0; i < o.TabControl1->Ilosc() && o.sqlWizyty->count() == 0; ++i) {
    o.TabControl1->UstawIndeks(i);
    o.ZmianaZakladki();
  }
  ASSERT_GT(o.sqlWizyty->count(), 0);
  o.Stan.KatalogProgramu = QStringLiteral(ORBE_BIN_DIR "/");
  // With the hint of the page set-up button, as the mouse over it shows it.
  QTimer::singleShot(0, [&] {
    auto* podglad = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(podglad, nullptr);
    podglad->resize(980, 700);
    QApplication::processEvents();
    QImage obraz = podglad->grab().toImage();
    for (QAction* a : podglad->findChildren<QAction*>()) {
      // The last object the action is attached to is taken as its toolbar button.
      QWidget* przycisk = a->associatedObjects().isEmpty() ? nullptr : qobject_cast<QWidget*>(a->associatedObjects().last());
      if (a->toolTip() != "Ustawienia strony" || !przycisk) continue;
      // A point 4 px below the button's bottom centre: in preview coordinates for painting onto
      // the grab, and in global coordinates for showing the hint.
      const QPoint gdzie = przycisk->mapTo(podglad, QPoint(przycisk->width() / 2, przycisk->height() + 4));
      QToolTip::showText(przycisk->mapToGlobal(QPoint(przycisk->width() / 2, przycisk->height() + 4)), a->toolTip(), przycisk);
      QApplication::processEvents();
      // The hint is a separate top-level window, so the dialog's grab does not contain it. Its own
      // grab is painted onto the picture at the matching place.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) {
          QPainter p(&obraz);
          p.drawPixmap(gdzie, w->grab());
        }
      QToolTip::hideText();
    }
    EXPECT_TRUE(obraz.save(zrzuty.filePath("podglad_wydruku.png")));
    podglad->reject();
  });
  // aWydruk opens the preview, and the timer above grabs it from inside that modal loop.
  o.aWydruk->trigger();
}
