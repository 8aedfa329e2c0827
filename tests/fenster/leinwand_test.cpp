// The canvas: exclusive right and bottom edges, end pixels, text anchoring, clip, pixel blocks, fonts, pen modes.
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "plattform/qt/Formular.h"
#include "plattform/qt/Leinwand.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov {
namespace {

constexpr rgb_farbe weiss = 0xFFFFFF, schwarz = 0x000000, rot = 0xFF0000, blau = 0x0000FF;

// The set of pixels in a rectangle of the canvas that differ from white.
std::set<std::pair<int, int>> gesetzte(const leinwand& lw, QRect r) {
  std::set<std::pair<int, int>> s;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (lw.pixel(x, y) != weiss) s.insert({x, y});
  return s;
}

// Canvases of one size and colour begin with one shared empty picture: whatever one of them draws, clears
// or resizes, the others keep their own pixels, and a drawn picture keeps its content when it grows.
TEST(Leinwand, GleicheLeereBilderBleibenGetrennt) {
  leinwand a(300, 200, 0x102030), b(300, 200, 0x102030), c(300, 200, 0x102030);
  for (int pixel_art = 0; pixel_art < 3; ++pixel_art) {
    a.loeschen();
    b.loeschen();
    if (pixel_art == 0) {
      a.pinsel = {0xFF0000, pinsel_stil::voll};
      a.rechteck_fuellen(10, 10, 20, 20);
    } else if (pixel_art == 1) {
      a.pixel_setzen(15, 15, 0xFF0000);
    } else {
      a.stift = {0xFF0000, 1, stift_stil::voll, stift_modus::kopieren};
      a.bewegen(15, 15);
      a.linie(16, 15);
    }
    EXPECT_EQ(a.pixel(15, 15), 0xFF0000) << pixel_art;
    EXPECT_EQ(b.pixel(15, 15), 0x102030) << pixel_art;
    EXPECT_EQ(c.pixel(15, 15), 0x102030) << pixel_art;
  }
  a.groesse_setzen(400, 250);
  b.groesse_setzen(400, 250);
  EXPECT_EQ(a.pixel(15, 15), 0xFF0000);
  EXPECT_EQ(a.pixel(350, 220), 0x102030);
  EXPECT_EQ(b.pixel(15, 15), 0x102030);
  b.pixel_setzen(350, 220, 0x00FF00);
  EXPECT_EQ(a.pixel(350, 220), 0x102030);
  a.loeschen();
  EXPECT_EQ(a.pixel(15, 15), 0x102030);
  EXPECT_EQ(b.pixel(350, 220), 0x00FF00);
  EXPECT_EQ(c.pixel(15, 15), 0x102030);
  EXPECT_EQ(c.breite(), 300);
}

// A window nothing was drawn in yet shows the colour it was cleared to, on the screen as in a pixel read. A new
// window colour applies from the next clearing; a growing window keeps its pixels and gives the new ones the
// new colour.
TEST(Leinwand, LeereLeinwandZeigtDieFarbeIhresLoeschens) {
  formular f(200, 100);
  f.farbe_setzen(blau);
  f.zeigen();
  test::ereignisse_verarbeiten();
  leinwand& lw = f.zeichenflaeche();
  auto auf_schirm = [&f](int x, int y) {
    f.repaint();
    return rgb_farbe(f.grab().toImage().pixel(x, y + f.menue_hoehe()) & 0xFFFFFFu);
  };
  struct punkt_farbe {
    int x, y;
    rgb_farbe farbe;
  };
  auto pruefen = [&](const char* schritt, std::initializer_list<punkt_farbe> punkte) {
    for (const punkt_farbe& p : punkte) {
      EXPECT_EQ(auf_schirm(p.x, p.y), p.farbe) << schritt << " (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(lw.pixel(p.x, p.y), p.farbe) << schritt << " (" << p.x << ", " << p.y << ")";
    }
  };
  pruefen("gezeigt", {{0, 0, blau}, {199, 99, blau}});
  f.farbe_setzen(rot);
  pruefen("neue Fensterfarbe", {{0, 0, blau}, {199, 99, blau}});
  f.klient_groesse_setzen(300, 150);
  pruefen("vergroessert", {{199, 99, blau}, {250, 50, rot}, {100, 120, rot}, {299, 149, rot}});
  lw.loeschen();
  pruefen("geloescht", {{0, 0, rot}, {199, 99, rot}, {299, 149, rot}});
  f.farbe_setzen(weiss);
  f.klient_groesse_setzen(250, 120);
  pruefen("verkleinert", {{0, 0, rot}, {249, 119, rot}});
  f.verbergen();
  test::ereignisse_verarbeiten();
}

TEST(Leinwand, RechteckBeruehrtNurZehnBisNeunzehn) {
  leinwand lw(60, 60, weiss);
  lw.stift.farbe = schwarz;
  lw.pinsel.farbe = rot;
  lw.rechteck(10, 10, 20, 20);
  const auto s = gesetzte(lw, QRect(0, 0, 60, 60));
  EXPECT_EQ(s.size(), 100u);  // 10 x 10 pixels, nothing beyond
  for (auto [x, y] : s) {
    EXPECT_GE(x, 10); EXPECT_LE(x, 19);
    EXPECT_GE(y, 10); EXPECT_LE(y, 19);
  }
  EXPECT_EQ(lw.pixel(10, 10), schwarz);
  EXPECT_EQ(lw.pixel(19, 19), schwarz);
  EXPECT_EQ(lw.pixel(19, 10), schwarz);
  EXPECT_EQ(lw.pixel(15, 15), rot);
  EXPECT_EQ(lw.pixel(11, 11), rot);
}

TEST(Leinwand, RechteckOhneStiftUndFuellenOhneRand) {
  leinwand lw(40, 40, weiss);
  lw.stift.stil = stift_stil::keiner;
  lw.pinsel.farbe = blau;
  lw.rechteck(10, 10, 20, 20);  // without a pen the area is x 10 ... 18
  EXPECT_EQ(gesetzte(lw, QRect(0, 0, 40, 40)).size(), 81u);
  lw.loeschen();
  lw.rechteck_fuellen(10, 10, 20, 20);
  EXPECT_EQ(gesetzte(lw, QRect(0, 0, 40, 40)).size(), 100u);
  EXPECT_EQ(lw.pixel(19, 19), blau);
  EXPECT_EQ(lw.pixel(20, 20), weiss);
}

TEST(Leinwand, LinieLaesstIhrEndpixelAus) {
  struct fall { QPoint von, bis; std::size_t anzahl; };
  const fall faelle[] = {
      {{5, 5}, {15, 5}, 10}, {{15, 8}, {5, 8}, 10}, {{3, 2}, {3, 12}, 10}, {{0, 0}, {10, 10}, 10}, {{2, 20}, {12, 16}, 10}};
  for (const fall& f : faelle) {
    leinwand lw(30, 30, weiss);
    lw.stift.farbe = schwarz;
    lw.bewegen(f.von.x(), f.von.y());
    lw.linie(f.bis.x(), f.bis.y());
    EXPECT_EQ(lw.pixel(f.von.x(), f.von.y()), schwarz);
    EXPECT_EQ(lw.pixel(f.bis.x(), f.bis.y()), weiss);
    EXPECT_EQ(gesetzte(lw, QRect(0, 0, 30, 30)).size(), f.anzahl);
    EXPECT_EQ(lw.position(), f.bis);
  }
}

TEST(Leinwand, PunktierterStiftUndLueckenInPinselfarbe) {
  leinwand lw(40, 10, weiss);
  lw.stift.farbe = schwarz;
  lw.stift.stil = stift_stil::punktiert;
  lw.pinsel.stil = pinsel_stil::leer;
  lw.bewegen(0, 1);
  lw.linie(12, 1);
  // three on, three off
  for (int x = 0; x < 12; ++x) EXPECT_EQ(lw.pixel(x, 1), (x / 3) % 2 == 0 ? schwarz : weiss) << x;
  lw.pinsel = {rot, pinsel_stil::voll};
  lw.bewegen(0, 3);
  lw.linie(12, 3);
  EXPECT_EQ(lw.pixel(4, 3), rot);
  // wider than one pixel: solid
  lw.stift.breite = 3;
  lw.bewegen(0, 7);
  lw.linie(30, 7);
  for (int x = 2; x < 28; ++x) EXPECT_EQ(lw.pixel(x, 7), schwarz) << x;
}

TEST(Leinwand, EllipseBleibtInIhremKasten) {
  leinwand lw(40, 40, weiss);
  lw.stift.farbe = schwarz;
  lw.pinsel.farbe = rot;
  lw.ellipse(10, 10, 21, 21);
  const auto s = gesetzte(lw, QRect(0, 0, 40, 40));
  ASSERT_FALSE(s.empty());
  int x_min = 99, x_max = -1, y_min = 99, y_max = -1;
  for (auto [x, y] : s) {
    x_min = std::min(x_min, x); x_max = std::max(x_max, x);
    y_min = std::min(y_min, y); y_max = std::max(y_max, y);
  }
  EXPECT_EQ(x_min, 10); EXPECT_EQ(x_max, 20);
  EXPECT_EQ(y_min, 10); EXPECT_EQ(y_max, 20);
  EXPECT_EQ(lw.pixel(15, 15), rot);
}

// The arc against the ellipse of the same box, whose pixels span x1 … x2 − 1 and y1 … y2 − 1: every arc pixel
// lies within a pixel of the curve's lower half and none above the middle row; every column of the box up to
// the right point, left out, holds a pixel. The legend's box of the pole-zero plan (46 × 45) and a flat one.
TEST(Leinwand, UntererBogenLiegtAufDerUnterenHaelfteDerEllipse) {
  const QRect kaesten[] = {QRect(QPoint(10, 10), QPoint(55, 54)), QRect(QPoint(5, 20), QPoint(84, 39))};
  for (const QRect& k : kaesten) {
    const int x1 = k.left(), y1 = k.top(), x2 = k.right() + 1, y2 = k.bottom() + 1;
    leinwand bogen(100, 100, weiss);
    bogen.stift.farbe = schwarz;
    bogen.linien_journal_fuehren(true);
    bogen.unterer_bogen(x1, y1, x2, y2);
    const auto b = gesetzte(bogen, QRect(0, 0, 100, 100));
    ASSERT_FALSE(b.empty());
    const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    const double rx = (x2 - 1 - x1) / 2.0, ry = (y2 - 1 - y1) / 2.0;
    std::set<int> spalten;
    for (auto [x, y] : b) {
      // Distance to the curve u² + v² = 1 to first order: |F| / |grad F|.
      const double u = (x - cx) / rx, v = (y - cy) / ry;
      const double F = u * u + v * v - 1;
      const double g = 2 * std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
      EXPECT_LE(std::abs(F) / g, 1.0) << x << "," << y;
      EXPECT_GE(y, cy - 0.5) << x << "," << y;
      EXPECT_TRUE(k.contains(x, y)) << x << "," << y;
      spalten.insert(x);
    }
    for (int x = x1; x < x2 - 1; ++x) EXPECT_TRUE(spalten.count(x)) << x;
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](auto p) { return p.second == y2 - 1; }));
    // One run in the journal, from the left point to the right point.
    ASSERT_EQ(bogen.linien_journal().size(), 1u);
    const std::vector<QPoint>& p = bogen.linien_journal()[0].punkte;
    EXPECT_EQ(p.front().x(), x1);
    EXPECT_EQ(p.back().x(), x2 - 1);
    EXPECT_LE(std::abs(p.front().y() - cy), 0.5);
    EXPECT_LE(std::abs(p.back().y() - cy), 0.5);
  }
}

