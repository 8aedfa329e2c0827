// Tuning rules without windows: saved controller, result store, plant analysis, dispatcher checks, take-over,
// numeric entry and the magnitude optimum for reference behaviour.
#include "modell/Umprechne_suche.h"
#include "reglerentwurf/Ueinreg_kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

// The saved controller and loop selection; these start values are the ones
// sicherung_vor_dem_ersten_mal turns into a loop state, and regler_sichern overwrites every one of
// them.
Tbyte gesichert_regler_typ = 1;
Tbyte gesichert_regler_anzpar = 1;
std::string gesichert_regler_name;
feld<extended, 1, 15> gesichert_regler_parameter{};
Tbyte gesichert_eingang = 1, gesichert_ausgang = 4;
Tbyte gesichert_kreis_geschlossen = 1;

// Result store: p1 … p4 hold up to four parameters of rows 1 to 4, and regel_ergebnis_gueltig
// marks the rows regel_zeile_uebernehmen may take over.
feld<extended, 1, 4> regel_ergebnis_p1{}, regel_ergebnis_p2{}, regel_ergebnis_p3{}, regel_ergebnis_p4{};
feld<bool, 1, 4> regel_ergebnis_gueltig{};
feld<std::int32_t, 1, 4> ergebnis_kasten_y{};

// Plant counts and degrees, filled by einstellregel_pruefen through strecke_analysieren and read
// by the refusal checks and the rules.
Tbyte strecke_zaehler_grad = 0, strecke_nenner_grad = 0;
Tbyte anzahl_i_anteile = 0, anzahl_reelle_pole = 0, anzahl_kompl_polpaare = 0;
// Real-pole time constants in descending order from index 1; unused entries stay 0.
feld<extended, 1, 20> strecke_zeitkonstanten{};
// Sum of the real-pole time constants minus those of the real zeros off the origin.
extended t_summe = 0;

// Margins of the dynamic compensation; dynkomp_modus sets the pair the chosen mode does not use
// back to neutral.
extended a_rand_db = 0, a_rand_faktor = 1, phi_rand = 0;

namespace {

// Before the first save, the state the fields above start from: type 1 with one parameter 0, W to X, closed.
Tkreis_stand sicherung_vor_dem_ersten_mal() {
  // Only controller type, its parameter count, input, output and closed state are set; everything
  // else keeps the default of Tkreis_stand.
  Tkreis_stand s;
  s.bloecke[block_regler].typ = gesichert_regler_typ;
  s.katalog[gesichert_regler_typ].anzpar = gesichert_regler_anzpar;
  s.eingang = gesichert_eingang;
  s.ausgang = gesichert_ausgang;
  s.geschlossen = gesichert_kreis_geschlossen;
  return s;
}

}  // namespace

// Built from the fields defined above in this file, which hold their start values before this
// definition runs.
Tkreis_stand regler_sicherung = sicherung_vor_dem_ersten_mal();

// Copies the whole loop state first, then mirrors the controller block's type, catalogue parameter
// count and name and parameters 1 .. anzpar into the fields; parameters above anzpar are cleared
// to 0.
void regler_sichern() {
  regler_sicherung = kreis_stand_lesen();
  const Tblock_daten& b = regler_sicherung.bloecke[block_regler];
  const Twahl_typ& t = regler_sicherung.katalog[b.typ];
  gesichert_regler_typ = b.typ;
  gesichert_regler_anzpar = t.anzpar;
  gesichert_regler_name = t.typ;
  gesichert_regler_parameter.fuellen(0);
  for (long j = 1; j <= gesichert_regler_anzpar; ++j) gesichert_regler_parameter[j] = b.par[j];
  gesichert_eingang = regler_sicherung.eingang;
  gesichert_ausgang = regler_sicherung.ausgang;
  gesichert_kreis_geschlossen = regler_sicherung.geschlossen;
}

// Puts back the controller and then the selection, both from the state of the last regler_sichern,
// or the start state before any.
void regler_wiederherstellen() {
  regler_zurueckgeben(regler_sicherung);
  auswahl_zurueckgeben(regler_sicherung);
}

// Clears all four rows and their valid flags; ergebnis_kasten_y is left as it is.
void regel_ergebnisse_loeschen() {
  regel_ergebnis_p1.fuellen(0);
  regel_ergebnis_p2.fuellen(0);
  regel_ergebnis_p3.fuellen(0);
  regel_ergebnis_p4.fuellen(0);
  regel_ergebnis_gueltig.fuellen(false);
}

// ---- Plant analysis ----------------------------------------------------------------------------------------

namespace {

constexpr extended klassen_schwelle = 1e-10L;

// Both root arrays are cleared first, so entries past the degree read 0; a failed search shows the
// root box and gives false.
bool wurzeln(const Tmp_polynom& p, Tbyte& n, extended& lead, Tnullstellen& re, Tnullstellen& im) {
  Tbyte ok = 0;
  re.fuellen(0);
  im.fuellen(0);
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  if (ok == 0) {
    meldung_nullstellen_fehler();
    return false;
  }
  return true;
}

}  // namespace

// All outputs and the globals strecke_nenner_grad and t_summe are reset first, so a false return
// leaves them zero or partly filled. The roots land in the akt_ globals the rules read later;
// equal poles are merged and zeros cancelled against poles before anything is counted.
bool strecke_analysieren(Tbyte& i_anteile, Tbyte& reelle_pole, Tbyte& kompl_polpaare, Tbyte& zaehler_grad,
                         feld<extended, 1, 20>& zeitkonstanten, bool& keine_pole_rechts) {
  i_anteile = reelle_pole = kompl_polpaare = 0;
  zaehler_grad = 0;
  strecke_nenner_grad = 0;
  t_summe = 0;
  zeitkonstanten.fuellen(0);
  keine_pole_rechts = true;

  block_polynome_berechnen();
  strecke_polynome();
  // Above the degree the rules accept, only the I-parts are counted (the exact zero coefficients from s^0 up),
  // for the refusal that comes before the degree's; the roots are not searched.
  if (mp_polynom_grad(strecke_nenner) > max_strecken_grad) {
    strecke_nenner_grad = mp_polynom_grad(strecke_nenner);
    while (i_anteile < strecke_nenner_grad && strecke_nenner[i_anteile].g[0] == 0) ++i_anteile;
    zaehler_grad = mp_polynom_grad(strecke_zaehler);
    return true;
  }
  Tbyte nz = mp_polynom_grad(strecke_zaehler);
  if (!wurzeln(strecke_zaehler, nz, akt_qz, akt_nullst_re, akt_nullst_im)) return false;
  Tbyte np = mp_polynom_grad(strecke_nenner);
  strecke_nenner_grad = np;
  if (!wurzeln(strecke_nenner, np, akt_qn, akt_pole_re, akt_pole_im)) return false;
  // Merges equal poles in place: afterwards akt_pole_re/im hold anzahl_pole_verschieden distinct
  // poles and pol_vielfachheit their counts.
  nullstellen_vielfachheit(akt_pole_re, akt_pole_im, np, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                           pol_vielfachheit);
  // The rules read the poles only, so a chain of more than five equal lags is a plant like any other.
  if (!pol_null_kuerzen(akt_nullst_re, akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                        pol_vielfachheit, false))
    return false;
  // nz is the numerator degree left after cancellation.
  zaehler_grad = nz;

  // Time constants in order of appearance; the table holds at most max_zeitkonstanten of them (a plant with
  // more real poles exceeds the degree a rule accepts and is refused before a page reads the table).
  int anzahl_t = 0;
  for (long i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended re = akt_pole_re[i], im = akt_pole_im[i];
    // A pole within 1e-10 of the origin in both parts is an I-part; each unit of multiplicity
    // counts once, so a double pole at 0 gives 2.
    const bool ursprung = std::fabs(re) < klassen_schwelle && std::fabs(im) < klassen_schwelle;
    for (int m = 0; m < pol_vielfachheit[i]; ++m) {
      // Only a pole with positive real part off the origin clears keine_pole_rechts.
      if (re > 0 && !ursprung) keine_pole_rechts = false;
      if (ursprung) {
        ++i_anteile;
      } else if (std::fabs(im) < klassen_schwelle) {
        ++reelle_pole;
        // Example: pole −0.5 gives T = 2. A real pole in the right half-plane gives a negative T
        // and lowers t_summe.
        const extended t = -1 / re;
        // Time constants past max_zeitkonstanten are left out of the table but still added to
        // t_summe.
        if (anzahl_t < max_zeitkonstanten) zeitkonstanten[++anzahl_t] = t;
        t_summe += t;
      } else if (im > 0) {
        // Each complex pair is counted through its member with positive imaginary part.
        ++kompl_polpaare;
      }
    }
  }
  // Descending; equal values keep their order of appearance.
  std::stable_sort(&zeitkonstanten[1], &zeitkonstanten[1] + anzahl_t,
                   [](extended a, extended b) { return a > b; });
  // Real zeros off the origin subtract their time constant. Example: poles −1 and −0.5 (T 1 and 2)
  // and a zero at −2: t_summe = 3 − 0.5 = 2.5.
  for (long i = 1; i <= nz; ++i)
    if (std::fabs(akt_nullst_re[i]) > klassen_schwelle && std::fabs(akt_nullst_im[i]) < klassen_schwelle)
      t_summe -= -1 / akt_nullst_re[i];
  return true;
}

