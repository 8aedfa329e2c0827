// Putting the loop back: the state a computation may change for a while, and the guard that restores it.
//
// Public routines:
//   kreis_stand_lesen    the fourteen blocks, the block-type catalogue and the selections as they stand
//   kreis_stand_setzen   puts such a state back
//   kreis_wache          saves the state when it is made and puts it back when it ends, however its scope is
//                        left (a failure, an early return, an exception)
// Users: the curve loops while a variable parameter or a Monte-Carlo family changes the blocks, and every
// computation to come that tries values in the loop (the root locus, the scans, the tuning previews, the
// optimiser) and must leave the user's loop as it found it.
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

// What a computation that varies the loop may touch: the block records and the catalogue entries (a
// Monte-Carlo family scatters the first, a tuning preview installs a controller type from the second), and
// the selections that name the transfer function and its input (input, output, loop switch, input signal,
// variable parameter and its four values). Results and view state (curve counts, flags) are not part of it.
struct Tkreis_stand {
  Tbloecke bloecke;
  Tblocktypen_katalog katalog;
  Tbyte eingang = 0, ausgang = 0, geschlossen = 0, signal = 0;
  Tbyte var_block = 0, var_parameter = 0;
  feld<extended, 1, 4> var_werte{};
  bool operator==(const Tkreis_stand&) const = default;
};

Tkreis_stand kreis_stand_lesen();
void kreis_stand_setzen(const Tkreis_stand& stand);

class kreis_wache {
 public:
  kreis_wache() : stand_(kreis_stand_lesen()) {}
  ~kreis_wache() { kreis_stand_setzen(stand_); }
  kreis_wache(const kreis_wache&) = delete;
  kreis_wache& operator=(const kreis_wache&) = delete;

  // The state saved on entry (what the scope's end puts back).
  const Tkreis_stand& gesichert() const { return stand_; }

 private:
  Tkreis_stand stand_;
};

}  // namespace zadov
