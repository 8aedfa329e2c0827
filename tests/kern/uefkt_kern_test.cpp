// The page of the overall transfer function: coefficients, constants, zeros and poles with their colours.
#include "darstellung/Ufrequenz_uefkt_kern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Zahltext.h"

using namespace zadov;

namespace {

// Clears the whole polynomial to mp_null, then writes coefficient i at index i, so index 0 is the
// constant term. Indices past the vector stay zero, which keeps leftovers of an earlier test out
// of the page. The vector must fit the polynomial's index range.
void polynom_setzen(Tmp_polynom& p, std::vector<extended> koeffizienten) {
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < koeffizienten.size(); ++i) extended_in_mp(p[static_cast<long>(i)], koeffizienten[i]);
}

// One root as its real and imaginary part.
struct wurzel {
  extended re, im;
};

// G(s) = qz·Π(s − zero) / (qn·Π(s − pole)) with its coefficients, as the frequency curve loop leaves it.
void uebertragung_setzen(std::vector<extended> zaehler, std::vector<extended> nenner, extended qz, extended qn,
                         std::vector<wurzel> nullstellen, std::vector<wurzel> pole) {
  polynom_setzen(uebertragungsfunktion_zaehler, zaehler);
  polynom_setzen(uebertragungsfunktion_nenner, nenner);
  // The degree is the coefficient count minus one, so each vector needs at least one entry. For
  // example, {2, 1} gives one zero and {0, 5, 2, 1} gives three poles.
  anzahl_nullstellen = static_cast<Tbyte>(zaehler.size() - 1);
  anzahl_pole = static_cast<Tbyte>(nenner.size() - 1);
  akt_qz = qz;
  akt_qn = qn;
  // All four root arrays are zeroed first, so roots of a longer earlier set cannot show up behind
  // the ones written below.
  akt_nullst_re.fuellen(0);
  akt_nullst_im.fuellen(0);
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  for (std::size_t i = 0; i < nullstellen.size(); ++i) {
    // Roots are stored from index 1. The vectors' index 0 goes to slot 1.
    akt_nullst_re[static_cast<long>(i) + 1] = nullstellen[i].re;
    akt_nullst_im[static_cast<long>(i) + 1] = nullstellen[i].im;
  }
  for (std::size_t i = 0; i < pole.size(); ++i) {
    akt_pole_re[static_cast<long>(i) + 1] = pole[i].re;
    akt_pole_im[static_cast<long>(i) + 1] = pole[i].im;
  }
}

class UefktKern : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the start-up defaults. The decimal separator is set to '.' because
    // every expected number string below is written with a dot.
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
  // Finds the first text placed exactly at (x, y), or nullptr. The page is checked by position,
  // not by order.
  static const Tseiten_text* bei(const Tseite& s, int x, int y) {
    for (const Tseiten_text& t : s.texte)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
  static std::string text_bei(const Tseite& s, int x, int y) {
    const Tseiten_text* t = bei(s, x, y);
    // "<nichts>" stands for "no text here", so a missing entry shows up as an ordinary string
    // mismatch instead of a null dereference.
    return t ? t->text : "<nichts>";
  }
  static Tfarbe farbe_bei(const Tseite& s, int x, int y) {
    const Tseiten_text* t = bei(s, x, y);
    // This colour is returned only when nothing sits at the position.
    return t ? t->farbe : 0xFFFFFFFFu;
  }
};

TEST_F(UefktKern, RahmenUndUeberschrift) {
  symbol = "F";
  laplace_variable = "p";
  // The heading is built from symbol and laplace_variable, set just above.
  EXPECT_EQ(uefkt_ueberschrift(), "ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  F( p )");
  uebertragung_setzen({3}, {1}, 3, 1, {}, {});
  const Tseite s = uefkt_seite_bilden();
  const Tseiten_text* titel = bei(s, 200, 55);
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->text,
            "G E S A M T- Ü B E R T R A G U N G S- F U N K T I O N    D E S    R E G E L K R E I S E S");
  EXPECT_EQ(titel->hoehe, -14);
  EXPECT_EQ(text_bei(s, 10, 75), "K E N N W E R T E   D E R   S U M M E N F O R M");
  EXPECT_EQ(text_bei(s, 400, 75), "K E N N W E R T E   D E R   P R O D U K T F O R M");
  // The page has two horizontal rules (y 95 and 97) and two vertical rules (x 358 and 360, down to
  // y 690).
  ASSERT_EQ(s.linien.size(), 4u);
  EXPECT_EQ(s.linien[0].y1, 95);
  EXPECT_EQ(s.linien[1].y1, 97);
  EXPECT_EQ(s.linien[2].x1, 358);
  EXPECT_EQ(s.linien[3].x1, 360);
  EXPECT_EQ(s.linien[3].y2, 690);
}

