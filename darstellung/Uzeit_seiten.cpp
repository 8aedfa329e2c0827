// The time chart's side functions on the main window: the components view, the pages of the time-function
// terms and of the partial fractions, and the settling-time box.
#include "darstellung/Uzeit_seiten.h"

#include <algorithm>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Useite.h"
#include "darstellung/Uzeit.h"
#include "darstellung/Uzeit_kern.h"
#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "plattform/Meldungen.h"

namespace zadov {

namespace {

leinwand& lw() { return plot_leinwand(); }

bool variiert() { return var_parameter != 0; }

// The column of the time-function page in which a term's sign and its coefficient both begin.
constexpr int zeitfunktion_koeffizient_x = 295;

// Both pages lie in the plot area beside the side panel, of which only "Zum Blockbild" and the first three
// functions stay usable; the plot area and the title line are cleared.
void seite_beginnen(Tansicht ansicht) {
  bild_art = ansicht;
  // Forward without the activation handler, which would draw the block diagram over the page.
  plot_flaeche_nach_vorne(false);
  plot_seitenleiste_zeigen();
  const Tknopf_zustand fkt[5] = {knopf_ein, knopf_ein, knopf_ein, knopf_aus, knopf_aus};
  for (long i = 1; i <= 5; ++i) knopf_fkt[i] = fkt[i - 1];
  for (long i = 1; i <= 3; ++i) knopf_achsen[i] = knopf_aus;
  knopf_extra[1] = knopf_aus;
  knopf_extra[2] = knopf_aus;
  knopf_extra[3] = knopf_ein;
  knoepfe_beschriften({
      {plotknopf::fkt1, "Teil- Verläufe"},
      {plotknopf::fkt2, "Teil- Funktionen"},
      {plotknopf::fkt3, "Part.-Bruch-Zerleg."},
      {plotknopf::fkt4, ""},
      {plotknopf::fkt5, ""}});
  knoepfe_einstellen();
  leinwand& c = lw();
  c.clip_aufheben();
  c.stift.farbe = plot_fensterfarbe();
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::voll};
  c.rechteck(150, 49, 1019, 583);
  c.rechteck(1, 586, 1019, 601);
  c.pinsel.stil = pinsel_stil::leer;
}

// The frame of the title line, the status strips and the way back in the status bar.
void seite_beenden() {
  leinwand& c = lw();
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(0, 601, 1018, 618);
  c.rechteck(0, 585, 1018, 602);
  c.bewegen(0, 584);
  c.linie(1018, 584);
  statuszeile_var_par(true);
  statuszeile_regelkreis();
  statuszeile_blocktypen();
  farbwort_setzen();
  statusleiste_setzen(text_zurueck_zur_grafik + farbwort + " RECHTECK");
}

}  // namespace

void teilverlaeufe_zeigen() {
  if (bild_art == ansicht_zeit) {
    if (variiert()) {
      meldung_kein_var_par();
      return;
    }
    teilbild_aktiv = 1;
    zeitbild_zeichnen();
  } else if (bild_art == ansicht_zeitfunktion_seite || bild_art == ansicht_partialbruch_seite) {
    bild_art = ansicht_zeit;
    teilbild_aktiv = 1;
    zeitbild_zeichnen();
  }
}

void teilfunktionen_zeigen() {
  if (bild_art == ansicht_zeit) {
    if (variiert()) {
      meldung_kein_var_par();
      return;
    }
    teilbild_aktiv = 1;
    zeitfunktion_bestandteile_anzeigen();
  } else if (bild_art == ansicht_teilverlaeufe || bild_art == ansicht_partialbruch_seite) {
    bild_art = ansicht_zeit;
    teilbild_aktiv = 0;
    zeitfunktion_bestandteile_anzeigen();
  }
}

void partialbrueche_zeigen() {
  if (variiert()) {
    meldung_kein_var_par();
    return;
  }
  teilbild_aktiv = 1;
  pbz_bildfunktion_anzeigen();
}

void ausregelzeiten_zeigen() {
  if (bild_art == ansicht_zeit && signal_art == signal_sprung && var_block == 0 && !teilbild_aktiv) meldung_information(ausregelzeiten_text());
}

void zeitfunktion_bestandteile_anzeigen() {
  seite_beginnen(ansicht_zeitfunktion_seite);
  leinwand& c = lw();
  // Arial in its own widths: the fixed columns of the page (coefficient at 295, function at 421) are laid out
  // for them, as a fixed-pitch request for Arial still gave Arial on the old desktop; a fixed-pitch face
  // would run the coefficient into the function text.
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, c.schrift.hoehe);
  bild_text = zeitfunktion_kopf_text();
  Tseite seite = zeitfunktion_seite_bilden();
  // A term's sign and its coefficient share their left edge; the coefficient's leading blank keeps the sign
  // visible only while the sign is no wider than the blank. In Arial it is wider: it moves left until its
  // right edge meets the blank's, so that it never covers the first digit.
  for (Tseiten_text& t : seite.texte)
    if (t.x == zeitfunktion_koeffizient_x && (t.text == "+" || t.text == "-"))
      t.x -= std::max(0, c.text_breite(t.text) - c.text_breite(" "));
  seite_zeichnen(c, seite);
  seite_beenden();
}

void pbz_bildfunktion_anzeigen() {
  seite_beginnen(ansicht_partialbruch_seite);
  bild_text = pbz_kopf_text();
  seite_zeichnen(lw(), pbz_seite_bilden());
  seite_beenden();
}

}  // namespace zadov
