// The frequency response in double from the model's own factors: against magnitude and phase by hand, against
// the root form over generated models, where it must decline, and the same bits in its SSE2 and AVX2 forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

#include "identifikation/U5_Identifikation_bode_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Urechne_antworten.h"
#include "tests/gemeinsam/ident_modelle.h"

using namespace zadov;

namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

using paar = test::ident_paar;
using test::ident_modell_bauen;

Tbode_daten frequenzen(std::int32_t n, extended w0, extended w1) {
  Tbode_daten d;
  d.anzahl = n;
  for (std::int32_t k = 1; k <= n; ++k) d.omega[k] = w0 * std::pow(w1 / w0, static_cast<extended>(k - 1) / (n - 1));
  return d;
}

// The double form directly, with the vector and roots as ident_frequenzgang forms them.
bool doppelt(const Tident_modell& m, const Tbode_daten& d, bool falten, Tkurven_zeile& b, Tkurven_zeile& w) {
  Tident_vektor v = uefkt_in_vektor(m);
  Tident_wurzeln r;
  EXPECT_TRUE(uefkt_pol_nullstellen_bilden(m, v, 1, r));
  return ident_bode_doppelt(m, v, r, d, m.ident_ttot, falten, b, w);
}

// The plain reference: the root form of the loop's exact frequency evaluation, the gain and the dead time in
// extended, folded as the window folds.
void wurzelform(const Tident_modell& m, const Tbode_daten& d, bool falten, Tkurven_zeile& b, Tkurven_zeile& w) {
  Tident_vektor v = uefkt_in_vektor(m);
  Tident_wurzeln r;
  ASSERT_TRUE(uefkt_pol_nullstellen_bilden(m, v, 1, r));
  frequenzgang_exakt_reihe(r.null_re, r.qz < 0 ? -1 : 1, r.null_im, r.grad_zaehler, r.qn < 0 ? -1 : 1, r.pol_re,
                           r.pol_im, r.grad_nenner, d.omega, d.anzahl, b, w);
  const extended gain_db = 20 * (std::log10(std::fabs(r.qz)) - std::log10(std::fabs(r.qn)));
  for (std::int32_t k = 1; k <= d.anzahl; ++k) {
    b[k] = std::clamp(b[k] + gain_db, -5000.0L, 5000.0L);
    extended phi = w[k] - d.omega[k] * m.ident_ttot * 180 / pi;
    if (falten) phi = std::remainder(phi, 360.0L);
    w[k] = phi;
  }
}

struct hand_fall {
  const char* name;
  Tident_modell m;
  bool falten;
};

