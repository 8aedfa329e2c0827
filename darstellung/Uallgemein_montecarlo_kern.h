// Monte-Carlo tolerance analysis, GUI-free part: the settings of the groups, save, scatter and restore.
//
// Public routines:
//   mc_gruppe_von          the tolerance group of a block
//   mc_gruppen_toleranz    the tolerance variable of a group
//   mc_toleranz_wahl, mc_anzahl_wahl   the values behind the items of the tolerance and run-count lists
//   mc_nominal_sichern     copies the 14 blocks and the catalogue into the nominal copies
//   mc_nominal_zurueck     copies them back
//   mc_toleranz_faktor     one value scattered within the tolerance of its block's group
//   mc_parameter_streuen   sets the parameters of every block from the nominal copy for the next run
//   mc_streuung_setzen     installs a scatter in place of the built-in one (nullptr: the built-in one)
// Public data: mc_mit_toleranz.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// The five tolerance groups in the order of the legend: 1 controller (block 6), 2 plant (7 … 10), 3 auxiliary
// blocks (11 … 14), 4 reference filter (5), 5 disturbance path (1 … 4).
inline constexpr int mc_gruppen = 5;

// 1 while the group's switch stands on "mit Toleranz(en)"; set by the settings panel, read by the scatter
// and the legend. Every group starts without tolerance.
extern feld<Tbyte, 1, mc_gruppen> mc_mit_toleranz;

int mc_gruppe_von(Tbyte block);
// mc_tol_regler, mc_tol_strecke, mc_tol_hilfsglieder, mc_tol_fuehrungsfilter or mc_tol_stoerweg.
extended& mc_gruppen_toleranz(int gruppe);

// Item i of a tolerance list: ±0.1 %, 0.25 %, 0.5 %, 1 %, 2.5 %, 5 %, 10 %, 20 % as fractions (0 … 7).
extended mc_toleranz_wahl(int index);
// Item i of the run-count list: 10, 20, 30, 40, 50, 60, 80, 100, 200, 500 (0 … 9).
std::int32_t mc_anzahl_wahl(int index);

void mc_nominal_sichern();
void mc_nominal_zurueck();

// x · (1 + 2·b·(r − 0.5)) with r the next random number in [0, 1) and b the tolerance of the block's group,
// or 0 while the group is off or the nominal block is "E I N S". A number is drawn in every case, so the
// sequence of draws does not depend on the switches.
extended mc_toleranz_faktor(Tbyte block, extended x);

// Called by the curve loops before every run of a Monte-Carlo family after the first: every parameter of
// every nominal block, scattered by mc_toleranz_faktor, into block_daten; a first parameter (Kr, K or Kp) of
// exactly 1 in PI b, PDT1 b, PID b, PIDT1 b, PT1, PT2 a, PT2 b, PT2 c, GRAD 6, PI c and PDT1 c is kept
// without a draw.
void mc_parameter_streuen();

// An installed scatter replaces the built-in one. The program installs none (the built-in one holds); tests
// use one whose runs they know in advance.
using Tmc_streuung = void (*)();
void mc_streuung_setzen(Tmc_streuung streuung);

}  // namespace zadov
