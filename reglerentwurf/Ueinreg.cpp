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
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"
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
                   bool fuer_fuehrung,
                   const std::string& autoren = "Regler- Parameter aus den Koeffizienten von Zähler und Nenner der "
                                                "Regelstrecke") {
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
  c.text(30, 105, autoren);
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

// ---- Dynamic compensation ---------------------------------------------------------------------------------------

const std::string dynkomp_autoren =
    "AUTOREN : Diese nahe liegende Methode wurde unabhängig voneinander durch mehrere Autoren  eingeführt.";

// Red lines of a refused row, one under the other from y + 10.
void rote_zeilen(int k, const std::vector<std::string>& zeilen) {
  letter_gothic(farbton_rot);
  int y = ergebnis_kasten_y[k] + 10;
  for (const std::string& z : zeilen) {
    lw().text(370, y, z);
    y += 15;
  }
  letter_gothic();
}

// The margin panel of the key at its place, with the current value.
void margen_eingabe_zeigen(int oben) {
  const bool db = einstellregel.find("_ard_db") != std::string::npos;
  const bool faktor = einstellregel.find("_ard_faktor") != std::string::npos;
  Lueber->text_setzen(db       ? "Eingabe des Amplitudenrandes   A rd"
                      : faktor ? "Eingabe des Amplitudenrandes   A rd  als Faktor"
                               : "Eingabe des Phasenrandes   Phi rd");
  Lgroesse->text_setzen(db || faktor ? "A rd = " : "Phi rd = ");
  Leinheit->text_setzen(db ? " dB" : faktor ? "" : " °");
  E_reg_eingabe->text_setzen(" " + text_exponent(db ? a_rand_db : faktor ? a_rand_faktor : phi_rand, 5));
  regel_eingabe_ok = true;
  Pregler_eingabe->platzieren(200, oben, 470, 135);
  Pregler_eingabe->zeigen();
  Pregler_eingabe->raise();
}

void margen_vorgeben() {
  a_rand_faktor = 2;
  a_rand_db = 20 * std::log10(a_rand_faktor);
  phi_rand = 45;
}

void dynkomp_reell() {
  seite_oeffnen(100, 70,
                "REGLER- EINSTELLUNGEN MIT EINER     D Y N A M I S C H E N    K O M P E N S A T I O N      REELLER "
                "STRECKENPOLE",
                97, 880, true, dynkomp_autoren);
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145,
         "NUR GEEIGNET FÜR REGELSTRECKEN :  Mit maximal einfachem I- Verhalten und einer ausreichend großen Anzahl "
         "reeller Polstellen.");
  c.text(30, 170,
         "EINSCHRÄNKUNGEN :    Abhängig vom Zählergrad der Regelstrecke, der Anwesenheit eines I- Anteils und der Zahl "
         "der reellen Polstellen sind u.U. nicht alle Reglertypen verfügbar.");
  c.text(30, 195, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 215,
         "Mit der / den Reglernullstelle(n) wird eine Kompensation der reellen Polstelle(n) mit der größten / den "
         "beiden größten Zeitkonstanten vorgenommen.");
  c.text(30, 230,
         "Die Reglerverstärkung kann von Ihnen so gewählt werden, dass der aufgetrennte Regelkreis eine gewisse "
         "Stabilitätsreserve aufweist.");
  const Tdynkomp_ziel ziel = dynkomp_modus(einstellregel);
  margen_eingabe_zeigen(275);
  wahl_zeigen({" PDT1 a", " PI a", " PID a"});
  regel_ergebnisse_loeschen();
  const Tbyte typen[4] = {0, typ_dynkomp_pdt1_a, typ_dynkomp_pi_a, typ_dynkomp_pid_a};
  for (int k = 1; k <= 3; ++k) ergebnis_kasten(k, 365 + 85 * k, typen[k]);

  // Each possible row with Kp 1 on the open loop, its gain for the margin; then each computed row closed.
  bool gerechnet[4] = {};
  for (int k = 1; k <= 3; ++k) {
    const std::vector<std::string> rot = dynkomp_reell_verweigerung(k);
    if (!rot.empty()) {
      rote_zeilen(k, rot);
      continue;
    }
    extended kp = 0;
    bool fehler = false;
    if (!dynkomp_reell_zeile_rechnen(k, ziel, kp, fehler)) {
      if (fehler) return abbruch();
      rote_zeilen(k, dynkomp_unerreichbar_zeilen(dynkomp_reell_name(k), ziel));
      continue;
    }
    gerechnet[k] = true;
    regel_ergebnis_p1[k] = kp;
    regel_ergebnis_p2[k] = strecke_zeitkonstanten[1];
    if (k == 3) regel_ergebnis_p3[k] = strecke_zeitkonstanten[2];
  }
  kreis_geschlossen = 1;
  for (int k = 1; k <= 3; ++k) {
    if (!gerechnet[k]) continue;
    const extended p1 = regel_ergebnis_p1[k], p2 = regel_ergebnis_p2[k], p3 = regel_ergebnis_p3[k];
    const bool ok = k == 1   ? zeile_einbauen(k, typen[k], {{1, p1}, {2, p2}, {3, 0}}, {1, 2, 3})
                    : k == 2 ? zeile_einbauen(k, typen[k], {{1, p1}, {2, p2}}, {1, 2})
                             : zeile_einbauen(k, typen[k], {{1, p1}, {2, p2}, {3, p3}}, {1, 2, 3});
    if (!ok) return abbruch();
  }
  seite_fertig();
}

