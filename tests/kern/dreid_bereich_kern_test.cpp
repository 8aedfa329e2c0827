// The value rules of the pseudo-3-D picture's range panels: what the fields store, the confirm rules of the
// sigma / omega range and of the magnitude range, and the cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darstellung/U4_Eingaben_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

using namespace zadov;

namespace {

// Each test starts from the program's start values: sigma −2 … 0 in steps of 0.5, omega from −2,
// magnitude 1E-4 … 1E4 on the logarithmic scale. TearDown sets the panel back to sigma, so a test
// that switched to omega cannot carry that over.
class dreid_bereich_kern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    // The display separator decides how a stored value is written back to the field, as the point
    // in " 2.500000000E-001" shows.
    anzeige_trenner_setzen('.');
  }
  void TearDown() override {
    globale_vorgaben_setzen();
    dreid_panel_sigma = true;
  }
  meldungs_rekorder_aktiv meldungen;
};

// The panel flag picks the pair a range field writes to. With sigma on, d3min, d3max and d3gitt
// fill the sigma trio and omega keeps its −2. After switching, the same fields fill the omega trio
// and sigma keeps −3.
TEST_F(dreid_bereich_kern, FelderSchreibenDenBereichDerBeschriftung) {
  dreid_panel_sigma = true;
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::d3min, " -3").ok);
  // A comma is read as the decimal point: "1,5" stores 1.5.
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::d3max, "1,5").ok);
  const feld4_pruefung g = eingabe_pruefen_kern(Tfeld4::d3gitt, "0.25");
  EXPECT_TRUE(g.ok);
  EXPECT_EQ(g.text, " 2.500000000E-001");
  EXPECT_EQ(sigma_min, -3.0L);
  EXPECT_EQ(sigma_max, 1.5L);
  EXPECT_EQ(sigma_schritt, 0.25L);
  EXPECT_EQ(omega3d_min, -2.0L);
  dreid_panel_sigma = false;
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::d3min, "-7").ok);
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::d3gitt, "2").ok);
  EXPECT_EQ(omega3d_min, -7.0L);
  EXPECT_EQ(omega3d_schritt, 2.0L);
  EXPECT_EQ(sigma_min, -3.0L);
  // The magnitude fields store |v| into the pair of the scale in force.
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::bmin, "-5").ok);
  // The scale is still logarithmic, so "-5" goes to the log pair as 5 and the linear low end stays
  // 0.
  EXPECT_EQ(betrag_log_min, 5.0L);
  EXPECT_EQ(betrag_lin_min, 0.0L);
  betrag_linear = 1;
  EXPECT_TRUE(eingabe_pruefen_kern(Tfeld4::bmax, "250").ok);
  EXPECT_EQ(betrag_lin_max, 250.0L);
  // Only the pair of the scale in force changes: the log upper end keeps its start value 1E4.
  EXPECT_EQ(betrag_log_max, 10000.0L);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// A refused entry shows exactly one box containing the quoted fragment and leaves every range at
// its start value.
TEST_F(dreid_bereich_kern, UngueltigeEingabeMeldetEinmalUndAendertNichts) {
  struct fall {
    Tfeld4 feld;
    const char* text;
    const char* in_meldung;
  };
  // "1E5000" is too large for a number, a grid step of 0 or −1 is not positive, and a magnitude of
  // 2E10 lies outside the allowed range.
  const fall faelle[] = {
      {Tfeld4::d3min, "abc", "unzulässige Zeichen"}, {Tfeld4::d3max, "1E5000", "keine zulässige Zahl"},
      {Tfeld4::d3gitt, "0", "Gitterlinien"},         {Tfeld4::d3gitt, "-1", "Gitterlinien"},
      {Tfeld4::bmin, "abc", "unzulässige Zeichen"},  {Tfeld4::bmax, "2E10", "Wertebereiches"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.text);
    meldungen.rekorder.leeren();
    EXPECT_FALSE(eingabe_pruefen_kern(f.feld, f.text).ok);
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_NE(meldungen.rekorder.eintraege[0].text.find(f.in_meldung), std::string::npos)
        << meldungen.rekorder.eintraege[0].text;
    EXPECT_EQ(sigma_min, -2.0L);
    EXPECT_EQ(sigma_max, 0.0L);
    EXPECT_EQ(sigma_schritt, 0.5L);
    EXPECT_EQ(betrag_log_min, 0.0001L);
    EXPECT_EQ(betrag_log_max, 10000.0L);
  }
}

