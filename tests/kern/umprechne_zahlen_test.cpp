// Multi-precision numbers: edge cases of the operations, every failure status, the conversions and polynomials.
#include <gtest/gtest.h>

#include <string>

#include "modell/Umprechne.h"
#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

Tmp_zahl zahl(std::int64_t g0, std::int32_t e, std::uint8_t vorzeichen = 1, std::int64_t g1 = 0) {
  Tmp_zahl z;
  z.g[0] = g0;
  z.g[1] = g1;
  z.exponent = e;
  z.vorzeichen = vorzeichen;
  return z;
}

Tmp_zahl aus_extended(extended x) {
  Tmp_zahl z;
  extended_in_mp(z, x);
  return z;
}

std::string text(const Tmp_zahl& z) {
  std::string t;
  mp_in_text(z, t);
  return t;
}

const std::string nullen56(56, '0');

class Umprechne : public ::testing::Test {
 protected:
  void SetUp() override {
    mp_konstanten_setzen();
    mp_fehlercode = 0;
  }
  meldungs_rekorder_aktiv aufnahme;
  meldungs_rekorder& rekorder = aufnahme.rekorder;
};

}  // namespace

TEST_F(Umprechne, KonstantenUndIhrText) {
  EXPECT_EQ(text(mp_eps), "+10." + nullen56 + "E-0064");
  EXPECT_EQ(text(mp_null), "+0." + nullen56 + "E+0000");
  EXPECT_EQ(mp_vergleichen(mp_eps, aus_extended(1e-63L)), 0);
  EXPECT_EQ(mp_vergleichen(mp_schwelle, aus_extended(1e-57L)), 0);
  EXPECT_EQ(mp_vergleichen(mp_grad_schwelle, zahl(1, -125)), 0);
  EXPECT_EQ(mp_in_extended(mp_maximum), 1e4489L);
  EXPECT_EQ(text(mp_maximum), "+9." + std::string(7 * 8, '9') + "E+4488");
}

TEST_F(Umprechne, NullMinusNullIstNegativeNull) {
  Tmp_zahl r;
  mp_subtrahieren(mp_null, mp_null, r);
  EXPECT_EQ(r.vorzeichen, 255);
  EXPECT_EQ(r.g[0], 0);
  EXPECT_EQ(mp_vergleichen(r, mp_null), 0);
  EXPECT_EQ(text(r).substr(0, 3), "-0.");
}

TEST_F(Umprechne, VorzeichenregelnDerGrundrechnungen) {
  // 3 and 5 in every sign combination, against the integer results.
  struct fall {
    int a, b;
  } faelle[] = {{3, 5}, {-3, 5}, {3, -5}, {-3, -5}, {5, 3}, {-5, 3}, {5, -5}, {-5, -5}};
  for (const auto& f : faelle) {
    const Tmp_zahl a = aus_extended(f.a), b = aus_extended(f.b);
    Tmp_zahl s, d, p;
    mp_addieren(a, b, s);
    mp_subtrahieren(a, b, d);
    mp_multiplizieren(a, b, p);
    EXPECT_EQ(mp_in_extended(s), f.a + f.b) << f.a << " " << f.b;
    EXPECT_EQ(mp_in_extended(d), f.a - f.b) << f.a << " " << f.b;
    EXPECT_EQ(mp_in_extended(p), f.a * f.b) << f.a << " " << f.b;
    EXPECT_EQ(mp_vergleichen(a, b), f.a < f.b ? -1 : (f.a > f.b ? 1 : 0));
  }
  const Tmp_zahl minus_drei = aus_extended(-3);
  EXPECT_EQ(mp_vergleichen(mp_null, minus_drei), 1);
  EXPECT_EQ(mp_vergleichen(minus_drei, mp_null), -1);
  EXPECT_EQ(mp_vergleichen(mp_null, mp_eins), -1);
}

