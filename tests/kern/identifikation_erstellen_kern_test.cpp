// Generating identification data from the loop: the source, dead time, noise, quantisation, the checks, the title.
#include "identifikation/U5_Erstellen_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "hauptfenster/U3_Identdaten_kern.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Zufall.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

// The open loop W to X with the plant PT1 K = 2, T = 4: G(jω) = 2/(1 + 4jω), so |G| = 2/sqrt(1 + 16ω²) and
// arg G = −atan(4ω); the step response is 2(1 − e^(−t/4)) (closed forms).
class Erstellung : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(7, 13, {2, 4});
    sprungeingang_setzen();
  }
  // Display options that the defaults keep: put back for the tests after this one.
  void TearDown() override {
    frequenz_in_hz = hz_vorher;
    polygonzug = polygon_vorher;
  }
  Tbyte hz_vorher = frequenz_in_hz, polygon_vorher = polygonzug;
  static extended betrag_db(extended w) { return 20 * std::log10(2 / std::sqrt(1 + 16 * w * w)); }
  static extended phase_grad(extended w) { return -std::atan(4 * w) * 180 / pi; }
  static extended sprung(extended t) { return 2 * (1 - std::exp(-t / 4)); }
};

// Step-response data with the given values after the noise and a source range, for the quantisation alone.
Tesa_erstellung rauschwerte(const std::vector<extended>& y) {
  Tesa_erstellung e;
  e.anzahl = static_cast<std::int32_t>(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) e.rauschen[static_cast<long>(i + 1)] = y[i];
  e.quelle_min = 0;
  e.quelle_max = 1;
  return e;
}

// ---- Bode data --------------------------------------------------------------------------------------

TEST_F(Erstellung, BodeQuelleIstDerExakteFrequenzgangInKreisfrequenz) {
  // The polygon of the Bode view and a range shown in Hz change neither the data nor the setting.
  for (const Tbyte hz : {Tbyte(0), Tbyte(1)}) {
    SCOPED_TRACE(int(hz));
    frequenz_in_hz = hz;
    polygonzug = 1;
    Tbode_erstellung e;
    ASSERT_TRUE(bode_quelle_berechnen(e).ok());
    EXPECT_EQ(polygonzug, 1);
    ASSERT_EQ(e.anzahl, anzahl_frequenzpunkte);
    const extended faktor = hz ? 2 * pi : 1;
    EXPECT_NEAR(e.omega[1], faktor * omega_min, 1e-12L * faktor * omega_min);
    EXPECT_NEAR(e.omega[e.anzahl], faktor * omega_max, 1e-9L * faktor * omega_max);
    for (long k = 1; k <= e.anzahl; k += 50) {
      EXPECT_NEAR(e.betrag_quelle[k], betrag_db(e.omega[k]), 1e-9L);
      EXPECT_NEAR(e.phase_quelle[k], phase_grad(e.omega[k]), 1e-9L);
      EXPECT_EQ(e.betrag[k], e.betrag_quelle[k]);
      EXPECT_EQ(e.phase[k], e.phase_quelle[k]);
    }
  }
}

TEST_F(Erstellung, TotzeitDrehtDiePhaseUmOmegaTtotOhneFaltung) {
  Tbode_erstellung e;
  ASSERT_TRUE(bode_quelle_berechnen(e).ok());
  const extended ttot = 0.37L;
  bode_betrag_verrauschen(e, 8);
  bode_totzeit_anwenden(e, ttot);
  for (long k = 1; k <= e.anzahl; ++k) {
    // e^(−jωT): −ωT rad = −ωT·180/π degrees, added to −atan(4ω).
    const extended soll = phase_grad(e.omega[k]) - e.omega[k] * ttot * 180 / pi;
    EXPECT_NEAR(e.phase[k], soll, 1e-9L * std::max<extended>(1, std::fabs(soll)));
    EXPECT_EQ(e.phase_totzeit[k], e.phase[k]);
    // the magnitude noise of the step before is dropped
    EXPECT_EQ(e.betrag[k], e.betrag_quelle[k]);
  }
  // Not wrapped: at the last frequency (ω = 100 by default) the phase lies thousands of degrees below −180°.
  EXPECT_LT(e.phase[e.anzahl], -2000);
  EXPECT_EQ(e.winkel_min, e.phase[e.anzahl]);
  // A dead time of 0 leaves the phase as it was.
  bode_totzeit_anwenden(e, 0);
  for (long k = 1; k <= e.anzahl; ++k) EXPECT_EQ(e.phase[k], e.phase_quelle[k]);
}

