// The column-wise product against a plain step-by-step version of the product rule on many random operands.
#include <gtest/gtest.h>

#include <random>

#include "modell/Umprechne.h"

using namespace zadov;

namespace {

// The product rule taken literally: each group product a.g[i] * b.g[j] (i + j <= 8) becomes a
// two-group number and is added to the running sum, i from 8 down, inside j from 8 down.
Tmp_zahl produkt_schrittweise(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl r;
  if (a.g[0] == 0 || b.g[0] == 0) return r;
  const std::int64_t e = static_cast<std::int64_t>(a.exponent) + b.exponent;
  if (e > 561) {
    r = mp_maximum;
    r.vorzeichen = a.vorzeichen == b.vorzeichen ? 1 : 255;
    return r;
  }
  if (e < -561) return r;
  for (int i = 8; i >= 0; --i) {
    for (int j = 8; j >= 0; --j) {
      if (i + j > 8) continue;
      const std::int64_t p = a.g[i] * b.g[j];
      if (p == 0) continue;
      Tmp_zahl t;
      if (p / 100000000 > 0) {
        t.g[0] = p / 100000000;
        t.g[1] = p % 100000000;
        t.exponent = 1 - i - j;
      } else {
        t.g[0] = p;
        t.exponent = -i - j;
      }
      mp_addieren(t, r, r);
    }
  }
  r.exponent = static_cast<std::int32_t>(r.exponent + e);
  r.vorzeichen = a.vorzeichen == b.vorzeichen ? 1 : 255;
  return r;
}

// Groups drawn to provoke carries: uniform, all nines, near the group limit, small, zero.
std::int64_t gruppe(std::mt19937_64& zufall, int art) {
  switch (art) {
    case 0: return static_cast<std::int64_t>(zufall() % 100000000);
    case 1: return 99999999;
    case 2: return 99999999 - static_cast<std::int64_t>(zufall() % 1000);
    case 3: return static_cast<std::int64_t>(zufall() % 100);
    default: return 0;
  }
}

Tmp_zahl zufallszahl(std::mt19937_64& zufall) {
  Tmp_zahl z;
  const int art = static_cast<int>(zufall() % 6);
  for (int k = 0; k <= 8; ++k) z.g[k] = gruppe(zufall, art == 5 ? static_cast<int>(zufall() % 5) : art);
  if (z.g[0] == 0) z.g[0] = 1 + static_cast<std::int64_t>(zufall() % 99999999);
  z.exponent = static_cast<std::int32_t>(zufall() % 41) - 20;
  z.vorzeichen = zufall() % 2 ? 1 : 255;
  return z;
}

}  // namespace

TEST(UmprechneProdukt, SpaltenweiseGleichSchrittweise) {
  std::mt19937_64 zufall(4711);
  int abweichungen = 0;
  for (int n = 0; n < 200000; ++n) {
    const Tmp_zahl a = zufallszahl(zufall), b = zufallszahl(zufall);
    Tmp_zahl r;
    mp_multiplizieren(a, b, r);
    if (!(r == produkt_schrittweise(a, b)) && ++abweichungen <= 5) ADD_FAILURE() << "Operandenpaar " << n;
  }
  EXPECT_EQ(abweichungen, 0);
}

TEST(UmprechneProdukt, GrenzfaelleGleichSchrittweise) {
  Tmp_zahl neunen, eins_neunen;
  for (int k = 0; k <= 8; ++k) neunen.g[k] = 99999999;
  eins_neunen = neunen;
  eins_neunen.g[0] = 1;
  Tmp_zahl kurz;
  kurz.g[0] = 1;
  kurz.g[8] = 1;
  const Tmp_zahl faelle[] = {neunen, eins_neunen, kurz, mp_eins, mp_maximum};
  for (const auto& a : faelle) {
    for (const auto& b : faelle) {
      Tmp_zahl r;
      mp_multiplizieren(a, b, r);
      EXPECT_EQ(r, produkt_schrittweise(a, b));
    }
  }
}

// R := (s1 s2) P1 P2 applies the factor even when it is 1: a coefficient whose carry lifted it to the exponent
// 562 is beyond the product's limit, and 1 times it is the largest number (E_a + E_b = 562 > 561).
TEST(UmprechneProdukt, FaktorEinsWirktAufDenUebergelaufenenKoeffizienten) {
  Tmp_zahl a, b;
  a.g[0] = b.g[0] = 99999999;
  a.exponent = 281;
  b.exponent = 280;
  Tmp_polynom p1, p2;
  p1[0] = a;
  p2[0] = b;
  Tmp_zahl minus_eins = mp_eins;
  minus_eins.vorzeichen = 255;
  for (const Tmp_zahl& s : {mp_eins, minus_eins}) {
    Tmp_polynom r;
    ASSERT_TRUE(mp_polynome_multiplizieren(s, p1, s, p2, r));
    EXPECT_EQ(r[0], mp_maximum);
    for (long i = 1; i <= 22; ++i) EXPECT_EQ(r[i], Tmp_zahl{}) << i;
  }
}
