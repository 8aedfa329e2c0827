// Parameter optimisation from the menu as the user meets it: the preconditions in their order, the target
// panel and its entry check, the runs with the plot and the report, the unstable start.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/U7_Uebersicht.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/fenster/datensatz_rundreise.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "tests/kern/optimum_umgebung.h"

namespace zadov::test {
namespace {

const std::string nur = "Die gewünschte Berechnung ist nur möglich, wenn\r";

// The number after the last " = " or ": " of a line.
double zahl_nach(const std::string& zeile, const std::string& marke) {
  const auto p = zeile.rfind(marke);
  return p == std::string::npos ? std::nan("") : std::strtod(zeile.c_str() + p + marke.size(), nullptr);
}

class optimierung : public hauptfenster_test {
 protected:
  // P Kp on 1/((1 + s)(1 + 2s)), closed, W to X, time 0 … 30 at 701 points.
  static void p_regelkreis(extended kp) {
    pt1_kette_setzen({1, 2});
    block_mit_nullen_setzen(6, 2, {kp});
    blockschaltbild_zeichnen();
  }
  bool aufgabe(int code) { return menue_waehlen(*Form1, menue_pfade::optimierungsaufgabe(code)); }
  // Chooses the task, enters the target and starts it.
  void starten(int code, const std::string& ziel) {
    rekorder().leeren();
    ASSERT_TRUE(aufgabe(code));
    ASSERT_TRUE(POpt_eingabe->ist_sichtbar());
    eingeben_und_verlassen(*E_opt, ziel);
    rekorder().leeren();
    ASSERT_TRUE(steuer_klicken(Bstartopt));
    ereignisse_verarbeiten();
  }
  void TearDown() override {
    POpt_eingabe->verbergen();
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
};

TEST_F(optimierung, VorbedingungenInIhrerReihenfolge) {
  struct fall {
    const char* name;
    int code;
    std::function<void()> setzen;
    std::string meldung;
  };
  const std::vector<fall> faelle = {
      {"minimale Zeit vor offenem Kreis", 111, [] { zeit_min = 0.5L; kreis_geschlossen = 0; },
       nur + "die   MINIMALE  ZEIT   den   WERT   N U L L   hat!"},
      {"offen", 111, [] { kreis_geschlossen = 0; }, nur + "der   REGELKREIS    G E S C H L O S S E N    ist!"},
      {"Ausgang", 111, [] { ausgang_nr = 3; }, nur + "als   AUSGANG  die   " + ausgang_name[4] + "   eingestellt ist!"},
      {"variabler Parameter", 111, [] { var_block = 7; var_parameter = 2; var_werte = {0.5L, 1, 2, 4}; },
       nur + "K E I N   VARIABLER   PARAMETER   eingestellt ist!"},
      {"Regler EINS", 111, [] { block_mit_nullen_setzen(6, 1, {1}); },
       nur + "der   R E G L E R    N I C H T   vom   T Y P    E I N S     ist!"},
      {"Verzögerung", 112, [] { block_mit_nullen_setzen(6, 8, {1, 1, 1, 0.1L}); },
       nur + "die  ZEITKONSTANTE T1  im NENNER des REGLERS   den Wert 0 hat!"},
      {"Eingang", 121, [] {}, nur + "als   EINGANG  die   " + eingang_name[2] + "   eingestellt ist!"},
      {"Filter bei Regleraufgabe", 111, [] { block_mit_nullen_setzen(5, 13, {1, 1}); },
       nur + "das  FÜHRUNGS-FILTER  vom   T Y P    E I N S    ist!"},
      {"Filteraufgabe ohne Filter", 201, [] {}, nur + "das  FÜHRUNGS-FILTER  NICHT  vom   T Y P    E I N S    ist!"},
      {"PT1 ohne T1", 202, [] { block_mit_nullen_setzen(5, 13, {1, 0}); },
       nur + "beim  FÜHRUNGS-FILTER   vom   T Y P    PT 1\rT1 > 0   ist !"},
      {"PT2 b vom Grad 1", 202, [] { block_mit_nullen_setzen(5, 15, {1, 1, 0}); },
       nur + "beim  FÜHRUNGS-FILTER   vom   GRAD 1   der    T Y P    PT 1\rmit   T1 > 0   gewählt ist !"},
      {"PT2 b ohne T1", 203, [] { block_mit_nullen_setzen(5, 15, {1, 0, 0.5L}); },
       nur + "beim  FÜHRUNGS-FILTER   vom   T Y P    PT 2 b\rT1 > 0   UND   T2² > 0   sind !"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p_regelkreis(1);
    block_mit_nullen_setzen(5, 1, {1});
    zeit_min = 0;
    f.setzen();
    rekorder().leeren();
    ASSERT_TRUE(aufgabe(f.code));
    EXPECT_EQ(opt_zustand, f.code);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.meldung});
    EXPECT_FALSE(POpt_eingabe->ist_sichtbar());
    EXPECT_EQ(bild_art, 0);
    var_block = 0;
    var_parameter = 0;
  }
  zeit_min = 0;
}

TEST_F(optimierung, ZielfeldTextePruefungUndStart) {
  p_regelkreis(1);
  eingang_nr = 2;
  blockschaltbild_zeichnen();
  ASSERT_TRUE(aufgabe(121));
  EXPECT_EQ(Pueber_opt_eingabe->titel(), "OPTIMIERUNG DER PARAMETER DES  R E G L E R S");
  EXPECT_EQ(Lopt1->text(), "Betrachtet wird die   EINHEITS- SPRUNG- ANTWORT  [ EINGANG " + eingang_abk[2] + " ]");
  EXPECT_EQ(Lopt4->text(), "m = ");
  EXPECT_EQ(E_opt->text(), "80.000");
  EXPECT_EQ(POpt_eingabe->geometry(), QRect(350, 420, 600, 225));
  // Up to 199.9 for m.
  eingeben_und_verlassen(*E_opt, "150");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(opt_eingabe_ok);
  EXPECT_EQ(ziel_regelfehler_prozent, 150);
  steuer_klicken(Babbrechen);
  EXPECT_FALSE(POpt_eingabe->ist_sichtbar());

  eingang_nr = 1;
  blockschaltbild_zeichnen();
  ASSERT_TRUE(aufgabe(111));
  EXPECT_EQ(Lopt1->text(), "Betrachtet wird die   EINHEITS- SPRUNG- ANTWORT   [ EINGANG " + eingang_abk[1] + " ]");
  EXPECT_EQ(Lopt4->text(), "ü = ");
  const extended vorher = ziel_ueberschwingen_prozent;
  for (const char* falsch : {"150", "0", "12a", ""}) {
    SCOPED_TRACE(falsch);
    rekorder().leeren();
    eingeben_und_verlassen(*E_opt, falsch);
    EXPECT_EQ(meldungs_texte().size(), 1u);
    EXPECT_FALSE(opt_eingabe_ok);
    EXPECT_TRUE(zustand(E_opt).fokus);
    EXPECT_EQ(ziel_ueberschwingen_prozent, vorher);
    // The start button does nothing while the field holds no valid target.
    rekorder().leeren();
    steuer_klicken(Bstartopt);
    ereignisse_verarbeiten();
    EXPECT_EQ(opt_gelaufen, 0);
    EXPECT_TRUE(POpt_eingabe->ist_sichtbar());
    EXPECT_EQ(block_daten[6].par[1], 1);
  }
  rekorder().leeren();
  eingeben_und_verlassen(*E_opt, "10");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(ziel_ueberschwingen_anteil, 0.1L);
  steuer_klicken(Bstartopt);
  ereignisse_verarbeiten();
  EXPECT_EQ(opt_gelaufen, 1);
  EXPECT_EQ(meldungs_texte().size(), 1u);  // the report
}

TEST_F(optimierung, UeberschwingenBisZumBerichtUndInfosAnzeigen) {
  // P on 1/((1 + s)(1 + 2s)): 2s² + 3s + 1 + Kp; at Kp 1 ζ = 0.75 and the overshoot exp(−πζ/√(1 − ζ²)) =
  // 2.839 %; ü = 10 % needs Kp = 2.2192 (2.2196 on the 701 samples).
  p_regelkreis(1);
  starten(111, "10");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::string bericht = meldungs_texte()[0];
  const std::vector<std::string> z = zeilen(bericht);
  ASSERT_EQ(z.size(), 8u);
  EXPECT_EQ(z[0], "ERGEBNIS DER REGLER- OPTIMIERUNG NACH   5    OPTIMIERUNGSSCHRITTEN :      ");
  EXPECT_EQ(z[1], "");
  EXPECT_EQ(z[2], "SOLLWERT FÜR DAS MAXIMALE ÜBERSCHWINGEN      ü = 10.000 %");
  EXPECT_TRUE(std::regex_match(z[3], std::regex("ABWEICHUNG DAVON VOR OPTIMIERUNG : [0-9]\\.[0-9]{3}E-[0-9]{3}"
                                                "    NACH OPTIMIERUNG : [0-9]\\.[0-9]{3}E-[0-9]{3}")))
      << z[3];
  EXPECT_NEAR(zahl_nach(z[3].substr(0, z[3].find("    NACH")), ": "), 0.1 - 0.02839, 0.0005);
  EXPECT_LT(zahl_nach(z[3], ": "), 5e-4);
  EXPECT_EQ(z[4], "");
  EXPECT_EQ(z[5], "OPTIMIERTER PARAMETER DES   P- REGLERS :      ");
  ASSERT_EQ(z[6].substr(0, 10), "     Kp = ");
  EXPECT_NEAR(zahl_nach(z[6], " = ") / 2.2196, 1, 2e-3);
  EXPECT_EQ(z[7], "");
  EXPECT_EQ(block_daten[6].typ, 2);
  EXPECT_NEAR(static_cast<double>(block_daten[6].par[1]), zahl_nach(z[6], " = "), 1e-6);

  // The time view of the result, with "Infos anzeigen" showing the same report.
  EXPECT_EQ(bild_art, ansicht_zeit);
  EXPECT_EQ(Form1->Bfkt4->titel(), "Infos anzeigen");
  ASSERT_TRUE(Form1->Bfkt4->ist_sichtbar() && Form1->Bfkt4->ist_frei());
  rekorder().leeren();
  steuer_klicken(Form1->Bfkt4);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{bericht});
  // A plot chosen from the menu leaves the result display (grafik_beenden): the new step response has no
  // fourth button.
  steuer_klicken(Form1->BBlockbild);
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  EXPECT_EQ(opt_gelaufen, 0);
  EXPECT_EQ(bild_art, ansicht_zeit);
  EXPECT_FALSE(Form1->Bfkt4->ist_frei() && Form1->Bfkt4->ist_sichtbar());
}

TEST_F(optimierung, PidAKommtAlsPidBZurueck) {
  // PID a Kp 2, Tn 4, Tv 1 is the parallel form 2.5 + 0.5/s + 2s; the settling task writes back a PID b.
  p_regelkreis(1);
  block_mit_nullen_setzen(6, 10, {2, 4, 1});
  blockschaltbild_zeichnen();
  starten(112, "5");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::vector<std::string> z = zeilen(meldungs_texte()[0]);
  ASSERT_GE(z.size(), 10u);
  EXPECT_EQ(z[3], "TOLERANZBAND IM BEREICH   0.9500000 <= X ( t ) <= 1.050000");
  const double vorher = zahl_nach(z[2].substr(0, z[2].find("    NACH")), ": ");
  const double nachher = zahl_nach(z[2], ": ");
  EXPECT_LE(nachher, vorher);
  EXPECT_EQ(z[5], "OPTIMIERTE PARAMETER DES   PID b- REGLERS  ( EINE TYP-ÄNDERUNG WAR NÖTIG ) :      ");
  EXPECT_EQ(block_daten[6].typ, 9);
  EXPECT_EQ(block_daten[6].par[1], 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(z[6 + k].substr(0, 5), "     ") << z[6 + k];
  bild_speichern(*Form1, "optimierung_ausregelzeit");
}

TEST_F(optimierung, FilteraufgabeBerichtetNurT1) {
  // A PI b controller, so that the step response ends at 1, inside the band (Routh of 2s³ + 3s² + 4s + 1:
  // 3·4 > 2·1, stable).
  p_regelkreis(3);
  block_mit_nullen_setzen(6, 5, {1, 3, 1});
  block_mit_nullen_setzen(5, 13, {1, 0.5L});
  blockschaltbild_zeichnen();
  starten(202, "5");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::vector<std::string> z = zeilen(meldungs_texte()[0]);
  ASSERT_EQ(z.size(), 8u);
  EXPECT_EQ(z[0], "ERGEBNIS DER FÜHR.-FILTER- OPTIMIERUNG NACH   5   OPTIMIERUNGSSCHRITTEN :      ");
  EXPECT_EQ(z[5], "OPTIMIERTER KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
  ASSERT_EQ(z[6].substr(0, 17), "          T1  =  ");
  EXPECT_EQ(block_daten[5].par[1], 1);
  EXPECT_NEAR(zahl_nach(z[6], "=  "), static_cast<double>(block_daten[5].par[2]), 1e-5);
  EXPECT_EQ(block_daten[6].typ, 5);  // the controller is not touched
  EXPECT_EQ(block_daten[6].par[2], 3);
}

TEST_F(optimierung, FilteraufgabeOhneFilterLaesstDieNaechsteAufgabeZu) {
  // PI a Kp 1, Tn 3 on 1/((1 + s)(1 + 2s)(1 + 3s)) closes to 1/(6s³ + 9s² + 3s + 1): every PT1 filter delays
  // its settling, and the search runs T1 from 0.5 down towards 0. No filter does better than none: the filter
  // stays at T1 0.5, so that the next filter task on the loop is accepted (a T1 of 0 would be refused by
  // "T1 > 0"), and the report's last lines say that the best is no filter, with the value without it.
  pt1_kette_setzen({1, 2, 3});
  block_mit_nullen_setzen(6, 4, {1, 3});
  block_mit_nullen_setzen(5, 13, {1, 0.5L});
  blockschaltbild_zeichnen();
  starten(202, "5");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::vector<std::string> z = zeilen(meldungs_texte()[0]);
  ASSERT_EQ(z.size(), 9u);
  EXPECT_EQ(block_daten[5].par[2], 0.5L);
  EXPECT_EQ(z[5], "UNVERÄNDERTER KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
  EXPECT_EQ(z[6], "          T1  =  0.5000000");
  const std::string vor = "AUSREGELZEIT  VOR OPTIMIERUNG : ", nach = "    NACH OPTIMIERUNG : ";
  ASSERT_EQ(z[2].substr(0, vor.size()), vor);
  EXPECT_EQ(zahl_nach(z[2], nach), zahl_nach(z[2], vor)) << z[2];
  // One line names the value without filter and says that the search found no better filter.
  const std::string ohne = "OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) IST DER ZIELWERT EBENSO GUT ODER BESSER :  AUSREGELZEIT = ";
  ASSERT_EQ(z[7].substr(0, ohne.size()), ohne);
  EXPECT_LT(zahl_nach(z[7], ohne), zahl_nach(z[2], vor)) << z[7];
  const std::string schluss = "  ( DIE SUCHE HAT KEIN BESSERES FILTER GEFUNDEN ) :  DAS FILTER BLEIBT, WIE ES WAR.";
  ASSERT_GE(z[7].size(), schluss.size());
  EXPECT_EQ(z[7].substr(z[7].size() - schluss.size()), schluss);
  EXPECT_EQ(bild_art, ansicht_zeit);
  grafik_beenden();
  blockschaltbild_zeichnen();
  rekorder().leeren();
  ASSERT_TRUE(aufgabe(202));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(POpt_eingabe->ist_sichtbar());
  steuer_klicken(Babbrechen);
}

TEST_F(optimierung, StartenLaeuftDieAufgabeIhresArguments) {
  // The runs take their objective from the task they are given, not from a mode an earlier step left behind.
  struct fall {
    int code;
    std::string zeile;  // the start of the report's third line
  };
  for (const fall& f : std::vector<fall>{{111, "ABWEICHUNG DAVON VOR OPTIMIERUNG : "},
                                         {112, "AUSREGELZEIT  VOR OPTIMIERUNG : "}}) {
    SCOPED_TRACE(f.code);
    p_regelkreis(1);
    block_mit_nullen_setzen(6, 5, {1, 1, 0.5L});
    blockschaltbild_zeichnen();
    // As the preparation leaves the loop: a unit step from W to X, controller and filter saved, the vector built.
    sprungeingang_setzen();
    opt_zustand = f.code;
    ziel_ueberschwingen_anteil = 0.1L;
    ziel_eps_anteil = 0.05L;
    fuehrungsfilter_sichern();
    regler_sichern();
    regler_vektor_aufbauen(opt_anzahl);
    opt_modus = 1;
    rekorder().leeren();
    opt_starten(f.code);
    ASSERT_EQ(meldungs_texte().size(), 1u);
    const std::vector<std::string> z = zeilen(meldungs_texte()[0]);
    ASSERT_GE(z.size(), 4u) << meldungs_texte()[0];
    EXPECT_EQ((f.code == 111 ? z[3] : z[2]).substr(0, f.zeile.size()), f.zeile);
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
}

TEST_F(optimierung, AbgewieseneAuswertungenZeigenKeineMeldung) {
  // Every trial with a D part is refused by the degree check (strecke_grad20_setzen): the task runs through
  // with one box, the report, and the D gain stays 0.
  strecke_grad20_setzen();
  block_mit_nullen_setzen(6, 9, {1, 0.2L, 0.005L, 0});
  zeit_max = 300;
  blockschaltbild_zeichnen();
  starten(112, "5");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::vector<std::string> z = zeilen(meldungs_texte()[0]);
  ASSERT_GE(z.size(), 10u);
  EXPECT_EQ(z[0], "ERGEBNIS DER REGLER- OPTIMIERUNG NACH   5    OPTIMIERUNGSSCHRITTEN :      ");
  EXPECT_EQ(z[9], "     Kd = 0.00000E+000");
  EXPECT_EQ(block_daten[6].par[4], 0);
  EXPECT_EQ(bild_art, ansicht_zeit);
}

TEST_F(optimierung, UeberschwingenOhneEndwertWirdAbgewiesen) {
  // A DT1 controller Kd·s on 1/(1 + s): W to X is s/(1 + 2s), whose step response ends at 0; an overshoot
  // relative to it has no value.
  pt1_kette_setzen({1});
  block_mit_nullen_setzen(6, 6, {1, 0});
  blockschaltbild_zeichnen();
  const Tbloecke bloecke = block_daten;
  starten(111, "10");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("ENDWERT NULL"), std::string::npos);
  EXPECT_EQ(block_daten, bloecke);
  EXPECT_EQ(opt_gelaufen, 0);
  EXPECT_EQ(bild_art, 0);
}

TEST_F(optimierung, ZielfeldNachToleranzschemaAufFensterfarbe) {
  // The tolerance scheme paints the status bar red; left by the overview, the next task's panel stands over
  // a bar in the window's colour again.
  p_regelkreis(1);
  rekorder().leeren();
  ASSERT_TRUE(aufgabe(113));
  ASSERT_EQ(toleranz_modus, 1);
  const auto statusfarbe = [] { return Form1->StatusBar1->palette().color(QPalette::Window).rgb() & 0xFFFFFFu; };
  ASSERT_EQ(statusfarbe(), 0xFF0000u);
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  ASSERT_TRUE(steuer_klicken(Form7->Button1));
  if (!Form1->ist_aktiv()) Form1->nach_vorne();
  ereignisse_verarbeiten();
  ASSERT_TRUE(aufgabe(111));
  ASSERT_TRUE(POpt_eingabe->ist_sichtbar());
  EXPECT_EQ(statusfarbe(), plot_fensterfarbe() & 0xFFFFFFu);
  EXPECT_EQ(Form1->StatusBar1->text(0), "");
  // The runs keep the strip under the block diagram hidden.
  eingeben_und_verlassen(*E_opt, "10");
  steuer_klicken(Bstartopt);
  ereignisse_verarbeiten();
  EXPECT_EQ(opt_gelaufen, 1);
  EXPECT_FALSE(Form1->Punten->ist_sichtbar());
}

TEST_F(optimierung, ZurueckgeschriebenerReglerGehoertZumNeuenKreisUndBleibtSpeicherbar) {
  // The write-back changes the loop: results derived from it before no longer count, and the optimised Kp
  // (about 2.2196, not a number of 15 digits) saves and reads back equal.
  p_regelkreis(1);
  bode_berechnet = 1;
  esa_berechnet = 1;
  starten(111, "10");
  ASSERT_EQ(opt_gelaufen, 1);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_NE(block_daten[6].par[1], 1);
  grafik_beenden();
  blockschaltbild_zeichnen();
  rundreise_pruefen(rekorder(), 92);
}

TEST_F(optimierung, AufgabeOhneZielWirdVorDenLaeufenAbgewiesen) {
  // P Kp 1 on 1/((1 + s)(1 + 2s)): W to X ends at Kp/(1 + Kp) = 0.5, Z1 to X at 1/(1 + Kp) = 0.5, both outside
  // a band of ±5 % about 1 and about 0. With the feedback block a P of gain 0, Z2 reaches X as Zn/Zd = 1
  // whatever the controller: nothing a task on it can change.
  struct fall {
    const char* name;
    int code;
    Tbyte eingang;
    bool rueckfuehrung_null;
    std::string meldung;
    std::string ziel = "5";
    Tbyte regler_typ = 2;
    std::vector<extended> regler = {1};
  };
  const std::string keine_zeit =
      "\r\rEINE AUSREGELZEIT IST DESHALB NICHT DEFINIERT; DIE OPTIMIERUNG KANN NICHT GESTARTET WERDEN.";
  const std::string kein_einfluss = "DIE PARAMETER DES REGLERS   HABEN KEINEN EINFLUSS AUF DIE BETRACHTETE "
                                    "SPRUNGANTWORT  [ EINGANG " + eingang_abk[3] +
                                    " ].\r\rDIE OPTIMIERUNG KANN DARAN NICHTS ÄNDERN; SIE WIRD NICHT GESTARTET.";
  const std::string kein_einfluss_maximum = "DIE PARAMETER DES REGLERS   HABEN KEINEN EINFLUSS AUF DEN MAXIMALEN "
                                            "SIGNALWERT DER BETRACHTETEN SPRUNGANTWORT  [ EINGANG " + eingang_abk[3] +
                                            " ].\r\rDIE OPTIMIERUNG KANN DARAN NICHTS ÄNDERN; SIE WIRD NICHT GESTARTET.";
  const std::vector<fall> faelle = {
      {"Fuehrung", 112, 1, false,
       "DIE SPRUNGANTWORT DES REGELKREISES STREBT GEGEN DEN ENDWERT   0.5000000\rUND ERREICHT DAS TOLERANZBAND   "
       "0.9500000 <= X ( t ) <= 1.050000   NICHT." + keine_zeit},
      {"Stoerung an der Strecke", 122, 2, false,
       "DIE SPRUNGANTWORT DES REGELKREISES STREBT GEGEN DEN ENDWERT   0.5000000\rUND ERREICHT DAS TOLERANZBAND   "
       "-0.05000000 <= X ( t ) <= 0.05000000   NICHT." + keine_zeit},
      {"Stoerweg ohne Regler, Regelfehler", 131, 3, true, kein_einfluss},
      // Z2 reaches X as 1/s: its settling band about 0 is never reached either, and that is said first.
      {"Stoerweg ohne Regler, Ausregelzeit", 132, 3, true,
       "DIE SPRUNGANTWORT DES REGELKREISES STREBT GEGEN DEN ENDWERT   1.000000\rUND ERREICHT DAS TOLERANZBAND   "
       "-0.05000000 <= X ( t ) <= 0.05000000   NICHT." + keine_zeit},
      {"Stoerweg ohne Regler, Toleranzschema", 133, 3, true, kein_einfluss},
      // A disturbance path of gain 1: Z2 reaches X as 1/(1 + G0), which starts at X(0+) = 1 and decays for
      // every controller; its largest value is 1 whatever they change.
      {"Stoerweg EINS, m 80 %", 131, 3, false, kein_einfluss_maximum, "80"},
      {"Stoerweg EINS, m 30 %", 131, 3, false, kein_einfluss_maximum, "30"},
      {"Stoerweg EINS, PID b", 131, 3, false, kein_einfluss_maximum, "80", 9, {1, 1, 0.5L, 1}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p_regelkreis(1);
    block_mit_nullen_setzen(6, f.regler_typ, f.regler);
    block_mit_nullen_setzen(11, f.rueckfuehrung_null ? 2 : 1, {f.rueckfuehrung_null ? 0.0L : 1.0L});
    eingang_nr = f.eingang;
    blockschaltbild_zeichnen();
    const Tbloecke bloecke = block_daten;
    rekorder().leeren();
    ASSERT_TRUE(aufgabe(f.code));
    if (POpt_eingabe->ist_sichtbar()) {
      eingeben_und_verlassen(*E_opt, f.ziel);
      rekorder().leeren();
      ASSERT_TRUE(steuer_klicken(Bstartopt));
      ereignisse_verarbeiten();
    }
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.meldung});
    EXPECT_EQ(block_daten, bloecke);
    EXPECT_EQ(eingang_nr, f.eingang);
    EXPECT_EQ(opt_gelaufen, 0);
    EXPECT_EQ(toleranz_modus, 0);
    EXPECT_EQ(bild_art, 0);
    EXPECT_FALSE(POpt_eingabe->ist_sichtbar());
  }
}

TEST_F(optimierung, InstabilerStartMeldetUndAendertNichts) {
  // P Kp 10 on 1/(1 + s)³ is unstable (Routh: 3·3 < 1 + Kp).
  strecke_pt3_gleich_setzen();
  block_mit_nullen_setzen(6, 2, {10});
  blockschaltbild_zeichnen();
  const Tbloecke bloecke = block_daten;
  starten(111, "10");
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"DER AKTUELLE REGELKREIS BESITZT ZU BEGINN DER OPTIMIERUNG\r\r"
                                     "                          KEIN  STABILES  VERHALTEN.\r\r"
                                     "DIE OPTIMIERUNG KANN DESHALB NICHT GESTARTET WERDEN."});
  EXPECT_EQ(block_daten, bloecke);
  EXPECT_EQ(eingang_nr, 1);
  EXPECT_EQ(ausgang_nr, 4);
  EXPECT_EQ(opt_gelaufen, 0);
  EXPECT_EQ(bild_art, 0);
  EXPECT_FALSE(POpt_eingabe->ist_sichtbar());
}

}  // namespace
}  // namespace zadov::test
