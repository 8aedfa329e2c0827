// Partial-term curves, the partial-fraction and time-function pages and the settling-time box, against
// partial fractions derived by hand.
#include "darstellung/Uzeit_kern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Zahltext.h"

using namespace zadov;

namespace {

// A distinct pole with its multiplicity and the residues c_1 … c_m (of 1/(s − p)^r, r = 1 … m).
struct pol {
  extended re, im;
  std::vector<std::pair<extended, extended>> residuen;
};

void zerlegung_setzen(const std::vector<pol>& pole) {
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  pol_vielfachheit.fuellen(0);
  for (long i = 1; i <= 22; ++i) {
    residuen_re[i].fuellen(0);
    residuen_im[i].fuellen(0);
  }
  long i = 0;
  for (const pol& p : pole) {
    ++i;
    akt_pole_re[i] = p.re;
    akt_pole_im[i] = p.im;
    pol_vielfachheit[i] = static_cast<Tbyte>(p.residuen.size());
    for (std::size_t r = 0; r < p.residuen.size(); ++r) {
      residuen_re[i][static_cast<long>(r) + 1] = p.residuen[r].first;
      residuen_im[i][static_cast<long>(r) + 1] = p.residuen[r].second;
    }
  }
  anzahl_pole_verschieden = static_cast<Tbyte>(i);
}

void polynom_setzen(Tmp_polynom& p, std::vector<extended> koeffizienten) {
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < koeffizienten.size(); ++i) extended_in_mp(p[static_cast<long>(i)], koeffizienten[i]);
}

// X(s) = zaehler / nenner; the pages read only the degrees and the leading coefficients.
void bildfunktion_setzen(std::vector<extended> zaehler, std::vector<extended> nenner) {
  polynom_setzen(bildfunktion_zaehler, std::move(zaehler));
  polynom_setzen(bildfunktion_nenner, std::move(nenner));
}

void zeitpunkte_setzen(extended von, extended bis, std::int32_t n) {
  zeit_min = von;
  zeit_max = bis;
  anzahl_zeitpunkte = n;
  for (long k = 1; k <= n; ++k) kurven_speicher[1][k] = von + (k - 1) * (bis - von) / (n - 1);
}

class ZeitSeitenKern : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    ausgang_nr = 4;
    eingang_nr = 1;
  }
  void TearDown() override { anzeige_trenner_setzen('.'); }

  // Every text at (x, y), in the order written.
  static std::vector<Tseiten_text> bei(const Tseite& s, int x, int y) {
    std::vector<Tseiten_text> r;
    for (const Tseiten_text& t : s.texte)
      if (t.x == x && t.y == y) r.push_back(t);
    return r;
  }
  static std::string text_bei(const Tseite& s, int x, int y) {
    const auto r = bei(s, x, y);
    return r.empty() ? "<nichts>" : r.back().text;
  }
  static Tfarbe farbe_bei(const Tseite& s, int x, int y) {
    const auto r = bei(s, x, y);
    return r.empty() ? 0xFFFFFFFFu : r.back().farbe;
  }
  static int anzahl(const Tseite& s, const std::string& text) {
    return static_cast<int>(std::count_if(s.texte.begin(), s.texte.end(),
                                          [&](const Tseiten_text& t) { return t.text == text; }));
  }
  static bool linie_da(const Tseite& s, int x1, int y1, int x2, int y2) {
    return std::any_of(s.linien.begin(), s.linien.end(), [&](const Tseiten_linie& l) {
      return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
    });
  }
  // The sign and the coefficient share (295, y): the sign first, then the coefficient.
  static void term_zeile_pruefen(const Tseite& s, int y, const std::string& vz, const std::string& koeff,
                                 const std::string& fkt) {
    const auto zelle = bei(s, 295, y);
    ASSERT_EQ(zelle.size(), 2u) << y;
    EXPECT_EQ(zelle[0].text, vz) << y;
    EXPECT_EQ(zelle[1].text, koeff) << y;
    EXPECT_EQ(text_bei(s, 421, y), fkt.empty() ? "<nichts>" : fkt) << y;
  }
};

// ---- Partial-term curves ----------------------------------------------------------------------------------

