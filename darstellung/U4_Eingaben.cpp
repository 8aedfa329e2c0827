// The input window Form4 with the panels for signals and value ranges.
#include "darstellung/U4_Eingaben.h"

#include <algorithm>
#include <utility>

#include "darstellung/U4_Eingaben_kern.h"
#include "darstellung/U4_Eingaben_teile.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "modell/Uglobal.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

// The one input window; every routine below that opens a panel or runs a button action
// dereferences this pointer without a check, so it must be set before any of them runs.
TForm4* Form4 = nullptr;

namespace eingaben4 {

// The client area the panels need (the widest reaches x 940, the deepest y 595), the status bar below.
constexpr int klient_breite4 = 1016, klient_hoehe4 = 640;

// A 4-pixel grey separator line of the given width, drawn between a panel's heading, its rows and
// its buttons.
void balken(QWidget* eltern, int x, int y, int breite) { balken_anlegen(eltern, x, y, breite, 4, 0x808080); }

// Every field: the check on leaving, a click leaves and re-enters it once so that its text is checked.
eingabefeld* feld_an(QWidget* eltern, int x, int y, int breite, Tfeld4 art) {
  // On leaving, the text goes through eingabe_pruefen_kern for this field's kind; an accepted text
  // is replaced by the check's own text, a refused one stays as typed, and the verdict is the
  // handler's result.
  eingabefeld* e = eingabefeld_anlegen(eltern, x, y, breite, 25);
  e->beim_verlassen = [e, art] {
    const feld4_pruefung p = eingabe_pruefen_kern(art, e->text());
    if (p.ok) e->text_setzen(p.text);
    return p.ok;
  };
  // Leaving and re-entering makes a click run the leaving check above on the text already in the
  // field.
  e->bei_klick = [e] { e->kurz_verlassen(); };
  return e;
}

// One range row: an empty label at x_alt that the opener later fills with the last picture's
// value, the caption, and a checked field placed at its own y_feld.
std::tuple<beschriftung*, beschriftung*, eingabefeld*> bereichszeile(QWidget* eltern, const Tbereichszeile& z) {
  beschriftung* alt = beschriftung_anlegen(eltern, z.x_alt, z.y, "");
  beschriftung* name = beschriftung_anlegen(eltern, z.x_name, z.y, z.name);
  return {alt, name, feld_an(eltern, z.x_feld, z.y_feld, z.breite, z.art)};
}

// The action is called on the global Form4, not on the window passed to the panel builders, so the
// buttons only work for that one instance; every button is 35 high.
knopf* knopf_an(QWidget* eltern, int x, int y, int breite, const std::string& titel, void (TForm4::*aktion)()) {
  return knopf_anlegen(eltern, titel, x, y, breite, 35, [aktion] { (Form4->*aktion)(); });
}

// Filled with all nine panels by the constructor; loops over it before that would dereference null
// pointers.
panel* alle_panels[9];

// The curve counter goes back to 1 before the time plot is drawn again with the option items
// hidden.
void zeitbild_neu() {
  kurve_nr = 1;
  optionen_menue_verbergen();
  zeitbild_zeichnen();
}

void frequenzbild_neu() {
  kurve_nr = 1;
  optionen_menue_verbergen();
  ansicht_neu_zeichnen();
}

// Shows the window and disables and hides every panel, then clears the six saved old values so
// nothing from an earlier panel remains. Each opener then stores its own values there.
void fenster_oeffnen() {
  cursor_ein = 0;
  Form4->zeigen();
  eingabefelder_verbergen();
  for (int i = 1; i <= 6; ++i) eingabe_alt[i] = 0;
}

// Enabling matters: offenes_panel_abbrechen treats a panel as open only when it is both enabled
// and visible.
void panel_zeigen(panel* p, int links, int oben, int breite, int hoehe) {
  Form4->titel_setzen(plot_fenstertitel());
  p->farbe_setzen(farbe_panel);
  p->platzieren(links, oben, breite, hoehe);
  p->freigeben(true);
  p->zeigen();
}

// ---- The signal and range panels, each with its fields, labels and buttons.

void zeitpanel_anlegen(TForm4& f) {
  QWidget* z = f.Pzeitein = new panel(f.flaeche());
  beschriftung_anlegen(z, 85, 40, "EINGABE DES ZEITBEREICHES FÜR DIE BERECHNUNGEN");
  beschriftung_anlegen(z, 44, 105, "   LETZTES BILD MIT                KENNWERT             NEUES BILD MIT");
  balken(z, 44, 136, 490);
  std::tie(f.Ltmax, f.Label15, f.E_tmax) = bereichszeile(z, {152, 60, 220, "", 368, 152, 150, Tfeld4::tmax});
  std::tie(f.Ltmin, f.Label16, f.E_tmin) = bereichszeile(z, {192, 60, 220, "", 368, 192, 150, Tfeld4::tmin});
  // The count row's caption is fixed, so its label is not kept.
  std::tie(f.Lnzeit, std::ignore, f.E_nzeit) =
      bereichszeile(z, {232, 160, 228, " = ZEITPUNKTE = ", 368, 232, 60, Tfeld4::nzeit});
  balken(z, 44, 270, 490);
  f.Bzeitabbr = knopf_an(z, 70, 312, 200, "EINGABE  ABBRECHEN", &TForm4::BzeitabbrClick);
  f.Bzeitende = knopf_an(z, 344, 312, 170, "EINGABE  BEENDEN", &TForm4::BzeitendeClick);
}

void freqpanel_anlegen(TForm4& f) {
  QWidget* q = f.Pfreqein = new panel(f.flaeche());
  beschriftung_anlegen(q, 70, 40, "EINGABE DES FREQUENZBEREICHES FÜR DIE BERECHNUNGEN");
  beschriftung_anlegen(q, 72, 96, "LETZTES BILD MIT       KENNWERT            NEUES BILD MIT");
  balken(q, 60, 136, 470);
  std::tie(f.Lomax, f.Label25, f.E_omaxexp) = bereichszeile(q, {162, 90, 144, "", 406, 158, 40, Tfeld4::omaxexp});
  std::tie(f.Lomin, f.Label24, f.E_ominexp) = bereichszeile(q, {202, 90, 144, "", 406, 197, 40, Tfeld4::ominexp});
  // Filled by the tie below and then moved left only as far as needed: left = min(105, field left
  // − 6 − caption width). With the field at 406 and a 320-wide caption that is min(105, 80) = 80.
  beschriftung* anzahl = nullptr;
  std::tie(f.Lnfreq, anzahl, f.E_nfreq) =
      bereichszeile(q, {242, 105, 144, "= ANZAHL DER FREQUENZPUNKTE =", 406, 235, 60, Tfeld4::nfreq});
  // The caption ends before its field in this window's font.
  anzahl->position_setzen(std::min(anzahl->links(), f.E_nfreq->links() - 6 - anzahl->breite()), anzahl->oben());
  balken(q, 60, 290, 470);
  f.Bfreqabbr = knopf_an(q, 96, 328, 190, "EINGABE  ABBRECHEN", &TForm4::BfreqabbrClick);
  f.Bfreqende = knopf_an(q, 344, 328, 170, "EINGABE  BEENDEN", &TForm4::BfreqendeClick);
}

// The two heading labels stay empty here; signal_panel_oeffnen writes them for the input being
// edited.
void sinuspanel_anlegen(TForm4& f) {
  QWidget* si = f.Psinusein = new panel(f.flaeche());
  f.Lueber1 = beschriftung_anlegen(si, 80, 50, "");
  f.Lueber2 = beschriftung_anlegen(si, 246, 104, "");
  balken(si, 60, 145, 680);
  beschriftung_anlegen(si, 230, 180, "Wert der AMPLITUDE =");
  beschriftung_anlegen(si, 160, 230, "Wert der Kreisfrequenz  OMEGA =");
  beschriftung_anlegen(si, 125, 280, "Wert der Phasenverschiebung  PHI / ° =");
  beschriftung_anlegen(si, 600, 180, "[  > 1E-10  ]");
  beschriftung_anlegen(si, 617, 230, "[  > 0  ]");
  f.E_ampl = feld_an(si, 416, 176, 160, Tfeld4::ampl);
  f.E_omeg = feld_an(si, 416, 224, 160, Tfeld4::omeg);
  f.E_phi = feld_an(si, 416, 274, 160, Tfeld4::phi);
  balken(si, 60, 328, 680);
  f.Bsinusabbr = knopf_an(si, 160, 360, 200, "EINGABE  ABBRECHEN", &TForm4::BsinusabbrClick);
  f.Bsinusende = knopf_an(si, 456, 360, 200, "EINGABE  BEENDEN", &TForm4::BsinusendeClick);
}

// Numerator coefficients of s², s and 1 above a 3-pixel black fraction line, denominator
// coefficients below it.
void allgpanel_anlegen(TForm4& f) {
  QWidget* a = f.Pallgein = new panel(f.flaeche());
  f.Lallgue = beschriftung_anlegen(a, 136, 40, "");
  f.E_z2 = feld_an(a, 128, 136, 160, Tfeld4::z2);
  beschriftung_anlegen(a, 296, 144, "* s^2 + ");
  f.E_z1 = feld_an(a, 368, 136, 160, Tfeld4::z1);
  beschriftung_anlegen(a, 544, 144, "* s + ");
  f.E_z0 = feld_an(a, 600, 136, 160, Tfeld4::z0);
  balken_anlegen(a, 120, 180, 650, 3, 0x000000);  // the fraction line
  f.Lallg = beschriftung_anlegen(a, 24, 172, "");
  f.E_n2 = feld_an(a, 128, 200, 160, Tfeld4::n2);
  beschriftung_anlegen(a, 304, 200, "* s^2 +");
  f.E_n1 = feld_an(a, 368, 200, 160, Tfeld4::n1);
  beschriftung_anlegen(a, 544, 200, "* s +");
  f.E_n0 = feld_an(a, 600, 200, 160, Tfeld4::n0);
  f.Lallgtext = beschriftung_anlegen(a, 100, 260, "");
  f.Ballgabbr = knopf_an(a, 216, 408, 200, "EINGABE  ABBRECHEN", &TForm4::BallgabbrClick);
  f.Ballgende = knopf_an(a, 504, 408, 200, "EINGABE  BEENDEN", &TForm4::BallgendeClick);
}

}  // namespace eingaben4

