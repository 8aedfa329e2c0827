// Plot helpers: leaving a plot, side buttons, hourglass, markers, curve symbols and the three status strips.

#include "plattform/Zahltext.h"
#include "modell/Urechne.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov::test {
namespace {

constexpr std::uint32_t weiss = 0xFFFFFF, rot = 0xFF0000, lime = 0x00FF00, gelb = 0xFFFF00;

class helfer_test : public hauptfenster_test {};

TEST_F(helfer_test, GrafikBeendenRaeumtAuf) {
  TForm1& f = *Form1;
  bild_art = 7;
  wok_k_start = 2.5L;
  block_daten[6].par[1] = 9;
  kurve_nr = 3;
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 12;
  kreis_geschlossen = 1;
  for (Tbyte* flag : {&cursor_ein, &blockbild_aktiv, &blockdaten_seite, &blocktypen_seite, &mc_aktiv, &opt_gelaufen,
                      &toleranz_modus, &nur_sichtbare_linien})
    *flag = 1;
  for (QWidget* w : std::initializer_list<QWidget*>{f.Pcursor1, f.Pcursor2, RG_wok_mit, RG_hide, f.Poptionen,
                                                    Form6->Preg_par})
    w->show();
  f.BCursor->titel_setzen("Cursor ausschalten");
  sanduhr_ein();

  grafik_beenden();
  EXPECT_EQ(block_daten[6].par[1], 2.5L);  // the root locus's start gain is back
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(kurve_nr, 1);
  EXPECT_EQ(datensatz_liste[0], 0);
  EXPECT_EQ(kreis_geschlossen, 1);  // the list is cleared, the loop stays
  for (Tbyte flag : {cursor_ein, blockbild_aktiv, blockdaten_seite, blocktypen_seite, mc_aktiv, opt_gelaufen,
                     toleranz_modus, nur_sichtbare_linien})
    EXPECT_EQ(flag, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{f.Pcursor1, f.Pcursor2, RG_wok_mit, RG_hide, f.Poptionen,
                                                    Form6->Preg_par})
    EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(f.BCursor->titel(), "Cursor einschalten");
  EXPECT_FALSE(sanduhr_an());
  for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse}) EXPECT_FALSE(m->ist_sichtbar());
  EXPECT_TRUE(f.mm_progr->ist_sichtbar());
  EXPECT_TRUE(f.bersichtsbild1->ist_sichtbar());
  EXPECT_EQ(canvas().schrift.hoehe, -12);
  EXPECT_EQ(canvas().schrift.name, "Arial");

  // From any other view the controller is untouched.
  bild_art = 2;
  block_daten[6].par[1] = 9;
  grafik_beenden();
  EXPECT_EQ(block_daten[6].par[1], 9);
}

TEST_F(helfer_test, SeitenknoepfeInDreiDurchgaengen) {
  TForm1& f = *Form1;
  f.Poptionen->zeigen();
  knopf* knoepfe[11] = {f.Bfkt1, f.Bfkt2, f.Bfkt3, f.Bfkt4, f.Bfkt5, f.BYachse2,
                        f.BYachse1, f.BXachse, f.BVarpar, f.BCursor, f.BBlockbild};
  EXPECT_EQ(f.BXachse->geometry(), QRect(14, 350, 120, 25));
  EXPECT_EQ(f.BBlockbild->titel(), "Zum Blockbild");
  // Start: one button visible and enabled, one hidden, the rest left as they are by states 1 and 3.
  f.Bfkt3->zeigen();
  f.Bfkt3->freigeben(true);
  f.Bfkt4->verbergen();
  f.Bfkt4->freigeben(false);
  const Tknopf_zustand zustaende[11] = {0, 2, 1, 3, 4, 4, 2, 0, 4, 2, 4};
  for (int i = 0; i < 5; ++i) knopf_fkt[i + 1] = zustaende[i];
  for (int i = 0; i < 3; ++i) knopf_achsen[i + 1] = zustaende[5 + i];
  for (int i = 0; i < 3; ++i) knopf_extra[i + 1] = zustaende[8 + i];
  knoepfe_einstellen();
  for (int i = 0; i < 11; ++i) {
    const Tknopf_zustand z = zustaende[i];
    const bool sichtbar = z == 2 || z == 4 || (z == 1 && i == 2);  // Bfkt3 kept its visible, enabled state
    const bool frei = z == 4 || (z == 1 && i == 2);
    EXPECT_EQ(!knoepfe[i]->isHidden(), sichtbar) << i;
    EXPECT_EQ(knoepfe[i]->ist_frei(), frei) << i;
  }
  f.Poptionen->verbergen();
}

TEST_F(helfer_test, SanduhrStapeltNicht) {
  sanduhr_ein();
  sanduhr_ein();
  EXPECT_TRUE(sanduhr_an());
  mauszeiger_zurueck();
  EXPECT_FALSE(sanduhr_an());
}

TEST_F(helfer_test, PunktKreuzUndKurvensymbol) {
  leinwand c(40, 40, weiss);
  c.stift.farbe = 0;
  c.pinsel.stil = pinsel_stil::leer;
  punkt_markieren(c, 20, 20);
  // Three nested squares: outlines at offsets -3..+3, -2..+2, -1..+1; the centre stays free.
  for (int d : {-3, -2, -1, 1, 2, 3}) EXPECT_EQ(c.pixel(20 + d, 20 + d), 0) << d;
  EXPECT_EQ(c.pixel(20, 20), weiss);
  EXPECT_EQ(c.pixel(24, 20), weiss);

  // Symbols: nothing for one curve or for numbers outside 1 .. 4.
  for (auto [anzahl, nummer] : {std::pair{1, 2}, std::pair{4, 5}, std::pair{4, 0}}) {
    leinwand s(20, 20, weiss);
    s.stift.farbe = 0;
    kurvensymbol_zeichnen(s, 10, 10, anzahl, nummer);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_EQ(s.pixel(x, y), weiss) << anzahl << " " << nummer;
  }
  // Triangle: base line at y + 3; square: its corner; cross: the centre; circle: not the centre.
  struct symbol_fall {
    int nummer, x, y;
    bool gesetzt;
  };
  for (const symbol_fall f : {symbol_fall{1, 10, 13, true}, symbol_fall{1, 10, 10, false}, symbol_fall{2, 7, 7, true},
                              symbol_fall{3, 10, 10, true}, symbol_fall{4, 10, 10, false}, symbol_fall{4, 10, 6, true}}) {
    leinwand s(20, 20, weiss);
    s.stift.farbe = 0;
    s.pinsel.stil = pinsel_stil::leer;
    kurvensymbol_zeichnen(s, 10, 10, 4, f.nummer);
    EXPECT_EQ(s.pixel(f.x, f.y) == 0, f.gesetzt) << f.nummer << " at " << f.x << "," << f.y;
    EXPECT_EQ(s.stift.breite, 1);
    EXPECT_EQ(s.position(), QPoint(10, 10));
  }
}

TEST_F(helfer_test, CursorKreuze) {
  canvas().loeschen();
  struct fall {
    int art, dx, dy;
    bool gesetzt;
  };
  // Kind 1: lines at offsets 1 and 2 (middle row and column open); kind 2: at 3 and 4.
  const fall faelle[] = {{1, 1, -6, true}, {1, 2, 6, true}, {1, -6, -1, true}, {1, 0, 0, false}, {1, 0, -5, false},
                         {1, 3, 0, false}, {2, 3, -6, true}, {2, -4, 6, true}, {2, 6, 4, true}, {2, 1, 0, false},
                         {2, 2, 2, false}, {2, 0, 0, false}};
  for (const fall& f : faelle) {
    canvas().loeschen();
    cursor_kreuz_zeichnen(300, 300, Tbyte(f.art));
    EXPECT_EQ(pixel(300 + f.dx, 300 + f.dy) == std::int64_t(farbe_vordergrund), f.gesetzt)
        << f.art << ": " << f.dx << "," << f.dy;
    EXPECT_EQ(canvas().position(), QPoint(300, 300));
  }
}

// ---- Status strips --------------------------------------------------------------------------------

