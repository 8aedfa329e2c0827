// The block-parameter window: opening, type list, entries with their focus moves, toggles, closing.
#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "modell/Uglobal.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "tests/fenster/Testtreiber.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov {
namespace {

using test::ereignisse_verarbeiten;

// The bound exactly as the messages print it, with a leading blank and a four-digit exponent; the
// expected texts for the gain rule and for the numerator and denominator coefficient rules are
// built around it.
const std::string N = " 1.00000E-0006";

// A point inside the zone of each block of the diagram.
const int block_x[15] = {0, 575, 665, 755, 845, 80, 320, 575, 665, 755, 845, 575, 665, 755, 845};
const int block_y[15] = {0, 200, 200, 200, 200, 350, 350, 350, 350, 350, 350, 500, 500, 500, 500};

// Each test starts with the parameter window hidden, the block diagram freshly drawn and the dot
// as decimal separator, so clicks land on drawn zones and expected number texts use '.'.
class Form2Fenster : public test::hauptfenster_test {
 protected:
  TForm2* f2 = nullptr;

  // The base setup runs first, and events are processed last so the diagram is on the canvas
  // before any test clicks into it.
  void SetUp() override {
    hauptfenster_test::SetUp();
    anzeige_trenner_setzen('.');
    f2 = Form2;
    if (f2->ist_sichtbar()) f2->verbergen();
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
  }
  void TearDown() override {
    // Tests such as the one for the German number format switch to ',', so the separator is reset
    // here before the base teardown runs.
    anzeige_trenner_setzen('.');
    // The window this fixture opened goes as it came.
    if (f2->ist_sichtbar()) f2->verbergen();
    hauptfenster_test::TearDown();
  }

