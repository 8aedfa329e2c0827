// The input window's value rules: the field check, the signal transforms and the range panels' corrections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "darstellung/U4_Eingaben_kern.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

namespace zadov {
namespace {

const std::string bereich_zeile = "\r" + std::string(23, ' ') + "-1.000000000E+010 <= Zahl <= 1.000000000E+010";

// SetUp restores the global defaults and the '.' display separator before each test. TearDown sets
// '.' again, so a test that switches to ',' cannot change the texts expected by later tests.
class eingaben_kern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
  void TearDown() override { anzeige_trenner_setzen('.'); }
  // Records the boxes instead of showing them; texte() returns their texts in order.
  meldungs_rekorder_aktiv meldungen;
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
};

// One field input per case; ziel points at the global variable that the field writes when it
// accepts the input.
struct feld_fall {
  const char* name;
  Tfeld4 feld;
  const char* eingabe;
  bool ok;
  const char* feldtext;   // the field's text when accepted
  const char* meldung;    // the error box when refused
  extended* ziel;
  extended erwartet;      // the stored value when accepted
};

TEST_F(eingaben_kern, FeldpruefungSpeichertUndSchreibtDasFeld) {
  // Every target is preset to 7, so a refused input can be seen to leave its variable untouched.
  const extended vorher = 7;
  // The cases show the rules case by case. "1,5" is read as 1.5. "2E10" lies beyond the bound
  // 1E10, while "1E10" itself passes. tmax and omega keep their sign in the text but store the
  // magnitude (-3 → 3, -0.3 → 0.3); a denominator coefficient keeps its sign (-2).
  const feld_fall faelle[] = {
      {"komma", Tfeld4::ampl, "1,5", true, " +1.500000000E+000", "", &sinus_amplitude, 1.5L},
      {"zeichen", Tfeld4::ampl, "12a", false, "", "Ihre Eingabe   12a\renthält unzulässige Zeichen!", &sinus_amplitude, 0},
      {"zu_gross", Tfeld4::ampl, "2E10", false, "",
       "", &sinus_amplitude, 0},
      {"grenze", Tfeld4::ampl, "1E10", true, " +1.000000000E+010", "", &sinus_amplitude, 1E10L},
      {"null", Tfeld4::phi, "0", true, "   0.0000", "", &sinus_phase, 0},
      {"leer", Tfeld4::phi, "", false, "", "Ihre Eingabe   \rist keine zulässige Zahl!", &sinus_phase, 0},
      {"tmax_betrag", Tfeld4::tmax, "-3", true, " -3.000000000E+000", "", &zeit_max, 3},
      {"omega_betrag", Tfeld4::omeg, "-0.3", true, " -3.000000000E-001", "", &sinus_omega, 0.3L},
      {"nenner", Tfeld4::n1, "-2", true, " -2.000000000E+000", "", &allg_signal_nenner[1], -2},
  };
  for (const feld_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Cleared per case, so texte() holds only this input's boxes.
    meldungen.rekorder.leeren();
    *f.ziel = vorher;
    // The check returns the verdict and the field's new text; only an accepted input is written to
    // the global.
    const feld4_pruefung p = eingabe_pruefen_kern(f.feld, f.eingabe);
    EXPECT_EQ(p.ok, f.ok);
    if (f.ok) {
      EXPECT_EQ(p.text, f.feldtext);
      EXPECT_EQ(*f.ziel, f.erwartet);
      EXPECT_TRUE(texte().empty());
    } else {
      EXPECT_EQ(*f.ziel, vorher);
      ASSERT_EQ(texte().size(), 1u);
      // An empty meldung selects the standard out-of-range box. For "2E10" it reads "Ihre Eingabe
      // 2E10   liegt ausserhalb…" followed by bereich_zeile.
      const std::string m = *f.meldung ? f.meldung
                                       : std::string("Ihre Eingabe   ") + f.eingabe +
                                             "   liegt ausserhalb des zulässigen Wertebereiches!" + bereich_zeile;
      EXPECT_EQ(texte()[0], m);
    }
  }
}

// Integer fields round half to even: 500.5 → 500, 501.5 → 502, and -2.5 → -2. Point counts store
// the magnitude (-300 → 300). The upper exponent is shown with an explicit '+', even for 0.
TEST_F(eingaben_kern, ZahlenRundenHalbZurGeradenUndStehenOhneVorzeichen) {
  struct fall {
    Tfeld4 feld;
    const char* eingabe;
    std::int32_t* ziel;
    std::int32_t wert;
    const char* text;
  };
  const fall faelle[] = {
      {Tfeld4::nzeit, "500.5", &anzahl_zeitpunkte, 500, "500"},
      {Tfeld4::nzeit, "501.5", &anzahl_zeitpunkte, 502, "502"},
      {Tfeld4::nfreq, "-300", &anzahl_frequenzpunkte, 300, "300"},
      {Tfeld4::ominexp, "-2.5", &dekade_min, -2, "-2"},
      {Tfeld4::omaxexp, "3", &dekade_max, 3, "+3"},
      {Tfeld4::omaxexp, "0", &dekade_max, 0, "+0"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    const feld4_pruefung p = eingabe_pruefen_kern(f.feld, f.eingabe);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(*f.ziel, f.wert);
    EXPECT_EQ(p.text, f.text);
  }
}

// Only the displayed separator changes. The input "1.5" is still accepted, and the field text and
// signal text both show ','.
TEST_F(eingaben_kern, KommaAlsAnzeigeTrenner) {
  anzeige_trenner_setzen(',');
  const feld4_pruefung p = eingabe_pruefen_kern(Tfeld4::ampl, "1.5");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.text, " +1,500000000E+000");
  EXPECT_EQ(eingabe_pruefen_kern(Tfeld4::phi, "0").text, "   0,0000");
  EXPECT_EQ(signal_zahl_text(-30, true), " -3,000000000E+001");
}

TEST_F(eingaben_kern, RiesigeAnzahlWirdBeimAbschlussAbgewiesen) {
  // 3E9 lies inside the field's bounds but outside a 32-bit count: held at the limit, refused at confirm.
  ASSERT_TRUE(eingabe_pruefen_kern(Tfeld4::nzeit, "3E9").ok);
  // The stored count is far above 701, the upper bound that the time panel enforces.
  EXPECT_GT(anzahl_zeitpunkte, 701);
  meldungen.rekorder.leeren();
  // The panel check refuses the count and proposes the nearest bound, 701, as the focus field's
  // text.
  const panel_pruefung p = zeitbereich_pruefen();
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.fokus_text, "701");
  // An exponent at the limit can still be widened by one decade without overflow.
  ASSERT_TRUE(eingabe_pruefen_kern(Tfeld4::ominexp, "-1E10").ok);
  ASSERT_TRUE(eingabe_pruefen_kern(Tfeld4::omaxexp, "-1E10").ok);
  // With both exponents at -1E10, the check widens them apart so that dekade_min < dekade_max,
  // refuses, and proposes -9, the lower exponent bound.
  const frequenz_pruefung f = frequenzbereich_pruefen();
  EXPECT_FALSE(f.ok);
  EXPECT_LT(dekade_min, dekade_max);
  EXPECT_EQ(f.fokus_text, "-9");
}

