// The measuring cursors on the main window: switching on and off leaves the plot exactly as it was (also with
// both cursors on one point, one moved across the other, in both halves of the Bode diagram and after a click
// on the status bar), the controls and buttons, held markers, curve changes of a family, and the exact
// read-out texts of the time chart, the Bode diagram in omega and in Hz, the Nyquist and the Nichols diagram.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "darstellung/Ucursor.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

struct knopf_stand {
  bool sichtbar, frei;
  std::string titel;
  bool operator==(const knopf_stand&) const = default;
};

class mess_cursor : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    anzeige_trenner_setzen('.');
    jetzt.jahr = 2026;
    jetzt.monat = 12;
    jetzt.tag = 15;
    jetzt.stunde = 10;
    uhr_setzen([this] { return jetzt; });
  }
  void TearDown() override {
    grafik_beenden();
    frequenz_in_hz = 0;
    datensatz_liste.fuellen(0);
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }

  ortszeit jetzt;
  void warten(int ms) {
    jetzt.millisekunde += ms;
    jetzt.sekunde += jetzt.millisekunde / 1000;
    jetzt.millisekunde %= 1000;
    jetzt.minute += jetzt.sekunde / 60;
    jetzt.sekunde %= 60;
  }
  // A press after ms milliseconds (a pause by default, which keeps the step).
  void druecken(knopf* k, int ms = 1000) {
    warten(ms);
    ASSERT_TRUE(steuer_klicken(k));
  }
  void druecken(knopf* k, int mal, int ms) {
    for (int i = 0; i < mal; ++i) druecken(k, ms);
  }


 public:
  // The open loop with the plant 1/(1 + s) from W to X.
  static void pt1() { block_mit_vorgaben_setzen(7, 13, {1, 1}); }
  static void menue(const menue_pfade::pfad& pfad) {
    ASSERT_TRUE(menue_waehlen(*Form1, pfad));
    ereignisse_verarbeiten();
  }
  static void sprungantwort() { menue(menue_pfade::sprungantwort); }
  static void bode() { menue(menue_pfade::bode); }
  static void ortskurve() { menue(menue_pfade::ortskurve); }
  static void nichols() { menue(menue_pfade::nichols); }


 protected:
  static std::vector<knopf_stand> knoepfe() {
    TForm1& f = *Form1;
    std::vector<knopf_stand> r;
    for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BYachse2, f.BYachse1, f.BXachse, f.BVarpar,
                     f.BCursor, f.BBlockbild})
      r.push_back({k->ist_sichtbar(), k->ist_frei(), k->titel()});
    return r;
  }
  static QImage bild() { return canvas().bild().copy(); }
  // The box of the pixels in which two pictures differ, for the failure message.
  static std::string unterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int x1 = 99999, y1 = 99999, x2 = -1, y2 = -1, n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) {
          ++n;
          x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        }
    if (n == 0) return "equal";
    return std::to_string(n) + " pixels in " + std::to_string(x1) + "," + std::to_string(y1) + " … " +
           std::to_string(x2) + "," + std::to_string(y2);
  }
  // Whether the cross of kind 1 (lines at offsets 1 and 2) or 2 (at 3 and 4) stands at (x, y).
  static bool kreuz_bei(int x, int y, int art) {
    const int d = art == 1 ? 1 : 3;
    const auto v = static_cast<std::int64_t>(farbe_vordergrund);
    return pixel(x + d, y - 6) == v && pixel(x - d - 1, y + 6) == v && pixel(x - 6, y + d + 1) == v &&
           pixel(x + 6, y - d) == v;
  }
};

struct ansicht_fall {
  const char* was;
  std::function<void()> zeichnen;
  Tansicht ansicht;
};

const ansicht_fall ansichten[] = {
    {"time chart", mess_cursor::sprungantwort, 1},
    {"Bode", mess_cursor::bode, 2},
    {"Nyquist", mess_cursor::ortskurve, 3},
    {"Nichols", mess_cursor::nichols, 4},
};

