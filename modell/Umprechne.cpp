// Decimal multi-precision numbers and polynomials (nine groups of eight digits) and their routines.
#include "modell/Umprechne.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "modell/Ubefund.h"

namespace zadov {

static constexpr std::int64_t basis = 100000000;  // one group: eight decimal digits
static constexpr std::int32_t hoechster_exponent = 561;
static constexpr std::uint8_t positiv = 1;
static constexpr std::uint8_t negativ = 255;

static constexpr Tmp_zahl konstante(std::int64_t g0, std::int32_t exponent) {
  Tmp_zahl z;
  z.g[0] = g0;
  z.exponent = exponent;
  return z;
}

static constexpr Tmp_zahl groesste_zahl() {
  Tmp_zahl z = konstante(9, hoechster_exponent);
  for (int k = 1; k <= 7; ++k) z.g[k] = 99999999;
  return z;
}

// Constant-initialised, so that they hold their values even before the defaults routine runs.
Tmp_zahl mp_null = konstante(0, 0);
Tmp_zahl mp_eins = konstante(1, 0);
Tmp_zahl mp_eps = konstante(10, -8);
Tmp_zahl mp_schwelle = konstante(10000000, -8);
Tmp_zahl mp_grad_schwelle = konstante(1, -125);
Tmp_zahl mp_maximum = groesste_zahl();
std::int32_t mp_fehlercode = 0;
std::uint32_t mp_fehler_anzahl = 0;

void mp_konstanten_setzen() {
  mp_null = Tmp_zahl{};
  mp_eins = konstante(1, 0);
  mp_eps = konstante(10, -8);
  mp_schwelle = konstante(10000000, -8);
  mp_grad_schwelle = konstante(1, -125);
  mp_maximum = groesste_zahl();
}

// ---------------------------------------------------------------------------------------------
// Numbers

static bool ist_null(const Tmp_zahl& a) { return a.g[0] == 0; }
static bool ist_negativ(const Tmp_zahl& a) { return a.vorzeichen == negativ; }
static std::uint8_t gegenzeichen(std::uint8_t v) { return v == negativ ? positiv : negativ; }
static std::uint8_t produktzeichen(const Tmp_zahl& a, const Tmp_zahl& b) {
  return ist_negativ(a) != ist_negativ(b) ? negativ : positiv;
}

static Tmp_zahl betrag_von(Tmp_zahl a) {
  a.vorzeichen = positiv;
  return a;
}

// Magnitude comparison of non-zero numbers in normal form: -1, 0, +1.
static std::int32_t betraege_vergleichen(const Tmp_zahl& a, const Tmp_zahl& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  for (int k = 0; k <= 8; ++k) {
    if (a.g[k] != b.g[k]) return a.g[k] < b.g[k] ? -1 : 1;
  }
  return 0;
}

// r := the nine groups g0 … g8 with sign v and exponent e, field by field.
static inline void zahl_schreiben(Tmp_zahl& r, std::uint8_t v, std::int32_t e, std::int64_t g0, std::int64_t g1,
                                  std::int64_t g2, std::int64_t g3, std::int64_t g4, std::int64_t g5,
                                  std::int64_t g6, std::int64_t g7, std::int64_t g8) {
  r.vorzeichen = v;
  r.exponent = e;
  r.g[0] = g0;
  r.g[1] = g1;
  r.g[2] = g2;
  r.g[3] = g3;
  r.g[4] = g4;
  r.g[5] = g5;
  r.g[6] = g6;
  r.g[7] = g7;
  r.g[8] = g8;
}

// |a| + |b| or |a| - |b| for non-zero operands in normal form: a + b when b's effective sign vb equals a's,
// else the difference of the magnitudes with the sign of the larger one (canonical zero when they are equal).
// The groups of the smaller-exponent operand, shifted by the exponent difference d <= 8, are read from a
// buffer with eight zeros in front of them, so that all nine group sums are formed at once in locals; the
// result is written field by field at the end, so r may be a or b. A difference d > 8 leaves the larger operand
// as it is (its groups are in normal form, so neither carries nor shifts follow).
// Sum: one carry pass (each group sum is below 2 * 10^8, so every carry is 0 or 1) and at most one shift down.
// Difference: group subtraction from the larger magnitude, one borrow pass, then the leading zero groups
// (at most eight) move out in one shift, as eight single shifts would.
template <bool vorzeichen_von_a>
static inline void mit_vorzeichen_addieren(const Tmp_zahl& a, const Tmp_zahl& b, std::uint8_t vb, Tmp_zahl& r) {
  const bool a_negativ = ist_negativ(a);
  const bool summe = a_negativ == (vb == negativ);
  int vergleich = 1;  // the sum takes the larger exponent as its base
  if (!summe) {
    if (a.exponent != b.exponent) {
      vergleich = a.exponent < b.exponent ? -1 : 1;
    } else {
      vergleich = 0;
      for (int k = 0; k <= 8 && vergleich == 0; ++k)
        if (a.g[k] != b.g[k]) vergleich = a.g[k] < b.g[k] ? -1 : 1;
      if (vergleich == 0) {
        r = Tmp_zahl{};
        return;
      }
    }
  }
  const bool b_gross = summe ? b.exponent > a.exponent : vergleich < 0;
  const Tmp_zahl& gross = b_gross ? b : a;
  const Tmp_zahl& klein = b_gross ? a : b;
  // The sign of a sum: the operands' common sign (addition keeps a's sign byte itself); of a difference: the
  // sign of the larger magnitude.
  const std::uint8_t v = summe ? (vorzeichen_von_a ? a.vorzeichen : (a_negativ ? negativ : positiv))
                               : (b_gross ? (vb == negativ ? negativ : positiv) : (a_negativ ? negativ : positiv));
  const std::int64_t d = static_cast<std::int64_t>(gross.exponent) - klein.exponent;  // >= 0 in normal form
  std::int32_t exponent = gross.exponent;
  std::int64_t s0 = gross.g[0], s1 = gross.g[1], s2 = gross.g[2], s3 = gross.g[3], s4 = gross.g[4],
               s5 = gross.g[5], s6 = gross.g[6], s7 = gross.g[7], s8 = gross.g[8];
  if (d > 8) {
    zahl_schreiben(r, v, exponent, s0, s1, s2, s3, s4, s5, s6, s7, s8);
    return;
  }
  std::int64_t puffer[17] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k <= 8; ++k) puffer[8 + k] = klein.g[k];
  const std::int64_t* y = puffer + 8 - d;  // y[k] = klein.g[k - d], 0 for k < d
  if (summe) {
    s0 += y[0];
    s1 += y[1];
    s2 += y[2];
    s3 += y[3];
    s4 += y[4];
    s5 += y[5];
    s6 += y[6];
    s7 += y[7];
    s8 += y[8];
    auto tragen = [](std::int64_t& unten, std::int64_t& oben) {
      const std::int64_t ueber = unten >= basis ? 1 : 0;
      unten -= basis & -ueber;
      oben += ueber;
    };
    tragen(s8, s7);
    tragen(s7, s6);
    tragen(s6, s5);
    tragen(s5, s4);
    tragen(s4, s3);
    tragen(s3, s2);
    tragen(s2, s1);
    tragen(s1, s0);
    if (s0 >= basis) {  // g0 below 2 * 10^8: the quotient is 1
      zahl_schreiben(r, v, exponent + 1, 1, s0 - basis, s1, s2, s3, s4, s5, s6, s7);
      return;
    }
    zahl_schreiben(r, v, exponent, s0, s1, s2, s3, s4, s5, s6, s7, s8);
    return;
  }
  s0 -= y[0];
  s1 -= y[1];
  s2 -= y[2];
  s3 -= y[3];
  s4 -= y[4];
  s5 -= y[5];
  s6 -= y[6];
  s7 -= y[7];
  s8 -= y[8];
  auto borgen = [](std::int64_t& unten, std::int64_t& oben) {  // one borrow at most: -1 for a negative group
    const std::int64_t borg = unten >> 63;
    unten += basis & borg;
    oben += borg;
  };
  borgen(s8, s7);
  borgen(s7, s6);
  borgen(s6, s5);
  borgen(s5, s4);
  borgen(s4, s3);
  borgen(s3, s2);
  borgen(s2, s1);
  borgen(s1, s0);
  if (s0 != 0) {
    zahl_schreiben(r, v, exponent, s0, s1, s2, s3, s4, s5, s6, s7, s8);
    return;
  }
  std::int64_t t[17] = {s0, s1, s2, s3, s4, s5, s6, s7, s8};
  int nullen = 1;
  while (nullen < 8 && t[nullen] == 0) ++nullen;
  const std::int64_t* u = t + nullen;
  zahl_schreiben(r, v, exponent - nullen, u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8]);
}

