// Main menu without windows: the shared refusal boxes, the preconditions of the stability, margin, root-locus
// and identification items, the globals of the time responses and the loop values of the complete reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "hauptfenster/U1_Blockbild_zonen_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"

namespace zadov {
namespace {

// ---- The box texts as the menu items show them -------------------------------------------------------

const std::string nur_geschlossen =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN DER REGELKREIS   G E S C H L O S S E N    IST.";
// Every text is compared with EXPECT_EQ, so the \r breaks and the runs of spaces must match
// character for character.
const std::string kein_var_par =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN   K E I N   PARAMETER   V A R I I E R T   WIRD.";
// The box shown when both conditions fail: an open loop and a varied parameter.
const std::string beides =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r1.   WENN DER REGELKREIS   G E S C H L O S S E N    IST\r"
    "       UND AUCH\r2.   K E I N   PARAMETER   V A R I I E R T   WIRD.";
// The text of meldung_kombination_sinnlos, which the test expects as an error box.
const std::string sinnlos =
    "DIE GEWÄHLTE / GEWÜNSCHTE KOMBINATION VON EINGANG UND AUSGANG\r\r"
    "          IST BEI OFFENEM SCHALTER    N I C H T     SINNVOLL\r";

// The st_ texts come from the stability and margin checks. The table below expects them as error
// boxes (F).
const std::string st_eine_var =
    "Die gewünschte Berechnung ist nur möglich,\rwenn   EINE PARAMETER- VARIATION    eingestellt ist!";
const std::string st_keine_var =
    "Die gewünschte Berechnung ist nur möglich,\rwenn   KEINE PARAMETER- VARIATION    eingestellt ist!";
const std::string st_geschlossen = "Die gewünschte Berechnung ist nur möglich,\rwenn   DER  REGELKREIS GESCHLOSSEN  IST!";
const std::string st_aufgetrennt = "Die gewünschte Berechnung ist nur möglich,\rwenn   DER  REGELKREIS AUFGETRENNT  IST!";
const std::string st_regler_eins =
    "Die gewünschte Berechnung ist nur möglich,\rwenn   DER  REGLER   N I C H T   VOM TYP    E I N S    IST!";
const std::string st_eingang_w =
    "Die gewünschte Berechnung ist nur möglich,\rwenn   ALS EINGANG DIE FÜHRUNGS- GRÖSSE EINGESTELLT IST!";
const std::string st_filter_eins =
    "Die gewünschte Berechnung ist nur möglich,\rwenn   DAS  FÜHRUNGS- FILTER  VOM TYP    E I N S    IST!";
// The margin check gives this text when the output is X and an auxiliary block is not of type 1.
// The shorter text below is for outputs other than X and the feedback output.
const std::string st_hilfsglieder =
    "Die gewünschte Berechnung ist nur möglich, wenn\rALLE HILFSGLIEDER  VOM  TYP  EINS  SIND  oder\r"
    "ALS AUSGANG DIE RÜCKFÜHR- GRÖSSE EINGESTELLT IST!";
const std::string st_ausgang_xr =
    "Die gewünschte Berechnung ist nur möglich, wenn\rALS AUSGANG DIE RÜCKFÜHR- GRÖSSE EINGESTELLT IST!";

// The root-locus texts are expected as information boxes (I), and both can follow each other for
// one call.
const std::string wok_eins =
    "DIE WURZELORTSKURVE KANN NUR MIT EINEM REGLER\r\rDER NICHT VOM TYP    E I N S   IST DARGESTELLT WERDEN\r\r";
const std::string wok_var =
    "DIE WURZELORTSKURVE KANN NUR AUFGERUFEN WERDEN,\r\rWENN    K E I N E   PARAMETER-VARIATION EINGESTELLT IST\r\r";

// The identification texts are also information boxes. They are checked in order: the loop must be
// open, then there must be no variation, then the diagram or response must have been computed.
const std::string id_aufgetrennt = "Diesen Menüpunkt können Sie nur aufrufen, wenn der\r\rREGELKREIS AUFGETRENNT  ist !";
const std::string id_var =
    "Diesen Menüpunkt können Sie nur aufrufen, wenn\r\rK E I N E    PARAMETER- VARIATION    eingestellt ist !";
const std::string id_bode =
    "Diesen Menüpunkt können Sie erst aufrufen, wenn das\r\rzugehörige   BODE- DIAGRAMM   berechnet wurde !";
const std::string id_esa =
    "Diesen Menüpunkt können Sie erst aufrufen, nach dem die\r\rzugehörige   EINHEITS-SPRUNG-ANTWORT [ ESA ]   "
    "berechnet wurde !";

// ---- A loop state in a few words ----------------------------------------------------------------------

struct Tzustand {
  // Fields left out of a designated initializer keep these defaults: an open loop, no variation,
  // input 1, output 4, and blocks 5, 6 and 12 of type 1. The margin check accepts this state as it
  // stands ("ard X").
  bool zu = false;           // loop closed
  int var_block = 0;         // block of the variable parameter (0 none)
  int var_parameter = 0;
  // Input 1 is the only one the margin check accepts; the table shows 2 and 3 refused with
  // st_eingang_w.
  int eingang = 1;
  // Output 4 passes the margin check. Output 1 passes even with an auxiliary block of another
  // type, while outputs 2 and 3 are refused with st_ausgang_xr.
  int ausgang = 4;
  int regler = 1;            // type of block 6
  int filter = 1;            // type of block 5
  int hilfsglied = 1;        // type of block 12 (one auxiliary block)
  bool bode = false;         // bode_berechnet
  bool esa = false;          // esa_berechnet
};

// Sets block i to catalogue entry typ. It copies the entry's parameter count and default
// parameters, and takes the name through kurztext with laenge_blockname, so name, count and
// parameters always agree with the type.
void block_typ_setzen(int i, int typ) {
  block_daten[i].typ = Tbyte(typ);
  block_daten[i].name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  block_daten[i].anzahl = typ_katalog[typ].anzpar;
  block_daten[i].par = typ_katalog[typ].vorpar;
}

// globale_vorgaben_setzen comes first, so each table row starts from the defaults and only the
// globals set after it differ. Calling it after the assignments would overwrite them.
void zustand_setzen(const Tzustand& z) {
  globale_vorgaben_setzen();
  // The flags are kept as 1 and 0 in the globals.
  kreis_geschlossen = z.zu ? 1 : 0;
  var_block = Tbyte(z.var_block);
  var_parameter = Tbyte(z.var_parameter);
  eingang_nr = Tbyte(z.eingang);
  ausgang_nr = Tbyte(z.ausgang);
  // Blocks 6, 5 and 12 are the controller, the reference filter and the auxiliary block that the
  // checks look at.
  block_typ_setzen(6, z.regler);
  block_typ_setzen(5, z.filter);
  block_typ_setzen(12, z.hilfsglied);
  bode_berechnet = z.bode ? 1 : 0;
  esa_berechnet = z.esa ? 1 : 0;
}

// Short names that keep the table rows below on one line.
const meldung_art F = meldung_art::fehler;
const meldung_art I = meldung_art::information;

class MenueKern : public ::testing::Test {
 protected:
  // Each test starts from the global defaults, because the tests write straight into the shared
  // globals.
  void SetUp() override { globale_vorgaben_setzen(); }
  // The reset test installs a fixed clock, and an empty function is passed here after every test
  // so that clock goes out again.
  void TearDown() override { uhr_setzen({}); }
  // The recorder is active for the whole lifetime of the fixture and collects every box shown
  // during the test.
  meldungs_rekorder_aktiv meldungen;
  // Returns only the recorded texts, in order. The kind of each box is checked separately where it
  // matters.
  std::vector<std::string> texte() const {
    std::vector<std::string> r;
    for (const auto& e : meldungen.rekorder.eintraege) r.push_back(e.text);
    return r;
  }
};

// ---- Shared boxes -------------------------------------------------------------------------------------

TEST_F(MenueKern, GesperrterMenuepunktNenntWasFehlt) {
  struct fall {
    bool zu;
    int var_parameter;
    std::vector<std::string> boxen;
  };
  // Only var_parameter counts as a varied parameter here.
  const fall faelle[] = {
      {false, 2, {beides}}, {true, 2, {kein_var_par}}, {false, 0, {nur_geschlossen}}, {true, 0, {}}};
  for (const fall& f : faelle) {
    // The recorder is emptied on each pass, so each case is compared only with the boxes it
    // produced itself.
    meldungen.rekorder.leeren();
    kreis_geschlossen = f.zu;
    var_block = 0;  // a block without parameter number is not a variation for this box
    var_parameter = Tbyte(f.var_parameter);
    // At most one box is shown. With a closed loop and no variation nothing is shown, which gives
    // the empty expectation in the last case.
    meldung_menuepunkt_gesperrt();
    EXPECT_EQ(texte(), f.boxen) << f.zu << " " << f.var_parameter;
    // All three texts appear as information boxes, never as errors.
    for (const auto& e : meldungen.rekorder.eintraege) EXPECT_EQ(e.art, meldung_art::information);
  }
}

TEST_F(MenueKern, KombinationSinnlosIstEinFehlerkasten) {
  meldung_kombination_sinnlos();
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].text, sinnlos);
}

