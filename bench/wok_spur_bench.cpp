// The root locus without the window: preparation, window and the tracer with the model's closed-loop poles,
// the part of the root-locus screen that is arithmetic.
#include <benchmark/benchmark.h>

#include "bench/zwoelf_verzoegerungen.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/Upolnull_kern.h"

using namespace zadov;

namespace {

void BM_wok_spur_zwoelf(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  globale_vorgaben_setzen();
  wok_gitter_fest = 0;
  bench::zwoelf_verzoegerungen_setzen();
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
