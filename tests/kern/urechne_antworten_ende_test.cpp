// A loop from its blocks to the step response and the open-loop frequency response, without any window.
#include <gtest/gtest.h>

#include <vector>

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_nullen_setzen;

namespace {

// Controller P (Kp 2), plant PT1(1, 1) · PT1(1, 0.5) · PT1(1, 0.2): G0 = 2/((1 + s)(1 + 0.5s)(1 + 0.2s)).
void regelkreis_aufbauen() {
  // Restores every global default first, so values left over from earlier tests cannot leak into
  // this loop; frequency 0 means ω is taken in rad/s.
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  polygonzug = 0;
  // Block 6 is the controller (type 2, Kp 2). Blocks 7 to 9 are the three plant blocks of type 13,
  // each given its gain and time constant.
  block_mit_nullen_setzen(6, 2, {2});
  block_mit_nullen_setzen(7, 13, {1, 1});
  block_mit_nullen_setzen(8, 13, {1, 0.5});
  block_mit_nullen_setzen(9, 13, {1, 0.2});
  // Must run after all blocks are set and before uebertragungsfunktion_berechnen. The
  // five-integrator test calls it again after overwriting the blocks.
  alle_teilpolynome_berechnen();
}

class Ende : public testing::Test {
 protected:
  void SetUp() override { regelkreis_aufbauen(); }
  // Resets the globals so the loop built in SetUp does not carry over into other suites.
  void TearDown() override { globale_vorgaben_setzen(); }
  // Records every message box raised during a test; an empty list shows that no step reported a
  // problem.
  meldungs_rekorder_aktiv aktiv;
};

}  // namespace

