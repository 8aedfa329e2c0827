// A tuning-rule page on the main window: the magnitude optimum's rows and verdicts, taking a row over, " Nein"
// and every other way back giving the former controller, the abort path, and the entry panel's check.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QRadioButton>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "reglerentwurf/Ueinreg.h"
#include "tests/fenster/datensatz_rundreise.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/regel_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::vector<std::string> bo_w_pfad = {menue_pfade::berechnung, menue_pfade::regler_einstellen,
                                            "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"};

class einstellregel_seite : public regel_seite_test {
 protected:
  // The former controller PI b 2, 3, 4 with input W, output X, loop closed, and the plant 1/(1 + s)³.
  static void vorher_setzen() {
    strecke_pt3_gleich_setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
  }
};

TEST_F(einstellregel_seite, BetragsoptimumZeigtZeilenUndUrteile) {
  vorher_setzen();
  ASSERT_TRUE(waehlen(bo_w_pfad));
  EXPECT_TRUE(meldungs_texte().empty());
  // The page cleared the canvas: its journal holds the page's texts only.
  const std::vector<std::string> t = texte_ab(0);
  // 1/(1 + s)³: I Ki = 1/6; PI b Kp = 5/8, Ki = 3/8; PID b Kp = 37/16, Ki = 15/16, Kd = 3/2 (hand derivation of
  // the ω², ω⁴, ω⁶ conditions); every closed loop stable (its roots by sympy: largest real part −0.21, −0.38, −0.72).
  for (const char* zeile : {"Ki = 1.66667E-001 1/sec", "Kp = 6.25000E-001", "Ki = 3.75000E-001 1/sec",
                            "Kp = 2.31250E+000", "Ki = 9.37500E-001 1/sec", "Kd = 1.50000E+000 sec", "Kr = 1.000",
                            "I-REGLER : ", "PI b-REGLER : ", "PID b-REGLER : "})
    EXPECT_TRUE(enthaelt(t, zeile)) << zeile;
  EXPECT_EQ(std::count(t.begin(), t.end(), "S T A B I L E S    V E R H A L T E N"), 3);
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  ASSERT_EQ(RG_regler_wahl->anzahl(), 4);
  EXPECT_EQ(RG_regler_wahl->eintrag(3), " PID b");
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_TRUE(Form1->menue().punkt(9).ist_frei());
  bild_speichern(*Form1, "betragsoptimum_fuehrung");
}

TEST_F(einstellregel_seite, PidBUebernehmenSetztZeileUndUeberschrift) {
  vorher_setzen();
  ASSERT_TRUE(waehlen(bo_w_pfad));
  ASSERT_TRUE(radio_klicken(*RG_regler_wahl, 3));
  ereignisse_verarbeiten();
  const Tblock_daten& r = block_daten[6];
  EXPECT_EQ(r.typ, 9);
  EXPECT_EQ(r.name, "PID b");
  EXPECT_EQ(r.anzahl, 4);
  EXPECT_EQ(r.par[1], 1);
  EXPECT_NEAR(static_cast<double>(r.par[2]), 2.3125, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.par[3]), 0.9375, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.par[4]), 1.5, 1e-12);
  EXPECT_EQ(regler_einstellung_text, "REGLER-EINSTELLUNG : BETRAGS-OPTIMUM ( FÜHRUNG )");
  EXPECT_EQ(regler_einstellung_text_gesetzt, 1);
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
  EXPECT_FALSE(menue_gesperrt());
  EXPECT_EQ(bild_art, 0);
  // The take-over is final: a later return to the block diagram keeps the row.
  blockschaltbild_zeichnen();
  EXPECT_EQ(block_daten[6].typ, 9);
}

