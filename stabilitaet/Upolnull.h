// Pole-zero plan and root locus on the main window.
//
// Public routines:
//   pn_plan_zeichnen            the pole-zero plan (target 1: the main window)
//   wok_vorbereiten             open-loop zeros, poles and their multiplicities for the root locus
//   wok_zeichnen                the root locus over the controller gain on the whole main window
//   wok_mit_esa_bode_zeichnen   the root locus with the step response or the Bode diagram below it
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

void pn_plan_zeichnen(Tbyte ziel);
void wok_vorbereiten();
void wok_zeichnen();
void wok_mit_esa_bode_zeichnen();

}  // namespace zadov
