// The doctor dictionary: colour rules, the list and its editor over a real
// database, and the main window's doctor command.
#include "db/Dataset.h"
#include "dictionaries/LekarzeReguly.h"
#include "dictionaries/TForm_Lekarze.h"
#include "dictionaries/TForm_Lekarze_Edycja.h"
#include "support/BazaTestowa.h"
#include "support/KomunikatySkryptowe.h"
#include "support/OknoGlowneTestowe.h"
#include "ui/Kolory.h"
#include "ui/SiatkaListy.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `co` once the modal window opened next is up, and closes it afterwards
// if `co` left it open (also when an assertion in `co` failed).
void gdyOtwarte(QDialog& okno, std::function<void()> co) {
  // The zero-delay timer fires only once an event loop runs, which here is the `exec()` the caller
  // starts next. So `gdyOtwarte` must be called before the dialog is opened, or the callback never
  // runs while the modal loop blocks. Tying the timer to `okno` drops the callback if the window
  // is destroyed first.
  QTimer::singleShot(0, &okno, [&okno, co] {
    EXPECT_TRUE(okno.isVisible());
    // Shortcuts work only in the active window.
    okno.activateWindow();
    // `qWaitFor` keeps processing events until the window is active or its timeout passes. A
    // failure is only recorded, and `co` still runs.
    EXPECT_TRUE(QTest::qWaitFor([&okno] { return QApplication::activeWindow() == &okno; }));
    co();
    // Rejecting a dialog that `co` left open ends its `exec()`. Without this, a failed check
    // inside `co` would leave the test hanging in the modal loop.
    if (okno.isVisible()) okno.reject();
  });
}

// Each character goes in as a bare KeyPress with key code 0 and only its text, and no release
// event follows. The line edit receives the characters as typed text, and this is how the tests
// enter the Polish letters.
void wpisz(QWidget* w, const QString& tekst) {
  for (const QChar z : tekst) {
    // `sendEvent` delivers the event synchronously, so the text is in the widget when the loop
    // moves to the next character.
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
    QApplication::sendEvent(w, &k);
  }
}

}  // namespace

// A twin generator with the same seed replays the expected draws. `LosowyKolor` must take red,
// then green, then blue, each as 200 + `bounded(55)`, i.e. 200..254.
TEST(LekarzeReguly, RandomColourIsLightAndDrawnRedGreenBlue) {
  for (quint32 ziarno : {1u, 7u, 2024u, 99999u}) {
    QRandomGenerator g(ziarno), wzor(ziarno);
    const QColor c = LosowyKolor(g);
    EXPECT_EQ(c.red(), 200 + int(wzor.bounded(55)));
    EXPECT_EQ(c.green(), 200 + int(wzor.bounded(55)));
    EXPECT_EQ(c.blue(), 200 + int(wzor.bounded(55)));
  }
  // A fixed seed keeps the run deterministic. 3000 colours give 9000 components, enough for both
  // ends of 200..254 to appear.
  QRandomGenerator g(5);
  int najmniej = 255, najwiecej = 0;
  for (int i = 0; i < 3000; ++i) {
    const QColor c = LosowyKolor(g);
    for (int s : {c.red(), c.green(), c.blue()}) {
      najmniej = std::min(najmniej, s);
      najwiecej = std::max(najwiecej, s);
    }
  }
  EXPECT_EQ(najmniej, 200);
  EXPECT_EQ(najwiecej, 254);
}

// Each component below 100 is raised to 100 and the others are kept. For example, (99, 100, 101)
// becomes (100, 100, 101).
TEST(LekarzeReguly, PickedColourComponentsRiseToAtLeast100) {
  struct Przypadek {
    QColor wybrany, zapisany;
  };
  const Przypadek tabela[] = {
      {{10, 150, 255}, {100, 150, 255}},
      {{0, 0, 0}, {100, 100, 100}},
      {{99, 100, 101}, {100, 100, 101}},
      {{255, 5, 200}, {255, 100, 200}},
  };
  // The hex name of the picked colour labels any failing row of the table.
  for (const auto& p : tabela) EXPECT_EQ(KolorCoNajmniej100(p.wybrany), p.zapisany) << p.wybrany.name().toStdString();
}

