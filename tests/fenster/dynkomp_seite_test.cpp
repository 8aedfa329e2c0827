// The pages of the dynamic compensation on the main window: opened from their menu leaves, the margin panel of
// each mode, the rows and red lines, a new margin through "Neuen Wert übernehmen", the take-over with its caption,
// hostile entries and the abort path. The gains are the closed forms of tests/kern/einreg_dynkomp_referenz.py.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QRadioButton>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "reglerentwurf/Ueinreg.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/regel_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string DK = "DYNAMISCHE KOMPENSATION", RE = "REELLE  POLSTELLEN", KK = "KONJUGIERT KOMPLEXES POLPAAR";
const std::string AR = "AMPLITUDEN-RESERVE VORGEBEN", PR = "PHASEN-RESERVE VORGEBEN";

std::vector<std::string> pfad(const std::string& art, std::vector<std::string> rest) {
  std::vector<std::string> p = {menue_pfade::berechnung, menue_pfade::regler_einstellen, DK, art};
  p.insert(p.end(), rest.begin(), rest.end());
  return p;
}

void nahe(extended ist, extended soll, const std::string& was, extended rel = 1e-6L) {
  EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist);
}

class dynkomp_seite : public regel_seite_test {
 protected:
  static bool enthaelt(const std::string& s) { return regel_seite_test::enthaelt(texte(), s); }
  static bool auf_dem_blockschaltbild() { return bild_art == 0 && blockbild_aktiv == 1; }
  // A former controller PI b 2, 3, 4 and the plant 1/((1 + 10s)(1 + 2s)(1 + s)(1 + 0.5s)).
  static void reelle_strecke() {
    pt1_kette_setzen({10, 2, 1, 0.5L});
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
  }
  // 1/((s² + 0.2s + 1)(1 + s)(1 + 0.5s)).
  static void komplexe_strecke() {
    pt1_kette_setzen({1, 0.5L});
    block_mit_nullen_setzen(9, 15, {1, 0.2L, 1});
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
  }
  void neuer_wert(const std::string& text) {
    eingeben_und_verlassen(*E_reg_eingabe, text);
    ereignisse_verarbeiten();
    ASSERT_TRUE(steuer_klicken(Buebernehmen));
    ereignisse_verarbeiten();
  }
};

