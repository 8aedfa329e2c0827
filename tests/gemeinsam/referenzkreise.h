// Reference loops shared by tests and benchmarks: a block set from its catalogue defaults, from zeros or over its
// previous parameters, and named loops.
//
// Public routines: block_mit_vorgaben_setzen, block_mit_nullen_setzen, block_parameter_setzen,
// sprungeingang_setzen, pt3_regelkreis_setzen, datensatz_beispielkreis.
#pragma once

#include <initializer_list>

#include "modell/Uglobal.h"

namespace zadov::test {

// Block nr becomes a block of the type with the catalogue's name and parameter count; the given values replace
// the first parameters in order, the others keep what the block held before. The values come as a braced list or
// as any other range of extended (a table's vector).
template <typename Werte = std::initializer_list<extended>>
inline void block_parameter_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].typ = typ;
  block_daten[nr].name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  block_daten[nr].anzahl = typ_katalog[typ].anzpar;
  long i = 1;
  for (extended p : par) block_daten[nr].par[i++] = p;
}

// Block nr becomes a block of the type with the catalogue's name, parameter count and default parameters; the
// given values replace the first parameters in order.
template <typename Werte = std::initializer_list<extended>>
inline void block_mit_vorgaben_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].par = typ_katalog[typ].vorpar;
  block_parameter_setzen(nr, typ, par);
}

// The same with every parameter not given 0 (a data set holds all fifteen, so its tests name each one).
template <typename Werte = std::initializer_list<extended>>
inline void block_mit_nullen_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].par.fuellen(0);
  block_parameter_setzen(nr, typ, par);
}

// A unit step as the input signal, E(s) = 1/s, as the menu item sets it.
inline void sprungeingang_setzen() {
  signal_art = signal_sprung;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[1] = mp_eins;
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

// The data-set example: a loop that differs from the defaults in every field a data set holds, with values of at
// most 15 significant digits (the digits a data-set line keeps).
inline void datensatz_beispielkreis() {
  block_mit_nullen_setzen(1, 13, {2.5L, 0.125L});
  block_mit_nullen_setzen(5, 15, {1, 3.25L, 0.5L});
  block_mit_nullen_setzen(6, 4, {1.23456789012345L, 42});  // PI a: Tn at line 95
  block_mit_nullen_setzen(7, 16, {-7, 0.75L, 0.3L});        // PT2 c: Wo at line 110
  block_mit_nullen_setzen(8, 18, {1, 2, 0, 0, 0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0});  // GRAD 6: a0 at line 132
  block_daten[11].par[2] = 1.23456789012345e+9L;  // the largest values the entry fields take are ±1E10
  var_block = 7;
  var_parameter = 3;
  var_werte.werte = {0.1L, 0.3L, 0.5L, 1.0L};
  eingang_nr = 2;
  ausgang_nr = 3;
  kreis_geschlossen = 1;
  anzahl_zeitpunkte = 351;
  zeit_min = 0.5L;
  zeit_max = 120;
  anzahl_frequenzpunkte = 51;
  omega_min = 0.01L;
  omega_max = 100000;
  dekade_min = -2;
  dekade_max = 5;
  anzahl_dekaden = 7;
}

}  // namespace zadov::test
