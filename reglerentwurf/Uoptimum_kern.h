// State of the parameter optimiser and of the tolerance-scheme markers that the plots read and reset.
//
// Public data: opt_modus, opt_zustand, opt_gelaufen, toleranz_modus, marke_gewaehlt, maustaste_gedrueckt,
// maus_x, maus_y, maus_x_vorher, maus_y_vorher.
// Public routines:
//   marken_maus_gedrueckt, marken_maus_bewegt, marken_maus_losgelassen   the mouse bookkeeping of the
//                           marker drag, called by the main window's mouse handlers
//   marken_verschieber_setzen   installs the marker move
#pragma once

#include <cstdint>
#include <functional>

#include "modell/Uglobal.h"

namespace zadov {

// Objective of the last run: 3 overshoot or maximum control error, 4 settling time,
// 5 tolerance scheme, 7 and 8 identification fits.
extern Tbyte opt_modus;
// The task chosen in the menu: 111 ... 133 (controller) or 201 ... 203 (reference filter).
extern std::int32_t opt_zustand;
// An optimisation run has finished; lives as long as the plot that shows its result.
extern Tbyte opt_gelaufen;
// Marker editing of the tolerance scheme is active; cleared by the block diagram and by leaving a plot.
extern Tbyte toleranz_modus;
// The marker being dragged: 0 none, 1 ... 6 upper markers, -1 ... -6 lower markers.
extern std::int32_t marke_gewaehlt;
// The left mouse button is held.
extern Tbyte maustaste_gedrueckt;
// Window pixels of the last button event, and the pointer position the marker move reads.
extern std::int32_t maus_x, maus_y, maus_x_vorher, maus_y_vorher;

// The marker drag, carried by the main window's three mouse handlers: a left-button press with a chosen
// marker, every move while the button is held, the release.
void marken_maus_gedrueckt(bool links, int x, int y);
void marken_maus_bewegt(int x, int y);
void marken_maus_losgelassen(bool links, int x, int y);
// Installed by the controller design's marker page (tol_marke_verschieben) when it is built; until then
// nothing installs it in the program and a drag moves nothing. Tests install a recorder.
void marken_verschieber_setzen(std::function<void()> verschieben);

}  // namespace zadov
