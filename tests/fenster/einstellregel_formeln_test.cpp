// The pages of the tuning rules with closed forms on the main window: the disturbance magnitude optimum, the
// compensation controller with its time-constant entry, the symmetric optimum and the T-sum rule. Each opens from
// its menu leaf, shows its rows and verdicts, takes a row over, and gives the former controller back on leaving.
// Values: the rules' hand derivations; verdicts: the closed loops' roots (tests/kern/einreg_regeln_referenz.py).
#include <algorithm>
#include <functional>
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

using menue_pfade::berechnung;
using menue_pfade::regler_einstellen;
const std::vector<std::string> bo_z_pfad = {berechnung, regler_einstellen, "BETRAGS- OPTIMUM", "STÖR- VERHALTEN"};
const std::vector<std::string> komp_pfad = {berechnung, regler_einstellen, "KOMPENSATIONS-REGLER"};
const std::vector<std::string> symm_pfad = {berechnung, regler_einstellen, "SYMMETRISCHES OPTIMUM"};
const std::vector<std::string> ts_normal_pfad = {berechnung, regler_einstellen, "T-SUMMEN-REGEL",
                                                 "NORMALE   EINSTELLUNG"};
const std::vector<std::string> ts_schnell_pfad = {berechnung, regler_einstellen, "T-SUMMEN-REGEL",
                                                  "SCHNELLE   EINSTELLUNG"};
const std::string stabil = "S T A B I L E S    V E R H A L T E N";
const std::string stabil_weit = "S T A B I  L E S    V E R H A L T E N";

class formel_regel_seite : public regel_seite_test {
 protected:
};

struct seiten_fall {
  const char* name;
  std::vector<std::string> pfad;
  std::function<void()> setzen;
  std::vector<std::string> eintraege;  // the choice after " Nein"
  std::vector<std::string> zeilen;     // texts the page shows
  int stabil, stabil_weit;             // verdicts of either spelling
};

