// The Debian package made by scripts/package.sh (ORBE_TEST_PAKIET names the
// .deb): what it holds, what it depends on, and the programs unpacked from it
// at work on a data folder of their own.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The .deb path comes from ORBE_TEST_PAKIET. When it is empty, every test of the fixture is
// skipped.
QString pakiet() { return qEnvironmentVariable("ORBE_TEST_PAKIET"); }

// kod stays -1 when the process crashed, was killed or never started normally.
struct Wynik {
  int kod = -1;
  QString wyjscie, bledy;
};

// ORBE_DATA_DIR is set only when a folder is given, so other runs inherit the caller's
// environment. After two minutes the process is killed, and the second wait collects it. The
// output is decoded as UTF-8.
Wynik uruchom(const QString& program, const QStringList& argumenty, const QString& katalogDanych = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!katalogDanych.isEmpty()) env.insert("ORBE_DATA_DIR", katalogDanych);
  p.setProcessEnvironment(env);
  p.start(program, argumenty);
  if (!p.waitForFinished(120000)) p.kill();
  p.waitForFinished();
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Empty lines, including the one after a final newline, are dropped.
QStringList linie(const QString& tekst) { return tekst.split('\n', Qt::SkipEmptyParts); }

// Each test gets a fresh temporary folder with the package unpacked under "korzen". sciezka
// prefixes that root to a path inside the package, e.g. "/usr/bin/orbe". The folder is deleted
// when the test ends.
class Pakiet : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP stops SetUp, so the test body does not run without a package path.
    if (pakiet().isEmpty()) GTEST_SKIP() << "ORBE_TEST_PAKIET not set";
    ASSERT_TRUE(QFileInfo(pakiet()).isFile()) << pakiet().toStdString();
    korzen = dir.filePath("korzen");
    const Wynik x = uruchom("dpkg-deb", {"-x", pakiet(), korzen});
    ASSERT_EQ(x.kod, 0) << x.bledy.toStdString();
  }
  QString sciezka(const QString& w) const { return korzen + w; }
  QTemporaryDir dir;
  QString korzen;
};

}  // namespace

TEST_F(Pakiet, IsNamedAfterTheVersionAndHoldsEveryFileItShould) {
  // The expected name is built from the version macro at compile time, so a package from another
  // build fails this check.
  EXPECT_EQ(QFileInfo(pakiet()).fileName(), "orbe_" ORBE_VERSION "_amd64.deb");
  const Wynik c = uruchom("dpkg-deb", {"-c", pakiet()});
  ASSERT_EQ(c.kod, 0);
  QSet<QString> pliki;
  for (const QString& l : linie(c.wyjscie)) {
    // In dpkg-deb -c's tar-style listing the path starts at the sixth field. A symlink's line ends
    // in " -> target", which the next line cuts off.
    const QString p = l.section(QRegularExpression("\\s+"), 5);
    pliki.insert(p.section(" -> ", 0, 0));
  }
  QStringList oczekiwane = {"./usr/lib/orbe/orbe",
                            "./usr/lib/orbe/orbe-admin",
                            "./usr/bin/orbe",
                            "./usr/bin/orbe-admin",
                            "./usr/share/applications/orbe.desktop",
                            "./usr/share/icons/hicolor/scalable/apps/orbe.svg",
                            "./usr/share/man/man1/orbe.1.gz",
                            "./usr/share/man/man1/orbe-admin.1.gz",
                            "./usr/lib/systemd/system/orbe-kopia.service",
                            "./usr/lib/systemd/system/orbe-kopia.timer"};
  // One PNG icon for each size, e.g. ./usr/share/icons/hicolor/16x16/apps/orbe.png.
  for (int r : {16, 32, 48, 64, 128, 256}) oczekiwane << QString("./usr/share/icons/hicolor/%1x%1/apps/orbe.png").arg(r);
  // The report templates lie in the program's folder.
  for (const QString& s : QDir(ORBE_SOURCE_DIR "/templates").entryList(QDir::Files)) oczekiwane << "./usr/lib/orbe/" + s;
  for (const QString& p : oczekiwane) EXPECT_TRUE(pliki.contains(p)) << p.toStdString();
  // The nightly backup is installed, not enabled.
  for (const QString& p : pliki) EXPECT_FALSE(p.startsWith("./etc/systemd")) << p.toStdString();

  // /usr/bin holds links, so the program finds the templates beside itself.
  EXPECT_EQ(QFileInfo(sciezka("/usr/bin/orbe")).symLinkTarget(), sciezka("/usr/lib/orbe/orbe"));
  EXPECT_EQ(QFileInfo(sciezka("/usr/bin/orbe-admin")).symLinkTarget(), sciezka("/usr/lib/orbe/orbe-admin"));
  // dpkg-deb -I prints the named control file. Each of the three maintainer scripts must exist and
  // begin with a sh shebang.
  for (const char* skrypt : {"postinst", "prerm", "postrm"}) {
    const Wynik i = uruchom("dpkg-deb", {"-I", pakiet(), skrypt});
    EXPECT_EQ(i.kod, 0) << skrypt;
    EXPECT_TRUE(i.wyjscie.startsWith("#!/bin/sh")) << skrypt;
  }
}

