// Tuning rules on the main window: the dispatcher's start, the page frame with its rows, the take-over of a row,
// the entry panel's check and button, and the page of the magnitude optimum for reference behaviour.
#include "reglerentwurf/Ueinreg.h"

#include <cmath>
#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kern.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/Ublockbild.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

std::string einstellregel;
bool regel_eingabe_ok = false;

panel *PRGoben = nullptr, *PRGunten = nullptr, *Pregler_eingabe = nullptr;
beschriftung *Lueber = nullptr, *Lgroesse = nullptr, *Leinheit = nullptr;
eingabefeld* E_reg_eingabe = nullptr;
knopf* Buebernehmen = nullptr;
radiogruppe* RG_regler_wahl = nullptr;

namespace {

panel* verborgenes_panel(QWidget* eltern) {
  panel* p = new panel(eltern);
  p->verbergen();
  return p;
}

leinwand& lw() { return plot_leinwand(); }

void arial(int hoehe, Tfarbe farbe = farbe_vordergrund) {
  schrift_setzen(lw().schrift, "Arial", schrift_abstand::variabel, farbe, hoehe);
  lw().schrift.zelle = 0;
}

// The result boxes are laid out in the old fixed-pitch type, whose letters stood 6 pixels apart at 12 px: the
// formula lines at x 130 and the value lines at x 370 are counted in that cell.
constexpr int kasten_zelle = 6;
void letter_gothic(Tfarbe farbe = farbe_vordergrund) {
  schrift_setzen(lw().schrift, "Letter Gothic", schrift_abstand::fest, farbe, -12);
  lw().schrift.zelle = kasten_zelle;
}

void linie(int x1, int y1, int x2, int y2) {
  lw().bewegen(x1, y1);
  lw().linie(x2, y2);
}

// ---- Leaving a page ----------------------------------------------------------------------------------------

// The registered exit of a waiting page: the saved controller and selection back, the page's controls hidden,
// the menu free. Every return to the block diagram runs it once.
void seite_ende() {
  regler_wiederherstellen();
  Pregler_eingabe->verbergen();
  RG_regler_wahl->verbergen();
  menue_freigeben();
}

// The page is left without a take-over: the registered exit, then the block diagram.
void einstellung_schliessen() {
  wartende_seite_beenden();
  blockschaltbild_zeichnen();
}

// A row could not be tested: the same way out, before the page waits.
void abbruch() { einstellung_schliessen(); }

// ---- Page frame ----------------------------------------------------------------------------------------------

// Step 1 and 2 of every page: saved controller, menu locked, canvas cleared, title with its double underline,
// author line, the result line with the crossed box of the behaviour the rule serves.
void seite_oeffnen(int titel_x, int titel_y, const std::string& titel, int strich_von, int strich_bis,
                   bool fuer_fuehrung) {
  regler_sichern();
  kreis_geschlossen = 1;
  blockfenster_verbergen();
  toleranz_modus = 0;
  Form1->Punten->verbergen();
  Pregler_eingabe->verbergen();
  Form1->StatusBar1->verbergen();
  menue_sperren();
  wartende_seite_setzen(seite_ende);
  leinwand& c = lw();
  c.hintergrund_setzen(Form1->farbe());
  c.loeschen();
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  arial(-14);
  c.text(titel_x, titel_y, titel);
  linie(strich_von, 87, strich_bis, 87);
  linie(strich_von, 89, strich_bis, 89);
  arial(-12);
  c.text(30, 105, "Regler- Parameter aus den Koeffizienten von Zähler und Nenner der Regelstrecke");
  // One line whose blanks leave room for the tick box: its words are drawn where the whole line puts them.
  const std::string vorspann = "ERGEBNIS :             ";
  c.text(30, 125, "ERGEBNIS :");
  c.text(30 + c.text_breite(vorspann), 125, "Günstiges Führungs- Verhalten");
  c.text(497, 125, "Günstiges Verhalten für Störung am Eingang der Regelstrecke");
  c.rechteck(110, 125, 123, 138);
  c.rechteck(470, 125, 483, 138);
  c.stift.breite = 2;
  if (fuer_fuehrung) {
    linie(111, 126, 122, 137);
    linie(111, 137, 122, 125);
  } else {
    linie(471, 126, 482, 137);
    linie(471, 137, 482, 125);
  }
  c.stift.breite = 1;
}

// Step 4: the choice of the rows.
void wahl_zeigen(const std::vector<std::string>& zeilen) {
  RG_regler_wahl->titel_setzen("  Übernehmen ?  ");
  RG_regler_wahl->platzieren(870, 340, 120, 350);
  std::vector<std::string> eintraege = {" Nein"};
  eintraege.insert(eintraege.end(), zeilen.begin(), zeilen.end());
  RG_regler_wahl->eintraege_setzen(eintraege);
  RG_regler_wahl->zeigen();
  RG_regler_wahl->raise();
}

// Step 5: one result box with the catalogue's name and formula lines of the row's type.
void ergebnis_kasten(int k, int y, Tbyte typ) {
  ergebnis_kasten_y[k] = y;
  leinwand& c = lw();
  c.pinsel.stil = pinsel_stil::leer;
  letter_gothic();
  c.rechteck(20, y, 840, y + 65);
  const Twahl_typ& t = typ_katalog[typ];
  c.text(30, y + 10, t.typ + "-REGLER : ");
  c.text(130, y + 10, t.fkt1);
  c.text(130, y + 25, t.fkt2);
  c.text(130, y + 40, t.fkt3);
}

void rote_zeile(int k, const std::string& text) {
  letter_gothic(farbton_rot);
  lw().text(370, ergebnis_kasten_y[k] + 25, text);
  letter_gothic();
}

// The unit of a value line by the parameter's name.
std::string einheit(const std::string& name) {
  if (!einheiten_zeigen) return "";
  if (name == "Ki") return " 1/" + zeit_einheit;
  if (name == "Kd" || name == "Tn" || name == "Tv" || name == "T1") return " " + zeit_einheit;
  return "";
}

// Step 6: row k installed as block 6 with its parameters, the closed loop built and tested, the values and the
// verdict shown. False after the box when the loop cannot be tested (the caller takes the abort path).
// werte: every parameter the row sets; gezeigt: the ones it computed, which get a value line.
bool zeile_einbauen(int k, Tbyte typ, const std::vector<std::pair<long, extended>>& werte,
                    const std::vector<long>& gezeigt) {
  Tblock_daten& b = block_daten[block_regler];
  b.par.fuellen(0);
  for (const auto& [j, w] : werte) b.par[j] = w;
  b.typ = typ;
  b.name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  b.anzahl = typ_katalog[typ].anzpar;
  alle_teilpolynome_berechnen();
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return false;
  if (mp_polynom_grad(uebertragungsfunktion_nenner) > max_strecken_grad) {
    meldung_fehler("Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU HOCH  ist!");
    return false;
  }
  extended mass = 0;
  const bool stabil = stabilitaet_routh_pruefen(uebertragungsfunktion_nenner, mass) == 1;
  regel_ergebnis_gueltig[k] = true;
  const int y = ergebnis_kasten_y[k];
  const int n = static_cast<int>(gezeigt.size());
  leinwand& c = lw();
  letter_gothic();
  int zeile = 0;
  for (long j : gezeigt) {
    const std::string& name = typ_katalog[typ].partext[j];
    const int zy = n == 1 ? y + 25 : y + 10 + 15 * zeile;
    c.text(370, zy, name + " = " + text_exponent(b.par[j], 5) + einheit(name));
    ++zeile;
  }
  if (stabil) {
    letter_gothic(farbe_stabil);
    c.text(550, y + 25, "S T A B I L E S    V E R H A L T E N");
  } else {
    letter_gothic(farbton_rot);
    c.text(550, y + 25, "I N S T A B I L E S     V E R H A L T E N");
  }
  letter_gothic();
  return true;
}

// Step 7: the page waits for the choice.
void seite_fertig() { lw().neu_zeichnen(); }

// ---- Magnitude optimum for reference behaviour ----------------------------------------------------------------

constexpr Tbyte typ_i = 3, typ_pi_b = 5, typ_pid_b = 9;

void betragsoptimum_fuehrung() {
  seite_oeffnen(30, 70,
                "                         REGLER- EINSTELLUNGEN NACH DEM    B E T R A G S -  O P T I M U M    FÜR DIE   " +
                    eingang_name[1],
                127, 821, true);
  kreis_geschlossen = 1;
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145,
         "GEEIGNET FÜR REGELSTRECKEN :  Maximal einfaches I- Verhalten,  reelle Polstellen / reelle Nullstellen   in "
         "der linken Halbebene.");
  c.text(30, 170,
         "EINSCHRÄNKUNGEN :   1. Enthält die Regelstrecke einen I- Anteil, ist es nicht möglich, einen I- Regler zu "
         "dimensionieren.");
  c.text(170, 185,
         "In diesem Fall erhält der Regler- Parameter  Ki  sowohl im PI b- als auch im PID b- Regler den Wert Null.");
  c.text(170, 210, "2. Die Regelstrecke muss abhängig vom Typ des Reglers einen minimalen Grad n besitzen:");
  c.text(170, 225,
         "a.) Für den I- Regler nötig  :  n >= 1.      b.) Für den  PI b- Regler nötig  :  n >= 2.     c.) Für den "
         "PID b- Regler nötig  :  n >= 3");
  c.text(170, 250,
         "3. Die größte Zeitkonstante der Nullstellen  To  muss im Vergleich zu den Zeitkonstanten der Polstellen  T1 "
         ">= T2 >= T3 >=T4 ...  klein sein:");
  c.text(170, 265,
         "a.) Beim I- Regler  :  To < T1                   b.) Beim PI b- Regler  :  To < T2                   c.) "
         "Beim PID b- Regler  :  To < T3");
  c.text(30, 320, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 340, "Mit dieser Dimensionierung wird die Bandbreite des geschlossenen Regelkreises soweit als möglich "
                  "erhöht.");
  c.text(30, 360, "Dies gelingt umso besser, je größer die Zahl der Regler- Parameter ist.");
  c.text(30, 380,
         "Es wird ein monoton fallender Betrags- Frequenzgang erreicht, der bis zu möglichst hohen Frequenzen nahe "
         "dem  Wert 1  d.h.  bei  0 dB   bleibt.");
  c.text(30, 400,
         "Die vergrößerte Bandbreite erhöht die Regelgeschwindigkeit und reduziert das maximale Überschwingen in der "
         "Führungs- Sprungantwort.");

