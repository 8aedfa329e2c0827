// Tuning rules on the main window: each rule as a row of the rule table (its page as data, start, redraw with
// an entered value), the page frame with its result rows, the take-over of a row and the entry panel.
#include "reglerentwurf/Ueinreg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QRadioButton>

#include "darstellung/Uallgemein.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Formular.h"
#include "reglerentwurf/Ueinreg_chr_kern.h"
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"
#include "reglerentwurf/Ueinreg_seiten_kern.h"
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

// The text block of the CHR page: the box font made larger, its letters 7 pixels apart.
void letter_gothic_14() {
  schrift_setzen(lw().schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  lw().schrift.zelle = 7;
}

void linie(int x1, int y1, int x2, int y2) {
  lw().bewegen(x1, y1);
  lw().linie(x2, y2);
}

std::string e5(extended x) { return text_exponent(x, 5); }

const std::string text_instabil = "I N S T A B I L E S     V E R H A L T E N";
const std::string text_grad_zu_hoch =
    "Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU HOCH  ist!";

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

// Failure of a search: its one box, then the abort path.
void kennwert_abbruch(const std::string& text) {
  meldung_fehler(text);
  abbruch();
}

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

void kopf_zeichnen(const Tseiten_kopf& k) {
  leinwand& c = seite_vorbereiten();
  const int d = k.hoch;
  arial(k.titel_hoehe);
  c.text(k.titel_x, 70 - d, k.titel);
  // The double underline spans the title as our font draws it, wider than the old desktop's.
  const int bis = k.titel_hoehe == -14 ? std::max(k.strich_bis, k.titel_x + c.text_breite(k.titel) + 2) : k.strich_bis;
  linie(k.strich_von, 87 - d, bis, 87 - d);
  linie(k.strich_von, 89 - d, bis, 89 - d);
  arial(-12);
  c.text(30, 105 - d, k.autor);
  // One line whose blanks leave room for the tick box: its words are drawn where the whole line puts them.
  const std::string vorspann = "ERGEBNIS :             ";
  c.text(30, 125 - d, "ERGEBNIS :");
  c.text(30 + c.text_breite(vorspann), 125 - d, "Günstiges Führungs- Verhalten");
  c.text(497, 125 - d, "Günstiges Verhalten für Störung am Eingang der Regelstrecke");
  c.rechteck(110, 125 - d, 123, 138 - d);
  c.rechteck(470, 125 - d, 483, 138 - d);
  c.stift.breite = 2;
  const int x = k.fuer_fuehrung ? 111 : 471;
  linie(x, 126 - d, x + 11, 137 - d);
  linie(x, 137 - d, x + 11, 125 - d);
  c.stift.breite = 1;
}

// One result box with the catalogue's name and formula lines of the row's type.
void kasten_zeichnen(int k, const Treihe& r) {
  ergebnis_kasten_y[k] = r.y;
  leinwand& c = lw();
  c.pinsel.stil = pinsel_stil::leer;
  letter_gothic();
  c.rechteck(20, r.y - r.oben, 840, r.y - r.oben + r.hoehe);
  const Twahl_typ& t = typ_katalog[r.typ];
  c.text(30, r.y + r.titel_dy, t.typ + (r.titel_weit ? " - REGLER : " : "-REGLER : "));
  c.text(r.formel_x, r.y + r.formel_dy, t.fkt1);
  c.text(r.formel_x, r.y + r.formel_dy + 15, t.fkt2);
  c.text(r.formel_x, r.y + r.formel_dy + 30, t.fkt3);
  if (!r.kr.empty()) c.text(30, r.y + r.kr_dy, r.kr);
}

// Steps 1 to 5 of every page: head, fixed text (then the entry panel of a margin rule), the choice of the rows,
// the result store cleared, the boxes.
leinwand& seite_zeigen(const Tregel_seite& s, void (*nach_text)() = nullptr) {
  kopf_zeichnen(s.kopf);
  leinwand& c = lw();
  arial(-12);
  seite_zeichnen(c, s.text);
  if (nach_text) nach_text();
  RG_regler_wahl->titel_setzen("  Übernehmen ?  ");
  RG_regler_wahl->platzieren(870, 340, 120, 350);
  std::vector<std::string> eintraege = {" Nein"};
  for (const Treihe& r : s.reihen) eintraege.push_back(r.wahl);
  RG_regler_wahl->eintraege_setzen(eintraege);
  RG_regler_wahl->zeigen();
  RG_regler_wahl->nach_vorn();
  if (s.wahl_oben != 340 || s.wahl_hoehe != 350) RG_regler_wahl->platzieren(870, s.wahl_oben, 120, s.wahl_hoehe);
  regel_ergebnisse_loeschen();
  for (std::size_t k = 0; k < s.reihen.size(); ++k) kasten_zeichnen(static_cast<int>(k) + 1, s.reihen[k]);
  return c;
}

void rote_zeile(int k, const std::string& text) {
  letter_gothic(farbton_rot);
  lw().text(370, ergebnis_kasten_y[k] + 25, text);
  letter_gothic();
}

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

// The unit of a value line by the parameter's name.
std::string einheit(const std::string& name) {
  if (!einheiten_zeigen) return "";
  if (name == "Ki") return " 1/" + zeit_einheit;
  if (name == "Kd" || name == "Tn" || name == "Tv" || name == "T1") return " " + zeit_einheit;
  return "";
}

// Step 6: row k installed as block 6 with its parameters, the closed loop built and tested by Routh, the values
// and the verdict shown. False after the box when the loop cannot be tested (the caller takes the abort path).
// The core's row test takes the parameters as a braced list; a row sets one to five of them.
Tzeilen_urteil reihe_pruefen(const Treihe& r, const std::vector<extended>& p) {
  switch (p.size()) {
    case 1: return regelzeile_pruefen(r.typ, {p[0]}, r.grad_pruefen);
    case 2: return regelzeile_pruefen(r.typ, {p[0], p[1]}, r.grad_pruefen);
    case 3: return regelzeile_pruefen(r.typ, {p[0], p[1], p[2]}, r.grad_pruefen);
    case 4: return regelzeile_pruefen(r.typ, {p[0], p[1], p[2], p[3]}, r.grad_pruefen);
    default: return regelzeile_pruefen(r.typ, {p.at(0), p.at(1), p.at(2), p.at(3), p.at(4)}, r.grad_pruefen);
  }
}

bool zeile_zeigen(int k, const Treihe& r, const std::vector<extended>& par) {
  const Tzeilen_urteil u = reihe_pruefen(r, par);
  if (!u.gebaut) return false;
  if (u.grad_zu_hoch) {
    meldung_fehler(text_grad_zu_hoch);
    return false;
  }
  regel_ergebnis_gueltig[k] = true;
  const int y = ergebnis_kasten_y[k];
  const int dy = r.werte_dy != 0 ? r.werte_dy : r.gezeigt.size() == 1 ? 25 : 10;
  leinwand& c = lw();
  letter_gothic();
  for (std::size_t i = 0; i < r.gezeigt.size(); ++i) {
    const std::string& name = typ_katalog[r.typ].partext[r.gezeigt[i]];
    c.text(370, y + dy + 15 * static_cast<int>(i),
           name + " = " + e5(block_daten[block_regler].par[r.gezeigt[i]]) + einheit(name));
  }
  letter_gothic(u.stabil ? farbe_stabil : farbton_rot);
  c.text(550, y + r.urteil_dy, u.stabil ? *r.stabil : text_instabil);
  letter_gothic();
  return true;
}

// Row k's values into the result store, from which a click takes the row over.
void ablage_setzen(int k, const Tzeilen_wert& w) {
  regel_ergebnis_p1[k] = w.ablage[0];
  regel_ergebnis_p2[k] = w.ablage[1];
  regel_ergebnis_p3[k] = w.ablage[2];
  regel_ergebnis_p4[k] = w.ablage[3];
}

// Step 6 for every row in turn, step 7 the page waiting for the choice; a row without a valid result is not
// offered. False when a row could not be tested: the page is left by the abort path.
bool reihen_zeigen(const Tregel_seite& s, const std::vector<Tzeilen_wert>& w) {
  for (std::size_t i = 0; i < s.reihen.size() && i < w.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (w[i].grund > 0) {
      rote_zeile(k, s.reihen[i].rot[static_cast<std::size_t>(w[i].grund - 1)]);
    } else if (!w[i].rot.empty()) {
      rote_zeilen(k, w[i].rot);
    } else {
      ablage_setzen(k, w[i]);
      if (!zeile_zeigen(k, s.reihen[i], w[i].par)) {
        abbruch();
        return false;
      }
    }
  }
  for (int k = 1; k < RG_regler_wahl->anzahl() && k <= 4; ++k)
    RG_regler_wahl->knopf_von(k)->setEnabled(regel_ergebnis_gueltig[k]);
  lw().neu_zeichnen();
  return true;
}

// ---- The pages ------------------------------------------------------------------------------------------------

void betragsoptimum_fuehrung(const Tregel_seite& s) {
  seite_zeigen(s);
  Tbo_zeilen z =
      betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  bo_nullstellen_pruefen(z);
  reihen_zeigen(s, bo_w_werte(z));
}

void betragsoptimum_stoerung(const Tregel_seite& s) {
  seite_zeigen(s);
  // A numerator the cancellation removed: the formulas take the plant that remains.
  Tmp_polynom A = strecke_nenner, B = strecke_zaehler;
  int grad = strecke_nenner_grad;
  if (mp_polynom_grad(strecke_zaehler) > 0) gekuerzte_strecke(A, B, grad);
  reihen_zeigen(s, bo_z_werte(betragsoptimum_stoerung_berechnen(A, B, anzahl_i_anteile, grad)));
}

void chr_einstellung(const Tregel_seite& s) {
  leinwand& c = seite_zeigen(s);
  const Twendetangente w = wendetangente_berechnen(strecke_zaehler, strecke_nenner, akt_pole_re, akt_pole_im,
                                                   pol_vielfachheit, anzahl_pole_verschieden, akt_qz, akt_qn);
  if (!w.befund.ok()) {
    befund_zeigen(w.befund);
    return abbruch();
  }
  // No tangent (the ascent ran away, or no inflection lies within the search): nothing to divide by.
  if (!w.gefunden) return kennwert_abbruch("KEINE KONVERGENZ bei der iterativen Berechnung der Wendetangente");
  const Tchr_zeilen z = chr_zeilen_berechnen(einstellregel, w.k, w.tu, w.tg);
  letter_gothic_14();
  seite_zeichnen(c, chr_kennwerte_text(einstellregel, w, z));
  letter_gothic();
  c.text(30, 660, "Kr = " + e5(1));
  reihen_zeigen(s, chr_werte(z));
}

void ziegler_nichols(const Tregel_seite& s) {
  leinwand& c = seite_zeigen(s);
  // The rule computes with W whatever the user chose; the saved input comes back on every way out.
  eingang_nr = eingang_w;
  sanduhr_ein();
  const Tzn_ergebnis e = ziegler_nichols_suchen();
  mauszeiger_zurueck();
  switch (e.fehler) {
    case zn_fehler::keiner: break;
    case zn_fehler::keine_konvergenz:
      return kennwert_abbruch("KEINE KONVERGENZ bei der iterativen Berechnung von   Kp_krit !");
    case zn_fehler::nicht_an_grenze:
      return kennwert_abbruch(
          "Der aktuelle Regelkreis kann durch einen  P- REGLER mit endlichem Kp\rN I C H T   an die Stabilitätsgrenze "
          "gebracht werden.\r\rDie gewünschte REGLER-DIMENSIONIERUNG ist deshalb  NICHT MÖGLICH.");
    case zn_fehler::grad_zu_hoch: return kennwert_abbruch(text_grad_zu_hoch);
    case zn_fehler::befund: befund_zeigen(e.befund); return abbruch();
  }
  arial(-12);
  c.text(30, 300, "Eine ungedämpfte Eigenschwingung wird mit einem  P - REGLER  erreicht für  Kp krit = ");
  c.text(30, 320, "Die Periodendauer der dabei auftretenden ungedämpften Schwingung beträgt    T krit = ");
  letter_gothic();
  const Tzn_zeilen z = zn_zeilen_berechnen(e.kp_krit, e.t_krit);
  seite_zeichnen(c, zn_kennwerte_text(e, z));
  reihen_zeigen(s, zn_werte(z));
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
  E_reg_eingabe->text_setzen(" " + e5(db ? a_rand_db : faktor ? a_rand_faktor : phi_rand));
  regel_eingabe_ok = true;
  Pregler_eingabe->platzieren(200, oben, 470, 135);
  Pregler_eingabe->zeigen();
  Pregler_eingabe->nach_vorn();
}

void dynkomp_reell(const Tregel_seite& s) {
  const Tdynkomp_ziel ziel = dynkomp_modus(einstellregel);
  seite_zeigen(s, [] { margen_eingabe_zeigen(275); });
  // Each possible row with Kp 1 on the open loop, its gain for the margin; then each computed row closed.
  std::vector<Tzeilen_wert> w(3);
  for (int k = 1; k <= 3; ++k) {
    Tzeilen_wert& z = w[static_cast<std::size_t>(k - 1)];
    z.rot = dynkomp_reell_verweigerung(k);
    if (!z.rot.empty()) continue;
    extended kp = 0;
    bool fehler = false;
    if (!dynkomp_reell_zeile_rechnen(k, ziel, kp, fehler)) {
      if (fehler) return abbruch();
      z.rot = dynkomp_unerreichbar_zeilen(dynkomp_reell_name(k), ziel);
      continue;
    }
    // Stored at once: a later row's failed search leaves the rows before it in the store.
    z = dynkomp_reell_wert(k, kp);
    ablage_setzen(k, z);
  }
  kreis_geschlossen = 1;
  reihen_zeigen(s, w);
}

void dynkomp_kompl(const Tregel_seite& s) {
  const Tdynkomp_ziel ziel = dynkomp_modus(einstellregel);
  seite_zeigen(s, [] { margen_eingabe_zeigen(325); });
  const Tdynkomp_paar paar = dynkomp_kompl_paar_waehlen();
  Tzeilen_wert w;
  w.rot = paar.rot;
  extended kp = 0, ki = 0, kd = 0;
  bool fehler = false;
  if (w.rot.empty() && !dynkomp_kompl_rechnen(paar, ziel, kp, ki, kd, fehler)) {
    if (fehler) return abbruch();
    w.rot = dynkomp_unerreichbar_zeilen("PID b", ziel);
  }
  if (w.rot.empty()) {
    w = dynkomp_kompl_wert(kp, ki, kd);
    kreis_geschlossen = 1;
  }
  reihen_zeigen(s, {w});
}

// The page for T. A new T redraws it over the controller saved at the start (restored first, so that the page
// saves it again unchanged). A T that gives no controller (its box says why) redraws the page without a row:
// no row of an earlier T stands beside it, the field keeps it selected for its repair, and the row and its
// take-over come back with a T that gives one. From the menu such a T opens no page (the starter returns).
void kompensationsregler(const Tregel_seite& s, extended T) {
  Tkomp_regler r;
  const bool berechnet = kompensationsregler_berechnen(T, r);
  const bool seite_steht = RG_regler_wahl->ist_sichtbar();
  if (!berechnet && !seite_steht) return;
  if (seite_steht) regler_wiederherstellen();
  seite_zeigen(s);
  Pregler_eingabe->platzieren(200, 300, 470, 135);
  Lueber->text_setzen("Eingabe der Zeitkonstante  T  für das Führungs- Verhalten");
  Lgroesse->text_setzen("T = ");
  Leinheit->text_setzen(einheiten_zeigen ? zeit_einheit : "");
  E_reg_eingabe->text_setzen(" " + e5(T));
  regel_eingabe_ok = true;
  Pregler_eingabe->zeigen();
  Pregler_eingabe->nach_vorn();
  if (berechnet) {
    reihen_zeigen(s, komp_werte(r));
    return;
  }
  reihen_zeigen(s, {});
  E_reg_eingabe->fokussieren();
}

void bedingung_zeigen(int y, bool erfuellt) {
  leinwand& c = lw();
  letter_gothic();
  c.text(550, y, "BEDINGUNG");
  letter_gothic(erfuellt ? farbe_stabil : farbton_rot);
  c.text(640, y, erfuellt ? "ERFÜLLT" : "NICHT  ERFÜLLT");
  letter_gothic();
}

void symmetrisches_optimum(const Tregel_seite& s) {
  seite_zeigen(s);
  const Tsymm_opt_zeilen z = symmetrisches_optimum_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile,
                                                             strecke_zeitkonstanten, anzahl_reelle_pole);
  kreis_geschlossen = 1;
  bedingung_zeigen(575, z.bedingung1);
  bedingung_zeigen(660, z.bedingung2);
  reihen_zeigen(s, symm_werte(z));
}

// The T-sum page: the plant's figures and the formulas with their values above the rows.
void tsumme_regel(const Tregel_seite& s) {
  const bool schnell = einstellregel == "tsumme_schnell";
  Ttsumme_zeilen z;
  if (!tsumme_berechnen(schnell, strecke_nenner, strecke_zaehler, t_summe, z)) {
    blockschaltbild_zeichnen();
    return;
  }
  leinwand& c = seite_zeigen(s);
  arial(-12);
  seite_zeichnen(c, tsumme_kennwerte_text(s, z));
  reihen_zeigen(s, tsumme_werte(z, s));
}

// ---- The rule table ---------------------------------------------------------------------------------------

// The margin's other form after an entry of one.
void faktor_aus_db() { a_rand_faktor = std::pow(10.0L, a_rand_db / 20); }
void db_aus_faktor() { a_rand_db = 20 * std::log10(a_rand_faktor); }

// The margins start from their defaults at every start from the menu.
void dynkomp_reell_starten(const Tregel_seite& s) {
  a_rand_faktor = 2, db_aus_faktor(), phi_rand = 45;
  dynkomp_reell(s);
}
void dynkomp_kompl_starten(const Tregel_seite& s) {
  a_rand_faktor = 2, db_aus_faktor(), phi_rand = 45;
  dynkomp_kompl(s);
}
// The page again with the entered margin, over the controller from before the page.
void dynkomp_reell_neu(const Tregel_seite& s) {
  regler_wiederherstellen();
  dynkomp_reell(s);
}
void dynkomp_kompl_neu(const Tregel_seite& s) {
  regler_wiederherstellen();
  dynkomp_kompl(s);
}
void kompensationsregler_starten(const Tregel_seite& s) {
  kompensation_t = 1;
  kompensationsregler(s, kompensation_t);
  if (!RG_regler_wahl->ist_sichtbar()) blockschaltbild_zeichnen();
}
void kompensationsregler_neu(const Tregel_seite& s) { kompensationsregler(s, kompensation_t); }

