// The stability and conversion window Form6.
#include "stabilitaet/U6_Stabil.h"

namespace zadov {

TForm6* Form6 = nullptr;

TForm6::TForm6() : formular(1020, 700) {
  Preg_par = new panel(flaeche());
  Preg_par->verbergen();
}

}  // namespace zadov
