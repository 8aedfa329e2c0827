// The stability scans on Form6 as the user meets them: the page along the variable parameter and the map
// over two controller parameters, through the menu, with their ways back and their refusals.
#include <map>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "modell/Ukreis_wache.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::vector<std::string> var_par = {B, "STABILITÄT", "ALS FKT. DES VARIABLEN PARAMETERS"};
const std::vector<std::string> zwei_par = {B, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"};

class stabil_scan_seiten : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form6->ist_sichtbar()) steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
    Form6->zeichenflaeche().linien_journal_fuehren(false);
    hauptfenster_test::TearDown();
  }
  static bool waehlen(const std::vector<std::string>& pfad) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  static bool menue_gesperrt() {
    for (int i = 0; i <= 8; ++i)
      if (Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static std::string form6_text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e.text;
    return "<nichts>";
  }
};

// P gain on 1/(1 + s)³, the loop closed, W to X: stable exactly for −1 < Kp < 8.
void pt3_p_regler(std::vector<extended> werte) {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 2, {2.5L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  var_block = 6;
  var_parameter = 1;
  for (long k = 1; k <= 4; ++k) var_werte[k] = werte[static_cast<std::size_t>(k - 1)];
}

// The 5-pixel ticks drawn, counted by colour, and their rows.
std::map<rgb_farbe, int> striche_nach_farbe(std::map<rgb_farbe, std::vector<int>>* zeilen = nullptr) {
  std::map<rgb_farbe, int> n;
  for (const linien_lauf& l : Form6->zeichenflaeche().linien_journal()) {
    if (l.stift.breite != 5) continue;
    for (std::size_t k = 0; k + 1 < l.punkte.size(); ++k) {
      ++n[l.stift.farbe];
      if (zeilen) (*zeilen)[l.stift.farbe].push_back(l.punkte[k].y() + 2);
    }
  }
  return n;
}

}  // namespace

// Kp 1 … 20 (h = 0.19): points 1 … 37 (up to 7.84) stable, 38 … 101 unstable, one limit refined to just
// below 8.
TEST_F(stabil_scan_seiten, VariablerParameterBaenderGrenzeUndZurueck) {
  pt3_p_regler({1, 5, 10, 20});
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const Tkreis_stand vorher = kreis_stand_lesen();
  Form6->zeichenflaeche().linien_journal_fuehren(true);
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
  EXPECT_EQ(form6_text_bei(20, 221), "I N S T A B I L");
  EXPECT_EQ(form6_text_bei(240, 515),
            "DIE BERECHNUNG DER STABILITÄT ERFOLGTE AN   101   ÄQUIDISTANTEN DISKRETEN PUNKTEN");
  EXPECT_EQ(form6_text_bei(470, 580), "Kp = 8.00000E+000");
  std::map<rgb_farbe, std::vector<int>> zeilen;
  const std::map<rgb_farbe, int> n = striche_nach_farbe(&zeilen);
  EXPECT_EQ(n, (std::map<rgb_farbe, int>{{farbe_stabil, 37}, {farbton_rot, 64}}));
  for (int y : zeilen[farbe_stabil]) EXPECT_EQ(y, 470);
  for (int y : zeilen[farbton_rot]) EXPECT_EQ(y, 230);
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
}

// Special points on the page: the gain through 0 in the fuchsia band, no limit line.
TEST_F(stabil_scan_seiten, VerstaerkungNullImEigenenBand) {
  pt3_p_regler({-0.5L, -0.25L, 0.25L, 0.5L});
  blockschaltbild_zeichnen();
  rekorder().leeren();
  Form6->zeichenflaeche().linien_journal_fuehren(true);
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_TRUE(meldungs_texte().empty());
  std::map<rgb_farbe, std::vector<int>> zeilen;
  EXPECT_EQ(striche_nach_farbe(&zeilen), (std::map<rgb_farbe, int>{{farbe_stabil, 100}, {farbton_fuchsia, 1}}));
  EXPECT_EQ(zeilen[farbton_fuchsia], std::vector<int>{390});
  for (const text_eintrag& e : Form6->zeichenflaeche().journal()) EXPECT_LT(e.y, 550) << e.text;
}

// A loop beyond degree 22: one box (the transfer function's own), the window closes, the loop is unchanged.
TEST_F(stabil_scan_seiten, GradAbweisungEinmalUndZurueck) {
  pt3_p_regler({1, 2, 3, 4});
  const std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1};
  for (long nr : {7, 8, 9, 10}) block_mit_nullen_setzen(nr, 18, par);
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

}  // namespace zadov::test
