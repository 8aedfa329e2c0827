// The root finder's check of a root list in extended against the same check in the decimal numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_wurzelpruefung.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/wurzelpolynom.h"

using namespace zadov;
using zadov::test::aus_wurzeln;
using zadov::test::mp;
using zadov::test::wurzel;

namespace {

// The root list as the finder hands it over: pairs as +im, −im; every root times `faktor`.
int liste_setzen(const std::vector<wurzel>& wurzeln, extended faktor, Tnullstellen& re, Tnullstellen& im) {
  re.fuellen(0);
  im.fuellen(0);
  int n = 0;
  for (const auto& r : wurzeln) {
    re[++n] = r.real() * faktor;
    im[n] = r.imag() * faktor;
    if (r.imag() != 0) {
      re[n + 1] = re[n];
      im[n + 1] = -im[n];
      ++n;
    }
  }
  return n;
}

// The polynomials of the root finder's tests: simple roots up to degree 22, multiple roots, zero roots.
const std::vector<std::vector<wurzel>>& wurzellisten() {
  static const std::vector<std::vector<wurzel>> l = {
      {-1, -2, -3},
      {{-1, 2}, {-0.5L, 0.1L}, {-3, 30}},
      {0.5L, 1.5L, 2.5L, {1, 1}, -7},
      {-0.001L, -0.01L, -0.1L, -1, -10, -100, -1000},
      {{-0.002L, 0.001L}, {-20, 300}, {5, 2}, -0.3L, -45, 0.07L},
      {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12},
      {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}, {-6, 6}, {-7, 7}, {-8, 8}},
      {-0.001L, -0.002L, -0.005L, -0.02L, -0.05L, -0.2L, -0.5L, -2, -5, -20, -50, -200, -500, -1000,
       {-0.01L, 0.02L}, {-1, 3}, {-30, 10}, {-300, 400}},
      {-1, -1, -1, -2},
      {{-1, 2}, {-1, 2}, -3},
      {-0.5L, -0.5L, -0.5L, -0.5L, -0.5L, 4},
      {-5, -5, -5, -1, -2, -3, -4, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16, -17, -18, -19, -20},
      {0, 0, -1, {-2, 1}},
  };
  return l;
}

// Every list, exact and with its roots scaled by 1 + ε from far inside to far outside the tolerance:
// both checks give the same verdict, and the exact lists pass.
TEST(wurzelpruefung, gleiches_urteil_wie_in_dezimalzahlen) {
  mp_konstanten_setzen();
  const extended abweichungen[] = {0, 1e-16L, 1e-14L, 1e-13L, 3e-13L, 1e-12L, 3e-12L, 1e-11L, 1e-9L, -1e-13L, -2e-12L};
  int nr = 0;
  int bestanden = 0, abgelehnt = 0;
  for (const auto& wurzeln : wurzellisten()) {
    ++nr;
    const Tmp_polynom p = aus_wurzeln(wurzeln, 3);
    for (const extended eps : abweichungen) {
      Tnullstellen re, im;
      const int n = liste_setzen(wurzeln, 1 + eps, re, im);
      const bool erwartet = wurzeln_passen_mp(p, n, re, im);
      EXPECT_EQ(wurzeln_passen(p, n, re, im), erwartet) << "Fall " << nr << ", 1 + " << static_cast<double>(eps);
      if (eps == 0) {
        EXPECT_TRUE(erwartet) << "Fall " << nr;
      }
      (erwartet ? bestanden : abgelehnt) += 1;
    }
  }
  // the scaled lists reach both verdicts
  EXPECT_GT(abgelehnt, 20);
  EXPECT_GT(bestanden, 20);
}

// (s − 1)(s − 2)(s − 3) against the roots 1 + δ, 2, 3: the coefficient of s^0 differs by 6δ, its bound is
// 6(1 + δ), so the list passes exactly when δ/(1 + δ) <= 1e-12; a thousandth on either side decides.
TEST(wurzelpruefung, an_der_toleranzgrenze) {
  mp_konstanten_setzen();
  const Tmp_polynom p = aus_wurzeln({1, 2, 3}, 1);
  for (const extended relativ : {-1e-3L, 1e-3L}) {
    const extended delta = 1e-12L * (1 + relativ);
    Tnullstellen re, im;
    liste_setzen({1 + delta, 2, 3}, 1, re, im);
    const bool erwartet = relativ < 0;
    EXPECT_EQ(wurzeln_passen(p, 3, re, im), erwartet) << static_cast<double>(relativ);
    EXPECT_EQ(wurzeln_passen_mp(p, 3, re, im), erwartet) << static_cast<double>(relativ);
  }
}

// A complex root without its conjugate behind it is refused.
TEST(wurzelpruefung, paar_ohne_partner) {
  mp_konstanten_setzen();
  const Tmp_polynom p = aus_wurzeln({{-1, 2}}, 1);
  Tnullstellen re, im;
  re.fuellen(0);
  im.fuellen(0);
  re[1] = -1;
  im[1] = 2;
  re[2] = -1;
  im[2] = 2;
  EXPECT_FALSE(wurzeln_passen(p, 2, re, im));
  im[2] = -2;
  EXPECT_TRUE(wurzeln_passen(p, 2, re, im));
}

// Roots of 1e1500 and 1e−1500: the products leave extended or the decimal numbers' range, and the
// decimal numbers decide as before; at 1e−600 the products stay inside both.
TEST(wurzelpruefung, ausserhalb_von_extended) {
  mp_konstanten_setzen();
  for (const extended r : {1e1500L, 1e-1500L, 1e-600L}) {
    const std::vector<wurzel> w = {-r, -2 * r, -3 * r, {-r, r}};
    const Tmp_polynom p = aus_wurzeln(w, 1);
    Tnullstellen re, im;
    for (const extended eps : {0.0L, 1e-9L}) {
      const int n = liste_setzen(w, 1 + eps, re, im);
      const bool erwartet = wurzeln_passen_mp(p, n, re, im);
      EXPECT_EQ(wurzeln_passen(p, n, re, im), erwartet) << static_cast<double>(std::log10(r));
      if (r != 1e-1500L) {
        EXPECT_EQ(erwartet, eps == 0);
      }
    }
  }
}

}  // namespace
