// The Routh stability test: verdicts and measure on chosen polynomials and on the loop's transfer function.
#include "stabilitaet/U6_Stabil_routh_kern.h"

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

TEST_F(Stabilitaet, KleinerKonstanterKoeffizientIstKeinVorzeichenwechsel) {
  // s + 1e-60 has its root at -1e-60: stable for both routines, the measure the ratio 1e60.
  const Tmp_polynom p = polynom({1e-60L, 1});
  extended mass = 0;
  EXPECT_EQ(stabilitaet_routh_pruefen(p, mass), 1);
  EXPECT_LE(std::fabs(mass / 1e60L - 1), 1e-15L) << static_cast<double>(mass);
  uebertragungsfunktion_nenner = p;
  EXPECT_EQ(regelkreis_stabilitaet_pruefen(), 1);
  EXPECT_LE(std::fabs(stabilitaetsmass / 1e60L - 1), 1e-15L);
}

namespace {

// A product of factors (coefficients from s^0 upward, each to a power), multiplied out in multi-precision
// arithmetic, where every coefficient of these factors is an exact decimal and every product exact.
struct faktor {
  std::vector<extended> koeffizienten;
  int potenz;
};
struct produkt_fall {
  const char* was;
  std::vector<faktor> faktoren;
  Tbyte stabil;
  extended mass;  // stable cases only
};

Tmp_polynom ausmultiplizieren(const std::vector<faktor>& faktoren) {
  Tmp_polynom p = polynom({1});
  for (const faktor& f : faktoren) {
    const Tmp_polynom q = polynom(f.koeffizienten);
    for (int k = 0; k < f.potenz; ++k) EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, q, p));
  }
  return p;
}

