// The algebraic stability tests: Hurwitz minors and Routh quotients in both arithmetics, the Hurwitz and Routh
// page and the algebraic criteria page.
#include "modell/Umprechne_suche.h"
#include "stabilitaet/U6_Stabil_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "stabilitaet/U6_Stabil_routh_kern.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/gemeinsam/wurzelpolynom.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

using namespace zadov;

namespace {

constexpr extended P = stabil_platzhalter;

Tmp_polynom mp_polynom(const std::vector<extended>& k) {
  Tmp_polynom p;
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < k.size(); ++i) extended_in_mp(p[static_cast<long>(i)], k[i]);
  return p;
}

Tpolynom ext_polynom(const std::vector<extended>& k) {
  Tpolynom p = null_polynom;
  for (std::size_t i = 0; i < k.size(); ++i) p[static_cast<long>(i)] = k[i];
  return p;
}

// The coefficients of (s + a)^n from s^0 upward, by the binomial theorem.
std::vector<extended> binom(extended a, int n) {
  std::vector<extended> k(static_cast<std::size_t>(n) + 1);
  extended c = 1;
  for (int i = 0; i <= n; ++i) {
    k[static_cast<std::size_t>(n - i)] = c * std::pow(a, static_cast<extended>(i));
    c = c * (n - i) / (i + 1);
  }
  return k;
}

extended wert(extended x) { return x; }
extended wert(const Tmp_zahl& x) { return mp_in_extended(x); }

// Equal within a relative 1e-15; the placeholder and 0 exactly.
void gleich(extended ist, extended soll, const std::string& was) {
  if (soll == 0 || soll == P) {
    EXPECT_EQ(ist, soll) << was;
  } else {
    EXPECT_LE(std::fabs(ist / soll - 1), 1e-15L) << was << ": " << static_cast<double>(ist);
  }
}

struct algorithmus_fall {
  const char* was;
  std::vector<extended> koeffizienten;  // C(s) from s^0 upward
  std::vector<extended> h, h_mod;       // H[1..n] of the normalised copy
  std::vector<extended> r;              // R[1..n]
  bool notwendig;
  bool stabil;
  bool wie_routh_pruefen;  // the loop's own Routh verdict agrees (see the marginal case below)
};

// Minors by Laplace expansion of the Hurwitz matrices and quotients of consecutive first-column elements of
// the textbook Routh array, both in exact fractions (a short Python script with fractions.Fraction).
const std::vector<algorithmus_fall> algorithmus_faelle = {
    {"s^3 + 6s^2 + 11s + 6, roots -1, -2, -3", {6, 11, 6, 1}, {6, 60, 360}, {11, 60, 60},
     {5.0L / 3, 0.6L, 1.0L / 6}, true, true, true},
    {"s^3 + 2s^2 + s + 3: 2·1 < 3", {3, 1, 2, 1}, {2, -1, -3}, {1, -1, -1}, {-1.0L / 6, -4, 0.5L}, true, false,
     true},
    {"3s^2 + 2s + 1, not monic", {1, 2, 3}, {2, 2}, {2, 6}, {2, 1.5L}, true, true, true},
    {"-s^2 - 3s - 2, negated to s^2 + 3s + 2", {-2, -3, -1}, {3, 6}, {3, 3}, {1.5L, 1.0L / 3}, true, true, true},
    {"(s + 1)^5", {1, 5, 10, 10, 5, 1}, {5, 40, 280, 1024, 1024}, {5, 40, 280, 1024, 1024},
     {128.0L / 35, 245.0L / 128, 8.0L / 7, 0.625L, 0.2L}, true, true, true},
    // The zero coefficient fails the necessary condition; Routh: R3 = 1, s^1 row 0 − 4·1 = −4, R2 = −1/4,
    // R1 = −4/4 = −1. Hurwitz: H2 = 1·0 − 4·1, H3 = 4·H2;
    // modified H'1 = a1 = 0, H'2 = 0·1 − 4·1, H'3 = a3·H'2.
    {"s^3 + s^2 + 4", {4, 0, 1, 1}, {1, -4, -16}, {0, -4, -4}, {-1, -0.25L, 1}, false, false, true},
    // Roots ±j and −1: the s^1 row vanishes, a zero pivot (H2 = 1·1 − 1·1 = 0).
    {"s^3 + s^2 + s + 1", {1, 1, 1, 1}, {1, 0, 0}, {1, 0, 0}, {0, P, 1}, true, false, true},
    // Roots ±j·√3e60 and −7e30: the same cancellation at a scale where an absolute tolerance sees rounding noise
    // as a value; H2 = 7e30·3e60 − 2.1e91 = 0, the s^1 row 3e60 − 2.1e91/7e30 = 0.
    {"(s^2 + 3e60)(s + 7e30)", {2.1e91L, 3e60L, 7e30L, 1}, {7e30L, 0, 0}, {3e60L, 0, 0}, {0, P, 1 / 7e30L}, true,
     false, false},
    {"constant 5", {5}, {}, {}, {}, true, true, true},
};

template <class T>
void algorithmen_pruefen(const algorithmus_fall& f, const Tstabil_polynom<T>& p) {
  const int n = static_cast<int>(f.koeffizienten.size()) - 1;
  const Tstabil_werte<T> w = stabil_werte_berechnen<T>(p, n);
  EXPECT_EQ(w.notwendig, f.notwendig);
  EXPECT_EQ(w.stabil, f.stabil);
  for (int i = 1; i <= n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    gleich(wert(w.h[i]), f.h[k], "H[" + std::to_string(i) + "]");
    gleich(wert(w.h_mod[i]), f.h_mod[k], "H'[" + std::to_string(i) + "]");
    gleich(wert(w.r[i]), f.r[k], "R[" + std::to_string(i) + "]");
  }
  for (int i = n + 1; i <= 22; ++i) {
    EXPECT_EQ(wert(w.h[i]), 1);
    EXPECT_EQ(wert(w.r[i]), 0);
  }
  // The normalised copy: positive leading coefficient unless every coefficient is 0 or negative.
  const extended vorzeichen = f.koeffizienten[static_cast<std::size_t>(n)] > 0 ? 1 : -1;
  for (int i = 0; i <= n; ++i) EXPECT_EQ(wert(w.c[i]), vorzeichen * f.koeffizienten[static_cast<std::size_t>(i)]);
}

class StabilKern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
};