// A rule: its key, its page as data, what starts the page from the menu (after the dispatcher's checks), and
// for a rule with an entered value the page again with the value, the value's range and store, and the store's
// other form brought along.
struct Tregel {
  const char* schluessel;
  Tregel_seite (*seite)(const std::string& regel);
  void (*starten)(const Tregel_seite& s);
  void (*neu_rechnen)(const Tregel_seite& s) = nullptr;
  extended minimum = 0, maximum = 0;
  extended* wert = nullptr;
  void (*umrechnen)() = nullptr;
};

const Tregel regeln[] = {
    {"bo_w", bo_w_seite, betragsoptimum_fuehrung},
    {"bo_z", bo_z_seite, betragsoptimum_stoerung},
    {"chr_w_stark", chr_seite, chr_einstellung},
    {"chr_w_schwach", chr_seite, chr_einstellung},
    {"chr_z_stark", chr_seite, chr_einstellung},
    {"chr_z_schwach", chr_seite, chr_einstellung},
    {"zn", zn_seite, ziegler_nichols},
    {"dynkomp_reell_ard_db", dynkomp_reell_seite, dynkomp_reell_starten, dynkomp_reell_neu, 0, 40, &a_rand_db,
     faktor_aus_db},
    {"dynkomp_reell_ard_faktor", dynkomp_reell_seite, dynkomp_reell_starten, dynkomp_reell_neu, 1, 100, &a_rand_faktor,
     db_aus_faktor},
    {"dynkomp_reell_phird", dynkomp_reell_seite, dynkomp_reell_starten, dynkomp_reell_neu, 1, 90, &phi_rand},
    {"dynkomp_kompl_ard_db", dynkomp_kompl_seite, dynkomp_kompl_starten, dynkomp_kompl_neu, 0, 40, &a_rand_db,
     faktor_aus_db},
    {"dynkomp_kompl_ard_faktor", dynkomp_kompl_seite, dynkomp_kompl_starten, dynkomp_kompl_neu, 1, 100, &a_rand_faktor,
     db_aus_faktor},
    {"dynkomp_kompl_phird", dynkomp_kompl_seite, dynkomp_kompl_starten, dynkomp_kompl_neu, 1, 90, &phi_rand},
    {"komp_reg", komp_seite, kompensationsregler_starten, kompensationsregler_neu, -1e10L, 1e10L, &kompensation_t},
    {"symm_opt", symm_seite, symmetrisches_optimum},
    {"tsumme_normal", tsumme_seite, tsumme_regel},
    {"tsumme_schnell", tsumme_seite, tsumme_regel},
};

