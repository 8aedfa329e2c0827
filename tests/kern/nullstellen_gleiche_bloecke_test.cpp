// Equal blocks whose coefficients the products cut: two or three equal PT2 c with D = 1 (a 4-fold or 6-fold
// pole at −Wo), a fourfold lag typed as one GRAD 6 block beside them, and a product of typed factors with a
// 5-fold root times a gain. The plan lists each multiple pole once with its multiplicity, the step response is
// computed (a 6-fold pole: the box of the five-equal-poles limit); the truths are the typed factors themselves.
// And the invariant on generated clusters of every shape: the plan's roots are the exact ones of the typed
// texts with their multiplicities, or refused, never split or merged (tests/kern/
// nullstellen_gleiche_bloecke_referenz.py, sympy and mpmath).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "modell/Urechne_kurven.h"
#include "modell/Urechne_vielfachheit.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

struct wurzel {
  extended re, im;
  int m;
};

std::string liste_text(const std::vector<wurzel>& w) {
  std::ostringstream t;
  t.precision(15);
  for (const wurzel& r : w) {
    t << " " << static_cast<double>(r.re);
    if (r.im != 0) t << (r.im > 0 ? "+j" : "-j") << static_cast<double>(std::fabs(r.im));
    t << "^" << r.m;
  }
  return t.str();
}

// The roots of P grouped as the plan groups them; ok false when the search refused.
bool plan_wurzeln(const Tmp_polynom& p, std::vector<wurzel>& w) {
  Tnullstellen re, im, gr, gi;
  Tvielfachheiten m;
  std::uint8_t n = 0, anzahl = 0, ok = 0;
  extended lead = 0;
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  w.clear();
  if (ok != 1) return false;
  nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, m);
  for (int i = 1; i <= anzahl; ++i) w.push_back({gr[i], gi[i], m[i]});
  return true;
}

// Every expected root found once with exactly its multiplicity (within 1e-9 of its magnitude and a quarter of
// the distance to the next expected root), nothing else.
bool gleich(const std::vector<wurzel>& soll, const std::vector<wurzel>& ist) {
  if (soll.size() != ist.size()) return false;
  std::vector<bool> benutzt(ist.size(), false);
  for (const wurzel& s : soll) {
    extended tol = std::max<extended>(1e-15L, 1e-9L * std::hypot(s.re, s.im));
    for (const wurzel& t : soll)
      if (&t != &s) tol = std::min(tol, 0.25L * std::hypot(t.re - s.re, t.im - s.im));
    bool da = false;
    for (std::size_t j = 0; j < ist.size() && !da; ++j)
      if (!benutzt[j] && ist[j].m == s.m && std::hypot(ist[j].re - s.re, ist[j].im - s.im) <= tol)
        da = benutzt[j] = true;
    if (!da) return false;
  }
  return true;
}

bool box_enthaelt(const meldungs_rekorder& r, const std::string& teil) {
  return std::any_of(r.eintraege.begin(), r.eintraege.end(),
                     [&](const meldungs_rekorder::eintrag& e) { return e.text.find(teil) != std::string::npos; });
}

enum class form { zwei, drei, zwei_mit_pt1 };
enum class regler { p, pi_a, pid_a };

constexpr extended t_pt1 = 0.62L;
constexpr extended kp = 0.16L, tn = 2.3L, tv = 6, kp_pid = 1.222L;

class GleicheBloecke : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
  }
  void TearDown() override { globale_vorgaben_setzen(); }

  // The loop: the controller in block 6, the equal PT2 c (Kp 1, Wo, D 1) from block 7 on, the PT1 after them.
  static void kreis_setzen(extended wo, form f, regler r) {
    switch (r) {
      case regler::p: block_mit_vorgaben_setzen(6, 2, {kp}); break;
      case regler::pi_a: block_mit_vorgaben_setzen(6, 4, {kp, tn}); break;
      case regler::pid_a: block_mit_vorgaben_setzen(6, 10, {kp_pid, tn, tv}); break;
    }
    const int anzahl = f == form::drei ? 3 : 2;
    for (int i = 0; i < anzahl; ++i) block_mit_vorgaben_setzen(7 + i, 16, {1, wo, 1});
    if (f == form::zwei_mit_pt1) block_mit_vorgaben_setzen(9, 13, {1, t_pt1});
    eingang_nr = eingang_w;
  }

  // The poles of the open loop R·S by hand: −Wo twice per PT2 c, −1/T1, and 0 of the PI or PID.
  static std::vector<wurzel> offene_pole(extended wo, form f, regler r) {
    std::vector<wurzel> w{{-wo, 0, f == form::drei ? 6 : 4}};
    if (f == form::zwei_mit_pt1) w.push_back({-1 / t_pt1, 0, 1});
    if (r != regler::p) w.push_back({0, 0, 1});
    return w;
  }
  // Its zeros: −1/Tn of the PI, −1/Tn and −1/Tv of the PID.
  static std::vector<wurzel> offene_nullstellen(regler r) {
    std::vector<wurzel> w;
    if (r != regler::p) w.push_back({-1 / tn, 0, 1});
    if (r == regler::pid_a) w.push_back({-1 / tv, 0, 1});
    return w;
  }

  bool uefkt(Tbyte geschlossen, Tbyte ausgang) {
    kreis_geschlossen = geschlossen;
    ausgang_nr = ausgang;
    alle_teilpolynome_berechnen();
    return uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                           uebertragungsfunktion_nenner);
  }

  meldungs_rekorder_aktiv boxen;
};

