// Checked array access, the index guard every loop table pays for.
#include <benchmark/benchmark.h>

#include "plattform/Typen.h"

static void BM_feld_zugriff(benchmark::State& state) {
  zadov::feld<zadov::extended, 0, 701> f{};
  for (auto _ : state) {
    zadov::extended s = 0;
    for (long i = 0; i <= 701; ++i) s += f[i];
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_feld_zugriff);