TEST_F(mess_cursor, EinBewegenAusGibtDasBildZurueck) {
  TForm1& f = *Form1;
  for (const ansicht_fall& a : ansichten) {
    SCOPED_TRACE(a.was);
    globale_vorgaben_setzen();
    pt1();
    a.zeichnen();
    ASSERT_EQ(bild_art, a.ansicht);
    const QImage vorher = bild();
    const std::vector<knopf_stand> knoepfe_vorher = knoepfe();
    ASSERT_TRUE(knoepfe_vorher[9].sichtbar && knoepfe_vorher[9].frei);

    druecken(f.BCursor);
    EXPECT_EQ(cursor_ein, 1);
    EXPECT_EQ(f.BCursor->titel(), "Cursor ausschalten");
    EXPECT_TRUE(f.Pcursor1->ist_sichtbar());
    EXPECT_TRUE(f.Pcursor2->ist_sichtbar());
    EXPECT_EQ(f.Pcursor1->geometry(), QRect(0, 0, 150, 150));
    EXPECT_EQ(f.Pcursor2->geometry(), QRect(0, 155, 150, 150));
    for (knopf* k : {f.BYachse2, f.BYachse1, f.BXachse, f.BVarpar}) EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
    // One curve: nothing to change between.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Lc1_oben, f.Lc2_oben, f.B1kurve_minus, f.B1kurve_plus,
                                                      f.B2kurve_minus, f.B2kurve_plus})
      EXPECT_FALSE(w->isVisible());
    for (knopf* k : {f.B1achse_minus, f.B1achse_plus, f.B2achse_minus, f.B2achse_plus}) EXPECT_TRUE(k->ist_sichtbar());
    EXPECT_EQ(f.Lc1_unten->text(), a.ansicht == 1 ? "Z E I T   ändern" : "OMEGA   ändern");
    EXPECT_EQ(f.Lc2_unten->text(), f.Lc1_unten->text());
    EXPECT_EQ(c1_punkt, a.ansicht == 1 ? anzahl_zeitpunkte : anzahl_frequenzpunkte);
    EXPECT_EQ(c2_punkt, 1);
    EXPECT_EQ(text_bei(5, 602).text, "C1 :");
    EXPECT_TRUE(kreuz_bei(40, 609, 1));
    EXPECT_NE(bild(), vorher);

    druecken(f.B1achse_minus, 5, 100);
    druecken(f.B2achse_plus, 4, 100);
    druecken(f.B2achse_minus, 300);
    // C1: 1, 2, 4, 8, 16 points back; C2 after the pause of C1's presses 1, 2, 4, 8 forward and one back.
    EXPECT_EQ(c1_punkt, (a.ansicht == 1 ? anzahl_zeitpunkte : anzahl_frequenzpunkte) - 31);
    EXPECT_EQ(c2_punkt, 15);
    bild_speichern(*Form1, std::string("cursor_") + std::to_string(a.ansicht));

    druecken(f.BCursor);
    EXPECT_EQ(cursor_ein, 0);
    EXPECT_FALSE(f.Pcursor1->ist_sichtbar());
    EXPECT_FALSE(f.Pcursor2->ist_sichtbar());
    EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);
    EXPECT_EQ(knoepfe(), knoepfe_vorher);
    EXPECT_EQ(bild_art, a.ansicht);
  }
}