// X(s) = 1/((s + 1)(s + 2)²(s² + 2s + 10)), by hand: c(−1) = 1/(1·(1 − 2 + 10)) = 1/9;
// with h(s) = (s + 1)(s² + 2s + 10), h(−2) = −10, h'(−2) = 12: c(−2, 2) = 1/h(−2) = −0.1,
// c(−2, 1) = −h'(−2)/h(−2)² = −0.12; c(−1 + 3j) = 1/(3j·(1 + 3j)²·6j) = 1/(144 − 108j) = 1/225 + j/300.
// The distinct poles in a scrambled order: the terms still come simple real, multiple real, complex.
const std::vector<pol> vier_terme = {{-1, 3, {{1.0L / 225, 1.0L / 300}}},
                                     {-2, 0, {{-0.12L, 0}, {-0.1L, 0}}},
                                     {-1, -3, {{1.0L / 225, -1.0L / 300}}},
                                     {-1, 0, {{1.0L / 9, 0}}}};

TEST_F(ZeitSeitenKern, TermeEinerZerlegungInIhrerReihenfolgeUndIhreSummeIstDerGesamtverlauf) {
  zerlegung_setzen(vier_terme);
  zeit_min = 0;
  zeit_max = 10;
  anzahl_zeitpunkte = 701;
  wert_min = 1e100L;
  wert_max = -1e100L;
  ASSERT_TRUE(zeitverlauf_berechnen(1, wert_min, wert_max));
  wert_min = 0;
  wert_max = 0;
  teilverlaeufe_berechnen();
  EXPECT_EQ(anzahl_kurven, 5);

  const std::function<extended(extended)> soll[4] = {
      [](extended t) { return std::exp(-t) / 9; },
      [](extended t) { return -0.1L * t * std::exp(-2 * t); },
      [](extended t) { return -0.12L * std::exp(-2 * t); },
      [](extended t) { return 2 * std::exp(-t) * (std::cos(3 * t) / 225 - std::sin(3 * t) / 300); }};
  extended groesster = 0;
  for (long p = 1; p <= 701; ++p) groesster = std::max(groesster, std::fabs(kurven_speicher[2][p]));
  for (long p = 1; p <= 701; ++p) {
    const extended t = kurven_speicher[1][p];
    extended summe = 0;
    for (long j = 0; j < 4; ++j) {
      EXPECT_NEAR(kurven_speicher[3 + j][p], soll[j](t), 1e-15L) << "term " << j + 1 << " at " << t;
      summe += kurven_speicher[3 + j][p];
    }
    if (kurven_speicher[2][p] != 0) {
      EXPECT_LE(std::fabs(summe - kurven_speicher[2][p]), 1e-9L * groesster) << t;
    }
  }
  // The value range grows by the terms: the largest term value is 1/9 and the smallest −0.12, both at t = 0.
  EXPECT_NEAR(wert_max, 1.0L / 9, 1e-18L);
  EXPECT_NEAR(wert_min, -0.12L, 1e-18L);
}

struct einzelterm_fall {
  const char* was;
  pol p;
  std::function<extended(extended)> soll;  // the rows' values, from the highest power down
  int potenz;                               // which power the row belongs to
};

TEST_F(ZeitSeitenKern, EinzelneTermeGegenIhreGeschlosseneForm) {
  const einzelterm_fall faelle[] = {
      {"integrator pole with residue 1", {0, 0, {{1, 0}}}, [](extended) { return extended(1); }, 1},
      {"negative real residue", {-1, 0, {{-2, 0}}}, [](extended t) { return -2 * std::exp(-t); }, 1},
      {"double pole at 0, power 2: t", {0, 0, {{0, 0}, {1, 0}}}, [](extended t) { return t; }, 2},
      {"triple pole, power 3: 3·t²/2·e^(−t)",
       {-1, 0, {{0, 0}, {0, 0}, {3, 0}}},
       [](extended t) { return 1.5L * t * t * std::exp(-t); },
       3},
      // 2·Re(0.5j·e^((−1 + 2j)t)) = −e^(−t)·sin(2t)
      {"complex residue 0 + 0.5j", {-1, 2, {{0, 0.5L}}}, [](extended t) { return -std::exp(-t) * std::sin(2 * t); }, 1},
      // 2·Re((−0.5 − 0.5j)·e^(jt)) = −cos t + sin t
      {"complex residue with negative real part",
       {0, 1, {{-0.5L, -0.5L}}},
       [](extended t) { return -std::cos(t) + std::sin(t); },
       1},
      // 2·Re(1·t·e^((−0.5 + j)t)) = 2t·e^(−0.5t)·cos t
      {"double complex pole, power 2",
       {-0.5L, 1, {{0, 0}, {1, 0}}},
       [](extended t) { return 2 * t * std::exp(-0.5L * t) * std::cos(t); },
       2},
  };
  for (const einzelterm_fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<pol> pole{f.p};
    if (f.p.im != 0) pole.push_back({f.p.re, -f.p.im, {}});
    if (f.p.im != 0)
      for (const auto& r : f.p.residuen) pole.back().residuen.push_back({r.first, -r.second});
    zerlegung_setzen(pole);
    zeitpunkte_setzen(0, 5, 101);
    teilverlaeufe_berechnen();
    const int m = static_cast<int>(f.p.residuen.size());
    EXPECT_EQ(anzahl_kurven, m + 1);
    const long zeile = 2 + (m - f.potenz + 1);
    for (long p = 1; p <= 101; ++p) {
      const extended t = kurven_speicher[1][p];
      EXPECT_NEAR(kurven_speicher[zeile][p], f.soll(t), 1e-15L) << t;
    }
  }
}

