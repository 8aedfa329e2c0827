// Transfer-function conversions: the four input pages and the polynomial tool. The pages' controls, Enter in
// their grids and their buttons are in Uumrechnung_seiten.cpp.
//
// Public routines:
//   poly_umrechnung_einrichten   the polynomial tool (sum form and product form), reset to the polynomial 1;
//                                it lives on Form3 (hauptfenster/U3_Datensatz_polynom.cpp)
//   summen_eingabe_einrichten, produkt_eingabe_einrichten, pbz_eingabe_einrichten, zeit_eingabe_einrichten
//                                the emptied input page of a rational function in sum form, product form,
//                                as partial fractions or as a time function
//   summen_tabelle_anzeigen      the sum-form grids rewritten from Z and N, and their multi-precision copies
//   zeit_zeile_anzeigen, zeit_tabelle_anzeigen   a row of the time-function grid from its values; every typed
//                                row with its type's fixed values
//   produkt_tabelle_anzeigen     the six product-form grids rewritten from Qz, Qn and the entries
//   pbz_zeile_anzeigen, pbz_tabelle_anzeigen   a row / every typed row of the partial-fraction grid
//   pbz_typ                      the type chosen for a row of the partial-fraction page
//   umrechnung_ergebnis_anzeigen the result page of the last conversion on Form6
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

void poly_umrechnung_einrichten();
void summen_eingabe_einrichten();
void produkt_eingabe_einrichten();
void pbz_eingabe_einrichten();
void zeit_eingabe_einrichten();

void summen_tabelle_anzeigen();
void produkt_tabelle_anzeigen();
void pbz_zeile_anzeigen(int n, Tbyte typ);
void pbz_tabelle_anzeigen();
// The type of row n of the partial-fraction page (0: none).
Tbyte pbz_typ(int n);
void zeit_zeile_anzeigen(int n);
void zeit_tabelle_anzeigen();
void umrechnung_ergebnis_anzeigen();

}  // namespace zadov
