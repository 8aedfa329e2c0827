// Grouping of equal roots, pole-zero cancellation, extended polynomials and partial-fraction residues.
#include "modell/Urechne_antworten.h"

#include <gtest/gtest.h>

#include "plattform/Meldungen.h"

#include <cmath>
#include <complex>
#include <vector>

using namespace zadov;

namespace {

using wurzel = std::complex<long double>;

// Roots in 1-based arrays: index 0 stays unused and n is the count.
struct wurzel_liste {
  Tnullstellen re{}, im{};
  std::uint8_t n = 0;
};

// Fills places 1 … n in input order; it does not check the list against the arrays' capacity.
wurzel_liste liste(std::vector<wurzel> w) {
  wurzel_liste l;
  for (const auto& x : w) {
    ++l.n;
    l.re[l.n] = x.real();
    l.im[l.n] = x.imag();
  }
  return l;
}

// Distinct poles with their multiplicities, as the grouping leaves them.
struct pol_liste {
  Tnullstellen re{}, im{};
  Tvielfachheiten mult{};
  std::uint8_t n = 0;
};

// Builds the grouped form directly, each distinct root with its multiplicity cast to uint8.
pol_liste pole(std::vector<std::pair<wurzel, int>> w) {
  pol_liste l;
  for (const auto& [x, m] : w) {
    ++l.n;
    l.re[l.n] = x.real();
    l.im[l.n] = x.imag();
    l.mult[l.n] = static_cast<std::uint8_t>(m);
  }
  return l;
}

// This root-finder text is also what pol_null_kuerzen reports when the multiplicities add up to
// more than 22 poles.
const char* const nullstellen_fehler_text =
    "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !";

// An ASSERT failure here leaves only this helper, not the calling test.
void erwarte_nullstellen_fehler(const meldungs_rekorder& r) {
  ASSERT_EQ(r.eintraege.size(), 1u);
  EXPECT_EQ(r.eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(r.eintraege[0].titel, "PROBLEM");
  EXPECT_EQ(r.eintraege[0].text, nullstellen_fehler_text);
}

// A six-fold pole where residues are needed: one box that names the residue tables' limit.
void erwarte_vielfachheit_zu_gross(const meldungs_rekorder& r) {
  ASSERT_EQ(r.eintraege.size(), 1u);
  EXPECT_EQ(r.eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(r.eintraege[0].titel, "PROBLEM");
  EXPECT_EQ(r.eintraege[0].text, "EINE POLSTELLE HAT DIE VIELFACHHEIT  6 .\r"
                                 "DIE PARTIALBRUCHZERLEGUNG FASST HÖCHSTENS  5  GLEICHE POLE.\r\r"
                                 "DIE RECHNUNG WURDE ABGEBROCHEN !");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Grouping

struct gruppen_fall {
  const char* name;
  std::vector<wurzel> wurzeln;
  std::vector<std::pair<wurzel, int>> erwartet;
};

class Gruppierung : public testing::TestWithParam<gruppen_fall> {};

TEST_P(Gruppierung, FasstGleicheWurzelnZusammen) {
  const auto& fall = GetParam();
  const wurzel_liste ein = liste(fall.wurzeln);
  Tnullstellen re, im;
  // Garbage values in every output, including anzahl 99, show that the grouping overwrites or
  // clears them all.
  re.fuellen(7);  // stale contents must be cleared
  im.fuellen(7);
  Tvielfachheiten mult;
  mult.fuellen(9);
  std::uint8_t anzahl = 99;
  nullstellen_vielfachheit(ein.re, ein.im, ein.n, re, im, anzahl, mult);
  ASSERT_EQ(anzahl, fall.erwartet.size());
  for (long k = 1; k <= anzahl; ++k) {
    EXPECT_EQ(re[k], fall.erwartet[k - 1].first.real()) << k;
    EXPECT_EQ(im[k], fall.erwartet[k - 1].first.imag()) << k;
    EXPECT_EQ(mult[k], fall.erwartet[k - 1].second) << k;
  }
  // Places past the last group, up to index 22, must come back zero, so the whole table is
  // cleared.
  for (long k = anzahl + 1; k <= 22; ++k) {
    EXPECT_EQ(re[k], 0.0L);
    EXPECT_EQ(im[k], 0.0L);
    EXPECT_EQ(mult[k], 0);
  }
  EXPECT_EQ(re[0], 0.0L);
}

// Equality is tested relative to the root's size. A zero root therefore has no scale, and −1e-30
// stays apart from 0. The first member of each group keeps its value and position. The name lambda
// turns each case's name into the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gruppierung,
    testing::Values(
        gruppen_fall{"DoppelteUndEinfache", {-1.0L, -1.0L, -2.0L}, {{-1.0L, 2}, {-2.0L, 1}}},
        gruppen_fall{"Leer", {}, {}},
        // the test is relative: 5e-15 of the magnitude joins, 1e-12 does not (three time constants 1e-12 apart
        // are distinct poles with residues of their own)
        gruppen_fall{"Abstand5e15Relativ", {-3.0L, -3.0L * (1 + 5e-15L)}, {{-3.0L, 2}}},
        gruppen_fall{"Abstand1e12Relativ", {-3.0L, -3.0L * (1 + 1e-12L)}, {{-3.0L, 1}, {-3.0L * (1 + 1e-12L), 1}}},
        gruppen_fall{"Abstand1e7", {-3.0L, -3.0L + 1e-7L}, {{-3.0L, 1}, {-3.0L + 1e-7L, 1}}},
        gruppen_fall{"KleineWurzelnRelativ", {-1e-9L, -1e-9L * (1 + 1e-4L)}, {{-1e-9L, 1}, {-1e-9L * (1 + 1e-4L), 1}}},
        gruppen_fall{"NullIstNurNull", {0.0L, 0.0L, -1e-30L}, {{0.0L, 2}, {-1e-30L, 1}}},
        // a chain: the third root is 1.6e-14 from the first but 8e-15 from the (marked) second, so it joins too
        gruppen_fall{"KetteUeberMarkierteWurzel", {-1.0L, -1.0L - 8e-15L, -1.0L - 1.6e-14L}, {{-1.0L, 3}}},
        gruppen_fall{"KomplexesPaarBleibtGetrennt",
                     {wurzel(-1, 2), wurzel(-1, -2), wurzel(-1, 2), wurzel(-1, -2)},
                     {{wurzel(-1, 2), 2}, {wurzel(-1, -2), 2}}},
        gruppen_fall{"ReihenfolgeDesErstenGliedes", {-2.0L, -1.0L, -2.0L, 0.0L, -1.0L},
                     {{-2.0L, 2}, {-1.0L, 2}, {0.0L, 1}}},
        // two poles 5e-7 apart (relative) near −1000 stay apart, 5e-15 apart they are one
        gruppen_fall{"GrosseWurzelnGetrennt", {-1000.0L, -1000.0005L}, {{-1000.0L, 1}, {-1000.0005L, 1}}},
        gruppen_fall{"GrosseWurzelnGleich", {-1000.0L, -1000.000000000005L}, {{-1000.0L, 2}}}),
    [](const testing::TestParamInfo<gruppen_fall>& fall_info) { return std::string(fall_info.param.name); });

// Output arrays may be the input arrays. The third place, left over from the input, is cleared
// afterwards.
TEST(Gruppierung, DarfInDieEingabeSchreiben) {
  wurzel_liste l = liste({-1.0L, -2.0L, -1.0L});
  std::uint8_t anzahl = 0;
  Tvielfachheiten mult{};
  nullstellen_vielfachheit(l.re, l.im, l.n, l.re, l.im, anzahl, mult);
  ASSERT_EQ(anzahl, 2);
  EXPECT_EQ(l.re[1], -1.0L);
  EXPECT_EQ(l.re[2], -2.0L);
  EXPECT_EQ(l.re[3], 0.0L);
  EXPECT_EQ(mult[1], 2);
  EXPECT_EQ(mult[2], 1);
}

// ---------------------------------------------------------------------------------------------------
// Cancellation

struct kuerz_fall {
  const char* name;
  std::vector<wurzel> nullstellen;
  std::vector<std::pair<wurzel, int>> pole;
  std::vector<wurzel> nullstellen_danach;
  std::vector<std::pair<wurzel, int>> pole_danach;
};

class Kuerzen : public testing::TestWithParam<kuerz_fall> {};

TEST_P(Kuerzen, EntferntZusammenfallendePaare) {
  const auto& fall = GetParam();
  meldungs_rekorder_aktiv aktiv;
  wurzel_liste z = liste(fall.nullstellen);
  pol_liste p = pole(fall.pole);
  // Zeros and poles are changed in place; survivors move up to the front of each list.
  ASSERT_TRUE(pol_null_kuerzen(z.re, z.im, z.n, p.re, p.im, p.n, p.mult));
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());

  ASSERT_EQ(z.n, fall.nullstellen_danach.size());
  for (long i = 1; i <= z.n; ++i) {
    EXPECT_EQ(z.re[i], fall.nullstellen_danach[i - 1].real()) << i;
    EXPECT_EQ(z.im[i], fall.nullstellen_danach[i - 1].imag()) << i;
  }
  // Places freed by cancelled zeros, up to the original count, must be zeroed.
  for (long i = z.n + 1; i <= static_cast<long>(fall.nullstellen.size()); ++i) {
    EXPECT_EQ(z.re[i], 0.0L) << "freed place " << i;
    EXPECT_EQ(z.im[i], 0.0L) << "freed place " << i;
  }
  ASSERT_EQ(p.n, fall.pole_danach.size());
  for (long k = 1; k <= p.n; ++k) {
    EXPECT_EQ(p.re[k], fall.pole_danach[k - 1].first.real()) << k;
    EXPECT_EQ(p.im[k], fall.pole_danach[k - 1].first.imag()) << k;
    EXPECT_EQ(p.mult[k], fall.pole_danach[k - 1].second) << k;
  }
  for (long k = p.n + 1; k <= 22; ++k) {
    EXPECT_EQ(p.re[k], 0.0L);
    EXPECT_EQ(p.mult[k], 0);
  }
}

// Each zero removes at most one power of a matching pole. So a double pole at −1 takes two of
// three zeros at −1, leaving one, and a pole whose multiplicity drops to 0 disappears from the
// list.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kuerzen,
    testing::Values(
        // (s + 1)/((s + 1)(s + 2))
        kuerz_fall{"EinfacherPol", {-1.0L}, {{-1.0L, 1}, {-2.0L, 1}}, {}, {{-2.0L, 1}}},
        // (s + 1)/(s + 1)²
        kuerz_fall{"DoppelterPol", {-1.0L}, {{-1.0L, 2}}, {}, {{-1.0L, 1}}},
        // a zero 5e-7 (relative) from a pole at −1000 is a dipole of the loop and stays; one that agrees
        // with the pole to the accuracy of extended (1 part in 1e18) is the same root and cancels
        kuerz_fall{"NaheNullstelleBeiGrossemPolBleibt", {-1000.0005L}, {{-1000.0L, 1}, {-2.0L, 1}}, {-1000.0005L},
                   {{-1000.0L, 1}, {-2.0L, 1}}},
        kuerz_fall{"RelativerTestBeiGrossemPol", {-1000.000000000000001L}, {{-1000.0L, 1}, {-2.0L, 1}}, {},
                   {{-2.0L, 1}}},
        kuerz_fall{"NaheNullstelleBeiKleinemPolBleibt", {-1.0005L}, {{-1.0L, 1}}, {-1.0005L}, {{-1.0L, 1}}},
        kuerz_fall{"AllePoleGekuerzt", {-1.0L, -7.0L, -2.0L}, {{-1.0L, 1}, {-2.0L, 1}}, {-7.0L}, {}},
        kuerz_fall{"KomplexesPaar", {wurzel(-1, 2), wurzel(-1, -2), -5.0L},
                   {{wurzel(-1, 2), 1}, {wurzel(-1, -2), 1}, {-3.0L, 2}}, {-5.0L}, {{-3.0L, 2}}},
        kuerz_fall{"JedeNullstelleHoechstensEinmal", {-1.0L, -1.0L, -1.0L}, {{-1.0L, 2}, {-4.0L, 1}}, {-1.0L},
                   {{-4.0L, 1}}},
        // the grouping kept −1000 and −1000.0005 apart; the relative test of the cancellation would
        // merge them into one double pole
        kuerz_fall{"NeugruppierungMitDemTestDerGruppierung", {-3.0L},
                   {{-3.0L, 1}, {-1000.0L, 1}, {-1000.0005L, 1}}, {}, {{-1000.0L, 1}, {-1000.0005L, 1}}},
        kuerz_fall{"OhneNullstellen", {}, {{0.0L, 2}, {-1.0L, 1}}, {}, {{0.0L, 2}, {-1.0L, 1}}},
        // s/s⁶ leaves a five-fold pole, which the residue tables hold
        kuerz_fall{"FuenffacherPolNachKuerzen", {0.0L}, {{0.0L, 6}}, {}, {{0.0L, 5}}}),
    [](const testing::TestParamInfo<kuerz_fall>& fall_info) { return std::string(fall_info.param.name); });

// With the default check a six-fold pole is refused with the multiplicity message.
TEST(Kuerzen, SechsfacherPolWirdAbgelehnt) {
  // five integrators and a step: 1/s⁶
  meldungs_rekorder_aktiv aktiv;
  wurzel_liste z;
  pol_liste p = pole({{0.0L, 6}, {-1.0L, 1}});
  EXPECT_FALSE(pol_null_kuerzen(z.re, z.im, z.n, p.re, p.im, p.n, p.mult));
  erwarte_vielfachheit_zu_gross(aktiv.rekorder);
  // a caller that needs no residues (the plant analysis of the tuning rules) keeps the pole
  aktiv.rekorder.leeren();
  p = pole({{0.0L, 6}, {-1.0L, 1}});
  EXPECT_TRUE(pol_null_kuerzen(z.re, z.im, z.n, p.re, p.im, p.n, p.mult, false));
  EXPECT_EQ(p.n, 2);
  EXPECT_EQ(p.mult[1], 6);
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

// Five distinct poles of multiplicity 5 make 25 poles, more than the 22 places. This is reported
// with the root-finder text, not the multiplicity text.
TEST(Kuerzen, MehrAlsZweiundzwanzigPolstellenWerdenAbgelehnt) {
  meldungs_rekorder_aktiv aktiv;
  wurzel_liste z;
  pol_liste p = pole({{-1.0L, 5}, {-2.0L, 5}, {-3.0L, 5}, {-4.0L, 5}, {-5.0L, 5}});
  EXPECT_FALSE(pol_null_kuerzen(z.re, z.im, z.n, p.re, p.im, p.n, p.mult));
  erwarte_nullstellen_fehler(aktiv.rekorder);
}

TEST(Vielfachheiten, PruefungLehntMehrAlsFuenfAb) {
  meldungs_rekorder_aktiv aktiv;
  pol_liste p = pole({{-1.0L, 5}, {0.0L, 6}});
  // Only the first n multiplicities are checked. With n = 1 the six-fold pole in place 2 goes
  // unseen; with n = 2 it is refused and reported.
  EXPECT_TRUE(vielfachheiten_pruefen(p.mult, 1));
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  EXPECT_FALSE(vielfachheiten_pruefen(p.mult, 2));
  erwarte_vielfachheit_zu_gross(aktiv.rekorder);
}

// ---------------------------------------------------------------------------------------------------
// Extended polynomials

TEST(ExtendedPolynom, GradUebergehtWinzigeKoeffizienten) {
  Tpolynom P{};
  // The zero polynomial has degree 0.
  EXPECT_EQ(polynom_grad(P), 0);
  P[0] = 5;
  P[3] = 2;
  P[7] = 1e-100L;  // not above 1e-100
  EXPECT_EQ(polynom_grad(P), 3);
  // Magnitude counts, not sign, and the top index 22 is included in the search.
  P[22] = -1e-99L;
  EXPECT_EQ(polynom_grad(P), 22);
}

TEST(ExtendedPolynom, LinearkombinationUndProdukt) {
  Tpolynom P1{}, P2{}, R{};
  P1[0] = 1;  // 1 + s
  P1[1] = 1;
  P2[0] = 2;  // 2 − s + 3s²
  P2[1] = -1;
  P2[2] = 3;
  // R = 2·P1 − 1·P2 = (2 + 2s) − (2 − s + 3s²) = 0 + 3s − 3s².
  polynom_linearkombination(R, P1, P2, 2, -1);
  EXPECT_EQ(R[0], 0.0L);
  EXPECT_EQ(R[1], 3.0L);
  EXPECT_EQ(R[2], -3.0L);

  // 0.5·4·(1 + s)(2 − s + 3s²) = 2·(2 + s + 2s² + 3s³), hand expansion
  ASSERT_TRUE(polynom_produkt(R, P1, P2, 0.5L, 4));
  EXPECT_EQ(R[0], 4.0L);
  EXPECT_EQ(R[1], 2.0L);
  EXPECT_EQ(R[2], 4.0L);
  EXPECT_EQ(R[3], 6.0L);
  EXPECT_EQ(R[4], 0.0L);

  // the result may be one of the factors
  ASSERT_TRUE(polynom_produkt(P1, P1, P1, 1, 1));
  EXPECT_EQ(P1[0], 1.0L);
  EXPECT_EQ(P1[1], 2.0L);
  EXPECT_EQ(P1[2], 1.0L);

  // A zero scale factor gives the zero polynomial in every place 0 … 22.
  ASSERT_TRUE(polynom_produkt(R, P1, P2, 0, 7));
  for (long i = 0; i <= 22; ++i) EXPECT_EQ(R[i], 0.0L);
}

TEST(ExtendedPolynom, ProduktUeberGrad22WirdAbgelehnt) {
  Tpolynom P1{}, P2{}, R{};
  P1[12] = 1;
  P2[11] = 1;
  R[5] = 3;
  // Degrees 12 + 11 = 23 exceed the table. The call returns false and also clears R, including the
  // stale R[5].
  EXPECT_FALSE(polynom_produkt(R, P1, P2, 1, 1));
  for (long i = 0; i <= 22; ++i) EXPECT_EQ(R[i], 0.0L);
}

// ---------------------------------------------------------------------------------------------------
// Residues

struct residuen_fall {
  const char* name;
  long double qz, qn;
  std::vector<wurzel> nullstellen;
  std::vector<std::pair<wurzel, int>> pole;
  // expected coefficients c[k][r − 1] per distinct pole
  std::vector<std::vector<wurzel>> c;
};

class Residuen : public testing::TestWithParam<residuen_fall> {};

TEST_P(Residuen, StimmenMitDerPartialbruchzerlegungUeberein) {
  const auto& fall = GetParam();
  meldungs_rekorder_aktiv aktiv;
  const wurzel_liste z = liste(fall.nullstellen);
  const pol_liste p = pole(fall.pole);
  Tresiduen re, im;
  // Sentinel values show which powers and poles the calculation left untouched.
  for (long k = 1; k <= 22; ++k) {
    re[k].fuellen(123);
    im[k].fuellen(456);
  }
  // Arguments are the residue tables, then the zeros with the numerator's leading coefficient,
  // then the poles with the denominator's leading coefficient. The gain used is qz/qn.
  ASSERT_TRUE(pbz_residuen_berechnen(re, im, z.re, fall.qz, z.im, z.n, fall.qn, p.re, p.im, p.n, p.mult));
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  for (long k = 1; k <= p.n; ++k) {
    for (long r = 1; r <= p.mult[k]; ++r) {
      const wurzel c = fall.c[k - 1][r - 1];
      EXPECT_NEAR(re[k][r], c.real(), 1e-17L) << "pole " << k << " power " << r;
      EXPECT_NEAR(im[k][r], c.imag(), 1e-17L) << "pole " << k << " power " << r;
      // parts below 1e-15 come out exactly 0
      if (c.real() == 0) {
        EXPECT_EQ(re[k][r], 0.0L);
      }
      if (c.imag() == 0) {
        EXPECT_EQ(im[k][r], 0.0L);
      }
    }
    // Powers above a pole's multiplicity, up to the table's five, are not written.
    for (long r = p.mult[k] + 1; r <= 5; ++r) {
      EXPECT_EQ(re[k][r], 123.0L) << "untouched power " << r;
      EXPECT_EQ(im[k][r], 456.0L) << "untouched power " << r;
    }
  }
  for (long k = p.n + 1; k <= 22; ++k) EXPECT_EQ(re[k][1], 123.0L) << "untouched pole " << k;
}

// c[k][r − 1] is the coefficient of 1/(s − p_k)^r. For example, (s + 3)/(s + 1)² = 1/(s + 1) +
// 2/(s + 1)² gives {1, 2}, and 1/(s(s + 1)) = 1/s − 1/(s + 1) gives {1} and {−1}.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Residuen,
    testing::Values(
        // closed forms and hand derivations; the mixed case from an exact expansion in python fractions
        residuen_fall{"EinsDurchSMalSPlusEins", 1, 1, {}, {{0.0L, 1}, {-1.0L, 1}}, {{1.0L}, {-1.0L}}},
        residuen_fall{"DoppelterPol", 1, 1, {}, {{-1.0L, 2}}, {{0.0L, 1.0L}}},
        residuen_fall{"DoppelterPolMitNullstelle", 1, 1, {-3.0L}, {{-1.0L, 2}}, {{1.0L, 2.0L}}},
        residuen_fall{"KomplexesPaar", 1, 1, {}, {{wurzel(0, 1), 1}, {wurzel(0, -1), 1}},
                      {{wurzel(0, -0.5L)}, {wurzel(0, 0.5L)}}},
        residuen_fall{"DreifacherPolUndIntegrator", 1, 1, {}, {{0.0L, 1}, {-1.0L, 3}},
                      {{1.0L}, {-1.0L, -1.0L, -1.0L}}},
        // 1/(s² + 1)²: c2 = 1/(2i)² = −1/4, c1 = d/ds (s + i)^−2 at i = −i/4
        residuen_fall{"DoppeltesKomplexesPaar", 1, 1, {}, {{wurzel(0, 1), 2}, {wurzel(0, -1), 2}},
                      {{wurzel(0, -0.25L), -0.25L}, {wurzel(0, 0.25L), -0.25L}}},
        // 1/(s⁵(s + 1)): 1/(s + 1) = 1 − s + s² − …
        residuen_fall{"FuenffacherPol", 1, 1, {}, {{0.0L, 5}, {-1.0L, 1}},
                      {{1.0L, -1.0L, 1.0L, -1.0L, 1.0L}, {-1.0L}}},
        // 1.5·(s + 2)(s + 3)/((s + 1)³(s + 4)), leading coefficients 3 and 2
        residuen_fall{"GemischtMitFaktoren", 3, 2, {-2.0L, -3.0L}, {{-1.0L, 3}, {-4.0L, 1}},
                      {{1.0L / 9, 7.0L / 6, 1.0L}, {-1.0L / 9}}},
        // 1.5·(s² + 4s + 1)/((s² + 2s + 5)³(s + 4)): exact residues from the Taylor expansion in sympy
        residuen_fall{"DreifachesKomplexesPaarMitNullstellen", 3, 2, {-2 + std::sqrt(3.0L), -2 - std::sqrt(3.0L)},
                      {{wurzel(-1, 2), 3}, {wurzel(-1, -2), 3}, {-4.0L, 1}},
                      {{wurzel(-3.0L / 8788, 6093.0L / 1124864), wurzel(513.0L / 43264, -105.0L / 10816),
                        wurzel(-9.0L / 208, -15.0L / 832)},
                       {wurzel(-3.0L / 8788, -6093.0L / 1124864), wurzel(513.0L / 43264, 105.0L / 10816),
                        wurzel(-9.0L / 208, 15.0L / 832)},
                       {3.0L / 4394}}}),
    [](const testing::TestParamInfo<residuen_fall>& fall_info) { return std::string(fall_info.param.name); });

TEST(Residuen, OhnePoleBleibenDieTabellenUnberuehrt) {
  Tresiduen re, im;
  for (long k = 1; k <= 22; ++k) {
    re[k].fuellen(1);
    im[k].fuellen(2);
  }
  const Tresiduen re_vorher = re, im_vorher = im;
  const wurzel_liste z = liste({-1.0L});
  const pol_liste p;
  // With zero poles the call succeeds, and it writes nothing even though a zero is given.
  EXPECT_TRUE(pbz_residuen_berechnen(re, im, z.re, 1, z.im, z.n, 1, p.re, p.im, 0, p.mult));
  EXPECT_EQ(re, re_vorher);
  EXPECT_EQ(im, im_vorher);
}

TEST(Residuen, SechsfacherPolWirdAbgelehntOhneZuSchreiben) {
  meldungs_rekorder_aktiv aktiv;
  Tresiduen re{}, im{};
  const wurzel_liste z;
  const pol_liste p = pole({{-1.0L, 1}, {0.0L, 6}});
  EXPECT_FALSE(pbz_residuen_berechnen(re, im, z.re, 1, z.im, 0, 1, p.re, p.im, p.n, p.mult));
  erwarte_vielfachheit_zu_gross(aktiv.rekorder);
  // Pole 1 is a simple pole listed before the six-fold one, yet its entry stays 0. The
  // multiplicity check therefore runs before any residue is written.
  EXPECT_EQ(re[1][1], 0.0L);
}
