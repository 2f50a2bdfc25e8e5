// Qt's own texts in Polish: key names in menus, calendars, the file, colour
// and message boxes and the print preview, as the program shows them.
#include "app/Tlumaczenia.h"
#include "reports/PodgladRaportu.h"
#include "reports/Raport.h"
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
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The text a menu draws for an action: caption, a tab, the shortcut's name.
class MenuOdczyt : public QMenu {
 public:
  QString TekstPozycji(QAction* a) {
    addAction(a);
    QStyleOptionMenuItem opcje;
    initStyleOption(&opcje, a);
    removeAction(a);
    return opcje.text;
  }
};

QString PodpisEtykiety(QWidget* okno, const char* nazwa) {
  auto* l = okno->findChild<QLabel*>(QString::fromLatin1(nazwa));
  return l ? l->text() : QStringLiteral("<brak %1>").arg(QString::fromLatin1(nazwa));
}

QString MiesiacKalendarza(QCalendarWidget* k) {
  auto* b = k->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  return b ? b->text() : QString();
}

// A message box the code under test opens modally: its text, then the answer.
QString OdpowiedzNaPytanie(QMessageBox::StandardButton odpowiedz, const std::function<void()>& wywolaj) {
  QString tekst;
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
  EXPECT_TRUE(QFile::exists(QDir(Tlumaczenia::Katalog()).filePath("qtbase_pl.qm"))) << Tlumaczenia::Katalog().toStdString();
  EXPECT_EQ(QLocale().language(), QLocale::Polish);
  EXPECT_EQ(QLocale().territory(), QLocale::Poland);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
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
  for (const P& p : przypadki) EXPECT_EQ(menu.TekstPozycji(p.akcja), QString::fromUtf8(p.tekst));
  // Keys whose names the catalogue gets wrong.
  const std::pair<QKeySequence, const char*> klawisze[] = {
      {QKeySequence(Qt::ALT | Qt::Key_Home), "Alt+Home"},
      {QKeySequence(Qt::Key_PageUp), "PgUp"},
      {QKeySequence(Qt::Key_PageDown), "PgDown"},
      {QKeySequence(Qt::Key_Enter), "Enter"},
  };
  for (const auto& [k, tekst] : klawisze) EXPECT_EQ(k.toString(QKeySequence::NativeText), tekst);
}

TEST(JezykPolski, CalendarsNameMonthsAndDaysInPolish) {
  QCalendarWidget kalendarz;
  kalendarz.setSelectedDate(QDate(2027, 12, 15));
  kalendarz.show();
  EXPECT_EQ(MiesiacKalendarza(&kalendarz), QString::fromUtf8("grudzień"));
  EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), "pon.");
  // The main window's date picker drops down the same calendar.
  OknoGlowneTestowe t;
  QDateEdit* data = t.okno().DateTimePicker1;
  data->setDate(QDate(2027, 7, 1));
  ASSERT_NE(data->calendarWidget(), nullptr);
  data->calendarWidget()->show();
  EXPECT_EQ(MiesiacKalendarza(data->calendarWidget()), "lipiec");
}

TEST(JezykPolski, FileDialogAndItsOverwriteQuestionArePolish) {
  QTemporaryDir dir;
  const QString plik = dir.filePath("wizyty.csv");
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QFileDialog d(nullptr, QString(), dir.path());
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
  d.selectFile(plik);
  const QString pytanie = OdpowiedzNaPytanie(QMessageBox::No, [&] { przyciski->button(QDialogButtonBox::Save)->click(); });
  EXPECT_EQ(pytanie, QString::fromUtf8("wizyty.csv już istnieje.\nCzy chcesz go zastąpić?|&Tak|&Nie"));
  EXPECT_TRUE(d.isVisible());  // "Nie" keeps the dialog open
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
  QTimer::singleShot(0, [&] {
    podglad = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!podglad) return;
    for (QAction* a : podglad->findChildren<QAction*>())
      if (!a->toolTip().isEmpty()) podpowiedzi << a->toolTip();
    podglad->reject();
  });
  r.Przygotuj();
  r.Podglad(nullptr);
  ASSERT_NE(podglad, nullptr);
  for (const char* tekst : {"Następna strona", "Poprzednia strona", "Dopasuj szerokość", "Powiększ", "Pomniejsz",
                            "Ustawienia strony", "Wydrukuj", "Pokaż pojedynczą stronę", "Pejzaż"})
    EXPECT_TRUE(podpowiedzi.contains(QString::fromUtf8(tekst))) << tekst << ": " << podpowiedzi.join(", ").toStdString();
  for (const QString& p : podpowiedzi) {
    SCOPED_TRACE(p.toStdString());
    for (const char* angielskie : {"page", "Page", "Zoom", "Print", "Close", "Export", "Fit"})
      EXPECT_FALSE(p.contains(QLatin1String(angielskie)));
  }
}
