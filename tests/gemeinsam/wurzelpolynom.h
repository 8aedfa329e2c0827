// Polynomials of known roots for the tests of the root finder and its check.
#pragma once

#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "modell/Umprechne.h"

namespace zadov::test {

using wurzel = std::complex<long double>;

inline Tmp_zahl mp(extended x) {
  Tmp_zahl z;
  extended_in_mp(z, x);
  return z;
}

// c · prod (s − r) over the roots (a complex root stands for its pair), built with the product routine
// from factors whose coefficients are exact decimals.
inline Tmp_polynom aus_wurzeln(const std::vector<wurzel>& wurzeln, extended c = 1) {
  Tmp_polynom p;
  p[0] = mp(c);
  for (const auto& r : wurzeln) {
    Tmp_polynom faktor;
    if (r.imag() == 0) {
      faktor[0] = mp(-r.real());
      faktor[1] = mp_eins;
    } else {
      faktor[0] = mp(std::norm(r));
      faktor[1] = mp(-2 * r.real());
      faktor[2] = mp_eins;
    }
    EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, faktor, p));
  }
  return p;
}

}  // namespace zadov::test