const extended wo_liste[] = {1.1L, 1.2L, 1.3L, 1.4L, 1.5L, 1.7L, 1.9L, 1.366L, 1.54L, 1.63L};

TEST_F(GleicheBloecke, PT2cMitDEinsZeigtIhrenMehrfachenPolUndRechnetDieKurve) {
  for (const extended wo : wo_liste) {
    for (const form f : {form::zwei, form::drei, form::zwei_mit_pt1}) {
      for (const regler r : {regler::p, regler::pi_a, regler::pid_a}) {
        const std::string fall = "Wo " + std::to_string(static_cast<double>(wo)) + " Form " +
                                 std::to_string(static_cast<int>(f)) + " Regler " + std::to_string(static_cast<int>(r));
        SCOPED_TRACE(fall);
        globale_vorgaben_setzen();
        zeit_min = 0;
        zeit_max = 30;
        anzahl_zeitpunkte = 701;
        kreis_setzen(wo, f, r);
        std::vector<wurzel> ist;
        // open, W → X: the poles of R·S, the zeros of the controller
        ASSERT_TRUE(uefkt(0, ausgang_x));
        ASSERT_TRUE(plan_wurzeln(uebertragungsfunktion_nenner, ist)) << "poles refused";
        EXPECT_TRUE(gleich(offene_pole(wo, f, r), ist)) << "poles:" << liste_text(ist);
        ASSERT_TRUE(plan_wurzeln(uebertragungsfunktion_zaehler, ist)) << "zeros refused";
        EXPECT_TRUE(gleich(offene_nullstellen(r), ist)) << "zeros:" << liste_text(ist);
        // closed, W → Xd = Rd·Sd / (Rd·Sd + Rn·Sn): its zeros are the open loop's poles
        ASSERT_TRUE(uefkt(1, ausgang_xd));
        ASSERT_TRUE(plan_wurzeln(uebertragungsfunktion_zaehler, ist)) << "closed zeros refused";
        EXPECT_TRUE(gleich(offene_pole(wo, f, r), ist)) << "closed zeros:" << liste_text(ist);
        ASSERT_TRUE(plan_wurzeln(uebertragungsfunktion_nenner, ist)) << "closed poles refused";
        // the step responses: open W → X (a 6-fold pole: the box of the limit), closed W → Xd
        for (const Tbyte geschlossen : {Tbyte{0}, Tbyte{1}}) {
          kreis_geschlossen = geschlossen;
          ausgang_nr = geschlossen != 0 ? ausgang_xd : ausgang_x;
          boxen.rekorder.leeren();
          zeitantwort_vorbereiten(2);
          rechnung_ok = 0;
          zeitverlaeufe_berechnen();
          const bool grenze = geschlossen == 0 && f == form::drei;
          EXPECT_EQ(rechnung_ok, grenze ? 0 : 1) << "step, loop " << int(geschlossen);
          EXPECT_EQ(box_enthaelt(boxen.rekorder, "FASST HÖCHSTENS  5  GLEICHE POLE."), grenze);
          if (!grenze && geschlossen == 0 && r == regler::p && f == form::zwei) {
            // Kp / (1 + s/Wo)^4 from rest: Kp (1 − e^(−Wo t) (1 + Wo t + (Wo t)²/2 + (Wo t)³/6))
            for (long k = 71; k <= 701; k += 70) {
              const extended x = wo * kurven_speicher[1][k];
              const extended soll = kp * (1 - std::exp(-x) * (1 + x + x * x / 2 + x * x * x / 6));
              EXPECT_NEAR(kurven_speicher[2][k], soll, 1e-12L) << "t " << static_cast<double>(kurven_speicher[1][k]);
            }
          }
        }
      }
    }
  }
}

