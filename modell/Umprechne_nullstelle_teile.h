// Building blocks shared by the files of the root finder's units Umprechne_suche, Umprechne_vielfachheit,
// Umprechne_einschluss, Umprechne_nachfuehren and Umprechne_wurzelpruefung, for those files only.
//
// Routines: kleiner, zahl and the thresholds in powers of 10^8; the complex values of the decimal numbers
// (komplexwert), the weighted coefficients of a derivative (gewichten), the Horner evaluation (horner) and the
// derivatives of one pass (ableitungen); the division by a linear or quadratic factor (linear_abspalten,
// quadratisch_abspalten); leeren; the distance that makes roots a group (haufen_abstand); Newton's method on a
// derivative (newton_polieren).
#pragma once

#include <complex>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "modell/Umprechne.h"

namespace zadov {
namespace nullstellen_teile {

inline bool kleiner(const Tmp_zahl& a, const Tmp_zahl& b) { return mp_vergleichen(a, b) < 0; }
constexpr Tmp_zahl zahl(std::int64_t g0, std::int32_t exponent) {
  Tmp_zahl z;
  z.g[0] = g0;
  z.exponent = exponent;
  return z;
}

// Thresholds of the search, powers of 10^8.
constexpr Tmp_zahl grenze_1e_24 = zahl(1, -3);
constexpr Tmp_zahl grenze_1e_32 = zahl(1, -4);
constexpr Tmp_zahl grenze_1e_48 = zahl(1, -6);
constexpr Tmp_zahl grenze_1e_64 = zahl(1, -8);

// The search itself takes any multiplicity the degree allows; the residue tables' limit of five equal poles
// is the callers' to apply (the plant analysis of the tuning rules needs only the roots).
constexpr int hoechste_vielfachheit = 22;
constexpr extended bereinigungs_grenze = 1e-20L;

using zkomplex = std::complex<extended>;

struct komplexwert {
  Tmp_zahl re, im, abs2;
};

// c[j] := W[j] * f_j for j = k .. d, f_j = j (j - 1) ... (j - k + 1) the factor of s^(j - k) in the k-th
// derivative (Umprechne_suche.cpp).
void gewichten(const Tmp_polynom& w, int d, int k, Tmp_polynom& c);
// Horner over the weighted coefficients: F = c[d], then F := z F + c[j] for j = d - 1 down to k, and |F|^2
// (Umprechne_suche.cpp).
komplexwert horner(const Tmp_polynom& c, int d, const Tmp_zahl& x, const Tmp_zahl& y, int k);

// W (degree d) divided by (s - x), or (degree d >= 2) by s^2 + b1 s + b0; the remainder is dropped
// (Umprechne_suche.cpp).
void linear_abspalten(Tmp_polynom& w, int d, const Tmp_zahl& x);
void quadratisch_abspalten(Tmp_polynom& w, int d, const Tmp_zahl& b1, const Tmp_zahl& b0);

// The derivatives of one pass's W, with the weighted coefficients formed once per order.
class ableitungen {
 public:
  ableitungen(const Tmp_polynom& w, int d) : w_(w), d_(d) {}
  komplexwert bei(const Tmp_zahl& x, const Tmp_zahl& y, int k) {
    if (k == 0) return horner(w_, d_, x, y, 0);
    const std::uint32_t bit = std::uint32_t{1} << k;
    if ((gemacht_ & bit) == 0) {
      gewichten(w_, d_, k, *std::construct_at(&c_[k].c));
      gemacht_ |= bit;
    }
    return horner(c_[k].c, d_, x, y, k);
  }

 private:
  // An order's coefficients are made when it is first asked for, and its storage is written only then: most
  // passes need only the first derivative, and clearing all 22 up front (42 kB) cost more than their steps.
  union ordnung {
    ordnung() {}
    Tmp_polynom c;
  };
  static_assert(std::is_trivially_destructible_v<Tmp_polynom> && hoechste_vielfachheit < 32);
  const Tmp_polynom& w_;
  int d_;
  std::uint32_t gemacht_ = 0;  // bit k: order k is made
  ordnung c_[hoechste_vielfachheit + 1];
};

// How newton_polieren ended: at the root (W^(j) zero or the step small), at a vanishing W^(j+1), or out of
// steps.
enum class newton_ende { angekommen, ableitung_null, schritte_aus };

// Newton's method z ← z − W^(j)(z)/W^(j+1)(z) on the polynomial of ableitung from x + iy (on the real axis
// when reell) until the step's square is at most grenze·|z|², for at most schritte steps.
newton_ende newton_polieren(ableitungen& ableitung, int j, Tmp_zahl& x, Tmp_zahl& y, bool reell, int schritte,
                            const Tmp_zahl& grenze);

inline void leeren(Tnullstellen& re, Tnullstellen& im, int ab) {
  for (int i = ab; i <= 22; ++i) {
    re[i] = 0;
    im[i] = 0;
  }
}

// Roots closer than this fraction of their magnitude are examined together (a fivefold root met only to
// 1e-32/5 leaves its cluster 1e-6 wide; the search's own check admits spreads up to 1e-2 for eight roots).
constexpr extended haufen_abstand = 1e-2L;

}  // namespace nullstellen_teile
}  // namespace zadov
