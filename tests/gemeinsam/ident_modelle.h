// Identification models shared by tests and benchmarks.
//
// Public routines: ident_modell_bauen, groesstes_ident_modell.
#pragma once

#include <cstddef>
#include <vector>

#include "identifikation/U5_Identifikation_modell_kern.h"

namespace zadov::test {

// A pair's natural frequency and damping, as the model's entry takes them.
struct ident_paar {
  extended wo, d;
};

// The model K · Π(1 + T s) · Π(pairs) / (Π(1 + T s) · Π(pairs)) · exp(−s·Ttot), with a D- or I-part if asked.
inline Tident_modell ident_modell_bauen(extended k, const std::vector<extended>& t_null,
                                        const std::vector<ident_paar>& paare_null, const std::vector<extended>& t_pol,
                                        const std::vector<ident_paar>& paare_pol, extended ttot = 0,
                                        bool mit_d = false, bool mit_i = false) {
  Tident_modell m;
  m.ident_k = k;
  m.ident_mit_d = mit_d;
  m.ident_mit_i = mit_i;
  m.ident_ttot = ttot;
  auto lags = [](const std::vector<extended>& a, Tbyte& n, Tident_faktoren& f) {
    n = static_cast<Tbyte>(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) f[static_cast<long>(i) + 1] = a[i];
  };
  auto paare = [](const std::vector<ident_paar>& a, Tbyte& n, Tident_faktoren& wo, Tident_faktoren& d) {
    n = static_cast<Tbyte>(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      wo[static_cast<long>(i) + 1] = a[i].wo;
      d[static_cast<long>(i) + 1] = a[i].d;
    }
  };
  lags(t_null, m.ident_anz_t_null, m.ident_t_null);
  lags(t_pol, m.ident_anz_t_pol, m.ident_t_pol);
  paare(paare_null, m.ident_anz_ko_null, m.ident_wo_null, m.ident_d_null);
  paare(paare_pol, m.ident_anz_ko_pol, m.ident_wo_pol, m.ident_d_pol);
  return m;
}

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
