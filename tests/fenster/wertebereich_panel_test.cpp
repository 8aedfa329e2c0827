// The value-range and variable-parameter panels driven through the side buttons, and the colour buttons.
#include <cmath>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

class wertebereich_panel : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    // Plant PT1 (K 1, T 1), loop open, W to X: the step response rises from 0 to 1 - e^-30.
    block_mit_vorgaben_setzen(7, 13);
    block_daten[7].par[1] = 1;
    block_daten[7].par[2] = 1;
    blockschaltbild_zeichnen();
  }
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->verbergen();
    grafik_beenden();
    zeit_y_benutzer = 0;
    bode_grad_benutzer = bode_db_benutzer = 0;
    nichols_grad_benutzer = nichols_db_benutzer = 0;
    ortskurve_re_benutzer = ortskurve_im_benutzer = 0;
    anzeige_invertiert = 0;
    anzeige_farbig = 1;
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  static void sprungantwort() {
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
    ASSERT_EQ(bild_art, 1);
  }
};

TEST_F(wertebereich_panel, ZeitbildNurMaximumCancelUndRechenbereich) {
  sprungantwort();
  ASSERT_EQ(wert_min, 0);
  steuer_klicken(Form1->BYachse1);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pyachse1ein->ist_sichtbar());
  EXPECT_EQ(f.Lwert1ein->text(), "EINGABE  DES  WERTEBEREICHES FÜR DIE DARSTELLUNG VON  X ( t ) ");
  EXPECT_EQ(f.Lymax1->text(), " =  X maximal  = ");
  EXPECT_EQ(f.Lymin1rech->text(), "X minimal  DER RECHNUNG = ");
  EXPECT_EQ(f.E_miny1->text(), " +0.000000000E+000");
  EXPECT_EQ(f.Lwertymin1->text(), f.E_miny1->text());
  EXPECT_EQ(f.Lrechminy1->text(), "0.000000000E+000");
  EXPECT_TRUE(f.E_maxy1->hasFocus());
  bild_speichern(f, "wertebereich_panel_zeit");
  // Only the maximum: the minimum comes from the computed extremes.
  eingeben_und_verlassen(*f.E_maxy1, "2");
  steuer_klicken(f.Byachse1ende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(zeit_y_benutzer, 1);
  EXPECT_EQ(zeit_y_benutzer_max, 2);
  EXPECT_EQ(zeit_y_benutzer_min, 0);
  EXPECT_EQ(anzeige_y_max, 2);
  EXPECT_EQ(anzeige_y_min, 0);
  EXPECT_EQ(ymax_eingegeben, 0);  // cleared by the redraw

  // A later opening shows the fixed range; cancelling after a change restores it.
  steuer_klicken(Form1->BYachse1);
  EXPECT_EQ(f.E_maxy1->text(), " +2.000000000E+000");
  eingeben_und_verlassen(*f.E_maxy1, "7");
  eingeben_und_verlassen(*f.E_miny1, "-3");
  EXPECT_EQ(zeit_y_benutzer_max, 7);
  steuer_klicken(f.Byachse1abbr);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(zeit_y_benutzer_max, 2);
  EXPECT_EQ(zeit_y_benutzer_min, 0);
  EXPECT_EQ(anzeige_y_max, 2);
  steuer_klicken(Form1->BYachse1);
  eingeben_und_verlassen(*f.E_maxy1, "9");
  f.close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(zeit_y_benutzer_max, 2);

  // "DIESE WERTE ÜBERNEHMEN": back to the computed range.
  steuer_klicken(Form1->BYachse1);
  steuer_klicken(f.Bbildfuell);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(zeit_y_benutzer, 0);
  EXPECT_EQ(bild_art, 1);
  EXPECT_LT(anzeige_y_max, 1.01L);
}

