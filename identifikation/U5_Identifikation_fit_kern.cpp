// The identification fit: ten pattern-search runs over the model's vector and the Levenberg-Marquardt and
// simplex searches after them, for step-response or Bode data (what a fit does: the header).
#include "identifikation/U5_Identifikation_fit_kern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "modell/Urechne_kurven.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

bool gewicht_geaendert = true;
extended ident_wert_start = 0, ident_wert_vorher = 0;
extended ident_abw_betrag_vorher = 0, ident_abw_winkel_vorher = 0, ident_abw_betrag_nachher = 0,
         ident_abw_winkel_nachher = 0;
extended ident_abw_esa_vorher = 0, ident_abw_esa_nachher = 0;

namespace {

// What the search's evaluations share: the vector's layout, the objective of the
// data, the stop request and the counts.
struct fit_kontext {
  Tident_vektor v;
  // The time scale of the data (step: the sample spacing; Bode: 1/ω at the highest data frequency).
  extended zeitskala = 0;
  // A value below this (1e-20 of the data's own scale) is the end of the searches: exact data reach it with
  // a factor more than they need, which would take the value toward 0 without end.
  extended wert_boden = 0;
  std::function<Tbefund(Tident_vektor&, extended&)> bewerten;
  // The deviations whose squares the last evaluation summed (weighted by their roots), for the
  // Levenberg-Marquardt search; none: the fit has no such search.
  std::function<void(std::vector<extended>&)> abweichungen;
  const Tident_rueckmeldung* rueckmeldung = nullptr;
  Tbefund erster_befund;
  bool gestoppt = false;
  int seit_frage = 0;
  std::uint32_t aufrufe = 0;
  std::uint16_t aufrufe_lauf = 0;
  // The further searches after those from the start begin only while this count leaves room for one more
  // search as long as one from the start, suche_aufrufe (weitersuchen).
  std::uint32_t aufrufe_bis = 0, suche_aufrufe = 0;
};

void stop_fragen(fit_kontext& k) {
  k.seit_frage = 0;
  if (!k.gestoppt && k.rueckmeldung->stop_anfrage && k.rueckmeldung->stop_anfrage()) k.gestoppt = true;
}

// One evaluation of the search. Its findings are collected here and only the first is kept; after a stop
// every further evaluation of the run ends at once without a value, so the run returns its best point.
Tbefund auswerten(const Tziel_parameter& x, void* daten, extended& wert) {
  fit_kontext& k = *static_cast<fit_kontext*>(daten);
  wert = opt_kein_wert;
  if (!k.gestoppt && ++k.seit_frage >= ident_stop_abstand) stop_fragen(k);
  if (k.gestoppt) return {Tstatus::abgebrochen};
  for (int i = 1; i <= k.v.anzahl; ++i) k.v.x[i] = x[i];
  ++k.aufrufe;
  ++k.aufrufe_lauf;
  befund_sammlung sammlung;
  const Tbefund b = k.bewerten(k.v, wert);
  if (!b.ok()) {
    wert = opt_kein_wert;
    if (k.erster_befund.ok()) k.erster_befund = sammlung.befunde().empty() ? b : sammlung.erster();
  }
  return b;
}

// The simplex search of Nelder and Mead (reflection 1, expansion 2, contraction and shrink 1/2) from
// opt_vektor, which receives the best point. The pattern search's runs stall in the long curved valleys of
// a fit's objective (two time constants that trade against each other), far from the optimum of exact data;
// the simplex follows such a valley. A simplex run ends when its points agree to 1e-11 of each coordinate
// or their values agree to 1e-15 of the best, or when it stagnates (below); the next run starts from the best
// point with a fresh simplex, until a whole run improves nothing (the search has converged), or after
// hoechstens evaluations, or on the stop request (konvergiert false for these two).
struct simplex {
  std::vector<Tziel_parameter> p;
  std::vector<extended> f;
};

// The points in order of their values, the best first.
void simplex_ordnen(simplex& s, int n) {
  std::vector<int> ord(static_cast<std::size_t>(n) + 1);
  for (int j = 0; j <= n; ++j) ord[j] = j;
  std::sort(ord.begin(), ord.end(), [&](int a, int b) { return s.f[a] < s.f[b]; });
  simplex t{std::vector<Tziel_parameter>(s.p.size()), std::vector<extended>(s.f.size())};
  for (int j = 0; j <= n; ++j) t.p[j] = s.p[ord[j]], t.f[j] = s.f[ord[j]];
  std::swap(s, t);
}

// One step of the ordered simplex: the worst point reflected through the others' centre, expanded,
// contracted, or the whole simplex shrunk toward the best point.
template <typename W>
void simplex_schritt(simplex& s, int n, W& wert, const std::function<bool()>& weiter) {
  Tziel_parameter mitte{}, xr{}, xn{};
  mitte.fuellen(0);
  for (int j = 0; j < n; ++j)
    for (int i = 1; i <= n; ++i) mitte[i] += s.p[j][i] / n;
  auto punkt = [&](extended faktor, Tziel_parameter& x) {
    for (int i = 1; i <= n; ++i) x[i] = mitte[i] + faktor * (s.p[n][i] - mitte[i]);
    return wert(x);
  };
  const extended fr = punkt(-1, xr);
  if (fr < s.f[0]) {
    const extended fe = punkt(-2, xn);
    if (fe < fr) s.p[n] = xn, s.f[n] = fe;
    else s.p[n] = xr, s.f[n] = fr;
  } else if (fr < s.f[n - 1]) {
    s.p[n] = xr, s.f[n] = fr;
  } else {
    const bool aussen = fr < s.f[n];
    const extended fc = punkt(aussen ? -0.5L : 0.5L, xn);
    if (fc < (aussen ? fr : s.f[n])) {
      s.p[n] = xn, s.f[n] = fc;
    } else {
      for (int j = 1; j <= n && weiter(); ++j) {
        for (int i = 1; i <= n; ++i) s.p[j][i] = s.p[0][i] + 0.5L * (s.p[j][i] - s.p[0][i]);
        s.f[j] = wert(s.p[j]);
      }
    }
  }
}

// Stagnation: over the last 20·(n + 1) evaluations the best value fell by less than ident_stillstand of
// itself, or it lies below 1e-20 of the data's own scale. The measure is the search's own progress: what the
// simplex would still gain there (along a factor the data do not need, toward 0, or along a valley too flat
// to matter) lies below what the Levenberg-Marquardt search that follows settles in a few steps.
constexpr extended ident_stillstand = 1e-10L;

std::uint32_t simplex_nachsuchen(const Tzielfunktion& ziel, fit_kontext& k, std::uint32_t hoechstens, extended& bester,
                                 bool& konvergiert) {
  const int n = ziel.n;
  std::uint32_t aufrufe = 0;
  konvergiert = true;
  if (n <= 0) return aufrufe;
  Tziel_parameter bester_punkt{};
  for (int i = 1; i <= n; ++i) bester_punkt[i] = opt_vektor[i];
  auto wert = [&](const Tziel_parameter& x) {
    ++aufrufe;
    extended w = opt_kein_wert;
    if (!ziel.f(x, ziel.daten, w).ok() || !std::isfinite(w)) w = opt_kein_wert;
    return w;
  };
  const std::function<bool()> weiter = [&] { return aufrufe < hoechstens; };
  simplex s{std::vector<Tziel_parameter>(static_cast<std::size_t>(n) + 1), std::vector<extended>(static_cast<std::size_t>(n) + 1)};
  // The value of the point the runs returned, evaluated: the best value the runs met may belong to another
  // point (the start model's, when the search started elsewhere), and a simplex that took it for this one's
  // would hold a point it thinks better than it is.
  bester = wert(bester_punkt);
  // A change of value below 1e-20 of the value the search starts from counts as none: on exact data a model
  // with a factor more than the data need reaches values near 0 by driving that factor toward 0, ever
  // smaller steps that would improve the value without end and never let the points agree.
  const extended unmerklich = 1e-20L * std::fabs(bester);
  bool stagniert = false;
  for (;;) {
    const extended wert_vor_lauf = bester;
    // A fresh simplex: the best point and n points 5 % off it along one coordinate each (2.5e-4 for a 0). A
    // dead time below the data's time scale sits at its bound 0, from where steps of 5 % of it would need
    // some thirty expansions to reach that scale: its point lies one time scale off.
    s.p[0] = bester_punkt;
    s.f[0] = bester;
    for (int j = 1; j <= n && weiter(); ++j) {
      s.p[j] = bester_punkt;
      if (j == k.v.ttot_platz && std::fabs(s.p[j][j]) < k.zeitskala)
        s.p[j][j] += k.zeitskala;
      else
        s.p[j][j] += s.p[j][j] != 0 ? 0.05L * s.p[j][j] : 2.5e-4L;
      s.f[j] = wert(s.p[j]);
    }
    bool zusammengezogen = false;
    std::uint32_t marke = aufrufe;
    extended wert_marke = opt_kein_wert;
    while (weiter() && !k.gestoppt) {
      simplex_ordnen(s, n);
      if (aufrufe - marke >= 20u * static_cast<std::uint32_t>(n + 1)) {
        if (wert_marke - s.f[0] <= ident_stillstand * std::fabs(s.f[0]) || s.f[0] <= k.wert_boden) {
          zusammengezogen = true;
          stagniert = s.f[0] <= k.wert_boden;
          break;
        }
        marke = aufrufe;
        wert_marke = s.f[0];
      }
      bool eng = true;
      for (int j = 1; j <= n && eng; ++j)
        for (int i = 1; i <= n && eng; ++i)
          eng = std::fabs(s.p[j][i] - s.p[0][i]) <= 1e-11L * std::fabs(s.p[0][i]) + 1e-300L;
      if (eng || s.f[n] - s.f[0] <= std::max(1e-15L * std::fabs(s.f[0]), unmerklich)) {
        zusammengezogen = true;
        break;
      }
      simplex_schritt(s, n, wert, weiter);
    }
    for (int j = 0; j <= n; ++j)
      if (s.f[j] < bester) bester = s.f[j], bester_punkt = s.p[j];
    // Converged: a whole run that ended by its own test improved nothing. A run cut off by the limit did not.
    const bool besser = bester < wert_vor_lauf - std::max(unmerklich, ident_stillstand * std::fabs(bester));
    if (stagniert || (!besser && zusammengezogen)) break;
    if (!weiter() || k.gestoppt) {
      konvergiert = false;
      break;
    }
    if (!besser) break;
  }
  for (int i = 1; i <= n; ++i) opt_vektor[i] = bester_punkt[i];
  return aufrufe;
}

// The Levenberg-Marquardt search for the objective's sum of squares from opt_vektor, which receives the best
// point. The pattern search's runs end in the curved valley of a fit with many slots far from its bottom,
// where the simplex crawls (a few thousand evaluations for a few per cent); the sum's Jacobian, by forward
// differences of n evaluations, points along the valley. Each step solves (JᵀJ + λ·diag JᵀJ)·δ = −Jᵀr by
// Cholesky; a step that lowers the sum is taken and λ divided by 3, else λ doubled. It ends as converged after
// five steps in a row that lowered the sum by less than 1e-10 of it, when the sum is below 1e-20 of the data's
// own scale (on exact data a factor the data do not need would take it toward 0 without end), or when λ
// exceeds 1e20 of the diagonal (no step helps); not converged after hoechstens evaluations or on the stop
// request.
struct lm_gleichungen {
  std::vector<extended> a, g;  // JᵀJ (its lower half) and Jᵀr, n·n and n
};

// The normal equations at x from the residuals r there; false when an evaluation failed. The Jacobian and the
// sums in extended: the normal matrix squares the Jacobian's condition, and in double the steps of a fit whose
// lags trade against each other and the dead time (four lags below their corners) lost their direction and
// ended 1e-3 off the plant.
template <typename B>
bool lm_normalgleichungen(const Tziel_parameter& x, const std::vector<extended>& r, int n, B& bewerten,
                          std::vector<extended>& jac, lm_gleichungen& gl) {
  const std::size_t m = r.size(), nn = static_cast<std::size_t>(n);
  std::vector<extended> rj;
  for (int j = 1; j <= n; ++j) {
    Tziel_parameter y = x;
    const extended h = 1e-7L * std::max<extended>(std::fabs(x[j]), 1e-6L);
    y[j] = x[j] + h;
    extended fj = 0;
    if (!bewerten(y, rj, fj) || rj.size() != m) return false;
    const extended schritt = y[j] - x[j];
    for (std::size_t i = 0; i < m; ++i)
      jac[i * nn + static_cast<std::size_t>(j - 1)] = schritt != 0 ? (rj[i] - r[i]) / schritt : 0;
  }
  gl.a.assign(nn * nn, 0);
  gl.g.assign(nn, 0);
  for (std::size_t i = 0; i < m; ++i) {
    const extended* zeile = &jac[i * nn];
    const extended ri = r[i];
    for (int p = 0; p < n; ++p) {
      gl.g[p] += zeile[p] * ri;
      extended* a_zeile = &gl.a[static_cast<std::size_t>(p * n)];
      for (int q = 0; q <= p; ++q) a_zeile[q] += zeile[p] * zeile[q];
    }
  }
  return true;
}

// The step δ of (JᵀJ + λ·diag JᵀJ)·δ = −Jᵀr by Cholesky of the damped matrix; false when it is not positive.
bool lm_schritt(const lm_gleichungen& gl, int n, extended lambda, std::vector<extended>& d) {
  const std::vector<extended>& a = gl.a;
  std::vector<extended> l(static_cast<std::size_t>(n * n), 0), z(static_cast<std::size_t>(n));
  for (int p = 0; p < n; ++p)
    for (int q = 0; q <= p; ++q) {
      extended summe = a[p * n + q];
      if (p == q) summe += lambda * std::max<extended>(a[p * n + p], 1e-30L);
      for (int t = 0; t < q; ++t) summe -= l[p * n + t] * l[q * n + t];
      if (p == q) {
        if (!(summe > 0)) return false;
        l[p * n + p] = std::sqrt(summe);
      } else {
        l[p * n + q] = summe / l[q * n + q];
      }
    }
  d.assign(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p) {
    extended summe = -gl.g[p];
    for (int t = 0; t < p; ++t) summe -= l[p * n + t] * z[t];
    z[p] = summe / l[p * n + p];
  }
  for (int p = n - 1; p >= 0; --p) {
    extended summe = z[p];
    for (int t = p + 1; t < n; ++t) summe -= l[t * n + p] * d[t];
    d[p] = summe / l[p * n + p];
  }
  return true;
}

std::uint32_t lm_nachsuchen(fit_kontext& k, std::uint32_t hoechstens, extended& bester, bool& konvergiert) {
  const int n = k.v.anzahl;
  std::uint32_t aufrufe = 0;
  konvergiert = false;
  if (!k.abweichungen || n <= 0) return 0;
  std::vector<extended> r, r_neu, d;
  Tziel_parameter x{};
  for (int i = 1; i <= n; ++i) x[i] = opt_vektor[i];
  auto bewerten = [&](Tziel_parameter& y, std::vector<extended>& ab, extended& f) {
    ++aufrufe;
    if (!auswerten(y, &k, f).ok() || !std::isfinite(f)) return false;
    for (int i = 1; i <= n; ++i) y[i] = k.v.x[i];  // as evaluated: pole values positive, K of its sign
    k.abweichungen(ab);
    return true;
  };
  extended f = opt_kein_wert;
  if (!bewerten(x, r, f)) return aufrufe;
  const std::size_t m = r.size();
  std::vector<extended> jac(m * static_cast<std::size_t>(n));
  lm_gleichungen gl;
  extended lambda = 1e-3L;
  int kleine = 0;  // steps in a row that lowered the sum by less than 1e-10 of it
  bool ende = f <= k.wert_boden;
  while (!ende && aufrufe + static_cast<std::uint32_t>(n) + 1 <= hoechstens && !k.gestoppt) {
    if (!lm_normalgleichungen(x, r, n, bewerten, jac, gl)) break;
    bool genommen = false;
    while (!genommen && aufrufe < hoechstens && !k.gestoppt) {
      if (lm_schritt(gl, n, lambda, d)) {
        Tziel_parameter y = x;
        for (int p = 0; p < n; ++p) y[p + 1] += d[p];
        extended fy = opt_kein_wert;
        if (bewerten(y, r_neu, fy) && r_neu.size() == m && fy < f) {
          kleine = f - fy < 1e-10L * f ? kleine + 1 : 0;
          ende = kleine >= 5 || fy <= k.wert_boden;
          x = y, f = fy, r.swap(r_neu);
          lambda = std::max(lambda / 3, 1e-12L);
          genommen = true;
          break;
        }
      }
      lambda *= 2;
      if (lambda > 1e20L) {
        ende = true;
        break;
      }
    }
    if (!genommen) break;
  }
  konvergiert = ende;
  if (f < bester) {
    bester = f;
    for (int i = 1; i <= n; ++i) opt_vektor[i] = x[i];
  }
  return aufrufe;
}

// What one search returns: its point and value, and the counts of its last run and of its simplex search.
struct such_ergebnis {
  Topt_vektor x{};
  extended wert = opt_kein_wert;
  int laeufe = 0;
  extended wert_start_letzter_lauf = 0;
  std::uint16_t aufrufe_letzter_lauf = 0;
  std::uint32_t aufrufe_simplex = 0;
  bool an_grenze = false;
};

// After the ten runs: the Levenberg-Marquardt search where the fit has its residuals, the simplex from the
// best point, and the Levenberg-Marquardt search once more, which settles in a few steps what the simplex
// left of the bottom of its valley. The search is at its limit when the simplex ended there and the last
// Levenberg-Marquardt search did not converge either.
void nachsuchen(fit_kontext& k, const Tzielfunktion& ziel, such_ergebnis& s) {
  const std::uint32_t lm_hoechstens = 400u * static_cast<std::uint32_t>(k.v.anzahl + 1);
  bool lm_konvergiert = false, simplex_konvergiert = true;
  s.aufrufe_simplex = lm_nachsuchen(k, lm_hoechstens, s.wert, lm_konvergiert);
  // A model so large that the simplex's limit holds less than half the evaluations it would need
  // (1000·(n + 1), ident_simplex_hoechstens): there the simplex only crawls, and a converged
  // Levenberg-Marquardt search ends the search.
  const bool simplex_kriecht = 1000u * static_cast<std::uint32_t>(k.v.anzahl + 1) >= 2 * ident_simplex_hoechstens(k.v.anzahl);
  if (!lm_konvergiert || !simplex_kriecht)
    s.aufrufe_simplex += simplex_nachsuchen(ziel, k, ident_simplex_hoechstens(k.v.anzahl), s.wert, simplex_konvergiert);
  if (!k.gestoppt) s.aufrufe_simplex += lm_nachsuchen(k, lm_hoechstens, s.wert, lm_konvergiert);
  s.an_grenze = !simplex_konvergiert && !lm_konvergiert && !k.gestoppt;
}

// The ten runs as the method has them from x, then the searches that bring the best point they reached to the
// optimum of its objective. Their evaluations count in the fit's, not in the tenth run's.
such_ergebnis suchen(fit_kontext& k, const Topt_vektor& x, extended wert_start, const Tident_rueckmeldung& rueckmeldung) {
  such_ergebnis s;
  opt_anzahl = k.v.anzahl;
  opt_vektor = x;
  Tzielfunktion ziel;
  ziel.f = auswerten;
  ziel.n = k.v.anzahl;
  ziel.daten = &k;
  extended bester = wert_start;
  for (int lauf = 1; lauf <= ident_laeufe; ++lauf) {
    stop_fragen(k);
    if (k.gestoppt) break;
    k.aufrufe_lauf = 0;
    if (!opt_suchen(ziel)) break;
    s.aufrufe_letzter_lauf = k.aufrufe_lauf;
    s.wert_start_letzter_lauf = opt_wert_start;
    bester = std::min(bester, opt_wert_aktuell);
    if (k.gestoppt) break;
    s.laeufe = lauf;
    if (rueckmeldung.fortschritt) rueckmeldung.fortschritt(lauf, bester);
  }
  s.wert = bester;
  if (!k.gestoppt && s.laeufe == ident_laeufe) nachsuchen(k, ziel, s);
  s.x = opt_vektor;
  return s;
}

// What a fit gives the common course (anpassen).
struct fit_auftrag {
  Tbyte modus = 0;
  const Tident_modell* struktur = nullptr;
  // The time scales of the data: step, the sample spacing and the record's length; Bode, 1/ω at the highest
  // and at the lowest data frequency.
  extended zeitskala = 0, zeitskala_lang = 0;
  // The least time constant the data show: step, a third of the sample spacing; Bode, 1e-2/ω at the highest
  // frequency (below the corners a lag far faster than the data still shows in the phase's slope).
  extended zeitskala_unten = 0;
  // The data's own scale of the objective: its value for a model that matched only the data's mean.
  extended datenskala = 0;
  std::function<Tbefund(Tident_vektor&, extended&)> bewerten;
  // The deviations after the start's evaluation and after the final one.
  std::function<void()> vorher, nachher;
  const Tident_rueckmeldung* rueckmeldung = nullptr;
  // Each prepares the vector for one search from the start (and the objective it is searched with); none:
  // one search from the start as it stands.
  std::vector<std::function<void(Tident_vektor&)>> such_starts;
  // The objective as the start model is valued.
  std::function<void()> wie_am_start;
  // The deviations whose squares the last evaluation summed, for the Levenberg-Marquardt search.
  std::function<void(std::vector<extended>&)> abweichungen;
  // Step data: whether the model of a vector shows a response inside the record, and a vector inside it to
  // search from again when it does not (false: none).
  std::function<bool(Tident_vektor&)> antwortet;
  std::function<bool(Tident_vektor&)> zurueck_in_die_daten;
  // The K that fits the data best for the vector's other values, into it (where it can be found).
  std::function<void(Tident_vektor&)> k_passend;
  // Bode data: a factor's delay and the dead time share the phase's first order in ω, −ω·(ΣT + Σ2D/Wo + Ttot),
  // which far below the corners is all the data show of a fast factor; a step record shows its dead time
  // where the response begins.
  bool verzoegerung_in_totzeit = false;
};

// The searches from each prepared start, the best kept; bester_start receives its number.
such_ergebnis alle_suchen(fit_kontext& k, const fit_auftrag& a, const Tident_vektor& start, extended f0,
                          std::size_t& bester_start) {
  such_ergebnis bestes;
  bester_start = 0;
  const std::size_t starts = std::max<std::size_t>(a.such_starts.size(), 1);
  for (std::size_t i = 0; i < starts && !k.gestoppt; ++i) {
    Tident_vektor v = start;
    if (!a.such_starts.empty()) a.such_starts[i](v);
    k.v = v;
    const such_ergebnis s = suchen(k, v.x, i == 0 ? f0 : opt_kein_wert, *a.rueckmeldung);
    if (i == 0 || s.wert < bestes.wert) bestes = s, bester_start = i;
  }
  return bestes;
}

// The time constants of a pair's slower and faster real root, for D > 1: (D + √(D² − 1))/Wo and
// 1/(Wo·(D + √(D² − 1))) (their product 1/Wo², the form without the cancellation of D − √(D² − 1)).
extended paar_zeit(extended wo, extended d, bool langsam) {
  const extended summe = d + std::sqrt(d * d - 1);
  return langsam ? summe / wo : 1 / (wo * summe);
}

// The delay of the model's poles, the first order in s of its denominator: ΣT_i + Σ2·D_p/Wo_p (the data's
// phase −ω·(delay + dead time) and a step response's lag by as much, to first order, far below the corners).
extended verzoegerung(const Tident_modell& m) {
  extended summe = 0;
  for (int i = 1; i <= m.ident_anz_t_pol; ++i) summe += std::fabs(m.ident_t_pol[i]);
  for (int p = 1; p <= m.ident_anz_ko_pol; ++p) summe += 2 * std::fabs(m.ident_d_pol[p] / m.ident_wo_pol[p]);
  return summe;
}

// Other starts for a result that ended in a valley of a factor's wrong job, each a model of the same
// structure:
// - A pole pair damped beyond 1 is two real lags: with a real lag beside it, the search may have given the lag
//   the pair's place and the pair the lag's (on a plant of a lag and a pair, the two settle in a valley of a
//   value many times the plant's). The lag becomes one of the pair's two real time constants, the pair sits
//   at the lag's corner with D 0.5.
// - Two lags that ended equal (within 1e-3) sit where the objective cannot tell them apart: they start
//   again at twice and half their value.
// - A pole factor whose time constant (1/Wo for a pair) lies far outside the data's time scales kurz … lang
//   (below unten, the least the data show, or above 10·lang) shows nothing in the data, and the search has no
//   direction for it: it starts again at the scales' middle √(kurz·lang), at kurz and at kurz/10.
// Each start's K is then the one that fits the data best for its other values (fit_auftrag::k_passend).
std::vector<Tident_modell> umbesetzungen(const Tident_modell& m, extended kurz, extended lang, extended unten,
                                         std::vector<Tident_modell>& verschoben, std::vector<Tident_modell>& schneller) {
  std::vector<Tident_modell> andere;
  const extended mitte = std::sqrt(kurz * lang);
  auto ausserhalb = [&](extended t) { return !(t >= unten && t <= 10 * lang); };
  for (int p = 1; p <= m.ident_anz_ko_pol; ++p) {
    const extended wo = std::fabs(m.ident_wo_pol[p]), d = std::fabs(m.ident_d_pol[p]);
    if (!(d > 1) || !std::isfinite(wo * d)) continue;
    for (int i = 1; i <= m.ident_anz_t_pol; ++i) {
      // A lag outside the data's scales gives the pair no corner to sit at: the pair goes inside them.
      const extended t_lag = std::fabs(m.ident_t_pol[i]);
      const std::vector<extended> ecken = ausserhalb(t_lag) ? std::vector<extended>{mitte, kurz, kurz / 10}
                                                           : std::vector<extended>{t_lag};
      // A root outside the data's scales would make a lag that shows nothing in them.
      for (const bool langsam : {true, false})
        for (const extended ecke : ecken) {
          if (ausserhalb(paar_zeit(wo, d, langsam))) continue;
          Tident_modell n = m;
          n.ident_t_pol[i] = paar_zeit(wo, d, langsam);
          n.ident_wo_pol[p] = 1 / ecke;
          n.ident_d_pol[p] = 0.5L;
          andere.push_back(n);
        }
    }
  }
  for (int i = 1; i <= m.ident_anz_t_pol; ++i)
    for (int j = i + 1; j <= m.ident_anz_t_pol; ++j) {
      const extended ti = std::fabs(m.ident_t_pol[i]), tj = std::fabs(m.ident_t_pol[j]);
      if (!(std::fabs(ti - tj) <= 5e-2L * ti)) continue;
      Tident_modell n = m;
      n.ident_t_pol[i] = 2 * ti;
      n.ident_t_pol[j] = tj / 2;
      andere.push_back(n);
    }
  for (int i = 1; i <= m.ident_anz_t_pol; ++i) {
    if (!ausserhalb(std::fabs(m.ident_t_pol[i]))) continue;
    for (const extended t : {mitte, kurz, kurz / 10}) {
      Tident_modell n = m;
      n.ident_t_pol[i] = t;
      andere.push_back(n);
    }
  }
  for (int p = 1; p <= m.ident_anz_ko_pol; ++p) {
    if (!ausserhalb(1 / std::fabs(m.ident_wo_pol[p]))) continue;
    for (const extended t : {mitte, kurz, kurz / 10}) {
      Tident_modell n = m;
      n.ident_wo_pol[p] = 1 / t;
      n.ident_d_pol[p] = 0.5L;
      andere.push_back(n);
    }
  }
  // A factor that left the data's scales gave its delay to the dead time, with which it trades in the data's
  // first order: each start above once more, into verschoben, with the dead time that keeps the model's sum of
  // delays, where that moves the dead time by more than a tenth (else the start is nearly the one above).
  verschoben.clear();
  const extended ttot = std::fabs(m.ident_ttot);
  for (std::size_t i = 0; i < andere.size() && ttot > 0; ++i) {
    Tident_modell n = andere[i];
    n.ident_ttot = ttot + verzoegerung(m) - verzoegerung(n);
    if (n.ident_ttot > 0 && std::isfinite(n.ident_ttot) && std::fabs(n.ident_ttot - ttot) > 0.1L * ttot)
      verschoben.push_back(n);
  }
  // The fastest lag, whose share the dead time takes most readily, twice and half as long, into schneller, the
  // dead time keeping the sum of delays; where a pair's delay is shorter still, the pair is the fastest factor.
  schneller.clear();
  int schnellster = 0;
  for (int i = 1; i <= m.ident_anz_t_pol; ++i)
    if (schnellster == 0 || std::fabs(m.ident_t_pol[i]) < std::fabs(m.ident_t_pol[schnellster])) schnellster = i;
  for (int p = 1; p <= m.ident_anz_ko_pol && schnellster != 0; ++p)
    if (!(2 * std::fabs(m.ident_d_pol[p] / m.ident_wo_pol[p]) >= std::fabs(m.ident_t_pol[schnellster]))) schnellster = 0;
  for (const extended faktor : {2.0L, 0.5L}) {
    if (schnellster == 0 || !(ttot > 0)) break;
    Tident_modell n = m;
    const extended t = std::fabs(m.ident_t_pol[schnellster]);
    n.ident_t_pol[schnellster] = faktor * t;
    n.ident_ttot = ttot + t - faktor * t;
    if (n.ident_ttot > 0 && std::isfinite(n.ident_ttot)) schneller.push_back(n);
  }
  return andere;
}

// The search goes on from the other starts of umbesetzungen that value best (at most four, and the best of each
// kind with the dead time moved; each prepared as the kept search was), and the best result is kept. True when one
// of them is better.
bool umbesetzt_suchen(fit_kontext& k, const fit_auftrag& a, const Tident_vektor& start, std::size_t bester_start,
                      such_ergebnis& bestes) {
  Tident_vektor v = start;
  v.x = bestes.x;
  Tident_modell ergebnis = *a.struktur;
  vektor_in_uefkt(v, ergebnis);
  // The vectors of the models, prepared and valued, the best first.
  auto bewertet = [&](const std::vector<Tident_modell>& modelle) {
    std::vector<std::pair<extended, Tident_vektor>> liste;
    for (const Tident_modell& n : modelle) {
      Tident_vektor w = uefkt_in_vektor(n);
      if (w.anzahl != start.anzahl) continue;
      if (!a.such_starts.empty()) a.such_starts[bester_start](w);
      if (a.k_passend) a.k_passend(w);
      extended wert = opt_kein_wert;
      befund_sammlung sammlung;
      if (a.bewerten(w, wert).ok() && std::isfinite(wert)) liste.emplace_back(wert, w);
    }
    std::sort(liste.begin(), liste.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return liste;
  };
  std::vector<Tident_modell> verschoben, schneller;
  std::vector<std::pair<extended, Tident_vektor>> kandidaten =
      bewertet(umbesetzungen(ergebnis, a.zeitskala, a.zeitskala_lang, a.zeitskala_unten, verschoben, schneller));
  if (kandidaten.size() > 4) kandidaten.resize(4);
  for (const auto* mit_totzeit : {&verschoben, &schneller}) {
    const std::vector<std::pair<extended, Tident_vektor>> liste = bewertet(*mit_totzeit);
    if (a.verzoegerung_in_totzeit && !liste.empty()) kandidaten.push_back(liste.front());
  }
  std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const std::uint32_t simplex_bisher = bestes.aufrufe_simplex;
  bool besser = false;
  for (std::size_t i = 0; i < kandidaten.size() && !k.gestoppt && k.aufrufe + k.suche_aufrufe <= k.aufrufe_bis &&
                          bestes.wert > k.wert_boden;
       ++i) {
    k.v = kandidaten[i].second;
    such_ergebnis s = suchen(k, k.v.x, opt_kein_wert, *a.rueckmeldung);
    s.aufrufe_simplex += simplex_bisher;
    // Rounds go on only for a result better by more than rounding: 1e-6 of the value.
    if (s.wert < bestes.wert) besser = besser || s.wert < bestes.wert * (1 - 1e-6L), bestes = s;
  }
  return besser;
}

// A search that ended with a model showing no response inside the step data (a dead time that reached the
// record's end, a pole too slow to move within it): its objective is that of the data's mean, the same for
// every nearby model, and the search had no direction left. It goes on from a vector inside the record, and
// the better result is kept. True when the kept result responds.
bool antwort_sichern(fit_kontext& k, const fit_auftrag& a, const Tident_vektor& start, such_ergebnis& bestes) {
  if (!a.antwortet) return true;
  Tident_vektor v = start;
  v.x = bestes.x;
  if (a.antwortet(v)) return true;
  if (k.gestoppt || !a.zurueck_in_die_daten(v)) return false;
  k.v = v;
  such_ergebnis s = suchen(k, v.x, opt_kein_wert, *a.rueckmeldung);
  s.aufrufe_simplex += bestes.aufrufe_simplex;
  if (s.wert < bestes.wert) bestes = s;
  Tident_vektor w = start;
  w.x = bestes.x;
  return a.antwortet(w);
}

// After the searches from the start: a search that ended at its limit goes on once from where it stopped, and
// a result whose factors took each other's jobs searches on from other starts (umbesetzt_suchen), up to three
// rounds, since a result of other starts may hold another factor out of its job. These further searches take
// at most ident_weiter_anteil times the evaluations of the searches before them: a large model whose factors
// cancel holds many a factor outside the data's scales, and each of its searches takes thousands. One begins
// only while what is left holds a search as long as one from the start, and none once the result lies at the
// data's floor, where no other start can do better.
constexpr std::uint32_t ident_weiter_anteil = 3;

void weitersuchen(fit_kontext& k, const fit_auftrag& a, const Tident_vektor& start, std::size_t bester_start,
                  such_ergebnis& bestes) {
  k.aufrufe_bis = k.aufrufe * (1 + ident_weiter_anteil);
  k.suche_aufrufe = k.aufrufe / static_cast<std::uint32_t>(std::max<std::size_t>(a.such_starts.size(), 1));
  if (bestes.an_grenze && !k.gestoppt) {
    k.v = start;
    if (!a.such_starts.empty()) a.such_starts[bester_start](k.v);
    such_ergebnis s = suchen(k, bestes.x, bestes.wert, *a.rueckmeldung);
    s.aufrufe_simplex += bestes.aufrufe_simplex;
    if (s.wert <= bestes.wert) bestes = s;
  }
  for (int runde = 0; runde < 3 && k.aufrufe + k.suche_aufrufe <= k.aufrufe_bis && bestes.wert > k.wert_boden &&
                      umbesetzt_suchen(k, a, start, bester_start, bestes);
       ++runde) {
  }
}

// The result as stored: the returned vector (pole values made positive by its evaluation) into the model,
// evaluated once more with its search's preparation; a result no better than the start f0, or a start at the
// data's floor, leaves the start.
void ergebnis_speichern(fit_kontext& k, const fit_auftrag& a, const Tident_vektor& start, const such_ergebnis& bestes,
                        std::size_t bester_start, extended f0, Tident_modell& m, Tident_fit_ergebnis& e) {
  if (!a.such_starts.empty()) {
    Tident_vektor v = start;
    a.such_starts[bester_start](v);
  }
  k.v = start;
  k.v.x = bestes.x;
  extended f1 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    if (!a.bewerten(k.v, f1).ok()) f1 = opt_kein_wert;
  }
  ++e.aufrufe;
  // A start that already fits to the data's floor (wert_boden) stays too: a value below it is the rounding of
  // the evaluation, and a search there wanders along what the data do not fix.
  if (!(f1 < f0) || f0 <= k.wert_boden) {
    // Nothing better than the start: the start model stays, valued as it stands.
    if (a.wie_am_start) a.wie_am_start();
    k.v = start;
    ++e.aufrufe;
    befund_sammlung sammlung;
    a.bewerten(k.v, f1);
    e.start_behalten = true;
    e.an_grenze = false;
    e.ohne_antwort = false;
  }
  vektor_in_uefkt(k.v, m);
  e.wert_nachher = f1;
  opt_wert_aktuell = f1;
  a.nachher();
  e.ok = true;
}

// The fit's common course. The start model is valued as it stands; the search of the lowest value is kept,
// and its preparation is made again for the final evaluation. A result no better than the start is not
// stored: the start stays, and the result says so.
Tident_fit_ergebnis anpassen(Tident_modell& m, const fit_auftrag& a) {
  Tident_fit_ergebnis e;
  fit_kontext k;
  k.v = uefkt_in_vektor(m);
  k.zeitskala = a.zeitskala;
  k.wert_boden = 1e-20L * a.datenskala;
  k.bewerten = a.bewerten;
  k.abweichungen = a.abweichungen;
  k.rueckmeldung = a.rueckmeldung;
  extended f0 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    const Tbefund b = a.bewerten(k.v, f0);
    if (!b.ok()) {
      e.befund = sammlung.befunde().empty() ? b : sammlung.erster();
      return e;
    }
  }
  e.aufrufe = 1;
  e.wert_vorher = f0;
  if (gewicht_geaendert) {
    ident_wert_start = f0;
    gewicht_geaendert = false;
  }
  ident_wert_vorher = f0;
  a.vorher();

