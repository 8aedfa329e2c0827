// The rules of the value-range and variable-parameter panels: opening texts, "entered" fields, corrections,
// cancel, the return to the computed range, and the rules of the four values of the variable parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darstellung/U4_Eingaben_kern.h"
#include "darstellung/U4_Wertebereich_kern.h"
#include "darstellung/Ufrequenz_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov {
namespace {

using test::block_mit_vorgaben_setzen;

using A = Twerteachse_art;

// One axis with variables of its own, so that a test sees exactly what a rule wrote.
struct achse_fixture {
  Tbyte benutzer = 0, max_ein = 0, min_ein = 0;
  extended M = 0, m = 0;
  Twerteachse achse(A art, extended ohne_M, extended ohne_m, extended rech_M, extended rech_m) {
    Twerteachse a;
    a.art = art;
    a.benutzer = &benutzer;
    a.benutzer_max = &M;
    a.benutzer_min = &m;
    a.ohne_max = ohne_M;
    a.ohne_min = ohne_m;
    a.angezeigt_max = 111;  // the time chart's shown range under a user range
    a.angezeigt_min = -111;
    a.rech_max = rech_M;
    a.rech_min = rech_m;
    a.max_eingegeben = &max_ein;
    a.min_eingegeben = &min_ein;
    return a;
  }
};

class wertebereich_kern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    ausgang_nr = 4;
  }
  meldungs_rekorder_aktiv meldungen;
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
};