TEST_F(UefktKern, PositiveKonstante) {
  // G = 3: one row each, no zero and no pole rows, both constants shown.
  uebertragung_setzen({3}, {1}, 3, 1, {}, {});
  const Tseite s = uefkt_seite_bilden();
  // Rows are 18 apart: the headers are at y 110, and coefficient i sits at 136 + 18·i. For
  // example, index 3 is at 190.
  EXPECT_EQ(text_bei(s, 5, 110), " i         ZÄHLER-KOEFF [ i ] ");
  EXPECT_EQ(text_bei(s, 1, 136), "00:    +3.0000000000E+000");
  EXPECT_EQ(text_bei(s, 1, 154), "<nichts>");
  EXPECT_EQ(text_bei(s, 170, 110), " i         NENNER-KOEFF [ i ] ");
  EXPECT_EQ(text_bei(s, 170, 136), "00:");
  EXPECT_EQ(text_bei(s, 200, 136), "+1.0000000000E+000");
  // A positive denominator coefficient is drawn in farbe_stabil. Only the value column is
  // coloured, not the index column at x 170.
  EXPECT_EQ(farbe_bei(s, 200, 136), farbe_stabil);
  EXPECT_EQ(text_bei(s, 400, 131), "KONSTANTE  Qz =3.0000000000E+000");
  EXPECT_EQ(text_bei(s, 720, 131), "KONSTANTE  Qn =1.0000000000E+000");
  EXPECT_EQ(text_bei(s, 400, 154), "<nichts>");
  EXPECT_EQ(text_bei(s, 720, 154), "<nichts>");
}

TEST_F(UefktKern, IntegratorMitSchwingungspaar) {
  // G = (s + 2)/(s·(s² + 2s + 5)) = (s + 2)/(s³ + 2s² + 5s): a zero coefficient and the pole at 0 in red,
  // the pair −1 ± 2j once in the stable colour.
  uebertragung_setzen({2, 1}, {0, 5, 2, 1}, 1, 1, {{-2, 0}}, {{0, 0}, {-1, 2}, {-1, -2}});
  const Tseite s = uefkt_seite_bilden();
  EXPECT_EQ(text_bei(s, 1, 136), "00:    +2.0000000000E+000");
  EXPECT_EQ(text_bei(s, 1, 154), "01:    +1.0000000000E+000");
  // A zero coefficient is printed in the short "0.0000" form and coloured red, like the pole at
  // the origin.
  EXPECT_EQ(text_bei(s, 200, 136), "   0.0000");
  EXPECT_EQ(farbe_bei(s, 200, 136), farbton_rot);
  EXPECT_EQ(farbe_bei(s, 170, 136), farbe_vordergrund);
  EXPECT_EQ(text_bei(s, 200, 154), "+5.0000000000E+000");
  EXPECT_EQ(text_bei(s, 170, 190), "03:");
  EXPECT_EQ(text_bei(s, 200, 190), "+1.0000000000E+000");
  EXPECT_EQ(farbe_bei(s, 200, 190), farbe_stabil);

  EXPECT_EQ(text_bei(s, 400, 110), "Z Ä H L E R-  P O L Y N O M ");
  EXPECT_EQ(text_bei(s, 400, 154), "NULL = ");
  // The zero is negative and has no imaginary part, so it is drawn in the foreground colour with
  // no ±j column.
  EXPECT_EQ(text_bei(s, 452, 154), "-2.0000000000E+000");
  EXPECT_EQ(farbe_bei(s, 452, 154), farbe_vordergrund);
  EXPECT_EQ(text_bei(s, 570, 154), "<nichts>");

  EXPECT_EQ(text_bei(s, 720, 110), "N E N N E R-  P O L Y N O M");
  EXPECT_EQ(text_bei(s, 720, 154), " POL = ");
  // Zero and non-negative values start at x 770 here (450 for zeros), while negative ones start
  // two pixels further right, at 772 (452).
  EXPECT_EQ(text_bei(s, 770, 154), "  0.0000");
  EXPECT_EQ(farbe_bei(s, 770, 154), farbton_rot);
  EXPECT_EQ(text_bei(s, 720, 172), " POL = ");
  EXPECT_EQ(text_bei(s, 772, 172), "-1.0000000000E+000");
  // A complex pair takes one row. It shows the real part and ±j with the imaginary part, so the
  // conjugate −1 − 2j gets no row of its own.
  EXPECT_EQ(text_bei(s, 890, 172), "±j 2.0000000000E+000");
  EXPECT_EQ(farbe_bei(s, 772, 172), farbe_stabil);
  EXPECT_EQ(farbe_bei(s, 890, 172), farbe_stabil);
  EXPECT_EQ(text_bei(s, 720, 190), "<nichts>");  // the conjugate is not listed
}

