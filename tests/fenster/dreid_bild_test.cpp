// The pseudo-3-D picture on the main window, opened from the pole-zero plan of G = 2 / ((s + 1)² + 1): the
// legend, the base grid, the surface lines and their colours, the hidden lines behind the pole peak, the
// range panels with their refusals, black-and-white drawing and the way back to the plan.
#include <cmath>
#include <string>
#include <vector>

#include <QImage>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U4_Eingaben_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/datensatz_rundreise.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string zurueck_text =
    "                     MIT EINEM MAUSKLICK IN DIESEM GELBEN RECHTECK GELANGEN SIE WIEDER ZURÜCK ZUM LETZTEN PN-PLAN";
const std::string hinweis = "| G ( j OMEGA ) |    IST  DICK  MARKIERT";

// The ranges and scale of a new start.
void bereiche_vorgeben() {
  sigma_min = -2;
  sigma_max = 0;
  sigma_schritt = 0.5L;
  omega3d_min = -2;
  omega3d_max = 2;
  omega3d_schritt = 0.5L;
  betrag_linear = 0;
  betrag_lin_min = 0;
  betrag_lin_max = 100;
  betrag_log_min = 0.0001L;
  betrag_log_max = 10000;
}

struct strich {
  QPoint von, bis;
};

class dreid_bild : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    bereiche_vorgeben();
    // The open loop P 1 and PT2 d with the poles −1 ± j: G = 2 / ((s + 1)² + 1), W to X.
    referenzkreis_detail::rahmen_setzen();
    block_mit_vorgaben_setzen(6, 2, {1});
    block_mit_vorgaben_setzen(7, 17, {1, -1, 1});
    kreis_geschlossen = 0;
  }
  void TearDown() override {
    bereiche_vorgeben();
    if (anzeige_farbig != 1 || anzeige_invertiert != 0) {
      anzeige_farbig = 1;
      anzeige_invertiert = 0;
      farben_setzen();
    }
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }

  // The plan of the one curve, then its side button 2.
  static void bild_oeffnen() {
    pn_plan_zeichnen(ziel_hauptfenster);
    ereignisse_verarbeiten();
    ASSERT_EQ(bild_art, ansicht_pn_plan);
    ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
    ereignisse_verarbeiten();
    ASSERT_EQ(bild_art, ansicht_dreid);
  }
  static bool klicken(QWidget* w) {
    const bool ok = steuer_klicken(w);
    ereignisse_verarbeiten();
    return ok;
  }

  // Every one-pixel step to the right drawn with a pen of width 1: the segments of the surface lines (no other
  // line of the picture runs one pixel across).
  static std::vector<std::pair<strich, Tfarbe>> flaechen_striche() {
    std::vector<std::pair<strich, Tfarbe>> r;
    for (const linien_lauf& l : canvas().linien_journal()) {
      if (l.stift.breite != 1) continue;
      for (std::size_t i = 1; i < l.punkte.size(); ++i)
        if (l.punkte[i].x() - l.punkte[i - 1].x() == 1)
          r.push_back({{l.punkte[i - 1], l.punkte[i]}, static_cast<Tfarbe>(l.stift.farbe)});
    }
    return r;
  }
  static int enden_bei(QPoint p) {
    int n = 0;
    for (const auto& s : flaechen_striche()) n += s.first.bis == p ? 1 : 0;
    return n;
  }
  // A segment from a to b in a run of the pen's colour and width.
  static bool hat_strich(QPoint a, QPoint b, Tfarbe farbe, int breite = 1) {
    for (const linien_lauf& l : linien_laeufe(canvas(), farbe, breite))
      for (std::size_t i = 1; i < l.punkte.size(); ++i)
        if (l.punkte[i - 1] == a && l.punkte[i] == b) return true;
    return false;
  }
  static std::vector<linien_lauf> dicke_laeufe() { return linien_laeufe(canvas(), farbe_vordergrund, 2); }
};

// 2 · 81 lines of 240 segments each.
constexpr std::size_t alle_segmente = 2 * 81 * 240;

