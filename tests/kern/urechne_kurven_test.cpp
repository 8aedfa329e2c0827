// Curve loops: single curves, variable-parameter and Monte-Carlo families, listed data sets, settling times.
#include "modell/Urechne_kurven.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Umprechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;
namespace fs = std::filesystem;

namespace {

constexpr extended unberuehrt = 12345.0L;  // marks rows and cells no routine may write
constexpr extended pi = 3.141592653589793238462643383279502884L;

void polynom_setzen(Tmp_polynom& p, std::vector<extended> koeffizienten) {
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < koeffizienten.size(); ++i) extended_in_mp(p[static_cast<long>(i)], koeffizienten[i]);
}

void sprung_setzen() {
  signal_art = 2;
  polynom_setzen(eingangssignal_zaehler, {1});
  polynom_setzen(eingangssignal_nenner, {0, 1});  // E(s) = 1/s
}

void zeilen_markieren(long von, long bis) {
  for (long z = von; z <= bis; ++z) kurven_speicher[z].fuellen(unberuehrt);
}

bool zeile_unberuehrt(long z) {
  for (long k = 0; k <= 701; ++k)
    if (kurven_speicher[z][k] != unberuehrt) return false;
  return true;
}

// Largest deviation of row `zeile` from f(abscissa), relative to max(1, |f|), over the n points.
extended abweichung(long zeile, long n, const std::function<extended(extended)>& f) {
  extended d = 0;
  for (long k = 1; k <= n; ++k) {
    const extended soll = f(kurven_speicher[1][k]);
    d = std::max(d, std::fabs(kurven_speicher[zeile][k] - soll) / std::max<extended>(1, std::fabs(soll)));
  }
  return d;
}

// Rows 1 … bis of the curve store (the whole store is too large for the stack).
std::vector<Tkurven_zeile> zeilen_kopie(long bis) {
  std::vector<Tkurven_zeile> z;
  for (long i = 1; i <= bis; ++i) z.push_back(kurven_speicher[i]);
  return z;
}

bool meldung_enthaelt(const meldungs_rekorder& r, const std::string& teil) {
  return std::any_of(r.eintraege.begin(), r.eintraege.end(),
                     [&](const meldungs_rekorder::eintrag& e) { return e.text.find(teil) != std::string::npos; });
}

class Kurvenschleife : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
    kreis_geschlossen = 0;
    eingang_nr = 1;
    ausgang_nr = 4;
    var_block = 0;
    mc_aktiv = 0;
    teilbild_aktiv = 0;
    bild_art = 1;
    sprung_setzen();
    zeilen_markieren(1, 12);
    ausregelzeiten.fuellen(unberuehrt);
    mc_streuung_setzen(nullptr);
    blockschaltbild_rueckkehr_setzen([this] { ++rueckkehren; });
  }
  void TearDown() override {
    mc_streuung_setzen(nullptr);
    blockschaltbild_rueckkehr_setzen(nullptr);
  }

  // The loop P(Kp) · PT1(1, 1), closed, W → X: G = Kp / (s + 1 + Kp).
  static void p_pt1_kreis(extended kp) {
    block_mit_vorgaben_setzen(6, 2, {kp});
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    kreis_geschlossen = 1;
  }

  meldungs_rekorder_aktiv meldungen;
  int rueckkehren = 0;
};

// ---- one curve -------------------------------------------------------------------------------------

