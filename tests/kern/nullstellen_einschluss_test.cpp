// Inclusion discs of Pellet's test on the exact Taylor shift, and the root finder's multiplicities that rest on
// them: multiple roots among close simple roots and pairs, typed exactly, against the square-free factors of
// the exact product and their roots (tests/kern/nullstellen_einschluss_referenz.py, sympy and mpmath).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_einschluss.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/kern/wurzel_zuordnung.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

struct faktor {
  std::initializer_list<const char*> koeffizienten;  // from s^0, exact decimals
  int m;
};

struct wurzel {
  const char* re;
  const char* im;
  int m;
};

struct einschluss_fall {
  const char* name;
  std::initializer_list<faktor> faktoren;
  std::initializer_list<wurzel> wurzeln;  // distinct, both members of a pair
};

const einschluss_fall faelle[] = {
#include "tests/kern/nullstellen_einschluss_referenz.inc"
};

struct summen_fall {
  std::initializer_list<const char*> nenner;  // from s^0, binary fractions written out in full
  std::initializer_list<wurzel> pole;         // distinct, a pair once (im > 0)
};

const summen_fall summen[] = {
#include "tests/kern/nullstellen_summen_referenz.inc"
};

using zk = std::complex<extended>;

Tmp_zahl mp(const char* text) {
  Tmp_zahl z;
  extended_in_mp(z, std::strtold(text, nullptr));
  return z;
}

Tmp_polynom produkt(std::initializer_list<faktor> faktoren) {
  Tmp_polynom p;
  p[0] = mp_eins;
  for (const faktor& q : faktoren) {
    Tmp_polynom c;
    for (std::size_t i = 0; i < q.koeffizienten.size(); ++i) c[static_cast<int>(i)] = mp(q.koeffizienten.begin()[i]);
    for (int r = 0; r < q.m; ++r) EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, c, p));
  }
  return p;
}

class NullstellenEinschluss : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zufall_setzen(160548);
  }
  void TearDown() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv aufnahme;
};

// Discs around points of (s + 3)^4 (s + 3.00003) (s + 3.00009): the radius Pellet's test gives holds exactly m
// roots, so it reaches the m nearest roots and stops short of the next (distances by hand from the factors).
TEST_F(NullstellenEinschluss, PelletScheibeZaehltDieWurzeln) {
  const Tmp_polynom p = produkt({{{"3", "1"}, 4}, {{"3.00003", "1"}, 1}, {{"3.00009", "1"}, 1}});
  struct scheibe {
    const char* re;
    int m;
    extended innen, aussen;  // the m-th and the (m+1)-th distance from the centre to a root
  };
  const scheibe scheiben[] = {
      {"-3", 4, 0, 3e-5L},              // the exact fourfold root
      {"-3", 5, 3e-5L, 9e-5L},          // it and the first neighbour
      {"-3.00003", 1, 0, 3e-5L},        // the simple neighbour
  };
  for (const scheibe& s : scheiben) {
    Tmp_zahl x = mp(s.re), y;
    const extended r = pellet_radius(p, 6, x, y, s.m, 1, 1, false);
    EXPECT_GT(r, 0) << s.re << " " << s.m;
    EXPECT_GE(r, s.innen) << s.re << " " << s.m;
    EXPECT_LT(r, s.aussen) << s.re << " " << s.m;
  }
  // at an exact root b_0 (and for the fourfold one b_0 ... b_3) vanish: the test holds in the tiniest disc
  for (const char* c : {"-3", "-3.00003"}) {
    Tmp_zahl x = mp(c), y;
    EXPECT_GT(pellet_radius(p, 6, x, y, std::string(c) == "-3" ? 4 : 1, 1e-40L, 1e-40L, false), 0) << c;
  }
  // four roots around -3.00003 lie in no disc that leaves the others out
  Tmp_zahl x = mp("-3.00003"), y;
  EXPECT_LT(pellet_radius(p, 6, x, y, 4, 1, 1, false), 0);
  // a double pair: (s^2 + 2 s + 5)^2 (s + 1) at -1 + 2j
  const Tmp_polynom q = produkt({{{"5", "2", "1"}, 2}, {{"1", "1"}, 1}});
  Tmp_zahl qx = mp("-1"), qy = mp("2");
  EXPECT_GT(pellet_radius(q, 5, qx, qy, 2, 1e-40L, 1e-40L, false), 0);
}