  // Opens block nr by a click into its zone of the block diagram.
  void oeffnen(int nr) {
    // While the window is shown a click into the diagram does nothing, as the test for a change
    // before switching blocks checks, so an open window is hidden first.
    if (f2->ist_sichtbar()) {
      f2->verbergen();
      ereignisse_verarbeiten();
    }
    // Opening sets block_nr and block_art as a side effect, which typ_klicken relies on
    // afterwards.
    test::leinwand_klicken(*Form1, block_x[nr], block_y[nr]);
    ereignisse_verarbeiten();
  }
  // The text drawn last at (x, y) on the parameter page, or "" when none.
  std::string seite_bei(int x, int y) {
    std::string t;
    // Later journal entries overwrite earlier ones, so a page drawn twice yields its newest text;
    // only exact coordinates match.
    for (const text_eintrag& e : f2->zeichenflaeche().journal()) {
      if (e.x == x && e.y == y) t = e.text;
    }
    return t;
  }
  void typ_klicken(Tbyte typ) {
    // The radio index comes from the current block_art, so this must run after oeffnen; e.g. type
    // 13 on a plant block maps through list 1.
    test::radio_klicken(*f2->RGWahl, typ_auswahl_index(block_art, typ));
    ereignisse_verarbeiten();
  }
  // Qt's application-wide focus widget, used to check where Enter moves the focus.
  QWidget* fokus() { return QApplication::focusWidget(); }
};

TEST_F(Form2Fenster, JederBlockMitTitelTypListeUndVorauswahl) {
  // A type of its list for every block, so that the preselection is not always the first item.
  const Tbyte typen[15] = {0, 2, 3, 19, 13, 15, 12, 14, 16, 17, 7, 21, 20, 18, 1};
  // Block 5 uses list 2, block 6 list 3, every other block list 1; the same arrays drive both
  // loops.
  const Tbyte arten[15] = {0, 1, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int b = 1; b <= 14; ++b) {
    block_nr = static_cast<Tbyte>(b);
    block_art = arten[b];
    block_typ_waehlen(typ_auswahl_index(arten[b], typen[b]));
  }
  for (int b = 1; b <= 14; ++b) {
    SCOPED_TRACE(b);
    oeffnen(b);
    EXPECT_TRUE(f2->ist_sichtbar());
    EXPECT_EQ(block_nr, b);
    EXPECT_EQ(block_art, arten[b]);
    EXPECT_EQ(seite_bei(20, 30), blockdialog_titel(static_cast<Tbyte>(b)));
    const Ttyp_liste& liste = typ_auswahl[arten[b]];
    ASSERT_EQ(f2->RGWahl->anzahl(), liste.anzahl);
    // RGWahl entries are zero-based while the list's typ array is one-based, hence k - 1.
    for (int k = 1; k <= liste.anzahl; ++k) EXPECT_EQ(f2->RGWahl->eintrag(k - 1), typ_katalog[liste.typ[k]].typ);
    EXPECT_EQ(f2->RGWahl->index(), typ_auswahl_index(arten[b], typen[b]));
    EXPECT_EQ(block_daten[b].typ, typen[b]);  // opening changes nothing
    // Row 1 is shown even when anzahl is 0; rows 2 to 15 appear only up to the block's parameter
    // count.
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(f2->B[n]->isVisible(), n == 1 || n <= block_daten[b].anzahl) << n;
    EXPECT_EQ(seite_bei(20, 395), typ_katalog[typen[b]].fkt2);
    // Closing through the handler directly keeps the next iteration's opening click free of a
    // visible window.
    f2->B_EndeClick();
    EXPECT_FALSE(f2->ist_sichtbar());
  }
  // No message of any kind may have been recorded during all fourteen openings.
  EXPECT_TRUE(rekorder().eintraege.empty());
}

TEST_F(Form2Fenster, SeiteDecktDasHauptfensterGanz) {
  oeffnen(7);
  // Same frame position and the same height as the main window with its menu bar: nothing of the main
  // window (its status bar at the bottom) shows below the page.
  EXPECT_EQ(f2->klient_breite(), Form1->klient_breite());
  // The page's height includes the main window's menu bar, so together with the equal width it
  // hides the whole client area.
  EXPECT_EQ(f2->klient_hoehe(), Form1->klient_hoehe() + Form1->menue_hoehe());
  EXPECT_GE(f2->klient_hoehe(), 712);
}

TEST_F(Form2Fenster, EinsZeigtEineGesperrteZeile) {
  // Block 3 is opened with whatever type the fixture's base setup left it; its page is expected to
  // show a single locked row.
  oeffnen(3);
  EXPECT_TRUE(f2->B[1]->isVisible());
  EXPECT_FALSE(f2->B[1]->isEnabled());
  EXPECT_FALSE(f2->Bfest[1]->isEnabled());
  // The disabled buttons look disabled: their caption is not drawn in the black of an enabled one.
  for (QWidget* w : {static_cast<QWidget*>(f2->B[1]), static_cast<QWidget*>(f2->Bfest[1])}) {
    EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(w->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
  }
  for (int n = 2; n <= 15; ++n) EXPECT_FALSE(f2->B[n]->isVisible());
  // The fixed gain of 1 appears in the sign-and-exponent format at the row-1 height of 45.
  EXPECT_EQ(seite_bei(650, 45), "+1.000000E+000");
  EXPECT_EQ(seite_bei(20, 520), "DA ER  I M M E R  DIE VERSTÄRKUNG  1  BEHÄLT      ");
}

TEST_F(Form2Fenster, PT2cStreckenblockBild) {
  oeffnen(7);
  // Type 16 gives a page with three rows (see the out-of-list test, where anzahl is 3), row 2
  // labelled "Wo".
  typ_klicken(16);
  EXPECT_EQ(block_daten[7].name, "PT2 c");
  EXPECT_EQ(f2->B[2]->text().toStdString(), "Wo");
  EXPECT_EQ(f2->Bfest[3]->text().toStdString(), " NEIN");
  // Opening the entry of row 2 before saving the image makes the screenshot include an active
  // field.
  f2->BParam_Eingabe(2);
  ereignisse_verarbeiten();
  const std::string pfad = test::bild_speichern(*f2, "form2_pt2c_strecke");
  QImage bild(QString::fromStdString(pfad));
  ASSERT_FALSE(bild.isNull());
  // The plant's title is drawn in the plant colour.
  bool gruen = false;
  for (int x = 20; x < 300 && !gruen; ++x) {
    // The alpha byte of the pixel is masked off before comparing with the RGB colour.
    for (int y = 30; y < 45 && !gruen; ++y) gruen = (bild.pixel(x, y) & 0xFFFFFF) == farbe_strecke;
  }
  EXPECT_TRUE(gruen);
}

// ---- Entries with the keyboard ------------------------------------------------------------------------

enum class ziel { feld, b_ende, naechste_zeile, naechster_var };

// One table row per Enter scenario; zustand 1 to 15 names a parameter row, a multiple of 100 names
// a value of the variable parameter (300 is the third value).
struct eingabe_fall {
  const char* name;
  Tbyte typ;
  int zustand;
  std::string text;
  bool gespeichert;
  // Empty means no message is expected at all; otherwise exactly this one text.
  std::string meldung;
  // wert and anzeige are checked only when gespeichert is true.
  extended wert;
  std::string anzeige;
  ziel fokus;
};

// Makes gtest print only the case name when a parameter fails.
void PrintTo(const eingabe_fall& f, std::ostream* os) { *os << f.name; }

// E.g. "1,5" is read as 1.5 and drawn as +1.500000E+000, while 0 is drawn without exponent as "
// 0.000000"; after the last variable value (4) the focus goes to the close button.
const eingabe_fall eingabe_faelle[] = {
    {"KommaLetzteZeile", 13, 2, "1,5", true, "", 1.5L, "+1.500000E+000", ziel::b_ende},
    {"ErsteZeileZurZweiten", 16, 1, "2.5", true, "", 2.5L, "+2.500000E+000", ziel::naechste_zeile},
    {"NullAnzeige", 13, 2, "0", true, "", 0, " 0.000000", ziel::b_ende},
    {"FalschesZeichen", 13, 2, "1.5x", false, "Ihre Eingabe   1.5x\renthält unzulässige Zeichen!", 0, "", ziel::feld},
    {"KeineZahl", 13, 1, "1E99999", false, "Ihre Eingabe   1E99999\rist keine zulässige Zahl!", 0, "", ziel::feld},
    {"AusserhalbBereich", 16, 3, "-1.5e10", false,
     "Ihre Eingabe   -1.5e10   liegt ausserhalb des zulässigen Wertebereiches!\r" + std::string(23, ' ') +
         "-1.000000E+010 <= Zahl <= 1.000000E+010",
     0, "", ziel::feld},
    {"GainZuKlein", 16, 1, "5E-7", false, "\rDER BETRAG DIESES PARAMETERS MUSS   >" + N + "   SEIN\r\r", 0, "",
     ziel::feld},
    {"WoNull", 16, 2, "0", false, "\rDER  WERT DIESES PARAMETERS MUSS   >0   SEIN\r\r", 0, "", ziel::feld},
    {"T2QuadratNegativ", 15, 3, "-1", false, "\rDER WERT DIESES PARAMETERS MUSS    >= 0   SEIN\r\r", 0, "",
     ziel::feld},
    {"VarWert1", 13, 100, "0,2", true, "", 0.2L, "+2.000000E-001", ziel::naechster_var},
    {"VarWert3", 13, 300, "7", true, "", 7, "+7.000000E+000", ziel::naechster_var},
    {"VarWert4", 13, 400, "-7E-7", false, "\rDER BETRAG DIESES PARAMETERS MUSS   >" + N + "   SEIN\r\r", 0, "",
     ziel::feld},
    {"VarWert4Gespeichert", 13, 400, "8", true, "", 8, "+8.000000E+000", ziel::b_ende},
};

// Form2Fenster gives the opening and type helpers; the parameter supplies the case.
class Form2Eingabe : public Form2Fenster, public testing::WithParamInterface<eingabe_fall> {};

TEST_P(Form2Eingabe, EnterPrueftSpeichertZeigtUndSetztFokus) {
  const eingabe_fall& f = GetParam();
  oeffnen(8);
  typ_klicken(f.typ);
  // Values of the variable parameter exist only after a Bfest toggle; Bfest[1] makes the gain
  // variable, so these values are checked by the gain's rule, as VarWert4 shows.
  if (f.zustand >= 100) {
    // The variable parameter on the gain: its values follow the gain's rule.
    test::steuer_klicken(f2->Bfest[1]);
    ereignisse_verarbeiten();
  }
  const std::string& text = f.text;
  // For parameter rows k is 0 and unused; for 400 it is 4, selecting Bvar[4].
  const int k = f.zustand / 100;
  knopf* knopf_ = f.zustand <= 15 ? f2->B[f.zustand] : f2->Bvar[k];
  test::steuer_klicken(knopf_);
  ereignisse_verarbeiten();
  ASSERT_TRUE(f2->E_eingabe->isVisible());
  ASSERT_EQ(fokus(), f2->E_eingabe);
  // Snapshots taken before typing prove that a rejected entry changes neither the block nor the
  // variable values.
  const Tblock_daten vorher = block_daten[8];
  const auto werte_vorher = var_werte;
  test::eintippen(f2->E_eingabe, text);
  test::taste_druecken(Qt::Key_Return);
  // The top of the row, where a stored value is drawn at x = 780.
  const int oben = f.zustand <= 15 ? zeilen_oben(f.zustand) : var_zeilen_oben(k);
  if (f.meldung.empty()) {
    EXPECT_TRUE(rekorder().eintraege.empty());
  } else {
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.meldung});
  }
  if (f.gespeichert) {
    EXPECT_FALSE(f2->E_eingabe->isVisible());
    EXPECT_EQ(seite_bei(780, oben), f.anzeige);
    if (f.zustand <= 15) {
      EXPECT_EQ(block_daten[8].par[f.zustand], f.wert);
    } else {
      EXPECT_EQ(var_werte[k], f.wert);
    }
  } else {
    EXPECT_TRUE(f2->E_eingabe->isVisible());
    EXPECT_EQ(f2->E_eingabe->text(), text);
    // A rejected entry draws nothing at the value position, and the field keeps the typed text for
    // correction.
    EXPECT_EQ(seite_bei(780, oben), "");
    EXPECT_EQ(block_daten[8], vorher);
    EXPECT_EQ(var_werte, werte_vorher);
  }
  switch (f.fokus) {
    case ziel::feld: EXPECT_EQ(fokus(), f2->E_eingabe); break;
    case ziel::b_ende: EXPECT_EQ(fokus(), f2->B_Ende); break;
    // Only cases on rows before the last use this target, so f.zustand + 1 stays a shown row.
    case ziel::naechste_zeile: EXPECT_EQ(fokus(), f2->B[f.zustand + 1]); break;
    case ziel::naechster_var: EXPECT_EQ(fokus(), f2->Bvar[k + 1]); break;
  }
  // Focusing is not pressing: the window stays open.
  EXPECT_TRUE(f2->ist_sichtbar());
}

