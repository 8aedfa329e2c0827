// Parameter optimisation of the controller or the reference filter, started from the menu.
//
// Public routines:
//   opt_menue_pruefen   tests the task (code 111 ... 133, 201 ... 203) and starts its target entry
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

void opt_menue_pruefen(Tbyte code);

}  // namespace zadov
