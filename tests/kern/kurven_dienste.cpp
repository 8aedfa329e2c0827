// The core tests run the curve loops with the services the program installs at start.
#include "hauptfenster/U3_Datensatz_kern.h"

namespace {

const bool eingerichtet = [] {
  zadov::kurven_dienste_einrichten();
  return true;
}();

}  // namespace