// 1/(1 + 0.3 s)^4 typed as one GRAD 6 block, "1 1.2 0.54 0.108 0.0081", beside two PT2 c under P, open:
// the fourfold pole −10/3 beside the PT2 c poles (D = 1: 4-fold −Wo; D = 0.5: a double pair −Wo/2 ± j Wo √3/2).
TEST_F(GleicheBloecke, VierfacheVerzoegerungAlsGrad6NebenPT2c) {
  struct fall {
    extended wo, d;
  };
  for (const fall f : {fall{1.3L, 1}, fall{1.1L, 1}, fall{2.5L, 0.5L}, fall{0.7L, 0.5L}}) {
    SCOPED_TRACE(static_cast<double>(f.wo));
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(6, 2, {0.16L});
    block_mit_vorgaben_setzen(7, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1.2L, 0.54L, 0.108L, 0.0081L, 0, 0});
    block_mit_vorgaben_setzen(8, 16, {1, f.wo, f.d});
    block_mit_vorgaben_setzen(9, 16, {1, f.wo, f.d});
    eingang_nr = eingang_w;
    ASSERT_TRUE(uefkt(0, ausgang_x));
    std::vector<wurzel> soll{{-10.0L / 3, 0, 4}};
    if (f.d == 1) {
      soll.push_back({-f.wo, 0, 4});
    } else {
      const extended im = f.wo * std::sqrt(3.0L) / 2;
      soll.push_back({-f.wo / 2, im, 2});
      soll.push_back({-f.wo / 2, -im, 2});
    }
    std::vector<wurzel> ist;
    ASSERT_TRUE(plan_wurzeln(uebertragungsfunktion_nenner, ist));
    EXPECT_TRUE(gleich(soll, ist)) << "poles:" << liste_text(ist);
  }
}

// Q·(s² + 7.6 s + 32.080352801764)(s² + 8.8 s + 111.52018432009216)(s² + s + 7.540145800729)(s + 0.01)⁵
// (s² + 8.8 s + 19.45000018000009)(s + 0.200002), multiplied in this order or the reverse, the gain last: the
// root −0.01 five times or a refusal, never five simple roots beside it.
TEST_F(GleicheBloecke, FuenffacheWurzelEinesProduktsMalVerstaerkung) {
  const std::vector<std::vector<extended>> faktoren = {
      {32.080352801764L, 7.6L, 1}, {111.52018432009216L, 8.8L, 1}, {7.540145800729L, 1, 1}, {0.01L, 1}, {0.01L, 1},
      {0.01L, 1}, {0.01L, 1}, {0.01L, 1}, {19.45000018000009L, 8.8L, 1}, {0.200002L, 1}};
  for (const extended q : {1.4L, -7.5L}) {
    for (const bool rueckwaerts : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(q)) + (rueckwaerts ? " reverse" : " in order"));
      Tmp_polynom p, f;
      p.fuellen(mp_null);
      p[0] = mp_eins;
      for (std::size_t n = 0; n < faktoren.size(); ++n) {
        const std::vector<extended>& k = faktoren[rueckwaerts ? faktoren.size() - 1 - n : n];
        f.fuellen(mp_null);
        for (std::size_t i = 0; i < k.size(); ++i) extended_in_mp(f[static_cast<long>(i)], k[i]);
        ASSERT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, f, p));
      }
      Tmp_zahl gain;
      extended_in_mp(gain, q);
      f.fuellen(mp_null);
      f[0] = mp_eins;
      ASSERT_TRUE(mp_polynome_multiplizieren(gain, p, mp_eins, f, p));
      std::vector<wurzel> ist;
      if (!plan_wurzeln(p, ist)) continue;  // refused: allowed
      int bei_0_01 = 0;
      bool fuenffach = false;
      for (const wurzel& w : ist)
        if (std::hypot(w.re + 0.01L, w.im) <= 1e-9L) {
          ++bei_0_01;
          fuenffach = w.m == 5;
        }
      EXPECT_TRUE(bei_0_01 == 1 && fuenffach) << "roots:" << liste_text(ist);
    }
  }
}

// ---- generated clusters ----------------------------------------------------------------------------------

struct erzeugter_kreis {
  int nr;
  const char* bloecke;  // "block:type:parameter:...", as the loop corpus writes them
  const char* pole;     // "re:im:m" for every distinct root of the denominator of W -> Xr, open
};

