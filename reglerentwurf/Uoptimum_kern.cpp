// State of the optimiser and of the tolerance-scheme markers, and the mouse bookkeeping of the marker drag.
#include "reglerentwurf/Uoptimum_kern.h"

#include <functional>
#include <utility>

namespace zadov {

Tbyte opt_modus = 0;
std::int32_t opt_zustand = 0;
Tbyte opt_gelaufen = 0;
Tbyte toleranz_modus = 0;
std::int32_t marke_gewaehlt = 0;
Tbyte maustaste_gedrueckt = 0;
std::int32_t maus_x = 0, maus_y = 0, maus_x_vorher = 0, maus_y_vorher = 0;

static std::function<void()> marken_verschieber;

void marken_verschieber_setzen(std::function<void()> verschieben) { marken_verschieber = std::move(verschieben); }

static void marke_verschieben() {
  if (marken_verschieber) marken_verschieber();
}

void marken_maus_gedrueckt(bool links, int x, int y) {
  if (toleranz_modus != 1) return;
  if (links) maustaste_gedrueckt = 1;
  maus_x = maus_x_vorher = x;
  maus_y = maus_y_vorher = y;
  if (marke_gewaehlt != 0) marke_verschieben();
}

void marken_maus_bewegt(int x, int y) {
  maus_x_vorher = x;
  maus_y_vorher = y;
  if (toleranz_modus == 1 && maustaste_gedrueckt == 1 && marke_gewaehlt != 0) marke_verschieben();
  maus_x = maus_y = maus_x_vorher = maus_y_vorher = 0;
}

void marken_maus_losgelassen(bool links, int x, int y) {
  if (links) maustaste_gedrueckt = 0;
  maus_x = x;
  maus_y = y;
  maus_x_vorher = 0;
  maus_y_vorher = 0;
}

}  // namespace zadov
