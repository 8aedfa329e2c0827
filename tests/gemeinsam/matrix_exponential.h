// The matrix exponential of the tests' independent step-response rebuilds (exact discretisation of a
// companion form), in long double.
//
// Public routines: produkt, norm, exponential.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zadov::test::matrizen {

using matrix = std::vector<std::vector<long double>>;

inline matrix produkt(const matrix& a, const matrix& b) {
  const std::size_t n = a.size();
  matrix r(n, std::vector<long double>(n, 0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < n; ++k)
      if (a[i][k] != 0)
        for (std::size_t j = 0; j < n; ++j) r[i][j] += a[i][k] * b[k][j];
  return r;
}

// The row-sum norm ‖M‖∞.
inline long double norm(const matrix& m) {
  long double g = 0;
  for (const auto& zeile : m) {
    long double z = 0;
    for (long double x : zeile) z += std::fabs(x);
    g = std::max(g, z);
  }
  return g;
}

// exp(M) by scaling to a norm below 1/2, a Taylor sum of 30 terms and squaring back.
inline matrix exponential(matrix m) {
  const std::size_t n = m.size();
  long double g = norm(m);
  int quadrieren = 0;
  while (g > 0.5L) {
    g /= 2;
    ++quadrieren;
  }
  for (auto& zeile : m)
    for (long double& x : zeile) x = std::ldexp(x, -quadrieren);
  matrix summe(n, std::vector<long double>(n, 0)), glied = summe;
  for (std::size_t i = 0; i < n; ++i) summe[i][i] = glied[i][i] = 1;
  for (int k = 1; k <= 30; ++k) {
    glied = produkt(glied, m);
    for (auto& zeile : glied)
      for (long double& x : zeile) x /= k;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) summe[i][j] += glied[i][j];
  }
  while (quadrieren-- > 0) summe = produkt(summe, summe);
  return summe;
}

}  // namespace zadov::test::matrizen