TEST_F(Kurvenschleife, EineKurveOhneFamilie) {
  block_mit_vorgaben_setzen(7, 13, {2, 0.5L});  // PT1: 2 / (1 + 0.5 s), open
  pruefung_ok = 0;                 // an unrelated earlier entry check
  rechnung_ok = 0;
  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 1);
  EXPECT_EQ(bildfunktion_echt, 1);
  // Closed form of the step response: 2 (1 − e^(−2t)).
  EXPECT_LT(abweichung(2, 701, [](extended t) { return 2 * (1 - std::exp(-2 * t)); }), 1e-12L);
  EXPECT_TRUE(zeile_unberuehrt(3));
  EXPECT_NEAR(wert_min, 0, 1e-15L);
  EXPECT_NEAR(wert_max, 2 * (1 - std::exp(-60.0L)), 1e-12L);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());

  // The same block as a frequency curve: 20 lg(2 / |1 + 0.5 jω|) and −atan(0.5 ω).
  zeilen_markieren(1, 12);
  frequenzgaenge_berechnen(1);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 1);
  EXPECT_EQ(alle_wurzeln_reell, 1);
  const long n = anzahl_frequenzpunkte;
  EXPECT_LT(abweichung(2, n, [](extended w) { return 20 * std::log10(2 / std::hypot(1.0L, 0.5L * w)); }), 1e-12L);
  EXPECT_LT(abweichung(3, n, [](extended w) { return -std::atan(0.5L * w) * 180 / pi; }), 1e-12L);
  EXPECT_TRUE(zeile_unberuehrt(4));
}

TEST_F(Kurvenschleife, FrequenzkurveMeldetKomplexeWurzeln) {
  block_mit_vorgaben_setzen(7, 16, {1, 1, 0.5L});  // PT2 c with ω0 1, D 0.5: a complex pole pair
  frequenzgaenge_berechnen(1);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(alle_wurzeln_reell, 0);
}

TEST_F(Kurvenschleife, NichtEchteBildfunktionWirdTrotzdemBerechnet) {
  polynom_setzen(eingangssignal_nenner, {1});  // impulse: X(s) = 1 for the default loop
  signal_art = 1;
  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(bildfunktion_echt, 0);
  EXPECT_FALSE(zeile_unberuehrt(2));
}

// A multi-precision routine that fails reports it and goes on with a substitute value; a curve computed
// with one is no result, though later calls clear the routine's status code. Open loops whose roots the
// search still finds: only the reciprocal's failure tells (a gain of 1E4900 gave a Bode curve of −5000 dB).
TEST_F(Kurvenschleife, KurveMitFehlerDerLangzahlarithmetikIstKeinErgebnis) {
  const struct {
    const char* name;
    std::function<void()> kreis;
  } faelle[] = {
      {"Kp 1E4900", [] { block_mit_vorgaben_setzen(6, 2, {1e4900L}); }},
      {"PT1 Kp 1E4900", [] { block_mit_vorgaben_setzen(7, 13, {1e4900L, 1}); }},
      {"dritter Wert des variablen Kp 1E4900",
       [] {
         block_mit_vorgaben_setzen(6, 2, {2});
         var_block = 6;
         var_parameter = 1;
         var_werte = {{0.1L, 0.3L, 1e4900L, 1.0L}};
       }},
  };
  for (const auto& f : faelle) {
    for (const bool zeit : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (zeit ? ", Zeitverlauf" : ", Frequenzgang"));
      SetUp();
      f.kreis();
      meldungen.rekorder.leeren();
      if (zeit)
        zeitverlaeufe_berechnen();
      else
        frequenzgaenge_berechnen(1);
      EXPECT_EQ(rechnung_ok, 0);
      EXPECT_TRUE(meldung_enthaelt(meldungen.rekorder, ">MP_INV<"));
      // The next loop without such a failure is a result again.
      SetUp();
      p_pt1_kreis(2);
      if (zeit)
        zeitverlaeufe_berechnen();
      else
        frequenzgaenge_berechnen(1);
      EXPECT_EQ(rechnung_ok, 1);
    }
  }
}

// ---- degree check before the product with the input --------------------------------------------------