TEST_F(mess_cursor, BeideAufEinemPunktUndEinerUeberDenAnderen) {
  TForm1& f = *Form1;
  pt1();
  anzahl_zeitpunkte = 201;
  sprungantwort();
  const QImage vorher = bild();

  // C2 "-" from point 1 lands on N, where C1 stands.
  druecken(f.BCursor);
  druecken(f.B2achse_minus);
  EXPECT_EQ(c2_punkt, c1_punkt);
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);

  // C2 to N − 5, then C1 point by point from N across it to N − 10.
  druecken(f.BCursor);
  druecken(f.B2achse_minus, 6, 1000);
  ASSERT_EQ(c2_punkt, 196);
  druecken(f.B1achse_minus, 10, 1000);
  ASSERT_EQ(c1_punkt, 191);
  const QImage gekreuzt = bild();
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);

  // The same positions reached without C1 ever touching C2: the same picture, so no fragment was left.
  druecken(f.BCursor);
  druecken(f.B2achse_minus, 6, 1000);
  druecken(f.B1achse_plus, 191, 1000);
  ASSERT_EQ(c1_punkt, 191);
  ASSERT_EQ(c2_punkt, 196);
  EXPECT_TRUE(bild() == gekreuzt) << unterschied(bild(), gekreuzt);
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);
}

TEST_F(mess_cursor, BodeBeideHaelftenUndGehalteneMarken) {
  TForm1& f = *Form1;
  pt1();
  bode();
  const QImage vorher = bild();
  // C1 at ω = 1000 and C2 at ω = 0.001 in the magnitude and the phase half, on the frame's columns.
  druecken(f.BCursor);
  const int L = bild_links, R = bild_rechts;
  // 1/(1 + jω) falls in magnitude and phase: the automatic ranges are its values at the ends, so C1 (ω = 1000)
  // stands on the bottom corners of both halves and C2 (ω = 0.001) on their top corners.
  EXPECT_TRUE(kreuz_bei(R, bode_betrag_unten, 1));
  EXPECT_TRUE(kreuz_bei(R, bode_phase_unten, 1));
  EXPECT_TRUE(kreuz_bei(L, bode_betrag_oben, 2));
  EXPECT_TRUE(kreuz_bei(L, bode_phase_oben, 2));
  druecken(f.B1achse_minus, 6, 100);
  druecken(f.B2achse_plus, 6, 100);
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);

  // A phase range below the whole curve: both phase markers stand 3 pixels above the phase half, the magnitude
  // markers inside their own half; all go again with the cursors.
  anzeige_grad_min = -200;
  anzeige_grad_max = -100;
  druecken(f.BCursor);
  EXPECT_TRUE(kreuz_bei(L, bode_phase_oben - 3, 2));
  EXPECT_TRUE(kreuz_bei(R, bode_phase_oben - 3, 1));
  EXPECT_TRUE(kreuz_bei(L, bode_betrag_oben, 2));
  druecken(f.B2achse_plus, 3, 100);
  EXPECT_FALSE(kreuz_bei(L, bode_phase_oben - 3, 2));
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);
}

TEST_F(mess_cursor, KlickInDieStatusleisteSchaltetSieRichtigAus) {
  TForm1& f = *Form1;
  for (const ansicht_fall& a : ansichten) {
    SCOPED_TRACE(a.was);
    globale_vorgaben_setzen();
    pt1();
    a.zeichnen();
    const QImage vorher = bild();
    const std::vector<knopf_stand> knoepfe_vorher = knoepfe();
    druecken(f.BCursor);
    druecken(f.B1achse_minus, 3, 100);
    druecken(f.B2achse_plus, 2, 100);
    ASSERT_TRUE(steuer_klicken(f.StatusBar1));
    ereignisse_verarbeiten();
    EXPECT_EQ(cursor_ein, 0);
    EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);
    EXPECT_EQ(knoepfe(), knoepfe_vorher);
    EXPECT_FALSE(f.Pcursor1->ist_sichtbar());
    EXPECT_FALSE(f.Pcursor2->ist_sichtbar());
    // The next press of the button switches them on again.
    druecken(f.BCursor);
    EXPECT_EQ(cursor_ein, 1);
    ASSERT_TRUE(steuer_klicken(f.BBlockbild));
    EXPECT_EQ(cursor_ein, 0);
    EXPECT_EQ(f.BCursor->titel(), "Cursor einschalten");
    EXPECT_EQ(bild_art, 0);
  }
}

