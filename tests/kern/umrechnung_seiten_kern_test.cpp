// The product-form and partial-fraction pages without windows: their checks and questions, the product
// expanded into the sum form, the partial fractions normalised and summed, and the chain behind both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

// Equal within 1e-15 of max(1, |soll|) coefficient by coefficient, N's leading coefficient scaled to 1 on
// both sides; the reference values are exact rationals (tests/kern/umrechnung_seiten_referenz.py, sympy).
void summenform_pruefen(const Tpolynom& Z, const Tpolynom& N, const std::vector<extended>& z_soll,
                        const std::vector<extended>& n_soll, bool monisch = true) {
  const int gn = polynom_grad(N);
  ASSERT_EQ(gn + 1, static_cast<int>(n_soll.size()));
  const extended lead = monisch ? N[gn] : 1;
  for (int i = 0; i <= 22; ++i) {
    const extended zs = i < static_cast<int>(z_soll.size()) ? z_soll[static_cast<std::size_t>(i)] : 0;
    const extended ns = i < static_cast<int>(n_soll.size()) ? n_soll[static_cast<std::size_t>(i)] : 0;
    EXPECT_LE(std::fabs(Z[i] / lead - zs), 1e-15L * std::max<extended>(1, std::fabs(zs))) << "Z[" << i << "]";
    EXPECT_LE(std::fabs(N[i] / lead - ns), 1e-15L * std::max<extended>(1, std::fabs(ns))) << "N[" << i << "]";
  }
}

// The questions of the checks, answered by a script; every text asked is kept.
std::vector<std::string> gefragt;
bool antwort_ja = false;
bool frage(const std::string& text) {
  gefragt.push_back(text);
  return antwort_ja;
}

class Seiten : public ::testing::Test {
 public:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    gefragt.clear();
    antwort_ja = false;
    konstante_qz = 1;
    konstante_qn = 1;
    for (auto* l : {&nullstellen_re, &nullstellen_im, &polstellen_re, &polstellen_im}) l->fuellen(0);
    nullstellen_vielfach.fuellen(0);
    polstellen_vielfach.fuellen(0);
    pbz_kennwerte.fuellen({});
    typen.fuellen(0);
  }
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : aufnahme.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
  static void pol(int i, extended re, extended im, int m) {
    polstellen_re[i] = re;
    polstellen_im[i] = im;
    polstellen_vielfach[i] = static_cast<Tbyte>(m);
  }
  static void null(int i, extended re, extended im, int m) {
    nullstellen_re[i] = re;
    nullstellen_im[i] = im;
    nullstellen_vielfach[i] = static_cast<Tbyte>(m);
  }
  void zeile(int n, Tbyte typ, std::vector<extended> k) {
    typen[n] = typ;
    for (std::size_t i = 0; i < k.size(); ++i) pbz_kennwerte[n].k[static_cast<long>(i + 1)] = k[i];
  }
  Tpbz_typen typen{};
  meldungs_rekorder_aktiv aufnahme;
};

}  // namespace

// ---- Product form ----------------------------------------------------------------------------------------

TEST_F(Seiten, ProduktformWirdSummenformUndTeilbrueche) {
  // 1/((s + 1)(s + 2)(s + 3)): N = s³ + 6s² + 11s + 6, residues 1/2, −1, 1/2 (by hand: 1/((−1+2)(−1+3)) …).
  pol(1, -1, 0, 1);
  pol(2, -2, 0, 1);
  pol(3, -3, 0, 1);
  ASSERT_TRUE(produkt_pruefen(frage).ok);
  ASSERT_TRUE(produkt_umrechnen());
  summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, {1}, {6, 11, 6, 1}, false);
  ASSERT_EQ(anzahl_pole_verschieden, 3);
  for (int q = 1; q <= 3; ++q) {
    const extended p = pbz_pole_re[q];
    const extended soll = p == -1 ? 0.5L : p == -2 ? -1 : 0.5L;
    EXPECT_NEAR(static_cast<double>(residuen_re[q][1]), static_cast<double>(soll), 1e-15) << q;
  }
  // The multi-precision copies carry the same function.
  EXPECT_EQ(mp_in_extended(uebertragungsfunktion_nenner[2]), 6);

  // Degree 5: 2((s + 4)² + 1) / (3 s (s + 1)² ((s + 1/2)² + 9/4)), the entries out of their class order.
  SetUp();
  konstante_qz = 2;
  konstante_qn = 3;
  null(2, -4, -1, 1);  // an imaginary part typed negative stands for the same pair
  nullstellen_im[2] = 1;
  pol(1, -0.5L, 1.5L, 1);
  pol(2, -1, 0, 2);
  pol(4, 0, 0, 1);
  ASSERT_TRUE(produkt_pruefen(frage).ok);
  ASSERT_TRUE(produkt_umrechnen());
  EXPECT_TRUE(texte().empty());
  summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, {34, 16, 2}, {0, 7.5L, 18, 16.5L, 9, 3}, false);
  // Ordered by class: the origin, the double real pole, the pair.
  EXPECT_EQ(polstellen_re[1], 0);
  EXPECT_EQ(polstellen_re[2], -1);
  EXPECT_EQ(polstellen_vielfach[2], 2);
  EXPECT_EQ(polstellen_im[3], 1.5L);
  EXPECT_EQ(polstellen_vielfach[4], 0);
}

TEST_F(Seiten, PruefungenDerProduktform) {
  const std::string grad = "UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des ";
  struct fall {
    const char* name;
    void (*einrichten)();
    std::string meldung;
    Tumrechnung_gitter gitter;
    int zeile;
  };
  const fall faelle[] = {
      {"nothing entered: nz = nn = 0",
       [] {},
       "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = 0 ]\r\r                      "
       "muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = 0 ] !\r",
       Tumrechnung_gitter::zviel, 19},
      {"Qz = 0 first, though Qn = 0 too",
       [] {
         konstante_qz = 0;
         konstante_qn = 0;
         pol(1, -1, 0, 1);
       },
       "Die   Z Ä H L E R - K O N S T A N T E    Qz   muss   UNGLEICH NULL  sein !\r\r", Tumrechnung_gitter::zre, 0},
      {"Qn = 0",
       [] {
         konstante_qn = 0;
         pol(1, -1, 0, 1);
       },
       "Die   N E N N E R - K O N S T A N T E    Qn   muss   UNGLEICH NULL  sein !\r\r", Tumrechnung_gitter::nre, 0},
      {"eleven pairs: nn = 22",
       [] {
         for (int i = 1; i <= 11; ++i) pol(i, -i, 1, 1);
       },
       grad + "NENNER-POLYNOMS [ hier nn = 22 ]\r\r     darf maximal den Wert   20   haben !\r\r", Tumrechnung_gitter::nre,
       20},
      {"zeros of degree 20",
       [] {
         null(1, -1, 1, 5);
         null(2, -2, 1, 5);
         pol(1, -1, 0, 1);
       },
       grad + "ZÄHLER-POLYNOMS [ hier nz = 20 ]\r\r     darf maximal den Wert   19   haben !\r\r", Tumrechnung_gitter::zre,
       20},
      {"a triple pole entered twice",
       [] {
         pol(2, -1, 0, 3);
         pol(3, -2, 0, 1);
         pol(5, -1, 0, 3);
       },
       "Eine POLSTELLE mit der VIELFACHHEIT  6   ist NICHT ZULÄSSIG !\r\r", Tumrechnung_gitter::nviel, 1},
      {"a pair of multiplicity 3 entered twice",
       [] {
         pol(1, -1, 2, 3);
         pol(2, -1, 2, 3);
       },
       "Eine POLSTELLE mit der VIELFACHHEIT  6   ist NICHT ZULÄSSIG !\r\r", Tumrechnung_gitter::nviel, 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.einrichten();
    const Tseiten_pruefung p = produkt_pruefen(frage);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.meldung, f.meldung);
    EXPECT_EQ(p.gitter, f.gitter);
    EXPECT_EQ(p.zeile, f.zeile);
    EXPECT_TRUE(gefragt.empty());
  }
  // Ten pairs are nn = 20 and pass.
  SetUp();
  for (int i = 1; i <= 10; ++i) pol(i, -i, 1, 1);
  EXPECT_TRUE(produkt_pruefen(frage).ok);
}

