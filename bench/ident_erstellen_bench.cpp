// Generating step-response identification data: the dead-time step over 701 points on the grid evaluation of
// the source's partial fractions, beside the point-by-point evaluation it replaced.
#include <benchmark/benchmark.h>

#include "identifikation/U5_Erstellen_kern.h"
#include "modell/Urechne_antworten.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

// The closed PT3 loop with kp 4 (a complex pole pair), 701 points over 0 … 30.
Tesa_erstellung pt3_quelle() {
  globale_vorgaben_setzen();
  test::pt3_regelkreis_setzen(4);
  test::sprungeingang_setzen();
  zeit_min = 0;
  zeit_max = 30;
  anzahl_zeitpunkte = 701;
  Tesa_erstellung e;
  esa_quelle_berechnen(e);
  return e;
}

void BM_esa_totzeit_gitter(benchmark::State& state) {
  Tesa_erstellung e = pt3_quelle();
  for (auto _ : state) {
    esa_totzeit_anwenden(e, 1.37L * e.dt);
    benchmark::DoNotOptimize(e.totzeit[e.anzahl]);
  }
}
BENCHMARK(BM_esa_totzeit_gitter);

// The plain predecessor: y(t_k − Ttot) point by point.
void BM_esa_totzeit_punktweise(benchmark::State& state) {
  Tesa_erstellung e = pt3_quelle();
  const extended ttot = 1.37L * e.dt;
  for (auto _ : state) {
    for (long k = 1; k <= e.anzahl; ++k)
      e.totzeit[k] = e.t[k] < ttot ? 0
                                   : zeitwert_berechnen(e.pole_re, e.pole_im, e.res_re, e.res_im, e.vielfachheit,
                                                        e.pole_anzahl, e.t[k] - ttot);
    benchmark::DoNotOptimize(e.totzeit[e.anzahl]);
  }
}
BENCHMARK(BM_esa_totzeit_punktweise);

}  // namespace
