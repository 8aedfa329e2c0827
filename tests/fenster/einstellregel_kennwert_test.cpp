// The Chien/Hrones/Reswick and Ziegler/Nichols pages: their values and rows, the take-over, the input the
// Ziegler/Nichols page computes with and gives back, and the refusals that end a page with one box.
// The truths are closed forms, worked in the comments; tests/kern/einreg_chr_kern_referenz.py computes them
// again with sympy and mpmath.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "reglerentwurf/Ueinreg.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/regel_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string CHR = "CHIEN / HRONES / RESWICK";
std::vector<std::string> chr_pfad(const std::string& verhalten, const std::string& daempfung) {
  return {menue_pfade::berechnung, menue_pfade::regler_einstellen, CHR, verhalten, daempfung};
}
const std::vector<std::string> zn_pfad = {menue_pfade::berechnung, menue_pfade::regler_einstellen,
                                          "ZIEGLER / NICHOLS"};

class kennwert_seite : public regel_seite_test {
 protected:
  static bool hat_teil(const std::vector<std::string>& t, const std::string& s) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; });
  }
  static void nahe(extended ist, extended soll, const char* was, extended rel) {
    EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist);
  }
};

// 1/((1 + s)(1 + 2s)), "chr_w_schwach": K = 1, Tu = 2 ln 2 − 1, Tg = 4 (the tangent at t = 2 ln 2 in closed form);
// P 0.7·Tg/Tu = 7.24836, PI a 0.6·Tg/Tu = 6.21288 with Tn = Tg, PID b 0.95·Tg/Tu = 9.83706, Ki = Kp/(1.35·Tg) =
// 1.82168, Kd = 0.47·Tu·Kp = 1.78600.
TEST_F(kennwert_seite, ChrSeiteZeigtErsatzgroessenUndUebernimmtPidB) {
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  ASSERT_TRUE(waehlen(chr_pfad("FÜHRUNGS- VERHALTEN", "SCHWACHE DÄMPFUNG")));
  EXPECT_TRUE(meldungs_texte().empty());
  const std::vector<std::string> t = texte();
  EXPECT_TRUE(enthaelt(t, "Konstante  K = 1.00000E+000       Verzugszeit  Tu =3.86294E-001 sec       "
                          "Ausgleichszeit  Tg =4.00000E+000 sec"));
  for (const char* zeile : {"Kp = 0.70·Tg / ( Tu·K ) = 7.24836E+000", "Kp = 7.24836E+000", "Kp = 6.21288E+000",
                            "Tn = 4.00000E+000 sec", "Kp = 9.83706E+000", "Ki = 1.82168E+000 1/sec",
                            "Kd = 1.78600E+000 sec", "Kr = 1.00000E+000", "P-REGLER : ", "PI a-REGLER : ",
                            "PID b-REGLER : "})
    EXPECT_TRUE(enthaelt(t, zeile)) << zeile;
  EXPECT_TRUE(hat_teil(t, " ;  Ki = Kp/(1.35·Tg) = 1.82168E+000 1/sec ;  Kd = 0.47·Tu·Kp = 1.78600E+000 sec"));
  EXPECT_TRUE(hat_teil(t, "SCHWÄCHER  GEDÄMPFTES FÜHRUNGS- VERHALTEN"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "S T A B I L E S    V E R H A L T E N"), 3);
  ASSERT_EQ(RG_regler_wahl->anzahl(), 4);
  EXPECT_EQ(RG_regler_wahl->eintrag(3), " PID b");
  EXPECT_TRUE(menue_gesperrt());
  bild_speichern(*Form1, "chr_w_schwach");

  ASSERT_TRUE(radio_klicken(*RG_regler_wahl, 3));
  ereignisse_verarbeiten();
  const Tblock_daten& r = block_daten[6];
  EXPECT_EQ(r.typ, 9);
  EXPECT_EQ(r.par[1], 1);
  nahe(r.par[2], 9.83706L, "Kp", 1e-5L);
  nahe(r.par[3], 1.82168L, "Ki", 1e-5L);
  nahe(r.par[4], 1.78600L, "Kd", 1e-5L);
  EXPECT_EQ(regler_einstellung_text, "REGLER-EINSTELLUNG : CHR ( FÜHRUNG, SCHWACH GEDÄMPFT )");
  EXPECT_FALSE(menue_gesperrt());
  EXPECT_EQ(eingang_nr, 1);
}

