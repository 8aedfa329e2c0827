// The root finder: the order and clean-up of its output, multiple roots, refusals, determinism and accuracy.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/wurzelpolynom.h"

using namespace zadov;
using zadov::test::aus_wurzeln;
using zadov::test::mp;
using zadov::test::wurzel;

namespace {

Tmp_polynom polynom(std::initializer_list<extended> koeffizienten) {  // index = power of s
  Tmp_polynom p;
  int i = 0;
  for (extended c : koeffizienten) p[i++] = mp(c);
  return p;
}

struct ergebnis {
  std::uint8_t n = 255, ok = 255;
  extended lead = -1;
  Tnullstellen re, im;
  std::vector<wurzel> liste() const {
    std::vector<wurzel> l;
    for (int i = 1; i <= n; ++i) l.emplace_back(re[i], im[i]);
    return l;
  }
};

ergebnis suchen(const Tmp_polynom& p) {
  ergebnis e;
  e.re.fuellen(7);
  e.im.fuellen(7);
  MP_NULLSTELLE(p, e.n, e.lead, e.re, e.im, e.ok);
  return e;
}

// Every expected root (pairs expanded) is matched by a distinct found root within tol relative.
void wurzeln_vergleichen(const std::vector<wurzel>& erwartet_paare, const ergebnis& e, long double tol) {
  std::vector<wurzel> erwartet;
  for (const auto& r : erwartet_paare) {
    erwartet.push_back(r);
    if (r.imag() != 0) erwartet.push_back(std::conj(r));
  }
  ASSERT_EQ(e.n, erwartet.size());
  std::vector<wurzel> gefunden = e.liste();
  for (const auto& r : erwartet) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < gefunden.size(); ++i)
      if (std::abs(gefunden[i] - r) < std::abs(gefunden[best] - r)) best = i;
    ASSERT_FALSE(gefunden.empty());
    EXPECT_LE(std::abs(gefunden[best] - r), tol * std::abs(r))
        << "erwartet " << static_cast<double>(r.real()) << " " << static_cast<double>(r.imag()) << ", gefunden "
        << static_cast<double>(gefunden[best].real()) << " " << static_cast<double>(gefunden[best].imag());
    gefunden.erase(gefunden.begin() + static_cast<long>(best));
  }
  // pairs stand together, +im first
  for (int i = 1; i <= e.n; ++i) {
    if (e.im[i] > 0) {
      ASSERT_LT(i, e.n);
      EXPECT_EQ(e.re[i + 1], e.re[i]);
      EXPECT_EQ(e.im[i + 1], -e.im[i]);
      ++i;
    } else {
      EXPECT_EQ(e.im[i], 0) << i;
    }
  }
}

const std::string abbruch = "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r";

class Nullstelle : public ::testing::Test {
 protected:
  void SetUp() override {
    mp_konstanten_setzen();
    zufall_setzen(160548);
  }
  meldungs_rekorder_aktiv aufnahme;
  meldungs_rekorder& rekorder = aufnahme.rekorder;
};

}  // namespace

TEST_F(Nullstelle, KonstanteHatKeineWurzeln) {
  const ergebnis e = suchen(polynom({-2.5L}));
  EXPECT_EQ(e.ok, 1);
  EXPECT_EQ(e.n, 0);
  EXPECT_EQ(e.lead, -2.5L);
  for (int i = 0; i <= 22; ++i) EXPECT_EQ(e.re[i], 0);
  EXPECT_TRUE(rekorder.eintraege.empty());
}

TEST_F(Nullstelle, NullwurzelnZuerstUndExakt) {
  // s^3 + 2 s^2 = s^2 (s + 2)
  const ergebnis e = suchen(polynom({0, 0, 2, 1}));
  ASSERT_EQ(e.ok, 1);
  ASSERT_EQ(e.n, 3);
  EXPECT_EQ(e.lead, 1);
  EXPECT_EQ(e.re[1], 0);
  EXPECT_EQ(e.re[2], 0);
  EXPECT_NEAR(static_cast<double>(e.re[3]), -2.0, 1e-18);
  for (int i = 0; i <= 22; ++i) EXPECT_EQ(e.im[i], 0);
  EXPECT_EQ(e.re[0], 0);
  EXPECT_EQ(e.re[4], 0);
}

