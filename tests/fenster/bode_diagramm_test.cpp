// The Bode diagram on the main window and in the overview quadrant: scales, grid, curve positions against the
// closed form, the polygon toggle and its refusals, a family through the status bar, units, listed data sets,
// a Monte-Carlo family, a failed computation, and the side buttons of the time and frequency views.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Ufrequenz_kern.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

constexpr int L = 240, R = 940, BO = 70, BU = 320, PO = 350, PU = 570;
const std::string aufforderung =
    "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK";
// The box of a worker missing from the build, which no button may show.
const std::string fehlt = "Diese Funktion ist noch nicht verfügbar.";
const std::string polygon_schar =
    "Die Polygonzug- Näherung des Bode- Diagramms\r       kann nur angezeigt werden, wenn\r\r"
    "           KEINE PARAMETER-VARIATION  \r                EINGESTELLT IST !";
const std::string polygon_komplex =
    "Die Polygonzug- Näherung des Bode- Diagramms\r       kann nur angezeigt werden, wenn\r\r"
    "          ALLE POL- UND NULLSTELLEN\r        AUF DER REELLEN ACHSE LIEGEN !";
const std::string kein_var_par =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\rWENN   K E I N   PARAMETER   V A R I I E R T   WIRD.";
const std::string blockbild_ueber = "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V";

class bode_diagramm : public hauptfenster_test {
 protected:
  static void menue_bode() {
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
    ereignisse_verarbeiten();
  }
  // The PT3 loop of the reference catalogue (P controller Kp, plant 1/((1 + s)(1 + 0.5s)(1 + 0.2s)), W to X),
  // open or closed.
  static void pt3_regelkreis(extended kp, Tbyte geschlossen) {
    pt3_regelkreis_setzen(kp);
    kreis_geschlossen = geschlossen;
  }
  static bool knopf_frei(knopf* k) { return k->ist_sichtbar() && k->ist_frei(); }
  static bool farbe_nahe(int x, int y, Tfarbe farbe) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (pixel(x + dx, y + dy) == static_cast<std::int64_t>(farbe)) return true;
    return false;
  }
  static int pixel_in_haelften(Tfarbe farbe) {
    int n = 0;
    for (int x = L + 1; x < R; ++x) {
      for (int y = BO + 1; y < BU; ++y) n += pixel(x, y) == static_cast<std::int64_t>(farbe);
      for (int y = PO + 1; y < PU; ++y) n += pixel(x, y) == static_cast<std::int64_t>(farbe);
    }
    return n;
  }
  // Pixel rows of a magnitude and a phase in the shown ranges, and the column of a frequency.
  static int betrag_zeile(extended db) {
    return static_cast<int>(std::lround(BO + (anzeige_db_max - db) / (anzeige_db_max - anzeige_db_min) * (BU - BO)));
  }
  static int phasen_zeile(extended grad) {
    return static_cast<int>(
        std::lround(PO + (anzeige_grad_max - grad) / (anzeige_grad_max - anzeige_grad_min) * (PU - PO)));
  }
  static int spalte(extended omega) {
    return static_cast<int>(std::lround(L + (std::log10(omega) + 3) / 6 * (R - L)));
  }
  static std::string status() { return Form1->StatusBar1->text(0); }
};