const erzeugter_kreis erzeugte_kreise[] = {
#include "tests/kern/nullstellen_gleiche_bloecke_referenz.inc"
};

std::vector<std::string> teile_von(const std::string& t, char trenner) {
  std::vector<std::string> r;
  std::string teil;
  std::istringstream ein(t);
  while (std::getline(ein, teil, trenner)) r.push_back(teil);
  return r;
}

// Repeated and nearly repeated blocks (neighbours at a relative 1e-9 ... 1e-3), scaled, under gains whose
// products are cut: every list the plan gives is the exact one; a refusal is counted, and only a loop with a
// neighbour within 1e-7 of a multiple root may be refused.
TEST_F(GleicheBloecke, ErzeugteHaufenRichtigOderAbgewiesen) {
  int richtig = 0, abgewiesen = 0, falsch = 0;
  for (const erzeugter_kreis& k : erzeugte_kreise) {
    globale_vorgaben_setzen();
    for (const std::string& b : teile_von(k.bloecke, ' ')) {
      const std::vector<std::string> t = teile_von(b, ':');
      std::vector<extended> par;
      for (std::size_t i = 2; i < t.size(); ++i) par.push_back(std::strtold(t[i].c_str(), nullptr));
      block_mit_vorgaben_setzen(std::stol(t[0]), static_cast<Tbyte>(std::stoi(t[1])), par);
    }
    std::vector<wurzel> soll;
    for (const std::string& w : teile_von(k.pole, ' ')) {
      const std::vector<std::string> t = teile_von(w, ':');
      soll.push_back({std::strtold(t[0].c_str(), nullptr), std::strtold(t[1].c_str(), nullptr), std::stoi(t[2])});
    }
    eingang_nr = eingang_w;
    ASSERT_TRUE(uefkt(0, ausgang_xr));
    std::vector<wurzel> ist;
    if (!plan_wurzeln(uebertragungsfunktion_nenner, ist)) {
      ++abgewiesen;
      // the nearest two distinct expected roots, relative
      extended naechste = 1;
      for (const wurzel& a : soll)
        for (const wurzel& b : soll)
          if (&a != &b)
            naechste = std::min(naechste, std::hypot(a.re - b.re, a.im - b.im) / std::hypot(a.re, a.im));
      EXPECT_LT(naechste, 2e-7L) << "loop " << k.nr << " refused: " << k.bloecke;
    } else if (gleich(soll, ist)) {
      ++richtig;
    } else {
      ++falsch;
      ADD_FAILURE() << "loop " << k.nr << " " << k.bloecke << ": expected " << k.pole << ", came" << liste_text(ist);
    }
  }
  std::cout << richtig << " right, " << abgewiesen << " refused, " << falsch << " wrong\n";
  EXPECT_EQ(falsch, 0);
}

// ---- generated loops of the same classes ---------------------------------------------------------------

// A typed decimal of 1 ... stellen significant digits between 10^e_min and 10^(e_max + 1), drawn from z.
struct ziehung {
  std::uint64_t z;
  std::uint64_t naechste() {  // splitmix64
    z += 0x9e3779b97f4a7c15ULL;
    std::uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
  }
  int ganz(int von, int bis) { return von + static_cast<int>(naechste() % static_cast<std::uint64_t>(bis - von + 1)); }
  extended dezimal(int stellen, int e_min, int e_max) {
    const int k = ganz(1, stellen);
    long long m = ganz(1, 9);
    for (int i = 1; i < k; ++i) m = 10 * m + ganz(0, 9);
    const std::string text = std::to_string(m) + "E" + std::to_string(ganz(e_min, e_max) - (k - 1));
    return std::strtold(text.c_str(), nullptr);
  }
};

// Adds root z with multiplicity m to the list, joining an equal one.
void dazu(std::vector<wurzel>& w, extended re, int m) {
  for (wurzel& r : w)
    if (std::fabs(r.re - re) <= 1e-15L * std::fabs(re)) {
      r.m += m;
      return;
    }
  w.push_back({re, 0, m});
}