TEST_F(Umprechne, UebertragUndNormalisierung) {
  // 99 999 999.99999999... + 1e-64: the carry runs through every group into a new g0.
  Tmp_zahl a = zahl(99999999, 0);
  for (int k = 1; k <= 8; ++k) a.g[k] = 99999999;
  Tmp_zahl r;
  mp_addieren(a, zahl(1, -8), r);
  EXPECT_EQ(r, zahl(1, 1));
  // and back: 1e8 - 1e-56 (the shifted-out group is lost, the rest borrows down)
  mp_subtrahieren(zahl(1, 1), zahl(1, -7), r);
  Tmp_zahl erwartet = zahl(99999999, 0);
  for (int k = 1; k <= 7; ++k) erwartet.g[k] = 99999999;
  EXPECT_EQ(r, erwartet);
  // a group shifted below g8 is dropped
  mp_addieren(mp_eins, zahl(5, -9), r);
  EXPECT_EQ(r, mp_eins);
}

TEST_F(Umprechne, ErgebnisDarfOperandSein) {
  Tmp_zahl x = aus_extended(1.5L);
  mp_addieren(x, x, x);
  EXPECT_EQ(mp_in_extended(x), 3.0L);
  mp_multiplizieren(x, x, x);
  EXPECT_EQ(mp_in_extended(x), 9.0L);
  mp_dividieren(mp_eins, x, x);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(x)), 1.0 / 9.0, 1e-18);
  mp_quadrieren(x, x);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(x)), 1.0 / 81.0, 1e-18);
}

TEST_F(Umprechne, MultiplikationMitNullUndExponentengrenzen) {
  Tmp_zahl r = mp_eins;
  mp_multiplizieren(aus_extended(-7), mp_null, r);
  EXPECT_EQ(r, Tmp_zahl{});
  // E_a + E_b = 562: the largest number with the product's sign, silently
  mp_multiplizieren(zahl(2, 300), zahl(3, 262, 255), r);
  Tmp_zahl max_negativ = mp_maximum;
  max_negativ.vorzeichen = 255;
  EXPECT_EQ(r, max_negativ);
  // E_a + E_b = 561 is computed; 99999999^2 = 99999998 00000001 carries the exponent to 562
  mp_multiplizieren(zahl(99999999, 300), zahl(99999999, 261), r);
  EXPECT_EQ(r, zahl(99999998, 562, 1, 1));
  // E_a + E_b < -561: zero
  mp_multiplizieren(zahl(2, -300), zahl(3, -262), r);
  EXPECT_EQ(r, Tmp_zahl{});
  EXPECT_TRUE(rekorder.eintraege.empty());
  EXPECT_EQ(rekorder.pieptoene, 0);
  EXPECT_EQ(mp_fehlercode, 0);
}

TEST_F(Umprechne, DivisionSonderfaelle) {
  const Tmp_zahl a = aus_extended(-3.7L);
  Tmp_zahl minus_a;
  mp_subtrahieren(mp_null, a, minus_a);
  Tmp_zahl minus_eins = mp_eins;
  minus_eins.vorzeichen = 255;
  Tmp_zahl r;
  mp_dividieren(a, a, r);
  EXPECT_EQ(r, mp_eins);
  mp_dividieren(a, minus_a, r);
  EXPECT_EQ(r, minus_eins);
  mp_dividieren(mp_eins, mp_eins, r);
  EXPECT_EQ(r, mp_eins);
  mp_dividieren(mp_eins, minus_eins, r);
  EXPECT_EQ(r, minus_eins);
  MP_INV(minus_eins, r);
  EXPECT_EQ(r, minus_eins);
  mp_dividieren(mp_null, a, r);
  EXPECT_EQ(r, Tmp_zahl{});
  // zero divisor and E_a - E_b >= 562: the largest number, silently
  mp_dividieren(a, mp_null, r);
  Tmp_zahl max_negativ = mp_maximum;
  max_negativ.vorzeichen = 255;
  EXPECT_EQ(r, max_negativ);
  mp_dividieren(zahl(1, 300), zahl(1, -262), r);
  EXPECT_EQ(r, mp_maximum);
  EXPECT_TRUE(rekorder.eintraege.empty());
  EXPECT_EQ(rekorder.pieptoene, 0);
  // a divisor with E >= 561 at a smaller difference: MP_INV reports 104, the quotient is zero
  mp_dividieren(zahl(5, 561), zahl(3, 561), r);
  EXPECT_EQ(mp_fehlercode, 104);
  EXPECT_EQ(r.g[0], 0);
  EXPECT_EQ(rekorder.eintraege.size(), 1u);
}

TEST_F(Umprechne, KehrwertAmRandDesExponentenbereichs) {
  Tmp_zahl r;
  // 1 / (2 * 10^(8*(-560))) = 0.5 * 10^(8*560) and 1 / (4 * 10^(8*560)) = 0.25 * 10^(-8*560)
  MP_INV(zahl(2, -560), r);
  EXPECT_EQ(r, zahl(50000000, 559));
  MP_INV(zahl(4, 560), r);
  EXPECT_EQ(r, zahl(25000000, -561));
  EXPECT_EQ(mp_fehlercode, 0);
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Umprechne, KehrwertExakterZehnerpotenzenIstNormalisiert) {
  for (extended x : {1e8L, 1e-8L, 1e16L, -1e16L, 1e-64L}) {
    Tmp_zahl r;
    MP_INV(aus_extended(x), r);
    const Tmp_zahl erwartet = aus_extended(1 / x);
    EXPECT_EQ(r, erwartet) << static_cast<double>(x);
    EXPECT_EQ(mp_vergleichen(r, erwartet), 0);
    EXPECT_GT(r.g[0], 0);
    EXPECT_LT(r.g[0], 100000000);
  }
  EXPECT_EQ(mp_fehlercode, 0);
}

// Every failure status: text, beep, status and substitute result.
TEST_F(Umprechne, FehlermeldungenDesKehrwerts) {
  const std::string null_text = "+0." + nullen56 + "E+0000";
  struct fall {
    Tmp_zahl a;
    std::int32_t status;
    std::string text;
    Tmp_zahl ergebnis;
  };
  Tmp_zahl max_negativ = mp_maximum;
  max_negativ.vorzeichen = 255;
  Tmp_zahl null_negativ;
  null_negativ.vorzeichen = 255;
  const fall faelle[] = {
      {mp_null, 102,
       "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_INV<   \r\r" + null_text + "\r\r",
       mp_maximum},
      {zahl(3, -561, 255), 103,
       "BETRAG DES ARGUMENTS ZU KLEIN  beim Aufruf der Function   >MP_INV<   \r\r-3." + nullen56 + "E-4488\r\r",
       max_negativ},
      {zahl(3, 561, 255), 104,
       "BETRAG DES ARGUMENTS ZU GROSS  beim Aufruf der Function   >MP_INV<   \r\r-3." + nullen56 + "E+4488\r\r",
       null_negativ},
  };
  for (const auto& f : faelle) {
    rekorder.leeren();
    Tmp_zahl r = mp_eins;
    MP_INV(f.a, r);
    EXPECT_EQ(mp_fehlercode, f.status);
    ASSERT_EQ(rekorder.eintraege.size(), 1u);
    EXPECT_EQ(rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(rekorder.eintraege[0].text, f.text);
    EXPECT_EQ(rekorder.pieptoene, 1);
    EXPECT_EQ(r, f.ergebnis) << f.status;
  }
  // A success clears the status again.
  Tmp_zahl r;
  MP_INV(aus_extended(4), r);
  EXPECT_EQ(mp_fehlercode, 0);
}

TEST_F(Umprechne, KehrwertOhneKonvergenzMeldetOhnePiep) {
  // An operand outside normal form (g0 beyond eight digits) gives the start value zero,
  // from which the iteration cannot move: the ninth value is returned with status 101.
  const Tmp_zahl a = zahl(1000000000000LL, 0);
  Tmp_zahl r = mp_eins;
  MP_INV(a, r);
  EXPECT_EQ(mp_fehlercode, 101);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text,
            "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function   >MP_INV<    beim Aufruf mit dem Wert\r\r+1000000000000." +
                nullen56 + "E+0000\r\r");
  EXPECT_EQ(rekorder.pieptoene, 0);
  EXPECT_EQ(r.g[0], 0);
}

