// The stability scans without windows: along the variable parameter (classification, transitions,
// refinement, page texts) and the map over two controller parameters.
#include "stabilitaet/U6_Stabil_scan_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modell/Ukreis_wache.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

using K = Tpunkt_klasse;

class StabilScanKern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    bloecke_vorgeben();
    kreis_geschlossen = 1;
    eingang_nr = 1;
    ausgang_nr = 4;
  }
};

// Controller `typ` in front of the plant 1/(1 + s)³ (three PT1 blocks, T1 = 1), the loop closed, W to X.
void pt3_setzen(Tbyte typ, std::vector<extended> regler) {
  test::block_mit_vorgaben_setzen(6, typ, regler);
  for (long nr : {7, 8, 9}) test::block_mit_vorgaben_setzen(nr, 13, {1, 1});
}

void variieren(Tbyte block, Tbyte parameter, std::vector<extended> werte) {
  var_block = block;
  var_parameter = parameter;
  for (long k = 1; k <= 4; ++k) var_werte[k] = werte[static_cast<std::size_t>(k - 1)];
}

std::string text_bei(const Tseite& s, int x, int y) {
  for (const Tseiten_text& t : s.texte)
    if (t.x == x && t.y == y) return t.text;
  return "<nichts>";
}
bool text_ab(const Tseite& s, int y) {
  for (const Tseiten_text& t : s.texte)
    if (t.y >= y) return true;
  return false;
}

// P gain Kp on 1/(1 + s)³: the characteristic polynomial s³ + 3s² + 3s + 1 + Kp is Hurwitz exactly for
// −1 < Kp < 8 (3·3 > 1 + Kp). Values 1, 5, 10, 20: h = 0.19, point 37 is 7.84, point 38 is 8.03.
TEST_F(StabilScanKern, PReglerGrenzeWirdAufAchtVerfeinert) {
  pt3_setzen(2, {2.5L});
  variieren(6, 1, {1, 5, 10, 20});
  const Tkreis_stand vorher = kreis_stand_lesen();
  meldungs_rekorder_aktiv aktiv;
  const Tvar_par_scan scan = var_par_scannen();
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  ASSERT_TRUE(scan.befund.ok());
  EXPECT_EQ(kreis_stand_lesen(), vorher);  // Kp back at 2.5, everything else as it was
  EXPECT_EQ(scan.punkte, 101);
  EXPECT_EQ(scan.von, 1);
  EXPECT_EQ(scan.bis, 20);
  EXPECT_NEAR(static_cast<double>(scan.x[37]), 7.84, 1e-12);
  EXPECT_NEAR(static_cast<double>(scan.x[101]), 20, 1e-12);
  for (int i = 1; i <= 101; ++i) {
    EXPECT_EQ(scan.klasse[i], scan.x[i] < 8 ? K::stabil : K::instabil) << i;
    EXPECT_EQ(scan.px[i], 170 + 7 * (i - 1)) << i;
  }
  EXPECT_LT(scan.mass[37], 1e100L);
  EXPECT_EQ(scan.mass[38], 1e100L);
  ASSERT_EQ(scan.grenzen.anzahl, 1);
  EXPECT_FALSE(scan.grenzen.mehr);
  EXPECT_EQ(scan.grenzen.richtung[1], 0);
  EXPECT_TRUE(scan.verfeinert);
  // On the stable side, within 1.1·h·1e-15 of the limit (plus what the accumulated scan value carries).
  EXPECT_LT(scan.grenzen.wert[1], 8.0L);
  EXPECT_GT(scan.grenzen.wert[1], 8.0L - 1e-12L);

  const Tseite s = var_par_seite_bilden(scan);
  EXPECT_EQ(text_bei(s, 170, 135), "BEI VARIATION DES PARAMETERS  Kp   IM BLOCK   REGLER   VOM TYP  " +
                                       block_daten[6].name);
  EXPECT_EQ(text_bei(s, 140, 480), "1.00000E+000");
  EXPECT_EQ(text_bei(s, 840, 480), "2.00000E+001");
  EXPECT_EQ(text_bei(s, 170, 550),
            "BEI DER VARIATION     1.00000E+000  <=  Kp  <=  2.00000E+001      WIRD DIE  STABILITÄTS- GRENZE  "
            "ERREICHT FÜR");
  EXPECT_EQ(text_bei(s, 470, 580), "Kp = 8.00000E+000");
  EXPECT_EQ(text_bei(s, 470, 600), "<nichts>");
}

