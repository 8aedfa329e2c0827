// Time responses from poles and residues, frequency responses from roots, and the frequency sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

using wurzel = std::complex<long double>;
const long double pi = 3.14159265358979323846264338327950288L;

// A distinct pole with its residues c_1 … c_m as the time evaluation reads them.
struct pol_term {
  wurzel p;
  std::vector<wurzel> c;
};

void pole_setzen(const std::vector<pol_term>& terme) {
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  pol_vielfachheit.fuellen(0);
  anzahl_pole_verschieden = 0;
  for (const auto& t : terme) {
    const long k = ++anzahl_pole_verschieden;
    akt_pole_re[k] = t.p.real();
    akt_pole_im[k] = t.p.imag();
    pol_vielfachheit[k] = static_cast<Tbyte>(t.c.size());
    for (long r = 1; r <= static_cast<long>(t.c.size()); ++r) {
      residuen_re[k][r] = t.c[r - 1].real();
      residuen_im[k][r] = t.c[r - 1].imag();
    }
  }
}

void bereich_setzen(long double von, long double bis, std::int32_t punkte) {
  zeit_min = von;
  zeit_max = bis;
  anzahl_zeitpunkte = punkte;
}

void wurzeln_setzen(Tnullstellen& re, Tnullstellen& im, Tbyte& n, const std::vector<wurzel>& w) {
  re.fuellen(0);
  im.fuellen(0);
  n = 0;
  for (const auto& x : w) {
    ++n;
    re[n] = x.real();
    im[n] = x.imag();
  }
}

// The loop description holds the function qz·Π(s − z)/(qn·Π(s − p)) for the frequency sweep.
void funktion_setzen(long double qz, const std::vector<wurzel>& z, long double qn, const std::vector<wurzel>& p) {
  akt_qz = qz;
  akt_qn = qn;
  wurzeln_setzen(akt_nullst_re, akt_nullst_im, anzahl_nullstellen, z);
  wurzeln_setzen(akt_pole_re, akt_pole_im, anzahl_pole, p);
}

// The defaults routine leaves frequenz_in_hz alone (it has a fixed start value): reset it here.
void vorgaben() {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  polygonzug = 0;
}

class Antworten : public testing::Test {
 protected:
  void SetUp() override { vorgaben(); }
  void TearDown() override { vorgaben(); }

  // Curve 1 over the current time range; returns the stored values 1 … N.
  std::vector<long double> zeitkurve(long double totzeit = 0) {
    minimum = 1e100L;
    maximum = -1e100L;
    EXPECT_TRUE(zeitverlauf_berechnen(1, minimum, maximum, totzeit));
    std::vector<long double> y;
    for (long k = 1; k <= anzahl_zeitpunkte; ++k) y.push_back(kurven_speicher[2][k]);
    return y;
  }

  long double minimum = 0, maximum = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Time response over the range

TEST_F(Antworten, EinfacherPolGibtDieExponentialfunktion) {
  pole_setzen({{-1.0L, {1.0L}}});
  bereich_setzen(0, 5, 6);
  const auto y = zeitkurve();
  for (long k = 1; k <= 6; ++k) {
    EXPECT_NEAR(kurven_speicher[1][k], k - 1, 1e-18L);
    EXPECT_NEAR(y[k - 1], std::exp(-(k - 1.0L)), 1e-18L) << k;
  }
  EXPECT_NEAR(maximum, 1.0L, 1e-18L);
  EXPECT_NEAR(minimum, std::exp(-5.0L), 1e-18L);
}

TEST_F(Antworten, DoppelterPolGibtTMalExponential) {
  pole_setzen({{-0.5L, {0.0L, 1.0L}}});
  bereich_setzen(0, 10, 51);
  const auto y = zeitkurve();
  for (long k = 1; k <= 51; ++k) {
    const long double t = (k - 1) * 0.2L;
    EXPECT_NEAR(y[k - 1], t * std::exp(-0.5L * t), 1e-17L) << k;
  }
}

TEST_F(Antworten, MehrfachePoleGebenTPotenzDurchFakultaet) {
  // step response of a PT3: 1/(s(s + 1)³) = 1/s − 1/(s + 1) − 1/(s + 1)² − 1/(s + 1)³,
  // y = 1 − e^−t·(1 + t + t²/2) (table of Laplace transforms)
  pole_setzen({{0.0L, {1.0L}}, {-1.0L, {-1.0L, -1.0L, -1.0L}}});
  bereich_setzen(0, 12, 121);
  const auto y = zeitkurve();
  for (long k = 1; k <= 121; ++k) {
    const long double t = (k - 1) * 0.1L;
    EXPECT_NEAR(y[k - 1], 1 - std::exp(-t) * (1 + t + t * t / 2), 1e-16L) << k;
  }
  // 1/(s + 2)⁵: t⁴·e^−2t/24
  Tnullstellen re{}, im{};
  Tresiduen r_re{}, r_im{};
  Tvielfachheiten m{};
  re[1] = -2;
  r_re[1][5] = 1;
  m[1] = 5;
  for (long double t : {0.5L, 2.0L, 7.0L}) {
    EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 1, t), t * t * t * t * std::exp(-2 * t) / 24, 1e-17L) << t;
  }
}