TEST_F(Nullstelle, DoppelteWurzelZweimalGespeichert) {
  const ergebnis e = suchen(polynom({1, 2, 1}));  // (s + 1)^2
  ASSERT_EQ(e.ok, 1);
  ASSERT_EQ(e.n, 2);
  EXPECT_NEAR(static_cast<double>(e.re[1]), -1.0, 1e-15);
  EXPECT_EQ(e.re[2], e.re[1]);
  EXPECT_EQ(e.im[1], 0);
  EXPECT_EQ(e.im[2], 0);
}

TEST_F(Nullstelle, KomplexesPaarPlusZuerst) {
  const ergebnis e = suchen(polynom({5, 2, 1}));  // s^2 + 2 s + 5 = (s + 1 - 2i)(s + 1 + 2i)
  ASSERT_EQ(e.ok, 1);
  ASSERT_EQ(e.n, 2);
  EXPECT_NEAR(static_cast<double>(e.re[1]), -1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(e.im[1]), 2.0, 1e-18);
  EXPECT_EQ(e.re[2], e.re[1]);
  EXPECT_EQ(e.im[2], -e.im[1]);
}

TEST_F(Nullstelle, WinzigeTeileWerdenNull) {
  // s^2 + 4: the real parts come out of the search as tiny numbers and are cleaned to exactly 0
  const ergebnis e = suchen(polynom({4, 0, 1}));
  ASSERT_EQ(e.ok, 1);
  EXPECT_EQ(e.re[1], 0);
  EXPECT_EQ(e.re[2], 0);
  EXPECT_NEAR(static_cast<double>(e.im[1]), 2.0, 1e-18);
  // (s + 1)^2 + 1e-50: roots -1 +- 1e-25 i, whose imaginary parts are cleaned away
  Tmp_polynom p = polynom({1, 2, 1});
  Tmp_zahl winzig;
  winzig.g[0] = 1;
  winzig.exponent = -7;  // 1e-56
  mp_addieren(p[0], winzig, p[0]);
  const ergebnis f = suchen(p);
  ASSERT_EQ(f.ok, 1);
  EXPECT_EQ(f.im[1], 0);
  EXPECT_EQ(f.im[2], 0);
  EXPECT_NEAR(static_cast<double>(f.re[1]), -1.0, 1e-15);
  // (s + 1)(s^2 + 2e-25 s + 1e-42): the pair -1e-25 +- 1e-21 i is far from double in the rescaled search and
  // is deflated as a pair; both of its parts lie below 1e-20 and become exactly 0
  Tmp_polynom paar = aus_wurzeln({-1.0L});
  Tmp_polynom quadrat = polynom({1e-42L, 2e-25L, 1});
  ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, paar, mp_eins, quadrat, paar));
  const ergebnis g = suchen(paar);
  ASSERT_EQ(g.ok, 1);
  ASSERT_EQ(g.n, 3);
  int null_wurzeln = 0;
  for (int i = 1; i <= 3; ++i) {
    if (g.re[i] == 0 && g.im[i] == 0) {
      ++null_wurzeln;
    } else {
      EXPECT_NEAR(static_cast<double>(g.re[i]), -1.0, 1e-15) << i;
    }
  }
  EXPECT_EQ(null_wurzeln, 2);
}

// Six to eight equal roots, alone and beside other multiple roots: each comes back as equal values.
TEST_F(Nullstelle, HoheVielfachheitenAlsGleicheWerte) {
  struct fall {
    std::vector<wurzel> wurzeln;
  } faelle[] = {
      {{-1, -1, -1, -1, -1, -1}},
      {{-1, -1, -1, -1, -1, -1, -1}},
      {{-1, -1, -1, -1, -1, -1, -1, -1}},
      {{-1, -1, -1, -1, -1, -1, -1 / 0.3L, -1 / 0.3L, -1 / 0.3L, -1 / 0.3L, -1 / 0.3L, -1 / 0.3L}},
      {{{-0.5L, 2}, {-0.5L, 2}, {-0.5L, 2}, {-0.5L, 2}, {-0.5L, 2}, {-0.5L, 2}, -4}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wurzeln.size()) + " roots, the first " +
                 std::to_string(static_cast<double>(f.wurzeln[0].real())));
    rekorder.leeren();
    const ergebnis e = suchen(aus_wurzeln(f.wurzeln));
    ASSERT_EQ(e.ok, 1);
    EXPECT_TRUE(rekorder.eintraege.empty());
    wurzeln_vergleichen(f.wurzeln, e, 1e-15L);
    // equal roots are stored as equal values
    for (int i = 1; i <= e.n; ++i) {
      int gleiche = 0, nahe = 0;
      for (int j = 1; j <= e.n; ++j) {
        gleiche += e.re[j] == e.re[i] && e.im[j] == e.im[i];
        nahe += std::abs(wurzel(e.re[j] - e.re[i], e.im[j] - e.im[i])) < 1e-3L;
      }
      EXPECT_EQ(gleiche, nahe) << i;
    }
  }
}

