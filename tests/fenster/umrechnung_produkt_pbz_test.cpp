// The product-form and partial-fraction pages of the conversions on Form6 as the user meets them: opening
// from the menu, cells taken with Enter and the cursor's way through the grids, the row types, refused cells
// and refused conversions that leave the table as typed, the result page.
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/echte_boxen.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/umrechnung_seite_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/tippen.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov::test {
namespace {

const std::string box_anfang = "IHRE LETZTE EINGABE  >";
const std::string gleitkomma = "<  IST KEINE ZULÄSSIGE \r\rGLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99\r\r";
const std::string ganz_0_5 = "<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  0 ... 5\r\r";
const std::string ganz_1_5 = "<  IST KEINE ZULÄSSIGE \r\rGANZE ZAHL IM BEREICH  1 ... 5\r\r";
const std::string pbz_null = "  0.0000000000";

class umrechnung_produkt_pbz : public umrechnung_seite_test {
 protected:
  static void oeffnen(const char* punkt, panel* seite) {
    seite_oeffnen({menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", punkt}, seite);
  }
  static bool auf_dem_blockschaltbild() {
    return menue_frei() && !Form6->ist_sichtbar() && bild_art == 0 && blockbild_aktiv == 1;
  }
  // Types into a cell as the user does: the cell chosen, its text replaced key by key, then Enter.
  static void eingeben(tabelle& g, int spalte, int zeile, const std::string& text) {
    zelle_eingeben(g, spalte, zeile, text);
  }
  static bool beginnt(const std::string& text, const std::string& anfang) { return text.rfind(anfang, 0) == 0; }
  // The open editor of the grid's current cell shows the cell's text, all of it chosen, so that typing
  // replaces it.
  static bool ueberschreibbar(tabelle* g) {
    QLineEdit* e = g->editor();
    return e != nullptr && e->selectedText().toStdString() == g->zelle(g->spalte(), g->zeile()) &&
           !e->selectedText().isEmpty();
  }
  // After a first click into the filled cell (spalte, zeile): its text selected, so the first key replaces the
  // value; a second click places the cursor.
  static void erster_klick_ueberschreibt(tabelle& g, int spalte, int zeile) {
    EXPECT_TRUE(ueberschreibbar(&g)) << (g.editor() ? g.editor()->selectedText().toStdString() : "no editor");
    taste_druecken(Qt::Key_7, "7");
    EXPECT_EQ(g.zelle(spalte, zeile), "7");
    ASSERT_TRUE(zelle_klicken(g, spalte, zeile));
    ASSERT_NE(g.editor(), nullptr);
    EXPECT_TRUE(g.editor()->selectedText().isEmpty());
  }
  static bool hat_fokus(tabelle* g) { return g->hasFocus() || g->isAncestorOf(QApplication::focusWidget()); }
  static std::string text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e.text;
    return "<keiner>";
  }
  static std::vector<std::string> zellen(std::initializer_list<tabelle*> gitter) {
    std::vector<std::string> z;
    for (tabelle* g : gitter)
      for (int r = 0; r < g->zeilen(); ++r)
        for (int c = 1; c < g->spalten(); ++c) z.push_back(g->zelle(c, r));
    return z;
  }
  static std::vector<std::string> produkt_zellen() {
    TForm6& f = *Form6;
    return zellen({f.SG_zre, f.SG_zim, f.SG_zviel, f.SG_nre, f.SG_nim, f.SG_nviel});
  }
  // A pole entry typed in: RE, IM, multiplicity, each confirmed with Enter.
  static void pol_eingeben(int i, const std::string& re, const std::string& im, const std::string& m) {
    eingeben(*Form6->SG_nre, 1, i, re);
    eingeben(*Form6->SG_nim, 1, i - 1, im);
    eingeben(*Form6->SG_nviel, 1, i - 1, m);
  }
  static void typ_waehlen(int n, int typ) {
    ASSERT_TRUE(radio_klicken(*Form6->RG_pbz[n], typ - 1));
    ereignisse_verarbeiten();
  }
  static void pbz_zeile(int n, int typ, const std::vector<std::string>& werte) {
    typ_waehlen(n, typ);
    for (std::size_t k = 0; k < werte.size(); ++k) eingeben(*Form6->SG_pbz, static_cast<int>(k + 1), n, werte[k]);
  }
  void umrechnen(knopf* b, std::initializer_list<meldung_antwort> antworten = {}) {
    rekorder().leeren();
    rekorder().antworten(antworten);
    steuer_klicken(b);
    ereignisse_verarbeiten();
  }
};

}  // namespace

// ---- Product form ----------------------------------------------------------------------------------------

TEST_F(umrechnung_produkt_pbz, ProduktformOeffnetMitFVonEinsDurchEins) {
  konstante_qz = 5;  // an earlier opening's entries are not kept
  polstellen_vielfach[2] = 3;
  oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
  TForm6& f = *Form6;
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_FALSE(f.P_Summe->ist_sichtbar());
  EXPECT_EQ(f.titel(), "   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15");
  EXPECT_EQ(f.SG_zre->zelle(0, 0), "Konst.  Qz =");
  EXPECT_EQ(f.SG_zre->zelle(0, 9), "RE{so[09]}=");
  EXPECT_EQ(f.SG_nre->zelle(0, 20), "RE{sx[20]}=");
  EXPECT_EQ(f.SG_zim->zelle(0, 0), "IM{so[01]}= ±");
  EXPECT_EQ(f.SG_nviel->zelle(0, 19), "vx[20]=");
  EXPECT_EQ(f.SG_zre->zelle(1, 0), "+1.0000000000000E+000");
  EXPECT_EQ(f.SG_nre->zelle(1, 0), "+1.0000000000000E+000");
  EXPECT_EQ(f.SG_nre->zelle(1, 5), " 0.000000000000");
  EXPECT_EQ(f.SG_zim->zelle(1, 19), " 0.000000000000");
  EXPECT_EQ(f.SG_nviel->zelle(1, 1), " 0");
  EXPECT_EQ(konstante_qz, 1);
  EXPECT_EQ(polstellen_vielfach[2], 0);
  EXPECT_TRUE(hat_fokus(f.SG_zre));
  EXPECT_EQ(f.SG_zre->zeile(), 0);
  EXPECT_EQ(f.L_pueber->text(), "EINGABE DER BILDFUNKTION  F ( s )  IN DER PRODUKT - FORM");
  EXPECT_EQ(f.L_pfkt3->text(),
            "           Qn · ( s - RE{sx[01]} ± j·IM{sx[01]} )^vx[01] ... · ... · ( s - RE{sx[20]} ± "
            "j·IM{sx[20]} )^vx[20]");
  // Entries of 1..20 stand level with their real parts: row r of the imaginary grid beside row r + 1.
  EXPECT_EQ(f.SG_zim->geometry().top() - f.SG_zre->geometry().top(), 18);
  bild_speichern(f, "produktform_seite");

  // Right away: nz = nn = 0 is refused.
  umrechnen(f.B_prod_rechnen);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(beginnt(meldungs_texte()[0], "UNZULÄSSIGE GRADVERHÄLTNISSE !"));
  EXPECT_TRUE(hat_fokus(f.SG_zviel));
  EXPECT_EQ(f.SG_zviel->zeile(), 19);

  steuer_klicken(f.B_prod_abbrechen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  EXPECT_FALSE(f.P_Produkt->ist_sichtbar());
}

TEST_F(umrechnung_produkt_pbz, ProduktformEingabeUndErgebnisseite) {
  oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
  TForm6& f = *Form6;
  EXPECT_TRUE(ueberschreibbar(f.SG_zre));
  // The cursor's way: Qz → RE 1 → IM 1 → multiplicity 1 → RE 2, each cell ready to be typed over.
  eingeben(*f.SG_zre, 1, 0, "2");
  EXPECT_TRUE(hat_fokus(f.SG_zre));
  EXPECT_EQ(f.SG_zre->zeile(), 1);
  EXPECT_TRUE(ueberschreibbar(f.SG_zre));
  eingeben(*f.SG_zre, 1, 1, "-4");
  EXPECT_TRUE(hat_fokus(f.SG_zim));
  EXPECT_EQ(f.SG_zim->zeile(), 0);
  eingeben(*f.SG_zim, 1, 0, "-1");  // the magnitude: the pair −4 ± j
  EXPECT_TRUE(hat_fokus(f.SG_zviel));
  EXPECT_EQ(f.SG_zviel->zeile(), 0);
  EXPECT_TRUE(ueberschreibbar(f.SG_zviel));
  EXPECT_EQ(f.SG_zim->zelle(1, 0), " 1.0000000000000E+000");
  eingeben(*f.SG_zviel, 1, 0, "1");
  EXPECT_TRUE(hat_fokus(f.SG_zre));
  EXPECT_EQ(f.SG_zre->zeile(), 2);
  EXPECT_TRUE(ueberschreibbar(f.SG_zre));
  // Multiplicity of entry 20: stored, the cursor stays.
  eingeben(*f.SG_zviel, 1, 19, "0");
  EXPECT_EQ(f.SG_zviel->zeile(), 19);
  // 2((s + 4)² + 1) / ((s + 1)(s + 2)(s + 3)): N = s³ + 6s² + 11s + 6, Z = 2s² + 16s + 34.
  pol_eingeben(1, "-1", "0", "1");
  pol_eingeben(2, "-2", "0", "1");
  pol_eingeben(3, "-3", "0", "1");
  EXPECT_EQ(f.SG_nre->zelle(1, 3), "-3.0000000000000E+000");
  EXPECT_TRUE(meldungs_texte().empty());
  umrechnen(f.B_prod_rechnen);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(f.P_Produkt->ist_sichtbar());
  EXPECT_TRUE(f.ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(text_bei(30, 85), " 0 :   +3.40000E+001");
  EXPECT_EQ(text_bei(30, 97), " 1 :   +1.60000E+001");
  EXPECT_EQ(text_bei(30, 109), " 2 :   +2.00000E+000");
  EXPECT_EQ(text_bei(30, 390), " 0 :   +6.00000E+000");
  EXPECT_EQ(text_bei(30, 402), " 1 :   +1.10000E+001");
  EXPECT_EQ(text_bei(30, 414), " 2 :   +6.00000E+000");
  EXPECT_EQ(text_bei(30, 426), " 3 :   +1.00000E+000");
  // Residue at −1: 2·10/((1)(2)) = 10.
  EXPECT_EQ(text_bei(540, 97), " 1.00000E+001");
  steuer_klicken(f.B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
}

TEST_F(umrechnung_produkt_pbz, ProduktformFeindlicheEingaben) {
  oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
  TForm6& f = *Form6;
  pol_eingeben(1, "-1", "0", "2");
  struct fall {
    tabelle* g;
    int zeile;
    std::string ein, ende;
  };
  const fall faelle[] = {{f.SG_nviel, 2, "-1", ganz_0_5}, {f.SG_nviel, 2, "6", ganz_0_5},
                         {f.SG_zviel, 0, "2.5", ganz_0_5}, {f.SG_nviel, 0, "", ganz_0_5},
                         {f.SG_nre, 0, "1E5000", gleitkomma}, {f.SG_zim, 4, "1E5000", gleitkomma},
                         {f.SG_zre, 3, "", gleitkomma},      {f.SG_nre, 2, "--1", gleitkomma}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(">" + c.ein + "<");
    const std::vector<std::string> vorher = produkt_zellen();
    const Tvielfachheiten v = polstellen_vielfach;
    const extended qn = konstante_qn;
    rekorder().leeren();
    eingeben(*c.g, 1, c.zeile, c.ein);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{box_anfang + c.ein + c.ende});
    EXPECT_EQ(c.g->zelle(1, c.zeile), c.ein);
    EXPECT_EQ(c.g->zeile(), c.zeile);
    EXPECT_TRUE(hat_fokus(c.g));
    EXPECT_EQ(polstellen_vielfach, v);
    EXPECT_EQ(konstante_qn, qn);
    produkt_tabelle_anzeigen();
    EXPECT_EQ(produkt_zellen(), vorher);
  }

  // A triple pole in two entries: one message, no result page, the table as typed.
  pol_eingeben(1, "-1", "0", "3");
  pol_eingeben(2, "-1", "0", "3");
  const std::vector<std::string> vorher = produkt_zellen();
  umrechnen(f.B_prod_rechnen);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Eine POLSTELLE mit der VIELFACHHEIT  6   ist NICHT ZULÄSSIG !\r\r"});
  EXPECT_TRUE(f.P_Produkt->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_FALSE(sanduhr_an());
  EXPECT_EQ(produkt_zellen(), vorher);
}

TEST_F(umrechnung_produkt_pbz, ProduktformFragtNachEintragOhneVielfachheit) {
  oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
  TForm6& f = *Form6;
  pol_eingeben(1, "-1", "0", "1");
  eingeben(*f.SG_zre, 1, 3, "3");
  // No: back to the multiplicity of entry 3.
  umrechnen(f.B_prod_rechnen, {meldung_antwort::nein});
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(beginnt(meldungs_texte()[0], "Die Einträge in der Zeile Nr. 3 w"));
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  EXPECT_TRUE(f.P_Produkt->ist_sichtbar());
  EXPECT_TRUE(hat_fokus(f.SG_zviel));
  EXPECT_EQ(f.SG_zviel->zeile(), 2);
  // Yes: converted without it, F(s) = 1/(s + 1).
  umrechnen(f.B_prod_rechnen, {meldung_antwort::ja});
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_FALSE(f.P_Produkt->ist_sichtbar());
  EXPECT_EQ(text_bei(30, 85), " 0 :   +1.00000E+000");
  EXPECT_EQ(text_bei(30, 97), "<keiner>");
  EXPECT_EQ(text_bei(30, 402), " 1 :   +1.00000E+000");
}

// ---- Partial fractions -----------------------------------------------------------------------------------

TEST_F(umrechnung_produkt_pbz, TeilbruchseiteOeffnetOhneTypen) {
  pbz_kennwerte[4].k[1] = 9;
  oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
  TForm6& f = *Form6;
  tabelle& g = *f.SG_pbz;
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_FALSE(f.P_Produkt->ist_sichtbar());
  EXPECT_EQ(g.zelle(0, 0), "Lfd. Nr.");
  EXPECT_EQ(g.zelle(5, 0), "     KENNWERT 5");
  EXPECT_EQ(g.zelle(0, 9), "     9");
  EXPECT_EQ(g.zelle(0, 10), "    10");
  EXPECT_EQ(pbz_kennwerte[4].k[1], 0);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(f.RG_pbz[n]->index(), -1) << n;
    EXPECT_EQ(g.zelle(1, n), "") << n;
  }
  // At the grid's pitch: 199 + 22 · 19, beside row 20 (180 + 22 · 20 = 620 .. 641).
  EXPECT_EQ(f.RG_pbz[20]->geometry().top(), 617);
  EXPECT_EQ(f.L_pbz_enter2->text(), "DER  E N T E R - TASTE");

  // A value in a row without a type: the box, the cell emptied, nothing stored.
  eingeben(g, 2, 5, "7");
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Sie können erst dann einen Wert eingeben, wenn Sie\r\r    "
                                                       "den Typ für diese Zeile ausgewählt haben !\r"});
  EXPECT_EQ(g.zelle(2, 5), "");
  EXPECT_EQ(pbz_kennwerte[5].k[2], 0);

  // Type 2 for row 3: four zeros and the power, the cursor on its first cell.
  typ_waehlen(3, 2);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.zelle(k, 3), pbz_null) << k;
  EXPECT_EQ(g.zelle(5, 3), "   0");
  EXPECT_EQ(g.zeile(), 3);
  EXPECT_EQ(g.spalte(), 1);
  EXPECT_TRUE(hat_fokus(&g));
  // The cursor through the row: K = −2.5, K_imag, alpha, a negative beta shown with its sign, N = 2.
  EXPECT_TRUE(ueberschreibbar(&g));
  eingeben(g, 1, 3, "-2,5");
  EXPECT_EQ(g.spalte(), 2);
  EXPECT_TRUE(ueberschreibbar(&g));
  EXPECT_EQ(g.zelle(1, 3), "-2.50000000000E+000");
  eingeben(g, 4, 3, "-3");
  EXPECT_EQ(g.zelle(4, 3), "-3.00000000000E+000");
  EXPECT_EQ(pbz_kennwerte[3].k[4], -3);
  eingeben(g, 5, 3, "2");
  EXPECT_EQ(g.zelle(5, 3), "   2");
  EXPECT_EQ(g.zeile(), 4);
  EXPECT_EQ(g.spalte(), 1);
  // Type 1 in row 20: column 4 is not read; the last used column goes to column 1 of row 20.
  pbz_zeile(20, 1, {"1", "-1"});
  eingeben(g, 4, 20, "5");
  EXPECT_EQ(g.zelle(4, 20), "");
  EXPECT_EQ(pbz_kennwerte[20].k[4], 0);
  eingeben(g, 3, 20, "1");
  EXPECT_EQ(g.zeile(), 20);
  EXPECT_EQ(g.spalte(), 1);
  EXPECT_EQ(f.RG_pbz[3]->index(), 1);
  bild_speichern(f, "teilbruch_seite");
}

TEST_F(umrechnung_produkt_pbz, TeilbruecheErgebenIhreSummenform) {
  struct fall {
    const char* name;
    std::vector<std::pair<int, std::vector<std::string>>> zeilen;  // type, values
    std::vector<std::string> zaehler, nenner;                       // texts at (30, 85 + 12 i), (30, 390 + 12 i)
  };
  const fall faelle[] = {
      {"1/(s+1) + 2/(s+1)", {{1, {"1", "-1", "1"}}, {1, {"2", "-1", "1"}}}, {" 0 :   +3.00000E+000"},
       {" 0 :   +1.00000E+000", " 1 :   +1.00000E+000"}},
      {"type 3 with D = 0.25: (s + 3)/(s² + 3s + 2)", {{3, {"1", "3", "1", "3", "2"}}},
       {" 0 :   +3.00000E+000", " 1 :   +1.00000E+000"},
       {" 0 :   +2.00000E+000", " 1 :   +3.00000E+000", " 2 :   +1.00000E+000"}},
      {"a double pair: (2s² − 2)/(s² + 1)²", {{2, {"1", "0", "0", "1", "2"}}},
       {" 0 :   -2.00000E+000", " 1 :    0.0000", " 2 :   +2.00000E+000"},
       {" 0 :   +1.00000E+000", " 1 :    0.0000", " 2 :   +2.00000E+000", " 3 :    0.0000", " 4 :   +1.00000E+000"}},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
    int n = 0;
    for (const auto& [typ, werte] : c.zeilen) pbz_zeile(++n, typ, werte);
    umrechnen(Form6->B_pbz_rechnen);
    EXPECT_TRUE(meldungs_texte().empty());
    ASSERT_FALSE(Form6->P_pbz->ist_sichtbar());
    for (std::size_t i = 0; i < c.zaehler.size(); ++i) EXPECT_EQ(text_bei(30, 85 + 12 * int(i)), c.zaehler[i]);
    EXPECT_EQ(text_bei(30, 85 + 12 * int(c.zaehler.size())), "<keiner>");
    for (std::size_t i = 0; i < c.nenner.size(); ++i) EXPECT_EQ(text_bei(30, 390 + 12 * int(i)), c.nenner[i]);
    EXPECT_EQ(text_bei(30, 390 + 12 * int(c.nenner.size())), "<keiner>");
    steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
    EXPECT_TRUE(auf_dem_blockschaltbild());
  }
}

TEST_F(umrechnung_produkt_pbz, TypwechselLeertDieZeile) {
  oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
  TForm6& f = *Form6;
  // Row 1 typed as the pair 1/(s − j) + 1/(s + j), then made type 1: it shows zeros and holds zeros, so the
  // conversion asks about K = 0; answered No, the row is ignored and F(s) = 1/(s + 2).
  pbz_zeile(1, 2, {"1", "0", "0", "1", "1"});
  typ_waehlen(1, 1);
  EXPECT_EQ(f.SG_pbz->zelle(1, 1), pbz_null);
  EXPECT_EQ(f.SG_pbz->zelle(3, 1), "   0");
  EXPECT_EQ(f.SG_pbz->zelle(4, 1), "");
  pbz_zeile(2, 1, {"1", "-2", "1"});
  EXPECT_EQ(f.SG_pbz->zelle(1, 1), pbz_null);  // the redraw after an Enter shows the row as stored
  umrechnen(f.B_pbz_rechnen, {meldung_antwort::nein, meldung_antwort::nein});
  const std::vector<std::string> t = meldungs_texte();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_TRUE(beginnt(t[0], "IN DER ZEILE NR.  1  HAT   K   DEN WERT   N U L L !"));
  EXPECT_TRUE(beginnt(t[1], "IN DER ZEILE NR.  1  HAT   N   DEN WERT   N U L L !"));
  ASSERT_FALSE(f.P_pbz->ist_sichtbar());
  EXPECT_EQ(text_bei(30, 85), " 0 :   +1.00000E+000");
  EXPECT_EQ(text_bei(30, 390), " 0 :   +2.00000E+000");
  EXPECT_EQ(text_bei(30, 402), " 1 :   +1.00000E+000");
  EXPECT_EQ(text_bei(30, 414), "<keiner>");
}

TEST_F(umrechnung_produkt_pbz, TeilbruecheFeindlicheEingabenUndAbgelehnteRechnungen) {
  oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
  TForm6& f = *Form6;
  tabelle& g = *f.SG_pbz;
  pbz_zeile(1, 1, {"1", "-1", "1"});
  pbz_zeile(2, 2, {"1", "0", "-1", "2", "1"});
  struct fall {
    int spalte, zeile;
    std::string ein, ende;
  };
  const fall faelle[] = {{3, 1, "6", ganz_1_5},  {5, 2, "2.5", ganz_1_5},        {1, 1, "1E5000", gleitkomma},
                         {4, 2, "", gleitkomma}, {2, 2, "1.1E99", gleitkomma}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(">" + c.ein + "<");
    const std::vector<std::string> vorher = zellen({&g});
    const Tpbz_tabelle w = pbz_kennwerte;
    rekorder().leeren();
    eingeben(g, c.spalte, c.zeile, c.ein);
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{box_anfang + c.ein + c.ende});
    EXPECT_EQ(g.zelle(c.spalte, c.zeile), c.ein);
    EXPECT_EQ(g.zeile(), c.zeile);
    EXPECT_EQ(g.spalte(), c.spalte);
    EXPECT_EQ(pbz_kennwerte, w);
    pbz_tabelle_anzeigen();
    EXPECT_EQ(zellen({&g}), vorher);
  }

  // Twenty type-1 rows and a type-3 row with real roots in row 12: no free row for its second fraction.
  for (int n = 3; n <= 20; ++n) pbz_zeile(n, 1, {"1", std::to_string(-n), "1"});
  pbz_zeile(12, 3, {"1", "3", "1", "3", "2"});
  const std::vector<std::string> vorher = zellen({&g});
  const Tpbz_tabelle w = pbz_kennwerte;
  umrechnen(f.B_pbz_rechnen);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(beginnt(meldungs_texte()[0], "IN DER ZEILE NR.  12  HAT DER NENNER ZWEI REELLE POLSTELLEN."));
  EXPECT_TRUE(f.P_pbz->ist_sichtbar());
  EXPECT_FALSE(sanduhr_an());
  EXPECT_EQ(g.zeile(), 12);
  EXPECT_EQ(zellen({&g}), vorher);
  EXPECT_EQ(pbz_kennwerte, w);
  EXPECT_EQ(f.RG_pbz[12]->index(), 2);

  // Terms that cancel: F(s) = 0 is refused.
  steuer_klicken(f.B_pbz_abbrechen);
  ereignisse_verarbeiten();
  EXPECT_TRUE(auf_dem_blockschaltbild());
  oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
  pbz_zeile(1, 1, {"1", "-1", "1"});
  pbz_zeile(4, 1, {"-1", "-1", "1"});
  umrechnen(f.B_pbz_rechnen);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"DIE EINGEGEBENEN PARTIALBRÜCHE ERGEBEN DIE BILDFUNKTION   F "
                                                       "( s ) = 0 !\r\r    ES GIBT NICHTS UMZURECHNEN.\r\r"});
  EXPECT_TRUE(f.P_pbz->ist_sichtbar());
  EXPECT_EQ(g.zelle(1, 4), "-1.00000000000E+000");
}

}  // namespace zadov::test

