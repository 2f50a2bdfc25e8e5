#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

// The program's windows carry the menu entry's icon and name.
TEST(Ikona, TheApplicationShowsTheMenuEntrysIconAndName) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "orbe");
  const QIcon ikona = QApplication::windowIcon();
  ASSERT_FALSE(ikona.isNull());
  EXPECT_EQ(ikona.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(256, 256)}));
}