// The members are built in declaration order. The database comes first, then the message recorder,
// then the list on the database's connection, then the editor bound to that list. They are
// destroyed in reverse order.
class Lekarze : public ::testing::Test {
 protected:
  // Each string is the value list of one row, in the column order ID, NAZWISKO, IMIE, PWZL, PESEL,
  // KOLOR, USUN.
  void dodajLekarzy(const QStringList& wiersze) {
    QStringList sql;
    for (const QString& w : wiersze) sql << "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, PESEL, KOLOR, USUN) values (" + w + ")";
    baza.wykonaj(sql);
  }
  // What another workstation sees: only committed rows.
  QVariant zatwierdzone(const QString& sql) {
    // A separate connection sees only committed rows. When the query returns no row, the result is
    // a null QVariant.
    auto druga = baza.drugiePolaczenie();
    Statement st(*druga, sql);
    st.execute();
    return st.rows().isEmpty() ? QVariant() : st.rows().first().value(0);
  }
  // The mode and the preselected ID are set before `exec()`, and `co` is scheduled before it too,
  // so `co` runs inside the modal loop. The return value is `exec()`'s result.
  int otworz(const QString& tryb, int wybrane, std::function<void()> co) {
    lista.Tryb = tryb;
    lista.WybraneID = wybrane;
    gdyOtwarte(lista, std::move(co));
    return lista.exec();
  }

  BazaTestowa baza;
  ZKomunikatami k;
  TForm_Lekarze lista{baza.polaczenie()};
  TForm_Lekarze_Edycja edycja{lista};
};

TEST_F(Lekarze, AddedDoctorIsStoredInCapitalsWithALightRandomColour) {
  int wynik = otworz("EDYCJA", 0, [&] {
    // An empty list: only adding is possible, and there is nothing to choose.
    EXPECT_FALSE(lista.btnOK->isVisible());
    EXPECT_EQ(lista.btnAnuluj->text(), "Zamknij");
    EXPECT_TRUE(lista.aDodaj->isEnabled());
    EXPECT_FALSE(lista.aUsun->isEnabled());
    EXPECT_FALSE(lista.aEdytuj->isEnabled());
    // The editor's callback is registered before Insert opens it, so it runs in the editor's
    // nested modal loop.
    gdyOtwarte(edycja, [&] {
      EXPECT_EQ(QApplication::focusWidget(), edycja.edNazwisko);
      // A card scan arriving meanwhile is swallowed, not typed.
      for (const char* z : {"\x02", "9", "1", "\x03"}) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(z));
        QApplication::sendEvent(edycja.edNazwisko, &e);
      }
      EXPECT_EQ(edycja.edNazwisko->text(), "");
      QTest::keyClicks(edycja.edNazwisko, "kowal");
      // The rest of the surname goes in through `wpisz` so that the Polish letters arrive as text.
      wpisz(edycja.edNazwisko, "ska-żółć");
      QTest::keyClicks(edycja.edImie, "anna");
      QTest::keyClicks(edycja.edPWZL, "ab12");
      // The PESEL field keeps only digits. "0523x2101-246 " loses the x, the dash and the blank
      // and becomes "05232101246".
      QTest::keyClicks(edycja.edPESEL, "0523x2101-246 ");
      EXPECT_EQ(edycja.edPESEL->text(), "05232101246");
      QTest::mouseClick(edycja.btnOK, Qt::LeftButton);
      EXPECT_FALSE(edycja.isVisible());
    });
    // Insert on the grid opens the editor in add mode. When it returns, the new row is in the list
    // and can be edited.
    QTest::keyClick(lista.DBGrid1, Qt::Key_Insert);
    EXPECT_EQ(lista.sqlLekarze->count(), 1);
    EXPECT_TRUE(lista.aEdytuj->isEnabled());
  });
  // The list was closed by rejecting it, yet the new doctor is already committed and becomes
  // `WybraneID`.
  EXPECT_EQ(wynik, QDialog::Rejected);
  const int id = zatwierdzone("select ID from LEKARZE").toInt();
  EXPECT_GT(id, 0);
  EXPECT_EQ(lista.WybraneID, id);
  // Every text is stored in capitals, the Polish letters too. USUN is stored as 'N' for a newly
  // added doctor.
  EXPECT_EQ(zatwierdzone("select NAZWISKO || '/' || IMIE || '/' || PWZL || '/' || PESEL || '/' || USUN from LEKARZE")
                .toString(),
            "KOWALSKA-ŻÓŁĆ/ANNA/AB12/05232101246/N");
  // KOLOR holds a BGR integer, which `zBGR` decodes. Its components stay within `LosowyKolor`'s
  // range.
  const QColor kolor = Kolory::zBGR(zatwierdzone("select KOLOR from LEKARZE").toInt());
  for (int s : {kolor.red(), kolor.green(), kolor.blue()}) {
    EXPECT_GE(s, 200);
    EXPECT_LE(s, 254);
  }
  // The list's dataset is closed once the window has closed.
  EXPECT_FALSE(lista.sqlLekarze->isOpen());
}

