// The check of a root list against its polynomial, the last step of the root finder; with it, through the headers
// it includes, a root list followed to a neighbouring polynomial under that check (Umprechne_nachfuehren.h) and
// the search with every Newton step in the decimal numbers (Umprechne_suche.h).
//
// Public routines:
//   wurzeln_passen, wurzeln_passen_mp
#pragma once

#include "modell/Umprechne.h"
#include "modell/Umprechne_nachfuehren.h"
#include "modell/Umprechne_suche.h"

namespace zadov {

// The roots re/im[1 .. n] are right when prod (s - r_j), times P[n], differs from P in every coefficient
// by at most 1e-12 relative to prod (s + |r_j|) times |P[n]| (a componentwise backward error). A complex
// root must be followed by its conjugate.
bool wurzeln_passen(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im);

// The same check in the decimal numbers; wurzeln_passen takes it where the products leave extended's range.
bool wurzeln_passen_mp(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im);

}  // namespace zadov