  wahl_zeigen({" I", " PI b", " PID b"});
  regel_ergebnisse_loeschen();
  ergebnis_kasten(1, 450, typ_i);
  ergebnis_kasten(2, 535, typ_pi_b);
  ergebnis_kasten(3, 620, typ_pid_b);
  c.text(30, 535 + 40, "Kr = 1.000");
  c.text(30, 620 + 40, "Kr = 1.000");

  const Tbo_zeilen z =
      betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  // Row 1, I.
  if (!z.i_moeglich) {
    rote_zeile(1, "Hier ist   KEIN  I - REGLER  MÖGLICH ! [ Regelstrecke mit I -  Anteil ]");
  } else if (z.i_singulaer) {
    rote_zeile(1, "Hier ist   KEIN  I - REGLER  BERECHENBAR ! [ Bestimmungsgleichung singulär ]");
  } else {
    regel_ergebnis_p2[1] = z.ki1;
    if (!zeile_einbauen(1, typ_i, {{1, z.ki1}}, {1})) return abbruch();
  }
  // Row 2, PI b.
  if (!z.pi_moeglich) {
    rote_zeile(2, "Hier ist   KEIN  PI b - REGLER  MÖGLICH,  da der Grad der Strecke < 2 ist.");
  } else if (z.pi_singulaer) {
    rote_zeile(2, "Hier ist   KEIN  PI b - REGLER  BERECHENBAR ! [ Gleichungssystem singulär ]");
  } else {
    regel_ergebnis_p1[2] = z.kp2;
    regel_ergebnis_p2[2] = z.ki2;
    if (!zeile_einbauen(2, typ_pi_b, {{1, 1}, {2, z.kp2}, {3, z.ki2}}, {2, 3})) return abbruch();
  }
  // Row 3, PID b.
  if (!z.pid_moeglich) {
    rote_zeile(3, "Hier ist   KEIN  PID b - REGLER  MÖGLICH,  da der Grad der Strecke < 3 ist.");
  } else if (z.pid_singulaer) {
    rote_zeile(3, "Hier ist   KEIN  PID b - REGLER  BERECHENBAR ! [ Gleichungssystem singulär ]");
  } else {
    regel_ergebnis_p1[3] = z.kp3;
    regel_ergebnis_p2[3] = z.ki3;
    regel_ergebnis_p3[3] = z.kd3;
    if (!zeile_einbauen(3, typ_pid_b, {{1, 1}, {2, z.kp3}, {3, z.ki3}, {4, z.kd3}}, {2, 3, 4})) return abbruch();
  }
  seite_fertig();
}

