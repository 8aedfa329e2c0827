// The mouse zones of the block diagram on the main window: selection changes, refusals, opening a block.
//
// Public routines:
//   blockbild_maus_gedrueckt   the zone part of the main window's mouse press
//   TForm1_Mausdown, TForm1_Mausmove, TForm1_Mausup   the main window's three mouse handlers
#pragma once

#include "plattform/qt/Formular.h"

namespace zadov {

// The zones react only while the block diagram is shown; any mouse button counts. Returns false when a
// refused combination ends the whole mouse handler.
bool blockbild_maus_gedrueckt(int x, int y);

// The zones, then (unless a refusal ended it) the marker drag of the controller design.
void TForm1_Mausdown(maus_taste taste, int x, int y);
void TForm1_Mausmove(int x, int y);
void TForm1_Mausup(maus_taste taste, int x, int y);

}  // namespace zadov