// Unlike field texts, positive values get a blank instead of '+'. With the second argument true, 0
// prints in the short fixed form.
TEST_F(eingaben_kern, SignalTexte) {
  EXPECT_EQ(signal_zahl_text(1, false), "  1.000000000E+000");
  EXPECT_EQ(signal_zahl_text(-30, true), " -3.000000000E+001");
  EXPECT_EQ(signal_zahl_text(0, true), "  0.0000");
  EXPECT_EQ(signal_zahl_text(2, true), "  2.000000000E+000");
}

TEST_F(eingaben_kern, SinusTransformierte) {
  // A 2, omega 3, phi 90: E(s) = 2 s / (s^2 + 9); the constant term 2*3*cos(90 deg) is within rounding of 0.
  sinus_amplitude = 2;
  sinus_omega = 3;
  sinus_phase = 90;
  eingangssignal_bauen(4);
  EXPECT_NEAR(double(mp_in_extended(eingangssignal_zaehler[1])), 2.0, 1e-15);
  EXPECT_NEAR(double(mp_in_extended(eingangssignal_zaehler[0])), 0.0, 1e-15);
  // The numerator stops at degree 1, and the denominator is monic: s² + 0·s + 9.
  EXPECT_EQ(mp_in_extended(eingangssignal_zaehler[2]), 0);
  EXPECT_EQ(mp_in_extended(eingangssignal_nenner[2]), 1);
  EXPECT_EQ(mp_in_extended(eingangssignal_nenner[1]), 0);
  EXPECT_EQ(mp_in_extended(eingangssignal_nenner[0]), 9);
  // Every higher denominator coefficient, up to index 22, must be zero.
  for (int k = 3; k <= 22; ++k) EXPECT_EQ(mp_in_extended(eingangssignal_nenner[k]), 0) << k;
}

