// The main window's actions, menus and toolbar, and the rule that enables them.
#include "app/TForm1.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds one action owned by the window and registered on it, so its shortcut works even for
// actions placed on no menu or toolbar, such as the tab steps. The tooltip falls back to the
// caption when the hint is empty: aOProgramie, with hint "", gets the tooltip "O programie".
static QAction* akcja(QWidget* okno, const char* nazwa, const char* podpis, const char* podpowiedz,
                      const QKeySequence& skrot = {}) {
  auto* a = new QAction(QString::fromUtf8(podpis), okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setStatusTip(QString::fromUtf8(podpowiedz));
  a->setToolTip(QString::fromUtf8(*podpowiedz ? podpowiedz : podpis));
  // An empty key sequence leaves the action with no shortcut. A given one is bound with
  // WindowShortcut context, so it fires while focus is anywhere in this window but not in another
  // top-level window.
  if (!skrot.isEmpty()) {
    a->setShortcut(skrot);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  okno->addAction(a);
  return a;
}

// Fills the action pointers that UtworzMenu, UtworzPasekNarzedzi, UtworzSiatke and OdswiezAkcje
// dereference, so it has to run before them; the day actions that OdswiezAkcje also uses come from
// UtworzKlawiszeDni.
void TForm1::UtworzAkcje() {
  aWizytaNowa = akcja(this, "aWizytaNowa", "Nowa wizyta", "Nowa wizyta - pierwszy wolny termin", Qt::Key_Insert);
  aWizytaWgGrafiku = akcja(this, "aWizytaWgGrafiku", "Nowa wizyta wg grafiku", "Nowa wizyta - termin wg grafiku",
                           QKeySequence(Qt::CTRL | Qt::Key_Insert));
  aWizytaEdytuj = akcja(this, "aWizytaEdytuj", "Edytuj wizytę", "Edycja wizyty", Qt::Key_Return);
  aWizytaUsun = akcja(this, "aWizytaUsun", "Usuń wizytę", "Usunięcie wyzyty", Qt::Key_Delete);
  aPacjenci = akcja(this, "aPacjenci", "Pacjenci", "Wykaz pacjentów");
  aLekarze = akcja(this, "aLekarze", "Lekarze", "Wykaz lekarzy");
  aHarmonogram = akcja(this, "aHarmonogram", "Harmonogram", "Harmonogram pracy lekarzy");
  aPorady = akcja(this, "aPorady", "Porady", "Wykaz porad");
  aBadania = akcja(this, "aBadania", "Badania", "Wykaz badań");
  aZamknij = akcja(this, "aZamknij", "Zamknij", "Zamknij program");
  aWydruk = akcja(this, "aWydruk", "Wydruk", "Wydruk listy wizyt", QKeySequence(Qt::CTRL | Qt::Key_P));
  aEksportDeklaracji = akcja(this, "aEksportDeklaracji", "Eksport deklaracji", "Eksport deklaracji do pliku CSV");
  aEksportWizyt = akcja(this, "aEksportWizyt", "Eksport wizyt", "Eksport wizyt do pliku CSV");
  aZleconeBadania = akcja(this, "aZleconeBadania", "Zlecone badania", "Wydruk wykazu zleconych badań");
  aBazaDanych = akcja(this, "aBazaDanych", "Baza danych", "Parametry bazy danych");
  aOpcje = akcja(this, "aOpcje", "Opcje", "Opcje programu");
  aZaloguj = akcja(this, "aZaloguj", "Zaloguj", "Zaloguj do programu", QKeySequence(Qt::CTRL | Qt::Key_Z));
  aWyloguj = akcja(this, "aWyloguj", "Wyloguj", "Wyloguj z programu", QKeySequence(Qt::CTRL | Qt::Key_W));
  aOProgramie = akcja(this, "aOProgramie", "O programie", "");
  aZakladkaPoprzednia = akcja(this, "aZakladkaPoprzednia", "aZakladkaPoprzednia", "Poprzednia zakładka",
                              QKeySequence(Qt::CTRL | Qt::Key_Left));
  aZakladkaNastepna = akcja(this, "aZakladkaNastepna", "aZakladkaNastepna", "Następna zakładka",
                            QKeySequence(Qt::CTRL | Qt::Key_Right));
  // The hint spells out Ctrl+T in its text, so changing the shortcut means changing this string
  // too.
  aWolneTerminy = akcja(this, "aWolneTerminy", "Wolne terminy",
                        "Najbliższe wolne terminy lekarza lub wszystkich lekarzy (Ctrl+T)",
                        QKeySequence(Qt::CTRL | Qt::Key_T));
  // Enter on the keypad opens a visit as well.
  aWizytaEdytuj->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

// The menus reuse the same action objects as the toolbar and the grid's context menu, so each
// enable change made in OdswiezAkcje greys the item in all of them at once.
void TForm1::UtworzMenu() {
  QMenu* wizyty = menuBar()->addMenu(QStringLiteral("Wizyty"));
  wizyty->addActions({aWizytaNowa, aWizytaWgGrafiku, aWizytaEdytuj, aWizytaUsun});
  wizyty->addSeparator();
  wizyty->addAction(aWolneTerminy);
  wizyty->addSeparator();
  wizyty->addAction(aZamknij);
  menuBar()->addMenu(QStringLiteral("Tabele"))->addActions({aPacjenci, aLekarze, aHarmonogram, aPorady, aBadania});
  QMenu* wydruk = menuBar()->addMenu(QStringLiteral("Wydruk i eksport"));
  wydruk->addAction(aWydruk);
  wydruk->addSeparator();
  wydruk->addActions({aEksportDeklaracji, aEksportWizyt});
  wydruk->addSeparator();
  wydruk->addAction(aZleconeBadania);
  QMenu* narzedzia = menuBar()->addMenu(QStringLiteral("Narzędzia"));
  narzedzia->addActions({aBazaDanych, aOpcje});
  narzedzia->addSeparator();
  narzedzia->addActions({aZaloguj, aWyloguj});
}

void TForm1::UtworzPasekNarzedzi() {
  QToolBar* pasek = addToolBar(QStringLiteral("Narzędzia"));
  pasek->setObjectName(QStringLiteral("ToolBar1"));
  pasek->setMovable(false);
  pasek->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  pasek->setIconSize(QSize(32, 32));

  // The date block stacks a label over a row holding DateTimePicker1 and btnDzisiaj. Both are
  // reparented here, so both must already exist, and the stretch keeps them packed to the left.
  auto* dzien = new QWidget(pasek);
  auto* l = new QVBoxLayout(dzien);
  l->setContentsMargins(4, 0, 4, 0);
  l->setSpacing(1);
  l->addWidget(new QLabel(QStringLiteral("Dzień:"), dzien));
  DateTimePicker1->setParent(dzien);
  // Wider than the old picker: the whole date shows beside the calendar button.
  DateTimePicker1->setFixedSize(134, 28);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(16);
  DateTimePicker1->setFont(f);
  auto* data = new QHBoxLayout;
  data->setSpacing(2);
  data->addWidget(DateTimePicker1);
  btnDzisiaj->setParent(dzien);
  data->addWidget(btnDzisiaj);
  data->addStretch(1);
  l->addLayout(data);
  pasek->addWidget(dzien);
  pasek->addSeparator();

  auto* nowa = new QMenu(pasek);
  nowa->addAction(aWizytaNowa);
  nowa->addAction(aWizytaWgGrafiku);
  // Marks aWizytaNowa as the menu's default item, which Qt shows in bold.
  nowa->setDefaultAction(aWizytaNowa);
  pasek->addAction(aWizytaNowa);
  // The menu goes on the button: an action whose own menu holds it sends Qt's
  // shortcut matching round in a circle (Insert in another window crashed).
  if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(aWizytaNowa))) {
    b->setMenu(nowa);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  pasek->addActions({aWizytaEdytuj, aWizytaUsun, aWolneTerminy});
  pasek->addSeparator();
  pasek->addAction(aPacjenci);
  // On the button only: a menu on the action would make "Tabele › Lekarze" a submenu.
  auto* lekarze = new QMenu(pasek);
  lekarze->addAction(aHarmonogram);
  pasek->addAction(aLekarze);
  if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(aLekarze))) {
    b->setMenu(lekarze);
    b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  pasek->addSeparator();
  pasek->addActions({aBazaDanych, aOpcje});
  pasek->addSeparator();
  pasek->addAction(aOProgramie);
  pasek->addSeparator();
  // Every toolbar button gets the same minimum size of 69×52; the cast skips separators and the
  // date block, whose widgets are not tool buttons.
  for (QAction* a : pasek->actions())
    if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(a))) b->setMinimumSize(69, 52);
}

