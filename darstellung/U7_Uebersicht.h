// The overview window Form7: the current loop on one screen in four quarters (Bode diagram, pole-zero plan,
// time response, controller table); its settings write straight into the loop description, and its creation
// sets start values of the system.
//
// Public routines:
//   uebersicht_zeichnen                the full redraw of the window
//   uebersicht_bode_zeichnen           the frequency range from the lists, then the Bode quarter
//   uebersicht_zeitverhalten_zeichnen  the time quarter (when the kind of response is chosen)
//   uebersicht_raender_zeigen          the margins panel: the margins of the open loop, or "unbekannt"
//   wmin_uebernehmen, dekaden_uebernehmen, tmax_uebernehmen, pn_gitter_uebernehmen, epsilon_uebernehmen
//                                      the choice of CB_wmin, CB_dek, CB_tmax, CB_gitter, RG_eps into the settings
//   regler_tabelle_zeichnen            the controller table with its button pairs
// Routines of TForm7: startwahl_setzen; the handlers aktiv, beenden, rgaufzu, verhalten, wmin, dek_click,
// tmax_click, eia_klick, pngitterklick, epsklick, kleiner_klick, groesser_klick.
// Public data: Form7 (class TForm7) created once at program start, uebersicht_epsilon.
#pragma once

#include <array>

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

// Relative step of the tuning buttons, 0.001 ... 0.3.
extern extended uebersicht_epsilon;

class TForm7 : public formular {
 public:
  // Sets zeit_min 0, zeit_max 30, ausgang_nr 4, var_block 0 and clears teilbild_aktiv, mc_aktiv,
  // cursor_ein and polygonzug: these are the system's values at start. Places the controls with their
  // first choices; the ten tuning buttons hidden.
  explicit TForm7(formular* eigner);

  // The choices the creation makes: ω min 1E-3 over 4 decades, t max 30, grid 1, ε 1 % (by its handler),
  // the step response; the loop and input groups without a choice, the margins "unbekannt".
  void startwahl_setzen();
  // Shown, sized and centred as the old desktop's 1024 × 740 frame, in the main window's colour.
  void aktiv();
  // "Übersicht beenden": the window hidden.
  void beenden();
  void rgaufzu();
  void verhalten();
  void wmin();
  void dek_click();
  void tmax_click();
  void eia_klick();
  void pngitterklick();
  void epsklick();
  // Button pair k = 1 … 5 (B1n/B1p … B5n/B5p).
  void kleiner_klick(int k);
  void groesser_klick(int k);

  beschriftung *L_wmin, *L_dek, *L_Ard, *L_Prd, *Label1, *Label2, *Label4, *L_zeit;
  auswahlliste *CB_wmin, *CB_dek, *CB_gitter, *CB_tmax;
  panel* P_rand;
  radiogruppe *RG_eps, *RG_EIA, *RG_verhalten, *RG_aufzu;
  // Bn[k − 1] is B<k>n ("verkleinern"), Bp[k − 1] is B<k>p ("vergrößern").
  std::array<knopf*, 5> Bn{}, Bp{};
  knopf* Button1;

 private:
  int tmax_index_ = 9;  // the last accepted choice of CB_tmax
};

extern TForm7* Form7;

void uebersicht_zeichnen();
void uebersicht_bode_zeichnen();
void uebersicht_zeitverhalten_zeichnen();
void uebersicht_raender_zeigen();
void wmin_uebernehmen();
void dekaden_uebernehmen();
// False (zeit_max unchanged) when the chosen t max is not above zeit_min.
bool tmax_uebernehmen();
// Without the overview's grid list pn_gitter stays as it is.
void pn_gitter_uebernehmen();
void epsilon_uebernehmen();
void regler_tabelle_zeichnen();

}  // namespace zadov
