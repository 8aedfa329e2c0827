// The silent evaluation: a curve of the loop with the status it ended with and no box, for scans and
// optimisers that evaluate thousands of times; the curve loops show a failure's boxes once, from the findings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "modell/Ubefund.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

void rampe_setzen() {
  signal_art = signal_rampe;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[2] = mp_eins;  // E(s) = 1/s²
}

struct fehl_fall {
  const char* name;
  std::function<void()> kreis;  // after the defaults, a step input and the closed loop P(2)·PT1(1, 1)
  Tkurven_art art;
  Tstatus status;
  int grund;                    // the finding's reason (root finder) or code (number routine); -1 not pinned
  int zahl;                     // the degree refused; -1 not pinned
  const char* text_teil;        // part of the first box's text
  int boxen;                    // boxes the curve loop shows; 0 not pinned
};

void PrintTo(const fehl_fall& f, std::ostream* os) { *os << f.name; }

const fehl_fall fehl_faelle[] = {
    // Closed loop of denominator degree 21 (three GRAD 6 blocks, a PT2 and a PT1 in the feedback path); the
    // ramp 1/s² would make X(s) of degree 23.
    {"GradAbgewiesen",
     [] {
       for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1});
       block_mit_vorgaben_setzen(10, 14, {1, 1, 2});
       block_mit_vorgaben_setzen(11, 13, {1, 1});
       rampe_setzen();
     },
     Tkurven_art::zeit, Tstatus::grad_abgewiesen, 0, 23, "NENNER VON ÜBERTRAGUNGSFUNKTION · EINGANGSSIGNAL  HÄTTE DEN GRAD  23", 1},
    // A controller gain of 0: G(s) ≡ 0.
    {"IdentischNull", [] { block_mit_vorgaben_setzen(6, 2, {0}); }, Tkurven_art::frequenz, Tstatus::identisch_null, 0, 0,
     "IDENTISCH NULL IST DIE ÜBERTRAGUNGSFUNKTION VON :", 1},
    // Three integrators and 1/s², open, with the step: a six-fold pole at 0, more than the residue tables hold.
    // The reason of the root finder, then the general root failure.
    {"VielfachheitZuGross",
     [] {
       for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 3, {1});
       block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
       kreis_geschlossen = 0;
     },
     Tkurven_art::zeit, Tstatus::nullstellen_abbruch, 2, 0, "DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS", 2},
    // An open loop of gain 1E4900: the reciprocal of a number beyond the decimal range fails.
    {"ZahlFehler",
     [] {
       block_mit_vorgaben_setzen(6, 2, {1e4900L});
       kreis_geschlossen = 0;
     },
     Tkurven_art::frequenz, Tstatus::zahl_fehler, -1, 0, ">MP_INV<", 0},
};

class StilleAuswertung : public ::testing::TestWithParam<fehl_fall> {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 10;
    anzahl_zeitpunkte = 51;
    anzahl_frequenzpunkte = 51;
    bild_art = ansicht_zeit;
    teilbild_aktiv = 0;
    mc_aktiv = 0;
    test::sprungeingang_setzen();
    block_mit_vorgaben_setzen(6, 2, {2});
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    kreis_geschlossen = 1;
  }
  meldungs_rekorder_aktiv meldungen;
};

TEST_P(StilleAuswertung, TausendMalOhneBoxMitDemStatus) {
  const fehl_fall& f = GetParam();
  f.kreis();
  for (int i = 0; i < 1000; ++i) {
    const Tbefund b = kurve_auswerten(f.art, 1);
    ASSERT_EQ(b.status, f.status) << "Auswertung " << i;
    if (f.grund >= 0) {
      ASSERT_EQ(b.grund, f.grund);
    }
    if (f.zahl >= 0) {
      ASSERT_EQ(b.zahl, f.zahl);
    }
  }
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  EXPECT_EQ(meldungen.rekorder.pieptoene, 0);
}

TEST_P(StilleAuswertung, DieKurvenschleifeZeigtDieBoxenEinmal) {
  const fehl_fall& f = GetParam();
  f.kreis();
  if (f.art == Tkurven_art::zeit)
    zeitverlaeufe_berechnen();
  else
    frequenzgaenge_berechnen(1);
  EXPECT_EQ(rechnung_ok, 0);
  ASSERT_FALSE(meldungen.rekorder.eintraege.empty());
  if (f.boxen > 0) {
    EXPECT_EQ(static_cast<int>(meldungen.rekorder.eintraege.size()), f.boxen);
  }
  const std::string& erste = meldungen.rekorder.eintraege[0].text;
  EXPECT_NE(erste.find(f.text_teil), std::string::npos) << erste;
  for (const auto& e : meldungen.rekorder.eintraege) EXPECT_EQ(e.art, meldung_art::fehler);
  // No text twice.
  for (std::size_t i = 0; i < meldungen.rekorder.eintraege.size(); ++i)
    for (std::size_t j = i + 1; j < meldungen.rekorder.eintraege.size(); ++j)
      EXPECT_FALSE(meldungen.rekorder.eintraege[i].text == meldungen.rekorder.eintraege[j].text &&
                   meldungen.rekorder.eintraege[i].titel == meldungen.rekorder.eintraege[j].titel);

  // The findings the silent evaluation hands its caller show the same boxes.
  const auto schleife = meldungen.rekorder.eintraege;
  const int pieptoene = meldungen.rekorder.pieptoene;
  meldungen.rekorder.leeren();
  Tbefunde befunde;
  kurve_auswerten(f.art, 1, 1, &befunde);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  befunde_zeigen(befunde);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), schleife.size());
  for (std::size_t i = 0; i < schleife.size(); ++i) {
    EXPECT_EQ(meldungen.rekorder.eintraege[i].text, schleife[i].text);
    EXPECT_EQ(meldungen.rekorder.eintraege[i].titel, schleife[i].titel);
  }
  EXPECT_EQ(meldungen.rekorder.pieptoene, pieptoene);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StilleAuswertung, ::testing::ValuesIn(fehl_faelle),
                         [](const ::testing::TestParamInfo<fehl_fall>& i) { return std::string(i.param.name); });

}  // namespace