void mp_null_setzen(Tmp_zahl& a) { a = Tmp_zahl{}; }

void mp_betrag(const Tmp_zahl& a, Tmp_zahl& r) {
  r = a;
  r.vorzeichen = positiv;
}

void mp_addieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r) {
  if (ist_null(a)) {
    r = b;
  } else if (ist_null(b)) {
    r = a;
  } else {
    mit_vorzeichen_addieren<true>(a, b, b.vorzeichen, r);
  }
}

// a - b is a + (-b); a zero a gives b with its sign flipped, a zero b included.
void mp_subtrahieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r) {
  if (ist_null(a)) {
    const std::uint8_t v = gegenzeichen(b.vorzeichen);
    r = b;
    r.vorzeichen = v;
  } else if (ist_null(b)) {
    r = a;
  } else {
    mit_vorzeichen_addieren<false>(a, b, gegenzeichen(b.vorzeichen), r);
  }
}

std::int32_t mp_vergleichen(const Tmp_zahl& a, const Tmp_zahl& b) {
  const bool a_null = ist_null(a), b_null = ist_null(b);
  if (a_null && b_null) return 0;
  if (a_null) return ist_negativ(b) ? 1 : -1;
  if (b_null) return ist_negativ(a) ? -1 : 1;
  if (ist_negativ(a) != ist_negativ(b)) return ist_negativ(a) ? -1 : 1;
  const std::int32_t v = betraege_vergleichen(a, b);
  return ist_negativ(a) ? -v : v;
}

// |x| < |y| on numbers in normal form.
static bool betrag_kleiner(const Tmp_zahl& x, const Tmp_zahl& y) {
  if (ist_null(y)) return false;
  if (ist_null(x)) return true;
  return betraege_vergleichen(x, y) < 0;
}

namespace {

using u64 = std::uint64_t;
__extension__ using u128 = unsigned __int128;  // the compilers' 128-bit integer

constexpr u64 zehn_16 = 10000000000000000;

// x = q 10^16 + rest for x < 2^109, q from the leading 64 bits of x times 2^110 / 10^16 rounded down: every
// rounding is downwards and together they lose less than 1.4, so q falls short of x div 10^16 by at most 1
// and rest < 2 10^16. The product's carry pass takes such a remainder as it is, so no correction (and no
// branch) is needed here, and the four limb sums are split independently of each other.
constexpr int schub_16 = 46;
constexpr u64 kehrwert_16 = static_cast<u64>((u128{1} << (64 + schub_16)) / zehn_16);

inline u64 ungefaehr_durch_1e16(u128 x, u64& rest) {
  const u64 q = static_cast<u64>((static_cast<u128>(static_cast<u64>(x >> schub_16)) * kehrwert_16) >> 64);
  rest = static_cast<u64>(x) - q * zehn_16;
  return q;
}

}  // namespace