TEST_F(dynkomp_seite, ReellePolstellenJeModusZeilenPanelUndUebernahme) {
  struct fall {
    const char* name;
    std::vector<std::string> leaf;
    std::string lueber, lgroesse, leinheit, wert, ueberschrift;
    extended kp[3];
  };
  const std::vector<fall> faelle = {
      {"db", {AR, "IN  dB"}, "Eingabe des Amplitudenrandes   A rd", "A rd = ", " dB", " 6.02060E+000",
       "REGLER-EINSTELLUNG : DYNAMISCHE KOMPENSATION ( A rd =  6.021 dB )", {5.625L, 4.591836734693877551L, 15}},
      {"faktor", {AR, "ALS FAKTOR"}, "Eingabe des Amplitudenrandes   A rd  als Faktor", "A rd = ", "",
       " 2.00000E+000", "REGLER-EINSTELLUNG : DYNAMISCHE KOMPENSATION ( A rd = 2.00000E+000)",
       {5.625L, 4.591836734693877551L, 15}},
      {"phase", {PR}, "Eingabe des Phasenrandes   Phi rd", "Phi rd = ", " °", " 4.50000E+001",
       "REGLER-EINSTELLUNG : DYNAMISCHE KOMPENSATION ( PHI rd = 45.000 ° )",
       {3.535533905932737622L, 2.6776650410754173704L, 6.6894046973575066635L}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    reelle_strecke();
    rekorder().leeren();
    ASSERT_TRUE(waehlen(pfad(RE, f.leaf)));
    EXPECT_TRUE(meldungs_texte().empty());
    ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
    ASSERT_EQ(RG_regler_wahl->anzahl(), 4);
    EXPECT_EQ(RG_regler_wahl->eintrag(3), " PID a");
    EXPECT_TRUE(Pregler_eingabe->ist_sichtbar());
    EXPECT_EQ(Pregler_eingabe->geometry().topLeft(), QPoint(200, 275));
    EXPECT_EQ(Lueber->text(), f.lueber);
    EXPECT_EQ(Lgroesse->text(), f.lgroesse);
    EXPECT_EQ(Leinheit->text(), f.leinheit);
    EXPECT_EQ(E_reg_eingabe->text(), f.wert);
    // The value stands whole in its edit (frame and text margins of 4 px a side): no digit is cut off.
    EXPECT_LE(E_reg_eingabe->fontMetrics().horizontalAdvance(QString::fromStdString(E_reg_eingabe->text())),
              E_reg_eingabe->width() - 8);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(regel_ergebnis_gueltig[k]) << k;
      nahe(regel_ergebnis_p1[k], f.kp[k - 1], "Kp row " + std::to_string(k));
    }
    EXPECT_EQ(regel_ergebnis_p2[1], 10);
    EXPECT_EQ(regel_ergebnis_p2[3], 10);
    EXPECT_EQ(regel_ergebnis_p3[3], 2);
    // Row 1's lag is 0 (the time unit is shown by default).
    EXPECT_TRUE(enthaelt("T1 = 0.00000E+000 " + zeit_einheit));
    // The three loops are stable (each gain stays below its critical gain).
    const std::vector<std::string> t = texte();
    EXPECT_EQ(std::count(t.begin(), t.end(), "S T A B I L E S    V E R H A L T E N"), 3);
    // Row 3 taken over: PID a Kp, Tn 10, Tv 2, the caption of the mode.
    radio_klicken(*RG_regler_wahl, 3);
    ereignisse_verarbeiten();
    EXPECT_TRUE(auf_dem_blockschaltbild());
    EXPECT_FALSE(Pregler_eingabe->ist_sichtbar());
    EXPECT_EQ(block_daten[6].typ, 10);
    nahe(block_daten[6].par[1], f.kp[2], "taken Kp");
    EXPECT_EQ(block_daten[6].par[2], 10);
    EXPECT_EQ(block_daten[6].par[3], 2);
    EXPECT_EQ(regler_einstellung_text, f.ueberschrift);
  }
}

TEST_F(dynkomp_seite, NeuerRandRechnetNeuUndNeinGibtDenFrueherenRegler) {
  reelle_strecke();
  const Tbloecke vorher = block_daten;
  ASSERT_TRUE(waehlen(pfad(RE, {AR, "IN  dB"})));
  rekorder().leeren();
  neuer_wert("12");
  EXPECT_TRUE(meldungs_texte().empty());
  nahe(a_rand_faktor, 3.98107170553497250770L, "factor", 1e-15L);
  nahe(regel_ergebnis_p1[1], 2.825872235448277625L, "row 1");
  nahe(regel_ergebnis_p1[2], 2.3068344779169613265L, "row 2");
  nahe(regel_ergebnis_p1[3], 7.5356592945287403333L, "row 3");
  EXPECT_EQ(E_reg_eingabe->text(), " 1.20000E+001");
  // The recomputed page still leaves to the controller from before the page.
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_EQ(block_daten[6].typ, 5);
  for (long j = 1; j <= 15; ++j) EXPECT_EQ(block_daten[6].par[j], vorher[6].par[j]) << j;
  EXPECT_EQ(kreis_geschlossen, 1);
  // A new start from the menu begins at the default margin again.
  ASSERT_TRUE(waehlen(pfad(RE, {AR, "IN  dB"})));
  EXPECT_EQ(a_rand_faktor, 2);
  nahe(regel_ergebnis_p1[1], 5.625L, "row 1 default");
}

