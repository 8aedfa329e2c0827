// Tuning from a plant's characteristic values without windows: the inflection tangent of the step response
// against its closed form, the Chien/Hrones/Reswick rows, the Ziegler/Nichols limit against the Routh
// condition, and the search's refusals and failures.
// The truths are closed forms, worked in the comments; tests/kern/einreg_chr_kern_referenz.py computes them
// again with sympy and mpmath.
#include "reglerentwurf/Ueinreg_chr_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Kennwertregel : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv meldungen;
};

void nahe(extended ist, extended soll, const std::string& was, extended rel) {
  EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist) << " soll "
                                            << static_cast<double>(soll);
}

// The inflection tangent of the plant analysed for a CHR key.
Twendetangente tangente_der_strecke(const std::string& regel = "chr_w_stark") {
  EXPECT_TRUE(einstellregel_pruefen(regel));
  return wendetangente_berechnen(strecke_zaehler, strecke_nenner, akt_pole_re, akt_pole_im, pol_vielfachheit,
                                 anzahl_pole_verschieden, akt_qz, akt_qn);
}

// ---- Inflection tangent ----------------------------------------------------------------------------------

// K/((1 + T1·s)(1 + T2·s)), T1 > T2: g = K(e^(−t/T1) − e^(−t/T2))/(T1 − T2) is greatest where g' = 0, at
// t_w = T1·T2·ln(T1/T2)/(T1 − T2); h = K(1 − (T1·e^(−t/T1) − T2·e^(−t/T2))/(T1 − T2)).
struct zwei_pt1 {
  extended k, t1, t2;
  extended tw() const { return t1 * t2 * std::log(t1 / t2) / (t1 - t2); }
  extended g(extended t) const { return k * (std::exp(-t / t1) - std::exp(-t / t2)) / (t1 - t2); }
  extended h(extended t) const { return k * (1 - (t1 * std::exp(-t / t1) - t2 * std::exp(-t / t2)) / (t1 - t2)); }
  extended tu() const { return tw() - h(tw()) / g(tw()); }
  extended tg() const { return k / g(tw()); }
};

