// The Nyquist plot and the Nichols diagram on the main window: curve positions against the closed form, ranges
// holding the origin, the grid anchored at the origin or at the range minimum, the critical point of the open
// loop, the start-marker legend of a family drawn through the status bar, the Hz names, a failed computation.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

constexpr int L = 490, R = 940, O = 90, U = 540;
const std::string blockbild_ueber = "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V";
const std::string aufforderung =
    "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";

class ortskurve_nichols : public hauptfenster_test {
 protected:
  void TearDown() override {
    ortskurve_re_benutzer = ortskurve_im_benutzer = nichols_db_benutzer = nichols_grad_benutzer = 0;
    frequenz_in_hz = 0;
    datensatz_liste.fuellen(0);
    hauptfenster_test::TearDown();
  }
  static void menue(const char* punkt) {
    ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::berechnung, menue_pfade::eingeschwungen, punkt}));
    ereignisse_verarbeiten();
  }
  // The PT3 loop of the reference catalogue (P controller Kp, plant 1/((1 + s)(1 + 0.5s)(1 + 0.2s)), W to X),
  // open or closed.
  static void pt3_regelkreis(extended kp, Tbyte geschlossen) {
    pt3_regelkreis_setzen(kp);
    kreis_geschlossen = geschlossen;
  }
  static bool farbe_nahe(int x, int y, Tfarbe farbe) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (pixel(x + dx, y + dy) == static_cast<std::int64_t>(farbe)) return true;
    return false;
  }
  static int im_kasten(Tfarbe farbe) {
    int n = 0;
    for (int x = L + 1; x < R; ++x)
      for (int y = O + 1; y < U; ++y) n += pixel(x, y) == static_cast<std::int64_t>(farbe);
    return n;
  }
  // Pixel of a world point in the shown Nyquist or Nichols ranges.
  static int re_spalte(extended re) {
    return static_cast<int>(std::lround(L + (re - achse_re_min) / (achse_re_max - achse_re_min) * 450));
  }
  static int im_zeile(extended im) {
    return static_cast<int>(std::lround(U - (im - achse_im_min) / (achse_im_max - achse_im_min) * 450));
  }
  static int grad_spalte(extended g) {
    return static_cast<int>(std::lround(L + (g - anzeige_grad_min) / (anzeige_grad_max - anzeige_grad_min) * 450));
  }
  static int db_zeile(extended db) {
    return static_cast<int>(std::lround(U - (db - anzeige_db_min) / (anzeige_db_max - anzeige_db_min) * 450));
  }
  static bool knopf_frei(knopf* k) { return k->ist_sichtbar() && k->ist_frei(); }
  static std::string status() { return Form1->StatusBar1->text(0); }
};

