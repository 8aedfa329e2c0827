// The identification model's vector, roots, and its step and Bode responses at the data.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Ubefund.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

// Pi in extended precision, used to turn the radian phases of the hand-computed references into
// degrees.
constexpr extended pi = std::numbers::pi_v<extended>;

// Fills slots 1…n with n equidistant times from t0 to t1, both ends included; for n = 701 over
// 0…30 the step is 30/700. n must be at least 2 because n − 1 divides, so a one-point set is made
// by lowering anzahl afterwards.
Tesa_arbeitskopie zeiten(std::int32_t n, extended t0, extended t1) {
  Tesa_arbeitskopie d;
  d.anzahl = n;
  for (std::int32_t i = 1; i <= n; ++i) d.t[i] = t0 + (t1 - t0) * (i - 1) / (n - 1);
  return d;
}

// Each list's size becomes the model's matching count, narrowed to Tbyte, and its entries go to
// 1-based slots; a pair is (Wo, D). The dead time, the D-part and the I-part default to none.
Tident_modell modell(extended k, std::vector<extended> t_null, std::vector<std::pair<extended, extended>> paare_null,
                     std::vector<extended> t_pol, std::vector<std::pair<extended, extended>> paare_pol,
                     extended ttot = 0, bool mit_d = false, bool mit_i = false) {
  Tident_modell m;
  m.ident_k = k;
  m.ident_mit_d = mit_d;
  m.ident_mit_i = mit_i;
  m.ident_ttot = ttot;
  m.ident_anz_t_null = static_cast<Tbyte>(t_null.size());
  for (std::size_t i = 0; i < t_null.size(); ++i) m.ident_t_null[static_cast<long>(i) + 1] = t_null[i];
  m.ident_anz_ko_null = static_cast<Tbyte>(paare_null.size());
  for (std::size_t i = 0; i < paare_null.size(); ++i) {
    m.ident_wo_null[static_cast<long>(i) + 1] = paare_null[i].first;
    m.ident_d_null[static_cast<long>(i) + 1] = paare_null[i].second;
  }
  m.ident_anz_t_pol = static_cast<Tbyte>(t_pol.size());
  for (std::size_t i = 0; i < t_pol.size(); ++i) m.ident_t_pol[static_cast<long>(i) + 1] = t_pol[i];
  m.ident_anz_ko_pol = static_cast<Tbyte>(paare_pol.size());
  for (std::size_t i = 0; i < paare_pol.size(); ++i) {
    m.ident_wo_pol[static_cast<long>(i) + 1] = paare_pol[i].first;
    m.ident_d_pol[static_cast<long>(i) + 1] = paare_pol[i].second;
  }
  return m;
}

// The reference: the same partial fractions, each time evaluated on its own by zeitwert_berechnen.
std::vector<extended> referenz_sprungantwort(const Tident_modell& m, const Tesa_arbeitskopie& d) {
  // Packs the model, forms its roots with art 0, merges repeated poles, cancels pole-zero pairs
  // and computes the residues. Each time point is then evaluated on its own, which is the path the
  // grid routine is compared against.
  Tident_vektor v = uefkt_in_vektor(m);
  Tident_wurzeln w;
  EXPECT_TRUE(uefkt_pol_nullstellen_bilden(m, v, 0, w));
  Tnullstellen p_re{}, p_im{};
  Tvielfachheiten vf{};
  std::uint8_t np = 0, nz = w.grad_zaehler;
  nullstellen_vielfachheit(w.pol_re, w.pol_im, w.grad_nenner, p_re, p_im, np, vf);
  EXPECT_TRUE(pol_null_kuerzen(w.null_re, w.null_im, nz, p_re, p_im, np, vf));
  Tresiduen rr{}, ri{};
  EXPECT_TRUE(pbz_residuen_berechnen(rr, ri, w.null_re, w.qz, w.null_im, nz, w.qn, p_re, p_im, np, vf));
  std::vector<extended> y(static_cast<std::size_t>(d.anzahl) + 1, 0);
  // dt comes from the grid's two ends, so the reference uses ideal equidistant times. A tau below
  // 0 lies inside the dead time, where the step response is still 0.
  const extended dt = (d.t[d.anzahl] - d.t[1]) / (d.anzahl - 1);
  for (std::int32_t k = 1; k <= d.anzahl; ++k) {
    const extended tau = d.t[1] + (k - 1) * dt - m.ident_ttot;
    y[static_cast<std::size_t>(k)] = tau < 0 ? 0 : zeitwert_berechnen(p_re, p_im, rr, ri, vf, np, tau);
  }
  return y;
}