const Tregel* regel_zu(const std::string& schluessel) {
  for (const Tregel& r : regeln)
    if (schluessel == r.schluessel) return &r;
  return nullptr;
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
                 "WERTEBEREICHES\r\r" + text_exponent(-parameter_grenze, 7) +
                 "  <=  " + typ_katalog[b.typ].partext[nummer] + "  <=  " + text_exponent(parameter_grenze, 7) +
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

bool E1_exit() {
  // A page that has hidden its panel leaves no text behind that the user could neither see nor mend: a hidden
  // edit never refuses the focus's departure (it would lock every click of the window).
  if (!Pregler_eingabe->ist_sichtbar()) return true;
  const Tregel* r = regel_zu(einstellregel);
  if (r == nullptr || r->wert == nullptr) return true;
  extended wert = 0;
  wert_eingabe_pruefen(*E_reg_eingabe, wert_format::exponent5, regel_eingabe_ok, r->minimum, r->maximum, wert);
  if (regel_eingabe_ok) *r->wert = wert;
  return regel_eingabe_ok;
}

void BuebernehmenClick() {
  if (!regel_eingabe_ok) return;
  const Tregel* r = regel_zu(einstellregel);
  if (r == nullptr || r->neu_rechnen == nullptr) return;
  if (r->umrechnen) r->umrechnen();
  r->neu_rechnen(r->seite(einstellregel));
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
  const Tregel* r = regel_zu(regel);
  if (r == nullptr) {
    // The menu sets only the seventeen keys, and the dispatcher's checks refuse any other: a fault of the
    // program's build.
    std::fprintf(stderr, "ZADOV: keine Seite für die Einstellregel \"%s\"\n", regel.c_str());
    std::abort();
  }
  r->starten(r->seite(regel));
}

}  // namespace zadov
