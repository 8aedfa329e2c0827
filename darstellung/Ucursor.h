// The measuring cursors on the main window's time chart, Bode, Nyquist and Nichols diagram: switching them on
// and off, positioning a cursor, its crosses over the picture and the read-out strip below the plot.
//
// Public routines:
//   cursor_umschalten          the cursor button: switches the cursors on, or off while they are on
//   cursor_einschalten         C1 on the last point of curve 1, C2 on its first, panels and read-out shown
//   cursor_ausschalten         crosses taken off, read-out strip as the plot left it, panels hidden, the plot's
//                              own button states and the caption back
//   cursor_beenden             cursor_ausschalten while the cursors are on, else nothing
//   cursor1_setzen, cursor2_setzen   C1 or C2 from its previous curve and point to its current one
//   cursor_hintergrund_merken  notes a cross drawn at (x, y) for cursor nr
//   cursor_loeschen            takes the cross of cursor nr at (x, y) off the picture
// The steps and texts are GUI-free in Ucursor_kern.h.
#pragma once

#include <cstdint>

#include "darstellung/Ucursor_kern.h"

namespace zadov {

void cursor_umschalten();
void cursor_einschalten();
void cursor_ausschalten();
void cursor_beenden();

// The caller has stored the new curve and point in c1_kurve and c1_punkt (c2_… for cursor 2). Erases the
// cursor at the previous curve and point (not when erstmals), draws it at the new one and rewrites the strip.
void cursor1_setzen(std::uint16_t kurve_vorher, std::uint16_t punkt_vorher, std::uint16_t kurve,
                    std::uint16_t punkt, bool erstmals);
void cursor2_setzen(std::uint16_t kurve_vorher, std::uint16_t punkt_vorher, std::uint16_t kurve,
                    std::uint16_t punkt, bool erstmals);

// Slot of a cross: nr in the time, Nyquist and Nichols view and in the magnitude half of the Bode diagram,
// nr + 2 in its phase half; a position outside both halves has none.
void cursor_hintergrund_merken(int x, int y, std::uint8_t nr);
// Puts back the 13 x 13 pixels around (x, y) from the picture as it was when the cursors were switched on and
// draws again every other cross that reaches into them, so that no fragment of either cross remains.
void cursor_loeschen(int x, int y, std::uint8_t nr);

}  // namespace zadov
