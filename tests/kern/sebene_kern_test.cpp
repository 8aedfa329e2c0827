// The s-plane window of the pole-zero plan, the frame's lines and the two singularity symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stabilitaet/Upolnull_kern.h"

using namespace zadov;

namespace {

struct wurzel {
  extended re, im;
};

Tsebene_extreme extreme_von(const std::vector<wurzel>& w) {
  Tsebene_extreme e;
  for (const wurzel& z : w) {
    if (e.leer) e = {false, z.re, z.re, z.im, z.im};
    e.re_min = std::min(e.re_min, z.re);
    e.re_max = std::max(e.re_max, z.re);
    e.im_min = std::min(e.im_min, z.im);
    e.im_max = std::max(e.im_max, z.im);
  }
  return e;
}

// Expected windows derived by hand from the rule (see the comments of each case).
TEST(SebeneFenster, FuelltSichQuadratischUmDieSingularitaeten) {
  struct fall {
    const char* name;
    std::vector<wurzel> wurzeln;
    extended re_min, re_max, im_max, raster;
  };
  const fall faelle[] = {
      // None: the default window, span 1.2 holds ±0.6 as it is.
      {"keine", {}, -1.1L, 0.1L, 0.6L, 0.1L},
      // A pole at the origin alone: ±1e-6, grid 2e-6 / 12.
      {"Ursprung", {{0, 0}}, -1e-6L, 1e-6L, 1e-6L, 2e-6L / 12},
      // −2 alone: right end 0, then 2/11; span 24/11.
      {"reell -2", {{-2, 0}}, -2, 2.0L / 11, 12.0L / 11, 2.0L / 11},
      // −3 ± 4j: −3 … 3/11, G = 4 / (18/11) = 22/9 widens it to −22/3 … 2/3; half span 4.
      {"-3±4j", {{-3, 4}, {-3, -4}}, -22.0L / 3, 2.0L / 3, 4, 2.0L / 3},
      // −1 ± 5j: −1 … 1/11, G = 5 / (6/11) = 55/6: −55/6 … 5/6, half span 5.
      {"-1±5j", {{-1, 5}, {-1, -5}}, -55.0L / 6, 5.0L / 6, 5, 10.0L / 12},
      // All right of the imaginary axis: the left end moves to 0.
      {"rechts 1, 2", {{1, 0}, {2, 0}}, 0, 2, 1, 2.0L / 12},
      {"rechts 3", {{3, 0}}, 0, 3, 1.5L, 3.0L / 12},
      // Right half plane with a pair: 0 … 4, G = 1 / 2 leaves it.
      {"rechts 2±j, 4", {{2, 1}, {2, -1}, {4, 0}}, 0, 4, 2, 4.0L / 12},
      // Both sides, no widening needed: −4 … 1, G = 2 / 2.5 < 1.
      {"beidseitig", {{-4, 2}, {-4, -2}, {1, 0}}, -4, 1, 2.5L, 5.0L / 12},
  };
  for (const fall& f : faelle) {
    const Tsebene_fenster w = sebene_fenster_berechnen(extreme_von(f.wurzeln));
    EXPECT_NEAR(static_cast<double>(w.re_min), static_cast<double>(f.re_min), 1e-6 * std::fabs(double(f.re_min)) + 1e-15) << f.name;
    EXPECT_NEAR(static_cast<double>(w.re_max), static_cast<double>(f.re_max), 1e-6 * std::fabs(double(f.re_max)) + 1e-15) << f.name;
    EXPECT_NEAR(static_cast<double>(w.im_max), static_cast<double>(f.im_max), 1e-6 * double(f.im_max)) << f.name;
    EXPECT_EQ(w.im_min, -w.im_max) << f.name;
    EXPECT_NEAR(static_cast<double>(w.raster), static_cast<double>(f.raster), 1e-6 * double(f.raster)) << f.name;
    // The origin always lies inside, and the window is square: the real span is twice the imaginary extent.
    EXPECT_LE(w.re_min, 0) << f.name;
    EXPECT_GT(w.re_max, 0) << f.name;
    EXPECT_NEAR(static_cast<double>(w.re_max - w.re_min), 2 * static_cast<double>(w.im_max),
                1e-12 * double(w.im_max)) << f.name;
  }
}

TEST(SebeneFenster, FesterGitterabstandSkaliertAlleVierGrenzen) {
  // −3 ± 4j fills the plot at a grid of 2/3; a fixed grid of 1 scales the window by 3/2.
  const Tsebene_fenster w = sebene_fenster_berechnen(extreme_von({{-3, 4}, {-3, -4}}));
  const Tsebene_fenster s = sebene_fenster_skalieren(w, 1);
  EXPECT_NEAR(static_cast<double>(s.re_min), -11, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.re_max), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.im_min), -6, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.im_max), 6, 1e-12);
  EXPECT_EQ(s.raster, w.raster);
}

