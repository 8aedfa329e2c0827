// The four-lane frequency kernel: the factors of a row of frequencies multiplied up in SSE2 or AVX2 registers,
// and the choice of the processor form.
#include "modell/Urechne_frequenzkern.h"

#include <array>
#include <cstddef>

#include "modell/Urechne_antworten_teile.h"

namespace zadov {

using antworten_teile::avx2_vorhanden;
using antworten_teile::frequenz_block;
using antworten_teile::frequenz_reihen;
using antworten_teile::frequenzkern;
using antworten_teile::spur_breite;

namespace {

// Magnitude (dB) and phase (degrees, not wrapped) at the angular frequency w. One pass over the roots
// forms w − im as (w_hoch − im_hoch) + (w_tief − im_tief) from both split into two doubles (the first
// difference exact near a root, so that a root on the axis or close to it keeps extended's precision) and,
// in double, each factor's |jw − root|² and the factor 1 + jx of its phase, and multiplies them up. The
// magnitude's error is about 4n units of double's last place, 1e-13 dB. Where the product leaves double's
// range, betrag2_wert (Urechne_frequenzgang.cpp) forms it in extended.
//
// The phase of the factor (jw − root), modulo the π that the sign of the gain carries for a root on the
// right, is arctan((w − im)/(−a)): the angle of 1 + jx, x = (w − im)/(−a), a pole's with the opposite sign.
// All of them are the angle of one running product in double and the count of its passes through the
// negative real axis, with one arc tangent per frequency. The factors enter two at a time, as
// (1 − x1·x2) + j(x1 + x2), which turns by less than π: turning forward by less than π the product leaves
// the upper half plane only across the negative real axis (a turn on), turning back it enters it only from
// there (a turn back); on that axis the product counts as upper (angle +π, −0 taken as +0), so that count
// and final angle agree. Both terms of the new imaginary part then have its sign, so rounding cannot
// flip it. Each factor adds a few units of double's last place to the angle: near 1e-14 rad for 44 roots.
// The running product is also the direction of G(jw) (a pole's factor enters as 1 − jx, the direction of
// 1/(1 + jx)), so the real and imaginary part need no cosine and no sine.
//
// On the axis the factor j(w − im) is purely imaginary: +π/2 above the root, −π/2 below it, 0 at it (the
// middle of the jump, as the arc tangent gives next to the axis); a root at the origin gives +π/2. These
// count in quarter turns, exactly; their factor in the product is 1.
//
// The frequencies of a row pass the roots several at a time, one in each lane of GCC's vector types: two in
// an SSE2 register of the plain x86-64 build, four in an AVX2 register where the processor has it. Every lane
// performs the operations of one frequency in the same order, in double and without fused multiply-adds, so
// that both forms give the same bits and no result depends on the processor or on a frequency's place in
// the row.
typedef double spur2_d __attribute__((vector_size(16)));
typedef long long spur2_l __attribute__((vector_size(16)));
typedef double spur4_d __attribute__((vector_size(32)));
typedef long long spur4_l __attribute__((vector_size(32)));

// d := |jw − root|² for a zero and its reciprocal for a pole, raised to the floor first; v := x, within ±1e30
// (beyond it the angle is π/2 to far below double's last place).
template <typename V>
[[gnu::always_inline]] inline void spur_faktor(const frequenz_reihen& r, int i, const V& w_hoch, const V& w_tief,
                                               V& d, V& v) {
  const auto k = static_cast<std::size_t>(i);
  const V eins = V{} + 1.0, grenze = V{} + 1e30;
  V boden = {};
  boden += r.boden[k];
  const V dw = (w_hoch - r.im_hoch[k]) + (w_tief - r.im_tief[k]);
  V b2 = dw * dw + r.re2[k];
  b2 = b2 < boden ? boden : b2;
  d = i < r.nz ? b2 : eins / b2;
  const V x = dw * r.skala[k];
  v = x < -grenze ? -grenze : (grenze < x ? grenze : x);
}

// The sums of one register of frequencies: |G|²/(qz'/qn')² as one product of the zeros' |jw − z|² and the
// poles' 1/|jw − p|², two at a time beside the phase's; the smallest and largest partial product (and each
// factor) within 1e±290: no digit was lost below the normal numbers of double and nothing overflowed.
template <typename V, typename M>
struct spur_summen {
  V w_hoch, w_tief;
  V re, im, g2, kleinstes, groesstes;
  M umlaeufe;
};

// Factors i and i + 1 (or 1 for an odd last one) into the sums. Their product turns by less than π, which the
// count's argument allows as well, and the running product's chain is half as long.
template <typename V, typename M>
[[gnu::always_inline]] inline void spur_paar(const frequenz_reihen& r, int i, spur_summen<V, M>& s) {
  const V null = {}, eins = null + 1.0, gross = null + 1e200, klein = null + 0x1p-700;
  V d0, v0, d1 = eins, v1 = null;
  spur_faktor(r, i, s.w_hoch, s.w_tief, d0, v0);
  if (i + 1 < r.n) spur_faktor(r, i + 1, s.w_hoch, s.w_tief, d1, v1);
  s.g2 = s.g2 * (d0 * d1);
  s.kleinstes = s.g2 < s.kleinstes ? s.g2 : s.kleinstes;
  s.kleinstes = d0 < s.kleinstes ? d0 : s.kleinstes;
  s.kleinstes = d1 < s.kleinstes ? d1 : s.kleinstes;
  s.groesstes = s.groesstes < s.g2 ? s.g2 : s.groesstes;
  s.groesstes = s.groesstes < d0 ? d0 : s.groesstes;
  s.groesstes = s.groesstes < d1 ? d1 : s.groesstes;
  const V a_re = eins - v0 * v1;
  const V a_im = v0 + v1;
  const M unten = s.im < null;
  const V re_neu = s.re * a_re - s.im * a_im;
  s.im = s.re * a_im + s.im * a_re;
  s.re = re_neu;
  const M unten_neu = s.im < null;
  // the masks are −1 where they hold
  s.umlaeufe = s.umlaeufe - (~unten & unten_neu & (a_im > null)) + (unten & ~unten_neu & (a_im < null));
  // |1 + jx| ≥ 1: the product only grows, by at most 1e60 a step; an exact power of two keeps it in range
  const V summe = (s.re < null ? -s.re : s.re) + (s.im < null ? -s.im : s.im);
  const V faktor = summe > gross ? klein : eins;
  s.re = s.re * faktor;
  s.im = s.im * faktor;
}

// Z registers of frequencies side by side, so that their chains of products overlap.
template <typename V, typename M, int Z>
[[gnu::always_inline]] inline void frequenz_kern_rumpf(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  constexpr int spuren = static_cast<int>(sizeof(V) / sizeof(double));
  static_assert(spur_breite % (spuren * Z) == 0);
  const V null = {}, eins = null + 1.0;
  for (int p = 0; p < anzahl; p += spuren * Z) {
    spur_summen<V, M> s[Z];
    for (int j = 0; j < Z; ++j) {
      const auto k = static_cast<std::size_t>(p + j * spuren);
      __builtin_memcpy(&s[j].w_hoch, &b.w_hoch[k], sizeof(V));
      __builtin_memcpy(&s[j].w_tief, &b.w_tief[k], sizeof(V));
      s[j].re = s[j].g2 = s[j].kleinstes = s[j].groesstes = eins;
      s[j].im = null;
      s[j].umlaeufe = M{};
    }
    for (int i = 0; i < r.n; i += 2)
      for (int j = 0; j < Z; ++j) spur_paar(r, i, s[j]);
    for (int j = 0; j < Z; ++j) {
      const auto k = static_cast<std::size_t>(p + j * spuren);
      __builtin_memcpy(&b.re[k], &s[j].re, sizeof(V));
      __builtin_memcpy(&b.im[k], &s[j].im, sizeof(V));
      __builtin_memcpy(&b.g2[k], &s[j].g2, sizeof(V));
      __builtin_memcpy(&b.kleinstes[k], &s[j].kleinstes, sizeof(V));
      __builtin_memcpy(&b.groesstes[k], &s[j].groesstes, sizeof(V));
      __builtin_memcpy(&b.umlaeufe[k], &s[j].umlaeufe, sizeof(M));
      V winkel;
      spur_winkel<V, M>(s[j].re, s[j].im, winkel);
      __builtin_memcpy(&b.winkel[k], &winkel, sizeof(V));
    }
  }
}

}  // namespace

namespace antworten_teile {

void frequenz_kern_sse2(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  frequenz_kern_rumpf<spur2_d, spur2_l, 2>(r, b, anzahl);
}
[[gnu::target("avx2")]] void frequenz_kern_avx2(const frequenz_reihen& r, frequenz_block& b, int anzahl) {
  frequenz_kern_rumpf<spur4_d, spur4_l, 1>(r, b, anzahl);
}

bool avx2_vorhanden() {
  static const bool vorhanden = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return vorhanden;
}

Tfrequenzkern frequenzkern = Tfrequenzkern::automatisch;

}  // namespace antworten_teile

bool frequenzkern_waehlen(Tfrequenzkern kern) {
  if (kern == Tfrequenzkern::avx2 && !avx2_vorhanden()) return false;
  frequenzkern = kern;
  return true;
}

}  // namespace zadov
