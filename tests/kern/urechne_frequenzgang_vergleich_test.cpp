// The frequency sweep with double-precision angles and the direct complex product against the 80-bit
// evaluation by arc tangents and logarithms that it replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/frequenz_wurzellisten.h"

using namespace zadov;

namespace {

constexpr extended pi = 3.14159265358979323846264338327950288L;

// The evaluation at one frequency by arc tangents and logarithms, in 80 bits throughout; every root off the
// axis with its true real part.
namespace alt {

bool auf_der_achse(extended re) { return std::fabs(re) < 1e-20L; }
extended phasen_realteil(extended re) { return re; }
int vorzeichen_faktor(int rechts, extended q) {
  const bool ungerade = rechts % 2 == 1;
  return ((ungerade && q > 0) || (!ungerade && q < 0)) ? -1 : 1;
}
extended phasen_anteil(extended re, extended im, extended w) {
  if (auf_der_achse(re)) {
    if (std::fabs(im) < 1e-20L || w > im) return pi / 2;
    return w < im ? -pi / 2 : 0;
  }
  const extended a = phasen_realteil(re);
  if (a > 0) return std::atan((im - w) / a);
  return std::atan((w - im) / -a);
}
extended betrag2_anteil(extended re, extended im, extended w) {
  const extended dw = w - im;
  return auf_der_achse(re) ? dw * dw : dw * dw + re * re;
}

void frequenzgang(extended& betrag, extended& phase, extended omega) {
  const extended w = frequenz_in_hz != 0 ? 2 * pi * omega : omega;
  const extended qz1 = std::fabs(akt_qz) > 1e100L ? std::copysign(1e100L, akt_qz) : akt_qz;
  const extended qn1 = std::fabs(akt_qn) < 1e-100L ? std::copysign(1e-100L, akt_qn) : akt_qn;
  int rechts_z = 0, rechts_p = 0;
  extended phi = 0;
  extended g = (qz1 / qn1) * (qz1 / qn1);
  for (int i = 1; i <= anzahl_nullstellen; ++i) {
    if (!auf_der_achse(akt_nullst_re[i]) && phasen_realteil(akt_nullst_re[i]) > 0) ++rechts_z;
    g = betrag2_anteil(akt_nullst_re[i], akt_nullst_im[i], w) * g;
    phi += phasen_anteil(akt_nullst_re[i], akt_nullst_im[i], w);
  }
  for (int i = 1; i <= anzahl_pole; ++i) {
    if (!auf_der_achse(akt_pole_re[i]) && phasen_realteil(akt_pole_re[i]) > 0) ++rechts_p;
    extended d = betrag2_anteil(akt_pole_re[i], akt_pole_im[i], w);
    if (d < 1e-200L) d = 1e-200L;
    g = g / d;
    phi -= phasen_anteil(akt_pole_re[i], akt_pole_im[i], w);
  }
  if (g < 1e-500L) g = 1e-500L;
  if (g > 1e500L) g = 1e500L;
  const int sigma = vorzeichen_faktor(rechts_z, qz1) * vorzeichen_faktor(rechts_p, qn1);
  phase = (sigma == 1 ? phi : phi - pi) * konst_grad;
  betrag = 10 * std::log(g) / konst_ln10;
}

struct sweep {
  std::vector<extended> omega, M, P, u, v;
  extended durchtritt = 0, phase_180 = 0;
  std::uint8_t unter_0db = 1, ueber_0db = 1, ueber_180 = 1, unter_180 = 1;
};

sweep sweep_berechnen() {
  sweep s;
  const extended eps = 1e-6L;
  const std::int32_t N = anzahl_frequenzpunkte;
  const extended q = std::exp(anzahl_dekaden * konst_ln10 / (N - 1));
  extended M0 = 0, P0 = 0;
  frequenzgang(M0, P0, omega_min);
  extended omega = omega_min / q;
  for (std::int32_t k = 1; k <= N; ++k) {
    omega = omega * q;
    extended M = 0, P = 0;
    frequenzgang(M, P, omega);
    if (M0 >= 0 && M > -eps) s.durchtritt = omega;
    if (P0 >= -180 && P > -180 - eps) s.phase_180 = omega;
    if (M >= eps) s.unter_0db = 0;
    if (M <= -eps) s.ueber_0db = 0;
    if (P >= -180 + eps) s.unter_180 = 0;
    if (P <= -180 - eps) s.ueber_180 = 0;
    const extended r = std::exp(M / 20 * konst_ln10);
    s.omega.push_back(omega);
    s.M.push_back(M);
    s.P.push_back(P);
    s.u.push_back(r * std::cos(P / konst_grad));
    s.v.push_back(r * std::sin(P / konst_grad));
  }
  return s;
}

}  // namespace alt

using wurzel = test::frequenz_wurzel;

struct fall {
  std::string name;
  std::vector<wurzel> nullstellen, pole;
  extended qz, qn;
  extended omega_min = 0.001L;
  Tbyte in_hz = 0;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

// Pairs are listed as the root finder lists them, the member with the positive imaginary part first.
const std::vector<fall>& faelle() {
  static const std::vector<fall> f = {
      // loop (a) open: 2/((1 + s)(1 + 0.5 s)(1 + 0.2 s)) in product form
      {"pt3", {}, {{-1, 0}, {-2, 0}, {-5, 0}}, 2, 0.1L},
      {"pt3_in_hz", {}, {{-1, 0}, {-2, 0}, {-5, 0}}, 2, 0.1L, 0.001L, 1},
      // zeros and lightly damped pairs, one resonance inside the range
      {"paare_und_nullstellen", {{-0.2L, 0}, {-3, 0}, {-1, 1.5L}, {-1, -1.5L}},
       {{-0.5L, 0}, {-1, 0}, {-2.5L, 0}, {-7, 0}, {-0.01L, 0.8L}, {-0.01L, -0.8L}, {-1.2L, 2}, {-1.2L, -2},
        {-4, 5}, {-4, -5}},
       3, 1},
      // right half-plane roots and a negative gain: the sign carries π
      {"rechte_halbebene", {{0.5L, 0}, {2, 3}, {2, -3}}, {{-1, 0}, {1.5L, 0}, {-0.3L, 4}, {-0.3L, -4}}, -4, 2},
      // roots at the origin and on the axis (an integrator and an undamped pair) and a root next to it
      {"achse_und_spiegel", {{3e-7L, 0}}, {{0, 0}, {0, 0}, {0, 2}, {0, -2}, {-0.4L, 0}, {5e-7L, 10}, {5e-7L, -10}},
       1.5L, 1},
      // twenty-two poles of a wide spread: the products reach 1e±200 and more
      {"grad_22", test::grad_22_nullstellen, test::grad_22_pole,
       1e30L, 1, 1e-6L},
      // fourteen zeros at the origin and fourteen poles at −1e-13 swept over 1e-12 … 1e-6: numerator and
      // denominator products below 1e-300, their quotient near 1
      {"winzige_produkte", std::vector<wurzel>(14, {0, 0}), std::vector<wurzel>(14, {-1e-13L, 0}), 1, 1, 1e-12L},
      // twenty-two zeros and poles whose phase turns back and forth over several full turns
      {"viele_umlaeufe", test::viele_umlaeufe_nullstellen, test::viele_umlaeufe_pole,
       2, 1, 0.01L},
      // roots just off the axis (2e-20) swept to 1e12: arc tangents of arguments beyond 1e31
      {"knapp_neben_der_achse", {{2e-20L, 3}, {2e-20L, -3}}, {{-2e-20L, 5}, {-2e-20L, -5}, {-1, 0}}, 1, 1, 1e6L},
      // no roots at all, gain 0.5
      {"konstant", {}, {}, 1, 2},
  };
  return f;
}

void wurzeln_setzen(const fall& f) {
  globale_vorgaben_setzen();
  polygonzug = 0;
  frequenz_in_hz = f.in_hz;
  omega_min = f.omega_min;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 701;
  akt_nullst_re.fuellen(0);
  akt_nullst_im.fuellen(0);
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  anzahl_nullstellen = static_cast<std::uint8_t>(f.nullstellen.size());
  anzahl_pole = static_cast<std::uint8_t>(f.pole.size());
  for (long i = 1; i <= anzahl_nullstellen; ++i) {
    akt_nullst_re[i] = f.nullstellen[static_cast<std::size_t>(i - 1)].re;
    akt_nullst_im[i] = f.nullstellen[static_cast<std::size_t>(i - 1)].im;
  }
  for (long i = 1; i <= anzahl_pole; ++i) {
    akt_pole_re[i] = f.pole[static_cast<std::size_t>(i - 1)].re;
    akt_pole_im[i] = f.pole[static_cast<std::size_t>(i - 1)].im;
  }
  akt_qz = f.qz;
  akt_qn = f.qn;
}

class frequenzgang_vergleich : public ::testing::TestWithParam<fall> {};

TEST_P(frequenzgang_vergleich, bode_auf_1e_9_db_und_grad) {
  wurzeln_setzen(GetParam());
  const alt::sweep a = alt::sweep_berechnen();
  extended min1 = 1e100L, max1 = -1e100L, min2 = 1e100L, max2 = -1e100L;
  frequenzgang_berechnen(1, min1, max1, min2, max2, 1);
  for (long k = 1; k <= 701; ++k) {
    const std::size_t j = static_cast<std::size_t>(k - 1);
    ASSERT_EQ(kurven_speicher[1][k], a.omega[j]);
    EXPECT_NEAR(static_cast<double>(kurven_speicher[2][k]), static_cast<double>(a.M[j]), 1e-9) << "k = " << k;
    EXPECT_NEAR(static_cast<double>(kurven_speicher[3][k]), static_cast<double>(a.P[j]), 1e-9) << "k = " << k;
  }
  EXPECT_EQ(omega_durchtritt, a.durchtritt);
  EXPECT_EQ(omega_phase_180, a.phase_180);
  EXPECT_EQ(betrag_stets_unter_0db, a.unter_0db);
  EXPECT_EQ(betrag_stets_ueber_0db, a.ueber_0db);
  EXPECT_EQ(phase_stets_ueber_180, a.ueber_180);
  EXPECT_EQ(phase_stets_unter_180, a.unter_180);
  EXPECT_NEAR(static_cast<double>(min2), static_cast<double>(*std::min_element(a.P.begin(), a.P.end())), 1e-9);
  EXPECT_NEAR(static_cast<double>(max1), static_cast<double>(*std::max_element(a.M.begin(), a.M.end())), 1e-9);
}

// Real and imaginary part: the direct product agrees with r·cos φ, r·sin φ to 1e-12 of the magnitude r.
TEST_P(frequenzgang_vergleich, ortskurve_als_direktes_produkt) {
  wurzeln_setzen(GetParam());
  const alt::sweep a = alt::sweep_berechnen();
  extended min1 = 1e100L, max1 = -1e100L, min2 = 1e100L, max2 = -1e100L;
  frequenzgang_berechnen(1, min1, max1, min2, max2, 0);
  for (long k = 1; k <= 701; ++k) {
    const std::size_t j = static_cast<std::size_t>(k - 1);
    const extended r = std::hypot(a.u[j], a.v[j]);
    EXPECT_LE(std::fabs(kurven_speicher[2][k] - a.u[j]), 1e-12L * r) << "k = " << k << " u = " << a.u[j];
    EXPECT_LE(std::fabs(kurven_speicher[3][k] - a.v[j]), 1e-12L * r) << "k = " << k << " v = " << a.v[j];
  }
  EXPECT_EQ(omega_durchtritt, a.durchtritt);
  EXPECT_EQ(omega_phase_180, a.phase_180);
}

INSTANTIATE_TEST_SUITE_P(wurzellisten, frequenzgang_vergleich, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<fall>& fall_info) { return fall_info.param.name; });

// 1/(s + a) over twelve decades around its corner: the phase is −arctan(ω/a) exactly, to a few units of
// the last place of double in every range of the arc tangent's argument.
TEST(frequenzgang_exakt_einzeln, phase_eines_pols_auf_1e_13_grad) {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  for (const extended a : {0.37L, 1.0L, 42.0L}) {
    p_re[1] = -a;
    for (extended omega = 1e-6L * a; omega < 1e6L * a; omega *= 1.0137L) {
      extended M = 0, P = 0;
      frequenzgang_exakt(M, P, z_re, omega, 1, z_im, 0, 1, p_re, p_im, 1);
      EXPECT_NEAR(static_cast<double>(P), static_cast<double>(-std::atan(omega / a) * konst_grad), 1e-13)
          << static_cast<double>(omega);
      EXPECT_NEAR(static_cast<double>(M), static_cast<double>(-10 * std::log10(omega * omega + a * a)), 1e-12);
    }
  }
}

// G = 1 is exactly 0 dB and 0°: the plots widen a flat curve's span around exact zeros.
TEST(frequenzgang_exakt_einzeln, verstaerkung_eins_genau_null) {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  for (const extended omega : {1e-3L, 1.0L, 1e3L}) {
    extended M = 1, P = 1;
    frequenzgang_exakt(M, P, z_re, omega, 2.5L, z_im, 0, 2.5L, p_re, p_im, 0);
    EXPECT_EQ(M, 0);
    EXPECT_EQ(P, 0);
  }
}

// 1/(s + 1) at ω = 1 by the exact method at one frequency: −10·log10 2 dB and −45°.
TEST(frequenzgang_exakt_einzeln, pt1_an_der_eckfrequenz) {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  p_re[1] = -1;
  extended M = 0, P = 0;
  frequenzgang_exakt(M, P, z_re, 1, 1, z_im, 0, 1, p_re, p_im, 1);
  EXPECT_NEAR(static_cast<double>(M), -3.0102999566398119521, 1e-12);
  EXPECT_NEAR(static_cast<double>(P), -45.0, 1e-12);
}

}  // namespace
