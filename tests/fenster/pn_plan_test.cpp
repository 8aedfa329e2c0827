// The pole-zero plan on the main window: the symbols at the pixels of the s-plane window, the legend of each
// curve of a family drawn through the status bar, the buttons, a failing family, and the grid panel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Ufrequenz.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

constexpr int L = 475, R = 895, O = 105, U = 525;
const std::string blockbild_ueber = "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V";

class pn_plan : public hauptfenster_test {
 protected:
  void TearDown() override {
    pn_gitter_fest = 0;
    var_block = 0;
    var_parameter = 0;
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  // The open loop P 1 and PT2 d with the poles −3 ± βj: G0 = (9 + β²) / ((s + 3)² + β²), W to X.
  static void pt2d_kreis(extended beta) {
    referenzkreis_detail::rahmen_setzen();
    block_mit_vorgaben_setzen(6, 2, {1});
    block_mit_vorgaben_setzen(7, 17, {1, -3, beta});
    kreis_geschlossen = 0;
  }
  static void menue() {
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::pn_plan));
    ereignisse_verarbeiten();
  }
  static bool knopf_frei(knopf* k) { return k->ist_sichtbar() && k->ist_frei(); }
  static std::string status() { return Form1->StatusBar1->text(0); }
  // The centres of the pole crosses in the colour: each cross' falling stroke runs from (x − 6, y − 6) to
  // (x + 7, y + 7).
  static std::vector<QPoint> pol_mitten(Tfarbe farbe) {
    std::vector<QPoint> m;
    for (const linien_lauf& l : linien_laeufe(canvas(), farbe))
      for (std::size_t i = 1; i < l.punkte.size(); ++i)
        if (l.punkte[i] - l.punkte[i - 1] == QPoint(13, 13)) m.push_back(l.punkte[i - 1] + QPoint(6, 6));
    return m;
  }
  static bool hat_rahmen(int x1, int y1, int x2, int y2, Tfarbe farbe) {
    for (const rahmen_eintrag& r : canvas().rahmen_journal())
      if (r.links == x1 && r.oben == y1 && r.rechts == x2 && r.unten == y2 && r.farbe == farbe && r.umrandet)
        return true;
    return false;
  }
};