TEST(Leinwand, TextStehtMitDerOberenLinkenEckeAmPunktMitGrauenKanten) {
  leinwand lw(200, 60, weiss);
  lw.schrift = {"Arial", schrift_abstand::variabel, blau, -12, false};
  lw.pinsel.stil = pinsel_stil::leer;
  lw.text(50, 20, "HALLO");
  const auto s = gesetzte(lw, QRect(0, 0, 200, 60));
  ASSERT_FALSE(s.empty());
  const QFontMetrics fm(qt_schrift(lw.schrift));
  int x_min = 999, y_min = 999, y_max = -1, kanten = 0;
  for (auto [x, y] : s) {
    x_min = std::min(x_min, x);
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
    // Every set pixel lies between the backdrop and the text colour: equal red and green, full blue.
    const std::int64_t p = lw.pixel(x, y);
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF);
    EXPECT_EQ(p & 0xFF, 0xFF);
    kanten += p != blau;
  }
  EXPECT_GT(kanten, 0);  // grey-level edges
  // The cell starts at y 20; capitals begin below the internal leading and end on the base line.
  EXPECT_GE(y_min, 20);
  EXPECT_LE(y_min, 20 + fm.ascent() - fm.capHeight() + 1);
  EXPECT_EQ(y_max, 20 + fm.ascent() - 1);
  EXPECT_GE(x_min, 50);
  EXPECT_LE(x_min, 52);
  ASSERT_EQ(lw.journal().size(), 1u);
  EXPECT_EQ(lw.journal()[0].x, 50);
  EXPECT_EQ(lw.journal()[0].y, 20);
  EXPECT_EQ(lw.journal()[0].text, "HALLO");
  EXPECT_EQ(lw.journal()[0].farbe, blau);
}