TEST_F(bode_diagramm, VorgabekreisZeigtFlacheLinien) {
  // All blocks 1, loop open: 0 dB and 0 degrees at every frequency; both spans are widened to −1 … 1 with step
  // 1, so the grid lines −1, 0, 1 lie on the frame, the middle and the frame: rows 320, 195, 70 and 570, 460,
  // 350.
  menue_bode();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 2);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(bode_berechnet, 1);
  EXPECT_EQ(anzeige_db_min, -1);
  EXPECT_EQ(anzeige_db_max, 1);
  EXPECT_EQ(anzeige_grad_min, -1);
  EXPECT_EQ(anzeige_grad_max, 1);
  struct text_fall {
    int x, y;
    std::string text;
  };
  const text_fall texte_erwartet[] = {
      {180, BO - 5, "   1.000"},  {180, BU - 8, "  -1.000"},  {180, PO - 5, "   1.000"},
      {180, PU - 8, "  -1.000"},  {R + 20, 64, "    1"},     {R + 20, 189, "    0"},
      {R + 20, 314, "   -1"},     {R + 20, 344, "    1"},    {R + 20, 454, "    0"},
      {R + 20, 564, "   -1"},     {L - 80, BO + 50, "BETRAG / dB"}, {L - 80, PO + 50, "WINKEL / °"},
      {L + 250, BU + 8, "OMEGA   in  1 / " + zeit_einheit}, {L - 20, BU + 7, "1.000E-003"},
      {R - 40, BU + 7, "1.000E+003"},
      {5, 586, "BODE-DIAGRAMM [ EXAKT BERECHNET AN  701 FREQ.-PKTN ]"},
  };
  for (const text_fall& t : texte_erwartet) EXPECT_EQ(text_bei(t.x, t.y).text, t.text) << t.x << "," << t.y;
  EXPECT_EQ(text_bei(5, 586).farbe, farbe_vordergrund);
  EXPECT_EQ(Form1->E_ueber->text(), "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DES REGELKREISES IM FREQUENZBEREICH");
  EXPECT_EQ(text_bei(495, 634).text, "DER REGELKREIS IST AUFGETRENNT");
  EXPECT_EQ(symbol_schritt, 20);
  // The flat curves on the middle rows, across the whole axis.
  for (int x : {L + 2, 400, 700, R - 2}) {
    EXPECT_TRUE(farbe_nahe(x, 195, kurven_farben[1])) << x;
    EXPECT_TRUE(farbe_nahe(x, 460, kurven_farben[1])) << x;
  }
  EXPECT_EQ(pixel(500, 150), Form1->farbe());
  // Decade lines in the stronger grid colour, the lines between in the weaker: ω = 1 at 590, ω = 2 at 625.
  EXPECT_EQ(pixel(590, 100), farbe_gitter);
  EXPECT_EQ(pixel(625, 100), farbe_gedimmt);
  EXPECT_EQ(pixel(590, PO - 3), farbe_gitter);  // the phase lines start 5 pixels above the half

  TForm1& f = *Form1;
  EXPECT_EQ(f.Poptionen->geometry(), QRect(0, 50, 150, 533));
  EXPECT_FALSE(f.Punten->ist_sichtbar());
  struct knopf_fall {
    knopf* k;
    bool frei;
    const char* titel;
  };
  const knopf_fall knoepfe[] = {
      {f.Bfkt1, true, "Ü.-Fkt. anzeigen"}, {f.Bfkt2, true, "Stabilitäts-Tests"}, {f.Bfkt3, false, nullptr},
      {f.Bfkt4, false, nullptr},           {f.Bfkt5, true, "  Polygonzug"},      {f.BYachse2, true, "Betrags-Bereich"},
      {f.BYachse1, true, "Winkel-Bereich"}, {f.BXachse, true, "Frequenzbereich"}, {f.BVarpar, false, nullptr},
      {f.BCursor, true, "Cursor einschalten"}, {f.BBlockbild, true, "Zum Blockbild"},
  };
  for (const knopf_fall& k : knoepfe) {
    EXPECT_EQ(knopf_frei(k.k), k.frei) << k.k->titel();
    if (!k.frei) {
      EXPECT_FALSE(k.k->ist_sichtbar()) << k.k->titel();
    }
    if (k.titel != nullptr) {
      EXPECT_EQ(k.k->titel(), k.titel);
    }
  }
  bild_speichern(*Form1, "bode_vorgabe");
}

TEST_F(bode_diagramm, Pt3KreisAufDemPixel) {
  // Open loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)). Closed form: |G(jω)| in dB = 20 lg 2 − 10 lg((1 + ω²)(1 +
  // 0.25ω²)(1 + 0.04ω²)), phase = −(atan ω + atan 0.5ω + atan 0.2ω); at ω = 1: 1.870866 dB, −82.874984°; the
  // extremes at the ends ω = 0.001 and 1000: 6.020594 and −153.979530 dB, −0.097403 and −269.541636 degrees.
  pt3_regelkreis(2, 0);
  menue_bode();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_EQ(alle_wurzeln_reell, 1);
  EXPECT_NEAR(static_cast<double>(anzeige_db_max), 6.020594, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_db_min), -153.979530, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_grad_max), -0.097403, 1e-5);
  EXPECT_NEAR(static_cast<double>(anzeige_grad_min), -269.541636, 1e-5);
  EXPECT_EQ(text_bei(180, BO - 5).text, "   6.021");
  EXPECT_EQ(text_bei(180, BU - 8).text, "-153.980");
  EXPECT_EQ(text_bei(180, PO - 5).text, "  -0.097");
  EXPECT_EQ(text_bei(180, PU - 8).text, "-269.542");
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(1.870866L), kurven_farben[1]));
  EXPECT_TRUE(farbe_nahe(spalte(1), phasen_zeile(-82.874984L), kurven_farben[1]));
  // and away from the curve nothing of its colour
  EXPECT_FALSE(farbe_nahe(spalte(1), betrag_zeile(-20), kurven_farben[1]));
  EXPECT_FALSE(farbe_nahe(spalte(1), phasen_zeile(-150), kurven_farben[1]));

  // Magnitude span 160 → step 20: grid values −140 … 0 inside, labelled; the 0 dB line stands out with the
  // loop open. Phase span 269.4 → step 45: −225 … −45 inside; with the loop open only −180 stands out.
  const int y0 = betrag_zeile(0);
  EXPECT_EQ(text_bei(R + 20, y0 - 6).text, "    0");
  EXPECT_EQ(text_bei(R + 20, betrag_zeile(-140) - 6).text, " -140");
  EXPECT_TRUE(texte(" -160").empty());
  EXPECT_EQ(pixel(800, y0), farbe_gitter);  // ω ≈ 63, between the lines at 60 and 70
  EXPECT_EQ(pixel(800, betrag_zeile(-20)), farbe_gedimmt);
  EXPECT_EQ(pixel(300, phasen_zeile(-180)), farbe_gitter);
  EXPECT_EQ(pixel(300, phasen_zeile(-90)), farbe_gedimmt);
  EXPECT_EQ(text_bei(R + 20, phasen_zeile(-225) - 6).text, " -225");
  EXPECT_TRUE(texte(" -270").empty());
  bild_speichern(*Form1, "bode_pt3_offen");
}

