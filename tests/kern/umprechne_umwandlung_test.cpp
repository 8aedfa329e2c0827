// The integer conversions between extended values and multi-precision numbers against the conversions through
// the exponent text, on the extremes of both ranges, on rounding ties and on many random values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "modell/Umprechne.h"

using namespace zadov;

namespace {

using grenzen = std::numeric_limits<extended>;

// Bit for bit, so that -0 and +0 differ.
bool gleiche_bits(extended a, extended b) { return std::memcmp(&a, &b, 10) == 0; }

std::string zeige(extended x) {
  std::string t;
  zahl_in_etext(t, x);
  return t;
}

void extended_vergleichen(extended x, int& abweichungen) {
  Tmp_zahl schnell, text;
  extended_in_mp(schnell, x);
  extended_in_mp_ueber_text(text, x);
  if (!(schnell == text) && ++abweichungen <= 5) ADD_FAILURE() << "extended_in_mp(" << zeige(x) << ")";
}

void mp_vergleichen_mit_text(const Tmp_zahl& a, int& abweichungen) {
  const extended schnell = mp_in_extended(a), text = mp_in_extended_ueber_text(a);
  if (!gleiche_bits(schnell, text) && ++abweichungen <= 5) {
    std::string t;
    mp_in_text(a, t);
    ADD_FAILURE() << "mp_in_extended(" << t << "): " << zeige(schnell) << " statt " << zeige(text);
  }
}

Tmp_zahl zahl(std::uint8_t vorzeichen, std::int32_t exponent, std::initializer_list<std::int64_t> gruppen) {
  Tmp_zahl z;
  z.vorzeichen = vorzeichen;
  z.exponent = exponent;
  int k = 0;
  for (std::int64_t g : gruppen) z.g[k++] = g;
  return z;
}

}  // namespace

TEST(UmprechneUmwandlung, ExtendedInMpAnDenGrenzenUndBeiGleichstand) {
  const extended werte[] = {
      0.0L, -0.0L, 1, -1, 0.5L, 0.1L, 0.7L, 1.2L, 1234.5L, 0.001L, 2, 10, 1e8L, 1e-8L, 99999999, 100000000,
      grenzen::max(), -grenzen::max(), grenzen::min(), -grenzen::min(), grenzen::denorm_min(),
      -grenzen::denorm_min(), grenzen::min() / 3, grenzen::infinity(), -grenzen::infinity(), grenzen::quiet_NaN(),
      18446744073709551615.0L, 18446744073709551616.0L,
      // 19 significant digits with a final 5: exact ties of the 18-digit text, rounded to the even digit.
      1000000000000000005.0L, 1000000000000000015.0L, 999999999999999995.0L, 123456789012345675.0L,
      // Just below a power of ten, where rounding adds a digit.
      0.99999999999999999999L, 9.9999999999999999999e100L, 9.9999999999999999999e-100L,
      // Decimal exponents at the group boundaries and the ends of the exponent range.
      1e7L, 1e-7L, 1e15L, 1e16L, 1e-15L, 1e-16L, 1e4488L, 1e-4488L, 1e4932L, 1e-4931L, 1e-4950L,
      3.14159265358979323846L, 2.71828182845904523536L, 1.0L / 3, 2.0L / 3, 1e300L / 7, 1e-300L / 7};
  int abweichungen = 0;
  for (extended x : werte) extended_vergleichen(x, abweichungen);
  for (int e = -4951; e <= 4932; ++e) {
    const extended p = std::pow(10.0L, static_cast<extended>(e));
    extended_vergleichen(p, abweichungen);
    extended_vergleichen(std::nextafter(p, 0.0L), abweichungen);
    extended_vergleichen(-std::nextafter(p, grenzen::infinity()), abweichungen);
  }
  for (int e = -16445; e <= 16383; e += 7) extended_vergleichen(std::ldexp(1.0L, e), abweichungen);
  EXPECT_EQ(abweichungen, 0);
}

TEST(UmprechneUmwandlung, ExtendedInMpZufaelligeWerte) {
  std::mt19937_64 zufall(160548);
  int abweichungen = 0;
  for (int n = 0; n < 300000; ++n) {
    // Any mantissa at any binary exponent, and decimal-looking values as block parameters are.
    const extended x = std::ldexp(static_cast<extended>(zufall() | (1ULL << 63)),
                                  static_cast<int>(zufall() % 32800) - 16440 - 63);
    extended_vergleichen(n % 2 ? x : -x, abweichungen);
    const extended d = static_cast<extended>(zufall() % 100000000) /
                       std::pow(10.0L, static_cast<extended>(static_cast<int>(zufall() % 40) - 20));
    extended_vergleichen(d, abweichungen);
  }
  EXPECT_EQ(abweichungen, 0);
}

TEST(UmprechneUmwandlung, MpInExtendedAnDenGrenzen) {
  const Tmp_zahl werte[] = {
      Tmp_zahl{},
      zahl(255, 0, {}),  // 0 - 0: the text "-0.0…" is read as -0
      mp_eins, mp_eps, mp_schwelle, mp_grad_schwelle, mp_maximum,
      zahl(255, 561, {9, 99999999, 99999999, 99999999}),
      zahl(1, 600, {12345678, 1}), zahl(255, -600, {1}),  // exponent magnitude limited to 561
      zahl(1, -561, {1}), zahl(1, -561, {0, 0, 0, 1}), zahl(1, 562, {99999999, 99999999, 99999999, 99999999}),
      zahl(1, 0, {99999999, 99999999, 99999999, 99999999, 99999999}),  // g4 … g8 do not count
      zahl(1, 0, {1, 0, 0, 0, 99999999, 99999999}), zahl(1, -1, {50000000}), zahl(1, 0, {0, 50000000}),
      // Ties between two extended values: 2^64 + 1 and 2^65 + 2 lie halfway.
      zahl(1, 2, {1844, 67440737, 9551617}), zahl(1, 2, {3689, 34881474, 19103234}),
      zahl(1, 0, {1, 0, 0, 1}), zahl(255, 3, {7, 12345678, 87654321, 11111111}),
      // Groups outside the normal range: the text shows other digits, and the integer routine steps aside.
      zahl(1, 0, {1, -5, 0, 0}), zahl(1, 0, {100000000, 0, 0, 0}), zahl(1, 0, {5, 0, 123456789, 0})};
  int abweichungen = 0;
  for (const Tmp_zahl& a : werte) mp_vergleichen_mit_text(a, abweichungen);
  EXPECT_EQ(abweichungen, 0);
}

TEST(UmprechneUmwandlung, MpInExtendedZufaelligeWerte) {
  std::mt19937_64 zufall(4711);
  int abweichungen = 0;
  for (int n = 0; n < 300000; ++n) {
    Tmp_zahl a;
    a.vorzeichen = zufall() % 2 ? 1 : 255;
    a.exponent = static_cast<std::int32_t>(zufall() % 1141) - 570;
    const int art = static_cast<int>(zufall() % 4);
    for (int k = 0; k <= 8; ++k) {
      const std::int64_t g = static_cast<std::int64_t>(zufall() % 100000000);
      a.g[k] = art == 1 ? g % 10 : art == 2 ? (k < 2 ? g : 0) : art == 3 ? 99999999 - g % 2 : g;
    }
    if (a.g[0] == 0) a.g[0] = 1 + static_cast<std::int64_t>(zufall() % 99999999);
    mp_vergleichen_mit_text(a, abweichungen);
  }
  EXPECT_EQ(abweichungen, 0);
}
