// Parameter optimisation started from the menu: the checks, the target panel, the runs, the plot, the report.
#include "reglerentwurf/Uoptimum.h"

#include <string>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Ukreis_wache.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

// Created hidden by opt_steuerelemente_anlegen and placed, coloured and filled anew each time
// opt_vorgabe_eingabe opens the panel.
panel *POpt_eingabe = nullptr, *Pueber_opt_eingabe = nullptr;
beschriftung *Lopt1 = nullptr, *Lopt2 = nullptr, *Lopt3 = nullptr, *Lopt4 = nullptr;
eingabefeld* E_opt = nullptr;
knopf *Babbrechen = nullptr, *Bstartopt = nullptr;
// False blocks the start click. opt_vorgabe_eingabe sets it true because it fills the field with
// the stored target, and the field's exit check resets it.
bool opt_eingabe_ok = false;

namespace {

// The common head of every precondition message; each reason is appended after the \r line break.
const std::string nur_moeglich = "Die gewünschte Berechnung ist nur möglich, wenn\r";

// A linear search of the list; an empty list gives false.
bool ist_zustand(std::int32_t z, std::initializer_list<std::int32_t> liste) {
  for (std::int32_t k : liste)
    if (k == z) return true;
  return false;
}

// The tasks that ask for a target value before they run: last digit 1 or 2, controller (1xx) or
// filter (20x). Tasks ending in 3 are not listed and go to opt_vorbereiten without the panel.
bool zielaufgabe(std::int32_t z) { return ist_zustand(z, {111, 201, 121, 131, 112, 122, 132, 202}); }

// The first failed precondition of task z, or an empty text.
std::string vorbedingung_fehlt(std::int32_t z) {
  // The checks run in a fixed order, and only the first failing one is reported.
  const Tblock_daten& r = block_daten[block_regler];
  const Tblock_daten& f = block_daten[block_fuehrungsfilter];
  if (zeit_min != 0) return nur_moeglich + "die   MINIMALE  ZEIT   den   WERT   N U L L   hat!";
  if (kreis_geschlossen != 1) return nur_moeglich + "der   REGELKREIS    G E S C H L O S S E N    ist!";
  if (ausgang_nr != 4) return nur_moeglich + "als   AUSGANG  die   " + ausgang_name[4] + "   eingestellt ist!";
  if (var_block != 0) return nur_moeglich + "K E I N   VARIABLER   PARAMETER   eingestellt ist!";
  if (r.typ == 1) return nur_moeglich + "der   R E G L E R    N I C H T   vom   T Y P    E I N S     ist!";
  // For types 6, 7, 8/12 and 11/22, a nonzero parameter at index 2, 3, 4 and 5 respectively
  // refuses the task.
  const bool verzoegert = (r.typ == 6 && r.par[2] != 0) || (r.typ == 7 && r.par[3] != 0) ||
                          ((r.typ == 8 || r.typ == 12) && r.par[4] != 0) ||
                          ((r.typ == 11 || r.typ == 22) && r.par[5] != 0);
  if (verzoegert) return nur_moeglich + "die  ZEITKONSTANTE T1  im NENNER des REGLERS   den Wert 0 hat!";
  // The input is the middle digit of the task, and filter tasks always use input 1. Example: 121 /
  // 10 = 12, 12 % 10 = 2, so input 2.
  const int eingang = z > 200 ? 1 : (z / 10) % 10;
  if (eingang_nr != eingang)
    return nur_moeglich + "als   EINGANG  die   " + eingang_name[eingang] + "   eingestellt ist!";
  // Controller tasks need the reference filter of type 1; filter tasks need any other type.
  if (z < 200 && f.typ != 1) return nur_moeglich + "das  FÜHRUNGS-FILTER  vom   T Y P    E I N S    ist!";
  if (z > 200) {
    if (f.typ == 1) return nur_moeglich + "das  FÜHRUNGS-FILTER  NICHT  vom   T Y P    E I N S    ist!";
    if (f.typ == 13 && f.par[2] == 0)
      return nur_moeglich + "beim  FÜHRUNGS-FILTER   vom   T Y P    PT 1\rT1 > 0   ist !";
    if (f.typ == 15 && f.par[2] > 0 && f.par[3] == 0)
      return nur_moeglich + "beim  FÜHRUNGS-FILTER   vom   GRAD 1   der    T Y P    PT 1\rmit   T1 > 0   gewählt ist !";
    // Reached only when the test above let the case through, so type 15 with par[2] > 0 and par[3]
    // = 0 gets the degree-1 message, not this one.
    if (f.typ == 15 && (f.par[2] == 0 || f.par[3] == 0))
      return nur_moeglich + "beim  FÜHRUNGS-FILTER   vom   T Y P    PT 2 b\rT1 > 0   UND   T2² > 0   sind !";
  }
  return {};
}

// The target of the task in force: its percent value and the largest value the field takes.
extended& ziel_prozent() {
  // The test for 121/131 comes before the last-digit test. Example: 112 selects eps, 111 and 201
  // select overshoot, 131 selects the largest value m.
  if (opt_zustand == 121 || opt_zustand == 131) return ziel_regelfehler_prozent;
  if (opt_zustand % 10 == 2) return ziel_eps_prozent;
  return ziel_ueberschwingen_prozent;
}
// Matches the ranges written in Lopt3: m up to 199.9 %, eps and overshoot up to 99.9 %.
extended ziel_hoechstens() { return opt_zustand == 121 || opt_zustand == 131 ? 199.9L : 99.9L; }

void anteile_setzen() {
  // All three fractions are recomputed whichever target changed. Example: 5 % gives 0.05.
  ziel_ueberschwingen_anteil = ziel_ueberschwingen_prozent / 100;
  ziel_regelfehler_anteil = ziel_regelfehler_prozent / 100;
  ziel_eps_anteil = ziel_eps_prozent / 100;
}

bool opt_wert_pruefen() {
  extended wert = 0;
  std::string anzeige;
  // On a refused text the stored target stays as it was and the start stays blocked. On success
  // the field is rewritten in its display form.
  opt_eingabe_ok = wert_text_pruefen(E_opt->text(), wert_format::festkomma3, 0.001L, ziel_hoechstens(), wert, anzeige);
  if (!opt_eingabe_ok) return false;
  // Written through the reference into the target of the task in force.
  ziel_prozent() = wert;
  anteile_setzen();
  E_opt->text_setzen(anzeige);
  return true;
}

// The selections and the input signal of the loop as the task found them (saved with the controller), when it
// ends before its runs.
void auswahl_zurueck() {
  signal_zurueckgeben(regler_sicherung);
  auswahl_zurueckgeben(regler_sicherung);
}

// The controller and the filter as saved, and the selections.
void alles_zurueck() {
  // Restores the controller first, then the signal and selections, then the filter, all from
  // regler_sicherung.
  regler_wiederherstellen();
  auswahl_zurueck();
  filter_zurueckgeben(regler_sicherung);
}

void BabbrechenClick() {
  POpt_eingabe->verbergen();
  zurueck_zum_blockbild();
}

void BstartoptClick() {
  // Ignored unless the field holds a valid target and the task is a target task. The fractions are
  // refreshed from the percent values before preparing.
  if (!opt_eingabe_ok || !zielaufgabe(opt_zustand)) return;
  anteile_setzen();
  opt_vorbereiten();
}

void anordnen(beschriftung* l, int x, int y) {
  l->position_setzen(x, y);
  l->automatische_groesse(true);
}

}  // namespace

