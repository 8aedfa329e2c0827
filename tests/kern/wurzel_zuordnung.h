// Found roots matched one to one with expected ones, for the tests of the root finder's multiplicities.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace zadov::test {

// The found root among 1..anzahl nearest to e that no earlier expected root has taken (0 where none is
// left), marked as taken: greedy nearest matching, which serves where the roots lie far apart against the
// tolerance the tests allow.
template <class Feld>
int naechste_freie_wurzel(const Feld& re, const Feld& im, int anzahl, std::complex<long double> e,
                          std::vector<bool>& vergeben) {
  const auto abstand = [&](int i) { return std::abs(std::complex<long double>(re[i], im[i]) - e); };
  int best = 0;
  for (int i = 1; i <= anzahl; ++i)
    if (!vergeben[static_cast<std::size_t>(i)] && (best == 0 || abstand(i) < abstand(best))) best = i;
  if (best != 0) vergeben[static_cast<std::size_t>(best)] = true;
  return best;
}

}  // namespace zadov::test
