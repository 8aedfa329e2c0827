// Mouse zones of the block diagram: inclusive bounds, the gaps between blocks, refusals and changes.
#include <gtest/gtest.h>

#include "hauptfenster/U1_Blockbild_zonen_kern.h"
#include "modell/Uglobal.h"
#include "reglerentwurf/Uoptimum_kern.h"

#include <utility>
#include <vector>

namespace zadov {
namespace {

// One expected hit test: the pixel, whether any zone is hit and, for hits only, the zone kind,
// number and block kind. Misses leave the last three at their defaults, and those defaults are
// never compared.
struct treffer {
  int x, y;
  bool getroffen;
  zonen_art art;
  int nummer;
  int block_art;
};

// Corners of every zone and the pixels just outside them, from the zone rectangles of the diagram.
const treffer treffer_faelle[] = {
    {5, 55, true, zonen_art::eingang, 1, 0},    {4, 55, false, {}, 0, 0},
    {5, 54, false, {}, 0, 0},                    {155, 115, true, zonen_art::eingang, 1, 0},
    {156, 115, false, {}, 0, 0},                 {155, 116, false, {}, 0, 0},
    {180, 55, true, zonen_art::eingang, 2, 0},   {179, 80, false, {}, 0, 0},
    {330, 115, true, zonen_art::eingang, 2, 0},  {355, 55, true, zonen_art::eingang, 3, 0},
    {505, 115, true, zonen_art::eingang, 3, 0},  {506, 80, false, {}, 0, 0},
    {5, 580, true, zonen_art::ausgang, 1, 0},    {155, 640, true, zonen_art::ausgang, 1, 0},
    {5, 641, false, {}, 0, 0},                   {180, 580, true, zonen_art::ausgang, 2, 0},
    {355, 640, true, zonen_art::ausgang, 3, 0},  {862, 580, true, zonen_art::ausgang, 4, 0},
    {1012, 640, true, zonen_art::ausgang, 4, 0}, {861, 600, false, {}, 0, 0},
    {1013, 600, false, {}, 0, 0},                {30, 420, true, zonen_art::schalter, 0, 0},
    {210, 490, true, zonen_art::schalter, 0, 0}, {211, 450, false, {}, 0, 0},
    {29, 450, false, {}, 0, 0},                  {530, 150, true, zonen_art::block, 1, 1},
    {529, 200, false, {}, 0, 0},                 {619, 200, true, zonen_art::block, 1, 1},
    {620, 200, false, {}, 0, 0},                 {621, 200, true, zonen_art::block, 2, 1},
    {709, 250, true, zonen_art::block, 2, 1},    {710, 200, false, {}, 0, 0},
    {711, 150, true, zonen_art::block, 3, 1},    {799, 200, true, zonen_art::block, 3, 1},
    {800, 200, false, {}, 0, 0},                 {801, 200, true, zonen_art::block, 4, 1},
    {890, 250, true, zonen_art::block, 4, 1},    {891, 200, false, {}, 0, 0},
    {600, 149, false, {}, 0, 0},                 {600, 251, false, {}, 0, 0},
    {30, 300, true, zonen_art::block, 5, 2},     {130, 400, true, zonen_art::block, 5, 2},
    {131, 350, false, {}, 0, 0},                 {270, 300, true, zonen_art::block, 6, 3},
    {370, 400, true, zonen_art::block, 6, 3},    {269, 350, false, {}, 0, 0},
    {371, 350, false, {}, 0, 0},                 {530, 300, true, zonen_art::block, 7, 1},
    {650, 350, true, zonen_art::block, 8, 1},    {750, 350, true, zonen_art::block, 9, 1},
    {890, 400, true, zonen_art::block, 10, 1},   {800, 350, false, {}, 0, 0},
    {530, 450, true, zonen_art::block, 11, 1},   {620, 500, false, {}, 0, 0},
    {621, 550, true, zonen_art::block, 12, 1},   {711, 500, true, zonen_art::block, 13, 1},
    {890, 550, true, zonen_art::block, 14, 1},   {890, 551, false, {}, 0, 0},
    {600, 275, false, {}, 0, 0},                 {600, 425, false, {}, 0, 0},
};

// ASSERT rather than EXPECT on presence ends the test at the first wrong hit or miss, before the
// optional is dereferenced. Pairs such as (155, 115) hit and (156, 115) miss show that both bounds
// of a zone are inclusive.
TEST(MausZonen, GrenzenInklusivUndLueckenOhneZone) {
  for (const treffer& f : treffer_faelle) {
    SCOPED_TRACE(testing::Message() << "(" << f.x << ", " << f.y << ")");
    const auto z = zone_suchen(f.x, f.y);
    ASSERT_EQ(z.has_value(), f.getroffen);
    if (!z) continue;
    EXPECT_EQ(z->art, f.art);
    EXPECT_EQ(z->nummer, f.nummer);
    EXPECT_EQ(z->block_art, f.block_art);
  }
}

// Counts the block zones in maus_zonen by number; index 0 stays unused. Each number 1 … 14 must
// appear exactly once, and any block number must stay within 0 … 14 to fit this array.
TEST(MausZonen, JederBlockHatGenauEineZone) {
  int gefunden[15] = {};
  for (const maus_zone& z : maus_zonen) {
    if (z.art == zonen_art::block) ++gefunden[z.nummer];
  }
  for (int b = 1; b <= 14; ++b) EXPECT_EQ(gefunden[b], 1) << "block " << b;
}

class Auswahl : public testing::Test {
 protected:
  // After the global defaults, both flags are set to 1 so that a test can see whether a click
  // reset them to 0. Going by the tests, the defaults are an open loop with input 1 and output 4.
  void SetUp() override {
    globale_vorgaben_setzen();
    esa_berechnet = 1;
    bode_berechnet = 1;
  }
  // Dereferences the result of zone_suchen without a check, so only pixels inside some zone may be
  // passed.
  static zonen_folge klick(int x, int y) { return zone_anwenden(*zone_suchen(x, y)); }
  // 0 in both flags means the click invalidated the computed results; 1 means they were left
  // alone.
  void erwarte_merker(int wert) {
    EXPECT_EQ(esa_berechnet, wert);
    EXPECT_EQ(bode_berechnet, wert);
  }
};

// With the loop open and output 4, input 2 is taken and clears both flags. Output 2 is then
// refused and leaves output and flags as they were, so a refusal never invalidates anything.
TEST_F(Auswahl, OffenMitAusgangXNimmtZ1AnUndLehntDannXdAb) {
  ASSERT_EQ(kreis_geschlossen, 0);
  ASSERT_EQ(ausgang_nr, 4);
  EXPECT_EQ(klick(200, 80), zonen_folge::geaendert);
  EXPECT_EQ(eingang_nr, 2);
  erwarte_merker(0);
  // The flags are raised again so that the refused click's own effect can be checked in isolation.
  esa_berechnet = bode_berechnet = 1;
  EXPECT_EQ(klick(200, 600), zonen_folge::abgelehnt);
  EXPECT_EQ(ausgang_nr, 4);
  erwarte_merker(1);
  // Y is refused the same way; Xr is a valid open-loop output.
  EXPECT_EQ(klick(400, 600), zonen_folge::abgelehnt);
  EXPECT_EQ(klick(50, 600), zonen_folge::geaendert);
  EXPECT_EQ(ausgang_nr, 1);
}

// After output 2 is chosen, inputs 2 and 3 are both refused, and input 1 stays selected.
TEST_F(Auswahl, OffenMitAusgangXdLehntStoereingaengeAb) {
  EXPECT_EQ(klick(250, 600), zonen_folge::geaendert);  // W to Xd is a path of the open loop
  EXPECT_EQ(ausgang_nr, 2);
  EXPECT_EQ(klick(250, 80), zonen_folge::abgelehnt);
  EXPECT_EQ(klick(400, 80), zonen_folge::abgelehnt);
  EXPECT_EQ(eingang_nr, 1);
}

// Clicking the input and output that are already selected reports nichts and touches neither flag.
TEST_F(Auswahl, GewaehlteAuswahlErneutGeklicktAendertNichts) {
  EXPECT_EQ(klick(5, 55), zonen_folge::nichts);
  EXPECT_EQ(klick(900, 600), zonen_folge::nichts);
  erwarte_merker(1);
}

// The switch zone toggles kreis_geschlossen. With input 2 and output 3 chosen in the closed loop,
// opening it is refused and the flags stay 1. Once output 4 is chosen, the loop opens and both
// flags are cleared.
TEST_F(Auswahl, SchalterGeschlossenMitZ2UndYAbgelehntMitXGeoeffnet) {
  EXPECT_EQ(klick(100, 450), zonen_folge::geaendert);
  EXPECT_EQ(kreis_geschlossen, 1);
  EXPECT_EQ(klick(400, 80), zonen_folge::geaendert);   // Z2, closed loop
  EXPECT_EQ(klick(400, 600), zonen_folge::geaendert);  // Y, closed loop
  esa_berechnet = bode_berechnet = 1;
  EXPECT_EQ(klick(100, 450), zonen_folge::abgelehnt);
  EXPECT_EQ(kreis_geschlossen, 1);
  erwarte_merker(1);
  EXPECT_EQ(klick(900, 600), zonen_folge::geaendert);  // X
  EXPECT_EQ(klick(100, 450), zonen_folge::geaendert);
  EXPECT_EQ(kreis_geschlossen, 0);
  erwarte_merker(0);
}

// The block zone at (300, 350) is block 6 of kind 3. Opening it copies number and kind into
// block_nr and block_art and clears the controller setting text, yet keeps both flags, because no
// choice of the loop has changed.
TEST_F(Auswahl, BlockZoneSetztBlockUndArtUndLoeschtEinstelltext) {
  regler_einstellung_text_gesetzt = 1;
  regler_einstellung_text = "KP = 2";
  EXPECT_EQ(klick(300, 350), zonen_folge::block_oeffnen);
  EXPECT_EQ(block_nr, 6);
  EXPECT_EQ(block_art, 3);
  EXPECT_EQ(regler_einstellung_text_gesetzt, 0);
  EXPECT_TRUE(regler_einstellung_text.empty());
  erwarte_merker(1);  // opening a block is no change of the loop yet
  EXPECT_EQ(klick(100, 350), zonen_folge::block_oeffnen);
  EXPECT_EQ(block_nr, 5);
  EXPECT_EQ(block_art, 2);
  EXPECT_EQ(klick(850, 500), zonen_folge::block_oeffnen);
  EXPECT_EQ(block_nr, 14);
  EXPECT_EQ(block_art, 1);
}

// ---- Marker drag of the controller design through the same handlers -----------------------------------

class MarkenZiehen : public testing::Test {
 protected:
  // Each call of the installed marker mover appends the previous pointer cells it read, so the
  // test sees exactly when a move happened.
  std::vector<std::pair<int, int>> gesehen;  // pointer positions the marker move read
  // Tolerance mode on, marker 2 chosen and button up make a drag possible. TearDown removes the
  // mover with an empty function and resets the same globals so that later tests start clean.
  void SetUp() override {
    toleranz_modus = 1;
    marke_gewaehlt = 2;
    maustaste_gedrueckt = 0;
    marken_verschieber_setzen([this] { gesehen.emplace_back(maus_x_vorher, maus_y_vorher); });
  }
  void TearDown() override {
    marken_verschieber_setzen({});
    toleranz_modus = 0;
    marke_gewaehlt = 0;
    maustaste_gedrueckt = 0;
  }
};

// Press at (300, 200) holds the button, fills the cells and moves once. The move to (310, 190)
// moves again and then zeroes the cells. Release fills the cells but records nothing, and a move
// after release records nothing either, so exactly two entries remain.
TEST_F(MarkenZiehen, DruckZiehenLoslassen) {
  marken_maus_gedrueckt(true, 300, 200);
  EXPECT_EQ(maustaste_gedrueckt, 1);
  EXPECT_EQ(maus_x, 300);
  EXPECT_EQ(maus_y, 200);
  marken_maus_bewegt(310, 190);
  // Every move clears the four cells after the marker has read them.
  EXPECT_EQ(maus_x, 0);
  EXPECT_EQ(maus_x_vorher, 0);
  EXPECT_EQ(maus_y_vorher, 0);
  marken_maus_losgelassen(true, 320, 180);
  EXPECT_EQ(maustaste_gedrueckt, 0);
  EXPECT_EQ(maus_x, 320);
  EXPECT_EQ(maus_y, 180);
  marken_maus_bewegt(330, 170);  // button released: no move
  EXPECT_EQ(gesehen, (std::vector<std::pair<int, int>>{{300, 200}, {310, 190}}));
}

// A right press records (50, 60), but the move after it records nothing because the button is not
// held. With no marker chosen, or with tolerance mode off, presses and moves add no entry, so only
// the first press is seen.
TEST_F(MarkenZiehen, RechteTasteOhneMarkeUndOhneModus) {
  marken_maus_gedrueckt(false, 50, 60);  // any button sets the cells and moves a chosen marker ...
  EXPECT_EQ(maustaste_gedrueckt, 0);     // ... but only the left one is held for a drag
  marken_maus_bewegt(55, 65);
  marke_gewaehlt = 0;
  marken_maus_gedrueckt(true, 70, 80);
  EXPECT_EQ(maus_x_vorher, 70);
  marken_maus_bewegt(75, 85);
  toleranz_modus = 0;
  marke_gewaehlt = 3;
  marken_maus_losgelassen(true, 0, 0);
  marken_maus_gedrueckt(true, 90, 95);
  EXPECT_EQ(maustaste_gedrueckt, 0);
  marken_maus_bewegt(91, 96);
  EXPECT_EQ(maus_x_vorher, 0);
  EXPECT_EQ(gesehen, (std::vector<std::pair<int, int>>{{50, 60}}));
}

}  // namespace
}  // namespace zadov
