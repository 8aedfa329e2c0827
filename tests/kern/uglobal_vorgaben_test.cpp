// The defaults of the loop description after the start-up routine, and the configuration hook's place.
#include "modell/Uglobal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zadov;

namespace {

class Vorgaben : public ::testing::Test {
 protected:
  void TearDown() override { konfig_leser_setzen(nullptr); }
};

// True if indices 0 to 22 all equal a default-constructed Tmp_zahl.
bool polynom_null(const Tmp_polynom& p) {
  for (long i = 0; i <= 22; ++i)
    if (!(p[i] == Tmp_zahl{})) return false;
  return true;
}

}  // namespace

TEST_F(Vorgaben, JederBlockIstEinsMitVerstaerkungEins) {
  // Block 9 is changed first, so the check below shows the routine overwrites blocks rather than
  // only setting them once.
  block_daten[9].typ = 16;
  block_daten[9].par[3] = 4;
  globale_vorgaben_setzen();
  // Every block 1 to 14 becomes type 1 with par[1] = 1 and parameters 2 to 15 set to 0.
  for (long i = 1; i <= 14; ++i) {
    EXPECT_EQ(block_daten[i].typ, 1) << i;
    EXPECT_EQ(block_daten[i].name, "E I N S") << i;
    EXPECT_EQ(block_daten[i].anzahl, 1) << i;
    EXPECT_EQ(block_daten[i].par[1], 1.0L) << i;
    for (long j = 2; j <= 15; ++j) EXPECT_EQ(block_daten[i].par[j], 0.0L) << i << "," << j;
  }
}

TEST_F(Vorgaben, AuswahlBereicheUndZaehler) {
  // These three are given non-default values first, so they must be reset, not just left alone.
  kreis_geschlossen = 1;
  var_block = 3;
  datensatz_liste[4] = 9;
  globale_vorgaben_setzen();
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_EQ(eingang_nr, 1);
  EXPECT_EQ(ausgang_nr, 4);
  EXPECT_EQ(signal_art, 0);
  EXPECT_EQ(block_nr, 0);
  EXPECT_EQ(block_art, 0);
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(var_werte_vorgabe[1], 0.1L);
  EXPECT_EQ(var_werte_vorgabe[2], 0.3L);
  EXPECT_EQ(var_werte_vorgabe[3], 0.5L);
  EXPECT_EQ(var_werte_vorgabe[4], 1.0L);
  for (long i = 1; i <= 4; ++i) EXPECT_EQ(var_werte[i], 0.0L);
  EXPECT_EQ(var_nominal, 0.0L);
  EXPECT_EQ(anzahl_kurven, 0);
  EXPECT_EQ(kurve_nr, 1);
  // The data-set list is cleared at every index from 0 to 10, including index 0.
  for (long i = 0; i <= 10; ++i) EXPECT_EQ(datensatz_liste[i], 0) << i;
  EXPECT_EQ(zeit_min, 0.0L);
  EXPECT_EQ(zeit_max, 50.0L);
  EXPECT_EQ(anzahl_zeitpunkte, 701);
  EXPECT_EQ(omega_min, 0.001L);
  EXPECT_EQ(omega_max, 1000.0L);
  // The decade limits follow the omega range: log10(0.001) = −3 and log10(1000) = 3, which gives 6
  // decades.
  EXPECT_EQ(dekade_min, -3);
  EXPECT_EQ(dekade_max, 3);
  EXPECT_EQ(anzahl_dekaden, 6);
  EXPECT_EQ(anzahl_frequenzpunkte, 701);
  EXPECT_EQ(zeit_einheit, "sec");
}

TEST_F(Vorgaben, SignalnamenUndSymboleMitIhrenKopien) {
  globale_vorgaben_setzen();
  const char* ein_abk[] = {"W", "Z1", "Z2"};
  const char* ein_name[] = {"FÜHRUNGS- GRÖSSE", "STÖRUNG / STRECKE", "STÖRUNG / STÖRWEG"};
  const char* aus_abk[] = {"Xr", "Xd", "Y", "X"};
  const char* aus_name[] = {"RÜCKFÜHR- GRÖSSE", "REGEL- DIFFERENZ", "STELL- GRÖSSE", "REGEL- GRÖSSE"};
  // Each signal abbreviation and name, the symbol and the variable exist in three copies: plain,
  // _vorgabe and _bisher. After start-up all three hold the same default.
  for (long i = 1; i <= 3; ++i) {
    for (auto* f : {&eingang_abk, &eingang_abk_vorgabe, &eingang_abk_bisher}) EXPECT_EQ((*f)[i], ein_abk[i - 1]);
    for (auto* f : {&eingang_name, &eingang_name_vorgabe, &eingang_name_bisher})
      EXPECT_EQ((*f)[i], ein_name[i - 1]);
  }
  for (long i = 1; i <= 4; ++i) {
    for (auto* f : {&ausgang_abk, &ausgang_abk_vorgabe, &ausgang_abk_bisher}) EXPECT_EQ((*f)[i], aus_abk[i - 1]);
    for (auto* f : {&ausgang_name, &ausgang_name_vorgabe, &ausgang_name_bisher})
      EXPECT_EQ((*f)[i], aus_name[i - 1]);
  }
  for (auto* s : {&symbol, &symbol_vorgabe, &symbol_bisher}) EXPECT_EQ(*s, "G");
  for (auto* s : {&laplace_variable, &laplace_variable_vorgabe, &laplace_variable_bisher}) EXPECT_EQ(*s, "s");
  // "STÖRUNG / STRECKE" is 17 characters, the limit of a signal name.
  EXPECT_EQ(zeichen_anzahl(eingang_name[2]), laenge_signalname);
}

