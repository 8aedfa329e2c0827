// The margin rules without windows: the open-loop frequency response, the frequency at a given phase, the margin
// modes, and the rows of the dynamic compensation of real plant poles (PDT1 a, PI a, PID a) and of a complex
// plant pole pair (PID b).
//
// Public routines:
//   offener_kreis_frequenzgang   magnitude and principal phase of N(jω)/D(jω) from ascending coefficients
//   omega_bei_phase              the angular frequency where the current transfer function reaches a phase
//   dynkomp_modus                the margins of the key's mode, the target phase and the gain factor
//   dynkomp_reell_verweigerung   the red lines of a refused row of the real-pole rule (empty: allowed)
//   dynkomp_kompl_paar_waehlen   the conditions and the pair of the complex-pair rule
//   dynkomp_verstaerkung_suchen  the gain of an installed controller for the target, the loop open
#pragma once

#include <string>
#include <vector>

#include "modell/Uglobal.h"

namespace zadov {

using Tkoeffizienten = feld<extended, 0, 22>;  // index = power of s

// Magnitude (factor) and phase in degrees in (−360, 0] of numerator(jω)/denominator(jω); the degrees are at most
// 22. A denominator magnitude² below 1e-200 counts as 1e-200, a real part of the quotient below 1e-20 in
// magnitude as +1e-20.
void offener_kreis_frequenzgang(extended& betrag, extended& phase, const Tkoeffizienten& zaehler, extended omega,
                                const Tkoeffizienten& nenner, Tbyte grad_zaehler, Tbyte grad_nenner);

enum class phasen_suche { gefunden, unerreichbar, keine_konvergenz, wurzel_fehler };

// The angular frequency ω (whatever frequenz_in_hz says) at which the phase of uebertragungsfunktion_zaehler /
// uebertragungsfunktion_nenner, taken as the sum of the root angles (unwrapped), first falls to ziel_phase,
// and the magnitude (factor) there. The crossing is bracketed by doubling ω from 1e-6 up to 1e10 and refined by
// the secant, kept inside the bracket; it ends when the phase is within 1e-5° of the target.
// unerreichbar: the phase is already below the target at 1e-6 or stays above it up to 1e10 (nothing changed);
// keine_konvergenz: more than 100 evaluations; wurzel_fehler: a root search failed (after its own box).
phasen_suche omega_bei_phase(extended& omega, extended& betrag, extended ziel_phase);

struct Tdynkomp_ziel {
  extended phase = -180;  // target phase of the open loop
  extended faktor = 1;    // the open loop's magnitude there
  bool phasen_modus = false;
};
// For a "dynkomp_…" key: amplitude modes set phi_rand to 0 (target −180°, factor 1/a_rand_faktor); the phase
// mode sets a_rand_faktor to 1 and a_rand_db to 0 (target phi_rand − 180, factor 1).
Tdynkomp_ziel dynkomp_modus(const std::string& regel);

// The red lines of row 1 (PDT1 a), 2 (PI a) or 3 (PID a) when the analysed plant does not allow it.
std::vector<std::string> dynkomp_reell_verweigerung(int zeile);

struct Tdynkomp_paar {
  std::vector<std::string> rot;  // four red lines when the rule is refused
  extended sigma = 0, omega = 0; // the chosen pole σ + jω
};
// The conditions of the complex-pair rule in their order, then the simple pair of the left half-plane with the
// smallest −Re/Im among the analysed plant poles.
Tdynkomp_paar dynkomp_kompl_paar_waehlen();

// The controller (type, parameters) becomes block 6; with the loop open the transfer function is built and the
// phase search run. Gefunden: kp_faktor = ziel.faktor / |L(jω)|, the factor the gain of the controller gets.
// A denominator above degree 18 or a failed convergence shows its box (the row's name in the convergence
// text; a failed root search has shown its own) and gives false with fehler set; unerreichbar gives false with
// fehler clear (the row is refused).
bool dynkomp_verstaerkung_suchen(Tbyte typ, const std::vector<std::pair<long, extended>>& werte,
                                 const std::string& zeilen_name, const Tdynkomp_ziel& ziel, extended& kp_faktor,
                                 bool& fehler);

// Row 1 (PDT1 a: Tv = T_1, T1 = 0), 2 (PI a: Tn = T_1) or 3 (PID a: Tn = T_1, Tv = T_2) of the real-pole rule
// installed with Kp 1 and its gain searched: kp is the row's Kp. False as dynkomp_verstaerkung_suchen.
bool dynkomp_reell_zeile_rechnen(int zeile, const Tdynkomp_ziel& ziel, extended& kp, bool& fehler);
// The PID b whose zeros are σ ± jω, Kd = σ² + ω², Kp = −2σ·Kd, Ki = (σ² + ω²)·Kd, installed with Kr 1 and
// scaled for the target. False as dynkomp_verstaerkung_suchen.
bool dynkomp_kompl_rechnen(const Tdynkomp_paar& paar, const Tdynkomp_ziel& ziel, extended& kp, extended& ki,
                           extended& kd, bool& fehler);

// Type numbers of the catalogue of the rows.
inline constexpr Tbyte typ_dynkomp_pdt1_a = 7, typ_dynkomp_pi_a = 4, typ_dynkomp_pid_a = 10, typ_dynkomp_pid_b = 9;
// The catalogue name of row 1 .. 3 of the real-pole rule.
std::string dynkomp_reell_name(int zeile);

// The red lines of a row whose margin no gain can reach.
std::vector<std::string> dynkomp_unerreichbar_zeilen(const std::string& zeilen_name, const Tdynkomp_ziel& ziel);

}  // namespace zadov
