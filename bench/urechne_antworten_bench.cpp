// One 701-point time response and one 701-point frequency response of a degree-10 function; the frequency
// sweep of the comparison loop (a) alone.
#include <benchmark/benchmark.h>

#include "modell/Uglobal.h"
#include "modell/Urechne_antworten.h"

using namespace zadov;

namespace {

// Ten poles (four real, three complex pairs) and four zeros, all distinct.
struct grad10 {
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  Tvielfachheiten mult{};
  Tbyte nz = 4, np = 10;
  grad10() {
    const extended pr[] = {-0.5L, -1, -2.5L, -7, -0.3L, -0.3L, -1.2L, -1.2L, -4, -4};
    const extended pi[] = {0, 0, 0, 0, 0.8L, -0.8L, 2, -2, 5, -5};
    for (int k = 1; k <= 10; ++k) {
      p_re[k] = pr[k - 1];
      p_im[k] = pi[k - 1];
      mult[k] = 1;
    }
    const extended zr[] = {-0.2L, -3, -1, -1};
    const extended zi[] = {0, 0, 1.5L, -1.5L};
    for (int k = 1; k <= 4; ++k) {
      z_re[k] = zr[k - 1];
      z_im[k] = zi[k - 1];
    }
  }
};

void BM_zeitverlauf_701_grad10(benchmark::State& state) {
  globale_vorgaben_setzen();
  const grad10 f;
  pbz_residuen_berechnen(residuen_re, residuen_im, f.z_re, 3, f.z_im, f.nz, 1, f.p_re, f.p_im, f.np, f.mult);
  akt_pole_re = f.p_re;
  akt_pole_im = f.p_im;
  pol_vielfachheit = f.mult;
  anzahl_pole_verschieden = f.np;
  zeit_min = 0;
  zeit_max = 30;
  anzahl_zeitpunkte = 701;
  for (auto _ : state) {
    extended mn = 1e100L, mx = -1e100L;
    zeitverlauf_berechnen(1, mn, mx);
    benchmark::DoNotOptimize(mx);
  }
}
BENCHMARK(BM_zeitverlauf_701_grad10);

void BM_residuen_grad10(benchmark::State& state) {
  const grad10 f;
  Tresiduen re{}, im{};
  for (auto _ : state) {
    pbz_residuen_berechnen(re, im, f.z_re, 3, f.z_im, f.nz, 1, f.p_re, f.p_im, f.np, f.mult);
    benchmark::DoNotOptimize(re);
  }
}
BENCHMARK(BM_residuen_grad10);

void BM_frequenzgang_701_grad10(benchmark::State& state) {
  globale_vorgaben_setzen();
  const grad10 f;
  akt_nullst_re = f.z_re;
  akt_nullst_im = f.z_im;
  anzahl_nullstellen = f.nz;
  akt_qz = 3;
  akt_pole_re = f.p_re;
  akt_pole_im = f.p_im;
  anzahl_pole = f.np;
  akt_qn = 1;
  omega_min = 0.001L;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 701;
  polygonzug = static_cast<Tbyte>(state.range(0));
  for (auto _ : state) {
    extended a = 1e100L, b = -1e100L, c = 1e100L, d = -1e100L;
    frequenzgang_berechnen(1, a, b, c, d, 1);
    benchmark::DoNotOptimize(b);
  }
  polygonzug = 0;
}
BENCHMARK(BM_frequenzgang_701_grad10)->Arg(0)->Arg(1);

// The open loop (a) of the comparison benchmarks, 2/((1 + s)(1 + 0.5 s)(1 + 0.2 s)), in product form: the share
// of BM_c_bode_offen_pt3 (polar 1) and BM_c_nyquist_offen_pt3 (polar 0) after its roots are found.
void BM_frequenzgang_701_pt3(benchmark::State& state) {
  globale_vorgaben_setzen();
  anzahl_nullstellen = 0;
  akt_qz = 2;
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  akt_pole_re[1] = -1;
  akt_pole_re[2] = -2;
  akt_pole_re[3] = -5;
  anzahl_pole = 3;
  akt_qn = 0.1L;
  omega_min = 0.001L;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 701;
  polygonzug = 0;
  const auto polar = static_cast<Tbyte>(state.range(0));
  for (auto _ : state) {
    extended a = 1e100L, b = -1e100L, c = 1e100L, d = -1e100L;
    frequenzgang_berechnen(1, a, b, c, d, polar);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_frequenzgang_701_pt3)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