// ---- Preconditions of the items -------------------------------------------------------------------------

enum class Tpunkt { stab_var_par, stab_2_par, ard_prd, stab_test, wok_allein, wok_mit, bode_erstellen, esa_erstellen };

// Maps each item to its check. wok_pruefen(true) is the root locus alone and false the one with
// step response and Bode, as the workers in the table show. ident_daten_pruefen(true) checks the
// Bode data and false the step-response data.
Tentscheidung pruefen(Tpunkt p) {
  switch (p) {
    case Tpunkt::stab_var_par: return stab_var_par_pruefen();
    case Tpunkt::stab_2_par: return stab_2_par_pruefen();
    case Tpunkt::ard_prd: return ard_prd_pruefen();
    case Tpunkt::stab_test: return stab_test_pruefen();
    case Tpunkt::wok_allein: return wok_pruefen(true);
    case Tpunkt::wok_mit: return wok_pruefen(false);
    case Tpunkt::bode_erstellen: return ident_daten_pruefen(true);
    case Tpunkt::esa_erstellen: return ident_daten_pruefen(false);
  }
  // Reached only for a value outside the enumerators, and then gives a default-constructed
  // decision.
  return {};
}

// boxen holds the expected refusals in order, each as kind and text. arbeiter is the worker
// chosen, and it is keiner whenever something is refused.
struct Tfall {
  const char* name;
  Tpunkt punkt;
  Tzustand zustand;
  std::vector<Tablehnung> boxen;
  Tarbeiter arbeiter;
};

