// Generated plants K·e^(−Ttot·s)/(Π(1 + s·T_i)·Π(1 + 2·D·s/Wo + s²/Wo²)) with exact Bode data in three bands
// and scattered starts, for the Bode fit's share of fits that land on the plant. Used by the core tests with a fixed seed and by the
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
inline constexpr int ci_strecken = 24;  // three of each class

struct paar {
  extended wo = 1, d = 0.5L;
};

struct strecke {
  extended k = 1;
  std::vector<extended> t;  // falling
  extended ttot = 0;
  std::vector<paar> paare;
};

struct start {
  extended k = 1;
  std::vector<extended> t;
  extended ttot = 0;
  std::vector<paar> paare;
};

// The ordinary band 0.05/Tmax … 20/Tmin; one that starts above the largest corner: a/Tmax, a in 1.5 … 3, over
// at least two decades and up to 20/Tmin; and one below the corners, 1e-3/Tmax … 0.3/Tmax. A pair counts
// with its 1/Wo among the time constants.
enum class band { gewoehnlich, ueber_den_ecken, unter_den_ecken };
inline constexpr int baender = 3;
inline const char* const band_name[baender] = {"gewöhnliches Band", "über den Ecken", "unter den Ecken"};

struct fall {
  strecke s;
  const char* klasse = "";
  extended w_unten[baender] = {0, 0, 0}, w_oben[baender] = {0, 0, 0};  // per band
  std::vector<start> starts;
};

// Magnitude 20·lg|K| − Σ 10·lg(1 + ω²T_i²) − Σ 10·lg((1 − u²)² + 4D²u²) dB, phase −Σ atan(ω·T_i) − Σ
// atan2(2Du, 1 − u²) − Ttot·ω (degrees, unwrapped), 180° lower for K < 0; 201 points evenly on the log scale.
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
    // A pair: |1 − u² + 2jDu| with u = ω/Wo, its phase atan2(2Du, 1 − u²) continuous in 0 … 180°.
    for (const paar& p : s.paare) {
      const extended u = w / p.wo;
      db -= 10 * std::log10((1 - u * u) * (1 - u * u) + 4 * p.d * p.d * u * u);
      phi -= std::atan2(2 * p.d * u, 1 - u * u);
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
  m.ident_anz_ko_pol = static_cast<Tbyte>(st.paare.size());
  for (std::size_t i = 0; i < st.paare.size(); ++i) {
    m.ident_wo_pol[static_cast<long>(i) + 1] = st.paare[i].wo;
    m.ident_d_pol[static_cast<long>(i) + 1] = st.paare[i].d;
  }
  m.ident_ttot = st.ttot;
  return m;
}

// Every parameter within 1e-3 of the plant's, relative above 1 (the lags compared in falling order; of two
// equal lags their sum and product, which the data fix, not how they split).
inline bool trifft(const Tident_modell& m, const strecke& s) {
  auto nahe = [](extended ist, extended soll) { return std::fabs(ist - soll) <= 1e-3L * std::max<extended>(1, std::fabs(soll)); };
  if (!nahe(m.ident_k, s.k) || !nahe(m.ident_ttot, s.ttot) || m.ident_anz_t_pol != s.t.size() ||
      m.ident_anz_ko_pol != s.paare.size())
    return false;
  std::vector<extended> t;
  for (long i = 1; i <= m.ident_anz_t_pol; ++i) t.push_back(m.ident_t_pol[i]);
  std::sort(t.begin(), t.end(), std::greater<>());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i + 1 < t.size() && s.t[i] == s.t[i + 1]) {
      if (!nahe(t[i] + t[i + 1], 2 * s.t[i]) || !nahe(t[i] * t[i + 1], s.t[i] * s.t[i])) return false;
      ++i;
    } else if (!nahe(t[i], s.t[i])) {
      return false;
    }
  }
  for (std::size_t i = 0; i < s.paare.size(); ++i)
    if (!nahe(m.ident_wo_pol[static_cast<long>(i) + 1], s.paare[i].wo) || !nahe(m.ident_d_pol[static_cast<long>(i) + 1], s.paare[i].d))
      return false;
  return true;
}

