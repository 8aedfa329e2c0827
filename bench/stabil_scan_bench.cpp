// Cost of the stability scans: the map over two controller parameters at its full grid, and the scan along
// the variable parameter with its refinement.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "stabilitaet/U6_Stabil_scan_kern.h"

using namespace zadov;

namespace {

// Controller `typ` with the given parameters in front of 1/(1 + s)³, the loop closed, W to X.
void pt3_kreis(Tbyte typ, std::initializer_list<extended> regler) {
  globale_vorgaben_setzen();
  bloecke_vorgeben();
  const auto setzen = [](long nr, Tbyte t, std::initializer_list<extended> par) {
    block_daten[nr].typ = t;
    block_daten[nr].anzahl = typ_katalog[t].anzpar;
    block_daten[nr].par = typ_katalog[t].vorpar;
    long j = 1;
    for (extended p : par) block_daten[nr].par[j++] = p;
  };
  setzen(6, typ, regler);
  for (long nr : {7, 8, 9}) setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
}

// PI b (Kr 1) over Kp and Ki, 0.1 … 1.0 each: 3136 points; items are points.
void BM_karte_56x56(benchmark::State& state) {
  pt3_kreis(5, {1, 0.5L, 0.5L});
  for (auto _ : state) {
    const Tkarte karte = reg_par_karte_rechnen({2, 3, 0.1L, 1.0L, 0.1L, 1.0L});
    benchmark::DoNotOptimize(karte.fertige_zeilen);
  }
  state.SetItemsProcessed(state.iterations() * karte_punkte * karte_punkte);
}
BENCHMARK(BM_karte_56x56)->Unit(benchmark::kMillisecond);

// P gain 1 … 20 on the same plant: 101 points and the refinement of the one limit at Kp = 8.
void BM_var_par_scan(benchmark::State& state) {
  pt3_kreis(2, {1});
  var_block = 6;
  var_parameter = 1;
  var_werte.werte = {1, 5, 10, 20};
  for (auto _ : state) {
    const Tvar_par_scan scan = var_par_scannen();
    benchmark::DoNotOptimize(scan.grenzen.wert[1]);
  }
}
BENCHMARK(BM_var_par_scan)->Unit(benchmark::kMillisecond);

}  // namespace
