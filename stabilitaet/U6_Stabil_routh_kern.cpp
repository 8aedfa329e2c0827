// Closed-loop stability test: the Routh scheme in multi-precision arithmetic with its stability measure.
#include "stabilitaet/U6_Stabil_routh_kern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zadov {

extended stabilitaetsmass = 0;

static constexpr extended mass_grad_null = -1e100L;
static constexpr extended mass_instabil = 1e100L;

// The decade of a: floor(log10 |a|) read from its leading group (value = g[0]·10^(8·exponent) + …), very low
// for 0. Exact enough for the zero rule, which needs the magnitudes to a decade only.
static constexpr std::int64_t dekade_null = std::numeric_limits<std::int32_t>::min();
static std::int64_t dekade(const Tmp_zahl& a) {
  std::int64_t g = a.g[0];
  if (g <= 0) return dekade_null;
  std::int64_t d = 8 * static_cast<std::int64_t>(a.exponent) - 1;
  for (; g > 0; g /= 10) ++d;
  return d;
}

// One row of the Routh scheme, in place on the monic A: A[i] becomes the ratio q = A[i] / A[i - 1] of two
// consecutive first-column elements, and A[i - 2], A[i - 4], … become the next row, A[r] - A[r - 1]·q.
// skala[k] is a lower bound of the decade of the largest magnitude among the terms summed into A[k] (it may
// fall short by a decade per row); a new element more than routh_null_dekaden decades below it is rounding
// noise of a cancellation and counts as 0, whatever the polynomial's scale. A first-column element, ratio or new element that is not positive is a sign change
// (false). Then A[i] becomes max(q, 1/q) and raises the measure.
static bool routh_zeile(Tmp_polynom& A, feld<std::int64_t, 0, 22>& skala, int i, extended& mass) {
  if (mp_vergleichen(A[i - 1], mp_null) <= 0) return false;
  mp_dividieren(A[i], A[i - 1], A[i]);
  if (mp_vergleichen(A[i], mp_null) <= 0) return false;
  const std::int64_t q = dekade(A[i]);
  for (int r = i - 2; r > 0; r -= 2) {
    Tmp_zahl produkt;
    mp_multiplizieren(A[r - 1], A[i], produkt);
    mp_subtrahieren(A[r], produkt, A[r]);
    // A product's decade is the sum of its factors' decades or one more: the sum is a lower bound, so the
    // scale is never overrated and the rule never takes a real element for noise.
    if (skala[r - 1] != dekade_null) skala[r] = std::max(skala[r], skala[r - 1] + q);
    if (mp_vergleichen(A[r], mp_null) <= 0) return false;
    if (dekade(A[r]) < skala[r] - routh_null_dekaden) return false;
  }
  if (mp_vergleichen(A[i], mp_eins) < 0) MP_INV(A[i], A[i]);
  const extended verhaeltnis = mp_in_extended(A[i]);
  if (verhaeltnis > mass) mass = verhaeltnis;
  return true;
}

// The Routh scheme on the polynomial normalised to leading coefficient 1, rows n … 1. A constant A[0] enters
// no difference: it is tested by its sign alone.
static Tbyte routh_schema(Tmp_polynom A, extended& mass) {
  mass = mass_grad_null;
  const int n = mp_polynom_grad(A);
  Tmp_zahl f;
  MP_INV(A[n], f);
  feld<std::int64_t, 0, 22> skala;
  for (int k = 0; k <= n; ++k) {
    mp_multiplizieren(A[k], f, A[k]);
    skala[k] = dekade(A[k]);
  }
  for (int i = n; i >= 1; --i) {
    if (!routh_zeile(A, skala, i, mass)) {
      mass = mass_instabil;
      return 0;
    }
  }
  // The measure of a stable polynomial stays below the mark of the unstable one, however far its roots lie
  // from 1: a ratio grows with the polynomial's time scale alone.
  if (!(mass < mass_instabil)) mass = std::nextafter(mass_instabil, extended{0});
  return 1;
}

Tbyte stabilitaet_routh_pruefen(Tmp_polynom P, extended& mass) { return routh_schema(P, mass); }

Tbyte regelkreis_stabilitaet_pruefen() { return routh_schema(uebertragungsfunktion_nenner, stabilitaetsmass); }

}  // namespace zadov
