// The schedule editor's range boxes and mouse work: building and colouring
// the boxes, drawing a new range on the grid, moving and resizing a box,
// typing its exact hours, and removing it from the context menu.
#include "db/Connection.h"
#include "db/Dataset.h"
#include "dictionaries/HarmonogramDane.h"
#include "dictionaries/HarmonogramGeometria.h"
#include "dictionaries/HarmonogramWidok.h"
#include "dictionaries/TForm_Harmonogram.h"
#include "dictionaries/TForm_HarmonogramGodziny.h"
#include "ui/Komunikaty.h"

#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

using namespace HarmonogramGeometria;

namespace {
const QPoint Poczatek(0, 0);  // the boxes lie on the grid itself
// The boxes are children of the grid, so x0, where minute 0 lies, is worked out once from the
// origin (0,0).
const int x0 = X0(Poczatek.x());
const QString ID = QStringLiteral("ID");
// For box events the position is relative to the box, which the grab point and
// StrefaZmianyRozmiaru rely on; for grid events it is relative to the grid.
int xMyszy(const QMouseEvent& e) { return e.position().toPoint().x(); }
int yMyszy(const QMouseEvent& e) { return e.position().toPoint().y(); }
}  // namespace

// Linear search by box number; nullptr when no box has it, as for WybranyPanel 0.
PoleZakresu* TForm_Harmonogram::Panel(int numer) const {
  for (PoleZakresu* p : panele_)
    if (p->numer == numer) return p;
  return nullptr;
}

// Passing nullptr gives every box, as while drawing; the drawing box is never among them.
std::vector<QRect> TForm_Harmonogram::InnePola(const PoleZakresu* bez) const {
  std::vector<QRect> wynik;
  for (const PoleZakresu* p : panele_)
    if (p != bez) wynik.push_back(p->geometry());
  return wynik;
}

