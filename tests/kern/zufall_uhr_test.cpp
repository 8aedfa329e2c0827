// The pseudo-random generator and the clock service with its date and time texts.
#include "plattform/Uhr.h"
#include "plattform/Zufall.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zadov;

namespace {
// Installs a fixed clock for the lifetime of the object.
struct feste_uhr {
  explicit feste_uhr(ortszeit t) { uhr_setzen([t] { return t; }); }
  ~feste_uhr() { uhr_setzen(nullptr); }
};

std::vector<extended> folge(int n) {
  std::vector<extended> werte;
  for (int i = 0; i < n; ++i) werte.push_back(zufall());
  return werte;
}
}  // namespace

TEST(Zufall, GleicheSaatGibtGleicheFolge) {
  zufall_setzen(160548);
  const auto erste = folge(50);
  zufall_setzen(160548);
  EXPECT_EQ(folge(50), erste);
  zufall_setzen(160549);
  EXPECT_NE(folge(50), erste);
}

TEST(Zufall, ErsterWertDerReferenzfolge) {
  // SplitMix64 from state 0: the first output is 0xE220A8397B1DCDAF (the published reference sequence),
  // scaled by 2^-64.
  zufall_setzen(0);
  EXPECT_EQ(zufall(), static_cast<extended>(0xE220A8397B1DCDAFULL) / 18446744073709551616.0L);
}

TEST(Zufall, WerteGleichverteiltInHalboffenemIntervall) {
  zufall_setzen(12345);
  constexpr int n = 100000;
  int faecher[10] = {};
  extended summe = 0;
  for (int i = 0; i < n; ++i) {
    const extended r = zufall();
    ASSERT_GE(r, 0.0L);
    ASSERT_LT(r, 1.0L);
    summe += r;
    ++faecher[static_cast<int>(r * 10)];
  }
  // Mean 1/2 with standard error 1/sqrt(12 n) ~ 0.0009; each tenth 10000 +- 95 (binomial): bounds at ~5 sigma.
  EXPECT_NEAR(summe / n, 0.5L, 0.005L);
  for (int f : faecher) EXPECT_NEAR(f, n / 10, 500);
}

TEST(Zufall, SaatAusDerUhr) {
  {
    feste_uhr u({2024, 3, 7, 14, 5, 9, 250});
    zufall_aus_uhr();
    const auto a = folge(5);
    zufall_aus_uhr();
    EXPECT_EQ(folge(5), a);
  }
  feste_uhr u({2024, 3, 7, 14, 5, 9, 251});
  zufall_setzen(20240307140509251ULL);  // the moment packed as yyyymmddhhnnssmmm
  const auto erwartet = folge(5);
  zufall_aus_uhr();
  EXPECT_EQ(folge(5), erwartet);
}

TEST(Uhr, DatumsstempelUndTexteFuerFesteUhr) {
  {
    feste_uhr u({2024, 3, 7, 14, 5, 0, 0});
    EXPECT_EQ(datum_zeit_text(), " 07.03.24_14:05");
  }
  feste_uhr u({2024, 3, 1, 9, 5, 7, 0});
  EXPECT_EQ(datum_zeit_text(), " 01.03.24_09:05");
  EXPECT_EQ(datum_zeit_text().size(), 15u);
  const ortszeit t = uhr_jetzt();
  EXPECT_EQ(text_datum(t), "01.03.24");
  EXPECT_EQ(text_uhrzeit(t), "09:05:07");
  EXPECT_EQ(text_uhrzeit_kurz(t), "09:05");
  EXPECT_EQ(text_datum({2000, 12, 31, 23, 59, 59, 0}), "31.12.00");
}

TEST(Uhr, OhneTestuhrDieSystemzeit) {
  uhr_setzen(nullptr);
  const ortszeit t = uhr_jetzt();
  EXPECT_GE(t.jahr, 2020);
  EXPECT_GE(t.monat, 1);
  EXPECT_LE(t.monat, 12);
  EXPECT_EQ(datum_zeit_text().size(), 15u);
}