  opt_modus = a.modus;
  const Tident_vektor start = k.v;
  std::size_t bester_start = 0;
  such_ergebnis bestes = alle_suchen(k, a, start, f0, bester_start);
  weitersuchen(k, a, start, bester_start, bestes);
  e.ohne_antwort = !antwort_sichern(k, a, start, bestes);
  e.laeufe = bestes.laeufe;
  e.wert_start_letzter_lauf = bestes.wert_start_letzter_lauf;
  e.aufrufe_letzter_lauf = bestes.aufrufe_letzter_lauf;
  e.aufrufe_simplex = bestes.aufrufe_simplex;
  e.an_grenze = bestes.an_grenze;
  e.gestoppt = k.gestoppt;
  e.aufrufe += k.aufrufe;
  e.befund = k.erster_befund;
  ergebnis_speichern(k, a, start, bestes, bester_start, f0, m, e);
  return e;
}

template <typename F>
extended groesste_abweichung(std::int32_t n, F abweichung) {
  extended g = -1e100L;
  for (std::int32_t i = 1; i <= n; ++i) g = std::max(g, std::fabs(abweichung(i)));
  return g;
}

// The sign of K that Bode data ask for, where their lowest frequencies read it plainly; 0 where they do not.
// Toward ω → 0 the phase of the data is the sign's 0° or 180° plus the D- and I-part's 90° each, once the lags'
// shares and the dead time's have vanished. Whether they have is seen in the data themselves: the lags'
// share goes with the magnitude's slope (a lag at ω·T = x turns the phase by atan x and the slope by
// −20·x²/(1 + x²) dB a decade, a pair alike), and the dead time's grows in proportion to ω. So the reading
// holds when over the data's lowest octave the magnitude's slope lies within 1 dB a decade of the D- and
// I-part's and the phase moves by at most 20°: then the lags' and the dead time's share at the lowest
// frequency stays within some 45°, and a difference within 45° of 0 or of ±180 decides. Data that begin at
// or above their corners (the phase there holds the lags' and the dead time's turn) give 0.
extended k_vorzeichen_der_daten(const Tident_modell& struktur, const Tbode_daten& daten) {
  if (daten.anzahl < 2) return 0;
  std::int32_t j = 2;
  while (j < daten.anzahl && daten.omega[j + 1] <= 2 * daten.omega[1]) ++j;
  const int d_teil = struktur.ident_mit_d ? 1 : 0, i_teil = struktur.ident_mit_i ? 1 : 0;
  const extended dekaden = std::log10(daten.omega[j] / daten.omega[1]);
  const extended steigung = (daten.betrag[j] - daten.betrag[1]) / dekaden;
  if (!std::isfinite(steigung) || std::fabs(steigung - 20 * (d_teil - i_teil)) > 1) return 0;
  if (std::fabs(daten.winkel[j] - daten.winkel[1]) > 20) return 0;
  const extended d = std::fabs(std::remainder(daten.winkel[1] - 90 * (d_teil - i_teil), 360.0L));
  if (d <= 45) return 1;
  if (d >= 135) return -1;
  return 0;
}

