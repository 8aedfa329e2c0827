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

// A text page over a frequency view, opened by its side button, and the block-data and block-type pages
// opened from the menu over the block diagram: Escape takes the page's way back, the status-bar click. The
// view beneath is drawn again (a frequency view with its side buttons), the page's text is gone and the menu
// is free.
TEST_F(escape_seiten, TextseitenWieStatusklick) {
  const std::string kriterien_titel =
      "ALGEBRAISCHE STABILITÄTS- KRITERIEN FÜR DEN GESCHLOSSENEN REGELKREIS NACH   H U R W I T Z  [ 1895 ] UND   "
      "R O U T H  [ 1877 ]";
  const auto ueber_bode = [](knopf* TForm1::*oeffner) {
    return [oeffner] {
      ASSERT_TRUE(menue_waehlen(*Form1, bode));
      ASSERT_EQ(bild_art, ansicht_bode);
      ASSERT_TRUE(steuer_klicken(Form1->*oeffner));
    };
  };
  const auto aus_dem_menue = [](pfad p) { return [p] { ASSERT_TRUE(menue_waehlen(*Form1, p)); }; };
  struct fall {
    const char* name;
    std::function<void()> oeffnen;
    const Tbyte* seite;
    Tansicht ansicht_danach;
    std::string seitentext;  // a text of the page, gone with it
  };
  const fall faelle[] = {
      {"Stabilitäts-Tests", ueber_bode(&TForm1::Bfkt2), &textseite_aktiv, ansicht_bode, kriterien_titel},
      {"Ü.-Fkt. anzeigen", ueber_bode(&TForm1::Bfkt1), &textseite_aktiv, ansicht_bode,
       "K E N N W E R T E   D E R   S U M M E N F O R M"},
      {"Blockdaten", aus_dem_menue({datensatz, "AKTUELLE BLOCKDATEN ANZEIGEN"}), &blockdaten_seite,
       ansicht_blockbild, "REGLER - BLOCK"},
      {"Blocktypen", aus_dem_menue({programm, "LISTE DER BLOCKTTYPEN ANZEIGEN"}), &blocktypen_seite,
       ansicht_blockbild, "LISTE DER IM PROGRAMM ZADOV VERFÜGBAREN BLOCK- TYPEN"},
  };
  const auto zeigt = [](const std::string& text) {
    const auto& journal = Form1->zeichenflaeche().journal();
    return std::any_of(journal.begin(), journal.end(), [&](const auto& t) { return t.text == text; });
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    globale_vorgaben_setzen();
    strecke_pt3_gleich_setzen();
    block_mit_vorgaben_setzen(6, 5, {1, 1, 0.5L});
    kreis_geschlossen = 1;
    blockschaltbild_zeichnen();
    c.oeffnen();
    ASSERT_EQ(*c.seite, 1);
    ASSERT_FALSE(Form1->Poptionen->ist_sichtbar());
    EXPECT_TRUE(zeigt(c.seitentext));
    EXPECT_EQ(zeigt(kriterien_titel), c.seitentext == kriterien_titel);
    escape_in(*Form1);
    EXPECT_EQ(*c.seite, 0);
    EXPECT_EQ(bild_art, c.ansicht_danach);
    const bool frequenzbild = c.ansicht_danach != ansicht_blockbild;
    EXPECT_EQ(blockbild_aktiv, frequenzbild ? 0 : 1);
    EXPECT_EQ(Form1->Poptionen->ist_sichtbar(), frequenzbild);
    EXPECT_EQ(Form1->Bfkt2->ist_sichtbar(), frequenzbild);
    EXPECT_FALSE(zeigt(c.seitentext));
    if (!frequenzbild) {
      EXPECT_TRUE(menue_frei());
    }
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