class statuszeilen_test : public hauptfenster_test {
 protected:
  void zeichnen(bool mit_symbolen = true) {
    canvas().loeschen();
    statuszeile_var_par(mit_symbolen);
    statuszeile_regelkreis();
    statuszeile_blocktypen();
  }
  // Plant of three PT1 with T1 = 1 and a P controller of gain k, loop closed from W to X:
  // characteristic polynomial (s + 1)^3 + k, stable for k < 8 (Hurwitz: 3 * 3 > 1 + k).
  void pt1_kette(extended k) {
    for (int b = 7; b <= 9; ++b) {
      block_daten[b].typ = 13;
      block_daten[b].anzahl = 2;
      block_daten[b].name = "PT1";
      block_daten[b].par[1] = 1;
      block_daten[b].par[2] = 1;
    }
    block_daten[6].typ = 2;
    block_daten[6].name = "P";
    block_daten[6].par[1] = k;
    kreis_geschlossen = 1;
    block_polynome_berechnen();
    alle_teilpolynome_berechnen();
    ASSERT_TRUE(uebertragungsfunktion_berechnen(1, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                                uebertragungsfunktion_nenner));
  }
};

TEST_F(statuszeilen_test, TexteUndFarbenDerZustaende) {
  const std::string kein = "IM AKTUELLEN REGELKREIS GIBT ES   K E I N E N   VARIABLEN PARAMETER";
  const std::string mc =
      "ALLE  PARAMETER  WERDEN  MIT  DEN  GEWÄHLTEN  TOLERANZEN  GLEICHVERTEILT  UM  IHRE  NENNWERTE  ZUFÄLLIG  "
      "VARIIERT";
  const std::string stabil = "DER GESCHLOSSENE REGELKREIS BESITZT    S T A B I L E S    VERHALTEN";
  const std::string instabil = "DER GESCHLOSSENE REGELKREIS VERHÄLT SICH    I N S T A B I L";

  // Open loop, no variation.
  zeichnen();
  EXPECT_EQ(text_bei(5, 618).text, kein);
  EXPECT_EQ(text_bei(5, 618).farbe, weiss);
  EXPECT_EQ(text_bei(5, 634).text, "EINGANG : FÜHRUNGS- GRÖSSE  W");
  EXPECT_EQ(text_bei(235, 634).text, "AUSGANG : REGEL- GRÖSSE  X");
  EXPECT_EQ(text_bei(495, 634).text, "DER REGELKREIS IST AUFGETRENNT");
  EXPECT_EQ(text_bei(495, 634).farbe, weiss);

  // A controller setting taken over from a rule stands beside the sentence.
  regler_einstellung_text_gesetzt = 1;
  regler_einstellung_text = "REGLER-EINSTELLUNG : ZIEGLER / NICHOLS";
  zeichnen();
  EXPECT_EQ(text_bei(495, 618).text, "REGLER-EINSTELLUNG : ZIEGLER / NICHOLS");
  regler_einstellung_text_gesetzt = 0;

  // Monte-Carlo run, no variation.
  mc_aktiv = 1;
  zeichnen();
  EXPECT_EQ(text_bei(5, 618).text, mc);
  mc_aktiv = 0;

  // Closed and stable: (s + 1)^3 + 7.
  pt1_kette(7);
  zeichnen();
  EXPECT_EQ(text_bei(495, 634).text, stabil);
  EXPECT_EQ(text_bei(495, 634).farbe, lime);
  // Closed and unstable: (s + 1)^3 + 9.
  pt1_kette(9);
  zeichnen();
  EXPECT_EQ(text_bei(495, 634).text, instabil);
  EXPECT_EQ(text_bei(495, 634).farbe, rot);
  // Closed with a variable parameter: no verdict.
  var_block = 7;
  var_parameter = 2;
  zeichnen();
  EXPECT_EQ(text_bei(495, 634).text, "DER REGELKREIS IST GESCHLOSSEN");
  EXPECT_EQ(text_bei(495, 634).farbe, weiss);
  // Open again: never a verdict, whatever the stability.
  kreis_geschlossen = 0;
  zeichnen();
  EXPECT_EQ(text_bei(495, 634).text, "DER REGELKREIS IST AUFGETRENNT");
}

TEST_F(statuszeilen_test, VariablerParameterVonBlock7) {
  block_daten[7].typ = 13;  // PT1: parameters Kp, T1
  block_daten[7].anzahl = 2;
  var_block = 7;
  var_parameter = 2;
  var_werte[1] = 0.1L;
  var_werte[2] = 1234.5678L;
  var_werte[3] = 0.5L;
  var_werte[4] = 1.0L;
  anzahl_kurven = 4;
  mc_aktiv = 1;  // the variation takes precedence over the Monte-Carlo sentence
  zeichnen(true);
  EXPECT_EQ(text_bei(5, 618).text, "VARIABLER PARAMETER   > T1 <   IM BLOCK   > STR 1 <  :  ");
  EXPECT_EQ(text_bei(5, 618).farbe, lime);  // farbe_strecke in the normal scheme
  // Seven significant digits, one before the point: 1234.5678 rounds to 1.234568E+003.
  const std::string werte[4] = {"1.000000E-001", "1.234568E+003", "5.000000E-001", "1.000000E+000"};
  const int x_text[4] = {420, 580, 740, 900};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(text_bei(x_text[i], 618).text, werte[i]) << i;
    EXPECT_EQ(text_bei(x_text[i], 618).farbe, kurven_farben[i + 1]) << i;
  }
  // Symbols in the curve colours: the triangle's base at (405, 628), the square's corner at (562, 622).
  EXPECT_EQ(pixel(405, 628), gelb);
  EXPECT_EQ(pixel(562, 622), rot);
  // On screen the values carry the decimal separator of the user's number format.
  anzeige_trenner_setzen(',');
  zeichnen(true);
  anzeige_trenner_setzen('.');
  EXPECT_EQ(text_bei(420, 618).text, "1,000000E-001");
  // Without symbols (pole-zero plan, root locus) the place stays empty.
  zeichnen(false);
  EXPECT_EQ(pixel(405, 628), 0);
  EXPECT_EQ(text_bei(420, 618).text, "1.000000E-001");

  struct kennung {
    int block;
    const char* text;
  };
  for (const kennung k : {kennung{3, "STÖR 3"}, kennung{5, "FÜHR-FI"}, kennung{6, "REGLER"}, kennung{14, "HIGL 4"}}) {
    var_block = Tbyte(k.block);
    var_parameter = 1;
    zeichnen();
    EXPECT_EQ(text_bei(5, 618).text, std::string("VARIABLER PARAMETER   > Kp <   IM BLOCK   > ") + k.text + " <  :  ");
  }
}

TEST_F(statuszeilen_test, BlocktypenUndRahmen) {
  block_daten[9].name = "PT2 a";
  zeichnen();
  struct eintrag {
    int x, y;
    const char* text;
    std::uint32_t farbe;
  };
  // Normal scheme: filter yellow, controller aqua, plant lime, disturbance path red, auxiliary blocks fuchsia.
  const eintrag erwartet[] = {
      {5, 650, "BLOCK :", weiss},      {5, 662, "T Y P :", weiss},      {75, 650, "FÜHR-FI", gelb},
      {75, 662, "E I N S", gelb},      {155, 650, "REGLER", 0x00FFFF},  {235, 650, "STR 1", lime},
      {355, 650, "STR 3", lime},       {355, 662, "PT2 a", lime},       {495, 650, "STÖR 1", rot},
      {675, 650, "STÖR 4", rot},       {755, 650, "HIGL 1", 0xFF00FF}, {935, 662, "E I N S", 0xFF00FF},
  };
  for (const eintrag& e : erwartet) {
    EXPECT_EQ(text_bei(e.x, e.y).text, e.text) << e.x << "," << e.y;
    EXPECT_EQ(text_bei(e.x, e.y).farbe, e.farbe) << e.x << "," << e.y;
  }
  // Frames in the drawing colour, inside in the window colour (black in the normal scheme).
  for (int y : {617, 633, 649, 678}) EXPECT_EQ(pixel(500, y), weiss) << y;
  EXPECT_EQ(pixel(1017, 640), weiss);
  EXPECT_EQ(pixel(1018, 640), 0);
  EXPECT_EQ(pixel(1000, 625), 0);
}

}  // namespace
}  // namespace zadov::test