// One step-response case: a model, a time grid and, where one exists, a closed form that is
// checked next to the partial-fraction reference.
struct sprung_fall {
  const char* name;
  Tident_modell m;
  extended t0, t1;
  std::int32_t n;
  std::function<extended(extended)> geschlossen;  // closed form of the step response, where one is at hand
};

// Every grid point is held to both truths within 1e-12 of the largest reference magnitude, so the
// tolerance scales with the response.
TEST(IdentSprungantwort, GitterGleichEinzelauswertungUndGeschlosseneForm) {
  const extended T1 = 0.5, T2 = 2, K = 1.5;
  // Step response of K/((1 + sT1)(1 + sT2)). At t = 0 the fraction is (T1 − T2)/(T1 − T2) = 1, so
  // the value starts at 0.
  auto zwei_pole = [=](extended t) { return t < 0 ? 0 : K * (1 - (T1 * std::exp(-t / T1) - T2 * std::exp(-t / T2)) / (T1 - T2)); };
  const extended wo = 3, D = 0.4, wd = wo * std::sqrt(1 - D * D);
  // Unit step response of the pair with Wo = 3 and D = 0.4; wd = 3·√0.84 is the damped frequency.
  auto pt2s = [=](extended t) {
    return t < 0 ? 0 : 1 - std::exp(-D * wo * t) * (std::cos(wd * t) + D / std::sqrt(1 - D * D) * std::sin(wd * t));
  };
  // The dead time 0.3712 falls between grid points spaced 30/700 apart. "daten ab t = 2" starts
  // the grid away from 0, and "nahe pole" places real poles 1e-4 apart next to a pair with D just
  // below 1.
  const std::vector<sprung_fall> faelle = {
      {"zwei reelle pole", modell(K, {}, {}, {T1, T2}, {}), 0, 30, 701, zwei_pole},
      {"komplexes paar", modell(1, {}, {}, {}, {{wo, D}}), 0, 10, 501, pt2s},
      {"totzeit zwischen den abtastpunkten", modell(K, {}, {}, {T1, T2}, {}, 0.3712L), 0, 30, 701,
       [=](extended t) { return zwei_pole(t - 0.3712L); }},
      {"daten ab t = 2", modell(1, {}, {}, {}, {{wo, D}}, 0.25L), 2, 12, 301, [=](extended t) { return pt2s(t - 0.25L); }},
      {"dreifacher pol", modell(2, {}, {}, {1, 1, 1}, {}), 0, 20, 401,
       [](extended t) { return 2 * (1 - std::exp(-t) * (1 + t + t * t / 2)); }},
      {"I-anteil", modell(3, {}, {}, {0.5L}, {}, 0, false, true), 0, 5, 201,
       [](extended t) { return 3 * (t - 0.5L * (1 - std::exp(-2 * t))); }},
      {"D-anteil", modell(1, {}, {}, {0.5L, 2}, {}, 0, true, false), 0, 10, 201,
       [](extended t) { return (std::exp(-t / 2) - std::exp(-2 * t)) / 1.5L; }},
      {"nullstelle rechts", modell(1, {-1}, {}, {0.5L, 2}, {}), 0, 15, 301, {}},
      {"volles modell", modell(0.8L, {0.3L, -0.7L, 1.1L, 2.5L}, {{4, 0.3L}, {2, -0.2L}, {6, 1.5L}, {1.5L, 0.9L}},
                               {0.2L, 0.9L, 1.7L, 3.1L}, {{2.5L, 0.5L}, {5, 0.15L}, {1.2L, 1}, {7, 0.7L}}, 0.45L),
       0.1L, 40, 701, {}},
      {"nahe pole", modell(1, {}, {}, {1, 1.0001L, 0.9999L}, {{1, 0.99999L}}), 0, 25, 401, {}},
  };
  for (const sprung_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Tesa_arbeitskopie d = zeiten(f.n, f.t0, f.t1);
    Tident_vektor v = uefkt_in_vektor(f.m);
    Tkurven_zeile y{};
    befund_sammlung sammlung;
    // A successful call must leave the collection empty, so it records no findings.
    ASSERT_TRUE(ident_sprungantwort(f.m, v, d, y).ok());
    EXPECT_TRUE(sammlung.befunde().empty());
    const std::vector<extended> ref = referenz_sprungantwort(f.m, d);
    extended groesste = 0;
    for (std::int32_t k = 1; k <= f.n; ++k) groesste = std::max(groesste, std::fabs(ref[static_cast<std::size_t>(k)]));
    // Guards the relative tolerance, which would be zero for an all-zero reference.
    ASSERT_GT(groesste, 0);
    for (std::int32_t k = 1; k <= f.n; ++k) {
      EXPECT_NEAR(static_cast<double>(y[k]), static_cast<double>(ref[static_cast<std::size_t>(k)]),
                  1e-12 * static_cast<double>(groesste))
          << "k " << k;
      if (f.geschlossen) {
        EXPECT_NEAR(static_cast<double>(y[k]), static_cast<double>(f.geschlossen(d.t[k])), 1e-12 * static_cast<double>(groesste))
            << "k " << k << " geschlossen";
      }
    }
  }
}

