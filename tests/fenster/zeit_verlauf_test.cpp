// The time-response chart on the main window: scales, reference line, title, buttons, warning box, curve
// positions against exact values, a family drawn curve by curve through the status bar, "Zum Blockbild".
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

constexpr int L = 280, T = 70, R = 980, B = 550;

class zeit_verlauf : public hauptfenster_test {
 protected:
  // What the menu item of a time response sets before it calls the plotter: the input's transform
  // (1, 1/s or 1/s² for impulse, step and ramp), signal_art and the plot box.
  static void eingang_setzen(Tbyte art) {
    signal_art = art;
    eingangssignal_zaehler.fuellen(mp_null);
    eingangssignal_nenner.fuellen(mp_null);
    extended_in_mp(eingangssignal_zaehler[0], 1);
    extended_in_mp(eingangssignal_nenner[art - 1], 1);
    bild_links = L;
    bild_oben = T;
    bild_rechts = R;
    bild_unten = B;
  }
  static void zeichnen() {
    zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
    ereignisse_verarbeiten();
  }
  // P controller (Kp) and the plant 1/((1 + s)(1 + 0.5s)(1 + 0.2s)), loop closed, W to X.
  static void pt3_regelkreis(extended kp) {
    block_parameter_setzen(6, 2, {kp});
    block_parameter_setzen(7, 13, {1, 1});
    block_parameter_setzen(8, 13, {1, 0.5L});
    block_parameter_setzen(9, 13, {1, 0.2L});
    kreis_geschlossen = 1;
    eingang_nr = 1;
    ausgang_nr = 4;
  }
  static bool knopf_frei(knopf* k) { return k->ist_sichtbar() && k->ist_frei(); }
  // Any pixel of the colour within one pixel of (x, y).
  static bool farbe_nahe(int x, int y, Tfarbe farbe) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (pixel(x + dx, y + dy) == static_cast<std::int64_t>(farbe)) return true;
    return false;
  }
  static int pixel_in_box(Tfarbe farbe) {
    int n = 0;
    for (int x = L; x <= R; ++x)
      for (int y = T; y <= B; ++y) n += pixel(x, y) == static_cast<std::int64_t>(farbe);
    return n;
  }
  static std::string status() { return Form1->StatusBar1->text(0); }
};

const std::string aufforderung =
    "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";

