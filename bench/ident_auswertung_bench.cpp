// One evaluation of the identification model's step response at 701 data points, as the fit calls it
// (ident_sprungantwort: the double sum from the residues in closed form where it holds), against the extended
// path of the time plots (multiplicities, partial fractions, extended grid) that it replaces there; and of its
// Bode response at 701 frequencies (ident_frequenzgang: the model's own factors in double) against the root
// form of the exact frequency evaluation. For two lags, four lags with a pair and a dead time, and the
// fullest model with 26 slots.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Urechne_antworten.h"
#include "tests/gemeinsam/ident_modelle.h"

using namespace zadov;

namespace {

Tident_modell auswertungs_modell(std::int64_t nr) {
  Tident_modell m;
  switch (nr) {
    case 0:  // 1.5/((1 + 0.5 s)(1 + 2 s))
      m.ident_k = 1.5L;
      m.ident_anz_t_pol = 2;
      m.ident_t_pol[1] = 0.5L, m.ident_t_pol[2] = 2;
      break;
    case 1:  // four lags, a pair and a dead time
      m.ident_k = 2;
      m.ident_anz_t_pol = 4;
      m.ident_t_pol[1] = 3, m.ident_t_pol[2] = 1, m.ident_t_pol[3] = 0.5L, m.ident_t_pol[4] = 0.25L;
      m.ident_anz_ko_pol = 1;
      m.ident_wo_pol[1] = 3, m.ident_d_pol[1] = 0.5L;
      m.ident_ttot = 0.7L;
      break;
    default:  // four real factors and four pairs above and below, with a dead time
      m = test::groesstes_ident_modell();
  }
  return m;
}

Tesa_arbeitskopie zeiten_0_30() {
  Tesa_arbeitskopie d;
  d.anzahl = 701;
  for (std::int32_t i = 1; i <= d.anzahl; ++i) d.t[i] = 30.0L * (i - 1) / (d.anzahl - 1);
  return d;
}

void BM_ident_sprung_auswertung(benchmark::State& state) {
  const Tident_modell m = auswertungs_modell(state.range(0));
  const Tesa_arbeitskopie d = zeiten_0_30();
  Tkurven_zeile y{};
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    benchmark::DoNotOptimize(ident_sprungantwort(m, v, d, y));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_sprung_auswertung)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same roots through the extended path alone.
void BM_ident_sprung_auswertung_erweitert(benchmark::State& state) {
  const Tident_modell m = auswertungs_modell(state.range(0));
  const Tesa_arbeitskopie d = zeiten_0_30();
  Tkurven_zeile y{};
  const extended dt = (d.t[d.anzahl] - d.t[1]) / (d.anzahl - 1);
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    Tident_wurzeln w;
    uefkt_pol_nullstellen_bilden(m, v, 0, w);
    Tnullstellen p_re{}, p_im{};
    Tvielfachheiten vf{};
    std::uint8_t np = 0, nz = w.grad_zaehler;
    nullstellen_vielfachheit(w.pol_re, w.pol_im, w.grad_nenner, p_re, p_im, np, vf);
    pol_null_kuerzen(w.null_re, w.null_im, nz, p_re, p_im, np, vf);
    Tresiduen rr{}, ri{};
    pbz_residuen_berechnen(rr, ri, w.null_re, w.qz, w.null_im, nz, w.qn, p_re, p_im, np, vf);
    benchmark::DoNotOptimize(zeitwerte_gitter_berechnen(p_re, p_im, rr, ri, vf, np, d.t[1], dt, d.anzahl, m.ident_ttot, y));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_sprung_auswertung_erweitert)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

Tbode_daten frequenzen_1e2_1e2() {
  Tbode_daten d;
  d.anzahl = 701;
  for (std::int32_t k = 1; k <= d.anzahl; ++k) d.omega[k] = 0.01L * std::pow(10.0L, 4.0L * (k - 1) / (d.anzahl - 1));
  return d;
}

void BM_ident_bode_auswertung(benchmark::State& state) {
  const Tident_modell m = auswertungs_modell(state.range(0));
  const Tbode_daten d = frequenzen_1e2_1e2();
  Tkurven_zeile b{}, w{};
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    benchmark::DoNotOptimize(ident_frequenzgang(m, v, d, false, b, w));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_bode_auswertung)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same roots through the root form, with the gain and the dead time added in extended.
void BM_ident_bode_auswertung_wurzelform(benchmark::State& state) {
  const Tident_modell m = auswertungs_modell(state.range(0));
  const Tbode_daten d = frequenzen_1e2_1e2();
  Tkurven_zeile b{}, w{};
  constexpr extended grad = 57.29577951308232087679815481410517033L;
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    Tident_wurzeln r;
    uefkt_pol_nullstellen_bilden(m, v, 1, r);
    frequenzgang_exakt_reihe(r.null_re, r.qz < 0 ? -1 : 1, r.null_im, r.grad_zaehler, r.qn < 0 ? -1 : 1, r.pol_re,
                             r.pol_im, r.grad_nenner, d.omega, d.anzahl, b, w);
    const extended gain_db = 20 * (std::log10(std::fabs(r.qz)) - std::log10(std::fabs(r.qn)));
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      b[k] = std::clamp(b[k] + gain_db, -5000.0L, 5000.0L);
      w[k] -= d.omega[k] * m.ident_ttot * grad;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_bode_auswertung_wurzelform)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