TEST_F(pn_plan, KomplexesPolpaarAufDenPixelnDesFensters) {
  pt2d_kreis(4);
  linien_journal_an journal(canvas());
  menue();
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_EQ(bild_art, ansicht_pn_plan);
  // −3 ± 4j: the window −22/3 … 2/3 × ±4 at the filling grid spacing 2/3 (derived in the window rule's test).
  EXPECT_NEAR(static_cast<double>(achse_re_min), -22.0 / 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_re_max), 2.0 / 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 4, 1e-9);
  EXPECT_NEAR(static_cast<double>(pn_gitter), 2.0 / 3, 1e-9);
  EXPECT_EQ(pn_gitter, pn_raster);
  EXPECT_EQ(bild_links, L);
  EXPECT_EQ(bild_oben, O);
  EXPECT_EQ(bild_rechts, R);
  EXPECT_EQ(bild_unten, U);

  // Pixel column 475 + (−3 + 22/3) / 8 · 420 = 702.5 (the window's ends are rounded, so either neighbour);
  // rows 525 − (±4 + 4) / 8 · 420 = 105 and 525.
  std::vector<QPoint> pole = pol_mitten(kurven_farben[1]);
  ASSERT_EQ(pole.size(), 2u);
  std::sort(pole.begin(), pole.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  for (const QPoint& p : pole) EXPECT_TRUE(p.x() == 702 || p.x() == 703) << p.x();
  EXPECT_EQ(pole[0].y(), 105);
  EXPECT_EQ(pole[1].y(), 525);
  // The imaginary axis at column 475 + (22/3) / 8 · 420 = 860, the real axis in row 315.
  EXPECT_EQ(pixel(860, 300), farbe_vordergrund);
  EXPECT_EQ(pixel(600, 315), farbe_vordergrund);
  EXPECT_EQ(text_bei(868, O - 18).text, "j OMEGA");
  EXPECT_EQ(text_bei(R + 5, 322).text, "SIGMA");

  // Legend of curve 1: no zeros, two poles, Q = 25 / 1; two zeros at infinity: the arc from (405, 135) and a
  // zero symbol at (428, 143).
  EXPECT_EQ(text_bei(170, O + 25).text, "ZÄHLER-GRAD  Nz = 0");
  EXPECT_EQ(text_bei(170, O + 42).text, "NENNER-GRAD  Nn = 2");
  EXPECT_EQ(text_bei(170, O + 59).text, "KONSTANTE  Q = 2.500000000E+001");
  EXPECT_EQ(text_bei(258, O + 10).text, "BEI  S -> UNENDLICH :      2 - FACH");
  bool bogen = false;
  for (const linien_lauf& l : linien_laeufe(canvas(), kurven_farben[1]))
    bogen = bogen || (l.punkte.front() == QPoint(405, 135) && l.punkte.back().x() == 450);
  EXPECT_TRUE(bogen);
  EXPECT_TRUE(hat_rahmen(421, 136, 435, 150, kurven_farben[1]));
  // The strip of symbols under the title, the heading, the grid spacing.
  EXPECT_EQ(text_bei(5, 602).text, "NULLSTELLE :");
  EXPECT_EQ(text_bei(5 * 80 + 538, 602).text, "5-FACH");
  EXPECT_EQ(text_bei(5, 587).text.rfind("LAGE DER POL- UND NULLSTELLEN  DER ÜBERTRAGUNGS- FUNKTION  G ( s )", 0), 0u);
  EXPECT_EQ(Form1->E_ueber->text(), "PLAN DER POL- UND NULLSTELLEN");
  EXPECT_EQ(text_bei(170, 540).text.rfind("GITTER-RASTER =  6.666666667E-001", 0), 0u);
  EXPECT_TRUE(texte("BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !").empty());

  TForm1& f = *Form1;
  EXPECT_TRUE(knopf_frei(f.Bfkt1));
  EXPECT_EQ(f.Bfkt1->titel(), "Ü.-Fkt. anzeigen");
  EXPECT_TRUE(knopf_frei(f.Bfkt2));
  EXPECT_EQ(f.Bfkt2->titel(), "3D-Bild  | G ( s ) |");
  EXPECT_TRUE(knopf_frei(f.BXachse));
  EXPECT_EQ(f.BXachse->titel(), "Gitter-Raster");
  for (knopf* k : {f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BYachse1, f.BYachse2, f.BVarpar, f.BCursor})
    EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
  EXPECT_EQ(status(), "");
  // One curve hands its roots to the 3-D picture.
  EXPECT_EQ(grad_nenner, 2);
  EXPECT_EQ(grad_zaehler, 0);
  EXPECT_NEAR(static_cast<double>(dreid_qz / dreid_qn), 25, 1e-12);
  bild_speichern(*Form1, "pn_plan_pt2d");
}

TEST_F(pn_plan, VierKurvenDurchDieStatusleiste) {
  // β = 1 … 4 on the plant's third parameter: the window of the largest pair, curve k at row 315 − 52.5·β.
  pt2d_kreis(2.5L);
  var_block = 7;
  var_parameter = 3;
  var_werte = {1, 2, 3, 4};
  linien_journal_an journal(canvas());
  menue();
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_EQ(bild_art, ansicht_pn_plan);
  EXPECT_EQ(anzahl_kurven, 4);
  EXPECT_EQ(block_daten[7].par[3], 2.5L);
  EXPECT_EQ(var_nominal, 2.5L);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 4, 1e-9);
  TForm1& f = *Form1;
  EXPECT_TRUE(f.Bfkt1->ist_sichtbar());
  EXPECT_FALSE(f.Bfkt1->ist_frei());
  EXPECT_TRUE(f.Bfkt2->ist_sichtbar());
  EXPECT_FALSE(f.Bfkt2->ist_frei());
  EXPECT_TRUE(f.BVarpar->ist_sichtbar());
  EXPECT_FALSE(f.BVarpar->ist_frei());
  const std::string aufforderung =
      "                     ZUM ZEICHNEN DES NÄCHSTEN PN-PLANS KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";
  EXPECT_EQ(status(), aufforderung);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    if (k > 1) {
      ASSERT_TRUE(steuer_klicken(f.StatusBar1));
      ereignisse_verarbeiten();
    }
    EXPECT_EQ(kurve_nr, k);
    const int versatz = 100 * (k - 1);
    EXPECT_EQ(text_bei(170, O + 42 + versatz).text, "NENNER-GRAD  Nn = 2");
    EXPECT_EQ(text_bei(170, O + 42 + versatz).farbe, kurven_farben[k]);
    EXPECT_EQ(text_bei(258, O + 10 + versatz).text, "BEI  S -> UNENDLICH :      2 - FACH");
    std::vector<int> zeilen;
    for (const QPoint& p : pol_mitten(kurven_farben[k])) zeilen.push_back(p.y());
    std::sort(zeilen.begin(), zeilen.end());
    // 315 ∓ 52.5·k: an exact half for odd k, rounded to either neighbour.
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_NEAR(zeilen[0], 315 - 52.5 * k, 0.5);
    EXPECT_NEAR(zeilen[1], 315 + 52.5 * k, 0.5);
    EXPECT_EQ(status(), k < 4 ? aufforderung : "");
    EXPECT_EQ(f.BVarpar->ist_frei(), k == 4);
  }
  // A further click draws nothing.
  const std::size_t texte_vorher = canvas().journal().size();
  ASSERT_TRUE(steuer_klicken(f.StatusBar1));
  EXPECT_EQ(kurve_nr, 4);
  EXPECT_EQ(canvas().journal().size(), texte_vorher);
}

