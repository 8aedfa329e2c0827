// Tuning rules: the rule started from the menu and the saved controller.
//
// Public routines:
//   einstellregel_starten   tests, computes and shows the tuning rule of the key
//   regler_sichern          saves the controller block and the selections of input, output and switch
// Public data: einstellregel.
#pragma once

#include <string>

namespace zadov {

// The key of the tuning rule chosen last in the menu ("bo_w", "chr_z_stark", "zn", ...).
extern std::string einstellregel;

void einstellregel_starten(const std::string& regel);
void regler_sichern();

}  // namespace zadov
