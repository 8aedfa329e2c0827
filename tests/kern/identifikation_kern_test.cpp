// Preparing step-response data for the identification: smoothing, FIR low-pass filters, characteristic values.
// Reference values marked "scipy" come from identifikation_kern_referenz.py beside this file.
#include "identifikation/U5_Identifikation_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

// n points at equidistant times t0 .. t1 with values f(t).
Tesa_arbeitskopie reihe(std::int32_t n, extended t0, extended t1, const std::function<extended(extended)>& f) {
  Tesa_arbeitskopie d;
  d.anzahl = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    d.t[i] = t0 + (t1 - t0) * (i - 1) / (n - 1);
    d.y[i] = f(d.t[i]);
  }
  return d;
}

// Values at the point numbers 1 .. n.
Tesa_arbeitskopie folge(std::int32_t n, const std::function<extended(extended)>& f) { return reihe(n, 1, n, f); }

// The given values at the times 1, 2, ...
Tesa_arbeitskopie aus_werten(const std::vector<extended>& y) {
  const auto n = static_cast<std::int32_t>(y.size());
  return folge(n, [&](extended i) { return y[static_cast<std::size_t>(i) - 1]; });
}

// Unit-step response of K·Wo²/(s² + 2·D·Wo·s + Wo²), 0 < D < 1.
extended pt2_sprung(extended k, extended d, extended wo, extended t) {
  if (t <= 0) return 0;
  const extended wd = wo * std::sqrt(1 - d * d);
  return k * (1 - std::exp(-d * wo * t) * (std::cos(wd * t) + d / std::sqrt(1 - d * d) * std::sin(wd * t)));
}

// Unit-step response of K/(s·(1 + s·T)).
extended it1_sprung(extended k, extended tz, extended t) { return k * (t - tz * (1 - std::exp(-t / tz))); }

std::vector<extended> werte(const Tesa_arbeitskopie& d) {
  std::vector<extended> w;
  for (std::int32_t i = 1; i <= d.anzahl; ++i) w.push_back(d.y[i]);
  return w;
}

// ---------------------------------------------------------------------------------------------------------
// Smoothing
// ---------------------------------------------------------------------------------------------------------

// A least-squares cubic over five points reproduces every cubic: with integer data the sums are exact and the
// division by 35 or 70 is exact, so the result must be identical, at the interior and at both ends.
TEST(DatenGlaetten, KubischeFolgenBleibenExakt) {
  struct fall {
    std::int32_t n;
    std::uint16_t durchgaenge;
    std::function<extended(extended)> f;
  };
  const std::vector<fall> faelle = {
      {5, 1, [](extended i) { return i * i * i; }},
      {6, 3, [](extended i) { return -2 * i * i * i + 7 * i * i - 5 * i + 11; }},
      {51, 300, [](extended i) { return i * i * i - 40 * i * i + 3; }},
      {701, 300, [](extended i) { return -i * i * i + 900 * i * i - 12345; }},
      {701, 50, [](extended i) { return 4 * i - 1000; }},
  };
  for (const auto& c : faelle) {
    Tesa_arbeitskopie d = folge(c.n, c.f);
    const std::vector<extended> vorher = werte(d);
    ASSERT_TRUE(daten_glaetten(c.durchgaenge, d));
    EXPECT_EQ(d.anzahl, c.n);
    EXPECT_EQ(werte(d), vorher) << "n = " << c.n;
  }
}

// i⁴ has the fourth difference 24 everywhere, so one pass moves each point by its formula's multiple of it
// (hand derivation from the weights): first point -24/70, second +48/35, interior -72/35, mirrored at the end.
TEST(DatenGlaetten, ViertePotenzZeigtJedeFormel) {
  const std::int32_t n = 9;
  Tesa_arbeitskopie d = folge(n, [](extended i) { return i * i * i * i; });
  ASSERT_TRUE(daten_glaetten(1, d));
  for (std::int32_t i = 1; i <= n; ++i) {
    const extended x = std::pow(static_cast<extended>(i), 4);
    const extended erwartet = (i == 1 || i == n)       ? x - 24.0L / 70
                              : (i == 2 || i == n - 1) ? x + 48.0L / 35
                                                       : x - 72.0L / 35;
    EXPECT_NEAR(static_cast<double>(d.y[i]), static_cast<double>(erwartet), 1e-12) << "i = " << i;
  }
}

