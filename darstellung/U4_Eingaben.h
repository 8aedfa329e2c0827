// The input window Form4 with the panels for signals and value ranges.
//
// Public data: Form4 (class TForm4) created once at program start.
#pragma once

#include "plattform/qt/Formular.h"

namespace zadov {

class TForm4 : public formular {
 public:
  TForm4();
};

extern TForm4* Form4;

}  // namespace zadov