TEST_F(wertebereich_kern, AchseNachAnsichtUndOffenenFlags) {
  struct fall {
    Tansicht ansicht;
    Tbyte y1, y2;
    A erwartet;
  };
  const fall faelle[] = {
      {1, 0, 0, A::zeit},          {11, 1, 0, A::zeit},        {31, 0, 1, A::zeit},
      {2, 1, 0, A::bode_grad},     {2, 0, 1, A::bode_db},      {2, 0, 0, A::keine},
      {3, 1, 0, A::ortskurve_im},  {3, 0, 1, A::ortskurve_re}, {4, 1, 0, A::nichols_grad},
      {4, 0, 1, A::nichols_db},    {5, 1, 0, A::keine},        {0, 1, 0, A::keine},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(werteachse_art(f.ansicht, f.y1, f.y2), f.erwartet) << f.ansicht << " " << int(f.y1) << int(f.y2);
}

TEST_F(wertebereich_kern, OeffnungstexteJeAchse) {
  struct fall {
    A art;
    extended ohne_M, ohne_m, rech_M, rech_m;
    const char *titel, *name_max, *name_min, *rech_name_max, *feld_max, *feld_min, *rech_max, *rech_min;
  };
  // Time and Nyquist imaginary part in "%.9e", the rest in "%10.4f"; the time chart adds "+" to values >= 0.
  const fall faelle[] = {
      {A::zeit, 1.3L, -0.2L, 1.3L, -0.2L, "EINGABE  DES  WERTEBEREICHES FÜR DIE DARSTELLUNG VON  X ( t ) ",
       " =  X maximal  = ", " =  X minimal  = ", "X maximal  DER RECHNUNG = ", " +1.300000000E+000",
       " -2.000000000E-001", "1.300000000E+000", "-2.000000000E-001"},
      {A::bode_grad, -10, -180, -12.5L, -175, "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM BODE- DIAGRAMM",
       " =  PHI max / °  = ", " =  PHI min / °  = ", "PHI max / °  DER RECHNUNG = ", "   -10.0000", "  -180.0000",
       "  -12.5000", " -175.0000"},
      {A::nichols_grad, 0, -90, 0, -90, "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM NICHOLS- DIAGRAMM",
       " =  PHI max / °  = ", " =  PHI min / °  = ", "PHI max / °  DER RECHNUNG = ", "     0.0000", "   -90.0000",
       "    0.0000", "  -90.0000"},
      {A::ortskurve_im, 0.25L, -2, 0.25L, -1.5L,
       "EINGABE DES WERTEBEREICHES FÜR DEN  IMAGINÄRTEIL  DER ORTSKURVE  G ( j w )", " =  MAXIMALWERT  = ",
       " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", " 2.500000000E-001", " -2.000000000E+000",
       "2.500000000E-001", "-1.500000000E+000"},
      {A::bode_db, 20, -40, 20, -40, "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM BODE- DIAGRAMM",
       " =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "    20.0000", "   -40.0000",
       "   20.0000", "  -40.0000"},
      {A::nichols_db, 3.14159L, -1, 3, -1,
       "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM NICHOLS- DIAGRAMM", " =  MAXIMALWERT  = ",
       " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "     3.1416", "    -1.0000", "    3.0000", "   -1.0000"},
      {A::ortskurve_re, 1, -0.5L, 1, -0.5L,
       "EINGABE DES WERTEBEREICHES FÜR DEN   REALTEIL  DER ORTSKURVE  G ( j w )", " =  MAXIMALWERT  = ",
       " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "     1.0000", "    -0.5000", "    1.0000", "   -0.5000"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    achse_fixture x;
    eingabe_alt.fuellen(0);
    const wertebereich_texte t = wertebereich_oeffnen_kern(x.achse(f.art, f.ohne_M, f.ohne_m, f.rech_M, f.rech_m));
    EXPECT_EQ(t.titel, f.titel);
    EXPECT_EQ(t.name_max, f.name_max);
    EXPECT_EQ(t.name_min, f.name_min);
    EXPECT_EQ(t.rech_name_max, f.rech_name_max);
    EXPECT_EQ(t.feld_max, f.feld_max);
    EXPECT_EQ(t.feld_min, f.feld_min);
    EXPECT_EQ(t.rech_max, f.rech_max);
    EXPECT_EQ(t.rech_min, f.rech_min);
    EXPECT_EQ(eingabe_alt[1], f.ohne_M);
    EXPECT_EQ(eingabe_alt[2], f.ohne_m);
  }
}

TEST_F(wertebereich_kern, MitBenutzerbereichOeffnetDerBenutzerbereich) {
  // The frequency views open with the user range; the time chart with the range it showed from it.
  achse_fixture x;
  x.benutzer = 1;
  x.M = 7;
  x.m = -3;
  wertebereich_texte t = wertebereich_oeffnen_kern(x.achse(A::bode_db, 20, -40, 20, -40));
  EXPECT_EQ(t.feld_max, "     7.0000");
  EXPECT_EQ(t.feld_min, "    -3.0000");
  EXPECT_EQ(eingabe_alt[1], 7);
  EXPECT_EQ(eingabe_alt[2], -3);
  t = wertebereich_oeffnen_kern(x.achse(A::zeit, 1, 0, 1, 0));
  EXPECT_EQ(t.feld_max, " +1.110000000E+002");
  EXPECT_EQ(t.feld_min, " -1.110000000E+002");
  EXPECT_EQ(t.rech_max, "1.000000000E+000");
  EXPECT_EQ(eingabe_alt[1], 111);
}

TEST_F(wertebereich_kern, WelcheFelderAlsEingegebenZaehlen) {
  struct fall {
    const char* was;
    A art;
    extended oeffnung;  // the opening maximum
    const char* eingabe;  // the field's text when it is left
    bool eingegeben;
    const char* feldtext;  // after the check and the axis' rewrite
  };
  const fall faelle[] = {
      // the time chart: an unchanged nonzero value is no entry, a shown 0 is one (the check writes "  0.0000")
      {"time, unchanged positive", A::zeit, 1.3L, nullptr, false, " +1.300000000E+000"},
      {"time, unchanged negative", A::zeit, -0.2L, nullptr, false, " -2.000000000E-001"},
      {"time, unchanged zero", A::zeit, 0, nullptr, true, "   0.0000"},
      {"time, changed", A::zeit, 1.3L, "2", true, " +2.000000000E+000"},
      // Bode and Nichols: the text loses its leading blank, so leaving always counts
      {"Bode phase, unchanged", A::bode_grad, -10, nullptr, true, "  -10.0000"},
      {"Nichols dB, unchanged", A::nichols_db, 6, nullptr, true, "    6.0000"},
      {"Nichols dB, typed with comma", A::nichols_db, 6, "-12,25", true, "  -12.2500"},
      // Nyquist imaginary part: the check adds "+" to a positive value, a negative one stays as it was
      {"Nyquist imaginary, unchanged positive", A::ortskurve_im, 0.25L, nullptr, true, " +2.500000000E-001"},
      {"Nyquist imaginary, unchanged negative", A::ortskurve_im, -0.25L, nullptr, false, " -2.500000000E-001"},
      // Nyquist real part: "%10.4f" on opening, "%.9e" after the check
      {"Nyquist real, unchanged", A::ortskurve_re, -0.5L, nullptr, true, " -5.000000000E-001"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    achse_fixture x;
    x.M = 99;
    const Twerteachse a = x.achse(f.art, f.oeffnung, -1000, 0, 0);
    const wertebereich_texte t = wertebereich_oeffnen_kern(a);
    const std::string label = t.feld_max;
    const feld4_pruefung p = eingabe_pruefen_kern(Tfeld4::maxy1, f.eingabe ? f.eingabe : t.feld_max);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(wertebereich_feld_kern(a, true, p.wert, p.text, label), f.feldtext);
    EXPECT_EQ(x.max_ein, f.eingegeben ? 1 : 0);
    EXPECT_EQ(x.min_ein, 0);
    EXPECT_EQ(x.M, f.eingegeben ? p.wert : 99);
    EXPECT_EQ(x.benutzer, 0);  // only confirming sets the user flag
  }
}

TEST_F(wertebereich_kern, BestaetigenErgaenztDieFehlendeGrenze) {
  struct fall {
    const char* was;
    A art;
    bool max_ein, min_ein;
    extended M, m;  // the user values as the fields left them
    Tbyte U_erwartet;
    extended M_erwartet, m_erwartet;
  };
  // The computed extremes are -0.2 .. 1.3: a bound not entered is taken from them; nothing entered sets no
  // user range except on the Bode and Nichols axes (below).
  const fall faelle[] = {
      {"time, only the maximum", A::zeit, true, false, 2, 0, 1, 2, -0.2L},
      {"time, only the minimum", A::zeit, false, true, 0, -1, 1, 1.3L, -1},
      {"time, nothing entered keeps no range", A::zeit, false, false, 5, 5, 0, 5, 5},
      {"Bode dB, only the minimum", A::bode_db, false, true, 0, -60, 1, 1.3L, -60},
      {"Nyquist imaginary, nothing entered", A::ortskurve_im, false, false, 0, 0, 0, 1, -1},
      {"Nichols phase, only the maximum", A::nichols_grad, true, false, 30, 0, 1, 30, -0.2L},
      {"Nyquist real, only the maximum below the computed minimum", A::ortskurve_re, true, false, -1, 0, 1, -0.2L, -1},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    achse_fixture x;
    x.max_ein = f.max_ein;
    x.min_ein = f.min_ein;
    x.M = f.M;
    x.m = f.m;
    wertebereich_y1_offen = ist_achse1(f.art) ? 1 : 0;
    wertebereich_y2_offen = ist_achse1(f.art) ? 0 : 1;
    const Tbyte y1_vorher = wertebereich_y1_offen, y2_vorher = wertebereich_y2_offen;
    wertebereich_bestaetigen_kern(x.achse(f.art, 0, 0, 1.3L, -0.2L));
    EXPECT_EQ(x.benutzer, f.U_erwartet);
    EXPECT_NEAR(static_cast<double>(x.M), static_cast<double>(f.M_erwartet), 1E-15);
    EXPECT_NEAR(static_cast<double>(x.m), static_cast<double>(f.m_erwartet), 1E-15);
    if (f.art == A::zeit) {
      EXPECT_EQ(wertebereich_y1_offen, y1_vorher);
      EXPECT_EQ(wertebereich_y2_offen, y2_vorher);
    } else {
      // the edited axis' open flag is cleared, the other stays
      EXPECT_EQ(wertebereich_y1_offen, 0);
      EXPECT_EQ(wertebereich_y2_offen, 0);
    }
  }
}

const A alle_achsen[] = {A::zeit,       A::bode_grad,    A::bode_db,     A::nichols_grad,
                         A::nichols_db, A::ortskurve_im, A::ortskurve_re};

TEST_F(wertebereich_kern, KorrekturenAufJederAchse) {
  // Both fields entered. The time chart widens an equal pair by a thousandth of its magnitude (outward also
  // below 0) and 0 .. 0 to 0 .. 1E-6; the frequency views by 1 on either side and 0 .. 0 to -1 .. 1.
  struct fall {
    const char* was;
    extended M, m;
    extended zeit_M, zeit_m, frequenz_M, frequenz_m;
  };
  const fall faelle[] = {
      {"swapped", -10, 10, 10, -10, 10, -10},
      {"equal", 5, 5, 5.005L, 4.995L, 6, 4},
      {"equal negative", -5, -5, -4.995L, -5.005L, -4, -6},
      {"both 0", 0, 0, 1E-6L, 0, 1, -1},
      {"in order", 3, -2, 3, -2, 3, -2},
  };
  for (A art : alle_achsen)
    for (const fall& f : faelle) {
      SCOPED_TRACE(std::string(f.was) + " on axis " + std::to_string(static_cast<int>(art)));
      achse_fixture x;
      x.max_ein = x.min_ein = 1;
      x.M = f.M;
      x.m = f.m;
      wertebereich_bestaetigen_kern(x.achse(art, 0, 0, 1.3L, -0.2L));
      const bool zeit = art == A::zeit;
      EXPECT_EQ(x.benutzer, 1);
      EXPECT_NEAR(static_cast<double>(x.M), static_cast<double>(zeit ? f.zeit_M : f.frequenz_M), 1E-15);
      EXPECT_NEAR(static_cast<double>(x.m), static_cast<double>(zeit ? f.zeit_m : f.frequenz_m), 1E-15);
    }
}

TEST_F(wertebereich_kern, AbbrechenUndRechenbereichAufJederAchse) {
  for (A art : alle_achsen) {
    SCOPED_TRACE(static_cast<int>(art));
    // Cancel after changed fields puts back the user range of the opening.
    achse_fixture x;
    x.benutzer = 1;
    x.M = 4;
    x.m = 2;
    const Twerteachse a = x.achse(art, 0, -90, 0, -90);
    wertebereich_oeffnen_kern(a);
    x.M = 50;
    x.m = 40;
    wertebereich_abbrechen_kern(a);
    if (art == A::zeit) {
      // the time chart opened with the range it showed
      EXPECT_EQ(x.M, 111);
      EXPECT_EQ(x.m, -111);
    } else {
      EXPECT_EQ(x.M, 4);
      EXPECT_EQ(x.m, 2);
    }
    EXPECT_EQ(x.benutzer, 1);
    // "DIESE WERTE ÜBERNEHMEN" drops the user range of the axis the button opened.
    wertebereich_y1_offen = ist_achse1(art) ? 1 : 0;
    wertebereich_y2_offen = ist_achse1(art) ? 0 : 1;
    wertebereich_rechnung_kern(a);
    EXPECT_EQ(x.benutzer, 0);
    if (art != A::zeit) {
      EXPECT_EQ(wertebereich_y1_offen, 0);
      EXPECT_EQ(wertebereich_y2_offen, 0);
    }
  }
}

TEST_F(wertebereich_kern, BodeOhneEingabeUebernimmtDenGezeigtenBereich) {
  // Confirming a Bode axis always sets its user flag; with nothing entered and no user range yet, the range
  // of the opening (the one shown) becomes the user range, not values left from an earlier diagram.
  achse_fixture x;
  x.M = 1234;
  x.m = 1000;
  const Twerteachse a = x.achse(A::bode_grad, -10, -180, -12.5L, -175);
  wertebereich_oeffnen_kern(a);
  wertebereich_bestaetigen_kern(a);
  EXPECT_EQ(x.benutzer, 1);
  EXPECT_EQ(x.M, -10);
  EXPECT_EQ(x.m, -180);
}

TEST_F(wertebereich_kern, OhneBenutzerbereichBleibtAllesStehen) {
  // Cancel restores the opening's user range only where one is in force.
  achse_fixture ohne;
  const Twerteachse a = ohne.achse(A::nichols_grad, 0, -90, 0, -90);
  wertebereich_oeffnen_kern(a);
  ohne.M = 50;
  wertebereich_abbrechen_kern(a);
  EXPECT_EQ(ohne.M, 50);
  EXPECT_EQ(ohne.benutzer, 0);

  // "DIESE WERTE ÜBERNEHMEN": the time chart drops its range and both "entered" flags.
  achse_fixture z;
  z.benutzer = 1;
  z.max_ein = 1;
  z.min_ein = 1;
  wertebereich_rechnung_kern(z.achse(A::zeit, 0, 0, 0, 0));
  EXPECT_EQ(z.benutzer, 0);
  EXPECT_EQ(z.max_ein, 0);
  EXPECT_EQ(z.min_ein, 0);
  // A frequency axis clears its flag and its open flag together, and only while it has a user range.
  achse_fixture b;
  b.benutzer = 1;
  wertebereich_y1_offen = 0;
  wertebereich_y2_offen = 1;
  wertebereich_rechnung_kern(b.achse(A::bode_db, 0, 0, 0, 0));
  EXPECT_EQ(b.benutzer, 0);
  EXPECT_EQ(wertebereich_y2_offen, 0);
  achse_fixture c;
  wertebereich_y1_offen = 1;
  wertebereich_rechnung_kern(c.achse(A::ortskurve_im, 0, 0, 0, 0));
  EXPECT_EQ(c.benutzer, 0);
  EXPECT_EQ(wertebereich_y1_offen, 1);
}

TEST_F(wertebereich_kern, GitterschrittWaechstMitDemBenutzerbereich) {
  struct fall {
    extended schritt, spanne;
    int pixel;
    extended erwartet;
  };
  // coarsened by 10 until span / step <= pixel rows: 2E10 / 1.8E8 = 111 <= 220, 2E10 / 1.8E7 = 1111 > 220
  const fall faelle[] = {
      {180, 2E10L, 220, 1.8E8L}, {45, 300, 220, 45}, {50, 11000, 250, 50}, {50, 12600, 250, 500}, {1, 0, 250, 1},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(gitter_schritt_begrenzen(f.schritt, f.spanne, f.pixel), f.erwartet) << static_cast<double>(f.spanne);
}

// ---- Variable parameter ---------------------------------------------------------------------------------

TEST_F(wertebereich_kern, VarParUeberschriftUndFelder) {
  struct fall {
    Tbyte block, typ, parameter;
    const char* ueberschrift;
  };
  const fall faelle[] = {
      {5, 13, 2, "T1  IM  BLOCK  FÜHR-FI"}, {6, 5, 1, "Kr  IM  BLOCK  REGLER"}, {8, 13, 1, "Kp  IM  BLOCK  STR 2"},
      {2, 2, 1, "Kp  IM  BLOCK  STÖR 2"},   {14, 18, 9, "a0  IM  BLOCK  HIGL 4"},
  };
  for (const fall& f : faelle) {
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(f.block, f.typ);
    var_block = f.block;
    var_parameter = f.parameter;
    var_werte = {0.5L, -1, 0, 4E3L};
    const var_par_texte t = var_par_oeffnen_kern();
    EXPECT_EQ(t.ueberschrift, f.ueberschrift);
    EXPECT_EQ(t.felder[0], "5.000000000E-001");
    EXPECT_EQ(t.felder[1], "-1.000000000E+000");
    EXPECT_EQ(t.felder[2], "0.000000000E+000");
    EXPECT_EQ(t.felder[3], "4.000000000E+003");
    EXPECT_EQ(eingabe_alt[2], -1);
    EXPECT_EQ(eingabe_alt[4], 4E3L);
  }
}

TEST_F(wertebereich_kern, VarParRegelnJedesWertes) {
  const std::string N = " 1.00000E-0006";
  struct fall {
    const char* was;
    Tbyte typ, parameter;
    feld<extended, 1, 4> werte;
    int fehlt;  // the first failing value, 0 when all pass
    std::string meldung;
  };
  const fall faelle[] = {
      {"PI b gain 0 as value 3", 5, 1, {1, 2, 0, 4}, 3, "\rDER BETRAG DIESES PARAMETERS MUSS   >" + N + "   SEIN\r\r"},
      {"PI b gain at the threshold passes", 5, 1, {1E-6L, -1E-6L, 2, 4}, 0, ""},
      // Kp varied to 0 while Ki is 0: both of the PI's parameters would vanish in that curve
      {"PI b Kp to 0 with Ki 0", 5, 2, {1, 0, 2, 0.5L}, 2,
       "\r| Kp |  oder  | Ki |   MUSS    >= " + N + "    SEIN\r\r"},
      // GRAD 6: a0 varied to 0 while a1 … a6 are 0 leaves an all-zero denominator
      {"GRAD 6 a0 to 0", 18, 9, {1, 2, 3, 0}, 4,
       "\rWENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + N + "    SEIN\r\r"},
      {"PT2 c omega 0", 16, 2, {1, 0, -1, 2}, 2, "\rDER  WERT DIESES PARAMETERS MUSS   >0   SEIN\r\r"},
      {"PT1 time constant has no rule", 13, 2, {0, -1, 0, 1E10L}, 0, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    block_mit_vorgaben_setzen(6, f.typ);
    var_block = 6;
    var_parameter = f.parameter;
    var_werte = f.werte;
    meldungen.rekorder.leeren();
    EXPECT_EQ(var_par_pruefen_kern(), f.fehlt);
    if (f.fehlt == 0) EXPECT_TRUE(texte().empty());
    else EXPECT_EQ(texte(), std::vector<std::string>{f.meldung});
    // the block's own stored parameter is not touched by the check
    EXPECT_EQ(block_daten[6].par, typ_katalog[f.typ].vorpar);
  }
}

TEST_F(wertebereich_kern, VarParFelderSpeichernUndAbbruchStelltAlleVierHer) {
  var_block = 6;
  var_parameter = 1;
  var_werte = {1, 2, 3, 4};
  var_par_oeffnen_kern();
  const feld4_pruefung p = eingabe_pruefen_kern(Tfeld4::var2, "-7,5");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.text, " -7.500000000E+000");
  eingabe_pruefen_kern(Tfeld4::var4, "0");
  EXPECT_EQ(var_werte[2], -7.5L);
  EXPECT_EQ(var_werte[4], 0);
  var_par_zuruecksetzen();
  EXPECT_EQ(var_werte, (feld<extended, 1, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace zadov
