// The identification model's frequency response in double precision from its own factors.
#include "identifikation/U5_Identifikation_bode_kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "modell/Urechne_frequenzkern.h"
#include "plattform/Dateistand.h"

namespace zadov {

namespace {

// Frequencies side by side: every lane performs the same operations in the same order, in double and without
// fused multiply-adds, whether four share an AVX2 register or two an SSE2 register.
constexpr int block = 8;

typedef double spur2_d __attribute__((vector_size(16)));
typedef long long spur2_l __attribute__((vector_size(16)));
typedef double spur4_d __attribute__((vector_size(32)));
typedef long long spur4_l __attribute__((vector_size(32)));

// The model's factors in double: a real factor's T, a pair's 1/Wo and 2·D, for the zeros and the poles.
struct bode_faktoren {
  int lags_z = 0, paare_z = 0, lags_p = 0, paare_p = 0;
  // an odd count of lags is paired with T = 0, the factor 1
  std::array<double, ident_faktoren_max + 1> t_z{}, t_p{};
  std::array<double, ident_faktoren_max> kw_z{}, dd_z{}, kw_p{}, dd_p{};
};

// One block of frequencies: in w, out the ratio of the two products, the running product's angle, its count
// of passes and whether every partial product stayed in range; then the block's magnitudes and phases.
struct bode_block {
  alignas(32) std::array<double, block> w{}, verhaeltnis{}, winkel{}, betrag{}, grad{};
  alignas(32) std::array<long long, block> umlaeufe{}, im_bereich{};
};

// The running product (re, im) times the factor (f_re, f_im), which turns it by less than π: leaving the upper
// half plane across the negative real axis is a turn on, entering it there a turn back (−0 counts as upper);
// the masks are −1 where they hold. The factor enters scaled by an exact power of two, 2^(−h) with h half
// the binary exponent of its |a|² = betrag2, so that it lies within 1 … 3 and sixteen of them keep the
// product inside double's range, without a test on the product's chain.
template <typename V, typename M>
[[gnu::always_inline]] inline void drehen(V& re, V& im, M& umlaeufe, const V& f_re, const V& f_im, const V& betrag2) {
  const V null = {};
  M bits;
  __builtin_memcpy(&bits, &betrag2, sizeof bits);
  // h = ⌊(e − 1023)/2⌋ = ⌊(e + 1)/2⌋ − 512 for the biased exponent e, 1023 − h from a shift of a value ≥ 0
  const M skala_bits = (1535 - ((((bits >> 52) & 0x7ff) + 1) >> 1)) << 52;
  V skala;
  __builtin_memcpy(&skala, &skala_bits, sizeof skala);
  const V a_re = f_re * skala, a_im = f_im * skala;
  const M unten = im < null;
  const V re_neu = re * a_re - im * a_im;
  im = re * a_im + im * a_re;
  re = re_neu;
  const M unten_neu = im < null;
  umlaeufe = umlaeufe - (~unten & unten_neu & (a_im > null)) + (unten & ~unten_neu & (a_im < null));
}

// The block's frequencies, Z registers of them, through every factor. A zero's product cannot fall below
// double's range (1 + u² ≥ 1, a pair's factor ≥ 4·D²·(1 − D²) ≥ 4e-8 for |D| ≥ 1e-4), a pole's neither; one
// that overflows on the way stays infinite and fails the range test at the end.
template <typename V, typename M, int Z>
[[gnu::always_inline]] inline void bode_rumpf(const bode_faktoren& f, bode_block& b) {
  constexpr int spuren = static_cast<int>(sizeof(V) / sizeof(double));
  static_assert(block % (spuren * Z) == 0);
  const V null = {}, eins = null + 1.0, unten = null + 1e-290, oben = null + 1e290;
  for (int teil = 0; teil < block; teil += spuren * Z) {
  V w[Z], zn[Z], nn[Z], re[Z], im[Z];
  M umlaeufe[Z];
  for (int j = 0; j < Z; ++j) {
    __builtin_memcpy(&w[j], &b.w[static_cast<std::size_t>(teil + j * spuren)], sizeof(V));
    zn[j] = nn[j] = re[j] = eins;
    im[j] = null;
    umlaeufe[j] = M{};
  }
  // 1 + jωT: |f|² = 1 + u², u = ωT; two of them as (1 − u1·u2) + j(u1 + u2), which turns by less than π too
  for (int i = 0; i < f.lags_z; i += 2)
#pragma GCC unroll 8
    for (int j = 0; j < Z; ++j) {
      const V u = w[j] * f.t_z[static_cast<std::size_t>(i)];
      const V u2 = w[j] * f.t_z[static_cast<std::size_t>(i + 1)];
      const V m = (eins + u * u) * (eins + u2 * u2);
      zn[j] = zn[j] * m;
      drehen(re[j], im[j], umlaeufe[j], eins - u * u2, u + u2, m);
    }
  // (1 − u²) + j·2·D·u, u = ω/Wo
  for (int i = 0; i < f.paare_z; ++i)
#pragma GCC unroll 8
    for (int j = 0; j < Z; ++j) {
      const V u = w[j] * f.kw_z[static_cast<std::size_t>(i)];
      const V a = eins - u * u, c = u * f.dd_z[static_cast<std::size_t>(i)];
      const V m = a * a + c * c;
      zn[j] = zn[j] * m;
      drehen(re[j], im[j], umlaeufe[j], a, c, m);
    }
  // the poles' factors conjugated: the direction of 1/f
  for (int i = 0; i < f.lags_p; i += 2)
#pragma GCC unroll 8
    for (int j = 0; j < Z; ++j) {
      const V u = w[j] * f.t_p[static_cast<std::size_t>(i)];
      const V u2 = w[j] * f.t_p[static_cast<std::size_t>(i + 1)];
      const V m = (eins + u * u) * (eins + u2 * u2);
      nn[j] = nn[j] * m;
      drehen(re[j], im[j], umlaeufe[j], eins - u * u2, -(u + u2), m);
    }
  for (int i = 0; i < f.paare_p; ++i)
#pragma GCC unroll 8
    for (int j = 0; j < Z; ++j) {
      const V u = w[j] * f.kw_p[static_cast<std::size_t>(i)];
      const V a = eins - u * u, c = u * f.dd_p[static_cast<std::size_t>(i)];
      const V m = a * a + c * c;
      nn[j] = nn[j] * m;
      drehen(re[j], im[j], umlaeufe[j], a, -c, m);
    }
  for (int j = 0; j < Z; ++j) {
    const auto k = static_cast<std::size_t>(teil + j * spuren);
    const V r = zn[j] / nn[j];
    const M ok = (zn[j] >= unten) & (zn[j] <= oben) & (nn[j] >= unten) & (nn[j] <= oben) & (r >= unten) & (r <= oben);
    V winkel;
    spur_winkel<V, M>(re[j], im[j], winkel);
    __builtin_memcpy(&b.verhaeltnis[k], &r, sizeof(V));
    __builtin_memcpy(&b.winkel[k], &winkel, sizeof(V));
    __builtin_memcpy(&b.umlaeufe[k], &umlaeufe[j], sizeof(M));
    __builtin_memcpy(&b.im_bereich[k], &ok, sizeof(M));
  }
  }
}

void bode_kern_sse2(const bode_faktoren& f, bode_block& b) { bode_rumpf<spur2_d, spur2_l, 2>(f, b); }
[[gnu::target("avx2")]] void bode_kern_avx2(const bode_faktoren& f, bode_block& b) {
  bode_rumpf<spur4_d, spur4_l, 2>(f, b);
}

bool avx2_da() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

// The processor form a test chose; the window tests put it back.
Tfrequenzkern bodekern = Tfrequenzkern::automatisch;
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(bodekern)});

