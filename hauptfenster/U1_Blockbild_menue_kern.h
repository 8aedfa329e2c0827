// The main menu's GUI-free part: the shared refusal boxes, the preconditions of the items, the globals handed to
// the time-response plot and the loop values of the complete reset.
//
// Public routines:
//   meldung_nur_geschlossen, meldung_kein_var_par, meldung_menuepunkt_gesperrt   the shared refusal boxes
//                                 (meldung_kombination_sinnlos lies with the mouse zones, U1_Blockbild_zonen_kern)
//   ablehnungen_zeigen           shows the boxes of a decision in their order
//   stab_var_par_pruefen, stab_2_par_pruefen, ard_prd_pruefen, stab_test_pruefen
//                                 the stability items: the first failed precondition or the worker
//   wok_pruefen                  the root-locus items: none, one or both refusals, or the worker
//   ident_daten_pruefen          "ERSTELLEN" of Bode or step-response identification data
//   zeitantwort_vorbereiten      signal_art, teilbild_aktiv, E(s) and the plot box of a time response
//   zeitantwort_nachbereiten     the identification flags after a time response
//   regelkreis_werte_ruecksetzen the loop values of the complete reset (its steps 1 to 5 without the screen)
// Public data: text_kenn_vorgabe, text_ueber_vorgabe.
#pragma once

#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"

namespace zadov {

// The title field's text of a loop without a name and the heading of the block diagram.
extern const char* const text_kenn_vorgabe;
extern const char* const text_ueber_vorgabe;

void meldung_nur_geschlossen();
void meldung_kein_var_par();
// Loop open or a parameter varied (var_parameter != 0): the box that names what fails; none when both hold.
void meldung_menuepunkt_gesperrt();

// A box that refuses a menu item.
struct Tablehnung {
  meldung_art art;
  std::string text;
  bool operator==(const Tablehnung&) const = default;
};

// The workers a checked item may lead to.
enum class Tarbeiter {
  keiner,
  stab_var_par_seite,
  stab_2_par_seite,
  ard_prd_berechnen,
  hurwitz_routh_seite,
  wok_zeichnen,
  wok_mit_esa_bode_zeichnen,
  bode_daten_erstellen,
  esa_daten_erstellen,
};

// What an item does in the current loop: the boxes in their order, then the worker (keiner after a refusal).
struct Tentscheidung {
  std::vector<Tablehnung> ablehnungen;
  Tarbeiter arbeiter = Tarbeiter::keiner;
};

void ablehnungen_zeigen(const Tentscheidung& e);

Tentscheidung stab_var_par_pruefen();
Tentscheidung stab_2_par_pruefen();
Tentscheidung ard_prd_pruefen();
Tentscheidung stab_test_pruefen();
// vollbild: "NUR WOK" (wok_zeichnen), else "WOK MIT  ESA / BODE".
Tentscheidung wok_pruefen(bool vollbild);
// bode: the Bode item, else the step-response item.
Tentscheidung ident_daten_pruefen(bool bode);

// art 1 impulse (E = 1/1), 2 step (1/s), 3 ramp (1/s^2): signal_art, teilbild_aktiv := 0, E(s) in the powers
// 0 to 2 of eingangssignal_zaehler/_nenner, the time chart's box zeit_box_*. Art 4 and 5 (sine, general input)
// set signal_art, teilbild_aktiv and the box; their E(s) comes from the input panel.
void zeitantwort_vorbereiten(Tbyte art);
// After the plot of art 1 to 3: bode_berechnet := 0; esa_berechnet := 1 only for a single step response
// (mehrfach false) without variable parameter that was computed (rechnung_ok), else 0.
void zeitantwort_nachbereiten(Tbyte art, bool mehrfach);

// Data-set list emptied, loop open, W to X, time 0 .. 50 with 701 points, frequency 0.001 .. 1000 with 701
// points, nothing selected or varied, the stamp of the current time, the title of the default title text,
// every block of type 1 with the catalogue's name, parameters and count; the identification flags cleared
// (their loop is gone).
void regelkreis_werte_ruecksetzen();

}  // namespace zadov
