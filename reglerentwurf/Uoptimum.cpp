// Parameter optimisation started from the menu (not built yet: it says so).
#include "reglerentwurf/Uoptimum.h"

#include "hauptfenster/U1_Blockbild_menue.h"

namespace zadov {

void opt_menue_pruefen(Tbyte) { funktion_nicht_verfuegbar(); }

}  // namespace zadov
