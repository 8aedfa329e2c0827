// The configuration page and its file, the block-type list, the block-data page, the title and heading
// entry, and the plots over the data sets listed in the heading.
#include <QApplication>
#include <QKeyEvent>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U1_Konfig.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/Textdatei.h"
#include "plattform/Zahltext.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

namespace fs = std::filesystem;

const std::string& P = menue_pfade::programm;
const std::string& D = menue_pfade::datensatz;

// Each test in its own working directory, so that the configuration and data-set files it writes reach
// no other test.
class seiten : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_seiten_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    menue_freigeben();
    // The page's new entries last for the whole run; each test starts without them.
    for (long i = 1; i <= 3; ++i) eingang_name_neu[i].clear(), eingang_abk_neu[i].clear();
    for (long i = 1; i <= 4; ++i) ausgang_name_neu[i].clear(), ausgang_abk_neu[i].clear();
    symbol_neu.clear();
    titel_vorher = datensatz_titel;
    kenn_vorher = Form1->E_kenn->text();
  }
  void TearDown() override {
    // A title typed here (up to the field's 47 letters) stays out of the tests that follow.
    datensatz_titel = titel_vorher;
    Form1->E_kenn->text_setzen(kenn_vorher);
    blockschaltbild_zeichnen();
    menue_freigeben();
    fs::current_path(alt);
    fs::remove_all(ordner);
    hauptfenster_test::TearDown();
  }
  std::string titel_vorher, kenn_vorher;
  // Item j of the menu of several data sets (top-level item 7): Bode, EIA, ESA, ERA.
  static bool mehrfach(int j) {
    const bool ok = Form1->menue().punkt(7).punkt(j).ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  bool waehlen(const std::vector<std::string>& pfad) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  // The five menus of the block diagram and the overview (items 5 to 8 are the plots' option menus).
  static bool menue_frei() {
    for (int i : {0, 1, 2, 3, 4, 9})
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static bool menue_gesperrt() {
    for (int i = 0; i <= 8; ++i)
      if (Form1->menue().punkt(i).ist_frei()) return false;
    return Form1->menue().punkt(9).ist_frei();
  }
  static std::vector<std::string> datei_zeilen() {
    std::vector<std::string> z;
    EXPECT_TRUE(textdatei_lesen(konfig_datei_name, z).ok());
    return z;
  }
  static void enter_in(eingabefeld* e, const std::string& text) {
    eintippen(e, text);
    taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
  }
  fs::path alt, ordner;
};

// ---- Configuration page --------------------------------------------------------------------------------

TEST_F(seiten, KonfigurationsseiteSperrtDasMenueUndZeigtDieDreiSpalten) {
  ASSERT_TRUE(waehlen({P, "KONFIGURIEREN"}));
  TForm1& f = *Form1;
  EXPECT_EQ(konfig_seite, 1);
  EXPECT_EQ(blockbild_aktiv, 0);  // no mouse zones behind the page
  EXPECT_TRUE(menue_gesperrt());
  for (panel* p : {f.P_B_konfig, f.P_E_Konfig1, f.P_E_Konfig2}) EXPECT_TRUE(p->ist_sichtbar());
  EXPECT_FALSE(f.Pdaten_ueber->ist_sichtbar());
  EXPECT_EQ(f.B_konfigneu->titel(), "Die neuen Einträge übernehmen");
  EXPECT_EQ(text_bei(320, 60).text, "INDIVIDUELLE KONFIGURATIONEN ZUM PROGRAMM ZADOV");
  // Current entries in curve colour 1, defaults in curve colour 2, row labels in the drawing colour.
  const struct { int x, y; std::string t; Tfarbe farbe; } erwartet[] = {
      {300, 180, "G", kurven_farben[1]},
      {300, 225, "s", kurven_farben[1]},
      {820, 180, "G", kurven_farben[2]},
      {40, 370, "FÜHRUNGS- GRÖSSE", farbe_vordergrund},
      {220, 570, "REGEL- GRÖSSE", kurven_farben[1]},
      {380, 570, "X", kurven_farben[1]},
      {910, 480, "Xr", kurven_farben[2]},
  };
  for (const auto& e : erwartet) {
    SCOPED_TRACE(e.t);
    const text_eintrag t = text_bei(e.x, e.y);
    EXPECT_EQ(t.text, e.t);
    EXPECT_EQ(t.farbe, e.farbe);
  }
  EXPECT_EQ(f.CB_s->index(), 0);
  bild_speichern(*Form1, "konfiguration");
}

TEST_F(seiten, NeueEintraegeGeltenUeberallUndStehenInDerDatei) {
  ASSERT_TRUE(waehlen({P, "KONFIGURIEREN"}));
  TForm1& f = *Form1;
  eingeben_und_verlassen(*f.E_G, "f");
  EXPECT_EQ(f.E_G->text(), "F");
  eingeben_und_verlassen(*f.E_wlang, "SOLLWERT");
  eingeben_und_verlassen(*f.E_xkurz, "ISTW");  // four characters, the first three are stored
  f.CB_s->index_setzen(1);
  rekorder().leeren();
  steuer_klicken(f.B_konfigneu);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(symbol, "F");
  EXPECT_EQ(laplace_variable, "p");
  EXPECT_EQ(eingang_name[1], "SOLLWERT");
  EXPECT_EQ(eingang_abk[1], "W");  // left empty: the copy in use
  EXPECT_EQ(ausgang_abk[4], "IST");
  EXPECT_EQ(konfig_seite, 0);
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(blockbild_aktiv, 1);
  for (panel* p : {f.P_B_konfig, f.P_E_Konfig1, f.P_E_Konfig2}) EXPECT_FALSE(p->ist_sichtbar());
  const std::vector<std::string> z = datei_zeilen();
  ASSERT_EQ(z.size(), 21u);
  EXPECT_EQ(z[2], " 07.03.24_14:05");
  EXPECT_EQ(z[3], "F");
  EXPECT_EQ(z[4], "p");
  EXPECT_EQ(z[5], "W");
  EXPECT_EQ(z[6], "SOLLWERT");
  EXPECT_EQ(z[17], "IST");
  // The catalogue is rebuilt with F and p; the block-type list shows them in every formula line.
  for (long t = 1; t <= 22; ++t) EXPECT_EQ(typ_katalog[t].fkt2.rfind("F(p)", 0), 0u) << t;
  ASSERT_TRUE(waehlen({P, "LISTE DER BLOCKTTYPEN ANZEIGEN"}));
  int zeilen_mit_fp = 0;
  for (const text_eintrag& e : canvas().journal()) {
    if (e.text.rfind("F(p)", 0) == 0) ++zeilen_mit_fp;
    EXPECT_EQ(e.text.find("G(s)"), std::string::npos) << e.text;
  }
  EXPECT_EQ(zeilen_mit_fp, 22);
  // A later visit applies the entry typed before once more.
  steuer_klicken(f.StatusBar1);
  ASSERT_TRUE(waehlen({P, "KONFIGURIEREN"}));
  eingang_name[1] = "ANDERS";
  steuer_klicken(f.B_konfigneu);
  EXPECT_EQ(eingang_name[1], "SOLLWERT");
}

TEST_F(seiten, DieDreiKnoepfeDerKonfiguration) {
  struct fall {
    const char* name;
    knopf* TForm1::*k;
    std::string symbol, variable, name_w;
  };
  // Each starts from symbol "H", variable "p" and a renamed input, with "Q" typed as the new symbol and
  // the list left at " s".
  const fall faelle[] = {
      {"beibehalten", &TForm1::B_konfigakt, "H", "p", "EIGENER NAME"},
      {"neu", &TForm1::B_konfigneu, "Q", "s", "EIGENER NAME"},
      {"vorbelegung", &TForm1::B_konfigvor, "G", "s", "FÜHRUNGS- GRÖSSE"},
  };
  TForm1& f = *Form1;
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    symbol = symbol_bisher = "H";
    laplace_variable = "p";
    eingang_name[1] = eingang_name_bisher[1] = "EIGENER NAME";
    ASSERT_TRUE(waehlen({P, "KONFIGURIEREN"}));
    EXPECT_EQ(f.CB_s->index(), 1);
    eingeben_und_verlassen(*f.E_G, "q");
    f.CB_s->index_setzen(0);
    rekorder().leeren();
    steuer_klicken(f.*c.k);
    ereignisse_verarbeiten();
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(symbol, c.symbol);
    EXPECT_EQ(symbol_bisher, c.symbol);
    EXPECT_EQ(laplace_variable, c.variable);
    EXPECT_EQ(eingang_name[1], c.name_w);
    EXPECT_TRUE(menue_frei());
    EXPECT_EQ(typ_katalog[2].fkt2.substr(0, 4), c.symbol + "(" + c.variable + ")");
    const std::vector<std::string> z = datei_zeilen();
    ASSERT_EQ(z.size(), 21u);
    EXPECT_EQ(z[3], c.symbol);
    EXPECT_EQ(z[6], c.name_w);
    symbol_neu.clear();
  }
}

