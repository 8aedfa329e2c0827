// Time responses from the distinct poles and residues: the time curve into the curve store, the value at one
// time and the values on an equidistant grid, clusters of close poles summed as divided differences.
#include "modell/Urechne_zeit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Urechne_antworten_teile.h"

namespace zadov {

using antworten_teile::kehrwert;
using antworten_teile::komplex;
using antworten_teile::letzte_zerlegung;
using antworten_teile::meldung_vielfachheit_zu_gross;
using antworten_teile::zerlegung_daten;
using antworten_teile::zerlegung_passt;

namespace {

// A stored time value below this fraction of the curve's largest magnitude is exactly 0.
constexpr extended null_schwelle = 1e-15L;

// The time evaluations saturate e^x at e^200; every stored time value lies within ±1e100, the
// sentinels the curve loops start their value ranges with.
constexpr extended exponent_grenze = 200;
constexpr extended zeitwert_grenze = 1e100L;
// Largest growth of an exponential in one time step: e^16.09.
constexpr extended schritt_exponent_grenze = 16.09L;
constexpr extended schritt_faktor_max = 9722954;

extended sauber(extended v, extended bezug) { return std::fabs(v) < null_schwelle * bezug ? 0 : v; }

// Keeps a term or a sum finite and within ±zeitwert_grenze, so that no infinity (and no ∞ − ∞) arises.
extended begrenzen(extended y) {
  if (std::isnan(y)) return 0;
  if (y > zeitwert_grenze) return zeitwert_grenze;
  if (y < -zeitwert_grenze) return -zeitwert_grenze;
  return y;
}


// e^x, saturated at e^200 so that a growing term stays finite.
extended exp_saettigen(extended x) {
  if (x > exponent_grenze) return std::exp(exponent_grenze);
  return std::exp(x);
}

// Step factor of an exponential: the growth per step is limited to e^16.09, decay is exact.
extended schritt_faktor(extended x) { return x >= schritt_exponent_grenze ? schritt_faktor_max : std::exp(x); }

// Cancellation in the partial-fraction sum: every term carries a relative rounding error of a few
// hundred units of the last place of extended (the residues from products over all roots, the
// exponential advanced step by step), so the error of a value is about rundungs_faktor times the sum of
// the terms' magnitudes. A curve is kept when that error, at its worst point, stays below
// zeichen_genauigkeit of the curve's largest magnitude, however small that is.
constexpr extended rundungs_faktor = 1024 * std::numeric_limits<extended>::epsilon();
constexpr extended zeichen_genauigkeit = 1e-9L;

// An upper bound of Σ |c_r|·|τ|^(r−1)/(r−1)!·e^(στ) over the distinct poles of the loop description at any τ
// in von … bis (points dt apart): each term is largest at an end of the range or at τ = −(r−1)/σ, where the
// derivative of its logarithm, (r−1)/τ + σ, vanishes; |c_r| is bounded by |Re c_r| + |Im c_r|. A term counts at most with
// the 1e100 at which the evaluation limits it. The bound exceeds the largest sum at one point by at most
// the number of terms.
extended betraege_schranke(extended von, extended bis, extended dt, const std::array<int, 23>& cluster_nr) {
  extended summe = 0;
  for (int i = 1; i <= anzahl_pole_verschieden; ++i) {
    if (cluster_nr[static_cast<std::size_t>(i)] != 0) continue;
    const extended sigma = akt_pole_re[i];
    // ln E(τ) as the evaluation forms it: exact for a decaying pole; for a growing one the start value
    // saturated at e^200, the growth per step limited to e^16.09 and the value to e^200
    const extended sigma_schritt = dt > 0 ? std::min(sigma, schritt_exponent_grenze / dt) : sigma;
    auto ln_e = [&](extended tau) {
      if (sigma <= 0 || tau < von) return sigma * tau;
      return std::min(exponent_grenze, std::min(sigma * von, exponent_grenze) + sigma_schritt * (tau - von));
    };
    for (int r = 1; r <= pol_vielfachheit[i]; ++r) {
      const extended c = std::fabs(residuen_re[i][r]) + std::fabs(residuen_im[i][r]);
      if (c == 0) continue;
      // ln of the term at τ; ln 0! = ln 1! = 0
      const extended ln_c = std::log(c);
      const extended ln_fak = r <= 2 ? 0 : std::lgamma(static_cast<extended>(r));
      auto ln_term = [&](extended tau) {
        extended l = ln_c + ln_e(tau) - ln_fak;
        if (r > 1) l += (r - 1) * std::log(std::fabs(tau));  // −inf at τ = 0
        return l;
      };
      extended l = std::max(ln_term(von), ln_term(bis));
      if (r > 1 && sigma != 0) {
        const extended stelle = -(r - 1) / sigma;
        if (stelle > von && stelle < bis) l = std::max(l, ln_term(stelle));
      }
      summe += l >= std::log(zeitwert_grenze) ? zeitwert_grenze : std::exp(l);
    }
  }
  return summe;
}


// ---- Clusters of close distinct poles ---------------------------------------------------------------------
//
// Distinct poles that lie close together, relative to their size or to the time range, have large residues
// that cancel in the sum of their terms. Their sum Σ c·τ^(r−1)/(r−1)!·e^(pτ) over the cluster is the divided
// difference of f(s) = R(s)·e^(sτ) over the cluster's poles (each as often as its multiplicity), R(s) being
// X(s) times the cluster's own factors Π(s − p)^m. With A the upper bidiagonal matrix that carries the
// poles x_1 … x_n on its diagonal and 1 above it, that divided difference is f(A)[1, n] = (R(A)·e^(Aτ))[1, n]
// (Opitz), the sum over j of R[x_1 … x_j]·e^(sτ)[x_j … x_n]: a sum of smooth divided differences in which
// nothing cancels. The row e_1·R(A) comes from the zeros and the other poles, e^(Aτ) = e^(cτ)·e^((A − cI)τ)
// about the cluster's centre c by scaling and squaring, and the curve advances the column
// e^((A − cI)τ)·e_n step by step with the matrix of one step, as the single poles advance e^(pτ).
// Two poles belong to one cluster when they lie within cluster_abstand of the larger of their magnitudes,
// or when their distance times T (the larger end of the time range) is at most cluster_zeitabstand: then
// their exponentials differ little over the range and their residues are large against their sum.
constexpr extended cluster_abstand = 1e-2L;
constexpr extended cluster_zeitabstand = 1;

std::array<int, 23> cluster_bilden(const Tnullstellen& p_re, const Tnullstellen& p_im, int np, extended zeitskala) {
  std::array<int, 23> nr{};
  const extended kehr_t = zeitskala > 0 ? 1 / zeitskala : 0;
  for (int i = 1; i <= np; ++i) nr[static_cast<std::size_t>(i)] = i;
  // single linkage: a pole close to any member joins its cluster
  for (bool geaendert = true; geaendert;) {
    geaendert = false;
    for (int i = 1; i <= np; ++i) {
      for (int j = i + 1; j <= np; ++j) {
        const auto ni = static_cast<std::size_t>(i), nj = static_cast<std::size_t>(j);
        if (nr[ni] == nr[nj]) continue;
        // squared distances: the test runs for every pair of every curve
        const extended dr = p_re[i] - p_re[j], di = p_im[i] - p_im[j];
        const extended d2 = dr * dr + di * di;
        const extended skala2 = std::max(p_re[i] * p_re[i] + p_im[i] * p_im[i], p_re[j] * p_re[j] + p_im[j] * p_im[j]);
        const extended zeit2 = cluster_zeitabstand * cluster_zeitabstand * kehr_t * kehr_t;
        if (d2 <= cluster_abstand * cluster_abstand * skala2 || d2 <= zeit2) {
          const int alt = std::max(nr[ni], nr[nj]), neu = std::min(nr[ni], nr[nj]);
          for (int k = 1; k <= np; ++k)
            if (nr[static_cast<std::size_t>(k)] == alt) nr[static_cast<std::size_t>(k)] = neu;
          geaendert = true;
        }
      }
    }
  }
  // a pole alone is no cluster: 0
  for (int i = 1; i <= np; ++i) {
    int glieder = 0;
    for (int j = 1; j <= np; ++j) glieder += nr[static_cast<std::size_t>(j)] == nr[static_cast<std::size_t>(i)];
    if (glieder == 1) nr[static_cast<std::size_t>(i)] = 0;
  }
  return nr;
}

constexpr int max_cluster = 22;
using cluster_vektor = std::array<komplex, max_cluster>;
// An n × n matrix of the cluster, [zeile][spalte]; only the upper triangle is formed and read.
class cluster_matrix {
 public:
  explicit cluster_matrix(std::size_t n) : n_(n), a_(n * n) {}
  komplex* operator[](std::size_t zeile) { return a_.data() + zeile * n_; }
  const komplex* operator[](std::size_t zeile) const { return a_.data() + zeile * n_; }