// The product is the sum of the 45 group products a.g[i] * b.g[j] with i + j <= 8 (the smaller ones
// are not formed). They are summed exactly column by column (column c has the weight 10^(-8c)), carried
// once and cut below the ninth group. This equals adding the products one by one as two-group numbers,
// smallest terms first, with truncation at every step: every term of column 8 is added before the
// running sum can reach 10^8, so all their carries are kept, and the one group that is cut off at the end
// is the one that step-wise truncation cuts off too.
// The exact column sums come from pairs of groups: with the 16-digit limbs A_p = g[2p] 10^8 + g[2p+1]
// (p = 0 … 3), A_p B_q holds the group products of the columns 2(p+q) … 2(p+q)+2, so the ten limb products
// with p + q <= 3 and the five products g[i] h[j] of column 8 with even i and j give every one of the 45
// products once and no other. Their sums are carried in base 10^16 and split into the nine groups.
// The operands are read into locals first and the result is written field by field, so r may be a or b.
void mp_multiplizieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r) {
  if (ist_null(a) || ist_null(b)) {
    r = Tmp_zahl{};
    return;
  }
  const std::uint8_t zeichen = produktzeichen(a, b);
  const std::int64_t e = static_cast<std::int64_t>(a.exponent) + b.exponent;
  if (e > hoechster_exponent) {
    r = mp_maximum;
    r.vorzeichen = zeichen;
    return;
  }
  if (e < -hoechster_exponent) {
    r = Tmp_zahl{};
    return;
  }
  // Unsigned: groups in normal form are non-negative; a limb sum holds at most 4 products of < 10^32.
  constexpr u64 ubasis = static_cast<u64>(basis);
  const u64 a0 = static_cast<u64>(a.g[0]), a2 = static_cast<u64>(a.g[2]), a4 = static_cast<u64>(a.g[4]),
            a6 = static_cast<u64>(a.g[6]), a8 = static_cast<u64>(a.g[8]);
  const u64 b0 = static_cast<u64>(b.g[0]), b2 = static_cast<u64>(b.g[2]), b4 = static_cast<u64>(b.g[4]),
            b6 = static_cast<u64>(b.g[6]), b8 = static_cast<u64>(b.g[8]);
  const u64 A0 = a0 * ubasis + static_cast<u64>(a.g[1]), A1 = a2 * ubasis + static_cast<u64>(a.g[3]),
            A2 = a4 * ubasis + static_cast<u64>(a.g[5]), A3 = a6 * ubasis + static_cast<u64>(a.g[7]);
  const u64 B0 = b0 * ubasis + static_cast<u64>(b.g[1]), B1 = b2 * ubasis + static_cast<u64>(b.g[3]),
            B2 = b4 * ubasis + static_cast<u64>(b.g[5]), B3 = b6 * ubasis + static_cast<u64>(b.g[7]);
  const u64 spalte8 = a0 * b8 + a2 * b6 + a4 * b4 + a6 * b2 + a8 * b0;
  const u128 p3 = static_cast<u128>(A0) * B3 + static_cast<u128>(A1) * B2 + static_cast<u128>(A2) * B1 +
                  static_cast<u128>(A3) * B0 + spalte8;
  const u128 p2 = static_cast<u128>(A0) * B2 + static_cast<u128>(A1) * B1 + static_cast<u128>(A2) * B0;
  const u128 p1 = static_cast<u128>(A0) * B1 + static_cast<u128>(A1) * B0;
  const u128 p0 = static_cast<u128>(A0) * B0;
  // Blocks of 16 digits before the carries: R3, R2 + Q3, R1 + Q2, R0 + Q1 and Q0 above them, each below 10^17.
  u64 r3, r2, r1, r0;
  const u64 q3 = ungefaehr_durch_1e16(p3, r3), q2 = ungefaehr_durch_1e16(p2, r2),
            q1 = ungefaehr_durch_1e16(p1, r1), q0 = ungefaehr_durch_1e16(p0, r0);
  const u64 l3 = r3 % zehn_16;
  const u64 t2 = r2 + q3 + r3 / zehn_16;
  const u64 l2 = t2 % zehn_16;
  const u64 t1 = r1 + q2 + t2 / zehn_16;
  const u64 l1 = t1 % zehn_16;
  const u64 t0 = r0 + q1 + t1 / zehn_16;
  const u64 l0 = t0 % zehn_16;
  const u64 oben = q0 + t0 / zehn_16;  // the carried column 0, below 10^16
  r.vorzeichen = zeichen;
  if (oben >= ubasis) {
    r.exponent = static_cast<std::int32_t>(e + 1);
    r.g[0] = static_cast<std::int64_t>(oben / ubasis);
    r.g[1] = static_cast<std::int64_t>(oben % ubasis);
    r.g[2] = static_cast<std::int64_t>(l0 / ubasis);
    r.g[3] = static_cast<std::int64_t>(l0 % ubasis);
    r.g[4] = static_cast<std::int64_t>(l1 / ubasis);
    r.g[5] = static_cast<std::int64_t>(l1 % ubasis);
    r.g[6] = static_cast<std::int64_t>(l2 / ubasis);
    r.g[7] = static_cast<std::int64_t>(l2 % ubasis);
    r.g[8] = static_cast<std::int64_t>(l3 / ubasis);
  } else {
    r.exponent = static_cast<std::int32_t>(e);
    r.g[0] = static_cast<std::int64_t>(oben);
    r.g[1] = static_cast<std::int64_t>(l0 / ubasis);
    r.g[2] = static_cast<std::int64_t>(l0 % ubasis);
    r.g[3] = static_cast<std::int64_t>(l1 / ubasis);
    r.g[4] = static_cast<std::int64_t>(l1 % ubasis);
    r.g[5] = static_cast<std::int64_t>(l2 / ubasis);
    r.g[6] = static_cast<std::int64_t>(l2 % ubasis);
    r.g[7] = static_cast<std::int64_t>(l3 / ubasis);
    r.g[8] = static_cast<std::int64_t>(l3 % ubasis);
  }
}

void mp_quadrieren(const Tmp_zahl& a, Tmp_zahl& r) { mp_multiplizieren(a, a, r); }

void mp_dividieren(const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r) {
  if (ist_null(b) || static_cast<std::int64_t>(a.exponent) - b.exponent >= hoechster_exponent + 1) {
    Tmp_zahl m = mp_maximum;
    m.vorzeichen = produktzeichen(a, b);
    r = m;
    return;
  }
  if (mp_vergleichen(a, b) == 0) {
    r = konstante(1, 0);
    return;
  }
  if (mp_vergleichen(betrag_von(a), betrag_von(b)) == 0) {
    Tmp_zahl m = konstante(1, 0);
    m.vorzeichen = negativ;
    r = m;
    return;
  }
  if (ist_null(a)) {
    r = Tmp_zahl{};
    return;
  }
  Tmp_zahl kehrwert;
  MP_INV(b, kehrwert);
  mp_multiplizieren(a, kehrwert, r);
}

// ---------------------------------------------------------------------------------------------
// Reciprocal and root

static std::string wert_text(const Tmp_zahl& a) {
  std::string t;
  mp_in_text(a, t);
  return t;
}

// A failed number routine: its code, and a finding with its message and argument. The reciprocal's failures
// beep except 101 (no convergence); the table of findings knows which.
static void inv_fehler(std::int32_t status, const std::string& text, const Tmp_zahl& a) {
  mp_fehlercode = status;
  ++mp_fehler_anzahl;
  befund_melden({Tstatus::zahl_fehler, status, 0, text + wert_text(a)});
}

static const char* const inv_null_text =
    "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_INV<   \r\r";
static const char* const inv_klein_text =
    "BETRAG DES ARGUMENTS ZU KLEIN  beim Aufruf der Function   >MP_INV<   \r\r";
static const char* const inv_gross_text =
    "BETRAG DES ARGUMENTS ZU GROSS  beim Aufruf der Function   >MP_INV<   \r\r";
static const char* const inv_konvergenz_text =
    "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function   >MP_INV<    beim Aufruf mit dem Wert\r\r";

