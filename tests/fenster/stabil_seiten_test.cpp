// The Hurwitz and Routh page on Form6 as the user meets it: refusals, the page with the menu locked, the way
// back, the root finder's failure, the waiting page; the algebraic criteria page over a frequency view; and
// the margins page with the overview's record.
#include <regex>
#include <string>
#include <vector>

#include "darstellung/Ufrequenz.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "modell/Ukreis_wache.h"
#include "modell/Urechne.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::vector<std::string> hurwitz = {B, "STABILITÄT", "TESTS  NACH  HURWITZ  UND  ROUTH"};
const std::vector<std::string> raender = {B, "STABILITÄT", "AMPLITUDEN- UND PHASENRAND"};
const std::string kopf_anfang = "BEZEICHNUNG DES AKTUELLEN DATENSATZES : ";

class stabil_seiten : public hauptfenster_test {
 protected:
  void TearDown() override {
    // No test leaves the window open or the menu locked.
    if (Form6->ist_sichtbar()) steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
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
    return Form1->menue().punkt(9).ist_frei();
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static bool auf_dem_blockschaltbild() {
    return !Form6->ist_sichtbar() && bild_art == 0 && blockbild_aktiv == 1 && menue_frei();
  }
  // The texts Form6 drew.
  static std::vector<std::string> form6_texte() {
    std::vector<std::string> t;
    for (const text_eintrag& e : Form6->zeichenflaeche().journal()) t.push_back(e.text);
    return t;
  }
  static text_eintrag form6_text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e;
    return {x, y, "", 0xFFFFFFFFu};
  }
};

// A GRAD 6 plant 1/((s + 1)^6 − 1) under a P controller 1: the closed loop's C(s) is (s + 1)^6, a root of
// multiplicity 6, which the root finder refuses.
void sechsfache_wurzel_setzen() {
  block_mit_nullen_setzen(7, 18, {1, 1, 0, 0, 0, 0, 0, 0, 0, 6, 15, 20, 15, 6, 1});
  kreis_geschlossen = 1;
}

}  // namespace

TEST_F(stabil_seiten, AblehnungenMitIhrenTexten) {
  const std::string keine_variation =
      "Die gewünschte Berechnung ist nur möglich,\rwenn   KEINE PARAMETER- VARIATION    eingestellt ist!";
  const std::string geschlossen = "Die gewünschte Berechnung ist nur möglich,\rwenn   DER  REGELKREIS GESCHLOSSEN  IST!";
  struct fall {
    const char* was;
    void (*zustand)();
    std::string text;
  };
  const fall faelle[] = {
      {"open loop", [] {}, geschlossen},
      {"variable parameter",
       [] {
         kreis_geschlossen = 1;
         var_block = 7;
         var_parameter = 1;
       },
       keine_variation},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    f.zustand();
    blockschaltbild_zeichnen();
    rekorder().leeren();
    ASSERT_TRUE(waehlen(hurwitz));
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.text});
    EXPECT_TRUE(auf_dem_blockschaltbild());
  }
}

TEST_F(stabil_seiten, SeiteAufForm6MitGesperrtemMenueUndZurueck) {
  // C(s) = 0.1s^3 + 0.8s^2 + 1.7s + 3 (P controller 2 and the PT3 plant): stable, nothing red; classic
  // H2 = 0.8·1.7 − 0.1·3 = 1.06.
  pt3_regelkreis_setzen(2);
  Form1->E_kenn->text_setzen("REGELKREIS PT3");
  const auto bloecke = block_daten;
  ASSERT_TRUE(waehlen(hurwitz));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(Form6->titel(), "UNTERSUCHUNGEN ZUR STABILITÄT IM PROGRAMM    Z A D O V");
  EXPECT_EQ(Form6->farbe(), Form1->farbe());
  EXPECT_EQ(form6_text_bei(30, 15).text, kopf_anfang + "REGELKREIS PT3     " + Form1->E_datum->text());
  EXPECT_EQ(form6_text_bei(60, 150).text, "Q = 1.00000E-001  ( KONSTANTE )");
  EXPECT_EQ(form6_text_bei(320, 204).text, "C[ 0]= 3.00000E+000");
  EXPECT_EQ(form6_text_bei(490, 186).text, "H[ 2]= 1.06000E+000");
  EXPECT_EQ(form6_text_bei(490, 186).farbe, farbe_vordergrund);
  for (const text_eintrag& e : Form6->zeichenflaeche().journal()) EXPECT_NE(e.farbe, farbton_rot) << e.text;
  EXPECT_EQ(Form6->B_zurueck->titel(), "Zum Block- Bild");
  EXPECT_EQ(Form6->B_zurueck->geometry(), QRect(800, 637, 161, 33));
  EXPECT_TRUE(Form6->B_zurueck->ist_sichtbar());
  bild_speichern(*Form6, "hurwitz_routh_seite");

  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_TRUE(block_daten == bloecke);
}

