// State of the parameter optimiser and of the tolerance-scheme markers that the plots read and reset.
//
// Public data: opt_modus, opt_zustand, opt_gelaufen, toleranz_modus, marke_gewaehlt, maustaste_gedrueckt,
// maus_x, maus_y, maus_x_vorher, maus_y_vorher.
// Public routines:
//   opt_modus_der_aufgabe   the objective of a menu task
//   marken_maus_gedrueckt, marken_maus_bewegt, marken_maus_losgelassen   the mouse bookkeeping of the
//                           marker drag, called by the main window's mouse handlers
//   marken_verschieber_setzen   installs the marker move
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "modell/Uglobal.h"
#include "modell/Urechne_kurven.h"

namespace zadov {

// Objective of the last run: 3 overshoot or maximum control error, 4 settling time,
// 5 tolerance scheme, 7 and 8 identification fits.
extern Tbyte opt_modus;
// The objective of menu task z by its units digit: 1 overshoot or largest value (3), 2 settling time (4),
// 3 tolerance scheme (5).
Tbyte opt_modus_der_aufgabe(std::int32_t z);
// The task chosen in the menu: 111 ... 133 (controller) or 201 ... 203 (reference filter).
extern std::int32_t opt_zustand;
// An optimisation run has finished; lives as long as the plot that shows its result.
extern Tbyte opt_gelaufen;
// Marker editing of the tolerance scheme is active; cleared by the block diagram and by leaving a plot.
extern Tbyte toleranz_modus;
// The marker being dragged: 0 none, 1 ... 6 upper markers, -1 ... -6 lower markers.
extern std::int32_t marke_gewaehlt;
// The left mouse button is held.
extern Tbyte maustaste_gedrueckt;
// Window pixels of the last button event, and the pointer position the marker move reads.
extern std::int32_t maus_x, maus_y, maus_x_vorher, maus_y_vorher;

// The marker drag, carried by the main window's three mouse handlers: a left-button press with a chosen
// marker, every move while the button is held, the release.
void marken_maus_gedrueckt(bool links, int x, int y);
void marken_maus_bewegt(int x, int y);
void marken_maus_losgelassen(bool links, int x, int y);
// The marker move of the tolerance plot (tol_marke_verschieben), installed by the program; tests install it or
// a recorder.
void marken_verschieber_setzen(std::function<void()> verschieben);

}  // namespace zadov

// ---- Optimisation vector of controller and reference filter ----------------------------------------------
//
// Public data: opt_vektor, opt_anzahl, opt_index_p/_i/_d, gesichert_filter_typ, gesichert_filter_parameter,
// opt_aufrufe, opt_wert_start, opt_wert_aktuell, zielwert_puffer.
// Public routines:
//   regler_vektor_aufbauen, fuefi_vektor_aufbauen     block 6 / block 5 into opt_vektor before a run
//   regler_vektor_einsetzen, fuefi_vektor_einsetzen   opt_vektor into the block before every evaluation
//   regler_vektor_zurueck, fuefi_vektor_zurueck       the final vector back in the user's block type
//   fuehrungsfilter_sichern                           block 5 into gesichert_filter_*
//   opt_stabil_pruefen                                stability verdict; unstable: message and restore
//   ziel_ueberschwingen, ziel_ausregelzeit, ziel_toleranzschema   the objectives of modes 3, 4 and 5
//   zielfunktion                                      the dispatcher: counts, installs, evaluates
//   opt_suchen                                        the pattern search over any objective
//   opt_suche_setzen, _schritt, _fertig, _abschliessen   the same search, driven by its caller
//   opt_verfahren                                     one optimiser run on the loop objective of a mode
//   opt_folge_beenden                                 the next run starts fresh, not as a later run
//   zahl_format_waehlen, opt_ergebnis_text            the report's number form and the report after a run
//   opt_aufgabe_unmoeglich                            a task the loop gives nothing to optimise, and why

