// Root multiplicities, pole-zero cancellation, partial-fraction residues, time and frequency responses.
#include "modell/Urechne_antworten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Umprechne.h"

namespace zadov {

extended omega_durchtritt = 0;
extended omega_phase_180 = 0;
std::uint8_t betrag_stets_unter_0db = 0;
std::uint8_t betrag_stets_ueber_0db = 0;
std::uint8_t phase_stets_ueber_180 = 0;
std::uint8_t phase_stets_unter_180 = 0;

namespace {

// Two roots are one multiple root when they agree to 1e-14 of their magnitude. The root finder hands a
// multiple root back as equal values; distinct roots of a cluster come back at their own spacing, down to
// 1e-12 of their magnitude and below, and keep their own residues, however close they lie.
constexpr extended gleich_schwelle = 1e-14L;
// A stored time value below this fraction of the curve's largest magnitude is exactly 0.
constexpr extended null_schwelle = 1e-15L;
// A residue part below this fraction of the residue's magnitude is rounding and is exactly 0 (the
// imaginary part of a residue at a real pole, the real part of one at an imaginary pole).
constexpr extended residuen_rest = 1e-16L;

// The time evaluations saturate e^x at e^200; every stored time value lies within ±1e100, the
// sentinels the curve loops start their value ranges with.
constexpr extended exponent_grenze = 200;
constexpr extended zeitwert_grenze = 1e100L;
// Largest growth of an exponential in one time step: e^16.09.
constexpr extended schritt_exponent_grenze = 16.09L;
constexpr extended schritt_faktor_max = 9722954;

// Complex numbers as the residues use them: 1/w is conj(w)/|w|².
struct komplex {
  extended re = 0;
  extended im = 0;
};
komplex operator+(komplex a, komplex b) { return {a.re + b.re, a.im + b.im}; }
komplex operator-(komplex a, komplex b) { return {a.re - b.re, a.im - b.im}; }
komplex operator*(komplex a, komplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
komplex operator*(extended k, komplex a) { return {k * a.re, k * a.im}; }
komplex kehrwert(komplex w) {
  const extended b2 = w.re * w.re + w.im * w.im;
  return {w.re / b2, -w.im / b2};
}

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

// What the last decomposition was formed from: the time evaluation needs the zeros and leading coefficients
// for the clusters, and takes them only while the loop description still holds the poles and residues of
// that decomposition.
struct zerlegung_daten {
  bool gueltig = false;
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  int nz = 0, np = 0;
  extended q = 0;  // qz/qn
  Tvielfachheiten vielfachheit{};
  Tresiduen res_re{}, res_im{};
};
zerlegung_daten letzte_zerlegung;

bool zerlegung_passt(const Tnullstellen& p_re, const Tnullstellen& p_im, const Tresiduen& res_re,
                     const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, int np) {
  const zerlegung_daten& z = letzte_zerlegung;
  if (!z.gueltig || z.np != np) return false;
  for (int i = 1; i <= np; ++i) {
    if (z.p_re[i] != p_re[i] || z.p_im[i] != p_im[i] || z.vielfachheit[i] != vielfachheit[i]) return false;
    for (int r = 1; r <= vielfachheit[i]; ++r)
      if (z.res_re[i][r] != res_re[i][r] || z.res_im[i][r] != res_im[i][r]) return false;
  }
  return true;
}

// Two poles belong to one cluster when they lie within cluster_abstand of the larger of their magnitudes,
// or when their distance times T (the larger end of the time range) is at most cluster_zeitabstand: then
// their exponentials differ little over the range and their residues are large against their sum.
constexpr extended cluster_abstand = 1e-2L;
constexpr extended cluster_zeitabstand = 1;

// A zero within this fraction of a pole's magnitude leaves it a residue that extended roots cannot give.
constexpr extended nachbar_abstand = 1e-6L;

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

bool ist_gleich(extended re1, extended im1, extended re2, extended im2) {
  const extended dr = re1 - re2;
  const extended di = im1 - im2;
  const extended betrag2 = std::max(re1 * re1 + im1 * im1, re2 * re2 + im2 * im2);
  return dr * dr + di * di <= gleich_schwelle * gleich_schwelle * betrag2;
}

// The zero-pole test of the cancellation: a zero cancels a pole only when the two agree to the accuracy
// of the roots, |z − p| <= 1e-15·max(|z|, |p|). The root finder works with 72 digits and hands back
// extended values, so a factor common to numerator and denominator comes out of both within a few units
// of the last place of extended (about 1e-18); a pole and a zero that differ in the loop's parameters
// (a dipole, which the response must show) lie farther apart. This bound also keeps every pole in the
// right half-plane that does not cancel exactly.
constexpr extended kuerz_schwelle = 1e-30L;  // the squared relative distance

bool kuerzt_sich(extended z_re, extended z_im, extended p_re, extended p_im) {
  const extended dr = z_re - p_re;
  const extended di = z_im - p_im;
  const extended betrag2 = std::max(z_re * z_re + z_im * z_im, p_re * p_re + p_im * p_im);
  return dr * dr + di * di <= kuerz_schwelle * betrag2;
}

}  // namespace

void meldung_nullstellen_fehler() { befund_melden({Tstatus::nullstellen_fehler}); }

// The root finder takes any multiplicity; the residue tables hold powers 1 … 5, and a pole of higher
// multiplicity is refused where partial fractions are needed, with the limit named.
void meldung_vielfachheit_zu_gross(int m) { befund_melden({Tstatus::pol_zu_vielfach, 0, m}); }

bool vielfachheiten_pruefen(const Tvielfachheiten& vielfachheit, std::uint8_t anzahl) {
  for (int k = 1; k <= anzahl; ++k) {
    if (vielfachheit[k] > max_pol_vielfachheit) {
      meldung_vielfachheit_zu_gross(vielfachheit[k]);
      return false;
    }
  }
  return true;
}

void nullstellen_vielfachheit(Tnullstellen re_in, Tnullstellen im_in, std::uint8_t n, Tnullstellen& re_out,
                              Tnullstellen& im_out, std::uint8_t& anzahl, Tvielfachheiten& vielfachheit) {
  re_out.fuellen(0);
  im_out.fuellen(0);
  vielfachheit.fuellen(0);
  anzahl = 0;
  feld<bool, 1, 22> markiert{};
  // A root close to any member already seen (also a marked one) joins the group opened last.
  for (int i = 1; i <= n; ++i) {
    if (!markiert[i]) {
      ++anzahl;
      re_out[anzahl] = re_in[i];
      im_out[anzahl] = im_in[i];
      vielfachheit[anzahl] = 1;
    }
    for (int j = i + 1; j <= n; ++j) {
      if (!markiert[j] && ist_gleich(re_in[i], im_in[i], re_in[j], im_in[j])) {
        ++vielfachheit[anzahl];
        markiert[j] = true;
      }
    }
  }
}

bool pol_null_kuerzen(Tnullstellen& z_re, Tnullstellen& z_im, std::uint8_t& nz, Tnullstellen& p_re,
                      Tnullstellen& p_im, std::uint8_t& np, Tvielfachheiten& vielfachheit, bool fuer_residuen) {
  // The distinct poles, expanded into one entry per multiplicity.
  feld<extended, 1, 22> PR{}, PI{};
  int cnt = 0;
  for (int i = 1; i <= np; ++i) {
    for (int m = 0; m < vielfachheit[i]; ++m) {
      if (cnt == 22) {
        meldung_nullstellen_fehler();
        return false;
      }
      ++cnt;
      PR[cnt] = p_re[i];
      PI[cnt] = p_im[i];
    }
  }

  // Pairing: each zero with the first unpaired entry close to it. A pole in the right half-plane is never
  // cancelled: e^(σt) can make the smallest residue the whole curve (residuen_nachrechnen forms it).
  feld<bool, 1, 22> zero_gepaart{}, pol_gepaart{};
  for (int i = 1; i <= nz; ++i) {
    for (int j = 1; j <= cnt && !zero_gepaart[i]; ++j) {
      if (!pol_gepaart[j] && !(PR[j] > 0) && kuerzt_sich(z_re[i], z_im[i], PR[j], PI[j])) {
        zero_gepaart[i] = true;
        pol_gepaart[j] = true;
      }
    }
  }

  // Removal keeps the order of what remains; freed places of the zero list become 0.
  int nz_neu = 0;
  for (int i = 1; i <= nz; ++i) {
    if (zero_gepaart[i]) continue;
    ++nz_neu;
    z_re[nz_neu] = z_re[i];
    z_im[nz_neu] = z_im[i];
  }
  for (int i = nz_neu + 1; i <= nz; ++i) {
    z_re[i] = 0;
    z_im[i] = 0;
  }
  nz = static_cast<std::uint8_t>(nz_neu);
  int rest = 0;
  for (int j = 1; j <= cnt; ++j) {
    if (pol_gepaart[j]) continue;
    ++rest;
    PR[rest] = PR[j];
    PI[rest] = PI[j];
  }

  // Regrouping into runs of consecutive entries with the grouping's absolute test, so that poles the
  // grouping kept apart stay apart; a run is stored with its last member.
  for (int i = 1; i <= 22; ++i) {
    p_re[i] = 0;
    p_im[i] = 0;
  }
  vielfachheit.fuellen(0);
  int runs = 0;
  int g = 0;
  for (int j = 1; j <= rest; ++j) {
    if (runs == 0 || !ist_gleich(PR[g], PI[g], PR[j], PI[j])) {
      ++runs;
      g = j;
    }
    p_re[runs] = PR[j];
    p_im[runs] = PI[j];
    ++vielfachheit[runs];
  }
  np = static_cast<std::uint8_t>(runs);
  return !fuer_residuen || vielfachheiten_pruefen(vielfachheit, np);
}

void polynom_linearkombination(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b) {
  for (int i = 0; i <= 22; ++i) R[i] = a * P1[i] + b * P2[i];
}

std::uint8_t polynom_grad(const Tpolynom& P) {
  for (int i = 22; i > 0; --i) {
    if (std::fabs(P[i]) > 1e-100L) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

bool polynom_produkt(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b) {
  const extended k = a * b;
  R.fuellen(0);
  if (k == 0) return true;
  const int g1 = polynom_grad(P1);
  const int g2 = polynom_grad(P2);
  if (g1 + g2 > 22) return false;
  for (int i = g1; i >= 0; --i) {
    for (int j = g2; j >= 0; --j) R[i + j] = R[i + j] + (k * P1[i]) * P2[j];
  }
  return true;
}

bool pbz_residuen_berechnen(Tresiduen& res_re, Tresiduen& res_im, const Tnullstellen& z_re, extended qz,
                            const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                            const Tnullstellen& p_im, std::uint8_t np, const Tvielfachheiten& vielfachheit) {
  letzte_zerlegung.gueltig = false;
  for (int k = 1; k <= np; ++k) {
    if (vielfachheit[k] == 0 || vielfachheit[k] > max_pol_vielfachheit) {
      if (vielfachheit[k] == 0) meldung_nullstellen_fehler(); else meldung_vielfachheit_zu_gross(vielfachheit[k]);
      return false;
    }
  }
  // per pole: Sz and Sp cleared for the powers in use, c and T written before they are read
  komplex Sz[max_pol_vielfachheit], Sp[max_pol_vielfachheit], c[max_pol_vielfachheit + 1], T[max_pol_vielfachheit];
  for (int k = 1; k <= np; ++k) {
    const komplex p{p_re[k], p_im[k]};
    const int m = vielfachheit[k];
    // Sz[r] = Σ 1/(p − z_i)^r and Sp[r] = Σ m_j/(p − p_j)^r, r = 1 … m − 1.
    for (int r = 1; r < m; ++r) Sz[r] = Sp[r] = komplex{};
    komplex N{1, 0};
    for (int i = 1; i <= nz; ++i) {
      const komplex d = p - komplex{z_re[i], z_im[i]};
      N = N * d;
      if (m == 1) continue;  // the sums of the powers serve the lower coefficients only
      const komplex w = kehrwert(d);
      komplex potenz = w;
      for (int r = 1; r < m; ++r) {
        Sz[r] = Sz[r] + potenz;
        potenz = potenz * w;
      }
    }
    komplex D{1, 0};
    for (int j = 1; j <= np; ++j) {
      if (j == k) continue;
      const komplex d = p - komplex{p_re[j], p_im[j]};
      for (int q = 0; q < vielfachheit[j]; ++q) D = D * d;
      if (m == 1) continue;
      const komplex w = kehrwert(d);
      komplex potenz = w;
      for (int r = 1; r < m; ++r) {
        Sp[r] = Sp[r] + static_cast<extended>(vielfachheit[j]) * potenz;
        potenz = potenz * w;
      }
    }
    // c[m] = (qz/qn)·N/D; the lower coefficients from the Taylor series of the logarithmic derivative
    // of (s − p)^m·X(s): c[m−t] = (1/t)·Σ_{u=1..t} c[m+1−u]·T[t+1−u], T[r] = (−1)^(r+1)·(Sz[r] − Sp[r]).
    c[m] = (qz / qn) * (N * kehrwert(D));
    for (int r = 1; r < m; ++r) T[r] = (r % 2 == 1) ? Sz[r] - Sp[r] : Sp[r] - Sz[r];
    for (int t = 1; t < m; ++t) {
      komplex summe{};
      for (int u = 1; u <= t; ++u) summe = summe + c[m + 1 - u] * T[t + 1 - u];
      c[m - t] = (1.0L / t) * summe;
    }
    for (int r = m; r >= 1; --r) {
      const extended betrag = std::fabs(c[r].re) + std::fabs(c[r].im);
      res_re[k][r] = std::fabs(c[r].re) < residuen_rest * betrag ? 0 : c[r].re;
      res_im[k][r] = std::fabs(c[r].im) < residuen_rest * betrag ? 0 : c[r].im;
    }
  }
  // only the entries in use
  zerlegung_daten& z = letzte_zerlegung;
  z.gueltig = true;
  z.nz = nz;
  z.q = qz / qn;
  z.np = np;
  for (int i = 1; i <= nz; ++i) {
    z.z_re[i] = z_re[i];
    z.z_im[i] = z_im[i];
  }
  for (int k = 1; k <= np; ++k) {
    z.p_re[k] = p_re[k];
    z.p_im[k] = p_im[k];
    z.vielfachheit[k] = vielfachheit[k];
    for (int r = 1; r <= vielfachheit[k]; ++r) {
      z.res_re[k][r] = res_re[k][r];
      z.res_im[k][r] = res_im[k][r];
    }
  }
  return true;
}

namespace {

komplex mp_komplex_in_extended(const Tmp_zahl& re, const Tmp_zahl& im) { return {mp_in_extended(re), mp_in_extended(im)}; }

// a/b of two complex multi-precision numbers; false when b is 0.
bool mp_komplex_teilen(const Tmp_zahl& a_re, const Tmp_zahl& a_im, const Tmp_zahl& b_re, const Tmp_zahl& b_im,
                       const Tmp_zahl& b_abs2, Tmp_zahl& r_re, Tmp_zahl& r_im) {
  if (b_abs2.g[0] == 0) return false;
  Tmp_zahl k;
  MP_INV(b_abs2, k);
  r_re = mal(plus(mal(a_re, b_re), mal(a_im, b_im)), k);
  r_im = mal(minus(mal(a_im, b_re), mal(a_re, b_im)), k);
  return true;
}

}  // namespace

void residuen_nachrechnen(Tresiduen& res_re, Tresiduen& res_im, const Tmp_polynom& zaehler, const Tmp_polynom& nenner,
                          const Tnullstellen& z_re, const Tnullstellen& z_im, std::uint8_t nz, const Tnullstellen& p_re,
                          const Tnullstellen& p_im, std::uint8_t np, const Tvielfachheiten& vielfachheit) {
  const int gz = mp_polynom_grad(zaehler), gn = mp_polynom_grad(nenner);
  const bool passt = zerlegung_passt(p_re, p_im, res_re, res_im, vielfachheit, np);
  for (int k = 1; k <= np; ++k) {
    if (!(p_re[k] > 0) || vielfachheit[k] != 1 || gn < 1) continue;
    const extended betrag = std::hypot(p_re[k], p_im[k]);
    bool nachbar = false;
    for (int i = 1; i <= nz; ++i)
      nachbar = nachbar || std::hypot(z_re[i] - p_re[k], z_im[i] - p_im[k]) <= nachbar_abstand * betrag;
    if (!nachbar) continue;
    // the pole to the working precision: Newton's method on the denominator from the extended value
    Tmp_zahl x, y;
    extended_in_mp(x, p_re[k]);
    extended_in_mp(y, p_im[k]);
    Tmp_zahl d_re, d_im, d_abs2, a_re, a_im, a_abs2, dx, dy;
    bool ok = true;
    for (int schritt = 0; schritt < 4 && ok; ++schritt) {
      mp_polynom_komplex_auswerten(nenner, gn, x, y, 0, d_re, d_im, d_abs2);
      mp_polynom_komplex_auswerten(nenner, gn, x, y, 1, a_re, a_im, a_abs2);
      ok = mp_komplex_teilen(d_re, d_im, a_re, a_im, a_abs2, dx, dy);
      if (ok) {
        x = minus(x, dx);
        y = minus(y, dy);
      }
    }
    if (!ok) continue;
    // c = N(p)/D'(p)
    Tmp_zahl n_re, n_im, n_abs2, c_re, c_im;
    mp_polynom_komplex_auswerten(zaehler, gz, x, y, 0, n_re, n_im, n_abs2);
    mp_polynom_komplex_auswerten(nenner, gn, x, y, 1, a_re, a_im, a_abs2);
    if (!mp_komplex_teilen(n_re, n_im, a_re, a_im, a_abs2, c_re, c_im)) continue;
    const komplex c = mp_komplex_in_extended(c_re, c_im);
    if (!std::isfinite(c.re) || !std::isfinite(c.im)) continue;
    res_re[k][1] = c.re;
    res_im[k][1] = p_im[k] == 0 ? 0 : c.im;
  }
  if (passt) {
    for (int k = 1; k <= np; ++k) {
      letzte_zerlegung.res_re[k][1] = res_re[k][1];
      letzte_zerlegung.res_im[k][1] = res_im[k][1];
    }
  }
}

namespace {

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

namespace {

// Angular frequency of the evaluation: the range is in Hz while frequenz_in_hz is set.
extended kreisfrequenz(extended omega) {
  return frequenz_in_hz != 0 ? 2 * 3.14159265358979323846264338327950288L * omega : omega;
}

// The clamps keep the sign of the leading coefficients, which the sign of the gain reads.
extended zaehler_faktor(extended qz) { return std::fabs(qz) > 1e100L ? std::copysign(1e100L, qz) : qz; }
extended nenner_faktor(extended qn) { return std::fabs(qn) < 1e-100L ? std::copysign(1e-100L, qn) : qn; }

// A root whose real part lies below the root finder's clean-up bound is on the imaginary axis.
constexpr extended achsen_grenze = 1e-20L;
bool auf_der_achse(extended re) { return std::fabs(re) < achsen_grenze; }

// −1 per sign change: an odd count of right-half-plane roots flips a positive leading coefficient,
// an even count a negative one.
int vorzeichen_faktor(int rechts, extended q) {
  const bool ungerade = rechts % 2 == 1;
  return ((ungerade && q > 0) || (!ungerade && q < 0)) ? -1 : 1;
}

// The factor (jw − root) of one root, prepared once for a sweep.
struct frequenz_faktor {
  extended im = 0;
  extended re2 = 0;          // re², 0 on the axis
  double re2_d = 0;          // re² and 1/(−re) in double, for the sums of the sweep (−re the real part of
  double kehrwert_a_d = 0;   // the factor (jw − root), whose phase is taken); 0 on the axis
  bool achse = false;
  bool ursprung = false;     // on the axis at the origin
};

// The factors once more, zeros first and then poles, as rows of double for the sweep's inner loops: the
// arc tangent's scale 1/(−a) with a pole's sign folded in (0 on the axis, where the factor has no angle to
// turn), re², and the floor of |jw − root|² (1e-200 for a pole, 0 for a zero). The roots on the axis turn
// the phase by whole quarters and are listed apart.
struct frequenz_reihen {
  int n = 0, nz = 0;
  std::array<double, 44> im_hoch{}, im_tief{};   // im = im_hoch + im_tief, to extended's precision
  std::array<double, 44> skala{}, re2{}, boden{};
  int n_achse = 0;
  std::array<extended, 44> achse_im{};
  std::array<int, 44> achse_vz{};          // +1 for a zero, −1 for a pole
  std::array<bool, 44> achse_ursprung{};
};

struct frequenz_wurzeln {
  std::array<frequenz_faktor, 22> z{}, p{};
  int nz = 0, np = 0;
  extended q = 0;   // qz'/qn'
  int sigma = 1;    // the sign of the gain with the π of every root on the right
  frequenz_reihen r;
};

frequenz_faktor faktor_vorbereiten(extended re, extended im) {
  frequenz_faktor f;
  f.im = im;
  f.achse = auf_der_achse(re);
  f.ursprung = f.achse && std::fabs(im) < achsen_grenze;
  if (!f.achse) {
    f.re2 = re * re;
    f.re2_d = static_cast<double>(f.re2);
    f.kehrwert_a_d = static_cast<double>(1 / -re);
  }
  return f;
}

frequenz_wurzeln wurzeln_vorbereiten(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                                     extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np) {
  frequenz_wurzeln f;
  const extended qz1 = zaehler_faktor(qz);
  const extended qn1 = nenner_faktor(qn);
  f.q = qz1 / qn1;
  f.nz = nz;
  f.np = np;
  // Every root off the axis counts with its true side, however close to the axis: the sign and the
  // phase of its factor then agree, and the phase runs on continuously past it.
  int rechts_z = 0, rechts_p = 0;
  for (int i = 1; i <= nz; ++i) {
    if (!auf_der_achse(z_re[i]) && z_re[i] > 0) ++rechts_z;
    f.z[static_cast<std::size_t>(i - 1)] = faktor_vorbereiten(z_re[i], z_im[i]);
  }
  for (int i = 1; i <= np; ++i) {
    if (!auf_der_achse(p_re[i]) && p_re[i] > 0) ++rechts_p;
    f.p[static_cast<std::size_t>(i - 1)] = faktor_vorbereiten(p_re[i], p_im[i]);
  }
  f.sigma = vorzeichen_faktor(rechts_z, qz1) * vorzeichen_faktor(rechts_p, qn1);
  frequenz_reihen& r = f.r;
  auto dazu = [&r](const frequenz_faktor& a, bool pol) {
    const auto i = static_cast<std::size_t>(r.n++);
    r.im_hoch[i] = static_cast<double>(a.im);
    r.im_tief[i] = static_cast<double>(a.im - static_cast<extended>(r.im_hoch[i]));
    r.skala[i] = a.achse ? 0.0 : (pol ? -a.kehrwert_a_d : a.kehrwert_a_d);
    r.re2[i] = a.re2_d;
    r.boden[i] = pol ? 1e-200 : 0.0;
    if (a.achse) {
      const auto j = static_cast<std::size_t>(r.n_achse++);
      r.achse_im[j] = a.im;
      r.achse_vz[j] = pol ? -1 : 1;
      r.achse_ursprung[j] = a.ursprung;
    }
  };
  for (int i = 0; i < f.nz; ++i) dazu(f.z[static_cast<std::size_t>(i)], false);
  r.nz = r.n;
  for (int i = 0; i < f.np; ++i) dazu(f.p[static_cast<std::size_t>(i)], true);
  return f;
}

// |G(jw)|² = (qz'/qn')²·Π|jw − z|²/Π|jw − p|², each pole's factor at least 1e-200, the product limited to
// 1e-500 … 1e500.
extended betrag2_wert(const frequenz_wurzeln& f, extended w) {
  extended g = f.q * f.q;
  for (int i = 0; i < f.nz; ++i) {
    const frequenz_faktor& r = f.z[static_cast<std::size_t>(i)];
    const extended dw = w - r.im;
    g = (dw * dw + r.re2) * g;
  }
  for (int i = 0; i < f.np; ++i) {
    const frequenz_faktor& r = f.p[static_cast<std::size_t>(i)];
    const extended dw = w - r.im;
    extended d = dw * dw + r.re2;
    if (d < 1e-200L) d = 1e-200L;
    g = g / d;
  }
  if (g < 1e-500L) g = 1e-500L;
  if (g > 1e500L) g = 1e500L;
  return g;
}

// 10·log10 g with the logarithm of g's mantissa in double: g = m·2^e, ln g = ln m + e·ln 2.
extended dezibel(extended g) {
  constexpr extended ln2 = 0.693147180559945309417232121458176568L;
  int e = 0;
  const extended m = std::frexp(g, &e);
  return 10 * (static_cast<extended>(std::log(static_cast<double>(m))) + e * ln2) / konst_ln10;
}

// Magnitude (dB) and phase (degrees, not wrapped) at the angular frequency w. One pass over the roots
// forms w − im as (w_hoch − im_hoch) + (w_tief − im_tief) from both split into two doubles (the first
// difference exact near a root, so that a root on the axis or close to it keeps extended's precision) and,
// in double, each factor's |jw − root|² and the factor 1 + jx of its phase, and multiplies them up. The
// magnitude's error is about 4n units of double's last place, 1e-13 dB. Where the product leaves double's
// range, betrag2_wert forms it in extended.
//
// The phase of the factor (jw − root), modulo the π that the sign of the gain carries for a root on the
// right, is arctan((w − im)/(−a)): the angle of 1 + jx, x = (w − im)/(−a), a pole's with the opposite sign.
// All of them are the angle of one running product in double and the count of its passes through the
// negative real axis, with one arc tangent per frequency. The factors enter two at a time, as
// (1 − x1·x2) + j(x1 + x2), which turns by less than π: turning forward by less than π the product leaves
// the upper half plane only across the negative real axis (a turn on), turning back it enters it only from
// there (a turn back); on that axis the product counts as upper (angle +π, −0 taken as +0), so that count
// and final angle agree. Both terms of the new imaginary part then have its sign, so rounding cannot
// flip it. Each factor adds a few units of double's last place to the angle: near 1e-14 rad for 44 roots.
// The running product is also the direction of G(jw) (a pole's factor enters as 1 − jx, the direction of
// 1/(1 + jx)), so the real and imaginary part need no cosine and no sine.
//
// On the axis the factor j(w − im) is purely imaginary: +π/2 above the root, −π/2 below it, 0 at it (the
// middle of the jump, as the arc tangent gives next to the axis); a root at the origin gives +π/2. These
// count in quarter turns, exactly; their factor in the product is 1.
//
// The frequencies of a row pass the roots several at a time, one in each lane of GCC's vector types: two in
// an SSE2 register of the plain x86-64 build, four in an AVX2 register where the processor has it. Every lane
// performs the operations of one frequency in the same order, in double and without fused multiply-adds, so
// that both forms give the same bits and no result depends on the processor or on a frequency's place in
// the row.
typedef double spur2_d __attribute__((vector_size(16)));
typedef long long spur2_l __attribute__((vector_size(16)));
typedef double spur4_d __attribute__((vector_size(32)));
typedef long long spur4_l __attribute__((vector_size(32)));
constexpr int spur_breite = 4;  // the blocks are filled to a multiple of the widest form
constexpr int block_punkte = 64;   // frequencies per pass of the kernel

// One block of frequencies in the kernel: w split into two doubles, and per frequency the running product,
// its turn count, |G|²/(qz'/qn')² in double and the smallest and largest of its partial products.
struct frequenz_block {
  alignas(32) std::array<double, block_punkte> w_hoch, w_tief;
  alignas(32) std::array<double, block_punkte> re, im, g2, kleinstes, groesstes;
  alignas(32) std::array<long long, block_punkte> umlaeufe;
  alignas(32) std::array<double, block_punkte> winkel;   // the running product's angle, in (−π, π]
  // after the kernel: the phase in radians, ln |G|², whether |G|² was formed in double
  std::array<double, block_punkte> phi, ln_g;
  std::array<bool, block_punkte> in_double;
};

// d := |jw − root|² for a zero and its reciprocal for a pole, raised to the floor first; v := x, within ±1e30
// (beyond it the angle is π/2 to far below double's last place).
template <typename V>
[[gnu::always_inline]] inline void spur_faktor(const frequenz_reihen& r, int i, const V& w_hoch, const V& w_tief,
                                               V& d, V& v) {
  const auto k = static_cast<std::size_t>(i);
  const V eins = V{} + 1.0, grenze = V{} + 1e30;
  V boden = {};
  boden += r.boden[k];
  const V dw = (w_hoch - r.im_hoch[k]) + (w_tief - r.im_tief[k]);
  V b2 = dw * dw + r.re2[k];
  b2 = b2 < boden ? boden : b2;
  d = i < r.nz ? b2 : eins / b2;
  const V x = dw * r.skala[k];
  v = x < -grenze ? -grenze : (grenze < x ? grenze : x);
}

// The angle of (re, im) in (−π, π], im = −0 counting as +0 (the negative real axis gives +π), to two units of
// double's last place: the arc tangent of t = min/max of |re| and |im| by Cephes's rational function of degree
// 4/5 in x², x = t or, for t > 0.66, x = (t − 1)/(t + 1) with π/4 added, and the octant restored with π/2 and π
// each carried as double plus its rounding remainder.
template <typename V, typename M>
[[gnu::always_inline]] inline void spur_winkel(const V& re, const V& im, V& winkel) {
  const V null = {}, eins = null + 1.0;
  const M betrag_maske = M{} + 0x7fffffffffffffffLL;
  M bits;
  V a, b;  // |im| and |re|, −0 as +0
  __builtin_memcpy(&bits, &im, sizeof bits);
  bits &= betrag_maske;
  __builtin_memcpy(&a, &bits, sizeof a);
  __builtin_memcpy(&bits, &re, sizeof bits);
  bits &= betrag_maske;
  __builtin_memcpy(&b, &bits, sizeof b);
  const M steil = a > b;
  const V gross = steil ? a : b, klein = steil ? b : a;
  const V t = gross > null ? klein / gross : null;
  const M weit = t > null + 0.66;
  const V x = weit ? (t - eins) / (t + eins) : t;
  const V z = x * x;
  V p = z * -8.750608600031904122785e-1 - 1.615753718733365076637e1;
  p = (p * z - 7.500855792314704667340e1) * z - 1.228866684490136173410e2;
  p = p * z - 6.485021904942025371773e1;
  V q = (z + 2.485846490142306297962e1) * z + 1.650270098316988542046e2;
  q = (q * z + 4.328810604912902668951e2) * z + 4.853903996359136964868e2;
  q = q * z + 1.945506571482613964425e2;
  constexpr double rest = 6.123233995736765886130e-17;  // π/2 − double(π/2)
  V w = x * (z * p / q) + x;
  w = weit ? (null + 0.78539816339744830962) + (w + 0.5 * rest) : w;
  w = steil ? (null + 1.57079632679489661923) - w + rest : w;
  w = re < null ? (null + 3.14159265358979323846) - w + 2 * rest : w;
  winkel = im < null ? -w : w;
}

// The sums of one register of frequencies: |G|²/(qz'/qn')² as one product of the zeros' |jw − z|² and the
// poles' 1/|jw − p|², two at a time beside the phase's; the smallest and largest partial product (and each
// factor) within 1e±290: no digit was lost below the normal numbers of double and nothing overflowed.
template <typename V, typename M>
struct spur_summen {
  V w_hoch, w_tief;
  V re, im, g2, kleinstes, groesstes;
  M umlaeufe;
};

// Factors i and i + 1 (or 1 for an odd last one) into the sums. Their product turns by less than π, which the
// count's argument allows as well, and the running product's chain is half as long.
template <typename V, typename M>
[[gnu::always_inline]] inline void spur_paar(const frequenz_reihen& r, int i, spur_summen<V, M>& s) {
  const V null = {}, eins = null + 1.0, gross = null + 1e200, klein = null + 0x1p-700;
  V d0, v0, d1 = eins, v1 = null;
  spur_faktor(r, i, s.w_hoch, s.w_tief, d0, v0);
  if (i + 1 < r.n) spur_faktor(r, i + 1, s.w_hoch, s.w_tief, d1, v1);
  s.g2 = s.g2 * (d0 * d1);
  s.kleinstes = s.g2 < s.kleinstes ? s.g2 : s.kleinstes;
  s.kleinstes = d0 < s.kleinstes ? d0 : s.kleinstes;
  s.kleinstes = d1 < s.kleinstes ? d1 : s.kleinstes;
  s.groesstes = s.groesstes < s.g2 ? s.g2 : s.groesstes;
  s.groesstes = s.groesstes < d0 ? d0 : s.groesstes;
  s.groesstes = s.groesstes < d1 ? d1 : s.groesstes;
  const V a_re = eins - v0 * v1;
  const V a_im = v0 + v1;
  const M unten = s.im < null;
  const V re_neu = s.re * a_re - s.im * a_im;
  s.im = s.re * a_im + s.im * a_re;
  s.re = re_neu;
  const M unten_neu = s.im < null;
  // the masks are −1 where they hold
  s.umlaeufe = s.umlaeufe - (~unten & unten_neu & (a_im > null)) + (unten & ~unten_neu & (a_im < null));
  // |1 + jx| ≥ 1: the product only grows, by at most 1e60 a step; an exact power of two keeps it in range
  const V summe = (s.re < null ? -s.re : s.re) + (s.im < null ? -s.im : s.im);
  const V faktor = summe > gross ? klein : eins;
  s.re = s.re * faktor;
  s.im = s.im * faktor;
}

// Z registers of frequencies side by side, so that their chains of products overlap.
template <typename V, typename M, int Z>
[[gnu::always_inline]] inline void frequenz_kern_rumpf(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  constexpr int spuren = static_cast<int>(sizeof(V) / sizeof(double));
  static_assert(spur_breite % (spuren * Z) == 0);
  const V null = {}, eins = null + 1.0;
  for (int p = 0; p < anzahl; p += spuren * Z) {
    spur_summen<V, M> s[Z];
    for (int j = 0; j < Z; ++j) {
      const auto k = static_cast<std::size_t>(p + j * spuren);
      __builtin_memcpy(&s[j].w_hoch, &b.w_hoch[k], sizeof(V));
      __builtin_memcpy(&s[j].w_tief, &b.w_tief[k], sizeof(V));
      s[j].re = s[j].g2 = s[j].kleinstes = s[j].groesstes = eins;
      s[j].im = null;
      s[j].umlaeufe = M{};
    }
    for (int i = 0; i < r.n; i += 2)
      for (int j = 0; j < Z; ++j) spur_paar(r, i, s[j]);
    for (int j = 0; j < Z; ++j) {
      const auto k = static_cast<std::size_t>(p + j * spuren);
      __builtin_memcpy(&b.re[k], &s[j].re, sizeof(V));
      __builtin_memcpy(&b.im[k], &s[j].im, sizeof(V));
      __builtin_memcpy(&b.g2[k], &s[j].g2, sizeof(V));
      __builtin_memcpy(&b.kleinstes[k], &s[j].kleinstes, sizeof(V));
      __builtin_memcpy(&b.groesstes[k], &s[j].groesstes, sizeof(V));
      __builtin_memcpy(&b.umlaeufe[k], &s[j].umlaeufe, sizeof(M));
      V winkel;
      spur_winkel<V, M>(s[j].re, s[j].im, winkel);
      __builtin_memcpy(&b.winkel[k], &winkel, sizeof(V));
    }
  }
}

void frequenz_kern_sse2(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  frequenz_kern_rumpf<spur2_d, spur2_l, 2>(r, b, anzahl);
}
[[gnu::target("avx2")]] void frequenz_kern_avx2(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  frequenz_kern_rumpf<spur4_d, spur4_l, 1>(r, b, anzahl);
}

bool avx2_vorhanden() {
  static const bool vorhanden = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return vorhanden;
}

Tfrequenzkern frequenzkern = Tfrequenzkern::automatisch;

using frequenz_kern_zeiger = void (*)(const frequenz_reihen&, frequenz_block&, int);
frequenz_kern_zeiger frequenz_kern() {
  const bool avx2 =
      frequenzkern == Tfrequenzkern::avx2 || (frequenzkern == Tfrequenzkern::automatisch && avx2_vorhanden());
  return avx2 ? frequenz_kern_avx2 : frequenz_kern_sse2;
}

// r·e^(jφ), φ the phase of G(jw), from the running product (re, im), turned by the quarters of the roots on
// the axis and by π for a negative sign of the gain. |re| + |im| lies between 1e-11 (after the kernel's
// scaling) and 1e260; an exact power of two keeps its square in range.
struct komplex1 {
  double re = 0, im = 0;
};
komplex1 frequenzwert_richtung(double re, double im, int viertel, int sigma, double r) {
  if (std::fabs(re) + std::fabs(im) > 1e150) {
    re *= 0x1p-600;
    im *= 0x1p-600;
  }
  const double t = (sigma == 1 ? r : -r) / std::sqrt(re * re + im * im);
  const double u = t * re, v = t * im;
  switch (((viertel % 4) + 4) % 4) {
    case 1: return {-v, u};
    case 2: return {-u, -v};
    case 3: return {v, -u};
    default: return {u, v};
  }
}

// The range of the real and imaginary parts of G handed on, while every one of them is a double (G is the
// direction from double times exactly 1 wherever the magnitude stays inside double): the 80-bit values stored
// are then these doubles, and their range needs no pass over the stored rows. Two values compare as in that
// pass (x < min), so a NaN never enters and the first of two equal zeros stays.
struct doppel_bereich {
  bool alle_double = true;
  double re_min = HUGE_VAL, re_max = -HUGE_VAL, im_min = HUGE_VAL, im_max = -HUGE_VAL;
  void nehmen(double re, double im) {
    re_min = re < re_min ? re : re_min;
    re_max = re > re_max ? re : re_max;
    im_min = im < im_min ? im : im_min;
    im_max = im > im_max ? im : im_max;
  }
};

// Magnitude (dB), phase (degrees) and, with mit_wert, G(jw) at the angular frequencies w[0 … anzahl − 1],
// handed to ablegen(i, betrag, phase, G) in the order of i (G is 0 without mit_wert); with mit_wert and a
// bereich, the range of G's parts as doppel_bereich keeps it.
template <typename Ablage>
void frequenzwerte(const frequenz_wurzeln& f, const extended* w, int anzahl, bool mit_wert, Ablage&& ablegen,
                   doppel_bereich* bereich = nullptr) {
  const extended pi = 3.14159265358979323846264338327950288L;
  constexpr double pi_halbe = 1.57079632679489661923, zwei_pi = 6.28318530717958647692;
  const frequenz_reihen& r = f.r;
  const frequenz_kern_zeiger kern = frequenz_kern();
  const double q2 = static_cast<double>(f.q * f.q);
  frequenz_block b;
  for (int anfang = 0; anfang < anzahl; anfang += block_punkte) {
    const int m = std::min(block_punkte, anzahl - anfang);
    // a last short block repeats its last frequency in the unused lanes
    const int belegt = (m + spur_breite - 1) / spur_breite * spur_breite;
    for (int j = 0; j < belegt; ++j) {
      const extended wj = w[anfang + std::min(j, m - 1)];
      const auto k = static_cast<std::size_t>(j);
      b.w_hoch[k] = static_cast<double>(wj);
      b.w_tief[k] = static_cast<double>(wj - static_cast<extended>(b.w_hoch[k]));
    }
    kern(r, b, belegt);
    // The angle, the magnitude's logarithm and G's direction in double first, then the 80-bit results: no
    // extended value has to wait in memory across a call of the mathematical library.
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      const int i = anfang + j;
      int viertel = 0;
      for (int a = 0; a < r.n_achse; ++a) {
        const auto ka = static_cast<std::size_t>(a);
        const int qa = (r.achse_ursprung[ka] || w[i] > r.achse_im[ka]) ? 1 : (w[i] < r.achse_im[ka] ? -1 : 0);
        viertel += r.achse_vz[ka] * qa;
      }
      const double re = b.re[k], im = b.im[k];
      b.phi[k] = b.winkel[k] + zwei_pi * static_cast<int>(b.umlaeufe[k]) + pi_halbe * viertel;
      const double g = q2 * b.g2[k];
      b.in_double[k] = b.kleinstes[k] >= 1e-290 && b.groesstes[k] <= 1e290 && g >= 1e-290 && g <= 1e290;
      if (b.in_double[k]) b.ln_g[k] = std::log(g);
      if (mit_wert) {
        // |G| of the bounded magnitude, as the magnitude in dB gives it (outside double, below)
        const komplex1 e = frequenzwert_richtung(re, im, viertel, f.sigma, b.in_double[k] ? std::sqrt(g) : 1);
        b.re[k] = e.re;
        b.im[k] = e.im;
        if (bereich != nullptr) {
          if (b.in_double[k])
            bereich->nehmen(e.re, e.im);
          else
            bereich->alle_double = false;
        }
      }
    }
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      const int i = anfang + j;
      const extended phi_l = b.phi[k];
      const extended phase = (f.sigma == 1 ? phi_l : phi_l - pi) * konst_grad;
      const extended betrag =
          b.in_double[k] ? static_cast<extended>(b.ln_g[k]) * (10 / konst_ln10) : dezibel(betrag2_wert(f, w[i]));
      komplex G;
      if (mit_wert) {
        const extended bg = b.in_double[k] ? 1 : std::exp(betrag / 20 * konst_ln10);
        G = {bg * b.re[k], bg * b.im[k]};
      }
      ablegen(i, betrag, phase, G);
    }
  }
}

}  // namespace

bool frequenzkern_waehlen(Tfrequenzkern kern) {
  if (kern == Tfrequenzkern::avx2 && !avx2_vorhanden()) return false;
  frequenzkern = kern;
  return true;
}

void frequenzgang_exakt(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega, extended qz,
                        const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                        const Tnullstellen& p_im, std::uint8_t np) {
  const frequenz_wurzeln f = wurzeln_vorbereiten(z_re, qz, z_im, nz, qn, p_re, p_im, np);
  const extended w = kreisfrequenz(omega);
  frequenzwerte(f, &w, 1, false, [&](int, extended b, extended p, const komplex&) {
    betrag = b;
    phase = p;
  });
}

void frequenzgang_polygonzug(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega,
                             extended qz, const Tnullstellen&, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                             const Tnullstellen&, std::uint8_t np) {
  const extended pi = 3.14159265358979323846264338327950288L;
  const extended w = kreisfrequenz(omega);
  extended K = zaehler_faktor(qz) / nenner_faktor(qn);

  // Net count of roots at the origin, and the static gain of the others.
  int k0 = 0;
  for (int i = 1; i <= nz; ++i) {
    if (std::fabs(z_re[i]) < 1e-20L) ++k0; else K *= -z_re[i];
  }
  for (int i = 1; i <= np; ++i) {
    if (std::fabs(p_re[i]) < 1e-20L) --k0; else K /= -p_re[i];
  }
  const int sigma = K > 0 ? 1 : -1;
  K = std::fabs(K);

  // Each corner c below w adds ±20 dB per decade; the phase of a corner moves by π/2 over the two
  // decades c/10 … 10c, linear in log w.
  extended M = 20 * std::log10(K);
  if (k0 != 0) M += 20 * k0 * std::log10(w);
  extended phi = 0;
  auto ecke = [&](extended re, int richtung) {
    if (std::fabs(re) < 1e-20L) {
      phi += richtung * pi / 2;
      return;
    }
    const extended c = std::fabs(re);
    if (c < w) M += richtung * 20 * std::log10(w / c);
    const int d = re < 0 ? 1 : -1;
    if (w >= 10 * c) {
      phi += richtung * d * pi / 2;
    } else if (w > c / 10) {
      phi += richtung * d * (pi / 4) * std::log10(10 * w / c);
    }
  };
  for (int i = 1; i <= nz; ++i) ecke(z_re[i], +1);
  for (int i = 1; i <= np; ++i) ecke(p_re[i], -1);

  // A vanishing gain has no logarithm: keep to the exact method's range of ±5000 dB.
  if (!(M > -5000)) M = -5000;
  if (M > 5000) M = 5000;
  phase = (sigma == 1 ? phi : phi - pi) * konst_grad;
  betrag = M;
}

void frequenzgang_berechnen(std::int32_t kurve, extended& min1, extended& max1, extended& min2, extended& max2,
                            std::uint8_t polar) {
  const extended eps = 1e-6L;
  const std::int32_t N = anzahl_frequenzpunkte;
  const extended q = std::exp(anzahl_dekaden * konst_ln10 / (N - 1));

  // Point 0 is omega_min itself, where the crossing tests take their start values; the points 1 … N of the
  // sweep are formed by repeated multiplication from omega_min/q. The evaluation takes them as they stand,
  // or as 2π times them while the range is in Hz.
  Tkurven_zeile& abszisse = kurven_speicher[1];
  std::array<extended, Tkurven_zeile::anzahl> w_hz;  // every element read is written first
  extended omega = omega_min / q;
  for (std::int32_t k = 1; k <= N; ++k) {
    omega = omega * q;
    abszisse[k] = omega;  // stops the program, as every index outside the row does, before w_hz could overflow
    if (frequenz_in_hz != 0) w_hz[static_cast<std::size_t>(k)] = kreisfrequenz(omega);
  }

  // The start values only decide whether a crossing counts; the crossings are kept as point numbers.
  bool M0_ab_0db = false, P0_ab_180 = false;
  std::int32_t k_durchtritt = 0, k_phase_180 = 0;
  bool unter_0db = true, ueber_0db = true, ueber_180 = true, unter_180 = true;
  // a local: a byte read through a reference may have changed with any store
  const bool real_und_imaginaer = polar == 0;
  Tkurven_zeile& erste = kurven_speicher[2 * kurve];
  Tkurven_zeile& zweite = kurven_speicher[2 * kurve + 1];
  auto ablegen = [&](int k, extended M, extended P, const komplex& G) {
    if (k == 0) {
      M0_ab_0db = M >= 0;
      P0_ab_180 = P >= -180;
      return;
    }
    // M ≤ −ε and M > −ε exclude each other (and a NaN takes neither branch), as M ≥ ε lies within the second
    if (M <= -eps) {
      ueber_0db = false;
    } else if (M > -eps) {
      if (M0_ab_0db) k_durchtritt = k;
      if (M >= eps) unter_0db = false;
    }
    if (P <= -180 - eps) {
      ueber_180 = false;
    } else if (P > -180 - eps) {
      if (P0_ab_180) k_phase_180 = k;
      if (P >= -180 + eps) unter_180 = false;
    }
    erste[k] = real_und_imaginaer ? G.re : M;
    zweite[k] = real_und_imaginaer ? G.im : P;
  };

  const int punkte = std::max(N, 0) + 1;
  doppel_bereich bereich;
  bool bereich_aus_double = false;
  if (polygonzug != 0) {
    for (int k = 0; k < punkte; ++k) {
      extended M = 0, P = 0;
      frequenzgang_polygonzug(M, P, akt_nullst_re, k == 0 ? omega_min : abszisse[k], akt_qz, akt_nullst_im,
                              anzahl_nullstellen, akt_qn, akt_pole_re, akt_pole_im, anzahl_pole);
      komplex G;
      if (polar == 0) {
        const extended r = std::exp(M / 20 * konst_ln10);
        G = {r * std::cos(P / konst_grad), r * std::sin(P / konst_grad)};
      }
      ablegen(k, M, P, G);
    }
  } else {
    // The exact method evaluates the whole row, its roots prepared once for it; its running product gives
    // the real and imaginary part as well.
    const frequenz_wurzeln f = wurzeln_vorbereiten(akt_nullst_re, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn,
                                                   akt_pole_re, akt_pole_im, anzahl_pole);
    const extended w0 = kreisfrequenz(omega_min);
    auto ab_punkt = [&](int erster) {
      return [&, erster](int i, extended M, extended P, const komplex& G) { ablegen(erster + i, M, P, G); };
    };
    frequenzwerte(f, &w0, 1, polar == 0, ab_punkt(0));
    if (N >= 1)
      frequenzwerte(f, frequenz_in_hz != 0 ? &w_hz[1] : &abszisse[1], N, polar == 0, ab_punkt(1),
                    real_und_imaginaer ? &bereich : nullptr);
    bereich_aus_double = real_und_imaginaer && bereich.alle_double;
  }

  // The value ranges over the stored curve, in a pass of their own (four running values more would not stay
  // in the x87 registers beside the crossing tests). Each update is a branch, which the empty asm keeps from
  // becoming a conditional move: a falling or rising curve updates at every point, and a chain of
  // conditional moves would make each point wait for the one before.
  extended u_min = min1, u_max = max1, v_min = min2, v_max = max2;
  if (bereich_aus_double) {
    // as the pass would: a value replaces the bound only when it lies strictly beyond it
    if (bereich.re_min < u_min) u_min = bereich.re_min;
    if (bereich.re_max > u_max) u_max = bereich.re_max;
    if (bereich.im_min < v_min) v_min = bereich.im_min;
    if (bereich.im_max > v_max) v_max = bereich.im_max;
  }
  for (std::int32_t k = 1; k <= N && !bereich_aus_double; ++k) {
    const extended u = erste[k], v = zweite[k];
    if (u < u_min) {
      u_min = u;
      asm("");
    }
    if (u > u_max) {
      u_max = u;
      asm("");
    }
    if (v < v_min) {
      v_min = v;
      asm("");
    }
    if (v > v_max) {
      v_max = v;
      asm("");
    }
  }
  min1 = u_min;
  max1 = u_max;
  min2 = v_min;
  max2 = v_max;
  omega_durchtritt = k_durchtritt == 0 ? 0 : abszisse[k_durchtritt];
  omega_phase_180 = k_phase_180 == 0 ? 0 : abszisse[k_phase_180];
  betrag_stets_unter_0db = unter_0db ? 1 : 0;
  betrag_stets_ueber_0db = ueber_0db ? 1 : 0;
  phase_stets_ueber_180 = ueber_180 ? 1 : 0;
  phase_stets_unter_180 = unter_180 ? 1 : 0;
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

// ---- Frequency response at a row of angular frequencies ----------------------------------------------

void frequenzgang_exakt_reihe(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                              extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np,
                              const Tkurven_zeile& omega, std::int32_t punkte, Tkurven_zeile& betrag,
                              Tkurven_zeile& phase) {
  const frequenz_wurzeln f = wurzeln_vorbereiten(z_re, qz, z_im, nz, qn, p_re, p_im, np);
  const std::int32_t n = std::min<std::int32_t>(punkte, Tkurven_zeile::obergrenze);
  if (n < 1) return;
  frequenzwerte(f, &omega[1], n, false, [&](int i, extended b, extended p, const komplex&) {
    betrag[i + 1] = b;
    phase[i + 1] = p;
  });
}

}  // namespace zadov
