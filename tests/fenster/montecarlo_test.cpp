// The Monte-Carlo panel as the user meets it: opening and refusals, switches and lists, the step-response and
// Bode families end to end with their envelopes and legend, a redraw from the time-range panel, the abort.
#include <algorithm>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {
const std::string kein_var_par =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN   K E I N   PARAMETER   V A R I I E R T   WIRD.";

// The five rows of the panel: switch, tolerance list, the variable the list sets.
struct gruppe {
  radiogruppe* TForm1::*schalter;
  auswahlliste* TForm1::*liste;
  extended* toleranz;
};
const gruppe gruppen[] = {
    {&TForm1::RG_mcregler, &TForm1::CB_mcregtol, &mc_tol_regler},
    {&TForm1::RG_mcfuefi, &TForm1::CB_mcfuefitol, &mc_tol_fuehrungsfilter},
    {&TForm1::RG_mcstrecke, &TForm1::CB_mcstrtol, &mc_tol_strecke},
    {&TForm1::RG_mchigl, &TForm1::CB_mchigltol, &mc_tol_hilfsglieder},
    {&TForm1::RG_mcstoer, &TForm1::CB_mcstortol, &mc_tol_stoerweg},
};

class montecarlo : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    panel_ruecksetzen();
  }
  void TearDown() override {
    if (Form2->ist_sichtbar()) Form2->verbergen();
    if (Form4->ist_sichtbar()) Form4->verbergen();
    Form1->PMonteCarlo->verbergen();
    grafik_beenden();
    blockschaltbild_zeichnen();
    panel_ruecksetzen();
    hauptfenster_test::TearDown();
  }
  // The panel as at the program's start (the defaults reset the variables to the start items).
  static void panel_ruecksetzen() {
    TForm1& f = *Form1;
    for (const gruppe& g : gruppen) {
      (f.*g.schalter)->still_setzen(0);
      (f.*g.liste)->index_setzen(3);
    }
    f.CB_mcanz->index_setzen(1);
    mc_mit_toleranz.fuellen(0);
  }
  static void oeffnen() { ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::montecarlo)); }

  // P(Kp 2) on PT2 a (1, 1, 0.5) and PT1 (1, 0.2), closed, W → X: a step response with overshoot.
  static Tbloecke kreis_setzen() {
    block_mit_vorgaben_setzen(6, 2, {2});
    block_mit_vorgaben_setzen(7, 14, {1, 1, 0.5L});
    block_mit_vorgaben_setzen(8, 13, {1, 0.2L});
    kreis_geschlossen = 1;
    return block_daten;
  }
  // Controller ±5 %, plant ±10 %, 20 runs, chosen in the panel as the user does.
  static void toleranzen_waehlen() {
    TForm1& f = *Form1;
    ASSERT_TRUE(radio_klicken(*f.RG_mcregler, 1));
    ASSERT_TRUE(auswahl_waehlen(*f.CB_mcregtol, 5));
    ASSERT_TRUE(radio_klicken(*f.RG_mcstrecke, 1));
    ASSERT_TRUE(auswahl_waehlen(*f.CB_mcstrtol, 6));
    ASSERT_TRUE(auswahl_waehlen(*f.CB_mcanz, 1));
  }
  static std::string status() { return Form1->StatusBar1->text(0); }
  // Texts on the block-parameter page of block nr, opened by a click into its zone.
  static std::vector<std::string> parameterseite(int x, int y) {
    leinwand_klicken(*Form1, x, y);
    ereignisse_verarbeiten();
    std::vector<std::string> t;
    for (const text_eintrag& e : Form2->zeichenflaeche().journal()) t.push_back(e.text);
    Form2->verbergen();
    ereignisse_verarbeiten();
    return t;
  }
};

const std::string legende =
    "  20 MC-ANALYSEN  TOLERANZEN + / - : REGLER: 5.0 %   STRECKE: 10.0 %   HILFSGL: 0.0 %   FÜHR-FI: 0.0 %   "
    "STÖRWEG: 0.0 %   ";

