// The optimiser's result against the start: a task whose objective no parameter changes, a result that is no
// improvement, and a filter task whose best is no filter, judged by a plain sampling of the objective.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// ---- The plain route: a step response by the matrix exponential of the companion form --------------------

using polynom = std::vector<long double>;  // ascending coefficients

polynom mal(const polynom& a, const polynom& b) {
  polynom r(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return r;
}

using matrix = std::vector<std::vector<long double>>;

matrix produkt(const matrix& a, const matrix& b) {
  const std::size_t n = a.size();
  matrix r(n, std::vector<long double>(n, 0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t j = 0; j < n; ++j) r[i][j] += a[i][k] * b[k][j];
  return r;
}

// exp(M) by scaling to a norm below 1/2, a Taylor sum of 30 terms and squaring back.
matrix exponential(matrix m) {
  const std::size_t n = m.size();
  long double norm = 0;
  for (const auto& zeile : m) {
    long double z = 0;
    for (long double x : zeile) z += std::fabs(x);
    norm = std::max(norm, z);
  }
  int quadrieren = 0;
  while (norm > 0.5L) {
    norm /= 2;
    ++quadrieren;
  }
  for (auto& zeile : m)
    for (long double& x : zeile) x = std::ldexp(x, -quadrieren);
  matrix summe(n, std::vector<long double>(n, 0)), glied = summe;
  for (std::size_t i = 0; i < n; ++i) summe[i][i] = glied[i][i] = 1;
  for (int k = 1; k <= 30; ++k) {
    glied = produkt(glied, m);
    for (auto& zeile : glied)
      for (long double& x : zeile) x /= k;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) summe[i][j] += glied[i][j];
  }
  while (quadrieren-- > 0) summe = produkt(summe, summe);
  return summe;
}

// The unit-step response of zaehler/nenner (strictly proper) at t = 0, dt, …, (punkte − 1)·dt: the companion
// form x' = A x + b u, y = c x, stepped exactly by exp([[A, b], [0, 0]]·dt), which holds the transition and
// the integral of the input over a step.
std::vector<long double> sprungantwort(const polynom& zaehler, const polynom& nenner, long double dt, int punkte) {
  const std::size_t n = nenner.size() - 1;
  const long double an = nenner[n];
  matrix m(n + 1, std::vector<long double>(n + 1, 0));
  for (std::size_t i = 0; i + 1 < n; ++i) m[i][i + 1] = dt;
  for (std::size_t j = 0; j < n; ++j) m[n - 1][j] = -nenner[j] / an * dt;
  m[n - 1][n] = dt;
  const matrix e = exponential(m);
  std::vector<long double> x(n, 0), y;
  for (int k = 0; k < punkte; ++k) {
    long double wert = 0;
    for (std::size_t j = 0; j < n && j < zaehler.size(); ++j) wert += zaehler[j] / an * x[j];
    y.push_back(wert);
    std::vector<long double> neu(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) neu[i] += e[i][j] * x[j];
      neu[i] += e[i][n];
    }
    x = neu;
  }
  return y;
}

// The objective of a task on the samples y: the squared deviation of the overshoot from ü (mode 3), the time
// after the last sample outside 1 ± eps (mode 4; 2·t_end when the last is outside), the squared violations of
// the tolerance scheme's polylines (mode 5).
struct Tschema {
  std::array<long double, 6> t_oben, y_oben, t_unten, y_unten;
};

long double linie(const std::array<long double, 6>& t, const std::array<long double, 6>& y, long double x) {
  for (int j = 4; j >= 0; --j)
    if (t[j] <= x && x <= t[j + 1]) return y[j] + (y[j + 1] - y[j]) * (x - t[j]) / (t[j + 1] - t[j]);
  return std::nan("");
}

long double ziel_aus_proben(int modus, const std::vector<long double>& y, long double endwert, long double dt,
                            long double ziel, const Tschema& schema) {
  if (modus == 3) {
    const long double d = (*std::max_element(y.begin(), y.end()) - endwert) / endwert - ziel;
    return d * d;
  }
  if (modus == 4) {
    long double zeit = 0;
    for (std::size_t k = 0; k < y.size(); ++k)
      if (std::fabs(y[k] - 1) > ziel) zeit = k + 1 == y.size() ? 2 * dt * (y.size() - 1) : dt * (k + 1);
    return zeit;
  }
  long double summe = 0;
  for (std::size_t k = 0; k < y.size(); ++k) {
    const long double t = dt * k;
    const long double u = linie(schema.t_unten, schema.y_unten, t), o = linie(schema.t_oben, schema.y_oben, t);
    if (u > y[k]) summe += (u - y[k]) * (u - y[k]);
    if (o < y[k]) summe += (o - y[k]) * (o - y[k]);
  }
  return summe;
}

