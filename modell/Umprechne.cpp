// Decimal multi-precision numbers and polynomials (nine groups of eight digits) and their routines.
#include "modell/Umprechne.h"

namespace zadov {

Tmp_zahl mp_null, mp_eins, mp_eps, mp_schwelle, mp_grad_schwelle, mp_maximum;
std::int32_t mp_fehlercode = 0;

static Tmp_zahl konstante(std::int64_t g0, std::int32_t exponent) {
  Tmp_zahl z;
  z.g[0] = g0;
  z.exponent = exponent;
  return z;
}

void mp_konstanten_setzen() {
  mp_null = Tmp_zahl{};
  mp_eins = konstante(1, 0);
  mp_eps = konstante(10, -8);
  mp_schwelle = konstante(10000000, -8);
  mp_grad_schwelle = konstante(1, -125);
  mp_maximum = konstante(9, 561);
  for (int k = 1; k <= 7; ++k) mp_maximum.g[k] = 99999999;
}

}  // namespace zadov
