// Block polynomials of every type, the loop's transfer functions for every input and output, and the degree check.
#include "modell/Urechne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

using koeffizienten = std::vector<extended>;

// Only the type and zero-filled parameters, without the catalogue: the cases include the types 0 and 23 that the
// catalogue does not hold, to show that the block polynomials refuse them.
void block_setzen(long i, Tbyte typ, const std::vector<extended>& par) {
  block_daten[i].typ = typ;
  block_daten[i].par.fuellen(0);
  long j = 1;
  for (extended p : par) block_daten[i].par[j++] = p;
}

// Coefficients listed from s^0 upward must match to the last bits of an extended value; all above are 0.
template <typename P>
void polynom_pruefen(const P& p, const koeffizienten& soll, const std::string& was) {
  for (long k = 0; k < P::anzahl; ++k) {
    const extended ist = mp_in_extended(p[k]);
    if (k < static_cast<long>(soll.size())) {
      EXPECT_LE(std::fabs(ist - soll[k]), 1e-17L * std::fmax(1.0L, std::fabs(soll[k])))
          << was << ", s^" << k << ": " << static_cast<double>(ist) << " instead of " << static_cast<double>(soll[k]);
    } else {
      EXPECT_EQ(p[k].g[0], 0) << was << ", s^" << k << " = " << ist;
    }
  }
}

Tmp_polynom polynom(const koeffizienten& k) {
  Tmp_polynom p;
  p.fuellen(mp_null);
  for (std::size_t i = 0; i < k.size(); ++i) extended_in_mp(p[static_cast<long>(i)], k[i]);
  return p;
}

class Polynome : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
};

struct block_fall {
  const char* was;
  Tbyte typ;
  std::vector<extended> par;
  koeffizienten zaehler, nenner;
};

// Expected coefficients by hand from the transfer functions of the types, brought onto one fraction bar.
const std::vector<block_fall> block_faelle = {
    // GRAD 6 first: the cases after it show that coefficients left over from it are cleared.
    {"GRAD 6", 18, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
     {2, 4, 6, 8, 10, 12, 14}, {8, 9, 10, 11, 12, 13, 14}},
    {"E I N S ignores its parameter", 1, {5}, {1}, {1}},
    {"P", 2, {2.5}, {2.5}, {1}},
    {"I", 3, {4}, {4}, {0, 1}},
    {"PI a", 4, {2, 3}, {2, 6}, {0, 3}},
    {"PI b Ki != 0", 5, {2, 3, 4}, {8, 6}, {0, 1}},
    {"PI b Ki = 0", 5, {2, 3, 0}, {6}, {1}},
    {"PI c Ki != 0", 19, {2, 3, 4}, {8, 6}, {0, 1}},
    {"PI c Ki = 0", 19, {2, 3, 0}, {6}, {1}},
    {"DT 1", 6, {3, 0.5}, {0, 3}, {1, 0.5}},
    {"PDT1 a", 7, {2, 3, 0.5}, {2, 6}, {1, 0.5}},
    {"PDT1 b", 8, {2, 3, 5, 0.25}, {6, 10}, {1, 0.25}},
    {"PDT1 c", 21, {2, 3, 5, 0.25}, {6, 10}, {1, 0.25}},
    {"PID b Ki != 0", 9, {2, 3, 4, 5}, {8, 6, 10}, {0, 1}},
    {"PID b Ki = 0", 9, {2, 3, 0, 5}, {6, 10}, {1}},
    {"PID a", 10, {2, 3, 0.5}, {2, 7, 3}, {0, 3}},
    {"PIDT1 b Ki != 0", 11, {2, 3, 4, 5, 0.5}, {8, 6, 10}, {0, 1, 0.5}},
    {"PIDT1 b Ki = 0", 11, {2, 3, 0, 5, 0.5}, {6, 10}, {1, 0.5}},
    {"PIDT1 a", 12, {2, 3, 0.5, 0.25}, {2, 7, 3}, {0, 3, 0.75}},
    {"PT1", 13, {2, 3}, {2}, {1, 3}},
    {"PT2 a", 14, {2, 3, 0.5}, {2}, {1, 3.5, 1.5}},
    {"PT2 b", 15, {2, 3, 4}, {2}, {1, 3, 4}},
    {"PT2 c", 16, {1, 2, 0.5}, {1}, {1, 0.5, 0.25}},
    {"PT2 c, 2D/Wo and 1/Wo^2", 16, {3, 0.5, 0.7}, {3}, {1, 2.8, 4}},
    {"PT2 d", 17, {1, -1, 2}, {5}, {5, 2, 1}},
    {"PT2 d real pair", 17, {2, -0.5, 0}, {0.5}, {0.25, 1, 1}},
    {"ALLPASS first order", 20, {0.5, 0}, {1, -0.5}, {1, 0.5}},
    {"ALLPASS", 20, {2, 3}, {1, -2, 3}, {1, 2, 3}},
    // Kr (Kp + Ki/s + s Kd/(1 + s T1)) = Kr (Ki + s (Kp + Ki T1) + s^2 (Kp T1 + Kd)) / (s (1 + s T1))
    {"PIDT1 c Ki != 0, Kd != 0", 22, {2, 3, 4, 5, 0.5}, {8, 10, 13}, {0, 1, 0.5}},
    {"PIDT1 c Ki != 0, Kd = 0", 22, {2, 3, 4, 0, 0.5}, {8, 6}, {0, 1}},
    {"PIDT1 c Ki = 0, Kd != 0", 22, {2, 3, 0, 5, 0.5}, {6, 13}, {1, 0.5}},
    {"PIDT1 c Ki = 0, Kd = 0", 22, {2, 3, 0, 0, 0.5}, {6}, {1}},
    {"PIDT1 c catalogue defaults", 22, {1, 1, 0, 0, 0}, {1}, {1}},
    {"no type 0", 0, {1, 2, 3}, {}, {}},
    {"no type 23", 23, {1, 2, 3}, {}, {}},
};

}  // namespace

