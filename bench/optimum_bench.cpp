// The optimiser's settling-time task as the menu runs it (five calls of the search) on three loops.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "bench/optimum_kreise.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_nullen_setzen;

namespace {

void rahmen_setzen() {
  bench::opt_rahmen_setzen(112);
  ziel_eps_anteil = 0.05L;
}

// A PID b on four PT1 blocks (bench/optimum_kreise.h).
void kreis_vier_pt1() {
  bench::opt_kreis_vier_pt1(112);
  ziel_eps_anteil = 0.05L;
}

// A PID b (Kr 1, Kp 0.5, Ki 0.05, Kd 0.5) on the twelve first-order lags T = 0.1 … 1.2 of the comparison
// loop (b): three PT2 a for 0.1 … 0.6 and a GRAD 6 block for 0.7 … 1.2.
void kreis_zwoelf_verzoegerungen() {
  rahmen_setzen();
  block_mit_nullen_setzen(6, 9, {1, 0.5L, 0.05L, 0.5L});
  block_mit_nullen_setzen(7, 14, {1, 0.1L, 0.2L});
  block_mit_nullen_setzen(8, 14, {1, 0.3L, 0.4L});
  block_mit_nullen_setzen(9, 14, {1, 0.5L, 0.6L});
  extended a[7] = {1, 0, 0, 0, 0, 0, 0};
  for (int t = 7; t <= 12; ++t) {
    const extended T = t / 10.0L;
    for (int k = 6; k >= 1; --k) a[k] += T * a[k - 1];
  }
  block_mit_nullen_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
}

// A PI a (Kp 1.27, Tn 3.89) on 1/((1 + 5.53s)(1 + 4.22s)), 0 … 30 s: the start never reaches its band of 5 %, so
// that the first run goes along the several ways out of the flat objective.
void kreis_flacher_start() {
  rahmen_setzen();
  test::pt1_kette_setzen({5.53L, 4.22L});
  block_mit_nullen_setzen(6, 4, {1.27L, 3.89L});
}

void aufgabe_messen(benchmark::State& state, void (*kreis)()) {
  meldungs_rekorder_aktiv meldungen;
  std::int64_t auswertungen = 0;
  extended vorher = 0, nachher = 0;
  for (auto _ : state) {
    kreis();
    regler_sichern();
    fuehrungsfilter_sichern();
    regler_vektor_aufbauen(opt_anzahl);
    std::uint16_t a = 0;
    vorher = zielfunktion(4, a);
    auswertungen = 0;
    bool stabil = true;
    for (int lauf = 1; lauf <= 5 && stabil; ++lauf) {
      opt_verfahren(opt_anzahl, 4, stabil);
      auswertungen += opt_aufrufe;
    }
    nachher = opt_wert_aktuell;
    if (!stabil) state.SkipWithError("Regelkreis instabil");
  }
  if (!meldungen.rekorder.eintraege.empty()) state.SkipWithError("Meldung während der Suche");
  state.counters["auswertungen"] = static_cast<double>(auswertungen);
  state.counters["t_aus_vorher"] = static_cast<double>(vorher);
  state.counters["t_aus_nachher"] = static_cast<double>(nachher);
}

void BM_opt_ausregelzeit_pid_vier_pt1(benchmark::State& state) { aufgabe_messen(state, kreis_vier_pt1); }
BENCHMARK(BM_opt_ausregelzeit_pid_vier_pt1)->Unit(benchmark::kMillisecond);

void BM_opt_ausregelzeit_pid_zwoelf_verzoegerungen(benchmark::State& state) {
  aufgabe_messen(state, kreis_zwoelf_verzoegerungen);
}
BENCHMARK(BM_opt_ausregelzeit_pid_zwoelf_verzoegerungen)->Unit(benchmark::kMillisecond);

void BM_opt_ausregelzeit_pi_flacher_start(benchmark::State& state) { aufgabe_messen(state, kreis_flacher_start); }
BENCHMARK(BM_opt_ausregelzeit_pi_flacher_start)->Unit(benchmark::kMillisecond);

// The report after the five runs of the settling-time task for Z1 on PI b (1, 1.08, 0.27) at 2/((1 + 3s)(1 + 0.5s)):
// the judging of the returned point, the pull-back of flat parameters and the write-back, timed alone (a fixed
// count of iterations: the untimed runs cost far more than the report).
void BM_opt_bericht_pi_stoerung(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  for (auto _ : state) {
    state.PauseTiming();
    bench::opt_rahmen_setzen(122);
    test::pt1_kette_setzen({3, 0.5L});
    test::sprungeingang_setzen();
    block_mit_nullen_setzen(7, 13, {2, 3});
    block_mit_nullen_setzen(6, 5, {1, 1.08L, 0.27L});
    ziel_eps_anteil = 0.05L;
    eingang_nr = 2;
    regler_sichern();
    fuehrungsfilter_sichern();
    regler_vektor_aufbauen(opt_anzahl);
    std::uint16_t a = 0;
    opt_wert_vorher = zielfunktion(4, a);
    bool stabil = true;
    for (int lauf = 1; lauf <= 5 && stabil; ++lauf) opt_verfahren(opt_anzahl, 4, stabil);
    if (!stabil) state.SkipWithError("Regelkreis instabil");
    state.ResumeTiming();
    benchmark::DoNotOptimize(opt_ergebnis_text());
  }
  if (!meldungen.rekorder.eintraege.empty()) state.SkipWithError("Meldung während des Berichts");
  state.counters["kp"] = static_cast<double>(block_daten[6].par[2]);
}
BENCHMARK(BM_opt_bericht_pi_stoerung)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
