// Curve drawing on the plots: one clipped segment with its symbol and start marker, one curve of the time chart.
//
// Public routines:
//   segment_zeichnen        one segment between two points of a plot frame on its target
//   kurvenstueck_zeichnen   one segment between two world points on the main window (1) or the overview (7)
//   zeitkurve_zeichnen      time curve k of the current time chart: colour, clip, segments, status-bar prompt,
//                           Monte-Carlo legend, the marks of the time chart row's hook (the optimiser's)
//   kurven_farbe            the colour of curve k (entries above 20 repeat entries 2 … 5)
//   farbwort_setzen         farbwort from the display flags
//   mc_legende              the status bar's legend of a Monte-Carlo family
// Public data: symbol_schritt, farbwort, bild_text, anzeige_y_min, anzeige_y_max, zeichen_px_x, zeichen_px_y.
#pragma once

#include <cstdint>
#include <string>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// Drawing targets of the curve routines: the main window and the overview window.
inline constexpr Tbyte ziel_hauptfenster = 1, ziel_uebersicht = 7;

// Spacing in points of the curve symbols; every curve plot sets it to Round(points / 35) before drawing.
extern int symbol_schritt;
// The colour of the status bar in the current scheme as a word for the prompts: "ROTEN", "GELBEN", "WEISSEN".
extern std::string farbwort;
// The title line of the current plot.
extern std::string bild_text;
// The value range the time chart shows (set by the time-response plot, read by its curves and the cursors).
extern extended anzeige_y_min, anzeige_y_max;
// Pixel cells shared by the settling band and the tolerance-scheme markers: the last position drawn.
extern int zeichen_px_x, zeichen_px_y;

// Texts of the status bar while curves are drawn.
extern const char* const text_naechster_verlauf;   // followed by farbwort and " RECHTECK"
extern const char* const text_zurueck_zur_grafik;  // followed by farbwort and " RECHTECK"

// Colour of curve k: kurven_farben[k] for k <= 20, else the entry 2 + (k − 2) mod 4, as the table repeats.
Tfarbe kurven_farbe(std::int32_t k);

// Segment (x1, y1) – (x2, y2) of a curve in the frame r, clipped to its box on its target (values on a
// logarithmic axis are mapped by their logarithm), with what `art` selects: the curve symbol at its end point
// when due and the start marker on the curve's first point; pen width 2 for the line, 1 afterwards. A target
// other than 1 and 7 draws nothing. art.monte_carlo is taken from mc_aktiv.
void segment_zeichnen(const Tplot_rahmen& r, extended x1, extended y1, extended x2, extended y2, Tsegment_art art);

// The positional form of segment_zeichnen for a linear frame: segment (x1, y1) – (x2, y2) of curve k clipped
// to the box (links, unten, rechts, oben) showing x_min … x_max by y_min … y_max, with the symbol of curve k
// at its end point when due and the start marker on the curve's first point when startmarke is set.
void kurvenstueck_zeichnen(Tbyte ziel, int links, int unten, extended x_min, extended y_min, extended x_max,
                           extended y_max, int rechts, int oben, extended x1, extended y1, extended x2, extended y2,
                           long i, int schritt, std::int32_t anzahl, std::int32_t k, bool startmarke,
                           bool teilbild);

// Time curve k (row k + 1) of the current time chart in the box; x range zeit_min … zeit_max, y range
// anzeige_y_min … anzeige_y_max. Leaves the canvas unclipped, pen width 1 in farbe_vordergrund.
void zeitkurve_zeichnen(Tbyte ziel, std::int32_t k, int links, int oben, int rechts, int unten);

// farbwort from the display flags: "ROTEN" inverted in colour, "GELBEN" in colour on black, "WEISSEN" in
// black and white; the fourth combination leaves it as it is.
void farbwort_setzen();

// "  " + mc_anzahl + " MC-ANALYSEN  TOLERANZEN + / - : " and each group's tolerance in per cent ("%.1f"),
// 0 for a group switched to "ohne Toleranz(en)".
std::string mc_legende();

}  // namespace zadov