// The case name becomes the test name suffix, so each row reports separately.
INSTANTIATE_TEST_SUITE_P(Tabelle, Form2Eingabe, testing::ValuesIn(eingabe_faelle),
                         [](const testing::TestParamInfo<eingabe_fall>& i) { return std::string(i.param.name); });

TEST_F(Form2Fenster, TastaturKetteEnterZurNaechstenZeileUndWiederEnter) {
  oeffnen(8);
  typ_klicken(16);
  test::steuer_klicken(f2->B[1]);
  test::eintippen(f2->E_eingabe, "2");
  test::taste_druecken(Qt::Key_Return);
  // After a stored entry Enter moves the focus to the next row's button rather than closing.
  ASSERT_EQ(fokus(), f2->B[2]);
  // The focused button shows its focus frame, so the user sees where the next Enter goes.
  const QImage mit_fokus = f2->B[2]->grab().toImage();
  // Enter on the focused button of the next row opens the field there.
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(eingabe_zustand, 2);
  EXPECT_EQ(fokus(), f2->E_eingabe);
  // The picture of B[2] taken while focused must differ once the field has taken the focus.
  EXPECT_NE(f2->B[2]->grab().toImage(), mit_fokus);
  EXPECT_EQ(f2->E_eingabe->y(), zeilen_oben(2));
  test::eintippen(f2->E_eingabe, "3");
  test::taste_druecken(Qt::Key_Return);
  // The first Return stores 3 and focuses B[3]; the second opens the field on row 3.
  test::taste_druecken(Qt::Key_Return);
  test::eintippen(f2->E_eingabe, "0,5");
  test::taste_druecken(Qt::Key_Return);
  // Row 3 is the last of type 16, so the focus moves on to the close button.
  ASSERT_EQ(fokus(), f2->B_Ende);
  EXPECT_TRUE(f2->ist_sichtbar());
  EXPECT_EQ(block_daten[8].par[1], 2);
  EXPECT_EQ(block_daten[8].par[2], 3);
  EXPECT_EQ(block_daten[8].par[3], 0.5L);
  // Enter on "Eingabe  beenden" closes.
  test::taste_druecken(Qt::Key_Return);
  EXPECT_FALSE(f2->ist_sichtbar());
  EXPECT_TRUE(rekorder().eintraege.empty());
}

