// Scatter of the block parameters for the runs of a Monte-Carlo family (GUI-free part of the analysis).
//
// Public routines:
//   mc_parameter_streuen   sets the parameters of every block from the nominal copy for the next run
//   mc_streuung_setzen     installs the scatter mc_parameter_streuen performs (nullptr: the built-in one)
#pragma once

namespace zadov {

// Called by the curve loops before every run of a Monte-Carlo family after the first; reads
// block_daten_nominal and writes block_daten. The built-in scatter does not change the blocks yet.
void mc_parameter_streuen();

// An installed scatter replaces the built-in one. The program installs none (the built-in one holds); tests
// and benchmarks install one that draws from the generator.
using Tmc_streuung = void (*)();
void mc_streuung_setzen(Tmc_streuung streuung);

}  // namespace zadov
