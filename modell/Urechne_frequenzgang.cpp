// Frequency responses from the roots: exact and by the straight-line asymptotes at one frequency, at a row of
// frequencies, and the sweep over the frequency range into the curve store with its crossings.
#include "modell/Urechne_frequenzgang.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modell/Urechne_antworten_teile.h"

namespace zadov {

using antworten_teile::block_punkte;
using antworten_teile::frequenz_block;
using antworten_teile::frequenz_kern;
using antworten_teile::frequenz_kern_zeiger;
using antworten_teile::frequenz_reihen;
using antworten_teile::komplex;
using antworten_teile::spur_breite;

extended omega_durchtritt = 0;
extended omega_phase_180 = 0;
std::uint8_t betrag_stets_unter_0db = 0;
std::uint8_t betrag_stets_ueber_0db = 0;
std::uint8_t phase_stets_ueber_180 = 0;
std::uint8_t phase_stets_unter_180 = 0;

namespace {

// Angular frequency of the evaluation: the range is in Hz while frequenz_in_hz is set.
extended kreisfrequenz(extended omega) {
  return frequenz_in_hz != 0 ? 2 * 3.14159265358979323846264338327950288L * omega : omega;
}

// The clamps keep the sign of the leading coefficients, which the sign of the gain reads.
extended zaehler_faktor(extended qz) { return std::fabs(qz) > 1e100L ? std::copysign(1e100L, qz) : qz; }
extended nenner_faktor(extended qn) { return std::fabs(qn) < 1e-100L ? std::copysign(1e-100L, qn) : qn; }

// A root whose real part lies below the root finder's clean-up bound is on the imaginary axis.
constexpr extended achsen_grenze = 1e-20L;
bool auf_der_achse(extended re) { return std::fabs(re) < achsen_grenze; }

// −1 per sign change: an odd count of right-half-plane roots flips a positive leading coefficient,
// an even count a negative one.
int vorzeichen_faktor(int rechts, extended q) {
  const bool ungerade = rechts % 2 == 1;
  return ((ungerade && q > 0) || (!ungerade && q < 0)) ? -1 : 1;
}

// The factor (jw − root) of one root, prepared once for a sweep.
struct frequenz_faktor {
  extended im = 0;
  extended re2 = 0;          // re², 0 on the axis
  double re2_d = 0;          // re² and 1/(−re) in double, for the sums of the sweep (−re the real part of
  double kehrwert_a_d = 0;   // the factor (jw − root), whose phase is taken); 0 on the axis
  bool achse = false;
  bool ursprung = false;     // on the axis at the origin
};

struct frequenz_wurzeln {
  std::array<frequenz_faktor, 22> z{}, p{};
  int nz = 0, np = 0;
  extended q = 0;   // qz'/qn'
  int sigma = 1;    // the sign of the gain with the π of every root on the right
  frequenz_reihen r;
};

frequenz_faktor faktor_vorbereiten(extended re, extended im) {
  frequenz_faktor f;
  f.im = im;
  f.achse = auf_der_achse(re);
  f.ursprung = f.achse && std::fabs(im) < achsen_grenze;
  if (!f.achse) {
    f.re2 = re * re;
    f.re2_d = static_cast<double>(f.re2);
    f.kehrwert_a_d = static_cast<double>(1 / -re);
  }
  return f;
}

frequenz_wurzeln wurzeln_vorbereiten(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                                     extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np) {
  frequenz_wurzeln f;
  const extended qz1 = zaehler_faktor(qz);
  const extended qn1 = nenner_faktor(qn);
  f.q = qz1 / qn1;
  f.nz = nz;
  f.np = np;
  // Every root off the axis counts with its true side, however close to the axis: the sign and the
  // phase of its factor then agree, and the phase runs on continuously past it.
  int rechts_z = 0, rechts_p = 0;
  for (int i = 1; i <= nz; ++i) {
    if (!auf_der_achse(z_re[i]) && z_re[i] > 0) ++rechts_z;
    f.z[static_cast<std::size_t>(i - 1)] = faktor_vorbereiten(z_re[i], z_im[i]);
  }
  for (int i = 1; i <= np; ++i) {
    if (!auf_der_achse(p_re[i]) && p_re[i] > 0) ++rechts_p;
    f.p[static_cast<std::size_t>(i - 1)] = faktor_vorbereiten(p_re[i], p_im[i]);
  }
  f.sigma = vorzeichen_faktor(rechts_z, qz1) * vorzeichen_faktor(rechts_p, qn1);
  frequenz_reihen& r = f.r;
  auto dazu = [&r](const frequenz_faktor& a, bool pol) {
    const auto i = static_cast<std::size_t>(r.n++);
    r.im_hoch[i] = static_cast<double>(a.im);
    r.im_tief[i] = static_cast<double>(a.im - static_cast<extended>(r.im_hoch[i]));
    r.skala[i] = a.achse ? 0.0 : (pol ? -a.kehrwert_a_d : a.kehrwert_a_d);
    r.re2[i] = a.re2_d;
    r.boden[i] = pol ? 1e-200 : 0.0;
    if (a.achse) {
      const auto j = static_cast<std::size_t>(r.n_achse++);
      r.achse_im[j] = a.im;
      r.achse_vz[j] = pol ? -1 : 1;
      r.achse_ursprung[j] = a.ursprung;
    }
  };
  for (int i = 0; i < f.nz; ++i) dazu(f.z[static_cast<std::size_t>(i)], false);
  r.nz = r.n;
  for (int i = 0; i < f.np; ++i) dazu(f.p[static_cast<std::size_t>(i)], true);
  return f;
}

// |G(jw)|² = (qz'/qn')²·Π|jw − z|²/Π|jw − p|², each pole's factor at least 1e-200, the product limited to
// 1e-500 … 1e500.
extended betrag2_wert(const frequenz_wurzeln& f, extended w) {
  extended g = f.q * f.q;
  for (int i = 0; i < f.nz; ++i) {
    const frequenz_faktor& r = f.z[static_cast<std::size_t>(i)];
    const extended dw = w - r.im;
    g = (dw * dw + r.re2) * g;
  }
  for (int i = 0; i < f.np; ++i) {
    const frequenz_faktor& r = f.p[static_cast<std::size_t>(i)];
    const extended dw = w - r.im;
    extended d = dw * dw + r.re2;
    if (d < 1e-200L) d = 1e-200L;
    g = g / d;
  }
  if (g < 1e-500L) g = 1e-500L;
  if (g > 1e500L) g = 1e500L;
  return g;
}

// 10·log10 g with the logarithm of g's mantissa in double: g = m·2^e, ln g = ln m + e·ln 2.
extended dezibel(extended g) {
  constexpr extended ln2 = 0.693147180559945309417232121458176568L;
  int e = 0;
  const extended m = std::frexp(g, &e);
  return 10 * (static_cast<extended>(std::log(static_cast<double>(m))) + e * ln2) / konst_ln10;
}

// r·e^(jφ), φ the phase of G(jw), from the running product (re, im), turned by the quarters of the roots on
// the axis and by π for a negative sign of the gain. |re| + |im| lies between 1e-11 (after the kernel's
// scaling) and 1e260; an exact power of two keeps its square in range.
struct komplex1 {
  double re = 0, im = 0;
};
komplex1 frequenzwert_richtung(double re, double im, int viertel, int sigma, double r) {
  if (std::fabs(re) + std::fabs(im) > 1e150) {
    re *= 0x1p-600;
    im *= 0x1p-600;
  }
  const double t = (sigma == 1 ? r : -r) / std::sqrt(re * re + im * im);
  const double u = t * re, v = t * im;
  switch (((viertel % 4) + 4) % 4) {
    case 1: return {-v, u};
    case 2: return {-u, -v};
    case 3: return {v, -u};
    default: return {u, v};
  }
}

// The range of the real and imaginary parts of G handed on, while every one of them is a double (G is the
// direction from double times exactly 1 wherever the magnitude stays inside double): the 80-bit values stored
// are then these doubles, and their range needs no pass over the stored rows. Two values compare as in that
// pass (x < min), so a NaN never enters and the first of two equal zeros stays.
struct doppel_bereich {
  bool alle_double = true;
  double re_min = HUGE_VAL, re_max = -HUGE_VAL, im_min = HUGE_VAL, im_max = -HUGE_VAL;
  void nehmen(double re, double im) {
    re_min = re < re_min ? re : re_min;
    re_max = re > re_max ? re : re_max;
    im_min = im < im_min ? im : im_min;
    im_max = im > im_max ? im : im_max;
  }
};

// Magnitude (dB), phase (degrees) and, with mit_wert, G(jw) at the angular frequencies w[0 … anzahl − 1],
// handed to ablegen(i, betrag, phase, G) in the order of i (G is 0 without mit_wert); with mit_wert and a
// bereich, the range of G's parts as doppel_bereich keeps it.
template <typename Ablage>
void frequenzwerte(const frequenz_wurzeln& f, const extended* w, int anzahl, bool mit_wert, Ablage&& ablegen,
                   doppel_bereich* bereich = nullptr) {
  const extended pi = 3.14159265358979323846264338327950288L;
  constexpr double pi_halbe = 1.57079632679489661923, zwei_pi = 6.28318530717958647692;
  const frequenz_reihen& r = f.r;
  const frequenz_kern_zeiger kern = frequenz_kern();
  const double q2 = static_cast<double>(f.q * f.q);
  frequenz_block b;
  for (int anfang = 0; anfang < anzahl; anfang += block_punkte) {
    const int m = std::min(block_punkte, anzahl - anfang);
    // a last short block repeats its last frequency in the unused lanes
    const int belegt = (m + spur_breite - 1) / spur_breite * spur_breite;
    for (int j = 0; j < belegt; ++j) {
      const extended wj = w[anfang + std::min(j, m - 1)];
      const auto k = static_cast<std::size_t>(j);
      b.w_hoch[k] = static_cast<double>(wj);
      b.w_tief[k] = static_cast<double>(wj - static_cast<extended>(b.w_hoch[k]));
    }
    kern(r, b, belegt);
    // The angle, the magnitude's logarithm and G's direction in double first, then the 80-bit results: no
    // extended value has to wait in memory across a call of the mathematical library.
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      const int i = anfang + j;
      int viertel = 0;
      for (int a = 0; a < r.n_achse; ++a) {
        const auto ka = static_cast<std::size_t>(a);
        const int qa = (r.achse_ursprung[ka] || w[i] > r.achse_im[ka]) ? 1 : (w[i] < r.achse_im[ka] ? -1 : 0);
        viertel += r.achse_vz[ka] * qa;
      }
      const double re = b.re[k], im = b.im[k];
      b.phi[k] = b.winkel[k] + zwei_pi * static_cast<int>(b.umlaeufe[k]) + pi_halbe * viertel;
      const double g = q2 * b.g2[k];
      b.in_double[k] = b.kleinstes[k] >= 1e-290 && b.groesstes[k] <= 1e290 && g >= 1e-290 && g <= 1e290;
      if (b.in_double[k]) b.ln_g[k] = std::log(g);
      if (mit_wert) {
        // |G| of the bounded magnitude, as the magnitude in dB gives it (outside double, below)
        const komplex1 e = frequenzwert_richtung(re, im, viertel, f.sigma, b.in_double[k] ? std::sqrt(g) : 1);
        b.re[k] = e.re;
        b.im[k] = e.im;
        if (bereich != nullptr) {
          if (b.in_double[k])
            bereich->nehmen(e.re, e.im);
          else
            bereich->alle_double = false;
        }
      }
    }
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      const int i = anfang + j;
      const extended phi_l = b.phi[k];
      const extended phase = (f.sigma == 1 ? phi_l : phi_l - pi) * konst_grad;
      const extended betrag =
          b.in_double[k] ? static_cast<extended>(b.ln_g[k]) * (10 / konst_ln10) : dezibel(betrag2_wert(f, w[i]));
      komplex G;
      if (mit_wert) {
        const extended bg = b.in_double[k] ? 1 : std::exp(betrag / 20 * konst_ln10);
        G = {bg * b.re[k], bg * b.im[k]};
      }
      ablegen(i, betrag, phase, G);
    }
  }
}

}  // namespace