TEST_F(Polynome, BlockPolynomeJedesTypsUndZweiges) {
  // Every case goes into block 9; the other 13 blocks stay "E I N S" and must give 1 / 1.
  for (const block_fall& f : block_faelle) {
    SCOPED_TRACE(f.was);
    block_setzen(9, f.typ, f.par);
    block_polynome_berechnen();
    polynom_pruefen(block_zaehler[9], f.zaehler, "numerator");
    polynom_pruefen(block_nenner[9], f.nenner, "denominator");
    for (long i = 1; i <= 14; ++i) {
      if (i == 9) continue;
      polynom_pruefen(block_zaehler[i], {1}, "numerator of block " + std::to_string(i));
      polynom_pruefen(block_nenner[i], {1}, "denominator of block " + std::to_string(i));
    }
  }
}

// ---- Transfer functions of a fixture loop -------------------------------------------------------------

namespace {

// Distinct low-degree blocks in every group:
//   Z = PT1(Kp 3, T1 2) · I(Ki 5) = 15 / (s + 2 s^2)        (blocks 1 and 4)
//   F = PT1(Kp 3, T1 0.5) = 3 / (1 + 0.5 s)                  (block 5; a gain other than 1 shows Fn)
//   R = PI a(Kp 2, Tn 4) = (2 + 8 s) / (4 s)                 (block 6)
//   S = PT1(Kp 2, T1 3) · PT2 a(Kp 1, T11 1, T12 0.5)        (blocks 7 and 9)
//   H = PDT1 a(Kp 1, Tv 0.5, T1 0.25) = (1 + 0.5 s) / (1 + 0.25 s)   (block 12)
void regelkreis_aufbauen() {
  block_setzen(1, 13, {3, 2});
  block_setzen(4, 3, {5});
  block_setzen(5, 13, {3, 0.5});
  block_setzen(6, 4, {2, 4});
  block_setzen(7, 13, {2, 3});
  block_setzen(9, 14, {1, 1, 0.5});
  block_setzen(12, 7, {1, 0.5, 0.25});
}

struct paar_fall {
  Tbyte geschlossen, eingang, ausgang;
  koeffizienten zaehler, nenner;
};

// sympy with exact rationals: each numerator and denominator is the product the loop structure gives,
// expanded without cancelling common factors.
const std::vector<paar_fall> paar_faelle = {
    {1, 1, 1, {12, 54, 24}, {4, 24, 38, 38, 23.25, 7, 0.75}},
    {1, 1, 2, {0, 12, 57, 73.5, 33, 4.5}, {4, 24, 38, 38, 23.25, 7, 0.75}},
    {1, 1, 3, {6, 52.5, 150.75, 163.5, 68.25, 9}, {4, 24, 38, 38, 23.25, 7, 0.75}},
    {1, 1, 4, {12, 51, 12}, {4, 24, 38, 38, 23.25, 7, 0.75}},
    {1, 2, 1, {0, 8, 4}, {4, 22, 27, 24.5, 11, 1.5}},
    {1, 2, 2, {0, -8, -4}, {4, 22, 27, 24.5, 11, 1.5}},
    {1, 2, 3, {-4, -18, -8}, {4, 22, 27, 24.5, 11, 1.5}},
    {1, 2, 4, {0, 8, 2}, {4, 22, 27, 24.5, 11, 1.5}},
    {1, 3, 1, {0, 60, 300, 435, 240, 45}, {0, 4, 30, 71, 78.5, 60, 23.5, 3}},
    {1, 3, 2, {0, -60, -300, -435, -240, -45}, {0, 4, 30, 71, 78.5, 60, 23.5, 3}},
    {1, 3, 3, {-30, -270, -817.5, -990, -502.5, -90}, {0, 4, 30, 71, 78.5, 60, 23.5, 3}},
    {1, 3, 4, {0, 60, 285, 367.5, 165, 22.5}, {0, 4, 30, 71, 78.5, 60, 23.5, 3}},
    {0, 1, 1, {12, 54, 24}, {0, 4, 21, 34, 23.25, 7, 0.75}},
    {0, 1, 2, {3}, {1, 0.5}},
    {0, 1, 3, {6, 24}, {0, 4, 2}},
    {0, 1, 4, {12, 48}, {0, 4, 20, 29, 16, 3}},
    {0, 2, 1, {2, 1}, {1, 4.75, 6.125, 2.75, 0.375}},
    {0, 2, 4, {2}, {1, 4.5, 5, 1.5}},
    {0, 3, 1, {15, 7.5}, {0, 1, 2.25, 0.5}},
    {0, 3, 4, {15}, {0, 1, 2}},
    // Open loop, no path from the disturbances to Xd and Y.
    {0, 2, 2, {}, {}},
    {0, 2, 3, {}, {}},
    {0, 3, 2, {}, {}},
    {0, 3, 3, {}, {}},
};

std::string paar_name(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang) {
  return std::string(geschlossen ? "closed" : "open") + " input " + std::to_string(eingang) + " output " +
         std::to_string(ausgang);
}

}  // namespace