TEST_F(zeit_verlauf, SprungantwortDesVorgabekreises) {
  // The default loop is open with every block 1: the step response is the constant 1, its range is widened
  // to 0.999 … 1.001 and the curve lies on the row of the +1 line, 550 − Round(0.5·480) = 310.
  eingang_setzen(2);
  zeichnen();
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(texte("1.00100E+000").size(), 1u);
  EXPECT_EQ(texte("9.99000E-001").size(), 1u);
  EXPECT_EQ(text_bei(L - 120, T - 7).text, "1.00100E+000");
  EXPECT_EQ(text_bei(L - 123, B - 7).text, "9.99000E-001");
  EXPECT_EQ(text_bei(L - 30, B + 10).text, "0.00000E+000");
  EXPECT_EQ(text_bei(L + 635, B + 10).text, "3.00000E+001");
  EXPECT_EQ(text_bei(L + 250, B + 10).text, "ZEIT     t   in  " + zeit_einheit);
  EXPECT_EQ(text_bei(L - 75, T + 100).text, "X ( t )");
  EXPECT_EQ(text_bei(L - 25, 310 - 7).text, "[+1]");
  EXPECT_TRUE(texte("[-1]").empty());  // −1 and 0 lie far below the box
  EXPECT_TRUE(texte("[0]").empty());
  for (int x : {L + 1, 400, 630, R - 2}) EXPECT_EQ(pixel(x, 310), kurven_farben[1]) << x;
  EXPECT_NE(pixel(630, 300), kurven_farben[1]);
  EXPECT_EQ(text_bei(5, 586).text, "EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN");
  EXPECT_EQ(bild_text, "EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN");
  EXPECT_EQ(Form1->E_ueber->text(), "ANTWORT DES REGELKREISES IM ZEITBEREICH");
  EXPECT_EQ(symbol_schritt, 20);

  // One curve of a step response: Fkt1 … Fkt3 and "Ausregelzeiten" usable, Fkt4 hidden (no optimisation run).
  TForm1& f = *Form1;
  EXPECT_TRUE(f.Poptionen->ist_sichtbar());
  EXPECT_EQ(f.Poptionen->geometry(), QRect(0, 50, 150, 533));
  EXPECT_FALSE(f.Punten->ist_sichtbar());
  struct knopf_fall {
    knopf* k;
    bool frei;
    const char* titel;
  };
  const knopf_fall knoepfe[] = {
      {f.Bfkt1, true, "Teil- Verläufe"},       {f.Bfkt2, true, "Teil- Funktionen"},
      {f.Bfkt3, true, "Part.-Bruch-Zerleg."},   {f.Bfkt4, false, ""},
      {f.Bfkt5, true, "Ausregelzeiten"},        {f.BYachse1, true, "Bereich für  X ( t )"},
      {f.BXachse, true, "Zeitbereich"},         {f.BCursor, true, nullptr},
      {f.BBlockbild, true, nullptr},
  };
  for (const knopf_fall& k : knoepfe) {
    EXPECT_EQ(knopf_frei(k.k), k.frei) << k.k->titel();
    if (k.titel != nullptr) {
      EXPECT_EQ(k.k->titel(), k.titel);
    }
  }
  EXPECT_FALSE(f.Bfkt4->ist_sichtbar());
  EXPECT_FALSE(f.BYachse2->ist_sichtbar());
  EXPECT_FALSE(f.BVarpar->ist_sichtbar());
  EXPECT_FALSE(texte("  Die dargestellte Zeitfunktion ist").size());
  bild_speichern(*Form1, "zeit_sprung_vorgabe");
}

TEST_F(zeit_verlauf, KonstanteSprungantwort1e25) {
  // Controller and plant blocks 1 … 4 as P with Kp = 1e5, loop open: the step response is the constant 1e25.
  // Its range is widened by 0.1 % of its value, 9.99e24 … 1.001e25, and the curve lies on the middle row,
  // 550 − Round(0.5·480) = 310.
  for (long nr = 6; nr <= 10; ++nr) block_parameter_setzen(nr, 2, {1e5L});
  eingang_setzen(2);
  zeichnen();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(text_bei(L - 120, T - 7).text, "1.00100E+025");
  EXPECT_EQ(text_bei(L - 123, B - 7).text, "9.99000E+024");
  for (int x : {L + 1, 400, 630, R - 2}) EXPECT_EQ(pixel(x, 310), kurven_farben[1]) << x;
  EXPECT_NE(pixel(630, B), kurven_farben[1]);
}

TEST_F(zeit_verlauf, ImpulsantwortZeigtDieWarnung) {
  // G = 1 and E = 1: the output's transform is not strictly proper.
  eingang_setzen(1);
  zeichnen();
  EXPECT_EQ(bildfunktion_echt, 0);
  EXPECT_EQ(text_bei(5, 586).text, "EINHEITS - IMPULS - ANTWORT    berechnet  an 701 ZEITPUNKTEN");
  const char* const zeilen[] = {"  Die dargestellte Zeitfunktion ist", "nicht richtig oder nicht vollständig !",
                                "Bei der zugehörigen Bildfunktion ist", "ZÄHLERGRAD >= NENNERGRAD"};
  const int dy[] = {15, 30, 50, 65};
  for (int i = 0; i < 4; ++i) {
    const text_eintrag e = text_bei(R - 207, T + dy[i]);
    EXPECT_EQ(e.text, zeilen[i]);
    EXPECT_EQ(e.farbe, farbton_rot);
  }
  // red frame 3 pixels wide around a field in the window colour
  for (auto [x, y] : {std::pair{R - 219, T + 1}, {R - 1, T + 95}, {R - 110, T + 2}, {R - 218, T + 50}})
    EXPECT_EQ(pixel(x, y), farbton_rot) << x << "," << y;
  EXPECT_EQ(pixel(R - 100, T + 45), Form1->farbe());
  EXPECT_FALSE(knopf_frei(Form1->Bfkt5));  // no settling times for an impulse response
  bild_speichern(*Form1, "zeit_impuls_warnung");
}

