// The measuring cursors without windows: the doubling step and its timing, wrap-around of points and curves,
// pixel positions held to their box, and the exact texts of the read-out strip.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "darstellung/Ucursor_kern.h"

namespace zadov {
namespace {

ortszeit zeit(int stunde, int minute, int sekunde, int ms, int tag = 15) {
  ortszeit t;
  t.jahr = 2026;
  t.monat = 12;
  t.tag = tag;
  t.stunde = stunde;
  t.minute = minute;
  t.sekunde = sekunde;
  t.millisekunde = ms;
  return t;
}

// t plus ms milliseconds (within the same day).
ortszeit spaeter(ortszeit t, int ms) {
  long long g = ((t.stunde * 60LL + t.minute) * 60 + t.sekunde) * 1000 + t.millisekunde + ms;
  t.millisekunde = int(g % 1000);
  g /= 1000;
  t.sekunde = int(g % 60);
  g /= 60;
  t.minute = int(g % 60);
  t.stunde = int(g / 60);
  return t;
}

TEST(cursor_tastenabstand, MillisekundenOhneGanzeTage) {
  struct fall {
    ortszeit jetzt, vorher;
    std::int32_t ms;
  };
  const fall faelle[] = {
      {zeit(10, 0, 0, 200), zeit(10, 0, 0, 0), 200},
      {zeit(10, 0, 1, 50), zeit(10, 0, 0, 900), 150},
      {zeit(11, 2, 3, 4), zeit(10, 0, 0, 0), 3600000 + 2 * 60000 + 3 * 1000 + 4},
      // Across midnight.
      {zeit(0, 0, 0, 50, 16), zeit(23, 59, 59, 900, 15), 150},
      // A whole day and 100 ms: the day is not counted.
      {zeit(10, 0, 0, 100, 16), zeit(10, 0, 0, 0, 15), 100},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(tastenabstand_ms(f.jetzt, f.vorher), f.ms);
  }
  // Across the end of a year.
  ortszeit neujahr = zeit(0, 0, 0, 50, 1);
  neujahr.jahr = 2027;
  neujahr.monat = 1;
  EXPECT_EQ(tastenabstand_ms(neujahr, zeit(23, 59, 59, 900, 31)), 150);
  ortszeit maerz = zeit(0, 0, 0, 50, 1);
  maerz.monat = 3;
  ortszeit februar = zeit(23, 59, 59, 900, 28);
  februar.monat = 2;
  EXPECT_EQ(tastenabstand_ms(maerz, februar), 150);
  // A clock set back counts as a pause, never as a fast press.
  EXPECT_GT(tastenabstand_ms(zeit(10, 0, 0, 0), zeit(10, 0, 0, 100)), cursor_schnell_ms);
}

struct tasten_fall {
  const char* was;
  int nr;
  int vorlauf_ms;  // from switching on to the first press
  std::vector<std::pair<bool, int>> druecke;  // button ("+" true) and milliseconds after the press before
  std::vector<std::int32_t> punkte;           // the point after each press
};

// The points are the running sums of the steps 1, 2, 4, … from the start points N = 701 (C1) and 1 (C2).
TEST(cursor_punkt_taste, VerdoppelnPauseUmkehrUndRand) {
  const tasten_fall faelle[] = {
      {"fast presses after a pause: 1, 2, 4, 8, 16, 32, 32; a pause keeps 32",
       2,
       300,
       {{true, 0}, {true, 100}, {true, 200}, {true, 50}, {true, 10}, {true, 100}, {true, 100}, {true, 1000}},
       {2, 4, 8, 16, 32, 64, 96, 128}},
      {"a reversal restarts at one point, a fast second press doubles",
       2,
       300,
       {{true, 0}, {true, 100}, {true, 100}, {false, 100}, {false, 100}, {false, 100}, {true, 50}},
       {2, 4, 8, 7, 5, 1, 2}},
      {"a slow press never doubles", 2, 300, {{true, 0}, {true, 201}, {true, 1000}}, {2, 3, 4}},
      {"the first press within 200 ms of switching on moves 2", 2, 150, {{true, 0}}, {3}},
      {"exactly 200 ms still counts as fast", 2, 200, {{true, 0}}, {3}},
      {"C1 on point N: '+' gives point 1", 1, 300, {{true, 0}}, {1}},
      {"C2 on point 1: '-' gives point N", 2, 300, {{false, 0}}, {701}},
      {"C1: a slow '-' keeps the step, a reversal moves one point",
       1,
       300,
       {{false, 0}, {false, 1000}, {true, 100}, {false, 100}, {false, 100}},
       {700, 699, 700, 699, 697}},
  };
  for (const tasten_fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const ortszeit ein = zeit(9, 0, 0, 0);
    cursor_anfangen(701, ein);
    EXPECT_EQ(c1_punkt, 701);
    EXPECT_EQ(c2_punkt, 1);
    ortszeit t = spaeter(ein, f.vorlauf_ms);
    for (std::size_t i = 0; i < f.druecke.size(); ++i) {
      t = spaeter(t, f.druecke[i].second);
      const Tcursor_daten c = cursor_daten(f.nr);
      const std::int32_t vorher = c.punkt;
      punkt_taste(c, f.druecke[i].first, 701, t);
      EXPECT_EQ(c.punkt, f.punkte[i]) << "press " << i + 1;
      EXPECT_EQ(c.punkt_vorher, vorher);
      EXPECT_EQ(c.tastenzeit.millisekunde, t.millisekunde);
    }
  }
  // The other cursor keeps its own step and time.
  cursor_anfangen(701, zeit(9, 0, 0, 0));
  punkt_taste(cursor_daten(1), false, 701, zeit(9, 0, 0, 100));
  punkt_taste(cursor_daten(2), true, 701, zeit(9, 0, 0, 150));
  EXPECT_EQ(c1_punkt, 700);
  EXPECT_EQ(c2_punkt, 3);
  EXPECT_EQ(c1_schritt, -1);
  EXPECT_EQ(c2_schritt, 2);
}

TEST(cursor_punkt_taste, GrosserSchrittAmEndeBeginntBeiEins) {
  cursor_anfangen(701, zeit(9, 0, 0, 0));
  c1_punkt = 690;
  c1_schritt = 32;
  punkt_taste(cursor_daten(1), true, 701, zeit(9, 0, 0, 100));
  EXPECT_EQ(c1_punkt, 1);
  EXPECT_EQ(c1_schritt, 32);
  c2_punkt = 10;
  c2_schritt = -32;
  punkt_taste(cursor_daten(2), false, 51, zeit(9, 0, 0, 100));
  EXPECT_EQ(c2_punkt, 51);
}

TEST(cursor_kurve_taste, UmlaufUeberDieKurvenEinerSchar) {
  struct fall {
    std::int32_t anzahl;
    std::uint16_t kurve;
    bool plus;
    std::uint16_t ergebnis;
  };
  // Listed data sets are held as a negative count.
  const fall faelle[] = {{-3, 1, false, 3}, {-3, 3, true, 1}, {4, 4, true, 1}, {4, 2, true, 3},
                         {4, 2, false, 1}, {4, 1, false, 4}, {1, 1, true, 1}, {1, 1, false, 1}};
  for (const fall& f : faelle) {
    cursor_anfangen(701, zeit(9, 0, 0, 0));
    c1_kurve = f.kurve;
    c1_punkt = 17;
    kurve_taste(cursor_daten(1), f.plus, f.anzahl);
    EXPECT_EQ(c1_kurve, f.ergebnis) << f.anzahl << " " << f.kurve << " " << f.plus;
    EXPECT_EQ(c1_kurve_vorher, f.kurve);
    EXPECT_EQ(c1_punkt, 17);
    EXPECT_EQ(c1_punkt_vorher, 17);
  }
}

TEST(cursor_pixel, GehaltenAmRandGerundetHalbZurGeraden) {
  struct fall {
    extended p;
    int ergebnis;
  };
  const fall faelle[] = {{70, 70},     {550, 550},  {69.999L, 67}, {550.001L, 553}, {300.5L, 300},
                         {301.5L, 302}, {300.49L, 300}, {-1e30L, 67}, {1e30L, 553},
                         {std::numeric_limits<extended>::quiet_NaN(), 553},
                         {std::numeric_limits<extended>::infinity(), 553},
                         {-std::numeric_limits<extended>::infinity(), 67}};
  for (const fall& f : faelle) EXPECT_EQ(pixel_halten(f.p, 70, 550), f.ergebnis) << double(f.p);
}

TEST(cursor_pixel, MarkenInDenVierAnsichten) {
  Tcursor_achsen zeitbild;
  zeitbild.ansicht = 1;
  zeitbild.links = 280, zeitbild.oben = 70, zeitbild.rechts = 980, zeitbild.unten = 550;
  zeitbild.x_min = 0, zeitbild.x_max = 30, zeitbild.y_min = 0, zeitbild.y_max = 2;
  Tcursor_achsen bode;
  bode.ansicht = 2;
  bode.links = 240, bode.rechts = 940;
  bode.betrag_oben = 70, bode.betrag_unten = 320, bode.phase_oben = 350, bode.phase_unten = 570;
  bode.x_min = -3, bode.x_max = 3, bode.y_min = -40, bode.y_max = 40, bode.y2_min = -180, bode.y2_max = 0;
  Tcursor_achsen quadrat;
  quadrat.links = 490, quadrat.oben = 90, quadrat.rechts = 940, quadrat.unten = 540;
  Tcursor_achsen nichols = quadrat, nyquist = quadrat;
  nichols.ansicht = 4;
  nichols.x_min = -180, nichols.x_max = 0, nichols.y_min = -20, nichols.y_max = 20;
  nyquist.ansicht = 3;
  nyquist.x_min = -2, nyquist.x_max = 2, nyquist.y_min = -2, nyquist.y_max = 2;
  struct fall {
    const char* was;
    const Tcursor_achsen& a;
    Tcursor_werte w;
    std::vector<std::pair<int, int>> marken;
  };
  // x = L + (v − min) / (max − min) · (R − L), y = B − (v − min) / (max − min) · (B − T), by hand; 202.5 and
  // 602.5 round to the even pixel.
  const fall faelle[] = {
      {"time: t 15 of 0 … 30, value 1 of 0 … 2", zeitbild, {15, 1, 0}, {{630, 310}}},
      {"time: a value above the range", zeitbild, {7.5L, 3, 0}, {{455, 67}}},
      {"time: a value below the range", zeitbild, {30, -0.1L, 0}, {{980, 553}}},
      {"Bode: w 1 of 1e-3 … 1e3, 0 dB of ±40, phase above its half", bode, {1, 0, 100}, {{590, 195}, {590, 347}}},
      {"Bode: w 10, magnitude below its half, phase -90", bode, {10, -50, -90}, {{707, 323}, {707, 460}}},
      // The abscissa is not held: a frequency a rounding error below the range stays on the frame.
      {"Bode: w just below 1e-3", bode, {0.001L * (1 - 1e-15L), 0, -90}, {{240, 195}, {240, 460}}},
      {"time: t just above the range", zeitbild, {30.000001L, 1, 0}, {{980, 310}}},
      {"time: an abscissa no pixel holds", zeitbild, {std::numeric_limits<extended>::infinity(), 1, 0}, {{983, 310}}},
      {"Nichols: phase -90 across, 0 dB up", nichols, {1, 0, -90}, {{715, 315}}},
      {"Nichols: phase right of the box", nichols, {1, 10, 45}, {{943, 202}}},
      {"Nyquist: Re -1 across, Im below the box", nyquist, {1, -1, -3}, {{602, 543}}},
      {"Nyquist: Re left of the box, Im 1", nyquist, {1, -2.5L, 1}, {{487, 202}}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Tcursor_marken m = cursor_marken(f.a, f.w);
    ASSERT_EQ(m.anzahl, int(f.marken.size()));
    for (int i = 0; i < m.anzahl; ++i) {
      EXPECT_EQ(m.p[i].x, f.marken[i].first) << i;
      EXPECT_EQ(m.p[i].y, f.marken[i].second) << i;
    }
  }
}

TEST(cursor_texte_test, AlleAnsichtenUndEinheiten) {
  struct fall {
    const char* was;
    Tansicht ansicht;
    bool hz;
    Tcursor_werte w1, w2;
    Tcursor_texte t;
  };
  // Expected numbers from Python: "%.4e" (exponent widened to three digits) and "%8.3f"; 10^(dB/20) of -20,
  // 6 and -26 dB is 0.1, 1.99526…, 0.0501187…
  const fall faelle[] = {
      {"time chart",
       1,
       false,
       {12.5L, 0.8L, 0},
       {3.75L, -0.2L, 0},
       {"t1 = 1.2500E+001 ,    X ( t1 ) = 8.0000E-001", "t2 = 3.7500E+000 ,    X ( t2 ) = -2.0000E-001",
        "t1-t2 = 8.7500E+000 ,   X ( t1 ) - X ( t2 ) = 1.0000E+000"}},
      {"Bode in omega",
       2,
       false,
       {100, -20, -135.25L},
       {0.5L, 6, -26.5625L},
       {"w1 = 1.0000E+002 ,    |G(w1)| =  -20.000dB = 1.0000E-001;   Phi(w1) = -135.250°",
        "w2 = 5.0000E-001 ,    |G(w2)| =    6.000dB = 1.9953E+000;   Phi(w2) =  -26.562°",
        "C1 - C2 :   w1-w2 = 9.9500E+001;   |G(w1)-|G(w2)| =  -26.000dB = 5.0119E-002;    Phi(w1)-Phi(w2) = "
        "-108.688°"}},
      {"Bode in Hz",
       2,
       true,
       {100, -20, -135.25L},
       {0.5L, 6, -26.5625L},
       {"f1 = 1.0000E+002 ,    |G(f1)| =  -20.000dB = 1.0000E-001;   Phi(f1) = -135.250°",
        "f2 = 5.0000E-001 ,    |G(f2)| =    6.000dB = 1.9953E+000;   Phi(f2) =  -26.562°",
        "C1 - C2 :   f1-f2 = 9.9500E+001;   |G(f1)-|G(f2)| =  -26.000dB = 5.0119E-002;    Phi(f1)-Phi(f2) = "
        "-108.688°"}},
      {"Nichols",
       4,
       false,
       {100, -20, -135.25L},
       {0.5L, 6, -26.5625L},
       {"w1 = 1.0000E+002 ,    |G(w1)| =  -20.000dB = 1.0000E-001;   Phi(w1) = -135.250°",
        "w2 = 5.0000E-001 ,    |G(w2)| =    6.000dB = 1.9953E+000;   Phi(w2) =  -26.562°",
        "C1 - C2 :   w1-w2 = 9.9500E+001;   |G(w1)-|G(w2)| =  -26.000dB = 5.0119E-002;    Phi(w1)-Phi(w2) = "
        "-108.688°"}},
      {"Nyquist",
       3,
       false,
       {2, -0.5L, -1.25L},
       {0.25L, 0.125L, 0},
       {"w1 = 2.0000E+000 ,    RE{G(w1)} = -5.0000E-001 ;    IM{G(w1)} = -1.2500E+000",
        "w2 = 2.5000E-001 ,    RE{G(w2)} = 1.2500E-001 ;    IM{G(w2)} = 0.0000E+000",
        "C1 - C2 :   w1-w2 = 1.7500E+000;   RE{G(w1)}-RE{G(w2)} = -6.2500E-001;   IM{G(w1)}-IM{G(w2)} = "
        "-1.2500E+000"}},
      {"Nyquist in Hz",
       3,
       true,
       {2, -0.5L, -1.25L},
       {0.25L, 0.125L, 0},
       {"f1 = 2.0000E+000 ,    RE{G(f1)} = -5.0000E-001 ;    IM{G(f1)} = -1.2500E+000",
        "f2 = 2.5000E-001 ,    RE{G(f2)} = 1.2500E-001 ;    IM{G(f2)} = 0.0000E+000",
        "C1 - C2 :   f1-f2 = 1.7500E+000;   RE{G(f1)}-RE{G(f2)} = -6.2500E-001;   IM{G(f1)}-IM{G(f2)} = "
        "-1.2500E+000"}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Tcursor_texte t = cursor_texte(f.ansicht, f.hz, "G", "X", f.w1, f.w2, '.');
    EXPECT_EQ(t.c1, f.t.c1);
    EXPECT_EQ(t.c2, f.t.c2);
    EXPECT_EQ(t.differenz, f.t.differenz);
  }
  // Two values equal but for their last bits (two ways of computing the same point) differ by 0 in the text;
  // a value that rounds to zero in a fixed-point field carries no sign.
  const extended re = 0.3L, re_b = std::nextafter(std::nextafter(0.3L, 1.0L), 1.0L);
  EXPECT_EQ(cursor_texte(3, false, "G", "X", {2, re, -1.25L}, {2, re_b, -1.25L}, '.').differenz,
            "C1 - C2 :   w1-w2 = 0.0000E+000;   RE{G(w1)}-RE{G(w2)} = 0.0000E+000;   IM{G(w1)}-IM{G(w2)} = "
            "0.0000E+000");
  EXPECT_EQ(cursor_texte(3, false, "G", "X", {2, 0.3L, 0}, {2, 0.3L + 1e-12L, 0}, '.').differenz,
            "C1 - C2 :   w1-w2 = 0.0000E+000;   RE{G(w1)}-RE{G(w2)} = -1.0000E-012;   IM{G(w1)}-IM{G(w2)} = "
            "0.0000E+000");
  EXPECT_EQ(cursor_texte(2, true, "G", "X", {1, 0.0002L, 0}, {2, -0.0004L, -0.0001L}, '.').c2,
            "f2 = 2.0000E+000 ,    |G(f2)| =    0.000dB = 9.9995E-001;   Phi(f2) =    0.000°");
  // The user's separator reaches every number.
  EXPECT_EQ(cursor_texte(1, false, "G", "Y", {12.5L, 0.8L, 0}, {3.75L, -0.2L, 0}, ',').c1,
            "t1 = 1,2500E+001 ,    Y ( t1 ) = 8,0000E-001");
  // A magnitude too large for the linear value shows the marker of an overflow, never a raw infinity.
  EXPECT_EQ(cursor_texte(2, false, "G", "X", {1, 1e6L, 0}, {1, 0, 0}, '.').c1,
            "w1 = 1.0000E+000 ,    |G(w1)| = 1000000.000dB = +???;   Phi(w1) =    0.000°");
}

}  // namespace
}  // namespace zadov
