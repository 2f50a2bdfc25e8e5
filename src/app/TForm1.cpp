#include "app/TForm1.h"

#include "admin/BazaDanychReguly.h"
#include "app/PanelSiatki.h"
#include "app/ZaslonaOkien.h"
#include "db/DbError.h"
#include "db/OstatniaKopia.h"
#include "db/ParametryPolaczenia.h"
#include "db/SchemaUpgrade.h"
#include "schedule/FiltrSkanera.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "ui/Klepsydra.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  Stan.ListaLekarzy.clear();
  filtrSkanera().zatrzymaj();

  setWindowTitle(QStringLiteral("Halvik :: ORBE - Ambulor  (") + WersjaProduktu(QStringLiteral("ProductVersion")) +
                 u')');
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSize(8);
  setFont(f);

  UstalKatalogi(Stan, QCoreApplication::applicationDirPath());

  auto* centralny = new QWidget(this);
  auto* uklad = new QVBoxLayout(centralny);
  uklad->setContentsMargins(0, 0, 0, 0);
  panelSiatki = new PanelSiatki(centralny);
  panelSiatki->setObjectName(QStringLiteral("panelSiatki"));
  panelSiatki->hide();
  uklad->addWidget(panelSiatki);
  setCentralWidget(centralny);

  DateTimePicker1 = new PoleDaty(QDate::currentDate(), this);
  DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));

  UtworzAkcje();
  UtworzKlawiszeDni();
  UtworzMenu();
  UtworzPasekNarzedzi();
  UtworzPasekStanu();
  UtworzSiatke();
  PodlaczAkcje();
  UtworzZdarzenia();

  timer_Start.setSingleShot(true);
  timer_Start.setInterval(100);
  connect(&timer_Start, &QTimer::timeout, this, &TForm1::timer_StartTimer);
  bezAktywacji_.setSingleShot(true);
  bezAktywacji_.setInterval(1000);
  connect(&bezAktywacji_, &QTimer::timeout, this, [this] {
    if (!pierwszaAktywacja_) return;
    Zmaksymalizuj();
    UzbrojStart();
  });
  timerLogowanieTimeOut.setSingleShot(true);
  // A coarse timer may run up to 5% over its interval: half a minute on ten.
  timerLogowanieTimeOut.setTimerType(Qt::PreciseTimer);
  connect(&timerLogowanieTimeOut, &QTimer::timeout, this, &TForm1::timerLogowanieTimeOutTimer);
  zaslona_ = new ZaslonaOkien(this);
  zaslona_->zaloguj = [this] { aZalogujExecute(); };
  qApp->installEventFilter(this);

  // Every key of the window passes the scanner filter before the grid sees
  // it: a scan must neither move the grid's selection nor copy anything.
  filtrSkanera().dolacz(this);

  setWindowState(Qt::WindowMaximized);
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (pokazany_) return;
  pokazany_ = true;
  CzytajUstawienia(Stan);
  Stan.LogowanieWlaczone = QFile::exists(Stan.KatalogDanych + QStringLiteral("logow.db"));
  Stan.Zalogowany = false;
  if (!Stan.LogowanieWlaczone) UstawPanel(2, QStringLiteral("Bez logowania"));
  OdswiezAkcje();
  // Without a window manager no activation ever comes.
  bezAktywacji_.start();
}

void TForm1::UzbrojStart() {
  if (!pierwszaAktywacja_) return;
  pierwszaAktywacja_ = false;
  bezAktywacji_.stop();
  timer_Start.start();
}

