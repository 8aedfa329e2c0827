// The slot dialog and polynomial tool window Form3.
//
// Public data: Form3 (class TForm3) created once at program start.
#pragma once

#include "plattform/qt/Formular.h"

namespace zadov {

class TForm3 : public formular {
 public:
  TForm3();
};

extern TForm3* Form3;

}  // namespace zadov