TEST_F(seiten, EinUnspeicherbaresZeichenWirdBeimVerlassenAbgewiesen) {
  ASSERT_TRUE(waehlen({P, "KONFIGURIEREN"}));
  TForm1& f = *Form1;
  eingang_name_neu[2].clear();
  rekorder().leeren();
  eingeben_und_verlassen(*f.E_z1lang, "STÖRUNG Ω");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(eingang_name_neu[2].empty());
  EXPECT_TRUE(zustand(f.E_z1lang).fokus);  // the focus stays for a correction
  f.E_z1lang->text_setzen("");
}

TEST_F(seiten, DieRueckkehrUeberDasUebersichtsbildBeendetEineWartendeSeite) {
  const std::vector<std::vector<std::string>> seiten_pfade = {
      {P, "KONFIGURIEREN"}, {P, "LISTE DER BLOCKTTYPEN ANZEIGEN"}};
  for (const auto& pfad : seiten_pfade) {
    SCOPED_TRACE(pfad.back());
    ASSERT_TRUE(waehlen(pfad));
    ASSERT_TRUE(menue_gesperrt());
    // The overview item stays usable while the menu is locked; leaving the overview returns to the main
    // window, whose activation draws the block diagram.
    ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form7->ist_sichtbar());
    ASSERT_TRUE(steuer_klicken(Form7->Button1));
    ereignisse_verarbeiten();
    EXPECT_TRUE(menue_frei());
    EXPECT_EQ(konfig_seite, 0);
    EXPECT_EQ(blocktypen_seite, 0);
    EXPECT_FALSE(Form1->P_B_konfig->ist_sichtbar());
    EXPECT_EQ(blockbild_aktiv, 1);
  }
}

