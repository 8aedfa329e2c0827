// The overview window as the user meets it: the first opening with its start values, the lists and groups
// writing into the loop, the controller table with its buttons and their refusals, the margins panel, a
// Monte-Carlo family under the overview, and the way back to the main window while one of its pages waits.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/U7_Uebersicht_kern.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "reglerentwurf/Ueinreg.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "tests/fenster/datensatz_rundreise.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string kopfzeile =
    "Parameter          Wert               Wert/(1+Epsilon)      Wert*(1+Epsilon)";

class uebersicht : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    Form7->startwahl_setzen();
  }
  void TearDown() override {
    if (Form7->ist_sichtbar()) Form7->verbergen();
    if (Form6->ist_sichtbar()) steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
    // A page left waiting would keep the menu locked for the next test.
    blockschaltbild_zeichnen();
    Form7->startwahl_setzen();
    hauptfenster_test::TearDown();
  }
  // The menu item "ÜBERSICHTSBILD" (found by its place: the five top-level items share blank captions).
  static void oeffnen() {
    ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form7->ist_sichtbar());
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  // The last text the overview drew with its cell at (x, y), "" when none.
  static std::string text7(int x, int y) {
    const auto& j = Form7->zeichenflaeche().journal();
    for (auto it = j.rbegin(); it != j.rend(); ++it)
      if (it->x == x && it->y == y) return it->text;
    return "";
  }
  static bool klicken(knopf* k) {
    const bool ok = steuer_klicken(k);
    ereignisse_verarbeiten();
    return ok;
  }
  static std::string prd() { return Form7->L_Prd->text(); }
  static std::string ard() { return Form7->L_Ard->text(); }
};

TEST_F(uebersicht, ErsteOeffnungSetztDieStartwerte) {
  // The main window's own frequency range before: the defaults 1E-3 over 6 decades.
  ASSERT_EQ(anzahl_dekaden, 6);
  oeffnen();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(Form7->titel(), "ÜBERSICHTSBILD ZUM AKTUELLEN REGELKREIS");
  // Bode from 1E-3 over 4 decades: the main window's range is now 1E-3 … 10 too.
  EXPECT_EQ(omega_min, 1e-3L);
  EXPECT_EQ(omega_max, 10);
  EXPECT_EQ(anzahl_dekaden, 4);
  EXPECT_EQ(dekade_min, -3);
  EXPECT_EQ(dekade_max, 1);
  // The step response up to 30, grid 1, ε 1 %.
  EXPECT_EQ(signal_art, signal_sprung);
  EXPECT_EQ(zeit_min, 0);
  EXPECT_EQ(zeit_max, 30);
  EXPECT_EQ(pn_gitter, 1);
  EXPECT_EQ(uebersicht_epsilon, 0.01L);
  // The main window's view code stays that of the block diagram it shows (the quarters' routines set their
  // own while they draw).
  EXPECT_EQ(bild_art, ansicht_blockbild);
  // The loop group went from no choice to "offen"; the input group shows "Führung".
  EXPECT_EQ(Form7->RG_aufzu->index(), 0);
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_EQ(Form7->RG_verhalten->index(), 0);
  EXPECT_TRUE(Form7->P_rand->ist_sichtbar());
  // Modeless: the main window takes input beside it.
  EXPECT_FALSE(Form1->ist_gesperrt());
  // The main window's colour scheme, so that the quarters' texts in farbe_vordergrund read on it, and the
  // labels on the window in the same colour.
  EXPECT_EQ(Form7->farbe(), plot_fensterfarbe());
  EXPECT_EQ(Form7->zeichenflaeche().pixel(300, 365), std::int64_t(plot_fensterfarbe()));
  EXPECT_EQ(Form7->L_zeit->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, farbe_vordergrund);
  // The controller "E I N S": one row Kp 1, its pair visible and disabled, the other pairs hidden.
  EXPECT_EQ(text7(620, 416), "E I N S");
  EXPECT_EQ(text7(530, 485), kopfzeile);
  EXPECT_EQ(text7(530, 500), std::string(76, '='));
  EXPECT_EQ(text7(530, 520), "Kp");
  EXPECT_EQ(text7(620, 520), "1.00000E+000");
  EXPECT_TRUE(Form7->Bn[0]->ist_sichtbar());
  EXPECT_TRUE(Form7->Bp[0]->ist_sichtbar());
  EXPECT_FALSE(Form7->Bn[0]->ist_frei());
  EXPECT_FALSE(Form7->Bp[0]->ist_frei());
  for (int k = 1; k < 5; ++k) EXPECT_FALSE(Form7->Bp[std::size_t(k)]->ist_sichtbar()) << k;
  // "Übersicht beenden" hides it; the main window is active again with its block diagram.
  ASSERT_TRUE(klicken(Form7->Button1));
  EXPECT_FALSE(Form7->ist_sichtbar());
  EXPECT_TRUE(Form1->ist_aktiv());
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(blockbild_aktiv, 1);
}