TEST_F(pn_plan, FehlschlagEinerKurveMeldetEinmalUndFuehrtZumBlockbild) {
  // Gain 0 on the controller makes the numerator of curve 2 vanish: no zeros to find.
  pt2d_kreis(4);
  var_block = 6;
  var_parameter = 1;
  var_werte = {1, 0, 2, 3};
  block_daten[6].par[1] = 1.5L;
  menue();
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(block_daten[6].par[1], 1.5L);
  EXPECT_EQ(Form1->E_ueber->text(), blockbild_ueber);
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  const std::size_t texte_vorher = canvas().journal().size();
  ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
  EXPECT_EQ(canvas().journal().size(), texte_vorher);
}

TEST_F(pn_plan, GitterPanelLehntUngueltigesAbUndFixiertDenAbstand) {
  pt2d_kreis(4);
  menue();
  ASSERT_EQ(bild_art, ansicht_pn_plan);
  TForm4& g = *Form4;
  auto oeffnen = [&] {
    ASSERT_TRUE(steuer_klicken(Form1->BXachse));
    ereignisse_verarbeiten();
    ASSERT_TRUE(g.ist_sichtbar());
    ASSERT_TRUE(g.Pgitter->ist_sichtbar());
  };
  oeffnen();
  EXPECT_TRUE(g.Pgitter_alles->ist_sichtbar());
  EXPECT_EQ(g.Lgitter_ist->text(), "6.666666667E-001");
  EXPECT_EQ(g.Lgitter_alles->text(), "6.666666667E-001");
  EXPECT_EQ(g.E_gitter->text(), " 6.666666667E-001");
  const extended vorher = pn_gitter;
  struct fall {
    const char* text;
    bool abstand;  // refused by the spacing rule, not by the number syntax
  };
  for (const fall& c : {fall{"abc", false}, fall{"1E5000", false}, fall{"0", true}, fall{"-1", true}}) {
    SCOPED_TRACE(c.text);
    rekorder().leeren();
    eingeben_und_verlassen(*g.E_gitter, c.text);
    ereignisse_verarbeiten();
    const std::vector<std::string> m = meldungs_texte();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].find("Gitterlinien") != std::string::npos, c.abstand) << m[0];
    EXPECT_EQ(pn_gitter, vorher);
    EXPECT_TRUE(g.Pgitter->ist_sichtbar());
    EXPECT_EQ(g.E_gitter->text(), c.text);
  }
  // A spacing of 1 fixes the window at 3/2 of the filling one: −11 … 1 × ±6.
  rekorder().leeren();
  eingeben_und_verlassen(*g.E_gitter, "1");
  ASSERT_TRUE(steuer_klicken(g.Bgitterende));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_EQ(pn_gitter_fest, 1);
  // The option items of the block diagram stay hidden over the redrawn plan.
  for (menue_eintrag* m : {Form1->einheiten, Form1->wok_kreuz, Form1->mehrere_daten, Form1->bode_f_achse})
    EXPECT_FALSE(m->ist_sichtbar()) << m->titel();
  EXPECT_NEAR(static_cast<double>(achse_re_min), -11, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 6, 1e-9);
  EXPECT_EQ(text_bei(170, 540).text.rfind("GITTER-RASTER =  1.000000000E+000", 0), 0u);

  // A fine grid puts the poles outside: the red warning in its frame.
  oeffnen();
  eingeben_und_verlassen(*g.E_gitter, "0.1");
  ASSERT_TRUE(steuer_klicken(g.Bgitterende));
  ereignisse_verarbeiten();
  const std::vector<text_eintrag> warnung =
      texte("BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !");
  ASSERT_EQ(warnung.size(), 1u);
  EXPECT_EQ(warnung[0].x, L - 15);
  EXPECT_EQ(warnung[0].farbe, farbton_rot);
  EXPECT_TRUE(hat_rahmen(L - 20, U + 28, R + 54, U + 49, farbton_rot));

  // Cancel puts back the spacing the panel opened with.
  oeffnen();
  eingeben_und_verlassen(*g.E_gitter, "2");
  EXPECT_EQ(pn_gitter, 2);
  ASSERT_TRUE(steuer_klicken(g.Bgitterabbr));
  ereignisse_verarbeiten();
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_NEAR(static_cast<double>(pn_gitter), 0.1, 1e-15);

  // "BILDFÜLLEND" returns to the filling spacing; the panel stays open in front, showing it.
  oeffnen();
  ASSERT_TRUE(steuer_klicken(g.Bgitter_alles));
  ereignisse_verarbeiten();
  EXPECT_EQ(pn_gitter_fest, 0);
  EXPECT_NEAR(static_cast<double>(pn_gitter), 2.0 / 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_re_min), -22.0 / 3, 1e-9);
  EXPECT_TRUE(g.ist_sichtbar());
  EXPECT_EQ(g.Lgitter_ist->text(), "6.666666667E-001");
  for (menue_eintrag* m : {Form1->einheiten, Form1->wok_kreuz, Form1->mehrere_daten, Form1->bode_f_achse})
    EXPECT_FALSE(m->ist_sichtbar()) << m->titel();
  ASSERT_TRUE(steuer_klicken(g.Bgitterabbr));
  ereignisse_verarbeiten();
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_TRUE(meldungs_texte().empty());
}

