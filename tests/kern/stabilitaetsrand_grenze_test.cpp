// Loops whose Nyquist curve passes through −1: the 0 dB and the −180° crossing are one point, and both margins
// must read it alike, as the limit, and beside it as the same side. Truths in closed form: P·I·PT2 c,
// G = K/(s·(1 + 2D·s/Wo + s²/Wo²)), has G(jWo) = −K/(2D·Wo), so both crossings lie at ω = Wo for K = 2D·Wo; for
// K = 2D·Wo·(1 + e), |G(jWo)| = 1 + e gives A rd = −20·log10(1 + e), and the gain crossover moves to
// ω = Wo·(1 + u), x²·((1 − x²)² + 4D²x²) = 4D²(1 + e)² with x = 1 + u, where the phase is −180° − atan(u(2 + u)/
// (2D(1 + u))). K/((s + a)(s + b)(s + c)) and the typed PT1 chains: Im G(jω) = 0 at ω² = ab + bc + ca, where
// |G| = K/Kk, Kk = (a + b + c)(ab + bc + ca) − abc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "modell/Urechne_antworten.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace rand_grenze_test {

class StabilitaetsrandGrenze : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
};

// The open loop W to X of the forward blocks 6, 7, … (each {type, parameters}), over the default range unless
// vorgaben is false (the range then as the caller set it).
struct Tblock {
  Tbyte typ;
  std::vector<extended> par;
};

Tstabilitaetsrand rand_von(const std::vector<Tblock>& bloecke, bool vorgaben = true) {
  if (vorgaben) globale_vorgaben_setzen();
  bloecke_vorgeben();
  var_block = 0;
  eingang_nr = 1;
  ausgang_nr = 4;
  long nr = 6;
  for (const Tblock& b : bloecke) test::block_mit_vorgaben_setzen(nr++, b.typ, b.par);
  kreis_geschlossen = 0;
  return stabilitaetsrand_berechnen();
}

std::vector<Tblock> p_i_pt2c(extended k, extended wo, extended d) { return {{2, {k}}, {3, {1}}, {16, {1, wo, d}}}; }

// K/((s + a)(s + b)(s + c)) as one GRAD 6 block.
std::vector<Tblock> ganzzahlig(extended k, long a, long b, long c) {
  return {{18, {1, k, 0, 0, 0, 0, 0, 0, static_cast<extended>(a * b * c), static_cast<extended>(a * b + b * c + c * a),
                static_cast<extended>(a + b + c), 1, 0, 0, 0}}};
}

long kk_von(long a, long b, long c) { return (a + b + c) * (a * b + b * c + c * a) - a * b * c; }

// The phase margin of P·I·PT2 c at K = 2D·Wo·(1 + e) in degrees: u by Newton on the crossing's equation.
extended phasenrand_pt2c(extended d, extended e) {
  extended u = e / 2;
  for (int k = 0; k < 60; ++k) {
    const extended x = 1 + u, q = u * (2 + u);  // x² − 1
    const extended f = x * x * (q * q + 4 * d * d * x * x) - 4 * d * d * (1 + e) * (1 + e);
    const extended df = 2 * x * (q * q + 4 * d * d * x * x) + x * x * (2 * q * 2 * x + 8 * d * d * x);
    const extended neu = u - f / df;
    if (neu == u) break;
    u = neu;
  }
  return -std::atan(u * (2 + u) / (2 * d * (1 + u))) * (180 / std::numbers::pi_v<extended>);
}

// At the limit: both margins +0 with the verdict grenze, the factor 1, neither red line on the page.
void an_der_grenze(const Tstabilitaetsrand& r) {
  ASSERT_TRUE(r.gerechnet);
  ASSERT_TRUE(r.durchtritt.gefunden);
  ASSERT_TRUE(r.phase_180.gefunden);
  EXPECT_EQ(r.phasenrand_urteil, Trand_urteil::grenze) << static_cast<double>(r.phasenrand);
  EXPECT_EQ(r.amplitudenrand_urteil, Trand_urteil::grenze) << static_cast<double>(r.amplitudenrand);
  EXPECT_EQ(r.phasenrand, 0);
  EXPECT_FALSE(std::signbit(r.phasenrand));
  EXPECT_EQ(r.amplitudenrand, 0);
  EXPECT_FALSE(std::signbit(r.amplitudenrand));
  EXPECT_EQ(r.faktor, 1);
  EXPECT_EQ(r.prd_text, "     0.000 °");
  EXPECT_EQ(r.ard_text, "    0.000 dB => 1.00000E+000");
  for (const Tseiten_text& t : r.seite.texte) EXPECT_EQ(t.text.find("I N S T A B I L"), std::string::npos) << t.text;
}