 private:
  std::size_t n_;
  std::vector<komplex> a_;
};

struct pol_cluster {
  int n = 0;          // the poles with their multiplicities
  cluster_vektor x{};  // x_1 … x_n
  komplex c{};         // the centre
  cluster_vektor w{};  // e_1·R(A): R[x_1 … x_j]
};

// The cluster with number `nummer` from the recorded decomposition.
pol_cluster cluster_aufstellen(const std::array<int, 23>& cluster_nr, int nummer) {
  const zerlegung_daten& z = letzte_zerlegung;
  pol_cluster cl;
  extended sre = 0, sim = 0;
  for (int i = 1; i <= z.np; ++i) {
    if (cluster_nr[static_cast<std::size_t>(i)] != nummer) continue;
    for (int m = 0; m < z.vielfachheit[i]; ++m) {
      cl.x[static_cast<std::size_t>(cl.n++)] = {z.p_re[i], z.p_im[i]};
      sre += z.p_re[i];
      sim += z.p_im[i];
    }
  }
  cl.c = {sre / cl.n, sim / cl.n};
  const auto n = static_cast<std::size_t>(cl.n);
  cl.w[0] = {z.q, 0};
  // w := w·(A − zI) for every zero: (w·(A − zI))_j = w_j·(x_j − z) + w_(j−1)
  for (int i = 1; i <= z.nz; ++i) {
    const komplex zi{z.z_re[i], z.z_im[i]};
    for (std::size_t j = n; j-- > 0;) cl.w[j] = cl.w[j] * (cl.x[j] - zi) + (j > 0 ? cl.w[j - 1] : komplex{});
  }
  // w := w·(A − pI)^(−1) for every other pole, m times: y_j = (w_j − y_(j−1))/(x_j − p)
  for (int i = 1; i <= z.np; ++i) {
    if (cluster_nr[static_cast<std::size_t>(i)] == nummer) continue;
    const komplex pi{z.p_re[i], z.p_im[i]};
    for (int m = 0; m < z.vielfachheit[i]; ++m) {
      for (std::size_t j = 0; j < n; ++j)
        cl.w[j] = (cl.w[j] - (j > 0 ? cl.w[j - 1] : komplex{})) * kehrwert(cl.x[j] - pi);
    }
  }
  return cl;
}

// e^((A − cI)·h) of the cluster: Taylor series of the matrix scaled by 2^(−s) to a norm of at most 1/2,
// then squared s times.
cluster_matrix cluster_exp(const pol_cluster& cl, extended h) {
  const auto n = static_cast<std::size_t>(cl.n);
  extended u_max = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const komplex u = cl.x[j] - cl.c;
    u_max = std::max(u_max, std::hypot(u.re, u.im));
  }
  const extended norm = std::fabs(h) * (u_max + 1);
  int s = 0;
  while (std::ldexp(norm, -s) > 0.5L && s < 16000) ++s;
  const extended hs = std::ldexp(h, -s);
  cluster_matrix B(n), M(n), term(n), R(n);
  for (std::size_t j = 0; j < n; ++j) {
    B[j][j] = hs * (cl.x[j] - cl.c);
    if (j + 1 < n) B[j][j + 1] = {hs, 0};
    M[j][j] = {1, 0};
    term[j][j] = {1, 0};
  }
  // P := P·Q (upper triangular), through R
  auto produkt = [n, &R](cluster_matrix& P, const cluster_matrix& Q) {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j) {
        komplex summe{};
        for (std::size_t k = i; k <= j; ++k) summe = summe + P[i][k] * Q[k][j];
        R[i][j] = summe;
      }
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j) P[i][j] = R[i][j];
  };
  // ‖B‖ ≤ 1/2: 30 terms leave 2^(−30)/30! of the sum
  for (int k = 1; k <= 30; ++k) {
    produkt(term, B);
    const extended f = 1.0L / k;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j) {
        term[i][j] = f * term[i][j];
        M[i][j] = M[i][j] + term[i][j];
      }
  }
  for (int q = 0; q < s; ++q) produkt(M, M);
  return M;
}