// Start value of the reciprocal from the three leading groups in extended arithmetic:
// h = 10^8 / (g0 + g1 10^-8 + g2 10^-16), x0 = h * 10^(8(-E - 1)).
static Tmp_zahl inv_startwert(const Tmp_zahl& a) {
  const extended m = static_cast<extended>(a.g[0]) + static_cast<extended>(a.g[1]) * 1e-8L +
                     static_cast<extended>(a.g[2]) * 1e-16L;
  const extended h = 1e8L / m;
  Tmp_zahl x;
  x.exponent = -a.exponent - 1;
  x.g[0] = static_cast<std::int64_t>(std::trunc(h));
  x.g[1] = static_cast<std::int64_t>(std::trunc((h - std::trunc(h)) * 1e8L));
  const extended h8 = h * 1e8L;
  x.g[2] = static_cast<std::int64_t>(std::trunc((h8 - std::trunc(h8)) * 1e8L));
  // An exact power of 10^8 gives h = 10^8, which is one group too wide: normalise it to 1.
  if (x.g[0] >= basis) x = konstante(1, -a.exponent);
  return x;
}

void MP_INV(Tmp_zahl a, Tmp_zahl& r) {
  mp_fehlercode = 0;
  if (ist_null(a)) {
    Tmp_zahl m = mp_maximum;
    m.vorzeichen = a.vorzeichen;
    inv_fehler(102, inv_null_text, a);
    r = m;
    return;
  }
  if (a.exponent < -(hoechster_exponent - 1)) {
    Tmp_zahl m = mp_maximum;
    m.vorzeichen = a.vorzeichen;
    inv_fehler(103, inv_klein_text, a);
    r = m;
    return;
  }
  if (a.exponent >= hoechster_exponent) {
    Tmp_zahl m;
    m.vorzeichen = a.vorzeichen;
    inv_fehler(104, inv_gross_text, a);
    r = m;
    return;
  }
  const Tmp_zahl betrag_a = betrag_von(a);
  if (mp_vergleichen(betrag_a, mp_eins) == 0) {
    Tmp_zahl m = konstante(1, 0);
    m.vorzeichen = a.vorzeichen;
    r = m;
    return;
  }
  // Newton's iteration x' = x + (1 - |a| x) x; the stop test looks at the residual before the step.
  Tmp_zahl x = inv_startwert(a);
  for (int i = 1;; ++i) {
    Tmp_zahl rest, korrektur, neu;
    mp_multiplizieren(betrag_a, x, rest);
    mp_subtrahieren(mp_eins, rest, rest);
    mp_multiplizieren(rest, x, korrektur);
    mp_addieren(x, korrektur, neu);
    if (i > 8) {
      inv_fehler(101, inv_konvergenz_text, a);
      neu.vorzeichen = a.vorzeichen;
      r = neu;
      return;
    }
    if (betrag_kleiner(rest, mp_eps)) {
      neu.vorzeichen = a.vorzeichen;
      r = neu;
      return;
    }
    x = neu;
  }
}

// The root's failures all beep.
static void wurzel_fehler(std::int32_t status, const std::string& text, const Tmp_zahl& a) { inv_fehler(status, text, a); }

