// The grid-spacing panel of the input window for the pole-zero plan and the root locus.
#include "darstellung/U4_Eingaben_teile.h"
#include "darstellung/Uallgemein_kurven.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull.h"

namespace zadov {

using namespace eingaben4;

namespace {

// The separator under the spacing in force: covered by the inner panel where that is shown.
panel* gitter_trenner = nullptr;

}  // namespace

void gitterpanel_anlegen(TForm4& f) {
  f.Pgitter = new panel(f.flaeche());
  QWidget* g = f.Pgitter;
  f.Label22 = beschriftung_anlegen(g, 120, 35, "EINGABE DES ABSTANDES DER GITTERLINIEN FÜR REAL- UND IMAGINÄRTEIL");
  f.Label23 = beschriftung_anlegen(g, 300, 65, "");
  balken(g, 40, 110, 650);
  f.Label14 = beschriftung_anlegen(g, 64, 145, "");
  f.Lgitter_ist = beschriftung_anlegen(g, 72, 190, "");
  f.Label30 = beschriftung_anlegen(g, 225, 188, "");
  f.E_gitter = feld_an(g, 528, 183, 150, Tfeld4::gitter);
  gitter_trenner = new panel(g);
  gitter_trenner->platzieren(40, 230, 650, 4);
  gitter_trenner->farbe_setzen(0x808080);
  gitter_trenner->rand_setzen(0);
  f.Pgitter_alles = new panel(g);
  f.Pgitter_alles->platzieren(40, 230, 670, 100);
  f.Pgitter_alles->rand_setzen(0);
  QWidget* a = f.Pgitter_alles;
  f.Label29 = beschriftung_anlegen(a, 24, 28, "VOM   PROGRAMM   ERMITTELTES   RASTER   ZUR   BILDFÜLLENDEN   DARSTELLUNG");
  f.Lgitter_alles = beschriftung_anlegen(a, 22, 70, "");
  f.Label10 = beschriftung_anlegen(a, 185, 70, "");
  f.Bgitter_alles = knopf_an(a, 480, 65, 170, "BILDFÜLLEND", &TForm4::Bgitter_allesClick);
  balken(g, 40, 345, 650);
  f.Bgitterabbr = knopf_an(g, 64, 365, 190, "EINGABE  ABBRECHEN", &TForm4::BgitterabbrClick);
  f.Bgitterende = knopf_an(g, 520, 365, 170, "EINGABE  BEENDEN", &TForm4::BgitterendeClick);
}

void gitterpanel_texte_setzen(TForm4& f) {
  if (einheiten_zeigen) {
    f.Label10->text_setzen("=   GITTER- ABSTAND  in  1 / " + zeit_einheit);
    f.Label14->text_setzen("LETZTES BILD MIT             GITTER- ABSTAND  in  1 / " + zeit_einheit +
                           "                     NEUES BILD MIT");
    f.Label30->text_setzen("=   GITTER- ABSTAND  in  1 / " + zeit_einheit + "   =");
  } else {
    f.Label10->text_setzen("=      GITTER- ABSTAND ");
    f.Label14->text_setzen(
        "LETZTES BILD MIT                 GITTER- ABSTAND                                    NEUES BILD MIT");
    f.Label30->text_setzen("=      GITTER- ABSTAND        =");
  }
  f.Label23->text_setzen("IN DER " + laplace_variable + "- EBENE");
  f.Pgitter_alles->farbe_setzen(farbe_panel);
}

namespace {

std::string neun_stellen(extended v) { return text_exponent(v, 9, anzeige_trenner()); }

// The spacing in force and the one that fills the picture, and the field with the spacing in force.
void gitter_werte_zeigen(TForm4& f) {
  const bool wok = bild_art == ansicht_wok;
  const extended gitter = wok ? wok_gitter : pn_gitter;
  f.Lgitter_ist->text_setzen(neun_stellen(gitter));
  f.Lgitter_alles->text_setzen(neun_stellen(wok ? wok_raster : pn_raster));
  f.E_gitter->text_setzen(" " + neun_stellen(gitter));
}

// The root locus drawn again after the panel: the full screen as it is, the reduced one prepared anew.
void wok_neu_zeichnen(Tbyte gitter_fest_reduziert) {
  if (wok_vollbild) {
    wok_zeichnen();
    return;
  }
  wok_vorbereiten();
  wok_gitter_fest = gitter_fest_reduziert;
  wok_vollbild = 0;
  wok_mit_esa_bode_zeichnen();
}

}  // namespace

void pn_gitter_eingabe_oeffnen() {
  if (bild_art != ansicht_pn_plan && bild_art != ansicht_wok) return;
  const bool wok = bild_art == ansicht_wok;
  TForm4& f = *Form4;
  fenster_oeffnen();
  gitterpanel_texte_setzen(f);
  gitter_werte_zeigen(f);
  // "BILDFÜLLEND" serves the plan only.
  f.Pgitter_alles->sichtbar_setzen(!wok);
  gitter_trenner->sichtbar_setzen(wok);
  eingabe_alt[1] = wok ? wok_gitter : pn_gitter;
  panel_zeigen(f.Pgitter, 150, 120, 745, 420);
  f.E_gitter->fokussieren();
}

// The view is read before the window closes: handing the activation back to the main window may return it to
// the block diagram, which ends a root locus waiting there.
void TForm4::BgitterendeClick() {
  const bool wok = bild_art == ansicht_wok;
  verbergen();
  kurve_nr = 1;
  if (wok) {
    wok_gitter_fest = 1;
    wok_neu_zeichnen(1);
    return;
  }
  pn_gitter_fest = 1;
  pn_plan_zeichnen(ziel_hauptfenster);
}

void TForm4::BgitterabbrClick() {
  const bool wok = bild_art == ansicht_wok;
  eingabefelder_verbergen();
  verbergen();
  kurve_nr = 1;
  if (wok) {
    wok_gitter = eingabe_alt[1];
    wok_neu_zeichnen(0);
    return;
  }
  pn_gitter = eingabe_alt[1];
  pn_plan_zeichnen(ziel_hauptfenster);
}

// The panel stays open over the redrawn plan, showing the spacing now in force: the input window is modal to the
// main window, so the plan brought in front of it would leave the user a window that takes no input.
void TForm4::Bgitter_allesClick() {
  pn_gitter_fest = 0;
  wok_gitter_fest = 0;
  pn_gitter = pn_raster;
  kurve_nr = 1;
  pn_plan_zeichnen(ziel_hauptfenster);
  if (bild_art != ansicht_pn_plan) {
    // The plan could not be drawn again (its message has been shown): the panel has nothing left to set.
    eingabefelder_verbergen();
    verbergen();
    return;
  }
  gitter_werte_zeigen(*this);
  eingabe_alt[1] = pn_gitter;
  nach_vorne();
  E_gitter->fokussieren();
}

}  // namespace zadov
