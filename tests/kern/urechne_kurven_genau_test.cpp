// Curve loops against independent values: fast poles at the first sample, clusters of roots, near-cancellations,
// partial fractions that cancel, the phase next to the imaginary axis and a small end-to-end table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

constexpr extended pi = 3.141592653589793238462643383279502884L;

struct block {
  long nr;
  Tbyte typ;
  std::vector<extended> par;
};

// Block types of the catalogue used below.
constexpr Tbyte P = 2, PI_a = 4, PI_b = 5, PDT1_a = 7, PT1 = 13, PT2_a = 14, PT2_c = 16, PT2_d = 17, GRAD_6 = 18,
                ALLPASS = 20;

struct kreis {
  std::vector<block> bloecke;
  Tbyte geschlossen = 0, eingang = 1, ausgang = 4;
};

struct punkt {
  long k;
  extended y;
};

void block_setzen(const block& b) { zadov::test::block_mit_vorgaben_setzen(b.nr, b.typ, b.par); }

// The input's transform as the menu items set it: 1, 1/s, 1/s² for impulse, step and ramp.
void signal_setzen(Tbyte art) {
  signal_art = art;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  extended_in_mp(eingangssignal_zaehler[0], 1);
  extended_in_mp(eingangssignal_nenner[art - 1], 1);
}

void kreis_setzen(const kreis& k) {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  polygonzug = 0;
  bild_art = 1;
  teilbild_aktiv = 0;
  for (const block& b : k.bloecke) block_setzen(b);
  kreis_geschlossen = k.geschlossen;
  eingang_nr = k.eingang;
  ausgang_nr = k.ausgang;
}

// One time curve of the loop over t0 … t1 at 701 points; true when it was computed.
bool zeitkurve(const kreis& k, Tbyte signal, extended t0, extended t1) {
  kreis_setzen(k);
  signal_setzen(signal);
  zeit_min = t0;
  zeit_max = t1;
  anzahl_zeitpunkte = 701;
  zeitverlaeufe_berechnen();
  return rechnung_ok == 1;
}

// A stored value against the reference: 1e-9 relative, and below the 1e-15 that the curve stores as 0.
void wert_pruefen(long zeile, const punkt& p) {
  EXPECT_NEAR(kurven_speicher[zeile][p.k], p.y, 1e-9L * std::fabs(p.y) + 1e-15L)
      << "k = " << p.k << ", t = " << static_cast<double>(kurven_speicher[1][p.k]);
}

// The difference of two phases in degrees, taken into (−180, 180].
extended phasen_abstand(extended a, extended b) {
  extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

class Genau : public testing::Test {
 protected:
  void TearDown() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv meldungen;
};

// ---- fast poles at the first sample ---------------------------------------------------------------------

struct schnell_fall {
  const char* name;
  kreis k;
  Tbyte signal;
  extended t0, t1;
  extended (*y)(extended t);  // the closed form
};

// dt = 50/700: a pole at −1e4 has decayed by e^(−714) at the second point.
const schnell_fall schnell_faelle[] = {
    // PT1 (1, 1e-4), step: 1 − e^(−t/T1)
    {"Pt1Sprung", {{{7, PT1, {1, 1e-4L}}}}, 2, 0, 50, [](extended t) { return 1 - std::exp(-t / 1e-4L); }},
    // the same, impulse: e^(−t/T1)/T1
    {"Pt1Impuls", {{{7, PT1, {1, 1e-4L}}}}, 1, 0, 50, [](extended t) { return std::exp(-t / 1e-4L) / 1e-4L; }},
    // the same, step, from t = 2·T1 on
    {"Pt1SprungAbZweiT1", {{{7, PT1, {1, 1e-4L}}}}, 2, 2e-4L, 50,
     [](extended t) { return 1 - std::exp(-t / 1e-4L); }},
    // PDT1 a (1, Tv 1, T1 1e-4) before PT1 (1, 1), W → Y, step: 1 + (Tv/T1 − 1)·e^(−t/T1), the kick Tv/T1
    {"Pdt1StellgroesseSprung", {{{6, PDT1_a, {1, 1, 1e-4L}}, {7, PT1, {1, 1}}}, 0, 1, 3}, 2, 0, 50,
     [](extended t) { return 1 + (1 / 1e-4L - 1) * std::exp(-t / 1e-4L); }},
    // PT2 c (1, Wo 1e5, D 0.5), impulse, from t = 1e-5 on: Wo/√(1 − D²)·e^(−D·Wo·t)·sin(Wo·√(1 − D²)·t)
    {"Pt2SchwingungImpuls", {{{7, PT2_c, {1, 1e5L, 0.5L}}}}, 1, 1e-5L, 10,
     [](extended t) {
       const extended wd = 1e5L * std::sqrt(0.75L);
       return 1e5L / std::sqrt(0.75L) * std::exp(-0.5e5L * t) * std::sin(wd * t);
     }},
};

class SchnellerPol : public Genau, public testing::WithParamInterface<schnell_fall> {};

TEST_P(SchnellerPol, ErsterUndZweiterPunkt) {
  const schnell_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, f.signal, f.t0, f.t1));
  const extended dt = (f.t1 - f.t0) / 700;
  EXPECT_EQ(kurven_speicher[1][1], f.t0);
  wert_pruefen(2, {1, f.y(f.t0)});
  wert_pruefen(2, {2, f.y(f.t0 + dt)});
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, SchnellerPol, testing::ValuesIn(schnell_faelle),
                         [](const testing::TestParamInfo<schnell_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, AusregelzeitenEinesSchnellenPt1SindEinSchritt) {
  // 1 − e^(−t/1e-4) is 0 at the first point and inside every band from the second on: each settling time is dt
  ASSERT_TRUE(zeitkurve({{{7, PT1, {1, 1e-4L}}}}, 2, 0, 50));
  for (long b = 1; b <= 7; ++b) EXPECT_EQ(ausregelzeiten[b], kurven_speicher[1][2]) << "band " << b;
  EXPECT_NEAR(kurven_speicher[1][2], 50.0L / 700, 1e-18L);
}