TEST_F(zeit_verlauf, SprungantwortDesPt3KreisesAufDemPixel) {
  pt3_regelkreis(2);
  zeit_min = 0;
  zeit_max = 10;
  eingang_setzen(2);
  zeichnen();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(bildfunktion_echt, 1);
  // y(t) of 2/(0.1s³ + 0.8s² + 1.7s + 3) after a unit step, by a Runge-Kutta integration (python, step 1e-4).
  struct punkt {
    extended t, y;
  };
  const punkt exakt[] = {{1, 0.5432182L}, {2, 0.7790444L}, {5, 0.6720611L}, {10, 0.6666307L}};
  ASSERT_LT(anzeige_y_min, anzeige_y_max);
  for (const punkt& p : exakt) {
    const int x = L + static_cast<int>(std::lround(p.t / 10 * (R - L)));
    const int y = B - static_cast<int>(std::lround((p.y - anzeige_y_min) / (anzeige_y_max - anzeige_y_min) * (B - T)));
    // the line leaves out its end pixel: the last point is probed one column to the left
    EXPECT_TRUE(farbe_nahe(p.t == 10 ? x - 1 : x, y, kurven_farben[1])) << "t = " << static_cast<double>(p.t);
  }
  EXPECT_EQ(text_bei(L + 635, B + 10).text, "1.00000E+001");
  bild_speichern(*Form1, "zeit_sprung_pt3");
}

TEST_F(zeit_verlauf, KurvenscharUeberDieStatusleiste) {
  pt3_regelkreis(1);
  zeit_min = 0;
  zeit_max = 10;
  var_block = 6;
  var_parameter = 1;
  var_werte[1] = 0.5L;
  var_werte[2] = 1;
  var_werte[3] = 2;
  var_werte[4] = 4;
  eingang_setzen(2);
  zeichnen();
  ASSERT_EQ(anzahl_kurven, 4);
  TForm1& f = *Form1;
  // Only curve 1 is drawn; the variable-parameter button is usable, the cursor button hidden.
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(status(), aufforderung);
  EXPECT_TRUE(knopf_frei(f.BVarpar));
  EXPECT_FALSE(f.BCursor->ist_sichtbar());
  EXPECT_FALSE(knopf_frei(f.Bfkt5));
  EXPECT_GT(pixel_in_box(kurven_farben[1]), 0);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(pixel_in_box(kurven_farben[k]), 0) << k;

  for (int klick = 1; klick <= 3; ++klick) {
    steuer_klicken(Form1->StatusBar1);
    ereignisse_verarbeiten();
    const int k = klick + 1;
    EXPECT_EQ(kurve_nr, k);
    EXPECT_GT(pixel_in_box(kurven_farben[k]), 0) << "curve " << k;
    EXPECT_TRUE(knopf_frei(f.BVarpar));
    if (k < 4) {
      EXPECT_EQ(status(), aufforderung) << "click " << klick;
      EXPECT_FALSE(f.BCursor->ist_sichtbar()) << "click " << klick;
    } else {
      EXPECT_EQ(status(), "");
      EXPECT_TRUE(knopf_frei(f.BCursor));
    }
  }
  bild_speichern(*Form1, "zeit_schar_vier");
  // A fourth click draws nothing more.
  steuer_klicken(Form1->StatusBar1);
  EXPECT_EQ(kurve_nr, 4);
  EXPECT_EQ(bild_art, 1);
  EXPECT_TRUE(knopf_frei(f.BCursor));
}