TEST_F(dreid_bild, StartbildMitLegendeGrundgitterUndFlaeche) {
  linien_journal_an journal(canvas());
  bild_oeffnen();
  EXPECT_TRUE(meldungs_texte().empty());
  TForm1& f = *Form1;
  EXPECT_EQ(f.E_ueber->text().rfind("PSEUDO 3-D- BILD DES BETRAGES VON G ( s ) = ", 0), 0u) << f.E_ueber->text();
  EXPECT_EQ(text_bei(5, 587).text,
            "BERECHNET UND DARGESTELLT IST DER BETRAG DER ÜBERTRAGUNGS- FUNKTION ENTLANG VON    80 * 80   STREIFEN "
            "ÜBER DER s- EBENE");
  EXPECT_EQ(f.StatusBar1->text(0), zurueck_text);
  EXPECT_EQ(f.Bfkt5->titel(), "BETRAG LIN.");
  EXPECT_EQ(f.BYachse2->titel(), "BEREICH SIGMA");
  EXPECT_EQ(f.BYachse1->titel(), "BEREICH OMEGA");
  EXPECT_EQ(f.BXachse->titel(), "|G min| , |G max|");
  ASSERT_TRUE(RG_hide->ist_sichtbar());
  EXPECT_EQ(RG_hide->pos(), QPoint(900, 510));
  EXPECT_EQ(RG_hide->titel(), " Linien zeichnen ");
  ASSERT_EQ(RG_hide->anzahl(), 2);
  EXPECT_EQ(RG_hide->eintrag(0), "alle");
  EXPECT_EQ(RG_hide->eintrag(1), "nur sichtbare");
  EXPECT_EQ(RG_hide->index(), 0);
  EXPECT_EQ(texte(hinweis).size(), 1u);
  EXPECT_EQ(text_bei(170, 80).text, hinweis);

  // Nine decades of 37.5 pixels (the positions rounded halves to even), each label 7 pixels above its mark.
  EXPECT_EQ(text_bei(170, 195).text, "ZUORDNUNG BETRAG - HÖHE");
  const char* etiketten[9] = {"1.0000E-004 = -80.00 dB", "1.0000E-003 = -60.00 dB", "1.0000E-002 = -40.00 dB",
                              "1.0000E-001 = -20.00 dB", "1.0000E+000 =   0.00 dB", "1.0000E+001 =  20.00 dB",
                              "1.0000E+002 =  40.00 dB", "1.0000E+003 =  60.00 dB", "1.0000E+004 =  80.00 dB"};
  const int hoehen[9] = {0, 38, 75, 112, 150, 188, 225, 262, 300};
  for (int k = 0; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(text_bei(170, 550 - hoehen[k] - 7).text, etiketten[k]);
    EXPECT_TRUE(hat_strich({310, 550 - hoehen[k]}, {320, 550 - hoehen[k]}, farbe_vordergrund));
  }
  // The colour bar: blue at the foot, the top colour at 300.
  EXPECT_TRUE(hat_strich({320, 550}, {368, 550}, farbe_rgb(0, 0, 255)));
  EXPECT_TRUE(hat_strich({320, 250}, {368, 250}, farbe_rgb(255, 239, 255)));

  // Base lines at sigma −2, −1.5, −1, −0.5 (i = 0, 60, 120, 180; sigma 0 is the thick line) and at omega −2 …
  // 2 in steps of 0.5 without omega 0 (j = 120).
  for (int i : {0, 60, 120, 180}) EXPECT_TRUE(hat_strich({370 + i, 550}, {610 + i, 310}, farbton_grau)) << i;
  EXPECT_FALSE(hat_strich({610, 550}, {850, 310}, farbton_grau));
  for (int j = 0; j <= 240; j += 30)
    EXPECT_EQ(hat_strich({370 + j, 550 - j}, {610 + j, 550 - j}, farbton_grau), j != 120) << j;

  // The surface: every segment drawn. At s = −2j (i 240, j 0) |G| = 2/|−2 − 4j| = 1/√5, height
  // (log10(1/√5) + 4) / 8 = 0.4563: row 550 − 137, colour 30 into green towards yellow.
  const auto striche = flaechen_striche();
  EXPECT_EQ(striche.size(), alle_segmente);
  bool gefunden = false;
  for (const auto& s : striche)
    if (s.first.bis == QPoint(610, 413)) gefunden = gefunden || s.second == farbe_rgb(179, 255, 0);
  EXPECT_TRUE(gefunden);

  // The thick line sigma = 0 from (240, 0) to (240, 240), through |G(0)| = 1 (height 0.5) at j 120.
  bool dick = false;
  for (const linien_lauf& l : dicke_laeufe())
    if (l.punkte.size() == 241 && l.punkte.front() == QPoint(610, 413)) {
      dick = true;
      EXPECT_EQ(l.punkte[120], QPoint(730, 280));
    }
  EXPECT_TRUE(dick);
  // The poles −1 ± j on grid points (120, 180) and (120, 60): crosses on the base plane.
  EXPECT_TRUE(hat_strich({666, 366}, {674, 374}, farbe_vordergrund, 2));
  EXPECT_TRUE(hat_strich({546, 486}, {554, 494}, farbe_vordergrund, 2));
  // The vertical through the origin (730, 430), the jω axis and the sigma axis on the base plane.
  EXPECT_TRUE(hat_strich({730, 435}, {730, 129}, farbe_vordergrund));
  EXPECT_TRUE(hat_strich({605, 555}, {856, 304}, farbe_vordergrund));
  EXPECT_TRUE(hat_strich({485, 430}, {736, 430}, farbe_vordergrund));
  EXPECT_EQ(text_bei(334, 560).text, "SIGMA = -2.0000E+000");
  EXPECT_EQ(text_bei(574, 560).text, "SIGMA = 0.0000E+000");
  EXPECT_EQ(text_bei(624, 545).text, "j OMEGA = - j 2.0000E+000");
  EXPECT_EQ(text_bei(864, 305).text, "j OMEGA = + j 2.0000E+000");
  bild_speichern(*Form1, "dreid_startbild");
}