namespace zadov {

inline constexpr int opt_vektor_platz = 31;
using Topt_vektor = feld<extended, 1, opt_vektor_platz>;
// The value of an evaluation that has none: the loop could not be computed, is unstable, or has no final value.
inline constexpr extended opt_kein_wert = 1e100L;

extern Topt_vektor opt_vektor;
extern Tbyte opt_anzahl;
// Slot of the P, I and D gain in opt_vektor; 0: the controller type has no such part.
extern Tbyte opt_index_p, opt_index_i, opt_index_d;
extern Tbyte gesichert_filter_typ;
extern feld<extended, 1, 7> gesichert_filter_parameter;
// Search evaluations of the last run; its value at the start; the value at the latest cycle start, and after
// the run the value at the point it returned.
extern std::uint16_t opt_aufrufe;
extern extended opt_wert_start, opt_wert_aktuell;
extern extended zielwert_puffer;
// The finding of the last loop evaluation of an objective (ok when it was computed).
extern Tbefund opt_letzter_befund;
// The objective before the first run of a task (its value at the start vector).
extern extended opt_wert_vorher;

// The gains of the parallel form from block 6 (P, I, D as far as its type has them); slots 1..31 cleared
// first. A type without a vector (1, 13 … 21) changes nothing but the cleared slots.
void regler_vektor_aufbauen(Tbyte& anzahl);
// The time constants of block 5 (type 13: T1; type 15: T1, T2²); a time constant of 0 becomes 0.1 in the block.
void fuefi_vektor_aufbauen(Tbyte& anzahl);
// Block 6 becomes a PID b (Kr 1) with the vector's gains; name and count stay.
void regler_vektor_einsetzen();
// Block 5 gets Kp 1 and the vector's time constants; its type stays.
void fuefi_vektor_einsetzen();
// Block 6 in type typ with the saved count and name and the vector's gains. PID a and PIDT1 a come back as
// PID b (geaendert true); a PI a or PDT1 a whose gain came out 0 cannot be written in the a form and comes
// back as PI b or PDT1 b (geaendert true).
void regler_vektor_zurueck(Tbyte typ, bool& geaendert);
void fuefi_vektor_zurueck();
void fuehrungsfilter_sichern();

// regelkreis_stabilitaet_pruefen on the loop as last computed; unstable: the error box for the start
// (zu_beginn) or for the end of a run, and the saved controller and filter parameters back. True: stable.
bool opt_stabil_pruefen(bool zu_beginn);

// Objective of mode 3 for task zustand: the squared deviation of the overshoot from ü (111, 201) or of the
// largest value from m (121, 131). The step response is computed silently into curve 1; opt_kein_wert when it
// fails, the loop is unstable or the final value is 0. pruefung_ok tells whether a value was computed.
extended ziel_ueberschwingen(std::int32_t zustand);
// Objective of mode 4: the settling time of curve 1 for the half-width ziel_eps_anteil (2·zeit_max when the
// response never settles); opt_kein_wert when the response fails or the loop is unstable.
extended ziel_ausregelzeit(std::int32_t zustand);
// Objective of mode 5: the squared violations of the tolerance scheme by curve 1 (toleranz_fehlersumme, with the
// segments as marken_geraden_berechnen left them); opt_kein_wert when the response fails or the loop is unstable.
extended ziel_toleranzschema();
// Counts the call, installs opt_vektor into block 6 (opt_zustand < 200) or block 5 (> 200) and gives the
// objective of the mode (3, 4, 5); opt_kein_wert for the others.
extended zielfunktion(Tbyte modus, std::uint16_t& aufrufe);

// The pattern search: minimises ziel over opt_vektor[1 … ziel.n] (n <= 31) from its contents, counting
// opt_aufrufe (at most 1 + 28·n). An evaluation without value, or a value that is no finite number, counts
// as opt_kein_wert. opt_vektor holds the best point evaluated at the end (the start when nothing was better)
// and opt_wert_aktuell its value. False: the start could not be evaluated, and the vector is unchanged.
bool opt_suchen(const Tzielfunktion& ziel);
// The same search for an objective whose least value is 0 (the tolerance scheme, mode 5): a cycle that starts
// at the value 0 ends the search, since no point can be better.
bool opt_suchen(const Tzielfunktion& ziel, bool null_ist_ziel);
// How a search runs beyond its objective.
struct Tsuch_art {
  // The objective's least value is 0 (as above).
  bool null_ist_ziel = false;
  // Every parameter keeps the sign of its start value (a proposed value of the other sign is mirrored); a
  // start value of 0 stays at 0 or above.
  bool vorzeichen_halten = false;
  // In: the trust widths w1, w2 to start with (none or not positive: √n, the widths of a fresh search), the
  // first pattern direction then (1, …, 1) shortened to w1 unless muster gives one; out: the widths the search
  // ended with, so that a further run can go on at the step it reached.
  feld<extended, 1, 2>* weiten = nullptr;
  // In (when gueltig): a point whose displacement to the start is the first pattern direction, instead of
  // (1, …, 1) in scaled units; out: the start of the search's last cycle.
  struct Tmuster {
    Topt_vektor punkt{};
    bool gueltig = false;
  };
  Tmuster* muster = nullptr;
  // Asked after an evaluation that could become the best: whether the point just evaluated may be the search's
  // result (the objective's last evaluation is that point's). Where it is given,
  // the best point is the best admitted one whenever one was evaluated; a point not admitted ranks behind every
  // admitted one (the search's own steps still follow the values).
  std::function<bool()> zulaessig;
};
bool opt_suchen(const Tzielfunktion& ziel, const Tsuch_art& art);

// The same search as a minimiser its caller drives, in the manner of GSL's minimisers: opt_suche_setzen
// evaluates the start (false, as above, when it cannot be evaluated or n is out of range; the state is then
// unusable), each opt_suche_schritt makes one cycle along n directions (at most 2 + 5 evaluations each) and
// opt_suche_fertig tells whether the search has ended: after four cycles, after three when a cycle moved
// less than 1e-5 (scaled) or changed the value less than 1e-5, at the value 0 when that is the least, and at
// once for n = 0. opt_suche_abschliessen leaves the best point in opt_vektor, its value in opt_wert_aktuell
// and the widths and pattern in art's places. The search works on opt_vektor and counts into opt_aufrufe
// throughout, so a state is used by one search at a time; opt_suchen is the loop over these.
struct Topt_suche {
  Tzielfunktion ziel;
  Tsuch_art art;
  int n = 0;
  // The best point evaluated and its value; am_besten: the latest evaluation was that point.
  Topt_vektor bester_punkt{};
  extended bester_wert = opt_kein_wert;
  bool am_besten = false;
  // The best point and the latest evaluation were admitted (Tsuch_art::zulaessig).
  bool bester_zulaessig = false, letzte_zulaessig = false;
  // Scales s (a tenth of each start value), and in scaled units the point a of the current trials, the
  // direction b, the trial step c, the rebuild's correction p and the start e of the current cycle.
  Topt_vektor s{}, a{}, b{}, c{}, p{}, e{};
  // Trust widths of the first and of the further directions of a cycle.
  feld<extended, 1, 2> w{};
  // The unit vector the next direction is built from.
  long j = 0;
  // Value of the accepted point, at the previous cycle start, the best, and the acceptance threshold.
  extended F = 0, Fr = 0, B = 0, T = 0;
  // At the cycle start: squared length and length of the pattern direction, change of the value.
  extended q2 = 0, d = 0, dF = 0;
  // Cycles made.
  int r = 0;
};
bool opt_suche_setzen(Topt_suche& z, const Tzielfunktion& ziel, const Tsuch_art& art);
void opt_suche_schritt(Topt_suche& z);
bool opt_suche_fertig(const Topt_suche& z);
void opt_suche_abschliessen(Topt_suche& z);

// One run on the loop objective of modus (3, 4, 5) over opt_vektor[1 … n]: the search, then the best point
// installed and the loop recomputed, then stabil := opt_stabil_pruefen(false). The search admits only a point
// whose response has settled over the whole horizon as its result: an unsettled one ranks behind every settled
// one. A start that shows no slope to the search's first probes (each parameter alone ±10 %) is searched along
// several ways, each carried through the sequence: from the best point strictly below the start value of a wide
// scan of each parameter alone whose response has settled (see opt_ergebnis_text), from the best settled point of
// the halvings and doublings of each parameter alone and of all at once, from the scan's best point whatever its
// tail and from the start itself, each with that ranking and with the ranking by value alone; a
// run's result is then the best settled point the run evaluated (the previous result before an equal one).
// A run that starts where the previous run of the same mode ended (a sequence of runs, as the menu makes)
// goes on with the widths and the pattern direction that run ended with; the first run of a sequence starts
// fresh. Every parameter keeps the sign of its start value: a controller gain does not change its sign.
void opt_verfahren(Tbyte n, Tbyte modus, bool& stabil);
// Ends a sequence of runs: the next run starts fresh. Done by every evaluation of zielfunktion outside a run
// and by the two vector builders.
void opt_folge_beenden();

// The report's number: "%.5e" when |x| >= 1000 or |x| < 0.001, else fixed point with 4 … 9 decimals, the
// more the smaller |x| (100 … 1000: 4, 10 … 100: 5, 1 … 10: 6, 0.1 … 1: 7, 0.01 … 0.1: 8, 0.001 … 0.01: 9).
std::string zahl_format_waehlen(extended x);
// Judges the returned vector against the start vector (the builders' contents) by the objective of task
// opt_zustand (opt_wert_vorher as the runs left it; the tolerance scheme's taken afresh). A parameter that
// wandered where the objective is flat to its rounding goes back towards its start, and that point is taken
// only where it passes every check as the returned one does. The result is written back into the user's block
// type (controller tasks) or the filter when it is strictly better than the start, its figure is that of the whole
// response (the tail after the range, bounded from the loop's modes and followed on the grid continued past it,
// raises neither the largest value, leaves no settling band and no level of the scheme's last markers; a
// disturbance's band lies about 0), a filter task's filter's own step has settled to 1 % by the end of the range,
// and its time constants are above 0 and do better than no filter; otherwise the block stays as the task found it
// and a last line says why, with the value the result would have had (a result the range does not show whole: with
// a line naming a time range that would). The report gives heading, target and values before
// and after, the parameters of the block as it stays (headed as optimised or as unchanged); "\r" between lines.
// A settling time that never entered its band is reported as such. The loop as last computed is that of the
// vector judged, which opt_vektor holds.
std::string opt_ergebnis_text();

// Why the task opt_zustand cannot be worked on from the loop as it stands, or an empty text; read after the
// start loop's step response was computed into curve 1. A settling-time task whose response never stays in
// its band and ends outside it has no settling time to start from; a task whose step response none of the
// slots of opt_vektor reaches (each one changed alone leaves the response as it was) has nothing to tune, nor
// has an overshoot or largest-value task whose objective none of them changes (each one alone scaled by 1.25,
// 0.8 and the powers of ten from 1e-8 to 1e8, or set to those powers from 0). Blocks 5 and 6 and curve 1 are as
// they were when it returns.
std::string opt_aufgabe_unmoeglich();

}  // namespace zadov
