// The configuration file read and written, the data-set numbers of the heading, the rules of typed texts.
#include "hauptfenster/U1_Konfig_kern.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"

using namespace zadov;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so CR LF pairs and single code-page bytes reach the
// comparison unchanged. A file that cannot be opened yields an empty string, because both
// iterators are then at end from the start.
std::string datei_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Binary mode with truncation writes the bytes exactly as given, with no newline translation. This
// lets cases build files with a missing final line end or with stray control bytes.
void bytes_schreiben(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Each test in its own empty working directory, with the built-in defaults and a fixed clock.
class Konfig : public ::testing::Test {
 protected:
  // The previous directory is kept so TearDown can return to it. mkdtemp rewrites the X characters
  // in place, so the pattern must be a writable array. Once the current path is the new folder,
  // the relative name ZADOV.CON used by the code under test lands there. The fixed clock is what
  // makes the time-stamp line of the written file equal to the expected bytes. Every test starts
  // from the built-in defaults, so expectations such as "G" and "s" hold.
  void SetUp() override {
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_konfig_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    konfig_leser_setzen(nullptr);
    globale_vorgaben_setzen();
  }
  // The previous directory is restored before the test folder is removed, so no later code runs
  // inside a removed directory. An empty function is passed to release the fixed clock.
  void TearDown() override {
    uhr_setzen({});
    fs::current_path(alt);
    fs::remove_all(ordner);
  }
  // Texts of all recorded messages in the order they came. Tests compare this list either with
  // empty or with an exact list of texts.
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : m.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  // Collects the messages the code under test produces while the fixture lives; texte() reads
  // them.
  meldungs_rekorder_aktiv m;
  fs::path alt, ordner;
};

// The double blanks around the name and the two trailing CRs are part of the exact text expected.
const std::string fehlt_text = "Die Datei mit dem Namen  ZADOV.CON  konnte nicht geöffnet werden !\r\r";

// The 21 lines of the defaults, typed out from the file layout (code page 1252: Ä is 0xC4).
const std::string vorgabe_datei =
    ">>>DATENSATZ ZUR KONFIGURATION ERSTELLT MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<\r\n"
    "NEHMEN SIE KEINE MANUELLEN \xC4NDERUNGEN AM DATENSATZ VOR !\r\n"
    " 07.03.24_14:05\r\n"
    "G\r\ns\r\n"
    "W\r\nF\xDCHRUNGS- GR\xD6SSE\r\n"
    "Z1\r\nST\xD6RUNG / STRECKE\r\n"
    "Z2\r\nST\xD6RUNG / ST\xD6RWEG\r\n"
    "Xr\r\nR\xDC" "CKF\xDCHR- GR\xD6SSE\r\n"
    "Xd\r\nREGEL- DIFFERENZ\r\n"
    "Y\r\nSTELL- GR\xD6SSE\r\n"
    "X\r\nREGEL- GR\xD6SSE\r\n"
    "FALSE\r\n"
    ">>> ENDE DES ZADOV- DATENSATZES <<<\r\n";

// With the defaults and the fixed clock, the file must match the 21 expected lines byte for byte.
// Writing must not produce any message.
TEST_F(Konfig, SchreibenErgibtDieEinundzwanzigZeilenByteGenau) {
  ASSERT_TRUE(konfig_schreiben());
  EXPECT_EQ(datei_bytes("ZADOV.CON"), vorgabe_datei);
  EXPECT_TRUE(texte().empty());
}

// Non-ASCII letters in the names check that texts survive the conversion to the file's code page
// and back.
TEST_F(Konfig, GeschriebenUndGelesenKommtAllesZurueck) {
  symbol = "F";
  laplace_variable = "p";
  for (long i = 1; i <= 3; ++i) { eingang_abk[i] = "E" + std::to_string(i); eingang_name[i] = "EINGANG Ä " + std::to_string(i); }
  for (long i = 1; i <= 4; ++i) { ausgang_abk[i] = "A" + std::to_string(i); ausgang_name[i] = "AUSGANG ß " + std::to_string(i); }
  anzeige_invertiert = 1;
  ASSERT_TRUE(konfig_schreiben());
  // Resetting to the defaults between the write and the read, and checking symbol, proves the
  // later values come from the file and not from memory.
  globale_vorgaben_setzen();
  ASSERT_EQ(symbol, "G");
  konfig_lesen();
  EXPECT_TRUE(texte().empty());
  EXPECT_EQ(symbol, "F");
  EXPECT_EQ(symbol_bisher, "F");
  EXPECT_EQ(laplace_variable, "p");
  EXPECT_EQ(anzeige_invertiert, 1);
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(eingang_abk[i], "E" + std::to_string(i));
    EXPECT_EQ(eingang_name[i], "EINGANG Ä " + std::to_string(i));
    EXPECT_EQ(eingang_name_bisher[i], eingang_name[i]);
  }
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(ausgang_abk[i], "A" + std::to_string(i));
    EXPECT_EQ(ausgang_name[i], "AUSGANG ß " + std::to_string(i));
    EXPECT_EQ(ausgang_abk_bisher[i], ausgang_abk[i]);
  }
}

