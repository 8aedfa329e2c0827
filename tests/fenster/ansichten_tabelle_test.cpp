// The view table: every built view code has its row, and what every view must do is checked by iterating the
// rows, so that a new view's row is checked without a line of its own: a failed computation returns to a
// usable block diagram, the cursors switched on and off leave the canvas as it was, and a click on the status
// bar after leaving the view draws nothing.
#include <filesystem>
#include <functional>
#include <string>

#include <QImage>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ucursor.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string blockbild_ueber = "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V";
const std::string blockbild_aufforderung =
    "  WÄHLEN SIE IM MENUE      ODER    KLICKEN SIE ZUR EINGABE ODER ÄNDERUNG VON BLOCKDATEN IM BLOCKSCHALTBILD";

// Every view code of the loop description and whether its view is built. A new code joins this list; a built
// one without a row fails, and so does a row whose code the list does not know.
struct code_fall {
  Tansicht code;
  bool gebaut;
};
const code_fall view_codes[] = {
    {ansicht_zeit, true},      {ansicht_teilverlaeufe, true}, {ansicht_zeitfunktion_seite, true},
    {ansicht_partialbruch_seite, true}, {ansicht_bode, true},  {ansicht_ortskurve, true},
    {ansicht_nichols, true},   {ansicht_pn_plan, true},      {ansicht_dreid, true},
    {ansicht_wok, true},
};

TEST(ansichten_tabelle, JederGebauteCodeHatSeineZeile) {
  EXPECT_EQ(ansicht_zeile(ansicht_blockbild), nullptr);
  for (const code_fall& f : view_codes) {
    SCOPED_TRACE(static_cast<int>(f.code));
    const Tansicht_zeile* z = ansicht_zeile(f.code);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->code, f.code);
    EXPECT_EQ(z->gruppe == Tansichtsgruppe::zeit, ist_zeitansicht(f.code));
    EXPECT_EQ(z->gruppe == Tansichtsgruppe::frequenz, ist_frequenzansicht(f.code));
    EXPECT_NE(z->neu_zeichnen, nullptr);
    EXPECT_NE(z->statusklick, nullptr);
  }
  for (const Tansicht_zeile& z : ansichten()) {
    bool bekannt = false;
    for (const code_fall& f : view_codes) bekannt = bekannt || f.code == z.code;
    EXPECT_TRUE(bekannt) << "row of the unknown view code " << static_cast<int>(z.code);
  }
}

class ansichten_tabelle_fenster : public hauptfenster_test {
 protected:
  void TearDown() override {
    datensatz_liste.fuellen(0);
    var_block = 0;
    var_parameter = 0;
    teilbild_aktiv = 0;
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }

  static QImage bild() { return canvas().bild().copy(); }

  // The closed PT3 loop with a step input; with a family, the controller gain varied over four values.
  static void kreis_setzen(bool familie) {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    pt3_regelkreis_setzen(1);
    sprungeingang_setzen();
    if (familie) {
      var_block = 6;
      var_parameter = 1;
      var_werte = {0.5L, 1, 2, 4};
    }
  }

  // The view of row z on the main window, drawn by the row itself; the components view is asked for by its
  // flag, and the two pages stand over the chart their row draws.
  static void ansicht_zeigen(const Tansicht_zeile& z) {
    blockschaltbild_zeichnen();
    teilbild_aktiv = z.code == ansicht_teilverlaeufe ? 1 : 0;
    kurve_nr = 1;
    z.neu_zeichnen();
    ereignisse_verarbeiten();
    ASSERT_EQ(rechnung_ok, 1);
    if (z.code == ansicht_zeitfunktion_seite || z.code == ansicht_partialbruch_seite) bild_art = z.code;
    ASSERT_EQ(bild_art, z.code);
  }

  static void blockbild_ist_bedienbar() {
    TForm1& f = *Form1;
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_EQ(blockbild_aktiv, 1);
    EXPECT_EQ(teilbild_aktiv, 0);
    EXPECT_FALSE(f.Poptionen->ist_sichtbar());
    EXPECT_EQ(f.E_ueber->text(), blockbild_ueber);
    EXPECT_EQ(f.StatusBar1->text(0), blockbild_aufforderung);
    for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse})
      EXPECT_TRUE(m->ist_sichtbar()) << m->titel();
  }

  // A click on the status bar that must draw nothing.
  static void statusklick_zeichnet_nichts() {
    const std::size_t texte_vorher = canvas().journal().size();
    const QImage vorher = bild();
    ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
    ereignisse_verarbeiten();
    EXPECT_EQ(kurve_nr, 1);
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_EQ(canvas().journal().size(), texte_vorher);
    EXPECT_TRUE(bild() == vorher);
  }
};

