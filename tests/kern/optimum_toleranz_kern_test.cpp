// The tolerance scheme without its screen: pixel conversions, the value range, the clamped marker move, the
// segments, the violation sum and the scheme's objective on a loop with a closed-form step response.
#include "reglerentwurf/Uoptimum_toleranz_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Toleranz : public optimum_test {
 protected:
  void SetUp() override {
    optimum_test::SetUp();
    opt_bild_y_min = -0.15L;
    opt_bild_y_max = 1.15L;
    opt_geometrie_setzen();
    marke_gewaehlt = 0;
    toleranz_marken = {};
  }
  void TearDown() override {
    anzahl_zeitpunkte = 701;
    toleranz_marken = {};
  }
  Ttoleranz_marken& m = toleranz_marken;
};

// ---- Conversions -----------------------------------------------------------------------------------------

TEST_F(Toleranz, PixelAusZeitUndWert) {
  // Time 0 … 30 over 700 pixels, values −0.15 … 1.15 (span 1.3) over 396 pixels; trunc goes toward zero.
  struct fall {
    extended t;
    std::int32_t x;
  };
  for (const fall& f : std::vector<fall>{{0, 155},
                                         {30, 855},
                                         {15, 505},
                                         {30.0L * 18 / 700, 173},  // the marker spacing
                                         {-0.01L, 155},            // −0.23 px truncates to 0
                                         {-0.05L, 154},            // −1.17 px
                                         {0.0429L, 156},           // 1.001 px
                                         {0.0428L, 155}}) {        // 0.9987 px
    SCOPED_TRACE(static_cast<double>(f.t));
    EXPECT_EQ(opt_pixel_x(f.t), f.x);
  }
  struct wfall {
    extended v;
    std::int32_t y;
  };
  for (const wfall& f : std::vector<wfall>{{-0.15L, 520},
                                           {1.15L, 124},
                                           {0.5L, 322},    // 0.65/1.3·396 = 198
                                           {0, 475},       // 0.15/1.3·396 = 45.69
                                           {1, 170},       // 1.15/1.3·396 = 350.31
                                           {-1, 778}}) {   // −0.85/1.3·396 = −258.9
    SCOPED_TRACE(static_cast<double>(f.v));
    EXPECT_EQ(opt_pixel_y(f.v), f.y);
  }
  // Values no box holds stay a million pixels out, without overflowing the integer.
  EXPECT_EQ(opt_pixel_y(1e300L), 520 - 1000000);
  EXPECT_EQ(opt_pixel_y(-1e300L), 520 + 1000000);
  EXPECT_GT(opt_pixel_y(std::nanl("")), 520);
  // Back: x 505 is the middle of the time range, y 322 the value 0.5.
  EXPECT_NEAR(static_cast<double>(opt_zeit_aus_pixel(505)), 15, 1e-15);
  EXPECT_NEAR(static_cast<double>(opt_wert_aus_pixel(322)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(marken_zeitschritt), 30.0 * 18 / 700, 1e-15);
}

TEST_F(Toleranz, JedesPixelKommtUeberSeinenWertZurueck) {
  // A moved marker is stored by its value and drawn again from it: the pixel must survive the round trip,
  // or the erase would miss the drawn marker. Ranges with spans that no power of two divides.
  struct bereich {
    extended t0, t1, y0, y1;
  };
  for (const bereich& b : std::vector<bereich>{{0, 30, -0.15L, 1.15L}, {0, 7.3L, -0.37L, 2.9L}, {0, 1e-3L, 1e5L, 1e5L + 3}}) {
    zeit_min = b.t0;
    zeit_max = b.t1;
    opt_bild_y_min = b.y0;
    opt_bild_y_max = b.y1;
    for (std::int32_t x = 155; x <= 855; ++x) ASSERT_EQ(opt_pixel_x(opt_zeit_aus_pixel(x)), x) << static_cast<double>(b.t1);
    for (std::int32_t y = 124; y <= 520; ++y) ASSERT_EQ(opt_pixel_y(opt_wert_aus_pixel(y)), y) << static_cast<double>(b.y1);
  }
}

// ---- Value range -----------------------------------------------------------------------------------------

TEST_F(Toleranz, WertebereichVorUndNachDemLauf) {
  wert_min = 0;
  wert_max = 1;
  opt_wertebereich_setzen(false);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_min), -0.15, 1e-15);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_max), 1.15, 1e-15);

  // After a run: upper marker 3 (1.4) and lower marker 2 (−0.3) lie in the range and widen it: D = 1.7,
  // range −0.3 − 0.255 … 1.4 + 0.255; the markers off the range go onto the new edges.
  marken_vorgaben_setzen();
  m.marken_y_oben[3] = 1.4L;
  m.marken_merker_oben[3] = 1;
  m.marken_y_unten[2] = -0.3L;
  m.marken_merker_unten[2] = 1;
  opt_wertebereich_setzen(true);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_min), -0.555, 1e-15);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_max), 1.655, 1e-15);
  EXPECT_EQ(m.marken_y_oben[1], opt_bild_y_max);
  EXPECT_EQ(m.marken_y_oben[3], 1.4L);
  EXPECT_EQ(m.marken_y_unten[6], opt_bild_y_min);
  EXPECT_EQ(m.marken_y_unten[2], -0.3L);

  // An upper marker dragged below the response (and a lower one above it) stays inside the box.
  wert_min = 0;
  wert_max = 1;
  m.marken_y_oben[4] = -0.5L;
  m.marken_merker_oben[4] = 1;
  m.marken_y_unten[5] = 2.5L;
  m.marken_merker_unten[5] = 1;
  opt_wertebereich_setzen(true);
  for (long k = 1; k <= 6; ++k) {
    for (extended v : {m.marken_y_oben[k], m.marken_y_unten[k]}) {
      EXPECT_GE(opt_pixel_y(v), 124) << k;
      EXPECT_LE(opt_pixel_y(v), 520) << k;
    }
  }
}

