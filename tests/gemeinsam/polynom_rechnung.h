// Polynomials of the tests' independent step-response rebuilds, ascending coefficients in long double.
//
// Public routines: mal, plus, wert_bei.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace zadov::test::polynome {

using polynom = std::vector<long double>;  // ascending coefficients
using komplex = std::complex<long double>;

inline polynom mal(const polynom& a, const polynom& b) {
  polynom r(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return r;
}

inline polynom plus(polynom a, const polynom& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  for (std::size_t i = 0; i < b.size(); ++i) a[i] += b[i];
  return a;
}

// p(s) by Horner's scheme.
inline komplex wert_bei(const polynom& p, komplex s) {
  komplex w = 0;
  for (std::size_t i = p.size(); i-- > 0;) w = w * s + p[i];
  return w;
}

}  // namespace zadov::test::polynome