// Instability from below: Kp from −3 to −0.5 crosses Kp = −1 (the constant term 1 + Kp turns positive);
// the transition is recorded with direction 1 at the first stable value and refined to just above −1.
TEST_F(StabilScanKern, GrenzeVonInstabilNachStabil) {
  pt3_setzen(2, {1});
  variieren(6, 1, {-3, -2, -1.5L, -0.5L});
  const Tvar_par_scan scan = var_par_scannen();
  ASSERT_TRUE(scan.befund.ok());
  ASSERT_EQ(scan.grenzen.anzahl, 1);
  EXPECT_EQ(scan.grenzen.richtung[1], 1);
  EXPECT_GT(scan.grenzen.wert[1], -1.0L);
  EXPECT_LT(scan.grenzen.wert[1], -1.0L + 1e-12L);
  EXPECT_EQ(text_bei(var_par_seite_bilden(scan), 470, 580), "Kp = -1.00000E+000");
}

// The special points: a gain through 0 and a time constant the formula divides by.
TEST_F(StabilScanKern, SonderpunkteInIhrenBaendern) {
  struct fall {
    const char* was;
    Tbyte typ;
    std::vector<extended> regler;
    Tbyte parameter;
    std::vector<extended> werte;
    K mitte;
  };
  const fall faelle[] = {
      {"P, Kp through 0", 2, {1}, 1, {-0.5L, -0.25L, 0.25L, 0.5L}, K::verstaerkung_null},
      {"PI a, Tn through 0", 4, {1, 1}, 2, {-1, -0.5L, 0.5L, 1}, K::nicht_definiert},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    pt3_setzen(f.typ, f.regler);
    variieren(6, f.parameter, f.werte);
    const Tkreis_stand vorher = kreis_stand_lesen();
    meldungs_rekorder_aktiv aktiv;
    const Tvar_par_scan scan = var_par_scannen();
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
    ASSERT_TRUE(scan.befund.ok());
    EXPECT_EQ(kreis_stand_lesen(), vorher);
    EXPECT_EQ(scan.klasse[51], f.mitte);
    for (int i = 1; i <= 101; ++i)
      if (i != 51) {
        EXPECT_NE(scan.klasse[i], f.mitte) << i;
      }
  }
  // Kp from −0.5 to 0.5: −1 < Kp < 8 throughout, so every other point is stable; no limit, no result line.
  SetUp();
  pt3_setzen(2, {1});
  variieren(6, 1, {-0.5L, -0.25L, 0.25L, 0.5L});
  const Tvar_par_scan scan = var_par_scannen();
  for (int i = 1; i <= 101; ++i)
    if (i != 51) {
      EXPECT_EQ(scan.klasse[i], K::stabil) << i;
    }
  EXPECT_EQ(scan.grenzen.anzahl, 0);
  EXPECT_FALSE(scan.verfeinert);
  EXPECT_FALSE(text_ab(var_par_seite_bilden(scan), 550));
}

