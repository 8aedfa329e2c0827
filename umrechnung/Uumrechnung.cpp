// Transfer-function conversions (not built yet: each page says so). The polynomial tool lives on the slot
// dialog's window Form3 (hauptfenster/U3_Datensatz_polynom.cpp).
#include "umrechnung/Uumrechnung.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

void summen_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void produkt_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void pbz_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void zeit_eingabe_einrichten() { funktion_nicht_verfuegbar(); }

}  // namespace zadov
