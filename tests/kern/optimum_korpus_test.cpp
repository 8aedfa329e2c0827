// The optimiser's menu tasks on the corpus of ordinary loops (tests/korpus/optimum): each task run through the
// core routines the menu calls, in a fresh program state, and the block as it stays judged by the corpus's rules
// against a step response rebuilt here: the closed loop from the block formulas, stepped exactly on the task's
// grid and continued past the end of the range until every mode has decayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "tests/gemeinsam/korpus_tabelle.h"
#include "tests/gemeinsam/matrix_exponential.h"
#include "tests/gemeinsam/polynom_rechnung.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// ---- The corpus file -------------------------------------------------------------------------------------

using zeile_t = std::map<std::string, std::string>;

using zadov::test::korpus_teilen;

std::vector<zeile_t> faelle_lesen() { return zadov::test::korpus_tabelle("optimum"); }

// A decimal as the block dialog reads it.
extended zahl(const std::string& text) {
  const zahl_eingabe z = zahl_lesen(text);
  EXPECT_EQ(z.ergebnis, eingabe_ergebnis::ok) << text;
  return z.wert;
}

std::vector<extended> zahlen(const std::string& text) {
  std::vector<extended> werte;
  for (const std::string& t : korpus_teilen(text, ',')) werte.push_back(zahl(t));
  return werte;
}

// ---- The rebuild: closed loop from the block formulas ---------------------------------------------------

using zadov::test::polynome::mal;
using zadov::test::polynome::plus;
using zadov::test::polynome::polynom;

void kuerzen(polynom& p) {
  while (p.size() > 1 && p.back() == 0) p.pop_back();
}

struct bruch {
  polynom z{1}, n{1};
};

bruch mal(const bruch& a, const bruch& b) { return {mal(a.z, b.z), mal(a.n, b.n)}; }

// The transfer function of a block of the catalogue from its parameters; false for a type this test does not know.
bool block_formel(const Tblock_daten& b, bruch& f) {
  const auto& k = b.par;
  const long double p1 = k[1], p2 = k[2], p3 = k[3], p4 = k[4];
  switch (b.typ) {
    case 1: f = {{1}, {1}}; return true;
    case 2: f = {{p1}, {1}}; return true;
    case 3: f = {{p1}, {0, 1}}; return true;
    case 4: f = {{p1, p1 * p2}, {0, p2}}; return true;                              // Kp(1 + Tn s)/(Tn s)
    case 5: f = {{p1 * p3, p1 * p2}, {0, 1}}; return true;                          // Kr(Kp + Ki/s)
    case 7: f = {{p1, p1 * p2}, {1, p3}}; return true;                              // Kp(1 + Tv s)/(1 + T1 s)
    case 8: f = {{p1 * p2, p1 * p3}, {1, p4}}; return true;                         // Kr(Kp + Kd s)/(1 + T1 s)
    case 9: f = {{p1 * p3, p1 * p2, p1 * p4}, {0, 1}}; return true;                 // Kr(Kp + Ki/s + Kd s)
    case 10: f = {mal({p1, p1 * p3}, {1, p2}), {0, p2}}; return true;               // Kp(1 + Tv s)(1 + Tn s)/(Tn s)
    case 13: f = {{p1}, {1, p2}}; return true;
    case 14: f = {{p1}, mal({1, p2}, {1, p3})}; return true;
    case 15: f = {{p1}, {1, p2, p3}}; return true;
    case 16: f = {{p1}, {1, 2 * p3 / p2, 1 / (p2 * p2)}}; return true;             // 1 + 2D/Wo s + s²/Wo²
    case 20: f = {{1, -p1, p2}, {1, p1, p2}}; return true;
    default: return false;
  }
}

// The closed loop from input eingang (1 W, 2 Z1 at the plant's input, 3 Z2 at its output) to X, F the filter
// (block 5), R the controller (block 6), S the plant (blocks 7 … 10).
bool geschlossener_kreis(int eingang, bruch& g) {
  bruch f, r, s;
  if (!block_formel(block_daten[5], f) || !block_formel(block_daten[6], r)) return false;
  for (long nr = 7; nr <= 10; ++nr) {
    bruch b;
    if (!block_formel(block_daten[nr], b)) return false;
    s = mal(s, b);
  }
  const polynom kennlinie = plus(mal(r.n, s.n), mal(r.z, s.z));
  if (eingang == 1) g = {mal(f.z, mal(r.z, s.z)), mal(f.n, kennlinie)};
  if (eingang == 2) g = {mal(s.z, r.n), kennlinie};
  if (eingang == 3) g = {mal(r.n, s.n), kennlinie};
  kuerzen(g.z);
  kuerzen(g.n);
  return g.z.size() <= g.n.size();
}

// ---- The rebuild: the step response on the grid continued past the range --------------------------------

using zadov::test::matrizen::exponential;
using zadov::test::matrizen::matrix;
using zadov::test::matrizen::norm;
using zadov::test::matrizen::produkt;

