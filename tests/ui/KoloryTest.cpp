// The text colour on a doctor's colour: black or white by WCAG contrast.
#include "ui/Kolory.h"

#include <gtest/gtest.h>

TEST(Kolory, TextOnAColourIsBlackOrWhiteByContrast) {
  struct P {
    QColor tlo;
    bool czarny;
  } przypadki[] = {
      {QColor(255, 255, 255), true},  {QColor(0, 0, 0), false},
      {QColor(0, 0, 128), false},     // navy
      {QColor(128, 0, 0), false},     // maroon
      {QColor(0, 128, 0), false},     // dark green
      {QColor(0, 0, 255), false},     // pure blue is dark to the eye
      {QColor(255, 0, 0), true},      // pure red just takes black
      {QColor(0, 255, 0), true},      {QColor(255, 255, 0), true},
      {QColor(200, 230, 255), true},  // a pale doctor colour
      {QColor(30, 200, 200), true},
      {QColor(117, 117, 117), false},  // the greys either side of the tie
      {QColor(118, 118, 118), true},
      {QColor(128, 0, 128), false},   // purple
      {QColor(255, 128, 0), true},    // orange
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.tlo.name().toStdString());
    EXPECT_EQ(Kolory::TekstNaTle(p.tlo), p.czarny ? QColor(Qt::black) : QColor(Qt::white));
  }
}

TEST(Kolory, LuminanceRunsFromBlackToWhite) {
  EXPECT_DOUBLE_EQ(Kolory::Luminancja(QColor(0, 0, 0)), 0.0);
  EXPECT_NEAR(Kolory::Luminancja(QColor(255, 255, 255)), 1.0, 1e-12);
  EXPECT_NEAR(Kolory::Luminancja(QColor(255, 0, 0)), 0.2126, 1e-12);
  EXPECT_NEAR(Kolory::Luminancja(QColor(0, 255, 0)), 0.7152, 1e-12);
  EXPECT_NEAR(Kolory::Luminancja(QColor(0, 0, 255)), 0.0722, 1e-12);
  // The sRGB curve: mid grey is about a fifth of white's light.
  EXPECT_NEAR(Kolory::Luminancja(QColor(128, 128, 128)), 0.2159, 1e-4);
}
