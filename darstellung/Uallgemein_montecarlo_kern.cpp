// Scatter of the block parameters for the runs of a Monte-Carlo family.
#include "darstellung/Uallgemein_montecarlo_kern.h"

namespace zadov {

namespace {
Tmc_streuung installierte_streuung = nullptr;
}  // namespace

void mc_streuung_setzen(Tmc_streuung streuung) { installierte_streuung = streuung; }

void mc_parameter_streuen() {
  if (installierte_streuung != nullptr) installierte_streuung();
}

}  // namespace zadov