// The amplitude bound is inclusive: 1E-10 passes, 0.9E-10 is refused. With omega 0, the transform
// above reduces to A·sin φ / s. That is a step of height 2·… no: a step of height A·sin φ, which
// vanishes at φ 0° and 180°. Those two cases are refused with the focus on omega; φ 30° passes.
TEST_F(eingaben_kern, SinusRegeln) {
  struct fall {
    extended a, omega, phi;
    bool ok;
    Tfeld4 fokus;
  };
  const fall faelle[] = {
      {-1, 1, 0, false, Tfeld4::ampl},       {1E-10L, 1, 0, true, Tfeld4::ampl},
      {0.9E-10L, 1, 0, false, Tfeld4::ampl}, {1, 0, 30, true, Tfeld4::ampl},
      {1, 0, 0, false, Tfeld4::omeg},        {1, 0, 180, false, Tfeld4::omeg},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(double(f.a));
    meldungen.rekorder.leeren();
    sinus_amplitude = f.a;
    sinus_omega = f.omega;
    sinus_phase = f.phi;
    const panel_pruefung p = sinus_pruefen();
    EXPECT_EQ(p.ok, f.ok);
    if (!f.ok) {
      EXPECT_EQ(p.fokus, f.fokus);
      EXPECT_EQ(texte().size(), 1u);
    }
  }
  // The amplitude box text, checked on its own; note the doubled blanks.
  sinus_amplitude = -1;
  meldungen.rekorder.leeren();
  sinus_pruefen();
  EXPECT_EQ(texte().at(0), "Die Amplitude muss  > 1E-10  sein!");
}

