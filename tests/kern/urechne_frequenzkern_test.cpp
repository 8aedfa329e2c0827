// The frequency kernel's two processor forms and its row form: the same bits in SSE2 and AVX2 registers and
// at every place of a row, the real and imaginary part of the Nyquist sweep against the complex product, and
// the sweep's value ranges against a pass over its rows; the lane angle both kernels share against the
// arc tangent of the C library.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "modell/Urechne_antworten.h"
#include "modell/Urechne_frequenzkern.h"
#include "tests/gemeinsam/frequenz_wurzellisten.h"

using namespace zadov;

namespace {

using wurzel = test::frequenz_wurzel;

struct fall {
  std::string name;
  std::vector<wurzel> nullstellen, pole;
  extended qz, qn;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

// Pairs as the root finder lists them, the member with the positive imaginary part first. Between them the
// cases give an odd and an even number of factors, none at all, each count of quarter turns modulo 4, a
// negative gain with roots on the right, products beyond double's range and arc tangents clamped at 1e30.
const std::vector<fall>& faelle() {
  static const std::vector<fall> f = {
      {"konstant", {}, {}, 3, 2},
      {"ein_pol", {}, {{-2, 0}}, 1, 1},
      {"pt3", {}, {{-1, 0}, {-2, 0}, {-5, 0}}, 2, 0.1L},
      // one integrator: three quarters modulo 4 in the product's direction
      {"integrator", {{-3, 0}}, {{0, 0}, {-0.5L, 0}}, 2, 1},
      // three integrators and a zero at the origin: two quarters and one; a pole on the axis at ω = 2.5
      {"drei_integratoren", {{0, 0}, {-1, 0}}, {{0, 0}, {0, 0}, {0, 0}, {-4, 0}, {0, 2.5L}, {0, -2.5L}}, 5, 1},
      {"rechte_halbebene", {{0.5L, 0}, {2, 3}, {2, -3}}, {{-1, 0}, {1.5L, 0}, {-0.3L, 4}, {-0.3L, -4}}, -4, 2},
      {"knapp_neben_der_achse", {{2e-20L, 3}, {2e-20L, -3}}, {{-2e-20L, 5}, {-2e-20L, -5}, {-1, 0}}, 1, 1},
      {"weite_spanne", test::grad_22_nullstellen, test::grad_22_pole,
       1e30L, 1},
      // 22 zeros and 22 poles: the phase turns back and forth over several full turns
      {"viele_umlaeufe", test::viele_umlaeufe_nullstellen, test::viele_umlaeufe_pole,
       2, 1},
  };
  return f;
}

struct wurzellisten {
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  std::uint8_t nz = 0, np = 0;
};

wurzellisten listen(const fall& f) {
  wurzellisten l;
  l.nz = static_cast<std::uint8_t>(f.nullstellen.size());
  l.np = static_cast<std::uint8_t>(f.pole.size());
  for (long i = 1; i <= l.nz; ++i) {
    l.z_re[i] = f.nullstellen[static_cast<std::size_t>(i - 1)].re;
    l.z_im[i] = f.nullstellen[static_cast<std::size_t>(i - 1)].im;
  }
  for (long i = 1; i <= l.np; ++i) {
    l.p_re[i] = f.pole[static_cast<std::size_t>(i - 1)].re;
    l.p_im[i] = f.pole[static_cast<std::size_t>(i - 1)].im;
  }
  return l;
}

// 131 angular frequencies (two full blocks of 64 and three more, so a short block of lanes at the end): a
// sweep over 1e-6 … 1e12 with ω = 0, the imaginary parts of the roots themselves (a root on the axis exactly
// at jω) and their neighbours one unit of the last place away inserted.
Tkurven_zeile frequenzen(const fall& f, std::int32_t& punkte) {
  std::vector<extended> w = {0};
  for (const auto* liste : {&f.nullstellen, &f.pole})
    for (const wurzel& r : *liste) {
      if (w.size() >= 40) break;
      w.push_back(std::fabs(r.im));
      w.push_back(std::nextafter(std::fabs(r.im), 0.0L));
      w.push_back(std::nextafter(std::fabs(r.im), 1e30L));
    }
  for (int k = 0; w.size() < 131; ++k) w.push_back(1e-6L * std::pow(10.0L, 0.2L * k));
  Tkurven_zeile z{};
  punkte = static_cast<std::int32_t>(w.size());
  for (long k = 1; k <= punkte; ++k) z[k] = w[static_cast<std::size_t>(k - 1)];
  return z;
}

class frequenzkern_formen : public ::testing::TestWithParam<fall> {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    frequenz_in_hz = 0;
  }
  void TearDown() override { frequenzkern_waehlen(Tfrequenzkern::automatisch); }