// " Nein", the overview item (never locked) and a row that cannot be taken all give the former controller back
// exactly, with the page's controls hidden and the menu free.
TEST_F(einstellregel_seite, JederWegZurueckGibtDenFruherenRegler) {
  struct weg {
    const char* name;
    std::function<void()> gehen;
    std::vector<std::string> boxen;
    bool mit_i_anteil = false;  // the plant 1/(s(1 + s)): row 1 is refused, the last row is PI b
    // The choice " Nein" (or a row not computed) clears the caption; a way back that bypasses the choice keeps it
    // with the former controller it names.
    bool ueberschrift_bleibt = false;
  };
  const std::vector<weg> wege = {
      {"nein", [] { radio_klicken(*RG_regler_wahl, 0); }, {}},
      {"uebersicht",
       [] {
         Form1->menue().punkt(9).punkt(0).ausloesen();
         ereignisse_verarbeiten();
         steuer_klicken(Form7->Button1);
       },
       {},
       false,
       true},
      {"blockbild", [] { blockschaltbild_zeichnen(); }, {}, false, true},
  };
  for (const weg& w : wege) {
    SCOPED_TRACE(w.name);
    vorher_setzen();
    if (w.mit_i_anteil) {
      block_mit_nullen_setzen(7, 3, {1});
      block_mit_nullen_setzen(8, 1, {1});
    }
    // The caption of an earlier take-over.
    regler_einstellung_text_gesetzt = 1;
    regler_einstellung_text = "REGLER-EINSTELLUNG : ZIEGLER / NICHOLS";
    const Tbloecke vorher = block_daten;
    ASSERT_TRUE(waehlen(bo_w_pfad));
    ASSERT_EQ(block_daten[6].typ, w.mit_i_anteil ? 5 : 9);  // the last row is installed while the page waits
    rekorder().leeren();
    w.gehen();
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), w.boxen);
    EXPECT_EQ(block_daten, vorher);
    EXPECT_EQ(block_daten[6].par[4], 0);
    EXPECT_EQ(eingang_nr, 1);
    EXPECT_EQ(ausgang_nr, 4);
    EXPECT_EQ(kreis_geschlossen, 1);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(Pregler_eingabe->ist_sichtbar());
    EXPECT_FALSE(menue_gesperrt());
    EXPECT_EQ(regler_einstellung_text_gesetzt, w.ueberschrift_bleibt ? 1 : 0);
    EXPECT_EQ(regler_einstellung_text.empty(), !w.ueberschrift_bleibt);
  }
}

// A row that was not computed is not offered: its item cannot be chosen, and a click on it leaves the page
// waiting with the last row installed; " Nein" then gives the former controller back.
TEST_F(einstellregel_seite, NichtBerechneteZeileIstNichtWaehlbar) {
  vorher_setzen();
  // 1/(s(1 + s)): the I row is refused (I-part), PI b is computed, PID b is refused (degree 2).
  block_mit_nullen_setzen(7, 3, {1});
  block_mit_nullen_setzen(8, 1, {1});
  const Tbloecke vorher = block_daten;
  ASSERT_TRUE(waehlen(bo_w_pfad));
  ASSERT_EQ(RG_regler_wahl->anzahl(), 4);
  EXPECT_TRUE(RG_regler_wahl->knopf_von(0)->isEnabled());
  EXPECT_FALSE(RG_regler_wahl->knopf_von(1)->isEnabled());
  EXPECT_TRUE(RG_regler_wahl->knopf_von(2)->isEnabled());
  EXPECT_FALSE(RG_regler_wahl->knopf_von(3)->isEnabled());
  for (int k : {1, 3}) {
    SCOPED_TRACE(k);
    rekorder().leeren();
    radio_klicken(*RG_regler_wahl, k);
    ereignisse_verarbeiten();
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
    EXPECT_TRUE(menue_gesperrt());
    EXPECT_EQ(block_daten[6].typ, 5);
  }
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten, vorher);
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
}