// symbol_bisher is emptied first, so its expected value "G" shows it is set from the defaults even
// when the file cannot be opened.
TEST_F(Konfig, OhneDateiBleibenDieVorgabenMitEinerMeldung) {
  symbol_bisher = "";
  konfig_lesen();
  EXPECT_EQ(texte(), std::vector<std::string>{fehlt_text});
  EXPECT_EQ(symbol, "G");
  EXPECT_EQ(symbol_bisher, "G");
  EXPECT_EQ(laplace_variable, "s");
  EXPECT_EQ(eingang_name[1], "FÜHRUNGS- GRÖSSE");
}

// A directory with the file's name gives the same single message as a missing file.
TEST_F(Konfig, EinVerzeichnisAnStelleDerDateiGiltAlsNichtGeoeffnet) {
  fs::create_directory("ZADOV.CON");
  konfig_lesen();
  EXPECT_EQ(texte(), std::vector<std::string>{fehlt_text});
  EXPECT_EQ(symbol, "G");
}

// Lines 1 .. 3 are skipped; each case gives lines 4 onwards.
TEST_F(Konfig, ZeilenDerDateiNachIhrenRegeln) {
  struct fall {
    const char* name;
    std::string ab_zeile_4;
    std::string symbol, variable, abk1, name1, abk_x;
    Tbyte invertiert;
  };
  // The cases imply length limits: "ABCDE" becomes "ABC" (3 characters), and these 25 letters
  // become "ABCDEFGHIJKLMNOPQ" (17 characters).
  const std::string lang = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
  const fall faelle[] = {
      {"symbol xy, grosses P", "xy\r\nP\r\n", "x", "p", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      {"leere variable", "G\r\n\r\n", "G", "p", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      {"anderer buchstabe", "G\r\nq\r\n", "G", "p", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      {"s bleibt", "G\r\ns\r\n", "G", "s", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      {"leeres symbol", "\r\ns\r\n", "", "s", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      {"lange texte gekuerzt", "G\r\ns\r\nABCDE\r\n" + lang + "\r\n", "G", "s", "ABC", "ABCDEFGHIJKLMNOPQ", "X", 0},
      {"nur zeile 4", "H", "H", "s", "W", "FÜHRUNGS- GRÖSSE", "X", 0},
      // Control characters (C0, DEL, and the C1 code of the undefined byte 0x81) go, as from a typed text.
      {"steuerzeichen", "\aG\r\ns\r\nA\x01W\r\nF\x81\xDC\tHRUNG\x7f\r\n", "G", "s", "AW", "FÜHRUNG", "X", 0},
  };
  // Each case starts again from the defaults. Three dummy lines take the place of the skipped
  // heading.
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    bytes_schreiben("ZADOV.CON", "1\r\n2\r\n3\r\n" + f.ab_zeile_4);
    konfig_lesen();
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(symbol, f.symbol);
    EXPECT_EQ(symbol_bisher, f.symbol);
    EXPECT_EQ(laplace_variable, f.variable);
    EXPECT_EQ(eingang_abk[1], f.abk1);
    EXPECT_EQ(eingang_name[1], f.name1);
    // No case reaches the fourth output's lines, so its abbreviation must keep its default.
    EXPECT_EQ(ausgang_abk[4], f.abk_x);
    EXPECT_EQ(anzeige_invertiert, f.invertiert);
  }
}

// The flag is set only by exactly "TRUE". Lower case and a trailing blank both give the normal
// display.
TEST_F(Konfig, NurTrueInGrossbuchstabenInvertiertDieAnzeige) {
  // The written file of the defaults with its line 20 replaced.
  const std::size_t pos = vorgabe_datei.find("FALSE");
  for (const auto& [zeile, erwartet] : std::vector<std::pair<std::string, Tbyte>>{
           {"TRUE", 1}, {"true", 0}, {"TRUE ", 0}, {"FALSE", 0}}) {
    SCOPED_TRACE(zeile);
    // The flag is preset to the opposite of the expected value, so each case proves the read sets
    // it rather than leaving it unchanged.
    anzeige_invertiert = 1 - erwartet;
    bytes_schreiben("ZADOV.CON", vorgabe_datei.substr(0, pos) + zeile + "\r\n");
    konfig_lesen();
    EXPECT_EQ(anzeige_invertiert, erwartet);
  }
  // A file that ends before line 20 means the normal display.
  anzeige_invertiert = 1;
  bytes_schreiben("ZADOV.CON", "1\r\n2\r\n3\r\nG\r\ns\r\n");
  konfig_lesen();
  EXPECT_EQ(anzeige_invertiert, 0);
}

TEST_F(Konfig, EinFehlgeschlagenesSchreibenWirdGemeldet) {
  // A directory in the file's place cannot be replaced (not even by root).
  fs::create_directories("ZADOV.CON/inhalt");
  // The failure is reported through the return value and through one message of kind fehler.
  EXPECT_FALSE(konfig_schreiben());
  EXPECT_EQ(texte(), std::vector<std::string>{
                         "Die Datei mit dem Namen  ZADOV.CON  konnte nicht angelegt werden !\r\r"
                         "Grund :  an der Stelle der Datei steht ein Ordner.\r"
                         "Eine schon vorhandene Datei dieses Namens ist unverändert."});
  EXPECT_EQ(m.rekorder.eintraege.at(0).art, meldung_art::fehler);
  // The directory and its content must survive the failed write. The write's temporary file, whose
  // name textdatei_temp_name gives, must not be left behind.
  EXPECT_TRUE(fs::is_directory("ZADOV.CON/inhalt"));
  EXPECT_FALSE(fs::exists(textdatei_temp_name("ZADOV.CON")));
}

// ---- Data-set numbers of the heading --------------------------------------------------------------------

TEST_F(Konfig, ResteAbgebrochenerSchreibvorgaengeWerdenEntfernt) {
  // From the cases, a rest is a case-sensitive name ending in ".tmp". For the numbered files, 01,
  // 98 and XX count, while 00, 99 and a single digit do not.
  const std::vector<std::string> eigene = {"ZADOV.CON.tmp",         "ZADOV_01.DAT.tmp",     "ZADOV_98.DAT.tmp",
                                           "ZADOV_XX.DAT.tmp",      "ZADOV_IDF_07.DAT.tmp", "ZADOV_IDT_98.DAT.tmp"};
  // Names that are not the program's temporary files, or are its own files.
  const std::vector<std::string> fremde = {"ZADOV_99.DAT.tmp", "ZADOV_00.DAT.tmp", "ZADOV_1.DAT.tmp",
                                           "zadov_01.dat.tmp", "ZADOV_01.DAT",     "ZADOV_IDF_99.DAT.tmp",
                                           "ZADOV.CON.tmp.alt", "andere.tmp",      "ZADOV_01.DAT.TMP"};
  for (const auto& n : eigene) bytes_schreiben(n, "halb geschrieben");
  for (const auto& n : fremde) bytes_schreiben(n, "bleibt");
  // A folder with a rest's name is kept. The symbolic link below is removed as a link, and its
  // target andere.tmp keeps its content, as the check of fremde shows.
  fs::create_directory("ZADOV_02.DAT.tmp");  // a folder of that name is not a rest of a write
  fs::create_symlink("andere.tmp", "ZADOV_03.DAT.tmp");
  reste_abgebrochener_schreibvorgaenge_entfernen();
  // symlink_status checks the name itself, so a remaining link counts as existing even if its
  // target is gone.
  for (const auto& n : eigene) EXPECT_FALSE(fs::exists(fs::symlink_status(n))) << n;
  for (const auto& n : fremde) EXPECT_EQ(datei_bytes(n), "bleibt") << n;
  EXPECT_TRUE(fs::is_directory("ZADOV_02.DAT.tmp"));
  EXPECT_FALSE(fs::exists(fs::symlink_status("ZADOV_03.DAT.tmp")));
  EXPECT_TRUE(texte().empty());
}

// Blanks, commas, dots and semicolons separate numbers. Trailing underscores, such as the padding
// text_bestaetigen adds, end the list. "$" and "0x" mark hexadecimal, so "$1F" is 31, and a plus
// sign is allowed. Ten numbers and a 99 are accepted.
TEST(DatensatzNummern, GueltigeListen) {
  struct fall {
    const char* ueberschrift;
    std::vector<int> nummern;
  };
  const fall faelle[] = {
      {"3 7", {3, 7}},
      {"3,7,12", {3, 7, 12}},
      {"3 7 12", {3, 7, 12}},
      {"3.7;12", {3, 7, 12}},
      {"12 15_________________________", {12, 15}},
      {"$1F 0x0A +5", {31, 10, 5}},
      {"1 2 3 4 5 6 7 8 9 99", {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}},
  };
  meldungs_rekorder_aktiv m;
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.ueberschrift);
    ASSERT_TRUE(datensatz_nummern_lesen(f.ueberschrift));
    // Slot 0 holds the count, and the numbers follow in slots 1 to count.
    ASSERT_EQ(datensatz_liste[0], f.nummern.size());
    for (std::size_t i = 0; i < f.nummern.size(); ++i) EXPECT_EQ(datensatz_liste[long(i) + 1], f.nummern[i]);
  }
  EXPECT_TRUE(m.rekorder.eintraege.empty());
}

// Every refused heading must give exactly one message and leave slots 0 to 10 at zero. Eleven
// numbers are refused, while ten are accepted above.
TEST(DatensatzNummern, AbgewieseneListenMeldenSichUndLeerenDieListe) {
  const char* const faelle[] = {
      "3, 7",          // the comma becomes a blank: an empty token
      " 3",            // a leading blank
      "3 7 X",         // one bad token
      "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V",
      "263",           // no slot
      "0",
      "-3",
      "4294967296",    // beyond 32 bits
      "1 2 3 4 5 6 7 8 9 10 11",
      "",
      "$",
      "0x",
  };
  meldungs_rekorder_aktiv m;
  for (const char* f : faelle) {
    SCOPED_TRACE(f);
    // The list is prefilled, so the zero check proves the refusal clears it.
    datensatz_liste.fuellen(5);
    // The recorder is cleared, so the count of one applies to this case alone.
    m.rekorder.leeren();
    EXPECT_FALSE(datensatz_nummern_lesen(f));
    EXPECT_EQ(m.rekorder.eintraege.size(), 1u);
    for (long i = 0; i <= 10; ++i) EXPECT_EQ(datensatz_liste[i], 0);
  }
}

// ---- Typed texts ----------------------------------------------------------------------------------------

TEST(TextEingabe, BestaetigenUndBereinigen) {
  // Text is upper-cased and padded with '_' to the width: 16 characters plus 30 underscores make
  // 46. Umlauts are upper-cased, but ß stays. A text longer than the width, 47 for 46, is kept
  // whole.
  EXPECT_EQ(text_bestaetigen("regelung mit pt2", 46), "REGELUNG MIT PT2" + std::string(30, '_'));
  EXPECT_EQ(text_bestaetigen("äöü ß straße 1", 14), "ÄÖÜ ß STRAßE 1");
  EXPECT_EQ(text_bestaetigen(std::string(47, 'a'), 46), std::string(47, 'A'));
  EXPECT_EQ(text_bestaetigen("12 15", 86), "12 15" + std::string(81, '_'));
  // Tab, CR, LF, DEL and the C1 control U+0085 are dropped, while the no-break space U+00A0 is
  // kept.
  EXPECT_EQ(eingabe_bereinigen("A\tB\r\nC\x7F" "D\xC2\x85" "E\xC2\xA0" "F"), "ABCDE\xC2\xA0" "F");
  // Umlauts, ß and the euro sign are representable in code page 1252; the Greek Omega is not.
  EXPECT_TRUE(cp1252_darstellbar("ÄÖÜß €"));
  EXPECT_FALSE(cp1252_darstellbar("Ω"));
}

}  // namespace