// Each list writes its value into the loop description; the settings keep their values for the main window.
TEST_F(uebersicht, ListenSchreibenInDenRegelkreis) {
  block_mit_nullen_setzen(6, 5, {1, 2, 0.5L});
  oeffnen();
  // ω min 1E6 with 9 decades reaches 1E15.
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_wmin, 12));
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_dek, 8));
  EXPECT_EQ(omega_min, 1e6L);
  EXPECT_EQ(omega_max, 1e15L);
  EXPECT_EQ(anzahl_dekaden, 9);
  EXPECT_EQ(dekade_max, 15);
  // t max 1E-3, the ramp, grid 300.
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_tmax, 0));
  EXPECT_EQ(zeit_max, 0.001L);
  ASSERT_TRUE(radio_klicken(*Form7->RG_EIA, 2));
  EXPECT_EQ(signal_art, signal_rampe);
  EXPECT_TRUE(eingangssignal_nenner[2] == mp_eins);
  EXPECT_TRUE(eingangssignal_nenner[1] == mp_null);
  EXPECT_TRUE(eingangssignal_zaehler[0] == mp_eins);
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_gitter, 7));
  EXPECT_EQ(pn_gitter, 300);
  EXPECT_EQ(bild_art, ansicht_blockbild);
  // ε 0.1 %; the loop closed from the overview is closed for the whole system.
  ASSERT_TRUE(radio_klicken(*Form7->RG_eps, 0));
  EXPECT_EQ(uebersicht_epsilon, 0.001L);
  // The switch and the input are the loop's: the stored step curve of the loop before no longer belongs to it
  // (the Bode curve the overview's quarter draws anew is the new loop's).
  esa_berechnet = 1;
  ASSERT_TRUE(radio_klicken(*Form7->RG_aufzu, 1));
  EXPECT_EQ(kreis_geschlossen, 1);
  EXPECT_FALSE(Form7->P_rand->ist_sichtbar());
  EXPECT_EQ(esa_berechnet, 0);
  esa_berechnet = 1;
  ASSERT_TRUE(radio_klicken(*Form7->RG_verhalten, 1));
  EXPECT_EQ(eingang_nr, eingang_z1);
  EXPECT_EQ(esa_berechnet, 0);
  // A tuning step by 1 + ε: Kp 2 · 1.001.
  ASSERT_TRUE(klicken(Form7->Bp[1]));
  EXPECT_NEAR(static_cast<double>(block_daten[6].par[2]), 2.002, 1e-12);
  EXPECT_TRUE(meldungs_texte().empty());
  // Everything the overview wrote, the loop saves and reads back.
  ASSERT_TRUE(klicken(Form7->Button1));
  rundreise_pruefen(rekorder(), 91);
}

