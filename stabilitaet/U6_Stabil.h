// The stability and conversion window Form6.
//
// Public data: Form6 (class TForm6) created once at program start.
#pragma once

#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm6 : public formular {
 public:
  TForm6();

  // Entry panel of the controller parameters of the stability map over two parameters.
  panel* Preg_par;
};

extern TForm6* Form6;

}  // namespace zadov