// ---- Dispatcher ------------------------------------------------------------------------------------------

namespace {

// Every key the dispatcher accepts; ist_einstellregel looks a key up here by exact match.
constexpr std::string_view regel_schluessel[] = {
    "bo_w", "bo_z", "chr_w_stark", "chr_w_schwach", "chr_z_stark", "chr_z_schwach", "dynkomp_reell_ard_db",
    "dynkomp_reell_ard_faktor", "dynkomp_reell_phird", "dynkomp_kompl_ard_db", "dynkomp_kompl_ard_faktor",
    "dynkomp_kompl_phird", "komp_reg", "symm_opt", "tsumme_normal", "tsumme_schnell", "zn"};

bool eins_von(const std::string& regel, std::initializer_list<std::string_view> schluessel) {
  return std::find(schluessel.begin(), schluessel.end(), regel) != schluessel.end();
}
bool ist_bo(const std::string& r) { return eins_von(r, {"bo_w", "bo_z"}); }
bool ist_chr(const std::string& r) { return eins_von(r, {"chr_w_stark", "chr_w_schwach", "chr_z_stark", "chr_z_schwach"}); }
// Prefix test: any key that starts with "dynkomp_" counts here.
bool ist_dynkomp(const std::string& r) { return r.rfind("dynkomp_", 0) == 0; }
bool ist_tsumme(const std::string& r) { return eins_von(r, {"tsumme_normal", "tsumme_schnell"}); }

const std::string nur_moeglich = "Die gewünschte Berechnung ist nur möglich, wenn\r";
const std::string text_i_anteil_keiner = nur_moeglich + "die    REGELSTRECKE  KEINEN  I - ANTEIL    enthält!";
const std::string text_grad_2 = nur_moeglich + "die    REGELSTRECKE  VOM GRAD  >= 2   ist!";
const std::string text_reell_chr = nur_moeglich + "die    REGELSTRECKE  NUR  REELLE POLSTELLEN   enthält!";
const std::string text_reell_gesperrt =
    nur_moeglich + "die   REGELSTRECKE  NUR   R E E L L E   POLSTELLEN enthält!";
const std::string text_pole_links = nur_moeglich + "ALLE STRECKEN-POLE IN DER LINKEN HALBEBENE LIEGEN!";
const std::string text_zaehler_0 = nur_moeglich + "der   ZÄHLER-GRAD DER REGELSTRECKE    0   ist!";

std::string eingang_text(long nr) {
  return nur_moeglich + "als   EINGANG  die   " + eingang_name[nr] + "   eingestellt ist!";
}
std::string w_oder_z1_text() {
  return "Die gewünschte Berechnung ist nur möglich,\r     wenn als   EINGANG\r\r         die   " + eingang_name[1] +
         "   oder" + "\r" + "         die   " + eingang_name[2] + "\r" + "\r" + "     eingestellt ist!";
}

// Steps before the plant analysis: output, variable parameter, auxiliary blocks, input.
std::string kreis_verweigerung(const std::string& regel) {
  // The first failing condition wins: output X, then no variable parameter, then the reference
  // filter and every auxiliary block of type 1, then the input the key needs.
  if (ausgang_nr != ausgang_x)
    return nur_moeglich + "als   AUSGANG  die   " + ausgang_name[4] + "   eingestellt ist!";
  if (var_block != 0) return nur_moeglich + "K E I N   VARIABLER   PARAMETER   eingestellt ist!";
  bool hilfsglieder_eins = block_daten[block_fuehrungsfilter].typ == 1;
  for (long b = block_hilfsglied_erster; b <= block_hilfsglied_letzter; ++b)
    hilfsglieder_eins = hilfsglieder_eins && block_daten[b].typ == 1;
  if (!hilfsglieder_eins) return nur_moeglich + "ALLE HILFSGLIEDER  VOM  TYP    E I N S    sind!";
  // Reference keys need input W and the bo_z and chr_z keys Z1; symm_opt and zn are not checked
  // here and refuse only input Z2 later.
  const bool fuer_w = eins_von(regel, {"bo_w", "chr_w_stark", "chr_w_schwach", "komp_reg"}) || ist_dynkomp(regel) ||
                      ist_tsumme(regel);
  if (fuer_w && eingang_nr != eingang_w) return eingang_text(1);
  if (eins_von(regel, {"bo_z", "chr_z_stark", "chr_z_schwach"}) && eingang_nr != eingang_z1) return eingang_text(2);
  return "";
}

// Steps after the plant analysis.
std::string strecke_verweigerung(const std::string& regel, bool keine_pole_rechts) {
  // Order: more than one I-part, a denominator above max_strecken_grad, then the key's own
  // conditions; the first failing one gives the text, and an empty string lets the rule run.
  if (anzahl_i_anteile > 1)
    return nur_moeglich + "in der Regelstrecke maximal ein    EINFACHER  I- ANTEIL   enthalten ist!";
  if (strecke_nenner_grad > max_strecken_grad)
    return "Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  NENNER-GRAD DER REGELSTRECKE ZU HOCH  ist!";
  // The magnitude optimum needs a plant of degree above 0 without right-half-plane poles, and bo_z
  // a constant numerator as well.
  if (ist_bo(regel)) {
    if (strecke_nenner_grad == 0) return nur_moeglich + "der   GRAD DER REGELSTRECKE > 0    ist!";
    if (!keine_pole_rechts) return text_pole_links;
    if (regel == "bo_z" && strecke_zaehler_grad != 0)
      return "Die gewünschte Berechnung ist nur möglich, wenn der\rZÄHLER DER REGELSTRECKE   VOM GRAD  NULL  ist.";
  }
  if (ist_chr(regel)) {
    if (strecke_zaehler_grad > 0) return nur_moeglich + "der   ZÄHLERGRAD DER REGELSTRECKE = 0  ist!";
    if (anzahl_kompl_polpaare > 0) return text_reell_chr;
    if (anzahl_i_anteile > 0) return text_i_anteil_keiner;
    if (anzahl_reelle_pole < 2) return text_grad_2;
  }
  if (regel == "komp_reg") {
    if (strecke_zaehler_grad > 0) return text_zaehler_0;
    if (strecke_nenner_grad > 2) return nur_moeglich + "die    REGELSTRECKE  VOM GRAD  <= 2   ist!";
  }
  if (regel == "symm_opt") {
    if (eingang_nr == eingang_z2) return w_oder_z1_text();
    // Without an I-part at least three real poles are needed, with one I-part at least two.
    if (anzahl_i_anteile == 0 && anzahl_reelle_pole < 3)
      return nur_moeglich + "die    REGELSTRECKE  MINIMAL  3  REELLE   POLSTELLEN   ENTHÄLT!";
    if (anzahl_i_anteile == 1 && anzahl_reelle_pole < 2)
      return nur_moeglich + "die    REGELSTRECKE  MINIMAL  2  REELLE   POLSTELLEN   ENTHÄLT!";
    if (anzahl_kompl_polpaare > 0) return text_reell_chr;
    if (strecke_zaehler_grad > 0) return text_zaehler_0;
  }
  if (ist_tsumme(regel)) {
    if (anzahl_i_anteile > 0) return text_i_anteil_keiner;
    if (anzahl_kompl_polpaare > 0) return text_reell_gesperrt;
    if (!keine_pole_rechts) return text_pole_links;
    if (anzahl_reelle_pole < 2) return text_grad_2;
  }
  if (regel == "zn") {
    if (eingang_nr == eingang_z2) return w_oder_z1_text();
    if (anzahl_i_anteile > 0) return text_i_anteil_keiner;
    if (strecke_nenner_grad < 3) return nur_moeglich + "der   NENNER-GRAD DER REGELSTRECKE   >= 3   ist!";
    if (anzahl_kompl_polpaare > 0) return text_reell_gesperrt;
  }
  return "";
}

// The magnitude optimum's note on weakly damped complex plant poles (information only).
void daempfung_melden() {
  // The damping of a pole σ + jω is sin(atan(−σ/ω)), which equals −σ/|p|. Example −1 ± j: sin 45°
  // ≈ 0.7071. Poles with Im up to 1e-6 are skipped, so with no pole above that the start 1e10
  // keeps the note silent.
  extended daempfung_min = 1e10L;
  for (long i = 1; i <= anzahl_pole_verschieden; ++i)
    if (akt_pole_im[i] > 1e-6L)
      daempfung_min = std::min(daempfung_min, std::sin(std::atan(-akt_pole_re[i] / akt_pole_im[i])));
  if (daempfung_min < 0.9999L)
    meldung_information("Die aktuelle Regelstrecke enthält konjugiert komplexe Pole !\r\rDer minimale Dämpfungsgrad "
                        "hat den Wert   D min = " +
                        text_exponent(daempfung_min, 5) + "\r" + "\r" +
                        "Die Regler- Dimensionierung liefert deshalb meist keine brauchbare Lösung !");
}

}  // namespace

