// Tuning rules: the rule started from the menu and the saved controller (not built yet: the rules say so).
#include "reglerentwurf/Ueinreg.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

std::string einstellregel;

void einstellregel_starten(const std::string&) { funktion_nicht_verfuegbar(); }
// Runs before a page that reports itself; it stays silent.
void regler_sichern() {}

}  // namespace zadov
