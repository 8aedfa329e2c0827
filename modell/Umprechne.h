// Decimal multi-precision numbers and polynomials (nine groups of eight digits) and their routines.
#pragma once

#include <cstdint>

#include "plattform/Typen.h"

namespace zadov {

// value = sign * sum g[k] * 10^(8(E - k)); normal form: every group in 0 .. 99 999 999, g[0] != 0;
// zero exactly when g[0] == 0 (canonical zero: sign 1, exponent 0, all groups 0).
struct Tmp_zahl {
  std::uint8_t vorzeichen = 1;  // 1 positive, 255 negative
  std::int32_t exponent = 0;    // power of 10^8
  std::int64_t g[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  bool operator==(const Tmp_zahl&) const = default;
};

using Tmp_polynom = feld<Tmp_zahl, 0, 22>;      // index = power of s
using Tmp_blockpolynom = feld<Tmp_zahl, 0, 6>;  // the polynomial of one block

// Constants, built once by mp_konstanten_setzen and never changed afterwards.
extern Tmp_zahl mp_null, mp_eins, mp_eps, mp_schwelle, mp_grad_schwelle, mp_maximum;
// Status of the last MP_INV or MP_NTEWURZEL call: 0 success, 101 .. 104, 201, 202, 205.
extern std::int32_t mp_fehlercode;

// Builds the six constants from the canonical zero (called by the defaults routine).
void mp_konstanten_setzen();

}  // namespace zadov
