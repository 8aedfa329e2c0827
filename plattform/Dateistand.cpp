#include "plattform/Dateistand.h"

#include <utility>

namespace zadov {

namespace {
// Function-local, so that a unit initialised before this one finds the list built.
std::vector<dateistand_eintrag>& liste() {
  static std::vector<dateistand_eintrag> l;
  return l;
}
}  // namespace

bool dateistand_anmelden(std::vector<dateistand_eintrag> eintraege) {
  for (dateistand_eintrag& e : eintraege) liste().push_back(std::move(e));
  return true;
}

const std::vector<dateistand_eintrag>& dateistand_eintraege() { return liste(); }

}  // namespace zadov