// Shorthand states shared by the rows. Every omitted field keeps its Tzustand default.
const Tzustand offen{};
const Tzustand zu{.zu = true};
const Tzustand zu_var{.zu = true, .var_block = 7, .var_parameter = 2};
const Tzustand offen_var{.var_block = 7, .var_parameter = 2};
// A closed loop whose controller has type 4, so it is not of type 1.
const Tzustand zu_pi{.zu = true, .regler = 4};

// Each row follows the tests of its item in their order: the first failing test names the box.
const Tfall faelle[] = {
    // Stability over the variable parameter: variation first, then the closed loop.
    {"var_par ohne Variation", Tpunkt::stab_var_par, zu, {{F, st_eine_var}}, Tarbeiter::keiner},
    {"var_par offen ohne Variation", Tpunkt::stab_var_par, offen, {{F, st_eine_var}}, Tarbeiter::keiner},
    {"var_par offen", Tpunkt::stab_var_par, offen_var, {{F, st_geschlossen}}, Tarbeiter::keiner},
    {"var_par", Tpunkt::stab_var_par, zu_var, {}, Tarbeiter::stab_var_par_seite},
    // Two controller parameters: closed loop first, then a controller other than type 1.
    {"2_par offen", Tpunkt::stab_2_par, {.regler = 4}, {{F, st_geschlossen}}, Tarbeiter::keiner},
    {"2_par Regler eins", Tpunkt::stab_2_par, zu, {{F, st_regler_eins}}, Tarbeiter::keiner},
    {"2_par", Tpunkt::stab_2_par, zu_pi, {}, Tarbeiter::stab_2_par_seite},
    {"2_par mit Variation", Tpunkt::stab_2_par, {.zu = true, .var_block = 7, .var_parameter = 2, .regler = 4},
     {}, Tarbeiter::stab_2_par_seite},
    // Hurwitz and Routh: no variation, then closed.
    {"test Variation offen", Tpunkt::stab_test, offen_var, {{F, st_keine_var}}, Tarbeiter::keiner},
    {"test offen", Tpunkt::stab_test, offen, {{F, st_geschlossen}}, Tarbeiter::keiner},
    {"test", Tpunkt::stab_test, zu, {}, Tarbeiter::hurwitz_routh_seite},
    // Margins: variation, open loop, input W, reference filter, auxiliary blocks with output X, output.
    {"ard Variation zu", Tpunkt::ard_prd, zu_var, {{F, st_keine_var}}, Tarbeiter::keiner},
    {"ard zu", Tpunkt::ard_prd, zu, {{F, st_aufgetrennt}}, Tarbeiter::keiner},
    {"ard Eingang Z1", Tpunkt::ard_prd, {.eingang = 2, .filter = 13}, {{F, st_eingang_w}}, Tarbeiter::keiner},
    {"ard Eingang Z2", Tpunkt::ard_prd, {.eingang = 3}, {{F, st_eingang_w}}, Tarbeiter::keiner},
    {"ard Filter PT1", Tpunkt::ard_prd, {.filter = 13, .hilfsglied = 13}, {{F, st_filter_eins}}, Tarbeiter::keiner},
    {"ard X mit Hilfsglied", Tpunkt::ard_prd, {.hilfsglied = 13}, {{F, st_hilfsglieder}}, Tarbeiter::keiner},
    {"ard Xr mit Hilfsglied", Tpunkt::ard_prd, {.ausgang = 1, .hilfsglied = 13}, {}, Tarbeiter::ard_prd_berechnen},
    {"ard X", Tpunkt::ard_prd, offen, {}, Tarbeiter::ard_prd_berechnen},
    {"ard Y", Tpunkt::ard_prd, {.ausgang = 3}, {{F, st_ausgang_xr}}, Tarbeiter::keiner},
    {"ard Xd mit Hilfsglied", Tpunkt::ard_prd, {.ausgang = 2, .hilfsglied = 13}, {{F, st_ausgang_xr}},
     Tarbeiter::keiner},
    // Root locus: both tests run, both boxes may follow each other.
    {"wok Regler eins", Tpunkt::wok_allein, zu, {{I, wok_eins}}, Tarbeiter::keiner},
    {"wok Regler eins und Variation", Tpunkt::wok_mit, offen_var, {{I, wok_eins}, {I, wok_var}}, Tarbeiter::keiner},
    {"wok nur var_block", Tpunkt::wok_allein, {.var_block = 3, .regler = 4}, {{I, wok_var}}, Tarbeiter::keiner},
    {"wok nur var_parameter", Tpunkt::wok_allein, {.var_parameter = 1, .regler = 4}, {{I, wok_var}},
     Tarbeiter::keiner},
    {"wok allein", Tpunkt::wok_allein, {.regler = 4}, {}, Tarbeiter::wok_zeichnen},
    {"wok mit", Tpunkt::wok_mit, zu_pi, {}, Tarbeiter::wok_mit_esa_bode_zeichnen},
    // Identification data: open loop, no variation, the diagram or response computed.
    {"bode zu", Tpunkt::bode_erstellen, {.zu = true, .bode = true}, {{I, id_aufgetrennt}}, Tarbeiter::keiner},
    {"bode", Tpunkt::bode_erstellen, {.bode = true}, {}, Tarbeiter::bode_daten_erstellen},
    {"bode nicht berechnet", Tpunkt::bode_erstellen, {.esa = true}, {{I, id_bode}}, Tarbeiter::keiner},
    {"bode Variation", Tpunkt::bode_erstellen, {.var_block = 7, .var_parameter = 2}, {{I, id_var}},
     Tarbeiter::keiner},
    // A family's Bode diagram leaves its flag set: the variation still refuses.
    {"bode Familie", Tpunkt::bode_erstellen, {.var_block = 7, .var_parameter = 2, .bode = true}, {{I, id_var}},
     Tarbeiter::keiner},
    {"esa zu", Tpunkt::esa_erstellen, {.zu = true, .esa = true}, {{I, id_aufgetrennt}}, Tarbeiter::keiner},
    {"esa", Tpunkt::esa_erstellen, {.esa = true}, {}, Tarbeiter::esa_daten_erstellen},
    {"esa nicht berechnet", Tpunkt::esa_erstellen, {.bode = true}, {{I, id_esa}}, Tarbeiter::keiner},
    {"esa Variation", Tpunkt::esa_erstellen, {.var_block = 7, .var_parameter = 2}, {{I, id_var}},
     Tarbeiter::keiner},
};