void frequenzgang_exakt(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega, extended qz,
                        const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                        const Tnullstellen& p_im, std::uint8_t np) {
  const frequenz_wurzeln f = wurzeln_vorbereiten(z_re, qz, z_im, nz, qn, p_re, p_im, np);
  const extended w = kreisfrequenz(omega);
  frequenzwerte(f, &w, 1, false, [&](int, extended b, extended p, const komplex&) {
    betrag = b;
    phase = p;
  });
}

void frequenzgang_polygonzug(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega,
                             extended qz, const Tnullstellen&, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                             const Tnullstellen&, std::uint8_t np) {
  const extended pi = 3.14159265358979323846264338327950288L;
  const extended w = kreisfrequenz(omega);
  extended K = zaehler_faktor(qz) / nenner_faktor(qn);

  // Net count of roots at the origin, and the static gain of the others.
  int k0 = 0;
  for (int i = 1; i <= nz; ++i) {
    if (std::fabs(z_re[i]) < 1e-20L) ++k0; else K *= -z_re[i];
  }
  for (int i = 1; i <= np; ++i) {
    if (std::fabs(p_re[i]) < 1e-20L) --k0; else K /= -p_re[i];
  }
  const int sigma = K > 0 ? 1 : -1;
  K = std::fabs(K);

  // Each corner c below w adds ±20 dB per decade; the phase of a corner moves by π/2 over the two
  // decades c/10 … 10c, linear in log w.
  extended M = 20 * std::log10(K);
  if (k0 != 0) M += 20 * k0 * std::log10(w);
  extended phi = 0;
  auto ecke = [&](extended re, int richtung) {
    if (std::fabs(re) < 1e-20L) {
      phi += richtung * pi / 2;
      return;
    }
    const extended c = std::fabs(re);
    if (c < w) M += richtung * 20 * std::log10(w / c);
    const int d = re < 0 ? 1 : -1;
    if (w >= 10 * c) {
      phi += richtung * d * pi / 2;
    } else if (w > c / 10) {
      phi += richtung * d * (pi / 4) * std::log10(10 * w / c);
    }
  };
  for (int i = 1; i <= nz; ++i) ecke(z_re[i], +1);
  for (int i = 1; i <= np; ++i) ecke(p_re[i], -1);

  // A vanishing gain has no logarithm: keep to the exact method's range of ±5000 dB.
  if (!(M > -5000)) M = -5000;
  if (M > 5000) M = 5000;
  phase = (sigma == 1 ? phi : phi - pi) * konst_grad;
  betrag = M;
}