TEST_F(uebersicht, EingangZ2LaesstDasVerhaltenOhneWahl) {
  eingang_nr = eingang_z2;
  oeffnen();
  EXPECT_EQ(Form7->RG_verhalten->index(), -1);
  EXPECT_EQ(eingang_nr, eingang_z2);
  // Open loop, but not from W: no margins.
  EXPECT_EQ(prd(), "unbekannt");
  EXPECT_EQ(ard(), "unbekannt");
  ASSERT_TRUE(radio_klicken(*Form7->RG_verhalten, 1));
  EXPECT_EQ(eingang_nr, eingang_z1);
  EXPECT_FALSE(Form7->P_rand->ist_sichtbar());  // disturbance behaviour
  ASSERT_TRUE(radio_klicken(*Form7->RG_verhalten, 0));
  EXPECT_EQ(eingang_nr, eingang_w);
  EXPECT_TRUE(Form7->P_rand->ist_sichtbar());
}

// One row per parameter, each with its pair; the pair of "E I N S" is there but disabled.
TEST_F(uebersicht, ReglerTabelleZeigtJedenParameter) {
  struct fall {
    Tbyte typ;
    std::vector<extended> par;
    std::vector<std::string> namen, werte;
    bool erstes_paar_frei;
  };
  const fall faelle[] = {
      {1, {1}, {"Kp"}, {"1.00000E+000"}, false},
      {5, {1, 2, 0.5L}, {"Kr", "Kp", "Ki"}, {"1.00000E+000", "2.00000E+000", "5.00000E-001"}, true},
      {11,
       {3, 1, 0.5L, 0.1L, 0.05L},
       {"Kr", "Kp", "Ki", "Kd", "T1"},
       {"3.00000E+000", "1.00000E+000", "5.00000E-001", "1.00000E-001", "5.00000E-002"},
       true},
      {2, {-4}, {"Kp"}, {"-4.00000E+000"}, true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(int(f.typ));
    block_mit_nullen_setzen(6, f.typ, f.par);
    oeffnen();
    EXPECT_EQ(text7(620, 416), block_daten[6].name);
    EXPECT_EQ(text7(530, 432), typ_katalog[f.typ].fkt1);
    for (std::size_t i = 0; i < f.namen.size(); ++i) {
      EXPECT_EQ(text7(530, 520 + 24 * int(i)), f.namen[i]) << i;
      EXPECT_EQ(text7(620, 520 + 24 * int(i)), f.werte[i]) << i;
    }
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(Form7->Bn[k]->ist_sichtbar(), k < f.namen.size()) << k;
      EXPECT_EQ(Form7->Bp[k]->ist_sichtbar(), k < f.namen.size()) << k;
    }
    EXPECT_EQ(Form7->Bp[0]->ist_frei(), f.erstes_paar_frei);
  }
  EXPECT_TRUE(meldungs_texte().empty());
}

// 2 · 1.1 = 2.2 and 2.2 / 1.1 = 2, exactly as the data-set file keeps the values; a parameter of 0 stays 0.
TEST_F(uebersicht, VergroessernUndVerkleinernUmEpsilon) {
  block_mit_nullen_setzen(6, 8, {2, 1, 0, 0.5L});  // PDT1 b: Kr 2, Kp 1, Kd 0, T1 0.5
  oeffnen();
  ASSERT_TRUE(radio_klicken(*Form7->RG_eps, 4));
  EXPECT_EQ(uebersicht_epsilon, 0.1L);
  const std::size_t vorher = Form7->zeichenflaeche().journal().size();
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  EXPECT_EQ(block_daten[6].par[1], 2.2L);
  EXPECT_EQ(text7(620, 520), "2.20000E+000");
  // Every quarter was drawn again: the time quarter's lower value and the table's head line.
  EXPECT_GT(Form7->zeichenflaeche().journal().size(), vorher);
  ASSERT_TRUE(klicken(Form7->Bn[0]));
  EXPECT_EQ(block_daten[6].par[1], 2);
  EXPECT_EQ(text7(620, 520), "2.00000E+000");
  ASSERT_TRUE(klicken(Form7->Bp[2]));
  ASSERT_TRUE(klicken(Form7->Bn[2]));
  EXPECT_EQ(block_daten[6].par[3], 0);
  // T1 0.5 / 1.1 · 1.1 is 0.5 to the file's digits.
  ASSERT_TRUE(klicken(Form7->Bn[3]));
  EXPECT_EQ(block_daten[6].par[4], 0.454545454545455L);
  EXPECT_TRUE(meldungs_texte().empty());
}

