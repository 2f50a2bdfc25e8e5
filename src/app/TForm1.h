#pragma once
// The main window: the receptionist's working screen. It owns the shared
// state, the one database connection and its transaction, the start-up and
// closing sequences, the status bar and the enabled state of every command.
// Its grid, tabs, commands and login live in separate files (TForm1*.cpp).
#include "app/StanProgramu.h"
#include "db/Connection.h"
#include "ui/PoleDaty.h"

#include <QMainWindow>
#include <QSet>
#include <QTime>
#include <QTimer>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class Dataset;
class EventListener;
class OczekujaceZmiany;
class PanelSiatki;
class SiatkaDniaWidok;
class SiatkaWizytDane;
class ZakladkiLekarzy;
class Raport;
class ZaslonaOkien;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1();
  ~TForm1() override;

  StanProgramu Stan;
  Connection& Polaczenie() { return polaczenie_; }
  bool Polaczony() const { return polaczenie_.isOpen(); }
  void CommitRetaining() { polaczenie_.commitRetaining(); }
  void RollbackRetaining() { polaczenie_.rollbackRetaining(); }

  // Connects, reporting in status panel 1; on failure offers the database
  // window as long as its "show again" box stays ticked.
  void PolaczZBaza(bool pokazOkno);
  // Adds to an older database what later versions expect; a failure is shown
  // and the program goes on with what the database has.
  void UzupelnijSchemat();
  // The enabled state of every action.
  void OdswiezAkcje();
  // The login gate g = not LogowanieWlaczone or Zalogowany.
  bool BramkaLogowania() const { return !Stan.LogowanieWlaczone || Stan.Zalogowany; }
  // Shows the grid and tabs and enables the date picker exactly when g holds.
  void ZastosujLogowanie();

  // --- Login (TForm1Logowanie.cpp) ---
  // Shows the login window; Zalogowany = its answer; re-arms the countdown.
  void PokazLogowanie();
  void aZalogujExecute();
  void aWylogujExecute();
  // The logged-in user (none without login) for the database's history.
  void UstawUzytkownika();
  // The inactivity countdown ran out: the grid and every open window are
  // covered first, then the prompt; a successful login uncovers them.
  void timerLogowanieTimeOutTimer();
  // The covers over the open windows while nobody is logged in after a timeout.
  ZaslonaOkien& Zaslona() { return *zaslona_; }

  // The inactivity countdown: started afresh by every command, key and click
  // anywhere in the program while someone is logged in; stopped at a logout.
  void ZatrzymajOdliczanie();
  void WznowOdliczanie();

  // --- Changes from other workstations (TForm1Zmiany.cpp) ---
  // The database's events: what other workstations commit reaches the grid
  // at once. Started after every successful connect, stopped when it closes.
  EventListener* Zdarzenia = nullptr;
  // Without events the shown day is read again this often (15 s).
  QTimer timerOdswiezania;
  // Rebuilds what the named events touched (ZdarzeniaBazy), keeping the
  // doctor, the date, the selected row and the scroll position.
  void OdswiezZmiany(const QSet<QString>& nazwy);
  // The events cannot be had: says so once in the status bar and falls back
  // to the periodic refresh of the shown day.
  void ZdarzeniaNiedostepne(const QString& powod);
  OczekujaceZmiany* Oczekujace() const { return oczekujace_; }

  // --- Day grid and doctor tabs (TForm1Siatka.cpp) ---
  // Reloads the doctor tabs and ListaLekarzy from LEKARZE (first tab selected);
  // an empty list is reported unless `zKomunikatem` is false.
  void WczytajLekarzy(bool zKomunikatem = true);
  // BiezacyLekarz and the doctor colours from the selected tab.
  void UstawLekarzaZakladki();
  // The tab change: doctor colours, BiezacyLekarz, both queries, rebuild, row by time.
  void ZmianaZakladki();
  // Selects the tab whose ListaLekarzy entry has this ID (none when absent).
  void WybierzZakladkeLekarza(int id);
  // Closes and reopens the advice-type list the grid looks codes up in.
  void OtworzPorady();
  void ZbudujSiatke();
  void UstawWierszWgCzasu();
  // The selected data row (0 = first data row), -1 for none.
  int WybranyWiersz() const;
  void WybierzWiersz(int wiersz);
  // The day's visits and working ranges for the picker's date and BiezacyLekarz.
  void OtworzWizyty();
  void OtworzHarmonogram();
  // The time for a visit at the first free slot, and the selected row's time.
  QTime PierwszyWolnyTermin() const;
  QTime GodzinaWybranegoWiersza() const;
  // The date change: picker colour, both queries, rebuild, row by time, focus.
  void DateTimePicker1Change();
  // Sets the picker's date without a date change and colours it (yellow with
  // its hint on any day but today).
  void UstawDzien(const QDate& data);
  void UstawKolorDaty();
  void aZakladkaPoprzedniaExecute();
  void aZakladkaNastepnaExecute();

  // The day's visits (edited by the visit commands, read by the printout),
  // the advice types they look up, the working ranges of the day.
  Dataset* sqlWizyty = nullptr;
  Dataset* sqlPorady = nullptr;
  Dataset* sqlHarmonogram = nullptr;
  SiatkaDniaWidok* SG1 = nullptr;
  ZakladkiLekarzy* TabControl1 = nullptr;
  QMenu* popmenuGrafikWizyt = nullptr;

  void UstawPanel(int numer, const QString& tekst);
  QString TekstPanelu(int numer) const;
  // "Ostatnia kopia: DD-MM-YYYY" at the right of the status bar, on a light
  // red ground when the last good backup is older than a week or missing.
  QLabel* lblOstatniaKopia = nullptr;
  void PokazOstatniaKopie();

  // Actions, in the order of the window's action table.
  QAction *aWizytaNowa, *aWizytaWgGrafiku, *aWizytaEdytuj, *aWizytaUsun, *aPacjenci, *aLekarze, *aHarmonogram,
      *aPorady, *aBadania, *aZamknij, *aWydruk, *aEksportDeklaracji, *aEksportWizyt, *aZleconeBadania, *aBazaDanych,
      *aOpcje, *aZaloguj, *aWyloguj, *aOProgramie, *aZakladkaPoprzednia, *aZakladkaNastepna;
  // The earliest free times of a doctor or of all (TForm1WolneTerminy.cpp).
  QAction* aWolneTerminy = nullptr;

  PoleDaty* DateTimePicker1 = nullptr;
  // The day keys (TForm1Dni.cpp): the day before and after the date shown,
  // and today (Alt+Left, Alt+Right, Alt+Home); "Dziś" beside the date.
  QAction *aDzienPoprzedni = nullptr, *aDzienNastepny = nullptr, *aDzisiaj = nullptr;
  QToolButton* btnDzisiaj = nullptr;
  // The day keys as the status bar lists them while the date field has the focus.
  QString PodpowiedzDni() const;
  PanelSiatki* panelSiatki = nullptr;
  QTimer timer_Start;
  QTimer timerLogowanieTimeOut;
  // The report of the day visit list; it keeps its template from one printout to the next.
  Raport* RaportWizyt = nullptr;

  // Runs the start-up sequence now. The 100 ms timer does it after the first
  // activation or, when none comes within a second of the first show (no
  // window manager), after that second.
  void timer_StartTimer();
  bool StartWykonany() const { return startWykonany_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Keys and clicks in any window of the program start the countdown afresh.
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void UtworzAkcje();
  void UtworzKlawiszeDni();
  void UtworzMenu();
  void UtworzPasekNarzedzi();
  void UtworzPasekStanu();
  void UtworzSiatke();
  void PodlaczAkcje();
  void SG1DblClick(int wiersz);
  // Arms timer_Start, once: on the first activation or a second after the first show.
  void UzbrojStart();
  // The window asks to be maximised; with no window manager nobody does it.
  void Zmaksymalizuj();
  // What follows a successful connection: doctors, advice types, the grid.
  void PoPolaczeniu();
  // Shows the database window; returns the state of its "show again" box.
  bool PokazOknoBazyDanych();
  void aBazaDanychExecute();
  void aWydrukExecute();
  void UtworzZdarzenia();
  void UruchomZdarzenia();
  void ZatrzymajZdarzenia();

  // State of the grid for the enabling rules.
  struct StanSiatki {
    bool wybranaWizyta = false;  // the selected row is a visit row
    int iloscWizyt = 0;          // rows of the day's visit dataset
    int zakladka = -1;           // selected tab
    int zakladek = 0;            // number of tabs
  };
  StanSiatki SiatkaDlaAkcji() const;

  Connection polaczenie_;
  // Declared after the connection: its statements go before the connection does.
  std::unique_ptr<SiatkaWizytDane> daneSiatki_;
  std::array<QLabel*, 6> panele_{};
  ZaslonaOkien* zaslona_ = nullptr;
  OczekujaceZmiany* oczekujace_ = nullptr;
  bool pierwszaAktywacja_ = true;
  QTimer bezAktywacji_;
  bool pokazany_ = false;
  bool startWykonany_ = false;
  bool zamkniety_ = false;  // closed: the program is ending, nothing starts again
};

// Starts the inactivity countdown afresh when a main-window command starts
// and when it ends, and sets the enabled state of every action at its end, on
// every path. The countdown runs on while the command's window is open.
class PolecenieGlowne {
 public:
  explicit PolecenieGlowne(TForm1& okno) : okno_(okno) { okno_.WznowOdliczanie(); }
  ~PolecenieGlowne() {
    okno_.WznowOdliczanie();
    okno_.OdswiezAkcje();
  }

 private:
  TForm1& okno_;
};