// esa ends true only when the signal is exactly a unit step. 1/s and 2/(2s) qualify, 1/(2s) does
// not. A numerator of higher degree than the denominator is refused at z2. A numerator whose only
// nonzero entry is 5E-11 counts as zero and is refused at z0. An all-zero denominator is refused
// at n0.
TEST_F(eingaben_kern, AllgemeinesSignalRegeln) {
  struct fall {
    const char* name;
    extended z0, z1, z2, n0, n1, n2;
    bool ok, esa;
    Tfeld4 fokus;
  };
  const fall faelle[] = {
      {"sprung", 1, 0, 0, 0, 1, 0, true, true, Tfeld4::z2},
      {"sprung_2", 2, 0, 0, 0, 2, 0, true, true, Tfeld4::z2},
      {"kein_sprung", 1, 0, 0, 0, 2, 0, true, false, Tfeld4::z2},
      {"grad", 0, 0, 1, 1, 1, 0, false, false, Tfeld4::z2},
      {"zaehler_null", 0, 5E-11L, 0, 1, 1, 0, false, false, Tfeld4::z0},
      {"nenner_null", 1, 0, 0, 0, 0, 0, false, false, Tfeld4::n0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.rekorder.leeren();
    allg_signal_zaehler[0] = f.z0, allg_signal_zaehler[1] = f.z1, allg_signal_zaehler[2] = f.z2;
    allg_signal_nenner[0] = f.n0, allg_signal_nenner[1] = f.n1, allg_signal_nenner[2] = f.n2;
    // Preset true, so each case shows whether the check clears it.
    bool esa = true;
    const panel_pruefung p = allg_signal_pruefen(esa);
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_EQ(esa, f.esa);
    if (!f.ok) {
      EXPECT_EQ(p.fokus, f.fokus);
    }
  }
  // 5E-11 counts as 0 and is stored as 0
  allg_signal_zaehler[0] = 1, allg_signal_zaehler[1] = 5E-11L, allg_signal_zaehler[2] = 0;
  allg_signal_nenner[0] = 1, allg_signal_nenner[1] = 1, allg_signal_nenner[2] = 0;
  bool esa = false;
  meldungen.rekorder.leeren();
  EXPECT_TRUE(allg_signal_pruefen(esa).ok);
  EXPECT_EQ(allg_signal_zaehler[1], 0);
  allg_signal_zaehler[2] = 1;
  allg_signal_pruefen(esa);
  EXPECT_EQ(texte().at(0), "Der Zähler- Grad darf nicht größer sein, als der Nenner- Grad!");
}

// Reversed limits are swapped (10, 2 → 2, 10). Equal limits are spread by ±0.1% (5 → 4.995,
// 5.005). Both zero become 0 and 1E-6. Counts must lie within 51..701 inclusive; 50 proposes "51"
// and 702 proposes "701".
TEST_F(eingaben_kern, ZeitbereichKorrekturen) {
  struct fall {
    extended tmin, tmax;
    std::int32_t n;
    extended neu_min, neu_max;
    bool ok;
    const char* feld;
  };
  const fall faelle[] = {
      {10, 2, 101, 2, 10, true, ""},          {5, 5, 101, 4.995L, 5.005L, true, ""},
      {0, 0, 101, 0, 1E-6L, true, ""},        {0, 1, 50, 0, 1, false, "51"},
      {0, 1, 701, 0, 1, true, ""},            {0, 1, 702, 0, 1, false, "701"},
      {0, 1, 51, 0, 1, true, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(double(f.tmin));
    SCOPED_TRACE(f.n);
    meldungen.rekorder.leeren();
    zeit_min = f.tmin;
    zeit_max = f.tmax;
    anzahl_zeitpunkte = f.n;
    const panel_pruefung p = zeitbereich_pruefen();
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_NEAR(double(zeit_min), double(f.neu_min), 1e-15);
    EXPECT_NEAR(double(zeit_max), double(f.neu_max), 1e-15);
    // Holds after every case, refused ones included.
    EXPECT_LT(zeit_min, zeit_max);
    if (!f.ok) {
      EXPECT_EQ(p.fokus, Tfeld4::nzeit);
      EXPECT_EQ(p.fokus_text, f.feld);
      EXPECT_EQ(texte().at(0), "Die Anzahl der Zeitpunkte sind muss innerhalb\r51 <= ZEITPUNKTE <= 701\rliegen!");
    }
  }
}

TEST_F(eingaben_kern, FrequenzbereichKorrekturen) {
  const std::string punkte = "ZULÄSSIGER WERTEBEREICH : \r\r51 <= ANZAHL DER FREQUENZPUNKTE <= 701\r\r";
  struct fall {
    std::int32_t dmin, dmax, n;
    std::int32_t neu_min, neu_max;
    bool ok;
    Tfeld4 fokus;
    const char* feld;
    std::string meldung;
  };
  const fall faelle[] = {
      {-3, 3, 101, -3, 3, true, Tfeld4::nfreq, "", ""},
      {2, 2, 101, 1, 3, true, Tfeld4::nfreq, "", ""},
      {5, -1, 101, -1, 5, true, Tfeld4::nfreq, "", ""},
      {-10, 0, 101, -10, 0, false, Tfeld4::ominexp, "-9", "ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= 12\r\r"},
      {0, 13, 101, 0, 13, false, Tfeld4::omaxexp, "12", "ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= +12\r\r"},
      {0, 1, 50, 0, 1, false, Tfeld4::nfreq, " 51", punkte},
      {0, 1, 702, 0, 1, false, Tfeld4::nfreq, " 701", punkte},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.dmin);
    SCOPED_TRACE(f.dmax);
    meldungen.rekorder.leeren();
    dekade_min = f.dmin;
    dekade_max = f.dmax;
    anzahl_frequenzpunkte = f.n;
    const frequenz_pruefung p = frequenzbereich_pruefen();
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_EQ(dekade_min, f.neu_min);
    EXPECT_EQ(dekade_max, f.neu_max);
    if (f.ok) {
      // On success the derived values follow the decades: anzahl_dekaden = max − min, and
      // omega_min/omega_max = 10^dekade.
      EXPECT_EQ(anzahl_dekaden, f.neu_max - f.neu_min);
      EXPECT_NEAR(double(std::log10(omega_min)), f.neu_min, 1e-15);
      EXPECT_NEAR(double(std::log10(omega_max)), f.neu_max, 1e-15);
    } else {
      EXPECT_EQ(p.fokus, f.fokus);
      EXPECT_EQ(p.fokus_text, f.feld);
      EXPECT_EQ(texte().at(0), f.meldung);
    }
  }
}

// Cancelling reloads eingabe_alt[1..3]. For the time panel these are tmax, tmin and the count. For
// the frequency panel they are the upper decade, the lower decade and the count. The frequency
// panel also recomputes the derived values: 2 − (−1) = 3 decades, omega 10² = 100 and 10⁻¹ = 0.1.
TEST_F(eingaben_kern, AbbrechenStelltDieBereicheWiederHer) {
  eingabe_alt[1] = 12, eingabe_alt[2] = 2, eingabe_alt[3] = 301;
  zeit_max = 99, zeit_min = 98, anzahl_zeitpunkte = 5000;
  zeitbereich_zuruecksetzen();
  EXPECT_EQ(zeit_max, 12);
  EXPECT_EQ(zeit_min, 2);
  EXPECT_EQ(anzahl_zeitpunkte, 301);
  eingabe_alt[1] = 2, eingabe_alt[2] = -1, eingabe_alt[3] = 201;
  dekade_max = 9, dekade_min = 8, anzahl_frequenzpunkte = 9999;
  frequenzbereich_zuruecksetzen();
  EXPECT_EQ(dekade_max, 2);
  EXPECT_EQ(dekade_min, -1);
  EXPECT_EQ(anzahl_dekaden, 3);
  EXPECT_EQ(omega_max, 100);
  EXPECT_NEAR(double(omega_min), 0.1, 1e-18);
  EXPECT_EQ(anzahl_frequenzpunkte, 201);
}

}  // namespace
}  // namespace zadov
