// The surface model of the pseudo-3-D picture: grid, magnitude, height, colour, projection and visibility.
#include <algorithm>
#include <cmath>

#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

// The constants of the current drawing: dreid_betrag_vorbereiten writes them, while
// dreid_betrag_punkt and dreid_betrag_normieren read them, so before the first preparation they
// see the struct's defaults.
Tdreid_betrag dreid_betrag;

namespace {

constexpr extended k2_grenze = 1e20L;
// Floor of a squared distance to a pole, so a grid point exactly on a pole divides by 1e-100
// instead of 0 and the clamp then gives hi2; the log scale also uses it as the floor of a
// magnitude.
constexpr extended abstand_min = 1e-100L;

// Linear map of an index 0 … 240 onto [von, bis]: k 0 gives von, 240 gives bis and 120 the
// midpoint.
extended aus_index(int k, extended von, extended bis) { return von + extended(k) / dreid_schritte * (bis - von); }

int index_aus(extended v, extended von, extended bis) {
  // The inverse of aus_index, rounded by pixel_runden; a value three quarters of the way from von
  // to bis gives 180.
  return pixel_runden((v - von) / (bis - von) * dreid_schritte);
}

int gerundet(extended v) { return int(std::nearbyint(v)); }

// The eight basic colours and the stops of the ramp.
constexpr Tfarbe weiss = farbe_rgb(255, 255, 255), gelb = farbe_rgb(255, 255, 0), rot = farbe_rgb(255, 0, 0),
                 magenta = farbe_rgb(255, 0, 255), gruen = farbe_rgb(0, 255, 0), cyan = farbe_rgb(0, 255, 255),
                 blau = farbe_rgb(0, 0, 255), schwarz = farbe_rgb(0, 0, 0);

// One 8-bit channel; betrag_farbe uses the shifts 16, 8 and 0 for the three channels it passes to
// farbe_rgb in that order.
int anteil(Tfarbe f, int verschiebung) { return int((f >> verschiebung) & 0xFF); }

}  // namespace

extended dreid_sigma_aus_index(int i) { return aus_index(i, sigma_min, sigma_max); }
extended dreid_omega_aus_index(int j) { return aus_index(j, omega3d_min, omega3d_max); }
int dreid_index_aus_sigma(extended sigma) { return index_aus(sigma, sigma_min, sigma_max); }
int dreid_index_aus_omega(extended omega) { return index_aus(omega, omega3d_min, omega3d_max); }

Tpixel dreid_projektion(int i, int j) { return {dreid_x0 + i + j, dreid_y0 - j}; }

void dreid_betrag_vorbereiten() {
  Tdreid_betrag& b = dreid_betrag;
  b.linear = betrag_linear != 0;
  b.lo = b.linear ? betrag_lin_min : betrag_log_min;
  b.hi = b.linear ? betrag_lin_max : betrag_log_max;
  // The squared ratio, because the whole magnitude is built squared and rooted once in
  // dreid_betrag_punkt.
  const extended q = dreid_qz / dreid_qn;
  b.k2 = q * q;
  // Also a gain that is not a number, as a leading coefficient 0 of the denominator would give.
  if (!(b.k2 <= k2_grenze)) b.k2 = k2_grenze;
  // Squared bounds, because dreid_betrag_punkt clamps the squared product before its single square
  // root.
  b.lo2 = b.lo * b.lo;
  b.hi2 = b.hi * b.hi;
}

extended dreid_betrag_punkt(int i, int j) {
  const Tdreid_betrag& b = dreid_betrag;
  const extended s = dreid_sigma_aus_index(i), w = dreid_omega_aus_index(j);
  // |G|² = K²·∏|s − z|² / ∏|s − p|², built factor by factor with no root per factor; at most 22
  // zeros and 22 poles are read.
  extended d = b.k2;
  for (int k = 1; k <= grad_zaehler && k <= 22; ++k) {
    const extended dr = s - akt_nullst_re[k], di = w - akt_nullst_im[k];
    d *= dr * dr + di * di;
  }
  for (int k = 1; k <= grad_nenner && k <= 22; ++k) {
    const extended dr = s - akt_pole_re[k], di = w - akt_pole_im[k];
    d /= std::max(dr * dr + di * di, abstand_min);
  }
  // The negated test also sends a NaN product to the lower bound.
  if (!(d >= b.lo2)) d = b.lo2;
  if (d > b.hi2) d = b.hi2;
  return std::sqrt(d);
}