TEST_F(wertebereich_panel, BodeWinkelbereichBeruehrtKeineAndereAchse) {
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  ASSERT_EQ(bild_art, 2);
  zeit_y_benutzer = 0;
  nichols_grad_benutzer = 0;
  const extended grad_max = anzeige_grad_max, grad_min = anzeige_grad_min;
  steuer_klicken(Form1->BYachse1);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pyachse1ein->ist_sichtbar());
  EXPECT_EQ(wertebereich_y1_offen, 1);
  EXPECT_EQ(wertebereich_y2_offen, 0);
  EXPECT_EQ(f.Lwert1ein->text(), "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM BODE- DIAGRAMM");
  EXPECT_EQ(f.Lymax1rech->text(), "PHI max / °  DER RECHNUNG = ");
  // Confirming at once fixes the shown range (leaving the field counts as an entry).
  steuer_klicken(f.Byachse1ende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(bild_art, 2);
  EXPECT_EQ(bode_grad_benutzer, 1);
  EXPECT_EQ(wertebereich_y1_offen, 0);
  EXPECT_NEAR(static_cast<double>(anzeige_grad_max), static_cast<double>(grad_max), 1E-4);
  EXPECT_EQ(bode_db_benutzer, 0);
  EXPECT_EQ(zeit_y_benutzer, 0);
  EXPECT_EQ(nichols_grad_benutzer, 0);
  EXPECT_EQ(nichols_db_benutzer, 0);
  (void)grad_min;

  // The magnitude axis: 5 .. 5 becomes 4 .. 6 dB.
  steuer_klicken(Form1->BYachse2);
  ASSERT_TRUE(f.Pyachse1ein->ist_sichtbar());
  EXPECT_EQ(f.Lwert1ein->text(), "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM BODE- DIAGRAMM");
  eingeben_und_verlassen(*f.E_maxy1, "5");
  eingeben_und_verlassen(*f.E_miny1, "5");
  EXPECT_EQ(f.E_miny1->text(), "    5.0000");
  steuer_klicken(f.Byachse1ende);
  EXPECT_EQ(bode_db_benutzer, 1);
  EXPECT_EQ(anzeige_db_max, 6);
  EXPECT_EQ(anzeige_db_min, 4);
  EXPECT_EQ(bode_grad_benutzer, 1);

  // "DIESE WERTE ÜBERNEHMEN" on the phase axis clears only the phase range.
  steuer_klicken(Form1->BYachse1);
  steuer_klicken(f.Bbildfuell);
  EXPECT_EQ(bode_grad_benutzer, 0);
  EXPECT_EQ(wertebereich_y1_offen, 0);
  EXPECT_EQ(bode_db_benutzer, 1);
  EXPECT_EQ(bild_art, 2);
}

TEST_F(wertebereich_panel, JedeAchseSetztNurIhrenBereich) {
  // 5 .. 5 entered on each axis in turn: that axis alone gets its user range, widened by the rule of its
  // view (the time chart by a thousandth, the frequency views by 1), and the view shows it; "DIESE WERTE
  // ÜBERNEHMEN" then drops that range alone.
  struct achse {
    const char* was;
    void (*zeichnen)();
    knopf* TForm1::*k;
    Tbyte* flagge;
    extended *gezeigt_max, *gezeigt_min;
    extended max, min;
  };
  auto zeit = [] { ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort)); };
  auto bode = [] { bode_zeichnen(1); };
  const achse achsen[] = {
      {"time", zeit, &TForm1::BYachse1, &zeit_y_benutzer, &anzeige_y_max, &anzeige_y_min, 5.005L, 4.995L},
      {"Bode phase", bode, &TForm1::BYachse1, &bode_grad_benutzer, &anzeige_grad_max, &anzeige_grad_min, 6, 4},
      {"Bode dB", bode, &TForm1::BYachse2, &bode_db_benutzer, &anzeige_db_max, &anzeige_db_min, 6, 4},
      {"Nyquist imaginary", ortskurve_zeichnen, &TForm1::BYachse1, &ortskurve_im_benutzer, &achse_im_max,
       &achse_im_min, 6, 4},
      {"Nyquist real", ortskurve_zeichnen, &TForm1::BYachse2, &ortskurve_re_benutzer, &achse_re_max, &achse_re_min,
       6, 4},
      {"Nichols phase", nichols_zeichnen, &TForm1::BYachse1, &nichols_grad_benutzer, &anzeige_grad_max,
       &anzeige_grad_min, 6, 4},
      {"Nichols dB", nichols_zeichnen, &TForm1::BYachse2, &nichols_db_benutzer, &anzeige_db_max, &anzeige_db_min, 6,
       4},
  };
  TForm4& f = *Form4;
  for (const achse& a : achsen) {
    SCOPED_TRACE(a.was);
    for (const achse& b : achsen) *b.flagge = 0;
    a.zeichnen();
    ereignisse_verarbeiten();
    const Tansicht ansicht = bild_art;
    ASSERT_NE(ansicht, 0);
    steuer_klicken(Form1->*a.k);
    ASSERT_TRUE(f.Pyachse1ein->ist_sichtbar());
    eingeben_und_verlassen(*f.E_maxy1, "5");
    eingeben_und_verlassen(*f.E_miny1, "5");
    steuer_klicken(f.Byachse1ende);
    EXPECT_FALSE(f.ist_sichtbar());
    EXPECT_EQ(bild_art, ansicht);
    for (const achse& b : achsen) EXPECT_EQ(*b.flagge, &b == &a ? 1 : 0) << b.was;
    EXPECT_NEAR(static_cast<double>(*a.gezeigt_max), static_cast<double>(a.max), 1E-12);
    EXPECT_NEAR(static_cast<double>(*a.gezeigt_min), static_cast<double>(a.min), 1E-12);
    EXPECT_EQ(wertebereich_y1_offen, 0);
    EXPECT_EQ(wertebereich_y2_offen, 0);
    steuer_klicken(Form1->*a.k);
    steuer_klicken(f.Bbildfuell);
    for (const achse& b : achsen) EXPECT_EQ(*b.flagge, 0) << b.was;
    EXPECT_EQ(bild_art, ansicht);
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
}

