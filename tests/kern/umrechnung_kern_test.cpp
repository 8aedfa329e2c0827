// The conversion chain sum form → product form → partial fractions → summands of f(t), the checks of the
// sum-form page, the grid cells' entry rule, the error boxes of the grids and the result page's texts.
#include "umrechnung/Uumrechnung_kern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

using namespace zadov;

namespace {

// Text of the single box that the root-finding path records when it stops; the test that refuses
// more than 22 roots expects exactly this one message and nothing else.
const std::string problem = "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !";

// Index i holds the coefficient of s^i, and the polynomial starts zeroed, so every power past the
// vector stays 0; {1, 0, 1} gives 1 + s^2, and an empty vector gives the zero polynomial that the
// sum-form checks refuse.
Tpolynom polynom(const std::vector<extended>& k) {
  Tpolynom p{};
  for (std::size_t i = 0; i < k.size(); ++i) p[static_cast<long>(i)] = k[i];
  return p;
}

// Equal within 1e-12 of max(1, |soll|): the roots come from 72-digit arithmetic rounded to extended, the
// residues from products over those roots.
bool nahe(extended ist, extended soll) {
  // The tolerance is absolute below magnitude 1 and relative above it: soll = 0.001 allows 1e-12,
  // soll = 1e6 allows 1e-6, so expected zero real or imaginary parts are still comparable.
  return std::fabs(ist - soll) <= 1e-12L * std::max<extended>(1, std::fabs(soll));
}

// One expected root with its multiplicity; a conjugate pair is written once, with im > 0.
struct wurzel {
  extended re, im;
  int m;
};
// An expected partial-fraction pole; r[k - 1] holds the real and imaginary part of its residue of
// power k, so r must have at least m entries.
struct pbz_pol {
  extended re, im;
  int m;
  std::vector<std::pair<extended, extended>> r;  // R[p][1], R[p][2], …
};
// An expected summand of f(t); schwingung marks the damped sine form, where beta is the frequency
// and phase is compared in degrees against phase_grad.
struct summand {
  bool schwingung;
  extended faktor;
  int potenz;
  extended alpha, beta, phase;
};

// Ranks a root for the order check: 1 simple and 2 multiple with real part 0, 3 simple and 4
// multiple real, 5 simple and 6 multiple with im > 0. A root with im < 0 is ranked by its real
// part alone.
int klasse_von(const wurzel& w) {
  if (w.im > 0) return w.m == 1 ? 5 : 6;
  if (w.re == 0) return w.m == 1 ? 1 : 2;
  return w.m == 1 ? 3 : 4;
}

// Copies the occupied slots 1 … 22 in stored order and skips those of multiplicity 0, so a gap
// vanishes here; produktform_pruefen therefore tests the slots for gaps on its own.
std::vector<wurzel> liste(const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& v) {
  std::vector<wurzel> l;
  for (int i = 1; i <= 22; ++i)
    if (v[i] != 0) l.push_back({re[i], im[i], v[i]});
  return l;
}

// The occupied entries form a prefix, their classes do not fall, and they are the expected roots.
void produktform_pruefen(const std::vector<wurzel>& ist, const Tvielfachheiten& v, std::vector<wurzel> soll,
                         const char* was) {
  SCOPED_TRACE(was);
  // With n roots found, slots 1 … n must all be occupied; a root stored after an empty slot makes
  // one of these zero.
  for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_NE(v[static_cast<long>(i + 1)], 0) << "Lücke vor " << i + 1;
  // Neighbours only need non-falling classes; within one class any order passes this check.
  for (std::size_t i = 1; i < ist.size(); ++i) EXPECT_LE(klasse_von(ist[i - 1]), klasse_von(ist[i])) << i;
  ASSERT_EQ(ist.size(), soll.size());
  for (const wurzel& w : ist) {
    // Each found root must match one still unused expected root in both parts and in multiplicity;
    // erasing it makes duplicates count once each.
    const auto it = std::find_if(soll.begin(), soll.end(), [&](const wurzel& s) {
      return nahe(w.re, s.re) && nahe(w.im, s.im) && w.m == s.m;
    });
    EXPECT_NE(it, soll.end()) << static_cast<double>(w.re) << " " << static_cast<double>(w.im) << " m " << w.m;
    if (it != soll.end()) soll.erase(it);
  }
}

// One conversion case: Z and N as coefficients by power, qz and qn the product-form constants, and
// gz_nach_kuerzen the numerator degree left after the conversion has cancelled zeros against
// poles.
struct fall {
  const char* name;
  std::vector<extended> Z, N;
  extended qz, qn;
  std::vector<wurzel> nullstellen, pole;
  std::vector<pbz_pol> pbz;
  std::vector<summand> summanden;
  int gz_nach_kuerzen;
};

class Umrechnung : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from the global defaults and '.' as the display separator, which the
    // number texts of the result page rely on.
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
  // Static because it only writes the global coefficient arrays and runs the conversion on them;
  // its result is that of summe_umrechnen.
  static bool umrechnen(const std::vector<extended>& Z, const std::vector<extended>& N) {
    zaehler_koeffizienten = polynom(Z);
    nenner_koeffizienten = polynom(N);
    return summe_umrechnen();
  }
  // Texts of the recorded boxes in recording order, for comparison with whole vectors.
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : aufnahme.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  // Records boxes and beeps instead of showing them, for as long as the fixture lives.
  meldungs_rekorder_aktiv aufnahme;
};

