// Parameter optimisation of the controller or the reference filter, started from the menu.
//
// Public routines:
//   opt_menue_pruefen     tests the task (code 111 ... 133, 201 ... 203) and starts its target entry
//   opt_vorgabe_eingabe   the target panel of a task
//   opt_vorbereiten       saves controller and filter, prepares the loop and starts the task
//   opt_starten           the five runs of a task on its objective (overshoot or largest value, settling
//                         time), the plot with the band and the report
//   opt_ergebnis_anzeigen the result report in a box; also the time plot's fourth side button after a run
//   opt_bild_aufbauen     the tolerance-scheme plot (Uoptimum_toleranz.cpp, with the routines listed below)
//   opt_steuerelemente_anlegen  the panel and its controls on the main window's client area
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

void opt_menue_pruefen(Tbyte code);
void opt_vorgabe_eingabe(std::int32_t zustand);
void opt_vorbereiten();
void opt_starten(std::int32_t zustand);
void opt_ergebnis_anzeigen();
void opt_bild_aufbauen(bool neue_marken);

// The field holds a valid target (set by its exit check).
extern bool opt_eingabe_ok;

// The optimiser's entry panel on the main window's client area with its heading, labels, edit and buttons,
// created hidden by opt_steuerelemente_anlegen (at the main window's creation) and listed in the main
// window's panel table.
extern panel *POpt_eingabe, *Pueber_opt_eingabe;
extern beschriftung *Lopt1, *Lopt2, *Lopt3, *Lopt4;
extern eingabefeld* E_opt;
extern knopf *Babbrechen, *Bstartopt;
void opt_steuerelemente_anlegen(QWidget* flaeche);

// ---- The tolerance-scheme screen (Uoptimum_toleranz.cpp) ---------------------------------------------------
//   toleranz_steuerelemente_anlegen   the controls of the marker panels PRGoben and PRGunten, the main
//                           window's key handler
//   opt_rahmen_zeichnen, opt_antwort_zeichnen   the plot's frame with grid and labels, the response
//   marken_zeichnen, marke_zeichnen, marken_linie_zeichnen, marken_flaeche_zeichnen   markers, polylines and
//                           hatched areas, all in the inverting pen mode (drawing twice removes them)
//   marken_fest_setzen, marken_vorbelegen   all markers fixed; the default scheme drawn
//   Tol_Button            a marker button: that marker variable (the only one) or fixed again
//   tol_marke_verschieben the chosen marker to the pointer cells maus_x_vorher, maus_y_vorher; a verdict
//                           shown ends with it
//   toleranz_anleitung_zeigen   the red status bar with the steps of the editing, no verdict
//   TForm1_Taste          the main window's key handler: keypad 1 … 9 move the chosen marker by a pixel
//   toleranz_opt_starten  the runs of the scheme's optimisation with the verdict in the status bar
//   Tol_infos             the report again

extern knopf *B_M1o, *B_M2o, *B_M3o, *B_M4o, *B_M5o, *B_M6o, *B_M1u, *B_M2u, *B_M3u, *B_M4u, *B_M5u, *B_M6u;
extern beschriftung *Lt1o, *Lt2o, *Lt3o, *Lt4o, *Lt5o, *Lt6o, *Ly1o, *Ly2o, *Ly3o, *Ly4o, *Ly5o, *Ly6o;
extern beschriftung *Lt1u, *Lt2u, *Lt3u, *Lt4u, *Lt5u, *Lt6u, *Ly1u, *Ly2u, *Ly3u, *Ly4u, *Ly5u, *Ly6u;
extern knopf *Btolstart, *Btolende, *Btolinfo;

void toleranz_steuerelemente_anlegen(QWidget* flaeche);
void opt_rahmen_zeichnen();
void opt_antwort_zeichnen();
void marken_zeichnen();
void marke_zeichnen(int k, bool oben, int x, int y, bool loeschen);
void marken_linie_zeichnen(bool oben);
void marken_flaeche_zeichnen(bool oben);
void marken_fest_setzen();
void marken_vorbelegen();
void Tol_Button(int k, bool oben);
void tol_marke_verschieben();
void toleranz_anleitung_zeigen();
void TForm1_Taste(int& taste);
void toleranz_opt_starten();
void Tol_infos();

}  // namespace zadov