TEST_F(Kennwertregel, WendetangenteZweierPt1GegenGeschlosseneForm) {
  struct fall {
    const char* name;
    zwei_pt1 s;
    extended zeit_bis;
  };
  const std::vector<fall> faelle = {
      // 1/((1 + s)(1 + 2s)): t_w = 2 ln 2, g_max = 1/4, h_w = 1/4, Tu = 2 ln 2 − 1, Tg = 4.
      {"1_2_bis_30", {1, 2, 1}, 30},
      {"1_2_bis_50", {1, 2, 1}, 50},
      {"1_2_bis_0.1", {1, 2, 1}, 0.1L},
      // The same shape 100 times slower: every time 100 times larger.
      {"langsam", {1, 200, 100}, 30},
      {"verstaerkung_3", {3, 5, 0.5L}, 30},
      // Negative gain: the tangent of the falling step response, Tu and Tg positive as for +2.
      {"negativ", {-2, 2, 1}, 30},
      // A small second lag still has an inflection point, early: t_w = ln(1000)/999 ≈ 6.9e-3.
      {"kleine_zweite", {1, 1, 1e-3L}, 30},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    meldungen.rekorder.leeren();
    pt1_kette_setzen({f.s.t1, f.s.t2});
    block_mit_nullen_setzen(7, 13, {f.s.k, f.s.t1});
    zeit_max = f.zeit_bis;
    const Twendetangente w = tangente_der_strecke();
    ASSERT_TRUE(w.gefunden);
    EXPECT_TRUE(w.befund.ok());
    nahe(w.k, f.s.k, "K", 1e-15L);
    nahe(w.tu, f.s.tu(), "Tu", 1e-4L);
    nahe(w.tg, f.s.tg(), "Tg", 1e-4L);
    nahe(w.t_w, f.s.tw(), "t_w", 1e-2L);
    nahe(w.g_max, f.s.g(f.s.tw()), "g_max", 1e-5L);
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// 1/(1 + s)³: g = t²e^(−t)/2 is greatest at t = 2, g_max = 2e^−2, h(2) = 1 − 5e^−2, so Tu = (9 − e²)/2 and
// Tg = e²/2: a triple pole, whose residues the search evaluates as one cluster.
TEST_F(Kennwertregel, WendetangenteDreifachpol) {
  strecke_pt3_gleich_setzen();
  const Twendetangente w = tangente_der_strecke();
  ASSERT_TRUE(w.gefunden);
  const extended e2 = std::exp(2.0L);
  nahe(w.tu, (9 - e2) / 2, "Tu", 1e-5L);
  nahe(w.tg, e2 / 2, "Tg", 1e-5L);
  nahe(w.h_w, 1 - 5 / e2, "h_w", 1e-3L);
}

// No tangent to take: the slope is greatest before the search's first point (a lag of 1e-9 s beside 1 s) or
// keeps rising (a pole at +1). Neither gives values, nor a box of its own.
TEST_F(Kennwertregel, OhneWendepunktKeineWerte) {
  const std::vector<std::pair<const char*, std::function<void()>>> faelle = {
      {"winzige_zweite", [] { pt1_kette_setzen({1, 1e-9L}); }},
      {"instabil", [] { strecke_grad6_setzen({1}, {1, 0, -1}); }},  // 1/((1 − s)(1 + s))
  };
  for (const auto& [name, setzen] : faelle) {
    SCOPED_TRACE(name);
    setzen();
    const Twendetangente w = tangente_der_strecke();
    EXPECT_FALSE(w.gefunden);
    EXPECT_TRUE(w.befund.ok());
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// ---- Chien/Hrones/Reswick rows ---------------------------------------------------------------------------

// 1/((1 + s)(1 + 2s)): K = 1, Tu = 2 ln 2 − 1, Tg = 4 (closed form above). The rows of the four variants by the
// factor table, worked by hand; "chr_w_schwach" gives P 7.25, PI a 6.21 / 4.0, PID b 9.84, 1.82, 1.79.
TEST_F(Kennwertregel, ChrZeilenDerVierVarianten) {
  const extended tu = 2 * std::numbers::ln2_v<extended> - 1, tg = 4, b = tg / tu;
  struct fall {
    std::string regel;
    extended kp1, kp2, tn2, kp3, ki3, kd3;
  };
  const std::vector<fall> faelle = {
      {"chr_z_stark", 0.3L * b, 0.6L * b, 4 * tu, 0.95L * b, 0.95L * b / (2.4L * tu), 0.42L * 0.95L * b * tu},
      {"chr_z_schwach", 0.7L * b, 0.7L * b, 2.3L * tu, 1.2L * b, 1.2L * b / (2 * tu), 0.42L * 1.2L * b * tu},
      {"chr_w_stark", 0.3L * b, 0.35L * b, 1.2L * tg, 0.6L * b, 0.6L * b / tg, 0.5L * 0.6L * b * tu},
      {"chr_w_schwach", 7.2486L, 6.2131L, 4, 9.8374L, 1.8217L, 1.7860L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    pt1_kette_setzen({1, 2});
    if (f.regel.find("_z_") != std::string::npos) eingang_nr = 2;
    const Twendetangente w = tangente_der_strecke(f.regel);
    ASSERT_TRUE(w.gefunden);
    const Tchr_zeilen z = chr_zeilen_berechnen(f.regel, w.k, w.tu, w.tg);
    const extended rel = f.regel == "chr_w_schwach" ? 1e-4L : 1e-5L;
    nahe(z.kp1, f.kp1, "P Kp", rel);
    nahe(z.kp2, f.kp2, "PI Kp", rel);
    nahe(z.tn2, f.tn2, "PI Tn", rel);
    nahe(z.kp3, f.kp3, "PID Kp", rel);
    nahe(z.ki3, f.ki3, "PID Ki", rel);
    nahe(z.kd3, f.kd3, "PID Kd", rel);
  }
}

// ---- Ziegler/Nichols ---------------------------------------------------------------------------------------

// The limit of a P controller on a third-order plant c3·s³ + c2·s² + c1·s + c0 + K·b0: Routh gives
// c2·c1 = c3·(c0 + K·b0) and the pair ±j√(c1/c3).
TEST_F(Kennwertregel, ZieglerNicholsGrenzeGegenRouth) {
  struct fall {
    const char* name;
    std::function<void()> setzen;
    extended kk, omega;
  };
  const std::vector<fall> faelle = {
      // (1 + s)³: 3·3 = 1 + K.
      {"pt3_gleich", strecke_pt3_gleich_setzen, 8, std::sqrt(3.0L)},
      // (1 + s)(1 + 0.5s)(1 + 0.2s) = 0.1s³ + 0.8s² + 1.7s + 1: 0.8·1.7 = 0.1(1 + K).
      {"pt3", [] { pt1_kette_setzen({1, 0.5L, 0.2L}); }, 12.6L, std::sqrt(17.0L)},
      // (1 + 0.005s)²(1 + 0.02s) = 5e-7s³ + 2.25e-4s² + 0.03s + 1: its pair ends 1.75e-5 ± 244.9j, where an
      // absolute test of the real part finds nothing.
      {"schnell", [] { pt1_kette_setzen({0.005L, 0.005L, 0.02L}); }, 12.5L, std::sqrt(60000.0L)},
      // The gain 2 halves the critical gain.
      {"verstaerkung", [] { pt1_kette_setzen({1, 1, 1}); block_mit_nullen_setzen(7, 13, {2, 1}); }, 4,
       std::sqrt(3.0L)},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.rekorder.leeren();
    f.setzen();
    ASSERT_TRUE(einstellregel_pruefen("zn"));
    const Tbloecke vorher = block_daten;
    const Tzn_ergebnis e = ziegler_nichols_suchen();
    ASSERT_EQ(e.fehler, zn_fehler::keiner);
    // The largest stable gain lies within one last step (2^(2^−20) ≈ 1 + 6.6e-7) below the limit.
    EXPECT_LE(e.kp_krit, f.kk);
    nahe(e.kp_krit, f.kk, "Kk", 1e-6L);
    nahe(e.omega_krit, f.omega, "omega", 1e-5L);
    nahe(e.t_krit, 2 * std::numbers::pi_v<extended> / f.omega, "Tk", 1e-5L);
    EXPECT_EQ(block_daten, vorher);
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// 1/(1 + s)³: P 4; PI a 3.6, 0.83·2π/√3 = 3.0109; PID a 2.4, 0.25·2π/√3 = 0.9069 twice.
TEST_F(Kennwertregel, ZieglerNicholsZeilen) {
  const Tzn_zeilen z = zn_zeilen_berechnen(8, 2 * std::numbers::pi_v<extended> / std::sqrt(3.0L));
  nahe(z.kp1, 4, "P Kp", 1e-15L);
  nahe(z.kp2, 3.6L, "PI Kp", 1e-15L);
  nahe(z.tn2, 3.0109L, "PI Tn", 2e-5L);
  nahe(z.kp3, 2.4L, "PID Kp", 1e-15L);
  nahe(z.tn3, 0.90690L, "PID Tn", 1e-5L);
  nahe(z.tv3, 0.90690L, "PID Tv", 1e-5L);
}

TEST_F(Kennwertregel, ZieglerNicholsVerweigert) {
  const std::vector<std::pair<const char*, std::function<void()>>> faelle = {
      // (1 + s)²/((1 + 2s)(1 + 3s)(1 + 4s)): the Routh condition 2K² + 37K + 210 > 0 holds for every K > 0.
      {"nie_instabil", [] { strecke_grad6_setzen({1, 2, 1}, {1, 9, 26, 24}); }},
      // 1/((1 − s)(1 + s)(1 + 2s)): unstable already at Kp = 1e-4.
      {"sofort_instabil", [] { strecke_grad6_setzen({1}, {1, 2, -1, -2}); }},
      // −1/(1 + s)³: a real root crosses at s = 0 for Kp > 1; the pair then lies at −1.5 ± j·1.3, far from the axis.
      {"reell_ueber_null", [] { strecke_grad6_setzen({-1}, {1, 3, 3, 1}); }},
  };
  for (const auto& [name, setzen] : faelle) {
    SCOPED_TRACE(name);
    setzen();
    ASSERT_TRUE(einstellregel_pruefen("zn"));
    const Tzn_ergebnis e = ziegler_nichols_suchen();
    EXPECT_EQ(e.fehler, zn_fehler::nicht_an_grenze);
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// An evaluation that fails (here from the fifth gain on, each failure reporting itself as the core does): the
// search stops at the first, shows nothing and hands that finding back.
TEST_F(Kennwertregel, ZieglerNicholsEndetBeimErstenFehler) {
  strecke_pt3_gleich_setzen();
  int aufrufe = 0;
  const Tzn_ergebnis e = ziegler_nichols_suchen([&](extended kp, bool& stabil, Tmp_polynom& nenner) {
    if (++aufrufe >= 5) {
      meldung_nullstellen_fehler();
      return false;
    }
    return zn_kreis_auswerten(kp, stabil, nenner);
  });
  EXPECT_EQ(e.fehler, zn_fehler::befund);
  EXPECT_EQ(e.befund.status, Tstatus::nullstellen_fehler);
  EXPECT_EQ(aufrufe, 5);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace
