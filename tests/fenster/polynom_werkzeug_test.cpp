// The polynomial tool on Form3: entry by Enter, both conversions, reset, closing, hostile cells, and how the tool
// and the slot dialog share the window with the main menu.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <functional>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U3_Datensatz.h"
#include "modell/Uglobal.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/tippen.h"
#include "umrechnung/Upolynom_kern.h"

using namespace zadov;
using namespace zadov::test;

namespace {

const menue_pfade::pfad polynom = {menue_pfade::umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"};

const std::string box_1e99_anfang = "IHRE LETZTE EINGABE  >";
const std::string box_q = "DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r";
const std::string box_viel =
    "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r         ES MUSS EINE GANZE ZAHL IM "
    "BEREICH   0 .. 5   SEIN.\r\r";

class PolynomWerkzeug : public hauptfenster_test {
 protected:
  static TForm3& f() { return *Form3; }
  void oeffnen() {
    ASSERT_TRUE(menue_waehlen(*Form1, polynom));
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form3->ist_sichtbar());
  }
  // Types text into cell (1, zeile) of the grid and confirms it with Enter, as the user does.
  static void eingeben(tabelle& g, int zeile, const std::string& text) {
    ASSERT_TRUE(zelle_erreichen(g, 1, zeile));
    ASSERT_NE(g.editor(), nullptr);
    tippen_und_enter(text);
  }
  void beenden_ohne_frage() {
    rekorder().antworten({meldung_antwort::ja});
    ASSERT_TRUE(steuer_klicken(f().Bende_poly));
    ereignisse_verarbeiten();
    EXPECT_FALSE(Form3->ist_sichtbar());
  }
  static std::vector<std::string> spalte(const tabelle& g) {
    std::vector<std::string> r;
    for (int i = 0; i < g.zeilen(); ++i) r.push_back(g.zelle(1, i));
    return r;
  }
  static bool journal_hat(const std::string& t) {
    for (const text_eintrag& e : Form3->zeichenflaeche().journal())
      if (e.text == t) return true;
    return false;
  }
};

TEST_F(PolynomWerkzeug, EinrichtenZeigtDasPolynomEins) {
  oeffnen();
  EXPECT_FALSE(f().B_ausfuehren->ist_sichtbar());
  EXPECT_FALSE(f().RGDatensaetze->ist_sichtbar());
  EXPECT_TRUE(f().Bsumm_ein_poly->ist_sichtbar());
  EXPECT_FALSE(f().Brechne_poly->ist_frei());
  EXPECT_FALSE(f().SG_Summ->ist_sichtbar());
  EXPECT_EQ(f().SG_Summ->zelle(0, 5), " A[05] = ");
  EXPECT_EQ(f().SG_Summ->zelle(1, 0), " +1.0000000000000E+000");
  EXPECT_EQ(f().SG_Summ->zelle(1, 20), "  0.000000000000");
  EXPECT_EQ(f().SG_real->zelle(0, 0), " KONSTANTE  Q  = ");
  EXPECT_EQ(f().SG_real->zelle(1, 0), " +1.0000000E+000");
  EXPECT_EQ(f().SG_viel->zelle(0, 19), " VIELFACH [20]  = ");
  EXPECT_TRUE(journal_hat("POLYNOMGRAD N =  0"));
  EXPECT_TRUE(poly_werkzeug_offen());
  beenden_ohne_frage();
  // Nothing was entered: closing asks nothing and returns to the block diagram.
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_FALSE(poly_werkzeug_offen());
}

// Enter moves to the next cell with its text selected, so what the student types next replaces the old value
// (the keys go straight to the cell's editor; nothing selects its text first).
TEST_F(PolynomWerkzeug, EnterOeffnetDieNaechsteZelleZumUeberschreiben) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bprod_ein_poly));
  // The keys go to whichever of the three grids has its editor open: Enter runs Q, RE, IM, VIELFACH, RE, ...
  const auto eintragen = [](const std::string& text) {
    for (char c : text + "\r") {
      QLineEdit* e = nullptr;
      for (tabelle* g : {f().SG_real, f().SG_imag, f().SG_viel})
        if (g->ist_sichtbar() && g->editor() && g->hasFocus()) e = g->editor();
      if (!e)
        for (tabelle* g : {f().SG_real, f().SG_imag, f().SG_viel})
          if (g->editor() && g->editor()->hasFocus()) e = g->editor();
      ASSERT_NE(e, nullptr) << "vor '" << c << "' von " << text;
      const int k = c == '\r' ? int(Qt::Key_Return) : c == '-' ? int(Qt::Key_Minus) : int(c);
      QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(c)));
      QApplication::sendEvent(e, &druck);
      ereignisse_verarbeiten();
    }
  };
  // The button leaves the focus in Q, its text selected.
  tabelle& re = *f().SG_real;
  for (const char* wert : {"2", "-1", "0.5", "2"}) ASSERT_NO_FATAL_FAILURE(eintragen(wert));
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(re.zelle(1, 0), " +2.0000000E+000");
  EXPECT_EQ(re.zelle(1, 1), " -1.0000000E+000");
  // The grids of IM and VIELFACH have no row for Q: the first root is their row 0.
  EXPECT_EQ(std::stold(f().SG_imag->zelle(1, 0)), 0.5L);
  EXPECT_EQ(std::stoi(f().SG_viel->zelle(1, 0)), 2);
  beenden_ohne_frage();
}