// Sine S and cosine C of ωτ one step on, S1 and C1 those of ω·dt.
void drehen(extended& S, extended& C, extended S1, extended C1) {
  const extended s_neu = S * C1 + C * S1;
  C = C * C1 - S * S1;
  S = s_neu;
}

// Adds the cluster's sum at the points k_erst … k_letzt (τ = t0, t0 + dt, …) into werte, its common
// factor e^(cτ) advanced and saturated as a single pole's; returns the largest Σ|w_j|·|g_j|·e^(Re c·τ) of
// the products it summed, the magnitude its rounding is relative to.
extended cluster_verlauf(const pol_cluster& cl, extended t0, extended dt, std::array<extended, 702>& werte,
                         std::size_t k_erst, std::size_t k_letzt) {
  const auto n = static_cast<std::size_t>(cl.n);
  const cluster_matrix schritt = cluster_exp(cl, dt);
  const cluster_matrix start = cluster_exp(cl, t0);
  // the column of the step, two buffers that take turns
  cluster_vektor spalte[2] = {};
  cluster_vektor* g = &spalte[0];
  cluster_vektor* neu = &spalte[1];
  std::array<extended, max_cluster> w_betrag{};
  for (std::size_t j = 0; j < n; ++j) {
    (*g)[j] = start[j][n - 1];
    w_betrag[j] = std::fabs(cl.w[j].re) + std::fabs(cl.w[j].im);
  }
  const extended e_max = std::exp(exponent_grenze);
  extended E = exp_saettigen(cl.c.re * t0);
  const extended E1 = schritt_faktor(cl.c.re * dt);
  extended S = std::sin(cl.c.im * t0), C = std::cos(cl.c.im * t0);
  const extended S1 = std::sin(cl.c.im * dt), C1 = std::cos(cl.c.im * dt);
  extended groesste = 0;
  for (std::size_t k = k_erst; k <= k_letzt; ++k) {
    komplex q{};
    extended betraege = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const komplex gj = (*g)[j];
      q = q + cl.w[j] * gj;
      betraege += w_betrag[j] * (std::fabs(gj.re) + std::fabs(gj.im));
    }
    werte[k] += begrenzen((q.re * C - q.im * S) * E);
    groesste = std::max(groesste, std::min(betraege * E, zeitwert_grenze));
    for (std::size_t i = 0; i < n; ++i) {
      komplex summe{};
      for (std::size_t j = i; j < n; ++j) summe = summe + schritt[i][j] * (*g)[j];
      (*neu)[i] = summe;
    }
    std::swap(g, neu);
    E = std::min(E * E1, e_max);
    drehen(S, C, S1, C1);
  }
  return groesste;
}

bool summe_vertrauenswuerdig(extended summe_betraege_max, extended betrag_max) {
  const extended fehler = rundungs_faktor * summe_betraege_max;
  return fehler <= zeichen_genauigkeit * betrag_max;
}

void meldung_zeitfunktion_ungenau() { befund_melden({Tstatus::summe_hebt_sich_auf}); }

// Leading points held at 0 by the dead time td: whole steps td/dt, truncated, except that a quotient
// within 1e-9 (relative) of a whole number is that number (2.1/0.1 comes out just below 21).
std::int32_t totzeit_schritte(extended td, extended dt, std::int32_t N) {
  if (!(td > 0) || !(dt > 0)) return 0;
  const extended q = td / dt;
  if (!(q < N)) return N;
  const extended ganz = std::round(q);
  const extended schritte = std::fabs(q - ganz) <= 1e-9L * std::max<extended>(1, ganz) ? ganz : std::trunc(q);
  return schritte >= N ? N : static_cast<std::int32_t>(schritte);
}

// t^(r−1)/(r−1)!, built as 1 divided by 1, 2, … and multiplied by t once per division.
extended potenz_durch_fakultaet(extended t, int r) {
  extended f = 1;
  for (int q = 1; q < r; ++q) f = f / q * t;
  return f;
}


// The evaluated points erst … letzt of a time curve: τ = t0 at the first, dt apart, kd the steps of the
// dead time before it. e_max bounds a growing exponential. The loops take it by value: a copy of their own,
// which their stores into the values cannot alias, keeps its fields in registers.
struct zeit_punkte {
  std::size_t erst = 0, letzt = 0;
  std::int32_t kd = 0;
  extended t0 = 0, dt = 0, e_max = 0;
};
using zeit_werte = std::array<extended, 702>;

// A decaying term (step factor at most 1, so E never grows) whose start magnitude (|Re c| + |Im c|)·E
// lies below 1e99 never reaches e_max nor begrenzen's bound of 1e100 (|S|, |C| stay within 1 + 1e-15):
// its loop leaves out both tests, with the same values.
bool abklingend(extended e1, extended e, extended c_re, extended c_im) {
  return e1 <= 1 && (std::fabs(c_re) + std::fabs(c_im)) * e <= 1e99L;
}

// A pass over the points reads the sums from `ein` and writes them through `aus`, returning it: the first
// pass starts from +0 without reading them.
struct zeit_start {
  extended operator()(std::size_t) const { return 0; }
};
// The first pass after a constant term (the step's pole at 0, E exactly 1 at every point): the sum +0 + c
// it leaves at every point, formed once.
struct zeit_konstant {
  extended wert;
  extended operator()(std::size_t) const { return wert; }
};
struct zeit_lesen {
  const zeit_werte& werte;
  extended operator()(std::size_t k) const { return werte[k]; }
};
struct zeit_merken {
  zeit_werte& werte;
  void operator()(std::size_t k, extended y) const { werte[k] = y; }
};

// Per pole: exponential E, sine S and cosine C at the first evaluated point (τ = t0), and their step
// factors, applied from the second point on; the start values are exact (saturated only where σ·t0 itself
// exceeds 200), only the growth per step is limited. Starting one step earlier would saturate e^(−σ·dt) of
// a fast decaying pole and scale its whole term down.

