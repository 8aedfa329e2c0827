// Curve geometry: every clipping case of a segment, the tolerance and clamp of the mapping, symbol points,
// the start marker, the shown value range and the Monte-Carlo envelopes.
#include "darstellung/Uallgemein_kurven_kern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zadov;

namespace {

// Box 100 … 600 × 100 … 500 pixels showing x 0 … 10, y 0 … 1: 50 pixels per x unit, 400 per y unit.
Tplot_box standard_box() {
  Tplot_box b;
  b.links = 100;
  b.unten = 500;
  b.rechts = 600;
  b.oben = 100;
  b.x_min = 0;
  b.x_max = 10;
  b.y_min = 0;
  b.y_max = 1;
  return b;
}

// The same pixels showing y −1 … 1 (200 per unit), so that both signs of the tolerance test occur.
Tplot_box symmetrische_box() {
  Tplot_box b = standard_box();
  b.y_min = -1;
  return b;
}

struct segment_fall {
  const char* was;
  Tplot_box box;
  extended x1, y1, x2, y2;
  bool linie;
  Tpixel von, bis;
};

// Pixels by hand: px = 100 + 50·x, py = 500 − 400·y (standard box), py = 500 − 200·(y + 1) (symmetric box);
// crossings from the straight line through both points.
const std::vector<segment_fall> segment_faelle = {
    {"both inside", standard_box(), 1, 0.5L, 2, 0.25L, true, {150, 300}, {200, 400}},
    // through (−1, 0.5) and (1, 0.75): y = 0.625 at x = 0
    {"start left of the box", standard_box(), -1, 0.5L, 1, 0.75L, true, {100, 250}, {150, 200}},
    {"end left of the box", standard_box(), 1, 0.75L, -1, 0.5L, true, {150, 200}, {100, 250}},
    // through (11, 0.5) and (9, 0.25): y = 0.375 at x = 10
    {"start right of the box", standard_box(), 11, 0.5L, 9, 0.25L, true, {600, 350}, {550, 400}},
    {"end right of the box", standard_box(), 9, 0.25L, 11, 0.5L, true, {550, 400}, {600, 350}},
    // through (5, 1.5) and (6, 0.5): x = 5.5 at y = 1
    {"start above the box", standard_box(), 5, 1.5L, 6, 0.5L, true, {375, 100}, {400, 300}},
    {"end above the box", standard_box(), 6, 0.5L, 5, 1.5L, true, {400, 300}, {375, 100}},
    // through (5, −0.5) and (6, 0.5): x = 5.5 at y = 0
    {"start below the box", standard_box(), 5, -0.5L, 6, 0.5L, true, {375, 500}, {400, 300}},
    {"end below the box", standard_box(), 6, 0.5L, 5, -0.5L, true, {400, 300}, {375, 500}},
    // steep exit through the top: through (2, 0.9) and (2.01, 11): x = 2 + 0.01·0.1/10.1 at y = 1 → pixel 200
    {"steep exit through the top", standard_box(), 2, 0.9L, 2.01L, 11, true, {200, 140}, {200, 100}},
    {"both outside, crossing the whole box", standard_box(), -1, 0.5L, 11, 0.5L, false, {}, {}},
    {"both above the box", standard_box(), 2, 2, 3, 3, false, {}, {}},
    {"both left of the box", standard_box(), -2, 0.5L, -1, 0.5L, false, {}, {}},
    {"start beyond a corner", standard_box(), -1, 1.5L, 1, 0.5L, false, {}, {}},
    {"end beyond a corner", standard_box(), 1, 0.5L, 11, -0.5L, false, {}, {}},
    // relative 1e-6 tolerance: 10.000005 counts as inside and maps onto the right edge
    {"end within 1e-6 beyond the right edge", standard_box(), 9, 0.5L, 10.000005L, 0.5L, true, {550, 300},
     {600, 300}},
    // 10.00002 is outside: the crossing at x = 10 lies at y = 0.5
    {"end 2e-6 beyond the right edge", standard_box(), 9, 0.5L, 10.00002L, 0.5L, true, {550, 300},
     {600, 300}},
    // negative coordinates take the other factor: −1.0000005 ≥ −1·1.000001
    {"start within 1e-6 below y min −1", symmetrische_box(), 1, -1.0000005L, 2, 0, true, {150, 500},
     {200, 300}},
    // −1.000002 is below: crossing at y = −1, x = 1 + 1·(0.000002/1.000002) → pixel 150
    {"start 2e-6 below y min −1", symmetrische_box(), 1, -1.000002L, 2, 0, true, {150, 500}, {200, 300}},
    // on the edges exactly
    {"both on box edges", standard_box(), 0, 0, 10, 1, true, {100, 500}, {600, 100}},
};

class Segment : public ::testing::TestWithParam<segment_fall> {};

TEST_P(Segment, ZeichnetDieGeschnitteneLinie) {
  const segment_fall& f = GetParam();
  const Tsegment s = kurvenstueck_berechnen(f.box, f.x1, f.y1, f.x2, f.y2, Tsegment_art{});
  ASSERT_EQ(s.linie, f.linie) << f.was;
  if (f.linie) {
    EXPECT_EQ(s.von, f.von) << f.was << ": " << s.von.x << "," << s.von.y;
    EXPECT_EQ(s.bis, f.bis) << f.was << ": " << s.bis.x << "," << s.bis.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Segment, ::testing::ValuesIn(segment_faelle),
                         [](const ::testing::TestParamInfo<segment_fall>& i) {
                           return "fall_" + std::to_string(i.index);
                         });

TEST(WeltNachPixel, BegrenztDenVersatzAufZehntausend) {
  // y range 1 … 1 + 1e-9: 1 ± 5e-7 passes the relative test but maps 2·10^5 pixels away.
  Tplot_box b = standard_box();
  b.y_min = 1;
  b.y_max = 1 + 1e-9L;
  EXPECT_TRUE(koordinate_innen(1.0000005L, b.y_min, b.y_max));
  EXPECT_EQ(welt_nach_pixel(b, 5, 1.0000005L), (Tpixel{350, 500 - 10000}));
  EXPECT_EQ(welt_nach_pixel(b, 5, 0.9999995L), (Tpixel{350, 500 + 10000}));
  // an inside segment between such points is drawn between the clamped pixels
  const Tsegment s = kurvenstueck_berechnen(b, 4, 0.9999995L, 5, 1.0000005L, Tsegment_art{});
  ASSERT_TRUE(s.linie);
  EXPECT_EQ(s.von, (Tpixel{300, 10500}));
  EXPECT_EQ(s.bis, (Tpixel{350, -9500}));
}

TEST(WeltNachPixel, RundetHalbeZurGeradenZahl) {
  // 500 pixels for x 0 … 1000: x = 1 → 0.5 pixel → 0; x = 3 → 1.5 → 2; x = 5 → 2.5 → 2
  Tplot_box b = standard_box();
  b.x_max = 1000;
  EXPECT_EQ(welt_nach_pixel(b, 1, 0).x, 100);
  EXPECT_EQ(welt_nach_pixel(b, 3, 0).x, 102);
  EXPECT_EQ(welt_nach_pixel(b, 5, 0).x, 102);
}

// Points i + 1 that carry the symbol of curve k in a family of four curves of 701 points with step 20.
std::vector<long> symbolpunkte(const Tsegment_art& vorlage) {
  const Tplot_box b = standard_box();
  std::vector<long> punkte;
  for (long i = 1; i <= 700; ++i) {
    Tsegment_art a = vorlage;
    a.index = i;
    const extended t1 = 10.0L * (i - 1) / 700, t2 = 10.0L * i / 700;
    const Tsegment s = kurvenstueck_berechnen(b, t1, 0.5L, t2, 0.5L, a);
    if (s.symbol) {
      EXPECT_EQ(s.symbol_pos, welt_nach_pixel(b, t2, 0.5L));
      punkte.push_back(i + 1);
    }
  }
  return punkte;
}

TEST(Kurvensymbol, VierKurvenWechselnSichAb) {
  ASSERT_EQ(symbol_schritt_fuer(701), 20);
  // the four curves take turns every 20 points: curve k at i = (k − 1 + 4j)·20, i.e. points i + 1
  const std::vector<std::vector<long>> erwartet = {
      {81, 161, 241, 321, 401, 481, 561, 641},
      {21, 101, 181, 261, 341, 421, 501, 581, 661},
      {41, 121, 201, 281, 361, 441, 521, 601, 681},
      {61, 141, 221, 301, 381, 461, 541, 621, 701},
  };
  for (int k = 1; k <= 4; ++k) {
    Tsegment_art a;
    a.schritt = 20;
    a.anzahl = 4;
    a.kurve = k;
    EXPECT_EQ(symbolpunkte(a), erwartet[k - 1]) << "curve " << k;
  }
}

TEST(Kurvensymbol, KeinSymbolOhneFamilie) {
  struct fall {
    const char* was;
    std::int32_t anzahl, kurve;
    bool teilbild, mc;
  };
  const fall faelle[] = {
      {"one curve", 1, 1, false, false},
      {"listed data sets (negative count)", -3, 2, false, false},
      {"components view", 5, 2, true, false},
      {"Monte-Carlo family", 20, 2, false, true},
      {"fifth curve", 6, 5, false, false},
  };
  for (const fall& f : faelle) {
    Tsegment_art a;
    a.schritt = 20;
    a.anzahl = f.anzahl;
    a.kurve = f.kurve;
    a.teilbild = f.teilbild;
    a.monte_carlo = f.mc;
    EXPECT_TRUE(symbolpunkte(a).empty()) << f.was;
  }
}

TEST(Kurvensymbol, NurAnInnerenEndpunkten) {
  Tsegment_art a;
  a.schritt = 20;
  a.anzahl = 4;
  a.kurve = 2;
  a.index = 20;
  const Tplot_box b = standard_box();
  EXPECT_TRUE(kurvenstueck_berechnen(b, 1, 0.5L, 2, 0.5L, a).symbol);
  EXPECT_FALSE(kurvenstueck_berechnen(b, 1, 0.5L, 2, 1.5L, a).symbol);
  a.schritt = 0;  // no step: no symbols rather than a division by zero
  EXPECT_FALSE(kurvenstueck_berechnen(b, 1, 0.5L, 2, 0.5L, a).symbol);
}

TEST(Startmarke, NurAmErstenInnerenPunkt) {
  const Tplot_box b = standard_box();
  Tsegment_art a;
  a.startmarke = true;
  Tsegment s = kurvenstueck_berechnen(b, 1, 0.5L, 2, 0.5L, a);
  EXPECT_TRUE(s.marke);
  EXPECT_EQ(s.marke_pos, (Tpixel{150, 300}));
  a.index = 2;
  EXPECT_FALSE(kurvenstueck_berechnen(b, 1, 0.5L, 2, 0.5L, a).marke);
  a.index = 1;
  EXPECT_FALSE(kurvenstueck_berechnen(b, -1, 0.5L, 2, 0.5L, a).marke);
  a.startmarke = false;
  EXPECT_FALSE(kurvenstueck_berechnen(b, 1, 0.5L, 2, 0.5L, a).marke);
}

TEST(AnzeigeBereich, OrdnetVorDemSchutzVorEinemLeerenBereich) {
  struct fall {
    const char* was;
    extended min, max, min_erwartet, max_erwartet;
  };
  const fall faelle[] = {
      {"ordinary", -0.5L, 2, -0.5L, 2},
      {"constant 1", 1, 1, 0.999L, 1.001L},
      {"inverted", 2, -1, -1, 2},
      {"inverted and narrow", 1 + 1e-12L, 1, 1 - 0.001L * (1 + 1e-12L), 1 + 1e-12L + 0.001L * (1 + 1e-12L)},
      {"exactly 1e-10 wide stays", 0, 1e-10L, 0, 1e-10L},
      {"constant 0", 0, 0, -0.001L, 0.001L},
      {"constant 0.5 by 0.001", 0.5L, 0.5L, 0.499L, 0.501L},
      // Large values by 0.1 % of their magnitude: ±0.001 would vanish below half an ulp of 1e25.
      {"constant 1e25", 1e25L, 1e25L, 1e25L - 1e22L, 1e25L + 1e22L},
      {"constant -1e25", -1e25L, -1e25L, -1e25L - 1e22L, -1e25L + 1e22L},
      {"1e25 with noise of 1e-11", 1e25L, 1e25L + 1e14L, 1e25L - 1e22L - 1e11L, 1e25L + 1e14L + 1e22L + 1e11L},
      {"1e25 wider than 1e-10 of it stays", 1e25L, 1e25L + 2e15L, 1e25L, 1e25L + 2e15L},
  };
  for (const fall& f : faelle) {
    extended lo = f.min, hi = f.max;
    anzeige_bereich_ordnen(lo, hi);
    // 0.001 has no exact binary form: the ends agree to the last few bits of their magnitude.
    EXPECT_NEAR(lo, f.min_erwartet, 1e-17L * std::max<extended>(1, std::fabs(f.min_erwartet))) << f.was;
    EXPECT_NEAR(hi, f.max_erwartet, 1e-17L * std::max<extended>(1, std::fabs(f.max_erwartet))) << f.was;
  }
}

TEST(Huellkurven, GroessterUndKleinsterWertJePunkt) {
  // three curves over four points; by hand: max 3 2 5 0, min -1 1 0 -4
  const extended werte[3][4] = {{1, 2, 5, -4}, {3, 1, 0, 0}, {-1, 2, 4, -1}};
  for (long k = 1; k <= 3; ++k)
    for (long i = 1; i <= 4; ++i) kurven_speicher[k + 1][i] = werte[k - 1][i - 1];
  huellkurven_berechnen(3, 4);
  const extended oben[4] = {3, 2, 5, 0}, unten[4] = {-1, 1, 0, -4};
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(kurven_speicher[5][i], oben[i - 1]) << i;
    EXPECT_EQ(kurven_speicher[6][i], unten[i - 1]) << i;
  }
}

TEST(BandZeile, PixelzeileEinesPegels) {
  // box 70 … 550 showing 0 … 2: level 1.05 at 550 − Round(0.525·480) = 550 − 252
  EXPECT_EQ(band_zeile(70, 550, 1.05L, 0, 2), 298);
  EXPECT_EQ(band_zeile(70, 550, 0, 0, 2), 550);
  // far outside a narrow range: held, not overflowed
  EXPECT_EQ(band_zeile(70, 550, 1, 0, 1e-12L), 550 - 10000);
}

}  // namespace