TEST_F(montecarlo, OeffnetUeberDemBildOhneToleranzGesperrt) {
  TForm1& f = *Form1;
  oeffnen();
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(f.PMonteCarlo->ist_sichtbar());
  EXPECT_EQ(f.PMonteCarlo->geometry(), QRect(200, 100, 593, 473));
  EXPECT_EQ(status(), "             VORBEREITUNGEN FÜR EINE  MONTE- CARLO- TOLERANZANALYSE");
  EXPECT_EQ(bild_art, 0);  // the block diagram stays under the panel
  for (const gruppe& g : gruppen) {
    EXPECT_EQ((f.*g.schalter)->index(), 0);
    EXPECT_EQ((f.*g.schalter)->eintrag(1), "mit Toleranz(en)");
    EXPECT_FALSE((f.*g.liste)->ist_frei());
    EXPECT_EQ((f.*g.liste)->text(), "+ / - 1 %");
  }
  EXPECT_EQ(f.CB_mcanz->text(), " 20");
  for (QWidget* w : {static_cast<QWidget*>(f.CB_mcanz), static_cast<QWidget*>(f.B_mcbode),
                     static_cast<QWidget*>(f.B_mcesa)})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_TRUE(f.B_mcabbruch->ist_frei());
  EXPECT_EQ(f.B_mcesa->titel(), "Einheits-Sprung- Antwort");
  bild_speichern(*Form1, "montecarlo_panel");

  // Over a plot the panel opens without leaving it.
  f.PMonteCarlo->verbergen();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  oeffnen();
  EXPECT_TRUE(f.PMonteCarlo->ist_sichtbar());
  EXPECT_EQ(bild_art, 1);
}

TEST_F(montecarlo, VariablerParameterVerweigertPanelUndStart) {
  TForm1& f = *Form1;
  kreis_setzen();
  var_block = 7;
  var_parameter = 2;
  var_werte = {0.5L, 1, 2, 4};
  oeffnen();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{kein_var_par});
  EXPECT_FALSE(f.PMonteCarlo->ist_sichtbar());

  // A parameter varied while the panel stays open over the block diagram refuses the start as well.
  var_block = 0;
  var_parameter = 0;
  oeffnen();
  toleranzen_waehlen();
  var_block = 7;
  var_parameter = 2;
  rekorder().leeren();
  for (knopf* k : {f.B_mcesa, f.B_mcbode}) {
    ASSERT_TRUE(steuer_klicken(k));
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{kein_var_par});
    rekorder().leeren();
    EXPECT_EQ(mc_aktiv, 0);
    EXPECT_EQ(bild_art, 0);
    EXPECT_TRUE(f.PMonteCarlo->ist_sichtbar());
  }
}