void opt_steuerelemente_anlegen(QWidget* flaeche) {
  POpt_eingabe = new panel(flaeche);
  POpt_eingabe->verbergen();
  Pueber_opt_eingabe = new panel(POpt_eingabe);
  Pueber_opt_eingabe->platzieren(10, 10, 580, 30);
  Lopt1 = new beschriftung(POpt_eingabe);
  Lopt2 = new beschriftung(POpt_eingabe);
  Lopt3 = new beschriftung(POpt_eingabe);
  Lopt4 = new beschriftung(POpt_eingabe);
  anordnen(Lopt1, 20, 55);
  anordnen(Lopt2, 20, 80);
  anordnen(Lopt3, 20, 105);
  anordnen(Lopt4, 66, 141);
  E_opt = new eingabefeld(POpt_eingabe);
  E_opt->platzieren(100, 137, 110, 24);
  // The field's check runs as focus leaves it, which is also what Enter triggers via the start
  // button's focus.
  E_opt->beim_verlassen = opt_wert_pruefen;
  Babbrechen = new knopf(POpt_eingabe, "Eingabe abbrechen");
  Babbrechen->platzieren(35, 180, 200, 30);
  Babbrechen->bei_klick = BabbrechenClick;
  Babbrechen->verwirft_eingabe(true);
  Bstartopt = new knopf(POpt_eingabe, "Optimierung starten");
  Bstartopt->platzieren(360, 180, 200, 30);
  Bstartopt->bei_klick = BstartoptClick;
  // Enter in the target goes on to the start (its check runs as the focus leaves), never to the abort.
  E_opt->bei_enter = [] { Bstartopt->fokussieren(); };
  toleranz_steuerelemente_anlegen(flaeche);
}