TEST_F(bode_diagramm, GeschlossenerKreisTauschtDieStarkenPhasenlinien) {
  // Closed: T = 2/(0.1s³ + 0.8s² + 1.7s + 3), phase 0 … −270 again (step 45): −90 stands out, −180 is weak.
  pt3_regelkreis(2, 1);
  menue_bode();
  ASSERT_EQ(rechnung_ok, 1);
  ASSERT_EQ(bode_phasen_schritt(anzeige_grad_max - anzeige_grad_min), 45);
  EXPECT_EQ(pixel(300, phasen_zeile(-90)), farbe_gitter);
  EXPECT_EQ(pixel(300, phasen_zeile(-180)), farbe_gedimmt);
  EXPECT_EQ(text_bei(495, 634).text, "DER GESCHLOSSENE REGELKREIS BESITZT    S T A B I L E S    VERHALTEN");
}

TEST_F(bode_diagramm, PolygonzugEinesReellenKreisesInRot) {
  pt3_regelkreis(2, 0);
  menue_bode();
  TForm1& f = *Form1;
  ASSERT_TRUE(knopf_frei(f.Bfkt5));
  steuer_klicken(f.Bfkt5);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(polygonzug, 1);
  EXPECT_EQ(bild_art, 2);
  const text_eintrag titel = text_bei(5, 586);
  EXPECT_EQ(titel.text, "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  701 FREQ.-PKTE ]");
  EXPECT_EQ(titel.farbe, farbton_rot);
  EXPECT_EQ(f.Bfkt5->titel(), "Exakter Verlauf");
  // The asymptotes at ω = 1 (corners at 1, 2 and 5): 20 lg 2 = 6.0206 dB, as no corner lies below ω; the phase
  // −45° · (lg 10 + lg 5 + lg 2) = −90°.
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(6.0206L), farbton_rot));
  EXPECT_TRUE(farbe_nahe(spalte(1), phasen_zeile(-90), farbton_rot));
  EXPECT_EQ(pixel_in_haelften(kurven_farben[1]), 0);
  bild_speichern(*Form1, "bode_polygonzug");
  // A second click returns to the exact curves.
  steuer_klicken(f.Bfkt5);
  EXPECT_EQ(polygonzug, 0);
  EXPECT_EQ(text_bei(5, 586).text, "BODE-DIAGRAMM [ EXAKT BERECHNET AN  701 FREQ.-PKTN ]");
  EXPECT_EQ(f.Bfkt5->titel(), "  Polygonzug");
  EXPECT_EQ(pixel_in_haelften(farbton_rot), 0);
}

TEST_F(bode_diagramm, PolygonzugWirdAbgelehnt) {
  struct fall {
    const char* was;
    std::function<void()> kreis;
    std::string meldung;
  };
  const fall faelle[] = {
      {"complex pair", [] { block_mit_vorgaben_setzen(7, 16, {1, 1, 0.2L}); }, polygon_komplex},
      {"family", [] {
         pt3_regelkreis(1, 0);
         var_block = 6;
         var_parameter = 1;
         var_werte = {0.5L, 1, 2, 4};
       }, polygon_schar},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    blockschaltbild_zeichnen();  // the colour scheme
    f.kreis();
    menue_bode();
    ASSERT_EQ(bild_art, 2);
    const std::string titel_vorher = text_bei(5, 586).text;
    rekorder().leeren();
    steuer_klicken(Form1->Bfkt5);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.meldung});
    EXPECT_EQ(polygonzug, 0);
    EXPECT_EQ(bild_art, 2);
    EXPECT_EQ(text_bei(5, 586).text, titel_vorher);
    EXPECT_TRUE(Form1->Poptionen->ist_sichtbar());
  }
}

TEST_F(bode_diagramm, ScharVonVierKurvenMitDreiKlicks) {
  pt3_regelkreis(1, 0);
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  menue_bode();
  ASSERT_EQ(anzahl_kurven, 4);
  TForm1& f = *Form1;
  EXPECT_EQ(bode_berechnet, 0);  // identification data come from one curve only
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(status(), aufforderung);
  EXPECT_TRUE(knopf_frei(f.BVarpar));
  EXPECT_FALSE(f.BCursor->ist_sichtbar());
  EXPECT_GT(pixel_in_haelften(kurven_farben[1]), 0);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(pixel_in_haelften(kurven_farben[k]), 0) << k;
  for (int klick = 1; klick <= 3; ++klick) {
    steuer_klicken(f.StatusBar1);
    const int k = klick + 1;
    EXPECT_EQ(kurve_nr, k);
    EXPECT_GT(pixel_in_haelften(kurven_farben[k]), 0) << "curve " << k;
    EXPECT_EQ(status(), k < 4 ? aufforderung : "") << "click " << klick;
    EXPECT_EQ(f.BCursor->ist_sichtbar(), k == 4) << "click " << klick;
  }
  EXPECT_TRUE(knopf_frei(f.BCursor));
  EXPECT_TRUE(knopf_frei(f.BVarpar));
  // Curve 4 (Kp 4) at ω = 1: 20 lg 4 − 10 lg(2 · 1.25 · 1.04) = 7.891466 dB, by the closed form.
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(7.891466L), kurven_farben[4]));
  bild_speichern(*Form1, "bode_schar_vier");
  const int vorher = pixel_in_haelften(kurven_farben[4]);
  steuer_klicken(f.StatusBar1);
  EXPECT_EQ(kurve_nr, 4);
  EXPECT_EQ(pixel_in_haelften(kurven_farben[4]), vorher);
}

