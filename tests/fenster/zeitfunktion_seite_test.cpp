// The time-function page of the conversions on Form6 as the user meets it: opening from the menu, a type per
// row, cells taken only with Enter and checked, hostile cells, the question about KONST 0, refused transforms
// that leave the table as typed, the result page.
#include <QApplication>
#include <QLineEdit>

#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "modell/Urechne_antworten.h"
#include "plattform/qt/Meldungsfenster.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/umrechnung_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov::test {
namespace {

const std::vector<std::string> zeitfunktion = {menue_pfade::umrechnungen, "AUS DER ZEITFUNKTION"};
const std::string erst_typ =
    "Sie können erst dann einen Wert eingeben, wenn Sie\r\r    den Typ für diese Zeile ausgewählt haben !\r";

std::string kasten(const std::string& zitat, const std::string& bereich) {
  return "IHRE LETZTE EINGABE  >" + zitat + "<  IST KEINE ZULÄSSIGE \r\r" + bereich + "\r\r";
}
const std::string reell = "GLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99";
const std::string winkel = "GLEITKOMMA-ZAHL IM BEREICH  -360.000 ... +360.000";
const std::string potenz = "GANZE ZAHL IM BEREICH  0 ... 4";

class zeitfunktion_seite : public umrechnung_seite_test {
 protected:
  static void oeffnen() { seite_oeffnen(zeitfunktion, Form6->P_Zeit); }
  static bool auf_dem_blockschaltbild() { return menue_frei() && !Form6->ist_sichtbar() && blockbild_aktiv == 1; }
  static tabelle& gitter() { return *Form6->SG_Zeit; }
  // Types into a cell as the user does: the cell chosen, its text replaced key by key, then Enter.
  static void eingeben(int spalte, int zeile, const std::string& text, bool enter = true) {
    zelle_eingeben(gitter(), spalte, zeile, text, enter);
  }
  static void typ_waehlen(int zeile, int typ) {
    ASSERT_TRUE(radio_klicken(*Form6->RGz[zeile], typ - 1));
    ereignisse_verarbeiten();
  }
  // A whole row typed cell by cell, as far as its type uses the columns.
  static void zeile_eingeben(int n, int typ, const std::vector<std::string>& werte) {
    typ_waehlen(n, typ);
    for (std::size_t c = 0; c < werte.size(); ++c) eingeben(static_cast<int>(c) + 1, n, werte[c]);
  }
  // What the page holds: every cell of columns 1..5, the five arrays and the types.
  struct seiten_stand {
    std::vector<std::string> zellen;
    std::vector<extended> werte;
    std::vector<int> typen;
    bool operator==(const seiten_stand&) const = default;
  };
  static seiten_stand stand() {
    seiten_stand s;
    for (int n = 1; n <= 20; ++n) {
      for (int c = 1; c <= 5; ++c) s.zellen.push_back(gitter().zelle(c, n));
      for (extended w : {zeit_konst[n], extended(zeit_potenz[n]), zeit_alpha[n], zeit_beta[n], zeit_phi[n]})
        s.werte.push_back(w);
      s.typen.push_back(Form6->RGz[n]->index());
    }
    return s;
  }
  static std::vector<std::string> zeile_texte(int n) {
    std::vector<std::string> t;
    for (int c = 1; c <= 5; ++c) t.push_back(gitter().zelle(c, n));
    return t;
  }
  static std::string form6_text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e.text;
    return "";
  }
  void umrechnen() {
    steuer_klicken(Form6->B_zeit_rechnen);
    ereignisse_verarbeiten();
  }
};

}  // namespace