TEST_F(Lekarze, EditingCancelledStoresNothing) {
  dodajLekarzy({"5, 'NOWAK', 'EWA', '123', NULL, 13421772, 'N'"});
  otworz("EDYCJA", 5, [&] {
    // The stub stands in for the colour dialog, so no real dialog blocks the test.
    edycja.WybierzKolor = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0, 0, 0)); };
    gdyOtwarte(edycja, [&] {
      EXPECT_EQ(edycja.lblID->text(), "5");
      // The editor opens with the surname selected, so typing "kot" replaces it.
      EXPECT_EQ(edycja.edNazwisko->selectedText(), "NOWAK");
      QTest::keyClicks(edycja.edNazwisko, "kot");
      QTest::mousePress(edycja.shpKolor, Qt::LeftButton);
      // The editor writes into the list's current record while typing, before OK is pressed.
      EXPECT_EQ(lista.sqlLekarze->text("NAZWISKO"), "KOT");
      // Escape cancels the editor. The checks below show the record back in Browse state with its
      // old surname and colour.
      QTest::keyClick(&edycja, Qt::Key_Escape);
    });
    // Enter opens the editor in edit mode.
    QTest::keyClick(lista.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(lista.sqlLekarze->state(), Dataset::Browse);
    EXPECT_EQ(lista.sqlLekarze->text("NAZWISKO"), "NOWAK");
  });
  EXPECT_EQ(lista.WybraneID, 5);
  EXPECT_EQ(zatwierdzone("select NAZWISKO || ' ' || KOLOR from LEKARZE").toString(), "NOWAK 13421772");
  // The test's own connection also reads NOWAK, so nothing uncommitted is left behind either.
  EXPECT_EQ(baza.wartosc("select NAZWISKO from LEKARZE").toString(), "NOWAK");
}