// For each model ident_sprungantwort must return a status that is not ok, and the recorder active
// in the loop must stay empty, so the refusal shows no message.
TEST(IdentSprungantwort, NichtBerechenbaresModellOhneMeldung) {
  Tesa_arbeitskopie d = zeiten(101, 0, 10);
  struct fall {
    const char* name;
    Tident_modell m;
  };
  const std::vector<fall> faelle = {
      // four real poles at 1 and a pair with D = 1 at Wo = 1: six equal poles
      {"sechs gleiche pole", modell(1, {}, {}, {1, 1, 1, 1}, {{1, 1}})},
      {"zeitkonstante 0", modell(1, {}, {}, {0}, {})},
      {"wo 0", modell(1, {}, {}, {1}, {{0, 0.5L}})},
      {"reine D-wirkung", modell(1, {}, {}, {}, {}, 0, true)},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The recorder and the collection are made per case, so one case's entries cannot carry into
    // the next.
    meldungs_rekorder_aktiv aufnahme;
    befund_sammlung sammlung;
    Tident_vektor v = uefkt_in_vektor(f.m);
    Tkurven_zeile y{};
    EXPECT_FALSE(ident_sprungantwort(f.m, v, d, y).ok());
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  }
}

// K·(1 − 0.5·s)·e^(−s·Ttot) / ((1 + s)·(1 + 2·D·s/Wo + s²/Wo²)), magnitude and unwrapped phase by hand.
TEST(IdentFrequenzgang, GeschlosseneFormInKreisfrequenzAuchMitHz) {
  const extended K = 2, wo = 3, D = 0.4, ttot = 0.1L;
  // Zero T = −0.5 gives the factor 1 − 0.5s, a zero in the right half plane, which adds
  // −atan(0.5w) to the phase.
  const Tident_modell m = modell(K, {-0.5L}, {}, {1}, {{wo, D}}, ttot);
  Tbode_daten d;
  d.anzahl = 301;
  // 301 logarithmically spaced frequencies over four decades, 0.01 to 100.
  for (std::int32_t k = 1; k <= d.anzahl; ++k) d.omega[k] = 0.01L * std::pow(10.0L, 4.0L * (k - 1) / 300);
  // The same omega grid and expected values are used with frequenz_in_hz at 0 and at 1, so that
  // setting must not change the result computed from d.omega.
  for (const Tbyte hz : {Tbyte{0}, Tbyte{1}}) {
    SCOPED_TRACE(hz);
    frequenz_in_hz = hz;
    Tident_vektor v = uefkt_in_vektor(m);
    Tkurven_zeile betrag{}, winkel{};
    ASSERT_TRUE(ident_frequenzgang(m, v, d, false, betrag, winkel).ok());
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      const extended w = d.omega[k], u = w / wo;
      // Magnitude in dB: 20·log10 K plus 10·log10 of each factor's squared modulus: 1 + 0.25w² for
      // the zero, 1 + w² and (1 − u²)² + (2Du)² for the poles.
      const extended a = 20 * std::log10(K) + 10 * std::log10(1 + 0.25L * w * w) - 10 * std::log10(1 + w * w) -
                         10 * std::log10((1 - u * u) * (1 - u * u) + 4 * D * D * u * u);
      // atan2 keeps the pair's phase continuous through 90 degrees as u passes 1. The dead time
      // adds −w·Ttot radians without bound, so this is the unwrapped phase.
      const extended p = (-std::atan(0.5L * w) - std::atan(w) - std::atan2(2 * D * u, 1 - u * u) - w * ttot) * 180 / pi;
      EXPECT_NEAR(static_cast<double>(betrag[k]), static_cast<double>(a), 1e-10) << w;
      EXPECT_NEAR(static_cast<double>(winkel[k]), static_cast<double>(p), 1e-9) << w;
    }
    // Folded: the same phase within −180 … 180.
    Tkurven_zeile b2{}, w2{};
    // The fourth argument set to true asks for the folded phase.
    ASSERT_TRUE(ident_frequenzgang(m, v, d, true, b2, w2).ok());
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      EXPECT_GE(w2[k], -180);
      EXPECT_LE(w2[k], 180);
      // remainder by 360 maps the difference into [−180, 180], so whole turns between the folded
      // and unwrapped phase count as equal.
      const extended r = std::remainder(static_cast<double>(w2[k] - winkel[k]), 360.0);
      EXPECT_NEAR(static_cast<double>(r), 0, 1e-9);
    }
  }
  // frequenz_in_hz is global, so it is set back to 0 for the tests that follow.
  frequenz_in_hz = 0;
}