TEST_F(zeitfunktion_seite, OeffnetLeerMitGesperrtemMenueUndVerlangtErstDenTyp) {
  zeit_konst[3] = 7;  // an earlier opening's entries are not kept
  oeffnen();
  TForm6& f = *Form6;
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_FALSE(f.P_Summe->ist_sichtbar());
  EXPECT_EQ(f.titel(), "   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15");
  EXPECT_EQ(gitter().zelle(0, 0), "Lfd. Nr.");
  EXPECT_EQ(gitter().zelle(5, 0), "   PHI / °");
  EXPECT_EQ(gitter().zelle(0, 9), "     9");
  EXPECT_EQ(gitter().zelle(0, 10), "    10");
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(f.RGz[n]->index(), -1) << n;
    EXPECT_EQ(zeile_texte(n), std::vector<std::string>(5, "")) << n;
    EXPECT_EQ(zeit_konst[n], 0);
    EXPECT_EQ(zeit_phi[n], 90);
  }
  EXPECT_EQ(f.L_zueber->text(),
            "EINGABE DER ZEITFUNKTION   f(t) = f1(t) + f2(t) + ... + fx(t) + ... + f20(t)  ZUR UMRECHNUNG IN DIE "
            "BILDFUNKTION  F(s)");
  EXPECT_EQ(f.L_z_enter2->text(), "DER  E N T E R - TASTE");
  EXPECT_EQ(f.B_zeit_rechnen->titel(), "UMRECHNEN UND ANZEIGEN");
  EXPECT_EQ(f.P_typwahl->geometry().topLeft(), QPoint(608, 162));
  // At the grid's pitch: 180 + 22 · 19, beside row 20 (160 + 22 · 20 = 600 .. 621).
  EXPECT_EQ(f.RGz[20]->geometry().top(), 598);
  bild_speichern(f, "zeitfunktion_seite");

  // A value in a row without a type: the box, the cell emptied, nothing stored.
  eingeben(1, 4, "3");
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{erst_typ});
  EXPECT_EQ(gitter().zelle(1, 4), "");
  EXPECT_EQ(zeit_konst[4], 0);

  steuer_klicken(f.B_zeit_abbrechen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(f.P_Zeit->ist_sichtbar());
}

TEST_F(zeitfunktion_seite, ZellenMitEnterDerCursorFolgtDemTypUndDieTypenSetzenIhreWerte) {
  oeffnen();
  typ_waehlen(5, 1);
  EXPECT_EQ(zeile_texte(5), (std::vector<std::string>{"  0.0000000000", "   0", "  0.0000000000",
                                                       "   0.0000000000", "    90.000"}));
  EXPECT_EQ(gitter().zeile(), 5);
  EXPECT_EQ(gitter().spalte(), 1);
  // Typed without Enter and left: not taken.
  eingeben(1, 5, "9", false);
  gitter().zelle_waehlen(3, 7);
  ereignisse_verarbeiten();
  EXPECT_EQ(zeit_konst[5], 0);
  // A type-1 row walks through all five columns, then to the next row.
  struct schritt {
    int spalte;
    std::string ein;
    int nach_spalte, nach_zeile;
  };
  for (const schritt& s : {schritt{1, "2", 2, 5}, schritt{2, "-0", 3, 5}, schritt{3, "-1", 4, 5},
                           schritt{4, "-0,5", 5, 5}, schritt{5, "30", 1, 6}}) {
    SCOPED_TRACE(s.ein);
    eingeben(s.spalte, 5, s.ein);
    EXPECT_EQ(gitter().spalte(), s.nach_spalte);
    EXPECT_EQ(gitter().zeile(), s.nach_zeile);
  }
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(zeile_texte(5), (std::vector<std::string>{"+2.00000000000E+000", "   0", " -1.00000000000E+000",
                                                       "  5.00000000000E-001", "    30.000"}));
  EXPECT_EQ(zeit_beta[5], -0.5L);  // shown without its sign, kept with it
  zeile_eingeben(6, 2, {"-1,25E-3", "4", "0.5"});
  bild_speichern(*Form6, "zeitfunktion_zeilen");

  // Type 3 uses KONST and N: ALPHA typed there is stored, set back to 0 by the redraw, the cursor on row 8.
  typ_waehlen(7, 3);
  eingeben(3, 7, "5");
  EXPECT_EQ(zeit_alpha[7], 0);
  EXPECT_EQ(gitter().zelle(3, 7), "  0.0000000000");
  EXPECT_EQ(gitter().zelle(5, 7), "    90.000");
  EXPECT_EQ(gitter().zeile(), 8);
  EXPECT_EQ(gitter().spalte(), 1);
  // Type 4: N typed as 3 shows 0.
  typ_waehlen(8, 4);
  eingeben(2, 8, "3");
  EXPECT_EQ(zeit_potenz[8], 0);
  EXPECT_EQ(gitter().zelle(2, 8), "   0");
  // The last used column of row 20 leaves the cursor on row 20, column 1.
  typ_waehlen(20, 2);
  eingeben(3, 20, "-2");
  EXPECT_EQ(gitter().zeile(), 20);
  EXPECT_EQ(gitter().spalte(), 1);
  // A new type choice empties the row, values and cells alike.
  typ_waehlen(5, 2);
  EXPECT_EQ(zeit_konst[5], 0);
  EXPECT_EQ(zeit_alpha[5], 0);
  EXPECT_EQ(gitter().zelle(1, 5), "  0.0000000000");
  EXPECT_TRUE(meldungs_texte().empty());
}

