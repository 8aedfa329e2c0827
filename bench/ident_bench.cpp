// The identification: one evaluation of the model's step and Bode response at 701 data points (grid and
// row forms against the point-by-point forms), whole fits of the two-pole and of the largest models, and the
// share of fits that end at the plant from scattered starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "identifikation/U5_Identifikation_fit_kern.h"
#include "modell/Urechne_antworten.h"
#include "tests/gemeinsam/ident_modelle.h"

using namespace zadov;

namespace {

Tident_modell zwei_pole() {
  Tident_modell m;
  m.ident_anz_t_pol = 2;
  m.ident_t_pol[1] = 0.25L;
  m.ident_t_pol[2] = 4;
  return m;
}

// Step data of K 1.5 with time constants 0.5 and 2 on 0 … 30.
Tesa_arbeitskopie esa_daten(std::int32_t n, extended t1) {
  Tesa_arbeitskopie d;
  d.anzahl = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    const extended t = t1 * (i - 1) / (n - 1);
    d.t[i] = t;
    d.y[i] = 1.5L * (1 - (0.5L * std::exp(-t / 0.5L) - 2 * std::exp(-t / 2)) / (0.5L - 2));
  }
  return d;
}

// Bode data of a PT2 (Wo 3, D 0.4, dead time 0.1) at 701 frequencies 0.01 … 100.
Tbode_daten bode_daten() {
  Tbode_daten b;
  b.anzahl = 701;
  for (std::int32_t k = 1; k <= b.anzahl; ++k) {
    const extended w = 0.01L * std::pow(10.0L, 4.0L * (k - 1) / 700), u = w / 3;
    b.omega[k] = w;
    b.betrag[k] = -10 * std::log10((1 - u * u) * (1 - u * u) + 0.64L * u * u);
    b.winkel[k] = (-std::atan2(0.8L * u, 1 - u * u) - 0.1L * w) * 57.29577951308232L;
  }
  return b;
}

void BM_ident_esa_auswertung_26(benchmark::State& state) {
  const Tident_modell m = test::groesstes_ident_modell();
  const Tesa_arbeitskopie d = esa_daten(701, 30);
  Tkurven_zeile y{};
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    benchmark::DoNotOptimize(ident_sprungantwort(m, v, d, y));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_esa_auswertung_26)->Unit(benchmark::kMicrosecond);

// The same evaluation with one zeitwert_berechnen call per data time.
void BM_ident_esa_auswertung_26_einzeln(benchmark::State& state) {
  const Tident_modell m = test::groesstes_ident_modell();
  const Tesa_arbeitskopie d = esa_daten(701, 30);
  Tkurven_zeile y{};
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
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      const extended tau = d.t[k] - m.ident_ttot;
      y[k] = tau < 0 ? 0 : zeitwert_berechnen(p_re, p_im, rr, ri, vf, np, tau);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_esa_auswertung_26_einzeln)->Unit(benchmark::kMicrosecond);

void BM_ident_bode_auswertung_24(benchmark::State& state) {
  const Tident_modell m = test::groesstes_ident_modell();
  const Tbode_daten d = bode_daten();
  Tkurven_zeile b{}, w{};
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    benchmark::DoNotOptimize(ident_frequenzgang(m, v, d, false, b, w));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_bode_auswertung_24)->Unit(benchmark::kMicrosecond);

// The same in the plain SSE2 form of the frequency kernel, which processors without AVX2 run.
void BM_ident_bode_auswertung_24_sse2(benchmark::State& state) {
  frequenzkern_waehlen(Tfrequenzkern::sse2);
  BM_ident_bode_auswertung_24(state);
  frequenzkern_waehlen(Tfrequenzkern::automatisch);
}
BENCHMARK(BM_ident_bode_auswertung_24_sse2)->Unit(benchmark::kMicrosecond);

