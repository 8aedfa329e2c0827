// The Monte-Carlo settings panel of the main window: tolerances per group of blocks, the run count, the start
// buttons of the Bode and step-response families and the abort.
//
// Public routines:
//   montecarlo_steuerelemente_anlegen  creates the panel's controls on PMonteCarlo (at the main window's creation)
//   montecarlo_analyseClick            (U1_Blockbild.h) menu item "MONTE-CARLO-ANALYSE": opens the panel
//   TForm1::rg_tol, cb_mc, B_mcbodeClick, B_mcesaClick, B_mcabbruchClick   (U1_Blockbild.h) its handlers
// The settings themselves, the save, scatter and restore are GUI-free: darstellung/Uallgemein_montecarlo_kern.h.
#pragma once

namespace zadov {

class TForm1;

void montecarlo_steuerelemente_anlegen(TForm1& f);

}  // namespace zadov
