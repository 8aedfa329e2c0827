// The window tests' fixture puts the whole program back to its start state: what one test leaves behind in the
// loop, the optimiser's and the tuning rules' state and the windows' choices does not reach the next.
#include <string>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "hauptfenster/U3_Datensatz.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

class startzustand : public hauptfenster_test {
 protected:
  // The menu item "ÜBERSICHTSBILD" (found by its place: the five top-level items share blank captions).
  static void uebersicht_oeffnen() {
    ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form7->ist_sichtbar());
  }
  // The end of one test and the start of the next.
  void naechster_test() {
    TearDown();
    SetUp();
  }
};

TEST_F(startzustand, DieUebersichtBeginntMitDerWahlDesStarts) {
  // A student's choices in the overview: grid 100, ω min 1E-6 over 9 decades, t max 1E-3, ε 30 %.
  uebersicht_oeffnen();
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_gitter, 6));
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_wmin, 0));
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_dek, 8));
  ASSERT_TRUE(auswahl_waehlen(*Form7->CB_tmax, 0));
  ASSERT_TRUE(radio_klicken(*Form7->RG_eps, 5));
  ASSERT_EQ(pn_gitter, 100);
  ASSERT_EQ(uebersicht_epsilon, 0.3L);
  ASSERT_TRUE(steuer_klicken(Form7->Button1));
  naechster_test();
  // The next test's first opening shows what the creation chose: grid 1, ω 1E-3 over 4 decades (so ω max
  // 10), t max 30, ε 1 %.
  uebersicht_oeffnen();
  EXPECT_EQ(Form7->CB_gitter->index(), 2);
  EXPECT_EQ(Form7->CB_wmin->index(), 3);
  EXPECT_EQ(Form7->CB_dek->index(), 3);
  EXPECT_EQ(Form7->CB_tmax->index(), 9);
  EXPECT_EQ(Form7->RG_eps->index(), 2);
  EXPECT_EQ(pn_gitter, 1);
  EXPECT_EQ(omega_min, 1e-3L);
  EXPECT_EQ(omega_max, 10);
  EXPECT_EQ(zeit_max, 30);
  EXPECT_EQ(uebersicht_epsilon, 0.01L);
  ASSERT_TRUE(steuer_klicken(Form7->Button1));
}

TEST_F(startzustand, DerOptimiererUndDieRegelnBeginnenLeer) {
  // What an optimisation run and a tuning rule leave: the report of the run, the chosen task and rule, and a
  // changed controller.
  opt_gelaufen = 1;
  opt_modus = 5;
  opt_zustand = 113;
  einstellregel = "ZIEGLER-NICHOLS";
  regel_eingabe_ok = true;
  block_mit_vorgaben_setzen(6, 4, {2, 3});
  naechster_test();
  EXPECT_EQ(opt_gelaufen, 0);
  EXPECT_EQ(opt_modus, 0);
  EXPECT_EQ(opt_zustand, 0);
  EXPECT_EQ(einstellregel, "");
  EXPECT_FALSE(regel_eingabe_ok);
  EXPECT_EQ(block_daten[6].typ, 1);
  EXPECT_EQ(block_daten[6].par[1], 1);
}

int streuungen = 0;
void zaehlende_streuung() { ++streuungen; }

// State a unit keeps in a variable of its own file, which no header declares: a scatter a test installed in
// place of the built-in one, and left there.
TEST_F(startzustand, DerZustandEinerDateiBeginntWieNachDemStart) {
  mc_streuung_setzen(zaehlende_streuung);
  streuungen = 0;
  mc_parameter_streuen();
  ASSERT_EQ(streuungen, 1);
  naechster_test();
  streuungen = 0;
  mc_parameter_streuen();
  EXPECT_EQ(streuungen, 0);
}

// The current cell of a grid is a window's choice too: the polynomial tool's grid, left at a cell of its
// middle, shows the next test the cell the start left.
TEST_F(startzustand, DasGitterBeginntAnDerZelleDesStarts) {
  tabelle& gitter = *Form3->SG_Summ;
  const int zeile = gitter.zeile(), spalte = gitter.spalte();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form3->ist_sichtbar());
  gitter.zelle_waehlen(1, 12);
  ASSERT_EQ(gitter.zeile(), 12);
  ASSERT_NE(zeile, 12);
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Form3->Bende_poly));
  ereignisse_verarbeiten();
  ASSERT_FALSE(Form3->ist_sichtbar());
  naechster_test();
  EXPECT_EQ(gitter.zeile(), zeile);
  EXPECT_EQ(gitter.spalte(), spalte);
}

}  // namespace
}  // namespace zadov::test