// A start dead time the phases contradict. For the model's other values the dead time that fits the
// unfolded data phases best is the least-squares slope τ = −Σ ω_i·Δφ_i / Σ ω_i² of the phase differences
// Δφ = φ_data − φ_model without dead time, which the high frequencies decide, where the lags' phases have
// settled. A dead time started far below it (1e-10 for "has one") lies across a valley in which the lags
// take the phase the dead time should: the search starts from τ when its objective is the lower.
void totzeit_der_daten(const Tident_modell& struktur, Tident_vektor& v, const Tbode_daten& daten,
                       const Tident_gewichte& gewichte) {
  if (v.ttot_platz == 0) return;
  Tkurven_zeile betrag{}, winkel{};
  befund_sammlung sammlung;
  Tident_vektor ohne = v;
  ohne.x[v.ttot_platz] = 0;
  if (!ident_frequenzgang(struktur, ohne, daten, false, betrag, winkel).ok()) return;
  extended zaehler = 0, nenner = 0;
  for (std::int32_t i = 1; i <= daten.anzahl; ++i) {
    zaehler -= daten.omega[i] * (daten.winkel[i] - winkel[i]) * std::numbers::pi_v<extended> / 180;
    nenner += daten.omega[i] * daten.omega[i];
  }
  const extended tau = zaehler / nenner;
  if (!std::isfinite(tau) || tau <= std::fabs(v.x[v.ttot_platz])) return;
  Tident_vektor mit = v;
  mit.x[v.ttot_platz] = tau;
  extended wert_start = opt_kein_wert, wert_tau = opt_kein_wert;
  if (!ziel_bode_ident(struktur, v, daten, gewichte, betrag, winkel, wert_start).ok()) wert_start = opt_kein_wert;
  if (ziel_bode_ident(struktur, mit, daten, gewichte, betrag, winkel, wert_tau).ok() && wert_tau < wert_start) v = mit;
}