TEST_F(zeit_verlauf, NutzerbereichOhneBezugspegel) {
  // A user range of 2 … 3 holds none of the levels +1, −1, 0: no line and no label inside the box.
  eingang_setzen(2);
  zeit_y_benutzer = 1;
  zeit_y_benutzer_min = 2;
  zeit_y_benutzer_max = 3;
  zeichnen();
  EXPECT_TRUE(texte("[+1]").empty());
  EXPECT_TRUE(texte("[-1]").empty());
  EXPECT_TRUE(texte("[0]").empty());
  EXPECT_EQ(text_bei(L - 120, T - 7).text, "3.00000E+000");
  EXPECT_EQ(pixel_in_box(kurven_farben[1]), 0);  // the constant 1 lies below the box
  zeit_y_benutzer = 0;
}

TEST_F(zeit_verlauf, UmgekehrterNutzerbereichWirdGeordnet) {
  eingang_setzen(2);
  zeit_y_benutzer = 1;
  zeit_y_benutzer_min = 1.5L;
  zeit_y_benutzer_max = 0.5L;
  zeichnen();
  EXPECT_EQ(anzeige_y_min, 0.5L);
  EXPECT_EQ(anzeige_y_max, 1.5L);
  // the constant 1 in the middle of the box: 550 − 240
  EXPECT_EQ(pixel(630, 310), kurven_farben[1]);
  zeit_y_benutzer = 0;
}

TEST_F(zeit_verlauf, OhneEinheiten) {
  eingang_setzen(2);
  einheiten_zeigen = 0;
  zeichnen();
  EXPECT_EQ(text_bei(L + 250, B + 10).text, "ZEIT     t");
  einheiten_zeigen = 1;
}

TEST_F(zeit_verlauf, ZumBlockbildMittenInDerSchar) {
  // Leaving a family after its first curve: the block diagram, and a later click on the status bar draws no
  // curve of the chart that was left.
  pt3_regelkreis(1);
  var_block = 6;
  var_parameter = 1;
  var_werte = var_werte_vorgabe;  // as the toggle sets them
  eingang_setzen(2);
  zeichnen();
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_EQ(anzahl_kurven, 4);
  teilbild_aktiv = 1;  // as the components view leaves it
  steuer_klicken(Form1->BBlockbild);
  ereignisse_verarbeiten();
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(teilbild_aktiv, 0);
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  EXPECT_EQ(Form1->E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
  EXPECT_EQ(canvas().clip(), canvas().bild().rect());
  steuer_klicken(Form1->StatusBar1);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(Form1->E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
}


// Run r of the family (r = 2, 3, …) gets the controller gain nominal · (0.8 + 0.1·r): a spread that the
// envelopes must enclose.
int mc_lauf = 1;
void gain_streuen() {
  ++mc_lauf;
  block_daten = block_daten_nominal;
  block_daten[6].par[1] = block_daten_nominal[6].par[1] * (0.8L + 0.1L * mc_lauf);
}

TEST_F(zeit_verlauf, MonteCarloScharMitHuellkurven) {
  pt3_regelkreis(1);
  zeit_max = 10;
  eingang_setzen(2);
  block_daten_nominal = block_daten;
  mc_lauf = 1;
  mc_streuung_setzen(gain_streuen);
  mc_mit_toleranz.fuellen(1);
  mc_aktiv = 1;
  mc_anzahl = 5;
  zeichnen();
  mc_streuung_setzen(nullptr);
  ASSERT_EQ(anzahl_kurven, 5);
  // The envelopes are curves 6 and 7 (rows 7 and 8): the largest and smallest of the five runs at every point.
  for (long i : {50L, 150L, 400L, 701L}) {
    extended oben = kurven_speicher[2][i], unten = oben;
    for (long k = 3; k <= 6; ++k) {
      oben = std::max(oben, kurven_speicher[k][i]);
      unten = std::min(unten, kurven_speicher[k][i]);
    }
    EXPECT_EQ(kurven_speicher[7][i], oben) << i;
    EXPECT_EQ(kurven_speicher[8][i], unten) << i;
  }
  // Nominal curve drawn last in the first curve colour, envelopes red, runs in farbe_mc, no symbols.
  EXPECT_GT(pixel_in_box(kurven_farben[1]), 0);
  EXPECT_GT(pixel_in_box(farbton_rot), 0);
  EXPECT_GT(pixel_in_box(farbe_mc), 0);
  EXPECT_EQ(status(),
            "  5 MC-ANALYSEN  TOLERANZEN + / - : REGLER: " + text_festkomma(100 * mc_tol_regler, 1, 1) +
                " %   STRECKE: " + text_festkomma(100 * mc_tol_strecke, 1, 1) +
                " %   HILFSGL: " + text_festkomma(100 * mc_tol_hilfsglieder, 1, 1) +
                " %   FÜHR-FI: " + text_festkomma(100 * mc_tol_fuehrungsfilter, 1, 1) +
                " %   STÖRWEG: " + text_festkomma(100 * mc_tol_stoerweg, 1, 1) + " %   ");
  TForm1& f = *Form1;
  for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.BVarpar, f.BCursor}) EXPECT_FALSE(k->ist_sichtbar());
  EXPECT_TRUE(knopf_frei(f.Bfkt5));  // settling times of a step-response family
  EXPECT_TRUE(knopf_frei(f.BBlockbild));
  bild_speichern(*Form1, "zeit_monte_carlo");
  // The whole family is drawn at once: a click on the status bar paints no run over the nominal curve and the
  // envelopes.
  const int nominal = pixel_in_box(kurven_farben[1]), huellen = pixel_in_box(farbton_rot);
  for (int klick = 0; klick < 4; ++klick) steuer_klicken(f.StatusBar1);
  EXPECT_EQ(pixel_in_box(kurven_farben[1]), nominal);
  EXPECT_EQ(pixel_in_box(farbton_rot), huellen);
  EXPECT_EQ(kurve_nr, 1);
  mc_aktiv = 0;
  mc_mit_toleranz.fuellen(0);
}

