// The surface model of the pseudo-3-D picture: grid mapping, magnitude against the polynomial form evaluated
// independently, relative height, the colour ramp, the screen rows of the grid and the column test.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "stabilitaet/Upolnull_kern.h"

using namespace zadov;

namespace {

class dreid_kern : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  void TearDown() override {
    globale_vorgaben_setzen();
    grad_zaehler = grad_nenner = 0;
    dreid_qz = dreid_qn = 0;
  }
  // G(s) = 1 / (s + 1).
  static void pt1() {
    grad_zaehler = 0;
    grad_nenner = 1;
    akt_pole_re[1] = -1;
    akt_pole_im[1] = 0;
    dreid_qz = dreid_qn = 1;
  }
  static void linear(extended lo, extended hi) {
    betrag_linear = 1;
    betrag_lin_min = lo;
    betrag_lin_max = hi;
    dreid_betrag_vorbereiten();
  }
};

TEST_F(dreid_kern, IndexUndProjektion) {
  // Start ranges sigma −2 … 0, omega −2 … 2.
  EXPECT_EQ(dreid_sigma_aus_index(0), -2.0L);
  EXPECT_EQ(dreid_sigma_aus_index(120), -1.0L);
  EXPECT_EQ(dreid_sigma_aus_index(240), 0.0L);
  EXPECT_EQ(dreid_omega_aus_index(60), -1.0L);
  EXPECT_EQ(dreid_index_aus_sigma(0), 240);
  EXPECT_EQ(dreid_index_aus_sigma(-1.5L), 60);
  EXPECT_EQ(dreid_index_aus_omega(0), 120);
  // Outside the range: outside 0 … 240 (sigma 0.5 lies 60 steps right of the far edge).
  EXPECT_EQ(dreid_index_aus_sigma(0.5L), 300);
  EXPECT_EQ(dreid_index_aus_omega(-3), -60);
  // Halves to even: a range of 240 puts the value on the index.
  sigma_min = 0;
  sigma_max = 240;
  EXPECT_EQ(dreid_index_aus_sigma(0.5L), 0);
  EXPECT_EQ(dreid_index_aus_sigma(1.5L), 2);
  EXPECT_EQ(dreid_index_aus_sigma(2.5L), 2);
  // A range without width gives no index to trust, but an integer.
  sigma_max = 0;
  (void)dreid_index_aus_sigma(1);
  EXPECT_EQ(dreid_projektion(0, 0), (Tpixel{370, 550}));
  EXPECT_EQ(dreid_projektion(240, 0), (Tpixel{610, 550}));
  EXPECT_EQ(dreid_projektion(240, 240), (Tpixel{850, 310}));
  EXPECT_EQ(dreid_projektion(0, 240), (Tpixel{610, 310}));
}

TEST_F(dreid_kern, BetragGleichDerPolynomformUnabhaengigGerechnet) {
  // G(s) = 2 (s + 0.5) / ((s + 1) ((s + 0.3)² + 1.5²)) = (2 s + 1) / (s³ + 1.6 s² + 2.94 s + 2.34).
  grad_zaehler = 1;
  akt_nullst_re[1] = -0.5L;
  akt_nullst_im[1] = 0;
  grad_nenner = 3;
  akt_pole_re[1] = -1;
  akt_pole_im[1] = 0;
  akt_pole_re[2] = -0.3L;
  akt_pole_im[2] = 1.5L;
  akt_pole_re[3] = -0.3L;
  akt_pole_im[3] = -1.5L;
  dreid_qz = 2;
  dreid_qn = 1;
  dreid_betrag_vorbereiten();
  using c = std::complex<long double>;
  const int punkte[][2] = {{0, 0}, {37, 200}, {120, 130}, {240, 240}, {201, 17}, {240, 120}, {100, 233}};
  for (const auto& p : punkte) {
    SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
    const c s(-2.0L + p[0] / 120.0L, -2.0L + p[1] / 60.0L);
    const c g = (2.0L * s + 1.0L) / (((s + 1.6L) * s + 2.94L) * s + 2.34L);
    EXPECT_NEAR(static_cast<double>(dreid_betrag_punkt(p[0], p[1])), static_cast<double>(std::abs(g)),
                1e-12 * static_cast<double>(std::abs(g)));
  }
}