template <bool pruefen, typename Ein, typename Aus>
Aus reell_paar_lauf(Ein ein, Aus aus, zeit_punkte z, extended c, extended E, extended E1, extended c2, extended E2,
                    extended E21) {
  for (std::size_t k = z.erst; k <= z.letzt; ++k) {
    if constexpr (pruefen) {
      aus(k, (ein(k) + begrenzen(c * E)) + begrenzen(c2 * E2));
      E = std::min(E * E1, z.e_max);
      E2 = std::min(E2 * E21, z.e_max);
    } else {
      aus(k, (ein(k) + c * E) + c2 * E2);
      E = E * E1;
      E2 = E2 * E21;
    }
  }
  return aus;
}

// Two real simple poles σ, σ2 with residues c, c2 in one pass, their terms added one after the other.
template <typename Ein, typename Aus>
Aus reell_paar_verlauf(Ein ein, Aus aus, zeit_punkte z, extended sigma, extended c, extended sigma2, extended c2) {
  const extended E = exp_saettigen(sigma * z.t0), E1 = schritt_faktor(sigma * z.dt);
  const extended E2 = exp_saettigen(sigma2 * z.t0), E21 = schritt_faktor(sigma2 * z.dt);
  if (abklingend(E1, E, c, 0) && abklingend(E21, E2, c2, 0))
    return reell_paar_lauf<false>(ein, aus, z, c, E, E1, c2, E2, E21);
  return reell_paar_lauf<true>(ein, aus, z, c, E, E1, c2, E2, E21);
}

template <bool pruefen, typename Ein, typename Aus>
Aus reell_lauf(Ein ein, Aus aus, zeit_punkte z, extended c, extended E, extended E1) {
  for (std::size_t k = z.erst; k <= z.letzt; ++k) {
    if constexpr (pruefen) {
      aus(k, ein(k) + begrenzen(c * E));
      E = std::min(E * E1, z.e_max);
    } else {
      aus(k, ein(k) + c * E);
      E = E * E1;
    }
  }
  return aus;
}

// A real simple pole σ with residue c: S stays 0 and C 1, the term is c·E.
template <typename Ein, typename Aus>
Aus reell_verlauf(Ein ein, Aus aus, zeit_punkte z, extended sigma, extended c) {
  const extended E = exp_saettigen(sigma * z.t0), E1 = schritt_faktor(sigma * z.dt);
  if (abklingend(E1, E, c, 0)) return reell_lauf<false>(ein, aus, z, c, E, E1);
  return reell_lauf<true>(ein, aus, z, c, E, E1);
}

template <bool pruefen, typename Ein, typename Aus>
Aus komplex_lauf(Ein ein, Aus aus, zeit_punkte z, extended omega, extended c_re, extended c_im, extended E,
                 extended E1) {
  extended S = std::sin(omega * z.t0), C = std::cos(omega * z.t0);
  const extended S1 = std::sin(omega * z.dt), C1 = std::cos(omega * z.dt);
  for (std::size_t k = z.erst; k <= z.letzt; ++k) {
    if constexpr (pruefen) {
      aus(k, ein(k) + begrenzen((c_re * C - c_im * S) * E));
      E = std::min(E * E1, z.e_max);
    } else {
      aus(k, ein(k) + (c_re * C - c_im * S) * E);
      E = E * E1;
    }
    drehen(S, C, S1, C1);
  }
  return aus;
}

// A complex simple pole σ + jω: the term Re c·e^(pτ) = (Re c·C − Im c·S)·E, with c the pair's sum below.
template <typename Ein, typename Aus>
Aus komplex_verlauf(Ein ein, Aus aus, zeit_punkte z, extended sigma, extended omega, extended c_re, extended c_im) {
  const extended E = exp_saettigen(sigma * z.t0), E1 = schritt_faktor(sigma * z.dt);
  if (abklingend(E1, E, c_re, c_im)) return komplex_lauf<false>(ein, aus, z, omega, c_re, c_im, E, E1);
  return komplex_lauf<true>(ein, aus, z, omega, c_re, c_im, E, E1);
}

// A multiple pole σ + jω (real or complex) of multiplicity m with the coefficients a[r] + j·b[r] of
// 1/(s − p)^r: the terms (a[r]·C − b[r]·S)·τ^(r−1)/(r−1)!·E, r = m … 1, each bounded.
template <typename Ein, typename Aus>
Aus mehrfach_verlauf(Ein ein, Aus aus, zeit_punkte z, extended sigma, extended omega, int m, const extended* a,
                     const extended* b) {
  extended E = exp_saettigen(sigma * z.t0);
  const extended E1 = schritt_faktor(sigma * z.dt);
  extended S = std::sin(omega * z.t0), C = std::cos(omega * z.t0);
  const extended S1 = std::sin(omega * z.dt), C1 = std::cos(omega * z.dt);
  for (std::size_t k = z.erst; k <= z.letzt; ++k) {
    const extended tau = z.t0 + (static_cast<std::int32_t>(k) - 1 - z.kd) * z.dt;
    extended y = ein(k);
    for (int r = m; r >= 1; --r) y += begrenzen((a[r] * C - b[r] * S) * potenz_durch_fakultaet(tau, r) * E);
    aus(k, y);
    E = E * E1;
    if (E > z.e_max) E = z.e_max;
    drehen(S, C, S1, C1);
  }
  return aus;
}

// One pass over the points for the poles outside clusters (cluster_nr 0): pol the first pole of the pass,
// a[r] + j·b[r] its coefficients. A conjugate pair is summed as one pole, two real simple poles in a row in
// one pass.
enum class zeit_art : std::uint8_t { reell_paar, reell, komplex, mehrfach };
struct zeit_durchgang {
  zeit_art art = zeit_art::reell;
  int pol = 0;
  extended a[max_pol_vielfachheit + 1] = {}, b[max_pol_vielfachheit + 1] = {};
};

template <typename Ein, typename Aus>
Aus durchgang_verlauf(const zeit_durchgang& d, Ein ein, Aus aus, zeit_punkte z) {
  const int i = d.pol;
  switch (d.art) {
    case zeit_art::reell_paar:
      return reell_paar_verlauf(ein, aus, z, akt_pole_re[i], d.a[1], akt_pole_re[i + 1], residuen_re[i + 1][1]);
    case zeit_art::reell:
      return reell_verlauf(ein, aus, z, akt_pole_re[i], d.a[1]);
    case zeit_art::komplex:
      return komplex_verlauf(ein, aus, z, akt_pole_re[i], akt_pole_im[i], d.a[1], d.b[1]);
    case zeit_art::mehrfach:
      break;
  }
  return mehrfach_verlauf(ein, aus, z, akt_pole_re[i], akt_pole_im[i], pol_vielfachheit[i], d.a, d.b);
}

