// The identification model: its values and entry rules, its packing into the optimiser's vector, its roots,
// and its step and Bode responses at the abscissae of the identification data.
//
// Public data: ident_modell (the model the window shows and the fit changes), eingabe_mit_zeitkonstanten.
// Public routines:
//   ident_modell_ruecksetzen(m)          K 1, dead time 0, every factor value 0 (the counts stay)
//   ident_feld_bereich(feld, ttot_max)   the allowed range of an entry field
//   uefkt_feld_text(m, feld, nr, mit_t)  the text an entry field shows for the model's value
//   uefkt_feld_frei(m, feld, nr)         the field may be typed into (at most one row beyond the count)
//   uefkt_eingabe_pruefen(...)           checks one typed entry, stores it and keeps the lists packed
//   uefkt_in_vektor(m), vektor_in_uefkt(v, m)   the model into the optimiser's vector and back
//   uefkt_pol_nullstellen_bilden(...)    the vector into root lists and gain factors
//   ident_sprungantwort(...)             the model's step response at the data's times, with dead time
//   ident_frequenzgang(...)              the model's magnitude (dB) and phase (degrees) at the data's
//                                        angular frequencies
//   esa_daten_pruefen, bode_daten_pruefen   what the model responses need of the data, with a box
//
// The model
//   G(s) = K · s^d · Π(1 + s·Tz) · Π(1 + 2·Dz·s/Woz + s²/Woz²) / (s^e · Π(1 + s·Tp) · Π(1 + 2·Dp·s/Wop + s²/Wop²))
//          · exp(−s·Ttot)
// with d = 1 for a D-part, e = 1 for an I-part (never both), up to four real factors and four complex pairs in
// the numerator and in the denominator. The entries 1 .. count of each list are valid and packed from the
// start; an entry beyond the count is 0, except a pair whose Wo alone was entered and waits for its D. Real
// factors are stored as time constants T also when they are typed as corner frequencies Wg = 1/T.
//
// The roots and gain factors formed here are the identification's own; the loop's root lists stay untouched.
#pragma once

#include <cstdint>
#include <string>

#include "identifikation/U5_Identifikation_kern.h"
#include "modell/Ubefund.h"
#include "modell/Uglobal.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

inline constexpr int ident_faktoren_max = 4;   // real factors, and complex pairs, per list
inline constexpr int ident_vektor_max = 26;    // slots of the fullest model with a dead time

using Tident_faktoren = feld<extended, 1, ident_faktoren_max>;

struct Tident_modell {
  extended ident_k = 1;
  bool ident_mit_d = false;
  bool ident_mit_i = false;
  Tbyte ident_anz_t_null = 0;
  Tident_faktoren ident_t_null{};
  Tbyte ident_anz_ko_null = 0;
  Tident_faktoren ident_wo_null{}, ident_d_null{};
  Tbyte ident_anz_t_pol = 0;
  Tident_faktoren ident_t_pol{};
  Tbyte ident_anz_ko_pol = 0;
  Tident_faktoren ident_wo_pol{}, ident_d_pol{};
  extended ident_ttot = 0;  // 0: no dead time
};

extern Tident_modell ident_modell;
// 1: real factors are typed and shown as time constants T; 0: as corner frequencies Wg = 1/T ("  oo" for T 0).
extern Tbyte eingabe_mit_zeitkonstanten;

// K := 1, Ttot := 0, every T, Wo and D := 0; the counts and the D-/I-part are not touched.
void ident_modell_ruecksetzen(Tident_modell& m);

// ---- Entry --------------------------------------------------------------------------------------------

// The 26 entry fields: K, Ttot, and per row nr 1 .. 4 the T of a real zero or pole and the Wo and D of a
// complex zero or pole pair.
enum class Tident_feld { k, ttot, t_null, t_pol, wo_null, wo_pol, d_null, d_pol };

struct Tident_bereich {
  extended minimum = 0;
  extended maximum = 0;
};
// K and T: −1E10 .. 1E10 (in corner-frequency mode the range of the typed Wg); Wo 0 .. 1E10; D 0 .. 1;
// Ttot 0 .. ttot_max (the time range's end, zeit_max).
Tident_bereich ident_feld_bereich(Tident_feld feld, extended ttot_max);

// The canonical text of a field: " %.9e" for a value ≠ 0, "  0.000" for 0; K always in " %.9e". In
// corner-frequency mode (mit_zeitkonstanten false) a T field shows 1/T, and "  oo" for T = 0.
std::string uefkt_feld_text(const Tident_modell& m, Tident_feld feld, int nr, bool mit_zeitkonstanten);

// A list field of row nr is enabled up to the row after the count; K and Ttot always.
bool uefkt_feld_frei(const Tident_modell& m, Tident_feld feld, int nr);

enum class Tident_pruefung {
  abgewiesen,   // a box was shown; model and counts unchanged, the focus goes back to the field
  gespeichert,  // stored (and the list packed); the panel shows the canonical texts again
  weiter_zu_d,  // a Wo of the next pair was stored: the focus moves on to that pair's D field
};

