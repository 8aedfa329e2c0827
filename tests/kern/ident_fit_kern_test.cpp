// The identification fit on exact, noisy and unfittable data: recovered parameters, progress, stop, values.
#include "identifikation/U5_Identifikation_fit_kern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "identifikation/U5_Erstellen_kern.h"
#include "identifikation/U5_Identifikation_kern.h"
#include "ident_fit_streuung.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/ident_modelle.h"

using namespace zadov;

namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

Tesa_arbeitskopie esa_daten(std::int32_t n, extended t0, extended t1, const std::function<extended(extended)>& f) {
  Tesa_arbeitskopie d;
  d.anzahl = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    d.t[i] = t0 + (t1 - t0) * (i - 1) / (n - 1);
    d.y[i] = f(d.t[i]);
  }
  return d;
}

// Step response of K/((1 + s·T1)(1 + s·T2))·e^(−s·Ttot).
std::function<extended(extended)> zwei_pole(extended K, extended T1, extended T2, extended ttot = 0) {
  return [=](extended t) {
    const extended u = t - ttot;
    return u < 0 ? 0 : K * (1 - (T1 * std::exp(-u / T1) - T2 * std::exp(-u / T2)) / (T1 - T2));
  };
}

Tident_modell zwei_pol_modell(extended K, extended T1, extended T2, extended ttot = 0) {
  Tident_modell m;
  m.ident_k = K;
  m.ident_anz_t_pol = 2;
  m.ident_t_pol[1] = T1;
  m.ident_t_pol[2] = T2;
  m.ident_ttot = ttot;
  return m;
}

void relativ_nahe(extended ist, extended soll, extended anteil, const char* was) {
  EXPECT_LE(std::fabs(ist - soll), anteil * std::fabs(soll)) << was << ": " << static_cast<double>(ist);
}

bool alles_endlich(const Tident_modell& m) {
  bool ok = std::isfinite(m.ident_k) && std::isfinite(m.ident_ttot);
  for (long i = 1; i <= 4; ++i)
    ok = ok && std::isfinite(m.ident_t_null[i]) && std::isfinite(m.ident_t_pol[i]) && std::isfinite(m.ident_wo_null[i]) &&
         std::isfinite(m.ident_wo_pol[i]) && std::isfinite(m.ident_d_null[i]) && std::isfinite(m.ident_d_pol[i]);
  return ok;
}

TEST(IdentFitEsa, ZweiPoleAusExaktenDaten) {
  const Tesa_arbeitskopie d = esa_daten(701, 0, 30, zwei_pole(1.5L, 0.5L, 2));
  // From T 0.25 and 4, and from a start whose second time constant is negative (stored positive afterwards).
  for (const extended t2_start : {4.0L, -4.0L}) {
    SCOPED_TRACE(static_cast<double>(t2_start));
    meldungs_rekorder_aktiv aufnahme;
    Tident_modell m = zwei_pol_modell(1, 0.25L, t2_start);
    Tkurven_zeile y{};
    int meldungen = 0;
    std::vector<int> laeufe;
    std::vector<std::uint16_t> aufrufe_je_lauf;
    std::vector<extended> bestwerte;
    Tident_rueckmeldung r;
    r.fortschritt = [&](int lauf, extended wert) {
      laeufe.push_back(lauf), ++meldungen;
      aufrufe_je_lauf.push_back(opt_aufrufe);
      bestwerte.push_back(wert);
    };
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y, r);
    ASSERT_TRUE(e.ok);
    EXPECT_FALSE(e.gestoppt);
    EXPECT_EQ(e.laeufe, 10);
    EXPECT_EQ(laeufe, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    relativ_nahe(m.ident_k, 1.5L, 0.005L, "K");
    const extended t_klein = std::min(m.ident_t_pol[1], m.ident_t_pol[2]);
    const extended t_gross = std::max(m.ident_t_pol[1], m.ident_t_pol[2]);
    relativ_nahe(t_klein, 0.5L, 0.01L, "T klein");
    relativ_nahe(t_gross, 2, 0.01L, "T gross");
    EXPECT_GT(m.ident_t_pol[1], 0);
    EXPECT_GT(m.ident_t_pol[2], 0);
    EXPECT_LT(e.wert_nachher, e.wert_vorher);
    EXPECT_LE(e.aufrufe_simplex, ident_simplex_hoechstens(3));
    // The counts: the whole fit is the start and the final evaluation plus every run's and the simplex
    // search's; the report's count and start value are the tenth run's, which starts from the ninth run's
    // best point.
    std::uint32_t summe_laeufe = 0;
    for (const std::uint16_t a : aufrufe_je_lauf) {
      EXPECT_LE(a, 1 + 28 * 3);
      summe_laeufe += a;
    }
    EXPECT_EQ(e.aufrufe, summe_laeufe + e.aufrufe_simplex + 2);
    ASSERT_EQ(bestwerte.size(), 10u);
    EXPECT_EQ(e.aufrufe_letzter_lauf, aufrufe_je_lauf.back());
    EXPECT_EQ(opt_aufrufe, aufrufe_je_lauf.back());
    EXPECT_EQ(e.wert_start_letzter_lauf, bestwerte[8]);
    EXPECT_EQ(opt_wert_start, bestwerte[8]);
    // The values after are those of the stored model: its response is the returned row.
    Tident_vektor v = uefkt_in_vektor(m);
    Tkurven_zeile y2{};
    ASSERT_TRUE(ident_sprungantwort(m, v, d, y2).ok());
    extended summe = 0, abw = 0;
    // The returned row is that response plus the fitted start level.
    EXPECT_LT(std::fabs(e.versatz), 1e-9L);
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      EXPECT_EQ(y2[k] + e.versatz, y[k]);
      summe += (y[k] - d.y[k]) * (y[k] - d.y[k]);
      abw = std::max(abw, std::fabs(y[k] - d.y[k]));
    }
    EXPECT_EQ(e.wert_nachher, summe);
    EXPECT_EQ(ident_abw_esa_nachher, abw);
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  }
}

