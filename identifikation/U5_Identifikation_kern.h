// GUI-free core of the identification window.
#pragma once

#include <cstdint>
#include <optional>

#include "modell/Uglobal.h"

namespace zadov {

// ---------------------------------------------------------------------------------------------------------
// Preparing step-response data: smoothing, FIR low-pass filters and the signal's characteristic values.
//
// Public routines:
//   daten_glaetten(durchgaenge, daten)     five-point least-squares smoothing of the working values, repeated
//   fir_filter(nr)                         filter nr 0 .. 5: order M, half length K, gain divisor, taps h[0..M]
//   fir_filtern(nr, daten)                 FIR low-pass nr on the working values, delay removed, count - M/2
//   signal_kennwerte_ermitteln(daten)      shift to a start value of 0; final value, overshoot, the equivalent
//                                          PT2's D and Wo, the end slope, the value range
//   signal_info_art(kennwerte)             which information text the values call for
// Public data: signal_endwert, signal_ueberschwingen, signal_pt2_d, signal_pt2_wo, signal_steigung.
//
// Common rules:
// - The steps work on the identification's own copy of the data, never on the curve store, whose rows a plot
//   of the main window rewrites meanwhile. They read only points 1 .. anzahl.
// - Every step needs 5 .. 701 points with finite values of magnitude at most 1e1000 (what a data file can
//   hold); otherwise it shows an error box, changes nothing and returns false (or no values).
// - Smoothing and filtering work on the data less their first value, so a constant signal stays exactly
//   constant and the start value is kept.
// ---------------------------------------------------------------------------------------------------------

// The identification's copy of step-response data: times t[1..anzahl] and working values y[1..anzahl].
// The steps change y and anzahl in place; t is never changed (after a filter its last points go unused).
struct Tesa_arbeitskopie {
  Tkurven_zeile t{};
  Tkurven_zeile y{};
  std::int32_t anzahl = 0;
};

// Smooths y durchgaenge times (nothing for 0). Each pass fits a cubic by least squares to five neighbouring
// points and takes its value at the middle point (at the first two and last two points the value of the
// cubic through the first or last five). A cubic sequence is reproduced.
bool daten_glaetten(std::uint16_t durchgaenge, Tesa_arbeitskopie& daten);

// One FIR low-pass filter: order M (even), K = M/2, the taps h[0..M] (h[M - j] = h[j], 64-bit) as the
// filter uses them, that is already divided by the gain divisor (1 when the filter has none). Filter 0 is the
// identity, h[0] = 1.
inline constexpr int fir_anzahl = 6;        // filters 0 .. 5
inline constexpr int fir_ordnung_max = 70;  // room of the tap array
struct Tfir_filter {
  int ordnung = 0;
  int halbe = 0;
  double teiler = 1;
  feld<double, 0, fir_ordnung_max> h{};
};

// Filter nr 0 .. 5; another nr throws std::out_of_range (the window offers only 0 .. 5).
Tfir_filter fir_filter(int nr);

// Filters y with filter nr: y[i] = y1 + sum over j = 0 .. min(M, i - 1) of h[j]·(y[i - j] - y1), the points
// before the start counted as the start value; then removes the delay of K points and reduces anzahl by K.
// Refused with an error box naming the filter when fewer than 5 points would remain, or when nr > 5.
bool fir_filtern(int nr, Tesa_arbeitskopie& daten);

// The characteristic values of the signal in a working copy.
struct Tsignal_kennwerte {
  extended endwert = 0;                 // y[N] after the shift
  extended ueberschwingen = 0;          // overshoot ratio beyond the final value, in the final value's direction
  extended pt2_d = 0;                   // damping of the equivalent oscillating PT2 (0: none)
  extended pt2_wo = 0;                  // its natural angular frequency (0: none)
  extended steigung = 0;                // dY/dt over the last five points
  extended wert_min = 0, wert_max = 0;  // range of the shifted signal
  extended dauer = 0;                   // t[N] - t[1]
};

// Shifts y to start at 0 and determines the characteristic values; writes them into the signal_* globals and
// the range into wert_min / wert_max. The peak is the extreme in the direction of the final value (the
// largest value of a rising response, the smallest of a falling one); its time is counted from the start of
// the rise, the last point that still holds the start value. With the overshoot ratio ü in 0 < ü < 1:
// D = ln(1/ü)/sqrt(ln²(1/ü) + π²) and Wo = π/(t_peak·sqrt(1 - D²)); otherwise both are 0. A final value of 0
// gives ü = 0. Refused (error box, y unchanged, globals 0) when the times do not increase or a value cannot
// be computed.
std::optional<Tsignal_kennwerte> signal_kennwerte_ermitteln(Tesa_arbeitskopie& daten);

extern extended signal_endwert, signal_ueberschwingen, signal_pt2_d, signal_pt2_wo, signal_steigung;

// The information text "Infos zu  IDT- Daten": overshoot with the equivalent PT2, overshoot of 100 % or more
// (no PT2 equivalent: the overshoot lines without the PT2 line), a signal still rising or falling at the end
// (|slope| > |final value|/(10·duration): an I-part), or "KEINE ANGABEN" (always for a final value of 0).
enum class Tsignal_info { ueberschwingen, ueberschwingen_ohne_pt2, ansteigend, keine_angaben };
Tsignal_info signal_info_art(const Tsignal_kennwerte& kennwerte);

}  // namespace zadov