bool ist_einstellregel(const std::string& regel) {
  return std::find(std::begin(regel_schluessel), std::end(regel_schluessel), regel) != std::end(regel_schluessel);
}

// Input, output and loop state are recorded before the key is checked, so every call, an unknown
// key included, updates them. Then come the loop refusals, the plant analysis (whose failure has
// shown its box), the plant refusals and the bo damping note; true lets the rule compute.
bool einstellregel_pruefen(const std::string& regel) {
  gesichert_eingang = eingang_nr;
  gesichert_ausgang = ausgang_nr;
  gesichert_kreis_geschlossen = kreis_geschlossen;
  if (!ist_einstellregel(regel)) return false;
  std::string nein = kreis_verweigerung(regel);
  if (!nein.empty()) {
    meldung_fehler(nein);
    return false;
  }
  bool keine_pole_rechts = true;
  if (!strecke_analysieren(anzahl_i_anteile, anzahl_reelle_pole, anzahl_kompl_polpaare, strecke_zaehler_grad,
                           strecke_zeitkonstanten, keine_pole_rechts))
    return false;
  nein = strecke_verweigerung(regel, keine_pole_rechts);
  if (!nein.empty()) {
    meldung_fehler(nein);
    return false;
  }
  if (ist_bo(regel) && anzahl_kompl_polpaare > 0) daempfung_melden();
  return true;
}

// ---- Take-over -------------------------------------------------------------------------------------------

std::string regel_ueberschrift(const std::string& regel) {
  // Margin keys show the margin globals as they stand at the call, with three decimals for dB and
  // degrees.
  const std::string kopf = "REGLER-EINSTELLUNG : ";
  if (regel == "bo_w") return kopf + "BETRAGS-OPTIMUM ( FÜHRUNG )";
  if (regel == "bo_z") return kopf + "BETRAGS-OPTIMUM ( STÖRUNG )";
  if (regel == "chr_w_stark") return kopf + "CHR ( FÜHRUNG, STARK GEDÄMPFT )";
  if (regel == "chr_w_schwach") return kopf + "CHR ( FÜHRUNG, SCHWACH GEDÄMPFT )";
  if (regel == "chr_z_stark") return kopf + "CHR ( STÖRUNG, STARK GEDÄMPFT )";
  if (regel == "chr_z_schwach") return kopf + "CHR ( STÖRUNG, SCHWACH GEDÄMPFT )";
  if (eins_von(regel, {"dynkomp_reell_ard_db", "dynkomp_kompl_ard_db"}))
    return kopf + "DYNAMISCHE KOMPENSATION ( A rd = " + text_festkomma(a_rand_db, 6, 3) + " dB )";
  if (eins_von(regel, {"dynkomp_reell_ard_faktor", "dynkomp_kompl_ard_faktor"}))
    return kopf + "DYNAMISCHE KOMPENSATION ( A rd = " + text_exponent(a_rand_faktor, 5) + ")";
  if (eins_von(regel, {"dynkomp_reell_phird", "dynkomp_kompl_phird"}))
    return kopf + "DYNAMISCHE KOMPENSATION ( PHI rd = " + text_festkomma(phi_rand, 6, 3) + " ° )";
  if (regel == "komp_reg") return kopf + "KOMPENSATIONS-REGLER";
  if (regel == "symm_opt") return kopf + "SYMMETRISCHES OPTIMUM";
  if (regel == "tsumme_normal") return kopf + "SUMMEN-ZEITKONSTANTE";
  if (regel == "tsumme_schnell") return kopf + "SUMMEN-ZEITKONSTANTE ( schnell )";
  if (regel == "zn") return kopf + "ZIEGLER / NICHOLS";
  return "";
}