// Values below the entry's magnitude threshold 1e-6 but above the special cases' 1e-10 are evaluated like any
// other; the sign rules of a block still name a value it cannot have.
TEST_F(StabilScanKern, KleineWerteWerdenBewertet) {
  struct fall {
    const char* was;
    Tbyte block, typ;
    std::vector<extended> par;
    std::vector<Tbyte> geaendert;
    bool sonder;
    K klasse;
  };
  const fall faelle[] = {
      {"P, Kp 1e-8", 6, 2, {1e-8L}, {1}, false, K::stabil},
      {"P, Kp -5e-7", 6, 2, {-5e-7L}, {1}, false, K::stabil},
      {"PI a, Kp 5e-7", 6, 4, {5e-7L, 1}, {1}, false, K::stabil},
      {"PI b, Kp and Ki 1e-8", 6, 5, {1, 1e-8L, 1e-8L}, {2, 3}, false, K::stabil},
      {"P, Kp 5e-11: gain zero", 6, 2, {5e-11L}, {1}, true, K::verstaerkung_null},
      {"PT2 b, T2 squared -1", 7, 15, {1, 1, -1}, {3}, true, K::nicht_definiert},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    pt3_setzen(2, {1});
    test::block_mit_vorgaben_setzen(f.block, f.typ, f.par);
    const Tsonderfall s = f.geaendert.size() == 2 ? punkt_sonderfall(f.block, {f.geaendert[0], f.geaendert[1]})
                                                  : punkt_sonderfall(f.block, {f.geaendert[0]});
    EXPECT_EQ(s.ok, f.sonder);
    if (f.sonder) {
      EXPECT_EQ(s.klasse, f.klasse);
    }
  }
  // Kp from -1 to 1 in front of 1/(s(1 + s)): s² + s + Kp is Hurwitz exactly for Kp > 0. The limit refined from
  // the stable side through the band of small gains lands on 0.
  SetUp();
  test::block_mit_vorgaben_setzen(6, 2, {1});
  test::block_mit_vorgaben_setzen(7, 3, {1});
  test::block_mit_vorgaben_setzen(8, 13, {1, 1});
  variieren(6, 1, {-1, -0.5L, 0.5L, 1});
  const Tvar_par_scan scan = var_par_scannen();
  ASSERT_TRUE(scan.befund.ok());
  for (int i = 1; i <= 101; ++i)
    if (std::fabs(scan.x[i]) >= 1e-10L) {
      EXPECT_EQ(scan.klasse[i], scan.x[i] > 0 ? K::stabil : K::instabil) << i;
    }
  ASSERT_EQ(scan.grenzen.anzahl, 1);
  EXPECT_EQ(scan.grenzen.richtung[1], 1);
  EXPECT_LT(std::fabs(scan.grenzen.wert[1]), 1e-10L) << static_cast<double>(scan.grenzen.wert[1]);
  EXPECT_EQ(text_bei(var_par_seite_bilden(scan), 470, 580), "Kp = 0.00000E+000");
}

// The closed loop exactly on the stability limit is unstable at every point test: PID b (1, 10, 1, 1) on PT1
// blocks T = 1, 2, 3 gives (s² + 1)(6s² + 11s + 1); Kd 1.001 lies just inside.
TEST_F(StabilScanKern, PunktAufDerGrenzeInstabil) {
  for (const extended kd : {1.0L, 1.001L}) {
    SetUp();
    test::block_mit_vorgaben_setzen(6, 9, {1, 10, 1, kd});
    test::block_mit_vorgaben_setzen(7, 13, {1, 1});
    test::block_mit_vorgaben_setzen(8, 13, {1, 2});
    test::block_mit_vorgaben_setzen(9, 13, {1, 3});
    const Tpunkt_urteil u = kreis_punkt_pruefen();
    ASSERT_TRUE(u.befund.ok());
    EXPECT_EQ(u.stabil, kd > 1) << static_cast<double>(kd);
    EXPECT_EQ(u.mass == 1e100L, kd == 1);
  }
}

