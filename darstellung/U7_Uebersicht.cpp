// The overview window Form7: the current loop on one screen; its creation sets start values of the system.
#include "darstellung/U7_Uebersicht.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

TForm7* Form7 = nullptr;
extended uebersicht_epsilon = 0.01L;

// The overview stays beside the main window, without blocking it.
TForm7::TForm7(formular* eigner) : formular(1020, 700, eigner) {
  zeit_min = 0;
  zeit_max = 30;
  ausgang_nr = ausgang_x;
  var_block = 0;
  teilbild_aktiv = 0;
  mc_aktiv = 0;
  cursor_ein = 0;
  polygonzug = 0;
  uebersicht_epsilon = 0.01L;
}

// The overview's drawing is not built yet: it says so.
void uebersicht_zeichnen() { funktion_nicht_verfuegbar(); }

void pn_gitter_uebernehmen() {}

}  // namespace zadov