TEST_F(Seiten, EintragOhneVielfachheitWirdErfragt) {
  const std::string frage3 = "Die Einträge in der Zeile Nr. 3 werden   N I C H T   berücksichtigt,\r\rda die zugehörige  "
                             "VIELFACHHEIT  den Wert  NULL  enthält !\r\rIst das beabsichtigt und die Umrechnung soll "
                             "durchgeführt werden?";
  pol(1, -1, 0, 1);
  null(3, 3, 0, 0);
  // No: back to the multiplicity of entry 3.
  Tseiten_pruefung p = produkt_pruefen(frage);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.meldung, "");
  EXPECT_EQ(p.gitter, Tumrechnung_gitter::zviel);
  EXPECT_EQ(p.zeile, 2);
  EXPECT_EQ(gefragt, std::vector<std::string>{frage3});
  // Yes: converted without it, F(s) = 1/(s + 1).
  gefragt.clear();
  antwort_ja = true;
  polstellen_re[4] = -7;  // a pole entry with a value and no multiplicity is asked about too
  ASSERT_TRUE(produkt_pruefen(frage).ok);
  ASSERT_EQ(gefragt.size(), 2u);
  EXPECT_NE(gefragt[1].find("Zeile Nr. 4 "), std::string::npos);
  ASSERT_TRUE(produkt_umrechnen());
  summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, {1}, {1, 1}, false);
  EXPECT_EQ(zaehler_grad, 0);
}

TEST_F(Seiten, ZellenDerProduktform) {
  EXPECT_EQ(produkt_zelle_text(1), "+1.0000000000000E+000");
  EXPECT_EQ(produkt_zelle_text(-2.5L), "-2.5000000000000E+000");
  EXPECT_EQ(produkt_zelle_text(0), " 0.000000000000");
  EXPECT_EQ(produkt_im_text(3), " 3.0000000000000E+000");
  EXPECT_EQ(produkt_im_text(0), " 0.000000000000");
  struct fall {
    const char* ein;
    bool gueltig;
    extended wert;
  };
  for (const fall& f : {fall{"3", true, 3}, fall{"0", true, 0}, fall{"5", true, 5}, fall{" 2", true, 2},
                        fall{"-1", false, 0}, fall{"-3", false, 0}, fall{"6", false, 0}, fall{"2.5", false, 0},
                        fall{"", false, 0}, fall{"99999999999", false, 0}}) {
    SCOPED_TRACE(f.ein);
    const Tzelle z = vielfachheit_lesen(f.ein);
    EXPECT_EQ(z.gueltig, f.gueltig);
    EXPECT_EQ(z.wert, f.wert);
    EXPECT_EQ(z.text, f.ein);
  }
}

// ---- Partial fractions -----------------------------------------------------------------------------------

TEST_F(Seiten, TeilbruecheErgebenIhreSummenform) {
  struct reihe {
    int n;
    Tbyte typ;
    std::vector<extended> k;
  };
  struct fall {
    const char* name;
    std::vector<reihe> reihen;
    std::vector<extended> Z, N;
  };
  const fall faelle[] = {
      {"1/(s+1) + 2/(s+1) merge", {{1, 1, {1, -1, 1}}, {2, 1, {2, -1, 1}}}, {3}, {1, 1}},
      {"one group over (s+2)^2", {{1, 1, {1, -2, 2}}, {2, 1, {1, -2, 1}}}, {3, 1}, {4, 4, 1}},
      {"the powers of one pole in any order", {{4, 1, {1, -2, 1}}, {2, 1, {1, -2, 2}}}, {3, 1}, {4, 4, 1}},
      {"type 3, D > 0", {{1, 3, {1, 3, 1, 3, 2}}}, {3, 1}, {2, 3, 1}},
      {"type 3, D = 0", {{1, 3, {0, 1, 1, 2, 1}}}, {1}, {1, 2, 1}},
      {"type 3, D < 0", {{1, 3, {0, 1, 1, 0, 1}}}, {1}, {1, 0, 1}},
      {"type 3 scaled by a2, in row 7 after a used row", {{2, 1, {0.5L, -7, 1}}, {7, 3, {2, 6, 2, 6, 4}}},
       {},  // checked below against the hand sum
       {}},
      {"a double pair", {{1, 2, {1, 0, 0, 1, 2}}}, {-2, 0, 2}, {1, 0, 2, 0, 1}},
      {"beta < 0 is the pair with K_imag negated", {{3, 2, {1, 2, -1, -3, 1}}, {5, 1, {4, 0, 2}}},
       {40, 8, 18, 2}, {0, 0, 10, 2, 1}},
      {"mixed",
       {{1, 1, {2, -1, 2}},
        {2, 2, {0.5L, -1, -2, 3, 2}},
        {3, 1, {-1.5L, -1, 1}},
        {5, 2, {0, 1, -2, 3, 1}},
        {6, 3, {3, 1, 2, 2, 5}},
        {9, 1, {0.25L, -1, 3}}},
       {253.875L, -63.25L, -191.25L, 66, -5.125L, -11.25L, -6, -2.5L},
       {422.5L, 1696.5L, 2932.5L, 3009.5L, 2113.5L, 1042.5L, 351.5L, 82.5L, 12, 1}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    for (const reihe& r : f.reihen) zeile(r.n, r.typ, r.k);
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    ASSERT_TRUE(pbz_umrechnen(typen).ok);
    EXPECT_TRUE(texte().empty());
    EXPECT_TRUE(gefragt.empty());
    if (f.N.empty()) {
      // 0.5/(s + 7) + (s + 3)/(s² + 3s + 2) = (1.5 s² + 11.5 s + 22)/((s + 7)(s + 1)(s + 2)).
      summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, {22, 11.5L, 1.5L}, {14, 23, 10, 1});
    } else {
      summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, f.Z, f.N);
    }
  }
}

