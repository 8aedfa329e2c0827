// Parameter optimisation of the controller or the reference filter, started from the menu.
//
// Public routines:
//   opt_menue_pruefen   tests the task (code 111 ... 133, 201 ... 203) and starts its target entry
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

void opt_menue_pruefen(Tbyte code);

// The optimiser's entry panel on the main window's client area with its edit, created hidden by
// opt_steuerelemente_anlegen (at the main window's creation) and listed in the main window's panel table.
extern panel* POpt_eingabe;
extern eingabefeld* E_opt;
void opt_steuerelemente_anlegen(QWidget* flaeche);

}  // namespace zadov