// The K that fits the step data best for the vector's other values, into w: the response is K times that of
// K 1, so that K is the least-squares factor Σ(g − ḡ)(y − ȳ) / Σ(g − ḡ)² of the response g of K 1 (the start
// level fitted beside it; without such a level Σ g·y / Σ g²). False where the response of K 1 shows nothing
// in the data or cannot be computed.
bool k_der_daten(const Tident_modell& struktur, Tident_vektor& w, const Tesa_arbeitskopie& daten) {
  const std::int32_t n = daten.anzahl;
  Tkurven_zeile g{};
  w.x[1] = 1;
  befund_sammlung sammlung;
  if (n < 2 || !ident_sprungantwort(struktur, w, daten, g).ok()) return false;
  extended g_mittel = 0, y_mittel = 0;
  if (ident_versatz_frei(struktur))
    for (std::int32_t i = 1; i <= n; ++i) g_mittel += g[i] / n, y_mittel += daten.y[i] / n;
  extended zaehler = 0, nenner = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    zaehler += (g[i] - g_mittel) * (daten.y[i] - y_mittel);
    nenner += (g[i] - g_mittel) * (g[i] - g_mittel);
  }
  if (!(nenner > 0) || !std::isfinite(zaehler / nenner) || zaehler == 0) return false;
  w.x[1] = zaehler / nenner;
  return true;
}

