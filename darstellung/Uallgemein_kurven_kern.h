// GUI-free geometry of curve drawing: the inside test, the world-to-pixel mapping and the clipping of one segment.
//
// Public routines:
//   koordinate_innen         inside test of one coordinate with the relative 1e-6 tolerance
//   welt_nach_pixel          world point of a plot box to a pixel (offsets clipped to ±10000)
//   kurvenstueck_berechnen   what one curve segment draws: its clipped line, the curve symbol, the start marker
//   runden                   round to nearest, ties to even
//   symbol_schritt_fuer      the symbol step for a number of points
//   anzeige_bereich_ordnen   orders an inverted value range, widens an empty one relative to its value
//   huellkurven_berechnen    upper and lower envelope of a family of time curves
//   band_zeile               pixel row of a level in a time chart's box
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// A plot box: pixel edges (top < bottom, y grows downwards) and the world ranges they show.
struct Tplot_box {
  int links = 0, unten = 0, rechts = 0, oben = 0;
  extended x_min = 0, y_min = 0, x_max = 1, y_max = 1;
};

struct Tpixel {
  int x = 0, y = 0;
  bool operator==(const Tpixel&) const = default;
};

// What one segment draws, in the order the drawing routine puts it on the canvas.
struct Tsegment {
  bool symbol = false;  // the curve symbol at pixel symbol_pos (the segment's end point)
  Tpixel symbol_pos;
  bool marke = false;  // the start marker at pixel marke_pos (the curve's first point)
  Tpixel marke_pos;
  bool linie = false;  // a line from `von` to `bis`
  Tpixel von, bis;
};

// The per-segment arguments that select symbols and the start marker.
struct Tsegment_art {
  long index = 1;              // index of the start point within the curve, 1-based
  int schritt = 1;             // symbol step (symbol_schritt)
  std::int32_t anzahl = 1;     // number of curves of the plot (negative for listed data sets)
  std::int32_t kurve = 1;      // the curve's number
  bool startmarke = false;     // mark the curve's first point (Nichols, Nyquist)
  bool teilbild = false;       // the components view is shown
  bool monte_carlo = false;    // a Monte-Carlo family is shown
};

extended runden(extended x);

// v inside [lo, hi], widened by the factors 0.999999 / 1.000001 chosen by the sign of v.
bool koordinate_innen(extended v, extended lo, extended hi);

Tpixel welt_nach_pixel(const Tplot_box& box, extended x, extended y);

// The segment (x1, y1) – (x2, y2) of a curve clipped against the box.
Tsegment kurvenstueck_berechnen(const Tplot_box& box, extended x1, extended y1, extended x2, extended y2,
                                const Tsegment_art& art);

// Round(anzahl_punkte / 35).
int symbol_schritt_fuer(std::int32_t anzahl_punkte);

// The shown value range: swapped when it arrives inverted, then, with m the larger of 1 and the magnitudes of
// its ends, moved apart by 0.001·m on each side when it is narrower than 1e-10·m (for values up to 1 in
// magnitude: by 0.001 when narrower than 1e-10).
void anzeige_bereich_ordnen(extended& minimum, extended& maximum);

// For points 1 … punkte: the largest value of the time curves 1 … m (rows 2 … m + 1) as curve m + 1 and the
// smallest as curve m + 2 (rows m + 2 and m + 3).
void huellkurven_berechnen(std::int32_t m, std::int32_t punkte);

// bottom − Round((wert − y_min)/(y_max − y_min)·(bottom − top)): the pixel row of a level.
int band_zeile(int oben, int unten, extended wert, extended y_min, extended y_max);

}  // namespace zadov
