// The time evaluation pole by pole against the evaluation point by point that it replaced, on reference loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

// The evaluation point by point: at every point the sum over the poles and powers, each pole's state E, S, C
// advanced after its terms, a conjugate pair as two poles.
struct punktweise {
  std::array<extended, 702> werte{};
  std::int32_t kd = 0;  // leading points held at 0
};

punktweise zeitverlauf_punktweise(extended totzeit) {
  const int np = anzahl_pole_verschieden;
  const std::int32_t N = anzahl_zeitpunkte;
  const extended dt = (zeit_max - zeit_min) / (N - 1);
  std::int32_t kd = 0;
  if (totzeit > 0) {
    const extended q = totzeit / dt;
    const extended ganz = std::round(q);
    const extended s = std::fabs(q - ganz) <= 1e-9L * std::max<extended>(1, ganz) ? ganz : std::trunc(q);
    kd = s >= N ? N : static_cast<std::int32_t>(s);
  }
  const extended e_max = std::exp(200.0L);
  auto begrenzen = [](extended y) {
    if (std::isnan(y)) return extended{0};
    return std::clamp(y, -1e100L, 1e100L);
  };
  std::array<extended, 23> E{}, S{}, C{}, E1{}, S1{}, C1{};
  for (int i = 1; i <= np; ++i) {
    const extended sigma = akt_pole_re[i], omega = akt_pole_im[i];
    S[i] = std::sin(omega * zeit_min);
    C[i] = std::cos(omega * zeit_min);
    E[i] = sigma * zeit_min > 200 ? e_max : std::exp(sigma * zeit_min);
    S1[i] = std::sin(omega * dt);
    C1[i] = std::cos(omega * dt);
    E1[i] = sigma * dt >= 16.09L ? 9722954 : std::exp(sigma * dt);
  }
  punktweise ergebnis;
  ergebnis.kd = kd;
  std::array<extended, 702>& werte = ergebnis.werte;
  for (std::int32_t k = kd + 1; k <= N; ++k) {
    const extended tau = zeit_min + (k - 1 - kd) * dt;
    extended y = 0;
    for (int i = 1; i <= np; ++i) {
      const int m = pol_vielfachheit[i];
      for (int j = 0; j < m; ++j) {
        const int r = m - j;
        extended f = 1;
        for (int q = 1; q < r; ++q) f = f / q * tau;
        y += begrenzen((residuen_re[i][r] * C[i] - residuen_im[i][r] * S[i]) * f * E[i]);
      }
      E[i] = std::min(E[i] * E1[i], e_max);
      const extended s_neu = S[i] * C1[i] + C[i] * S1[i];
      const extended c_neu = C[i] * C1[i] - S[i] * S1[i];
      S[i] = s_neu;
      C[i] = c_neu;
    }
    werte[static_cast<std::size_t>(k)] = begrenzen(y);
  }
  // values below 1e-15 of the curve's largest magnitude are 0
  extended groesste = 0;
  for (const extended y : werte) groesste = std::max(groesste, std::fabs(y));
  for (extended& y : werte)
    if (std::fabs(y) < 1e-15L * groesste) y = 0;
  return ergebnis;
}

struct block {
  long nr;
  Tbyte typ;
  std::vector<extended> par;
};

constexpr Tbyte P = 2, I = 3, PI_a = 4, PT1 = 13, PT2_a = 14, PT2_c = 16, GRAD_6 = 18, ALLPASS = 20;

struct fall {
  std::string name;
  std::vector<block> bloecke;
  Tbyte geschlossen;
  Tbyte signal;  // 1 impulse, 2 step, 3 ramp
  extended t0, t1;
  extended totzeit;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

void kreis_setzen(const fall& f) {
  globale_vorgaben_setzen();
  bild_art = 1;
  var_block = 0;
  mc_aktiv = 0;
  for (const block& b : f.bloecke) {
    block_daten[b.nr].typ = b.typ;
    block_daten[b.nr].name = kurztext(typ_katalog[b.typ].typ, laenge_blockname);
    block_daten[b.nr].anzahl = typ_katalog[b.typ].anzpar;
    block_daten[b.nr].par = typ_katalog[b.typ].vorpar;
    for (std::size_t i = 0; i < b.par.size(); ++i) block_daten[b.nr].par[static_cast<long>(i) + 1] = b.par[i];
  }
  kreis_geschlossen = f.geschlossen;
  eingang_nr = 1;
  ausgang_nr = 4;
  signal_art = f.signal;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  if (f.signal > 1) extended_in_mp(eingangssignal_nenner[f.signal - 1], 1);
  else eingangssignal_nenner[0] = mp_eins;
  zeit_min = f.t0;
  zeit_max = f.t1;
  anzahl_zeitpunkte = 701;
}

// 1/Π(1 + T s) for T = 0.7 … 1.2, the denominator of the twelve-lag loop's GRAD 6 block.
std::vector<extended> sechs_verzoegerungen() {
  extended a[7] = {1, 0, 0, 0, 0, 0, 0};
  for (int t = 7; t <= 12; ++t)
    for (int k = 6; k >= 1; --k) a[k] += t / 10.0L * a[k - 1];
  return {1, 1, 0, 0, 0, 0, 0, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6]};
}

