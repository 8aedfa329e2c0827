// The stability and conversion window Form6.
//
// Public routines:
//   stab_var_par_seite    stability along the variable parameter (loop closed, a parameter varied)
//   stab_2_par_seite      the page of the stability over two controller parameters
//   ard_prd_berechnen     gain and phase margins (6: the full page, 7: the overview's results)
//   hurwitz_routh_seite   the Hurwitz and Routh tests of the closed loop
// Public data: Form6 (class TForm6) created once at program start.
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm6 : public formular {
 public:
  // Owned by the main window, which it stays in front of.
  explicit TForm6(formular* eigner);

  // Entry panel of the controller parameters of the stability map over two parameters.
  panel* Preg_par;
};

extern TForm6* Form6;

void stab_var_par_seite();
void stab_2_par_seite();
void ard_prd_berechnen(Tbyte modus);
void hurwitz_routh_seite();

}  // namespace zadov
