// The Laplace transform of the time-function page: single summands and sums against sympy's laplace_transform,
// the normal form (merging, cancelling, grouping by pole), the refusals, the round trip through the conversion
// chain, and the cell texts of the page's grid.
#include "umrechnung/Ulaplace_kern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

struct zeile {
  Tbyte typ;
  extended konst;
  int n;
  extended alpha, beta, phi;
};

struct fall {
  const char* name;
  std::vector<zeile> zeilen;  // rows 1, 2, … of the table
  std::vector<extended> Z, N;  // ascending powers of s, N monic
};

const extended w3 = std::numbers::sqrt3_v<extended>;

// Reference values: tests/kern/laplace_referenz.py (sympy's laplace_transform, cancelled, N made monic).
const std::vector<fall> faelle = {
    {"e^-2t cos 3t", {{1, 1, 0, -2, 3, 90}}, {2, 1}, {13, 4, 1}},
    {"sin t", {{1, 1, 0, 0, 1, 0}}, {1}, {1, 0, 1}},
    {"3 t e^-t", {{2, 3, 1, -1, 0, 90}}, {3}, {1, 2, 1}},
    {"type 1 with BETA 0 reduced: 4 t^2 e^-3t sin 30°", {{1, 4, 2, -3, 0, 30}}, {4}, {27, 27, 9, 1}},
    {"type 4: 3", {{4, 3, 0, 0, 0, 90}}, {3}, {0, 1}},
    {"type 3: t^2", {{3, 1, 2, 0, 0, 90}}, {2}, {0, 0, 0, 1}},
    {"type 2: e^-2t", {{2, 1, 0, -2, 0, 90}}, {1}, {2, 1}},
    {"sin t + t sin(t + 30°): one group over (s^2 + 1)^2",
     {{1, 1, 0, 0, 1, 0}, {1, 1, 1, 0, 1, 30}},
     {0.5L, w3, 1.5L},
     {1, 0, 2, 0, 1}},
    {"2 t^3 e^-t sin(2t + 60°)",
     {{1, 2, 3, -1, 2, 60}},
     {-216.74613391789284633L, -505.26141319818360549L, -43.061487217438747701L, 89.569219381653055045L,
      10.392304845413263761L},
     {625, 1000, 1100, 760, 406, 152, 44, 8, 1}},
    {"-1.5 t^4 e^(0.5t) sin(0.75t - 20°)",
     {{1, -1.5L, 4, 0.5L, 0.75L, -20}},
     {18.255587242621490151L, -107.90403155863845843L, 40.925773158230172732L, 215.23974148805753123L,
      -157.64031670540781782L, 12.312725159724074390L},
     {0.35409259796142578125L, -2.1790313720703125L, 7.5428009033203125L, -17.3291015625L, 29.23095703125L,
      -37.0546875L, 35.9765625L, -26.25L, 14.0625L, -5, 1}},
    {"e^-t + 2 t e^-t: one group over (s + 1)^2", {{2, 1, 0, -1, 0, 90}, {2, 2, 1, -1, 0, 90}}, {3, 1}, {1, 2, 1}},
    {"1 + e^-t: two groups", {{2, 1, 0, -1, 0, 90}, {4, 1, 0, 0, 0, 90}}, {1, 2}, {0, 1, 1}},
    {"sin(-t): a negative BETA keeps its sign", {{1, 1, 0, 0, -1, 0}}, {-1}, {1, 0, 1}},
    {"2 t + 3 e^-t cos 2t - t^2 e^-t: three groups",
     {{1, 3, 0, -1, 2, 90}, {2, -1, 2, -1, 0, 90}, {3, 2, 1, 0, 0, 90}},
     {10, 34, 37, 36, 26, 14, 3},
     {0, 0, 5, 17, 22, 14, 5, 1}},
    // Merged before the transform: e^-2t as type 2 and as type 1 with BETA 0, PHI 90 add up to 3 e^-2t; a
    // type-2 row with ALPHA 0 and a type-1 row with ALPHA, BETA 0 are pure powers, t + 2t = 3t.
    {"like summands of different types merged",
     {{2, 1, 0, -2, 0, 90}, {1, 2, 0, -2, 0, 90}, {2, 1, 1, 0, 0, 90}, {1, 2, 1, 0, 0, 90}},
     {6, 3, 3},
     {0, 0, 2, 1}},
    // A row whose type fixes values ignores what the arrays hold: type 3 with ALPHA 5 is t^1 still, type 4 with
    // N 3 is a constant.
    {"fixed values of the types", {{3, 1, 1, 5, 7, 10}, {4, 2, 3, -1, 1, 0}}, {1, 2}, {0, 0, 1}},
    // A row with KONST 0 takes no part.
    {"KONST 0 dropped", {{2, 1, 0, -2, 0, 90}, {1, 0, 2, -1, 4, 33}}, {1}, {2, 1}},
};

