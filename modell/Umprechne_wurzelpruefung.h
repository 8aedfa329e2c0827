// The check of a root list against its polynomial, the last step of the root finder, and a root list followed
// to a neighbouring polynomial under that check.
#pragma once

#include "modell/Umprechne.h"

namespace zadov {

// The roots re/im[1 .. n] are right when prod (s - r_j), times P[n], differs from P in every coefficient
// by at most 1e-12 relative to prod (s + |r_j|) times |P[n]| (a componentwise backward error). A complex
// root must be followed by its conjugate.
bool wurzeln_passen(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im);

// The same check in the decimal numbers; wurzeln_passen takes it where the products leave extended's range.
bool wurzeln_passen_mp(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im);

// The roots of P followed from those of a neighbouring polynomial (start_re/_im, start_n of them, listed as
// MP_NULLSTELLE lists them: a pair as its upper member, then the conjugate): each is refined by Newton's method
// on P itself to the search's own precision, and the list is taken when no two roots lie within 1e-2 of their
// magnitude of each other, no pair lies that near the real axis and the roots pass wurzeln_passen; they then
// keep the order of their starts. Otherwise MP_NULLSTELLE decides (and reports as it does). True when the
// start list served.
bool mp_nullstellen_nachfuehren(const Tmp_polynom& p, const Tnullstellen& start_re, const Tnullstellen& start_im,
                                int start_n, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                                std::uint8_t& ok);

// MP_NULLSTELLE with every Newton step in the decimal numbers, as the search was before it took the steps far
// from a root in extended: the reference MP_NULLSTELLE matches root for root, bit for bit.
void mp_nullstellen_ohne_vorlauf(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re,
                                 Tnullstellen& im, std::uint8_t& ok);

}  // namespace zadov
