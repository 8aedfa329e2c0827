// The number text formatter: every form on one table of values, half-even ties, non-finite values.
#include "plattform/Zahltext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zadov;

namespace {
struct zeile {
  const char* name;
  extended wert;
  const char* e5;           // text_exponent(x, 5)
  const char* e9;           // text_exponent(x, 9)
  const char* e1_komma;     // text_exponent(x, 1, ',')
  const char* breit23;      // text_exponent_breit(x, 23)
  const char* breit14;      // text_exponent_breit(x, 14, ',')
  const char* fest12_3;     // text_festkomma(x, 12, 3)
};

// Expected texts: python fractions, from the value rounded to the nearest 64-bit mantissa and then
// rounded half to even in decimal (an independent implementation of the same rules).
const zeile tabelle[] = {
    {"0", 0.0L, "0.00000E+000", "0.000000000E+000", "0,0E+000", " 0.00000000000000E+0000", " 0,00000E+0000", "       0.000"},
    {"1/3", 1.0L / 3, "3.33333E-001", "3.333333333E-001", "3,3E-001", " 3.33333333333333E-0001", " 3,33333E-0001", "       0.333"},
    {"2/3", 2.0L / 3, "6.66667E-001", "6.666666667E-001", "6,7E-001", " 6.66666666666667E-0001", " 6,66667E-0001", "       0.667"},
    {"-1E10", -1E10L, "-1.00000E+010", "-1.000000000E+010", "-1,0E+010", "-1.00000000000000E+0010", "-1,00000E+0010", "-10000000000.000"},
    {"1234.5", 1234.5L, "1.23450E+003", "1.234500000E+003", "1,2E+003", " 1.23450000000000E+0003", " 1,23450E+0003", "    1234.500"},
    {"0.001", 0.001L, "1.00000E-003", "1.000000000E-003", "1,0E-003", " 1.00000000000000E-0003", " 1,00000E-0003", "       0.001"},
    {"1E-300", 1E-300L, "1.00000E-300", "1.000000000E-300", "1,0E-300", " 1.00000000000000E-0300", " 1,00000E-0300", "       0.000"},
    // Values that round up to the next power of ten in some of the forms.
    {"99.5", 99.5L, "9.95000E+001", "9.950000000E+001", "1,0E+002", " 9.95000000000000E+0001", " 9,95000E+0001", "      99.500"},
    {"9.9999999", 9.9999999L, "1.00000E+001", "9.999999900E+000", "1,0E+001", " 9.99999990000000E+0000", " 1,00000E+0001", "      10.000"},
    {"-0.00099999", -0.00099999L, "-9.99990E-004", "-9.999900000E-004", "-1,0E-003", "-9.99990000000000E-0004", "-9,99990E-0004", "      -0.001"},
    {"999.9996", 999.9996L, "1.00000E+003", "9.999996000E+002", "1,0E+003", " 9.99999600000000E+0002", " 1,00000E+0003", "    1000.000"},
};
}  // namespace

TEST(Zahltext, TabelleInAllenFormen) {
  for (const zeile& z : tabelle) {
    SCOPED_TRACE(z.name);
    EXPECT_EQ(text_exponent(z.wert, 5), z.e5);
    EXPECT_EQ(text_exponent(z.wert, 9), z.e9);
    EXPECT_EQ(text_exponent(z.wert, 1, ','), z.e1_komma);
    EXPECT_EQ(text_exponent_breit(z.wert, 23), z.breit23);
    EXPECT_EQ(text_exponent_breit(z.wert, 14, ','), z.breit14);
    EXPECT_EQ(text_festkomma(z.wert, 12, 3), z.fest12_3);
  }
}