TEST_F(Kurvenschleife, GradUeber22MitEingangssignalWirdAbgewiesen) {
  // Closed loop of denominator degree 21 (three GRAD 6 blocks, a PT2 and a PT1 in the feedback path);
  // a ramp 1/s² would make X(s) of degree 23.
  for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1});
  block_mit_vorgaben_setzen(10, 14, {1, 1, 2});
  block_mit_vorgaben_setzen(11, 13, {1, 1});
  kreis_geschlossen = 1;
  polynom_setzen(eingangssignal_nenner, {0, 0, 1});
  signal_art = 3;
  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 0);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
  EXPECT_TRUE(meldung_enthaelt(meldungen.rekorder, "GRAD  23"));
  EXPECT_TRUE(zeile_unberuehrt(2));
  for (long b = 1; b <= 7; ++b) EXPECT_EQ(ausregelzeiten[b], unberuehrt);
}

// ---- variable parameter ----------------------------------------------------------------------------

TEST_F(Kurvenschleife, VariablerParameterGibtVierKurvenUndBehaeltSeinenWert) {
  p_pt1_kreis(7);
  var_block = 6;
  var_parameter = 1;
  var_werte = {{0.1L, 0.3L, 0.5L, 1.0L}};

  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 4);
  EXPECT_EQ(block_daten[6].par[1], 7);
  EXPECT_EQ(var_nominal, 7);
  for (long c = 1; c <= 4; ++c) {
    const extended kp = var_werte[c];
    // Closed form: Kp/(1+Kp) · (1 − e^(−(1+Kp) t)).
    EXPECT_LT(abweichung(c + 1, 701, [kp](extended t) { return kp / (1 + kp) * (1 - std::exp(-(1 + kp) * t)); }),
              1e-12L)
        << "Kurve " << c;
  }
  EXPECT_TRUE(zeile_unberuehrt(6));
  EXPECT_EQ(ausregelzeiten[1], unberuehrt);  // a family of the variable parameter has no settling times

  zeilen_markieren(1, 12);
  frequenzgaenge_berechnen(1);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 4);
  EXPECT_EQ(block_daten[6].par[1], 7);
  const long n = anzahl_frequenzpunkte;
  for (long c = 1; c <= 4; ++c) {
    const extended kp = var_werte[c];
    // G(jω) = Kp / (1 + Kp + jω).
    EXPECT_LT(abweichung(2 * c, n, [kp](extended w) { return 20 * std::log10(kp / std::hypot(1 + kp, w)); }), 1e-12L)
        << "Kurve " << c;
    EXPECT_LT(abweichung(2 * c + 1, n, [kp](extended w) { return -std::atan2(w, 1 + kp) * 180 / pi; }), 1e-12L)
        << "Kurve " << c;
  }
  EXPECT_TRUE(zeile_unberuehrt(10));
}

TEST_F(Kurvenschleife, FehlschlagBeiKurveDreiBeendetDieFamilieUndStelltDenParameterZurueck) {
  // Three integrators and a GRAD 6 block 1/(a0 + s²), open: with the step, X(s) = 1/(s⁴ (s² + a0)).
  // a0 = 0 on curve 3 makes the pole at 0 six-fold, more than the residue tables hold.
  for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 3, {1});
  block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, 2.5L, 0, 1, 0, 0, 0, 0});
  var_block = 10;
  var_parameter = 9;  // a0
  var_werte = {{1, 4, 0, 9}};

  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_TRUE(meldung_enthaelt(meldungen.rekorder, "HÖCHSTENS  5  GLEICHE POLE"));
  EXPECT_EQ(block_daten[10].par[9], 2.5L);
  for (long c = 1; c <= 2; ++c) {
    const extended a = var_werte[c];
    // Partial fractions: 1/(a s⁴) − 1/(a² s²) + 1/(a² (s² + a)).
    EXPECT_LT(abweichung(c + 1, 701,
                         [a](extended t) {
                           return t * t * t / (6 * a) - t / (a * a) + std::sin(std::sqrt(a) * t) / (a * a * std::sqrt(a));
                         }),
              1e-11L)
        << "Kurve " << c;
  }
  EXPECT_TRUE(zeile_unberuehrt(4));
  EXPECT_TRUE(zeile_unberuehrt(5));
}

