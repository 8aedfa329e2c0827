// Multi-precision arithmetic: one product, one quotient, one 12 x 10 polynomial product.
#include <benchmark/benchmark.h>

#include "modell/Umprechne.h"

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