TEST_F(ZeitSeitenKern, WinzigerRestTraegtEineNullkurveUndZaehltMit) {
  // Residue parts both nonzero and at most 1e-200: the row is written as the zero curve it practically is,
  // and the count of curves and the rows agree.
  zerlegung_setzen({{-1, 2, {{1, 0}, {1e-210L, -1e-210L}}}, {-1, -2, {{1, 0}, {1e-210L, 1e-210L}}}});
  zeitpunkte_setzen(0, 5, 51);
  kurven_speicher[3].fuellen(12345);
  kurven_speicher[4].fuellen(12345);
  teilverlaeufe_berechnen();
  EXPECT_EQ(anzahl_kurven, 3);
  for (long p = 1; p <= 51; ++p) {
    EXPECT_LE(std::fabs(kurven_speicher[3][p]), 1e-199L) << p;
    EXPECT_NEAR(kurven_speicher[4][p], 2 * std::exp(-kurven_speicher[1][p]) * std::cos(2 * kurven_speicher[1][p]),
                1e-15L);
  }
}

TEST_F(ZeitSeitenKern, OhnePoleNurDerGesamtverlauf) {
  zerlegung_setzen({});
  zeitpunkte_setzen(0, 1, 51);
  teilverlaeufe_berechnen();
  EXPECT_EQ(anzahl_kurven, 1);
}

// ---- Partial-fraction page ----------------------------------------------------------------------------------

TEST_F(ZeitSeitenKern, Partialbrueche_IntegratorUndVerzoegerung) {
  // X(s) = 1/(s(s + 1)) = 1/s − 1/(s + 1)
  bildfunktion_setzen({1}, {0, 1, 1});
  zerlegung_setzen({{0, 0, {{1, 0}}}, {-1, 0, {{-1, 0}}}});
  const Tseite s = pbz_seite_bilden();
  EXPECT_EQ(text_bei(s, 155, 586),
            "ANGEZEIGT WIRD DIE   PARTIAL - BRUCH - ZERLEGUNG    DER BILDFUNKTION    X ( s )");
  EXPECT_EQ(farbe_bei(s, 155, 586), farbe_vordergrund);
  EXPECT_EQ(text_bei(s, 200, 60), "X ( s ) = ");
  EXPECT_EQ(farbe_bei(s, 200, 60), kurven_farben[1]);
  EXPECT_EQ(text_bei(s, 240, 80), "<nichts>");  // no direct term
  // Row 2, cell 1: the pole at 0; cell 2: the pole −1 with " +" and its magnitude.
  EXPECT_EQ(text_bei(s, 240, 91), " 1.0000E+000");
  EXPECT_EQ(text_bei(s, 228, 111), "(       s       )");
  EXPECT_TRUE(linie_da(s, 228, 107, 339, 107));
  EXPECT_EQ(text_bei(s, 344, 100), "+");
  EXPECT_EQ(text_bei(s, 366, 91), " -1.0000E+000");
  EXPECT_EQ(text_bei(s, 354, 111), "( s +1.0000E+000 )");
  EXPECT_TRUE(linie_da(s, 354, 107, 465, 107));
  EXPECT_EQ(farbe_bei(s, 240, 91), kurven_farben[2]);
  EXPECT_EQ(farbe_bei(s, 366, 91), kurven_farben[3]);
  EXPECT_EQ(farbe_bei(s, 354, 111), kurven_farben[3]);
  EXPECT_EQ(anzahl(s, "+"), 1);  // no trailing '+'
  EXPECT_EQ(text_bei(s, 470, 100), "<nichts>");
}