TEST_F(Form2Fenster, FeldZeigtWertImSeitenformat) {
  oeffnen(8);
  typ_klicken(13);
  test::steuer_klicken(f2->B[2]);
  // The field is prefilled with the current value in the page's own format.
  EXPECT_EQ(f2->E_eingabe->text(), " 0.000000");
  // Rows are 32 pixels apart: row 1 at 45, row 2 at 77, row 3 at 109.
  EXPECT_EQ(f2->E_eingabe->y(), 77);
  EXPECT_EQ(f2->E_eingabe->x(), 780);
  test::steuer_klicken(f2->B[1]);
  EXPECT_EQ(f2->E_eingabe->text(), "+1.000000E+000");
  EXPECT_EQ(f2->E_eingabe->y(), 45);
}

TEST_F(Form2Fenster, DeutschesZahlformatAufDerSeite) {
  anzeige_trenner_setzen(',');
  oeffnen(8);
  typ_klicken(13);
  EXPECT_EQ(seite_bei(650, 45), "+1,000000E+000");
  EXPECT_EQ(seite_bei(650, 77), " 0,000000");
  test::steuer_klicken(f2->B[1]);
  EXPECT_EQ(f2->E_eingabe->text(), "+1,000000E+000");
  // Pressing Enter on the unchanged comma text must parse it back to exactly 1 without a message.
  test::taste_druecken(Qt::Key_Return);  // the shown text is read back unchanged
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(block_daten[8].par[1], 1);
  test::steuer_klicken(f2->B[2]);
  // A dot is accepted as well while the comma is the display separator.
  test::eintippen(f2->E_eingabe, "2.5");
  test::taste_druecken(Qt::Key_Return);
  // The separator is reset before the checks; the page text was drawn earlier and still shows the
  // comma.
  anzeige_trenner_setzen('.');
  EXPECT_EQ(block_daten[8].par[2], 2.5L);
  EXPECT_EQ(seite_bei(780, 77), "+2,500000E+000");
}

TEST_F(Form2Fenster, KlickInsFeldSetztNurDenCursor) {
  oeffnen(8);
  typ_klicken(13);
  test::steuer_klicken(f2->B[2]);
  test::eintippen(f2->E_eingabe, "1.5x");
  // A click into the field itself only moves the cursor and must not trigger validation of "1.5x".
  test::steuer_klicken(f2->E_eingabe, 5, 10);
  ereignisse_verarbeiten();
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_TRUE(f2->E_eingabe->isVisible());
  EXPECT_EQ(fokus(), f2->E_eingabe);
  EXPECT_EQ(f2->E_eingabe->text(), "1.5x");
}

TEST_F(Form2Fenster, KlickNachFehleingabeWirdAbgebrochen) {
  oeffnen(8);
  typ_klicken(13);
  test::steuer_klicken(f2->B[2]);
  test::eintippen(f2->E_eingabe, "abc");
  // With an invalid entry pending, the toggle click is cancelled: the message appears, no variable
  // block is set and the focus returns to the field.
  test::steuer_klicken(f2->Bfest[1]);
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   abc\renthält unzulässige Zeichen!"});
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(fokus(), f2->E_eingabe);
  // A type click and the close button are cancelled the same way.
  test::radio_klicken(*f2->RGWahl, typ_auswahl_index(1, 2));
  test::steuer_klicken(f2->B_Ende);
  ereignisse_verarbeiten();
  // Each of the three cancelled clicks produced its own message, and neither the type nor the
  // visibility changed.
  EXPECT_EQ(rekorder().eintraege.size(), 3u);
  EXPECT_EQ(block_daten[8].typ, 13);
  EXPECT_TRUE(f2->ist_sichtbar());
  // A valid entry is stored before the click is handled.
  test::eintippen(f2->E_eingabe, "3");
  // With "3" typed, the entry is stored first and then the toggle click takes effect.
  test::steuer_klicken(f2->Bfest[2]);
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten[8].par[2], 3);
  EXPECT_EQ(var_block, 8);
  EXPECT_EQ(var_parameter, 2);
}

// ---- Type changes and toggles -------------------------------------------------------------------------

TEST_F(Form2Fenster, TypwechselLaedtVorgabenUndVerwirftVariablenParameter) {
  oeffnen(9);
  typ_klicken(13);
  test::steuer_klicken(f2->B[2]);
  test::eintippen(f2->E_eingabe, "4");
  // Clicking the toggle stores the pending "4" before making T1 the variable parameter.
  test::steuer_klicken(f2->Bfest[2]);
  ereignisse_verarbeiten();
  ASSERT_EQ(var_block, 9);
  EXPECT_TRUE(f2->Bvar[1]->isVisible());
  EXPECT_EQ(f2->Bfest[2]->text().toStdString(), ">> J A <<");
  EXPECT_EQ(seite_bei(550, 530), "VAR. T1");
  EXPECT_EQ(seite_bei(650, 597), "+3.000000E-001");
  // Choosing the current type again keeps the entered 4 and the variable parameter; only the page
  // is redrawn.
  typ_klicken(13);  // the same type: nothing changes, the page is drawn again
  EXPECT_EQ(block_daten[9].par[2], 4);
  EXPECT_EQ(var_block, 9);
  // A different type loads its defaults (1, 0, 0) and drops the variable parameter, restoring the
  // default values and hiding the value buttons.
  typ_klicken(14);
  EXPECT_EQ(block_daten[9].typ, 14);
  EXPECT_EQ(block_daten[9].par[1], 1);
  EXPECT_EQ(block_daten[9].par[2], 0);
  EXPECT_EQ(block_daten[9].par[3], 0);
  EXPECT_EQ(var_block, 0);
  EXPECT_EQ(var_parameter, 0);
  EXPECT_EQ(var_werte, var_werte_vorgabe);
  EXPECT_FALSE(f2->Bvar[1]->isVisible());
  EXPECT_EQ(seite_bei(550, 530), "");
  EXPECT_EQ(f2->Bfest[2]->text().toStdString(), " NEIN");
  EXPECT_TRUE(f2->B[3]->isVisible());
  EXPECT_EQ(f2->B[3]->text().toStdString(), "T12");
}

