// The side functions of the time chart (components view, time-function and partial-fraction pages, settling
// times) and the transfer-function page over the frequency views, driven through the side buttons and the
// status bar of the main window.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "darstellung/Uzeit_kern.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string zurueck =
    "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";
const std::string naechster =
    "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";

class zeit_seiten : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    anzeige_trenner_setzen('.');
  }
  void TearDown() override {
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  // The input transform of impulse (1), step (2) or ramp (3), and the time chart in the items' box.
  static void zeitbild(Tbyte art) {
    signal_art = art;
    eingangssignal_zaehler.fuellen(mp_null);
    eingangssignal_nenner.fuellen(mp_null);
    extended_in_mp(eingangssignal_zaehler[0], 1);
    extended_in_mp(eingangssignal_nenner[art - 1], 1);
    bild_links = 280;
    bild_oben = 70;
    bild_rechts = 980;
    bild_unten = 550;
    zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
    ereignisse_verarbeiten();
  }
  static void klicken(knopf* k) {
    steuer_klicken(k);
    ereignisse_verarbeiten();
  }
  static void statusleiste_klicken() {
    steuer_klicken(Form1->StatusBar1);
    ereignisse_verarbeiten();
  }
  static bool frei(knopf* k) { return k->ist_sichtbar() && k->ist_frei(); }
  static std::string status() { return Form1->StatusBar1->text(0); }
  // Every journal entry at (x, y), oldest first.
  static std::vector<text_eintrag> alle_bei(int x, int y) {
    std::vector<text_eintrag> r;
    for (const text_eintrag& e : canvas().journal())
      if (e.x == x && e.y == y) r.push_back(e);
    return r;
  }
  static std::size_t journal_groesse() { return canvas().journal().size(); }
};

TEST_F(zeit_seiten, PartialbruchSeiteDerSprungantwortEinesPT1UndZurueck) {
  // X(s) = 1/(s(s + 1)) = 1/s − 1/(s + 1).
  block_parameter_setzen(7, 13, {1, 1});
  zeitbild(2);
  ASSERT_EQ(bild_art, 1);
  TForm1& f = *Form1;
  const std::size_t vorher = journal_groesse();
  klicken(f.Bfkt3);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 31);
  EXPECT_EQ(teilbild_aktiv, 1);
  EXPECT_GT(journal_groesse(), vorher);
  EXPECT_EQ(text_bei(155, 586).text,
            "ANGEZEIGT WIRD DIE   PARTIAL - BRUCH - ZERLEGUNG    DER BILDFUNKTION    X ( s )");
  EXPECT_EQ(bild_text, text_bei(155, 586).text);
  EXPECT_EQ(text_bei(200, 60).text, "X ( s ) = ");
  EXPECT_EQ(text_bei(240, 91).text, " 1.0000E+000");
  EXPECT_EQ(text_bei(228, 111).text, "(       s       )");
  EXPECT_EQ(text_bei(344, 100).text, "+");
  EXPECT_EQ(text_bei(366, 91).text, " -1.0000E+000");
  EXPECT_EQ(text_bei(354, 111).text, "( s +1.0000E+000 )");
  EXPECT_EQ(text_bei(366, 91).farbe, kurven_farben[3]);
  EXPECT_TRUE(text_bei(470, 100).text.empty());  // no trailing '+'
  // The fraction bar of the first cell in its group's colour; the plot area around it is cleared.
  EXPECT_EQ(pixel(280, 107), kurven_farben[2]);
  EXPECT_EQ(pixel(700, 400), f.farbe());
  // Only the first three functions and "Zum Blockbild" stay.
  EXPECT_TRUE(f.Poptionen->ist_sichtbar());
  for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.BBlockbild}) EXPECT_TRUE(frei(k)) << k->titel();
  for (knopf* k : {f.Bfkt4, f.Bfkt5, f.BYachse1, f.BYachse2, f.BXachse, f.BVarpar, f.BCursor})
    EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
  EXPECT_EQ(f.Bfkt3->titel(), "Part.-Bruch-Zerleg.");
  EXPECT_EQ(status(), zurueck);
  EXPECT_EQ(text_bei(5, 634).text.substr(0, 10), "EINGANG : ");  // the status strips stay
  bild_speichern(f, "seite_partialbrueche");

  statusleiste_klicken();
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(teilbild_aktiv, 0);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(text_bei(5, 586).text, "EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN");
  EXPECT_TRUE(frei(f.Bfkt5));
}