TEST_F(Kurvenschleife, IdentischNullEineMeldungMitDemBlock) {
  // A P controller whose gain is 0 on curve 2 of the family: G(s) = 0 has no zeros to find. One box names
  // the controller and the value in force, not the two boxes of the root finder; time and frequency alike.
  for (bool zeit : {true, false}) {
    SCOPED_TRACE(zeit ? "time" : "frequency");
    SetUp();
    meldungen.rekorder.leeren();
    p_pt1_kreis(1);
    var_block = 6;
    var_parameter = 1;
    var_werte = {{2, 0, 3, 4}};
    if (zeit) {
      zeitverlaeufe_berechnen();
    } else {
      frequenzgaenge_berechnen(1);
    }
    EXPECT_EQ(rechnung_ok, 0);
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    const std::string& text = meldungen.rekorder.eintraege[0].text;
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_NE(text.find("IDENTISCH NULL"), std::string::npos) << text;
    EXPECT_NE(text.find("BLOCK DES REGLERS"), std::string::npos) << text;
    EXPECT_NE(text.find("2. WERT DES VARIABLEN PARAMETERS"), std::string::npos) << text;
    EXPECT_EQ(text.find("BLOCK MIT DER NR. 1 IN DER REGELSTRECKE"), std::string::npos) << text;
    EXPECT_EQ(block_daten[6].par[1], 1);
  }
}

// ---- Monte-Carlo family ------------------------------------------------------------------------------

std::vector<extended> gestreute_t;

// Scatters T1 of the PT1 in block 7 by up to ±20 % around its nominal value and records it.
void test_streuung() {
  const extended t = block_daten_nominal[7].par[2] * (1 + 0.4L * (zufall() - 0.5L));
  block_daten[7].par[2] = t;
  gestreute_t.push_back(t);
}

TEST_F(Kurvenschleife, MonteCarloFamilieZweimalGleich) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  mc_aktiv = 1;
  mc_anzahl = 20;
  block_daten_nominal = block_daten;
  mc_streuung_setzen(test_streuung);
  gestreute_t.clear();
  zeilen_markieren(1, 30);

  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 20);
  ASSERT_EQ(gestreute_t.size(), 19u);  // run 1 is the nominal loop
  const std::vector<Tkurven_zeile> erste = zeilen_kopie(21);
  const auto erste_t = gestreute_t;
  const auto erste_zeiten = ausregelzeiten;
  EXPECT_LT(abweichung(2, 701, [](extended t) { return 1 - std::exp(-t); }), 1e-12L);
  for (long c = 2; c <= 20; ++c) {
    const extended tc = erste_t[static_cast<std::size_t>(c - 2)];
    EXPECT_LT(abweichung(c + 1, 701, [tc](extended t) { return 1 - std::exp(-t / tc); }), 1e-12L) << "Lauf " << c;
  }
  EXPECT_NE(erste[3 - 1][100], erste[4 - 1][100]);

  // Settling time of the family: the slowest run, the first sample at or after −T·ln e.
  const extended t_max = std::max<extended>(1, *std::max_element(erste_t.begin(), erste_t.end()));
  for (long b = 1; b <= 7; ++b) {
    const extended grenze = -t_max * std::log(ausregel_baender[b]);
    const extended dt = 30.0L / 700;
    EXPECT_GE(ausregelzeiten[b], grenze) << "Band " << b;
    EXPECT_LT(ausregelzeiten[b] - dt, grenze) << "Band " << b;
  }

  // A scattered loop and a generator moved on: the reseed makes the second family the same.
  block_daten = block_daten_nominal;
  for (int i = 0; i < 7; ++i) zufall();
  gestreute_t.clear();
  zeilen_markieren(1, 30);
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(gestreute_t, erste_t);
  for (long z = 1; z <= 21; ++z) EXPECT_TRUE(kurven_speicher[z] == erste[static_cast<std::size_t>(z - 1)]) << "Zeile " << z;
  EXPECT_TRUE(ausregelzeiten == erste_zeiten);

  // Frequency families are reseeded the same way.
  block_daten = block_daten_nominal;
  frequenzgaenge_berechnen(1);
  const std::vector<Tkurven_zeile> bode = zeilen_kopie(41);
  block_daten = block_daten_nominal;
  zufall();
  frequenzgaenge_berechnen(1);
  for (long z = 1; z <= 41; ++z) EXPECT_TRUE(kurven_speicher[z] == bode[static_cast<std::size_t>(z - 1)]) << "Zeile " << z;
}

