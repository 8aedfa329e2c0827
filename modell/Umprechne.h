// Decimal multi-precision numbers and polynomials (nine groups of eight digits) and their routines.
//
// Public routines:
//   mp_null_setzen, mp_betrag, mp_addieren, mp_subtrahieren, mp_multiplizieren, mp_quadrieren,
//   mp_dividieren, mp_vergleichen, MP_INV, MP_NTEWURZEL, and their value forms mal, plus, minus, durch,
//   extended_in_mp, mp_in_extended, extended_in_mp_ueber_text, mp_in_extended_ueber_text, mp_in_text, zahl_in_etext,
//   mp_ziffern,
//   mp_polynom_grad, mp_polynome_linearkombination, mp_polynome_multiplizieren, mp_polynome_produkt_bilden,
//   mp_konstanten_setzen. The root finder built on them (MP_NULLSTELLE and its routines) is declared in
//   Umprechne_suche.h, which its users include.
//
// Every routine reads its operands completely before it writes its result, so a result may be
// the same variable as an operand. Every operation truncates what falls below g8.
#pragma once

#include <cstdint>
#include <string>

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

// A root list: real or imaginary parts of the roots 1 .. count (index 0 stays 0).
using Tnullstellen = feld<extended, 0, 22>;

// Constants, built once by mp_konstanten_setzen and never changed afterwards.
extern Tmp_zahl mp_null, mp_eins, mp_eps, mp_schwelle, mp_grad_schwelle, mp_maximum;
// Status of the last MP_INV or MP_NTEWURZEL call: 0 success, 101 .. 104, 201, 202, 205.
extern std::int32_t mp_fehlercode;
// Failures MP_INV and MP_NTEWURZEL have reported, counted from the start and never reset: a computation
// during which it grew used a substitute value (mp_fehlercode keeps only the last call's status).
extern std::uint32_t mp_fehler_anzahl;

// Builds the six constants from the canonical zero (called by the defaults routine).
void mp_konstanten_setzen();

// --- numbers ---
void mp_null_setzen(Tmp_zahl& a);
void mp_betrag(const Tmp_zahl& a, Tmp_zahl& r);                 // r := |a|
void mp_addieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r);    // r := a + b
void mp_subtrahieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r);  // r := a - b
// r := a * b. Sets no result flag. E_a + E_b > 561 gives mp_maximum, < -561 zero (silently).
void mp_multiplizieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r);
void mp_quadrieren(const Tmp_zahl& a, Tmp_zahl& r);              // r := a * a
// r := a / b; a zero divisor or E_a - E_b >= 562 gives mp_maximum silently; else a * MP_INV(b).
void mp_dividieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r);
std::int32_t mp_vergleichen(const Tmp_zahl& a, const Tmp_zahl& b);      // -1, 0, +1 as a < b, a = b, a > b
// The value forms of the four operations, for formulas written as expressions.
inline Tmp_zahl mal(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl r;
  mp_multiplizieren(a, b, r);
  return r;
}
inline Tmp_zahl plus(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl r;
  mp_addieren(a, b, r);
  return r;
}
inline Tmp_zahl minus(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl r;
  mp_subtrahieren(a, b, r);
  return r;
}
inline Tmp_zahl durch(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl r;
  mp_dividieren(a, b, r);
  return r;
}
// r := 1 / a by Newton's iteration; failures set mp_fehlercode and report a finding (modell/Ubefund).
void MP_INV(Tmp_zahl a, Tmp_zahl& r);
// r := |a|^(1/n); failures set mp_fehlercode and report a finding (modell/Ubefund).
void MP_NTEWURZEL(Tmp_zahl a, std::uint8_t n, Tmp_zahl& r);

// --- conversions ---
// The significant decimal digits of a (0 for zero).
int mp_ziffern(const Tmp_zahl& a);
void extended_in_mp(Tmp_zahl& r, extended x);   // keeps the 18 significant digits of x's exponent text
extended mp_in_extended(const Tmp_zahl& a);            // from g0 .. g3, exponent magnitude limited to 561
// The same two conversions through the exponent text and the decimal reader: the definition that the
// integer routines above follow digit for digit, and what they fall back on near a rounding midpoint.
void extended_in_mp_ueber_text(Tmp_zahl& r, extended x);
extended mp_in_extended_ueber_text(const Tmp_zahl& a);
// x = m · 2^e exactly (m the 64-bit mantissa): exact while m · 2^e has at most the 72 digits of a
// multi-precision number, else cut below them.
Tmp_zahl extended_genau_in_mp(extended x);
// A coefficient of a rational function typed or computed in extended: x exactly when it is a binary fraction
// of at most 40 digits, or of at most 48 digits that no decimal of 18 digits reads as (products of such
// numbers, typed in full, carry exact multiple roots that their 18-digit reading would split), else its 18
// digits (a decimal as typed, or one rounded in extended).
void koeffizient_in_mp(Tmp_zahl& r, extended x);
void mp_in_text(const Tmp_zahl& a, std::string& text);  // "+g0.g1...g7E-0064", the form messages show
// x with 18 significant digits, "E", the exponent's sign and at least four exponent digits.
void zahl_in_etext(std::string& text, extended x);

// --- polynomials ---
// The highest index whose coefficient exceeds mp_grad_schwelle in magnitude; 0 when there is none.
std::uint8_t mp_polynom_grad(const Tmp_polynom& p);
// R[i] := sa * A[i] + sb * B[i] for i = 0 .. 22. R may be A or B.
void mp_polynome_linearkombination(Tmp_zahl sa, const Tmp_polynom& a, Tmp_zahl sb, const Tmp_polynom& b,
                                   Tmp_polynom& r);
// R := (s1 * s2) * P1 * P2. Returns false (R the zero polynomial, nothing beyond index 22 written)
// when the degrees add up to more than 22; the caller reports that.
// R may be P1 or P2.
[[nodiscard]] bool mp_polynome_multiplizieren(const Tmp_zahl& s1, const Tmp_polynom& p1, const Tmp_zahl& s2,
                                              const Tmp_polynom& p2, Tmp_polynom& r);
// The product step of mp_polynome_multiplizieren on coefficient arrays, for factors whose degrees the caller
// knows (by the rule of mp_polynom_grad): r[0 .. 22] := P1 * P2 with p1[0 .. d1], p2[0 .. d2], d1 + d2 <= 22,
// with both scalars 1. r may point to p1 or p2; r must hold 23 coefficients.
void mp_polynome_produkt_bilden(const Tmp_zahl* p1, int d1, const Tmp_zahl* p2, int d2, Tmp_zahl* r);

}  // namespace zadov