using namespace eingaben4;

// The builders must run before alle_panels is filled, since each one creates the panels stored
// there; the window then stays hidden until a panel opener shows it.
TForm4::TForm4(formular* eigner) : formular(klient_breite4, klient_hoehe4, eigner) {
  // While a panel is open the main window takes no input.
  modal_zum_eigner(true);
  setFont(qt_schrift({"Arial", schrift_abstand::variabel, 0x000000, -15, false}));
  StatusBar4 = new statusleiste(flaeche());
  StatusBar4->am_unteren_rand(19);
  // It carries no text: hidden, so that the canvas in the window's colour covers the whole client area.
  StatusBar4->verbergen();

  zeitpanel_anlegen(*this);
  freqpanel_anlegen(*this);
  sinuspanel_anlegen(*this);
  allgpanel_anlegen(*this);
  alle_panels[0] = Pzeitein;
  alle_panels[1] = Pfreqein;
  alle_panels[2] = Psinusein;
  alle_panels[3] = Pallgein;
  wertepanels_anlegen(*this);
  alle_panels[4] = Pyachse1ein;
  alle_panels[5] = Pvarpar;
  gitterpanel_anlegen(*this);
  alle_panels[6] = Pgitter;
  dreidpanels_anlegen(*this);
  alle_panels[7] = P3dreim;
  alle_panels[8] = Pbetrag;
  // All nine start hidden; the caption, tab order and handlers below are set once, and colours are
  // applied on each activation.
  for (panel* p : alle_panels) p->verbergen();
  // A panel's cancel throws its entry away: a refused text is discarded unchecked, not repaired first.
  for (knopf* k : {Bzeitabbr, Bfreqabbr, Bsinusabbr, Ballgabbr, Byachse1abbr, Bvarabbr, Bgitterabbr, B3dreimabbr, Bbabbr})
    k->verwirft_eingabe(true);
  // Enter in a panel's last field goes on to its "EINGABE  BEENDEN", so that a second Enter confirms what was
  // typed; the cancel and the buttons that put the program's own values in (BILDFÜLLEND, DIESE WERTE
  // ÜBERNEHMEN) come after it.
  const std::pair<eingabefeld*, knopf*> letzte_felder[] = {
      {E_nzeit, Bzeitende},       {E_nfreq, Bfreqende},   {E_phi, Bsinusende},
      {E_n0, Ballgende},          {E_miny1, Byachse1ende}, {E_var4, Bvarende},
      {E_gitter, Bgitterende},    {E_3dgitt, B3dreimende}, {E_bmax, Bbende}};
  // Each pair puts the button directly after the field in the tab order.
  for (const auto& [feld, ende] : letzte_felder) tab_reihenfolge({feld, ende});
  verbergen();

  // Activation re-centres the window and re-applies the plot window's colours.
  bei_aktivierung = [this] { Aktiv(); };
  // The close button and Escape cancel the open panel: no value left in a field outlives the window unconfirmed.
  bei_schliessen = [this] {
    // The cancel buttons shown here hide the window themselves, as does the last branch of
    // offenes_panel_abbrechen; the handler then returns false.
    offenes_panel_abbrechen();
    return false;
  };
  bei_taste = [this](int& taste) {
    // 27 is Escape; setting the key to 0 consumes it before the panel is cancelled.
    if (taste != 27) return;
    taste = 0;
    offenes_panel_abbrechen();
  };
  // Ticks once a second.
  Timer4.intervall_setzen(1000);
  Timer4.bei_ablauf = [this] { Timer4Timer(); };
  Timer4.einschalten();
}

