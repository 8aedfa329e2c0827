// The two range panels of the input window for the pseudo-3-D picture: the sigma or omega range with the step
// of its base lines, and the magnitude range of the scale in force.
#include "darstellung/U4_Eingaben_teile.h"
#include "darstellung/Uansichten.h"
#include "plattform/Zahltext.h"

namespace zadov {

using namespace eingaben4;

namespace {

const std::string sigma_min_text = "= SIGMA MINIMAL =";

std::string neun_stellen(extended v) { return text_exponent(v, 9, anzeige_trenner()); }

void dreid_bereich_oeffnen(bool sigma) {
  TForm4& f = *Form4;
  fenster_oeffnen();
  dreid_panel_sigma = sigma;
  const extended werte[3] = {sigma ? sigma_min : omega3d_min, sigma ? sigma_max : omega3d_max,
                             sigma ? sigma_schritt : omega3d_schritt};
  beschriftung* ist[3] = {f.Lmin, f.Lmax, f.Lgitt};
  eingabefeld* felder[3] = {f.E_3dmin, f.E_3dmax, f.E_3dgitt};
  for (int k = 0; k < 3; ++k) {
    eingabe_alt[k + 1] = werte[k];
    ist[k]->text_setzen(neun_stellen(werte[k]));
    felder[k]->text_setzen(" " + neun_stellen(werte[k]));
  }
  f.L3dmin->text_setzen(sigma ? sigma_min_text : "= OMEGA MINIMAL =");
  f.L3dmax->text_setzen(sigma ? "= SIGMA MAXIMAL =" : "= OMEGA MAXIMAL =");
  panel_zeigen(f.P3dreim, 200, 200, 660, 330);
  f.E_3dmin->fokussieren();
}

// The picture drawn anew over the closed input window; the view is read before the window closes.
void bild_neu(TForm4& f) {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  eingabefelder_verbergen();
  f.verbergen();
  if (z != nullptr && z->nachzeichnen != nullptr) z->nachzeichnen();
}

}  // namespace

void dreidpanels_anlegen(TForm4& f) {
  f.P3dreim = new panel(f.flaeche());
  QWidget* d = f.P3dreim;
  f.Label28 = beschriftung_anlegen(d, 52, 24, "EINGABE DES ZEICHENBEREICHES FÜR DAS PSEUD0-3-D-BILD DES BETRAGES");
  f.Label37 = beschriftung_anlegen(d, 72, 72, "LETZTES BILD MIT        KENNWERT              NEUES BILD MIT");
  balken(d, 30, 104, 609);
  std::tie(f.Lmin, f.L3dmin, f.E_3dmin) = bereichszeile(d, {125, 64, 240, "", 420, 120, 150, Tfeld4::d3min});
  std::tie(f.Lmax, f.L3dmax, f.E_3dmax) = bereichszeile(d, {165, 64, 240, "", 420, 160, 150, Tfeld4::d3max});
  std::tie(f.Lgitt, f.L3dgitt, f.E_3dgitt) =
      bereichszeile(d, {205, 64, 240, "= GITTERABSTAND = ", 420, 200, 150, Tfeld4::d3gitt});
  balken(d, 30, 244, 609);
  f.B3dreimabbr = knopf_an(d, 64, 272, 190, "EINGABE  ABBRECHEN", &TForm4::B3dreimabbrClick);
  f.B3dreimende = knopf_an(d, 420, 272, 170, "EINGABE  BEENDEN", &TForm4::B3dreimendeClick);

  f.Pbetrag = new panel(f.flaeche());
  QWidget* b = f.Pbetrag;
  f.Label31 = beschriftung_anlegen(b, 120, 32, "EINGABE DES WERTEBEREICHES FÜR DEN BETRAG");
  f.Label31->durchsichtig(true);
  f.Lteilung = beschriftung_anlegen(b, 192, 60, "");
  f.Label33 = beschriftung_anlegen(b, 80, 100, "  LETZTES BILD MIT                  KENNWERT                NEUES BILD MIT");
  balken(b, 40, 140, 550);
  std::tie(f.Lbmin, f.Label36, f.E_bmin) =
      bereichszeile(b, {168, 90, 240, "=  MINIMAL - BETRAG  = ", 432, 160, 150, Tfeld4::bmin});
  std::tie(f.Lbmax, f.Label38, f.E_bmax) =
      bereichszeile(b, {208, 90, 240, "=  MAXIMAL - BETRAG  =", 432, 208, 150, Tfeld4::bmax});
  balken(b, 40, 260, 550);
  f.Bbabbr = knopf_an(b, 80, 288, 190, "EINGABE  ABBRECHEN", &TForm4::BbabbrClick);
  f.Bbende = knopf_an(b, 420, 288, 170, "EINGABE  BEENDEN", &TForm4::BbendeClick);
}

void dreid_sigma_eingabe_oeffnen() { dreid_bereich_oeffnen(true); }
void dreid_omega_eingabe_oeffnen() { dreid_bereich_oeffnen(false); }

void betrag_bereich_eingabe_oeffnen() {
  TForm4& f = *Form4;
  fenster_oeffnen();
  const extended lo = betrag_linear ? betrag_lin_min : betrag_log_min;
  const extended hi = betrag_linear ? betrag_lin_max : betrag_log_max;
  eingabe_alt[1] = lo;
  eingabe_alt[2] = hi;
  f.Lteilung->text_setzen(betrag_linear ? "UNTERTEILUNG : LINEAR" : "UNTERTEILUNG : LOGARITHMISCH");
  f.Lbmin->text_setzen(neun_stellen(lo));
  f.Lbmax->text_setzen(neun_stellen(hi));
  f.E_bmin->text_setzen(" " + neun_stellen(lo));
  f.E_bmax->text_setzen(" " + neun_stellen(hi));
  panel_zeigen(f.Pbetrag, 200, 200, 640, 350);
  f.E_bmin->fokussieren();
}

void TForm4::B3dreimendeClick() {
  dreid_bereich_bestaetigen(L3dmin->text() == sigma_min_text);
  bild_neu(*this);
}

void TForm4::B3dreimabbrClick() {
  dreid_bereich_zuruecksetzen(L3dmin->text() == sigma_min_text);
  bild_neu(*this);
}

// The window closes before the picture is drawn: it is modal to the main window, so left open behind the
// picture it would leave the user no window that takes input.
void TForm4::BbendeClick() {
  betrag_bereich_bestaetigen();
  bild_neu(*this);
}

void TForm4::BbabbrClick() {
  betrag_bereich_zuruecksetzen();
  bild_neu(*this);
}

}  // namespace zadov
