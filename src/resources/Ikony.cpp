/*
 * Draws the program's icons with QPainter instead of loading image files. Rysuj makes a
 * transparent square pixmap, scales a 32-unit design space to it and hands the painter to rysuj.
 * rysuj draws the toolbar pictures and passes the list windows' commands on to rysujListy. The
 * small helpers above compose the pictures from a card, a clock, figures, a pencil and a printer.
 * StrzalkaWPrawo stands apart: a fixed 28-pixel arrow whose background is cut out with a mask.
 */
#include "resources/Ikony.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace Ikony {

namespace {

// Every picture is drawn on a 32-unit square and scaled to its size.
void kartka(QPainter& p) {
  // A white card with a red band across its top, faint lines in a grid of three rows and two
  // columns, and two dark pegs rising above the band.
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4, 5, 22, 23), 2, 2);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(4, 5, 22, 6));
  p.setPen(QPen(QColor(150, 150, 150), 1));
  for (int y = 15; y <= 25; y += 5) p.drawLine(QPointF(7, y), QPointF(23, y));
  for (int x = 11; x <= 19; x += 8) p.drawLine(QPointF(x, 13), QPointF(x, 26));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.drawLine(QPointF(10, 3), QPointF(10, 8));
  p.drawLine(QPointF(20, 3), QPointF(20, 8));
}

void plus(QPainter& p, const QColor& kolor) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  // A white disc one unit wider sits under the coloured one, leaving a rim that parts the sign
  // from the card behind it; both lie in the bottom-right corner.
  p.drawEllipse(QRectF(17, 17, 15, 15));
  p.setBrush(kolor);
  p.drawEllipse(QRectF(18, 18, 13, 13));
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(24.5, 20.5), QPointF(24.5, 28.5));
  p.drawLine(QPointF(20.5, 24.5), QPointF(28.5, 24.5));
}

// Head and shoulders placed around srodek, every offset multiplied by skala, so two figures of
// different sizes can overlap.
void osoba(QPainter& p, const QPointF& srodek, qreal skala, const QColor& ubranie) {
  p.setPen(QPen(QColor(50, 50, 50), 1));
  p.setBrush(QColor(245, 205, 170));
  p.drawEllipse(srodek + QPointF(-4.5 * skala, -12 * skala), 9 * skala, 9 * skala);
  QPainterPath tulow;
  tulow.moveTo(srodek + QPointF(-9 * skala, 10 * skala));
  tulow.cubicTo(srodek + QPointF(-9 * skala, -2 * skala), srodek + QPointF(9 * skala, -2 * skala),
                srodek + QPointF(9 * skala, 10 * skala));
  tulow.closeSubpath();
  p.setBrush(ubranie);
  p.drawPath(tulow);
}

void zegar(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(40, 40, 90), 1.6));
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  const QPointF c = r.center();
  p.setPen(QPen(QColor(40, 40, 90), 2, Qt::SolidLine, Qt::RoundCap));
  // The two hands run from the rim's centre, one up (0.32 of the height) and one right (0.26 of
  // the width).
  p.drawLine(c, c + QPointF(0, -r.height() * 0.32));
  p.drawLine(c, c + QPointF(r.width() * 0.26, 0));
}

void strzalkaTrojkat(QPainter& p, bool wPrawo) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 140));
  QPolygonF t;
  // The right-pointing tip is at x 24, the left-pointing one at x 8; both triangles span y 6 to
  // 26.
  if (wPrawo) t << QPointF(10, 6) << QPointF(24, 16) << QPointF(10, 26);
  else t << QPointF(22, 6) << QPointF(8, 16) << QPointF(22, 26);
  p.drawPolygon(t);
}

// A filled disc; the pen is left white and thick for the sign drawn on it.
void kolo(QPainter& p, const QColor& kolor) {
  p.setPen(QPen(kolor.darker(140), 1.5));
  p.setBrush(kolor);
  p.drawEllipse(QRectF(3, 3, 26, 26));
  p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::FlatCap));
}