  // The root lists as the curve loop leaves them, and the exact sweep of 701 points over six decades.
  static void sweep_vorbereiten(const fall& f, const wurzellisten& l) {
    akt_nullst_re = l.z_re;
    akt_nullst_im = l.z_im;
    akt_pole_re = l.p_re;
    akt_pole_im = l.p_im;
    anzahl_nullstellen = l.nz;
    anzahl_pole = l.np;
    akt_qz = f.qz;
    akt_qn = f.qn;
    polygonzug = 0;
    omega_min = 1e-3L;
    anzahl_dekaden = 6;
    anzahl_frequenzpunkte = 701;
  }

  void reihe(Tfrequenzkern kern, const Tkurven_zeile& w, std::int32_t punkte, Tkurven_zeile& b, Tkurven_zeile& p) {
    const fall& f = GetParam();
    const wurzellisten l = listen(f);
    ASSERT_TRUE(frequenzkern_waehlen(kern));
    frequenzgang_exakt_reihe(l.z_re, f.qz, l.z_im, l.nz, f.qn, l.p_re, l.p_im, l.np, w, punkte, b, p);
  }
};

// Both forms and the single-point evaluation give the same bits at every frequency: a lane, a block or the
// short last block never changes a result, and neither does the processor.
TEST_P(frequenzkern_formen, gleiche_bits_in_jeder_form) {
  const fall& f = GetParam();
  const wurzellisten l = listen(f);
  std::int32_t punkte = 0;
  const Tkurven_zeile w = frequenzen(f, punkte);
  Tkurven_zeile b_sse2{}, p_sse2{};
  reihe(Tfrequenzkern::sse2, w, punkte, b_sse2, p_sse2);
  for (long k = 1; k <= punkte; ++k) {
    extended b = 0, p = 0;
    frequenzgang_exakt(b, p, l.z_re, w[k], f.qz, l.z_im, l.nz, f.qn, l.p_re, l.p_im, l.np);
    ASSERT_EQ(b, b_sse2[k]) << "k = " << k << ", w = " << static_cast<double>(w[k]);
    ASSERT_EQ(p, p_sse2[k]) << "k = " << k << ", w = " << static_cast<double>(w[k]);
    ASSERT_TRUE(std::isfinite(b) && std::isfinite(p)) << "k = " << k;
  }
  if (!frequenzkern_waehlen(Tfrequenzkern::avx2)) GTEST_SKIP() << "der Prozessor hat kein AVX2";
  Tkurven_zeile b_avx2{}, p_avx2{};
  reihe(Tfrequenzkern::avx2, w, punkte, b_avx2, p_avx2);
  for (long k = 1; k <= punkte; ++k) {
    ASSERT_EQ(b_avx2[k], b_sse2[k]) << "k = " << k << ", w = " << static_cast<double>(w[k]);
    ASSERT_EQ(p_avx2[k], p_sse2[k]) << "k = " << k << ", w = " << static_cast<double>(w[k]);
  }
}

// The Nyquist sweep's real and imaginary part against G(jω) = qz·Π(jω − z)/(qn·Π(jω − p)) formed as a
// complex product in 80 bits, to 1e-12 of |G|, in either form.
TEST_P(frequenzkern_formen, ortskurve_als_komplexes_produkt) {
  const fall& f = GetParam();
  const wurzellisten l = listen(f);
  sweep_vorbereiten(f, l);
  for (const Tfrequenzkern kern : {Tfrequenzkern::sse2, Tfrequenzkern::avx2}) {
    if (!frequenzkern_waehlen(kern)) continue;
    extended min1 = 1e100L, max1 = -1e100L, min2 = 1e100L, max2 = -1e100L;
    frequenzgang_berechnen(1, min1, max1, min2, max2, 0);
    for (long k = 1; k <= 701; ++k) {
      const std::complex<extended> s(0, kurven_speicher[1][k]);
      std::complex<extended> G = f.qz / f.qn;
      for (long i = 1; i <= l.nz; ++i) G *= s - std::complex<extended>(l.z_re[i], l.z_im[i]);
      for (long i = 1; i <= l.np; ++i) G /= s - std::complex<extended>(l.p_re[i], l.p_im[i]);
      const extended r = std::abs(G);
      ASSERT_LE(std::fabs(kurven_speicher[2][k] - G.real()), 1e-12L * r) << "k = " << k;
      ASSERT_LE(std::fabs(kurven_speicher[3][k] - G.imag()), 1e-12L * r) << "k = " << k;
    }
  }
}

// The value ranges a sweep hands back are those of a plain pass over the rows it stored, from the same start
// bounds, to the bit (the sign of a zero included): a value replaces a bound only when it lies strictly
// beyond it. The Nyquist sweep forms them from its double values where every point has one, and the rows of
// products beyond double's range ("weite_spanne") take the pass itself.
TEST_P(frequenzkern_formen, wertebereich_wie_ein_durchgang_ueber_die_zeilen) {
  sweep_vorbereiten(GetParam(), listen(GetParam()));
  auto bitgleich = [](extended a, extended b) { return a == b && std::signbit(a) == std::signbit(b); };
  const std::vector<std::vector<extended>> anfaenge = {{1e100L, -1e100L, 1e100L, -1e100L},
                                                       {0.0L, -0.0L, -0.0L, 0.0L}, {-0.0L, 0.0L, 0.0L, -0.0L}};
  for (const std::uint8_t polar : {std::uint8_t{0}, std::uint8_t{1}})
    for (const std::vector<extended>& a : anfaenge) {
      extended min1 = a[0], max1 = a[1], min2 = a[2], max2 = a[3];
      frequenzgang_berechnen(1, min1, max1, min2, max2, polar);
      extended u_min = a[0], u_max = a[1], v_min = a[2], v_max = a[3];
      for (long k = 1; k <= 701; ++k) {
        const extended u = kurven_speicher[2][k], v = kurven_speicher[3][k];
        if (u < u_min) u_min = u;
        if (u > u_max) u_max = u;
        if (v < v_min) v_min = v;
        if (v > v_max) v_max = v;
      }
      const std::string wo = "polar " + std::to_string(polar) + ", Anfang " + std::to_string(double(a[0]));
      const extended gegeben[] = {min1, max1, min2, max2}, erwartet[] = {u_min, u_max, v_min, v_max};
      for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(bitgleich(gegeben[i], erwartet[i]))
            << wo << ", Grenze " << i << ": " << double(gegeben[i]) << " statt " << double(erwartet[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(wurzellisten, frequenzkern_formen, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<fall>& fall_info) { return fall_info.param.name; });

typedef double winkel_d __attribute__((vector_size(16)));
typedef long long winkel_l __attribute__((vector_size(16)));

// spur_winkel of two points, one in each lane.
void winkel_zweier(double re0, double im0, double re1, double im1, double& w0, double& w1) {
  const winkel_d re = {re0, re1}, im = {im0, im1};
  winkel_d w;
  spur_winkel<winkel_d, winkel_l>(re, im, w);
  w0 = w[0];
  w1 = w[1];
}

// Units of double's last place between w and the exact angle a: |w − a| / ulp(a).
long double ulp_abstand(double w, long double a) {
  const double ad = std::fabs(static_cast<double>(a));
  const double ulp = ad == 0 ? std::numeric_limits<double>::denorm_min()
                             : std::nextafter(ad, std::numeric_limits<double>::infinity()) - ad;
  return std::fabs(static_cast<long double>(w) - a) / ulp;
}

// The axes, the diagonals and the signed zeros: the angle in (−π, π], a negative zero counting as +0, so the
// negative real axis gives +π from either side of zero.
TEST(spur_winkel, achsen_diagonalen_und_vorzeichen_der_null) {
  constexpr long double pi_l = std::numbers::pi_v<long double>;
  struct punkt {
    double re, im;
    long double winkel;  // by hand from the quadrant
  };
  const punkt punkte[] = {
      {1, 0, 0},          {1, -0.0, 0},         {0, 0, 0},           {-0.0, 0, 0},         {-0.0, -0.0, 0},
      {-1, 0, pi_l},      {-1, -0.0, pi_l},     {0, 2, pi_l / 2},    {0, -2, -pi_l / 2},   {-0.0, 3, pi_l / 2},
      {5, 5, pi_l / 4},   {-5, 5, 3 * pi_l / 4}, {5, -5, -pi_l / 4}, {-5, -5, -3 * pi_l / 4},
      {1e300, 1e300, pi_l / 4}, {1e-300, -1e-300, -pi_l / 4},
  };
  for (const punkt& p : punkte) {
    double w0, w1;
    winkel_zweier(p.re, p.im, 1, 0, w0, w1);
    EXPECT_LE(ulp_abstand(w0, p.winkel), 2) << "(" << p.re << ", " << p.im << "): " << w0;
    EXPECT_EQ(w1, 0);
    winkel_zweier(1, 0, p.re, p.im, w0, w1);
    EXPECT_LE(ulp_abstand(w1, p.winkel), 2) << "(" << p.re << ", " << p.im << ") in der zweiten Spur: " << w1;
  }
}

// Every octant, the change of form at t = 0.66 and magnitudes from 1e-150 to 1e150 (seed 20261217, any seed
// by hand): within two units of the last place of atan2l's angle, the 64-bit arc tangent of the same point.
TEST(spur_winkel, zwei_einheiten_der_letzten_stelle_wie_atan2) {
  std::mt19937_64 zufall(20261217);
  std::uniform_real_distribution<double> exponent(-150, 150), verhaeltnis(0, 1.5), seite(0, 1);
  for (int nr = 0; nr < 20000; ++nr) {
    double p[2][2];
    for (auto& z : p) {
      const double gross = std::pow(10.0, exponent(zufall));
      // t near 0.66 for one point in four, elsewhere over 0 … 1.5
      const double t = nr % 4 == 0 ? 0.66 + (seite(zufall) - 0.5) * 1e-3 : verhaeltnis(zufall);
      const bool steil = seite(zufall) < 0.5;
      z[0] = (steil ? t * gross : gross) * (seite(zufall) < 0.5 ? -1 : 1);
      z[1] = (steil ? gross : t * gross) * (seite(zufall) < 0.5 ? -1 : 1);
    }
    double w[2];
    winkel_zweier(p[0][0], p[0][1], p[1][0], p[1][1], w[0], w[1]);
    for (int j = 0; j < 2; ++j) {
      const long double a = std::atan2(static_cast<long double>(p[j][1]), static_cast<long double>(p[j][0]));
      ASSERT_LE(ulp_abstand(w[j], a), 2) << "(" << p[j][0] << ", " << p[j][1] << "): " << w[j] << " statt "
                                         << static_cast<double>(a);
    }
  }
}

}  // namespace