TEST(SebeneFenster, ExtremeUeberAlleKurvenUndNurDieVerschiedenenWurzeln) {
  pn_null_anzahl = {};
  pn_pol_anzahl = {};
  pn_null_anzahl[1] = 1;
  pn_null_re[1][1] = -0.5L;
  pn_null_im[1][1] = 0;
  pn_pol_anzahl[2] = 2;
  pn_pol_re[2][1] = -7;
  pn_pol_im[2][1] = 3;
  pn_pol_re[2][2] = -7;
  pn_pol_im[2][2] = -3;
  // An entry past the count of distinct roots is no root.
  pn_pol_re[2][3] = 100;
  pn_pol_re[3][1] = 50;
  Tsebene_extreme e = pn_extreme_suchen(2);
  ASSERT_FALSE(e.leer);
  EXPECT_EQ(e.re_min, -7);
  EXPECT_EQ(e.re_max, -0.5L);
  EXPECT_EQ(e.im_min, -3);
  EXPECT_EQ(e.im_max, 3);
  EXPECT_EQ(pn_extreme_suchen(1).re_min, -0.5L);
  pn_null_anzahl = {};
  pn_pol_anzahl = {};
  EXPECT_TRUE(pn_extreme_suchen(4).leer);
}

// The plan's box 475 … 895 × 105 … 525 with the window of −3 ± 4j: the origin at 475 + (22/3)/8 · 420 = 860,
// the real axis in the middle row 315.
TEST(SebeneRahmen, AchsenGitterLinienUndBeschriftungDesPlans) {
  const Tsebene_rahmen f =
      sebene_rahmen_berechnen(475, 105, 895, 525, -22.0L / 3, 2.0L / 3, -4, 4, 35, true, true);
  EXPECT_EQ(f.x0, 860);
  EXPECT_EQ(f.J, 315);
  std::vector<int> spalten = f.senkrecht, zeilen = f.waagrecht;
  std::sort(spalten.begin(), spalten.end());
  std::sort(zeilen.begin(), zeilen.end());
  // Columns 860 ± 35k within 475 … 895: 895 on the right, 825 … 475 (k = 1 … 11) on the left.
  std::vector<int> s_erwartet;
  for (int x = 860 - 11 * 35; x <= 895; x += 35)
    if (x != 860) s_erwartet.push_back(x);
  EXPECT_EQ(spalten, s_erwartet);
  // Rows 315 ± 35k, k = 1 … 6, reach both edges.
  std::vector<int> z_erwartet;
  for (int y = 105; y <= 525; y += 35)
    if (y != 315) z_erwartet.push_back(y);
  EXPECT_EQ(zeilen, z_erwartet);

  ASSERT_EQ(f.daempfung.size(), 9u);
  // ζ = 0.5: 0.5 / √0.75 · 215 = 124.13; ζ = 0.9: 0.9 / √0.19 · 215 = 443.9.
  EXPECT_EQ(f.daempfung[4], (Tstrich{860, 315, 736, 100}));
  EXPECT_EQ(f.daempfung[8], (Tstrich{860, 315, 416, 100}));
  ASSERT_EQ(f.winkel.size(), 9u);
  // tan 60° · 215 = 372.39; the last line is the 45° one.
  EXPECT_EQ(f.winkel[5], (Tstrich{860, 315, 488, 530}));
  EXPECT_EQ(f.winkel[8], (Tstrich{860, 315, 645, 530}));
  ASSERT_EQ(f.kreise.size(), 8u);
  EXPECT_EQ(f.kreise[0], (Tstrich{825, 280, 896, 351}));
  EXPECT_EQ(f.kreise[7], (Tstrich{580, 35, 1141, 596}));

  auto text_bei = [&](const std::string& t) -> const Tsebene_text* {
    for (const Tsebene_text& b : f.beschriftung)
      if (b.text == t) return &b;
    return nullptr;
  };
  // ζ = 0.3 at 225: 0.3 / √0.91 · 225 = 70.76 → 71; ζ = 0.8: 0.8 / 0.6 · 225 = 300.
  ASSERT_NE(text_bei("0.3"), nullptr);
  EXPECT_EQ(text_bei("0.3")->x, 860 - 71 - 10);
  EXPECT_EQ(text_bei("0.3")->y, 315 - 227);
  ASSERT_NE(text_bei("D=0.8"), nullptr);
  EXPECT_EQ(text_bei("D=0.8")->x, 860 - 300 - 20);
  EXPECT_EQ(text_bei("D=0.9"), nullptr);
  EXPECT_EQ(text_bei("0.9"), nullptr);
  // tan 20° · 215 = 78.25; tan 50° · 215 = 256.23; 60° ends at 488 > 475 and is labelled.
  ASSERT_NE(text_bei("20°"), nullptr);
  EXPECT_EQ(text_bei("20°")->x, 860 - 78 - 5);
  EXPECT_EQ(text_bei("20°")->y, 530);
  ASSERT_NE(text_bei("Gamma = 50°"), nullptr);
  EXPECT_EQ(text_bei("Gamma = 50°")->x, 860 - 256 - 60);
  ASSERT_NE(text_bei("Gamma = 60°"), nullptr);
  EXPECT_EQ(text_bei("Gamma = 60°")->x, 488 - 55);
  EXPECT_EQ(text_bei("70°"), nullptr);
  EXPECT_EQ(text_bei("80°"), nullptr);
  ASSERT_NE(text_bei("45°"), nullptr);
  EXPECT_EQ(text_bei("45°")->x, 860 - 220);
}