class OptimumErgebnis : public optimum_test {
 protected:
  // The task as the menu prepares it: controller and filter saved, the vector built.
  static void vorbereiten(std::int32_t zustand) {
    opt_zustand = zustand;
    eingang_nr = zustand > 200 ? 1 : static_cast<Tbyte>((zustand / 10) % 10);
    regler_sichern();
    fuehrungsfilter_sichern();
    if (zustand < 200)
      regler_vektor_aufbauen(opt_anzahl);
    else
      fuefi_vektor_aufbauen(opt_anzahl);
  }
  // The five runs as the menu makes them, from the start value.
  static void fuenf_laeufe(Tbyte modus) {
    std::uint16_t aufrufe = 0;
    opt_wert_vorher = zielfunktion(modus, aufrufe);
    for (int lauf = 1; lauf <= 5; ++lauf) {
      bool stabil = false;
      opt_verfahren(opt_anzahl, modus, stabil);
      ASSERT_TRUE(stabil);
    }
  }
};

// ---- A task whose objective no controller changes --------------------------------------------------------

TEST_F(OptimumErgebnis, StoerwegEinsLaesstDemGroesstenWertNichtsZuAendern) {
  // Z2 through a disturbance path of gain 1 reaches X as 1/(1 + G0(s)); with a strictly proper G0 the step
  // response starts at X(0+) = 1 and decays, whatever the controller: the largest value is 1 and the
  // objective (1 − m)² for every controller. The task is refused; run anyway, the five runs find nothing
  // better than rounding, and the controller stays as the task found it, type and all.
  struct fall {
    const char* name;
    Tbyte typ;
    std::vector<extended> par;
    extended m;
  };
  const std::vector<fall> faelle = {
      {"PID b", 9, {1, 1, 0.5L, 1}, 0.8L},  {"PID b, m 30 %", 9, {1, 1, 0.5L, 1}, 0.3L},
      {"PID a", 10, {2, 4, 1}, 0.8L},       {"PI a", 4, {2, 4}, 0.3L},
      {"P", 2, {3}, 1.5L},
  };
  const std::string ablehnung = "DIE PARAMETER DES REGLERS   HABEN KEINEN EINFLUSS AUF DEN MAXIMALEN SIGNALWERT DER "
                                "BETRACHTETEN SPRUNGANTWORT  [ EINGANG " + eingang_abk[3] +
                                " ].\r\rDIE OPTIMIERUNG KANN DARAN NICHTS ÄNDERN; SIE WIRD NICHT GESTARTET.";
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    pt1_kette_setzen({1, 2});
    block_mit_nullen_setzen(6, f.typ, f.par);
    ziel_regelfehler_anteil = f.m;
    vorbereiten(131);
    const Tblock_daten regler = block_daten[6];
    EXPECT_EQ(opt_aufgabe_unmoeglich(), ablehnung);
    EXPECT_EQ(block_daten[6], regler);
    fuenf_laeufe(3);
    EXPECT_NEAR(static_cast<double>(opt_wert_vorher), static_cast<double>((1 - f.m) * (1 - f.m)), 1e-15);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 7u);
    // √((1 − m)²) before and after, the same: nothing was written back.
    const std::string abweichung = text_exponent(std::fabs(1 - f.m), 3, anzeige_trenner());
    EXPECT_EQ(z[3], "ABWEICHUNG DAVON VOR OPTIMIERUNG : " + abweichung + "    NACH OPTIMIERUNG : " + abweichung);
    EXPECT_EQ(block_daten[6], regler);
    EXPECT_EQ(z[z.size() - 2], "DIE OPTIMIERUNG HAT DEN ZIELWERT NICHT VERBESSERT :  DER REGLER BLEIBT, WIE ER WAR.");
    EXPECT_EQ(z[5].find("TYP-ÄNDERUNG"), std::string::npos) << z[5];
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

