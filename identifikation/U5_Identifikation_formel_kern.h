// The text display of the identification model: a heading and the normalised formula in five lines.
//
// Public routines:
//   uefkt_formel_zeilen(m, mit_zeitkonstanten, sym, lv, pegel)   the six lines Lzeile0 .. Lzeile5
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "identifikation/U5_Identifikation_modell_kern.h"

namespace zadov {

// Line 0 the heading; 1 and 2 the numerator, 3 the gain with the fraction bar and the dead time, 4 and 5 the
// denominator. A product side of at most 140 characters stands in one line (2 for the numerator, 4 for the
// denominator); a longer one keeps its real factors above its pairs. Numbers in "%.4e". The bar is as long as
// the longest side line; a side that is only "1" or the Laplace letter is centred over or under it. A model of
// the gain alone is the single line 3.
// pegel: the start level the step-response fit fits with the model (ident_versatz_frei), when there is one.
// A level c added to the step response from the start is a constant term of the transfer function, since
// (c + G(s))/s is the step response's transform: line 3 ends in " + c" (" - |c|" below 0).
std::array<std::string, 6> uefkt_formel_zeilen(const Tident_modell& m, bool mit_zeitkonstanten, const std::string& sym,
                                               const std::string& lv, std::optional<extended> pegel = std::nullopt);

}  // namespace zadov