TEST_F(Umprechne, FehlermeldungenDerWurzel) {
  Tmp_zahl r = aus_extended(7);
  Tmp_zahl null_negativ;
  null_negativ.vorzeichen = 255;
  MP_NTEWURZEL(null_negativ, 3, r);
  EXPECT_EQ(mp_fehlercode, 202);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text,
            "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_NTEWURZEL<    für n = 3\r\r-0." + nullen56 +
                "E+0000\r\r");
  EXPECT_EQ(rekorder.pieptoene, 1);
  EXPECT_EQ(r, null_negativ);

  rekorder.leeren();
  MP_NTEWURZEL(aus_extended(-2.5L), 0, r);
  EXPECT_EQ(mp_fehlercode, 205);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text,
            "DIE  0. WURZEL  KANN NICHT BERECHNET WERDEN !  >MP_NTEWURZEL<    \r\r-2.50000000" +
                std::string(48, '0') + "E+0000\r\r");
  EXPECT_EQ(rekorder.pieptoene, 1);
  Tmp_zahl minus_eins = mp_eins;
  minus_eins.vorzeichen = 255;
  EXPECT_EQ(r, minus_eins);
}

TEST_F(Umprechne, WurzelOhneKonvergenzLiefertDenLetztenWert) {
  // 1e-4900 has E = -613; its start value is taken as if E were -561, i.e. from 1e-4484, so
  // y0 = 1e2242 against the true 1e2450. With |a| y^2 negligible every step gives y := 1.5 y, so the
  // ninth iterate is 1.5^9 * 1e2242 and the root formed from it 1e-2242 / 38.443359375 (hand derivation).
  const Tmp_zahl a = aus_extended(1e-4900L);
  ASSERT_EQ(a.exponent, -613);
  Tmp_zahl r = mp_eins;
  MP_NTEWURZEL(a, 2, r);
  EXPECT_EQ(mp_fehlercode, 201);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text,
            "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function  >MP_NTEWURZEL<  für   n = 2   beim Aufruf mit dem "
            "Wert\r\r" +
                text(a) + "\r\r");
  EXPECT_EQ(rekorder.pieptoene, 1);
  EXPECT_EQ(r.vorzeichen, 1);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(r) / (1e-2242L / 38.443359375L)), 1.0, 1e-15);
}

TEST_F(Umprechne, WurzelIgnoriertDasVorzeichen) {
  Tmp_zahl r;
  MP_NTEWURZEL(aus_extended(-27), 3, r);
  EXPECT_EQ(mp_fehlercode, 0);
  EXPECT_EQ(r.vorzeichen, 1);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(r)), 3.0, 1e-18);
  // a tiny and a huge argument converge without a message (the stop test is relative to the iterate)
  MP_NTEWURZEL(zahl(4, -60), 2, r);
  EXPECT_EQ(mp_fehlercode, 0);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(r) / 2e-240L), 1.0, 1e-18);
  MP_NTEWURZEL(zahl(9, 60), 2, r);
  EXPECT_NEAR(static_cast<double>(mp_in_extended(r) / 3e240L), 1.0, 1e-18);
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Umprechne, ExtendedInMp) {
  struct fall {
    extended x;
    Tmp_zahl erwartet;
  } faelle[] = {
      {1234.5L, zahl(1234, 0, 1, 50000000)},
      {0.001L, zahl(100000, -1)},
      {0.1L, zahl(10000000, -1)},  // the long double nearest 0.1 becomes the exact decimal 0.1
      {-2.5e-9L, zahl(25000000, -2, 255)},
      {0.0L, Tmp_zahl{}},
      {-0.0L, Tmp_zahl{}},
  };
  for (const auto& f : faelle) EXPECT_EQ(aus_extended(f.x), f.erwartet) << static_cast<double>(f.x);
  // the 18 significant digits of the exponent text, split on group boundaries: e = 100, E = 12, c = 4
  Tmp_zahl z = aus_extended(1.23456789012345678e100L);
  Tmp_zahl erwartet = zahl(12345, 12, 1, 67890123);
  erwartet.g[2] = 45678000;
  EXPECT_EQ(z, erwartet);
  // c = 0 leaves one digit for g3
  z = aus_extended(-1.23456789012345678e-8L);
  erwartet = zahl(1, -1, 255, 23456789);
  erwartet.g[2] = 1234567;
  erwartet.g[3] = 80000000;
  EXPECT_EQ(z, erwartet);
}