namespace {

// Type numbers of the catalogue that the take-over installs.
constexpr Tbyte typ_p = 2, typ_i = 3, typ_pi_a = 4, typ_pi_b = 5, typ_pdt1_a = 7, typ_pid_b = 9, typ_pid_a = 10,
                typ_pidt1_b = 11, typ_pidt1_c = 22;

// A controller type and up to five parameters.
struct zeile_ziel {
  Tbyte typ = 0;
  feld<extended, 1, 5> par{};
};

// The controller of row k for the key (type 0: the key has no such row).
zeile_ziel ziel_der_zeile(const std::string& r, int k) {
  // The row's stored results; which of them a key uses, and in which slot, is chosen below.
  const extended p1 = regel_ergebnis_p1[k], p2 = regel_ergebnis_p2[k], p3 = regel_ergebnis_p3[k],
                 p4 = regel_ergebnis_p4[k];
  zeile_ziel z;
  // Writes the values into par from index 1; slots not written stay 0, so setze(typ_pdt1_a, {p1,
  // p2}) leaves the third parameter 0.
  auto setze = [&z](Tbyte typ, std::initializer_list<extended> werte) {
    z.typ = typ;
    long j = 1;
    for (extended w : werte) z.par[j++] = w;
  };
  if (ist_bo(r)) {
    if (k == 1) setze(typ_i, {p2});
    if (k == 2) setze(typ_pi_b, {1, p1, p2});
    if (k == 3) setze(typ_pid_b, {1, p1, p2, p3});
  } else if (ist_chr(r)) {
    if (k == 1) setze(typ_p, {p1});
    if (k == 2) setze(typ_pi_a, {p1, p2});
    if (k == 3) setze(typ_pid_b, {1, p1, p2, p3});
  } else if (r.rfind("dynkomp_reell", 0) == 0) {
    if (k == 1) setze(typ_pdt1_a, {p1, p2, 0});
    if (k == 2) setze(typ_pi_a, {p1, p2});
    if (k == 3) setze(typ_pid_a, {p1, p2, p3});
  } else if (r.rfind("dynkomp_kompl", 0) == 0) {
    if (k == 1) setze(typ_pid_b, {1, p1, p2, p3});
  } else if (r == "komp_reg") {
    if (k == 1) setze(typ_pidt1_b, {1, p1, p2, p3, p4});
  } else if (r == "symm_opt") {
    if (k == 1) setze(typ_pi_a, {p1, p2});
    if (k == 2) setze(typ_pid_a, {p1, p2, p3});
  } else if (r == "tsumme_normal") {
    if (k == 1) setze(typ_p, {p1});
    if (k == 2) setze(typ_pdt1_a, {p1, p2});
    if (k == 3) setze(typ_pi_a, {p1, p2});
    // PIDT1 c takes Kp, 1, Ki = 1/Tn, Tv and T1 = Tv/5. Example Tn = 6.6, Tv = 1.67: Ki ≈ 0.1515,
    // T1 = 0.334.
    if (k == 4) setze(typ_pidt1_c, {p1, 1, 1 / p2, p3, p3 / 5});
  } else if (r == "tsumme_schnell") {
    if (k == 1) setze(typ_pi_a, {p1, p2});
    if (k == 2) setze(typ_pidt1_c, {p1, 1, 1 / p2, p3, p3 / 5});
  } else if (r == "zn") {
    if (k == 1) setze(typ_p, {p1});
    if (k == 2) setze(typ_pi_a, {p1, p2});
    if (k == 3) setze(typ_pid_a, {p1, p2, p3});
  }
  return z;
}

}  // namespace

// A row outside 1 .. 4, not valid, or not defined for the key is refused before the block is
// touched.
bool regel_zeile_uebernehmen(const std::string& regel, int k) {
  if (k < 1 || k > 4 || !regel_ergebnis_gueltig[k]) return false;
  const zeile_ziel z = ziel_der_zeile(regel, k);
  if (z.typ == 0) return false;
  Tblock_daten& b = block_daten[block_regler];
  b.typ = z.typ;
  b.anzahl = typ_katalog[z.typ].anzpar;
  // Tried: the caller keeps the row only when a data set keeps it, and then clears the loop's results.
  for (long j = 1; j <= 15; ++j)
    block_parameter_schreiben(block_regler, j, j <= 5 && j <= b.anzahl ? z.par[j] : 0, Tgeltung::probe);
  b.name = kurztext(typ_katalog[z.typ].typ, laenge_blockname);
  regler_einstellung_text_gesetzt = 1;
  regler_einstellung_text = regel_ueberschrift(regel);
  // For the CHR and Ziegler/Nichols keys the input goes back to the one einstellregel_pruefen
  // recorded.
  if (ist_chr(regel) || regel == "zn") eingang_nr = gesichert_eingang;
  return true;
}

// Works on a copy: each parameter is rounded to its file digits and bounded by parameter_grenze,
// then checked against the rules under typ·100 + nummer (type 4, parameter 2: 402). The block is
// written back only when all pass; on false, nummer names the failing parameter.
bool block_fuer_datensatz(Tbyte block, std::int16_t& fehler, long& nummer) {
  Tblock_daten b = block_daten[block];
  const long n = typ_katalog[b.typ].anzpar;
  fehler = 0;
  for (nummer = 1; nummer <= n; ++nummer) {
    extended x = b.par[nummer];
    if (!auf_dateistellen(x) || !(std::fabs(x) <= parameter_grenze)) return false;
    b.par[nummer] = x;
  }
  for (nummer = 1; nummer <= n; ++nummer) {
    Tbyte ok = 0;
    parameter_regeln_pruefen(b, static_cast<std::uint16_t>(b.typ * 100 + nummer), true, b.par[nummer], true, ok,
                             fehler);
    if (!ok) return false;
  }
  block_daten[block] = b;
  return true;
}

// ---- Numeric entry ---------------------------------------------------------------------------------------

bool wert_text_pruefen(const std::string& text, wert_format format, extended minimum, extended maximum,
                       extended& wert, std::string& anzeige) {
  // A decimal comma is read as a point.
  std::string kopie = text;
  std::replace(kopie.begin(), kopie.end(), ',', '.');
  const zahl_eingabe e = zahl_lesen(kopie);
  if (e.ergebnis != eingabe_ergebnis::ok) {
    meldung_fehler(eingabe_meldung(kopie, e.ergebnis));
    return false;
  }
  auto formatiert = [format](extended x) {
    return format == wert_format::exponent5 ? text_exponent(x, 5) : text_festkomma(x, 0, 3);
  };
  // The bounds are inclusive, and the message prints them in the same format as the value.
  if (e.wert < minimum || e.wert > maximum) {
    meldung_fehler("Ihre Eingabe   " + eingabe_zitat(kopie) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
                   "                       " + formatiert(minimum) + " <= Zahl <= " + formatiert(maximum));
    return false;
  }
  wert = e.wert;
  // Zero shows as "  0.0000" and positive values get a leading +; one space goes before all of
  // them.
  std::string t = e.wert == 0 ? "  0.0000" : formatiert(e.wert);
  if (e.wert > 0) t = "+" + t;
  anzeige = " " + t;
  return true;
}

// ---- Magnitude optimum for reference behaviour ------------------------------------------------------------