TEST_F(dreid_bild, NurSichtbareLinienBrechenHinterDerPolspitzeAb) {
  linien_journal_an journal(canvas());
  bild_oeffnen();
  // (60, 240) lies in the screen column of the peak (120, 180) at row 70: |G| = 0.588 there, row 169.
  const QPoint dahinter(670, 169);
  EXPECT_EQ(enden_bei(dahinter), 2);  // the omega line j 240 and the sigma line i 60 end there
  ASSERT_TRUE(radio_klicken(*RG_hide, 1));
  ereignisse_verarbeiten();
  EXPECT_EQ(nur_sichtbare_linien, 1);
  EXPECT_EQ(bild_art, ansicht_dreid);
  EXPECT_EQ(enden_bei(dahinter), 0);
  const std::size_t sichtbar = flaechen_striche().size();
  EXPECT_LT(sichtbar, alle_segmente);
  EXPECT_GT(sichtbar, alle_segmente / 4);
  bild_speichern(*Form1, "dreid_nur_sichtbare");

  // The scale switch draws all lines again, on the linear scale.
  ASSERT_TRUE(klicken(Form1->Bfkt5));
  EXPECT_EQ(nur_sichtbare_linien, 0);
  EXPECT_EQ(RG_hide->index(), 0);
  EXPECT_EQ(betrag_linear, 1);
  EXPECT_EQ(Form1->Bfkt5->titel(), "BETRAG LOG.");
  EXPECT_EQ(flaechen_striche().size(), alle_segmente);
  EXPECT_TRUE(meldungs_texte().empty());

  // Leaving the picture for another plot ends the mode; drawn again, the choice shows "alle" once more.
  ASSERT_TRUE(radio_klicken(*RG_hide, 1));
  ereignisse_verarbeiten();
  grafik_beenden();
  EXPECT_EQ(nur_sichtbare_linien, 0);
  dreid_bild_zeichnen();
  ereignisse_verarbeiten();
  EXPECT_EQ(RG_hide->index(), 0);
  EXPECT_EQ(flaechen_striche().size(), alle_segmente);
}