TEST_F(formel_regel_seite, SeitenZeigenZeilenUndUrteile) {
  const std::vector<seiten_fall> faelle = {
      // 1/(1 + s)³ from Z1: I Ki = a0²/(2a1b0) = 1/6; PI b Kp = 8 − 3√6, Ki = 3Kp − 1.5; PID b by Newton.
      {"bo_z", bo_z_pfad, [] { strecke_pt3_gleich_setzen(); eingang_nr = 2; }, {" I", " PI b", "PID b"},
       {"Ki = 1.66667E-001 1/sec", "Kp = 6.51531E-001", "Ki = 4.54592E-001 1/sec", "Kp = 2.95406E+000",
        "Ki = 1.73718E+000 1/sec", "Kd = 1.50000E+000 sec", "Kr = 1.000", "I-REGLER : ", "PID b-REGLER : "},
       3, 0},
      // 1/((1 + s)(1 + 2s)), T = 1: c = (2, 3, 1), Kp = 3/2, Ki = 1/2, Kd = 1, T1 = 1/2.
      {"komp_reg", komp_pfad, [] { pt1_kette_setzen({1, 2}); }, {" PIDT1 b"},
       {"Kp = 1.50000E+000", "Ki = 5.00000E-001 1/sec", "Kd = 1.00000E+000 sec", "T1 = 5.00000E-001 sec",
        "PIDT1 b-REGLER : ", "Kr = 1.000"},
       1, 0},
      // 1/((1 + 10s)(1 + s)(1 + 0.5s)): PI a 10/3, 6 (10 > 6 holds); PID a 2.5, 4, 4 (1 > 4 fails).
      {"symm_opt", symm_pfad, [] { pt1_kette_setzen({10, 1, 0.5L}); }, {" PI a", " PID a"},
       {"Kp = 3.33333E+000", "Tn = 6.00000E+000 sec", "Kp = 2.50000E+000", "Tn = 4.00000E+000 sec",
        "Tv = 4.00000E+000 sec", "ERFÜLLT", "NICHT  ERFÜLLT", "BEDINGUNG"},
       1, 1},
      // 2/((1 + 3s)(1 + s)): K = 2, T ges = 4.
      {"tsumme_normal", ts_normal_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); },
       {" P", " PDT1 a", " PI a", " PIDT1 c"},
       {"KENNGRÖSSEN  DER  REGELSTRECKE :  Konstante  K = 2.00000E+000      Summenzeitkonstante  T ges = "
        "4.00000E+000 sec",
        "Kp = 1/K = 5.00000E-001", "Tv = 0.333·T ges = 1.33200E+000 sec", "Tn = 0.500·T ges = 2.00000E+000 sec",
        "Tn = 0.660·T ges = 2.64000E+000 sec = 1/Ki ;", "Tv = 0.167·T ges = 6.68000E-001 sec = Kd",
        "T1 = Tv / 5 = 1.33600E-001 sec", "PIDT1 c - REGLER : ", "Kr = 5.00000E-001", "Ki = 3.78788E-001 1/sec",
        "Kd = 6.68000E-001 sec", "T1 = 1.33600E-001 sec", "Tv = 1.33200E+000 sec", "Kp = 2.50000E-001"},
       3, 1},
      {"tsumme_schnell", ts_schnell_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }, {" PI a", " PIDT1 c"},
       {"Tn = 0.700·T ges = 2.80000E+000 sec", "Kr = 2/K = 1.00000E+000;",
        "Tv = Kd = 0.194·T ges = 7.76000E-001 sec = Kd", "T1 = 1.55200E-001 sec", "Tn = 2.80000E+000 sec"},
       2, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    rekorder().leeren();
    ASSERT_TRUE(waehlen(f.pfad));
    EXPECT_TRUE(meldungs_texte().empty());
    const std::vector<std::string> t = texte();
    for (const std::string& z : f.zeilen) EXPECT_TRUE(enthaelt(t, z)) << z;
    EXPECT_EQ(std::count(t.begin(), t.end(), stabil), f.stabil);
    EXPECT_EQ(std::count(t.begin(), t.end(), stabil_weit), f.stabil_weit);
    EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
    ASSERT_EQ(RG_regler_wahl->anzahl(), static_cast<int>(f.eintraege.size()) + 1);
    for (std::size_t i = 0; i < f.eintraege.size(); ++i)
      EXPECT_EQ(RG_regler_wahl->eintrag(static_cast<int>(i) + 1), f.eintraege[i]);
    EXPECT_EQ(Pregler_eingabe->ist_sichtbar(), std::string(f.name) == "komp_reg");
    EXPECT_TRUE(menue_gesperrt());
    bild_speichern(*Form1, std::string("formelregel_") + f.name);
    blockschaltbild_zeichnen();
  }
}

// With the units off no page writes the time unit anywhere, the T-sum page's plant figures and the entry panel's
// unit label included.
TEST_F(formel_regel_seite, OhneEinheitenKeineZeiteinheit) {
  const std::vector<std::pair<std::vector<std::string>, std::function<void()>>> faelle = {
      {bo_z_pfad, [] { strecke_pt3_gleich_setzen(); eingang_nr = 2; }},
      {komp_pfad, [] { pt1_kette_setzen({1, 2}); }},
      {symm_pfad, [] { pt1_kette_setzen({10, 1, 0.5L}); }},
      {ts_normal_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }},
      {ts_schnell_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }},
  };
  for (const auto& [pfad, setzen] : faelle) {
    SCOPED_TRACE(pfad.back());
    setzen();
    einheiten_zeigen = 0;
    ASSERT_TRUE(waehlen(pfad));
    ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
    for (const std::string& t : texte()) EXPECT_EQ(t.find(zeit_einheit), std::string::npos) << t;
    if (Pregler_eingabe->ist_sichtbar()) {
      EXPECT_EQ(Leinheit->text(), "");
    }
    einheiten_zeigen = 1;
    blockschaltbild_zeichnen();
  }
}

struct uebernahme_fall {
  const char* name;
  std::vector<std::string> pfad;
  std::function<void()> setzen;
  int item;
  Tbyte typ;
  std::vector<extended> par;
  std::string ueberschrift;
};

