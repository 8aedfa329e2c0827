// The main menu's GUI-free part: refusal boxes, preconditions of the items, time-response globals, reset values.
#include "hauptfenster/U1_Blockbild_menue_kern.h"

#include "darstellung/Uallgemein_kurven_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/Uhr.h"

namespace zadov {

// Public so that the complete reset can put this text back into the title field and derive the
// data set's title from it.
const char* const text_kenn_vorgabe = "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG";
const char* const text_ueber_vorgabe = "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V";

namespace {

// ---- Texts of the refusal boxes ----------------------------------------------------------------------

const char* const text_nur_geschlossen =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN DER REGELKREIS   G E S C H L O S S E N    IST.";
const char* const text_kein_var_par =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN   K E I N   PARAMETER   V A R I I E R T   WIRD.";
const char* const text_gesperrt =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r1.   WENN DER REGELKREIS   G E S C H L O S S E N    IST\r"
    "       UND AUCH\r2.   K E I N   PARAMETER   V A R I I E R T   WIRD.";

// Stability items (error boxes).
const char* const text_berechnung = "Die gewünschte Berechnung ist nur möglich,\rwenn   ";
// Unlike text_berechnung, this opening ends in a line break, for conditions that span more than
// one line of the box.
const char* const text_berechnung_wenn = "Die gewünschte Berechnung ist nur möglich, wenn\r";
const char* const text_eine_variation = "EINE PARAMETER- VARIATION    eingestellt ist!";
const char* const text_keine_variation = "KEINE PARAMETER- VARIATION    eingestellt ist!";
const char* const text_geschlossen = "DER  REGELKREIS GESCHLOSSEN  IST!";
const char* const text_aufgetrennt = "DER  REGELKREIS AUFGETRENNT  IST!";
const char* const text_regler_nicht_eins = "DER  REGLER   N I C H T   VOM TYP    E I N S    IST!";
const char* const text_filter_eins = "DAS  FÜHRUNGS- FILTER  VOM TYP    E I N S    IST!";
// Ends in a line break so that the output clause of ard_prd_pruefen follows on its own line.
const char* const text_hilfsglieder_eins = "ALLE HILFSGLIEDER  VOM  TYP  EINS  SIND  oder\r";
const char* const text_eingestellt = " EINGESTELLT IST!";

// Root locus (information boxes).
const char* const text_wok_regler_eins =
    "DIE WURZELORTSKURVE KANN NUR MIT EINEM REGLER\r\rDER NICHT VOM TYP    E I N S   IST DARGESTELLT WERDEN\r\r";
const char* const text_wok_variation =
    "DIE WURZELORTSKURVE KANN NUR AUFGERUFEN WERDEN,\r\rWENN    K E I N E   PARAMETER-VARIATION EINGESTELLT IST\r\r";

// Identification data (information boxes).
const char* const text_ident_aufgetrennt =
    "Diesen Menüpunkt können Sie nur aufrufen, wenn der\r\rREGELKREIS AUFGETRENNT  ist !";
const char* const text_ident_variation =
    "Diesen Menüpunkt können Sie nur aufrufen, wenn\r\rK E I N E    PARAMETER- VARIATION    eingestellt ist !";
const char* const text_ident_bode_fehlt =
    "Diesen Menüpunkt können Sie erst aufrufen, wenn das\r\rzugehörige   BODE- DIAGRAMM   berechnet wurde !";
const char* const text_ident_esa_fehlt =
    "Diesen Menüpunkt können Sie erst aufrufen, nach dem die\r\rzugehörige   EINHEITS-SPRUNG-ANTWORT [ ESA ]   "
    "berechnet wurde !";

// The kind decides the box: ablehnungen_zeigen shows fehler as an error box and every other kind
// as an information box.
Tablehnung fehler(const std::string& text) { return {meldung_art::fehler, text}; }
Tablehnung information(const std::string& text) { return {meldung_art::information, text}; }

// Joins the common opening with one condition text, for example "...möglich,\rwenn   " followed by
// text_geschlossen.
Tablehnung berechnung_nur(const char* bedingung) { return fehler(std::string(text_berechnung) + bedingung); }

// A refused decision carries exactly one box and the worker keiner, so callers test only whether
// the list is empty.
Tentscheidung abgelehnt(Tablehnung a) { return {{std::move(a)}, Tarbeiter::keiner}; }
Tentscheidung erlaubt(Tarbeiter w) { return {{}, w}; }

// Tests the type of block_daten[6] by number, while wok_pruefen tests the same block by its
// displayed name.
bool regler_vom_typ_eins() { return block_daten[6].typ == 1; }

bool hilfsglieder_alle_eins() {
  // Blocks 11 to 14 inclusive, four blocks; the first block of another type ends the test with
  // false.
  for (int i = 11; i <= 14; ++i)
    if (block_daten[i].typ != 1) return false;
  return true;
}

// E(s) of the three standard inputs as coefficients of s^0, s^1, s^2 (numerator 1 in all three).
struct Teingangssignal {
  // Each entry is 0 or 1 and marks whether that power of s is in the denominator; mp_wert turns it
  // into a multi-precision number.
  int nenner[3];
};
const Teingangssignal standard_signale[] = {
    {{1, 0, 0}},  // impulse: 1 / 1
    {{0, 1, 0}},  // step: 1 / s
    {{0, 0, 1}},  // ramp: 1 / s^2
};

// Any value other than 1 gives zero, so only the flags 0 and 1 are meaningful here.
const Tmp_zahl& mp_wert(int k) { return k == 1 ? mp_eins : mp_null; }

}  // namespace

// ---- Shared boxes ------------------------------------------------------------------------------------

void meldung_nur_geschlossen() { meldung_information(text_nur_geschlossen); }
void meldung_kein_var_par() { meldung_information(text_kein_var_par); }

// Both conditions are read once, so the three branches exclude one another; when the loop is
// closed and nothing is varied, no box is shown.
void meldung_menuepunkt_gesperrt() {
  const bool offen = kreis_geschlossen == 0;
  const bool variiert = var_parameter != 0;
  if (offen && variiert)
    meldung_information(text_gesperrt);
  else if (variiert)
    meldung_kein_var_par();
  else if (offen)
    meldung_nur_geschlossen();
}

// The boxes appear in the order of the list; an empty list shows nothing.
void ablehnungen_zeigen(const Tentscheidung& e) {
  for (const Tablehnung& a : e.ablehnungen) {
    if (a.art == meldung_art::fehler)
      meldung_fehler(a.text);
    else
      meldung_information(a.text);
  }
}

// ---- Stability items -----------------------------------------------------------------------------------

Tentscheidung stab_var_par_pruefen() {
  // The tests run in order and return at the first failure, so an open loop without a variation
  // reports only the missing variation.
  if (var_parameter == 0) return abgelehnt(berechnung_nur(text_eine_variation));
  if (kreis_geschlossen == 0) return abgelehnt(berechnung_nur(text_geschlossen));
  return erlaubt(Tarbeiter::stab_var_par_seite);
}

Tentscheidung stab_2_par_pruefen() {
  if (kreis_geschlossen == 0) return abgelehnt(berechnung_nur(text_geschlossen));
  // Runs only on a closed loop, so its refusal is never combined with the one above.
  if (regler_vom_typ_eins()) return abgelehnt(berechnung_nur(text_regler_nicht_eins));
  return erlaubt(Tarbeiter::stab_2_par_seite);
}

Tentscheidung ard_prd_pruefen() {
  if (var_parameter != 0) return abgelehnt(berechnung_nur(text_keine_variation));
  // Here the loop must be open: a closed loop is refused, the reverse of the other stability
  // items.
  if (kreis_geschlossen != 0) return abgelehnt(berechnung_nur(text_aufgetrennt));
  // The refusal quotes eingang_name[1], built at run time, so its text follows that table.
  if (eingang_nr != eingang_w)
    return abgelehnt(fehler(std::string(text_berechnung) + "ALS EINGANG DIE " + eingang_name[1] + text_eingestellt));
  if (block_daten[5].typ != 1) return abgelehnt(berechnung_nur(text_filter_eins));
  const std::string ausgang_1 = std::string("ALS AUSGANG DIE ") + ausgang_name[1] + text_eingestellt;
  // The output X needs blocks 11 to 14 all of type 1; the refusal joins that condition with the
  // output clause.
  if (ausgang_nr == ausgang_x && !hilfsglieder_alle_eins())
    return abgelehnt(fehler(std::string(text_berechnung_wenn) + text_hilfsglieder_eins + ausgang_1));
  // Only the outputs ausgang_xr and ausgang_x reach the worker; any other output is refused with
  // the output clause alone.
  if (ausgang_nr == ausgang_xr || ausgang_nr == ausgang_x) return erlaubt(Tarbeiter::ard_prd_berechnen);
  return abgelehnt(fehler(std::string(text_berechnung_wenn) + ausgang_1));
}

Tentscheidung stab_test_pruefen() {
  if (var_parameter != 0) return abgelehnt(berechnung_nur(text_keine_variation));
  if (kreis_geschlossen == 0) return abgelehnt(berechnung_nur(text_geschlossen));
  return erlaubt(Tarbeiter::hurwitz_routh_seite);
}

// ---- Root locus ----------------------------------------------------------------------------------------

Tentscheidung wok_pruefen(bool vollbild) {
  // Unlike the stability checks, both tests run, so the decision can carry none, one or two
  // information boxes.
  Tentscheidung e;
  // The controller is recognised by its type name, as the block diagram shows it.
  if (block_daten[6].name == kurztext(typ_katalog[1].typ, laenge_blockname))
    e.ablehnungen.push_back(information(text_wok_regler_eins));
  if (var_block != 0 || var_parameter != 0) e.ablehnungen.push_back(information(text_wok_variation));
  // The worker is set only when neither test failed; otherwise it stays keiner and wok_click
  // returns after the boxes.
  if (e.ablehnungen.empty()) e.arbeiter = vollbild ? Tarbeiter::wok_zeichnen : Tarbeiter::wok_mit_esa_bode_zeichnen;
  return e;
}

// ---- Identification data -------------------------------------------------------------------------------

Tentscheidung ident_daten_pruefen(bool bode) {
  // An open loop is the precondition, so a nonzero kreis_geschlossen refuses at once.
  if (kreis_geschlossen != 0) return abgelehnt(information(text_ident_aufgetrennt));
  // A curve family is no material for identification data: a varied parameter refuses even when the
  // flag was left set by the plot of a family.
  if (var_block != 0) return abgelehnt(information(text_ident_variation));
  // The same test serves both items: bode picks the flag that is checked, the worker and the
  // refusal text.
  if ((bode ? bode_berechnet : esa_berechnet) != 0)
    return erlaubt(bode ? Tarbeiter::bode_daten_erstellen : Tarbeiter::esa_daten_erstellen);
  return abgelehnt(information(bode ? text_ident_bode_fehlt : text_ident_esa_fehlt));
}

// ---- Time responses ------------------------------------------------------------------------------------

void zeitantwort_vorbereiten(Tbyte art) {
  signal_art = art;
  teilbild_aktiv = 0;
  // Only arts 1 to 3 write E(s); for art 2 the index is 1, the entry {0,1,0}, giving numerator 1
  // and denominator 0 + 1·s + 0·s² = s.
  if (art >= signal_impuls && art <= signal_rampe) {
    const Teingangssignal& e = standard_signale[art - 1];
    for (int k = 0; k <= 2; ++k) {
      eingangssignal_zaehler[k] = k == 0 ? mp_eins : mp_null;
      eingangssignal_nenner[k] = mp_wert(e.nenner[k]);
    }
  }
  // The box is set for every art, so sine and general input also plot into the time chart's box.
  bild_links = zeit_box_links;
  bild_oben = zeit_box_oben;
  bild_rechts = zeit_box_rechts;
  bild_unten = zeit_box_unten;
}

void zeitantwort_nachbereiten(Tbyte art, bool mehrfach) {
  kreis_geaendert();
  // Identification data are made from the one step response just computed, never from a family.
  esa_berechnet = (art == signal_sprung && !mehrfach && var_block == 0 && rechnung_ok != 0) ? 1 : 0;
}

// ---- Complete reset ------------------------------------------------------------------------------------

void regelkreis_werte_ruecksetzen() {
  // Emptying the first entry empties the data-set list used by the plots of several data sets.
  datensatz_liste[0] = 0;
  kreis_geschlossen = 0;
  eingang_nr = eingang_w;
  ausgang_nr = ausgang_x;

  // Ranges come before the blocks; the blocks then take the catalogue's defaults.
  bereiche_vorgeben();

  block_nr = 0;
  var_block = 0;
  var_parameter = 0;
  block_art = 0;

  // The stamp is read from the clock at each reset, so two resets give different texts.
  datum_text = datum_zeit_text();
  datensatz_titel = datensatz_titel_aus(text_kenn_vorgabe);

  bloecke_vorgeben();

  // Called last, after all loop values are new, so whatever it derives sees the reset loop.
  kreis_geaendert();
}

}  // namespace zadov