TEST_F(Ende, SprungantwortDesGeschlossenenKreises) {
  // The 1 asks for the closed loop, 2/(0.1s³ + 0.8s² + 1.7s + 3), while the frequency test passes
  // 0 for the open loop.
  ASSERT_TRUE(uebertragungsfunktion_berechnen(1, 1, 4, uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
  // X(s) = G(s)·1/s
  Tmp_polynom eins{}, s{};
  // The constant polynomial 1 copies the numerator unchanged; the polynomial s multiplies the
  // denominator to add the step's pole at the origin.
  eins[0] = mp_eins;
  s[1] = mp_eins;
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, uebertragungsfunktion_zaehler, mp_eins, eins, bildfunktion_zaehler));
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, uebertragungsfunktion_nenner, mp_eins, s, bildfunktion_nenner));

  std::uint8_t nz = 0, np = 0;
  MP_NULLSTELLE(bildfunktion_zaehler, nz, akt_qz, akt_nullst_re, akt_nullst_im, rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  MP_NULLSTELLE(bildfunktion_nenner, np, akt_qn, akt_pole_re, akt_pole_im, rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  // The numerator is the constant 2, so it has no zeros. The denominator has the three loop poles
  // plus the step's pole at 0.
  ASSERT_EQ(nz, 0);
  ASSERT_EQ(np, 4);
  nullstellen_vielfachheit(akt_pole_re, akt_pole_im, np, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                           pol_vielfachheit);
  ASSERT_TRUE(pol_null_kuerzen(akt_nullst_re, akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                               pol_vielfachheit));
  ASSERT_EQ(anzahl_pole_verschieden, 4);
  ASSERT_TRUE(pbz_residuen_berechnen(residuen_re, residuen_im, akt_nullst_re, akt_qz, akt_nullst_im, nz, akt_qn,
                                     akt_pole_re, akt_pole_im, anzahl_pole_verschieden, pol_vielfachheit));
  // A 0 … 10 grid of 701 points has a step of 1/70, so point k lies at t = (k − 1)/70. Points 71,
  // 141, 351 and 701 are t = 1, 2, 5 and 10.
  zeit_min = 0;
  zeit_max = 10;
  anzahl_zeitpunkte = 701;
  // Minimum and maximum start inverted so the first computed value replaces both.
  wert_min = 1e100L;
  wert_max = -1e100L;
  ASSERT_TRUE(zeitverlauf_berechnen(1, wert_min, wert_max));

  // the closed loop has the poles −6 and −1 ± 2j: values from the closed form of the partial fractions (python)
  struct punkt {
    long k;
    extended t, y;
  };
  const punkt soll[] = {{71, 1, 0.5432181982951269L},
                        {141, 2, 0.7790443795410941L},
                        {351, 5, 0.6720610959518197L},
                        {701, 10, 0.6666307188026743L}};
  for (const punkt& p : soll) {
    EXPECT_NEAR(kurven_speicher[1][p.k], p.t, 1e-15L);
    EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-12L) << "t = " << static_cast<double>(p.t);
  }
  // G is strictly proper, so the step response starts at exactly 0. Its final value G(0) = 2/3 is
  // approached at t = 10.
  EXPECT_NEAR(kurven_speicher[2][1], 0, 1e-15L);
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Ende, FrequenzgangDesOffenenKreises) {
  ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 1, 4, uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
  MP_NULLSTELLE(uebertragungsfunktion_zaehler, anzahl_nullstellen, akt_qz, akt_nullst_re, akt_nullst_im,
                rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  MP_NULLSTELLE(uebertragungsfunktion_nenner, anzahl_pole, akt_qn, akt_pole_re, akt_pole_im, rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  // With no zeros and three real poles, G0(j) = 2/(√2·√1.25·√1.04) = 2/√2.6 ≈ 1.240, i.e. about
  // 1.87 dB. The phase is −(45° + 26.57° + 11.31°) ≈ −82.87°.
  ASSERT_EQ(anzahl_pole, 3);
  extended M = 0, P = 0;
  frequenzgang_exakt(M, P, akt_nullst_re, 1, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn, akt_pole_re,
                     akt_pole_im, anzahl_pole);
  // closed form of 2/((1 + j)(1 + 0.5j)(1 + 0.2j)) (python)
  EXPECT_NEAR(M, 1.870866L, 5e-7L);
  EXPECT_NEAR(P, -82.874984L, 5e-7L);
  EXPECT_NEAR(M, 1.8708664335714444L, 1e-12L);
  EXPECT_NEAR(P, -82.87498365109822L, 1e-12L);

  // the sweep over 0.01 … 100 (ω = 1 is point 351) stores the same value
  omega_min = 0.01L;
  anzahl_dekaden = 4;
  anzahl_frequenzpunkte = 701;
  wert_min = wert2_min = 1e100L;
  wert_max = wert2_max = -1e100L;
  // With the last argument 1 the store holds ω, dB and degrees in rows 1 to 3.
  frequenzgang_berechnen(1, wert_min, wert_max, wert2_min, wert2_max, 1);
  EXPECT_NEAR(kurven_speicher[1][351], 1, 1e-15L);
  EXPECT_NEAR(kurven_speicher[2][351], 1.8708664335714444L, 1e-12L);
  EXPECT_NEAR(kurven_speicher[3][351], -82.87498365109822L, 1e-12L);
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Ende, FuenfIntegratorenUndEinSprungWerdenAbgelehnt) {
  // controller and the four plant blocks of type I (Ki 1), loop open: X(s) = 1/s⁵ · 1/s has a six-fold pole,
  // which the root finder splits off exactly and the residue tables cannot hold
  for (long i = 6; i <= 10; ++i) block_mit_nullen_setzen(i, 3, {1});
  alle_teilpolynome_berechnen();
  ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 1, 4, uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
  Tmp_polynom s{};
  s[1] = mp_eins;
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, uebertragungsfunktion_nenner, mp_eins, s, bildfunktion_nenner));
  std::uint8_t nz = 0, np = 0;
  MP_NULLSTELLE(uebertragungsfunktion_zaehler, nz, akt_qz, akt_nullst_re, akt_nullst_im, rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  MP_NULLSTELLE(bildfunktion_nenner, np, akt_qn, akt_pole_re, akt_pole_im, rechnung_ok);
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_EQ(np, 6);
  nullstellen_vielfachheit(akt_pole_re, akt_pole_im, np, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                           pol_vielfachheit);
  // All six roots at the origin collapse into one distinct pole of multiplicity 6.
  ASSERT_EQ(anzahl_pole_verschieden, 1);
  EXPECT_EQ(pol_vielfachheit[1], 6);
  // Rejected because six equal poles exceed the five the residue tables hold; the default check is
  // on, since no eighth argument is passed.
  EXPECT_FALSE(pol_null_kuerzen(akt_nullst_re, akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                                pol_vielfachheit));
  // one box naming the residue tables' limit
  ASSERT_EQ(aktiv.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(aktiv.rekorder.eintraege[0].titel, "PROBLEM");
  EXPECT_EQ(aktiv.rekorder.eintraege[0].text,
            "EINE POLSTELLE HAT DIE VIELFACHHEIT  6 .\rDIE PARTIALBRUCHZERLEGUNG FASST HÖCHSTENS  5  GLEICHE POLE.\r\r"
            "DIE RECHNUNG WURDE ABGEBROCHEN !");
}