// The whole list of refusals is compared, not just the first one. For most items that list is a
// single box, while the root-locus rows can hold two.
TEST_F(MenueKern, ZustaendeFuehrenZurErstenAblehnungOderZumArbeiter) {
  for (const Tfall& f : faelle) {
    SCOPED_TRACE(f.name);
    zustand_setzen(f.zustand);
    const Tentscheidung e = pruefen(f.punkt);
    EXPECT_EQ(e.ablehnungen, f.boxen);
    EXPECT_EQ(e.arbeiter, f.arbeiter);
  }
}

// The names are assigned after zustand_setzen, because that call starts from the global defaults.
TEST_F(MenueKern, RandBoxenNennenDieEingestelltenNamen) {
  // The margin boxes quote input 1 and output 1 by the names in force, not by the built-in ones.
  zustand_setzen({.eingang = 2});
  eingang_name[1] = "SOLLWERT";
  // Input 2 is refused, and the box quotes eingang_name[1] where the built-in text has "FÜHRUNGS-
  // GRÖSSE".
  EXPECT_EQ(ard_prd_pruefen().ablehnungen,
            (std::vector<Tablehnung>{
                {F, "Die gewünschte Berechnung ist nur möglich,\rwenn   ALS EINGANG DIE SOLLWERT EINGESTELLT IST!"}}));
  zustand_setzen({.ausgang = 3});
  ausgang_name[1] = "MESSWERT";
  // Output 3 is refused with the short text, because the auxiliary block is of type 1. The box
  // quotes ausgang_name[1] in place of "RÜCKFÜHR- GRÖSSE".
  EXPECT_EQ(ard_prd_pruefen().ablehnungen,
            (std::vector<Tablehnung>{
                {F, "Die gewünschte Berechnung ist nur möglich, wenn\rALS AUSGANG DIE MESSWERT EINGESTELLT IST!"}}));
}