// Texts of a page by position.
const Tseiten_text* bei(const Tseite& s, int x, int y) {
  for (const Tseiten_text& t : s.texte)
    if (t.x == x && t.y == y) return &t;
  return nullptr;
}
std::string text_bei(const Tseite& s, int x, int y) {
  const Tseiten_text* t = bei(s, x, y);
  return t ? t->text : "<nichts>";
}
std::optional<Tfarbe> farbe_bei(const Tseite& s, int x, int y) {
  const Tseiten_text* t = bei(s, x, y);
  if (!t) return std::nullopt;
  return t->farbe;
}

// No text of the page shows a number the arithmetic could not represent.
void nur_endliche_zahlen(const Tseite& s) {
  for (const Tseiten_text& t : s.texte) {
    static const std::regex roh(R"(\b(nan|inf)\b|\?\?\?)", std::regex::icase);
    EXPECT_FALSE(std::regex_search(t.text, roh)) << t.text;
  }
}

}  // namespace

TEST_F(StabilKern, AlgorithmenInBeidenArithmetiken) {
  meldungs_rekorder_aktiv aktiv;
  for (const algorithmus_fall& f : algorithmus_faelle) {
    SCOPED_TRACE(f.was);
    {
      SCOPED_TRACE("mehrfach genau");
      algorithmen_pruefen<Tmp_zahl>(f, mp_polynom(f.koeffizienten));
    }
    {
      SCOPED_TRACE("extended");
      algorithmen_pruefen<extended>(f, ext_polynom(f.koeffizienten));
    }
    extended mass = 0;
    if (f.wie_routh_pruefen) {
      EXPECT_EQ(stabilitaet_routh_pruefen(mp_polynom(f.koeffizienten), mass) == 1, f.stabil);
    }
  }
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(StabilKern, StabilePolynomeWeitGestreuterKoeffizientenBleibenPositiv) {
  // (s + a)^n has all roots at −a: every minor and quotient is positive, whatever the spread of its
  // coefficients (a^n against 1), in both arithmetics, and the loop's own verdict agrees.
  struct fall {
    extended a;
    int n;
  };
  for (const fall f : {fall{1000, 6}, fall{1e-4L, 6}, fall{1, 22}, fall{2.5L, 22}, fall{1e10L, 6}}) {
    SCOPED_TRACE("(s + " + std::to_string(static_cast<double>(f.a)) + ")^" + std::to_string(f.n));
    const std::vector<extended> k = binom(f.a, f.n);
    const Tstabil_werte<Tmp_zahl> m = stabil_werte_berechnen<Tmp_zahl>(mp_polynom(k), f.n);
    const Tstabil_werte<extended> e = stabil_werte_berechnen<extended>(ext_polynom(k), f.n);
    EXPECT_TRUE(m.notwendig);
    EXPECT_TRUE(m.stabil);
    EXPECT_TRUE(e.stabil);
    for (int i = 1; i <= f.n; ++i) {
      EXPECT_GT(wert(m.h[i]), 0) << i;
      EXPECT_GT(wert(m.h_mod[i]), 0) << i;
      EXPECT_GT(e.h[i], 0) << i;
      EXPECT_GT(e.h_mod[i], 0) << i;
    }
    // H1 is the corner coefficient n·a (classic) and n·a^(n−1) (modified); R[n] = 1/(n·a).
    gleich(e.h[1], f.n * f.a, "H[1]");
    gleich(wert(m.h_mod[1]), f.n * std::pow(f.a, static_cast<extended>(f.n - 1)), "H'[1]");
    gleich(e.r[f.n], 1 / (f.n * f.a), "R[n]");
    extended mass = 0;
    EXPECT_EQ(stabilitaet_routh_pruefen(mp_polynom(k), mass), 1);
  }
}

TEST_F(StabilKern, GrenzstabilIstNieStabilSchwachGedaempftBleibtStabil) {
  // A pair ±1.3j with k stable pairs −0.5 − 0.3i ± (0.2i + 0.1)j, scaled by 10^e: the Routh array has a zero
  // row, so the first column cannot keep a clean sign (not stable); the pair moved to −1e-9 ± 1.3j is stable.
  // Both in either arithmetic and at every scale.
  for (int k : {0, 3, 6, 10})
    for (int e : {-3, 0, 3}) {
      const extended skala = std::pow(10.0L, static_cast<extended>(e));
      for (extended daempfung : {0.0L, 1e-9L}) {
        SCOPED_TRACE("k " + std::to_string(k) + " scale 1e" + std::to_string(e) +
                     (daempfung > 0 ? " damped" : " marginal"));
        std::vector<test::wurzel> wurzeln = {{-daempfung * skala, 1.3L * skala}};
        for (int i = 0; i < k; ++i) wurzeln.push_back({(-0.5L - 0.3L * i) * skala, (0.2L * i + 0.1L) * skala});
        const Tmp_polynom p = test::aus_wurzeln(wurzeln);
        const int n = mp_polynom_grad(p);
        Tpolynom a = null_polynom;
        for (int i = 0; i <= n; ++i) a[i] = mp_in_extended(p[i]);
        const bool stabil = daempfung > 0;
        EXPECT_EQ(stabil_werte_berechnen<Tmp_zahl>(p, n).stabil, stabil);
        EXPECT_EQ(stabil_werte_berechnen<extended>(a, n).stabil, stabil);
      }
    }
}

TEST_F(StabilKern, DeterminanteMitZeilentauschUndNullpivot) {
  // det [[0, 1], [2, 3]] = −2 needs a row exchange; [[1, 2], [2, 4]] is singular (exact 0 after elimination);
  // [[2, 1, 1], [4, 3, 3], [8, 7, 9]] = 2·(3·9 − 3·7) − 1·(4·9 − 3·8) + 1·(4·7 − 3·8) = 12 − 12 + 4 = 4.
  struct fall {
    std::vector<std::vector<extended>> m;
    extended det;
  };
  const fall faelle[] = {
      {{{0, 1}, {2, 3}}, -2},
      {{{1, 2}, {2, 4}}, 0},
      {{{2, 1, 1}, {4, 3, 3}, {8, 7, 9}}, 4},
      {{{0, 0}, {0, 5}}, 0},
  };
  for (const fall& f : faelle) {
    const int j = static_cast<int>(f.m.size());
    Tstabil_matrix<extended> me;
    Tstabil_matrix<Tmp_zahl> mm;
    for (int r = 1; r <= j; ++r)
      for (int c = 1; c <= j; ++c) {
        me[r][c] = f.m[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
        extended_in_mp(mm[r][c], me[r][c]);
      }
    gleich(mp_determinante(j, me), f.det, "extended");
    gleich(mp_determinante(j, mm), f.det, "mehrfach genau");
  }
}

TEST_F(StabilKern, NichtEndlicheWerteWerdenZumPlatzhalter) {
  // Coefficients near 1e3000: the minors (about 1e6000 and beyond) leave the range of extended.
  const Tstabil_werte<extended> w = stabil_werte_berechnen<extended>(ext_polynom({1e3000L, 3e3000L, 3e3000L, 1e3000L}), 3);
  EXPECT_EQ(w.h[1], 3e3000L);
  EXPECT_EQ(w.h[2], P);
  EXPECT_EQ(w.h[3], P);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(w.r[i]));
  const Tseite s = stabilitaetskriterien_bilden(ext_polynom({1e3000L, 3e3000L, 3e3000L, 1e3000L}), 3);
  nur_endliche_zahlen(s);
  EXPECT_EQ(text_bei(s, 275, 203), "H [  2 ] = -1.0000000000E+1000");
  EXPECT_EQ(farbe_bei(s, 275, 203), farbton_rot);
}

// ---- The Hurwitz and Routh page ----

namespace {

// The page as the root finder sees C(s).
Tseite hr_seite(const Tmp_polynom& c, extended* q_aus = nullptr) {
  Tbyte n = 0;
  extended q = 0;
  Tnullstellen re, im;
  Tbyte ok = 0;
  MP_NULLSTELLE(c, n, q, re, im, ok);
  EXPECT_EQ(ok, 1);
  if (q_aus) *q_aus = q;
  return hurwitz_routh_seite_bilden(c, n, q, re, im);
}
Tseite hr_seite(std::initializer_list<extended> k) { return hr_seite(mp_polynom(k)); }

}  // namespace

TEST_F(StabilKern, HurwitzRouthSeiteKopfRahmenUeberschriften) {
  symbol = "F";
  laplace_variable = "p";
  eingang_nr = 3;
  ausgang_nr = 2;
  const Tseite kopf = stabil_kopf_bilden("MEIN KREIS", " 01.02.26_10:30");
  ASSERT_EQ(kopf.texte.size(), 1u);
  EXPECT_EQ(kopf.texte[0].text, "BEZEICHNUNG DES AKTUELLEN DATENSATZES : MEIN KREIS      01.02.26_10:30");
  EXPECT_EQ(kopf.texte[0].x, 30);
  EXPECT_EQ(kopf.texte[0].y, 15);
  EXPECT_EQ(kopf.texte[0].hoehe, -12);

  const Tseite s = hr_seite({6, 11, 6, 1});
  EXPECT_EQ(text_bei(s, 60, 50), "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  F ( p ) = " + ausgang_abk[2] + " / " +
                                     eingang_abk[3]);
  EXPECT_EQ(text_bei(s, 60, 70),
            "BERECHNUNG DER HAUPT- ABSCHNITTS- DETERMINANTEN NACH HURWITZ UND DER ROUTH- KOEFFIZIENTEN AUS DER "
            "SUMMENFORM VON  C ( p )");
  EXPECT_EQ(text_bei(s, 60, 100), "DIE CHARAKTERISTISCHE GLEICHUNG   C ( p )  LAUTET");
  EXPECT_EQ(text_bei(s, 490, 100), "    HAUPT- ABSCHNITTS- DETERMINANTEN");
  EXPECT_EQ(text_bei(s, 810, 100), "  KOEFFIZIENTEN");
  EXPECT_EQ(text_bei(s, 60, 120), "      IN DER PRODUKTFORM");
  EXPECT_EQ(text_bei(s, 320, 120), "IN DER SUMMENFORM");
  EXPECT_EQ(text_bei(s, 490, 120), " *) NACH HURWITZ");
  EXPECT_EQ(text_bei(s, 640, 120), "**) MODIFIZIERT");
  EXPECT_EQ(text_bei(s, 810, 120), "   NACH  ROUTH");
  EXPECT_EQ(text_bei(s, 60, 630),
            " *) In der 1. Zeile und 1. Spalte der Determinante steht hier der Koeffizient zur Ordnung  2 in p");
  EXPECT_EQ(text_bei(s, 60, 650),
            "**) In der 1. Zeile und 1. Spalte der Determinante steht hier der Koeffizient zur Ordnung  1 in p");
  for (const Tseiten_text& t : s.texte) EXPECT_EQ(t.hoehe, 0) << t.text;

  // Three frames of four lines each with their heading lines, bottom edge B = 135 + 18·(3 + 2) = 225,
  // drawn to B − 1 (the bottom row is exclusive); the right edges 458, 778 and 958 leave the 19 letters of
  // 7 pixels from x 320, 640 and 810 (ending at 453, 773, 943), and the Routh column's 20 letters of the zero
  // pivot's placeholder (ending at 950), clear of the lines.
  const std::vector<std::vector<int>> linien = {
      {55, 95, 457, 95},    {457, 95, 457, 224},  {457, 224, 55, 224},  {55, 224, 55, 95},
      {55, 143, 458, 143},  {300, 122, 300, 225}, {485, 95, 777, 95},   {777, 95, 777, 224},
      {777, 224, 485, 224}, {485, 224, 485, 95},  {485, 143, 778, 143}, {627, 122, 627, 225},
      {805, 95, 957, 95},   {957, 95, 957, 224},  {957, 224, 805, 224}, {805, 224, 805, 95},
      {805, 143, 958, 143},
  };
  ASSERT_EQ(s.linien.size(), linien.size());
  for (std::size_t i = 0; i < linien.size(); ++i) {
    const Tseiten_linie& l = s.linien[i];
    EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}), linien[i]) << i;
    EXPECT_EQ(l.farbe, farbe_vordergrund);
  }
}

