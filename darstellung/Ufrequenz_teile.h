// Building blocks of the Bode diagram shared by the files of the unit Ufrequenz.
//
// Routines: klein_raster_zeichnen (the small diagram's frame, scales and grids).
#pragma once

#include "plattform/qt/Leinwand.h"

namespace zadov {
namespace bode_teile {

// The small diagram beside the root locus (680 … 1000 × 70 … 320 and 350 … 520): sets bild_links, bild_rechts
// and the Bode geometry, the shown ranges from the computed extremes (wert_min … wert2_max, widened below a
// span of 1) and the frequency axis, then draws the frames, range texts, axis names, arrows and the three
// grids with their labels.
void klein_raster_zeichnen(leinwand& c);

}  // namespace bode_teile
}  // namespace zadov
