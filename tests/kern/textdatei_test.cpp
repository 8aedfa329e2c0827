// Code page 1252 text files: the byte table, line ends, atomic replacement and its failures.
#include "plattform/Textdatei.h"

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zadov;
namespace fs = std::filesystem;

namespace {
// Turns a string of hex digit pairs into the bytes they spell, two digits per byte through
// std::stoi in base 16. For example, "c4b0" gives the two bytes 0xC4 and 0xB0. A trailing odd
// digit is dropped, because the loop needs i + 1 < size.
std::string hex_bytes(const std::string& hex) {
  std::string aus;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) aus.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return aus;
}

// A fresh directory for each test, removed afterwards.
class Textdatei : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name joins the process id with the running test's name, so concurrent test processes,
    // and each test within one process, get a directory of their own. remove_all then clears
    // anything a killed run left before TearDown could remove it.
    ordner = fs::temp_directory_path() / ("zadov_textdatei_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  std::string pfad(const std::string& name) const { return (ordner / name).string(); }
  // Reads the file's bytes in binary mode, past the code page conversion under test, so the checks
  // see exactly what lies on disk.
  static std::string roh_lesen(const std::string& name) {
    std::ifstream ein(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
  // The temporary ofstream is flushed and closed at the end of this statement, so the bytes are on
  // disk before the caller's next line opens the file.
  static void roh_schreiben(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // An old file whose bytes the failing writes below must leave alone.
  std::string alte_datei() {
    // Returns the same path on every call, so a test that removes the file between iterations gets
    // a fresh file of the same name. Its mix of CRLF ends and an upper-half byte makes any rewrite
    // show up in a byte comparison.
    const std::string name = pfad("ZADOV_01.DAT");
    roh_schreiben(name, "alt\r\nZeile \xC4\r\n");
    return name;
  }

  // Set in SetUp; every path pfad builds lies below it, so TearDown's remove_all takes everything
  // a test made.
  fs::path ordner;
};
}  // namespace

TEST(Codepage1252, ObereHaelfteGegenUnabhaengigeTabelle) {
  // python: bytes(range(0x80, 0x100)) decoded with the cp1252 codec, the five undefined bytes as chr(b),
  // encoded as UTF-8.
  const std::string erwartet = hex_bytes(
      "e282acc281e2809ac692e2809ee280a6e280a0e280a1cb86e280b0c5a0e280b9c592c28dc5bdc28fc290e28098e28099e2809c"
      "e2809de280a2e28093e28094cb9ce284a2c5a1e280bac593c29dc5bec5b8c2a0c2a1c2a2c2a3c2a4c2a5c2a6c2a7c2a8c2a9c2aa"
      "c2abc2acc2adc2aec2afc2b0c2b1c2b2c2b3c2b4c2b5c2b6c2b7c2b8c2b9c2bac2bbc2bcc2bdc2bec2bfc380c381c382c383c384"
      "c385c386c387c388c389c38ac38bc38cc38dc38ec38fc390c391c392c393c394c395c396c397c398c399c39ac39bc39cc39dc39e"
      "c39fc3a0c3a1c3a2c3a3c3a4c3a5c3a6c3a7c3a8c3a9c3aac3abc3acc3adc3aec3afc3b0c3b1c3b2c3b3c3b4c3b5c3b6c3b7c3b8"
      "c3b9c3bac3bbc3bcc3bdc3bec3bf");
  // All 128 upper-half bytes in order, so one comparison checks the whole mapping against the
  // independently produced expectation.
  std::string obere;
  for (int b = 0x80; b <= 0xFF; ++b) obere.push_back(static_cast<char>(b));
  EXPECT_EQ(cp1252_nach_utf8(obere), erwartet);

  // Every byte 0 … 255 comes back unchanged.
  std::string alle;
  // The round trip also covers the lower half, which the comparison above leaves out. Conversion
  // back must succeed and restore each of the 256 bytes in place.
  for (int b = 0; b <= 0xFF; ++b) alle.push_back(static_cast<char>(b));
  std::string zurueck;
  ASSERT_TRUE(utf8_nach_cp1252(cp1252_nach_utf8(alle), zurueck));
  EXPECT_EQ(zurueck, alle);
}

TEST(Codepage1252, NichtDarstellbaresWirdAbgelehnt) {
  std::string bytes;
  EXPECT_FALSE(utf8_nach_cp1252("\xCE\xA9", bytes));          // U+03A9 Omega
  EXPECT_FALSE(utf8_nach_cp1252("\xC2\x80", bytes));          // U+0080: 0x80 is the euro sign
  EXPECT_FALSE(utf8_nach_cp1252("\xC3", bytes));              // cut-off sequence
  EXPECT_FALSE(utf8_nach_cp1252("\xC0\xAF", bytes));          // overlong "/"
  EXPECT_FALSE(utf8_nach_cp1252("\xED\xA0\x80", bytes));      // surrogate
  EXPECT_FALSE(utf8_nach_cp1252("\xF0\x9F\x98\x80", bytes));  // outside the BMP
  EXPECT_TRUE(utf8_nach_cp1252("\xE2\x82\xAC", bytes));       // euro sign
  // Only the successful call's output is checked: a single byte. What the refused calls leave in
  // bytes is not pinned.
  EXPECT_EQ(bytes, "\x80");
}

TEST_F(Textdatei, UmlauteHinUndZurueck) {
  const std::string name = pfad("ZADOV_01.DAT");
  // Each line gets CRLF, the last one too, so the empty middle line becomes a bare CRLF.
  ASSERT_TRUE(textdatei_schreiben(name, {"ÄÖÜäöüß²·°€", "", "Ende"}).ok());
  // python: "ÄÖÜäöüß²·°€".encode("cp1252")
  EXPECT_EQ(roh_lesen(name), hex_bytes("c4d6dce4f6fcdfb2b7b080") + "\r\n\r\nEnde\r\n");
  std::vector<std::string> zeilen;
  ASSERT_TRUE(textdatei_lesen(name, zeilen).ok());
  EXPECT_EQ(zeilen, (std::vector<std::string>{"ÄÖÜäöüß²·°€", "", "Ende"}));
  // A successful save leaves nothing at the temporary name.
  EXPECT_FALSE(fs::exists(textdatei_temp_name(name)));
}

TEST_F(Textdatei, ZeilenendenBeimLesen) {
  // Both LF and CRLF end a line. A final line without an end still counts, while a trailing end
  // adds no empty line. An empty file gives no lines. A CR not followed by LF stays in the line,
  // and bytes 0x81 and 0x9D become two-byte UTF-8 sequences.
  const struct {
    const char* bytes;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"a\r\n\r\n", {"a", ""}},
      {"", {}},
      {"\n", {""}},
      {"a\rb\r\n", {"a\rb"}},
      {"x\x81y\x9D", {"x\xC2\x81y\xC2\x9D"}},
  };
  const std::string name = pfad("lesen.dat");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bytes);
    roh_schreiben(name, f.bytes);
    // Starts non-empty, so each case also shows that reading replaces the vector's content rather
    // than appending to it.
    std::vector<std::string> zeilen{"vorher"};
    ASSERT_TRUE(textdatei_lesen(name, zeilen).ok());
    EXPECT_EQ(zeilen, f.zeilen);
  }
}

