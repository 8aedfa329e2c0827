// Pole-zero plan and root locus on the main window; the plan's grid panel is the input window's
// (pn_gitter_eingabe_oeffnen, darstellung/U4_Eingaben.h).
//
// Public routines:
//   pn_plan_zeichnen            the pole-zero plan (target 1: the main window, 7: the overview's upper right quarter)
//   singularitaeten_zeichnen    the zeros, poles and legend of one curve of the plan
//   pn_plan_statusklick         the plan's part of a click on the status bar: the next curve of a family
//   nullstellen_symbol, polstellen_symbol   the symbols of a zero and a pole by multiplicity 1 … 5
//   wok_vorbereiten             open-loop zeros, poles and their multiplicities for the root locus
//   wok_zeichnen                the root locus over the controller gain on the whole main window
//   wok_mit_esa_bode_zeichnen   the root locus with the step response or the Bode diagram below it
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

void pn_plan_zeichnen(Tbyte ziel);
// Curve kurve (1 … 4) into the box links … rechts × oben … unten showing re_min … re_max × im_min … im_max.
void singularitaeten_zeichnen(Tbyte ziel, Tbyte kurve, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                              std::int32_t unten, extended re_min, extended im_max, extended re_max,
                              extended im_min);
bool pn_plan_statusklick();
// Centred at (x, y) on the main window (ziel 1) or the overview (7) with the canvas's pen; nothing for another
// multiplicity or target.
void nullstellen_symbol(Tbyte ziel, int x, int y, int vielfachheit);
void polstellen_symbol(Tbyte ziel, int x, int y, int vielfachheit);
void wok_vorbereiten();
void wok_zeichnen();
void wok_mit_esa_bode_zeichnen();

// The prompt of a family's next plan in the status bar, before the colour word.
extern const std::string text_naechster_pn_plan;

// The choices of the root locus (with the step response or the Bode diagram) and of the pseudo-3-D picture
// (all or only the visible lines) on the main window's client area, created hidden by
// wok_steuerelemente_anlegen (at the main window's creation).
extern radiogruppe *RG_wok_mit, *RG_hide;
void wok_steuerelemente_anlegen(QWidget* flaeche);

// ---- The pseudo-3-D picture of |G| over the s-plane (view 6) ----------------------------------------------

// The whole picture from the roots the plan of one curve handed over; brings the main window to the front.
void dreid_bild_zeichnen();
// The marks of a pole (a cross) and of a zero (a square) on the base plane; nothing outside the ranges.
void dreid_pol_markieren(extended omega, extended sigma);
void dreid_null_markieren(extended omega, extended sigma);
// All lines drawn again: the hidden-line mode off, RG_hide on "alle" without its click report.
void dreid_linien_alle();
// The click report of RG_hide: only the visible lines with "nur sichtbare", then the picture.
void rg_hide_click();
// Side button 5 of the picture: the linear and the logarithmic magnitude scale swapped, all lines drawn.
void dreid_betrag_umschalten();

}  // namespace zadov
