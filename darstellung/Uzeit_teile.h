// Building blocks of the time chart shared by the files of the unit Uzeit: the chart's grid and its reference
// lines, which the step-response preview beside the root locus draws by the same rules.
//
// Routines: gitter_zeichnen (10 × 10 dotted fields), bezugslinien_zeichnen (the levels +1, −1 and 0).
#pragma once

#include "plattform/qt/Leinwand.h"

namespace zadov {
namespace zeit_teile {

// Grid of 10 × 10 fields in the box l … r × t … b: the steps are Round(H / 10) and Round(W / 10), the
// horizontal lines from l − 3 to r, the vertical ones from t to b + 3.
void gitter_zeichnen(leinwand& c, int l, int t, int r, int b);

// The dash-dot-dot lines at +1, −1 and 0 of the shown range anzeige_y_min … anzeige_y_max, clipped to
// (l − 25, t − 6) … (r + 1, b + 7), with their labels "[+1]", "[-1]", "[0]" when mit_texten is set.
void bezugslinien_zeichnen(leinwand& c, int l, int t, int r, int b, bool mit_texten);

}  // namespace zeit_teile
}  // namespace zadov