TEST_F(dreid_kern, PolUndEckeDesStartbereichs) {
  // 1 / (s + 1) on the logarithmic start range 1E-4 … 1E4: the pole on grid point (120, 120) is held at 1E4,
  // the relative height 1, 300 pixels above its base row 430.
  pt1();
  Tdreid_gitter g;
  dreid_gitter_rechnen(g);
  EXPECT_EQ(dreid_betrag_punkt(120, 120), 10000.0L);
  EXPECT_EQ(dreid_betrag_normieren(10000), 1.0L);
  EXPECT_EQ(g(120, 120).y, 130);
  // Top colour: v = 255 lies 40 into the last segment, magenta towards white: green 0 − [40·6/256·(0 − 255)].
  EXPECT_EQ(g(120, 120).farbe, farbe_rgb(255, 239, 255));
  // s = −2 − 2j: |G| = 1/√5, height (log10(1/√5) + 4) / 8 = 0.45631; v = 116, 30 into green → yellow:
  // red [30·6/256·255] = 179; the row 550 − [300 · 0.45631] = 413.
  const extended h = (std::log10(1 / std::sqrt(5.0L)) + 4) / 8;
  EXPECT_NEAR(static_cast<double>(dreid_betrag_punkt(0, 0)), 1 / std::sqrt(5.0), 1e-15);
  EXPECT_NEAR(static_cast<double>(dreid_betrag_normieren(dreid_betrag_punkt(0, 0))), static_cast<double>(h), 1e-15);
  EXPECT_EQ(g(0, 0).farbe, farbe_rgb(179, 255, 0));
  EXPECT_EQ(g(0, 0).y, 413);
  // Very far below the range: held at its low end, the base row itself.
  betrag_log_min = 100;
  dreid_gitter_rechnen(g);
  EXPECT_EQ(dreid_betrag_punkt(0, 0), 100.0L);
  EXPECT_EQ(g(0, 0).y, 550);
  EXPECT_EQ(g(0, 0).farbe, farbe_rgb(0, 0, 255));
}

TEST_F(dreid_kern, VerstaerkungWirdBei1E20Gehalten) {
  // No roots, K = 1E12: K² is held at 1E20, so |G| = 1E10 everywhere.
  grad_zaehler = grad_nenner = 0;
  dreid_qz = 1e12L;
  dreid_qn = 1;
  linear(0, 1e11L);
  EXPECT_EQ(dreid_betrag.k2, 1e20L);
  EXPECT_NEAR(static_cast<double>(dreid_betrag_punkt(17, 99)), 1e10, 1);
  // A denominator coefficient 0 gives no number for K, held the same way.
  dreid_qn = 0;
  dreid_qz = 0;
  dreid_betrag_vorbereiten();
  EXPECT_EQ(dreid_betrag.k2, 1e20L);
}

TEST_F(dreid_kern, NormierungLinearUndLogarithmisch) {
  struct fall {
    bool lin;
    extended lo, hi, x, hoehe;
  };
  const fall faelle[] = {
      {true, 10, 110, 35, 0.25L},     {true, 10, 110, 5, 0},         {true, 10, 110, 500, 1},
      {true, 0, 100, 50, 0.5L},       {false, 1e-4L, 1e4L, 1, 0.5L}, {false, 1e-4L, 1e4L, 0, 0},
      {false, 1e-4L, 1e4L, 1e9L, 1},  {false, 1, 1000, 10, 1.0L / 3},
      // No width, or a logarithmic low end of 0: a flat surface, no division by zero.
      {true, 7, 7, 7, 0},             {false, 0, 100, 50, 0},        {false, 5, 5, 5, 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.lin << " " << static_cast<double>(f.lo) << " " << static_cast<double>(f.x));
    betrag_linear = f.lin ? 1 : 0;
    (f.lin ? betrag_lin_min : betrag_log_min) = f.lo;
    (f.lin ? betrag_lin_max : betrag_log_max) = f.hi;
    dreid_betrag_vorbereiten();
    EXPECT_NEAR(static_cast<double>(dreid_betrag_normieren(f.x)), static_cast<double>(f.hoehe), 1e-15);
  }
}