TEST_F(bode_diagramm, FrequenzachseInAllenEinheiten) {
  struct fall {
    Tbyte hz, einheiten;
    std::string titel;
  };
  const fall faelle[] = {{0, 1, "OMEGA   in  1 / " + zeit_einheit},
                         {0, 0, "OMEGA"},
                         {1, 1, "FREQUENZ  in  Hz"},
                         {1, 0, "FREQUENZ"}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    frequenz_in_hz = f.hz;
    einheiten_zeigen = f.einheiten;
    menue_bode();
    EXPECT_EQ(text_bei(L + 250, BU + 8).text, f.titel);
    // The range ends stay the range's numbers, in Hz as in rad per time unit.
    EXPECT_EQ(text_bei(L - 20, BU + 7).text, "1.000E-003");
    EXPECT_EQ(text_bei(R - 40, BU + 7).text, "1.000E+003");
  }
  frequenz_in_hz = 0;
  einheiten_zeigen = 1;
}

TEST_F(bode_diagramm, HzVerschiebtDieEckfrequenz) {
  // The range is in Hz: the corner of 1/(1 + s) at ω = 1 lies at f = 1/(2π) = 0.159 Hz, where the magnitude is
  // −3.0103 dB; at f = 1 Hz (ω = 2π) it is −10 lg(1 + 4π²) = −16.0766 dB.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  frequenz_in_hz = 1;
  menue_bode();
  frequenz_in_hz = 0;
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(farbe_nahe(spalte(0.5L / 3.14159265358979L), betrag_zeile(-3.0103L), kurven_farben[1]));
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(-16.0766L), kurven_farben[1]));
}

TEST_F(bode_diagramm, ZweiGespeicherteDatensaetze) {
  pt3_regelkreis(1, 0);
  const int plaetze[] = {93, 96};
  const extended kp[] = {1, 4};
  for (int i = 0; i < 2; ++i) {
    block_daten[6].par[1] = kp[i];
    ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(plaetze[i])));
  }
  globale_vorgaben_setzen();
  blockschaltbild_zeichnen();  // the colour scheme
  datensatz_liste[0] = 2;
  datensatz_liste[1] = 93;
  datensatz_liste[2] = 96;
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  ASSERT_EQ(anzahl_kurven, -2);
  TForm1& f = *Form1;
  EXPECT_EQ(f.E_ueber->text(), "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : 93  96  ");
  for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BXachse, f.BVarpar})
    EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
  for (knopf* k : {f.BYachse2, f.BYachse1, f.BCursor, f.BBlockbild}) EXPECT_TRUE(knopf_frei(k)) << k->titel();
  EXPECT_EQ(status(), aufforderung);
  EXPECT_EQ(bode_berechnet, 0);
  // Curve 1 is the first listed set (Kp 1): 20 lg 1 − 10 lg 2.6 = −4.149733 dB at ω = 1; curve 2 (Kp 4) follows
  // on a click.
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(-4.149733L), kurven_farben[1]));
  EXPECT_EQ(pixel_in_haelften(kurven_farben[2]), 0);
  steuer_klicken(f.StatusBar1);
  EXPECT_EQ(kurve_nr, 2);
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(farbe_nahe(spalte(1), betrag_zeile(7.891466L), kurven_farben[2]));
  bild_speichern(*Form1, "bode_datensaetze");
  for (int p : plaetze) std::filesystem::remove(datensatz_dateiname(p));
  datensatz_liste.fuellen(0);
}

// Run r of the family (r = 2, 3, …) gets the controller gain nominal · (0.8 + 0.1·r).
int mc_lauf = 1;
void gain_streuen() {
  ++mc_lauf;
  block_daten = block_daten_nominal;
  block_daten[6].par[1] = block_daten_nominal[6].par[1] * (0.8L + 0.1L * mc_lauf);
}

TEST_F(bode_diagramm, MonteCarloScharMitHuellkurven) {
  pt3_regelkreis(1, 0);
  block_daten_nominal = block_daten;
  mc_lauf = 1;
  mc_streuung_setzen(gain_streuen);
  mc_aktiv = 1;
  mc_anzahl = 5;
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  mc_streuung_setzen(nullptr);
  ASSERT_EQ(anzahl_kurven, 5);
  // The gains 1, 1, 1.1, 1.2, 1.3: the envelopes of the magnitude are the runs of 1.3 and 1 (rows 12 and 14),
  // 20 lg 1.3 dB apart at every frequency; the phase is the same for every run (rows 13 and 15).
  for (long i : {1L, 351L, 701L}) {
    EXPECT_NEAR(static_cast<double>(kurven_speicher[12][i] - kurven_speicher[2][i]), 20 * std::log10(1.3), 1e-9);
    EXPECT_NEAR(static_cast<double>(kurven_speicher[14][i] - kurven_speicher[2][i]), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(kurven_speicher[13][i] - kurven_speicher[3][i]), 0, 1e-9);
  }
  EXPECT_GT(pixel_in_haelften(kurven_farben[1]), 0);
  EXPECT_GT(pixel_in_haelften(farbton_rot), 0);
  EXPECT_EQ(status().substr(0, 36), "  5 MC-ANALYSEN  TOLERANZEN + / - : ");
  TForm1& f = *Form1;
  for (knopf* k : {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BVarpar, f.BCursor})
    EXPECT_FALSE(k->ist_sichtbar()) << k->titel();
  for (knopf* k : {f.BYachse2, f.BYachse1, f.BXachse, f.BBlockbild}) EXPECT_TRUE(knopf_frei(k)) << k->titel();
  EXPECT_EQ(bode_berechnet, 0);
  bild_speichern(*Form1, "bode_monte_carlo");
  // The family is on screen whole: clicks on the status bar draw nothing and switch nothing on.
  const int nominal = pixel_in_haelften(kurven_farben[1]), huellen = pixel_in_haelften(farbton_rot);
  for (int klick = 0; klick < 4; ++klick) steuer_klicken(f.StatusBar1);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(pixel_in_haelften(kurven_farben[1]), nominal);
  EXPECT_EQ(pixel_in_haelften(farbton_rot), huellen);
  EXPECT_FALSE(f.BCursor->ist_sichtbar());
  EXPECT_FALSE(f.BVarpar->ist_sichtbar());
  mc_aktiv = 0;
}