TEST_F(Erstellung, RauschenBleibtInDerAmplitudeUndWidertDieBereiche) {
  Tbode_erstellung e;
  ASSERT_TRUE(bode_quelle_berechnen(e).ok());
  bode_totzeit_anwenden(e, 0.1L);
  zufall_setzen(12345);
  bode_betrag_verrauschen(e, 6);
  extended ab_min = 1e9, ab_max = -1e9;
  for (long k = 1; k <= e.anzahl; ++k) {
    const extended d = e.betrag[k] - e.betrag_quelle[k];
    EXPECT_GE(d, -6);
    EXPECT_LT(d, 6);
    ab_min = std::min(ab_min, d);
    ab_max = std::max(ab_max, d);
    EXPECT_EQ(e.phase[k], e.phase_totzeit[k]);
  }
  // 701 uniform draws cover the interval: both ends are reached to within 0.3 dB (a miss has chance
  // (1 − 0.025)^701 < 1e-7 per end).
  EXPECT_LT(ab_min, -5.7);
  EXPECT_GT(ab_max, 5.7);
  EXPECT_LE(e.betrag_min, e.betrag[1]);
  for (long k = 1; k <= e.anzahl; ++k) {
    EXPECT_LE(e.betrag_min, e.betrag[k]);
    EXPECT_GE(e.betrag_max, e.betrag[k]);
  }

  // The phase noise adds to the dead-time phase and keeps the magnitude noise; the phase bounds follow it.
  const Tkurven_zeile betrag = e.betrag;
  bode_winkel_verrauschen(e, 10);
  extended p_min = 1e9, p_max = -1e9;
  for (long k = 1; k <= e.anzahl; ++k) {
    const extended d = e.phase[k] - e.phase_totzeit[k];
    EXPECT_GE(d, -10);
    EXPECT_LT(d, 10);
    EXPECT_EQ(e.betrag[k], betrag[k]);
    p_min = std::min(p_min, e.phase[k]);
    p_max = std::max(p_max, e.phase[k]);
  }
  EXPECT_EQ(e.winkel_min, p_min);
  EXPECT_EQ(e.winkel_max, p_max);
  // The first point's phase is near 0° (ω = 0.01): the noise lifts the upper bound above the loop's curve.
  EXPECT_GT(e.winkel_max, e.phase_totzeit[1] - 10);

  // The same seed gives the same data; another draw gives other data.
  Tbode_erstellung f = e;
  zufall_setzen(12345);
  bode_betrag_verrauschen(f, 6);
  for (long k = 1; k <= e.anzahl; ++k) EXPECT_EQ(f.betrag[k], betrag[k]);
  bode_betrag_verrauschen(f, 6);
  EXPECT_NE(f.betrag[1], betrag[1]);
}

TEST_F(Erstellung, BodeZeilenFuerSchreiberUndBild) {
  frequenz_in_hz = 1;
  Tbode_erstellung e;
  ASSERT_TRUE(bode_quelle_berechnen(e).ok());
  bode_totzeit_anwenden(e, 0.01L);
  for (long z = 1; z <= 10; ++z) kurven_speicher[z].fuellen(-1);
  anzahl_frequenzpunkte = 51;
  bode_zeilen_schreiben(e);
  EXPECT_EQ(anzahl_frequenzpunkte, e.anzahl);
  EXPECT_EQ(idf_winkel_min, e.winkel_min);
  EXPECT_EQ(idf_winkel_max, e.winkel_max);
  for (long k : {1L, 350L, long(e.anzahl)}) {
    EXPECT_EQ(kurven_speicher[1][k], e.omega[k]);
    EXPECT_EQ(kurven_speicher[7][k], e.omega[k]);
    EXPECT_EQ(kurven_speicher[4][k], e.betrag[k]);
    EXPECT_EQ(kurven_speicher[6][k], e.phase[k]);
    EXPECT_EQ(kurven_speicher[8][k], e.betrag_quelle[k]);
    EXPECT_EQ(kurven_speicher[9][k], e.phase_quelle[k]);
  }
  // relative log position: 0, 1/2 at the middle of the equal log steps, 1
  EXPECT_EQ(kurven_speicher[10][1], 0);
  EXPECT_NEAR(kurven_speicher[10][351], 0.5L, 1e-12L);
  EXPECT_NEAR(kurven_speicher[10][701], 1, 1e-15L);
}

