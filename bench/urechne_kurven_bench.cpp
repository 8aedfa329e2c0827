// Speed of the curve loops: step responses and a Bode curve end to end, and a Monte-Carlo family of 500 runs.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

// Step response over 0 … 30 at 701 points, loop closed, W → X.
void sprungantwort_vorbereiten() {
  globale_vorgaben_setzen();
  zeit_min = 0;
  zeit_max = 30;
  anzahl_zeitpunkte = 701;
  anzahl_frequenzpunkte = 701;
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
  var_block = 0;
  mc_aktiv = 0;
  bild_art = ansicht_zeit;
  test::sprungeingang_setzen();
}

// P(Kp 2) with the plant 1/((1 + s)(1 + 0.5 s)(1 + 0.2 s)).
void kreis_grad_3() {
  sprungantwort_vorbereiten();
  test::pt3_regelkreis_setzen(2);
}

void ergebnis_pruefen(benchmark::State& state) {
  if (rechnung_ok != 1) state.SkipWithError("Rechnung fehlgeschlagen");
}

void BM_sprungantwort_grad_3(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_grad_3();
  for (auto _ : state) {
    zeitverlaeufe_berechnen();
    benchmark::DoNotOptimize(kurven_speicher[2][701]);
  }
  ergebnis_pruefen(state);
}
BENCHMARK(BM_sprungantwort_grad_3)->Unit(benchmark::kMillisecond);

// A closed loop of degree 12: four PT2 a in the plant, two in the feedback path, P(Kp 0.2).
void BM_sprungantwort_grad_12(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  sprungantwort_vorbereiten();
  block_mit_vorgaben_setzen(6, 2, {0.2L});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 0.5L});
  block_mit_vorgaben_setzen(8, 14, {1, 0.8L, 0.3L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.6L, 0.25L});
  block_mit_vorgaben_setzen(10, 14, {1, 0.4L, 0.15L});
  block_mit_vorgaben_setzen(11, 14, {1, 0.1L, 0.05L});
  block_mit_vorgaben_setzen(12, 14, {1, 0.07L, 0.02L});
  for (auto _ : state) {
    zeitverlaeufe_berechnen();
    benchmark::DoNotOptimize(kurven_speicher[2][701]);
  }
  ergebnis_pruefen(state);
}
BENCHMARK(BM_sprungantwort_grad_12)->Unit(benchmark::kMillisecond);

void BM_bode_grad_3(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_grad_3();
  for (auto _ : state) {
    frequenzgaenge_berechnen(1);
    benchmark::DoNotOptimize(kurven_speicher[3][701]);
  }
  ergebnis_pruefen(state);
}
BENCHMARK(BM_bode_grad_3)->Unit(benchmark::kMillisecond);

// 500 step responses of P(Kp 1) with three PT2 a in the plant (closed loop of degree 6), the plant scattered
// by the built-in scatter within ±5 %; the family restores the nominal blocks itself.
void BM_monte_carlo_500_grad_6(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  sprungantwort_vorbereiten();
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 0.5L});
  block_mit_vorgaben_setzen(8, 14, {1, 0.8L, 0.3L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.6L, 0.25L});
  mc_mit_toleranz.fuellen(0);
  mc_mit_toleranz[mc_gruppe_von(7)] = 1;
  mc_tol_strecke = 0.05L;
  mc_aktiv = 1;
  mc_anzahl = 500;
  for (auto _ : state) {
    zeitverlaeufe_berechnen();
    benchmark::DoNotOptimize(kurven_speicher[501][701]);
  }
  ergebnis_pruefen(state);
  mc_mit_toleranz.fuellen(0);
  mc_aktiv = 0;
}
BENCHMARK(BM_monte_carlo_500_grad_6)->Unit(benchmark::kMillisecond);

}  // namespace