// A doctor changed at another workstation while the editor had him open:
// OK asks, showing what was saved there; either answer leaves exactly it.
TEST_F(Lekarze, ADoctorChangedElsewhereIsNotOverwrittenWithoutAQuestion) {
  // Overwriting stores our surname with the PWZL the editor loaded (123). Keeping theirs leaves
  // the other station's PWZL 999 and drops our surname.
  const struct {
    const char* nazwa;
    bool nadpisz;
    const char* zapisany;
  } przypadki[] = {{"overwrite", true, "KOT/EWA/123"}, {"keep theirs", false, "NOWAK/EWA/999"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Every case starts from a single fresh row, because the fixture and the database are shared
    // by the loop.
    baza.wykonaj({"delete from LEKARZE"});
    dodajLekarzy({"5, 'NOWAK', 'EWA', '123', NULL, 13421772, 'N'"});
    auto inne = baza.drugiePolaczenie();
    k->wyczysc();
    k->odpowiedzi = {p.nadpisz};
    otworz("EDYCJA", 5, [&] {
      gdyOtwarte(edycja, [&] {
        // The other station changes and commits PWZL after the editor loaded the row, so the
        // editor's copy is now stale.
        Statement st(*inne, "update LEKARZE set PWZL = '999' where ID = 5");
        st.execute();
        inne->commitRetaining();
        QTest::keyClicks(edycja.edNazwisko, "kot");
        QTest::mouseClick(edycja.btnOK, Qt::LeftButton);
        EXPECT_FALSE(edycja.isVisible());
      });
      QTest::keyClick(lista.DBGrid1, Qt::Key_Return);
      EXPECT_EQ(lista.sqlLekarze->state(), Dataset::Browse);
      // Only fields 0 and 2 are compared here. For "KOT/EWA/123" the grid must show "KOT/123".
      EXPECT_EQ(lista.sqlLekarze->text("NAZWISKO") + "/" + lista.sqlLekarze->text("PWZL"),
                QString(p.zapisany).section('/', 0, 0) + "/" + QString(p.zapisany).section('/', 2, 2));
    });
    ASSERT_EQ(k->wpisy.size(), 1);
    EXPECT_EQ(k->wpisy[0].rodzaj, Wpis::Pytanie);
    // The question names each changed field with the value saved elsewhere and the old value.
    EXPECT_TRUE(k->wpisy[0].tekst.startsWith("Dane lekarza zostały zmienione na innym stanowisku.\n\nTam zapisano:\n"
                                            "PWZL: 999 (było: 123)\n\n"))
        << k->wpisy[0].tekst.toStdString();
    EXPECT_EQ(zatwierdzone("select NAZWISKO || '/' || IMIE || '/' || PWZL from LEKARZE").toString(), p.zapisany);
  }
}

TEST_F(Lekarze, RemovingByFlagRepositionsTheCursor) {
  struct Przypadek {
    const char* opis;
    QStringList lekarze;
    int usuwany;
    bool tak;
    int biezacyPo;  // 0: empty list
    int wierszyPo;
  };
  // When a middle row goes, the previous row becomes current. When the first row goes, the new
  // first row does. When the only row goes, the list is empty. Answering No changes nothing.
  const Przypadek tabela[] = {
      {"middle row: the previous one", {"1, 'ADAMSKA', 'ANNA', '', '', 0, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 0, 'N'",
                                        "3, 'CIEŚLAK', 'CEZARY', '', '', 0, 'N'"}, 2, true, 1, 2},
      {"first row: the new first", {"1, 'ADAMSKA', 'ANNA', '', '', 0, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 0, 'N'"}, 1,
       true, 2, 1},
      {"the only doctor: empty list", {"7, 'NOWAK', 'EWA', '', '', 0, 'N'"}, 7, true, 0, 0},
      {"answered No: nothing changes", {"1, 'ADAMSKA', 'ANNA', '', '', 0, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 0, 'N'"},
       2, false, 2, 2},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.opis);
    baza.wykonaj({"delete from LEKARZE"});
    dodajLekarzy(p.lekarze);
    k->wyczysc();
    k->odpowiedzi = {p.tak};
    // Preselecting the doctor to remove makes him the row `aUsun` acts on.
    otworz("EDYCJA", p.usuwany, [&] {
      lista.aUsun->trigger();
      EXPECT_EQ(lista.sqlLekarze->count(), p.wierszyPo);
      EXPECT_EQ(lista.BiezaceID(), p.biezacyPo);
      // Remove and edit are enabled only while rows remain.
      EXPECT_EQ(lista.aUsun->isEnabled(), p.wierszyPo > 0);
      EXPECT_EQ(lista.aEdytuj->isEnabled(), p.wierszyPo > 0);
    });
    // On closing, `WybraneID` takes the current row's ID, or 0 when the list is empty.
    EXPECT_EQ(lista.WybraneID, p.biezacyPo);
    ASSERT_EQ(k->wpisy.size(), 1);
    EXPECT_EQ(k->wpisy[0].tytul, "Usunięcie lekarza z listy");
    // Removal only sets the USUN flag to 'T'. The row stays in the table.
    EXPECT_EQ(zatwierdzone(QString("select USUN from LEKARZE where ID = %1").arg(p.usuwany)).toString(),
              p.tak ? "T" : "N");
  }
  // After the loop the recorder holds the last case's question, which names doctor 2 as "[ID]
  // 'SURNAME NAME'".
  EXPECT_EQ(k->wpisy[0].tekst, "Na pewno usunąć z listy lekarza [2] 'BANAŚ BOGDAN'");
}

