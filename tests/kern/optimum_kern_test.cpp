// The optimiser without windows: the vector of controller and filter, the objectives of overshoot and settling
// time, the pattern search on analytic objectives and the overshoot task of a P controller run to the end.
#include "reglerentwurf/Uoptimum_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Optimum : public optimum_test {};

// ---- Vector ------------------------------------------------------------------------------------------------

struct vektor_fall {
  const char* name;
  Tbyte typ;
  std::vector<extended> par;
  Tbyte p, i, d;                  // expected slots
  std::vector<extended> vektor;   // expected opt_vektor[1 … anzahl]
  Tbyte typ_zurueck;              // the type after the write-back
  bool geaendert;
  std::vector<extended> zurueck;  // block parameters after the write-back
};

TEST_F(Optimum, VektorAusJedemReglertypUndZurueck) {
  const std::vector<vektor_fall> faelle = {
      {"P", 2, {3}, 1, 0, 0, {3}, 2, false, {3}},
      {"I", 3, {0.5L}, 0, 1, 0, {0.5L}, 3, false, {0.5L}},
      // PI a Kp(1 + 1/(Tn s)): I gain Kp/Tn; back Tn = vP/vI.
      {"PI a", 4, {2, 4}, 1, 2, 0, {2, 0.5L}, 4, false, {2, 4}},
      {"PI b", 5, {2, 3, 0.5L}, 1, 2, 0, {6, 1}, 5, false, {1, 6, 1}},
      {"DT 1", 6, {0.7L, 0}, 0, 0, 1, {0.7L}, 6, false, {0.7L, 0}},
      {"PDT1 a", 7, {2, 3, 0}, 1, 0, 2, {2, 6}, 7, false, {2, 3, 0}},
      {"PDT1 b", 8, {2, 3, 1, 0}, 1, 0, 2, {6, 2}, 8, false, {1, 6, 2, 0}},
      {"PID b", 9, {2, 1, 0.25L, 0.5L}, 1, 2, 3, {2, 0.5L, 1}, 9, false, {1, 2, 0.5L, 1}},
      // PID a Kp(1 + 1/(Tn s) + Tv s) = Kp(1 + Tv/Tn) + Kp/(Tn s) + Kp Tv s: 2·1.25, 0.5, 2.
      {"PID a", 10, {2, 4, 1}, 1, 2, 3, {2.5L, 0.5L, 2}, 9, true, {1, 2.5L, 0.5L, 2}},
      {"PIDT1 b", 11, {2, 1, 1, 1, 0}, 1, 2, 3, {2, 2, 2}, 11, false, {1, 2, 2, 2, 0}},
      {"PIDT1 a", 12, {1, 2, 2, 0}, 1, 2, 3, {2, 0.5L, 2}, 9, true, {1, 2, 0.5L, 2}},
      {"PIDT1 c", 22, {0.5L, 4, 2, 6, 0}, 1, 2, 3, {2, 1, 3}, 22, false, {1, 2, 1, 3, 0}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    block_mit_nullen_setzen(6, f.typ, f.par);
    opt_vektor.fuellen(7);
    Tbyte anzahl = 99;
    regler_vektor_aufbauen(anzahl);
    EXPECT_EQ(anzahl, f.vektor.size());
    EXPECT_EQ(opt_index_p, f.p);
    EXPECT_EQ(opt_index_i, f.i);
    EXPECT_EQ(opt_index_d, f.d);
    for (long k = 1; k <= opt_vektor_platz; ++k) {
      const extended soll = k <= static_cast<long>(f.vektor.size()) ? f.vektor[k - 1] : 0;
      EXPECT_NEAR(static_cast<double>(opt_vektor[k]), static_cast<double>(soll), 1e-15) << "slot " << k;
    }
    regler_sichern();
    // The installer: a PID b with Kr 1 and the gains of the parallel form; name and count unchanged.
    const Tblock_daten vorher = block_daten[6];
    regler_vektor_einsetzen();
    EXPECT_EQ(block_daten[6].typ, 9);
    EXPECT_EQ(block_daten[6].name, vorher.name);
    EXPECT_EQ(block_daten[6].anzahl, vorher.anzahl);
    EXPECT_EQ(block_daten[6].par[1], 1);
    const auto slot = [](Tbyte i) { return i > 0 ? opt_vektor[i] : extended{0}; };
    EXPECT_EQ(block_daten[6].par[2], slot(f.p));
    EXPECT_EQ(block_daten[6].par[3], slot(f.i));
    EXPECT_EQ(block_daten[6].par[4], slot(f.d));
    bool geaendert = !f.geaendert;
    regler_vektor_zurueck(gesichert_regler_typ, geaendert);
    EXPECT_EQ(geaendert, f.geaendert);
    EXPECT_EQ(block_daten[6].typ, f.typ_zurueck);
    EXPECT_EQ(block_daten[6].anzahl, typ_katalog[f.typ_zurueck].anzpar);
    EXPECT_EQ(block_daten[6].name, kurztext(typ_katalog[f.typ_zurueck].typ, laenge_blockname));
    for (long k = 1; k <= 15; ++k) {
      const extended soll = k <= static_cast<long>(f.zurueck.size()) ? f.zurueck[k - 1] : 0;
      EXPECT_NEAR(static_cast<double>(block_daten[6].par[k]), static_cast<double>(soll), 1e-15) << "par " << k;
    }
  }
}

TEST_F(Optimum, NullVerstaerkungBleibtInDerBForm) {
  // PI a whose I gain and PDT1 a whose P gain came out 0: Tn = vP/vI and Tv = vD/vP have no value.
  struct fall {
    Tbyte typ;
    std::vector<extended> par;
    Tbyte slot_null;
    Tbyte typ_zurueck;
    std::vector<extended> zurueck;
  };
  for (const fall& f : std::vector<fall>{{4, {2, 4}, 2, 5, {1, 2, 0}}, {7, {2, 3, 0}, 1, 8, {1, 0, 6, 0}}}) {
    SCOPED_TRACE(static_cast<int>(f.typ));
    block_mit_nullen_setzen(6, f.typ, f.par);
    Tbyte anzahl = 0;
    regler_vektor_aufbauen(anzahl);
    regler_sichern();
    opt_vektor[f.slot_null] = 0;
    bool geaendert = false;
    regler_vektor_zurueck(gesichert_regler_typ, geaendert);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(block_daten[6].typ, f.typ_zurueck);
    for (long k = 1; k <= static_cast<long>(f.zurueck.size()); ++k) EXPECT_EQ(block_daten[6].par[k], f.zurueck[k - 1]);
    for (long k = 1; k <= 15; ++k) EXPECT_TRUE(std::isfinite(block_daten[6].par[k]));
  }
}

TEST_F(Optimum, FilterVektorMitErsatzFuerNullzeitkonstanten) {
  block_mit_nullen_setzen(5, 15, {2, 0, 0});
  Tbyte anzahl = 0;
  fuefi_vektor_aufbauen(anzahl);
  EXPECT_EQ(anzahl, 2);
  EXPECT_EQ(block_daten[5].par[2], 0.1L);
  EXPECT_EQ(block_daten[5].par[3], 0.1L);
  EXPECT_EQ(opt_vektor[1], 0.1L);
  EXPECT_EQ(opt_vektor[2], 0.1L);
  opt_vektor[1] = 0.3L;
  opt_vektor[2] = 0.02L;
  fuefi_vektor_einsetzen();
  EXPECT_EQ(block_daten[5].typ, 15);
  EXPECT_EQ(block_daten[5].par[1], 1);  // the filter's gain is 1 in the optimisation
  EXPECT_EQ(block_daten[5].par[2], 0.3L);
  EXPECT_EQ(block_daten[5].par[3], 0.02L);

  block_mit_nullen_setzen(5, 13, {3, 0.5L});
  fuefi_vektor_aufbauen(anzahl);
  EXPECT_EQ(anzahl, 1);
  EXPECT_EQ(opt_vektor[1], 0.5L);
  opt_vektor[1] = 1.5L;
  fuefi_vektor_zurueck();
  EXPECT_EQ(block_daten[5].par[1], 1);
  EXPECT_EQ(block_daten[5].par[2], 1.5L);
  EXPECT_EQ(block_daten[5].par[3], 0);
}

// ---- Stability check ---------------------------------------------------------------------------------------

TEST_F(Optimum, InstabilerKreisMeldetUndStelltWiederHer) {
  // P on 1/(1 + s)³ is unstable above Kp = 8 (Routh: 3·3 > 1 + Kp).
  strecke_pt3_gleich_setzen();
  block_mit_nullen_setzen(6, 4, {10, 2});
  block_mit_nullen_setzen(5, 13, {1, 0.5L});
  regler_sichern();
  fuehrungsfilter_sichern();
  Tbyte anzahl = 0;
  regler_vektor_aufbauen(anzahl);
  opt_zustand = 111;
  std::uint16_t aufrufe = 0;
  // The installed PID b 10 + 5/s is unstable too: the objective has no value.
  EXPECT_EQ(zielfunktion(3, aufrufe), opt_kein_wert);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  block_daten[5].par[2] = 9;
  for (bool zu_beginn : {true, false}) {
    meldungen.rekorder.leeren();
    EXPECT_FALSE(opt_stabil_pruefen(zu_beginn));
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_NE(meldungen.rekorder.eintraege[0].text.find(zu_beginn ? "KANN DESHALB NICHT GESTARTET" : "WIRD DESHALB ABGEBROCHEN"),
              std::string::npos);
    EXPECT_EQ(block_daten[6].typ, 4);
    EXPECT_EQ(block_daten[6].par[1], 10);
    EXPECT_EQ(block_daten[6].par[2], 2);
    EXPECT_EQ(block_daten[6].par[3], 0);
    EXPECT_EQ(block_daten[5].par[2], 0.5L);
  }
}

// ---- Objectives --------------------------------------------------------------------------------------------

// The I controller Ki = 1 on the plant 1 closes to 1/(1 + s) from W (1 − e^−t) and to s/(1 + s) from Z1 (e^−t):
// both enter their band ±eps about 1 and about 0 at t = ln(1/eps).
TEST_F(Optimum, AusregelzeitUmEinsFuerFuehrungUmNullFuerStoerung) {
  block_mit_nullen_setzen(6, 3, {1});
  struct fall {
    std::int32_t zustand;
    Tbyte eingang;
    extended eps;
  };
  const extended dt = zeit_max / (anzahl_zeitpunkte - 1);
  for (const fall& f : std::vector<fall>{{112, 1, 0.05L}, {122, 2, 0.05L}, {112, 1, 0.002L}, {122, 2, 0.2L}}) {
    SCOPED_TRACE(f.zustand);
    eingang_nr = f.eingang;
    ziel_eps_anteil = f.eps;
    const extended t = ziel_ausregelzeit(f.zustand);
    const extended grenze = std::log(1 / f.eps);
    EXPECT_GE(t, grenze - 1e-9L);
    EXPECT_LT(t - dt, grenze);
  }
  // The P controller Kp 1 on the plant 1 settles at 1/2, never in the band about 1: not settled, 2·zeit_max.
  block_mit_nullen_setzen(6, 2, {1});
  eingang_nr = 1;
  EXPECT_EQ(ziel_ausregelzeit(112), 2 * zeit_max);
}

TEST_F(Optimum, UeberschwingenGegenGeschlosseneForm) {
  // P Kp on 1/((1 + s)(1 + 2s)): 2s² + 3s + 1 + Kp, ζ = 3/(2·√(2(1 + Kp))), overshoot exp(−πζ/√(1 − ζ²)).
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {3});
  ziel_ueberschwingen_anteil = 0.1L;
  const extended zeta = 3 / (2 * std::sqrt(2 * 4.0L));
  const extended ue = std::exp(-3.14159265358979323846L * zeta / std::sqrt(1 - zeta * zeta));
  const extended v = ziel_ueberschwingen(111);
  EXPECT_NEAR(static_cast<double>(std::sqrt(v)), static_cast<double>(ue - 0.1L), 2e-4);
  // The largest value after a disturbance step at the plant input (final value 1/(1 + Kp)) against m.
  eingang_nr = 2;
  ziel_regelfehler_anteil = 0.8L;
  const extended m = ziel_ueberschwingen(121);
  EXPECT_GT(m, 0);
  EXPECT_LT(std::sqrt(m), 0.8L);
  EXPECT_EQ(ziel_ueberschwingen(113), opt_kein_wert);
}