TEST_F(zeit_seiten, ZeitfunktionsSeiteUndVonDortZuDenTeilverlaeufen) {
  block_parameter_setzen(7, 13, {1, 1});
  zeitbild(2);
  TForm1& f = *Form1;
  klicken(f.Bfkt2);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 21);
  EXPECT_EQ(text_bei(155, 586).text,
            "ANGEZEIGT  WERDEN  DIE    B E S T A N D T E I L E   DER  Z E I T - F U N K T I O N     DES  SIGNALS    "
            "X ( t )");
  EXPECT_EQ(text_bei(205, 85).text, "X ( t )");
  EXPECT_EQ(text_bei(255, 85).text, " = ");
  EXPECT_EQ(text_bei(295, 125).text, " 1.0000E+000");
  EXPECT_EQ(text_bei(295, 145).text, " 1.0000E+000    ·    ");
  // The sign stands before the coefficient's leading blank: its right edge where the blank ends, so that it
  // covers no digit of the coefficient in the page's proportional Arial.
  leinwand& c = canvas();
  const int blank_ende = 295 + c.text_breite(" ");
  for (const auto& [y, zeichen] : {std::pair{125, "+"}, std::pair{145, "-"}}) {
    const text_eintrag v = text_bei(blank_ende - c.text_breite(zeichen), y);
    EXPECT_EQ(v.text, zeichen) << y;
    EXPECT_EQ(v.farbe, text_bei(295, y).farbe) << y;
  }
  EXPECT_EQ(text_bei(421, 145).text, "EXP ( -1.0000E+000  · t )");
  EXPECT_EQ(text_bei(421, 145).farbe, kurven_farben[3]);
  EXPECT_EQ(status(), zurueck);
  bild_speichern(f, "seite_zeitfunktion");

  // From the page to the components view: the total and the two terms 1 and −e^(−t).
  klicken(f.Bfkt1);
  EXPECT_EQ(bild_art, 11);
  EXPECT_EQ(anzahl_kurven, 3);
  for (long p = 1; p <= anzahl_zeitpunkte; ++p) {
    const extended t = kurven_speicher[1][p];
    EXPECT_NEAR(kurven_speicher[3][p], 1, 1e-15L);
    EXPECT_NEAR(kurven_speicher[4][p], -std::exp(-t), 1e-15L);
  }
  EXPECT_EQ(text_bei(500, 586).text, "Dargestellt werden das GESAMTSIGNAL und ALLE BESTANDTEILE");

  // Bfkt2 from the components view shows the page again and leaves the components view.
  klicken(f.Bfkt2);
  EXPECT_EQ(bild_art, 21);
  EXPECT_EQ(teilbild_aktiv, 0);
  statusleiste_klicken();
  EXPECT_EQ(bild_art, 1);
}

TEST_F(zeit_seiten, TeilverlaeufeVonVierTermenKurveUmKurve) {
  // Impulse response of 1/(1 + s) · 1/(1 + 0.5s)² · 10/(s² + 2s + 10) = 40/((s + 1)(s + 2)²(s² + 2s + 10)):
  // the poles −1, −2 (double) and −1 ± 3j give four terms.
  block_parameter_setzen(7, 13, {1, 1});
  block_parameter_setzen(8, 13, {1, 0.5L});
  block_parameter_setzen(9, 13, {1, 0.5L});
  block_parameter_setzen(10, 17, {1, -1, 3});
  zeit_max = 10;
  zeitbild(1);
  ASSERT_EQ(bild_art, 1);
  TForm1& f = *Form1;
  klicken(f.Bfkt1);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 11);
  EXPECT_EQ(teilbild_aktiv, 1);
  ASSERT_EQ(anzahl_kurven, 5);
  extended groesster = 0;
  for (long p = 1; p <= anzahl_zeitpunkte; ++p) groesster = std::max(groesster, std::fabs(kurven_speicher[2][p]));
  for (long p = 1; p <= anzahl_zeitpunkte; ++p) {
    if (kurven_speicher[2][p] == 0) continue;  // set to 0 below 1e-15: the terms know nothing of it
    extended summe = 0;
    for (long z = 3; z <= 6; ++z) summe += kurven_speicher[z][p];
    EXPECT_LE(std::fabs(summe - kurven_speicher[2][p]), 1e-9L * groesster) << p;
  }
  // Row 3 is the simple pole −1: 40/((−1 + 2)²·(1 − 2 + 10)) = 40/9 at t = 0.
  EXPECT_NEAR(kurven_speicher[3][1], 40.0L / 9, 1e-9L);
  EXPECT_EQ(status(), naechster);
  for (int k = 2; k <= 5; ++k) {
    statusleiste_klicken();
    EXPECT_EQ(kurve_nr, k);
    EXPECT_EQ(bild_art, 11);
  }
  EXPECT_EQ(status(), zurueck);
  bild_speichern(f, "teilverlaeufe");
  statusleiste_klicken();
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(teilbild_aktiv, 0);
  EXPECT_EQ(anzahl_kurven, 1);

  // The same decomposition on both pages: −1 simple, −2 double, the pair −1 ± 3j.
  klicken(f.Bfkt3);
  EXPECT_EQ(bild_art, 31);
  EXPECT_EQ(text_bei(354, 146).text, "( s +2.0000E+000 )");  // row 3, power 1 of the double pole
  EXPECT_EQ(text_bei(228, 196).text, "( s +1.0000E+000 - j3.0000E+000 )");  // the pair in row 4
  bild_speichern(f, "seite_partialbrueche_vier_terme");
  klicken(f.Bfkt2);
  EXPECT_EQ(bild_art, 21);
  EXPECT_EQ(text_bei(421, 185).text.rfind("EXP ( -1.0000E+000 · t ) · SIN (3.0000E+000 · t ", 0), 0u);
  bild_speichern(f, "seite_zeitfunktion_vier_terme");
}