void TForm4::offenes_panel_abbrechen() {
  // The first panel that is both enabled and visible gets its cancel; the order only matters if
  // more than one qualified.
  if (Pzeitein->ist_frei() && !Pzeitein->ist_verborgen()) BzeitabbrClick();
  else if (Pfreqein->ist_frei() && !Pfreqein->ist_verborgen()) BfreqabbrClick();
  else if (Psinusein->ist_frei() && !Psinusein->ist_verborgen()) BsinusabbrClick();
  else if (Pallgein->ist_frei() && !Pallgein->ist_verborgen()) BallgabbrClick();
  else if (Pyachse1ein->ist_frei() && !Pyachse1ein->ist_verborgen()) Byachse1abbrClick();
  else if (Pvarpar->ist_frei() && !Pvarpar->ist_verborgen()) BvarabbrClick();
  else if (Pgitter->ist_frei() && !Pgitter->ist_verborgen()) BgitterabbrClick();
  else if (P3dreim->ist_frei() && !P3dreim->ist_verborgen()) B3dreimabbrClick();
  else if (Pbetrag->ist_frei() && !Pbetrag->ist_verborgen()) BbabbrClick();
  else verbergen();
}

void TForm4::Timer4Timer() {
  // Hidden, the window leaves its title alone; shown, the clock is advanced and the caption
  // copied.
  if (!ist_sichtbar()) return;
  plot_fensteruhr_takt();
  titel_setzen(plot_fenstertitel());
}