TEST_F(dynkomp_seite, FeindlicheRandeingabenUndKommaImPhasenrand) {
  struct fall {
    std::vector<std::string> leaf;
    std::string text, grenzen;
  };
  const std::vector<fall> faelle = {
      {{AR, "IN  dB"}, "41", "0.00000E+000 <= Zahl <= 4.00000E+001"},
      {{AR, "ALS FAKTOR"}, "0.5", "1.00000E+000 <= Zahl <= 1.00000E+002"},
      {{AR, "ALS FAKTOR"}, "101", "1.00000E+000 <= Zahl <= 1.00000E+002"},
      {{PR}, "0", "1.00000E+000 <= Zahl <= 9.00000E+001"},
      {{PR}, "95", "1.00000E+000 <= Zahl <= 9.00000E+001"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.text);
    reelle_strecke();
    ASSERT_TRUE(waehlen(pfad(RE, f.leaf)));
    const extended kp1 = regel_ergebnis_p1[1];
    rekorder().leeren();
    eingeben_und_verlassen(*E_reg_eingabe, f.text);
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   " + f.text +
                                                         "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                                                         "                       " + f.grenzen});
    EXPECT_TRUE(zustand(E_reg_eingabe).fokus);
    EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
    EXPECT_TRUE(regel_ergebnis_gueltig[1]);
    EXPECT_EQ(regel_ergebnis_p1[1], kp1);
    E_reg_eingabe->text_setzen(" 2.00000E+000");  // a valid text lets the next case reach the menu
    eingeben_und_verlassen(*E_reg_eingabe, "2");
    ereignisse_verarbeiten();
    blockschaltbild_zeichnen();
  }
  // "2,5" in the phase mode: accepted as 2.5 and the rows recomputed for it.
  reelle_strecke();
  ASSERT_TRUE(waehlen(pfad(RE, {PR})));
  rekorder().leeren();
  eingeben_und_verlassen(*E_reg_eingabe, "2,5");
  ereignisse_verarbeiten();
  EXPECT_EQ(E_reg_eingabe->text(), " +2.50000E+000");
  ASSERT_TRUE(steuer_klicken(Buebernehmen));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(phi_rand, 2.5L);
  nahe(regel_ergebnis_p1[1], 10.380633140270754798L, "row 1");
  nahe(regel_ergebnis_p1[3], 27.373183765726611064L, "row 3");
}

TEST_F(dynkomp_seite, UnerreichbarerRandUndVerweigerteZeilen) {
  // Phi rd 90: the rows with an integrator cannot reach −90°; row 1 can.
  reelle_strecke();
  ASSERT_TRUE(waehlen(pfad(RE, {PR})));
  rekorder().leeren();
  neuer_wert("90");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(regel_ergebnis_gueltig[1]);
  EXPECT_FALSE(regel_ergebnis_gueltig[2]);
  EXPECT_FALSE(regel_ergebnis_gueltig[3]);
  EXPECT_TRUE(enthaelt("HIER IST   K E I N  PI a - REGLER   MÖGLICH: "));
  EXPECT_TRUE(enthaelt("DER GEFORDERTE PHASENRAND IST MIT KEINER VERSTÄRKUNG ERREICHBAR !"));
  // A refused row is not offered: its item cannot be chosen and the page waits; " Nein" gives the former
  // controller back.
  EXPECT_FALSE(RG_regler_wahl->knopf_von(2)->isEnabled());
  radio_klicken(*RG_regler_wahl, 2);
  ereignisse_verarbeiten();
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten[6].typ, 5);

  // 1/(s(1 + 10s)(1 + 2s)(1 + s)): only row 1.
  pt1_kette_setzen({10, 2, 1});
  block_mit_nullen_setzen(10, 3, {1});
  ASSERT_TRUE(waehlen(pfad(RE, {AR, "ALS FAKTOR"})));
  EXPECT_TRUE(regel_ergebnis_gueltig[1]);
  EXPECT_FALSE(regel_ergebnis_gueltig[2]);
  EXPECT_FALSE(regel_ergebnis_gueltig[3]);
  const std::vector<std::string> t = texte();
  EXPECT_EQ(std::count(t.begin(), t.end(), "EINEN [ WEITEREN ] I - ANTEIL !"), 2);
  EXPECT_EQ(block_daten[6].typ, 7);  // the last tested row is installed while the page waits
}

