// What the program may write: every value of a variable parameter is refused at entry or on closing, or it
// is saved and read back exactly; a loop its reader would refuse and a title the code page cannot hold are
// not written, and the box says why; the title line from the title field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"

using namespace zadov;
namespace fs = std::filesystem;

namespace {

std::string datei_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every test works in a directory of its own: the tests of one run share the build directory.
class Schreiber : public ::testing::Test {
 protected:
  void SetUp() override {
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_schreiber_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    globale_vorgaben_setzen();
    datensatz_titel = datensatz_titel_aus("SCHREIBER");
  }
  void TearDown() override {
    uhr_setzen({});
    fs::current_path(alt);
    fs::remove_all(ordner);
  }
  std::vector<meldungs_rekorder::eintrag>& boxen() { return meldungen.rekorder.eintraege; }

  fs::path alt, ordner;
  meldungs_rekorder_aktiv meldungen;
};

// ---- Values of the variable parameter: refused, or saved and read back ------------------------------------

enum class ausgang { eingabe, abschluss, gespeichert };

struct var_fall {
  const char* name;
  Tbyte block, art, typ;
  std::vector<std::pair<int, extended>> parameter;  // stored before the toggle
  Tbyte var_p;                                      // the varied parameter
  int k;                                            // the value typed (1 … 4)
  const char* text;
  std::vector<std::pair<int, const char*>> danach;  // parameters typed after the value was accepted
  ausgang erwartet;
  std::int16_t fehler;  // the rule's error code when refused
};

// Expectations by hand from the rules: a value rule on the varied parameter, the block rules with the value in
// its place (two or three parameters not all within 1e-6 of 0, a GRAD 6 half not all zero), and the other
// three values 0.1, 0.3, 0.5, 1.0 the toggle gave.
const var_fall var_faelle[] = {
    {"Grad6NennerNull", 7, 1, 18, {}, 9, 1, "0", {}, ausgang::eingabe, 14},
    {"Grad6NennerMitA1", 7, 1, 18, {{10, 1}}, 9, 1, "0", {}, ausgang::gespeichert, 0},
    {"Grad6A1DanachNull", 7, 1, 18, {{10, 1}}, 9, 1, "0", {{10, "0"}}, ausgang::abschluss, 14},
    {"Grad6ZaehlerNull", 7, 1, 18, {}, 2, 3, "0", {}, ausgang::eingabe, 13},
    {"Grad6ZaehlerMitB1", 7, 1, 18, {{3, 1}}, 2, 3, "0", {}, ausgang::gespeichert, 0},
    {"Grad6KpNull", 7, 1, 18, {}, 1, 2, "0", {}, ausgang::eingabe, 1},
    {"PIbKpNullOhneKi", 6, 3, 5, {}, 2, 1, "0", {}, ausgang::eingabe, 11},
    {"PIbKpNullMitKi", 6, 3, 5, {{3, 2}}, 2, 1, "0", {}, ausgang::gespeichert, 0},
    {"PIbKiDanachNull", 6, 3, 5, {{3, 2}}, 2, 4, "0", {{3, "0"}}, ausgang::abschluss, 11},
    {"PIbKrZuKlein", 6, 3, 5, {}, 1, 1, "5E-7", {}, ausgang::eingabe, 1},
    {"PIDbKpNull", 6, 3, 9, {}, 2, 1, "0", {}, ausgang::eingabe, 12},
    {"PIDbKpNullMitKd", 6, 3, 9, {{4, 0.5L}}, 2, 1, "0", {}, ausgang::gespeichert, 0},
    {"PIDT1bKpNull", 6, 3, 11, {}, 2, 2, "0", {}, ausgang::eingabe, 12},
    // The block test fails at exactly the threshold (<=): Ki = 1e-6 does not keep the sum alive.
    {"PIDT1bKiAnDerSchwelle", 6, 3, 11, {{3, 1e-6L}}, 2, 2, "0", {}, ausgang::eingabe, 12},
    {"PIDT1bKiUeberDerSchwelle", 6, 3, 11, {{3, 2e-6L}}, 2, 2, "0", {}, ausgang::gespeichert, 0},
    {"PT2cWoNull", 7, 1, 16, {}, 2, 1, "0", {}, ausgang::eingabe, 3},
    {"PT2cWoNegativ", 7, 1, 16, {}, 2, 2, "-1", {}, ausgang::eingabe, 3},
    {"PT2cWo", 7, 1, 16, {}, 2, 3, "2,5", {}, ausgang::gespeichert, 0},
    {"PIaTnNull", 6, 3, 4, {}, 2, 1, "0", {}, ausgang::eingabe, 1},
    {"PIaTnAnDerSchwelle", 6, 3, 4, {}, 2, 1, "1E-6", {}, ausgang::gespeichert, 0},
    {"PIaTnNegativ", 6, 3, 4, {}, 2, 2, "-3.7", {}, ausgang::gespeichert, 0},
    {"PIaFuenfzehnStellen", 6, 3, 4, {}, 2, 4, "0.123456789012345", {}, ausgang::gespeichert, 0},
};

void block_als_typ(Tbyte b, Tbyte art, Tbyte t) {
  block_nr = b;
  block_art = art;
  const int index = typ_auswahl_index(art, t);
  ASSERT_GE(index, 0);
  block_typ_waehlen(index);
}

TEST_F(Schreiber, VariablerWertAbgewiesenOderExaktZurueckgelesen) {
  for (const var_fall& f : var_faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    meldungen.rekorder.leeren();
    block_als_typ(f.block, f.art, f.typ);
    for (const auto& [p, wert] : f.parameter) block_daten[f.block].par[p] = wert;
    block_nr = f.block;
    variablen_parameter_umschalten(f.var_p);
    ASSERT_EQ(var_block, f.block);

    eingabe_zustand = 100 * f.k;
    const auto werte_vorher = var_werte;
    const eingabe_pruefung e = parameter_eingabe_pruefen(f.text, 7, pruefung_ok, -1e10L, 1e10L);
    if (f.erwartet == ausgang::eingabe) {
      EXPECT_EQ(e.ergebnis, eingabe_folge::regel_fehler);
      EXPECT_EQ(pruef_fehler, f.fehler);
      EXPECT_TRUE(var_werte == werte_vorher);  // nothing stored
      ASSERT_EQ(boxen().size(), 1u);
      EXPECT_EQ(boxen()[0].text, parameter_fehler_text(f.block, f.fehler));
      continue;
    }
    ASSERT_EQ(e.ergebnis, eingabe_folge::gespeichert);
    for (const auto& [p, text] : f.danach) {
      eingabe_zustand = p;
      ASSERT_EQ(parameter_eingabe_pruefen(text, 7, pruefung_ok, -1e10L, 1e10L).ergebnis, eingabe_folge::gespeichert);
    }
    const std::int16_t abschluss = abschluss_pruefen();
    if (f.erwartet == ausgang::abschluss) {
      EXPECT_EQ(abschluss, f.fehler);
      continue;
    }
    ASSERT_EQ(abschluss, pruef_ok);
    EXPECT_TRUE(boxen().empty());

    datensatz_speichern(12);
    ASSERT_TRUE(boxen().empty()) << boxen()[0].text;
    const Tblock_daten gespeichert = block_daten[f.block];
    const auto werte = var_werte;
    globale_vorgaben_setzen();
    ASSERT_TRUE(datensatz_lesen(12));
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(var_block, f.block);
    EXPECT_EQ(var_parameter, f.var_p);
    EXPECT_TRUE(block_daten[f.block].par == gespeichert.par);
    for (long k = 1; k <= 4; ++k) EXPECT_EQ(var_werte[k], werte[k]) << k;
    fs::remove(datensatz_dateiname(12));
  }
}

// ---- The writer refuses what its reader would refuse ------------------------------------------------------

TEST_F(Schreiber, KreisDenDerLeserAbweistWirdNichtGeschrieben) {
  // A loop set up without the window: GRAD 6 with a0 varied and the value 0 leaves no denominator on curve 2.
  block_als_typ(7, 1, 18);
  block_nr = 7;
  variablen_parameter_umschalten(9);
  datensatz_speichern(5);
  const std::string alte_datei = datei_bytes("ZADOV_05.DAT");
  ASSERT_FALSE(alte_datei.empty());
  var_werte[2] = 0;
  datum_text = " 01.01.20_00:00";

  // At the program's end the box asks whether to end all the same, No preselected.
  struct weg {
    const char* datei;
    std::function<void()> schreiben;
    meldung_art art;
  };
  const weg wege[] = {{"ZADOV_05.DAT", [] { datensatz_speichern(5); }, meldung_art::fehler},
                      {"ZADOV_XX.DAT", [] { EXPECT_FALSE(datensatz_letzte_rechnung_schreiben()); }, meldung_art::frage}};
  for (const weg& w : wege) {
    SCOPED_TRACE(w.datei);
    meldungen.rekorder.leeren();
    if (w.art == meldung_art::fehler) meldungen.rekorder.antworten({meldung_antwort::ja});  // overwrite slot 5
    w.schreiben();
    ASSERT_FALSE(boxen().empty());
    const meldungs_rekorder::eintrag& box = boxen().back();
    EXPECT_EQ(box.art, w.art);
    EXPECT_EQ(box.text.rfind(std::string("Die Datei mit dem Namen  ") + w.datei + "  wurde nicht geschrieben :", 0), 0u)
        << box.text;
    EXPECT_NE(box.text.find("Wert 2 des variablen Parameters"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("NENNER-KOEFFIZIEN"), std::string::npos) << box.text;  // the block rule the reader applies
  }
  EXPECT_EQ(datei_bytes("ZADOV_05.DAT"), alte_datei);  // the old file stays
  EXPECT_FALSE(fs::exists("ZADOV_XX.DAT"));
  EXPECT_EQ(datum_text, " 01.01.20_00:00");  // the stamp changes only with a written file
  EXPECT_EQ(var_block, 7);
  EXPECT_FALSE(datensatz_schreiben("ZADOV_06.DAT"));
  EXPECT_FALSE(fs::exists("ZADOV_06.DAT"));
}

TEST_F(Schreiber, TitelMitFremdemZeichenNenntDenGrund) {
  datensatz_titel = datensatz_titel_aus("REGELUNG MIT ω UND ∑");
  EXPECT_FALSE(datensatz_letzte_rechnung_schreiben());
  EXPECT_FALSE(fs::exists("ZADOV_XX.DAT"));
  ASSERT_EQ(boxen().size(), 1u);
  EXPECT_EQ(boxen()[0].art, meldung_art::frage);
  EXPECT_EQ(boxen()[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(boxen()[0].text,
            "Die Datei mit dem Namen  ZADOV_XX.DAT  wurde nicht geschrieben :\r\r"
            "Der Titel enthält Zeichen, die eine Datensatz-Datei nicht aufnehmen kann :   ω∑\r\r"
            "SOLL DAS PROGRAMM TROTZDEM BEENDET WERDEN ?");
  // The same title without them is written and reads back.
  datensatz_titel = datensatz_titel_aus(titel_zeichen_filtern("REGELUNG MIT ω UND ∑").text);
  meldungen.rekorder.leeren();
  EXPECT_TRUE(datensatz_letzte_rechnung_schreiben());
  EXPECT_TRUE(boxen().empty());
  datensatz_titel.clear();
  ASSERT_TRUE(datensatz_lesen(99));
  EXPECT_EQ(datensatz_titel, "REGELUNG MIT  UND " + std::string(28, '_'));
}

// ---- Titles ---------------------------------------------------------------------------------------------

TEST(Titel, ZeichenDieKeineDateizeileAufnimmt) {
  const struct {
    const char* text;
    const char* bleibt;
    const char* entfernt;
  } faelle[] = {
      {"REGELKREIS 1", "REGELKREIS 1", ""},
      // Ä, ß, € and „ are in code page 1252 (0xC4, 0xDF, 0x80, 0x84); ω, Ł and the emoji are not.
      {"ÄßÖ € „x“", "ÄßÖ € „x“", ""},
      {"Aω BŁ", "A B", "ωŁ"},
      {"X😀Y", "XY", "😀"},
      {"ZEILE\nENDE\r", "ZEILEENDE", "\n\r"},
      {"", "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const titel_filter t = titel_zeichen_filtern(f.text);
    EXPECT_EQ(t.text, f.bleibt);
    EXPECT_EQ(t.entfernt, f.entfernt);
  }
}

TEST(Titel, TitelzeileAusDemKennfeld) {
  EXPECT_EQ(datensatz_titel_aus(""), std::string(46, '_'));
  EXPECT_EQ(datensatz_titel_aus("DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG"),
            "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG___");
  // Characters, not bytes, are counted: three umlauts and 43 fill characters.
  EXPECT_EQ(datensatz_titel_aus("ÄÖÜ"), "ÄÖÜ" + std::string(43, '_'));
  EXPECT_EQ(datensatz_titel_aus(std::string(47, 'T')), std::string(46, 'T'));
}

}  // namespace
