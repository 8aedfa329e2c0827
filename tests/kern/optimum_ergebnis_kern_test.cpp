// The optimiser's result against the start: a task whose objective no parameter changes, a result that is no
// improvement, and a filter task whose best is no filter, judged by a plain sampling of the objective.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "tests/gemeinsam/matrix_exponential.h"
#include "tests/gemeinsam/polynom_rechnung.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// ---- The plain route: a step response by the matrix exponential of the companion form --------------------

using zadov::test::polynome::mal;
using zadov::test::polynome::plus;
using zadov::test::polynome::polynom;

using zadov::test::matrizen::exponential;
using zadov::test::matrizen::matrix;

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

// How far the step response of zaehler/nenner is still from its final value b0/a0 after the time range: the
// largest |y(t) − E| for 30 <= t <= 300, sampled as the range is, relative to the larger of |E| and the largest
// |y| in the range. A response settled within the range stays below 0.01.
long double nachlauf_danach(const polynom& zaehler, const polynom& nenner) {
  const long double dt = 30.0L / 700, e = zaehler[0] / nenner[0];
  const std::vector<long double> y = sprungantwort(zaehler, nenner, dt, 7001);
  long double groesse = std::fabs(e), abstand = 0;
  for (std::size_t k = 0; k < y.size(); ++k) {
    if (k <= 700) groesse = std::max(groesse, std::fabs(y[k]));
    if (k >= 700) abstand = std::max(abstand, std::fabs(y[k] - e));
  }
  return abstand / groesse;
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

// For a disturbance step (stoerung) the band lies about 0 and mode 3 is the squared deviation of the largest value
// from m.
long double ziel_aus_proben(int modus, const std::vector<long double>& y, long double endwert, long double dt,
                            long double ziel, const Tschema& schema, bool stoerung = false) {
  if (modus == 3) {
    const long double groesster = *std::max_element(y.begin(), y.end());
    const long double d = stoerung ? groesster - ziel : (groesster - endwert) / endwert - ziel;
    return d * d;
  }
  if (modus == 4) {
    long double zeit = 0;
    for (std::size_t k = 0; k < y.size(); ++k)
      if (std::fabs(y[k] - (stoerung ? 0 : 1)) > ziel) zeit = k + 1 == y.size() ? 2 * dt * (y.size() - 1) : dt * (k + 1);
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

using zadov::test::polynome::komplex;
using zadov::test::polynome::wert_bei;

// For t >= t0: |y(t) − E| <= Σ |r_i|·e^(Re p_i·t0) over the residues r_i = N(p_i)/(p_i·D'(p_i)) of G(s)/s at the
// simple poles of G = N/D (roots by the Weierstrass iteration); infinity where a pole is repeated or does not decay.
long double modale_schranke(const polynom& zaehler, const polynom& nenner, long double t0) {
  const std::size_t n = nenner.size() - 1;
  std::vector<komplex> z(n);
  for (std::size_t i = 0; i < n; ++i) z[i] = std::pow(komplex(0.4L, 0.9L), static_cast<long double>(i));
  for (int schritt = 0; schritt < 2000; ++schritt)
    for (std::size_t i = 0; i < n; ++i) {
      komplex q = nenner[n];
      for (std::size_t j = 0; j < n; ++j)
        if (j != i) q *= z[i] - z[j];
      z[i] -= wert_bei(nenner, z[i]) / q;
    }
  polynom ableitung;
  for (std::size_t i = 1; i <= n; ++i) ableitung.push_back(static_cast<long double>(i) * nenner[i]);
  long double summe = 0;
  for (const komplex p : z) {
    const komplex d = wert_bei(ableitung, p);
    if (p.real() >= 0 || std::abs(d) < 1e-12L * std::abs(wert_bei(nenner, komplex(1, 0)))) return INFINITY;
    summe += std::abs(wert_bei(zaehler, p) / (p * d)) * std::exp(p.real() * t0);
  }
  return summe;
}

// The figure of the range 0 … 30 is that of the whole response: on the grid continued to t = 300 (ten ranges),
// and beyond it within the modal bound about the final value, no later sample, nor the final value, lies above
// the range's largest sample (mode 3), outside the band (mode 4) or beyond the levels of the scheme's last
// markers (mode 5), to the rounding of the samples.
bool ganz_gesehen(int modus, const polynom& zaehler, const polynom& nenner, long double ziel, const Tschema& schema,
                  bool stoerung = false) {
  const long double dt = 30.0L / 700, e = zaehler[0] / nenner[0];
  std::vector<long double> y = sprungantwort(zaehler, nenner, dt, 7001);
  const long double schranke = modale_schranke(zaehler, nenner, 300);
  if (!std::isfinite(schranke)) return false;
  const long double rundung = 1e-9L * std::max(1.0L, std::fabs(e));
  const long double groesster = *std::max_element(y.begin(), y.begin() + 701);
  y.push_back(e);
  y.push_back(e + schranke);
  y.push_back(e - schranke);
  const long double mitte = stoerung ? 0 : 1;
  for (std::size_t k = 701; k < y.size(); ++k) {
    if (modus == 3 && y[k] > groesster + rundung) return false;
    if (modus == 4 && std::fabs(y[k] - mitte) > ziel + 1e-12L) return false;
    if (modus == 5 && (y[k] > schema.y_oben[5] + rundung || y[k] < schema.y_unten[5] - rundung)) return false;
  }
  return true;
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

// ---- A flat start is no reason to refuse --------------------------------------------------------------------

TEST_F(OptimumErgebnis, FlacherStartLaeuftBisZumOptimum) {
  // P Kp on 1/((1 + 0.1s)(1 + 0.2s)) closes to Kp/(0.02s² + 0.3s + 1 + Kp): ωn² = 50·(1 + Kp), ζ² = 1.125/(1 + Kp),
  // no overshoot at all while ζ >= 1 (Kp <= 0.125), so that the start and every trial near it show the same
  // objective ü². The overshoot e^(−πζ/√(1 − ζ²)) = ü asks for ζ² = ln²ü/(π² + ln²ü): Kp = 1.3622181 for 5 %,
  // 4.4115097 for 20 %. The samples of 0 … 30 s in 701 points peak a little lower; the gains at which their
  // largest value is ü above the final value, by bisection on the closed-form response (mpmath, 30 digits):
  // 1.37032002 and 4.41157657.
  struct fall {
    const char* name;
    extended kp, ue, soll;
  };
  const std::vector<fall> faelle = {
      {"Kp 0.01, 5 %", 0.01L, 0.05L, 1.37032002L},
      {"Kp 0.001, 5 %", 0.001L, 0.05L, 1.37032002L},
      {"Kp 0.05, 20 %", 0.05L, 0.2L, 4.41157657L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    pt1_kette_setzen({0.1L, 0.2L});
    block_mit_nullen_setzen(6, 2, {f.kp});
    ziel_ueberschwingen_anteil = f.ue;
    vorbereiten(111);
    EXPECT_EQ(opt_aufgabe_unmoeglich(), "");
    fuenf_laeufe(3);
    // No overshoot at the start: the response has settled at its final value long before t = 30.
    EXPECT_NEAR(static_cast<double>(opt_wert_vorher / (f.ue * f.ue)), 1, 1e-12);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(block_daten[6].typ, 2);
    EXPECT_NEAR(static_cast<double>(block_daten[6].par[1] / f.soll), 1, 2e-4) << z[3];
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// ---- A parameter the objective no longer depends on ------------------------------------------------------

TEST_F(OptimumErgebnis, FlacherParameterBleibtWoSeineVerbesserungEndete) {
  // PDT1 b (Kr 1, Kp, Kd, T1 0) on 1/(1 + s), Z2 through a disturbance path of gain 1:
  // X/Z2 = (1 + s)/((1 + Kp) + (1 + Kd)·s), a step response that moves monotonically from X(0+) = 1/(1 + Kd)
  // to 1/(1 + Kp). Its largest value max(1/(1 + Kd), 1/(1 + Kp)) is m for one gain at 1/m − 1 (7/3 for 30 %,
  // 4 for 20 %) and the other at that value or above: beyond it the other gain changes nothing, so it goes back
  // where its last improvement ended, not wherever the search's steps carried it: to 1/m − 1 when it started
  // below, to its start value when it started above. Only the samples' last stretch, still creeping towards the
  // final value, tells the gains apart there; where the point the runs returned is closer to the target than the
  // pulled-back one by more than the rounding of a deviation (1e-12), it is kept. The samples here are the closed
  // form E + (X(0+) − E)·e^(−t/τ), τ = (1 + Kd)/(1 + Kp).
  struct fall {
    extended kp, kd, m;
  };
  const std::vector<fall> faelle = {{1, 1, 0.3L}, {1, 0.5L, 0.3L}, {2, 1, 0.3L}, {1, 3, 0.3L}, {0.5L, 2, 0.3L}, {1, 1, 0.2L}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Kp " << f.kp << ", Kd " << f.kd << ", m " << f.m);
    SetUp();
    pt1_kette_setzen({1});
    block_mit_nullen_setzen(6, 8, {1, f.kp, f.kd, 0});
    ziel_regelfehler_anteil = f.m;
    vorbereiten(131);
    EXPECT_EQ(opt_aufgabe_unmoeglich(), "");
    fuenf_laeufe(3);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 9u);
    ASSERT_EQ(block_daten[6].typ, 8);
    const extended kp = block_daten[6].par[2], kd = block_daten[6].par[3], soll = 1 / f.m - 1;
    const auto nahe = [](extended a, extended b) { return std::fabs(a / b - 1) <= 1e-5L; };
    const auto abweichung = [&](long double p, long double d) {
      const long double x0 = 1 / (1 + d), e = 1 / (1 + p), tau = (1 + d) / (1 + p);
      long double groesster = -1;
      for (int k = 0; k <= 700; ++k) groesster = std::max(groesster, e + (x0 - e) * std::exp(-k * 30.0L / 700 / tau));
      return std::fabs(groesster - f.m);
    };
    EXPECT_LE(abweichung(kp, kd), 1e-9L) << "Kp " << kp << ", Kd " << kd;
    const bool zurueck =
        (nahe(kp, soll) && nahe(kd, std::max(soll, f.kd))) || (nahe(kd, soll) && nahe(kp, std::max(soll, f.kp)));
    if (!zurueck) {
      // The flat gain pulled back to where the other one's target ended (1/m − 1, or its start above it) would be
      // as close to the target to the rounding of the response (a few 1e-12 where its pole nearly cancels the zero
      // at −1), not clearly closer.
      const bool kp_flach = std::fabs(kd / soll - 1) > std::fabs(kp / soll - 1);
      const long double p = kp_flach ? std::max(soll, f.kp) : kp, d = kp_flach ? kd : std::max(soll, f.kd);
      EXPECT_LT(abweichung(kp, kd), abweichung(p, d) + 5e-12L) << "Kp " << kp << ", Kd " << kd;
    }
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// ---- Filter tasks: no filter may be best -------------------------------------------------------------------

// How a filter task ends: the filter written back, nothing better than the start found, or nothing better than
// the loop without filter (the filter stays, and the report names the value without it).
enum class Tausgang { geschrieben, nicht_verbessert, keines_besser };

struct filter_fall {
  const char* name;
  std::function<void()> regelkreis;
  polynom zaehler, nenner;  // the closed loop W to X without the filter, worked out by hand
  std::int32_t zustand;
  long double ziel;             // ü or eps (unused by the scheme)
  long double t1_start;         // the filter's time constant at the start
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

TEST_F(OptimumErgebnis, FilteraufgabeSchreibtNurEinFilterBesserAlsKeines) {
  // Each loop with a PT1 filter. The objective is sampled afresh by the companion form's matrix exponential,
  // for T1 = 0 (no filter) and 300 time constants from 1e-3 to 20 (geometric). A filter strictly better than
  // the start and than no filter is written back with a time constant above 0 (the next filter task accepts it)
  // and settles, its own step 1 − e^(−t/T1) as well. A filter no better than none is not written: the filter
  // stays as the task found it, and a last line names the value of the loop without it. A search that finds
  // nothing better leaves the start.
  const std::vector<filter_fall> faelle = {
      // PI b Kp 1, Ki 1 cancels the pole at −1: 1/(2s² + s + 1). Downhill from 0.5 the settling time falls
      // towards that of no filter; a filter near T1 = 2.5 would do better, beyond the search's reach.
      {"Ausregelzeit, PI b 1 1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 1}); },
       {1}, {1, 1, 2}, 202, 0.05L, 0.5L, false, Tausgang::keines_besser},
      // PI a Kp 1, Tn 3 cancels the pole at −1/3: 1/(6s³ + 9s² + 3s + 1); every filter delays it.
      {"Ausregelzeit, PI a 1 3", [] { pt1_kette_setzen({1, 2, 3}); block_mit_nullen_setzen(6, 4, {1, 3}); },
       {1}, {1, 3, 9, 6}, 202, 0.05L, 0.5L, false, Tausgang::keines_besser},
      // PI b Kp 1, Ki 0.2: (s + 0.2)/(2s³ + 3s² + 2s + 0.2), its overshoot below 5 % already, settling
      // slowly: every filter makes both worse than none, a smaller one less so than the start.
      {"Ueberschwingen, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 201, 0.05L, 0.5L, true, Tausgang::keines_besser},
      {"Ausregelzeit, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 202, 0.02L, 0.5L, true, Tausgang::keines_besser},
      {"Toleranzschema, PI b 1 0.2", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 1, 0.2L}); },
       {0.2L, 1}, {0.2L, 2, 3, 2}, 203, 0, 0.5L, true, Tausgang::keines_besser},
      // PI b Kp 0.5, Ki 0.1: (0.5s + 0.1)/(2s³ + 3s² + 1.5s + 0.1) is still outside ±5 % at t = 30 for every
      // filter: nothing is better than the start.
      {"Ausregelzeit, PI b 0.5 0.1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 0.5L, 0.1L}); },
       {0.1L, 0.5L}, {0.1L, 1.5L, 3, 2}, 202, 0.05L, 0.5L, true, Tausgang::nicht_verbessert},
      // PI b Kp 3, Ki 1: (3s + 1)/(2s³ + 3s² + 4s + 1), where a filter shortens the settling time.
      {"Ausregelzeit, PI b 3 1", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 5, {1, 3, 1}); },
       {1, 3}, {1, 4, 3, 2}, 202, 0.05L, 0.5L, false, Tausgang::geschrieben},
      // I 0.3: 0.3/(2s³ + 3s² + s + 0.3), overshoot 19.6 % without filter.
      {"Ueberschwingen, I 0.3", [] { pt1_kette_setzen({1, 2}); block_mit_nullen_setzen(6, 3, {0.3L}); },
       {0.3L}, {0.3L, 1, 3, 2}, 201, 0.05L, 0.5L, false, Tausgang::geschrieben},
      // PID b (1, 1, 0.5, 1) on 1/(1 + s)³: (s² + s + 0.5)/(s⁴ + 3s³ + 4s² + 2s + 0.5), a filter T1 1 at the
      // start; smaller filters settle sooner and overshoot less, down to the loop without filter.
      {"Ausregelzeit, PID b auf PT3", [] { strecke_pt3_gleich_setzen(); block_mit_nullen_setzen(6, 9, {1, 1, 0.5L, 1}); },
       {0.5L, 1, 1}, {0.5L, 2, 4, 3, 1}, 202, 0.05L, 1, true, Tausgang::keines_besser},
      {"Ueberschwingen, PID b auf PT3", [] { strecke_pt3_gleich_setzen(); block_mit_nullen_setzen(6, 9, {1, 1, 0.5L, 1}); },
       {0.5L, 1, 1}, {0.5L, 2, 4, 3, 1}, 201, 0.05L, 1, true, Tausgang::keines_besser},
  };
  const long double dt = 30.0L / 700;
  for (const filter_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.regelkreis();
    block_mit_nullen_setzen(5, 13, {1, f.t1_start});
    const int modus = f.zustand == 201 ? 3 : f.zustand == 202 ? 4 : 5;
    ziel_ueberschwingen_anteil = f.ziel;
    ziel_eps_anteil = f.ziel;
    if (modus == 5) schema_setzen(schnell_steigen);
    // A filter below 1e-12 moves the samples by less than 1e-12 of their slope, and its pole beyond 1e12 would
    // only spoil the companion form's scaling: it counts as none.
    const auto ziel_bei = [&](long double t1) {
      const polynom nenner = t1 < 1e-12L ? f.nenner : mal(f.nenner, {1, t1});
      return ziel_aus_proben(modus, sprungantwort(f.zaehler, nenner, dt, 701), f.zaehler[0] / f.nenner[0], dt,
                             f.ziel, schnell_steigen);
    };
    const long double ohne = ziel_bei(0), start = ziel_bei(f.t1_start);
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
    const long double bleibt = ziel_bei(t1);
    const std::string vorher = wert_text(modus, start);
    const std::string nachher = wert_text(modus, bleibt);
    if (modus == 3) {
      // A deviation reached down to 1e-13 is rounding in its last digits: only the value before is compared then.
      const std::string zeile = "ABWEICHUNG DAVON VOR OPTIMIERUNG : " + vorher + "    NACH OPTIMIERUNG : " + nachher;
      const std::size_t laenge = bleibt < 1e-20L ? zeile.size() - nachher.size() : zeile.size();
      EXPECT_EQ(z[3].substr(0, laenge), zeile.substr(0, laenge));
    } else if (modus == 4) {
      EXPECT_EQ(z[2], "AUSREGELZEIT  VOR OPTIMIERUNG : " + vorher + "    NACH OPTIMIERUNG : " + nachher);
    }
    const std::string kopf = f.ausgang == Tausgang::geschrieben ? "OPTIMIERTER" : "UNVERÄNDERTER";
    EXPECT_EQ(z[5], kopf + " KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
    std::size_t naechste = 7;
    const std::string bleibt_zeile = "DAS FILTER BLEIBT, WIE ES WAR.";
    const std::string ohne_anfang = "OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) IST DER ZIELWERT EBENSO GUT ODER BESSER :  ";
    // The value of the loop without filter as the report names it.
    const auto ohne_wert_pruefen = [&](const std::string& wert) {
      if (modus == 3)
        EXPECT_EQ(wert, "ABWEICHUNG = " + wert_text(3, ohne));
      else if (modus == 4)
        EXPECT_EQ(wert, "AUSREGELZEIT = " + wert_text(4, ohne));
      else
        EXPECT_NEAR(std::strtod(wert.c_str() + wert.find('=') + 1, nullptr) / static_cast<double>(ohne), 1, 1e-5);
    };
    // A filter left as it was, no better than none: a further line names the value without filter (unless the
    // reason given already did).
    bool ohne_zeile_folgt = f.ausgang != Tausgang::geschrieben && ohne <= bleibt;
    switch (f.ausgang) {
      case Tausgang::nicht_verbessert:
        EXPECT_EQ(t1, f.t1_start);
        EXPECT_EQ(z[naechste++], "DIE OPTIMIERUNG HAT DEN ZIELWERT NICHT VERBESSERT :  " + bleibt_zeile);
        break;
      case Tausgang::keines_besser: {
        // The runs ran the time constant to 0 (no filter can be written), or stopped at one no better than none:
        // the line names the value without filter.
        EXPECT_EQ(t1, f.t1_start);
        ASSERT_GT(z.size(), naechste);
        const std::string& zeile = z[naechste++];
        // One line, which says that the search found no better filter, not that none exists.
        const std::string schluss = "  ( DIE SUCHE HAT KEIN BESSERES FILTER GEFUNDEN ) :  " + bleibt_zeile;
        ASSERT_EQ(zeile.substr(0, ohne_anfang.size()), ohne_anfang) << zeile;
        const std::string rest = zeile.substr(ohne_anfang.size());
        ASSERT_GE(rest.size(), schluss.size());
        EXPECT_EQ(rest.substr(rest.size() - schluss.size()), schluss);
        ohne_wert_pruefen(rest.substr(0, rest.size() - schluss.size()));
        ohne_zeile_folgt = false;
        break;
      }
      case Tausgang::geschrieben: {
        EXPECT_GT(t1, 0);
        EXPECT_LT(bleibt, start * (1 - 1e-9L)) << "T1 " << t1;
        EXPECT_LT(bleibt, ohne * (1 - 1e-9L)) << "T1 " << t1;
        // The range shows the whole response with the filter, and the filter's own step has settled to 1 %.
        EXPECT_LE(std::exp(-30 / t1), 0.01L) << "T1 " << t1;
        EXPECT_TRUE(ganz_gesehen(modus, f.zaehler, mal(f.nenner, {1, t1}), f.ziel, schnell_steigen)) << "T1 " << t1;
        break;
      }
    }
    if (ohne_zeile_folgt) {
      ASSERT_GT(z.size(), naechste);
      const std::string& zeile = z[naechste++];
      ASSERT_EQ(zeile.substr(0, ohne_anfang.size()), ohne_anfang);
      ohne_wert_pruefen(zeile.substr(ohne_anfang.size()));
    }
    EXPECT_EQ(z[naechste], "");
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

// ---- The point judged is the point written, and it settles ------------------------------------------------

// A task on one of the loops below, with the vector at the start; the block as it stays read back as a vector;
// the objective of a vector and whether the range shows its whole response (ganz_gesehen, and a filter's own step
// settled to 1 %), by the plain route or a closed form;
// whether the result is written; what else the row checks on the report's lines.
struct punkt_fall {
  const char* name;
  std::function<void()> kreis;
  std::int32_t zustand;
  long double ziel;
  std::vector<long double> start;
  std::function<std::vector<long double>()> block_vektor;
  std::function<long double(const std::vector<long double>&)> ziel_bei;
  std::function<bool(const std::vector<long double>&)> ganz_bei;
  bool geschrieben;
  std::function<void(const std::vector<long double>&, const std::vector<std::string>&)> dazu;
};

// L2: the plant 2/((1 + 3s)(1 + 0.5s)) = 2/(1.5s² + 3.5s + 1) under a PI b (Kr 1, Kp, Ki): R = (Kp·s + Ki)/s,
// closed W to X as F·R·S/(1 + R·S), Z1 to X as S/(1 + R·S) = 2s/(s·Sd + 2·(Kp·s + Ki)).
const polynom l2_sd = {1, 3.5L, 1.5L};
polynom l2_kennlinie(long double kp, long double ki) { return plus(mal({0, 1}, l2_sd), {2 * ki, 2 * kp}); }
// C: the plant 1/(s(1 + s)(1 + 0.5s)) under PI b (1, 0.3, 0.02): W to X (0.3s + 0.02)/(0.5s⁴ + 1.5s³ + s² + 0.3s + 0.02).
const polynom c_zaehler = {0.02L, 0.3L}, c_nenner = {0.02L, 0.3L, 1, 1.5L, 0.5L};

void l2_setzen() {
  pt1_kette_setzen({3, 0.5L});
  block_mit_nullen_setzen(7, 13, {2, 3});
}

std::vector<long double> regler_vektor() { return {block_daten[6].par[2], block_daten[6].par[3]}; }
std::vector<long double> filter_vektor(int n) {
  std::vector<long double> v;
  for (int i = 1; i <= n; ++i) v.push_back(block_daten[5].par[i + 1]);
  return v;
}

// PT2 b 1/(T2²·s² + T1·s + 1): the largest |1 − y(t)| of its own step for 30 <= t <= 300, by the plain route.
long double pt2_eigener_nachlauf(long double t1, long double t2q) { return nachlauf_danach({1}, {1, t1, t2q}); }

TEST_F(OptimumErgebnis, GeschriebenWirdDerBeurteiltePunktUndNurWasAusregelt) {
  const long double dt = 30.0L / 700;
  const std::vector<punkt_fall> faelle = {
      // The runs end at a high gain whose response to Z1 stays inside ±5 % from the first sample on and is well
      // damped; a pull-back along the flat settling time to a barely damped gain must not replace it, nor its
      // ringing refuse the result.
      {"L2, Z1, Ausregelzeit", [] { l2_setzen(); block_mit_nullen_setzen(6, 5, {1, 1.08L, 0.27L}); }, 122, 0.05L,
       {1.08L, 0.27L}, regler_vektor,
       [&](const std::vector<long double>& v) {
         return ziel_aus_proben(4, sprungantwort({0, 2}, l2_kennlinie(v[0], v[1]), dt, 701), 0, dt, 0.05L, {}, true);
       },
       [](const std::vector<long double>& v) { return ganz_gesehen(4, {0, 2}, l2_kennlinie(v[0], v[1]), 0.05L, {}, true); },
       true,
       [](const std::vector<long double>&, const std::vector<std::string>& z) {
         EXPECT_EQ(z[2], "AUSREGELZEIT  VOR OPTIMIERUNG : 14.05714    NACH OPTIMIERUNG : 0.000000");
       }},
      // The overshoot as a function of the filter alone has one exact optimum, T1 = 6.84724934394 (mpmath, the
      // script beside this test): the point judged keeps its digits. Its own step is 1.25 % from its end at t = 30,
      // within the 5 % the overshoot leaves above the final value, and the loop's tail cannot raise the largest
      // value: it is written.
      {"C, Ueberschwingen, PT1", [] {
         einstellregel_rahmen_setzen();
         block_mit_nullen_setzen(7, 3, {1});
         block_mit_nullen_setzen(8, 13, {1, 1});
         block_mit_nullen_setzen(9, 13, {1, 0.5L});
         block_mit_nullen_setzen(6, 5, {1, 0.3L, 0.02L});
         block_mit_nullen_setzen(5, 13, {1, 2});
       }, 201, 0.05L, {2}, [] { return filter_vektor(1); },
       [&](const std::vector<long double>& v) {
         return ziel_aus_proben(3, sprungantwort(c_zaehler, mal(c_nenner, {1, v[0]}), dt, 701), 1, dt, 0.05L, {});
       },
       [&](const std::vector<long double>& v) {
         const std::vector<long double> y = sprungantwort(c_zaehler, mal(c_nenner, {1, v[0]}), dt, 701);
         const long double ueber = *std::max_element(y.begin(), y.end()) - 1;
         return std::exp(-30 / v[0]) <= ueber && ganz_gesehen(3, c_zaehler, mal(c_nenner, {1, v[0]}), 0.05L, {});
       }, true,
       [](const std::vector<long double>& v, const std::vector<std::string>& z) {
         EXPECT_NEAR(static_cast<double>(v[0] / 6.84724934394L), 1, 1e-10);
         EXPECT_EQ(z[5], "OPTIMIERTER KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
       }},
      // PDT1 b (Kr 1, Kp, Kd, T1 0) on 1/(1 + s), Z2 through a disturbance path of gain 1:
      // X = (1 + s)/((1 + Kp) + (1 + Kd)·s) moves from X(0+) = 1/(1 + Kd) to E = 1/(1 + Kp) with the time constant
      // τ = (1 + Kd)/(1 + Kp), so that its samples are E + (X(0+) − E)·e^(−t/τ), and |X(0+) − E|·e^(−30/τ) is how
      // far it still is from E at the end of the range. From Kp = Kd = 0 a large Kd with a tiny Kp only creeps
      // towards E = 1 and stays below 0.3 until t = 30: no result. Kd = 7/3 meets m = 30 % at t = 0+ and settles;
      // the five runs come within 2e-5 of it (3.6e-6 of the target), as the previous search did.
      {"PDT1 b, Z2, groesster Wert", [] {
         pt1_kette_setzen({1});
         block_mit_nullen_setzen(6, 8, {1, 0, 0, 0});
       }, 131, 0.3L, {0, 0}, regler_vektor,
       [](const std::vector<long double>& v) {
         const long double x0 = 1 / (1 + v[1]), e = 1 / (1 + v[0]), tau = (1 + v[1]) / (1 + v[0]);
         long double groesster = -1;
         for (int k = 0; k <= 700; ++k) groesster = std::max(groesster, e + (x0 - e) * std::exp(-k * 30.0L / 700 / tau));
         return (groesster - 0.3L) * (groesster - 0.3L);
       },
       [](const std::vector<long double>& v) {
         // Monotone from X(0+) to E: the whole response's largest value is max(X(0+), E).
         const long double x0 = 1 / (1 + v[1]), e = 1 / (1 + v[0]), tau = (1 + v[1]) / (1 + v[0]);
         long double groesster = -1;
         for (int k = 0; k <= 700; ++k) groesster = std::max(groesster, e + (x0 - e) * std::exp(-k * 30.0L / 700 / tau));
         return std::max(x0, e) <= groesster + 1e-9L;
       }, true,
       [](const std::vector<long double>& v, const std::vector<std::string>&) {
         const long double x0 = 1 / (1 + v[1]), e = 1 / (1 + v[0]);
         EXPECT_LE(std::fabs(std::max(x0, e) - 0.3L), 3.6e-6L) << "Kp " << v[0] << ", Kd " << v[1];
       }},
  };
  for (const punkt_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.kreis();
    ziel_ueberschwingen_anteil = ziel_regelfehler_anteil = ziel_eps_anteil = f.ziel;
    vorbereiten(f.zustand);
    const Tbyte modus = opt_modus_der_aufgabe(f.zustand);
    fuenf_laeufe(modus);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 8u);
    std::vector<long double> beurteilt;
    for (long i = 1; i <= opt_anzahl; ++i) beurteilt.push_back(opt_vektor[i]);
    const std::vector<long double> block = f.block_vektor();
    const long double am_start = f.ziel_bei(f.start);
    if (f.geschrieben) {
      // The block holds the point judged, to the digits a data set keeps.
      ASSERT_EQ(block.size(), beurteilt.size());
      for (std::size_t i = 0; i < block.size(); ++i) EXPECT_LE(std::fabs(block[i] - beurteilt[i]), 1e-14L * std::fabs(beurteilt[i]));
      EXPECT_LT(f.ziel_bei(block), am_start * (1 - 1e-9L));
      EXPECT_TRUE(f.ganz_bei(block));
    } else {
      EXPECT_EQ(block, f.start);
      EXPECT_LT(f.ziel_bei(beurteilt), am_start * (1 - 1e-9L));
      EXPECT_FALSE(f.ganz_bei(beurteilt));
      const std::string nicht = " IST IM ZEITBEREICH NICHT GANZ ZU SEHEN :  ";
      EXPECT_NE(z[z.size() - 3].find(nicht), std::string::npos) << z[z.size() - 3];
    }
    f.dazu(beurteilt, z);
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

TEST_F(OptimumErgebnis, ErzeugteAufgabenSchreibenNurDenBeurteiltenAusgeregeltenPunkt) {
  // Generated tasks (fixed seed; ZADOV_OPT_FAELLE sets the count, ZADOV_OPT_SAAT the seed): PI b (Kr 1, Kp, Ki) on
  // 1/((1 + T1·s)(1 + T2·s)), closed W to X as F·(Kp·s + Ki)/(s·Sd + Kp·s + Ki) and Z1 to X as s/(s·Sd + Kp·s + Ki),
  // the tasks 111, 112, 122, 201 and 202, a PT1 filter for the last two. Whatever the runs find: a block that
  // changed holds the point the report judged (opt_vektor), strictly better than the start and settled by the
  // plain route (the loop's response and the filter's own step 1 − e^(−t/T1) within 1 % after t = 30), a filter
  // better than none; a block that did not change is the start, to its digits.
  const char* anzahl_text = std::getenv("ZADOV_OPT_FAELLE");
  const char* saat_text = std::getenv("ZADOV_OPT_SAAT");
  const int anzahl = anzahl_text != nullptr ? std::atoi(anzahl_text) : 40;
  std::srand(saat_text != nullptr ? static_cast<unsigned>(std::atoi(saat_text)) : 85u);
  const auto zufall = [](long double von, long double bis) {
    return von * std::pow(bis / von, static_cast<long double>(std::rand()) / RAND_MAX);
  };
  const std::int32_t aufgaben[5] = {111, 112, 122, 201, 202};
  const long double dt = 30.0L / 700;
  for (int n = 0; n < anzahl; ++n) {
    const long double ta = zufall(0.2L, 3), tb = zufall(0.2L, 3), kp = zufall(0.3L, 3), ki = zufall(0.05L, 1),
                      tf = zufall(0.2L, 3);
    const std::int32_t zustand = aufgaben[std::rand() % 5];
    SCOPED_TRACE(testing::Message() << "Fall " << n << ": T " << static_cast<double>(ta) << ", " << static_cast<double>(tb)
                                    << ", Kp " << static_cast<double>(kp) << ", Ki " << static_cast<double>(ki)
                                    << ", Filter " << static_cast<double>(tf) << ", Aufgabe " << zustand);
    SetUp();
    pt1_kette_setzen({ta, tb});
    block_mit_nullen_setzen(6, 5, {1, kp, ki});
    if (zustand > 200) block_mit_nullen_setzen(5, 13, {1, tf});
    ziel_ueberschwingen_anteil = ziel_eps_anteil = 0.05L;
    vorbereiten(zustand);
    if (!opt_aufgabe_unmoeglich().empty()) continue;
    const Tbloecke vorher = block_daten;
    const Tbyte modus = opt_modus_der_aufgabe(zustand);
    fuenf_laeufe(modus);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 7u);
    const polynom sd = mal({1, ta}, {1, tb});
    const auto antwort = [&](long double p, long double i, long double t1) {
      const polynom kennlinie = plus(mal({0, 1}, sd), {i, p});
      if (zustand == 122) return std::make_pair(polynom{0, 1}, kennlinie);
      return std::make_pair(polynom{i, p}, t1 > 0 ? mal(kennlinie, {1, t1}) : kennlinie);
    };
    const auto ziel_bei = [&](long double p, long double i, long double t1) {
      const auto [zaehler, nenner] = antwort(p, i, t1);
      return ziel_aus_proben(modus, sprungantwort(zaehler, nenner, dt, 701), zaehler[0] / nenner[0], dt, 0.05L, {},
                             zustand == 122);
    };
    const bool regler_aufgabe = zustand < 200;
    const long double t1_start = regler_aufgabe ? 0 : tf;
    const long double p = block_daten[6].par[2], i = block_daten[6].par[3], t1 = regler_aufgabe ? 0 : block_daten[5].par[2];
    const bool geschrieben = !(block_daten == vorher);
    if (!geschrieben) continue;
    if (regler_aufgabe) {
      EXPECT_LE(std::fabs(p - opt_vektor[1]), 1e-14L * std::fabs(opt_vektor[1]));
      EXPECT_LE(std::fabs(i - opt_vektor[2]), 1e-14L * std::fabs(opt_vektor[2]));
    } else {
      EXPECT_LE(std::fabs(t1 - opt_vektor[1]), 1e-14L * std::fabs(opt_vektor[1]));
      EXPECT_LE(std::exp(-30 / t1), 0.01L) << "T1 " << t1;
      EXPECT_LT(ziel_bei(p, i, t1), ziel_bei(p, i, 0) * (1 - 1e-9L)) << "T1 " << t1;
    }
    EXPECT_LT(ziel_bei(p, i, t1), ziel_bei(kp, ki, t1_start) * (1 - 1e-9L)) << "Kp " << p << ", Ki " << i << ", T1 " << t1;
    const auto [zaehler, nenner] = antwort(p, i, t1);
    EXPECT_TRUE(ganz_gesehen(modus, zaehler, nenner, 0.05L, {}, zustand == 122)) << "Kp " << p << ", Ki " << i << ", T1 " << t1;
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// ---- A filter that rings, a scheme met at the start ---------------------------------------------------------

TEST_F(OptimumErgebnis, KlingendesFilterWirdNichtAlsErfolgGeschrieben) {
  // A PT2 b filter 1/(1 + T1·s + T2²·s²) of small damping T1/(2·√T2²) rings in its own step long after the loop's
  // response has settled (the loop filters the ringing out of X): better on the scheme than the start, it is
  // still no result to write back. The loops, closed W to X without the filter:
  // - PID b (1, 1, 0.2, 0.5) on 1/((1 + s)(1 + 0.5s)(1 + 0.25s)(1 + 0.125s)): (0.5s² + s + 0.2)/(s·a(s) + 0.5s² +
  //   s + 0.2), a(s) the plant's denominator, the filter (1, 1, 0.25) at the start (a double pole at −2); the
  //   filter T1 = 7.75656e-8, T2² = 5.07882e-4, damping 1.72e-6, poles −7.6e-5 ± 44.37j;
  // - L2 (PI b 1, 0.6, 0.15), the filter (1, 1.2, 0.5) at the start; the filter T1 = 4.82078e-4, T2² = 0.002081762,
  //   damping 5.3e-3, whose own step still rings by ±4 % at t = 27.
  struct fall {
    const char* name;
    std::function<void()> kreis;
    polynom zaehler, nenner;
    long double t1_start, t2q_start, t1, t2q;
    bool kreis_klingt;  // the ringing reaches X too
  };
  const std::vector<fall> faelle = {
      {"PID b auf vier PT1", [] {
         pt1_kette_setzen({1, 0.5L, 0.25L, 0.125L});
         block_mit_nullen_setzen(6, 9, {1, 1, 0.2L, 0.5L});
       }, {0.2L, 1, 0.5L}, {0.2L, 2, 2.375L, 1.09375L, 0.234375L, 0.015625L}, 1, 0.25L, 7.75656e-8L, 5.07882e-4L,
       true},
      {"L2", [] {
         l2_setzen();
         block_mit_nullen_setzen(6, 5, {1, 0.6L, 0.15L});
       }, {0.3L, 1.2L}, l2_kennlinie(0.6L, 0.15L), 1.2L, 0.5L, 4.82078e-4L, 0.002081762L, false},
  };
  const long double dt = 30.0L / 700;
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.kreis();
    block_mit_nullen_setzen(5, 15, {1, f.t1_start, f.t2q_start});
    schema_setzen(schnell_steigen);
    vorbereiten(203);
    const auto schema_bei = [&](long double t1, long double t2q) {
      return ziel_aus_proben(5, sprungantwort(f.zaehler, mal(f.nenner, {1, t1, t2q}), dt, 701), 1, dt, 0, schnell_steigen);
    };
    ASSERT_LT(schema_bei(f.t1, f.t2q), schema_bei(f.t1_start, f.t2q_start));
    // The filter's own step has not settled by t = 30; the loop's response either.
    ASSERT_EQ(nachlauf_danach(f.zaehler, mal(f.nenner, {1, f.t1, f.t2q})) > 0.01L, f.kreis_klingt);
    opt_vektor[1] = f.t1;
    opt_vektor[2] = f.t2q;
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 10u);
    EXPECT_EQ(block_daten[5].typ, 15);
    EXPECT_EQ(block_daten[5].par[2], f.t1_start);
    EXPECT_EQ(block_daten[5].par[3], f.t2q_start);
    EXPECT_EQ(z[5], "UNVERÄNDERTE KENNWERTE DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
    EXPECT_EQ(z[6], "          T1  =  " + zahl_format_waehlen(f.t1_start));
    EXPECT_EQ(z[7], "          T2² = " + zahl_format_waehlen(f.t2q_start));
    // Where the ringing that reaches X stays within the last markers' levels, the range shows the whole scheme's
    // sum, and only the filter's own step is the reason: it rings beyond the 3 % the lower markers leave below
    // its end. Else the loop's response is.
    const bool ganz = ganz_gesehen(5, f.zaehler, mal(f.nenner, {1, f.t1, f.t2q}), 0, schnell_steigen);
    // The envelope e^(−ζωn·t)/√(1 − ζ²) of the filter's own ringing at t = 30 (ζ = T1/(2√T2²), ωn = 1/√T2²).
    const long double wn = 1 / std::sqrt(f.t2q), zeta = f.t1 * wn / 2;
    ASSERT_GT(std::exp(-zeta * wn * 30) / std::sqrt(1 - zeta * zeta), 0.03L);
    const std::string klingt = ganz ? "DER EIGENE SPRUNG DES GEFUNDENEN FÜHRUNGS-FILTERS  ( FEHLER-QUADRATSUMME = "
                                    : "DAS GEFUNDENE ERGEBNIS  ( FEHLER-QUADRATSUMME = ";
    EXPECT_EQ(z[8].substr(0, klingt.size()), klingt) << z[8];
    if (ganz) {
      EXPECT_NE(z[8].find("  IST BIS ZUM ENDE DES ZEITBEREICHS NICHT SO NAHE AN SEINEM ENDWERT WIE DIE VORGABE VERLANGT :  "),
                std::string::npos) << z[8];
    }
    const std::string wert = z[8].substr(klingt.size());
    EXPECT_NEAR(std::strtod(wert.c_str(), nullptr) / static_cast<double>(schema_bei(f.t1, f.t2q)), 1, 1e-5) << z[8];
    const std::string bleibt = " :  DAS FILTER BLEIBT, WIE ES WAR.";
    EXPECT_EQ(z[8].substr(z[8].size() - bleibt.size()), bleibt);
    EXPECT_EQ(z[9], "EIN LÄNGERER ZEITBEREICH ZEIGT DIE GANZE SPRUNGANTWORT;  DANN DIE OPTIMIERUNG NOCHMALS STARTEN.");

    // The five runs from the start: what they write back is better than the start and than no filter, and
    // its own step settles.
    SetUp();
    f.kreis();
    block_mit_nullen_setzen(5, 15, {1, f.t1_start, f.t2q_start});
    schema_setzen(schnell_steigen);
    vorbereiten(203);
    fuenf_laeufe(5);
    (void)opt_ergebnis_text();
    const extended f1 = block_daten[5].par[2], f2 = block_daten[5].par[3];
    if (f1 != f.t1_start || f2 != f.t2q_start) {
      EXPECT_LE(pt2_eigener_nachlauf(f1, f2), 0.03L) << "T1 " << f1 << ", T2² " << f2;
      EXPECT_LT(schema_bei(f1, f2), schema_bei(f.t1_start, f.t2q_start));
      EXPECT_LT(schema_bei(f1, f2), ziel_aus_proben(5, sprungantwort(f.zaehler, f.nenner, dt, 701), 1, dt, 0, schnell_steigen));
    }
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  }
}

TEST_F(OptimumErgebnis, SchonEingehaltenesSchemaSagtEsInEinerZeile) {
  // P 1 on 1/((1 + s)(1 + 2s)): the response runs from 0 to 0.5142 (ζ = 0.75, 2.84 % above 0.5), inside a
  // scheme of −1 … 1 everywhere, with a PT1 filter 0.5 before it as well. The screen runs no search then; the
  // report says in one line that the start already meets the scheme, and the block stays.
  for (const std::int32_t zustand : {113, 203}) {
    SCOPED_TRACE(zustand);
    SetUp();
    pt1_kette_setzen({1, 2});
    if (zustand == 203) block_mit_nullen_setzen(5, 13, {1, 0.5L});
    schema_setzen({{0, 6, 12, 18, 24, 30}, {1, 1, 1, 1, 1, 1}, {0, 6, 12, 18, 24, 30}, {-1, -1, -1, -1, -1, -1}});
    vorbereiten(zustand);
    const Tbloecke bloecke = block_daten;
    std::uint16_t aufrufe = 0;
    ASSERT_EQ(zielfunktion(5, aufrufe), 0);
    const std::vector<std::string> z = zeilen(opt_ergebnis_text());
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[z.size() - 2], std::string("DIE VORGABEN IM TOLERANZSCHEMA WERDEN SCHON MIT DEN START-WERTEN EINGEHALTEN :  ") +
                                   (zustand == 113 ? "DER REGLER BLEIBT, WIE ER WAR." : "DAS FILTER BLEIBT, WIE ES WAR."));
    EXPECT_EQ(z[z.size() - 3].find("VERBESSERT"), std::string::npos);
    // Nothing was optimised: the block's values are headed as unchanged.
    EXPECT_EQ(z[5], zustand == 113 ? "UNVERÄNDERTER PARAMETER DES   P- REGLERS :      "
                                   : "UNVERÄNDERTER KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
    EXPECT_EQ(block_daten, bloecke);
  }
}

}  // namespace