// ---- settling times ---------------------------------------------------------------------------------

// PT1 (K 1, T 1), open, step over 0 … 30 at 701 points: the first grid point t_k = 30 (k − 1)/700 at or after
// −ln e (python: math.ceil(-math.log(e) * 700 / 30) * 30 / 700).
TEST_F(Kurvenschleife, AusregelzeitenPt1) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  kurven_speicher[1][0] = unberuehrt;
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  const extended soll[7] = {162 * 30.0L / 700, 146 * 30.0L / 700, 124 * 30.0L / 700, 108 * 30.0L / 700,
                            92 * 30.0L / 700,  70 * 30.0L / 700,  54 * 30.0L / 700};
  for (long b = 1; b <= 7; ++b) {
    EXPECT_NEAR(ausregelzeiten[b], soll[b - 1], 1e-15L) << "Band " << b;
    EXPECT_GE(ausregelzeiten[b], -std::log(ausregel_baender[b])) << "Band " << b;
  }
}

struct ausregel_fall {
  const char* name;
  std::function<void()> kreis;
  std::vector<extended> soll;  // per band
};

class Ausregelzeiten : public Kurvenschleife, public ::testing::WithParamInterface<ausregel_fall> {};

TEST_P(Ausregelzeiten, NachRegel) {
  GetParam().kreis();
  kurven_speicher[1][0] = unberuehrt;  // element 0 is never read
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  for (long b = 1; b <= 7; ++b)
    EXPECT_NEAR(ausregelzeiten[b], GetParam().soll[static_cast<std::size_t>(b - 1)], 1e-15L) << "Band " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ausregelzeiten,
    ::testing::Values(
        // The default loop: X(s) = 1/s, inside every band from the first sample.
        ausregel_fall{"Vorgabekreis", [] {}, {0, 0, 0, 0, 0, 0, 0}},
        // PT1 with K 2 ends at 2: outside every band of W at the last sample, not settled (2 · zeit_max).
        ausregel_fall{"NieEingeschwungen", [] { block_mit_vorgaben_setzen(7, 13, {2, 1}); },
                      {60, 60, 60, 60, 60, 60, 60}},
        // Z1 into the loop I(Ki 0.25) · PT1(1, 1), closed: X(s) = 1/(s + 0.5)², x(t) = t e^(−t/2) → 0; the band
        // is ±e around 0. First grid point after the last crossing of t e^(−t/2) = e (python bisection).
        ausregel_fall{"StoerungMitBandUmNull",
                      [] {
                        block_mit_vorgaben_setzen(6, 3, {0.25L});
                        block_mit_vorgaben_setzen(7, 13, {1, 1});
                        kreis_geschlossen = 1;
                        eingang_nr = 2;
                      },
                      {462 * 30.0L / 700, 426 * 30.0L / 700, 378 * 30.0L / 700, 340 * 30.0L / 700,
                       303 * 30.0L / 700, 251 * 30.0L / 700, 210 * 30.0L / 700}}),
    [](const ::testing::TestParamInfo<ausregel_fall>& i) { return std::string(i.param.name); });