// The overview's quarter: the window at the overview's grid spacing (here the spacing in force, 1: −11 … 1 ×
// ±6), the box 610 … 920 × 30 … 340, the small symbols, no legend lines; the main window is left alone.
TEST_F(pn_plan, UebersichtZeichnetNurInIhrViertel) {
  pt2d_kreis(4);
  pn_gitter = 1;
  const std::size_t haupt_texte = canvas().journal().size();
  leinwand& u = Form7->zeichenflaeche();
  u.loeschen();
  linien_journal_an journal(u);
  pn_plan_zeichnen(ziel_uebersicht);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, ansicht_pn_plan);
  EXPECT_EQ(canvas().journal().size(), haupt_texte);
  EXPECT_NEAR(static_cast<double>(achse_re_min), -11, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 6, 1e-9);
  EXPECT_EQ(bild_links, 610);
  EXPECT_EQ(bild_unten, 340);
  bool geloescht = false;
  for (const rahmen_eintrag& r : u.rahmen_journal())
    geloescht = geloescht || (r.links == 512 && r.oben == 0 && r.rechts == 969 && r.unten == 364 && r.gefuellt);
  EXPECT_TRUE(geloescht);
  // Column 610 + 8/12 · 310 = 816.67, rows 340 − 10/12 · 310 = 81.67 and 340 − 2/12 · 310 = 288.33; the falling
  // stroke of a cross of half size 4 runs from (x − 4, y − 4) to (x + 5, y + 5).
  std::vector<QPoint> mitten;
  for (const linien_lauf& l : linien_laeufe(u, kurven_farben[1]))
    for (std::size_t i = 1; i < l.punkte.size(); ++i)
      if (l.punkte[i] - l.punkte[i - 1] == QPoint(9, 9)) mitten.push_back(l.punkte[i - 1] + QPoint(4, 4));
  std::sort(mitten.begin(), mitten.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
  ASSERT_EQ(mitten.size(), 2u);
  EXPECT_EQ(mitten[0], QPoint(817, 82));
  EXPECT_EQ(mitten[1], QPoint(817, 288));
  // Two zeros at infinity: the count over the arc; no degree lines, no damping labels.
  bool fach = false, grad = false, daempfung = false;
  for (const text_eintrag& t : u.journal()) {
    fach = fach || (t.text == "2 - FACH" && t.x == 540 && t.y == 25);
    grad = grad || t.text.rfind("NENNER-GRAD", 0) == 0;
    daempfung = daempfung || t.text == "0.5";
  }
  EXPECT_TRUE(fach);
  EXPECT_FALSE(grad);
  EXPECT_FALSE(daempfung);
  u.loeschen();
}

}  // namespace
}  // namespace zadov::test
