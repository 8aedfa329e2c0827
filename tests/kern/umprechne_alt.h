// The earlier product, sum and difference of the multi-precision numbers and the earlier polynomial product,
// kept unchanged as references for the faster routines: every result of these must stay the same digit for digit.
#pragma once

#include <cstdint>

#include "modell/Umprechne.h"

namespace zadov::test::alt {

inline constexpr std::int64_t basis = 100000000;

inline bool ist_negativ(const Tmp_zahl& a) { return a.vorzeichen == 255; }

// Sum (vb the effective sign of b equal to a's) or difference of the magnitudes of non-zero operands in
// normal form, the result written once at the end.
template <bool vorzeichen_von_a>
inline void mit_vorzeichen_addieren(const Tmp_zahl& a, const Tmp_zahl& b, std::uint8_t vb, Tmp_zahl& r) {
  const bool a_negativ = ist_negativ(a);
  std::int64_t s[9];
  if (a_negativ == (vb == 255)) {
    const bool b_groesser = b.exponent > a.exponent;
    const Tmp_zahl& gross = b_groesser ? b : a;
    const Tmp_zahl& klein = b_groesser ? a : b;
    const std::int64_t d = static_cast<std::int64_t>(gross.exponent) - klein.exponent;
    std::int32_t exponent = gross.exponent;
    for (int k = 0; k <= 8; ++k) s[k] = gross.g[k];
    if (d <= 8) {
      for (std::int64_t k = 8; k >= d; --k) s[k] += klein.g[k - d];
      for (int k = 8; k >= 1; --k) {
        const std::int64_t ueber = s[k] >= basis ? 1 : 0;
        s[k] -= basis & -ueber;
        s[k - 1] += ueber;
      }
      if (s[0] >= basis) {
        const std::int64_t q = s[0] / basis;
        s[0] -= q * basis;
        for (int k = 8; k >= 1; --k) s[k] = s[k - 1];
        s[0] = q;
        ++exponent;
      }
    }
    const std::uint8_t v = vorzeichen_von_a ? a.vorzeichen : (a_negativ ? 255 : 1);
    r.vorzeichen = v;
    r.exponent = exponent;
    for (int k = 0; k <= 8; ++k) r.g[k] = s[k];
    return;
  }
  int vergleich = 0;
  if (a.exponent != b.exponent) {
    vergleich = a.exponent < b.exponent ? -1 : 1;
  } else {
    for (int k = 0; k <= 8 && vergleich == 0; ++k)
      if (a.g[k] != b.g[k]) vergleich = a.g[k] < b.g[k] ? -1 : 1;
  }
  if (vergleich == 0) {
    r = Tmp_zahl{};
    return;
  }
  const Tmp_zahl& gross = vergleich > 0 ? a : b;
  const Tmp_zahl& klein = vergleich > 0 ? b : a;
  const std::uint8_t v = vergleich > 0 ? (a_negativ ? 255 : 1) : (vb == 255 ? 255 : 1);
  const std::int64_t d = static_cast<std::int64_t>(gross.exponent) - klein.exponent;
  std::int32_t exponent = gross.exponent;
  for (int k = 0; k <= 8; ++k) s[k] = gross.g[k];
  for (std::int64_t k = 8; k >= d; --k) s[k] -= klein.g[k - d];
  for (int k = 8; k >= 1; --k) {
    const std::int64_t borg = s[k] >> 63;
    s[k] += basis & borg;
    s[k - 1] += borg;
  }
  int nullen = 0;
  while (nullen < 8 && s[nullen] == 0) ++nullen;
  if (nullen > 0) {
    for (int k = 0; k + nullen <= 8; ++k) s[k] = s[k + nullen];
    for (int k = 9 - nullen; k <= 8; ++k) s[k] = 0;
    exponent -= nullen;
  }
  r.vorzeichen = v;
  r.exponent = exponent;
  for (int k = 0; k <= 8; ++k) r.g[k] = s[k];
}

inline Tmp_zahl summe(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.g[0] == 0) return b;
  if (b.g[0] == 0) return a;
  Tmp_zahl r;
  mit_vorzeichen_addieren<true>(a, b, b.vorzeichen, r);
  return r;
}

