// Pole-zero plan and root locus on the main window (not built yet: each view says so).
#include "stabilitaet/Upolnull.h"

#include "hauptfenster/U1_Blockbild_menue.h"

namespace zadov {

void pn_plan_zeichnen(Tbyte) { funktion_nicht_verfuegbar(); }
// Runs before the drawing, which reports the missing view once.
void wok_vorbereiten() {}
void wok_zeichnen() { funktion_nicht_verfuegbar(); }
void wok_mit_esa_bode_zeichnen() { funktion_nicht_verfuegbar(); }

}  // namespace zadov