// Each form's button brings the student to the form's first cell, its text selected, whatever cell he left in the
// tool before: in this opening (a later cell, the other form, the reset) or in an earlier one.
struct erste_zelle_fall {
  const char* name;
  knopf* TForm3::*knopf_;
  knopf* TForm3::*anderer;
  tabelle* TForm3::*gitter;
  int spaeter;  // a later row of the grid
  extended (*erster_wert)();
};

class PolynomErsteZelle : public PolynomWerkzeug, public testing::WithParamInterface<erste_zelle_fall> {
 protected:
  // The form's button clicked: the keys go to the first cell's editor, which shows its whole text selected.
  static void form_waehlen(const erste_zelle_fall& fall) {
    ASSERT_TRUE(steuer_klicken(f().*fall.knopf_));
    const tabelle& g = *(f().*fall.gitter);
    ASSERT_NE(g.editor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), g.editor());
    EXPECT_EQ(g.zeile(), 0);
    EXPECT_EQ(g.spalte(), 1);
    EXPECT_FALSE(g.editor()->text().isEmpty());
    EXPECT_EQ(g.editor()->selectedText(), g.editor()->text());
  }
  static void spaeter_eingeben(const erste_zelle_fall& fall) { eingeben(*(f().*fall.gitter), fall.spaeter, "-3"); }
};

TEST_P(PolynomErsteZelle, FormknopfFuehrtZurErstenZelle) {
  const erste_zelle_fall& fall = GetParam();
  oeffnen();
  ASSERT_NO_FATAL_FAILURE(form_waehlen(fall));
  spaeter_eingeben(fall);
  ASSERT_TRUE(steuer_klicken(f().*fall.anderer));
  ASSERT_NO_FATAL_FAILURE(form_waehlen(fall));
  // The reset chooses the first cells of the hidden grids as well.
  spaeter_eingeben(fall);
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(f().Breset_poly));
  ASSERT_NO_FATAL_FAILURE(form_waehlen(fall));
  // Closed by the window's own button while the first cell's editor holds the focus, and opened again.
  Form3->close();
  ereignisse_verarbeiten();
  ASSERT_FALSE(Form3->ist_sichtbar());
  oeffnen();
  ASSERT_NO_FATAL_FAILURE(form_waehlen(fall));
  spaeter_eingeben(fall);
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(f().Bende_poly));
  ASSERT_FALSE(Form3->ist_sichtbar());
  // The next opening: the keys typed after the button replace the first cell's 1.
  rekorder().leeren();
  oeffnen();
  ASSERT_NO_FATAL_FAILURE(form_waehlen(fall));
  tippen_und_enter("2");
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(fall.erster_wert(), 2);
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(f().Bende_poly));
}

INSTANTIATE_TEST_SUITE_P(
    Form, PolynomErsteZelle,
    testing::Values(erste_zelle_fall{"Summe", &TForm3::Bsumm_ein_poly, &TForm3::Bprod_ein_poly, &TForm3::SG_Summ,
                                     7, [] { return poly_koeffizienten[0]; }},
                    erste_zelle_fall{"Produkt", &TForm3::Bprod_ein_poly, &TForm3::Bsumm_ein_poly,
                                     &TForm3::SG_real, 3, [] { return poly_konstante_q; }}),
    [](const testing::TestParamInfo<erste_zelle_fall>& i) { return std::string(i.param.name); });