TEST_F(MenueKern, AblehnungenErscheinenAlsIhreKaesten) {
  // With offen_var the controller stays type 1 and a parameter is varied. The root-locus check
  // therefore gives two information boxes, and the margin check stops at its first test with one
  // error box: three entries in all.
  zustand_setzen(offen_var);
  ablehnungen_zeigen(wok_pruefen(true));
  ablehnungen_zeigen(ard_prd_pruefen());
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 3u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::information);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text, wok_var);
  EXPECT_EQ(meldungen.rekorder.eintraege[2].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[2].text, st_keine_var);
}

// ---- Time responses ------------------------------------------------------------------------------------

// Coefficients 0 .. 3 of a multi-precision polynomial as extended values.
std::vector<extended> koeffizienten(const Tmp_polynom& p) {
  // Reads only the coefficients of s^0 to s^3, which is all the signal tests below look at.
  return {mp_in_extended(p[0]), mp_in_extended(p[1]), mp_in_extended(p[2]), mp_in_extended(p[3])};
}

// Signal types 1 to 3 give E(s) = 1, 1/s and 1/s^2. For type 3, for example, the numerator becomes
// 1 and the denominator 0 + 0·s + 1·s^2.
TEST_F(MenueKern, ZeitantwortSetztSignalEingangUndBildkasten) {
  struct fall {
    int art;
    std::vector<extended> nenner;  // s^0 .. s^2, then the untouched s^3
  };
  // E(s) = 1, 1/s, 1/s^2: numerator 1 and the denominator's one power of s.
  const fall signal_faelle[] = {{1, {1, 0, 0, 7}}, {2, {0, 1, 0, 7}}, {3, {0, 0, 1, 7}}};
  for (const fall& f : signal_faelle) {
    SCOPED_TRACE(f.art);
    globale_vorgaben_setzen();
    teilbild_aktiv = 1;
    // Both polynomials are filled with 7 first, so any coefficient left untouched shows as 7. That
    // is why s^3 must still read 7 afterwards.
    for (int k = 0; k <= 3; ++k) extended_in_mp(eingangssignal_nenner[k], 7);
    for (int k = 0; k <= 3; ++k) extended_in_mp(eingangssignal_zaehler[k], 7);
    zeitantwort_vorbereiten(Tbyte(f.art));
    EXPECT_EQ(signal_art, f.art);
    EXPECT_EQ(teilbild_aktiv, 0);
    EXPECT_EQ(koeffizienten(eingangssignal_zaehler), (std::vector<extended>{1, 0, 0, 7}));
    EXPECT_EQ(koeffizienten(eingangssignal_nenner), f.nenner);
    // Every signal type also sets the picture box to these fixed coordinates.
    EXPECT_EQ(bild_links, 280);
    EXPECT_EQ(bild_oben, 70);
    EXPECT_EQ(bild_rechts, 980);
    EXPECT_EQ(bild_unten, 550);
  }
}