// The model shows a response inside the record: its dead time lies before the data's last time, and its
// response there varies by more than 1e-3 of the data's range. A model that shows nothing in the data has the
// objective of the data's mean, whatever its values, and is no fit of them.
bool antwortet_in_den_daten(const Tident_modell& struktur, Tident_vektor v, const Tesa_arbeitskopie& daten) {
  const std::int32_t n = daten.anzahl;
  if (n < 2 || (v.ttot_platz != 0 && std::fabs(v.x[v.ttot_platz]) >= daten.t[n])) return false;
  Tkurven_zeile g{};
  befund_sammlung sammlung;
  if (!ident_sprungantwort(struktur, v, daten, g).ok()) return false;
  const auto [g_min, g_max] = std::minmax_element(&g[1], &g[1] + n);
  const auto [y_min, y_max] = std::minmax_element(&daten.y[1], &daten.y[1] + n);
  return *g_max - *g_min > 1e-3L * (*y_max - *y_min);
}

// The best of the vectors kandidaten, each with the dead time inside the record (at 0, 10, 20, 30, 50 or 70 %
// of it) where the model has one, and each with the K that fits best for it (k_der_daten): the one of the
// lowest objective among those that respond inside the data, into v. False when none does.
bool bester_in_den_daten(const Tident_modell& struktur, const std::vector<Tident_vektor>& kandidaten,
                         const Tesa_arbeitskopie& daten, Tident_vektor& v) {
  const std::int32_t n = daten.anzahl;
  extended bester = opt_kein_wert;
  bool gefunden = false;
  Tkurven_zeile g{};
  for (const Tident_vektor& kandidat : kandidaten)
    for (const extended anteil : {0.0L, 0.1L, 0.2L, 0.3L, 0.5L, 0.7L}) {
      Tident_vektor w = kandidat;
      if (w.ttot_platz != 0) w.x[w.ttot_platz] = daten.t[1] + anteil * (daten.t[n] - daten.t[1]);
      extended wert = opt_kein_wert;
      befund_sammlung sammlung;
      if (!k_der_daten(struktur, w, daten) || !antwortet_in_den_daten(struktur, w, daten)) continue;
      if (ziel_esa_ident(struktur, w, daten, g, wert).ok() && wert < bester) bester = wert, v = w, gefunden = true;
      if (w.ttot_platz == 0) break;
    }
  return gefunden;
}