// K·(1 − 0.5·s)·(s²/Wz² + 2·Dz·s/Wz + 1)·s^d·e^(−s·Ttot) / ((1 + s)(1 + 0.2·s)·(s²/Wo² + 2·D·s/Wo + 1)·s^i)
// by hand: each factor's magnitude and continuous angle, summed.
TEST(IdentBodeDoppelt, GleichDerHandrechnung) {
  const std::vector<hand_fall> faelle = {
      {"lags, paar, totzeit", ident_modell_bauen(2, {-0.5L}, {}, {1, 0.2L}, {{3, 0.4L}}, 0.1L), false},
      {"negatives K, gefaltet", ident_modell_bauen(-0.3L, {-0.5L}, {}, {1, 0.2L}, {{3, 0.4L}}, 0.4L), true},
      {"nullstellenpaar rechts, D-anteil", ident_modell_bauen(5, {}, {{2, -0.3L}}, {1, 0.2L}, {{3, 0.05L}}, 0, true), false},
      {"I-anteil, ueberdaempftes paar", ident_modell_bauen(1, {-0.5L}, {{0.7L, 2.5L}}, {1}, {{3, 1.5L}}, 0.02L, false, true), false},
      {"ungerade lags", ident_modell_bauen(1.5L, {0.5L, 2, 0.1L}, {}, {1, 0.2L, 7}, {{3, 0.4L}}), false},
  };
  const Tbode_daten d = frequenzen(401, 1e-3L, 1e3L);
  for (const hand_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Tident_modell& m = f.m;
    Tkurven_zeile b{}, w{};
    ASSERT_TRUE(doppelt(m, d, f.falten, b, w));
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      const extended om = d.omega[k];
      extended db = 20 * std::log10(std::fabs(m.ident_k)), phi = m.ident_k < 0 ? -pi : 0;
      auto lag = [&](extended t, int vz) {
        db += vz * 10 * std::log10(1 + om * om * t * t);
        phi += vz * std::atan(om * t);
      };
      auto quadrat = [&](paar p, int vz) {
        const extended u = om / p.wo;
        db += vz * 10 * std::log10((1 - u * u) * (1 - u * u) + 4 * p.d * p.d * u * u);
        phi += vz * std::atan2(2 * p.d * u, 1 - u * u);
      };
      for (long i = 1; i <= m.ident_anz_t_null; ++i) lag(m.ident_t_null[i], 1);
      for (long i = 1; i <= m.ident_anz_t_pol; ++i) lag(m.ident_t_pol[i], -1);
      for (long i = 1; i <= m.ident_anz_ko_null; ++i) quadrat({m.ident_wo_null[i], m.ident_d_null[i]}, 1);
      for (long i = 1; i <= m.ident_anz_ko_pol; ++i) quadrat({m.ident_wo_pol[i], m.ident_d_pol[i]}, -1);
      if (m.ident_mit_d) db += 20 * std::log10(om), phi += pi / 2;
      if (m.ident_mit_i) db -= 20 * std::log10(om), phi -= pi / 2;
      extended grad = (phi - om * m.ident_ttot) * 180 / pi;
      if (f.falten) grad = std::remainder(grad, 360.0L);
      EXPECT_NEAR(static_cast<double>(b[k]), static_cast<double>(db), 1e-10) << om;
      EXPECT_NEAR(static_cast<double>(w[k]), static_cast<double>(grad), 1e-9) << om;
    }
  }
}

