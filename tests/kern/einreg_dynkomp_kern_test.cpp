// The margin rules without windows: the open-loop frequency response, the phase search, the gains of the
// real-pole and complex-pair rows against the compensated loops in closed form (einreg_dynkomp_referenz.py),
// the refusals and the pair selection.
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Dynkomp : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  void TearDown() override { frequenz_in_hz = 0; }
  meldungs_rekorder_aktiv meldungen;
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  void analysieren() {
    bool rechts = true;
    ASSERT_TRUE(strecke_analysieren(anzahl_i_anteile, anzahl_reelle_pole, anzahl_kompl_polpaare,
                                    strecke_zaehler_grad, strecke_zeitkonstanten, rechts));
  }
};

void nahe(extended ist, extended soll, const std::string& was, extended rel = 1e-6L) {
  EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist) << " vs "
                                            << static_cast<double>(soll);
}

Tkoeffizienten koeffizienten(std::initializer_list<extended> c) {
  Tkoeffizienten k{};
  long i = 0;
  for (extended x : c) k[i++] = x;
  return k;
}

// ---- Open-loop frequency response ------------------------------------------------------------------------

TEST(DynkompFrequenzgang, BetragUndHauptwertDerPhase) {
  const extended tan10 = std::tan(10 * 3.14159265358979323846L / 180);
  struct fall {
    const char* name;
    Tkoeffizienten z, n;
    Tbyte gz, gn;
    extended omega, betrag, phase;
  };
  const std::vector<fall> faelle = {
      {"konstante", koeffizienten({1}), koeffizienten({1}), 0, 0, 3, 1, 0},
      // 1/(1 + s) at ω 1: |·| = 1/√2, −45°.
      {"pt1", koeffizienten({1}), koeffizienten({1, 1}), 0, 1, 1, 1 / std::sqrt(2.0L), -45},
      // 1 + j·tan 10°: a quotient just above the positive real axis is folded to −350°.
      {"plus_zehn_grad", koeffizienten({1, tan10}), koeffizienten({1}), 1, 0, 1,
       1 / std::cos(10 * 3.14159265358979323846L / 180), -350},
      // 1/s at ω 2: real part 0 counts as +1e-20, −90°.
      {"integrator", koeffizienten({1}), koeffizienten({0, 1}), 0, 1, 2, 0.5L, -90},
      // 2/((1 + s)(1 + 2s)) at ω 1: (1 − 2) + 3j, |·| = 2/√10, phase −(45° + atan 2) = −108.435°.
      {"pt2", koeffizienten({2}), koeffizienten({1, 3, 2}), 0, 2, 1, 2 / std::sqrt(10.0L),
       -45 - std::atan(2.0L) * 180 / 3.14159265358979323846L},
      // s/(1 + s)³ at ω 2: +90° − 3·atan 2 = −100.3°, |·| = 2/5^1.5.
      {"drei_pole_nullstelle_ursprung", koeffizienten({0, 1}), koeffizienten({1, 3, 3, 1}), 1, 3, 2,
       2 / std::pow(5.0L, 1.5L), 90 - 3 * std::atan(2.0L) * 180 / 3.14159265358979323846L},
  };
  for (const fall& f : faelle) {
    extended b = 0, p = 0;
    offener_kreis_frequenzgang(b, p, f.z, f.omega, f.n, f.gz, f.gn);
    EXPECT_NEAR(static_cast<double>(b), static_cast<double>(f.betrag), 1e-15) << f.name;
    EXPECT_NEAR(static_cast<double>(p), static_cast<double>(f.phase), 1e-12) << f.name;
  }
}

// ---- Phase search --------------------------------------------------------------------------------------------

void uebertragungsfunktion_setzen(const std::vector<extended>& z, const std::vector<extended>& n) {
  uebertragungsfunktion_zaehler.fuellen(mp_null);
  uebertragungsfunktion_nenner.fuellen(mp_null);
  long i = 0;
  for (extended x : z) extended_in_mp(uebertragungsfunktion_zaehler[i++], x);
  i = 0;
  for (extended x : n) extended_in_mp(uebertragungsfunktion_nenner[i++], x);
}