// Types 4 and 5 set the signal type, clear teilbild_aktiv and set the picture box, but they leave
// the denominator untouched, so its s^1 coefficient is still 3.
TEST_F(MenueKern, SinusUndAllgemeinesSignalLassenEsStehen) {
  for (int art : {4, 5}) {
    globale_vorgaben_setzen();
    for (int k = 0; k <= 2; ++k) extended_in_mp(eingangssignal_nenner[k], 3);
    teilbild_aktiv = 1;
    zeitantwort_vorbereiten(Tbyte(art));
    EXPECT_EQ(signal_art, art);
    EXPECT_EQ(teilbild_aktiv, 0);
    EXPECT_EQ(mp_in_extended(eingangssignal_nenner[1]), 3);
    EXPECT_EQ(bild_rechts, 980);
  }
}

// bode_berechnet is always cleared. esa_berechnet ends as 1 only for signal type 2 with a single
// data set, var_block 0 and rechnung_ok 1.
TEST_F(MenueKern, KennzeichenNachDerZeitantwort) {
  struct fall {
    int art;
    bool mehrfach;
    int var_block;
    int rechnung_ok;
    int esa;
  };
  const fall signal_faelle[] = {
      {1, false, 0, 1, 0}, {2, false, 0, 1, 1}, {3, false, 0, 1, 0},
      {1, false, 4, 1, 0}, {2, false, 4, 1, 0}, {3, false, 4, 1, 0},
      {2, true, 0, 1, 0},  // a step response over several data sets
      {2, false, 0, 0, 0}, // a failed computation is no step response
  };
  for (const fall& f : signal_faelle) {
    SCOPED_TRACE(testing::Message() << f.art << " " << f.mehrfach << " " << f.var_block << " " << f.rechnung_ok);
    bode_berechnet = 1;
    // The flag starts at the opposite of the expected result, so every case proves a change. It is
    // set from 0 to 1 in the one step-response case and cleared from 1 to 0 in all the others.
    esa_berechnet = 1 - f.esa;
    var_block = Tbyte(f.var_block);
    rechnung_ok = Tbyte(f.rechnung_ok);
    zeitantwort_nachbereiten(Tbyte(f.art), f.mehrfach);
    EXPECT_EQ(bode_berechnet, 0);
    EXPECT_EQ(esa_berechnet, f.esa);
  }
}