// Exact rational Routh on the same products: tests/kern/stabilitaet_referenz.py.
const std::vector<produkt_fall> produkt_faelle = {
    {"(s^2 + 1)(6s^2 + 11s + 1)", {{{1L, 0L, 1L}, 1}, {{1L, 11L, 6L}, 1}}, 0, 0},  // degree 4
    {"(s^2 + 1)(s + 1)^2", {{{1L, 0L, 1L}, 1}, {{1L, 1L}, 2}}, 0, 0},  // degree 4
    {"(s^2 + 1)(s + 1)^4", {{{1L, 0L, 1L}, 1}, {{1L, 1L}, 4}}, 0, 0},  // degree 6
    {"(s^2 + 4)(s^2 + s + 1)^4", {{{4L, 0L, 1L}, 1}, {{1L, 1L, 1L}, 4}}, 0, 0},  // degree 10
    {"(s^2 + 1)(s + 1)^14", {{{1L, 0L, 1L}, 1}, {{1L, 1L}, 14}}, 0, 0},  // degree 16
    {"(s^2 + 1)(s + 1)^20", {{{1L, 0L, 1L}, 1}, {{1L, 1L}, 20}}, 0, 0},  // degree 22
    {"(s^2 + 9)(s + 2)^10(s^2 + s + 3)^5", {{{9L, 0L, 1L}, 1}, {{2L, 1L}, 10}, {{3L, 1L, 1L}, 5}}, 0, 0},  // degree 22
    {"GRAD 6 closed with P 1: (s^2 + 1)(s^4 + 7s^3 + 17s^2 + 17s + 6)", {{{6L, 17L, 23L, 24L, 18L, 7L, 1L}, 1}}, 0, 0},  // degree 6
    {"(s^2 + 1)(s^2 + 4)(s + 1)^2", {{{1L, 0L, 1L}, 1}, {{4L, 0L, 1L}, 1}, {{1L, 1L}, 2}}, 0, 0},  // degree 6
    {"(s^2 + 1)(s^2 + 4)(s + 1)^8", {{{1L, 0L, 1L}, 1}, {{4L, 0L, 1L}, 1}, {{1L, 1L}, 8}}, 0, 0},  // degree 12
    {"(s^2 + 1)(s^2 + 4)(s + 1)^18", {{{1L, 0L, 1L}, 1}, {{4L, 0L, 1L}, 1}, {{1L, 1L}, 18}}, 0, 0},  // degree 22
    {"(s^2 + 1)^2 (s + 2)^18", {{{1L, 0L, 1L}, 2}, {{2L, 1L}, 18}}, 0, 0},  // degree 22
    {"(s^2 + 0.25)(s^2 + 100)(s^2 + 2s + 5)^9", {{{0.25L, 0L, 1L}, 1}, {{100L, 0L, 1L}, 1}, {{5L, 2L, 1L}, 9}}, 0, 0},  // degree 22
    {"(s^2 + 4e-9 s + 1)(s + 1)^4", {{{1L, 4e-9L, 1L}, 1}, {{1L, 1L}, 4}}, 1, 15625000.765625007L},  // degree 6
    {"(s^2 - 4e-9 s + 1)(s + 1)^4", {{{1L, -4e-9L, 1L}, 1}, {{1L, 1L}, 4}}, 0, 0},  // degree 6
    {"(s^2 + 4e-9 s + 1)(s + 1)^12", {{{1L, 4e-9L, 1L}, 1}, {{1L, 1L}, 12}}, 1, 61035.525123639185L},  // degree 14
    {"(s^2 - 4e-9 s + 1)(s + 1)^12", {{{1L, -4e-9L, 1L}, 1}, {{1L, 1L}, 12}}, 0, 0},  // degree 14
    {"(s^2 + 4e-9 s + 1)(s + 1)^20", {{{1L, 4e-9L, 1L}, 1}, {{1L, 1L}, 20}}, 1, 238.68777252566514L},  // degree 22
    {"(s^2 - 4e-9 s + 1)(s + 1)^20", {{{1L, -4e-9L, 1L}, 1}, {{1L, 1L}, 20}}, 0, 0},  // degree 22
    {"(s^2 + 4e-9 s + 1)(s^2 + 8e-9 s + 4)(s + 1)^18", {{{1L, 4e-9L, 1L}, 1}, {{4L, 8e-9L, 1L}, 1}, {{1L, 1L}, 18}}, 1, 1695.7123128015019L},  // degree 22
    {"(s^2 + 4e-9 s + 1)(s^2 - 8e-9 s + 4)(s + 1)^18", {{{1L, 4e-9L, 1L}, 1}, {{4L, -8e-9L, 1L}, 1}, {{1L, 1L}, 18}}, 0, 0},  // degree 22
    {"prod (s + 1e-7 k), k = 1..22", {{{1e-7L, 1L}, 1}, {{2e-7L, 1L}, 1}, {{3e-7L, 1L}, 1}, {{4e-7L, 1L}, 1}, {{5e-7L, 1L}, 1}, {{6e-7L, 1L}, 1}, {{7e-7L, 1L}, 1}, {{8e-7L, 1L}, 1}, {{9e-7L, 1L}, 1}, {{10e-7L, 1L}, 1}, {{11e-7L, 1L}, 1}, {{12e-7L, 1L}, 1}, {{13e-7L, 1L}, 1}, {{14e-7L, 1L}, 1}, {{15e-7L, 1L}, 1}, {{16e-7L, 1L}, 1}, {{17e-7L, 1L}, 1}, {{18e-7L, 1L}, 1}, {{19e-7L, 1L}, 1}, {{20e-7L, 1L}, 1}, {{21e-7L, 1L}, 1}, {{22e-7L, 1L}, 1}}, 1, 19545454.545454547L},  // degree 22
    {"prod (s + 1e-3 k), k = 1..22", {{{1e-3L, 1L}, 1}, {{2e-3L, 1L}, 1}, {{3e-3L, 1L}, 1}, {{4e-3L, 1L}, 1}, {{5e-3L, 1L}, 1}, {{6e-3L, 1L}, 1}, {{7e-3L, 1L}, 1}, {{8e-3L, 1L}, 1}, {{9e-3L, 1L}, 1}, {{10e-3L, 1L}, 1}, {{11e-3L, 1L}, 1}, {{12e-3L, 1L}, 1}, {{13e-3L, 1L}, 1}, {{14e-3L, 1L}, 1}, {{15e-3L, 1L}, 1}, {{16e-3L, 1L}, 1}, {{17e-3L, 1L}, 1}, {{18e-3L, 1L}, 1}, {{19e-3L, 1L}, 1}, {{20e-3L, 1L}, 1}, {{21e-3L, 1L}, 1}, {{22e-3L, 1L}, 1}}, 1, 1954.5454545454545L},  // degree 22
    {"prod (s + k), k = 1..22", {{{1L, 1L}, 1}, {{2L, 1L}, 1}, {{3L, 1L}, 1}, {{4L, 1L}, 1}, {{5L, 1L}, 1}, {{6L, 1L}, 1}, {{7L, 1L}, 1}, {{8L, 1L}, 1}, {{9L, 1L}, 1}, {{10L, 1L}, 1}, {{11L, 1L}, 1}, {{12L, 1L}, 1}, {{13L, 1L}, 1}, {{14L, 1L}, 1}, {{15L, 1L}, 1}, {{16L, 1L}, 1}, {{17L, 1L}, 1}, {{18L, 1L}, 1}, {{19L, 1L}, 1}, {{20L, 1L}, 1}, {{21L, 1L}, 1}, {{22L, 1L}, 1}}, 1, 253.0L},  // degree 22
    {"prod (s + 1e4 k), k = 1..22", {{{1e4L, 1L}, 1}, {{2e4L, 1L}, 1}, {{3e4L, 1L}, 1}, {{4e4L, 1L}, 1}, {{5e4L, 1L}, 1}, {{6e4L, 1L}, 1}, {{7e4L, 1L}, 1}, {{8e4L, 1L}, 1}, {{9e4L, 1L}, 1}, {{10e4L, 1L}, 1}, {{11e4L, 1L}, 1}, {{12e4L, 1L}, 1}, {{13e4L, 1L}, 1}, {{14e4L, 1L}, 1}, {{15e4L, 1L}, 1}, {{16e4L, 1L}, 1}, {{17e4L, 1L}, 1}, {{18e4L, 1L}, 1}, {{19e4L, 1L}, 1}, {{20e4L, 1L}, 1}, {{21e4L, 1L}, 1}, {{22e4L, 1L}, 1}}, 1, 2530000.0L},  // degree 22
    {"(s^2 + 1e-7 s + 1e-14)^11", {{{1e-14L, 1e-7L, 1L}, 11}}, 1, 123340092.61954716L},  // degree 22
    {"(s^2 + 1e4 s + 1e8)^11", {{{1e8L, 1e4L, 1L}, 11}}, 1, 110000.0L},  // degree 22
    {"(s + 1e-7)^11 (s + 1e4)^11", {{{1e-7L, 1L}, 11}, {{1e4L, 1L}, 11}}, 1, 56754638.55030418L},  // degree 22
};

}  // namespace

