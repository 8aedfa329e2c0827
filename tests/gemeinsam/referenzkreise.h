// Reference loops shared by tests and benchmarks: a block set from its catalogue defaults, and named loops.
//
// Public routines: block_mit_vorgaben_setzen, pt3_regelkreis_setzen.
#pragma once

#include <initializer_list>

#include "modell/Uglobal.h"

namespace zadov::test {

// Block nr becomes a block of the type with the catalogue's name, parameter count and default parameters; the
// given values replace the first parameters in order.
inline void block_mit_vorgaben_setzen(long nr, Tbyte typ, std::initializer_list<extended> par) {
  block_daten[nr].typ = typ;
  block_daten[nr].name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  block_daten[nr].anzahl = typ_katalog[typ].anzpar;
  block_daten[nr].par = typ_katalog[typ].vorpar;
  long i = 1;
  for (extended p : par) block_daten[nr].par[i++] = p;
}

// The closed PT3 loop of the time-response tests, W to X: a P controller kp and the plant
// 1/((1 + s)(1 + 0.5s)(1 + 0.2s)). Closed: G = kp/(0.1s³ + 0.8s² + 1.7s + 1 + kp), final step value kp/(1 + kp).
inline void pt3_regelkreis_setzen(extended kp) {
  block_mit_vorgaben_setzen(6, 2, {kp});
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
}

}  // namespace zadov::test
