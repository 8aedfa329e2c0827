// The silent evaluation: a curve of the loop with the status it ended with and no box, for scans and
// optimisers that evaluate thousands of times; the curve loops show a failure's boxes once, from the findings.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr extended unberuehrt_wert = 12345.0L;  // a value no evaluation may write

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
    // One box naming the residue tables' limit.
    {"VielfachheitZuGross",
     [] {
       for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 3, {1});
       block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
       kreis_geschlossen = 0;
     },
     Tkurven_art::zeit, Tstatus::pol_zu_vielfach, 0, 6, "DIE PARTIALBRUCHZERLEGUNG FASST HÖCHSTENS  5  GLEICHE POLE", 1},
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

namespace {

// ---- a scan through the objective ------------------------------------------------------------------------

struct scan_daten {
  long punkt;  // the sample of the step response the objective returns
  int auswertungen = 0;
};

// y(t) of the closed loop P(Kp)·PT1(1, 1) after a unit step at the scan's sample, Kp = x[1].
Tbefund endwert(const Tziel_parameter& x, void* daten, extended& wert) {
  scan_daten& d = *static_cast<scan_daten*>(daten);
  ++d.auswertungen;
  block_daten[6].par[1] = x[1];
  const Tbefund b = kurve_auswerten(Tkurven_art::zeit, 1);
  if (b.ok()) wert = kurven_speicher[2][d.punkt];
  return b;
}

TEST_F(StilleAuswertung, AbtastungUeberTausendWerteLaeuftUeberFehlschlaegeHinweg) {
  scan_daten daten{51};
  const Tzielfunktion ziel{endwert, 1, &daten};
  const meldungs_rekorder& r = meldungen.rekorder;
  int fehlschlaege = 0;
  for (int k = 0; k < 1000; ++k) {
    Tziel_parameter x{};
    x[1] = -2 + k / 100.0L;  // Kp −2 … 7.99; Kp = 0 (k = 200) makes G(s) ≡ 0
    extended wert = unberuehrt_wert;
    const Tbefund b = ziel.f(x, ziel.daten, wert);
    if (k == 200) {
      EXPECT_EQ(b.status, Tstatus::identisch_null);
      EXPECT_EQ(wert, unberuehrt_wert);
      ++fehlschlaege;
      continue;
    }
    ASSERT_TRUE(b.ok()) << "Kp " << static_cast<double>(x[1]);
    // G = Kp/(s + a), a = 1 + Kp: y(t) = Kp (1 − e^(−a t))/a, and Kp·t for a = 0.
    const extended kp = x[1], a = 1 + kp, t = 10;
    const extended soll = a == 0 ? kp * t : kp * -std::expm1(-a * t) / a;
    EXPECT_LT(std::fabs(wert - soll), 1e-9L * std::max<extended>(1, std::fabs(soll))) << "Kp " << static_cast<double>(kp);
  }
  EXPECT_EQ(daten.auswertungen, 1000);
  EXPECT_EQ(fehlschlaege, 1);
  EXPECT_TRUE(r.eintraege.empty());
  EXPECT_EQ(r.pieptoene, 0);
}

// ---- the findings and their boxes ----------------------------------------------------------------------------

TEST(Befunde, AusserhalbEinerSammlungSofortInnenNurGesammelt) {
  meldungs_rekorder_aktiv m;
  befund_melden({Tstatus::zahl_fehler, 102, 0, "WERT"});
  ASSERT_EQ(m.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(m.rekorder.eintraege[0].text, "WERT\r\r");
  EXPECT_EQ(m.rekorder.pieptoene, 1);
  befund_melden({Tstatus::zahl_fehler, 101, 0, "KONVERGENZ"});  // the reciprocal's lack of convergence: no beep
  EXPECT_EQ(m.rekorder.eintraege.size(), 2u);
  EXPECT_EQ(m.rekorder.pieptoene, 1);
  m.rekorder.leeren();
  {
    befund_sammlung aussen;
    befund_melden({Tstatus::nullstellen_fehler});
    {
      befund_sammlung innen;
      befund_melden({Tstatus::nullstellen_abbruch, 3, 0, "GRUND"});
      ASSERT_EQ(innen.befunde().size(), 1u);
      EXPECT_EQ(innen.erster().grund, 3);
    }
    befund_melden({Tstatus::abgebrochen});
    ASSERT_EQ(aussen.befunde().size(), 2u);  // the inner finding stayed inside
    EXPECT_EQ(aussen.erster().status, Tstatus::nullstellen_fehler);
  }
  EXPECT_TRUE(m.rekorder.eintraege.empty());
  EXPECT_EQ(m.rekorder.pieptoene, 0);
  befund_melden({Tstatus::nullstellen_fehler});
  EXPECT_EQ(m.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(m.rekorder.eintraege[0].titel, "PROBLEM");
}

TEST(Befunde, JederVerschiedeneBefundEinmalInSeinerFolge) {
  meldungs_rekorder_aktiv m;
  const Tbefund a{Tstatus::nullstellen_abbruch, 2, 0, "A"}, b{Tstatus::nullstellen_fehler},
      c{Tstatus::zahl_fehler, 103, 0, "C"}, a_anders{Tstatus::nullstellen_abbruch, 3, 0, "A"};
  befunde_zeigen({a, b, a, c, b, a_anders, {Tstatus::abgebrochen}});
  ASSERT_EQ(m.rekorder.eintraege.size(), 4u);  // a, b, c, a_anders; abgebrochen has no box
  EXPECT_EQ(m.rekorder.eintraege[0].text, "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\rA\r\r");
  EXPECT_EQ(m.rekorder.eintraege[1].text,
            "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !");
  EXPECT_EQ(m.rekorder.eintraege[2].text, "C\r\r");
  EXPECT_EQ(m.rekorder.eintraege[3].text, m.rekorder.eintraege[0].text);  // the same box, another reason code
  EXPECT_EQ(m.rekorder.pieptoene, 1);
}

}  // namespace