TEST_F(zeit_verlauf, AusregelbandNachEinerOptimierung) {
  // Shown range 0 … 2, ε = 0.05: edges at 550 − Round(1.05/2·480) = 298 and 550 − Round(0.95/2·480) = 322.
  pt3_regelkreis(2);
  zeit_max = 10;
  eingang_setzen(2);
  zeit_y_benutzer = 1;
  zeit_y_benutzer_min = 0;
  zeit_y_benutzer_max = 2;
  ziel_eps_anteil = 0.05L;
  opt_gelaufen = 1;
  opt_zustand = 112;
  opt_modus = 4;
  zeichnen();
  EXPECT_EQ(pixel(L + 3, 298), farbe_warnung);
  EXPECT_EQ(pixel(L + 3, 322), farbe_warnung);
  EXPECT_NE(pixel(L + 3, 310), farbe_warnung);  // inside the band nothing is hatched
  int schraffur_oben = 0, schraffur_unten = 0;
  for (int x = L + 1; x < R - 1; ++x) {
    schraffur_oben += pixel(x, 200) == static_cast<std::int64_t>(farbe_warnung);
    schraffur_unten += pixel(x, 450) == static_cast<std::int64_t>(farbe_warnung);
  }
  EXPECT_GT(schraffur_oben, 20);
  EXPECT_GT(schraffur_unten, 20);
  EXPECT_TRUE(knopf_frei(Form1->Bfkt4));
  EXPECT_EQ(Form1->Bfkt4->titel(), "Infos anzeigen");
  bild_speichern(*Form1, "zeit_ausregelband");

  // A tolerance-scheme run shows its markers instead: no band.
  opt_modus = 5;
  zeichnen();
  EXPECT_NE(pixel(L + 3, 298), farbe_warnung);
  EXPECT_NE(pixel(L + 3, 322), farbe_warnung);
  opt_gelaufen = 0;
  zeit_y_benutzer = 0;
}