void opt_menue_pruefen(Tbyte code) {
  const std::int32_t z = code;
  // The precondition check uses the menu code. opt_vorbereiten and ziel_prozent go by opt_zustand,
  // so the two are expected to agree.
  const std::string fehlt = vorbedingung_fehlt(z);
  if (!fehlt.empty()) {
    meldung_information(fehlt);
    zurueck_zum_blockbild();
    return;
  }
  // Clears the report text of any earlier run.
  regler_einstellung_text.clear();
  regler_einstellung_text_gesetzt = 0;
  if (zielaufgabe(z)) {
    opt_vorgabe_eingabe(z);
    return;
  }
  // Tolerance-scheme tasks hide the report button and prepare at once.
  Btolinfo->verbergen();
  opt_vorbereiten();
}

void opt_vorgabe_eingabe(std::int32_t z) {
  statusleiste_setzen("");
  // A tolerance-scheme task before may have left its red bar.
  plot_statusleiste_faerben(plot_fensterfarbe());
  POpt_eingabe->farbe_setzen(farbe_panel);
  Pueber_opt_eingabe->farbe_setzen(farbe_panel);
  POpt_eingabe->schriftfarbe_setzen(farbe_vordergrund);
  POpt_eingabe->platzieren(350, 420, 600, 225);
  // Only the x positions are reset; the y positions set at creation are kept.
  E_opt->position_setzen(100, E_opt->oben());
  E_opt->farbe_setzen(plot_fensterfarbe());
  E_opt->schriftfarbe_setzen(farbe_vordergrund);
  Babbrechen->position_setzen(35, Babbrechen->oben());
  Bstartopt->position_setzen(360, Bstartopt->oben());
  opt_eingabe_ok = true;

  const bool filter = z > 200;
  // The input is derived exactly as in vorbedingung_fehlt.
  const int eingang = filter ? 1 : (z / 10) % 10;
  Pueber_opt_eingabe->titel_setzen(filter ? "OPTIMIERUNG DER PARAMETER DES  F Ü H R U N G S - F I L T E R S"
                                          : "OPTIMIERUNG DER PARAMETER DES  R E G L E R S");
  const bool max_wert = z == 121 || z == 131;
  Lopt1->text_setzen(std::string("Betrachtet wird die   EINHEITS- SPRUNG- ANTWORT") + (max_wert ? "  " : "   ") +
                     "[ EINGANG " + eingang_abk[eingang] + " ]");
  // The label's x position is 66 by default; the "eps = " label starts 10 px further left.
  int l4 = 66;
  if (z % 10 == 2) {
    Lopt2->text_setzen("ZIEL DER OPTIMIERUNG : Ausregelzeit   T aus   für Fehlerband   +/- eps  minimieren");
    Lopt3->text_setzen("Der Sollwert für  eps   ist in  Prozent  einzugeben   0.001 <=  eps <= 99.9");
    Lopt4->text_setzen("eps = ");
    l4 = 56;
  } else if (max_wert) {
    Lopt2->text_setzen("ZIEL DER OPTIMIERUNG : Maximalen Signalwert am Ausgang auf den Wert  m  einstellen");
    Lopt3->text_setzen("Der Sollwert für  m   ist in  Prozent  einzugeben   0.001 <=  m <= 199.9");
    Lopt4->text_setzen("m = ");
  } else {
    Lopt2->text_setzen("ZIEL DER OPTIMIERUNG : Maximales Überschwingen auf den Wert  ü  einstellen");
    Lopt3->text_setzen("Der Sollwert für  ü   ist in  Prozent  einzugeben   0.001 <=  ü <= 99.9");
    Lopt4->text_setzen("ü = ");
  }
  Lopt4->position_setzen(l4, Lopt4->oben());
  E_opt->text_setzen(text_festkomma(ziel_prozent(), 0, 3, anzeige_trenner()));
  POpt_eingabe->zeigen();
  POpt_eingabe->nach_vorn();
  // Focus ends in the target field; leaving it runs opt_wert_pruefen.
  Babbrechen->fokussieren();
  E_opt->fokussieren();
}

