// Tuning rules on the main window: the dispatcher's start, the page frame with its rows, the take-over of a row,
// the entry panel's check and button, and the page of the magnitude optimum for reference behaviour.
#include "reglerentwurf/Ueinreg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QRadioButton>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Formular.h"
#include "reglerentwurf/Ueinreg_chr_kern.h"
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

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

// What every rule page does first: the controller saved, the block diagram's controls hidden, the menu locked
// until the page ends, and the canvas cleared with a plain pen.
leinwand& seite_vorbereiten() {
  regler_sichern();
  kreis_geschlossen = 1;
  blockfenster_verbergen();
  toleranz_modus = 0;
  plot_unterpanel_verbergen();
  Pregler_eingabe->verbergen();
  plot_statusleiste_verbergen();
  menue_sperren();
  wartende_seite_setzen(seite_ende);
  leinwand& c = lw();
  c.hintergrund_setzen(plot_fensterfarbe());
  c.loeschen();
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  return c;
}

// Step 1 and 2 of every page: saved controller, menu locked, canvas cleared, title with its double underline,
// author line, the result line with the crossed box of the behaviour the rule serves.
void seite_oeffnen(int titel_x, int titel_y, const std::string& titel, int strich_von, int strich_bis,
                   bool fuer_fuehrung,
                   const std::string& autor = "Regler- Parameter aus den Koeffizienten von Zähler und Nenner der "
                                              "Regelstrecke") {
  leinwand& c = seite_vorbereiten();
  arial(-14);
  c.text(titel_x, titel_y, titel);
  // The double underline spans the title as our font draws it, wider than the old desktop's.
  strich_bis = std::max(strich_bis, titel_x + c.text_breite(titel) + 2);
  linie(strich_von, 87, strich_bis, 87);
  linie(strich_von, 89, strich_bis, 89);
  arial(-12);
  c.text(30, 105, autor);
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

// Step 7: the page waits for the choice; a row without a valid result is not offered.
void seite_fertig() {
  for (int k = 1; k < RG_regler_wahl->anzahl() && k <= 4; ++k)
    RG_regler_wahl->knopf_von(k)->setEnabled(regel_ergebnis_gueltig[k]);
  lw().neu_zeichnen();
}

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

  Tbo_zeilen z =
      betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  bo_nullstellen_pruefen(z);
  // Row 1, I.
  if (!z.i_moeglich) {
    rote_zeile(1, "Hier ist   KEIN  I - REGLER  MÖGLICH ! [ Regelstrecke mit I -  Anteil ]");
  } else if (z.i_singulaer) {
    rote_zeile(1, "Hier ist   KEIN  I - REGLER  BERECHENBAR ! [ Bestimmungsgleichung singulär ]");
  } else if (z.i_nullstelle_langsam) {
    rote_zeile(1, "Hier ist   KEIN  I - REGLER  ANWENDBAR ! [ 3 a.) verletzt :  To >= T1 ]");
  } else {
    regel_ergebnis_p2[1] = z.ki1;
    if (!zeile_einbauen(1, typ_i, {{1, z.ki1}}, {1})) return abbruch();
  }
  // Row 2, PI b.
  if (!z.pi_moeglich) {
    rote_zeile(2, "Hier ist   KEIN  PI b - REGLER  MÖGLICH,  da der Grad der Strecke < 2 ist.");
  } else if (z.pi_singulaer) {
    rote_zeile(2, "Hier ist   KEIN  PI b - REGLER  BERECHENBAR ! [ Gleichungssystem singulär ]");
  } else if (z.pi_nullstelle_langsam) {
    rote_zeile(2, "Hier ist   KEIN  PI b - REGLER  ANWENDBAR ! [ 3 b.) verletzt :  To >= T2 ]");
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

// ---- Chien/Hrones/Reswick and Ziegler/Nichols -----------------------------------------------------------------

constexpr Tbyte kennwert_typ_p = 2, kennwert_typ_pi_a = 4, kennwert_typ_pid_a = 10;

// The text block of the CHR page: the box font made larger, its letters 7 pixels apart.
void letter_gothic_14() {
  schrift_setzen(lw().schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  lw().schrift.zelle = 7;
}

std::string kennwert_text(extended x) { return text_exponent(x, 5); }

// Failure of a search: its one box, then the abort path.
void kennwert_abbruch(const std::string& text) {
  meldung_fehler(text);
  abbruch();
}

void chr_einstellung() {
  const std::string& r = einstellregel;
  const Tchr_faktoren f = chr_faktoren(r);
  std::string variante;
  int strich_bis = 0;
  if (f.stoerung) {
    variante = f.stark ? "    FÜR  STÄRKER  GEDÄMPFTES STÖR- VERHALTEN" : "    FÜR  SCHWÄCHER  GEDÄMPFTES STÖR- VERHALTEN";
    strich_bis = f.stark ? 879 : 902;
  } else {
    variante = f.stark ? "    FÜR  STÄRKER  GEDÄMPFTES FÜHRUNGS- VERHALTEN"
                       : "    FÜR  SCHWÄCHER  GEDÄMPFTES FÜHRUNGS- VERHALTEN";
    strich_bis = f.stark ? 916 : 939;
  }
  seite_oeffnen(0, 70, "                         REGLER- EINSTELLUNGEN NACH     CHIEN / HRONES / RESWICK" + variante,
                97, strich_bis, !f.stoerung, "Nach K. L. Chien, J. A. Hrones und J. B. Reswick ( 1952 )");
  kreis_geschlossen = 1;
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "GEEIGNET FÜR REGELSTRECKEN :  Nur für aperiodische Strecken mit Ausgleich.");
  c.text(30, 170, "EINSCHRÄNKUNGEN :    Der Grad der Regelstrecke n muss  >= 2  sein.");
  c.text(30, 190, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 210,
         "Aus der Einheits- Sprungantwort  [ ESA ]  der Regelstrecke wird mit der Tangente im  Wendepunkt [ WP ]  eine "
         "( stark ) vereinfachte Ersatzfunktion ermittelt.");
  c.text(30, 225,
         "Die Ersatzfunktion besteht aus einer Totzeit [ genannt Verzugszeit, mit Tu bezeichnet ] und einem PT1- Glied "
         "[ Kennwerte:  Verstärkung K  und  Zeitkonstante ( Ausgleichszeit ) Tg ].");
  wahl_zeigen({" P", " PI a", " PID b"});
  regel_ergebnisse_loeschen();
  ergebnis_kasten(1, 450, kennwert_typ_p);
  ergebnis_kasten(2, 535, kennwert_typ_pi_a);
  ergebnis_kasten(3, 620, typ_pid_b);

  const Twendetangente w = wendetangente_berechnen(strecke_zaehler, strecke_nenner, akt_pole_re, akt_pole_im,
                                                   pol_vielfachheit, anzahl_pole_verschieden, akt_qz, akt_qn);
  if (!w.befund.ok()) {
    befund_zeigen(w.befund);
    return abbruch();
  }
  // No tangent (the ascent ran away, or no inflection lies within the search): nothing to divide by.
  if (!w.gefunden) return kennwert_abbruch("KEINE KONVERGENZ bei der iterativen Berechnung der Wendetangente");
  const Tchr_zeilen z = chr_zeilen_berechnen(r, w.k, w.tu, w.tg);

  const bool mit = einheiten_zeigen != 0;
  const std::string u = " " + zeit_einheit;
  letter_gothic_14();
  c.text(30, 260, "Ersatzgrössen zur angenäherten Beschreibung des Verhaltens der Regelstrecke:");
  c.text(30, 285, "Konstante  K = " + kennwert_text(w.k) + "       Verzugszeit  Tu =" + kennwert_text(w.tu) + (mit ? u : "    ") +
                      "       Ausgleichszeit  Tg =" + kennwert_text(w.tg) + (mit ? u : ""));
  c.text(30, 305, "WP der ESA bei  t =" + kennwert_text(w.t_w) + (mit ? u : "    ") + "   d{ESA}/dt|max =" + kennwert_text(w.g_max) +
                      (mit ? " 1/" + zeit_einheit : "      ") + "     Wert der ESA im WP = " + kennwert_text(w.h_w));
  c.text(30, 340, "Berechnung der Regler- Parameter:");
  auto kp_stueck = [](extended faktor) { return "Kp = " + text_festkomma(faktor, 0, 2) + "·Tg / ( Tu·K ) = "; };
  c.text(30, 365, kp_stueck(f.p) + kennwert_text(z.kp1));
  std::string tn_stueck;
  if (r == "chr_z_stark") tn_stueck = " ;  Tn = 4.0·Tu = ";
  if (r == "chr_z_schwach") tn_stueck = " ;  Tn = 2.3·Tu =";
  if (r == "chr_w_stark") tn_stueck = " ;  Tn = 1.2·Tg = ";
  if (r == "chr_w_schwach") tn_stueck = " ;  Tn = 1.0·Tg = ";
  c.text(30, 385, kp_stueck(f.pi) + kennwert_text(z.kp2) + tn_stueck + kennwert_text(z.tn2) + (mit ? u : ""));
  std::string ki_stueck, kd_stueck;
  if (r == "chr_z_stark") ki_stueck = " ;  Ki = Kp/(2.4·Tu) = ", kd_stueck = " ;  Kd = 0.42·Tu·Kp = ";
  if (r == "chr_z_schwach") ki_stueck = " ;  Ki = Kp/( 2.0·Tu ) = ", kd_stueck = " ;  Kd = 0.42·Tu·Kp = ";
  if (r == "chr_w_stark") ki_stueck = " ;  Ki = Kp/(1.0·Tg) = ", kd_stueck = " ;  Kd = 0.50·Tu·Kp = ";
  if (r == "chr_w_schwach") ki_stueck = " ;  Ki = Kp/(1.35·Tg) = ", kd_stueck = " ;  Kd = 0.47·Tu·Kp = ";
  c.text(30, 405, kp_stueck(f.pid) + kennwert_text(z.kp3) + ki_stueck + kennwert_text(z.ki3) + (mit ? " 1/" + zeit_einheit : "    ") +
                      kd_stueck + kennwert_text(z.kd3) + (mit ? u : (r == "chr_z_schwach" ? "    " : "")));

  letter_gothic();
  regel_ergebnis_p1[1] = z.kp1;
  if (!zeile_einbauen(1, kennwert_typ_p, {{1, z.kp1}}, {1})) return abbruch();
  regel_ergebnis_p1[2] = z.kp2;
  regel_ergebnis_p2[2] = z.tn2;
  if (!zeile_einbauen(2, kennwert_typ_pi_a, {{1, z.kp2}, {2, z.tn2}}, {1, 2})) return abbruch();
  regel_ergebnis_p1[3] = z.kp3;
  regel_ergebnis_p2[3] = z.ki3;
  regel_ergebnis_p3[3] = z.kd3;
  c.text(30, 660, "Kr = " + kennwert_text(1));
  if (!zeile_einbauen(3, typ_pid_b, {{1, 1}, {2, z.kp3}, {3, z.ki3}, {4, z.kd3}}, {2, 3, 4})) return abbruch();
  seite_fertig();
}

void ziegler_nichols() {
  seite_oeffnen(30, 70,
                "                         REGLER- EINSTELLUNGEN NACH    Z I E G L E R  und  N I C H O L S", 127, 570,
                false, "Nach J. G. Ziegler und N. B. Nichols ( 1942 )");
  kreis_geschlossen = 1;
  // The rule computes with W whatever the user chose; the saved input comes back on every way out.
  eingang_nr = eingang_w;
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "GEEIGNET FÜR REGELSTRECKEN :  PTn- Regelstrecken vom Grad  n >= 3.");
  c.text(30, 170, "EINSCHRÄNKUNGEN :    Keine weiteren.");
  c.text(30, 195, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 210,
         "Durch Variation der Verstärkung  Kp  eines P- Reglers wird der Regelkreis an die Stabilitätsgrenze gebracht.");
  c.text(30, 225,
         "Die dazu erforderliche Verstärkung  Kp_krit  wird für die Reglerdimensionierung ebenso benötigt, wie die "
         "Periodendauer  T_krit  der auftretenden Dauerschwingung.");
  c.text(30, 240, "Aus diesen beiden Kennwerten lassen sich die Regler- Parameter berechnen.");
  c.text(30, 260,
         "ACHTUNG: Die im Vergleich zur Literatur geänderten Faktoren beim PID- Regler ergeben sich durch die "
         "äquivalente Umrechnung in den Typ PID a  !");
  wahl_zeigen({" P", " PI a", " PID a"});
  regel_ergebnisse_loeschen();
  ergebnis_kasten(1, 450, kennwert_typ_p);
  ergebnis_kasten(2, 535, kennwert_typ_pi_a);
  ergebnis_kasten(3, 620, kennwert_typ_pid_a);

  sanduhr_ein();
  const Tzn_ergebnis e = ziegler_nichols_suchen();
  mauszeiger_zurueck();
  switch (e.fehler) {
    case zn_fehler::keiner:
      break;
    case zn_fehler::keine_konvergenz:
      return kennwert_abbruch("KEINE KONVERGENZ bei der iterativen Berechnung von   Kp_krit !");
    case zn_fehler::nicht_an_grenze:
      return kennwert_abbruch(
          "Der aktuelle Regelkreis kann durch einen  P- REGLER mit endlichem Kp\rN I C H T   an die Stabilitätsgrenze "
          "gebracht werden.\r\rDie gewünschte REGLER-DIMENSIONIERUNG ist deshalb  NICHT MÖGLICH.");
    case zn_fehler::grad_zu_hoch:
      return kennwert_abbruch("Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU HOCH  ist!");
    case zn_fehler::befund:
      befund_zeigen(e.befund);
      return abbruch();
  }
  const bool mit = einheiten_zeigen != 0;
  arial(-12);
  c.text(30, 300, "Eine ungedämpfte Eigenschwingung wird mit einem  P - REGLER  erreicht für  Kp krit = ");
  c.text(30, 320, "Die Periodendauer der dabei auftretenden ungedämpften Schwingung beträgt    T krit = ");
  letter_gothic();
  c.text(510, 300, kennwert_text(e.kp_krit));
  c.text(510, 320, kennwert_text(e.t_krit) + (mit ? " " + zeit_einheit : ""));

  const Tzn_zeilen z = zn_zeilen_berechnen(e.kp_krit, e.t_krit);
  const std::string sec = mit ? " sec" : "";
  c.text(30, 360, "    P- REGLER :   Kp = 0.50 · Kp_krit = " + kennwert_text(z.kp1));
  regel_ergebnis_p1[1] = z.kp1;
  if (!zeile_einbauen(1, kennwert_typ_p, {{1, z.kp1}}, {1})) return abbruch();
  c.text(30, 380, " PI a- REGLER :   Kp = 0.45 · Kp_krit = " + kennwert_text(z.kp2) + ";   Tn = 0.83 · T_krit = " + kennwert_text(z.tn2) + sec);
  regel_ergebnis_p1[2] = z.kp2;
  regel_ergebnis_p2[2] = z.tn2;
  if (!zeile_einbauen(2, kennwert_typ_pi_a, {{1, z.kp2}, {2, z.tn2}}, {1, 2})) return abbruch();
  c.text(30, 400, "PID a- REGLER :   Kp = 0.30 · Kp_krit = " + kennwert_text(z.kp3) + ";   Tn = 0.25 · T_krit = " + kennwert_text(z.tn3) +
                      sec + ";   Tv = 0.25 · T_krit = " + kennwert_text(z.tv3) + sec);
  regel_ergebnis_p1[3] = z.kp3;
  regel_ergebnis_p2[3] = z.tn3;
  regel_ergebnis_p3[3] = z.tv3;
  if (!zeile_einbauen(3, kennwert_typ_pid_a, {{1, z.kp3}, {2, z.tn3}, {3, z.tv3}}, {1, 2, 3})) return abbruch();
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

// ==== Pages of the rules with closed forms: magnitude optimum for disturbances, compensation controller,
// ==== symmetric optimum, T-sum rule

constexpr Tbyte typ_p = 2, typ_pi_a = 4, typ_pdt1_a = 7, typ_pid_a = 10, typ_pidt1_b = 11, typ_pidt1_c = 22;
const std::string text_stabil = "S T A B I L E S    V E R H A L T E N";
const std::string text_stabil_weit = "S T A B I  L E S    V E R H A L T E N";

void wahl_zeigen_bei(int oben, int hoehe, const std::vector<std::string>& zeilen) {
  wahl_zeigen(zeilen);
  RG_regler_wahl->platzieren(870, oben, 120, hoehe);
}

// Row k installed and tested like zeile_einbauen, with the value lines of the parameters gezeigt at the heights
// zeilen_y and the verdict at urteil_y. False after the box when the loop cannot be tested.
bool zeile_zeigen(int k, Tbyte typ, std::initializer_list<extended> werte, const std::vector<long>& gezeigt,
                  const std::vector<int>& zeilen_y, int urteil_y, const std::string& stabil_text = text_stabil,
                  bool grad_pruefen = true) {
  const Tzeilen_urteil u = regelzeile_pruefen(typ, werte, grad_pruefen);
  if (!u.gebaut) return false;
  if (u.grad_zu_hoch) {
    meldung_fehler("Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU HOCH  ist!");
    return false;
  }
  regel_ergebnis_gueltig[k] = true;
  leinwand& c = lw();
  letter_gothic();
  for (std::size_t i = 0; i < gezeigt.size() && i < zeilen_y.size(); ++i) {
    const std::string& name = typ_katalog[typ].partext[gezeigt[i]];
    c.text(370, zeilen_y[i], name + " = " + text_exponent(block_daten[block_regler].par[gezeigt[i]], 5) + einheit(name));
  }
  letter_gothic(u.stabil ? farbe_stabil : farbton_rot);
  c.text(550, urteil_y, u.stabil ? stabil_text : "I N S T A B I L E S     V E R H A L T E N");
  letter_gothic();
  return true;
}

// A result box of any height with the catalogue's formula lines from formel_y on; the title as the page writes it.
void kasten_bei(int k, int y, int hoehe, Tbyte typ, const std::string& titel, int formel_x, int formel_y) {
  ergebnis_kasten_y[k] = y;
  leinwand& c = lw();
  c.pinsel.stil = pinsel_stil::leer;
  letter_gothic();
  c.rechteck(20, y, 840, y + hoehe);
  const Twahl_typ& t = typ_katalog[typ];
  c.text(30, y + 10, titel);
  c.text(formel_x, formel_y, t.fkt1);
  c.text(formel_x, formel_y + 15, t.fkt2);
  c.text(formel_x, formel_y + 30, t.fkt3);
}

// ---- Magnitude optimum for disturbance behaviour ----

void betragsoptimum_stoerung() {
  seite_oeffnen(30, 70,
                "                         REGLER- EINSTELLUNGEN NACH DEM    B E T R A G S -  O P T I M U M    FÜR DIE   " +
                    eingang_name[2],
                127, 821, false);
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "EIGNUNG NUR FÜR REGELSTRECKEN :  Mit monoton fallendem Betragsverlauf, ohne Nullstellen im Endlichen");
  c.text(265, 160, "mit  reellen Polstellen  in der linken Halbebene.");
  c.text(30, 195, "EINSCHRÄNKUNGEN : Die Regelstrecke muss abhängig vom Typ des Reglers einen minimalen Grad n besitzen.");
  c.text(170, 210,
         "a.) Für den I- Regler nötig  : n >= 1.      b.) Für den  PI b- Regler nötig  : n >= 3.      c.) Für den PID "
         "b- Regler nötig : n >=3");
  c.text(30, 245, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 265, "Mit dieser Dimensionierung wird die Bandbreite des geschlossenen Regelkreises soweit als möglich "
                  "erhöht.");
  c.text(30, 280, "Dies gelingt umso besser, je mehr Parameter der Regler besitzt.");
  c.text(30, 300,
         "Es wird ein Betrags- Frequenzgang angestrebt, der bis zu möglichst hohen Frequenzen eine Steigung von + 20 "
         "dB / Dekade besitzt.");
  c.text(30, 315,
         "Die maximierte Bandbreite erhöht die Regelgeschwindigkeit und führt zu einem geringen maximalen Regelfehler "
         "in der Stör- Sprungantwort.");
  c.text(30, 330, "Diese Sprungantwort ist recht gut gedämpft und das Unterschwingen fällt relativ klein aus.");

  wahl_zeigen({" I", " PI b", "PID b"});
  regel_ergebnisse_loeschen();
  ergebnis_kasten(1, 450, typ_i);
  ergebnis_kasten(2, 535, typ_pi_b);
  ergebnis_kasten(3, 620, typ_pid_b);
  c.text(30, 535 + 40, "Kr = 1.000");
  c.text(30, 620 + 40, "Kr = 1.000");
  kreis_geschlossen = 1;

  // A numerator the cancellation removed: the formulas take the plant that remains.
  Tmp_polynom A = strecke_nenner, B = strecke_zaehler;
  int grad = strecke_nenner_grad;
  if (mp_polynom_grad(strecke_zaehler) > 0) gekuerzte_strecke(A, B, grad);
  const Tbo_z_zeilen z = betragsoptimum_stoerung_berechnen(A, B, anzahl_i_anteile, grad);
  if (z.i_gueltig) {
    regel_ergebnis_p2[1] = z.ki1;
    if (!zeile_einbauen(1, typ_i, {{1, z.ki1}}, {1})) return abbruch();
  } else {
    rote_zeile(1, z.i_anteil ? "Hier ist   KEIN  I - REGLER  MÖGLICH ! [ Regelstrecke mit I -  Anteil ]"
                             : "Bei der vorliegenden Regelstrecke ist   KEIN  I - REGLER  MÖGLICH !");
  }
  if (z.pi_gueltig) {
    regel_ergebnis_p1[2] = z.kp2;
    regel_ergebnis_p2[2] = z.ki2;
    if (!zeile_einbauen(2, typ_pi_b, {{1, 1}, {2, z.kp2}, {3, z.ki2}}, {2, 3})) return abbruch();
  } else {
    rote_zeile(2, "Bei der vorliegenden Regelstrecke ist   KEIN  PI b - REGLER  MÖGLICH !");
  }
  if (z.pid_gueltig) {
    regel_ergebnis_p1[3] = z.kp3;
    regel_ergebnis_p2[3] = z.ki3;
    regel_ergebnis_p3[3] = z.kd3;
    if (!zeile_einbauen(3, typ_pid_b, {{1, 1}, {2, z.kp3}, {3, z.ki3}, {4, z.kd3}}, {2, 3, 4})) return abbruch();
  } else {
    rote_zeile(3, "Bei der vorliegenden Regelstrecke ist   KEIN  PID b - REGLER  MÖGLICH !");
  }
  seite_fertig();
}

// ---- Compensation controller ----

// The page for T. A refused T leaves the page as it stands; a new T redraws it over the controller saved at the
// start (restored first, so that the page saves it again unchanged).
void kompensationsregler(extended T) {
  Tkomp_regler r;
  if (!kompensationsregler_berechnen(T, r)) return;
  if (RG_regler_wahl->ist_sichtbar()) regler_wiederherstellen();
  seite_oeffnen(80, 70, "BERECHNUNG EINES   K O M P E N S A T I O N S  -  R E G L E R S", 77, 506, true);
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "NUR GEEIGNET FÜR FOLGENDE REGELSTRECKEN :    PT1  oder  PT2.");
  c.text(30, 170, "EINSCHRÄNKUNGEN :    Keine weiteren.");
  c.text(30, 195, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 215,
         "Die Kennwerte eines  PIDT1 b- Reglers  werden hier so berechnet, dass im Falle einer PT1- Regelstrecke deren "
         "Polstelle durch die Nullstelle des Reglers und");
  c.text(30, 230, "im Falle einer PT2- Regelstrecke deren Polstellen durch die Nullstellen des Reglers kompensiert werden.");
  c.text(30, 250,
         "Für das  FÜHRUNGS- VERHALTEN  wird hier der  APERIODISCHE GRENZFALL  mit einem Doppelpol entsprechend der "
         "wählbaren Zeitkonstante  T   eingestellt.");

  wahl_zeigen_bei(440, 195, {" PIDT1 b"});
  regel_ergebnisse_loeschen();
  kasten_bei(1, 530, 100, typ_pidt1_b, typ_katalog[typ_pidt1_b].typ + "-REGLER : ", 110, 570);
  c.text(30, 600, "Kr = 1.000");
  Pregler_eingabe->platzieren(200, 300, 470, 135);
  Lueber->text_setzen("Eingabe der Zeitkonstante  T  für das Führungs- Verhalten");
  Lgroesse->text_setzen("T = ");
  Leinheit->text_setzen(einheiten_zeigen ? zeit_einheit : "");
  E_reg_eingabe->text_setzen(" " + text_exponent(T, 5));
  regel_eingabe_ok = true;
  Pregler_eingabe->zeigen();
  Pregler_eingabe->raise();

  regel_ergebnis_p1[1] = r.kp;
  regel_ergebnis_p2[1] = r.ki;
  regel_ergebnis_p3[1] = r.kd;
  regel_ergebnis_p4[1] = r.t1;
  // The plant is of degree 2 at most: no degree test.
  if (!zeile_zeigen(1, typ_pidt1_b, {1, r.kp, r.ki, r.kd, r.t1}, {2, 3, 4, 5}, {555, 570, 585, 600}, 570, text_stabil,
                    false))
    return abbruch();
  seite_fertig();
}