TEST_F(bode_diagramm, UebersichtOhneTexteUndKnoepfeMitBerechnetemBereich) {
  // Target 7 draws into the overview's canvas; a user range of the main window does not apply there.
  bode_db_benutzer = 1;
  bode_db_benutzer_min = -50;
  bode_db_benutzer_max = 50;
  const std::size_t haupt_texte = canvas().journal().size();
  leinwand& c = Form7->zeichenflaeche();
  c.loeschen();
  bode_zeichnen(7);
  bode_db_benutzer = 0;
  EXPECT_EQ(bild_art, 2);
  EXPECT_EQ(anzeige_db_min, -1);
  EXPECT_EQ(anzeige_db_max, 1);
  EXPECT_EQ(bild_links, 80);
  EXPECT_EQ(bild_rechts, 500);
  // Only the four range ends and the two axis names: no title, grid labels, frequency texts or strips.
  std::vector<std::string> gesehen;
  for (const text_eintrag& e : c.journal())
    gesehen.push_back(std::to_string(e.x) + "," + std::to_string(e.y) + " " + e.text);
  const std::vector<std::string> erwartet = {"30,5    1.000",  "30,152   -1.000", "30,195    1.000",
                                             "30,327   -1.000", "10,40 BETRAG / dB", "10,230 WINKEL / °"};
  EXPECT_EQ(gesehen, erwartet);
  EXPECT_EQ(canvas().journal().size(), haupt_texte);  // the main window is untouched
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  // The flat curves on the middle rows of both quarters (160 − 75 and 335 − 67.5).
  auto nahe = [&c](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      if (c.pixel(x, y + dy) == static_cast<std::int64_t>(kurven_farben[1])) return true;
    return false;
  };
  for (int x : {100, 300, 480}) {
    EXPECT_TRUE(nahe(x, 85)) << x;
    EXPECT_TRUE(nahe(x, 267)) << x;
  }
  bild_speichern(*Form7, "bode_uebersicht");
  grafik_beenden();
  blockschaltbild_zeichnen();
}

TEST_F(bode_diagramm, FehlgeschlageneRechnungLaesstEinBrauchbaresBlockbild) {
  // From the block diagram: a listed set that cannot be read draws nothing.
  std::filesystem::remove("ZADOV_97.DAT");
  datensatz_liste.fuellen(0);
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 97;
  bode_zeichnen(1);
  EXPECT_EQ(rechnung_ok, 0);
  EXPECT_FALSE(rekorder().eintraege.empty());
  EXPECT_EQ(bild_art, 0);
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  EXPECT_EQ(Form1->E_ueber->text(), blockbild_ueber);

  // A redraw over a shown family that fails: back to the block diagram, and a later click on the status bar
  // draws no curve over it.
  pt3_regelkreis(1, 0);
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  datensatz_liste.fuellen(0);
  menue_bode();
  ASSERT_EQ(bild_art, 2);
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 97;
  rekorder().leeren();
  bode_zeichnen(1);
  EXPECT_FALSE(rekorder().eintraege.empty());
  EXPECT_EQ(bild_art, 0);
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  EXPECT_EQ(Form1->E_ueber->text(), blockbild_ueber);
  const std::size_t texte_vorher = canvas().journal().size();
  steuer_klicken(Form1->StatusBar1);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(canvas().journal().size(), texte_vorher);
  datensatz_liste.fuellen(0);
}

// ---- Side buttons --------------------------------------------------------------------------------------

// What a side button does in a view.
enum class Twirkung { blockbild, polygon, meldung, zeitpanel, frequenzpanel, wertepanel, varpanel, seite,
                        cursor, kriterien, gitterpanel, dreid_bild, betrag_skala, dreid_panel, betrag_panel,
                        verstaerkung };

struct knopf_wirkung {
  knopf* TForm1::*k;
  Twirkung wirkung;
  std::string meldung = "";  // the refusal's text; for the value and variable panels the panel's heading
};

struct ansicht_fall {
  const char* was;
  std::function<void()> zeichnen;
  std::vector<knopf_wirkung> knoepfe;  // every button that the view shows enabled
};

void zeitbild_sprung() {
  sprungeingang_setzen();
  bild_links = 280;
  bild_oben = 70;
  bild_rechts = 980;
  bild_unten = 550;
  zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
}

