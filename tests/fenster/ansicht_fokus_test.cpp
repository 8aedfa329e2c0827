// Keys typed on a view: after any view or page of the main window is drawn, the focus is on a side button or
// the canvas, never in the title or heading edit of the header, also when a click had put it there before.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U3_Datensatz.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

using namespace menue_pfade;

const std::string lage = "LAGE DER POL- UND NULLSTELLEN";
const std::string wok = "WURZELORTSKURVE [ WOK ]";

class ansicht_fokus : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form6->ist_sichtbar()) Form6->B_zurueckClick();
    if (Form7->ist_sichtbar()) Form7->verbergen();
    POpt_eingabe->verbergen();
    grafik_beenden();
    menue_freigeben();
    var_block = 0;
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
};

// NUR WOK, one step "Kr:= Kr + dKr", then ÜBERSICHTSBILD from the menu (its top-level item has no caption).
void wok_uebersicht_oeffnen() {
  ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, lage, wok, "NUR WOK"}));
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  ASSERT_EQ(QApplication::activeWindow(), Form7);
}

struct ansicht_fall {
  const char* name;
  std::function<void()> zeigen;
};

TEST_F(ansicht_fokus, NachJederAnsichtIstDerFokusNichtImKopf) {
  // Every row starts as the student's walk did: a click into the title, then the view by menu, status bar,
  // radio item or side button. A key typed then must reach the view, not the title.
  const ansicht_fall faelle[] = {
      {"ESA", [] { ASSERT_TRUE(menue_waehlen(*Form1, sprungantwort)); }},
      {"Zeitfunktion",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, sprungantwort));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
       }},
      {"Bode", [] { ASSERT_TRUE(menue_waehlen(*Form1, bode)); }},
      {"Ortskurve", [] { ASSERT_TRUE(menue_waehlen(*Form1, ortskurve)); }},
      {"Nichols", [] { ASSERT_TRUE(menue_waehlen(*Form1, nichols)); }},
      {"PN-Plan", [] { ASSERT_TRUE(menue_waehlen(*Form1, pn_plan)); }},
      // The status bar takes no focus: the plan it redraws leaves the focus where it was.
      {"PN-Plan nach Statusklick",
       [] {
         var_block = 6, var_parameter = 1, var_werte = {0.5L, 1, 2, 4};
         ASSERT_TRUE(menue_waehlen(*Form1, pn_plan));
         Form1->E_kenn->setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
       }},
      {"Pseudo-3-D-Bild",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, pn_plan));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
       }},
      {"WOK", [] { ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, lage, wok, "NUR WOK"})); }},
      // The overview over the root locus after a gain step, left by Escape or by its button: the main window
      // active again shows the block diagram, and its side buttons, one of which had the focus, are hidden.
      {"WOK, Übersicht, Escape",
       [] {
         wok_uebersicht_oeffnen();
         taste_druecken(Qt::Key_Escape);
       }},
      {"WOK, Übersicht beenden",
       [] {
         wok_uebersicht_oeffnen();
         ASSERT_TRUE(steuer_klicken(Form7->Button1));
       }},
      {"WOK mit ESA", [] { ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, lage, wok, "WOK MIT  ESA / BODE"})); }},
      {"WOK mit Bode",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, lage, wok, "WOK MIT  ESA / BODE"}));
         ASSERT_TRUE(radio_klicken(*RG_wok_mit, 2));
       }},
      {"Betragsoptimum",
       [] {
         strecke_pt3_gleich_setzen();
         blockschaltbild_zeichnen();
         Form1->E_kenn->setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, regler_einstellen, "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"}));
       }},
      {"Toleranzschema",
       [] {
         pt1_kette_setzen({1, 2});
         eingang_nr = 1;
         blockschaltbild_zeichnen();
         Form1->E_kenn->setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(menue_waehlen(*Form1, optimierungsaufgabe(113)));
       }},
      // The optimiser's plot after a run and its report: the focus stays with the task's side panel.
      {"Optimierung nach dem Lauf",
       [] {
         pt1_kette_setzen({1, 2});
         block_mit_nullen_setzen(6, 2, {1});
         blockschaltbild_zeichnen();
         Form1->E_kenn->setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(menue_waehlen(*Form1, optimierungsaufgabe(111)));
         ASSERT_TRUE(POpt_eingabe->ist_sichtbar());
         eingeben_und_verlassen(*E_opt, "10");
         Form1->E_kenn->setFocus(Qt::MouseFocusReason);
         ASSERT_TRUE(steuer_klicken(Bstartopt));
       }},
      // A page of the stability window: the main window gets the focus back where its menu left it.
      {"Stabilitätskarte",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {berechnung, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"}));
         ASSERT_TRUE(Form6->ist_sichtbar());
         ASSERT_TRUE(steuer_klicken(Form6->B_zurueck));
       }},
  };
  for (const ansicht_fall& c : faelle) {
    SCOPED_TRACE(c.name);
    globale_vorgaben_setzen();
    pt3_regelkreis_setzen(5);
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
    ASSERT_TRUE(steuer_klicken(Form1->E_kenn));
    ASSERT_EQ(Form1->focusWidget(), Form1->E_kenn);
    const std::string titel = Form1->E_kenn->text();
    c.zeigen();
    ereignisse_verarbeiten();
    QWidget* fokus = Form1->focusWidget();
    ASSERT_NE(fokus, nullptr);
    // The canvas, a side button, the view's own radio items, which the student clicked, or the tolerance
    // scheme's first marker button.
    EXPECT_TRUE(fokus->isVisible()) << fokus->metaObject()->className();
    EXPECT_TRUE(fokus == Form1->flaeche() || Form1->Poptionen->isAncestorOf(fokus) || RG_wok_mit->isAncestorOf(fokus) ||
                POpt_eingabe->isAncestorOf(fokus) || PRGoben->isAncestorOf(fokus))
        << fokus->metaObject()->className();
    if (Form1->isActiveWindow()) {
      const std::string ueber = Form1->E_ueber->text();
      taste_druecken(Qt::Key_X, "x");
      EXPECT_EQ(Form1->E_kenn->text(), titel);
      EXPECT_EQ(Form1->E_ueber->text(), ueber);
    }
    if (Form7->ist_sichtbar()) Form7->verbergen();
    POpt_eingabe->verbergen();
    grafik_beenden();
    menue_freigeben();
    var_block = 0;
    blockschaltbild_zeichnen();
  }
}

}  // namespace
}  // namespace zadov::test