TEST_F(UefktKern, InstabilerPolUndNegativeKoeffizienten) {
  // G = −2(s − 3)/(s − 1) = (6 − 2s)/(s − 1): a positive zero and a positive pole; −1 as a coefficient in red.
  uebertragung_setzen({6, -2}, {-1, 1}, -2, 1, {{3, 0}}, {{1, 0}});
  const Tseite s = uefkt_seite_bilden();
  EXPECT_EQ(text_bei(s, 1, 154), "01:    -2.0000000000E+000");
  EXPECT_EQ(text_bei(s, 200, 136), "-1.0000000000E+000");
  EXPECT_EQ(farbe_bei(s, 200, 136), farbton_rot);
  EXPECT_EQ(text_bei(s, 400, 131), "KONSTANTE  Qz =-2.0000000000E+000");
  EXPECT_EQ(text_bei(s, 450, 154), "+3.0000000000E+000");
  EXPECT_EQ(text_bei(s, 770, 154), "+1.0000000000E+000");
  // A pole with a positive real part is drawn red, as is the negative denominator coefficient.
  EXPECT_EQ(farbe_bei(s, 770, 154), farbton_rot);
}

TEST_F(UefktKern, AusDerKurvenschleifeDesGeschlossenenKreises) {
  // P controller 4 and the plant 1/(1 + s), loop closed, W to X: G = 4/(s + 5); the curve loop's roots and
  // constants give the zero-free numerator 4 and the pole −5.
  block_daten[6].typ = 2;
  // The name and parameter count are taken from the catalogue, so the blocks look as if the type
  // had been chosen in the window.
  block_daten[6].name = typ_katalog[2].typ;
  block_daten[6].anzahl = typ_katalog[2].anzpar;
  block_daten[6].par[1] = 4;
  block_daten[7].typ = 13;
  block_daten[7].name = typ_katalog[13].typ;
  block_daten[7].anzahl = typ_katalog[13].anzpar;
  block_daten[7].par[1] = 1;
  block_daten[7].par[2] = 1;
  // With the loop closed from W (input 1) to X (output 4), the result is G = 4/(1 + s + 4) = 4/(s
  // + 5).
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
  var_block = 0;
  var_parameter = 0;
  // The frequency curve loop fills the transfer-function globals the page reads. rechnung_ok must
  // be 1 before the page means anything.
  frequenzgaenge_berechnen(1);
  ASSERT_EQ(rechnung_ok, 1);
  const Tseite s = uefkt_seite_bilden();
  EXPECT_EQ(text_bei(s, 1, 136), "00:    +4.0000000000E+000");
  EXPECT_EQ(text_bei(s, 200, 136), "+5.0000000000E+000");
  EXPECT_EQ(text_bei(s, 200, 154), "+1.0000000000E+000");
  EXPECT_EQ(text_bei(s, 772, 154), "-5.0000000000E+000");
  EXPECT_EQ(farbe_bei(s, 772, 154), farbe_stabil);
}

}  // namespace