// The passes of the poles outside clusters, in the order of the poles and, per pole, of the powers m … 1, as
// the sum at one point runs; returns their number.
std::size_t einzelpole_planen(std::array<zeit_durchgang, 22>& plan, const std::array<int, 23>& cluster_nr, int erster,
                              int np) {
  auto im_cluster = [&](int i) { return cluster_nr[static_cast<std::size_t>(i)] != 0; };
  std::size_t n = 0;
  for (int i = erster; i <= np; ++i) {
    if (im_cluster(i)) continue;
    zeit_durchgang& d = plan[n++];
    d.pol = i;
    const extended sigma = akt_pole_re[i];
    const extended omega = akt_pole_im[i];
    const int m = pol_vielfachheit[i];
    // Re c·e^(pτ) of a pole and of its conjugate partner (the next pole, with conjugate state) add up to
    // (Re c + Re c')·C − (Im c − Im c')·S: twice the real part when the residues are conjugate.
    const bool paar = omega != 0 && i < np && !im_cluster(i + 1) && akt_pole_re[i + 1] == sigma &&
                      akt_pole_im[i + 1] == -omega && pol_vielfachheit[i + 1] == m;
    for (int r = 1; r <= m; ++r) {
      d.a[r] = paar ? residuen_re[i][r] + residuen_re[i + 1][r] : residuen_re[i][r];
      d.b[r] = paar ? residuen_im[i][r] - residuen_im[i + 1][r] : residuen_im[i][r];
    }
    const bool reell_einfach = omega == 0 && m == 1;
    if (reell_einfach && i < np && !im_cluster(i + 1) && akt_pole_im[i + 1] == 0 && pol_vielfachheit[i + 1] == 1) {
      d.art = zeit_art::reell_paar;
      ++i;
    } else if (reell_einfach) {
      d.art = zeit_art::reell;
    } else if (m == 1) {
      d.art = zeit_art::komplex;
    } else {
      d.art = zeit_art::mehrfach;
    }
    if (paar) ++i;
  }
  return n;
}

// The values bounded, and those below 1e-15 of the curve's own largest magnitude 0: a curve of tiny values
// stays a curve. A smallest or largest value (kurve_min, kurve_max) that is cleaned becomes 0; every value
// between lies as close to 0. Returns the largest magnitude; the values themselves are cleaned as they go to
// the curve store (werte_ablegen).
extended werte_saeubern(zeit_werte& werte, zeit_punkte z, extended& kurve_min, extended& kurve_max) {
  kurve_min = konst_1e100;
  kurve_max = -konst_1e100;
  for (std::size_t k = z.erst; k <= z.letzt; ++k) {
    // a value within the bounds is its own bounded value and stays where it is
    extended y = werte[k];
    if (!(y >= -zeitwert_grenze && y <= zeitwert_grenze)) werte[k] = y = begrenzen(y);
    if (y > kurve_max) kurve_max = y;
    if (y < kurve_min) kurve_min = y;
  }
  const extended betrag_max = std::max(std::fabs(kurve_min), std::fabs(kurve_max));
  const extended schwelle = null_schwelle * betrag_max;
  if (std::fabs(kurve_min) < schwelle) kurve_min = 0;
  if (std::fabs(kurve_max) < schwelle) kurve_max = 0;
  return betrag_max;
}

// Times and values of the curve into the store, the values below schwelle as 0, those before the first
// evaluated point 0.
void werte_ablegen(const zeit_werte& werte, zeit_punkte z, extended schwelle, std::int32_t kurve, extended dt) {
  auto& zeiten = kurven_speicher[1];
  auto& zeile = kurven_speicher[kurve + 1];
  const auto N = static_cast<std::int32_t>(z.letzt);
  for (std::int32_t k = 1; k <= N; ++k) {
    zeiten[k] = zeit_min + (k - 1) * dt;
    extended y = static_cast<std::size_t>(k) < z.erst ? 0 : werte[static_cast<std::size_t>(k)];
    if (std::fabs(y) < schwelle) y = 0;
    zeile[k] = y;
  }
}

}  // namespace

bool zeitverlauf_berechnen(std::int32_t kurve, extended& minimum, extended& maximum, extended totzeit) {
  const int np = anzahl_pole_verschieden;
  for (int i = 1; i <= np; ++i) {
    if (pol_vielfachheit[i] == 0 || pol_vielfachheit[i] > max_pol_vielfachheit) {
      if (pol_vielfachheit[i] == 0) meldung_nullstellen_fehler(); else meldung_vielfachheit_zu_gross(pol_vielfachheit[i]);
      return false;
    }
  }
  const std::int32_t N = anzahl_zeitpunkte;
  const extended dt = (zeit_max - zeit_min) / (N - 1);
  zeit_punkte z;
  z.kd = totzeit_schritte(totzeit, dt, N);
  z.erst = static_cast<std::size_t>(z.kd + 1);
  z.letzt = static_cast<std::size_t>(N);
  z.t0 = zeit_min;
  z.dt = dt;
  z.e_max = std::exp(exponent_grenze);
  const extended tau_max = zeit_min + (N - 1 - z.kd) * dt;
  // Clusters of close poles are summed as divided differences, when the residues come from the last
  // decomposition (whose zeros the clusters need).
  std::array<int, 23> cluster_nr{};
  if (zerlegung_passt(akt_pole_re, akt_pole_im, residuen_re, residuen_im, pol_vielfachheit, np))
    cluster_nr = cluster_bilden(akt_pole_re, akt_pole_im, np, std::max(std::fabs(z.t0), std::fabs(tau_max)));
  extended summe_betraege_max = betraege_schranke(z.t0, tau_max, dt, cluster_nr);

  zeit_werte werte;
  std::array<zeit_durchgang, 22> plan;
  // A first pole whose term c·E is the constant c (a real simple pole at 0 that never needs the bounds)
  // leaves no pass of its own when another pass follows.
  int erster = 1;
  while (erster <= np && cluster_nr[static_cast<std::size_t>(erster)] != 0) ++erster;
  bool konstant = false;
  extended c0 = 0;
  if (erster <= np && akt_pole_im[erster] == 0 && pol_vielfachheit[erster] == 1) {
    c0 = residuen_re[erster][1];
    const extended E = exp_saettigen(akt_pole_re[erster] * z.t0), E1 = schritt_faktor(akt_pole_re[erster] * z.dt);
    konstant = E == 1 && E1 == 1 && abklingend(E1, E, c0, 0);
  }
  std::size_t durchgaenge = konstant ? einzelpole_planen(plan, cluster_nr, erster + 1, np) : 0;
  if (durchgaenge == 0) {
    konstant = false;
    durchgaenge = einzelpole_planen(plan, cluster_nr, 1, np);
  }
  if (durchgaenge == 0) werte.fill(0);
  for (std::size_t j = 0; j < durchgaenge; ++j) {
    if (j > 0)
      durchgang_verlauf(plan[j], zeit_lesen{werte}, zeit_merken{werte}, z);
    else if (konstant)
      durchgang_verlauf(plan[j], zeit_konstant{zeit_start{}(0) + c0}, zeit_merken{werte}, z);
    else
      durchgang_verlauf(plan[j], zeit_start{}, zeit_merken{werte}, z);
  }
  for (int nummer = 1; nummer <= np; ++nummer) {
    if (std::find(cluster_nr.begin() + 1, cluster_nr.begin() + np + 1, nummer) == cluster_nr.begin() + np + 1) continue;
    summe_betraege_max += cluster_verlauf(cluster_aufstellen(cluster_nr, nummer), z.t0, dt, werte, z.erst, z.letzt);
  }
  // The values go to the curve store only when the sum can be trusted (see summe_vertrauenswuerdig).
  extended kurve_min = 0, kurve_max = 0;
  const extended betrag_max = werte_saeubern(werte, z, kurve_min, kurve_max);
  if (z.kd < N && !summe_vertrauenswuerdig(summe_betraege_max, betrag_max)) {
    meldung_zeitfunktion_ungenau();
    return false;
  }
  werte_ablegen(werte, z, null_schwelle * betrag_max, kurve, dt);
  if (z.kd < N) {
    if (kurve_max > maximum) maximum = kurve_max;
    if (kurve_min < minimum) minimum = kurve_min;
  }
  return true;
}

