// The main menu's handlers as the user meets them: refusals or the worker, the globals handed to the workers,
// time responses with their flags, the complete reset, the options, and the views every item draws.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U3_Datensatz.h"
#include "identifikation/U5_Identifikation.h"
#include "modell/Umprechne.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

// Short aliases for the top-level and submenu captions, so each menu path below fits on a line.
const std::string& D = menue_pfade::datensatz;
const std::string& B = menue_pfade::berechnung;
const std::string& O = menue_pfade::optimierung;
const std::string& Z = menue_pfade::zeitverhalten;
const std::string& R = menue_pfade::regler_einstellen;
const std::string& BODE_ID = menue_pfade::bode_identdaten;
const std::string& ESA_ID = menue_pfade::esa_identdaten;

// Expected box texts, compared verbatim; '\r' separates the lines as the program passes them to
// the message service.
const std::string st_geschlossen = "Die gewünschte Berechnung ist nur möglich,\rwenn   DER  REGELKREIS GESCHLOSSEN  IST!";
const std::string st_ausgang_xr =
    "Die gewünschte Berechnung ist nur möglich, wenn\rALS AUSGANG DIE RÜCKFÜHR- GRÖSSE EINGESTELLT IST!";
const std::string wok_eins =
    "DIE WURZELORTSKURVE KANN NUR MIT EINEM REGLER\r\rDER NICHT VOM TYP    E I N S   IST DARGESTELLT WERDEN\r\r";
const std::string wok_var =
    "DIE WURZELORTSKURVE KANN NUR AUFGERUFEN WERDEN,\r\rWENN    K E I N E   PARAMETER-VARIATION EINGESTELLT IST\r\r";
const std::string id_var =
    "Diesen Menüpunkt können Sie nur aufrufen, wenn\r\rK E I N E    PARAMETER- VARIATION    eingestellt ist !";
// The text of the confirmation asked before the complete reset; datenverlust is that box's title.
const std::string reset_frage =
    "\r        SIE MÖCHTEN DEN REGELKREIS RÜCKSETZEN ?\r\rA L L E   BLOCKDATEN WERDEN DABEI  >>ENDGÜLTIG<<  "
    "GELÖSCHT !\r\r";
const std::string datenverlust = "              VORSICHT:  DATENVERLUST MÖGLICH !";

// A parameter of the plant varied over four values.
void variation_setzen() {
  // Block 7 becomes type 13 with parameters {1, 1}, and its parameter 2 is varied over four
  // values. That is why the time responses later draw anzahl_kurven = 4 curves.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  var_block = 7;
  var_parameter = 2;
  var_werte = {0.5L, 1, 2, 4};
}

class menue_handler : public hauptfenster_test {
 protected:
  // Finds the item by its caption path and triggers it. A failed lookup is reported and returns
  // false, so the caller's ASSERT_TRUE stops the test. Events are processed afterwards so that
  // queued dialogs and redraws have happened before anything is checked. The return value is what
  // ausloesen returned.
  bool waehlen(const std::vector<std::string>& pfad) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  static bool auf_dem_blockschaltbild() {
    // All three must hold: no plot (bild_art 0), the block diagram active, and option item 5
    // visible, because the options are shown only beside the block diagram.
    return bild_art == 0 && blockbild_aktiv == 1 && Form1->menue().punkt(5).ist_sichtbar();
  }
};

// ---- Refusal or worker, through the menu ---------------------------------------------------------------

struct Tmenue_fall {
  // name labels the case in SCOPED_TRACE, and zustand runs after the defaults are restored. boxen
  // lists the expected box texts in order; an empty list means the worker runs instead of a
  // refusal.
  const char* name;
  std::function<void()> zustand;
  std::vector<std::string> pfad;
  std::vector<std::string> boxen;
};