TEST_F(Textdatei, LesefehlerLassenDieZeilenStehen) {
  std::vector<std::string> zeilen{"vorher"};
  // A missing path gives nicht_geoeffnet and a directory gives keine_datei. In both cases the
  // vector keeps what it held.
  EXPECT_EQ(textdatei_lesen(pfad("fehlt.dat"), zeilen).fehler, datei_fehler::nicht_geoeffnet);
  EXPECT_EQ(textdatei_lesen(ordner.string(), zeilen).fehler, datei_fehler::keine_datei);
  EXPECT_EQ(zeilen, std::vector<std::string>{"vorher"});
}

// Files of another kind or of a size no data file reaches are refused before a byte is read: a named pipe
// without a writer would block the reader for ever, /dev/zero would fill the memory.
TEST_F(Textdatei, FremdeArtenUndUebergroesseWerdenVorDemLesenAbgelehnt) {
  const std::string pipe = pfad("pipe.dat"), null = pfad("null.dat"), verzeichnis = pfad("verzeichnis.dat");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A character device reached through a symbolic link.
  fs::create_symlink("/dev/zero", null);
  fs::create_directory(verzeichnis);
  // 100 MB of line feeds, written in blocks of 1 MB.
  const std::string riesig = pfad("riesig.dat");
  {
    std::ofstream aus(riesig, std::ios::binary);
    const std::string block(1 << 20, '\n');
    for (int i = 0; i < 100; ++i) aus << block;
  }
  // The bound itself is read; one byte more is refused.
  const std::string grenze = pfad("grenze.dat"), darueber = pfad("darueber.dat");
  // grenze is exactly textdatei_hoechstgroesse bytes: the 2 of "a\n" plus size − 2 of 'x'.
  // darueber is one byte more.
  roh_schreiben(grenze, "a\n" + std::string(textdatei_hoechstgroesse - 2, 'x'));
  roh_schreiben(darueber, "a\n" + std::string(textdatei_hoechstgroesse - 1, 'x'));
  const struct {
    std::string name;
    datei_fehler fehler;
  } faelle[] = {
      {pipe, datei_fehler::keine_datei},        {null, datei_fehler::keine_datei},
      {verzeichnis, datei_fehler::keine_datei}, {riesig, datei_fehler::zu_gross},
      {darueber, datei_fehler::zu_gross},       {grenze, datei_fehler::keiner},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each file is read twice, once for all lines and once for only four. The outcome must not
    // depend on how many lines are asked for.
    for (std::size_t n : {alle_zeilen, std::size_t{4}}) {
      std::vector<std::string> zeilen{"vorher"};
      const datei_ergebnis e = textdatei_lesen(f.name, zeilen, n);
      EXPECT_EQ(e.fehler, f.fehler);
      if (f.fehler != datei_fehler::keiner) {
        EXPECT_EQ(zeilen, std::vector<std::string>{"vorher"});
      }
    }
  }
  std::vector<std::string> zeilen;
  // The file at the bound reads as two lines; the second is the whole run of hoechstgroesse − 2
  // 'x'.
  ASSERT_TRUE(textdatei_lesen(grenze, zeilen).ok());
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[1].size(), textdatei_hoechstgroesse - 2);
}