// What is typed into a cell shows while it is typed: the open editor draws its text in the cells' text colour
// on the cells' background (not in the window's colours, whose text colour on the normal display is the cells'
// white), on the normal and on the inverted display, in each of the four grids.
struct editor_fall {
  const char* name;
  knopf* TForm3::*form;
  tabelle* TForm3::*gitter;
  int zeile;
  bool invertiert;
};

void PrintTo(const editor_fall& f, std::ostream* os) { *os << f.name; }

class PolynomEditorFarbe : public PolynomWerkzeug, public testing::WithParamInterface<editor_fall> {
 protected:
  void TearDown() override {
    if (anzeige_invertiert == 1) steuer_klicken(Form1->Binvertieren);
    PolynomWerkzeug::TearDown();
  }
};

TEST_P(PolynomEditorFarbe, GetipptesIstZuSehen) {
  const editor_fall& fall = GetParam();
  if (fall.invertiert) {
    ASSERT_TRUE(steuer_klicken(Form1->Binvertieren));
  }
  ASSERT_EQ(anzeige_invertiert, fall.invertiert ? 1 : 0);
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().*fall.form));
  tabelle& g = *(f().*fall.gitter);
  ASSERT_TRUE(zelle_erreichen(g, 1, fall.zeile));
  QLineEdit* e = g.editor();
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), e);
  tippen("4444");
  ereignisse_verarbeiten();
  ASSERT_EQ(e->text().toStdString(), "4444");
  const QColor schrift = e->palette().color(QPalette::Active, QPalette::Text);
  const QColor grund = e->palette().color(QPalette::Active, QPalette::Base);
  const QTableWidgetItem* zelle = g.item(fall.zeile, 1);
  ASSERT_NE(zelle, nullptr);
  EXPECT_EQ(schrift, zelle->foreground().color());
  EXPECT_EQ(grund, zelle->background().color());
  EXPECT_NE(schrift, grund);
  // On the screen: the four digits are drawn in pixels of the text colour, more than the caret's one column.
  const QImage bild = e->grab().toImage();
  int dunkel = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor p = bild.pixelColor(x, y);
      const auto abstand = [&](const QColor& c) {
        return std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue());
      };
      if (abstand(schrift) < abstand(grund)) ++dunkel;
    }
  EXPECT_GT(dunkel, 2 * bild.height()) << "the typed digits do not show";
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(f().Bende_poly));
}

INSTANTIATE_TEST_SUITE_P(
    JedesGitter, PolynomEditorFarbe,
    testing::Values(editor_fall{"Summe", &TForm3::Bsumm_ein_poly, &TForm3::SG_Summ, 0, false},
                    editor_fall{"Summe_invertiert", &TForm3::Bsumm_ein_poly, &TForm3::SG_Summ, 3, true},
                    editor_fall{"Real", &TForm3::Bprod_ein_poly, &TForm3::SG_real, 0, false},
                    editor_fall{"Real_invertiert", &TForm3::Bprod_ein_poly, &TForm3::SG_real, 2, true},
                    editor_fall{"Imag", &TForm3::Bprod_ein_poly, &TForm3::SG_imag, 1, false},
                    editor_fall{"Imag_invertiert", &TForm3::Bprod_ein_poly, &TForm3::SG_imag, 0, true},
                    editor_fall{"Viel", &TForm3::Bprod_ein_poly, &TForm3::SG_viel, 0, false},
                    editor_fall{"Viel_invertiert", &TForm3::Bprod_ein_poly, &TForm3::SG_viel, 4, true}),
    [](const testing::TestParamInfo<editor_fall>& i) { return std::string(i.param.name); });

