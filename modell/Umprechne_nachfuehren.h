// A root list followed to a neighbouring polynomial, as the root locus steps along its gain.
//
// Public routines:
//   mp_nullstellen_nachfuehren
#pragma once

#include <cstdint>

#include "modell/Umprechne.h"

namespace zadov {

// The roots of P followed from those of a neighbouring polynomial (start_re/_im, start_n of them, listed as
// MP_NULLSTELLE lists them: a pair as its upper member, then the conjugate): each is refined by Newton's method
// on P itself to the search's own precision, and the list is taken when no two roots lie within 1e-2 of their
// magnitude of each other, no pair lies that near the real axis and the roots pass wurzeln_passen; they then
// keep the order of their starts. Otherwise mp_nullstellen_werte decides (and reports as it does). True when the
// start list served.
bool mp_nullstellen_nachfuehren(const Tmp_polynom& p, const Tnullstellen& start_re, const Tnullstellen& start_im,
                                int start_n, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                                std::uint8_t& ok);

}  // namespace zadov
