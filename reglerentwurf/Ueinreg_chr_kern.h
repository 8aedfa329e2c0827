// Tuning rules from a plant's characteristic values, without windows: the inflection tangent of the step
// response with the Chien/Hrones/Reswick rows, and the Ziegler/Nichols search for the critical gain and period
// with its rows.
//
// Public routines:
//   wendetangente_berechnen      K, the inflection point of the step response, Tu and Tg of a plant without zeros
//   chr_faktoren                 the Chien/Hrones/Reswick factors of a key
//   chr_zeilen_berechnen         the P, PI a and PID b rows from K, Tu, Tg
//   ziegler_nichols_suchen       the critical gain of a P controller and the period at the stability limit
//   zn_zeilen_berechnen          the P, PI a and PID a rows from the critical gain and period
#pragma once

#include <functional>
#include <string>

#include "modell/Ubefund.h"
#include "modell/Uglobal.h"

namespace zadov {

// ---- Inflection tangent ----------------------------------------------------------------------------------

struct Twendetangente {
  // A failure of the partial fractions (collected, not shown: the caller shows it once).
  Tbefund befund;
  // False with a valid befund: the search found no inflection point (the ascent ran away, or the slope is
  // greatest before the search's first point, so that no tangent can be drawn).
  bool gefunden = false;
  extended k = 0;      // b0/a0
  extended t_w = 0;    // time of the inflection point
  extended g_max = 0;  // slope of the step response there (the impulse response's extremum)
  extended h_w = 0;    // step response there
  extended tu = 0;     // t_w − h_w/g_max
  extended tg = 0;     // K/g_max
};

// The plant b0/A(s) as the plant analysis left it: numerator and denominator polynomials (for K), and the
// distinct poles after cancellation with their multiplicities and the leading coefficients qz, qn of
// numerator and denominator. The search runs on the plant's own time scale (the sum of its time constants), so
// its result does not depend on the time range shown. A plant of negative gain is searched on −g.
Twendetangente wendetangente_berechnen(const Tmp_polynom& zaehler, const Tmp_polynom& nenner, const Tnullstellen& pole_re,
                                       const Tnullstellen& pole_im, const Tvielfachheiten& vielfachheit,
                                       Tbyte anzahl, extended qz, extended qn);

// ---- Chien/Hrones/Reswick rows ---------------------------------------------------------------------------

struct Tchr_faktoren {
  bool stoerung = false, stark = false;
  extended p = 0;                           // P: Kp = p·Tg/(Tu·K)
  extended pi = 0, tn = 0;                  // PI a: Kp = pi·Tg/(Tu·K), Tn = tn·(Tu or Tg)
  bool tn_aus_tg = false;
  extended pid = 0, ki_teiler = 0, kd = 0;  // PID b: Kp = pid·Tg/(Tu·K), Ki = Kp/(ki_teiler·(Tu or Tg)),
  bool ki_aus_tg = false;                   //        Kd = kd·Tu·Kp
};
// The factors of "chr_w_stark", "chr_w_schwach", "chr_z_stark" or "chr_z_schwach" (another key: all 0).
Tchr_faktoren chr_faktoren(const std::string& regel);

struct Tchr_zeilen {
  extended kp1 = 0;                    // row 1 P
  extended kp2 = 0, tn2 = 0;           // row 2 PI a
  extended kp3 = 0, ki3 = 0, kd3 = 0;  // row 3 PID b with Kr = 1
};
Tchr_zeilen chr_zeilen_berechnen(const std::string& regel, extended k, extended tu, extended tg);

// ---- Ziegler/Nichols ---------------------------------------------------------------------------------------

// Evaluating a gain: the closed loop W to X with a P controller Kp; stabil tells the Routh verdict, nenner holds
// its denominator. False when the loop could not be built (its failure is reported by the core).
using Tzn_auswertung = std::function<bool(extended kp, bool& stabil, Tmp_polynom& nenner)>;
// The evaluation of the loop as it stands: block 6 a P controller Kp, the loop closed, W to X; the loop is
// left as it was found.
bool zn_kreis_auswerten(extended kp, bool& stabil, Tmp_polynom& nenner);

enum class zn_fehler {
  keiner,
  keine_konvergenz,  // more than 100 steps in one stage
  nicht_an_grenze,   // no finite gain reaches the limit, the loop is unstable at the smallest gain, or no
                     // undamped pair lies at the limit
  grad_zu_hoch,      // the closed loop has a degree above 18
  befund,            // the evaluation or the root search failed: befund holds the first finding
};

struct Tzn_ergebnis {
  zn_fehler fehler = zn_fehler::keiner;
  Tbefund befund;
  extended kp_krit = 0;     // the largest stable gain found
  extended omega_krit = 0;  // |Im| of the undamped pair just beyond it
  extended t_krit = 0;      // 2π/omega_krit
};

// Doubles Kp from 1e-4 until the loop is unstable (refused beyond 1e6), then narrows the step by square roots
// twenty times; the pair at the limit is the root of the last, just unstable loop whose real part is small
// against its imaginary part. Every failure of the evaluations is collected and ends the search: the caller
// shows at most one message.
Tzn_ergebnis ziegler_nichols_suchen(const Tzn_auswertung& auswerten = zn_kreis_auswerten);

struct Tzn_zeilen {
  extended kp1 = 0;                    // row 1 P
  extended kp2 = 0, tn2 = 0;           // row 2 PI a
  extended kp3 = 0, tn3 = 0, tv3 = 0;  // row 3 PID a
};
Tzn_zeilen zn_zeilen_berechnen(extended kp_krit, extended t_krit);

}  // namespace zadov
