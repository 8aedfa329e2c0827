// Putting the loop back: the state a computation may change for a while, the guards that restore it, the parts a
// page gives back, and the one door by which a page hands a parameter to the loop.
//
// Public routines:
//   kreis_stand_lesen    the fourteen blocks, the block-type catalogue, the selections and the input signal as
//                        they stand
//   kreis_stand_setzen   puts such a state back
//   kreis_wache          saves the state when it is made and puts it back when it ends, however its scope is
//                        left (a failure, an early return, an exception); a stand_wache, as bildbereich_wache
//   regler_zurueckgeben, filter_zurueckgeben, auswahl_zurueckgeben, signal_zurueckgeben
//                        one part of a saved state given back alone, as a page that saved the state on opening
//                        gives back what it changed
//   bildbereich_wache    the plot's value ranges, the polygon setting and the result flag held for a scope
//   wert_wache           one global held for a scope
//   block_parameter_schreiben
//                        a parameter a page or the optimiser hands to a block, with the clearing of the results
//                        derived from the loop when the user's loop takes a new value
// Users: the curve loops while a variable parameter or a Monte-Carlo family changes the blocks, and every
// computation that tries values in the loop (the root locus, the scans, the tuning previews, the optimiser, the
// identification data) and must leave the user's loop and plot as it found them.
#pragma once

#include "modell/Uglobal.h"

namespace zadov {

// What a computation that varies the loop may touch: the block records and the catalogue entries (a
// Monte-Carlo family scatters the first, a tuning preview installs a controller type from the second), and
// the selections that name the transfer function and its input (input, output, loop switch, input signal with
// its transform, variable parameter and its four values). Results and view state (curve counts, flags) are not
// part of it.
struct Tkreis_stand {
  Tbloecke bloecke;
  Tblocktypen_katalog katalog;
  Tbyte eingang = 0, ausgang = 0, geschlossen = 0, signal = 0;
  Tmp_polynom signal_zaehler{}, signal_nenner{};
  Tbyte var_block = 0, var_parameter = 0;
  feld<extended, 1, 4> var_werte{};
  bool operator==(const Tkreis_stand&) const = default;
};

Tkreis_stand kreis_stand_lesen();
void kreis_stand_setzen(const Tkreis_stand& stand);

// The state `lesen` reads when the guard is made, put back by `setzen` when it ends.
template <typename Tstand, Tstand (*lesen)(), void (*setzen)(const Tstand&)>
class stand_wache {
 public:
  stand_wache() : stand_(lesen()) {}
  ~stand_wache() { setzen(stand_); }
  stand_wache(const stand_wache&) = delete;
  stand_wache& operator=(const stand_wache&) = delete;

  // The state saved on entry (what the scope's end puts back).
  const Tstand& gesichert() const { return stand_; }

 private:
  Tstand stand_;
};

using kreis_wache = stand_wache<Tkreis_stand, kreis_stand_lesen, kreis_stand_setzen>;

// ---- Parts of a saved state --------------------------------------------------------------------------------

// Block 6 as the controller's save keeps it: the saved type with the count and the name the saved catalogue
// gives that type (the name cut to a block name's ten characters), the saved parameters up to that count and 0
// above. Builds no polynomial.
void regler_zurueckgeben(const Tkreis_stand& stand);
// Block 5 as the optimiser keeps it: the saved type, and parameters 1 … 7 from the saved block up to its count
// (0 above it); its count, its name and parameters 8 … 15 stay as they are.
void filter_zurueckgeben(const Tkreis_stand& stand);
// The loop switch, the input and the output.
void auswahl_zurueckgeben(const Tkreis_stand& stand);
// The input signal's kind and its transform.
void signal_zurueckgeben(const Tkreis_stand& stand);

// ---- Plot state --------------------------------------------------------------------------------------------

// What a curve computation changes besides its curve and the loop: the plot's two value ranges, the frequency
// view's polygon setting and the result flag of the output's transform. A computation whose curve is no curve
// of the plot (the margins' sweep, the identification's source data) holds them, so the plot on the screen
// keeps its scale and its mode.
struct Tbildbereich_stand {
  extended wert_min = 0, wert_max = 0, wert2_min = 0, wert2_max = 0;
  Tbyte polygonzug = 0, bildfunktion_echt = 0;
  bool operator==(const Tbildbereich_stand&) const = default;
};

Tbildbereich_stand bildbereich_lesen();
void bildbereich_setzen(const Tbildbereich_stand& stand);

using bildbereich_wache = stand_wache<Tbildbereich_stand, bildbereich_lesen, bildbereich_setzen>;

// ---- One value ---------------------------------------------------------------------------------------------

// One global of the loop or the view held for a scope (given a value of its own for the scope when one is
// named) and put back however the scope is left.
template <typename T>
class wert_wache {
 public:
  explicit wert_wache(T& ziel) : ziel_(ziel), vorher_(ziel) {}
  wert_wache(T& ziel, const T& waehrenddessen) : wert_wache(ziel) { ziel_ = waehrenddessen; }
  ~wert_wache() { ziel_ = vorher_; }
  wert_wache(const wert_wache&) = delete;
  wert_wache& operator=(const wert_wache&) = delete;

 private:
  T& ziel_;
  T vorher_;
};

// ---- Writing a parameter -----------------------------------------------------------------------------------

// How a value written into a block stands to the results derived from the loop (its stored Bode and step
// curves, which the identification data and the overview take over).
enum class Tgeltung {
  // A value tried while the user's own is held to be given back (a curve family's value, a scan's point, a
  // Monte-Carlo draw): the results still belong to the user's loop.
  probe,
  // The value the user's loop held before a page tried others in its place: the results still belong to it.
  zurueck,
  // The user's loop takes the value: every result derived from the loop as it stood is cleared.
  neu,
};

// The one door, outside the block editors, by which a page or the optimiser hands a parameter to the loop:
// parameter j of block nr := wert, then kreis_geaendert for a new value. Inline: the scans and the root locus
// write a value per point.
inline void block_parameter_schreiben(Tbyte nr, long j, extended wert, Tgeltung geltung) {
  block_daten[nr].par[j] = wert;
  if (geltung == Tgeltung::neu) kreis_geaendert();
}

}  // namespace zadov