TEST_F(Pakiet, DependsOnThePackageOfEveryLibraryTheProgramsLinkAndOnTheEmbeddedEngine) {
  const Wynik f = uruchom("dpkg-deb", {"-f", pakiet(), "Depends"});
  ASSERT_EQ(f.kod, 0);
  QSet<QString> zaleznosci;
  // Only the name before the first space is kept, so "libqt6core6 (>= 6.2)" counts as
  // "libqt6core6". In an alternative "a | b", only "a" is kept.
  for (const QString& z : f.wyjscie.split(',')) zaleznosci.insert(z.trimmed().section(' ', 0, 0));
  for (const char* p : {"firebird3.0-server-core", "libfbclient2", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                        "libqt6printsupport6", "fonts-liberation"})
    EXPECT_TRUE(zaleznosci.contains(p)) << p << " in " << f.wyjscie.toStdString();
  // The barcode library's package name carries a version number, so only its prefix is checked.
  EXPECT_TRUE(std::any_of(zaleznosci.begin(), zaleznosci.end(), [](const QString& z) { return z.startsWith("libzint"); }))
      << f.wyjscie.toStdString();

  for (const QString program : {"orbe", "orbe-admin"}) {
    const QString plik = sciezka("/usr/lib/orbe/" + program);
    // ldd resolves each needed library to a path. "not found" means the program would not start on
    // this system.
    const Wynik l = uruchom("ldd", {plik});
    ASSERT_EQ(l.kod, 0) << l.bledy.toStdString();
    EXPECT_FALSE(l.wyjscie.contains("not found")) << l.wyjscie.toStdString();
    // Every library the program names itself comes from a package it depends on.
    QMap<QString, QString> sciezki;
    for (const QString& w : linie(l.wyjscie)) {
      // Only lines of the form "soname => path" are mapped; lines with no "=>" are skipped.
      const auto m = QRegularExpression("^\\s*(\\S+) => (\\S+)").match(w);
      if (m.hasMatch()) sciezki[m.captured(1)] = m.captured(2);
    }
    const Wynik d = uruchom("readelf", {"-d", plik});
    // readelf lists the libraries the program itself names as NEEDED. Libraries that these pull in
    // are not checked.
    const auto potrzebne = QRegularExpression("\\(NEEDED\\).*\\[(.+)\\]").globalMatch(d.wyjscie);
    int ile = 0;
    for (auto it = potrzebne; it.hasNext();) {
      const QString biblioteka = it.next().captured(1);
      ++ile;
      ASSERT_TRUE(sciezki.contains(biblioteka)) << biblioteka.toStdString();
      // dpkg knows a file by the path its package gave it (/lib or /usr/lib).
      Wynik s;
      // Tries up to four paths in turn: the resolved path, its canonical path, and each with a
      // leading /usr/ cut to /. It stops at the first one dpkg -S knows, because s.kod starts at
      // -1 and becomes 0 on success.
      for (const QString& w : {sciezki[biblioteka], QFileInfo(sciezki[biblioteka]).canonicalFilePath()})
        for (const QString& k : {w, QString(w).replace(QRegularExpression("^/usr/"), "/")})
          if (s.kod != 0) s = uruchom("dpkg", {"-S", k});
      ASSERT_EQ(s.kod, 0) << biblioteka.toStdString() << s.bledy.toStdString();
      // dpkg -S prints "package: path", so the package is the text before the first colon.
      const QString zrodlo = s.wyjscie.section(':', 0, 0).trimmed();
      EXPECT_TRUE(zaleznosci.contains(zrodlo)) << program.toStdString() << ": " << biblioteka.toStdString() << " from "
                                               << zrodlo.toStdString();
    }
    // Five or more NEEDED entries show that the readelf output was really parsed; a silent regex
    // miss would otherwise pass.
    EXPECT_GE(ile, 5) << program.toStdString();
  }
}

