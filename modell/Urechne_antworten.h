// Responses of the loop from its roots: the public header of the five units that compute them, which it includes.
#pragma once

// Urechne_vielfachheit   root multiplicities, pole-zero cancellation, polynomials with extended coefficients
// Urechne_residuen       partial-fraction residues of the distinct poles
// Urechne_zeit           time responses: the time curve, one time, an equidistant grid
// Urechne_frequenzkern   the processor form of the four-lane frequency kernel
// Urechne_frequenzgang   frequency responses: one frequency, a row of frequencies, the sweep over the range
#include "modell/Urechne_frequenzgang.h"
#include "modell/Urechne_frequenzkern.h"
#include "modell/Urechne_residuen.h"
#include "modell/Urechne_vielfachheit.h"
#include "modell/Urechne_zeit.h"