TEST_F(Form2Fenster, UmschalterDesVariablenParameters) {
  oeffnen(10);
  typ_klicken(16);
  // Toggling row 2 on block 10 makes block 10 and parameter 2 the variable one.
  test::steuer_klicken(f2->Bfest[2]);
  EXPECT_EQ(var_block, 10);
  EXPECT_EQ(var_parameter, 2);
  test::steuer_klicken(f2->Bvar[1]);
  test::eintippen(f2->E_eingabe, "9");
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(var_werte[1], 9);
  // Toggling another row moves the variable parameter there and resets its values to the defaults.
  test::steuer_klicken(f2->Bfest[3]);  // another row: moved, values reset
  EXPECT_EQ(var_parameter, 3);
  EXPECT_EQ(var_werte, var_werte_vorgabe);
  EXPECT_EQ(f2->Bfest[2]->text().toStdString(), " NEIN");
  EXPECT_EQ(f2->Bfest[3]->text().toStdString(), ">> J A <<");
  // Toggling the active row again switches the variable parameter off.
  test::steuer_klicken(f2->Bfest[3]);  // itself: off
  EXPECT_EQ(var_block, 0);
  EXPECT_FALSE(f2->Bvar[4]->isVisible());
  // Block 10 again holds the variable parameter (row 1) while the window is closed.
  test::steuer_klicken(f2->Bfest[1]);
  f2->B_EndeClick();
  oeffnen(11);  // another block takes it over
  typ_klicken(2);
  // Changing block 11's type does not touch a variable parameter owned by block 10.
  EXPECT_EQ(var_block, 10);
  // Toggling on block 11 moves it over silently; no message is recorded.
  test::steuer_klicken(f2->Bfest[1]);
  EXPECT_EQ(var_block, 11);
  EXPECT_EQ(var_parameter, 1);
  EXPECT_TRUE(rekorder().eintraege.empty());
}

// ---- Closing ----------------------------------------------------------------------------------------

TEST_F(Form2Fenster, Grad6UmgehungUeberUmschalterWirdAbgelehnt) {
  oeffnen(7);
  typ_klicken(18);
  // Entering 0 for a0 leaves all denominator coefficients at 0, the case the close check must
  // reject.
  test::steuer_klicken(f2->B[9]);  // a0; a1 ... a6 are 0 by default
  test::eintippen(f2->E_eingabe, "0");
  test::taste_druecken(Qt::Key_Return);
  ASSERT_EQ(block_daten[7].par[9], 0);
  EXPECT_EQ(fokus(), f2->B[10]);
  // Toggling twice leaves no variable parameter and no open field, so the close click reaches the
  // closing check directly.
  test::steuer_klicken(f2->Bfest[1]);
  test::steuer_klicken(f2->Bfest[1]);
  ASSERT_EQ(var_block, 0);
  ASSERT_EQ(eingabe_zustand, 0);
  test::steuer_klicken(f2->B_Ende);
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{
                                  "\rWENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + N +
                                  "    SEIN\r\r"});
  // The rejected close keeps the window open.
  EXPECT_TRUE(f2->ist_sichtbar());
  // With a denominator coefficient the block closes.
  test::steuer_klicken(f2->B[11]);
  // The pending "1" is stored by the close click before the coefficient check runs.
  test::eintippen(f2->E_eingabe, "1");
  test::steuer_klicken(f2->B_Ende);
  ereignisse_verarbeiten();
  EXPECT_FALSE(f2->ist_sichtbar());
}

TEST_F(Form2Fenster, SchliessenNachAenderungLoeschtIdentifikationsMerker) {
  oeffnen(7);
  esa_berechnet = 1;
  bode_berechnet = 1;
  // Clicking the type the block already has counts as no change, so the computed flags stay set.
  typ_klicken(1);  // the type it has: no change
  test::steuer_klicken(f2->B_Ende);
  EXPECT_FALSE(f2->ist_sichtbar());
  EXPECT_EQ(esa_berechnet, 1);
  EXPECT_EQ(bode_berechnet, 1);
  oeffnen(7);
  typ_klicken(13);
  test::steuer_klicken(f2->B_Ende);
  // A real type change clears both flags when the window closes.
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 0);
  esa_berechnet = bode_berechnet = 1;
  oeffnen(7);
  test::steuer_klicken(f2->B[2]);
  test::eintippen(f2->E_eingabe, "2");
  // A parameter change, stored by the close click, also clears the flag.
  test::steuer_klicken(f2->B_Ende);
  EXPECT_EQ(block_daten[7].par[2], 2);
  EXPECT_EQ(esa_berechnet, 0);
}

