// The stability and conversion window Form6, and the algebraic criteria page over a frequency view.
#include "stabilitaet/U6_Stabil.h"

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Blockbild.h"        // Form1: header fields, colour, panels and canvas of the main window
#include "hauptfenster/U1_Blockbild_menue.h"  // menue_sperren, menue_freigeben
#include "hauptfenster/U1_Rueckkehr.h"        // funktion_nicht_verfuegbar
#include "hauptfenster/U2_Daten_eingabe.h"    // Form2, hidden under the criteria page
#include "hauptfenster/Ublockbild.h"          // wartende_seite_setzen
#include "modell/Ubefund.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "stabilitaet/U6_Stabil_scan_kern.h"

namespace zadov {

TForm6* Form6 = nullptr;

namespace {

schrift_daten schrift(const char* name, schrift_abstand abstand, Tfarbe farbe, int hoehe) {
  schrift_daten s;
  s.name = name;
  s.abstand = abstand;
  s.farbe = farbe;
  s.hoehe = hoehe;
  return s;
}

// The end of a stability page, however the user leaves it: the window and its panel hidden, the menu free.
void stabil_seite_beenden() {
  Form6->Preg_par->verbergen();
  Form6->verbergen();
  menue_freigeben();
}

}  // namespace

TForm6::TForm6(formular* eigner) : formular(1020, 700, eigner) {
  Preg_par = new panel(flaeche());
  Preg_par->verbergen();
  B_zurueck = new knopf(flaeche(), "Zum Block- Bild");
  B_zurueck->platzieren(800, 637, 161, 33);
  // A push button draws its caption in the system's button colours, whatever the window's font colour.
  B_zurueck->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -14));
  B_zurueck->bei_klick = [this] { B_zurueckClick(); };
  bei_aktivierung = [this] { form6aktiv(); };
  bei_schliessen = [this] {
    form6close();
    return true;
  };
}

// The old desktop's frame of 1024 x 740 pixels: the client area of the main window with its menu bar.
void TForm6::form6aktiv() {
  klient_groesse_setzen(Form1->klient_breite(), Form1->klient_hoehe() + Form1->menue_hoehe() - menue_hoehe());
  rahmen_position_setzen((bildschirm_breite() - 1024) / 2, (bildschirm_hoehe() - 740 - 28) / 2);
}

void TForm6::form6close() {
  Preg_par->verbergen();
  menue_freigeben();
}

void TForm6::B_zurueckClick() {
  Preg_par->verbergen();
  close();
}

// The page's fixed-pitch font: the columns (roots up to x 300, coefficients up to 450, each list 19 characters
// wide in frames of 133 to 142 pixels) were laid out for letters 7 pixels apart.
static void seiten_schrift_setzen(leinwand& c) {
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.schrift.zelle = 7;
}

void stabil_kopf_zeichnen() {
  TForm6& f = *Form6;
  // The main window's colour first, so that the canvas is cleared in it.
  f.farbe_setzen(Form1->farbe());
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  c.loeschen();
  seiten_schrift_setzen(c);
  f.titel_setzen("UNTERSUCHUNGEN ZUR STABILITÄT IM PROGRAMM    Z A D O V");
  f.Preg_par->verbergen();
  menue_sperren();
  wartende_seite_setzen(stabil_seite_beenden);
  f.form6aktiv();
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();
  seite_zeichnen(c, stabil_kopf_bilden(Form1->E_kenn->text(), Form1->E_datum->text()));
  f.B_zurueck->position_setzen(800, 637);
}

// The stability pages still to be built: each says so.
void ard_prd_berechnen(Tbyte) { funktion_nicht_verfuegbar(); }

