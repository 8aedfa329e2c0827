// A root list followed to a neighbouring polynomial, as the root locus steps along its gain: Newton's method on
// each root of the start list, taken when the roots stay apart and pass the check, else the full search.
#include "modell/Umprechne_nachfuehren.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_nullstelle_teile.h"
#include "modell/Umprechne_suche.h"
#include "modell/Umprechne_wurzelpruefung.h"

namespace zadov {

using nullstellen_teile::bereinigungs_grenze;
using nullstellen_teile::haufen_abstand;
using nullstellen_teile::horner;
using nullstellen_teile::komplexwert;
using nullstellen_teile::leeren;
using nullstellen_teile::zkomplex;

namespace {

// ---- Following the roots of a neighbouring polynomial ------------------------------------------------------
//
// Each root of the start list is carried over to P by Newton's method on P itself: in extended until the step
// is below 1e-17 of the root's magnitude (or stops shrinking), then with P evaluated in the decimal numbers
// until the step is below 1e-32, the full search's own acceptance. There the derivative is taken in extended:
// its relative error of some 1e-18 leaves each step's error at 1e-18 of the step, which from a start good to
// 1e-17 gives 1e-35 after one step and far below 1e-50 after the second, the one that shows convergence. The
// list is kept only where the full search would have kept its own without a second look: no two roots within
// haufen_abstand of each other (where that search examines them together as a possible multiple root) and no
// pair that near the real axis.

constexpr int folge_schritte_extended = 60;
constexpr int folge_schritte_mp = 6;
constexpr extended folge_genau_extended = 1e-17L;
// A root not settled to this fraction in extended is no start for the decimal numbers.
constexpr extended folge_grob = 1e-8L;
// Squares of magnitudes inside this range keep the squared tests below (down to 1e-64 of them) in extended.
constexpr extended folge_betrag2_min = 1e-2000L;
constexpr extended folge_betrag2_max = 1e2000L;

// P and P' at x + iy from the extended coefficients a of degree d.
void auswerten_extended(const extended* a, int d, extended x, extended y, extended& f_re, extended& f_im,
                        extended& g_re, extended& g_im) {
  f_re = a[d];
  f_im = g_re = g_im = 0;
  for (int i = d - 1; i >= 0; --i) {
    const extended gr = g_re * x - g_im * y + f_re, gi = g_re * y + g_im * x + f_im;
    g_re = gr;
    g_im = gi;
    const extended fr = f_re * x - f_im * y + a[i], fi = f_re * y + f_im * x;
    f_re = fr;
    f_im = fi;
  }
}

// Newton's method in extended on the monic polynomial a (degree d) from z, real or in the upper half plane.
bool folgen_extended(const extended* a, int d, bool reell, zkomplex& z) {
  extended x = z.real(), y = reell ? 0 : z.imag();
  extended schritt2_vorher = std::numeric_limits<extended>::infinity(), schritt2 = 0, betrag2 = 0;
  for (int s = 0; s < folge_schritte_extended; ++s) {
    extended f_re, f_im, g_re, g_im;
    auswerten_extended(a, d, x, y, f_re, f_im, g_re, g_im);
    const extended n2 = g_re * g_re + g_im * g_im;
    if (!(n2 > 0) || !std::isfinite(n2)) return false;
    const extended dx = (f_re * g_re + f_im * g_im) / n2;
    const extended dy = reell ? 0 : (f_im * g_re - f_re * g_im) / n2;
    x -= dx;
    y -= dy;
    schritt2 = dx * dx + dy * dy;
    betrag2 = x * x + y * y;
    if (!(betrag2 >= folge_betrag2_min && betrag2 <= folge_betrag2_max)) return false;
    if (schritt2 <= folge_genau_extended * folge_genau_extended * betrag2) break;
    // the rounding floor of extended
    if (schritt2 < folge_grob * folge_grob * betrag2 && schritt2 >= schritt2_vorher) break;
    schritt2_vorher = schritt2;
  }
  z = zkomplex(x, y);
  return schritt2 <= folge_grob * folge_grob * betrag2;
}

// Newton's method from z with P in the decimal numbers (the monic W, degree d) and P' in extended (a) until the
// step is below 1e-32 |z|.
bool folgen_mp(const Tmp_polynom& w, const extended* a, int d, bool reell, zkomplex& z) {
  Tmp_zahl x, y, fr, fi, t1, dx, dy;
  extended_in_mp(x, z.real());
  if (!reell) extended_in_mp(y, z.imag());
  extended xe = z.real(), ye = reell ? 0 : z.imag();
  for (int s = 0; s < folge_schritte_mp; ++s) {
    if (reell) {
      fr = w[d];
      fi = Tmp_zahl{};
      for (int i = d - 1; i >= 0; --i) {
        mp_multiplizieren(fr, x, t1);
        mp_addieren(t1, w[i], fr);
      }
    } else {
      const komplexwert f = horner(w, d, x, y, 0);
      fr = f.re;
      fi = f.im;
    }
    if (fr.g[0] == 0 && fi.g[0] == 0) break;  // met exactly
    extended e_re, e_im, g_re, g_im;
    auswerten_extended(a, d, xe, ye, e_re, e_im, g_re, g_im);
    const extended n2 = g_re * g_re + g_im * g_im;
    const extended f_re = mp_in_extended(fr), f_im = mp_in_extended(fi);
    const extended sx = (f_re * g_re + f_im * g_im) / n2;
    const extended sy = reell ? 0 : (f_im * g_re - f_re * g_im) / n2;
    if (!(n2 > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return false;
    extended_in_mp(dx, sx);
    extended_in_mp(dy, sy);
    mp_subtrahieren(x, dx, x);
    if (!reell) mp_subtrahieren(y, dy, y);
    xe = mp_in_extended(x);
    ye = mp_in_extended(y);
    const extended betrag2 = xe * xe + ye * ye;
    if (!(betrag2 >= folge_betrag2_min && betrag2 <= folge_betrag2_max)) return false;
    if (sx * sx + sy * sy <= 1e-64L * betrag2) {
      z = zkomplex(xe, ye);
      return true;
    }
  }
  z = zkomplex(mp_in_extended(x), mp_in_extended(y));
  return fr.g[0] == 0 && fi.g[0] == 0;
}

}  // namespace

namespace {

struct gefolgte_wurzel {
  zkomplex z;
  bool reell;
};

// No two roots where the full search would look at them together, no pair near the real axis.
bool wurzeln_getrennt(const std::vector<gefolgte_wurzel>& w) {
  constexpr extended h2 = haufen_abstand * haufen_abstand;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const extended b2 = std::norm(w[i].z);
    if (!w[i].reell && !(w[i].z.imag() * w[i].z.imag() > h2 * b2)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (!(std::norm(w[i].z - w[j].z) > h2 * std::max(b2, std::norm(w[j].z)))) return false;
  }
  return true;
}

bool nachfuehren(const Tmp_polynom& p, const Tnullstellen& start_re, const Tnullstellen& start_im, int start_n,
                 std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im) {
  const int grad = mp_polynom_grad(p);
  // A root at 0 is split off exactly by the full search; a start list of another length has lost a root.
  if (grad < 1 || grad != start_n || p[grad].g[0] == 0 || p[0].g[0] == 0) return false;
  std::vector<gefolgte_wurzel> w;
  for (int j = 1; j <= grad; ++j) {
    if (!std::isfinite(start_re[j]) || !std::isfinite(start_im[j])) return false;
    if (start_im[j] == 0) {
      w.push_back({zkomplex(start_re[j], 0), true});
      continue;
    }
    // a pair as the search lists it: the upper member, then its conjugate
    if (j == grad || !(start_im[j] > 0) || start_im[j + 1] != -start_im[j] || start_re[j + 1] != start_re[j])
      return false;
    w.push_back({zkomplex(start_re[j], start_im[j]), false});
    ++j;
  }
  Tmp_polynom monisch = p;
  Tmp_zahl q;
  MP_INV(monisch[grad], q);
  extended a[23] = {};
  for (int i = 0; i <= grad; ++i) {
    monisch[i] = mal(monisch[i], q);
    a[i] = mp_in_extended(monisch[i]);
    if (!std::isfinite(a[i])) return false;
  }
  for (gefolgte_wurzel& r : w)
    if (!folgen_extended(a, grad, r.reell, r.z)) return false;
  if (!wurzeln_getrennt(w)) return false;
  for (gefolgte_wurzel& r : w)
    if (!folgen_mp(monisch, a, grad, r.reell, r.z)) return false;
  if (!wurzeln_getrennt(w)) return false;

  leeren(re, im, 0);
  int k = 0;
  for (const gefolgte_wurzel& r : w) {
    re[++k] = r.z.real();
    im[k] = r.reell ? 0 : r.z.imag();
    if (r.reell) continue;
    re[++k] = r.z.real();
    im[k] = -r.z.imag();
  }
  n = static_cast<std::uint8_t>(grad);
  lead = mp_in_extended(p[grad]);
  if (!wurzeln_passen(p, grad, re, im)) return false;
  for (int i = 1; i <= grad; ++i)
    if (std::fabs(re[i]) < bereinigungs_grenze) re[i] = 0;
  return true;
}

}  // namespace

bool mp_nullstellen_nachfuehren(const Tmp_polynom& p, const Tnullstellen& start_re, const Tnullstellen& start_im,
                                int start_n, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                                std::uint8_t& ok) {
  if (nachfuehren(p, start_re, start_im, start_n, n, lead, re, im)) {
    ok = 1;
    return true;
  }
  mp_nullstellen_werte(p, n, lead, re, im, ok);
  return false;
}

}  // namespace zadov