TEST_F(Polynome, AlleEingaengeUndAusgaengeOffenUndGeschlossen) {
  regelkreis_aufbauen();
  alle_teilpolynome_berechnen();
  meldungs_rekorder_aktiv aktiv;
  for (const paar_fall& f : paar_faelle) {
    SCOPED_TRACE(paar_name(f.geschlossen, f.eingang, f.ausgang));
    // Left-overs of an earlier result must be overwritten completely.
    Tmp_polynom zaehler = polynom(std::vector<extended>(23, 7)), nenner = zaehler;
    ASSERT_TRUE(uebertragungsfunktion_berechnen(f.geschlossen, f.eingang, f.ausgang, zaehler, nenner));
    polynom_pruefen(zaehler, f.zaehler, "numerator");
    polynom_pruefen(nenner, f.nenner, "denominator");
  }
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

// Forming only the parts a selection needs: every part polynomial holds 7s beforehand, so a part that the
// transfer function reads but that was not formed shows in its coefficients.
TEST_F(Polynome, NurDieTeileDerAuswahlGebildet) {
  regelkreis_aufbauen();
  Tmp_zahl sieben;
  extended_in_mp(sieben, 7);
  Tmp_polynom* const teile[] = {&fuehrungsfilter_zaehler, &fuehrungsfilter_nenner, &regler_zaehler, &regler_nenner,
                                &strecke_zaehler,         &strecke_nenner,         &hilfsglieder_zaehler,
                                &hilfsglieder_nenner,     &stoerweg_zaehler,       &stoerweg_nenner};
  meldungs_rekorder_aktiv aktiv;
  for (const paar_fall& f : paar_faelle) {
    SCOPED_TRACE(paar_name(f.geschlossen, f.eingang, f.ausgang));
    for (Tmp_polynom* t : teile) t->fuellen(sieben);
    teilpolynome_fuer_auswahl_berechnen(f.geschlossen, f.eingang, f.ausgang);
    Tmp_polynom zaehler, nenner;
    ASSERT_TRUE(uebertragungsfunktion_berechnen(f.geschlossen, f.eingang, f.ausgang, zaehler, nenner));
    polynom_pruefen(zaehler, f.zaehler, "numerator");
    polynom_pruefen(nenner, f.nenner, "denominator");
  }
  // An input outside its range still needs the characteristic polynomial with the loop closed.
  for (Tmp_polynom* t : teile) t->fuellen(sieben);
  teilpolynome_fuer_auswahl_berechnen(1, 0, 4);
  Tmp_polynom zaehler, nenner;
  ASSERT_TRUE(uebertragungsfunktion_berechnen(1, 0, 4, zaehler, nenner));
  polynom_pruefen(nenner, {4, 22, 27, 24.5, 11, 1.5}, "characteristic polynomial");
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Polynome, UngueltigeAuswahlLaesstDenZaehlerNull) {
  regelkreis_aufbauen();
  alle_teilpolynome_berechnen();
  Tmp_zahl sieben;
  extended_in_mp(sieben, 7);
  // Closed: the characteristic polynomial, times Fd when the input is W; open: 0.
  const koeffizienten charakteristisch = {4, 22, 27, 24.5, 11, 1.5};
  const koeffizienten mal_filter = {4, 24, 38, 38, 23.25, 7, 0.75};
  struct fall {
    Tbyte eingang, ausgang;
    const koeffizienten& nenner_geschlossen;
  };
  const fall faelle[] = {{0, 4, charakteristisch}, {4, 1, charakteristisch}, {2, 0, charakteristisch},
                         {1, 5, mal_filter}};
  for (Tbyte geschlossen : {0, 1}) {
    for (const auto& [eingang, ausgang, nenner_geschlossen] : faelle) {
      SCOPED_TRACE(paar_name(geschlossen, eingang, ausgang));
      Tmp_polynom zaehler, nenner;
      zaehler.fuellen(sieben);
      nenner.fuellen(sieben);
      ASSERT_TRUE(uebertragungsfunktion_berechnen(geschlossen, eingang, ausgang, zaehler, nenner));
      polynom_pruefen(zaehler, {}, "numerator");
      polynom_pruefen(nenner, geschlossen ? nenner_geschlossen : koeffizienten{}, "denominator");
    }
  }
}

TEST_F(Polynome, EinfacheRegelkreise) {
  struct fall {
    const char* was;
    Tbyte regler_typ;
    std::vector<extended> regler;
    Tbyte geschlossen, eingang, ausgang;
    koeffizienten zaehler, nenner;
  };
  // Hand derivation: all blocks 1 gives 1 / (1 + 1) closed and 1 / 1 open; with R = 2 and S = 1/(1 + s),
  // Y / Z1 = -R S / (1 + R S) = -2 / (3 + s).
  const fall faelle[] = {
      {"all blocks E I N S, closed", 1, {1}, 1, 1, 4, {1}, {2}},
      {"all blocks E I N S, open", 1, {1}, 0, 1, 4, {1}, {1}},
      {"P controller and PT1 plant, Z1 to Y", 2, {2}, 1, 2, 3, {-2}, {3, 1}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    block_setzen(6, f.regler_typ, {f.regler[0]});
    if (f.regler_typ == 2) block_setzen(7, 13, {1, 1});
    alle_teilpolynome_berechnen();
    ASSERT_TRUE(uebertragungsfunktion_berechnen(f.geschlossen, f.eingang, f.ausgang,
                                                uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
    polynom_pruefen(uebertragungsfunktion_zaehler, f.zaehler, "numerator");
    polynom_pruefen(uebertragungsfunktion_nenner, f.nenner, "denominator");
  }
}

// ---- Degree limit -------------------------------------------------------------------------------------

namespace {

void grad6_setzen(long i) {
  // Kp 1, b0 1, a0 1, a6 1: 1 / (1 + s^6)
  block_setzen(i, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
}

}  // namespace

TEST_F(Polynome, GradUeberlaufWirdAbgewiesenUndAendertNichts) {
  struct fall {
    const char* was;
    void (*aufbau)();
    Tbyte geschlossen, eingang, ausgang;
    const char* polynom_name;
    int grad;
  };
  const fall faelle[] = {
      // Four sixth-degree plant denominators: 24.
      {"four GRAD 6 plant blocks, closed", [] { for (long i = 7; i <= 10; ++i) grad6_setzen(i); }, 1, 1, 4,
       "NENNER DER STRECKE", 24},
      {"four GRAD 6 plant blocks, open", [] { for (long i = 7; i <= 10; ++i) grad6_setzen(i); }, 0, 2, 4,
       "NENNER DER STRECKE", 24},
      // PT2 c with its defaults in blocks 1-4 and 7-14: characteristic polynomial 16, times Zd of degree 8.
      {"Z2 with PT2 c in the disturbance path, plant and feedback",
       [] {
         for (long i : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14}) block_setzen(i, 16, {1, 1, 1});
       },
       1, 3, 4, "NENNER DER ÜBERTRAGUNGSFUNKTION", 24},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    f.aufbau();
    alle_teilpolynome_berechnen();
    Tmp_zahl sieben;
    extended_in_mp(sieben, 7);
    uebertragungsfunktion_zaehler.fuellen(sieben);
    uebertragungsfunktion_nenner.fuellen(sieben);
    const Tmp_polynom zaehler_vorher = uebertragungsfunktion_zaehler, nenner_vorher = uebertragungsfunktion_nenner;
    rechnung_ok = 1;
    meldungs_rekorder_aktiv aktiv;
    EXPECT_FALSE(uebertragungsfunktion_berechnen(f.geschlossen, f.eingang, f.ausgang,
                                                 uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
    EXPECT_EQ(rechnung_ok, 0);
    EXPECT_TRUE(uebertragungsfunktion_zaehler == zaehler_vorher);
    EXPECT_TRUE(uebertragungsfunktion_nenner == nenner_vorher);
    ASSERT_EQ(aktiv.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(aktiv.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(aktiv.rekorder.eintraege[0].text,
              std::string("DER  ") + f.polynom_name + "  HÄTTE DEN GRAD  " + std::to_string(f.grad) +
                  " .\rZADOV RECHNET MIT POLYNOMEN BIS ZUM GRAD  22 .\r\rDIE RECHNUNG WURDE ABGEBROCHEN !");
  }
}

TEST_F(Polynome, TeilOhnePlatzBleibtNullUndStoertNurWoErGebrauchtWird) {
  for (long i = 7; i <= 10; ++i) grad6_setzen(i);
  block_setzen(1, 13, {3, 2});
  alle_teilpolynome_berechnen();
  polynom_pruefen(strecke_zaehler, {}, "plant numerator");
  polynom_pruefen(strecke_nenner, {}, "plant denominator");
  // Z2 to X with the loop open does not pass the plant.
  meldungs_rekorder_aktiv aktiv;
  ASSERT_TRUE(uebertragungsfunktion_berechnen(0, 3, 4, uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner));
  polynom_pruefen(uebertragungsfunktion_zaehler, {3}, "numerator");
  polynom_pruefen(uebertragungsfunktion_nenner, {1, 2}, "denominator");
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
}

TEST_F(Polynome, GradpruefungMitDemEingangssignal) {
  // Plant 1/(1 + s^6)^3 and feedback PT2 c: characteristic polynomial of degree 18 + 2 = 20 for input Z1.
  for (long i = 7; i <= 9; ++i) grad6_setzen(i);
  block_setzen(11, 16, {1, 1, 1});
  alle_teilpolynome_berechnen();
  meldungs_rekorder_aktiv aktiv;
  EXPECT_TRUE(uebertragungsfunktion_grade_pruefen(1, 2, 4));
  EXPECT_TRUE(uebertragungsfunktion_grade_pruefen(1, 2, 4, 0, 2));  // a ramp 1/s^2 fits: 22
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  EXPECT_FALSE(uebertragungsfunktion_grade_pruefen(1, 2, 4, 0, 3));
  ASSERT_EQ(aktiv.rekorder.eintraege.size(), 1u);
  EXPECT_NE(aktiv.rekorder.eintraege[0].text.find("NENNER VON ÜBERTRAGUNGSFUNKTION · EINGANGSSIGNAL  HÄTTE DEN "
                                                  "GRAD  23"),
            std::string::npos);
  // Numerator of Y / Z1: -Sn Rn Hn has degree 0, so a numerator transform of degree 22 still fits.
  EXPECT_TRUE(uebertragungsfunktion_grade_pruefen(1, 2, 3, 22, 0));
  EXPECT_FALSE(uebertragungsfunktion_grade_pruefen(1, 2, 3, 23, 0));
  EXPECT_EQ(aktiv.rekorder.eintraege.size(), 2u);
}
