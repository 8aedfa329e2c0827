// Block-parameter entry: number checks, bounds, value and block rules, their messages, stored values and
// shown texts, type choice, the variable-parameter toggle and the closing check.
#include <gtest/gtest.h>

#include <string>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

namespace zadov {
namespace {

// The same fixed-width threshold text is embedded in every magnitude and block-rule message below,
// so a change to its format changes all of them.
const std::string N = " 1.00000E-0006";  // the threshold 1e-6 in the 14-character fixed-width form
// Second line of a range error box: a CR, 23 blanks, then the bounds -1e10 and 1e10 that the entry
// check receives, written in the shown value format.
const std::string bereich_zeile = "\r" + std::string(23, ' ') + "-1.000000E+010 <= Zahl <= 1.000000E+010";
// Box for rule error 1 (magnitude above the threshold); parameter_fehler_melden(1, 1) shows
// exactly this text.
const std::string meldung_betrag = "\rDER BETRAG DIESES PARAMETERS MUSS   >" + N + "   SEIN\r\r";
// Box for rule error 2 (value at least 0); codes such as 1503 report this number.
const std::string meldung_negativ = "\rDER WERT DIESES PARAMETERS MUSS    >= 0   SEIN\r\r";
// Box for rule error 3 (value above 0), used by code 1602; its blank spacing differs from the
// other two and is compared byte for byte.
const std::string meldung_positiv = "\rDER  WERT DIESES PARAMETERS MUSS   >0   SEIN\r\r";

// Block b (kind art) as type t with the catalogue defaults.
void block_als_typ(Tbyte b, Tbyte art, Tbyte t) {
  // block_typ_waehlen works on the current block, so block_nr and block_art must be set before the
  // type is chosen.
  block_nr = b;
  block_art = art;
  // The type is chosen by its position in the list of the kind; a negative index ends only this
  // helper, because a fatal gtest assertion returns from the function it is in, and the test goes
  // on with the old type.
  const int index = typ_auswahl_index(art, t);
  ASSERT_GE(index, 0);
  block_typ_waehlen(index);
}

// Fixture for tests that touch the global block data, the variable parameter or message boxes.
class DatenEingabe : public testing::Test {
 protected:
  // All tests share global state, so every test starts from the program defaults.
  void SetUp() override { globale_vorgaben_setzen(); }
  // While the fixture lives, boxes are recorded instead of shown; boxen() gives that list for
  // checks on count, kind and text.
  meldungs_rekorder_aktiv aufnahme;
  std::vector<meldungs_rekorder::eintrag>& boxen() { return aufnahme.rekorder.eintraege; }
};

// ---- Entry check ----------------------------------------------------------------------------------------

struct eingabe_fall {
  const char* name;
  // Block number, its kind (which type list applies) and the catalogue type it is set to.
  Tbyte block, art, typ;
  int zustand;  // parameter n, or 100·k for value k of the variable parameter (on parameter 1)
  std::string text;
  // Expected outcome: stored, number error, range error or rule error.
  eingabe_folge ergebnis;
  std::string meldung;  // empty: no box
  extended wert;        // stored value (when stored)
  std::string anzeige;  // shown text (when stored)
};

// Most rows use block 7 as type 13, whose parameter 2 has no value rule, so only number parsing
// and the ±1e10 bounds decide; the rule rows switch to types and parameters that have one.
const eingabe_fall eingabe_faelle[] = {
    {"Komma", 7, 1, 13, 2, "1,5", eingabe_folge::gespeichert, "", 1.5L, "+1.500000E+000"},
    {"Punkt", 7, 1, 13, 2, "1.5", eingabe_folge::gespeichert, "", 1.5L, "+1.500000E+000"},
    {"NullMitBlank", 7, 1, 13, 2, " 0.000000", eingabe_folge::gespeichert, "", 0, " 0.000000"},
    {"BlankDahinter", 7, 1, 13, 2, "2 ", eingabe_folge::zahl_fehler, "Ihre Eingabe   2 \renthält unzulässige Zeichen!",
     0, ""},
    {"Negativ", 7, 1, 13, 2, "-1234.5", eingabe_folge::gespeichert, "", -1234.5L, "-1.234500E+003"},
    {"FalschesZeichen", 7, 1, 13, 2, "1.5x", eingabe_folge::zahl_fehler,
     "Ihre Eingabe   1.5x\renthält unzulässige Zeichen!", 0, ""},
    {"KommaImFehlertextAlsPunkt", 7, 1, 13, 2, "1,5,", eingabe_folge::zahl_fehler,
     "Ihre Eingabe   1.5.\renthält unzulässige Zeichen!", 0, ""},
    {"Leer", 7, 1, 13, 2, "", eingabe_folge::zahl_fehler, "Ihre Eingabe   \rist keine zulässige Zahl!", 0,
     ""},
    {"Inf", 7, 1, 13, 2, "inf", eingabe_folge::zahl_fehler, "Ihre Eingabe   inf\renthält unzulässige Zeichen!", 0,
     ""},
    {"Hex", 7, 1, 13, 2, "0x10", eingabe_folge::zahl_fehler, "Ihre Eingabe   0x10\renthält unzulässige Zeichen!",
     0, ""},
    {"Unbrauchbar", 7, 1, 13, 2, "1E99999", eingabe_folge::zahl_fehler,
     "Ihre Eingabe   1E99999\rist keine zulässige Zahl!", 0, ""},
    {"UntereGrenze", 7, 1, 13, 2, "-1E10", eingabe_folge::gespeichert, "", -1e10L, "-1.000000E+010"},
    {"ObereGrenze", 7, 1, 13, 2, "1E10", eingabe_folge::gespeichert, "", 1e10L, "+1.000000E+010"},
    {"UeberGrenze", 7, 1, 13, 2, "1.0000001E10", eingabe_folge::bereich_fehler,
     "Ihre Eingabe   1.0000001E10   liegt ausserhalb des zulässigen Wertebereiches!" + bereich_zeile, 0, ""},
    {"UnterGrenze", 7, 1, 13, 2, "-2e10", eingabe_folge::bereich_fehler,
     "Ihre Eingabe   -2e10   liegt ausserhalb des zulässigen Wertebereiches!" + bereich_zeile, 0, ""},
    // Gains: |x| >= 1e-6, the threshold itself passes.
    {"PGainKlein", 1, 1, 2, 1, "2E-6", eingabe_folge::gespeichert, "", 2e-6L, "+2.000000E-006"},
    {"PGainKleinNegativ", 1, 1, 2, 1, "-2E-6", eingabe_folge::gespeichert, "", -2e-6L, "-2.000000E-006"},
    {"PGainSchwelle", 1, 1, 2, 1, "1E-6", eingabe_folge::gespeichert, "", 1e-6L, "+1.000000E-006"},
    {"PGainZuKlein", 1, 1, 2, 1, "5E-7", eingabe_folge::regel_fehler, meldung_betrag, 0, ""},
    {"PGainNull", 1, 1, 2, 1, "0", eingabe_folge::regel_fehler, meldung_betrag, 0, ""},
    {"PITn", 6, 3, 4, 2, "0", eingabe_folge::regel_fehler, meldung_betrag, 0, ""},
    {"PT1ZeitNull", 7, 1, 13, 2, "0", eingabe_folge::gespeichert, "", 0, " 0.000000"},
    {"PT2bT2QuadratNull", 7, 1, 15, 3, "0", eingabe_folge::gespeichert, "", 0, " 0.000000"},
    {"PT2bT2QuadratNegativ", 7, 1, 15, 3, "-1E-9", eingabe_folge::regel_fehler, meldung_negativ, 0, ""},
    {"PT2cWoNull", 7, 1, 16, 2, "0", eingabe_folge::regel_fehler, meldung_positiv, 0, ""},
    {"PT2cWoNegativ", 7, 1, 16, 2, "-3", eingabe_folge::regel_fehler, meldung_positiv, 0, ""},
    {"PT2dBetaNegativ", 7, 1, 17, 3, "-0,5", eingabe_folge::regel_fehler, meldung_negativ, 0, ""},
    {"AllpassA2Negativ", 7, 1, 20, 2, "-1", eingabe_folge::regel_fehler, meldung_negativ, 0, ""},
    {"PIDT1cOhneRegel", 6, 3, 22, 1, "0", eingabe_folge::gespeichert, "", 0, " 0.000000"},
    {"Grad6KoeffizientNull", 7, 1, 18, 9, "0", eingabe_folge::gespeichert, "", 0, " 0.000000"},
    // Values of the variable parameter follow the rule of the varied parameter.
    {"VarWertGainNull", 1, 1, 2, 200, "0", eingabe_folge::regel_fehler, meldung_betrag, 0, ""},
    {"VarWertGespeichert", 1, 1, 2, 300, "2,5e-1", eingabe_folge::gespeichert, "", 0.25L, "+2.500000E-001"},
    {"VarWertFalsch", 1, 1, 2, 400, "a", eingabe_folge::zahl_fehler,
     "Ihre Eingabe   a\renthält unzulässige Zeichen!", 0, ""},
};

// gtest uses this to print a failing case by its name instead of dumping its bytes.
void PrintTo(const eingabe_fall& f, std::ostream* os) { *os << f.name; }

// Each table row runs as its own test with freshly reset globals.
class Eingabe : public DatenEingabe, public testing::WithParamInterface<eingabe_fall> {};

TEST_P(Eingabe, MeldungWertUndText) {
  const eingabe_fall& f = GetParam();
  block_als_typ(f.block, f.art, f.typ);
  // Values of the variable parameter need one to exist first; the toggle acts on block_nr, so it
  // is set again just before.
  if (f.zustand >= 100) {
    block_nr = f.block;
    variablen_parameter_umschalten(1);
  }
  // Snapshots let a refused entry be shown to leave the block data and the variable values
  // untouched.
  const Tblock_daten vorher = block_daten[f.block];
  const auto werte_vorher = var_werte;
  // Selects the edited field: 2 is parameter 2, 300 is value 3 of the variable parameter.
  eingabe_zustand = f.zustand;
  // The flag is written only by the rule check: a number or range failure leaves the sentinel.
  Tbyte ok = 7;
  // Example: "1.0000001E10" parses but exceeds the upper bound 1e10, so the outcome is a range
  // error with one box and nothing stored.
  const eingabe_pruefung e = parameter_eingabe_pruefen(f.text, 7, ok, -1e10L, 1e10L);
  EXPECT_EQ(e.ergebnis, f.ergebnis);
  // Exactly one error box is expected when the row names a message, and none otherwise.
  if (f.meldung.empty()) {
    EXPECT_TRUE(boxen().empty());
  } else {
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, meldung_art::fehler);
    EXPECT_EQ(boxen()[0].text, f.meldung);
  }
  switch (f.ergebnis) {
    case eingabe_folge::gespeichert:
      // A stored value means the rule check ran and passed, so the flag is 1.
      EXPECT_EQ(ok, 1);
      EXPECT_EQ(e.anzeige, f.anzeige);
      // States up to 15 index par directly; larger ones give the value number by division, e.g.
      // 300 → var_werte[3].
      if (f.zustand <= 15) {
        EXPECT_EQ(block_daten[f.block].par[f.zustand], f.wert);
      } else {
        EXPECT_EQ(var_werte[f.zustand / 100], f.wert);
      }
      break;
    case eingabe_folge::regel_fehler:
      // A rule failure clears the flag and stores nothing.
      EXPECT_EQ(ok, 0);
      EXPECT_EQ(block_daten[f.block], vorher);
      EXPECT_EQ(var_werte, werte_vorher);
      break;
    default:
      // The sentinel 7 proves the rule check never ran for number and range failures.
      EXPECT_EQ(ok, 7);
      EXPECT_EQ(block_daten[f.block], vorher);
      EXPECT_EQ(var_werte, werte_vorher);
  }
}

// The row name becomes the test name, so names stay unique and made of letters only.
INSTANTIATE_TEST_SUITE_P(Tabelle, Eingabe, testing::ValuesIn(eingabe_faelle),
                         [](const testing::TestParamInfo<eingabe_fall>& i) { return std::string(i.param.name); });

// ---- Value rules by code: every code of the table, and no rule elsewhere --------------------------------

struct wert_regel_fall {
  // 100·type + parameter number; e.g. 1503 is parameter 3 of type 15.
  std::uint16_t code;
  // A value the rule of this code refuses.
  extended schlecht;
  // The error number that refusal reports.
  std::int16_t fehler;
};

// From the rule table of the block types: gains and Tn |x| >= 1e-6, T2² and beta and the all-pass
// coefficients >= 0, Wo > 0.
const wert_regel_fall wert_regel_faelle[] = {
    {201, 0, 1},    {301, 9e-7L, 1}, {401, 0, 1},     {402, -9e-7L, 1}, {501, 0, 1},  {601, 0, 1},
    {701, 0, 1},    {801, 0, 1},     {901, 0, 1},     {1001, 0, 1},     {1002, 0, 1}, {1101, 0, 1},
    {1201, 0, 1},   {1202, 0, 1},    {1301, 0, 1},    {1401, 0, 1},     {1501, 0, 1}, {1503, -1e-30L, 2},
    {1601, 0, 1},   {1602, 0, 3},    {1701, 0, 1},    {1703, -1, 2},    {1801, 0, 1}, {1901, 0, 1},
    {2001, -1, 2},  {2002, -1e-9L, 2}, {2101, 0, 1},
};

// For each listed code: the bad value fails with its error number, 2e-6 passes, and with value
// rules off even the bad value passes.
TEST_F(DatenEingabe, WertRegelnJedesCodes) {
  Tbyte ok = 1;
  std::int16_t fehler = 0;
  for (const wert_regel_fall& f : wert_regel_faelle) {
    SCOPED_TRACE(f.code);
    // The fifth argument switches the block rules; it is false here, so only the code's value rule
    // decides.
    parameter_regeln_pruefen(1, f.code, true, f.schlecht, false, ok, fehler);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(fehler, f.fehler);
    // 2e-6 meets every rule in the table: magnitude above 1e-6, at least 0 and above 0.
    parameter_regeln_pruefen(1, f.code, true, 2e-6L, false, ok, fehler);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(fehler, 0);
    // Value rules off: nothing is checked.
    parameter_regeln_pruefen(1, f.code, false, f.schlecht, false, ok, fehler);
    EXPECT_EQ(ok, 1);
  }
  // Every other code of the 22 types has no value rule, not even for -1.
  for (int t = 1; t <= 22; ++t) {
    for (int p = 0; p <= 15; ++p) {
      const std::uint16_t code = static_cast<std::uint16_t>(100 * t + p);
      bool hat_regel = false;
      for (const wert_regel_fall& f : wert_regel_faelle) hat_regel = hat_regel || f.code == code;
      if (hat_regel) continue;
      parameter_regeln_pruefen(1, code, true, -1, false, ok, fehler);
      EXPECT_EQ(ok, 1) << code;
      parameter_regeln_pruefen(1, code, true, 0, false, ok, fehler);
      EXPECT_EQ(ok, 1) << code;
    }
  }
}

// ---- Block rules ---------------------------------------------------------------------------------------

TEST_F(DatenEingabe, BlockRegelPIbZweiNullAuchBeiGueltigemKr) {
  // Parameters 2 and 3 of this type are both set to zero, which breaks its block rule.
  block_als_typ(6, 3, 5);
  auto& par = block_daten[6].par;
  par[2] = 0;
  par[3] = 0;
  Tbyte ok = 1;
  std::int16_t fehler = 0;
  // Value 1 meets the own rule of code 501, and with block rules on the zero parameters 2 and 3
  // give error 11.
  parameter_regeln_pruefen(6, 501, true, 1, true, ok, fehler);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(fehler, 11);
  // A failed value rule hides the failed block rule.
  parameter_regeln_pruefen(6, 501, true, 0, true, ok, fehler);
  EXPECT_EQ(fehler, 1);
  // With parameter 2 above the threshold and value rules off, the block rule alone passes.
  par[2] = 2e-6L;
  parameter_regeln_pruefen(6, 502, false, 0, true, ok, fehler);
  EXPECT_EQ(ok, 1);
  // The block test fails at exactly the threshold (<=).
  par[2] = 1e-6L;
  parameter_regeln_pruefen(6, 502, false, 0, true, ok, fehler);
  EXPECT_EQ(fehler, 11);
  // Parameter number 0: nothing to check.
  parameter_regeln_pruefen(6, 500, true, 0, true, ok, fehler);
  EXPECT_EQ(ok, 1);
  // The block-rule message names the two parameters and embeds the same threshold text.
  EXPECT_EQ(parameter_fehler_text(6, 11), "\r| Kp |  oder  | Ki |   MUSS    >= " + N + "    SEIN\r\r");
}

struct block_regel_fall {
  Tbyte block, art, typ;
  std::initializer_list<int> nullen;  // parameters set to 0
  int eins;                           // parameter set to 1 (0: none)
  int p;                              // edited parameter
  // Expected error: 0 none, 11 two gains, 12 three gains, 13 numerator, 14 denominator.
  std::int16_t fehler;
  std::string meldung;
};

TEST_F(DatenEingabe, BlockRegelnDerTypen) {
  const std::string n = N;
  // Each row zeroes parameters, optionally sets one to 1, and checks the block rule of the edited
  // parameter.
  const block_regel_fall faelle[] = {
      {6, 3, 8, {2, 3}, 0, 1, 11, "\r| Kp |  oder  | Kd |   MUSS    >= " + n + "    SEIN\r\r"},
      {7, 1, 17, {2, 3}, 0, 1, 11, "\r| alpha |  oder  | beta |   MUSS    >= " + n + "    SEIN\r\r"},
      {7, 1, 19, {2, 3}, 0, 1, 11, "\r| Kp |  oder  | Ki |   MUSS    >= " + n + "    SEIN\r\r"},
      {7, 1, 21, {2, 3}, 0, 4, 11, "\r| Kp |  oder  | Kd |   MUSS    >= " + n + "    SEIN\r\r"},
      {6, 3, 9, {2, 3, 4}, 0, 1, 12, "\r| Kp |  oder  | Ki |  oder  | Kd |   MUSS    >= " + n + "    SEIN\r\r"},
      {6, 3, 11, {2, 3, 4}, 0, 5, 12, "\r| Kp |  oder  | Ki |  oder  | Kd |   MUSS    >= " + n + "    SEIN\r\r"},
      {6, 3, 9, {2, 3}, 4, 1, 0, ""},  // Kd alone keeps Kp, Ki, Kd from all being zero
      {6, 3, 22, {1, 2, 3, 4, 5}, 0, 2, 0, ""},  // "PIDT1 c" has no block rule
      {7, 1, 18, {2}, 0, 3, 13,
       "\rWENIGSTENS EINER DER  ZÄHLER-KOEFFIZIEN MUSS IM BETRAG    >  " + n + "    SEIN\r\r"},
      {7, 1, 18, {2}, 0, 9, 0, ""},  // the denominator half does not look at the numerator
      {7, 1, 18, {9}, 0, 15, 14,
       "\rWENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + n + "    SEIN\r\r"},
      {7, 1, 18, {9}, 0, 8, 0, ""},
  };
  for (const block_regel_fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "type " << int(f.typ) << " p " << f.p);
    // Every row starts from defaults so the zeroes of the row before do not carry over.
    globale_vorgaben_setzen();
    block_als_typ(f.block, f.art, f.typ);
    for (int j : f.nullen) block_daten[f.block].par[j] = 0;
    if (f.eins != 0) block_daten[f.block].par[f.eins] = 1;
    Tbyte ok = 1;
    std::int16_t fehler = 0;
    // Value rules off, block rules on; e.g. type 18 with parameter 3 gives code 1803 and, with
    // parameter 2 zero, error 13.
    parameter_regeln_pruefen(f.block, static_cast<std::uint16_t>(f.typ * 100 + f.p), false, 0, true, ok, fehler);
    EXPECT_EQ(fehler, f.fehler);
    // The flag follows the error number: 1 only when it is 0.
    EXPECT_EQ(ok, f.fehler == 0 ? 1 : 0);
    if (f.fehler != 0) {
      EXPECT_EQ(parameter_fehler_text(f.block, fehler), f.meldung);
    }
  }
}

// parameter_fehler_melden turns an error number into one error box with the text of that number.
TEST_F(DatenEingabe, FehlerMeldenZeigtFehlerbox) {
  block_als_typ(1, 1, 2);
  parameter_fehler_melden(1, 1);
  ASSERT_EQ(boxen().size(), 1u);
  EXPECT_EQ(boxen()[0].art, meldung_art::fehler);
  EXPECT_EQ(boxen()[0].text, meldung_betrag);
}

// ---- Value texts ---------------------------------------------------------------------------------------

TEST(WertText, VorzeichenSiebenStellenUndNull) {
  // Non-zero values get a sign, seven significant digits and a three-digit signed exponent.
  EXPECT_EQ(parameter_wert_text(1234.5L), "+1.234500E+003");
  EXPECT_EQ(parameter_wert_text(-0.00012345678L), "-1.234568E-004");
  EXPECT_EQ(parameter_wert_text(1e100L), "+1.000000E+100");
  EXPECT_EQ(parameter_wert_text(0), " 0.000000");
  // Negative zero is shown like zero, with a blank instead of a sign.
  EXPECT_EQ(parameter_wert_text(-0.0L), " 0.000000");
  // The row-one form keeps the signed exponent layout even for zero.
  EXPECT_EQ(parameter_wert_text_zeile1(0), "+0.000000E+000");
  EXPECT_EQ(parameter_wert_text_zeile1(-2), "-2.000000E+000");
  // Exact halves round to even: 12345665 and 12345675 are exact in binary.
  EXPECT_EQ(parameter_wert_text(12345665), "+1.234566E+007");
  EXPECT_EQ(parameter_wert_text(12345675), "+1.234568E+007");
}

TEST_F(DatenEingabe, TexteMitDemDezimaltrennerDesBenutzers) {
  // The separator is global; it is set back before the box checks so that a failing fatal
  // assertion cannot leave a comma for later tests.
  anzeige_trenner_setzen(',');
  EXPECT_EQ(parameter_wert_text(1.5L), "+1,500000E+000");
  EXPECT_EQ(parameter_wert_text(0), " 0,000000");
  EXPECT_EQ(parameter_wert_text_zeile1(0), "+0,000000E+000");
  block_als_typ(7, 1, 13);
  eingabe_zustand = 2;
  Tbyte ok = 0;
  // An entry holding the user's separator is read like a point.
  EXPECT_EQ(parameter_eingabe_pruefen(" 0,000000", 7, ok, -1e10L, 1e10L).ergebnis, eingabe_folge::gespeichert);
  // Out of range: the first box, whose bounds appear with the comma too.
  parameter_eingabe_pruefen("2e10", 7, ok, -1e10L, 1e10L);
  // The threshold of the rule messages is a screen text as well.
  parameter_fehler_melden(7, 1);
  block_als_typ(6, 3, 5);
  parameter_fehler_melden(6, 11);
  anzeige_trenner_setzen('.');
  ASSERT_EQ(boxen().size(), 3u);
  EXPECT_EQ(boxen()[0].text, "Ihre Eingabe   2e10   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                                 std::string(23, ' ') + "-1,000000E+010 <= Zahl <= 1,000000E+010");
  EXPECT_EQ(boxen()[1].text, "\rDER BETRAG DIESES PARAMETERS MUSS   > 1,00000E-0006   SEIN\r\r");
  EXPECT_EQ(boxen()[2].text, "\r| Kp |  oder  | Ki |   MUSS    >=  1,00000E-0006    SEIN\r\r");
}

// ---- Titles ------------------------------------------------------------------------------------------

TEST(Titel, JederBlock) {
  // Numbering restarts in each group: block 9 is number 3 of the plant group, block 11 number 1 of
  // the auxiliary group.
  EXPECT_EQ(blockdialog_titel(1), "BLOCK MIT DER NR. 1 IM STÖRWEG");
  EXPECT_EQ(blockdialog_titel(4), "BLOCK MIT DER NR. 4 IM STÖRWEG");
  EXPECT_EQ(blockdialog_titel(5), "BLOCK DES FÜHRUNGS- FILTERS");
  EXPECT_EQ(blockdialog_titel(6), "BLOCK DES REGLERS");
  EXPECT_EQ(blockdialog_titel(9), "BLOCK MIT DER NR. 3 IN DER REGELSTRECKE");
  EXPECT_EQ(blockdialog_titel(10), "BLOCK MIT DER NR. 4 IM DER REGELSTRECKE");
  EXPECT_EQ(blockdialog_titel(11), "BLOCK MIT DER NR. 1 DER HILFSGLIEDER");
  EXPECT_EQ(blockdialog_titel(14), "BLOCK MIT DER NR. 4 DER HILFSGLIEDER");
}

// ---- Type choice -------------------------------------------------------------------------------------

TEST_F(DatenEingabe, TypwechselLaedtVorgabenNurBisAnzpar) {
  block_nr = 7;
  block_art = 1;
  block_daten[7].par[5] = 7;
  // true means the type changed and the defaults of the new type were loaded into parameters 1 to
  // its count.
  EXPECT_TRUE(block_typ_waehlen(typ_auswahl_index(1, 16)));
  const Tblock_daten& b = block_daten[7];
  EXPECT_EQ(b.typ, 16);
  EXPECT_EQ(b.name, "PT2 c");
  EXPECT_EQ(b.anzahl, 3);
  EXPECT_EQ(b.par[1], 1);
  EXPECT_EQ(b.par[2], 1);
  EXPECT_EQ(b.par[3], 1);
  EXPECT_EQ(b.par[5], 7);  // above the count: kept
  // The same type again changes nothing.
  block_daten[7].par[2] = 4;
  // Choosing the current type again returns false and keeps edited values.
  EXPECT_FALSE(block_typ_waehlen(typ_auswahl_index(1, 16)));
  EXPECT_EQ(block_daten[7].par[2], 4);
  // PT2 d: alpha = -1, beta = 0.
  block_typ_waehlen(typ_auswahl_index(1, 17));
  EXPECT_EQ(block_daten[7].par[2], -1);
  EXPECT_EQ(block_daten[7].par[3], 0);
}

TEST_F(DatenEingabe, TypwechselVerwirftVariablenParameterNurDiesesBlocks) {
  block_nr = 7;
  block_art = 1;
  block_typ_waehlen(typ_auswahl_index(1, 13));
  // Block 7 gets parameter 2 as variable, with value 1 then set to 9.
  variablen_parameter_umschalten(2);
  var_werte[1] = 9;
  block_nr = 8;
  // A type change of another block leaves block 7's variable parameter and its values as they are.
  block_typ_waehlen(typ_auswahl_index(1, 2));
  EXPECT_EQ(var_block, 7);
  EXPECT_EQ(var_parameter, 2);
  EXPECT_EQ(var_werte[1], 9);
  block_nr = 7;
  block_typ_waehlen(typ_auswahl_index(1, 13));  // same type: kept
  EXPECT_EQ(var_block, 7);
  // A real type change of the owning block drops the variable parameter and restores the default
  // values.
  block_typ_waehlen(typ_auswahl_index(1, 14));
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(var_werte, var_werte_vorgabe);
}

TEST_F(DatenEingabe, TypListenDerArten) {
  // Positions are 0-based within the list of each kind: type 18 is entry 12 of kind 1.
  EXPECT_EQ(typ_auswahl_index(1, 1), 0);
  EXPECT_EQ(typ_auswahl_index(1, 18), 12);
  EXPECT_EQ(typ_auswahl_index(2, 15), 2);
  EXPECT_EQ(typ_auswahl_index(3, 22), 12);
  // The kinds have different lists; type 4 is offered only for kind 3.
  EXPECT_FALSE(typ_in_auswahl(2, 16));
  EXPECT_FALSE(typ_in_auswahl(1, 4));
  EXPECT_TRUE(typ_in_auswahl(3, 4));
}

// ---- Variable-parameter toggle ----------------------------------------------------------------------

TEST_F(DatenEingabe, UmschalterAusVerschiebenUndUebernehmen) {
  block_nr = 7;
  variablen_parameter_umschalten(1);
  EXPECT_EQ(var_block, 7);
  EXPECT_EQ(var_parameter, 1);
  // Switching on always starts from the default values.
  EXPECT_EQ(var_werte, var_werte_vorgabe);
  var_werte[2] = 5;
  variablen_parameter_umschalten(2);  // another row of the same block: moved
  EXPECT_EQ(var_block, 7);
  EXPECT_EQ(var_parameter, 2);
  EXPECT_EQ(var_werte, var_werte_vorgabe);
  var_werte[2] = 5;
  // Toggling the row that is already variable switches it off.
  variablen_parameter_umschalten(2);  // the variable parameter itself: off
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(var_werte, var_werte_vorgabe);
  // Block 7 parameter 2 is made variable again before block 9 takes over.
  variablen_parameter_umschalten(2);
  block_nr = 9;  // another block takes it over
  var_werte[4] = 5;
  variablen_parameter_umschalten(3);
  EXPECT_EQ(var_block, 9);
  EXPECT_EQ(var_parameter, 3);
  // The takeover also resets the values; the defaults hold 1.0 as value 4 and 0.1 as value 1.
  EXPECT_EQ(var_werte[4], 1.0L);
  EXPECT_EQ(var_werte[1], 0.1L);
}

// ---- Closing check ----------------------------------------------------------------------------------

TEST_F(DatenEingabe, AbschlussPrueftImmerDieBlockregeln) {
  // The closing check returns the error number of the current block's block rules and keeps it in
  // pruef_fehler.
  block_als_typ(7, 1, 18);
  EXPECT_EQ(abschluss_pruefen(), 0);
  block_daten[7].par[9] = 0;  // a0 := 0, a1 .. a6 are 0 by default
  eingabe_zustand = 0;        // whatever was edited last
  // With a0 also zero all denominator coefficients are zero: error 14.
  EXPECT_EQ(abschluss_pruefen(), 14);
  EXPECT_EQ(pruef_fehler, 14);
  block_daten[7].par[9] = 1;
  block_daten[7].par[2] = 0;  // b0 := 0
  // The denominator is valid again; b0 at zero now leaves the numerator empty: error 13.
  EXPECT_EQ(abschluss_pruefen(), 13);
  block_als_typ(6, 3, 5);
  block_daten[6].par[2] = 0;
  EXPECT_EQ(abschluss_pruefen(), 11);
  // Type 1 of block 5 has no block rule, so the check passes.
  block_als_typ(5, 2, 1);
  EXPECT_EQ(abschluss_pruefen(), 0);
}

// ---- Page texts and rows ------------------------------------------------------------------------------

const seiten_text* text_bei(const std::vector<seiten_text>& t, int x, int y) {
  // Returns the first text at exactly that position; the pointer lives as long as the vector.
  for (const seiten_text& e : t) {
    if (e.x == x && e.y == y) return &e;
  }
  return nullptr;
}

TEST_F(DatenEingabe, SeitePT2cMitFormelHinweisenUndWerten) {
  block_als_typ(9, 1, 16);
  // Parameter 3 at zero, so its row shows the blank-led zero form.
  block_daten[9].par[3] = 0;
  const auto t = blockdialog_texte(9);
  ASSERT_NE(text_bei(t, 20, 30), nullptr);
  EXPECT_EQ(text_bei(t, 20, 30)->text, "BLOCK MIT DER NR. 3 IN DER REGELSTRECKE");
  // The title alone is drawn in the colour of the block's group.
  EXPECT_EQ(text_bei(t, 20, 30)->farbe, farbe_strecke);
  EXPECT_EQ(text_bei(t, 20, 10)->text, "WÄHLEN SIE PER KLICK DEN TYP IM");
  EXPECT_EQ(text_bei(t, 20, 350)->text, "DIE ÜBERTRAGUNGS- FUNKTION DES GEWÄHLTEN TYPS LAUTET");
  EXPECT_EQ(text_bei(t, 20, 395)->text, "G(s) = Kp · ---------------------------");
  EXPECT_EQ(text_bei(t, 20, 415)->text, "             1 + s·2·D / Wo + s² / Wo² ");
  EXPECT_EQ(text_bei(t, 20, 480)->text, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  ");
  EXPECT_EQ(text_bei(t, 20, 560)->text, "Wo   MUSS  GRÖSSER ALS NULL  SEIN");
  EXPECT_EQ(text_bei(t, 930, 10)->text, "VARIABEL");
  // Value rows are 32 pixels apart from y = 45: row 3 at 109, row 4 at 141.
  EXPECT_EQ(text_bei(t, 650, 45)->text, "+1.000000E+000");
  EXPECT_EQ(text_bei(t, 650, 77)->text, "+1.000000E+000");
  EXPECT_EQ(text_bei(t, 650, 109)->text, " 0.000000");
  // Type 16 has three parameters, so no fourth value row is drawn.
  EXPECT_EQ(text_bei(t, 650, 141), nullptr);  // row 4 is hidden
  EXPECT_EQ(text_bei(t, 550, 530), nullptr);  // no variable parameter
  for (const seiten_text& e : t) {
    if (e.y != 30) {
      EXPECT_EQ(e.farbe, farbe_vordergrund) << e.text;
    }
  }
}

TEST_F(DatenEingabe, SeiteMitVariablemParameterUndNullInZeileEins) {
  block_als_typ(7, 1, 16);
  // Row 1 uses the row-one form, so zero appears as "+0.000000E+000".
  block_daten[7].par[1] = 0;
  variablen_parameter_umschalten(2);
  var_werte[3] = -2;
  const auto t = blockdialog_texte(7);
  EXPECT_EQ(text_bei(t, 650, 45)->text, "+0.000000E+000");
  EXPECT_EQ(text_bei(t, 550, 530)->text, "VAR. Wo");
  EXPECT_EQ(text_bei(t, 655, 530)->text, "AKTUELLER WERT");
  EXPECT_EQ(text_bei(t, 800, 530)->text, "NEUER WERT");
  // Values of the variable parameter are 32 pixels apart from y = 565: value 3 at 629, value 4 at
  // 661.
  EXPECT_EQ(text_bei(t, 650, 565)->text, "+1.000000E-001");
  EXPECT_EQ(text_bei(t, 650, 629)->text, "-2.000000E+000");
  EXPECT_EQ(text_bei(t, 650, 661)->text, "+1.000000E+000");
  // The name is cut to 10 characters in all.
  block_als_typ(7, 1, 17);
  variablen_parameter_umschalten(2);
  EXPECT_EQ(text_bei(blockdialog_texte(7), 550, 530)->text, "VAR. alpha");
  // The variable parameter of another block is not shown.
  block_nr = 8;
  // Only the block that owns the variable parameter shows its section.
  EXPECT_EQ(text_bei(blockdialog_texte(8), 550, 530), nullptr);
}

TEST_F(DatenEingabe, TypAusserhalbDerListeZeigtSeiteOhneFormel) {
  block_nr = 5;
  block_art = 2;
  // Type 16 is not in the list of kind 2.
  block_daten[5].typ = 16;  // only possible from a foreign file
  block_daten[5].anzahl = 3;
  const auto t = blockdialog_texte(5);
  EXPECT_EQ(text_bei(t, 20, 30)->text, "BLOCK DES FÜHRUNGS- FILTERS");
  EXPECT_EQ(text_bei(t, 20, 30)->farbe, farbe_fuehrungsfilter);
  // Without a list entry no formula text is drawn, yet title and value rows still appear.
  EXPECT_EQ(text_bei(t, 20, 350), nullptr);
  EXPECT_NE(text_bei(t, 550, 10), nullptr);
  EXPECT_NE(text_bei(t, 650, 109), nullptr);
}

TEST_F(DatenEingabe, ZeilenEinsGrad6UndVariabel) {
  block_nr = 3;
  block_art = 1;
  // With the default type only row 1 is visible, and it cannot be edited.
  auto z = parameter_zeilen();
  EXPECT_TRUE(z[1].sichtbar);
  EXPECT_FALSE(z[1].aktiv);  // "E I N S"
  EXPECT_EQ(z[1].beschriftung, "Kp");
  for (int n = 2; n <= 15; ++n) EXPECT_FALSE(z[n].sichtbar) << n;
  // Type 18 has 15 parameters, so every row is visible and editable.
  block_typ_waehlen(typ_auswahl_index(1, 18));
  variablen_parameter_umschalten(10);
  z = parameter_zeilen();
  for (int n = 1; n <= 15; ++n) {
    EXPECT_TRUE(z[n].sichtbar) << n;
    EXPECT_TRUE(z[n].aktiv) << n;
    // The fixed label marks the variable row; every other row gets the no label.
    EXPECT_EQ(z[n].fest_beschriftung, n == 10 ? ">> J A <<" : " NEIN") << n;
  }
  EXPECT_EQ(z[2].beschriftung, "b0");
  EXPECT_EQ(z[15].beschriftung, "a6");
}

}  // namespace
}  // namespace zadov