TEST_F(zeit_verlauf, UebersichtOhneTitelUndOhneZeitMax) {
  eingang_setzen(2);
  leinwand& c = Form7->zeichenflaeche();
  c.loeschen();
  zeitverlauf_zeichnen(7, 80, 380, 500, 670);
  EXPECT_EQ(bild_art, 1);
  auto bei = [&c](int x, int y) {
    for (const text_eintrag& e : c.journal())
      if (e.x == x && e.y == y) return e.text;
    return std::string();
  };
  EXPECT_EQ(bei(10, 373), "1.00100E+000");
  EXPECT_EQ(bei(7, 663), "9.99000E-001");
  EXPECT_EQ(bei(50, 680), "0.00000E+000");
  EXPECT_EQ(bei(20, 480), "X ( t )");
  for (const text_eintrag& e : c.journal()) {
    EXPECT_EQ(e.text.find("ZEITPUNKTEN"), std::string::npos);
    EXPECT_NE(e.text, "3.00000E+001");
    EXPECT_NE(e.text, "[+1]");
  }
  // the curve on the middle row of the box, 670 − Round(0.5·290) = 525
  EXPECT_EQ(c.pixel(300, 525), static_cast<std::int64_t>(kurven_farben[1]));
}

// What a usable block diagram offers after a chart could not be computed: the view code 0, its prompt and
// option items, a block click that opens the parameter window, and a status bar whose click draws nothing.
void blockbild_ist_bedienbar(const std::string& fall) {
  SCOPED_TRACE(fall);
  TForm1& f = *Form1;
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
  EXPECT_FALSE(f.Poptionen->ist_sichtbar());
  EXPECT_EQ(f.E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
  EXPECT_EQ(f.StatusBar1->text(0),
            "  WÄHLEN SIE IM MENUE      ODER    KLICKEN SIE ZUR EINGABE ODER ÄNDERUNG VON BLOCKDATEN IM "
            "BLOCKSCHALTBILD");
  for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse})
    EXPECT_TRUE(m->ist_sichtbar()) << m->titel();
  // A click on the status bar draws no curve of the family shown before.
  const std::size_t texte_vorher = Form1->zeichenflaeche().journal().size();
  const QImage bild_vorher = Form1->zeichenflaeche().bild();
  steuer_klicken(f.StatusBar1);
  ereignisse_verarbeiten();
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(Form1->zeichenflaeche().journal().size(), texte_vorher);
  EXPECT_TRUE(Form1->zeichenflaeche().bild() == bild_vorher);
  // A click on plant block 1 opens its parameter window.
  leinwand_klicken(f, 575, 350);
  ereignisse_verarbeiten();
  EXPECT_TRUE(Form2->ist_sichtbar());
  EXPECT_EQ(block_nr, 7);
  steuer_klicken(Form2->B_Ende);
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form2->ist_sichtbar());
}

TEST_F(zeit_verlauf, FehlgeschlageneRechnungZeichnetNichts) {
  // A listed data set that cannot be read ends the family: no chart, and the block diagram stays usable.
  std::filesystem::remove("ZADOV_97.DAT");
  eingang_setzen(2);
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 97;
  zeichnen();
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_FALSE(rekorder().eintraege.empty());  // the curve loop told the user
  EXPECT_TRUE(texte("EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN").empty());
  EXPECT_EQ(datensatz_liste[0], 0);
  blockbild_ist_bedienbar("unreadable data set");
  datensatz_liste.fuellen(0);
}

TEST_F(zeit_verlauf, AbgewieseneRechnungNachEinerScharKehrtZumBlockbildZurueck) {
  // A family chart, "Zum Blockbild", then a loop whose closed-loop step response needs degree 25 (four GRAD 6
  // blocks of degree 6 and the step's 1/s): the degree check refuses it before any curve is computed.
  pt3_regelkreis(1);
  var_block = 6;
  var_parameter = 1;
  var_werte = var_werte_vorgabe;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  ASSERT_TRUE(rekorder().eintraege.empty());
  ASSERT_EQ(bild_art, 1);
  ASSERT_EQ(anzahl_kurven, 4);
  steuer_klicken(Form1->BBlockbild);
  ereignisse_verarbeiten();
  for (long nr : {8L, 9L, 10L, 11L}) {
    block_parameter_setzen(nr, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
  }
  var_block = 0;
  var_parameter = 0;
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  EXPECT_EQ(rechnung_ok, 0);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);  // the degree box, once
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
  blockbild_ist_bedienbar("degree 25 refused");
}

