// Escape on the pages of the stability window, the overview, the rule pages and the tolerance scheme: the
// page's own way back, as its exit or close button takes it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

using namespace menue_pfade;

const std::string stabilitaet = "STABILITÄT";

class escape_seiten : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form6->ist_sichtbar()) Form6->B_zurueckClick();
    if (Form7->ist_sichtbar()) Form7->verbergen();
    ereignisse_verarbeiten();
    grafik_beenden();
    menue_freigeben();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  // Escape pressed in the window as the user presses it: to its focused control, or to the window.
  static void escape_in(formular& f) {
    QWidget* ziel = f.focusWidget() ? f.focusWidget() : static_cast<QWidget*>(&f);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    ereignisse_verarbeiten();
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
};

TEST_F(escape_seiten, SeitenDesStabilitaetsfenstersSchliessen) {
  // Every page of the stability window goes back to the block diagram, the menu free again.
  const std::vector<std::string> seiten[] = {
      {berechnung, stabilitaet, "TESTS  NACH  HURWITZ  UND  ROUTH"},
      {berechnung, stabilitaet, "ALS FKT. DES VARIABLEN PARAMETERS"},
      {berechnung, stabilitaet, "ALS FKT. VON BIS 2 REGLER-PARAMETERN"},
      {berechnung, stabilitaet, "AMPLITUDEN- UND PHASENRAND"},
  };
  for (const auto& pfad : seiten) {
    SCOPED_TRACE(pfad.back());
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(6, 5, {1, 1, 0.5L});
    for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
    kreis_geschlossen = pfad.back() == "AMPLITUDEN- UND PHASENRAND" ? 0 : 1;
    if (pfad.back() == "ALS FKT. DES VARIABLEN PARAMETERS") var_block = 6, var_parameter = 2, var_werte = {0.1L, 1, 10, 30};
    blockschaltbild_zeichnen();
    ASSERT_TRUE(menue_waehlen(*Form1, pfad));
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form6->ist_sichtbar());
    escape_in(*Form6);
    EXPECT_FALSE(Form6->ist_sichtbar());
    EXPECT_FALSE(Form6->Preg_par->ist_sichtbar());
    EXPECT_TRUE(menue_frei());
    var_block = 0, var_parameter = 0;
  }
}

TEST_F(escape_seiten, ZweiParameterMitAbgelehntemFeldBleibt) {
  // As "Zum Block- Bild": a range edit holding a refused text keeps the page and its focus.
  block_mit_vorgaben_setzen(6, 5, {1, 1, 0.5L});
  kreis_geschlossen = 1;
  ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, stabilitaet, "ALS FKT. VON BIS 2 REGLER-PARAMETERN"}));
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  eintippen(Form6->E_minx, "x");
  rekorder().leeren();
  escape_in(*Form6);
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
}

// A text page over a frequency view, opened by its side button: Escape takes the page's way back, the
// status-bar click, and the view is drawn again with its side buttons.
TEST_F(escape_seiten, TextseiteUeberDemBodeDiagrammWieStatusklick) {
  const std::string kriterien_titel =
      "ALGEBRAISCHE STABILITÄTS- KRITERIEN FÜR DEN GESCHLOSSENEN REGELKREIS NACH   H U R W I T Z  [ 1895 ] UND   "
      "R O U T H  [ 1877 ]";
  struct fall {
    const char* name;
    knopf* TForm1::*oeffner;
  };
  const fall faelle[] = {{"Stabilitäts-Tests", &TForm1::Bfkt2}, {"Ü.-Fkt. anzeigen", &TForm1::Bfkt1}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    globale_vorgaben_setzen();
    strecke_pt3_gleich_setzen();
    block_mit_vorgaben_setzen(6, 5, {1, 1, 0.5L});
    kreis_geschlossen = 1;
    blockschaltbild_zeichnen();
    ASSERT_TRUE(menue_waehlen(*Form1, bode));
    ASSERT_EQ(bild_art, ansicht_bode);
    ASSERT_TRUE(steuer_klicken(Form1->*c.oeffner));
    ASSERT_EQ(textseite_aktiv, 1);
    ASSERT_FALSE(Form1->Poptionen->ist_sichtbar());
    const auto& journal = Form1->zeichenflaeche().journal();
    const bool kriterien = std::any_of(journal.begin(), journal.end(), [&](const auto& t) { return t.text == kriterien_titel; });
    EXPECT_EQ(kriterien, c.oeffner == &TForm1::Bfkt2);
    escape_in(*Form1);
    EXPECT_EQ(textseite_aktiv, 0);
    EXPECT_EQ(bild_art, ansicht_bode);
    EXPECT_TRUE(Form1->Poptionen->ist_sichtbar());
    EXPECT_TRUE(Form1->Bfkt2->ist_sichtbar());
    const auto& danach = Form1->zeichenflaeche().journal();
    EXPECT_TRUE(std::none_of(danach.begin(), danach.end(), [&](const auto& t) { return t.text == kriterien_titel; }));
    EXPECT_TRUE(meldungs_texte().empty());
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
}

TEST_F(escape_seiten, UebersichtEndet) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  Form7->startwahl_setzen();
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  escape_in(*Form7);
  EXPECT_FALSE(Form7->ist_sichtbar());
  Form7->startwahl_setzen();
}

TEST_F(escape_seiten, RegelseiteWieNein) {
  // The magnitude optimum's page: Escape restores the saved controller and shows the block diagram.
  strecke_pt3_gleich_setzen();
  block_mit_vorgaben_setzen(6, 2, {3});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, regler_einstellen, "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"}));
  ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
  escape_in(*Form1);
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(blockbild_aktiv, 1);
  EXPECT_EQ(block_daten[6].typ, 2);
  EXPECT_EQ(block_daten[6].par[1], 3);
  EXPECT_TRUE(menue_frei());
}

TEST_F(escape_seiten, ToleranzschemaFragtWieRechnungBeenden) {
  // "Nein" keeps the scheme; "Ja" leaves it for the block diagram.
  pt1_kette_setzen({1, 2});
  eingang_nr = 1;
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, optimierungsaufgabe(113)));
  ASSERT_TRUE(PRGunten->ist_sichtbar());
  rekorder().antworten({meldung_antwort::nein});
  escape_in(*Form1);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  EXPECT_TRUE(PRGunten->ist_sichtbar());
  rekorder().antworten({meldung_antwort::ja});
  escape_in(*Form1);
  EXPECT_FALSE(PRGunten->ist_sichtbar());
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_TRUE(menue_frei());
}

}  // namespace
}  // namespace zadov::test