TEST_F(Form2Fenster, AenderungVorDemWechselZuEinemAnderenBlockZaehlt) {
  esa_berechnet = bode_berechnet = 1;
  oeffnen(7);
  typ_klicken(13);
  // The user cannot reach the diagram while the window is open; the program's opener of another block, made
  // while the window is shown, belongs to the same session.
  EXPECT_FALSE(test::leinwand_klicken(*Form1, block_x[8], block_y[8]));
  ASSERT_EQ(block_nr, 7);
  // The other block is opened through the program's own opener while the window is shown,
  // continuing the same session.
  block_nr = 8;
  block_art = 1;
  blockdialog_oeffnen();
  parameter_knoepfe_anordnen();
  ereignisse_verarbeiten();
  ASSERT_TRUE(f2->ist_sichtbar());
  test::steuer_klicken(f2->B_Ende);
  EXPECT_FALSE(f2->ist_sichtbar());
  // The earlier type change on block 7 still clears both flags, although the session ended on
  // block 8.
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 0);
}

TEST_F(Form2Fenster, RahmenSchliessenPrueftWieEingabeBeenden) {
  oeffnen(7);
  typ_klicken(18);
  // Type 18 with b0 set to 0 leaves all numerator coefficients at zero.
  test::steuer_klicken(f2->B[2]);  // b0
  test::eintippen(f2->E_eingabe, "0");
  // Closing through the frame runs the same store-and-check path as the close button.
  f2->close();
  ereignisse_verarbeiten();
  EXPECT_EQ(block_daten[7].par[2], 0);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{
                                  "\rWENIGSTENS EINER DER  ZÄHLER-KOEFFIZIEN MUSS IM BETRAG    >  " + N +
                                  "    SEIN\r\r"});
  EXPECT_TRUE(f2->ist_sichtbar());
  // The recorder is emptied so the next check sees only the new message.
  rekorder().leeren();
  test::steuer_klicken(f2->B[2]);
  test::eintippen(f2->E_eingabe, "x");
  // An invalid entry also stops the frame close.
  f2->close();  // a failing entry keeps the window open and the focus in the field
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   x\renthält unzulässige Zeichen!"});
  EXPECT_TRUE(f2->ist_sichtbar());
  test::eintippen(f2->E_eingabe, "2");
  f2->close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(f2->ist_sichtbar());
  EXPECT_EQ(block_daten[7].par[2], 2);
  // After a successful close the block diagram is active again.
  EXPECT_EQ(blockbild_aktiv, 1);
}

TEST_F(Form2Fenster, TypAusserhalbDerListeBekommtSeineSeite) {
  // Only a foreign file can give the reference filter a "PT2 c".
  block_daten[5].typ = 16;
  block_daten[5].name = "PT2 c";
  block_daten[5].anzahl = 3;
  block_daten[5].par[3] = 0.5L;
  oeffnen(5);
  // No radio item matches, so nothing is preselected; the page is still built from the block's
  // data.
  EXPECT_EQ(f2->RGWahl->index(), -1);
  EXPECT_EQ(seite_bei(20, 30), "BLOCK DES FÜHRUNGS- FILTERS");
  EXPECT_EQ(seite_bei(550, 10), "PARAMETER");
  // Row 3 is drawn at y = 109 with the stored 0.5.
  EXPECT_EQ(seite_bei(650, 109), "+5.000000E-001");
  EXPECT_EQ(seite_bei(20, 350), "");  // no formula for a type outside the list
  EXPECT_TRUE(f2->B[3]->isVisible());
  EXPECT_EQ(f2->B[2]->text().toStdString(), "Wo");
  EXPECT_EQ(block_daten[5].typ, 16);
}

TEST_F(Form2Fenster, TypAusserhalbDerListeAusOffenemFensterOhneAlteSeite) {
  block_daten[5].typ = 16;
  block_daten[5].name = "PT2 c";
  block_daten[5].anzahl = 3;
  oeffnen(7);
  // The plant's page is shown first, so its formula text is on the canvas.
  ASSERT_EQ(seite_bei(20, 350), "DIE ÜBERTRAGUNGS- FUNKTION DES GEWÄHLTEN TYPS LAUTET");
  // The reference filter opened by the program while the plant's page is still shown.
  block_nr = 5;
  block_art = 2;
  blockdialog_oeffnen();
  parameter_knoepfe_anordnen();
  ereignisse_verarbeiten();
  ASSERT_TRUE(f2->ist_sichtbar());
  EXPECT_EQ(seite_bei(20, 30), "BLOCK DES FÜHRUNGS- FILTERS");
  // Opening the out-of-list block clears the old formula lines instead of leaving the plant's
  // ones.
  EXPECT_EQ(seite_bei(20, 350), "");
  EXPECT_EQ(seite_bei(20, 395), "");
  EXPECT_EQ(eingabe_zustand, 0);
}

