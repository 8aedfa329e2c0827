// Identification models shared by tests and benchmarks.
//
// Public routines: groesstes_ident_modell.
#pragma once

#include "identifikation/U5_Identifikation_modell_kern.h"

namespace zadov::test {

// The fullest model: K 0.8, four real factors and four pairs above and below, and a dead time of 0.45
// (26 slots).
inline Tident_modell groesstes_ident_modell() {
  Tident_modell m;
  m.ident_k = 0.8L;
  m.ident_anz_t_null = m.ident_anz_t_pol = m.ident_anz_ko_null = m.ident_anz_ko_pol = 4;
  const extended tz[] = {0.3L, 0.7L, 1.1L, 2.5L}, tp[] = {0.2L, 0.9L, 1.7L, 3.1L};
  const extended woz[] = {4, 2, 6, 1.5L}, dz[] = {0.3L, 0.2L, 0.6L, 0.9L};
  const extended wop[] = {2.5L, 5, 1.2L, 7}, dp[] = {0.5L, 0.15L, 0.8L, 0.7L};
  for (long i = 1; i <= 4; ++i) {
    m.ident_t_null[i] = tz[i - 1];
    m.ident_t_pol[i] = tp[i - 1];
    m.ident_wo_null[i] = woz[i - 1];
    m.ident_d_null[i] = dz[i - 1];
    m.ident_wo_pol[i] = wop[i - 1];
    m.ident_d_pol[i] = dp[i - 1];
  }
  m.ident_ttot = 0.45L;
  return m;
}

}  // namespace zadov::test
