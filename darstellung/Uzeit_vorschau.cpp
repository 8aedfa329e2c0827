// The step-response preview beside the root locus: one unit-step response of the loop at the current gain.
#include <string>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uzeit.h"
#include "darstellung/Uzeit_teile.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

// The area right of the reduced root locus that the preview and the small Bode diagram share, and the box
// of the preview's chart.
constexpr int flaeche_links = 588, flaeche_oben = 52, flaeche_rechts = 1020, flaeche_unten = 560;
constexpr int box_links = 700, box_oben = 70, box_rechts = 1000, box_unten = 500;

const char* const text_zeitbereich = "ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA";

std::string zahl(extended x) { return text_exponent(x, 4, anzeige_trenner()); }

// Filled in the window colour and outlined with the pen the previous drawing left.
void flaeche_loeschen(leinwand& c) {
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::voll};
  c.rechteck(flaeche_links, flaeche_oben, flaeche_rechts, flaeche_unten);
  c.pinsel.stil = pinsel_stil::leer;
}

// E(s) = 1/s.
void sprungeingang() {
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[1] = mp_eins;
}

void skalen(leinwand& c, int L, int T, int R, int B) {
  c.text(L - 100, T - 7, zahl(anzeige_y_max));
  c.text(L - 100, B - 7, zahl(anzeige_y_min));
  c.text(L - 50, B + 10, zahl(zeit_min));
  if (einheiten_zeigen) {
    c.text(L + 65, B + 10, "ZEIT     t / " + zeit_einheit);
    pfeil_rechts(c, L + 150, L + 200, B + 18);
  } else {
    c.text(L + 75, B + 10, "ZEIT     t");
    pfeil_rechts(c, L + 130, L + 180, B + 18);
  }
  c.text(R - 60, B + 10, zahl(zeit_max));
  c.text(L - 70, T + 100, ausgang_abk[ausgang_nr] + " ( t )");
  pfeil_hoch(c, L - 65, T + 130, T + 180);
}

}  // namespace

void esa_vorschau() {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  flaeche_loeschen(c);
  c.schrift.farbe = farbe_vordergrund;
  c.text(610, 535, text_zeitbereich);
  sprungeingang();
  if (!eine_kurve_berechnen(Tkurven_art::zeit, 0)) return;
  bild_links = box_links;
  bild_oben = box_oben;
  bild_rechts = box_rechts;
  bild_unten = box_unten;
  esa_vorschau_achsen(box_links, box_oben, box_rechts, box_unten);
}

void esa_vorschau_achsen(int links, int oben, int rechts, int unten) {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  // The computed extremes; a response without variation is widened as the time chart widens it.
  anzeige_y_min = wert_min;
  anzeige_y_max = wert_max;
  anzeige_bereich_ordnen(anzeige_y_min, anzeige_y_max);
  c.stift.farbe = farbe_vordergrund;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.schrift.farbe = farbe_vordergrund;
  c.pinsel.stil = pinsel_stil::leer;
  skalen(c, links, oben, rechts, unten);
  zeit_teile::gitter_zeichnen(c, links, oben, rechts, unten);
  zeit_teile::bezugslinien_zeichnen(c, links, oben, rechts, unten, true);
  esa_vorschau_kurve(1, links, oben, rechts, unten);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

void esa_vorschau_kurve(std::int32_t k, int links, int oben, int rechts, int unten) {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  c.clip_setzen(links, oben - 5, rechts + 6, unten + 6);
  c.stift.farbe = kurven_farbe(k);
  c.stift.stil = stift_stil::voll;
  c.stift.breite = 2;
  const Tkurven_zeile& t = kurven_speicher[1];
  const Tkurven_zeile& y = kurven_speicher[k + 1];
  for (long i = 1; i < anzahl_zeitpunkte; ++i)
    kurvenstueck_zeichnen(ziel_hauptfenster, links, unten, zeit_min, anzeige_y_min, zeit_max, anzeige_y_max, rechts,
                          oben, t[i], y[i], t[i + 1], y[i + 1], i, symbol_schritt, anzahl_kurven, k, false,
                          teilbild_aktiv != 0);
  c.clip_aufheben();
  c.stift.breite = 1;
  c.stift.farbe = farbe_vordergrund;
}

}  // namespace zadov
