// Tuning rules on the main window: the rule started from the menu, its page, the take-over and the entry panel.
//
// Public routines:
//   einstellregel_starten     tests the loop for the rule of the key, then shows its page (a page waits on the
//                             main window with the menu locked until a row is taken over or " Nein" is chosen)
//   wert_eingabe_pruefen      the entry check of a rule or target edit
//   regler_steuerelemente_anlegen   the rules' controls on the main window's client area
// The saved controller, the plant analysis, the result store and the rule formulas are in Ueinreg_kern.h; the
// pages as data (head, fixed text, result rows with their red lines) in Ueinreg_seiten_kern.h.
// Public data: einstellregel, regel_eingabe_ok and the controls below.
#pragma once

#include <string>

#include "plattform/qt/Steuerelemente.h"
#include "reglerentwurf/Ueinreg_kern.h"

namespace zadov {

// The key of the tuning rule chosen last in the menu ("bo_w", "chr_z_stark", "zn", ...).
extern std::string einstellregel;

void einstellregel_starten(const std::string& regel);

// The last check of E_reg_eingabe passed (Buebernehmen acts only then).
extern bool regel_eingabe_ok;

// The entry check of a rule or target edit (wert_text_pruefen) on the edit's text: on success the edit shows the
// value in its form and wert holds it; ok tells which. Returns ok.
bool wert_eingabe_pruefen(eingabefeld& feld, wert_format format, bool& ok, extended minimum, extended maximum,
                          extended& wert);

// The tuning rules' controls on the main window's client area, created hidden by regler_steuerelemente_anlegen
// (at the main window's creation) and placed through the main window's panel table: the strips above and
// below the rule pages, the controller entry with its labels, edit and button, the choice of the controller.
extern panel *PRGoben, *PRGunten, *Pregler_eingabe;
extern beschriftung *Lueber, *Lgroesse, *Leinheit;
extern eingabefeld* E_reg_eingabe;
extern knopf* Buebernehmen;
extern radiogruppe* RG_regler_wahl;
void regler_steuerelemente_anlegen(QWidget* flaeche);

}  // namespace zadov
