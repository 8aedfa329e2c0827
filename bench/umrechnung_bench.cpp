// One conversion of a degree-22 sum form: roots, product form, partial fractions and the summands of f(t).
#include <benchmark/benchmark.h>

#include "modell/Uglobal.h"
#include "modell/Urechne_antworten.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

// N = Π (s² + 2a_k s + a_k² + k²), a_k = 0.5 + 0.25k, k = 1..11 (eleven distinct pairs); Z = Π (s + 0.3k),
// k = 1..10.
void grad22_setzen() {
  Tpolynom N{}, Z{};
  N[0] = 1;
  Z[0] = 1;
  for (int k = 1; k <= 11; ++k) {
    const extended a = 0.5L + 0.25L * k;
    Tpolynom f{};
    f[0] = a * a + k * k;
    f[1] = 2 * a;
    f[2] = 1;
    polynom_produkt(N, N, f, 1, 1);
  }
  for (int k = 1; k <= 10; ++k) {
    Tpolynom f{};
    f[0] = 0.3L * k;
    f[1] = 1;
    polynom_produkt(Z, Z, f, 1, 1);
  }
  zaehler_koeffizienten = Z;
  nenner_koeffizienten = N;
}

void BM_umrechnung_summenform_grad22(benchmark::State& state) {
  globale_vorgaben_setzen();
  grad22_setzen();
  for (auto _ : state) {
    if (!summe_umrechnen()) {
      state.SkipWithError("Umrechnung abgelehnt");
      break;
    }
    benchmark::DoNotOptimize(zeit_summanden_bilden());
  }
}
BENCHMARK(BM_umrechnung_summenform_grad22)->Unit(benchmark::kMillisecond);

}  // namespace