// ---- Complete reset ------------------------------------------------------------------------------------

TEST_F(MenueKern, RuecksetzenGibtDieWerteDesLeerenRegelkreises) {
  // A fixed clock makes datum_text predictable: a leading space, day, month and two-digit year,
  // then hour and minute, with the seconds dropped.
  uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 33, 0}; });
  // A loop far from the defaults.
  datensatz_liste[0] = 2;
  datensatz_liste[1] = 4;
  kreis_geschlossen = 1;
  eingang_nr = 3;
  ausgang_nr = 2;
  zeit_min = 1;
  zeit_max = 30;
  anzahl_zeitpunkte = 101;
  omega_min = 0.1L;
  omega_max = 10;
  dekade_min = -1;
  dekade_max = 1;
  anzahl_dekaden = 2;
  anzahl_frequenzpunkte = 51;
  block_nr = 9;
  block_art = 1;
  var_block = 9;
  var_parameter = 2;
  // Every block is given type 13, and block 9 also gets an extra parameter. The reset must restore
  // the name, the count and all fifteen parameters, not only the type.
  for (int i = 1; i <= 14; ++i) block_typ_setzen(i, 13);
  block_daten[9].par[2] = 4.5L;
  esa_berechnet = 1;
  bode_berechnet = 1;
  // What the reset leaves alone.
  mc_tol_regler = 0.2L;
  sinus_omega = 3;
  signal_art = 4;
  farbe_regler = farbton_gelb;
  symbol = "H";

  regelkreis_werte_ruecksetzen();

  EXPECT_EQ(datensatz_liste[0], 0);
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_EQ(eingang_nr, 1);
  EXPECT_EQ(ausgang_nr, 4);
  EXPECT_EQ(zeit_min, 0);
  EXPECT_EQ(zeit_max, 50);
  EXPECT_EQ(anzahl_zeitpunkte, 701);
  // The frequency range 0.001 to 1000 matches decades -3 to 3: 10^-3 to 10^3, six decades.
  EXPECT_EQ(omega_min, 0.001L);
  EXPECT_EQ(omega_max, 1000);
  EXPECT_EQ(dekade_min, -3);
  EXPECT_EQ(dekade_max, 3);
  EXPECT_EQ(anzahl_dekaden, 6);
  EXPECT_EQ(anzahl_frequenzpunkte, 701);
  EXPECT_EQ(block_nr, 0);
  EXPECT_EQ(block_art, 0);
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(datum_text, " 07.03.24_14:05");
  for (int i = 1; i <= 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(block_daten[i].typ, 1);
    EXPECT_EQ(block_daten[i].name, "E I N S");
    EXPECT_EQ(block_daten[i].anzahl, 1);
    EXPECT_EQ(block_daten[i].par[1], 1.0L);
    // Parameter 1 goes back to 1 and parameters 2 to 15 go back to 0, so the 4.5 of block 9 is
    // gone too.
    for (int j = 2; j <= 15; ++j) EXPECT_EQ(block_daten[i].par[j], 0.0L) << j;
  }
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 0);

  EXPECT_EQ(mc_tol_regler, 0.2L);
  EXPECT_EQ(sinus_omega, 3);
  EXPECT_EQ(signal_art, 4);
  EXPECT_EQ(farbe_regler, farbton_gelb);
  EXPECT_EQ(symbol, "H");
  // The reset runs without showing any box.
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace
}  // namespace zadov