// Exact data of 1.5/((1 + 0.5s)(1 + 2s)) on 0 … 30 (701 points): from every start the fit ends at the
// exact parameters, the optimum (value 0) of its objective; the ten runs alone stopped short from many of them
// (from K 1, T 1 and 4 at 0.286 and 2.241).
TEST(IdentFitEsa, ExakteDatenVonVerschiedenenStarts) {
  const Tesa_arbeitskopie d = esa_daten(701, 0, 30, zwei_pole(1.5L, 0.5L, 2));
  const struct {
    extended k, t1, t2;
  } starts[] = {{1, 1, 4}, {1, 0.1L, 10}, {3, 3, 0.2L}, {3, 0.1L, 10}, {0.5L, 0.25L, 4}, {3, 1, 4}, {0.5L, 5, 6}, {1, 1, 1.5L}};
  for (const auto& st : starts) {
    SCOPED_TRACE(testing::Message() << "K " << static_cast<double>(st.k) << ", T " << static_cast<double>(st.t1) << ", "
                                    << static_cast<double>(st.t2));
    Tident_modell m = zwei_pol_modell(st.k, st.t1, st.t2);
    Tkurven_zeile y{};
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
    ASSERT_TRUE(e.ok);
    relativ_nahe(m.ident_k, 1.5L, 1e-6L, "K");
    relativ_nahe(std::min(m.ident_t_pol[1], m.ident_t_pol[2]), 0.5L, 1e-6L, "T klein");
    relativ_nahe(std::max(m.ident_t_pol[1], m.ident_t_pol[2]), 2, 1e-6L, "T gross");
  }
}

// Noisy data as the window prepares them: 1.5/((1 + 2s)(1 + 0.5s)) on 0 … 30 (701 points), uniform noise
// ±0.1, 10 bit with Y max 5, 50 smoothing passes, filter 2, the shift to a start at 0. The shift takes the
// first processed sample, which keeps most of its noise (the smoothing's end formula hardly smooths, the
// filter counts the samples before the start as that value); the fit finds the start level with the model.
// Over 20 fixed seeds the rms gain error is then at the level of the processed data's own noise, measured
// against the exact response in the tail (t ≥ 10), where the gain alone decides the level (1.1 times it;
// the start level cannot be known better from data whose early part all carries the first sample's noise);
// taking the first sample as the level gave twice that noise, correlated −0.99 with the sample.
TEST(IdentFitEsa, StartpegelVerrauschterDaten) {
  meldungs_rekorder_aktiv aufnahme;
  const auto exakt = zwei_pole(1.5L, 2, 0.5L);
  extended fehler_quadrate = 0, rausch_quadrate = 0;
  std::int32_t rausch_punkte = 0;
  std::vector<extended> fehler, erster_wert;
  for (std::uint64_t saat = 1; saat <= 20; ++saat) {
    zufall_setzen(saat);
    Tesa_arbeitskopie d = esa_daten(701, 0, 30, [&](extended t) {
      const extended q = quant_stufe_berechnen(10, 5);
      const extended y = std::clamp(exakt(t) + (zufall() - 0.5L) * 0.2L, quant_ymin_berechnen(10, 5), extended{5});
      return std::nearbyint(y / q) * q;
    });
    ASSERT_TRUE(daten_glaetten(50, d));
    ASSERT_TRUE(fir_filtern(2, d));
    for (std::int32_t k = 1; k <= d.anzahl; ++k) {
      if (d.t[k] < 10) continue;
      const extended r = d.y[k] - exakt(d.t[k]);
      rausch_quadrate += r * r;
      ++rausch_punkte;
    }
    erster_wert.push_back(d.y[1] - exakt(d.t[1]));
    ASSERT_TRUE(signal_kennwerte_ermitteln(d).has_value());
    Tident_modell m = zwei_pol_modell(1, 1, 4);
    Tkurven_zeile y{};
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
    ASSERT_TRUE(e.ok);
    // The level found is the start level of the shifted data: minus the first sample's noise, roughly.
    EXPECT_TRUE(std::isfinite(e.versatz));
    const extended f = m.ident_k - 1.5L;
    fehler.push_back(f);
    fehler_quadrate += f * f;
  }
  const extended rms_fehler = std::sqrt(fehler_quadrate / 20), rms_rauschen = std::sqrt(rausch_quadrate / rausch_punkte);
  EXPECT_LE(rms_fehler, 1.5L * rms_rauschen) << "noise " << static_cast<double>(rms_rauschen);
  // The error no longer follows the first sample.
  extended sf = 0, se = 0, sfe = 0, sff = 0, see = 0;
  for (std::size_t i = 0; i < fehler.size(); ++i) {
    sf += fehler[i], se += erster_wert[i], sfe += fehler[i] * erster_wert[i];
    sff += fehler[i] * fehler[i], see += erster_wert[i] * erster_wert[i];
  }
  const extended n = 20, korrelation = (n * sfe - sf * se) / std::sqrt((n * sff - sf * sf) * (n * see - se * se));
  EXPECT_GT(korrelation, -0.9L);
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// The level the objective fits for a model is what its formula and plot add: for data 0.25 + 1.5·(1 − e^(−t/2))
// and that lag it is 0.25; a model with as many zeros as poles, whose response jumps at the start, has none.
TEST(IdentFitEsa, StartpegelDesModells) {
  const Tesa_arbeitskopie d = esa_daten(301, 0, 15, [](extended t) { return 0.25L + 1.5L * (1 - std::exp(-t / 2)); });
  Tident_modell m;
  m.ident_k = 1.5L;
  m.ident_anz_t_pol = 1;
  m.ident_t_pol[1] = 2;
  const std::optional<extended> c = ident_startpegel(m, d);
  ASSERT_TRUE(c.has_value());
  EXPECT_NEAR(static_cast<double>(*c), 0.25, 1e-15);
  m.ident_anz_t_null = 1;
  m.ident_t_null[1] = 0.5L;
  EXPECT_FALSE(ident_startpegel(m, d).has_value());
}

// A dead time of 0.37 on a sample spacing of 0.05 is recovered better than a tenth of the spacing.
TEST(IdentFitEsa, TotzeitZwischenDenAbtastpunkten) {
  const Tesa_arbeitskopie d = esa_daten(201, 0, 10, zwei_pole(1, 1, 0.3L, 0.37L));
  Tident_modell m = zwei_pol_modell(1.2L, 0.8L, 0.4L, 0.2L);
  Tkurven_zeile y{};
  const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
  ASSERT_TRUE(e.ok);
  EXPECT_NEAR(static_cast<double>(m.ident_ttot), 0.37, 0.005);
}

TEST(IdentFitEsa, StartwertBleibtBisZurNaechstenAenderung) {
  const Tesa_arbeitskopie d = esa_daten(301, 0, 15, zwei_pole(1.5L, 0.5L, 2));
  Tident_modell m = zwei_pol_modell(1, 0.25L, 4);
  Tkurven_zeile y{};
  gewicht_geaendert = true;
  const Tident_fit_ergebnis e1 = esa_ident_anpassen(m, d, y);
  EXPECT_EQ(ident_wert_start, e1.wert_vorher);
  EXPECT_FALSE(gewicht_geaendert);
  const Tident_fit_ergebnis e2 = esa_ident_anpassen(m, d, y);
  EXPECT_EQ(ident_wert_start, e1.wert_vorher);
  EXPECT_EQ(ident_wert_vorher, e2.wert_vorher);
  EXPECT_EQ(e2.wert_vorher, e1.wert_nachher);
}

TEST(IdentFitEsa, StopEndetMitDemBestenPunkt) {
  const Tesa_arbeitskopie d = esa_daten(701, 0, 30, zwei_pole(1.5L, 0.5L, 2));
  {
    // Stopped at the fifth question: the questions come at least every 100 evaluations.
    Tident_modell m = zwei_pol_modell(1, 0.25L, 4);
    Tkurven_zeile y{};
    int fragen = 0, fortschritte = 0;
    Tident_rueckmeldung r;
    r.stop_anfrage = [&] { return ++fragen >= 5; };
    r.fortschritt = [&](int, extended) { ++fortschritte; };
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y, r);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.gestoppt);
    EXPECT_EQ(fragen, 5);
    EXPECT_LE(e.aufrufe, 2u + 4 * ident_stop_abstand);
    EXPECT_EQ(fortschritte, e.laeufe);
    EXPECT_LT(e.laeufe, 10);
    EXPECT_LE(e.wert_nachher, e.wert_vorher);
  }
  {
    // Stopped after the first run: the model is that run's best point.
    Tident_modell m = zwei_pol_modell(1, 0.25L, 4);
    Tkurven_zeile y{};
    bool stop = false;
    extended nach_lauf_1 = 0;
    Tident_rueckmeldung r;
    r.stop_anfrage = [&] { return stop; };
    r.fortschritt = [&](int, extended wert) {
      stop = true;
      nach_lauf_1 = wert;
    };
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y, r);
    EXPECT_TRUE(e.gestoppt);
    EXPECT_EQ(e.laeufe, 1);
    EXPECT_EQ(e.wert_nachher, nach_lauf_1);
  }
}