TEST_F(ansichten_tabelle_fenster, FehlschlagFuehrtZuEinemBrauchbarenBlockbild) {
  // A listed data set that cannot be read makes the curve loop fail with one box; the pole-zero plan lists no
  // data sets, and fails on a value of the family that makes the numerator vanish (no zeros to find), the 3-D
  // picture on such a value of the loop itself.
  std::filesystem::remove("ZADOV_97.DAT");
  for (const Tansicht_zeile& z : ansichten()) {
    SCOPED_TRACE(static_cast<int>(z.code));
    kreis_setzen(true);
    ansicht_zeigen(z);
    datensatz_liste.fuellen(0);
    datensatz_liste[0] = 1;
    datensatz_liste[1] = 97;
    if (z.code == ansicht_pn_plan) var_werte[3] = 0;
    // The 3-D picture shows the loop's one curve: a controller gain of 0 leaves it no zeros to find.
    if (z.code == ansicht_dreid) block_daten[6].par[1] = 0;
    // The root locus lists none either and prepares anew beside a side plot (the full screen keeps its
    // preparation): a plant gain of 0 leaves its open loop no zeros to find.
    if (z.code == ansicht_wok) {
      wok_vollbild = 0;
      block_daten[7].par[1] = 0;
    }
    rekorder().leeren();
    z.neu_zeichnen();
    ereignisse_verarbeiten();
    EXPECT_EQ(rechnung_ok, 0);
    EXPECT_EQ(rekorder().eintraege.size(), 1u);
    EXPECT_EQ(datensatz_liste[0], 0);
    blockbild_ist_bedienbar();
    statusklick_zeichnet_nichts();
    datensatz_liste.fuellen(0);
  }
}

TEST_F(ansichten_tabelle_fenster, FehlschlagImUebersichtsfensterLaesstDieAnsichtStehen) {
  // The overview's quadrants fail on their own: the main window keeps the view it shows, untouched.
  std::filesystem::remove("ZADOV_97.DAT");
  const std::function<void()> quadranten[] = {[] { zeitverlauf_zeichnen(ziel_uebersicht, 80, 380, 500, 670); },
                                              [] { bode_zeichnen(ziel_uebersicht); }};
  for (const Tansicht_zeile& z : ansichten()) {
    for (const auto& quadrant : quadranten) {
      SCOPED_TRACE(static_cast<int>(z.code));
      kreis_setzen(false);
      ansicht_zeigen(z);
      const Tansicht gezeigt = bild_art;
      const QImage vorher = bild();
      datensatz_liste.fuellen(0);
      datensatz_liste[0] = 1;
      datensatz_liste[1] = 97;
      rekorder().leeren();
      quadrant();
      ereignisse_verarbeiten();
      EXPECT_EQ(rechnung_ok, 0);
      EXPECT_EQ(rekorder().eintraege.size(), 1u);
      EXPECT_EQ(bild_art, gezeigt);
      EXPECT_TRUE(bild() == vorher);
      datensatz_liste.fuellen(0);
    }
  }
}

TEST_F(ansichten_tabelle_fenster, CursorEinUndAusLaesstDieLeinwandGleich) {
  for (const Tansicht_zeile& z : ansichten()) {
    SCOPED_TRACE(static_cast<int>(z.code));
    kreis_setzen(false);
    ansicht_zeigen(z);
    const QImage vorher = bild();
    cursor_umschalten();
    ereignisse_verarbeiten();
    if (z.cursor_bereiche == nullptr) {
      // No cursors on this view: the switch does nothing.
      EXPECT_EQ(cursor_ein, 0);
      EXPECT_TRUE(bild() == vorher);
      continue;
    }
    EXPECT_EQ(cursor_ein, 1);
    EXPECT_FALSE(bild() == vorher);  // the crosses and the read-out strip are drawn
    cursor_umschalten();
    ereignisse_verarbeiten();
    EXPECT_EQ(cursor_ein, 0);
    EXPECT_TRUE(bild() == vorher);
  }
}

TEST_F(ansichten_tabelle_fenster, StatusklickNachDemVerlassenZeichnetNichts) {
  TForm1& f = *Form1;
  for (const Tansicht_zeile& z : ansichten()) {
    SCOPED_TRACE(static_cast<int>(z.code));
    // A family, of which only the first curve is drawn: a click on the status bar would draw the next one.
    kreis_setzen(true);
    ansicht_zeigen(z);
    ASSERT_TRUE(steuer_klicken(f.BBlockbild));
    ereignisse_verarbeiten();
    blockbild_ist_bedienbar();
    statusklick_zeichnet_nichts();
  }
}

}  // namespace
}  // namespace zadov::test
