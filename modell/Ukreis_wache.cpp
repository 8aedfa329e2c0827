// Saving and restoring the blocks, the catalogue and the selections of the loop.
#include "modell/Ukreis_wache.h"

namespace zadov {

Tkreis_stand kreis_stand_lesen() {
  return {block_daten, typ_katalog, eingang_nr, ausgang_nr, kreis_geschlossen, signal_art,
          var_block,   var_parameter, var_werte};
}

void kreis_stand_setzen(const Tkreis_stand& stand) {
  block_daten = stand.bloecke;
  typ_katalog = stand.katalog;
  eingang_nr = stand.eingang;
  ausgang_nr = stand.ausgang;
  kreis_geschlossen = stand.geschlossen;
  signal_art = stand.signal;
  var_block = stand.var_block;
  var_parameter = stand.var_parameter;
  var_werte = stand.var_werte;
}

}  // namespace zadov