TEST_F(ortskurve_nichols, OrtskurveDesPt3KreisesAufDemPixel) {
  // G(jω) = 1/((1 + jω)(1 + 0.5jω)(1 + 0.2jω)); at ω = 1: 1/(0.2 + 1.6j) = 0.0769231 − 0.6153846j. Extremes over
  // the 701 points of 1e-3 … 1e3 (python, complex arithmetic): Re −0.1896377 … 0.9999979, Im −0.6778594 …
  // 0.0126414; the first point 0.9999979 − 0.0017000j.
  pt3_regelkreis(1, 0);
  menue("ORTSKURVE");
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_EQ(bild_art, 3);
  EXPECT_NEAR(static_cast<double>(achse_re_min), -0.18963768, 1e-7);
  EXPECT_NEAR(static_cast<double>(achse_re_max), 0.99999791, 1e-7);
  EXPECT_NEAR(static_cast<double>(achse_im_min), -0.67785938, 1e-7);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 0.01264139, 1e-7);
  EXPECT_EQ(bild_links, L);
  EXPECT_EQ(bild_rechts, R);
  EXPECT_EQ(bild_oben, O);
  EXPECT_EQ(bild_unten, U);

  const Tfarbe gelb = kurven_farben[1];
  EXPECT_TRUE(farbe_nahe(re_spalte(0.0769231L), im_zeile(-0.6153846L), gelb));
  EXPECT_FALSE(farbe_nahe(re_spalte(0.5L), im_zeile(-0.1L), gelb));
  // The start marker: three nested squares about the first point, the outer one 7 pixels wide.
  const int xs = re_spalte(0.9999979L), ys = im_zeile(-0.0017L);
  EXPECT_EQ(pixel(xs - 3, ys - 3), gelb);
  EXPECT_EQ(pixel(xs - 2, ys - 2), gelb);

  // The axes through the origin in the stronger grid colour, the grid 45 pixels apart from it.
  const int x0 = re_spalte(0), y0 = im_zeile(0);
  EXPECT_EQ(pixel(x0, 200), farbe_gitter);
  EXPECT_EQ(pixel(800, y0), farbe_gitter);
  EXPECT_EQ(pixel(x0 + 45, 200), farbe_gedimmt);
  EXPECT_EQ(pixel(x0 - 45, 200), farbe_gedimmt);
  EXPECT_EQ(pixel(x0 + 20, 200), Form1->farbe());
  EXPECT_EQ(pixel(800, y0 + 45), farbe_gedimmt);
  EXPECT_EQ(text_bei(R + 10, y0 - 9).text, "0.000");
  EXPECT_EQ(text_bei(x0 - 15, O - 16).text, "0.000");

  struct text_fall {
    int x, y;
    std::string text;
  };
  const text_fall erwartet[] = {
      {5, 586, "ORTSKURVE    berechnet  an 701 FREQUENZPUNKTEN"},
      {400, 189, "IM { G ( j w ) }"},
      {L + 200, U + 15, "RE { G ( j w ) }"},
      {170, 100, "Der Beginn der Kurve bei"},
      {170, 120, "OMEGA minimal  wird gekennzeichnet durch"},
      {170, 140, "die Markierung"},
      {170, 290, "Abstand der Gitterlinien beim Realteil : "},
      {170, 350, "Abstand der Gitterlinien beim Imaginärteil : "},
      {170, 415, "Die Kreisfrequenz durchläuft die Werte"},
      {170, 435, "von  OMEGA minimal =1.000E-003 1/" + zeit_einheit},
  };
  for (const text_fall& t : erwartet) {
    EXPECT_EQ(text_bei(t.x, t.y).text, t.text) << t.x << "," << t.y;
    EXPECT_EQ(text_bei(t.x, t.y).farbe, farbe_vordergrund) << t.text;
  }
  // The range ends in "%.9e"; the grid spacing a tenth of the span: 1.18963559 / 10.
  EXPECT_EQ(text_bei(R - 45, U + 15).text.substr(0, 8), "9.999979");
  EXPECT_EQ(text_bei(L - 45, U + 15).text.substr(0, 8), "-1.89637");
  EXPECT_EQ(text_bei(170, 310).text.substr(0, 15), "        1.18963");
  EXPECT_EQ(Form1->E_ueber->text(), "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DES REGELKREISES IM FREQUENZBEREICH");

  TForm1& f = *Form1;
  struct knopf_fall {
    knopf* k;
    bool frei;
    const char* titel;
  };
  const knopf_fall knoepfe[] = {
      {f.Bfkt1, true, "Ü.-Fkt. anzeigen"},     {f.Bfkt2, true, "Stabilitäts-Tests"}, {f.Bfkt5, false, nullptr},
      {f.BYachse2, true, "Realteil-Bereich"},  {f.BYachse1, true, "Imag.Teil-Bereich"},
      {f.BXachse, true, "Frequenzbereich"},    {f.BVarpar, false, nullptr},
      {f.BCursor, true, "Cursor einschalten"}, {f.BBlockbild, true, "Zum Blockbild"},
  };
  for (const knopf_fall& k : knoepfe) {
    EXPECT_EQ(knopf_frei(k.k), k.frei) << k.k->titel();
    if (k.titel != nullptr) {
      EXPECT_EQ(k.k->titel(), k.titel);
    }
  }
  bild_speichern(*Form1, "ortskurve_pt3");
}