TEST_F(PolynomWerkzeug, SummeInProduktUndZurueck) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  EXPECT_TRUE(f().SG_Summ->ist_sichtbar());
  EXPECT_FALSE(f().SG_real->ist_sichtbar());
  // s^2 + 3s + 2 = (s + 1)(s + 2), the comma taken as a point.
  eingeben(*f().SG_Summ, 0, "2");
  EXPECT_EQ(f().SG_Summ->zeile(), 1);  // Enter moves on
  eingeben(*f().SG_Summ, 1, "3,0");
  eingeben(*f().SG_Summ, 2, "1");
  EXPECT_EQ(f().SG_Summ->zelle(1, 1), " +3.0000000000000E+000");
  EXPECT_TRUE(f().Brechne_poly->ist_frei());
  EXPECT_TRUE(journal_hat("POLYNOMGRAD N =  2"));
  ASSERT_TRUE(steuer_klicken(f().Brechne_poly));
  EXPECT_TRUE(f().SG_real->ist_sichtbar());
  EXPECT_TRUE(rekorder().eintraege.empty());
  std::vector<std::string> re = {f().SG_real->zelle(1, 1), f().SG_real->zelle(1, 2)};
  std::sort(re.begin(), re.end());
  EXPECT_EQ(re, (std::vector<std::string>{" -1.0000000E+000", " -2.0000000E+000"}));
  EXPECT_EQ(f().SG_viel->zelle(1, 0), " 1");
  EXPECT_EQ(f().SG_viel->zelle(1, 2), " 0");

  // Product form: Q = 2, the double root -1 gives 2 s^2 + 4 s + 2; the sum form just converted is replaced.
  ASSERT_TRUE(steuer_klicken(f().Bprod_ein_poly));
  EXPECT_FALSE(f().SG_Summ->ist_sichtbar());
  eingeben(*f().SG_real, 0, "2");
  eingeben(*f().SG_real, 1, "-1");
  EXPECT_TRUE(f().SG_imag->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(f().SG_imag->zeile(), 0);
  eingeben(*f().SG_imag, 0, "0");
  eingeben(*f().SG_viel, 0, "2");
  eingeben(*f().SG_viel, 1, "0");
  ASSERT_TRUE(steuer_klicken(f().Brechne_poly));
  EXPECT_TRUE(f().SG_Summ->ist_sichtbar());
  const std::vector<std::string> a = spalte(*f().SG_Summ);
  EXPECT_EQ(a[0], " +2.0000000000000E+000");
  EXPECT_EQ(a[1], " +4.0000000000000E+000");
  EXPECT_EQ(a[2], " +2.0000000000000E+000");
  EXPECT_EQ(a[3], "  0.000000000000");
  // A pair: the label shows "+/- ", the imaginary part its magnitude.
  eingeben(*f().SG_real, 2, "0");
  eingeben(*f().SG_imag, 1, "-3");
  EXPECT_EQ(f().SG_imag->zelle(1, 1), " 3.0000000E+000");
  EXPECT_EQ(f().SG_imag->zelle(0, 1), " IM { so[02] } = +/- ");
  beenden_ohne_frage();
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
}

TEST_F(PolynomWerkzeug, FeindlicheZellenBehaltenDieDaten) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  eingeben(*f().SG_Summ, 3, "7");
  ASSERT_TRUE(steuer_klicken(f().Bprod_ein_poly));
  eingeben(*f().SG_viel, 4, "3");
  rekorder().leeren();
  const Tpolynom a = poly_koeffizienten;
  const Tvielfachheiten v = poly_vielfach;
  const extended q = poly_konstante_q;
  struct fall {
    tabelle* TForm3::*grid;
    int zeile;
    std::string text, box;
  };
  const std::vector<fall> faelle = {
      {&TForm3::SG_real, 0, "abc", box_1e99_anfang + "abc<"},
      {&TForm3::SG_real, 0, "1E-101", box_q},
      {&TForm3::SG_real, 3, "1E5000", box_1e99_anfang + "1E5000<"},
      {&TForm3::SG_imag, 2, "1e100", box_1e99_anfang + "1e100<"},
      {&TForm3::SG_viel, 4, "-1", box_viel},
      {&TForm3::SG_viel, 4, "6", box_viel},
      {&TForm3::SG_viel, 4, "256", box_viel},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.text);
    rekorder().leeren();
    tabelle& g = *(f().*c.grid);
    eingeben(g, c.zeile, c.text);
    ASSERT_EQ(rekorder().eintraege.size(), 1u);
    EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(rekorder().eintraege[0].text.substr(0, c.box.size()), c.box);
    EXPECT_EQ(g.zeile(), c.zeile);  // the cursor stays in the cell
    EXPECT_EQ(poly_koeffizienten, a);
    EXPECT_EQ(poly_vielfach, v);
    EXPECT_EQ(poly_konstante_q, q);
  }
  // The sum form's grid refuses too.
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  rekorder().leeren();
  eingeben(*f().SG_Summ, 3, "2E99");
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(poly_koeffizienten[3], 7);
  beenden_ohne_frage();
}