TEST_F(zeit_seiten, AusregelzeitenImInformationsfenster) {
  block_parameter_setzen(7, 13, {1, 0.5L});
  zeit_max = 10;
  zeitbild(2);
  TForm1& f = *Form1;
  ASSERT_TRUE(frei(f.Bfkt5));
  klicken(f.Bfkt5);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::information);
  EXPECT_EQ(rekorder().eintraege[0].text, ausregelzeiten_text());
  EXPECT_NE(rekorder().eintraege[0].text.find("T aus (eps = +/- 0.1 %)  =   3.457143E+000 sec"), std::string::npos);
  EXPECT_EQ(bild_art, 1);
}

struct frequenz_ansicht {
  const char* was;
  Tansicht ansicht;
  std::function<void()> zeichnen;
};

TEST_F(zeit_seiten, UebertragungsfunktionUeberDenFrequenzansichtenUndZurueck) {
  // P controller 4 and the plant 1/(1 + s), loop closed, W to X: G = 4/(s + 5).
  const frequenz_ansicht ansichten[] = {{"Bode", 2, [] { bode_zeichnen(1); }},
                                        {"Nyquist", 3, ortskurve_zeichnen},
                                        {"Nichols", 4, nichols_zeichnen}};
  TForm1& f = *Form1;
  for (const frequenz_ansicht& a : ansichten) {
    SCOPED_TRACE(a.was);
    globale_vorgaben_setzen();
    block_parameter_setzen(6, 2, {4});
    block_parameter_setzen(7, 13, {1, 1});
    kreis_geschlossen = 1;
    a.zeichnen();
    ereignisse_verarbeiten();
    ASSERT_EQ(bild_art, a.ansicht);
    const std::string titel = bild_text;
    klicken(f.Bfkt1);
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(textseite_aktiv, 1);
    EXPECT_EQ(bild_art, a.ansicht);
    EXPECT_EQ(f.E_ueber->text(), "ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  G( s )");
    EXPECT_FALSE(f.Poptionen->ist_sichtbar());
    EXPECT_FALSE(f.Punten->ist_sichtbar());
    EXPECT_EQ(text_bei(1, 136).text, "00:    +4.0000000000E+000");
    EXPECT_EQ(text_bei(200, 136).text, "+5.0000000000E+000");
    EXPECT_EQ(text_bei(200, 136).farbe, farbe_stabil);
    EXPECT_EQ(text_bei(772, 154).text, "-5.0000000000E+000");
    EXPECT_EQ(text_bei(720, 131).text, "KONSTANTE  Qn =1.0000000000E+000");
    // The double line between the two halves.
    EXPECT_EQ(pixel(358, 400), farbe_vordergrund);
    EXPECT_EQ(pixel(359, 400), f.farbe());
    EXPECT_EQ(pixel(360, 400), farbe_vordergrund);
    EXPECT_EQ(status(), zurueck);
    if (a.ansicht == 2) bild_speichern(f, "seite_uebertragungsfunktion");

    statusleiste_klicken();
    EXPECT_EQ(textseite_aktiv, 0);
    EXPECT_EQ(bild_art, a.ansicht);
    EXPECT_EQ(bild_text, titel);
    EXPECT_TRUE(f.Poptionen->ist_sichtbar());
  }
}

TEST_F(zeit_seiten, PolImUrsprungUndNegativerKoeffizientRot) {
  // Open loop of an integrator and the plant 1/(1 + s): G = 1/(s² + s), its pole at 0 in red.
  block_parameter_setzen(6, 3, {1});
  block_parameter_setzen(7, 13, {1, 1});
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  klicken(Form1->Bfkt1);
  EXPECT_EQ(text_bei(200, 136).text, "   0.0000");
  EXPECT_EQ(text_bei(200, 136).farbe, farbton_rot);
  const std::vector<text_eintrag> null_pol = texte("  0.0000");
  ASSERT_EQ(null_pol.size(), 1u);
  EXPECT_EQ(null_pol[0].farbe, farbton_rot);
}

TEST_F(zeit_seiten, EineTextseiteVerlassenDurchDasMenueLoeschtIhreMarke) {
  // After the page left through the menu, the first status-bar click on a later family draws its next curve
  // (and does not first redraw the view for a page that is long gone).
  block_parameter_setzen(7, 13, {1, 1});
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  klicken(Form1->Bfkt1);
  ASSERT_EQ(textseite_aktiv, 1);
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ereignisse_verarbeiten();
  EXPECT_EQ(textseite_aktiv, 0);
  EXPECT_EQ(bild_art, 2);
}

}  // namespace
}  // namespace zadov::test
