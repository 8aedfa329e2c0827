// Cost of building the loop's transfer function and of the Routh test, per call.
#include <benchmark/benchmark.h>

#include "stabilitaet/U6_Stabil_routh_kern.h"
#include "modell/Urechne.h"

using namespace zadov;

namespace {

// A loop with a PIDT1 controller, a fourth-order plant, a PT2 filter, two feedback blocks and a disturbance
// path: closed-loop denominator of degree 12 for input W.
void regelkreis_aufbauen() {
  globale_vorgaben_setzen();
  auto setzen = [](long i, Tbyte typ, std::initializer_list<extended> par) {
    block_daten[i].typ = typ;
    long j = 1;
    for (extended p : par) block_daten[i].par[j++] = p;
  };
  setzen(1, 13, {1, 2});
  setzen(5, 15, {1, 0.5, 0.1});
  setzen(6, 12, {2, 3, 0.5, 0.1});
  setzen(7, 13, {2, 3});
  setzen(8, 14, {1, 1, 0.5});
  setzen(9, 16, {1, 2, 0.7});
  setzen(11, 13, {1, 0.2});
  setzen(12, 7, {1, 0.5, 0.25});
}

void BM_uebertragungsfunktion(benchmark::State& state) {
  regelkreis_aufbauen();
  for (auto _ : state) {
    alle_teilpolynome_berechnen();
    benchmark::DoNotOptimize(uebertragungsfunktion_berechnen(1, 1, 4, uebertragungsfunktion_zaehler,
                                                             uebertragungsfunktion_nenner));
  }
}
BENCHMARK(BM_uebertragungsfunktion);

// The same through the curve loops' path, which forms only the parts the selection reads (all but the
// disturbance path here).
void BM_uebertragungsfunktion_auswahl(benchmark::State& state) {
  regelkreis_aufbauen();
  for (auto _ : state) {
    teilpolynome_fuer_auswahl_berechnen(1, 1, 4);
    benchmark::DoNotOptimize(uebertragungsfunktion_berechnen(1, 1, 4, uebertragungsfunktion_zaehler,
                                                             uebertragungsfunktion_nenner));
  }
}
BENCHMARK(BM_uebertragungsfunktion_auswahl);

void BM_regelkreis_stabilitaet(benchmark::State& state) {
  regelkreis_aufbauen();
  alle_teilpolynome_berechnen();
  (void)uebertragungsfunktion_berechnen(1, 1, 4, uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner);
  for (auto _ : state) benchmark::DoNotOptimize(regelkreis_stabilitaet_pruefen());
}
BENCHMARK(BM_regelkreis_stabilitaet);

}  // namespace
