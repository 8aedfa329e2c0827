// State and GUI-free geometry of the pole-zero plan, root locus and pseudo-3-D picture.
#include "stabilitaet/Upolnull_kern.h"

#include <cmath>

namespace zadov {

extended wok_k_start = 0;
Tbyte nur_sichtbare_linien = 0;

feld<Tbyte, 1, 4> pn_grad_z{}, pn_grad_n{};
feld<extended, 1, 4> pn_qz{}, pn_qn{};
feld<Tnullstellen, 1, 4> pn_null_re{}, pn_null_im{}, pn_pol_re{}, pn_pol_im{};
feld<Tvielfachheiten, 1, 4> pn_null_vielfach{}, pn_pol_vielfach{};
feld<Tbyte, 1, 4> pn_null_anzahl{}, pn_pol_anzahl{};
Tbyte singularitaeten_ausserhalb = 0;
Tbyte grad_zaehler = 0, grad_nenner = 0;
extended dreid_qz = 0, dreid_qn = 0;

Tsebene_fenster sebene_fenster_berechnen(const Tsebene_extreme& e) {
  // Working copies; only im_max of the imaginary extremes enters, because the window is made
  // symmetric about the real axis below.
  extended re_min = e.re_min, re_max = e.re_max, im_max = e.im_max;
  if (e.leer) {
    // The default window when no root was seen.
    re_min = -1.1L;
    re_max = 0.1L;
    im_max = 0.6L;
  }
  // A single real value has no span and is widened to the origin: all roots at −2 give [−2, 0],
  // all on the axis give ±1e-6.
  if (re_max == re_min) {
    if (re_max > 0) re_min = 0;
    else if (re_max < 0) re_max = 0;
    else {
      re_min = -1e-6L;
      re_max = 1e-6L;
    }
  }
  // The imaginary axis always lies inside; with everything left of it a margin of 1/11 of the span.
  if (re_max <= 0) re_max = -re_min / 11;
  if (re_min > 0) re_min = 0;
  // Widened about the origin until the square holds the imaginary extent.
  const extended G = im_max / ((re_max - re_min) * 0.5L);
  if (G > 1) {
    re_max *= G;
    re_min *= G;
  }
  Tsebene_fenster f;
  f.re_min = re_min;
  f.re_max = re_max;
  // Half the real span, so the window is square: [−4.4, 0.4] gives ±2.4.
  f.im_max = (re_max - re_min) * 0.5L;
  f.im_min = -f.im_max;
  // Twelve grid spacings across the real span, 0.4 in that example.
  f.raster = (re_max - re_min) / 12;
  return f;
}

Tsebene_fenster sebene_fenster_skalieren(const Tsebene_fenster& f, extended gitter) {
  // Raster 0.4 and gitter 1 give the factor 2.5, so [−4.4, 0.4] becomes [−11, 1].
  const extended faktor = gitter / f.raster;
  Tsebene_fenster g = f;
  g.re_min = f.re_min * faktor;
  g.re_max = f.re_max * faktor;
  g.im_min = f.im_min * faktor;
  g.im_max = f.im_max * faktor;
  return g;
}

namespace {

void extreme_aufnehmen(Tsebene_extreme& e, extended re, extended im) {
  // The first root sets all four extremes, so no sentinel values are needed.
  if (e.leer) {
    e = {false, re, re, im, im};
    return;
  }
  if (re < e.re_min) e.re_min = re;
  if (re > e.re_max) e.re_max = re;
  if (im < e.im_min) e.im_min = im;
  if (im > e.im_max) e.im_max = im;
}

}  // namespace

Tsebene_extreme pn_extreme_suchen(int kurven) {
  Tsebene_extreme e;
  // Curves above 4 are ignored, and each distinct root counts once, whatever its multiplicity.
  for (int k = 1; k <= kurven && k <= 4; ++k) {
    for (int i = 1; i <= pn_null_anzahl[k]; ++i) extreme_aufnehmen(e, pn_null_re[k][i], pn_null_im[k][i]);
    for (int i = 1; i <= pn_pol_anzahl[k]; ++i) extreme_aufnehmen(e, pn_pol_re[k][i], pn_pol_im[k][i]);
  }
  return e;
}

namespace {

// The horizontal offset of the damping line D at the height h: ζ / √(1 − ζ²) · h with ζ = 0.1·D.
int daempfung_versatz(int D, int h) {
  // D 1 … 9 keeps ζ below 1, so the root stays real; D 5 at height 215 gives 0.5 / 0.866 · 215 ≈
  // 124.
  const extended zeta = 0.1L * D;
  return pixel_runden(zeta / std::sqrt(1 - zeta * zeta) * h);
}

int winkel_versatz(int D) {
  const extended pi = 3.141592653589793238462643383279502884L;
  // The line at 10·D degrees, offset tan(10·D°)·215; D 8 (80°) gives about 1219 pixels.
  return pixel_runden(std::tan(10.0L * D * pi / 180) * 215);
}

}  // namespace

Tsebene_rahmen sebene_rahmen_berechnen(int l, int o, int r, int u, extended re_min, extended re_max,
                                       extended im_min, extended im_max, int s, bool mit_linien,
                                       bool mit_beschriftung) {
  Tplot_rahmen rahmen;
  rahmen.box = {l, u, r, o, re_min, im_min, re_max, im_max};
  Tsebene_rahmen f;
  // The pixel column of Re 0 and the row of Im 0, where the axes are drawn.
  f.x0 = rahmen_spalte(rahmen, 0);
  f.J = rahmen_zeile(rahmen, 0);
  // Grid lines run outward from both axes to the box edges; the axes themselves are not in the
  // lists, and s ≤ 0 gives none.
  if (s > 0) {
    for (int x = f.x0 + s; x <= r; x += s) f.senkrecht.push_back(x);
    for (int x = f.x0 - s; x >= l; x -= s) f.senkrecht.push_back(x);
    for (int y = f.J + s; y <= u; y += s) f.waagrecht.push_back(y);
    for (int y = f.J - s; y >= o; y -= s) f.waagrecht.push_back(y);
  }
  const int x0 = f.x0, J = f.J;
  if (mit_linien) {
    for (int D = 1; D <= 9; ++D) f.daempfung.push_back({x0, J, x0 - daempfung_versatz(D, 215), J - 215});
    for (int D = 1; D <= 8; ++D) f.winkel.push_back({x0, J, x0 - winkel_versatz(D), J + 215});
    // The 45° line, whose offset tan 45° · 215 equals its height.
    f.winkel.push_back({x0, J, x0 - 215, J + 215});
  }
  // Eight circles of radius D·s are made even without mit_linien; the + 1 makes each box right and
  // bottom exclusive.
  for (int D = 1; D <= 8; ++D) {
    const int R = D * s;
    f.kreise.push_back({x0 - R, J - R, x0 + R + 1, J + R + 1});
  }
  if (mit_linien && mit_beschriftung) {
    for (int D = 1; D <= 8; ++D) {
      // Offsets taken at height 225 rather than 215, so each label sits just beyond its line's
      // end, at row J − 227.
      const int E = daempfung_versatz(D, 225);
      if (D >= 7) f.beschriftung.push_back({x0 - E - 20, J - 227, "D=0." + std::to_string(D)});
      else f.beschriftung.push_back({x0 - E - 10, J - 227, "0." + std::to_string(D)});
    }
    for (int D = 1; D <= 6; ++D) {
      const int E = winkel_versatz(D);
      const std::string grad = std::to_string(10 * D) + "°";
      // Only 10° … 60° are labelled; 60° lies about 372 pixels left of the axis and is labelled
      // only while that is right of l.
      if (D <= 4) f.beschriftung.push_back({x0 - E - 5, J + 215, grad});
      else if (D == 5) f.beschriftung.push_back({x0 - E - 60, J + 215, "Gamma = " + grad});
      else if (x0 - E > l) f.beschriftung.push_back({x0 - E - 55, J + 215, "Gamma = " + grad});
    }
    f.beschriftung.push_back({x0 - 215 - 5, J + 215, "45°"});
  }
  return f;
}

namespace {

// The insets of the nested squares and the shifts of the cross' strokes by multiplicity 1 … 5.
const std::vector<int> null_einzuege[5] = {{0}, {0, 2}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2}};
const std::vector<int> pol_versaetze[5] = {{0}, {1}, {0, 1}, {1, 2}, {0, 1, 2}};

}  // namespace

