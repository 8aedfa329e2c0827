// Generated plants K·e^(−Ttot·s)/Π(1 + s·T_i) with exact Bode data in two bands and scattered starts, for the
// Bode fit's share of fits that land on the plant. Used by the core tests with a fixed seed and by the
// comparison program ident_fit_vergleich (any seed, any size, through this or another build of the fit).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "identifikation/U5_Identifikation_fit_kern.h"

namespace zadov::streuung {

// The seed of the core tests' set; ZADOV_IDENT_SAAT and ZADOV_IDENT_STRECKEN choose another by hand.
inline constexpr std::uint64_t ci_saat = 84;
inline constexpr int ci_strecken = 30;

struct strecke {
  extended k = 1;
  std::vector<extended> t;  // falling
  extended ttot = 0;
};

struct start {
  extended k = 1;
  std::vector<extended> t;
  extended ttot = 0;
};

// The ordinary band 0.05/Tmax … 20/Tmin, and one that starts above the largest corner: a/Tmax, a in 1.5 … 3,
// over at least two decades and up to 20/Tmin.
enum class band { gewoehnlich, ueber_den_ecken };

struct fall {
  strecke s;
  extended w_unten[2] = {0, 0}, w_oben[2] = {0, 0};  // per band
  std::vector<start> starts;
};

// Magnitude 20·lg|K| − Σ 10·lg(1 + ω²T_i²) dB, phase −Σ atan(ω·T_i) − Ttot·ω (degrees, unwrapped), 180° lower
// for K < 0; 201 points evenly on the log scale.
inline Tbode_daten bode_daten(const strecke& s, extended w_unten, extended w_oben, std::int32_t punkte = 201) {
  constexpr extended pi = std::numbers::pi_v<extended>;
  Tbode_daten b;
  b.anzahl = punkte;
  for (std::int32_t i = 1; i <= punkte; ++i) {
    const extended w = w_unten * std::pow(w_oben / w_unten, static_cast<extended>(i - 1) / (punkte - 1));
    extended db = 20 * std::log10(std::fabs(s.k)), phi = -w * s.ttot - (s.k < 0 ? pi : 0);
    for (const extended ti : s.t) {
      db -= 10 * std::log10(1 + w * w * ti * ti);
      phi -= std::atan(w * ti);
    }
    b.omega[i] = w;
    b.betrag[i] = db;
    b.winkel[i] = phi * 180 / pi;
  }
  return b;
}

inline Tident_modell modell(const start& st) {
  Tident_modell m;
  m.ident_k = st.k;
  m.ident_anz_t_pol = static_cast<Tbyte>(st.t.size());
  for (std::size_t i = 0; i < st.t.size(); ++i) m.ident_t_pol[static_cast<long>(i) + 1] = st.t[i];
  m.ident_ttot = st.ttot;
  return m;
}

// Every parameter within 1e-3 of the plant's, relative above 1 (the lags compared in falling order).
inline bool trifft(const Tident_modell& m, const strecke& s) {
  auto nahe = [](extended ist, extended soll) { return std::fabs(ist - soll) <= 1e-3L * std::max<extended>(1, std::fabs(soll)); };
  if (!nahe(m.ident_k, s.k) || !nahe(m.ident_ttot, s.ttot) || m.ident_anz_t_pol != s.t.size()) return false;
  std::vector<extended> t;
  for (long i = 1; i <= m.ident_anz_t_pol; ++i) t.push_back(m.ident_t_pol[i]);
  std::sort(t.begin(), t.end(), std::greater<>());
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!nahe(t[i], s.t[i])) return false;
  return true;
}

// Plants: |K| 0.1 … 100 (log-uniform), either sign; 1 … 4 lags, the largest 0.3 … 5, each next one 1.5 … 4
// times smaller; a dead time of 0 (one plant in four) or 0.05 … 2 times the largest lag. Starts: K 1 and −1
// with the plant's lags, with the lags ×10 and ×0.1, and with each lag ×(0.33 … 3); each with a dead time
// 1e-10 … 3 times the plant's (log-uniform), none for a plant without one.
inline std::vector<fall> erzeugen(std::uint64_t saat, int anzahl) {
  std::mt19937_64 g(saat);
  std::uniform_real_distribution<double> u(0, 1);
  auto log_gleich = [&](double a, double b) { return static_cast<extended>(a * std::pow(b / a, u(g))); };
  std::vector<fall> faelle;
  for (int n = 0; n < anzahl; ++n) {
    fall f;
    f.s.k = log_gleich(0.1, 100) * (u(g) < 0.5 ? -1 : 1);
    const int lags = 1 + static_cast<int>(u(g) * 4) % 4;
    extended t = log_gleich(0.3, 5);
    for (int i = 0; i < lags; ++i, t /= static_cast<extended>(1.5 + 2.5 * u(g))) f.s.t.push_back(t);
    const extended tmax = f.s.t.front(), tmin = f.s.t.back();
    f.s.ttot = u(g) < 0.25 ? 0 : static_cast<extended>(0.05 + 1.95 * u(g)) * tmax;
    f.w_unten[0] = 0.05L / tmax;
    f.w_oben[0] = 20 / tmin;
    f.w_unten[1] = static_cast<extended>(1.5 + 1.5 * u(g)) / tmax;
    f.w_oben[1] = std::max(100 * f.w_unten[1], 20 / tmin);
    auto totzeit = [&] { return f.s.ttot > 0 ? log_gleich(1e-10, 3 * static_cast<double>(f.s.ttot)) : 0; };
    auto mal = [&](extended k, auto faktor) {
      start st;
      st.k = k;
      for (const extended ti : f.s.t) st.t.push_back(ti * faktor());
      st.ttot = totzeit();
      f.starts.push_back(st);
    };
    for (const extended k : {1.0L, -1.0L}) {
      mal(k, [] { return 1.0L; });
      mal(k, [] { return 10.0L; });
      mal(k, [] { return 0.1L; });
      mal(k, [&] { return log_gleich(0.33, 3); });
    }
    faelle.push_back(f);
  }
  return faelle;
}

}  // namespace zadov::streuung
