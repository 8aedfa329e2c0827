// Frequency diagrams of the main window: Bode, Nyquist and Nichols (not built yet: each says so).
#include "darstellung/Ufrequenz.h"

#include "hauptfenster/U1_Blockbild_menue.h"

namespace zadov {

void bode_zeichnen(Tbyte) { funktion_nicht_verfuegbar(); }
void ortskurve_zeichnen() { funktion_nicht_verfuegbar(); }
void nichols_zeichnen() { funktion_nicht_verfuegbar(); }

}  // namespace zadov