// The same with one frequenzgang_exakt call (its roots prepared anew) per data frequency.
void BM_ident_bode_auswertung_24_einzeln(benchmark::State& state) {
  const Tident_modell m = test::groesstes_ident_modell();
  const Tbode_daten d = bode_daten();
  Tkurven_zeile b{}, w{};
  for (auto _ : state) {
    Tident_vektor v = uefkt_in_vektor(m);
    Tident_wurzeln r;
    uefkt_pol_nullstellen_bilden(m, v, 1, r);
    for (std::int32_t k = 1; k <= d.anzahl; ++k)
      frequenzgang_exakt(b[k], w[k], r.null_re, d.omega[k], r.qz, r.null_im, r.grad_zaehler, r.qn, r.pol_re, r.pol_im,
                         r.grad_nenner);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ident_bode_auswertung_24_einzeln)->Unit(benchmark::kMicrosecond);

// Whole fits with the progress report; the counters give the evaluations per fit and the time per evaluation.
template <typename F>
void fit_messen(benchmark::State& state, F fit) {
  std::uint64_t aufrufe = 0, simplex = 0;
  int fortschritte = 0, an_grenze = 0;
  double wert = 0;
  double sekunden = 0;
  Tident_rueckmeldung r;
  r.fortschritt = [&](int, extended) { ++fortschritte; };
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Tident_fit_ergebnis e = fit(r);
    sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    aufrufe += e.aufrufe;
    simplex += e.aufrufe_simplex;
    an_grenze += e.an_grenze;
    wert = static_cast<double>(e.wert_nachher);
    benchmark::DoNotOptimize(e.wert_nachher);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["auswertungen_je_fit"] = static_cast<double>(aufrufe) / n;
  state.counters["us_je_auswertung"] = sekunden * 1e6 / static_cast<double>(aufrufe);
  state.counters["fortschritte_je_fit"] = static_cast<double>(fortschritte) / n;
  state.counters["simplex_je_fit"] = static_cast<double>(simplex) / n;
  // The share of fits that ended at their limit of evaluations ("AUFRUFGRENZE ERREICHT"), not converged.
  state.counters["an_grenze"] = an_grenze / n;
  // The objective the fit ends at (every iteration fits from the same start).
  state.counters["wert_nachher"] = wert;
}

void BM_ident_esa_fit_zwei_pole_701(benchmark::State& state) {
  const Tesa_arbeitskopie d = esa_daten(701, 30);
  Tkurven_zeile y{};
  fit_messen(state, [&](const Tident_rueckmeldung& r) {
    Tident_modell m = zwei_pole();
    return esa_ident_anpassen(m, d, y, r);
  });
}
BENCHMARK(BM_ident_esa_fit_zwei_pole_701)->Unit(benchmark::kMillisecond);

void BM_ident_esa_fit_26(benchmark::State& state) {
  const Tesa_arbeitskopie d = esa_daten(701, 30);
  Tkurven_zeile y{};
  fit_messen(state, [&](const Tident_rueckmeldung& r) {
    Tident_modell m = test::groesstes_ident_modell();
    return esa_ident_anpassen(m, d, y, r);
  });
}
BENCHMARK(BM_ident_esa_fit_26)->Unit(benchmark::kMillisecond);

void BM_ident_bode_fit_24(benchmark::State& state) {
  const Tbode_daten d = bode_daten();
  Tkurven_zeile b{}, w{};
  fit_messen(state, [&](const Tident_rueckmeldung& r) {
    Tident_modell m = test::groesstes_ident_modell();
    return bode_ident_anpassen(m, d, Tident_gewichte{}, b, w, r);
  });
}
BENCHMARK(BM_ident_bode_fit_24)->Unit(benchmark::kMillisecond);

// Exact data of K·e^(−Ttot·s)/Π(1 + s·T_i), fitted from 40 scattered starts per plant: one to four lags (largest 3),
// dead times 0.01 … 2 times the largest lag and none, K ±2 for Bode, 2 for the step response. The starts: K 1 or
// −1 (Bode) or 1 … 3 (step), each T_i its plant's times 1/3 … 3, a dead time 1e-10 … 10 times the plant's
// (log-uniform, seeded). A fit hits when every parameter lies within 1e-3 (relative above 1). Counters: the
// share of hits, the least share of one plant, the share of fits stopped at their limit of evaluations.
struct streu_strecke {
  extended k;
  std::vector<extended> t;
  extended ttot;
  // Step response K·(1 − Σ_i T_i^(n−1)/Π_(j≠i)(T_i − T_j)·e^(−u/T_i)), u = t − Ttot ≥ 0.
  extended sprung(extended zeit) const {
    const extended u = zeit - ttot;
    if (u < 0) return 0;
    extended summe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      extended r = std::pow(t[i], static_cast<extended>(t.size() - 1));
      for (std::size_t j = 0; j < t.size(); ++j)
        if (j != i) r /= t[i] - t[j];
      summe += r * std::exp(-u / t[i]);
    }
    return k * (1 - summe);
  }
};

