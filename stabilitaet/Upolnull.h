// Pole-zero plan and root locus on the main window.
//
// Public routines:
//   pn_plan_zeichnen            the pole-zero plan (target 1: the main window)
//   wok_vorbereiten             open-loop zeros, poles and their multiplicities for the root locus
//   wok_zeichnen                the root locus over the controller gain on the whole main window
//   wok_mit_esa_bode_zeichnen   the root locus with the step response or the Bode diagram below it
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

void pn_plan_zeichnen(Tbyte ziel);
void wok_vorbereiten();
void wok_zeichnen();
void wok_mit_esa_bode_zeichnen();

// The choices of the root locus (with the step response or the Bode diagram) and of the pseudo-3-D picture
// (all or only the visible lines) on the main window's client area, created hidden by
// wok_steuerelemente_anlegen (at the main window's creation).
extern radiogruppe *RG_wok_mit, *RG_hide;
void wok_steuerelemente_anlegen(QWidget* flaeche);

}  // namespace zadov