TEST_F(Lekarze, ChooseModeEnterChoosesAndCtrlEnterEdits) {
  dodajLekarzy({"1, 'ADAMSKA', 'ANNA', '', '', 0, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 0, 'N'"});
  bool edytorOtwarty = false;
  const int wynik = otworz("WYBOR", 2, [&] {
    EXPECT_TRUE(lista.btnOK->isVisible());
    EXPECT_EQ(lista.btnAnuluj->text(), "Anuluj");
    EXPECT_EQ(lista.BiezaceID(), 2);
    gdyOtwarte(edycja, [&] {
      edytorOtwarty = true;
      EXPECT_EQ(edycja.edNazwisko->text(), "BANAŚ");
    });
    // Ctrl+Enter opens the editor and keeps the list open. A plain Enter then chooses the row and
    // closes the list with Accepted.
    QTest::keyClick(lista.DBGrid1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(edytorOtwarty);
    EXPECT_TRUE(lista.isVisible());
    QTest::keyClick(lista.DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(lista.isVisible());
  });
  EXPECT_EQ(wynik, QDialog::Accepted);
  EXPECT_EQ(lista.WybraneID, 2);
}

TEST_F(Lekarze, DoubleClickChoosesOnlyARowAndARemovedDoctorLeavesTheFirstRow) {
  // Choose mode on an empty list: nothing happens.
  otworz("WYBOR", 0, [&] {
    // With no rows, OK is disabled and a double-click closes nothing.
    EXPECT_FALSE(lista.btnOK->isEnabled());
    lista.DBGrid1DblClick();
    EXPECT_TRUE(lista.isVisible());
  });
  EXPECT_EQ(lista.WybraneID, 0);
  // Doctor 2 is flagged as removed, so the list shows only doctors 1 and 3. The preselected ID 2
  // is not found, and the first row becomes current.
  dodajLekarzy({"1, 'ADAMSKA', 'ANNA', '', '', 0, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 0, 'T'",
                "3, 'CIEŚLAK', 'CEZARY', '', '', 0, 'N'"});
  const int wynik = otworz("WYBOR", 2, [&] {
    EXPECT_EQ(lista.sqlLekarze->count(), 2);
    EXPECT_EQ(lista.BiezaceID(), 1);
    // `moveTo` counts from 0, so row 1 is doctor 3.
    lista.sqlLekarze->moveTo(1);
    // The double-click is aimed at a data cell of the second row, not at a header.
    const QRect r = lista.DBGrid1->visualRect(lista.DBGrid1->model()->index(1, 1));
    QTest::mouseDClick(lista.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
  });
  EXPECT_EQ(wynik, QDialog::Accepted);
  EXPECT_EQ(lista.WybraneID, 3);
  // Another mode text shows as edit mode, but a double-click does nothing.
  bool edytor = false;
  // An unknown mode looks like edit mode, but the double-click neither chooses nor opens the
  // editor.
  otworz("INNY", 1, [&] {
    EXPECT_FALSE(lista.btnOK->isVisible());
    EXPECT_EQ(lista.btnAnuluj->text(), "Zamknij");
    // Should the editor open, this callback records it and closes it, so the test fails instead of
    // hanging.
    gdyOtwarte(edycja, [&] { edytor = true; });  // closes the editor should it open
    lista.DBGrid1DblClick();
    EXPECT_TRUE(lista.isVisible());
  });
  EXPECT_FALSE(edytor);
}

TEST_F(Lekarze, PickedColourIsRaisedAndStoredOnOk) {
  dodajLekarzy({"4, 'NOWAK', 'EWA', '', '', 13421772, 'N'"});
  QColor poczatkowy;
  otworz("EDYCJA", 4, [&] {
    gdyOtwarte(edycja, [&] {
      // The swatch starts from the stored BGR value. The hand cursor marks it as clickable.
      EXPECT_EQ(edycja.shpKolor->kolor(), Kolory::zBGR(13421772));
      EXPECT_EQ(edycja.shpKolor->cursor().shape(), Qt::PointingHandCursor);
      // A cancelled dialog keeps the swatch.
      edycja.WybierzKolor = [](const QColor&, QWidget*) { return std::optional<QColor>(); };
      QTest::mousePress(edycja.shpKolor, Qt::LeftButton);
      EXPECT_EQ(edycja.shpKolor->kolor(), Kolory::zBGR(13421772));
      // The stub records the colour it is given, which is the current swatch, and returns a colour
      // whose red is below 100.
      edycja.WybierzKolor = [&](const QColor& c, QWidget*) {
        poczatkowy = c;
        return std::optional<QColor>(QColor(10, 150, 255));
      };
      // The right button opens the picker as well. The picked red of 10 is raised to 100.
      QTest::mousePress(edycja.shpKolor, Qt::RightButton);
      EXPECT_EQ(edycja.shpKolor->kolor(), QColor(100, 150, 255));
      // The dataset keeps the old colour until OK is pressed.
      EXPECT_EQ(lista.sqlLekarze->intValue("KOLOR"), 13421772);
      QTest::mouseClick(edycja.btnOK, Qt::LeftButton);
    });
    // `aEdytuj` opens the editor on the preselected doctor 4.
    lista.aEdytuj->trigger();
  });
  EXPECT_EQ(poczatkowy, Kolory::zBGR(13421772));
  // Stored as BGR: 255*65536 + 150*256 + 100 = 16750180.
  EXPECT_EQ(zatwierdzone("select KOLOR from LEKARZE where ID = 4").toInt(), 255 * 65536 + 150 * 256 + 100);
}

TEST_F(Lekarze, PeselIsCheckedOnOk) {
  struct Przypadek {
    const char* pesel;
    bool przyjety;
  };
  const Przypadek tabela[] = {
      {"", true}, {"05232101246", true}, {"05232101247", false}, {"0523210124", false}, {"00000000000", false}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.pesel);
    baza.wykonaj({"delete from LEKARZE"});
    k->wyczysc();
    // A rejected PESEL keeps the editor open after OK, and `gdyOtwarte` then closes it.
    bool otwartyPoOK = false;
    QWidget* fokus = nullptr;
    otworz("EDYCJA", 0, [&] {
      gdyOtwarte(edycja, [&] {
        QTest::keyClicks(edycja.edNazwisko, "lis");
        QTest::keyClicks(edycja.edPESEL, p.pesel);
        QTest::mouseClick(edycja.btnOK, Qt::LeftButton);
        otwartyPoOK = edycja.isVisible();
        fokus = QApplication::focusWidget();
      });
      lista.aDodaj->trigger();
    });
    EXPECT_EQ(otwartyPoOK, !p.przyjety);
    // A rejected PESEL must leave no row behind.
    EXPECT_EQ(zatwierdzone("select count(*) from LEKARZE").toInt(), p.przyjety ? 1 : 0);
    if (p.przyjety) {
      EXPECT_TRUE(k->teksty().isEmpty());
    } else {
      EXPECT_EQ(k->teksty(), QStringList{"Błędny nr PESEL"});
      // A rejection gives one message and one beep, and puts the focus back on the PESEL field.
      EXPECT_EQ(k->ileSygnalow(), 1);
      EXPECT_EQ(fokus, edycja.edPESEL);
    }
  }
}

TEST_F(Lekarze, GridShowsTheDoctorsColourInTheIdColumnAndTheSelectedRowBold) {
  // The KOLOR values decode through BGR to pure red, green and blue, as the pixel checks below
  // expect.
  dodajLekarzy({"1, 'ADAMSKA', 'ANNA', '', '', 255, 'N'", "2, 'BANAŚ', 'BOGDAN', '', '', 65280, 'N'",
                "3, 'CIEŚLAK', 'CEZARY', '', '', 16711680, 'N'"});
  otworz("EDYCJA", 2, [&] {
    lista.DBGrid1->setFocus();
    // The viewport is rendered into an image. Each cell is sampled 2 pixels inside its top-left
    // corner, clear of the grid lines.
    const QImage obraz = lista.DBGrid1->viewport()->grab().toImage();
    auto piksel = [&](int wiersz, int kolumna) {
      const QRect r = lista.DBGrid1->visualRect(lista.DBGrid1->model()->index(wiersz, kolumna));
      return QColor(obraz.pixel(r.left() + 2, r.top() + 2));
    };
    // The ID column is painted in the doctor's colour, even on the selected row.
    EXPECT_EQ(piksel(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(piksel(1, 0), QColor(0, 255, 0));  // selected, still the doctor's colour
    EXPECT_EQ(piksel(2, 0), QColor(0, 0, 255));
    // The other columns use the alternating row colours, and the selected row's colour depends on
    // whether the grid has focus.
    EXPECT_EQ(piksel(0, 1), Kolory::WierszNieparzysty);
    EXPECT_EQ(piksel(1, 1), lista.DBGrid1->hasFocus() ? Kolory::WybranyZFokusem : Kolory::WybranyBezFokusu);
    EXPECT_EQ(piksel(2, 3), Kolory::WierszNieparzysty);
    EXPECT_TRUE(lista.DBGrid1->pogrubiony(1));
    EXPECT_FALSE(lista.DBGrid1->pogrubiony(0));
  });
}

TEST(LekarzeOknoGlowne, DoctorCommandOpensTheListOnTheCurrentDoctorAndTakesBackItsChoice) {
  OknoGlowneTestowe t;
  t.baza.wykonaj({"insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (1, 'ADAMSKA', 'ANNA', 0, 'N')",
                  "insert into LEKARZE (ID, NAZWISKO, IMIE, KOLOR, USUN) values (2, 'BANAŚ', 'BOGDAN', 0, 'N')"});
  ASSERT_TRUE(t.okno().aLekarze->isEnabled());
  // The main window's current doctor becomes the list's preselected row.
  t.okno().Stan.BiezacyLekarz = 2;
  gdyOtwarte(*Form_Lekarze, [&] {
    EXPECT_EQ(Form_Lekarze->Tryb, "EDYCJA");
    EXPECT_EQ(Form_Lekarze->BiezaceID(), 2);
    EXPECT_EQ(Form_Lekarze->btnAnuluj->text(), "Zamknij");
    // Up moves to doctor 1. Even though Escape then closes the list, the main window takes doctor
    // 1 as its current doctor.
    QTest::keyClick(Form_Lekarze->DBGrid1, Qt::Key_Up);
    QTest::keyClick(Form_Lekarze, Qt::Key_Escape);
  });
  t.okno().aLekarze->trigger();
  EXPECT_FALSE(Form_Lekarze->isVisible());
  EXPECT_EQ(t.okno().Stan.BiezacyLekarz, 1);
}

TEST(LekarzeOknoGlowne, TheTablesMenuItemOpensTheListAndTheToolbarButtonKeepsItsDropDown) {
  OknoGlowneTestowe t(OknoGlowneTestowe::JedenLekarz, true);
  TForm1& o = t.okno();
  QMenu* tabele = nullptr;
  for (QAction* a : o.menuBar()->actions())
    if (a->text() == "Tabele") tabele = a->menu();
  ASSERT_NE(tabele, nullptr);
  // Waiting until the menu is exposed ensures the click lands on a shown item.
  tabele->popup(o.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tabele));
  bool otwarta = false;
  gdyOtwarte(*Form_Lekarze, [&] {
    otwarta = true;
    EXPECT_EQ(Form_Lekarze->Tryb, "EDYCJA");
    QTest::keyClick(Form_Lekarze, Qt::Key_Escape);
  });
  // Clicking the item triggers `aLekarze`, and the list's modal loop runs inside this click.
  QTest::mouseClick(tabele, Qt::LeftButton, {}, tabele->actionGeometry(o.aLekarze).center());
  EXPECT_TRUE(otwarta);
  EXPECT_FALSE(Form_Lekarze->isVisible());
  EXPECT_FALSE(tabele->isVisible());
  // The toolbar button still drops down the work schedule.
  auto* przycisk = qobject_cast<QToolButton*>(o.findChild<QToolBar*>("ToolBar1")->widgetForAction(o.aLekarze));
  ASSERT_NE(przycisk, nullptr);
  ASSERT_NE(przycisk->menu(), nullptr);
  EXPECT_EQ(przycisk->menu()->actions(), QList<QAction*>{o.aHarmonogram});
  EXPECT_EQ(przycisk->popupMode(), QToolButton::MenuButtonPopup);
}