TEST_F(StabilKern, HurwitzRouthSeiteWerteUndFarben) {
  struct zeile {
    int x, y;
    const char* text;
    bool rot;
  };
  struct fall {
    const char* was;
    std::vector<extended> k;
    std::vector<zeile> zeilen;
    bool bedingung_verletzt;
  };
  // Rows at y = 150 + 18k; coefficients from C[n] on the line of Q; R[n] on top.
  const fall faelle[] = {
      {"s^3 + 6s^2 + 11s + 6",
       {6, 11, 6, 1},
       {{60, 150, "Q = 1.00000E+000  ( KONSTANTE )", false},
        {320, 150, "C[ 3]= 1.00000E+000", false},
        {320, 168, "C[ 2]= 6.00000E+000", false},
        {320, 186, "C[ 1]= 1.10000E+001", false},
        {320, 204, "C[ 0]= 6.00000E+000", false},
        {490, 168, "H[ 1]= 6.00000E+000", false},
        {490, 186, "H[ 2]= 6.00000E+001", false},
        {490, 204, "H[ 3]= 3.60000E+002", false},
        {640, 168, "H[ 1]= 1.10000E+001", false},
        {640, 186, "H[ 2]= 6.00000E+001", false},
        {640, 204, "H[ 3]= 6.00000E+001", false},
        {810, 168, "R[ 3]= 1.66667E-001", false},
        {810, 186, "R[ 2]= 6.00000E-001", false},
        {810, 204, "R[ 1]= 1.66667E+000", false}},
       false},
      {"s^3 + 2s^2 + s + 3",
       {3, 1, 2, 1},
       {{490, 168, "H[ 1]= 2.00000E+000", false},
        {490, 186, "H[ 2]=-1.00000E+000", true},
        {490, 204, "H[ 3]=-3.00000E+000", true},
        {640, 168, "H[ 1]= 1.00000E+000", false},
        {640, 186, "H[ 2]=-1.00000E+000", true},
        {640, 204, "H[ 3]=-1.00000E+000", true},
        {810, 168, "R[ 3]= 5.00000E-001", false},
        {810, 186, "R[ 2]=-4.00000E+000", true},
        {810, 204, "R[ 1]=-1.66667E-001", true}},
       false},
      {"3s^2 + 2s + 1",
       {1, 2, 3},
       {{60, 150, "Q = 3.00000E+000  ( KONSTANTE )", false},
        {320, 150, "C[ 2]= 3.00000E+000", false},
        {490, 168, "H[ 1]= 2.00000E+000", false},
        {490, 186, "H[ 2]= 2.00000E+000", false},
        {640, 186, "H[ 2]= 6.00000E+000", false},
        {810, 168, "R[ 2]= 1.50000E+000", false},
        {810, 186, "R[ 1]= 2.00000E+000", false}},
       false},
      {"-s^2 - 3s - 2: the copy is negated, Q keeps its sign",
       {-2, -3, -1},
       {{60, 150, "Q = -1.00000E+000  ( KONSTANTE )", false},
        {320, 150, "C[ 2]= 1.00000E+000", false},
        {320, 168, "C[ 1]= 3.00000E+000", false},
        {320, 186, "C[ 0]= 2.00000E+000", false},
        {490, 168, "H[ 1]= 3.00000E+000", false},
        {490, 186, "H[ 2]= 6.00000E+000", false},
        {640, 186, "H[ 2]= 3.00000E+000", false},
        {810, 168, "R[ 2]= 3.33333E-001", false},
        {810, 186, "R[ 1]= 1.50000E+000", false}},
       false},
      {"-(s^3 + s^2 + 4): zero after the negation, so every value is red",
       {-4, 0, -1, -1},
       {{320, 186, "C[ 1]= 0.00000E+000", true},
        {320, 150, "C[ 3]= 1.00000E+000", false},
        {490, 168, "H[ 1]= 1.00000E+000", true},
        {810, 204, "R[ 1]=-1.00000E+000", true},
        {810, 168, "R[ 3]= 1.00000E+000", true}},
       true},
      {"s^3 + s^2 + s + 1: marginal, a zero minor and the placeholder in red",
       {1, 1, 1, 1},
       {{490, 186, "H[ 2]= 0.00000E+000", true},
        {640, 204, "H[ 3]= 0.00000E+000", true},
        {810, 186, "R[ 2]=-1.00000E+1000", true},
        {810, 204, "R[ 1]= 0.00000E+000", true},
        {810, 168, "R[ 3]= 1.00000E+000", false}},
       false},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Tseite s = hr_seite(mp_polynom(f.k));
    for (const zeile& z : f.zeilen) {
      EXPECT_EQ(text_bei(s, z.x, z.y), z.text);
      EXPECT_EQ(farbe_bei(s, z.x, z.y), z.rot ? farbton_rot : farbe_vordergrund) << z.text;
    }
    const std::string bedingung =
        "NOTWENDIGE BEDINGUNG VERLETZT :  POLYNOM- KOEFFIZIENT(EN) <= 0     --> C ( s )    IST    K E I N    "
        "HURWITZ- POLYNOM";
    EXPECT_EQ(text_bei(s, 60, 610), f.bedingung_verletzt ? bedingung : "<nichts>");
    if (f.bedingung_verletzt) {
      EXPECT_EQ(farbe_bei(s, 60, 610), farbton_rot);
    }
  }
}

TEST_F(StabilKern, HurwitzRouthSeiteWurzelnRechtsSindRot) {
  // s^3 + 2s^2 + s + 3: roots −2.174559 and 0.087280 ± 1.171312j (mpmath.polyroots, 30 digits); in the root
  // finder's order, the member with the positive imaginary part of a pair first.
  const Tseite s = hr_seite({3, 1, 2, 1});
  std::vector<std::string> rot, sonst;
  for (int i = 1; i <= 3; ++i) {
    const Tseiten_text* t = bei(s, 60, 150 + 18 * i);
    ASSERT_NE(t, nullptr);
    (t->farbe == farbton_rot ? rot : sonst).push_back(t->text);
  }
  EXPECT_EQ(sonst, (std::vector<std::string>{"RE=-2.17456E+000  IM= 0.00000E+000"}));
  EXPECT_EQ(rot, (std::vector<std::string>{"RE=+8.72797E-002  IM= 1.17131E+000", "RE=+8.72797E-002  IM=-1.17131E+000"}));

  // A root at the origin is written with "+" and red.
  const Tseite s0 = hr_seite({0, 1, 1});
  std::vector<std::string> rot0;
  for (int i = 1; i <= 2; ++i)
    if (farbe_bei(s0, 60, 150 + 18 * i) == farbton_rot) rot0.push_back(text_bei(s0, 60, 150 + 18 * i));
  EXPECT_EQ(rot0, (std::vector<std::string>{"RE=+0.00000E+000  IM= 0.00000E+000"}));
}

TEST_F(StabilKern, HurwitzRouthSeiteGrad22) {
  // Eleven pairs −k/2 ± j/2: frames end at y 567 (drawn to 566), the last value row lies at y 546, nothing
  // is red (stable, so every minor and quotient is positive).
  std::vector<test::wurzel> wurzeln;
  for (int k = 1; k <= 11; ++k) wurzeln.push_back({-0.5L * k, 0.5L});
  const Tseite s = hr_seite(test::aus_wurzeln(wurzeln));
  EXPECT_EQ(s.linien[1].y2, 566);
  EXPECT_EQ(s.linien[5].y2, 567);
  EXPECT_EQ(text_bei(s, 320, 546).substr(0, 6), "C[ 0]=");
  EXPECT_EQ(text_bei(s, 490, 546).substr(0, 6), "H[22]=");
  EXPECT_EQ(text_bei(s, 810, 546).substr(0, 6), "R[ 1]=");
  EXPECT_TRUE(text_bei(s, 60, 630).ends_with("Ordnung 21 in s"));
  for (const Tseiten_text& t : s.texte) EXPECT_NE(t.farbe, farbton_rot) << t.text;
  nur_endliche_zahlen(s);
}

