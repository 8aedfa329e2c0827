// The comparison loops end to end, from the block parameters to the 701 stored values through the curve loops.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "bench/zwoelf_verzoegerungen.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

// Step input, W → X, time 0 … 10 and frequency 0.001 … 1000 at 701 points each.
void kreis_vorbereiten(Tbyte geschlossen) {
  globale_vorgaben_setzen();
  zeit_min = 0;
  zeit_max = 10;
  anzahl_zeitpunkte = 701;
  omega_min = 0.001L;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 701;
  kreis_geschlossen = geschlossen;
  eingang_nr = 1;
  ausgang_nr = 4;
  var_block = 0;
  mc_aktiv = 0;
  bild_art = ansicht_zeit;
  test::sprungeingang_setzen();
}

// (a) P(Kp 2) with PT1 (1, 1), (1, 0.5), (1, 0.2).
void kreis_a(Tbyte geschlossen) {
  kreis_vorbereiten(geschlossen);
  block_mit_vorgaben_setzen(6, 2, {2});
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
}

// (b) P(Kp 0.5) with twelve first-order lags T = 0.1 … 1.2.
void kreis_b() {
  kreis_vorbereiten(1);
  bench::zwoelf_verzoegerungen_setzen();
}

// (e) P(Kp 0.5) with twenty first-order lags T = 0.1 … 2.0: three GRAD 6 blocks for 0.1 … 1.8, their
// denominators expanded here, and a PT2 a for 1.9 and 2.0; X(s) has the denominator degree 21.
void grad6_verzoegerungen(long block, int erste) {
  extended a[7] = {1, 0, 0, 0, 0, 0, 0};
  for (int t = erste; t < erste + 6; ++t) {
    const extended T = t / 10.0L;
    for (int k = 6; k >= 1; --k) a[k] += T * a[k - 1];
  }
  block_mit_vorgaben_setzen(block, 18, {1, 1, 0, 0, 0, 0, 0, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
}

void kreis_e() {
  kreis_vorbereiten(1);
  block_mit_vorgaben_setzen(6, 2, {0.5L});
  grad6_verzoegerungen(7, 1);
  grad6_verzoegerungen(8, 7);
  grad6_verzoegerungen(9, 13);
  block_mit_vorgaben_setzen(10, 14, {1, 1.9L, 2.0L});
}

void ergebnis_pruefen(benchmark::State& state) {
  if (rechnung_ok != 1) state.SkipWithError("Rechnung fehlgeschlagen");
}

void sprungantwort_messen(benchmark::State& state) {
  for (auto _ : state) {
    zeitverlaeufe_berechnen();
    benchmark::DoNotOptimize(kurven_speicher[2][701]);
  }
  ergebnis_pruefen(state);
}

void BM_a_sprungantwort_pt3(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_a(1);
  sprungantwort_messen(state);
}
BENCHMARK(BM_a_sprungantwort_pt3)->Unit(benchmark::kMicrosecond);

void BM_b_sprungantwort_zwoelf_verzoegerungen(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_b();
  sprungantwort_messen(state);
  if (anzahl_pole != 13) state.SkipWithError("X(s) hat nicht den Nennergrad 13");
}
BENCHMARK(BM_b_sprungantwort_zwoelf_verzoegerungen)->Unit(benchmark::kMicrosecond);

// The open loop (a) at the 701 frequencies: polar 1 magnitude and phase (Bode), 0 real and imaginary parts
// (Nyquist).
void frequenzgang_messen(benchmark::State& state, Tbyte polar) {
  meldungs_rekorder_aktiv meldungen;
  kreis_a(0);
  for (auto _ : state) {
    frequenzgaenge_berechnen(polar);
    benchmark::DoNotOptimize(kurven_speicher[3][701]);
  }
  ergebnis_pruefen(state);
}

void BM_c_bode_offen_pt3(benchmark::State& state) { frequenzgang_messen(state, 1); }
BENCHMARK(BM_c_bode_offen_pt3)->Unit(benchmark::kMicrosecond);

void BM_c_nyquist_offen_pt3(benchmark::State& state) { frequenzgang_messen(state, 0); }
BENCHMARK(BM_c_nyquist_offen_pt3)->Unit(benchmark::kMicrosecond);

void BM_e_sprungantwort_zwanzig_verzoegerungen(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_e();
  sprungantwort_messen(state);
  if (anzahl_pole != 21) state.SkipWithError("X(s) hat nicht den Nennergrad 21");
}
BENCHMARK(BM_e_sprungantwort_zwanzig_verzoegerungen)->Unit(benchmark::kMicrosecond);

// Every time constant of the plant times 1 + 0.2 (u − 0.5), u uniform in [0, 1).
void zeitkonstanten_streuen() {
  block_daten = block_daten_nominal;
  for (long b = 7; b <= 9; ++b)
    for (long j = 2; j <= 3; ++j) block_daten[b].par[j] = block_daten_nominal[b].par[j] * (1 + 0.2L * (zufall() - 0.5L));
}

void BM_d_monte_carlo_500(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_vorbereiten(1);
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 2});
  block_mit_vorgaben_setzen(8, 14, {1, 3, 0.5L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.2L, 0.1L});
  block_daten_nominal = block_daten;
  mc_streuung_setzen(zeitkonstanten_streuen);
  mc_aktiv = 1;
  mc_anzahl = 500;
  for (auto _ : state) {
    zeitverlaeufe_berechnen();
    block_daten = block_daten_nominal;
    benchmark::DoNotOptimize(kurven_speicher[501][701]);
  }
  ergebnis_pruefen(state);
  mc_streuung_setzen(nullptr);
  mc_aktiv = 0;
}
BENCHMARK(BM_d_monte_carlo_500)->Unit(benchmark::kMillisecond);

}  // namespace
