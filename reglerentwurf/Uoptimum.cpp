// Parameter optimisation started from the menu (not built yet: it says so).
#include "reglerentwurf/Uoptimum.h"

#include "darstellung/Uansichten.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

panel* POpt_eingabe = nullptr;
eingabefeld* E_opt = nullptr;

void opt_menue_pruefen(Tbyte) { funktion_nicht_verfuegbar(); }

void opt_steuerelemente_anlegen(QWidget* flaeche) {
  POpt_eingabe = new panel(flaeche);
  POpt_eingabe->verbergen();
  E_opt = new eingabefeld(POpt_eingabe);
}

namespace {

// Leaving any plot ends the optimiser's result display and its tolerance-scheme mode.
void optimierung_abschliessen() {
  opt_gelaufen = 0;
  toleranz_modus = 0;
}

[[maybe_unused]] const bool angemeldet = abschluss_anmelden(optimierung_abschliessen);

}  // namespace

}  // namespace zadov