// One verdict for the page and the status bar: C(s) = s³ + s² + b·s + (b − d), b = 9.875, where Hurwitz's
// H2 = b − (b − d) = d decides, alone and times (s + 1)(s + 2) (every coefficient exact in extended; exact Routh
// in rational arithmetic, stabil_grenze_referenz.py: stable for d > 0, not for d = 0). d = 2^-57 (7e-19 of the
// terms) is stable to the multi-precision Routh test, and then no value of the page is red; d = 2^-60 lies
// below the test's zero rule and reads unstable there as on the page; d = 0 sits on the limit.
TEST_F(StabilKern, HurwitzRouthSeiteUrteiltWieDerRouthTest) {
  // The coefficients in multi-precision exactly as their binary values.
  const auto genau = [](const std::vector<extended>& k) {
    Tmp_polynom p;
    p.fuellen(mp_null);
    for (std::size_t i = 0; i < k.size(); ++i) p[static_cast<long>(i)] = extended_genau_in_mp(k[i]);
    return p;
  };
  struct fall {
    const char* was;
    int d_exponent;  // 0: d = 0
    bool mal_quadratisch;
    bool stabil;  // the multi-precision Routh test's verdict; for d = 2^-57 the exact one
  };
  const fall faelle[] = {
      {"d = 2^-57", -57, false, true},
      {"d = 2^-57 times (s + 1)(s + 2)", -57, true, true},
      {"d = 2^-60", -60, false, false},
      {"d = 0", 0, false, false},
      {"d = 0 times (s + 1)(s + 2)", 0, true, false},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const extended b = 9.875L, d = f.d_exponent != 0 ? std::ldexp(1.0L, f.d_exponent) : 0;
    std::vector<extended> k = {b - d, b, 1, 1};
    if (f.mal_quadratisch) {
      const std::vector<extended> q = {2, 3, 1};
      std::vector<extended> p(6, 0);
      for (std::size_t i = 0; i < k.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) p[i + j] += k[i] * q[j];
      k = p;
    }
    const Tmp_polynom c = genau(k);
    extended mass = 0;
    ASSERT_EQ(stabilitaet_routh_pruefen(c, mass) == 1, f.stabil);
    // Both pages: the Hurwitz and Routh page and the algebraic criteria page, whose verdict box must agree
    // with every mark of its lists.
    for (const Tseite& s : {hr_seite(c), stabilitaetskriterien_bilden(c)}) {
      std::vector<std::string> rot;
      for (const Tseiten_text& t : s.texte)
        if (t.farbe == farbton_rot) rot.push_back(t.text);
      if (f.stabil) {
        EXPECT_TRUE(rot.empty()) << rot.front();
      } else {
        EXPECT_FALSE(rot.empty());
      }
      nur_endliche_zahlen(s);
    }
    const Tseite ks = stabilitaetskriterien_bilden(c);
    if (f.stabil)
      EXPECT_EQ(text_bei(ks, 290, 590), "C ( s )   IST EIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  STABIL");
    else
      EXPECT_EQ(text_bei(ks, 270, 590), "C ( s )   IST KEIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  INSTABIL");
  }
  // The smallest minor as it is: H[2] = d in the cubic's classic arrangement.
  const Tseite s = hr_seite(genau({9.875L - std::ldexp(1.0L, -57), 9.875L, 1, 1}));
  EXPECT_EQ(text_bei(s, 490, 186), "H[ 2]= 6.93889E-018");
  const Tseite k = stabilitaetskriterien_bilden(genau({9.875L - std::ldexp(1.0L, -57), 9.875L, 1, 1}));
  EXPECT_EQ(text_bei(k, 275, 203), "H [  2 ] = 6.9388939039E-018");
}

// The criteria page of C(s) = s³ + s² + 9.875·s + 9.87499999999999 with its decimals as typed (d = 1e-14): by hand
// on the monic cubic, H2 = a1·a2 − a0 = 1e-14, H3 = a0·H2 = 9.87499999999999e-14, R3 = 1, R2 = 1/d = 1e14,
// R1 = d/a0 = 1.0126582278...e-15, all positive and in the page's foreground colour beside its stable verdict.
TEST_F(StabilKern, KriterienSeiteKleinsteWerteWieSieSind) {
  Tmp_polynom c;
  c.fuellen(mp_null);
  const extended k[] = {9.87499999999999L, 9.875L, 1, 1};
  for (int i = 0; i <= 3; ++i) extended_in_mp(c[i], k[i]);
  const Tseite s = stabilitaetskriterien_bilden(c);
  struct zeile {
    int x, y;
    const char* text;
  };
  const zeile zeilen[] = {
      {275, 203, "H [  2 ] = 1.0000000000E-014"},  {275, 221, "H [  3 ] = 9.8750000000E-014"},
      {540, 203, "H [  2 ] = 1.0000000000E-014"},  {820, 185, "R [  3 ] = +1.0000000000E+000"},
      {820, 203, "R [  2 ] = +1.0000000000E+014"}, {820, 221, "R [  1 ] = +1.0126582278E-015"},
  };
  for (const zeile& z : zeilen) {
    EXPECT_EQ(text_bei(s, z.x, z.y), z.text);
    EXPECT_EQ(farbe_bei(s, z.x, z.y), farbe_vordergrund) << z.text;
  }
  EXPECT_EQ(farbe_bei(s, 290, 590), farbe_stabil);
}