Tbo_zeilen betragsoptimum_fuehrung_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                             int nenner_grad) {
  // a_i, b_i above index 22 are 0.
  auto a = [&A](long i) { return i <= 22 ? A[i] : mp_null; };
  auto b = [&B](long i) { return i <= 22 ? B[i] : mp_null; };
  // Alternating sum Σ ± a_i·b_j over i + j = n, the sign of a_n·b_0 being +: the odd-power conditions.
  auto wechselsumme = [&](long n) {
    // Example n = 1: a1·b0 − a0·b1.
    Tmp_zahl s = mp_null;
    for (long j = 0; j <= n; ++j) s = j % 2 == 0 ? plus(s, mal(a(n - j), b(j))) : minus(s, mal(a(n - j), b(j)));
    return s;
  };
  // Σ ± a_i·b_j over i + j = n with + where j is odd: the even-power conditions (n even).
  auto gerade_summe = [&](long n) {
    Tmp_zahl s = mp_null;
    // Example n = 2: −a2·b0 + a1·b1 − a0·b2.
    for (long j = 0; j <= n; ++j) s = j % 2 == 1 ? plus(s, mal(a(n - j), b(j))) : minus(s, mal(a(n - j), b(j)));
    return s;
  };
  const Tmp_zahl halb = [] {
    Tmp_zahl h;
    extended_in_mp(h, 0.5L);
    return h;
  }();
  // Q1 is what gerade_summe(0) would give, the single term −a0·b0.
  const Tmp_zahl P1 = wechselsumme(1), R1 = wechselsumme(3), U1 = wechselsumme(5);
  const Tmp_zahl Q1 = minus(mp_null, mal(a(0), b(0)));
  const Tmp_zahl S1 = gerade_summe(2), V1 = gerade_summe(4);
  // The right-hand sides come from the plant denominator alone: X = a0²/2, Y = a0·a2 − a1²/2, Z =
  // a2²/2 + a0·a4 − a1·a3.
  const Tmp_zahl X = mal(halb, mal(a(0), a(0)));
  const Tmp_zahl Y = minus(mal(a(0), a(2)), mal(halb, mal(a(1), a(1))));
  const Tmp_zahl Z = minus(plus(mal(halb, mal(a(2), a(2))), mal(a(0), a(4))), mal(a(1), a(3)));

  // Rows 1 and 3 work in extended; row 2 keeps multi-precision for its quotients.
  const extended p1 = mp_in_extended(P1), q1 = mp_in_extended(Q1), r1 = mp_in_extended(R1), s1 = mp_in_extended(S1),
                 u1 = mp_in_extended(U1), v1 = mp_in_extended(V1), x = mp_in_extended(X), y = mp_in_extended(Y),
                 z = mp_in_extended(Z);
  constexpr extended singulaer = 1e-20L;
  Tbo_zeilen e;

  // Row 1, I: P1·Ki = X.
  e.i_moeglich = i_anteile == 0;
  if (e.i_moeglich) {
    // Singular here means |P1| at most 1e-20, while rows 2 and 3 test strictly below 1e-20.
    e.i_singulaer = std::fabs(p1) <= singulaer;
    if (!e.i_singulaer) e.ki1 = x / p1;
  }
  // Row 2, PI b: P1·Ki + Q1·Kp = X, R1·Ki + S1·Kp = Y (Cramer's rule in multi-precision arithmetic).
  e.pi_moeglich = nenner_grad >= 2;
  if (e.pi_moeglich) {
    // Example: P1 = 2, Q1 = −1, R1 = 1, S1 = 1 give D = 2·1 − (−1)·1 = 3.
    const Tmp_zahl D = minus(mal(P1, S1), mal(Q1, R1));
    e.pi_singulaer = std::fabs(mp_in_extended(D)) < singulaer;
    if (!e.pi_singulaer) {
      Tmp_zahl inv;
      MP_INV(D, inv);
      e.ki2 = mp_in_extended(mal(minus(mal(X, S1), mal(Y, Q1)), inv));
      e.kp2 = mp_in_extended(mal(minus(mal(P1, Y), mal(X, R1)), inv));
    }
  }
  // Row 3, PID b: the 3 × 3 system in (Ki, Kp, Kd) by Cramer's rule.
  e.pid_moeglich = nenner_grad >= 3;
  if (e.pid_moeglich) {
    auto det = [](extended m11, extended m12, extended m13, extended m21, extended m22, extended m23, extended m31,
                  extended m32, extended m33) {
      return m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31);
    };
    // Matrix rows (P1, Q1, 0), (R1, S1, P1), (U1, V1, R1) over the columns Ki, Kp, Kd; each
    // unknown replaces its column by (X, Y, Z).
    const extended d = det(p1, q1, 0, r1, s1, p1, u1, v1, r1);
    e.pid_singulaer = std::fabs(d) < singulaer;
    if (!e.pid_singulaer) {
      e.ki3 = det(x, q1, 0, y, s1, p1, z, v1, r1) / d;
      e.kp3 = det(p1, x, 0, r1, y, p1, u1, z, r1) / d;
      e.kd3 = det(p1, q1, x, r1, s1, y, u1, v1, z) / d;
    }
  }
  return e;
}

// Compares the slowest zero, the largest 1/|z|, with the three slowest poles counted with
// multiplicity; a flag is set when the zero is at least as slow as the first, second or third of
// them.
void bo_nullstellen_pruefen(Tbo_zeilen& zeilen) {
  // 1/|r|, a root at the origin infinitely slow.
  auto zeitkonstante = [](extended re, extended im) {
    const extended betrag = std::hypot(re, im);
    return betrag < klassen_schwelle ? std::numeric_limits<extended>::infinity() : 1 / betrag;
  };
  // Without zeros the flags keep the values zeilen came with.
  if (strecke_zaehler_grad == 0) return;
  extended t_null = 0;
  for (long i = 1; i <= strecke_zaehler_grad; ++i)
    t_null = std::max(t_null, zeitkonstante(akt_nullst_re[i], akt_nullst_im[i]));
  // T1 >= T2 >= T3: the three slowest pole time constants, by insertion into the sorted triple.
  std::array<extended, 3> t{};
  // Each new value walks down the triple and swaps in where it is larger. Example t = {3, 1, 0},
  // new 2: {3, 2, 1}. With fewer than three poles the tail stays 0, so that flag is set whenever
  // the plant has a zero.
  for (long i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended tp = zeitkonstante(akt_pole_re[i], akt_pole_im[i]);
    for (int m = 0; m < pol_vielfachheit[i]; ++m) {
      extended neu = tp;
      for (extended& platz : t)
        if (neu > platz) std::swap(neu, platz);
    }
  }
  zeilen.i_nullstelle_langsam = t_null >= t[0];
  zeilen.pi_nullstelle_langsam = t_null >= t[1];
  zeilen.pid_nullstelle_langsam = t_null >= t[2];
}

}  // namespace zadov

// ==== Rules with closed forms: magnitude optimum for disturbances, compensation controller, symmetric optimum,
// ==== T-sum rule

#include "modell/Ubefund.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