// Beside the limit by e (K·(1 + e)): both verdicts the sign of e, the gain margin −20·log10(1 + e) to the
// kernel's 1e-13 dB.
void neben_der_grenze(const Tstabilitaetsrand& r, extended e) {
  ASSERT_TRUE(r.gerechnet);
  ASSERT_TRUE(r.durchtritt.gefunden);
  ASSERT_TRUE(r.phase_180.gefunden);
  const Trand_urteil soll = e < 0 ? Trand_urteil::stabil : Trand_urteil::instabil;
  EXPECT_EQ(r.phasenrand_urteil, soll) << static_cast<double>(r.phasenrand);
  EXPECT_EQ(r.amplitudenrand_urteil, soll) << static_cast<double>(r.amplitudenrand);
  const extended ard = -20 * std::log10(1 + e);
  EXPECT_LE(std::fabs(r.amplitudenrand - ard), 1e-13L)
      << static_cast<double>(r.amplitudenrand) << " against " << static_cast<double>(ard);
}

// P·I·PT2 c at K = 2D·Wo over D = 2^−10 … 1 and Wo = 2^−9 … 2^9 (209 loops, every crossing inside the default
// range 1e-3 … 1e3), and K·(1 ∓ 1e-12) beside each.
TEST_F(StabilitaetsrandGrenze, PIPt2cAmKritischenWertUndDaneben) {
  for (int dx = -10; dx <= 0; ++dx) {
    for (int wx = -9; wx <= 9; ++wx) {
      const extended d = std::ldexp(1.0L, dx), wo = std::ldexp(1.0L, wx);
      for (const extended e : {0.0L, -1e-12L, 1e-12L}) {
        SCOPED_TRACE("D 2^" + std::to_string(dx) + ", Wo 2^" + std::to_string(wx) + ", e " + std::to_string(e * 1e12L) +
                     "e-12");
        const Tstabilitaetsrand r = rand_von(p_i_pt2c(2 * d * wo * (1 + e), wo, d));
        if (e == 0) {
          an_der_grenze(r);
          EXPECT_LE(std::fabs(r.durchtritt.omega / wo - 1), 2e-18L) << static_cast<double>(r.durchtritt.omega / wo - 1);
        } else {
          neben_der_grenze(r, e);
          const extended prd = phasenrand_pt2c(d, e);
          EXPECT_LE(std::fabs(r.phasenrand - prd), 1e-13L + 1e-9L * std::fabs(prd))
              << static_cast<double>(r.phasenrand) << " against " << static_cast<double>(prd);
        }
        EXPECT_LE(std::fabs(r.phase_180.omega / wo - 1), 1e-18L) << static_cast<double>(r.phase_180.omega / wo - 1);
      }
    }
  }
}

