// The tuning rules with closed forms: the magnitude optimum for disturbances with its Newton iteration, the
// compensation controller, the symmetric optimum and the T-sum rule, their refusals and the verdicts of their
// rows. Truths: the rules' own hand derivations where they are closed forms, tests/kern/einreg_regeln_referenz.py
// (sympy, exact rationals) for the disturbance optimum's solutions and the closed loops' stability.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Einstellregeln : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv meldungen;
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  // The dispatcher's checks for the rule must pass; a box they show (the damping note) is dropped.
  void pruefen(const std::string& regel) {
    ASSERT_TRUE(einstellregel_pruefen(regel)) << regel;
    meldungen.rekorder.leeren();
  }
};

void nahe(extended ist, extended soll, const std::string& was, extended rel = 1e-12L) {
  if (soll == 0)
    EXPECT_LE(std::fabs(ist), 1e-15L) << was << ": " << static_cast<double>(ist);
  else
    EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist);
}

extended auswerten(const Tmp_polynom& p, extended s) {
  extended w = 0;
  for (long i = 22; i >= 0; --i) w = w * s + mp_in_extended(p[i]);
  return w;
}

// ---- Magnitude optimum for disturbance behaviour -----------------------------------------------------------

struct bo_z_fall {
  const char* name;
  std::function<void()> setzen;
  bool i, i_anteil, pi, pid;
  extended ki1, kp2, ki2, ki3, kp3, kd3;
};

