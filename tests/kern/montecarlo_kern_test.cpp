// Monte-Carlo families with the built-in scatter: which parameters are scattered and how far, the draws
// independent of the switches, a family computed twice, and the nominal blocks back after every family.
#include "darstellung/Uallgemein_montecarlo_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

// The blocks of every scattered run, recorded around the built-in scatter while the family is computed.
std::vector<Tbloecke> laeufe;
void aufzeichnen() {
  mc_streuung_setzen(nullptr);
  mc_parameter_streuen();
  mc_streuung_setzen(aufzeichnen);
  laeufe.push_back(block_daten);
}

using Tstelle = std::pair<long, long>;  // block, parameter

class MonteCarlo : public ::testing::Test {
 protected:
  meldungs_rekorder_aktiv meldungen;
  Tbloecke kreis;

  void SetUp() override {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 20;
    anzahl_zeitpunkte = 201;
    kreis_geschlossen = 1;
    eingang_nr = 1;
    ausgang_nr = 4;
    bild_art = 1;
    test::sprungeingang_setzen();
    // Reference filter 5 and plant block 10 stay "E I N S"; 1 … 4 and 12 … 14 too.
    block_mit_vorgaben_setzen(6, 22, {1, 2, 0.5L, 0, 0});  // PIDT1 c with Kr 1
    block_mit_vorgaben_setzen(7, 13, {1, 2});              // PT1 with Kp 1: Kp kept
    block_mit_vorgaben_setzen(8, 17, {1, -1, 0.5L});       // PT2 d with Kp 1: Kp scattered
    block_mit_vorgaben_setzen(9, 13, {2, 0.5L});           // PT1 with Kp 2: both scattered
    block_mit_vorgaben_setzen(11, 13, {1, 0.1L});          // feedback path, its group off
    kreis = block_daten;
    mc_mit_toleranz.fuellen(0);
    mc_aktiv = 1;
    mc_anzahl = 20;
    laeufe.clear();
    mc_streuung_setzen(aufzeichnen);
  }
  void TearDown() override {
    mc_streuung_setzen(nullptr);
    mc_mit_toleranz.fuellen(0);
    mc_aktiv = 0;
  }

  // Plant ±10 % and the reference filter ±20 % (it holds only "E I N S"); the controller as given.
  static void schalter(bool regler) {
    mc_mit_toleranz[mc_gruppe_von(7)] = 1;
    mc_tol_strecke = 0.1L;
    mc_mit_toleranz[mc_gruppe_von(5)] = 1;
    mc_tol_fuehrungsfilter = 0.2L;
    mc_mit_toleranz[mc_gruppe_von(6)] = regler ? 1 : 0;
    mc_tol_regler = 0.05L;
  }

  // Every parameter of every run: those named scattered lie within tol of the nominal value and differ from
  // it, all others are exactly nominal; the block types and counts never change.
  void laeufe_pruefen(const std::set<Tstelle>& gestreut, const std::vector<extended>& toleranz_von_block) {
    ASSERT_EQ(laeufe.size(), 19u);  // run 1 is the nominal loop
    extended groesste = 0;          // largest relative deviation met
    for (const Tbloecke& lauf : laeufe)
      for (long b = 1; b <= 14; ++b) {
        EXPECT_EQ(lauf[b].typ, kreis[b].typ);
        EXPECT_EQ(lauf[b].anzahl, kreis[b].anzahl);
        for (long j = 1; j <= 15; ++j) {
          const extended p = lauf[b].par[j], p0 = kreis[b].par[j];
          if (gestreut.count({b, j}) == 0) {
            EXPECT_EQ(p, p0) << "Block " << b << " Parameter " << j;
            continue;
          }
          const extended tol = toleranz_von_block[static_cast<std::size_t>(b)];
          const extended rel = std::fabs(p / p0 - 1);
          EXPECT_LE(rel, tol) << "Block " << b << " Parameter " << j;
          EXPECT_NE(p, p0) << "Block " << b << " Parameter " << j;
          if (rel / tol > groesste) groesste = rel / tol;
        }
      }
    // Over more than a hundred uniform draws some lies in the outer half of the band.
    EXPECT_GT(groesste, 0.5L);
  }
};

// Tolerance of each block's group in the runs below (index 0 unused): 5 % controller, 10 % plant.
const std::vector<extended> toleranzen{0, 0, 0, 0, 0, 0.2L, 0.05L, 0.1L, 0.1L, 0.1L, 0.1L, 0, 0, 0, 0};

// The plant's parameters that must spread: T1 of the PT1 with Kp 1 (its Kp stays), the three of the PT2 d
// (its Kp of 1 too), both of the PT1 with Kp 2; the "E I N S" blocks of the plant and the reference filter
// never; zeros stay zeros.
const std::set<Tstelle> strecke{{7, 2}, {8, 1}, {8, 2}, {8, 3}, {9, 1}, {9, 2}};

TEST_F(MonteCarlo, NurDieStreckeGestreut) {
  schalter(false);
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(anzahl_kurven, 20);
  laeufe_pruefen(strecke, toleranzen);
  EXPECT_EQ(block_daten, kreis);
}

TEST_F(MonteCarlo, ReglerMitKrEinsGestreut) {
  // PIDT1 c is not among the types whose Kp of 1 is kept: Kr 1, Kp 2 and Ki 0.5 all spread.
  schalter(true);
  std::set<Tstelle> gestreut = strecke;
  gestreut.insert({{6, 1}, {6, 2}, {6, 3}});
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  laeufe_pruefen(gestreut, toleranzen);
  EXPECT_EQ(block_daten, kreis);
}