TEST_F(zeit_verlauf, SechsfacherPolZeigtDenGrundUndZeichnetNichts) {
  // controller and plant blocks 7 … 10 of type I, loop open, step: X(s) = 1/s⁶. The search finds the roots,
  // the grouping finds the multiplicity six: one box naming the residue tables' limit, and nothing else
  for (long i = 6; i <= 10; ++i) block_parameter_setzen(i, 3, {1});
  kreis_geschlossen = 0;
  const std::size_t texte_vorher = canvas().journal().size();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  EXPECT_EQ(rechnung_ok, 0);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].titel, "PROBLEM");
  EXPECT_EQ(rekorder().eintraege[0].text,
            "EINE POLSTELLE HAT DIE VIELFACHHEIT  6 .\rDIE PARTIALBRUCHZERLEGUNG FASST HÖCHSTENS  5  GLEICHE POLE.\r\r"
            "DIE RECHNUNG WURDE ABGEBROCHEN !");
  EXPECT_EQ(canvas().journal().size(), texte_vorher);
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  EXPECT_EQ(Form1->E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");

  // the block diagram stays usable: with one integrator fewer the same menu item draws the response
  block_parameter_setzen(10, 1, {1});
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  EXPECT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(bild_art, 1);
  // 1/s⁵ of the step: t⁴/24
  EXPECT_NEAR(kurven_speicher[2][701], std::pow(30.0L, 4) / 24, 1e-9L);
}

TEST_F(zeit_verlauf, DreiGespeicherteDatensaetze) {
  // Three stored loops with the gains 1, 2 and 4: the heading lists their numbers, the first is drawn, the
  // Fkt buttons are hidden and the cursor button is usable at once.
  pt3_regelkreis(1);
  zeit_max = 10;
  const int plaetze[] = {91, 92, 93};
  const extended kp[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    block_daten[6].par[1] = kp[i];
    ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(plaetze[i])));
  }
  eingang_setzen(2);
  datensatz_liste.fuellen(0);
  datensatz_liste[0] = 3;
  for (int i = 0; i < 3; ++i) datensatz_liste[i + 1] = static_cast<Tbyte>(plaetze[i]);
  zeichnen();
  ASSERT_EQ(anzahl_kurven, -3);
  TForm1& f = *Form1;
  EXPECT_EQ(f.E_ueber->text(), "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : 91  92  93  ");
  for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BXachse, f.BVarpar})
    EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
  EXPECT_TRUE(knopf_frei(f.BYachse1));
  EXPECT_TRUE(knopf_frei(f.BCursor));
  EXPECT_EQ(status(), aufforderung);
  EXPECT_GT(pixel_in_box(kurven_farben[1]), 0);
  EXPECT_EQ(pixel_in_box(kurven_farben[2]), 0);
  steuer_klicken(f.StatusBar1);
  steuer_klicken(f.StatusBar1);
  EXPECT_EQ(kurve_nr, 3);
  EXPECT_EQ(status(), "");
  EXPECT_GT(pixel_in_box(kurven_farben[3]), 0);
  bild_speichern(*Form1, "zeit_datensaetze");
  for (int p : plaetze) std::filesystem::remove(datensatz_dateiname(p));
  datensatz_liste.fuellen(0);
}

TEST(KurvenFarbe, UeberZwanzigWiederholenSichDieEintraegeZweiBisFuenf) {
  for (long k = 1; k <= 20; ++k) EXPECT_EQ(kurven_farbe(k), kurven_farben[k]);
  // 21 → entry 5, 22 → 2, 23 → 3, 24 → 4, 25 → 5: the cycle 2 … 5 continued
  const long erwartet[] = {5, 2, 3, 4, 5, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(kurven_farbe(21 + i), kurven_farben[erwartet[i]]) << 21 + i;
}

}  // namespace
}  // namespace zadov::test