TEST_F(dreid_bereich_kern, BestaetigenOrdnetWeitetUndBegrenztDieLinien) {
  struct fall {
    bool sigma;
    extended min, max, schritt;
    extended min_neu, max_neu, schritt_neu;
  };
  const fall faelle[] = {
      // (max − min) / step rounded (halves to even) above 20: the step becomes a twentieth of the range.
      {true, -5, 5, 0.1L, -5, 5, 0.5L},    // 100 steps
      {true, -5, 5, 0.45L, -5, 5, 0.5L},   // 22.2 → 22
      {true, -5, 5, 0.48L, -5, 5, 0.5L},   // 20.8 → 21
      {true, -5, 5, 0.49L, -5, 5, 0.49L},  // 20.4 → 20: stays
      {false, 3, 3, 0.5L, 2, 4, 0.5L},     // equal ends widened by 1
      {false, 4, -4, 1, -4, 4, 1},         // swapped
      {true, 0, 0, 0.001L, -1, 1, 0.1L},   // widened, then limited
      {false, 0, 1, 0, 0, 1, 0.05L},       // a step that is no positive number: a twentieth
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.sigma << " " << static_cast<double>(f.min) << " "
                                    << static_cast<double>(f.schritt));
    (f.sigma ? sigma_min : omega3d_min) = f.min;
    (f.sigma ? sigma_max : omega3d_max) = f.max;
    (f.sigma ? sigma_schritt : omega3d_schritt) = f.schritt;
    // true confirms the sigma trio and false the omega trio; the other trio is not read.
    dreid_bereich_bestaetigen(f.sigma);
    EXPECT_EQ(f.sigma ? sigma_min : omega3d_min, f.min_neu);
    EXPECT_EQ(f.sigma ? sigma_max : omega3d_max, f.max_neu);
    // The new step comes from a division, for example (5 − −5) / 20 = 0.5, so it is compared
    // within a tolerance rather than exactly.
    EXPECT_NEAR(static_cast<double>(f.sigma ? sigma_schritt : omega3d_schritt), static_cast<double>(f.schritt_neu),
                1e-18);
  }
}

// On the linear scale, swapped ends are put in order and equal ends at 50 become 49.95 … 50.05. On
// the logarithmic scale, an end below 1E-6 is raised to 1E-6, and equal ends 3, 3 become 3 … 30.
TEST_F(dreid_bereich_kern, BetragBestaetigen) {
  struct fall {
    Tbyte linear;
    extended min, max, min_neu, max_neu;
  };
  const fall faelle[] = {
      {1, 110, 10, 10, 110},          {1, 50, 50, 49.95L, 50.05L}, {1, 0, 0, 0, 1E-6L},
      {0, 100, 0.01L, 0.01L, 100},    {0, 0, 5, 1E-6L, 5},          {0, 7, 0, 1E-6L, 7},
      {0, 0, 0, 1E-6L, 1E-5L},        {0, 3, 3, 3, 30},
      // An end of 0 beside one below 1E-6: the replaced end is the upper one.
      {0, 0, 5E-7L, 5E-7L, 1E-6L},    {0, 5E-7L, 0, 5E-7L, 1E-6L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.linear) << " " << static_cast<double>(f.min) << " "
                                    << static_cast<double>(f.max));
    betrag_linear = f.linear;
    (f.linear ? betrag_lin_min : betrag_log_min) = f.min;
    (f.linear ? betrag_lin_max : betrag_log_max) = f.max;
    betrag_bereich_bestaetigen();
    EXPECT_NEAR(static_cast<double>(f.linear ? betrag_lin_min : betrag_log_min), static_cast<double>(f.min_neu),
                1e-12);
    EXPECT_NEAR(static_cast<double>(f.linear ? betrag_lin_max : betrag_log_max), static_cast<double>(f.max_neu),
                1e-12);
    const extended lo = f.linear ? betrag_lin_min : betrag_log_min, hi = f.linear ? betrag_lin_max : betrag_log_max;
    // Whatever the input, confirming must leave a low end strictly below the high end.
    EXPECT_LT(lo, hi);
  }
}

// eingabe_alt[1 … 3] holds low, high and step as they were when the panel opened. Cancelling
// copies them into the trio or pair chosen by the flag or scale and leaves the others alone: sigma
// keeps 99 and the log low end keeps 5.
TEST_F(dreid_bereich_kern, AbbrechenStelltDieOeffnungWiederHer) {
  eingabe_alt[1] = -4;
  eingabe_alt[2] = 6;
  eingabe_alt[3] = 0.25L;
  sigma_min = 99;
  omega3d_min = 98;
  dreid_bereich_zuruecksetzen(false);
  EXPECT_EQ(omega3d_min, -4.0L);
  EXPECT_EQ(omega3d_max, 6.0L);
  EXPECT_EQ(omega3d_schritt, 0.25L);
  EXPECT_EQ(sigma_min, 99.0L);
  dreid_bereich_zuruecksetzen(true);
  EXPECT_EQ(sigma_min, -4.0L);
  betrag_linear = 1;
  betrag_log_min = 5;
  betrag_bereich_zuruecksetzen();
  EXPECT_EQ(betrag_lin_min, -4.0L);
  EXPECT_EQ(betrag_lin_max, 6.0L);
  EXPECT_EQ(betrag_log_min, 5.0L);
}

}  // namespace
