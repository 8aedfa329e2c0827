// The strict entry parser: accepted forms, wrong characters, incomplete texts and range limits.
#include "plattform/Zahleingabe.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zadov;

namespace {
// The three short names stand for the parser's outcomes so that each table row fits on one line.
constexpr auto ok = eingabe_ergebnis::ok;
constexpr auto zeichen = eingabe_ergebnis::unzulaessige_zeichen;
constexpr auto keine = eingabe_ergebnis::keine_zahl;

// wert is compared only for ok rows and stelle only for unzulaessige_zeichen rows; for keine_zahl
// the test expects the error position at the end of the text instead.
struct fall {
  const char* text;
  eingabe_ergebnis ergebnis;
  extended wert;          // when ok
  std::size_t stelle;     // first unusable character (wrong-character cases)
};

// A comma counts as the decimal point, leading blanks and tabs are skipped but trailing ones are
// wrong characters, too large a value is keine_zahl while too small a value reads as 0; "1e- "
// fails at index 3 because the blank comes before the exponent is complete.
const fall zahl_faelle[] = {
    {"2,5", ok, 2.5L, 0},
    {" 3", ok, 3, 0},
    {".5", ok, 0.5L, 0},
    {"5.", ok, 5, 0},
    {"1E4000", ok, 1E4000L, 0},
    {"1E-5000", ok, 0, 0},
    {"-1.5e+3", ok, -1500, 0},
    {" +2.000000000E+000", ok, 2, 0},
    {"1,5  ", zeichen, 0, 3},
    {"2 ", zeichen, 0, 1},
    {"2\t", zeichen, 0, 1},
    {"\t7", ok, 7, 0},
    {"0E99999", ok, 0, 0},
    {"0.1", ok, 0.1L, 0},
    {"1E99999", keine, 0, 0},
    {"-1E5000", keine, 0, 0},
    {"", keine, 0, 0},
    {"   ", keine, 0, 0},
    {"-", keine, 0, 0},
    {".", keine, 0, 0},
    {"1E", keine, 0, 0},
    {"1E+", keine, 0, 0},
    {"1e- ", zeichen, 0, 3},
    {"inf", zeichen, 0, 0},
    {"nan", zeichen, 0, 0},
    {"-inf", zeichen, 0, 1},
    {"0x10", zeichen, 0, 1},
    {"1.2.3", zeichen, 0, 3},
    {"1,2.3", zeichen, 0, 3},
    {"12a", zeichen, 0, 2},
    {"1 2", zeichen, 0, 1},
    {"+-3", zeichen, 0, 1},
    {"E5", zeichen, 0, 0},
    {"1E5.0", zeichen, 0, 3},
    {"1e2e3", zeichen, 0, 3},
    {"1'000", zeichen, 0, 1},
    {"3?", zeichen, 0, 1},
    {"+???", zeichen, 0, 1},
};
}  // namespace

// For keine_zahl the error position must equal the text's length, e.g. 2 for "1E".
TEST(Zahleingabe, Falltabelle) {
  for (const fall& f : zahl_faelle) {
    SCOPED_TRACE(std::string("\"") + f.text + "\"");
    const zahl_eingabe e = zahl_lesen(f.text);
    EXPECT_EQ(e.ergebnis, f.ergebnis);
    if (f.ergebnis == ok) {
      EXPECT_EQ(e.wert, f.wert);
    } else if (f.ergebnis == zeichen) {
      EXPECT_EQ(e.fehlerstelle, f.stelle);
    } else {
      EXPECT_EQ(e.fehlerstelle, std::string(f.text).size());
    }
  }
}

TEST(Zahleingabe, KorrektGerundetBisAnDieBereichsgrenzen) {
  // The nearest extended of the decimal text: the literals are rounded by the compiler the same way.
  EXPECT_EQ(zahl_lesen("0.1").wert, 0.1L);
  // The largest finite extended is still read, while 1.19E4932, just above it, is no number.
  EXPECT_EQ(zahl_lesen("1.18973149535723176502E4932").wert, std::numeric_limits<extended>::max());
  EXPECT_EQ(zahl_lesen("1.19E4932").ergebnis, keine);
  // 2^-16445, the smallest subnormal, is 3.6451995318824746025e-4951 (python fractions).
  EXPECT_EQ(zahl_lesen("3.6451995318824746025E-4951").wert, std::numeric_limits<extended>::denorm_min());
  // 1E-4952 is below half of denorm_min (about 1.82E-4951), so it rounds to zero instead of
  // failing.
  EXPECT_EQ(zahl_lesen("1E-4952").wert, 0.0L);
  // Thirty digits exceed the 64-bit mantissa, so the parser must round exactly as the compiler
  // rounds the literal.
  EXPECT_EQ(zahl_lesen("123456789012345678901234567890").wert, 123456789012345678901234567890.0L);
}

// The int limits are exact: 2147483648 and -2147483649 are keine_zahl, and a point or an exponent
// is a wrong character.
TEST(Zahleingabe, Ganzzahlen) {
  const struct {
    const char* text;
    eingabe_ergebnis ergebnis;
    int wert;
  } faelle[] = {
      {"701", ok, 701},           {" -12", ok, -12},           {"-12 ", zeichen, 0},      {"+5", ok, 5},
      {"2147483647", ok, 2147483647}, {"-2147483648", ok, std::numeric_limits<int>::min()},
      {"2147483648", keine, 0},   {"-2147483649", keine, 0},   {"99999999999999999999", keine, 0},
      {"", keine, 0},             {"-", keine, 0},             {"1.5", zeichen, 0},
      {"1E3", zeichen, 0},        {"12a", zeichen, 0},         {"0x10", zeichen, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const ganzzahl_eingabe e = ganzzahl_lesen(f.text);
    EXPECT_EQ(e.ergebnis, f.ergebnis);
    EXPECT_EQ(e.wert, f.wert);
  }
  // The error position of "1.5" is the point at index 1.
  EXPECT_EQ(ganzzahl_lesen("1.5").fehlerstelle, 1u);
}

// The message puts three blanks before the text and '\r' before the reason; ok has no reason text.
TEST(Zahleingabe, Meldungstexte) {
  EXPECT_EQ(eingabe_meldung("12a", eingabe_ergebnis::unzulaessige_zeichen),
            "Ihre Eingabe   12a\renthält unzulässige Zeichen!");
  EXPECT_EQ(eingabe_meldung("1E99999", eingabe_ergebnis::keine_zahl),
            "Ihre Eingabe   1E99999\rist keine zulässige Zahl!");
  EXPECT_EQ(eingabe_fehlertext(eingabe_ergebnis::ok), "");
}
