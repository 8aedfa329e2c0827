// The mouse zones of the block diagram: the zone table, the lookup of a click and the loop selection.
//
// Public routines:
//   maus_zonen              the zone table, in the order the zones are tested
//   zone_suchen             the first zone holding a window pixel (bounds inclusive), or none
//   zone_anwenden           the selection change of a zone with its refusals
//   meldung_kombination_sinnlos  the error box of a refused combination of input and output
// The same mouse handlers also feed the tolerance-marker drag of the controller design
// (marken_maus_gedrueckt ... in reglerentwurf/Uoptimum_kern.h, beside the marker state it keeps).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "modell/Uglobal.h"

namespace zadov {

enum class zonen_art { eingang, ausgang, schalter, block };

struct maus_zone {
  int x_min, x_max, y_min, y_max;  // window pixels, both ends inclusive
  zonen_art art;
  Tbyte nummer;      // input 1..3, output 1..4, block 1..14
  Tbyte block_art;   // kind of a block: 1 ordinary, 2 reference filter, 3 controller
};

extern const std::array<maus_zone, 22> maus_zonen;

std::optional<maus_zone> zone_suchen(int x, int y);

// What a click into a zone came to.
enum class zonen_folge {
  nichts,        // the choice already held: nothing changes, nothing is redrawn
  abgelehnt,     // combination refused with the loop open: nothing changes
  geaendert,     // the selection changed; esa_berechnet and bode_berechnet cleared
  block_oeffnen, // block_nr and block_art set; the parameter window is to be opened
};

// Applies a zone to the loop selection. A block zone only sets block_nr and block_art and clears the
// tuning text; opening the window, the refusal box, the stamp and the redraw are the caller's.
zonen_folge zone_anwenden(const maus_zone& z);

// The shared refusal box of an input and output without a path through the open loop.
void meldung_kombination_sinnlos();

}  // namespace zadov