// A range of 2e-15 around the limit 8: h = 2e-17 and the refinement's steps soon fall below the resolution
// of x (about 8.7e-19 near 8), where a march that kept adding them would never end; the limit still lies on
// the stable side, within two steps of 8.
TEST_F(StabilScanKern, SchmalerBereichEndetUndTrifftDieGrenze) {
  pt3_setzen(2, {1});
  variieren(6, 1, {8 - 1e-15L, 8 - 5e-16L, 8 + 5e-16L, 8 + 1e-15L});
  const Tvar_par_scan scan = var_par_scannen();
  ASSERT_TRUE(scan.befund.ok());
  ASSERT_EQ(scan.grenzen.anzahl, 1);
  EXPECT_TRUE(scan.verfeinert);
  EXPECT_LT(scan.grenzen.wert[1], 8.0L);
  EXPECT_GE(scan.grenzen.wert[1], 8.0L - 2 * scan.h);
  // The point within half a step of 8 is left out: its distance from 8 is a few units of the last place,
  // below what the verdict of the loop's arithmetic resolves.
  for (int i = 1; i <= 101; ++i)
    if (std::fabs(scan.x[i] - 8) > scan.h / 2) {
      EXPECT_EQ(scan.klasse[i], scan.x[i] < 8 ? K::stabil : K::instabil) << i;
    }
}

TEST_F(StabilScanKern, VierGleicheWerteGebenEineKlasse) {
  pt3_setzen(2, {1});
  variieren(6, 1, {2, 2, 2, 2});
  const Tvar_par_scan scan = var_par_scannen();
  ASSERT_TRUE(scan.befund.ok());
  EXPECT_EQ(scan.punkte, 101);
  EXPECT_EQ(scan.h, 0);
  for (int i = 1; i <= 101; ++i) {
    EXPECT_EQ(scan.x[i], 2);
    EXPECT_EQ(scan.klasse[i], K::stabil);
    EXPECT_EQ(scan.px[i], 170 + 7 * (i - 1));
  }
  EXPECT_EQ(scan.grenzen.anzahl, 0);
  EXPECT_EQ(block_daten[6].par[1], 1);
}

// The transition table from a classified sequence: special points in between change no class, a fifth
// transition is not stored but reported.
TEST_F(StabilScanKern, UebergangstabelleHaeltVierUndMeldetMehr) {
  feld<extended, 1, var_par_punkte> x{};
  for (int i = 1; i <= var_par_punkte; ++i) x[i] = i;
  feld<K, 1, var_par_punkte> k{};
  k.fuellen(K::stabil);
  //        1 S, 2 0, 3 I, 4 U, 5 S, 6 I, 7 S, 8 I, 9 S …
  const K folge[] = {K::stabil, K::verstaerkung_null, K::instabil, K::nicht_definiert, K::stabil,
                     K::instabil, K::stabil,           K::instabil, K::stabil};
  for (int i = 0; i < 9; ++i) k[i + 1] = folge[i];
  const Tvar_par_grenzen g = var_par_uebergaenge(x, k, var_par_punkte, 1);
  ASSERT_EQ(g.anzahl, 4);
  EXPECT_TRUE(g.mehr);
  EXPECT_TRUE(g.stabil_gesehen);
  EXPECT_TRUE(g.instabil_gesehen);
  // Stable → unstable at 3: the value before it (2); unstable → stable at 5: 5 itself; and so on.
  const extended wert[] = {2, 5, 5, 7};
  const Tbyte richtung[] = {0, 1, 0, 1};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(g.wert[j], wert[j - 1]) << j;
    EXPECT_EQ(g.richtung[j], richtung[j - 1]) << j;
  }
  Tvar_par_scan scan;
  scan.grenzen = g;
  scan.verfeinert = true;
  pt3_setzen(2, {1});
  variieren(6, 1, {1, 2, 3, 4});
  const Tseite s = var_par_seite_bilden(scan);
  EXPECT_EQ(text_bei(s, 470, 660), "<nichts>");
  EXPECT_EQ(text_bei(s, 170, 660), "ES GIBT WEITERE STABILITÄTS- GRENZEN; ANGEZEIGT SIND DIE ERSTEN 4");
}