TEST_F(Einstellregeln, BetragsoptimumStoerungGegenSympy) {
  const std::vector<bo_z_fall> faelle = {
      {"pt3", strecke_pt3_gleich_setzen, true, false, true, true, 1.0L / 6, 0.6515307716504657054L,
       0.4545923149513971162L, 1.7371753619448252618L, 2.9540584539816084206L, 1.5L},
      {"pt4_k2", [] { strecke_grad6_setzen({2}, {1, 4, 6, 4, 1}); }, true, false, true, true, 0.0625L,
       0.2639320225002103036L, 0.1458980337503154554L, 0.3528562190920301691L, 0.8513984060747607006L,
       0.5878496015186901751L},
      // a0 = 0: row 1 is not available and carries the I-part's text; rows 2 and 3 are computed.
      {"i_pt2", [] { strecke_grad6_setzen({1}, {0, 1, 2, 1}); }, false, true, true, true, 0,
       0.2679491924311227065L, 0.0358983848622454129L, 0.3431457505076198048L, 1.1715728752538099024L, 1},
      // a2 = a3 = 0: rows 2 and 3 are not available; Ki = a0²/(2·a1·b0) = 1/2.
      {"pt1", [] { pt1_kette_setzen({1}); }, true, false, false, false, 0.5L, 0, 0, 0, 0, 0},
      // a2² < a1·a3: no PI b; the PID b solution that Newton meets from (1, 1, 1) has Kd = −0.75 < 0.
      {"q_negativ", [] { strecke_grad6_setzen({1}, {0.1L, 1, 1, 2}); }, true, false, false, false, 0.005L, 0, 0, 0,
       0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    eingang_nr = 2;
    pruefen("bo_z");
    const Tbo_z_zeilen z =
        betragsoptimum_stoerung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
    EXPECT_EQ(z.i_gueltig, f.i);
    EXPECT_EQ(z.i_anteil, f.i_anteil);
    EXPECT_EQ(z.pi_gueltig, f.pi);
    EXPECT_EQ(z.pid_gueltig, f.pid);
    if (f.i) nahe(z.ki1, f.ki1, "I Ki");
    if (f.pi) {
      nahe(z.kp2, f.kp2, "PI Kp");
      nahe(z.ki2, f.ki2, "PI Ki");
    }
    if (f.pid) {
      nahe(z.ki3, f.ki3, "PID Ki", 1e-15L);
      nahe(z.kp3, f.kp3, "PID Kp", 1e-15L);
      nahe(z.kd3, f.kd3, "PID Kd", 1e-15L);
    }
    EXPECT_TRUE(texte().empty());
  }
}

// (1 + 2s)/((1 + s)³(1 + 2s)) passes the dispatcher as 1/(1 + s)³ after cancellation; the rows are those of
// 1/(1 + s)³ when the formulas take the plant that remains (the built polynomials would give other values).
TEST_F(Einstellregeln, BetragsoptimumStoerungNachKuerzung) {
  pt1_kette_setzen({1, 1});
  block_mit_nullen_setzen(9, 18, {1, 1, 2, 0, 0, 0, 0, 0, 1, 3, 2});  // (1 + 2s)/((1 + s)(1 + 2s))
  eingang_nr = 2;
  pruefen("bo_z");
  ASSERT_GT(mp_polynom_grad(strecke_zaehler), 0);
  Tmp_polynom A, B;
  int grad = 0;
  gekuerzte_strecke(A, B, grad);
  EXPECT_EQ(grad, 3);
  const Tbo_z_zeilen z = betragsoptimum_stoerung_berechnen(A, B, anzahl_i_anteile, grad);
  ASSERT_TRUE(z.i_gueltig && z.pi_gueltig && z.pid_gueltig);
  nahe(z.ki1, 1.0L / 6, "I Ki", 1e-15L);
  nahe(z.kp2, 0.6515307716504657054L, "PI Kp", 1e-14L);
  nahe(z.ki2, 0.4545923149513971162L, "PI Ki", 1e-14L);
  nahe(z.ki3, 1.7371753619448252618L, "PID Ki", 1e-14L);
  nahe(z.kp3, 2.9540584539816084206L, "PID Kp", 1e-14L);
  nahe(z.kd3, 1.5L, "PID Kd", 1e-14L);
  const Tbo_z_zeilen gebaut =
      betragsoptimum_stoerung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  EXPECT_GT(std::fabs(gebaut.ki1 - 1.0L / 6), 1e-3L);
}

// Newton from (1, 1, 1) on 1/(1 + s)³: quadratic convergence reaches corrections below 1e-10 at the fifth step.
TEST_F(Einstellregeln, BetragsoptimumStoerungNewtonSchritte) {
  strecke_pt3_gleich_setzen();
  block_polynome_berechnen();
  strecke_polynome();
  extended ki = 0, kp = 0, kd = 0;
  int schritte = 0;
  EXPECT_TRUE(bo_z_newton(strecke_nenner, strecke_zaehler[0], ki, kp, kd, schritte));
  EXPECT_EQ(schritte, 5);
  nahe(kd, 1.5L, "Kd", 1e-15L);
}

// 1/(1 + s + s²/2 + s³ + s⁴/2 + s⁵) (the disturbance optimum's dispatcher would refuse it: poles on the right):
// the iteration wanders, no step's corrections sum below 3.5 (reference script), and it ends after the 51st step
// without a box.
TEST_F(Einstellregeln, BetragsoptimumStoerungNewtonEndetNachDemSchrittlimit) {
  strecke_grad6_setzen({1}, {1, 1, 0.5L, 1, 0.5L, 1});
  block_polynome_berechnen();
  strecke_polynome();
  extended ki = 0, kp = 0, kd = 0;
  int schritte = 0;
  EXPECT_FALSE(bo_z_newton(strecke_nenner, strecke_zaehler[0], ki, kp, kd, schritte));
  EXPECT_EQ(schritte, 51);
  EXPECT_TRUE(texte().empty());
}

// 1/(1 + 3s + 3s² + 6s³): the Jacobian at the start (1, 1, 1) has det = −a3·((a1 + 1)·a2 − (a0 + 1)·a3) = 0.
// The iteration stops at its first step with the reciprocal's one box; rows 1 and 2 are not affected
// (Ki = 1/6; a2² − a1·a3 = −9 refuses the PI b row). Under an outer collection the box is collected once.
TEST_F(Einstellregeln, BetragsoptimumStoerungSingulaereJacobiMatrixGibtEinenBefund) {
  strecke_grad6_setzen({1}, {1, 3, 3, 6});
  eingang_nr = 2;
  pruefen("bo_z");
  const Tbo_z_zeilen z =
      betragsoptimum_stoerung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  EXPECT_FALSE(z.pid_gueltig);
  EXPECT_EQ(z.newton_schritte, 1);
  EXPECT_TRUE(z.i_gueltig);
  nahe(z.ki1, 1.0L / 6, "I Ki");
  EXPECT_FALSE(z.pi_gueltig);
  ASSERT_EQ(texte().size(), 1u);
  EXPECT_NE(texte()[0].find("UNZULÄSSIGES ARGUMENT    0"), std::string::npos) << texte()[0];

  meldungen.rekorder.leeren();
  befund_sammlung aussen;
  extended ki = 0, kp = 0, kd = 0;
  int schritte = 0;
  EXPECT_FALSE(bo_z_newton(strecke_nenner, strecke_zaehler[0], ki, kp, kd, schritte));
  EXPECT_TRUE(texte().empty());
  ASSERT_EQ(aussen.befunde().size(), 1u);
  EXPECT_EQ(aussen.erster().status, Tstatus::zahl_fehler);
  EXPECT_EQ(aussen.erster().grund, 102);
}

// ---- Compensation controller -------------------------------------------------------------------------------

struct komp_fall {
  const char* name;
  std::function<void()> setzen;
  extended T;
  extended c2, c1, c0, kp, ki, kd;
};

// Kp = c1/(2KT), Ki = c0/(2KT), Kd = c2/(2KT), T1 = T/2 with a2·s² + a1·s + a0 the plant's denominator for the
// gain K; the loop W to X then is 1/(1 + sT)², checked at two points of the built transfer function.
TEST_F(Einstellregeln, KompensationsreglerHebtDieStreckeAuf) {
  const std::vector<komp_fall> faelle = {
      {"pt1", [] { strecke_grad6_setzen({2}, {1, 5}); }, 1, 0, 5, 1, 1.25L, 0.25L, 0},
      {"pt2_reell", [] { pt1_kette_setzen({1, 2}); }, 1, 2, 3, 1, 1.5L, 0.5L, 1},
      {"pt2_reell_T01", [] { pt1_kette_setzen({1, 2}); }, 0.1L, 2, 3, 1, 15, 5, 10},
      {"pt2_komplex", [] { strecke_grad6_setzen({1}, {1, 0.2L, 1}); }, 2, 1, 0.2L, 1, 0.05L, 0.25L, 0.25L},
      {"doppelpol", [] { pt1_kette_setzen({1, 1}); }, 1, 1, 2, 1, 1, 0.5L, 0.5L},
      {"grad_null", [] { strecke_grad6_setzen({3}, {2}); }, 1, 0, 0, 2, 0, 1.0L / 3, 0},
      // (1 + s)/((1 + s)(1 + 3s)) is the PT1 1/(1 + 3s) after cancellation, though built of degree 2.
      {"kuerzung", [] { strecke_grad6_setzen({1, 1}, {1, 4, 3}); }, 1, 0, 3, 1, 1.5L, 0.5L, 0},
      {"i_anteil", [] { strecke_grad6_setzen({1}, {0, 1, 1}); }, 1, 1, 1, 0, 0.5L, 0, 0.5L},
      {"T_negativ", [] { strecke_grad6_setzen({2}, {1, 5}); }, -1, 0, 5, 1, -1.25L, -0.25L, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    pruefen("komp_reg");
    Tkomp_regler r;
    ASSERT_TRUE(kompensationsregler_berechnen(f.T, r));
    nahe(r.c2, f.c2, "c2");
    nahe(r.c1, f.c1, "c1");
    nahe(r.c0, f.c0, "c0");
    nahe(r.kp, f.kp, "Kp", 1e-12L);
    nahe(r.ki, f.ki, "Ki", 1e-12L);
    nahe(r.kd, f.kd, "Kd", 1e-12L);
    nahe(r.t1, f.T / 2, "T1");
    const Tzeilen_urteil u = regelzeile_pruefen(11, {1, r.kp, r.ki, r.kd, r.t1}, false);
    EXPECT_TRUE(u.gebaut && !u.grad_zu_hoch);
    EXPECT_EQ(u.stabil, f.T > 0);
    for (extended s : {0.3L, 1.7L}) {
      const extended soll = 1 / ((1 + s * f.T) * (1 + s * f.T));
      nahe(auswerten(uebertragungsfunktion_zaehler, s) / auswerten(uebertragungsfunktion_nenner, s), soll,
           "F(" + std::to_string(static_cast<double>(s)) + ")", 1e-12L);
    }
    EXPECT_TRUE(texte().empty());
  }
}

// T = 0 would divide by zero; a T so small that 2·K·T leaves the range is refused too. Nothing is written.
TEST_F(Einstellregeln, KompensationsreglerVerweigertTNull) {
  pt1_kette_setzen({1, 2});
  pruefen("komp_reg");
  const Tbloecke vorher = block_daten;
  for (extended T : {0.0L, 1e-4940L}) {
    SCOPED_TRACE(static_cast<double>(T));
    meldungen.rekorder.leeren();
    Tkomp_regler r;
    r.kp = 42;
    EXPECT_FALSE(kompensationsregler_berechnen(T, r));
    EXPECT_EQ(r.kp, 42);
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
  }
  EXPECT_EQ(block_daten, vorher);
}

// The row must be one a data set holds, every parameter within ±1E+10. On 1/((1 + s)(1 + 2s)) (c = 2, 3, 1,
// K = 1) the largest is Kp = 3/(2T), so T down to 1.5E-10 gives a row and a smaller |T| the box naming the
// limit; nothing is written then.
TEST_F(Einstellregeln, KompensationsreglerNurMitWertenEinesDatensatzes) {
  pt1_kette_setzen({1, 2});
  pruefen("komp_reg");
  const Tbloecke vorher = block_daten;
  struct fall {
    extended T;
    bool gerechnet;
    const char* T_text;
  };
  const fall faelle[] = {
      {1e-320L, false, "1.00000E-320"}, {-1e-320L, false, "-1.00000E-320"}, {1.4e-10L, false, "1.40000E-010"},
      {1.6e-10L, true, ""},             {-1.6e-10L, true, ""},              {1e10L, true, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.T));
    meldungen.rekorder.leeren();
    Tkomp_regler r;
    r.kp = 42;
    EXPECT_EQ(kompensationsregler_berechnen(f.T, r), f.gerechnet);
    if (f.gerechnet) {
      nahe(r.kp, 1.5L / f.T, "Kp", 1e-15L);
      nahe(r.kd, 1 / f.T, "Kd", 1e-15L);
      EXPECT_TRUE(texte().empty());
      continue;
    }
    EXPECT_EQ(r.kp, 42);
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(texte()[0], std::string("Mit der Zeitkonstante   T = ") + f.T_text +
                              "   ist der KOMPENSATIONS-REGLER NICHT BERECHENBAR!\r\r"
                              "Seine Parameter Kp, Ki, Kd und T1 müssen im Bereich  -1E+10 ... +1E+10  liegen.\r\r"
                              "Bitte geben Sie eine andere Zeitkonstante  T  ein.");
  }
  EXPECT_EQ(block_daten, vorher);
}

// ---- Symmetric optimum -------------------------------------------------------------------------------------

struct symm_fall {
  const char* name;
  std::function<void()> setzen;
  extended k, s;
  bool b1;
  extended kp1, tn1, s2;
  bool b2;
  extended kp2, tn2;
  bool stabil1, stabil2;
};

TEST_F(Einstellregeln, SymmetrischesOptimumMitBedingungen) {
  const std::vector<symm_fall> faelle = {
      // S = 1.5, 10 > 6; S2 = 0.5, 1 > 4 fails; Kp = 10/(16·0.25).
      {"pt3", [] { pt1_kette_setzen({10, 1, 0.5L}); }, 1, 1.5L, true, 10 / 3.0L, 6, 0.5L, false, 2.5L, 4, true, true},
      // S = 5.3, 20 > 21.2 fails; S2 = 0.3, 5 < 20 and 5 > 2.4; Kp = 100/(16·0.09).
      {"pt4", [] { pt1_kette_setzen({20, 5, 0.2L, 0.1L}); }, 1, 5.3L, false, 20 / 10.6L, 21.2L, 0.3L, true,
       100 / 1.44L, 2.4L, true, true},
      // K = b0/a1 = 2, S = 1.1, S2 = 0.1, 1 > 0.8.
      {"it2", [] { strecke_grad6_setzen({2}, {0, 1, 1.1L, 0.1L}); }, 2, 1.1L, true, 1 / 4.4L, 4.4L, 0.1L, true,
       3.125L, 0.8L, true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    pruefen("symm_opt");
    const Tsymm_opt_zeilen z = symmetrisches_optimum_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile,
                                                               strecke_zeitkonstanten, anzahl_reelle_pole);
    nahe(z.k, f.k, "K");
    nahe(z.s, f.s, "S", 1e-15L);
    EXPECT_EQ(z.bedingung1, f.b1);
    nahe(z.kp1, f.kp1, "PI Kp", 1e-14L);
    nahe(z.tn1, f.tn1, "PI Tn", 1e-14L);
    nahe(z.s2, f.s2, "S2", 1e-13L);
    EXPECT_EQ(z.bedingung2, f.b2);
    nahe(z.kp2, f.kp2, "PID Kp", 1e-12L);
    nahe(z.tn2, f.tn2, "PID Tn", 1e-13L);
    nahe(z.tv2, f.tn2, "PID Tv", 1e-13L);
    EXPECT_TRUE(z.pi_gueltig && z.pid_gueltig);
    EXPECT_EQ(regelzeile_pruefen(4, {z.kp1, z.tn1}).stabil, f.stabil1);
    EXPECT_EQ(regelzeile_pruefen(10, {z.kp2, z.tn2, z.tv2}).stabil, f.stabil2);
    EXPECT_TRUE(texte().empty());
  }
}

// Poles −0.1, −1 and +1 (the rule takes any real poles): T = 10, 1, −1 sum to S = 0, and the PI a row, which
// divides by S, is not valid; the PID a row divides by S2 = −1 and is computed.
TEST_F(Einstellregeln, SymmetrischesOptimumOhneDivisionDurchNull) {
  pt1_kette_setzen({10, 1});
  block_mit_nullen_setzen(9, 13, {1, -1});
  pruefen("symm_opt");
  const Tsymm_opt_zeilen z = symmetrisches_optimum_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile,
                                                             strecke_zeitkonstanten, anzahl_reelle_pole);
  EXPECT_FALSE(z.pi_gueltig);
  EXPECT_EQ(z.kp1, 0);
  EXPECT_TRUE(z.pid_gueltig);
  nahe(z.kp2, 0.625L, "PID Kp", 1e-13L);
  nahe(z.tn2, -8, "PID Tn", 1e-13L);
}