const std::vector<fall>& faelle() {
  static const std::vector<fall> f = {
      {"pt3_geschlossen", {{6, P, {2}}, {7, PT1, {1, 1}}, {8, PT1, {1, 0.5L}}, {9, PT1, {1, 0.2L}}}, 1, 2, 0, 10, 0},
      {"zwoelf_verzoegerungen",
       {{6, P, {0.5L}}, {7, PT2_a, {1, 0.1L, 0.2L}}, {8, PT2_a, {1, 0.3L, 0.4L}}, {9, PT2_a, {1, 0.5L, 0.6L}},
        {10, GRAD_6, sechs_verzoegerungen()}},
       1, 2, 0, 10, 0},
      // open: a double pole at −1 and a triple pole at 0 (PI, the step), powers 1 … 3
      {"mehrfache_pole_offen", {{6, PI_a, {1, 2}}, {7, PT2_a, {1, 1, 1}}}, 0, 2, 0, 10, 0},
      // open: a double complex pair (two equal PT2 c) under a ramp, t from −1
      {"doppeltes_paar_rampe", {{6, P, {1}}, {7, PT2_c, {1, 2, 0.2L}}, {8, PT2_c, {1, 2, 0.2L}}}, 0, 3, -1, 15, 0},
      // closed and weakly damped, with an all-pass, impulse input
      {"allpass_impuls", {{6, P, {3}}, {7, PT2_c, {1, 1, 0.3L}}, {8, ALLPASS, {0.4L, 0.1L}}}, 1, 1, 0, 20, 0},
      // closed and unstable: the terms grow to e^(σ·t)
      {"instabil", {{6, P, {20}}, {7, PT1, {1, 1}}, {8, PT1, {1, 1.5L}}, {9, PT1, {1, 0.5L}}}, 1, 2, 0, 12, 0},
      // an integrating plant in the closed loop, with a dead time of 1.05 over 0 … 7
      {"integrator_totzeit", {{6, P, {1.5L}}, {7, I, {1}}, {8, PT2_c, {1, 3, 0.5L}}}, 1, 2, 0, 7, 1.05L},
  };
  return f;
}

class zeitverlauf_vergleich : public ::testing::TestWithParam<fall> {};

// The new evaluation adds each conjugate pair as twice one member and the terms into the row in the same
// order, so every value agrees with the old one to rounding (a few units of 1e-19 of the curve's size).
TEST_P(zeitverlauf_vergleich, gleich_der_punktweisen_auswertung) {
  meldungs_rekorder_aktiv meldungen;
  const fall& f = GetParam();
  kreis_setzen(f);
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_GE(anzahl_pole_verschieden, 2);
  extended mn = konst_1e100, mx = -konst_1e100;
  ASSERT_TRUE(zeitverlauf_berechnen(1, mn, mx, f.totzeit));
  const punktweise referenz = zeitverlauf_punktweise(f.totzeit);
  const std::array<extended, 702>& alt = referenz.werte;
  if (f.totzeit > 0) {
    EXPECT_EQ(referenz.kd, 105);
  }
  extended groesste = 0;
  for (long k = 1; k <= 701; ++k) groesste = std::max(groesste, std::fabs(alt[static_cast<std::size_t>(k)]));
  ASSERT_GT(groesste, 0);
  extended abweichung_max = 0;
  for (long k = 1; k <= 701; ++k) {
    const extended a = alt[static_cast<std::size_t>(k)], n = kurven_speicher[2][k];
    const extended abweichung = std::fabs(n - a);
    abweichung_max = std::max(abweichung_max, abweichung);
    EXPECT_LE(abweichung, 1e-15L * std::max(std::fabs(a), 1e-3L * groesste)) << "k = " << k << " alt " << a;
  }
  EXPECT_LE(abweichung_max, 1e-15L * groesste);
  const auto erster = alt.begin() + 1 + referenz.kd, hinter = alt.begin() + 702;
  EXPECT_NEAR(static_cast<double>(mn), static_cast<double>(*std::min_element(erster, hinter)), 1e-15 * groesste);
  EXPECT_NEAR(static_cast<double>(mx), static_cast<double>(*std::max_element(erster, hinter)), 1e-15 * groesste);
}

INSTANTIATE_TEST_SUITE_P(referenzkreise, zeitverlauf_vergleich, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<fall>& fall_info) { return fall_info.param.name; });

}  // namespace