TEST(IdentFitEsa, FeindlicheDaten) {
  std::mt19937 zufall(4711);
  std::uniform_real_distribution<double> rauschen(-0.05, 0.05);  // a tenth of the final value 1 from peak to peak
  const auto exakt = zwei_pole(1, 0.5L, 2);
  struct fall {
    const char* name;
    Tesa_arbeitskopie d;
    Tident_modell start;
    extended abw_mindestens;
  };
  Tident_modell einfach;
  einfach.ident_anz_t_pol = 1;
  einfach.ident_t_pol[1] = 1;
  const std::vector<fall> faelle = {
      {"verrauscht", esa_daten(701, 0, 30, [&](extended t) { return exakt(t) + rauschen(zufall); }), zwei_pol_modell(1, 0.3L, 3), 0},
      // rises from −2 with a bend to 1: a single lag with its start level follows it no closer than 0.1182
      // at the worst point (the least-squares optimum, found by scipy's least_squares from 15 starts)
      {"faellt und steigt", esa_daten(401, 0, 20, [](extended t) { return 1 - 2 * std::exp(-t) * std::cos(0.8L * t) - std::exp(-0.3L * t); }),
       einfach, 0.11L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungs_rekorder_aktiv aufnahme;
    Tident_modell m = f.start;
    Tkurven_zeile y{};
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, f.d, y);
    ASSERT_TRUE(e.ok);
    const int n = uefkt_in_vektor(f.start).anzahl;
    EXPECT_LE(e.aufrufe, 2 + 10u * (1 + 28 * n) + ident_simplex_hoechstens(n));
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
    EXPECT_TRUE(alles_endlich(m));
    EXPECT_TRUE(std::isfinite(e.wert_nachher));
    EXPECT_TRUE(std::isfinite(ident_abw_esa_vorher));
    EXPECT_TRUE(std::isfinite(ident_abw_esa_nachher));
    EXPECT_GE(ident_abw_esa_nachher, f.abw_mindestens);
    for (std::int32_t k = 1; k <= f.d.anzahl; ++k) ASSERT_TRUE(std::isfinite(y[k])) << k;
  }
}

TEST(IdentFitEsa, NichtBerechenbarerStartUndAbgewieseneDaten) {
  meldungs_rekorder_aktiv aufnahme;
  const Tesa_arbeitskopie d = esa_daten(101, 0, 10, zwei_pole(1, 1, 2));
  Tident_modell sechs;  // four real poles and a pair with D = 1 at one place: six equal poles
  sechs.ident_anz_t_pol = 4;
  for (long i = 1; i <= 4; ++i) sechs.ident_t_pol[i] = 1;
  sechs.ident_anz_ko_pol = 1;
  sechs.ident_wo_pol[1] = 1;
  sechs.ident_d_pol[1] = 1;
  const Tident_modell vorher = sechs;
  Tkurven_zeile y{};
  const Tident_fit_ergebnis e = esa_ident_anpassen(sechs, d, y);
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.befund.status, Tstatus::pol_zu_vielfach);  // more equal poles than the residue tables hold
  EXPECT_EQ(sechs.ident_t_pol, vorher.ident_t_pol);
  Tesa_arbeitskopie schief = d;
  schief.t[50] += 0.05L;
  Tident_modell m = zwei_pol_modell(1, 1, 3);
  EXPECT_FALSE(esa_ident_anpassen(m, schief, y).ok);
  EXPECT_EQ(m.ident_t_pol[2], 3);
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// ---- Bode ---------------------------------------------------------------------------------------------

// K·e^(−s·Ttot)/(1 + 2·D·s/Wo + s²/Wo²) at 301 frequencies 0.01 … 100, phase unwrapped.
Tbode_daten pt2_bode(extended K, extended wo, extended D, extended ttot) {
  Tbode_daten b;
  b.anzahl = 301;
  for (std::int32_t k = 1; k <= b.anzahl; ++k) {
    const extended w = 0.01L * std::pow(10.0L, 4.0L * (k - 1) / 300), u = w / wo;
    b.omega[k] = w;
    b.betrag[k] = 20 * std::log10(K) - 10 * std::log10((1 - u * u) * (1 - u * u) + 4 * D * D * u * u);
    b.winkel[k] = (-std::atan2(2 * D * u, 1 - u * u) - w * ttot) * 180 / pi;
  }
  return b;
}

TEST(IdentFitBode, PaarUndTotzeitAuchMitHzEinstellung) {
  const Tbode_daten d = pt2_bode(1, 3, 0.4L, 0.1L);
  for (const Tbyte hz : {Tbyte{0}, Tbyte{1}}) {
    SCOPED_TRACE(hz);
    frequenz_in_hz = hz;
    meldungs_rekorder_aktiv aufnahme;
    Tident_modell m;
    m.ident_anz_ko_pol = 1;
    m.ident_wo_pol[1] = 1.5L;
    m.ident_d_pol[1] = 0.7L;
    m.ident_ttot = 0.05L;
    Tkurven_zeile betrag{}, winkel{};
    int fortschritte = 0;
    Tident_rueckmeldung r;
    r.fortschritt = [&](int, extended) { ++fortschritte; };
    const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel, r);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(fortschritte, 10);
    relativ_nahe(m.ident_k, 1, 0.005L, "K");
    relativ_nahe(m.ident_wo_pol[1], 3, 0.005L, "Wo");
    relativ_nahe(m.ident_d_pol[1], 0.4L, 0.005L, "D");
    relativ_nahe(m.ident_ttot, 0.1L, 0.005L, "Ttot");
    EXPECT_LT(ident_abw_betrag_nachher, ident_abw_betrag_vorher);
    EXPECT_LT(ident_abw_winkel_nachher, ident_abw_winkel_vorher);
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
  }
  frequenz_in_hz = 0;
}