TEST_F(Seiten, NormalformDerTeilbrueche) {
  // Type 3 with D = 0.25 becomes 2/(s + 1) and −1/(s + 2) in rows 1 and 2; a row ignored before (type 0 with
  // values) is free; the terms of −1 follow in descending powers; K = 0 after the split of D = 0 disappears.
  zeile(1, 3, {1, 3, 1, 3, 2});
  zeile(2, 0, {9, 9, 9, 9, 9});
  zeile(3, 1, {5, -1, 2});
  zeile(4, 3, {0, 1, 1, 2, 1});
  Tpbz_tabelle w = pbz_kennwerte;
  Tpbz_typen t = typen;
  ASSERT_TRUE(pbz_normalform(w, t).ok);
  // Row by row: (−1, 2) with 5 + 1 (row 3 and the split of row 4), (−1, 1) with 2 from the first split (the 0
  // of the second dropped), (−2, 1).
  EXPECT_EQ(t[1], 1);
  EXPECT_EQ(w[1].k[1], 6);
  EXPECT_EQ(w[1].k[2], -1);
  EXPECT_EQ(w[1].k[3], 2);
  EXPECT_EQ(t[2], 1);
  EXPECT_EQ(w[2].k[1], 2);
  EXPECT_EQ(w[2].k[2], -1);
  EXPECT_EQ(w[2].k[3], 1);
  EXPECT_EQ(t[3], 1);
  EXPECT_EQ(w[3].k[1], -1);
  EXPECT_EQ(w[3].k[2], -2);
  EXPECT_EQ(w[3].k[3], 1);
  for (int n = 4; n <= 20; ++n) EXPECT_EQ(t[n], 0) << n;
}

TEST_F(Seiten, PruefungenDerTeilbrueche) {
  const std::string z = "IN DER ZEILE NR.  ";
  const std::string ignoriert = "\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE IGNORIERT.\r\r";
  const std::string k_frage =
      "  HAT   K   DEN WERT   N U L L !" + ignoriert + "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   K    EINGEBEN?\r";
  const std::string n_frage =
      "  HAT   N   DEN WERT   N U L L !" + ignoriert + "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   N    EINGEBEN?\r";
  const std::string beta_fehler = "  HAT   beta   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT "
                                  "ZULÄSSIG.\r\r  REELLE POLSTELLEN SIND MIT DEM TYP 1 EINZUGEBEN !\r";
  struct fall {
    const char* name;
    Tbyte typ;
    std::vector<extended> k;
    bool ja;
    std::vector<std::string> fragen;  // without the row prefix
    bool ok;
    std::string meldung;
    int spalte;
  };
  const fall faelle[] = {
      {"type 1, K = 0, No: ignored", 1, {0, -1, 1}, false, {k_frage}, true, "", 0},
      {"type 1, K = 0, Yes: back to K", 1, {0, -1, 1}, true, {k_frage}, false, "", 1},
      {"type 1, K = 0 and N = 0, No to both", 1, {0, -1, 0}, false, {k_frage, n_frage}, true, "", 0},
      {"type 1, N = 0, Yes: back to N", 1, {1, -1, 0}, true, {n_frage}, false, "", 3},
      {"type 2, K = 0 and beta = 0: after No the beta box", 2, {0, 0, -1, 0, 1}, false,
       {"  HABEN   K_real   UND   K_imag   DEN WERT   N U L L !" + ignoriert +
        "       MÖCHTEN SIE ANDERE WERTE DAFÜR EINGEBEN?\r"},
       false, z + "4" + beta_fehler, 4},
      {"type 2, N = 0, Yes", 2, {1, 0, -1, 1, 0}, true, {n_frage}, false, "", 5},
      {"type 3, b1 = b0 = 0, Yes", 3, {0, 0, 1, 1, 1}, true,
       {"  HABEN   b1   UND   b0   DEN WERT   N U L L !" + ignoriert +
        "       MÖCHTEN SIE ANDERE WERTE DAFÜR EINGEBEN?\r"},
       false, "", 1},
      {"type 3, a2 = 0", 3, {1, 0, 0, 1, 1}, false, {}, false,
       z + "4  HAT   a2   DEN WERT   N U L L !\r\r           DIESER WERT IST NICHT ZULÄSSIG.\r", 3},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    zeile(1, 1, {1, -3, 1});
    zeile(4, f.typ, f.k);
    antwort_ja = f.ja;
    const Tseiten_pruefung p = pbz_pruefen(pbz_kennwerte, typen, frage);
    std::vector<std::string> soll;
    for (const std::string& q : f.fragen) soll.push_back(z + "4" + q);
    EXPECT_EQ(gefragt, soll);
    EXPECT_EQ(p.ok, f.ok);
    EXPECT_EQ(p.meldung, f.meldung);
    if (!f.ok) {
      EXPECT_EQ(p.zeile, 4);
      EXPECT_EQ(p.spalte, f.spalte);
    } else {
      EXPECT_EQ(typen[4], 0) << "No ignores the row";
    }
    EXPECT_EQ(typen[1], 1);
  }
  // A row ignored converts without it: 1/(s + 3).
  SetUp();
  zeile(1, 1, {1, -3, 1});
  zeile(2, 1, {0, -1, 1});
  ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
  ASSERT_TRUE(pbz_umrechnen(typen).ok);
  summenform_pruefen(zaehler_koeffizienten, nenner_koeffizienten, {1}, {3, 1});
}