// A loop beyond degree 22 is refused by the transfer-function build once: the scan and the map end at the
// first point with that finding, show nothing themselves and leave the loop as it was.
TEST_F(StabilScanKern, GradAbweisungBeendetScanUndKarteSofort) {
  std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1};  // (1 + s)^6
  for (long nr : {7, 8, 9, 10}) test::block_mit_nullen_setzen(nr, 18, par);
  test::block_mit_vorgaben_setzen(6, 5, {1, 1, 1});
  variieren(6, 2, {1, 2, 3, 4});
  const Tkreis_stand vorher = kreis_stand_lesen();
  meldungs_rekorder_aktiv aktiv;
  const Tvar_par_scan scan = var_par_scannen();
  EXPECT_EQ(scan.befund.status, Tstatus::grad_abgewiesen);
  EXPECT_EQ(scan.punkte, 0);
  int zeilen = 0;
  const Tkarte karte = reg_par_karte_rechnen({2, 3}, [&zeilen](int, const Tkarte&) { ++zeilen; });
  EXPECT_EQ(karte.befund.status, Tstatus::grad_abgewiesen);
  EXPECT_EQ(karte.fertige_zeilen, 0);
  EXPECT_EQ(zeilen, 0);
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

// PI b (Kr 1) on 1/(1 + s)³: C(s) = s⁴ + 3s³ + 3s² + (1 + Kp)s + Ki; Routh: (8 − Kp)/3 > 0 and
// (8 − Kp)(1 + Kp)/9 > Ki > 0. On the default grid 0.1 … 1.0 that is 3130 of 3136 points (counted by hand
// from the inequality: only the column Kp = 0.1 … loses its top points).
TEST_F(StabilScanKern, KarteUeberKpUndKiFolgtDerRouthGrenze) {
  pt3_setzen(5, {1, 0.5L, 0.5L});
  const Tkreis_stand vorher = kreis_stand_lesen();
  std::vector<int> gemeldet;
  meldungs_rekorder_aktiv aktiv;
  const Tkarte karte = reg_par_karte_rechnen({2, 3, 0.1L, 1.0L, 0.1L, 1.0L}, [&gemeldet](int j, const Tkarte& k) {
    EXPECT_EQ(k.fertige_zeilen, j + 1);
    gemeldet.push_back(j);
  });
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  ASSERT_TRUE(karte.befund.ok());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
  ASSERT_EQ(karte.zeilen, 56);
  EXPECT_EQ(gemeldet.size(), 56u);
  int stabil = 0;
  for (int j = 0; j < 56; ++j)
    for (int i = 0; i < 56; ++i) {
      const extended kp = 0.1L + i * 0.9L / 55, ki = 0.1L + j * 0.9L / 55;
      const bool soll = ki < (1 + kp) * (8 - kp) / 9;
      EXPECT_EQ(karte.klasse[j][i], soll ? K::stabil : K::instabil) << i << " " << j;
      stabil += karte.klasse[j][i] == K::stabil;
    }
  EXPECT_EQ(stabil, 3130);
  int spalte_01 = 0, spalte_10 = 0;
  for (int j = 0; j < 56; ++j) {
    spalte_01 += karte.klasse[j][0] == K::stabil;
    spalte_10 += karte.klasse[j][55] == K::stabil;
  }
  EXPECT_EQ(spalte_01, 53);
  for (int j = 0; j < 53; ++j) EXPECT_EQ(karte.klasse[j][0], K::stabil) << j;  // the lowest 53
  EXPECT_EQ(spalte_10, 56);
}