// Data phases folded into −180 … 180, fitted with the model phase folded the same way.
TEST(IdentFitBode, GefalteteWinkel) {
  Tbode_daten d = pt2_bode(2, 3, 0.4L, 0.1L);
  for (std::int32_t k = 1; k <= d.anzahl; ++k) d.winkel[k] = std::remainder(static_cast<double>(d.winkel[k]), 360.0);
  Tident_modell m;
  m.ident_k = 1.5L;
  m.ident_anz_ko_pol = 1;
  m.ident_wo_pol[1] = 2.5L;
  m.ident_d_pol[1] = 0.5L;
  m.ident_ttot = 0.08L;
  Tkurven_zeile betrag{}, winkel{};
  Tident_gewichte g;
  g.winkel_falten = true;
  const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, g, betrag, winkel);
  ASSERT_TRUE(e.ok);
  relativ_nahe(m.ident_k, 2, 0.005L, "K");
  relativ_nahe(m.ident_wo_pol[1], 3, 0.005L, "Wo");
  relativ_nahe(m.ident_d_pol[1], 0.4L, 0.005L, "D");
  relativ_nahe(m.ident_ttot, 0.1L, 0.005L, "Ttot");
  for (std::int32_t k = 1; k <= d.anzahl; ++k) {
    EXPECT_GE(winkel[k], -180);
    EXPECT_LE(winkel[k], 180);
  }
}

// ---- The dead time stays in the fit ---------------------------------------------------------------------

// K·e^(−s·Ttot)/Π(1 + s·T_i) with distinct T_i, K 2 and Ttot 0.5 unless given. Step response:
// K·(1 − Σ_i T_i^(n−1)/Π_(j≠i)(T_i − T_j)·e^(−u/T_i)), u = t − Ttot ≥ 0 (the residues of 1/(s·Π(1 + s·T_i)) at
// −1/T_i); magnitude 20·lg|K| − Σ 10·lg(1 + ω²T_i²) dB, phase −Σ atan(ω·T_i) − Ttot·ω (in degrees, unwrapped),
// 180° lower for K < 0, as the model's phase is.
struct totzeit_strecke {
  std::vector<extended> t;
  extended k = 2, ttot = 0.5L;
  extended sprung(extended zeit) const {
    const extended u = zeit - ttot;
    if (u < 0) return 0;
    const std::size_t n = t.size();
    extended summe = 0;
    for (std::size_t i = 0; i < n; ++i) {
      extended r = std::pow(t[i], static_cast<extended>(n - 1));
      for (std::size_t j = 0; j < n; ++j)
        if (j != i) r /= t[i] - t[j];
      summe += r * std::exp(-u / t[i]);
    }
    return k * (1 - summe);
  }
  // From ω 0.01 over the decades given, 100 points a decade and the first.
  Tbode_daten bode(int dekaden = 3) const {
    Tbode_daten b;
    b.anzahl = 100 * dekaden + 1;
    for (std::int32_t i = 1; i <= b.anzahl; ++i) {
      const extended w = 0.01L * std::pow(10.0L, static_cast<extended>(i - 1) / 100);
      extended db = 20 * std::log10(std::fabs(k)), phi = -w * ttot - (k < 0 ? pi : 0);
      for (const extended ti : t) {
        db -= 10 * std::log10(1 + w * w * ti * ti);
        phi -= std::atan(w * ti);
      }
      b.omega[i] = w;
      b.betrag[i] = db;
      b.winkel[i] = phi * 180 / pi;
    }
    return b;
  }
};