TEST_F(wertebereich_panel, RiesigerBereichZeichnetEinBegrenztesGitter) {
  // The panel takes any range within the entry bounds; a phase range of 2E10 degrees must neither hang the
  // Bode diagram nor fill the half with one grid line per 180 degrees. The Nichols diagram alike.
  for (void (*zeichnen)() : {+[] { bode_zeichnen(1); }, +[] { nichols_zeichnen(); }}) {
    zeichnen();
    ereignisse_verarbeiten();
    const Tansicht ansicht = bild_art;
    steuer_klicken(Form1->BYachse1);
    eingeben_und_verlassen(*Form4->E_maxy1, "1E10");
    eingeben_und_verlassen(*Form4->E_miny1, "-1E10");
    steuer_klicken(Form4->Byachse1ende);
    EXPECT_EQ(bild_art, ansicht);
    EXPECT_EQ(anzeige_grad_max, 1E10L);
    EXPECT_EQ(anzeige_grad_min, -1E10L);
    // every grid line carries its label: a few hundred texts at most
    EXPECT_LT(canvas().journal().size(), 600u);
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
}

TEST_F(wertebereich_panel, OrtskurveRealteilGetauscht) {
  ortskurve_zeichnen();
  ereignisse_verarbeiten();
  ASSERT_EQ(bild_art, 3);
  steuer_klicken(Form1->BYachse2);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pyachse1ein->ist_sichtbar());
  EXPECT_EQ(f.Lwert1ein->text(), "EINGABE DES WERTEBEREICHES FÜR DEN   REALTEIL  DER ORTSKURVE  G ( j w )");
  eingeben_und_verlassen(*f.E_maxy1, "-10");
  eingeben_und_verlassen(*f.E_miny1, "10");
  steuer_klicken(f.Byachse1ende);
  EXPECT_EQ(bild_art, 3);
  EXPECT_EQ(ortskurve_re_benutzer, 1);
  EXPECT_EQ(achse_re_min, -10);
  EXPECT_EQ(achse_re_max, 10);
  EXPECT_EQ(ortskurve_im_benutzer, 0);
}

