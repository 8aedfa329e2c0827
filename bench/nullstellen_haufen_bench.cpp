// The root finder over the stored clusters of close simple roots (rounded multiple roots,
// tests/kern/nullstellen_haufen_referenz.inc): the processor time per polynomial over the whole table
// (je_polynom_ms), and the slowest polynomial's (its fastest run over the iterations) as schlechteste_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"

using namespace zadov;

namespace {

struct gerundetes_polynom {
  int saat, nr;
  std::initializer_list<const char*> koeffizienten;
  std::initializer_list<std::array<const char*, 2>> wurzeln;
};

const gerundetes_polynom polynome[] = {
#include "tests/kern/nullstellen_haufen_referenz.inc"
};

// The thread's processor time: the machine's other load does not count.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void BM_nullstellen_haufen_tabelle(benchmark::State& state) {
  std::vector<Tmp_polynom> p;
  for (const gerundetes_polynom& f : polynome) {
    Tmp_polynom q;
    int grad = -1;
    for (const char* a : f.koeffizienten) extended_in_mp(q[++grad], std::strtold(a, nullptr));
    p.push_back(q);
  }
  std::vector<double> schnellste(p.size(), std::numeric_limits<double>::infinity());
  double summe = 0;
  std::uint8_t n = 0, ok = 1;
  extended lead = 0;
  Tnullstellen re, im;
  for (auto _ : state) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const double start = cpu_ms();
      MP_NULLSTELLE(p[i], n, lead, re, im, ok);
      benchmark::DoNotOptimize(re);
      const double dauer = cpu_ms() - start;
      schnellste[i] = std::min(schnellste[i], dauer);
      summe += dauer;
      if (ok != 1) state.SkipWithError("Nullstellensuche gescheitert");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.size()));
  state.counters["je_polynom_ms"] =
      summe / static_cast<double>(state.iterations() * static_cast<std::int64_t>(p.size()));
  state.counters["schlechteste_ms"] = *std::max_element(schnellste.begin(), schnellste.end());
}
BENCHMARK(BM_nullstellen_haufen_tabelle)->Unit(benchmark::kMillisecond);

}  // namespace
