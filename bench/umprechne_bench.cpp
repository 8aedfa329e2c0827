// Multi-precision arithmetic: one product, one quotient, one 12 x 10 polynomial product.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Umprechne_wurzelpruefung.h"

using namespace zadov;

namespace {

Tmp_zahl volle_zahl(std::int64_t start, std::int32_t exponent) {
  Tmp_zahl z;
  z.exponent = exponent;
  for (int k = 0; k <= 8; ++k) z.g[k] = (start * (k + 7) * 7919 + 12345678LL * k) % 100000000;
  if (z.g[0] == 0) z.g[0] = 1;
  return z;
}

Tmp_polynom volles_polynom(int grad, std::int64_t start) {
  Tmp_polynom p;
  for (int i = 0; i <= grad; ++i) p[i] = volle_zahl(start + i, i - grad / 2);
  return p;
}

void BM_mp_multiplizieren(benchmark::State& state) {
  Tmp_zahl a = volle_zahl(31, 2), b = volle_zahl(77, -3), r;
  for (auto _ : state) {
    mp_multiplizieren(a, b, r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_mp_multiplizieren);

void BM_mp_dividieren(benchmark::State& state) {
  Tmp_zahl a = volle_zahl(31, 2), b = volle_zahl(77, -3), r;
  for (auto _ : state) {
    mp_dividieren(a, b, r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_mp_dividieren);

void BM_mp_polynomprodukt_12x10(benchmark::State& state) {
  const Tmp_polynom p1 = volles_polynom(12, 5), p2 = volles_polynom(10, 99);
  Tmp_polynom r;
  for (auto _ : state) {
    const bool passt = mp_polynome_multiplizieren(mp_eins, p1, mp_eins, p2, r);
    benchmark::DoNotOptimize(passt);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_mp_polynomprodukt_12x10);

}  // namespace

// Root finder: degree 6 and degree 22 polynomials from known roots, as a loop would produce them.
namespace {

Tmp_polynom aus_wurzeln(std::initializer_list<extended> reell, std::initializer_list<std::pair<extended, extended>> paare) {
  Tmp_polynom p;
  p[0] = mp_eins;
  for (extended r : reell) {
    Tmp_polynom f;
    extended_in_mp(f[0], -r);
    f[1] = mp_eins;
    if (!mp_polynome_multiplizieren(mp_eins, p, mp_eins, f, p)) std::abort();
  }
  for (const auto& [a, b] : paare) {
    Tmp_polynom f;
    extended_in_mp(f[0], a * a + b * b);
    extended_in_mp(f[1], -2 * a);
    f[2] = mp_eins;
    if (!mp_polynome_multiplizieren(mp_eins, p, mp_eins, f, p)) std::abort();
  }
  return p;
}

// The search as the loops call it, or (suche_72) with every Newton step in 72 digits, the search it matches
// bit for bit: the pair shows in one run what the steps in extended save.
using suche = void (*)(const Tmp_polynom&, std::uint8_t&, extended&, Tnullstellen&, Tnullstellen&, std::uint8_t&);
void mp_nullstelle(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                   std::uint8_t& ok) {
  MP_NULLSTELLE(p, n, lead, re, im, ok);
}

void nullstellen_messen(benchmark::State& state, const Tmp_polynom& p, suche s = mp_nullstelle) {
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  Tnullstellen re, im;
  for (auto _ : state) {
    s(p, n, lead, re, im, ok);
    benchmark::DoNotOptimize(re);
  }
  if (ok != 1) state.SkipWithError("Nullstellensuche gescheitert");
}

void nullstellen_paar(benchmark::State& state, const Tmp_polynom& p) {
  nullstellen_messen(state, p, state.range(0) == 0 ? mp_nullstelle : mp_nullstellen_ohne_vorlauf);
}

// s (prod (1 + 0.1 k s), k = 1 ... 20, + 0.5): the denominator of the twenty-lag loop's step response.
Tmp_polynom zwanzig_verzoegerungen() {
  Tmp_polynom p;
  p[0] = mp_eins;
  for (int k = 1; k <= 20; ++k) {
    Tmp_polynom f;
    f[0] = mp_eins;
    extended_in_mp(f[1], k / 10.0L);
    if (!mp_polynome_multiplizieren(mp_eins, p, mp_eins, f, p)) std::abort();
  }
  Tmp_zahl halb;
  extended_in_mp(halb, 0.5L);
  p[0] = plus(p[0], halb);
  for (int i = 21; i >= 1; --i) p[i] = p[i - 1];
  p[0] = Tmp_zahl{};
  return p;
}

void BM_nullstellen_grad6(benchmark::State& state) {
  nullstellen_messen(state, aus_wurzeln({-0.5L, -2, -10, -30}, {{-1, 3}}));
}
BENCHMARK(BM_nullstellen_grad6);

void BM_nullstellen_grad22(benchmark::State& state) {
  nullstellen_messen(state, aus_wurzeln({-0.001L, -0.002L, -0.005L, -0.02L, -0.05L, -0.2L, -0.5L, -2, -5, -20, -50,
                                         -200, -500, -1000},
                                        {{-0.01L, 0.02L}, {-1, 3}, {-30, 10}, {-300, 400}}));
}
BENCHMARK(BM_nullstellen_grad22);

// A fivefold root among simple ones, and four distinct poles 3.15e-7 apart (PT1 blocks with close time
// constants): the two cases in which the search has to tell a multiple root from a cluster.
void BM_nullstellen_fuenffach(benchmark::State& state) {
  nullstellen_messen(state, aus_wurzeln({-0.25L, -0.25L, -0.25L, -0.25L, -0.25L, -1.5L, -3}, {{-0.5L, 0.75L}}));
}
BENCHMARK(BM_nullstellen_fuenffach);

void BM_nullstellen_cluster(benchmark::State& state) {
  nullstellen_messen(state, aus_wurzeln({-1 / 2.6L, -1 / 2.600000819L, -1 / 2.600001638L, -1 / 2.600002457L, -0.1L}, {}));
}
BENCHMARK(BM_nullstellen_cluster);

// Argument 0: MP_NULLSTELLE; 1: the same search with every step in 72 digits.
void BM_nullstellen_paar_grad22(benchmark::State& state) {
  nullstellen_paar(state, aus_wurzeln({-0.001L, -0.002L, -0.005L, -0.02L, -0.05L, -0.2L, -0.5L, -2, -5, -20, -50,
                                       -200, -500, -1000},
                                      {{-0.01L, 0.02L}, {-1, 3}, {-30, 10}, {-300, 400}}));
}
BENCHMARK(BM_nullstellen_paar_grad22)->Arg(0)->Arg(1);

void BM_nullstellen_paar_zwanzig_verzoegerungen(benchmark::State& state) {
  nullstellen_paar(state, zwanzig_verzoegerungen());
}
BENCHMARK(BM_nullstellen_paar_zwanzig_verzoegerungen)->Arg(0)->Arg(1);

void BM_nullstellen_paar_fuenffach(benchmark::State& state) {
  nullstellen_paar(state, aus_wurzeln({-0.25L, -0.25L, -0.25L, -0.25L, -0.25L, -1.5L, -3}, {{-0.5L, 0.75L}}));
}
BENCHMARK(BM_nullstellen_paar_fuenffach)->Arg(0)->Arg(1);

void BM_nullstellen_paar_cluster(benchmark::State& state) {
  nullstellen_paar(state,
                   aus_wurzeln({-1 / 2.6L, -1 / 2.600000819L, -1 / 2.600001638L, -1 / 2.600002457L, -0.1L}, {}));
}
BENCHMARK(BM_nullstellen_paar_cluster)->Arg(0)->Arg(1);

}  // namespace

namespace {
void BM_mp_addieren(benchmark::State& state) {
  Tmp_zahl a = volle_zahl(31, 2), b = volle_zahl(77, 1), r;
  b.vorzeichen = 255;
  for (auto _ : state) {
    mp_addieren(a, b, r);
    benchmark::DoNotOptimize(r);
    mp_addieren(r, a, r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_mp_addieren);
}  // namespace

// Conversions between extended values and multi-precision numbers, over a spread of magnitudes.
namespace {
const extended umwandlungs_werte[8] = {0.7L, -1.2L, 1234.5L, 3.3e-7L, -2.5e12L, 1.0L / 3, 6.02e23L, -1.6e-19L};

void BM_extended_in_mp(benchmark::State& state) {
  Tmp_zahl r;
  int i = 0;
  for (auto _ : state) {
    extended_in_mp(r, umwandlungs_werte[i++ & 7]);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_extended_in_mp);

void BM_mp_in_extended(benchmark::State& state) {
  Tmp_zahl z[8];
  for (int k = 0; k < 8; ++k) extended_in_mp(z[k], umwandlungs_werte[k] * 1.000000123L);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(mp_in_extended(z[i++ & 7]));
}
BENCHMARK(BM_mp_in_extended);
}  // namespace