// ---- clusters of roots ------------------------------------------------------------------------------------

struct cluster_fall {
  const char* name;
  kreis k;
  extended t1;
  std::vector<punkt> zeit;
  std::vector<std::array<extended, 3>> bode;  // ω, dB, degrees (modulo 360)
};

// Closed, W → X, step over 0 … t1; Bode over 1e-3 … 1e3 at 601 points (ω = 1e-3·10^((k − 1)/100)).
// References: tests/kern/urechne_kurven_referenz.py (sympy loop, residues and G(jω) at 60 digits).
const cluster_fall cluster_faelle[] = {
    // (1 + 1000 s)³ (1 + 0.001 s)⁴ + 1: seven simple roots, four of them within 0.032 of −1000
    {"DreiPt2aUndPt1",
     {{{7, PT2_a, {1, 1000, 0.001L}}, {8, PT2_a, {1, 1000, 0.001L}}, {9, PT2_a, {1, 1000, 0.001L}},
       {10, PT1, {1, 0.001L}}},
      1},
     20000,
     {{1, 0}, {2, 3.8033279144341669e-6L}, {11, 0.0031416519601797298L}, {71, 0.30699525774505477L},
      {351, 0.49892819165517703L}, {701, 0.50002555793047645L}},
     {{0.001L, -6.9896861459631724L, -116.56532619712217L},
      {0.0316227766016837933L, -90.012996409547626L, 95.424695700760949L},
      {1, -180.00003040060722L, 89.942704182289949L},
      {31.6227766016837933L, -270.01736311220161L, 82.760443365591792L},
      {1000, -372.04119982657228L, -89.999828112661461L}}},
    // P (2), (1 + 100 s)² (1 + 0.01 s)³ + 2
    {"PZweiPt2aUndPt1",
     {{{6, P, {2}}, {7, PT2_a, {1, 100, 0.01L}}, {8, PT2_a, {1, 100, 0.01L}}, {9, PT1, {1, 0.01L}}}, 1},
     3000,
     {{1, 0}, {2, 0.001760051131467385L}, {11, 0.13464478843454024L}, {71, 0.70264851082858032L},
      {351, 0.66666671167496064L}, {701, 0.66666666666670985L}},
     {{0.001L, -3.5122002082463415L, -3.8273673447428644L},
      {0.0316227766016837933L, -13.472131163052145L, -137.96484977632174L},
      {1, -73.979834620065686L, 179.42694672221894L},
      {31.6227766016837933L, -135.22118059568212L, 127.39102729857202L},
      {1000, -254.10904130106875L, -72.867074671900061L}}},
    // (1 + 1000 s)³ (1 + 0.001 s)³ + 1
    {"ZweiPt1UndZweiPt2a",
     {{{7, PT1, {1, 1000}}, {8, PT1, {1, 1000}}, {9, PT2_a, {1, 0.001L, 1000}}, {10, PT2_a, {1, 0.001L, 0.001L}}},
      1},
     20000,
     {{1, 0}, {2, 3.8037244711350032e-6L}, {11, 0.0031416826081451139L}, {71, 0.30699545878769961L},
      {351, 0.49892819666582383L}, {701, 0.50002555775115021L}},
     {{0.001L, -6.9896896203113839L, -116.565257442063L},
      {0.0316227766016837933L, -90.012996396570622L, 95.426507557804603L},
      {1, -180.00002605765589L, 89.999999942704392L},
      {31.6227766016837933L, -270.01302233740842L, 84.571691412919756L},
      {1000, -369.03089986993246L, -44.999828112661461L}}},
};

class Cluster : public Genau, public testing::WithParamInterface<cluster_fall> {};

TEST_P(Cluster, SprungantwortUndBode) {
  const cluster_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, 2, 0, f.t1));
  for (const punkt& p : f.zeit) wert_pruefen(2, p);

  kreis_setzen(f.k);
  omega_min = 0.001L;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 601;
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  for (std::size_t i = 0; i < f.bode.size(); ++i) {
    const long k = 1 + 150 * static_cast<long>(i);
    ASSERT_NEAR(kurven_speicher[1][k] / f.bode[i][0], 1, 1e-15L);
    EXPECT_NEAR(kurven_speicher[2][k], f.bode[i][1], 1e-6L) << "ω = " << static_cast<double>(f.bode[i][0]);
    EXPECT_NEAR(phasen_abstand(kurven_speicher[3][k], f.bode[i][2]), 0, 1e-6L)
        << "ω = " << static_cast<double>(f.bode[i][0]);
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Cluster, testing::ValuesIn(cluster_faelle),
                         [](const testing::TestParamInfo<cluster_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, ClusterDerSiebenWurzelnWirdAufgeloest) {
  // the roots of (1 + 1000 s)³ (1 + 0.001 s)⁴ + 1 (mpmath polyroots at 60 digits)
  kreis_setzen(cluster_faelle[0].k);
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_EQ(anzahl_pole, 7);
  const std::complex<extended> soll[] = {{-1000.031622050355L, 0},
                                         {-999.9683764496408L, 0},
                                         {-1000.000000750002L, 0.0316228002802L},
                                         {-1000.000000750002L, -0.0316228002802L},
                                         {-0.002000002666676L, 0},
                                         {-0.000499998666667L, 0.000866025403782L},
                                         {-0.000499998666667L, -0.000866025403782L}};
  for (const auto& r : soll) {
    extended bester = 1e100L;
    for (long i = 1; i <= anzahl_pole; ++i)
      bester = std::min(bester, std::abs(std::complex<extended>(akt_pole_re[i], akt_pole_im[i]) - r));
    EXPECT_LT(bester, 1e-12L * std::abs(r)) << static_cast<double>(r.real()) << " " << static_cast<double>(r.imag());
  }
}

// ---- near-cancellations -----------------------------------------------------------------------------------

TEST_F(Genau, ExakteKuerzungenKuerzenSich) {
  // PI a (2, Tn 3) · PT1 (1, T1 3), open, step: X = 2/(3 s²), y = 2t/3
  ASSERT_TRUE(zeitkurve({{{6, PI_a, {2, 3}}, {7, PT1, {1, 3}}}}, 2, 0, 30));
  ASSERT_EQ(anzahl_pole_verschieden, 1);
  EXPECT_EQ(pol_vielfachheit[1], 2);
  for (long k : {2L, 351L, 701L}) wert_pruefen(2, {k, 2 * kurven_speicher[1][k] / 3});

  // PDT1 a (1, Tv 1, T1 0) · PT2 a (1, 1, 1), open, step: (s + 1)/((s + 1)² s), y = 1 − e^(−t)
  ASSERT_TRUE(zeitkurve({{{6, PDT1_a, {1, 1, 0}}, {7, PT2_a, {1, 1, 1}}}}, 2, 0, 30));
  ASSERT_EQ(anzahl_pole_verschieden, 2);
  EXPECT_EQ(pol_vielfachheit[1] + pol_vielfachheit[2], 2);
  for (long k : {2L, 351L, 701L}) wert_pruefen(2, {k, 1 - std::exp(-kurven_speicher[1][k])});
}

struct dipol_fall {
  const char* name;
  kreis k;
  extended t1;
  std::vector<punkt> zeit;
};

// References: tests/kern/urechne_kurven_referenz.py.
const dipol_fall dipol_faelle[] = {
    // zero −1/3 next to the pole −1/3.0000001, open, step; y(15) = 9.9999999338
    {"PiaMitPt1NebenDerNullstelle",
     {{{6, PI_a, {2, 3}}, {7, PT1, {1, 3.0000001L}}}},
     30,
     {{2, 0.028571427625818093L}, {351, 9.9999999337825299L}, {701, 19.99999993333636L}}},
    // the unstable pair +2.8091e-5 ± 0.0355782j beside the zero pair +2.8101e-5 ± 0.0355784j, closed, step
    {"InstabilesPaarNebenNullstellenpaar",
     {{{6, PI_b, {4.97L, 1.21L, 0.782L}}, {7, PT1, {2.98L, 0.0444L}}, {8, ALLPASS, {0.0444L, 790}}}, 1},
     30,
     {{2, 0.94977483703057143L}, {351, 0.99998614066056565L}, {701, 0.99999481866929304L}}},
    // the same over 0 … 600000: the pair grows
    {"InstabilesPaarWaechst",
     {{{6, PI_b, {4.97L, 1.21L, 0.782L}}, {7, PT1, {2.98L, 0.0444L}}, {8, ALLPASS, {0.0444L, 790}}}, 1},
     600000,
     {{2, 0.99999447798985326L}, {351, 1.0068484880245352L}, {701, 197.04702475963035L}}},
};

class Dipol : public Genau, public testing::WithParamInterface<dipol_fall> {};

TEST_P(Dipol, BleibtUndGibtDenExaktenVerlauf) {
  const dipol_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, 2, 0, f.t1));
  for (const punkt& p : f.zeit) wert_pruefen(2, p);
  EXPECT_GT(anzahl_nullstellen, 0);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Dipol, testing::ValuesIn(dipol_faelle),
                         [](const testing::TestParamInfo<dipol_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, InstabilesPaarBleibtUnterDenPolen) {
  ASSERT_TRUE(zeitkurve(dipol_faelle[1].k, 2, 0, 30));
  bool rechts = false;
  for (long i = 1; i <= anzahl_pole_verschieden; ++i)
    if (akt_pole_re[i] > 2.8e-5L && akt_pole_re[i] < 2.81e-5L && std::fabs(akt_pole_im[i]) > 0.0355L) rechts = true;
  EXPECT_TRUE(rechts);
}

// ---- partial fractions that cancel ------------------------------------------------------------------------

struct grad6_fall {
  const char* name;
  extended a3, a6, t1;
  std::vector<punkt> zeit;
};

// GRAD 6 with b0 = 1, a0 = 0: X = 1/(s⁴ (a3 + a6 s³)); the residues are about 1/a3^(4/3) and would cancel in
// extended. References: tests/kern/urechne_kurven_referenz.py (close to t⁶/(720·a6)).
const grad6_fall grad6_faelle[] = {
    {"A3KleinA6Negativ", 1e-15L, -1, 30, {{351, -15820.312500000106L}, {701, -1012500.0000000542L}}},
    {"A3KleinA6Positiv", 1e-12L, 1, 50, {{351, 339084.20137837661L}, {701, 21701388.8835066L}}},
};

class Grad6 : public Genau, public testing::WithParamInterface<grad6_fall> {};

TEST_P(Grad6, Exakt) {
  // the seven poles (0 four-fold, three of magnitude 1e-5 or 1e-4) form one cluster on the time scale of the
  // range and are summed as one divided difference
  const grad6_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve({{{7, GRAD_6, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, f.a3, 0, 0, f.a6}}}}, 2, 0, f.t1));
  for (const punkt& p : f.zeit) EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-9L * std::fabs(p.y));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Grad6, testing::ValuesIn(grad6_faelle),
                         [](const testing::TestParamInfo<grad6_fall>& fall_info) { return std::string(fall_info.param.name); });

// ---- the phase next to the imaginary axis, real roots left over as pairs ----------------------------------