// A step that a rule of the type forbids shows the rule's box, and the parameter keeps its value.
TEST_F(uebersicht, SchrittGegenEineRegelWirdAbgewiesen) {
  block_mit_nullen_setzen(6, 4, {1, 1e-6L});  // PI a: Tn at the smallest magnitude the rule allows
  oeffnen();
  ASSERT_TRUE(klicken(Form7->Bn[1]));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{parameter_fehler_text(6, pruef_betrag_zu_klein)});
  EXPECT_EQ(block_daten[6].par[2], 1e-6L);
  rekorder().leeren();
  ASSERT_TRUE(klicken(Form7->Bp[1]));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(block_daten[6].par[2], 1.01e-6L);
}

// "vergrößern" pressed until the next value would pass 1E10: 5E9 · 1.3 = 6.5E9, · 1.3 = 8.45E9, then
// 1.0985E10 is refused. The loop then saves and reads back as it stands.
TEST_F(uebersicht, VergroessernBisZurGrenzeUndDerDatensatzLiestZurueck) {
  block_mit_nullen_setzen(6, 2, {5e9L});
  oeffnen();
  ASSERT_TRUE(radio_klicken(*Form7->RG_eps, 5));
  for (int i = 0; i < 5 && meldungs_texte().empty(); ++i) ASSERT_TRUE(klicken(Form7->Bp[0]));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Der neue Wert   1.09850E+010   liegt ausserhalb des "
                                                       "zulässigen Wertebereiches!\r" +
                                                       std::string(23, ' ') + "-1.00000E+010 <= Zahl <= 1.00000E+010"});
  EXPECT_EQ(block_daten[6].par[1], 8.45e9L);
  const Tbloecke kreis = block_daten;
  rekorder().leeren();
  datensatz_speichern(97);
  ASSERT_TRUE(datensatz_letzte_rechnung_schreiben());
  for (int platz : {97, 99}) {
    SCOPED_TRACE(platz);
    globale_vorgaben_setzen();
    ASSERT_TRUE(datensatz_lesen(platz));
    EXPECT_EQ(block_daten, kreis);
    EXPECT_EQ(zeit_min, 0);
    EXPECT_EQ(zeit_max, 30);
  }
  EXPECT_TRUE(meldungs_texte().empty());
  std::remove("ZADOV_97.DAT");
  std::remove("ZADOV_XX.DAT");
}

// zeit_min raised to 5 (as the time panel leaves it): t max 3 is refused, the list shows 30 again.
TEST_F(uebersicht, TmaxNichtUeberTminWirdAbgewiesen) {
  zeit_min = 5;
  zeit_max = 30;
  oeffnen();
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_tmax, 7));
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"Die Zeit  t max = 3.00000E+000  liegt nicht über  t min = 5.00000E+000 !\r"
                                     "Der Zeitbereich bleibt  5.00000E+000 <= t <= 3.00000E+001."});
  EXPECT_EQ(Form7->CB_tmax->index(), 9);
  EXPECT_EQ(zeit_min, 5);
  EXPECT_EQ(zeit_max, 30);
  // A t max of 1, lower still, is refused as well; with zeit_min at 1, 10 is taken.
  rekorder().leeren();
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_tmax, 6));
  EXPECT_EQ(meldungs_texte().size(), 1u);
  zeit_min = 1;
  rekorder().leeren();
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_tmax, 8));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(zeit_max, 10);
  EXPECT_EQ(Form7->CB_tmax->index(), 8);
}