// ---- Step-response data -----------------------------------------------------------------------------

TEST_F(Erstellung, SprungQuelleBeginntBeiNullWieAuchZeitMinLautet) {
  zeit_min = 2;
  zeit_max = 22;
  anzahl_zeitpunkte = 201;
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  ASSERT_EQ(e.anzahl, 201);
  EXPECT_EQ(e.t[1], 0);
  EXPECT_NEAR(e.t[201], 20, 1e-15L);
  EXPECT_NEAR(e.t[2], 0.1L, 1e-17L);
  for (long k = 1; k <= 201; ++k) EXPECT_NEAR(e.quelle[k], sprung(e.t[k]), 1e-15L);
  EXPECT_EQ(e.quelle_min, 0);
  EXPECT_NEAR(e.quelle_max, sprung(20), 1e-15L);
  EXPECT_NEAR(esa_rauschen_hoechstens(e), sprung(20) / 2, 1e-15L);
}

TEST_F(Erstellung, TotzeitVerschiebtExaktAuchZwischenZweiAbtastwerten) {
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  const extended dt = e.t[2] - e.t[1];
  for (const extended ttot : {0.0L, 3 * dt, 2.37L * dt, 5.5L}) {
    SCOPED_TRACE(double(ttot));
    esa_totzeit_anwenden(e, ttot);
    for (long k = 1; k <= e.anzahl; ++k) {
      const extended soll = e.t[k] < ttot ? 0 : sprung(e.t[k] - ttot);
      EXPECT_NEAR(e.totzeit[k], soll, 1e-15L) << k;
      EXPECT_EQ(e.rauschen[k], e.totzeit[k]);
      EXPECT_EQ(e.quant[k], e.totzeit[k]);
    }
  }
  // The range covers the delayed data and the source.
  EXPECT_EQ(e.wert_min, 0);
  EXPECT_EQ(e.wert_max, e.quelle_max);
}

TEST_F(Erstellung, TotzeitDerSchwingendenAntwortWieDiePunktweiseAuswertung) {
  // The closed PT3 loop with kp 4 has a complex pole pair: its delayed response, evaluated on the grid, against
  // the point-by-point evaluation y(t − Ttot) of the same partial fractions.
  pt3_regelkreis_setzen(4);
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  const extended ttot = 1.37L * e.dt;
  esa_totzeit_anwenden(e, ttot);
  extended groesste = 0;
  for (long k = 1; k <= e.anzahl; ++k) {
    const extended soll = e.t[k] < ttot ? 0
                                        : zeitwert_berechnen(akt_pole_re, akt_pole_im, residuen_re, residuen_im,
                                                             pol_vielfachheit, anzahl_pole_verschieden, e.t[k] - ttot);
    EXPECT_NEAR(e.totzeit[k], soll, 1e-13L) << k;
    groesste = std::max(groesste, std::fabs(soll));
  }
  // It oscillates about its final value 4/5 and overshoots it.
  EXPECT_GT(groesste, 0.9L);
  EXPECT_NEAR(e.totzeit[e.anzahl], 0.8L, 1e-6L);
}

TEST_F(Erstellung, SprungRauschenInDerAmplitude) {
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  esa_totzeit_anwenden(e, 1);
  zufall_setzen(99);
  esa_rauschen_anwenden(e, 0.05L);
  extended lo = 1, hi = -1, y_min = 1;
  for (long k = 1; k <= e.anzahl; ++k) {
    const extended d = e.rauschen[k] - e.totzeit[k];
    EXPECT_GE(d, -0.05L);
    EXPECT_LT(d, 0.05L);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
    y_min = std::min(y_min, e.rauschen[k]);
    EXPECT_EQ(e.quant[k], e.rauschen[k]);
  }
  EXPECT_LT(lo, -0.0475L);
  EXPECT_GT(hi, 0.0475L);
  // Noise on the zeros before the dead time lies below the source's minimum 0: it widens the range.
  EXPECT_LT(y_min, 0);
  EXPECT_EQ(e.wert_min, y_min);
}