void kompensationsregler_starten() {
  kompensation_t = 1;
  kompensationsregler(kompensation_t);
  if (!RG_regler_wahl->ist_sichtbar()) blockschaltbild_zeichnen();
}

// ---- Symmetric optimum ----

void bedingung_zeigen(int y, bool erfuellt) {
  leinwand& c = lw();
  letter_gothic();
  c.text(550, y, "BEDINGUNG");
  letter_gothic(erfuellt ? farbe_stabil : farbton_rot);
  c.text(640, y, erfuellt ? "ERFÜLLT" : "NICHT  ERFÜLLT");
  letter_gothic();
}

void symmetrisches_optimum() {
  seite_oeffnen(30, 70,
                "                         REGLER- EINSTELLUNGEN NACH DEM    S Y M M E T R I S C H E N   O P T I M U M",
                127, 664, false);
  leinwand& c = lw();
  arial(-12);
  c.text(30, 145, "GEEIGNET FÜR REGELSTRECKEN :  PTn- oder ITn- Strecken mit reellen Polstellen.");
  c.text(30, 170,
         "EINSCHRÄNKUNGEN :   1. Bei Regelstrecken mit einer großen Zeitkonstante T1 und mehreren kleinen "
         "Zeitkonstanten T2, T3, T4, ..... ");
  c.text(170, 185,
         "ergibt sich bei einem PI a- Regler meist nur unter der Bedingung   T1 > 4 · ( T2 + T3 + T4 + .... )  eine "
         "sinnvolle Dimensionierung.");
  c.text(170, 205,
         "2. Bei Regelstrecken mit zwei großen Zeitkonstante T1, T2 und mehreren kleinen Zeitkonstanten T3, T4, T5, "
         "..... ");
  c.text(170, 220,
         "ergibt sich bei einem PID a- Regler meist nur unter der Bedingung   T1 > T2 > 8 · ( T3 + T4 + T5 + .... )  "
         "eine sinnvolle Dimensionierung.");
  c.text(30, 245, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 260,
         "Bei dieser Dimensionierung erfolgt keine Polkompensation der Regelstrecke durch die Nullstelle(n) des "
         "Reglers.");
  c.text(30, 275,
         "Man platziert statt dessen die Nullstelle(n) geometrisch symmetrisch zwischen der/den Polstelle(n), die die "
         "große(n) Zeitkonstante(n) verursachen");
  c.text(30, 290, "und der Gruppe der Polstellen, die zu den kleinen Zeitkonstanten führen.");

  wahl_zeigen_bei(425, 265, {" PI a", " PID a"});
  regel_ergebnisse_loeschen();
  ergebnis_kasten(1, 535, typ_pi_a);
  ergebnis_kasten(2, 620, typ_pid_a);

  const Tsymm_opt_zeilen z = symmetrisches_optimum_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile,
                                                             strecke_zeitkonstanten, anzahl_reelle_pole);
  kreis_geschlossen = 1;
  if (z.pi_gueltig) {
    regel_ergebnis_p1[1] = z.kp1;
    regel_ergebnis_p2[1] = z.tn1;
    if (!zeile_zeigen(1, typ_pi_a, {z.kp1, z.tn1}, {1, 2}, {545, 560}, 560, text_stabil_weit)) return abbruch();
  } else {
    rote_zeile(1, "Hier ist   KEIN  PI a - REGLER  BERECHENBAR ! [ Summe der Zeitkonstanten = 0 ]");
  }
  bedingung_zeigen(575, z.bedingung1);
  if (z.pid_gueltig) {
    regel_ergebnis_p1[2] = z.kp2;
    regel_ergebnis_p2[2] = z.tn2;
    regel_ergebnis_p3[2] = z.tv2;
    if (!zeile_zeigen(2, typ_pid_a, {z.kp2, z.tn2, z.tv2}, {1, 2, 3}, {630, 645, 660}, 645)) return abbruch();
  } else {
    rote_zeile(2, "Hier ist   KEIN  PID a - REGLER  BERECHENBAR ! [ Summe der Zeitkonstanten = 0 ]");
  }
  bedingung_zeigen(660, z.bedingung2);
  seite_fertig();
}