extended zeitwert_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                            const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                            extended t) {
  if (!vielfachheiten_pruefen(vielfachheit, anzahl)) return 0;
  // Clusters on the scale of |t| as in zeitverlauf_berechnen, while these are the last decomposition's poles.
  std::array<int, 23> cluster_nr{};
  if (zerlegung_passt(pole_re, pole_im, res_re, res_im, vielfachheit, anzahl))
    cluster_nr = cluster_bilden(pole_re, pole_im, anzahl, std::fabs(t));
  // A sum below 1e-15 of its terms' magnitudes is rounding and is 0.
  extended y = 0, betraege = 0;
  for (int nummer = 1; nummer <= anzahl; ++nummer) {
    if (std::find(cluster_nr.begin() + 1, cluster_nr.begin() + anzahl + 1, nummer) == cluster_nr.begin() + anzahl + 1)
      continue;
    const pol_cluster cl = cluster_aufstellen(cluster_nr, nummer);
    const cluster_matrix M = cluster_exp(cl, t);
    const auto n = static_cast<std::size_t>(cl.n);
    komplex q{};
    extended b = 0;
    for (std::size_t j = 0; j < n; ++j) {
      q = q + cl.w[j] * M[j][n - 1];
      b += (std::fabs(cl.w[j].re) + std::fabs(cl.w[j].im)) * (std::fabs(M[j][n - 1].re) + std::fabs(M[j][n - 1].im));
    }
    const extended x = cl.c.re * t;
    const extended E = x < -exponent_grenze ? 0 : exp_saettigen(x);
    betraege += std::min(b * E, zeitwert_grenze);
    y += begrenzen((q.re * std::cos(cl.c.im * t) - q.im * std::sin(cl.c.im * t)) * E);
  }
  for (int i = 1; i <= anzahl; ++i) {
    if (cluster_nr[static_cast<std::size_t>(i)] != 0) continue;
    const extended x = pole_re[i] * t;
    const extended E = x < -exponent_grenze ? 0 : exp_saettigen(x);
    const extended S = std::sin(pole_im[i] * t);
    const extended C = std::cos(pole_im[i] * t);
    const int m = vielfachheit[i];
    for (int j = 0; j < m; ++j) {
      const int r = m - j;
      const extended term = begrenzen((res_re[i][r] * C - res_im[i][r] * S) * potenz_durch_fakultaet(t, r) * E);
      y += term;
      betraege += std::fabs(term);
    }
  }
  return sauber(begrenzen(y), betraege);
}

// ---- Time response on an equidistant grid -----------------------------------------------------------------