// ---- T-sum rule --------------------------------------------------------------------------------------------

TEST_F(Einstellregeln, TSummeNormalUndSchnell) {
  strecke_grad6_setzen({2}, {1, 4, 3});  // 2/((1 + 3s)(1 + s)): K = 2, T ges = 4
  pruefen("tsumme_normal");
  Ttsumme_zeilen z;
  ASSERT_TRUE(tsumme_berechnen(false, strecke_nenner, strecke_zaehler, t_summe, z));
  nahe(z.k, 2, "K");
  nahe(z.t_ges, 4, "T ges", 1e-14L);
  ASSERT_EQ(z.anzahl, 4);
  // P 0.5; PDT1 a 0.5, 1.332; PI a 0.25, 2; PIDT1 c 0.5, 2.64, 0.668.
  const extended normal[4][3] = {{0.5L, 0, 0}, {0.5L, 1.332L, 0}, {0.25L, 2, 0}, {0.5L, 2.64L, 0.668L}};
  for (long i = 1; i <= 4; ++i) {
    nahe(z.p1[i], normal[i - 1][0], "p1 " + std::to_string(i), 1e-14L);
    nahe(z.p2[i], normal[i - 1][1], "p2 " + std::to_string(i), 1e-14L);
    nahe(z.p3[i], normal[i - 1][2], "p3 " + std::to_string(i), 1e-14L);
  }
  // Every row's closed loop is stable (the reference script's roots); the PIDT1 c row as the take-over installs it.
  EXPECT_TRUE(regelzeile_pruefen(2, {z.p1[1]}).stabil);
  EXPECT_TRUE(regelzeile_pruefen(7, {z.p1[2], z.p2[2], 0}).stabil);
  EXPECT_TRUE(regelzeile_pruefen(4, {z.p1[3], z.p2[3]}).stabil);
  EXPECT_TRUE(regelzeile_pruefen(22, {z.p1[4], 1, 1 / z.p2[4], z.p3[4], z.p3[4] / 5}).stabil);
  nahe(block_daten[6].par[3], 0.37878787878787878788L, "Ki", 1e-14L);
  nahe(block_daten[6].par[5], 0.1336L, "T1", 1e-14L);

  ASSERT_TRUE(tsumme_berechnen(true, strecke_nenner, strecke_zaehler, t_summe, z));
  ASSERT_EQ(z.anzahl, 2);
  // PI a 0.5, 2.8; PIDT1 c 1, 3.2, 0.776.
  nahe(z.p1[1], 0.5L, "schnell PI Kp", 1e-14L);
  nahe(z.p2[1], 2.8L, "schnell PI Tn", 1e-14L);
  nahe(z.p1[2], 1, "schnell Kr", 1e-14L);
  nahe(z.p2[2], 3.2L, "schnell Tn", 1e-14L);
  nahe(z.p3[2], 0.776L, "schnell Tv", 1e-14L);
  EXPECT_TRUE(texte().empty());
}