TEST_F(Antworten, KonjugiertesPaarGibtDoppeltenRealteil) {
  // c = 0.3 − 0.7j at −1 + 2j: 2·Re(c·e^(pt)) = 2e^−t(0.3 cos 2t + 0.7 sin 2t)
  pole_setzen({{wurzel(-1, 2), {wurzel(0.3L, -0.7L)}}, {wurzel(-1, -2), {wurzel(0.3L, 0.7L)}}});
  bereich_setzen(1, 8, 141);
  const auto y = zeitkurve();
  for (long k = 1; k <= 141; ++k) {
    const long double t = 1 + (k - 1) * 0.05L;
    EXPECT_NEAR(y[k - 1], 2 * std::exp(-t) * (0.3L * std::cos(2 * t) + 0.7L * std::sin(2 * t)), 1e-16L) << k;
  }
}

TEST_F(Antworten, DoppeltesKomplexesPaarAusDenResiduen) {
  // 1/(s² + 1)² has the time function (sin t − t·cos t)/2 (table of Laplace transforms)
  Tnullstellen z{}, p_re{}, p_im{};
  Tvielfachheiten m{};
  p_im[1] = 1;
  p_im[2] = -1;
  m[1] = 2;
  m[2] = 2;
  ASSERT_TRUE(pbz_residuen_berechnen(residuen_re, residuen_im, z, 1, z, 0, 1, p_re, p_im, 2, m));
  akt_pole_re = p_re;
  akt_pole_im = p_im;
  pol_vielfachheit = m;
  anzahl_pole_verschieden = 2;
  bereich_setzen(0, 20, 201);
  const auto y = zeitkurve();
  for (long k = 1; k <= 201; ++k) {
    const long double t = (k - 1) * 0.1L;
    EXPECT_NEAR(y[k - 1], (std::sin(t) - t * std::cos(t)) / 2, 1e-15L) << k;
  }
}

TEST_F(Antworten, GedaempftesDoppeltesPaarMitNullstelle) {
  // X(s) = (s + 3)/(s(s² + 2s + 5)²); inverse Laplace transform in sympy:
  // y = 0.12 − e^−t·(30t·sin 2t + 10t·cos 2t + 7 sin 2t + 24 cos 2t)/200
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  Tvielfachheiten m{};
  z_re[1] = -3;
  m[1] = 1;
  p_re[2] = -1;
  p_im[2] = 2;
  m[2] = 2;
  p_re[3] = -1;
  p_im[3] = -2;
  m[3] = 2;
  ASSERT_TRUE(pbz_residuen_berechnen(residuen_re, residuen_im, z_re, 1, z_im, 1, 1, p_re, p_im, 3, m));
  akt_pole_re = p_re;
  akt_pole_im = p_im;
  pol_vielfachheit = m;
  anzahl_pole_verschieden = 3;
  bereich_setzen(0, 7, 141);
  const auto y = zeitkurve();
  for (long k = 1; k <= 141; ++k) {
    const long double t = (k - 1) * 0.05L;
    const long double soll =
        0.12L - std::exp(-t) * (30 * t * std::sin(2 * t) + 10 * t * std::cos(2 * t) + 7 * std::sin(2 * t) +
                                24 * std::cos(2 * t)) / 200;
    EXPECT_NEAR(y[k - 1], soll, 1e-16L) << k;
  }
  EXPECT_NEAR(zeitwert_berechnen(p_re, p_im, residuen_re, residuen_im, m, 3, 2.5L), 0.1465677716087869326539L,
              1e-15L);
}

TEST_F(Antworten, TotzeitInGanzenSchritten) {
  pole_setzen({{-1.0L, {1.0L}}});
  bereich_setzen(0, 25, 51);  // dt = 0.5: a dead time of 1.05 holds two points at 0
  const auto y = zeitkurve(1.05L);
  EXPECT_EQ(y[0], 0.0L);
  EXPECT_EQ(y[1], 0.0L);
  EXPECT_NEAR(y[2], 1.0L, 1e-18L);
  EXPECT_NEAR(y[3], std::exp(-0.5L), 1e-18L);
  EXPECT_NEAR(y[50], std::exp(-24.0L), 1e-25L);
  EXPECT_NEAR(kurven_speicher[1][3], 1.0L, 1e-18L);
  // the held points do not enter the value range
  EXPECT_NEAR(minimum, std::exp(-24.0L), 1e-25L);
  EXPECT_NEAR(maximum, 1.0L, 1e-18L);
}