namespace zadov::test {

TEST_F(umrechnung_produkt_pbz, KlickInsHauptfensterBeendetDieSeite) {
  // Each page waits like the other pages of Form6: the main window brought forward ends it and frees the menu.
  for (const auto& [punkt, seite] : {std::pair<const char*, panel*>{"IN DER PRODUKTFORM", Form6->P_Produkt},
                                     std::pair<const char*, panel*>{"ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz}}) {
    SCOPED_TRACE(punkt);
    oeffnen(punkt, seite);
    ASSERT_TRUE(menue_gesperrt());
    Form1->nach_vorne();
    ereignisse_verarbeiten();
    EXPECT_TRUE(auf_dem_blockschaltbild());
    EXPECT_FALSE(seite->ist_sichtbar());
  }
}

// The same entry rule in every conversion grid: a filled cell that a first click brings the focus to from
// elsewhere (another cell, another grid, the row's type, a button reached by Tab) shows its whole text selected,
// and the first key replaces the value; only a second click places the cursor.
TEST_F(umrechnung_produkt_pbz, ErsterKlickInGefuellteZelleMarkiertIhrenText) {
  struct fall {
    const char* name;
    const char* punkt;
    panel* TForm6::*seite;
    std::function<void()> fuellen;  // the cell filled by Enter and the focus taken elsewhere
    tabelle* TForm6::*gitter;
    int spalte, zeile;
  };
  const fall faelle[] = {
      {"Summe, aus der Nachbarzelle", "IN DER SUMMENFORM", &TForm6::P_Summe, [] { tippen_und_enter("2"); },
       &TForm6::SG_Summe_Z, 1, 0},
      {"Summe, aus dem Nennergitter", "IN DER SUMMENFORM", &TForm6::P_Summe,
       [] {
         tippen_und_enter("2");
         ASSERT_TRUE(zelle_klicken(*Form6->SG_Summe_N, 1, 3));
       },
       &TForm6::SG_Summe_Z, 1, 0},
      {"Produkt, aus dem Imaginärteil", "IN DER PRODUKTFORM", &TForm6::P_Produkt,
       [] {
         tippen_und_enter("3");
         tippen_und_enter("-1");
       },
       &TForm6::SG_zre, 1, 1},
      {"Teilbruch, aus der nächsten Zeile", "ALS PARTIAL-BRUCH-ZERLEGUNG", &TForm6::P_pbz,
       [] {
         typ_waehlen(1, 1);
         for (const char* w : {"2", "-1", "1"}) tippen_und_enter(w);
       },
       &TForm6::SG_pbz, 1, 1},
      {"Teilbruch, nach dem Typ der nächsten Zeile", "ALS PARTIAL-BRUCH-ZERLEGUNG", &TForm6::P_pbz,
       [] {
         typ_waehlen(1, 2);
         for (const char* w : {"2", "-1", "0.5", "3", "1"}) tippen_und_enter(w);
         typ_waehlen(2, 1);
       },
       &TForm6::SG_pbz, 4, 1},
      {"Teilbruch, von einem Knopf aus", "ALS PARTIAL-BRUCH-ZERLEGUNG", &TForm6::P_pbz,
       [] {
         typ_waehlen(20, 1);
         for (const char* w : {"2", "-1"}) tippen_und_enter(w);
         ASSERT_TRUE(tab_bis(Form6->B_pbz_abbrechen) || tab_bis(Form6->B_pbz_rechnen));
       },
       &TForm6::SG_pbz, 2, 20},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    oeffnen(c.punkt, Form6->*c.seite);
    ASSERT_NO_FATAL_FAILURE(c.fuellen());
    tabelle& g = *(Form6->*c.gitter);
    const std::string vorher = g.zelle(c.spalte, c.zeile);
    ASSERT_FALSE(vorher.empty());
    ASSERT_TRUE(zelle_klicken(g, c.spalte, c.zeile));
    EXPECT_EQ(g.spalte(), c.spalte);
    EXPECT_EQ(g.zeile(), c.zeile);
    ASSERT_NO_FATAL_FAILURE(erster_klick_ueberschreibt(g, c.spalte, c.zeile));
    form6_schliessen();
  }
}

// The same rule after a box: the box closes, the program puts the focus back on the cell the box was about
// (its text selected), and the window is active again only after that. The student's first click into that
// cell keeps its whole text selected, so the first key replaces the value, as in an edit after its box; only a
// second click places the cursor. The boxes are the program's own, over the window, answered as a student does.
TEST_F(umrechnung_produkt_pbz, ErsterKlickNachEinerBoxMarkiertDieZelle) {
  struct fall {
    const char* name;
    std::vector<std::string> pfad;
    panel* TForm6::*seite;
    std::function<void()> bis_zur_box;  // the row's type chosen and what brings the box
    meldung_antwort antwort;
    tabelle* TForm6::*gitter;
    int spalte, zeile;
  };
  const std::string bild = "AUS DER FUNKTION IM BILDBEREICH";
  const fall faelle[] = {
      {"Teilbruch, K null nach dem Umrechnen, Ja", {menue_pfade::umrechnungen, bild, "ALS PARTIAL-BRUCH-ZERLEGUNG"},
       &TForm6::P_pbz,
       [] {
         typ_waehlen(1, 1);
         steuer_klicken(Form6->B_pbz_rechnen);
       },
       meldung_antwort::ja, &TForm6::SG_pbz, 1, 1},
      {"Teilbruch, abgewiesene Eingabe", {menue_pfade::umrechnungen, bild, "ALS PARTIAL-BRUCH-ZERLEGUNG"},
       &TForm6::P_pbz,
       [] {
         typ_waehlen(2, 2);
         tippen_und_enter("1x");
       },
       meldung_antwort::ok, &TForm6::SG_pbz, 1, 2},
      {"Summe, abgewiesene Eingabe", {menue_pfade::umrechnungen, bild, "IN DER SUMMENFORM"}, &TForm6::P_Summe,
       [] { tippen_und_enter("1x"); }, meldung_antwort::ok, &TForm6::SG_Summe_Z, 1, 0},
      {"Produkt, abgewiesene Eingabe", {menue_pfade::umrechnungen, bild, "IN DER PRODUKTFORM"}, &TForm6::P_Produkt,
       [] { tippen_und_enter("1x"); }, meldung_antwort::ok, &TForm6::SG_zre, 1, 0},
      {"Zeitfunktion, abgewiesene Eingabe", {menue_pfade::umrechnungen, "AUS DER ZEITFUNKTION"}, &TForm6::P_Zeit,
       [] {
         ASSERT_TRUE(radio_klicken(*Form6->RGz[1], 0));
         ereignisse_verarbeiten();
         tippen_und_enter("1x");
       },
       meldung_antwort::ok, &TForm6::SG_Zeit, 1, 1},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    seite_oeffnen(c.pfad, Form6->*c.seite);
    tabelle& g = *(Form6->*c.gitter);
    {
      echte_boxen boxen(rekorder());
      rekorder().leeren();
      rekorder().antworten({c.antwort});
      ASSERT_NO_FATAL_FAILURE(c.bis_zur_box());
      ereignisse_verarbeiten();
      ASSERT_EQ(meldungs_texte().size(), 1u);
      EXPECT_TRUE(boxen.gesehen.gefunden);
    }
    ASSERT_NE(g.editor(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), g.editor());
    EXPECT_EQ(g.spalte(), c.spalte);
    EXPECT_EQ(g.zeile(), c.zeile);
    ASSERT_FALSE(g.zelle(c.spalte, c.zeile).empty());
    ASSERT_TRUE(zelle_klicken(g, c.spalte, c.zeile));
    ASSERT_NO_FATAL_FAILURE(erster_klick_ueberschreibt(g, c.spalte, c.zeile));
    form6_schliessen();
  }
}

}  // namespace zadov::test