// The open loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)): the phase crosses −180° where Im(D(jω)) = 1.7ω − 0.1ω³ = 0,
// ω² = 17, and |G| = 2/|1 − 0.8·17| = 1/6.3, so A rd = 20·lg 6.3 = 15.987 dB with factor 6.3; the gain crossover
// |D(jω)| = 2 (bisection) lies at ω = 1.28614, where φ = −99.303°, PHI rd = 80.697°. With Kp 2.2 the factor is
// 12.6/2.2 = 5.72727 (15.159 dB) and the gain crossover ω = 1.41150 gives PHI rd = 74.339°.
TEST_F(uebersicht, RaenderDesOffenenKreisesUndNachVergroessern) {
  pt3_regelkreis_setzen(2);
  kreis_geschlossen = 0;
  bode_berechnet = 0;  // the margins do not wait for a Bode diagram
  oeffnen();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form7->P_rand->ist_sichtbar());
  EXPECT_EQ(prd(), "    80.697 °");
  EXPECT_EQ(ard(), "   15.987 dB => 6.30000E+000");
  EXPECT_EQ(Form7->P_rand->palette().color(QPalette::Window).rgb() & 0xFFFFFF, farbe_rand_gruen);
  bild_speichern(*Form7, "uebersicht_pt3");

  ASSERT_TRUE(radio_klicken(*Form7->RG_eps, 4));
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  EXPECT_EQ(block_daten[6].par[1], 2.2L);
  EXPECT_EQ(prd(), "    74.339 °");
  EXPECT_EQ(ard(), "   15.159 dB => 5.72727E+000");

  // From ω min 10 the magnitude stays below 0 dB and the phase below −180° (at ω = 10 it is −226°): no
  // crossover inside the range, so no margins, never those of the range before.
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_wmin, 7));
  EXPECT_EQ(prd(), "unbekannt");
  EXPECT_EQ(ard(), "unbekannt");
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_wmin, 3));
  EXPECT_EQ(prd(), "    74.339 °");

  // Closed: the panel hidden and the margins unknown; opened again they are computed anew.
  ASSERT_TRUE(radio_klicken(*Form7->RG_aufzu, 1));
  EXPECT_FALSE(Form7->P_rand->ist_sichtbar());
  EXPECT_EQ(prd(), "unbekannt");
  ASSERT_TRUE(radio_klicken(*Form7->RG_aufzu, 0));
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_TRUE(Form7->P_rand->ist_sichtbar());
  EXPECT_EQ(ard(), "   15.159 dB => 5.72727E+000");
  EXPECT_TRUE(meldungs_texte().empty());
}

// P 20 on the same plant: PHI rd < 0, the panel turns red (factor 12.6/20 = 0.63, −4.013 dB).
TEST_F(uebersicht, NegativerPhasenrandFaerbtDasPanelRot) {
  pt3_regelkreis_setzen(20);
  kreis_geschlossen = 0;
  oeffnen();
  EXPECT_EQ(ard(), "   -4.013 dB => 6.30000E-001");
  EXPECT_EQ(prd().substr(0, 4), "   -");
  EXPECT_EQ(Form7->P_rand->palette().color(QPalette::Window).rgb() & 0xFFFFFF, farbton_rot);
}