TEST_F(ortskurve_nichols, KurveInDerRechtenHalbebeneBeginntBeiNull) {
  // 1/(1 + s): Re from 1e-6 to 1, Im from −0.5 to −0.001, all in the fourth quadrant: the ranges are moved to
  // 0 … 1 and −0.5 … 0, so the imaginary axis lies on the left edge and the real axis on the top edge.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  menue("ORTSKURVE");
  ASSERT_EQ(bild_art, 3);
  EXPECT_EQ(achse_re_min, 0);
  EXPECT_EQ(achse_im_max, 0);
  EXPECT_NEAR(static_cast<double>(achse_re_max), 1, 1e-6);
  EXPECT_NEAR(static_cast<double>(achse_im_min), -0.5, 1e-6);
  EXPECT_EQ(pixel(L, 300), farbe_gitter);
  EXPECT_EQ(pixel(700, O), farbe_gitter);
  EXPECT_EQ(text_bei(L - 15, O - 16).text, "0.000");
  EXPECT_EQ(text_bei(R + 10, O - 9).text, "0.000");
  // The half circle's lowest point −0.5j at Re 0.5 (ω = 1).
  EXPECT_TRUE(farbe_nahe(re_spalte(0.5L), im_zeile(-0.5L), kurven_farben[1]));
  bild_speichern(*Form1, "ortskurve_pt1");
}

TEST_F(ortskurve_nichols, BenutzerbereichOhneUrsprung) {
  // The range the value-range panel would store: Re 0.2 … 1.2, Im −0.6 … −0.1. The curve of the PT3 loop runs
  // through it and out of it.
  pt3_regelkreis(1, 0);
  ortskurve_re_benutzer = 1;
  ortskurve_re_benutzer_min = 0.2L;
  ortskurve_re_benutzer_max = 1.2L;
  ortskurve_im_benutzer = 1;
  ortskurve_im_benutzer_min = -0.6L;
  ortskurve_im_benutzer_max = -0.1L;
  ortskurve_zeichnen();
  ereignisse_verarbeiten();
  ASSERT_EQ(bild_art, 3);
  EXPECT_EQ(achse_re_min, 0.2L);
  EXPECT_EQ(achse_im_max, -0.1L);
  // Grid lines a tenth of the span (0.1 and 0.05) apart from the range minimum: columns L + 45j, rows U − 45j.
  auto spalte_gedimmt = [](int x) {
    int n = 0;
    for (int y = O + 1; y < U; ++y) n += pixel(x, y) == static_cast<std::int64_t>(farbe_gedimmt);
    return n;
  };
  auto zeile_gedimmt = [](int y) {
    int n = 0;
    for (int x = L + 1; x < R; ++x) n += pixel(x, y) == static_cast<std::int64_t>(farbe_gedimmt);
    return n;
  };
  for (int j = 1; j <= 9; ++j) {
    EXPECT_GT(spalte_gedimmt(L + 45 * j), 400) << j;
    EXPECT_GT(zeile_gedimmt(U - 45 * j), 400) << j;
    EXPECT_LT(spalte_gedimmt(L + 45 * j - 20), 20) << j;
  }
  // No axis, no "0.000", and nothing outside the box and its margins but the legend's marker.
  EXPECT_TRUE(texte("0.000").empty());
  EXPECT_EQ(im_kasten(farbe_gitter), 0);
  EXPECT_GT(im_kasten(kurven_farben[1]), 0);
  int draussen = 0;
  for (int x = 151; x < 1019; ++x)
    for (int y = 50; y < 583; ++y) {
      const bool rand = x >= L - 5 && x < R + 6 && y >= O - 5 && y < U + 6;
      const bool legende = x >= 296 && x <= 304 && y >= 143 && y <= 151;
      // text cells have grey-level edges that may match a grid colour: they are checked through the journal
      const bool in_text = std::any_of(canvas().journal().begin(), canvas().journal().end(), [&](const auto& t) {
        return x >= t.x && x < t.x + 12 * static_cast<int>(t.text.size()) && y >= t.y && y < t.y + 20;
      });
      if (rand || legende || in_text) continue;
      const std::int64_t p = pixel(x, y);
      draussen += p == farbe_gedimmt || p == farbe_gitter || p == kurven_farben[1];
    }
  EXPECT_EQ(draussen, 0);
  bild_speichern(*Form1, "ortskurve_benutzerbereich");
}