// Recomputes each action's enabled state from a few inputs: g the login gate, c the connection, d
// a doctor tab chosen, v a visit row selected, plus the grid's counts. The login handlers call it
// after each change of state.
void TForm1::OdswiezAkcje() {
  const bool g = BramkaLogowania();
  const bool c = Polaczony();
  const bool d = Stan.BiezacyLekarz != 0;
  const StanSiatki s = SiatkaDlaAkcji();
  const bool v = s.wybranaWizyta;
  aWizytaNowa->setEnabled(c && g && d);
  // Scheduling at the selected row needs no connection check but needs a free row: with a visit
  // selected it is off, and edit and delete are on instead.
  aWizytaWgGrafiku->setEnabled(g && !v && d);
  aWizytaEdytuj->setEnabled(g && v);
  aWizytaUsun->setEnabled(g && v);
  aWolneTerminy->setEnabled(c && g);
  aPacjenci->setEnabled(c && g);
  aLekarze->setEnabled(c && g);
  aHarmonogram->setEnabled(g && d);
  for (QAction* a : {aPorady, aBadania, aEksportDeklaracji, aEksportWizyt, aZleconeBadania, aBazaDanych, aOpcje})
    a->setEnabled(g);
  // Printing needs at least one loaded visit; iloscWizyt is 0 when the visit query is closed.
  aWydruk->setEnabled(g && s.iloscWizyt > 0);
  // With LogowanieWlaczone false both login actions stay off; otherwise exactly one of them is on.
  aZaloguj->setEnabled(Stan.LogowanieWlaczone && !Stan.Zalogowany);
  aWyloguj->setEnabled(Stan.LogowanieWlaczone && Stan.Zalogowany);
  aZakladkaPoprzednia->setEnabled(s.zakladka > 0);
  // With 4 tabs, index 0 disables the previous step, index 3 disables the next (3 < 3 fails), and
  // index -1, no tab, disables both.
  aZakladkaNastepna->setEnabled(s.zakladka >= 0 && s.zakladka < s.zakladek - 1);
  for (QAction* a : {aDzienPoprzedni, aDzienNastepny, aDzisiaj}) a->setEnabled(c && g);
  aZamknij->setEnabled(true);
  aOProgramie->setEnabled(true);
}
