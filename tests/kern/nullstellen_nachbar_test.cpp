// A multiple root beside a close simple root: exactly typed polynomials (s + a)^m (s + a (1 + 10^-k)) times
// further roots through the root finder and the grouping, against the square-free factors of the exact
// product and their roots (tests/kern/nullstellen_nachbar_referenz.py, sympy and mpmath); and loops of equal
// lags with one slightly longer, through the loops' polynomials.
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
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/referenzkreise.h"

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

struct nachbar_fall {
  int m, k;
  const char* lead;
  std::initializer_list<faktor> faktoren;
  std::initializer_list<wurzel> wurzeln;  // distinct, both members of a pair
};

const nachbar_fall faelle[] = {
#include "tests/kern/nullstellen_nachbar_referenz.inc"
};

using zk = std::complex<extended>;

Tmp_zahl mp(const char* text) {
  Tmp_zahl z;
  extended_in_mp(z, std::strtold(text, nullptr));
  return z;
}

// The found distinct roots meet the expected ones one to one: as many (no multiple root split, no simple root
// merged, no pair that does not exist), each with its multiplicity and within tol of its magnitude.
void vergleichen(const std::vector<std::pair<zk, int>>& erwartet, const Tnullstellen& re, const Tnullstellen& im,
                 const Tvielfachheiten& vielfach, int anzahl, extended tol, const std::string& wo) {
  ASSERT_EQ(anzahl, static_cast<int>(erwartet.size())) << wo;
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
  for (const auto& [e, m] : erwartet) {
    const int best = test::naechste_freie_wurzel(re, im, anzahl, e, vergeben);
    EXPECT_EQ(vielfach[best], m) << wo << ": root " << static_cast<double>(e.real()) << " "
                                 << static_cast<double>(e.imag());
    EXPECT_LE(std::abs(zk(re[best], im[best]) - e), tol * std::abs(e))
        << wo << ": root " << static_cast<double>(e.real()) << " " << static_cast<double>(e.imag()) << " found "
        << static_cast<double>(re[best]) << " " << static_cast<double>(im[best]);
  }
}

// The refusal of a list whose multiplicities the coefficients' rounding leaves open: the search's box with its
// reason's line.
const std::string nicht_getrennt_box = "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r"
                                       "   DIE VIELFACHHEITEN LASSEN SICH NICHT SICHER TRENNEN\r\r";

// darf_ablehnen: the list may instead be refused with that box (and nothing else shown).
void wurzeln_pruefen(const Tmp_polynom& p, const std::vector<std::pair<zk, int>>& erwartet, const std::string& wo,
                     meldungs_rekorder& rekorder, bool darf_ablehnen = false) {
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  Tnullstellen re{}, im{};
  rekorder.leeren();
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  if (ok == 0 && darf_ablehnen) {
    ASSERT_EQ(rekorder.eintraege.size(), 1u) << wo;
    EXPECT_EQ(rekorder.eintraege[0].text, nicht_getrennt_box) << wo;
    // only a product cut to its 72 digits (a coefficient fills them) leaves the multiplicities open
    bool geschnitten = false;
    for (int i = 0; i <= 22; ++i) geschnitten = geschnitten || (p[i].g[0] != 0 && p[i].g[8] != 0);
    EXPECT_TRUE(geschnitten) << wo;
    return;
  }
  ASSERT_EQ(ok, 1) << wo;
  EXPECT_TRUE(rekorder.eintraege.empty()) << wo;
  Tnullstellen gr{}, gi{};
  Tvielfachheiten gv{};
  std::uint8_t anzahl = 0;
  nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
  vergleichen(erwartet, gr, gi, gv, anzahl, 1e-15L, wo);
}

class NullstellenNachbar : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zufall_setzen(160548);
  }
  void TearDown() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv aufnahme;
};

TEST_F(NullstellenNachbar, VielfacheWurzelNebenEinfacher) {
  int nr = 0;
  for (const nachbar_fall& f : faelle) {
    ++nr;
    const std::string wo = "polynomial " + std::to_string(nr) + " (m " + std::to_string(f.m) + ", k " +
                           std::to_string(f.k) + ")";
    Tmp_polynom p;
    p[0] = mp(f.lead);
    for (const faktor& q : f.faktoren) {
      Tmp_polynom c;
      for (std::size_t i = 0; i < q.koeffizienten.size(); ++i)
        c[static_cast<int>(i)] = mp(q.koeffizienten.begin()[i]);
      for (int r = 0; r < q.m; ++r) ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, c, p)) << wo;
    }
    std::vector<std::pair<zk, int>> erwartet;
    for (const wurzel& w : f.wurzeln)
      erwartet.push_back({zk(std::strtold(w.re, nullptr), std::strtold(w.im, nullptr)), w.m});
    // A relative change of 1e-60 in the stored products moves the members of an m-fold root by some
    // (1e-60 10^k C)^(1/m) of a (C up to 1e6 from the other roots): from (m + 1) k = 54 on that reaches the
    // neighbour 10^-k away, and no disc can part them.
    wurzeln_pruefen(p, erwartet, wo, aufnahme.rekorder, (f.m + 1) * f.k >= 54);
  }
}

struct kreis_block {
  Tbyte typ;
  std::initializer_list<extended> par;
};

struct kreis_fall {
  const char* name;
  extended k;                                // P block
  std::array<kreis_block, 3> verzoegerungen;  // PT1 (13) or PT2 a (14): Kp, T1[, T2]
  std::initializer_list<std::pair<zk, int>> offen, geschlossen;
};