TEST_F(Nullstelle, AbbruchmeldungKeineKonvergenz) {
  nullstellen_abbruch_melden(3);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text, abbruch + "           KEINE KONVERGENZ ERREICHBAR\r\r");
}

TEST_F(Nullstelle, NullpolynomWirdAbgelehnt) {
  const ergebnis e = suchen(Tmp_polynom{});
  EXPECT_EQ(e.ok, 0);
  EXPECT_EQ(e.n, 0);
  ASSERT_EQ(rekorder.eintraege.size(), 1u);
  EXPECT_EQ(rekorder.eintraege[0].text, abbruch + "     DAS POLYNOM IST IDENTISCH NULL\r\r");
  for (int i = 0; i <= 22; ++i) EXPECT_EQ(e.re[i], 0);
}

TEST_F(Nullstelle, AbleitungImKomplexen) {
  // W = s^3 - 2 s + 5 at z = 1 + 2i (hand derivation):
  // W(z) = (-11 - 2i) - 2 - 4i + 5 = -8 - 6i; W'(z) = 3 z^2 - 2 = -11 + 12i; W''(z) = 6 z = 6 + 12i; W''' = 6
  const Tmp_polynom w = polynom({5, -2, 0, 1});
  struct fall {
    int k;
    extended re, im;
  } faelle[] = {{0, -8, -6}, {1, -11, 12}, {2, 6, 12}, {3, 6, 0}, {4, 0, 0}};
  for (const auto& f : faelle) {
    Tmp_zahl re, im, abs2;
    mp_polynom_komplex_auswerten(w, 3, mp(1), mp(2), f.k, re, im, abs2);
    EXPECT_EQ(mp_in_extended(re), f.re) << f.k;
    EXPECT_EQ(mp_in_extended(im), f.im) << f.k;
    EXPECT_EQ(mp_in_extended(abs2), f.re * f.re + f.im * f.im) << f.k;
  }
}

// Polynomials from known simple roots, degrees 3 to 22, magnitudes 1e-3 .. 1e3.
TEST_F(Nullstelle, EinfacheWurzelnBisGrad22) {
  const std::vector<std::vector<wurzel>> faelle = {
      {-1, -2, -3},
      {-1, -2, -3, -4, -5, -6},
      {{-1, 2}, {-0.5L, 0.1L}, {-3, 30}},
      {0.5L, 1.5L, 2.5L, {1, 1}, -7},
      {-0.001L, -1000, {-1, 1}},
      {-0.001L, -0.01L, -0.1L, -1, -10, -100, -1000},
      {{-0.002L, 0.001L}, {-20, 300}, {5, 2}, -0.3L, -45, 0.07L},
      {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12},
      {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}, {-6, 6}, {-7, 7}, {-8, 8}},
      {-0.001L, -0.01L, -0.03L, -0.1L, -0.3L, -1, -3, -10, -30, -100, -300, -1000,
       {-0.5L, 0.5L}, {-2, 7}, {-40, 9}, {-200, 600}, 0.2L, 5},
      {-0.001L, -0.002L, -0.005L, -0.02L, -0.05L, -0.2L, -0.5L, -2, -5, -20, -50, -200, -500, -1000,
       {-0.01L, 0.02L}, {-1, 3}, {-30, 10}, {-300, 400}},
  };
  int nr = 0;
  for (const auto& wurzeln : faelle) {
    ++nr;
    rekorder.leeren();
    const ergebnis e = suchen(aus_wurzeln(wurzeln, 3));
    ASSERT_EQ(e.ok, 1) << "Fall " << nr;
    EXPECT_EQ(e.lead, 3);
    SCOPED_TRACE("Fall " + std::to_string(nr));
    wurzeln_vergleichen(wurzeln, e, 1e-12L);
    EXPECT_TRUE(rekorder.eintraege.empty());
  }
}

