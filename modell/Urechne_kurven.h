// Curve loops: every curve of a time or frequency plot into the curve store, and the settling times.
//
// Public routines:
//   zeitverlaeufe_berechnen        all curves of a time plot (one, a variable-parameter family, a Monte-Carlo
//                                  family or the listed data sets) and, for a step response, the settling times
//   frequenzgaenge_berechnen       all curves of a frequency plot
//   kurve_auswerten                one curve of the loop as it stands, silently, with the status it ended with
//   eine_kurve_berechnen           curve 1 of the loop as it stands, its boxes shown once (the root locus's side plots)
//   Tzielfunktion                  the objective of the optimiser and the fit: function, parameter count, data
//   ausregelzeit                   settling time of one stored time curve for one band
//   ausregelzeit_halbbreite        the same for a band of any half-width
//   blockschaltbild_rueckkehr_setzen  installs the return to the block diagram after a refusal
//   blockschaltbild_rueckkehr      returns to the block diagram (nothing while none is installed)
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "modell/Ubefund.h"
#include "modell/Uglobal.h"

namespace zadov {

// Seed of the generator at the start of every family, so that a family computed twice is the same.
inline constexpr std::uint64_t mc_saat = 160548;

// Half-widths of the seven settling bands (0.1 % … 10 %): 1 ± e for input W, ± e for the disturbances.
inline constexpr feld<extended, 1, 7> ausregel_baender{{0.001L, 0.002L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L}};

// Computes every curve of the time plot into the curve store: time curve c in row c + 1, the abscissa in
// row 1. Requires the input transform and the time range. rechnung_ok is 1 afterwards exactly when every
// curve was computed; a failure ends the family at once, and its boxes are shown once when the family ends. A
// variable parameter gets its own value back in every case, a Monte-Carlo family (mc_aktiv) scatters from
// the blocks as they stand on entry and leaves them and the catalogue so; with listed data sets the user's
// loop is restored afterwards. For one step response (or a Monte-Carlo family of them) fills ausregelzeiten.
void zeitverlaeufe_berechnen();

// The same for a frequency plot: frequency curve c in rows 2c and 2c + 1; polar != 0 magnitude in dB and
// phase in degrees, polar = 0 real and imaginary part.
void frequenzgaenge_berechnen(Tbyte polar);

enum class Tkurven_art { zeit, frequenz };

// One curve of the loop as it stands into the curve store, as a curve of a family: kind zeit writes time
// curve `kurve` (row kurve + 1, the abscissa in row 1; requires the input transform), kind frequenz frequency
// curve `kurve` (rows 2·kurve and 2·kurve + 1; polar as for frequenzgaenge_berechnen); wert_min … wert2_max are
// widened and bildfunktion_echt is cleared for an improper transform. Shows no box and beeps not: the
// result is the status it ended with (the first finding, which names the cause), and every finding reported
// on the way is appended to *befunde when given, for the caller to show (befunde_zeigen). A failure clears
// rechnung_ok; a success leaves it. The blocks, catalogue and selections are read, never changed.
Tbefund kurve_auswerten(Tkurven_art art, std::int32_t kurve, Tbyte polar = 1, Tbefunde* befunde = nullptr);

// An objective for the optimiser and the identification fit, as a plain value in the shape of GSL's multimin
// function: f of the n parameters x[1 … n] (n <= 31) and the caller's data writes the value and returns the
// status of its evaluation; a failed evaluation has no value, and f shows nothing (it evaluates with
// kurve_auswerten), so a run of hundreds of evaluations never stops at a box.
using Tziel_parameter = feld<extended, 1, 31>;
struct Tzielfunktion {
  Tbefund (*f)(const Tziel_parameter& x, void* daten, extended& wert) = nullptr;
  int n = 0;
  void* daten = nullptr;
};

// Settling time of the time curve in row `zeile` (points 1 … anzahl_zeitpunkte) for band `band` 1 … 7: the
// abscissa of the first sample from which the curve stays inside the band (limits included); zeit_min when
// it is inside from the start; 2·zeit_max when the last sample is still outside (not settled).
extended ausregelzeit(long zeile, long band);
// The same rule for a band of half-width e (the optimiser's target): centre 1 for input W, 0 otherwise.
extended ausregelzeit_halbbreite(long zeile, extended e);

// What the curve loops take from the window units' cores: the data-set reader and the refresh of its title
// display, the Monte-Carlo scatter with the save of the nominal blocks it scatters from (the curve loops put
// the blocks back themselves), and the blocks' names for a message. `kurven_dienste_einrichten` (hauptfenster/U3_Datensatz_kern) installs them; the program's start
// (programm/main.cpp), the window tests' start, the core tests and the benchmarks call it once. A service not
// installed does nothing (the reader reads nothing).
struct Tkurven_dienste {
  bool (*datensatz_lesen)(int platz) = nullptr;
  void (*datensatz_anzeige_auffrischen)() = nullptr;
  void (*mc_parameter_streuen)() = nullptr;
  void (*mc_nominal_sichern)() = nullptr;
  std::string (*blocktitel)(Tbyte block) = nullptr;
};
void kurven_dienste_setzen(const Tkurven_dienste& dienste);

// The return to the block diagram that the curve loops call after a refused data set. The program installs
// none: the plot windows (darstellung/Uzeit, Ufrequenz) return to the block diagram themselves when a family
// fails. Tests install a counter.
using Tblockschaltbild_rueckkehr = std::function<void()>;
void blockschaltbild_rueckkehr_setzen(Tblockschaltbild_rueckkehr rueckkehr);
void blockschaltbild_rueckkehr();

// Curve 1 of the loop as it stands (kind and polar as for kurve_auswerten), never a family or the listed data
// sets: anzahl_kurven := 1, the value range starts empty and rechnung_ok tells the outcome, as after
// zeitverlaeufe_berechnen or frequenzgaenge_berechnen; bildfunktion_echt is only cleared (for an improper
// transform), never set; the boxes of a failure are shown once. For the plots beside the root locus, which
// show the loop at the current gain.
bool eine_kurve_berechnen(Tkurven_art art, Tbyte polar);

}  // namespace zadov
