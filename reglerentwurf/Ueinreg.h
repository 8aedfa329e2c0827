// Tuning rules: the rule started from the menu and the saved controller.
//
// Public routines:
//   einstellregel_starten   tests, computes and shows the tuning rule of the key
// The saved controller, the plant analysis, the result store and the rule formulas are in Ueinreg_kern.h.
// Public data: einstellregel.
#pragma once

#include <string>

#include "plattform/qt/Steuerelemente.h"
#include "reglerentwurf/Ueinreg_kern.h"

namespace zadov {

// The key of the tuning rule chosen last in the menu ("bo_w", "chr_z_stark", "zn", ...).
extern std::string einstellregel;

void einstellregel_starten(const std::string& regel);

// The tuning rules' controls on the main window's client area, created hidden by regler_steuerelemente_anlegen
// (at the main window's creation) and placed through the main window's panel table: the strips above and
// below the rule pages, the controller entry with its labels and edit, the choice of the controller.
extern panel *PRGoben, *PRGunten, *Pregler_eingabe;
extern beschriftung *Lueber, *Lgroesse, *Leinheit;
extern eingabefeld* E_reg_eingabe;
extern radiogruppe* RG_regler_wahl;
void regler_steuerelemente_anlegen(QWidget* flaeche);

}  // namespace zadov
