// The identification window Form5.
//
// Public routines:
//   bode_daten_erstellen   the page that makes Bode identification data from the Bode diagram just computed
//   esa_daten_erstellen    the page that makes step-response identification data from the step response
//   bode_ident_starten     the Bode identification of the data just read into curve-store rows 7 .. 9
//   esa_ident_starten      the step-response identification of the data just read into rows 7 and 8
//   bode_winkel_rauschen   the generated noisy phase anew, after Bode data were saved
//   esa_quantisieren       the generated step response quantised anew, after step-response data were saved
// Public data: Form5 (class TForm5) created once at program start, ident_modus_bode.
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"

namespace zadov {

class TForm5 : public formular {
 public:
  // Owned by the main window, which it stays in front of.
  explicit TForm5(formular* eigner);
};

extern TForm5* Form5;

// Identification works on Bode data (1) or on step-response data (0).
extern Tbyte ident_modus_bode;

void bode_daten_erstellen();
void esa_daten_erstellen();
void bode_ident_starten();
void esa_ident_starten();
void bode_winkel_rauschen();
void esa_quantisieren();

}  // namespace zadov
