// Who did what to a visit: the history the database's trigger writes on every
// path, its texts, the visit editor's line, the patient history's view of a
// visit's changes, and two editors on one visit.
#include "db/Dataset.h"
#include "db/Statement.h"
#include "app/TForm_Logowanie.h"
#include "patients/TForm_HistoriaPacjenta.h"
#include "patients/TForm_Pacjenci.h"
#include "schedule/SiatkaDniaWidok.h"
#include "schedule/SiatkaWizytDane.h"
#include "support/OknoGlowneTestowe.h"
#include "visits/EdytujWizyte.h"
#include "visits/Gdy.h"
#include "visits/HistoriaWizytDane.h"
#include "visits/TForm_EdycjaWizyty.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace HistoriaWizytReguly;
using namespace SiatkaDnia;

namespace {

// Fixed day of the trigger test and of the worked texts, which print it as 11-12-2026.
const QDate kDzien(2026, 12, 11);

// Two doctors and two patients; ZIELIŃSKA is doctor 2, so moving a visit from doctor 1 to doctor 2
// touches both doctors' days.
void przychodnia(BazaTestowa& b) {
  b.wykonaj({
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (1, 'ADAMSKI', 'JAN', '1', 0, 'N')",
      "insert into LEKARZE (ID, NAZWISKO, IMIE, PWZL, KOLOR, USUN) values (2, 'ZIELIŃSKA', 'EWA', '2', 255, 'N')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (1, 'NOWAK', 'ANNA', '80051712345', 'T')",
      "insert into PACJENCI (ID, NAZWISKO, IMIE, PESEL, AKTYW) values (2, 'WÓJCIK', 'PIOTR', '55010254321', 'T')",
      "set generator GEN_WIZYTY_ID to 99",
  });
}

// A workstation: its own attachment named as the program names it.
std::unique_ptr<Connection> stanowisko(BazaTestowa& b, const QString& nazwa, const QString& uzytkownik) {
  // Each workstation gets its own attachment and transaction. The two session variables are what
  // the history records as who, as the tests below show: the station with the user in parentheses,
  // the station alone when the user is empty, and "?" for a connection that sets neither.
  auto c = b.drugiePolaczenie();
  c->setSessionVariable("ORBE_STANOWISKO", nazwa);
  c->setSessionVariable("ORBE_UZYTKOWNIK", uzytkownik);
  return c;
}

TEST(HistoriaWizyt, AVisitBookedMovedAndDeletedOnTwoWorkstationsLeavesWhoDidWhatAndWhen) {
  BazaTestowa baza;
  przychodnia(baza);
  auto rej1 = stanowisko(baza, "REJESTRACJA-1", "anna");
  auto rej2 = stanowisko(baza, "REJESTRACJA-2", "");
  // Each day's dataset works over its own workstation, so the booking and the move run in separate
  // transactions.
  SiatkaWizytDane dzien1(*rej1), dzien2(*rej2);

  // Booked at 1, as the editor posts it.
  dzien1.OtworzWizyty(kDzien, 1);
  Dataset& w1 = dzien1.sqlWizyty;
  w1.append();
  for (const auto& [pole, wartosc] : std::initializer_list<std::pair<const char*, QVariant>>{
           {"PACJENT_ID", 1}, {"LEKARZ_ID", 1}, {"PORADA_ID", 0}, {"DATA", kDzien}, {"GODZ", QTime(9, 0)}})
    w1.setValue(pole, wartosc);
  // The ID is read only after post, once the row has been written.
  w1.post();
  // commitRetaining makes the booking visible to rej2, whose dataset is opened next; without it
  // the locate below finds nothing.
  rej1->commitRetaining();
  const int id = w1.intValue("ID");

  // Moved at 2 to another doctor and time; saved once more unchanged, which is no change.
  dzien2.OtworzWizyty(kDzien, 1);
  Dataset& w2 = dzien2.sqlWizyty;
  ASSERT_TRUE(w2.locate("ID", id));
  w2.edit();
  w2.setValue("LEKARZ_ID", 2);
  w2.setValue("GODZ", QTime(10, 30));
  w2.post();
  // An edit posted with no field changed; the expected count of three entries shows it adds none.
  w2.edit();
  w2.post();
  rej2->commitRetaining();

  // Deleted at 1; a change rolled back leaves nothing.
  Statement zmiana(*rej1, QString("update WIZYTY set GODZ = '11:00' where ID = %1").arg(id));
  // This update and its history row are undone together by the rollback, so no entry with 11:00
  // appears.
  zmiana.execute();
  rej1->rollbackRetaining();
  Statement usun(*rej1, QString("delete from WIZYTY where ID = %1").arg(id));
  usun.execute();
  rej1->commitRetaining();

  // Read through the fixture's own connection after both commits, oldest entry first.
  const auto h = HistoriaWizytDane::HistoriaWizyty(baza.polaczenie(), id);
  ASSERT_EQ(h.size(), 3);
  EXPECT_EQ(h[0].zdarzenie, u'D');
  EXPECT_EQ(Kto(h[0]), "REJESTRACJA-1 (anna)");
  // A booking has no old state and a deletion no new one; only the move has both.
  EXPECT_FALSE(h[0].stary.jest);
  EXPECT_EQ(OpisStanu(h[0].nowy), "11-12-2026 09:00, ADAMSKI JAN, NOWAK ANNA");
  EXPECT_EQ(h[1].zdarzenie, u'Z');
  EXPECT_EQ(Kto(h[1]), "REJESTRACJA-2");
  EXPECT_EQ(OpisStanu(h[1].stary), "11-12-2026 09:00, ADAMSKI JAN, NOWAK ANNA");
  EXPECT_EQ(OpisStanu(h[1].nowy), "11-12-2026 10:30, ZIELIŃSKA EWA, NOWAK ANNA");
  EXPECT_EQ(h[2].zdarzenie, u'U');
  EXPECT_EQ(Kto(h[2]), "REJESTRACJA-1 (anna)");
  EXPECT_FALSE(h[2].nowy.jest);
  EXPECT_EQ(OpisStanu(h[2].stary), "11-12-2026 10:30, ZIELIŃSKA EWA, NOWAK ANNA");
  // Every entry carries the visit's ID and a time taken when the change was made, so it lies
  // within a minute of now.
  for (const auto& z : h) {
    EXPECT_EQ(z.wizytaId, id);
    EXPECT_LE(qAbs(z.kiedy.secsTo(QDateTime::currentDateTime())), 60);
  }

  // The day's changes, all and by doctor: the move touched both doctors.
  EXPECT_EQ(HistoriaWizytDane::ZmianyDnia(baza.polaczenie(), kDzien, 0).size(), 3);
  EXPECT_EQ(HistoriaWizytDane::ZmianyDnia(baza.polaczenie(), kDzien, 1).size(), 2);
  EXPECT_EQ(HistoriaWizytDane::ZmianyDnia(baza.polaczenie(), kDzien, 2).size(), 2);
  // Entries go by the visit's date, so the next day has none.
  EXPECT_TRUE(HistoriaWizytDane::ZmianyDnia(baza.polaczenie(), kDzien.addDays(1), 0).isEmpty());
}

TEST(HistoriaWizyt, AChangeFromAToolThatNamesNoWorkstationIsStillRecorded) {
  BazaTestowa baza;
  przychodnia(baza);
  // The fixture's connection sets no session variables; the entry is still written, naming "?".
  baza.wykonaj({"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, DATA, GODZ) values (5, 1, 1, '2026-12-11', '08:00')"});
  const auto h = HistoriaWizytDane::HistoriaWizyty(baza.polaczenie(), 5);
  ASSERT_EQ(h.size(), 1);
  EXPECT_EQ(Kto(h[0]), "?");
  EXPECT_EQ(LiniaEdytora(h).left(10), "Utworzona ");
}

// Builds an entry with only the event, time and who; the old and new states keep their defaults
// until a case sets them.
ZmianaWizyty zmiana(QChar co, const QString& kiedy, const QString& stanowisko, const QString& uzytkownik) {
  ZmianaWizyty z;
  z.zdarzenie = co;
  z.kiedy = QDateTime::fromString(kiedy, "yyyy-MM-dd HH:mm");
  z.stanowisko = stanowisko;
  z.uzytkownik = uzytkownik;
  return z;
}

TEST(HistoriaWizytReguly, TheEditorsLineNamesTheBookingAndTheLastChange) {
  const auto d = zmiana(u'D', "2026-12-11 08:12", "REJ-1", "anna");
  const auto z1 = zmiana(u'Z', "2026-12-11 09:40", "REJ-2", "");
  const auto z2 = zmiana(u'Z', "2026-12-12 07:05", "REJ-3", "ola");
  // Each row holds a name printed on failure, a history oldest first and the expected line. Only
  // the last change is named (z2, not z1); a lone change starts with a capital; with neither
  // station nor user the " przez" part is dropped; an empty history gives an empty line.
  const struct {
    const char* nazwa;
    QList<ZmianaWizyty> historia;
    QString linia;
  } przypadki[] = {
      {"no history (booked before it was kept)", {}, ""},
      {"booked only", {d}, "Utworzona 11-12-2026 08:12 przez REJ-1 (anna)"},
      {"booked and changed twice",
       {d, z1, z2},
       "Utworzona 11-12-2026 08:12 przez REJ-1 (anna), zmieniona 12-12-2026 07:05 przez REJ-3 (ola)"},
      {"changed only", {z1}, "Zmieniona 11-12-2026 09:40 przez REJ-2"},
      {"nobody named", {zmiana(u'D', "2026-12-11 08:12", "", "")}, "Utworzona 11-12-2026 08:12"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(LiniaEdytora(p.historia), p.linia) << p.nazwa;
}

TEST(HistoriaWizytReguly, EachChangeReadsAsOneLineForAPersonAndOneForAScript) {
  auto d = zmiana(u'D', "2026-12-11 08:12", "REJ-1", "anna");
  d.wizytaId = 7;
  // The state's fields in order: present, date, time, doctor ID, patient ID, doctor, patient; the
  // script line below prints IDs 1 and 2 before the names.
  d.nowy = {true, QDate(2026, 12, 12), QTime(9, 0), 1, 2, "ADAMSKI JAN", "NOWAK ANNA"};
  auto z = zmiana(u'Z', "2026-12-11 09:40", "REJ-2", "");
  z.wizytaId = 7;
  z.stary = d.nowy;
  z.nowy = d.nowy;
  z.nowy.godz = QTime(10, 30);
  // Same time, doctor and patient before and after, as when only fields outside the state changed;
  // such a line shows one state followed by "(porada, ICD10)" instead of an arrow.
  auto p = z;  // only the advice type or ICD-10 changed
  p.stary = p.nowy;
  auto u = zmiana(u'U', "2026-12-11 10:00", "REJ-1", "anna");
  u.wizytaId = 7;
  u.stary = z.nowy;
  // A booking shows its new state, a change old → new, a deletion its old state; two spaces set
  // off each part.
  EXPECT_EQ(OpisZmian({d, z, p, u}),
            QStringList({"11-12-2026 08:12  dodana przez REJ-1 (anna):  12-12-2026 09:00, ADAMSKI JAN, NOWAK ANNA",
                         "11-12-2026 09:40  zmieniona przez REJ-2:  12-12-2026 09:00, ADAMSKI JAN, NOWAK ANNA  →  "
                         "12-12-2026 10:30, ADAMSKI JAN, NOWAK ANNA",
                         "11-12-2026 09:40  zmieniona przez REJ-2:  12-12-2026 10:30, ADAMSKI JAN, NOWAK ANNA (porada, ICD10)",
                         "11-12-2026 10:00  usunięta przez REJ-1 (anna):  12-12-2026 10:30, ADAMSKI JAN, NOWAK ANNA"}));
  // Tab-separated, thirteen fields: time with seconds, event word, visit ID, station, user, then
  // date, time, doctor and patient as "ID name" for the old state and again for the new.
  EXPECT_EQ(LiniaTekstowa(z).split('\t'),
            QStringList({"2026-12-11 09:40:00", "zmieniona", "7", "REJ-2", "", "2026-12-12", "09:00", "1 ADAMSKI JAN",
                         "2 NOWAK ANNA", "2026-12-12", "10:30", "1 ADAMSKI JAN", "2 NOWAK ANNA"}));
  // A booking has no old state, so fields 5 to 8 are empty, keeping the column count of every
  // line.
  EXPECT_EQ(LiniaTekstowa(d).split('\t').mid(5, 4), QStringList({"", "", "", ""}));
}

// The program's own windows over the clinic of the fixture, with two visits today.
void dzisiaj(BazaTestowa& b) {
  przychodnia(b);
  // Today, because the main window opens on today's grid; visits 11 and 12 are both doctor 1's,
  // NOWAK at 08:00 and WÓJCIK at 08:10.
  const QString dzis = "'" + QDate::currentDate().toString("yyyy-MM-dd") + "'";
  b.wykonaj({"insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (11, 1, 1, 0, " + dzis +
                 ", '08:00')",
             "insert into WIZYTY (ID, PACJENT_ID, LEKARZ_ID, PORADA_ID, DATA, GODZ) values (12, 2, 1, 0, " + dzis +
                 ", '08:10')"});
}

// Every test starts with an empty message log, so the entries it checks are its own, and with the
// main window active.
struct OknaHistorii : ::testing::Test {
  OknoGlowneTestowe t{dzisiaj, true};
  OknaHistorii() {
    t.komunikaty->wyczysc();
    QApplication::setActiveWindow(&okno());
  }
  TForm1& okno() { return t.okno(); }
  // The editor is one global form, reused for every opening.
  TForm_EdycjaWizyty& ed() { return *Form_EdycjaWizyty; }
  int wiersz(const QString& id) { return WierszWizyty(okno(), id); }
  void edytuj(const QString& id, const std::function<void()>& kroki) { EdytujWizyte(okno(), id, kroki); }
  QVariant w(const QString& sql) { return t.baza.wartosc(sql); }
};

TEST_F(OknaHistorii, TheEditorSaysWhoBookedAndWhoLastChangedTheVisitInOneLine) {
  // This workstation's name goes with its changes, and the user logged in.
  okno().Stan.Zalogowany = true;
  Form_Logowanie->Edit1->setText("anna");
  okno().UstawUzytkownika();
  // The fixture booked it through a connection that names no workstation.
  const QString dzis = QDate::currentDate().toString("dd-MM-yyyy");
  edytuj("12", [&] {
    // Visit 12 was booked through the fixture's unnamed connection: the line is "Utworzona", a
    // date and a time with nothing after, hence the exact length.
    EXPECT_TRUE(ed().lblHistoria->text().startsWith("Utworzona " + dzis)) << ed().lblHistoria->text().toStdString();
    EXPECT_EQ(ed().lblHistoria->text().size(), QString("Utworzona 11-12-2026 08:12").size())
        << ed().lblHistoria->text().toStdString();
    // Changing the time and pressing OK saves the visit and writes a change entry under this
    // workstation.
    ed().DBEdit2->setText("08:40");
    ed().btnOK->click();
  });
  const QString stanowisko = NazwaStanowiska(okno().Stan);
  // Reopened, the line adds the last change, named by workstation and user.
  edytuj("12", [&] {
    const QString linia = ed().lblHistoria->text();
    EXPECT_TRUE(linia.contains(", zmieniona " + dzis)) << linia.toStdString();
    EXPECT_TRUE(linia.endsWith(" przez " + stanowisko + " (anna)")) << linia.toStdString();
  });
  // A new visit has no line.
  Gdy(Form_Pacjenci, [] { Form_Pacjenci->reject(); });
  Gdy(&ed(), [&] {
    EXPECT_EQ(ed().lblHistoria->text(), "");
    ed().reject();
  });
  okno().aWizytaNowa->trigger();
}

TEST_F(OknaHistorii, ThePatientHistoryShowsTheChangesOfTheSelectedVisit) {
  auto rej2 = stanowisko(t.baza, "REJESTRACJA-2", "ola");
  // Committed on another workstation before the history window opens, so its change is there to
  // read.
  Statement st(*rej2, "update WIZYTY set GODZ = '09:30', LEKARZ_ID = 2 where ID = 12");
  st.execute();
  rej2->commitRetaining();
  // Visit 12 is WÓJCIK's, patient 2.
  Form_HistoriaPacjenta->PacjentID = 2;
  bool sprawdzone = false;
  Gdy(Form_HistoriaPacjenta, [&] {
    EXPECT_TRUE(Form_HistoriaPacjenta->sqlWizyty().locate("ID", 12));
    t.komunikaty->wyczysc();
    Form_HistoriaPacjenta->btnZmianyWizyty->click();
    const QString tekst = t.komunikaty->ostatni();
    // Closed before the ASSERTs: a failed ASSERT returns from the lambda, and the dialog would
    // otherwise stay open and exec would not return.
    Form_HistoriaPacjenta->reject();
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    EXPECT_EQ(t.komunikaty->wpisy[0].rodzaj, Wpis::Informacja);
    EXPECT_EQ(t.komunikaty->wpisy[0].tytul, "Zmiany wizyty");
    const QString dzis = QDate::currentDate().toString("dd-MM-yyyy");
    const QStringList linie = tekst.split('\n');
    // A heading, a line not checked here, the booking and the move.
    ASSERT_EQ(linie.size(), 4) << tekst.toStdString();
    EXPECT_EQ(linie[0], "Wizyta 12 z dnia " + dzis + ", godz. 09:30");
    // The booking names nobody, so "dodana" is followed straight by the state.
    EXPECT_TRUE(linie[2].contains("  dodana:  " + dzis + " 08:10, ADAMSKI JAN, WÓJCIK PIOTR")) << linie[2].toStdString();
    EXPECT_TRUE(linie[3].contains("  zmieniona przez REJESTRACJA-2 (ola):  " + dzis + " 08:10, ADAMSKI JAN, WÓJCIK PIOTR  →  " +
                                  dzis + " 09:30, ZIELIŃSKA EWA, WÓJCIK PIOTR"))
        << linie[3].toStdString();
    sprawdzone = true;
  });
  // exec runs the window modally; the handler set above runs while it is open.
  Form_HistoriaPacjenta->exec();
  EXPECT_TRUE(sprawdzone);
}

// Two editors on one visit: the other workstation's OK came first. The second
// OK asks, showing what was saved there, and either answer leaves exactly the
// chosen values.
TEST_F(OknaHistorii, TheSecondOkOnAVisitChangedElsewhereAsksAndLeavesExactlyTheChosenValues) {
  const struct {
    const char* nazwa;
    bool nadpisz;
    QTime godz;
    int lekarz;
  } przypadki[] = {{"overwrite", true, QTime(11, 30), 1}, {"keep theirs", false, QTime(9, 0), 2}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Each case restores 08:10 with doctor 1 and reloads the grid, since the case before left
    // other values.
    t.baza.wykonaj({"update WIZYTY set GODZ = '08:10', LEKARZ_ID = 1 where ID = 12"});
    okno().OtworzWizyty();
    okno().ZbudujSiatke();
    auto rej2 = stanowisko(t.baza, "REJESTRACJA-2", "ola");
    t.komunikaty->wyczysc();
    // One scripted answer to the question the second OK asks.
    t.komunikaty->odpowiedzi = {p.nadpisz};
    bool zamkniety = false;
    edytuj("12", [&] {
      // The other editor's OK: 09:00 at ZIELIŃSKA.
      Statement st(*rej2, "update WIZYTY set GODZ = '09:00', LEKARZ_ID = 2 where ID = 12");
      st.execute();
      rej2->commitRetaining();
      // This one: 11:30, the doctor untouched.
      ed().DBEdit2->setText("11:30");
      ed().btnOK->click();
      // Checked inside the handler, right after OK, because either answer must close the editor.
      zamkniety = !ed().isVisible();
    });
    EXPECT_TRUE(zamkniety);
    ASSERT_EQ(t.komunikaty->wpisy.size(), 1);
    const Wpis& pytanie = t.komunikaty->wpisy[0];
    EXPECT_EQ(pytanie.rodzaj, Wpis::Pytanie);
    EXPECT_EQ(pytanie.tytul, "Zmiana na innym stanowisku");
    EXPECT_TRUE(pytanie.tekst.startsWith("Wizyta została zmieniona na innym stanowisku ")) << pytanie.tekst.toStdString();
    // Only the fields changed there are listed, each with the value this editor had loaded.
    EXPECT_TRUE(pytanie.tekst.contains(" przez REJESTRACJA-2 (ola).\n\nTam zapisano:\n"
                                       "Lekarz: ZIELIŃSKA EWA (było: ADAMSKI JAN)\nGodzina: 09:00 (było: 08:10)\n\n"))
        << pytanie.tekst.toStdString();
    EXPECT_EQ(w("select GODZ from WIZYTY where ID = 12").toTime(), p.godz);
    EXPECT_EQ(w("select LEKARZ_ID from WIZYTY where ID = 12").toInt(), p.lekarz);
    EXPECT_EQ(w("select PACJENT_ID from WIZYTY where ID = 12").toInt(), 2);
    // Either way the main window's dataset is left browsing, not in an edit.
    EXPECT_EQ(okno().sqlWizyty->state(), Dataset::Browse);
    // The grid shows the values kept, on whichever tab they stand.
    okno().WybierzZakladkeLekarza(p.lekarz);
    okno().UstawLekarzaZakladki();
    okno().OtworzWizyty();
    okno().ZbudujSiatke();
    EXPECT_TRUE(QTest::qWaitFor([&] { return wiersz("12") >= 0; }));
    EXPECT_EQ(okno().SG1->Wiersze()[wiersz("12")][KolGodz], p.godz.toString("HH:mm"));
  }
}

}  // namespace
