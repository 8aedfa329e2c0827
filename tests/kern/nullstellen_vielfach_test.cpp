// Multiple roots and clusters of close roots against stored exact references: random rational functions with
// poles and zeros at multiples of 1/4 (multiplicities up to 5) and clusters of three or four distinct lags,
// through the root finder, the grouping, the residues and the time evaluation; random polynomials up to
// degree 20 through the root finder and the polynomial tool. The references and the generator:
// tests/kern/nullstellen_vielfach_referenz.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <cstdlib>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "tests/kern/wurzel_zuordnung.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

// The tables are lists of literals throughout (initializer lists, constant-initialized): as vectors they would
// be built by start-up code the compiler spends minutes on.
struct faktor {
  std::initializer_list<const char*> koeffizienten;  // from s^0, exact decimals
  int m;
};

struct pol {
  extended re, im;
  int m;
  std::initializer_list<std::array<extended, 2>> residuen;  // powers 1 … m
};

struct punkt {
  long k;
  extended y;
};

struct funktion {
  const char* qz;
  const char* qn;
  std::initializer_list<faktor> zaehler, nenner;
  const char* ende;
  extended groesste;
  std::initializer_list<pol> pole;
  std::initializer_list<punkt> werte;
  bool extended_genau;  // every expanded coefficient, Qz and Qn included, an extended number
};

struct polynom_fall {
  const char* lead;
  std::initializer_list<faktor> faktoren;
  bool extended_genau;
};

const funktion funktionen[] = {
#include "tests/kern/nullstellen_vielfach_referenz.inc"
};

const polynom_fall polynome[] = {
#include "tests/kern/nullstellen_vielfach_polynome.inc"
};

Tmp_zahl mp(const char* text) {
  Tmp_zahl z;
  extended_in_mp(z, std::strtold(text, nullptr));
  return z;
}

Tmp_polynom ausmultiplizieren(const char* lead, std::initializer_list<faktor> faktoren) {
  Tmp_polynom p;
  p[0] = mp(lead);
  for (const faktor& f : faktoren) {
    Tmp_polynom q;
    for (std::size_t i = 0; i < f.koeffizienten.size(); ++i) q[static_cast<int>(i)] = mp(f.koeffizienten.begin()[i]);
    for (int k = 0; k < f.m; ++k) EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, q, p));
  }
  return p;
}

// The exact distinct roots with multiplicities of a product of factors (a pair's members both).
struct wurzel_m {
  std::complex<extended> z;
  int m;
};
std::vector<wurzel_m> wurzeln_der_faktoren(std::initializer_list<faktor> faktoren) {
  std::vector<wurzel_m> w;
  for (const faktor& f : faktoren) {
    const extended c0 = std::strtold(f.koeffizienten.begin()[0], nullptr),
                   c1 = std::strtold(f.koeffizienten.begin()[1], nullptr);
    if (f.koeffizienten.size() == 2) {
      w.push_back({-c0 / c1, f.m});
    } else {  // s^2 + c1 s + c0 with a complex pair
      const extended a = -c1 / 2, b = std::sqrt(c0 - a * a);
      w.push_back({{a, b}, f.m});
      w.push_back({{a, -b}, f.m});
    }
  }
  return w;
}

// Each expected root is met by one found distinct root of the same multiplicity, within tol of its magnitude.
void vergleichen(const std::vector<wurzel_m>& erwartet, const Tnullstellen& re, const Tnullstellen& im,
                 const Tvielfachheiten& vielfach, int anzahl, extended tol, const std::string& wo) {
  ASSERT_EQ(anzahl, static_cast<int>(erwartet.size())) << wo;
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
  for (const wurzel_m& e : erwartet) {
    const int best = test::naechste_freie_wurzel(re, im, anzahl, e.z, vergeben);
    ASSERT_NE(best, 0) << wo;
    EXPECT_EQ(vielfach[best], e.m) << wo << ": root " << static_cast<double>(e.z.real()) << " "
                                   << static_cast<double>(e.z.imag());
    EXPECT_LE(std::abs(std::complex<extended>(re[best], im[best]) - e.z), tol * std::max<extended>(1, std::abs(e.z)))
        << wo << ": root " << static_cast<double>(e.z.real()) << " " << static_cast<double>(e.z.imag());
  }
}

class NullstellenVielfach : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zufall_setzen(160548);
  }
  void TearDown() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv aufnahme;
};