TEST_F(Optimum, UeberschwingenOhneEndwertGibtKeinenWert) {
  // A DT1 controller Kd s on 1/(1 + s): W to X is s/(1 + 2s), final value 0.
  pt1_kette_setzen({1});
  block_mit_nullen_setzen(6, 6, {1, 0});
  EXPECT_EQ(ziel_ueberschwingen(111), opt_kein_wert);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// ---- Pattern search on analytic objectives -------------------------------------------------------------------

struct analytisch {
  std::function<extended(const Tziel_parameter&)> g;
  int aufrufe = 0;
};

Tzielfunktion als_ziel(analytisch& a, int n) {
  Tzielfunktion z;
  z.n = n;
  z.daten = &a;
  z.f = [](const Tziel_parameter& x, void* d, extended& w) -> Tbefund {
    auto& an = *static_cast<analytisch*>(d);
    ++an.aufrufe;
    w = an.g(x);
    return {};
  };
  return z;
}

// Five calls in a row, as the menu runs them; each call within 1 + 28·n evaluations.
void fuenf_laeufe(analytisch& a, int n) {
  for (int lauf = 1; lauf <= 5; ++lauf) {
    a.aufrufe = 0;
    EXPECT_TRUE(opt_suchen(als_ziel(a, n)));
    EXPECT_EQ(opt_aufrufe, a.aufrufe);
    EXPECT_LE(opt_aufrufe, 1 + 28 * n) << "run " << lauf;
  }
}

TEST_F(Optimum, MusterSucheFindetDieMinimaAnalytischerZiele) {
  analytisch quadrat{[](const Tziel_parameter& x) {
    return (x[1] - 3) * (x[1] - 3) + 10 * (x[2] + 1) * (x[2] + 1);
  }};
  opt_vektor[1] = 1;
  opt_vektor[2] = 1;
  fuenf_laeufe(quadrat, 2);
  EXPECT_NEAR(static_cast<double>(opt_vektor[1]), 3, 1e-3);
  EXPECT_NEAR(static_cast<double>(opt_vektor[2]), -1, 1e-3);
  EXPECT_EQ(opt_wert_aktuell, quadrat.g({{opt_vektor[1], opt_vektor[2]}}));
  EXPECT_EQ(opt_vektor[3], 0);  // slots above n are not touched

  // From 0 every scale is 1e-4.
  analytisch eins{[](const Tziel_parameter& x) { return (x[1] - 2) * (x[1] - 2); }};
  opt_vektor.fuellen(0);
  fuenf_laeufe(eins, 1);
  EXPECT_NEAR(static_cast<double>(opt_vektor[1]), 2, 1e-3);
}

TEST_F(Optimum, MusterSucheOhneParameterUndAufFlachemZiel) {
  analytisch konstant{[](const Tziel_parameter&) { return extended{4}; }};
  opt_vektor[1] = 1.5L;
  opt_vektor[2] = -2;
  EXPECT_TRUE(opt_suchen(als_ziel(konstant, 0)));
  EXPECT_EQ(opt_aufrufe, 1);
  EXPECT_EQ(opt_wert_start, 4);
  fuenf_laeufe(konstant, 2);
  EXPECT_EQ(opt_vektor[1], 1.5L);
  EXPECT_EQ(opt_vektor[2], -2);

  // A value that is no number counts as the sentinel, never as a good point.
  analytisch loch{[](const Tziel_parameter& x) {
    return x[1] > 1.05L ? std::nan("") : (x[1] - 2) * (x[1] - 2);
  }};
  opt_vektor[1] = 1;
  fuenf_laeufe(loch, 1);
  EXPECT_LE(opt_vektor[1], 1.05L);
  EXPECT_GE(opt_vektor[1], 1);

  // A start without value: no search, the vector unchanged.
  analytisch kaputt;
  Tzielfunktion z = als_ziel(kaputt, 1);
  z.f = [](const Tziel_parameter&, void*, extended& w) -> Tbefund {
    w = 0;
    return Tbefund{Tstatus::nullstellen_fehler};
  };
  opt_vektor[1] = 1;
  EXPECT_FALSE(opt_suchen(z));
  EXPECT_EQ(opt_aufrufe, 1);
  EXPECT_EQ(opt_vektor[1], 1);
}

// ---- The overshoot task to the end -------------------------------------------------------------------------

TEST_F(Optimum, UeberschwingenErreichtDasAbgetasteteOptimum) {
  // The optimum of the objective as sampled on 0 … 30 at 701 points, the root of the sampled overshoot minus its
  // target in 30 digits (tests/kern/optimum_kern_referenz.py). The five runs reach it to 1e-5: each later run
  // goes on at the step width the previous one ended with, where a fresh start at the full width only repeats
  // the first run (the P controller: 0.16 % off), and a run whose last cycle did not move goes on at that width
  // too (the filters: at full width runs 2 … 5 repeated run 1, 0.038 % and 0.013 % off).
  struct fall {
    const char* name;
    std::function<void()> regelkreis;
    std::int32_t zustand;
    extended ziel, optimum;
  };
  const std::vector<fall> faelle = {
      // P Kp on 1/((1 + s)(1 + 2s)), ü = 10 %: the continuous optimum is Kp = 2.21921 (ζ with
      // exp(−πζ/√(1 − ζ²)) = 0.1).
      {"P", [] { block_mit_nullen_setzen(6, 2, {1}); }, 111, 0.1L, 2.2195790524298637L},
      // A PT1 filter T1 (from 0.5) before the I controller 0.3 on the same plant, ü = 5 %: the loop
      // 0.3/((1 + T1 s)(2s³ + 3s² + s + 0.3)).
      {"PT1-Filter vor I", [] {
         block_mit_nullen_setzen(6, 3, {0.3L});
         block_mit_nullen_setzen(5, 13, {1, 0.5L});
       }, 201, 0.05L, 3.95636846698608544877L},
      // The same before the PI b Kp 3, Ki 1: (3s + 1)/((1 + T1 s)(2s³ + 3s² + 4s + 1)).
      {"PT1-Filter vor PI b", [] {
         block_mit_nullen_setzen(6, 5, {1, 3, 1});
         block_mit_nullen_setzen(5, 13, {1, 0.5L});
       }, 201, 0.05L, 0.775083682636179277075L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    pt1_kette_setzen({1, 2});
    f.regelkreis();
    ziel_ueberschwingen_anteil = f.ziel;
    opt_zustand = f.zustand;
    const bool regler_aufgabe = f.zustand < 200;
    regler_sichern();
    fuehrungsfilter_sichern();
    if (regler_aufgabe)
      regler_vektor_aufbauen(opt_anzahl);
    else
      fuefi_vektor_aufbauen(opt_anzahl);
    ASSERT_EQ(opt_anzahl, 1);
    std::uint16_t a = 0;
    opt_wert_vorher = zielfunktion(3, a);
    for (int lauf = 1; lauf <= 5; ++lauf) {
      bool stabil = false;
      opt_verfahren(opt_anzahl, 3, stabil);
      ASSERT_TRUE(stabil);
      EXPECT_LE(opt_aufrufe, 1 + 28);
    }
    EXPECT_NEAR(static_cast<double>(opt_vektor[1] / f.optimum - 1), 0, 1e-5);
    // The loop as it stands is the one of the returned point: its overshoot is the target.
    EXPECT_EQ(regler_aufgabe ? block_daten[6].par[2] : block_daten[5].par[2], opt_vektor[1]);
    const extended e = mp_in_extended(uebertragungsfunktion_zaehler[0]) / mp_in_extended(uebertragungsfunktion_nenner[0]);
    EXPECT_NEAR(static_cast<double>((wert_max - e) / e), static_cast<double>(f.ziel), 1e-6);
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
    if (regler_aufgabe) {
      bool geaendert = true;
      regler_vektor_zurueck(gesichert_regler_typ, geaendert);
      EXPECT_FALSE(geaendert);
      EXPECT_EQ(block_daten[6].typ, 2);
      EXPECT_EQ(block_daten[6].par[1], opt_vektor[1]);
    }
  }
}

TEST_F(Optimum, AusregelzeitBehaeltDieVorzeichenDerVerstaerkungen) {
  // PID b (Kp 1, Ki 0.2, Kd 0.5) on four PT1 T = 1, 0.5, 0.25, 0.125, band ±5 %, five runs: settling time
  // 20.657 at the start; Nelder–Mead from the same start on the same sampled objective reaches 1.3714 with
  // all gains positive (tests/kern/optimum_kern_referenz.py). The search keeps every gain's sign (without
  // that it wrote back Kd = −0.157 and ended at 5.06) and ends no later than that reference.
  pt1_kette_setzen({1, 0.5L, 0.25L, 0.125L});
  block_mit_nullen_setzen(6, 9, {1, 1, 0.2L, 0.5L});
  opt_zustand = 112;
  ziel_eps_anteil = 0.05L;
  regler_sichern();
  fuehrungsfilter_sichern();
  regler_vektor_aufbauen(opt_anzahl);
  std::uint16_t a = 0;
  EXPECT_NEAR(static_cast<double>(zielfunktion(4, a)), 20.657142857142857, 1e-9);
  for (int lauf = 1; lauf <= 5; ++lauf) {
    bool stabil = false;
    opt_verfahren(opt_anzahl, 4, stabil);
    ASSERT_TRUE(stabil);
    for (int i = 1; i <= 3; ++i) EXPECT_GT(opt_vektor[i], 0) << "run " << lauf << ", slot " << i;
  }
  EXPECT_LE(opt_wert_aktuell, 1.3714285714285714L + 1e-12L);
  bool geaendert = true;
  regler_vektor_zurueck(gesichert_regler_typ, geaendert);
  EXPECT_EQ(block_daten[6].typ, 9);
  for (long k = 1; k <= 4; ++k) EXPECT_GT(block_daten[6].par[k], 0) << k;
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Optimum, VorzeichenHaltenUndWeitenWeitergeben) {
  // (x1 + 2)² + (x2 − 3)²: free, the minimum (−2, 3); with the signs kept x1 cannot leave its side and ends
  // at 0, the boundary of its half, while x2 is free to reach 3.
  analytisch quadrat{[](const Tziel_parameter& x) { return (x[1] + 2) * (x[1] + 2) + (x[2] - 3) * (x[2] - 3); }};
  struct fall {
    bool halten;
    extended x1;
  };
  for (const fall f : {fall{false, -2}, fall{true, 0}}) {
    SCOPED_TRACE(f.halten);
    opt_vektor[1] = 1;
    opt_vektor[2] = 1;
    Tsuch_art art;
    art.vorzeichen_halten = f.halten;
    feld<extended, 1, 2> weiten{};
    art.weiten = &weiten;
    Tsuch_art::Tmuster muster;
    art.muster = &muster;
    for (int lauf = 1; lauf <= 10; ++lauf) {
      ASSERT_TRUE(opt_suchen(als_ziel(quadrat, 2), art));
      if (f.halten) {
        EXPECT_GE(opt_vektor[1], 0) << lauf;
      }
      EXPECT_GT(weiten[1], 0);
      EXPECT_GT(weiten[2], 0);
    }
    EXPECT_NEAR(static_cast<double>(opt_vektor[1]), static_cast<double>(f.x1), 1e-6);
    EXPECT_NEAR(static_cast<double>(opt_vektor[2]), 3, 1e-6);
  }
}

TEST_F(Optimum, SucheGibtNurEinenZugelassenenPunktZurueck) {
  // A caller's admission ranks a point it does not admit behind every admitted one: from admitted starts (fixed
  // seed) on (x1 + 2)² + (x2 − 3)², admitted only where x1 >= c, the search returns the best admitted point it
  // evaluated (recorded here), never the raw optimum at x1 = −2 beyond c, and its value in opt_wert_aktuell.
  struct protokoll {
    std::vector<std::pair<std::array<extended, 2>, extended>> zugelassen;
    extended c = 0;
    bool letzte = false;
  };
  static protokoll p;
  std::srand(94u);
  for (int fall = 0; fall < 40; ++fall) {
    p = protokoll{};
    p.c = -1.5L + 3.0L * std::rand() / RAND_MAX;
    opt_vektor.fuellen(0);
    opt_vektor[1] = p.c + 0.1L + 3.0L * std::rand() / RAND_MAX;
    opt_vektor[2] = 0.2L + 5.0L * std::rand() / RAND_MAX;
    SCOPED_TRACE(testing::Message() << "c " << static_cast<double>(p.c) << ", start " << static_cast<double>(opt_vektor[1])
                                    << ", " << static_cast<double>(opt_vektor[2]));
    Tzielfunktion z;
    z.n = 2;
    z.f = [](const Tziel_parameter& x, void*, extended& w) -> Tbefund {
      w = (x[1] + 2) * (x[1] + 2) + (x[2] - 3) * (x[2] - 3);
      p.letzte = x[1] >= p.c;
      if (p.letzte) p.zugelassen.push_back({{x[1], x[2]}, w});
      return {};
    };
    Tsuch_art art;
    art.zulaessig = [] { return p.letzte; };
    ASSERT_TRUE(opt_suchen(z, art));
    ASSERT_FALSE(p.zugelassen.empty());
    const auto bester = std::min_element(p.zugelassen.begin(), p.zugelassen.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_GE(opt_vektor[1], p.c);
    EXPECT_EQ(opt_vektor[1], bester->first[0]);
    EXPECT_EQ(opt_vektor[2], bester->first[1]);
    EXPECT_EQ(opt_wert_aktuell, bester->second);
  }
}

TEST_F(Optimum, SucheUeberFehlschlagendeAuswertungenZeigtNichts) {
  // P Kp 0 gives the transfer function 0 from W, which no curve loop computes: the start has no value, no search
  // follows and no box is shown; the stability check finds the loop it last built (1 + 0 = stable).
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {0});
  opt_zustand = 111;
  regler_sichern();
  fuehrungsfilter_sichern();
  regler_vektor_aufbauen(opt_anzahl);
  bool stabil = false;
  opt_verfahren(opt_anzahl, 3, stabil);
  EXPECT_EQ(opt_aufrufe, 1);
  EXPECT_EQ(opt_vektor[1], 0);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace

namespace {

TEST(OptimumBericht, ZahlFormNachGroesse) {
  const struct {
    extended x;
    const char* text;
  } faelle[] = {
      {12.5L, "12.50000"},         {1500, "1.50000E+003"},    {0.005L, "0.005000000"}, {999.5L, "999.5000"},
      {1000, "1.00000E+003"},      {0.0009L, "9.00000E-004"}, {0.25L, "0.2500000"},    {-3.5L, "-3.500000"},
      {0.05L, "0.05000000"},       {0, "0.00000E+000"},
  };
  for (const auto& f : faelle) EXPECT_EQ(zahl_format_waehlen(f.x), f.text) << static_cast<double>(f.x);
}

}  // namespace

namespace {

TEST_F(Optimum, SucheUeberAbgewieseneGradeZeigtKeineMeldung) {
  // A plant of numerator and denominator degree 20 (lead-lag factors): with Kd = 0 the closed loop has degree
  // 21 and the step transform 22; any Kd ≠ 0 gives the closed loop degree 22 and the step transform 23, which
  // the degree check refuses. The search starts at Kd = 0 and probes Kd = ±1e-4: those evaluations fail
  // silently, and the point returned keeps Kd = 0.
  strecke_grad20_setzen();
  block_mit_nullen_setzen(6, 9, {1, 0.2L, 0.005L, 0});
  zeit_max = 300;
  opt_zustand = 112;
  ziel_eps_anteil = 0.05L;
  regler_sichern();
  fuehrungsfilter_sichern();
  regler_vektor_aufbauen(opt_anzahl);
  ASSERT_EQ(opt_anzahl, 3);
  std::uint16_t a = 0;
  const extended start = zielfunktion(4, a);
  ASSERT_LT(start, opt_kein_wert) << "the start loop must be computable and stable";
  opt_vektor[3] = 1e-4L;
  EXPECT_EQ(zielfunktion(4, a), opt_kein_wert);
  EXPECT_EQ(opt_letzter_befund.status, Tstatus::grad_abgewiesen);
  opt_vektor[3] = 0;
  bool stabil = false;
  opt_verfahren(opt_anzahl, 4, stabil);
  EXPECT_TRUE(stabil);
  EXPECT_EQ(opt_vektor[3], 0);
  EXPECT_LE(opt_wert_aktuell, start);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace
