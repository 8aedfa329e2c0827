// The polynomial tool without windows: both conversions, the entry check of its cells and its texts.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"
#include "plattform/Zufall.h"
#include "umrechnung/Upolynom_kern.h"

namespace zadov {
namespace {

struct eintrag {
  long double re, im;
  int vielfach;
};

// Coefficients of prod (s + k/2), k = 1 .. 20, exact rationals from polynom_kern_referenz.py (sympy).
const std::vector<long double> halbe_wurzeln_koeffizienten = {
    9280784638125.0L / 4,     534237551071875.0L / 32,  6740117067207375.0L / 128, 25138537588185525.0L / 256,
    62795404864414467.0L / 512, 112499359935862725.0L / 1024, 75415487736273335.0L / 1024,
    19458352697586915.0L / 512, 3939425756205931.0L / 256, 5071149932755725.0L / 1024,
    1307535010540395.0L / 1024, 67792591449765.0L / 256,  11310276995381.0L / 256,  189027796125.0L / 32,
    20085885815.0L / 32,      418070205.0L / 8,          26663973.0L / 8,           628425.0L / 4,
    20615.0L / 4,             105.0L,                    1.0L};

std::vector<eintrag> halbe_wurzeln() {
  std::vector<eintrag> e;
  for (int k = 1; k <= 20; ++k) e.push_back({-k / 2.0L, 0, 1});
  return e;
}

std::string mp_text(const Tmp_zahl& z) {
  std::string t;
  mp_in_text(z, t);
  return t;
}

class Polynom : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zufall_setzen(160548);
    poly_daten_ruecksetzen();
  }
  void summenform(const std::vector<long double>& a) {
    poly_koeffizienten.fuellen(0);
    for (std::size_t i = 0; i < a.size(); ++i) poly_koeffizienten[static_cast<long>(i)] = a[i];
  }
  void produktform(long double q, const std::vector<eintrag>& e) {
    poly_konstante_q = q;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const long k = static_cast<long>(i) + 1;
      poly_wurzeln_re[k] = e[i].re;
      poly_wurzeln_im[k] = e[i].im;
      poly_vielfach[k] = static_cast<Tbyte>(e[i].vielfach);
    }
  }
  // The stored entries are the expected ones in some order, each within tol of its magnitude (absolute for
  // a root at 0); the slots behind them are empty.
  void entries_sind(const std::vector<eintrag>& erwartet, long double tol) {
    std::vector<eintrag> gefunden;
    for (int i = 1; i <= 22; ++i) {
      if (poly_vielfach[i] == 0) {
        EXPECT_EQ(poly_wurzeln_re[i], 0) << i;
        EXPECT_EQ(poly_wurzeln_im[i], 0) << i;
        continue;
      }
      EXPECT_EQ(i, static_cast<int>(gefunden.size()) + 1) << "entries stand together from 1";
      EXPECT_GE(poly_wurzeln_im[i], 0);
      gefunden.push_back({poly_wurzeln_re[i], poly_wurzeln_im[i], poly_vielfach[i]});
    }
    ASSERT_EQ(gefunden.size(), erwartet.size());
    for (const eintrag& e : erwartet) {
      const long double skala = std::max(1.0L, std::hypot(e.re, e.im));
      bool da = false;
      for (auto it = gefunden.begin(); it != gefunden.end(); ++it) {
        if (std::fabs(it->re - e.re) <= tol * skala && std::fabs(it->im - e.im) <= tol * skala &&
            it->vielfach == e.vielfach) {
          gefunden.erase(it);
          da = true;
          break;
        }
      }
      EXPECT_TRUE(da) << "missing root " << static_cast<double>(e.re) << " " << static_cast<double>(e.im) << " x"
                      << e.vielfach;
    }
  }
  meldungs_rekorder_aktiv aufnahme;
  meldungs_rekorder& rekorder = aufnahme.rekorder;
};

// Sum form -> product form; roots by hand: factored with the quadratic formula.
struct summe_fall {
  const char* name;
  std::vector<long double> a;
  long double q;
  std::vector<eintrag> wurzeln;
};

TEST_F(Polynom, SummeInProdukt) {
  const std::vector<summe_fall> faelle = {
      {"s^2+3s+2 = (s+1)(s+2)", {2, 3, 1}, 1, {{-1, 0, 1}, {-2, 0, 1}}},
      {"s^2+1", {1, 0, 1}, 1, {{0, 1, 1}}},
      {"constant 1", {1}, 1, {}},
      {"constant -2.5", {-2.5L}, -2.5L, {}},
      {"-2s+4 = -2(s-2)", {4, -2}, -2, {{2, 0, 1}}},
      {"s^4+2s^3 = s^3 (s+2)", {0, 0, 0, 2, 1}, 1, {{0, 0, 3}, {-2, 0, 1}}},
      {"3(s+1)^2 (s^2+2s+5)", {15, 36, 30, 12, 3}, 3, {{-1, 0, 2}, {-1, 2, 1}}},
      {"(s^2+1)^2 (s-3)", {-3, 1, -6, 2, -3, 1}, 1, {{0, 1, 2}, {3, 0, 1}}},
  };
  for (const summe_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    poly_daten_ruecksetzen();
    summenform(f.a);
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, f.q);
    entries_sind(f.wurzeln, 1e-12L);
    EXPECT_EQ(poly_gesamtgrad(), poly_summengrad());
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Polynom, WurzelnNachKlasseUndRealteil) {
  // (s − 2)(s + 1)(s + 3)^2 · s · (s^2 + 2s + 5) · (s^2 + 1)^2, entered in a jumbled order, multiplied out and
  // its roots found again: listed as the root at 0, the simple real roots by rising RE, the double one, the
  // simple pair, the double pair.
  produktform(1, {{-1, 2, 1}, {0, 1, 2}, {-3, 0, 2}, {2, 0, 1}, {0, 0, 1}, {-1, 0, 1}});
  ASSERT_TRUE(poly_produkt_in_summe());
  ASSERT_TRUE(poly_summe_in_produkt());
  const std::vector<eintrag> soll = {{0, 0, 1}, {-1, 0, 1}, {2, 0, 1}, {-3, 0, 2}, {-1, 2, 1}, {0, 1, 2}};
  for (std::size_t i = 0; i < soll.size(); ++i) {
    const long k = static_cast<long>(i) + 1;
    EXPECT_NEAR(static_cast<double>(poly_wurzeln_re[k]), static_cast<double>(soll[i].re), 1e-6) << k;
    EXPECT_NEAR(static_cast<double>(poly_wurzeln_im[k]), static_cast<double>(soll[i].im), 1e-6) << k;
    EXPECT_EQ(poly_vielfach[k], soll[i].vielfach) << k;
  }
  EXPECT_EQ(poly_vielfach[7], 0);
}

TEST_F(Polynom, NullpolynomGiltAlsEins) {
  summenform({0, 0, 0});
  ASSERT_TRUE(poly_summe_in_produkt());
  EXPECT_EQ(poly_koeffizienten[0], 1);
  EXPECT_EQ(poly_konstante_q, 1);
  entries_sind({}, 0);
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Polynom, Grad20ZurueckZuDenWurzeln) {
  summenform(halbe_wurzeln_koeffizienten);
  ASSERT_TRUE(poly_summe_in_produkt());
  EXPECT_EQ(poly_konstante_q, 1);
  entries_sind(halbe_wurzeln(), 1e-8L);
  EXPECT_EQ(poly_gesamtgrad(), 20);
  // A[5] = 112499359935862725 / 2^10 needs 25 digits: the root finder gets it exactly, built here from
  // exact decimal pieces (112499359 · 10^9 + 935862725) · 0.0009765625.
  auto mp = [](long double x) {
    Tmp_zahl z;
    extended_in_mp(z, x);
    return z;
  };
  const Tmp_zahl a5 = mal(plus(mal(mp(112499359), mp(1e9L)), mp(935862725)), mp(0.0009765625L));
  EXPECT_EQ(poly_mp_koeffizienten[5], a5);
}

TEST_F(Polynom, GetippteDezimalzahlBleibtDezimal) {
  // 0.1 has no exact binary value: the root finder gets the decimal 0.1 the user typed.
  summenform({0.1L, 1});
  ASSERT_TRUE(poly_summe_in_produkt());
  EXPECT_EQ(poly_wurzeln_re[1], -0.1L);
  // 0.1 = 10000000 · 10^-8 with every further group 0 (the text names the power of ten of g0).
  std::string ist;
  mp_in_text(poly_mp_koeffizienten[0], ist);
  EXPECT_EQ(ist, "+10000000." + std::string(56, '0') + "E-0008");
}

TEST_F(Polynom, SechsfacheWurzelProduktformGeleert) {
  // (s+1)^6: found as one six-fold root, which no entry of the product form can hold.
  produktform(7, {{-4, 1, 2}});
  summenform({1, 6, 15, 20, 15, 6, 1});
  EXPECT_FALSE(poly_summe_in_produkt());
  EXPECT_EQ(poly_konstante_q, 1);
  entries_sind({}, 0);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege.back().art, meldung_art::fehler);
  EXPECT_EQ(rekorder.eintraege.back().text,
            "DAS POLYNOM HAT EINE NULLSTELLE DER VIELFACHHEIT   6 .\r\rALS MAXIMALWERT FÜR JEDE VIELFACHHEIT IST   5   "
            "ZULÄSSIG.\r\r");
  // The sum form the user typed stays.
  EXPECT_EQ(poly_koeffizienten[3], 20);
}

// Product form -> sum form; coefficients expanded by hand.
struct produkt_fall {
  const char* name;
  long double q;
  std::vector<eintrag> wurzeln;
  std::vector<long double> a;
};

TEST_F(Polynom, ProduktInSumme) {
  const std::vector<produkt_fall> faelle = {
      {"2 (s+1)^2", 2, {{-1, 0, 2}}, {2, 4, 2}},
      {"pair 0 +/- j", 1, {{0, 1, 1}}, {1, 0, 1}},
      {"no entries", -3.5L, {}, {-3.5L}},
      {"multiplicity 0 ignored", 1, {{5, 0, 0}, {-2, 0, 1}}, {2, 1}},
      {"(s^2+2s+5)^2 (s-3)", 1, {{-1, 2, 2}, {3, 0, 1}}, {-75, -35, -22, 2, 1, 1}},
  };
  for (const produkt_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    poly_daten_ruecksetzen();
    produktform(f.q, f.wurzeln);
    ASSERT_TRUE(poly_produkt_in_summe());
    for (int i = 0; i <= 22; ++i)
      EXPECT_EQ(poly_koeffizienten[i], i < static_cast<int>(f.a.size()) ? f.a[static_cast<std::size_t>(i)] : 0)
          << i;
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Polynom, Grad20AusDenWurzelnExakt) {
  // Every partial product of prod (s + k/2) is a dyadic rational within the 64-bit mantissa.
  produktform(1, halbe_wurzeln());
  ASSERT_TRUE(poly_produkt_in_summe());
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(poly_koeffizienten[i], halbe_wurzeln_koeffizienten[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(poly_koeffizienten[21], 0);
  EXPECT_EQ(poly_koeffizienten[22], 0);
}

// Random product forms at decimal roots: real roots -0.1 .. -3.0 and pairs -0.1 .. -3.0 ± j 0.1 .. 3.0, each
// entry of multiplicity 1 .. 5, the total degree at most 20, Q a decimal. The sum form is their product rounded
// to extended; the way back gives the entries typed, which the rounding would split into clusters.
TEST_F(Polynom, DezimaleWurzelnZurueckWieGetippt) {
  std::mt19937 gen(7530);
  std::uniform_int_distribution<int> zehntel(1, 30), vielfach(1, 5), art(0, 2), anzahl(1, 6);
  for (int fall = 1; fall <= 150; ++fall) {
    SCOPED_TRACE("polynomial " + std::to_string(fall));
    poly_daten_ruecksetzen();
    std::vector<eintrag> e;
    int grad = 0;
    const int wunsch = anzahl(gen);
    for (int versuch = 0; versuch < 40 && static_cast<int>(e.size()) < wunsch; ++versuch) {
      const bool paar = art(gen) == 0;
      const eintrag w{-zehntel(gen) / 10.0L, paar ? zehntel(gen) / 10.0L : 0, vielfach(gen)};
      const int g = w.vielfach * (paar ? 2 : 1);
      const bool schon =
          std::any_of(e.begin(), e.end(), [&](const eintrag& x) { return x.re == w.re && x.im == w.im; });
      if (schon || grad + g > 20) continue;
      e.push_back(w);
      grad += g;
    }
    const long double q = zehntel(gen) / 10.0L;
    produktform(q, e);
    ASSERT_TRUE(poly_produkt_in_summe());
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, q);
    entries_sind(e, 0);
    if (HasFailure()) return;
  }
  // Entries of one root typed apart come back as one entry with their multiplicities added.
  poly_daten_ruecksetzen();
  produktform(1, {{-0.3L, 0, 2}, {-0.7L, 0.4L, 1}, {-0.3L, 0, 1}});
  ASSERT_TRUE(poly_produkt_in_summe());
  ASSERT_TRUE(poly_summe_in_produkt());
  entries_sind({{-0.3L, 0, 3}, {-0.7L, 0.4L, 1}}, 0);
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Polynom, GeaenderteSummenformGehtZurNullstellensuche) {
  // (s + 1)(s + 2) = s^2 + 3 s + 2; with A[0] changed to 0 after the way there: s (s + 3).
  produktform(1, {{-1, 0, 1}, {-2, 0, 1}});
  ASSERT_TRUE(poly_produkt_in_summe());
  ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 0, "0"));
  ASSERT_TRUE(poly_summe_in_produkt());
  entries_sind({{0, 0, 1}, {-3, 0, 1}}, 1e-15L);
  // A product form changed after the way there does not count: the sum form still stands for the old one.
  poly_daten_ruecksetzen();
  produktform(1, {{-1, 0, 2}});
  ASSERT_TRUE(poly_produkt_in_summe());
  produktform(1, {{-5, 0, 2}});
  ASSERT_TRUE(poly_summe_in_produkt());
  entries_sind({{-1, 0, 2}}, 0);
}

// The sum form "in Summe" made, every cell typed again as the text it shows (and in a short form of
// one): the values, and the way back to the entries the sum form was made from, stay as they were; so do the
// product form's cells typed as they show. The sum form's coefficients are the product rounded to extended,
// shown with 14 digits: read back from those digits, one cell would make the triple root a cluster of three.
TEST_F(Polynom, GezeigterTextAendertNichts) {
  struct fall {
    const char* name;
    long double q;
    std::vector<eintrag> wurzeln;
    std::vector<std::pair<int, const char*>> kurz;  // further texts for the cells, as a student types them
  };
  const std::vector<fall> faelle = {
      {"(s + 0.3)^3", 1, {{-0.3L, 0, 3}}, {{0, "0.027"}, {1, "0.27"}, {2, "0,9"}}},
      {"0.7 (s + 1.1)^2 (s^2 + 0.4 s + 2)^2", 0.7L, {{-1.1L, 0, 2}, {-0.2L, 1.4L, 2}}, {}},
      {"prod (s + k/2), k = 1 .. 20", 1, halbe_wurzeln(), {}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    poly_daten_ruecksetzen();
    produktform(f.q, f.wurzeln);
    ASSERT_TRUE(poly_produkt_in_summe());
    const Tpolynom summe = poly_koeffizienten;
    for (int i = 0; i <= poly_max_grad; ++i)
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, i, poly_koeffizient_text(poly_koeffizienten[i])));
    for (const auto& [i, text] : f.kurz) ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, i, text));
    EXPECT_EQ(poly_koeffizienten, summe);
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, f.q);
    entries_sind(f.wurzeln, 0);

    const extended q = poly_konstante_q;
    const Tnullstellen re = poly_wurzeln_re, im = poly_wurzeln_im;
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, poly_reell_text(q)));
    for (int i = 1; i <= poly_max_grad; ++i) {
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::realteil, i, poly_reell_text(poly_wurzeln_re[i])));
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::imaginaerteil, i, poly_imag_text(poly_wurzeln_im[i])));
    }
    EXPECT_EQ(poly_konstante_q, q);
    EXPECT_EQ(poly_wurzeln_re, re);
    EXPECT_EQ(poly_wurzeln_im, im);
  }
  // Roots with more digits than their cells show: 2 s^2 + 6 s + 2 has the roots (−3 ± sqrt 5)/2, and
  // s^2 + 2 s + 4 the pair −1 ± j·sqrt 3; typed as shown, Q and the roots keep the root finder's values.
  for (const std::vector<long double>& a : {std::vector<long double>{2, 6, 2}, std::vector<long double>{4, 2, 1}}) {
    poly_daten_ruecksetzen();
    summenform(a);
    ASSERT_TRUE(poly_summe_in_produkt());
    const extended q = poly_konstante_q;
    const Tnullstellen re = poly_wurzeln_re, im = poly_wurzeln_im;
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, poly_reell_text(q)));
    for (int i = 1; i <= 2; ++i) {
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::realteil, i, poly_reell_text(poly_wurzeln_re[i])));
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::imaginaerteil, i, poly_imag_text(poly_wurzeln_im[i])));
    }
    EXPECT_EQ(poly_konstante_q, q);
    EXPECT_EQ(poly_wurzeln_re, re);
    EXPECT_EQ(poly_wurzeln_im, im);
    // more digits than the cells' eight
    EXPECT_TRUE(re[1] * 1e7L != std::nearbyint(re[1] * 1e7L) || im[1] * 1e7L != std::nearbyint(im[1] * 1e7L));
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

// A real edit goes to the root finder, and the cells it left are read as before it.
TEST_F(Polynom, EchteEingabeLiestDieUebrigenZellenWieVorher) {
  // (s + 0.3)^3 + 0.001 after A[0] := 0.028: s + 0.3 = −0.1·w with w^3 = 1, so s = −0.4 and
  // s = −0.25 ± j·0.05·sqrt(3) = −0.25 ± j·0.086602540378443864676.
  produktform(1, {{-0.3L, 0, 3}});
  ASSERT_TRUE(poly_produkt_in_summe());
  ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 0, "0.028"));
  ASSERT_TRUE(poly_summe_in_produkt());
  entries_sind({{-0.4L, 0, 1}, {-0.25L, 0.086602540378443864676L, 1}}, 1e-15L);

  // A computed sum form whose every cell reads back from its 18 digits is read as those decimals: A[0] =
  // 3·2^78 = 906694364710971881029632, whose 18 digits 906694364710971881000000 read back as it (the 64-bit
  // mantissa's step there is 2^16; python fractions). A[1] typed as a text of more digits than 18 is read as
  // that decimal, and A[0] as it was.
  poly_daten_ruecksetzen();
  produktform(std::ldexp(3.0L, 78), {});
  ASSERT_TRUE(poly_produkt_in_summe());
  ASSERT_TRUE(poly_summe_in_produkt());
  const Tmp_zahl vorher = poly_mp_koeffizienten[0];
  Tmp_zahl dezimal;
  extended_in_mp(dezimal, std::ldexp(3.0L, 78));
  ASSERT_EQ(vorher, dezimal);
  ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 1, "1.000000000000000000542101086242752217"));
  ASSERT_NE(poly_koeffizienten[1], 1);  // 1 + 5·2^-63, which its 18 digits do not give back
  ASSERT_TRUE(poly_summe_in_produkt());
  EXPECT_EQ(poly_mp_koeffizienten[0], vorher);
  EXPECT_EQ(mp_text(poly_mp_koeffizienten[1]),
            "+1." + std::string("000000000000000000542101086242752217") + std::string(20, '0') + "E+0000");
  EXPECT_TRUE(rekorder.eintraege.empty());
}

// A typed cell is read as the decimal typed, digit for digit: the texts below and the groups of eight digits
// their values have (by hand).
TEST_F(Polynom, GetippteZelleGiltAlsIhreDezimalzahl) {
  struct fall {
    const char* getippt;
    std::string mp;
  };
  const std::string n56(56, '0');
  const fall faelle[] = {
      {"0,1", "+10000000." + n56 + "E-0008"},
      {"-12345678.9", "-12345678.90000000" + std::string(48, '0') + "E+0000"},
      {"  +0.00000000123e3", "+123." + n56 + "E-0008"},
      {"7E20", "+70000." + n56 + "E+0016"},
      {"000123456789.5", "+1.2345678950000000" + std::string(40, '0') + "E+0008"},
      {"3.5E-101", "+0." + n56 + "E+0000"},  // below 1E-100: counts as 0
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.getippt);
    poly_daten_ruecksetzen();
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 1, f.getippt));
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(mp_text(poly_mp_koeffizienten[1]), f.mp);
  }
}

struct exakte_summe {
  std::vector<const char*> a;  // A[0], A[1], ... as typed
  std::vector<eintrag> wurzeln;
};
struct getippter_eintrag {
  const char *re, *im;
  int vielfach;
};
struct getippte_produktform {
  const char* q;
  std::vector<getippter_eintrag> eintraege;
  std::vector<eintrag> wurzeln;
};
#include "tests/kern/polynom_summen_referenz.inc"

// Sum forms of binary fractions typed in full, 29 to 40 digits: each is read as typed, so its multiple roots
// come back as they are (18 digits of one coefficient would split them), within 1E-12 of sympy's roots.
TEST_F(Polynom, ExakteSummenformVielerStellenWieGetippt) {
  int fall = 0;
  for (const exakte_summe& f : exakte_summen) {
    SCOPED_TRACE("sum form " + std::to_string(++fall) + ", A[1] = " + f.a[1]);
    poly_daten_ruecksetzen();
    for (std::size_t i = 0; i < f.a.size(); ++i)
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, static_cast<int>(i), f.a[i]));
    ASSERT_TRUE(poly_summe_in_produkt());
    entries_sind(f.wurzeln, 1e-12L);
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

// The product form typed, "in Summe", one coefficient typed over and then typed back as the text it showed:
// "in Produkt" gives back the product form typed (the edit leaves no trace of the decimal typed back beside the
// binary values of its neighbours), checked against sympy's roots of the exact decimal product. First the
// student's example: Q 3.2, (s + 1.3)^4, (s + 0.3 ± j2.2)^2, A[3] = 2796144/3125 = 894.76608 (sympy).
TEST_F(Polynom, ZurueckgetippteZelleLiestSichWieVorher) {
  std::vector<getippte_produktform> faelle = {
      {"3.2", {{"-1.3", "0", 4}, {"-0.3", "2.2", 2}}, {{-1.3L, 0, 4}, {-0.3L, 2.2L, 2}}}};
  faelle.insert(faelle.end(), produktformen.begin(), produktformen.end());
  int fall = 0;
  for (const getippte_produktform& f : faelle) {
    SCOPED_TRACE("product form " + std::to_string(++fall));
    poly_daten_ruecksetzen();
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, f.q));
    for (std::size_t i = 0; i < f.eintraege.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::realteil, k, f.eintraege[i].re));
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::imaginaerteil, k, f.eintraege[i].im));
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::vielfachheit, k, std::to_string(f.eintraege[i].vielfach)));
    }
    ASSERT_TRUE(poly_produkt_in_summe());
    const int j = fall == 1 ? 3 : fall % (poly_summengrad() + 1);
    const std::string gezeigt = poly_koeffizient_text(poly_koeffizienten[j]);
    if (fall == 1) {
      EXPECT_EQ(gezeigt, " +8.9476608000000E+002");
    }
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, j, "894.85556"));
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, j, gezeigt));
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, zahl_lesen(f.q).wert);
    entries_sind(f.wurzeln, 1e-12L);
    if (HasFailure()) return;
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

// A root beyond what an entry's cell accepts (±1E99) is refused with a box naming its magnitude and the range;
// the product form stays the polynomial 1 and the sum form as typed. By hand: 1E99 + 1E-100·s has the root
// −1E199, 1E99 + 1E-100·s² the pair ±j·sqrt(1E199) = ±j·3.1622776601683793320E99; 1E98 + s has −1E98, inside
// the range.
TEST_F(Polynom, NullstelleAusserhalbDerZellenAbgelehnt) {
  struct fall {
    std::vector<long double> a;
    const char* betrag;  // nullptr: accepted
  };
  const fall faelle[] = {
      {{1e99L, 1e-100L}, "1.00000E+199"}, {{1e99L, 0, 1e-100L}, "3.16228E+099"}, {{1e98L, 1}, nullptr}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.a.back()));
    poly_daten_ruecksetzen();
    rekorder.leeren();
    summenform(f.a);
    const Tpolynom typed = poly_koeffizienten;
    if (f.betrag == nullptr) {
      ASSERT_TRUE(poly_summe_in_produkt());
      entries_sind({{-1e98L, 0, 1}}, 1e-15L);
      EXPECT_TRUE(rekorder.eintraege.empty());
      continue;
    }
    EXPECT_FALSE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, 1);
    entries_sind({}, 0);
    EXPECT_EQ(poly_koeffizienten, typed);
    ASSERT_EQ(rekorder.eintraege.size(), 1u);
    EXPECT_EQ(rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(rekorder.eintraege[0].text, std::string("DAS POLYNOM HAT EINE NULLSTELLE VOM BETRAG   ") + f.betrag +
                                              " .\r\rDIE PRODUKTFORM FASST NUR NULLSTELLEN IM BEREICH   -1E+99 ... "
                                              "+1E+99 .\r\r");
  }
}

// "in Summe" writes only texts its cells take back: a coefficient beyond ±1E99 is refused with a box naming its
// magnitude and the cells' range, and the sum form stays. By hand: (s + 1E30)^4 has A[0] = 1E120;
// 1E99 (s + 1)^2 has A[1] = 2E99; 1E99 (s + 1E99)^2 (s^2 - 2E99 s + 2E198) has A[0] = 2E495 the largest;
// 1E99 (s + 1) and (s + 1E99) stay at 1E99, inside the range.
TEST_F(Polynom, SummeUeberDenZellenAbgelehnt) {
  struct fall {
    long double q;
    std::vector<eintrag> wurzeln;
    const char* betrag;  // nullptr: accepted
  };
  const fall faelle[] = {
      {1, {{-1e30L, 0, 4}}, "1.00000E+120"},
      {1e99L, {{-1, 0, 2}}, "2.00000E+099"},
      {1e99L, {{-1e99L, 0, 2}, {1e99L, 1e99L, 1}}, "2.00000E+495"},
      {1e99L, {{-1, 0, 1}}, nullptr},
      {1, {{-1e99L, 0, 1}}, nullptr},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.betrag ? f.betrag : "accepted");
    poly_daten_ruecksetzen();
    rekorder.leeren();
    ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 0, "7"));
    const Tpolynom vorher = poly_koeffizienten;
    produktform(f.q, f.wurzeln);
    if (f.betrag == nullptr) {
      ASSERT_TRUE(poly_produkt_in_summe());
      EXPECT_TRUE(rekorder.eintraege.empty());
      for (int i = 0; i <= poly_max_grad; ++i)
        EXPECT_TRUE(poly_eingabe_pruefen(Tpoly_feld::koeffizient, poly_koeffizient_text(poly_koeffizienten[i])).ok);
      continue;
    }
    EXPECT_FALSE(poly_produkt_in_summe());
    EXPECT_EQ(poly_koeffizienten, vorher);
    ASSERT_EQ(rekorder.eintraege.size(), 1u);
    EXPECT_EQ(rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(rekorder.eintraege[0].text, std::string("DIE SUMMENFORM HAT EINEN KOEFFIZIENTEN VOM BETRAG   ") +
                                              f.betrag +
                                              " .\r\rDIE SUMMENFORM FASST NUR KOEFFIZIENTEN IM BEREICH   -1E+99 ... "
                                              "+1E+99 .\r\r");
    // The way back still reads the sum form as typed.
    rekorder.leeren();
    ASSERT_TRUE(poly_summe_in_produkt());
    entries_sind({}, 0);
    EXPECT_EQ(poly_konstante_q, 7);
  }
}

// Over product forms and sum forms of every magnitude the cells take (roots and coefficients 1E-120 ... 1E99,
// Q 1E-100 ... 1E99): what a conversion writes into a cell passes that cell's own check, or the conversion
// refuses with its box and writes nothing.
TEST_F(Polynom, JederGeschriebeneTextWirdZurueckGenommen) {
  std::mt19937 gen(8605);
  std::uniform_int_distribution<int> exponent(-120, 99), q_exponent(-100, 99), vielfach(1, 3), art(0, 2),
      anzahl(1, 5), koeff_anzahl(2, 8);
  const auto zehnerpotenz = [&](int e) { return std::pow(10.0L, static_cast<long double>(e)); };
  const auto nimmt = [](Tpoly_feld f, const std::string& t) { return poly_eingabe_pruefen(f, t).ok; };
  int summen = 0, produkte = 0;
  for (int fall = 1; fall <= 300; ++fall) {
    SCOPED_TRACE("case " + std::to_string(fall));
    poly_daten_ruecksetzen();
    rekorder.leeren();
    std::vector<eintrag> e;
    int grad = 0;
    for (int k = anzahl(gen); k > 0; --k) {
      const bool paar = art(gen) == 0;
      const eintrag w{-zehnerpotenz(exponent(gen)), paar ? zehnerpotenz(exponent(gen)) : 0, vielfach(gen)};
      if (grad + w.vielfach * (paar ? 2 : 1) > 20) continue;
      grad += w.vielfach * (paar ? 2 : 1);
      e.push_back(w);
    }
    produktform(zehnerpotenz(q_exponent(gen)), e);
    if (poly_produkt_in_summe()) {
      ++summen;
      EXPECT_TRUE(rekorder.eintraege.empty());
      for (int i = 0; i <= 22; ++i)
        EXPECT_TRUE(nimmt(Tpoly_feld::koeffizient, poly_koeffizient_text(poly_koeffizienten[i]))) << i;
      EXPECT_EQ(poly_koeffizienten[21], 0);
      EXPECT_EQ(poly_koeffizienten[22], 0);
    } else {
      EXPECT_EQ(rekorder.eintraege.size(), 1u);
    }

    poly_daten_ruecksetzen();
    rekorder.leeren();
    for (int i = koeff_anzahl(gen) - 1; i >= 0; --i)
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, i, text_exponent(zehnerpotenz(exponent(gen)), 17)));
    if (poly_summe_in_produkt()) {
      ++produkte;
      EXPECT_TRUE(nimmt(Tpoly_feld::konstante_q, poly_reell_text(poly_konstante_q)));
      for (int i = 1; i <= poly_max_grad; ++i) {
        EXPECT_TRUE(nimmt(Tpoly_feld::realteil, poly_reell_text(poly_wurzeln_re[i]))) << i;
        EXPECT_TRUE(nimmt(Tpoly_feld::imaginaerteil, poly_imag_text(poly_wurzeln_im[i]))) << i;
      }
    } else {
      EXPECT_FALSE(rekorder.eintraege.empty());
    }
    if (HasFailure()) return;
  }
  // Both ways of each branch were taken.
  EXPECT_GT(summen, 0);
  EXPECT_LT(summen, 300);
  EXPECT_GT(produkte, 0);
  EXPECT_LT(produkte, 300);
}

// A coefficient below 1E-100 in magnitude, the smallest Q, counts as 0 both ways. By hand: 1 + 1E-101 s^20 is
// the polynomial 1 (the leading coefficient 1E-101 no Q could hold); 1E-101 + 2 s + s^2 is s (s + 2);
// 1E-100 + s keeps its root −1E-100; −9.99E-101 s^3 alone is taken as the polynomial 1. The way there: Q = 1E-100 times (s + 1)^2 is 1E-100 + 2E-100 s + 1E-100 s^2
// in full; Q = 1E-100 times (s + 0.5) writes its 5E-101 as 0.
TEST_F(Polynom, UnterDerKleinstenKonstanteGiltAlsNull) {
  struct summen_zeile {
    std::vector<const char*> a;
    long double q;
    std::vector<eintrag> wurzeln;
    int grad;
  };
  const std::vector<summen_zeile> summen = {
      {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1E-101"},
       1, {}, 0},
      {{"1E-101", "2", "1"}, 1, {{0, 0, 1}, {-2, 0, 1}}, 2},
      {{"1E-100", "1"}, 1, {{-1e-100L, 0, 1}}, 1},
      {{"0", "0", "0", "-9.99E-101"}, 1, {}, 0},
  };
  for (const summen_zeile& f : summen) {
    SCOPED_TRACE(f.a.back());
    poly_daten_ruecksetzen();
    for (std::size_t i = 0; i < f.a.size(); ++i)
      ASSERT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, static_cast<int>(i), f.a[i]));
    EXPECT_EQ(poly_summengrad(), f.grad);
    ASSERT_TRUE(poly_summe_in_produkt());
    EXPECT_EQ(poly_konstante_q, f.q);
    entries_sind(f.wurzeln, 1e-15L);
    EXPECT_EQ(poly_gesamtgrad(), f.grad);
    // And back: the sum form of what was found, without a trace of the coefficient that counted as 0.
    ASSERT_TRUE(poly_produkt_in_summe());
    for (int i = f.grad + 1; i <= 22; ++i) EXPECT_EQ(poly_koeffizienten[i], 0) << i;
  }
  EXPECT_TRUE(rekorder.eintraege.empty());

  struct produkt_zeile {
    long double q;
    std::vector<eintrag> wurzeln;
    std::vector<long double> a;
  };
  const std::vector<produkt_zeile> produkte = {
      {1e-100L, {{-1, 0, 2}}, {1e-100L, 2e-100L, 1e-100L}},
      {1e-100L, {{-0.5L, 0, 1}}, {0, 1e-100L}},
      {1e-100L, {}, {1e-100L}},
  };
  for (const produkt_zeile& f : produkte) {
    poly_daten_ruecksetzen();
    produktform(f.q, f.wurzeln);
    ASSERT_TRUE(poly_produkt_in_summe());
    for (int i = 0; i <= 22; ++i)
      EXPECT_EQ(poly_koeffizienten[i], i < static_cast<int>(f.a.size()) ? f.a[static_cast<std::size_t>(i)] : 0) << i;
  }
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Polynom, GesamtgradUeber20Abgelehnt) {
  // A real root and ten pairs: N = 1 + 10 * 2 = 21.
  std::vector<eintrag> e = {{-1, 0, 1}};
  for (int k = 1; k <= 5; ++k) e.push_back({-static_cast<long double>(k), 1, 2});
  produktform(1, e);
  summenform({4, 5, 6});
  const Tpolynom vorher = poly_koeffizienten;
  const Tvielfachheiten viel_vorher = poly_vielfach;
  EXPECT_EQ(poly_gesamtgrad(), 21);
  EXPECT_FALSE(poly_produkt_in_summe());
  EXPECT_EQ(poly_koeffizienten, vorher);
  EXPECT_EQ(poly_vielfach, viel_vorher);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].art, meldung_art::fehler);
  EXPECT_NE(rekorder.eintraege[0].text.find("21"), std::string::npos);
  EXPECT_NE(rekorder.eintraege[0].text.find("20"), std::string::npos);
  // Exactly 20 passes.
  poly_vielfach[1] = 0;
  EXPECT_EQ(poly_gesamtgrad(), 20);
  EXPECT_TRUE(poly_produkt_in_summe());
}

TEST_F(Polynom, RuecksetzenLoeschtAlles) {
  poly_koeffizienten.fuellen(9);
  produktform(4, {{1, 2, 3}, {4, 0, 5}});
  poly_vielfach[22] = 1;
  poly_wurzeln_re[22] = 8;
  poly_daten_ruecksetzen();
  Tpolynom eins{};
  eins[0] = 1;
  EXPECT_EQ(poly_koeffizienten, eins);  // A[21] and A[22] too
  EXPECT_EQ(poly_konstante_q, 1);
  for (int i = 1; i <= 22; ++i) {
    EXPECT_EQ(poly_vielfach[i], 0);
    EXPECT_EQ(poly_wurzeln_re[i], 0);
    EXPECT_EQ(poly_wurzeln_im[i], 0);
  }
}

const std::string box_1e99_abc =
    "IHRE LETZTE EINGABE  >abc<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r";
const std::string box_q = "DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r";
const std::string box_viel =
    "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r         ES MUSS EINE GANZE ZAHL IM "
    "BEREICH   0 .. 5   SEIN.\r\r";

std::string box_1e99(const std::string& t) {
  return "IHRE LETZTE EINGABE  >" + t + "<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r";
}

struct pruef_fall {
  Tpoly_feld feld;
  const char* text;
  bool ok;
  long double wert;  // when ok
  std::string box;   // when refused
};

