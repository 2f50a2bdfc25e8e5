// The main window's day grid and doctor tabs: the date and tab changes, the
// grid's mouse rules, and the pictures of the toolbar.
#include "app/PanelSiatki.h"
#include "app/TForm1.h"
#include "resources/Ikony.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "schedule/ZakladkiLekarzy.h"
#include "ui/Kolory.h"
#include "ui/Komunikaty.h"

#include <QAction>
#include <QLayout>
#include <QMenu>

using SiatkaDnia::KoloryWierszy;

// Creates the grid's data first, because sqlWizyty, sqlPorady and sqlHarmonogram are raw pointers
// into that object and stay valid only while daneSiatki_ holds it. The tab bar receives the two
// tab-step actions, so UtworzAkcje must have run before.
void TForm1::UtworzSiatke() {
  daneSiatki_ = std::make_unique<SiatkaWizytDane>(polaczenie_);
  sqlWizyty = &daneSiatki_->sqlWizyty;
  sqlPorady = &daneSiatki_->sqlPorady;
  sqlHarmonogram = &daneSiatki_->sqlHarmonogram;

  SG1 = new SiatkaDniaWidok(panelSiatki);
  TabControl1 = new ZakladkiLekarzy(aZakladkaPoprzednia, aZakladkaNastepna, panelSiatki);
  panelSiatki->layout()->addWidget(SG1);
  panelSiatki->layout()->addWidget(TabControl1);

  // The context menu holds the same four visit actions, so its items follow the enabled states set
  // in OdswiezAkcje.
  popmenuGrafikWizyt = new QMenu(this);
  popmenuGrafikWizyt->setObjectName(QStringLiteral("popmenuGrafikWizyt"));
  popmenuGrafikWizyt->addActions({aWizytaNowa, aWizytaWgGrafiku, aWizytaEdytuj, aWizytaUsun});
  connect(SG1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popmenuGrafikWizyt->popup(SG1->viewport()->mapToGlobal(p)); });
  // Pressing the grid restarts the inactivity countdown by stopping it and resuming it.
  connect(SG1, &SiatkaDniaWidok::przycisniety, this, [this] {
    ZatrzymajOdliczanie();
    WznowOdliczanie();
  });
  // A click or a selection change only builds and drops a PolecenieGlowne, with no command run
  // inside it.
  connect(SG1, &SiatkaDniaWidok::klikniety, this, [this] { PolecenieGlowne polecenie(*this); });
  connect(SG1, &SiatkaDniaWidok::wybranyZmieniony, this, [this] { PolecenieGlowne polecenie(*this); });
  connect(SG1, &SiatkaDniaWidok::dwuklik, this, &TForm1::SG1DblClick);
  connect(SG1, &SiatkaDniaWidok::szerokoscZmieniona, this, [this](int kolumna, int szerokosc) {
    // Widths reported by the grid are kept only for column indexes already present in SzerKolumn;
    // others are ignored.
    if (kolumna >= 0 && kolumna < Stan.SzerKolumn.size()) Stan.SzerKolumn[kolumna] = szerokosc;
  });
  connect(TabControl1, &ZakladkiLekarzy::zmiana, this, &TForm1::ZmianaZakladki);
  connect(DateTimePicker1, &PoleDaty::dateChanged, this, &TForm1::DateTimePicker1Change);
  setTabOrder(DateTimePicker1, SG1);
  UstawKolorDaty();

  using Ikony::Obraz;
  const std::pair<QAction*, Obraz> obrazy[] = {
      {aWizytaNowa, Obraz::NowaWizyta}, {aWizytaWgGrafiku, Obraz::WizytaWgGrafiku},
      {aWizytaEdytuj, Obraz::EdytujWizyte}, {aWizytaUsun, Obraz::UsunWizyte},
      {aPacjenci, Obraz::Pacjenci},       {aLekarze, Obraz::Lekarze},
      {aHarmonogram, Obraz::Harmonogram}, {aWydruk, Obraz::Wydruk},
      {aBazaDanych, Obraz::BazaDanych},   {aOpcje, Obraz::Opcje},
      {aOProgramie, Obraz::OProgramie},   {aWolneTerminy, Obraz::WolneTerminy}};
  for (const auto& [akcja, obraz] : obrazy) akcja->setIcon(Ikony::Ikona(obraz, 32));
  aZakladkaPoprzednia->setIcon(Ikony::Ikona(Obraz::Poprzednia, 16));
  aZakladkaNastepna->setIcon(Ikony::Ikona(Obraz::Nastepna, 16));
}