void TForm1::Zmaksymalizuj() {
  if (!(windowState() & Qt::WindowMaximized) || !screen()) return;
  const QRect obszar = screen()->availableGeometry();
  if (frameGeometry() == obszar) return;
  setGeometry(obszar);
  // Moving a window by hand clears the flag; it still asks to be maximised.
  setWindowState(windowState() | Qt::WindowMaximized);
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && pierwszaAktywacja_) {
    UzbrojStart();
  } else if (e->type() == QEvent::StatusTip) {
    // Every hint shown also goes to the last status panel.
    UstawPanel(5, static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  // The scanner filter has seen the key already (it watches the whole window).
  ZatrzymajOdliczanie();
  WznowOdliczanie();
  QMainWindow::keyPressEvent(e);
}

bool TForm1::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  switch (zdarzenie->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
      if (timerLogowanieTimeOut.isActive()) WznowOdliczanie();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TForm1::timer_StartTimer() {
  timer_Start.stop();
  if (startWykonany_) return;
  startWykonany_ = true;
  pierwszaAktywacja_ = false;
  bezAktywacji_.stop();
  aBazaDanych->setEnabled(false);
  aOpcje->setEnabled(false);
  PolaczZBaza(true);
  if (zamkniety_) return;
  if (Polaczony()) {
    PoPolaczeniu();
    panelSiatki->show();
  }
  // Nothing of the grid shows before someone has logged in.
  ZastosujLogowanie();
  if (Stan.LogowanieWlaczone) PokazLogowanie();
  ZastosujLogowanie();
  // The date field is a tab stop now: the day starts in the grid all the same.
  if (SG1 && SG1->isVisible()) SG1->setFocus();
  aBazaDanych->setEnabled(true);
  aOpcje->setEnabled(true);
  OdswiezAkcje();
}

void TForm1::closeEvent(QCloseEvent* e) {
  zamkniety_ = true;
  filtrSkanera().zatrzymaj();
  timerLogowanieTimeOut.stop();
  ZapiszUstawienia(Stan);
  ZatrzymajZdarzenia();
  try {
    polaczenie_.close();
  } catch (...) {
    // The program ends either way; the server rolls back what is left.
  }
  e->accept();
}

void TForm1::PolaczZBaza(bool pokazOkno) {
  Klepsydra klepsydra;
  bool flaga = pokazOkno;
  for (;;) {
    UstawPanel(1, QStringLiteral("ŁĄCZENIE"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The window closed meanwhile (a signal ends the program): no new attempt.
    if (zamkniety_) break;
    const QString nazwa = NazwaBazy(Stan.KatalogDanych, Stan.Host, Stan.Dir);
    try {
      // Who changes what is written by the database's triggers from these.
      polaczenie_.setSessionVariable(QStringLiteral("ORBE_STANOWISKO"), NazwaStanowiska(Stan));
      polaczenie_.open(nazwa, ParametryPolaczenia(Stan.KatalogDanych));
      UzupelnijSchemat();
      UruchomZdarzenia();
      break;
    } catch (const DbError& e) {
      komunikaty().sygnal();
      UstawPanel(1, QStringLiteral("BŁĄD"));
      komunikaty().komunikat(QStringLiteral("Błąd otwarcia:\n") + e.message());
      if (!flaga || zamkniety_) break;
      flaga = PokazOknoBazyDanych();
      if (zamkniety_) break;
      ZapiszUstawienia(Stan);
      if (!flaga) break;
    }
  }
  if (polaczenie_.isOpen())
    UstawPanel(1, Stan.Host.isEmpty() ? QStringLiteral("lokalna") : Stan.Host);
  else
    UstawPanel(1, QStringLiteral("Niepodłączony"));
  PokazOstatniaKopie();
}

void TForm1::PokazOstatniaKopie() {
  if (!polaczenie_.isOpen()) {
    lblOstatniaKopia->clear();
    lblOstatniaKopia->setAutoFillBackground(false);
    return;
  }
  std::optional<QDateTime> kiedy;
  try {
    kiedy = OstatniaKopia(polaczenie_);
  } catch (const DbError&) {
    // Without the record the warning below still shows.
  }
  const QDate dzien = kiedy ? kiedy->date() : QDate();
  const bool stara = BazaDanychReguly::KopiaNieaktualna(dzien, QDate::currentDate());
  lblOstatniaKopia->setText(BazaDanychReguly::TekstOstatniejKopii(dzien));
  lblOstatniaKopia->setToolTip(stara ? QStringLiteral("Kopia bazy danych jest starsza niż 7 dni albo nie ma żadnej: "
                                                      "wykonaj kopię (Narzędzia - Baza danych).")
                                     : QString());
  QPalette p = lblOstatniaKopia->palette();
  p.setColor(QPalette::Window, Kolory::PolePuste);
  lblOstatniaKopia->setPalette(p);
  lblOstatniaKopia->setAutoFillBackground(stara);
}

void TForm1::UzupelnijSchemat() {
  try {
    upgradeSchema(polaczenie_);
  } catch (const DbError& e) {
    komunikaty().sygnal();
    komunikaty().komunikat(e.message());
  }
}

void TForm1::aBazaDanychExecute() {
  // Re-arms the countdown and sets every action's state on every path, so an
  // error on the way never leaves aBazaDanych and aOpcje disabled.
  PolecenieGlowne polecenie(*this);
  polaczenie_.close();
  panelSiatki->hide();
  OdswiezAkcje();
  // After the general rule, which would enable them again.
  aBazaDanych->setEnabled(false);
  aOpcje->setEnabled(false);
  const bool pokazPonownie = PokazOknoBazyDanych();
  ZapiszUstawienia(Stan);
  PolaczZBaza(pokazPonownie);
  if (zamkniety_) return;
  if (Polaczony()) {
    PoPolaczeniu();
    panelSiatki->show();
    ZastosujLogowanie();
  }
  aBazaDanych->setEnabled(true);
  aOpcje->setEnabled(true);
}

void TForm1::ZastosujLogowanie() {
  const bool g = BramkaLogowania();
  DateTimePicker1->setEnabled(g);
  panelSiatki->UstawBramke(g);
}

void TForm1::ZatrzymajOdliczanie() { timerLogowanieTimeOut.stop(); }

void TForm1::WznowOdliczanie() {
  const int minuty = MinutyWylogowania(Stan.logow_timeout);
  if (Stan.LogowanieWlaczone && Stan.Zalogowany && minuty > 0) {
    timerLogowanieTimeOut.setInterval(minuty * 60000);
    timerLogowanieTimeOut.start();
  }
}

void TForm1::UstawPanel(int numer, const QString& tekst) {
  if (numer >= 0 && numer < static_cast<int>(panele_.size())) panele_[numer]->setText(tekst);
}

QString TForm1::TekstPanelu(int numer) const {
  return (numer >= 0 && numer < static_cast<int>(panele_.size())) ? panele_[numer]->text() : QString();
}

void TForm1::UtworzPasekStanu() {
  struct Panel {
    int szerokosc;
    Qt::Alignment wyrownanie;
    bool ramka;
    const char* tekst;
  };
  const Panel opis[6] = {{80, Qt::AlignRight, false, "Baza danych: "}, {100, Qt::AlignCenter, true, "Status DB"},
                         {100, Qt::AlignCenter, true, "Logowanie"},    {70, Qt::AlignRight, false, "Ilość wizyt:"},
                         {60, Qt::AlignCenter, true, "ilość"},         {50, Qt::AlignLeft, true, ""}};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(opis[i].tekst), statusBar());
    l->setObjectName(QStringLiteral("panel%1").arg(i));
    l->setAlignment(opis[i].wyrownanie | Qt::AlignVCenter);
    if (opis[i].ramka) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 5) l->setFixedWidth(opis[i].szerokosc);
    else l->setMinimumWidth(opis[i].szerokosc);
    statusBar()->addWidget(l, i == 5 ? 1 : 0);
    panele_[i] = l;
  }
  lblOstatniaKopia = new QLabel(statusBar());
  lblOstatniaKopia->setObjectName(QStringLiteral("lblOstatniaKopia"));
  lblOstatniaKopia->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusBar()->addPermanentWidget(lblOstatniaKopia);
}