namespace {

Tmp_zahl mp_wert(extended x) {
  Tmp_zahl r;
  extended_in_mp(r, x);
  return r;
}

Tmp_zahl kehrwert(const Tmp_zahl& a) {
  Tmp_zahl r;
  MP_INV(a, r);
  return r;
}

// True for an empty list as well.
bool alle_endlich(std::initializer_list<extended> werte) {
  return std::all_of(werte.begin(), werte.end(), [](extended w) { return std::isfinite(w); });
}

const std::string text_nicht_berechenbar =
    "Die Regler- Parameter lassen sich für diese Regelstrecke NICHT BERECHNEN,\r"
    "da ein Wert ausserhalb des Zahlenbereiches liegt!";

}  // namespace

// Parameters fill slots from 1, the rest of the 15 get 0, all as a trial; the loop is built as
// selected now (closed or open, input, output). The degree test runs only when asked and only on a
// built loop; stable means the Routh check returned 1.
Tzeilen_urteil regelzeile_pruefen(Tbyte typ, std::initializer_list<extended> parameter, bool grad_pruefen) {
  Tblock_daten& b = block_daten[block_regler];
  const auto* w = parameter.begin();
  for (long j = 1; j <= 15; ++j)
    block_parameter_schreiben(block_regler, j, w != parameter.end() ? *w++ : 0, Tgeltung::probe);
  b.typ = typ;
  b.name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  b.anzahl = typ_katalog[typ].anzpar;
  alle_teilpolynome_berechnen();
  Tzeilen_urteil u;
  u.gebaut = uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                             uebertragungsfunktion_nenner);
  u.grad_zu_hoch = u.gebaut && grad_pruefen && mp_polynom_grad(uebertragungsfunktion_nenner) > max_strecken_grad;
  if (!u.gebaut || u.grad_zu_hoch) return u;
  extended mass = 0;
  u.stabil = stabilitaet_routh_pruefen(uebertragungsfunktion_nenner, mass) == 1;
  return u;
}

// ---- Magnitude optimum for disturbance behaviour ---------------------------------------------------------

namespace {

// The plant and the variables of a running bo_z_newton.
struct Tbo_z_stand {
  feld<Tmp_zahl, 0, 5> a;
  // b0_inv and halb are computed once per run; ki, kp and kd are the Newton iterate.
  Tmp_zahl b0, b0_inv, halb;
  Tmp_zahl ki, kp, kd;
};

// F1 = b0/2·Kp² + a0·Kp − a1·Ki − b0·Ki·Kd + a0²/(2·b0): the ω² coefficient divided by 2·b0.
Tmp_zahl bo_z_gleichung_erste(const Tbo_z_stand& z) {
  const auto& a = z.a;
  Tmp_zahl f = mal(mal(z.halb, z.b0), mal(z.kp, z.kp));
  f = plus(f, mal(a[0], z.kp));
  f = minus(f, mal(a[1], z.ki));
  f = minus(f, mal(z.b0, mal(z.ki, z.kd)));
  return plus(f, mal(mal(z.halb, mal(a[0], a[0])), z.b0_inv));
}

// F2 = b0/2·Kd² + a1·Kd − a2·Kp + a3·Ki + (a1²/2 − a0·a2)/b0: the ω⁴ coefficient divided by 2·b0.
Tmp_zahl bo_z_gleichung_zweite(const Tbo_z_stand& z) {
  const auto& a = z.a;
  Tmp_zahl f = mal(mal(z.halb, z.b0), mal(z.kd, z.kd));
  f = plus(f, mal(a[1], z.kd));
  f = minus(f, mal(a[2], z.kp));
  f = plus(f, mal(a[3], z.ki));
  return plus(f, mal(minus(mal(z.halb, mal(a[1], a[1])), mal(a[0], a[2])), z.b0_inv));
}

// F3 = −a3·Kd + a4·Kp − a5·Ki + (a0·a4 − a1·a3 + a2²/2)/b0: the ω⁶ coefficient divided by 2·b0.
Tmp_zahl bo_z_gleichung_dritte(const Tbo_z_stand& z) {
  const auto& a = z.a;
  Tmp_zahl f = minus(mal(a[4], z.kp), mal(a[3], z.kd));
  f = minus(f, mal(a[5], z.ki));
  const Tmp_zahl c = plus(minus(mal(a[0], a[4]), mal(a[1], a[3])), mal(z.halb, mal(a[2], a[2])));
  return plus(f, mal(c, z.b0_inv));
}

// Rows F1, F2, F3; columns Ki, Kp, Kd.
using Tmp_matrix = feld<feld<Tmp_zahl, 1, 3>, 1, 3>;
// Partial derivatives of F1, F2, F3. Example: ∂F1/∂Kp = a0 + b0·Kp and ∂F1/∂Kd = −b0·Ki.
Tmp_matrix bo_z_jacobi_matrix(const Tbo_z_stand& z) {
  const auto& a = z.a;
  Tmp_matrix j;
  j[1][1] = minus(minus(mp_null, a[1]), mal(z.b0, z.kd));
  j[1][2] = plus(a[0], mal(z.b0, z.kp));
  j[1][3] = minus(mp_null, mal(z.b0, z.ki));
  j[2][1] = a[3];
  j[2][2] = minus(mp_null, a[2]);
  j[2][3] = plus(a[1], mal(z.b0, z.kd));
  j[3][1] = minus(mp_null, a[5]);
  j[3][2] = a[4];
  j[3][3] = minus(mp_null, a[3]);
  return j;
}

// Expansion along the first row.
Tmp_zahl determinante(const Tmp_matrix& m) {
  auto unter = [&m](long z1, long z2, long s1, long s2) {
    return minus(mal(m[z1][s1], m[z2][s2]), mal(m[z1][s2], m[z2][s1]));
  };
  return plus(minus(mal(m[1][1], unter(2, 3, 2, 3)), mal(m[1][2], unter(2, 3, 1, 3))),
              mal(m[1][3], unter(2, 3, 1, 2)));
}

extended betrag(const Tmp_zahl& x) { return std::fabs(mp_in_extended(x)); }

}  // namespace

// Starts from Ki = Kp = Kd = 1 and stops when the sum of the step sizes is below 1e-10 or after
// step 51. Only the first collected failure is shown, once, after the collection ends; true needs
// convergence and three finite results.
bool bo_z_newton(const Tmp_polynom& A, const Tmp_zahl& b0, extended& Ki, extended& Kp, extended& Kd,
                 int& schritte) {
  Tbo_z_stand z;
  for (long i = 0; i <= 5; ++i) z.a[i] = A[i];
  z.b0 = b0;
  z.halb = mp_wert(0.5L);
  z.ki = z.kp = z.kd = mp_eins;
  schritte = 0;
  bool konvergiert = false;
  Tbefund fehler;
  {
    // A failed reciprocal would repeat its box at every later step; the first failure ends the iteration.
    befund_sammlung sammlung;
    // A failing 1/b0 is collected before the loop, so the loop does not run at all.
    z.b0_inv = kehrwert(b0);
    while (sammlung.befunde().empty()) {
      ++schritte;
      const Tmp_zahl F[4] = {mp_null, bo_z_gleichung_erste(z), bo_z_gleichung_zweite(z), bo_z_gleichung_dritte(z)};
      const Tmp_matrix J = bo_z_jacobi_matrix(z);
      const Tmp_zahl inv = kehrwert(determinante(J));
      // A singular Jacobian makes kehrwert fail; the break leaves ki, kp, kd at the last iterate.
      if (!sammlung.befunde().empty()) break;
      // Cramer's rule for J·Δ = −F: column c of J replaced by −F.
      Tmp_zahl delta[4];
      for (long c = 1; c <= 3; ++c) {
        Tmp_matrix M = J;
        // Example: delta[2] is det(J with column 2 replaced by −F) times 1/det J.
        for (long r = 1; r <= 3; ++r) M[r][c] = minus(mp_null, F[r]);
        delta[c] = mal(determinante(M), inv);
      }
      z.ki = plus(z.ki, delta[1]);
      z.kp = plus(z.kp, delta[2]);
      z.kd = plus(z.kd, delta[3]);
      const extended summe = betrag(delta[1]) + betrag(delta[2]) + betrag(delta[3]);
      konvergiert = summe < 1e-10L;
      if (konvergiert || schritte > 50) break;
    }
    fehler = sammlung.erster();
  }
  if (!fehler.ok()) {
    befund_melden(fehler);
    return false;
  }
  Ki = mp_in_extended(z.ki);
  Kp = mp_in_extended(z.kp);
  Kd = mp_in_extended(z.kd);
  return konvergiert && alle_endlich({Ki, Kp, Kd});
}

