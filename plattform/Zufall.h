// The program's one seedable pseudo-random generator (uniform reals in [0, 1)).
#pragma once

#include <cstdint>

#include "plattform/Typen.h"

namespace zadov {

// Public routines:
//   zufall_setzen(saat)  seeds the generator; the same seed gives the same sequence.
//   zufall_aus_uhr()     seeds it from the clock service (plattform/Uhr.h), as at program start.
//   zufall()             the next number, uniform in [0, 1).

// Seeds the one global generator; the curve loops reseed with 160548 for every family.
void zufall_setzen(std::uint64_t saat);

// Seeds the generator from the current time of the clock service (a test clock gives a fixed seed).
void zufall_aus_uhr();

// Next pseudo-random number, uniform in [0, 1): a multiple of 2^-64, never 1.
extended zufall();

}  // namespace zadov