// A list that takes a simple root into a multiple one, as the search's decision once did, is not proved; the
// true list is.
TEST_F(NullstellenEinschluss, ListeMitVerschlucktemNachbarNichtBewiesen) {
  const Tmp_polynom p = produkt({{{"3", "1"}, 4}, {{"3.00003", "1"}, 1}, {{"3.00009", "1"}, 1}, {{"5", "1"}, 1}});
  const auto liste = [](std::initializer_list<extended> werte) {
    Tnullstellen re{};
    int i = 0;
    for (extended w : werte) re[++i] = w;
    return re;
  };
  const Tnullstellen im{};
  EXPECT_FALSE(liste_eingeschlossen(
      p, 7, 0, liste({-3.0000110262992277790L, -3.0000110262992277790L, -3.0000110262992277790L,
                      -3.0000110262992277790L, -3.0000910212761613333L, -2.9999848735269275507L, -5}),
      im));
  EXPECT_TRUE(liste_eingeschlossen(p, 7, 0, liste({-3, -3, -3, -3, -3.00003L, -3.00009L, -5}), im));
  // the fourfold root split into four simple values 1e-12 apart is no proved list either
  EXPECT_FALSE(liste_eingeschlossen(
      p, 7, 0, liste({-3 - 1e-12L, -3 + 1e-12L, -3 - 2e-12L, -3 + 2e-12L, -3.00003L, -3.00009L, -5}), im));
}

// Every generated polynomial: the distinct roots with their multiplicities, each within 1e-12 of its
// magnitude, or a refusal with its box; never a wrong list shown as found.
TEST_F(NullstellenEinschluss, MehrfacheWurzelnUnterNahenWurzeln) {
  int nr = 0;
  for (const einschluss_fall& f : faelle) {
    const std::string wo = "polynomial " + std::to_string(++nr) + " (" + f.name + ")";
    const Tmp_polynom p = produkt(f.faktoren);
    std::uint8_t n = 0, ok = 0;
    extended lead = 0;
    Tnullstellen re{}, im{};
    aufnahme.rekorder.leeren();
    MP_NULLSTELLE(p, n, lead, re, im, ok);
    if (ok == 0) {
      EXPECT_FALSE(aufnahme.rekorder.eintraege.empty()) << wo << ": refused without a box";
      continue;
    }
    Tnullstellen gr{}, gi{};
    Tvielfachheiten gv{};
    std::uint8_t anzahl = 0;
    nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
    ASSERT_EQ(anzahl, static_cast<int>(f.wurzeln.size())) << wo;
    std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
    for (const wurzel& w : f.wurzeln) {
      const zk e(std::strtold(w.re, nullptr), std::strtold(w.im, nullptr));
      const int best = test::naechste_freie_wurzel(gr, gi, anzahl, e, vergeben);
      EXPECT_EQ(gv[best], w.m) << wo << ": root " << w.re << " " << w.im;
      EXPECT_LE(std::abs(zk(gr[best], gi[best]) - e), 1e-12L * std::abs(e))
          << wo << ": root " << w.re << " " << w.im << " found " << static_cast<double>(gr[best]) << " "
          << static_cast<double>(gi[best]);
    }
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty()) << wo;
  }
}

// Sum forms of degree 18 ... 22 whose coefficients are binary fractions of up to 45 digits, typed in full on
// the sum-form page (each reads as itself in extended): the multiple poles they carry stay multiple.
TEST_F(NullstellenEinschluss, SummenformMitLangenZweierbruechen) {
  int nr = 0;
  for (const summen_fall& f : summen) {
    const std::string wo = "sum form " + std::to_string(++nr);
    zaehler_koeffizienten.fuellen(0);
    nenner_koeffizienten.fuellen(0);
    zaehler_koeffizienten[0] = 0.125L;  // Z = s + 1/8, no pole's place
    zaehler_koeffizienten[1] = 1;
    int i = 0;
    for (const char* c : f.nenner) nenner_koeffizienten[i++] = std::strtold(c, nullptr);
    aufnahme.rekorder.leeren();
    ASSERT_TRUE(summe_umrechnen()) << wo;
    int anzahl = 0;
    while (anzahl < 22 && polstellen_vielfach[anzahl + 1] != 0) ++anzahl;
    ASSERT_EQ(anzahl, static_cast<int>(f.pole.size())) << wo;
    std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
    for (const wurzel& w : f.pole) {
      const zk e(std::strtold(w.re, nullptr), std::strtold(w.im, nullptr));
      const int best = test::naechste_freie_wurzel(polstellen_re, polstellen_im, anzahl, e, vergeben);
      EXPECT_EQ(polstellen_vielfach[best], w.m) << wo << ": pole " << w.re << " " << w.im;
      EXPECT_LE(std::abs(zk(polstellen_re[best], polstellen_im[best]) - e), 1e-12L * std::abs(e))
          << wo << ": pole " << w.re << " " << w.im;
    }
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty()) << wo;
  }
}

}  // namespace