TEST_F(Vorgaben, EingangssignaleUndEinstellungen) {
  globale_vorgaben_setzen();
  EXPECT_EQ(sinus_amplitude, 1.0L);
  EXPECT_EQ(sinus_omega, 1.0L);
  EXPECT_EQ(sinus_phase, 0.0L);
  // The general input signal starts with numerator and denominator both equal to {1, 0, 0}.
  const extended zaehler[] = {1, 0, 0};
  for (long i = 0; i <= 2; ++i) {
    EXPECT_EQ(allg_signal_zaehler[i], zaehler[i]);
    EXPECT_EQ(allg_signal_nenner[i], zaehler[i]);
  }
  for (extended tol : {mc_tol_fuehrungsfilter, mc_tol_hilfsglieder, mc_tol_regler, mc_tol_strecke, mc_tol_stoerweg})
    EXPECT_EQ(tol, 0.01L);
  EXPECT_EQ(mc_aktiv, 0);
  EXPECT_EQ(mc_anzahl, 20);
  EXPECT_EQ(ziel_ueberschwingen_prozent, 5.0L);
  // Each _anteil value is its _prozent value divided by 100: 5 gives 0.05 and 80 gives 0.8.
  EXPECT_EQ(ziel_ueberschwingen_anteil, 0.05L);
  EXPECT_EQ(ziel_eps_prozent, 5.0L);
  EXPECT_EQ(ziel_eps_anteil, 0.05L);
  EXPECT_EQ(ziel_regelfehler_prozent, 80.0L);
  EXPECT_EQ(ziel_regelfehler_anteil, 0.8L);
  EXPECT_EQ(kompensation_t, 1.0L);
  EXPECT_EQ(sigma_min, -2.0L);
  EXPECT_EQ(sigma_max, 0.0L);
  EXPECT_EQ(sigma_schritt, 0.5L);
  EXPECT_EQ(omega3d_min, -2.0L);
  EXPECT_EQ(omega3d_max, 2.0L);
  EXPECT_EQ(omega3d_schritt, 0.5L);
  EXPECT_EQ(betrag_linear, 0);
  EXPECT_EQ(betrag_lin_min, 0.0L);
  EXPECT_EQ(betrag_lin_max, 100.0L);
  EXPECT_EQ(betrag_log_min, 0.0001L);
  EXPECT_EQ(betrag_log_max, 10000.0L);
  EXPECT_EQ(pn_gitter_fest, 0);
  EXPECT_EQ(wok_gitter_fest, 0);
  EXPECT_EQ(wok_stabil, 0);
  EXPECT_EQ(wok_vollbild, 1);
}

TEST_F(Vorgaben, AnsichtsUndRechenflagsUndFarben) {
  // Flags and the text are set first, so the checks show they are reset to 0 and "".
  cursor_ein = 1;
  esa_berechnet = 1;
  regler_einstellung_text = "REGLER-EINSTELLUNG : zn";
  regler_einstellung_text_gesetzt = 1;
  globale_vorgaben_setzen();
  for (Tbyte f : {teilbild_aktiv, zeit_y_benutzer, cursor_ein, blockbild_aktiv, blockdaten_seite, konfig_seite,
                  alle_wurzeln_reell, polygonzug, bode_berechnet, esa_berechnet, anzeige_invertiert,
                  regler_einstellung_text_gesetzt, poly_produktform_ein, poly_summenform_ein})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(anzeige_farbig, 1);
  EXPECT_EQ(regler_einstellung_text, "");
  EXPECT_EQ(bild_art, 0);
  // The standard colours of the old window library, as red, green, blue.
  EXPECT_EQ(kurven_farben[1], 0xFF0000u);
  EXPECT_EQ(farbe_panel, 0x5F5F5Fu);
  EXPECT_EQ(farbe_hilfsglieder, 0x800080u);
  EXPECT_EQ(farbe_stoerweg, 0x800000u);
  EXPECT_EQ(farbe_regler, 0x0000FFu);
  EXPECT_EQ(farbe_fuehrungsfilter, 0x808000u);
  EXPECT_EQ(farbe_strecke, 0x008000u);
  EXPECT_EQ(farbe_daten, 0xFF00FFu);
  EXPECT_EQ(farbe_flaeche, 0u);
}