TEST_F(dreid_kern, FarbrampeUndSchwarzWeiss) {
  // v = [255 x]; in segment c (43 wide) the stop c blends into c + 1 by [d · 6/256 · (a − b)].
  struct fall {
    Tbyte farbig, invertiert;
    extended x;
    Tfarbe farbe;
  };
  const fall faelle[] = {
      {1, 0, 0, farbe_rgb(0, 0, 255)},             // blue
      {1, 0, 43 / 255.0L, farbe_rgb(0, 255, 255)}, // v 43: cyan, the start of segment 2
      {1, 0, 42 / 255.0L, farbe_rgb(0, 251, 255)}, // v 42: green 0 − [42·6/256·(0 − 255)] = 251
      {1, 0, 0.5L, farbe_rgb(251, 255, 0)},        // v 128 (127.5 to even), 42 into green → yellow
      {1, 0, 129 / 255.0L, farbe_rgb(255, 255, 0)},// yellow
      {1, 0, 172 / 255.0L, farbe_rgb(255, 0, 0)},  // red
      {1, 0, 215 / 255.0L, farbe_rgb(255, 0, 255)},// magenta
      {1, 1, 1, farbe_rgb(16, 0, 16)},             // inverted: magenta towards black, 255 − [0.9375·255]
      {1, 1, 0.5L, farbe_rgb(251, 255, 0)},
      {0, 0, 0, 0}, {0, 0, 0.5L, 0}, {0, 1, 1, 0},  // black and white: every height black
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.farbig) << int(f.invertiert) << " " << static_cast<double>(f.x));
    anzeige_farbig = f.farbig;
    anzeige_invertiert = f.invertiert;
    EXPECT_EQ(betrag_farbe(f.x), f.farbe);
  }
  anzeige_farbig = 1;
  anzeige_invertiert = 0;
  // A height outside 0 … 1 or not a number is held at the ends.
  EXPECT_EQ(betrag_farbe(-3), farbe_rgb(0, 0, 255));
  EXPECT_EQ(betrag_farbe(std::nan("")), farbe_rgb(0, 0, 255));
  EXPECT_EQ(betrag_farbe(7), betrag_farbe(1));
}

TEST_F(dreid_kern, LinearerBereichSetztHoeheUndFarbe) {
  // |G| = 50 on 0 … 100: height 0.5, 150 pixels above the base row, (251, 255, 0). G = 50 / 1 with no roots.
  grad_zaehler = grad_nenner = 0;
  dreid_qz = 50;
  dreid_qn = 1;
  betrag_linear = 1;
  Tdreid_gitter g;
  dreid_gitter_rechnen(g);
  EXPECT_EQ(g(10, 20).y, 550 - 20 - 150);
  EXPECT_EQ(g(10, 20).farbe, farbe_rgb(251, 255, 0));
  anzeige_farbig = 0;
  dreid_gitter_rechnen(g);
  for (int i = 0; i <= 240; i += 40)
    for (int j = 0; j <= 240; j += 40) EXPECT_EQ(g(i, j).farbe, 0u);
}

TEST_F(dreid_kern, VorderePunkteVerdeckenDieDahinter) {
  Tdreid_gitter g;
  for (Tdreid_punkt& p : g.punkte) p.y = 500;
  // Column 10: a high front point (10, 0); column 340: a high point (240, 100) on the right edge.
  g(10, 0).y = 100;
  g(240, 100).y = 50;
  g(5, 5).y = 400;
  EXPECT_TRUE(dreid_punkt_sichtbar(10, 0, g));
  EXPECT_FALSE(dreid_punkt_sichtbar(5, 5, g));
  EXPECT_FALSE(dreid_punkt_sichtbar(0, 10, g));
  EXPECT_TRUE(dreid_punkt_sichtbar(11, 0, g));
  EXPECT_TRUE(dreid_punkt_sichtbar(4, 7, g));
  // Only strictly higher hides: equal rows stay visible.
  EXPECT_TRUE(dreid_punkt_sichtbar(100, 30, g));
  // The front edge is visible however low it lies.
  g(30, 0).y = 600;
  EXPECT_TRUE(dreid_punkt_sichtbar(30, 0, g));
  EXPECT_FALSE(dreid_punkt_sichtbar(200, 140, g));
  EXPECT_FALSE(dreid_punkt_sichtbar(100, 240, g));
  EXPECT_TRUE(dreid_punkt_sichtbar(240, 100, g));
  // The point behind rises above the front one: visible again.
  g(0, 10).y = 99;
  EXPECT_TRUE(dreid_punkt_sichtbar(0, 10, g));
}

}  // namespace