// Two or three equal PT2 c with D = 1 (Wo of 1 to 4 digits), sometimes a PT1, under P, PI a or PID a of short
// parameters: open W -> X lists −Wo 4- or 6-fold, −1/T1, 0 and the controller's zeros; closed W -> Y lists the
// plant's poles and the controller's zeros as its zeros (Rn·Sd over the characteristic polynomial). The step
// responses are computed, but for an open loop with a 6-fold pole that no zero of the controller cancels, which
// gives the box of the limit.
TEST_F(GleicheBloecke, ErzeugteKreiseDerKorpusKlassen) {
  ziehung z{9201};
  int halten = 0;
  constexpr int anzahl = 600;
  for (int nr = 1; nr <= anzahl; ++nr) {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
    const extended wo = z.dezimal(4, -1, 1);
    const int gleiche = z.ganz(2, 3);
    const bool mit_pt1 = z.ganz(0, 2) == 0;
    const int regler_art = z.ganz(0, 2);
    const extended k_r = z.dezimal(3, -1, 0), t_n = z.dezimal(2, -1, 1), t_v = z.dezimal(2, -1, 0);
    const extended t1 = z.dezimal(3, -1, 0);
    std::string fall = "generated loop " + std::to_string(nr) + ": Wo " + std::to_string(static_cast<double>(wo)) +
                       " x" + std::to_string(gleiche) +
                       (mit_pt1 ? " PT1 " + std::to_string(static_cast<double>(t1)) : "") +
                       " controller " + std::to_string(regler_art);
    if (regler_art == 0) block_mit_vorgaben_setzen(6, 2, {k_r});
    if (regler_art == 1) block_mit_vorgaben_setzen(6, 4, {k_r, t_n});
    if (regler_art == 2) block_mit_vorgaben_setzen(6, 10, {k_r, t_n, t_v});
    for (int i = 0; i < gleiche; ++i) block_mit_vorgaben_setzen(7 + i, 16, {1, wo, 1});
    if (mit_pt1) block_mit_vorgaben_setzen(7 + gleiche, 13, {1, t1});
    eingang_nr = eingang_w;
    std::vector<wurzel> strecke_pole, regler_null, regler_pole;
    dazu(strecke_pole, -wo, 2 * gleiche);
    if (mit_pt1) dazu(strecke_pole, -1 / t1, 1);
    if (regler_art != 0) {
      dazu(regler_pole, 0, 1);
      dazu(regler_null, -1 / t_n, 1);
    }
    if (regler_art == 2) dazu(regler_null, -1 / t_v, 1);
    std::vector<wurzel> offen = strecke_pole, y_null = regler_null;
    for (const wurzel& w : regler_pole) dazu(offen, w.re, w.m);
    for (const wurzel& w : strecke_pole) dazu(y_null, w.re, w.m);
    std::string fehler;
    std::vector<wurzel> ist;
    const auto pruefe = [&](const char* was, const Tmp_polynom& p, const std::vector<wurzel>& soll) {
      if (!fehler.empty()) return;
      if (!plan_wurzeln(p, ist)) fehler = std::string(was) + " refused";
      else if (!gleich(soll, ist)) fehler = std::string(was) + ":" + liste_text(ist);
    };
    if (!uefkt(0, ausgang_x)) fehler = "open refused";
    pruefe("open poles", uebertragungsfunktion_nenner, offen);
    pruefe("open zeros", uebertragungsfunktion_zaehler, regler_null);
    if (fehler.empty() && !uefkt(1, ausgang_y)) fehler = "closed refused";
    pruefe("closed Y zeros", uebertragungsfunktion_zaehler, y_null);
    if (fehler.empty() && !plan_wurzeln(uebertragungsfunktion_nenner, ist)) fehler = "closed poles refused";
    for (const Tbyte geschlossen : {Tbyte{0}, Tbyte{1}}) {
      if (!fehler.empty()) break;
      kreis_geschlossen = geschlossen;
      ausgang_nr = geschlossen != 0 ? ausgang_y : ausgang_x;
      boxen.rekorder.leeren();
      zeitantwort_vorbereiten(2);
      rechnung_ok = 0;
      zeitverlaeufe_berechnen();
      // a zero of the controller on −Wo cancels one of its poles before the residues
      int gekuerzt = 0;
      for (const wurzel& w : regler_null)
        if (std::fabs(w.re + wo) <= 1e-15L * wo) gekuerzt = w.m;
      const bool grenze = geschlossen == 0 && 2 * gleiche - gekuerzt > 5;
      if (rechnung_ok != (grenze ? 0 : 1) || box_enthaelt(boxen.rekorder, "FASST HÖCHSTENS  5  GLEICHE POLE.") != grenze)
        fehler = "step of the " + std::string(geschlossen != 0 ? "closed" : "open") + " loop";
    }
    if (fehler.empty()) ++halten;
    else ADD_FAILURE() << fall << ": " << fehler;
  }
  std::cout << halten << "/" << anzahl << " generated loops hold\n";
}

}  // namespace