TEST_F(Antworten, TotzeitAnGanzenVielfachenDesSchritts) {
  // a dead time of n·dt holds exactly n points, though td/dt in extended may fall just below n
  // (2.1/0.1 < 21); a dead time a little above n·dt still holds n
  struct fall {
    long double von, bis;
    std::int32_t punkte;
    long double td;
    long nullen;
  } faelle[] = {{0, 70, 701, 2.1L, 21}, {0, 70, 701, 0.3L, 3},  {0, 70, 701, 0.7L, 7},       {0, 70, 701, 2.15L, 21},
                {0, 25, 51, 1.05L, 2},  {1, 8, 701, 0.03L, 3},  {0, 70, 701, 0.0999999L, 0}};
  pole_setzen({{-1.0L, {1.0L}}});
  for (const fall& f : faelle) {
    bereich_setzen(f.von, f.bis, f.punkte);
    const auto y = zeitkurve(f.td);
    for (long k = 0; k < f.nullen; ++k) ASSERT_EQ(y[k], 0.0L) << static_cast<double>(f.td) << " " << k;
    // the first evaluated point is τ = zeit_min: e^(−zeit_min)
    EXPECT_NEAR(y[f.nullen], std::exp(-f.von), 1e-18L) << static_cast<double>(f.td);
  }
}

TEST_F(Antworten, NegativeUndUebergrosseTotzeit) {
  pole_setzen({{-1.0L, {1.0L}}});
  bereich_setzen(0, 5, 6);
  const auto ohne = zeitkurve(-3);
  EXPECT_NEAR(ohne[0], 1.0L, 1e-18L);
  EXPECT_NEAR(ohne[1], std::exp(-1.0L), 1e-18L);
  const auto alles = zeitkurve(1e30L);
  for (long double v : alles) EXPECT_EQ(v, 0.0L);
  EXPECT_NEAR(kurven_speicher[1][6], 5.0L, 1e-18L);
}

TEST_F(Antworten, OhnePoleUndWinzigeWerteSindNull) {
  pole_setzen({});
  bereich_setzen(0, 5, 51);
  for (long double v : zeitkurve()) EXPECT_EQ(v, 0.0L);
  EXPECT_EQ(minimum, 0.0L);
  EXPECT_EQ(maximum, 0.0L);

}

TEST_F(Antworten, WinzigeKurveBleibtKurve) {
  // a constant 1e-16 (pole at 0, residue 1e-16) is a curve of its own size, not a zero line; 1e-16 of
  // rounding beside a value of 1 is 0
  bereich_setzen(0, 5, 51);
  pole_setzen({{0.0L, {1e-16L}}});
  for (long double v : zeitkurve()) EXPECT_EQ(v, 1e-16L);
  EXPECT_EQ(minimum, 1e-16L);
  EXPECT_EQ(maximum, 1e-16L);
}

TEST_F(Antworten, InstabilerPT1FernVomNullpunktIstExakt) {
  // 1/(s(1 − s)) = 1/s − 1/(s − 1): y = 1 − e^t
  pole_setzen({{0.0L, {1.0L}}, {1.0L, {-1.0L}}});
  bereich_setzen(20, 30, 701);
  const auto y = zeitkurve();
  EXPECT_NEAR(y[0] / (1 - std::exp(20.0L)), 1.0L, 1e-16L);
  EXPECT_NEAR(y[350] / (1 - std::exp(25.0L)), 1.0L, 1e-15L);
  EXPECT_NEAR(y[700] / (1 - std::exp(30.0L)), 1.0L, 1e-15L);
  EXPECT_NEAR(minimum / (1 - std::exp(30.0L)), 1.0L, 1e-15L);
}

TEST_F(Antworten, WachstumUeberJedeGrenzeBleibtEndlich) {
  pole_setzen({{1.0L, {1.0L}}, {wurzel(3000, 5), {wurzel(1, -2)}}, {0.0L, {0.0L, 0.0L, 0.0L, 0.0L, 1e30L}}});
  bereich_setzen(20000, 30000, 701);
  const auto y = zeitkurve();
  for (long double v : y) {
    ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(std::fabs(v), 1e100L);
  }
  EXPECT_TRUE(std::isfinite(minimum));
  EXPECT_TRUE(std::isfinite(maximum));
}

TEST_F(Antworten, SchnellerAbfallWirdNichtBegrenzt) {
  // σ·dt = −2000/70 lies below −16.09: the decay per step is taken exactly
  pole_setzen({{-2000.0L, {1.0L}}, {0.0L, {1.0L}}});
  bereich_setzen(0, 10, 701);
  const auto y = zeitkurve();
  EXPECT_NEAR(y[0], 2.0L, 1e-18L);
  EXPECT_NEAR(y[1] - 1, std::exp(-2000.0L / 70), 1e-18L);  // a clipped step would leave 1e-7
  EXPECT_EQ(y[5], 1.0L);
}

