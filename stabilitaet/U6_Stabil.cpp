// The stability and conversion window Form6.
#include "stabilitaet/U6_Stabil.h"

#include "darstellung/Uansichten.h"
#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

TForm6* Form6 = nullptr;

TForm6::TForm6(formular* eigner) : formular(1020, 700, eigner) {
  Preg_par = new panel(flaeche());
  Preg_par->verbergen();
}

// The stability pages are not built yet: each says so.
void stab_var_par_seite() { funktion_nicht_verfuegbar(); }
void stab_2_par_seite() { funktion_nicht_verfuegbar(); }
void ard_prd_berechnen(Tbyte) { funktion_nicht_verfuegbar(); }
void hurwitz_routh_seite() { funktion_nicht_verfuegbar(); }

namespace {

void regler_parameter_verbergen() {
  if (Form6 != nullptr) Form6->Preg_par->verbergen();
}

[[maybe_unused]] const bool angemeldet = abschluss_anmelden(regler_parameter_verbergen);

}  // namespace

}  // namespace zadov