TEST_F(formel_regel_seite, ZeileWirdUebernommen) {
  const std::vector<uebernahme_fall> faelle = {
      {"komp_reg", komp_pfad, [] { pt1_kette_setzen({1, 2}); }, 1, 11, {1, 1.5L, 0.5L, 1, 0.5L},
       "REGLER-EINSTELLUNG : KOMPENSATIONS-REGLER"},
      // Kr = 1/K, Kp 1, Ki = 1/(0.66·4), Kd = 0.167·4, T1 = Kd/5.
      {"tsumme_normal", ts_normal_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }, 4, 22,
       {0.5L, 1, 1 / 2.64L, 0.668L, 0.1336L}, "REGLER-EINSTELLUNG : SUMMEN-ZEITKONSTANTE"},
      {"tsumme_schnell", ts_schnell_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }, 1, 4, {0.5L, 2.8L},
       "REGLER-EINSTELLUNG : SUMMEN-ZEITKONSTANTE ( schnell )"},
      {"symm_opt", symm_pfad, [] { pt1_kette_setzen({10, 1, 0.5L}); }, 2, 10, {2.5L, 4, 4},
       "REGLER-EINSTELLUNG : SYMMETRISCHES OPTIMUM"},
      {"bo_z", bo_z_pfad, [] { strecke_pt3_gleich_setzen(); eingang_nr = 2; }, 1, 3, {1.0L / 6},
       "REGLER-EINSTELLUNG : BETRAGS-OPTIMUM ( STÖRUNG )"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    ASSERT_TRUE(waehlen(f.pfad));
    ASSERT_TRUE(radio_klicken(*RG_regler_wahl, f.item));
    ereignisse_verarbeiten();
    const Tblock_daten& r = block_daten[6];
    EXPECT_EQ(r.typ, f.typ);
    EXPECT_EQ(r.anzahl, typ_katalog[f.typ].anzpar);
    for (long j = 1; j <= 15; ++j) {
      const extended soll = j <= static_cast<long>(f.par.size()) ? f.par[static_cast<std::size_t>(j - 1)] : 0;
      EXPECT_NEAR(static_cast<double>(r.par[j]), static_cast<double>(soll), 1e-12) << "par " << j;
    }
    EXPECT_EQ(regler_einstellung_text, f.ueberschrift);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(Pregler_eingabe->ist_sichtbar());
    EXPECT_FALSE(menue_gesperrt());
    EXPECT_EQ(kreis_geschlossen, 1);
  }
}

// The overview item (never locked) while a page waits, then the overview left: the former controller, input
// and output back, the menu free; the T-sum page, which opens with its own header, as well as the framework's
// pages.
TEST_F(formel_regel_seite, UebersichtStelltDenFrueherenReglerWieder) {
  const std::vector<std::pair<std::vector<std::string>, std::function<void()>>> faelle = {
      {bo_z_pfad, [] { strecke_pt3_gleich_setzen(); eingang_nr = 2; }},
      {komp_pfad, [] { pt1_kette_setzen({1, 2}); }},
      {symm_pfad, [] { pt1_kette_setzen({10, 1, 0.5L}); }},
      {ts_normal_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }},
      {ts_schnell_pfad, [] { strecke_grad6_setzen({2}, {1, 4, 3}); }},
  };
  for (const auto& [pfad, setzen] : faelle) {
    SCOPED_TRACE(pfad.back());
    setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    const Tbloecke vorher = block_daten;
    const Tbyte eingang = eingang_nr;
    ASSERT_TRUE(waehlen(pfad));
    ASSERT_NE(block_daten[6].typ, 5);  // a row is installed while the page waits
    Form1->menue().punkt(9).punkt(0).ausloesen();
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form7->ist_sichtbar());
    ASSERT_TRUE(steuer_klicken(Form7->Button1));
    ereignisse_verarbeiten();
    EXPECT_EQ(block_daten, vorher);
    EXPECT_EQ(eingang_nr, eingang);
    EXPECT_EQ(ausgang_nr, 4);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(Pregler_eingabe->ist_sichtbar());
    EXPECT_FALSE(menue_gesperrt());
  }
}