// A start dead time at or beyond the data's last time: the model's response is 0 at every data time, the
// same for every value of the model, and the search has no direction to go. The search starts instead from
// the dead time inside the record whose model fits best (bester_in_den_daten), when it fits better than the
// start.
void totzeit_in_die_daten(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten) {
  const std::int32_t n = daten.anzahl;
  if (v.ttot_platz == 0 || n < 2 || std::fabs(v.x[v.ttot_platz]) < daten.t[n]) return;
  befund_sammlung sammlung;
  Tkurven_zeile g{};
  extended am_start = opt_kein_wert, innen = opt_kein_wert;
  Tident_vektor w = v;
  if (!ziel_esa_ident(struktur, v, daten, g, am_start).ok()) am_start = opt_kein_wert;
  if (bester_in_den_daten(struktur, {v}, daten, w) && ziel_esa_ident(struktur, w, daten, g, innen).ok() && innen < am_start)
    v = w;
}

// A start K whose sign the data contradict: the step response's direction is K's sign, which the search can
// only reverse through K = 0, where the model shows nothing and a dead time drifts off the record. The search
// starts from the K that fits best for the start's other values (k_der_daten) where its sign is the other one.
void vorzeichen_der_daten(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten) {
  Tident_vektor w = v;
  if (!k_der_daten(struktur, w, daten) || (w.x[1] < 0) == (v.x[1] < 0)) return;
  befund_sammlung sammlung;
  Tkurven_zeile g{};
  extended am_start = opt_kein_wert, gewendet = opt_kein_wert;
  if (!ziel_esa_ident(struktur, v, daten, g, am_start).ok()) am_start = opt_kein_wert;
  if (ziel_esa_ident(struktur, w, daten, g, gewendet).ok() && gewendet < am_start) v = w;
}