// ---- Choice, entry panel -------------------------------------------------------------------------------------

void rg_wahl_click() {
  const int k = RG_regler_wahl->index();
  // " Nein", or a row that was not computed (the take-over changes nothing then).
  if (k < 1 || k > 4 || !regel_zeile_uebernehmen(einstellregel, k)) {
    regler_einstellung_text_gesetzt = 0;
    regler_einstellung_text.clear();
    einstellung_schliessen();
    return;
  }
  // A take-over keeps the row: the registered exit, which would restore the saved controller, is dropped.
  wartende_seite_setzen(nullptr);
  kreis_geschlossen = 1;
  kreis_geaendert();
  RG_regler_wahl->verbergen();
  Pregler_eingabe->verbergen();
  menue_freigeben();
  blockschaltbild_zeichnen();
}

// The range of the entered value by the rule; false when the rule reads no value.
bool eingabe_bereich(const std::string& r, extended& minimum, extended& maximum, extended*& ziel) {
  if (r == "komp_reg") {
    minimum = -1e10L, maximum = 1e10L, ziel = &kompensation_t;
  } else if (r == "dynkomp_kompl_ard_db" || r == "dynkomp_reell_ard_db") {
    minimum = 0, maximum = 40, ziel = &a_rand_db;
  } else if (r == "dynkomp_kompl_ard_faktor" || r == "dynkomp_reell_ard_faktor") {
    minimum = 1, maximum = 100, ziel = &a_rand_faktor;
  } else if (r == "dynkomp_kompl_phird" || r == "dynkomp_reell_phird") {
    minimum = 1, maximum = 90, ziel = &phi_rand;
  } else {
    return false;
  }
  return true;
}

