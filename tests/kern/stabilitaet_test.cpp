// The Routh stability test: verdicts and measure on chosen polynomials and on the loop's transfer function.
#include "darstellung/Uallgemein_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modell/Urechne.h"
#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

Tmp_polynom polynom(const std::vector<extended>& k) {
  Tmp_polynom p;
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < k.size(); ++i) extended_in_mp(p[static_cast<long>(i)], k[i]);
  return p;
}

class Stabilitaet : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
};

struct fall {
  const char* was;
  std::vector<extended> koeffizienten;  // from s^0 upward
  Tbyte stabil;                         // both routines
  extended mass;
};

// Hand derivations of the Routh scheme on the monic polynomial; the measure is the largest max(q, 1/q) of
// the ratios of consecutive first-column elements.
const std::vector<fall> faelle = {
    {"s + 1", {1, 1}, 1, 1},
    {"s^2 - s + 1", {1, -1, 1}, 0, 1e100L},
    {"s^3 + s^2 + 2s + 8: 2 - 8 < 0", {8, 2, 1, 1}, 0, 1e100L},
    {"s^3 + 2s^2 + 2s + 1: ratios 1/2, 4/3, 3/2", {1, 2, 2, 1}, 1, 2},
    {"constant", {5}, 1, -1e100L},
    {"2s + 4, normalised to s + 2", {4, 2}, 1, 2},
    {"s: root at the origin", {0, 1}, 0, 1e100L},
    // (s + 1)^3 + K: first column 1, 3, (8 - K)/3, 1 + K; stable for K < 8. K = 7: ratios 1/3, 9, 1/24.
    {"(s + 1)^3 + 7", {8, 3, 3, 1}, 1, 24},
    {"(s + 1)^3 + 8", {9, 3, 3, 1}, 0, 1e100L},
    {"(s + 1)^3 + 9", {10, 3, 3, 1}, 0, 1e100L},
    {"s^4 + 2s^3 + 3s^2 + 2s + 1 = (s^2 + s + 1)^2: ratios 1/2, 1, 2, 1", {1, 2, 3, 2, 1}, 1, 2},
    {"negative leading coefficient: -(s + 1)", {-1, -1}, 1, 1},
};

void pruefen(Tbyte stabil, extended mass, const fall& f) {
  EXPECT_EQ(stabil, f.stabil);
  if (f.mass == 1e100L || f.mass == -1e100L)
    EXPECT_EQ(mass, f.mass);
  else
    EXPECT_LE(std::fabs(mass - f.mass), 1e-15L) << static_cast<double>(mass);
}

}  // namespace

TEST_F(Stabilitaet, RouthUrteilUndMass) {
  meldungs_rekorder_aktiv aktiv;
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Tmp_polynom p = polynom(f.koeffizienten);
    extended mass = 0;
    const Tbyte allgemein = stabilitaet_routh_pruefen(p, mass);
    pruefen(allgemein, mass, f);
    uebertragungsfunktion_nenner = p;
    stabilitaetsmass = 0;
    const Tbyte regelkreis = regelkreis_stabilitaet_pruefen();
    pruefen(regelkreis, stabilitaetsmass, f);
    EXPECT_TRUE(uebertragungsfunktion_nenner == p);
  }
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Stabilitaet, KonstanterKoeffizientUnterDerSchwelle) {
  // s + 1e-60: the general test only sees the ratio 1e60 (below 1e100) and accepts; the loop's test
  // rejects A[0] below 1e-57 directly.
  const Tmp_polynom p = polynom({1e-60L, 1});
  extended mass = 0;
  EXPECT_EQ(stabilitaet_routh_pruefen(p, mass), 1);
  EXPECT_LE(std::fabs(mass / 1e60L - 1), 1e-15L) << static_cast<double>(mass);
  uebertragungsfunktion_nenner = p;
  EXPECT_EQ(regelkreis_stabilitaet_pruefen(), 0);
  EXPECT_EQ(stabilitaetsmass, 1e100L);
}

TEST_F(Stabilitaet, NullpolynomMeldetDenKehrwertUndGiltAlsStabil) {
  meldungs_rekorder_aktiv aktiv;
  extended mass = 0;
  EXPECT_EQ(stabilitaet_routh_pruefen(polynom({}), mass), 1);
  EXPECT_EQ(mass, -1e100L);
  ASSERT_EQ(aktiv.rekorder.eintraege.size(), 1u);
  EXPECT_NE(aktiv.rekorder.eintraege[0].text.find(">MP_INV<"), std::string::npos);
  EXPECT_EQ(mp_fehlercode, 102);
}

TEST_F(Stabilitaet, RegelkreisNachDemNennerDerGewaehltenUebertragungsfunktion) {
  // Controller P with gain K, plant three PT1 with T1 = 1: characteristic polynomial (s + 1)^3 + K.
  // A reference filter with its pole in the right half-plane, 1 / (1 - s), enters the verdict for input W
  // only, because the denominator of W's transfer function carries the filter's denominator.
  struct kreis_fall {
    extended k;
    Tbyte eingang;
    Tbyte stabil;
    extended mass;
  };
  const kreis_fall kreis_faelle[] = {
      {7, 2, 1, 24}, {8, 2, 0, 1e100L}, {9, 2, 0, 1e100L}, {7, 1, 0, 1e100L}, {7, 3, 1, 24},
  };
  for (const kreis_fall& f : kreis_faelle) {
    SCOPED_TRACE("K " + std::to_string(static_cast<double>(f.k)) + " input " + std::to_string(f.eingang));
    globale_vorgaben_setzen();
    block_daten[5].typ = 13;
    block_daten[5].par[1] = 1;
    block_daten[5].par[2] = -1;
    block_daten[6].typ = 2;
    block_daten[6].par[1] = f.k;
    for (long i = 7; i <= 9; ++i) {
      block_daten[i].typ = 13;
      block_daten[i].par[1] = 1;
      block_daten[i].par[2] = 1;
    }
    alle_teilpolynome_berechnen();
    ASSERT_TRUE(uebertragungsfunktion_berechnen(1, f.eingang, 4, uebertragungsfunktion_zaehler,
                                                uebertragungsfunktion_nenner));
    EXPECT_EQ(regelkreis_stabilitaet_pruefen(), f.stabil);
    if (f.stabil)
      EXPECT_LE(std::fabs(stabilitaetsmass - f.mass), 1e-15L) << static_cast<double>(stabilitaetsmass);
    else
      EXPECT_EQ(stabilitaetsmass, f.mass);
  }
}