TEST_F(Nullstelle, MehrfacheWurzelnNiedrigenGrades) {
  const std::vector<std::vector<wurzel>> faelle = {
      {-1, -1, -1, -2},
      {-2, -2, {-1, 2}},
      {{-1, 2}, {-1, 2}, -3},
      {-0.5L, -0.5L, -0.5L, -0.5L, -0.5L, 4},
  };
  int nr = 0;
  for (const auto& wurzeln : faelle) {
    ++nr;
    const ergebnis e = suchen(aus_wurzeln(wurzeln));
    ASSERT_EQ(e.ok, 1) << "Fall " << nr;
    SCOPED_TRACE("Fall " + std::to_string(nr));
    wurzeln_vergleichen(wurzeln, e, 1e-9L);
  }
}

TEST_F(Nullstelle, DreifacheWurzelBeiGrad22NieFalschGemeldet) {
  const std::vector<std::vector<wurzel>> faelle = {
      {-1, -1, -1, -0.001L, -0.003L, -0.01L, -0.03L, -0.1L, -0.3L, -3, -10, -30, -100, -300, -1000,
       {-0.5L, 0.5L}, {-2, 7}, {-40, 9}, -0.2L},
      {-5, -5, -5, -1, -2, -3, -4, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16, -17, -18, -19, -20},
      {-0.01L, -0.01L, -0.01L, {-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}, {-6, 6}, {-7, 7}, {-8, 8},
       -0.1L, -100},
  };
  int nr = 0;
  for (const auto& wurzeln : faelle) {
    ++nr;
    rekorder.leeren();
    const ergebnis e = suchen(aus_wurzeln(wurzeln));
    SCOPED_TRACE("Fall " + std::to_string(nr));
    ASSERT_EQ(e.ok, 1);
    wurzeln_vergleichen(wurzeln, e, 1e-9L);
    EXPECT_TRUE(rekorder.eintraege.empty());
  }
}

// 20·log10 |G(jw)| and arg G(jw) in degrees of G = 1/prod (s - r), from the roots (pairs expanded).
std::pair<long double, long double> bode_aus_wurzeln(const std::vector<wurzel>& wurzeln, long double w) {
  std::complex<long double> g = 1;
  for (const auto& r : wurzeln) g /= std::complex<long double>(0, w) - r;
  return {20 * std::log10(std::abs(g)), std::arg(g) * 180 / 3.14159265358979323846264338327950288L};
}

// Clusters of distinct roots at relative separations d = 1e-11 … 1e-4. Where the search resolves the cluster,
// its roots agree to 1e-12 relative. The multiplicity test takes a symmetric cluster {1 - d, 1, 1 + d}·r of
// three real roots for one triple root at its centre up to d = 1e-7, and the cluster of five roots about
// -1000 up to d = 1e-5; that changes the polynomial by about d² and leaves the frequency response to 1e-6 dB
// and 1e-6° (closed form from the given roots), which is checked for every case.
TEST_F(Nullstelle, ClusterEinfacherWurzeln) {
  struct form {
    const char* name;
    std::vector<wurzel> (*wurzeln)(long double d);
    long double verschmolzen_bis;  // largest d at which the search may take the cluster as one root
    std::vector<long double> omegas;
  };
  const form formen[] = {
      {"Paar", [](long double d) { return std::vector<wurzel>{-1, -1 - d, -3, {-0.5L, 2}}; }, 0, {0.5L, 1, 2}},
      {"Dreier", [](long double d) { return std::vector<wurzel>{-1, -1 - d, -1 + d, -3, -100}; }, 1e-7L,
       {0.5L, 1, 2}},
      {"KomplexePaare", [](long double d) { return std::vector<wurzel>{{-1, 1}, {-1 - d, 1 + d}, -0.01L, -10}; }, 0,
       {0.5L, 1.4L, 3}},
      {"FuenfBeiTausend",
       [](long double d) {
         return std::vector<wurzel>{-1000, -1000 * (1 + d), -1000 * (1 - d), {-1000 * (1 + d / 2), 1000 * d},
                                    -0.001L, -0.002L};
       },
       1e-5L, {0.001L, 300, 1000, 3000}},
  };
  for (const form& f : formen) {
    for (long double d : {1e-11L, 1e-10L, 1e-9L, 1e-8L, 1e-7L, 1e-6L, 1e-5L, 1e-4L}) {
      SCOPED_TRACE(std::string(f.name) + " d = " + std::to_string(static_cast<double>(d)));
      rekorder.leeren();
      zufall_setzen(160548);
      const std::vector<wurzel> wurzeln = f.wurzeln(d);
      const ergebnis e = suchen(aus_wurzeln(wurzeln));
      ASSERT_EQ(e.ok, 1);
      EXPECT_TRUE(rekorder.eintraege.empty());
      if (d > f.verschmolzen_bis) wurzeln_vergleichen(wurzeln, e, 1e-12L);
      std::vector<wurzel> erwartet;
      for (const auto& r : wurzeln) {
        erwartet.push_back(r);
        if (r.imag() != 0) erwartet.push_back(std::conj(r));
      }
      for (long double w : f.omegas) {
        const auto soll = bode_aus_wurzeln(erwartet, w);
        const auto ist = bode_aus_wurzeln(e.liste(), w);
        EXPECT_NEAR(ist.first, soll.first, 1e-6L) << "w = " << static_cast<double>(w);
        EXPECT_NEAR(ist.second, soll.second, 1e-6L) << "w = " << static_cast<double>(w);
      }
    }
  }
}

