// The small Bode diagram beside the root locus: curve 1 of the loop at the current gain.
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Ufrequenz_teile.h"
#include "darstellung/Uzeit.h"
#include "modell/Urechne_kurven.h"

namespace zadov {

namespace {

// The area right of the reduced root locus that the small diagram and the step-response preview share.
constexpr int flaeche_links = 588, flaeche_oben = 52, flaeche_rechts = 1020, flaeche_unten = 560;

const char* const text_omega_bereich = "OMEGA-BEREICH : ->BERECHNUNG ->EINGESCHW. ZUSTAND ->BODE";

// Filled in the window colour and outlined with the pen the previous drawing left.
void flaeche_loeschen(leinwand& c) {
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::voll};
  c.rechteck(flaeche_links, flaeche_oben, flaeche_rechts, flaeche_unten);
  c.pinsel.stil = pinsel_stil::leer;
}

}  // namespace

void bode_klein_zeichnen() {
  if (!plot_flaeche_da()) return;
  blockfenster_verbergen();
  ymin_eingegeben = 0;
  ymax_eingegeben = 0;
  kurve_nr = 1;
  const bool gerechnet = eine_kurve_berechnen(Tkurven_art::frequenz, 1);
  leinwand& c = plot_leinwand();
  // A failure leaves no diagram of an earlier gain standing beside the root locus.
  flaeche_loeschen(c);
  if (!gerechnet) return;
  c.schrift.farbe = farbe_vordergrund;
  c.text(600, 535, text_omega_bereich);
  c.stift.breite = 1;
  bode_teile::klein_raster_zeichnen(c);
  bode_verlauf_zeichnen(ziel_hauptfenster, 1, bild_links, bode_lg_omega_min, bode_lg_omega_max, bode_betrag_oben,
                        bild_rechts, bode_betrag_unten, anzeige_db_min, anzeige_db_max, bild_links,
                        bode_phase_oben, bild_rechts, bode_phase_unten, anzeige_grad_min, anzeige_grad_max);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

}  // namespace zadov