// Exact step data (701 points on 0 … 30) and Bode data (201 points on 0.01 … 10) of one to four lags with a
// dead time of 0.5, fitted from starts whose dead times reach from 1e-10 to 0.28: every parameter within 1e-3
// after one fit. Counted as 0 below 0, a dead time the search once drove negative stayed there (the step fit
// of 2/(1 + 3s) from K 3, T 1, Ttot 0.28 ended at K 2.25351, T 3.15889 and no dead time, value 0.3257), and
// a start dead time of 1e-10 grew too slowly from its bound in the Bode fit.
TEST(IdentFitTotzeit, BleibtVonJedemStart) {
  const std::vector<totzeit_strecke> strecken = {{{3}}, {{3, 0.7L}}, {{3, 1.2L, 0.4L}}, {{3, 1, 0.5L, 0.25L}}};
  const struct {
    extended k, t_faktor;
  } starts[] = {{1, 2}, {3, 0.5L}, {3, 1 / 3.0L}};
  const extended start_totzeiten[] = {1e-10L, 1e-4L, 0.03L, 0.1L, 0.28L};
  meldungs_rekorder_aktiv aufnahme;
  for (const totzeit_strecke& s : strecken) {
    const Tesa_arbeitskopie esa = esa_daten(701, 0, 30, [&](extended t) { return s.sprung(t); });
    const Tbode_daten bode = s.bode();
    for (const bool mit_bode : {false, true})
      for (const auto& st : starts)
        for (const extended tt : start_totzeiten) {
          SCOPED_TRACE(testing::Message() << (mit_bode ? "Bode" : "ESA") << ", " << s.t.size() << " Pole, Start K "
                                          << static_cast<double>(st.k) << ", T x " << static_cast<double>(st.t_faktor)
                                          << ", Ttot " << static_cast<double>(tt));
          Tident_modell m;
          m.ident_k = st.k;
          m.ident_anz_t_pol = static_cast<Tbyte>(s.t.size());
          for (std::size_t i = 0; i < s.t.size(); ++i)
            m.ident_t_pol[static_cast<long>(i) + 1] = s.t[i] * st.t_faktor * (1 + 0.1L * static_cast<extended>(i));
          m.ident_ttot = tt;
          Tkurven_zeile a{}, b{};
          const Tident_fit_ergebnis e = mit_bode ? bode_ident_anpassen(m, bode, Tident_gewichte{}, a, b) : esa_ident_anpassen(m, esa, a);
          ASSERT_TRUE(e.ok);
          EXPECT_NEAR(static_cast<double>(m.ident_k), 2, 1e-3);
          EXPECT_NEAR(static_cast<double>(m.ident_ttot), 0.5, 1e-3);
          std::vector<extended> t_fit;
          for (long i = 1; i <= m.ident_anz_t_pol; ++i) t_fit.push_back(m.ident_t_pol[i]);
          std::sort(t_fit.begin(), t_fit.end(), std::greater<>());
          for (std::size_t i = 0; i < s.t.size(); ++i) EXPECT_NEAR(static_cast<double>(t_fit[i]), static_cast<double>(s.t[i]), 1e-3) << i;
        }
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Bode data of 2·e^(−0.5s)/((1 + 3s)(1 + 0.7s)) over four decades 0.01 … 100 (301 points), fitted from lags
// far off and start dead times of 1e-10 … 1e-8: K keeps its sign. Left free, its sign traded 180° of phase
// against the lags and the dead time: the fit ended at K −0.2335, T 0.209 and 0.039, Ttot 0.452 (value 5.1e5)
// from each of these starts; a start with a negative K keeps that sign.
TEST(IdentFitTotzeit, BodeBehaeltDasVorzeichenVonK) {
  Tbode_daten d;
  d.anzahl = 301;
  for (std::int32_t i = 1; i <= d.anzahl; ++i) {
    const extended w = 0.01L * std::pow(10.0L, 4.0L * (i - 1) / 300);
    d.omega[i] = w;
    d.betrag[i] = 20 * std::log10(2.0L) - 10 * std::log10(1 + 9 * w * w) - 10 * std::log10(1 + 0.49L * w * w);
    d.winkel[i] = (-std::atan(3 * w) - std::atan(0.7L * w) - 0.5L * w) * 180 / pi;
  }
  const struct {
    extended k, t1, t2, ttot, k_soll, winkel;
  } faelle[] = {{2.4L, 1.1L, 9.2L, 2.4e-10L, 2, 0}, {0.65L, 2.2L, 3.8L, 1.7e-10L, 2, 0}, {4.8L, 8.6L, 0.47L, 7.8e-9L, 2, 0},
                // −2·e^(−0.5s)/((1 + 3s)(1 + 0.7s)): the data phase 180° lower
                {-1, 1, 2, 0.1L, -2, -180}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "K " << static_cast<double>(f.k) << ", T " << static_cast<double>(f.t1) << ", "
                                    << static_cast<double>(f.t2) << ", Ttot " << static_cast<double>(f.ttot));
    Tbode_daten daten = d;
    for (std::int32_t i = 1; i <= daten.anzahl; ++i) daten.winkel[i] += f.winkel;
    Tident_modell m = zwei_pol_modell(f.k, f.t1, f.t2, f.ttot);
    Tkurven_zeile betrag{}, winkel{};
    ASSERT_TRUE(bode_ident_anpassen(m, daten, Tident_gewichte{}, betrag, winkel).ok);
    EXPECT_NEAR(static_cast<double>(m.ident_k), static_cast<double>(f.k_soll), 1e-3);
    EXPECT_NEAR(static_cast<double>(std::max(m.ident_t_pol[1], m.ident_t_pol[2])), 3, 1e-3);
    EXPECT_NEAR(static_cast<double>(std::min(m.ident_t_pol[1], m.ident_t_pol[2])), 0.7, 1e-3);
    EXPECT_NEAR(static_cast<double>(m.ident_ttot), 0.5, 1e-3);
  }
}

// The lags of s from a start whose T_i are s's times faktor·(1 + 0.1·i), with K and dead time as given.
Tident_modell start_modell(const totzeit_strecke& s, extended k, extended faktor, extended ttot) {
  Tident_modell m;
  m.ident_k = k;
  m.ident_anz_t_pol = static_cast<Tbyte>(s.t.size());
  for (std::size_t i = 0; i < s.t.size(); ++i)
    m.ident_t_pol[static_cast<long>(i) + 1] = s.t[i] * faktor * (1 + 0.1L * static_cast<extended>(i));
  m.ident_ttot = ttot;
  return m;
}

// Every parameter of the fitted m within 1e-3 of s's (the lags in falling order).
void trifft(const Tident_modell& m, const totzeit_strecke& s) {
  EXPECT_NEAR(static_cast<double>(m.ident_k), static_cast<double>(s.k), 1e-3);
  EXPECT_NEAR(static_cast<double>(m.ident_ttot), static_cast<double>(s.ttot), 1e-3);
  std::vector<extended> t_fit;
  for (long i = 1; i <= m.ident_anz_t_pol; ++i) t_fit.push_back(m.ident_t_pol[i]);
  std::sort(t_fit.begin(), t_fit.end(), std::greater<>());
  ASSERT_EQ(t_fit.size(), s.t.size());
  for (std::size_t i = 0; i < s.t.size(); ++i) EXPECT_NEAR(static_cast<double>(t_fit[i]), static_cast<double>(s.t[i]), 1e-3) << i;
}

// Exact Bode data of ±2·e^(−Ttot·s)/Π(1 + s·T_i), one to four lags, with and without a dead time, fitted from
// K 1 and from K −1: K's sign comes from the data, not from the start. Held at the start's sign, a negative
// plant fitted from K 1 ended at K up to 8.5e30 with time constants up to 5e14 (the lags took the 180°), and
// a positive one from K −1 the same way. The start model is valued as it was entered.
TEST(IdentFitBode, VorzeichenVonKAusDenDaten) {
  const std::vector<std::vector<extended>> verzoegerungen = {{3}, {3, 0.7L}, {3, 1.2L, 0.4L}, {3, 1, 0.5L, 0.25L}};
  meldungs_rekorder_aktiv aufnahme;
  for (const auto& t : verzoegerungen)
    for (const extended k : {2.0L, -2.0L})
      for (const extended ttot : {0.0L, 0.5L})
        for (const extended k_start : {1.0L, -1.0L}) {
          const totzeit_strecke s{t, k, ttot};
          SCOPED_TRACE(testing::Message() << t.size() << " Pole, K " << static_cast<double>(k) << ", Ttot "
                                          << static_cast<double>(ttot) << ", Start K " << static_cast<double>(k_start));
          const Tbode_daten d = s.bode();
          const Tident_modell start = start_modell(s, k_start, 1.5L, ttot > 0 ? 0.1L : 0);
          Tident_modell m = start;
          Tkurven_zeile betrag{}, winkel{};
          const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel);
          ASSERT_TRUE(e.ok);
          trifft(m, s);
          EXPECT_FALSE(e.an_grenze);
          Tident_vektor v = uefkt_in_vektor(start);
          extended wert_start = 0;
          ASSERT_TRUE(ziel_bode_ident(start, v, d, Tident_gewichte{}, betrag, winkel, wert_start).ok());
          EXPECT_EQ(e.wert_vorher, wert_start);
        }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Data that begin above the corners: at the lowest frequency the phase holds the lags' and the dead time's
// turn besides the sign's 180°. Read from that phase alone, the sign came out wrong: 2·e^(−2s)/(1 + s) on
// 1.5 … 100 fitted from the plant itself ended at K −0.16367, T 0.0069985, Ttot 1.96204 (value 1.391e5),
// and 2/((1 + s)(1 + 0.5s)(1 + 0.25s)) on 3 … 300 at K −0.0044109 (value 1.118e5).
TEST(IdentFitBode, VorzeichenUeberDenEcken) {
  const struct {
    streuung::strecke s;
    extended w_unten, w_oben;
    streuung::start st;
  } faelle[] = {
      {{2, {1}, 2, {}}, 1.5L, 100, {2, {1}, 2, {}}},
      {{2, {1}, 2, {}}, 1.5L, 100, {1, {1}, 2, {}}},
      {{2, {1, 0.5L, 0.25L}, 0, {}}, 3, 300, {1, {0.1L, 0.05L, 0.025L}, 0, {}}},
      {{-2, {1, 0.5L, 0.25L}, 0, {}}, 3, 300, {1, {0.1L, 0.05L, 0.025L}, 0, {}}},
  };
  meldungs_rekorder_aktiv aufnahme;
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "K " << static_cast<double>(f.s.k) << ", " << f.s.t.size() << " Pole, Start K "
                                    << static_cast<double>(f.st.k));
    Tident_modell m = streuung::modell(f.st);
    Tkurven_zeile betrag{}, winkel{};
    const Tident_fit_ergebnis e = bode_ident_anpassen(m, streuung::bode_daten(f.s, f.w_unten, f.w_oben), Tident_gewichte{}, betrag, winkel);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(streuung::trifft(m, f.s)) << static_cast<double>(m.ident_k) << " " << static_cast<double>(m.ident_t_pol[1])
                                          << " " << static_cast<double>(m.ident_ttot);
    EXPECT_FALSE(e.an_grenze);
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// The generated plants of ident_fit_streuung.h (K ±0.1 … 100; one to four lags, two equal lags, two equal and
// a third, a PT2, a PT2 and a lag; dead times 0 … 2 times the largest time constant), each in its ordinary
// band, in one above and in one below its corners, from eight starts each (K 1 and −1, values right, ×10,
// ×0.1 and scattered, start dead times 1e-10 … 3 times the plant's or ×10): at least 95 % of the fits of every
// plant land on it in every band, none ends worse than its start, and the start at the plant returns it. Below
// the corners a fast factor shows mostly in the phase's first order, which it shares with the dead time; on
// exact data a shift of 1e-3 still raises the objective above the floor the fit stops at (1e-20 of the data's
// own scale), so the data fix it.
// Each band is a test of its own.
// ZADOV_IDENT_SAAT and ZADOV_IDENT_STRECKEN choose another set (tests/hilfsprogramme/ident_fit_vergleich.cpp
// runs it through another build).
class IdentFitStreuung : public testing::TestWithParam<int> {};

TEST_P(IdentFitStreuung, JedeStreckeInIhremBand) {
  const char* saat_text = std::getenv("ZADOV_IDENT_SAAT");
  const char* anzahl_text = std::getenv("ZADOV_IDENT_STRECKEN");
  const std::uint64_t saat = saat_text != nullptr ? std::strtoull(saat_text, nullptr, 10) : streuung::ci_saat;
  const int anzahl = anzahl_text != nullptr ? std::atoi(anzahl_text) : streuung::ci_strecken;
  const int b = GetParam();
  SCOPED_TRACE(testing::Message() << "Saat " << saat << ", " << streuung::band_name[b]);
  meldungs_rekorder_aktiv aufnahme;
  const auto faelle = streuung::erzeugen(saat, anzahl);
  std::size_t treffer_band = 0, fits_band = 0;
  for (std::size_t n = 0; n < faelle.size(); ++n) {
    const streuung::fall& f = faelle[n];
    const Tbode_daten d = streuung::bode_daten(f.s, f.w_unten[b], f.w_oben[b]);
    std::size_t treffer = 0;
    std::string daneben;
    for (std::size_t i = 0; i < f.starts.size(); ++i) {
      Tident_modell m = streuung::modell(f.starts[i]);
      Tkurven_zeile betrag{}, winkel{};
      const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel);
      const bool hier = e.ok && streuung::trifft(m, f.s);
      treffer += hier;
      if (!hier) {
        std::ostringstream aus;
        aus << " " << i << ": K " << static_cast<double>(m.ident_k);
        for (long j = 1; j <= m.ident_anz_t_pol; ++j) aus << " T " << static_cast<double>(m.ident_t_pol[j]);
        for (long j = 1; j <= m.ident_anz_ko_pol; ++j)
          aus << " Wo " << static_cast<double>(m.ident_wo_pol[j]) << " D " << static_cast<double>(m.ident_d_pol[j]);
        aus << " Ttot " << static_cast<double>(m.ident_ttot) << ", Zielwert " << static_cast<double>(e.wert_nachher) << ";";
        daneben += aus.str();
      }
      EXPECT_LE(e.wert_nachher, e.wert_vorher * (1 + 1e-9L)) << "Strecke " << n << ", Start " << i;
      if (i == 0) {
        // The same values with the plant's K: the plant itself, which the fit returns.
        streuung::start genau = f.starts[i];
        genau.k = f.s.k;
        Tident_modell g = streuung::modell(genau);
        EXPECT_TRUE(bode_ident_anpassen(g, d, Tident_gewichte{}, betrag, winkel).ok && streuung::trifft(g, f.s))
            << "Strecke " << n << " (" << f.klasse << "), Start an der Strecke";
      }
    }
    std::ostringstream strecke;
    for (const extended t : f.s.t) strecke << " T " << static_cast<double>(t);
    for (const streuung::paar& p : f.s.paare) strecke << " Wo " << static_cast<double>(p.wo) << " D " << static_cast<double>(p.d);
    treffer_band += treffer;
    fits_band += f.starts.size();
    EXPECT_GE(treffer, 0.95 * static_cast<double>(f.starts.size()))
        << "Strecke " << n << " (" << f.klasse << "): K " << static_cast<double>(f.s.k) << strecke.str() << ", Ttot "
        << static_cast<double>(f.s.ttot) << "; daneben:" << daneben;
  }
  EXPECT_GE(treffer_band, 0.95 * static_cast<double>(fits_band));
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// One process for each band under ctest.
INSTANTIATE_TEST_SUITE_P(Baender, IdentFitStreuung, testing::Range(0, streuung::baender));

// A fit stores nothing worse than its start. Bode data of −2/(1 + 3s) whose phase runs from +180° (the sign
// read as 180° above the lag's phase, not below): a search of K < 0, which the data's lowest frequencies
// ask for, ends 360° off the data where K 2 with the plant's lag stands 180° off. From K 2, T 3 that search's
// result (value about 2e6) was stored over the start's 6.5e5; from K −2, T 3 it is better than the start.
TEST(IdentFitUnveraendert, StartBleibtWennDieSucheNichtsBesseresFindet) {
  Tbode_daten d;
  d.anzahl = 201;
  for (std::int32_t i = 1; i <= d.anzahl; ++i) {
    const extended w = 0.01L * std::pow(10.0L, 3.0L * (i - 1) / 200);
    d.omega[i] = w;
    d.betrag[i] = 20 * std::log10(2.0L) - 10 * std::log10(1 + 9 * w * w);
    d.winkel[i] = 180 - std::atan(3 * w) * 180 / pi;
  }
  // 180° off at every point, weight 0.1, magnitude exact: 0.1·180²·201.
  const struct {
    extended k_start;
    bool behalten;
  } faelle[] = {{2, true}, {-2, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Start K " << static_cast<double>(f.k_start));
    Tident_modell m;
    m.ident_k = f.k_start;
    m.ident_anz_t_pol = 1;
    m.ident_t_pol[1] = 3;
    Tkurven_zeile betrag{}, winkel{};
    const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.start_behalten, f.behalten);
    EXPECT_LE(e.wert_nachher, e.wert_vorher);
    if (f.behalten) {
      EXPECT_NEAR(static_cast<double>(e.wert_vorher), 0.1 * 180 * 180 * 201, 1e-6);
      EXPECT_EQ(e.wert_nachher, e.wert_vorher);
      EXPECT_EQ(m.ident_k, 2);
      EXPECT_EQ(m.ident_t_pol[1], 3);
      EXPECT_FALSE(e.an_grenze);
      // The curves "after" are the start model's.
      EXPECT_NEAR(static_cast<double>(winkel[1]), -std::atan(0.03) * 180 / pi, 1e-9);
    } else {
      EXPECT_LT(e.wert_nachher, e.wert_vorher);
    }
  }
}

// Step data of −0.283·e^(−0.9s)/(1 + 0.45s), 701 points on 0 … 3.6, fitted from start dead times at and
// beyond the record's end: the model's response is 0 at every data time, whatever K and T, and the fit
// returned the start as it was. Started inside the record it lands on the plant, with K of either sign.
TEST(IdentFitEsa, TotzeitHinterDenDaten) {
  const Tesa_arbeitskopie d = esa_daten(701, 0, 3.6L, [](extended t) {
    return t < 0.9L ? 0 : -0.283L * (1 - std::exp(-(t - 0.9L) / 0.45L));
  });
  meldungs_rekorder_aktiv aufnahme;
  for (const extended k : {1.0L, 2.0L, -1.0L})
    for (const extended ttot : {3.6L, 9.0L, 40.0L}) {
      SCOPED_TRACE(testing::Message() << "Start K " << static_cast<double>(k) << ", Ttot " << static_cast<double>(ttot));
      Tident_modell m;
      m.ident_k = k;
      m.ident_anz_t_pol = 1;
      m.ident_t_pol[1] = 0.45L;
      m.ident_ttot = ttot;
      Tkurven_zeile y{};
      const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
      ASSERT_TRUE(e.ok);
      EXPECT_FALSE(e.start_behalten);
      EXPECT_NEAR(static_cast<double>(m.ident_k), -0.283, 1e-3);
      EXPECT_NEAR(static_cast<double>(m.ident_t_pol[1]), 0.45, 1e-3);
      EXPECT_NEAR(static_cast<double>(m.ident_ttot), 0.9, 1e-3);
    }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Noisy step data of −0.283·e^(−0.9s)/(1 + 0.45s) (701 points on 0 … 3.6, uniform noise ±0.01, fixed seed),
// fitted from start dead times across the whole record and beyond (0.3 … 4 times its end, and 10 times), K 1,
// 2 and −1 and T 0.2, 0.45 and 1: no fit ends with a model that shows nothing in the data, and each ends at
// least as close to the data as the plant itself (whose value on them is the noise's). From start dead times
// of 2 … 3.5 the search drifted past the end: dead times of 3.6 … 7.6, the model 0 over the whole record, the
// value the data's mean's, stored as a fit without a word.
TEST(IdentFitEsa, TotzeitBleibtInDenDaten) {
  std::mt19937 zufall(93);
  std::uniform_real_distribution<double> rauschen(-0.01, 0.01);
  const auto strecke = [](extended t) { return t < 0.9L ? 0 : -0.283L * (1 - std::exp(-(t - 0.9L) / 0.45L)); };
  const Tesa_arbeitskopie d = esa_daten(701, 0, 3.6L, [&](extended t) { return strecke(t) + rauschen(zufall); });
  Tident_modell plant;
  plant.ident_k = -0.283L;
  plant.ident_anz_t_pol = 1;
  plant.ident_t_pol[1] = 0.45L;
  plant.ident_ttot = 0.9L;
  Tkurven_zeile y{};
  extended wert_strecke = 0;
  Tident_vektor v = uefkt_in_vektor(plant);
  ASSERT_TRUE(ziel_esa_ident(plant, v, d, y, wert_strecke).ok());
  const auto [d_min, d_max] = std::minmax_element(&d.y[1], &d.y[1] + d.anzahl);
  meldungs_rekorder_aktiv aufnahme;
  for (const extended anteil : {0.3L, 0.5L, 0.56L, 0.7L, 0.83L, 0.92L, 0.97L, 1.0L, 1.5L, 2.0L, 4.0L, 10.0L})
    for (const extended k : {1.0L, 2.0L, -1.0L})
      for (const extended t : {0.2L, 0.45L, 1.0L}) {
        SCOPED_TRACE(testing::Message() << "Start K " << static_cast<double>(k) << ", T " << static_cast<double>(t)
                                        << ", Ttot " << static_cast<double>(anteil * 3.6L));
        Tident_modell m;
        m.ident_k = k;
        m.ident_anz_t_pol = 1;
        m.ident_t_pol[1] = t;
        m.ident_ttot = anteil * 3.6L;
        const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
        ASSERT_TRUE(e.ok);
        EXPECT_FALSE(e.ohne_antwort);
        EXPECT_LT(m.ident_ttot, 3.6L);
        const auto [y_min, y_max] = std::minmax_element(&y[1], &y[1] + d.anzahl);
        EXPECT_GT(*y_max - *y_min, 0.5L * (*d_max - *d_min));
        EXPECT_LE(e.wert_nachher, wert_strecke * (1 + 1e-6L));
        EXPECT_LT(m.ident_k, 0);
      }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// Dead times of one and two times the largest lag, fitted from start dead times of 1e-10 and 1e-4 (the
// entry's "has a dead time"), Bode for one to four lags and the step response for four. From such starts the
// Bode fit of 2·e^(−6s)/(1 + 3s) ended at K 13.8, T 38.8 and no dead time (value 2e9), the lag taking the dead
// time's phase; four-lag fits stopped at the simplex's 2000 evaluations 1 … 300 % off.
TEST(IdentFitTotzeit, LangeTotzeitVonWinzigenStarts) {
  const std::vector<std::vector<extended>> verzoegerungen = {{3}, {3, 0.7L}, {3, 1.2L, 0.4L}, {3, 1, 0.5L, 0.25L}};
  meldungs_rekorder_aktiv aufnahme;
  for (const auto& t : verzoegerungen)
    for (const extended ttot : {3.0L, 6.0L})
      for (const extended tt_start : {1e-10L, 1e-4L})
        for (const extended faktor : {0.6L, 1.5L})
          for (const bool mit_bode : {true, false}) {
          if (!mit_bode && t.size() < 4) continue;
          const totzeit_strecke s{t, 2, ttot};
          SCOPED_TRACE(testing::Message() << (mit_bode ? "Bode" : "ESA") << ", " << t.size() << " Pole, Ttot "
                                          << static_cast<double>(ttot) << ", Start Ttot " << static_cast<double>(tt_start)
                                          << ", T x " << static_cast<double>(faktor));
          Tident_modell m = start_modell(s, 1, faktor, tt_start);
          Tkurven_zeile a{}, b{};
          const Tident_fit_ergebnis e =
              mit_bode ? bode_ident_anpassen(m, s.bode(), Tident_gewichte{}, a, b)
                       : esa_ident_anpassen(m, esa_daten(701, 0, ttot + 30, [&](extended z) { return s.sprung(z); }), a);
          ASSERT_TRUE(e.ok);
          trifft(m, s);
          EXPECT_FALSE(e.an_grenze);
        }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

// A search that converges and one stopped on request do not say they ended at their limit. Exact step data
// of 2/(1 + 3s) fitted with one lag, and with four lags, a pair and a dead time, whose factors too many shrink
// toward 0 until the value lies below 1e-20 of the data's own scale: both converge (the simplex alone ran
// the second to its 6000 evaluations), and so does the largest model on data that fall and rise
// (1 − 2·e^(−t)·cos 0.8t − e^(−0.3t)), which the simplex alone left at its limit too.
TEST(IdentFitGrenze, NurDieAbgeschnitteneSucheMeldetSie) {
  const Tesa_arbeitskopie d = esa_daten(701, 0, 30, [](extended t) { return 2 * (1 - std::exp(-t / 3)); });
  const Tesa_arbeitskopie schwingend =
      esa_daten(701, 0, 30, [](extended t) { return 1 - 2 * std::exp(-t) * std::cos(0.8L * t) - std::exp(-0.3L * t); });
  Tident_modell vier;
  vier.ident_anz_t_pol = 4;
  vier.ident_t_pol[1] = 1, vier.ident_t_pol[2] = 0.5L, vier.ident_t_pol[3] = 0.3L, vier.ident_t_pol[4] = 0.2L;
  vier.ident_anz_ko_pol = 1;
  vier.ident_wo_pol[1] = 3, vier.ident_d_pol[1] = 0.5L;
  vier.ident_ttot = 0.1L;
  Tident_modell eins;
  eins.ident_anz_t_pol = 1;
  eins.ident_t_pol[1] = 1;
  const struct {
    const char* name;
    Tident_modell start;
    const Tesa_arbeitskopie* daten;
    bool stop, an_grenze;
  } faelle[] = {{"vier Pole", vier, &d, false, false},
                {"ein Pol", eins, &d, false, false},
                {"vier Pole, gestoppt", vier, &d, true, false},
                {"26 Plätze", test::groesstes_ident_modell(), &schwingend, false, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Tident_modell m = f.start;
    Tkurven_zeile y{};
    int fragen = 0;
    Tident_rueckmeldung r;
    // Stopped inside the simplex search, after the ten runs.
    if (f.stop) r.stop_anfrage = [&] { return ++fragen > 40; };
    const Tident_fit_ergebnis e = esa_ident_anpassen(m, *f.daten, y, r);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.an_grenze, f.an_grenze);
    EXPECT_EQ(e.gestoppt, f.stop);
    const std::uint32_t grenze = ident_simplex_hoechstens(uefkt_in_vektor(f.start).anzahl);
    if (f.an_grenze) {
      EXPECT_GE(e.aufrufe_simplex, grenze);
    } else if (!f.stop && f.daten == &d) {
      EXPECT_LT(e.wert_nachher, 1e-12L);  // the model holds the plant: the optimum of exact data is 0
    }
  }
}

// Bode data of e^(−0.1s)/(1 + 0.8s/3 + s²/9) at 701 frequencies 0.01 … 100, fitted with four real factors
// and four pairs above and below and a dead time (26 slots): the model holds the plant (its extra factors
// cancel), and the fit comes to it, magnitude and phase within 1e-4 at every frequency, converged. The
// simplex alone ended at its 6000 evaluations at value 0.18, 0.1 dB and more off.
TEST(IdentFitBode, GroesstesModellLandetAufDenDaten) {
  Tbode_daten d;
  d.anzahl = 701;
  for (std::int32_t i = 1; i <= d.anzahl; ++i) {
    const extended w = 0.01L * std::pow(10.0L, 4.0L * (i - 1) / 700), u = w / 3;
    d.omega[i] = w;
    d.betrag[i] = -10 * std::log10((1 - u * u) * (1 - u * u) + 0.64L * u * u);
    d.winkel[i] = (-std::atan2(0.8L * u, 1 - u * u) - 0.1L * w) * 180 / pi;
  }
  Tident_modell m = test::groesstes_ident_modell();
  Tkurven_zeile betrag{}, winkel{};
  const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel);
  ASSERT_TRUE(e.ok);
  EXPECT_FALSE(e.an_grenze);
  EXPECT_FALSE(e.start_behalten);
  for (std::int32_t i = 1; i <= d.anzahl; ++i) {
    EXPECT_NEAR(static_cast<double>(betrag[i]), static_cast<double>(d.betrag[i]), 1e-4) << i;
    EXPECT_NEAR(static_cast<double>(winkel[i]), static_cast<double>(d.winkel[i]), 1e-4) << i;
  }
}

TEST(IdentFitBode, FallendeFrequenzenWerdenAbgewiesen) {
  Tbode_daten d = pt2_bode(1, 3, 0.4L, 0);
  std::swap(d.omega[10], d.omega[11]);
  Tident_modell m;
  Tkurven_zeile b{}, w{};
  EXPECT_FALSE(bode_ident_anpassen(m, d, Tident_gewichte{}, b, w).ok);
  EXPECT_EQ(m.ident_k, 1);
}

}  // namespace
