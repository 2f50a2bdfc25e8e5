/*
 * Paints the week grid and the range boxes and forwards their mouse input. Each widget holds an
 * ObslugaMyszy whose callbacks the owning window fills in. An unset callback simply drops the
 * event, except a double click on a box, which falls back to QWidget's handling. The grid draws
 * only the header cells, the day-name cells and the lines. A box paints its colour, frame and
 * caption and repaints when these are set.
 */
#include "dictionaries/HarmonogramWidok.h"

#include "dictionaries/HarmonogramGeometria.h"

#include <QMouseEvent>
#include <QPainter>

using namespace HarmonogramGeometria;

namespace {
void przekaz(const std::function<void(QMouseEvent&)>& f, QMouseEvent* e) {
  // An empty std::function is skipped, so a window that wires only some events still works.
  if (f) f(*e);
}
// Border width 2 inside the 1-pixel frame.
constexpr int MarginesPodpisu = 3;
}  // namespace

SiatkaHarmonogramu::SiatkaHarmonogramu(QWidget* parent) : QWidget(parent) {
  // Tracking delivers moves without a pressed button, which hover hints need.
  setMouseTracking(true);
  setAutoFillBackground(false);
}

QString SiatkaHarmonogramu::Tekst(int wiersz, int kolumna) const {
  // Column k shows hour k-1: column 1 is "00" and column 24 is "23".
  if (wiersz == 0 && kolumna >= 1 && kolumna <= 24) return QString::asprintf("%02d", kolumna - 1);
  if (kolumna == 0) return NazwaDnia(wiersz);
  return {};
}

void SiatkaHarmonogramu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  const QColor staly = palette().color(QPalette::Button);
  const QColor linia = palette().color(QPalette::Mid);
  p.setPen(linia);
  // Column 0 spans 74 pixels, each hour 29, every cell followed by a 1-pixel line.
  for (int w = 0; w < 8; ++w) {
    const int y = w * SkokWiersza;
    for (int k = 0; k <= 24; ++k) {
      // Hour columns start after the 74 px day column and its line, 30 px apart: column 1 at x 75,
      // column 24 at x 765.
      const int x = k == 0 ? 0 : SzerokoscKolumnyDni + 1 + (k - 1) * SkokGodziny;
      const int szer = k == 0 ? SzerokoscKolumnyDni : SzerokoscKolumnyGodzin;
      const QRect komorka(x, y, szer, WysokoscWiersza);
      // Only header-row and day-column cells get the button colour and text. The hour cells of the
      // day rows stay the base colour.
      if (w == 0 || k == 0) {
        p.fillRect(komorka, staly);
        p.setPen(palette().color(QPalette::ButtonText));
        if (w == 0) p.drawText(komorka, Qt::AlignCenter, Tekst(w, k));
        else p.drawText(komorka.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Tekst(w, k));
      }
      // Each vertical line spans the whole 25 px step, so it meets the horizontal line drawn below
      // the row.
      p.fillRect(QRect(x + szer, y, 1, SkokWiersza), linia);
    }
    p.fillRect(QRect(0, y + WysokoscWiersza, width(), 1), linia);
  }
}

void SiatkaHarmonogramu::mousePressEvent(QMouseEvent* e) { przekaz(mysz.wcisniecie, e); }
void SiatkaHarmonogramu::mouseMoveEvent(QMouseEvent* e) { przekaz(mysz.ruch, e); }
void SiatkaHarmonogramu::mouseReleaseEvent(QMouseEvent* e) { przekaz(mysz.zwolnienie, e); }

PoleZakresu::PoleZakresu(int numer_, int id_, int dzien_, QWidget* parent)
    : QWidget(parent), numer(numer_), id(id_), dzien(dzien_) {
  setMouseTracking(true);
}

void PoleZakresu::UstawKolor(const QColor& kolor) {
  // Setting the same colour again causes no repaint.
  if (kolor_ == kolor) return;
  kolor_ = kolor;
  update();
}

void PoleZakresu::UstawPodpis(const QString& podpis) {
  podpis_ = podpis;
  update();
}

void PoleZakresu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kolor_);
  p.setPen(Qt::black);
  // The frame is shrunk by one pixel so its right and bottom edges fall inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(MarginesPodpisu, 0, -MarginesPodpisu, 0), Qt::AlignLeft | Qt::AlignVCenter, podpis_);
}

void PoleZakresu::mousePressEvent(QMouseEvent* e) { przekaz(mysz.wcisniecie, e); }
void PoleZakresu::mouseMoveEvent(QMouseEvent* e) { przekaz(mysz.ruch, e); }
void PoleZakresu::mouseReleaseEvent(QMouseEvent* e) { przekaz(mysz.zwolnienie, e); }
void PoleZakresu::mouseDoubleClickEvent(QMouseEvent* e) {
  // Without a callback, the event goes to QWidget, as an ordinary widget would handle it.
  if (mysz.dwuklik) mysz.dwuklik(*e);
  else QWidget::mouseDoubleClickEvent(e);
}