using zadov::test::polynome::komplex;
using zadov::test::polynome::wert_bei;

// The roots of p (degree >= 1) by the Weierstrass (Durand–Kerner) iteration, then Newton steps.
std::vector<komplex> wurzeln(const polynom& p) {
  const std::size_t n = p.size() - 1;
  std::vector<komplex> z(n);
  for (std::size_t i = 0; i < n; ++i) z[i] = std::pow(komplex(0.4L, 0.9L), static_cast<long double>(i));
  for (int schritt = 0; schritt < 2000; ++schritt)
    for (std::size_t i = 0; i < n; ++i) {
      komplex q = p[n];
      for (std::size_t j = 0; j < n; ++j)
        if (j != i) q *= z[i] - z[j];
      z[i] -= wert_bei(p, z[i]) / q;
    }
  return z;
}

// For t >= t0: |y(t) − E| <= Σ |r_i|·e^(Re p_i·t0), the residues r_i = N(p_i)/(p_i·D'(p_i)) of G(s)/s at the
// simple poles of G (every pole decaying); infinity where a pole is repeated or does not decay.
long double modale_schranke(const bruch& g, long double t0) {
  polynom ableitung;
  for (std::size_t i = 1; i < g.n.size(); ++i) ableitung.push_back(static_cast<long double>(i) * g.n[i]);
  long double summe = 0;
  for (const komplex p : wurzeln(g.n)) {
    const komplex d = wert_bei(ableitung, p);
    if (p.real() >= 0 || std::abs(d) < 1e-12L * std::abs(wert_bei(g.n, komplex(1, 0)))) return INFINITY;
    summe += std::abs(wert_bei(g.z, p) / (p * d)) * std::exp(p.real() * t0);
  }
  return summe;
}

// The unit-step response of g on t_k = k·dt: the samples of the range (k < punkte), the samples after it until
// every mode has decayed by 1e-14 (the smallest 2^j with ‖A_d^(2^j)‖ <= 1e-14), and the final value g(0). Where
// that takes more than 2^16 samples (a mode that decays slowly, or one the output does not see), the samples go
// on to 2^16 and the modal bound at their end covers what follows. The companion form x' = A x + b u,
// y = c x + d u is stepped exactly by exp([[A, b], [0, 0]]·dt), which holds the transition and the integral of
// the input over a step.
struct antwort {
  std::vector<long double> bereich, danach;
  long double endwert = 0;
  long double schranke_danach = 0;  // bounds |y − E| beyond the last sample
  bool abgeklungen = false;
};