// The squared deviations of values from their mean, summed: the objective's value for a model that matched
// nothing but the data's mean, their own scale.
extended streuung_um_den_mittelwert(const Tkurven_zeile& y, std::int32_t n) {
  extended mittel = 0, summe = 0;
  for (std::int32_t i = 1; i <= n; ++i) mittel += y[i] / n;
  for (std::int32_t i = 1; i <= n; ++i) summe += (y[i] - mittel) * (y[i] - mittel);
  return std::isfinite(summe) ? summe : 0;
}

}  // namespace

std::uint32_t ident_simplex_hoechstens(int n) {
  // Enough for models of up to five slots to converge on exact data (four lags and a dead time need up to
  // some 5000); for large models, which converge slowly in so many dimensions, at most 6000, less than the
  // ten runs of the pattern search may take for them (7290 for 26 slots). A search that reaches it says so.
  return std::min<std::uint32_t>(1000u * static_cast<std::uint32_t>(n + 1), 6000u);
}

Tident_fit_ergebnis esa_ident_anpassen(Tident_modell& m, const Tesa_arbeitskopie& daten, Tkurven_zeile& modell,
                                       const Tident_rueckmeldung& rueckmeldung) {
  if (!esa_daten_pruefen(daten, false)) return {};
  const Tident_modell struktur = m;
  extended versatz = 0;
  auto abweichung = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return modell[i] - daten.y[i]; }); };
  fit_auftrag a;
  a.modus = 7;
  a.struktur = &struktur;
  a.zeitskala = (daten.t[daten.anzahl] - daten.t[1]) / (daten.anzahl - 1);
  a.zeitskala_lang = daten.t[daten.anzahl] - daten.t[1];
  a.zeitskala_unten = a.zeitskala / 3;
  a.datenskala = streuung_um_den_mittelwert(daten.y, daten.anzahl);
  a.bewerten = [&](Tident_vektor& v, extended& wert) { return ziel_esa_ident(struktur, v, daten, modell, wert, &versatz); };
  a.vorher = [&] { ident_abw_esa_vorher = abweichung(); };
  a.nachher = [&] { ident_abw_esa_nachher = abweichung(); };
  a.rueckmeldung = &rueckmeldung;
  a.such_starts = {[&](Tident_vektor& v) {
    totzeit_in_die_daten(struktur, v, daten);
    vorzeichen_der_daten(struktur, v, daten);
  }};
  a.abweichungen = [&](std::vector<extended>& r) {
    r.resize(static_cast<std::size_t>(daten.anzahl));
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) r[static_cast<std::size_t>(i - 1)] = modell[i] - daten.y[i];
  };
  a.antwortet = [&](Tident_vektor& v) { return antwortet_in_den_daten(struktur, v, daten); };
  a.zurueck_in_die_daten = [&](Tident_vektor& v) {
    return bester_in_den_daten(struktur, {v, uefkt_in_vektor(struktur)}, daten, v);
  };
  a.k_passend = [&](Tident_vektor& v) {
    Tident_vektor w = v;
    if (k_der_daten(struktur, w, daten)) v = w;
  };
  Tident_fit_ergebnis e = anpassen(m, a);
  if (e.ok) e.versatz = versatz;  // of the final evaluation, the stored model's
  return e;
}

