// The root locus without the window: the open loop of the loop gain, the window around it, and the tracer that
// follows the closed-loop poles as the controller gain grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// PT1 K/(1 + T·s) with K = T = 1/a: the factor 1/(s + a).
void pol_setzen(long block, extended a) { block_mit_vorgaben_setzen(block, 13, {1 / a, 1 / a}); }

// P controller K and the plant 1/(s(s + 2)(s + 4)): closed s³ + 6s² + 8s + K. The real branches meet where
// dK/ds = 0, 3s² + 12s + 8 = 0, s = −2 + 2/√3 = −0.845299, K = −s(s + 2)(s + 4) = 3.0792; the pair crosses
// the imaginary axis where −6ω² + K = 0 and 8ω − ω³ = 0: ω = √8 = 2.82843, K = 48.
void dreifach_kreis_setzen(extended k) {
  einstellregel_rahmen_setzen();
  block_mit_vorgaben_setzen(6, 2, {k});
  block_mit_vorgaben_setzen(7, 3, {1});
  pol_setzen(8, 2);
  pol_setzen(9, 4);
}

struct stueck {
  extended k, re1, im1, re2, im2;
};

class Wurzelortskurve : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    wok_gitter_fest = 0;
  }
  meldungs_rekorder_aktiv meldungen;

  // The tracer on the prepared loop with the model's closed-loop poles, every accepted piece recorded.
  Twok_spur_ergebnis verfolgen(std::vector<stueck>& stuecke, Twok_spur_eingabe& e) {
    const Tsebene_fenster f = wok_fenster_setzen();
    e = wok_spur_eingabe(f);
    return wok_spur_verfolgen(
        e,
        [](extended k, Tnullstellen& re, Tnullstellen& im, int& n) {
          Tbyte ok = 0;
          wok_pole_berechnen(re, im, ok, k);
          n = grad_nenner;
          return ok != 0;
        },
        [&stuecke](extended k, extended re1, extended im1, extended re2, extended im2) {
          stuecke.push_back({k, re1, im1, re2, im2});
        });
  }
};

TEST_F(Wurzelortskurve, DreifachKreisVerzweigtKreuztUndBleibtInDenSchritten) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(wok_vorbereiten());
  EXPECT_EQ(block_daten[6].par[1], 5);  // the preparation leaves the controller as it was
  EXPECT_EQ(grad_zaehler, 0);
  EXPECT_EQ(grad_nenner, 3);
  EXPECT_NEAR(static_cast<double>(wok_konstante), 5, 1e-12);

  std::vector<stueck> s;
  Twok_spur_eingabe e;
  const Twok_spur_ergebnis erg = verfolgen(s, e);
  // Poles 0, −2, −4: re_max = 4/11, half the span 24/11, all widened by 1.5.
  EXPECT_NEAR(static_cast<double>(e.re_min), -6, 1e-12);
  EXPECT_NEAR(static_cast<double>(e.re_max), 6.0 / 11, 1e-12);
  EXPECT_NEAR(static_cast<double>(e.im_max), 36.0 / 11, 1e-12);
  EXPECT_NEAR(static_cast<double>(e.im_min), -36.0 / 11, 1e-12);
  EXPECT_NEAR(static_cast<double>(wok_gitter), (6 + 6.0 / 11) / 12, 1e-12);
  EXPECT_EQ(e.zweige, 3);

  EXPECT_FALSE(erg.fehlgeschlagen);
  EXPECT_FALSE(erg.an_nullstellen);
  EXPECT_LE(erg.versuche, 400);
  EXPECT_EQ(wok_k, 1e-6L);
  ASSERT_FALSE(s.empty());

  const extended grenze = 5 * wok_gitter / 35;
  auto innen = [&e](extended re, extended im) {
    return e.re_min <= re && re <= e.re_max && e.im_min <= im && im <= e.im_max;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const stueck& a = s[i];
    SCOPED_TRACE(static_cast<double>(a.k));
    EXPECT_TRUE(innen(a.re1, a.im1) || innen(a.re2, a.im2));
    EXPECT_LE(std::hypot(a.re2 - a.re1, a.im2 - a.im1), grenze * (1 + 1e-12L));
    // One step's pieces share their gain; the steps' gains rise strictly.
    if (i > 0) {
      EXPECT_GE(a.k, s[i - 1].k);
    }
  }
  std::vector<extended> gains;
  for (const stueck& a : s)
    if (gains.empty() || a.k != gains.back()) gains.push_back(a.k);
  EXPECT_TRUE(std::is_sorted(gains.begin(), gains.end()));
  EXPECT_EQ(std::adjacent_find(gains.begin(), gains.end()), gains.end());

  // The piece at which a real branch first leaves the real axis brackets the breakaway gain and lies at
  // −0.845299 within one piece's length.
  const extended imag_schwelle = 1e-7L;
  const stueck* abzweig = nullptr;
  for (const stueck& a : s)
    if (std::fabs(a.im1) <= imag_schwelle && std::fabs(a.im2) > imag_schwelle && a.re1 > -2) {
      abzweig = &a;
      break;
    }
  ASSERT_NE(abzweig, nullptr);
  const extended k_abzweig = 3.0792014356780038L;  // 16/(3√3)
  const extended s_abzweig = -2 + 2 / std::sqrt(3.0L);
  EXPECT_NEAR(static_cast<double>(abzweig->re1), static_cast<double>(s_abzweig), static_cast<double>(grenze));
  EXPECT_NEAR(static_cast<double>(abzweig->re2), static_cast<double>(s_abzweig), static_cast<double>(grenze));
  // The piece reached at its gain starts at the gain of the step before.
  const auto vor = std::find(gains.begin(), gains.end(), abzweig->k);
  ASSERT_NE(vor, gains.begin());
  EXPECT_LE(*(vor - 1), k_abzweig);
  EXPECT_GE(abzweig->k, k_abzweig);

  // The piece that crosses the imaginary axis brackets K = 48 at ±2.82843j, for both halves of the pair.
  int kreuzungen = 0;
  for (const stueck& a : s)
    if (a.re1 < 0 && a.re2 >= 0) {
      ++kreuzungen;
      const auto v = std::find(gains.begin(), gains.end(), a.k);
      ASSERT_NE(v, gains.begin());
      EXPECT_LE(*(v - 1), 48);
      EXPECT_GE(a.k, 48);
      EXPECT_NEAR(std::fabs(static_cast<double>(a.im1)), std::sqrt(8.0), static_cast<double>(grenze));
    }
  EXPECT_EQ(kreuzungen, 2);
}