bool E1_exit() {
  // A page that has hidden its panel leaves no text behind that the user could neither see nor mend: a hidden
  // edit never refuses the focus's departure (it would lock every click of the window).
  if (!Pregler_eingabe->ist_sichtbar()) return true;
  extended minimum = 0, maximum = 0;
  extended* ziel = nullptr;
  if (!eingabe_bereich(einstellregel, minimum, maximum, ziel)) return true;
  extended wert = 0;
  wert_eingabe_pruefen(*E_reg_eingabe, wert_format::exponent5, regel_eingabe_ok, minimum, maximum, wert);
  if (regel_eingabe_ok) *ziel = wert;
  return regel_eingabe_ok;
}

// The pages of the margin rules and of the compensation controller: stand-ins until they are built.
void rechnung_der_regel() { funktion_nicht_verfuegbar(); }

void BuebernehmenClick() {
  if (!regel_eingabe_ok) return;
  const std::string& r = einstellregel;
  if (r == "dynkomp_kompl_ard_db" || r == "dynkomp_reell_ard_db") a_rand_faktor = std::pow(10.0L, a_rand_db / 20);
  if (r == "dynkomp_kompl_ard_faktor" || r == "dynkomp_reell_ard_faktor") a_rand_db = 20 * std::log10(a_rand_faktor);
  extended minimum = 0, maximum = 0;
  extended* ziel = nullptr;
  if (eingabe_bereich(r, minimum, maximum, ziel)) rechnung_der_regel();
}

}  // namespace

bool wert_eingabe_pruefen(eingabefeld& feld, wert_format format, bool& ok, extended minimum, extended maximum,
                          extended& wert) {
  std::string anzeige;
  ok = wert_text_pruefen(feld.text(), format, minimum, maximum, wert, anzeige);
  if (ok) feld.text_setzen(anzeige);
  return ok;
}

void regler_steuerelemente_anlegen(QWidget* flaeche) {
  PRGoben = verborgenes_panel(flaeche);
  PRGunten = verborgenes_panel(flaeche);
  Pregler_eingabe = verborgenes_panel(flaeche);
  Pregler_eingabe->platzieren(488, 544, 470, 135);
  Pregler_eingabe->rand_setzen(1);
  Lueber = new beschriftung(Pregler_eingabe, "Eingabe der Zeitkonstante  T   für das Führungs- Verhalten");
  Lueber->position_setzen(32, 20);
  Lgroesse = new beschriftung(Pregler_eingabe, "T = ");
  Lgroesse->position_setzen(95, 52);
  Leinheit = new beschriftung(Pregler_eingabe, "sec");
  Leinheit->position_setzen(260, 52);
  E_reg_eingabe = new eingabefeld(Pregler_eingabe, "1.2345E+001");
  E_reg_eingabe->platzieren(152, 50, 105, 24);
  E_reg_eingabe->schrift_setzen(schrift_daten{"Arial", schrift_abstand::fest, 0x000000, -13});
  E_reg_eingabe->beim_verlassen = E1_exit;
  // A click into the edit checks its current text, as leaving it would.
  E_reg_eingabe->bei_klick = [] { E_reg_eingabe->kurz_verlassen(); };
  Buebernehmen = new knopf(Pregler_eingabe, "Neuen Wert übernehmen");
  Buebernehmen->platzieren(250, 90, 180, 25);
  Buebernehmen->bei_klick = BuebernehmenClick;
  RG_regler_wahl = new radiogruppe(flaeche, "  Übernehmen ?  ");
  RG_regler_wahl->platzieren(808, 552, 153, 50);
  RG_regler_wahl->bei_klick = rg_wahl_click;
  RG_regler_wahl->verbergen();
}

void einstellregel_starten(const std::string& regel) {
  if (!einstellregel_pruefen(regel)) {
    blockschaltbild_zeichnen();
    return;
  }
  if (regel == "bo_w")
    betragsoptimum_fuehrung();
  else
    funktion_nicht_verfuegbar();
}

}  // namespace zadov