// Centres the frame: with a 1920 × 1080 screen and a 20-pixel menu, x = (1920 − 1016) / 2 = 452
// and y = (1080 − 660 − 28) / 2 = 196.
void TForm4::Aktiv() {
  const int mh = menue_hoehe();
  rahmen_position_setzen((bildschirm_breite() - klient_breite4) / 2,
                         (bildschirm_hoehe() - (klient_hoehe4 + mh) - 28) / 2);
  farbe_setzen(plot_fensterfarbe());
  for (panel* p : alle_panels) p->farbe_setzen(farbe_panel);
  // Fields are recoloured on every activation, so a colour change in the plot window shows here
  // the next time.
  for (eingabefeld* e : {E_tmax, E_tmin, E_nzeit, E_omaxexp, E_ominexp, E_nfreq, E_ampl, E_omeg, E_phi, E_z2, E_z1,
                         E_z0, E_n2, E_n1, E_n0, E_maxy1, E_miny1, E_var1, E_var2, E_var3, E_var4, E_gitter,
                         E_3dmin, E_3dmax, E_3dgitt, E_bmin, E_bmax}) {
    e->farbe_setzen(plot_fensterfarbe());
    e->schriftfarbe_setzen(farbe_vordergrund);
  }
  gitterpanel_texte_setzen(*this);
}