void MP_NTEWURZEL(Tmp_zahl a, std::uint8_t n, Tmp_zahl& r) {
  mp_fehlercode = 0;
  if (ist_null(a)) {
    Tmp_zahl z;
    z.vorzeichen = a.vorzeichen;
    wurzel_fehler(202,
                  "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_NTEWURZEL<    für n = " + std::to_string(n) +
                      "\r\r",
                  a);
    r = z;
    return;
  }
  if (n == 0) {
    Tmp_zahl eins = konstante(1, 0);
    eins.vorzeichen = a.vorzeichen;
    wurzel_fehler(205, "DIE  0. WURZEL  KANN NICHT BERECHNET WERDEN !  >MP_NTEWURZEL<    \r\r", a);
    r = eins;
    return;
  }
  // Newton's iteration for y = |a|^(-1/n): y' = y - (|a| y^n - 1) y / n; the root is 1 / y.
  // The step is compared with mp_schwelle relative to y: compared absolutely, a root of a large |a|
  // would stop after one step at half the precision, and one of a small |a| could never stop.
  const Tmp_zahl betrag_a = betrag_von(a);
  Tmp_zahl y;
  extended_in_mp(y, 1.0L / std::exp(std::log(mp_in_extended(betrag_a)) / n));
  const Tmp_zahl n_zahl = konstante(n, 0);
  for (int i = 1;; ++i) {
    Tmp_zahl b = betrag_a;
    for (int k = 1; k <= n; ++k) mp_multiplizieren(b, y, b);
    mp_subtrahieren(b, mp_eins, b);
    mp_multiplizieren(b, y, b);
    mp_dividieren(b, n_zahl, b);
    Tmp_zahl schranke;
    mp_multiplizieren(mp_schwelle, y, schranke);
    mp_subtrahieren(y, b, y);
    if (i > 8) {
      wurzel_fehler(201,
                    "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function  >MP_NTEWURZEL<  für   n = " + std::to_string(n) +
                        "   beim Aufruf mit dem Wert\r\r",
                    a);
      // The last iterate still gives the best root at hand (rather than leaving r as it was).
      MP_INV(y, r);
      mp_fehlercode = 201;
      return;
    }
    if (!betrag_kleiner(schranke, b)) {
      MP_INV(y, r);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Conversions

// x with 18 significant digits and at least four exponent digits into puffer; returns the text's length.
static int etext_schreiben(char (&puffer)[64], extended x) {
  int laenge = std::snprintf(puffer, sizeof puffer, "%.17LE", x);
  const char* e = std::strchr(puffer, 'E');
  if (e != nullptr && e[1] != '\0') {
    const int pos = static_cast<int>(e - puffer) + 2;  // first exponent digit
    const int ziffern = laenge - pos;
    if (ziffern < 4) {
      const int fehlend = 4 - ziffern;
      std::memmove(puffer + pos + fehlend, puffer + pos, static_cast<std::size_t>(ziffern + 1));
      std::memset(puffer + pos, '0', static_cast<std::size_t>(fehlend));
      laenge += fehlend;
    }
  }
  return laenge;
}

void zahl_in_etext(std::string& text, extended x) {
  char puffer[64];
  etext_schreiben(puffer, x);
  text = puffer;
}

void extended_in_mp_ueber_text(Tmp_zahl& r, extended x) {
  Tmp_zahl z;
  z.vorzeichen = x < 0 ? negativ : positiv;
  if (!std::isfinite(x)) {
    // No exponent text exists for these: an infinity becomes the largest number, NaN zero.
    if (std::isinf(x)) {
      const std::uint8_t v = z.vorzeichen;
      z = mp_maximum;
      z.vorzeichen = v;
    }
    r = z;
    return;
  }
  // The separator's position is dropped: the split is made on digit positions only.
  char t[64];
  etext_schreiben(t, x);
  const char* e_pos = std::strchr(t, 'E');
  char ziffern[18];
  int anzahl = 0;
  for (const char* c = t; c < e_pos && anzahl < 18; ++c) {
    if (*c >= '0' && *c <= '9') ziffern[anzahl++] = *c;
  }
  while (anzahl < 18) ziffern[anzahl++] = '0';
  const int e = std::atoi(e_pos + 1);
  const int gross_e = e >= 0 ? e / 8 : -((-e + 7) / 8);  // floor(e / 8)
  const int c = e - 8 * gross_e;                          // 0 .. 7
  // Groups of c + 1, 8, 8 and the rest of the 18 digits, each filled with zeros on the right.
  int pos = 0;
  const int breite[4] = {c + 1, 8, 8, 8};
  for (int k = 0; k < 4; ++k) {
    std::int64_t wert = 0;
    const int stellen = k == 0 ? breite[0] : 8;
    for (int s = 0; s < stellen; ++s) {
      wert = wert * 10 + (pos < 18 ? ziffern[pos] - '0' : 0);
      ++pos;
    }
    z.g[k] = wert;
  }
  z.exponent = gross_e;
  if (z.g[0] == 0) z = Tmp_zahl{};  // x = 0 (also -0)
  r = z;
}

extended mp_in_extended_ueber_text(const Tmp_zahl& a) {
  std::int32_t e = a.exponent;
  if (e > hoechster_exponent) e = hoechster_exponent;
  if (e < -hoechster_exponent) e = -hoechster_exponent;
  char puffer[96];
  std::snprintf(puffer, sizeof puffer, "%s%lld.%08lld%08lld%08lldE%c%04d", ist_negativ(a) ? "-" : "",
                static_cast<long long>(a.g[0]), static_cast<long long>(a.g[1]), static_cast<long long>(a.g[2]),
                static_cast<long long>(a.g[3]), e >= 0 ? '+' : '-', 8 * std::abs(e));
  // from_chars reads "." independent of the locale and takes no leading "+".
  const char* anfang = puffer;
  const char* ende = puffer + std::char_traits<char>::length(puffer);
  extended wert = 0;
  std::from_chars(anfang, ende, wert, std::chars_format::scientific);
  return wert;
}

// ---- The same conversions in integer arithmetic ----------------------------------------------------------
//
// Both directions scale by a power of ten taken as a 128-bit mantissa rounded down, 10^q = M 2^p (1 - δ) with
// 0 <= δ < 2^-126, so the scaled value is known to within 2^-125 of itself. The result is the correctly rounded
// one (to nearest, ties to even, as the exponent text and the decimal reader round) unless the value lies
// within that error of the midpoint between two results; then the text routine decides.

namespace {

struct zweier_bruch {  // mantisse * 2^exponent, the mantissa in [2^127, 2^128)
  u128 mantisse;
  int exponent;
};

// 256-bit product of two 128-bit numbers as (high, low).
struct u256 {
  u128 hoch, tief;
};
constexpr u256 mal_128(u128 a, u128 b) {
  const u128 a1 = a >> 64, a0 = static_cast<u64>(a), b1 = b >> 64, b0 = static_cast<u64>(b);
  const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const u128 mitte = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64), (mitte << 64) | static_cast<u64>(p00)};
}

constexpr int fuehrende_nullen(u128 x) {
  const u64 hoch = static_cast<u64>(x >> 64);
  return hoch != 0 ? __builtin_clzll(hoch) : 64 + __builtin_clzll(static_cast<u64>(x));
}

// 10^q = 10^(32 i) 10^j with 0 <= j < 32: the coarse powers for i = -160 ... 160 (all that the extended
// range needs) are built from exact big integers when the program is compiled, the fine ones are exact.
constexpr int grob_schritt = 32, grob_grenze = 160;

// The exact big integers are worked in pieces of abschnitt_laenge coarse powers, each piece a constant of its
// own that starts from the big integer the piece before left: one constant evaluation of the whole table
// takes more steps than a compiler need allow (clang stops at 2^20).
constexpr int abschnitt_laenge = 16, abschnitte = grob_grenze / abschnitt_laenge;
static_assert(abschnitte * abschnitt_laenge == grob_grenze);
// 10^(-32 i): floor(2^K / 10^(32 i)) by repeated exact floor division, K = 32 * 540 bits.
constexpr int k_worte = 540;

struct potenz_abschnitt {
  std::uint32_t w[560] = {};  // a big integer of 32-bit words, least significant first
  int laenge = 1;             // words in use (the products)
  zweier_bruch grob[abschnitt_laenge] = {};
};

// The leading 128 bits of the big integer, rounded down.
constexpr zweier_bruch oberste(const std::uint32_t (&w)[560], int laenge) {
  int h = laenge - 1;
  while (w[h] == 0) --h;
  const int bits = 32 * h + 32 - __builtin_clz(w[h]);
  u128 m = 0;
  for (int b = bits - 1, n = 0; n < 128; --b, ++n) {
    const std::uint32_t bit = b >= 0 ? (w[b / 32] >> (b % 32)) & 1u : 0u;
    m = (m << 1) | bit;
  }
  return zweier_bruch{m, bits - 128};
}

// 10^(32 i) for the next abschnitt_laenge i: repeated exact products.
constexpr potenz_abschnitt mal_weiter(const potenz_abschnitt& vorher) {
  potenz_abschnitt a = vorher;
  for (int j = 0; j < abschnitt_laenge; ++j) {
    for (int n = 0; n < 4; ++n) {
      u64 uebertrag = 0;
      for (int k = 0; k < a.laenge; ++k) {
        const u64 t = static_cast<u64>(a.w[k]) * static_cast<u64>(basis) + uebertrag;
        a.w[k] = static_cast<std::uint32_t>(t);
        uebertrag = t >> 32;
      }
      if (uebertrag != 0) a.w[a.laenge++] = static_cast<std::uint32_t>(uebertrag);
    }
    a.grob[j] = oberste(a.w, a.laenge);
  }
  return a;
}

// 10^(-32 i) for the next abschnitt_laenge i: repeated exact floor divisions.
constexpr potenz_abschnitt durch_weiter(const potenz_abschnitt& vorher) {
  potenz_abschnitt a = vorher;
  for (int j = 0; j < abschnitt_laenge; ++j) {
    for (int n = 0; n < 4; ++n) {
      u64 rest = 0;
      for (int k = k_worte; k >= 0; --k) {
        const u64 t = (rest << 32) | a.w[k];
        a.w[k] = static_cast<std::uint32_t>(t / static_cast<u64>(basis));
        rest = t % static_cast<u64>(basis);
      }
    }
    zweier_bruch z = oberste(a.w, k_worte + 1);
    z.exponent -= 32 * k_worte;
    a.grob[j] = z;
  }
  return a;
}

constexpr potenz_abschnitt eins() {
  potenz_abschnitt a;
  a.w[0] = 1;
  return a;
}
constexpr potenz_abschnitt zwei_hoch_k() {
  potenz_abschnitt a;
  a.w[k_worte] = 1;
  return a;
}

// Piece n holds i = abschnitt_laenge (n - 1) + 1 ... abschnitt_laenge n; piece 0 the start.
template <int n>
constexpr potenz_abschnitt aufwaerts = mal_weiter(aufwaerts<n - 1>);
template <>
constexpr potenz_abschnitt aufwaerts<0> = eins();
template <int n>
constexpr potenz_abschnitt abwaerts = durch_weiter(abwaerts<n - 1>);
template <>
constexpr potenz_abschnitt abwaerts<0> = zwei_hoch_k();

// The coarse powers of piece n + 1 of both directions into the table (index i + grob_grenze).
constexpr void abschnitt_eintragen(zweier_bruch (&grob)[2 * grob_grenze + 1], int n, const potenz_abschnitt& auf,
                                   const potenz_abschnitt& ab) {
  for (int j = 0; j < abschnitt_laenge; ++j) {
    const int i = abschnitt_laenge * n + j + 1;
    grob[grob_grenze + i] = auf.grob[j];
    grob[grob_grenze - i] = ab.grob[j];
  }
}
template <int... n>
constexpr void abschnitte_eintragen(zweier_bruch (&grob)[2 * grob_grenze + 1], std::integer_sequence<int, n...>) {
  (abschnitt_eintragen(grob, n, aufwaerts<n + 1>, abwaerts<n + 1>), ...);
}

class zehnerpotenzen {
 public:
  constexpr zehnerpotenzen() {
    grob_[grob_grenze] = oberste(aufwaerts<0>.w, 1);
    abschnitte_eintragen(grob_, std::make_integer_sequence<int, abschnitte>{});
    fein_[0] = 1;
    for (int j = 1; j < grob_schritt; ++j) fein_[j] = fein_[j - 1] * 10;
  }
  // 10^q rounded down to 128 bits; false outside the table.
  constexpr bool holen(int q, zweier_bruch& z) const {
    const int i = q >= 0 ? q / grob_schritt : -((-q + grob_schritt - 1) / grob_schritt);
    if (i < -grob_grenze || i > grob_grenze) return false;
    const zweier_bruch& g = grob_[i + grob_grenze];
    const u256 p = mal_128(g.mantisse, fein_[q - grob_schritt * i]);
    // The product lies in [2^127, 2^232): its leading 128 bits, rounded down.
    const int n = p.hoch != 0 ? fuehrende_nullen(p.hoch) : 128 + fuehrende_nullen(p.tief);
    const int schiebung = 128 - n;  // bits of the product beyond 128
    z.mantisse = schiebung == 0 ? p.tief
                                : (p.hoch << (128 - schiebung)) | (p.tief >> schiebung);
    z.exponent = g.exponent + schiebung;
    return true;
  }

 private:
  zweier_bruch grob_[2 * grob_grenze + 1] = {};
  u128 fein_[grob_schritt] = {};
};

constexpr zehnerpotenzen zehnerpotenz_tabelle;

constexpr const zehnerpotenzen& potenzen() { return zehnerpotenz_tabelle; }

constexpr u64 zehn_hoch(int n) {
  u64 z = 1;
  for (int i = 0; i < n; ++i) z *= 10;
  return z;
}

// Mantissa m (bit 63 set) and exponent e with x = m 2^e, for finite x != 0 in the x87 format.
void zerlegen(extended x, u64& m, int& e) {
  std::uint16_t vorzeichen_exponent;
  std::memcpy(&m, &x, sizeof m);
  std::memcpy(&vorzeichen_exponent, reinterpret_cast<const char*>(&x) + 8, sizeof vorzeichen_exponent);
  const int biased = vorzeichen_exponent & 0x7FFF;
  e = (biased == 0 ? 1 : biased) - 16383 - 63;
  const int n = __builtin_clzll(m);  // subnormal numbers
  m <<= n;
  e -= n;
}

// Only the encodings that arithmetic produces: zero and subnormals with biased exponent 0, else bit 63 set.
bool regulaer(extended x) {
  u64 m;
  std::uint16_t vorzeichen_exponent;
  std::memcpy(&m, &x, sizeof m);
  std::memcpy(&vorzeichen_exponent, reinterpret_cast<const char*>(&x) + 8, sizeof vorzeichen_exponent);
  return m != 0 && ((vorzeichen_exponent & 0x7FFF) == 0 || (m >> 63) != 0);
}

// The 18 significant digits N (10^17 <= N < 10^18) and decimal exponent k of finite x != 0, x = N 10^(k - 17)
// rounded to nearest; false when x is too near a midpoint to decide here.
bool achtzehn_ziffern(extended x, u64& ziffern, int& k) {
  if (!regulaer(x)) return false;
  u64 m;
  int e;
  zerlegen(x, m, e);
  // floor(log10 x) or one less, from floor((e + 63) log10 2) with log10 2 = 1292913986 / 2^32; a wrong guess
  // is corrected below.
  k = static_cast<int>((static_cast<std::int64_t>(e + 63) * 1292913986LL) >> 32);
  for (int versuch = 0; versuch < 3; ++versuch) {
    zweier_bruch p;
    if (!potenzen().holen(17 - k, p)) return false;
    // v = m M 2^(e + p): the 192-bit product m M, shifted right by s, gives the integer part.
    const u256 mp = mal_128(p.mantisse, m);  // below 2^192: hoch holds bits 128 ... 191
    const int s = -(e + p.exponent);
    if (s < 64 || s > 190) return false;
    const u128 oben = (mp.hoch << 64) | (mp.tief >> 64);  // bits 64 ... 191
    const u64 ganz = static_cast<u64>(oben >> (s - 64));
    const u64 bruch = s - 64 >= 64 ? static_cast<u64>(oben >> (s - 128))
                                   : static_cast<u64>((oben << (128 - s)) | (static_cast<u64>(mp.tief) >> (s - 64)));
    if (ganz >= zehn_hoch(18)) {
      ++k;
      continue;
    }
    if (ganz < zehn_hoch(17)) {
      --k;
      continue;
    }
    constexpr u64 halb = u64{1} << 63;
    if ((bruch > halb ? bruch - halb : halb - bruch) <= 1024) return false;
    u64 n = ganz + (bruch > halb ? 1 : 0);
    if (n == zehn_hoch(18)) {  // rounded up into a new digit: 1.00…0 times the next power
      n = zehn_hoch(17);
      ++k;
    }
    ziffern = n;
    return true;
  }
  return false;
}

// The nearest extended value to ±(g0 10^24 + g1 10^16 + g2 10^8 + g3) 10^(8E - 24); false when it lies too near
// a midpoint, or the groups are not in normal range (the text reader sees other digits then).
bool gruppen_in_extended(const Tmp_zahl& a, std::int32_t e, extended& wert) {
  for (int k = 0; k <= 3; ++k)
    if (a.g[k] < 0 || a.g[k] >= basis) return false;
  const u128 b = static_cast<u128>(basis);
  const u128 d = ((static_cast<u128>(a.g[0]) * b + static_cast<u128>(a.g[1])) * b + static_cast<u128>(a.g[2])) * b +
                 static_cast<u128>(a.g[3]);
  if (d == 0) {
    wert = ist_negativ(a) ? -0.0L : 0.0L;
    return true;
  }
  zweier_bruch p;
  if (!potenzen().holen(8 * e - 24, p)) return false;
  const int lz = fuehrende_nullen(d);
  const u256 x = mal_128(d << lz, p.mantisse);  // in [2^254, 2^256)
  const bool oberstes = (x.hoch >> 127) != 0;
  // The leading 64 bits and the 64 bits after them.
  const int basis_bit = oberstes ? 192 : 191;
  u64 kopf = static_cast<u64>(x.hoch >> (basis_bit - 128));
  const u64 rest = oberstes ? static_cast<u64>(x.hoch) : static_cast<u64>((x.hoch << 1) | (x.tief >> 127));
  constexpr u64 halb = u64{1} << 63;
  if ((rest > halb ? rest - halb : halb - rest) <= 1024) return false;
  int exponent = basis_bit + p.exponent - lz;
  if (rest > halb && ++kopf == 0) {
    kopf = halb;
    ++exponent;
  }
  // kopf 2^exponent with bit 63 set: the x87 format holds it as it is (the range stays normal).
  const std::uint16_t vorzeichen_exponent =
      static_cast<std::uint16_t>((exponent + 63 + 16383) | (ist_negativ(a) ? 0x8000 : 0));
  wert = 0;
  std::memcpy(&wert, &kopf, sizeof kopf);
  std::memcpy(reinterpret_cast<char*>(&wert) + 8, &vorzeichen_exponent, sizeof vorzeichen_exponent);
  return true;
}

}  // namespace

// The 18 digits n into g0 (the first c + 1), g1 (the next 8), g2 and g3 (the rest, filled with zeros on the right).
template <int c>
static void ziffern_verteilen(u64 n, Tmp_zahl& z) {
  constexpr u64 teiler = zehn_hoch(17 - c), teiler2 = zehn_hoch(9 - c), fuellung = zehn_hoch(7 + c);
  const u64 rest = n % teiler;                       // 17 - c digits
  const u64 rest2 = (rest % teiler2) * fuellung;     // 9 - c digits, filled to 16
  z.g[0] = static_cast<std::int64_t>(n / teiler);
  z.g[1] = static_cast<std::int64_t>(rest / teiler2);
  z.g[2] = static_cast<std::int64_t>(rest2 / static_cast<u64>(basis));
  z.g[3] = static_cast<std::int64_t>(rest2 % static_cast<u64>(basis));
}

void extended_in_mp(Tmp_zahl& r, extended x) {
  u64 n = 0;
  int k = 0;
  if (x == 0) {  // also -0
    r = Tmp_zahl{};
    return;
  }
  if (!std::isfinite(x) || !achtzehn_ziffern(x, n, k)) {
    extended_in_mp_ueber_text(r, x);
    return;
  }
  // x = d1 … d(c+1) . d(c+2) … d18 × 10^(8E): g0 the first c + 1 digits, then 8, 8 and the rest, filled
  // with zeros on the right.
  const int gross_e = k >= 0 ? k / 8 : -((-k + 7) / 8);  // floor(k / 8)
  Tmp_zahl z;
  z.vorzeichen = x < 0 ? negativ : positiv;
  z.exponent = gross_e;
  switch (k - 8 * gross_e) {  // constant divisors for each split
    case 0: ziffern_verteilen<0>(n, z); break;
    case 1: ziffern_verteilen<1>(n, z); break;
    case 2: ziffern_verteilen<2>(n, z); break;
    case 3: ziffern_verteilen<3>(n, z); break;
    case 4: ziffern_verteilen<4>(n, z); break;
    case 5: ziffern_verteilen<5>(n, z); break;
    case 6: ziffern_verteilen<6>(n, z); break;
    default: ziffern_verteilen<7>(n, z); break;
  }
  r = z;
}

Tmp_zahl extended_genau_in_mp(extended x) {
  int e = 0;
  const extended f = std::frexp(std::fabs(x), &e);  // |x| = f · 2^e, 0.5 <= f < 1
  const auto m = static_cast<unsigned long long>(std::ldexp(f, 64));
  Tmp_zahl hoch, tief, r;
  extended_in_mp(hoch, static_cast<extended>(m >> 32));
  extended_in_mp(tief, static_cast<extended>(m & 0xffffffffULL));
  Tmp_zahl zwei32;
  extended_in_mp(zwei32, 4294967296.0L);
  r = plus(mal(hoch, zwei32), tief);
  // 2^(e − 64) by squaring 2 or 1/2 = 0.5 (both exact in decimal).
  int k = e - 64;
  Tmp_zahl faktor;
  extended_in_mp(faktor, k < 0 ? 0.5L : 2.0L);
  for (k = k < 0 ? -k : k; k > 0; k >>= 1) {
    if (k & 1) r = mal(r, faktor);
    faktor = mal(faktor, faktor);
  }
  if (x < 0) r.vorzeichen = negativ;
  return r;
}

int mp_ziffern(const Tmp_zahl& a) {
  if (a.g[0] == 0) return 0;
  int letzte = 8;
  while (letzte > 0 && a.g[letzte] == 0) --letzte;
  int n = 8 * letzte;
  for (std::int64_t g = a.g[0]; g > 0; g /= 10) ++n;
  for (std::int64_t g = a.g[letzte]; g % 10 == 0; g /= 10) --n;
  return n;
}

// A binary fraction of 41 to 48 digits is taken exactly only when no decimal of 18 digits reads as x: every
// typed decimal of 18 digits or fewer reads back from its 18 digits, and a value below some 4e6 that extended
// rounded (its mantissa's last bits set) has more than 48 digits, so both keep their 18-digit reading.
constexpr int genau_immer = 40, genau_ohne_kurzform = 48;

void koeffizient_in_mp(Tmp_zahl& r, extended x) {
  if (x != 0) {
    r = extended_genau_in_mp(x);
    const int ziffern = mp_ziffern(r);
    if (ziffern <= genau_immer) return;
    if (ziffern <= genau_ohne_kurzform) {
      Tmp_zahl kurz;
      extended_in_mp(kurz, x);
      if (mp_in_extended(kurz) != x) return;
    }
  }
  extended_in_mp(r, x);
}

extended mp_in_extended(const Tmp_zahl& a) {
  std::int32_t e = a.exponent;
  if (e > hoechster_exponent) e = hoechster_exponent;
  if (e < -hoechster_exponent) e = -hoechster_exponent;
  extended wert;
  if (gruppen_in_extended(a, e, wert)) return wert;
  return mp_in_extended_ueber_text(a);
}

void mp_in_text(const Tmp_zahl& a, std::string& text) {
  char puffer[128];
  int laenge = std::snprintf(puffer, sizeof puffer, "%c%lld.", ist_negativ(a) ? '-' : '+',
                             static_cast<long long>(a.g[0]));
  for (int k = 1; k <= 7; ++k) {
    laenge += std::snprintf(puffer + laenge, sizeof puffer - static_cast<std::size_t>(laenge), "%08lld",
                            static_cast<long long>(a.g[k]));
  }
  std::snprintf(puffer + laenge, sizeof puffer - static_cast<std::size_t>(laenge), "E%c%04lld",
                a.exponent >= 0 ? '+' : '-', 8 * std::llabs(static_cast<long long>(a.exponent)));
  text = puffer;
}

// ---------------------------------------------------------------------------------------------
// Polynomials

std::uint8_t mp_polynom_grad(const Tmp_polynom& p) {
  for (int i = 22; i >= 0; --i) {
    if (betrag_kleiner(mp_grad_schwelle, p[i])) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

// Multiplying by exactly 1 changes a number only where the product rule does more than copy it: a zero that is
// not the canonical one, and an exponent beyond the product's limits.
static bool ist_eins(const Tmp_zahl& k) {
  if (k.g[0] != 1 || k.exponent != 0 || k.vorzeichen != positiv) return false;
  for (int i = 1; i <= 8; ++i)
    if (k.g[i] != 0) return false;
  return true;
}
static bool eins_mal_ist_kopie(const Tmp_zahl& c) {
  return ist_null(c) ? c == Tmp_zahl{} : (c.exponent >= -hoechster_exponent && c.exponent <= hoechster_exponent);
}

// r := s · c, as a copy where s is exactly 1 and the product would only copy c.
static inline void skalar_mal(const Tmp_zahl& s, bool s_eins, const Tmp_zahl& c, Tmp_zahl& r) {
  if (s_eins && eins_mal_ist_kopie(c)) {
    r = c;
  } else {
    mp_multiplizieren(s, c, r);
  }
}

// Coefficient by coefficient, each read before it is written, so R may be A or B.
void mp_polynome_linearkombination(Tmp_zahl sa, const Tmp_polynom& a, Tmp_zahl sb, const Tmp_polynom& b,
                                   Tmp_polynom& r) {
  const bool sa_eins = ist_eins(sa), sb_eins = ist_eins(sb);
  for (int i = 0; i <= 22; ++i) {
    Tmp_zahl ta, tb;
    skalar_mal(sa, sa_eins, a[i], ta);
    skalar_mal(sb, sb_eins, b[i], tb);
    mp_addieren(ta, tb, r[i]);
  }
}

// r[0 … 22] := P1 · P2 for factors of the degrees d1 and d2 (d1 + d2 <= 22), without the scalar factor.
// The rule adds P1[i] P2[j] into R[i + j] for i from d1 down and, inside, j from d2 down; so coefficient n
// receives its terms in the order of falling i, and is formed here as that sum on its own. The coefficients
// are formed from n = d1 + d2 down: coefficient n reads factors' coefficients of index n and below only, so
// r may be P1 or P2 (or both). A zero factor coefficient gives the canonical zero, which adds nothing: the
// running sum is the canonical zero or non-zero, and the sum of the canonical zero and x is x; so the first
// term is the sum. A factor of exactly 1 gives the other factor wherever the product rule only copies it.
static void produkt_ohne_faktor(const Tmp_zahl* p1, int d1, const Tmp_zahl* p2, int d2, Tmp_zahl* r) {
  for (int n = 22; n > d1 + d2; --n) r[n] = Tmp_zahl{};
  for (int n = d1 + d2; n >= 0; --n) {
    Tmp_zahl summe, t;
    bool leer = true;
    const int i_bis = n - d2 > 0 ? n - d2 : 0;
    for (int i = n < d1 ? n : d1; i >= i_bis; --i) {
      const Tmp_zahl& x = p1[i];
      const Tmp_zahl& y = p2[n - i];
      if (ist_null(x) || ist_null(y)) continue;
      Tmp_zahl& ziel = leer ? summe : t;
      if (ist_eins(y) && eins_mal_ist_kopie(x)) {
        ziel = x;
      } else if (ist_eins(x) && eins_mal_ist_kopie(y)) {
        ziel = y;
      } else {
        mp_multiplizieren(x, y, ziel);
      }
      if (leer) {
        leer = false;
      } else {
        mp_addieren(summe, t, summe);
      }
    }
    r[n] = summe;
  }
}

// r[i] := k · r[i] for i = 0 … grad; above it every coefficient is the canonical zero, which the factor leaves
// as it is.
static void faktor_anwenden(const Tmp_zahl& k, int grad, Tmp_zahl* r) {
  const bool eins = ist_eins(k);
  for (int i = 0; i <= grad; ++i)
    if (!eins || !eins_mal_ist_kopie(r[i])) mp_multiplizieren(k, r[i], r[i]);
}

void mp_polynome_produkt_bilden(const Tmp_zahl* p1, int d1, const Tmp_zahl* p2, int d2, Tmp_zahl* r) {
  produkt_ohne_faktor(p1, d1, p2, d2, r);
  faktor_anwenden(mp_eins, d1 + d2, r);
}

bool mp_polynome_multiplizieren(const Tmp_zahl& s1, const Tmp_polynom& p1, const Tmp_zahl& s2, const Tmp_polynom& p2,
                                Tmp_polynom& r) {
  Tmp_zahl k;
  mp_multiplizieren(s1, s2, k);
  if (ist_null(k)) {
    r.fuellen(Tmp_zahl{});
    return true;
  }
  const int d1 = mp_polynom_grad(p1), d2 = mp_polynom_grad(p2);
  if (d1 + d2 > 22) {
    r.fuellen(Tmp_zahl{});
    return false;
  }
  produkt_ohne_faktor(&p1[0], d1, &p2[0], d2, &r[0]);
  faktor_anwenden(k, d1 + d2, &r[0]);
  return true;
}

}  // namespace zadov
