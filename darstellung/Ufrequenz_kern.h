// GUI-free rules of the frequency diagrams: Bode (widened ranges, grid steps, grid lines and columns, scale
// texts, envelopes) and the square box of the Nichols and Nyquist diagrams (ranges, grid, texts).
//
// Public routines:
//   bode_bereich_aufweiten      widens a span below 1 to ±1 around its ends
//   bode_betrag_schritt         grid step of the magnitude half for a span in dB
//   bode_phasen_schritt         grid step of the phase half for a span in degrees
//   bode_erster_gitterwert      the first grid value below a minimum
//   gitter_schritt_begrenzen    a grid step coarsened so that a span needs no more lines than pixel rows
//   bode_gitter_zeile           pixel row of a grid value in one half, and whether it lies inside
//   bode_frequenz_spalte        pixel column of a frequency on the logarithmic axis
//   bode_phasen_linie_stark     whether a phase grid line is drawn in the stronger grid colour
//   bode_bereich_text           a range end as the diagram writes it beside the frame
//   bode_frequenz_titel         the title of the frequency axis in the four unit modes
//   bode_titel_text             the title line of the diagram
//   bode_huellkurven_berechnen  upper and lower envelope of a Monte-Carlo family of Bode curves
//   quadrat_bereich_aufweiten   widens an automatic range of the square box whose span is at most 0.001
//   quadrat_spalte, quadrat_zeile  pixel column and row of a value in the square box, and whether inside
//   quadrat_gitterwerte         the grid values of the Nichols diagram from the first one below the minimum
//   ortskurve_extreme_mit_null  moves a computed extreme of the Nyquist plot so that the range holds 0
//   ortskurve_gitterlinien      the Nyquist grid lines, 45 pixels apart from their anchor
//   quadrat_titel_text          the title line of the Nichols diagram or the Nyquist plot
//   start_legende               the three lines that explain the start markers
//   frequenz_zeilen             the four lines on the frequency range beside the box
//   nichols_schritt_text        a grid step of the Nichols diagram as the information column writes it
//   nichols_achsen_name, ortskurve_achsen_name  the names of the axes, with their x in the Hz setting
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
// The step times 10 as often as the span would need more grid lines than the box has pixels: a user range
// far wider than the curves gets a readable grid, and its drawing stays bounded.
extended gitter_schritt_begrenzen(extended schritt, extended spanne, int pixel);

// The row of wert in one half oben … unten showing minimum … maximum (the frame's mapping,
// Uallgemein_kurven_kern.h); true when it lies inside, and then zeile holds it.
bool bode_gitter_zeile(int oben, int unten, extended wert, extended minimum, extended maximum, int& zeile);

// The column of a frequency on the logarithmic axis links … rechts whose ends are lg_min and lg_max.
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

// ---- The square box of the Nichols diagram and the Nyquist plot ------------------------------------------

// Both views scale their box with 450 pixels each way.
inline constexpr int quadrat_seite = 450;

// An automatic range whose span (maximum − minimum) is at most 0.001 becomes minimum − 1 … maximum + 1.
void quadrat_bereich_aufweiten(extended& minimum, extended& maximum);

// The column (row) of wert in the box showing minimum … maximum (the frame's mapping, Uallgemein_kurven_kern.h);
// true when it lies inside, and then x (y) holds it.
bool quadrat_spalte(int links, int rechts, extended wert, extended minimum, extended maximum, int& x);
bool quadrat_zeile(int oben, int unten, extended wert, extended minimum, extended maximum, int& y);

// g0 = (minimum / schritt − 1) truncated toward zero, times schritt, then g0 + schritt, … for as long as the
// previous value did not exceed the maximum (nothing beyond the first when the maximum is not a number).
// Ends after 100000 values, far more than 450 pixels can tell apart.
std::vector<extended> quadrat_gitterwerte(extended minimum, extended maximum, extended schritt);

// A maximum below 0 becomes 0, a minimum above 0 becomes 0: the automatic range holds the origin.
void ortskurve_extreme_mit_null(extended& minimum, extended& maximum);

// The lines of one direction between the box edges lo < hi: at the anchor (the origin's pixel, or the edge
// of the range minimum when the origin lies outside the range), then 45 pixels (a tenth of the span) apart
// for as long as they lie strictly between lo and hi. An anchor outside lo … hi gives no line.
std::vector<int> ortskurve_gitterlinien(int lo, int hi, int anker);

// "NICHOLS- DIAGRAMM    berechnet  an N FREQUENZPUNKTEN" or "ORTSKURVE    berechnet  an N FREQUENZPUNKTEN".
std::string quadrat_titel_text(bool nichols, std::int32_t punkte);

// "Der Beginn der Kurve(n) bei", "OMEGA/FREQUENZ minimal  wird gekennzeichnet durch", "die Markierung(en)".
std::array<std::string, 3> start_legende(bool mehrere, bool in_hz);

// "Die Kreisfrequenz durchläuft die Werte", "von  OMEGA minimal =" omega_min, "bis  OMEGA maximal ="
// omega_max, "( logarithmisch äquidistante Schritte )"; the FREQUENZ forms in Hz; the values "%.3e",
// followed by " 1/" + time unit (" Hz" in Hz) when the units are shown.
std::array<std::string, 4> frequenz_zeilen(bool in_hz, bool einheiten, const std::string& zeit_einheit,
                                           extended omega_min, extended omega_max, char trenner);

// Eight blanks, the step in fixed point with 2 decimals right-aligned in 7 characters, then the unit.
std::string nichols_schritt_text(extended schritt, const std::string& einheit, char trenner);

struct Tachsen_name {
  std::string text;
  int x;
};
// "  | G ( j w ) | " at x 400, in Hz "  | G ( j 2 pi f ) | " at x 385.
Tachsen_name nichols_achsen_name(const std::string& symbol, bool in_hz);
// teil "IM" or "RE": "IM { G ( j w ) }", in Hz "IM { G ( j 2 pi f ) }"; x is the normal one, moved 20 pixels
// to the left in Hz (the caller adds it to its own origin).
Tachsen_name ortskurve_achsen_name(const std::string& teil, const std::string& symbol, bool in_hz, int x);

}  // namespace zadov