// Typed as a user types, straight into the cell the cursor has moved to: the shown text is replaced, not
// added to (the redraw after Enter rewrites that cell too, and it stays selected).
TEST_F(zeitfunktion_seite, TippenErsetztDenTextDerNaechstenZelle) {
  oeffnen();
  typ_waehlen(1, 1);
  for (const char* wert : {"5", "0", "-1", "2", "30"}) {
    for (const char* z = wert; *z != 0; ++z) {
      const char c = *z;
      taste_druecken(c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0') : Qt::Key_Minus, std::string(1, c));
    }
    taste_druecken(Qt::Key_Return);
  }
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(zeit_konst[1], 5);
  EXPECT_EQ(zeit_potenz[1], 0);
  EXPECT_EQ(zeit_alpha[1], -1);
  EXPECT_EQ(zeit_beta[1], 2);
  EXPECT_EQ(zeit_phi[1], 30);
}

TEST_F(zeitfunktion_seite, FeindlicheZellenGebenDenKastenIhresFeldesUndLassenDieTabelle) {
  oeffnen();
  zeile_eingeben(2, 1, {"3", "1", "-2", "4", "45"});
  struct fall {
    int spalte;
    std::string ein, zitat, bereich;
  };
  const fall faelle[] = {
      {2, "-1", "-1", potenz},        {2, "1.5", "1.5", potenz},         {2, "5", "5", potenz},
      {2, "", "", potenz},            {5, "400", "400", winkel},         {5, "360,5", "360.5", winkel},
      {3, "1E5000", "1E5000", reell}, {1, "", "", reell},                {4, "1,5,0", "1.5.0", reell},
      {1, "inf", "inf", reell},       {3, "1.1E99", "1.1E99", reell},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(">" + c.ein + "<");
    const seiten_stand vorher = stand();
    rekorder().leeren();
    eingeben(c.spalte, 2, c.ein);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{kasten(c.zitat, c.bereich)});
    // The cell keeps what was typed (commas as points), the cursor stays, nothing else changed.
    EXPECT_EQ(gitter().zelle(c.spalte, 2), c.zitat);
    EXPECT_EQ(gitter().zeile(), 2);
    EXPECT_EQ(gitter().spalte(), c.spalte);
    seiten_stand nachher = stand();
    const std::size_t stelle = static_cast<std::size_t>(5 + c.spalte - 1);
    nachher.zellen[stelle] = vorher.zellen[stelle];
    EXPECT_TRUE(nachher == vorher);
    zeit_tabelle_anzeigen();
  }
  EXPECT_EQ(zeile_texte(2), (std::vector<std::string>{"+3.00000000000E+000", "   1", " -2.00000000000E+000",
                                                       "  4.00000000000E+000", "    45.000"}));
  // The limits themselves are taken.
  eingeben(5, 2, "-360");
  eingeben(2, 2, "4");
  eingeben(1, 2, "1E+99");
  EXPECT_EQ(zeit_phi[2], -360);
  EXPECT_EQ(zeit_potenz[2], 4);
  EXPECT_EQ(zeit_konst[2], 1e99L);
}

TEST_F(zeitfunktion_seite, NachDemEchtenFehlerkastenWirdInDieZelleWeitergetippt) {
  // The real box takes the focus and the grid's editor closes behind it; the cell gets it back, open for typing.
  oeffnen();
  typ_waehlen(3, 1);
  qt_meldungs_dienst dialoge;
  meldungs_dienst_setzen(&dialoge);
  gesehener_dialog gesehen;
  eingeben(5, 3, "400", false);
  dialog_spaeter_beantworten("OK", &gesehen);
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  meldungs_dienst_setzen(&rekorder());
  EXPECT_TRUE(gesehen.gefunden);
  EXPECT_NE(gesehen.text.find(">400<"), std::string::npos) << gesehen.text;
  ASSERT_NE(gitter().editor(), nullptr);
  EXPECT_EQ(gitter().zeile(), 3);
  EXPECT_EQ(gitter().spalte(), 5);
  EXPECT_EQ(gitter().editor()->text().toStdString(), "400");
  for (int i = 0; i < 3; ++i) taste_druecken(Qt::Key_Backspace);
  taste_druecken(Qt::Key_4, "4");
  taste_druecken(Qt::Key_Return);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(zeit_phi[3], 4);
}

