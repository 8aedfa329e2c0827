// Parameter optimisation of the controller or the reference filter, started from the menu.
//
// Public routines:
//   opt_menue_pruefen     tests the task (code 111 ... 133, 201 ... 203) and starts its target entry
//   opt_vorgabe_eingabe   the target panel of a task
//   opt_vorbereiten       saves controller and filter, prepares the loop and starts the task
//   opt_starten           the five runs, the plot with the band and the report
//   opt_ergebnis_anzeigen the result report in a box; also the time plot's fourth side button after a run
//   opt_bild_aufbauen     the tolerance-scheme plot (not built yet: it says so)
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

}  // namespace zadov
