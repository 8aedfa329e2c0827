// The page of the loop's overall transfer function over a frequency view, and the way back from a text page.
#include "darstellung/Ufrequenz_uefkt.h"

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Ufrequenz_uefkt_kern.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "modell/Urechne_kurven.h"

namespace zadov {

void uefkt_zeigen() {
  if (var_parameter != 0) {
    meldung_kein_var_par();
    return;
  }
  uefkt_anzeigen();
}

void uefkt_anzeigen() {
  // The polynomials and roots of the current loop; a failure has been reported and leaves the view as it is.
  frequenzgaenge_berechnen(1);
  if (!rechnung_ok) return;
  cursor_ein = 0;
  blockfenster_verbergen();
  textseite_aktiv = 1;
  plot_ueberschrift_setzen(uefkt_ueberschrift());
  // Forward without the activation handler, which would draw the block diagram over the page.
  plot_flaeche_nach_vorne(false);
  leinwand& c = plot_leinwand();
  c.loeschen();
  textseite_panels_verbergen();
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  // Arial in its own widths: the columns at 1, 170 and 200 are laid out for them, as a fixed-pitch request
  // for Arial still gave Arial on the old desktop; a fixed-pitch face would run the numerator's
  // coefficients into the denominator's column.
  c.schrift.abstand = schrift_abstand::variabel;
  seite_zeichnen(c, uefkt_seite_bilden());
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  farbwort_setzen();
  statusleiste_setzen(text_zurueck_zur_grafik + farbwort + " RECHTECK");
}

void textseite_verlassen() {
  if (!textseite_aktiv) return;
  textseite_aktiv = 0;
  ansicht_neu_zeichnen();
}

}  // namespace zadov
