// Partial-fraction residues of the distinct poles, the residues of right-half-plane poles beside a zero formed
// again in multi-precision, and the record of the last decomposition that the time responses read.
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_residuen.h"

#include <algorithm>
#include <cmath>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten_teile.h"

namespace zadov {

using antworten_teile::kehrwert;
using antworten_teile::komplex;
using antworten_teile::letzte_zerlegung;
using antworten_teile::meldung_vielfachheit_zu_gross;
using antworten_teile::zerlegung_daten;
using antworten_teile::zerlegung_passt;

namespace antworten_teile {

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

}  // namespace antworten_teile

namespace {

// A residue part below this fraction of the residue's magnitude is rounding and is exactly 0 (the
// imaginary part of a residue at a real pole, the real part of one at an imaginary pole).
constexpr extended residuen_rest = 1e-16L;

// A zero within this fraction of a pole's magnitude leaves it a residue that extended roots cannot give.
constexpr extended nachbar_abstand = 1e-6L;

}  // namespace

namespace {

// The roots of X(s) = q·Π(s − z_i)/Π(s − p_j)^m_j, for the Laurent coefficients at one of its poles.
struct wurzel_listen {
  const Tnullstellen &z_re, &z_im;
  int nz;
  const Tnullstellen &p_re, &p_im;
  int np;
  const Tvielfachheiten& vielfachheit;
  extended q;
};

// A zero this close to a multiple pole, relative to their magnitudes, is kept out of the series below: the
// series divides by p − z, which is 0 for a zero on the pole (a factor common to Z and N that was not
// cancelled, as in the right half-plane) and loses digits as p − z shrinks.
bool auf_dem_pol(komplex p, komplex z) {
  const extended d = std::hypot(p.re - z.re, p.im - z.im);
  return d <= nachbar_abstand * std::max(std::hypot(p.re, p.im), std::hypot(z.re, z.im));
}

// c[1 … m] of Y(s) = X(s)/Π(s − z_i) over the zeros on the pole k (auf_dem_pol; none for a simple pole):
// c[m] = q·N(p)/D(p), the lower coefficients from the Taylor series of the logarithmic derivative of
// (s − p)^m·Y(s): c[m−t] = (1/t)·Σ_{u=1..t} c[m+1−u]·T[t+1−u], T[r] = (−1)^(r+1)·(Sz[r] − Sp[r]), with
// Sz[r] = Σ 1/(p − z_i)^r and Sp[r] = Σ m_j/(p − p_j)^r.
void reihe_ohne_nahe_nullstellen(const wurzel_listen& w, int k, komplex c[]) {
  const komplex p{w.p_re[k], w.p_im[k]};
  const int m = w.vielfachheit[k];
  komplex Sz[max_pol_vielfachheit], Sp[max_pol_vielfachheit], T[max_pol_vielfachheit];
  for (int r = 1; r < m; ++r) Sz[r] = Sp[r] = komplex{};
  komplex N{1, 0};
  for (int i = 1; i <= w.nz; ++i) {
    const komplex z{w.z_re[i], w.z_im[i]};
    if (m > 1 && auf_dem_pol(p, z)) continue;
    const komplex d = p - z;
    N = N * d;
    if (m == 1) continue;  // the sums of the powers serve the lower coefficients only
    const komplex kw = kehrwert(d);
    komplex potenz = kw;
    for (int r = 1; r < m; ++r) {
      Sz[r] = Sz[r] + potenz;
      potenz = potenz * kw;
    }
  }
  komplex D{1, 0};
  for (int j = 1; j <= w.np; ++j) {
    if (j == k) continue;
    const komplex d = p - komplex{w.p_re[j], w.p_im[j]};
    for (int q = 0; q < w.vielfachheit[j]; ++q) D = D * d;
    if (m == 1) continue;
    const komplex kw = kehrwert(d);
    komplex potenz = kw;
    for (int r = 1; r < m; ++r) {
      Sp[r] = Sp[r] + static_cast<extended>(w.vielfachheit[j]) * potenz;
      potenz = potenz * kw;
    }
  }
  c[m] = w.q * (N * kehrwert(D));
  for (int r = 1; r < m; ++r) T[r] = (r % 2 == 1) ? Sz[r] - Sp[r] : Sp[r] - Sz[r];
  for (int t = 1; t < m; ++t) {
    komplex summe{};
    for (int u = 1; u <= t; ++u) summe = summe + c[m + 1 - u] * T[t + 1 - u];
    c[m - t] = (1.0L / t) * summe;
  }
}

// The coefficients c[1 … m] of X at its pole k: those of Y, then each zero on the pole multiplied back in.
// (s − z)·Y = ((s − p) + (p − z))·Y moves each term one power down and adds (p − z) times itself:
// c[j] := c[j + 1] + (p − z)·c[j], c[m + 1] = 0, exact however close z lies; a zero right on the pole leaves
// the highest power 0.
void pol_koeffizienten(const wurzel_listen& w, int k, komplex c[]) {
  reihe_ohne_nahe_nullstellen(w, k, c);
  const komplex p{w.p_re[k], w.p_im[k]};
  const int m = w.vielfachheit[k];
  if (m == 1) return;
  for (int i = 1; i <= w.nz; ++i) {
    const komplex z{w.z_re[i], w.z_im[i]};
    if (!auf_dem_pol(p, z)) continue;
    const komplex d = p - z;
    for (int j = 1; j <= m; ++j) c[j] = (j < m ? c[j + 1] : komplex{}) + d * c[j];
  }
}

}  // namespace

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
  const wurzel_listen w{z_re, z_im, nz, p_re, p_im, np, vielfachheit, qz / qn};
  komplex c[max_pol_vielfachheit + 1];
  for (int k = 1; k <= np; ++k) {
    pol_koeffizienten(w, k, c);
    for (int r = vielfachheit[k]; r >= 1; --r) {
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

}  // namespace zadov