TEST_F(Pakiet, TheUnpackedToolMakesADataFolderAndTheProgramStartsOnIt) {
  const QString dane = dir.filePath("dane");
  const QString admin = sciezka("/usr/bin/orbe-admin");
  // The tool runs with ORBE_DATA_DIR pointing at the new folder, so it never touches a real data
  // folder.
  const Wynik init = uruchom(admin, {"init", dane}, dane);
  ASSERT_EQ(init.kod, 0) << init.bledy.toStdString();
  const Wynik status = uruchom(admin, {"status"}, dane);
  ASSERT_EQ(status.kod, 0) << status.bledy.toStdString();
  // "PACJENCI\t0" shows a freshly made folder with an empty patient table.
  EXPECT_TRUE(status.wyjscie.contains("PACJENCI\t0")) << status.wyjscie.toStdString();
  const Wynik demo = uruchom(admin, {"demo", "--patients", "30", "--days", "1"}, dane);
  ASSERT_EQ(demo.kod, 0) << demo.bledy.toStdString();

  // The program comes up on the folder, stays up, and closes on SIGTERM as
  // from its close box, writing its settings.
  QProcess orbe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ORBE_DATA_DIR", dane);
  // The offscreen platform lets the program start its windows without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  orbe.setProcessEnvironment(env);
  orbe.start(sciezka("/usr/bin/orbe"), {});
  ASSERT_TRUE(orbe.waitForStarted());
  // waitForFinished returning false means the program was still running after four seconds.
  EXPECT_FALSE(orbe.waitForFinished(4000)) << orbe.readAllStandardError().toStdString();
  // terminate sends SIGTERM, which the program must treat like its close box and exit with code 0.
  orbe.terminate();
  ASSERT_TRUE(orbe.waitForFinished(30000));
  EXPECT_EQ(orbe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(orbe.exitCode(), 0) << orbe.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(dane + "/orbe.ini"));
}

TEST_F(Pakiet, ManualPagesDescribeEveryCommandOfTheTool) {
  const Wynik pomoc = uruchom(sciezka("/usr/bin/orbe-admin"), {});
  QSet<QString> polecenia;
  for (const QString& l : linie(pomoc.wyjscie)) {
    // A command is a lower-case word indented by two spaces and followed by a space or the end of
    // the line.
    const auto m = QRegularExpression("^  ([a-z-]+)( |$)").match(l);
    if (m.hasMatch()) polecenia.insert(m.captured(1));
  }
  // At least ten commands show that the help text was really parsed.
  ASSERT_GE(polecenia.size(), 10) << pomoc.wyjscie.toStdString();
  // gzip writes the unpacked page to standard output, which uruchom captures.
  const Wynik man = uruchom("sh", {"-c", "gzip -dc " + sciezka("/usr/share/man/man1/orbe-admin.1.gz")});
  ASSERT_EQ(man.kod, 0);
  EXPECT_TRUE(man.wyjscie.startsWith(".TH ORBE-ADMIN 1"));
  // Each command must start a .B or .BI line, quoted or not, followed by a space, a quote or the
  // end of the line.
  for (const QString& p : polecenia)
    EXPECT_TRUE(QRegularExpression("^\\.(B|BI) \"?" + QRegularExpression::escape(p) + "([ \"]|$)", QRegularExpression::MultilineOption)
                    .match(man.wyjscie)
                    .hasMatch())
        << p.toStdString();
  const Wynik orbe = uruchom("sh", {"-c", "gzip -dc " + sciezka("/usr/share/man/man1/orbe.1.gz")});
  EXPECT_TRUE(orbe.wyjscie.startsWith(".TH ORBE 1"));
}

TEST_F(Pakiet, TheMenuEntryAndTheBackupUnitsAreWhatTheSystemExpects) {
  QFile desktop(sciezka("/usr/share/applications/orbe.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  const QString wpis = QString::fromUtf8(desktop.readAll());
  for (const char* l : {"Exec=orbe\n", "Icon=orbe\n", "Type=Application\n"}) EXPECT_TRUE(wpis.contains(l)) << l;
  // The validator runs only when it is installed, so its absence does not fail the test.
  if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
    const Wynik v = uruchom("desktop-file-validate", {desktop.fileName()});
    EXPECT_EQ(v.kod, 0) << v.wyjscie.toStdString() << v.bledy.toStdString();
  }
  QFile usluga(sciezka("/usr/lib/systemd/system/orbe-kopia.service"));
  ASSERT_TRUE(usluga.open(QIODevice::ReadOnly));
  const QString u = QString::fromUtf8(usluga.readAll());
  // The service runs the backup as its own user and group. The leading and trailing newlines make
  // each setting match a whole line.
  EXPECT_TRUE(u.contains("\nExecStart=/usr/bin/orbe-admin backup --seria /var/backups/orbe --zostaw 14 --sprawdz\n"));
  EXPECT_TRUE(u.contains("\nUser=orbe\n"));
  EXPECT_TRUE(u.contains("\nGroup=orbe\n"));
  QFile zegar(sciezka("/usr/lib/systemd/system/orbe-kopia.timer"));
  ASSERT_TRUE(zegar.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(zegar.readAll()).contains("\nWantedBy=timers.target\n"));
  if (!QStandardPaths::findExecutable("systemd-analyze").isEmpty()) {
    const Wynik v = uruchom("systemd-analyze", {"verify", usluga.fileName(), zegar.fileName()});
    // systemd-analyze may warn about other units on the system, so the test only checks that
    // stderr holds no "error" or "Error".
    EXPECT_FALSE(v.bledy.contains("rror")) << v.bledy.toStdString();
  }
}
