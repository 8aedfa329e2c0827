// The step response in double precision from the model's residues in closed form: against closed forms of
// lag and pair step responses, against the extended grid sum over generated models (time constants close
// to each other included), where it must decline, and the same bits in its SSE2 and AVX2 forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "identifikation/U5_Identifikation_sprung_kern.h"
#include "modell/Urechne_antworten.h"
#include "tests/gemeinsam/ident_modelle.h"

using namespace zadov;

namespace {

using paar = test::ident_paar;
using test::ident_modell_bauen;

Tident_wurzeln wurzeln(const Tident_modell& m) {
  Tident_vektor v = uefkt_in_vektor(m);
  Tident_wurzeln w;
  EXPECT_TRUE(uefkt_pol_nullstellen_bilden(m, v, 0, w));
  return w;
}

struct gitter {
  extended t1, dt;
  std::int32_t n;
  extended totzeit;
};

// The plain reference: the extended path of the time plots, multiplicities and clusters of close poles.
bool referenz(const Tident_wurzeln& w, const gitter& g, Tkurven_zeile& y) {
  Tnullstellen z_re = w.null_re, z_im = w.null_im, p_re{}, p_im{};
  Tvielfachheiten vf{};
  std::uint8_t np = 0, nz = w.grad_zaehler;
  nullstellen_vielfachheit(w.pol_re, w.pol_im, w.grad_nenner, p_re, p_im, np, vf);
  if (!pol_null_kuerzen(z_re, z_im, nz, p_re, p_im, np, vf)) return false;
  Tresiduen rr{}, ri{};
  if (!pbz_residuen_berechnen(rr, ri, z_re, w.qz, z_im, nz, w.qn, p_re, p_im, np, vf)) return false;
  return zeitwerte_gitter_berechnen(p_re, p_im, rr, ri, vf, np, g.t1, g.dt, g.n, g.totzeit, y);
}

extended groesster_betrag(const Tkurven_zeile& y, std::int32_t n) {
  extended g = 0;
  for (std::int32_t k = 1; k <= n; ++k) g = std::max(g, std::fabs(y[k]));
  return g;
}

// Largest |a − b| on the grid, in units of the largest |b|.
extended abstand(const Tkurven_zeile& a, const Tkurven_zeile& b, std::int32_t n) {
  extended d = 0;
  for (std::int32_t k = 1; k <= n; ++k) d = std::max(d, std::fabs(a[k] - b[k]));
  return d == 0 ? 0 : d / groesster_betrag(b, n);
}

struct geschlossen_fall {
  const char* name;
  Tident_modell m;
  gitter g;
  std::function<extended(extended)> y;  // the step response at τ ≥ 0
};

TEST(IdentSprungDoppelt, GleichGeschlossenerFormUndErweitertemGitter) {
  const extended K = 1.5, T1 = 0.5, T2 = 2;
  // K/((1 + a·s)(1 + b·s)): K·(1 − (a·e^(−t/a) − b·e^(−t/b))/(a − b))
  auto lags = [](extended k, extended a, extended b) {
    return [=](extended t) { return k * (1 - (a * std::exp(-t / a) - b * std::exp(-t / b)) / (a - b)); };
  };
  const auto zwei_lags = lags(K, T1, T2);
  // K/((1 + T1·s)(1 + T2·s)(1 + T3·s)): 1 − Σ T_i²·e^(−t/T_i)/Π_{j≠i}(T_i − T_j)
  auto drei_lags = [](extended k, extended a, extended b, extended c) {
    return [=](extended t) {
      return k * (1 - a * a * std::exp(-t / a) / ((a - b) * (a - c)) - b * b * std::exp(-t / b) / ((b - a) * (b - c)) -
                  c * c * std::exp(-t / c) / ((c - a) * (c - b)));
    };
  };
  const extended wo = 3, D = 0.4, wd = wo * std::sqrt(1 - D * D);
  auto pt2s = [=](extended t) {
    return 1 - std::exp(-D * wo * t) * (std::cos(wd * t) + D / std::sqrt(1 - D * D) * std::sin(wd * t));
  };
  // An undamped pair: 1 − cos(Wo·t), 2.4 periods per second over 701 points.
  auto ungedaempft = [](extended t) { return 1 - std::cos(15 * t); };
  // (1 + 2·s)/(1 + s): 1 + e^(−t); the D-part s/((1 + 0.5·s)(1 + 2·s)): (e^(−t/2) − e^(−2t))/1.5
  const std::vector<geschlossen_fall> faelle = {
      {"zwei lags", ident_modell_bauen(K, {}, {}, {T1, T2}, {}), {0, 0.05L, 701, 0}, zwei_lags},
      {"drei lags, negatives K", ident_modell_bauen(-40, {}, {}, {0.1L, 1, 7}, {}), {0, 0.1L, 501, 0}, drei_lags(-40, 0.1L, 1, 7)},
      {"lags 1 und 1.1", ident_modell_bauen(1, {}, {}, {1, 1.1L, 0.25L}, {}), {0, 0.04L, 701, 0}, drei_lags(1, 1, 1.1L, 0.25L)},
      {"paar", ident_modell_bauen(1, {}, {}, {}, {{wo, D}}), {0, 0.02L, 501, 0}, pt2s},
      {"ungedaempftes paar", ident_modell_bauen(1, {}, {}, {}, {{15, 0}}), {0, 0.01L, 701, 0}, ungedaempft},
      {"totzeit zwischen den punkten", ident_modell_bauen(K, {}, {}, {T1, T2}, {}), {0, 0.05L, 701, 0.3712L},
       zwei_lags},
      {"daten ab t = 2 mit totzeit", ident_modell_bauen(1, {}, {}, {}, {{wo, D}}), {2, 0.03L, 301, 0.25L},
       pt2s},
      {"vorhalt", ident_modell_bauen(1, {2}, {}, {1}, {}), {0, 0.01L, 601, 0}, [](extended t) { return 1 + std::exp(-t); }},
      // (1 + 2·s)/((1 + 2·s)(1 + 0.5·s)): the zero takes the pole's residue, 1 − e^(−2t) remains
      {"nullstelle auf einem pol", ident_modell_bauen(1, {2}, {}, {2, 0.5L}, {}), {0, 0.02L, 401, 0},
       [](extended t) { return 1 - std::exp(-2 * t); }},
      {"D-anteil", ident_modell_bauen(1, {}, {}, {0.5L, 2}, {}, 0, true), {0, 0.05L, 201, 0},
       [](extended t) { return (std::exp(-t / 2) - std::exp(-2 * t)) / 1.5L; }},
      {"schneller und langsamer lag", ident_modell_bauen(3, {}, {}, {1e-4L, 1e3L}, {}), {0, 5, 701, 0}, lags(3, 1e-4L, 1e3L)},
  };
  for (const geschlossen_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Tident_wurzeln w = wurzeln(f.m);
    Tkurven_zeile y{}, ref{}, form{};
    ASSERT_TRUE(ident_sprung_doppelt(w, f.g.t1, f.g.dt, f.g.n, f.g.totzeit, y));
    ASSERT_TRUE(referenz(w, f.g, ref));
    for (std::int32_t k = 1; k <= f.g.n; ++k) {
      const extended tau = f.g.t1 + (k - 1) * f.g.dt - f.g.totzeit;
      form[k] = tau < 0 ? 0 : f.y(tau);
      if (tau < 0) {
        EXPECT_EQ(y[k], 0) << "k " << k;
      }
    }
    EXPECT_LE(abstand(y, form, f.g.n), 1e-12L);
    EXPECT_LE(abstand(y, ref, f.g.n), 1e-12L);
  }
}

// Multiple poles and poles so close that their residues outweigh the response: the closed form declines,
// the caller's extended path holds them (ident_sprungantwort is checked against their closed forms).
TEST(IdentSprungDoppelt, MehrfacheUndZuNahePoleLehntSieAb) {
  const gitter g{0, 0.05L, 401, 0};
  const struct {
    const char* name;
    Tident_modell m;
  } faelle[] = {
      {"zwei gleiche lags", ident_modell_bauen(1, {}, {}, {1, 1}, {})},
      {"paar mit D = 1", ident_modell_bauen(1, {}, {}, {}, {{2, 1}})},
      {"I-anteil", ident_modell_bauen(1, {}, {}, {0.5L}, {}, 0, false, true)},
      {"lags 1 und 1.0001", ident_modell_bauen(1, {}, {}, {1, 1.0001L}, {})},
      {"drei lags um 1", ident_modell_bauen(1, {}, {}, {0.99L, 1, 1.01L}, {})},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Tkurven_zeile y{};
    EXPECT_FALSE(ident_sprung_doppelt(wurzeln(f.m), g.t1, g.dt, g.n, g.totzeit, y));
  }
  Tkurven_zeile y{};
  const Tident_wurzeln w = wurzeln(ident_modell_bauen(1, {}, {}, {1, 2}, {}));
  EXPECT_FALSE(ident_sprung_doppelt(w, 0, 0, 401, 0, y)) << "no step";
  EXPECT_FALSE(ident_sprung_doppelt(w, 0, 0.1L, 702, 0, y)) << "too many points";
  EXPECT_FALSE(ident_sprung_doppelt(w, 0, 0.1L, 401, NAN, y)) << "no dead time";
}

// A pair of lags T and T·(1 + ε) for ε from 1e-1 down to 1e-9, and a random model around them: where the
// closed form computes, it agrees with the extended path to 1e-12 of the largest magnitude, however close.
TEST(IdentSprungDoppelt, NaheLagsRechnetSieGenauOderGarNicht) {
  const gitter g{0, 0.06L, 701, 0.2L};
  int gerechnet = 0;
  for (extended eps = 0.1L; eps > 1e-9L; eps /= 3) {
    for (const Tident_modell& m : {ident_modell_bauen(2, {}, {}, {1, 1 + eps}, {}), ident_modell_bauen(-0.5L, {0.3L}, {}, {1, 1 + eps, 4}, {{2, 0.3L}}),
                                   ident_modell_bauen(1, {}, {}, {}, {{1, 0.5L}, {1 + eps, 0.5L}})}) {
      SCOPED_TRACE(static_cast<double>(eps));
      const Tident_wurzeln w = wurzeln(m);
      Tkurven_zeile y{}, ref{};
      ASSERT_TRUE(referenz(w, g, ref));
      if (!ident_sprung_doppelt(w, g.t1, g.dt, g.n, g.totzeit, y)) continue;
      ++gerechnet;
      EXPECT_LE(abstand(y, ref, g.n), 1e-12L);
    }
  }
  EXPECT_GT(gerechnet, 0);
}

// The model's whole domain: up to four lags, four pairs above and below, zeros of both signs, a D-part, dead
// times and grids of 50 … 701 points over 1 … 20 of the slowest time constants. Seed from
// ZADOV_SPRUNG_SAAT (a larger set with ZADOV_SPRUNG_ANZAHL), fixed otherwise.
TEST(IdentSprungDoppelt, ErzeugteModelleGleichDemErweitertenGitter) {
  const char* saat_text = std::getenv("ZADOV_SPRUNG_SAAT");
  const char* anzahl_text = std::getenv("ZADOV_SPRUNG_ANZAHL");
  const unsigned saat = saat_text ? static_cast<unsigned>(std::strtoul(saat_text, nullptr, 10)) : 84;
  const int anzahl = anzahl_text ? std::atoi(anzahl_text) : 400;
  std::mt19937_64 zufall(saat);
  auto gleich = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
  auto ganz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
  auto log_gleich = [&](double a, double b) { return static_cast<extended>(std::exp(gleich(std::log(a), std::log(b)))); };
  int gerechnet = 0;
  extended schlechtester = 0;
  for (int fall = 0; fall < anzahl; ++fall) {
    std::vector<extended> tp, tz;
    std::vector<paar> pp, pz;
    const int n_lags = ganz(0, 4), n_paare = ganz(n_lags == 0 ? 1 : 0, 4);
    for (int i = 0; i < n_lags; ++i) tp.push_back(log_gleich(0.01, 100));
    for (int i = 0; i < n_paare; ++i) pp.push_back({log_gleich(0.01, 100), static_cast<extended>(gleich(0, 1.5))});
    const int grad_pole = n_lags + 2 * n_paare;
    const bool mit_d = ganz(0, 5) == 0;
    for (int i = 0; i < ganz(0, 4); ++i)
      if (static_cast<int>(tz.size() + 2 * pz.size()) + 1 + mit_d < grad_pole)
        tz.push_back(log_gleich(0.01, 100) * (ganz(0, 3) == 0 ? -1 : 1));
    for (int i = 0; i < ganz(0, 4); ++i)
      if (static_cast<int>(tz.size() + 2 * pz.size()) + 2 + mit_d < grad_pole)
        pz.push_back({log_gleich(0.01, 100), static_cast<extended>(gleich(-1.5, 1.5))});
    const Tident_modell m = ident_modell_bauen(log_gleich(0.01, 100) * (ganz(0, 1) ? -1 : 1), tz, pz, tp, pp, 0, mit_d);
    extended langsam = 0;
    for (const extended t : tp) langsam = std::max(langsam, t);
    for (const paar& p : pp) langsam = std::max(langsam, 1 / (p.wo * std::max<extended>(p.d, 0.05L)));
    const std::int32_t n = ganz(50, 701);
    const extended ende = langsam * log_gleich(1, 20);
    const gitter g{ganz(0, 3) == 0 ? ende * 0.1L : 0, ende / (n - 1), n, ganz(0, 1) ? langsam * gleich(0, 2) : 0};
    const Tident_wurzeln w = wurzeln(m);
    Tkurven_zeile y{}, ref{};
    if (!referenz(w, g, ref)) continue;
    if (!ident_sprung_doppelt(w, g.t1, g.dt, g.n, g.totzeit, y)) continue;
    ++gerechnet;
    const extended d = abstand(y, ref, g.n);
    schlechtester = std::max(schlechtester, d);
    EXPECT_LE(d, 1e-12L) << "case " << fall << " of seed " << saat;
  }
  std::printf("seed %u: %d of %d models in double, worst deviation %.3Le of the largest magnitude\n", saat, gerechnet,
              anzahl, schlechtester);
  EXPECT_GT(gerechnet, anzahl / 2);
}

TEST(IdentSprungDoppelt, Sse2UndAvx2GebenDieselbenBits) {
  const Tident_modell m = ident_modell_bauen(0.8L, {0.3L, -0.7L}, {{4, 0.3L}}, {0.2L, 0.9L, 3.1L}, {{2.5L, 0.5L}, {7, 0.1L}, {1.2L, 1.3L}});
  const Tident_wurzeln w = wurzeln(m);
  Tkurven_zeile a{}, b{};
  ASSERT_TRUE(sprungkern_waehlen(Tfrequenzkern::sse2));
  const bool mit_sse2 = ident_sprung_doppelt(w, 0.1L, 0.04L, 697, 0.45L, a);
  if (!sprungkern_waehlen(Tfrequenzkern::avx2)) {
    sprungkern_waehlen(Tfrequenzkern::automatisch);
    GTEST_SKIP() << "no AVX2";
  }
  const bool mit_avx2 = ident_sprung_doppelt(w, 0.1L, 0.04L, 697, 0.45L, b);
  sprungkern_waehlen(Tfrequenzkern::automatisch);
  ASSERT_TRUE(mit_sse2);
  ASSERT_TRUE(mit_avx2);
  for (std::int32_t k = 1; k <= 697; ++k) EXPECT_EQ(a[k], b[k]) << "k " << k;
}

}  // namespace