TEST_F(ortskurve_nichols, NicholsMitKritischemPunktNurBeiOffenemKreis) {
  // Open loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)) (closed form as in the Bode diagram): magnitude 6.020594 …
  // −153.979530 dB, phase −0.097403 … −269.541636°; at ω = 1: 1.870866 dB, −82.874984°. Spans 160 dB (step 20)
  // and 269.44° (step 45); 0 dB and −180° lie inside.
  pt3_regelkreis(2, 0);
  menue("NICHOLS-DIAGRAMM");
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_EQ(bild_art, 4);
  EXPECT_NEAR(static_cast<double>(anzeige_db_max), 6.020594, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_db_min), -153.979530, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_grad_max), -0.097403, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_grad_min), -269.541636, 1e-5);
  EXPECT_TRUE(farbe_nahe(grad_spalte(-82.874984L), db_zeile(1.870866L), kurven_farben[1]));
  EXPECT_FALSE(farbe_nahe(grad_spalte(-82.874984L), db_zeile(-50), kurven_farben[1]));

  const int x = grad_spalte(-180), y = db_zeile(0);
  // The circle (x − 7, y − 7)–(x + 8, y + 8): radius 7 about the critical point, so on the diagonals at ±5.
  for (int dx : {-5, 5})
    for (int dy : {-5, 5}) EXPECT_TRUE(farbe_nahe(x + dx, y + dy, farbe_vordergrund)) << dx << "," << dy;
  EXPECT_NE(pixel(x + 3, y + 3), farbe_vordergrund);  // inside the circle, off both lines
  EXPECT_EQ(pixel(x, 200), farbe_vordergrund);        // the −180° line
  EXPECT_EQ(pixel(800, y), farbe_vordergrund);        // the 0 dB line
  EXPECT_EQ(text_bei(x - 12, O - 19).text, "-180°");
  EXPECT_EQ(texte("-180°").size(), 2u);  // the grid's label, and again with the critical line
  EXPECT_EQ(pixel(grad_spalte(-90), 200), farbe_gedimmt);
  EXPECT_EQ(text_bei(grad_spalte(-90) - 12, O - 19).text, " -90°");
  EXPECT_EQ(text_bei(R + 10, db_zeile(-140) - 7).text, "-140 dB");
  struct text_fall {
    int x, y;
    std::string text;
  };
  const text_fall erwartet[] = {
      {5, 586, "NICHOLS- DIAGRAMM    berechnet  an 701 FREQUENZPUNKTEN"},
      {170, 310, "          20.00 dB"},
      {170, 370, "          45.00 °"},
      {L - 80, O - 7, "   6.021 dB"},
      {L - 80, U - 9, "-153.980 dB"},
      {L - 20, U + 15, "-269.542°"},
      {R - 20, U + 15, "  -0.097°"},
      {400, 189, "  | G ( j w ) | "},
      {L + 200, U + 15, " WINKEL"},
      {170, 100, "Der Beginn der Kurve bei"},
  };
  for (const text_fall& t : erwartet) {
    EXPECT_EQ(text_bei(t.x, t.y).text, t.text) << t.x << "," << t.y;
    EXPECT_EQ(text_bei(t.x, t.y).farbe, farbe_vordergrund) << t.text;
  }
  EXPECT_EQ(Form1->BYachse2->titel(), "Betrags-Bereich");
  EXPECT_EQ(Form1->BYachse1->titel(), "Winkel-Bereich");
  bild_speichern(*Form1, "nichols_pt3_offen");

  // Closed: T = 2/(0.1s³ + 0.8s² + 1.7s + 3) stays below 0 dB; in a user range that holds 0 dB and −180°
  // (as the value-range panel would store it) neither lines nor circle are drawn.
  pt3_regelkreis(2, 1);
  nichols_db_benutzer = 1;
  nichols_db_benutzer_min = -160;
  nichols_db_benutzer_max = 10;
  menue("NICHOLS-DIAGRAMM");
  ASSERT_EQ(bild_art, 4);
  ASSERT_GT(anzeige_db_max, 0);
  ASSERT_LT(anzeige_grad_min, -180);
  const int xg = grad_spalte(-180), yg = db_zeile(0);
  EXPECT_EQ(im_kasten(farbe_vordergrund), 0);
  EXPECT_EQ(texte("-180°").size(), 1u);  // the grid's own label only
  EXPECT_NE(pixel(xg, 200), farbe_vordergrund);
  EXPECT_NE(pixel(800, yg), farbe_vordergrund);
}

