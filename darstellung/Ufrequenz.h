// Frequency diagrams of the main window: Bode, Nyquist and Nichols.
//
// Public routines:
//   bode_zeichnen            the Bode diagram: target 1 the main window with buttons, title, heading and strips;
//                            target 7 the reduced diagram in the overview window's upper left quadrant
//   bode_verlauf_zeichnen    one curve of a drawn Bode diagram (magnitude and phase half)
//   bode_statusklick         the Bode view's part of a click on the status bar: the next curve of a family
//   bode_polygon_umschalten  side function 5 of the Bode view: polygon approximation on or off
//   ortskurve_zeichnen       the Nyquist plot (not built yet)
//   nichols_zeichnen         the Nichols diagram (not built yet)
// Public data: the Bode geometry bode_betrag_oben … bode_phase_unten, the shown ranges anzeige_db_min …
// anzeige_grad_max, the frequency axis bode_lg_omega_min/max and the user ranges of both halves.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// Pixel rows of the two halves of the last Bode diagram (its columns are bild_links … bild_rechts).
extern std::int32_t bode_betrag_oben, bode_betrag_unten, bode_phase_oben, bode_phase_unten;
// The ranges the last Bode (or Nichols) diagram shows: magnitude in dB, phase in degrees.
extern extended anzeige_db_min, anzeige_db_max, anzeige_grad_min, anzeige_grad_max;
// The decimal logarithms of the frequency axis' ends.
extern extended bode_lg_omega_min, bode_lg_omega_max;
// The user's ranges of the main window's Bode diagram, shown while their flag is set (the value-range panel
// sets them); the overview quarter always shows the computed extremes.
extern Tbyte bode_db_benutzer, bode_grad_benutzer;
extern extended bode_db_benutzer_min, bode_db_benutzer_max, bode_grad_benutzer_min, bode_grad_benutzer_max;

// Computes every curve (magnitude in dB and phase in degrees) and draws the diagram with curve 1, or the whole
// Monte-Carlo family with its envelopes. A failed or refused computation draws nothing and leaves a usable
// block diagram; the curve loop has told the user why.
void bode_zeichnen(Tbyte ziel);

// Curve k (rows 2k and 2k + 1) into the diagram: the magnitude in the box links … rechts × betrag_oben …
// betrag_unten showing lg_min … lg_max by db_min … db_max, the phase in links_phase … rechts_phase ×
// phase_oben … phase_unten by grad_min … grad_max; then the status bar's prompt or Monte-Carlo legend.
void bode_verlauf_zeichnen(Tbyte ziel, std::int32_t k, std::int32_t links, extended lg_min, extended lg_max,
                           std::int32_t betrag_oben, std::int32_t rechts, std::int32_t betrag_unten, extended db_min,
                           extended db_max, std::int32_t links_phase, std::int32_t phase_oben,
                           std::int32_t rechts_phase, std::int32_t phase_unten, extended grad_min,
                           extended grad_max);

// On the Bode view outside a Monte-Carlo family: the next curve while one is left, then the cursor and
// variable-parameter buttons. Elsewhere nothing.
void bode_statusklick();

// Toggles the polygon approximation and redraws, for one curve whose zeros and poles are all real; otherwise
// one of the two information boxes, and nothing changes.
void bode_polygon_umschalten();

void ortskurve_zeichnen();
void nichols_zeichnen();

}  // namespace zadov
