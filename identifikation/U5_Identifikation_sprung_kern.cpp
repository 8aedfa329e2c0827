// The identification model's step response in double precision from its partial fractions in closed form.
#include "identifikation/U5_Identifikation_sprung_kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "plattform/Dateistand.h"

namespace zadov {

namespace {

// Points side by side: every point's lane performs the same operations in the same order, in double and
// without fused multiply-adds, whether four of them share an AVX2 register or two an SSE2 register.
constexpr int block = 8;
// Blocks between exact starts: the step factor's rounding grows with the steps taken from a start.
constexpr int abschnitt_bloecke = 32;
constexpr int bloecke_max = (Tkurven_zeile::obergrenze + block - 1) / block;

typedef double spur2_d __attribute__((vector_size(16)));
typedef double spur4_d __attribute__((vector_size(32)));

// One real pole, or the upper pole of a conjugate pair, on the grid: its residue (a pair's twice), the values
// e^(p·τ) of the first block's eight points, the step factor over a block, and the blocks it runs for.
struct gitter_term {
  alignas(32) std::array<double, block> z_re{}, z_im{};
  double r_re = 0, r_im = 0;
  double w_re = 1, w_im = 0;
  extended sigma = 0, omega = 0;  // the pole
  int bloecke = 0;
  bool reell = true;
};

struct gitter_summe {
  alignas(32) std::array<double, bloecke_max * block> y{};
};

template <typename V>
[[gnu::always_inline]] inline void laden(V& v, const double* p) {
  __builtin_memcpy(&v, p, sizeof v);
}
template <typename V>
[[gnu::always_inline]] inline void ablegen(double* p, const V& v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// y += R·z over the blocks von … bis − 1, z stepping by W; Z registers of lanes make up a block.
template <typename V, int Z>
[[gnu::always_inline]] inline void reell_lauf(double* y, const gitter_term& t, int von, int bis) {
  constexpr int spuren = static_cast<int>(sizeof(V) / sizeof(double));
  static_assert(spuren * Z == block);
  V z[Z];
  for (int j = 0; j < Z; ++j) laden(z[j], &t.z_re[static_cast<std::size_t>(j * spuren)]);
  const V r = V{} + t.r_re, w = V{} + t.w_re;
  for (int b = von; b < bis; ++b) {
    for (int j = 0; j < Z; ++j) {
      double* p = y + b * block + j * spuren;
      V s;
      laden(s, p);
      ablegen(p, s + r * z[j]);
      z[j] = z[j] * w;
    }
  }
}

// y += Re(R·z) = R_re·z_re − R_im·z_im, z stepping by the complex W.
template <typename V, int Z>
[[gnu::always_inline]] inline void komplex_lauf(double* y, const gitter_term& t, int von, int bis) {
  constexpr int spuren = static_cast<int>(sizeof(V) / sizeof(double));
  static_assert(spuren * Z == block);
  V zr[Z], zi[Z];
  for (int j = 0; j < Z; ++j) {
    laden(zr[j], &t.z_re[static_cast<std::size_t>(j * spuren)]);
    laden(zi[j], &t.z_im[static_cast<std::size_t>(j * spuren)]);
  }
  const V rr = V{} + t.r_re, ri = V{} + t.r_im, wr = V{} + t.w_re, wi = V{} + t.w_im;
  for (int b = von; b < bis; ++b) {
    for (int j = 0; j < Z; ++j) {
      double* p = y + b * block + j * spuren;
      V s;
      laden(s, p);
      ablegen(p, s + (rr * zr[j] - ri * zi[j]));
      const V neu_re = zr[j] * wr - zi[j] * wi;
      zi[j] = zr[j] * wi + zi[j] * wr;
      zr[j] = neu_re;
    }
  }
}

template <typename V, int Z>
[[gnu::always_inline]] inline void term_lauf(double* y, const gitter_term& t, int von, int bis) {
  if (t.reell)
    reell_lauf<V, Z>(y, t, von, bis);
  else
    komplex_lauf<V, Z>(y, t, von, bis);
}

void sprung_lauf_sse2(double* y, const gitter_term& t, int von, int bis) { term_lauf<spur2_d, 4>(y, t, von, bis); }
[[gnu::target("avx2")]] void sprung_lauf_avx2(double* y, const gitter_term& t, int von, int bis) {
  term_lauf<spur4_d, 2>(y, t, von, bis);
}

bool avx2_da() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

// The processor form a test chose; the window tests put it back.
Tfrequenzkern sprungkern = Tfrequenzkern::automatisch;
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(sprungkern)});

struct komplex_l {
  extended re = 0, im = 0;
};
komplex_l mal(komplex_l a, komplex_l b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
komplex_l durch(komplex_l a, komplex_l b) {
  // Smith's division: no overflow of |b|² on the way
  if (std::fabs(b.re) >= std::fabs(b.im)) {
    const extended q = b.im / b.re, n = b.re + b.im * q;
    return {(a.re + a.im * q) / n, (a.im - a.re * q) / n};
  }
  const extended q = b.re / b.im, n = b.re * q + b.im;
  return {(a.re * q + a.im) / n, (a.im * q - a.re) / n};
}
// e^(p·τ), its exponent saturated below (a value far below double's range is 0 in the sum anyway)
komplex_l exp_von(extended sigma, extended omega, extended tau) {
  const extended x = sigma * tau;
  const extended e = x < -20000 ? 0 : std::exp(x);
  if (omega == 0) return {e, 0};
  return {e * std::cos(omega * tau), e * std::sin(omega * tau)};
}

// The exponent below which a term adds nothing the sum can hold: e^-667 ≈ 1e-290.
constexpr extended exponent_unten = -667;

}  // namespace

bool sprungkern_waehlen(Tfrequenzkern kern) {
  if (kern == Tfrequenzkern::avx2 && !avx2_da()) return false;
  sprungkern = kern;
  return true;
}

bool ident_sprung_doppelt(const Tident_wurzeln& w, extended t1, extended dt, std::int32_t punkte, extended totzeit,
                          Tkurven_zeile& y) {
  if (punkte < 1 || punkte > Tkurven_zeile::obergrenze || !std::isfinite(t1) || !std::isfinite(dt) || !(dt > 0) ||
      !std::isfinite(totzeit))
    return false;
  const int np = w.grad_nenner, nz = w.grad_zaehler;
  if (np < 1 || nz >= np || !(w.qn != 0)) return false;
  const auto N = static_cast<std::size_t>(punkte);
  // The first point with τ ≥ 0, found as the extended grid finds it.
  const extended tau0 = t1 - totzeit;
  auto tau = [&](std::size_t k) { return tau0 + static_cast<extended>(k - 1) * dt; };
  std::size_t k_erst = 1;
  if (tau0 < 0) {
    k_erst = static_cast<std::size_t>(std::min<extended>(std::ceil(-tau0 / dt), static_cast<extended>(N))) + 1;
    while (k_erst <= N && tau(k_erst) < 0) ++k_erst;
    while (k_erst > 1 && tau(k_erst - 1) >= 0) --k_erst;
  }
  for (std::size_t k = 1; k < k_erst && k <= N; ++k) y[static_cast<long>(k)] = 0;
  if (k_erst > N) return true;
  const extended ts = tau(k_erst);
  const int bloecke = static_cast<int>((N - k_erst + 1 + block - 1) / block);

  // The residues in closed form, and the start values and step factors of each term.
  std::array<gitter_term, 23> terme;
  int anzahl = 0;
  extended betraege = 0;
  const extended faktor = w.qz / w.qn;
  for (int i = 1; i <= np; ++i) {
    const komplex_l p{w.pol_re[i], w.pol_im[i]};
    if (p.im < 0) {
      // the lower pole of a pair, counted with the upper one just before it
      if (i == 1 || w.pol_re[i - 1] != p.re || w.pol_im[i - 1] != -p.im) return false;
      continue;
    }
    if (p.im > 0 && (i == np || w.pol_re[i + 1] != p.re || w.pol_im[i + 1] != -p.im)) return false;
    // a pole on the right would grow beyond the double sum's bound of the error
    if (p.re > 0) return false;
    // Numerator and denominator each as one product (at most 22 factors: extended's range holds them for
    // any model whose residues double can hold), one division.
    komplex_l zaehler{faktor, 0}, nenner{1, 0};
    for (int j = 1; j <= nz; ++j) zaehler = mal(zaehler, {p.re - w.null_re[j], p.im - w.null_im[j]});
    for (int k = 1; k <= np; ++k) {
      if (k == i) continue;
      const komplex_l d{p.re - w.pol_re[k], p.im - w.pol_im[k]};
      if (d.re == 0 && d.im == 0) return false;  // a multiple pole
      nenner = mal(nenner, d);
    }
    komplex_l r = durch(zaehler, nenner);
    if (p.im > 0) r = {2 * r.re, 2 * r.im};
    if (!std::isfinite(r.re) || !std::isfinite(r.im)) return false;
    // |R| to within a factor √2 above: the bound of the sum's error stays a bound
    const extended betrag = std::fabs(r.re) + std::fabs(r.im);
    betraege += betrag;
    if (betrag == 0) continue;
    gitter_term& t = terme[static_cast<std::size_t>(anzahl)];
    t.reell = p.im == 0;
    t.sigma = p.re;
    t.omega = p.im;
    t.r_re = static_cast<double>(r.re);
    t.r_im = static_cast<double>(r.im);
    if (!std::isfinite(t.r_re) || !std::isfinite(t.r_im)) return false;
    // The blocks whose first point's term is above e^exponent_unten (beyond them it only decays).
    // ln|R| from above by its binary exponent: the threshold errs toward more blocks
    const extended schwelle = exponent_unten - (betrag < 1 ? (std::ilogb(betrag) + 1) * 0.69314718055994530942L : 0);
    int laufende = bloecke;
    if (p.re < 0) {
      const extended b = (schwelle - p.re * ts) / (p.re * block * dt);
      laufende = b < 0 ? 0 : (b < bloecke ? static_cast<int>(b) + 1 : bloecke);
    }
    t.bloecke = laufende;
    if (laufende == 0) continue;
    ++anzahl;
  }
  if (!std::isfinite(betraege)) return false;

  gitter_summe summe;
  double* const ys = summe.y.data();
  const bool avx2 = sprungkern == Tfrequenzkern::avx2 || (sprungkern == Tfrequenzkern::automatisch && avx2_da());
  const auto lauf = avx2 ? sprung_lauf_avx2 : sprung_lauf_sse2;
  // Each term from starts every abschnitt_bloecke blocks, in extended: e^(p·τ) at the first point and the
  // one-point factor e^(p·dt) exactly, the lanes by that factor, the block's factor its eighth power and the
  // next start by its 32nd power (squarings, whose rounding in extended stays far below double's).
  static_assert(block == 8 && abschnitt_bloecke == 32);
  for (int n = 0; n < anzahl; ++n) {
    gitter_term& t = terme[static_cast<std::size_t>(n)];
    const komplex_l w1 = exp_von(t.sigma, t.omega, dt);
    komplex_l w8 = mal(w1, w1);
    w8 = mal(w8, w8);
    w8 = mal(w8, w8);
    t.w_re = static_cast<double>(w8.re);
    t.w_im = static_cast<double>(w8.im);
    komplex_l w_abschnitt = w8;
    for (int q = 0; q < 5; ++q) w_abschnitt = mal(w_abschnitt, w_abschnitt);
    komplex_l anfang = ts == 0 ? komplex_l{1, 0} : exp_von(t.sigma, t.omega, ts);
    for (int von = 0; von < t.bloecke; von += abschnitt_bloecke) {
      komplex_l z = anfang;
      for (std::size_t j = 0; j < block; ++j) {
        t.z_re[j] = static_cast<double>(z.re);
        t.z_im[j] = static_cast<double>(z.im);
        z = mal(z, w1);
      }
      lauf(ys, t, von, std::min(t.bloecke, von + abschnitt_bloecke));
      anfang = mal(anfang, w_abschnitt);
    }
  }
  // The largest magnitude in double (a NaN fails the comparison below), then the row in extended.
  const std::size_t m = N - k_erst + 1;
  double groesste = 0;
  for (std::size_t i = 0; i < m; ++i) groesste = std::max(groesste, std::fabs(ys[i]));
  for (std::size_t i = 0; i < m; ++i)
    if (!(std::fabs(ys[i]) <= groesste)) return false;
  if (!std::isfinite(groesste) || !(betraege <= sprung_residuen_faktor_max * groesste)) return false;
  for (std::size_t i = 0; i < m; ++i) y[static_cast<long>(k_erst + i)] = ys[i];
  return true;
}

}  // namespace zadov