TEST_F(Textdatei, NurDieErstenZeilen) {
  const std::string name = pfad("lang.dat");
  roh_schreiben(name, "eins\r\nzwei\r\ndrei\r\nvier\r\nf\xFCnf\r\n");
  // n caps the lines returned. Asking for 6 of 5 yields the 5 there are, and the byte 0xFC comes
  // back as ü.
  const struct {
    std::size_t n;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {1, {"eins"}},
      {4, {"eins", "zwei", "drei", "vier"}},
      {6, {"eins", "zwei", "drei", "vier", "fünf"}},
      {alle_zeilen, {"eins", "zwei", "drei", "vier", "fünf"}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> zeilen;
    ASSERT_TRUE(textdatei_lesen(name, zeilen, f.n).ok());
    EXPECT_EQ(zeilen, f.zeilen) << f.n;
  }
  // A last line without its end counts also when it is one of the first.
  roh_schreiben(name, "eins\r\nzwei");
  std::vector<std::string> zeilen;
  // Asking for 4 when the file holds 2 returns both, the unterminated second line included.
  ASSERT_TRUE(textdatei_lesen(name, zeilen, 4).ok());
  EXPECT_EQ(zeilen, (std::vector<std::string>{"eins", "zwei"}));
}

// Whatever stands at the temporary name is removed, never written through: a hard link or a symbolic link
// planted there leaves the file it points to alone, and the rest of a killed save goes.
TEST_F(Textdatei, GepflanzteTemporaerdateiWirdNichtBeschrieben) {
  const std::string draussen = pfad("draussen.txt");
  const struct {
    const char* name;
    std::function<void(const std::string& temp)> pflanzen;
  } faelle[] = {
      {"harter Link", [&](const std::string& temp) { fs::create_hard_link(draussen, temp); }},
      {"symbolischer Link", [&](const std::string& temp) { fs::create_symlink(draussen, temp); }},
      {"Rest eines abgebrochenen Laufs", [&](const std::string& temp) { roh_schreiben(temp, "halb geschr"); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Rewritten in each case, so a case that changed it cannot pass its change on to the next.
    roh_schreiben(draussen, "fremde Daten\n");
    const std::string name = alte_datei();
    // Places something at the temporary name derived from the target before the save starts.
    f.pflanzen(textdatei_temp_name(name));
    ASSERT_TRUE(textdatei_schreiben(name, {"neu"}).ok());
    EXPECT_EQ(roh_lesen(name), "neu\r\n");
    EXPECT_EQ(roh_lesen(draussen), "fremde Daten\n");
    // symlink_status checks the name itself, so a leftover link counts even when its target exists
    // or is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(textdatei_temp_name(name))));
    // The target must end as a regular file, not as the planted link moved into its place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
  }
}

TEST_F(Textdatei, ErsetzteDateiBehaeltIhreRechte) {
  // Three modes, one of them read-only for everyone. The test expects the new file to carry the
  // old file's mode.
  for (const fs::perms rechte : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all}) {
    SCOPED_TRACE(static_cast<int>(rechte));
    const std::string name = alte_datei();
    fs::permissions(name, rechte);
    ASSERT_TRUE(textdatei_schreiben(name, {"neu"}).ok());
    EXPECT_EQ(roh_lesen(name), "neu\r\n");
    EXPECT_EQ(fs::status(name).permissions(), rechte);
    // Removed so the next iteration's alte_datei creates the file anew, rather than writing into
    // one whose mode is already set.
    fs::remove(name);
  }
}

TEST_F(Textdatei, WagenruecklaufInDerZeileKommtUnveraendertZurueck) {
  const std::string name = pfad("cr.dat");
  // "c\r" is written as c, CR, CRLF. Reading strips only the CR directly before LF, so the line's
  // own CR survives.
  const std::vector<std::string> zeilen{"a\rb", "c\r"};
  ASSERT_TRUE(textdatei_schreiben(name, zeilen).ok());
  std::vector<std::string> gelesen;
  ASSERT_TRUE(textdatei_lesen(name, gelesen).ok());
  EXPECT_EQ(gelesen, zeilen);
}

TEST_F(Textdatei, NeuerInhaltErsetztDenAltenGanz) {
  const std::string name = alte_datei();
  // The leftover is longer than the new content, so any of its bytes surviving would show up after
  // "1\r\n".
  roh_schreiben(textdatei_temp_name(name), "Rest eines abgebrochenen Laufs, viel laenger als der neue Inhalt");
  ASSERT_TRUE(textdatei_schreiben(name, {"1"}).ok());
  EXPECT_EQ(roh_lesen(name), "1\r\n");
  EXPECT_FALSE(fs::exists(textdatei_temp_name(name)));
}

TEST_F(Textdatei, NichtDarstellbareZeileAendertNichts) {
  const std::string name = alte_datei();
  const std::string vorher = roh_lesen(name);
  // A character outside code page 1252, an embedded line feed and a cut-off UTF-8 sequence. Each
  // is the second line, so e.zeile counts lines from 1.
  for (const std::string& schlecht : {std::string("Ω"), std::string("a\nb"), std::string("\xC3")}) {
    const datei_ergebnis e = textdatei_schreiben(name, {"gut", schlecht});
    EXPECT_EQ(e.fehler, datei_fehler::nicht_darstellbar);
    EXPECT_EQ(e.zeile, 2u);
  }
  // After all three refusals the old bytes are intact and no temporary file exists.
  EXPECT_EQ(roh_lesen(name), vorher);
  EXPECT_FALSE(fs::exists(textdatei_temp_name(name)));
}

TEST_F(Textdatei, FehlendesVerzeichnis) {
  // The parent directory does not exist. The error carries ENOENT, and the save must not create
  // the directory.
  const std::string name = pfad("fehlt/ZADOV_01.DAT");
  const datei_ergebnis e = textdatei_schreiben(name, {"x"});
  EXPECT_EQ(e.fehler, datei_fehler::nicht_angelegt);
  EXPECT_EQ(e.systemfehler, ENOENT);
  EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

TEST_F(Textdatei, VerzeichnisAnDerStelleDerTemporaerdatei) {
  const std::string name = alte_datei();
  const std::string vorher = roh_lesen(name);
  // A directory at the temporary name cannot be taken away. The save fails before touching the
  // target, and the directory stays.
  fs::create_directory(textdatei_temp_name(name));
  const datei_ergebnis e = textdatei_schreiben(name, {"neu"});
  EXPECT_EQ(e.fehler, datei_fehler::nicht_angelegt);
  EXPECT_EQ(roh_lesen(name), vorher);
  EXPECT_TRUE(fs::is_directory(textdatei_temp_name(name)));
}

TEST_F(Textdatei, VerzeichnisAnDerStelleDesZiels) {
  const std::string name = pfad("ZADOV_02.DAT");
  // The target itself is a directory. The save fails at the replacing step, and the temporary file
  // it wrote is removed.
  fs::create_directory(name);
  const datei_ergebnis e = textdatei_schreiben(name, {"neu"});
  EXPECT_EQ(e.fehler, datei_fehler::ersetzen_fehlgeschlagen);
  EXPECT_TRUE(fs::is_directory(name));
  EXPECT_FALSE(fs::exists(textdatei_temp_name(name)));
}

TEST_F(Textdatei, SchreibfehlerMittenImSchreiben) {
  // A file-size limit makes write() fail with EFBIG part way, for root too.
  const std::string name = alte_datei();
  const std::string vorher = roh_lesen(name);
  // 500 lines of 60 bytes plus CRLF make 31000 bytes, well past the 4096-byte limit set below.
  std::vector<std::string> zeilen(500, std::string(60, 'x'));
  rlimit alt{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
  // With SIGXFSZ ignored, exceeding the limit makes write() fail with EFBIG instead of ending the
  // process. The limit and the handler are both restored right after the call, before any
  // assertion could leave the test early.
  const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit klein = alt;
  klein.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
  const datei_ergebnis e = textdatei_schreiben(name, zeilen);
  setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, alter_handler);
  EXPECT_EQ(e.fehler, datei_fehler::schreibfehler);
  EXPECT_EQ(e.systemfehler, EFBIG);
  EXPECT_EQ(roh_lesen(name), vorher);
  EXPECT_FALSE(fs::exists(textdatei_temp_name(name)));
}

// The cause a failed write's box names, by the error the failed call left; a full disk or a read-only folder
// cannot be made here (the tests run as root), so the errors are given.
TEST(Schreibfehler, GrundUndDieAlteDatei) {
  const struct {
    // Each case pairs an error kind with an errno. The expected text is "Grund :  " and the cause,
    // followed by a fixed sentence about the old file. The EEXIST cause names the helper file as
    // the target name plus ".tmp".
    datei_fehler fehler;
    int systemfehler;
    const char* grund;
  } faelle[] = {
      {datei_fehler::schreibfehler, ENOSPC, "auf dem Datenträger ist kein Platz mehr frei"},
      {datei_fehler::nicht_angelegt, EACCES, "im Ordner der Datei fehlt das Recht zu schreiben"},
      {datei_fehler::nicht_angelegt, EROFS, "der Datenträger ist schreibgeschützt"},
      {datei_fehler::schreibfehler, EFBIG, "die Datei wäre grösser, als das System erlaubt"},
      {datei_fehler::nicht_angelegt, EEXIST,
       "an der Stelle der Hilfsdatei  ZADOV_07.DAT.tmp  steht etwas, das sich nicht entfernen lässt"},
      {datei_fehler::ersetzen_fehlgeschlagen, EISDIR, "an der Stelle der Datei steht ein Ordner"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(schreibfehler_grund("ZADOV_07.DAT", {f.fehler, 0, f.systemfehler}),
              std::string("Grund :  ") + f.grund + ".\rEine schon vorhandene Datei dieses Namens ist unverändert.");
  }
  // An error without its own words is named by its number.
  EXPECT_EQ(schreibfehler_grund("ZADOV_07.DAT", {datei_fehler::schreibfehler, 0, ETXTBSY}).rfind(
                "Grund :  Systemfehler " + std::to_string(ETXTBSY) + " (", 0),
            0u);
}

// datei_loeschen returns false for a name already gone and for a directory, which stays.
// datei_existiert is false for a directory.
TEST_F(Textdatei, LoeschenUndExistenz) {
  const std::string name = alte_datei();
  EXPECT_TRUE(datei_existiert(name));
  EXPECT_TRUE(datei_loeschen(name));
  EXPECT_FALSE(datei_existiert(name));
  EXPECT_FALSE(datei_loeschen(name));
  EXPECT_FALSE(datei_existiert(ordner.string()));
  EXPECT_FALSE(datei_loeschen(ordner.string()));
  EXPECT_TRUE(fs::is_directory(ordner));
}