// The full model with every time constant multiplied by s and every Wo divided by s has at ω/s the
// response of the unscaled model at ω. The reference multiplies the normalised factors (1 + jωT) and
// (1 − u² + j·2Du) in std::complex, whose values do not depend on s; the root form's leading factors
// K·ΠTz·Π1/Woz² and ΠTp·Π1/Wop² reach 1e-108 (s 1e-9) and 1e156 (s 1e13).
TEST(IdentFrequenzgang, SchnelleUndLangsameModelleGleichDerNormiertenForm) {
  using komplex = std::complex<long double>;
  const extended tz[] = {0.3L, 0.7L, 1.1L, 2.5L}, tp[] = {0.2L, 0.9L, 1.7L, 3.1L};
  const extended woz[] = {4, 2, 6, 1.5L}, dz[] = {0.3L, 0.2L, 0.6L, 0.9L};
  const extended wop[] = {2.5L, 5, 1.2L, 7}, dp[] = {0.5L, 0.15L, 0.8L, 0.7L};
  const extended K = 0.8L;
  // s = 1 is the unscaled model; 1e-9 and 1e13 push the root form's leading factors to extreme
  // magnitudes.
  for (const extended s : {1.0L, 1e-9L, 1e13L}) {
    SCOPED_TRACE(static_cast<double>(s));
    std::vector<extended> t_null, t_pol;
    std::vector<std::pair<extended, extended>> p_null, p_pol;
    for (int i = 0; i < 4; ++i) {
      t_null.push_back(tz[i] * s);
      t_pol.push_back(tp[i] * s);
      p_null.emplace_back(woz[i] / s, dz[i]);
      p_pol.emplace_back(wop[i] / s, dp[i]);
    }
    const Tident_modell m = modell(K, t_null, p_null, t_pol, p_pol);
    Tbode_daten d;
    d.anzahl = 41;
    // The grid is the unscaled 0.01…100 divided by s, so w = omega·s below is the same set of
    // frequencies for every s.
    for (std::int32_t k = 1; k <= d.anzahl; ++k) d.omega[k] = std::pow(10.0L, -2 + 4.0L * (k - 1) / 40) / s;
    Tident_vektor v = uefkt_in_vektor(m);
    Tkurven_zeile betrag{}, winkel{};
    ASSERT_TRUE(ident_frequenzgang(m, v, d, false, betrag, winkel).ok());
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      const extended w = d.omega[k] * s;  // the unscaled model's frequency
      komplex g = K;
      extended phase = 0;
      for (int i = 0; i < 4; ++i) {
        const komplex fz(1, w * tz[i]), fp(1, w * tp[i]);
        const extended uz = w / woz[i], up = w / wop[i];
        const komplex pz(1 - uz * uz, 2 * dz[i] * uz), pp(1 - up * up, 2 * dp[i] * up);
        // The reference phase is the sum of each factor's arg, which stays unwrapped because each
        // normalised factor's arg lies in (−π, π].
        g = g * fz * pz / (fp * pp);
        phase += std::arg(fz) + std::arg(pz) - std::arg(fp) - std::arg(pp);
      }
      EXPECT_NEAR(static_cast<double>(betrag[k]), static_cast<double>(20 * std::log10(std::abs(g))), 1e-9) << k;
      EXPECT_NEAR(static_cast<double>(winkel[k]), static_cast<double>(phase * 180 / pi), 1e-9) << k;
    }
  }
}

