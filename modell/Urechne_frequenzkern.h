// The processor form of the four-lane frequency kernel that the exact frequency evaluation runs on.
#pragma once

namespace zadov {

// Public routines:
//   frequenzkern_waehlen         the processor form of the frequency evaluation (for the tests that compare them)
//   spur_winkel                  the angle of (re, im) lane by lane, in the registers of both forms

// The exact frequency evaluation runs four frequencies at a time, in SSE2 registers or, where the processor
// has them, in AVX2 registers; both forms give the same bits. automatisch (the start value) takes the
// processor's best; a test names one form. False, leaving the choice as it was, for AVX2 on a processor
// without it.
enum class Tfrequenzkern { automatisch, sse2, avx2 };
bool frequenzkern_waehlen(Tfrequenzkern kern);

// The angle of (re, im) in (−π, π], im = −0 counting as +0 (the negative real axis gives +π), to two units of
// double's last place: the arc tangent of t = min/max of |re| and |im| by Cephes's rational function of degree
// 4/5 in x², x = t or, for t > 0.66, x = (t − 1)/(t + 1) with π/4 added, and the octant restored with π/2 and π
// each carried as double plus its rounding remainder.
template <typename V, typename M>
[[gnu::always_inline]] inline void spur_winkel(const V& re, const V& im, V& winkel) {
  const V null = {}, eins = null + 1.0;
  const M betrag_maske = M{} + 0x7fffffffffffffffLL;
  M bits;
  V a, b;  // |im| and |re|, −0 as +0
  __builtin_memcpy(&bits, &im, sizeof bits);
  bits &= betrag_maske;
  __builtin_memcpy(&a, &bits, sizeof a);
  __builtin_memcpy(&bits, &re, sizeof bits);
  bits &= betrag_maske;
  __builtin_memcpy(&b, &bits, sizeof b);
  const M steil = a > b;
  const V gross = steil ? a : b, klein = steil ? b : a;
  const V t = gross > null ? klein / gross : null;
  const M weit = t > null + 0.66;
  const V x = weit ? (t - eins) / (t + eins) : t;
  const V z = x * x;
  V p = z * -8.750608600031904122785e-1 - 1.615753718733365076637e1;
  p = (p * z - 7.500855792314704667340e1) * z - 1.228866684490136173410e2;
  p = p * z - 6.485021904942025371773e1;
  V q = (z + 2.485846490142306297962e1) * z + 1.650270098316988542046e2;
  q = (q * z + 4.328810604912902668951e2) * z + 4.853903996359136964868e2;
  q = q * z + 1.945506571482613964425e2;
  constexpr double rest = 6.123233995736765886130e-17;  // π/2 − double(π/2)
  V w = x * (z * p / q) + x;
  w = weit ? (null + 0.78539816339744830962) + (w + 0.5 * rest) : w;
  w = steil ? (null + 1.57079632679489661923) - w + rest : w;
  w = re < null ? (null + 3.14159265358979323846) - w + 2 * rest : w;
  winkel = im < null ? -w : w;
}

}  // namespace zadov
