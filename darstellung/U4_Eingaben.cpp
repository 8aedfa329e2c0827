// The input window Form4 with the panels for signals and value ranges.
#include "darstellung/U4_Eingaben.h"

#include "hauptfenster/U1_Blockbild.h"

namespace zadov {

TForm4* Form4 = nullptr;

TForm4::TForm4() : formular(800, 560, Form1) {}

}  // namespace zadov