void eingabefelder_verbergen() {
  for (panel* p : alle_panels) {
    // Disabled as well as hidden, so offenes_panel_abbrechen finds no open panel afterwards.
    p->freigeben(false);
    p->verbergen();
  }
}

void zeitbereich_eingabe_oeffnen() {
  TForm4& f = *Form4;
  fenster_oeffnen();
  // The captions carry the time unit only when units are shown, e.g. " = T maximal / s =".
  if (einheiten_zeigen) {
    f.Label15->text_setzen(" = T maximal / " + zeit_einheit + " =");
    f.Label16->text_setzen(" = T minimal / " + zeit_einheit + " =");
  } else {
    f.Label15->text_setzen("   = T maximal =");
    f.Label16->text_setzen("   = T minimal =");
  }
  // Outside a time view it stops here: captions set, but no field filled, no old value stored and
  // no panel shown.
  if (!ist_zeitansicht(bild_art)) return;
  const char t = anzeige_trenner();
  f.E_tmax->text_setzen(text_exponent(zeit_max, 9, t));
  f.E_tmin->text_setzen(text_exponent(zeit_min, 9, t));
  f.E_nzeit->text_setzen(" " + text_ganzzahl(anzahl_zeitpunkte));
  // Slots 1 to 3 keep the range as it was on opening.
  eingabe_alt[1] = zeit_max;
  eingabe_alt[2] = zeit_min;
  eingabe_alt[3] = anzahl_zeitpunkte;
  // The panel is shown before the focus is set, so focus goes to a visible field.
  panel_zeigen(f.Pzeitein, 200, 150, 585, 393);
  f.E_tmax->fokussieren();
  // The old-value labels copy the formatted field texts, so both columns read alike.
  f.Ltmax->text_setzen(f.E_tmax->text());
  f.Ltmin->text_setzen(f.E_tmin->text());
  f.Lnzeit->text_setzen(f.E_nzeit->text());
}

void TForm4::BzeitendeClick() {
  // A refused range puts the check's text into the count field and focuses it; the window stays
  // open. Only an accepted range hides it and redraws.
  const panel_pruefung p = zeitbereich_pruefen();
  if (!p.ok) {
    E_nzeit->text_setzen(p.fokus_text);
    E_nzeit->fokussieren();
    return;
  }
  verbergen();
  zeitbild_neu();
}

void TForm4::BzeitabbrClick() {
  // Hide, restore the range, then redraw with it.
  verbergen();
  zeitbereich_zuruecksetzen();
  zeitbild_neu();
}

