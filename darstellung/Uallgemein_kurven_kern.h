// GUI-free geometry of the plots: the plot frame with its one value-to-pixel mapping, the inside test, the
// clipping of one curve segment.
//
// Public routines:
//   achsen_versatz, pixel_runden   the mapping of a value along one axis and its rounding rule
//   rahmen_spalte, rahmen_zeile, rahmen_pixel   a value (point) of a plot frame to its pixel column (row, pixel)
//   rahmen_spalte_innen, rahmen_zeile_innen     the same, and whether the value lies inside the frame
//   bereich_zeigen           the range an axis shows: the user's range or the computed extremes
//   koordinate_innen         inside test of one coordinate with the relative 1e-6 tolerance
//   welt_nach_pixel          world point of a plot box to a pixel
//   kurvenstueck_berechnen   what one curve segment draws: its clipped line, the curve symbol, the start marker
//   runden                   round to nearest, ties to even
//   symbol_schritt_fuer      the symbol step for a number of points
//   anzeige_bereich_ordnen   orders an inverted value range, widens an empty one relative to its value
//   huellkurven_berechnen    upper and lower envelope of a family of time curves
//   band_zeile               pixel row of a level in a time chart's box
#pragma once

#include <cmath>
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

// ---- The plot frame --------------------------------------------------------------------------------------
//
// Every plot maps a value to a pixel in one way. Along an axis of `laenge` pixels showing a_min … a_max the
// offset from the axis' low end is
//     d = (a − a_min) / (a_max − a_min) · laenge,
// and its pixel offset is d rounded to the nearest integer, an exact half to the even one, after d has been
// held within ±10000 (a point far outside still maps to a valid pixel; the clip removes it). The low end of
// the x axis is the left edge and x grows rightwards; the low end of the y axis is the bottom edge and y grows
// upwards, so a column is `links + rounded d` and a row `unten − rounded d`. Every value is measured from the
// low end, so a grid line and a curve at the same value share their pixel. A degenerate span (a_max = a_min,
// or an end not a number) puts every value on the low end; a value that is not a number goes to the low end
// and lies inside nothing. On a logarithmic axis the frame's ends are the decimal logarithms of the values
// shown, and a value is mapped by its decimal logarithm.

enum class Tachse { linear, logarithmisch };

// A user's range of one axis, shown instead of the computed extremes while `benutzer` is set (the value-range
// panel sets it).
struct Tachsen_bereich {
  Tbyte benutzer = 0;
  extended min = -1, max = 1;
};

// The range an axis shows: the user's while it is set, else the computed extremes auto_min … auto_max.
void bereich_zeigen(const Tachsen_bereich& b, extended auto_min, extended auto_max, extended& min, extended& max);

// The time chart's box on the main window.
inline constexpr int zeit_box_links = 280, zeit_box_oben = 70, zeit_box_rechts = 980, zeit_box_unten = 550;

// A plot frame: the box with its world ranges, the kind of each axis and the window it is drawn into (the
// target codes of Uallgemein_kurven.h: 1 the main window, 7 the overview).
struct Tplot_rahmen {
  Tplot_box box;
  Tachse x_achse = Tachse::linear, y_achse = Tachse::linear;
  Tbyte ziel = 1;
};

// The value an axis of the kind measures: v itself, or its decimal logarithm on a logarithmic axis.
inline extended achsen_wert(Tachse art, extended v) {
  return art == Tachse::logarithmisch ? std::log(v) / konst_ln10 : v;
}
// The unrounded offset d of a along an axis (see above).
extended achsen_versatz(extended a, extended a_min, extended a_max, extended laenge);
// The rounding rule of every pixel offset: held within ±10000, then to nearest, ties to even; not a number
// gives 0.
int pixel_runden(extended d);

int rahmen_spalte(const Tplot_rahmen& r, extended x);
int rahmen_zeile(const Tplot_rahmen& r, extended y);
Tpixel rahmen_pixel(const Tplot_rahmen& r, extended x, extended y);
// True when the unrounded offset lies within 0 … the box's width (height); then spalte (zeile) holds its pixel.
bool rahmen_spalte_innen(const Tplot_rahmen& r, extended x, int& spalte);
bool rahmen_zeile_innen(const Tplot_rahmen& r, extended y, int& zeile);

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

// The linear frame of the box mapping (x, y).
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

// The pixel row of a level in a linear frame oben … unten showing y_min … y_max.
int band_zeile(int oben, int unten, extended wert, extended y_min, extended y_max);

}  // namespace zadov