// Runs after a connection is made: column widths first, then the doctor tabs and advice types, and
// ZmianaZakladki last, since it loads visits and schedule for the tab those leave selected.
void TForm1::PoPolaczeniu() {
  SG1->UstawSzerokosci(Stan.SzerKolumn);
  WczytajLekarzy();
  OtworzPorady();
  ZmianaZakladki();
}

TForm1::StanSiatki TForm1::SiatkaDlaAkcji() const {
  StanSiatki s;
  // Before UtworzSiatke has run, a default StanSiatki is returned, so OdswiezAkcje can be called
  // that early.
  if (!SG1) return s;
  s.wybranaWizyta = SG1->WybranaWizyta();
  s.iloscWizyt = sqlWizyty->isOpen() ? sqlWizyty->count() : 0;
  s.zakladka = TabControl1->Indeks();
  s.zakladek = TabControl1->Ilosc();
  return s;
}

// Each ListaLekarzy entry is "id=colour", in tab order: a doctor with id 7 and colour 255 becomes
// "7=255", and tab i reads entry i. The error shows only when requested and the list is empty.
void TForm1::WczytajLekarzy(bool zKomunikatem) {
  const auto lekarze = SiatkaWizytDane::LekarzeWUzyciu(polaczenie_);
  Stan.ListaLekarzy.clear();
  QStringList podpisy;
  QVector<int> kolory;
  for (const LekarzZakladki& l : lekarze) {
    podpisy << u' ' + l.nazwisko + u' ' + l.imie + u' ';
    Stan.ListaLekarzy << QString::asprintf("%d=%d", l.id, l.kolor);
    kolory << l.kolor;
  }
  TabControl1->UstawZakladki(podpisy, kolory);
  if (lekarze.empty() && zKomunikatem) bladWalidacji(QStringLiteral("Nie zdefiniowano listy lekarzy."));
}

void TForm1::ZmianaZakladki() {
  PolecenieGlowne polecenie(*this);
  UstawLekarzaZakladki();
  OtworzWizyty();
  OtworzHarmonogram();
  ZbudujSiatke();
  UstawWierszWgCzasu();
}

void TForm1::UstawLekarzaZakladki() {
  const int i = TabControl1->Indeks();
  QString klucz;
  KoloryWierszy kolory = SG1->KoloryPozaGodzinami();
  // A tab index of -1 or beyond the list keeps the out-of-hours colours and an empty key. That key
  // makes BiezacyLekarz 0, which turns off the new-visit actions through d in OdswiezAkcje.
  if (i >= 0 && i < Stan.ListaLekarzy.size()) {
    klucz = Stan.ListaLekarzy[i].section(u'=', 0, 0);
    kolory = SiatkaDnia::KoloryLekarza(Stan.ListaLekarzy[i].section(u'=', 1).toInt());
  }
  SG1->UstawKoloryLekarza(kolory);
  SG1->UstawTlo(kolory.podstawowy);
  bool ok = false;
  const int id = klucz.toInt(&ok);
  Stan.BiezacyLekarz = ok ? id : 0;
}

void TForm1::WybierzZakladkeLekarza(int id) {
  int indeks = -1;
  // Stops at the first matching id; an id not in the list leaves -1, which is passed on unchanged.
  for (int i = 0; i < Stan.ListaLekarzy.size() && indeks < 0; ++i)
    if (Stan.ListaLekarzy[i].section(u'=', 0, 0) == QString::number(id)) indeks = i;
  TabControl1->UstawIndeks(indeks);
}

void TForm1::aZakladkaPoprzedniaExecute() {
  // Does nothing on the first tab or with no tab; only a real move reloads the grid.
  if (TabControl1->Indeks() <= 0) return;
  TabControl1->UstawIndeks(TabControl1->Indeks() - 1);
  ZmianaZakladki();
}