// The state an overshoot run of a P controller (Kp 2) leaves: the deviation 0.1 before and 0.001 after.
void nach_optimierung(const std::function<void()>& zeichnen) {
  block_mit_vorgaben_setzen(6, 2, {2});
  opt_zustand = 111;
  ziel_ueberschwingen_prozent = 10;
  regler_sichern();
  regler_vektor_aufbauen(opt_anzahl);
  opt_wert_vorher = 0.01L;
  opt_wert_aktuell = 1e-6L;
  opt_gelaufen = 1;
  zeichnen();
}
const std::string optimierungsbericht =
    "ERGEBNIS DER REGLER- OPTIMIERUNG NACH   5    OPTIMIERUNGSSCHRITTEN :      \r\r"
    "SOLLWERT FÜR DAS MAXIMALE ÜBERSCHWINGEN      ü = 10.000 %\r"
    "ABWEICHUNG DAVON VOR OPTIMIERUNG : 1.000E-001    NACH OPTIMIERUNG : 1.000E-003\r\r"
    "OPTIMIERTER PARAMETER DES   P- REGLERS :      \r"
    "     Kp = 2.000000\r";

void mit_variation(const std::function<void()>& zeichnen) {
  var_block = 7;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  zeichnen();
}

const std::string zeit_titel = "EINGABE  DES  WERTEBEREICHES FÜR DIE DARSTELLUNG VON  X ( t ) ";
const std::string bode_winkel = "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM BODE- DIAGRAMM";
const std::string bode_betrag = "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM BODE- DIAGRAMM";
const std::string nichols_winkel = "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM NICHOLS- DIAGRAMM";
const std::string nichols_betrag = "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM NICHOLS- DIAGRAMM";
const std::string ortskurve_im = "EINGABE DES WERTEBEREICHES FÜR DEN  IMAGINÄRTEIL  DER ORTSKURVE  G ( j w )";
const std::string ortskurve_re = "EINGABE DES WERTEBEREICHES FÜR DEN   REALTEIL  DER ORTSKURVE  G ( j w )";
const std::string var_str1 = "Kp  IM  BLOCK  STR 1";
const std::string stabilitaet_gesperrt =
    "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r1.   WENN DER REGELKREIS   G E S C H L O S S E N    "
    "IST\r       UND AUCH\r2.   K E I N   PARAMETER   V A R I I E R T   WIRD.";

const std::string stabilitaet_titel =
    "ALGEBRAISCHE STABILITÄTS- KRITERIEN FÜR DEN GESCHLOSSENEN REGELKREIS NACH   H U R W I T Z  [ 1895 ] UND   "
    "R O U T H  [ 1877 ]";

