// State of the parameter optimiser and of the tolerance-scheme markers that the plots read and reset.
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

Tbyte opt_modus = 0;
std::int32_t opt_zustand = 0;
Tbyte opt_gelaufen = 0;
Tbyte toleranz_modus = 0;
std::int32_t marke_gewaehlt = 0;
Tbyte maustaste_gedrueckt = 0;
std::int32_t maus_x = 0, maus_y = 0, maus_x_vorher = 0, maus_y_vorher = 0;

}  // namespace zadov