TEST_F(Genau, PhaseNebenNullstellenAufDerAchse) {
  // G = (s² + 1)/(s + 1)², roots from the root finder: for ω < 1 the phase is −2·atan ω, for ω > 1 it is
  // 180° − 2·atan ω; magnitude 20·log10(|1 − ω²|/(1 + ω²))
  Tmp_polynom z{}, n{};
  extended_in_mp(z[0], 1);
  extended_in_mp(z[2], 1);
  extended_in_mp(n[0], 1);
  extended_in_mp(n[1], 2);
  extended_in_mp(n[2], 1);
  Tnullstellen z_re, z_im, p_re, p_im;
  std::uint8_t nz = 0, np = 0, ok = 0;
  extended qz = 0, qn = 0;
  MP_NULLSTELLE(z, nz, qz, z_re, z_im, ok);
  ASSERT_EQ(ok, 1);
  MP_NULLSTELLE(n, np, qn, p_re, p_im, ok);
  ASSERT_EQ(ok, 1);
  for (const extended w : {0.999L, 1.001L, 0.996716L, 0.5L, 3.0L}) {
    extended M = 0, Ph = 0;
    frequenzgang_exakt(M, Ph, z_re, w, qz, z_im, nz, qn, p_re, p_im, np);
    const extended soll = (w < 1 ? 0 : 180) - 2 * std::atan(w) * 180 / pi;
    EXPECT_NEAR(Ph, soll, 1e-9L) << static_cast<double>(w);
    EXPECT_NEAR(M, 20 * std::log10(std::fabs(1 - w * w) / (1 + w * w)), 1e-9L) << static_cast<double>(w);
  }
}

TEST_F(Genau, DoppelterRealerPolGibtDenPolygonzugFrei) {
  // PT2 a (1, 0.01, 0.01), PT2 a (1, 1000, 1000), PT2 a (1, 0.001, 0.003), open: the double pole at −1e-3
  // came out of the search as a pair with an imaginary part of 6e-20
  kreis_setzen({{{7, PT2_a, {1, 0.01L, 0.01L}}, {8, PT2_a, {1, 1000, 1000}}, {9, PT2_a, {1, 0.001L, 0.003L}}}});
  omega_min = 0.001L;
  anzahl_dekaden = 6;
  anzahl_frequenzpunkte = 601;
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(alle_wurzeln_reell, 1);
  // asymptotes at ω = 1 (point 301), static gain 1: the corners 1e-3 (twice) lie three decades below,
  // −2·60 dB and −180°; the corners 100, 333, 1000 lie above ω and add nothing
  polygonzug = 1;
  frequenzgaenge_berechnen(1);
  EXPECT_NEAR(kurven_speicher[2][301], -120, 1e-9L);
  EXPECT_NEAR(kurven_speicher[3][301], -180, 1e-9L);
}

// ---- every scale: small residues, tiny curves, close distinct poles --------------------------------------

// Every stored point against the closed form, to 1e-9 of the closed form's largest magnitude over the range.
void kurve_gegen_geschlossene_form(extended (*y)(extended t)) {
  extended groesste = 0;
  for (long k = 1; k <= anzahl_zeitpunkte; ++k) groesste = std::max(groesste, std::fabs(y(kurven_speicher[1][k])));
  ASSERT_GT(groesste, 0);
  for (long k = 1; k <= anzahl_zeitpunkte; ++k) {
    const extended t = kurven_speicher[1][k];
    ASSERT_NEAR(kurven_speicher[2][k], y(t), 1e-9L * groesste) << "k = " << k << ", t = " << static_cast<double>(t);
  }
}

struct geschlossen_fall {
  const char* name;
  kreis k;
  Tbyte signal;
  extended t1;
  extended (*y)(extended t);
};

// Lags T⁻ᵐ·1/(s + 1/T)ᵐ, impulse: t^(m−1)·e^(−t/T)/((m − 1)!·T^m).
template <int m, int T>
extended lag_impuls(extended t) {
  extended f = 1;
  for (int q = 1; q < m; ++q) f = f * t / q;
  return f * std::exp(-t / T) / std::pow(static_cast<extended>(T), m);
}
// Two lags T1, T2, step: 1 − (T1·e^(−t/T1) − T2·e^(−t/T2))/(T1 − T2).
// (T1, T2 in units of 1e-7)
template <long long T1_e7, long long T2_e7>
extended zwei_lags_sprung(extended t) {
  const extended T1 = T1_e7 / 1e7L, T2 = T2_e7 / 1e7L;
  return 1 - (T1 * std::exp(-t / T1) - T2 * std::exp(-t / T2)) / (T1 - T2);
}

// m = 2 … 5 from PT2 a (1, T, T), PT2 a and PT1 (1, T), two PT2 a, two PT2 a and PT1; open, W → X.
std::vector<block> lags(int m, extended T) {
  std::vector<block> b;
  long nr = 7;
  for (int r = m; r >= 2; r -= 2) b.push_back({nr++, PT2_a, {1, T, T}});
  if (m % 2 == 1) b.push_back({nr, PT1, {1, T}});
  return b;
}

const geschlossen_fall skala_faelle[] = {
    {"Lags2T100", {lags(2, 100)}, 1, 4000, lag_impuls<2, 100>},
    {"Lags3T100", {lags(3, 100)}, 1, 4000, lag_impuls<3, 100>},
    {"Lags4T100", {lags(4, 100)}, 1, 4000, lag_impuls<4, 100>},
    {"Lags5T100", {lags(5, 100)}, 1, 4000, lag_impuls<5, 100>},
    {"Lags2T2000", {lags(2, 2000)}, 1, 40000, lag_impuls<2, 2000>},
    {"Lags3T2000", {lags(3, 2000)}, 1, 40000, lag_impuls<3, 2000>},
    {"Lags4T2000", {lags(4, 2000)}, 1, 40000, lag_impuls<4, 2000>},
    // the residue 1/2000⁵ = 3.1e-17 carries the whole curve: 9.768340741e-5 at t = 8000
    {"Lags5T2000", {lags(5, 2000)}, 1, 40000, lag_impuls<5, 2000>},
    // PT1 (1e-20, T1 −0.1), impulse: the growing mode −1e-19·e^(10t) with its residue −1e-19 is the curve
    {"WachsenderModusWinzigesResiduum", {{{7, PT1, {1e-20L, -0.1L}}}}, 1, 5,
     [](extended t) { return -1e-19L * std::exp(10 * t); }},
    // PT1 (1e-20, 1), step: a whole curve below 1e-15, 1e-20·(1 − e^(−t))
    {"KurveUnter1e15", {{{7, PT1, {1e-20L, 1}}}}, 2, 10, [](extended t) { return 1e-20L * (1 - std::exp(-t)); }},
    // two lags 0.05 % apart: distinct poles, y(10000) = 0.9994994644
    {"ZweiLangsameLags", {{{7, PT1, {1, 1000}}, {8, PT1, {1, 1000.5L}}}}, 2, 10000, zwei_lags_sprung<10000000000, 10005000000>},
    {"ZweiLags5e7", {{{7, PT1, {1, 1}}, {8, PT1, {1, 1.0000005L}}}}, 2, 10, zwei_lags_sprung<10000000, 10000005>},
};