// Equal within 1e-15 of max(1, |soll|): closed forms in extended arithmetic, the largest coefficients of the
// cases a few hundred.
bool nahe(extended ist, extended soll) { return std::fabs(ist - soll) <= 1e-15L * std::max<extended>(1, std::fabs(soll)); }

class Laplace : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    zeit_zeilen_leeren();
    typen.fuellen(0);
  }
  void tabelle(const std::vector<zeile>& zeilen) {
    zeit_zeilen_leeren();
    typen.fuellen(0);
    int n = 0;
    for (const zeile& z : zeilen) {
      ++n;
      typen[n] = z.typ;
      zeit_konst[n] = z.konst;
      zeit_potenz[n] = static_cast<Tbyte>(z.n);
      zeit_alpha[n] = z.alpha;
      zeit_beta[n] = z.beta;
      zeit_phi[n] = z.phi;
    }
  }
  // The five arrays, to show that a run leaves them as they were.
  struct stand {
    feld<extended, 1, 20> k, a, b, p;
    feld<Tbyte, 1, 20> n;
    bool operator==(const stand&) const = default;
  };
  static stand jetzt() { return {zeit_konst, zeit_alpha, zeit_beta, zeit_phi, zeit_potenz}; }
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : aufnahme.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  Tzeit_typen typen{};
  meldungs_rekorder_aktiv aufnahme;
};

void polynom_pruefen(const Tpolynom& ist, const std::vector<extended>& soll, const char* name) {
  for (int i = 0; i <= 22; ++i) {
    const extended s = i < static_cast<int>(soll.size()) ? soll[static_cast<std::size_t>(i)] : 0;
    EXPECT_TRUE(nahe(ist[i], s)) << name << "[" << i << "] = " << static_cast<double>(ist[i]) << ", soll "
                                 << static_cast<double>(s);
  }
}

}  // namespace

TEST_F(Laplace, TransformierteGleichDenBekannten) {
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    tabelle(f.zeilen);
    const stand vorher = jetzt();
    const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
    ASSERT_TRUE(u.ok) << u.meldung;
    EXPECT_EQ(u.nn, static_cast<int>(f.N.size()) - 1);
    polynom_pruefen(zaehler_koeffizienten, f.Z, "Z");
    polynom_pruefen(nenner_koeffizienten, f.N, "N");
    EXPECT_TRUE(jetzt() == vorher);
    EXPECT_TRUE(texte().empty());
  }
}

// The angle's sine and cosine are exact at whole multiples of 90°: sin(t + 90°) is s/(s^2 + 1) with a numerator
// constant of exactly 0, so the conversion finds its zero at the origin and not beside it.
TEST_F(Laplace, VielfacheVon90GradExakt) {
  Tpolynom Z{}, N{};
  ASSERT_TRUE(zeit_summand_laplace(1, 1, 0, 0, 1, 90, Z, N));
  EXPECT_EQ(Z[0], 0);
  EXPECT_EQ(Z[1], 1);
  ASSERT_TRUE(zeit_summand_laplace(1, 2, 0, 0, 1, -180, Z, N));  // 2 sin(t − 180°) = −2 sin t
  EXPECT_EQ(Z[0], -2);
  EXPECT_EQ(Z[1], 0);
  // A type-1 row with BETA 0 and PHI 180 (or 0) is K·t^N·e^(at)·0: nothing is left to transform.
  tabelle({{1, 5, 1, -1, 0, 180}, {1, 5, 1, -1, 0, 0}});
  const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
  EXPECT_FALSE(u.ok);
}