antwort sprungantwort(const bruch& g, long double dt, int punkte) {
  antwort a;
  const std::size_t n = g.n.size() - 1;
  const long double an = g.n[n];
  a.endwert = g.z[0] / g.n[0];
  const long double d = g.z.size() == g.n.size() ? g.z[n] / an : 0;
  polynom rest = g.z;
  rest.resize(n + 1, 0);
  for (std::size_t j = 0; j <= n; ++j) rest[j] -= d * g.n[j];
  matrix m(n + 1, std::vector<long double>(n + 1, 0));
  for (std::size_t i = 0; i + 1 < n; ++i) m[i][i + 1] = dt;
  for (std::size_t j = 0; j < n; ++j) m[n - 1][j] = -g.n[j] / an * dt;
  m[n - 1][n] = dt;
  const matrix e = exponential(m);
  matrix ad(n, std::vector<long double>(n, 0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) ad[i][j] = e[i][j];
  long double weiter = 0;
  matrix p = ad;
  for (int j = 0; j <= 16; ++j) {
    if (norm(p) <= 1e-14L) {
      weiter = std::ldexp(1.0L, j);
      a.abgeklungen = true;
      break;
    }
    p = produkt(p, p);
  }
  std::vector<long double> x(n, 0), neu(n, 0);
  const long double alle = punkte + (a.abgeklungen ? weiter : std::ldexp(1.0L, 16));
  for (long k = 0; k < alle; ++k) {
    long double y = d;
    for (std::size_t j = 0; j < n; ++j) y += rest[j] / an * x[j];
    (k < punkte ? a.bereich : a.danach).push_back(y);
    for (std::size_t i = 0; i < n; ++i) {
      long double s = e[i][n];
      for (std::size_t j = 0; j < n; ++j) s += e[i][j] * x[j];
      neu[i] = s;
    }
    x.swap(neu);
  }
  if (!a.abgeklungen) {
    a.schranke_danach = modale_schranke(g, dt * (alle - 1));
    a.abgeklungen = std::isfinite(a.schranke_danach);
  }
  return a;
}

// ---- The objectives of the corpus on the rebuilt samples ------------------------------------------------

struct schema_t {
  std::vector<long double> t_oben, y_oben, t_unten, y_unten;
};

bool linie(const std::vector<long double>& t, const std::vector<long double>& y, long double x, long double& v) {
  for (int j = 4; j >= 0; --j)
    if (t[j] <= x && x <= t[j + 1]) {
      v = t[j + 1] == t[j] ? y[j + 1] : y[j] + (y[j + 1] - y[j]) * (x - t[j]) / (t[j + 1] - t[j]);
      return true;
    }
  return false;
}

// A band edge is crossed only beyond this: the rebuild's samples carry rounding of about 1e-15.
constexpr long double band_rundung = 1e-10L;

struct aufgabe_t {
  int zustand = 0, modus = 0;
  long double ziel = 0;  // the target as a share (ü, m or eps)
  long double t_max = 0;
  int punkte = 0;
  schema_t schema;
  long double mitte() const { return (zustand / 10) % 10 == 1 || zustand > 200 ? 1 : 0; }
};

// The objective as the report shows it: the deviation |ü − ü_soll| or |max − m|, the settling time (2·t_max when
// the last sample is outside the band), the scheme's sum of squared violations.
long double ziel_wert(const aufgabe_t& a, const antwort& y) {
  const std::vector<long double>& w = y.bereich;
  const long double dt = a.t_max / (a.punkte - 1);
  if (a.modus == 3) {
    const long double m = *std::max_element(w.begin(), w.end());
    if (a.zustand == 121 || a.zustand == 131) return std::fabs(m - a.ziel);
    return std::fabs((m - y.endwert) / y.endwert - a.ziel);
  }
  if (a.modus == 4) {
    long double zeit = 0;
    for (std::size_t k = 0; k < w.size(); ++k)
      if (std::fabs(w[k] - a.mitte()) > a.ziel + band_rundung)
        zeit = k + 1 == w.size() ? 2 * a.t_max : dt * static_cast<long double>(k + 1);
    return zeit;
  }
  long double summe = 0, v = 0;
  for (std::size_t k = 0; k < w.size(); ++k) {
    const long double t = dt * static_cast<long double>(k);
    if (linie(a.schema.t_unten, a.schema.y_unten, t, v) && v > w[k]) summe += (v - w[k]) * (v - w[k]);
    if (linie(a.schema.t_oben, a.schema.y_oben, t, v) && v < w[k]) summe += (v - w[k]) * (v - w[k]);
  }
  return summe;
}

// Settled over the whole horizon: the objective of the range is that of the grid continued to infinity. Empty
// when settled, else what the tail does.
std::string nicht_ausgeregelt(const aufgabe_t& a, const antwort& y) {
  if (!y.abgeklungen) return "the rebuild's modal bound does not hold (a repeated or undamped pole)";
  std::vector<long double> spaeter = y.danach;
  spaeter.push_back(y.endwert);
  spaeter.push_back(y.endwert + y.schranke_danach);
  spaeter.push_back(y.endwert - y.schranke_danach);
  const long double toleranz = 1e-6L * std::max(1.0L, std::fabs(y.endwert));
  std::ostringstream grund;
  grund.precision(10);
  if (a.modus == 3) {
    const long double m = *std::max_element(y.bereich.begin(), y.bereich.end());
    const long double s = *std::max_element(spaeter.begin(), spaeter.end());
    if (s > m + toleranz) grund << "after t_max the response reaches " << s << " above the range's largest " << m;
  } else if (a.modus == 4) {
    for (long double v : spaeter)
      if (std::fabs(v - a.mitte()) > a.ziel + band_rundung) {
        grund << "after t_max a sample " << v << " lies outside the band";
        break;
      }
  } else {
    const long double oben = a.schema.y_oben[5], unten = a.schema.y_unten[5];
    for (long double v : spaeter)
      if (v > oben + toleranz || v < unten - toleranz) {
        grund << "after t_max a sample " << v << " leaves the last markers' levels " << unten << " … " << oben;
        break;
      }
  }
  return grund.str();
}

// ---- The report ------------------------------------------------------------------------------------------

// The number after "text" in the report, or the 2·t_max that "BAND NICHT ERREICHT" stands for; NaN when absent.
long double wert_nach(const std::string& bericht, const std::string& text, long double t_max) {
  const std::size_t stelle = bericht.find(text);
  if (stelle == std::string::npos) return std::nan("");
  std::string rest = bericht.substr(stelle + text.size());
  const std::size_t gleich = rest.find("= ");
  if (gleich == std::string::npos) return std::nan("");
  rest = rest.substr(gleich + 2);
  if (rest.rfind("BAND NICHT ERREICHT", 0) == 0) return 2 * t_max;
  std::replace(rest.begin(), rest.end(), ',', '.');
  return std::strtold(rest.c_str(), nullptr);
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

const std::string ohne_filter_zeile = "OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) IST DER ZIELWERT EBENSO GUT ODER BESSER :  ";

// ---- One case as the menu runs it -------------------------------------------------------------------------

class OptimumKorpus : public optimum_test {
 protected:
  // The task as the menu prepares and starts it; false, with the reason, where it is refused before or during
  // the runs.
  // With ergebnis, the runs are replaced by their result: that vector, with its value as the runs leave it.
  static bool menue_lauf(const aufgabe_t& a, std::string& bericht, std::string& grund,
                         const Topt_vektor* ergebnis = nullptr) {
    opt_zustand = a.zustand;
    kreis_geschlossen = 1;
    var_block = 0;
    var_parameter = 0;
    fuehrungsfilter_sichern();
    regler_sichern();
    sprungeingang_setzen();
    teilbild_aktiv = 0;
    eingang_nr = a.zustand > 200 ? 1 : static_cast<Tbyte>((a.zustand / 10) % 10);
    ausgang_nr = 4;
    opt_modus = 1;
    {
      const befund_sammlung still;
      wert_min = konst_1e100;
      wert_max = -konst_1e100;
      if (!kurve_auswerten(Tkurven_art::zeit, 1).ok()) return (grund = "start curve failed", false);
    }
    if (!opt_stabil_pruefen(true)) return (grund = "start loop unstable", false);
    opt_gelaufen = 0;
    if (a.zustand < 200)
      regler_vektor_aufbauen(opt_anzahl);
    else
      fuefi_vektor_aufbauen(opt_anzahl);
    const std::string unmoeglich = opt_aufgabe_unmoeglich();
    if (!unmoeglich.empty()) return (grund = "refused: " + unmoeglich, false);
    opt_modus = static_cast<Tbyte>(a.modus);
    bool laufen = true;
    if (a.modus == 5) {
      for (int k = 1; k <= 6; ++k) {
        toleranz_marken.marken_t_oben[k] = a.schema.t_oben[k - 1];
        toleranz_marken.marken_y_oben[k] = a.schema.y_oben[k - 1];
        toleranz_marken.marken_t_unten[k] = a.schema.t_unten[k - 1];
        toleranz_marken.marken_y_unten[k] = a.schema.y_unten[k - 1];
      }
      marken_geraden_berechnen();
      std::uint16_t eigene = 0;
      laufen = zielfunktion(5, eigene) != 0;
    } else {
      opt_wert_vorher = zielfunktion(opt_modus, opt_aufrufe);
      if (opt_wert_vorher >= opt_kein_wert) return (grund = "start has no value", false);
    }
    if (ergebnis != nullptr) {
      opt_vektor = *ergebnis;
      std::uint16_t ungezaehlt = 0;
      opt_wert_aktuell = zielfunktion(opt_modus, ungezaehlt);
      laufen = false;
    }
    for (int lauf = 1; laufen && lauf <= 5; ++lauf) {
      bool stabil = false;
      opt_verfahren(opt_anzahl, opt_modus, stabil);
      if (!stabil) return (grund = "run " + std::to_string(lauf) + " ended unstable", false);
    }
    opt_gelaufen = 1;
    bericht = opt_ergebnis_text();
    return true;
  }
};

// The verdict on one case: empty when every rule holds, else what was expected and what came.
std::string fall_urteilen(const zeile_t& f, const aufgabe_t& a, const Tblock_daten& regler_getippt,
                          const Tblock_daten& filter_getippt, const std::string& bericht) {
  std::ostringstream fehler;
  fehler.precision(10);
  const bool regler_aufgabe = a.zustand < 200;
  const bool geschrieben = regler_aufgabe ? !(block_daten[6] == regler_getippt) : !(block_daten[5] == filter_getippt);
  const bool anderer_block = regler_aufgabe ? !(block_daten[5] == filter_getippt) : !(block_daten[6] == regler_getippt);
  if (anderer_block) fehler << "expected the other block as typed, came it changed; ";
  const long double start = std::strtold(f.at("start_wert").c_str(), nullptr);
  const std::string klasse = f.at("klasse");
  bruch g;
  if (!geschlossener_kreis(a.zustand > 200 ? 1 : (a.zustand / 10) % 10, g)) return "rebuild: unknown block type";
  const antwort y = sprungantwort(g, a.t_max / (a.punkte - 1), a.punkte);
  const long double wert = ziel_wert(a, y);
  if (geschrieben) {
    // (1) settled over the whole horizon and no worse than the start.
    const std::string tail = nicht_ausgeregelt(a, y);
    if (!tail.empty()) {
      const Tblock_daten& b = block_daten[regler_aufgabe ? 6 : 5];
      fehler << "(1) expected a written result settled over the whole horizon, came type " << int(b.typ) << " (";
      for (long j = 1; j <= b.anzahl; ++j) fehler << (j > 1 ? ", " : "") << static_cast<double>(b.par[j]);
      fehler << "): " << tail << "; ";
    }
    const long double grenze = a.modus == 4 ? start + 1e-9L : start * (1 + 1e-9L) + 1e-9L;
    if (!(wert <= grenze)) fehler << "(1) expected the written value at most the start's " << start << ", came " << wert << "; ";
  }
  const std::string verdikt = [&] {
    const std::vector<std::string> z = zeilen(bericht);
    return z.size() >= 2 ? z[z.size() - 2] : std::string();
  }();
  if (klasse == "verbesserbar" && !geschrieben) {
    // (2) kept only for a reason the runs give: nothing better, no filter does as well, a data set's limit.
    const bool grund_ok = enthaelt(bericht, "DIE OPTIMIERUNG HAT DEN ZIELWERT NICHT VERBESSERT") ||
                          enthaelt(bericht, ohne_filter_zeile) ||
                          enthaelt(bericht, "ERGIBT SICH OHNE FÜHRUNGS-FILTER") ||
                          enthaelt(bericht, "EIN DATENSATZ KÖNNTE DIESE WERTE NICHT AUFNEHMEN");
    if (!grund_ok || enthaelt(bericht, "NICHT AUF 1 % AUSGEREGELT") || enthaelt(bericht, "NICHT AB"))
      fehler << "(2) expected a settled improvement (the reference reaches " << f.at("ref_bester") << " from "
             << start << ") or the start kept for a reason of the runs, came the start kept: " << verdikt << "; ";
  }
  if (klasse == "ohne_filter") {
    const long double ohne = std::strtold(f.at("ohne_filter").c_str(), nullptr);
    const long double genannt = wert_nach(bericht, ohne_filter_zeile, a.t_max);
    const bool wert_ok = a.modus == 4 ? std::fabs(genannt - ohne) <= 1e-4L
                                      : std::fabs(genannt - ohne) <= 1e-3L * std::max(ohne, 1e-300L);
    const bool bleibt = !geschrieben && !std::isnan(genannt) && wert_ok;
    const bool besser = geschrieben && wert < ohne && nicht_ausgeregelt(a, y).empty();
    const bool schema_null = geschrieben && a.modus == 5 && wert == 0 && ohne == 0;
    if (!bleibt && !besser && !schema_null)
      fehler << "(3) expected the filter kept with the no-filter line naming " << ohne << ", or a settled filter better"
             << " than none, came " << (geschrieben ? "a filter of value " : "the filter kept with ")
             << (geschrieben ? std::to_string(static_cast<double>(wert)) : verdikt) << "; ";
  }
  if (klasse == "start_erfuellt" && geschrieben) fehler << "expected the block as typed, came it changed; ";
  if (klasse == "geschrieben" && !geschrieben)
    fehler << "expected a settled improvement written, came the start kept: " << verdikt << "; ";
  return fehler.str();
}

// The rebuild itself against the corpus's start: the value and the settled flag computed outside the program.
std::string start_pruefen(const zeile_t& f, const aufgabe_t& a) {
  bruch g;
  if (!geschlossener_kreis(a.zustand > 200 ? 1 : (a.zustand / 10) % 10, g)) return "rebuild: unknown block type";
  const antwort y = sprungantwort(g, a.t_max / (a.punkte - 1), a.punkte);
  const long double wert = ziel_wert(a, y), soll = std::strtold(f.at("start_wert").c_str(), nullptr);
  const long double toleranz = a.modus == 4 ? 1e-9L : a.modus == 3 ? 1e-7L : 1e-7L * std::max(soll, 1e-12L);
  std::ostringstream fehler;
  fehler.precision(12);
  if (!(std::fabs(wert - soll) <= toleranz)) fehler << "rebuilt start value " << wert << ", corpus " << soll << "; ";
  if (nicht_ausgeregelt(a, y).empty() != (f.at("start_ausgeregelt") == "1"))
    fehler << "rebuilt start settled " << nicht_ausgeregelt(a, y).empty() << ", corpus " << f.at("start_ausgeregelt") << "; ";
  return fehler.str();
}

aufgabe_t aufgabe_lesen(const zeile_t& f) {
  aufgabe_t a;
  a.zustand = std::atoi(f.at("aufgabe").c_str());
  a.modus = opt_modus_der_aufgabe(a.zustand);
  a.t_max = zahl(f.at("t_max"));
  a.punkte = std::atoi(f.at("punkte").c_str());
  if (f.at("ziel_prozent") != "-") a.ziel = zahl(f.at("ziel_prozent")) / 100;
  if (f.at("schema") != "-") {
    const std::vector<std::string> teile = korpus_teilen(f.at("schema"), '|');
    const auto liste = [&](int i) {
      std::vector<long double> w;
      for (extended x : zahlen(teile[static_cast<std::size_t>(i)])) w.push_back(x);
      return w;
    };
    a.schema = {liste(0), liste(1), liste(2), liste(3)};
  }
  return a;
}

// The blocks, range and target of a case typed into a fresh program state.
void fall_eingeben(const zeile_t& f, const aufgabe_t& a) {
  for (const std::string& block : korpus_teilen(f.at("bloecke"), ';')) {
    const std::size_t gleich = block.find('='), doppel = block.find(':');
    const long nr = std::atol(block.substr(0, gleich).c_str());
    const auto typ = static_cast<Tbyte>(std::atoi(block.substr(gleich + 1, doppel - gleich - 1).c_str()));
    block_mit_nullen_setzen(nr, typ, zahlen(block.substr(doppel + 1)));
  }
  zeit_min = 0;
  zeit_max = a.t_max;
  anzahl_zeitpunkte = a.punkte;
  const extended prozent = f.at("ziel_prozent") == "-" ? 0 : zahl(f.at("ziel_prozent"));
  if (a.zustand == 121 || a.zustand == 131) {
    ziel_regelfehler_prozent = prozent;
    ziel_regelfehler_anteil = prozent / 100;
  } else if (a.modus == 4) {
    ziel_eps_prozent = prozent;
    ziel_eps_anteil = prozent / 100;
  } else if (a.modus == 3) {
    ziel_ueberschwingen_prozent = prozent;
    ziel_ueberschwingen_anteil = prozent / 100;
  }
}

TEST_F(OptimumKorpus, JedeMenueaufgabeSchreibtNurAusgeregelteVerbesserungenUndLaesstKeineLiegen) {
  const std::vector<zeile_t> faelle = faelle_lesen();
  ASSERT_GE(faelle.size(), 100u) << "tests/korpus/optimum/faelle.tsv";
  // ZADOV_OPT_KORPUS names one case to run alone.
  const char* nur = std::getenv("ZADOV_OPT_KORPUS");
  int gehalten = 0, gelaufen = 0;
  for (const zeile_t& f : faelle) {
    if (nur != nullptr && f.at("id") != nur) continue;
    SetUp();
    meldungen.rekorder.eintraege.clear();
    const aufgabe_t a = aufgabe_lesen(f);
    fall_eingeben(f, a);
    ++gelaufen;
    const std::string rebuild = start_pruefen(f, a);
    if (!rebuild.empty()) {
      ADD_FAILURE() << f.at("id") << ": the test's rebuild disagrees with the corpus: " << rebuild;
      continue;
    }
    const Tblock_daten regler_getippt = block_daten[6], filter_getippt = block_daten[5];
    std::string bericht, grund;
    if (!menue_lauf(a, bericht, grund)) {
      ADD_FAILURE() << f.at("id") << ": expected the task to run, came: " << grund;
      continue;
    }
    if (!meldungen.rekorder.eintraege.empty()) {
      ADD_FAILURE() << f.at("id") << ": expected no box, came " << meldungen.rekorder.eintraege.size();
      continue;
    }
    const std::string fehler = fall_urteilen(f, a, regler_getippt, filter_getippt, bericht);
    if (fehler.empty())
      ++gehalten;
    else
      ADD_FAILURE() << f.at("id") << " (" << f.at("klasse") << ", task " << a.zustand << "): " << fehler;
  }
  std::printf("[ corpus ] %d of %d optimiser cases hold\n", gehalten, gelaufen);
  EXPECT_EQ(gehalten, gelaufen);
}

}  // namespace

namespace {

// Tasks on loops with a slow mode (a PI on an integrating plant) whose results the end of the range does not show
// settled to 1 %, though the tail can no longer change their objective; and a disturbance whose tail is small
// against the step and the scheme's band, though not against its own small peak. Each writes a settled result
// better than the start (value and settled flag of the start from the rebuild).
TEST_F(OptimumKorpus, LangsameModenGebenEinAusgeregeltesErgebnis) {
  const std::string pi_integrator = "6=5:1,0.4,0.04;7=3:1;8=13:1,1.5";
  const std::string z1_eng = "0,2,5,10,20,30|0.1,0.1,0.1,0.01,0.01,0.01|0,2,5,10,20,30|-0.02,-0.02,-0.02,-0.01,-0.01,-0.01";
  struct fall {
    const char* id;
    std::string bloecke;
    const char* aufgabe;
    const char* ziel;
    const char* t_max;
    std::string schema;
  };
  const std::vector<fall> faelle = {
      {"PI b auf I-PT1, ü 5 %, 0 … 15", pi_integrator, "111", "5", "15", "-"},
      {"PI b auf I-PT1, ü 5 %, 0 … 30", pi_integrator, "111", "5", "30", "-"},
      {"PI b auf I-PT1, ü 5 %, 0 … 60", pi_integrator, "111", "5", "60", "-"},
      {"PI b auf I-PT1, eps 5 %, 0 … 15", pi_integrator, "112", "5", "15", "-"},
      {"PI b auf I-PT1, Z1, enges Schema", pi_integrator, "123", "-", "30", z1_eng},
      {"PI b auf I-PT1, Z1, eps 5 %", pi_integrator, "122", "5", "30", "-"},
      {"PID b auf I-PT2, ü 5 %", "6=9:1,0.8,0.05,0.6;7=3:1;8=13:1,0.7;9=13:1,0.2", "111", "5", "30", "-"},
  };
  for (const fall& c : faelle) {
    SetUp();
    meldungen.rekorder.eintraege.clear();
    zeile_t f = {{"id", c.id},         {"klasse", "geschrieben"}, {"aufgabe", c.aufgabe}, {"ziel_prozent", c.ziel},
                 {"t_max", c.t_max},   {"punkte", "701"},         {"bloecke", c.bloecke},  {"schema", c.schema},
                 {"ref_bester", "-"}, {"ohne_filter", "-"}};
    const aufgabe_t a = aufgabe_lesen(f);
    fall_eingeben(f, a);
    bruch g;
    ASSERT_TRUE(geschlossener_kreis(a.zustand > 200 ? 1 : (a.zustand / 10) % 10, g)) << c.id;
    std::ostringstream start;
    start.precision(17);
    start << ziel_wert(a, sprungantwort(g, a.t_max / (a.punkte - 1), a.punkte));
    f["start_wert"] = start.str();
    const Tblock_daten regler_getippt = block_daten[6], filter_getippt = block_daten[5];
    std::string bericht, grund;
    ASSERT_TRUE(menue_lauf(a, bericht, grund)) << c.id << ": " << grund;
    EXPECT_TRUE(meldungen.rekorder.eintraege.empty()) << c.id;
    const std::string fehler = fall_urteilen(f, a, regler_getippt, filter_getippt, bericht);
    EXPECT_EQ(fehler, "") << c.id;
  }
}

}  // namespace

namespace {

TEST_F(OptimumKorpus, AblehnungSagtWasDerZeitbereichNichtZeigtUndWelcherEsZeigt) {
  // PI b (1, 0.3, 0.0756) on 1/(s(1 + 1.5s)), eps 5 % on 0 … 15 s: the response enters the band for good within
  // the range (settling time 14.27 s, better than the start, which never reaches it) but its slow mode takes it
  // out again at about 0.9497 after the range. The result is not written; the report names its value in the
  // task's terms and a time range that would show the whole response, after which (on the rebuilt grid continued
  // past the range) no sample leaves the band.
  zeile_t f = {{"id", "Ablehnung"}, {"aufgabe", "112"}, {"ziel_prozent", "5"}, {"t_max", "15"}, {"punkte", "701"},
               {"bloecke", "6=5:1,0.4,0.04;7=3:1;8=13:1,1.5"}, {"schema", "-"}};
  const aufgabe_t a = aufgabe_lesen(f);
  fall_eingeben(f, a);
  const Tblock_daten regler_getippt = block_daten[6];
  Topt_vektor ergebnis{};
  ergebnis[1] = 0.3L;
  ergebnis[2] = 0.0756L;
  std::string bericht, grund;
  ASSERT_TRUE(menue_lauf(a, bericht, grund, &ergebnis)) << grund;
  EXPECT_EQ(block_daten[6], regler_getippt);
  block_mit_nullen_setzen(6, 5, {1, 0.3L, 0.0756L});
  bruch g;
  ASSERT_TRUE(geschlossener_kreis(1, g));
  const long double dt = a.t_max / (a.punkte - 1);
  const antwort y = sprungantwort(g, dt, a.punkte);
  block_daten[6] = regler_getippt;
  const long double wert = ziel_wert(a, y);
  ASSERT_LT(wert, 15);
  ASSERT_NE(nicht_ausgeregelt(a, y), "");
  const std::vector<std::string> z = zeilen(bericht);
  ASSERT_GE(z.size(), 3u);
  EXPECT_EQ(z[z.size() - 3], "DAS GEFUNDENE ERGEBNIS  ( AUSREGELZEIT = " + zahl_format_waehlen(wert) +
                                 " )  KANN NACH DEM ENDE DES ZEITBEREICHS DAS TOLERANZBAND NOCH VERLASSEN; SEINE "
                                 "AUSREGELZEIT IST IM ZEITBEREICH NICHT GANZ ZU SEHEN :  DER REGLER BLEIBT, WIE ER WAR.");
  const std::string rat = "EIN LÄNGERER ZEITBEREICH  ( BIS t = ", ende = " ODER MEHR )  ZEIGT DIE GANZE SPRUNGANTWORT;"
                                                                         "  DANN DIE OPTIMIERUNG NOCHMALS STARTEN.";
  const std::string& zeile = z[z.size() - 2];
  ASSERT_EQ(zeile.substr(0, rat.size()), rat) << zeile;
  ASSERT_GE(zeile.size(), rat.size() + ende.size());
  EXPECT_EQ(zeile.substr(zeile.size() - ende.size()), ende);
  const long double t = std::strtold(zeile.substr(rat.size()).c_str(), nullptr);
  EXPECT_GT(t, a.t_max);
  for (std::size_t k = 0; k < y.danach.size(); ++k)
    if (dt * static_cast<long double>(a.punkte + k) >= t) {
      ASSERT_LE(std::fabs(y.danach[k] - 1), 0.05L) << "t " << static_cast<double>(dt * (a.punkte + k));
    }
}

}  // namespace

namespace {

// The rebuild's own judgement of a PI a (Kp, Tn) on the loop as typed: the settling-time objective and whether it
// is that of the whole response; the controller block is put back as it was.
struct pi_urteil {
  long double wert = 0;
  bool ausgeregelt = false;
};

pi_urteil pi_beurteilen(const aufgabe_t& a, long double kp, long double tn) {
  const Tblock_daten getippt = block_daten[6];
  block_daten[6].par[1] = kp;
  block_daten[6].par[2] = tn;
  bruch g;
  pi_urteil u{2 * a.t_max, false};
  if (geschlossener_kreis((a.zustand / 10) % 10, g)) {
    const antwort y = sprungantwort(g, a.t_max / (a.punkte - 1), a.punkte);
    u = {ziel_wert(a, y), nicht_ausgeregelt(a, y).empty()};
    bool stabil = true;
    for (const komplex& p : wurzeln(g.n)) stabil = stabil && p.real() < 0;
    u.ausgeregelt = u.ausgeregelt && stabil;
  }
  block_daten[6] = getippt;
  return u;
}

// Settling-time tasks (reference and disturbance, band 5 %) on generated loops, a PI a on two or three lags, whose
// start never reaches its band: the objective is flat about the start, and which way out leads to the best settled
// result is not known beforehand. The reference is the rebuild's own grid over Kp and Tn (factors 2^k about the
// start). Where it finds a settled point that is inside its band by nine tenths of the range, a result settled over
// the whole horizon must be written, and it must settle no later than the grid's best (to half a second); every
// written result keeps the corpus's rules.
TEST_F(OptimumKorpus, FlacherStartFindetDasAusgeregelteOptimum) {
  std::uint64_t zustand = 9402;
  const auto zufall = [&](long double von, long double bis) {
    zustand = zustand * 6364136223846793005ULL + 1442695040888963407ULL;
    return von + (bis - von) * static_cast<long double>(zustand >> 11) / 9007199254740992.0L;
  };
  const auto runden = [](long double x) { return std::round(x * 100) / 100; };
  int mit_verbesserung = 0;
  for (int k = 0; k < 40; ++k) {
    const int lags = zufall(0, 1) < 0.5L ? 2 : 3;
    std::vector<long double> t;
    for (int i = 0; i < lags; ++i) t.push_back(runden(zufall(0.2L, 8)));
    long double summe = 0;
    for (long double x : t) summe += x;
    const long double kp = runden(zufall(0.3L, 3)), tn = runden(zufall(0.25L, 0.75L) * summe);
    std::ostringstream bloecke;
    bloecke << "6=4:" << kp << "," << tn;
    for (int i = 0; i < lags; ++i) bloecke << ";" << 7 + i << "=13:1," << t[static_cast<std::size_t>(i)];
    for (const char* aufgabe : {"112", "122"}) {
      SetUp();
      meldungen.rekorder.eintraege.clear();
      zeile_t f = {{"id", bloecke.str() + " " + aufgabe}, {"klasse", "-"}, {"aufgabe", aufgabe},
                   {"ziel_prozent", "5"}, {"t_max", "30"}, {"punkte", "701"}, {"bloecke", bloecke.str()},
                   {"schema", "-"}, {"ref_bester", "-"}, {"ohne_filter", "-"}};
      const aufgabe_t a = aufgabe_lesen(f);
      fall_eingeben(f, a);
      const pi_urteil start = pi_beurteilen(a, kp, tn);
      if (!(start.wert >= 2 * a.t_max)) continue;  // only starts that never reach the band
      long double gitter_bester = start.wert;
      for (int i = -3; i <= 5; ++i)
        for (int j = -3; j <= 3; ++j) {
          const pi_urteil u = pi_beurteilen(a, kp * std::ldexp(1.0L, i), tn * std::ldexp(1.0L, j));
          if (u.ausgeregelt) gitter_bester = std::min(gitter_bester, u.wert);
        }
      const bool verbesserbar = gitter_bester <= 0.9L * a.t_max;
      if (verbesserbar) {
        f["klasse"] = "geschrieben";
        ++mit_verbesserung;
      }
      std::ostringstream s;
      s.precision(17);
      s << start.wert;
      f["start_wert"] = s.str();
      const Tblock_daten regler_getippt = block_daten[6], filter_getippt = block_daten[5];
      std::string bericht, grund;
      ASSERT_TRUE(menue_lauf(a, bericht, grund)) << f["id"] << ": " << grund;
      EXPECT_EQ(fall_urteilen(f, a, regler_getippt, filter_getippt, bericht), "") << f["id"];
      const pi_urteil ende = pi_beurteilen(a, block_daten[6].par[1], block_daten[6].par[2]);
      if (verbesserbar) {
        EXPECT_LE(ende.wert, gitter_bester + 0.5L) << f["id"] << ": the grid settles by " << gitter_bester;
      }
    }
  }
  EXPECT_GT(mit_verbesserung, 0);  // the generated set holds the class
}

}  // namespace
