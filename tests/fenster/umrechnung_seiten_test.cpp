// The sum-form page and the result page of the conversions on Form6 as the user meets them: opening with the
// menu locked, cells taken only with Enter, refused cells and conversions, the result page, the ways back.
#include <QApplication>
#include <QLineEdit>

#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "plattform/qt/Meldungsfenster.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/umrechnung_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov::test {
namespace {

const std::vector<std::string> summenform = {menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH",
                                             "IN DER SUMMENFORM"};
const std::string null_zelle = "  0.000000000000";
const std::string eins_zelle = " +1.0000000000000E+000";
const std::string box_anfang = "IHRE LETZTE EINGABE  >";
const std::string box_ende = "<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r";

class umrechnung_seiten : public umrechnung_seite_test {
 protected:
  static void oeffnen() { seite_oeffnen(summenform, Form6->P_Summe); }
  static bool auf_dem_blockschaltbild() {
    return !Form6->ist_sichtbar() && bild_art == 0 && blockbild_aktiv == 1 && menue_frei();
  }
  // Types into a cell of a grid as the user does: the cell chosen, its text replaced key by key, then Enter.
  static void eingeben(tabelle& g, int zeile, const std::string& text, bool enter = true) {
    zelle_eingeben(g, 1, zeile, text, enter);
  }
  // What the page holds: the texts of both grids' value columns and the coefficients 0..20.
  struct tabelle_stand {
    std::vector<std::string> zellen;
    std::vector<extended> werte;
    bool operator==(const tabelle_stand&) const = default;
  };
  static tabelle_stand stand() {
    tabelle_stand s;
    for (int i = 0; i <= 20; ++i) {
      s.zellen.push_back(Form6->SG_Summe_Z->zelle(1, i));
      s.zellen.push_back(Form6->SG_Summe_N->zelle(1, i));
      s.werte.push_back(zaehler_koeffizienten[i]);
      s.werte.push_back(nenner_koeffizienten[i]);
    }
    return s;
  }
  static text_eintrag form6_text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e;
    return {x, y, "", 0xFFFFFFFFu};
  }
};

}  // namespace