TEST_F(ZeitSeitenKern, Partialbrueche_DoppelterPolBeginntEineNeueReihe) {
  // X(s) = 1/(s + 1)²: the residues 1 (power 2) and exactly 0 (power 1); the Laplace variable p.
  laplace_variable = "p";
  bildfunktion_setzen({1}, {1, 2, 1});
  zerlegung_setzen({{-1, 0, {{0, 0}, {1, 0}}}});
  const Tseite s = pbz_seite_bilden();
  EXPECT_EQ(text_bei(s, 200, 60), "X ( p ) = ");
  EXPECT_EQ(text_bei(s, 240, 91), "<nichts>");  // row 2 holds no simple pole
  EXPECT_EQ(text_bei(s, 240, 126), " 1.0000E+000");
  EXPECT_EQ(text_bei(s, 228, 146), "( p +1.0000E+000 )");
  EXPECT_EQ(text_bei(s, 328, 142), "2");
  EXPECT_EQ(text_bei(s, 344, 135), "+");
  EXPECT_EQ(text_bei(s, 366, 126), " 0.0000E+000");
  EXPECT_EQ(text_bei(s, 354, 146), "( p +1.0000E+000 )");
  EXPECT_EQ(text_bei(s, 454, 142), "<nichts>");  // power 1 is not written
  EXPECT_EQ(anzahl(s, "+"), 1);
  EXPECT_EQ(farbe_bei(s, 366, 126), kurven_farben[2]);  // one pole group, one colour
}

TEST_F(ZeitSeitenKern, Partialbrueche_KomplexesPaarInEinerReiheMitZweiZellen) {
  // X(s) = (s + 3)/((s + 1)² + 4): c(−1 + 2j) = (2 + 2j)/(4j) = 0.5 − 0.5j.
  bildfunktion_setzen({3, 1}, {5, 2, 1});
  zerlegung_setzen({{-1, 2, {{0.5L, -0.5L}}}, {-1, -2, {{0.5L, 0.5L}}}});
  const Tseite s = pbz_seite_bilden();
  // No real pole: the rows 2 and 3 of the grid stay empty, the pair stands in row w = 3.
  EXPECT_EQ(text_bei(s, 240, 136), "   5.0000E-001 - j5.0000E-001");
  EXPECT_EQ(text_bei(s, 228, 156), "( s +1.0000E+000 - j2.0000E+000 )");
  EXPECT_TRUE(linie_da(s, 228, 152, 428, 152));
  EXPECT_EQ(text_bei(s, 433, 145), "+");
  EXPECT_EQ(text_bei(s, 455, 136), "   5.0000E-001 + j5.0000E-001");
  EXPECT_EQ(text_bei(s, 443, 156), "( s +1.0000E+000 + j2.0000E+000 )");
  EXPECT_TRUE(linie_da(s, 443, 152, 643, 152));
  EXPECT_EQ(text_bei(s, 648, 145), "<nichts>");
  EXPECT_EQ(anzahl(s, "+"), 1);
  EXPECT_EQ(farbe_bei(s, 455, 136), kurven_farben[2]);
}