TEST_F(ortskurve_nichols, VierKurvenMitMehrzahlLegendeDurchDieStatusleiste) {
  const char* const ansichten[] = {"ORTSKURVE", "NICHOLS-DIAGRAMM"};
  for (const char* punkt : ansichten) {
    SCOPED_TRACE(punkt);
    globale_vorgaben_setzen();
    blockschaltbild_zeichnen();
    pt3_regelkreis(1, 0);
    var_block = 6;
    var_parameter = 1;
    var_werte = {0.5L, 1, 2, 4};
    menue(punkt);
    ASSERT_EQ(anzahl_kurven, 4);
    TForm1& f = *Form1;
    EXPECT_EQ(text_bei(170, 100).text, "Der Beginn der Kurven bei");
    EXPECT_EQ(text_bei(170, 140).text, "die Markierungen");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(pixel(300 + 12 * (i - 1) - 3, 147), kurven_farben[i]) << i;
    EXPECT_EQ(status(), aufforderung);
    EXPECT_TRUE(knopf_frei(f.BVarpar));
    EXPECT_FALSE(f.BCursor->ist_sichtbar());
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(im_kasten(kurven_farben[k]), 0) << k;
    for (int klick = 1; klick <= 3; ++klick) {
      steuer_klicken(f.StatusBar1);
      const int k = klick + 1;
      EXPECT_EQ(kurve_nr, k);
      EXPECT_GT(im_kasten(kurven_farben[k]), 0) << "curve " << k;
      EXPECT_EQ(status(), k < 4 ? aufforderung : "");
      EXPECT_EQ(f.BCursor->ist_sichtbar(), k == 4);
    }
    EXPECT_TRUE(knopf_frei(f.BCursor));
    EXPECT_TRUE(knopf_frei(f.BVarpar));
    bild_speichern(*Form1, std::string(punkt) == "ORTSKURVE" ? "ortskurve_schar" : "nichols_schar");
    const int vorher = im_kasten(kurven_farben[4]);
    steuer_klicken(f.StatusBar1);
    EXPECT_EQ(kurve_nr, 4);
    EXPECT_EQ(im_kasten(kurven_farben[4]), vorher);
  }
  var_block = 0;
  var_parameter = 0;
}

TEST_F(ortskurve_nichols, HzNamenRueckenNachLinks) {
  frequenz_in_hz = 1;
  menue("NICHOLS-DIAGRAMM");
  EXPECT_EQ(text_bei(385, 189).text, "  | G ( j 2 pi f ) | ");
  EXPECT_EQ(text_bei(170, 120).text, "FREQUENZ minimal  wird gekennzeichnet durch");
  EXPECT_EQ(text_bei(170, 415).text, "Die Frequenz durchläuft die Werte");
  EXPECT_EQ(text_bei(170, 455).text, "bis  FREQUENZ maximal =1.000E+003 Hz");
  menue("ORTSKURVE");
  EXPECT_EQ(text_bei(380, 189).text, "IM { G ( j 2 pi f ) }");
  EXPECT_EQ(text_bei(L + 180, U + 15).text, "RE { G ( j 2 pi f ) }");
}

TEST_F(ortskurve_nichols, FehlgeschlageneRechnungLaesstEinBrauchbaresBlockbild) {
  std::filesystem::remove("ZADOV_97.DAT");
  const std::function<void()> zeichnen[] = {ortskurve_zeichnen, nichols_zeichnen};
  for (const auto& z : zeichnen) {
    // Over a shown family of the same view, a listed set that cannot be read: nothing is drawn, the block
    // diagram is back, and a click on the status bar draws no curve over it.
    globale_vorgaben_setzen();
    blockschaltbild_zeichnen();
    pt3_regelkreis(1, 0);
    var_block = 6;
    var_parameter = 1;
    var_werte = {0.5L, 1, 2, 4};
    z();
    ereignisse_verarbeiten();
    ASSERT_NE(bild_art, 0);
    datensatz_liste.fuellen(0);
    datensatz_liste[0] = 1;
    datensatz_liste[1] = 97;
    rekorder().leeren();
    z();
    ereignisse_verarbeiten();
    EXPECT_EQ(rechnung_ok, 0);
    EXPECT_FALSE(rekorder().eintraege.empty());
    EXPECT_EQ(bild_art, 0);
    EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
    EXPECT_EQ(Form1->E_ueber->text(), blockbild_ueber);
    const std::size_t texte_vorher = canvas().journal().size();
    steuer_klicken(Form1->StatusBar1);
    EXPECT_EQ(kurve_nr, 1);
    EXPECT_EQ(canvas().journal().size(), texte_vorher);
    datensatz_liste.fuellen(0);
  }
  var_block = 0;
  var_parameter = 0;
}

}  // namespace
}  // namespace zadov::test