TEST(Leinwand, WortabstandDeutlichBreiterAlsBuchstabenabstand) {
  // "IM AKTUELLEN" of the status strip: the blank columns between the words must stand out against the gaps
  // between letters, or the two words read as one.
  leinwand lw(200, 30, weiss);
  lw.schrift = {"Arial", schrift_abstand::variabel, schwarz, -12, false};
  lw.pinsel.stil = pinsel_stil::leer;
  lw.text(5, 5, "IM AKTUELLEN");
  std::vector<int> luecken;
  int erste = -1, letzte = -1;
  for (int x = 0; x < 200; ++x) {
    bool tinte = false;
    for (int y = 0; y < 30; ++y) tinte = tinte || lw.pixel(x, y) != weiss;
    if (!tinte) continue;
    if (erste < 0) erste = x;
    if (letzte >= 0 && x - letzte > 1) luecken.push_back(x - letzte - 1);
    letzte = x;
  }
  ASSERT_GE(luecken.size(), 1u);
  std::sort(luecken.begin(), luecken.end(), std::greater<>());
  const int zweite = luecken.size() > 1 ? luecken[1] : 0;
  EXPECT_GE(luecken[0], 2 * zweite) << "word gap " << luecken[0] << ", widest letter gap " << zweite;
}

TEST(Leinwand, TexthintergrundDeckendMitVollemPinsel) {
  leinwand lw(100, 40, weiss);
  lw.schrift.farbe = schwarz;
  lw.pinsel = {rot, pinsel_stil::voll};
  lw.text(10, 10, "a");
  EXPECT_EQ(lw.pixel(10, 10), rot);  // top-left of the cell: background
  EXPECT_EQ(lw.pixel(10 + lw.text_breite("a"), 10), weiss);
  EXPECT_EQ(lw.text_hoehe("a"), QFontMetrics(qt_schrift(lw.schrift)).height());
  lw.loeschen();
  EXPECT_TRUE(lw.journal().empty());
  EXPECT_EQ(lw.pixel(10, 10), weiss);
}