TEST_F(montecarlo, SchalterUndListenSetzenDieToleranzen) {
  TForm1& f = *Form1;
  oeffnen();
  const extended tol[] = {0.001L, 0.0025L, 0.005L, 0.01L, 0.025L, 0.05L, 0.1L, 0.2L};
  const std::int32_t anzahl[] = {10, 20, 30, 40, 50, 60, 80, 100, 200, 500};
  for (const gruppe& g : gruppen) {
    radiogruppe& schalter = *(f.*g.schalter);
    auswahlliste& liste = *(f.*g.liste);
    SCOPED_TRACE(static_cast<int>(&g - gruppen));
    EXPECT_FALSE(auswahl_waehlen(liste, 6));  // off: the list cannot be reached
    ASSERT_TRUE(radio_klicken(schalter, 1));
    EXPECT_TRUE(liste.ist_frei());
    EXPECT_TRUE(f.CB_mcanz->ist_frei());
    EXPECT_TRUE(f.B_mcbode->ist_frei());
    EXPECT_TRUE(f.B_mcesa->ist_frei());
    for (int i = 0; i < 8; ++i) {
      ASSERT_TRUE(auswahl_waehlen(liste, i));
      EXPECT_EQ(*g.toleranz, tol[i]) << i;
    }
    ASSERT_TRUE(auswahl_waehlen(liste, 4));
    // Off and on again: the list is locked meanwhile and the tolerance keeps its value.
    ASSERT_TRUE(radio_klicken(schalter, 0));
    EXPECT_FALSE(liste.ist_frei());
    EXPECT_FALSE(f.CB_mcanz->ist_frei());
    EXPECT_FALSE(f.B_mcesa->ist_frei());
    EXPECT_EQ(*g.toleranz, 0.025L);
    ASSERT_TRUE(radio_klicken(schalter, 1));
    EXPECT_EQ(*g.toleranz, 0.025L);
    EXPECT_EQ(liste.text(), "+ / - 2.5 %");
    ASSERT_TRUE(radio_klicken(schalter, 0));
  }
  // The other variables kept their own values throughout: each list sets only its group's.
  ASSERT_TRUE(radio_klicken(*f.RG_mchigl, 1));
  ASSERT_TRUE(auswahl_waehlen(*f.CB_mchigltol, 7));
  EXPECT_EQ(mc_tol_hilfsglieder, 0.2L);
  for (extended* t : {&mc_tol_regler, &mc_tol_fuehrungsfilter, &mc_tol_strecke, &mc_tol_stoerweg})
    EXPECT_EQ(*t, 0.025L);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(auswahl_waehlen(*f.CB_mcanz, i));
    EXPECT_EQ(mc_anzahl, anzahl[i]) << i;
  }
}

TEST_F(montecarlo, SprungantwortFamilieMitHuellkurven) {
  TForm1& f = *Form1;
  const Tbloecke kreis = kreis_setzen();
  blockschaltbild_zeichnen();
  const std::vector<std::string> seite_vorher = parameterseite(665, 350);  // plant block 8
  ASSERT_FALSE(seite_vorher.empty());
  oeffnen();
  toleranzen_waehlen();
  ASSERT_TRUE(steuer_klicken(f.B_mcesa));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(f.PMonteCarlo->ist_sichtbar());
  ASSERT_EQ(bild_art, 1);
  EXPECT_EQ(mc_aktiv, 1);
  ASSERT_EQ(anzahl_kurven, 20);
  EXPECT_EQ(signal_art, 2);
  EXPECT_EQ(block_daten, kreis);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_FALSE(sanduhr_an());
  // The envelopes (rows 22 and 23) are the pointwise extremes of the 20 runs (rows 2 … 21).
  for (long i = 1; i <= anzahl_zeitpunkte; ++i) {
    extended oben = kurven_speicher[2][i], unten = oben;
    for (long z = 3; z <= 21; ++z) {
      oben = std::max(oben, kurven_speicher[z][i]);
      unten = std::min(unten, kurven_speicher[z][i]);
    }
    ASSERT_EQ(kurven_speicher[22][i], oben) << i;
    ASSERT_EQ(kurven_speicher[23][i], unten) << i;
  }
  EXPECT_GT(kurven_speicher[22][100] - kurven_speicher[23][100], 0.01L);  // the runs do spread
  EXPECT_EQ(status(), legende);
  EXPECT_FALSE(f.BVarpar->ist_sichtbar());
  EXPECT_FALSE(f.BCursor->ist_sichtbar());
  bild_speichern(*Form1, "montecarlo_sprungantwort");
  // A click on the status bar leaves the family as it is.
  ASSERT_TRUE(steuer_klicken(f.StatusBar1));
  EXPECT_EQ(status(), legende);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_FALSE(f.BCursor->ist_sichtbar());

  // The same family again: the same curves.
  std::vector<Tkurven_zeile> erste;
  for (long z = 1; z <= 23; ++z) erste.push_back(kurven_speicher[z]);
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f.B_mcesa));
  for (long z = 1; z <= 23; ++z)
    EXPECT_TRUE(kurven_speicher[z] == erste[static_cast<std::size_t>(z - 1)]) << "Zeile " << z;

  // Back on the block diagram the parameter page shows the nominal values.
  ASSERT_TRUE(steuer_klicken(f.BBlockbild));
  EXPECT_EQ(mc_aktiv, 0);
  EXPECT_EQ(parameterseite(665, 350), seite_vorher);
}

