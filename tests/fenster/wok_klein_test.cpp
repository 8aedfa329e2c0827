// The reduced root locus beside the step-response preview or the small Bode diagram: the layout from the menu,
// the grid at its label's spacing, the side plot after every gain step against closed forms, the switch between
// the three layouts, and the gain from before on the way back.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QFontMetrics>

#include <QImage>

#include "darstellung/Ufrequenz.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::vector<std::string> wok_mit = {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                          "WURZELORTSKURVE [ WOK ]", "WOK MIT  ESA / BODE"};

// The reduced plot rectangle, the preview's box and the small Bode diagram's magnitude half.
constexpr int L = 170, O = 90, R = 530, U = 450;
constexpr int VL = 700, VT = 70, VR = 1000, VB = 500;
constexpr int KL = 680, KR = 970, BO = 70, BU = 320;

// P controller K and the plant 1/(s(s + 2)(s + 4)): closed K/(s³ + 6s² + 8s + K), stable for 0 < K < 48.
void dreifach_kreis_setzen(extended k) {
  einstellregel_rahmen_setzen();
  block_mit_vorgaben_setzen(6, 2, {k});
  block_mit_vorgaben_setzen(7, 3, {1});
  block_mit_vorgaben_setzen(8, 13, {0.5L, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {0.25L, 0.25L});
}

// y(t) of K/(s³ + 6s² + 8s + K) after a unit step by classical Runge-Kutta on y''' = K(1 − y) − 8y' − 6y''
// (step 1e-3), at the times 0, 1, …, 10.
std::array<double, 11> sprungantwort(double k) {
  std::array<double, 11> y{};
  std::array<double, 3> x{0, 0, 0};
  auto f = [k](const std::array<double, 3>& z) {
    return std::array<double, 3>{z[1], z[2], k * (1 - z[0]) - 8 * z[1] - 6 * z[2]};
  };
  const double h = 1e-3;
  for (int n = 0; n <= 10000; ++n) {
    if (n % 1000 == 0) y[static_cast<std::size_t>(n / 1000)] = x[0];
    const auto k1 = f(x);
    std::array<double, 3> z{};
    for (int i = 0; i < 3; ++i) z[i] = x[i] + h / 2 * k1[i];
    const auto k2 = f(z);
    for (int i = 0; i < 3; ++i) z[i] = x[i] + h / 2 * k2[i];
    const auto k3 = f(z);
    for (int i = 0; i < 3; ++i) z[i] = x[i] + h * k3[i];
    const auto k4 = f(z);
    for (int i = 0; i < 3; ++i) x[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
  }
  return y;
}

class wok_klein : public hauptfenster_test {
 protected:
  void TearDown() override {
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  static void waehlen(const std::vector<std::string>& pfad) {
    ASSERT_TRUE(menue_waehlen(*Form1, pfad));
    ereignisse_verarbeiten();
  }
  static void klicken(knopf* k, int mal = 1) {
    for (int i = 0; i < mal; ++i) ASSERT_TRUE(steuer_klicken(k));
    ereignisse_verarbeiten();
  }
  // The points of the curve runs (first curve colour, pen width 2) in the box.
  static std::vector<QPoint> kurvenpunkte(int l, int o, int r, int u) {
    std::vector<QPoint> p;
    for (const linien_lauf& lauf : linien_laeufe(canvas(), kurven_farben[1], 2))
      for (const QPoint& q : lauf.punkte)
        if (q.x() >= l && q.x() <= r && q.y() >= o - 5 && q.y() <= u + 5) p.push_back(q);
    return p;
  }
  static bool kurve_trifft(const std::vector<QPoint>& punkte, int x, double zeile) {
    int y_min = 1 << 20, y_max = -(1 << 20);
    for (const QPoint& p : punkte)
      if (std::abs(p.x() - x) <= 1) {
        y_min = std::min(y_min, p.y());
        y_max = std::max(y_max, p.y());
      }
    return y_min <= y_max && zeile >= y_min - 1 && zeile <= y_max + 1;
  }
  // The markers on poles in the plot rectangle, in the line journal: each is four vertical strokes of 13 pixels
  // in farbe_vordergrund (the legend's sample marker lies below the rectangle).
  static int marken_im_journal() {
    int striche = 0;
    for (const linien_lauf& lauf : linien_laeufe(canvas(), farbe_vordergrund, 1))
      for (std::size_t i = 1; i < lauf.punkte.size(); ++i) {
        const QPoint a = lauf.punkte[i - 1], b = lauf.punkte[i];
        if (a.x() == b.x() && b.y() - a.y() == 13 && a.x() >= L - 6 && a.x() <= R + 6 && a.y() + 6 >= O &&
            a.y() + 6 <= U)
          ++striche;
      }
    return striche / 4;
  }
  // The columns of the dimmed vertical grid lines across the whole plot rectangle.
  static std::vector<int> gitter_spalten() {
    std::set<int> x;
    for (const linien_lauf& lauf : linien_laeufe(canvas(), farbe_gedimmt, 1))
      for (std::size_t i = 1; i < lauf.punkte.size(); ++i) {
        const QPoint a = lauf.punkte[i - 1], b = lauf.punkte[i];
        if (a.x() == b.x() && std::min(a.y(), b.y()) == O && std::max(a.y(), b.y()) == U && a.x() > L && a.x() < R)
          x.insert(a.x());
      }
    return {x.begin(), x.end()};
  }
  // The value the grid label states, read back from its text.
  static extended gitter_wert() {
    const std::string t = text_bei(L + 50, 520).text;
    const std::string kopf = "GITTER-RASTER =  ";
    EXPECT_EQ(t.rfind(kopf, 0), 0u) << t;
    return std::strtold(t.c_str() + std::min(t.size(), kopf.size()), nullptr);
  }
};

TEST_F(wok_klein, MenueZeichnetDieVerkleinerteWokMitDerVorschau) {
  dreifach_kreis_setzen(5);
  zeit_max = 10;
  {
    linien_journal_an journal(canvas());
    waehlen(wok_mit);
    EXPECT_TRUE(meldungs_texte().empty());
    ASSERT_EQ(bild_art, ansicht_wok);
    EXPECT_EQ(wok_vollbild, 0);
    ASSERT_FALSE(RG_wok_mit->isHidden());
    EXPECT_EQ(RG_wok_mit->index(), 1);
    EXPECT_EQ(bild_links, L);
    EXPECT_EQ(bild_oben, O);
    EXPECT_EQ(bild_rechts, R);
    EXPECT_EQ(bild_unten, U);
    // The preview shows the loop at the gain the markers show.
    EXPECT_EQ(wok_k, 1e-6L);
    EXPECT_EQ(block_daten[6].par[1], wok_k);
    EXPECT_EQ(marken_im_journal(), 3);

    EXPECT_EQ(text_bei(L + 30, 455).text, "POLSTELLEN BEIM AKTUELLEN WERT VON  Kp : ");
    EXPECT_EQ(text_bei(L + 50, 480).text, "AKTUELLER WERT : Kp = 1.000000E-006");
    EXPECT_EQ(text_bei(L + 50, 500).text, "SCHRITTWEITE : dKp = 1.000000E-001");
    EXPECT_EQ(texte("ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA").size(), 1u);
    // No parameter block, no degree legend, no labels on the damping and angle lines.
    for (const char* t : {"FÜR REAL- UND IMAGINÄRTEIL GILT", "VARIABLER PARAMETER: Kp", "REGLER-TYP : P", "45°",
                          "0.1", "D=0.8", "ZÄHLER-GRAD  Nz = 0"})
      EXPECT_TRUE(texte(t).empty()) << t;

    // Twelve grid units across the window: a unit spans 360 / 12 = 30 pixels, the spacing the label states on
    // the rectangle's scale.
    const std::vector<int> x = gitter_spalten();
    ASSERT_GE(x.size(), 3u);
    for (std::size_t i = 1; i < x.size(); ++i) EXPECT_EQ(x[i] - x[i - 1], 30) << x[i];
    EXPECT_NEAR(static_cast<double>(gitter_wert() * (R - L) / (achse_re_max - achse_re_min)), 30.0, 1e-6);
  }
  bild_speichern(*Form1, "wok_mit_esa");

  klicken(Form1->BBlockbild);
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(block_daten[6].par[1], 5);
  EXPECT_TRUE(RG_wok_mit->isHidden());
}

// A grid fixed in the grid panel: the lines stand at its value on the rectangle's scale, to a pixel.
TEST_F(wok_klein, FestesGitterStehtImAbstandSeinerBeschriftung) {
  dreifach_kreis_setzen(5);
  waehlen(wok_mit);
  ASSERT_EQ(bild_art, ansicht_wok);
  wok_vorbereiten();
  wok_gitter_fest = 1;
  wok_gitter = 0.7L;
  linien_journal_an journal(canvas());
  wok_mit_esa_bode_zeichnen();
  const extended g = gitter_wert();
  EXPECT_NEAR(static_cast<double>(g), 0.7, 1e-9);
  const double schritt = static_cast<double>(g * (R - L) / (achse_re_max - achse_re_min));
  const std::vector<int> x = gitter_spalten();
  ASSERT_GE(x.size(), 3u);
  for (std::size_t i = 1; i < x.size(); ++i) EXPECT_NEAR(x[i] - x[i - 1], schritt, 1.0) << x[i];
}

// Ten steps up redraw the preview ten times, each the step response at the new gain, with one marker per
// closed-loop pole; ten steps down give the picture before back, so no marker was left behind.
TEST_F(wok_klein, JederSchrittZeichnetDieVorschauBeimNeuenWert) {
  dreifach_kreis_setzen(5);
  zeit_max = 10;
  waehlen(wok_mit);
  ASSERT_EQ(bild_art, ansicht_wok);
  klicken(Form1->Bfkt3);  // step 1
  const QImage vorher = canvas().bild().copy();
  const std::string hinweis = "ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA";
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const std::size_t hinweise = texte(hinweis).size();
    linien_journal_an journal(canvas());
    klicken(Form1->Bfkt1);
    EXPECT_EQ(texte(hinweis).size(), hinweise + 1);
    EXPECT_EQ(bild_links, L);
    EXPECT_EQ(bild_unten, U);
    EXPECT_EQ(block_daten[6].par[1], wok_k);
    EXPECT_EQ(marken_im_journal(), grad_nenner);
    EXPECT_EQ(grad_nenner, 3);
    const std::array<double, 11> y = sprungantwort(static_cast<double>(wok_k));
    const std::vector<QPoint> p = kurvenpunkte(VL, VT, VR, VB);
    ASSERT_FALSE(p.empty());
    for (int t : {1, 2, 4, 7, 10}) {
      const double zeile = VB - (y[static_cast<std::size_t>(t)] - static_cast<double>(anzeige_y_min)) /
                                    static_cast<double>(anzeige_y_max - anzeige_y_min) * (VB - VT);
      EXPECT_TRUE(kurve_trifft(p, VL + t * (VR - VL) / 10, zeile)) << "t = " << t;
    }
  }
  EXPECT_NEAR(static_cast<double>(wok_k), 10.000001, 1e-9);
  klicken(Form1->Bfkt2, 10);
  EXPECT_TRUE(canvas().bild() == vorher);
  EXPECT_TRUE(meldungs_texte().empty());
}

// The root locus is the closed loop's: with the loop cut open in the block diagram the preview still shows
// the closed loop's step response at the markers' gain (the open loop's would rise without bound), and the
// cut loop is there again on the way back.
TEST_F(wok_klein, VorschauZeigtDenGeschlossenenKreisAuchBeiOffenemKreis) {
  dreifach_kreis_setzen(5);
  kreis_geschlossen = 0;
  zeit_max = 10;
  waehlen(wok_mit);
  ASSERT_EQ(bild_art, ansicht_wok);
  klicken(Form1->Bfkt3, 2);  // step 10
  linien_journal_an journal(canvas());
  klicken(Form1->Bfkt1);
  ASSERT_NEAR(static_cast<double>(wok_k), 10.000001, 1e-9);
  const std::array<double, 11> y = sprungantwort(static_cast<double>(wok_k));
  const std::vector<QPoint> p = kurvenpunkte(VL, VT, VR, VB);
  ASSERT_FALSE(p.empty());
  for (int t : {1, 2, 4, 7, 10}) {
    const double zeile = VB - (y[static_cast<std::size_t>(t)] - static_cast<double>(anzeige_y_min)) /
                                  static_cast<double>(anzeige_y_max - anzeige_y_min) * (VB - VT);
    EXPECT_TRUE(kurve_trifft(p, VL + t * (VR - VL) / 10, zeile)) << "t = " << t;
  }
  klicken(Form1->BBlockbild);
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(kreis_geschlossen, 0);
  EXPECT_EQ(block_daten[6].par[1], 5);
}

// A loop whose step transform exceeds degree 22 (a PID controller and a plant of degree 20): one box, no
// preview, and the root locus stays usable; each gain step moves the value and the markers.
TEST_F(wok_klein, VorschauUeberGrad22LaesstDieWokBenutzbar) {
  strecke_grad20_setzen();
  block_mit_nullen_setzen(6, 9, {1, 1, 0.2L, 0.1L});
  waehlen(wok_mit);
  ASSERT_EQ(bild_art, ansicht_wok);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_FALSE(RG_wok_mit->isHidden());
  int kurvenpixel = 0;
  for (int x = 589; x < 1019; ++x)
    for (int y = 53; y < 559; ++y) kurvenpixel += pixel(x, y) == static_cast<std::int64_t>(kurven_farben[1]);
  EXPECT_EQ(kurvenpixel, 0);
  EXPECT_EQ(bild_links, L);
  rekorder().leeren();
  linien_journal_an journal(canvas());
  klicken(Form1->Bfkt1);
  EXPECT_EQ(text_bei(L + 50, 480).text, "AKTUELLER WERT : Kr = 1.000010E-001");
  EXPECT_EQ(block_daten[6].par[1], wok_k);
  EXPECT_EQ(grad_nenner, 22);
  EXPECT_GT(marken_im_journal(), 0);
  // The preview is tried again at the new gain and refused again, with its one box.
  EXPECT_EQ(meldungs_texte().size(), 1u);
}

// " WOK + Bode" draws the small diagram, which follows the gain; " WOK" the full screen with the start gain the
// menu took; "Zum Blockbild" gives that gain back.
TEST_F(wok_klein, DieAuswahlWechseltZwischenDenDreiBildern) {
  dreifach_kreis_setzen(5);
  omega_min = 1e-3L;
  omega_max = 1e3L;
  anzahl_dekaden = 6;
  waehlen(wok_mit);
  ASSERT_EQ(bild_art, ansicht_wok);
  klicken(Form1->Bfkt3);
  klicken(Form1->Bfkt1, 2);
  ASSERT_TRUE(radio_klicken(*RG_wok_mit, 2));
  ereignisse_verarbeiten();
  EXPECT_EQ(RG_wok_mit->index(), 2);
  EXPECT_EQ(texte("OMEGA-BEREICH : ->BERECHNUNG ->EINGESCHW. ZUSTAND ->BODE").size(), 1u);
  EXPECT_EQ(bild_links, L);
  EXPECT_EQ(bild_rechts, R);
  EXPECT_EQ(bild_art, ansicht_wok);
  bild_speichern(*Form1, "wok_mit_bode");
  // The grid labels of the magnitude and the phase stand right of their ticks and end 4 pixels inside the
  // canvas, where the student sees them.
  int beschriftungen = 0;
  for (const text_eintrag& e : canvas().journal()) {
    if (e.x <= KR + 5 || e.y < BO - 10 || e.y > 530) continue;
    const int ende = e.x + QFontMetrics(qt_schrift(e.schrift)).horizontalAdvance(QString::fromStdString(e.text));
    EXPECT_EQ(ende, 1016) << e.text;
    ++beschriftungen;
  }
  EXPECT_GE(beschriftungen, 4);

  linien_journal_an journal(canvas());
  klicken(Form1->Bfkt1);
  EXPECT_EQ(texte("OMEGA-BEREICH : ->BERECHNUNG ->EINGESCHW. ZUSTAND ->BODE").size(), 2u);
  EXPECT_EQ(bild_links, L);
  EXPECT_EQ(bild_rechts, R);
  EXPECT_EQ(marken_im_journal(), 3);
  // |K/((jω)³ + 6(jω)² + 8jω + K)| in dB at K = 3.000001, from the closed form.
  const std::vector<QPoint> p = kurvenpunkte(KL, BO, KR, BU);
  ASSERT_FALSE(p.empty());
  const extended k = wok_k;
  EXPECT_NEAR(static_cast<double>(k), 3.000001, 1e-9);
  for (extended omega : {0.01L, 0.5L, 1.0L, 2.0L, 5.0L, 20.0L}) {
    const std::complex<extended> s(0, omega);
    const extended db = 20 * std::log10(std::abs(k / (s * s * s + 6.0L * s * s + 8.0L * s + k)));
    const int x = static_cast<int>(std::lround(KL + (std::log10(omega) + 3) / 6 * (KR - KL)));
    const double zeile = static_cast<double>(BO + (anzeige_db_max - db) / (anzeige_db_max - anzeige_db_min) * (BU - BO));
    EXPECT_TRUE(kurve_trifft(p, x, zeile)) << "omega = " << static_cast<double>(omega);
  }

  ASSERT_TRUE(radio_klicken(*RG_wok_mit, 0));
  ereignisse_verarbeiten();
  EXPECT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(wok_vollbild, 1);
  EXPECT_TRUE(RG_wok_mit->isHidden());
  EXPECT_EQ(wok_k_start, 5);
  EXPECT_EQ(texte("FÜR REAL- UND IMAGINÄRTEIL GILT").size(), 1u);
  EXPECT_EQ(bild_links, 475);
  klicken(Form1->BBlockbild);
  EXPECT_EQ(block_daten[6].par[1], 5);
  EXPECT_TRUE(meldungs_texte().empty());
}

}  // namespace
}  // namespace zadov::test