namespace {

using gitter_summen = zeit_werte;

// A pole at the grid's first point: residue rr + j·ri of the power 1, exponential E with its step factor E1,
// sine S and cosine C of ωτ with those of ω·dt.
struct gitter_pol {
  extended rr = 0, ri = 0, E = 0, E1 = 0, S = 0, C = 0, S1 = 0, C1 = 0;
};

// The step of the exponential, bounded at e_max. A decaying one (E ≤ e_max, E1 ≤ 1) never reaches the bound:
// the rounded E·E1 is at most E, so the step without the bound gives the same numbers.
template <bool begrenzt>
extended gitter_e_schritt(extended E, extended E1, [[maybe_unused]] extended e_max) {
  if constexpr (begrenzt)
    return std::min(E * E1, e_max);
  else
    return E * E1;
}

bool gitter_abklingend(const gitter_pol& p, extended e_max) { return p.E1 <= 1 && p.E <= e_max; }

// Equal to the last bit, the sign of a zero included.
bool bitgleich(extended a, extended b) { return a == b && std::signbit(a) == std::signbit(b); }

// A real pole starts with S = ±0 and C = 1 and steps with S1 = ±0 and C1 = 1, which the rotation keeps exactly;
// its term (rr·C − ri·S)·E is then rr·E, or a zero where rr is one (a sum at a point starts at +0 and, rounded
// to nearest, turns −0 only from two addends −0, so a zero term changes no sum).
bool gitter_reell(const gitter_pol& p) { return p.S == 0 && p.S1 == 0 && p.C == 1 && p.C1 == 1; }

// q the mirror of p: the same exponential, and sine and cosine as q's own pass forms them, −S and C at every
// point, so that q's term is (rr_q·C + ri_q·S)·E with p's S and C.
bool gitter_spiegel(const gitter_pol& p, const gitter_pol& q) {
  return bitgleich(q.E, p.E) && bitgleich(q.E1, p.E1) && bitgleich(q.S, -p.S) && bitgleich(q.C, p.C) &&
         bitgleich(q.S1, -p.S1) && bitgleich(q.C1, p.C1);
}

// The passes below add the terms of one or two poles to the sums at the points von … bis, each pole's term
// after the terms of the poles before it, as one pass per pole would: several poles in one pass keep the sum at
// a point, their shared sine and cosine and their constants in registers and run independent chains. A pass
// reads the sums from `ein` and writes them through `aus`, with the time curve's zeit_start, zeit_konstant,
// zeit_lesen and zeit_merken: the first pass starts from +0 without reading, the last one writes the bounded
// values into the row without a pass of its own.
struct gitter_abschliessen {
  Tkurven_zeile& werte;
  void operator()(std::size_t k, extended y) const { werte[static_cast<long>(k)] = begrenzen(y); }
};

template <bool begrenzt, typename Ein, typename Aus>
void gitter_reell_lauf(Ein ein, Aus aus, std::size_t von, std::size_t bis, gitter_pol p, extended e_max) {
  extended E = p.E;
  for (std::size_t k = von; k <= bis; ++k) {
    aus(k, ein(k) + p.rr * E);
    E = gitter_e_schritt<begrenzt>(E, p.E1, e_max);
  }
}

template <bool begrenzt, typename Ein, typename Aus>
void gitter_reell_paar_lauf(Ein ein, Aus aus, std::size_t von, std::size_t bis, gitter_pol p, gitter_pol q,
                            extended e_max) {
  extended E = p.E, E2 = q.E;
  for (std::size_t k = von; k <= bis; ++k) {
    aus(k, (ein(k) + p.rr * E) + q.rr * E2);
    E = gitter_e_schritt<begrenzt>(E, p.E1, e_max);
    E2 = gitter_e_schritt<begrenzt>(E2, q.E1, e_max);
  }
}

template <bool begrenzt, typename Ein, typename Aus>
void gitter_komplex_lauf(Ein ein, Aus aus, std::size_t von, std::size_t bis, gitter_pol p, extended e_max) {
  extended E = p.E, S = p.S, C = p.C;
  for (std::size_t k = von; k <= bis; ++k) {
    aus(k, ein(k) + (p.rr * C - p.ri * S) * E);
    E = gitter_e_schritt<begrenzt>(E, p.E1, e_max);
    drehen(S, C, p.S1, p.C1);
  }
}

template <bool begrenzt, typename Ein, typename Aus>
void gitter_spiegel_lauf(Ein ein, Aus aus, std::size_t von, std::size_t bis, gitter_pol p, gitter_pol q,
                         extended e_max) {
  extended E = p.E, S = p.S, C = p.C;
  const extended rr2 = q.rr, ri2 = q.ri;
  for (std::size_t k = von; k <= bis; ++k) {
    const extended y = (p.rr * C - p.ri * S) * E;
    const extended y2 = (rr2 * C + ri2 * S) * E;
    aus(k, (ein(k) + y) + y2);
    E = gitter_e_schritt<begrenzt>(E, p.E1, e_max);
    drehen(S, C, p.S1, p.C1);
  }
}

// A multiple pole (res_re, res_im its coefficients of the powers 1 … m, t(k) the time τ at point k), or a
// simple one whose term may leave the bounds: every term bounded.
template <typename Ein, typename Aus, typename Zeit>
void gitter_begrenzt_lauf(Ein ein, Aus aus, std::size_t von, std::size_t bis, gitter_pol p, int m,
                          const feld<extended, 1, 5>& res_re, const feld<extended, 1, 5>& res_im, Zeit t,
                          extended e_max) {
  extended E = p.E, S = p.S, C = p.C;
  for (std::size_t k = von; k <= bis; ++k) {
    extended y = 0;
    if (m == 1) {
      y = begrenzen((res_re[1] * C - res_im[1] * S) * E);
    } else {
      const extended tau = t(k);
      for (int r = m; r >= 1; --r) y += begrenzen((res_re[r] * C - res_im[r] * S) * potenz_durch_fakultaet(tau, r) * E);
    }
    aus(k, ein(k) + y);
    E = std::min(E * p.E1, e_max);
    drehen(S, C, p.S1, p.C1);
  }
}

// How the poles outside the clusters are summed: one pass per entry, pol the first pole of the pass.
enum class gitter_art : std::uint8_t { begrenzt, reell, reell_paar, komplex, spiegel };
struct gitter_durchgang {
  gitter_art art = gitter_art::begrenzt;
  int pol = 0;
  bool begrenzt = false;  // exponentials that may grow are bounded at e_max
};

}  // namespace