// ---- Zones of the block diagram on the main window ---------------------------------------------------

const std::string text_sinnlos =
    "DIE GEWÄHLTE / GEWÜNSCHTE KOMBINATION VON EINGANG UND AUSGANG\r\r"
    "          IST BEI OFFENEM SCHALTER    N I C H T     SINNVOLL\r";

TEST_F(Form2Fenster, ZoneAendertAuswahlZeigtStempelUndZeichnetNeu) {
  // A fixed clock makes the date stamp predictable.
  uhr_setzen([] { return ortszeit{2026, 3, 7, 14, 5, 0, 0}; });
  const std::string datum_vorher = datum_text;
  esa_berechnet = bode_berechnet = 1;
  // A right-button click acts like a left one.
  test::leinwand_klicken(*Form1, 100, 450, maus_taste::rechts);
  EXPECT_EQ(kreis_geschlossen, 1);
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(Form1->E_datum->text(), " 07.03.26_14:05");
  // Only the displayed date field changes; the stored datum_text stays as it was.
  EXPECT_EQ(datum_text, datum_vorher);
  EXPECT_EQ(hauptfenster_test::text_bei(40, 458).text, "Z U");
  EXPECT_FALSE(f2->ist_sichtbar());
}

TEST_F(Form2Fenster, AbgelehnteKombinationAendertNichtsUndZeichnetNicht) {
  // An accepted combination first, so input 2 is set before the rejected click.
  test::leinwand_klicken(*Form1, 200, 80);  // Z1 with the loop open and output X: accepted
  ASSERT_EQ(eingang_nr, 2);
  rekorder().leeren();
  const std::string datum_vorher = Form1->E_datum->text();
  uhr_setzen([] { return ortszeit{2027, 1, 1, 1, 1, 0, 0}; });
  // The journal size is taken to prove the rejected click draws nothing.
  const std::size_t texte_vorher = canvas().journal().size();
  test::leinwand_klicken(*Form1, 200, 600);  // Xd
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{text_sinnlos});
  // The rejection is recorded as an error message.
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(ausgang_nr, 4);
  // The date field keeps its old text although the clock changed.
  EXPECT_EQ(Form1->E_datum->text(), datum_vorher);
  EXPECT_EQ(canvas().journal().size(), texte_vorher);
}

TEST_F(Form2Fenster, ZonenNurAufDemBlockbildUndNichtZwischenDenBloecken) {
  // x = 620 lies between block 1 and block 2 and opens nothing.
  test::leinwand_klicken(*Form1, 620, 200);
  EXPECT_FALSE(f2->ist_sichtbar());
  test::leinwand_klicken(*Form1, 619, 200);
  EXPECT_TRUE(f2->ist_sichtbar());
  EXPECT_EQ(block_nr, 1);
  f2->B_EndeClick();
  test::leinwand_klicken(*Form1, 621, 200);
  EXPECT_EQ(block_nr, 2);
  f2->B_EndeClick();
  // While a plot or page is shown the zones are dead.
  blockbild_aktiv = 0;
  test::leinwand_klicken(*Form1, 5, 580);
  EXPECT_EQ(ausgang_nr, 4);
  test::leinwand_klicken(*Form1, 750, 350);
  EXPECT_FALSE(f2->ist_sichtbar());
}

TEST_F(Form2Fenster, SchliessenKehrtZumBlockbildZurueck) {
  uhr_setzen([] { return ortszeit{2026, 12, 15, 9, 30, 0, 0}; });
  oeffnen(6);
  // The parameter window carries the program banner as title and the main window's colour.
  EXPECT_EQ(f2->titel(), zadov_banner);
  EXPECT_EQ(f2->farbe(), Form1->farbe());
  // Type 4 is chosen on block 6 from list 3.
  typ_klicken(4);
  test::steuer_klicken(f2->B_Ende);
  ereignisse_verarbeiten();
  EXPECT_FALSE(f2->ist_sichtbar());
  EXPECT_EQ(blockbild_aktiv, 1);
  // Closing redraws the diagram and stamps the date from the fixed clock.
  EXPECT_EQ(Form1->E_datum->text(), " 15.12.26_09:30");
  // The diagram shows the controller's new type.
  EXPECT_EQ(hauptfenster_test::text_bei(273, 375).text, "  PI a");
}

}  // namespace
}  // namespace zadov