// Each case sets up a state that one handler refuses, except the last, where the step response is
// drawn. The root locus case expects two boxes, one per violated condition, in this order.
const std::vector<Tmenue_fall> menue_faelle = {
    {"Stabilität über Variation, Kreis offen", [] { variation_setzen(); },
     {B, "STABILITÄT", "ALS FKT. DES VARIABLEN PARAMETERS"}, {st_geschlossen}},
    {"Rand mit Ausgang Y", [] { ausgang_nr = 3; }, {B, "STABILITÄT", "AMPLITUDEN- UND PHASENRAND"},
     {st_ausgang_xr}},
    {"Hurwitz offen", [] {}, {B, "STABILITÄT", "TESTS  NACH  HURWITZ  UND  ROUTH"}, {st_geschlossen}},
    {"WOK Regler eins mit Variation", [] { variation_setzen(); },
     {B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "NUR WOK"}, {wok_eins, wok_var}},
    {"Bode-Daten einer Familie", [] { variation_setzen(); bode_berechnet = 1; }, {D, BODE_ID, "ERSTELLEN"},
     {id_var}},
    {"ESA", [] {}, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, {}},
};

TEST_F(menue_handler, AblehnungOderArbeiterUndZurueckZumBlockschaltbild) {
  for (const Tmenue_fall& f : menue_faelle) {
    SCOPED_TRACE(f.name);
    // Defaults are restored for each case, so a variation or output set by an earlier case cannot
    // leak into the next one.
    globale_vorgaben_setzen();
    f.zustand();
    // Redraw so the menu and the screen follow the state just set before the item is chosen.
    blockschaltbild_zeichnen();
    rekorder().leeren();
    ASSERT_TRUE(waehlen(f.pfad));
    EXPECT_EQ(meldungs_texte(), f.boxen);
    // No box means the worker drew the time plot (bild_art 1); a refusal must leave the user back
    // on the block diagram.
    if (f.boxen.empty())
      EXPECT_EQ(bild_art, 1);
    else
      EXPECT_TRUE(auf_dem_blockschaltbild());
  }
}

// ---- Globals handed to the workers -----------------------------------------------------------------------