bool zeitwerte_gitter_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                                const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                                extended t1, extended dt, std::int32_t punkte, extended totzeit, Tkurven_zeile& werte) {
  if (punkte < 1 || punkte > Tkurven_zeile::obergrenze || !std::isfinite(t1) || !std::isfinite(dt) || !(dt >= 0) ||
      !std::isfinite(totzeit))
    return false;
  if (!vielfachheiten_pruefen(vielfachheit, anzahl)) return false;
  const auto N = static_cast<std::size_t>(punkte);
  // τ_k = t_k − totzeit; the response is 0 before τ = 0, from the first point with τ ≥ 0 on it advances
  // by one step factor per point.
  const extended tau0 = t1 - totzeit;
  auto tau = [&](std::size_t k) { return tau0 + static_cast<extended>(k - 1) * dt; };
  std::size_t k_erst = 1;
  if (tau0 < 0) {
    k_erst = dt > 0 ? static_cast<std::size_t>(std::min<extended>(std::ceil(-tau0 / dt), static_cast<extended>(N))) + 1
                    : N + 1;
    while (k_erst <= N && tau(k_erst) < 0) ++k_erst;
    while (k_erst > 1 && tau(k_erst - 1) >= 0) --k_erst;
  }
  for (std::size_t k = 1; k < k_erst && k <= N; ++k) werte[static_cast<long>(k)] = 0;
  if (k_erst > N) return true;

  const extended ts = tau(k_erst);
  std::array<int, 23> cluster_nr{};
  if (zerlegung_passt(pole_re, pole_im, res_re, res_im, vielfachheit, anzahl))
    cluster_nr = cluster_bilden(pole_re, pole_im, anzahl, std::max(std::fabs(ts), std::fabs(tau(N))));
  const extended e_max = std::exp(exponent_grenze);
  std::array<gitter_pol, 24> pol{};
  // A simple pole whose term cannot leave ±zeitwert_grenze (|S|, |C| ≤ 1 + 1e-15 as the rotation
  // advances, E ≤ e_max) nor turn NaN needs no clamp: the same sums without a test per point.
  std::array<bool, 24> einfach{};
  for (int i = 1; i <= anzahl; ++i) {
    const auto ni = static_cast<std::size_t>(i);
    if (cluster_nr[ni] != 0) continue;
    const extended sigma = pole_re[i], omega = pole_im[i];
    gitter_pol& p = pol[ni];
    const extended x = sigma * ts;
    p.E = x < -exponent_grenze ? 0 : exp_saettigen(x);
    p.E1 = schritt_faktor(sigma * dt);
    p.S = std::sin(omega * ts);
    p.C = std::cos(omega * ts);
    p.S1 = std::sin(omega * dt);
    p.C1 = std::cos(omega * dt);
    p.rr = res_re[i][1];
    p.ri = res_im[i][1];
    einfach[ni] = vielfachheit[i] == 1 && std::isfinite(p.rr) && std::isfinite(p.ri) && std::isfinite(p.S) &&
                  std::isfinite(p.C) && std::isfinite(p.E) && std::isfinite(p.E1) &&
                  (std::fabs(p.rr) + std::fabs(p.ri)) * 1.001L * e_max < zeitwert_grenze;
  }
  std::array<gitter_durchgang, 23> durchgaenge{};
  std::size_t anzahl_durchgaenge = 0;
  // A first pole with the constant term rr·1 adds the same number at every point; it leaves no pass of its own
  // when another pass follows.
  int erster = 1;
  while (erster <= anzahl && cluster_nr[static_cast<std::size_t>(erster)] != 0) ++erster;
  int konstant = 0;
  if (erster <= anzahl) {
    const gitter_pol& p = pol[static_cast<std::size_t>(erster)];
    const bool andere = std::any_of(cluster_nr.begin() + erster + 1, cluster_nr.begin() + anzahl + 1,
                                    [](int n) { return n == 0; });
    if (einfach[static_cast<std::size_t>(erster)] && gitter_reell(p) && p.E == 1 && p.E1 == 1 && andere)
      konstant = erster;
  }
  for (int i = konstant + 1; i <= anzahl; ++i) {
    const auto ni = static_cast<std::size_t>(i);
    if (cluster_nr[ni] != 0) continue;
    gitter_durchgang& d = durchgaenge[anzahl_durchgaenge++];
    d.pol = i;
    const gitter_pol& p = pol[ni];
    if (!einfach[ni]) continue;
    // with the next pole in the list, when it is a simple pole outside the clusters as well
    const gitter_pol& q = pol[ni + 1];
    const bool mit_naechstem = i < anzahl && einfach[ni + 1];
    if (gitter_reell(p) && mit_naechstem && gitter_reell(q)) {
      d.art = gitter_art::reell_paar;
    } else if (gitter_reell(p)) {
      d.art = gitter_art::reell;
    } else if (mit_naechstem && gitter_spiegel(p, q)) {
      d.art = gitter_art::spiegel;
    } else {
      d.art = gitter_art::komplex;
    }
    const bool zwei = d.art == gitter_art::reell_paar || d.art == gitter_art::spiegel;
    d.begrenzt = !gitter_abklingend(p, e_max) || (zwei && !gitter_abklingend(q, e_max));
    if (zwei) ++i;
  }
  const bool mit_clustern = std::any_of(cluster_nr.begin() + 1, cluster_nr.begin() + anzahl + 1, [](int n) { return n != 0; });
  gitter_summen summe;
  if (anzahl_durchgaenge == 0) summe.fill(0);
  for (std::size_t j = 0; j < anzahl_durchgaenge; ++j) {
    const gitter_durchgang& d = durchgaenge[j];
    const auto ni = static_cast<std::size_t>(d.pol);
    const gitter_pol& p = pol[ni];
    const gitter_pol& q = pol[ni + 1];
    auto lauf = [&](auto ein, auto aus) {
      // the bound of the exponentials as the passes' template argument
      auto mit_grenze = [&](auto lauf_fuer) {
        if (d.begrenzt)
          lauf_fuer(std::true_type{});
        else
          lauf_fuer(std::false_type{});
      };
      switch (d.art) {
        case gitter_art::reell_paar:
          mit_grenze([&](auto b) { gitter_reell_paar_lauf<b()>(ein, aus, k_erst, N, p, q, e_max); });
          break;
        case gitter_art::reell:
          mit_grenze([&](auto b) { gitter_reell_lauf<b()>(ein, aus, k_erst, N, p, e_max); });
          break;
        case gitter_art::spiegel:
          mit_grenze([&](auto b) { gitter_spiegel_lauf<b()>(ein, aus, k_erst, N, p, q, e_max); });
          break;
        case gitter_art::komplex:
          mit_grenze([&](auto b) { gitter_komplex_lauf<b()>(ein, aus, k_erst, N, p, e_max); });
          break;
        case gitter_art::begrenzt:
          gitter_begrenzt_lauf(ein, aus, k_erst, N, p, vielfachheit[d.pol], res_re[d.pol], res_im[d.pol], tau, e_max);
          break;
      }
    };
    const bool schluss = j + 1 == anzahl_durchgaenge && !mit_clustern;
    auto lauf_von = [&](auto ein) {
      if (schluss)
        lauf(ein, gitter_abschliessen{werte});
      else
        lauf(ein, zeit_merken{summe});
    };
    if (j > 0)
      lauf_von(zeit_lesen{summe});
    else if (konstant != 0)
      lauf_von(zeit_konstant{zeit_start{}(0) + pol[static_cast<std::size_t>(konstant)].rr});
    else
      lauf_von(zeit_start{});
  }
  if (!mit_clustern && anzahl_durchgaenge > 0) return true;
  for (int nummer = 1; nummer <= anzahl; ++nummer) {
    if (std::find(cluster_nr.begin() + 1, cluster_nr.begin() + anzahl + 1, nummer) == cluster_nr.begin() + anzahl + 1)
      continue;
    cluster_verlauf(cluster_aufstellen(cluster_nr, nummer), ts, dt, summe, k_erst, N);
  }
  for (std::size_t k = k_erst; k <= N; ++k) werte[static_cast<long>(k)] = begrenzen(summe[k]);
  return true;
}

}  // namespace zadov