// Below it a pair's factor nearly vanishes at its resonance, and 1 − u² loses the digits the root form keeps.
constexpr extended d_min = 1e-4L;
// Roots nearer the axis the root form treats as on it, or floors their factor.
constexpr extended achse_abstand_min = 1e-15L;


}  // namespace

bool bodekern_waehlen(Tfrequenzkern kern) {
  if (kern == Tfrequenzkern::avx2 && !avx2_da()) return false;
  bodekern = kern;
  return true;
}

bool ident_bode_doppelt(const Tident_modell& struktur, const Tident_vektor& v, const Tident_wurzeln& w,
                        const Tbode_daten& daten, extended totzeit, bool falten, Tkurven_zeile& betrag,
                        Tkurven_zeile& winkel) {
  const std::int32_t n = daten.anzahl;
  if (n < 1 || n > Tkurven_zeile::obergrenze) return false;
  const extended k = v.x[1];
  if (!(k != 0) || !std::isfinite(k)) return false;
  // Every root off the origin clear of the axis (the D-part's zero and the I-part's pole lie at the origin).
  for (int i = struktur.ident_mit_d ? 2 : 1; i <= w.grad_zaehler; ++i)
    if (!(std::fabs(w.null_re[i]) >= achse_abstand_min)) return false;
  for (int i = struktur.ident_mit_i ? 2 : 1; i <= w.grad_nenner; ++i)
    if (!(std::fabs(w.pol_re[i]) >= achse_abstand_min)) return false;
  bode_faktoren f;
  long platz = 1;
  auto lags = [&](Tbyte anzahl, int& zahl, std::array<double, ident_faktoren_max + 1>& t) {
    zahl = std::min<int>(anzahl, ident_faktoren_max);
    for (int i = 0; i < zahl; ++i) t[static_cast<std::size_t>(i)] = static_cast<double>(v.x[++platz]);
  };
  auto paare = [&](Tbyte anzahl, int& zahl, std::array<double, ident_faktoren_max>& kw,
                   std::array<double, ident_faktoren_max>& dd) {
    zahl = std::min<int>(anzahl, ident_faktoren_max);
    bool ok = true;
    for (int i = 0; i < zahl; ++i) {
      const extended wo = v.x[++platz], d = v.x[++platz];
      ok = ok && std::fabs(d) >= d_min && wo != 0;
      kw[static_cast<std::size_t>(i)] = static_cast<double>(1 / wo);
      dd[static_cast<std::size_t>(i)] = static_cast<double>(2 * d);
    }
    return ok;
  };
  lags(struktur.ident_anz_t_null, f.lags_z, f.t_z);
  if (!paare(struktur.ident_anz_ko_null, f.paare_z, f.kw_z, f.dd_z)) return false;
  lags(struktur.ident_anz_t_pol, f.lags_p, f.t_p);
  if (!paare(struktur.ident_anz_ko_pol, f.paare_p, f.kw_p, f.dd_p)) return false;
  for (const auto* a : {&f.t_z, &f.t_p})
    for (const double x : *a)
      if (!std::isfinite(x)) return false;
  for (const auto* a : {&f.kw_z, &f.kw_p, &f.dd_z, &f.dd_p})
    for (const double x : *a)
      if (!std::isfinite(x)) return false;

  const int viertel = struktur.ident_mit_d ? 1 : (struktur.ident_mit_i ? -1 : 0);
  const bool avx2 = bodekern == Tfrequenzkern::avx2 || (bodekern == Tfrequenzkern::automatisch && avx2_da());
  const auto kern = avx2 ? bode_kern_avx2 : bode_kern_sse2;
  // The rest in double as well: the gain's dB, the sign's −180° and the dead time's degrees per unit of ω
  // (a dead-time phase beyond 1e6 degrees, whose folding needs extended's digits, is left to the root form).
  constexpr double zehn_durch_ln10 = 4.34294481903251827651, pi_halbe = 1.57079632679489661923,
                   zwei_pi = 6.28318530717958647692, pi_d = 3.14159265358979323846, grad_d = 57.2957795130823208768;
  constexpr double db_grenze = 5000, phase_max = 1e6;
  const double gain_db = static_cast<double>(20 * std::log10(std::fabs(k)));
  const double totzeit_grad = static_cast<double>(totzeit * konst_grad);
  const double vorzeichen = k > 0 ? 0 : pi_d;
  if (!std::isfinite(gain_db) || !std::isfinite(totzeit_grad)) return false;
  bode_block b;
  for (std::int32_t anfang = 0; anfang < n; anfang += block) {
    const int m = std::min<int>(block, n - anfang);
    // a last short block repeats its last frequency in the unused lanes
    for (int j = 0; j < block; ++j)
      b.w[static_cast<std::size_t>(j)] = static_cast<double>(daten.omega[anfang + std::min(j, m - 1) + 1]);
    kern(f, b);
    for (int j = 0; j < m; ++j) {
      const auto i = static_cast<std::size_t>(j);
      if (b.im_bereich[i] == 0) return false;
      const double wj = b.w[i];
      // a D- or I-part's |jω|² with the products
      double r = b.verhaeltnis[i];
      if (viertel != 0) r = viertel > 0 ? r * (wj * wj) : r / (wj * wj);
      const double totzeit_phase = wj * totzeit_grad;
      if (!(r >= 1e-290 && r <= 1e290) || !(totzeit_phase <= phase_max)) return false;
      const double phi = b.winkel[i] + zwei_pi * static_cast<double>(b.umlaeufe[i]) + pi_halbe * viertel;
      double grad = (phi - vorzeichen) * grad_d - totzeit_phase;
      // Folded into −180 … 180 as by repeated steps of 360 degrees, in one step however large the phase.
      if (falten && (grad > 180 || grad < -180)) {
        grad = std::fmod(grad, 360.0);
        if (grad > 180) grad -= 360;
        if (grad < -180) grad += 360;
      }
      b.betrag[i] = std::clamp(std::log(r) * zehn_durch_ln10 + gain_db, -db_grenze, db_grenze);
      b.grad[i] = grad;
    }
    // the rows in extended from the doubles in memory
    for (int j = 0; j < m; ++j) {
      betrag[anfang + j + 1] = b.betrag[static_cast<std::size_t>(j)];
      winkel[anfang + j + 1] = b.grad[static_cast<std::size_t>(j)];
    }
  }
  return true;
}

}  // namespace zadov