void TForm_Harmonogram::PokazPodpowiedz(const QString& tekst, const QMouseEvent& e) {
  SG1->setToolTip(tekst);
  // Empty text also hides a tooltip still on screen, so it does not stay behind while the mouse
  // moves.
  if (tekst.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(e.globalPosition().toPoint(), tekst, SG1);
}

// Numbers run 1..count in row order, so three rows give Panel0001..Panel0003. A number is valid
// only until the next rebuild; the row's ID is what locates the range in the dataset.
void TForm_Harmonogram::UtworzPanele() {
  for (PoleZakresu* p : panele_) delete p;
  panele_.clear();
  // The old boxes are gone, so no drag can go on.
  przeciaganie_ = false;
  for (int wiersz = 0; wiersz < sqlHarmonogram->count(); ++wiersz) {
    sqlHarmonogram->moveTo(wiersz);
    const int numer = wiersz + 1;
    const int dzien = HarmonogramDane::Dzien(*sqlHarmonogram);
    const int start = HarmonogramDane::Start(*sqlHarmonogram), koniec = HarmonogramDane::Koniec(*sqlHarmonogram);
    auto* p = new PoleZakresu(numer, sqlHarmonogram->intValue(ID), dzien, SG1);
    p->setObjectName(QString::asprintf("Panel%04d", numer));
    p->setGeometry(ProstokatPola(start, koniec, dzien, Poczatek));
    p->UstawPodpis(PodpisZakresu(start, koniec));
    p->setToolTip(PodpowiedzPola(dzien, start, koniec));
    p->setCursor(Qt::PointingHandCursor);
    p->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(p, &QWidget::customContextMenuRequested, this, [this, p](const QPoint& gdzie) {
      // The menu takes the mouse: the button's release never reaches the box.
      przeciaganie_ = false;
      popmenuPanelX->popup(p->mapToGlobal(gdzie));
    });
    p->mysz = {[this, p](QMouseEvent& e) { PanelXXXX_OnMouseDown(*p, e); },
               [this, p](QMouseEvent& e) { PanelXXXX_OnMouseMove(*p, e); },
               [this, p](QMouseEvent& e) { PanelXXXX_OnMouseUp(*p, e); },
               [this, p](QMouseEvent&) { PanelXXXX_OnDblClick(*p); }};
    p->show();
    panele_.push_back(p);
  }
  // Boxes created after the drawing box would cover it, so it is raised above them.
  Panel00->raise();
  KolorujPanele();
}

void TForm_Harmonogram::KolorujPanele() {
  for (PoleZakresu* p : panele_)
    p->UstawKolor(p->numer == WybranyPanel ? KoloryHarmonogramu::Wybrany : KoloryHarmonogramu::Zwykly);
}

// Any press on empty grid, right button included, clears the selection.
void TForm_Harmonogram::SG1MouseDown(QMouseEvent& e) {
  WybranyPanel = 0;
  KolorujPanele();
  if (e.button() != Qt::LeftButton) return;
  start_ = MinutaZX(xMyszy(e), x0, Interwal);
  wierszStart_ = WierszZY(yMyszy(e));
  // A press without a move offers nothing: no end is left from an earlier drawing.
  koniec_ = start_;
  wierszBiezacy_ = wierszStart_;
  Panel00->setGeometry(ProstokatRysowania(start_, koniec_, wierszStart_, wierszBiezacy_, Poczatek));
  Panel00->UstawPodpis(QString());
  Panel00->UstawKolor(KoloryHarmonogramu::Rysowany);
  // Ranges belong to a doctor: with none chosen nothing is drawn.
  Panel00->setVisible(KomorkaGodzin(xMyszy(e), yMyszy(e)) && WybranaPozycja() >= 0);
}

void TForm_Harmonogram::SG1MouseMove(QMouseEvent& e) {
  const int x = xMyszy(e), y = yMyszy(e);
  if (!Panel00->isVisible()) {
    const QString hint = WybranyPanel == 0 ? PodpowiedzSiatki(WierszZY(y), MinutaZX(x, x0, Interwal)) : QString();
    PokazPodpowiedz(hint, e);
    return;
  }
  koniec_ = MinutaZX(x, x0, Interwal);
  wierszBiezacy_ = WierszZY(y);
  const QRect r = ProstokatRysowania(start_, koniec_, wierszStart_, wierszBiezacy_, Poczatek);
  // A drag back past the start would give a negative size; the box collapses to nothing instead.
  Panel00->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
  QString hint;
  // A caption and hint appear only for a forward range that ends before MinutDoby; otherwise both
  // stay empty.
  if (start_ < koniec_ && koniec_ < MinutDoby) {
    Panel00->UstawPodpis(PodpisZakresu(start_, koniec_));
    hint = PodpowiedzRysowania(wierszStart_, wierszBiezacy_, start_, koniec_);
  }
  PokazPodpowiedz(hint, e);
  // The colour doubles as the verdict: SG1MouseUp adds only while it is Rysowany, so an
  // overlapping drawing is refused.
  Panel00->UstawKolor(SprawdzNakladanie(Panel00->geometry(), InnePola(nullptr)) ? KoloryHarmonogramu::Nakladanie
                                                                                 : KoloryHarmonogramu::Rysowany);
}

void TForm_Harmonogram::SG1MouseUp(QMouseEvent& e) {
  const bool dodac = Panel00->isVisible() && Panel00->Kolor() == KoloryHarmonogramu::Rysowany &&
                     e.button() == Qt::LeftButton && RysunekDoDodania(start_, koniec_, wierszStart_, wierszBiezacy_);
  // The guard hides the drawing box on every way out, whether the drawing is refused, the question
  // is declined or the range is added.
  struct Ukryj {
    PoleZakresu* p;
    ~Ukryj() { p->hide(); }
  } ukryj{Panel00};
  if (!dodac) return;
  if (!komunikaty().pytanie(TytulNowyWpis, PytanieNowyWpis(wierszStart_, wierszBiezacy_, start_, koniec_))) return;
  HarmonogramDane::DodajZakresy(*sqlHarmonogram, LekarzId, wierszStart_, wierszBiezacy_, start_, koniec_);
  // The new ranges are committed at once; Zaladuj then rebuilds every box, so box numbers change.
  polaczenie_.commitRetaining();
  Zaladuj();
}

void TForm_Harmonogram::PanelXXXX_OnMouseDown(PoleZakresu& pole, QMouseEvent& e) {
  // The cursor shown while hovering decides between moving and resizing.
  zmianaRozmiaru_ = pole.numer == WybranyPanel && pole.cursor().shape() == Qt::SplitHCursor;
  // Set after the resize test, so the first press on a box selects and moves it; only a later
  // press on its edge resizes.
  WybranyPanel = pole.numer;
  staryProstokat_ = pole.geometry();
  staryPodpis_ = pole.Podpis();
  // If the row is not found, the box stays selected but is not dragged. start_ and koniec_ come
  // from the stored row, not from the box's position.
  if (!sqlHarmonogram->locate(ID, pole.id)) return;
  start_ = HarmonogramDane::Start(*sqlHarmonogram);
  koniec_ = HarmonogramDane::Koniec(*sqlHarmonogram);
  pole.raise();
  przeciaganie_ = true;
  punktChwytu_ = xMyszy(e);
  KolorujPanele();
}

void TForm_Harmonogram::PanelXXXX_OnMouseMove(PoleZakresu& pole, QMouseEvent& e) {
  const int x = xMyszy(e);
  if (!przeciaganie_) {
    // The edge cursor is offered only on the selected box.
    const bool rozmiar = pole.numer == WybranyPanel && StrefaZmianyRozmiaru(x, pole.width());
    pole.setCursor(rozmiar ? Qt::SplitHCursor : Qt::PointingHandCursor);
    return;
  }
  if (pole.numer != WybranyPanel && pole.Kolor() != KoloryHarmonogramu::Nakladanie) return;
  // A step past the day's ends leaves the box, and the range to be stored,
  // at the last valid position.
  if (!zmianaRozmiaru_) {
    // At two minutes per pixel the box sits at x0 + start/2 + 1; start 480 puts it at x0 + 241.
    // Przesun gives nothing for a step out of the day.
    if (const auto z = Przesun(pole.x(), pole.width(), x0, x, punktChwytu_, Interwal)) {
      start_ = z->start;
      koniec_ = z->koniec;
      pole.move(x0 + start_ / 2 + 1, pole.y());
      pole.UstawPodpis(PodpisZakresu(start_, koniec_));
    }
  } else if (const auto z = ZmienRozmiar(start_, x, Interwal)) {
    koniec_ = z->koniec;
    // Width is half the minutes: 480..600 gives 60 pixels.
    pole.resize((koniec_ - start_) / 2, pole.height());
    pole.UstawPodpis(PodpisZakresu(start_, koniec_));
  }
  const QString hint = NazwaDnia(pole.dzien) + QStringLiteral(":  ") + pole.Podpis();
  pole.setToolTip(hint);
  PokazPodpowiedz(hint, e);
  // The overlap colour is what the mouse-up handler reads to restore or store the range.
  pole.UstawKolor(SprawdzNakladanie(pole.geometry(), InnePola(&pole)) ? KoloryHarmonogramu::Nakladanie
                                                                       : KoloryHarmonogramu::Wybrany);
}

void TForm_Harmonogram::PanelXXXX_OnMouseUp(PoleZakresu& pole, QMouseEvent&) {
  if (!przeciaganie_) return;
  przeciaganie_ = false;
  // An overlapping drop puts back the rectangle and caption saved at the press; nothing is stored.
  if (pole.Kolor() == KoloryHarmonogramu::Nakladanie) {
    pole.setGeometry(staryProstokat_);
    pole.UstawPodpis(staryPodpis_);
    pole.setToolTip(NazwaDnia(pole.dzien) + QStringLiteral(":  ") + staryPodpis_);
    pole.UstawKolor(KoloryHarmonogramu::Wybrany);
    return;
  }
  // Only a true result from ZapiszZakres is committed.
  if (!HarmonogramDane::ZapiszZakres(*sqlHarmonogram, pole.id, start_, koniec_)) return;
  polaczenie_.commitRetaining();
}

void TForm_Harmonogram::PanelXXXX_OnDblClick(PoleZakresu& pole) {
  przeciaganie_ = false;
  WybranyPanel = pole.numer;
  KolorujPanele();
  if (!sqlHarmonogram->locate(ID, pole.id)) return;
  // Collected before the modal dialog. The check captures pole and inne by reference, and they
  // stay valid while Pokaz runs.
  const auto inne = InnePola(&pole);
  const bool ok = Godziny->Pokaz(pole.dzien, HarmonogramDane::Start(*sqlHarmonogram),
                                 HarmonogramDane::Koniec(*sqlHarmonogram), [&](const QString& od, const QString& doo) {
                                   return SprawdzGodziny(od, doo, pole.dzien, inne, Poczatek);
                                 });
  if (!ok) return;
  const int start = Godziny->Start(), koniec = Godziny->Koniec();
  if (!HarmonogramDane::ZapiszZakres(*sqlHarmonogram, pole.id, start, koniec)) return;
  polaczenie_.commitRetaining();
  // The box is redrawn from the typed minutes only after the commit.
  pole.setGeometry(ProstokatPola(start, koniec, pole.dzien, Poczatek));
  pole.UstawPodpis(PodpisZakresu(start, koniec));
  pole.setToolTip(PodpowiedzPola(pole.dzien, start, koniec));
}

void TForm_Harmonogram::pmPanelX_UsunClick() {
  // Works on WybranyPanel; with no box selected, or its row not found, nothing happens.
  const PoleZakresu* pole = Panel(WybranyPanel);
  if (!pole || !sqlHarmonogram->locate(ID, pole->id)) return;
  const QString pytanie = PytanieUsuniecieWpisu(HarmonogramDane::Dzien(*sqlHarmonogram),
                                                HarmonogramDane::Start(*sqlHarmonogram),
                                                HarmonogramDane::Koniec(*sqlHarmonogram));
  if (!komunikaty().pytanie(TytulUsuniecieWpisu, pytanie)) return;
  sqlHarmonogram->remove();
  polaczenie_.commitRetaining();
  WybranyPanel = 0;
  // Rebuilt rather than deleting one box, because box numbers follow row order.
  UtworzPanele();
}