// Loops of P K and three lags, equal time constants with one slightly longer: the loop's denominator without
// feedback, prod (1 + T_i s), has a multiple pole beside a simple one 10^-7 to 10^-9 of its magnitude away;
// with the loop closed the poles are the roots of that product plus K, all simple. References: sympy's
// sqf_list of the exact product (the decimals as typed) and mpmath's polyroots of each factor at 60 digits
// (the first row at 40 digits with sympy's nroots).
const kreis_fall kreise[] = {
    {"P 1, PT2 a (1, 1.25, 1.25) twice, PT2 a (1, 1.250125, 1.7)",
     1,
     {{{14, {1, 1.25L, 1.25L}}, {14, {1, 1.25L, 1.25L}}, {14, {1, 1.250125L, 1.7L}}}},
     {{zk(-0.8L, 0), 4}, {zk(-0.79992000799920007999L, 0), 1}, {zk(-0.58823529411764705882L, 0), 1}},
     {{zk(-1.4261880844114008552901L, 0.37834743074386241101762L), 1},
      {zk(-1.4261880844114008552901L, -0.37834743074386241101762L), 1},
      {zk(-0.76519372692239017925516L, 0.75598446097816580176797L), 1},
      {zk(-0.76519372692239017925516L, -0.75598446097816580176797L), 1},
      {zk(-0.10269583972463253486248L, 0.37745814804120828852697L), 1},
      {zk(-0.10269583972463253486248L, -0.37745814804120828852697L), 1}}},
    // a fivefold pole whose polished simple neighbour keeps an imaginary part of some 1e-16
    {"P 0.1, PT2 a (1, 0.7, 0.7) twice, PT2 a (1, 0.7, 0.7000000007)",
     0.1L,
     {{{14, {1, 0.7L, 0.7L}}, {14, {1, 0.7L, 0.7L}}, {14, {1, 0.7L, 0.7000000007L}}}},
     {{zk(-1.428571427142857144285714L, 0), 1}, {zk(-1.428571428571428571428571L, 0), 5}},
     {{zk(-0.5856910867580182741238974L, 0.4866371921031518623471197L), 1},
      {zk(-0.5856910867580182741238974L, -0.4866371921031518623471197L), 1},
      {zk(-2.27145176990864839301896L, -0.4866371921031518623471197L), 1},
      {zk(-2.27145176990864839301896L, 0.4866371921031518623471197L), 1},
      {zk(-1.428571428333333333571429L, 0.9732743842063037246942393L), 1},
      {zk(-1.428571428333333333571429L, -0.9732743842063037246942393L), 1}}},
    {"P 5, PT2 a (1, 0.68, 0.68), PT2 a (1, 0.68, 0.68000000068), PT2 a (1, 0.68, 0.68)",
     5,
     {{{14, {1, 0.68L, 0.68L}}, {14, {1, 0.68L, 0.68000000068L}}, {14, {1, 0.68L, 0.68L}}}},
     {{zk(-1.470588233823529413235294L, 0), 1}, {zk(-1.470588235294117647058824L, 0), 5}},
     {{zk(0.1948047064548132439187306L, -0.9615150630837405712999665L), 1},
      {zk(0.1948047064548132439187306L, 0.9615150630837405712999665L), 1},
      {zk(-3.135981176552852460095201L, 0.9615150630837405712999665L), 1},
      {zk(-3.135981176552852460095201L, -0.9615150630837405712999665L), 1},
      {zk(-1.470588235049019608088235L, 1.923030126167481142599933L), 1},
      {zk(-1.470588235049019608088235L, -1.923030126167481142599933L), 1}}},
    // a fourfold pole: the mean of its members and the simple one's lies where W^(4) vanishes
    {"P 0.5, PT2 a (1, 18, 18.0000018), PT2 a (1, 18, 18), PT1 (1, 18)",
     0.5L,
     {{{14, {1, 18, 18.0000018L}}, {14, {1, 18, 18}}, {13, {1, 18}}}},
     {{zk(-0.0555555500000005555555L, 0), 1}, {zk(-0.05555555555555555555555556L, 0), 4}},
     {{zk(-0.1039194736602842687129257L, 0), 1},
      {zk(-0.01642832188425314670166446L, 0.02842759845813507496504129L), 1},
      {zk(-0.01642832188425314670166446L, -0.02842759845813507496504129L), 1},
      {zk(-0.07050082739671610783073379L, 0.04599682052379665601895385L), 1},
      {zk(-0.07050082739671610783073379L, -0.04599682052379665601895385L), 1}}},
};

TEST_F(NullstellenNachbar, GleicheVerzoegerungenEineEtwasLaenger) {
  for (const kreis_fall& f : kreise) {
    globale_vorgaben_setzen();
    test::block_mit_nullen_setzen(6, 2, {f.k});
    for (long i = 0; i < 3; ++i)
      test::block_mit_nullen_setzen(7 + i, f.verzoegerungen[static_cast<std::size_t>(i)].typ,
                   f.verzoegerungen[static_cast<std::size_t>(i)].par);
    alle_teilpolynome_berechnen();
    Tmp_polynom zaehler, nenner;
    ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 1, 4, zaehler, nenner)) << f.name;
    wurzeln_pruefen(nenner, std::vector<std::pair<zk, int>>(f.offen), std::string(f.name) + ", open loop",
                    aufnahme.rekorder);
    ASSERT_TRUE(uebertragungsfunktion_berechnen(1, 1, 4, zaehler, nenner)) << f.name;
    wurzeln_pruefen(nenner, std::vector<std::pair<zk, int>>(f.geschlossen), std::string(f.name) + ", closed loop",
                    aufnahme.rekorder);
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

}  // namespace