// Rows of another pole between two damped sines of the same (ALPHA, BETA) keep them in separate groups: the
// factor s^2 + 1 stands once per group in N, and nn counts it twice.
TEST_F(Laplace, GetrennteGruppenDesselbenPolsBleibenUngekuerzt) {
  // The exponential is written out before the damped sines, and sin t and sin(t + 90°) = cos t, of two
  // reference rows, then stand side by side: one group of s^2 + 1.
  tabelle({{1, 1, 0, 0, 1, 0}, {2, 1, 0, -1, 0, 90}, {1, 1, 0, 0, 1, 90}});
  Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
  ASSERT_TRUE(u.ok);
  EXPECT_EQ(u.nn, 3);
  // 1/(s + 1) + (1 + s)/(s^2 + 1): Z = 1·(s^2 + 1) + (s + 1)(s + 1) = 2 s^2 + 2 s + 2, N = (s + 1)(s^2 + 1).
  polynom_pruefen(zaehler_koeffizienten, {2, 2, 2}, "Z");
  polynom_pruefen(nenner_koeffizienten, {1, 1, 1, 1}, "N");

  // sin t, e^−t·sin t and sin(t − 90°) = −cos t: the damped sines are written out by reference row, so
  // e^−t·sin t stands between the two of s^2 + 1: three groups.
  tabelle({{1, 1, 0, 0, 1, 0}, {1, 1, 0, -1, 1, 0}, {1, 1, 0, 0, 1, -90}});
  u = zeit_laplace_berechnen(typen);
  ASSERT_TRUE(u.ok);
  EXPECT_EQ(u.nn, 6);
  // 1/(s^2+1) + 1/(s^2+2s+2) − s/(s^2+1) over (s^2+1)(s^2+2s+2)(s^2+1): by hand,
  // Z = (s^2+2s+2)(s^2+1) + (s^2+1)^2 − s(s^2+1)(s^2+2s+2)
  //   = (s^4+2s^3+3s^2+2s+2) + (s^4+2s^2+1) − (s^5+2s^4+3s^3+2s^2+2s)
  //   = −s^5 + 0 s^4 − s^3 + 3 s^2 + 0 s + 3;
  // N = (s^2+1)^2 (s^2+2s+2) = s^6 + 2s^5 + 4s^4 + 4s^3 + 5s^2 + 2s + 2.
  polynom_pruefen(zaehler_koeffizienten, {3, 0, 3, -1, 0, -1}, "Z");
  polynom_pruefen(nenner_koeffizienten, {2, 2, 5, 4, 4, 2, 1}, "N");
}