// A pencil leaning 45 degrees, its tip down right: the body from `gora` (along
// the pencil, from `srodek`) `korpus` long, then the tip `grot` long.
void olowek(QPainter& p, QPointF srodek, qreal szerokosc, qreal gora, qreal korpus, qreal grot) {
  // save and restore keep the translation and rotation from reaching the strokes drawn after the
  // pencil.
  p.save();
  p.translate(srodek);
  p.rotate(45);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(QColor(240, 190, 40));
  // Along the rotated axis the body runs from gora to gora + korpus and the tip ends grot further
  // on; for Edytuj that is -17 to 11, then 17.
  const qreal w = szerokosc / 2, dol = gora + korpus;
  p.drawRect(QRectF(-w, gora, szerokosc, korpus));
  p.setBrush(QColor(240, 200, 160));
  p.drawPolygon(QPolygonF({QPointF(-w, dol), QPointF(w, dol), QPointF(0, dol + grot)}));
  p.restore();
}

void drukarka(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 3, 14, 10));
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  p.setBrush(Qt::white);
  // The outgoing sheet is drawn last, so it covers the printer's body.
  p.drawRect(QRectF(9, 19, 14, 10));
}

void rysujListy(QPainter& p, Obraz obraz) {
  switch (obraz) {
    case Obraz::Dodaj:
      kolo(p, QColor(30, 150, 50));
      // kolo leaves a thick white pen, so these two 14-unit strokes make a white plus on the disc.
      p.drawLine(QPointF(16, 9), QPointF(16, 23));
      p.drawLine(QPointF(9, 16), QPointF(23, 16));
      break;
    case Obraz::Usun:
      kolo(p, QColor(210, 30, 30));
      p.drawLine(QPointF(11, 11), QPointF(21, 21));
      p.drawLine(QPointF(21, 11), QPointF(11, 21));
      break;
    case Obraz::Edytuj:
      olowek(p, QPointF(16, 16), 7, -17, 28, 6);
      break;
    case Obraz::Filtruj: {
      p.setPen(QPen(QColor(30, 60, 110), 1.5));
      p.setBrush(QColor(90, 140, 210));
      QPolygonF lejek;
      lejek << QPointF(3, 4) << QPointF(29, 4) << QPointF(19, 16) << QPointF(19, 28) << QPointF(13, 24)
            << QPointF(13, 16);
      p.drawPolygon(lejek);
      break;
    }
    case Obraz::Zapisz:
      p.setPen(QPen(QColor(20, 40, 90), 1.5));
      p.setBrush(QColor(50, 90, 170));
      p.drawRoundedRect(QRectF(3, 3, 26, 26), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8, 3, 16, 10));
      p.setBrush(QColor(200, 200, 210));
      p.drawRect(QRectF(8, 18, 16, 11));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 40, 90));
      p.drawRect(QRectF(18, 5, 4, 6));
      break;
    case Obraz::Generuj: {
      p.setPen(Qt::NoPen);
      const QColor kolory[] = {QColor(60, 160, 80), QColor(60, 110, 200), QColor(230, 140, 30)};
      const qreal wysokosci[] = {12, 22, 16};
      for (int i = 0; i < 3; ++i) {
        p.setBrush(kolory[i]);
        // Bars 6 wide at x = 6, 14 and 22 all end at y = 27, so their tops lie at 15, 5 and 11.
        p.drawRect(QRectF(6 + i * 8, 27 - wysokosci[i], 6, wysokosci[i]));
      }
      p.setPen(QPen(QColor(50, 50, 50), 2));
      p.drawLine(QPointF(3, 3), QPointF(3, 28));
      p.drawLine(QPointF(3, 28), QPointF(30, 28));
      break;
    }
    case Obraz::Drukuj:
      drukarka(p);
      break;
    default:
      break;
  }
}

