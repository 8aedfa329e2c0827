// The value-axis actions of a plot's side buttons, and the colour buttons under the block diagram.
#include "hauptfenster/U1_Blockbild_seiten.h"

#include "darstellung/U4_Eingaben.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/Ublockbild.h"
#include "modell/Uglobal.h"

namespace zadov {

void zeit_y_achse() {
  kurve_nr = 1;
  wertebereich_y1_eingabe_oeffnen();
}

// The open flags name the axis that the panel's handlers edit.
void frequenz_y_achse1() {
  wertebereich_y1_offen = 1;
  wertebereich_y2_offen = 0;
  kurve_nr = 1;
  wertebereich_y1_eingabe_oeffnen();
}

void frequenz_y_achse2() {
  wertebereich_y2_offen = 1;
  wertebereich_y1_offen = 0;
  kurve_nr = 1;
  wertebereich_y2_eingabe_oeffnen();
}

// Normal and inverted colours; black and white is offered only in the inverted display (B_sw shows there).
void TForm1::Bbild_invertieren() {
  anzeige_invertiert = anzeige_invertiert ? 0 : 1;
  farben_setzen();
  blockschaltbild_zeichnen();
}

void TForm1::sw_click() {
  anzeige_farbig = anzeige_farbig ? 0 : 1;
  farben_setzen();
  blockschaltbild_zeichnen();
}

}  // namespace zadov
