// The identification window Form5.
#include "identifikation/U5_Identifikation.h"

#include "hauptfenster/U1_Rueckkehr.h"
#include "identifikation/U5_Erstellen.h"

namespace zadov {

TForm5* Form5 = nullptr;
Tbyte ident_modus_bode = 0;

TForm5::TForm5(formular* eigner) : formular(1020, 700, eigner) { erstellung_steuerelemente_anlegen(*this); }

// The identification pages are not built yet: each says so.
void bode_ident_starten() { funktion_nicht_verfuegbar(); }
void esa_ident_starten() { funktion_nicht_verfuegbar(); }

}  // namespace zadov