std::vector<Tstrich> nullstellen_symbol_rechtecke(int x, int y, int h, int vielfachheit) {
  std::vector<Tstrich> r;
  if (vielfachheit < 1 || vielfachheit > 5) return r;
  // Each inset shrinks the square by that many pixels on every side; h 7 with multiplicity 2 gives
  // the boxes x − 7 … x + 8 and x − 5 … x + 6.
  for (int i : null_einzuege[vielfachheit - 1]) r.push_back({x - h + i, y - h + i, x + h + 1 - i, y + h + 1 - i});
  return r;
}

std::vector<Tstrich> polstellen_symbol_linien(int x, int y, int h, int vielfachheit) {
  std::vector<Tstrich> r;
  if (vielfachheit < 1 || vielfachheit > 5) return r;
  // An offset 0 draws both full diagonals; any other offset t draws each diagonal twice, shifted t
  // pixels to either side, so higher multiplicities thicken the cross.
  for (int t : pol_versaetze[vielfachheit - 1]) {
    if (t == 0) {
      r.push_back({x - h, y - h, x + h + 1, y + h + 1});
      r.push_back({x - h, y + h, x + h + 1, y - h - 1});
      continue;
    }
    r.push_back({x - h + t, y - h, x + h + 1, y + h + 1 - t});
    r.push_back({x - h, y - h + t, x + h + 1 - t, y + h + 1});
    r.push_back({x - h + t, y + h, x + h + 1, y - h - 1 + t});
    r.push_back({x - h, y + h - t, x + h + 1 - t, y - h - 1});
  }
  return r;
}

bool singularitaet_pixel(const Tplot_box& box, extended re, extended im, Tpixel& pixel) {
  // Offsets used only for the inside test; the pixel itself comes from rahmen_pixel.
  const extended dx = achsen_versatz(re, box.x_min, box.x_max, static_cast<extended>(box.rechts - box.links));
  const extended dy = achsen_versatz(im, box.y_min, box.y_max, static_cast<extended>(box.unten - box.oben));
  Tplot_rahmen r;
  r.box = box;
  pixel = rahmen_pixel(r, re, im);
  // A tolerance of one pixel on every side; the pixel is written even when the result is false.
  return dx >= -1 && dx <= box.rechts - box.links + 1 && dy >= -1 && dy <= box.unten - box.oben + 1;
}

}  // namespace zadov
