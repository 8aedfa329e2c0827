// The identification fit: ten pattern-search runs over the model's vector, for step-response or Bode data.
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
  // The objective of the start model: the scale of changes the simplex search still counts.
  extended wert_am_start = 0;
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
// or their values agree to 1e-15 of the best; the next run starts from the best point with a fresh simplex,
// until a whole run improves nothing (the search has converged), or after hoechstens evaluations, or on the
// stop request (konvergiert false for these two).
std::uint32_t simplex_nachsuchen(const Tzielfunktion& ziel, fit_kontext& k, std::uint32_t hoechstens, extended& bester,
                                 bool& konvergiert) {
  const int n = ziel.n;
  std::uint32_t aufrufe = 0;
  konvergiert = true;
  if (n <= 0) return aufrufe;
  auto wert = [&](const Tziel_parameter& x) {
    ++aufrufe;
    extended w = opt_kein_wert;
    if (!ziel.f(x, ziel.daten, w).ok() || !std::isfinite(w)) w = opt_kein_wert;
    return w;
  };
  std::vector<Tziel_parameter> p(static_cast<std::size_t>(n) + 1);
  std::vector<extended> f(static_cast<std::size_t>(n) + 1);
  Tziel_parameter bester_punkt{};
  for (int i = 1; i <= n; ++i) bester_punkt[i] = opt_vektor[i];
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
    p[0] = bester_punkt;
    f[0] = bester;
    for (int j = 1; j <= n && aufrufe < hoechstens; ++j) {
      p[j] = bester_punkt;
      if (j == k.v.ttot_platz && std::fabs(p[j][j]) < k.zeitskala)
        p[j][j] += k.zeitskala;
      else
        p[j][j] += p[j][j] != 0 ? 0.05L * p[j][j] : 2.5e-4L;
      f[j] = wert(p[j]);
    }
    Tziel_parameter mitte{}, xr{}, xn{};
    bool zusammengezogen = false;
    std::uint32_t marke = aufrufe;
    extended wert_marke = opt_kein_wert;
    while (aufrufe < hoechstens && !k.gestoppt) {
      std::vector<int> ord(static_cast<std::size_t>(n) + 1);
      for (int j = 0; j <= n; ++j) ord[j] = j;
      std::sort(ord.begin(), ord.end(), [&](int a, int b) { return f[a] < f[b]; });
      std::vector<Tziel_parameter> q(p.size());
      std::vector<extended> g(f.size());
      for (int j = 0; j <= n; ++j) q[j] = p[ord[j]], g[j] = f[ord[j]];
      p.swap(q);
      f.swap(g);
      // Stagnation after the Levenberg-Marquardt search: over the last 20·(n + 1) evaluations the best value fell
      // by less than 1e-12 of the start model's. What the simplex would still gain there (along a factor the
      // data do not need, toward 0) lies below what that search's convergence left, and the search ends as
      // converged. Without that search no such rule holds: the simplex's best point may stand still for many
      // evaluations while its shape turns into a valley, and then move on.
      if (k.abweichungen && aufrufe - marke >= 20u * static_cast<std::uint32_t>(n + 1)) {
        if (wert_marke - f[0] < 1e-12L * std::fabs(k.wert_am_start)) {
          zusammengezogen = true;
          stagniert = true;
          break;
        }
        marke = aufrufe;
        wert_marke = f[0];
      }
      bool eng = true;
      for (int j = 1; j <= n && eng; ++j)
        for (int i = 1; i <= n && eng; ++i)
          eng = std::fabs(p[j][i] - p[0][i]) <= 1e-11L * std::fabs(p[0][i]) + 1e-300L;
      if (eng || f[n] - f[0] <= std::max(1e-15L * std::fabs(f[0]), unmerklich)) {
        zusammengezogen = true;
        break;
      }
      mitte.fuellen(0);
      for (int j = 0; j < n; ++j)
        for (int i = 1; i <= n; ++i) mitte[i] += p[j][i] / n;
      auto punkt = [&](extended faktor, Tziel_parameter& x) {
        for (int i = 1; i <= n; ++i) x[i] = mitte[i] + faktor * (p[n][i] - mitte[i]);
        return wert(x);
      };
      const extended fr = punkt(-1, xr);
      if (fr < f[0]) {
        const extended fe = punkt(-2, xn);
        if (fe < fr) p[n] = xn, f[n] = fe;
        else p[n] = xr, f[n] = fr;
      } else if (fr < f[n - 1]) {
        p[n] = xr, f[n] = fr;
      } else {
        const bool aussen = fr < f[n];
        const extended fc = punkt(aussen ? -0.5L : 0.5L, xn);
        if (fc < (aussen ? fr : f[n])) {
          p[n] = xn, f[n] = fc;
        } else {
          for (int j = 1; j <= n && aufrufe < hoechstens; ++j) {
            for (int i = 1; i <= n; ++i) p[j][i] = p[0][i] + 0.5L * (p[j][i] - p[0][i]);
            f[j] = wert(p[j]);
          }
        }
      }
    }
    for (int j = 0; j <= n; ++j)
      if (f[j] < bester) bester = f[j], bester_punkt = p[j];
    // Converged: a whole run that ended by its own test improved nothing. A run cut off by the limit did not.
    const bool besser = bester < wert_vor_lauf - unmerklich;
    if (stagniert || (!besser && zusammengezogen)) break;
    if (aufrufe >= hoechstens || k.gestoppt) {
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
// Cholesky; a step that lowers the sum is taken and λ divided by 3, else λ doubled. It ends after five steps
// in a row that lowered the sum by less than 1e-10 of it, when the sum is below 1e-20 of the start model's
// (on exact data a factor the data do not need would take it toward 0 without end), when λ exceeds 1e20 of
// the diagonal (no step helps), after hoechstens evaluations, or on the stop request.
std::uint32_t lm_nachsuchen(fit_kontext& k, std::uint32_t hoechstens, extended& bester) {
  const int n = k.v.anzahl;
  std::uint32_t aufrufe = 0;
  if (!k.abweichungen || n <= 0) return 0;
  std::vector<extended> r, r_neu, rj;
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
  // The Jacobian and the normal equations' sums in double: the differences carry some eight digits, and the
  // sums over the data's points are most of the search's own work.
  std::vector<double> jac(m * static_cast<std::size_t>(n));
  extended lambda = 1e-3L;
  int kleine = 0;  // steps in a row that lowered the sum by less than 1e-10 of it
  while (aufrufe + static_cast<std::uint32_t>(n) + 1 <= hoechstens && !k.gestoppt) {
    // The Jacobian at x.
    bool gut = true;
    for (int j = 1; j <= n && gut; ++j) {
      Tziel_parameter y = x;
      const extended h = 1e-7L * std::max<extended>(std::fabs(x[j]), 1e-6L);
      y[j] = x[j] + h;
      extended fj = 0;
      gut = bewerten(y, rj, fj) && rj.size() == m;
      const extended schritt = y[j] - x[j];
      for (std::size_t i = 0; gut && i < m; ++i)
        jac[i * static_cast<std::size_t>(n) + static_cast<std::size_t>(j - 1)] =
            schritt != 0 ? static_cast<double>((rj[i] - r[i]) / schritt) : 0;
    }
    if (!gut) break;
    std::vector<double> ad(static_cast<std::size_t>(n * n), 0), gd(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < m; ++i) {
      const double* zeile = &jac[i * static_cast<std::size_t>(n)];
      const double ri = static_cast<double>(r[i]);
      for (int p = 0; p < n; ++p) {
        gd[p] += zeile[p] * ri;
        double* a_zeile = &ad[static_cast<std::size_t>(p * n)];
        for (int q = 0; q <= p; ++q) a_zeile[q] += zeile[p] * zeile[q];
      }
    }
    const std::vector<extended> a(ad.begin(), ad.end()), g(gd.begin(), gd.end());
    bool genommen = false, ende = false;
    while (!genommen && aufrufe < hoechstens && !k.gestoppt) {
      // Cholesky of the damped normal matrix (its lower half).
      std::vector<extended> l(static_cast<std::size_t>(n * n), 0);
      bool positiv = true;
      for (int p = 0; p < n && positiv; ++p)
        for (int q = 0; q <= p && positiv; ++q) {
          extended summe = a[p * n + q];
          if (p == q) summe += lambda * std::max<extended>(a[p * n + p], 1e-30L);
          for (int t = 0; t < q; ++t) summe -= l[p * n + t] * l[q * n + t];
          if (p == q) {
            positiv = summe > 0;
            l[p * n + p] = positiv ? std::sqrt(summe) : 0;
          } else {
            l[p * n + q] = summe / l[q * n + q];
          }
        }
      if (positiv) {
        std::vector<extended> z(static_cast<std::size_t>(n)), d(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) {
          extended summe = -g[p];
          for (int t = 0; t < p; ++t) summe -= l[p * n + t] * z[t];
          z[p] = summe / l[p * n + p];
        }
        for (int p = n - 1; p >= 0; --p) {
          extended summe = z[p];
          for (int t = p + 1; t < n; ++t) summe -= l[t * n + p] * d[t];
          d[p] = summe / l[p * n + p];
        }
        Tziel_parameter y = x;
        for (int p = 0; p < n; ++p) y[p + 1] += d[p];
        extended fy = opt_kein_wert;
        if (bewerten(y, r_neu, fy) && r_neu.size() == m && fy < f) {
          kleine = f - fy < 1e-10L * f ? kleine + 1 : 0;
          ende = kleine >= 5 || fy <= 1e-20L * std::fabs(k.wert_am_start);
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
    if (ende || !genommen) break;
  }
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

// The ten runs as the method has them from x, then the simplex from the best point they reached, so that the
// search ends at the optimum of its objective. The simplex's evaluations count in the fit's, not in the tenth
// run's.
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
  if (!k.gestoppt && s.laeufe == ident_laeufe) {
    s.aufrufe_simplex = lm_nachsuchen(k, 100u * static_cast<std::uint32_t>(k.v.anzahl + 1), s.wert);
    bool konvergiert = true;
    s.aufrufe_simplex += simplex_nachsuchen(ziel, k, ident_simplex_hoechstens(k.v.anzahl), s.wert, konvergiert);
    s.an_grenze = !konvergiert && !k.gestoppt;
  }
  s.x = opt_vektor;
  return s;
}

// The fit's common course; vorher/nachher take the deviations after the start and the final evaluation. Each
// of such_starts prepares the vector for one search from the start (and the objective it is searched with);
// the search of the lowest value is kept, and its preparation is made again for the final evaluation. None:
// one search from the start as it stands. The start model is valued as it stands, and a result no better than
// it is not stored: the start stays, and the result says so.
Tident_fit_ergebnis anpassen(Tident_modell& m, Tbyte modus, extended zeitskala,
                             const std::function<Tbefund(Tident_vektor&, extended&)>& bewerten,
                             const std::function<void()>& vorher, const std::function<void()>& nachher,
                             const Tident_rueckmeldung& rueckmeldung,
                             const std::vector<std::function<void(Tident_vektor&)>>& such_starts = {},
                             const std::function<void()>& wie_am_start = {},
                             const std::function<void(std::vector<extended>&)>& abweichungen = {}) {
  Tident_fit_ergebnis e;
  fit_kontext k;
  k.v = uefkt_in_vektor(m);
  k.zeitskala = zeitskala;
  k.bewerten = bewerten;
  k.abweichungen = abweichungen;
  k.rueckmeldung = &rueckmeldung;
  extended f0 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    const Tbefund b = bewerten(k.v, f0);
    if (!b.ok()) {
      e.befund = sammlung.befunde().empty() ? b : sammlung.erster();
      return e;
    }
  }
  e.aufrufe = 1;
  e.wert_vorher = f0;
  k.wert_am_start = f0;
  if (gewicht_geaendert) {
    ident_wert_start = f0;
    gewicht_geaendert = false;
  }
  ident_wert_vorher = f0;
  vorher();

  opt_modus = modus;
  const Tident_vektor start = k.v;
  such_ergebnis bestes;
  std::size_t bester_start = 0;
  const std::size_t starts = std::max<std::size_t>(such_starts.size(), 1);
  for (std::size_t i = 0; i < starts && !k.gestoppt; ++i) {
    Tident_vektor v = start;
    if (!such_starts.empty()) such_starts[i](v);
    k.v = v;
    const such_ergebnis s = suchen(k, v.x, i == 0 ? f0 : opt_kein_wert, rueckmeldung);
    if (i == 0 || s.wert < bestes.wert) bestes = s, bester_start = i;
  }
  e.laeufe = bestes.laeufe;
  e.wert_start_letzter_lauf = bestes.wert_start_letzter_lauf;
  e.aufrufe_letzter_lauf = bestes.aufrufe_letzter_lauf;
  e.aufrufe_simplex = bestes.aufrufe_simplex;
  e.an_grenze = bestes.an_grenze;
  e.gestoppt = k.gestoppt;
  e.aufrufe += k.aufrufe;
  e.befund = k.erster_befund;

  // The result as stored: the returned vector (pole values made positive by its evaluation) into the model.
  if (!such_starts.empty()) {
    Tident_vektor v = start;
    such_starts[bester_start](v);
  }
  k.v = start;
  k.v.x = bestes.x;
  extended f1 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    if (!bewerten(k.v, f1).ok()) f1 = opt_kein_wert;
  }
  ++e.aufrufe;
  if (!(f1 < f0)) {
    // Nothing better than the start: the start model stays, valued as it stands.
    if (wie_am_start) wie_am_start();
    k.v = start;
    ++e.aufrufe;
    befund_sammlung sammlung;
    bewerten(k.v, f1);
    e.start_behalten = true;
    e.an_grenze = false;
  }
  vektor_in_uefkt(k.v, m);
  e.wert_nachher = f1;
  opt_wert_aktuell = f1;
  nachher();
  e.ok = true;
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

// A start dead time at or beyond the data's last time: the model's response is 0 at every data time, the
// same for every value of the model, and the search has no direction to go. The search starts instead from
// the dead time inside the record (at 0, 10, 20, 30, 50 or 70 % of it) whose model fits best, each with the K
// that fits best for it: the response is K times that of K 1, so that K is the least-squares factor
// Σ(g − ḡ)(y − ȳ) / Σ(g − ḡ)² of the response g of K 1 (the start level fitted beside it).
void totzeit_in_die_daten(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten) {
  const std::int32_t n = daten.anzahl;
  if (v.ttot_platz == 0 || n < 2 || std::fabs(v.x[v.ttot_platz]) < daten.t[n]) return;
  befund_sammlung sammlung;
  Tkurven_zeile g{};
  extended bester = opt_kein_wert;
  if (!ziel_esa_ident(struktur, v, daten, g, bester).ok()) bester = opt_kein_wert;
  const Tident_vektor start = v;
  for (const extended anteil : {0.0L, 0.1L, 0.2L, 0.3L, 0.5L, 0.7L}) {
    Tident_vektor w = start;
    w.x[1] = 1;
    w.x[w.ttot_platz] = daten.t[1] + anteil * (daten.t[n] - daten.t[1]);
    extended wert = opt_kein_wert;
    if (!ident_sprungantwort(struktur, w, daten, g).ok()) continue;
    extended g_mittel = 0, y_mittel = 0;
    for (std::int32_t i = 1; i <= n; ++i) g_mittel += g[i] / n, y_mittel += daten.y[i] / n;
    extended zaehler = 0, nenner = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      zaehler += (g[i] - g_mittel) * (daten.y[i] - y_mittel);
      nenner += (g[i] - g_mittel) * (g[i] - g_mittel);
    }
    if (!(nenner > 0) || !std::isfinite(zaehler / nenner) || zaehler == 0) continue;
    w.x[1] = zaehler / nenner;
    if (ziel_esa_ident(struktur, w, daten, g, wert).ok() && wert < bester) bester = wert, v = w;
  }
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
  auto bewerten = [&](Tident_vektor& v, extended& wert) {
    return ziel_esa_ident(struktur, v, daten, modell, wert, &versatz);
  };
  auto abweichung = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return modell[i] - daten.y[i]; }); };
  const extended abstand = (daten.t[daten.anzahl] - daten.t[1]) / (daten.anzahl - 1);
  Tident_fit_ergebnis e = anpassen(
      m, 7, abstand, bewerten, [&] { ident_abw_esa_vorher = abweichung(); }, [&] { ident_abw_esa_nachher = abweichung(); },
      rueckmeldung, {[&](Tident_vektor& v) { totzeit_in_die_daten(struktur, v, daten); }});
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
  auto bewerten = [&](Tident_vektor& v, extended& wert) {
    if (k_vorzeichen != 0) v.x[1] = k_vorzeichen * std::fabs(v.x[1]);
    return ziel_bode_ident(struktur, v, daten, gewichte, betrag, winkel, wert);
  };
  auto abw_betrag = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return betrag[i] - daten.betrag[i]; }); };
  auto abw_winkel = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return winkel[i] - daten.winkel[i]; }); };
  auto mit_vorzeichen = [&](extended vorzeichen) {
    return [&, vorzeichen](Tident_vektor& v) {
      k_vorzeichen = vorzeichen;
      v.x[1] = vorzeichen * (v.x[1] != 0 ? std::fabs(v.x[1]) : 1);
      if (!gewichte.winkel_falten && gewichte.k_winkel > 0) totzeit_der_daten(struktur, v, daten, gewichte);
    };
  };
  const extended gelesen = k_vorzeichen_der_daten(struktur, daten);
  std::vector<std::function<void(Tident_vektor&)>> such_starts;
  if (gelesen != 0) {
    such_starts.push_back(mit_vorzeichen(gelesen));
  } else {
    // The start's own sign first: of two equal values the first search's is kept.
    const extended eigenes = m.ident_k < 0 ? -1 : 1;
    such_starts.push_back(mit_vorzeichen(eigenes));
    such_starts.push_back(mit_vorzeichen(-eigenes));
  }
  return anpassen(
      m, 8, 1 / daten.omega[daten.anzahl], bewerten,
      [&] {
        ident_abw_betrag_vorher = abw_betrag();
        ident_abw_winkel_vorher = abw_winkel();
      },
      [&] {
        ident_abw_betrag_nachher = abw_betrag();
        ident_abw_winkel_nachher = abw_winkel();
      },
      rueckmeldung, such_starts, [&] { k_vorzeichen = 0; },
      [&](std::vector<extended>& r) {
        const extended wb = std::sqrt(gewichte.k_betrag), ww = std::sqrt(gewichte.k_winkel);
        r.resize(2 * static_cast<std::size_t>(daten.anzahl));
        for (std::int32_t i = 1; i <= daten.anzahl; ++i) {
          r[2 * static_cast<std::size_t>(i - 1)] = wb * (betrag[i] - daten.betrag[i]);
          r[2 * static_cast<std::size_t>(i - 1) + 1] = ww * (winkel[i] - daten.winkel[i]);
        }
      });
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
