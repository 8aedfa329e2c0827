// Transfer-function conversions and the polynomial tool (not built yet: each page says so).
#include "umrechnung/Uumrechnung.h"

#include "hauptfenster/U1_Rueckkehr.h"

namespace zadov {

void poly_umrechnung_einrichten() { funktion_nicht_verfuegbar(); }
void summen_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void produkt_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void pbz_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void zeit_eingabe_einrichten() { funktion_nicht_verfuegbar(); }

}  // namespace zadov
