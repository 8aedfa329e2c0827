// Time-response chart: the response of the selected output on the main window or in the overview's time quadrant.
//
// Public routines:
//   zeitverlauf_zeichnen   computes every curve of the chart and draws frame, grid, scales, reference lines,
//                          the first curve (or the Monte-Carlo family with its envelopes), the warning box,
//                          title, heading, status strips and the side buttons of the time view
//   zeitbild_zeichnen      the same on the main window in the time chart's box
//   zeitbild_statusklick   the time views' part of a click on the status bar: the next curve of a family,
//                          or back to the plain chart
//   zeitbild_verlassen     the time views' part of "Zum Blockbild"
//   zeitsignal_eingabe_oeffnen  the input panel of the sine (4) or the general input (5) with E(s) built
// Public data: zeit_y_benutzer_min, zeit_y_benutzer_max, ymin_eingegeben, ymax_eingegeben.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// The user's value range of the time chart, shown while zeit_y_benutzer is set (the value-range panel sets it).
extern extended zeit_y_benutzer_min, zeit_y_benutzer_max;
// The value-range panel's fields were entered since the view was last drawn; every plot clears them.
extern Tbyte ymin_eingegeben, ymax_eingegeben;

// Target 1 draws into the main window at the box (links, oben, rechts, unten), target 7 into the overview
// window with fewer texts. The view code is the chart's only when its curves were computed: a failed or
// refused computation (rechnung_ok = 0) draws no chart, and on the main window leaves the time view and
// returns to the block diagram (view code 0, zones and option items live, the prompt in the status bar).
void zeitverlauf_zeichnen(Tbyte ziel, int links, int oben, int rechts, int unten);

// Sets bild_links … bild_unten to the time chart's box (zeit_box_*, Uallgemein_kurven_kern.h) and draws the
// chart there on the main window.
void zeitbild_zeichnen();

// Steps of the status-bar click that concern the time views 1, 11, 21, 31. Returns true when it drew the next
// curve of a family (the click is then complete), false when the remaining steps of the click apply.
bool zeitbild_statusklick();

// Before the block diagram is drawn from a time view: whole-client clip, components view off, drawing colour.
void zeitbild_verlassen();

void zeitsignal_eingabe_oeffnen(Tbyte art);

// ---- The step-response preview beside the root locus ------------------------------------------------------
//   esa_vorschau         the unit-step response of the loop as it stands (the root locus has put the current
//                        gain into the controller), computed as one curve and drawn in the box 700 … 1000 ×
//                        70 … 500 after the area 588 … 1020 × 52 … 560 was cleared with the hint on the time
//                        range; E(s) := 1/s. A failed computation (its box shown once) leaves the area cleared
//                        with only the hint. bild_links … bild_unten hold the box afterwards.
//   esa_vorschau_achsen  the chart in the box: value range (the computed extremes, an empty one widened as the
//                        time chart widens it), scale texts, grid, reference lines, then the curve
//   esa_vorschau_kurve   time curve k (row k + 1) clipped to the box, pen width 2 in kurven_farben[k]
void esa_vorschau();
void esa_vorschau_achsen(int links, int oben, int rechts, int unten);
void esa_vorschau_kurve(std::int32_t k, int links, int oben, int rechts, int unten);

}  // namespace zadov