TEST(PolynomEingabe, PruefungJeFeld) {
  const std::vector<pruef_fall> faelle = {
      {Tpoly_feld::koeffizient, "abc", false, 0, box_1e99_abc},
      {Tpoly_feld::koeffizient, "1E5000", false, 0, box_1e99("1E5000")},
      {Tpoly_feld::koeffizient, "2E99", false, 0, box_1e99("2E99")},
      {Tpoly_feld::koeffizient, "-2E99", false, 0, box_1e99("-2E99")},
      {Tpoly_feld::koeffizient, "", false, 0, box_1e99("")},
      {Tpoly_feld::koeffizient, "1E99", true, 1e99L, ""},
      {Tpoly_feld::koeffizient, "-2,5", true, -2.5L, ""},
      {Tpoly_feld::koeffizient, "0", true, 0, ""},
      {Tpoly_feld::konstante_q, "1E-101", false, 0, box_q},
      {Tpoly_feld::konstante_q, "-1E-101", false, 0, box_q},
      {Tpoly_feld::konstante_q, "0", false, 0, box_q},
      {Tpoly_feld::konstante_q, "1E-100", true, 1e-100L, ""},
      {Tpoly_feld::konstante_q, "3E99", false, 0, box_1e99("3E99")},
      {Tpoly_feld::konstante_q, "x", false, 0, box_1e99("x")},
      {Tpoly_feld::realteil, "nan", false, 0, box_1e99("nan")},
      {Tpoly_feld::realteil, "-7.25", true, -7.25L, ""},
      {Tpoly_feld::imaginaerteil, "inf", false, 0, box_1e99("inf")},
      {Tpoly_feld::imaginaerteil, "-3", true, -3, ""},
      {Tpoly_feld::vielfachheit, "5", true, 5, ""},
      {Tpoly_feld::vielfachheit, "0", true, 0, ""},
      {Tpoly_feld::vielfachheit, "6", false, 0, box_viel},
      {Tpoly_feld::vielfachheit, "-1", false, 0, box_viel},
      {Tpoly_feld::vielfachheit, "256", false, 0, box_viel},
      {Tpoly_feld::vielfachheit, "2.0", false, 0, box_viel},
      {Tpoly_feld::vielfachheit, "abc", false, 0, box_viel},
      {Tpoly_feld::vielfachheit, "99999999999", false, 0, box_viel},
  };
  for (const pruef_fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Tpoly_pruefung p = poly_eingabe_pruefen(f.feld, f.text);
    EXPECT_EQ(p.ok, f.ok);
    if (f.ok) EXPECT_EQ(p.wert, f.wert);
    else EXPECT_EQ(p.fehlertext, f.box);
  }
}

TEST_F(Polynom, UebernahmeSpeichertOderBehaeltDenWert) {
  EXPECT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::imaginaerteil, 4, "-3"));
  EXPECT_EQ(poly_wurzeln_im[4], 3);  // stored as its magnitude
  EXPECT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::vielfachheit, 4, "2"));
  EXPECT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 20, "1,5"));
  EXPECT_EQ(poly_koeffizienten[20], 1.5L);
  EXPECT_TRUE(poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, "-1E-100"));
  EXPECT_EQ(poly_konstante_q, -1e-100L);
  EXPECT_TRUE(rekorder.eintraege.empty());

  const Tpolynom a = poly_koeffizienten;
  const Tvielfachheiten v = poly_vielfach;
  EXPECT_FALSE(poly_eingabe_uebernehmen(Tpoly_feld::vielfachheit, 4, "6"));
  EXPECT_FALSE(poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, 20, "2E99"));
  EXPECT_FALSE(poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, "1E-101"));
  EXPECT_EQ(poly_vielfach, v);
  EXPECT_EQ(poly_koeffizienten, a);
  EXPECT_EQ(poly_konstante_q, -1e-100L);
  ASSERT_EQ(rekorder.eintraege.size(), 3u);
  EXPECT_EQ(rekorder.eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(rekorder.eintraege[0].text, box_viel);
  EXPECT_EQ(rekorder.eintraege[2].text, box_q);
}

TEST_F(Polynom, TexteDerZellenUndZeilen) {
  struct fall {
    std::string ist, soll;
  };
  const std::vector<fall> faelle = {
      {poly_koeffizient_text(0), "  0.000000000000"},
      {poly_koeffizient_text(1), " +1.0000000000000E+000"},
      {poly_koeffizient_text(-0.00025L), " -2.5000000000000E-004"},
      {poly_reell_text(0), "  0.000000"},
      {poly_reell_text(-1234.5L), " -1.2345000E+003"},
      {poly_imag_text(0), " 0.000000"},
      {poly_imag_text(3), " 3.0000000E+000"},
      {poly_vielfach_text(2), " 2"},
      {poly_summen_beschriftung(5), " A[05] = "},
      {poly_summen_beschriftung(12), " A[12] = "},
      {poly_real_beschriftung(0), " KONSTANTE  Q  = "},
      {poly_real_beschriftung(3), " RE { so[03] } = "},
      {poly_imag_beschriftung(1, true), " IM { so[01] } = +/- "},
      {poly_imag_beschriftung(20, false), " IM { so[20] } =     "},
      {poly_viel_beschriftung(10), " VIELFACH [10]  = "},
      {poly_grad_zeile(2), "POLYNOMGRAD N =  2"},
      {poly_grad_zeile(20), "POLYNOMGRAD N = 20"},
  };
  for (const fall& f : faelle) EXPECT_EQ(f.ist, f.soll);
  anzeige_trenner_setzen(',');
  EXPECT_EQ(poly_koeffizient_text(0), "  0,000000000000");
  EXPECT_EQ(poly_reell_text(2), " +2,0000000E+000");
  anzeige_trenner_setzen('.');
}

}  // namespace
}  // namespace zadov
