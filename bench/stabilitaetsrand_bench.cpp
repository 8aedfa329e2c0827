// Speed of the margin computation, which the overview repeats on every full redraw.
#include <benchmark/benchmark.h>

#include "plattform/Meldungen.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

// The open PT3 loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)) over 0.001 … 1000 at 701 points: the sweep and both
// refinements.
void BM_stabilitaetsrand_pt3(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  globale_vorgaben_setzen();
  test::referenzkreis("pt3_kp2").setzen();
  kreis_geschlossen = 0;
  anzahl_frequenzpunkte = 701;
  bool ok = true;
  for (auto _ : state) {
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    ok = ok && r.durchtritt.gefunden && r.phase_180.gefunden;
    benchmark::DoNotOptimize(r.faktor);
  }
  if (!ok) state.SkipWithError("Ränder nicht gefunden");
}
BENCHMARK(BM_stabilitaetsrand_pt3)->Unit(benchmark::kMicrosecond);

}  // namespace
