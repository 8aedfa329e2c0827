// The named reference loops against the program: the poles its transfer functions and root finder give, the
// verdict of its stability test, and its exact frequency response at the tabled crossovers.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "modell/Umprechne_suche.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::referenzkreise;
using zadov::test::Treferenzkreis;

namespace {

struct wurzeln {
  std::uint8_t n = 0;
  extended lead = 0;
  Tnullstellen re, im;
};

wurzeln nullstellen(const Tmp_polynom& p) {
  wurzeln w;
  std::uint8_t ok = 0;
  MP_NULLSTELLE(p, w.n, w.lead, w.re, w.im, ok);
  EXPECT_EQ(ok, 1);
  return w;
}

// Each expected root has a root of its own among the found ones within 1e-12 (relative beyond magnitude 1).
void gleiche_wurzeln(const wurzeln& gefunden, const std::vector<std::complex<extended>>& soll) {
  ASSERT_EQ(gefunden.n, soll.size());
  std::vector<bool> vergeben(soll.size(), false);
  for (const std::complex<extended>& r : soll) {
    int beste = -1;
    extended abstand = 0;
    for (int i = 1; i <= gefunden.n; ++i) {
      if (vergeben[static_cast<std::size_t>(i - 1)]) continue;
      const extended d = std::abs(std::complex<extended>(gefunden.re[i], gefunden.im[i]) - r);
      if (beste < 0 || d < abstand) {
        beste = i;
        abstand = d;
      }
    }
    ASSERT_GE(beste, 1);
    vergeben[static_cast<std::size_t>(beste - 1)] = true;
    EXPECT_LE(abstand, 1e-12L * std::max<extended>(1, std::abs(r)))
        << "Pol (" << static_cast<double>(r.real()) << ", " << static_cast<double>(r.imag()) << ")";
  }
}

class Referenzkreise : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  void TearDown() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv aktiv;
};

TEST_F(Referenzkreise, PoleUrteilUndDurchtritteWieIhreHerleitung) {
  for (const Treferenzkreis& k : referenzkreise()) {
    SCOPED_TRACE(std::string(k.name) + ": " + k.herleitung);
    k.setzen();
    frequenz_in_hz = 0;
    alle_teilpolynome_berechnen();

    // The open loop: W to Xr with the loop open.
    Tmp_polynom z, n;
    ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 1, 1, z, n));
    const wurzeln oz = nullstellen(z), op = nullstellen(n);
    EXPECT_EQ(oz.n, 0);
    gleiche_wurzeln(op, k.offene_pole);

    // |G0| = 1 at the gain crossover, the phase there 180° below the phase margin; at the phase crossover
    // −180° and the magnitude the reciprocal of the gain margin.
    extended db = 0, phase = 0;
    frequenzgang_exakt(db, phase, oz.re, k.omega_durchtritt, oz.lead, oz.im, oz.n, op.lead, op.re, op.im, op.n);
    EXPECT_NEAR(static_cast<double>(db), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(phase), static_cast<double>(k.phasenrand - 180), 1e-10);
    if (k.omega_phase_180 > 0) {
      frequenzgang_exakt(db, phase, oz.re, k.omega_phase_180, oz.lead, oz.im, oz.n, op.lead, op.re, op.im, op.n);
      EXPECT_NEAR(static_cast<double>(phase), -180, 1e-10);
      EXPECT_NEAR(static_cast<double>(db), static_cast<double>(-20 * std::log10(k.amplitudenrand)), 1e-10);
    } else {
      EXPECT_TRUE(std::isinf(k.amplitudenrand));
      // The phase stays above −180° far beyond the crossover.
      frequenzgang_exakt(db, phase, oz.re, 1e4L, oz.lead, oz.im, oz.n, op.lead, op.re, op.im, op.n);
      EXPECT_GT(phase, -180);
    }

    // The closed loop W to X, and the program's verdict on its denominator.
    ASSERT_TRUE(uebertragungsfunktion_berechnen(1, 1, 4, uebertragungsfunktion_zaehler,
                                                uebertragungsfunktion_nenner));
    gleiche_wurzeln(nullstellen(uebertragungsfunktion_nenner), k.geschlossene_pole);
    EXPECT_EQ(regelkreis_stabilitaet_pruefen(), k.stabil ? 1 : 0);
  }
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Referenzkreise, UnbekannterNameWirft) {
  EXPECT_EQ(std::string(zadov::test::referenzkreis("i_pt1").name), "i_pt1");
  EXPECT_THROW(zadov::test::referenzkreis("pt3_kp3"), std::out_of_range);
}

}  // namespace