void rysuj(QPainter& p, Obraz obraz) {
  switch (obraz) {
    case Obraz::NowaWizyta:
      kartka(p);
      plus(p, QColor(30, 150, 50));
      break;
    case Obraz::WizytaWgGrafiku:
      kartka(p);
      zegar(p, QRectF(17, 17, 14, 14));
      break;
    case Obraz::EdytujWizyte:
      kartka(p);
      olowek(p, QPointF(23, 22), 5, -11, 16, 5);
      break;
    case Obraz::UsunWizyte:
      kartka(p);
      p.setPen(QPen(QColor(210, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(18, 18), QPointF(29, 29));
      p.drawLine(QPointF(29, 18), QPointF(18, 29));
      break;
    case Obraz::Pacjenci:
      osoba(p, QPointF(20, 19), 0.95, QColor(90, 140, 200));
      osoba(p, QPointF(12, 21), 1.0, QColor(60, 160, 110));
      break;
    case Obraz::Lekarze: {
      osoba(p, QPointF(16, 20), 1.2, Qt::white);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(210, 30, 30));
      p.drawRect(QRectF(19, 20, 6, 2));
      p.drawRect(QRectF(21, 18, 2, 6));
      break;
    }
    case Obraz::Harmonogram:
      zegar(p, QRectF(4, 4, 24, 24));
      break;
    case Obraz::Wydruk:
      drukarka(p);
      break;
    case Obraz::BazaDanych: {
      const QColor bok(70, 120, 190), wierzch(130, 175, 230);
      p.setPen(QPen(QColor(30, 60, 110), 1.2));
      // The discs go from the bottom (y = 20) up to y = 6, so each higher one covers the one
      // below. Each disc is drawn as a side, its lower rim, a penless strip hiding the side's
      // outline inside the body, and then the top.
      for (int i = 2; i >= 0; --i) {
        const qreal y = 6 + i * 7;
        p.setBrush(bok);
        p.drawRect(QRectF(6, y + 3, 20, 7));
        p.drawEllipse(QRectF(6, y + 6.5, 20, 7));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6.6, y + 6, 18.8, 4.5));
        p.setPen(QPen(QColor(30, 60, 110), 1.2));
        p.setBrush(wierzch);
        p.drawEllipse(QRectF(6, y, 20, 7));
      }
      break;
    }
    case Obraz::Opcje: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(110, 110, 120));
      p.save();
      p.translate(16, 16);
      // Eight teeth, one per 45 degrees, each reaching from 7 to 14 units out from the centre; the
      // painter is restored before the disc, so the body is drawn unrotated.
      for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-2.5, -14, 5, 7));
        p.rotate(45);
      }
      p.restore();
      // The body of radius 10 covers the teeth's inner ends; the white disc of radius 4 is the
      // hole.
      p.drawEllipse(QPointF(16, 16), 10, 10);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(16, 16), 4, 4);
      break;
    }
    case Obraz::OProgramie: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 100, 200));
      p.drawEllipse(QRectF(3, 3, 26, 26));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(14, 7.5, 4, 4));
      p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
      break;
    }
    case Obraz::Poprzednia:
      strzalkaTrojkat(p, false);
      break;
    case Obraz::Nastepna:
      strzalkaTrojkat(p, true);
      break;
    case Obraz::WolneTerminy:
      // A clock under a magnifying glass: looking for a free time.
      zegar(p, QRectF(3, 3, 20, 20));
      p.setPen(QPen(QColor(90, 60, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(25, 25), QPointF(30, 30));
      p.setPen(QPen(QColor(40, 40, 40), 2));
      p.setBrush(QColor(170, 210, 240, 140));
      p.drawEllipse(QRectF(13, 13, 13, 13));
    // Values this switch does not name are drawn by rysujListy, which draws nothing for the values
    // it does not know either.
    default:
      rysujListy(p, obraz);
      break;
  }
}

}  // namespace

QPixmap Rysuj(Obraz obraz, int rozmiar) {
  QPixmap pix(rozmiar, rozmiar);
  // The pixmap starts transparent, so every point a picture leaves untouched stays see-through.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  // One design unit becomes rozmiar / 32 pixels: at 16 every coordinate is halved, and at 32 it is
  // unchanged.
  p.scale(rozmiar / 32.0, rozmiar / 32.0);
  rysuj(p, obraz);
  return pix;
}

QIcon Ikona(Obraz obraz, int rozmiar) { return QIcon(Rysuj(obraz, rozmiar)); }

QPixmap StrzalkaWPrawo() {
  // Drawn on magenta without antialiasing, so the mask leaves clean edges.
  QImage obraz(28, 28, QImage::Format_RGB32);
  obraz.fill(QColor(255, 0, 255));
  {
    // The painter lives only in this block, so it has finished with the image before the image is
    // turned into a pixmap.
    QPainter p(&obraz);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    QPolygon strzalka;
    strzalka << QPoint(3, 10) << QPoint(14, 10) << QPoint(14, 4) << QPoint(25, 14) << QPoint(14, 24)
             << QPoint(14, 18) << QPoint(3, 18);
    p.drawPolygon(strzalka);
  }
  QPixmap pix = QPixmap::fromImage(obraz);
  // The bottom-left pixel lies outside the arrow, which spans x 3 to 25 and y 4 to 24, so it holds
  // the magenta fill, and every pixel of that colour becomes transparent.
  pix.setMask(pix.createMaskFromColor(obraz.pixelColor(0, obraz.height() - 1)));
  return pix;
}

}  // namespace Ikony
