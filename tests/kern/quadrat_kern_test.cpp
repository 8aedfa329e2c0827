// Rules of the square box of the Nichols diagram and the Nyquist plot: widened ranges, pixel positions, grid
// values and lines, the origin held in the automatic range, and the texts beside the box.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "darstellung/Ufrequenz_kern.h"

using namespace zadov;

namespace {

TEST(QuadratBereich, NurEineSpanneBisEinTausendstelWirdAufgeweitet) {
  struct fall {
    extended min, max, min_neu, max_neu;
  };
  // Unlike the Bode halves (below 1), only a span of at most 0.001 widens.
  const fall faelle[] = {{0, 0, -1, 1}, {2, 2.0005L, 1, 3.0005L}, {-3, -2.5L, -3, -2.5L}, {0, 0.002L, 0, 0.002L}};
  for (const fall& f : faelle) {
    extended lo = f.min, hi = f.max;
    quadrat_bereich_aufweiten(lo, hi);
    EXPECT_EQ(lo, f.min_neu) << static_cast<double>(f.min);
    EXPECT_EQ(hi, f.max_neu) << static_cast<double>(f.max);
  }
}

TEST(QuadratBereich, OrtskurveHaeltDenUrsprung) {
  struct fall {
    extended min, max, min_neu, max_neu;
  };
  const fall faelle[] = {{0.2L, 1, 0, 1}, {-0.7L, -0.1L, -0.7L, 0}, {-0.2L, 1, -0.2L, 1}, {0, 0, 0, 0}};
  for (const fall& f : faelle) {
    extended lo = f.min, hi = f.max;
    ortskurve_extreme_mit_null(lo, hi);
    EXPECT_EQ(lo, f.min_neu);
    EXPECT_EQ(hi, f.max_neu);
  }
}

TEST(QuadratGitter, SpalteUndZeileImQuadrat) {
  // Box 490 … 940 × 90 … 540 showing −1 … 1 both ways: 225 pixels per unit from the left and from the bottom.
  struct fall {
    extended wert;
    bool innen;
    int spalte, zeile;
  };
  const fall faelle[] = {{-1, true, 490, 540},  {0, true, 715, 315},     {1, true, 940, 90},
                         {0.5L, true, 828, 202},  // 827.5 and 202.5: the ties go to the even pixel
                         {1.0001L, false, 0, 0}, {-1.0001L, false, 0, 0}};
  for (const fall& f : faelle) {
    int x = -1, y = -1;
    EXPECT_EQ(quadrat_spalte(490, 940, f.wert, -1, 1, x), f.innen) << static_cast<double>(f.wert);
    EXPECT_EQ(quadrat_zeile(90, 540, f.wert, -1, 1, y), f.innen) << static_cast<double>(f.wert);
    if (f.innen) {
      EXPECT_EQ(x, f.spalte) << static_cast<double>(f.wert);
      EXPECT_EQ(y, f.zeile) << static_cast<double>(f.wert);
    }
  }
  int x = -1;
  EXPECT_FALSE(quadrat_spalte(490, 940, NAN, -1, 1, x));
}

TEST(QuadratGitter, GitterwerteVomErstenUnterDemMinimum) {
  // −153.98 / 20 − 1 = −8.7 → −8 → −160; the values go on until the first one above 6.02 (20).
  std::vector<extended> erwartet;
  for (int k = -160; k <= 20; k += 20) erwartet.push_back(k);
  EXPECT_EQ(quadrat_gitterwerte(-153.98L, 6.02L, 20), erwartet);
  // −269.54 / 45 − 1 = −6.99 → −6 → −270, up to 0 (above −0.097).
  EXPECT_EQ(quadrat_gitterwerte(-269.54L, -0.097L, 45),
            (std::vector<extended>{-270, -225, -180, -135, -90, -45, 0}));
  // A maximum that is not a number ends after the first value; an endless one after the bound.
  EXPECT_EQ(quadrat_gitterwerte(0, NAN, 5).size(), 1u);
  EXPECT_EQ(quadrat_gitterwerte(0, INFINITY, 5).size(), 100000u);
}

TEST(QuadratGitter, OrtskurvenLinienVomAnker) {
  struct fall {
    int anker;
    std::vector<int> linien;
  };
  const fall faelle[] = {
      // the origin on the left edge (or the range minimum there): L, L + 45, … up to but not at R
      {490, {490, 535, 580, 625, 670, 715, 760, 805, 850, 895}},
      {600, {600, 645, 690, 735, 780, 825, 870, 915, 555, 510}},
      {940, {940, 895, 850, 805, 760, 715, 670, 625, 580, 535}},
      {489, {}},
      {941, {}},
  };
  for (const fall& f : faelle) EXPECT_EQ(ortskurve_gitterlinien(490, 940, f.anker), f.linien) << f.anker;
}

TEST(QuadratTexte, TitelLegendeUndFrequenzzeilen) {
  EXPECT_EQ(quadrat_titel_text(true, 701), "NICHOLS- DIAGRAMM    berechnet  an 701 FREQUENZPUNKTEN");
  EXPECT_EQ(quadrat_titel_text(false, 51), "ORTSKURVE    berechnet  an 51 FREQUENZPUNKTEN");
  using A3 = std::array<std::string, 3>;
  EXPECT_EQ(start_legende(false, false),
            (A3{"Der Beginn der Kurve bei", "OMEGA minimal  wird gekennzeichnet durch", "die Markierung"}));
  EXPECT_EQ(start_legende(true, true),
            (A3{"Der Beginn der Kurven bei", "FREQUENZ minimal  wird gekennzeichnet durch", "die Markierungen"}));
  using A4 = std::array<std::string, 4>;
  const std::string ende = "( logarithmisch äquidistante Schritte )";
  EXPECT_EQ(frequenz_zeilen(false, true, "sec", 0.001L, 1000, '.'),
            (A4{"Die Kreisfrequenz durchläuft die Werte", "von  OMEGA minimal =1.000E-003 1/sec",
                "bis  OMEGA maximal =1.000E+003 1/sec", ende}));
  EXPECT_EQ(frequenz_zeilen(true, true, "sec", 0.5L, 20, ','),
            (A4{"Die Frequenz durchläuft die Werte", "von  FREQUENZ minimal =5,000E-001 Hz",
                "bis  FREQUENZ maximal =2,000E+001 Hz", ende}));
  EXPECT_EQ(frequenz_zeilen(true, false, "sec", 0.5L, 20, '.')[1], "von  FREQUENZ minimal =5.000E-001");
  EXPECT_EQ(nichols_schritt_text(20, " dB", '.'), "          20.00 dB");
  EXPECT_EQ(nichols_schritt_text(5, " °", ','), "           5,00 °");
}

TEST(QuadratTexte, AchsennamenRueckenImHzNachLinks) {
  struct fall {
    Tachsen_name name;
    std::string text;
    int x;
  };
  const fall faelle[] = {
      {nichols_achsen_name("G", false), "  | G ( j w ) | ", 400},
      {nichols_achsen_name("F", true), "  | F ( j 2 pi f ) | ", 385},
      {ortskurve_achsen_name("IM", "G", false, 400), "IM { G ( j w ) }", 400},
      {ortskurve_achsen_name("IM", "G", true, 400), "IM { G ( j 2 pi f ) }", 380},
      {ortskurve_achsen_name("RE", "G", true, 690), "RE { G ( j 2 pi f ) }", 670},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(f.name.text, f.text);
    EXPECT_EQ(f.name.x, f.x) << f.text;
  }
}

}  // namespace