TEST_F(Seiten, TeilbruecheAbgelehntUndDieTabelleBleibt) {
  const std::string grad = "DIE EINGEGEBENEN PARTIALBRÜCHE FÜHREN AUF EINEN\r       UNZULÄSSIGEN GRAD DER BILDFUNKTION "
                           "!\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = ";
  const std::string null = "DIE EINGEGEBENEN PARTIALBRÜCHE ERGEBEN DIE BILDFUNKTION   F ( s ) = 0 !\r\r    ES GIBT "
                           "NICHTS UMZURECHNEN.\r\r";
  const std::string verloren = "  IST DER PARTIALBRUCH GEGENÜBER DEN ANDEREN ZU KLEIN:\r\r  IN IHRER SUMME GEHT ER "
                               "UNTER DER RECHENGENAUIGKEIT VON ETWA 18 STELLEN VERLOREN.\r\r  BITTE RECHNEN SIE IHN "
                               "GETRENNT UM.\r";
  struct fall {
    const char* name;
    void (*einrichten)(Seiten&);
    std::string meldung;
    int zeile;
  };
  const fall faelle[] = {
      // Terms the sum in extended swallows, never dropped: 1/(s + 1) + 1e-20/(s + 2) has the numerator
      // s + 2 + 1e-20·(s + 1), rounded to s + 2, whose zero cancels the pole −2; so with K = 1e-101; and the pair
      // (1 + j)/(s + 1 − j·1e-19) + conjugate, whose double pole −1 comes out simple.
      {"1e-20 beside 1", [](Seiten& s) { s.zeile(1, 1, {1, -1, 1}); s.zeile(2, 1, {1e-20L, -2, 1}); },
       "IN DER ZEILE NR.  2" + verloren, 2},
      {"1e-101 beside 1", [](Seiten& s) { s.zeile(1, 1, {1, -1, 1}); s.zeile(2, 1, {1e-101L, -2, 1}); },
       "IN DER ZEILE NR.  2" + verloren, 2},
      {"pair beta 1e-19", [](Seiten& s) { s.zeile(1, 2, {1, 1, -1, 1e-19L, 1}); }, "IN DER ZEILE NR.  1" + verloren,
       1},
      {"real row, then pair beta 1e-19",
       [](Seiten& s) {
         s.zeile(1, 1, {1, -3, 1});
         s.zeile(2, 2, {1, 1, -1, 1e-19L, 1});
       },
       "IN DER ZEILE NR.  2" + verloren, 2},
      // A pair whose beta the sum's (s + 1)² + beta² loses beside 1 (beta² = 1e-28, 1e-34): there the sum has the
      // real double pole −1 and would stand as one, with K_real 0 as with K_real 1.
      {"pair beta 1e-14", [](Seiten& s) { s.zeile(1, 2, {1, 1, -1, 1e-14L, 1}); }, "IN DER ZEILE NR.  1" + verloren,
       1},
      {"pair 0 1 -1 1e-17 1", [](Seiten& s) { s.zeile(1, 2, {0, 1, -1, 1e-17L, 1}); },
       "IN DER ZEILE NR.  1" + verloren, 1},
      // The box names the row as typed, not its place in the normal form (real poles before pairs).
      {"pair beta 1e-17 typed before a real row",
       [](Seiten& s) {
         s.zeile(1, 2, {0, 1, -1, 1e-17L, 1});
         s.zeile(2, 1, {1, -3, 1});
       },
       "IN DER ZEILE NR.  1" + verloren, 1},
      {"eleven pairs: nn = 22",
       [](Seiten& s) {
         for (int n = 1; n <= 11; ++n) s.zeile(n, 2, {1, 0, extended(-n), 1, 1});
       },
       grad + "22 ]\r\r        darf maximal den Wert   20   annehmen !\r\r", 1},
      {"a pole of power 5 and a pair of power 5 and a pair of power 3: 5 + 10 + 6",
       [](Seiten& s) {
         s.zeile(3, 1, {1, -1, 5});
         s.zeile(4, 2, {1, 0, -1, 1, 5});
         s.zeile(9, 2, {1, 0, -2, 1, 3});
       },
       grad + "21 ]\r\r        darf maximal den Wert   20   annehmen !\r\r", 1},
      {"an empty table", [](Seiten&) {}, null, 1},
      {"terms that cancel",
       [](Seiten& s) {
         s.zeile(2, 1, {1, -1, 1});
         s.zeile(5, 1, {-1, -1, 1});
         s.zeile(6, 2, {1, 2, -1, 3, 2});
         s.zeile(7, 2, {-1, 2, -1, -3, 2});  // beta < 0: K_imag taken as −2
       },
       null, 1},
      {"type 3 with real roots and no free row",
       [](Seiten& s) {
         for (int n = 1; n <= 20; ++n) s.zeile(n, 1, {1, extended(-n), 1});
         s.zeile(12, 3, {1, 3, 1, 3, 2});
       },
       "IN DER ZEILE NR.  12  HAT DER NENNER ZWEI REELLE POLSTELLEN.\r\r  FÜR IHRE ZWEI PARTIALBRÜCHE IST KEINE "
       "FREIE ZEILE MEHR VORHANDEN !\r\r  BITTE ZERLEGEN SIE DIESEN BRUCH SELBST (TYP 1).\r",
       12},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.einrichten(*this);
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    const Tpbz_tabelle vorher = pbz_kennwerte;
    const Tpbz_typen typen_vorher = typen;
    const Tseiten_pruefung p = pbz_umrechnen(typen);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.meldung, f.meldung);
    EXPECT_EQ(p.gitter, Tumrechnung_gitter::pbz);
    EXPECT_EQ(p.zeile, f.zeile);
    EXPECT_EQ(pbz_kennwerte, vorher);
    EXPECT_EQ(typen, typen_vorher);
    EXPECT_TRUE(texte().empty());
  }
}

// A row twelve or fifteen orders of magnitude below the other still converts, with the residues as typed: the sum's
// numerator (1 + K)s + 2 + K, rounded to extended (a unit in the last place 1.1e-19 at 1, 2.2e-19 at 2), still gives
// Z(−2) = −K to within 4.4e-19, four digits of K = 1e-15; its zero at −2 + K/(1 + K) lies within 1e-15 of the pole,
// where the chain cancels a zero against a pole, and the rows' own pole and residue stand.
TEST_F(Seiten, KleinerTermNebenGrossemBleibt) {
  for (const extended k : {1e-12L, 1e-15L}) {
    SCOPED_TRACE(static_cast<double>(k));
    SetUp();
    zeile(1, 1, {1, -1, 1});
    zeile(2, 1, {k, -2, 1});
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    const Tseiten_pruefung p = pbz_umrechnen(typen);
    ASSERT_TRUE(p.ok) << p.meldung;
    EXPECT_TRUE(texte().empty());
    ASSERT_EQ(anzahl_pole_verschieden, 2);
    for (int q = 1; q <= 2; ++q) {
      EXPECT_EQ(pbz_pol_vielfach[q], 1);
      EXPECT_EQ(residuen_re[q][1], pbz_pole_re[q] == -1 ? 1 : k);
    }
  }
}