TEST(SebeneRahmen, SechzigGradOhneTextLinksVomBildUndOhneLinienKeineTexte) {
  // The origin 100 pixels right of the left edge: the 60° line ends at 100 − 372 < the edge.
  const Tsebene_rahmen f = sebene_rahmen_berechnen(0, 0, 400, 400, -1, 3, -2, 2, 35, true, true);
  EXPECT_EQ(f.x0, 100);
  for (const Tsebene_text& b : f.beschriftung) EXPECT_NE(b.text, "Gamma = 60°");
  const Tsebene_rahmen ohne_text = sebene_rahmen_berechnen(0, 0, 400, 400, -1, 3, -2, 2, 35, true, false);
  EXPECT_TRUE(ohne_text.beschriftung.empty());
  EXPECT_EQ(ohne_text.daempfung.size(), 9u);
  // The overview: no damping or angle lines, circles at its own step.
  const Tsebene_rahmen uebersicht = sebene_rahmen_berechnen(610, 30, 920, 340, -1, 3, -2, 2, 26, false, false);
  EXPECT_TRUE(uebersicht.daempfung.empty());
  EXPECT_TRUE(uebersicht.winkel.empty());
  EXPECT_TRUE(uebersicht.beschriftung.empty());
  EXPECT_EQ(uebersicht.kreise[1].x2 - uebersicht.kreise[1].x1, 2 * 52 + 1);
}