void frequenzbereich_eingabe_oeffnen() {
  TForm4& f = *Form4;
  fenster_oeffnen();
  // A copy of the unit name, used inside the caption texts below.
  const std::string e = zeit_einheit;
  struct texte {
    std::string max, min;
  };
  // Hz or omega, with or without units: with omega and units shown and the unit "s", the maximum
  // caption is " =   OMEGA maximal  / [1/s]    =   10^".
  const texte t = frequenz_in_hz
                      ? (einheiten_zeigen ? texte{" =   FREQUENZ maximal  / Hz  =    10^", " =   FREQUENZ minimal  / Hz  =    10^"}
                                          : texte{"   =       FREQUENZ maximal       =   10^",
                                                  "   =       FREQUENZ minimal       =   10^"})
                      : (einheiten_zeigen ? texte{" =   OMEGA maximal  / [1/" + e + "]    =   10^",
                                                  " =   OMEGA minimal  / [1/" + e + "]    =   10^"}
                                          : texte{"   =          OMEGA maximal         =   10^",
                                                  "   =          OMEGA minimal         =   10^"});
  f.Label25->text_setzen(t.max);
  f.Label24->text_setzen(t.min);
  // As for time, outside a frequency view only the captions are set.
  if (!ist_frequenzansicht(bild_art)) return;
  f.E_ominexp->text_setzen(exponent_feld_text(dekade_min));
  f.E_omaxexp->text_setzen(exponent_feld_text(dekade_max));
  f.E_nfreq->text_setzen(" " + text_ganzzahl(anzahl_frequenzpunkte));
  // The decade exponents, not the frequencies, are kept as old values.
  eingabe_alt[1] = dekade_max;
  eingabe_alt[2] = dekade_min;
  eingabe_alt[3] = anzahl_frequenzpunkte;
  panel_zeigen(f.Pfreqein, 200, 150, 580, 393);
  f.E_omaxexp->fokussieren();
  f.Lomin->text_setzen("10^ " + f.E_ominexp->text());
  f.Lomax->text_setzen("10^ " + f.E_omaxexp->text());
  f.Lnfreq->text_setzen(f.E_nfreq->text());
}

void TForm4::BfreqendeClick() {
  const frequenz_pruefung p = frequenzbereich_pruefen();
  // Exponents the check corrected are written back as whole numbers even when the range is then
  // refused.
  if (p.exponenten_korrigiert) {
    E_ominexp->text_setzen(text_ganzzahl(dekade_min));
    E_omaxexp->text_setzen(text_ganzzahl(dekade_max));
  }
  if (!p.ok) {
    // The check names the field to focus: minimum or maximum exponent, any other case the point
    // count.
    eingabefeld* e = p.fokus == Tfeld4::ominexp ? E_ominexp : p.fokus == Tfeld4::omaxexp ? E_omaxexp : E_nfreq;
    e->text_setzen(p.fokus_text);
    e->fokussieren();
    return;
  }
  verbergen();
  frequenzbild_neu();
}

void TForm4::BfreqabbrClick() {
  // Unlike the time cancel, the range is restored before the window is hidden.
  frequenzbereich_zuruecksetzen();
  verbergen();
  frequenzbild_neu();
}

