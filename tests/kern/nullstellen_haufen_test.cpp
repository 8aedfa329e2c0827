// Clusters of close simple roots from a rounded multiple root: polynomials whose coefficients are those of a
// polynomial with multiple roots rounded to 18 digits, as a typed sum form gives them, through the root finder,
// its grouping and the polynomial tool, against their exact roots. The table and its generator:
// tests/kern/nullstellen_haufen_referenz.py (mpmath).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <initializer_list>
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

using namespace zadov;

namespace {

struct gerundetes_polynom {
  int saat, nr;
  std::initializer_list<const char*> koeffizienten;         // from s^0, 18 significant digits
  std::initializer_list<std::array<const char*, 2>> wurzeln;  // exact, every root once
};

const gerundetes_polynom polynome[] = {
#include "tests/kern/nullstellen_haufen_referenz.inc"
};

using zk = std::complex<extended>;

// The found distinct roots meet the exact ones one to one, each simple and within tol of its magnitude.
void vergleichen(const gerundetes_polynom& f, const Tnullstellen& re, const Tnullstellen& im,
                 const Tvielfachheiten& vielfach, int anzahl, bool je_paar_einmal, extended tol,
                 const std::string& wo) {
  std::vector<zk> erwartet;
  for (const auto& w : f.wurzeln) {
    const zk z(std::strtold(w[0], nullptr), std::strtold(w[1], nullptr));
    if (!je_paar_einmal || z.imag() >= 0) erwartet.push_back(z);
  }
  ASSERT_EQ(anzahl, static_cast<int>(erwartet.size())) << wo << ": a cluster taken for a multiple root";
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
  for (const zk& e : erwartet) {
    const int best = test::naechste_freie_wurzel(re, im, anzahl, e, vergeben);
    EXPECT_EQ(vielfach[best], 1) << wo << ": root " << static_cast<double>(e.real()) << " "
                                 << static_cast<double>(e.imag());
    EXPECT_LE(std::abs(zk(re[best], im[best]) - e), tol * std::abs(e))
        << wo << ": root " << static_cast<double>(e.real()) << " " << static_cast<double>(e.imag()) << " found "
        << static_cast<double>(re[best]) << " " << static_cast<double>(im[best]);
  }
}

class NullstellenHaufen : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zufall_setzen(160548);
  }
  void TearDown() override {
    poly_daten_ruecksetzen();
    globale_vorgaben_setzen();
  }
  meldungs_rekorder_aktiv aufnahme;
};

// Each root of the cluster to 1e-15 of its magnitude: the 72-digit coefficients fix the cluster's roots far
// more closely (a spread d leaves them an error of some 1e-64 / d^(m-1)), and extended keeps 1e-19.
TEST_F(NullstellenHaufen, GerundeteVielfacheWurzelnAlsHaufen) {
  constexpr extended tol = 1e-15L;
  for (const gerundetes_polynom& f : polynome) {
    const std::string wo = "polynomial " + std::to_string(f.nr) + " of seed " + std::to_string(f.saat);
    Tmp_polynom p;
    int grad = -1;
    for (const char* a : f.koeffizienten) extended_in_mp(p[++grad], std::strtold(a, nullptr));
    std::uint8_t n = 0, ok = 0;
    extended lead = 0;
    Tnullstellen re{}, im{};
    MP_NULLSTELLE(p, n, lead, re, im, ok);
    ASSERT_EQ(ok, 1) << wo;
    ASSERT_EQ(n, grad) << wo;
    Tnullstellen gr{}, gi{};
    Tvielfachheiten gv{};
    std::uint8_t anzahl = 0;
    nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
    vergleichen(f, gr, gi, gv, anzahl, false, tol, wo);
    if (grad <= poly_max_grad) {
      // the polynomial tool, its sum form typed as these digits
      poly_daten_ruecksetzen();
      poly_koeffizienten.fuellen(0);
      grad = -1;
      for (const char* a : f.koeffizienten) poly_koeffizienten[++grad] = std::strtold(a, nullptr);
      ASSERT_TRUE(poly_summe_in_produkt()) << wo;
      int eintraege = 0;
      while (eintraege < poly_max_grad && poly_vielfach[eintraege + 1] != 0) ++eintraege;
      vergleichen(f, poly_wurzeln_re, poly_wurzeln_im, poly_vielfach, eintraege, true, tol, wo + " tool");
    }
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

}  // namespace
