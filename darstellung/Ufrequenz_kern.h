// GUI-free rules of the Bode diagram: widened ranges, grid steps, grid lines and columns, scale texts, envelopes.
//
// Public routines:
//   bode_bereich_aufweiten      widens a span below 1 to ±1 around its ends
//   bode_betrag_schritt         grid step of the magnitude half for a span in dB
//   bode_phasen_schritt         grid step of the phase half for a span in degrees
//   bode_erster_gitterwert      the first grid value below a minimum
//   bode_gitter_zeile           pixel row of a grid value in one half, and whether it lies inside
//   bode_frequenz_spalte        pixel column of a frequency on the logarithmic axis
//   bode_phasen_linie_stark     whether a phase grid line is drawn in the stronger grid colour
//   bode_bereich_text           a range end as the diagram writes it beside the frame
//   bode_frequenz_titel         the title of the frequency axis in the four unit modes
//   bode_titel_text             the title line of the diagram
//   bode_huellkurven_berechnen  upper and lower envelope of a Monte-Carlo family of Bode curves
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"

namespace zadov {

// A span (maximum − minimum) below 1 becomes minimum − 1 … maximum + 1, so that grid and scaling never
// divide by zero.
void bode_bereich_aufweiten(extended& minimum, extended& maximum);

// Steps by span, a span on a bound taking the row where it stands: magnitude ≤ 3: 1, ≤ 50: 5, ≤ 100: 10,
// ≤ 200: 20, ≤ 400: 40, above: 50. Phase ≤ 3: 1, < 50: 5, < 100: 10, < 180: 20, < 450: 45, < 900: 90,
// from 900 on: 180.
extended bode_betrag_schritt(extended spanne);
extended bode_phasen_schritt(extended spanne);

// (minimum / step − 1) truncated toward zero, times the step.
extended bode_erster_gitterwert(extended minimum, extended schritt);

// y = oben + (maximum − wert) / span · (unten − oben); true when oben ≤ y ≤ unten, and then zeile holds y
// rounded to the pixel (ties to even).
bool bode_gitter_zeile(int oben, int unten, extended wert, extended maximum, extended spanne, int& zeile);

// links + (lg wert − lg_min) / (lg_max − lg_min) · (rechts − links), rounded to the nearest pixel.
int bode_frequenz_spalte(int links, int rechts, extended lg_min, extended lg_max, extended wert);

// The stronger colour (farbe_gitter) of a phase line k: with 1 < step < 45 the even multiples of the step;
// with step 45 the even multiples while the loop is closed; with steps 1, 90 and 180 none.
bool bode_phasen_linie_stark(extended schritt, extended k, bool geschlossen);

// Fixed point with 3 decimals, 2 when |wert| > 999.99, right-aligned in 8 characters.
std::string bode_bereich_text(extended wert, char trenner);

// "OMEGA   in  1 / " + time unit, or "OMEGA"; in Hz "FREQUENZ  in  Hz", or "FREQUENZ".
std::string bode_frequenz_titel(bool in_hz, bool einheiten, const std::string& zeit_einheit);

// "BODE-DIAGRAMM [ EXAKT BERECHNET AN  N FREQ.-PKTN ]", or the polygon's "… POLYGONZUG-NÄHERUNG  N FREQ.-PKTE ]".
std::string bode_titel_text(bool polygon, std::int32_t punkte);

// For points 1 … punkte of the Monte-Carlo runs 1 … m (magnitude in row 2k, phase in row 2k + 1): the largest
// magnitude and, separately, the largest phase as curve m + 1 (rows 2m + 2, 2m + 3), the smallest as curve
// m + 2 (rows 2m + 4, 2m + 5).
void bode_huellkurven_berechnen(std::int32_t m, std::int32_t punkte);

}  // namespace zadov
