// Roots followed from a neighbouring polynomial's against the full search: the same roots where the start list
// serves, and the full search wherever it cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Umprechne_wurzelpruefung.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/wurzelpolynom.h"

using namespace zadov;
using zadov::test::aus_wurzeln;
using zadov::test::mp;
using zadov::test::wurzel;

namespace {

// s³ + 6s² + 8s + K, the root locus of K/(s(s + 2)(s + 4)): the real branches meet at K = 16/(3√3) = 3.0792,
// the pair crosses the imaginary axis at K = 48 (roots −6 and ±j√8).
Tmp_polynom kubisch(extended k) {
  Tmp_polynom p;
  p[3] = mp_eins;
  p[2] = mp(6);
  p[1] = mp(8);
  p[0] = mp(k);
  return p;
}

// prod (1 + 0.1 k s), k = 1 … 12, plus K: the twelve-lag loop with a P controller.
Tmp_polynom zwoelf(extended k) {
  Tmp_polynom p;
  p[0] = mp_eins;
  for (int t = 1; t <= 12; ++t) {
    Tmp_polynom faktor;
    faktor[0] = mp_eins;
    faktor[1] = mp(t / 10.0L);
    EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, faktor, p));
  }
  p[0] = plus(p[0], mp(k));
  return p;
}

struct liste {
  Tnullstellen re{}, im{};
  int n = 0;
};

liste voll(const Tmp_polynom& p) {
  liste l;
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  MP_NULLSTELLE(p, n, lead, l.re, l.im, ok);
  EXPECT_EQ(ok, 1);
  l.n = n;
  return l;
}

std::vector<std::pair<extended, extended>> sortiert(const liste& l) {
  std::vector<std::pair<extended, extended>> v;
  for (int i = 1; i <= l.n; ++i) v.emplace_back(l.re[i], l.im[i]);
  std::sort(v.begin(), v.end());
  return v;
}

// Follows p from start; the result is checked against the full search, bit for bit as a set of roots.
bool folgen_und_vergleichen(const Tmp_polynom& p, const liste& start, liste& ergebnis) {
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  const bool gedient =
      mp_nullstellen_nachfuehren(p, start.re, start.im, start.n, n, lead, ergebnis.re, ergebnis.im, ok);
  ergebnis.n = n;
  EXPECT_EQ(ok, 1);
  const liste v = voll(p);
  EXPECT_EQ(n, v.n);
  EXPECT_EQ(lead, mp_in_extended(p[mp_polynom_grad(p)]));
  const auto a = sortiert(ergebnis), b = sortiert(v);
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    EXPECT_EQ(a[i].first, b[i].first) << i;
    EXPECT_EQ(a[i].second, b[i].second) << i;
  }
  return gedient;
}

struct fall {
  std::string name;
  Tmp_polynom p;
  liste start;
  bool dient;
};

liste aus(const std::vector<wurzel>& w) {
  liste l;
  for (const wurzel& r : w) {
    l.re[++l.n] = r.real();
    l.im[l.n] = r.imag();
  }
  return l;
}

TEST(WurzelnNachfuehren, DieStartlisteDientNurWoDieVolleSucheNichtsAnderesFaende) {
  const liste zwei_reell = voll(kubisch(2));
  liste paar_ohne_partner = voll(kubisch(10));
  std::swap(paar_ohne_partner.re[2], paar_ohne_partner.re[3]);
  std::swap(paar_ohne_partner.im[2], paar_ohne_partner.im[3]);
  const std::vector<fall> faelle = {
      {"Nachbar", kubisch(10), voll(kubisch(9.5L)), true},
      {"Nachbar der Achse", kubisch(48), voll(kubisch(47)), true},
      {"von weit her", kubisch(10), aus({-1, {-0.5L, 1}, {-0.5L, -1}}), true},
      // two real roots 1e-4 apart, each simple: Newton's method settles, but the full search takes them together
      {"am Verzweigungspunkt", kubisch(3.0792014L), voll(kubisch(3.07L)), false},
      // a real start stays real, the pair is out of its reach
      {"reell vor dem Paar", kubisch(5), zwei_reell, false},
      {"eine Wurzel mehr", kubisch(10), voll(zwoelf(1)), false},
      {"eine Wurzel weniger", zwoelf(1), voll(kubisch(10)), false},
      {"alle vom selben Punkt", kubisch(10), aus({-1, -1, -1}), false},
      {"Paar ohne Partner", kubisch(10), paar_ohne_partner, false},
      {"Wurzel bei null", aus_wurzeln({0, -1, -2}), aus({-0.1L, -1.1L, -2.1L}), false},
      {"Paar nahe der Achse", aus_wurzeln({{-1, 0.005L}, -3}), aus({{-1.01L, 0.006L}, {-1.01L, -0.006L}, -3.1L}),
       false},
      {"Doppelwurzel", aus_wurzeln({-1, -1, -3}), aus({-0.9L, -1.1L, -3}), false},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    liste r;
    EXPECT_EQ(folgen_und_vergleichen(f.p, f.start, r), f.dient);
    if (f.name.rfind("Nachbar", 0) != 0) continue;
    // Each root continues its own start: nearer to it than to any other start.
    for (int i = 1; i <= r.n; ++i)
      for (int j = 1; j <= f.start.n; ++j)
        EXPECT_LE(std::hypot(r.re[i] - f.start.re[i], r.im[i] - f.start.im[i]),
                  std::hypot(r.re[i] - f.start.re[j], r.im[i] - f.start.im[j]))
            << i << " " << j;
  }
}

// At K = 48 the roots are −6 and ±j√8 exactly; followed, they are met to the last bits of extended.
TEST(WurzelnNachfuehren, TrifftDieGeschlosseneFormAufDerImaginaerenAchse) {
  liste r;
  ASSERT_TRUE(folgen_und_vergleichen(kubisch(48), voll(kubisch(47.5L)), r));
  const auto v = sortiert(r);
  ASSERT_EQ(v.size(), 3u);
  const extended w8 = std::sqrt(8.0L);
  EXPECT_NEAR(v[0].first, -6, 4e-18L);
  EXPECT_EQ(v[0].second, 0);
  EXPECT_NEAR(v[1].first, 0, 1e-18L);
  EXPECT_NEAR(v[1].second, -w8, 4e-18L);
  EXPECT_NEAR(v[2].first, 0, 1e-18L);
  EXPECT_NEAR(v[2].second, w8, 4e-18L);
}

// A root locus of degree 12 traced as the tracer steps the gain: each gain followed from the one before, the
// same roots as the full search at every gain, and the start list serving the steps away from the meetings.
TEST(WurzelnNachfuehren, ZwoelfVerzoegerungenUeberDieVerstaerkung) {
  meldungs_rekorder_aktiv meldungen;
  liste alt = voll(zwoelf(1e-6L));
  int gedient = 0, schritte = 0;
  for (extended k = 1e-6L, dk = 1e-7L; k < 1e4L; k += dk, dk *= 1.414L, ++schritte) {
    SCOPED_TRACE(static_cast<double>(k));
    liste neu;
    gedient += folgen_und_vergleichen(zwoelf(k), alt, neu);
    alt = neu;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(gedient, schritte / 2);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

}  // namespace