// One row per view and enabled button: the action of the plot buttons in the time, Bode, Nyquist, Nichols,
// pole-zero and pseudo-3-D views; every button the view leaves hidden or disabled has no row.
TEST_F(bode_diagramm, JederFreieSeitenknopfHandelt) {
  using W = Twirkung;
  const ansicht_fall faelle[] = {
      {"step response",
       zeitbild_sprung,
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::seite},
        {&TForm1::Bfkt3, W::seite},
        {&TForm1::Bfkt5, W::seite},
        {&TForm1::BYachse1, W::wertepanel, zeit_titel},
        {&TForm1::BXachse, W::zeitpanel},
        {&TForm1::BCursor, W::cursor},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"step response after an optimisation run",
       [] { nach_optimierung(zeitbild_sprung); },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::seite},
        {&TForm1::Bfkt3, W::seite},
        {&TForm1::Bfkt4, W::meldung, optimierungsbericht},
        {&TForm1::Bfkt5, W::seite},
        {&TForm1::BYachse1, W::wertepanel, zeit_titel},
        {&TForm1::BXachse, W::zeitpanel},
        {&TForm1::BCursor, W::cursor},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"step responses of a variable parameter",
       [] { mit_variation(zeitbild_sprung); },
       {{&TForm1::Bfkt1, W::meldung, kein_var_par},
        {&TForm1::Bfkt2, W::meldung, kein_var_par},
        {&TForm1::Bfkt3, W::meldung, kein_var_par},
        {&TForm1::BYachse1, W::wertepanel, zeit_titel},
        {&TForm1::BXachse, W::zeitpanel},
        {&TForm1::BVarpar, W::varpanel, var_str1},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Bode, closed loop",
       [] {
         kreis_geschlossen = 1;
         bode_zeichnen(1);
       },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::kriterien},
        {&TForm1::Bfkt5, W::polygon},
        {&TForm1::BYachse2, W::wertepanel, bode_betrag},
        {&TForm1::BYachse1, W::wertepanel, bode_winkel},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BCursor, W::cursor},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Bode, open loop of a variable parameter",
       [] { mit_variation([] { bode_zeichnen(1); }); },
       {{&TForm1::Bfkt1, W::meldung, kein_var_par},
        {&TForm1::Bfkt2, W::meldung, stabilitaet_gesperrt},
        {&TForm1::Bfkt5, W::meldung, polygon_schar},
        {&TForm1::BYachse2, W::wertepanel, bode_betrag},
        {&TForm1::BYachse1, W::wertepanel, bode_winkel},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BVarpar, W::varpanel, var_str1},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Nyquist, closed loop",
       [] {
         kreis_geschlossen = 1;
         ortskurve_zeichnen();
       },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::kriterien},
        {&TForm1::BYachse2, W::wertepanel, ortskurve_re},
        {&TForm1::BYachse1, W::wertepanel, ortskurve_im},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BCursor, W::cursor},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Nyquist, open loop of a variable parameter",
       [] { mit_variation(ortskurve_zeichnen); },
       {{&TForm1::Bfkt1, W::meldung, kein_var_par},
        {&TForm1::Bfkt2, W::meldung, stabilitaet_gesperrt},
        {&TForm1::BYachse2, W::wertepanel, ortskurve_re},
        {&TForm1::BYachse1, W::wertepanel, ortskurve_im},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BVarpar, W::varpanel, var_str1},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Nichols, closed loop",
       [] {
         kreis_geschlossen = 1;
         nichols_zeichnen();
       },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::kriterien},
        {&TForm1::BYachse2, W::wertepanel, nichols_betrag},
        {&TForm1::BYachse1, W::wertepanel, nichols_winkel},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BCursor, W::cursor},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"Nichols, open loop of a variable parameter",
       [] { mit_variation(nichols_zeichnen); },
       {{&TForm1::Bfkt1, W::meldung, kein_var_par},
        {&TForm1::Bfkt2, W::meldung, stabilitaet_gesperrt},
        {&TForm1::BYachse2, W::wertepanel, nichols_betrag},
        {&TForm1::BYachse1, W::wertepanel, nichols_winkel},
        {&TForm1::BXachse, W::frequenzpanel},
        {&TForm1::BVarpar, W::varpanel, var_str1},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"pole-zero plan",
       [] { pn_plan_zeichnen(1); },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt2, W::dreid_bild},
        {&TForm1::BXachse, W::gitterpanel},
        {&TForm1::BBlockbild, W::blockbild}}},
      // The family's transfer-function page, 3-D picture and values wait until its last plan is drawn.
      {"pole-zero plans of a variable parameter",
       [] { mit_variation([] { pn_plan_zeichnen(1); }); },
       {{&TForm1::BXachse, W::gitterpanel}, {&TForm1::BBlockbild, W::blockbild}}},
      {"pole-zero plans of a variable parameter, all four drawn",
       [] {
         mit_variation([] { pn_plan_zeichnen(1); });
         for (int i = 0; i < 3; ++i) steuer_klicken(Form1->StatusBar1);
       },
       {{&TForm1::BXachse, W::gitterpanel},
        {&TForm1::BVarpar, W::varpanel, var_str1},
        {&TForm1::BBlockbild, W::blockbild}}},
      {"pseudo-3-D picture",
       [] {
         pn_plan_zeichnen(1);
         dreid_bild_zeichnen();
       },
       {{&TForm1::Bfkt1, W::seite},
        {&TForm1::Bfkt5, W::betrag_skala},
        {&TForm1::BYachse2, W::dreid_panel, "= SIGMA MINIMAL ="},
        {&TForm1::BYachse1, W::dreid_panel, "= OMEGA MINIMAL ="},
        {&TForm1::BXachse, W::betrag_panel},
        {&TForm1::BBlockbild, W::blockbild}}},
      // The root locus: the gain and its step move, Fkt5 takes the gain into the controller.
      {"root locus",
       [] {
         block_mit_vorgaben_setzen(6, 2, {2});
         wok_k_start = 2;
         wok_vorbereiten();
         wok_gitter_fest = 0;
         wok_vollbild = 1;
         wok_zeichnen();
       },
       {{&TForm1::Bfkt1, W::verstaerkung},
        {&TForm1::Bfkt2, W::verstaerkung},
        {&TForm1::Bfkt3, W::verstaerkung},
        {&TForm1::Bfkt4, W::verstaerkung},
        {&TForm1::Bfkt5, W::blockbild},
        {&TForm1::BXachse, W::gitterpanel},
        {&TForm1::BBlockbild, W::blockbild}}},
  };
  TForm1& f = *Form1;
  knopf* TForm1::*alle[] = {&TForm1::Bfkt1,    &TForm1::Bfkt2,   &TForm1::Bfkt3,    &TForm1::Bfkt4,
                            &TForm1::Bfkt5,    &TForm1::BYachse2, &TForm1::BYachse1, &TForm1::BXachse,
                            &TForm1::BVarpar,  &TForm1::BCursor, &TForm1::BBlockbild};
  for (const ansicht_fall& a : faelle) {
    SCOPED_TRACE(a.was);
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    blockschaltbild_zeichnen();
    a.zeichnen();
    ereignisse_verarbeiten();
    const Tansicht ansicht = bild_art;
    ASSERT_NE(ansicht, 0);
    // None is enabled without a row of its own.
    for (knopf* TForm1::*k : alle) {
      bool aufgefuehrt = false;
      for (const knopf_wirkung& w : a.knoepfe) aufgefuehrt = aufgefuehrt || w.k == k;
      EXPECT_EQ(knopf_frei(f.*k), aufgefuehrt) << (f.*k)->titel();
    }
    for (const knopf_wirkung& w : a.knoepfe) {
      SCOPED_TRACE((f.*w.k)->titel());
      blockschaltbild_zeichnen();
      a.zeichnen();
      ereignisse_verarbeiten();
      rekorder().leeren();
      const extended k_vorher = wok_k, schritt_vorher = wok_schritt;
      steuer_klicken(f.*w.k);
      ereignisse_verarbeiten();
      switch (w.wirkung) {
        case W::verstaerkung:
          // The gain or its step changes over the kept view.
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(bild_art, ansicht);
          EXPECT_TRUE(wok_k != k_vorher || wok_schritt != schritt_vorher);
          break;
        case W::blockbild:
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(bild_art, 0);
          EXPECT_EQ(f.E_ueber->text(), blockbild_ueber);
          break;
        case W::polygon:
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(polygonzug, 1);
          EXPECT_EQ(bild_text, "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  701 FREQ.-PKTE ]");
          polygonzug = 0;
          break;
        case W::zeitpanel:
        case W::frequenzpanel: {
          // The range panel opens over the kept view; its cancel redraws the view.
          panel* p = w.wirkung == W::zeitpanel ? Form4->Pzeitein : Form4->Pfreqein;
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_TRUE(Form4->ist_sichtbar());
          EXPECT_TRUE(p->ist_sichtbar());
          EXPECT_EQ(kurve_nr, 1);
          steuer_klicken(w.wirkung == W::zeitpanel ? Form4->Bzeitabbr : Form4->Bfreqabbr);
          EXPECT_FALSE(Form4->ist_sichtbar());
          EXPECT_EQ(bild_art, ansicht);
          break;
        }
        case W::seite: {
          // A page, chart or box of the view's own; the view is kept (a text page lies over it).
          const std::vector<std::string> texte = meldungs_texte();
          EXPECT_EQ(std::count(texte.begin(), texte.end(), fehlt), 0);
          EXPECT_NE(bild_art, 0);
          textseite_aktiv = 0;
          teilbild_aktiv = 0;
          break;
        }
        case W::wertepanel:
        case W::varpanel: {
          // The panel opens over the kept view with its heading; its cancel redraws the view from curve 1.
          const bool werte = w.wirkung == W::wertepanel;
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_TRUE(Form4->ist_sichtbar());
          EXPECT_TRUE((werte ? Form4->Pyachse1ein : Form4->Pvarpar)->ist_sichtbar());
          EXPECT_EQ((werte ? Form4->Lwert1ein : Form4->Lvarue2)->text(), w.meldung);
          steuer_klicken(werte ? Form4->Byachse1abbr : Form4->Bvarabbr);
          EXPECT_FALSE(Form4->ist_sichtbar());
          EXPECT_EQ(bild_art, ansicht);
          EXPECT_EQ(kurve_nr, 1);
          break;
        }
        case W::cursor:
          // The measuring cursors come on over the kept view; the button switches them off again.
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(cursor_ein, 1);
          EXPECT_EQ(bild_art, ansicht);
          steuer_klicken(f.BCursor);
          EXPECT_EQ(cursor_ein, 0);
          break;
        case W::kriterien: {
          // The algebraic criteria page lies over the view; a click into the status bar draws the view again.
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(textseite_aktiv, 1);
          EXPECT_EQ(texte(stabilitaet_titel).size(), 1u);
          steuer_klicken(f.StatusBar1);
          EXPECT_EQ(textseite_aktiv, 0);
          EXPECT_EQ(bild_art, ansicht);
          EXPECT_TRUE(texte(stabilitaet_titel).empty());
          EXPECT_FALSE(canvas().journal().empty());
          break;
        }
        case W::gitterpanel:
          // The grid panel opens over the kept plan; its cancel draws the plan again.
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_TRUE(Form4->ist_sichtbar());
          EXPECT_TRUE(Form4->Pgitter->ist_sichtbar());
          steuer_klicken(Form4->Bgitterabbr);
          EXPECT_FALSE(Form4->ist_sichtbar());
          EXPECT_EQ(bild_art, ansicht);
          EXPECT_EQ(kurve_nr, 1);
          break;
        case W::dreid_bild:
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(bild_art, ansicht_dreid);
          EXPECT_EQ(f.Bfkt5->titel(), "BETRAG LIN.");
          break;
        case W::betrag_skala:
          // The scale swapped, the picture drawn again with the other caption.
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_EQ(betrag_linear, 1);
          EXPECT_EQ(bild_art, ansicht_dreid);
          EXPECT_EQ(f.Bfkt5->titel(), "BETRAG LOG.");
          betrag_linear = 0;
          break;
        case W::dreid_panel:
        case W::betrag_panel: {
          // The range panel opens over the kept picture; its cancel draws the picture again.
          const bool bereich = w.wirkung == W::dreid_panel;
          EXPECT_TRUE(meldungs_texte().empty());
          EXPECT_TRUE(Form4->ist_sichtbar());
          EXPECT_TRUE((bereich ? Form4->P3dreim : Form4->Pbetrag)->ist_sichtbar());
          if (bereich) {
            EXPECT_EQ(Form4->L3dmin->text(), w.meldung);
          }
          steuer_klicken(bereich ? Form4->B3dreimabbr : Form4->Bbabbr);
          EXPECT_FALSE(Form4->ist_sichtbar());
          EXPECT_EQ(bild_art, ansicht_dreid);
          break;
        }
        case W::meldung:
          // A refusal changes nothing: the view stays.
          EXPECT_EQ(meldungs_texte(), std::vector<std::string>{w.meldung});
          EXPECT_EQ(bild_art, ansicht);
          EXPECT_TRUE(f.Poptionen->ist_sichtbar());
          break;
      }
    }
  }
  grafik_beenden();
  blockschaltbild_zeichnen();
}

}  // namespace
}  // namespace zadov::test
