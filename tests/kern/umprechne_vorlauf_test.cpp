// The root finder with the steps far from a root taken in extended against the same search with every step in
// the decimal numbers: the same degree, leading coefficient, roots in the same order, success, findings and
// draws from the generator, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Umprechne_wurzelpruefung.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/wurzelpolynom.h"

using namespace zadov;
using zadov::test::aus_wurzeln;
using zadov::test::mp;
using zadov::test::wurzel;

namespace {

// The table of multiple roots and clusters of the multiplicity tests (lead, factors with multiplicities).
struct faktor {
  std::initializer_list<const char*> koeffizienten;
  int m;
};
struct polynom_fall {
  const char* lead;
  std::initializer_list<faktor> faktoren;
  bool extended_genau;
};
const polynom_fall vielfach_polynome[] = {
#include "tests/kern/nullstellen_vielfach_polynome.inc"
};

Tmp_polynom ausmultiplizieren(const polynom_fall& f) {
  Tmp_polynom p;
  p[0] = mp(std::strtold(f.lead, nullptr));
  for (const faktor& q : f.faktoren) {
    Tmp_polynom faktor_polynom;
    int i = 0;
    for (const char* c : q.koeffizienten) faktor_polynom[i++] = mp(std::strtold(c, nullptr));
    for (int k = 0; k < q.m; ++k) EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, faktor_polynom, p));
  }
  return p;
}

// prod (1 + T_k s) + K for the lags T, times s when mit_null (the step response's denominator).
Tmp_polynom verzoegerungen(const std::vector<extended>& zeitkonstanten, extended k, bool mit_null) {
  Tmp_polynom p;
  p[0] = mp_eins;
  for (extended t : zeitkonstanten) {
    Tmp_polynom faktor;
    faktor[0] = mp_eins;
    faktor[1] = mp(t);
    EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, faktor, p));
  }
  p[0] = plus(p[0], mp(k));
  if (mit_null) {
    Tmp_polynom s;
    s[1] = mp_eins;
    EXPECT_TRUE(mp_polynome_multiplizieren(mp_eins, p, mp_eins, s, p));
  }
  return p;
}

std::vector<extended> zehntel(int von, int bis) {
  std::vector<extended> t;
  for (int k = von; k <= bis; ++k) t.push_back(k / 10.0L);
  return t;
}

struct ergebnis {
  std::uint8_t n = 0, ok = 0;
  extended lead = 0;
  Tnullstellen re{}, im{};
  Tbefunde befunde;
  extended naechste_zufallszahl = 0;
};

template <typename Suche>
ergebnis suchen(const Tmp_polynom& p, Suche suche) {
  ergebnis e;
  zufall_setzen(160548);
  befund_sammlung sammlung;
  suche(p, e.n, e.lead, e.re, e.im, e.ok);
  e.befunde = sammlung.befunde();
  e.naechste_zufallszahl = zufall();
  return e;
}

bool gleich(extended a, extended b) { return a == b && std::signbit(a) == std::signbit(b); }

void vergleichen(const Tmp_polynom& p, const std::string& wo) {
  const ergebnis schnell = suchen(p, MP_NULLSTELLE);
  const ergebnis genau = suchen(p, mp_nullstellen_ohne_vorlauf);
  EXPECT_EQ(schnell.n, genau.n) << wo;
  EXPECT_EQ(schnell.ok, genau.ok) << wo;
  EXPECT_TRUE(gleich(schnell.lead, genau.lead)) << wo;
  for (int i = 0; i <= 22; ++i) {
    EXPECT_TRUE(gleich(schnell.re[i], genau.re[i]) && gleich(schnell.im[i], genau.im[i]))
        << wo << ", root " << i << ": " << static_cast<double>(schnell.re[i]) << " "
        << static_cast<double>(schnell.im[i]) << " against " << static_cast<double>(genau.re[i]) << " "
        << static_cast<double>(genau.im[i]);
  }
  EXPECT_EQ(schnell.befunde, genau.befunde) << wo;
  EXPECT_EQ(schnell.naechste_zufallszahl, genau.naechste_zufallszahl) << wo;
}

TEST(NullstellenVorlauf, LagChainsOfTheComparisonLoopsOverTheGain) {
  for (extended k : {0.0L, 0.01L, 0.5L, 2.0L, 7.0L, 50.0L, 1000.0L}) {
    for (bool mit_null : {false, true}) {
      const std::string wo = " K = " + std::to_string(static_cast<double>(k)) + (mit_null ? " times s" : "");
      vergleichen(verzoegerungen({1, 0.5L, 0.2L}, k, mit_null), "three lags" + wo);
      vergleichen(verzoegerungen(zehntel(1, 12), k, mit_null), "twelve lags" + wo);
      vergleichen(verzoegerungen(zehntel(1, 20), k, mit_null), "twenty lags" + wo);
      if (HasFailure()) return;
    }
  }
}

// Multiple roots up to multiplicity 8 and clusters: the search in extended gives way to the decimal one.
TEST(NullstellenVorlauf, MultipleRootsAndClusters) {
  int nr = 0;
  for (const polynom_fall& f : vielfach_polynome) {
    vergleichen(ausmultiplizieren(f), "polynomial " + std::to_string(++nr));
    if (HasFailure()) return;
  }
  vergleichen(verzoegerungen({1, 1, 1, 1, 1, 1}, 0, false), "six equal lags");
  vergleichen(verzoegerungen({1, 1 + 1e-7L, 1 + 2e-7L, 1 + 3e-7L}, 0.001L, true), "four lags 1e-7 apart");
  vergleichen(aus_wurzeln({wurzel(-1, 1e-9L), wurzel(-1, 0), wurzel(-2, 0)}), "a pair 1e-9 off the real axis");
}

// Random polynomials up to degree 22: roots over six decades, real and complex, stable and unstable, and
// coefficients of mixed signs over several decades.
TEST(NullstellenVorlauf, RandomPolynomials) {
  std::mt19937_64 gen(6801);
  std::uniform_real_distribution<double> gleich_verteilt(0, 1);
  for (int fall = 0; fall < 160; ++fall) {
    const std::string wo = "random polynomial " + std::to_string(fall);
    const int grad = 1 + static_cast<int>(gleich_verteilt(gen) * 22);
    if (fall % 2 == 0) {
      std::vector<wurzel> wurzeln;
      int belegt = 0;
      while (belegt < grad) {
        const extended betrag = std::pow(10.0L, static_cast<extended>(6 * gleich_verteilt(gen) - 3));
        const extended vorzeichen = gleich_verteilt(gen) < 0.8 ? -1 : 1;
        if (belegt + 2 <= grad && gleich_verteilt(gen) < 0.5) {
          const extended winkel = gleich_verteilt(gen) * 1.5L;
          wurzeln.emplace_back(vorzeichen * betrag * std::cos(winkel), betrag * std::sin(winkel));
          belegt += 2;
        } else {
          wurzeln.emplace_back(vorzeichen * betrag, 0);
          belegt += 1;
        }
      }
      vergleichen(aus_wurzeln(wurzeln, 0.5L + gleich_verteilt(gen)), wo);
    } else {
      Tmp_polynom p;
      for (int i = 0; i <= grad; ++i) {
        const extended c = std::pow(10.0L, static_cast<extended>(4 * gleich_verteilt(gen) - 2));
        p[i] = mp(gleich_verteilt(gen) < 0.7 ? c : -c);
      }
      vergleichen(p, wo);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