// Units off: no unit follows the values; the disturbance variant computes with Z1 and gives it back.
TEST_F(kennwert_seite, ChrStoerungOhneEinheiten) {
  pt1_kette_setzen({1, 2});
  eingang_nr = 2;
  einheiten_zeigen = 0;
  ASSERT_TRUE(waehlen(chr_pfad("STÖR- VERHALTEN", "STARKE DÄMPFUNG")));
  einheiten_zeigen = 1;
  EXPECT_TRUE(meldungs_texte().empty());
  const std::vector<std::string> t = texte();
  EXPECT_FALSE(hat_teil(t, "sec"));
  // Tn = 4·Tu.
  EXPECT_TRUE(enthaelt(t, "Tn = 1.54518E+000"));
  EXPECT_EQ(eingang_nr, 2);
  ASSERT_TRUE(radio_klicken(*RG_regler_wahl, 2));
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten[6].typ, 4);
  nahe(block_daten[6].par[2], 4 * (2 * std::numbers::ln2_v<extended> - 1), "Tn", 1e-6L);
  EXPECT_EQ(eingang_nr, 2);
  EXPECT_EQ(regler_einstellung_text, "REGLER-EINSTELLUNG : CHR ( STÖRUNG, STARK GEDÄMPFT )");
}

// 1/(1 + s)³ with input Z1: the page computes with W (Kk ≈ 8, Tk = 2π/√3), shows P 4, PI a 3.6 / 3.0109,
// PID a 2.4 / 0.9069 / 0.9069; the take-over and " Nein" give Z1 back.
TEST_F(kennwert_seite, ZieglerNicholsSeiteRechnetMitWUndGibtZ1Zurueck) {
  for (int wahl : {3, 0}) {
    SCOPED_TRACE(wahl);
    strecke_pt3_gleich_setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    eingang_nr = 2;
    const Tbloecke vorher = block_daten;
    ASSERT_TRUE(waehlen(zn_pfad));
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(eingang_nr, 1);
    const std::vector<std::string> t = texte();
    EXPECT_TRUE(enthaelt(t, "3.62760E+000 sec"));
    EXPECT_TRUE(hat_teil(t, "    P- REGLER :   Kp = 0.50 · Kp_krit = 4.00000E+000"));
    EXPECT_TRUE(hat_teil(t, ";   Tn = 0.83 · T_krit = 3.01091E+000 sec"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "S T A B I L E S    V E R H A L T E N"), 3);
    EXPECT_EQ(RG_regler_wahl->eintrag(3), " PID a");
    if (wahl == 0) bild_speichern(*Form1, "ziegler_nichols");
    ASSERT_TRUE(radio_klicken(*RG_regler_wahl, wahl));
    ereignisse_verarbeiten();
    EXPECT_EQ(eingang_nr, 2);
    EXPECT_FALSE(menue_gesperrt());
    if (wahl == 0) {
      EXPECT_EQ(block_daten, vorher);
    } else {
      const Tblock_daten& r = block_daten[6];
      EXPECT_EQ(r.typ, 10);
      const extended tk = 2 * std::numbers::pi_v<extended> / std::sqrt(3.0L);
      nahe(r.par[1], 2.4L, "Kp", 1e-6L);
      nahe(r.par[2], 0.25L * tk, "Tn", 1e-5L);
      nahe(r.par[3], 0.25L * tk, "Tv", 1e-5L);
      EXPECT_EQ(regler_einstellung_text, "REGLER-EINSTELLUNG : ZIEGLER / NICHOLS");
    }
  }
}

// Searches that find nothing show one box and return to the block diagram with the former controller and input.
TEST_F(kennwert_seite, SucheOhneErgebnisEndetMitEinerMeldung) {
  struct fall {
    const char* name;
    std::vector<std::string> pfad;
    std::function<void()> setzen;
    std::string box;
  };
  const std::vector<fall> faelle = {
      // 1/((1 + s)(1 + 1e-9·s)): the slope is greatest before the search begins.
      {"ohne_wendepunkt", chr_pfad("FÜHRUNGS- VERHALTEN", "STARKE DÄMPFUNG"), [] { pt1_kette_setzen({1, 1e-9L}); },
       "KEINE KONVERGENZ bei der iterativen Berechnung der Wendetangente"},
      // (1 + s)²/((1 + 2s)(1 + 3s)(1 + 4s)): stable for every Kp (Routh: 2K² + 37K + 210 > 0).
      {"nie_instabil", zn_pfad, [] { strecke_grad6_setzen({1, 2, 1}, {1, 9, 26, 24}); },
       "Der aktuelle Regelkreis kann durch einen  P- REGLER mit endlichem Kp\rN I C H T   an die Stabilitätsgrenze "
       "gebracht werden.\r\rDie gewünschte REGLER-DIMENSIONIERUNG ist deshalb  NICHT MÖGLICH."},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    eingang_nr = f.pfad == zn_pfad ? 2 : 1;
    const Tbloecke vorher = block_daten;
    const Tbyte eingang = eingang_nr;
    rekorder().leeren();
    ASSERT_TRUE(waehlen(f.pfad));
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.box});
    EXPECT_EQ(block_daten, vorher);
    EXPECT_EQ(eingang_nr, eingang);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(menue_gesperrt());
    EXPECT_EQ(bild_art, 0);
  }
}

}  // namespace
}  // namespace zadov::test