// Roots on the imaginary axis read unstable at every degree, a pair damped by 2e-9 is told by its side of the
// axis, and stable polynomials stay stable whatever the scale of their roots (1e-7 … 1e4): the elements of the
// scheme are judged against the magnitudes that entered them.
TEST_F(Stabilitaet, AchsenpaareDaempfungUndSkalaGegenExakteRechnung) {
  meldungs_rekorder_aktiv aktiv;
  for (const produkt_fall& f : produkt_faelle) {
    SCOPED_TRACE(f.was);
    Tmp_polynom p = ausmultiplizieren(f.faktoren);
    for (const extended vorzeichen : {1.0L, -1.0L}) {
      if (vorzeichen < 0) {
        Tmp_zahl minus_eins;
        extended_in_mp(minus_eins, -1);
        mp_polynome_linearkombination(minus_eins, p, mp_null, p, p);
      }
      extended mass = 0;
      EXPECT_EQ(stabilitaet_routh_pruefen(p, mass), f.stabil);
      uebertragungsfunktion_nenner = p;
      EXPECT_EQ(regelkreis_stabilitaet_pruefen(), f.stabil);
      if (f.stabil) {
        EXPECT_LE(std::fabs(mass / f.mass - 1), 1e-15L) << static_cast<double>(mass);
        EXPECT_EQ(stabilitaetsmass, mass);
      } else {
        EXPECT_EQ(mass, 1e100L);
        EXPECT_EQ(stabilitaetsmass, 1e100L);
      }
    }
  }
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Stabilitaet, MassEinesStabilenPolynomsBleibtUnterDerMarke) {
  // s + 1e-120: the ratio 1e120 comes from the scale alone; the verdict stays stable and the measure below 1e100.
  const Tmp_polynom p = polynom({1e-120L, 1});
  extended mass = 0;
  EXPECT_EQ(stabilitaet_routh_pruefen(p, mass), 1);
  EXPECT_LT(mass, 1e100L);
  EXPECT_GT(mass, 0.99e100L);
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
