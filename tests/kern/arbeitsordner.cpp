// The core tests' own working folder for the whole process (see tests/eigener_arbeitsordner.h).
#include "tests/eigener_arbeitsordner.h"

namespace {
const zadov::test::eigener_arbeitsordner arbeitsordner;
}