// The time constant of the compensation controller: 0 passes the range and is refused by the rule with one box,
// the page then without its row (the controller from before the page in block 6, nothing to take over); a wrong
// character or a non-number keeps the focus; 0.1 recomputes the page (Kp, Ki, Kd ten times larger) over the
// controller saved at the start.
TEST_F(formel_regel_seite, KompensationsreglerZeitkonstante) {
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  const Tbloecke vorher = block_daten;
  ASSERT_TRUE(waehlen(komp_pfad));
  ASSERT_TRUE(Pregler_eingabe->ist_sichtbar());
  EXPECT_EQ(E_reg_eingabe->text(), " 1.00000E+000");

  rekorder().leeren();
  eingeben_und_verlassen(*E_reg_eingabe, "0");
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(E_reg_eingabe->text(), "   0.0000");
  EXPECT_EQ(kompensation_t, 0);
  ASSERT_TRUE(steuer_klicken(Buebernehmen));
  ereignisse_verarbeiten();
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("T = 0"), std::string::npos) << meldungs_texte()[0];
  EXPECT_EQ(block_daten, vorher);
  EXPECT_FALSE(enthaelt(texte(), "Kp = 1.50000E+000"));
  EXPECT_FALSE(regel_ergebnis_gueltig[1]);
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  EXPECT_FALSE(RG_regler_wahl->knopf_von(1)->isEnabled());
  EXPECT_TRUE(zustand(E_reg_eingabe).fokus);

  for (const auto& [text, box] : std::vector<std::pair<std::string, std::string>>{
           {"12a", "Ihre Eingabe   12a\renthält unzulässige Zeichen!"},
           {"1e99999", "Ihre Eingabe   1e99999\rist keine zulässige Zahl!"}}) {
    SCOPED_TRACE(text);
    rekorder().leeren();
    eingeben_und_verlassen(*E_reg_eingabe, text);
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{box});
    EXPECT_TRUE(zustand(E_reg_eingabe).fokus);
    EXPECT_EQ(kompensation_t, 0);
  }

  rekorder().leeren();
  eingeben_und_verlassen(*E_reg_eingabe, "0,1");
  ereignisse_verarbeiten();
  ASSERT_TRUE(steuer_klicken(Buebernehmen));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  const std::vector<std::string> t = texte();
  for (const char* z : {"Kp = 1.50000E+001", "Ki = 5.00000E+000 1/sec", "Kd = 1.00000E+001 sec",
                        "T1 = 5.00000E-002 sec"})
    EXPECT_TRUE(enthaelt(t, z)) << z;
  EXPECT_TRUE(RG_regler_wahl->ist_sichtbar());
  radio_klicken(*RG_regler_wahl, 0);
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten, vorher);
  EXPECT_FALSE(menue_gesperrt());
}

// A plant the rule cannot serve gets a box and the block diagram, never a page: the T-sum rule with a zero that
// outweighs the poles (T ges = 3 − 10), the compensation controller with a third pole.
TEST_F(formel_regel_seite, UngeeigneteStreckeOeffnetKeineSeite) {
  const std::vector<std::pair<std::vector<std::string>, std::function<void()>>> faelle = {
      {ts_normal_pfad, [] { strecke_grad6_setzen({1, 10}, {1, 3, 2}); }},
      {komp_pfad, [] { pt1_kette_setzen({1, 2, 3}); }},
      {symm_pfad, [] { pt1_kette_setzen({1, 2}); }},
  };
  for (const auto& [pfad, setzen] : faelle) {
    SCOPED_TRACE(pfad.back());
    setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    const Tbloecke vorher = block_daten;
    rekorder().leeren();
    ASSERT_TRUE(waehlen(pfad));
    EXPECT_EQ(meldungs_texte().size(), 1u);
    EXPECT_EQ(block_daten, vorher);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(menue_gesperrt());
    EXPECT_EQ(bild_art, 0);
  }
}

}  // namespace
}  // namespace zadov::test