// The condition on the plant's zeros: its slowest zero must be faster than the slowest pole for the I row and
// than the second slowest for the PI b row. On A = (1 + s)(1 + 2s) = 1 + 3s + 2s² and B = 1 + To·s (T1 = 2,
// T2 = 1), by hand: P1 = 3 − To, Q1 = −1, R1 = −2To, S1 = 3To − 2, X = 1/2, Y = −5/2; I: Ki = X/P1;
// PI b: Δ = P1·S1 − Q1·R1, Ki = (X·S1 − Y·Q1)/Δ, Kp = (P1·Y − X·R1)/Δ.
TEST_F(einstellregel_seite, LangsameNullstelleSchliesstIUndPiBAus) {
  struct fall {
    const char* name;
    extended t_null;
    bool i_gilt, pi_gilt;
    std::vector<std::string> werte;  // the value lines of the rows that apply
  };
  const std::string i_rot = "Hier ist   KEIN  I - REGLER  ANWENDBAR ! [ 3 a.) verletzt :  To >= T1 ]";
  const std::string pi_rot = "Hier ist   KEIN  PI b - REGLER  ANWENDBAR ! [ 3 b.) verletzt :  To >= T2 ]";
  const std::vector<fall> faelle = {
      // To = 5: I Ki = 0.5/(−2) = −1/4, PI b (Δ = −36) Kp = −5/18, Ki = −1/9: negative gains that would apply.
      {"langsamer als T1", 5, false, false, {}},
      // To = 1.5: Ki = 0.5/1.5 = 1/3; PI b Δ = 3/4 gives Kp = −3, Ki = −5/3.
      {"zwischen T1 und T2", 1.5L, true, false, {"Ki = 3.33333E-001 1/sec"}},
      // To = 0.5: Ki = 0.5/2.5 = 0.2; PI b Δ = −9/4, Kp = 23/9, Ki = 11/9.
      {"schneller als T2", 0.5L, true, true,
       {"Ki = 2.00000E-001 1/sec", "Kp = 2.55556E+000", "Ki = 1.22222E+000 1/sec"}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    strecke_grad6_setzen({1, f.t_null}, {1, 3, 2});
    ASSERT_TRUE(waehlen(bo_w_pfad));
    const std::vector<std::string> t = texte();
    EXPECT_EQ(enthaelt(t, i_rot), !f.i_gilt);
    EXPECT_EQ(enthaelt(t, pi_rot), !f.pi_gilt);
    for (const std::string& w : f.werte) EXPECT_TRUE(enthaelt(t, w)) << w;
    EXPECT_EQ(regel_ergebnis_gueltig[1], f.i_gilt);
    EXPECT_EQ(regel_ergebnis_gueltig[2], f.pi_gilt);
    EXPECT_EQ(RG_regler_wahl->knopf_von(1)->isEnabled(), f.i_gilt);
    EXPECT_EQ(RG_regler_wahl->knopf_von(2)->isEnabled(), f.pi_gilt);
    radio_klicken(*RG_regler_wahl, 0);
    ereignisse_verarbeiten();
  }
}

// The PID b row's condition To < T3 on (1 + 1.5s)/((1 + s)(1 + 2s)(1 + 3s)) (To = 1.5, T3 = 1): its values (sympy:
// Kp = −9.8, Ki = −31/15, Kd = −161/15) do not apply; the row shows its red line and cannot be chosen, the I and
// PI b rows (To < T2) stay.
TEST_F(einstellregel_seite, LangsameNullstelleSchliesstPidBAus) {
  strecke_grad6_setzen({1, 1.5L}, {1, 6, 11, 6});
  ASSERT_TRUE(waehlen(bo_w_pfad));
  const std::vector<std::string> t = texte();
  EXPECT_TRUE(enthaelt(t, "Hier ist   KEIN  PID b - REGLER  ANWENDBAR ! [ 3 c.) verletzt :  To >= T3 ]"));
  EXPECT_FALSE(enthaelt(t, "Kp = -9.80000E+000"));
  EXPECT_TRUE(regel_ergebnis_gueltig[1]);
  EXPECT_TRUE(regel_ergebnis_gueltig[2]);
  EXPECT_FALSE(regel_ergebnis_gueltig[3]);
  EXPECT_TRUE(RG_regler_wahl->knopf_von(2)->isEnabled());
  EXPECT_FALSE(RG_regler_wahl->knopf_von(3)->isEnabled());
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
}

// A row taken over is written as a data set keeps it: I Ki = 1/6 on 1/(1 + s)³ saves and reads back equal.
TEST_F(einstellregel_seite, UebernommeneZeileBleibtSpeicherbar) {
  vorher_setzen();
  ASSERT_TRUE(waehlen(bo_w_pfad));
  bode_berechnet = 1;
  esa_berechnet = 1;
  ASSERT_TRUE(radio_klicken(*RG_regler_wahl, 1));
  ereignisse_verarbeiten();
  ASSERT_EQ(block_daten[6].typ, 3);
  EXPECT_NEAR(static_cast<double>(block_daten[6].par[1]), 1.0 / 6, 1e-14);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 0);
  rundreise_pruefen(rekorder(), 93);
}