TEST_F(Toleranz, KonstanteAntwortBekommtEinenBereich) {
  // The time plot's widening: ±0.001 around a constant 1 (scale max(1, |v|)), then the 15 % margins.
  wert_min = wert_max = 1;
  opt_wertebereich_setzen(false);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_min), 0.999 - 0.0003, 1e-15);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_max), 1.001 + 0.0003, 1e-15);
  EXPECT_EQ(opt_pixel_y(1), 322);
  // A constant 0 as well.
  wert_min = wert_max = 0;
  opt_wertebereich_setzen(false);
  EXPECT_GT(opt_bild_y_max - opt_bild_y_min, 0);
  EXPECT_EQ(opt_pixel_y(0), 322);
}

// ---- Markers ---------------------------------------------------------------------------------------------

TEST_F(Toleranz, VorgabeSchemaLiegtAufDenRaendern) {
  marke_gewaehlt = 3;
  marken_vorgaben_setzen();
  EXPECT_EQ(marke_gewaehlt, 0);
  // 0.05, 0.25, 0.45, 0.55, 0.85, 0.95 of 700 pixels after 155.
  const std::int32_t x[6] = {190, 330, 470, 540, 750, 820};
  for (long k = 1; k <= 6; ++k) {
    EXPECT_EQ(m.marken_pixel_oben_x[k], x[k - 1]);
    EXPECT_EQ(m.marken_pixel_unten_x[k], x[k - 1]);
    EXPECT_EQ(m.marken_pixel_oben_y[k], 124);
    EXPECT_EQ(m.marken_pixel_unten_y[k], 520);
    EXPECT_FALSE(marke_im_bereich(true, m.marken_y_oben[k]));
    EXPECT_FALSE(marke_im_bereich(false, m.marken_y_unten[k]));
  }
}