// Third-order plants with integer coefficients at their critical gain, typed as blocks or as one GRAD 6 block:
// P 3 · I · PT1 (1, 1) · PT1 (1, 0.5) (0.5s³ + 1.5s² + s + K, limit K = 3 at ω = √2), P 6 · I · PT1 (1, 0.5) ·
// PT1 (1, 0.25) (K = 6, ω = √8), P 8 on three PT1 (1, 1) (K = 8, ω = √3), K/((s + a)(s + b)(s + c)) with K = Kk,
// and K/((s + a)(s² + b·s + c)): s³ + (a + b)s² + (ab + c)s + ac + K, limit K = (a + b)(ab + c) − ac at
// ω² = ab + c, beside the lightly damped pair for small b. (s + 2)²(s + 24) has its limit at ω = 10, over
// 1 … 100 the middle sweep point (within the rounding of its product).
TEST_F(StabilitaetsrandGrenze, GanzzahligeStreckenAmKritischenWertUndDaneben) {
  struct fall {
    const char* was;
    std::vector<Tblock> (*kreis)(extended k);
    extended kk, omega;
    int dekade_min = -3, dekaden = 6;
  };
  const auto paar = [](extended k, long a, long b, long c) {
    return std::vector<Tblock>{{18, {1, k, 0, 0, 0, 0, 0, 0, static_cast<extended>(a * c),
                                     static_cast<extended>(a * b + c), static_cast<extended>(a + b), 1, 0, 0, 0}}};
  };
  static decltype(paar) paar_von = paar;
  const fall faelle[] = {
      {"P·I·PT1 (1, 1)·PT1 (1, 0.5)",
       [](extended k) { return std::vector<Tblock>{{2, {k}}, {3, {1}}, {13, {1, 1}}, {13, {1, 0.5L}}}; }, 3,
       std::sqrt(2.0L)},
      {"P·I·PT1 (1, 0.5)·PT1 (1, 0.25)",
       [](extended k) { return std::vector<Tblock>{{2, {k}}, {3, {1}}, {13, {1, 0.5L}}, {13, {1, 0.25L}}}; }, 6,
       std::sqrt(8.0L)},
      {"P·PT1 (1, 1)³", [](extended k) { return std::vector<Tblock>{{2, {k}}, {13, {1, 1}}, {13, {1, 1}}, {13, {1, 1}}}; },
       8, std::sqrt(3.0L)},
      {"K/((s + 1)(s + 10)(s + 100))", [](extended k) { return ganzzahlig(k, 1, 10, 100); },
       static_cast<extended>(kk_von(1, 10, 100)), std::sqrt(1110.0L)},
      {"K/((s + 2)(s + 3)(s + 5))", [](extended k) { return ganzzahlig(k, 2, 3, 5); },
       static_cast<extended>(kk_von(2, 3, 5)), std::sqrt(31.0L)},
      {"K/((s + 1)(s + 1)(s + 40))", [](extended k) { return ganzzahlig(k, 1, 1, 40); },
       static_cast<extended>(kk_von(1, 1, 40)), std::sqrt(81.0L)},
      {"K/((s + 2)(s + 2)(s + 24))", [](extended k) { return ganzzahlig(k, 2, 2, 24); },
       static_cast<extended>(kk_von(2, 2, 24)), 10},
      {"K/((s + 2)(s + 2)(s + 24)) over 1 … 100", [](extended k) { return ganzzahlig(k, 2, 2, 24); },
       static_cast<extended>(kk_von(2, 2, 24)), 10, 0, 2},
      {"K/((s + 1)(s² + s + 100))", [](extended k) { return paar_von(k, 1, 1, 100); }, 2 * 101 - 100,
       std::sqrt(101.0L)},
      {"K/((s + 3)(s² + s + 4000))", [](extended k) { return paar_von(k, 3, 1, 4000); }, 4 * 4003 - 12000,
       std::sqrt(4003.0L)},
  };
  for (const fall& f : faelle) {
    for (const extended e : {0.0L, -1e-12L, 1e-12L}) {
      SCOPED_TRACE(std::string(f.was) + ", e " + std::to_string(e * 1e12L) + "e-12");
      std::vector<Tblock> bloecke = f.kreis(f.kk * (1 + e));
      globale_vorgaben_setzen();
      omega_min = std::pow(10.0L, f.dekade_min);
      anzahl_dekaden = static_cast<Tbyte>(f.dekaden);
      const Tstabilitaetsrand r = rand_von(bloecke, false);
      if (e == 0) {
        an_der_grenze(r);
        EXPECT_LE(std::fabs(r.durchtritt.omega / f.omega - 1), 1e-17L);
      } else {
        neben_der_grenze(r, e);
      }
      EXPECT_LE(std::fabs(r.phase_180.omega / f.omega - 1), 1e-17L);
    }
  }
}

