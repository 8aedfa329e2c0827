// The time chart's side functions on the main window: the components view, the pages of the time-function
// terms and of the partial fractions, and the settling-time box.
//
// Public routines:
//   teilverlaeufe_zeigen                side button 1 "Teil- Verläufe" of the time views
//   teilfunktionen_zeigen               side button 2 "Teil- Funktionen"
//   partialbrueche_zeigen               side button 3 "Part.-Bruch-Zerleg."
//   ausregelzeiten_zeigen               side button 5 "Ausregelzeiten"
//   zeitfunktion_bestandteile_anzeigen  the page of the time-function terms (view 21)
//   pbz_bildfunktion_anzeigen           the page of the partial fractions (view 31)
// The pages show the curve computed last; a click on the status bar returns to the plain chart.
#pragma once

namespace zadov {

// View 1: refused while a parameter is varied, else the chart with its partial components (view 11);
// views 21 and 31: the same chart. Other views: nothing.
void teilverlaeufe_zeigen();
// View 1: refused while a parameter is varied, else the page of the time-function terms; views 11 and 31:
// the same page (leaving the components view). Other views: nothing.
void teilfunktionen_zeigen();
// Refused while a parameter is varied, else the partial-fraction page.
void partialbrueche_zeigen();
// The settling times of the plain step-response chart (view 1, no variable parameter, no components) in an
// information box; elsewhere nothing.
void ausregelzeiten_zeigen();

void zeitfunktion_bestandteile_anzeigen();
void pbz_bildfunktion_anzeigen();

}  // namespace zadov
