// Lines of width 2: the 1-pixel line with its end pixel, every pixel widened to the 2 x 2 block above and left.
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plattform/qt/Leinwand.h"

namespace zadov {
namespace {

constexpr rgb_farbe weiss = 0xFFFFFF, schwarz = 0x000000;
using pixelmenge = std::set<std::pair<int, int>>;

pixelmenge gesetzte(const leinwand& lw) {
  pixelmenge s;
  for (int y = 0; y < lw.hoehe(); ++y)
    for (int x = 0; x < lw.breite(); ++x)
      if (lw.pixel(x, y) != weiss) s.insert({x, y});
  return s;
}

pixelmenge bloecke(const std::vector<std::pair<int, int>>& mitten) {
  pixelmenge s;
  for (auto [x, y] : mitten)
    for (int j = y - 1; j <= y; ++j)
      for (int i = x - 1; i <= x; ++i) s.insert({i, j});
  return s;
}

pixelmenge zweipixel_linie(int x1, int y1, int x2, int y2, int groesse = 40) {
  leinwand lw(groesse, groesse, weiss);
  lw.stift.farbe = schwarz;
  lw.stift.breite = 2;
  lw.bewegen(x1, y1);
  lw.linie(x2, y2);
  return gesetzte(lw);
}

struct fall {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<std::pair<int, int>> mitten;  // the pixels of the 1-pixel line, end pixel included (by hand)
};

TEST(LeinwandZweiPixel, LinienNachRichtung) {
  const fall faelle[] = {
      {"waagerecht", 10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {"waagerecht zurueck", 14, 10, 10, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {"senkrecht nach oben", 10, 10, 10, 7, {{10, 10}, {10, 9}, {10, 8}, {10, 7}}},
      {"diagonal", 10, 10, 13, 13, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
      {"diagonal steigend", 10, 10, 7, 13, {{10, 10}, {9, 11}, {8, 12}, {7, 13}}},
      // Bresenham for dx = 4, dy = 2: one step in y at every second step in x.
      {"flach", 10, 10, 14, 12, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}}},
      {"ein Schritt", 10, 10, 11, 10, {{10, 10}, {11, 10}}},
      {"Laenge null", 10, 10, 10, 10, {}},
  };
  for (const fall& f : faelle) EXPECT_EQ(zweipixel_linie(f.x1, f.y1, f.x2, f.y2), bloecke(f.mitten)) << f.name;
}

// Any segment: the pixels of the 1-pixel line between the same points and its end pixel, each widened.
TEST(LeinwandZweiPixel, BreiteDerEinpixelLinie) {
  std::mt19937 zufall(160548);
  for (int n = 0; n < 300; ++n) {
    const int x1 = 2 + int(zufall() % 36), y1 = 2 + int(zufall() % 36);
    const int x2 = 2 + int(zufall() % 36), y2 = 2 + int(zufall() % 36);
    leinwand eins(40, 40, weiss);
    eins.stift.farbe = schwarz;
    eins.bewegen(x1, y1);
    eins.linie(x2, y2);
    std::vector<std::pair<int, int>> mitten;
    for (auto p : gesetzte(eins)) mitten.push_back(p);
    if (x1 != x2 || y1 != y2) mitten.push_back({x2, y2});
    EXPECT_EQ(zweipixel_linie(x1, y1, x2, y2), bloecke(mitten)) << x1 << "," << y1 << " -> " << x2 << "," << y2;
  }
}

TEST(LeinwandZweiPixel, ClipUndPolylinie) {
  // Clipped: exactly the unclipped pixels inside the clip.
  leinwand lw(40, 40, weiss);
  lw.stift.farbe = schwarz;
  lw.stift.breite = 2;
  lw.clip_setzen(10, 10, 20, 20);
  lw.bewegen(5, 8);
  lw.linie(30, 25);
  pixelmenge erwartet;
  for (auto p : zweipixel_linie(5, 8, 30, 25))
    if (p.first >= 10 && p.first < 20 && p.second >= 10 && p.second < 20) erwartet.insert(p);
  EXPECT_FALSE(erwartet.empty());
  EXPECT_EQ(gesetzte(lw), erwartet);
  // A polyline is its segments.
  leinwand zug(40, 40, weiss);
  zug.stift.farbe = schwarz;
  zug.stift.breite = 2;
  zug.polylinie({{5, 5}, {20, 9}, {12, 30}});
  pixelmenge beide = zweipixel_linie(5, 5, 20, 9);
  for (auto p : zweipixel_linie(20, 9, 12, 30)) beide.insert(p);
  EXPECT_EQ(gesetzte(zug), beide);
}

// In the inverting mode every pixel of the figure is touched once: drawn twice, the line is gone.
TEST(LeinwandZweiPixel, InvertierenderModusNimmtDieLinieWiederWeg) {
  leinwand lw(40, 40, weiss);
  lw.stift = {schwarz, 2, stift_stil::voll, stift_modus::nicht_xor};
  for (int mal = 0; mal < 2; ++mal) {
    lw.bewegen(5, 5);
    lw.linie(30, 17);
    if (mal == 0) {
      EXPECT_FALSE(gesetzte(lw).empty());
    }
  }
  EXPECT_TRUE(gesetzte(lw).empty());
}

}  // namespace
}  // namespace zadov
