// Bode diagram rules: grid steps at their bounds, widened ranges, first grid values, rows and columns, the
// stronger phase lines, scale and axis texts, and the pointwise envelopes of a Monte-Carlo family.
#include "darstellung/Ufrequenz_kern.h"

#include <gtest/gtest.h>

#include <string>

using namespace zadov;

namespace {

struct schritt_fall {
  extended spanne, schritt;
};

// A span exactly on a bound keeps the row where it stands; just beyond it takes the next row.
TEST(BodeGitter, BetragsSchrittAnDenGrenzen) {
  const schritt_fall faelle[] = {{0.5L, 1}, {3, 1},     {3.001L, 5},  {50, 5},     {50.001L, 10}, {100, 10},
                                 {100.001L, 20}, {200, 20}, {200.001L, 40}, {400, 40}, {400.001L, 50}, {5000, 50}};
  for (const schritt_fall& f : faelle)
    EXPECT_EQ(bode_betrag_schritt(f.spanne), f.schritt) << static_cast<double>(f.spanne);
}

TEST(BodeGitter, PhasenSchrittAnDenGrenzen) {
  // The phase rows close on the left from 50 on: 50 degrees already take step 10.
  const schritt_fall faelle[] = {{3, 1},      {3.001L, 5},  {49.999L, 5}, {50, 10},  {99.999L, 10},
                                 {100, 20},   {179.999L, 20}, {180, 45}, {449.999L, 45}, {450, 90},
                                 {899.999L, 90}, {900, 180}, {5000, 180}};
  for (const schritt_fall& f : faelle)
    EXPECT_EQ(bode_phasen_schritt(f.spanne), f.schritt) << static_cast<double>(f.spanne);
}

TEST(BodeGitter, SchmaleSpanneWirdUmEinsAufgeweitet) {
  struct fall {
    extended min, max, min_neu, max_neu;
  };
  const fall faelle[] = {{0, 0, -1, 1}, {-6.5L, -6, -7.5L, -5}, {2, 2.999L, 1, 3.999L}, {2, 3, 2, 3}};
  for (const fall& f : faelle) {
    extended lo = f.min, hi = f.max;
    bode_bereich_aufweiten(lo, hi);
    EXPECT_EQ(lo, f.min_neu);
    EXPECT_EQ(hi, f.max_neu);
  }
}

TEST(BodeGitter, ErsterGitterwertLiegtUnterDemMinimum) {
  // (min / step − 1) truncated toward zero, times step: −1/1 − 1 = −2; −82.87/5 − 1 = −17.57 → −17 → −85;
  // 7/5 − 1 = 0.4 → 0; 12/5 − 1 = 1.4 → 1 → 5; −269.54/45 − 1 = −6.99 → −6 → −270.
  struct fall {
    extended min, schritt, erster;
  };
  const fall faelle[] = {{-1, 1, -2}, {-82.87L, 5, -85}, {7, 5, 0}, {12, 5, 5}, {-269.54L, 45, -270}};
  for (const fall& f : faelle) EXPECT_EQ(bode_erster_gitterwert(f.min, f.schritt), f.erster);
}

TEST(BodeGitter, ZeileEinesGitterwerts) {
  // The magnitude half 70 … 320 showing −1 … 1: 125 pixels per dB from the top.
  struct fall {
    extended k;
    bool innen;
    int zeile;
  };
  const fall faelle[] = {{1, true, 70},       {0, true, 195},     {-1, true, 320},
                         {0.5L, true, 132},   // 132.5: the tie goes to the even row
                         {1.001L, false, 0},  {-1.001L, false, 0}, {-2, false, 0}};
  for (const fall& f : faelle) {
    int y = -1;
    EXPECT_EQ(bode_gitter_zeile(70, 320, f.k, -1, 1, y), f.innen) << static_cast<double>(f.k);
    if (f.innen) {
      EXPECT_EQ(y, f.zeile) << static_cast<double>(f.k);
    }
  }
}

TEST(BodeGitter, SpalteAufDerLogarithmischenAchse) {
  // Six decades over 700 pixels from 240: 116.67 pixels a decade; lg 2 = 0.30103 → 240 + 3.30103·116.67.
  EXPECT_EQ(bode_frequenz_spalte(240, 940, -3, 3, 0.001L), 240);
  EXPECT_EQ(bode_frequenz_spalte(240, 940, -3, 3, 1), 590);
  EXPECT_EQ(bode_frequenz_spalte(240, 940, -3, 3, 2), 625);
  EXPECT_EQ(bode_frequenz_spalte(240, 940, -3, 3, 1000), 940);
}

TEST(BodeGitter, StarkePhasenlinien) {
  struct fall {
    extended schritt, k;
    bool geschlossen, stark;
  };
  const fall faelle[] = {
      {5, 10, false, true},     {5, 15, false, false},    {5, -10, true, true},     {20, -180, false, false},
      {20, -160, true, true},   {10, 0, false, true},     {45, -90, true, true},    {45, -45, true, false},
      {45, -90, false, false},  {45, -180, false, false}, {1, 2, true, false},      {90, -180, true, false},
      {180, -360, false, false},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(bode_phasen_linie_stark(f.schritt, f.k, f.geschlossen), f.stark)
        << "step " << static_cast<double>(f.schritt) << " k " << static_cast<double>(f.k) << " closed "
        << f.geschlossen;
}

TEST(BodeTexte, BereichsendenMitDreiOderZweiNachkommastellen) {
  struct fall {
    extended wert;
    char trenner;
    const char* text;
  };
  const fall faelle[] = {{999.99L, '.', " 999.990"},  {1000, '.', " 1000.00"},  {-999.99L, '.', "-999.990"},
                         {-1000, '.', "-1000.00"},    {0, '.', "   0.000"},   {6.020594L, ',', "   6,021"},
                         {-153.97953L, '.', "-153.980"}, {12345.678L, '.', "12345.68"}};
  for (const fall& f : faelle) EXPECT_EQ(bode_bereich_text(f.wert, f.trenner), f.text);
}

TEST(BodeTexte, FrequenzachseInAllenEinheiten) {
  EXPECT_EQ(bode_frequenz_titel(false, true, "sec"), "OMEGA   in  1 / sec");
  EXPECT_EQ(bode_frequenz_titel(false, false, "sec"), "OMEGA");
  EXPECT_EQ(bode_frequenz_titel(true, true, "sec"), "FREQUENZ  in  Hz");
  EXPECT_EQ(bode_frequenz_titel(true, false, "sec"), "FREQUENZ");
}

TEST(BodeTexte, Titelzeile) {
  EXPECT_EQ(bode_titel_text(false, 701), "BODE-DIAGRAMM [ EXAKT BERECHNET AN  701 FREQ.-PKTN ]");
  EXPECT_EQ(bode_titel_text(true, 51), "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  51 FREQ.-PKTE ]");
}

TEST(BodeHuellkurven, BetragUndPhaseGetrenntPunktweise) {
  // Three runs at three points; the largest magnitude and the largest phase come from different runs, so an
  // envelope that took whole curve pairs would fail.
  const extended betrag[3][3] = {{1, 5, -2}, {3, 4, -1}, {2, 6, -3}};
  const extended phase[3][3] = {{-10, -50, -90}, {-30, -20, -95}, {-20, -40, -80}};
  for (long k = 1; k <= 3; ++k)
    for (long i = 1; i <= 3; ++i) {
      kurven_speicher[2 * k][i] = betrag[k - 1][i - 1];
      kurven_speicher[2 * k + 1][i] = phase[k - 1][i - 1];
    }
  kurven_speicher[2][4] = 99;  // beyond the points: not part of any envelope
  bode_huellkurven_berechnen(3, 3);
  const extended betrag_max[] = {3, 6, -1}, phase_max[] = {-10, -20, -80};
  const extended betrag_min[] = {1, 4, -3}, phase_min[] = {-30, -50, -95};
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(kurven_speicher[8][i], betrag_max[i - 1]) << i;
    EXPECT_EQ(kurven_speicher[9][i], phase_max[i - 1]) << i;
    EXPECT_EQ(kurven_speicher[10][i], betrag_min[i - 1]) << i;
    EXPECT_EQ(kurven_speicher[11][i], phase_min[i - 1]) << i;
  }
  EXPECT_NE(kurven_speicher[8][4], 99);
  // The runs themselves stay as they were.
  EXPECT_EQ(kurven_speicher[4][2], 4);
  EXPECT_EQ(kurven_speicher[7][3], -80);
}

TEST(BodeHuellkurven, GroessteFamilieLiegtImKurvenspeicher) {
  // 500 runs: the lower envelope's phase is row 2·500 + 5 = 1005, inside the 1007 rows.
  for (long k = 1; k <= 500; ++k) {
    kurven_speicher[2 * k][1] = static_cast<extended>(k);
    kurven_speicher[2 * k + 1][1] = -static_cast<extended>(k);
  }
  bode_huellkurven_berechnen(500, 1);
  EXPECT_EQ(kurven_speicher[1002][1], 500);
  EXPECT_EQ(kurven_speicher[1003][1], -1);
  EXPECT_EQ(kurven_speicher[1004][1], 1);
  EXPECT_EQ(kurven_speicher[1005][1], -500);
}

}  // namespace