void TForm1::aZakladkaNastepnaExecute() {
  const int i = TabControl1->Indeks();
  // With 4 tabs, index 3 or -1 returns here without a reload.
  if (i < 0 || i >= TabControl1->Ilosc() - 1) return;
  TabControl1->UstawIndeks(i + 1);
  ZmianaZakladki();
}

void TForm1::OtworzPorady() { daneSiatki_->OtworzPorady(); }

void TForm1::OtworzWizyty() { daneSiatki_->OtworzWizyty(DateTimePicker1->date(), Stan.BiezacyLekarz); }

void TForm1::OtworzHarmonogram() { daneSiatki_->OtworzHarmonogram(DateTimePicker1->date(), Stan.BiezacyLekarz); }

void TForm1::ZbudujSiatke() {
  SG1->UstawGodzinyPracy(Stan.BiezacyLekarz, daneSiatki_->ZakresyPracy());
  SG1->UstawWiersze(daneSiatki_->ZbudujWiersze(Stan.grafik_co));
  // Status panel 4 shows the number of loaded visits, 0 when the query is closed.
  UstawPanel(4, QString::number(sqlWizyty->isOpen() ? sqlWizyty->count() : 0));
}

void TForm1::UstawWierszWgCzasu() {
  SG1->WybierzWiersz(SiatkaDnia::UstawWierszWgCzasu(SG1->Wiersze(), QTime::currentTime(), SG1->WybranyWiersz()));
}

int TForm1::WybranyWiersz() const { return SG1->WybranyWiersz(); }

void TForm1::WybierzWiersz(int wiersz) { SG1->WybierzWiersz(wiersz); }

QTime TForm1::PierwszyWolnyTermin() const { return SiatkaDnia::PierwszyWolnyTermin(SG1->Wiersze(), Stan.grafik_co); }

QTime TForm1::GodzinaWybranegoWiersza() const {
  const int w = SG1->WybranyWiersz();
  // With no row selected the result is a null QTime.
  return w < 0 ? QTime() : SiatkaDnia::GodzinaWiersza(SG1->Wiersze()[w]);
}

void TForm1::UstawKolorDaty() {
  const bool dzisiaj = DateTimePicker1->date() == QDate::currentDate();
  QPalette pal = DateTimePicker1->palette();
  // A date other than today gets the NieDzisiaj background and a warning tooltip; today keeps the
  // window's base colour and an empty tooltip.
  pal.setColor(QPalette::Base, dzisiaj ? palette().color(QPalette::Base) : Kolory::NieDzisiaj);
  DateTimePicker1->setPalette(pal);
  const QString podpowiedz = dzisiaj ? QString() : QStringLiteral("Wybrana data nie jest datą dzisiejszą.");
  DateTimePicker1->setToolTip(podpowiedz);
  // The status bar also lists the day keys.
  DateTimePicker1->setStatusTip(dzisiaj ? PodpowiedzDni() : podpowiedz + QStringLiteral("  ") + PodpowiedzDni());
}

// Sets the date with signals blocked, so DateTimePicker1Change does not reload the grid and
// reloading is left to the caller. The colour is updated here because that slot no longer runs.
void TForm1::UstawDzien(const QDate& data) {
  {
    const QSignalBlocker blokada(DateTimePicker1);
    DateTimePicker1->setDate(data);
  }
  UstawKolorDaty();
}

// Each date change reloads visits and schedule for the current doctor and rebuilds the grid before
// picking a row by the clock.
void TForm1::DateTimePicker1Change() {
  PolecenieGlowne polecenie(*this);
  UstawKolorDaty();
  OtworzWizyty();
  OtworzHarmonogram();
  ZbudujSiatke();
  UstawWierszWgCzasu();
  // Up and Down in the date field step on from there.
  if (SG1->isVisible() && !DateTimePicker1->hasFocus()) SG1->setFocus();
}

void TForm1::SG1DblClick(int wiersz) {
  if (wiersz < 0 || wiersz >= static_cast<int>(SG1->Wiersze().size())) return;
  // A visit row opens the editor and any other row starts a visit at that row's time, each only if
  // its action is currently enabled.
  if (SiatkaDnia::JestWizyta(SG1->Wiersze()[wiersz]) && aWizytaEdytuj->isEnabled()) aWizytaEdytuj->trigger();
  else if (aWizytaWgGrafiku->isEnabled()) aWizytaWgGrafiku->trigger();
}