TEST(ErstellungRauschgrenze, NullquelleGibtNullUndFallendeQuelleIhrenBetrag) {
  Tesa_erstellung e;
  e.anzahl = 51;
  esa_uebernehmen(e);
  e.quelle_min = e.quelle_max = 0;
  EXPECT_EQ(esa_rauschen_hoechstens(e), 0);
  EXPECT_TRUE(erstellung_zahl_pruefen("0", 0, esa_rauschen_hoechstens(e)).ok);
  EXPECT_FALSE(erstellung_zahl_pruefen("1E-9", 0, esa_rauschen_hoechstens(e)).ok);
  // A falling response (−3 … 0) takes noise up to half its largest magnitude.
  e.quelle_min = -3;
  EXPECT_EQ(esa_rauschen_hoechstens(e), 1.5L);
}

// ---- Quantisation -------------------------------------------------------------------------------------

TEST(ErstellungQuantisierung, StufeUndUntereGrenze) {
  struct Fall {
    int nbit;
    extended ymax, stufe, ymin;
  };
  // dY = Y max/2^(N − 1); Y min = −(2^(N − 1) − 1)·dY (hand arithmetic)
  const std::vector<Fall> faelle = {
      {8, 10, 0.078125L, -9.921875L}, {3, 10, 2.5L, -7.5L},  {2, 4, 2, -2},
      {1, 10, 10, 0},                 {0, 10, 10, -10},      {20, 1000, 1000.0L / 524288, -1000.0L * 524287 / 524288},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nbit);
    EXPECT_EQ(quant_stufe_berechnen(std::uint8_t(f.nbit), f.ymax), f.stufe);
    EXPECT_EQ(quant_ymin_berechnen(std::uint8_t(f.nbit), f.ymax), f.ymin);
  }
}

TEST(ErstellungQuantisierung, KappenUndRundenAufStufenHalbeZurGeraden) {
  // N = 3, Y max = 10: step 2.5, levels −7.5 … 10.
  struct Fall {
    extended ein, aus;
  };
  const std::vector<Fall> faelle = {
      {11, 10},     {10, 10},     {-9, -7.5L},   {-7.5L, -7.5L}, {1.25L, 0},  {-1.25L, 0}, {3.75L, 5},
      {6.25L, 5},   {8.75L, 10},  {1.2L, 0},     {1.3L, 2.5L},   {0, 0},      {-6.25L, -5}, {-3.75L, -5},
  };
  std::vector<extended> ein;
  for (const Fall& f : faelle) ein.push_back(f.ein);
  Tesa_erstellung e = rauschwerte(ein);
  esa_quantisieren_anwenden(e, 3, 10);
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(double(faelle[i].ein));
    EXPECT_EQ(e.quant[static_cast<long>(i + 1)], faelle[i].aus);
  }
  // The range is that of the quantised values, widened by the source's 0 … 1.
  EXPECT_EQ(e.wert_min, -7.5L);
  EXPECT_EQ(e.wert_max, 10);
}

TEST_F(Erstellung, QuantisierteSprungdatenLiegenAufStufenNaheDenWertenOhneRauschen) {
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  esa_totzeit_anwenden(e, 0.77L);
  zufall_setzen(4711);
  esa_rauschen_anwenden(e, 0.2L);
  const std::uint8_t nbit = 6;
  const extended ymax = 1.5L, stufe = ymax / 32;
  esa_quantisieren_anwenden(e, nbit, ymax);
  for (long k = 1; k <= e.anzahl; ++k) {
    const extended y = e.quant[k];
    EXPECT_EQ(std::fmod(y, stufe), 0) << k;
    EXPECT_LE(y, ymax);
    EXPECT_GE(y, -ymax * 31 / 32);
    // not clipped: within noise plus half a step of the noiseless value
    if (e.rauschen[k] < ymax) {
      EXPECT_LE(std::fabs(y - e.totzeit[k]), 0.2L + stufe / 2) << k;
    }
  }
}

// ---- Checks and title --------------------------------------------------------------------------------