// A dead time of 1e12 at ω = 1e6 gives a phase near −1e18 radians. Folded, each value must still
// be finite and within ±180.
TEST(IdentFrequenzgang, RiesigeTotzeitphaseWirdInEinemSchrittGefaltet) {
  Tident_modell m = modell(1, {}, {}, {}, {}, 1e12L);
  Tbode_daten d;
  d.anzahl = 2;
  d.omega[1] = 1e3L;
  d.omega[2] = 1e6L;
  Tident_vektor v = uefkt_in_vektor(m);
  Tkurven_zeile b{}, w{};
  ASSERT_TRUE(ident_frequenzgang(m, v, d, true, b, w).ok());
  for (std::int32_t k = 1; k <= 2; ++k) {
    EXPECT_TRUE(std::isfinite(w[k]));
    EXPECT_LE(std::fabs(w[k]), 180);
  }
}

// ---- Vector and roots ---------------------------------------------------------------------------------

using wurzel = std::complex<long double>;

// Expected packing and roots for one model. art selects the root forming; ttot_platz is the slot
// of the dead time, or 0 when there is none.
struct wurzel_fall {
  const char* name;
  Tident_modell m;
  Tbyte art;
  int n;
  int ttot_platz;
  std::vector<extended> vektor;  // slots 1 … n as packed
  std::vector<wurzel> nullen, pole;
  extended qz, qn;
  std::vector<extended> vektor_danach;  // after root forming (pole values positive); empty: as packed
};

TEST(IdentWurzeln, PackenUndWurzelnBilden) {
  const extended r5 = std::sqrt(5.0L);
  // Worked cases. Pole pair Wo = −3, D = −0.6 is stored as 3 and 0.6, giving poles −3·0.6 ± 3·0.8j
  // = −1.8 ± 2.4j and qn = 1/(2²·3²) = 1/36. Zero pair Wo = 2, D = 1.5 gives −2(1.5 ± √1.25) = −(3
  // ± √5), and D = −1.5 gives the mirrored positive roots, with qz = 1/(2²·2²) = 1/16.
  const std::vector<wurzel_fall> faelle = {
      {"nur K", modell(2.5L, {}, {}, {}, {}), 1, 1, 0, {2.5L}, {}, {}, 2.5L, 1, {}},
      {"nur K, sprungantwort", modell(2.5L, {}, {}, {}, {}), 0, 1, 0, {2.5L}, {}, {0}, 2.5L, 1, {}},
      {"sprungpol vor dem I-anteil", modell(1, {}, {}, {0.5L}, {}, 0, false, true), 0, 2, 0, {1, 0.5L}, {}, {0, 0, -2},
       1, 0.5L, {}},
      {"D-anteil zuerst", modell(3, {2}, {}, {}, {{2, 0}}, 0, true), 1, 4, 0, {3, 2, 2, 0}, {0, -0.5L},
       {wurzel(0, 2), wurzel(0, -2)}, 6, 0.25L, {}},
      {"negative pol-T positiv, null-T behaelt ihr vorzeichen", modell(4, {-0.5L}, {}, {-2}, {}, 0.2L), 1, 4, 4,
       {4, -0.5L, -2, 0.2L}, {2}, {-0.5L}, -2, 2, {4, -0.5L, 2, 0.2L}},
      {"D = 1 beim pol, negatives D beim pol positiv", modell(1, {}, {}, {}, {{2, 1}, {-3, -0.6L}}), 1, 5, 0,
       {1, 2, 1, -3, -0.6L}, {}, {-2, -2, wurzel(-1.8L, 2.4L), wurzel(-1.8L, -2.4L)}, 1, 1 / 36.0L,
       {1, 2, 1, 3, 0.6L}},
      {"|D| >= 1 bei der null: zwei reelle", modell(1, {}, {{2, -1.5L}, {2, 1.5L}}, {}, {}), 1, 5, 0,
       {1, 2, -1.5L, 2, 1.5L}, {3 + r5, 3 - r5, -(3 - r5), -(3 + r5)}, {}, 1 / 16.0L, 1, {}},
  };
  for (const wurzel_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Tident_vektor v = uefkt_in_vektor(f.m);
    // The packed count and the dead time's slot are checked before any slot is read.
    ASSERT_EQ(v.anzahl, f.n);
    EXPECT_EQ(v.ttot_platz, f.ttot_platz);
    for (int i = 1; i <= f.n; ++i) EXPECT_EQ(v.x[i], f.vektor[static_cast<std::size_t>(i - 1)]) << "slot " << i;
    Tident_wurzeln w;
    // Root forming may rewrite the vector: a negative pole T, Wo or D comes back positive, while a
    // zero's T keeps its sign.
    ASSERT_TRUE(uefkt_pol_nullstellen_bilden(f.m, v, f.art, w));
    ASSERT_EQ(w.grad_zaehler, f.nullen.size());
    ASSERT_EQ(w.grad_nenner, f.pole.size());
    for (std::size_t i = 0; i < f.nullen.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(w.null_re[static_cast<long>(i) + 1]), static_cast<double>(f.nullen[i].real()), 1e-15);
      EXPECT_NEAR(static_cast<double>(w.null_im[static_cast<long>(i) + 1]), static_cast<double>(f.nullen[i].imag()), 1e-15);
    }
    for (std::size_t i = 0; i < f.pole.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(w.pol_re[static_cast<long>(i) + 1]), static_cast<double>(f.pole[i].real()), 1e-15);
      EXPECT_NEAR(static_cast<double>(w.pol_im[static_cast<long>(i) + 1]), static_cast<double>(f.pole[i].imag()), 1e-15);
    }
    EXPECT_NEAR(static_cast<double>(w.qz), static_cast<double>(f.qz), 1e-15);
    EXPECT_NEAR(static_cast<double>(w.qn), static_cast<double>(f.qn), 1e-15);
    // An empty vektor_danach means root forming must leave every slot as packed.
    const std::vector<extended>& danach = f.vektor_danach.empty() ? f.vektor : f.vektor_danach;
    for (int i = 1; i <= f.n; ++i) EXPECT_EQ(v.x[i], danach[static_cast<std::size_t>(i - 1)]) << "slot " << i;
  }
}