TEST_F(dreid_bild, LinearerBereichUeberDasBetragspanel) {
  bild_oeffnen();
  ASSERT_TRUE(klicken(Form1->Bfkt5));
  ASSERT_TRUE(klicken(Form1->BXachse));
  TForm4& g = *Form4;
  ASSERT_TRUE(g.ist_sichtbar());
  ASSERT_TRUE(g.Pbetrag->ist_sichtbar());
  EXPECT_EQ(g.Pbetrag->pos(), QPoint(200, 200));
  EXPECT_EQ(g.Lteilung->text(), "UNTERTEILUNG : LINEAR");
  EXPECT_EQ(g.Lbmin->text(), "0.000000000E+000");
  EXPECT_EQ(g.Lbmax->text(), "1.000000000E+002");
  EXPECT_EQ(g.E_bmax->text(), " 1.000000000E+002");
  eingeben_und_verlassen(*g.E_bmin, "10");
  eingeben_und_verlassen(*g.E_bmax, "110");
  ASSERT_TRUE(klicken(g.Bbende));
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, ansicht_dreid);
  // Five labels a quarter of the range apart, at x0 − 150, every 75 pixels.
  const char* etiketten[5] = {"1.0000E+001", "3.5000E+001", "6.0000E+001", "8.5000E+001", "1.1000E+002"};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(text_bei(220, 550 - 75 * k - 7).text, etiketten[k]) << k;
}

TEST_F(dreid_bild, SchwarzWeissZeichnetSchwarzMitAchsenlegende) {
  anzeige_invertiert = 1;
  anzeige_farbig = 0;
  farben_setzen();
  linien_journal_an journal(canvas());
  bild_oeffnen();
  const auto striche = flaechen_striche();
  ASSERT_EQ(striche.size(), alle_segmente);
  for (const auto& s : striche)
    if (s.second != 0) {
      ADD_FAILURE() << "segment to " << s.first.bis.x() << ", " << s.first.bis.y() << " in " << s.second;
      break;
    }
  EXPECT_NE(Form1->StatusBar1->text(0).find("IN DIESEM WEISSEN RECHTECK"), std::string::npos);
  // The legend is a plain axis with marks; no colour bar.
  EXPECT_EQ(text_bei(190, 195).text, "ZUORDNUNG BETRAG - HÖHE");
  EXPECT_TRUE(hat_strich({370, 550}, {370, 249}, farbe_vordergrund));
  EXPECT_TRUE(hat_strich({360, 250}, {370, 250}, farbe_vordergrund));
  EXPECT_EQ(text_bei(220, 543).text, "1.0000E-004 = -80.00 dB");
  EXPECT_FALSE(hat_strich({320, 550}, {368, 550}, 0));
  bild_speichern(*Form1, "dreid_schwarzweiss");
}

TEST_F(dreid_bild, StatusleisteFuehrtZumPlanZurueck) {
  linien_journal_an journal(canvas());
  bild_oeffnen();
  // The transfer-function page over the picture: a click draws the picture again from the loop.
  ASSERT_TRUE(klicken(Form1->Bfkt1));
  EXPECT_EQ(textseite_aktiv, 1);
  EXPECT_FALSE(RG_hide->ist_sichtbar());
  ASSERT_TRUE(klicken(Form1->StatusBar1));
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, ansicht_dreid);
  EXPECT_TRUE(RG_hide->ist_sichtbar());
  EXPECT_EQ(flaechen_striche().size(), alle_segmente);
  EXPECT_TRUE(hat_strich({666, 366}, {674, 374}, farbe_vordergrund, 2));
  // Without a page: back to the plan.
  ASSERT_TRUE(klicken(Form1->StatusBar1));
  EXPECT_EQ(bild_art, ansicht_pn_plan);
  EXPECT_EQ(Form1->E_ueber->text(), "PLAN DER POL- UND NULLSTELLEN");
  EXPECT_FALSE(RG_hide->ist_sichtbar());
  EXPECT_TRUE(meldungs_texte().empty());
}

