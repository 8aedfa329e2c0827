// The mouse zones of the block diagram on the main window: selection changes, refusals, opening a block.
//
// Public routines:
//   blockbild_maus_gedrueckt   the zone part of the main window's mouse press
#pragma once

namespace zadov {

// The zones react only while the block diagram is shown; any mouse button counts. Returns false when a
// refused combination ends the whole mouse handler.
bool blockbild_maus_gedrueckt(int x, int y);

}  // namespace zadov
