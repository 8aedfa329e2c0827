// The identification window Form5.
#include "identifikation/U5_Identifikation.h"

namespace zadov {

TForm5* Form5 = nullptr;

TForm5::TForm5() : formular(1020, 700) {}

}  // namespace zadov
