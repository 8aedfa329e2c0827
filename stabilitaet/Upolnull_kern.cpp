// State of the pole-zero plan, root locus and pseudo-3-D picture that other windows read and reset.
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

extended wok_k_start = 0;
Tbyte nur_sichtbare_linien = 0;

}  // namespace zadov
