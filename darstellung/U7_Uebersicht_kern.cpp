// The overview window's settings and its tuning step, without a window.
#include "darstellung/U7_Uebersicht_kern.h"

#include <cmath>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "plattform/Zahltext.h"

namespace zadov {

// Each entry pairs the caption shown in the list with the value it selects, and the array index is
// the list item's index, so the entries must stay in the list's order.
const std::array<Tuebersicht_wahl, 13> wmin_werte{{{"1E-6", 1e-6L},
                                                   {"1E-5", 1e-5L},
                                                   {"1E-4", 1e-4L},
                                                   {"1E-3", 1e-3L},
                                                   {"1E-2", 1e-2L},
                                                   {" 0.1", 0.1L},
                                                   {" 1", 1},
                                                   {"10", 10},
                                                   {"100", 100},
                                                   {"1E3", 1e3L},
                                                   {"1E4", 1e4L},
                                                   {"1E5", 1e5L},
                                                   {"1E6", 1e6L}}};
const std::array<Tuebersicht_wahl, 9> dekaden_werte{
    {{" 1", 1}, {" 2", 2}, {" 3", 3}, {" 4", 4}, {" 5", 5}, {" 6", 6}, {" 7", 7}, {" 8", 8}, {" 9", 9}}};
// Thirteen steps of t max from 1E-3 to 1E3 in a 1, 3 pattern per decade. For example, item 4 is
// 0.1 and item 5 is 0.3.
const std::array<Tuebersicht_wahl, 13> tmax_werte{{{"1E-3", 1e-3L},
                                                   {"3E-3", 3e-3L},
                                                   {"1E-2", 1e-2L},
                                                   {"3E-2", 3e-2L},
                                                   {" 0.1", 0.1L},
                                                   {" 0.3", 0.3L},
                                                   {" 1", 1},
                                                   {" 3", 3},
                                                   {" 10", 10},
                                                   {" 30", 30},
                                                   {"100", 100},
                                                   {"300", 300},
                                                   {"1E3", 1e3L}}};
const std::array<Tuebersicht_wahl, 8> gitter_werte{
    {{" 0.1", 0.1L}, {" 0.3", 0.3L}, {" 1", 1}, {" 3", 3}, {" 10", 10}, {" 30", 30}, {" 100", 100}, {" 300", 300}}};
// A step with caption "3" multiplies a parameter by 1.03 or divides it by 1.03, since
// regler_schritt applies 1 + value.
const std::array<Tuebersicht_wahl, 6> epsilon_werte{
    {{"0.1", 0.001L}, {"0.3", 0.003L}, {"1", 0.01L}, {"3", 0.03L}, {"10", 0.1L}, {"30", 0.3L}}};

// The comparison is strict, so a t max equal to zeit_min is refused as well as one below it.
bool tmax_erlaubt(extended t_max) { return t_max > zeit_min; }

// Every number is written with five digits and the display's separator; the carriage return starts
// the line that names the range zeit_min … zeit_max still in force.
std::string tmax_meldung(extended t_max) {
  const char trenner = anzeige_trenner();
  return "Die Zeit  t max = " + text_exponent(t_max, 5, trenner) + "  liegt nicht über  t min = " +
         text_exponent(zeit_min, 5, trenner) + " !\rDer Zeitbereich bleibt  " + text_exponent(zeit_min, 5, trenner) +
         " <= t <= " + text_exponent(zeit_max, 5, trenner) + ".";
}

Tregler_schritt regler_schritt(Tbyte k, bool groesser, extended epsilon) {
  Tregler_schritt s;
  const Tblock_daten& regler = block_daten[6];
  // A k outside 1 … anzahl returns the default outcome: ok false, ausserhalb false, fehler 0.
  if (k < 1 || k > regler.anzahl) return s;
  const extended alt = regler.par[k];
  // Example with ε 0.01: the value 2 becomes 2.02 when groesser, else 2 / 1.01 ≈ 1.9802. A value 0
  // stays 0 in both directions.
  extended x = groesser ? alt * (1 + epsilon) : alt / (1 + epsilon);
  // This is set before the checks, so a refused step still reports the value tried, which
  // schritt_grenz_meldung shows.
  s.wert = x;
  // Stored as the data-set file keeps it, so that a saved loop reads back as it stands; a value the file
  // cannot hold, or one beyond the window's bound, is never stored.
  if (!std::isfinite(x) || std::fabs(x) > parameter_grenze || !auf_dateistellen(x) || std::fabs(x) > parameter_grenze) {
    s.ausserhalb = true;
    return s;
  }
  // The rules run on a copy, so block_daten[6] is unchanged whether or not the step passes; the
  // caller stores s.wert itself.
  Tblock_daten satz = regler;
  satz.par[k] = x;
  Tbyte ok = 1;
  // The code passed is type · 100 + k; for example, type 3 with parameter 2 gives 302. A refusal
  // shows as ok 0, with its code left in s.fehler.
  parameter_regeln_pruefen(satz, static_cast<std::uint16_t>(regler.typ * 100 + k), true, x, true, ok, s.fehler);
  if (!ok) return s;
  s.ok = true;
  s.wert = x;
  return s;
}

// The second line is indented by 23 spaces and gives the bound −parameter_grenze …
// parameter_grenze with five digits.
std::string schritt_grenz_meldung(extended wert) {
  const char trenner = anzeige_trenner();
  return "Der neue Wert   " + text_exponent(wert, 5, trenner) + "   liegt ausserhalb des zulässigen Wertebereiches!" +
         "\r" + std::string(23, ' ') + text_exponent(-parameter_grenze, 5, trenner) + " <= Zahl <= " +
         text_exponent(parameter_grenze, 5, trenner);
}

}  // namespace zadov