// Rebuilds the denominator from the poles left after cancellation, scaled by akt_qn, with the
// numerator reduced to the constant akt_qz. Example: poles −2 and −1 ± j give (s + 2)(s² + 2s + 2)
// = s³ + 4s² + 6s + 4.
void gekuerzte_strecke(Tmp_polynom& A, Tmp_polynom& B, int& nenner_grad) {
  // Ascending coefficients in extended, one factor (s − p) or (s² − 2·Re p·s + |p|²) at a time.
  feld<extended, 0, 22> a{};
  a[0] = 1;
  int grad = 0;
  auto mal_faktor = [&a, &grad](extended c0, extended c1, extended c2) {
    const int neu = grad + (c2 != 0 ? 2 : 1);
    // A factor that would take the degree past 22 is not multiplied in.
    if (neu > 22) return;
    feld<extended, 0, 22> r{};
    for (int i = 0; i <= grad; ++i) {
      r[i] += c0 * a[i];
      r[i + 1] += c1 * a[i];
      if (c2 != 0) r[i + 2] += c2 * a[i];
    }
    a = r;
    grad = neu;
  };
  for (long i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended re = akt_pole_re[i], im = akt_pole_im[i];
    for (int m = 0; m < pol_vielfachheit[i]; ++m) {
      // Im within 1e-10 counts as real; a pair enters once through its positive member, and
      // members with Im at or below −1e-10 are skipped.
      if (std::fabs(im) < 1e-10L)
        mal_faktor(-re, 1, 0);
      else if (im > 0)
        mal_faktor(re * re + im * im, -2 * re, 1);
    }
  }
  A.fuellen(mp_null);
  B.fuellen(mp_null);
  for (long i = 0; i <= grad; ++i) extended_in_mp(A[i], akt_qn * a[i]);
  extended_in_mp(B[0], akt_qz);
  nenner_grad = grad;
}

Tbo_z_zeilen betragsoptimum_stoerung_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                               int nenner_grad) {
  Tbo_z_zeilen e;
  const Tmp_zahl& b0 = B[0];
  const extended a0 = mp_in_extended(A[0]), a1 = mp_in_extended(A[1]), a2 = mp_in_extended(A[2]),
                 a3 = mp_in_extended(A[3]);
  const Tmp_zahl zwei = mp_wert(2), halb = mp_wert(0.5L);

  // Row 1, I: Ki = a0²/(2·a1·b0).
  if (a0 != 0 && a1 != 0) {
    // Example a0 = 1, a1 = 3, b0 = 1: Ki = 1/6.
    e.ki1 = mp_in_extended(mal(mal(A[0], A[0]), kehrwert(mal(zwei, mal(A[1], b0)))));
    e.i_gueltig = std::isfinite(e.ki1);
  }
  // One I-part leaves row 1 invalid even when Ki came out finite.
  e.i_anteil = i_anteile == 1;
  if (e.i_anteil) e.i_gueltig = false;

  const bool pi_pid_verfuegbar = a1 != 0 && a2 != 0 && a3 != 0;
  // Row 2, PI b: the smaller root of the quadratic in a0 + b0·Kp.
  if (pi_pid_verfuegbar) {
    // A negative discriminant a2² − a1·a3 leaves the row invalid; otherwise the minus branch of
    // the root gives Kp, and Ki follows from that Kp.
    const Tmp_zahl q = minus(mal(A[2], A[2]), mal(A[1], A[3]));
    if (mp_vergleichen(q, mp_null) >= 0) {
      Tmp_zahl r;
      MP_NTEWURZEL(q, 2, r);
      const Tmp_zahl g = kehrwert(mal(A[3], b0));
      const Tmp_zahl kp = mal(minus(minus(mal(A[1], A[2]), mal(A[0], A[3])), mal(A[1], r)), g);
      const Tmp_zahl ki =
          mal(minus(plus(mal(A[0], A[2]), mal(A[2], mal(b0, kp))), mal(halb, mal(A[1], A[1]))), g);
      e.kp2 = mp_in_extended(kp);
      e.ki2 = mp_in_extended(ki);
      // Only finite, non-negative gains count; an invalid row is shown as 0 and 0.
      e.pi_gueltig = alle_endlich({e.kp2, e.ki2}) && e.kp2 >= 0 && e.ki2 >= 0;
    }
  }
  if (!e.pi_gueltig) e.kp2 = e.ki2 = 0;

  // Row 3, PID b: Newton's method.
  if (pi_pid_verfuegbar && nenner_grad >= 3) {
    extended ki = 0, kp = 0, kd = 0;
    // Row 3 also needs degree 3 or more; negative Newton results make it invalid without a
    // message.
    if (bo_z_newton(A, b0, ki, kp, kd, e.newton_schritte) && ki >= 0 && kp >= 0 && kd >= 0) {
      e.pid_gueltig = true;
      e.ki3 = ki;
      e.kp3 = kp;
      e.kd3 = kd;
    }
  }
  return e;
}

// ---- Compensation controller -----------------------------------------------------------------------------

