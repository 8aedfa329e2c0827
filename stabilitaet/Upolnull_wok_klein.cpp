// The root locus in the upper left of the main window beside the step-response preview or the small Bode
// diagram: its s-plane frame, its open-loop singularities, the choice between the layouts and the side plot.
#include <cmath>

#include "darstellung/Uallgemein.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "modell/Ukreis_wache.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "stabilitaet/Upolnull_wok_teile.h"

namespace zadov {

namespace {

// The items of RG_wok_mit.
constexpr int wahl_vollbild = 0, wahl_esa = 1, wahl_bode = 2;

void rechteck_zuruecksetzen() {
  bild_links = wok_klein_links;
  bild_oben = wok_klein_oben;
  bild_rechts = wok_klein_rechts;
  bild_unten = wok_klein_unten;
}

// One grid unit (wok_gitter) in pixels on the rectangle's scale: its width over the real span it shows. The
// full screen's window spans twelve units over 420 pixels; the same window over these 360 pixels gives 30.
int gitter_schritt() {
  const extended spanne = achse_re_max - achse_re_min;
  if (!(spanne > 0) || !(wok_gitter > 0)) return 0;
  const extended s = std::round(static_cast<extended>(wok_klein_rechts - wok_klein_links) * wok_gitter / spanne);
  return s >= 1 && s <= wok_klein_rechts - wok_klein_links ? static_cast<int>(s) : 0;
}

}  // namespace

void wok_klein_rahmen_zeichnen(leinwand& c) { sebene_rahmen_zeichnen(c, gitter_schritt(), false); }

void wok_klein_singularitaeten(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min,
                               extended im_max, extended re_max, extended im_min) {
  if (!plot_flaeche_da()) return;
  wok_singularitaeten_symbole(farbe, links, oben, rechts, unten, re_min, im_max, re_max, im_min);
  leinwand& c = plot_leinwand();
  if (singularitaeten_ausserhalb) {
    c.stift.farbe = farbton_rot;
    c.stift.breite = 1;
    c.stift.stil = stift_stil::voll;
    c.schrift.farbe = farbton_rot;
    c.pinsel.stil = pinsel_stil::leer;
    c.text(links + 10, 555, "IM BILD SIND NICHT ALLE SINGULARITÄTEN DARGESTELLT !");
    c.rechteck(links - 5, 551, links + 370, 573);
  }
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

void wok_mit_esa_bode_zeichnen() { wok_bild_zeichnen(false); }

void wok_seitenbild_beginnen() {
  if (RG_wok_mit == nullptr) return;
  // The layout starts with the preview; the choice is set without its click report, which would draw it twice.
  RG_wok_mit->still_setzen(wahl_esa);
  RG_wok_mit->zeigen();
  wok_seitenbild_zeichnen();
}

void wok_seitenbild_zeichnen() {
  if (RG_wok_mit == nullptr || bild_art != ansicht_wok || wok_vollbild) return;
  // The side plot shows the loop at the gain the markers show.
  block_parameter_schreiben(block_regler, 1, wok_k, Tgeltung::probe);
  // The markers are the closed loop's poles: its response is shown even while the block diagram has the loop
  // cut, and the cut is the user's again afterwards.
  const Tbyte kreis_vorher = kreis_geschlossen;
  kreis_geschlossen = 1;
  if (RG_wok_mit->index() == wahl_bode) bode_klein_zeichnen();
  else esa_vorschau();
  kreis_geschlossen = kreis_vorher;
  rechteck_zuruecksetzen();
}

void rg_wok_mit_klick() {
  if (RG_wok_mit == nullptr || bild_art != ansicht_wok) return;
  switch (RG_wok_mit->index()) {
    case wahl_vollbild:
      // As the menu item "NUR WOK" enters it: the gain given back by leaving, then the controller's as the
      // start gain.
      grafik_beenden();
      wok_k_start = block_daten[block_regler].par[1];
      wok_vorbereiten();
      wok_gitter_fest = 0;
      wok_vollbild = 1;
      wok_zeichnen();
      break;
    case wahl_esa:
    case wahl_bode:
      wok_vollbild = 0;
      wok_seitenbild_zeichnen();
      break;
    default: break;
  }
}

}  // namespace zadov