TEST(Leinwand, ClipHaeltZeichnungenFernUndAufhebenStelltWiederHer) {
  leinwand lw(50, 50, weiss);
  lw.stift.farbe = schwarz;
  lw.pinsel.farbe = rot;
  lw.clip_setzen(0, 0, 10, 10);
  lw.rechteck(0, 0, 40, 40);
  lw.bewegen(0, 30);
  lw.linie(40, 30);
  lw.schrift.farbe = schwarz;
  lw.text(20, 20, "X");
  lw.pixel_setzen(25, 25, blau);
  for (auto [x, y] : gesetzte(lw, QRect(0, 0, 50, 50))) {
    EXPECT_LT(x, 10);
    EXPECT_LT(y, 10);
  }
  EXPECT_EQ(lw.pixel(5, 5), rot);
  EXPECT_TRUE(lw.journal().empty());  // the text lay outside the clip
  lw.clip_aufheben();
  lw.bewegen(0, 30);
  lw.linie(40, 30);
  lw.pixel_setzen(25, 25, blau);
  EXPECT_EQ(lw.pixel(20, 30), schwarz);
  EXPECT_EQ(lw.pixel(25, 25), blau);
}

TEST(Leinwand, BlockDreizehnMalDreizehnStelltGenauWiederHer) {
  leinwand lw(80, 80, weiss);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) lw.pixel_setzen(x, y, rgb_farbe((x * 7 + y * 13) * 0x010203));
  const QImage vorher = lw.bild().copy();
  const pixel_block b = lw.block_lesen(40, 40);
  EXPECT_EQ(b[0], lw.pixel(34, 34));
  EXPECT_EQ(b[168], lw.pixel(46, 46));
  lw.stift.farbe = schwarz;
  for (int d : {-2, -1, 1, 2}) {
    lw.bewegen(40 + d, 34); lw.linie(40 + d, 47);
    lw.bewegen(34, 40 + d); lw.linie(47, 40 + d);
  }
  EXPECT_NE(lw.bild(), vorher);
  lw.block_schreiben(40, 40, b);
  EXPECT_EQ(lw.bild(), vorher);
  // At the edge the pixels outside are marked and left alone.
  const pixel_block rand = lw.block_lesen(2, 2);
  EXPECT_EQ(rand[0], -1);
  lw.block_schreiben(2, 2, rand);
  EXPECT_EQ(lw.bild(), vorher);
}