// Each square is centred on the symbol's pixel (box right and bottom exclusive: x1 + x2 − 1 = 2x) and its
// inset from the outer square codes the multiplicity.
TEST(SingularitaetenSymbole, NullstelleVerschachtelteQuadrate) {
  const std::vector<int> einzuege[] = {{0}, {0, 2}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2}};
  for (int m = 1; m <= 5; ++m) {
    const std::vector<Tstrich> q = nullstellen_symbol_rechtecke(300, 200, 7, m);
    std::vector<int> ist;
    for (const Tstrich& r : q) {
      EXPECT_EQ(r.x1 + r.x2 - 1, 600) << m;
      EXPECT_EQ(r.y1 + r.y2 - 1, 400) << m;
      EXPECT_EQ(r.x2 - r.x1, r.y2 - r.y1) << m;
      ist.push_back(r.x1 - (300 - 7));
    }
    EXPECT_EQ(ist, einzuege[m - 1]) << m;
  }
  EXPECT_TRUE(nullstellen_symbol_rechtecke(300, 200, 7, 0).empty());
  EXPECT_TRUE(nullstellen_symbol_rechtecke(300, 200, 7, 6).empty());
}

// Every line of the cross is a diagonal; its distance from the stroke through the centre (in pixels along
// x) is the shift, found on both sides of both strokes.
TEST(SingularitaetenSymbole, PolstelleDiagonalesKreuz) {
  const std::vector<int> versaetze[] = {{0}, {1}, {0, 1}, {1, 2}, {0, 1, 2}};
  const int x = 400, y = 300, h = 6;
  for (int m = 1; m <= 5; ++m) {
    const std::vector<Tstrich> l = polstellen_symbol_linien(x, y, h, m);
    std::vector<int> fallend, steigend;
    for (const Tstrich& s : l) {
      const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
      ASSERT_EQ(std::abs(dx), std::abs(dy)) << m;
      ASSERT_GT(dx, 0) << m;
      // Falling stroke (y grows with x): offset (x1 − x) − (y1 − y); rising: (x1 − x) + (y1 − y).
      if (dy > 0) fallend.push_back((s.x1 - x) - (s.y1 - y));
      else steigend.push_back((s.x1 - x) + (s.y1 - y));
      // Within the symbol's square (the end pixel left out lies one step beyond).
      EXPECT_GE(s.x1, x - h);
      EXPECT_LE(s.x2, x + h + 1);
    }
    std::vector<int> erwartet;
    for (int t : versaetze[m - 1]) {
      if (t == 0) erwartet.push_back(0);
      else {
        erwartet.push_back(t);
        erwartet.push_back(-t);
      }
    }
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(fallend.begin(), fallend.end());
    std::sort(steigend.begin(), steigend.end());
    EXPECT_EQ(fallend, erwartet) << m;
    EXPECT_EQ(steigend, erwartet) << m;
  }
  EXPECT_TRUE(polstellen_symbol_linien(x, y, h, 0).empty());
  EXPECT_TRUE(polstellen_symbol_linien(x, y, h, 6).empty());
}

TEST(SingularitaetenSymbole, PixelUndSichtbarkeitMitEinemPixelRand) {
  // 256 pixels for −8 … 8 on both axes: 16 pixels per unit, a pixel 1/16 exactly.
  const Tplot_box box = {0, 256, 256, 0, -8, -8, 8, 8};
  struct fall {
    extended re, im;
    int x, y;
    bool innen;
  };
  const fall faelle[] = {
      {-3, 0.5L, 80, 120, true},
      {8.0625L, 0.5L, 257, 120, true},       // one pixel right of the edge
      {8.125L, 0.5L, 258, 120, false},       // two pixels right
      {-8.0625L, 8.0625L, -1, -1, true},     // one pixel beyond the top left corner
      {-3, -8.125L, 80, 258, false},
  };
  for (const fall& f : faelle) {
    Tpixel p;
    EXPECT_EQ(singularitaet_pixel(box, f.re, f.im, p), f.innen) << double(f.re) << " " << double(f.im);
    EXPECT_EQ(p, (Tpixel{f.x, f.y})) << double(f.re);
  }
  Tpixel p;
  EXPECT_FALSE(singularitaet_pixel(box, std::nanl(""), 0, p));
}

}  // namespace