TEST_F(Antworten, SprungantwortDesGeschlossenenKreisesAusBekanntenPolen) {
  // X(s) = 2/(0.1·s(s + 6)(s² + 2s + 5)): unity feedback around 2/((1 + s)(1 + 0.5s)(1 + 0.2s)), step input;
  // reference values from the closed form of the partial fractions in python
  Tnullstellen z_re{}, z_im{};
  Tnullstellen p_re{}, p_im{};
  Tvielfachheiten mult{};
  const wurzel p[] = {0.0L, -6.0L, wurzel(-1, 2), wurzel(-1, -2)};
  for (long k = 1; k <= 4; ++k) {
    p_re[k] = p[k - 1].real();
    p_im[k] = p[k - 1].imag();
    mult[k] = 1;
  }
  ASSERT_TRUE(pbz_residuen_berechnen(residuen_re, residuen_im, z_re, 2, z_im, 0, 0.1L, p_re, p_im, 4, mult));
  akt_pole_re = p_re;
  akt_pole_im = p_im;
  pol_vielfachheit = mult;
  anzahl_pole_verschieden = 4;
  bereich_setzen(0, 10, 701);
  const auto y = zeitkurve();
  EXPECT_NEAR(y[70], 0.5432181982951269L, 1e-12L);
  EXPECT_NEAR(y[140], 0.7790443795410941L, 1e-12L);
  EXPECT_NEAR(y[350], 0.6720610959518197L, 1e-12L);
  EXPECT_NEAR(y[700], 0.6666307188026743L, 1e-12L);
  EXPECT_NEAR(zeitwert_berechnen(p_re, p_im, residuen_re, residuen_im, mult, 4, 2), 0.7790443795410941L, 1e-12L);
}

TEST_F(Antworten, ZuHoheVielfachheitWirdAbgelehnt) {
  meldungs_rekorder_aktiv aktiv;
  pole_setzen({{-1.0L, {1.0L}}});
  pol_vielfachheit[1] = 6;
  bereich_setzen(0, 5, 6);
  kurven_speicher[2][1] = 42;
  long double mn = 1e100L, mx = -1e100L;
  EXPECT_FALSE(zeitverlauf_berechnen(1, mn, mx));
  // one box naming the residue tables' limit
  ASSERT_EQ(aktiv.rekorder.eintraege.size(), 1u);
  EXPECT_NE(aktiv.rekorder.eintraege[0].text.find("HÖCHSTENS  5  GLEICHE POLE"), std::string::npos);
  EXPECT_EQ(aktiv.rekorder.eintraege[0].titel, "PROBLEM");
  EXPECT_EQ(kurven_speicher[2][1], 42.0L);

  Tresiduen re{}, im{};
  EXPECT_EQ(zeitwert_berechnen(akt_pole_re, akt_pole_im, re, im, pol_vielfachheit, 1, 1), 0.0L);
  EXPECT_EQ(aktiv.rekorder.eintraege.size(), 2u);
}

// ---------------------------------------------------------------------------------------------------
// Time response at one time

TEST_F(Antworten, ZeitwertEinerSchwingung) {
  // poles ±3j with residues 1/2: y = cos 3t
  Tnullstellen re{}, im{};
  re[1] = 0;
  im[1] = 3;
  re[2] = 0;
  im[2] = -3;
  Tresiduen r_re{}, r_im{};
  r_re[1][1] = 0.5L;
  r_re[2][1] = 0.5L;
  Tvielfachheiten m{};
  m[1] = 1;
  m[2] = 1;
  EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 2, 0), 1.0L, 1e-18L);
  EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 2, 2 * pi / 3), 1.0L, 1e-17L);
  EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 2, pi / 3), -1.0L, 1e-17L);
}

TEST_F(Antworten, ZeitwertSaettigtBeiEHoch200) {
  Tnullstellen re{}, im{};
  Tresiduen r_re{}, r_im{};
  Tvielfachheiten m{};
  re[1] = 1;  // e^t
  r_re[1][1] = 1;
  m[1] = 1;
  re[2] = -1;  // 2t·e^−t
  r_re[2][2] = 2;
  m[2] = 2;
  EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 2, 2) / (std::exp(2.0L) + 4 * std::exp(-2.0L)), 1.0L,
              1e-18L);
  // e^300 is taken as e^200, never as a fixed 1e9
  EXPECT_NEAR(zeitwert_berechnen(re, im, r_re, r_im, m, 1, 300) / std::exp(200.0L), 1.0L, 1e-18L);
  // below e^−200 a term is 0
  re[1] = -1;
  EXPECT_EQ(zeitwert_berechnen(re, im, r_re, r_im, m, 1, 250), 0.0L);
}

