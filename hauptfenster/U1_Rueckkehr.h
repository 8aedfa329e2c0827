// The way back to the block diagram, for every window and subsystem: the low header they include in place of
// the main window's, so that a new member of the main window recompiles none of them.
//
// Public routines:
//   zurueck_zum_blockbild      leaves whatever plot or page is active and draws the block diagram
//   funktion_nicht_verfuegbar  the stand-in of a worker that does not exist yet: an information box, then back
//                              to the block diagram
#pragma once

namespace zadov {

// grafik_beenden, then the block diagram with its zones live, the option items shown and the prompt in the
// status bar.
void zurueck_zum_blockbild();

// "Diese Funktion ist noch nicht verfügbar." as an information box, then zurueck_zum_blockbild.
void funktion_nicht_verfuegbar();

}  // namespace zadov