// ---- Block-type list --------------------------------------------------------------------------------------

TEST_F(seiten, BlocktypenListeMitKennungUndIhrAusgangUeberDieStatusleiste) {
  ASSERT_TRUE(waehlen({P, "LISTE DER BLOCKTTYPEN ANZEIGEN"}));
  EXPECT_EQ(blocktypen_seite, 1);
  EXPECT_EQ(blockbild_aktiv, 0);
  EXPECT_TRUE(menue_gesperrt());
  // The Kennung of every type with the built-in choice lists: F filter, R controller, A other blocks.
  const struct { int typ; const char* kennung; } kennungen[] = {
      {1, "FRA"}, {13, "F_A"}, {15, "F_A"}, {2, "_RA"}, {3, "_RA"}, {7, "_RA"},
      {4, "_R_"}, {5, "_R_"}, {6, "_R_"}, {8, "_R_"}, {9, "_R_"}, {10, "_R_"}, {11, "_R_"}, {12, "_R_"},
      {22, "_R_"}, {14, "__A"}, {16, "__A"}, {17, "__A"}, {18, "__A"}, {19, "__A"}, {20, "__A"}, {21, "__A"},
  };
  // Display order: the left column holds the first twelve.
  const int reihenfolge[22] = {1, 2, 3, 6, 4, 5, 19, 7, 8, 21, 10, 9, 12, 11, 22, 13, 14, 15, 16, 17, 20, 18};
  for (const auto& k : kennungen) {
    SCOPED_TRACE(k.typ);
    int o = 0;
    while (reihenfolge[o] != k.typ) ++o;
    const bool links = o < 12;
    const int yb = 20 + 50 * (links ? o : o - 12);
    EXPECT_EQ(text_bei(links ? 375 : 965, yb + 25).text, k.kennung);
    EXPECT_EQ(text_bei(links ? 15 : 450, yb + 25).text, typ_katalog[k.typ].typ);
    EXPECT_EQ(text_bei(links ? 80 : 515, yb + 40).text, typ_katalog[k.typ].fkt3);
  }
  EXPECT_EQ(Form1->StatusBar1->text(0),
            "                         BEENDEN DER ANZEIGE :  KLICKEN SIE MIT DER MAUS IN DIESEM GELBEN RECHTECK");
  bild_speichern(*Form1, "blocktypen_liste");
  steuer_klicken(Form1->StatusBar1);
  EXPECT_EQ(blocktypen_seite, 0);
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(blockbild_aktiv, 1);
}