// ---- T-sum rule ----

// The opening of every page with this page's own header positions.
void tsumme_seite_oeffnen(bool schnell) {
  leinwand& c = seite_vorbereiten();
  arial(-12);
  c.text(149, 60,
         std::string("REGLER - EINSTELLUNGEN  NACH     DER  T - SUMMEN - REGEL ") +
             (schnell ? "    FÜR  SCHNELLES  EINSTELLEN" : "    FÜR  NORMALES  EINSTELLEN"));
  const int bis = schnell ? 722 : 716;
  linie(147, 77, bis, 77);
  linie(147, 79, bis, 79);
  c.text(30, 95, "Regler- Parameter aus der Summenzeitkonstante und der Verstärkung der Regelstrecke");
  const std::string vorspann = "ERGEBNIS :             ";
  c.text(30, 115, "ERGEBNIS :");
  c.text(30 + c.text_breite(vorspann), 115, "Günstiges Führungs- Verhalten");
  c.text(497, 115, "Günstiges Verhalten für Störung am Eingang der Regelstrecke");
  c.rechteck(110, 115, 123, 128);
  c.rechteck(470, 115, 483, 128);
  c.stift.breite = 2;
  linie(111, 116, 122, 127);
  linie(111, 127, 122, 115);
  c.stift.breite = 1;
}

