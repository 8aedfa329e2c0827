// The text display of the identification model: the lines of hand-built models, counted by hand.
#include <gtest/gtest.h>

#include <string>

#include "identifikation/U5_Identifikation_formel_kern.h"
#include "modell/Uglobal.h"

using namespace zadov;

namespace {

std::string striche(std::size_t n) { return std::string(n, '-'); }

}  // namespace

// K = 2 over (1 + 0.5 s): the denominator "(1+s·5.0000E-001)" has 17 characters, so the bar has 17 and the lone
// numerator "  1  " stands behind 17 div 2 - 3 = 5 blanks.
TEST(IdentFormel, EinPolMitZeitkonstante) {
  Tident_modell m;
  m.ident_k = 2;
  m.ident_anz_t_pol = 1;
  m.ident_t_pol[1] = 0.5L;
  const auto z = uefkt_formel_zeilen(m, true, "G", "s");
  EXPECT_EQ(z[0], "DIE AKTUELLE   ÜBERTRAGUNGS-FUNKTION   G ( s )  ZUR APPROXIMATION DER MESSDATEN BESITZT DIE FOLGENDEN "
                  "[ NORMIERTEN ] KENNWERTE:");
  EXPECT_EQ(z[1], "");
  EXPECT_EQ(z[2], std::string(5, ' ') + "  1  ");
  EXPECT_EQ(z[3], "G(s) = +2.0000E+000 " + striche(17));
  EXPECT_EQ(z[4], "(1+s·5.0000E-001)");
  EXPECT_EQ(zeichen_anzahl(z[4]), 17u);
  EXPECT_EQ(z[5], "");
}

TEST(IdentFormel, VorzeichenEckfrequenzPaarTotzeit) {
  struct fall {
    const char* name;
    Tident_modell m;
    bool zk;
    int zeile;
    std::string text;
  };
  Tident_modell negativ;  // a zero in the right half plane, with a negative gain
  negativ.ident_k = -3;
  negativ.ident_anz_t_null = 1;
  negativ.ident_t_null[1] = -0.25L;
  negativ.ident_anz_t_pol = 1;
  negativ.ident_t_pol[1] = 2;
  Tident_modell paar;  // 1 + 2·0.5·s/2 + s²/4: the factors 0.5 and 0.25
  paar.ident_anz_ko_pol = 1;
  paar.ident_wo_pol[1] = 2;
  paar.ident_d_pol[1] = 0.5L;
  paar.ident_ttot = 0.1L;
  Tident_modell i_teil;  // K/(s·...) with no pole factor: the lone "  s " centred under the numerator's 17
  i_teil.ident_mit_i = true;
  i_teil.ident_anz_t_null = 1;
  i_teil.ident_t_null[1] = 1;
  Tident_modell d_teil;
  d_teil.ident_mit_d = true;
  d_teil.ident_anz_t_null = 1;
  d_teil.ident_t_null[1] = 1;
  d_teil.ident_anz_t_pol = 1;
  d_teil.ident_t_pol[1] = 1;
  Tident_modell k_allein;
  k_allein.ident_k = 2;
  k_allein.ident_ttot = 0.1L;
  const fall faelle[] = {
      {"negatives T", negativ, true, 2, "(1-s·2.5000E-001)"},
      {"negatives K", negativ, true, 3, "G(s) = -3.0000E+000 " + striche(17)},
      {"Eckfrequenz 1/T", negativ, false, 4, "(1+s/5.0000E-001)"},
      {"Eckfrequenz negatives T", negativ, false, 2, "(1-s/4.0000E+000)"},
      {"Paar", paar, true, 4, "(1+s·5.0000E-001+s²·2.5000E-001)"},
      {"Totzeit", paar, true, 3, "G(s) = +1.0000E+000 " + striche(32) + " · exp(- s·1.0000E-001)"},
      {"Zähler eines Paares", paar, true, 2, std::string(32 / 2 - 3, ' ') + "  1  "},
      {"I-Anteil allein", i_teil, true, 4, std::string(5, ' ') + "  s "},
      {"D-Anteil mit Faktor", d_teil, true, 2, "s·(1+s·1.0000E+000)"},
      {"K allein", k_allein, true, 3, "G ( s ) = 2.0000E+000 · exp ( - s · 1.0000E-001 )"},
      {"K allein, Zähler leer", k_allein, true, 2, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(uefkt_formel_zeilen(f.m, f.zk, "G", "s")[std::size_t(f.zeile)], f.text);
  }
}

// Four real zeros (4 · 17 characters) and four pairs (4 · 32) exceed 140 together: the real zeros keep line 1
// and the pairs line 2; the bar takes the longer, 128.
TEST(IdentFormel, LangerZaehlerInZweiZeilen) {
  Tident_modell m;
  m.ident_anz_t_null = 4;
  m.ident_anz_ko_null = 4;
  for (int i = 1; i <= 4; ++i) {
    m.ident_t_null[i] = 1;
    m.ident_wo_null[i] = 1;
    m.ident_d_null[i] = 0.5L;
  }
  const auto z = uefkt_formel_zeilen(m, true, "G", "p");
  EXPECT_EQ(zeichen_anzahl(z[1]), 68u);
  EXPECT_EQ(z[1].substr(0, 18), "(1+p·1.0000E+000)");  // 17 characters, 18 bytes
  EXPECT_EQ(zeichen_anzahl(z[2]), 128u);
  EXPECT_EQ(z[3], "G(p) = +1.0000E+000 " + striche(128));
  EXPECT_EQ(z[4], std::string(128 / 2 - 3, ' ') + "  1  ");
}

// The step fit's start level c is a constant term of the model, (c + G(s))/s being the transform of c plus the
// step response: it closes line 3, behind the dead time, with its sign written as the operator.
TEST(IdentFormel, StartpegelSchliesstDieZeileDesBruchstrichs) {
  Tident_modell m;
  m.ident_k = 2;
  m.ident_anz_t_pol = 1;
  m.ident_t_pol[1] = 0.5L;
  EXPECT_EQ(uefkt_formel_zeilen(m, true, "G", "s", 0.0125L)[3], "G(s) = +2.0000E+000 " + striche(17) + " + 1.2500E-002");
  m.ident_ttot = 0.25L;
  EXPECT_EQ(uefkt_formel_zeilen(m, true, "G", "s", -3e-4L)[3],
            "G(s) = +2.0000E+000 " + striche(17) + " · exp(- s·2.5000E-001) - 3.0000E-004");
  // No level (Bode data, or a model whose response may jump at the start): the line as before.
  EXPECT_EQ(uefkt_formel_zeilen(m, true, "G", "s")[3], "G(s) = +2.0000E+000 " + striche(17) + " · exp(- s·2.5000E-001)");
}