// The side buttons stay usable on the transfer-function page: the picture they draw ends the page, so that
// the next status-bar click leads back to the plan and not to the picture once more.
TEST_F(dreid_bild, SeitenknoepfeUeberDerTextseiteBeendenSie) {
  linien_journal_an journal(canvas());
  bild_oeffnen();
  ASSERT_TRUE(klicken(Form1->Bfkt1));
  ASSERT_EQ(textseite_aktiv, 1);
  ASSERT_TRUE(klicken(Form1->Bfkt5));
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, ansicht_dreid);
  EXPECT_EQ(betrag_linear, 1);
  EXPECT_EQ(flaechen_striche().size(), alle_segmente);
  // The poles −1 ± j still marked on grid points (120, 180) and (120, 60).
  EXPECT_TRUE(hat_strich({666, 366}, {674, 374}, farbe_vordergrund, 2));
  EXPECT_TRUE(hat_strich({546, 486}, {554, 494}, farbe_vordergrund, 2));
  ASSERT_TRUE(klicken(Form1->StatusBar1));
  EXPECT_EQ(bild_art, ansicht_pn_plan);

  // The same through a range panel opened over the page and cancelled.
  ASSERT_TRUE(klicken(Form1->Bfkt2));
  ASSERT_TRUE(klicken(Form1->Bfkt1));
  ASSERT_EQ(textseite_aktiv, 1);
  ASSERT_TRUE(klicken(Form1->BYachse1));
  ASSERT_TRUE(klicken(Form4->B3dreimabbr));
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, ansicht_dreid);
  ASSERT_TRUE(klicken(Form1->StatusBar1));
  EXPECT_EQ(bild_art, ansicht_pn_plan);

  // The plan's own page: its side button 2 draws the picture and ends the page.
  ASSERT_TRUE(klicken(Form1->Bfkt1));
  ASSERT_EQ(textseite_aktiv, 1);
  ASSERT_TRUE(klicken(Form1->Bfkt2));
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, ansicht_dreid);
  ASSERT_TRUE(klicken(Form1->StatusBar1));
  EXPECT_EQ(bild_art, ansicht_pn_plan);
  EXPECT_TRUE(meldungs_texte().empty());
}