void fit_streuung(benchmark::State& state, bool bode) {
  const std::vector<std::vector<extended>> verzoegerungen = {{3}, {3, 0.7L}, {3, 1.2L, 0.4L}, {3, 1, 0.5L, 0.25L}};
  const extended anteile[] = {0, 0.01L, 0.1L, 0.5L, 1, 2};
  constexpr int starts = 40;
  constexpr extended pi = 3.14159265358979323846264338327950288L;
  int fits = 0, treffer = 0, an_grenze = 0;
  double schlechteste = 1;
  for (auto _ : state) {
    fits = treffer = an_grenze = 0;
    for (const auto& t : verzoegerungen)
      for (const extended anteil : anteile)
        for (const extended k : {2.0L, -2.0L}) {
          if (!bode && k < 0) continue;
          const streu_strecke s{k, t, anteil * t[0]};
          Tbode_daten bd;
          bd.anzahl = 301;
          for (std::int32_t i = 1; i <= bd.anzahl; ++i) {
            const extended w = 0.01L * std::pow(10.0L, 4.0L * (i - 1) / 300);
            extended db = 20 * std::log10(std::fabs(k)), phi = -w * s.ttot - (k < 0 ? pi : 0);
            for (const extended ti : t) {
              db -= 10 * std::log10(1 + w * w * ti * ti);
              phi -= std::atan(w * ti);
            }
            bd.omega[i] = w, bd.betrag[i] = db, bd.winkel[i] = phi * 180 / pi;
          }
          Tesa_arbeitskopie ed;
          ed.anzahl = 701;
          for (std::int32_t i = 1; i <= ed.anzahl; ++i) {
            ed.t[i] = (s.ttot + 10 * t[0]) * (i - 1) / (ed.anzahl - 1);
            ed.y[i] = s.sprung(ed.t[i]);
          }
          std::mt19937 zufall(12345u + 100u * static_cast<unsigned>(t.size()) + static_cast<unsigned>(anteil * 1000));
          std::uniform_real_distribution<double> u(0, 1);
          int treffer_strecke = 0;
          for (int n = 0; n < starts; ++n) {
            Tident_modell m;
            m.ident_k = bode ? (n % 2 == 0 ? 1 : -1) : 1 + 2 * u(zufall);
            m.ident_anz_t_pol = static_cast<Tbyte>(t.size());
            for (std::size_t i = 0; i < t.size(); ++i)
              m.ident_t_pol[static_cast<long>(i) + 1] = t[i] * std::exp(std::log(3.0L) * (2 * u(zufall) - 1));
            if (s.ttot > 0)
              m.ident_ttot = std::exp(std::log(1e-10L) + (std::log(10 * s.ttot) - std::log(1e-10L)) * u(zufall));
            Tkurven_zeile a{}, b{};
            const Tident_fit_ergebnis e = bode ? bode_ident_anpassen(m, bd, Tident_gewichte{}, a, b) : esa_ident_anpassen(m, ed, a);
            const auto nahe = [](extended ist, extended soll) {
              return std::fabs(ist - soll) <= 1e-3L * std::max<extended>(1, std::fabs(soll));
            };
            std::vector<extended> t_fit;
            for (long i = 1; i <= m.ident_anz_t_pol; ++i) t_fit.push_back(m.ident_t_pol[i]);
            std::sort(t_fit.begin(), t_fit.end(), std::greater<>());
            bool ok = e.ok && nahe(m.ident_k, k) && nahe(m.ident_ttot, s.ttot);
            for (std::size_t i = 0; i < t.size(); ++i) ok = ok && nahe(t_fit[i], t[i]);
            treffer_strecke += ok ? 1 : 0;
            an_grenze += e.an_grenze ? 1 : 0;
            ++fits;
          }
          treffer += treffer_strecke;
          schlechteste = std::min(schlechteste, static_cast<double>(treffer_strecke) / starts);
        }
  }
  state.counters["treffer_anteil"] = static_cast<double>(treffer) / fits;
  state.counters["schlechteste_strecke"] = schlechteste;
  state.counters["an_grenze_anteil"] = static_cast<double>(an_grenze) / fits;
  state.counters["fits"] = fits;
}

void BM_ident_bode_fit_streuung(benchmark::State& state) { fit_streuung(state, true); }
BENCHMARK(BM_ident_bode_fit_streuung)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ident_esa_fit_streuung(benchmark::State& state) { fit_streuung(state, false); }
BENCHMARK(BM_ident_esa_fit_streuung)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
