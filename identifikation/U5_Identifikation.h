// The identification window Form5.
//
// Public data: Form5 (class TForm5) created once at program start.
#pragma once

#include "plattform/qt/Formular.h"

namespace zadov {

class TForm5 : public formular {
 public:
  TForm5();
};

extern TForm5* Form5;

}  // namespace zadov
