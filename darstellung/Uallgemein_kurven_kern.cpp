// GUI-free geometry of the plots: the plot frame's mapping, the inside test and the clipping of one segment.
#include "darstellung/Uallgemein_kurven_kern.h"

#include <algorithm>
#include <cmath>

namespace zadov {

extended runden(extended x) { return std::nearbyint(x); }

bool koordinate_innen(extended v, extended lo, extended hi) {
  constexpr extended knapp = 0.999999L;
  constexpr extended weit = 1.000001L;
  if (v > 0) return v >= lo * knapp && v <= hi * weit;
  return v >= lo * weit && v <= hi * knapp;
}

// ---- The plot frame --------------------------------------------------------------------------------------

extended achsen_versatz(extended a, extended a_min, extended a_max, extended laenge) {
  const extended spanne = a_max - a_min;
  if (!(spanne != 0) || !std::isfinite(spanne)) return 0;
  return (a - a_min) / spanne * laenge;
}

int pixel_runden(extended d) {
  if (std::isnan(d)) return 0;
  return static_cast<int>(std::lrint(std::clamp<extended>(d, -10000, 10000)));
}

namespace {

extended versatz_x(const Tplot_rahmen& r, extended x) {
  const Tplot_box& b = r.box;
  return achsen_versatz(achsen_wert(r.x_achse, x), b.x_min, b.x_max, static_cast<extended>(b.rechts - b.links));
}

extended versatz_y(const Tplot_rahmen& r, extended y) {
  const Tplot_box& b = r.box;
  return achsen_versatz(achsen_wert(r.y_achse, y), b.y_min, b.y_max, static_cast<extended>(b.unten - b.oben));
}

bool im_intervall(extended d, int laenge) { return d >= 0 && d <= static_cast<extended>(laenge); }

// The pixel coordinate of offset d from an edge, in the direction richtung (+1 rightwards, −1 upwards).
int koordinate(int kante, int richtung, extended d) { return kante + richtung * pixel_runden(d); }

Tplot_rahmen linearer_rahmen(const Tplot_box& b) {
  Tplot_rahmen r;
  r.box = b;
  return r;
}

}  // namespace

int rahmen_spalte(const Tplot_rahmen& r, extended x) { return koordinate(r.box.links, 1, versatz_x(r, x)); }

int rahmen_zeile(const Tplot_rahmen& r, extended y) { return koordinate(r.box.unten, -1, versatz_y(r, y)); }

Tpixel rahmen_pixel(const Tplot_rahmen& r, extended x, extended y) { return {rahmen_spalte(r, x), rahmen_zeile(r, y)}; }

bool rahmen_spalte_innen(const Tplot_rahmen& r, extended x, int& spalte) {
  const extended d = versatz_x(r, x);
  if (!im_intervall(d, r.box.rechts - r.box.links)) return false;
  spalte = koordinate(r.box.links, 1, d);
  return true;
}

bool rahmen_zeile_innen(const Tplot_rahmen& r, extended y, int& zeile) {
  const extended d = versatz_y(r, y);
  if (!im_intervall(d, r.box.unten - r.box.oben)) return false;
  zeile = koordinate(r.box.unten, -1, d);
  return true;
}

void bereich_zeigen(const Tachsen_bereich& b, extended auto_min, extended auto_max, extended& min, extended& max) {
  min = b.benutzer ? b.min : auto_min;
  max = b.benutzer ? b.max : auto_max;
}

Tpixel welt_nach_pixel(const Tplot_box& b, extended x, extended y) { return rahmen_pixel(linearer_rahmen(b), x, y); }

// Pixel row on a vertical box edge where the line through the two points meets x = xr.
static int zeile_bei_x(const Tplot_box& b, extended x1, extended y1, extended x2, extended y2, extended xr) {
  return rahmen_zeile(linearer_rahmen(b), y1 + (y2 - y1) / (x2 - x1) * (xr - x1));
}

// Pixel column on a horizontal box edge where the line through the two points meets y = yr.
static int spalte_bei_y(const Tplot_box& b, extended x1, extended y1, extended x2, extended y2, extended yr) {
  return rahmen_spalte(linearer_rahmen(b), x1 + (x2 - x1) / (y2 - y1) * (yr - y1));
}

// Curve k carries its symbol at the end of segment i when i is a multiple of the step and the multiple,
// counted modulo 4, names the curve: the four curves of a family take turns.
static bool symbol_faellig(const Tsegment_art& a) {
  if (a.anzahl <= 1 || a.teilbild || a.monte_carlo || a.schritt <= 0) return false;
  const extended q = static_cast<extended>(a.index) / static_cast<extended>(a.schritt);
  if (q != runden(q)) return false;
  return static_cast<long long>(runden(q)) % 4 == a.kurve - 1;
}

Tsegment kurvenstueck_berechnen(const Tplot_box& b, extended x1, extended y1, extended x2, extended y2,
                                const Tsegment_art& art) {
  Tsegment s;
  const bool x1in = koordinate_innen(x1, b.x_min, b.x_max);
  const bool y1in = koordinate_innen(y1, b.y_min, b.y_max);
  const bool x2in = koordinate_innen(x2, b.x_min, b.x_max);
  const bool y2in = koordinate_innen(y2, b.y_min, b.y_max);
  const bool x1unter = x1 < b.x_min, x2unter = x2 < b.x_min;
  const bool y1unter = y1 < b.y_min, y2unter = y2 < b.y_min;
  const bool p1in = x1in && y1in, p2in = x2in && y2in;

  Tpixel p1, p2;
  if (p1in) p1 = welt_nach_pixel(b, x1, y1);
  if (p2in) {
    p2 = welt_nach_pixel(b, x2, y2);
    if (symbol_faellig(art)) {
      s.symbol = true;
      s.symbol_pos = p2;
    }
  }
  if (art.startmarke && p1in && art.index == 1) {
    s.marke = true;
    s.marke_pos = p1;
  }

  auto linie = [&s](Tpixel von, Tpixel bis) {
    s.linie = true;
    s.von = von;
    s.bis = bis;
  };
  // The first case that holds decides; the crossing is computed in world units, its pixel on the box edge.
  if (p1in && p2in) {
    linie(p1, p2);
  } else if (!x1in && x1unter && y1in && p2in) {
    linie({b.links, zeile_bei_x(b, x1, y1, x2, y2, b.x_min)}, p2);
  } else if (p1in && !x2in && x2unter && y2in) {
    linie(p1, {b.links, zeile_bei_x(b, x1, y1, x2, y2, b.x_min)});
  } else if (!x1in && !x1unter && y1in && p2in) {
    linie({b.rechts, zeile_bei_x(b, x1, y1, x2, y2, b.x_max)}, p2);
  } else if (p1in && !x2in && !x2unter && y2in) {
    linie(p1, {b.rechts, zeile_bei_x(b, x1, y1, x2, y2, b.x_max)});
  } else if (x1in && !y1in && !y1unter && p2in) {
    linie({spalte_bei_y(b, x1, y1, x2, y2, b.y_max), b.oben}, p2);
  } else if (p1in && x2in && !y2in && !y2unter) {
    linie(p1, {spalte_bei_y(b, x1, y1, x2, y2, b.y_max), b.oben});
  } else if (x1in && !y1in && y1unter && p2in) {
    linie({spalte_bei_y(b, x1, y1, x2, y2, b.y_min), b.unten}, p2);
  } else if (p1in && x2in && !y2in && y2unter) {
    linie(p1, {spalte_bei_y(b, x1, y1, x2, y2, b.y_min), b.unten});
  }
  return s;
}

int symbol_schritt_fuer(std::int32_t anzahl_punkte) {
  return static_cast<int>(std::lrint(static_cast<extended>(anzahl_punkte) / 35));
}

void anzeige_bereich_ordnen(extended& minimum, extended& maximum) {
  if (maximum < minimum) std::swap(minimum, maximum);
  // Relative to the larger magnitude (at least 1): at 1e25 the absolute 0.001 would be below half an ulp
  // and leave the range empty.
  const extended massstab = std::max({extended(1), std::fabs(minimum), std::fabs(maximum)});
  if (maximum - minimum < 1e-10L * massstab) {
    minimum -= 0.001L * massstab;
    maximum += 0.001L * massstab;
  }
}

void huellkurven_berechnen(std::int32_t m, std::int32_t punkte) {
  for (long i = 1; i <= punkte; ++i) {
    extended oben = kurven_speicher[2][i], unten = kurven_speicher[2][i];
    for (long k = 2; k <= m; ++k) {
      oben = std::max(oben, kurven_speicher[k + 1][i]);
      unten = std::min(unten, kurven_speicher[k + 1][i]);
    }
    kurven_speicher[m + 2][i] = oben;
    kurven_speicher[m + 3][i] = unten;
  }
}

int band_zeile(int oben, int unten, extended wert, extended y_min, extended y_max) {
  Tplot_rahmen r;
  r.box.oben = oben;
  r.box.unten = unten;
  r.box.y_min = y_min;
  r.box.y_max = y_max;
  return rahmen_zeile(r, wert);
}

}  // namespace zadov
