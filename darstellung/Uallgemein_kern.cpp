// Closed-loop stability test: the Routh scheme in multi-precision arithmetic with its stability measure.
#include "darstellung/Uallgemein_kern.h"

namespace zadov {

extended stabilitaetsmass = 0;

static constexpr extended mass_grad_null = -1e100L;
static constexpr extended mass_instabil = 1e100L;

static bool unter_schwelle(const Tmp_zahl& a) { return mp_vergleichen(a, mp_schwelle) < 0; }

// Which coefficient the positivity test of row i looks at: A[i] itself, or A[i - 1] below it.
enum class positivitaet { element, darunter };

// One row of the Routh scheme, in place on the monic A: A[i] becomes the ratio q = A[i] / A[i - 1] of two
// consecutive first-column elements, and A[i - 2], A[i - 4], … become the next row, A[r] - A[r - 1]·q.
// A tested element, ratio or new element below 1e-57 counts as a sign change (false). Then A[i] becomes
// max(q, 1/q) and raises the measure; a ratio above 1e100 counts as unstable.
static bool routh_zeile(Tmp_polynom& A, int i, positivitaet test, extended& mass) {
  if (unter_schwelle(test == positivitaet::element ? A[i] : A[i - 1])) return false;
  mp_dividieren(A[i], A[i - 1], A[i]);
  if (unter_schwelle(A[i])) return false;
  for (int r = i - 2; r > 0; r -= 2) {
    Tmp_zahl produkt;
    mp_multiplizieren(A[r - 1], A[i], produkt);
    mp_subtrahieren(A[r], produkt, A[r]);
    if (unter_schwelle(A[r])) return false;
  }
  if (mp_vergleichen(A[i], mp_eins) < 0) MP_INV(A[i], A[i]);
  static const Tmp_zahl grenze = [] {
    Tmp_zahl g;
    extended_in_mp(g, mass_instabil);
    return g;
  }();
  Tmp_zahl bisher;
  extended_in_mp(bisher, mass);
  if (mp_vergleichen(A[i], bisher) > 0) mass = mp_in_extended(A[i]);
  return mp_vergleichen(A[i], grenze) <= 0;
}

// The Routh scheme on the polynomial normalised to leading coefficient 1, rows n … 1.
static Tbyte routh_schema(Tmp_polynom A, positivitaet test, extended& mass) {
  mass = mass_grad_null;
  const int n = mp_polynom_grad(A);
  Tmp_zahl f;
  MP_INV(A[n], f);
  for (int k = 0; k <= n; ++k) mp_multiplizieren(A[k], f, A[k]);
  for (int i = n; i >= 1; --i) {
    if (!routh_zeile(A, i, test, mass)) {
      mass = mass_instabil;
      return 0;
    }
  }
  return 1;
}

Tbyte stabilitaet_routh_pruefen(Tmp_polynom P, extended& mass) {
  return routh_schema(P, positivitaet::element, mass);
}

Tbyte regelkreis_stabilitaet_pruefen() {
  return routh_schema(uebertragungsfunktion_nenner, positivitaet::darunter, stabilitaetsmass);
}

}  // namespace zadov