TEST_F(OptimumErgebnis, RueckfuehrungMachtDenGroesstenWertWiederEinstellbar) {
  // The same loop from Z1 at the plant input: X = S/(1 + G0) starts at 0 and its peak moves with the
  // controller, so the task is not refused.
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 9, {1, 1, 0.5L, 1});
  ziel_regelfehler_anteil = 0.1L;
  vorbereiten(121);
  EXPECT_EQ(opt_aufgabe_unmoeglich(), "");
}

// ---- Filter tasks: no filter may be best -------------------------------------------------------------------

enum class Tausgang { ohne_filter, geschrieben, nicht_verbessert };

struct filter_fall {
  const char* name;
  std::function<void()> regelkreis;
  polynom zaehler, nenner;  // the closed loop W to X without the filter, worked out by hand
  std::int32_t zustand;
  long double ziel;             // ü or eps (unused by the scheme)
  bool keines_am_besten;        // no time constant of the dense sampling does better than no filter
  Tausgang ausgang;
};

// Lower markers that ask for a rise to 0.9 by t = 3 and to 0.97 by t = 6; the upper ones allow 1.2.
const Tschema schnell_steigen = {{0.5L, 3, 6, 12, 20, 29.5L},
                                 {1.2L, 1.2L, 1.2L, 1.2L, 1.2L, 1.2L},
                                 {0.5L, 3, 6, 12, 20, 29.5L},
                                 {0, 0.9L, 0.97L, 0.97L, 0.97L, 0.97L}};

void schema_setzen(const Tschema& s) {
  for (int k = 1; k <= 6; ++k) {
    toleranz_marken.marken_t_oben[k] = s.t_oben[k - 1];
    toleranz_marken.marken_y_oben[k] = s.y_oben[k - 1];
    toleranz_marken.marken_t_unten[k] = s.t_unten[k - 1];
    toleranz_marken.marken_y_unten[k] = s.y_unten[k - 1];
  }
  marken_geraden_berechnen();
}

// The report's text of a value of the objective: the deviation √f for overshoot, the settling time.
std::string wert_text(int modus, long double f) {
  if (modus == 3) return text_exponent(std::sqrt(f), 3, anzeige_trenner());
  return f >= 60 ? "BAND NICHT ERREICHT" : zahl_format_waehlen(f);
}