TEST_F(montecarlo, BodeFamilieMitHuellkurven) {
  TForm1& f = *Form1;
  const Tbloecke kreis = kreis_setzen();
  oeffnen();
  toleranzen_waehlen();
  ASSERT_TRUE(steuer_klicken(f.B_mcbode));
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_EQ(bild_art, 2);
  ASSERT_EQ(anzahl_kurven, 20);
  EXPECT_EQ(block_daten, kreis);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 0);
  // Magnitude and phase of run k in rows 2k and 2k + 1; the envelopes in rows 42, 43 (largest) and 44, 45
  // (smallest), each quantity on its own.
  for (long i = 1; i <= anzahl_frequenzpunkte; ++i)
    for (long q = 0; q <= 1; ++q) {
      extended oben = kurven_speicher[2 + q][i], unten = oben;
      for (long k = 2; k <= 20; ++k) {
        oben = std::max(oben, kurven_speicher[2 * k + q][i]);
        unten = std::min(unten, kurven_speicher[2 * k + q][i]);
      }
      ASSERT_EQ(kurven_speicher[42 + q][i], oben) << i;
      ASSERT_EQ(kurven_speicher[44 + q][i], unten) << i;
    }
  EXPECT_EQ(status(), legende);
  for (knopf* k : {f.BVarpar, f.BCursor}) EXPECT_FALSE(k->ist_sichtbar());
  bild_speichern(*Form1, "montecarlo_bode");
}

TEST_F(montecarlo, ZeitbereichRechnetDieFamilieVomNominalwertNeu) {
  TForm1& f = *Form1;
  Tbloecke kreis = kreis_setzen();
  oeffnen();
  toleranzen_waehlen();
  ASSERT_TRUE(steuer_klicken(f.B_mcesa));
  ASSERT_TRUE(steuer_klicken(f.BXachse));
  ASSERT_TRUE(Form4->ist_sichtbar());
  eingeben_und_verlassen(*Form4->E_tmax, "10");
  ASSERT_TRUE(steuer_klicken(Form4->Bzeitende));
  EXPECT_EQ(mc_aktiv, 1);
  EXPECT_EQ(anzahl_kurven, 20);
  EXPECT_EQ(kurven_speicher[1][701], 10);
  EXPECT_EQ(block_daten, kreis);
  EXPECT_EQ(status(), legende);

  // A value changed while the family is shown is the nominal value of the redrawn family and stays.
  block_daten[7].par[2] = 2;
  kreis = block_daten;
  ASSERT_TRUE(steuer_klicken(f.BXachse));
  eingeben_und_verlassen(*Form4->E_tmax, "20");
  ASSERT_TRUE(steuer_klicken(Form4->Bzeitende));
  EXPECT_EQ(anzahl_kurven, 20);
  EXPECT_EQ(block_daten, kreis);
}

TEST_F(montecarlo, AbbruchOhneLauf) {
  TForm1& f = *Form1;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  oeffnen();
  ASSERT_TRUE(radio_klicken(*f.RG_mcstrecke, 1));
  ASSERT_TRUE(steuer_klicken(f.B_mcabbruch));
  EXPECT_FALSE(f.PMonteCarlo->ist_sichtbar());
  EXPECT_EQ(mc_aktiv, 0);
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
  EXPECT_TRUE(meldungs_texte().empty());
}

}  // namespace
}  // namespace zadov::test
