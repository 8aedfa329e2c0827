// Closed-loop stability test: the Routh scheme in multi-precision arithmetic with its stability measure.
//
// Public routines:
//   stabilitaet_routh_pruefen       verdict and measure for any polynomial
//   regelkreis_stabilitaet_pruefen  verdict for the denominator of the loop's current transfer function;
//                                   the measure goes to stabilitaetsmass
#pragma once

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"

namespace zadov {

// Zero in the Routh scheme: an element counts as 0 (a sign change) when its magnitude lies more than this many
// decades below the largest magnitude among the terms that were combined into it (about 1e-18 of it). Far above
// what rounding in 72 digits leaves of a cancellation through degree 22, far below what a real damping of 1e-9
// leaves.
inline constexpr int routh_null_dekaden = 18;

// Measure of the last regelkreis_stabilitaet_pruefen: -1e100 for degree 0, 1e100 when unstable, else the
// largest ratio max(q, 1/q) of consecutive first-column elements of the Routh scheme.
extern extended stabilitaetsmass;

// 1 when every root of P lies in the open left half-plane, else 0. P is not changed; mass receives the
// measure (-1e100 for degree 0, 1e100 when unstable, below 1e100 when stable). Every element of the scheme is
// judged against the magnitudes that entered it (routh_null_dekaden), so the verdict does not depend on the
// polynomial's scale, and a root on the imaginary axis reads unstable.
Tbyte stabilitaet_routh_pruefen(Tmp_polynom P, extended& mass);

// The same test on a copy of uebertragungsfunktion_nenner as the last transfer-function build left it (with
// the loop closed: the characteristic polynomial, times Fd for input W and times Zd for input Z2); the measure
// goes to stabilitaetsmass.
Tbyte regelkreis_stabilitaet_pruefen();

}  // namespace zadov