// The press time of switching on comes from the clock service: a press within 200 ms of it already doubles.
TEST_F(mess_cursor, ErsterDruckNachDemEinschalten) {
  TForm1& f = *Form1;
  pt1();
  sprungantwort();
  struct fall {
    int ms;
    std::int32_t punkt;
  };
  for (const fall& t : {fall{150, 3}, fall{300, 2}}) {
    druecken(f.BCursor);
    druecken(f.B2achse_plus, t.ms);
    EXPECT_EQ(c2_punkt, t.punkt) << t.ms;
    druecken(f.BCursor);
  }
}

TEST_F(mess_cursor, KurvenEinerScharWechseln) {
  TForm1& f = *Form1;
  pt1();
  var_block = 7;
  var_parameter = 2;
  var_werte = {0.5L, 1, 2, 4};
  bode();
  ASSERT_EQ(anzahl_kurven, 4);
  for (int k = 2; k <= 4; ++k) ASSERT_TRUE(steuer_klicken(f.StatusBar1));
  const QImage vorher = bild();
  const std::vector<knopf_stand> knoepfe_vorher = knoepfe();
  ASSERT_TRUE(knoepfe_vorher[8].sichtbar);  // BVarpar
  druecken(f.BCursor);
  EXPECT_FALSE(f.BVarpar->ist_sichtbar());
  for (QWidget* w : std::initializer_list<QWidget*>{f.Lc1_oben, f.Lc2_oben, f.B1kurve_minus, f.B1kurve_plus,
                                                    f.B2kurve_minus, f.B2kurve_plus})
    EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text_bei(60, 602).farbe, kurven_farben[1]);
  druecken(f.B1kurve_plus);
  EXPECT_EQ(c1_kurve, 2);
  EXPECT_EQ(text_bei(60, 602).farbe, kurven_farben[2]);
  druecken(f.B2kurve_minus);
  EXPECT_EQ(c2_kurve, 4);
  EXPECT_EQ(text_bei(560, 602).farbe, kurven_farben[4]);
  // Curve 4 has T = 4: the phase of 1/(1 + 4jω) at ω = 0.001 is −atan(0.004) = −0.229°.
  const std::string c2_text = text_bei(560, 602).text;
  EXPECT_TRUE(c2_text.ends_with(";   Phi(w2) =   -0.229°")) << c2_text;
  druecken(f.B2kurve_plus);
  druecken(f.B1achse_minus, 4, 100);
  druecken(f.BCursor);
  EXPECT_TRUE(bild() == vorher) << unterschied(bild(), vorher);
  EXPECT_EQ(knoepfe(), knoepfe_vorher);
}

struct text_fall {
  const char* was;
  std::function<void()> zeichnen;
  Tbyte hz;
  std::string c1, c2, differenz;
};