TEST_F(dreid_bild, PanelsLehnenUngueltigesAbUndAbbrechenLaesstAllesStehen) {
  bild_oeffnen();
  TForm4& g = *Form4;
  ASSERT_TRUE(klicken(Form1->BYachse2));
  ASSERT_TRUE(g.P3dreim->ist_sichtbar());
  EXPECT_EQ(g.P3dreim->pos(), QPoint(200, 200));
  EXPECT_EQ(g.L3dmin->text(), "= SIGMA MINIMAL =");
  EXPECT_EQ(g.L3dmax->text(), "= SIGMA MAXIMAL =");
  EXPECT_EQ(g.Lmin->text(), "-2.000000000E+000");
  EXPECT_EQ(g.E_3dgitt->text(), " 5.000000000E-001");
  const QImage vorher = canvas().bild().copy();
  struct fall {
    const char* text;
    bool schritt;
  };
  for (const fall& c : {fall{"abc", false}, fall{"1E5000", false}, fall{"0", true}, fall{"-1", true}}) {
    SCOPED_TRACE(c.text);
    eingabefeld& e = c.schritt ? *g.E_3dgitt : *g.E_3dmin;
    rekorder().leeren();
    eingeben_und_verlassen(e, c.text);
    ereignisse_verarbeiten();
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_EQ(meldungs_texte()[0].find("Gitterlinien") != std::string::npos, c.schritt) << meldungs_texte()[0];
    EXPECT_TRUE(g.P3dreim->ist_sichtbar());
    EXPECT_EQ(e.text(), c.text);
    EXPECT_EQ(sigma_min, -2.0L);
    EXPECT_EQ(sigma_schritt, 0.5L);
    EXPECT_TRUE(canvas().bild() == vorher);
    e.text_setzen(c.schritt ? " 5.000000000E-001" : " -2.000000000E+000");
  }
  // A step of 0 typed and "EINGABE  BEENDEN" clicked at once: refused, the panel stays open over the picture.
  rekorder().leeren();
  eintippen(g.E_3dgitt, "0");
  steuer_klicken(g.B3dreimende);
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(g.P3dreim->ist_sichtbar());
  EXPECT_EQ(g.E_3dgitt->text(), "0");
  EXPECT_EQ(sigma_schritt, 0.5L);
  EXPECT_TRUE(canvas().bild() == vorher);
  g.E_3dgitt->text_setzen(" 5.000000000E-001");
  rekorder().leeren();
  // New values taken by the fields, then cancelled: every range as before, in every panel.
  eingeben_und_verlassen(*g.E_3dmin, "-7");
  eingeben_und_verlassen(*g.E_3dgitt, "0.1");
  EXPECT_EQ(sigma_min, -7.0L);
  ASSERT_TRUE(klicken(g.B3dreimabbr));
  EXPECT_FALSE(g.ist_sichtbar());
  ASSERT_TRUE(klicken(Form1->BYachse1));
  EXPECT_EQ(g.L3dmin->text(), "= OMEGA MINIMAL =");
  eingeben_und_verlassen(*g.E_3dmax, "9");
  ASSERT_TRUE(klicken(g.B3dreimabbr));
  ASSERT_TRUE(klicken(Form1->BXachse));
  eingeben_und_verlassen(*g.E_bmin, "3");
  ASSERT_TRUE(klicken(g.Bbabbr));
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(sigma_min, -2.0L);
  EXPECT_EQ(sigma_max, 0.0L);
  EXPECT_EQ(sigma_schritt, 0.5L);
  EXPECT_EQ(omega3d_min, -2.0L);
  EXPECT_EQ(omega3d_max, 2.0L);
  EXPECT_EQ(omega3d_schritt, 0.5L);
  EXPECT_EQ(betrag_linear, 0);
  EXPECT_EQ(betrag_lin_min, 0.0L);
  EXPECT_EQ(betrag_lin_max, 100.0L);
  EXPECT_EQ(betrag_log_min, 0.0001L);
  EXPECT_EQ(betrag_log_max, 10000.0L);
  EXPECT_EQ(bild_art, ansicht_dreid);

  // A logarithmic range of less than half a decade (1 … 3): labels at both ends only.
  ASSERT_TRUE(klicken(Form1->BXachse));
  EXPECT_EQ(g.Lteilung->text(), "UNTERTEILUNG : LOGARITHMISCH");
  eingeben_und_verlassen(*g.E_bmin, "1");
  eingeben_und_verlassen(*g.E_bmax, "3");
  ASSERT_TRUE(klicken(g.Bbende));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(text_bei(170, 543).text, "1.0000E+000 =   0.00 dB");
  EXPECT_EQ(text_bei(170, 243).text, "3.0000E+000 =   9.54 dB");
  int etiketten = 0;
  for (const text_eintrag& t : canvas().journal()) etiketten += t.text.find(" dB") != std::string::npos ? 1 : 0;
  EXPECT_EQ(etiketten, 2);
}