TEST_F(PolynomWerkzeug, Grad21AbgelehntWurzelfehlerZeigtGeleerteDaten) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bprod_ein_poly));
  // A real root and five double pairs: N = 21.
  eingeben(*f().SG_real, 1, "-1");
  eingeben(*f().SG_imag, 0, "0");
  eingeben(*f().SG_viel, 0, "1");
  for (int k = 2; k <= 6; ++k) {
    eingeben(*f().SG_real, k, "-2");
    eingeben(*f().SG_imag, k - 1, "1");
    eingeben(*f().SG_viel, k - 1, "2");
  }
  EXPECT_TRUE(journal_hat("POLYNOMGRAD N = 21"));
  const std::vector<std::string> summe_vorher = spalte(*f().SG_Summ);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f().Brechne_poly));
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(spalte(*f().SG_Summ), summe_vorher);
  EXPECT_EQ(poly_koeffizienten[0], 1);

  // (s + 1)^6: the root finder refuses; the product grids then show the cleared form.
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  const char* binom[] = {"1", "6", "15", "20", "15", "6", "1"};
  for (int i = 0; i <= 6; ++i) eingeben(*f().SG_Summ, i, binom[i]);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f().Brechne_poly));
  EXPECT_FALSE(rekorder().eintraege.empty());
  EXPECT_EQ(f().SG_real->zelle(1, 0), " +1.0000000E+000");
  EXPECT_EQ(f().SG_real->zelle(1, 1), "  0.000000");
  EXPECT_EQ(f().SG_viel->zelle(1, 0), " 0");
  EXPECT_EQ(f().SG_viel->zelle(1, 1), " 0");
  beenden_ohne_frage();
}

TEST_F(PolynomWerkzeug, RuecksetzenUndBeendenFragen) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  eingeben(*f().SG_Summ, 0, "5");
  // "Nein" keeps everything.
  rekorder().antworten({meldung_antwort::nein});
  ASSERT_TRUE(steuer_klicken(f().Breset_poly));
  EXPECT_EQ(poly_koeffizienten[0], 5);
  // "Ja" goes back to the polynomial 1.
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(f().Breset_poly));
  EXPECT_EQ(poly_koeffizienten[0], 1);
  EXPECT_EQ(f().SG_Summ->zelle(1, 0), " +1.0000000000000E+000");
  EXPECT_FALSE(f().Brechne_poly->ist_frei());
  ASSERT_EQ(rekorder().eintraege.size(), 2u);
  EXPECT_TRUE(rekorder().eintraege[1].text.starts_with("      MÖCHTEN SIE DAS POLYNOM  AUF    1    RÜCKSETZEN ?"));
  // After an entry the close asks; "Nein" keeps the tool.
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  eingeben(*f().SG_Summ, 1, "4");
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  ASSERT_TRUE(steuer_klicken(f().Bende_poly));
  EXPECT_TRUE(Form3->ist_sichtbar());
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  beenden_ohne_frage();
  EXPECT_EQ(poly_summenform_ein, 0);
  EXPECT_EQ(poly_produktform_ein, 0);
}

TEST_F(PolynomWerkzeug, SchliessknopfUndEscapeVerlierenKeineEingaben) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  eingeben(*f().SG_Summ, 1, "4");
  rekorder().leeren();
  // Escape, which ends the slot dialog, leaves the tool alone.
  f().Bsumm_ein_poly->setFocus(Qt::OtherFocusReason);
  taste_druecken(Qt::Key_Escape);
  EXPECT_TRUE(poly_werkzeug_offen());
  EXPECT_TRUE(rekorder().eintraege.empty());
  // The close button asks as the tool's own closing button does; "Nein" keeps the tool and its entries.
  rekorder().antworten({meldung_antwort::nein});
  Form3->close();
  ereignisse_verarbeiten();
  EXPECT_TRUE(poly_werkzeug_offen());
  EXPECT_EQ(poly_koeffizienten[1], 4);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  rekorder().antworten({meldung_antwort::ja});
  Form3->close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form3->ist_sichtbar());
  EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
}

