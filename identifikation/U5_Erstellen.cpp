// The data generation on the identification window Form5.
#include "identifikation/U5_Identifikation.h"

namespace zadov {

// The generation panels are not built yet: there is nothing to hide.
void erstellung_panels_verbergen() {}

}  // namespace zadov