void dynkomp_kompl() {
  seite_oeffnen(80, 70,
                "REGLER- EINSTELLUNG DURCH     D Y N A M I S C H E    K O M P E N S A T I O N     EINES KONJUGIERT "
                "KOMPLEXEN POLPAARES",
                80, 925, true, dynkomp_autoren);
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "EIGNUNG DER METHODE: Nur für schwingungsfähige Regelstrecken mit");
  c.text(180, 160, "wenigstens einem einfachen konjugiert komplexen Polpaar,");
  c.text(180, 175, "maximal einfachem I- Verhalten und");
  c.text(180, 190, "einer ausreichend großen Anzahl reeller Polstellen.");
  c.text(30, 215, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 235,
         "Die konjugiert komplexen Nullstellen des Reglers kompensieren das einfache, konjugiert komplexe Polpaar der "
         "Regelstrecke mit dem geringsten Dämpfungsgrad.");
  c.text(30, 250,
         "Die Reglerverstärkung kann von Ihnen so gewählt werden, dass der aufgetrennte Regelkreis eine gewisse "
         "Stabilitätsreserve aufweist.");
  const Tdynkomp_ziel ziel = dynkomp_modus(einstellregel);
  margen_eingabe_zeigen(325);
  wahl_zeigen({" PID b"});
  RG_regler_wahl->platzieren(870, 440, 120, 220);
  regel_ergebnisse_loeschen();
  // The box of the one row: its four value lines from y 575, the verdict at 590.
  ergebnis_kasten_y[1] = 565;
  letter_gothic();
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(20, 550, 840, 660);
  const Twahl_typ& t = typ_katalog[typ_dynkomp_pid_b];
  c.text(30, 590, t.typ + "-REGLER : ");
  c.text(130, 590, t.fkt1);
  c.text(130, 605, t.fkt2);
  c.text(130, 620, t.fkt3);

  const Tdynkomp_paar paar = dynkomp_kompl_paar_waehlen();
  if (!paar.rot.empty()) {
    rote_zeilen(1, paar.rot);
    return seite_fertig();
  }
  extended kp = 0, ki = 0, kd = 0;
  bool fehler = false;
  if (!dynkomp_kompl_rechnen(paar, ziel, kp, ki, kd, fehler)) {
    if (fehler) return abbruch();
    rote_zeilen(1, dynkomp_unerreichbar_zeilen("PID b", ziel));
    return seite_fertig();
  }
  regel_ergebnis_p1[1] = kp;
  regel_ergebnis_p2[1] = ki;
  regel_ergebnis_p3[1] = kd;
  kreis_geschlossen = 1;
  if (!zeile_einbauen(1, typ_dynkomp_pid_b, {{1, 1}, {2, kp}, {3, ki}, {4, kd}}, {1, 2, 3, 4})) return abbruch();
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

// The page of the rule again with the entered value, over the controller from before the page.
void rechnung_der_regel() {
  if (einstellregel.rfind("dynkomp_", 0) == 0) {
    regler_wiederherstellen();
    if (einstellregel.rfind("dynkomp_reell", 0) == 0) dynkomp_reell(); else dynkomp_kompl();
  } else {
    funktion_nicht_verfuegbar();
  }
}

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
  if (regel == "bo_w") {
    betragsoptimum_fuehrung();
  } else if (regel.rfind("dynkomp_", 0) == 0) {
    // The margins start from their defaults at every start from the menu.
    margen_vorgeben();
    if (regel.rfind("dynkomp_reell", 0) == 0) dynkomp_reell(); else dynkomp_kompl();
  } else {
    funktion_nicht_verfuegbar();
  }
}

}  // namespace zadov