void frequenzgang_berechnen(std::int32_t kurve, extended& min1, extended& max1, extended& min2, extended& max2,
                            std::uint8_t polar) {
  const extended eps = 1e-6L;
  const std::int32_t N = anzahl_frequenzpunkte;
  const extended q = std::exp(anzahl_dekaden * konst_ln10 / (N - 1));

  // Point 0 is omega_min itself, where the crossing tests take their start values; the points 1 … N of the
  // sweep are formed by repeated multiplication from omega_min/q. The evaluation takes them as they stand,
  // or as 2π times them while the range is in Hz.
  Tkurven_zeile& abszisse = kurven_speicher[1];
  std::array<extended, Tkurven_zeile::anzahl> w_hz;  // every element read is written first
  extended omega = omega_min / q;
  for (std::int32_t k = 1; k <= N; ++k) {
    omega = omega * q;
    abszisse[k] = omega;  // stops the program, as every index outside the row does, before w_hz could overflow
    if (frequenz_in_hz != 0) w_hz[static_cast<std::size_t>(k)] = kreisfrequenz(omega);
  }

  // The start values only decide whether a crossing counts; the crossings are kept as point numbers.
  bool M0_ab_0db = false, P0_ab_180 = false;
  std::int32_t k_durchtritt = 0, k_phase_180 = 0;
  bool unter_0db = true, ueber_0db = true, ueber_180 = true, unter_180 = true;
  // a local: a byte read through a reference may have changed with any store
  const bool real_und_imaginaer = polar == 0;
  Tkurven_zeile& erste = kurven_speicher[2 * kurve];
  Tkurven_zeile& zweite = kurven_speicher[2 * kurve + 1];
  auto ablegen = [&](int k, extended M, extended P, const komplex& G) {
    if (k == 0) {
      M0_ab_0db = M >= 0;
      P0_ab_180 = P >= -180;
      return;
    }
    // M ≤ −ε and M > −ε exclude each other (and a NaN takes neither branch), as M ≥ ε lies within the second
    if (M <= -eps) {
      ueber_0db = false;
    } else if (M > -eps) {
      if (M0_ab_0db) k_durchtritt = k;
      if (M >= eps) unter_0db = false;
    }
    if (P <= -180 - eps) {
      ueber_180 = false;
    } else if (P > -180 - eps) {
      if (P0_ab_180) k_phase_180 = k;
      if (P >= -180 + eps) unter_180 = false;
    }
    erste[k] = real_und_imaginaer ? G.re : M;
    zweite[k] = real_und_imaginaer ? G.im : P;
  };

  const int punkte = std::max(N, 0) + 1;
  doppel_bereich bereich;
  bool bereich_aus_double = false;
  if (polygonzug != 0) {
    for (int k = 0; k < punkte; ++k) {
      extended M = 0, P = 0;
      frequenzgang_polygonzug(M, P, akt_nullst_re, k == 0 ? omega_min : abszisse[k], akt_qz, akt_nullst_im,
                              anzahl_nullstellen, akt_qn, akt_pole_re, akt_pole_im, anzahl_pole);
      komplex G;
      if (polar == 0) {
        const extended r = std::exp(M / 20 * konst_ln10);
        G = {r * std::cos(P / konst_grad), r * std::sin(P / konst_grad)};
      }
      ablegen(k, M, P, G);
    }
  } else {
    // The exact method evaluates the whole row, its roots prepared once for it; its running product gives
    // the real and imaginary part as well.
    const frequenz_wurzeln f = wurzeln_vorbereiten(akt_nullst_re, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn,
                                                   akt_pole_re, akt_pole_im, anzahl_pole);
    const extended w0 = kreisfrequenz(omega_min);
    auto ab_punkt = [&](int erster) {
      return [&, erster](int i, extended M, extended P, const komplex& G) { ablegen(erster + i, M, P, G); };
    };
    frequenzwerte(f, &w0, 1, polar == 0, ab_punkt(0));
    if (N >= 1)
      frequenzwerte(f, frequenz_in_hz != 0 ? &w_hz[1] : &abszisse[1], N, polar == 0, ab_punkt(1),
                    real_und_imaginaer ? &bereich : nullptr);
    bereich_aus_double = real_und_imaginaer && bereich.alle_double;
  }

  // The value ranges over the stored curve, in a pass of their own (four running values more would not stay
  // in the x87 registers beside the crossing tests). Each update is a branch, which the empty asm keeps from
  // becoming a conditional move: a falling or rising curve updates at every point, and a chain of
  // conditional moves would make each point wait for the one before.
  extended u_min = min1, u_max = max1, v_min = min2, v_max = max2;
  if (bereich_aus_double) {
    // as the pass would: a value replaces the bound only when it lies strictly beyond it
    if (bereich.re_min < u_min) u_min = bereich.re_min;
    if (bereich.re_max > u_max) u_max = bereich.re_max;
    if (bereich.im_min < v_min) v_min = bereich.im_min;
    if (bereich.im_max > v_max) v_max = bereich.im_max;
  }
  for (std::int32_t k = 1; k <= N && !bereich_aus_double; ++k) {
    const extended u = erste[k], v = zweite[k];
    if (u < u_min) {
      u_min = u;
      asm("");
    }
    if (u > u_max) {
      u_max = u;
      asm("");
    }
    if (v < v_min) {
      v_min = v;
      asm("");
    }
    if (v > v_max) {
      v_max = v;
      asm("");
    }
  }
  min1 = u_min;
  max1 = u_max;
  min2 = v_min;
  max2 = v_max;
  omega_durchtritt = k_durchtritt == 0 ? 0 : abszisse[k_durchtritt];
  omega_phase_180 = k_phase_180 == 0 ? 0 : abszisse[k_phase_180];
  betrag_stets_unter_0db = unter_0db ? 1 : 0;
  betrag_stets_ueber_0db = ueber_0db ? 1 : 0;
  phase_stets_ueber_180 = ueber_180 ? 1 : 0;
  phase_stets_unter_180 = unter_180 ? 1 : 0;
}

// ---- Frequency response at a row of angular frequencies ----------------------------------------------

void frequenzgang_exakt_reihe(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                              extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np,
                              const Tkurven_zeile& omega, std::int32_t punkte, Tkurven_zeile& betrag,
                              Tkurven_zeile& phase) {
  const frequenz_wurzeln f = wurzeln_vorbereiten(z_re, qz, z_im, nz, qn, p_re, p_im, np);
  const std::int32_t n = std::min<std::int32_t>(punkte, Tkurven_zeile::obergrenze);
  if (n < 1) return;
  frequenzwerte(f, &omega[1], n, false, [&](int i, extended b, extended p, const komplex&) {
    betrag[i + 1] = b;
    phase[i + 1] = p;
  });
}

}  // namespace zadov