TEST(Zahltext, BeispieleDerDateiUndAnzeigeformen) {
  // Hand derivations from the forms' definitions.
  EXPECT_EQ(text_exponent_breit(50, 23), " 5.00000000000000E+0001");
  EXPECT_EQ(text_exponent_breit(-0.001L, 23), "-1.00000000000000E-0003");
  EXPECT_EQ(text_exponent_breit(1E-6L, 14), " 1.00000E-0006");
  EXPECT_EQ("+" + text_exponent(0.001L, 4), "+1.0000E-003");  // the 12-character point field
  EXPECT_EQ("-" + text_exponent(12.5L, 4), "-1.2500E+001");
  EXPECT_EQ(text_rechtsbuendig(text_exponent(2, 4), 11), "2.0000E+000");
  EXPECT_EQ(text_rechtsbuendig(text_exponent(2, 3), 11), " 2.000E+000");
  EXPECT_EQ(text_exponent(1.5L, 9, ','), "1,500000000E+000");
  EXPECT_EQ(text_festkomma(-3.14159L, 8, 3), "  -3.142");
  EXPECT_EQ(text_festkomma(45.25L, 9, 3, ','), "   45,250");
  EXPECT_EQ(text_festkomma(123456.0L, 3, 1), "123456.0");  // a longer number is never cut
}

TEST(Zahltext, GenauHalbeRundenZurGeradenZiffer) {
  // Exact binary halves, so the tie is real.
  EXPECT_EQ(text_festkomma(2.5L, 0, 0), "2");
  EXPECT_EQ(text_festkomma(3.5L, 0, 0), "4");
  EXPECT_EQ(text_festkomma(0.5L, 0, 0), "0");
  EXPECT_EQ(text_festkomma(9.5L, 0, 0), "10");
  EXPECT_EQ(text_festkomma(0.125L, 0, 2), "0.12");
  EXPECT_EQ(text_festkomma(0.375L, 0, 2), "0.38");
  EXPECT_EQ(text_exponent(1234.5L, 3), "1.234E+003");
  EXPECT_EQ(text_exponent(1235.5L, 3), "1.236E+003");
  EXPECT_EQ(text_exponent(9.5L, 0), "1E+001");
  EXPECT_EQ(text_exponent(0.5L, 0), "5E-001");
}

TEST(Zahltext, RandDesBereichsUndNegativeNull) {
  constexpr extended gross = std::numeric_limits<extended>::max();
  constexpr extended klein = std::numeric_limits<extended>::denorm_min();
  // python fractions: (2^64 - 1) * 2^16320 and 2^-16445.
  EXPECT_EQ(text_exponent(gross, 5), "1.18973E+4932");
  EXPECT_EQ(text_exponent_breit(-gross, 23), "-1.18973149535723E+4932");
  EXPECT_EQ(text_exponent(klein, 3), "3.645E-4951");
  EXPECT_EQ(text_exponent(-0.0L, 2), "0.00E+000");
  EXPECT_EQ(text_exponent_breit(-0.0L, 14), " 0.00000E+0000");
  EXPECT_EQ(text_festkomma(-0.0L, 6, 2), "  0.00");
  // A negative value whose text rounds to zero is zero: no "-0.000" (0.0004 < half a unit of the last digit).
  EXPECT_EQ(text_festkomma(-0.0004L, 8, 3), "   0.000");
  EXPECT_EQ(text_festkomma(-0.4L, 2, 0, ','), " 0");
  EXPECT_EQ(text_festkomma(-0.0006L, 8, 3), "  -0.001");
  EXPECT_EQ(text_festkomma(-1E-30L, 8, 3, ','), "   0,000");
  EXPECT_EQ(text_festkomma(1E20L, 0, 0), "100000000000000000000");
}

TEST(Zahltext, NichtEndlicheWerteNieRoh) {
  constexpr extended unendlich = std::numeric_limits<extended>::infinity();
  const extended nan = std::numeric_limits<extended>::quiet_NaN();
  EXPECT_EQ(text_exponent(unendlich, 5), "+???");
  EXPECT_EQ(text_exponent(-unendlich, 5), "-???");
  EXPECT_EQ(text_exponent(nan, 5), "???");
  EXPECT_EQ(text_exponent_breit(nan, 23), std::string(20, ' ') + "???");
  EXPECT_EQ(text_exponent_breit(-unendlich, 14), std::string(10, ' ') + "-???");
  EXPECT_EQ(text_festkomma(unendlich, 8, 3), "    +???");
}

TEST(Zahltext, Ganzzahlen) {
  EXPECT_EQ(text_ganzzahl(7, 2), "07");
  EXPECT_EQ(text_ganzzahl(123, 2), "123");
  EXPECT_EQ(text_ganzzahl(-5, 3), "-005");
  EXPECT_EQ(text_ganzzahl(0), "0");
  EXPECT_EQ(text_ganzzahl(std::numeric_limits<long long>::min()), "-9223372036854775808");
}