Tident_fit_ergebnis bode_ident_anpassen(Tident_modell& m, const Tbode_daten& daten, const Tident_gewichte& gewichte,
                                        Tkurven_zeile& betrag, Tkurven_zeile& winkel,
                                        const Tident_rueckmeldung& rueckmeldung) {
  if (!bode_daten_pruefen(daten, false)) return {};
  const Tident_modell struktur = m;
  // K keeps a sign through a search, as the poles' values keep theirs: its sign is only a phase of 180° at
  // every frequency, which the search would otherwise trade against the lags and the dead time, and end in a
  // valley far from the data. Where the data's lowest frequencies tell the sign (k_vorzeichen_der_daten), one
  // search from the start K of that sign; else one for each sign, and the better kept: a phase read above
  // the corners holds the lags' and the dead time's turn, which no start model tells reliably. The start
  // model itself is valued as it stands.
  extended k_vorzeichen = 0;
  auto abw_betrag = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return betrag[i] - daten.betrag[i]; }); };
  auto abw_winkel = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return winkel[i] - daten.winkel[i]; }); };
  auto mit_vorzeichen = [&](extended vorzeichen) {
    return [&, vorzeichen](Tident_vektor& v) {
      k_vorzeichen = vorzeichen;
      v.x[1] = vorzeichen * (v.x[1] != 0 ? std::fabs(v.x[1]) : 1);
      if (!gewichte.winkel_falten && gewichte.k_winkel > 0) totzeit_der_daten(struktur, v, daten, gewichte);
    };
  };
  fit_auftrag a;
  a.modus = 8;
  a.struktur = &struktur;
  a.zeitskala = 1 / daten.omega[daten.anzahl];
  a.zeitskala_lang = 1 / daten.omega[1];
  a.zeitskala_unten = 1e-2L * a.zeitskala;
  a.datenskala = gewichte.k_betrag * streuung_um_den_mittelwert(daten.betrag, daten.anzahl) +
                 gewichte.k_winkel * streuung_um_den_mittelwert(daten.winkel, daten.anzahl);
  a.bewerten = [&](Tident_vektor& v, extended& wert) {
    if (k_vorzeichen != 0) v.x[1] = k_vorzeichen * std::fabs(v.x[1]);
    return ziel_bode_ident(struktur, v, daten, gewichte, betrag, winkel, wert);
  };
  a.vorher = [&] {
    ident_abw_betrag_vorher = abw_betrag();
    ident_abw_winkel_vorher = abw_winkel();
  };
  a.nachher = [&] {
    ident_abw_betrag_nachher = abw_betrag();
    ident_abw_winkel_nachher = abw_winkel();
  };
  a.rueckmeldung = &rueckmeldung;
  const extended gelesen = k_vorzeichen_der_daten(struktur, daten);
  if (gelesen != 0) {
    a.such_starts.push_back(mit_vorzeichen(gelesen));
  } else {
    // The start's own sign first: of two equal values the first search's is kept.
    const extended eigenes = m.ident_k < 0 ? -1 : 1;
    a.such_starts.push_back(mit_vorzeichen(eigenes));
    a.such_starts.push_back(mit_vorzeichen(-eigenes));
  }
  a.wie_am_start = [&] { k_vorzeichen = 0; };
  a.verzoegerung_in_totzeit = true;
  a.abweichungen = [&](std::vector<extended>& r) {
    const extended wb = std::sqrt(gewichte.k_betrag), ww = std::sqrt(gewichte.k_winkel);
    r.resize(2 * static_cast<std::size_t>(daten.anzahl));
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) {
      r[2 * static_cast<std::size_t>(i - 1)] = wb * (betrag[i] - daten.betrag[i]);
      r[2 * static_cast<std::size_t>(i - 1) + 1] = ww * (winkel[i] - daten.winkel[i]);
    }
  };
  // The magnitude is 20·lg|K| plus that of K 1: the |K| of the least squares of the magnitudes, its sign kept.
  a.k_passend = [&](Tident_vektor& v) {
    Tident_vektor w = v;
    w.x[1] = 1;
    befund_sammlung sammlung;
    if (!ident_frequenzgang(struktur, w, daten, gewichte.winkel_falten, betrag, winkel).ok()) return;
    extended versatz_db = 0;
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) versatz_db += (daten.betrag[i] - betrag[i]) / daten.anzahl;
    const extended k_betrag = std::pow(10.0L, versatz_db / 20);
    if (std::isfinite(k_betrag) && k_betrag > 0) v.x[1] = (v.x[1] < 0 ? -1 : 1) * k_betrag;
  };
  return anpassen(m, a);
}

// ---- Objectives of the identification fit ----------------------------------------------------------------

bool ident_versatz_frei(const Tident_modell& m) {
  const int nullstellen = (m.ident_mit_d ? 1 : 0) + m.ident_anz_t_null + 2 * m.ident_anz_ko_null;
  const int pole = (m.ident_mit_i ? 1 : 0) + m.ident_anz_t_pol + 2 * m.ident_anz_ko_pol;
  return nullstellen < pole;
}

std::optional<extended> ident_startpegel(const Tident_modell& m, const Tesa_arbeitskopie& daten) {
  if (!ident_versatz_frei(m)) return std::nullopt;
  Tident_vektor v = uefkt_in_vektor(m);
  Tkurven_zeile modell{};
  extended wert = 0, versatz = 0;
  befund_sammlung sammlung;
  if (!ziel_esa_ident(m, v, daten, modell, wert, &versatz).ok()) return std::nullopt;
  return versatz;
}

Tbefund ziel_esa_ident(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten,
                       Tkurven_zeile& modell, extended& wert, extended* versatz) {
  wert = opt_kein_wert;
  if (versatz != nullptr) *versatz = 0;
  const Tbefund b = ident_sprungantwort(struktur, v, daten, modell);
  if (!b.ok()) return b;
  if (ident_versatz_frei(struktur) && daten.anzahl > 0) {
    // The level that minimises the sum for this model: the mean deviation of the data from the model.
    extended c = 0;
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) c += daten.y[i] - modell[i];
    c /= daten.anzahl;
    if (!std::isfinite(c)) return {Tstatus::abgebrochen};
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) modell[i] += c;
    if (versatz != nullptr) *versatz = c;
  }
  extended summe = 0;
  for (std::int32_t i = 1; i <= daten.anzahl; ++i) {
    const extended d = modell[i] - daten.y[i];
    summe += d * d;
  }
  if (!std::isfinite(summe)) return {Tstatus::abgebrochen};
  wert = summe;
  return {};
}

Tbefund ziel_bode_ident(const Tident_modell& struktur, Tident_vektor& v, const Tbode_daten& daten,
                        const Tident_gewichte& gewichte, Tkurven_zeile& betrag, Tkurven_zeile& winkel, extended& wert) {
  wert = opt_kein_wert;
  const Tbefund b = ident_frequenzgang(struktur, v, daten, gewichte.winkel_falten, betrag, winkel);
  if (!b.ok()) return b;
  extended summe = 0;
  for (std::int32_t i = 1; i <= daten.anzahl; ++i) {
    const extended da = betrag[i] - daten.betrag[i];
    const extended dp = winkel[i] - daten.winkel[i];
    summe += gewichte.k_betrag * da * da + gewichte.k_winkel * dp * dp;
  }
  if (!std::isfinite(summe)) return {Tstatus::abgebrochen};
  wert = summe;
  return {};
}

}  // namespace zadov