void hurwitz_routh_seite() {
  stabil_kopf_zeichnen();
  Tseite seite;
  switch (hurwitz_routh_seite_rechnen(seite)) {
    case Thurwitz_ergebnis::seite: break;
    // The window keeps its header; "Zum Block- Bild" leaves it.
    case Thurwitz_ergebnis::nullstellen_fehler: return;
    // The window closes as by its button, back to the block diagram.
    case Thurwitz_ergebnis::grad_abgelehnt: Form6->B_zurueckClick(); return;
  }
  leinwand& c = Form6->zeichenflaeche();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  seite_zeichnen(c, seite);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

void stabilitaetskriterien_anzeigen() {
  Tseite seite;
  // C(s) rebuilt from the loop; a selection the degree check refuses (told to the user) leaves the view.
  if (!stabilitaetskriterien_rechnen(seite)) return;
  TForm1& f = *Form1;
  cursor_ein = 0;
  if (Form2 != nullptr) {
    Form2->verbergen();
    Form2->freigeben(false);
  }
  blockbild_aktiv = 0;
  textseite_aktiv = 1;
  f.Punten->verbergen();
  f.Poptionen->verbergen();
  // Forward without the activation handler, which would draw the block diagram over the page.
  f.nach_vorne_still();
  leinwand& c = f.zeichenflaeche();
  c.loeschen();
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  // The font keeps its name (Arial) in its own widths: a fixed-pitch request for Arial still gave Arial on the
  // old desktop, and the columns at 20 and 70, 275, 540 and 820 are laid out for those widths; a fixed-pitch
  // face would run the labels into the coefficients and the quotients past the window's edge.
  c.schrift.abstand = schrift_abstand::variabel;
  seite_zeichnen(c, seite);
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  farbwort_setzen();
  statusleiste_setzen(text_zurueck_zur_grafik + farbwort + " RECHTECK");
}

// ---- Stability along the variable parameter ----

namespace {

// One tick of a band: 5 pixels wide, from y − 2 to y + 3.
void stab_band_strich(leinwand& c, int x, int y) {
  c.stift.breite = 5;
  c.bewegen(x, y - 2);
  c.linie(x, y + 3);
  c.stift.breite = 1;
}

// The frame of the four bands: dotted outline and band borders, solid marks at the ends and the bands.
void var_par_baender_zeichnen(leinwand& c) {
  c.stift.farbe = farbe_vordergrund;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::punktiert;
  c.rechteck(170, 230, 871, 471);
  for (int y : {310, 390}) {
    c.bewegen(170, y);
    c.linie(870, y);
  }
  c.stift.stil = stift_stil::voll;
  for (int x : {170, 870}) {
    c.bewegen(x, 465);
    c.linie(x, 476);
  }
  for (int y : {230, 310, 390, 470}) {
    c.bewegen(165, y);
    c.linie(176, y);
  }
}

}  // namespace

void stab_var_par_seite() {
  stabil_kopf_zeichnen();
  // The scan puts the varied parameter and the rest of the loop back itself, however it ends.
  const Tvar_par_scan scan = var_par_scannen();
  if (!scan.befund.ok()) {
    befund_zeigen(scan.befund);
    Form6->B_zurueckClick();
    return;
  }
  leinwand& c = Form6->zeichenflaeche();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = Form6->farbe();
  var_par_baender_zeichnen(c);
  seite_zeichnen(c, var_par_seite_bilden(scan));
  for (int i = 1; i <= scan.punkte; ++i) {
    switch (scan.klasse[i]) {
      case Tpunkt_klasse::instabil: c.stift.farbe = farbton_rot; stab_band_strich(c, scan.px[i], 230); break;
      case Tpunkt_klasse::nicht_definiert: c.stift.farbe = farbe_akzent; stab_band_strich(c, scan.px[i], 310); break;
      case Tpunkt_klasse::verstaerkung_null:
        c.stift.farbe = farbton_fuchsia;
        stab_band_strich(c, scan.px[i], 390);
        break;
      case Tpunkt_klasse::stabil: c.stift.farbe = farbe_stabil; stab_band_strich(c, scan.px[i], 470); break;
    }
  }
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

void stab_2_par_seite() { funktion_nicht_verfuegbar(); }

namespace {

void regler_parameter_verbergen() {
  if (Form6 != nullptr) Form6->Preg_par->verbergen();
}

[[maybe_unused]] const bool angemeldet = abschluss_anmelden(regler_parameter_verbergen);

}  // namespace

}  // namespace zadov