bool kompensationsregler_berechnen(extended T, Tkomp_regler& r) {
  if (T == 0) {
    meldung_fehler("Mit der Zeitkonstante   T = 0   ist der KOMPENSATIONS-REGLER NICHT BERECHENBAR!\r\r"
                   "Bitte geben Sie eine Zeitkonstante  T  ungleich  0  ein.");
    return false;
  }
  // The plant after cancellation: its degree is the count of the remaining poles.
  int n = 0;
  // n counts the remaining poles with multiplicity: one distinct pole of multiplicity 2 gives n =
  // 2.
  for (long i = 1; i <= anzahl_pole_verschieden; ++i) n += pol_vielfachheit[i];
  const extended re1 = akt_pole_re[1], im1 = std::fabs(akt_pole_im[1]);
  Tkomp_regler k;
  // The cases read pole 1 (and pole 2 for two distinct real poles) and build the monic polynomial
  // of the poles; n = 0 leaves the constant 1. Example poles −1, −2: c2 = 1, c1 = 3, c0 = 2.
  if (n == 2 && im1 > 1e-10L) {
    k.c2 = 1;
    k.c1 = -2 * re1;
    k.c0 = re1 * re1 + im1 * im1;
  } else if (n == 2 && pol_vielfachheit[1] == 2) {
    k.c2 = 1;
    k.c1 = -2 * re1;
    k.c0 = re1 * re1;
  } else if (n == 2) {
    k.c2 = 1;
    k.c1 = -re1 - akt_pole_re[2];
    k.c0 = re1 * akt_pole_re[2];
  } else if (n == 1) {
    k.c1 = 1;
    k.c0 = -re1;
  } else {
    k.c0 = 1;
  }
  k.c2 *= akt_qn;
  k.c1 *= akt_qn;
  k.c0 *= akt_qn;
  // Example qn = qz = 1, T = 0.5 with those poles: nenner = 1, Kp = 3, Ki = 2, Kd = 1, T1 = 0.25.
  const extended nenner = 2 * akt_qz * T;
  k.kp = k.c1 / nenner;
  k.ki = k.c0 / nenner;
  k.kd = k.c2 / nenner;
  k.t1 = T / 2;
  // nenner is 0 also when akt_qz is 0.
  if (nenner == 0 || !alle_endlich({k.kp, k.ki, k.kd, k.t1})) {
    meldung_fehler(text_nicht_berechenbar);
    return false;
  }
  // The row goes into block 6 and from there into a data set: each parameter must be a value a data set
  // holds (within ±1E+10 and read back from its file digits), else the row would stand as a result that no
  // take-over can keep (a tiny T gives Kp, Ki, Kd beyond any block's range).
  for (extended x : {k.kp, k.ki, k.kd, k.t1}) {
    if (!auf_dateistellen(x) || !(std::fabs(x) <= parameter_grenze)) {
      meldung_fehler("Mit der Zeitkonstante   T = " + text_exponent(T, 5, anzeige_trenner()) +
                     "   ist der KOMPENSATIONS-REGLER NICHT BERECHENBAR!\r\r"
                     "Seine Parameter Kp, Ki, Kd und T1 müssen im Bereich  -1E+10 ... +1E+10  liegen.\r\r"
                     "Bitte geben Sie eine andere Zeitkonstante  T  ein.");
      return false;
    }
  }
  r = k;
  return true;
}

// ---- Symmetric optimum ---------------------------------------------------------------------------------

Tsymm_opt_zeilen symmetrisches_optimum_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                                 const feld<extended, 1, 20>& T, int anzahl) {
  Tsymm_opt_zeilen e;
  const bool mit_i = i_anteile == 1;
  // K divides b0 by a1 when the plant has one I-part, else by a0.
  e.k = mp_in_extended(mal(B[0], kehrwert(mit_i ? A[1] : A[0])));
  // n is clamped to the table's size; t(i) gives 0 past n, so constants the table lacks read as 0.
  const int n = std::clamp(anzahl, 0, max_zeitkonstanten);
  auto t = [&T, n](int i) { return i <= n ? T[i] : 0; };
  extended summe = 0;
  // Without an I-part the largest time constant is left out of the sum; with one, all are summed.
  // Example T = 10, 2, 1 without I-part: s = 3, condition 1 is 10 > 12, false; Tn = 12; s2 = 1,
  // condition 2 is 2 > 8, false.
  for (int i = mit_i ? 1 : 2; i <= n; ++i) summe += T[i];
  e.s = summe;
  if (!mit_i) {
    e.bedingung1 = t(1) > 4 * e.s;
    e.kp1 = t(1) / (2 * e.k * e.s);
    e.tn1 = 4 * e.s;
    e.s2 = e.s - t(2);
    e.bedingung2 = t(2) < t(1) && t(2) > 8 * e.s2;
    e.kp2 = t(1) * t(2) / (16 * e.k * e.s2 * e.s2);
  } else {
    e.bedingung1 = true;
    e.kp1 = 1 / (2 * e.k * e.s);
    e.tn1 = 4 * e.s;
    e.s2 = e.s - t(1);
    e.bedingung2 = t(1) > 8 * e.s2;
    e.kp2 = t(1) / (16 * e.k * e.s2 * e.s2);
  }
  e.tn2 = e.tv2 = 8 * e.s2;
  // A sum of 0 (time constants of opposite sign) divides by zero: that row is not valid.
  e.pi_gueltig = e.s != 0 && alle_endlich({e.kp1, e.tn1});
  e.pid_gueltig = e.s2 != 0 && alle_endlich({e.kp2, e.tn2});
  if (!e.pi_gueltig) e.kp1 = e.tn1 = 0;
  if (!e.pid_gueltig) e.kp2 = e.tn2 = e.tv2 = 0;
  return e;
}

// ---- T-sum rule ------------------------------------------------------------------------------------------

bool tsumme_berechnen(bool schnell, const Tmp_polynom& A, const Tmp_polynom& B, extended t_ges, Ttsumme_zeilen& z) {
  if (!(t_ges > 0)) {
    meldung_fehler("Die SUMMENZEITKONSTANTE der Regelstrecke hat den Wert   T ges = " + text_exponent(t_ges, 5) +
                   "\r\rDie T-Summen-Regel ist nur für Regelstrecken mit   T ges > 0   anwendbar!");
    return false;
  }
  const extended k = mp_in_extended(mal(B[0], kehrwert(A[0])));
  // A zero gain would make every Kp infinite, so it is refused with its own text.
  if (k == 0) {
    meldung_fehler("Die Regelstrecke hat die Konstante   K = 0 !\r\r"
                   "Die Regler- Parameter der T-Summen-Regel lassen sich NICHT BERECHNEN.");
    return false;
  }
  Ttsumme_zeilen e;
  e.k = k;
  e.t_ges = t_ges;
  auto zeile = [&e](int i, extended p1, extended p2, extended p3) {
    e.p1[i] = p1;
    e.p2[i] = p2;
    e.p3[i] = p3;
  };
  // The factors are the rule's decimal constants.
  if (!schnell) {
    // Example K = 2, T ges = 10: row 2 Kp = 0.5, Tn = 3.33; row 4 Kp = 0.5, Tn = 6.6, Tv = 1.67.
    e.anzahl = 4;
    zeile(1, 1 / k, 0, 0);
    zeile(2, 1 / k, 0.333L * t_ges, 0);
    zeile(3, 0.5L / k, 0.5L * t_ges, 0);
    zeile(4, 1 / k, 0.660L * t_ges, 0.167L * t_ges);
  } else {
    e.anzahl = 2;
    zeile(1, 1 / k, 0.7L * t_ges, 0);
    zeile(2, 2 / k, 0.8L * t_ges, 0.194L * t_ges);
  }
  // A PIDT1 c row also installs Ki = 1/Tn and T1 = Tv/5.
  const long pidt1_c = e.anzahl;
  // The last row is the PIDT1 c row in both variants, row 4 or row 2, as ziel_der_zeile installs
  // it.
  for (long i = 1; i <= e.anzahl; ++i) {
    const bool endlich = alle_endlich({e.p1[i], e.p2[i], e.p3[i]}) &&
                         (i != pidt1_c || alle_endlich({1 / e.p2[i], e.p3[i] / 5}));
    if (!endlich) {
      meldung_fehler(text_nicht_berechenbar);
      return false;
    }
  }
  // z is written only when every row passed.
  z = e;
  return true;
}

}  // namespace zadov
