// The block diagram of the loop on the main window and the three colour schemes of the program.
//
// Public routines:
//   blockschaltbild_zeichnen      shows and draws the block-diagram screen (declared in U1_Rueckkehr.h)
//   farben_setzen                 sets the colour scheme chosen by anzeige_invertiert / anzeige_farbig on all windows
//   regelkreis_schalter_zeichnen  loop frame and switch
//   verbindungen_zeichnen         every signal line with its arrows, signs, dots and summing points
//   eingang_zeichnen              the three input boxes; enables the tuning-rule submenus by input
//   ausgang_zeichnen              the four output boxes
//   stoerweg_zeichnen, strecke_zeichnen, hilfsglieder_zeichnen   the three rows of four blocks
//   regler_zeichnen, fuehrungsfilter_zeichnen                     the controller and the reference filter
//   pfeil_zeichnen                arrowhead with its tip at (x, y), direction 0 right, 1 down, 2 left, 3 up
//   pluszeichen_zeichnen, minuszeichen_zeichnen, punkt_zeichnen   signs and junction dot centred at (x, y)
//   blocktypen_liste_anzeigen     the full page of the block types (locks the menu)
//   blockdaten_anzeigen           the full page of the current block data
//   wartende_seite_setzen         records the page that locks the menu and waits for its own exit
//   wartende_seite_beenden        runs that page's exit once (every return to the block diagram does)
//   seite_wartet                  such an exit is recorded (the three declared in U1_Rueckkehr.h)
// Public data: blocktypen_seite.
#pragma once

#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Uglobal.h"

namespace zadov {

// The list of block types is shown on the main window (the status-bar click tests and clears it).
extern Tbyte blocktypen_seite;

void farben_setzen();

void regelkreis_schalter_zeichnen();
void verbindungen_zeichnen();
void eingang_zeichnen();
void ausgang_zeichnen();
void stoerweg_zeichnen();
void strecke_zeichnen();
void hilfsglieder_zeichnen();
void regler_zeichnen();
void fuehrungsfilter_zeichnen();

void pfeil_zeichnen(int x, int y, Tbyte richtung);
void pluszeichen_zeichnen(int x, int y);
void minuszeichen_zeichnen(int x, int y);
void punkt_zeichnen(int x, int y);


void blocktypen_liste_anzeigen();
void blockdaten_anzeigen();

}  // namespace zadov