// A real zero counts against the poles: (1 + 0.5s)/((1 + 3s)(1 + s)(1 + 2s)) has T ges = 6 − 0.5.
TEST_F(Einstellregeln, TSummeMitNullstelle) {
  pt1_kette_setzen({3, 1});
  block_mit_nullen_setzen(9, 18, {1, 1, 0.5L, 0, 0, 0, 0, 0, 1, 2});
  pruefen("tsumme_normal");
  Ttsumme_zeilen z;
  ASSERT_TRUE(tsumme_berechnen(false, strecke_nenner, strecke_zaehler, t_summe, z));
  nahe(z.t_ges, 5.5L, "T ges", 1e-14L);
  nahe(z.p2[3], 2.75L, "PI Tn", 1e-14L);
}

// T ges <= 0 and K = 0 would give a rule with no meaning or a division by zero: one box each, nothing computed.
TEST_F(Einstellregeln, TSummeVerweigertNichtPositiveSummeUndVerstaerkungNull) {
  const std::string kopf = "Die SUMMENZEITKONSTANTE der Regelstrecke hat den Wert   T ges = ";
  const std::string schluss = "\r\rDie T-Summen-Regel ist nur für Regelstrecken mit   T ges > 0   anwendbar!";
  const std::vector<std::pair<std::function<void()>, std::string>> faelle = {
      // (1 + 3s)/((1 + s)(1 + 2s)): 3 − 3 = 0.
      {[] { strecke_grad6_setzen({1, 3}, {1, 3, 2}); }, kopf + "0.00000E+000" + schluss},
      // (1 + 10s)/((1 + s)(1 + 2s)): 3 − 10.
      {[] { strecke_grad6_setzen({1, 10}, {1, 3, 2}); }, kopf + "-7.00000E+000" + schluss},
      // s/((1 + s)(1 + 2s)): a zero at the origin, K = 0.
      {[] { strecke_grad6_setzen({0, 1}, {1, 3, 2}); },
       "Die Regelstrecke hat die Konstante   K = 0 !\r\rDie Regler- Parameter der T-Summen-Regel lassen sich NICHT "
       "BERECHNEN."},
  };
  for (const auto& [setzen, text] : faelle) {
    SCOPED_TRACE(text);
    setzen();
    pruefen("tsumme_schnell");
    Ttsumme_zeilen z;
    z.anzahl = 99;
    EXPECT_FALSE(tsumme_berechnen(true, strecke_nenner, strecke_zaehler, t_summe, z));
    EXPECT_EQ(z.anzahl, 99);
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(texte()[0], text);
  }
}