TEST_F(PolynomWerkzeug, MenueBleibtBedienbarAberKeinDateidialog) {
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().Bsumm_ein_poly));
  eingeben(*f().SG_Summ, 2, "9");
  rekorder().leeren();
  // The main menu answers while the tool is open ...
  EXPECT_FALSE(Form1->ist_gesperrt());
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::information));
  ereignisse_verarbeiten();
  // ... but the slot dialog is refused and the tool keeps its entries.
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::abspeichern));
  ereignisse_verarbeiten();
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_TRUE(rekorder().eintraege[0].text.starts_with("DIE POLYNOM-UMRECHNUNG IST NOCH GEÖFFNET"));
  EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
  EXPECT_TRUE(poly_werkzeug_offen());
  EXPECT_FALSE(f().RGDatensaetze->ist_sichtbar());
  EXPECT_EQ(poly_koeffizienten[2], 9);
  EXPECT_EQ(f().SG_Summ->zelle(1, 2), " +9.0000000000000E+000");
  beenden_ohne_frage();
}

TEST_F(PolynomWerkzeug, OffenerSpeicherdialogSperrtDasMenue) {
  std::filesystem::remove("ZADOV_05.DAT");
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::abspeichern));
  ereignisse_verarbeiten();
  ASSERT_TRUE(f().RGDatensaetze->ist_sichtbar());
  EXPECT_FALSE(f().Bsumm_ein_poly->ist_sichtbar());
  EXPECT_FALSE(f().SG_Summ->ist_sichtbar());
  // Modal: the menu takes no choice while the dialog waits.
  EXPECT_FALSE(menue_waehlen(*Form1, polynom));
  EXPECT_FALSE(poly_werkzeug_offen());
  ASSERT_TRUE(radio_klicken(*f().RGDatensaetze, 5));
  ASSERT_TRUE(steuer_klicken(f().B_ausfuehren));
  ereignisse_verarbeiten();
  EXPECT_TRUE(std::filesystem::exists("ZADOV_05.DAT"));
  EXPECT_FALSE(Form3->ist_sichtbar());
  std::filesystem::remove("ZADOV_05.DAT");
  // Afterwards the tool opens again, not modal.
  oeffnen();
  EXPECT_FALSE(Form1->ist_gesperrt());
  bild_speichern(*Form3, "polynom_werkzeug");
  beenden_ohne_frage();
}

// Only Enter takes a value: a cell left any other way shows the stored value again, so that what the grids show
// is what the conversion uses. One row per way out of a cell: the keys typed as they are into the cell the
// student reached, then the way out; the cell then shows the value stored before (its text as the tool writes
// that value), and the value is unchanged.
struct ausweg_fall {
  const char* name;
  knopf* TForm3::*form;
  std::function<void()> vorher;  // entries taken with Enter before, as the student makes them
  tabelle* TForm3::*gitter;
  int zeile;
  std::string getippt;
  std::function<void()> weg;
  std::string angezeigt;  // the stored value's text
  std::function<extended()> gespeichert;
  extended wert;
};

void PrintTo(const ausweg_fall& f, std::ostream* os) { *os << f.name; }

class PolynomAusweg : public PolynomWerkzeug, public testing::WithParamInterface<ausweg_fall> {};

TEST_P(PolynomAusweg, ZelleOhneEnterZeigtDenGespeichertenWert) {
  const ausweg_fall& fall = GetParam();
  oeffnen();
  ASSERT_TRUE(steuer_klicken(f().*fall.form));
  if (fall.vorher) {
    ASSERT_NO_FATAL_FAILURE(fall.vorher());
  }
  tabelle& g = *(f().*fall.gitter);
  ASSERT_TRUE(zelle_erreichen(g, 1, fall.zeile));
  tippen(fall.getippt);
  ASSERT_EQ(g.zelle(1, fall.zeile), fall.getippt);
  ASSERT_NO_FATAL_FAILURE(fall.weg());
  ereignisse_verarbeiten();
  EXPECT_EQ(g.zelle(1, fall.zeile), fall.angezeigt);
  EXPECT_EQ(fall.gespeichert(), fall.wert);
  // Also as the screen shows it: the cell's item, and its editor where one is open on it.
  EXPECT_EQ(g.item(fall.zeile, 1)->text().toStdString(), fall.angezeigt);
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja, meldung_antwort::ja});
  Form3->close();
  ereignisse_verarbeiten();
}