TEST_F(umrechnung_seiten, OeffnetMitGesperrtemMenueUndFVonNullDurchEins) {
  zaehler_koeffizienten[3] = 7;  // an earlier conversion's entries are not kept
  oeffnen();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(Form6->titel(), "   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15");
  EXPECT_EQ(Form6->SG_Summe_Z->zelle(0, 0), " Z[00] = ");
  EXPECT_EQ(Form6->SG_Summe_N->zelle(0, 20), " N[20] = ");
  for (int i = 0; i <= 20; ++i) {
    EXPECT_EQ(Form6->SG_Summe_Z->zelle(1, i), null_zelle) << i;
    EXPECT_EQ(Form6->SG_Summe_N->zelle(1, i), i == 0 ? eins_zelle : null_zelle) << i;
  }
  EXPECT_EQ(zaehler_koeffizienten[3], 0);
  EXPECT_EQ(nenner_koeffizienten[0], 1);
  EXPECT_EQ(Form6->SG_Summe_Z->zeile(), 0);
  EXPECT_TRUE(Form6->SG_Summe_Z->hasFocus() || Form6->SG_Summe_Z->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(Form6->L_sueber->text(), "EINGABE DER BILDFUNKTION  F ( s )  IN DER SUMMEN - FORM");
  EXPECT_EQ(Form6->L_s_enter->text(), "JEDE EINGABE MUSS MIT DER  E N T E R - TASTE ÜBERNOMMEN WERDEN !");
  EXPECT_EQ(Form6->B_summ_rechnen->titel(), "UMRECHNEN UND ANZEIGEN");
  EXPECT_EQ(Form6->B_summ_abbrechen->titel(), "EINGABE ABBRECHEN");
  bild_speichern(*Form6, "summenform_seite");

  steuer_klicken(Form6->B_summ_abbrechen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(Form6->P_Summe->ist_sichtbar());
}

TEST_F(umrechnung_seiten, ZellenNurMitEnterDannErgebnisseiteUndZurueck) {
  oeffnen();
  TForm6& f = *Form6;
  // Typed without Enter and left: not taken.
  eingeben(*f.SG_Summe_Z, 0, "5", false);
  f.SG_Summe_Z->zelle_waehlen(1, 3);
  ereignisse_verarbeiten();
  EXPECT_EQ(zaehler_koeffizienten[0], 0);
  // With Enter: stored, shown in the grid's form, the cursor on the next row.
  eingeben(*f.SG_Summe_Z, 0, "2");
  EXPECT_EQ(zaehler_koeffizienten[0], 2);
  EXPECT_EQ(f.SG_Summe_Z->zeile(), 1);
  EXPECT_EQ(f.SG_Summe_Z->zelle(1, 0), " +2.0000000000000E+000");
  EXPECT_EQ(f.SG_Summe_Z->zelle(1, 3), null_zelle);  // the text typed without Enter is gone with the redraw
  eingeben(*f.SG_Summe_N, 1, "1,5");
  EXPECT_EQ(nenner_koeffizienten[1], 1.5L);
  EXPECT_EQ(f.SG_Summe_N->zelle(1, 1), " +1.5000000000000E+000");
  // Enter on row 20 stores and stays on row 20.
  eingeben(*f.SG_Summe_N, 20, "0");
  EXPECT_EQ(f.SG_Summe_N->zeile(), 20);
  EXPECT_TRUE(meldungs_texte().empty());

  // F(s) = 2/(1.5 s + 1) = (4/3)/(s + 2/3): f(t) = (4/3)·e^(−2t/3).
  steuer_klicken(f.B_summ_rechnen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(f.P_Summe->ist_sichtbar());
  EXPECT_TRUE(f.ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(f.titel(), "UMRECHNUNGEN IM PROGRAMM    Z A D O V ");
  EXPECT_EQ(f.B_zurueck->geometry().topLeft(), QPoint(234, 670));
  EXPECT_TRUE(f.B_zurueck->ist_sichtbar());
  EXPECT_EQ(form6_text_bei(28, 35).text, "SUMMEN-FORM  F(s)");
  EXPECT_EQ(form6_text_bei(30, 85).text, " 0 :   +2.00000E+000");
  EXPECT_EQ(form6_text_bei(30, 402).text, " 1 :   +1.50000E+000");
  EXPECT_EQ(form6_text_bei(195, 360).text, "        POLSTELLEN    Qn = 1.50000E+000");
  EXPECT_EQ(form6_text_bei(230, 402).text, "-6.66667E-001");
  EXPECT_EQ(form6_text_bei(540, 97).text, " 1.33333E+000");
  EXPECT_EQ(form6_text_bei(750, 97).text, "-6.66667E-001");
  EXPECT_EQ(form6_text_bei(490, 402).text, " 1.33333E+000 · t^0 · EXP ( -6.66667E-001 · t )");
  EXPECT_EQ(form6_text_bei(490, 377).text, " SUMMANDEN  DER  RÜCKTRANSFORMIERTEN ZEITFUNKTION  f ( t )");
  // The four boxes in the coloured scheme of the start: three yellow, the time box aqua, framed in black.
  ASSERT_EQ(anzeige_farbig, 1);
  const leinwand& c = f.zeichenflaeche();
  EXPECT_EQ(c.pixel(100, 300), farbton_gelb);
  EXPECT_EQ(c.pixel(300, 300), farbton_gelb);
  EXPECT_EQ(c.pixel(700, 300), farbton_gelb);
  EXPECT_EQ(c.pixel(700, 600), farbton_aqua);
  EXPECT_EQ(c.pixel(20, 200), farbton_schwarz);
  EXPECT_EQ(c.pixel(165, 200), f.farbe());  // between the boxes: the window
  bild_speichern(f, "umrechnung_ergebnis");

  steuer_klicken(f.B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

TEST_F(umrechnung_seiten, FeindlicheZellenGebenDenKastenIhresFeldesUndLassenDieTabelle) {
  oeffnen();
  TForm6& f = *Form6;
  eingeben(*f.SG_Summe_Z, 0, "3");
  eingeben(*f.SG_Summe_N, 1, "-4");
  struct fall {
    bool nenner;
    int zeile;
    std::string ein, zitat;
  };
  const fall faelle[] = {{false, 2, "abc", "abc"}, {true, 2, "1E5000", "1E5000"}, {false, 5, "inf", "inf"},
                         {true, 0, "0x10", "0x10"}, {false, 1, "", ""},           {true, 3, "1,5,0", "1.5.0"},
                         {false, 4, "1.1E99", "1.1E99"}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(">" + c.ein + "<");
    tabelle& g = c.nenner ? *f.SG_Summe_N : *f.SG_Summe_Z;
    tabelle_stand vorher = stand();
    rekorder().leeren();
    eingeben(g, c.zeile, c.ein);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{box_anfang + c.zitat + box_ende});
    // The cell keeps what was typed and the cursor stays; nothing else changed.
    EXPECT_EQ(g.zelle(1, c.zeile), c.zitat);
    EXPECT_EQ(g.zeile(), c.zeile);
    tabelle_stand nachher = stand();
    const std::size_t stelle = static_cast<std::size_t>(2 * c.zeile + (c.nenner ? 1 : 0));
    nachher.zellen[stelle] = vorher.zellen[stelle];
    EXPECT_TRUE(nachher == vorher);
    // The page's redraw restores the stored value.
    summen_tabelle_anzeigen();
  }
  EXPECT_EQ(zaehler_koeffizienten[0], 3);
  EXPECT_EQ(nenner_koeffizienten[1], -4);
  EXPECT_EQ(f.SG_Summe_N->zelle(1, 1), " -4.0000000000000E+000");
}

TEST_F(umrechnung_seiten, NachDemEchtenFehlerkastenWirdInDieZelleWeitergetippt) {
  // The real box takes the focus and the grid's editor closes behind it; the cell gets it back, open for typing.
  oeffnen();
  tabelle& g = *Form6->SG_Summe_Z;
  qt_meldungs_dienst dialoge;
  meldungs_dienst_setzen(&dialoge);
  gesehener_dialog gesehen;
  eingeben(g, 4, "abc", false);
  // Answered from the box's own event loop, so armed right before the Enter that opens it.
  dialog_spaeter_beantworten("OK", &gesehen);
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  meldungs_dienst_setzen(&rekorder());
  EXPECT_TRUE(gesehen.gefunden);
  EXPECT_NE(gesehen.text.find(">abc<"), std::string::npos) << gesehen.text;
  ASSERT_NE(g.editor(), nullptr);
  EXPECT_EQ(g.zeile(), 4);
  EXPECT_EQ(g.editor()->text().toStdString(), "abc");
  taste_druecken(Qt::Key_Backspace);
  taste_druecken(Qt::Key_Backspace);
  taste_druecken(Qt::Key_Backspace);
  taste_druecken(Qt::Key_7, "7");
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(zaehler_koeffizienten[4], 7);
}

TEST_F(umrechnung_seiten, AbgelehnteUmrechnungenLassenDieSeiteOffenUndDieTabelleStehen) {
  oeffnen();
  TForm6& f = *Form6;
  const auto umrechnen = [&] {
    rekorder().leeren();
    steuer_klicken(f.B_summ_rechnen);
    ereignisse_verarbeiten();
  };
  // Right after opening: Z = 0.
  tabelle_stand vorher = stand();
  umrechnen();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Wenigstens einer der   Z Ä H L E R - KOEFFIZIENTEN\r\r"
                                                       "muss betragsmäßig  > 1.00000E-100  sein !\r\r"});
  EXPECT_TRUE(f.P_Summe->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(f.SG_Summe_Z->zeile(), 0);
  EXPECT_TRUE(stand() == vorher);

  // Z = s + 1 over N = s + 2: the degrees are refused, the focus on row 1 of the numerator grid.
  eingeben(*f.SG_Summe_Z, 0, "1");
  eingeben(*f.SG_Summe_Z, 1, "1");
  eingeben(*f.SG_Summe_N, 0, "2");
  eingeben(*f.SG_Summe_N, 1, "1");
  vorher = stand();
  umrechnen();
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 1 ]\r\r"
                                     "                      muss kleiner sein als\r\r"
                                     "der Grad des NENNER-POLYNOMS [ hier nn = 1 ] !\r"});
  EXPECT_EQ(f.SG_Summe_Z->zeile(), 1);
  EXPECT_TRUE(f.SG_Summe_Z->hasFocus() || f.SG_Summe_Z->isAncestorOf(QApplication::focusWidget()));
  EXPECT_TRUE(stand() == vorher);

  // N = (s + 1)^6 over Z = 1: a six-fold pole, which the product form cannot hold; the page stays as typed.
  eingeben(*f.SG_Summe_Z, 1, "0");
  const char* binom6[] = {"1", "6", "15", "20", "15", "6", "1"};
  for (int i = 0; i <= 6; ++i) eingeben(*f.SG_Summe_N, i, binom6[i]);
  vorher = stand();
  umrechnen();
  const std::vector<std::string> t = meldungs_texte();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], "Eine POLSTELLE mit der VIELFACHHEIT  6   ist NICHT ZULÄSSIG !\r\r");
  EXPECT_TRUE(f.P_Summe->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_FALSE(sanduhr_an());
  EXPECT_TRUE(stand() == vorher);

  steuer_klicken(f.B_summ_abbrechen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

// Typed as a user types, straight into the cell the cursor has moved to: the shown zero is replaced, not
// added to.
TEST_F(umrechnung_seiten, TippenErsetztDieNullDerNaechstenZeile) {
  oeffnen();
  eingeben(*Form6->SG_Summe_N, 0, "2");
  ASSERT_EQ(Form6->SG_Summe_N->zeile(), 1);
  taste_druecken(Qt::Key_5, "5");
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(nenner_koeffizienten[1], 5);
  EXPECT_TRUE(meldungs_texte().empty());
}

// The exact decimals of (1 + 65.3 s)^3 and of (1 + 99.1 s)^5, typed into the grids: each cell read as typed, so
// the result page shows the triple and the fivefold pole -1/T, with no box.
TEST_F(umrechnung_seiten, GetippteDezimalenGebenDenMehrfachenPol) {
  struct fall {
    std::vector<std::string> nenner;
    std::string pol, vielfach;
  };
  const fall faelle[] = {
      {{"1", "195.9", "12792.27", "278445.077"}, "-1.53139E-002", "3"},
      {{"1", "495.5", "98208.1", "9732422.71", "482241545.2805", "9558027427.45951"}, "-1.00908E-002", "5"}};
  for (const fall& c : faelle) {
    oeffnen();
    TForm6& f = *Form6;
    eingeben(*f.SG_Summe_Z, 0, "1");
    for (std::size_t i = 0; i < c.nenner.size(); ++i) eingeben(*f.SG_Summe_N, static_cast<int>(i), c.nenner[i]);
    steuer_klicken(f.B_summ_rechnen);
    ereignisse_verarbeiten();
    EXPECT_TRUE(meldungs_texte().empty()) << c.pol;
    EXPECT_EQ(form6_text_bei(230, 402).text, c.pol);
    EXPECT_EQ(form6_text_bei(420, 402).text, c.vielfach);
    EXPECT_EQ(form6_text_bei(420, 414).text, "") << "a second pole";
    steuer_klicken(f.B_zurueck);
    ereignisse_verarbeiten();
    rekorder().leeren();
  }
}

TEST_F(umrechnung_seiten, KlickInsHauptfensterGibtDasMenueFrei) {
  oeffnen();
  ASSERT_TRUE(menue_gesperrt());
  Form1->nach_vorne();
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(Form6->P_Summe->ist_sichtbar());
  // The page waits no more: a later return to the block diagram leaves a locked menu alone.
  menue_sperren();
  blockschaltbild_zeichnen();
  EXPECT_TRUE(menue_gesperrt());
  menue_freigeben();
}

}  // namespace zadov::test