TEST_F(Umprechne, ZahlInEtext) {
  std::string t;
  zahl_in_etext(t, 1234.5L);
  EXPECT_EQ(t, "1.23450000000000000E+0003");
  zahl_in_etext(t, -2.5e-9L);
  EXPECT_EQ(t, "-2.50000000000000000E-0009");
  zahl_in_etext(t, 1e4900L);
  EXPECT_EQ(t, "1.00000000000000000E+4900");
}

TEST_F(Umprechne, MpInExtended) {
  EXPECT_EQ(mp_in_extended(zahl(1234, 0, 1, 50000000)), 1234.5L);
  EXPECT_EQ(mp_in_extended(zahl(10000000, -1)), 0.1L);
  EXPECT_EQ(mp_in_extended(zahl(25000000, -2, 255)), -2.5e-9L);
  EXPECT_EQ(mp_in_extended(Tmp_zahl{}), 0.0L);
  // E = 600 is read as if it were 561; E = -600 as -561
  EXPECT_EQ(mp_in_extended(zahl(3, 600)), 3e4488L);
  EXPECT_EQ(mp_in_extended(zahl(3, -600, 255)), -3e-4488L);
  // only g0 .. g3 contribute
  Tmp_zahl z = mp_eins;
  z.g[4] = 99999999;
  EXPECT_EQ(mp_in_extended(z), 1.0L);
}

TEST_F(Umprechne, PolynomGrad) {
  Tmp_polynom p;
  EXPECT_EQ(mp_polynom_grad(p), 0);
  p[5] = zahl(1, -126);  // 1e-1008, below the degree threshold
  EXPECT_EQ(mp_polynom_grad(p), 0);
  p[5] = zahl(1, -125);  // exactly 1e-1000 does not count either
  EXPECT_EQ(mp_polynom_grad(p), 0);
  p[5] = zahl(2, -125, 255);
  EXPECT_EQ(mp_polynom_grad(p), 5);
  p[22] = mp_eins;
  EXPECT_EQ(mp_polynom_grad(p), 22);
}

namespace {
// (s + 1)^n with its binomial coefficients (closed form), times c.
Tmp_polynom binom(int n, extended c = 1) {
  Tmp_polynom p;
  extended b = 1;
  for (int k = 0; k <= n; ++k) {
    extended_in_mp(p[k], c * b);
    b = b * (n - k) / (k + 1);
  }
  return p;
}
}  // namespace

TEST_F(Umprechne, PolynomProdukt) {
  Tmp_polynom r;
  // (s + 1)^10 * (s + 1)^12 = (s + 1)^22, scaled by 2 * (-3)
  ASSERT_TRUE(mp_polynome_multiplizieren(aus_extended(2), binom(10), aus_extended(-3), binom(12), r));
  EXPECT_EQ(r, binom(22, -6));
  // aliasing: the result may be a factor
  Tmp_polynom p = binom(3);
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, p, p));
  EXPECT_EQ(p, binom(6));
  // a zero scalar: the zero polynomial, no product formed
  r = binom(4);
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_null, binom(3), mp_eins, binom(3), r));
  EXPECT_EQ(r, Tmp_polynom{});
  // degrees adding up to 23: refused, nothing written beyond the zero polynomial
  r = binom(4);
  EXPECT_FALSE(mp_polynome_multiplizieren(mp_eins, binom(13), mp_eins, binom(10), r));
  EXPECT_EQ(r, Tmp_polynom{});
}

TEST_F(Umprechne, PolynomLinearkombination) {
  // 2 (s + 1)^3 - (s + 1)^2 = 2 s^3 + 5 s^2 + 4 s + 1
  Tmp_polynom a = binom(3);
  Tmp_zahl minus_eins = mp_eins;
  minus_eins.vorzeichen = 255;
  mp_polynome_linearkombination(aus_extended(2), a, minus_eins, binom(2), a);
  Tmp_polynom erwartet;
  const extended koeff[] = {1, 4, 5, 2};
  for (int i = 0; i <= 3; ++i) extended_in_mp(erwartet[i], koeff[i]);
  EXPECT_EQ(a, erwartet);
}