class Skala : public Genau, public testing::WithParamInterface<geschlossen_fall> {};

TEST_P(Skala, GleichDerGeschlossenenForm) {
  const geschlossen_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, f.signal, 0, f.t1));
  kurve_gegen_geschlossene_form(f.y);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Skala, testing::ValuesIn(skala_faelle),
                         [](const testing::TestParamInfo<geschlossen_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, WerteDerWiedergaben) {
  // the two values the reproductions name: y(10000) of the two slow lags, y(8000) of the five-fold lag
  ASSERT_TRUE(zeitkurve({{{7, PT1, {1, 1000}}, {8, PT1, {1, 1000.5L}}}}, 2, 0, 10000));
  EXPECT_NEAR(kurven_speicher[2][701], 0.9994994644L, 1e-10L);
  ASSERT_TRUE(zeitkurve({lags(5, 2000)}, 1, 0, 40000));
  ASSERT_EQ(kurven_speicher[1][141], 8000);
  EXPECT_NEAR(kurven_speicher[2][141], 9.768340741e-5L, 1e-14L);
}

TEST_F(Genau, ZweiSchwingungenNebeneinander) {
  // PT2 c (1, 0.001, 0.5) and PT2 c (1, 0.0010005, 0.5), open, step, 0 … 20000: two complex pairs 5e-4 apart
  // (reference: tests/kern/urechne_skala_referenz.py)
  ASSERT_TRUE(zeitkurve({{{7, PT2_c, {1, 0.001L, 0.5L}}, {8, PT2_c, {1, 0.0010005L, 0.5L}}}}, 2, 0, 20000));
  for (const punkt& p : std::vector<punkt>{{2, 2.747701956947532e-8L}, {101, 0.62196917399518191L},
                                           {351, 0.95732806561279938L}, {561, 0.99711216030872348L},
                                           {701, 1.0005778529404209L}})
    EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-9L) << p.k;
  EXPECT_EQ(anzahl_pole_verschieden, 5);
}

// ---- clusters of close distinct poles -------------------------------------------------------------------

struct cluster_zeit_fall {
  const char* name;
  kreis k;
  Tbyte signal;
  extended t1;
  std::vector<punkt> zeit;
};

std::vector<block> lag_reihe(std::vector<extended> T) {
  std::vector<block> b;
  long nr = 7;
  for (extended t : T) b.push_back({nr++, PT1, {1, t}});
  return b;
}

// Open, W → X, over 0 … t1. References: tests/kern/urechne_skala_referenz.py (sympy loop, residues at 60 digits).
const cluster_zeit_fall cluster_zeit_faelle[] = {
    {"VierLags1e4Sprung", {lag_reihe({1, 1.0001L, 1.0002L, 1.0003L})}, 2, 30,
     {{2, 1.357512589634608e-7L}, {11, 0.00099961328985231335L}, {71, 0.35266730920594696L},
      {201, 0.97131900501912743L}, {351, 0.99978823401613228L}, {561, 0.99999990089110794L},
      {701, 0.99999999953199793L}}},
    {"VierLags1e4Impuls", {lag_reihe({1, 1.0001L, 1.0002L, 1.0003L})}, 1, 30,
     {{2, 1.2561688450752496e-5L}, {11, 0.008541999731246187L}, {71, 0.22400819858623661L},
      {201, 0.019896743078885671L}, {351, 0.00017235417527831413L}, {561, 8.7240424615633319e-8L},
      {701, 4.2273856412939032e-10L}}},
    {"VierLags1e6Sprung", {lag_reihe({1, 1.000001L, 1.000002L, 1.000003L})}, 2, 30,
     {{2, 1.3583121923665666e-7L}, {11, 0.0010001570091889447L}, {71, 0.3527671030313146L},
      {201, 0.9713443209815709L}, {351, 0.99978861762492473L}, {561, 0.99999990120159768L},
      {701, 0.99999999953387785L}}},
    {"VierLags1e6Impuls", {lag_reihe({1, 1.000001L, 1.000002L, 1.000003L})}, 1, 30,
     {{2, 1.25690714560389e-5L}, {11, 0.0085465307714681719L}, {71, 0.22404147159239621L},
      {201, 0.019883243363026289L}, {351, 0.00017207289445862255L}, {561, 8.6981709311893476e-8L},
      {701, 4.211094565524695e-10L}}},
    {"DreiLags1e5Rampe", {lag_reihe({2, 2.00002L, 2.00004L})}, 3, 40,
     {{2, 5.4587809620213578e-8L}, {11, 0.00046859384531537879L}, {71, 0.43602652579296967L},
      {201, 5.6314139056510625L}, {351, 14.006569009934847L}, {561, 25.999976692055885L},
      {701, 33.999941001912903L}}},
    // three complex pairs, 1e-4 apart in ω0: two clusters of three, above and below the real axis
    {"DreiPaare1e4Sprung",
     {{{7, PT2_c, {1, 1, 0.3L}}, {8, PT2_c, {1, 1.0001L, 0.3L}}, {9, PT2_c, {1, 1.0002L, 0.3L}}}}, 2, 60,
     {{2, 5.3891578306766627e-10L}, {11, 0.00042683851407137653L}, {71, 2.0759610592005942L},
      {201, 0.79039998124669557L}, {351, 0.98396798224732999L}, {561, 0.99999237595219312L},
      {701, 1.0000070978514274L}}},
    // five lags 1e-3 apart (the last two from one PT2 a)
    {"FuenfLags1e3Sprung",
     {{{7, PT1, {1, 1}}, {8, PT1, {1, 1.001L}}, {9, PT1, {1, 1.002L}}, {10, PT2_a, {1, 1.003L, 1.004L}}}}, 2, 40,
     {{2, 4.7936538551967823e-9L}, {11, 0.00031357692614990352L}, {71, 0.36960351404226443L},
      {201, 0.98853583802281514L}, {351, 0.99998249720428381L}, {561, 0.99999999933420149L},
      {701, 0.99999999999946033L}}},
    // the zero of PDT1 a (1, 1.00001, 0.5) lies inside a cluster of three lags
    {"NullstelleImCluster",
     {{{6, PDT1_a, {1, 1.00001L, 0.5L}}, {7, PT1, {1, 1}}, {8, PT1, {1, 1.00002L}}, {9, PT1, {1, 1.00004L}}}}, 2, 30,
     {{2, 2.5139357336661075e-5L}, {11, 0.017250048918597166L}, {71, 0.69878663881199718L},
      {201, 0.99675183745544394L}, {351, 0.99999081991666152L}, {561, 0.99999999818693471L},
      {701, 0.99999999999438149L}}},
};