TEST_F(Toleranz, VerschiebenWirdBegrenzt) {
  const extended zs = 30.0L * 18 / 700;
  struct fall {
    const char* name;
    int k;
    bool oben;
    std::int32_t x, y;
    std::int32_t px, py;  // expected pixels
    extended t, v;        // expected time and value
  };
  // Default markers at 190, 330, 470, 540, 750, 820 (times 1.5, 7.5, 13.5, 16.5, 25.5, 28.5).
  const std::vector<fall> faelle = {
      {"innen", 2, true, 250, 322, 250, 322, 95.0L / 700 * 30, 0.5L},
      {"erste links hinaus", 1, true, 100, 322, 155, 322, 0, 0.5L},
      {"letzte rechts hinaus", 6, false, 900, 322, 855, 322, 30, 0.5L},
      {"über die rechte Nachbarin", 3, true, 600, 322, 522, 322, 16.5L - zs, 0.5L},
      {"über die linke Nachbarin", 4, false, 400, 322, 488, 322, 13.5L + zs, 0.5L},
      {"dicht an die Nachbarin", 2, true, 460, 322, 452, 322, 13.5L - zs, 0.5L},
      {"erste weit nach rechts", 1, false, 2000, 322, 312, 322, 7.5L - zs, 0.5L},
      {"letzte weit nach links", 6, true, -500, 322, 768, 322, 25.5L + zs, 0.5L},
      {"über dem Kasten", 5, true, 700, 10, 700, 124, 545.0L / 700 * 30, 1.15L},
      {"unter dem Kasten", 5, false, 700, 900, 700, 520, 545.0L / 700 * 30, -0.15L},
      {"auf der Oberkante", 5, true, 700, 124, 700, 124, 545.0L / 700 * 30, 1.15L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    marken_vorgaben_setzen();
    marke_verschieben_rechnen(f.k, f.oben, f.x, f.y);
    const auto& px = f.oben ? m.marken_pixel_oben_x : m.marken_pixel_unten_x;
    const auto& py = f.oben ? m.marken_pixel_oben_y : m.marken_pixel_unten_y;
    const auto& t = f.oben ? m.marken_t_oben : m.marken_t_unten;
    const auto& v = f.oben ? m.marken_y_oben : m.marken_y_unten;
    EXPECT_EQ(px[f.k], f.px);
    EXPECT_EQ(py[f.k], f.py);
    EXPECT_NEAR(static_cast<double>(t[f.k]), static_cast<double>(f.t), 1e-12);
    EXPECT_NEAR(static_cast<double>(v[f.k]), static_cast<double>(f.v), 1e-12);
    // The stored pixel is the one its values convert to.
    EXPECT_EQ(opt_pixel_x(t[f.k]), px[f.k]);
    EXPECT_EQ(opt_pixel_y(v[f.k]), py[f.k]);
  }
}

TEST_F(Toleranz, BeliebigeZuegeHaltenDieMarkenInOrdnung) {
  // Many drags to pointer positions inside and far outside the window, by a fixed linear congruential
  // sequence: every marker stays in the box, in order, 18 pixels apart, and drawn where its values say.
  marken_vorgaben_setzen();
  std::uint32_t z = 12345;
  auto zufall = [&z](int von, int bis) {
    z = z * 1103515245u + 12345u;
    return von + static_cast<int>((z >> 8) % static_cast<std::uint32_t>(bis - von + 1));
  };
  for (int i = 0; i < 5000; ++i) {
    const bool oben = zufall(0, 1) == 1;
    const int k = zufall(1, 6);
    marke_verschieben_rechnen(k, oben, zufall(-300, 1300), zufall(-300, 1000));
    for (bool o : {true, false}) {
      const auto& px = o ? m.marken_pixel_oben_x : m.marken_pixel_unten_x;
      const auto& py = o ? m.marken_pixel_oben_y : m.marken_pixel_unten_y;
      const auto& t = o ? m.marken_t_oben : m.marken_t_unten;
      const auto& v = o ? m.marken_y_oben : m.marken_y_unten;
      for (long j = 1; j <= 6; ++j) {
        ASSERT_GE(px[j], 155) << i;
        ASSERT_LE(px[j], 855) << i;
        ASSERT_GE(py[j], 124) << i;
        ASSERT_LE(py[j], 520) << i;
        ASSERT_EQ(opt_pixel_x(t[j]), px[j]) << i;
        ASSERT_EQ(opt_pixel_y(v[j]), py[j]) << i;
        if (j < 6) {
          ASSERT_GE(px[j + 1] - px[j], 18) << i;
          ASSERT_LT(t[j], t[j + 1]) << i;
        }
      }
    }
  }
}

TEST_F(Toleranz, GeradenDerStreckenzuege) {
  // Upper points (1, 0), (2, 1), (4, 1), (5, 3), (7, 2), (9, 0): slopes 1, 0, 2, −0.5, −1, intercepts
  // y − slope·t: −1, 1, −7, 5.5, 9.
  const extended t[6] = {1, 2, 4, 5, 7, 9}, y[6] = {0, 1, 1, 3, 2, 0};
  for (long k = 1; k <= 6; ++k) {
    m.marken_t_oben[k] = t[k - 1];
    m.marken_y_oben[k] = y[k - 1];
    m.marken_t_unten[k] = t[k - 1];
    m.marken_y_unten[k] = -y[k - 1];
  }
  marken_geraden_berechnen();
  const extended steigung[5] = {1, 0, 2, -0.5L, -1}, achse[5] = {-1, 1, -7, 5.5L, 9};
  for (long j = 1; j <= 5; ++j) {
    EXPECT_EQ(m.marken_steigung_oben[j], steigung[j - 1]) << j;
    EXPECT_EQ(m.marken_achse_oben[j], achse[j - 1]) << j;
    EXPECT_EQ(m.marken_steigung_unten[j], -steigung[j - 1]) << j;
    EXPECT_EQ(m.marken_achse_unten[j], -achse[j - 1]) << j;
  }
}

// ---- Violations ------------------------------------------------------------------------------------------

TEST_F(Toleranz, FehlersummeNurZwischenDenMarken) {
  // Upper polyline rising from 1 at t = 1 to 2 at t = 3, then 2 up to t = 8; lower polyline 0 from t = 2 to 8.
  const extended to[6] = {1, 3, 4, 5, 6, 8}, yo[6] = {1, 2, 2, 2, 2, 2};
  const extended tu[6] = {2, 3, 4, 5, 6, 8}, yu[6] = {0, 0, 0, 0, 0, 0};
  for (long k = 1; k <= 6; ++k) {
    m.marken_t_oben[k] = to[k - 1];
    m.marken_y_oben[k] = yo[k - 1];
    m.marken_t_unten[k] = tu[k - 1];
    m.marken_y_unten[k] = yu[k - 1];
  }
  marken_geraden_berechnen();
  struct punkt {
    extended t, y;
    extended beitrag;  // by hand
  };
  const std::vector<punkt> punkte = {
      {0.5L, 9, 0},           // before both polylines: not tested
      {1, 1.5L, 0.25L},       // upper 1
      {2, 1, 0},              // upper 1.5, lower 0: inside
      {2.5L, 2.5L, 0.5625L},  // upper 1.75
      {3, -1, 1},             // lower 0, at the shared end point of two upper segments
      {8, 2, 0},              // on the upper line: not above it
      {9, -5, 0},             // after both
  };
  anzahl_zeitpunkte = static_cast<std::int32_t>(punkte.size());
  extended soll = 0;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    kurven_speicher[1][static_cast<long>(i) + 1] = punkte[i].t;
    kurven_speicher[2][static_cast<long>(i) + 1] = punkte[i].y;
    soll += punkte[i].beitrag;
  }
  EXPECT_NEAR(static_cast<double>(toleranz_fehlersumme()), static_cast<double>(soll), 1e-15);
  // The default scheme forbids nothing.
  opt_bild_y_min = -10;
  opt_bild_y_max = 10;
  marken_vorgaben_setzen();
  marken_geraden_berechnen();
  EXPECT_EQ(toleranz_fehlersumme(), 0);
}