// Values of the partial fractions and summands: tests/kern/umrechnung_referenz.py (sympy, exact Laurent
// coefficients at each pole; the summands' sum checked against sympy's inverse Laplace transform). The product
// forms are the factors as written.
const fall faelle[] = {
    {"1/(s^2 + 1)",
     {1},
     {1, 0, 1},
     1,
     1,
     {},
     {{0, 1, 1}},
     {{0, 1, 1, {{0, -0.5L}}}, {0, -1, 1, {{0, 0.5L}}}},
     {{true, 1, 0, 0, 1, 0}},
     0},
    {"(s + 1)/((s + 1)(s + 2)): the product form keeps the zero, the partial fractions only the pole -2",
     {1, 1},
     {2, 3, 1},
     1,
     1,
     {{-1, 0, 1}},
     {{-1, 0, 1}, {-2, 0, 1}},
     {{-2, 0, 1, {{1, 0}}}},
     {{false, 1, 0, -2, 0, 0}},
     0},
    {"1/(s^2 + 2s + 5)^2: a pair of multiplicity 2, two partial-fraction poles of multiplicity 2",
     {1},
     {25, 20, 14, 4, 1},
     1,
     1,
     {},
     {{-1, 2, 2}},
     {{-1, 2, 2, {{0, -0.03125L}, {-0.0625L, 0}}}, {-1, -2, 2, {{0, 0.03125L}, {-0.0625L, 0}}}},
     {{true, 0.125L, 1, -1, 2, -90}, {true, 0.0625L, 0, -1, 2, 0}},
     0},
    // s^2 (s + 1)(s + 3)^2 (s^2 + 4s + 5) = s^7 + 11 s^6 + 48 s^5 + 104 s^4 + 111 s^3 + 45 s^2
    {"0 (double), -1, -2 ± j, -3 (double), listed 0, -1, -3, -2 + j",
     {1},
     {0, 0, 45, 111, 104, 48, 11, 1},
     1,
     1,
     {},
     {{0, 0, 2}, {-1, 0, 1}, {-3, 0, 2}, {-2, 1, 1}},
     {{0, 0, 2, {{-0.05481481481481481481L, 0}, {0.02222222222222222222L, 0}}},
      {-1, 0, 1, {{0.125L, 0}}},
      {-3, 0, 2, {{-0.06018518518518518519L, 0}, {-0.02777777777777777778L, 0}}},
      {-2, 1, 1, {{-0.005L, 0.035L}}},
      {-2, -1, 1, {{-0.005L, -0.035L}}}},
     {{false, -0.05481481481481481481L, 0, 0, 0, 0},
      {false, 0.02222222222222222222L, 1, 0, 0, 0},
      {false, 0.125L, 0, -1, 0, 0},
      {false, -0.06018518518518518519L, 0, -3, 0, 0},
      {false, -0.02777777777777777778L, 1, -3, 0, 0},
      {true, 0.07071067811865475244L, 0, -2, 1, -171.86989764584402130L}},
     0},
    {"(s + 1)/((s + 1.001)(s + 2)): a dipole, not cancelled",
     {1, 1},
     {2.002L, 3.001L, 1},
     1,
     1,
     {{-1, 0, 1}},
     {{-1.001L, 0, 1}, {-2, 0, 1}},
     {{-1.001L, 0, 1, {{-0.001001001001001001001L, 0}}}, {-2, 0, 1, {{1.001001001001001001L, 0}}}},
     {{false, -0.001001001001001001001L, 0, -1.001L, 0, 0}, {false, 1.001001001001001001L, 0, -2, 0, 0}},
     1},
    // (s + 0.5)(s^2 + s + 4)(s + 2) = s^4 + 3.5 s^3 + 7.5 s^2 + 11 s + 4
    {"(2s^2 + 3)/((s + 0.5)(s^2 + s + 4)(s + 2)): zeros ±j·sqrt(1.5) on the axis",
     {3, 0, 2},
     {4, 11, 7.5L, 3.5L, 1},
     2,
     1,
     {{0, 1.224744871391589049L, 1}},
     {{-0.5L, 0, 1}, {-2, 0, 1}, {-0.5L, 1.936491673103708443L, 1}},
     {{-0.5L, 0, 1, {{0.6222222222222222222L, 0}}},
      {-2, 0, 1, {{-1.222222222222222222L, 0}}},
      {-0.5L, 1.936491673103708443L, 1, {{0.3L, -0.04303314829119352095L}}},
      {-0.5L, -1.936491673103708443L, 1, {{0.3L, 0.04303314829119352095L}}}},
     {{false, 0.6222222222222222222L, 0, -0.5L, 0, 0},
      {false, -1.222222222222222222L, 0, -2, 0, 0},
      {true, 0.6061414087549269286L, 0, -0.5L, 1.936491673103708443L, 81.83695808442075623L}},
     2},
    {"2/(s + 1): only Z[0], no zero entry",
     {2, 0},
     {1, 1},
     2,
     1,
     {},
     {{-1, 0, 1}},
     {{-1, 0, 1, {{2, 0}}}},
     {{false, 2, 0, -1, 0, 0}},
     0},
};

TEST_F(Umrechnung, SummenformZuProduktformPartialbruechenUndZeitsummanden) {
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Cleared per case, so texte() sees only the boxes of this case.
    aufnahme.rekorder.leeren();
    ASSERT_TRUE(umrechnen(f.Z, f.N));
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(rechnung_ok, 1);
    EXPECT_TRUE(nahe(konstante_qz, f.qz));
    EXPECT_TRUE(nahe(konstante_qn, f.qn));
    produktform_pruefen(liste(nullstellen_re, nullstellen_im, nullstellen_vielfach), nullstellen_vielfach,
                        f.nullstellen, "Nullstellen");
    produktform_pruefen(liste(polstellen_re, polstellen_im, polstellen_vielfach), polstellen_vielfach, f.pole,
                        "Pole");
    // After the conversion zaehler_grad is the degree after cancelling: 0 for (s + 1)/((s + 1)(s +
    // 2)), but 1 for the dipole, whose zero -1 is not on the pole -1.001.
    EXPECT_EQ(zaehler_grad, f.gz_nach_kuerzen);

    // The partial-fraction poles in the order of the ordered product form, each with its residues.
    ASSERT_EQ(anzahl_pole_verschieden, f.pbz.size());
    // A copy of the expected poles, from which every pole found is erased, so each expected pole
    // is used once and the count check above guarantees none is left over.
    std::vector<pbz_pol> offen(f.pbz.begin(), f.pbz.end());
    for (int q = 1; q <= anzahl_pole_verschieden; ++q) {
      const auto it = std::find_if(offen.begin(), offen.end(), [&](const pbz_pol& p) {
        return nahe(pbz_pole_re[q], p.re) && nahe(pbz_pole_im[q], p.im) && pbz_pol_vielfach[q] == p.m;
      });
      ASSERT_NE(it, offen.end()) << "Pol " << q << ": " << static_cast<double>(pbz_pole_re[q]) << " "
                                 << static_cast<double>(pbz_pole_im[q]);
      // Residues are indexed from 1 up to the pole's multiplicity; the expected ones sit at r[k -
      // 1].
      for (int k = 1; k <= it->m; ++k) {
        EXPECT_TRUE(nahe(residuen_re[q][k], it->r[static_cast<std::size_t>(k - 1)].first))
            << q << "/" << k << ": " << static_cast<double>(residuen_re[q][k]);
        EXPECT_TRUE(nahe(residuen_im[q][k], it->r[static_cast<std::size_t>(k - 1)].second))
            << q << "/" << k << ": " << static_cast<double>(residuen_im[q][k]);
      }
      offen.erase(it);
    }

    // Summands are matched by form, power, alpha and beta, so their order is free; the amplitude
    // is compared relatively, the phase absolutely within 1e-9 degree.
    const std::vector<Tzeit_summand> z = zeit_summanden_bilden();
    ASSERT_EQ(z.size(), f.summanden.size());
    std::vector<summand> soll(f.summanden.begin(), f.summanden.end());
    for (const Tzeit_summand& s : z) {
      const auto it = std::find_if(soll.begin(), soll.end(), [&](const summand& e) {
        return e.schwingung == s.schwingung && e.potenz == s.potenz && nahe(s.alpha, e.alpha) && nahe(s.beta, e.beta);
      });
      ASSERT_NE(it, soll.end()) << static_cast<double>(s.alpha) << " t^" << s.potenz;
      EXPECT_TRUE(nahe(s.faktor, it->faktor)) << static_cast<double>(s.faktor);
      EXPECT_LE(std::fabs(s.phase_grad - it->phase), 1e-9L) << static_cast<double>(s.phase_grad);
      soll.erase(it);
    }
  }
}

// The product form stores the pair once with im > 0, while the zero list for the partial fractions
// holds +j·sqrt(1.5) and -j·sqrt(1.5) as two roots of multiplicity 1, with slot 3 empty.
TEST_F(Umrechnung, ZaehlerpaarWirdFuerDieTeilbruecheZuZweiWurzeln) {
  // (2s^2 + 3): the flat zero list holds both roots of the pair, each marked 1.
  ASSERT_TRUE(umrechnen({3, 0, 2}, {4, 11, 7.5L, 3.5L, 1}));
  const extended w = 1.224744871391589049L;  // sqrt(1.5)
  EXPECT_TRUE(nahe(pbz_nullst_re[1], 0) && nahe(pbz_nullst_im[1], w));
  EXPECT_TRUE(nahe(pbz_nullst_re[2], 0) && nahe(pbz_nullst_im[2], -w));
  EXPECT_EQ(pbz_nullst_vielfach[1], 1);
  EXPECT_EQ(pbz_nullst_vielfach[2], 1);
  EXPECT_EQ(pbz_nullst_vielfach[3], 0);
}

TEST_F(Umrechnung, ReihenfolgeDerKlassenBeiGleichenKlassenDieAlte) {
  // Hand-made lists: each class in the order met; IM < 0 and empty entries dropped.
  const wurzel ein[] = {{-1, 0, 1}, {0, 0, 2}, {-2, 1, 1}, {-2, -1, 1}, {7, 0, 0},
                        {-3, 0, 2}, {0, 0, 1}, {-4, 0, 1}, {-1, 1, 3}};
  // Expected order: class 1 (0 simple), class 2 (0 double), class 3 (-1, then -4 as met), class 4
  // (-3 double), class 5 (-2 + j), class 6 (-1 + j triple); the entry with im < 0 and the one of
  // multiplicity 0 are gone.
  const wurzel aus[] = {{0, 0, 1}, {0, 0, 2}, {-1, 0, 1}, {-4, 0, 1}, {-3, 0, 2}, {-2, 1, 1}, {-1, 1, 3}};
  for (int seite = 0; seite < 2; ++seite) {
    Tnullstellen& re = seite == 0 ? nullstellen_re : polstellen_re;
    Tnullstellen& im = seite == 0 ? nullstellen_im : polstellen_im;
    Tvielfachheiten& v = seite == 0 ? nullstellen_vielfach : polstellen_vielfach;
    // Both lists are cleared first, so slots 10 … 22 are empty and only the nine entries written
    // below are sorted.
    re.fuellen(0);
    im.fuellen(0);
    v.fuellen(0);
    for (int i = 0; i < 9; ++i) {
      re[i + 1] = ein[i].re;
      im[i + 1] = ein[i].im;
      v[i + 1] = static_cast<Tbyte>(ein[i].m);
    }
  }
  // One call orders the zero list and the pole list.
  wurzeln_ordnen();
  for (int seite = 0; seite < 2; ++seite) {
    SCOPED_TRACE(seite == 0 ? "Nullstellen" : "Pole");
    const Tnullstellen& re = seite == 0 ? nullstellen_re : polstellen_re;
    const Tnullstellen& im = seite == 0 ? nullstellen_im : polstellen_im;
    const Tvielfachheiten& v = seite == 0 ? nullstellen_vielfach : polstellen_vielfach;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(re[i + 1], aus[i].re) << i;
      EXPECT_EQ(im[i + 1], aus[i].im) << i;
      EXPECT_EQ(v[i + 1], aus[i].m) << i;
    }
    // Seven entries remain, so slots 8 … 22 must be empty, and slot 8 carries no leftover real
    // part of a dropped entry either.
    for (int i = 8; i <= 22; ++i) EXPECT_EQ(v[i], 0) << i;
    EXPECT_EQ(re[8], 0);
  }
}

TEST_F(Umrechnung, SechsfacherPolDannKeineTeilbrueche) {
  // N = (s + 1)^6: found as one six-fold pole, which neither the product form nor the residue tables hold;
  // the residue tables are not touched.
  residuen_re[1][1] = 42;
  pbz_pol_vielfach[1] = 3;
  EXPECT_FALSE(umrechnen({1}, {1, 6, 15, 20, 15, 6, 1}));
  EXPECT_EQ(rechnung_ok, 0);
  // Exactly one box, with the multiplicity 6 in its text.
  EXPECT_EQ(texte(), std::vector<std::string>{"Eine POLSTELLE mit der VIELFACHHEIT  6   ist NICHT ZULÄSSIG !\r\r"});
  EXPECT_EQ(residuen_re[1][1], 42);
  EXPECT_EQ(pbz_pol_vielfach[1], 3);
  // The typed coefficients stay.
  EXPECT_EQ(nenner_koeffizienten[3], 20);
}

TEST_F(Umrechnung, KoeffizientBis1EMinus100IstNull) {
  // Z = 1 + 1e-120·s is of degree 0 (no zero near -1e120); N = s^2 + s + 1e-120 has the exact pole 0.
  ASSERT_TRUE(umrechnen({1, 1e-120L}, {1e-120L, 1, 1}));
  EXPECT_EQ(nullstellen_vielfach[1], 0);
  EXPECT_EQ(konstante_qz, 1);
  EXPECT_EQ(polstellen_re[1], 0);
  EXPECT_EQ(polstellen_im[1], 0);
  EXPECT_EQ(polstellen_vielfach[1], 1);
  EXPECT_TRUE(nahe(polstellen_re[2], -1));
  // 1/(s(s + 1)) = 1/s − 1/(s + 1)
  EXPECT_EQ(anzahl_pole_verschieden, 2);
  // 1/(s(s + 1)) has the residue 1 at 0 and -1 at -1.
  EXPECT_TRUE(nahe(residuen_re[1][1], 1));
  EXPECT_TRUE(nahe(residuen_re[2][1], -1));
}

TEST_F(Umrechnung, PaarInnerhalbDerGruppierungIstEineReelleWurzel) {
  // N = (s + 1)^2 + 1e-16: the roots -1 ± j·1e-8 lie within the grouping's tolerance of each other, so they are
  // one root of multiplicity 2, counted twice, never a double pair of four roots.
  ASSERT_TRUE(umrechnen({1}, {1 + 1e-16L, 2, 1}));
  int wurzeln = 0;
  // An entry with im > 0 stands for two conjugate roots and counts twice per multiplicity; a real
  // entry counts once per multiplicity.
  for (int i = 1; i <= 22; ++i) wurzeln += (polstellen_im[i] > 0 ? 2 : 1) * polstellen_vielfach[i];
  EXPECT_EQ(wurzeln, 2);
  int pbz_wurzeln = 0;
  // The partial-fraction multiplicities must also add up to 2, so the near pair is one real double
  // pole there as well.
  for (int q = 1; q <= anzahl_pole_verschieden; ++q) pbz_wurzeln += pbz_pol_vielfach[q];
  EXPECT_EQ(pbz_wurzeln, 2);
}

TEST_F(Umrechnung, FuenffachUndEinfachDichtDanebenBleibenGetrennt) {
  // (s + 1)^5 (s + 1 + 1e-7): the sixth root lies 1e-7 from the fivefold one, far above the grouping's
  // 1e-12 of their size, so the poles stay apart: −1 fivefold and −(1 + 1e-7) simple. The simple pole's
  // residue is 1/(1 − e)^5 = 1/(−1e-7)^5 = −1e35 (the residue of 1/((s + 1)^5 (s + e)) at s = −e).
  const extended e = 1 + 1e-7L;
  // (s + 1)^5 = 1, 5, 10, 10, 5, 1 times (s + e)
  const std::vector<extended> b = {1, 5, 10, 10, 5, 1};
  std::vector<extended> N(7, 0);
  // Multiplies (s + 1)^5 by (s + e): b[i]·e adds to power i and b[i] to power i + 1, giving power
  // 0 the value e and power 6 the value 1.
  for (int i = 0; i <= 5; ++i) {
    N[static_cast<std::size_t>(i)] += e * b[static_cast<std::size_t>(i)];
    N[static_cast<std::size_t>(i + 1)] += b[static_cast<std::size_t>(i)];
  }
  ASSERT_TRUE(umrechnen({1}, N));
  ASSERT_EQ(anzahl_pole_verschieden, 2);
  int einfach = 0, fuenffach = 0;
  // The pole of multiplicity 1 goes to einfach and any other to fuenffach; if both were simple,
  // fuenffach would stay 0 and the assertion below would fail.
  for (int q = 1; q <= 2; ++q) (pbz_pol_vielfach[q] == 1 ? einfach : fuenffach) = q;
  ASSERT_GT(einfach, 0);
  ASSERT_GT(fuenffach, 0);
  EXPECT_EQ(pbz_pol_vielfach[fuenffach], 5);
  EXPECT_NEAR(static_cast<double>(pbz_pole_re[einfach]), -1 - 1e-7, 1e-12);
  // A relative test on -1e35, because a residue that is a fifth power of a 1e-7 distance moves
  // strongly with tiny shifts of the pole.
  EXPECT_NEAR(static_cast<double>(residuen_re[einfach][1] / -1e35L), 1.0, 1e-6);
}

TEST_F(Umrechnung, MehrAlsZweiundzwanzigWurzelnAbgelehnt) {
  // A product form of 20 double real poles (40 roots) does not fit the lists of 22: refused, nothing computed.
  polstellen_re.fuellen(0);
  polstellen_im.fuellen(0);
  polstellen_vielfach.fuellen(0);
  for (int i = 1; i <= 20; ++i) {
    polstellen_re[i] = -i;
    polstellen_vielfach[i] = 2;
  }
  nullstellen_vielfach.fuellen(0);
  // Both constants are set to 1, so the refusal comes from the root count alone; the residue
  // sentinel must survive it.
  konstante_qz = konstante_qn = 1;
  residuen_re[1][1] = 42;
  EXPECT_FALSE(pbz_aus_wurzeln_berechnen());
  EXPECT_EQ(texte(), std::vector<std::string>{problem});
  EXPECT_EQ(residuen_re[1][1], 42);
}

TEST_F(Umrechnung, GradZweiundzwanzig) {
  // 11 pairs -(0.5 + 0.25k) ± jk over a numerator of degree 10: the chain finds all 22 poles.
  Tpolynom N = polynom({1});
  for (int k = 1; k <= 11; ++k) {
    // Each factor s^2 + 2a s + a^2 + k^2 has the roots -a ± jk; for k = 1, a = 0.75 and the factor
    // is {1.5625, 1.5, 1}.
    const extended a = 0.5L + 0.25L * k;
    // N is both the result and a factor; the call must return true while the degree stays within
    // the polynomial's range.
    ASSERT_TRUE(polynom_produkt(N, N, polynom({a * a + k * k, 2 * a, 1}), 1, 1));
  }
  Tpolynom Z = polynom({1});
  // Z = (s + 0.3)(s + 0.6) … (s + 3), of degree 10, below the denominator's 22.
  for (int k = 1; k <= 10; ++k) ASSERT_TRUE(polynom_produkt(Z, Z, polynom({k * 0.3L, 1}), 1, 1));
  zaehler_koeffizienten = Z;
  nenner_koeffizienten = N;
  ASSERT_TRUE(summe_umrechnen()) << (texte().empty() ? "" : texte()[0]);
  EXPECT_EQ(nenner_grad, 22);
  EXPECT_EQ(anzahl_pole_verschieden, 22);
  // Eleven pairs give eleven damped-sine summands.
  EXPECT_EQ(zeit_summanden_bilden().size(), 11u);
  for (int q = 1; q <= 11; ++q) {
    EXPECT_EQ(polstellen_vielfach[q], 1);
    // k is recovered by rounding the imaginary part, so each pair is checked against its own
    // expected real part whatever order the slots hold.
    const extended k = std::round(polstellen_im[q]);
    // N's coefficients are rounded to extended, and a root of degree 22 moves by far more than they do.
    EXPECT_NEAR(static_cast<double>(polstellen_re[q]), static_cast<double>(-(0.5L + 0.25L * k)), 1e-9) << q;
    EXPECT_NEAR(static_cast<double>(polstellen_im[q]), static_cast<double>(k), 1e-9) << q;
  }
}

TEST_F(Umrechnung, PruefungenDerSummenform) {
  const std::string nicht_zulaessig = "   ist NICHT ZULÄSSIG !\r\r";
  // Builds the expected text for an all-zero polynomial, with the spaced-out name passed in.
  const auto wenigstens = [](const std::string& wer) {
    return "Wenigstens einer der   " + wer + " - KOEFFIZIENTEN\r\rmuss betragsmäßig  > 1.00000E-100  sein !\r\r";
  };
  struct pfall {
    const char* was;
    std::vector<extended> Z, N;
    std::string meldung;
    bool nenner;
    int zeile;
  };
  // s6 is s^6, s7 is s^7, and z21 holds only 5 at index 21, which the table expects to be treated
  // like an all-zero numerator.
  std::vector<extended> s6(7, 0), s7(8, 0), z21(22, 0);
  s6[6] = 1;
  s7[7] = 1;
  z21[21] = 5;
  // Thresholds per the table: 1e-100 counts as zero and 1.1e-100 does not, a fivefold pole at 0
  // passes and a sixfold one is refused; where the degrees are refused, zeile equals the numerator
  // degree (1 and 12).
  const pfall faelle_p[] = {
      {"Z = 0, N = 1", {}, {1}, wenigstens("Z Ä H L E R"), false, 0},
      {"N = 0", {1}, {}, wenigstens("N E N N E R"), true, 0},
      {"Z = 1E-100 is 0", {1e-100L}, {1, 1}, wenigstens("Z Ä H L E R"), false, 0},
      {"Z = 1.1E-100 is not", {1.1e-100L}, {1, 1}, "", false, 0},
      {"only Z[21]", z21, {1, 1}, wenigstens("Z Ä H L E R"), false, 0},
      {"N = s^5", {1}, {0, 0, 0, 0, 0, 1}, "", false, 0},
      {"N = s^6", {1}, s6, "Eine POLSTELLE mit der VIELFACHHEIT  6" + nicht_zulaessig, true, 0},
      {"Z = s^6, N = s^7", s6, s7, "Eine NULLSTELLE mit der VIELFACHHEIT  6" + nicht_zulaessig, false, 0},
      {"Z = s^2 over degree 3", {0, 0, 1}, {1, 0, 0, 1}, "", false, 0},
      {"Z = s + 1, N = s + 2",
       {1, 1},
       {2, 1},
       "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 1 ]\r\r"
       "                      muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = 1 ] !\r",
       false,
       1},
      {"Z degree 12 over degree 3",
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2},
       {1, 0, 0, 1},
       "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 12 ]\r\r"
       "                      muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = 3 ] !\r",
       false,
       12},
  };
  for (const pfall& f : faelle_p) {
    SCOPED_TRACE(f.was);
    const Tsummen_pruefung p = summe_pruefen(polynom(f.Z), polynom(f.N));
    // A case passes exactly when no message is expected, and the message must then be empty.
    EXPECT_EQ(p.ok, f.meldung.empty());
    EXPECT_EQ(p.meldung, f.meldung);
    // Which polynomial is blamed and the row are only defined on refusal.
    if (!p.ok) {
      EXPECT_EQ(p.nenner, f.nenner);
      EXPECT_EQ(p.zeile, f.zeile);
    }
  }
}

TEST_F(Umrechnung, ZellenRegel) {
  struct zfall {
    std::string ein;
    bool ganz;
    int grenze;
    bool gueltig;
    extended wert;
    std::string text;
  };
  // Real cells accept a comma as the decimal point and show it as '.', accept leading but not
  // trailing blanks, and include the bound (±1E+99 and -360 pass, 1.1E99 and 360.5 fail); integer
  // cells allow 0 … grenze, so -0 passes and -3 fails.
  const zfall faelle_z[] = {
      {"1,5", false, 0, true, 1.5L, "1.5"},
      {"1,5,0", false, 0, false, 0, "1.5.0"},
      {"1E+99", false, 0, true, 1e99L, "1E+99"},
      {"-1E+99", false, 0, true, -1e99L, "-1E+99"},
      {"1.1E99", false, 0, false, 0, "1.1E99"},
      {"", false, 0, false, 0, ""},
      {"abc", false, 0, false, 0, "abc"},
      {"1E5000", false, 0, false, 0, "1E5000"},
      {"inf", false, 0, false, 0, "inf"},
      {"nan", false, 0, false, 0, "nan"},
      {"0x10", false, 0, false, 0, "0x10"},
      {"  -2.5e-3", false, 0, true, -2.5e-3L, "  -2.5e-3"},
      {"2 ", false, 0, false, 0, "2 "},
      {"-360", false, 360, true, -360, "-360"},
      {"360.5", false, 360, false, 0, "360.5"},
      {"-3", true, 5, false, 0, "-3"},
      {"-0", true, 5, true, 0, "-0"},
      {"0", true, 5, true, 0, "0"},
      {"6", true, 5, false, 0, "6"},
      {"-6", true, 5, false, 0, "-6"},
      {"1,5", true, 5, false, 0, "1,5"},
      {"2.0", true, 5, false, 0, "2.0"},
      {"-2147483648", true, 5, false, 0, "-2147483648"},
      {"99999999999", true, 5, false, 0, "99999999999"},
  };
  for (const zfall& f : faelle_z) {
    SCOPED_TRACE(">" + f.ein + "<");
    const Tzelle z = f.ganz ? ganze_zelle_lesen(f.ein, f.grenze)
                            : reelle_zelle_lesen(f.ein, f.grenze == 0 ? 1e99L : f.grenze);
    EXPECT_EQ(z.gueltig, f.gueltig);
    if (f.gueltig) {
      // The value is only defined for a valid cell; the text is checked in every case, including
      // refused ones.
      EXPECT_EQ(z.wert, f.wert);
    }
    EXPECT_EQ(z.text, f.text);
  }
}

