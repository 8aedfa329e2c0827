// Pole-zero plan and root locus on the main window (not built yet: each view says so).
#include "stabilitaet/Upolnull.h"

#include "darstellung/Uansichten.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

radiogruppe *RG_wok_mit = nullptr, *RG_hide = nullptr;

void wok_steuerelemente_anlegen(QWidget* flaeche) {
  RG_wok_mit = new radiogruppe(flaeche);
  RG_wok_mit->eintraege_setzen({" WOK + ESA", " WOK + Bode"});
  RG_wok_mit->verbergen();
  RG_hide = new radiogruppe(flaeche);
  RG_hide->verbergen();
}

void pn_plan_zeichnen(Tbyte) { funktion_nicht_verfuegbar(); }
// Runs before the drawing, which reports the missing view once.
void wok_vorbereiten() {}
void wok_zeichnen() { funktion_nicht_verfuegbar(); }
void wok_mit_esa_bode_zeichnen() { funktion_nicht_verfuegbar(); }

namespace {

// Leaving the root locus puts the controller gain back to where the locus started; leaving any plot ends the
// 3-D picture's hidden-line mode.
void wok_abschliessen() {
  if (bild_art == ansicht_wok) block_daten[block_regler].par[1] = wok_k_start;
  if (RG_wok_mit != nullptr) RG_wok_mit->verbergen();
  if (RG_hide != nullptr) RG_hide->verbergen();
  nur_sichtbare_linien = 0;
}

[[maybe_unused]] const bool angemeldet = abschluss_anmelden(wok_abschliessen);

}  // namespace

}  // namespace zadov