void tsumme_regel(bool schnell) {
  Ttsumme_zeilen z;
  if (!tsumme_berechnen(schnell, strecke_nenner, strecke_zaehler, t_summe, z)) {
    blockschaltbild_zeichnen();
    return;
  }
  tsumme_seite_oeffnen(schnell);
  leinwand& c = lw();
  const std::string u = einheiten_zeigen ? " " + zeit_einheit : "";
  auto e = [](extended x) { return text_exponent(x, 5); };
  auto name = [](Tbyte typ) { return typ_katalog[typ].typ + "-REGLER:"; };
  arial(-12);
  c.text(30, 135,
         schnell ? "GEEIGNETE REGELSTRECKEN :  Stabile, aperiodische Strecken mit Ausgleich und ähnliches Verhalten wie "
                   "Grad  1 oder 2."
                 : "GEEIGNETE REGELSTRECKEN :  Stabile, aperiodische Strecken mit Ausgleich vom Grad  n >= 2.");
  c.text(30, 155, "ALLGEMEINE ANMERKUNGEN ZU DIESER METHODE :");
  c.text(30, 170,
         "Aus der Übertragungs- Funktion der Regelstrecke wird die  \"Summenzeitkonstante\"  T ges   berechnet gemäß   "
         "T ges = Summe [ T pol i ] - Summe [ T null j ]");
  c.text(30, 185,
         "mit   T pol i = Zeitkonstante der Polstelle i  ;   T null j = Zeitkonstante der Nullstelle j    und die   "
         "Konstante  K    ermittelt.");
  arial(-14);
  c.text(30, 205,
         "KENNGRÖSSEN  DER  REGELSTRECKE :  Konstante  K = " + e(z.k) + "      Summenzeitkonstante  T ges = " +
             e(z.t_ges) + u);
  c.text(30, schnell ? 245 : 225, "BERECHNUNG  DER  REGLER-PARAMETER :");
  arial(-12);
  const int letzte = z.anzahl;
  if (!schnell) {
    c.text(30, 250, name(typ_p));
    c.text(140, 250, "Kp = 1/K = " + e(z.p1[1]));
    c.text(30, 270, name(typ_pdt1_a));
    c.text(140, 270, "Kp = 1/K = " + e(z.p1[2]) + ";");
    c.text(310, 270, "Tv = 0.333·T ges = " + e(z.p2[2]) + u);
    c.text(590, 270, "T1 = " + e(0) + u);
    c.text(30, 290, name(typ_pi_a));
    c.text(140, 290, "Kp = 0.5/K = " + e(z.p1[3]) + ";");
    c.text(310, 290, "Tn = 0.500·T ges = " + e(z.p2[3]) + u);
    c.text(30, 310, name(typ_pidt1_c));
    c.text(140, 310, "Kr = 1/K = " + e(z.p1[4]) + ";");
    c.text(310, 310, "Tn = 0.660·T ges = " + e(z.p2[4]) + u + " = 1/Ki ;");
    c.text(590, 310, "Tv = 0.167·T ges = " + e(z.p3[4]) + u + " = Kd");
  } else {
    c.text(30, 290, name(typ_pi_a));
    c.text(140, 290, "Kp = 1/K = " + e(z.p1[1]) + ";");
    c.text(310, 290, "Tn = 0.700·T ges = " + e(z.p2[1]) + u);
    c.text(30, 310, name(typ_pidt1_c));
    c.text(140, 310, "Kr = 2/K = " + e(z.p1[2]) + ";");
    c.text(310, 310, "Tn = 0.800·T ges = " + e(z.p2[2]) + u + " = 1/Ki ;");
    c.text(590, 310, "Tv = Kd = 0.194·T ges = " + e(z.p3[2]) + u + " = Kd");
  }
  c.text(590, 330, "T1 = Tv / 5 = " + e(z.p3[letzte] / 5) + u);

  if (!schnell)
    wahl_zeigen_bei(260, 430, {" P", " PDT1 a", " PI a", " PIDT1 c"});
  else
    wahl_zeigen_bei(425, 265, {" PI a", " PIDT1 c"});
  regel_ergebnisse_loeschen();
  auto kasten = [](int k, int y, Tbyte typ) {
    const bool lang = typ == typ_pidt1_c;
    kasten_bei(k, y, lang ? 85 : 65, typ, typ_katalog[typ].typ + " - REGLER : ", 130, lang ? y + 25 : y + 10);
  };
  std::vector<Tbyte> typen = schnell ? std::vector<Tbyte>{typ_pi_a, typ_pidt1_c}
                                     : std::vector<Tbyte>{typ_p, typ_pdt1_a, typ_pi_a, typ_pidt1_c};
  const int y0 = schnell ? 525 : 365;
  for (int k = 1; k <= letzte; ++k) kasten(k, y0 + 80 * (k - 1), typen[static_cast<std::size_t>(k - 1)]);

  for (int k = 1; k <= letzte; ++k) {
    const int y = ergebnis_kasten_y[k];
    const Tbyte typ = typen[static_cast<std::size_t>(k - 1)];
    const extended p1 = z.p1[k], p2 = z.p2[k], p3 = z.p3[k];
    regel_ergebnis_p1[k] = p1;
    regel_ergebnis_p2[k] = p2;
    regel_ergebnis_p3[k] = p3;
    bool ok = true;
    if (typ == typ_p)
      ok = zeile_zeigen(k, typ, {p1}, {1}, {y + 25}, y + 25, text_stabil_weit);
    else if (typ == typ_pdt1_a)
      ok = zeile_zeigen(k, typ, {p1, p2, 0}, {1, 2, 3}, {y + 10, y + 25, y + 40}, y + 25);
    else if (typ == typ_pi_a)
      ok = zeile_zeigen(k, typ, {p1, p2}, {1, 2}, {y + 10, y + 25}, y + 25);
    else
      ok = zeile_zeigen(k, typ, {p1, 1, 1 / p2, p3, p3 / 5}, {1, 2, 3, 4, 5}, {y + 5, y + 20, y + 35, y + 50, y + 65},
                        y + 30);
    if (!ok) return abbruch();
  }
  seite_fertig();
}

