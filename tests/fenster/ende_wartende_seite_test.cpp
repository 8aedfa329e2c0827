// Ending the program while a page waits with values it tries in the loop: the last computation "ZADOV_XX.DAT"
// holds the loop the student kept (what leaving the page gives back), read back from the file, for the root
// locus in both layouts, the overview's steps beside it, the rule pages and the compensation controller's T.
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "reglerentwurf/Ueinreg.h"
#include "stabilitaet/Upolnull.h"
#include "tests/eigener_arbeitsordner.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/regel_seite_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string frage_beenden = "\rPROGRAMM     ZADOV    BEENDEN ?\r";
const std::vector<std::string> wok_pfad = {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                           "WURZELORTSKURVE [ WOK ]"};
const std::vector<std::string> komp_pfad = {menue_pfade::berechnung, menue_pfade::regler_einstellen,
                                            "KOMPENSATIONS-REGLER"};

// P controller K on 1/(s(s + 2)(s + 4)), the loop cut and the input Z1, so that a page that closes the loop
// or chooses its own input has something to give back.
void dreifach_kreis_setzen(extended k) {
  einstellregel_rahmen_setzen();
  block_mit_nullen_setzen(6, 2, {k});
  block_mit_nullen_setzen(7, 3, {1});
  block_mit_nullen_setzen(8, 13, {0.5L, 0.5L});
  block_mit_nullen_setzen(9, 13, {0.25L, 0.25L});
  kreis_geschlossen = 0;
  eingang_nr = eingang_z1;
}

class ende_bei_wartender_seite : public regel_seite_test {
 protected:
  void TearDown() override {
    if (Form7->ist_sichtbar()) Form7->verbergen();
    ereignisse_verarbeiten();
    regel_seite_test::TearDown();
  }

  // BEENDEN answered "Ja", by the menu (the root locus leaves the program menu free) or by the window's close
  // button (a rule page locks the menu); the window closes and asks nothing beyond its question.
  void beenden(bool ueber_menue) {
    rekorder().leeren();
    rekorder().antworten({meldung_antwort::ja});
    if (ueber_menue)
      ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::beenden));
    else
      Form1->close();
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{frage_beenden});
    EXPECT_FALSE(Form1->ist_sichtbar());
    // The page was left as every way out leaves it: nothing of it waits.
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
    EXPECT_FALSE(RG_wok_mit->ist_sichtbar());
    EXPECT_TRUE(Form1->menue().punkt(0).ist_frei());
  }

  // The loop of "ZADOV_XX.DAT", read into the defaults as a student's next start would read it.
  void datei_lesen() {
    globale_vorgaben_setzen();
    rekorder().leeren();
    ASSERT_TRUE(datensatz_lesen(99));
    EXPECT_TRUE(meldungs_texte().empty());
  }

  // The file holds the loop as it stood before the page, with the controller given.
  static void haelt(const Tbloecke& vorher, const Tblock_daten& regler, Tbyte geschlossen, Tbyte eingang) {
    Tbloecke soll = vorher;
    soll[6] = regler;
    for (long b = 1; b <= 14; ++b) {
      EXPECT_EQ(block_daten[b].typ, soll[b].typ) << "Block " << b;
      for (long j = 1; j <= 15; ++j) EXPECT_EQ(block_daten[b].par[j], soll[b].par[j]) << "Block " << b << ", " << j;
    }
    EXPECT_EQ(kreis_geschlossen, geschlossen);
    EXPECT_EQ(eingang_nr, eingang);
  }

  static void klicken(knopf* k) {
    ASSERT_TRUE(steuer_klicken(k));
    ereignisse_verarbeiten();
  }

  const eigener_arbeitsordner ordner_;
};

// In either layout, after a step up (the trial Kp 1E-6 + 0.1), a step down (−0.0999999) or both (back to
// 1E-6, which no data set may hold), the file holds the controller's Kp 5, the cut loop and the input Z1.
TEST_F(ende_bei_wartender_seite, WurzelortskurveSchreibtDieVerstaerkungDesReglers) {
  struct fall {
    const char* layout;
    std::vector<knopf*> schritte;
  };
  TForm1& f = *Form1;
  const std::vector<fall> faelle = {
      {"NUR WOK", {f.Bfkt1}},           {"NUR WOK", {f.Bfkt2}},
      {"NUR WOK", {f.Bfkt1, f.Bfkt2}},  {"WOK MIT  ESA / BODE", {f.Bfkt1}},
      {"WOK MIT  ESA / BODE", {f.Bfkt2}}, {"WOK MIT  ESA / BODE", {f.Bfkt1, f.Bfkt2}},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(std::string(c.layout) + ", " + std::to_string(c.schritte.size()) + " Schritt(e), erster " +
                 c.schritte[0]->titel());
    if (!Form1->ist_sichtbar()) Form1->zeigen();
    dreifach_kreis_setzen(5);
    const Tbloecke vorher = block_daten;
    const Tblock_daten regler = block_daten[6];
    std::vector<std::string> pfad = wok_pfad;
    pfad.push_back(c.layout);
    ASSERT_TRUE(menue_waehlen(*Form1, pfad));
    ereignisse_verarbeiten();
    ASSERT_EQ(bild_art, ansicht_wok);
    for (knopf* k : c.schritte) klicken(k);
    ASSERT_NE(block_daten[6].par[1], 5);  // the trial stands in the controller while the page waits
    beenden(true);
    datei_lesen();
    haelt(vorher, regler, 0, eingang_z1);
  }
}