TEST_F(Laplace, AbgelehntVorDerRechnungUndTabelleUnveraendert) {
  const auto grad_text = [](int nn) {
    return "DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD !\r\r    Der Grad des "
           "NENNER-POLYNOMS [ hier nn = " +
           std::to_string(nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r";
  };
  std::vector<zeile> zehn;
  for (int i = 1; i <= 10; ++i) zehn.push_back({1, 1, 0, -static_cast<extended>(i), 1, 0});
  struct abgelehnt {
    const char* name;
    std::vector<zeile> zeilen;
    bool angenommen;
    int nn;
  };
  std::vector<zeile> elf = zehn;
  elf.push_back({1, 1, 0, -11, 1, 0});
  const std::vector<abgelehnt> liste = {
      {"ten damped sines: nn = 20", zehn, true, 20},
      {"eleven: nn = 22", elf, false, 22},
      {"one damped sine with N = 4: nn = 10", {{1, 1, 4, -1, 2, 0}}, true, 10},
      {"three of them: nn = 30", {{1, 1, 4, -1, 2, 0}, {1, 1, 4, -2, 2, 0}, {1, 1, 4, -3, 2, 0}}, false, 30},
      {"empty table", {}, false, 0},
      {"rows typed, every KONST 0", {{1, 0, 0, -1, 1, 0}, {4, 0, 0, 0, 0, 90}}, false, 0},
      {"t^2 and -t^2 cancel", {{3, 1, 2, 0, 0, 90}, {3, -1, 2, 0, 0, 90}}, false, 0},
  };
  for (const abgelehnt& a : liste) {
    SCOPED_TRACE(a.name);
    tabelle(a.zeilen);
    const stand vorher = jetzt();
    zaehler_koeffizienten.fuellen(7);
    nenner_koeffizienten.fuellen(7);
    const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
    EXPECT_EQ(u.ok, a.angenommen) << u.meldung;
    EXPECT_EQ(u.nn, a.nn);
    EXPECT_TRUE(jetzt() == vorher);
    if (a.angenommen) {
      EXPECT_EQ(polynom_grad(nenner_koeffizienten), a.nn);
      continue;
    }
    if (a.nn > 0) {
      EXPECT_EQ(u.meldung, grad_text(a.nn));
    } else {
      EXPECT_NE(u.meldung.find("IDENTISCH   N U L L"), std::string::npos) << u.meldung;
    }
    EXPECT_EQ(zaehler_koeffizienten[0], 7);  // nothing computed, nothing written
    EXPECT_EQ(nenner_koeffizienten[22], 7);
  }
}

// Coefficients beyond the range of the conversion's numbers are refused, not handed on. The cells keep every
// value within ±1E+99, which stays far inside; values set past the cells overflow.
TEST_F(Laplace, KoeffizientenAusserhalbDesZahlenbereichs) {
  tabelle({{1, 1e99L, 4, -1e99L, 1e99L, 10}, {1, 1e99L, 4, -2e99L, 1e99L, 10}});
  ASSERT_TRUE(zeit_laplace_berechnen(typen).ok);
  tabelle({{1, 1e4000L, 4, -1e200L, 1e200L, 10}});
  nenner_koeffizienten.fuellen(7);
  const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
  EXPECT_FALSE(u.ok);
  EXPECT_NE(u.meldung.find("AUSSERHALB DES ZAHLENBEREICHS"), std::string::npos);
  EXPECT_EQ(nenner_koeffizienten[0], 7);
}

// 5·e^−t·sin(2t + 30°) through the transform and the whole conversion chain comes back as the one summand of
// the result page's time box.
TEST_F(Laplace, RundreiseDurchDieUmrechnung) {
  struct rundreise {
    zeile z;
    bool schwingung;
    extended faktor, alpha, beta, phase;
    int potenz;
  };
  const std::vector<rundreise> faelle_r = {
      {{1, 5, 0, -1, 2, 30}, true, 5, -1, 2, 30, 0},
      {{1, -2, 1, -0.5L, 3, -75}, true, 2, -0.5L, 3, 105, 1},  // −2 sin(x − 75°) = 2 sin(x + 105°)
      {{2, 4, 2, -3, 0, 90}, false, 4, -3, 0, 0, 2},
  };
  for (const rundreise& r : faelle_r) {
    SCOPED_TRACE(static_cast<double>(r.z.konst));
    tabelle({r.z});
    ASSERT_TRUE(zeit_laplace_berechnen(typen).ok);
    ASSERT_TRUE(summe_umrechnen());
    const std::vector<Tzeit_summand> s = zeit_summanden_bilden();
    ASSERT_EQ(s.size(), static_cast<std::size_t>(r.potenz + 1));
    // The leading power carries the whole summand; the lower powers of the pole vanish.
    const Tzeit_summand& h = s.front();
    EXPECT_EQ(h.schwingung, r.schwingung);
    EXPECT_EQ(h.potenz, r.potenz);
    EXPECT_NEAR(static_cast<double>(h.faktor), static_cast<double>(r.faktor), 1e-9);
    EXPECT_NEAR(static_cast<double>(h.alpha), static_cast<double>(r.alpha), 1e-9);
    EXPECT_NEAR(static_cast<double>(h.beta), static_cast<double>(r.beta), 1e-9);
    if (r.schwingung) {
      EXPECT_NEAR(static_cast<double>(h.phase_grad), static_cast<double>(r.phase), 1e-9);
    }
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_NEAR(static_cast<double>(s[i].faktor), 0, 1e-9) << i;
    EXPECT_TRUE(texte().empty());
  }
}

TEST_F(Laplace, ZellenTexteUndFesteWerteDerTypen) {
  zeit_konst[5] = 2;
  zeit_potenz[5] = 3;
  zeit_alpha[5] = -1;
  zeit_beta[5] = -0.5L;
  zeit_phi[5] = 30;
  const std::array<std::string, 5> t = zeit_zeile_texte(5);
  EXPECT_EQ(t[0], "+2.00000000000E+000");
  EXPECT_EQ(t[1], "   3");
  EXPECT_EQ(t[2], " -1.00000000000E+000");
  EXPECT_EQ(t[3], "  5.00000000000E-001");  // shown without its sign
  EXPECT_EQ(t[4], "    30.000");
  zeit_konst[5] = -0.25L;
  zeit_alpha[5] = 0;
  zeit_beta[5] = 0;
  zeit_phi[5] = 0;
  const std::array<std::string, 5> n = zeit_zeile_texte(5);
  EXPECT_EQ(n[0], "-2.50000000000E-001");
  EXPECT_EQ(n[2], "  0.0000000000");
  EXPECT_EQ(n[3], "  0.0000000000");
  EXPECT_EQ(n[4], "      0.000");
  EXPECT_EQ(zeit_zeile_texte(1)[0], "  0.0000000000");
  EXPECT_EQ(zeit_start_texte(), (std::array<std::string, 5>{"  0.0000000000", "   0", "  0.0000000000",
                                                             "   0.0000000000", "    90.000"}));

  // What each type fixes.
  struct fest {
    Tbyte typ;
    int n;
    extended a, b, p;
  };
  for (const fest& f : std::vector<fest>{{1, 3, 5, 7, 11}, {2, 3, 5, 0, 90}, {3, 3, 0, 0, 90}, {4, 0, 0, 0, 90}}) {
    zeit_potenz[2] = 3;
    zeit_alpha[2] = 5;
    zeit_beta[2] = 7;
    zeit_phi[2] = 11;
    zeit_typ_festlegen(2, f.typ);
    EXPECT_EQ(zeit_potenz[2], f.n) << int{f.typ};
    EXPECT_EQ(zeit_alpha[2], f.a) << int{f.typ};
    EXPECT_EQ(zeit_beta[2], f.b) << int{f.typ};
    EXPECT_EQ(zeit_phi[2], f.p) << int{f.typ};
  }
}

// The power cell takes 0..4 as typed; a negative power has no transform and is refused, not turned positive.
TEST_F(Laplace, PotenzZelle) {
  struct fall {
    const char* text;
    bool gueltig;
    int wert;
  };
  for (const fall& f : {fall{"0", true, 0}, fall{" 3", true, 3}, fall{"+4", true, 4}, fall{"-0", true, 0},
                        fall{"-1", false, 0}, fall{"-4", false, 0}, fall{"5", false, 0}, fall{"1.5", false, 0},
                        fall{"1,5", false, 0}, fall{"", false, 0}, fall{"3 ", false, 0}, fall{"99999999999", false, 0}}) {
    const Tzelle z = zeit_potenz_lesen(f.text);
    EXPECT_EQ(z.gueltig, f.gueltig) << f.text;
    EXPECT_EQ(z.wert, f.wert) << f.text;
    EXPECT_EQ(z.text, f.text);
  }
}

TEST_F(Laplace, FrageUndHinweisTexte) {
  EXPECT_EQ(zeit_null_frage(12),
            "IN DER ZEILE NR.  12  HAT DIE KONSTANTE DEN WERT   N U L L !\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE "
            "ZEILE IGNORIERT.\r\r  MÖCHTEN SIE EINEN ANDEREN WERT FÜR  KONST  EINGEBEN?\r");
  meldung_erst_typ_waehlen();
  EXPECT_EQ(texte(), std::vector<std::string>{"Sie können erst dann einen Wert eingeben, wenn Sie\r\r    den Typ für "
                                              "diese Zeile ausgewählt haben !\r"});
}
