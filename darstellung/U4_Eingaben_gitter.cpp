// The grid-spacing panel of the input window for the s-plane views (the pole-zero plan, the root locus), as
// their rows of the view table describe it.
#include "darstellung/U4_Eingaben_teile.h"
#include "darstellung/Uansichten.h"
#include "plattform/Zahltext.h"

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

// The grid panel of the view shown, or none.
const Tgitter_angaben* gitter_der_ansicht(const Tansicht_zeile* z) {
  return z != nullptr && z->gitter.gitter != nullptr ? &z->gitter : nullptr;
}

// The spacing in force and the one that fills the picture, and the field with the spacing in force.
void gitter_werte_zeigen(TForm4& f, const Tgitter_angaben& g) {
  f.Lgitter_ist->text_setzen(neun_stellen(*g.gitter));
  f.Lgitter_alles->text_setzen(neun_stellen(*g.raster));
  f.E_gitter->text_setzen(" " + neun_stellen(*g.gitter));
}

}  // namespace

void pn_gitter_eingabe_oeffnen() {
  const Tgitter_angaben* g = gitter_der_ansicht(ansicht_zeile(bild_art));
  if (g == nullptr) return;
  TForm4& f = *Form4;
  fenster_oeffnen();
  gitterpanel_texte_setzen(f);
  gitter_werte_zeigen(f, *g);
  f.Pgitter_alles->sichtbar_setzen(g->bildfuellend);
  gitter_trenner->sichtbar_setzen(!g->bildfuellend);
  eingabe_alt[1] = *g->gitter;
  gitter_ziel = g->gitter;
  panel_zeigen(f.Pgitter, 150, 120, 745, 420);
  f.E_gitter->fokussieren();
}

// The view is read before the window closes: handing the activation back to the main window may return it to
// the block diagram, which ends a root locus waiting there.
void TForm4::BgitterendeClick() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  const Tgitter_angaben* g = gitter_der_ansicht(z);
  verbergen();
  kurve_nr = 1;
  if (g == nullptr) return;
  *g->fest = 1;
  z->neu_zeichnen();
}

void TForm4::BgitterabbrClick() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  const Tgitter_angaben* g = gitter_der_ansicht(z);
  eingabefelder_verbergen();
  verbergen();
  kurve_nr = 1;
  if (g == nullptr) return;
  *g->gitter = eingabe_alt[1];
  (g->verworfen != nullptr ? g->verworfen : z->neu_zeichnen)();
}

// The panel stays open over the redrawn plan, showing the spacing now in force: the input window is modal to the
// main window, so the plan brought in front of it would leave the user a window that takes no input.
void TForm4::Bgitter_allesClick() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  const Tgitter_angaben* g = gitter_der_ansicht(z);
  if (g == nullptr) return;
  *g->fest = 0;
  *g->gitter = *g->raster;
  kurve_nr = 1;
  z->neu_zeichnen();
  if (bild_art != z->code) {
    // The plan could not be drawn again (its message has been shown): the panel has nothing left to set.
    eingabefelder_verbergen();
    verbergen();
    return;
  }
  gitter_werte_zeigen(*this, *g);
  eingabe_alt[1] = *g->gitter;
  nach_vorne();
  E_gitter->fokussieren();
}

}  // namespace zadov
