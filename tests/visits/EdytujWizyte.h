#pragma once
// The visit editor opened from the main window's grid, as a test drives it.
#include "app/Okna.h"
#include "app/TForm1.h"
#include "schedule/SiatkaDniaWidok.h"
#include "visits/Gdy.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <functional>
#include <gtest/gtest.h>

// The grid row of a visit, -1 when the grid does not show it.
inline int WierszWizyty(const TForm1& okno, const QString& id) {
  const auto& w = okno.SG1->Wiersze();
  for (int i = 0; i < static_cast<int>(w.size()); ++i)
    if (w[i][SiatkaDnia::KolId] == id) return i;
  return -1;
}

// Opens the editor on a visit of the grid and runs the steps inside it;
// whatever the steps leave open is cancelled.
inline void EdytujWizyte(TForm1& okno, const QString& id, const std::function<void()>& kroki) {
  okno.WybierzWiersz(WierszWizyty(okno, id));
  okno.OdswiezAkcje();
  bool otwarty = false;
  Gdy(Form_EdycjaWizyty, [kroki, &otwarty] {
    otwarty = true;
    kroki();
    if (Form_EdycjaWizyty->isVisible()) Form_EdycjaWizyty->reject();
  });
  okno.aWizytaEdytuj->trigger();
  EXPECT_TRUE(otwarty);
}