// The poles at every gain of a trace, each gain's followed from the gain computed before, are those the full
// search finds in the same characteristic polynomial, bit for bit as a set, and the trace draws the same pieces
// as with the full search at every gain; so are the poles of a loop changed behind the tracer's back, whose
// start list belongs to another loop.
TEST_F(Wurzelortskurve, PoleJederVerstaerkungSindDieDerVollenSuche) {
  auto voll_gleich = [](const Tnullstellen& re, const Tnullstellen& im, int n) {
    Tnullstellen vre{}, vim{};
    Tbyte vn = 0, ok = 0;
    extended lead = 0;
    MP_NULLSTELLE(uebertragungsfunktion_nenner, vn, lead, vre, vim, ok);
    if (ok != 1 || vn != n) return false;
    std::vector<std::pair<extended, extended>> a, b;
    for (int i = 1; i <= n; ++i) {
      a.emplace_back(re[i], im[i]);
      b.emplace_back(vre[i], vim[i]);
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
  };
  struct kreis {
    const char* name;
    void (*setzen)();
  };
  const kreis kreise[] = {
      {"dreifach", [] { dreifach_kreis_setzen(5); }},
      // (s + 3)/(s(s + 1)(s + 2)): one branch into the zero
      {"Nullstelle", [] {
         strecke_grad6_setzen({3, 1}, {0, 2, 3, 1});
         block_mit_vorgaben_setzen(6, 2, {1});
       }},
      // degree 20 with twenty zeros
      {"Grad 20", [] {
         strecke_grad20_setzen();
         block_mit_vorgaben_setzen(6, 2, {1});
       }},
  };
  auto gleiche_stuecke = [](const stueck& a, const stueck& b) {
    return a.k == b.k && a.re1 == b.re1 && a.im1 == b.im1 && a.re2 == b.re2 && a.im2 == b.im2;
  };
  for (const kreis& k : kreise) {
    SCOPED_TRACE(k.name);
    globale_vorgaben_setzen();
    k.setzen();
    ASSERT_TRUE(wok_vorbereiten());
    const Twok_spur_eingabe e = wok_spur_eingabe(wok_fenster_setzen());
    int gleich = 0, aufrufe = 0;
    std::vector<stueck> gefolgt, gesucht;
    const Twok_spur_ergebnis erg = wok_spur_verfolgen(
        e,
        [&](extended kk, Tnullstellen& re, Tnullstellen& im, int& n) {
          Tbyte ok = 0;
          wok_pole_berechnen(re, im, ok, kk);
          n = grad_nenner;
          ++aufrufe;
          gleich += ok == 1 && voll_gleich(re, im, n);
          return ok != 0;
        },
        [&gefolgt](extended kk, extended re1, extended im1, extended re2, extended im2) {
          gefolgt.push_back({kk, re1, im1, re2, im2});
        });
    EXPECT_FALSE(erg.fehlgeschlagen);
    EXPECT_GT(aufrufe, 20);
    EXPECT_EQ(gleich, aufrufe);
    // The same trace with every gain's poles from the full search draws the same pieces.
    const Twok_spur_ergebnis erg_voll = wok_spur_verfolgen(
        e,
        [](extended kk, Tnullstellen& re, Tnullstellen& im, int& n) {
          Tbyte ok = 0, vn = 0;
          extended lead = 0;
          wok_pole_berechnen(re, im, ok, kk);
          if (ok == 0) return false;
          MP_NULLSTELLE(uebertragungsfunktion_nenner, vn, lead, re, im, ok);
          n = vn;
          return ok != 0;
        },
        [&gesucht](extended kk, extended re1, extended im1, extended re2, extended im2) {
          gesucht.push_back({kk, re1, im1, re2, im2});
        });
    EXPECT_EQ(erg_voll.versuche, erg.versuche);
    EXPECT_EQ(erg_voll.an_nullstellen, erg.an_nullstellen);
    // (the branches of one step in the order of their start lists)
    auto ordnen = [](std::vector<stueck>& v) {
      std::sort(v.begin(), v.end(), [](const stueck& a, const stueck& b) {
        return std::tie(a.k, a.re1, a.im1, a.re2, a.im2) < std::tie(b.k, b.re1, b.im1, b.re2, b.im2);
      });
    };
    ordnen(gefolgt);
    ordnen(gesucht);
    ASSERT_EQ(gefolgt.size(), gesucht.size());
    EXPECT_TRUE(std::equal(gefolgt.begin(), gefolgt.end(), gesucht.begin(), gleiche_stuecke));
  }
  pol_setzen(9, 7);
  Tnullstellen re{}, im{};
  Tbyte ok = 0;
  wok_pole_berechnen(re, im, ok, 5);
  ASSERT_EQ(ok, 1);
  EXPECT_TRUE(voll_gleich(re, im, grad_nenner));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// A plant zero inside the window, (s + 3)/(s(s + 1)(s + 2)): one branch ends in it, with a last piece to the
// zero itself, while the other two leave the window along the asymptotes at ±90°.
TEST_F(Wurzelortskurve, EinZweigEndetInDerNullstelleImFenster) {
  strecke_grad6_setzen({3, 1}, {0, 2, 3, 1});
  block_mit_vorgaben_setzen(6, 2, {1});
  ASSERT_TRUE(wok_vorbereiten());
  EXPECT_EQ(grad_zaehler, 1);
  EXPECT_EQ(grad_nenner, 3);
  EXPECT_EQ(pn_null_anzahl[1], 1);
  EXPECT_NEAR(static_cast<double>(akt_nullst_re[1]), -3, 1e-12);
  std::vector<stueck> s;
  Twok_spur_eingabe e;
  const Twok_spur_ergebnis erg = verfolgen(s, e);
  EXPECT_FALSE(erg.fehlgeschlagen);
  ASSERT_TRUE(erg.an_nullstellen);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back().re2, -3);
  EXPECT_EQ(s.back().im2, 0);
  EXPECT_LE(std::hypot(s.back().re2 - s.back().re1, s.back().im2 - s.back().im1), 5 * wok_gitter / 35);
}

// The selected input and output do not matter: the open loop is R·S·H, without the reference filter, and the
// closed-loop poles are those of Rd·Sd·Hd + Rn·Sn·Hn.
TEST_F(Wurzelortskurve, OffenerKreisIstRSHWelcheAuswahlAuchGiltFuehrungsfilterNicht) {
  dreifach_kreis_setzen(2);
  pol_setzen(5, 10);   // reference filter 1/(s + 10)
  pol_setzen(11, 5);   // feedback 1/(s + 5)
  eingang_nr = eingang_z1;
  ausgang_nr = ausgang_y;
  kreis_geschlossen = 0;
  ASSERT_TRUE(wok_vorbereiten());
  EXPECT_EQ(grad_zaehler, 0);
  EXPECT_EQ(grad_nenner, 4);
  ASSERT_EQ(pn_pol_anzahl[1], 4);
  std::vector<extended> pole;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(static_cast<double>(akt_pole_im[i]), 0, 1e-12);
    pole.push_back(akt_pole_re[i]);
  }
  std::sort(pole.begin(), pole.end());
  const extended soll[] = {-5, -4, -2, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(static_cast<double>(pole[i]), static_cast<double>(soll[i]), 1e-12);
  EXPECT_NEAR(static_cast<double>(wok_konstante), 2, 1e-12);  // 2/(s(s + 2)(s + 4)(s + 5))
  EXPECT_EQ(eingang_nr, eingang_z1);
  EXPECT_EQ(ausgang_nr, ausgang_y);
  EXPECT_EQ(kreis_geschlossen, 0);

  // At K = 40 the characteristic polynomial is s(s + 2)(s + 4)(s + 5) + 40 = s⁴ + 11s³ + 38s² + 40s + 40: by
  // Vieta its roots sum to −11 and multiply to 40 (a reference filter's pole −10 would change both).
  Tnullstellen re{}, im{};
  Tbyte ok = 0;
  wok_pole_berechnen(re, im, ok, 40);
  ASSERT_EQ(ok, 1);
  ASSERT_EQ(grad_nenner, 4);
  EXPECT_EQ(block_daten[6].par[1], 40);
  std::complex<extended> summe = 0, produkt = 1;
  for (int i = 1; i <= 4; ++i) {
    summe += std::complex<extended>(re[i], im[i]);
    produkt *= std::complex<extended>(re[i], im[i]);
  }
  EXPECT_NEAR(static_cast<double>(summe.real()), -11, 1e-10);
  EXPECT_NEAR(static_cast<double>(produkt.real()), 40, 1e-9);
  EXPECT_NEAR(static_cast<double>(produkt.imag()), 0, 1e-9);
}

// A gain of 0 has no zeros to find: the open loop is taken at 1 and the controller keeps its 0.
TEST_F(Wurzelortskurve, VerstaerkungNullBereitetMitEinsVor) {
  dreifach_kreis_setzen(0);
  ASSERT_TRUE(wok_vorbereiten());
  EXPECT_EQ(block_daten[6].par[1], 0);
  EXPECT_EQ(pn_pol_anzahl[1], 3);
  EXPECT_NEAR(static_cast<double>(wok_konstante), 1, 1e-12);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// Degree 20 in the plant, 2 in the feedback and the controller's I part: the characteristic polynomial would
// have degree 23. One box, no lists, the controller untouched.
TEST_F(Wurzelortskurve, GradUeber22WirdMitEinerMeldungAbgelehnt) {
  strecke_grad20_setzen();
  block_mit_vorgaben_setzen(6, 3, {0.7L});
  block_mit_vorgaben_setzen(11, 14, {1, 0.1L, 0.01L});
  EXPECT_FALSE(wok_vorbereiten());
  EXPECT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(block_daten[6].par[1], 0.7L);
  EXPECT_EQ(wok_bereit, 0);
  EXPECT_EQ(pn_pol_anzahl[1], 0);
}

// A root computation that fails in the middle of the trace ends it at once: no piece after it, wok_k back at
// 1e-6. The poles of the fixture move by 0.001·K from −1, so every step is accepted.
TEST_F(Wurzelortskurve, FehlschlagDerWurzelsucheBeendetDieSpurSofort) {
  Twok_spur_eingabe e;
  e.re_min = -2;
  e.re_max = 1;
  e.im_min = -1.5L;
  e.im_max = 1.5L;
  e.gitter = 0.25L;
  e.zweige = 1;
  int aufrufe = 0;
  std::vector<extended> k_stuecke;
  const Twok_spur_ergebnis erg = wok_spur_verfolgen(
      e,
      [&aufrufe](extended k, Tnullstellen& re, Tnullstellen& im, int& n) {
        if (++aufrufe == 6) return false;
        n = 1;
        re[1] = -1 - 0.001L * k;
        im[1] = 0;
        return true;
      },
      [&k_stuecke](extended k, extended, extended, extended, extended) { k_stuecke.push_back(k); });
  EXPECT_TRUE(erg.fehlgeschlagen);
  EXPECT_EQ(aufrufe, 6);
  EXPECT_EQ(k_stuecke.size(), 4u);  // the start, four accepted steps, then the failure
  EXPECT_EQ(erg.versuche, 4);
  EXPECT_EQ(wok_k, 1e-6L);
}

// A pole that can never be followed within the bound (it jumps by 1 whatever the step): every pass is taken
// back, and the tracer stops after 400 passes without a piece.
TEST_F(Wurzelortskurve, HoechstensVierhundertDurchgaenge) {
  Twok_spur_eingabe e;
  e.re_min = -2;
  e.re_max = 1;
  e.im_min = -1.5L;
  e.im_max = 1.5L;
  e.gitter = 0.25L;
  e.zweige = 1;
  int aufrufe = 0;
  int stuecke = 0;
  const Twok_spur_ergebnis erg = wok_spur_verfolgen(
      e,
      [&aufrufe](extended, Tnullstellen& re, Tnullstellen& im, int& n) {
        n = 1;
        re[1] = aufrufe++ == 0 ? -1 : 0;
        im[1] = 0;
        return true;
      },
      [&stuecke](extended, extended, extended, extended, extended) { ++stuecke; });
  EXPECT_FALSE(erg.fehlgeschlagen);
  EXPECT_EQ(erg.versuche, 400);
  EXPECT_EQ(stuecke, 0);
}

}  // namespace