// Packing order, read from the slots checked below: K, four zero T, four zero pairs (Wo, D), four
// pole T, four pole pairs, so the dead time lands in slot 26.
TEST(IdentWurzeln, VollesModellMitTotzeitUndRueckweg) {
  Tident_modell m = modell(0.8L, {0.3L, -0.7L, 1.1L, 2.5L}, {{4, 0.3L}, {2, -0.2L}, {6, 1.5L}, {1.5L, 0.9L}},
                           {0.2L, 0.9L, 1.7L, 3.1L}, {{2.5L, 0.5L}, {5, 0.15L}, {1.2L, 1}, {7, 0.7L}}, 0.45L, false, true);
  Tident_vektor v = uefkt_in_vektor(m);
  EXPECT_EQ(v.anzahl, ident_vektor_max);
  EXPECT_EQ(v.ttot_platz, 26);
  EXPECT_EQ(v.x[6], 4);     // Wo of the first zero pair after K and four T
  EXPECT_EQ(v.x[7], 0.3L);  // its D
  EXPECT_EQ(v.x[14], 0.2L);  // first pole T
  EXPECT_EQ(v.x[25], 0.7L);  // last pole D
  Tident_wurzeln w;
  ASSERT_TRUE(uefkt_pol_nullstellen_bilden(m, v, 0, w));
  // Numerator degree 4 + 2·4 = 12 from four real zeros and four zero pairs.
  EXPECT_EQ(w.grad_zaehler, 12);
  EXPECT_EQ(w.grad_nenner, 14);  // step, I-part, four real, four pairs
  // Back into a model: same values; a dead time driven below 0 stays a dead time of 1e-10.
  v.x[1] = -3;
  v.x[26] = -0.2L;
  Tident_modell zurueck = m;
  vektor_in_uefkt(v, zurueck);
  EXPECT_EQ(zurueck.ident_k, -3);
  EXPECT_EQ(zurueck.ident_ttot, 1e-10L);
  EXPECT_EQ(zurueck.ident_t_null, m.ident_t_null);
  EXPECT_EQ(zurueck.ident_wo_pol, m.ident_wo_pol);
  EXPECT_EQ(zurueck.ident_d_null, m.ident_d_null);
  // Without a dead time none is kept, and none appears.
  Tident_modell ohne = modell(1, {}, {}, {2}, {});
  Tident_vektor v2 = uefkt_in_vektor(ohne);
  // A model without dead time packs only K and its one T and gets no dead-time slot.
  EXPECT_EQ(v2.anzahl, 2);
  EXPECT_EQ(v2.ttot_platz, 0);
  vektor_in_uefkt(v2, ohne);
  EXPECT_EQ(ohne.ident_ttot, 0);
}