TEST_F(MonteCarlo, ZiehungenUnabhaengigVonDenSchaltern) {
  // A number is drawn for every parameter whether its group is on or not: switching the controller on
  // leaves the plant of every run as it was.
  schalter(false);
  zeitverlaeufe_berechnen();
  const std::vector<Tbloecke> ohne_regler = laeufe;
  laeufe.clear();
  schalter(true);
  zeitverlaeufe_berechnen();
  ASSERT_EQ(laeufe.size(), ohne_regler.size());
  for (std::size_t r = 0; r < laeufe.size(); ++r)
    for (long b = 7; b <= 10; ++b) EXPECT_EQ(laeufe[r][b], ohne_regler[r][b]) << "Lauf " << r + 2;
  EXPECT_NE(laeufe[0][6], ohne_regler[0][6]);
}

TEST_F(MonteCarlo, ZweimalDieselbeFamilie) {
  schalter(true);
  zeitverlaeufe_berechnen();
  std::vector<Tkurven_zeile> erste;
  for (long z = 1; z <= 21; ++z) erste.push_back(kurven_speicher[z]);
  const std::vector<Tbloecke> erste_laeufe = laeufe;
  laeufe.clear();
  zeitverlaeufe_berechnen();
  EXPECT_EQ(laeufe, erste_laeufe);
  for (long z = 1; z <= 21; ++z)
    for (long k = 1; k <= anzahl_zeitpunkte; ++k)
      ASSERT_EQ(kurven_speicher[z][k], erste[static_cast<std::size_t>(z - 1)][k]) << "Zeile " << z;
  // The scattered runs differ from the nominal curve in row 2.
  EXPECT_NE(kurven_speicher[3][100], kurven_speicher[2][100]);
}

// The family restores the nominal blocks itself, also the catalogue and also when a run fails.
using Tfamilie = void (*)();
void zeitfamilie() { zeitverlaeufe_berechnen(); }
void frequenzfamilie() { frequenzgaenge_berechnen(1); }

// Run 3 loses the plant's gain: G(s) ≡ 0 ends the family with a message.
int scheiternder_lauf = 0;
void gain_weg_im_dritten_lauf() {
  ++scheiternder_lauf;
  block_daten = block_daten_nominal;
  block_daten[9].par[2] *= 1.5L;
  typ_katalog[13].vorpar[2] = 7;
  if (scheiternder_lauf == 2) block_daten[9].par[1] = 0;
}

TEST_F(MonteCarlo, NominaleBloeckeNachJederFamilie) {
  const Tblocktypen_katalog katalog = typ_katalog;
  for (Tfamilie familie : {zeitfamilie, frequenzfamilie}) {
    schalter(true);
    familie();
    EXPECT_EQ(rechnung_ok, 1);
    EXPECT_EQ(block_daten, kreis);
    EXPECT_EQ(typ_katalog, katalog);

    scheiternder_lauf = 0;
    meldungen.rekorder.leeren();
    mc_streuung_setzen(gain_weg_im_dritten_lauf);
    familie();
    EXPECT_EQ(rechnung_ok, 0);
    EXPECT_EQ(scheiternder_lauf, 2);  // no run after the failed one
    EXPECT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(block_daten, kreis);
    EXPECT_EQ(typ_katalog, katalog);
    mc_streuung_setzen(aufzeichnen);
  }
}

TEST_F(MonteCarlo, EineAenderungZwischenDenFamilienIstDerNeueNominalwert) {
  // Each family starts from the blocks as they stand: a value changed while a family is shown is the
  // nominal value of the next one and stays after it.
  schalter(false);
  zeitverlaeufe_berechnen();
  block_daten[7].par[2] = 3;
  kreis = block_daten;
  laeufe.clear();
  zeitverlaeufe_berechnen();
  EXPECT_EQ(block_daten, kreis);
  for (const Tbloecke& lauf : laeufe) EXPECT_LE(std::fabs(lauf[7].par[2] / 3 - 1), 0.1L);
}

TEST_F(MonteCarlo, ListenWerteDerTafeln) {
  const extended tol[] = {0.001L, 0.0025L, 0.005L, 0.01L, 0.025L, 0.05L, 0.1L, 0.2L};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mc_toleranz_wahl(i), tol[i]) << i;
  const std::int32_t anz[] = {10, 20, 30, 40, 50, 60, 80, 100, 200, 500};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(mc_anzahl_wahl(i), anz[i]) << i;
  // Groups in the order of the legend.
  const int gruppe[15] = {0, 5, 5, 5, 5, 4, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  for (Tbyte b = 1; b <= 14; ++b) EXPECT_EQ(mc_gruppe_von(b), gruppe[b]) << int(b);
  EXPECT_EQ(&mc_gruppen_toleranz(1), &mc_tol_regler);
  EXPECT_EQ(&mc_gruppen_toleranz(2), &mc_tol_strecke);
  EXPECT_EQ(&mc_gruppen_toleranz(3), &mc_tol_hilfsglieder);
  EXPECT_EQ(&mc_gruppen_toleranz(4), &mc_tol_fuehrungsfilter);
  EXPECT_EQ(&mc_gruppen_toleranz(5), &mc_tol_stoerweg);
}

}  // namespace