// The loop 1/(1 + s) (time response 1 − e^−t), values from Python: "%.4e" with the exponent widened to three
// digits and "%8.3f" of 20 lg|G|, arg G in degrees and 10^(dB/20). C1 stands on the last point, C2 is moved.
TEST_F(mess_cursor, AbleseTexteGenau) {
  TForm1& f = *Form1;
  const text_fall faelle[] = {
      {"time chart, 51 points over 0 … 30: C2 on t = 0.6",
       [] {
         anzahl_zeitpunkte = 51;
         zeit_min = 0;
         zeit_max = 30;
         sprungantwort();
       },
       0, "t1 = 3.0000E+001 ,    X ( t1 ) = 1.0000E+000", "t2 = 6.0000E-001 ,    X ( t2 ) = 4.5119E-001",
       "t1-t2 = 2.9400E+001 ,   X ( t1 ) - X ( t2 ) = 5.4881E-001"},
      {"Bode in omega, 61 points over 1e-3 … 1e3: C2 on w = 1", mess_cursor::bode, 0,
       "w1 = 1.0000E+003 ,    |G(w1)| =  -60.000dB = 1.0000E-003;   Phi(w1) =  -89.943°",
       "w2 = 1.0000E+000 ,    |G(w2)| =   -3.010dB = 7.0711E-001;   Phi(w2) =  -45.000°",
       "C1 - C2 :   w1-w2 = 9.9900E+002;   |G(w1)-|G(w2)| =  -56.990dB = 1.4142E-003;    Phi(w1)-Phi(w2) =  "
       "-44.943°"},
      {"Bode in Hz: C2 on f = 1, where w = 2 pi", mess_cursor::bode, 1,
       "f1 = 1.0000E+003 ,    |G(f1)| =  -75.964dB = 1.5915E-004;   Phi(f1) =  -89.991°",
       "f2 = 1.0000E+000 ,    |G(f2)| =  -16.072dB = 1.5718E-001;   Phi(f2) =  -80.957°",
       "C1 - C2 :   f1-f2 = 9.9900E+002;   |G(f1)-|G(f2)| =  -59.891dB = 1.0126E-003;    Phi(f1)-Phi(f2) =   "
       "-9.034°"},
      {"Nichols", mess_cursor::nichols, 0,
       "w1 = 1.0000E+003 ,    |G(w1)| =  -60.000dB = 1.0000E-003;   Phi(w1) =  -89.943°",
       "w2 = 1.0000E+000 ,    |G(w2)| =   -3.010dB = 7.0711E-001;   Phi(w2) =  -45.000°",
       "C1 - C2 :   w1-w2 = 9.9900E+002;   |G(w1)-|G(w2)| =  -56.990dB = 1.4142E-003;    Phi(w1)-Phi(w2) =  "
       "-44.943°"},
      {"Nyquist: Re and Im of 1/(1 + jw)", mess_cursor::ortskurve, 0,
       "w1 = 1.0000E+003 ,    RE{G(w1)} = 1.0000E-006 ;    IM{G(w1)} = -1.0000E-003",
       "w2 = 1.0000E+000 ,    RE{G(w2)} = 5.0000E-001 ;    IM{G(w2)} = -5.0000E-001",
       "C1 - C2 :   w1-w2 = 9.9900E+002;   RE{G(w1)}-RE{G(w2)} = -5.0000E-001;   IM{G(w1)}-IM{G(w2)} = "
       "4.9900E-001"},
  };
  for (const text_fall& t : faelle) {
    SCOPED_TRACE(t.was);
    globale_vorgaben_setzen();
    pt1();
    anzahl_frequenzpunkte = 61;
    frequenz_in_hz = t.hz;
    t.zeichnen();
    const bool zeit = bild_art == 1;
    druecken(f.BCursor);
    if (!zeit) {
      EXPECT_EQ(f.Lc1_unten->text(), t.hz ? "FREQUENZ  ändern" : "OMEGA   ändern");
    }
    if (zeit) {
      druecken(f.B2achse_plus);
    } else {
      // 1 → 2 after a pause, then fast 4, 8, 16, 32, and one point back: 31, where w = 10^0.
      druecken(f.B2achse_plus);
      druecken(f.B2achse_plus, 4, 100);
      druecken(f.B2achse_minus, 100);
      ASSERT_EQ(c2_punkt, 31);
    }
    EXPECT_EQ(text_bei(5, 602).text, "C1 :");
    EXPECT_EQ(text_bei(60, 602).text, t.c1);
    EXPECT_EQ(text_bei(60, 602).farbe, kurven_farben[1]);
    const int c2_x = zeit ? 320 : 505;
    EXPECT_EQ(text_bei(c2_x, 602).text, "C2 :");
    EXPECT_TRUE(kreuz_bei(zeit ? 355 : 540, 609, 2));
    EXPECT_EQ(text_bei(c2_x + 55, 602).text, t.c2);
    EXPECT_EQ(text_bei(c2_x + 55, 602).farbe, kurven_farben[1]);
    const text_eintrag d = zeit ? text_bei(650, 602) : text_bei(400, 586);
    EXPECT_EQ(d.text, t.differenz);
    EXPECT_EQ(d.farbe, farbe_vordergrund);
    druecken(f.BCursor);
  }
}

}  // namespace
}  // namespace zadov::test