TEST(ErstellungPruefung, ZahlenUndIhreMeldungen) {
  struct Fall {
    std::string text;
    bool ok;
    std::string anzeige_oder_meldung;
  };
  const std::vector<Fall> faelle = {
      {"2,5", true, " 2.50000E+000"},
      {" 0", true, " 0.00000E+000"},
      {"5", true, " 5.00000E+000"},
      {"1e-3", true, " 1.00000E-003"},
      {"2x", false, "Ihre Eingabe   2x\renthält unzulässige Zeichen!"},
      {"1,2,3", false, "Ihre Eingabe   1.2.3\renthält unzulässige Zeichen!"},
      {"1E99999", false, "Ihre Eingabe   1E99999\rist keine zulässige Zahl!"},
      {"", false, "Ihre Eingabe   \rist keine zulässige Zahl!"},
      {"5.0001", false,
       "Ihre Eingabe   5.0001   liegt ausserhalb des zulässigen Wertebereiches!\r\r           0.00000E+000 <= Zahl <=  "
       "5.00000E+000"},
      {"-1", false,
       "Ihre Eingabe   -1   liegt ausserhalb des zulässigen Wertebereiches!\r\r           0.00000E+000 <= Zahl <=  "
       "5.00000E+000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Terstellung_pruefung p = erstellung_zahl_pruefen(f.text, 0, 5);
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_EQ(f.ok ? p.anzeige : p.meldung, f.anzeige_oder_meldung);
    if (f.ok) {
      EXPECT_TRUE(p.meldung.empty());
    }
  }
  EXPECT_EQ(erstellung_zahl_pruefen("2,5", 0, 5).wert, 2.5L);
}

TEST(ErstellungPruefung, Bitzahl) {
  struct Fall {
    std::string text;
    bool ok;
    std::string anzeige_oder_meldung;
  };
  const std::vector<Fall> faelle = {
      {"3", true, "3"},
      {" 20", true, "20"},
      {"259", false, "Ihre Eingabe   259   liegt ausserhalb des zulässigen Wertebereiches!\r\r          3 <= Zahl <= 20"},
      {"2", false, "Ihre Eingabe   2   liegt ausserhalb des zulässigen Wertebereiches!\r\r          3 <= Zahl <= 20"},
      {"8,5", false, "Ihre Eingabe   8.5\renthält unzulässige Zeichen!"},
      {"99999999999", false, "Ihre Eingabe   99999999999\rist keine zulässige Zahl!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Terstellung_pruefung p = erstellung_ganzzahl_pruefen(f.text, 3, 20);
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_EQ(f.ok ? p.anzeige : p.meldung, f.anzeige_oder_meldung);
  }
}

TEST(ErstellungTitel, GrossbuchstabenUndSechsundvierzigZeichen) {
  EXPECT_EQ(ident_titel_aus("regelstrecke 1 größer"), "REGELSTRECKE 1 GRÖßER" + std::string(25, '_'));
  EXPECT_EQ(ident_titel_aus("äöü xyz"), "ÄÖÜ XYZ" + std::string(39, '_'));
  const std::string sechzig = "abcdefghij" "klmnopqrst" "uvwxyzabcd" "efghijklmn" "opqrstuvwx" "yzabcdefgh";
  EXPECT_EQ(ident_titel_aus(sechzig), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(ident_titel_aus(""), std::string(46, '_'));
  // A character no file can hold (outside code page 1252) is left out, so the saved title reads back.
  EXPECT_EQ(ident_titel_aus("a\xE2\x82\xAC" "b\xE4\xB8\xAD" "c"), "A\xE2\x82\xAC" "BC" + std::string(42, '_'));
}

}  // namespace

// The PT2 2/((1 + 0.5s)(1 + 3s)): y(t) = 2·(1 + (0.5·e^(−2t) − 3·e^(−t/3))/2.5), so y(0) = 0, which the residues
// leave as −1.0842E-19. A value below 1e-15 of the data's range is 0 in the rows the plot and the file take; the
// first step after it keeps its closed-form value.
TEST_F(Erstellung, AusloeschungsresteSindNull) {
  block_mit_vorgaben_setzen(7, 14, {2, 0.5L, 3});
  Tesa_erstellung e;
  ASSERT_TRUE(esa_quelle_berechnen(e).ok());
  EXPECT_EQ(e.quelle[1], 0.0L);
  EXPECT_EQ(e.quant[1], 0.0L);
  const extended dt = e.t[2] - e.t[1];
  EXPECT_NEAR(e.quelle[2], 2 * (1 + (0.5L * std::exp(-2 * dt) - 3 * std::exp(-dt / 3)) / 2.5L), 1e-15L);
  EXPECT_GT(e.quelle[2], 0.0L);
  esa_totzeit_anwenden(e, 0.3L * dt);
  EXPECT_EQ(e.totzeit[1], 0.0L);
  esa_zeilen_schreiben(e);
  ident_datum = " 01.01.20_00:00";
  const std::vector<std::string> z = idt_zeilen();
  EXPECT_EQ(z[6], "+0.0000E+000 , +0.0000E+000");
}