TEST(DatenGlaetten, NullDurchgaengeUndZuWenigePunkte) {
  meldungs_rekorder_aktiv r;
  std::mt19937 zufall(7);
  std::uniform_real_distribution<double> gleich(-1, 1);
  Tesa_arbeitskopie d = folge(51, [&](extended) { return gleich(zufall); });
  const std::vector<extended> vorher = werte(d);
  EXPECT_TRUE(daten_glaetten(0, d));
  EXPECT_EQ(werte(d), vorher);
  EXPECT_TRUE(r.rekorder.eintraege.empty());

  d.anzahl = 4;
  EXPECT_FALSE(daten_glaetten(50, d));
  d.anzahl = 51;
  EXPECT_EQ(werte(d), vorher);
  ASSERT_EQ(r.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(r.rekorder.eintraege[0].art, meldung_art::fehler);
  EXPECT_NE(r.rekorder.eintraege[0].text.find(" 4 Punkte"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------------------
// FIR filters
// ---------------------------------------------------------------------------------------------------------

// The taps as stored (with the divisors): order, symmetry, their sum and the stopband from the frequency
// response |sum h[j]·e^(-i·w·j)| on the grid of the reference script (scipy: sum and largest stopband dB).
TEST(FirFilter, KoeffizientenUndSperrbereich) {
  struct referenz {
    int nr;
    double summe, sperr_db;
  };
  const referenz scipy[] = {{1, 1.000010614275, -60.400098},
                            {2, 1.000014937162, -60.935234},
                            {3, 1.000061642565, -66.621687},
                            {4, 1.000051145000, -68.407831},
                            {5, 1.000113607000, -68.395980}};
  const int ordnung[] = {0, 68, 34, 24, 18, 14};

  const Tfir_filter f0 = fir_filter(0);
  EXPECT_EQ(f0.ordnung, 0);
  EXPECT_EQ(f0.h[0], 1.0);
  for (const auto& s : scipy) {
    const Tfir_filter f = fir_filter(s.nr);
    EXPECT_EQ(f.ordnung, ordnung[s.nr]);
    EXPECT_EQ(f.halbe, f.ordnung / 2);
    double summe = 0;
    for (int j = 0; j <= fir_ordnung_max; ++j) {
      if (j > f.ordnung) {
        EXPECT_EQ(f.h[j], 0.0) << "filter " << s.nr << " j " << j;
        continue;
      }
      EXPECT_EQ(f.h[j], f.h[f.ordnung - j]);
      summe += f.h[j];
    }
    EXPECT_NEAR(summe, s.summe, 1e-11) << "filter " << s.nr;

    double groesste = -1e9;
    for (int k = 0; k <= 20000; ++k) {
      const double w = std::numbers::pi * k / 20000;
      if (w / (2 * std::numbers::pi) < 0.05 * s.nr) continue;
      double re = 0, im = 0;
      for (int j = 0; j <= f.ordnung; ++j) {
        re += f.h[j] * std::cos(w * j);
        im -= f.h[j] * std::sin(w * j);
      }
      groesste = std::max(groesste, 10 * std::log10(re * re + im * im));
    }
    EXPECT_LT(groesste, -60.0) << "filter " << s.nr;
    EXPECT_NEAR(groesste, s.sperr_db, 1e-4) << "filter " << s.nr;
  }
}

// A constant stays exactly constant under every filter, whatever the gain of the taps; filter 0 changes
// neither values nor count; every other filter shortens by K.
TEST(FirFiltern, KonstanteUndAnzahl) {
  struct fall {
    int nr;
    std::int32_t n, rest;
  };
  const fall faelle[] = {{0, 701, 701}, {1, 701, 667}, {1, 51, 17}, {1, 39, 5}, {2, 51, 34},
                         {3, 51, 39},   {4, 701, 692}, {5, 51, 44}, {5, 12, 5}};
  for (const auto& c : faelle) {
    Tesa_arbeitskopie d = folge(c.n, [](extended) { return -3.7L; });
    ASSERT_TRUE(fir_filtern(c.nr, d)) << "filter " << c.nr << " n " << c.n;
    EXPECT_EQ(d.anzahl, c.rest);
    EXPECT_EQ(werte(d), std::vector<extended>(static_cast<std::size_t>(c.rest), -3.7L));
  }

  std::mt19937 zufall(3);
  std::uniform_real_distribution<double> gleich(-1, 1);
  Tesa_arbeitskopie d = folge(701, [&](extended) { return gleich(zufall); });
  const Tesa_arbeitskopie vorher = d;
  ASSERT_TRUE(fir_filtern(0, d));
  EXPECT_EQ(d.anzahl, 701);
  EXPECT_EQ(d.y, vorher.y);
  EXPECT_EQ(d.t, vorher.t);
}

// The whole filtering against scipy's lfilter on the data less their first value, moved back by K: filter 1
// on 51 points (shorter than its order 68) and filter 5.
TEST(FirFiltern, GegenScipyAuchKuerzerAlsDieOrdnung) {
  const std::vector<double> filter1 = {3.0468997546633103, 3.1365183081897769, 3.2304698117678212, 3.327995557856533,
                                       3.4282673464980418, 3.5304053454836515, 3.6334974994111713, 3.7366199158093063,
                                       3.8388576636090832, 3.9393251641303082, 4.0371854402791252, 4.1316681739138374,
                                       4.2220845828257625, 4.3078409440276193, 4.3884474604701325, 4.4635250736617857,
                                       4.5328084902212105};
  const std::vector<double> filter5 = {
      2.6655647365334953, 2.9127304025989811, 3.2153661416479,    3.5163570587987296, 3.7657977691084237,
      3.9397327325336695, 4.0400730068461934, 4.082686198151686,  4.0863863234540148, 4.0687482099082031,
      4.0460425881319839, 4.0334143468409751, 4.0434131314570276, 4.0847863960823716, 4.1616705086282924,
      4.2732713677958021, 4.4140718188973516, 4.5745449123039599, 4.7422961414580502, 4.9035103780242153,
      5.0445455070260072, 5.1534984635713945, 5.2215722771714876, 5.2440945178786311, 5.2210758100834038,
      5.1572476200119581, 5.0615757665428305, 4.9463037489234107, 4.8256316823910348, 4.7141766914349077,
      4.6253846196905348, 4.5700682313823151, 4.5552331159335209, 4.5833208014112525, 4.6519526237225435,
      4.7542027458797369, 4.8793704463309275, 5.0141668122445395, 5.1441853353010139, 5.2554946378425527,
      5.3361780982738161, 5.377650977815855,  5.3756101337425974, 5.3305118416606341};
  const auto x = [](extended i) { return 2 + 3 * (1 - std::exp(-i / 8)) + 0.4L * std::sin(i / 3); };
  for (const auto& [nr, scipy] : {std::pair{1, filter1}, std::pair{5, filter5}}) {
    Tesa_arbeitskopie d = folge(51, x);
    ASSERT_TRUE(fir_filtern(nr, d));
    ASSERT_EQ(static_cast<std::size_t>(d.anzahl), scipy.size());
    for (std::int32_t i = 1; i <= d.anzahl; ++i)
      EXPECT_NEAR(static_cast<double>(d.y[i]), scipy[static_cast<std::size_t>(i - 1)], 1e-14)
          << "filter " << nr << " i " << i;
  }
}

// A symmetric filter passes a ramp without delay once its window lies inside the data: sum h[j]·(K - j) = 0,
// so y[i] - x1 = g·(x[i] - x1) with g the taps' sum. A sine at 0.3 of the sampling frequency lies in every
// stopband: what is left of it is below -60 dB.
TEST(FirFiltern, RampeOhneVerzugSinusImSperrbereich) {
  for (int nr = 1; nr <= 5; ++nr) {
    const Tfir_filter f = fir_filter(nr);
    double g = 0;
    for (int j = 0; j <= f.ordnung; ++j) g += f.h[j];

    Tesa_arbeitskopie rampe = folge(301, [](extended i) { return 5 + 0.25L * i; });
    ASSERT_TRUE(fir_filtern(nr, rampe));
    for (std::int32_t i = f.halbe + 1; i <= 301 - f.halbe; ++i)
      EXPECT_NEAR(static_cast<double>(rampe.y[i]), 5.25 + g * 0.25 * (i - 1), 1e-12) << "filter " << nr;

    Tesa_arbeitskopie sinus = folge(301, [](extended i) { return std::sin(2 * pi * 0.3L * i); });
    ASSERT_TRUE(fir_filtern(nr, sinus));
    const extended y1 = std::sin(2 * pi * 0.3L);
    for (std::int32_t i = f.halbe + 1; i <= 301 - f.halbe; ++i)
      EXPECT_LT(std::fabs(static_cast<double>(sinus.y[i] - y1 + y1 * g)), 1e-3) << "filter " << nr << " i " << i;
  }
}

TEST(FirFiltern, ZuKurzeDatenWerdenAbgewiesen) {
  struct fall {
    int nr;
    std::int32_t n;
    const char* nennt;
  };
  const fall faelle[] = {{1, 38, "Filter Nummer 1 "}, {2, 21, "Filter Nummer 2 "}, {5, 11, "Filter Nummer 5 "},
                         {0, 4, " 4 Punkte"},         {6, 51, "Nummer 6 "},        {-1, 51, "Nummer -1 "}};
  for (const auto& c : faelle) {
    meldungs_rekorder_aktiv r;
    Tesa_arbeitskopie d = folge(c.n, [](extended i) { return i * i; });
    const Tesa_arbeitskopie vorher = d;
    EXPECT_FALSE(fir_filtern(c.nr, d)) << c.nennt;
    EXPECT_EQ(d.anzahl, c.n);
    EXPECT_EQ(d.y, vorher.y);
    ASSERT_EQ(r.rekorder.eintraege.size(), 1u) << c.nennt;
    EXPECT_NE(r.rekorder.eintraege[0].text.find(c.nennt), std::string::npos) << r.rekorder.eintraege[0].text;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Characteristic values
// ---------------------------------------------------------------------------------------------------------

void erwarte_nahe(extended ist, extended soll, extended relativ, const std::string& was) {
  EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), static_cast<double>(std::fabs(soll) * relativ))
      << was;
}

// Sampled PT2 step responses: D and Wo back within 1 %, the overshoot exp(-π·D/sqrt(1 - D²)) within 1 %,
// rising and falling alike, with the rise starting later than the data (dead time) or data not starting at 0,
// and an offset that the shift removes.
TEST(SignalKennwerte, Pt2Sprungantworten) {
  struct fall {
    const char* name;
    extended k, d, wo, versatz, t0, t1, totzeit;
  };
  const extended d20 = std::log(5.0L) / std::sqrt(std::log(5.0L) * std::log(5.0L) + pi * pi);  // ü = 0.2
  const fall faelle[] = {
      {"steigend", 1, 0.25L, 1.5L, 0, 0, 20, 0},
      {"fallend", -2, 0.25L, 1.5L, 0, 0, 20, 0},
      {"mit Versatz", 0.8L, 0.25L, 1.5L, 3, 0, 20, 0},
      {"Totzeit", 1, 0.25L, 1.5L, 0, 0, 20, 2},
      {"fallend mit Totzeit", -1, 0.25L, 1.5L, -1, 0, 20, 2},
      {"Daten ab t = 5", 1.5L, 0.25L, 1.5L, 0, 5, 25, 5},
      {"20 % Überschwingen", 1, d20, 0.8L, 0, 0, 40, 0},
      {"schwach gedämpft", 2, 0.1L, 2, 0, 0, 50, 0},
  };
  for (const auto& c : faelle) {
    meldungs_rekorder_aktiv r;
    Tesa_arbeitskopie d =
        reihe(701, c.t0, c.t1, [&](extended t) { return c.versatz + pt2_sprung(c.k, c.d, c.wo, t - c.totzeit); });
    const Tesa_arbeitskopie vorher = d;
    const auto kw = signal_kennwerte_ermitteln(d);
    ASSERT_TRUE(kw) << c.name;
    EXPECT_TRUE(r.rekorder.eintraege.empty());
    const extended ue = std::exp(-pi * c.d / std::sqrt(1 - c.d * c.d));
    erwarte_nahe(kw->endwert, c.k, 1e-3, std::string(c.name) + ": Endwert");
    erwarte_nahe(kw->ueberschwingen, ue, 1e-2, std::string(c.name) + ": Überschwingen");
    erwarte_nahe(kw->pt2_d, c.d, 1e-2, std::string(c.name) + ": D");
    erwarte_nahe(kw->pt2_wo, c.wo, 1e-2, std::string(c.name) + ": Wo");
    EXPECT_EQ(signal_info_art(*kw), Tsignal_info::ueberschwingen) << c.name;

    // The shift: every value less the first, the range of the shifted values, the globals.
    EXPECT_EQ(d.y[1], 0);
    for (std::int32_t i = 1; i <= 701; ++i) ASSERT_EQ(d.y[i], vorher.y[i] - vorher.y[1]) << c.name;
    const extended spitze = c.k * (1 + ue);
    erwarte_nahe(c.k > 0 ? kw->wert_max : kw->wert_min, spitze, 1e-3, std::string(c.name) + ": Spitze");
    EXPECT_EQ(wert_min, kw->wert_min);
    EXPECT_EQ(wert_max, kw->wert_max);
    EXPECT_EQ(signal_endwert, kw->endwert);
    EXPECT_EQ(signal_ueberschwingen, kw->ueberschwingen);
    EXPECT_EQ(signal_pt2_d, kw->pt2_d);
    EXPECT_EQ(signal_pt2_wo, kw->pt2_wo);
    EXPECT_EQ(signal_steigung, kw->steigung);
  }
}

// A response with an I-part rises (or falls) linearly at the end: the rising branch, and the slope is the
// difference quotient over the last five points of the closed form K·(t - T·(1 - e^(-t/T))).
TEST(SignalKennwerte, IAnteilSteigtAmEnde) {
  for (const extended k : {0.5L, -0.5L}) {
    const extended tz = 2;
    Tesa_arbeitskopie d = reihe(701, 0, 50, [&](extended t) { return it1_sprung(k, tz, t); });
    const auto kw = signal_kennwerte_ermitteln(d);
    ASSERT_TRUE(kw);
    const extended dt = 50.0L / 700;
    const extended steigung = (it1_sprung(k, tz, 50) - it1_sprung(k, tz, 50 - 4 * dt)) / (4 * dt);
    erwarte_nahe(kw->steigung, steigung, 1e-12, "Steigung");
    erwarte_nahe(kw->endwert, it1_sprung(k, tz, 50), 1e-15, "Endwert");
    EXPECT_EQ(kw->ueberschwingen, 0);
    EXPECT_EQ(kw->pt2_d, 0);
    EXPECT_EQ(kw->pt2_wo, 0);
    EXPECT_EQ(signal_info_art(*kw), Tsignal_info::ansteigend);
  }
}

// The decided edge cases, none of which may give a NaN or an infinity.
TEST(SignalKennwerte, Randfaelle) {
  struct fall {
    const char* name;
    std::function<Tesa_arbeitskopie()> daten;
    std::function<void(Tesa_arbeitskopie&)> vorbereiten;
    std::int32_t anzahl;
    extended endwert, ueberschwingen, d, wo;
    Tsignal_info info;
  };
  // A pulse that ends exactly at its start value 5.
  const auto puls = [] {
    return reihe(101, 0, 10, [](extended t) { return t < 6 ? 5 + std::sin(pi * t / 6) : 5.0L; });
  };
  const auto flach = [] { return reihe(701, 0, 30, [](extended) { return 2.5L; }); };
  const auto pt1 = [] { return reihe(701, 0, 30, [](extended t) { return 3 * (1 - std::exp(-t / 2)); }); };
  const auto keins = [](Tesa_arbeitskopie&) {};
  const fall faelle[] = {
      {"Endwert 0", puls, keins, 101, 0, 0, 0, 0, Tsignal_info::keine_angaben},
      {"Endwert 0 steigt am Ende",
       [] { return reihe(51, 0, 5, [](extended t) { return t < 4 ? -t * (4 - t) : t - 4 - 1; }); }, keins, 51, 0, 0, 0,
       0, Tsignal_info::keine_angaben},
      {"flach, 300 Glättungen, Filter 1", flach,
       [](Tesa_arbeitskopie& d) {
         ASSERT_TRUE(daten_glaetten(300, d));
         ASSERT_TRUE(fir_filtern(1, d));
       },
       667, 0, 0, 0, 0, Tsignal_info::keine_angaben},
      {"PT1 ohne Überschwingen", pt1, keins, 701, 3 * (1 - std::exp(-15.0L)), 0, 0, 0, Tsignal_info::keine_angaben},
      {"Überschwingen 200 %", [] { return aus_werten({0, 3, 1, 1, 1, 1}); }, keins, 6, 1, 2, 0, 0,
       Tsignal_info::ueberschwingen_ohne_pt2},
      {"Überschwingen genau 100 %", [] { return aus_werten({0, -1, -4, -2, -2, -2, -2, -2}); }, keins, 8, -2, 1, 0,
       0, Tsignal_info::ueberschwingen_ohne_pt2},
  };
  for (const auto& c : faelle) {
    meldungs_rekorder_aktiv r;
    Tesa_arbeitskopie d = c.daten();
    c.vorbereiten(d);
    ASSERT_EQ(d.anzahl, c.anzahl) << c.name;
    const auto kw = signal_kennwerte_ermitteln(d);
    ASSERT_TRUE(kw) << c.name;
    EXPECT_TRUE(r.rekorder.eintraege.empty()) << c.name;
    for (const extended w :
         {kw->endwert, kw->ueberschwingen, kw->pt2_d, kw->pt2_wo, kw->steigung, kw->wert_min, kw->wert_max})
      EXPECT_TRUE(std::isfinite(w)) << c.name;
    EXPECT_NEAR(static_cast<double>(kw->endwert), static_cast<double>(c.endwert), 1e-15) << c.name;
    EXPECT_EQ(kw->ueberschwingen, c.ueberschwingen) << c.name;
    EXPECT_EQ(kw->pt2_d, c.d) << c.name;
    EXPECT_EQ(kw->pt2_wo, c.wo) << c.name;
    EXPECT_EQ(signal_info_art(*kw), c.info) << c.name;
  }
}

// The rising branch needs |slope| above |final value|/(10·duration); a final value of 0 never shows values.
TEST(SignalKennwerte, InfoArtGrenzen) {
  struct fall {
    extended endwert, ueberschwingen, steigung, dauer;
    Tsignal_info info;
  };
  const fall faelle[] = {
      {2, 0, 0.101L, 2, Tsignal_info::ansteigend},      {2, 0, 0.099L, 2, Tsignal_info::keine_angaben},
      {-2, 0, -0.101L, 2, Tsignal_info::ansteigend},    {-2, 0, 0.101L, 2, Tsignal_info::ansteigend},
      {-2, 0, -0.099L, 2, Tsignal_info::keine_angaben}, {0, 0, 5, 2, Tsignal_info::keine_angaben},
      {1, 0.3L, 5, 2, Tsignal_info::ueberschwingen},    {1, 1, 0, 2, Tsignal_info::ueberschwingen_ohne_pt2},
  };
  for (const auto& c : faelle) {
    Tsignal_kennwerte k;
    k.endwert = c.endwert;
    k.ueberschwingen = c.ueberschwingen;
    k.steigung = c.steigung;
    k.dauer = c.dauer;
    EXPECT_EQ(signal_info_art(k), c.info) << static_cast<double>(c.endwert) << " " << static_cast<double>(c.steigung);
  }
}

// Refused data: a box, the values unchanged, the globals cleared.
TEST(SignalKennwerte, AbgewieseneDaten) {
  struct fall {
    const char* name;
    std::function<void(Tesa_arbeitskopie&)> verderben;
    const char* text;
  };
  const fall faelle[] = {
      {"Zeit steht", [](Tesa_arbeitskopie& d) { d.t[40] = d.t[39]; }, "Punkt 40 nicht zu"},
      {"Zeit fällt am Ende", [](Tesa_arbeitskopie& d) { d.t[51] = d.t[47]; }, "Punkt 51 nicht zu"},
      {"NaN", [](Tesa_arbeitskopie& d) { d.y[7] = std::nanl(""); }, "Datenpunkt 7 "},
      {"unendlich", [](Tesa_arbeitskopie& d) { d.t[9] = INFINITY; }, "Datenpunkt 9 "},
      {"zu groß", [](Tesa_arbeitskopie& d) { d.y[3] = 1e1200L; }, "Datenpunkt 3 "},
      {"4 Punkte", [](Tesa_arbeitskopie& d) { d.anzahl = 4; }, " 4 Punkte"},
      {"702 Punkte", [](Tesa_arbeitskopie& d) { d.anzahl = 702; }, " 702 Punkte"},
  };
  for (const auto& c : faelle) {
    meldungs_rekorder_aktiv r;
    Tesa_arbeitskopie d = reihe(51, 0, 10, [](extended t) { return 1 + pt2_sprung(1, 0.3L, 2, t); });
    c.verderben(d);
    const Tesa_arbeitskopie vorher = d;
    signal_endwert = signal_steigung = signal_pt2_wo = 7;
    EXPECT_FALSE(signal_kennwerte_ermitteln(d)) << c.name;
    EXPECT_EQ(signal_endwert, 0);
    EXPECT_EQ(signal_steigung, 0);
    EXPECT_EQ(signal_pt2_wo, 0);
    for (std::int32_t i = 1; i <= 51; ++i) EXPECT_TRUE(d.y[i] == vorher.y[i] || std::isnan(d.y[i])) << c.name;
    ASSERT_EQ(r.rekorder.eintraege.size(), 1u) << c.name;
    EXPECT_NE(r.rekorder.eintraege[0].text.find(c.text), std::string::npos) << r.rekorder.eintraege[0].text;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Hostile data
// ---------------------------------------------------------------------------------------------------------

// A PT2 step response with uniform noise and coarse quantisation, as the data generation writes it, through
// every chain of smoothing and filter. Smoothing keeps each value within the data's range widened by the
// largest negative row sum a of its operator (scipy: 0.372379 for 50 passes, 0.634843 for 300), since its rows
// sum to 1; the filter keeps y - y1 within P·[L, U] - N·[U, L], with P and N the sums of its positive and
// negative taps and [L, U] the range of x - x1. The characteristic values stay finite.
TEST(HostileDaten, RauschenUndQuantisierungBleibenImBereich) {
  std::mt19937 zufall(49);
  std::uniform_real_distribution<double> gleich(0, 1);
  const extended stufe = 10.0L / 128;  // 8 bits with sign over 10
  const Tesa_arbeitskopie roh = reihe(701, 0, 30, [&](extended t) {
    const extended y = pt2_sprung(1, 0.3L, 1.2L, t) + (gleich(zufall) - 0.5) * 2 * 0.05;
    return stufe * std::nearbyint(y / stufe);
  });
  const auto bereich = [](const Tesa_arbeitskopie& d) {
    extended lo = d.y[1], hi = d.y[1];
    for (std::int32_t i = 1; i <= d.anzahl; ++i) lo = std::min(lo, d.y[i]), hi = std::max(hi, d.y[i]);
    return std::pair{lo, hi};
  };
  const auto [lo0, hi0] = bereich(roh);
  struct glaettung {
    std::uint16_t durchgaenge;
    extended a;
  };
  for (const glaettung g : {glaettung{0, 0}, glaettung{50, 0.372379L}, glaettung{300, 0.634843L}}) {
    for (int nr = 0; nr <= 5; ++nr) {
      meldungs_rekorder_aktiv r;
      Tesa_arbeitskopie d = roh;
      ASSERT_TRUE(daten_glaetten(g.durchgaenge, d));
      const extended spanne = hi0 - lo0;
      const extended lo1 = lo0 - g.a * spanne - 1e-15L, hi1 = hi0 + g.a * spanne + 1e-15L;
      const auto [lo, hi] = bereich(d);
      EXPECT_GE(lo, lo1) << g.durchgaenge;
      EXPECT_LE(hi, hi1) << g.durchgaenge;

      const Tfir_filter f = fir_filter(nr);
      extended p = 0, n = 0;
      for (int j = 0; j <= f.ordnung; ++j) (f.h[j] > 0 ? p : n) += std::fabs(static_cast<extended>(f.h[j]));
      const extended x1 = d.y[1];
      const extended l = lo1 - x1, u = hi1 - x1;
      ASSERT_TRUE(fir_filtern(nr, d));
      const auto [lo2, hi2] = bereich(d);
      EXPECT_GE(lo2, x1 + p * l - n * u - 1e-15L) << g.durchgaenge << " filter " << nr;
      EXPECT_LE(hi2, x1 + p * u - n * l + 1e-15L) << g.durchgaenge << " filter " << nr;

      const auto kw = signal_kennwerte_ermitteln(d);
      ASSERT_TRUE(kw);
      for (const extended w : {kw->endwert, kw->ueberschwingen, kw->pt2_d, kw->pt2_wo, kw->steigung})
        EXPECT_TRUE(std::isfinite(w)) << g.durchgaenge << " filter " << nr;
      EXPECT_TRUE(r.rekorder.eintraege.empty());
    }
  }
}

// A constant signal stays constant through every chain; its information text is "KEINE ANGABEN".
TEST(HostileDaten, KonstantesSignal) {
  for (const std::uint16_t durchgaenge : {0, 50, 300}) {
    for (int nr = 0; nr <= 5; ++nr) {
      Tesa_arbeitskopie d = reihe(51, 0, 5, [](extended) { return 0.1L; });
      ASSERT_TRUE(daten_glaetten(durchgaenge, d));
      ASSERT_TRUE(fir_filtern(nr, d));
      EXPECT_EQ(werte(d), std::vector<extended>(static_cast<std::size_t>(d.anzahl), 0.1L));
      const auto kw = signal_kennwerte_ermitteln(d);
      ASSERT_TRUE(kw);
      EXPECT_EQ(werte(d), std::vector<extended>(static_cast<std::size_t>(d.anzahl), 0.0L));
      EXPECT_EQ(kw->endwert, 0);
      EXPECT_EQ(kw->ueberschwingen, 0);
      EXPECT_EQ(kw->pt2_d, 0);
      EXPECT_EQ(kw->pt2_wo, 0);
      EXPECT_EQ(kw->steigung, 0);
      EXPECT_EQ(kw->wert_min, 0);
      EXPECT_EQ(kw->wert_max, 0);
      EXPECT_EQ(signal_info_art(*kw), Tsignal_info::keine_angaben);
    }
  }
}

}  // namespace