TEST_F(OptimumErgebnis, FilteraufgabeOhneFilterAmBestenLaesstDasFilter) {
  // Each loop with a PT1 filter T1 = 0.5. The objective is sampled afresh by the companion form's matrix
  // exponential, for T1 = 0 (no filter) and 300 time constants from 1e-3 to 20 (geometric). Where the search
  // runs T1 down to 0 (exactly, or to 1e-19 … 1e-9), the best it found is no filter: the report says so and the
  // block keeps T1 = 0.5, which the next filter task accepts; no filter then does better than the start. A
  // filter that beats no filter is written back; a search that finds nothing better leaves the start.
  const std::vector<filter_fall> faelle = {
      // PI b Kp 1, Ki 1 cancels the pole at −1: 1/(2s² + s + 1). Downhill from 0.5 the settling time falls
      // to T1 = 1e-19; a filter near T1 = 2.5 would do better, beyond the search's reach.
      {"Ausregelzeit, PI b 1 1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 1}); },
       {1}, {1, 1, 2}, 202, 0.05L, false, Tausgang::ohne_filter},
      // PI a Kp 1, Tn 3 cancels the pole at −1/3: 1/(6s³ + 9s² + 3s + 1); the search ends at T1 = 0.
      {"Ausregelzeit, PI a 1 3", [] { pt1_kette_setzen({1, 2, 3}); block_mit_nullen_setzen(6, 4, {1, 3}); },
       {1}, {1, 3, 9, 6}, 202, 0.05L, false, Tausgang::ohne_filter},
      // PI b Kp 1, Ki 0.2: (s + 0.2)/(2s³ + 3s² + 2s + 0.2), its overshoot below 5 % already, settling
      // slowly: every filter makes both worse.
      {"Ueberschwingen, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 201, 0.05L, true, Tausgang::ohne_filter},
      {"Ausregelzeit, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 202, 0.02L, true, Tausgang::ohne_filter},
      {"Toleranzschema, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 203, 0, true, Tausgang::ohne_filter},
      // PI b Kp 0.5, Ki 0.1: (0.5s + 0.1)/(2s³ + 3s² + 1.5s + 0.1) is still outside ±5 % at t = 30 for every
      // filter: nothing is better than the start.
      {"Ausregelzeit, PI b 0.5 0.1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 0.5L, 0.1L}); },
       {0.1L, 0.5L}, {0.1L, 1.5L, 3, 2}, 202, 0.05L, true, Tausgang::nicht_verbessert},
      // PI b Kp 3, Ki 1: (3s + 1)/(2s³ + 3s² + 4s + 1), where a filter shortens the settling time.
      {"Ausregelzeit, PI b 3 1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 3, 1}); },
       {1, 3}, {1, 4, 3, 2}, 202, 0.05L, false, Tausgang::geschrieben},
      // I 0.3: 0.3/(2s³ + 3s² + s + 0.3), overshoot 19.6 % without filter.
      {"Ueberschwingen, I 0.3", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 3, {0.3L}); },
       {0.3L}, {0.3L, 1, 3, 2}, 201, 0.05L, false, Tausgang::geschrieben},
  };
  const long double dt = 30.0L / 700;
  for (const filter_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.regelkreis();
    block_mit_nullen_setzen(5, 13, {1, 0.5L});
    const int modus = f.zustand == 201 ? 3 : f.zustand == 202 ? 4 : 5;
    ziel_ueberschwingen_anteil = f.ziel;
    ziel_eps_anteil = f.ziel;
    if (modus == 5) schema_setzen(schnell_steigen);
    const auto ziel_bei = [&](long double t1) {
      const polynom nenner = t1 == 0 ? f.nenner : mal(f.nenner, {1, t1});
      return ziel_aus_proben(modus, sprungantwort(f.zaehler, nenner, dt, 701), f.zaehler[0] / f.nenner[0], dt,
                             f.ziel, schnell_steigen);
    };
    const long double ohne = ziel_bei(0), start = ziel_bei(0.5L);
    long double bestes = ohne;
    for (int k = 0; k < 300; ++k) bestes = std::min(bestes, ziel_bei(1e-3L * std::pow(2e4L, k / 299.0L)));
    ASSERT_EQ(bestes >= ohne, f.keines_am_besten)
        << "no filter " << static_cast<double>(ohne) << ", best filter " << static_cast<double>(bestes);

    vorbereiten(f.zustand);
    EXPECT_EQ(opt_aufgabe_unmoeglich(), "");
    fuenf_laeufe(static_cast<Tbyte>(modus));
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 8u);
    EXPECT_EQ(block_daten[5].typ, 13);
    EXPECT_EQ(block_daten[5].par[1], 1);
    EXPECT_EQ(z[6], "          T1  =  " + zahl_format_waehlen(block_daten[5].par[2]));
    const long double t1 = block_daten[5].par[2];
    const std::string vorher = wert_text(modus, start);
    const std::string nachher = wert_text(modus, f.ausgang == Tausgang::geschrieben ? ziel_bei(t1) : start);
    if (modus == 3) {
      // A deviation reached down to 1e-13 is rounding in its last digits: only the value before is compared then.
      const std::string zeile = "ABWEICHUNG DAVON VOR OPTIMIERUNG : " + vorher + "    NACH OPTIMIERUNG : " + nachher;
      const std::size_t laenge = f.ausgang == Tausgang::geschrieben ? zeile.size() - nachher.size() : zeile.size();
      EXPECT_EQ(z[3].substr(0, laenge), zeile.substr(0, laenge));
    } else if (modus == 4) {
      EXPECT_EQ(z[2], "AUSREGELZEIT  VOR OPTIMIERUNG : " + vorher + "    NACH OPTIMIERUNG : " + nachher);
    }
    switch (f.ausgang) {
      case Tausgang::ohne_filter:
        EXPECT_LT(opt_vektor[1], 1e-9L) << "the search's T1";
        EXPECT_LT(ohne, start);
        EXPECT_EQ(t1, 0.5L);
        EXPECT_EQ(z[7], "DAS BESTE GEFUNDENE ERGEBNIS ERGIBT SICH OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) :  "
                        "DAS FILTER BLEIBT, WIE ES WAR.");
        break;
      case Tausgang::nicht_verbessert:
        EXPECT_EQ(t1, 0.5L);
        EXPECT_EQ(z[7], "DIE OPTIMIERUNG HAT DEN ZIELWERT NICHT VERBESSERT :  DAS FILTER BLEIBT, WIE ES WAR.");
        break;
      case Tausgang::geschrieben:
        EXPECT_GT(t1, 1e-3L);
        EXPECT_LT(ziel_bei(t1), std::min(ohne, start));
        EXPECT_EQ(z[7], "");
        break;
    }
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

}  // namespace