const std::string summe_null = "  0.000000000000", summe_eins = " +1.0000000000000E+000";
const std::string reell_null = "  0.000000", imag_null = " 0.000000", viel_null = " 0";

void tab() { taste_druecken(Qt::Key_Tab); }
void klick(tabelle* TForm3::*g, int zeile) { ASSERT_TRUE(zelle_klicken(*(Form3->*g), 1, zeile)); }
void knopf_klick(knopf* TForm3::*k) { ASSERT_TRUE(steuer_klicken(Form3->*k)); }

INSTANTIATE_TEST_SUITE_P(
    JederWegHinaus, PolynomAusweg,
    testing::Values(
        ausweg_fall{"Summe_Tab", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 1, "0 .5", tab, summe_null,
                    [] { return poly_koeffizienten[1]; }, 0},
        ausweg_fall{"Summe_Umschalt_Tab", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 4, "8",
                    [] { taste_druecken(Qt::Key_Backtab); }, summe_null, [] { return poly_koeffizienten[4]; }, 0},
        ausweg_fall{"Summe_Klick_in_andere_Zelle", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 3, "2 2",
                    [] { klick(&TForm3::SG_Summ, 5); }, summe_null, [] { return poly_koeffizienten[3]; }, 0},
        ausweg_fall{"Summe_Start", &TForm3::Bsumm_ein_poly, [] { tippen_und_enter("1"); }, &TForm3::SG_Summ, 5,
                    "7", [] { knopf_klick(&TForm3::Brechne_poly); }, summe_null,
                    [] { return poly_koeffizienten[5]; }, 0},
        ausweg_fall{"Summe_erste_Zelle_Start", &TForm3::Bsumm_ein_poly, [] { tippen_und_enter("3"); },
                    &TForm3::SG_Summ, 0, "9", [] { knopf_klick(&TForm3::Brechne_poly); },
                    " +3.0000000000000E+000", [] { return poly_koeffizienten[0]; }, 3},
        ausweg_fall{"Summe_Escape", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 2, "4",
                    [] { taste_druecken(Qt::Key_Escape); }, summe_null, [] { return poly_koeffizienten[2]; }, 0},
        ausweg_fall{"Summe_andere_Form_und_zurueck", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 0, "5",
                    [] {
                      knopf_klick(&TForm3::Bprod_ein_poly);
                      knopf_klick(&TForm3::Bsumm_ein_poly);
                    },
                    summe_eins, [] { return poly_koeffizienten[0]; }, 1},
        ausweg_fall{"Summe_abgelehnt_dann_Tab", &TForm3::Bsumm_ein_poly, {}, &TForm3::SG_Summ, 1, "2 2",
                    [] {
                      taste_druecken(Qt::Key_Return);
                      ASSERT_EQ(Form3->SG_Summ->zelle(1, 1), "2 2");
                      tab();
                    },
                    summe_null, [] { return poly_koeffizienten[1]; }, 0},
        ausweg_fall{"Konstante_Tab", &TForm3::Bprod_ein_poly, {}, &TForm3::SG_real, 0, "5", tab,
                    " +1.0000000E+000", [] { return poly_konstante_q; }, 1},
        ausweg_fall{"Realteil_Klick_in_andere_Zelle", &TForm3::Bprod_ein_poly, {}, &TForm3::SG_real, 1, "-3",
                    [] { klick(&TForm3::SG_real, 4); }, reell_null, [] { return poly_wurzeln_re[1]; }, 0},
        ausweg_fall{"Imaginaerteil_Klick_ins_Nachbargitter", &TForm3::Bprod_ein_poly, {}, &TForm3::SG_imag, 0,
                    "2", [] { klick(&TForm3::SG_viel, 0); }, imag_null, [] { return poly_wurzeln_im[1]; }, 0},
        ausweg_fall{"Vielfachheit_Start", &TForm3::Bprod_ein_poly, [] { tippen_und_enter("2"); },
                    &TForm3::SG_viel, 2, "3", [] { knopf_klick(&TForm3::Brechne_poly); }, viel_null,
                    [] { return extended(poly_vielfach[3]); }, 0},
        ausweg_fall{"Vielfachheit_Summenform_gewaehlt", &TForm3::Bprod_ein_poly, {}, &TForm3::SG_viel, 1, "4",
                    [] {
                      knopf_klick(&TForm3::Bsumm_ein_poly);
                      knopf_klick(&TForm3::Bprod_ein_poly);
                    },
                    viel_null, [] { return extended(poly_vielfach[2]); }, 0}),
    [](const testing::TestParamInfo<ausweg_fall>& i) { return std::string(i.param.name); });