inline Tmp_zahl differenz(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.g[0] == 0) {
    Tmp_zahl r = b;
    r.vorzeichen = b.vorzeichen == 255 ? 1 : 255;
    return r;
  }
  if (b.g[0] == 0) return a;
  Tmp_zahl r;
  mit_vorzeichen_addieren<false>(a, b, b.vorzeichen == 255 ? 1 : 255, r);
  return r;
}

// The 45 group products with i + j <= 8 summed column by column, carried once and cut below the ninth group.
inline Tmp_zahl produkt(const Tmp_zahl& a, const Tmp_zahl& b) {
  Tmp_zahl s;
  if (a.g[0] == 0 || b.g[0] == 0) return s;
  const std::uint8_t zeichen = ist_negativ(a) != ist_negativ(b) ? 255 : 1;
  const std::int64_t e = static_cast<std::int64_t>(a.exponent) + b.exponent;
  if (e > 561) {
    s = mp_maximum;
    s.vorzeichen = zeichen;
    return s;
  }
  if (e < -561) return s;
  using u64 = std::uint64_t;
  constexpr u64 ubasis = static_cast<u64>(basis);
  u64 spalte[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8 - i; ++j) spalte[i + j] += static_cast<u64>(a.g[i]) * static_cast<u64>(b.g[j]);
  for (int c = 8; c >= 1; --c) {
    spalte[c - 1] += spalte[c] / ubasis;
    spalte[c] %= ubasis;
  }
  const u64 oben = spalte[0] / ubasis;
  if (oben > 0) {
    s.g[0] = static_cast<std::int64_t>(oben);
    s.g[1] = static_cast<std::int64_t>(spalte[0] % ubasis);
    for (int k = 2; k <= 8; ++k) s.g[k] = static_cast<std::int64_t>(spalte[k - 1]);
    s.exponent = static_cast<std::int32_t>(e + 1);
  } else {
    for (int k = 0; k <= 8; ++k) s.g[k] = static_cast<std::int64_t>(spalte[k]);
    s.exponent = static_cast<std::int32_t>(e);
  }
  s.vorzeichen = zeichen;
  return s;
}

// R := (s1 s2) P1 P2 into a zero-initialised copy: the terms P1[i] P2[j] added into R[i + j] for i from d1
// down and, inside, j from d2 down, then the factor applied (a factor of exactly 1 only where it does more
// than copy). False, R zero, when the degrees add up to more than 22.
inline bool polynomprodukt(const Tmp_zahl& s1, const Tmp_polynom& p1, const Tmp_zahl& s2, const Tmp_polynom& p2,
                           Tmp_polynom& r) {
  Tmp_polynom ergebnis;
  Tmp_zahl k;
  mp_multiplizieren(s1, s2, k);
  if (k.g[0] == 0) {
    r = ergebnis;
    return true;
  }
  const int d1 = mp_polynom_grad(p1), d2 = mp_polynom_grad(p2);
  if (d1 + d2 > 22) {
    r = ergebnis;
    return false;
  }
  for (int i = d1; i >= 0; --i) {
    for (int j = d2; j >= 0; --j) {
      Tmp_zahl t;
      mp_multiplizieren(p1[i], p2[j], t);
      mp_addieren(ergebnis[i + j], t, ergebnis[i + j]);
    }
  }
  Tmp_zahl eins;
  eins.g[0] = 1;
  const bool ist_eins = k == eins;
  for (int i = 0; i <= d1 + d2; ++i) {
    const Tmp_zahl& c = ergebnis[i];
    const bool kopie = c.g[0] == 0 ? c == Tmp_zahl{} : (c.exponent >= -561 && c.exponent <= 561);
    if (!ist_eins || !kopie) mp_multiplizieren(k, ergebnis[i], ergebnis[i]);
  }
  r = ergebnis;
  return true;
}

}  // namespace zadov::test::alt
