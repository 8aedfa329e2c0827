// The tolerance scheme of the optimiser without its screen: markers, conversions, clamped moves, segments and
// the violation sum.
#include "reglerentwurf/Uoptimum_toleranz_kern.h"

#include <algorithm>
#include <cmath>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

Ttoleranz_marken toleranz_marken;
std::int32_t opt_links = 155, opt_rechts = 855, opt_oben = 124, opt_unten = 520;
extended opt_bild_y_min = 0, opt_bild_y_max = 1;
extended marken_zeitschritt = 0;

namespace {

constexpr int breite_px = 700, hoehe_px = 396;
constexpr extended weit_draussen = 1e6L;

// trunc(r), except that a quotient within 1e-9 of a whole number is that number (the error of converting a
// pixel to a value and back); r is held to ±1e6 first so that no value overflows the integer.
std::int32_t gestutzt(extended r) {
  if (!(r > -weit_draussen)) r = -weit_draussen;  // also a NaN
  if (r > weit_draussen) r = weit_draussen;
  const extended n = std::nearbyint(r);
  if (std::fabs(r - n) < 1e-9L) return static_cast<std::int32_t>(n);
  return static_cast<std::int32_t>(std::trunc(r));
}

extended zeit_spanne() { return zeit_max - zeit_min; }
extended wert_spanne() { return opt_bild_y_max - opt_bild_y_min; }

struct zug {
  feld<extended, 1, 6>& t;
  feld<extended, 1, 6>& y;
  feld<std::int32_t, 1, 6>& px;
  feld<std::int32_t, 1, 6>& py;
  feld<Tbyte, 1, 6>& merker;
  feld<extended, 1, 5>& steigung;
  feld<extended, 1, 5>& achse;
};

zug polylinie(bool oben) {
  Ttoleranz_marken& m = toleranz_marken;
  if (oben)
    return {m.marken_t_oben,       m.marken_y_oben,        m.marken_pixel_oben_x, m.marken_pixel_oben_y,
            m.marken_merker_oben,  m.marken_steigung_oben, m.marken_achse_oben};
  return {m.marken_t_unten,      m.marken_y_unten,        m.marken_pixel_unten_x, m.marken_pixel_unten_y,
          m.marken_merker_unten, m.marken_steigung_unten, m.marken_achse_unten};
}

// The value of the polyline at t, by the last segment whose time span holds t; false outside its markers.
bool zug_wert(const zug& z, extended t, extended& v) {
  if (t < z.t[1] || t > z.t[6]) return false;
  for (long j = 1; j <= 5; ++j)
    if (z.t[j] <= t && t <= z.t[j + 1]) v = z.steigung[j] * t + z.achse[j];
  return true;
}

}  // namespace

std::int32_t opt_pixel_x(extended t) {
  const extended s = zeit_spanne();
  if (!(s > 0)) return opt_links;
  return opt_links + gestutzt((t - zeit_min) / s * breite_px);
}

std::int32_t opt_pixel_y(extended v) {
  const extended s = wert_spanne();
  if (!(s > 0)) return opt_unten;
  return opt_unten - gestutzt((v - opt_bild_y_min) / s * hoehe_px);
}

extended opt_zeit_aus_pixel(std::int32_t x) {
  return static_cast<extended>(x - opt_links) / breite_px * zeit_spanne() + zeit_min;
}

extended opt_wert_aus_pixel(std::int32_t y) {
  return static_cast<extended>(opt_unten - y) / hoehe_px * wert_spanne() + opt_bild_y_min;
}

void opt_geometrie_setzen() {
  opt_links = 155;
  opt_rechts = 855;
  opt_oben = 124;
  opt_unten = 520;
  marken_zeitschritt = static_cast<extended>(marken_abstand_pixel) / breite_px * zeit_spanne();
}

bool marke_im_bereich(bool oben, extended wert) { return oben ? wert < opt_bild_y_max : wert > opt_bild_y_min; }