TEST(IdentWurzeln, NullZeitkonstanteOderWoWirdAbgewiesen) {
  // A zero T or Wo, in either the numerator or the denominator, makes root forming return false.
  for (const Tident_modell& m : {modell(1, {0}, {}, {}, {}), modell(1, {}, {{0, 0.5L}}, {}, {}),
                                 modell(1, {}, {}, {0}, {}), modell(1, {}, {}, {}, {{0, 0.5L}})}) {
    Tident_vektor v = uefkt_in_vektor(m);
    Tident_wurzeln w;
    EXPECT_FALSE(uefkt_pol_nullstellen_bilden(m, v, 1, w));
  }
}

// ---- Data checks ----------------------------------------------------------------------------------------

TEST(IdentDaten, GleichabstaendigeZeitenUndSteigendeFrequenzen) {
  meldungs_rekorder_aktiv aufnahme;
  // Times written with five significant digits are equidistant within that rounding.
  Tesa_arbeitskopie d = zeiten(701, 0, 30);
  // std::to_string prints six decimals, and substr(0, 6) keeps the first six characters; for
  // example 12.342857 becomes 12.342, so the rounding grows with the value.
  for (std::int32_t k = 1; k <= 701; ++k) d.t[k] = std::stold(std::to_string(static_cast<double>(d.t[k])).substr(0, 6));
  EXPECT_TRUE(esa_daten_pruefen(d));
  Tesa_arbeitskopie schief = zeiten(701, 0, 30);
  // A single time shifted by a fifth of a step is refused.
  schief.t[300] += 0.2L * (30.0L / 700);
  EXPECT_FALSE(esa_daten_pruefen(schief));
  // The data files' reader takes times within 2e-4 of the largest |t| of their grid point; what it took the
  // fit takes too, and a step beyond that bound is refused.
  Tesa_arbeitskopie gelesen = zeiten(701, 10, 40);
  // With a largest |t| of 40, a shift of 1.9e-4·40 stays inside the 2e-4 bound. The further
  // 0.2e-4·40 brings it to 2.1e-4·40, which is beyond the bound.
  gelesen.t[350] += 1.9e-4L * 40;
  EXPECT_TRUE(esa_daten_pruefen(gelesen));
  gelesen.t[350] += 0.2e-4L * 40;
  EXPECT_FALSE(esa_daten_pruefen(gelesen, false));
  Tesa_arbeitskopie fallend = zeiten(5, 0, 4);
  fallend.t[5] = -1;
  EXPECT_FALSE(esa_daten_pruefen(fallend));
  Tesa_arbeitskopie einer = zeiten(2, 0, 1);
  einer.anzahl = 1;
  EXPECT_FALSE(esa_daten_pruefen(einer));
  EXPECT_EQ(aufnahme.rekorder.eintraege.size(), 3u);
  EXPECT_FALSE(esa_daten_pruefen(schief, false));
  EXPECT_EQ(aufnahme.rekorder.eintraege.size(), 3u);

  Tbode_daten b;
  b.anzahl = 3;
  b.omega[1] = 0.1L;
  b.omega[2] = 1;
  b.omega[3] = 10;
  EXPECT_TRUE(bode_daten_pruefen(b));
  // The frequencies must rise strictly and be positive, and every phase must be a number; each
  // refusal adds one box, for 3 + 3 = 6.
  b.omega[3] = 1;
  EXPECT_FALSE(bode_daten_pruefen(b));
  b.omega[3] = 10;
  b.omega[1] = 0;
  EXPECT_FALSE(bode_daten_pruefen(b));
  b.omega[1] = 0.1L;
  b.winkel[2] = std::numeric_limits<extended>::quiet_NaN();
  EXPECT_FALSE(bode_daten_pruefen(b));
  EXPECT_EQ(aufnahme.rekorder.eintraege.size(), 6u);
}

}  // namespace
