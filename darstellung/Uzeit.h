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

}  // namespace zadov
