// The plot frame's one mapping from a value to a pixel: linear and logarithmic axes, the rounding of a half,
// a degenerate span, points outside and values that are no numbers. Pixels derived by hand beside each case.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "darstellung/Uallgemein_kurven_kern.h"

using namespace zadov;

namespace {

// Box 100 … 600 × 100 … 500 pixels: 500 wide, 400 high.
Tplot_rahmen rahmen(extended x_min, extended x_max, extended y_min, extended y_max, Tachse x_achse = Tachse::linear,
                    Tachse y_achse = Tachse::linear) {
  Tplot_rahmen r;
  r.box = {100, 500, 600, 100, x_min, y_min, x_max, y_max};
  r.x_achse = x_achse;
  r.y_achse = y_achse;
  return r;
}

enum class richtung { x, y };

struct abbildung_fall {
  const char* was;
  Tplot_rahmen r;
  richtung achse;
  extended wert;
  int pixel;
  bool innen;
};

constexpr extended nan_wert = std::numeric_limits<extended>::quiet_NaN();

const abbildung_fall abbildung_faelle[] = {
    // 50 pixels per x unit from 100: 100 + 50·5
    {"linear x", rahmen(0, 10, 0, 1), richtung::x, 5, 350, true},
    // 400 pixels per y unit upwards from 500: 500 − 400·0.25
    {"linear y", rahmen(0, 10, 0, 1), richtung::y, 0.25L, 400, true},
    {"linear y at the top edge", rahmen(0, 10, 0, 1), richtung::y, 1, 100, true},
    {"negative range", rahmen(-20, -10, 0, 1), richtung::x, -12, 500, true},
    // 0.5 pixel per unit: 5 → 2.5 → 2, 3 → 1.5 → 2, 7 → 3.5 → 4 (halves to the even pixel)
    {"half to even, down", rahmen(0, 1000, 0, 1), richtung::x, 5, 102, true},
    {"half to even, up", rahmen(0, 1000, 0, 1), richtung::x, 7, 104, true},
    // y: 400 pixels for 0 … 800: 3 → 1.5 → 2 up from 500, 1 → 0.5 → 0
    {"half to even on y", rahmen(0, 1, 0, 800), richtung::y, 3, 498, true},
    {"half to even on y, down", rahmen(0, 1, 0, 800), richtung::y, 1, 500, true},
    // decades −3 … 3 over 500 pixels: lg 1 = 0 → 100 + 250; lg 2 = 0.30103 → 100 + 3.30103/6·500 = 375.09
    {"logarithmic x at 1", rahmen(-3, 3, 0, 1, Tachse::logarithmisch), richtung::x, 1, 350, true},
    {"logarithmic x at 2", rahmen(-3, 3, 0, 1, Tachse::logarithmisch), richtung::x, 2, 375, true},
    {"logarithmic x at the left end", rahmen(-3, 3, 0, 1, Tachse::logarithmisch), richtung::x, 0.001L, 100, true},
    // decades 0 … 2 over 400 pixels: lg 10 = 1 → 500 − 200; lg 50 = 1.69897 → 500 − 339.79
    {"logarithmic y at 10", rahmen(0, 1, 0, 2, Tachse::linear, Tachse::logarithmisch), richtung::y, 10, 300, true},
    {"logarithmic y at 50", rahmen(0, 1, 0, 2, Tachse::linear, Tachse::logarithmisch), richtung::y, 50, 160, true},
    // 0 has no logarithm: −∞, held at 10000 pixels below the low end; a negative value is no number
    {"logarithmic x at 0", rahmen(-3, 3, 0, 1, Tachse::logarithmisch), richtung::x, 0, 100 - 10000, false},
    {"logarithmic x below 0", rahmen(-3, 3, 0, 1, Tachse::logarithmisch), richtung::x, -1, 100, false},
    // a degenerate span puts every value on the low end
    {"degenerate x span", rahmen(5, 5, 0, 1), richtung::x, 7, 100, true},
    {"degenerate y span", rahmen(0, 1, 2, 2), richtung::y, -3, 500, true},
    {"x span not a number", rahmen(0, nan_wert, 0, 1), richtung::x, 3, 100, true},
    // outside: 11 → 100 + 550; just beyond the right edge; far outside held at ±10000
    {"right of the box", rahmen(0, 10, 0, 1), richtung::x, 11, 650, false},
    {"a hair beyond the right edge", rahmen(0, 10, 0, 1), richtung::x, 10.0001L, 600, false},
    {"left of the box", rahmen(0, 10, 0, 1), richtung::x, -2, 0, false},
    {"above the box", rahmen(0, 10, 0, 1), richtung::y, 1.5L, -100, false},
    {"far below the box", rahmen(0, 10, 0, 1), richtung::y, -1e30L, 500 + 10000, false},
    {"far right of the box", rahmen(0, 10, 0, 1), richtung::x, 1e30L, 100 + 10000, false},
    {"value not a number", rahmen(0, 10, 0, 1), richtung::y, nan_wert, 500, false},
};

class Abbildung : public ::testing::TestWithParam<abbildung_fall> {};

TEST_P(Abbildung, PixelUndInnen) {
  const abbildung_fall& f = GetParam();
  int innen_pixel = -12345;
  if (f.achse == richtung::x) {
    EXPECT_EQ(rahmen_spalte(f.r, f.wert), f.pixel);
    EXPECT_EQ(rahmen_spalte_innen(f.r, f.wert, innen_pixel), f.innen);
    EXPECT_EQ(rahmen_pixel(f.r, f.wert, f.r.box.y_min).x, f.pixel);
  } else {
    EXPECT_EQ(rahmen_zeile(f.r, f.wert), f.pixel);
    EXPECT_EQ(rahmen_zeile_innen(f.r, f.wert, innen_pixel), f.innen);
    EXPECT_EQ(rahmen_pixel(f.r, f.r.box.x_min, f.wert).y, f.pixel);
  }
  // The inside variant writes its pixel only for a value inside, and then the same one.
  EXPECT_EQ(innen_pixel, f.innen ? f.pixel : -12345);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Abbildung, ::testing::ValuesIn(abbildung_faelle),
                         [](const ::testing::TestParamInfo<abbildung_fall>& i) {
                           std::string name;
                           for (const char* p = i.param.was; *p != 0; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The curve segments, the time chart's levels and the frequency grids map through the same frame: a point
// gives one pixel whichever of them asks.
TEST(Abbildung, KurvenBandUndGitterTreffenDasselbePixel) {
  const Tplot_rahmen r = rahmen(0, 10, -1.3L, 2.7L);
  for (extended y : {-1.3L, -0.77L, 0.0L, 0.3333L, 1.05L, 2.7L}) {
    const int zeile = rahmen_zeile(r, y);
    EXPECT_EQ(welt_nach_pixel(r.box, 4, y).y, zeile) << static_cast<double>(y);
    EXPECT_EQ(band_zeile(r.box.oben, r.box.unten, y, r.box.y_min, r.box.y_max), zeile) << static_cast<double>(y);
  }
}

}  // namespace