class ClusterZeit : public Genau, public testing::WithParamInterface<cluster_zeit_fall> {};

TEST_P(ClusterZeit, BerechnetUndNichtAbgelehnt) {
  const cluster_zeit_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, f.signal, 0, f.t1));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  extended groesste = 0;
  for (const punkt& p : f.zeit) groesste = std::max(groesste, std::fabs(p.y));
  for (const punkt& p : f.zeit) EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-9L * groesste) << "k = " << p.k;
  // the value at one time sums the clusters the same way
  for (const punkt& p : f.zeit)
    EXPECT_NEAR(zeitwert_berechnen(akt_pole_re, akt_pole_im, residuen_re, residuen_im, pol_vielfachheit,
                                   anzahl_pole_verschieden, kurven_speicher[1][p.k]),
                p.y, 1e-9L * groesste)
        << "k = " << p.k;
}

INSTANTIATE_TEST_SUITE_P(Faelle, ClusterZeit, testing::ValuesIn(cluster_zeit_faelle),
                         [](const testing::TestParamInfo<cluster_zeit_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, ClusterImZeitbereich) {
  // PT1 (1, 1e9), step, 0 … 30: the poles 0 and −1e-9 lie 3e-8 apart on the time scale; y = 1 − e^(−t/1e9)
  ASSERT_TRUE(zeitkurve({{{7, PT1, {1, 1e9L}}}}, 2, 0, 30));
  kurve_gegen_geschlossene_form([](extended t) { return -std::expm1(-t / 1e9L); });
}

TEST_F(Genau, UnvertrauenswuerdigeSummeWirdAbgelehnt) {
  // The residues of the four lags 1e-6 apart, set by hand without their decomposition: summed as single terms
  // they cancel by about 1e18, and the curve is refused with nothing stored.
  kreis_setzen({});
  const extended T[] = {1, 1.000001L, 1.000002L, 1.000003L};
  anzahl_pole_verschieden = 4;
  for (long k = 1; k <= 4; ++k) {
    const extended p = -1 / T[k - 1];
    extended c = 1;
    for (long j = 1; j <= 4; ++j) {
      c /= T[j - 1];
      if (j != k) c /= p + 1 / T[j - 1];
    }
    akt_pole_re[k] = p;
    akt_pole_im[k] = 0;
    pol_vielfachheit[k] = 1;
    residuen_re[k][1] = c;
    residuen_im[k][1] = 0;
  }
  zeit_min = 0;
  zeit_max = 30;
  anzahl_zeitpunkte = 701;
  kurven_speicher[2].fuellen(12345);
  extended mn = konst_1e100, mx = -konst_1e100;
  EXPECT_FALSE(zeitverlauf_berechnen(1, mn, mx));
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_NE(meldungen.rekorder.eintraege[0].text.find("RUNDUNGSFEHLER"), std::string::npos);
  for (long k = 1; k <= 701; ++k) ASSERT_EQ(kurven_speicher[2][k], 12345) << "nothing is stored";
  EXPECT_EQ(mn, konst_1e100);
}

// ---- growing modes next to a zero -------------------------------------------------------------------------

// 6 P, 7 … 9 GRAD 6, closed, W → Y, impulse, 0 … 0.0403421: the pole +861.66124378898814 lies 1.2e-18
// (relative) from a zero; its residue 3.3e-15 grows by e^(861.66·0.0403) to the end value.
// Reference: tests/kern/urechne_skala_referenz.py at 80 digits.
const kreis instabil_neben_nullstelle{
    {{6, P, {3.3475677781L}},
     {7, GRAD_6, {4.93536615821L, 1, 0.00191240663287L, 0, 0, 0, 0, 0, 1, 254.918321221L, 1.02692383967L, 0, 0, 0, 0}},
     {8, GRAD_6, {0.535009931631L, 1, 1.82896110286L, 0.0649211402527L, 0, 0, 0, 0, 1, 706.709569609L, 13657.8001734L,
                  3610261.47525L, -4189.903344L, 0, 0}},
     {9, GRAD_6, {2.30129245328L, 1, 98.5461834904L, 0.834497451587L, 0, 0, 0, 0, 1, 213.335979794L, 13.7984860655L,
                  0.253092929288L, 0.000996079353592L, 0, 0}}},
    1, 1, 3};

TEST_F(Genau, WachsenderModusNebenNullstelleBleibt) {
  ASSERT_TRUE(zeitkurve(instabil_neben_nullstelle, 1, 0, 0.0403421L));
  EXPECT_NEAR(kurven_speicher[2][701] / 4.1587529380213889L, 1, 1e-7L);
  EXPECT_NEAR(kurven_speicher[2][561], 0.0039777873327044064L, 1e-9L * 4.16L);
  EXPECT_NEAR(kurven_speicher[2][351], 1.1766476429099943e-7L, 1e-9L * 4.16L);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Genau, ExakteKuerzungRechtsBleibtOhneWirkung) {
  // PDT1 a (1, Tv −2, T1 0) · PT1 (1, −2), open, step: (1 − 2s)/(1 − 2s)·1/s, y = 1; the pole +0.5 stays in the
  // list with the residue 0 that its exact zero leaves, although e^(0.5·30) = 3.3e6
  ASSERT_TRUE(zeitkurve({{{6, PDT1_a, {1, -2, 0}}, {7, PT1, {1, -2}}}}, 2, 0, 30));
  for (long k : {1L, 2L, 351L, 701L}) EXPECT_NEAR(kurven_speicher[2][k], 1, 1e-12L) << k;
  // the same with PT1 (1, 1) and T1 0.1: 1 − (10/9)·e^(−t) + (1/9)·e^(−10t)
  ASSERT_TRUE(zeitkurve({{{6, PDT1_a, {1, -2, 0.1L}}, {7, PT1, {1, -2}}, {8, PT1, {1, 1}}}}, 2, 0, 30));
  kurve_gegen_geschlossene_form(
      [](extended t) { return 1 - 10.0L / 9 * std::exp(-t) + 1.0L / 9 * std::exp(-10 * t); });
}

// ---- roots next to the imaginary axis in the frequency response ------------------------------------------

// PT2 d (Kp, α, β): Kp·(α² + β²)/((s − α)² + β²), closed with P (kp) or open (kp 0), at s = jω.
std::complex<extended> pt2d_wert(extended alpha, extended beta, extended kp, extended omega) {
  const std::complex<extended> s(0, omega);
  const std::complex<extended> G = (alpha * alpha + beta * beta) / ((s - alpha) * (s - alpha) + beta * beta);
  return kp == 0 ? G : kp * G / (1.0L + kp * G);
}

struct achsen_fall {
  const char* name;
  extended alpha, kp, omega_min;  // β = 1; the sweep covers two decades from omega_min
};

// The pair α ± j (open), or α ± j·√2 (closed with P 1), next to the axis on either side.
const achsen_fall achsen_faelle[] = {
    {"RechtsOffen", 5e-7L, 0, 0.1L},
    {"LinksOffen", -5e-7L, 0, 0.1L},
    {"RechtsGeschlossen", 1e-9L, 1, 0.14L},
    {"LinksGeschlossenSchwachGedaempft", -2e-9L, 1, 0.14L},
};

class Achsennah : public Genau, public testing::WithParamInterface<achsen_fall> {};

TEST_P(Achsennah, PhaseStetigUndOrtskurveExakt) {
  const achsen_fall& f = GetParam();
  kreis k{{{7, PT2_d, {1, f.alpha, 1}}}};
  if (f.kp != 0) {
    k.bloecke.push_back({6, P, {f.kp}});
    k.geschlossen = 1;
  }
  kreis_setzen(k);
  omega_min = f.omega_min;
  anzahl_dekaden = 2;
  anzahl_frequenzpunkte = 701;
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  // every stored phase equals the exact one modulo 360, and neighbouring points differ by what the exact
  // phase moves (taken into (−180°, 180°]): no jump of 360° anywhere
  for (long i = 1; i <= 701; ++i) {
    const extended w = kurven_speicher[1][i];
    const extended exakt = std::arg(pt2d_wert(f.alpha, 1, f.kp, w)) * 180 / pi;
    ASSERT_NEAR(phasen_abstand(kurven_speicher[3][i], exakt), 0, 1e-6L) << "ω = " << static_cast<double>(w);
    if (i > 1) {
      const extended exakt_vorher = std::arg(pt2d_wert(f.alpha, 1, f.kp, kurven_speicher[1][i - 1])) * 180 / pi;
      ASSERT_NEAR(kurven_speicher[3][i] - kurven_speicher[3][i - 1], phasen_abstand(exakt, exakt_vorher), 1e-6L)
          << "ω = " << static_cast<double>(w);
    }
  }
  // Nyquist: real and imaginary part to 1e-9 of the largest |G| of the sweep
  frequenzgaenge_berechnen(0);
  ASSERT_EQ(rechnung_ok, 1);
  extended groesste = 0;
  for (long i = 1; i <= 701; ++i) groesste = std::max(groesste, std::abs(pt2d_wert(f.alpha, 1, f.kp, kurven_speicher[1][i])));
  for (long i = 1; i <= 701; ++i) {
    const std::complex<extended> G = pt2d_wert(f.alpha, 1, f.kp, kurven_speicher[1][i]);
    ASSERT_NEAR(kurven_speicher[2][i], G.real(), 1e-9L * groesste) << i;
    ASSERT_NEAR(kurven_speicher[3][i], G.imag(), 1e-9L * groesste) << i;
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Achsennah, testing::ValuesIn(achsen_faelle),
                         [](const testing::TestParamInfo<achsen_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST_F(Genau, PaarRechtsNebenDerAchse) {
  // PT2 d (1, α +5e-7, β 1): the phase +0.0286° at ω = 0.999 and +179.971° at 1.001, G(j) = +j·1e6
  kreis_setzen({{{7, PT2_d, {1, 5e-7L, 1}}}});
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  for (const extended w : {0.999L, 1.001L}) {
    extended M = 0, Ph = 0;
    frequenzgang_exakt(M, Ph, akt_nullst_re, w, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn, akt_pole_re,
                       akt_pole_im, anzahl_pole);
    const std::complex<extended> G = pt2d_wert(5e-7L, 1, 0, w);
    EXPECT_NEAR(phasen_abstand(Ph, std::arg(G) * 180 / pi), 0, 1e-6L) << static_cast<double>(w);
    EXPECT_NEAR(M, 20 * std::log10(std::abs(G)), 1e-9L);
  }
  EXPECT_NEAR(std::arg(pt2d_wert(5e-7L, 1, 0, 0.999L)) * 180 / pi, 0.0286L, 1e-4L);  // the values named above
  EXPECT_NEAR(std::arg(pt2d_wert(5e-7L, 1, 0, 1.001L)) * 180 / pi, 179.971L, 1e-3L);
  omega_min = 0.1L;
  anzahl_dekaden = 2;
  anzahl_frequenzpunkte = 701;
  frequenzgaenge_berechnen(0);
  ASSERT_NEAR(kurven_speicher[1][351], 1, 1e-15L);
  const std::complex<extended> G = pt2d_wert(5e-7L, 1, 0, kurven_speicher[1][351]);
  EXPECT_NEAR(G.imag(), 1e6L, 1);
  EXPECT_NEAR(kurven_speicher[2][351], G.real(), 1e-3L);
  EXPECT_NEAR(kurven_speicher[3][351], G.imag(), 1e-3L);
}

TEST_F(Genau, PaarAufDerAchseBehaeltSeineNeunzigGrad) {
  // PT2 d (1, α 0, β 1): poles ±j exactly; below ω = 1 the factors give −90° + 90° = 0, above −180°
  kreis_setzen({{{7, PT2_d, {1, 0, 1}}}});
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_EQ(anzahl_pole, 2);
  EXPECT_EQ(akt_pole_re[1], 0);
  EXPECT_EQ(akt_pole_re[2], 0);
  for (const auto& [w, soll] : {std::pair{0.999L, 0.0L}, std::pair{1.001L, -180.0L}}) {
    extended M = 0, Ph = 0;
    frequenzgang_exakt(M, Ph, akt_nullst_re, w, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn, akt_pole_re,
                       akt_pole_im, anzahl_pole);
    EXPECT_NEAR(Ph, soll, 1e-12L) << static_cast<double>(w);
    EXPECT_NEAR(M, -20 * std::log10(std::fabs(1 - w * w)), 1e-9L);
  }
}

// ---- end to end -------------------------------------------------------------------------------------------

struct ende_fall {
  const char* name;
  kreis k;
  Tbyte signal;
  std::vector<punkt> zeit;
};

// Over 0 … 10 at 701 points; references: tests/kern/urechne_kurven_referenz.py.
const ende_fall ende_faelle[] = {
    {"DreifacherPolUndIntegrator",
     {{{7, PT2_a, {1, 1, 1}}, {8, PT1, {1, 1}}}},
     2,
     {{1, 0}, {2, 4.8073211689167538e-7L}, {71, 0.080301397071394196L}, {351, 0.87534798051691886L},
      {701, 0.99723060428448842L}}},
    {"PiNullstelleKuerztSichImKreis",
     {{{6, PI_a, {2, 3}}, {7, PT1, {1, 3}}, {8, PT1, {1, 0.5L}}}, 1},
     2,
     {{1, 0}, {2, 0.0001347648180381154L}, {71, 0.34396983245246385L}, {351, 1.0035783041945873L},
      {701, 0.9999987364553821L}}},
    {"StellgroesseBiproper",
     {{{6, PDT1_a, {2, 1, 0.1L}}, {7, PT2_a, {1, 1, 0.5L}}}, 1, 1, 3},
     2,
     {{1, 20}, {2, 17.529953036019125L}, {71, 0.70737696681785089L}, {351, 0.66666666666884804L},
      {701, 0.66666666666666667L}}},
    {"RegeldifferenzBiproper",
     {{{6, PDT1_a, {2, 1, 0.1L}}, {7, PT2_a, {1, 1, 0.5L}}}, 1, 1, 2},
     2,
     {{1, 1}, {2, 0.99614583042740715L}, {71, 0.3316511254868432L}, {351, 0.33333333333333796L},
      {701, 0.33333333333333333L}}},
    {"StoerungAmStreckeneingang",
     {{{6, PI_b, {1, 1, 0.5L}}, {7, PT2_a, {1, 2, 1}}}, 1, 2, 4},
     2,
     {{1, 0}, {2, 5.0657059744823264e-5L}, {71, 0.14849985899392542L}, {351, 0.29569374240722831L},
      {701, 0.009653292455578993L}}},
    {"StoerwegRampe",
     {{{1, PT1, {1, 0.5L}}, {6, P, {3}}, {7, PT1, {1, 1}}}, 1, 3, 4},
     3,
     {{1, 0}, {2, 0.00019929799972139566L}, {71, 0.28210036148248449L}, {351, 1.3124886504040257L},
      {701, 2.5624999994847116L}}},
    {"KomplexesPaarImpuls",
     {{{6, P, {4}}, {7, PT2_c, {1, 2, 0.2L}}}, 1},
     1,
     {{1, 0}, {2, 0.22711569390446272L}, {71, -2.3280567304215076L}, {351, -0.13430459835939472L},
      {701, 0.034937492560764931L}}},
    {"SchnellerPolImKreis",
     {{{6, P, {5}}, {7, PT1, {1, 0.001L}}, {8, PT1, {1, 1}}}, 1},
     2,
     {{1, 0}, {2, 0.0641223100137661L}, {71, 0.83131720625059767L}, {351, 0.83333333333326592L},
      {701, 0.83333333333333333L}}},
};

class Ende : public Genau, public testing::WithParamInterface<ende_fall> {};

TEST_P(Ende, Zeitwerte) {
  const ende_fall& f = GetParam();
  ASSERT_TRUE(zeitkurve(f.k, f.signal, 0, 10));
  for (const punkt& p : f.zeit) wert_pruefen(2, p);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ende, testing::ValuesIn(ende_faelle),
                         [](const testing::TestParamInfo<ende_fall>& fall_info) { return std::string(fall_info.param.name); });

}  // namespace
