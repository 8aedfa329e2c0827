// The main menu MainMenu1 of the main window: its tree as a table, the handlers of its items, the menu lock and
// the complete reset of the loop.
//
// Public routines:
//   menue_aufbauen             builds the whole tree into the main window's menu bar and keeps the items that
//                              other units switch (the ten top-level items, bo_w, bo_z, chr_w, chr_z)
//   menue_sperren              disables the top-level items 0 to 8; item 9 ("ÜBERSICHTSBILD") stays enabled
//   menue_freigeben            enables the top-level items 0 to 8 (both declared in U1_Rueckkehr.h)
//   regelkreis_ruecksetzen     complete reset of the loop, the header texts, then back to the block diagram
// zurueck_zum_blockbild, the way back of every plot and page, lies in U1_Rueckkehr.h.
// The refusal boxes meldung_nur_geschlossen, meldung_kein_var_par and meldung_menuepunkt_gesperrt are GUI-free
// (U1_Blockbild_menue_kern.h); meldung_kombination_sinnlos lies with the mouse zones (U1_Blockbild_zonen_kern.h).
#pragma once

#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

class TForm1;

void menue_aufbauen(TForm1& form);
void regelkreis_ruecksetzen();

}  // namespace zadov