// A touch of 0 dB at −180°: P −1 · DT 1 (Kd, 0) · PT2 c (1, Wo, D) is −Kd·s/(1 + 2D·s/Wo + s²/Wo²), whose
// magnitude peaks at ω = Wo with Kd·Wo/(2D), where the phase passes −180°. Kd = 2D/Wo puts the peak on 0 dB:
// the magnitude only touches the line where the phase crosses its own, the limit for both margins (the
// refinement on the kernel's signs alone meets such a touch to 1e-9 of ω, where the phase margin is ±1e-6°).
// Kd·(1 + e): |G(jWo)| = 1 + e; for e > 0 the last 0 dB crossing is x = D·s + √(D²s² + 1) with s = √(2e + e²),
// where the phase is −180° − atan s, for any D; for e < 0 the magnitude stays below 0 dB.
TEST_F(StabilitaetsrandGrenze, BeruehrungVon0dBBeiMinus180Grad) {
  for (int dx = -6; dx <= 0; ++dx) {
    for (int wx = -3; wx <= 3; ++wx) {
      const extended d = std::ldexp(1.0L, dx), wo = std::ldexp(1.0L, wx);
      for (const extended e : {0.0L, -1e-12L, 1e-12L}) {
        SCOPED_TRACE("D 2^" + std::to_string(dx) + ", Wo 2^" + std::to_string(wx) + ", e " + std::to_string(e * 1e12L) +
                     "e-12");
        const Tstabilitaetsrand r = rand_von({{2, {-1}}, {6, {2 * d / wo * (1 + e), 0}}, {16, {1, wo, d}}});
        ASSERT_TRUE(r.gerechnet);
        ASSERT_TRUE(r.phase_180.gefunden);
        EXPECT_LE(std::fabs(r.phase_180.omega / wo - 1), 1e-18L);
        if (e == 0) {
          an_der_grenze(r);
          EXPECT_LE(std::fabs(r.durchtritt.omega / wo - 1), 1e-18L) << static_cast<double>(r.durchtritt.omega / wo - 1);
        } else if (e < 0) {
          EXPECT_FALSE(r.durchtritt.gefunden);
          EXPECT_TRUE(r.betrag_stets_unter);
          EXPECT_EQ(r.amplitudenrand_urteil, Trand_urteil::stabil);
          EXPECT_LE(std::fabs(r.amplitudenrand + 20 * std::log10(1 + e)), 1e-13L);
        } else {
          neben_der_grenze(r, e);
          const extended s = std::sqrt(2 * e + e * e), x = d * s + std::sqrt(d * d * s * s + 1);
          EXPECT_LE(std::fabs(r.durchtritt.omega / (wo * x) - 1), 1e-12L);
          const extended prd = -std::atan(s) * (180 / std::numbers::pi_v<extended>);
          // Beside a touch the magnitude crosses with a slope of only √(8e)/D: the extended form's 1e-17 dB leave the
          // crossing 1e-12·D of ω uncertain, and the phase, falling by 1/D rad per unit of ln ω, 5e-11°.
          EXPECT_LE(std::fabs(r.phasenrand - prd), 1e-6L * std::fabs(prd)) << static_cast<double>(r.phasenrand);
        }
      }
    }
  }
}

