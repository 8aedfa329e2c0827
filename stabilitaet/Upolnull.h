// Pole-zero plan and root locus on the main window; the plan's grid panel is the input window's
// (pn_gitter_eingabe_oeffnen, darstellung/U4_Eingaben.h).
//
// Public routines:
//   pn_plan_zeichnen            the pole-zero plan (target 1: the main window, 7: the overview's upper right quarter)
//   singularitaeten_zeichnen    the zeros, poles and legend of one curve of the plan
//   pn_plan_statusklick         the plan's part of a click on the status bar: the next curve of a family
//   nullstellen_symbol, polstellen_symbol   the symbols of a zero and a pole by multiplicity 1 … 5
//   wok_vorbereiten             open-loop zeros, poles and their multiplicities for the root locus (declared in
//                               Upolnull_kern.h)
//   wok_zeichnen                the root locus over the controller gain on the whole main window
//   wok_mit_esa_bode_zeichnen   the root locus with the step response or the Bode diagram below it
//   dreid_bild_zeichnen and its marks, switches and side functions   the pseudo-3-D picture (view 6; its
//                               screen in Upolnull_dreid.cpp, its surface model in Upolnull_dreid_kern.cpp)
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"
#include "stabilitaet/Upolnull_kern.h"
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
// The range panels of the picture (side buttons BYachse2, BYachse1, BXachse), each after ending the hidden-line
// mode.
void dreid_sigma_bereich_oeffnen();
void dreid_omega_bereich_oeffnen();
void dreid_betrag_bereich_oeffnen();
// ---- The root locus on the whole main window ---------------------------------------------------------------
//   sebene_rahmen_zeichnen    the s-plane frame of the plan (axes, grid, damping and angle lines) in the plot box
//   wok_legende               the open-loop zeros and poles with their degrees and constant (full screen)
//   wok_stabilitaet_aktuell   the closed-loop poles at wok_k, the verdict and the markers (false: the search failed)
//   wok_marken_zeichnen, wok_marke_hintergrund_merken, wok_marke_loeschen   the 13 × 13 markers on those poles
//   wok_wert_anzeigen, wok_schrittweite_anzeigen   the texts of the gain and of its step
//   wok_k_hoch, wok_k_runter, wok_schritt_mal_zehn, wok_schritt_durch_zehn, wok_k_uebernehmen   the side buttons
//   wok_verlassen             the gain and the input given back (leaving any plot calls it)

// The status text while the branches are traced.
extern const std::string text_wok_geduld;
void sebene_rahmen_zeichnen(leinwand& c, Tbyte ziel);
void wok_legende(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min, extended im_max,
                 extended re_max, extended im_min);
bool wok_stabilitaet_aktuell(Tbyte erstmals);
void wok_marken_zeichnen(Tbyte erstmals, Tbyte art);
void wok_marke_hintergrund_merken(int i, int x, int y);
void wok_marke_loeschen(int i);
void wok_wert_anzeigen();
void wok_schrittweite_anzeigen();
// Fkt1/Fkt2: the gain up or down by the step (refused with a box beyond ±1E10); Fkt3/Fkt4: the step times or
// divided by 10 (kept within 1E-10 … 1E10); Fkt5: the gain into the controller, if its rules allow it.
void wok_k_hoch();
void wok_k_runter();
void wok_schritt_mal_zehn();
void wok_schritt_durch_zehn();
void wok_k_uebernehmen();
void wok_verlassen();

// ---- The root locus beside the step-response preview or the small Bode diagram ---------------------------
//   sebene_rahmen_zeichnen (with a step)   the s-plane frame on the main window with the grid every `schritt`
//                             pixels from the axes, the damping and angle lines, their labels when asked
//   wok_klein_singularitaeten the open-loop zeros and poles of the reduced layout, without the degree legend
//   rg_wok_mit_klick          the click report of RG_wok_mit: " WOK" the full screen, " WOK + ESA" the preview,
//                             " WOK + Bode" the small Bode diagram beside the reduced root locus
void sebene_rahmen_zeichnen(leinwand& c, int schritt, bool mit_beschriftung);
void wok_klein_singularitaeten(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min,
                               extended im_max, extended re_max, extended im_min);
void rg_wok_mit_klick();

}  // namespace zadov
