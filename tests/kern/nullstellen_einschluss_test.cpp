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
#include "modell/Urechne.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_einschluss.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/gemeinsam/referenzkreise.h"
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

// The same with a coefficient of 41 ... 48 digits that a decimal of 18 digits reads as too.
const summen_fall kurzformen[] = {
#include "tests/kern/nullstellen_kurzform_referenz.inc"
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

// The groups of a number as the messages show it, "+g0.g1...g7E+0024" (the ninth group 0).
Tmp_zahl mp_aus_gruppen(const std::string& text) {
  Tmp_zahl z;
  z.vorzeichen = text[0] == '-' ? 255 : 1;
  const std::size_t punkt = text.find('.'), e = text.find('E');
  z.g[0] = std::stoll(text.substr(1, punkt - 1));
  for (int k = 1; k <= 7; ++k) z.g[k] = std::stoll(text.substr(punkt + 1 + 8 * (k - 1), 8));
  z.exponent = std::stoi(text.substr(e + 1)) / 8;
  return z;
}

// Seven simple roots 1.4e-8 apart where 1.4 (s + 0.77)^6 (s + 0.77000000077) ... was stored: the stored
// products' rounding made them of the sixfold root, so a disc of one of them holds one root of the stored
// coefficients but not of every polynomial within their rounding, and the list is not proved. Neither is the
// list of the exact factors: the neighbour lies inside the rounding's reach of the sixfold root.
TEST_F(NullstellenEinschluss, GerundeteSechsfacheWurzelNichtAlsSiebenEinfache) {
  const Tmp_polynom p = produkt({{{"77E-2", "1"}, 6}, {{"77000000077E-11", "1"}, 1}, {{"44E-1", "1"}, 1},
                                 {{"52900001369E-8", "74E-4", "1"}, 1}, {{"7921005329E-8", "146E-4", "1"}, 1},
                                 {{"53E-1", "1"}, 1}, {{"75E-2", "1"}, 1}, {{"1443249E-6", "24E-1", "1"}, 1},
                                 {{"47E-3", "1"}, 1}, {{"320", "1"}, 1}, {{"78E-1", "1"}, 1}});
  Tmp_polynom q;
  for (int i = 0; i <= 22; ++i) q[i] = mal(mp("1.4"), p[i]);
  // the other roots, each pair by both members (the factors' roots, by hand)
  const std::vector<zk> andere = {{-1.2L, 0.057L}, {-1.2L, -0.057L}, {-4.4L, 0}, {-0.75L, 0}, {-5.3L, 0},
                                   {-0.047L, 0}, {-0.0073L, 8.9L}, {-0.0073L, -8.9L}, {-7.8L, 0},
                                   {-0.0037L, 23}, {-0.0037L, -23}, {-320, 0}};
  const auto liste = [&](const std::vector<zk>& haufen, Tnullstellen& re, Tnullstellen& im) {
    int i = 0;
    for (const zk& z : haufen) {
      re[++i] = z.real();
      im[i] = z.imag();
    }
    for (const zk& z : andere) {
      re[++i] = z.real();
      im[i] = z.imag();
    }
  };
  // the search's simple roots of the stored coefficients
  const std::vector<zk> einfache = {{-0.770000008865475992035L, 1.09749295688584194445e-08L},
                                    {-0.770000008865475992035L, -1.09749295688584194445e-08L},
                                    {-0.770000014152787454278L, 0},
                                    {-0.769999996985142384635L, 1.36856290527292737025e-08L},
                                    {-0.769999996985142384635L, -1.36856290527292737025e-08L},
                                    {-0.769999987457987896192L, 6.09071616241159397724e-09L},
                                    {-0.769999987457987896192L, -6.09071616241159397724e-09L}};
  Tnullstellen re{}, im{};
  liste(einfache, re, im);
  EXPECT_FALSE(liste_eingeschlossen(q, 19, 0, re, im));
  const std::vector<zk> exakt = {{-0.77L, 0}, {-0.77L, 0}, {-0.77L, 0}, {-0.77L, 0}, {-0.77L, 0}, {-0.77L, 0},
                                 {-0.77000000077L, 0}};
  liste(exakt, re, im);
  EXPECT_FALSE(liste_eingeschlossen(q, 19, 0, re, im));
  // the root finder refuses it with its box
  std::uint8_t n = 0, ok = 1;
  extended lead = 0;
  MP_NULLSTELLE(q, n, lead, re, im, ok);
  EXPECT_EQ(ok, 0);
  ASSERT_EQ(aufnahme.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(aufnahme.rekorder.eintraege[0].text,
            "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r"
            "   DIE VIELFACHHEITEN LASSEN SICH NICHT SICHER TRENNEN\r\r");
}

// The same as a student types it: a plant of four GRAD 6 blocks, 1/(s + 0.77)^6 and the denominators
// (s + 0.77000000077)(s + 4.4)(s + 5.3)(s + 0.75)(s + 0.047)(s + 7.8), (s^2 + 0.0074 s + 529.00001369)
// (s^2 + 0.0146 s + 79.21005329)(s + 1.3)(s + 2.9) and (s + 1.23456789012345678) ... (s + 4.56789012345678912),
// each coefficient typed to 18 digits (Python's Fraction and Decimal). Their product fills the 72 digits, so
// the sixfold root and its neighbour 1e-9 away cannot be parted: the open loop's poles are refused with the box.
// The four blocks' denominators, from s^0.
const std::vector<std::vector<extended>> vier_bloecke_nenner = {
    {0.208422380089L, 1.6240704942L, 5.27295615L, 9.13066L, 8.8935L, 4.62L, 1L},
    {4.93711218493711218L, 120.726155004314321L, 349.738107151277950L, 348.381252586981318L, 127.05144001408869L, 19.06700000077L, 1L},
    {157970.989665979523L, 176020.227974961853L, 44229.9717639167535L, 2562.87522967822L, 612.07257502L, 4.222L, 1L},
    {45.7269316365872532L, 79.7715959650033974L, 47.4164639680065167L, 11.6049259271604927L, 1L}};

// The open loop W to X of the four blocks (7 … 10), each 1/D_i.
void vier_bloecke_setzen() {
  test::einstellregel_rahmen_setzen();
  kreis_geschlossen = 0;
  eingang_nr = 1;
  ausgang_nr = 4;
  long nr = 7;
  for (const std::vector<extended>& a : vier_bloecke_nenner) {
    std::vector<extended> par(15, 0);
    par[0] = 1;  // Kp
    par[1] = 1;  // b0
    for (std::size_t i = 0; i < a.size(); ++i) par[8 + i] = a[i];
    test::block_mit_nullen_setzen(nr++, 18, par);
  }
  alle_teilpolynome_berechnen();
}

TEST_F(NullstellenEinschluss, VierBloeckeSechsfacheWurzelNebenNachbar) {
  vier_bloecke_setzen();
  Tmp_polynom zaehler, p;
  ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 1, 4, zaehler, p));
  std::uint8_t n = 0, ok = 1;
  extended lead = 0;
  Tnullstellen re{}, im{};
  aufnahme.rekorder.leeren();
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  EXPECT_EQ(n, 22);
  EXPECT_EQ(ok, 0);
  ASSERT_EQ(aufnahme.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(aufnahme.rekorder.eintraege[0].text,
            "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r"
            "   DIE VIELFACHHEITEN LASSEN SICH NICHT SICHER TRENNEN\r\r");
}

// The same loop's Bode curve needs its poles as values only, not their multiplicities: it is drawn without a box,
// and its magnitude and phase are those of the product of 1/D_i(jω) evaluated directly from the typed
// coefficients.
TEST_F(NullstellenEinschluss, VierBloeckeBodeOhneBewieseneVielfachheiten) {
  vier_bloecke_setzen();
  frequenz_in_hz = 0;
  polygonzug = 0;
  bild_art = 1;
  teilbild_aktiv = 0;
  omega_min = 0.01L;
  anzahl_dekaden = 4;
  anzahl_frequenzpunkte = 401;
  aufnahme.rekorder.leeren();
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  for (long k = 1; k <= 401; k += 50) {
    const extended w = kurven_speicher[1][k];
    std::complex<extended> g = 1;
    for (const std::vector<extended>& a : vier_bloecke_nenner) {
      std::complex<extended> d = 0;
      for (std::size_t i = a.size(); i-- > 0;) d = d * std::complex<extended>(0, w) + a[i];
      g /= d;
    }
    EXPECT_NEAR(kurven_speicher[2][k], 20 * std::log10(std::abs(g)), 1e-6L) << "ω = " << static_cast<double>(w);
    extended dphi = std::fmod(kurven_speicher[3][k] - std::arg(g) * 180 / std::acos(-1.0L), 360.0L);
    if (dphi > 180) dphi -= 360;
    if (dphi <= -180) dphi += 360;
    EXPECT_NEAR(dphi, 0, 1e-6L) << "ω = " << static_cast<double>(w);
  }
}

// The root locus of the same plant behind a P controller draws the poles as points, their multiplicities
// neither shown nor used: its preparation takes the open loop's poles as values, without a box.
TEST_F(NullstellenEinschluss, VierBloeckeWurzelortskurveStartetOhneBox) {
  vier_bloecke_setzen();
  test::block_mit_vorgaben_setzen(6, 2, {1});
  alle_teilpolynome_berechnen();
  aufnahme.rekorder.leeren();
  ASSERT_TRUE(wok_vorbereiten());
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  EXPECT_EQ(grad_nenner, 22);
}

// A closed loop of degree 20 (twenty lags and twenty zeros at a gain of 5e30) whose roots lie so close in the
// sense of its coefficients that a list off by 0.1 rebuilds them to 2e-15: the multiplicity decision made a
// double root of a pair there. The list proved by discs is the true one (mpmath polyroots at 120 digits of the
// stored coefficients), every root simple.
TEST_F(NullstellenEinschluss, SchlechtKonditionierterKreisGrad20) {
  const char* koeffizienten[] = {
      "+4964159.92714447611000000000000100000000000000000000000000000000E+0024",
      "+19360223.71586345682900000000003900000000000000000000000000000000E+0024",
      "+35699756.11605949994506500000071915000000000000000000000000000000E+0024",
      "+41382478.19265813897198750000833625000000000000000000000000000000E+0024",
      "+33817840.40703266839374690066812399460000000000000000000000000000E+0024",
      "+20708476.27791225135614688227715973260000000000000000000000000000E+0024",
      "+9858784.73472809162510352463529257063000000000000000000000000000E+0024",
      "+3736304.99886290137919798422567049301000000000000000000000000000E+0024",
      "+1144745.17328522350884501666734610137381000000000000000000000000E+0024",
      "+286322.24361521734538459009202005987763000000000000000000000000E+0024",
      "+58778.65442590916965894829444101824718950000000000000000000000E+0024",
      "+9920.48376317086187926550004441247267050000000000000000000000E+0024",
      "+1374.05308055488255379637865700064359545600000000000000000000E+0024",
      "+155.32176293831235703790460700894430928000000000000000000000E+0024",
      "+14.18816885994320135906350272482701939736000000000000000000E+0024",
      "+1.03114844469290164081871296404847933509600000000000000000E+0024",
      "+5822181.25512738833619288707743719298763136000000000000000000000E+0016",
      "+246127.26291319293703445119979726977826995200000000000000000000E+0016",
      "+7328.05214793024733278441761263498927856640000000000000000000E+0016",
      "+137.00326255703123730935445265338135226368000000000000000000E+0016",
      "+1.20954366665442716295867286175270756352000000000000000000E+0016"};
  Tmp_polynom p;
  for (int i = 0; i <= 20; ++i) p[i] = mp_aus_gruppen(koeffizienten[i]);
  struct wurzel_wert {
    extended re, im;  // a pair once, im > 0
  };
  const wurzel_wert erwartet[] = {
      {-9.998742530375973002528L, 0},         {-9.107552796293382092708L, 0},
      {-8.10526591987251985766L, 0.07794927940921117133796L},  {-7.029095050132877955906L, 0.5124332866548802620717L},
      {-6.105294176145345275489L, 0.6035052793308849074454L}, {-5.365420719460667385015L, 0.5362477827191344533468L},
      {-4.796753569464993930155L, 0.400213020577392094194L},  {-4.365139101266572076533L, 0.245873184897940554604L},
      {-4.03726453504789046682L, 0.09761452461076180276971L}, {-3.827183381859606958099L, 0},
      {-3.707187571701744652734L, 0},         {-3.571133384619907614362L, 0},
      {-3.448288552194474793235L, 0}};
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  Tnullstellen re{}, im{};
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  ASSERT_EQ(ok, 1);
  ASSERT_EQ(n, 20);
  Tnullstellen gr{}, gi{};
  Tvielfachheiten gv{};
  std::uint8_t anzahl = 0;
  nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
  ASSERT_EQ(anzahl, 20);  // a pair counts twice
  std::vector<bool> vergeben(21, false);
  for (const wurzel_wert& w : erwartet) {
    for (const extended seite : {1.0L, -1.0L}) {
      if (seite < 0 && w.im == 0) continue;
      const zk e(w.re, seite * w.im);
      const int best = test::naechste_freie_wurzel(gr, gi, anzahl, e, vergeben);
      EXPECT_EQ(gv[best], 1) << static_cast<double>(w.re);
      EXPECT_LE(std::abs(zk(gr[best], gi[best]) - e), 1e-15L * std::abs(e)) << static_cast<double>(w.re);
    }
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Every generated polynomial: the distinct roots with their multiplicities, each within 1e-12 of its
// magnitude, or (only where the products were cut) a refusal with its box; never a wrong list shown as found.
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
      // a refusal only where the products were cut (a coefficient fills its 72 digits): exact coefficients
      // prove their own roots
      bool geschnitten = false;
      for (int i = 0; i <= 22; ++i) geschnitten = geschnitten || (p[i].g[0] != 0 && p[i].g[8] != 0);
      EXPECT_TRUE(geschnitten) << wo << ": refused, its coefficients formed without a cut";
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

// The poles of the sum form N through the sum-form page (Z = s + 1/8, no pole's place): the distinct poles of f
// each within 1E-12 with its multiplicity; or, where darf_ablehnen, a refusal with the box that the readings
// of a coefficient disagree.
void summenform_pruefen(const summen_fall& f, const std::string& wo, meldungs_rekorder& rekorder,
                        bool darf_ablehnen) {
  zaehler_koeffizienten.fuellen(0);
  nenner_koeffizienten.fuellen(0);
  zaehler_koeffizienten[0] = 0.125L;
  zaehler_koeffizienten[1] = 1;
  int i = 0;
  for (const char* c : f.nenner) nenner_koeffizienten[i++] = std::strtold(c, nullptr);
  rekorder.leeren();
  if (!summe_umrechnen()) {
    ASSERT_TRUE(darf_ablehnen) << wo;
    ASSERT_EQ(rekorder.eintraege.size(), 1u) << wo;
    EXPECT_EQ(rekorder.eintraege[0].text,
              "EIN KOEFFIZIENT LIEST SICH MIT SEINEN 18 STELLEN UND ALS ZWEIERBRUCH IN VOLLER LÄNGE,\r"
              "UND BEIDE LESARTEN GEBEN DEN NULLSTELLEN ANDERE VIELFACHHEITEN.\r\r"
              "DIE RECHNUNG WURDE ABGEBROCHEN !")
        << wo;
    return;
  }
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
  EXPECT_TRUE(rekorder.eintraege.empty()) << wo;
}

// Sum forms whose long coefficient a decimal of 18 digits also reads as: typed in full they mean the multiple
// poles, typed as that decimal they mean simple ones beside them, and the value read cannot tell. The poles
// are shown only where both readings agree; never the 18 digits' simple poles as the sum form's.
TEST_F(NullstellenEinschluss, SummenformDieSichZweifachLiest) {
  int nr = 0;
  for (const summen_fall& f : kurzformen)
    summenform_pruefen(f, "sum form " + std::to_string(++nr), aufnahme.rekorder, true);
}

// Sum forms of degree 18 ... 22 whose coefficients are binary fractions of up to 45 digits, typed in full on
// the sum-form page (each reads as itself in extended): the multiple poles they carry stay multiple.
TEST_F(NullstellenEinschluss, SummenformMitLangenZweierbruechen) {
  int nr = 0;
  for (const summen_fall& f : summen)
    summenform_pruefen(f, "sum form " + std::to_string(++nr), aufnahme.rekorder, false);
}

}  // namespace