// Special points of the map, and the one-line map: Tn of PI a through 0 (−1 + 25·0.04), and a PID b with
// Kr swept through 0, where the gain vanishes.
TEST_F(StabilScanKern, KarteSonderpunkteUndEineZeile) {
  struct fall {
    const char* was;
    Tbyte typ;
    std::vector<extended> regler;
    Tkarte_auftrag auftrag;
    K sonder;
  };
  const fall faelle[] = {
      {"PI a, Tn -1 ... 1.2", 4, {1, 1}, {2, 0, -1, 1.2L}, K::nicht_definiert},
      {"PID b, Kr -1 ... 1.2", 9, {1, 1, 1, 0.1L}, {1, 0, -1, 1.2L}, K::verstaerkung_null},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    pt3_setzen(f.typ, f.regler);
    const Tkreis_stand vorher = kreis_stand_lesen();
    meldungs_rekorder_aktiv aktiv;
    const Tkarte karte = reg_par_karte_rechnen(f.auftrag);
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());  // no division by zero reported
    ASSERT_TRUE(karte.befund.ok());
    EXPECT_EQ(kreis_stand_lesen(), vorher);
    ASSERT_EQ(karte.zeilen, 1);
    for (int i = 0; i < 56; ++i) EXPECT_EQ(karte.klasse[0][i] == f.sonder, i == 25) << i;
  }
}

// The map refuses what the panel never sends: no X row, Y equal to X.
TEST_F(StabilScanKern, KarteOhneGueltigeZeilenRechnetNichts) {
  pt3_setzen(5, {1, 0.5L, 0.5L});
  for (const Tkarte_auftrag& a : {Tkarte_auftrag{0, 0}, Tkarte_auftrag{2, 2}, Tkarte_auftrag{6, 0}}) {
    const Tkarte karte = reg_par_karte_rechnen(a);
    EXPECT_EQ(karte.zeilen, 0);
    EXPECT_EQ(karte.fertige_zeilen, 0);
  }
}

// The rows of the two radio groups: Y never equals X, and a Y alone moves to X.
TEST_F(StabilScanKern, AchsenwahlRegeln) {
  struct fall {
    int x_index, y_index;
    Treg_par_wahl soll;
  };
  const fall faelle[] = {
      {-1, -1, {0, 0}}, {0, -1, {1, 0}}, {1, 2, {2, 3}}, {2, 2, {3, 0}}, {-1, 3, {4, 0}}, {4, 0, {5, 1}},
  };
  for (const fall& f : faelle) EXPECT_EQ(reg_par_wahl_regeln(f.x_index, f.y_index), f.soll) << f.x_index << " " << f.y_index;
}

// A range edit's text: accepted values with their new text, refusals with the box of the entry check.
TEST_F(StabilScanKern, BereichsfeldPruefung) {
  const std::string bereich = "\r                       -1.00000E+010 <= Zahl <= 1.00000E+010";
  struct fall {
    std::string text;
    bool ok;
    extended wert;
    std::string anzeige_oder_meldung;
  };
  const fall faelle[] = {
      {"0,5", true, 0.5L, " +5.00000E-001"},
      {"-2", true, -2, " -2.00000E+000"},
      {"0", true, 0, "  0.0000"},
      {" +1.00000E-001", true, 0.1L, " +1.00000E-001"},
      {"1E10", true, 1e10L, " +1.00000E+010"},
      {"abc", false, 0, "Ihre Eingabe   abc\renthält unzulässige Zeichen!"},
      {"1E5000", false, 0, "Ihre Eingabe   1E5000\rist keine zulässige Zahl!"},
      {"", false, 0, "Ihre Eingabe   \rist keine zulässige Zahl!"},
      {"2,5e10", false, 0, "Ihre Eingabe   2.5e10   liegt ausserhalb des zulässigen Wertebereiches!" + bereich},
      {"-1.1E10", false, 0, "Ihre Eingabe   -1.1E10   liegt ausserhalb des zulässigen Wertebereiches!" + bereich},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Treg_par_zahl r = reg_par_zahl_pruefen(f.text, -reg_par_grenze, reg_par_grenze);
    EXPECT_EQ(r.ok, f.ok);
    if (f.ok) {
      EXPECT_EQ(r.wert, f.wert);
      EXPECT_EQ(r.anzeige, f.anzeige_oder_meldung);
    } else {
      EXPECT_EQ(r.meldung, f.anzeige_oder_meldung);
    }
  }
}

}  // namespace
