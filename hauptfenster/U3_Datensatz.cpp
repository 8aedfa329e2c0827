// The slot dialog and polynomial tool window Form3.
#include "hauptfenster/U3_Datensatz.h"

namespace zadov {

TForm3* Form3 = nullptr;

TForm3::TForm3() : formular(600, 480) {}

}  // namespace zadov
