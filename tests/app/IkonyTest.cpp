// The toolbars' pictures: each command shows its own, with its caption.
#include "dictionaries/TForm_Badania.h"
#include "dictionaries/TForm_Porady.h"
#include "exports/TForm_ZleconeBadania.h"
#include "resources/Ikony.h"
#include "support/OknoGlowneTestowe.h"
#include "visits/TForm_EdycjaWizyty.h"
#include "visits/ZakladkaZleconychBadan.h"

#include <QAction>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using Ikony::Obraz;

namespace {

// Pixels drawn on the transparent square.
int Zamalowane(const QImage& obraz) {
  // Counts the pixels whose alpha is above zero. A 16×16 picture gives 0 to 256, so the later
  // threshold of 40 asks for about a sixth of the square to be painted.
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) n += qAlpha(obraz.pixel(x, y)) > 0;
  return n;
}

// Returns the first toolbar among the objects the action is attached to. Menus and buttons are
// skipped, and the result is nullptr when no toolbar holds the action; the caller asserts on that.
QToolBar* PasekAkcji(QAction* a) {
  for (QObject* w : a->associatedObjects())
    if (auto* pasek = qobject_cast<QToolBar*>(w)) return pasek;
  return nullptr;
}

}  // namespace

TEST(Ikony, EveryPictureIsDrawnAndNoTwoListPicturesAreAlike) {
  QSet<QByteArray> widziane;
  // Each picture is drawn at 16 px and converted to ARGB32, so equal drawings give equal bytes. If
  // a picture's bytes were already seen, the pair is reported as alike.
  for (Obraz o : {Obraz::Dodaj, Obraz::Usun, Obraz::Edytuj, Obraz::Filtruj, Obraz::Zapisz, Obraz::Generuj,
                  Obraz::Drukuj}) {
    // The trace carries the enum's integer value, so a failure names which picture broke.
    SCOPED_TRACE(static_cast<int>(o));
    const QImage obraz = Ikony::Rysuj(o, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(obraz.size(), QSize(16, 16));
    EXPECT_GT(Zamalowane(obraz), 40);
    // Copies the whole pixel buffer. At 16 px and 4 bytes a pixel, each line is 64 bytes, so the
    // set compares exactly the drawn pixels.
    const QByteArray bajty(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes());
    EXPECT_FALSE(widziane.contains(bajty));
    widziane.insert(bajty);
  }
}

TEST(Ikony, ListToolbarsShowTheirCommandsPicturesBesideTheCaptions) {
  OknoGlowneTestowe t;
  ZakladkaZleconychBadan* zakladka = Form_EdycjaWizyty->zleconeBadania;
  struct P {
    const char* okno;
    QAction* akcja;
    Obraz obraz;
  };
  const P przypadki[] = {
      {"Porady", Form_Porady->aDodaj, Obraz::Dodaj},
      {"Porady", Form_Porady->aUsun, Obraz::Usun},
      {"Porady", Form_Porady->aEdytuj, Obraz::Edytuj},
      {"Badania", Form_Badania->aDodaj, Obraz::Dodaj},
      {"Badania", Form_Badania->aUsun, Obraz::Usun},
      {"Badania", Form_Badania->aEdytuj, Obraz::Edytuj},
      {"Badania", Form_Badania->aFiltruj, Obraz::Filtruj},
      {"Zlecone badania (wizyta)", zakladka->aBadanieDodaj, Obraz::Dodaj},
      {"Zlecone badania (wizyta)", zakladka->aBadanieUsun, Obraz::Usun},
      {"Zlecone badania (wizyta)", zakladka->aBadanieEdytuj, Obraz::Edytuj},
      {"Zlecone badania", Form_ZleconeBadania->aGeneruj, Obraz::Generuj},
      {"Zlecone badania", Form_ZleconeBadania->aZapisz, Obraz::Zapisz},
      {"Zlecone badania", Form_ZleconeBadania->aDrukuj, Obraz::Drukuj},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(std::string(p.okno) + " / " + p.akcja->text().toStdString());
    // The action's icon at 16 px must match a fresh drawing of the expected picture pixel for
    // pixel, so each command has to use the drawing for its own picture at that size.
    EXPECT_EQ(p.akcja->icon().pixmap(16, 16).toImage(), Ikony::Rysuj(p.obraz, 16).toImage());
    QToolBar* pasek = PasekAkcji(p.akcja);
    ASSERT_NE(pasek, nullptr);
    // With text beside the icon, the button shows both the caption and the picture, which the last
    // checks rely on.
    EXPECT_EQ(pasek->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(pasek->iconSize(), QSize(16, 16));
    // widgetForAction gives the button the toolbar made for this action; the cast yields null if
    // the toolbar put some other widget there.
    auto* przycisk = qobject_cast<QToolButton*>(pasek->widgetForAction(p.akcja));
    ASSERT_NE(przycisk, nullptr);
    EXPECT_FALSE(przycisk->icon().isNull());
    EXPECT_EQ(przycisk->text(), p.akcja->text());
  }
}