// Tables with one row far below the others (a real pole with K 1e-12 … 1e-22 beside residues near 1, or a pair
// whose beta is 1e-3 … 1e-17 of |alpha|) and whether the sum in extended still holds that row: mpmath
// decomposed the exactly formed sum with each coefficient rounded to extended
// (tests/kern/teilbruch_summe_referenz.py). A row the sum holds converts with every row as typed (the pole, a pair
// as a pair, its power and residue); a row it lost is refused with the box naming it, and nothing else is.
TEST_F(Seiten, KleinerTermGehaltenOderAbgelehnt) {
  struct fall {
    std::vector<std::pair<Tbyte, std::vector<extended>>> zeilen;
    int klein;      // the row far below the others
    bool gehalten;  // the rounded sum still has its pole and its residue to 3 %
  };
  const fall faelle[] = {
    {{{2, {1.6499999999999999112e+00L, 8.6999999999999999556e-01L, -4.e+00L, 2.6640000000000000568e-04L, 1.e+00L}}, {2, {2.9670000000000000817e+00L, -1.6739999999999999325e+00L, -1.5e+00L, 6.600000000000000311e-01L, 1.e+00L}}, {2, {2.0339999999999998082e+00L, 9.340000000000000524e-01L, -7.5e-01L, 1.25e+00L, 1.e+00L}}, {1, {1.7649999999999999023e+00L, -2.5e+00L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 6.0e-11
    {{{2, {2.3149999999999999467e+00L, -2.670000000000000151e-01L, -5.e-01L, 1.8400000000000000799e+00L, 1.e+00L}}, {1, {6.570000000000000284e-01L, -2.e+00L, 1.e+00L}}, {1, {-9.399999999999999467e-01L, -2.5e+00L, 2.e+00L}}, {1, {7.450000000000000178e-20L, -3.e+00L, 1.e+00L}}}, 4, false},  // residue of the rounded sum off by 5.7e+2
    {{{1, {-2.9719999999999999751e+00L, -1.5e+00L, 2.e+00L}}, {1, {6.760000000000000453e-01L, -3.e+00L, 2.e+00L}}, {2, {1.5900000000000000799e+00L, -4.2999999999999999334e-01L, -2.e+00L, 2.81999999999999984e-14L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by +inf
    {{{2, {2.1280000000000001137e+00L, -1.9539999999999999591e+00L, -1.5e+00L, 8.8000000000000000444e-01L, 1.e+00L}}, {1, {1.1679999999999999272e+00L, -2.5e+00L, 2.e+00L}}, {2, {6.400000000000000133e-01L, -4.8099999999999998312e-01L, -7.5e-01L, 2.3399999999999998579e+00L, 1.e+00L}}, {1, {3.0299999999999998045e-13L, -2.e+00L, 1.e+00L}}}, 4, true},  // residue of the rounded sum off by 0.0019
    {{{2, {1.5220000000000000195e+00L, -1.5620000000000000551e+00L, -5.e-01L, 2.0099999999999997868e+00L, 1.e+00L}}, {2, {9.190000000000000391e-01L, -6.9399999999999995026e-01L, -3.e+00L, 2.9799999999999999822e+00L, 1.e+00L}}, {1, {3.600000000000000089e-21L, -2.e+00L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by 53.0
    {{{1, {6.2300000000000004264e-13L, -2.e+00L, 1.e+00L}}, {1, {-1.1750000000000000444e+00L, -1.5e+00L, 1.e+00L}}, {1, {-2.9340000000000001634e+00L, -5.e-01L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 7.9e-7
    {{{2, {8.139999999999999458e-01L, -1.8180000000000000604e+00L, -2.5e+00L, 8.100000000000000533e-01L, 1.e+00L}}, {1, {4.940000000000000391e-21L, -1.e+00L, 1.e+00L}}, {2, {2.8519999999999998685e+00L, -4.089999999999999747e-01L, -4.e+00L, 1.0900000000000000799e+00L, 1.e+00L}}, {2, {1.4679999999999999716e+00L, -2.760000000000000231e-01L, -3.e+00L, 1.5100000000000000089e+00L, 1.e+00L}}}, 2, false},  // residue of the rounded sum off by 5.7e+2
    {{{2, {2.9510000000000000675e+00L, -1.7019999999999999574e+00L, -3.e+00L, 2.1800000000000001599e+00L, 1.e+00L}}, {1, {2.017999999999999794e+00L, -1.e+00L, 2.e+00L}}, {2, {8.8000000000000000444e-01L, 1.1299999999999998934e+00L, -1.5e+00L, 2.6400000000000000132e-05L, 1.e+00L}}}, 3, true},  // residue of the rounded sum off by 9.7e-9
    {{{2, {2.6979999999999999538e+00L, 1.1910000000000000586e+00L, -3.e+00L, 7.1999999999999997335e-01L, 1.e+00L}}, {1, {-9.4499999999999995115e-01L, -2.e+00L, 1.e+00L}}, {1, {4.509999999999999787e-17L, -7.5e-01L, 1.e+00L}}, {2, {1.6990000000000000657e+00L, 1.5429999999999999272e+00L, -1.e+00L, 2.9300000000000001599e+00L, 1.e+00L}}}, 3, true},  // residue of the rounded sum off by 0.0025
    {{{1, {1.0660000000000000586e+00L, -5.e-01L, 1.e+00L}}, {2, {1.4570000000000000728e+00L, -1.1100000000000000144e-01L, -1.5e+00L, 1.5600000000000000533e+00L, 1.e+00L}}, {1, {6.059999999999999609e-12L, -4.e+00L, 1.e+00L}}}, 3, true},  // residue of the rounded sum off by 3.8e-8
    {{{1, {4.1200000000000001065e-22L, -1.e+00L, 1.e+00L}}, {2, {6.850000000000000533e-01L, 5.4600000000000004086e-01L, -1.5e+00L, 2.0499999999999998224e+00L, 1.e+00L}}, {1, {1.9659999999999999698e+00L, -3.e+00L, 2.e+00L}}}, 1, false},  // residue of the rounded sum off by 1.0
    {{{1, {7.6600000000000001424e-12L, -2.5e+00L, 1.e+00L}}, {1, {2.1209999999999999964e+00L, -2.e+00L, 2.e+00L}}, {2, {2.0419999999999998153e+00L, 1.9739999999999999769e+00L, -5.e-01L, 1.1699999999999999289e+00L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 1.5e-6
    {{{1, {-2.6000000000000000888e+00L, -2.5e+00L, 1.e+00L}}, {1, {5.7800000000000002485e-13L, -4.e+00L, 1.e+00L}}, {1, {9.409999999999999476e-01L, -1.e+00L, 1.e+00L}}, {1, {-1.820999999999999952e+00L, -2.e+00L, 2.e+00L}}}, 2, true},  // residue of the rounded sum off by 4.4e-7
    {{{1, {-1.8899999999999999023e+00L, -1.5e+00L, 2.e+00L}}, {1, {-7.31999999999999984e-01L, -7.5e-01L, 1.e+00L}}, {1, {1.6479999999999999094e+00L, -3.e+00L, 1.e+00L}}, {2, {1.3400000000000000799e+00L, 1.6899999999999999467e+00L, -2.e+00L, 1.3320000000000000284e-07L, 1.e+00L}}}, 4, true},  // residue of the rounded sum off by 0.0035
    {{{2, {1.6200000000000001066e+00L, -1.3000000000000000444e+00L, -2.5e+00L, 3.775000000000000022e-09L, 1.e+00L}}, {1, {-2.9670000000000000817e+00L, -3.e+00L, 1.e+00L}}, {1, {1.1459999999999999076e+00L, -5.e-01L, 2.e+00L}}, {1, {1.8580000000000000959e+00L, -2.e+00L, 2.e+00L}}}, 1, false},  // residue of the rounded sum off by 1.0
    {{{1, {-1.3260000000000000675e+00L, -5.e-01L, 1.e+00L}}, {2, {2.516999999999999904e+00L, -1.9600000000000000755e-01L, -3.e+00L, 2.3100000000000000533e+00L, 1.e+00L}}, {2, {7.399999999999999911e-01L, 1.9399999999999999467e+00L, -7.5e-01L, 3.150000000000000133e-14L, 1.e+00L}}, {1, {-1.0560000000000000497e+00L, -2.5e+00L, 2.e+00L}}}, 3, false},  // residue of the rounded sum off by 1.0
    {{{2, {2.5329999999999999183e+00L, 1.2660000000000000142e+00L, -5.e-01L, 2.6299999999999998934e+00L, 1.e+00L}}, {1, {-1.8740000000000001101e+00L, -4.e+00L, 2.e+00L}}, {2, {1.7199999999999999734e+00L, -1.1999999999999999556e+00L, -2.e+00L, 5.e-12L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by 3.5e+2
    {{{1, {-8.409999999999999698e-01L, -2.5e+00L, 1.e+00L}}, {2, {1.2700000000000000178e+00L, -4.0999999999999997558e-01L, -1.e+00L, 4.4599999999999999646e-05L, 1.e+00L}}, {1, {-2.3250000000000001776e+00L, -3.e+00L, 2.e+00L}}}, 2, true},  // residue of the rounded sum off by 1.2e-10
    {{{2, {5.e-01L, 1.2299999999999999822e+00L, -5.e-01L, 3.43000000000000016e-08L, 1.e+00L}}, {1, {9.899999999999999911e-01L, -4.e+00L, 2.e+00L}}, {2, {6.25e-01L, 1.4339999999999999414e+00L, -3.e+00L, 1.8500000000000000888e+00L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 4.2e-7
    {{{1, {7.480000000000000426e-18L, -1.e+00L, 1.e+00L}}, {1, {-1.9619999999999999662e+00L, -2.e+00L, 2.e+00L}}, {1, {8.100000000000000533e-01L, -5.e-01L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 0.015
    {{{1, {-2.4329999999999998295e+00L, -2.5e+00L, 1.e+00L}}, {2, {1.9499999999999999556e+00L, -4.000000000000000222e-01L, -3.e+00L, 1.1069999999999999839e-02L, 1.e+00L}}, {2, {7.86000000000000032e-01L, 1.6220000000000001084e+00L, -4.e+00L, 6.7000000000000003997e-01L, 1.e+00L}}, {2, {9.6999999999999997335e-01L, -8.149999999999999467e-01L, -2.e+00L, 6.999999999999999556e-01L, 1.e+00L}}}, 2, true},  // residue of the rounded sum off by 3.6e-12
    {{{1, {-2.008000000000000007e+00L, -1.e+00L, 2.e+00L}}, {1, {1.9879999999999999893e+00L, -2.5e+00L, 1.e+00L}}, {2, {2.4500000000000001776e+00L, 5.260000000000000231e-01L, -3.e+00L, 2.1099999999999998757e+00L, 1.e+00L}}, {2, {1.9599999999999999645e+00L, 1.5800000000000000711e+00L, -7.5e-01L, 1.7999999999999999335e-17L, 1.e+00L}}}, 4, false},  // residue of the rounded sum off by 1.0
    {{{2, {8.2999999999999996003e-01L, -1.e+00L, -2.5e+00L, 8.649999999999999912e-06L, 1.e+00L}}, {1, {-2.696000000000000174e+00L, -2.e+00L, 1.e+00L}}, {1, {-1.7290000000000000924e+00L, -3.e+00L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 2.7e-7
    {{{1, {1.62999999999999989345e-21L, -3.e+00L, 1.e+00L}}, {2, {2.5699999999999998401e+00L, -6.270000000000000018e-01L, -1.e+00L, 2.7200000000000001954e+00L, 1.e+00L}}, {1, {1.3600000000000000977e+00L, -7.5e-01L, 1.e+00L}}}, 1, false},  // residue of the rounded sum off by 2.0e+2
    {{{2, {1.8100000000000000533e+00L, -1.3899999999999999023e+00L, -2.e+00L, 3.1400000000000001243e-03L, 1.e+00L}}, {1, {5.2100000000000001865e-01L, -2.5e+00L, 2.e+00L}}, {2, {1.8600000000000000977e+00L, 1.1220000000000001084e+00L, -1.e+00L, 1.1200000000000001066e+00L, 1.e+00L}}}, 1, true},  // residue of the rounded sum off by 2.4e-12
    {{{1, {6.9599999999999995204e-01L, -1.5e+00L, 2.e+00L}}, {2, {7.3899999999999999023e-01L, -1.6659999999999999254e+00L, -2.5e+00L, 1.7099999999999999645e+00L, 1.e+00L}}, {2, {1.0869999999999999662e+00L, 2.6900000000000001688e-01L, -5.e-01L, 1.4899999999999999911e+00L, 1.e+00L}}, {1, {4.1100000000000003196e-22L, -7.5e-01L, 1.e+00L}}}, 4, false},  // residue of the rounded sum off by 3.6e+3
    {{{1, {1.338999999999999968e+00L, -4.e+00L, 2.e+00L}}, {2, {5.4000000000000003553e-01L, -1.0200000000000000178e+00L, -5.e-01L, 1.9850000000000000977e-13L, 1.e+00L}}, {2, {1.6950000000000000622e+00L, 1.1140000000000001013e+00L, -1.e+00L, 1.5900000000000000799e+00L, 1.e+00L}}}, 2, false},  // residue of the rounded sum off by 9.0e+2
    {{{2, {1.8000000000000000444e+00L, 1.2600000000000000089e-01L, -1.5e+00L, 6.500000000000000222e-01L, 1.e+00L}}, {1, {1.2079999999999999627e+00L, -7.5e-01L, 2.e+00L}}, {2, {1.4699999999999999734e+00L, -1.8600000000000000977e+00L, -2.5e+00L, 2.1349999999999997868e-15L, 1.e+00L}}, {1, {2.5160000000000000142e+00L, -3.e+00L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by 1.0
    {{{1, {1.6180000000000001048e+00L, -3.e+00L, 2.e+00L}}, {1, {-1.1490000000000000213e+00L, -5.e-01L, 1.e+00L}}, {1, {8.160000000000000142e-14L, -1.5e+00L, 1.e+00L}}}, 3, true},  // residue of the rounded sum off by 5.9e-6
    {{{1, {2.0249999999999999112e+00L, -5.e-01L, 1.e+00L}}, {1, {-1.713999999999999968e+00L, -1.5e+00L, 1.e+00L}}, {1, {4.3700000000000001066e-19L, -2.e+00L, 1.e+00L}}, {1, {1.8629999999999999893e+00L, -2.5e+00L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by 4.3
    {{{2, {1.3540000000000000924e+00L, 1.6879999999999999449e+00L, -1.e+00L, 1.2099999999999999645e+00L, 1.e+00L}}, {1, {-2.6989999999999998437e+00L, -2.5e+00L, 2.e+00L}}, {1, {8.4599999999999997424e-01L, -7.5e-01L, 2.e+00L}}, {1, {1.5400000000000000355e-17L, -3.e+00L, 1.e+00L}}}, 4, false},  // residue of the rounded sum off by 23.0
    {{{1, {1.9439999999999999503e+00L, -4.e+00L, 2.e+00L}}, {1, {1.6999999999999999556e+00L, -1.e+00L, 1.e+00L}}, {1, {8.869999999999999218e-17L, -5.e-01L, 1.e+00L}}, {1, {2.419000000000000039e+00L, -1.5e+00L, 2.e+00L}}}, 3, true},  // residue of the rounded sum off by 0.0029
    {{{1, {1.8200000000000000621e-18L, -4.e+00L, 1.e+00L}}, {1, {1.8640000000000001013e+00L, -3.e+00L, 2.e+00L}}, {1, {2.4119999999999999218e+00L, -2.5e+00L, 2.e+00L}}}, 1, false},  // residue of the rounded sum off by 0.94
    {{{1, {5.3799999999999998935e-20L, -5.e-01L, 1.e+00L}}, {1, {-2.5939999999999998614e+00L, -2.e+00L, 1.e+00L}}, {1, {-1.5240000000000000213e+00L, -3.e+00L, 1.e+00L}}}, 1, false},  // residue of the rounded sum off by 1.1
    {{{2, {1.5200000000000000178e+00L, -8.1000000000000002554e-02L, -2.e+00L, 1.9099999999999999201e+00L, 1.e+00L}}, {1, {7.1500000000000003555e-21L, -4.e+00L, 1.e+00L}}, {1, {-2.3100000000000000533e+00L, -1.e+00L, 2.e+00L}}}, 2, false},  // residue of the rounded sum off by 57.0
    {{{1, {-2.6110000000000002096e+00L, -1.e+00L, 2.e+00L}}, {2, {6.7000000000000003997e-01L, -1.7999999999999999334e-01L, -7.5e-01L, 4.830000000000000293e-15L, 1.e+00L}}, {2, {2.9260000000000001563e+00L, 1.7799999999999999156e-01L, -4.e+00L, 2.4300000000000001599e+00L, 1.e+00L}}}, 2, false},  // residue of the rounded sum off by 1.0
    {{{2, {2.1899999999999999467e+00L, -1.4519999999999999574e+00L, -7.5e-01L, 2.1200000000000001066e+00L, 1.e+00L}}, {1, {1.1630000000000000338e+00L, -1.e+00L, 2.e+00L}}, {1, {7.1099999999999996536e-01L, -2.e+00L, 2.e+00L}}, {2, {7.1999999999999997335e-01L, 1.0800000000000000711e+00L, -4.e+00L, 1.2320000000000000285e-07L, 1.e+00L}}}, 4, true},  // residue of the rounded sum off by 0.00057
    {{{2, {1.5029999999999998916e+00L, -2.4599999999999999645e-01L, -1.5e+00L, 2.7000000000000001776e+00L, 1.e+00L}}, {1, {2.9300000000000001597e-14L, -7.5e-01L, 1.e+00L}}, {2, {1.7729999999999999094e+00L, -1.6149999999999999911e+00L, -2.5e+00L, 2.9900000000000002132e+00L, 1.e+00L}}}, 2, true},  // residue of the rounded sum off by 2.1e-6
    {{{1, {2.8700000000000001066e-22L, -4.e+00L, 1.e+00L}}, {1, {1.3589999999999999858e+00L, -5.e-01L, 2.e+00L}}, {1, {2.1040000000000000924e+00L, -2.e+00L, 2.e+00L}}}, 1, false},  // residue of the rounded sum off by 4.2
    {{{2, {2.419999999999999929e+00L, -4.0000000000000000833e-02L, -2.e+00L, 5.4000000000000003553e-01L, 1.e+00L}}, {2, {1.5629999999999999449e+00L, 1.5829999999999999627e+00L, -3.e+00L, 1.7700000000000000178e+00L, 1.e+00L}}, {2, {6.099999999999999867e-01L, 7.9000000000000003553e-01L, -7.5e-01L, 3.17250000000000032e-17L, 1.e+00L}}}, 3, false},  // residue of the rounded sum off by 1.0
  };
  const std::string verloren = "  IST DER PARTIALBRUCH GEGENÜBER DEN ANDEREN ZU KLEIN:";
  int nr = 0;
  for (const fall& f : faelle) {
    SCOPED_TRACE("table " + std::to_string(++nr));
    SetUp();
    for (std::size_t i = 0; i < f.zeilen.size(); ++i)
      zeile(static_cast<int>(i + 1), f.zeilen[i].first, f.zeilen[i].second);
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    const Tseiten_pruefung p = pbz_umrechnen(typen);
    if (!f.gehalten) {
      EXPECT_FALSE(p.ok);
      EXPECT_EQ(p.zeile, f.klein);
      EXPECT_EQ(p.meldung.rfind("IN DER ZEILE NR.  " + std::to_string(f.klein) + verloren, 0), 0u) << p.meldung;
      continue;
    }
    ASSERT_TRUE(p.ok) << p.meldung;
    EXPECT_TRUE(texte().empty());
    int erwartet = 0;
    for (const auto& [typ, k] : f.zeilen) {
      erwartet += typ == 1 ? 1 : 2;
      for (const int seite : {1, -1}) {
        if (typ == 1 && seite == -1) continue;
        const extended a = typ == 1 ? k[1] : k[2], b = typ == 1 ? 0 : seite * k[3];
        const int potenz = static_cast<int>(typ == 1 ? k[2] : k[4]);
        int q = 1;
        while (q <= anzahl_pole_verschieden && !(pbz_pole_re[q] == a && pbz_pole_im[q] == b)) ++q;
        ASSERT_LE(q, anzahl_pole_verschieden) << static_cast<double>(a) << " " << static_cast<double>(b);
        EXPECT_EQ(pbz_pol_vielfach[q], potenz);
        const extended kr = k[0], ki = typ == 1 ? 0 : seite * k[1];
        EXPECT_LE(std::fabs(residuen_re[q][potenz] - kr), 1e-12L * std::hypot(kr, ki));
        EXPECT_LE(std::fabs(residuen_im[q][potenz] - ki), 1e-12L * std::hypot(kr, ki));
      }
    }
    EXPECT_EQ(anzahl_pole_verschieden, erwartet);
  }
}

TEST_F(Seiten, GrenzenDesNennergrades) {
  // Ten distinct pairs and twenty distinct real poles are nn = 20 and convert; a type-3 row with complex
  // roots needs no second row, beside nineteen used ones.
  const auto umrechnen = [&] {
    EXPECT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    const Tseiten_pruefung p = pbz_umrechnen(typen);
    EXPECT_TRUE(p.ok) << p.meldung;
    EXPECT_EQ(polynom_grad(nenner_koeffizienten), 20);
  };
  for (int n = 1; n <= 10; ++n) zeile(n, 2, {1, 0, -0.5L * n, 1, 1});
  umrechnen();
  SetUp();
  for (int n = 1; n <= 20; ++n) zeile(n, 1, {1, -0.25L * n, 1});
  umrechnen();
  EXPECT_EQ(anzahl_pole_verschieden, 20);
  SetUp();
  for (int n = 1; n <= 18; ++n) zeile(n, 1, {1, -0.25L * n, 1});
  zeile(19, 3, {0, 1, 1, 0, 1});
  umrechnen();
}

TEST_F(Seiten, ZellenDerTeilbrueche) {
  EXPECT_EQ(pbz_zelle_text(-2.5L), "-2.50000000000E+000");
  EXPECT_EQ(pbz_zelle_text(3), " 3.00000000000E+000");
  EXPECT_EQ(pbz_zelle_text(0), "  0.0000000000");
  EXPECT_EQ(pbz_potenz_text(2), "   2");
  EXPECT_EQ(pbz_potenz_text(0), "   0");
}

TEST_F(Seiten, GrosseWerteWerdenUmgerechnetOderAbgelehnt) {
  // Entries at the ends of the cells' range: refused with a message or converted into finite coefficients,
  // never into inf or NaN.
  struct fall {
    const char* name;
    void (*einrichten)(Seiten&);
  };
  const fall faelle[] = {
      {"twenty poles near -1E+99",
       [](Seiten& s) {
         for (int n = 1; n <= 20; ++n) s.zeile(n, 1, {1e99L, -1e99L * n / 20, 1});
       }},
      {"ten quadratic fractions with a2 = 1E-99",
       [](Seiten& s) {
         for (int n = 1; n <= 10; ++n) s.zeile(n, 3, {1e99L, 1e99L, 1e-99L, 1e99L * n, 1e99L});
       }},
      {"a pair of power 5 at 1E+99",
       [](Seiten& s) { s.zeile(1, 2, {1e99L, -1e99L, -1e99L, 1e99L, 5}); }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    f.einrichten(*this);
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    const Tseiten_pruefung p = pbz_umrechnen(typen);
    if (p.ok) {
      for (int i = 0; i <= 22; ++i) {
        EXPECT_TRUE(std::isfinite(zaehler_koeffizienten[i])) << i;
        EXPECT_TRUE(std::isfinite(nenner_koeffizienten[i])) << i;
      }
    } else {
      EXPECT_TRUE(!p.meldung.empty() || !texte().empty());
    }
  }
}

namespace {

// One typed pole of a random table: real (beta = 0, type 1) or a pair (type 2), its power and the residue typed
// for each power 1 .. power (0 where no row was typed; the top power always has one).
struct getippter_pol {
  extended alpha, beta;
  int potenz;
  std::vector<std::pair<extended, extended>> residuum;  // [k - 1]: (K or K_real, 0 or K_imag)
};

// Random tables: real poles at -0.1 .. -3.0 with powers up to 5, pairs at -0.1 .. -3.0 ± j 0.1 .. 3.0 with
// powers up to 3, residues of two decimals in ±0.1 .. 5.0, the denominator's degree at most 20.
std::vector<getippter_pol> zufalls_tabelle(std::mt19937& gen) {
  std::uniform_int_distribution<int> zehntel(1, 30), zahl_pole(1, 5), art(0, 2), vorzeichen(0, 1);
  std::uniform_int_distribution<int> hundertstel(10, 500);
  const auto residuum = [&] { return (vorzeichen(gen) ? -1 : 1) * hundertstel(gen) / extended(100); };
  std::vector<getippter_pol> pole;
  int grad = 0;
  const int wunsch = zahl_pole(gen);
  for (int versuch = 0; versuch < 40 && static_cast<int>(pole.size()) < wunsch; ++versuch) {
    const bool paar = art(gen) == 0;
    getippter_pol p{-zehntel(gen) / extended(10), paar ? zehntel(gen) / extended(10) : 0,
                    std::uniform_int_distribution<int>(1, paar ? 3 : 5)(gen), {}};
    const int g = p.potenz * (paar ? 2 : 1);
    const bool schon = std::any_of(pole.begin(), pole.end(),
                                   [&](const getippter_pol& q) { return q.alpha == p.alpha && q.beta == p.beta; });
    if (schon || grad + g > 20) continue;
    for (int k = 1; k <= p.potenz; ++k) {
      const bool getippt = k == p.potenz || vorzeichen(gen) == 1;
      p.residuum.emplace_back(getippt ? residuum() : 0, getippt && paar ? residuum() : 0);
    }
    grad += g;
    pole.push_back(p);
  }
  return pole;
}

}  // namespace

TEST_F(Seiten, TeilbruecheBehaltenIhreVielfachenPole) {
  // The partial-fraction decomposition is unique: the poles, powers and residues of the result are those typed.
  std::mt19937 gen(7510);
  for (int tabelle = 1; tabelle <= 200; ++tabelle) {
    SCOPED_TRACE("table " + std::to_string(tabelle));
    SetUp();
    const std::vector<getippter_pol> pole = zufalls_tabelle(gen);
    int n = 0;
    for (const getippter_pol& p : pole)
      for (int k = p.potenz; k >= 1; --k) {
        const auto [kr, ki] = p.residuum[static_cast<std::size_t>(k - 1)];
        if (kr == 0 && ki == 0) continue;
        if (p.beta == 0) zeile(++n, 1, {kr, p.alpha, extended(k)});
        else zeile(++n, 2, {kr, ki, p.alpha, p.beta, extended(k)});
      }
    ASSERT_TRUE(pbz_pruefen(pbz_kennwerte, typen, frage).ok);
    ASSERT_TRUE(pbz_umrechnen(typen).ok);
    EXPECT_TRUE(texte().empty());
    int erwartet = 0;
    for (const getippter_pol& p : pole) erwartet += p.beta == 0 ? 1 : 2;
    ASSERT_EQ(anzahl_pole_verschieden, erwartet);
    for (const getippter_pol& p : pole)
      for (const int seite : {1, -1}) {
        if (p.beta == 0 && seite == -1) continue;
        int q = 1;
        while (q <= anzahl_pole_verschieden &&
               !(pbz_pole_re[q] == p.alpha && pbz_pole_im[q] == seite * p.beta))
          ++q;
        ASSERT_LE(q, anzahl_pole_verschieden) << "pole " << static_cast<double>(p.alpha) << " "
                                              << static_cast<double>(seite * p.beta);
        EXPECT_EQ(pbz_pol_vielfach[q], p.potenz);
        for (int k = 1; k <= p.potenz; ++k) {
          const auto [kr, ki] = p.residuum[static_cast<std::size_t>(k - 1)];
          EXPECT_NEAR(static_cast<double>(residuen_re[q][k]), static_cast<double>(kr), 1e-9) << "power " << k;
          EXPECT_NEAR(static_cast<double>(residuen_im[q][k]), static_cast<double>(seite * ki), 1e-9) << "power " << k;
        }
      }
    if (HasFailure()) return;
  }
}
