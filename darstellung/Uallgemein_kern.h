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

// Measure of the last regelkreis_stabilitaet_pruefen: -1e100 for degree 0, 1e100 when unstable, else the
// largest ratio max(q, 1/q) of consecutive first-column elements of the Routh scheme.
extern extended stabilitaetsmass;

// 1 when every root of P lies in the open left half-plane, else 0. P is not changed; mass receives the
// measure (-1e100 for degree 0, 1e100 when unstable).
Tbyte stabilitaet_routh_pruefen(Tmp_polynom P, extended& mass);

// The same test on a copy of uebertragungsfunktion_nenner as the last transfer-function build left it (with
// the loop closed: the characteristic polynomial, times Fd for input W and times Zd for input Z2), testing
// the element below each first-column element for positivity; the measure goes to stabilitaetsmass.
Tbyte regelkreis_stabilitaet_pruefen();

}  // namespace zadov