TEST_F(dynkomp_seite, GradUeber18BrichtDieSeiteAb) {
  // A plant of degree 18 in three GRAD 6 blocks, Π(1 + T·s) over T = 1 … 6, 0.5 … 5.5 and 0.25 … 2.75: row 1 is
  // tested, row 2's open loop s·(…) has degree 19.
  einstellregel_rahmen_setzen();
  const std::vector<std::vector<extended>> nenner = {
      {1, 21, 175, 735, 1624, 1764, 720},
      {1, 18, 505 / 4.0L, 435, 12139 / 16.0L, 4881 / 8.0L, 10395 / 64.0L},
      {1, 9, 505 / 16.0L, 435 / 8.0L, 12139 / 256.0L, 4881 / 256.0L, 10395 / 4096.0L}};
  for (long nr = 7; nr <= 9; ++nr) {
    std::vector<extended> par(15, 0);
    par[0] = 1;
    par[1] = 1;
    for (int i = 0; i <= 6; ++i) par[8 + i] = nenner[nr - 7][i];
    block_mit_nullen_setzen(nr, 18, par);
  }
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  rekorder().leeren();
  ASSERT_TRUE(waehlen(pfad(RE, {AR, "ALS FAKTOR"})));
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU "
                                     "HOCH  ist!"});
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
  EXPECT_FALSE(Pregler_eingabe->ist_sichtbar());
  EXPECT_EQ(block_daten[6].typ, 5);
  EXPECT_EQ(block_daten[6].par[3], 4);
}

// 1/((s² + 4)(1 + 3s)(1 + 0.5s)): row 1's phase jumps past −180° at the undamped pole; one box, then back.
TEST_F(dynkomp_seite, KeineKonvergenzBrichtMitEinerMeldungAb) {
  strecke_ungedaempft_setzen();
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  rekorder().leeren();
  ASSERT_TRUE(waehlen(pfad(RE, {AR, "IN  dB"})));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"KEINE KONVERGENZ bei der iterativen Berechnung  \rvon "
                                                       "Omega ( PHI rand ) beim PDT1 a- REGLER !"});
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
  EXPECT_EQ(block_daten[6].typ, 5);
}

TEST_F(dynkomp_seite, KomplexesPolpaarZeileUndUebernahme) {
  komplexe_strecke();
  rekorder().leeren();
  ASSERT_TRUE(waehlen(pfad(KK, {AR, "ALS FAKTOR"})));
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
  EXPECT_EQ(RG_regler_wahl->geometry(), QRect(870, 440, 120, 220));
  EXPECT_EQ(Pregler_eingabe->geometry().topLeft(), QPoint(200, 325));
  ASSERT_TRUE(regel_ergebnis_gueltig[1]);
  // The compensated loop 1.5/(s(1 + s)(1 + 0.5s)) has the margin 2 at √2.
  nahe(regel_ergebnis_p1[1], 0.3L, "Kp");
  nahe(regel_ergebnis_p2[1], 1.5L, "Ki");
  nahe(regel_ergebnis_p3[1], 1.5L, "Kd");
  EXPECT_TRUE(enthaelt("Kr = 1.00000E+000"));
  EXPECT_TRUE(enthaelt("S T A B I L E S    V E R H A L T E N"));
  radio_klicken(*RG_regler_wahl, 1);
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten[6].typ, 9);
  EXPECT_EQ(block_daten[6].par[1], 1);
  nahe(block_daten[6].par[4], 1.5L, "taken Kd");
  EXPECT_EQ(regler_einstellung_text, "REGLER-EINSTELLUNG : DYNAMISCHE KOMPENSATION ( A rd = 2.00000E+000)");

  // Phase mode, Phi rd 60 entered: f = 0.38872155318 (crossover where the phase is −120°).
  komplexe_strecke();
  ASSERT_TRUE(waehlen(pfad(KK, {PR})));
  neuer_wert("60");
  nahe(regel_ergebnis_p3[1], 0.38872155318180727551L, "Kd phase 60");

  // An I-part: the four red lines, no row.
  komplexe_strecke();
  block_mit_nullen_setzen(10, 3, {1});
  rekorder().leeren();
  ASSERT_TRUE(waehlen(pfad(KK, {AR, "IN dB"})));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(regel_ergebnis_gueltig[1]);
  EXPECT_TRUE(enthaelt("EINEN I- ANTEIL."));
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  EXPECT_EQ(kreis_geschlossen, 1);
}

}  // namespace
}  // namespace zadov::test