TEST_F(Dynkomp, PhasensucheFindetDieKreuzungInRadProSekundeAuchBeiHz) {
  struct fall {
    const char* name;
    std::function<void()> setzen;
    extended ziel, omega, betrag;
  };
  const std::vector<fall> faelle = {
      // 1/(1 + s)³ reaches −180° at ω = √3 with |·| = 1/8.
      {"pt3", [] { uebertragungsfunktion_setzen({1}, {1, 3, 3, 1}); }, -180, std::sqrt(3.0L), 0.125L},
      // 1/(s(1 + s)(1 + 0.5s)): −180° at √2, |·| = 1/3.
      {"it2", [] { uebertragungsfunktion_setzen({1}, {0, 1, 1.5L, 0.5L}); }, -180, std::sqrt(2.0L), 1 / 3.0L},
      // The lightly damped pair 1/((s² + 0.02s + 1)(1 + 0.1s)) falls by almost 180° within a few per cent
      // of ω = 1; its −135° lies just above 1, where the bracket of doubling ω is 0.5 wide.
      {"schwach_gedaempft", [] { uebertragungsfunktion_setzen({1}, {1, 0.12L, 1.002L, 0.1L}); }, -135, 0, 0},
  };
  for (int hz = 0; hz <= 1; ++hz) {
    frequenz_in_hz = hz;
    for (const fall& f : faelle) {
      f.setzen();
      extended w = 0, b = 0;
      ASSERT_EQ(omega_bei_phase(w, b, f.ziel), phasen_suche::gefunden) << f.name << " hz " << hz;
      if (f.omega != 0) {
        nahe(w, f.omega, f.name, 1e-6L);
        nahe(b, f.betrag, f.name, 1e-6L);
      } else {
        // Independent check: the phase of the factors at the found ω is the target.
        const std::complex<long double> s{0, w};
        const auto l = 1.0L / ((s * s + 0.02L * s + 1.0L) * (1.0L + 0.1L * s));
        extended ph = std::arg(l) * 180 / 3.14159265358979323846L;
        if (ph > 0) ph -= 360;
        EXPECT_NEAR(static_cast<double>(ph), -135, 1e-5) << f.name;
        EXPECT_NEAR(static_cast<double>(b), static_cast<double>(std::abs(l)), 1e-6 * static_cast<double>(std::abs(l)));
        EXPECT_GT(w, 1.0L);
        EXPECT_LT(w, 1.05L);
      }
    }
  }
}