// (s² + e·s + 2)(s + 1)⁴ formed exactly in multi-precision: for e = 2^-66 the pair −2^-67 ± j·√(2 − 2^-134) lies
// just left of the axis, stable to the Routh test, and the root finder cuts its real part (below 1e-20) to 0:
// its rows are not red. For e = 0 the pair ±j√2 lies on the axis: red, and the test says unstable.
TEST_F(StabilKern, HurwitzRouthSeiteWurzelNaheDerAchseWieDerRouthTest) {
  for (const bool gedaempft : {true, false}) {
    SCOPED_TRACE(gedaempft ? "e = 2^-66" : "e = 0");
    Tmp_zahl p[23], faktor[3], r[23];
    for (Tmp_zahl& x : p) x = mp_null;
    p[0] = extended_genau_in_mp(1);
    int grad = 0;
    for (int i = 0; i < 4; ++i, ++grad) {
      faktor[0] = faktor[1] = extended_genau_in_mp(1);
      mp_polynome_produkt_bilden(p, grad, faktor, 1, r);
      for (int j = 0; j <= grad + 1; ++j) p[j] = r[j];
    }
    faktor[0] = extended_genau_in_mp(2);
    faktor[1] = gedaempft ? extended_genau_in_mp(std::ldexp(1.0L, -66)) : mp_null;
    faktor[2] = extended_genau_in_mp(1);
    mp_polynome_produkt_bilden(p, grad, faktor, 2, r);
    Tmp_polynom c;
    c.fuellen(mp_null);
    for (int j = 0; j <= grad + 2; ++j) c[j] = r[j];
    extended mass = 0;
    ASSERT_EQ(stabilitaet_routh_pruefen(c, mass) == 1, gedaempft);
    const Tseite s = hr_seite(c);
    std::vector<std::string> rot;
    for (const Tseiten_text& t : s.texte)
      if (t.farbe == farbton_rot) rot.push_back(t.text);
    const std::string paar = "RE=+0.00000E+000  IM= 1.41421E+000";
    bool paar_gezeigt = false;
    for (int i = 1; i <= 6; ++i) paar_gezeigt = paar_gezeigt || text_bei(s, 60, 150 + 18 * i) == paar;
    EXPECT_TRUE(paar_gezeigt);
    if (gedaempft) {
      EXPECT_TRUE(rot.empty()) << rot.front();
    } else {
      EXPECT_NE(std::find(rot.begin(), rot.end(), paar), rot.end());
    }
  }
}

// ---- The algebraic criteria page ----

TEST_F(StabilKern, KriterienSeiteStabil) {
  const Tseite s = stabilitaetskriterien_bilden(ext_polynom({6, 11, 6, 1}), 3);
  const Tseiten_text* titel = bei(s, 30, 65);
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->text,
            "ALGEBRAISCHE STABILITÄTS- KRITERIEN FÜR DEN GESCHLOSSENEN REGELKREIS NACH   H U R W I T Z  [ 1895 ] UND  "
            " R O U T H  [ 1877 ]");
  EXPECT_EQ(titel->hoehe, -14);
  struct zeile {
    int x, y;
    const char* text;
    Tfarbe farbe;
  };
  const Tfarbe v = farbe_vordergrund;
  const zeile zeilen[] = {
      {20, 137, "CHARAKTERISTISCHE  GLEICHUNG", v},
      {20, 155, "C ( s )   IN  DER   SUMMENFORM", v},
      {30, 95, "DIE BEIDEN NOTWENDIGEN BEDINGUNGEN SIND ERFÜLLT:", v},
      {400, 95, "1. ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( s )   SIND REELL", v},
      {400, 112, "2. ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( s )   SIND POSITIV", v},
      {275, 137, "H A U P T-  A B S C H N I T T S- D E T E R M I N A N T E N   NACH   H U R W I T Z ", v},
      {275, 155, "*) NACH DER ORIGINALARBEIT", v},
      {540, 155, "**) MODIFIZIERTE RECHNUNG ", v},
      {820, 137, "K O E F F I Z I E N T E N ", v},
      {820, 155, "NACH   R O U T H  ", v},
      {252, 630, " *)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [  2 ] = 6.0000000000E+000", v},
      {252, 650, "**)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [  1 ] = 1.1000000000E+001", v},
      {20, 185, "A [ 00 ] =", v},
      {70, 185, "+6.0000000000E+000", v},
      {70, 203, "+1.1000000000E+001", v},
      {70, 221, "+6.0000000000E+000", v},
      {20, 239, "A [ 03 ] =", v},
      {70, 239, "+1.0000000000E+000", v},
      {275, 185, "H [  1 ] = 6.0000000000E+000", v},
      {275, 203, "H [  2 ] = 6.0000000000E+001", v},
      {275, 221, "H [  3 ] = 3.6000000000E+002", v},
      {540, 185, "H [  1 ] = 1.1000000000E+001", v},
      {540, 221, "H [  3 ] = 6.0000000000E+001", v},
      {820, 185, "R [  3 ] = +1.6666666667E-001", v},
      {820, 203, "R [  2 ] = +6.0000000000E-001", v},
      {820, 221, "R [  1 ] = +1.6666666667E+000", v},
      {290, 590, "C ( s )   IST EIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  STABIL", farbe_stabil},
  };
  for (const zeile& z : zeilen) {
    EXPECT_EQ(text_bei(s, z.x, z.y), z.text);
    EXPECT_EQ(farbe_bei(s, z.x, z.y), z.farbe) << z.text;
  }
  EXPECT_EQ(text_bei(s, 20, 257), "<nichts>");

  // Rules, then the verdict box: two rectangles of four lines in the verdict's colour.
  ASSERT_EQ(s.linien.size(), 8u + 8u);
  const std::vector<std::vector<int>> regeln = {{0, 175, 1018, 175}, {0, 177, 1018, 177}, {247, 620, 790, 620},
                                                {247, 622, 790, 622}, {245, 135, 245, 690}, {247, 135, 247, 690},
                                                {790, 135, 790, 690}, {792, 135, 792, 690}};
  for (std::size_t i = 0; i < regeln.size(); ++i) {
    const Tseiten_linie& l = s.linien[i];
    EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}), regeln[i]);
    EXPECT_EQ(l.farbe, v);
  }
  EXPECT_EQ((std::vector<int>{s.linien[8].x1, s.linien[8].y1, s.linien[9].x2, s.linien[9].y2}),
            (std::vector<int>{250, 578, 787, 617}));
  EXPECT_EQ((std::vector<int>{s.linien[12].x1, s.linien[12].y1, s.linien[13].x2, s.linien[13].y2}),
            (std::vector<int>{252, 580, 785, 615}));
  for (std::size_t i = 8; i < s.linien.size(); ++i) EXPECT_EQ(s.linien[i].farbe, farbe_stabil);
}