// The start gain is the controller's at every entry: a gain edited in the block diagram between two visits
// survives the second one, where a start gain kept from the first visit would overwrite it on leaving.
TEST_F(menue_handler, WurzelortskurveNimmtDieStartverstaerkungBeiJedemAufruf) {
  kreis_geschlossen = 1;
  block_mit_vorgaben_setzen(6, 4, {2.5L, 1});
  regler_einstellung_text = "REGLER-EINSTELLUNG : ZN";
  regler_einstellung_text_gesetzt = 1;
  anzahl_kurven = 4;
  wok_gitter_fest = 1;
  ASSERT_TRUE(waehlen({B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "WOK MIT  ESA / BODE"}));
  // The start gain is copied from block 6's first parameter, here 2.5.
  EXPECT_EQ(wok_k_start, 2.5L);
  EXPECT_EQ(wok_vollbild, 0);
  // Entering the root locus resets the fixed grid, the curve count, and the controller-setting
  // text and its flag, as the following checks show.
  EXPECT_EQ(wok_gitter_fest, 0);
  EXPECT_EQ(anzahl_kurven, 1);
  EXPECT_EQ(regler_einstellung_text_gesetzt, 0);
  EXPECT_EQ(regler_einstellung_text, "");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, ansicht_wok);
  // The menu waits while the root locus is shown: back to the block diagram, the start gain given back.
  ASSERT_TRUE(steuer_klicken(Form1->BBlockbild));
  EXPECT_EQ(block_daten[6].par[1], 2.5L);

  // The full view leaves the curve count alone; stepping the gain and leaving gives 2.5 back.
  rekorder().leeren();
  // Set to 4 again to show that the full view (wok_vollbild 1) leaves the curve count as it finds
  // it.
  anzahl_kurven = 4;
  ASSERT_TRUE(waehlen({B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
  EXPECT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(wok_vollbild, 1);
  EXPECT_EQ(anzahl_kurven, 4);
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
  // Bfkt1 steps the gain while the root locus is shown. The expected value is written as the same
  // long double expression 1e-6L + 0.1L, so the exact comparison holds.
  EXPECT_EQ(block_daten[6].par[1], 1e-6L + 0.1L);
  ASSERT_TRUE(steuer_klicken(Form1->BBlockbild));
  EXPECT_EQ(block_daten[6].par[1], 2.5L);

  // Edited in the block diagram, then a second visit: the edited gain is the one given back.
  block_daten[6].par[1] = 7;
  ASSERT_TRUE(waehlen({B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
  EXPECT_EQ(wok_k_start, 7);
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
  ASSERT_TRUE(steuer_klicken(Form1->BBlockbild));
  EXPECT_EQ(block_daten[6].par[1], 7);
  EXPECT_TRUE(auf_dem_blockschaltbild());
  // The streamed front() is only built when the comparison fails, that is when the vector is not
  // empty, so it never reads an empty vector.
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{}) << meldungs_texte().front();
}

TEST_F(menue_handler, RegelnUndOptimierungenGebenIhrenSchluessel) {
  const std::string BO = "BETRAGS- OPTIMUM", CHR = "CHIEN / HRONES / RESWICK", DK = "DYNAMISCHE KOMPENSATION";
  const std::string RE = "REELLE  POLSTELLEN", KK = "KONJUGIERT KOMPLEXES POLPAAR";
  const std::string AR = "AMPLITUDEN-RESERVE VORGEBEN", PR = "PHASEN-RESERVE VORGEBEN";
  const std::string FV = "FÜHRUNGS- VERHALTEN", SV = "STÖR- VERHALTEN";
  // Each key with a loop whose checks it passes: the plant 1/(1 + s)³ (two PT1 for the compensation controller),
  // input Z1 for the disturbance rules. Every key opens its page (left by " Nein").
  struct regel_fall {
    std::vector<std::string> pfad;
    std::string schluessel;
    // eingang is the input number set before choosing the rule: 1 for the reference rules, 2 (Z1)
    // for the disturbance rules.
    Tbyte eingang;
  };
  const std::vector<regel_fall> regeln = {
      {{B, R, BO, FV}, "bo_w", 1},
      {{B, R, BO, SV}, "bo_z", 2},
      {{B, R, CHR, FV, "STARKE DÄMPFUNG"}, "chr_w_stark", 1},
      {{B, R, CHR, FV, "SCHWACHE DÄMPFUNG"}, "chr_w_schwach", 1},
      {{B, R, CHR, SV, "STARKE DÄMPFUNG"}, "chr_z_stark", 2},
      {{B, R, CHR, SV, "SCHWACHE DÄMPFUNG"}, "chr_z_schwach", 2},
      {{B, R, DK, RE, AR, "IN  dB"}, "dynkomp_reell_ard_db", 1},
      {{B, R, DK, RE, AR, "ALS FAKTOR"}, "dynkomp_reell_ard_faktor", 1},
      {{B, R, DK, RE, PR}, "dynkomp_reell_phird", 1},
      {{B, R, DK, KK, AR, "IN dB"}, "dynkomp_kompl_ard_db", 1},
      {{B, R, DK, KK, AR, "ALS FAKTOR"}, "dynkomp_kompl_ard_faktor", 1},
      {{B, R, DK, KK, PR}, "dynkomp_kompl_phird", 1},
      {{B, R, "KOMPENSATIONS-REGLER"}, "komp_reg", 1},
      {{B, R, "T-SUMMEN-REGEL", "NORMALE   EINSTELLUNG"}, "tsumme_normal", 1},
      {{B, R, "T-SUMMEN-REGEL", "SCHNELLE   EINSTELLUNG"}, "tsumme_schnell", 1},
      {{B, R, "SYMMETRISCHES OPTIMUM"}, "symm_opt", 1},
      {{B, R, "ZIEGLER / NICHOLS"}, "zn", 1},
  };
  for (const auto& [pfad, schluessel, eingang] : regeln) {
    SCOPED_TRACE(schluessel);
    // The compensation controller needs the two-PT1 plant; every other rule uses the equal PT3
    // plant.
    if (schluessel == "komp_reg")
      pt1_kette_setzen({1, 2});
    else
      strecke_pt3_gleich_setzen();
    eingang_nr = eingang;
    blockschaltbild_zeichnen();  // the submenus follow the input
    // Cleared so a key left by the previous rule cannot pass the check.
    einstellregel.clear();
    rekorder().leeren();
    ASSERT_TRUE(waehlen(pfad));
    EXPECT_EQ(einstellregel, schluessel);
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
    // Option 0 of the controller choice leaves the page and returns to the block diagram, as
    // checked next.
    radio_klicken(*RG_regler_wahl, 0);
    ereignisse_verarbeiten();
    EXPECT_TRUE(auf_dem_blockschaltbild());
  }

  const std::string RG = "DES REGLERS", FF = "DES FÜHRUNGSFILTERS";
  const std::string W = "FÜHRUNGS-ESA", Z1 = "STÖR-ESA [ STRECKE ]", Z2 = "STÖR-ESA [ STÖRWEG ]";
  // The task code is built from three digits. The hundreds digit is 1 for the controller and 2 for
  // the reference filter. The tens digit picks the step response (1 reference, 2 disturbance at
  // the plant, 3 disturbance path). The ones digit picks the goal (1 overshoot or error, 2
  // settling time, 3 tolerance scheme).
  const std::vector<std::pair<std::vector<std::string>, int>> aufgaben = {
      {{O, RG, W, "MAXIMALES  ÜBERSCHWINGEN   ü    VORGEBEN"}, 111},
      {{O, RG, W, "AUSREGELZEIT    T aus   MINIMIEREN"}, 112},
      {{O, RG, W, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"}, 113},
      {{O, RG, Z1, "MAXIMALEN  REGELFEHLER  VORGEBEN"}, 121},
      {{O, RG, Z1, "AUSREGELZEIT    T aus   MINIMIEREN"}, 122},
      {{O, RG, Z1, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"}, 123},
      {{O, RG, Z2, "MAXIMALEN   REGELFEHLER   VORGEBEN"}, 131},
      {{O, RG, Z2, "AUSREGELZEIT   T aus   MINIMIEREN"}, 132},
      {{O, RG, Z2, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"}, 133},
      {{O, FF, "MAXIMALES ÜBERSCHWINGEN    ü    VORGEBEN   "}, 201},
      {{O, FF, "AUSREGELZEIT    T aus    MINIMIEREN"}, 202},
      {{O, FF, "ZEITVERLAUF IM TOLRERANZSCHEMA VORGEBEN"}, 203},
  };
  // Each task on a loop that meets its preconditions: the target tasks open the target panel, the tolerance
  // tasks their scheme with the marker panels.
  for (const auto& [pfad, code] : aufgaben) {
    SCOPED_TRACE(code);
    pt1_kette_setzen({1, 2});
    // The input comes from the tens digit for controller tasks, e.g. 132 gives (132 / 10) % 10 =
    // 3. Filter tasks (above 200) always use input 1.
    eingang_nr = code > 200 ? 1 : static_cast<Tbyte>((code / 10) % 10);
    if (code > 200) block_mit_nullen_setzen(5, 13, {1, 0.5L});
    blockschaltbild_zeichnen();
    opt_zustand = 0;
    rekorder().leeren();
    ASSERT_TRUE(waehlen(pfad));
    EXPECT_EQ(opt_zustand, code);
    // Ones digit 3 is the tolerance scheme, which shows the marker panels; every other task opens
    // the target input panel. For example, 113 gives false and 112 gives true.
    const bool ziel = code % 10 != 3;
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{});
    EXPECT_EQ(POpt_eingabe->ist_sichtbar(), ziel);
    EXPECT_EQ(PRGoben->ist_sichtbar(), !ziel);
    // The target panel is cancelled; the scheme is left by redrawing the block diagram. Either way
    // the input panel must end up hidden.
    if (ziel)
      steuer_klicken(Babbrechen);
    else
      blockschaltbild_zeichnen();
    EXPECT_FALSE(POpt_eingabe->ist_sichtbar());
    block_mit_nullen_setzen(5, 1, {1});
  }
}

TEST_F(menue_handler, IdentifikationLoeschtIhrKennzeichenUndWaehltDenModus) {
  bode_berechnet = 1;
  esa_berechnet = 1;
  ident_modus_bode = 0;
  // Identification from the Bode diagram clears only bode_berechnet and sets mode 1; the ESA item
  // below does the reverse and sets mode 0.
  ASSERT_TRUE(waehlen(menue_pfade::ident_aus_bode));
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 1);
  EXPECT_EQ(ident_modus_bode, 1);
  // the item opens the slot dialog, which blocks the main window until it is left
  ASSERT_TRUE(Form3 != nullptr && Form3->ist_sichtbar());
  Form3->verbergen();
  ereignisse_verarbeiten();
  // Set again so the ESA item can be seen to leave the Bode flag alone.
  bode_berechnet = 1;
  ASSERT_TRUE(waehlen(menue_pfade::ident_aus_esa));
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 1);
  EXPECT_EQ(ident_modus_bode, 0);
  // The slot dialog would block the main window of every later test in the same process.
  ASSERT_TRUE(Form3->ist_sichtbar());
  Form3->verbergen();
  ereignisse_verarbeiten();
}

TEST_F(menue_handler, FrequenzbilderLoeschenPolygonzugUndReellKennzeichen) {
  // Every frequency diagram computes at once: a polygon left on from before would draw the approximation, and
  // the real-roots flag of the earlier loop would let the Bode button offer it for a loop with a complex pair.
  block_mit_vorgaben_setzen(7, 16, {1, 1, 0.2L});  // 1/(1 + 0.4s + s²): a complex pair
  const std::pair<const char*, const char*> punkte[] = {
      {"BODE-DIAGRAMM", "BODE-DIAGRAMM [ EXAKT BERECHNET AN  701 FREQ.-PKTN ]"},
      {"ORTSKURVE", "ORTSKURVE    berechnet  an 701 FREQUENZPUNKTEN"},
      {"NICHOLS-DIAGRAMM", "NICHOLS- DIAGRAMM    berechnet  an 701 FREQUENZPUNKTEN"}};
  for (const auto& [punkt, titel] : punkte) {
    SCOPED_TRACE(punkt);
    // Both flags are set before each item, because the previous item cleared them.
    polygonzug = 1;
    alle_wurzeln_reell = 1;
    ASSERT_TRUE(waehlen({B, menue_pfade::eingeschwungen, punkt}));
    EXPECT_EQ(polygonzug, 0);
    EXPECT_EQ(alle_wurzeln_reell, 0);
    // Each title states the 701 frequency points at which the exact diagram was computed.
    EXPECT_EQ(bild_text, titel);
  }
}

// ---- Time responses ------------------------------------------------------------------------------------

std::vector<extended> koeffizienten(const Tmp_polynom& p) {
  // Only the first three coefficients are taken, converted to extended, so they can be compared
  // with a plain vector; any higher ones are ignored.
  return {mp_in_extended(p[0]), mp_in_extended(p[1]), mp_in_extended(p[2])};
}

TEST_F(menue_handler, ZeitantwortenSetzenSignalEingangUndKennzeichen) {
  struct fall {
    const char* punkt;
    bool variation;
    // art is the expected signal code: 1 impulse, 2 step, 3 ramp.
    int art;
    // nenner lists the input signal's denominator from p[0] upward: 1 for the impulse, s ({0, 1,
    // 0}) for the step, s² for the ramp. The numerator is always 1.
    std::vector<extended> nenner;
    // esa is the expected esa_berechnet afterwards: 1 only for the step response without
    // variation.
    int esa;
  };
  const fall faelle[] = {
      {"EINHEITS-IMPULS-ANTWORT [ EIA ]", false, 1, {1, 0, 0}, 0},
      {"EINHEITS-SPRUNG-ANTWORT [ ESA ]", false, 2, {0, 1, 0}, 1},
      {"EINHEITS-RAMPEN-ANTWORT [ ERA ]", false, 3, {0, 0, 1}, 0},
      {"EINHEITS-IMPULS-ANTWORT [ EIA ]", true, 1, {1, 0, 0}, 0},
      {"EINHEITS-SPRUNG-ANTWORT [ ESA ]", true, 2, {0, 1, 0}, 0},
      {"EINHEITS-RAMPEN-ANTWORT [ ERA ]", true, 3, {0, 0, 1}, 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.punkt << (f.variation ? " mit Variation" : ""));
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    if (f.variation) variation_setzen();
    blockschaltbild_zeichnen();
    teilbild_aktiv = 1;
    bode_berechnet = 1;
    // Preset to the opposite of the expected value, so the check sees the handler change the flag
    // in both directions.
    esa_berechnet = 1 - f.esa;
    rekorder().leeren();
    ASSERT_TRUE(waehlen({B, Z, f.punkt}));
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(signal_art, f.art);
    EXPECT_EQ(koeffizienten(eingangssignal_zaehler), (std::vector<extended>{1, 0, 0}));
    EXPECT_EQ(koeffizienten(eingangssignal_nenner), f.nenner);
    EXPECT_EQ(bild_art, 1);
    // The plot rectangle is the same (280, 70) to (980, 550) for each time response.
    EXPECT_EQ(bild_links, 280);
    EXPECT_EQ(bild_oben, 70);
    EXPECT_EQ(bild_rechts, 980);
    EXPECT_EQ(bild_unten, 550);
    EXPECT_EQ(bode_berechnet, 0);
    EXPECT_EQ(esa_berechnet, f.esa);
    // With variation, one curve is drawn per varied value, four here.
    EXPECT_EQ(anzahl_kurven, f.variation ? 4 : 1);
  }
}

TEST_F(menue_handler, SprungantwortEinerFamilieGibtKeineIdentifikationsdaten) {
  // The family leaves esa_berechnet at 0; the open loop then meets the variation box, not the data page.
  variation_setzen();
  blockschaltbild_zeichnen();
  ASSERT_TRUE(waehlen(menue_pfade::sprungantwort));
  EXPECT_EQ(esa_berechnet, 0);
  ASSERT_TRUE(waehlen({D, ESA_ID, "ERSTELLEN"}));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{id_var});
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

TEST_F(menue_handler, SinusUndAllgemeinesSignalOeffnenIhrPanel) {
  for (const auto& [punkt, art] :
       std::vector<std::pair<std::string, int>>{{"ANTWORT AUF SINUS- SIGNAL", 4}, {"ANTWORT AUF ALLGEMEINES SIGNAL", 5}}) {
    SCOPED_TRACE(punkt);
    teilbild_aktiv = 1;
    // Set to 0 so the check below sees the handler put 980 back.
    bild_rechts = 0;
    rekorder().leeren();
    ASSERT_TRUE(waehlen({B, Z, punkt}));
    EXPECT_EQ(signal_art, art);
    EXPECT_EQ(teilbild_aktiv, 0);
    EXPECT_EQ(bild_rechts, 980);
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_TRUE(Form4->ist_sichtbar());
    // The cast gives both branches of the conditional one pointer type.
    EXPECT_TRUE((art == 4 ? static_cast<QWidget*>(Form4->Psinusein) : Form4->Pallgein)->isVisible());
    // Each panel's own cancel button closes Form4.
    steuer_klicken(art == 4 ? Form4->Bsinusabbr : Form4->Ballgabbr);
    EXPECT_FALSE(Form4->ist_sichtbar());
  }
}

TEST_F(menue_handler, SprungantwortAusDemMenueZeigtDieKurve) {
  // Plant PT1 with K = 2, T = 4, loop open, W to X: x(t) = 2 (1 - exp(-t/4)) (closed form).
  block_mit_vorgaben_setzen(7, 13, {2, 4});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(esa_berechnet, 1);
  EXPECT_TRUE(Form1->Poptionen->ist_sichtbar());
  EXPECT_FALSE(Form1->menue().punkt(5).ist_sichtbar());
  // Row 1 of kurven_speicher holds the times and row 2 the output. The times run from 0 to 30 in
  // 700 steps: k = 351 gives t = 15 and x = 2 (1 - e^-3.75) ≈ 1.953, and k = 701 gives t = 30.
  ASSERT_EQ(anzahl_zeitpunkte, 701);
  for (int k : {1, 101, 351, 701}) {
    const extended t = kurven_speicher[1][k];
    EXPECT_NEAR(double(t), 30.0 * (k - 1) / 700, 1e-12) << k;
    EXPECT_NEAR(double(kurven_speicher[2][k]), 2 * (1 - std::exp(-double(t) / 4)), 1e-9) << k;
  }
  bild_speichern(*Form1, "menue_esa");
}

// ---- Complete reset ------------------------------------------------------------------------------------

TEST_F(menue_handler, RuecksetzenBestaetigtGibtDenLeerenRegelkreis) {
  // A fixed clock makes the date text predictable: the seconds are dropped and the year is two
  // digits, giving " 07.03.24_14:05".
  uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 33, 0}; });
  kreis_geschlossen = 1;
  eingang_nr = 2;
  ausgang_nr = 3;
  variation_setzen();
  block_mit_vorgaben_setzen(6, 4, {3, 2});
  zeit_max = 30;
  omega_min = 0.01L;
  esa_berechnet = 1;
  Form1->E_kenn->text_setzen("REGELUNG MIT PT2");
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ASSERT_EQ(bild_art, 1);
  rekorder().leeren();
  // The next question is answered "Ja".
  rekorder().antworten({meldung_antwort::ja});

  ASSERT_TRUE(waehlen(menue_pfade::ruecksetzen));

  // Exactly one box, the confirmation question, asked with "Nein" as its default.
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  const auto& frage = rekorder().eintraege[0];
  EXPECT_EQ(frage.art, meldung_art::frage);
  EXPECT_EQ(frage.text, reset_frage);
  EXPECT_EQ(frage.titel, datenverlust);
  EXPECT_EQ(frage.vorgabe, meldung_antwort::nein);
  // A confirmed reset gives the empty loop: open, input 1, output 4, no variation, time 50,
  // omega_min 0.001. Every block becomes type 1 with gain 1, and the captions and date are set
  // anew.
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_EQ(eingang_nr, 1);
  EXPECT_EQ(ausgang_nr, 4);
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(zeit_max, 50);
  EXPECT_EQ(omega_min, 0.001L);
  EXPECT_EQ(esa_berechnet, 0);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(block_daten[i].typ, 1) << i;
  EXPECT_EQ(block_daten[6].par[1], 1.0L);
  EXPECT_EQ(Form1->E_kenn->text(), "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG");
  EXPECT_EQ(Form1->E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
  EXPECT_EQ(Form1->E_datum->text(), " 07.03.24_14:05");
  EXPECT_EQ(datum_text, " 07.03.24_14:05");
  EXPECT_TRUE(auf_dem_blockschaltbild());
  // The open loop's "O F F E N" label is drawn once on the redrawn block diagram.
  EXPECT_EQ(texte("O F F E N").size(), 1u);
}

TEST_F(menue_handler, RuecksetzenMitNeinAendertNichts) {
  kreis_geschlossen = 1;
  variation_setzen();
  block_mit_vorgaben_setzen(6, 4, {3, 2});
  esa_berechnet = 1;
  blockschaltbild_zeichnen();
  // A snapshot of the blocks, date and caption, compared after each refusal.
  const Tbloecke bloecke = block_daten;
  const std::string datum = datum_text;
  const std::string kenn = Form1->E_kenn->text();
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  ASSERT_TRUE(waehlen(menue_pfade::ruecksetzen));
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_TRUE(block_daten == bloecke);
  EXPECT_EQ(kreis_geschlossen, 1);
  EXPECT_EQ(var_block, 7);
  EXPECT_EQ(esa_berechnet, 1);
  EXPECT_EQ(datum_text, datum);
  EXPECT_EQ(Form1->E_kenn->text(), kenn);
  // The default answer is "Nein" as well.
  rekorder().leeren();
  // No answer is queued this time, so the box takes its default; the blocks stay unchanged.
  ASSERT_TRUE(waehlen(menue_pfade::ruecksetzen));
  EXPECT_TRUE(block_daten == bloecke);
}

// ---- Options ---------------------------------------------------------------------------------------------

TEST_F(menue_handler, OptionenSetzenIhrKennzeichen) {
  // The option items share the caption of three blanks: found by their place.
  auto option = [](int i, int j) {
    // i is the top-level option group (5 to 8) and j the child index: 0 is the first item, e.g.
    // "MIT EINHEITEN", and 1 the second.
    EXPECT_TRUE(Form1->menue().punkt(i).punkt(j).ausloesen());
    ereignisse_verarbeiten();
  };
  option(5, 1);
  EXPECT_EQ(einheiten_zeigen, 0);
  EXPECT_TRUE(auf_dem_blockschaltbild());
  option(5, 0);
  EXPECT_EQ(einheiten_zeigen, 1);
  option(6, 1);
  EXPECT_EQ(wok_ohne_kreuz, 1);
  option(6, 0);
  EXPECT_EQ(wok_ohne_kreuz, 0);
  // The frequency axis changes no screen: the canvas keeps what it drew.
  const std::size_t gezeichnet = canvas().journal().size();
  option(8, 1);
  EXPECT_EQ(frequenz_in_hz, 1);
  option(8, 0);
  EXPECT_EQ(frequenz_in_hz, 0);
  EXPECT_EQ(canvas().journal().size(), gezeichnet);
  EXPECT_TRUE(meldungs_texte().empty());
}

TEST_F(menue_handler, DatensatzPunkteOeffnenDenPlatzDialog) {
  const std::vector<std::pair<std::string, Tdialog_modus>> punkte = {
      {"EINLESEN", Tdialog_modus::datensatz_lesen},
      {"ABSPEICHERN", Tdialog_modus::datensatz_speichern},
      {"ENDGÜLTIG  LÖSCHEN", Tdialog_modus::datensatz_loeschen},
  };
  for (const auto& [punkt, modus] : punkte) {
    SCOPED_TRACE(punkt);
    // Each item is chosen from the step-response plot, to show that it leaves the plot before
    // opening the dialog.
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
    ASSERT_EQ(bild_art, 1);
    ASSERT_TRUE(waehlen({D, punkt}));
    EXPECT_EQ(bild_art, 0);  // the plot was left first
    EXPECT_TRUE(Form3->ist_sichtbar());
    EXPECT_EQ(dialog_modus, modus);
    Form3->verbergen();
    // Reset so the next item has to set its own mode for the check to pass.
    dialog_modus = Tdialog_modus::keiner;
    ereignisse_verarbeiten();
  }
  EXPECT_TRUE(meldungs_texte().empty());
}

// ---- Views of the menu ----------------------------------------------------------------------------------

TEST_F(menue_handler, FrequenzbilderUndUebersichtWerdenOhneMeldungGezeichnet) {
  // The frequency diagrams of the menu are drawn, without a box.
  const std::pair<const char*, Tansicht> frequenzbilder[] = {
      {"BODE-DIAGRAMM", 2}, {"ORTSKURVE", 3}, {"NICHOLS-DIAGRAMM", 4}};
  // Each item has its own view number: 2 Bode, 3 Nyquist plot, 4 Nichols.
  for (const auto& [punkt, ansicht] : frequenzbilder) {
    SCOPED_TRACE(punkt);
    rekorder().leeren();
    ASSERT_TRUE(waehlen({B, menue_pfade::eingeschwungen, punkt}));
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(bild_art, ansicht);
    EXPECT_EQ(Form1->E_ueber->text(),
              "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DES REGELKREISES IM FREQUENZBEREICH");
    // The plot is ended and the block diagram redrawn, so the next item starts from the block
    // diagram.
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
  // The overview is drawn in its own window, beside the block diagram, without a box.
  rekorder().leeren();
  // Reached by index because the overview's top-level caption is shared with the option groups.
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form7->ist_sichtbar());
  // Hidden again so the overview window does not stay open over later tests.
  Form7->verbergen();
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

}  // namespace
}  // namespace zadov::test