// Property over generated loops whose phase falls through −180° once and whose last 0 dB crossing lies beside the
// resonance (so the Nyquist criterion makes both margins one verdict): P·I·PT2 c with D = 10^U(−3, 0) and
// Wo = 10^U(−2, 2) typed to three digits, and K/((1 + T1·s)(1 + T2·s)(1 + T3·s)) with T = 10^U(−2, 1) typed to
// three digits, each at its critical gain (2D·Wo, and (T1 + T2 + T3)(1/T1 + 1/T2 + 1/T3) − 1) times 1 + e:
// e = 0, e = ±10^U(−18, −14) (the band where the crossings' own uncertainty decides) and e = ±10^U(−12, −3). The
// two margins never contradict each other, and from |e| = 1e-12 on their verdict is the sign of e.
TEST_F(StabilitaetsrandGrenze, ErzeugteKreiseDieRaenderWidersprechenSichNie) {
  std::mt19937_64 zufall(20261217);
  const auto gleich = [&zufall](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
  const auto getippt = [](double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3g", x);
    return std::strtold(t, nullptr);
  };
  int grenzen = 0;
  for (int fall = 0; fall < 400; ++fall) {
    const int art = fall % 5;
    extended e = 0;
    if (art == 1 || art == 2) e = (art == 1 ? -1 : 1) * std::pow(10.0L, static_cast<extended>(gleich(-18, -14)));
    if (art == 3 || art == 4) e = (art == 3 ? -1 : 1) * std::pow(10.0L, static_cast<extended>(gleich(-12, -3)));
    std::vector<Tblock> bloecke;
    std::string was;
    if (fall % 2 == 0) {
      const extended d = getippt(std::pow(10.0, gleich(-3, 0))), wo = getippt(std::pow(10.0, gleich(-2, 2)));
      bloecke = p_i_pt2c(2 * d * wo * (1 + e), wo, d);
      was = "P I PT2 c, D " + std::to_string(static_cast<double>(d)) + ", Wo " + std::to_string(static_cast<double>(wo));
    } else {
      extended t[3], summe = 0, kehr = 0;
      for (extended& ti : t) {
        ti = getippt(std::pow(10.0, gleich(-2, 1)));
        summe += ti;
        kehr += 1 / ti;
      }
      bloecke = {{2, {(summe * kehr - 1) * (1 + e)}}, {13, {1, t[0]}}, {13, {1, t[1]}}, {13, {1, t[2]}}};
      was = "PT1 chain " + std::to_string(static_cast<double>(t[0])) + ", " + std::to_string(static_cast<double>(t[1])) +
            ", " + std::to_string(static_cast<double>(t[2]));
    }
    char e_text[32];
    std::snprintf(e_text, sizeof e_text, ", e %.3g", static_cast<double>(e));
    SCOPED_TRACE(was + e_text);
    const Tstabilitaetsrand r = rand_von(bloecke);
    ASSERT_TRUE(r.gerechnet);
    ASSERT_TRUE(r.phase_180.gefunden);
    if (!r.durchtritt.gefunden) {
      // A small K·(1 + e) below the limit: the integrator's crossing below the range, the resonance's peak below
      // 0 dB. Then the magnitude stays below 0 dB, and the gain margin says stable.
      EXPECT_LT(e, 0);
      EXPECT_TRUE(r.betrag_stets_unter);
      EXPECT_EQ(r.amplitudenrand_urteil, Trand_urteil::stabil);
      continue;
    }
    EXPECT_EQ(r.phasenrand_urteil, r.amplitudenrand_urteil)
        << "PHI rd " << static_cast<double>(r.phasenrand) << ", A rd " << static_cast<double>(r.amplitudenrand);
    if (std::fabs(e) >= 1e-12L) {
      EXPECT_EQ(r.amplitudenrand_urteil, e < 0 ? Trand_urteil::stabil : Trand_urteil::instabil)
          << static_cast<double>(r.amplitudenrand);
    }
    if (r.amplitudenrand_urteil == Trand_urteil::grenze) ++grenzen;
  }
  // The typed loops at e = 0 lie within the rounding of their stored values of the limit.
  EXPECT_GT(grenzen, 60);
}

// Loops beside the limit by less than the response resolves, P·I·PT2 c at K = 2D·Wo·(1 + e) with e = ±10^(−17 …
// −15) in steps of 10^(1/40): there each margin alone is either the limit or a sign, and the two margins of a loop
// must still not contradict each other; where one reads the limit, a stable or unstable other is a contradiction.
TEST_F(StabilitaetsrandGrenze, KnappNebenDerGrenzeWidersprechenSichNie) {
  for (const int dx : {-10, -4, 0}) {
    for (const int wx : {-3, 0, 5}) {
      const extended d = std::ldexp(1.0L, dx), wo = std::ldexp(1.0L, wx);
      for (int k = 0; k <= 80; ++k) {
        for (const int vorzeichen : {-1, 1}) {
          const extended e = vorzeichen * std::pow(10.0L, -17 + k / 40.0L);
          char was[80];
          std::snprintf(was, sizeof was, "D 2^%d, Wo 2^%d, e %.3Lg", dx, wx, e);
          SCOPED_TRACE(was);
          const Tstabilitaetsrand r = rand_von(p_i_pt2c(2 * d * wo * (1 + e), wo, d));
          ASSERT_TRUE(r.gerechnet);
          ASSERT_TRUE(r.durchtritt.gefunden);
          ASSERT_TRUE(r.phase_180.gefunden);
          EXPECT_EQ(r.phasenrand_urteil, r.amplitudenrand_urteil)
              << "PHI rd " << static_cast<double>(r.phasenrand) << ", A rd " << static_cast<double>(r.amplitudenrand);
          // Wrong side: never the sign opposite to e.
          EXPECT_NE(r.amplitudenrand_urteil, e < 0 ? Trand_urteil::instabil : Trand_urteil::stabil);
        }
      }
    }
  }
}

}  // namespace rand_grenze_test