// The grid's exponentials saturate at e^200 as the point-by-point evaluation's do; a term too large for the
// unbounded sum is bounded at 1e100 on its own.
TEST(Zeitgitter, WachsendePoleSaettigenBeiEHoch200) {
  struct fall {
    const char* name;
    std::vector<pol_term> pole;
    long double dt;
    long double (*geschlossen)(long double tau);
    long double (*betrag)(long double tau);  // the sum of the terms' magnitudes, the scale of the rounding
  };
  const std::vector<fall> faelle = {
      {"konstante, wachsender und fallender pol", {{0.0L, {1.0L}}, {1.0L, {1.0L}}, {-1.0L, {1.0L}}}, 0.5L,
       [](long double t) { return 1 + std::exp(std::min(t, 200.0L)) + std::exp(-t); },
       [](long double t) { return 2 + std::exp(std::min(t, 200.0L)); }},
      {"wachsende schwingung", {{wurzel(0.5L, 2), {wurzel(0.5L, -0.25L)}}, {wurzel(0.5L, -2), {wurzel(0.5L, 0.25L)}}}, 1,
       [](long double t) { return std::exp(std::min(0.5L * t, 200.0L)) * (std::cos(2 * t) + 0.5L * std::sin(2 * t)); },
       [](long double t) { return 1.5L * std::exp(std::min(0.5L * t, 200.0L)); }},
      {"grosses residuum", {{1.0L, {1e20L}}}, 0.5L,
       [](long double t) { return std::min(1e20L * std::exp(std::min(t, 200.0L)), 1e100L); },
       [](long double t) { return std::min(1e20L * std::exp(std::min(t, 200.0L)), 1e100L); }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Tnullstellen re{}, im{};
    Tresiduen r_re{}, r_im{};
    Tvielfachheiten m{};
    long n = 0;
    for (const pol_term& t : f.pole) {
      ++n;
      re[n] = t.p.real();
      im[n] = t.p.imag();
      m[n] = 1;
      r_re[n][1] = t.c[0].real();
      r_im[n][1] = t.c[0].imag();
    }
    Tkurven_zeile y{};
    ASSERT_TRUE(zeitwerte_gitter_berechnen(re, im, r_re, r_im, m, static_cast<std::uint8_t>(n), 0, f.dt, 701, 0, y));
    for (long k = 1; k <= 701; ++k) {
      const long double tau = (k - 1) * f.dt;
      ASSERT_LE(std::fabs(y[k] - f.geschlossen(tau)), 1e-15L * f.betrag(tau))
          << "tau " << static_cast<double>(tau) << " y " << static_cast<double>(y[k]);
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Frequency response at one frequency

struct frequenz_fall {
  const char* name;
  long double qz;
  std::vector<wurzel> z;
  long double qn;
  std::vector<wurzel> p;
  long double omega;
  long double betrag_db;
  long double phase_grad;
  long double toleranz;
};

class Frequenzwert : public testing::TestWithParam<frequenz_fall> {
 protected:
  void SetUp() override { vorgaben(); }
  void TearDown() override { vorgaben(); }
};

TEST_P(Frequenzwert, Exakt) {
  const auto& f = GetParam();
  Tnullstellen z_re, z_im, p_re, p_im;
  Tbyte nz, np;
  wurzeln_setzen(z_re, z_im, nz, f.z);
  wurzeln_setzen(p_re, p_im, np, f.p);
  long double M = 0, P = 0;
  frequenzgang_exakt(M, P, z_re, f.omega, f.qz, z_im, nz, f.qn, p_re, p_im, np);
  EXPECT_NEAR(M, f.betrag_db, f.toleranz);
  EXPECT_NEAR(P, f.phase_grad, f.toleranz);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Frequenzwert,
    testing::Values(
        // closed forms: 20·log10|G(jω)| and the unwrapped argument
        frequenz_fall{"PT1BeiEins", 1, {}, 1, {-1.0L}, 1, -3.010299956639812L, -45, 1e-12L},
        frequenz_fall{"PT1Hoch", 1, {}, 1, {-1.0L}, 1000, -60.000004342942646L, -89.94270423958551L, 1e-12L},
        frequenz_fall{"NegativerPT1UnterMinus180", -1, {}, 1, {-1.0L}, 1, -3.010299956639812L, -225, 1e-12L},
        frequenz_fall{"Integrator", 1, {}, 1, {0.0L}, 10, -20, -90, 1e-12L},
        frequenz_fall{"IntegratorTief", 1, {}, 1, {0.0L}, 0.01L, 40, -90, 1e-12L},
        frequenz_fall{"Allpass", -1, {1.0L}, 1, {-1.0L}, 3, 0, -143.13010235415598L, 1e-12L},
        frequenz_fall{"KomplexesPaar", 5, {}, 1, {wurzel(-1, 2), wurzel(-1, -2)}, 2, 1.6749108729376374L - 0,
                      -75.96375653207353L, 1e-12L},
        frequenz_fall{"InstabilerPol", 1, {}, 1, {1.0L}, 1, -3.010299956639812L, -135, 1e-12L},
        // a root a hair to the right of the axis, with its true real part: jω − 1e-7 lies at +90.0000057°, taken
        // as −269.9999943° (the π of a right-half-plane root goes with the sign), 1/(jω − 1e-7) at −90.0000057°
        frequenz_fall{"NullstelleKnappRechts", 1, {1e-7L}, 1, {}, 1, 0, 90.00000572957794L - 360, 1e-9L},
        frequenz_fall{"PolKnappRechts", 1, {}, 1, {1e-7L}, 1, 0, -90.00000572957794L, 1e-9L},
        // a pole on the axis counts as at distance 1e-100: 10·log10(1/(4·1e-200)); its own phase is 0 there,
        // the partner −j gives −90°
        frequenz_fall{"PolAufDerAchse", 1, {}, 1, {wurzel(0, 1), wurzel(0, -1)}, 1, 1993.9794000867205L, -90,
                      1e-4L},
        // 1/(s² + 0.1s + 1) just below, at and above its resonance, and far above: the phase passes −90°
        // without a jump (closed form −atan2(0.1ω, 1 − ω²), mpmath)
        frequenz_fall{"SchwachGedaempftUnterResonanz", 1, {}, 1, {wurzel(-0.05L, std::sqrt(0.9975L)),
                      wurzel(-0.05L, -std::sqrt(0.9975L))}, 0.99L, 19.915271547933169583L, -78.634429769615596282L,
                      1e-12L},
        frequenz_fall{"SchwachGedaempftInResonanz", 1, {}, 1, {wurzel(-0.05L, std::sqrt(0.9975L)),
                      wurzel(-0.05L, -std::sqrt(0.9975L))}, 1, 20, -90, 1e-12L},
        frequenz_fall{"SchwachGedaempftUeberResonanz", 1, {}, 1, {wurzel(-0.05L, std::sqrt(0.9975L)),
                      wurzel(-0.05L, -std::sqrt(0.9975L))}, 1.01L, 19.744889176290062043L, -101.25537547326159369L,
                      1e-12L},
        frequenz_fall{"SchwachGedaempftHoch", 1, {}, 1, {wurzel(-0.05L, std::sqrt(0.9975L)),
                      wurzel(-0.05L, -std::sqrt(0.9975L))}, 2, -9.5616843047536330844L, -176.18592516570964581L,
                      1e-12L},
        // the open loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)) = 2/(0.1·(s + 1)(s + 2)(s + 5))
        frequenz_fall{"OffenerKreis", 2, {}, 0.1L, {-1.0L, -2.0L, -5.0L}, 1, 1.8708664335714444L,
                      -82.87498365109822L, 1e-12L}),
    [](const testing::TestParamInfo<frequenz_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Antworten, FrequenzInHertz) {
  frequenz_in_hz = 1;
  Tnullstellen z{}, p_re{}, p_im{};
  p_re[1] = -1;
  long double M = 0, P = 0;
  frequenzgang_exakt(M, P, z, 1 / (2 * pi), 1, z, 0, 1, p_re, p_im, 1);
  EXPECT_NEAR(M, -3.010299956639812L, 1e-12L);
  EXPECT_NEAR(P, -45, 1e-12L);
}

struct polygon_fall {
  const char* name;
  long double qz;
  std::vector<wurzel> z;
  long double qn;
  std::vector<wurzel> p;
  long double omega, betrag_db, phase_grad;
};

class Polygonzug : public testing::TestWithParam<polygon_fall> {
 protected:
  void SetUp() override { vorgaben(); }
  void TearDown() override { vorgaben(); }
};

TEST_P(Polygonzug, Asymptoten) {
  const auto& f = GetParam();
  Tnullstellen z_re, z_im, p_re, p_im;
  Tbyte nz, np;
  wurzeln_setzen(z_re, z_im, nz, f.z);
  wurzeln_setzen(p_re, p_im, np, f.p);
  long double M = 0, P = 0;
  frequenzgang_polygonzug(M, P, z_re, f.omega, f.qz, z_im, nz, f.qn, p_re, p_im, np);
  EXPECT_NEAR(M, f.betrag_db, 1e-12L);
  EXPECT_NEAR(P, f.phase_grad, 1e-12L);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Polygonzug,
    testing::Values(
        // 10/(s + 10): 0 dB up to the corner, −20 dB per decade above; phase 0 … −90° over 1 … 100
        polygon_fall{"PT1UnterhalbDerPhasenrampe", 10, {}, 1, {-10.0L}, 1, 0, 0},
        polygon_fall{"PT1InDerPhasenrampe", 10, {}, 1, {-10.0L}, std::sqrt(10.0L), 0, -22.5L},
        polygon_fall{"PT1AnDerEcke", 10, {}, 1, {-10.0L}, 10, 0, -45},
        polygon_fall{"PT1EineDekadeDarueber", 10, {}, 1, {-10.0L}, 100, -20, -90},
        polygon_fall{"PT1ZweiDekadenDarueber", 10, {}, 1, {-10.0L}, 1000, -40, -90},
        polygon_fall{"PT1ZwischenDenDekaden", 10, {}, 1, {-10.0L}, 300, -29.542425094393248L, -90},
        // 1/(s(s + 1)): −20 dB per decade, −40 above ω = 1
        polygon_fall{"IntegratorTief", 1, {}, 1, {0.0L, -1.0L}, 0.1L, 20, -90},
        polygon_fall{"IntegratorHoch", 1, {}, 1, {0.0L, -1.0L}, 10, -40, -180},
        // (1 − s)/(1 + s): gain +1, the right zero turns the phase the other way
        polygon_fall{"Allpass", -1, {1.0L}, 1, {-1.0L}, 100, 0, -180},
        polygon_fall{"NegativeVerstaerkung", -2, {}, 1, {-1.0L}, 0.01L, 6.020599913279624L, -180}),
    [](const testing::TestParamInfo<polygon_fall>& fall_info) { return std::string(fall_info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Frequency sweep

class Frequenzgang : public Antworten {
 protected:
  void sweep(std::uint8_t polar, long double wmin = 0.001L, Tbyte dekaden = 6, std::int32_t punkte = 701) {
    omega_min = wmin;
    anzahl_dekaden = dekaden;
    anzahl_frequenzpunkte = punkte;
    min1 = min2 = 1e100L;
    max1 = max2 = -1e100L;
    frequenzgang_berechnen(1, min1, max1, min2, max2, polar);
  }
  long double min1 = 0, max1 = 0, min2 = 0, max2 = 0;
};

TEST_F(Frequenzgang, RasterEndenUndHertz) {
  funktion_setzen(1, {}, 1, {-1.0L});
  for (Tbyte hz : {0, 1}) {
    frequenz_in_hz = hz;
    sweep(1);
    EXPECT_NEAR(kurven_speicher[1][1] / 0.001L, 1.0L, 1e-17L);
    EXPECT_NEAR(kurven_speicher[1][351], 1.0L, 1e-16L);
    EXPECT_NEAR(kurven_speicher[1][701] / 1000, 1.0L, 1e-16L);
    // in Hz the same abscissa is evaluated at 2π times the frequency
    const long double w = (hz ? 2 * pi : 1) * kurven_speicher[1][351];
    EXPECT_NEAR(kurven_speicher[2][351], -10 * std::log10(1 + w * w), 1e-12L);
    EXPECT_NEAR(kurven_speicher[3][351], -std::atan(w) * 180 / pi, 1e-12L);
  }
}

TEST_F(Frequenzgang, RealUndImaginaerteil) {
  funktion_setzen(1, {}, 1, {-1.0L});
  sweep(0, 0.01L, 4, 101);
  for (long k = 1; k <= 101; ++k) {
    const long double w = kurven_speicher[1][k];
    EXPECT_NEAR(kurven_speicher[2][k], 1 / (1 + w * w), 1e-15L) << k;
    EXPECT_NEAR(kurven_speicher[3][k], -w / (1 + w * w), 1e-15L) << k;
  }
  // the value ranges are widened by every point
  EXPECT_NEAR(max1, 1 / (1 + 1e-4L), 1e-15L);
  EXPECT_NEAR(min1, 1 / (1 + 1e4L), 1e-15L);
  EXPECT_NEAR(min2, -0.5L, 1e-4L);  // −ω/(1 + ω²) is least at ω = 1, which the grid meets
  EXPECT_NEAR(max2, -0.01L / (1 + 1e-4L), 1e-15L);
}

TEST_F(Frequenzgang, DurchtrittUndPhasenschnittDesOffenenKreises) {
  funktion_setzen(2, {}, 0.1L, {-1.0L, -2.0L, -5.0L});
  sweep(1, 0.01L, 4, 701);
  const long double q = std::pow(10.0L, 4.0L / 700);
  // crossovers by bisection of the closed forms (python): |G| = 1 at 1.2861412093623965, the phase
  // −180° at √17; each result is the last grid point in front of it
  EXPECT_LE(omega_durchtritt, 1.2861412093623965L);
  EXPECT_GT(omega_durchtritt * q, 1.2861412093623965L);
  EXPECT_LE(omega_phase_180, std::sqrt(17.0L));
  EXPECT_GT(omega_phase_180 * q, std::sqrt(17.0L));
  EXPECT_EQ(betrag_stets_unter_0db, 0);
  EXPECT_EQ(betrag_stets_ueber_0db, 0);
  EXPECT_EQ(phase_stets_ueber_180, 0);
  EXPECT_EQ(phase_stets_unter_180, 0);
  EXPECT_NEAR(max1, 6.020039696503137L, 1e-12L);  // at ω = 0.01, closed form
}

TEST_F(Frequenzgang, MerkerOhneDurchtritt) {
  // 1/(s + 1) starts a hair below 0 dB and never reaches −180°
  funktion_setzen(1, {}, 1, {-1.0L});
  sweep(1);
  EXPECT_EQ(omega_durchtritt, 0.0L);
  EXPECT_EQ(betrag_stets_unter_0db, 1);
  EXPECT_EQ(betrag_stets_ueber_0db, 0);
  EXPECT_EQ(phase_stets_ueber_180, 1);
  EXPECT_EQ(phase_stets_unter_180, 0);
  EXPECT_EQ(omega_phase_180, kurven_speicher[1][701]);

  // (1 + 10s)/(2(1 + s)) starts at −6 dB and rises to +14 dB: no crossover from above
  funktion_setzen(10, {-0.1L}, 2, {-1.0L});
  sweep(1);
  EXPECT_EQ(omega_durchtritt, 0.0L);
  EXPECT_EQ(betrag_stets_unter_0db, 0);
  EXPECT_EQ(betrag_stets_ueber_0db, 0);

  // −1/(s + 1) lies below −180° throughout
  funktion_setzen(-1, {}, 1, {-1.0L});
  sweep(1);
  EXPECT_EQ(omega_phase_180, 0.0L);
  EXPECT_EQ(phase_stets_unter_180, 1);
  EXPECT_EQ(phase_stets_ueber_180, 0);

  // −(s + 1)²/((s + 0.01)(s + 100)) starts at −185.6° and rises to −107° at ω = 10 (closed form): no
  // −180° crossing counts from a start below −180°
  funktion_setzen(-1, {-1.0L, -1.0L}, 1, {-0.01L, -100.0L});
  sweep(1);
  EXPECT_LT(kurven_speicher[3][1], -185);
  long double hoechste_phase = -1000;
  for (long k = 1; k <= 701; ++k) hoechste_phase = std::max(hoechste_phase, kurven_speicher[3][k]);
  EXPECT_GT(hoechste_phase, -108);
  EXPECT_EQ(omega_phase_180, 0.0L);
  EXPECT_EQ(phase_stets_unter_180, 0);
  EXPECT_EQ(phase_stets_ueber_180, 0);

  // 10/s stays above 0 dB over 0.001 … 1: the "crossover" is the end of the sweep
  funktion_setzen(10, {}, 1, {0.0L});
  sweep(1, 0.001L, 3, 301);
  EXPECT_EQ(betrag_stets_ueber_0db, 1);
  EXPECT_EQ(omega_durchtritt, kurven_speicher[1][301]);
}

TEST_F(Frequenzgang, ResonanzImDurchlauf) {
  // 1/(s² + 0.1s + 1) over 0.01 … 10: +20 dB at ω = 1, |G| = 1 again at √1.99, the phase tends to −180°
  // from above and never reaches it (closed forms)
  funktion_setzen(1, {}, 1, {wurzel(-0.05L, std::sqrt(0.9975L)), wurzel(-0.05L, -std::sqrt(0.9975L))});
  sweep(1, 0.01L, 3, 601);
  EXPECT_NEAR(kurven_speicher[1][401], 1, 1e-15L);
  EXPECT_NEAR(kurven_speicher[2][401], 20, 1e-9L);
  EXPECT_NEAR(kurven_speicher[3][401], -90, 1e-9L);
  EXPECT_NEAR(max1, 20, 1e-9L);
  for (long k = 2; k <= 601; ++k) {
    ASSERT_LT(kurven_speicher[3][k], kurven_speicher[3][k - 1]) << k;  // falls steadily, unwrapped
  }
  const long double q = std::pow(10.0L, 3.0L / 600);
  EXPECT_LE(omega_durchtritt, std::sqrt(1.99L));
  EXPECT_GT(omega_durchtritt * q, std::sqrt(1.99L));
  EXPECT_EQ(betrag_stets_unter_0db, 0);
  EXPECT_EQ(betrag_stets_ueber_0db, 0);
  EXPECT_EQ(phase_stets_ueber_180, 1);
  EXPECT_EQ(phase_stets_unter_180, 0);
  EXPECT_EQ(omega_phase_180, kurven_speicher[1][601]);
}

TEST_F(Frequenzgang, PolygonzugImDurchlauf) {
  funktion_setzen(10, {}, 1, {-10.0L});
  polygonzug = 1;
  sweep(1, 0.001L, 6, 601);  // 100 points per decade: point 501 is ω = 100
  EXPECT_NEAR(kurven_speicher[1][501], 100, 1e-12L);
  EXPECT_NEAR(kurven_speicher[2][501], -20, 1e-9L);
  EXPECT_NEAR(kurven_speicher[3][501], -90, 1e-9L);
  EXPECT_NEAR(kurven_speicher[2][301], 0, 1e-12L);  // ω = 1
  EXPECT_NEAR(kurven_speicher[3][301], 0, 1e-9L);
}
