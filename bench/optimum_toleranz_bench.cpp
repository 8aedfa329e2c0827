// The optimiser's tolerance-scheme task as one start runs it (one and five calls of the search) on the PID b
// controller and the four-PT1 plant of the settling-time benchmark.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "bench/optimum_kreise.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

// The settling-time benchmark's PID b on four PT1 blocks, for task 113.
void kreis_vier_pt1() { bench::opt_kreis_vier_pt1(113); }

// At most 5 % overshoot everywhere; the response above 0.5 by t = 4 and inside 0.95 from t = 8 on. The start
// loop creeps (Ki 0.2) and violates the lower polyline.
void schema_setzen() {
  const extended to[6] = {0, 6, 12, 18, 24, 30}, tu[6] = {0, 4, 8, 15, 22, 30};
  const extended yu[6] = {-0.1L, 0.5L, 0.95L, 0.95L, 0.95L, 0.95L};
  for (long k = 1; k <= 6; ++k) {
    toleranz_marken.marken_t_oben[k] = to[k - 1];
    toleranz_marken.marken_y_oben[k] = 1.05L;
    toleranz_marken.marken_t_unten[k] = tu[k - 1];
    toleranz_marken.marken_y_unten[k] = yu[k - 1];
  }
  marken_geraden_berechnen();
}

void BM_opt_toleranz_pid_vier_pt1(benchmark::State& state) {
  const int laeufe = static_cast<int>(state.range(0));
  meldungs_rekorder_aktiv meldungen;
  std::int64_t auswertungen = 0;
  extended vorher = 0, nachher = 0;
  for (auto _ : state) {
    kreis_vier_pt1();
    schema_setzen();
    regler_sichern();
    fuehrungsfilter_sichern();
    regler_vektor_aufbauen(opt_anzahl);
    std::uint16_t a = 0;
    vorher = zielfunktion(5, a);
    auswertungen = 0;
    bool stabil = true;
    for (int lauf = 1; lauf <= laeufe && stabil; ++lauf) {
      opt_verfahren(opt_anzahl, 5, stabil);
      auswertungen += opt_aufrufe;
    }
    nachher = opt_wert_aktuell;
    if (!stabil) state.SkipWithError("Regelkreis instabil");
  }
  if (!meldungen.rekorder.eintraege.empty()) state.SkipWithError("Meldung während der Suche");
  state.counters["auswertungen"] = static_cast<double>(auswertungen);
  state.counters["rest_vorher"] = static_cast<double>(vorher);
  state.counters["rest_nachher"] = static_cast<double>(nachher);
}
BENCHMARK(BM_opt_toleranz_pid_vier_pt1)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