TEST_F(zeitfunktion_seite, UmrechnungBisZurErgebnisseite) {
  oeffnen();
  // 5·e^−t·sin(2t + 30°): F(s) = (2.5 s + 2.5 + 5√3)/(s² + 2s + 5), back as the same summand.
  zeile_eingeben(1, 1, {"5", "0", "-1", "2", "30"});
  umrechnen();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form6->P_Zeit->ist_sichtbar());
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(Form6->titel(), "UMRECHNUNGEN IM PROGRAMM    Z A D O V ");
  EXPECT_EQ(form6_text_bei(30, 85), " 0 :   +1.11603E+001");
  EXPECT_EQ(form6_text_bei(30, 97), " 1 :   +2.50000E+000");
  EXPECT_EQ(form6_text_bei(30, 414), " 2 :   +1.00000E+000");
  EXPECT_EQ(form6_text_bei(490, 402),
            " 5.00000E+000 · t^0 · EXP ( -1.00000E+000 · t ) · SIN ( 2.00000E+000 · t +  30.000 ° )");
  bild_speichern(*Form6, "zeitfunktion_ergebnis");
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());

  // The reduced form: type 1 with BETA 0 and PHI 30, 4·t²·e^−3t·sin 30° = 2t²·e^−3t, gives 4/(s + 3)³.
  oeffnen();
  zeile_eingeben(1, 1, {"4", "2", "-3", "0", "30"});
  umrechnen();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form6->P_Zeit->ist_sichtbar());
  EXPECT_EQ(form6_text_bei(30, 85), " 0 :   +4.00000E+000");
  EXPECT_EQ(form6_text_bei(30, 390), " 0 :   +2.70000E+001");
  EXPECT_EQ(form6_text_bei(30, 426), " 3 :   +1.00000E+000");
  EXPECT_EQ(form6_text_bei(490, 402), " 2.00000E+000 · t^2 · EXP ( -3.00000E+000 · t )");
}

TEST_F(zeitfunktion_seite, KonstNullFragtUndAbgelehnteUmrechnungLaesstDieTabelle) {
  oeffnen();
  TForm6& f = *Form6;
  // An empty table is refused; the page stays.
  umrechnen();
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("IDENTISCH   N U L L"), std::string::npos);
  EXPECT_TRUE(f.P_Zeit->ist_sichtbar());

  // Row 3 typed with KONST 0 beside e^−2t in row 1. "Yes": the cursor on row 3, nothing computed.
  zeile_eingeben(1, 2, {"1", "0", "-2"});
  typ_waehlen(3, 4);
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  umrechnen();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{zeit_null_frage(3)});
  EXPECT_TRUE(f.P_Zeit->ist_sichtbar());
  EXPECT_EQ(gitter().zeile(), 3);
  EXPECT_EQ(gitter().spalte(), 1);

  // Eleven damped sines of distinct poles: nn = 22, refused with one box; the table stays as typed.
  for (int n = 1; n <= 11; ++n) zeile_eingeben(n, 1, {"1", "0", "-" + std::to_string(n), "1", "0"});
  const seiten_stand vorher = stand();
  rekorder().leeren();
  umrechnen();
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD !"
                                     "\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = 22 ]\r\r        darf maximal den "
                                     "Wert   20   annehmen !\r\r"});
  EXPECT_TRUE(f.P_Zeit->ist_sichtbar());
  EXPECT_FALSE(sanduhr_an());
  EXPECT_TRUE(stand() == vorher);
  EXPECT_EQ(gitter().zeile(), 1);
  EXPECT_EQ(gitter().spalte(), 1);

  // Row 11 emptied to KONST 0: "No" drops it, ten rows give nn = 20 and the result page.
  typ_waehlen(11, 1);
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  umrechnen();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{zeit_null_frage(11)});
  EXPECT_FALSE(f.P_Zeit->ist_sichtbar());
  EXPECT_EQ(polynom_grad(nenner_koeffizienten), 20);
}

// The page waits like the other pages of Form6: a return to the main window ends it and frees the menu.
TEST_F(zeitfunktion_seite, KlickInsHauptfensterBeendetDieSeite) {
  oeffnen();
  ASSERT_TRUE(menue_gesperrt());
  Form1->nach_vorne();
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(Form6->P_Zeit->ist_sichtbar());
}

}  // namespace zadov::test