void opt_vorbereiten() {
  // Forces the loop state the preconditions demanded, before saving.
  kreis_geschlossen = 1;
  var_block = 0;
  var_parameter = 0;
  statusleiste_setzen("        BITTE HABEN SIE ETWAS GEDULD.    DIE RECHENAUFWÄNDIGE OPTIMIERUNG WURDE GESTARTET");
  statusleiste_sofort_zeichnen();
  // Both blocks are saved before anything below changes them, so alles_zurueck can return them on
  // every early exit.
  fuehrungsfilter_sichern();
  regler_sichern();
  const std::int32_t z = opt_zustand;
  signal_art = signal_sprung;
  teilbild_aktiv = 0;
  // Both polynomials are cleared first, so no coefficient of the earlier input signal remains in
  // the unit step.
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[1] = mp_eins;
  eingang_nr = z > 200 ? 1 : static_cast<Tbyte>((z / 10) % 10);
  ausgang_nr = 4;
  opt_modus = 1;
  {
    // The start loop, silently: a failure is shown once below. Its extremes alone span the tolerance plot, not
    // those an earlier plot left.
    const befund_sammlung still;
    // Starts the extremes at ±1e100 so that the evaluation below replaces them with the start
    // loop's own values.
    wert_min = konst_1e100;
    wert_max = -konst_1e100;
    const Tbefund b = kurve_auswerten(Tkurven_art::zeit, 1);
    // The single collected finding is shown after controller, filter and selections are restored.
    if (!b.ok()) {
      POpt_eingabe->verbergen();
      alles_zurueck();
      befund_zeigen(b);
      zurueck_zum_blockbild();
      return;
    }
  }
  // On an unstable start loop only the signal and selections are returned.
  if (!opt_stabil_pruefen(true)) {
    POpt_eingabe->verbergen();
    auswahl_zurueck();
    zurueck_zum_blockbild();
    return;
  }
  opt_gelaufen = 0;
  // Fills opt_anzahl with the size of the parameter vector of the controller (tasks below 200) or
  // of the filter.
  if (z < 200)
    regler_vektor_aufbauen(opt_anzahl);
  else
    fuefi_vektor_aufbauen(opt_anzahl);
  const std::string unmoeglich = opt_aufgabe_unmoeglich();
  if (!unmoeglich.empty()) {
    POpt_eingabe->verbergen();
    alles_zurueck();
    meldung_information(unmoeglich);
    zurueck_zum_blockbild();
    return;
  }
  // Tolerance-scheme tasks stop here with the marker plot and the instructions; their runs start
  // later from the scheme screen.
  if (z % 10 == 3) {
    opt_modus = opt_modus_der_aufgabe(z);
    toleranz_anleitung_zeigen();
    opt_bild_aufbauen(true);
    opt_gelaufen = 0;
    return;
  }
  opt_starten(z);
}

void opt_starten(std::int32_t z) {
  // The mode is set again here, since target tasks reach this point from opt_vorbereiten after
  // opt_modus was set to 1.
  opt_modus = opt_modus_der_aufgabe(z);
  plot_unterpanel_verbergen();
  POpt_eingabe->verbergen();
  {
    // The busy cursor lasts for this block, that is for the start value and all five runs.
    const beschaeftigt sanduhr;
    opt_wert_vorher = zielfunktion(opt_modus, opt_aufrufe);
    if (opt_wert_vorher >= opt_kein_wert) {
      // The start loop has no value: not computable, or (overshoot) a loop without a final value.
      alles_zurueck();
      if (!opt_letzter_befund.ok())
        befund_zeigen(opt_letzter_befund);
      else
        meldung_information("DIE SPRUNGANTWORT DES REGELKREISES HAT DEN ENDWERT NULL.\r\r"
                            "EIN ÜBERSCHWINGEN IST DESHALB NICHT DEFINIERT; DIE OPTIMIERUNG KANN NICHT GESTARTET WERDEN.");
      zurueck_zum_blockbild();
      return;
    }
    // Five passes of the method on the same vector. Any pass that reports instability ends the
    // task, with only the cursor, signal and selections returned.
    for (int lauf = 1; lauf <= 5; ++lauf) {
      bool stabil = false;
      opt_verfahren(opt_anzahl, opt_modus, stabil);
      if (!stabil) {
        mauszeiger_zurueck();
        auswahl_zurueck();
        zurueck_zum_blockbild();
        return;
      }
    }
  }
  // Marks a finished result for the time plot and the report button.
  opt_gelaufen = 1;
  // The returned vector in the user's block type before the plot, so that its strips name the controller
  // the report lists (the write-back gives the same transfer function, and repeats as the same).
  const std::string bericht = opt_ergebnis_text();
  // The plot occupies x 280 to 980 and y 70 to 550.
  bild_links = 280;
  bild_oben = 70;
  bild_rechts = 980;
  bild_unten = 550;
  zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
  if (bild_art != ansicht_zeit) return;  // the plot refused the loop and went back with its message
  meldung_information(bericht);
}

void opt_ergebnis_anzeigen() { meldung_information(opt_ergebnis_text()); }

namespace {

// Leaving any plot ends the optimiser's result display and its tolerance-scheme mode.
void optimierung_abschliessen() {
  opt_gelaufen = 0;
  toleranz_modus = 0;
}

// Registers the reset at static initialisation; the flag itself is never read.
[[maybe_unused]] const bool angemeldet = abschluss_anmelden(optimierung_abschliessen);

}  // namespace

}  // namespace zadov