extended dreid_betrag_normieren(extended x) {
  const Tdreid_betrag& b = dreid_betrag;
  const extended lo = b.lo, hi = b.hi;
  // A range with hi ≤ lo has no width, so every magnitude gets height 0.
  if (!(hi > lo)) return 0;
  if (b.linear) {
    x = std::clamp(x, lo, hi);
    return (x - lo) / (hi - lo);
  }
  if (!(lo > 0)) return 0;
  x = std::clamp(std::max(x, abstand_min), lo, hi);
  // With lo 0.01, hi 100 and x 1: log10(100) / log10(10000) = 0.5.
  const extended h = std::log10(x / lo) / std::log10(hi / lo);
  return std::isfinite(h) ? h : 0;
}

Tfarbe betrag_farbe(extended x) {
  // Slot 0 stays unused so that stops c and c + 1 bracket segment c of the loop below, which runs
  // from 1.
  Tfarbe stopp[9] = {};
  if (anzeige_farbig) {
    const Tfarbe reihe[8] = {blau, cyan, gruen, gelb, rot, magenta, anzeige_invertiert ? schwarz : weiss, schwarz};
    std::copy(reihe, reihe + 8, stopp + 1);
  } else {
    std::fill(stopp + 1, stopp + 9, schwarz);
  }
  if (!(x >= 0)) x = 0;
  if (x > 1) x = 1;
  const int v = gerundet(255 * x);
  constexpr int w = 43;
  for (int c = 1; c <= 6; ++c) {
    // Segment c covers v from 43·(c − 1) to 43·c − 1, and six segments reach past 255; v 100 lies
    // in segment 3 (86 … 128) with d 14.
    if (v < w * (c - 1) || v > w * c - 1) continue;
    const int d = v - w * (c - 1);
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
      const int a = anteil(stopp[c], 16 - 8 * k), z = anteil(stopp[c + 1], 16 - 8 * k);
      // Moves from stop c towards stop c + 1 by the fraction d·6/256; for d 14 that is 0.328, so a
      // channel going 0 → 255 (green to yellow) gives 0 − round(−83.7) = 84.
      rgb[k] = a - gerundet(extended(d) * 6 / 256 * (a - z));
    }
    return farbe_rgb(unsigned(rgb[0]), unsigned(rgb[1]), unsigned(rgb[2]));
  }
  return weiss;
}

void dreid_gitter_rechnen(Tdreid_gitter& g) {
  // Runs first, so the grid uses the current gain and magnitude scale.
  dreid_betrag_vorbereiten();
  for (int i = 0; i <= dreid_schritte; ++i)
    for (int j = 0; j <= dreid_schritte; ++j) {
      const Tpixel p = dreid_projektion(i, j);
      const extended m = dreid_betrag_normieren(dreid_betrag_punkt(i, j));
      Tdreid_punkt& q = g(i, j);
      q.farbe = betrag_farbe(m);
      // The base row 550 − j is at least 310 and the lift at most 300, so the row stays at 10 or
      // more and fits the unsigned field.
      q.y = std::uint16_t(p.y - gerundet(300 * m));
    }
}

bool dreid_punkt_sichtbar(int i, int j, const Tdreid_gitter& g) {
  // Every point with the same i + j projects to the same screen column dreid_x0 + i + j.
  const int s = i + j, y = g(i, j).y;
  // The points of the column s with a smaller j, from the front edge (or the right edge) backwards.
  for (int jv = std::max(0, s - dreid_schritte); jv < j; ++jv)
    if (g(s - jv, jv).y < y) return false;
  return true;
}

}  // namespace zadov
