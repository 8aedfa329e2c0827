// The value rules of the input window's panels: the entry check of a field, the signal transforms, and the
// panel-wide checks of the sine, general-input, time-range and frequency-range panels.
//
// Public routines:
//   eingabe_pruefen_kern     checks a field's text within [minimum, maximum], stores it, gives the field's new text
//   signal_zahl_text         the number texts of the signal panels
//   exponent_feld_text       an exponent with a leading "+" when >= 0
//   eingangssignal_bauen     E(s) of the sine (4) or the general input (5) from the stored signal parameters
//   sinus_pruefen, allg_signal_pruefen, zeitbereich_pruefen, frequenzbereich_pruefen   the confirm checks
//   zeitbereich_zuruecksetzen, frequenzbereich_zuruecksetzen   the cancel of the range panels
#pragma once

#include <string>

#include "modell/Uglobal.h"

namespace zadov {

// The numeric fields of the built panels.
enum class Tfeld4 { z2, z1, z0, n2, n1, n0, ampl, omeg, phi, tmax, tmin, nzeit, ominexp, omaxexp, nfreq, maxy1, miny1,
                    var1, var2, var3, var4, gitter, d3min, d3max, d3gitt, bmin, bmax };

struct feld4_pruefung {
  bool ok = false;
  std::string text;  // the field's new text when ok
  extended wert = 0;  // the value when ok
};

// "," counts as "."; strict number syntax; the bounds (written in "%.9e"); then the value is stored into the
// field's variable (|v| or rounded, halves to even, where the field says so) and the field's text is rebuilt.
// A failure shows its error box and changes nothing. A count or exponent too large for its integer is held
// at the integer's limit, which every panel's bounds refuse at confirm. The value-range fields store nothing
// here: their axis decides (wertebereich_feld_kern). The grid spacing refuses a value of at most 0 with its own
// box and is stored into gitter_ziel.
feld4_pruefung eingabe_pruefen_kern(Tfeld4 feld, const std::string& text, extended minimum = -1E10L,
                                    extended maximum = 1E10L);

// The spacing the grid field stores into: that of the view whose grid panel is open (the pole-zero plan's or
// the root locus'), set when the panel opens; none: the value is stored nowhere.
extern extended* gitter_ziel;

// mit_vorzeichen false: "  " + x in "%.9e" (amplitude, omega); true: "  " + x, " -" + |x|, "  0.0000" for 0.
std::string signal_zahl_text(extended x, bool mit_vorzeichen);
std::string exponent_feld_text(std::int32_t n);

// art 4: E(s) = A (sin phi s + omega cos phi) / (s^2 + omega^2), phi in degrees; art 5: (Z2 s^2 + Z1 s + Z0) /
// (N2 s^2 + N1 s + N0). Every other coefficient 0.
void eingangssignal_bauen(Tbyte art);

// Outcome of a panel-wide check: ok, or the field to focus with its new text (empty: keep the text).
struct panel_pruefung {
  bool ok = true;
  Tfeld4 fokus = Tfeld4::ampl;
  std::string fokus_text;
};

// Amplitude >= 1E-10, and a transform that is not zero (omega = 0 needs sin phi != 0).
panel_pruefung sinus_pruefen();
// Coefficients of magnitude <= 1E-10 become 0; numerator degree <= denominator degree; neither all zero.
// esa: set when the input is the unit step c/(c s).
panel_pruefung allg_signal_pruefen(bool& esa);
// Swaps and widens the time range (zeit_min < zeit_max afterwards), then bounds the count to 51 .. 701.
panel_pruefung zeitbereich_pruefen();
// Widens equal and swaps reversed exponents, bounds them to -9 .. 12 and the count to 51 .. 701; on success
// sets omega_min, omega_max, anzahl_dekaden. korrigiert: exponent fields to show the corrected integers.
struct frequenz_pruefung : panel_pruefung {
  bool exponenten_korrigiert = false;
};
frequenz_pruefung frequenzbereich_pruefen();

// The values of eingabe_alt back: [1] max, [2] min, [3] count.
void zeitbereich_zuruecksetzen();
void frequenzbereich_zuruecksetzen();

// ---- The range panels of the pseudo-3-D picture ------------------------------------------------------------
// The range panel's fields d3min, d3max and d3gitt write the sigma range while dreid_panel_sigma is set (the
// panel's caption reads "= SIGMA MINIMAL ="), else the omega range; its step refuses a value of at most 0 with
// the grid spacing's box. The magnitude fields bmin, bmax write |v| into the pair of the scale in force.
extern bool dreid_panel_sigma;

// Confirm: the ends ordered, an empty range widened by 1 on either side, the step made no finer than 20 steps.
void dreid_bereich_bestaetigen(bool sigma);
// Cancel: minimum, maximum and step back from eingabe_alt[1], [2], [3].
void dreid_bereich_zuruecksetzen(bool sigma);
// Confirm: the ends ordered; a linear pair of equal ends widened by a thousandth of its value on either side
// (0 to 0 … 1E-6); a logarithmic end of 0 becomes 1E-6 (the ends ordered again), and equal ends become
// lo … 10 lo.
void betrag_bereich_bestaetigen();
// Cancel: the pair of the scale in force back from eingabe_alt[1], [2].
void betrag_bereich_zuruecksetzen();

}  // namespace zadov