// Multiplicities exact, residues within 1e-9 of the function's largest residue (where no two poles lie
// within 1e-3 of each other: the residues of a cluster are differences of its poles, which extended values
// carry to about 1e-19 / spacing), and the impulse response within 1e-9 of its largest magnitude.
TEST_F(NullstellenVielfach, RationaleFunktionenGegenExakteWerte) {
  int nr = 0;
  for (const funktion& f : funktionen) {
    ++nr;
    const std::string wo = "function " + std::to_string(nr);
    const Tmp_polynom z = ausmultiplizieren(f.qz, f.zaehler), n = ausmultiplizieren(f.qn, f.nenner);
    std::uint8_t nz = 0, np = 0, ok = 0;
    MP_NULLSTELLE(z, nz, akt_qz, akt_nullst_re, akt_nullst_im, ok);
    ASSERT_EQ(ok, 1) << wo;
    MP_NULLSTELLE(n, np, akt_qn, akt_pole_re, akt_pole_im, ok);
    ASSERT_EQ(ok, 1) << wo;
    nullstellen_vielfachheit(akt_pole_re, akt_pole_im, np, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                             pol_vielfachheit);
    ASSERT_TRUE(pol_null_kuerzen(akt_nullst_re, akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                                 pol_vielfachheit))
        << wo;
    std::vector<wurzel_m> erwartet;
    for (const pol& p : f.pole) erwartet.push_back({{p.re, p.im}, p.m});
    vergleichen(erwartet, akt_pole_re, akt_pole_im, pol_vielfachheit, anzahl_pole_verschieden, 1e-15L, wo);
    {
      Tnullstellen zr{}, zi{};
      Tvielfachheiten zv{};
      std::uint8_t za = 0;
      nullstellen_vielfachheit(akt_nullst_re, akt_nullst_im, nz, zr, zi, za, zv);
      vergleichen(wurzeln_der_faktoren(f.zaehler), zr, zi, zv, za, 1e-15L, wo + " zeros");
    }
    if (HasFailure()) return;
    ASSERT_TRUE(pbz_residuen_berechnen(residuen_re, residuen_im, akt_nullst_re, akt_qz, akt_nullst_im, nz, akt_qn,
                                       akt_pole_re, akt_pole_im, anzahl_pole_verschieden, pol_vielfachheit))
        << wo;
    bool eng = false;
    extended groesster_rest = 0;
    for (const pol& p : f.pole) {
      for (const pol& q : f.pole)
        if (&p != &q && std::abs(std::complex<extended>(p.re - q.re, p.im - q.im)) <
                            1e-3L * std::abs(std::complex<extended>(p.re, p.im)))
          eng = true;
      for (const auto& c : p.residuen) groesster_rest = std::max(groesster_rest, std::hypot(c[0], c[1]));
    }
    if (!eng) {
      for (int i = 1; i <= anzahl_pole_verschieden; ++i) {
        const pol* p = nullptr;
        for (const pol& q : f.pole)
          if (std::abs(std::complex<extended>(q.re - akt_pole_re[i], q.im - akt_pole_im[i])) <
              1e-12L * std::max<extended>(1, std::hypot(q.re, q.im)))
            p = &q;
        ASSERT_NE(p, nullptr) << wo;
        for (int r = 1; r <= p->m; ++r) {
          const auto& c = p->residuen.begin()[r - 1];
          EXPECT_LE(std::hypot(residuen_re[i][r] - c[0], residuen_im[i][r] - c[1]), 1e-9L * groesster_rest)
              << wo << ", pole " << i << ", power " << r;
        }
      }
    }
    zeit_min = 0;
    zeit_max = std::strtold(f.ende, nullptr);
    anzahl_zeitpunkte = 201;
    extended mn = 1e100L, mx = -1e100L;
    ASSERT_TRUE(zeitverlauf_berechnen(1, mn, mx)) << wo;
    for (const punkt& p : f.werte)
      EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-9L * f.groesste) << wo << ", k = " << p.k;
    if (HasFailure()) return;
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// The same functions typed into the sum-form grids as their expanded coefficients (extended numbers, many
// of more than 18 digits: an 18-digit reading of them moves a fivefold pole's roots apart by 1e-4) through
// the conversion chain: the partial fractions' poles with their multiplicities and the residues.
TEST_F(NullstellenVielfach, RationaleFunktionenUeberDieSummenform) {
  int nr = 0, lang = 0;
  for (const funktion& f : funktionen) {
    ++nr;
    if (!f.extended_genau) continue;
    const std::string wo = "function " + std::to_string(nr);
    const Tmp_polynom z = ausmultiplizieren(f.qz, f.zaehler), n = ausmultiplizieren(f.qn, f.nenner);
    zaehler_koeffizienten.fuellen(0);
    nenner_koeffizienten.fuellen(0);
    for (int i = 0; i <= 22; ++i) {
      zaehler_koeffizienten[i] = mp_in_extended(z[i]);
      nenner_koeffizienten[i] = mp_in_extended(n[i]);
      Tmp_zahl achtzehn;
      extended_in_mp(achtzehn, nenner_koeffizienten[i]);
      if (mp_vergleichen(achtzehn, n[i]) != 0) ++lang;
    }
    ASSERT_TRUE(summe_umrechnen()) << wo;
    std::vector<wurzel_m> erwartet;
    extended groesster_rest = 0;
    for (const pol& p : f.pole) {
      erwartet.push_back({{p.re, p.im}, p.m});
      for (const auto& c : p.residuen) groesster_rest = std::max(groesster_rest, std::hypot(c[0], c[1]));
    }
    vergleichen(erwartet, pbz_pole_re, pbz_pole_im, pbz_pol_vielfach, anzahl_pole_verschieden, 1e-15L, wo);
    if (HasFailure()) return;
    for (int i = 1; i <= anzahl_pole_verschieden; ++i)
      for (const pol& q : f.pole)
        if (std::abs(std::complex<extended>(q.re - pbz_pole_re[i], q.im - pbz_pole_im[i])) <
            1e-12L * std::max<extended>(1, std::hypot(q.re, q.im)))
          for (int r = 1; r <= q.m; ++r) {
            const auto& c = q.residuen.begin()[r - 1];
            EXPECT_LE(std::hypot(residuen_re[i][r] - c[0], residuen_im[i][r] - c[1]), 1e-9L * groesster_rest)
                << wo << ", pole " << i << ", power " << r;
          }
    if (HasFailure()) return;
  }
  EXPECT_GT(lang, 50);  // denominators' coefficients that 18 digits do not hold
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Polynomials of degree up to 20 (multiplicities up to 8): every root with its multiplicity from the root
// finder and the grouping, and, for those whose coefficients are extended numbers and whose multiplicities
// the tool's entries hold (at most 5), from the polynomial tool's conversion of the sum form.
TEST_F(NullstellenVielfach, PolynomeBisGrad20) {
  int nr = 0;
  for (const polynom_fall& f : polynome) {
    ++nr;
    const std::string wo = "polynomial " + std::to_string(nr);
    const Tmp_polynom p = ausmultiplizieren(f.lead, f.faktoren);
    std::uint8_t n = 0, ok = 0;
    extended lead = 0;
    Tnullstellen re{}, im{};
    MP_NULLSTELLE(p, n, lead, re, im, ok);
    ASSERT_EQ(ok, 1) << wo;
    Tnullstellen gr{}, gi{};
    Tvielfachheiten gv{};
    std::uint8_t anzahl = 0;
    nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
    const std::vector<wurzel_m> erwartet = wurzeln_der_faktoren(f.faktoren);
    vergleichen(erwartet, gr, gi, gv, anzahl, 1e-15L, wo);
    const bool tool_passt = f.extended_genau && std::all_of(f.faktoren.begin(), f.faktoren.end(),
                                                            [](const faktor& q) { return q.m <= poly_max_vielfach; });
    if (tool_passt) {
      poly_daten_ruecksetzen();
      for (int i = 0; i <= 22; ++i) poly_koeffizienten[i] = mp_in_extended(p[i]);
      ASSERT_TRUE(poly_summe_in_produkt()) << wo;
      // the tool's entries: one per real root and per pair (IM > 0)
      std::vector<wurzel_m> oben;
      for (const wurzel_m& w : erwartet)
        if (w.z.imag() >= 0) oben.push_back(w);
      int eintraege = 0;
      while (eintraege < poly_max_grad && poly_vielfach[eintraege + 1] != 0) ++eintraege;
      vergleichen(oben, poly_wurzeln_re, poly_wurzeln_im, poly_vielfach, eintraege, 1e-15L, wo + " tool");
    }
    if (HasFailure()) return;
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  poly_daten_ruecksetzen();
}

}  // namespace