TEST_F(Umrechnung, ZellenTextDerSummenform) {
  // Nonzero values get a sign, 14 significant digits and a three-digit exponent; 0 and -0 get the
  // same fixed text, with no sign and no exponent.
  EXPECT_EQ(summen_zelle_text(1), " +1.0000000000000E+000");
  EXPECT_EQ(summen_zelle_text(-2.5L), " -2.5000000000000E+000");
  EXPECT_EQ(summen_zelle_text(1e-99L), " +1.0000000000000E-099");
  EXPECT_EQ(summen_zelle_text(0), "  0.000000000000");
  EXPECT_EQ(summen_zelle_text(-0.0L), "  0.000000000000");
}

TEST_F(Umrechnung, FehlerkaestenDerGitter) {
  const std::string a = "IHRE LETZTE EINGABE  >", b = "<  IST KEINE ZULÄSSIGE \r\r";
  // Each call records one box, in call order; the empty input "" below shows up as "><" in its
  // text.
  fehler_ganzzahl_1_5("6");
  fehler_ganzzahl_0_5("-7");
  fehler_ganzzahl_0_4("x");
  fehler_gleitkomma_1e99("");
  fehler_gleitkomma_360("360.5");
  fehler_konstante_q();
  fehler_vielfachheit();
  const std::vector<std::string> soll = {
      a + "6" + b + "GANZE ZAHL IM BEREICH  1 ... 5\r\r",
      a + "-7" + b + "GANZE ZAHL IM BEREICH  0 ... 5\r\r",
      a + "x" + b + "GANZE ZAHL IM BEREICH  0 ... 4\r\r",
      "IHRE LETZTE EINGABE  ><  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r",
      a + "360.5" + b + "GLEITKOMMA-ZAHL IM BEREICH  -360.000 ... +360.000\r\r",
      "DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r",
      "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r"
      "         ES MUSS EINE GANZE ZAHL IM BEREICH   0 .. 5   SEIN.\r\r",
  };
  EXPECT_EQ(texte(), soll);
  for (const auto& e : aufnahme.rekorder.eintraege) EXPECT_EQ(e.art, meldung_art::fehler);
}

// The result page's texts by position.
class Ergebnisseite : public Umrechnung {
 protected:
  // First text placed exactly at (x, y); "<keiner>" marks that nothing is there, which several
  // tests expect on purpose.
  static std::string text_bei(const Tumrechnung_seite& s, int x, int y) {
    for (const Tseiten_text& t : s.seite.texte)
      if (t.x == x && t.y == y) return t.text;
    return "<keiner>";
  }
};

TEST_F(Ergebnisseite, EinfacherReellerPol) {
  // F(s) = 1/(s + 1): residue 1 at -1, f(t) = e^(-t).
  ASSERT_TRUE(umrechnen({1}, {1, 1}));
  // The box colours are read when the page is built, so the grey variant below needs a second
  // build after the switch.
  anzeige_farbig = 1;
  const Tumrechnung_seite s = umrechnung_ergebnis_bilden();
  EXPECT_EQ(text_bei(s, 60, 7),
            "ANZEIGE DER BILDFUNKTION   F (s)  IN DREI GLEICHWERTEIGEN DARSTELLUNGEN UND DER ZUGEHÖRIGEN ZEITFUNKTION"
            "  f ( t )");
  EXPECT_EQ(text_bei(s, 30, 85), " 0 :   +1.00000E+000");
  // The numerator of degree 0 has no row for power 1.
  EXPECT_EQ(text_bei(s, 30, 97), "<keiner>");
  EXPECT_EQ(text_bei(s, 30, 390), " 0 :   +1.00000E+000");
  EXPECT_EQ(text_bei(s, 30, 402), " 1 :   +1.00000E+000");
  EXPECT_EQ(text_bei(s, 195, 55), "       NULLSTELLEN    Qz = 1.00000E+000");
  EXPECT_EQ(text_bei(s, 195, 72), "gz =  0   REALTEIL    IMAGINÄRTEIL  VIELF");
  EXPECT_EQ(text_bei(s, 195, 377), "gn =  1   REALTEIL    IMAGINÄRTEIL  VIELF");
  // the pole -1: a real root elsewhere than 0 leaves the imaginary column empty
  EXPECT_EQ(text_bei(s, 187, 402), " 1 :");
  EXPECT_EQ(text_bei(s, 230, 402), "-1.00000E+000");
  // A real pole other than 0 leaves the imaginary column empty, unlike a root at the origin.
  EXPECT_EQ(text_bei(s, 325, 402), "<keiner>");
  EXPECT_EQ(text_bei(s, 420, 402), "1");
  EXPECT_EQ(text_bei(s, 490, 97), " 1 : ");
  EXPECT_EQ(text_bei(s, 540, 97), " 1.00000E+000");
  EXPECT_EQ(text_bei(s, 640, 97), "<keiner>");
  EXPECT_EQ(text_bei(s, 750, 97), "-1.00000E+000");
  EXPECT_EQ(text_bei(s, 960, 97), "1");
  EXPECT_EQ(text_bei(s, 490, 109), "<keiner>");
  EXPECT_EQ(text_bei(s, 490, 402), " 1.00000E+000 · t^0 · EXP ( -1.00000E+000 · t )");
  // Four boxes; only the first and the last have their fills checked, coloured and then grey.
  ASSERT_EQ(s.kaesten.size(), 4u);
  EXPECT_EQ(s.kaesten[0].fuellung, farbton_gelb);
  EXPECT_EQ(s.kaesten[3].fuellung, farbton_aqua);
  anzeige_farbig = 0;
  const Tumrechnung_seite grau = umrechnung_ergebnis_bilden();
  EXPECT_EQ(grau.kaesten[0].fuellung, farbton_weiss);
  EXPECT_EQ(grau.kaesten[3].fuellung, farbe_rgb(208, 208, 208));
}