TEST(Leinwand, InvertierenderModusNimmtZweimalGezeichnetesWeg) {
  leinwand lw(60, 60, 0x336699);
  lw.stift = {0xFF8800, 2, stift_stil::voll, stift_modus::nicht_xor};
  lw.pinsel.stil = pinsel_stil::leer;
  const QImage vorher = lw.bild().copy();
  const std::vector<QPoint> zug{{5, 5}, {50, 20}, {20, 50}, {5, 5}};
  lw.polylinie(zug);
  EXPECT_NE(lw.bild(), vorher);
  lw.polylinie(zug);
  EXPECT_EQ(lw.bild(), vorher);
  lw.stift.breite = 1;
  lw.pinsel = {0x00FF00, pinsel_stil::voll};
  lw.rechteck(10, 10, 30, 30);
  lw.rechteck(10, 10, 30, 30);
  EXPECT_EQ(lw.bild(), vorher);
}

TEST(Leinwand, SchraffurLaesstLueckenStehen) {
  leinwand lw(40, 40, weiss);
  lw.stift.stil = stift_stil::keiner;
  lw.pinsel = {rot, pinsel_stil::senkrecht};
  lw.rechteck(0, 0, 33, 33);
  std::set<rgb_farbe> farben;
  int rote = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      farben.insert(rgb_farbe(lw.pixel(x, y)));
      rote += lw.pixel(x, y) == rot;
    }
  EXPECT_EQ(farben, (std::set<rgb_farbe>{weiss, rot}));
  EXPECT_GT(rote, 32 * 2);
  EXPECT_LT(rote, 32 * 8);
}

TEST(Schriften, NamenWerdenAufDieLiberationSchriftenAbgebildet) {
  struct fall { const char* name; schrift_abstand abstand; const char* familie; };
  const fall faelle[] = {{"Arial", schrift_abstand::variabel, "Liberation Sans"},
                         {"MS Sans Serif", schrift_abstand::standard, "Liberation Sans"},
                         {"Letter Gothic", schrift_abstand::fest, "Liberation Mono"},
                         {"Letter Gothic", schrift_abstand::standard, "Liberation Mono"},
                         {"Arial", schrift_abstand::fest, "Liberation Mono"},
                         {"Courier", schrift_abstand::fest, "Liberation Mono"}};
  for (const fall& f : faelle) {
    EXPECT_EQ(schrift_familie(f.name, f.abstand), f.familie) << f.name;
    schrift_daten s;
    s.name = f.name;
    s.abstand = f.abstand;
    s.hoehe = -13;
    const QFontInfo info(qt_schrift(s));
    EXPECT_EQ(info.family().toStdString(), f.familie) << f.name;  // the font is installed and chosen
    EXPECT_EQ(info.pixelSize(), 13);
  }
}

TEST(Leinwand, UeberstehtNeuzeichnenUndEinVerdeckendesFenster) {
  formular haupt(300, 200);
  haupt.farbe_setzen(weiss);
  haupt.zeigen();
  test::ereignisse_verarbeiten();
  leinwand& lw = haupt.zeichenflaeche();
  lw.pinsel.farbe = rot;
  lw.rechteck(20, 20, 120, 80);
  lw.neu_zeichnen();
  formular decke(300, 200);
  decke.farbe_setzen(blau);
  decke.zeigen();
  test::ereignisse_verarbeiten();
  decke.verbergen();
  haupt.repaint();
  test::ereignisse_verarbeiten();
  const QImage bild = haupt.grab().toImage();
  EXPECT_EQ(bild.pixel(50, 50 + haupt.menue_hoehe()) & 0xFFFFFFu, rot);
  EXPECT_EQ(bild.pixel(200, 150 + haupt.menue_hoehe()) & 0xFFFFFFu, weiss);
  EXPECT_EQ(lw.pixel(50, 50), rot);
}

}  // namespace
}  // namespace zadov
