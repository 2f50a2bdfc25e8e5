/*
 * Tests the Win1250 helpers (converting text, line files ended with CRLF, a line writer that
 * replaces its file only when finished) and PlikIni, the reader and writer of ini files. The
 * encoding tests compare Win1250's own tables with Qt's windows-1250 converter for every byte and
 * every BMP code unit. The PlikIni tests show that section and key names match in any letter case,
 * that a leading UTF-8 byte-order mark makes the file read as UTF-8, and that saving writes the
 * whole file again in Windows-1250 with CRLF and an empty line after each section.
 */
#include "common/PlikIni.h"
#include "common/Win1250.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A file that can't be opened gives an empty array, since readAll on a closed QFile returns
// nothing.
static QByteArray bajty(const QString& p) {
  QFile f(p);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(Win1250, PolishLettersRoundTripAsSingleBytes) {
  const QString t = QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
  const QByteArray b = Win1250::zakoduj(t);
  // Each character, the space included, takes one byte.
  EXPECT_EQ(b.size(), t.size());
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xB9);  // ą
  EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xB3);  // ł
  EXPECT_EQ(Win1250::odkoduj(b), t);
}

TEST(Win1250, LinesEndWithCrLfAndAnyLineEndReadsBack) {
  QTemporaryDir dir;
  const QString p = dir.filePath("a.txt");
  ASSERT_TRUE(Win1250::zapiszLinie(p, {"Łódź", "", "x"}));
  // Each of the four letters takes one byte, and every line ends with CRLF, the empty one too.
  EXPECT_EQ(bajty(p), QByteArray("\xA3\xF3""d\x9F\r\n\r\nx\r\n"));
  EXPECT_EQ(Win1250::czytajLinie(p), QStringList({"Łódź", "", "x"}));
  // LF, CR and CRLF each end a line; a CRLF counts as one break, so no empty line appears between
  // c and d.
  EXPECT_EQ(Win1250::podzielLinie("a\nb\rc\r\nd"), QStringList({"a", "b", "c", "d"}));
  // A missing file reads as no lines, not as an error.
  EXPECT_TRUE(Win1250::czytajLinie(dir.filePath("brak.txt")).isEmpty());
}

TEST(Win1250, UnwritableFileReportsFailureAndKeepsNothing) {
  EXPECT_FALSE(Win1250::zapiszLinie("/nonexistent-dir/x.txt", {"a"}));
  // The throwing variant reports the same failure as an exception.
  EXPECT_THROW(Win1250::zapiszLinieLubBlad("/nonexistent-dir/x.txt", {"a"}), std::runtime_error);
}

TEST(PlikIni, ReadsDefaultsForMissingAndNonIntegerValues) {
  QTemporaryDir dir;
  const QString p = dir.filePath("orbe.ini");
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write("[Wizyty]\r\ngrafik_co=abc\r\n[FB]\r\nHost=serwer\r\n");
  f.close();
  PlikIni ini(p);
  // "abc" is not an integer, so the default is returned.
  EXPECT_EQ(ini.czytajLiczbe("Wizyty", "grafik_co", 10), 10);
  EXPECT_EQ(ini.czytajLiczbe("Logowanie", "logow_timeout", 10), 10);
  // The section and the key are found whatever their letter case.
  EXPECT_EQ(ini.czytajTekst("fb", "HOST", ""), "serwer");
  // A key missing from a section that exists gives the default.
  EXPECT_EQ(ini.czytajTekst("FB", "Dir", "d"), "d");
}

TEST(PlikIni, WritesWholeFileKeepingOtherSections) {
  QTemporaryDir dir;
  const QString p = dir.filePath("orbe.ini");
  {
    PlikIni ini(p);
    ini.zapiszLiczbe("SzerKolumnEW", "c0", 128);
    ASSERT_TRUE(ini.zapisz());
  }
  PlikIni ini(p);
  ini.zapiszTekst("FB", "Host", "Gdańsk");
  ini.zapiszLiczbe("SzerKolumnEW", "c0", 200);
  ASSERT_TRUE(ini.zapisz());
  // The existing section keeps its place and c0 is replaced in place. [FB] is appended after it, ń
  // is written as a single byte, and each section is followed by an empty line.
  EXPECT_EQ(bajty(p), QByteArray("[SzerKolumnEW]\r\nc0=200\r\n\r\n[FB]\r\nHost=Gda\xF1sk\r\n\r\n"));
}

