// The two measuring cursors without windows: their state, the point and curve steps with the doubling rule and
// its timing, the pixel positions of a stored point held to their box, and the texts of the read-out strip.
//
// Public routines:
//   cursor_daten       the state of cursor 1 or 2, as references to its globals
//   cursor_anfangen    the start when the cursors are switched on: C1 on point N, C2 on point 1, of curve 1
//   tastenabstand_ms   milliseconds between two presses, whole days not counted
//   punkt_taste        one press of a point button ("+" or "-") of a cursor
//   kurve_taste        one press of a curve button of a cursor
//   pixel_halten       a pixel coordinate held to its box (3 pixels outside when the value lies outside)
//   cursor_marken      the pixel positions of a stored point in a view (two in the Bode diagram)
//   cursor_texte       the C1, C2 and difference texts of the read-out strip
// Public data: c1_kurve, c2_kurve, c1_kurve_vorher, c2_kurve_vorher, c1_punkt, c2_punkt, c1_punkt_vorher,
// c2_punkt_vorher, c1_schritt, c2_schritt, c1_tastenzeit, c2_tastenzeit.
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"
#include "plattform/Uhr.h"

namespace zadov {

// Curve 1 … |anzahl_kurven| and point 1 … N of each cursor, with the values before the last move.
extern std::uint16_t c1_kurve, c2_kurve, c1_kurve_vorher, c2_kurve_vorher;
extern std::int32_t c1_punkt, c2_punkt, c1_punkt_vorher, c2_punkt_vorher;
// The step of each cursor's point buttons: ±1, ±2, ±4, ±8, ±16 or ±32 points.
extern std::int32_t c1_schritt, c2_schritt;
// When a point button of the cursor was pressed last (the "+" and "-" button share it).
extern ortszeit c1_tastenzeit, c2_tastenzeit;

// Presses at most this many milliseconds apart double the step.
inline constexpr std::int32_t cursor_schnell_ms = 200;
// The largest step in points.
inline constexpr std::int32_t cursor_schritt_max = 32;

// One cursor's state as references to its globals.
struct Tcursor_daten {
  std::uint16_t& kurve;
  std::uint16_t& kurve_vorher;
  std::int32_t& punkt;
  std::int32_t& punkt_vorher;
  std::int32_t& schritt;
  ortszeit& tastenzeit;
};
// nr 1 gives C1, 2 gives C2; any other number is a programming error.
Tcursor_daten cursor_daten(int nr);

// C1 on point n, C2 on point 1, both on curve 1 with step 1; the previous values the same; both press times
// := jetzt, so that a first press within the fast interval of switching on already doubles.
void cursor_anfangen(std::int32_t n, const ortszeit& jetzt);

// The milliseconds h · 3600000 + m · 60000 + s · 1000 + ms of the time from vorher to jetzt, whole days left
// out. A clock set back (jetzt before vorher) counts as a long pause.
std::int32_t tastenabstand_ms(const ortszeit& jetzt, const ortszeit& vorher);

// A press of the "+" (plus) or "-" button of the cursor at jetzt on a curve of n points: a press within the
// fast interval in the same direction doubles the step up to 32, a press in the other direction starts again
// at one point, a slow press keeps the step; the point moves by the step and wraps to the other end without
// carrying the rest of the step. The previous curve and point and the press time are updated.
void punkt_taste(Tcursor_daten c, bool plus, std::int32_t n, const ortszeit& jetzt);

// A press of the curve "+" or "-" button: the next or previous curve of |anzahl| curves, wrapping at both
// ends; the point stays. The previous curve and point are updated.
void kurve_taste(Tcursor_daten c, bool plus, std::int32_t anzahl);

// A pixel coordinate p held to the box anfang … ende (anfang ≤ ende): inside, rounded half to even; before
// the box anfang − 3; after it (or not a number) ende + 3.
int pixel_halten(extended p, int anfang, int ende);

// What the last plot routine left: the view (1 time, 2 Bode, 3 Nyquist, 4 Nichols), its box and the ranges
// it shows. x: time (zeit_min … zeit_max), lg of the frequency (Bode), phase (Nichols) or real part (Nyquist);
// y: the time value, the magnitude in dB (Bode's magnitude half and Nichols) or the imaginary part (Nyquist);
// y2: the phase of Bode's phase half.
struct Tcursor_achsen {
  Tansicht ansicht = ansicht_zeit;
  int links = 0, oben = 0, rechts = 0, unten = 0;
  int betrag_oben = 0, betrag_unten = 0, phase_oben = 0, phase_unten = 0;
  extended x_min = 0, x_max = 1, y_min = 0, y_max = 1, y2_min = 0, y2_max = 1;
};

// A stored point: the abscissa (time, angular frequency or frequency in Hz) and its values: the time value
// (a), magnitude in dB (a) and phase in degrees (b), or real (a) and imaginary part (b).
struct Tcursor_werte {
  extended x = 0, a = 0, b = 0;
};

struct Tcursor_pixel {
  int x = 0, y = 0;
};
// The cross positions of one cursor: one, or in the Bode diagram the magnitude marker and the phase marker.
struct Tcursor_marken {
  int anzahl = 0;
  Tcursor_pixel p[2];
};

// The pixel positions of point w in the view, every coordinate held to its box (the Bode markers to their
// own half).
Tcursor_marken cursor_marken(const Tcursor_achsen& achsen, const Tcursor_werte& w);

struct Tcursor_texte {
  std::string c1, c2, differenz;
};

// The three texts of the read-out strip for C1 at w1 and C2 at w2 in the view; hz names the frequency f in
// place of the angular frequency w; symbol is the letter of the transfer function, abk the output's
// abbreviation; numbers with the decimal separator trenner.
Tcursor_texte cursor_texte(Tansicht ansicht, bool hz, const std::string& symbol, const std::string& abk,
                           const Tcursor_werte& w1, const Tcursor_werte& w2, char trenner);

}  // namespace zadov
