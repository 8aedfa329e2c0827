// The overview window Form7: its controls, the settings they write into the loop description, and the full
// redraw of the four quarters; its creation sets start values of the system.
#include "darstellung/U7_Uebersicht.h"

#include <cmath>
#include <string>
#include <vector>

#include "darstellung/U7_Uebersicht_kern.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/U6_Stabil_kern.h"

namespace zadov {

TForm7* Form7 = nullptr;
extended uebersicht_epsilon = 0.01L;

namespace {

// The window's font; the controller table's formulas are set in the fixed-pitch face of the same height.
const schrift_daten fenster_schrift{"MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11};

// The upper right quarter: the pole-zero plan of curve 1, drawn by the plan's unit.
void pn_plan_quadrant_zeichnen() {
  const Tansicht_zeile* z = ansicht_zeile(ansicht_pn_plan);
  if (z != nullptr && z->uebersicht_zeichnen != nullptr) z->uebersicht_zeichnen();
}

template <std::size_t N>
std::vector<std::string> texte(const std::array<Tuebersicht_wahl, N>& wahl) {
  std::vector<std::string> t;
  for (const Tuebersicht_wahl& w : wahl) t.emplace_back(w.text);
  return t;
}

int wahl_index(const auswahlliste* l, int anzahl) {
  const int i = l->index();
  return i < 0 || i >= anzahl ? -1 : i;
}

// The main window's view code as it was before the overview drew: the quarters' plot routines set their own
// (the pole-zero plan 5), but the main window still shows its own view, and its status-bar click and the
// exits of its waiting pages go by that code.
wert_wache<Tansicht> hauptansicht_halten() { return wert_wache<Tansicht>(bild_art); }

// The loop itself in the Bode and time quarters: a list of data sets left by the main window's plot would
// make the curve loop draw the stored sets instead, on which the tuning buttons have no effect. The list is
// given back afterwards for the main window's plot, which still shows those sets.
wert_wache<decltype(datensatz_liste)> datensaetze_zuruecklegen() {
  return wert_wache<decltype(datensatz_liste)>(datensatz_liste, {});
}

// 10^n for the whole decade n.
extended zehn_hoch(std::int32_t n) { return std::pow(10.0L, static_cast<extended>(n)); }

}  // namespace

// The frequency range of the Bode quarter: ω min and the count of decades.
static void bode_wahl_anlegen(TForm7& f) {
  QWidget* w = f.flaeche();
  f.L_wmin = beschriftung_anlegen(w, 20, 172, "w min = ");
  f.CB_wmin = auswahlliste_anlegen(w, texte(wmin_werte), 60, 170, 57, 21);
  f.CB_dek = auswahlliste_anlegen(w, texte(dekaden_werte), 160, 170, 40, 21);
  f.L_dek = beschriftung_anlegen(w, 210, 172, "Dekaden");
  f.CB_wmin->bei_auswahl = [&f] { f.wmin(); };
  f.CB_dek->bei_auswahl = [&f] { f.dek_click(); };
}

// The margins strip under the Bode quarter and the grid choice of the pole-zero quarter.
static void rand_und_gitter_anlegen(TForm7& f) {
  QWidget* w = f.flaeche();
  f.P_rand = panel_anlegen(w, 80, 343, 420, 20);
  f.P_rand->farbe_setzen(farbe_rand_gruen);
  beschriftung_anlegen(f.P_rand, 8, 3, "Amplitudenrand = ");
  f.L_Ard = beschriftung_anlegen(f.P_rand, 96, 3, "unbekannt");
  beschriftung_anlegen(f.P_rand, 264, 3, "Phasenrand = ");
  f.L_Prd = beschriftung_anlegen(f.P_rand, 336, 3, "unbekannt");
  f.Label4 = beschriftung_anlegen(w, 970, 320, "Gitter:");
  f.CB_gitter = auswahlliste_anlegen(w, texte(gitter_werte), 960, 336, 49, 21);
  f.CB_gitter->bei_auswahl = [&f] { f.pngitterklick(); };
}

// The manual setting of the controller parameters: ε and the five pairs of tuning buttons.
static void regler_wahl_anlegen(TForm7& f) {
  QWidget* w = f.flaeche();
  f.Label1 = beschriftung_anlegen(w, 590, 385, "Manuelle Einstellung der Regler-Parameter");
  schrift_daten fett = fenster_schrift;
  fett.hoehe = -15;
  fett.fett = true;
  f.Label1->schrift_setzen(fett);
  f.Label1->automatische_groesse(true);  // the width follows the bold font
  f.Label2 = beschriftung_anlegen(w, 532, 416, "Regler-Typ :");
  // Six columns of 220 pixels cut the captions beside this platform's wider radio indicators: the group
  // reaches 20 pixels further to the left.
  // Two rows of three: six items in one row of 240 pixels left no room between a value and the next
  // indicator in our font.
  f.RG_eps = radiogruppe_anlegen(w, " Epsilon in % ", texte(epsilon_werte), 3, 768, 408, 240, 64);
  f.RG_eps->bei_klick = [&f] { f.epsklick(); };
  for (int k = 1; k <= 5; ++k) {
    const int oben = 520 + 24 * (k - 1);
    knopf* n = f.Bn[std::size_t(k - 1)] = knopf_anlegen(w, "verkleinern", 770, oben, 75, 20, [&f, k] { f.kleiner_klick(k); });
    knopf* p = f.Bp[std::size_t(k - 1)] = knopf_anlegen(w, "vergrößern", 898, oben, 75, 20, [&f, k] { f.groesser_klick(k); });
    n->verbergen();
    p->verbergen();
  }
}

// The bottom row: the time response, its range, the behaviour computed, the loop open or closed, the end.
static void zeit_wahl_anlegen(TForm7& f) {
  QWidget* w = f.flaeche();
  f.RG_EIA = radiogruppe_anlegen(w, " Zeitverhalten  ", {"EIA", "ESA", "ERA"}, 3, 5, 680, 220, 30);
  f.L_zeit = beschriftung_anlegen(w, 260, 690, "Zeitbereich:  0 <= t <= t max = ");
  f.CB_tmax = auswahlliste_anlegen(w, texte(tmax_werte), 410, 687, 50, 21);
  f.RG_verhalten = radiogruppe_anlegen(w, " Berechnung des Verhaltens ", {"Führung", "Störung [Streckeneingang]"}, 1, 552,
                                       660, 177, 50);
  f.RG_aufzu = radiogruppe_anlegen(w, " Regelkreis ", {"offen", "zu"}, 1, 752, 660, 89, 50);
  f.Button1 = knopf_anlegen(w, "Übersicht beenden", 872, 674, 120, 25, [&f] { f.beenden(); });
  f.CB_tmax->bei_auswahl = [&f] { f.tmax_click(); };
  f.RG_EIA->bei_klick = [&f] { f.eia_klick(); };
  f.RG_verhalten->bei_klick = [&f] { f.verhalten(); };
  f.RG_aufzu->bei_klick = [&f] { f.rgaufzu(); };
}

TForm7::TForm7(formular* eigner) : formular(1020, 700, eigner) {
  // The settings' routines read the window's controls through Form7, already while it is made.
  Form7 = this;
  zeit_min = 0;
  zeit_max = 30;
  ausgang_nr = ausgang_x;
  var_block = 0;
  teilbild_aktiv = 0;
  mc_aktiv = 0;
  cursor_ein = 0;
  polygonzug = 0;

  titel_setzen("ÜBERSICHTSBILD ZUM AKTUELLEN REGELKREIS");
  setFont(qt_schrift(fenster_schrift));
  widget_schrift_setzen(flaeche(), fenster_schrift);
  zeichenflaeche().schrift = fenster_schrift;
  bode_wahl_anlegen(*this);
  rand_und_gitter_anlegen(*this);
  regler_wahl_anlegen(*this);
  zeit_wahl_anlegen(*this);

  bei_aktivierung = [this] { aktiv(); };
  // Escape ends the overview as its button does.
  bei_taste = [this](int& taste) {
    if (taste != 27) return;
    taste = 0;
    Button1->druecken();
  };
  // The labels on the window's own colour show the canvas beneath them.
  for (beschriftung* l : {L_wmin, L_dek, Label1, Label2, Label4, L_zeit}) l->durchsichtig(true);
  startwahl_setzen();
}

void TForm7::startwahl_setzen() {
  CB_wmin->index_setzen(3);
  CB_dek->index_setzen(3);
  CB_gitter->index_setzen(2);
  CB_tmax->index_setzen(9);
  tmax_index_ = 9;
  RG_EIA->still_setzen(1);
  RG_verhalten->still_setzen(-1);
  RG_aufzu->still_setzen(-1);
  L_Ard->text_setzen("unbekannt");
  L_Prd->text_setzen("unbekannt");
  P_rand->farbe_setzen(farbe_rand_gruen);
  RG_eps->still_setzen(-1);
  // As a click on the item would: the handler takes ε.
  RG_eps->index_setzen(2);
  uebersicht_epsilon = 0.01L;
}

void TForm7::aktiv() {
  // The old desktop's frame of 1024 × 740: the client area of the main window with its menu bar.
  klient_groesse_setzen(plot_fenster_breite(), plot_fenster_hoehe_mit_menue());
  rahmen_position_setzen((bildschirm_breite() - 1024) / 2, (bildschirm_hoehe() - 28 - 740) / 2);
  farbe_setzen(plot_fensterfarbe());
  zeichenflaeche().hintergrund_setzen(plot_fensterfarbe());
  // The texts on the window's own colour follow the scheme; the margins panel keeps its light colours.
  for (beschriftung* l : {L_wmin, L_dek, Label1, Label2, Label4, L_zeit}) l->schriftfarbe_setzen(farbe_vordergrund);
  for (radiogruppe* g : {RG_eps, RG_EIA, RG_verhalten, RG_aufzu}) g->schriftfarbe_setzen(farbe_vordergrund);
}

void TForm7::beenden() { verbergen(); }

void TForm7::rgaufzu() {
  const Tbyte geschlossen = RG_aufzu->index() == 1 ? 1 : 0;
  if (geschlossen != kreis_geschlossen) kreis_geaendert();
  kreis_geschlossen = geschlossen;
  P_rand->sichtbar_setzen(kreis_geschlossen == 0);
  // The margins follow in the redraw, for the loop as it now stands.
  uebersicht_zeichnen();
}

void TForm7::verhalten() {
  const Tbyte eingang = RG_verhalten->index() == 0 ? eingang_w : eingang_z1;
  if (eingang != eingang_nr) {
    kreis_geaendert();
    eingang_nr = eingang;
    // The view on the main window that gives the input back when it is left (the root locus) gives back this
    // one. The redraw's mirror of the loop never changes the input, so only the student's choice gets here.
    ansicht_eingang_uebernehmen();
  }
  uebersicht_zeichnen();
}

void TForm7::wmin() {
  wmin_uebernehmen();
  dekaden_uebernehmen();
  uebersicht_raender_zeigen();
  uebersicht_bode_zeichnen();
}

void TForm7::dek_click() {
  dekaden_uebernehmen();
  wmin_uebernehmen();
  uebersicht_raender_zeigen();
  uebersicht_bode_zeichnen();
}

void TForm7::tmax_click() {
  const int i = wahl_index(CB_tmax, int(tmax_werte.size()));
  if (i < 0) return;
  const extended t_max = tmax_werte[std::size_t(i)].wert;
  if (!tmax_erlaubt(t_max)) {
    meldung_fehler(tmax_meldung(t_max));
    CB_tmax->index_setzen(tmax_index_);
    return;
  }
  tmax_index_ = i;
  uebersicht_zeitverhalten_zeichnen();
}

void TForm7::eia_klick() { uebersicht_zeitverhalten_zeichnen(); }

void TForm7::pngitterklick() {
  const auto ansicht = hauptansicht_halten();
  pn_gitter_uebernehmen();
  pn_plan_quadrant_zeichnen();
}

void TForm7::epsklick() { epsilon_uebernehmen(); }

// ---- Taking the settings -----------------------------------------------------------------------------------

void wmin_uebernehmen() {
  const int i = wahl_index(Form7->CB_wmin, int(wmin_werte.size()));
  if (i < 0) return;
  dekade_min = i - 6;
  omega_min = wmin_werte[std::size_t(i)].wert;
  dekade_max = dekade_min + anzahl_dekaden;
  omega_max = zehn_hoch(dekade_max);
}

void dekaden_uebernehmen() {
  const int j = wahl_index(Form7->CB_dek, int(dekaden_werte.size()));
  if (j < 0) return;
  anzahl_dekaden = static_cast<Tbyte>(j + 1);
  dekade_max = dekade_min + anzahl_dekaden;
  omega_max = zehn_hoch(dekade_max);
}

bool tmax_uebernehmen() {
  const int i = wahl_index(Form7->CB_tmax, int(tmax_werte.size()));
  if (i < 0) return false;
  const extended t_max = tmax_werte[std::size_t(i)].wert;
  // zeit_min raised by the time panel after this choice: the range in force stays.
  if (!tmax_erlaubt(t_max)) return false;
  zeit_max = t_max;
  return true;
}

void pn_gitter_uebernehmen() {
  if (Form7 == nullptr) return;
  const int i = wahl_index(Form7->CB_gitter, int(gitter_werte.size()));
  if (i >= 0) pn_gitter = gitter_werte[std::size_t(i)].wert;
}

void epsilon_uebernehmen() {
  const int i = Form7->RG_eps->index();
  if (i >= 0 && i < int(epsilon_werte.size())) uebersicht_epsilon = epsilon_werte[std::size_t(i)].wert;
}

// ---- The quarters and the full redraw -----------------------------------------------------------------------

void uebersicht_bode_zeichnen() {
  const auto ansicht = hauptansicht_halten();
  const auto ohne_datensaetze = datensaetze_zuruecklegen();
  dekaden_uebernehmen();
  wmin_uebernehmen();
  bode_zeichnen(ziel_uebersicht);
}

void uebersicht_zeitverhalten_zeichnen() {
  TForm7& f = *Form7;
  const int r = f.RG_EIA->index();
  if (r < 0 || r > 2) return;
  const auto ansicht = hauptansicht_halten();
  const auto ohne_datensaetze = datensaetze_zuruecklegen();
  signal_art = static_cast<Tbyte>(r + 1);
  teilbild_aktiv = 0;
  // E(s) = 1, 1/s or 1/s²; every coefficient above is cleared too, so that an input of higher degree set in
  // the main window leaves nothing behind in the transform.
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[r] = mp_eins;
  bild_links = 80;
  bild_oben = 380;
  bild_rechts = 500;
  bild_unten = 670;
  tmax_uebernehmen();
  leinwand& c = f.zeichenflaeche();
  c.stift.farbe = f.farbe();
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.pinsel = {f.farbe(), pinsel_stil::voll};
  c.rechteck(bild_links - 75, bild_oben - 5, bild_rechts + 1, bild_unten + 10);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  zeitverlauf_zeichnen(ziel_uebersicht, bild_links, bild_oben, bild_rechts, bild_unten);
}

void uebersicht_raender_zeigen() {
  TForm7& f = *Form7;
  std::string prd = "unbekannt", ard = "unbekannt";
  Tfarbe farbe = farbe_rand_gruen;
  // The margins belong to the open loop from W as the margins page computes them, and to nothing else.
  if (kreis_geschlossen == 0 && !f.P_rand->ist_verborgen() &&
      ard_prd_pruefen().arbeiter == Tarbeiter::ard_prd_berechnen) {
    dekaden_uebernehmen();
    wmin_uebernehmen();
    const Tstabilitaetsrand rand = stabilitaetsrand_berechnen();
    stabilitaetsrand_melden(rand);
    if (rand.gerechnet) {
      prd = rand.prd_text;
      ard = rand.ard_text;
      if (rand.rand_farbe != 0) farbe = rand.rand_farbe;
    }
  }
  f.L_Prd->text_setzen(prd);
  f.L_Ard->text_setzen(ard);
  f.P_rand->farbe_setzen(farbe);
}

void uebersicht_zeichnen() {
  const auto ansicht = hauptansicht_halten();
  TForm7& f = *Form7;
  const bool neu = !f.ist_sichtbar();
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  // Shown anew, the window starts from a canvas in its colour of this activation.
  if (neu) c.loeschen();
  c.stift.farbe = farbton_schwarz;
  c.stift.breite = 2;
  c.stift.stil = stift_stil::voll;
  strecke(c, 510, 0, 510, 760);
  strecke(c, 0, 370, 1024, 370);
  c.stift.breite = 1;

  // A change of choice runs the group's handler, whose own full redraw is nested in this one.
  f.RG_aufzu->index_setzen(kreis_geschlossen ? 1 : 0);
  if (eingang_nr == eingang_w) f.RG_verhalten->index_setzen(0);
  else if (eingang_nr == eingang_z1) f.RG_verhalten->index_setzen(1);
  else f.RG_verhalten->index_setzen(-1);

  f.P_rand->sichtbar_setzen(kreis_geschlossen == 0 && f.RG_verhalten->index() != 1);
  uebersicht_raender_zeigen();
  if (f.RG_EIA->index() >= 0) uebersicht_zeitverhalten_zeichnen();
  uebersicht_bode_zeichnen();
  pn_plan_quadrant_zeichnen();
  regler_tabelle_zeichnen();
}

}  // namespace zadov