TEST_F(Toleranz, ZielfunktionDesSchemasAmPRegelkreis) {
  // P Kp = 1 on 1/((1 + s)(1 + 2s)): W to X is 1/(2s² + 3s + 2), ωn = 1, ζ = 0.75, final value 0.5; the
  // step response 0.5·(1 − e^(−ζt)(cos ωd t + ζ/ωd sin ωd t)), ωd = √(1 − ζ²), peaks 2.84 % above 0.5.
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {1});
  opt_zustand = 113;
  regler_vektor_aufbauen(opt_anzahl);
  // Upper polyline flat at 0.5 over the whole time range, lower flat at −1.
  for (long k = 1; k <= 6; ++k) {
    m.marken_t_oben[k] = m.marken_t_unten[k] = 6 * (k - 1);
    m.marken_y_oben[k] = 0.5L;
    m.marken_y_unten[k] = -1;
  }
  marken_geraden_berechnen();
  const extended zeta = 0.75L, wd = std::sqrt(1 - zeta * zeta);
  extended soll = 0;
  for (long i = 1; i <= 701; ++i) {
    const extended t = 30.0L * (i - 1) / 700;
    const extended y = 0.5L * (1 - std::exp(-zeta * t) * (std::cos(wd * t) + zeta / wd * std::sin(wd * t)));
    if (y > 0.5L) soll += (y - 0.5L) * (y - 0.5L);
  }
  std::uint16_t aufrufe = 0;
  const extended w = zielfunktion(5, aufrufe);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_GT(soll, 1e-3);
  EXPECT_NEAR(static_cast<double>(w / soll), 1, 1e-6);
  EXPECT_EQ(block_daten[6].typ, 9);  // installed in the optimisation form

  // An unstable loop has no value: P Kp 10 on 1/(1 + s)³ (Routh: 3·3 < 1 + Kp).
  strecke_pt3_gleich_setzen();
  block_mit_nullen_setzen(6, 2, {10});
  regler_vektor_aufbauen(opt_anzahl);
  EXPECT_EQ(zielfunktion(5, aufrufe), opt_kein_wert);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Toleranz, SucheEndetSobaldDasSchemaEingehaltenIst) {
  // P Kp on 1/((1 + s)(1 + 2s)): the final value is Kp/(1 + Kp), 0.5 at Kp = 1, the peak 2.84 % above it.
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {1});
  opt_zustand = 113;
  regler_vektor_aufbauen(opt_anzahl);
  const auto schema = [&](extended unten_ende) {
    for (long k = 1; k <= 6; ++k) {
      m.marken_t_oben[k] = m.marken_t_unten[k] = 6 * (k - 1);
      m.marken_y_oben[k] = 1;
      m.marken_y_unten[k] = k >= 5 ? unten_ende : -1;
    }
    marken_geraden_berechnen();
  };
  // Met at the start (the response stays within −1 … 1): the run ends at its first evaluation, the vector
  // as it was.
  schema(-1);
  const Topt_vektor vorher = opt_vektor;
  bool stabil = false;
  opt_verfahren(opt_anzahl, 5, stabil);
  EXPECT_TRUE(stabil);
  EXPECT_EQ(opt_aufrufe, 1);
  EXPECT_EQ(opt_wert_aktuell, 0);
  for (int i = 1; i <= opt_anzahl; ++i) EXPECT_EQ(opt_vektor[i], vorher[i]) << i;
  // The lower polyline rising to 0.55 from t = 24 on asks for Kp >= 1.22: once a run has met it, the next
  // run starts at the level 0 and ends there at once.
  schema(0.55L);
  bool erreicht = false;
  for (int lauf = 1; lauf <= 5 && !erreicht; ++lauf) {
    opt_verfahren(opt_anzahl, 5, stabil);
    ASSERT_TRUE(stabil);
    erreicht = opt_wert_aktuell == 0;
  }
  ASSERT_TRUE(erreicht);
  const Topt_vektor erfuellt = opt_vektor;
  opt_verfahren(opt_anzahl, 5, stabil);
  EXPECT_EQ(opt_aufrufe, 1);
  for (int i = 1; i <= opt_anzahl; ++i) EXPECT_EQ(opt_vektor[i], erfuellt[i]) << i;
  const extended kp = block_daten[6].par[2];
  EXPECT_GE(kp / (1 + kp), 0.55L - 1e-3L);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace
