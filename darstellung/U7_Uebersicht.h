// The overview window Form7: the current loop on one screen; its creation sets start values of the system.
//
// Public routines:
//   uebersicht_zeichnen   draws the whole overview window
//   pn_gitter_uebernehmen the grid spacing of the overview's pole-zero quarter into pn_gitter
// Public data: Form7 (class TForm7) created once at program start, uebersicht_epsilon.
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"

namespace zadov {

// Relative step of the tuning buttons, 0.001 ... 0.3.
extern extended uebersicht_epsilon;

class TForm7 : public formular {
 public:
  // Sets zeit_min 0, zeit_max 30, ausgang_nr 4, var_block 0 and clears teilbild_aktiv, mc_aktiv,
  // cursor_ein and polygonzug: these are the system's values at start.
  explicit TForm7(formular* eigner);
};

extern TForm7* Form7;

void uebersicht_zeichnen();
// Without the overview's grid list pn_gitter stays as it is.
void pn_gitter_uebernehmen();

}  // namespace zadov