// Four GRAD 6 plants give a loop of degree 24, beyond the polynomials' room: every quarter and the margins
// refuse it with the same box, nothing is drawn as a result, the margins stay unknown, and the table stands.
TEST_F(uebersicht, KreisUeberGrad22WirdInJedemViertelAbgewiesen) {
  for (long nr : {7, 8, 9, 10}) block_mit_nullen_setzen(nr, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
  block_mit_nullen_setzen(6, 2, {2});
  kreis_geschlossen = 0;
  const Tbloecke vorher = block_daten;
  oeffnen();
  const std::vector<std::string> boxen = meldungs_texte();
  ASSERT_FALSE(boxen.empty());
  for (const std::string& b : boxen) EXPECT_EQ(b, boxen.front());
  EXPECT_EQ(prd(), "unbekannt");
  EXPECT_EQ(ard(), "unbekannt");
  EXPECT_EQ(text7(620, 520), "2.00000E+000");
  EXPECT_EQ(block_daten, vorher);
  // The overview keeps working: a press computes and refuses again, and stores its value.
  rekorder().leeren();
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  EXPECT_EQ(block_daten[6].par[1], 2.02L);
  EXPECT_FALSE(meldungs_texte().empty());
}

TEST_F(uebersicht, MonteCarloFamilieLaesstDieNominalenBloecke) {
  TForm1& f = *Form1;
  block_mit_vorgaben_setzen(6, 2, {2});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 0.5L});
  block_mit_vorgaben_setzen(8, 13, {1, 0.2L});
  kreis_geschlossen = 1;
  const Tbloecke nominal = block_daten;
  ASSERT_TRUE(menue_waehlen(f, menue_pfade::montecarlo));
  ASSERT_TRUE(radio_klicken(*f.RG_mcregler, 1));
  ASSERT_TRUE(auswahl_waehlen(*f.CB_mcregtol, 5));
  ASSERT_TRUE(radio_klicken(*f.RG_mcstrecke, 1));
  ASSERT_TRUE(auswahl_waehlen(*f.CB_mcstrtol, 6));
  ASSERT_TRUE(steuer_klicken(f.B_mcesa));
  ereignisse_verarbeiten();
  ASSERT_EQ(mc_aktiv, 1);
  oeffnen();
  EXPECT_EQ(mc_aktiv, 1);  // the family was drawn in the time quarter
  EXPECT_EQ(block_daten, nominal);
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  EXPECT_EQ(block_daten[6].par[1], 2.02L);
  block_daten[6].par[1] = 2;
  EXPECT_EQ(block_daten, nominal);
  EXPECT_TRUE(meldungs_texte().empty());
  // The panel's choices as at the start, for the next test.
  Form7->verbergen();
  grafik_beenden();
  for (radiogruppe* g : {f.RG_mcregler, f.RG_mcfuefi, f.RG_mcstrecke, f.RG_mchigl, f.RG_mcstoer}) g->still_setzen(0);
  for (auswahlliste* l : {f.CB_mcregtol, f.CB_mcfuefitol, f.CB_mcstrtol, f.CB_mchigltol, f.CB_mcstortol})
    l->index_setzen(3);
  f.CB_mcanz->index_setzen(1);
  mc_mit_toleranz.fuellen(0);
}

