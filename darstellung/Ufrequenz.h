// Frequency diagrams of the main window: Bode, Nyquist and Nichols.
//
// Public routines:
//   bode_zeichnen        the Bode diagram (target 1: the main window)
//   ortskurve_zeichnen   the Nyquist plot
//   nichols_zeichnen     the Nichols diagram
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

void bode_zeichnen(Tbyte ziel);
void ortskurve_zeichnen();
void nichols_zeichnen();

}  // namespace zadov
