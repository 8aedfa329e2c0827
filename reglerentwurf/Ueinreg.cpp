// Tuning rules: the rule started from the menu and the saved controller (not built yet: the rules say so).
#include "reglerentwurf/Ueinreg.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

std::string einstellregel;

panel *PRGoben = nullptr, *PRGunten = nullptr, *Pregler_eingabe = nullptr;
beschriftung *Lueber = nullptr, *Lgroesse = nullptr, *Leinheit = nullptr;
eingabefeld* E_reg_eingabe = nullptr;
radiogruppe* RG_regler_wahl = nullptr;

namespace {

panel* verborgenes_panel(QWidget* eltern) {
  panel* p = new panel(eltern);
  p->verbergen();
  return p;
}

}  // namespace

void regler_steuerelemente_anlegen(QWidget* flaeche) {
  PRGoben = verborgenes_panel(flaeche);
  PRGunten = verborgenes_panel(flaeche);
  Pregler_eingabe = verborgenes_panel(flaeche);
  Lueber = new beschriftung(Pregler_eingabe);
  Lgroesse = new beschriftung(Pregler_eingabe);
  Leinheit = new beschriftung(Pregler_eingabe);
  E_reg_eingabe = new eingabefeld(Pregler_eingabe);
  RG_regler_wahl = new radiogruppe(flaeche);
  RG_regler_wahl->verbergen();
}

void einstellregel_starten(const std::string&) { funktion_nicht_verfuegbar(); }

}  // namespace zadov