// Pairs nearly undamped, a pole on the axis, K = 0 and a dead-time phase beyond 1e6 degrees: the root form's.
TEST(IdentBodeDoppelt, LehntAbWoDieRootFormDigitsBraucht) {
  const Tbode_daten d = frequenzen(101, 1e-2L, 1e2L);
  const struct {
    const char* name;
    Tident_modell m;
  } faelle[] = {
      {"ungedaempftes paar", ident_modell_bauen(1, {}, {}, {1}, {{3, 0}})},
      {"D 1e-5 im zaehler", ident_modell_bauen(1, {}, {{2, 1e-5L}}, {1, 2, 3}, {})},
      {"K 0", ident_modell_bauen(0, {}, {}, {1}, {})},
      {"totzeitphase 1e7 grad", ident_modell_bauen(1, {}, {}, {1}, {}, 2000)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Tkurven_zeile b{}, w{};
    EXPECT_FALSE(doppelt(f.m, d, false, b, w));
  }
}

// The model's whole domain: up to four lags and pairs above and below, T and Wo 1e-3 … 1e3, D of pairs
// 1e-3 … 3 (zeros of both signs), K ±(1e-3 … 1e3), dead times, a D- or I-part, 10 … 701 frequencies over
// 1e-4 … 1e4, folded or not. Where the double form computes it agrees with the root form to 1e-9 dB and 1e-9
// degrees. Seed from ZADOV_BODE_SAAT (a larger set with ZADOV_BODE_ANZAHL), fixed otherwise.
TEST(IdentBodeDoppelt, ErzeugteModelleGleichDerWurzelform) {
  const char* saat_text = std::getenv("ZADOV_BODE_SAAT");
  const char* anzahl_text = std::getenv("ZADOV_BODE_ANZAHL");
  const unsigned saat = saat_text ? static_cast<unsigned>(std::strtoul(saat_text, nullptr, 10)) : 84;
  const int anzahl = anzahl_text ? std::atoi(anzahl_text) : 300;
  std::mt19937_64 zufall(saat);
  auto gleich = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
  auto ganz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
  auto log_gleich = [&](double a, double b) { return static_cast<extended>(std::exp(gleich(std::log(a), std::log(b)))); };
  auto vz = [&] { return ganz(0, 3) == 0 ? -1 : 1; };
  int gerechnet = 0;
  extended schlecht_db = 0, schlecht_grad = 0;
  for (int fall = 0; fall < anzahl; ++fall) {
    std::vector<extended> tz, tp;
    std::vector<paar> pz, pp;
    for (int i = ganz(0, 4); i > 0; --i) tz.push_back(vz() * log_gleich(1e-3, 1e3));
    for (int i = ganz(0, 4); i > 0; --i) tp.push_back(log_gleich(1e-3, 1e3));
    for (int i = ganz(0, 4); i > 0; --i) pz.push_back({log_gleich(1e-3, 1e3), vz() * log_gleich(1e-3, 3)});
    for (int i = ganz(0, 4); i > 0; --i) pp.push_back({log_gleich(1e-3, 1e3), log_gleich(1e-3, 3)});
    const int teil = ganz(0, 4);
    const Tident_modell m = ident_modell_bauen(vz() * log_gleich(1e-3, 1e3), tz, pz, tp, pp, ganz(0, 1) ? log_gleich(1e-4, 1) : 0,
                                   teil == 0, teil == 1);
    const extended w0 = log_gleich(1e-4, 1);
    const Tbode_daten d = frequenzen(ganz(10, 701), w0, w0 * log_gleich(10, 1e4));
    const bool falten = ganz(0, 1) == 1;
    Tkurven_zeile b{}, w{}, rb{}, rw{};
    if (!doppelt(m, d, falten, b, w)) continue;
    ++gerechnet;
    wurzelform(m, d, falten, rb, rw);
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      extended dg = std::fabs(w[k] - rw[k]);
      if (falten) dg = std::fabs(std::remainder(w[k] - rw[k], 360.0L));  // ±180 the same direction
      schlecht_db = std::max(schlecht_db, std::fabs(b[k] - rb[k]));
      schlecht_grad = std::max(schlecht_grad, dg);
      ASSERT_NEAR(static_cast<double>(b[k]), static_cast<double>(rb[k]), 1e-9) << "case " << fall << " k " << k;
      ASSERT_LE(dg, 1e-9L) << "case " << fall << " k " << k;
    }
  }
  std::printf("seed %u: %d of %d models in double, worst %.2Le dB, %.2Le degrees\n", saat, gerechnet, anzahl,
              schlecht_db, schlecht_grad);
  EXPECT_GT(gerechnet, anzahl / 2);
}

TEST(IdentBodeDoppelt, Sse2UndAvx2GebenDieselbenBits) {
  const Tident_modell m =
      ident_modell_bauen(-0.8L, {0.3L, -0.7L, 1.1L}, {{4, 0.3L}, {2, -0.2L}}, {0.2L, 0.9L, 1.7L}, {{2.5L, 0.5L}, {5, 0.15L}}, 0.45L);
  const Tbode_daten d = frequenzen(699, 1e-2L, 1e3L);
  Tkurven_zeile b1{}, w1{}, b2{}, w2{};
  ASSERT_TRUE(bodekern_waehlen(Tfrequenzkern::sse2));
  const bool mit_sse2 = doppelt(m, d, true, b1, w1);
  if (!bodekern_waehlen(Tfrequenzkern::avx2)) {
    bodekern_waehlen(Tfrequenzkern::automatisch);
    GTEST_SKIP() << "no AVX2";
  }
  const bool mit_avx2 = doppelt(m, d, true, b2, w2);
  bodekern_waehlen(Tfrequenzkern::automatisch);
  ASSERT_TRUE(mit_sse2);
  ASSERT_TRUE(mit_avx2);
  for (std::int32_t k = 1; k <= d.anzahl; ++k) {
    EXPECT_EQ(b1[k], b2[k]) << "k " << k;
    EXPECT_EQ(w1[k], w2[k]) << "k " << k;
  }
}

}  // namespace
