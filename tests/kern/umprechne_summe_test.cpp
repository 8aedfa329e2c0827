// Sum and difference against the rules of addition and subtraction taken step by step, on many random operands.
#include <gtest/gtest.h>

#include <random>

#include "modell/Umprechne.h"

using namespace zadov;

namespace {

constexpr std::int64_t B = 100000000;

Tmp_zahl mit_zeichen(Tmp_zahl a, std::uint8_t v) {
  a.vorzeichen = v;
  return a;
}

// |A| + |B|: the larger exponent is the base, the other's groups shifted in, carries one group at a time,
// then the shift down of an overflowing g0.
Tmp_zahl betraege_plus(const Tmp_zahl& a, const Tmp_zahl& b, std::uint8_t v) {
  const Tmp_zahl& x = b.exponent > a.exponent ? b : a;
  const Tmp_zahl& y = b.exponent > a.exponent ? a : b;
  const int d = x.exponent - y.exponent;
  Tmp_zahl r = x;
  for (int k = 8; k >= 0; --k)
    if (k - d >= 0) r.g[k] += y.g[k - d];
  for (int k = 8; k >= 1; --k)
    if (r.g[k] >= B) {
      r.g[k - 1] += r.g[k] / B;
      r.g[k] %= B;
    }
  if (r.g[0] >= B) {
    const std::int64_t q = r.g[0] / B;
    r.g[0] %= B;
    for (int k = 8; k >= 1; --k) r.g[k] = r.g[k - 1];
    r.g[0] = q;
    ++r.exponent;
  }
  r.vorzeichen = v;
  return r;
}

// |A| - |B| with |A| > |B|: groups subtracted, borrows one group at a time, then single shifts up while
// g0 is 0, at most eight.
Tmp_zahl betraege_minus(const Tmp_zahl& a, const Tmp_zahl& b, std::uint8_t v) {
  const int d = a.exponent - b.exponent;
  Tmp_zahl r = a;
  for (int k = 8; k >= 0; --k)
    if (k - d >= 0) r.g[k] -= b.g[k - d];
  for (int k = 8; k >= 1; --k)
    if (r.g[k] < 0) {
      r.g[k] += B;
      r.g[k - 1] -= 1;
    }
  for (int n = 0; n < 8 && r.g[0] == 0; ++n) {
    for (int k = 0; k <= 7; ++k) r.g[k] = r.g[k + 1];
    r.g[8] = 0;
    --r.exponent;
  }
  r.vorzeichen = v;
  return r;
}

int betrag_vergleich(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  for (int k = 0; k <= 8; ++k)
    if (a.g[k] != b.g[k]) return a.g[k] < b.g[k] ? -1 : 1;
  return 0;
}

// |p| - |q| of non-negative p and q: zero, or the larger minus the smaller with its sign.
Tmp_zahl differenz(const Tmp_zahl& p, const Tmp_zahl& q) {
  const int c = betrag_vergleich(p, q);
  if (c == 0) return Tmp_zahl{};
  return c > 0 ? betraege_minus(p, q, 1) : betraege_minus(q, p, 255);
}

Tmp_zahl summe_schrittweise(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.g[0] == 0) return b;
  if (b.g[0] == 0) return a;
  const bool an = a.vorzeichen == 255, bn = b.vorzeichen == 255;
  if (an && !bn) return differenz(b, a);
  if (!an && bn) return differenz(a, b);
  return betraege_plus(a, b, an ? 255 : 1);
}

Tmp_zahl differenz_schrittweise(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.g[0] == 0) return mit_zeichen(b, b.vorzeichen == 255 ? 1 : 255);
  if (b.g[0] == 0) return a;
  const bool an = a.vorzeichen == 255, bn = b.vorzeichen == 255;
  if (an && !bn) return betraege_plus(a, b, 255);
  if (!an && bn) return betraege_plus(a, b, 1);
  if (an && bn) return differenz(b, a);
  return differenz(a, b);
}

// Groups that provoke carries, borrows and long runs of shifts: uniform, nines, zeros, near the limits.
std::int64_t gruppe(std::mt19937_64& zufall, int art) {
  switch (art) {
    case 0: return static_cast<std::int64_t>(zufall() % B);
    case 1: return 99999999;
    case 2: return 0;
    case 3: return static_cast<std::int64_t>(zufall() % 3);
    default: return 99999999 - static_cast<std::int64_t>(zufall() % 3);
  }
}

Tmp_zahl zufallszahl(std::mt19937_64& zufall) {
  Tmp_zahl z;
  const int art = static_cast<int>(zufall() % 6);
  for (int k = 0; k <= 8; ++k) z.g[k] = gruppe(zufall, art == 5 ? static_cast<int>(zufall() % 5) : art);
  if (z.g[0] == 0 && zufall() % 8 != 0) z.g[0] = 1 + static_cast<std::int64_t>(zufall() % 99999999);
  if (z.g[0] == 0) z = Tmp_zahl{};  // a zero now and then, positive or negative
  z.exponent = z.g[0] == 0 ? 0 : static_cast<std::int32_t>(zufall() % 25) - 12;
  z.vorzeichen = zufall() % 2 ? 1 : 255;
  return z;
}

// The second operand shares much of the first: the same number, its neighbour in the last groups, the same
// leading groups at a small exponent offset, so that differences cancel far.
Tmp_zahl partner(std::mt19937_64& zufall, const Tmp_zahl& a) {
  Tmp_zahl b = a;
  switch (zufall() % 4) {
    case 0: break;
    case 1:
      b.g[8] = static_cast<std::int64_t>(zufall() % B);
      b.g[7] = static_cast<std::int64_t>(zufall() % B);
      break;
    case 2: b.exponent += static_cast<std::int32_t>(zufall() % 3) - 1; break;
    default: return zufallszahl(zufall);
  }
  if (b.g[0] == 0) b.g[0] = 1;
  b.vorzeichen = zufall() % 2 ? 1 : 255;
  return b;
}

}  // namespace

TEST(UmprechneSumme, GleichDenSchrittenVonAdditionUndSubtraktion) {
  std::mt19937_64 zufall(160548);
  int abweichungen = 0;
  for (int n = 0; n < 300000; ++n) {
    const Tmp_zahl a = zufallszahl(zufall), b = partner(zufall, a);
    Tmp_zahl s, d;
    mp_addieren(a, b, s);
    mp_subtrahieren(a, b, d);
    if (!(s == summe_schrittweise(a, b)) && ++abweichungen <= 5) ADD_FAILURE() << "Summe, Operandenpaar " << n;
    if (!(d == differenz_schrittweise(a, b)) && ++abweichungen <= 5) ADD_FAILURE() << "Differenz, Operandenpaar " << n;
    // The result may be an operand: the same values.
    Tmp_zahl x = a;
    mp_addieren(x, b, x);
    Tmp_zahl y = b;
    mp_subtrahieren(a, y, y);
    if ((!(x == s) || !(y == d)) && ++abweichungen <= 5) ADD_FAILURE() << "Ergebnis als Operand, Paar " << n;
  }
  EXPECT_EQ(abweichungen, 0);
}