TEST_F(Kurvenschleife, AusregelzeitenNurFuerDieSprungantwortDesZeitplots) {
  for (auto stelle : std::vector<std::function<void()>>{[] { bild_art = 11; },
                                                        [] { signal_art = 3; },
                                                        [] { teilbild_aktiv = 1; }}) {
    SetUp();
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    stelle();
    zeitverlaeufe_berechnen();
    EXPECT_EQ(rechnung_ok, 1);
    EXPECT_EQ(ausregelzeiten[1], unberuehrt);
  }
}

// ---- listed data sets --------------------------------------------------------------------------------

// Everything a data set can change in memory.
struct kreis_abbild {
  Tbloecke bloecke;
  Tbyte vb, vp, ein, aus, zu, esa, bode, dek;
  feld<extended, 1, 4> vw;
  std::int32_t zp, fp, dmin, dmax;
  extended tmin, tmax, wmin, wmax;
  std::string titel, datum;
  static kreis_abbild jetzt() {
    return {block_daten,    var_block, var_parameter,   eingang_nr, ausgang_nr, kreis_geschlossen,
            esa_berechnet,  bode_berechnet, anzahl_dekaden, var_werte,  anzahl_zeitpunkte,
            anzahl_frequenzpunkte, dekade_min, dekade_max, zeit_min, zeit_max, omega_min, omega_max,
            datensatz_titel, datum_text};
  }
  bool operator==(const kreis_abbild&) const = default;
};

class ListenDatensaetze : public Kurvenschleife {
 protected:
  void SetUp() override {
    Kurvenschleife::SetUp();
    alt = fs::current_path();
    ordner = fs::temp_directory_path() / ("zadov_kurven_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    fs::current_path(ordner);
    // Data sets 7, 2 and 5: PT1 plants with K 1, 2, 3 and T 1, each with a time range of its own.
    const int plaetze[3] = {7, 2, 5};
    for (int i = 0; i < 3; ++i) {
      globale_vorgaben_setzen();
      block_mit_vorgaben_setzen(7, 13, {static_cast<extended>(i + 1), 1});
      zeit_max = 5 + i;
      anzahl_zeitpunkte = 51;
      ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(plaetze[i])));
    }
    // Set 4 carries a variable parameter.
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(6, 2, {1});
    var_block = 6;
    var_parameter = 1;
    var_werte = var_werte_vorgabe;  // as the window's toggle sets them
    ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(4)));

    // The user's loop: P(5) · PT2 c closed, with its own ranges, title and date.
    Kurvenschleife::SetUp();
    block_mit_vorgaben_setzen(6, 2, {5});
    block_mit_vorgaben_setzen(7, 16, {1, 2, 0.3L});
    kreis_geschlossen = 1;
    zeit_max = 10;
    anzahl_zeitpunkte = 201;
    esa_berechnet = 1;
    datensatz_titel = "MEIN_KREIS";
    datum_text = " 01.02.26_12:34";
    nutzer = kreis_abbild::jetzt();
    datensatz_anzeige_setzen([this](const std::string& t, const std::string& d) { anzeigen.push_back(t + "|" + d); });
  }
  void TearDown() override {
    datensatz_anzeige_setzen(nullptr);
    fs::current_path(alt);
    fs::remove_all(ordner);
    Kurvenschleife::TearDown();
  }

  void liste(std::vector<Tbyte> nummern) {
    datensatz_liste.fuellen(0);
    datensatz_liste[0] = static_cast<Tbyte>(nummern.size());
    for (std::size_t i = 0; i < nummern.size(); ++i) datensatz_liste[static_cast<long>(i) + 1] = nummern[i];
  }

  fs::path alt, ordner;
  kreis_abbild nutzer;
  std::vector<std::string> anzeigen;
};