// Leaving a rule page by " Nein" draws the block diagram exactly as before the page: the page's fixed letter
// cell does not carry over into the block names ("E I N S" kept its spacing).
TEST_F(einstellregel_seite, BlockbildNachDerSeiteWieVorher) {
  vorher_setzen();
  blockschaltbild_zeichnen();
  ereignisse_verarbeiten();
  const QImage vorher = Form1->zeichenflaeche().bild().copy();
  ASSERT_TRUE(waehlen(bo_w_pfad));
  ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
  EXPECT_TRUE(Form1->zeichenflaeche().bild() == vorher);
}

// 1/((1 + 2s)(1 + 0.6s + s²)) = 1/(1 + 2.6s + 2.2s² + 2s³), units off: the I and PI b rows are stable, the PID b
// row is not (sympy, exact: Ki = 5/26; Kp = 339/310, Ki = 19/31; PID b Kp = −13321/9300, Ki = −667/1860,
// Kd = −139/100, closed-loop roots with largest real part −0.243, −0.0090, +0.459); each row keeps its own
// verdict.
TEST_F(einstellregel_seite, InstabileZeileRotFruehereBehaltenIhrUrteil) {
  strecke_grad6_setzen({1}, {1, 2.6L, 2.2L, 2});
  einheiten_zeigen = 0;
  ASSERT_TRUE(waehlen(bo_w_pfad));
  einheiten_zeigen = 1;
  std::vector<std::pair<std::string, rgb_farbe>> urteile;
  std::vector<std::string> t;
  for (const text_eintrag& e : Form1->zeichenflaeche().journal()) {
    t.push_back(e.text);
    if (e.text.find("V E R H A L T E N") != std::string::npos) urteile.emplace_back(e.text, e.farbe);
  }
  const std::string stabil = "S T A B I L E S    V E R H A L T E N",
                    instabil = "I N S T A B I L E S     V E R H A L T E N";
  EXPECT_EQ(urteile, (std::vector<std::pair<std::string, rgb_farbe>>{
                         {stabil, farbe_stabil}, {stabil, farbe_stabil}, {instabil, farbton_rot}}));
  for (const char* zeile : {"Ki = 1.92308E-001", "Kp = 1.09355E+000", "Ki = 6.12903E-001", "Kp = -1.43237E+000",
                            "Ki = -3.58602E-001", "Kd = -1.39000E+000"})
    EXPECT_TRUE(enthaelt(t, zeile)) << zeile;
}

// A plant of degree 18 passes the dispatcher, but the first row's closed loop has degree 19: one box, then the
// block diagram with the former controller, never a page with stale rows.
TEST_F(einstellregel_seite, ZuHoherKreisgradBrichtMitEinerMeldungAb) {
  vorher_setzen();
  for (long nr = 7; nr <= 9; ++nr) {
    // (1 + s/r1)…(1 + s/r6) with distinct roots r = 1 … 18.
    std::vector<extended> a(7, 0);
    a[0] = 1;
    for (int w = 1; w <= 6; ++w) {
      const extended c = 1 / static_cast<extended>(w + 6 * (nr - 7));
      for (int j = w; j >= 1; --j) a[static_cast<std::size_t>(j)] += c * a[static_cast<std::size_t>(j - 1)];
    }
    std::vector<extended> par(15, 0);
    par[0] = 1;
    par[1] = 1;
    for (int j = 0; j <= 6; ++j) par[static_cast<std::size_t>(8 + j)] = a[static_cast<std::size_t>(j)];
    block_mit_nullen_setzen(nr, 18, par);
  }
  const Tbloecke vorher = block_daten;
  ASSERT_TRUE(waehlen(bo_w_pfad));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD "
                                                       "DER REGELSTRECKE ZU HOCH  ist!"});
  EXPECT_EQ(block_daten, vorher);
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
  EXPECT_FALSE(menue_gesperrt());
  EXPECT_EQ(bild_art, 0);
}