void opt_wertebereich_setzen(bool nach_lauf) {
  const zug o = polylinie(true), u = polylinie(false);
  if (nach_lauf) {
    // A marker inside the old range stays inside the new one, whichever polyline it belongs to: an upper
    // marker drawn below the response widens the bottom as well, so that no marker lands outside the box.
    for (long k = 1; k <= 6; ++k)
      for (const zug* z : {&o, &u})
        if (z->merker[k]) {
          wert_max = std::max(wert_max, z->y[k]);
          wert_min = std::min(wert_min, z->y[k]);
        }
  }
  anzeige_bereich_ordnen(wert_min, wert_max);
  const extended d = wert_max - wert_min;
  opt_bild_y_min = wert_min - 0.15L * d;
  opt_bild_y_max = wert_max + 0.15L * d;
  if (nach_lauf)
    for (long k = 1; k <= 6; ++k) {
      if (!o.merker[k]) o.y[k] = opt_bild_y_max;
      if (!u.merker[k]) u.y[k] = opt_bild_y_min;
    }
}

void marken_vorgaben_setzen() {
  static constexpr extended anteile[6] = {0.05L, 0.25L, 0.45L, 0.55L, 0.85L, 0.95L};
  marke_gewaehlt = 0;
  for (bool oben : {true, false}) {
    const zug z = polylinie(oben);
    for (long k = 1; k <= 6; ++k) {
      z.t[k] = anteile[k - 1] * zeit_max;
      z.y[k] = oben ? opt_bild_y_max : opt_bild_y_min;
      z.merker[k] = 0;
    }
  }
  toleranz_marken.marken_variabel_oben.fuellen(0);
  toleranz_marken.marken_variabel_unten.fuellen(0);
  marken_pixel_setzen(true);
  marken_pixel_setzen(false);
}

void marken_pixel_setzen(bool oben) {
  const zug z = polylinie(oben);
  for (long k = 1; k <= 6; ++k) {
    z.px[k] = opt_pixel_x(z.t[k]);
    z.py[k] = opt_pixel_y(z.y[k]);
  }
}

void marke_verschieben_rechnen(int k, bool oben, std::int32_t x, std::int32_t y) {
  if (k < 1 || k > 6) return;
  const zug z = polylinie(oben);
  z.t[k] = opt_zeit_aus_pixel(x);
  z.px[k] = x;
  if (k == 1 && x < opt_links) {
    z.t[k] = zeit_min;
    z.px[k] = opt_links;
  }
  if (k == 6 && x > opt_rechts) {
    z.t[k] = zeit_max;
    z.px[k] = opt_rechts;
  }
  if (k <= 5 && x > z.px[k + 1] - marken_abstand_pixel) {
    z.t[k] = z.t[k + 1] - marken_zeitschritt;
    z.px[k] = z.px[k + 1] - marken_abstand_pixel;
  }
  if (k >= 2 && x < z.px[k - 1] + marken_abstand_pixel) {
    z.t[k] = z.t[k - 1] + marken_zeitschritt;
    z.px[k] = z.px[k - 1] + marken_abstand_pixel;
  }
  z.y[k] = opt_wert_aus_pixel(y);
  z.py[k] = y;
  if (y < opt_oben) {
    z.y[k] = opt_bild_y_max;
    z.py[k] = opt_oben;
  }
  if (y > opt_unten) {
    z.y[k] = opt_bild_y_min;
    z.py[k] = opt_unten;
  }
}

void marken_geraden_berechnen() {
  for (bool oben : {true, false}) {
    const zug z = polylinie(oben);
    for (long j = 1; j <= 5; ++j) {
      z.steigung[j] = (z.y[j + 1] - z.y[j]) / (z.t[j + 1] - z.t[j]);
      z.achse[j] = z.y[j] - z.steigung[j] * z.t[j];
    }
  }
}

extended toleranz_fehlersumme() {
  const zug o = polylinie(true), u = polylinie(false);
  extended v = 1, s = 0;
  for (long i = 1; i <= anzahl_zeitpunkte; ++i) {
    const extended t = kurven_speicher[1][i], y = kurven_speicher[2][i];
    if (zug_wert(u, t, v) && v > y) s += (v - y) * (v - y);
    if (zug_wert(o, t, v) && v < y) s += (v - y) * (v - y);
  }
  return s;
}

}  // namespace zadov