TEST_F(ListenDatensaetze, DreiDatensaetzeInListenfolgeUndDerKreisBleibt) {
  liste({7, 2, 5});
  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(pruefung_ok, 1);
  EXPECT_EQ(anzahl_kurven, -3);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  // Curve k is the set at list position k, over the user's time range 0 … 10 at 201 points: K (1 − e^(−t)).
  for (long k = 1; k <= 3; ++k) {
    EXPECT_EQ(kurven_speicher[1][201], 10);
    EXPECT_LT(abweichung(k + 1, 201, [k](extended t) { return k * (1 - std::exp(-t)); }), 1e-12L) << "Kurve " << k;
  }
  EXPECT_TRUE(zeile_unberuehrt(5));
  EXPECT_EQ(ausregelzeiten[1], unberuehrt);
  EXPECT_TRUE(kreis_abbild::jetzt() == nutzer);
  ASSERT_FALSE(anzeigen.empty());
  EXPECT_EQ(anzeigen.back(), "MEIN_KREIS| 01.02.26_12:34");
  EXPECT_EQ(rueckkehren, 0);

  zeilen_markieren(1, 12);
  frequenzgaenge_berechnen(1);
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, -3);
  for (long k = 1; k <= 3; ++k)
    EXPECT_LT(abweichung(2 * k, anzahl_frequenzpunkte,
                         [k](extended w) { return 20 * std::log10(k / std::hypot(1.0L, w)); }),
              1e-12L)
        << "Kurve " << k;
  EXPECT_TRUE(kreis_abbild::jetzt() == nutzer);
}

struct abweisung_fall {
  const char* name;
  Tbyte zweiter;     // the data set at list position 2
  const char* text;  // part of the message shown
};

class ListenAbweisung : public ListenDatensaetze, public ::testing::WithParamInterface<abweisung_fall> {};

TEST_P(ListenAbweisung, BeendetDieFamilieAlsFehlschlag) {
  liste({7, GetParam().zweiter, 5});
  pruefung_ok = 1;
  zeitverlaeufe_berechnen();
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_EQ(pruefung_ok, 0);
  EXPECT_TRUE(meldung_enthaelt(meldungen.rekorder, GetParam().text)) << meldungen.rekorder.eintraege.size();
  EXPECT_LT(abweichung(2, 201, [](extended t) { return 1 - std::exp(-t); }), 1e-12L);
  EXPECT_TRUE(zeile_unberuehrt(3));  // no curve of leftover data under the refused set's number
  EXPECT_TRUE(zeile_unberuehrt(4));
  EXPECT_TRUE(kreis_abbild::jetzt() == nutzer);
  EXPECT_EQ(rueckkehren, 1);
}

TEST_F(ListenDatensaetze, MehrAlsZehnListenplaetzeWerdenAbgewiesen) {
  // a count beyond the ten places of the list: refused before any place is read, for both plot kinds
  for (const bool zeit : {true, false}) {
    meldungen.rekorder.leeren();
    rueckkehren = 0;
    liste({7, 2, 5});
    datensatz_liste[0] = 11;
    pruefung_ok = 1;
    if (zeit) zeitverlaeufe_berechnen(); else frequenzgaenge_berechnen(1);
    EXPECT_EQ(rechnung_ok, 0);
    if (zeit) {
      EXPECT_EQ(pruefung_ok, 0);
    }
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_NE(meldungen.rekorder.eintraege[0].text.find("höchstens 10"), std::string::npos);
    EXPECT_TRUE(zeile_unberuehrt(2));
    EXPECT_TRUE(kreis_abbild::jetzt() == nutzer);
    EXPECT_EQ(rueckkehren, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ListenAbweisung,
    ::testing::Values(abweisung_fall{"Unlesbar", 9, "ZADOV_09.DAT"},
                      abweisung_fall{"VariablerParameter", 4,
                                     "Beim 2. der aufgerufenen Datensätze  \rist eine   PARAMETER- VARIATION   "
                                     "eingestellt.\r\rDie von Ihnen gewählte Sonderfunktion kann jedoch\rnur "
                                     "Verläufe mit   FESTEN PARAMETERN   darstellen.\r\rZADOV bricht deshalb die "
                                     "Berechnung ab."}),
    [](const ::testing::TestParamInfo<abweisung_fall>& i) { return std::string(i.param.name); });

}  // namespace
