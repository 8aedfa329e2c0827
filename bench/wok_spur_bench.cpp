// The root locus without the window: preparation, window and the tracer with the model's closed-loop poles,
// the part of the root-locus screen that is arithmetic.
#include <benchmark/benchmark.h>

#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

// P(Kp 0.5) with twelve first-order lags T = 0.1 … 1.2, the loop of the screen's benchmark.
void zwoelf_setzen() {
  globale_vorgaben_setzen();
  wok_gitter_fest = 0;
  block_mit_vorgaben_setzen(6, 2, {0.5L});
  block_mit_vorgaben_setzen(7, 14, {1, 0.1L, 0.2L});
  block_mit_vorgaben_setzen(8, 14, {1, 0.3L, 0.4L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.5L, 0.6L});
  extended a[7] = {1, 0, 0, 0, 0, 0, 0};
  for (int t = 7; t <= 12; ++t) {
    const extended T = t / 10.0L;
    for (int k = 6; k >= 1; --k) a[k] += T * a[k - 1];
  }
  block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
}

void BM_wok_spur_zwoelf(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  zwoelf_setzen();
  int versuche = 0;
  for (auto _ : state) {
    if (!wok_vorbereiten()) state.SkipWithError("Vorbereitung abgewiesen");
    const Twok_spur_ergebnis erg = wok_spur_verfolgen(
        wok_spur_eingabe(wok_fenster_setzen()),
        [](extended k, Tnullstellen& re, Tnullstellen& im, int& n) {
          Tbyte ok = 0;
          wok_pole_berechnen(re, im, ok, k);
          n = grad_nenner;
          return ok != 0;
        },
        [](extended, extended re1, extended, extended, extended) { benchmark::DoNotOptimize(re1); });
    if (erg.fehlgeschlagen) state.SkipWithError("Wurzelsuche fehlgeschlagen");
    versuche = erg.versuche;
  }
  state.counters["versuche"] = versuche;
}
BENCHMARK(BM_wok_spur_zwoelf)->Unit(benchmark::kMillisecond);

}  // namespace