TEST_F(ZeitSeitenKern, Partialbrueche_SechsEinfachePoleUndDieFolgendenBloecke) {
  // Poles −1 … −6 with residues 1 … 6 fill row 2 and begin row 3; the double pole −7 begins row 4 and the
  // pair 2 ± 1j the row after it; a pole on the right is written with " -".
  std::vector<pol> pole;
  for (int k = 1; k <= 6; ++k) pole.push_back({extended(-k), 0, {{extended(k), 0}}});
  pole.push_back({-7, 0, {{0.25L, 0}, {-3, 0}}});
  pole.push_back({2, 1, {{1, 1}, {0, 0}}});
  pole.push_back({2, -1, {{1, -1}, {0, 0}}});
  bildfunktion_setzen({1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  zerlegung_setzen(pole);
  const Tseite s = pbz_seite_bilden();
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(text_bei(s, 126 * c + 114, 91), " " + text_exponent(c, 4)) << c;
    EXPECT_EQ(farbe_bei(s, 126 * c + 114, 91), kurven_farben[c + 1]);
  }
  EXPECT_EQ(text_bei(s, 240, 126), " 6.0000E+000");
  EXPECT_EQ(text_bei(s, 228, 146), "( s +6.0000E+000 )");
  EXPECT_EQ(text_bei(s, 366, 126), "<nichts>");
  EXPECT_EQ(text_bei(s, 240, 161), " -3.0000E+000");
  EXPECT_EQ(text_bei(s, 328, 177), "2");
  EXPECT_EQ(text_bei(s, 366, 161), " 2.5000E-001");
  EXPECT_EQ(farbe_bei(s, 366, 161), kurven_farben[8]);
  // Row 4 holds two cells: the pair begins in row 5 (y = 40·5 + 16), power 2 before power 1.
  EXPECT_EQ(text_bei(s, 240, 216), "   0.0000E+000 - j0.0000E+000");
  EXPECT_EQ(text_bei(s, 228, 236), "( s -2.0000E+000 - j1.0000E+000 )");
  EXPECT_EQ(text_bei(s, 412, 232), "2");
  EXPECT_EQ(text_bei(s, 629, 232), "2");
  EXPECT_EQ(text_bei(s, 240, 256), "   1.0000E+000 + j1.0000E+000");
  EXPECT_EQ(text_bei(s, 455, 256), "   1.0000E+000 - j1.0000E+000");
  EXPECT_EQ(text_bei(s, 412, 272), "<nichts>");
  EXPECT_EQ(farbe_bei(s, 455, 256), kurven_farben[9]);
  EXPECT_EQ(anzahl(s, "+"), 6 + 2 + 4 - 1);
  EXPECT_EQ(text_bei(s, 648, 265), "<nichts>");
}

TEST_F(ZeitSeitenKern, Partialbrueche_DirektterBeiGleichenGraden) {
  struct fall {
    std::vector<extended> zaehler, nenner;
    std::vector<pol> pole;
    std::string direkt;
    int plus;
  };
  const fall faelle[] = {
      // (s + 2)/(s + 1) = 1 + 1/(s + 1)
      {{2, 1}, {1, 1}, {{-1, 0, {{1, 0}}}}, "+1.0000E+000", 1},
      // −2s/(0.5s + 0.5) = −4 + 4/(s + 1)
      {{0, -2}, {0.5L, 0.5L}, {{-1, 0, {{4, 0}}}}, "-4.0000E+000", 1},
      // a constant: the '+' after the direct term is the last and is left out
      {{3}, {1}, {}, "+3.0000E+000", 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.direkt);
    bildfunktion_setzen(f.zaehler, f.nenner);
    zerlegung_setzen(f.pole);
    const Tseite s = pbz_seite_bilden();
    EXPECT_EQ(text_bei(s, 240, 80), f.direkt);
    EXPECT_EQ(farbe_bei(s, 240, 80), farbe_vordergrund);
    EXPECT_EQ(text_bei(s, 320, 80), f.plus == 1 ? "+" : "<nichts>");
    EXPECT_EQ(anzahl(s, "+"), f.plus);
    const Tseite z = zeitfunktion_seite_bilden();
    EXPECT_EQ(text_bei(z, 295, 85), f.direkt + "  · DIRAC ( t )");
  }
}

TEST_F(ZeitSeitenKern, MehrAlsNeunzehnGruppenWiederholenDieFarben2Bis5) {
  std::vector<pol> pole;
  for (int k = 1; k <= 22; ++k) pole.push_back({extended(-k), 0, {{1, 0}}});
  bildfunktion_setzen({1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  zerlegung_setzen(pole);
  const Tseite s = pbz_seite_bilden();
  // Group k is cell k: row 2 + (k − 1)/5, column 1 + (k − 1) mod 5.
  auto farbe_der_gruppe = [&](int k) {
    const int c = 1 + (k - 1) % 5, r = 2 + (k - 1) / 5;
    return farbe_bei(s, 126 * c + 114, 35 * r + 21);
  };
  EXPECT_EQ(farbe_der_gruppe(19), kurven_farben[20]);
  EXPECT_EQ(farbe_der_gruppe(20), kurven_farben[5]);
  EXPECT_EQ(farbe_der_gruppe(21), kurven_farben[2]);
  EXPECT_EQ(farbe_der_gruppe(22), kurven_farben[3]);
  const Tseite z = zeitfunktion_seite_bilden();
  EXPECT_EQ(farbe_bei(z, 421, 20 * 23 + 85), kurven_farben[3]);
}

// ---- Time-function page ---------------------------------------------------------------------------------

TEST_F(ZeitSeitenKern, Zeitfunktion_IntegratorUndVerzoegerung) {
  bildfunktion_setzen({1}, {0, 1, 1});
  zerlegung_setzen({{0, 0, {{1, 0}}}, {-1, 0, {{-1, 0}}}});
  const Tseite s = zeitfunktion_seite_bilden();
  EXPECT_EQ(text_bei(s, 155, 586),
            "ANGEZEIGT  WERDEN  DIE    B E S T A N D T E I L E   DER  Z E I T - F U N K T I O N     DES  SIGNALS    "
            "X ( t )");
  EXPECT_EQ(text_bei(s, 205, 85), "X ( t )");
  EXPECT_EQ(farbe_bei(s, 205, 85), kurven_farben[1]);
  EXPECT_EQ(text_bei(s, 255, 85), " = ");
  EXPECT_EQ(text_bei(s, 295, 85), "<nichts>");
  term_zeile_pruefen(s, 125, "+", " 1.0000E+000", "");
  term_zeile_pruefen(s, 145, "-", " 1.0000E+000    ·    ", "EXP ( -1.0000E+000  · t )");
  EXPECT_EQ(farbe_bei(s, 421, 145), kurven_farben[3]);
  EXPECT_EQ(text_bei(s, 295, 165), "<nichts>");
}

TEST_F(ZeitSeitenKern, Zeitfunktion_DoppelterPol) {
  // 1/(s + 1)²: t·e^(−t) with the coefficient 1, then t^0 with the coefficient exactly 0 and the sign "-".
  bildfunktion_setzen({1}, {1, 2, 1});
  zerlegung_setzen({{-1, 0, {{0, 0}, {1, 0}}}});
  const Tseite s = zeitfunktion_seite_bilden();
  term_zeile_pruefen(s, 125, "+", " 1.0000E+000  · t^1  · ", "EXP ( -1.0000E+000  · t )");
  term_zeile_pruefen(s, 145, "-", " 0.0000E+000  · t^0  · ", "EXP ( -1.0000E+000  · t )");
}

TEST_F(ZeitSeitenKern, Zeitfunktion_MehrfachePoleImUrsprungUndDieFakultaet) {
  // 6/s³ + 2/s² − 1/s: 3·t² + 2·t − 1; the power 3 divides by 2!.
  bildfunktion_setzen({6}, {0, 0, 0, 1});
  zerlegung_setzen({{0, 0, {{-1, 0}, {2, 0}, {6, 0}}}});
  const Tseite s = zeitfunktion_seite_bilden();
  term_zeile_pruefen(s, 125, "+", " 3.0000E+000  · t^2", "");
  term_zeile_pruefen(s, 145, "+", " 2.0000E+000  · t^1", "");
  term_zeile_pruefen(s, 165, "-", " 1.0000E+000", "");
}

TEST_F(ZeitSeitenKern, Zeitfunktion_Schwingungen) {
  // (s + 3)/((s + 1)² + 4): c = 0.5 − 0.5j, amplitude 2·|c| = √2, phase atan(−1) + 90° = 45°.
  // Then a double pair −0.5 ± 1j with c2 = 0 + 1j (amplitude 2/1! = 2, phase 180°) and c1 = −1 + 0j
  // (amplitude 2, phase atan(0) − 90° = −90°); the simple pair comes first although its index is later.
  bildfunktion_setzen({1}, {0, 0, 0, 0, 0, 0, 1});
  zerlegung_setzen({{-0.5L, 1, {{-1, 0}, {0, 1}}},
                    {-0.5L, -1, {{-1, 0}, {0, -1}}},
                    {-1, 2, {{0.5L, -0.5L}}},
                    {-1, -2, {{0.5L, 0.5L}}}});
  const Tseite s = zeitfunktion_seite_bilden();
  term_zeile_pruefen(s, 125, "+", " 1.4142E+000    ·    ",
                     "EXP ( -1.0000E+000 · t ) · SIN (2.0000E+000 · t +  45.0000 ° )");
  EXPECT_EQ(farbe_bei(s, 421, 125), kurven_farben[2]);
  term_zeile_pruefen(s, 145, "+", " 2.0000E+000 · t^1 · ",
                     "EXP ( -5.0000E-001 · t ) · SIN (1.0000E+000 · t + 180.0000 ° )");
  term_zeile_pruefen(s, 165, "+", " 2.0000E+000 · t^0 · ",
                     "EXP ( -5.0000E-001 · t ) · SIN (1.0000E+000 · t -  90.0000 ° )");
  EXPECT_EQ(farbe_bei(s, 421, 165), kurven_farben[3]);
}

TEST_F(ZeitSeitenKern, Zeitfunktion_VernachlaessigbareKoeffizientenNehmenKeineZeile) {
  // A coefficient 0 < |A| <= 1e-200 is skipped, the later powers of the same pole follow; an oscillation is
  // skipped only when both parts are negligible.
  bildfunktion_setzen({1}, {0, 0, 0, 0, 0, 0, 1});
  zerlegung_setzen({{-2, 0, {{0.5L, 0}, {1e-210L, 0}}},
                    {-3, 0, {{-1e-250L, 0}}},
                    {-1, 1, {{1e-210L, -1e-210L}}},
                    {-1, -1, {{1e-210L, 1e-210L}}},
                    {-1, 4, {{1e-210L, 0.25L}}},
                    {-1, -4, {{1e-210L, -0.25L}}}});
  const Tseite s = zeitfunktion_seite_bilden();
  term_zeile_pruefen(s, 125, "+", " 5.0000E-001  · t^0  · ", "EXP ( -2.0000E+000  · t )");
  EXPECT_EQ(text_bei(s, 421, 145), "EXP ( -1.0000E+000 · t ) · SIN (4.0000E+000 · t + 180.0000 ° )");
  EXPECT_EQ(text_bei(s, 295, 145), " 5.0000E-001    ·    ");
  EXPECT_EQ(text_bei(s, 295, 165), "<nichts>");
  // The colours still count every group: −3 is group 1, −2 group 2, the pairs groups 3 and 4.
  EXPECT_EQ(farbe_bei(s, 421, 125), kurven_farben[3]);
  EXPECT_EQ(farbe_bei(s, 421, 145), kurven_farben[5]);
}

TEST_F(ZeitSeitenKern, ZahlenMitDemTrennerDesBenutzers) {
  anzeige_trenner_setzen(',');
  bildfunktion_setzen({1}, {0, 1, 1});
  zerlegung_setzen({{0, 0, {{1, 0}}}, {-1, 0, {{-1, 0}}}});
  EXPECT_EQ(text_bei(pbz_seite_bilden(), 354, 111), "( s +1,0000E+000 )");
  EXPECT_EQ(text_bei(zeitfunktion_seite_bilden(), 421, 145), "EXP ( -1,0000E+000  · t )");
}

// ---- Settling-time box -------------------------------------------------------------------------------------

// The step response 1 − e^(−2t) of the PT1 with K 1, T 0.5 enters the band ±e at −0.5·ln(e); the box shows the
// first of the 701 points at or after it.
class Ausregelzeiten : public ZeitSeitenKern {
 protected:
  void SetUp() override {
    ZeitSeitenKern::SetUp();
    block_daten[7].typ = 13;
    block_daten[7].name = typ_katalog[13].typ;
    block_daten[7].anzahl = typ_katalog[13].anzpar;
    block_daten[7].par[1] = 1;
    block_daten[7].par[2] = 0.5L;
    kreis_geschlossen = 0;
    var_block = 0;
    var_parameter = 0;
    mc_aktiv = 0;
    teilbild_aktiv = 0;
    bild_art = 1;
    signal_art = 2;
    polynom_setzen(eingangssignal_zaehler, {1});
    polynom_setzen(eingangssignal_nenner, {0, 1});
    anzahl_zeitpunkte = 701;
  }
  static std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z(1);
    for (char ch : text) {
      if (ch == '\r') z.emplace_back();
      else z.back() += ch;
    }
    return z;
  }
  // The first of the points k·dt at or after t.
  static extended erster_punkt_ab(extended t, extended dt) { return std::ceil(t / dt) * dt; }
};

TEST_F(Ausregelzeiten, PT1AufZehnSekunden) {
  zeit_min = 0;
  zeit_max = 10;
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  const std::vector<std::string> z = zeilen(ausregelzeiten_text());
  ASSERT_EQ(z.size(), 13u);
  EXPECT_EQ(z[0], "Der an 701 Punkten berechnete Zeitverlauf X(t) tritt im Bereich");
  EXPECT_EQ(z[1], "      von   T min = 0.000E+000 sec   bis   T max = 1.000E+001 sec");
  EXPECT_EQ(z[2], "zuletzt bei den folgenden Zeiten in das Fehlerband   1-eps <= X(t) <= 1+eps    ein :");
  EXPECT_EQ(z[3], "");
  EXPECT_EQ(z[7], "");
  EXPECT_EQ(z[11], "");
  const char* const namen[7] = {"T aus (eps = +/- 0.1 %)  = ", "T aus (eps = +/- 0.2 %)  = ",
                                "T aus (eps = +/- 0.5 %)  = ", "T aus (eps = +/- 1.0 %)  = ",
                                "T aus (eps = +/- 2.0 %)  = ", "T aus (eps = +/- 5.0 %)  = ",
                                "T aus (eps = +/-  10 %)  = "};
  // −0.5·ln(e): 3.453878, 3.107304, 2.649159, 2.302585, 1.956012, 1.497866, 1.151293
  const extended band[7] = {0.001L, 0.002L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L};
  const std::size_t zeile_von[7] = {4, 5, 6, 8, 9, 10, 12};
  for (int r = 0; r < 7; ++r) {
    const extended t = erster_punkt_ab(-0.5L * std::log(band[r]), 10.0L / 700);
    EXPECT_EQ(z[zeile_von[r]], namen[r] + std::string("  ") + text_exponent(t, 6) + " sec") << r;
  }
  EXPECT_EQ(z[4], "T aus (eps = +/- 0.1 %)  =   3.457143E+000 sec");
}

TEST_F(Ausregelzeiten, AufZweiSekundenNichtAlleBaenderErreicht) {
  zeit_min = 0;
  zeit_max = 2;
  einheiten_zeigen = 0;
  zeitverlaeufe_berechnen();
  ASSERT_EQ(rechnung_ok, 1);
  const std::vector<std::string> z = zeilen(ausregelzeiten_text());
  EXPECT_EQ(z[1], "      von   T min = 0.000E+000       bis   T max = 2.000E+000    ");
  for (std::size_t i : {4u, 5u, 6u, 8u}) EXPECT_EQ(z[i].substr(27), "> 2.00000E+000") << i;
  // 2 %: −0.5·ln 0.02 = 1.956012, the point 685·2/700
  EXPECT_EQ(z[9], "T aus (eps = +/- 2.0 %)  =   1.957143E+000");
  einheiten_zeigen = 1;
}

TEST_F(Ausregelzeiten, StoerungMitDemBandUmNull) {
  eingang_nr = 2;
  zeit_min = 0;
  zeit_max = 10;
  anzahl_zeitpunkte = 11;
  // Set by hand: settled at the last-but-one point is not settled within the range; one before it is.
  ausregelzeiten = {{1, 2, 8.999L, 9, 20, 0, 5}};
  const std::vector<std::string> z = zeilen(ausregelzeiten_text());
  EXPECT_EQ(z[0], "Der an 11 Punkten berechnete Zeitverlauf X(t) tritt im Bereich");
  EXPECT_EQ(z[2], "zuletzt bei den folgenden Zeiten in das Fehlerband   -eps <= X(t) <= +eps    ein :");
  EXPECT_EQ(z[6], "T aus (eps = +/- 0.5 %)  =   8.999000E+000 sec");
  EXPECT_EQ(z[8], "T aus (eps = +/- 1.0 %)  = > 1.00000E+001 sec");
  EXPECT_EQ(z[9], "T aus (eps = +/- 2.0 %)  = > 1.00000E+001 sec");
  EXPECT_EQ(z[10], "T aus (eps = +/- 5.0 %)  =   0.000000E+000 sec");
  EXPECT_EQ(z[12], "T aus (eps = +/-  10 %)  =   5.000000E+000 sec");
}

}  // namespace