// ---- Verdicts ----------------------------------------------------------------------------------------------

// The PID b row of the disturbance optimum for 1/(1 + s)³ is tested on the loop from Z1 (stable by the
// reference script); the row is installed with the catalogue's count and name and every other parameter 0.
TEST_F(Einstellregeln, ZeilePruefenSetztDenReglerUndUrteilt) {
  strecke_pt3_gleich_setzen();
  eingang_nr = 2;
  block_mit_vorgaben_setzen(6, 18);
  const Tzeilen_urteil u = regelzeile_pruefen(9, {1, 2.954058L, 1.737175L, 1.5L});
  EXPECT_TRUE(u.gebaut && !u.grad_zu_hoch);
  EXPECT_TRUE(u.stabil);
  EXPECT_EQ(block_daten[6].typ, 9);
  EXPECT_EQ(block_daten[6].anzahl, typ_katalog[9].anzpar);
  EXPECT_EQ(block_daten[6].name, kurztext(typ_katalog[9].typ, 10));
  for (long j = 5; j <= 15; ++j) EXPECT_EQ(block_daten[6].par[j], 0) << j;
  // A P controller Kp 9 on the same plant: (1 + s)³ + 9 fails Routh (3·3 < 1·10); Kp 7 passes (9 > 8).
  eingang_nr = 1;
  EXPECT_FALSE(regelzeile_pruefen(2, {9}).stabil);
  EXPECT_TRUE(regelzeile_pruefen(2, {7}).stabil);
}

}  // namespace