void TForm4::signal_panel_oeffnen(Tbyte art) {
  fenster_oeffnen();
  const int e = eingang_nr;
  const std::string t = "DIE  " + eingang_name[e] + "  " + eingang_abk[e];
  // The set-point input gets a leading space before its symbol.
  const std::string kurzzeichen = e == eingang_w ? " " + eingang_abk[eingang_w] : eingang_abk[e];
  if (art == signal_sinus) {
    Lueber1->text_setzen("EINGABE DER SINUSFÖRMIGEN ZEITFUNKTION FÜR " + t);
    Lueber2->text_setzen(kurzzeichen + " ( t ) = AMPLITUDE * sin ( OMEGA * t + PHI )");
    panel_zeigen(Psinusein, 100, 120, 800, 420);
    // Slots 1 to 3 hold amplitude, omega and phase in the order BsinusabbrClick reads them back.
    eingabe_alt[1] = sinus_amplitude, eingabe_alt[2] = sinus_omega, eingabe_alt[3] = sinus_phase;
    E_ampl->text_setzen(signal_zahl_text(sinus_amplitude, false));
    E_omeg->text_setzen(signal_zahl_text(sinus_omega, false));
    E_phi->text_setzen(signal_zahl_text(sinus_phase, true));
    eingangssignal_bauen(signal_sinus);
    E_ampl->fokussieren();
  } else if (art == signal_allgemein) {
    Lallgue->text_setzen("EINGABE  DER  BILDFUNKTION  FÜR  " + t);
    Lallgtext->text_setzen(
        "Bei der Eingabe der Koeffizienten ist zu beachten:\r\n\r\n1.) WENIGSTENS EIN ZÄHLER- KOEFFIZIENT MUSS DEM "
        "BETRAG NACH  > 1E-10 SEIN\r\n2.) WENIGSTENS EIN NENNER- KOEFFIZIENT MUSS DEM BETRAG NACH  > 1E-10 SEIN\r\n3.) "
        "ES MUSS IMMER GELTEN : ZÄHLER- GRAD <= NENNER- GRAD ");
    Lallg->text_setzen(kurzzeichen + " ( s ) = ");
    panel_zeigen(Pallgein, 140, 90, 800, 505);
    // Fields and values in the same order, z2, z1, z0, n2, n1, n0, fill slots 1 to 6, which
    // BallgabbrClick restores in that same order.
    eingabefeld* felder[6] = {E_z2, E_z1, E_z0, E_n2, E_n1, E_n0};
    const extended werte[6] = {allg_signal_zaehler[2], allg_signal_zaehler[1], allg_signal_zaehler[0],
                               allg_signal_nenner[2],  allg_signal_nenner[1],  allg_signal_nenner[0]};
    for (int i = 0; i < 6; ++i) {
      eingabe_alt[i + 1] = werte[i];
      felder[i]->text_setzen(signal_zahl_text(werte[i], true));
    }
    eingangssignal_bauen(signal_allgemein);
    E_z0->fokussieren();
  }
}

void TForm4::BsinusendeClick() {
  const panel_pruefung p = sinus_pruefen();
  if (!p.ok) {
    (p.fokus == Tfeld4::omeg ? E_omeg : E_ampl)->fokussieren();
    return;
  }
  zeitsignal_eingabe_oeffnen(signal_art);
  eingabefelder_verbergen();
  verbergen();
  // The return to the main window showed the block diagram with its option items; the plot has none.
  optionen_menue_verbergen();
  zeitbild_zeichnen();
  kreis_geaendert();
}

void TForm4::BallgendeClick() {
  // Set by the check; after the redraw it becomes esa_berechnet as 1 or 0.
  bool esa = false;
  const panel_pruefung p = allg_signal_pruefen(esa);
  if (!p.ok) {
    (p.fokus == Tfeld4::z2 ? E_z2 : p.fokus == Tfeld4::z0 ? E_z0 : E_n0)->fokussieren();
    return;
  }
  zeitsignal_eingabe_oeffnen(signal_art);
  optionen_menue_verbergen();
  zeitbild_zeichnen();
  kreis_geaendert();
  esa_berechnet = esa ? 1 : 0;
  Pallgein->verbergen();
  verbergen();
}

void TForm4::BsinusabbrClick() {
  // Restores the three values stored on opening; nothing is redrawn.
  sinus_amplitude = eingabe_alt[1], sinus_omega = eingabe_alt[2], sinus_phase = eingabe_alt[3];
  eingabefelder_verbergen();
  verbergen();
}

void TForm4::BallgabbrClick() {
  // Restores all six coefficients from slots 1 to 6.
  allg_signal_zaehler[2] = eingabe_alt[1], allg_signal_zaehler[1] = eingabe_alt[2];
  allg_signal_zaehler[0] = eingabe_alt[3], allg_signal_nenner[2] = eingabe_alt[4];
  allg_signal_nenner[1] = eingabe_alt[5], allg_signal_nenner[0] = eingabe_alt[6];
  eingabefelder_verbergen();
  verbergen();
}

}  // namespace zadov
