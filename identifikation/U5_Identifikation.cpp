// The identification window Form5.
#include "identifikation/U5_Identifikation.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

TForm5* Form5 = nullptr;
Tbyte ident_modus_bode = 0;

TForm5::TForm5(formular* eigner) : formular(1020, 700, eigner) {}

// The data pages and the identification pages are not built yet: each says so.
void bode_daten_erstellen() { funktion_nicht_verfuegbar(); }
void esa_daten_erstellen() { funktion_nicht_verfuegbar(); }
void bode_ident_starten() { funktion_nicht_verfuegbar(); }
void esa_ident_starten() { funktion_nicht_verfuegbar(); }

// The data generated on this window are redrawn after a save; until the generation exists there are none.
void bode_winkel_rauschen() {}
void esa_quantisieren() {}

}  // namespace zadov