// A step of the overview while the root locus waits stays the controller's (5 · 1.01 = 5.05), also after a
// further trial of the root locus; the file holds it.
TEST_F(ende_bei_wartender_seite, SchrittDerUebersichtBleibtBeiDerWurzelortskurve) {
  dreifach_kreis_setzen(5);
  const Tbloecke vorher = block_daten;
  std::vector<std::string> pfad = wok_pfad;
  pfad.push_back("NUR WOK");
  ASSERT_TRUE(menue_waehlen(*Form1, pfad));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  klicken(Form7->Bp[0]);
  ASSERT_NEAR(static_cast<double>(block_daten[6].par[1]), 5.05, 1e-12);
  klicken(Form1->Bfkt1);
  beenden(false);
  Form7->verbergen();
  datei_lesen();
  Tblock_daten regler = vorher[6];
  regler.par[1] = 5.05L;
  haelt(vorher, regler, 0, eingang_z1);
}

// A rule page installs its rows as the controller and closes the loop while it waits: the file holds the
// former controller PI b 2, 3, 4, the cut loop and the input W, also after a step of the overview on the
// installed row, and after a new T of the compensation controller (T = 0.5 gives Kp = 3/(2T) = 3 on
// 1/((1 + s)(1 + 2s)); T = 1E-20 gives a Kp of 1.5E20 that no data set may hold, or is refused).
TEST_F(ende_bei_wartender_seite, RegelseiteSchreibtDenFrueherenRegler) {
  struct fall {
    const char* name;
    std::vector<std::string> pfad;
    std::string neues_t;  // typed into the T entry and taken with "Neuen Wert übernehmen" ("" none)
    bool uebersicht_schritt;
  };
  using menue_pfade::berechnung;
  using menue_pfade::regler_einstellen;
  const std::vector<fall> faelle = {
      {"Kompensationsregler", komp_pfad, "", false},
      {"Kompensationsregler T 0.5", komp_pfad, "0.5", false},
      {"Kompensationsregler T 1E-20", komp_pfad, "1E-20", false},
      {"Kompensationsregler und Übersicht", komp_pfad, "", true},
      {"T-Summen-Regel",
       {berechnung, regler_einstellen, "T-SUMMEN-REGEL", "NORMALE   EINSTELLUNG"},
       "",
       false},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    if (!Form1->ist_sichtbar()) Form1->zeigen();
    pt1_kette_setzen({1, 2});
    block_mit_nullen_setzen(6, 5, {2, 3, 4});
    kreis_geschlossen = 0;
    const Tbloecke vorher = block_daten;
    ASSERT_TRUE(waehlen(c.pfad));
    ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
    ASSERT_TRUE(menue_gesperrt());
    ASSERT_NE(block_daten[6].typ, 5);  // a row stands in the controller while the page waits
    if (!c.neues_t.empty()) {
      ASSERT_TRUE(Pregler_eingabe->ist_sichtbar());
      // A T the entry or the rule refuses shows its box and leaves the page waiting as it was.
      eingeben_und_verlassen(*E_reg_eingabe, c.neues_t);
      ereignisse_verarbeiten();
      steuer_klicken(Buebernehmen);
      ereignisse_verarbeiten();
      ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
      if (c.neues_t == "0.5") {
        EXPECT_EQ(block_daten[6].par[2], 3);  // PIDT1 b: Kr, Kp, Ki, Kd, T1
      }
      rekorder().leeren();
    }
    if (c.uebersicht_schritt) {
      ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
      ereignisse_verarbeiten();
      klicken(Form7->Bp[0]);
    }
    beenden(false);
    if (Form7->ist_sichtbar()) Form7->verbergen();
    datei_lesen();
    haelt(vorher, vorher[6], 0, eingang_w);
  }
}

// Without a waiting page the end writes the loop as it stands, and "Nein" still leaves a waiting page as it
// was: the root locus keeps its trial on the screen and in the controller.
TEST_F(ende_bei_wartender_seite, NeinLaesstDieSeiteWarten) {
  dreifach_kreis_setzen(5);
  std::vector<std::string> pfad = wok_pfad;
  pfad.push_back("NUR WOK");
  ASSERT_TRUE(menue_waehlen(*Form1, pfad));
  ereignisse_verarbeiten();
  klicken(Form1->Bfkt1);
  const extended probe = block_daten[6].par[1];
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::beenden));
  ereignisse_verarbeiten();
  EXPECT_TRUE(Form1->ist_sichtbar());
  EXPECT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(block_daten[6].par[1], probe);
  EXPECT_FALSE(datensatz_datei_vorhanden("ZADOV_XX.DAT"));
  klicken(Form1->BBlockbild);
  EXPECT_EQ(block_daten[6].par[1], 5);
}

}  // namespace
}  // namespace zadov::test