TEST_F(Dynkomp, PhasensucheOhneKreuzungIstUnerreichbar) {
  struct fall {
    const char* name;
    std::vector<extended> n;
    extended ziel;
  };
  const std::vector<fall> faelle = {
      // A PT2 approaches −180° but never passes it.
      {"pt2_nie_minus_180", {1, 3, 2}, -180},
      // An integrator lies below −90° at every ω > 0.
      {"integrator_90_grad", {0, 1, 1}, -90},
  };
  for (const fall& f : faelle) {
    uebertragungsfunktion_setzen({1}, f.n);
    extended w = 7, b = 8;
    EXPECT_EQ(omega_bei_phase(w, b, f.ziel), phasen_suche::unerreichbar) << f.name;
    EXPECT_EQ(w, 7) << f.name;
    EXPECT_EQ(b, 8) << f.name;
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// 1/((s² + 4)(1 + 0.5s)): the phase falls from −26.6° to −206.6° at the undamped pole ω = 2, so −180° lies in
// the jump; the search ends after 100 evaluations, and the row's gain search shows the one convergence box.
TEST_F(Dynkomp, PhasensprungAmUngedaempftenPolKonvergiertNicht) {
  uebertragungsfunktion_setzen({1}, {4, 2, 1, 0.5L});
  extended w = 0, b = 0;
  EXPECT_EQ(omega_bei_phase(w, b, -180), phasen_suche::keine_konvergenz);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  // The same through row 1 of the real-pole rule on 1/((s² + 4)(1 + 3s)(1 + 0.5s)).
  strecke_ungedaempft_setzen();
  analysieren();
  a_rand_faktor = 2;
  const Tdynkomp_ziel z = dynkomp_modus("dynkomp_reell_ard_faktor");
  extended kp = 0;
  bool fehler = false;
  EXPECT_FALSE(dynkomp_reell_zeile_rechnen(1, z, kp, fehler));
  EXPECT_TRUE(fehler);
  EXPECT_EQ(texte(), std::vector<std::string>{"KEINE KONVERGENZ bei der iterativen Berechnung  \rvon Omega ( PHI "
                                              "rand ) beim PDT1 a- REGLER !"});
}

// ---- Margin modes ------------------------------------------------------------------------------------------

TEST_F(Dynkomp, MargenModusSetztZielphaseUndFaktor) {
  a_rand_faktor = 4, a_rand_db = 12.0412L, phi_rand = 30;
  Tdynkomp_ziel z = dynkomp_modus("dynkomp_reell_ard_db");
  EXPECT_EQ(z.phase, -180);
  EXPECT_EQ(z.faktor, 0.25L);
  EXPECT_EQ(phi_rand, 0);
  phi_rand = 30;
  z = dynkomp_modus("dynkomp_kompl_phird");
  EXPECT_EQ(z.phase, -150);
  EXPECT_EQ(z.faktor, 1);
  EXPECT_TRUE(z.phasen_modus);
  EXPECT_EQ(a_rand_faktor, 1);
  EXPECT_EQ(a_rand_db, 0);
}

// ---- Real-pole rule ----------------------------------------------------------------------------------------

TEST_F(Dynkomp, ReelleZeilenHabenDenGefordertenRand) {
  struct fall {
    const char* name;
    const char* regel;
    extended faktor, phi;
    extended kp[3];
  };
  const std::vector<fall> faelle = {
      // The closed forms: row 1 5.625 (critical gain 11.25 of the PT3 left), row 3 15 (critical 30).
      {"faktor_2", "dynkomp_reell_ard_faktor", 2, 0, {5.625L, 4.591836734693877551L, 15}},
      {"12_db", "dynkomp_reell_ard_db", 3.98107170553497250770L, 0,
       {2.825872235448277625L, 2.3068344779169613265L, 7.5356592945287403333L}},
      {"phi_45", "dynkomp_reell_phird", 1, 45, {3.535533905932737622L, 2.6776650410754173704L, 6.6894046973575066635L}},
      {"phi_2_5", "dynkomp_reell_phird", 1, 2.5L,
       {10.380633140270754798L, 8.5791952591538635034L, 27.373183765726611064L}},
  };
  for (int hz = 0; hz <= 1; ++hz) {
    for (const fall& f : faelle) {
      frequenz_in_hz = 0;
      pt1_kette_setzen({10, 2, 1, 0.5L});
      analysieren();
      frequenz_in_hz = hz;
      a_rand_faktor = f.faktor;
      phi_rand = f.phi;
      const Tdynkomp_ziel z = dynkomp_modus(f.regel);
      for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(dynkomp_reell_verweigerung(k).empty()) << f.name << k;
        extended kp = 0;
        bool fehler = true;
        ASSERT_TRUE(dynkomp_reell_zeile_rechnen(k, z, kp, fehler)) << f.name << k;
        EXPECT_FALSE(fehler);
        nahe(kp, f.kp[k - 1], std::string(f.name) + " row " + std::to_string(k) + " hz " + std::to_string(hz));
      }
      // Row 3 compensates T 10 and T 2.
      EXPECT_EQ(block_daten[block_regler].typ, typ_dynkomp_pid_a);
      EXPECT_EQ(block_daten[block_regler].par[2], 10);
      EXPECT_EQ(block_daten[block_regler].par[3], 2);
    }
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Dynkomp, ReelleZeilenVerweigerungen) {
  struct fall {
    const char* name;
    std::function<void()> setzen;
    std::vector<std::string> dritte_zeile;  // per row, empty: allowed
  };
  const std::string i_teil = "EINEN [ WEITEREN ] I - ANTEIL !";
  const std::vector<fall> faelle = {
      // 1/(s(1 + 10s)(1 + 2s)(1 + s)): the I-part refuses rows 2 and 3.
      {"i_anteil", [] {
         pt1_kette_setzen({10, 2, 1});
         block_mit_nullen_setzen(10, 3, {1});
       },
       {"", i_teil, i_teil}},
      // One real pole and a double undamped pair: row 3 misses its second real pole.
      {"ein_reeller_pol", [] {
         pt1_kette_setzen({3});
         block_mit_nullen_setzen(8, 15, {0.25L, 0, 0.25L});
         block_mit_nullen_setzen(9, 15, {0.25L, 0, 0.25L});
       },
       {"", "", "NICHT  >= 2  REELLE POLSTELLEN ZUR KOMPENSATION !"}},
      {"grad_3", [] { pt1_kette_setzen({3, 2, 1}); },
       {"NENNERGRAD [ =3 ] >= ZÄHLERGRAD [ =0 ] + 4   :   HIER NICHT ERFÜLLT !", "",
        "NENNERGRAD [ =3 ] >= ZÄHLERGRAD [ =0 ] + 4   :   HIER NICHT ERFÜLLT !"}},
      // Two pairs and no real pole.
      {"kein_reeller_pol", [] {
         einstellregel_rahmen_setzen();
         block_mit_nullen_setzen(7, 15, {0.25L, 0, 0.25L});
         block_mit_nullen_setzen(8, 15, {1, 1, 1});
       },
       {"KEINE REELLE POLSTELLE ZUR KOMPENSATION !", "KEINE REELLE POLSTELLE ZUR KOMPENSATION !",
        "NICHT  >= 2  REELLE POLSTELLEN ZUR KOMPENSATION !"}},
  };
  for (const fall& f : faelle) {
    f.setzen();
    analysieren();
    for (int k = 1; k <= 3; ++k) {
      const std::vector<std::string> rot = dynkomp_reell_verweigerung(k);
      if (f.dritte_zeile[k - 1].empty()) {
        EXPECT_TRUE(rot.empty()) << f.name << k;
        continue;
      }
      ASSERT_EQ(rot.size(), 3u) << f.name << k;
      EXPECT_EQ(rot[0], "HIER IST   K E I N  " + dynkomp_reell_name(k) + " - REGLER   MÖGLICH: ");
      EXPECT_EQ(rot[2], f.dritte_zeile[k - 1]) << f.name << k;
    }
  }
}

TEST_F(Dynkomp, UnerreichbarerPhasenrandVerweigertNurDieZeileMitIntegrator) {
  pt1_kette_setzen({10, 2, 1, 0.5L});
  analysieren();
  phi_rand = 90;
  const Tdynkomp_ziel z = dynkomp_modus("dynkomp_reell_phird");
  extended kp = 0;
  bool fehler = true;
  // Row 1 crosses −90° where atan 2ω + atan ω + atan 0.5ω = 90°: ω = 1/√3.5 (the PT3's second Routh term),
  // |L| = 1/√((1 + 4/3.5)(1 + 1/3.5)(1 + 0.25/3.5)).
  ASSERT_TRUE(dynkomp_reell_zeile_rechnen(1, z, kp, fehler));
  const extended w2 = 1 / 3.5L;
  nahe(kp, std::sqrt((1 + 4 * w2) * (1 + w2) * (1 + 0.25L * w2)), "row 1");
  for (int k = 2; k <= 3; ++k) {
    EXPECT_FALSE(dynkomp_reell_zeile_rechnen(k, z, kp, fehler)) << k;
    EXPECT_FALSE(fehler) << k;
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  const std::vector<std::string> rot = dynkomp_unerreichbar_zeilen("PI a", z);
  EXPECT_EQ(rot[1], "DER AUFGETRENNTE REGELKREIS ERREICHT DIE PHASE  -90.000 °  BEI KEINER FREQUENZ :");
}

// ---- Complex-pair rule --------------------------------------------------------------------------------------

TEST_F(Dynkomp, KomplexesPaarWirdKompensiertUndSkaliert) {
  struct fall {
    const char* name;
    const char* regel;
    extended faktor, phi, f;
  };
  // Plant 1/((s² + 0.2s + 1)(1 + s)(1 + 0.5s)); the compensated loop is f/(s(1 + s)(1 + 0.5s)).
  const std::vector<fall> faelle = {
      {"faktor_2", "dynkomp_kompl_ard_faktor", 2, 0, 1.5L},
      {"phi_60", "dynkomp_kompl_phird", 1, 60, 0.38872155318180727551L},
  };
  for (int hz = 0; hz <= 1; ++hz) {
    for (const fall& f : faelle) {
      frequenz_in_hz = hz;
      strecke_grad6_setzen({1}, {1, 1.7L, 1.8L, 1.6L, 0.5L});
      analysieren();
      const Tdynkomp_paar p = dynkomp_kompl_paar_waehlen();
      ASSERT_TRUE(p.rot.empty()) << f.name;
      nahe(p.sigma, -0.1L, "sigma", 1e-12L);
      nahe(p.omega, std::sqrt(0.99L), "omega", 1e-12L);
      a_rand_faktor = f.faktor;
      phi_rand = f.phi;
      const Tdynkomp_ziel z = dynkomp_modus(f.regel);
      extended kp = 0, ki = 0, kd = 0;
      bool fehler = true;
      ASSERT_TRUE(dynkomp_kompl_rechnen(p, z, kp, ki, kd, fehler)) << f.name;
      // Before scaling Kd 1, Kp 0.2, Ki 1: the controller numerator is the plant's complex factor.
      nahe(kd, f.f, f.name);
      nahe(kp, 0.2L * f.f, f.name);
      nahe(ki, f.f, f.name);
    }
  }
}

TEST_F(Dynkomp, KomplexesPaarAuswahlUndVerweigerungen) {
  struct fall {
    const char* name;
    std::function<void()> setzen;
    std::string zweite_zeile;  // empty: a pair is chosen
    extended sigma, omega;
  };
  const std::vector<fall> faelle = {
      // (s² + 0.2s + 1)(s² + s + 4)(1 + s)(1 + 0.5s): −Re/Im 0.1005 beats 0.258.
      {"zwei_paare", [] { strecke_grad6_setzen({1}, {4, 7.8L, 9.9L, 9.9L, 5.4L, 2.1L, 0.5L}); }, "", -0.1L,
       std::sqrt(0.99L)},
      // The same with the factors swapped into the blocks' order: still the weaker damped pair.
      {"zwei_paare_blöcke", [] {
         pt1_kette_setzen({1, 0.5L});
         block_mit_nullen_setzen(9, 15, {0.25L, 0.25L, 0.25L});  // 1/(s² + s + 4)
         block_mit_nullen_setzen(10, 15, {1, 0.2L, 1});          // 1/(s² + 0.2s + 1)
       },
       "", -0.1L, std::sqrt(0.99L)},
      // (s² + 0.2s + 1)²(1 + s)(1 + 0.5s): a double pair.
      {"doppelpaar", [] {
         pt1_kette_setzen({1, 0.5L});
         block_mit_nullen_setzen(9, 15, {1, 0.2L, 1});
         block_mit_nullen_setzen(10, 15, {1, 0.2L, 1});
       },
       "MEHRFACHES KONJUGIERT-KOMPLEXES POLPAAR.", 0, 0},
      // (s² + 1)(1 + s)(1 + 2s): the only pair on the imaginary axis.
      {"achse", [] {
         pt1_kette_setzen({1, 2});
         block_mit_nullen_setzen(9, 15, {1, 0, 1});
       },
       "KEIN KONJUGIERT KOMPLEXES POLPAAR.", 0, 0},
      // (s² − 0.2s + 1)(1 + s)(1 + 0.5s): a pair on the right is not compensated.
      {"rechts", [] {
         pt1_kette_setzen({1, 0.5L});
         block_mit_nullen_setzen(9, 15, {1, -0.2L, 1});
       },
       "KEIN KONJUGIERT KOMPLEXES POLPAAR.", 0, 0},
      {"nur_reell", [] { pt1_kette_setzen({1, 2, 3, 4}); }, "KEIN KONJUGIERT KOMPLEXES POLPAAR.", 0, 0},
      {"i_anteil", [] {
         pt1_kette_setzen({1, 0.5L});
         block_mit_nullen_setzen(9, 15, {1, 0.2L, 1});
         block_mit_nullen_setzen(10, 3, {1});
       },
       "EINEN I- ANTEIL.", 0, 0},
      {"grad_3", [] {
         pt1_kette_setzen({1});
         block_mit_nullen_setzen(8, 15, {1, 0.2L, 1});
       },
       "ZU FORDERN IST    NENNERGRAD >= ZÄHLERGRAD + 4", 0, 0},
  };
  for (const fall& f : faelle) {
    f.setzen();
    analysieren();
    const Tdynkomp_paar p = dynkomp_kompl_paar_waehlen();
    if (f.zweite_zeile.empty()) {
      EXPECT_TRUE(p.rot.empty()) << f.name;
      nahe(p.sigma, f.sigma, f.name, 1e-10L);
      nahe(p.omega, f.omega, f.name, 1e-10L);
      continue;
    }
    ASSERT_EQ(p.rot.size(), 4u) << f.name;
    EXPECT_EQ(p.rot[1], f.zweite_zeile) << f.name;
  }
  pt1_kette_setzen({1});
  block_mit_nullen_setzen(8, 15, {1, 0.2L, 1});
  analysieren();
  EXPECT_EQ(dynkomp_kompl_paar_waehlen().rot[2], "AKTUELLE WERTE    NENNERGRAD = 3  ;  ZÄHLERGRAD = 0");
}

}  // namespace