TEST_F(wertebereich_panel, VariablerParameterRegelFokusUndAbbruch) {
  // PI b controller (Kr · Kp, Ki = 0) in front of the PT1; its gain Kr varied: the step responses end at Kr.
  block_mit_vorgaben_setzen(6, 5);
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  sprungantwort();
  ASSERT_TRUE(Form1->BVarpar->ist_frei());
  steuer_klicken(Form1->BVarpar);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pvarpar->ist_sichtbar());
  EXPECT_EQ(f.Lvarue2->text(), "Kr  IM  BLOCK  REGLER");
  EXPECT_EQ(f.E_var1->text(), "5.000000000E-001");
  EXPECT_EQ(f.Lvar4ist->text(), "4.000000000E+000");
  EXPECT_TRUE(f.E_var1->hasFocus());
  bild_speichern(f, "variabler_parameter_panel");

  // A gain of 0 is refused with the rule's box; the focus goes to its field and the window stays.
  eingeben_und_verlassen(*f.E_var2, "3");
  eingeben_und_verlassen(*f.E_var3, "0");
  rekorder().leeren();
  steuer_klicken(f.Bvarende);
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"\rDER BETRAG DIESES PARAMETERS MUSS   > 1.00000E-0006   SEIN\r\r"});
  EXPECT_TRUE(f.ist_sichtbar());
  EXPECT_TRUE(f.E_var3->hasFocus());

  // Cancel restores all four and redraws the old family.
  steuer_klicken(f.Bvarabbr);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(var_werte, (feld<extended, 1, 4>{0.5L, 1, 2, 4}));
  EXPECT_EQ(bild_art, 1);
  EXPECT_NEAR(static_cast<double>(kurven_speicher[3][701]), 1.0, 1E-9);

  // Four new values redraw the family: curve k (row k + 1) ends at Kr_k (1 - e^-30).
  steuer_klicken(Form1->BVarpar);
  const char* neu[4] = {"-1", "0,25", "3", "8"};
  eingabefeld* felder[4] = {f.E_var1, f.E_var2, f.E_var3, f.E_var4};
  for (int i = 0; i < 4; ++i) eingeben_und_verlassen(*felder[i], neu[i]);
  rekorder().leeren();
  steuer_klicken(f.Bvarende);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(kurve_nr, 1);
  const double ende[4] = {-1, 0.25, 3, 8};
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(static_cast<double>(kurven_speicher[k + 1][701]), ende[k - 1], 1E-9);

  // The close button cancels like "EINGABE  ABBRECHEN": no value left in a field outlives the window.
  steuer_klicken(Form1->BVarpar);
  eingeben_und_verlassen(*f.E_var1, "9");
  f.close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(var_werte[1], -1);
  EXPECT_EQ(bild_art, 1);
}

TEST_F(wertebereich_panel, FarbknoepfeSchaltenDieSchemata) {
  TForm1& f = *Form1;
  ASSERT_EQ(anzeige_invertiert, 0);
  ASSERT_EQ(anzeige_farbig, 1);
  EXPECT_FALSE(f.B_sw->ist_sichtbar());
  const Tfarbe normal = f.farbe();
  struct schritt {
    knopf* k;
    Tbyte invertiert, farbig;
    bool b_sw_sichtbar, invertieren_frei;
  };
  // inverted colour, black and white, inverted colour again, back to normal
  const schritt schritte[] = {{f.Binvertieren, 1, 1, true, true},
                              {f.B_sw, 1, 0, true, false},
                              {f.B_sw, 1, 1, true, true},
                              {f.Binvertieren, 0, 1, false, true}};
  std::vector<Tfarbe> fensterfarben;
  for (const schritt& s : schritte) {
    ASSERT_TRUE(steuer_klicken(s.k));
    ereignisse_verarbeiten();
    EXPECT_EQ(anzeige_invertiert, s.invertiert);
    EXPECT_EQ(anzeige_farbig, s.farbig);
    EXPECT_EQ(f.B_sw->ist_sichtbar(), s.b_sw_sichtbar);
    EXPECT_EQ(f.Binvertieren->ist_frei(), s.invertieren_frei);
    EXPECT_EQ(bild_art, 0);
    EXPECT_EQ(f.E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
    fensterfarben.push_back(f.farbe());
  }
  // the window colour follows the scheme: inverted differs from normal, black and white is white
  EXPECT_NE(fensterfarben[0], normal);
  EXPECT_EQ(fensterfarben[1], farbton_weiss);
  EXPECT_EQ(fensterfarben[2], fensterfarben[0]);
  EXPECT_EQ(fensterfarben[3], normal);
}

}  // namespace
}  // namespace zadov::test