// A real double root deflated as a pair keeps an imaginary part of a few 1e-17 of its magnitude: cleaned to 0.
TEST_F(Nullstelle, ImaginaerteilRelativZurWurzelBereinigt) {
  // (s + 1e-3)² (s + 100)² (s + 1000/3) (s + 1000), the denominator of
  // PT2 a (1, 0.01, 0.01) · PT2 a (1, 1000, 1000) · PT2 a (1, 0.001, 0.003)
  const ergebnis e = suchen(aus_wurzeln({-1e-3L, -1e-3L, -100, -100, -1000.0L / 3, -1000}));
  ASSERT_EQ(e.ok, 1);
  for (int i = 1; i <= e.n; ++i) EXPECT_EQ(e.im[i], 0) << i;
  wurzeln_vergleichen({-1e-3L, -1e-3L, -100, -100, -1000.0L / 3, -1000}, e, 1e-9L);
  // a genuine pair whose imaginary part is 1e-12 of its magnitude stays a pair
  const ergebnis f = suchen(aus_wurzeln({{-1, 1e-12L}, -3}));
  ASSERT_EQ(f.ok, 1);
  wurzeln_vergleichen({{-1, 1e-12L}, -3}, f, 1e-12L);
}

TEST_F(Nullstelle, NeustartIstReproduzierbar) {
  // s^3 - 0.35 s^2 - 1.1 s + 1: from the fixed start point the iteration falls onto the real axis
  // and cycles there, so the search restarts from two numbers of the generator.
  const Tmp_polynom p = polynom({1, -1.1L, -0.35L, 1});
  zufall_setzen(160548);
  extended folge[3];
  for (auto& f : folge) f = zufall();
  zufall_setzen(160548);
  const ergebnis erste = suchen(p);
  EXPECT_EQ(zufall(), folge[2]);  // exactly one restart drew two numbers
  zufall_setzen(160548);
  const ergebnis zweite = suchen(p);
  ASSERT_EQ(erste.ok, 1);
  EXPECT_EQ(erste.re, zweite.re);
  EXPECT_EQ(erste.im, zweite.im);
  // Vieta for roots r, a +- ib: r + 2a = 0.35, a^2 + b^2 + 2ar = -1.1, r (a^2 + b^2) = -1
  long double r = 0, a = 0, b = 0;
  for (int i = 1; i <= 3; ++i) {
    if (erste.im[i] == 0) r = erste.re[i];
    if (erste.im[i] > 0) {
      a = erste.re[i];
      b = erste.im[i];
    }
  }
  EXPECT_NEAR(static_cast<double>(r + 2 * a), 0.35, 1e-17);
  EXPECT_NEAR(static_cast<double>(a * a + b * b + 2 * a * r), -1.1, 1e-17);
  EXPECT_NEAR(static_cast<double>(r * (a * a + b * b)), -1.0, 1e-17);
}