TEST_F(Ergebnisseite, PaarAufDerImaginaerenAchse) {
  // F(s) = 1/(s^2 + 1): R = -0.5j at +j, f(t) = sin t.
  ASSERT_TRUE(umrechnen({1}, {1, 0, 1}));
  const Tumrechnung_seite s = umrechnung_ergebnis_bilden();
  EXPECT_EQ(text_bei(s, 230, 402), " 0.00000E+000");
  // The pair ±j takes one product-form row, with "±" before its imaginary part.
  EXPECT_EQ(text_bei(s, 325, 402), "±1.00000E+000");
  EXPECT_EQ(text_bei(s, 420, 402), "1");
  EXPECT_EQ(text_bei(s, 540, 97), " 0.00000E+000");
  EXPECT_EQ(text_bei(s, 640, 97), "-5.00000E-001");
  EXPECT_EQ(text_bei(s, 850, 97), " 1.00000E+000");
  // The conjugate pole's residue sits one row lower, with the opposite imaginary part.
  EXPECT_EQ(text_bei(s, 640, 109), " 5.00000E-001");
  EXPECT_EQ(text_bei(s, 850, 109), "-1.00000E+000");
  EXPECT_EQ(text_bei(s, 960, 109), "1");
  EXPECT_EQ(text_bei(s, 490, 402),
            " 1.00000E+000 · t^0 · EXP (  0.00000E+000 · t ) · SIN ( 1.00000E+000 · t +   0.000 ° )");
  // The pair yields one sine summand, so the time function has no second line.
  EXPECT_EQ(text_bei(s, 490, 414), "<keiner>");
}

TEST_F(Ergebnisseite, DoppelterPolImUrsprung) {
  // F(s) = 1/s^2: R[2] = 1, R[1] = 0; f(t) = t, its summand t^0 of amplitude 0 not listed. The root at the
  // origin shows its zero imaginary part.
  ASSERT_TRUE(umrechnen({1}, {0, 0, 1}));
  const Tumrechnung_seite s = umrechnung_ergebnis_bilden();
  EXPECT_EQ(text_bei(s, 230, 402), " 0.00000E+000");
  EXPECT_EQ(text_bei(s, 325, 402), " 0.00000E+000");
  // The double pole at 0 shows its zero imaginary part, and its residues are listed by power, 2
  // first and then 1.
  EXPECT_EQ(text_bei(s, 420, 402), "2");
  EXPECT_EQ(text_bei(s, 540, 97), " 1.00000E+000");
  EXPECT_EQ(text_bei(s, 960, 97), "2");
  EXPECT_EQ(text_bei(s, 540, 109), " 0.00000E+000");
  EXPECT_EQ(text_bei(s, 960, 109), "1");
  // Only t^1 appears: the t^0 summand, whose amplitude R[1] is 0, is not listed.
  EXPECT_EQ(text_bei(s, 490, 402), " 1.00000E+000 · t^1");
  EXPECT_EQ(text_bei(s, 490, 414), "<keiner>");
}

TEST_F(Ergebnisseite, RestVonRundungenIstKeinSummand) {
  // F(s) = 2s/(s^2 + 1)^2 = L{t · sin t}: at +j the residue of power 2 is −j/2, that of power 1 is
  // d/ds [2s/(s + j)^2] at j = (2(2j)^2 − 4j·2j)/(2j)^4 = 0, computed as 0 or a residue near 1e-19: f(t) has
  // the one summand t · sin t.
  ASSERT_TRUE(umrechnen({0, 2}, {1, 0, 2, 0, 1}));
  const Tumrechnung_seite s = umrechnung_ergebnis_bilden();
  // rfind(…, 0) == 0 tests for a prefix only, so the phase text at the end stays free while the
  // rounding remnant must produce no second summand.
  EXPECT_EQ(text_bei(s, 490, 402).rfind(" 1.00000E+000 · t^1 · EXP (  0.00000E+000 · t ) · SIN ( 1.00000E+000 · t", 0), 0u)
      << text_bei(s, 490, 402);
  EXPECT_EQ(text_bei(s, 490, 414), "<keiner>");
}

TEST_F(Ergebnisseite, GradeVorDemKuerzen) {
  // (s + 1)/((s + 1)(s + 2)): gz shows the degree of Z, 1, though the partial fractions cancelled the zero.
  ASSERT_TRUE(umrechnen({1, 1}, {2, 3, 1}));
  // After the conversion zaehler_grad holds the cancelled degree 0; building the result page sets
  // it back to the degree of Z, 1.
  EXPECT_EQ(zaehler_grad, 0);
  const Tumrechnung_seite s = umrechnung_ergebnis_bilden();
  EXPECT_EQ(zaehler_grad, 1);
  EXPECT_EQ(text_bei(s, 195, 72), "gz =  1   REALTEIL    IMAGINÄRTEIL  VIELF");
  // The product form still shows the zero -1, while the partial fractions list only the pole -2,
  // with no second row.
  EXPECT_EQ(text_bei(s, 230, 97), "-1.00000E+000");
  EXPECT_EQ(text_bei(s, 490, 97), " 1 : ");
  EXPECT_EQ(text_bei(s, 750, 97), "-2.00000E+000");
  EXPECT_EQ(text_bei(s, 490, 109), "<keiner>");
}

}  // namespace
