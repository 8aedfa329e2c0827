// State of the pole-zero plan, root locus and pseudo-3-D picture that other windows read and reset.
//
// Public data: wok_k_start, nur_sichtbare_linien.
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

// The controller gain saved when the root locus is entered for the first time; leaving the root
// locus writes it back into controller parameter 1.
extern extended wok_k_start;

// Hidden-line mode of the pseudo-3-D picture (1: only visible lines); cleared whenever a plot is left.
extern Tbyte nur_sichtbare_linien;

}  // namespace zadov