// The tables give what the system's converter itself gives, character by
// character: every byte, every BMP character (unmappable ones, surrogates and
// default-ignorable code points included) and characters beyond the BMP.
TEST(Win1250, TablesAgreeWithTheSystemConverterForEveryCharacter) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // A new decoder for each byte keeps state from passing between bytes.
    QStringDecoder dec("windows-1250");
    ASSERT_EQ(Win1250::odkoduj(QByteArray(&c, 1)), dec(QByteArray(&c, 1))) << b;
  }
  auto icu = [](const QString& s) {
    QStringEncoder enc("windows-1250");
    return QByteArray(enc(s));
  };
  for (int u = 0; u < 0x10000; ++u) {
    // Each BMP code unit, lone surrogates included, is encoded between 'x' and 'y', so the bytes
    // given for its neighbours are compared too.
    const QString s = QString(u'x') + QChar(char16_t(u)) + u'y';
    ASSERT_EQ(Win1250::zakoduj(s), icu(s)) << std::hex << u;
  }
  for (char32_t u : {U'\U0001F600', U'\U0001BCA0', U'\U0001BCA3', U'\U0001BCA4', U'\U0001D173', U'\U0001D17A',
                     U'\U0001D17B', U'\U000E0000', U'\U000E0FFF', U'\U000E1000', U'\U00010000', U'\U0010FFFF'}) {
    // Characters beyond the BMP enter the string as surrogate pairs.
    const QString s = QStringLiteral("a") + QString::fromUcs4(&u, 1) + QStringLiteral("b");
    EXPECT_EQ(Win1250::zakoduj(s), icu(s)) << std::hex << static_cast<unsigned>(u);
  }
  // 0xD800 followed by 0xDC00 forms a valid pair, and the second 0xDC00 is a stray low surrogate.
  const QString mieszany = QStringLiteral("Zażółć gęślą jaźń €") + QChar(0xD800) + QChar(0xDC00) + QChar(0xDC00) +
                           QChar(0x200B) + QStringLiteral("丁 koniec");
  EXPECT_EQ(Win1250::zakoduj(mieszany), icu(mieszany));
  QByteArray wszystkie;
  // All 256 bytes, in descending order.
  for (int b = 255; b >= 0; --b) wszystkie += static_cast<char>(b);
  QStringDecoder dec("windows-1250");
  EXPECT_EQ(Win1250::odkoduj(wszystkie), dec(wszystkie));
  // Decoding and encoding again gives every byte back, so no two bytes decode to the same
  // character.
  EXPECT_EQ(Win1250::zakoduj(Win1250::odkoduj(wszystkie)), wszystkie);
}

// Lines written as they are made: the old file stays whole until the last
// line is in, and stays when the writing is given up half-way.
TEST(Win1250, LinesWrittenOneByOneReplaceTheFileOnlyWhenFinished) {
  QTemporaryDir dir;
  const QString p = dir.filePath("e.csv");
  ASSERT_TRUE(Win1250::zapiszLinie(p, {"stary"}));
  {
    // Lines go to the writer one by one, 20000 of them, while the old file is still in place.
    Win1250::ZapisLinii z(p);
    for (int i = 0; i < 20000; ++i) z.linia(QStringLiteral("Łódź;%1").arg(i));
    EXPECT_EQ(bajty(p), QByteArray("stary\r\n"));
  }
  // The writer was destroyed without zakoncz, so the old content stays.
  EXPECT_EQ(bajty(p), QByteArray("stary\r\n"));
  Win1250::ZapisLinii z(p);
  z.linia(u"Łódź");
  z.linia(u"");
  // zakoncz is the step that replaces the file.
  z.zakoncz();
  EXPECT_EQ(bajty(p), QByteArray("\xA3\xF3""d\x9F\r\n\r\n"));
  // A folder that doesn't exist makes the constructor throw.
  EXPECT_THROW(Win1250::ZapisLinii("/nonexistent-dir/x.txt"), std::runtime_error);
}

// Files as an editor may leave them: a UTF-8 byte-order mark, a section or key
// repeated in another letter case. Every read finds the first value, and every
// write changes that same value and leaves one section of each name.
TEST(PlikIni, ByteOrderMarkAndRepeatedNamesInAnyCaseReadAndWriteTheFirstOne) {
  struct Przypadek {
    const char* opis;
    QByteArray zawartosc;
    QString host;         // [FB] Host as read
    QString dir;          // [FB] Dir as read
    QByteArray poZapisie;  // the file after Host := "nowy"
  } przypadki[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[FB]\r\nHost=serwer\r\nDir=/srv/\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n",
       "serwer", "/srv/Łódź", "[FB]\r\nHost=nowy\r\nDir=/srv/\xA3\xF3" "d\x9F\r\n\r\n"},
      {"a section repeated in another case", "[FB]\r\nHost=pierwszy\r\n[Inna]\r\na=1\r\n[fb]\r\nHost=drugi\r\nDir=d\r\n",
       "pierwszy", "d", "[FB]\r\nHost=nowy\r\nDir=d\r\n\r\n[Inna]\r\na=1\r\n\r\n"},
      {"a key repeated in another case", "[FB]\r\nHOST=pierwszy\r\nhost=drugi\r\n", "pierwszy", "",
       "[FB]\r\nHOST=nowy\r\n\r\n"},
      {"a plain Windows-1250 file", "[FB]\r\nHost=serwer\r\nDir=\xA3\xF3" "d\x9F\r\n", "serwer", "Łódź",
       "[FB]\r\nHost=nowy\r\nDir=\xA3\xF3" "d\x9F\r\n\r\n"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("orbe.ini");
    ASSERT_TRUE(Win1250::zapiszBajty(sciezka, p.zawartosc));
    PlikIni ini(sciezka);
    // Each read returns the value from the first section and key of that name.
    EXPECT_EQ(ini.czytajTekst("FB", "Host", "-"), p.host);
    EXPECT_EQ(ini.czytajTekst("Fb", "dir", ""), p.dir);
    // A write in another letter case lands on the first [FB] and its first Host key, and keeps the
    // spelling found in the file (HOST stays HOST).
    ini.zapiszTekst("fB", "hOST", "nowy");
    EXPECT_EQ(ini.czytajTekst("FB", "Host", "-"), "nowy");
    ASSERT_TRUE(ini.zapisz());
    // A UTF-8 file is written back in Windows-1250 without the mark. A repeated [fb] is merged
    // into the first: its Dir is kept, while its Host and a repeated host key are dropped.
    EXPECT_EQ(bajty(sciezka), p.poZapisie);
    // A fresh read of the saved file confirms the new value.
    EXPECT_EQ(PlikIni(sciezka).czytajTekst("FB", "Host", "-"), "nowy");
  }
}