// The entry panel's edit: a refusal keeps the focus, the stored value and the button inert; a valid entry is
// stored and shown in its form, and only then the button starts the rule.
TEST_F(einstellregel_seite, RegelEingabeWeistFeindlicheEingabenAb) {
  struct fall {
    std::string text;
    std::string box;
  };
  const std::vector<fall> faelle = {
      {"12a", "Ihre Eingabe   12a\renthält unzulässige Zeichen!"},
      {"1e99999", "Ihre Eingabe   1e99999\rist keine zulässige Zahl!"},
      {"95",
       "Ihre Eingabe   95   liegt ausserhalb des zulässigen Wertebereiches!\r                       1.00000E+000 <= "
       "Zahl <= 9.00000E+001"},
      {"+", "Ihre Eingabe   +\rist keine zulässige Zahl!"},
  };
  // A plant the rule's page can work on, analysed as the dispatcher leaves it.
  pt1_kette_setzen({10, 2, 1, 0.5L});
  ASSERT_TRUE(einstellregel_pruefen("dynkomp_reell_phird"));
  einstellregel = "dynkomp_reell_phird";
  phi_rand = 45;
  regel_eingabe_ok = false;
  // The panel shows the margin in force, as the rule's page writes it; a click into the field checks that text.
  E_reg_eingabe->text_setzen(" +4.50000E+001");
  Pregler_eingabe->zeigen();
  Pregler_eingabe->raise();
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.text);
    rekorder().leeren();
    eingeben_und_verlassen(*E_reg_eingabe, f.text);
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.box});
    EXPECT_TRUE(zustand(E_reg_eingabe).fokus);
    EXPECT_EQ(phi_rand, 45);
    EXPECT_FALSE(regel_eingabe_ok);
    rekorder().leeren();
    steuer_klicken(Buebernehmen);  // the failed check cancels the click (its box comes once more)
    ereignisse_verarbeiten();
    const std::vector<std::string> boxen = meldungs_texte();
    EXPECT_FALSE(enthaelt(boxen, "Diese Funktion ist noch nicht verfügbar."));
  }
  rekorder().leeren();
  eingeben_und_verlassen(*E_reg_eingabe, "2,5");
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(phi_rand, 2.5L);
  EXPECT_EQ(E_reg_eingabe->text(), " +2.50000E+000");
  EXPECT_TRUE(regel_eingabe_ok);
  ASSERT_TRUE(steuer_klicken(Buebernehmen));
  ereignisse_verarbeiten();
  // The rule's page again with the entered margin; it is left before the edit's click is checked.
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  EXPECT_EQ(phi_rand, 2.5L);
  blockschaltbild_zeichnen();
  // A click into the edit checks the text it holds, as leaving it would.
  Pregler_eingabe->zeigen();
  E_reg_eingabe->text_setzen("12a");
  rekorder().leeren();
  steuer_klicken(E_reg_eingabe);
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   12a\renthält unzulässige Zeichen!"});
  EXPECT_FALSE(regel_eingabe_ok);
  EXPECT_EQ(phi_rand, 2.5L);
  // The panel hidden with the refused text in it (a page left by another way): the window's clicks pass again.
  Pregler_eingabe->verbergen();
  ereignisse_verarbeiten();
  rekorder().leeren();
  EXPECT_TRUE(eingabe_pruefung_vor_klick(Form1, false));
  EXPECT_TRUE(menue_waehlen(*Form1, {menue_pfade::programm, "LISTE DER BLOCKTTYPEN ANZEIGEN"}));
  EXPECT_TRUE(meldungs_texte().empty());
  blockschaltbild_zeichnen();
}

}  // namespace
}  // namespace zadov::test