// Checks the typed text of field (feld, nr) against minimum … maximum and stores it into m.
// The text loses its blanks and may then hold at most 20 characters; "," counts as ".". In corner-frequency
// mode "oo", "OO" or "00" in a T field means an infinite corner frequency, T = 0, which deletes the factor;
// "oo" is refused in every other field, and a typed corner frequency of 0 is refused with the range message.
// A real factor counts once its T ≠ 0 is stored in the row after the count; a pair once both its Wo and D
// are ≠ 0; T = 0, or Wo = 0 and D = 0, deletes the row and the rows behind it move up. A value ≠ 0 typed into
// a row beyond the next free one is refused, and so is a T or Wg without a finite reciprocal (a subnormal
// number). Refusals show one error box (meldung_fehler).
Tident_pruefung uefkt_eingabe_pruefen(Tident_modell& m, Tident_feld feld, int nr, const std::string& text,
                                      extended minimum, extended maximum, bool mit_zeitkonstanten);

// ---- Vector and roots ---------------------------------------------------------------------------------

// The model's free values in the optimiser's slots 1 .. anzahl: K; the real zeros' T; per zero pair Wo, D;
// the real poles' T; per pole pair Wo, D; the dead time last when it is > 0 (its slot in ttot_platz, else 0).
struct Tident_vektor {
  Topt_vektor x{};
  Tbyte anzahl = 0;
  Tbyte ttot_platz = 0;
};

Tident_vektor uefkt_in_vektor(const Tident_modell& m);
// The slots back into the model's fields in the same order (the counts of m give the structure). A model
// with a dead time keeps one: a slot value of 0 is stored as 1e-10 (the responses leave the slot ≥ 0).
void vektor_in_uefkt(const Tident_vektor& v, Tident_modell& m);

// Roots and gain factors of the model: qz·Π(s − zero)/(qn·Π(s − pole)), times exp(−s·Ttot).
struct Tident_wurzeln {
  Tnullstellen null_re{}, null_im{}, pol_re{}, pol_im{};
  Tbyte grad_zaehler = 0, grad_nenner = 0;
  extended qz = 0, qn = 1;
};

// art 0 (step response): the poles begin with the pole at 0 of the unit step, before an I-part's; art 1
// (frequency response): no extra pole. A D-part gives the zero 0 first. A real factor T gives the root −1/T;
// a pair gives −D·Wo ± j·Wo·√(1 − D²) for |D| < 1, else the real roots (√(D² − 1) − D)·Wo and
// (−D − √(D² − 1))·Wo. The poles are kept stable: a pole's T, Wo and D are made positive, in the vector too;
// zeros keep their signs. False (w unspecified) when a T or Wo is 0 or a root or gain is no finite number.
bool uefkt_pol_nullstellen_bilden(const Tident_modell& struktur, Tident_vektor& v, Tbyte art, Tident_wurzeln& w);

// ---- Model responses at the data ----------------------------------------------------------------------

// What the responses need of step-response data: 2 … 701 points, finite values, times that rise from
// their first time in equal steps within the five significant digits the data files keep. Shows the
// refusal in a box when zeigen.
bool esa_daten_pruefen(const Tesa_arbeitskopie& daten, bool zeigen = true);

// Bode data of the identification: angular frequencies, magnitudes in dB, phases in degrees, points 1 .. anzahl.
struct Tbode_daten {
  Tkurven_zeile omega{};
  Tkurven_zeile betrag{};
  Tkurven_zeile winkel{};
  std::int32_t anzahl = 0;
};
// 2 … 701 points, finite values, angular frequencies > 0 that rise strictly. Shows the refusal when zeigen.
bool bode_daten_pruefen(const Tbode_daten& daten, bool zeigen = true);

// The model's step response (unit step) at the data's times into y[1 .. anzahl]: on the grid
// t1 + (k − 1)·Δ, Δ = (t_N − t1)/(N − 1), delayed continuously by the vector's dead time (0 before it), so
// data that do not start at 0 are compared at their own times. The vector's pole values and its dead time
// come back positive: a negative dead time slot counts by its magnitude, as a pole's value does.
// Not ok (y unspecified) when the roots cannot be formed or the partial fractions refuse them (their
// finding is reported through befund_melden: run it under a befund_sammlung to keep boxes away).
Tbefund ident_sprungantwort(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten,
                            Tkurven_zeile& y);

// The model's magnitude (dB) and phase (degrees) at the data's angular frequencies (whatever frequenz_in_hz
// says), the dead time's −ω·Ttot included (its slot made positive as above); falten: the phase folded into
// −180 … 180. The gain K·ΠTz·Π1/Woz² over ΠTp·Π1/Wop² enters in extended, however fast or slow the model;
// the magnitude is held in ±5000 dB.
Tbefund ident_frequenzgang(const Tident_modell& struktur, Tident_vektor& v, const Tbode_daten& daten, bool falten,
                           Tkurven_zeile& betrag, Tkurven_zeile& winkel);

}  // namespace zadov