// Plants of eight classes in turn: 1 … 4 lags (the largest 0.3 … 5, each next one 1.5 … 4 times smaller), two
// equal lags, two equal lags and a third 1.5 … 4 times smaller, a PT2 (Wo 1/(0.3 … 5), D 0.2 … 0.7), a PT2 and
// a lag 1.5 … 4 times apart (either slower); |K| 0.1 … 100 (log-uniform), either sign; a dead time of 0 (one
// plant in four) or 0.05 … 2 times the largest time constant. Starts: K 1 and −1 with the plant's values,
// with the lags and 1/Wo ×10 and ×0.1, and with each ×(0.33 … 3), D 0.5 but for the plant's own values;
// each with a dead time 1e-10 … 3 times the plant's (log-uniform), ×10 for the ×10 start of K 1; none for a
// plant without one.
inline std::vector<fall> erzeugen(std::uint64_t saat, int anzahl) {
  static const char* const klassen[] = {"1 Pol", "2 Pole", "3 Pole", "4 Pole", "2 gleiche Pole", "2 gleiche Pole + 1",
                                        "PT2", "PT2 + 1 Pol"};
  std::mt19937_64 g(saat);
  std::uniform_real_distribution<double> u(0, 1);
  auto log_gleich = [&](double a, double b) { return static_cast<extended>(a * std::pow(b / a, u(g))); };
  auto abstand = [&] { return static_cast<extended>(1.5 + 2.5 * u(g)); };
  std::vector<fall> faelle;
  for (int n = 0; n < anzahl; ++n) {
    fall f;
    const int klasse = n % 8;
    f.klasse = klassen[klasse];
    f.s.k = log_gleich(0.1, 100) * (u(g) < 0.5 ? -1 : 1);
    extended t = log_gleich(0.3, 5);
    if (klasse < 4) {
      for (int i = 0; i <= klasse; ++i, t /= abstand()) f.s.t.push_back(t);
    } else if (klasse < 6) {
      f.s.t = {t, t};
      if (klasse == 5) f.s.t.push_back(t / abstand());
    } else {
      const extended d = static_cast<extended>(0.2 + 0.5 * u(g));
      if (klasse == 6) {
        f.s.paare = {{1 / t, d}};
      } else if (u(g) < 0.5) {
        f.s.t = {t};
        f.s.paare = {{abstand() / t, d}};
      } else {
        f.s.t = {t / abstand()};
        f.s.paare = {{1 / t, d}};
      }
    }
    std::vector<extended> zeiten = f.s.t;
    for (const paar& p : f.s.paare) zeiten.push_back(1 / p.wo);
    const extended tmax = *std::max_element(zeiten.begin(), zeiten.end());
    const extended tmin = *std::min_element(zeiten.begin(), zeiten.end());
    f.s.ttot = u(g) < 0.25 ? 0 : static_cast<extended>(0.05 + 1.95 * u(g)) * tmax;
    f.w_unten[0] = 0.05L / tmax;
    f.w_oben[0] = 20 / tmin;
    f.w_unten[1] = static_cast<extended>(1.5 + 1.5 * u(g)) / tmax;
    f.w_oben[1] = std::max(100 * f.w_unten[1], 20 / tmin);
    f.w_unten[2] = 1e-3L / tmax;
    f.w_oben[2] = 0.3L / tmax;
    auto totzeit = [&] { return f.s.ttot > 0 ? log_gleich(1e-10, 3 * static_cast<double>(f.s.ttot)) : 0; };
    auto mal = [&](extended k, auto faktor, bool totzeit_mal) {
      start st;
      st.k = k;
      for (const extended ti : f.s.t) st.t.push_back(ti * faktor());
      for (const paar& p : f.s.paare) {
        const extended fk = faktor();
        st.paare.push_back({p.wo / fk, fk == 1 ? p.d : 0.5L});
      }
      st.ttot = totzeit_mal ? 10 * f.s.ttot : totzeit();
      f.starts.push_back(st);
    };
    for (const extended k : {1.0L, -1.0L}) {
      mal(k, [] { return 1.0L; }, false);
      mal(k, [] { return 10.0L; }, k > 0);
      mal(k, [] { return 0.1L; }, false);
      mal(k, [&] { return log_gleich(0.33, 3); }, false);
    }
    faelle.push_back(f);
  }
  return faelle;
}

}  // namespace zadov::streuung