TEST_F(stabil_seiten, SechsfacheWurzelGibtDieSeite) {
  // the closed loop (s + 1)^6: the root finder takes the six-fold root, the page needs no residues
  sechsfache_wurzel_setzen();
  ASSERT_TRUE(waehlen(hurwitz));
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_TRUE(Form6->ist_sichtbar());
  const std::vector<std::string> texte = form6_texte();
  ASSERT_GT(texte.size(), 1u);
  EXPECT_EQ(texte[0].rfind(kopf_anfang, 0), 0u);
  EXPECT_TRUE(menue_gesperrt());
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

TEST_F(stabil_seiten, GradUeber22GibtEineMeldungUndDasBlockschaltbild) {
  for (long nr : {7, 8, 9, 10}) block_mit_nullen_setzen(nr, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
  kreis_geschlossen = 1;
  ASSERT_TRUE(waehlen(hurwitz));
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

TEST_F(stabil_seiten, KlickInsHauptfensterBeendetDieWartendeSeite) {
  // The main window's activation draws the block diagram, which ends the waiting page once.
  pt3_regelkreis_setzen(2);
  ASSERT_TRUE(waehlen(hurwitz));
  ASSERT_TRUE(Form6->ist_sichtbar());
  ASSERT_TRUE(menue_gesperrt());
  Form1->nach_vorne();
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(Form6->Preg_par->ist_sichtbar());
  // The page is not waiting any more: a later return to the block diagram leaves a locked menu alone.
  menue_sperren();
  blockschaltbild_zeichnen();
  EXPECT_TRUE(menue_gesperrt());
  menue_freigeben();
}

TEST_F(stabil_seiten, KriterienSeiteUeberDemBodeDiagramm) {
  // C(s) = 0.1s^3 + 0.8s^2 + 1.7s + 14 (P controller 13): 0.8·1.7 < 0.1·14, unstable; classic
  // H2 = 1.36 − 1.4 = −0.04 in red; Routh R2 = a2/(a1 − a0·a3/a2) = 0.8/(1.7 − 1.75) = −16.
  pt3_regelkreis_setzen(13);
  anzeige_invertiert = 0;
  anzeige_farbig = 1;
  bode_zeichnen(ziel_hauptfenster);
  ereignisse_verarbeiten();
  rekorder().leeren();
  steuer_klicken(Form1->Bfkt2);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(textseite_aktiv, 1);
  EXPECT_EQ(blockbild_aktiv, 0);
  EXPECT_EQ(text_bei(70, 185).text, "+1.4000000000E+001");
  EXPECT_EQ(text_bei(275, 203).text, "H [  2 ] = -4.0000000000E-002");
  EXPECT_EQ(text_bei(275, 203).farbe, farbton_rot);
  EXPECT_EQ(text_bei(820, 203).text, "R [  2 ] = -1.6000000000E+001");
  EXPECT_EQ(text_bei(270, 590).text, "C ( s )   IST KEIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  INSTABIL");
  EXPECT_EQ(text_bei(270, 590).farbe, farbton_rot);
  EXPECT_EQ(Form1->StatusBar1->text(0),
            "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK");
  EXPECT_FALSE(Form1->Punten->ist_sichtbar());
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  bild_speichern(*Form1, "stabilitaetskriterien_seite");

  steuer_klicken(Form1->StatusBar1);
  ereignisse_verarbeiten();
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, ansicht_bode);
  EXPECT_TRUE(text_bei(270, 590).text.empty());
}

TEST_F(stabil_seiten, FeindlicherKreisZeichnetBeideSeitenOhneRoheZahlen) {
  // A GRAD 6 plant with coefficients at the entry bound ±1E10 under a P controller 1E10; neither page changes
  // the loop, and no text shows a number the arithmetic could not represent.
  block_mit_nullen_setzen(7, 18, {1e10L, 1e10L, -1e10L, 1e10L, 0, 0, 0, 0, 1, 1e10L, -1e10L, 1e10L, 1e10L, -1e10L,
                                  1e10L});
  block_mit_vorgaben_setzen(6, 2, {1e10L});
  kreis_geschlossen = 1;
  const auto bloecke = block_daten;
  const auto roh = [](const leinwand& c) {
    static const std::regex zahl_roh(R"(\b(nan|inf)\b|\?\?\?)", std::regex::icase);
    for (const text_eintrag& e : c.journal())
      if (std::regex_search(e.text, zahl_roh)) return e.text;
    return std::string();
  };
  ASSERT_TRUE(waehlen(hurwitz));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_GT(Form6->zeichenflaeche().journal().size(), 20u);
  EXPECT_EQ(roh(Form6->zeichenflaeche()), "");
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());

  bode_zeichnen(ziel_hauptfenster);
  ereignisse_verarbeiten();
  rekorder().leeren();
  steuer_klicken(Form1->Bfkt2);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(textseite_aktiv, 1);
  EXPECT_EQ(roh(canvas()), "");
  steuer_klicken(Form1->StatusBar1);
  EXPECT_TRUE(block_daten == bloecke);
}

// ---- Gain and phase margins ----

TEST_F(stabil_seiten, RaenderSeiteAufForm6MitPolygonUndHertz) {
  // The open PT3 loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)): phase margin 80.6965° at 1.28614 rad/s, gain margin
  // 6.3 = 15.98681 dB at √17 rad/s. The Bode view's polygon setting stays on and is not used; in Hz the page
  // names FREQUENZ and shows 1.28614/(2π) = 0.204696 and √17/(2π) = 0.656213.
  struct fall {
    const char* was;
    Tbyte hz;
    std::string durchtritt, phase_180;
  };
  const fall faelle[] = {
      {"rad/s", 0, "zuletzt bei OMEGA = 1.28614E+000.  Für den WINKEL gilt hier  PHI =   -99.303 °",
       "zuletzt bei OMEGA = 4.12311E+000.  Für die VERSTÄRKUNG gilt hier  |G| =   -15.987 dB"},
      {"Hz", 1, "zuletzt bei FREQUENZ = 2.04696E-001.  Für den WINKEL gilt hier  PHI =   -99.303 °",
       "zuletzt bei FREQUENZ = 6.56213E-001.  Für die VERSTÄRKUNG gilt hier  |G| =   -15.987 dB"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    pt3_regelkreis_setzen(2);
    kreis_geschlossen = 0;
    polygonzug = 1;
    frequenz_in_hz = f.hz;
    bode_berechnet = 0;
    Form1->E_kenn->text_setzen("REGELKREIS PT3");
    blockschaltbild_zeichnen();
    rekorder().leeren();
    const Tkreis_stand vorher = kreis_stand_lesen();
    ASSERT_TRUE(waehlen(raender));
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_TRUE(Form6->ist_sichtbar());
    EXPECT_TRUE(menue_gesperrt());
    EXPECT_EQ(form6_text_bei(30, 15).text, kopf_anfang + "REGELKREIS PT3     " + Form1->E_datum->text());
    EXPECT_EQ(form6_text_bei(140, 100).text, "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  G ( jw ) = X / W");
    EXPECT_EQ(form6_text_bei(140, 195).text, f.durchtritt);
    EXPECT_EQ(form6_text_bei(140, 215).text, "DER  P H A S E N R A N D  BETRÄGT  PHI rd =    80.697 °");
    EXPECT_EQ(form6_text_bei(140, 215).farbe, farbe_stabil);
    EXPECT_EQ(form6_text_bei(140, 285).text, f.phase_180);
    EXPECT_EQ(form6_text_bei(140, 305).text, "DER  A M P L I T U D E N R A N D  BETRÄGT  A rd =    15.987 dB");
    EXPECT_EQ(form6_text_bei(140, 305).farbe, farbe_stabil);
    EXPECT_EQ(form6_text_bei(140, 345).text, "6.30000E+000 =    15.987 dB  vergrößert werden.");
    EXPECT_EQ(polygonzug, 1);
    EXPECT_EQ(bode_berechnet, 0);
    EXPECT_TRUE(kreis_stand_lesen() == vorher);
    if (f.hz == 0) bild_speichern(*Form6, "raender_seite");
    steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
    EXPECT_TRUE(auf_dem_blockschaltbild());
  }
  polygonzug = 0;
  frequenz_in_hz = 0;
}

TEST_F(stabil_seiten, RaenderFuerDieUebersichtWieDieSeiteOhneZuZeichnen) {
  // P 20 on the PT3 plant: a negative phase margin (the overview's panel red) and a gain factor 0.63.
  pt3_regelkreis_setzen(20);
  kreis_geschlossen = 0;
  ASSERT_TRUE(waehlen(raender));
  std::vector<std::string> seite = form6_texte();
  ASSERT_FALSE(seite.empty());
  seite.erase(seite.begin());  // the header
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  const std::size_t journal = Form6->zeichenflaeche().journal().size();
  const std::size_t hauptfenster = canvas().journal().size();

  rekorder().leeren();
  const Tstabilitaetsrand rand = ard_prd_berechnen(7);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_EQ(Form6->zeichenflaeche().journal().size(), journal);
  EXPECT_EQ(canvas().journal().size(), hauptfenster);
  std::vector<std::string> record;
  for (const Tseiten_text& t : rand.seite.texte) record.push_back(t.text);
  EXPECT_EQ(record, seite);
  EXPECT_EQ(rand.prd_text, "   -12.642 °");
  EXPECT_EQ(rand.rand_farbe, farbton_rot);
  EXPECT_EQ(rand.ard_text, "   -4.013 dB => 6.30000E-001");
  EXPECT_TRUE(menue_frei());
}

TEST_F(stabil_seiten, RaenderGradUeber22EineMeldungUndDasBlockschaltbild) {
  for (long nr : {7, 8, 9, 10}) block_mit_nullen_setzen(nr, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(raender));
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_TRUE(kreis_stand_lesen() == vorher);
}

}  // namespace zadov::test