TEST_F(Vorgaben, PolynomeUndZahlkonstanten) {
  // One coefficient of a polynomial, one block denominator entry, null_polynom and the error code
  // are all changed beforehand to prove the routine clears each of them.
  regler_zaehler[2].g[0] = 7;
  block_nenner[6][1].g[0] = 3;
  null_polynom[5] = 1;
  mp_fehlercode = 104;
  globale_vorgaben_setzen();
  for (const Tmp_polynom* p : {&regler_zaehler, &uebertragungsfunktion_nenner, &eingangssignal_zaehler,
                               &eingangssignal_nenner, &bildfunktion_zaehler})
    EXPECT_TRUE(polynom_null(*p));
  EXPECT_EQ(block_nenner[6][1], Tmp_zahl{});
  for (long i = 0; i <= 22; ++i) EXPECT_EQ(null_polynom[i], 0.0L);
  EXPECT_EQ(mp_fehlercode, 0);
  EXPECT_EQ(mp_eins.g[0], 1);
  EXPECT_EQ(mp_maximum.exponent, 561);
}

// These values are checked without calling globale_vorgaben_setzen. konst_grad is 180/π, with π
// taken as acos(−1).
TEST(FesteStartwerte, OptionenUndKonstanten) {
  EXPECT_EQ(frequenz_in_hz, 0);
  EXPECT_EQ(einheiten_zeigen, 1);
  EXPECT_EQ(wok_ohne_kreuz, 0);
  EXPECT_EQ(konst_ln10, std::log(10.0L));
  EXPECT_EQ(konst_grad, 180.0L / std::acos(-1.0L));
  EXPECT_EQ(konst_1e100, 1e100L);
  EXPECT_EQ(konst_1e_minus100, 1e-100L);
}

// What the configuration reader may replace stays in force; what it finds already set tells its place.
namespace {
bool auswahl_war_gesetzt = false;
bool namen_waren_gesetzt = false;
// This hook records whether the selection lists and the signal names were already filled when it
// ran, then overrides the plain copies of a few settings.
void konfig_mit_pruefung() {
  auswahl_war_gesetzt = typ_auswahl[2].anzahl == 3;
  namen_waren_gesetzt = eingang_name[1] == "FÜHRUNGS- GRÖSSE";
  symbol = "H";
  laplace_variable = "p";
  eingang_abk[1] = "R";
  ausgang_name[4] = "AUSGANG";
  anzeige_invertiert = 1;
}
}  // namespace

TEST_F(Vorgaben, KonfigurationNachAuswahlUndNamenVorDemKatalog) {
  konfig_leser_setzen(konfig_mit_pruefung);
  globale_vorgaben_setzen();
  EXPECT_TRUE(auswahl_war_gesetzt);
  EXPECT_TRUE(namen_waren_gesetzt);
  EXPECT_EQ(symbol, "H");
  EXPECT_EQ(laplace_variable, "p");
  // The _vorgabe copies still hold the defaults, so the hook's changes reach only the plain
  // fields.
  EXPECT_EQ(symbol_vorgabe, "G");
  EXPECT_EQ(eingang_abk[1], "R");
  EXPECT_EQ(eingang_abk_vorgabe[1], "W");
  EXPECT_EQ(ausgang_name[4], "AUSGANG");
  EXPECT_EQ(anzeige_invertiert, 1);
  // The catalogue line uses H and p, so the catalogue is filled after the hook. The block names
  // still come from the fixed catalogue type names.
  EXPECT_EQ(typ_katalog[13].fkt2, "H(p) = Kp · ----------");
  EXPECT_EQ(block_daten[1].name, "E I N S");
}

// kurztext keeps at most n characters, counting a multi-byte character such as Ü as one. Shorter
// text is returned unchanged, and n = 0 gives "". For example, "FÜHRUNGS- GRÖSSE" with n = 5 gives
// "FÜHRU".
TEST(Kurztext, SchneidetNachZeichenNichtNachBytes) {
  struct fall {
    const char* text;
    std::size_t n;
    const char* soll;
  };
  const fall faelle[] = {
      {"E I N S", 10, "E I N S"},
      {"ABCDEFGHIJKL", 10, "ABCDEFGHIJ"},
      {"FÜHRUNGS- GRÖSSE", 5, "FÜHRU"},
      {"ÄÖÜ", 2, "ÄÖ"},
      {"T2²", 3, "T2²"},
      {"", 3, ""},
      {"abc", 0, ""},
  };
  for (const fall& f : faelle) EXPECT_EQ(kurztext(f.text, f.n), f.soll) << f.text;
}