// ---- Choice, entry panel -------------------------------------------------------------------------------------

// A row whose values a data set could not keep: its box, and the page waits on with the row as it was.
void zeile_nicht_speicherbar(std::int16_t fehler, long nummer) {
  if (fehler != 0) {
    parameter_fehler_melden(block_regler, fehler);
    return;
  }
  const Tblock_daten& b = block_daten[block_regler];
  meldung_fehler("\rDER WERT VON  " + typ_katalog[b.typ].partext[nummer] + "  LÄGE AUSSERHALB DES ZULÄSSIGEN " +
                 "WERTEBEREICHES\r\r" + text_exponent(-parameter_grenze, 7) + "  <=  " +
                 typ_katalog[b.typ].partext[nummer] + "  <=  " + text_exponent(parameter_grenze, 7) +
                 "\r\rDER REGLER WIRD NICHT ÜBERNOMMEN.\r");
}

void rg_wahl_click() {
  const int k = RG_regler_wahl->index();
  const Tblock_daten zeile_vorher = block_daten[block_regler];
  const Tbyte eingang_vorher = eingang_nr, text_gesetzt_vorher = regler_einstellung_text_gesetzt;
  const std::string text_vorher = regler_einstellung_text;
  // " Nein", or a row that was not computed (the take-over changes nothing then).
  if (k < 1 || k > 4 || !regel_zeile_uebernehmen(einstellregel, k)) {
    regler_einstellung_text_gesetzt = 0;
    regler_einstellung_text.clear();
    einstellung_schliessen();
    return;
  }
  std::int16_t fehler = 0;
  long nummer = 0;
  if (!block_fuer_datensatz(block_regler, fehler, nummer)) {
    zeile_nicht_speicherbar(fehler, nummer);
    block_daten[block_regler] = zeile_vorher;
    eingang_nr = eingang_vorher;
    regler_einstellung_text_gesetzt = text_gesetzt_vorher;
    regler_einstellung_text = text_vorher;
    RG_regler_wahl->still_setzen(-1);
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
    // The only other key with an entered value (eingabe_bereich).
    kompensationsregler(kompensation_t);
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
  // Arial in its own widths: a fixed-pitch request for Arial still gave Arial on the old desktop, and our
  // fixed-pitch face would cut the last digit of " 6.02060E+000" in the 105-pixel edit.
  E_reg_eingabe->schrift_setzen(schrift_daten{"Arial", schrift_abstand::variabel, 0x000000, -13});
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
  // Escape on a rule page takes the way of " Nein": the focused edit's check as before a click, then the
  // saved controller back and the block diagram. Other keys go on to the window's handler.
  if (formular* f = formular_von(flaeche)) {
    f->bei_taste = [weiter = f->bei_taste](int& taste) {
      if (taste == 27 && RG_regler_wahl->ist_sichtbar()) {
        taste = 0;
        if (!eingabe_pruefung_vor_klick(RG_regler_wahl, false)) return;
        regler_einstellung_text_gesetzt = 0;
        regler_einstellung_text.clear();
        einstellung_schliessen();
        return;
      }
      if (weiter) weiter(taste);
    };
  }
}

void einstellregel_starten(const std::string& regel) {
  if (!einstellregel_pruefen(regel)) {
    blockschaltbild_zeichnen();
    return;
  }
  if (regel == "bo_w") {
    betragsoptimum_fuehrung();
  } else if (regel.rfind("chr_", 0) == 0) {
    chr_einstellung();
  } else if (regel == "zn") {
    ziegler_nichols();
  } else if (regel.rfind("dynkomp_", 0) == 0) {
    // The margins start from their defaults at every start from the menu.
    margen_vorgeben();
    if (regel.rfind("dynkomp_reell", 0) == 0) dynkomp_reell(); else dynkomp_kompl();
  } else if (regel == "bo_z") {
    betragsoptimum_stoerung();
  } else if (regel == "komp_reg") {
    kompensationsregler_starten();
  } else if (regel == "symm_opt") {
    symmetrisches_optimum();
  } else if (regel == "tsumme_normal" || regel == "tsumme_schnell") {
    tsumme_regel(regel == "tsumme_schnell");
  } else {
    // The menu sets only the seventeen keys, and the dispatcher's checks refuse any other: a fault of the
    // program's build.
    std::fprintf(stderr, "ZADOV: keine Seite für die Einstellregel \"%s\"\n", regel.c_str());
    std::abort();
  }
}

}  // namespace zadov
