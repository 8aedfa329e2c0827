// The tolerance scheme of the optimiser without its screen: the twelve markers, the plot's pixel conversions
// and value range, the clamped marker move, the segments of the two polylines and the scheme's violation sum.
//
// Public data: toleranz_marken, opt_links, opt_rechts, opt_oben, opt_unten, opt_bild_y_min, opt_bild_y_max,
// marken_zeitschritt.
// Public routines:
//   opt_pixel_x, opt_pixel_y               time and value to a pixel of the plot box
//   opt_zeit_aus_pixel, opt_wert_aus_pixel  a pixel back to time and value
//   opt_geometrie_setzen                   the box and the minimum marker spacing
//   opt_wertebereich_setzen                the value range from the response (and the markers after a run)
//   marken_vorgaben_setzen                 the default scheme on the edges of the value range
//   marken_pixel_setzen                    the pixel points of one polyline from its markers
//   marke_im_bereich                       the in-range test of a marker value
//   marke_verschieben_rechnen              the new time, value and pixel of a marker for a target pixel
//   marken_geraden_berechnen               slopes and intercepts of the ten segments
//   toleranz_fehlersumme                   the squared violations of curve 1 against the scheme
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

struct Ttoleranz_marken {
  feld<extended, 1, 6> marken_t_oben{}, marken_y_oben{}, marken_t_unten{}, marken_y_unten{};
  feld<Tbyte, 1, 6> marken_variabel_oben{}, marken_variabel_unten{};
  // The marker lies inside the value range (upper: below its top, lower: above its bottom).
  feld<Tbyte, 1, 6> marken_merker_oben{}, marken_merker_unten{};
  feld<std::int32_t, 1, 6> marken_pixel_oben_x{}, marken_pixel_oben_y{}, marken_pixel_unten_x{}, marken_pixel_unten_y{};
  feld<extended, 1, 5> marken_steigung_oben{}, marken_achse_oben{}, marken_steigung_unten{}, marken_achse_unten{};
};

extern Ttoleranz_marken toleranz_marken;

// The plot box: x 155 … 855, the value range y 124 (top) … 520 (bottom).
extern std::int32_t opt_links, opt_rechts, opt_oben, opt_unten;
extern extended opt_bild_y_min, opt_bild_y_max;
// The time of 18 pixels: the least distance of two neighbouring markers.
extern extended marken_zeitschritt;
inline constexpr int marken_abstand_pixel = 18;

// x(t) = 155 + trunc((t − zeit_min)/(zeit_max − zeit_min)·700) and y(v) = 520 − trunc((v − y_min)/(y_max −
// y_min)·396). A quotient within 1e-9 of a whole number counts as that number, so that a pixel converted to
// a value and back is the same pixel; values far outside the box stay a million pixels out.
std::int32_t opt_pixel_x(extended t);
std::int32_t opt_pixel_y(extended v);
// t = (x − 155)/700·(zeit_max − zeit_min) + zeit_min, v = (520 − y)/396·(y_max − y_min) + y_min.
extended opt_zeit_aus_pixel(std::int32_t x);
extended opt_wert_aus_pixel(std::int32_t y);

void opt_geometrie_setzen();

// With D = wert_max − wert_min: y_min = wert_min − 0.15·D, y_max = wert_max + 0.15·D. After a run (nach_lauf)
// the in-range markers widen wert_max and wert_min first, and the markers off the range go onto its new edges.
// A constant response is widened first as the time plot widens it, so the range is never empty.
void opt_wertebereich_setzen(bool nach_lauf);

// Both sets at 0.05, 0.25, 0.45, 0.55, 0.85, 0.95 of zeit_max, the upper values y_max, the lower y_min; no
// marker variable or in range, none chosen.
void marken_vorgaben_setzen();
void marken_pixel_setzen(bool oben);
bool marke_im_bereich(bool oben, extended wert);

// Marker k (1 … 6) of the upper or lower set towards the target pixel (x, y): the end markers stop at the time
// range, every marker stays marken_abstand_pixel from its neighbours, the value stops at the box edges.
void marke_verschieben_rechnen(int k, bool oben, std::int32_t x, std::int32_t y);

// slope_j = (y_{j+1} − y_j)/(t_{j+1} − t_j), intercept_j = y_j − slope_j·t_j for j = 1 … 5 of each polyline.
void marken_geraden_berechnen();

// Over the points 1 … anzahl_zeitpunkte of curve 1 (time row 1, value row 2): Σ (v − y)² where the response y
// lies below the lower polyline's value v or above the upper one's, each polyline tested only between its
// first and its sixth marker.
extended toleranz_fehlersumme();

}  // namespace zadov