TEST_F(StabilKern, KriterienSeiteVerletzteBedingungenUndVorzeichen) {
  struct zeile {
    int x, y;
    const char* text;
    bool rot;
  };
  struct fall {
    const char* was;
    std::vector<extended> k;
    bool bedingungen;
    bool stabil;
    std::vector<zeile> zeilen;
  };
  const fall faelle[] = {
      {"s^3 + s^2 + 4: a zero coefficient",
       {4, 0, 1, 1},
       false,
       false,
       {{70, 203, "   0.0000", true},
        {70, 185, "+4.0000000000E+000", false},
        {275, 185, "H [  1 ] = 1.0000000000E+000", true},
        {820, 185, "R [  3 ] = +1.0000000000E+000", true},
        {820, 221, "R [  1 ] = -1.0000000000E+000", true},
        {252, 650, "**)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [  1 ] = 0.0000000000E+000",
         false}}},
      {"-(s^3 + 6s^2 + 11s + 6): shown negative in red, judged as negated",
       {-6, -11, -6, -1},
       true,
       true,
       {{70, 185, "-6.0000000000E+000", true},
        {70, 239, "-1.0000000000E+000", true},
        {252, 630, " *)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [  2 ] = -6.0000000000E+000",
         false},
        {275, 221, "H [  3 ] = 3.6000000000E+002", false},
        {820, 221, "R [  1 ] = +1.6666666667E+000", false}}},
      {"s^3 + 2s^2 + s + 3: positive coefficients, negative minors",
       {3, 1, 2, 1},
       true,
       false,
       {{275, 203, "H [  2 ] = -1.0000000000E+000", true},
        {275, 185, "H [  1 ] = 2.0000000000E+000", false},
        {820, 203, "R [  2 ] = -4.0000000000E+000", true},
        {820, 185, "R [  3 ] = +5.0000000000E-001", false}}},
      {"s^3 + s^2 + s + 1: marginal", {1, 1, 1, 1}, true, false,
       {{275, 203, "H [  2 ] = 0.0000000000E+000", true}, {820, 203, "R [  2 ] = -1.0000000000E+1000", true}}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Tseite s = stabilitaetskriterien_bilden(ext_polynom(f.k), 3);
    for (const zeile& z : f.zeilen) {
      EXPECT_EQ(text_bei(s, z.x, z.y), z.text);
      EXPECT_EQ(farbe_bei(s, z.x, z.y), z.rot ? farbton_rot : farbe_vordergrund) << z.text;
    }
    if (f.bedingungen) {
      EXPECT_EQ(text_bei(s, 30, 95), "DIE BEIDEN NOTWENDIGEN BEDINGUNGEN SIND ERFÜLLT:");
    } else {
      EXPECT_EQ(text_bei(s, 30, 95), "NOTWENDIGE BEDINGUNGEN   N I C H T   ERFÜLLT:");
      EXPECT_EQ(text_bei(s, 400, 95),
                "N I C H T   ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( s )   SIND POSITIV");
      EXPECT_EQ(text_bei(s, 400, 112), "DAS POLYNOM   C ( s )   IST    K E I N    HURWITZ- POLYNOM");
      for (int y : {95, 112}) EXPECT_EQ(farbe_bei(s, y == 95 ? 30 : 400, y), farbton_rot);
    }
    if (f.stabil) {
      EXPECT_EQ(farbe_bei(s, 290, 590), farbe_stabil);
    } else {
      EXPECT_EQ(text_bei(s, 270, 590), "C ( s )   IST KEIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  INSTABIL");
      EXPECT_EQ(farbe_bei(s, 270, 590), farbton_rot);
      EXPECT_EQ(s.linien.back().farbe, farbton_rot);
    }
  }
}

TEST_F(StabilKern, KriterienSeiteGradNull) {
  // C(s) = 5: one coefficient, no minor or quotient row, the verdict stable.
  const Tseite s = stabilitaetskriterien_bilden(ext_polynom({5}), 0);
  EXPECT_EQ(text_bei(s, 70, 185), "+5.0000000000E+000");
  EXPECT_EQ(text_bei(s, 70, 203), "<nichts>");
  for (const Tseiten_text& t : s.texte) {
    EXPECT_NE(t.text.rfind("H [", 0), 0u) << t.text;
    EXPECT_NE(t.text.rfind("R [", 0), 0u) << t.text;
  }
  EXPECT_EQ(farbe_bei(s, 290, 590), farbe_stabil);
  EXPECT_EQ(text_bei(s, 252, 630),
            " *)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [ -1 ] = 0.0000000000E+000");
}

// ---- Both pages from the loop ----

namespace {

// The loop of the page tests: P controller kp, plant 1/((1 + s)(1 + 0.5s)(1 + 0.2s)), W to X, closed.
// C(s) = 0.1s^3 + 0.8s^2 + 1.7s + 1 + kp; Routh: stable for 0.8·1.7 > 0.1·(1 + kp), kp < 12.6.
struct kreis_fall {
  extended kp;
  bool stabil;
};

}  // namespace

TEST_F(StabilKern, SeitenAusDemAktuellenKreis) {
  for (const kreis_fall f : {kreis_fall{2, true}, kreis_fall{12.5L, true}, kreis_fall{12.7L, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<double>(f.kp)));
    globale_vorgaben_setzen();
    test::pt3_regelkreis_setzen(f.kp);
    const auto bloecke = block_daten;
    meldungs_rekorder_aktiv aktiv;
    // Whatever the last plot left is not read: the criteria page rebuilds C(s) and keeps the globals.
    uebertragungsfunktion_nenner = mp_polynom({1, 1});
    anzahl_pole = 1;
    Tseite kriterien;
    ASSERT_TRUE(stabilitaetskriterien_rechnen(kriterien));
    EXPECT_TRUE(uebertragungsfunktion_nenner == mp_polynom({1, 1}));
    EXPECT_EQ(text_bei(kriterien, 70, 185), "+" + text_exponent(1 + f.kp, 10));
    EXPECT_EQ(text_bei(kriterien, 70, 239), "+1.0000000000E-001");
    EXPECT_EQ(farbe_bei(kriterien, f.stabil ? 290 : 270, 590), f.stabil ? farbe_stabil : farbton_rot);

    Tseite hr;
    ASSERT_EQ(hurwitz_routh_seite_rechnen(hr), Thurwitz_ergebnis::seite);
    EXPECT_EQ(rechnung_ok, 1);
    EXPECT_EQ(text_bei(hr, 60, 150), "Q = 1.00000E-001  ( KONSTANTE )");
    EXPECT_EQ(text_bei(hr, 320, 204), "C[ 0]= " + text_exponent(1 + f.kp, 5));
    // Classic H2 = 0.8·1.7 − 0.1·(1 + kp).
    EXPECT_EQ(text_bei(hr, 490, 186), "H[ 2]=" + std::string(f.stabil ? " " : "") + text_exponent(1.36L - 0.1L * (1 + f.kp), 5));
    EXPECT_EQ(farbe_bei(hr, 490, 186), f.stabil ? farbe_vordergrund : farbton_rot);
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
    EXPECT_TRUE(block_daten == bloecke);
  }
}

// Three GRAD 6 blocks in the open loop, C(s) = (s² + c1·s + 9)(s⁴ + 4s³ + 5s² + 4s + 1) · (s + 3)(s + 4)²(s + 5)
// (s² + 3s + 3) · (s + 1)²(s + 2)²(s² + 4s + 2): with c1 = 0 a pair at ±3j, on the stability limit, which the
// quotients in extended do not resolve at degree 18; with c1 = 0.01 every root in the left half-plane.
TEST_F(StabilKern, KriterienseiteUrteiltAufDerGrenzeMehrstellig) {
  struct fall {
    const char* was;
    std::vector<extended> block1;
    bool stabil;
  };
  const fall faelle[] = {
      {"pair on the axis", {9, 36, 46, 40, 14, 4, 1}, false},
      {"the pair damped by 0.005", {9, 36.01L, 46.04L, 40.05L, 14.04L, 4.01L, 1}, true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    const auto grad6 = [](long nr, const std::vector<extended>& a) {
      std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0};
      par.insert(par.end(), a.begin(), a.end());
      test::block_mit_nullen_setzen(nr, 18, par);
    };
    grad6(7, f.block1);
    grad6(8, {720, 1464, 1269, 581, 146, 19, 1});
    grad6(9, {8, 40, 78, 76, 39, 10, 1});
    kreis_geschlossen = 0;
    eingang_nr = 1;
    ausgang_nr = 4;
    Tseite kriterien;
    ASSERT_TRUE(stabilitaetskriterien_rechnen(kriterien));
    if (f.stabil) {
      EXPECT_EQ(text_bei(kriterien, 290, 590),
                "C ( s )   IST EIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  STABIL");
    } else {
      EXPECT_EQ(text_bei(kriterien, 270, 590),
                "C ( s )   IST KEIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  INSTABIL");
      EXPECT_EQ(farbe_bei(kriterien, 270, 590), farbton_rot);
    }
  }
}

TEST_F(StabilKern, SechsfacheWurzelWirdGefunden) {
  // GRAD 6 plant with P controller 1 whose closed loop is (s + 1)^6 = 1/(denominator − 1) + 1: the denominator
  // (s + 1)^6 − 1, numerator 1. The root finder takes the six-fold root; the page needs no residues.
  std::vector<extended> nenner = binom(1, 6);
  nenner[0] -= 1;
  std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0};
  par.insert(par.end(), nenner.begin(), nenner.end());
  test::block_mit_nullen_setzen(7, 18, par);
  test::block_mit_vorgaben_setzen(6, 2, {1});
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
  meldungs_rekorder_aktiv aktiv;
  Tseite s;
  EXPECT_NE(hurwitz_routh_seite_rechnen(s), Thurwitz_ergebnis::nullstellen_fehler);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(StabilKern, FeindlicheKreise) {
  // GRAD 6 blocks with coefficients at the entry bound ±1E10, and a closed loop of degree 22; then a selection
  // beyond degree 22, refused once by the transfer-function build.
  struct fall {
    const char* was;
    void (*aufbauen)();
    bool geht;
    int grad;  // of C(s)
  };
  const fall faelle[] = {
      {"GRAD 6 at ±1E10",
       [] {
         test::block_mit_nullen_setzen(7, 18, {1e10L, 1e10L, -1e10L, 1e10L, 0, 0, 0, 0, 1, 1e10L, -1e10L, 1e10L, 1e10L,
                                                -1e10L, 1e10L});
         test::block_mit_vorgaben_setzen(6, 2, {1e10L});
       },
       true, 6},
      {"GRAD 6 tiny and huge",
       [] {
         test::block_mit_nullen_setzen(7, 18, {1e10L, 1e-10L, 0, 0, 0, 0, 0, 0, 1e-10L, 1e10L, 1e10L, 1e10L, 1e10L,
                                                1e10L, 1e10L});
         test::block_mit_nullen_setzen(8, 18, {1e10L, 1, 0, 0, 0, 0, 0, 1e10L, 1e-10L, 1, 1e10L, 1, 1e10L, 1, 1e10L});
       },
       true, 12},
      {"degree 22",
       [] {
         // Plant of degree 18 (three GRAD 6 blocks (1 + s)^6 ), controller PIDT1 b adds 2, auxiliary 2.
         const std::vector<extended> b6 = binom(1, 6);
         std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0};
         par.insert(par.end(), b6.begin(), b6.end());
         for (long nr : {7, 8, 9}) test::block_mit_nullen_setzen(nr, 18, par);
         test::block_mit_vorgaben_setzen(6, 11, {1, 1, 1, 1, 0.1L});
         test::block_mit_vorgaben_setzen(11, 13, {1, 0.1L});
         test::block_mit_vorgaben_setzen(12, 13, {1, 0.1L});
       },
       true, 22},
      {"degree above 22",
       [] {
         const std::vector<extended> b6 = binom(1, 6);
         std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0};
         par.insert(par.end(), b6.begin(), b6.end());
         for (long nr : {7, 8, 9, 10}) test::block_mit_nullen_setzen(nr, 18, par);
       },
       false, 24},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    f.aufbauen();
    kreis_geschlossen = 1;
    eingang_nr = 1;
    ausgang_nr = 4;
    const auto bloecke = block_daten;
    meldungs_rekorder_aktiv aktiv;
    Tseite kriterien;
    EXPECT_EQ(stabilitaetskriterien_rechnen(kriterien), f.geht);
    nur_endliche_zahlen(kriterien);
    Tseite hr;
    const Thurwitz_ergebnis hr_ergebnis = hurwitz_routh_seite_rechnen(hr);
    nur_endliche_zahlen(hr);
    if (!f.geht) {
      EXPECT_EQ(hr_ergebnis, Thurwitz_ergebnis::grad_abgelehnt);
      // One message per page, each the transfer-function build's own.
      ASSERT_EQ(aktiv.rekorder.eintraege.size(), 2u);
      EXPECT_EQ(aktiv.rekorder.eintraege[0].text, aktiv.rekorder.eintraege[1].text);
    } else {
      EXPECT_EQ(hr_ergebnis, Thurwitz_ergebnis::seite);
      EXPECT_FALSE(hr.texte.empty());
      EXPECT_FALSE(kriterien.texte.empty());
      EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
      EXPECT_EQ(text_bei(hr, 320, 150).substr(0, 6), "C[" + text_rechtsbuendig(std::to_string(f.grad), 2) + "]=");
      EXPECT_EQ(text_bei(kriterien, 20, 185 + 18 * f.grad), "A [ " + text_ganzzahl(f.grad, 2) + " ] =");
    }
    EXPECT_TRUE(block_daten == bloecke);
  }
}