// Every page of the main window that waits with its exit registered: opened, then the overview opened and
// left, the return to the main window runs the page's exit: the menu free, the controller as before the page,
// the block diagram live. A page that registers its exit joins this table.
TEST_F(uebersicht, RueckkehrBeendetDieWartendeSeite) {
  using menue_pfade::berechnung;
  struct seite {
    const char* name;
    std::vector<std::string> pfad;
    // The page saved the controller and gives it back at its exit: a gain tried on the overview meanwhile
    // must not stay. The other pages (the root locus among them, which gives back its gain) leave the
    // overview's step in the loop.
    bool gibt_regler_zurueck = false;
    // The loop the page is opened over: PI b (2, 3, 4) on 1/(1 + s)³ unless the page needs another.
    std::function<void()> kreis = [] {
      strecke_pt3_gleich_setzen();
      block_mit_nullen_setzen(6, 5, {2, 3, 4});
    };
  };
  const seite seiten[] = {
      {"Konfiguration", {menue_pfade::programm, "KONFIGURIEREN"}},
      {"Blocktypen", {menue_pfade::programm, "LISTE DER BLOCKTTYPEN ANZEIGEN"}},
      {"Betragsoptimum",
       {berechnung, menue_pfade::regler_einstellen, "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"},
       true},
      {"Ziegler Nichols", {berechnung, menue_pfade::regler_einstellen, "ZIEGLER / NICHOLS"}, true},
      {"Hurwitz Routh", {berechnung, "STABILITÄT", "TESTS  NACH  HURWITZ  UND  ROUTH"}},
      {"Umrechnung Summenform", {menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", "IN DER SUMMENFORM"}},
      {"Wurzelortskurve", {berechnung, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "NUR WOK"}},
      {"Toleranzschema", menue_pfade::optimierungsaufgabe(113), false,
       [] {
         pt1_kette_setzen({1, 2});
         block_mit_nullen_setzen(6, 2, {1});
       }},
  };
  for (const seite& s : seiten) {
    SCOPED_TRACE(s.name);
    s.kreis();
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
    const Tblock_daten regler = block_daten[6];
    menue_eintrag* e = Form1->menue().pfad(s.pfad);
    ASSERT_NE(e, nullptr);
    rekorder().leeren();
    ASSERT_TRUE(e->ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(meldungs_texte().empty()) << meldungs_texte().front();
    // The root locus locks four of the items, the other pages the first nine.
    ASSERT_FALSE(menue_frei()) << "die Seite wartet nicht";
    rekorder().leeren();
    oeffnen();
    const extended vorher = block_daten[6].par[1];
    ASSERT_TRUE(klicken(Form7->Bp[0]));
    ASSERT_NE(block_daten[6].par[1], vorher);
    Tblock_daten erwartet = regler;
    if (!s.gibt_regler_zurueck) erwartet.par[1] = block_daten[6].par[1];
    ASSERT_TRUE(klicken(Form7->Button1));
    // A page on Form6 stays in front of the main window until the user clicks into the main window.
    if (!Form1->ist_aktiv()) Form1->nach_vorne();
    ereignisse_verarbeiten();
    EXPECT_TRUE(menue_frei());
    EXPECT_EQ(block_daten[6], erwartet);
    EXPECT_FALSE(Form6->ist_sichtbar());
    EXPECT_FALSE(Form7->ist_sichtbar());
    EXPECT_EQ(blocktypen_seite, 0);
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_EQ(blockbild_aktiv, 1);
  }
}

// The overview over the root locus: "Kr:= Kr + dKr" tries the gain 1E-6 + 0.1 in the controller, and the
// overview's "vergrößern" at ε 1 % makes it 0.100001 · 1.01 = 0.10100101. Left, the root locus gives back the
// gain the overview set, not its start gain 2, and the saved loop holds it.
TEST_F(uebersicht, SchrittUeberDerWurzelortskurveBleibtImGespeichertenKreis) {
  strecke_pt3_gleich_setzen();
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                     "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
  oeffnen();
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  const extended kr = block_daten[6].par[1];
  EXPECT_NEAR(double(kr), 0.10100101, 1e-15);
  ASSERT_TRUE(klicken(Form7->Button1));
  ereignisse_verarbeiten();
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(block_daten[6].par[1], kr);
  EXPECT_EQ(block_daten[6].par[2], 3);
  EXPECT_TRUE(meldungs_texte().empty());
  rundreise_pruefen(rekorder(), 94);
  EXPECT_EQ(block_daten[6].par[1], kr);
}

// The overview over the root locus writes its settings into the loop, and they stay in force for the main
// window when the root locus is left, as the gain does: the input above all, which the root locus sets to W
// while it is shown and gives back on leaving. Each row starts from PI b (2, 3, 4) on 1/(1 + s)³, open, input
// W, and changes one setting; the loop keeps the change, and so does a data set saved from it where the file
// holds the setting.
TEST_F(uebersicht, EinstellungenUeberDerWurzelortskurveBleibenImKreis) {
  struct fall {
    const char* name;
    std::function<bool()> aendern;
    std::function<bool()> gilt;
    bool im_datensatz = true;  // the file holds the setting
  };
  const fall faelle[] = {
      {"Störung", [] { return radio_klicken(*Form7->RG_verhalten, 1); }, [] { return eingang_nr == eingang_z1; }},
      {"Regelkreis zu", [] { return radio_klicken(*Form7->RG_aufzu, 1); }, [] { return kreis_geschlossen == 1; }},
      {"t max 10", [] { return auswahl_waehlen(*Form7->CB_tmax, 8); }, [] { return zeit_max == 10; }},
      // 1E-2 over the 4 decades of the start choice.
      {"w min 1E-2", [] { return auswahl_waehlen(*Form7->CB_wmin, 4); },
       [] { return omega_min == 1e-2L && omega_max == 100; }},
      {"Gitter 3", [] { return auswahl_waehlen(*Form7->CB_gitter, 3); }, [] { return pn_gitter == 3; }, false},
      {"ERA", [] { return radio_klicken(*Form7->RG_EIA, 2); }, [] { return signal_art == 3; }, false},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    globale_vorgaben_setzen();
    Form7->startwahl_setzen();
    strecke_pt3_gleich_setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    kreis_geschlossen = 0;
    eingang_nr = eingang_w;
    blockschaltbild_zeichnen();
    ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                       "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
    ASSERT_EQ(bild_art, ansicht_wok);
    oeffnen();
    ASSERT_FALSE(c.gilt());
    ASSERT_TRUE(c.aendern());
    ereignisse_verarbeiten();
    ASSERT_TRUE(c.gilt());
    ASSERT_TRUE(klicken(Form7->Button1));
    if (!Form1->ist_aktiv()) Form1->nach_vorne();
    ereignisse_verarbeiten();
    ASSERT_TRUE(menue_frei());
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_TRUE(c.gilt());
    EXPECT_EQ(block_daten[6].par[1], 2);
    EXPECT_TRUE(meldungs_texte().empty());
    if (!c.im_datensatz) continue;
    rundreise_pruefen(rekorder(), 94);
    EXPECT_TRUE(c.gilt());
  }
}

// Opened over the main window's plot of two stored data sets, the quarters show the loop itself, and a tuning
// step shows in them. Closed loop 2/(0.1s³ + 0.8s² + 1.7s + 3): poles −6 and −1 ± 2j, so the step has settled
// to kp/(1 + kp) by t = 30; |G(j0.001)| = 2/|3 − 8E-7 + 0.0017j| = −3.521824 dB. The stored sets have Kp 1
// and 4 (final values 0.5 and 0.8).
TEST_F(uebersicht, UeberGespeichertenDatensaetzenZeigtSieDenRegelkreis) {
  pt3_regelkreis_setzen(1);
  const int plaetze[] = {93, 96};
  const extended kp[] = {1, 4};
  for (int i = 0; i < 2; ++i) {
    block_daten[6].par[1] = kp[i];
    ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(plaetze[i])));
  }
  block_daten[6].par[1] = 2;
  blockschaltbild_zeichnen();
  datensatz_liste[0] = 2;
  datensatz_liste[1] = 93;
  datensatz_liste[2] = 96;
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  ASSERT_EQ(anzahl_kurven, -2);
  const auto liste = datensatz_liste;
  oeffnen();
  EXPECT_EQ(kurven_speicher[1][1], 1e-3L);
  EXPECT_NEAR(double(kurven_speicher[2][1]), -3.521824, 1e-5);
  // The time quarter alone: impulse, then step again.
  ASSERT_TRUE(radio_klicken(*Form7->RG_EIA, 0));
  ASSERT_TRUE(radio_klicken(*Form7->RG_EIA, 1));
  EXPECT_NEAR(double(kurven_speicher[2][701]), 2.0 / 3, 1e-9);
  ASSERT_TRUE(klicken(Form7->Bp[0]));
  ASSERT_EQ(block_daten[6].par[1], 2.02L);
  EXPECT_NEAR(double(kurven_speicher[2][1]), -3.493111, 1e-5);
  ASSERT_TRUE(radio_klicken(*Form7->RG_EIA, 0));
  ASSERT_TRUE(radio_klicken(*Form7->RG_EIA, 1));
  EXPECT_NEAR(double(kurven_speicher[2][701]), 2.02 / 3.02, 1e-9);
  EXPECT_TRUE(meldungs_texte().empty());
  // The main window's plot still lists its sets.
  EXPECT_EQ(datensatz_liste, liste);
  for (int p : plaetze) std::filesystem::remove(datensatz_dateiname(p));
  datensatz_liste.fuellen(0);
}

}  // namespace
}  // namespace zadov::test