// A logarithmic range that is no whole number of decades: each decade label stands where the surface puts
// that magnitude, 300 · log10(u / lo) / log10(hi / lo) pixels up, and the top reads the upper end.
TEST_F(dreid_bild, LogarithmischeLegendeOhneGanzeDekaden) {
  linien_journal_an journal(canvas());
  bild_oeffnen();
  TForm4& g = *Form4;
  ASSERT_TRUE(klicken(Form1->BXachse));
  eingeben_und_verlassen(*g.E_bmin, "1");
  eingeben_und_verlassen(*g.E_bmax, "50");
  ASSERT_TRUE(klicken(g.Bbende));
  EXPECT_TRUE(meldungs_texte().empty());
  // log10 50 = 1.69897: 10 at 300 / 1.69897 = 176.6 → 177 pixels; 50 at 300 with 20 log10 50 = 33.98 dB.
  EXPECT_EQ(text_bei(170, 543).text, "1.0000E+000 =   0.00 dB");
  EXPECT_EQ(text_bei(170, 550 - 177 - 7).text, "1.0000E+001 =  20.00 dB");
  EXPECT_TRUE(hat_strich({310, 550 - 177}, {320, 550 - 177}, farbe_vordergrund));
  EXPECT_EQ(text_bei(170, 243).text, "5.0000E+001 =  33.98 dB");
  int etiketten = 0;
  for (const text_eintrag& t : canvas().journal()) etiketten += t.text.find(" dB") != std::string::npos ? 1 : 0;
  EXPECT_EQ(etiketten, 3);
  // No label for 100, which lies above the range.
  EXPECT_TRUE(texte("1.0000E+002 =  40.00 dB").empty());
  bild_speichern(*Form1, "dreid_log_1_50");
}

// Escape cancels either range panel like its cancel button: the value already taken by a field goes back.
TEST_F(dreid_bild, EscapeBrichtDieBereichspanelsAb) {
  bild_oeffnen();
  TForm4& g = *Form4;
  struct fall {
    knopf* TForm1::*oeffner;
    eingabefeld* TForm4::*feld;
    extended* wert;
    extended vorher;
  };
  const fall faelle[] = {{&TForm1::BYachse2, &TForm4::E_3dmin, &sigma_min, -2},
                         {&TForm1::BYachse1, &TForm4::E_3dgitt, &omega3d_schritt, 0.5L},
                         {&TForm1::BXachse, &TForm4::E_bmax, &betrag_log_max, 10000}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(static_cast<double>(c.vorher));
    ASSERT_TRUE(klicken(Form1->*c.oeffner));
    ASSERT_TRUE(g.ist_sichtbar());
    eingeben_und_verlassen(*(g.*c.feld), "7");
    EXPECT_EQ(*c.wert, 7.0L);
    (g.*c.feld)->setFocus();
    taste_druecken(Qt::Key_Escape);
    ereignisse_verarbeiten();
    EXPECT_FALSE(g.ist_sichtbar());
    EXPECT_EQ(*c.wert, c.vorher);
    EXPECT_EQ(bild_art, ansicht_dreid);
  }
  EXPECT_TRUE(meldungs_texte().empty());
}

TEST_F(dreid_bild, SigmaBereichOhneNull) {
  bild_oeffnen();
  TForm4& g = *Form4;
  ASSERT_TRUE(klicken(Form1->BYachse2));
  eingeben_und_verlassen(*g.E_3dmin, "2");
  eingeben_und_verlassen(*g.E_3dmax, "0.5");
  linien_journal_an journal(canvas());
  ASSERT_TRUE(klicken(g.B3dreimende));
  // Swapped to 0.5 … 2: no hint, no thick line, no marks (the poles lie left of the range), no vertical.
  EXPECT_EQ(sigma_min, 0.5L);
  EXPECT_EQ(sigma_max, 2.0L);
  EXPECT_TRUE(texte(hinweis).empty());
  EXPECT_TRUE(dicke_laeufe().empty());
  EXPECT_EQ(flaechen_striche().size(), alle_segmente);
  // The jω axis at i = (0 − 0.5) / 1.5 · 240 = −80, left of the base plane.
  EXPECT_TRUE(hat_strich({285, 555}, {536, 304}, farbe_vordergrund));
  EXPECT_EQ(text_bei(334, 560).text, "SIGMA = 5.0000E-001");
  // The picture's ranges are its own: the loop saves and reads back as it was.
  grafik_beenden();
  blockschaltbild_zeichnen();
  rundreise_pruefen(rekorder(), 90);
}

}  // namespace
}  // namespace zadov::test
