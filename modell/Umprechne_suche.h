// The root finder's search: all roots of a polynomial in the decimal numbers, with the steps far from a root in
// extended or without them, and its evaluation of a derivative and its abort message.
//
// Public routines:
//   MP_NULLSTELLE, mp_nullstellen_werte, mp_nullstellen_ohne_vorlauf, mp_polynom_komplex_auswerten,
//   nullstellen_abbruch_melden
#pragma once

#include <cstdint>

#include "modell/Umprechne.h"

namespace zadov {

// The k-th derivative (without division by k!) of W, of degree grad, at x + iy, and its squared magnitude.
void mp_polynom_komplex_auswerten(const Tmp_polynom& w, int grad, const Tmp_zahl& x, const Tmp_zahl& y, int k,
                                  Tmp_zahl& f_re, Tmp_zahl& f_im, Tmp_zahl& f_abs2);
// Reports the abort of the root search: reason 2 multiplicity too large, 3 no convergence, 5 roots found whose
// multiplicities no disc proves (grund_nicht_bewiesen).
void nullstellen_abbruch_melden(int grund);
constexpr int grund_nicht_bewiesen = 5;
// All roots of P (degree n by mp_polynom_grad, lead = P[n]); ok = 1 when all were found.
void MP_NULLSTELLE(Tmp_polynom p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                   std::uint8_t& ok);

// The roots of P as values, for a caller that only evaluates their product (the frequency responses): as
// MP_NULLSTELLE, except that a list which rebuilds the coefficients but whose multiplicities no disc proves is
// given (ok = 1, no box) instead of refused.
void mp_nullstellen_werte(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                          std::uint8_t& ok);

// MP_NULLSTELLE with every Newton step in the decimal numbers, as the search was before it took the steps far
// from a root in extended: the reference MP_NULLSTELLE matches root for root, bit for bit.
void mp_nullstellen_ohne_vorlauf(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re,
                                 Tnullstellen& im, std::uint8_t& ok);

}  // namespace zadov