TEST_F(seiten, DieAufforderungNenntDieFarbeDerStatusleiste) {
  const struct { Tbyte farbig, invertiert; const char* wort; } faelle[] = {
      {1, 1, "ROTEN"}, {1, 0, "GELBEN"}, {0, 1, "WEISSEN"}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.wort);
    anzeige_farbig = c.farbig;
    anzeige_invertiert = c.invertiert;
    blockschaltbild_zeichnen();
    ASSERT_TRUE(waehlen({D, "AKTUELLE BLOCKDATEN ANZEIGEN"}));
    EXPECT_EQ(Form1->StatusBar1->text(0),
              std::string("                         BEENDEN DER ANZEIGE :  KLICKEN SIE MIT DER MAUS IN DIESEM ") +
                  c.wort + " RECHTECK");
    steuer_klicken(Form1->StatusBar1);
  }
  anzeige_farbig = 1;
  anzeige_invertiert = 0;
}

// ---- Block-data page --------------------------------------------------------------------------------------

TEST_F(seiten, BlockdatenMitIhrenFormatenUndDemVariablenParameter) {
  // Plant block 1 (block 7, box at 450, 55) of type GRAD 6 with its 15 parameters; controller Kp = -2.5;
  // reference-filter parameter varied with value 0.
  block_parameter_setzen(7, 18, {3, 1, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0.001L});
  block_parameter_setzen(6, 2, {-2.5L});
  block_parameter_setzen(5, 2, {0});
  var_block = 5;
  var_parameter = 1;
  var_werte.werte = {0.1L, 0.3L, 0.5L, 1.0L};
  blockschaltbild_zeichnen();
  ASSERT_TRUE(waehlen({D, "AKTUELLE BLOCKDATEN ANZEIGEN"}));
  EXPECT_EQ(blockdaten_seite, 1);
  EXPECT_TRUE(menue_frei());  // the menu stays enabled
  EXPECT_EQ(Form1->E_ueber->text(), "ANZEIGE DER AKTUELLEN BLOCKDATEN IM REGELKREIS");
  const char t = anzeige_trenner();
  auto zahl = [t](std::string s) {
    for (char& c : s)
      if (c == '.') c = t;
    return s;
  };
  const struct { int x, y; std::string text; } erwartet[] = {
      {450, 55, "STRECKEN BLOCK NR.1"},
      {450, 74, "Kp = "},
      {500, 74, zahl("+3.00000E+000")},
      {500, 89, zahl("+1.00000E+000")},
      {500, 104, " 0.00000"},
      {500, 284, zahl("+1.00000E-003")},  // the 15th parameter at Y + 4 + 15 * 15
      {10, 315, "REGLER - BLOCK"},
      {60, 334, zahl("-2.50000E+000")},
      {60, 74, ">>VARIABEL<<"},
      {10, 570, "   WERTE FÜR DEN"},
      {10, 604, "Kp,1 = " + zahl("+1.00000E-001")},
      {10, 649, "Kp,4 = " + zahl("+1.00000E+000")},
      {159, 55, "STÖRWEG BLOCK NR.1"},
      {883, 315, "HILFSGLIED BLOCK NR.4"},
  };
  for (const auto& e : erwartet) EXPECT_EQ(text_bei(e.x, e.y).text, e.text) << e.x << "," << e.y;
  // The frame of the GRAD 6 box ends at Y + 250 (its last row of pixels at Y + 249).
  EXPECT_EQ(pixel(520, 55 + 249), static_cast<std::int64_t>(farbe_strecke));
  EXPECT_NE(pixel(520, 55 + 251), static_cast<std::int64_t>(farbe_strecke));
  bild_speichern(*Form1, "blockdaten");
  steuer_klicken(Form1->StatusBar1);
  EXPECT_EQ(blockdaten_seite, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
}

// ---- Title and heading ---------------------------------------------------------------------------------

TEST_F(seiten, TitelUndUeberschriftMitEnter) {
  TForm1& f = *Form1;
  enter_in(f.E_kenn, "regelung mit pt2 straße");
  const std::string titel = "REGELUNG MIT PT2 STRAßE" + std::string(23, '_');
  EXPECT_EQ(f.E_kenn->text(), titel);
  EXPECT_EQ(datensatz_titel, titel);
  EXPECT_EQ(f.E_datum->text(), " 07.03.24_14:05");
  EXPECT_EQ(datum_text, " 07.03.24_14:05");
  // Of 47 characters typed the field keeps the 46 a data-set file holds, and they get no fill.
  enter_in(f.E_kenn, std::string(47, 'x'));
  EXPECT_EQ(f.E_kenn->text(), std::string(46, 'X'));
  enter_in(f.E_ueber, "12 15 über");
  EXPECT_EQ(f.E_ueber->text(), "12 15 ÜBER" + std::string(76, '_'));
  EXPECT_EQ(datensatz_titel, std::string(46, 'X'));  // the heading leaves the title alone
  EXPECT_TRUE(meldungs_texte().empty());
}

// ---- Plots over listed data sets --------------------------------------------------------------------------

TEST_F(seiten, ListeDerDatensaetzeAusDerUeberschrift) {
  // PT3 plant 1 / ((1 + s)(1 + 0.5 s)(1 + 0.2 s)) under a P controller: the closed loop's denominator
  // 0.1 s³ + 0.8 s² + 1.7 s + 1 + Kp is stable exactly for Kp < 12.6 (Routh: 0.8 · 1.7 > 0.1 (1 + Kp)).
  auto pt3 = [](extended kp) {
    block_parameter_setzen(6, 2, {kp});
    block_parameter_setzen(7, 13, {1, 1});
    block_parameter_setzen(8, 13, {1, 0.5L});
    block_parameter_setzen(9, 13, {1, 0.2L});
    kreis_geschlossen = 1;
    eingang_nr = 1;
    ausgang_nr = 4;
  };
  pt3(20);
  ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(3)));
  ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(7)));  // the last one is unstable
  pt3(2);
  zeit_max = 10;
  TForm1& f = *Form1;
  blockschaltbild_zeichnen();
  f.E_ueber->text_setzen("3 7");
  rekorder().leeren();
  ASSERT_TRUE(mehrfach(2));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(anzahl_kurven, -2);
  EXPECT_EQ(f.E_ueber->text(), "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : 3  7  ");
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(block_daten[6].par[1], 2);  // the user's loop is back
  EXPECT_TRUE(texte("DER GESCHLOSSENE REGELKREIS VERHÄLT SICH    I N S T A B I L").empty());
  EXPECT_EQ(text_bei(495, 634).text, "DER REGELKREIS IST GESCHLOSSEN");
  grafik_beenden();
  blockschaltbild_zeichnen();
  EXPECT_EQ(datensatz_liste[0], 0);
  // Refused lists: one box each, back on the block diagram, nothing plotted.
  for (const char* liste : {"3, 7", "263", "1 2 3 4 5 6 7 8 9 10 11"}) {
    for (int j = 0; j <= 3; ++j) {
      SCOPED_TRACE(std::string(liste) + " / " + Form1->menue().punkt(7).punkt(j).titel());
      f.E_ueber->text_setzen(liste);
      rekorder().leeren();
      ASSERT_TRUE(mehrfach(j));
      EXPECT_EQ(meldungs_texte().size(), 1u);
      EXPECT_EQ(bild_art, 0);
      EXPECT_EQ(blockbild_aktiv, 1);
      EXPECT_EQ(datensatz_liste[0], 0);
    }
  }
  // The Bode diagram of the two data sets.
  f.E_ueber->text_setzen("3 7");
  rekorder().leeren();
  ASSERT_TRUE(mehrfach(0));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(bild_art, 2);
  EXPECT_EQ(anzahl_kurven, -2);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(block_daten[6].par[1], 2);
}

}  // namespace
}  // namespace zadov::test