// The invariant behind the table above, on a long walk of a student's actions with a fixed seed (any seed by
// hand): at every moment every cell of the form being entered shows its stored value as the tool writes it,
// except the one cell whose open editor holds what is being typed now; and the conversion started at any moment
// converts what the cells show. The actions: typing a number, a refused text or digits with a blank into a
// reachable cell, then Enter, Tab, Shift+Tab, a click into another cell, Escape, the start button or the other
// form's button and back.
TEST_F(PolynomWerkzeug, ZufallsgangZeigtImmerDieGespeichertenWerte) {
  std::mt19937 zufall(9511);
  const auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
  const char* texte[] = {"2", "-1.5", "0,25", "3E2", "0 .5", "2 2", "abc", "7", "1e100", "4"};
  oeffnen();
  for (int runde = 0; runde < 2; ++runde) {
    const bool summe = runde == 0;
    ASSERT_TRUE(steuer_klicken(summe ? f().Bsumm_ein_poly : f().Bprod_ein_poly));
    std::vector<tabelle*> gitter = summe ? std::vector<tabelle*>{f().SG_Summ}
                                         : std::vector<tabelle*>{f().SG_real, f().SG_imag, f().SG_viel};
    const auto pruefen = [&](int schritt) {
      QWidget* fokus = QApplication::focusWidget();
      for (tabelle* g : gitter)
        for (int z = 0; z < g->zeilen(); ++z) {
          const bool wird_getippt = g->editor() != nullptr && g->editor() == fokus && g->zeile() == z;
          if (wird_getippt) continue;
          std::string soll;
          if (g == f().SG_Summ) soll = poly_koeffizient_text(poly_koeffizienten[z]);
          else if (g == f().SG_real) soll = poly_reell_text(z == 0 ? poly_konstante_q : poly_wurzeln_re[z]);
          else if (g == f().SG_imag) soll = poly_imag_text(poly_wurzeln_im[z + 1]);
          else soll = poly_vielfach_text(poly_vielfach[z + 1]);
          ASSERT_EQ(g->item(z, 1)->text().toStdString(), soll) << "step " << schritt << ", row " << z;
        }
    };
    for (int schritt = 0; schritt < 120; ++schritt) {
      SCOPED_TRACE(schritt);
      tabelle& g = *gitter[static_cast<std::size_t>(wahl(static_cast<int>(gitter.size())))];
      ASSERT_TRUE(zelle_erreichen(g, 1, wahl(g.zeilen())));
      rekorder().leeren();
      tippen(texte[wahl(10)]);
      switch (wahl(7)) {
        case 0: taste_druecken(Qt::Key_Return); break;
        case 1: taste_druecken(Qt::Key_Tab); break;
        case 2: taste_druecken(Qt::Key_Backtab); break;
        case 3: ASSERT_TRUE(zelle_klicken(g, 1, wahl(g.zeilen()))); break;
        case 4: taste_druecken(Qt::Key_Escape); break;
        case 5:
          if (f().Brechne_poly->ist_frei()) {
            ASSERT_TRUE(steuer_klicken(f().Brechne_poly));
            // The other form's grids now show the conversion; the walk stays with its own.
            ASSERT_TRUE(steuer_klicken(summe ? f().Bsumm_ein_poly : f().Bprod_ein_poly));
          }
          break;
        default:
          ASSERT_TRUE(steuer_klicken(summe ? f().Bprod_ein_poly : f().Bsumm_ein_poly));
          ASSERT_TRUE(steuer_klicken(summe ? f().Bsumm_ein_poly : f().Bprod_ein_poly));
          break;
      }
      ereignisse_verarbeiten();
      ASSERT_NO_FATAL_FAILURE(pruefen(schritt));
    }
  }
  rekorder().antworten({meldung_antwort::ja});
  Form3->close();
  ereignisse_verarbeiten();
}

}  // namespace
