// Frequency diagrams of the main window: Bode, Nyquist and Nichols.
//
// Public routines:
//   bode_zeichnen            the Bode diagram: target 1 the main window with buttons, title, heading and strips;
//                            target 7 the reduced diagram in the overview window's upper left quadrant
//   bode_verlauf_zeichnen    one curve of a drawn Bode diagram (magnitude and phase half)
//   bode_statusklick         the Bode view's part of a click on the status bar: the next curve of a family
//   bode_polygon_umschalten  side function 5 of the Bode view: polygon approximation on or off
//   ortskurve_zeichnen       the Nyquist plot: imaginary over real part, the origin inside the automatic range
//   ortskurve_verlauf_zeichnen  one curve of a drawn Nyquist plot
//   nichols_zeichnen         the Nichols diagram: magnitude in dB over phase in degrees
//   nichols_verlauf_zeichnen one curve of a drawn Nichols diagram
//   ortskurve_statusklick, nichols_statusklick  their part of a click on the status bar: the next curve
// Public data: the Bode geometry bode_betrag_oben … bode_phase_unten, the shown ranges anzeige_db_min …
// anzeige_grad_max, the frequency axis bode_lg_omega_min/max and the user ranges of both halves; the shown
// ranges of the Nyquist plot achse_re_min … achse_im_max; the user ranges of the Nichols and Nyquist views.
#pragma once

#include <cstdint>

#include "darstellung/Uallgemein_kurven_kern.h"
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
extern Tachsen_bereich bode_db_bereich, bode_grad_bereich;
// The members of both ranges by their names in the value-range panel and the configuration.
extern Tbyte &bode_db_benutzer, &bode_grad_benutzer;
extern extended &bode_db_benutzer_min, &bode_db_benutzer_max, &bode_grad_benutzer_min, &bode_grad_benutzer_max;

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

// The user's ranges of the Nichols diagram (phase horizontal, magnitude vertical) and of the Nyquist plot,
// shown while their flag is set (the value-range panel sets them); taken as the panel stores them.
extern Tachsen_bereich nichols_grad_bereich, nichols_db_bereich, ortskurve_re_bereich, ortskurve_im_bereich;
// Their members by their names in the value-range panel.
extern Tbyte &nichols_grad_benutzer, &nichols_db_benutzer, &ortskurve_re_benutzer, &ortskurve_im_benutzer;
extern extended &nichols_grad_benutzer_min, &nichols_grad_benutzer_max, &nichols_db_benutzer_min,
    &nichols_db_benutzer_max;
extern extended &ortskurve_re_benutzer_min, &ortskurve_re_benutzer_max, &ortskurve_im_benutzer_min,
    &ortskurve_im_benutzer_max;
// The ranges the last Nyquist plot shows: real part horizontal, imaginary part vertical.
extern extended achse_re_min, achse_re_max, achse_im_min, achse_im_max;

// Compute every curve (real and imaginary part, or magnitude in dB and phase in degrees) and draw the view in
// the box 490 … 940 × 90 … 540 with curve 1; the further curves of a variable parameter follow one per
// status-bar click. A failed or refused computation draws nothing and returns to the block diagram; the
// curve loop has told the user why.
void ortskurve_zeichnen();
void nichols_zeichnen();

// Curve k into the box links … rechts × oben … unten showing x_min … x_max by y_min … y_max, its first point
// marked; then the status bar's prompt. Nyquist: x the real part (row 2k), y the imaginary part (row 2k + 1);
// Nichols: x the phase (row 2k + 1), y the magnitude (row 2k).
void ortskurve_verlauf_zeichnen(Tbyte k, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                                std::int32_t unten, extended x_min, extended y_max, extended x_max, extended y_min);
void nichols_verlauf_zeichnen(Tbyte k, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                              std::int32_t unten, extended x_min, extended y_max, extended x_max, extended y_min);

// On the Nyquist or Nichols view: the next curve while one is left; after the last the cursor button and,
// with a variable parameter, its button. Elsewhere nothing.
void ortskurve_statusklick();
void nichols_statusklick();

// ---- The small Bode diagram beside the root locus -----------------------------------------------------------
//   bode_klein_zeichnen  curve 1 of the loop as it stands (the root locus has put the current gain into the
//                        controller; kurve_nr := anzahl_kurven := 1), magnitude and phase in the column 680 …
//                        1000 × 70 … 520 after the area 588 … 1020 × 52 … 560 was cleared, with the hint on the
//                        frequency range. The view code stays; bild_links, bild_rechts, the Bode geometry and
//                        the shown ranges are overwritten (the caller sets its own plot box back), bode_berechnet
//                        stays. A failed computation shows its box once and leaves the area cleared.
void bode_klein_zeichnen();

}  // namespace zadov
