// The loop with twelve first-order lags that the comparison loops, the root-locus trace and the root-locus screen
// benchmark.
#pragma once

#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::bench {

// P(Kp 0.5) with twelve first-order lags T = 0.1 … 1.2: three PT2 a for 0.1 … 0.6 and a GRAD 6 block holding
// 1/((1 + 0.7 s) … (1 + 1.2 s)), its denominator expanded here.
inline void zwoelf_verzoegerungen_setzen() {
  using test::block_mit_vorgaben_setzen;
  block_mit_vorgaben_setzen(6, 2, {0.5L});
  block_mit_vorgaben_setzen(7, 14, {1, 0.1L, 0.2L});
  block_mit_vorgaben_setzen(8, 14, {1, 0.3L, 0.4L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.5L, 0.6L});
  extended a[7] = {1, 0, 0, 0, 0, 0, 0};
  for (int t = 7; t <= 12; ++t) {
    const extended T = t / 10.0L;
    for (int k = 6; k >= 1; --k) a[k] += T * a[k - 1];
  }
  block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
}

}  // namespace zadov::bench
