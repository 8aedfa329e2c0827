// Sum forms typed on the sum-form page: each coefficient read as the decimal typed, once, so that the exact
// decimals of a product of short factors give the factors' roots with their multiplicities; and zeros on poles
// of any multiplicity, in either half-plane, with finite partial fractions (sympy's apart of the cancelled
// function). References: tests/kern/umrechnung_getippt_referenz.py.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

using namespace zadov;

namespace {

struct getippte_wurzel {
  long double re, im;
  int m;
};
struct getippter_fall {
  std::vector<const char*> zaehler, nenner;
  std::vector<getippte_wurzel> nullstellen, pole;
};
struct getippter_term {
  long double re, im;
  int k;
  long double r_re, r_im, toleranz;
};
struct kuerzungs_fall {
  std::vector<const char*> zaehler, nenner;
  std::vector<getippter_term> terme;
};
struct zeit_zeile {
  int typ;
  const char* konst;
  int potenz;
  const char *alpha, *beta, *phi;
};
struct zeit_fall {
  std::vector<zeit_zeile> zeilen;
  std::vector<getippte_wurzel> pole;
  std::vector<getippter_term> terme;
};

#include "umrechnung_getippt_referenz.inc"

using zk = std::complex<long double>;

class SummenformGetippt : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
  // The page set up, every coefficient typed into its cell and taken over, the page's checks, the conversion.
  ::testing::AssertionResult tippen_und_umrechnen(const std::vector<const char*>& Z,
                                                  const std::vector<const char*>& N) {
    summenform_ruecksetzen();
    aufnahme.rekorder.leeren();
    for (const bool nenner : {false, true}) {
      const std::vector<const char*>& k = nenner ? N : Z;
      for (std::size_t i = 0; i < k.size(); ++i) {
        const Tzelle z = reelle_zelle_lesen(k[i], 1e99L);
        if (!z.gueltig) return ::testing::AssertionFailure() << "cell refused: " << k[i];
        summen_zelle_uebernehmen(nenner, static_cast<int>(i), z);
      }
    }
    const Tsummen_pruefung p = summe_pruefen(zaehler_koeffizienten, nenner_koeffizienten);
    if (!p.ok) return ::testing::AssertionFailure() << "refused: " << p.meldung;
    if (!summe_umrechnen()) {
      std::string t;
      for (const auto& e : aufnahme.rekorder.eintraege) t += e.text;
      return ::testing::AssertionFailure() << "conversion refused: " << t;
    }
    if (!aufnahme.rekorder.eintraege.empty())
      return ::testing::AssertionFailure() << "box: " << aufnahme.rekorder.eintraege[0].text;
    return ::testing::AssertionSuccess();
  }
  meldungs_rekorder_aktiv aufnahme;
};

std::string liste_text(const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& v) {
  std::string t;
  for (int i = 1; i <= 22; ++i)
    if (v[i] != 0)
      t += " " + std::to_string(static_cast<double>(re[i])) +
           (im[i] != 0 ? "±j" + std::to_string(static_cast<double>(im[i])) : "") + " (" + std::to_string(v[i]) + ")";
  return t;
}

// The distinct roots of one list, each expected one matched by one of the same multiplicity within 1e-9 of its
// magnitude (at least 1e-12 of the largest root), none left over.
void wurzeln_pruefen(const std::vector<getippte_wurzel>& soll, const Tnullstellen& re, const Tnullstellen& im,
                     const Tvielfachheiten& v, const std::string& wo) {
  int anzahl = 0;
  while (anzahl < 22 && v[anzahl + 1] != 0) ++anzahl;
  ASSERT_EQ(anzahl, static_cast<int>(soll.size())) << wo << ", came" << liste_text(re, im, v);
  long double groesste = 0;
  for (const getippte_wurzel& w : soll) groesste = std::max(groesste, std::abs(zk(w.re, w.im)));
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) + 1, false);
  for (const getippte_wurzel& w : soll) {
    const zk e(w.re, w.im);
    int best = 0;
    for (int i = 1; i <= anzahl; ++i)
      if (!vergeben[static_cast<std::size_t>(i)] && v[i] == w.m &&
          (best == 0 || std::abs(zk(re[i], im[i]) - e) < std::abs(zk(re[best], im[best]) - e)))
        best = i;
    ASSERT_NE(best, 0) << wo << ": no root of multiplicity " << w.m << " near " << static_cast<double>(w.re) << " "
                       << static_cast<double>(w.im) << ", came" << liste_text(re, im, v);
    vergeben[static_cast<std::size_t>(best)] = true;
    EXPECT_LE(std::abs(zk(re[best], im[best]) - e), std::max(1e-9L * std::abs(e), 1e-12L * groesste))
        << wo << ": root " << static_cast<double>(w.re) << " " << static_cast<double>(w.im);
  }
}

std::string fall_text(const std::vector<const char*>& Z, const std::vector<const char*>& N) {
  std::string t = "Z";
  for (const char* c : Z) t += std::string(" ") + c;
  t += " / N";
  for (const char* c : N) t += std::string(" ") + c;
  return t;
}

// Every partial fraction the page lists is finite and is sympy's term at that pole (0 for a power above what is
// left of the pole, and for a pole cancelled in full), and every term of sympy's is listed.
void teilbrueche_pruefen(const std::vector<getippter_term>& terme, const std::string& wo) {
  std::vector<bool> gefunden(terme.size(), false);
  for (int q = 1; q <= anzahl_pole_verschieden; ++q) {
    const zk p(pbz_pole_re[q], pbz_pole_im[q]);
    for (int k = 1; k <= pbz_pol_vielfach[q]; ++k) {
      const zk r(residuen_re[q][k], residuen_im[q][k]);
      EXPECT_TRUE(std::isfinite(r.real()) && std::isfinite(r.imag())) << wo << ": pole " << q << " R" << k;
      // sympy's term at this pole and power with its tolerance; 0 above the power left of the pole, within
      // the largest tolerance of its terms, or within 1e-9 of the largest term where it is cancelled in full
      zk soll = 0;
      long double toleranz = -1, eigene = -1, groesster = 0;
      for (std::size_t t = 0; t < terme.size(); ++t) {
        const getippter_term& e = terme[t];
        groesster = std::max(groesster, std::abs(zk(e.r_re, e.r_im)));
        if (std::abs(zk(e.re, e.im) - p) > 1e-9L * std::max<long double>(1, std::abs(p))) continue;
        if (e.k == k) {
          soll = zk(e.r_re, e.r_im);
          eigene = e.toleranz;
          gefunden[t] = true;
        }
        toleranz = std::max(toleranz, e.toleranz);
      }
      if (eigene >= 0) toleranz = eigene;
      if (toleranz < 0) toleranz = 1e-9L * groesster;
      EXPECT_LE(std::abs(r - soll), toleranz)
          << wo << ": pole " << static_cast<double>(p.real()) << " " << static_cast<double>(p.imag()) << " R" << k
          << " = " << static_cast<double>(r.real()) << " " << static_cast<double>(r.imag());
    }
  }
  for (std::size_t t = 0; t < terme.size(); ++t)
    EXPECT_TRUE(gefunden[t]) << wo << ": no term at " << static_cast<double>(terme[t].re) << " "
                             << static_cast<double>(terme[t].im) << " power " << terme[t].k;
}

// (1 + 65.3 s)^3, (s + 2500.1)^2, (1 + 20 s)^3 (1 + 9.2 s)^3, (1 + 85.4 s)^2 (1 + 890 s), (1 + 99.1 s)^5 and
// (s + 1E6)^5 first, typed as in the examples; then products of 1-3 short factors repeated 1-5 times.
TEST_F(SummenformGetippt, ExakteDezimalenEinesProduktsGebenSeineVielfachheiten) {
  for (const getippter_fall& f : getippte_produkte) {
    const std::string wo = fall_text(f.zaehler, f.nenner);
    if (const auto r = tippen_und_umrechnen(f.zaehler, f.nenner); !r) {
      ADD_FAILURE() << wo << ": " << r.message();
      continue;
    }
    wurzeln_pruefen(f.nullstellen, nullstellen_re, nullstellen_im, nullstellen_vielfach, wo + ", zeros");
    wurzeln_pruefen(f.pole, polstellen_re, polstellen_im, polstellen_vielfach, wo + ", poles");
  }
}

// A coefficient holds the decimal typed only while it keeps its value: a cell typed and then given another
// value without a text (as the time-function page gives them) is read by the rule for computed values, and a
// set-up forgets every typed cell.
TEST_F(SummenformGetippt, GetipptGiltNurFuerDenGetipptenWert) {
  const std::vector<const char*> N = {"1E30", "5E24", "1E19", "1E13", "5E6", "1"};
  ASSERT_TRUE(tippen_und_umrechnen({"1"}, N));
  EXPECT_EQ(polstellen_vielfach[1], 5);
  EXPECT_EQ(polstellen_vielfach[2], 0);
  // The same values set without their texts: the binary value of 1E30 is a 31-digit whole number, which the
  // rule for computed values takes in full, and its roots are not the fivefold -1E6.
  Tpolynom z{}, n{};
  z[0] = 1;
  for (std::size_t i = 0; i < N.size(); ++i) n[static_cast<long>(i)] = reelle_zelle_lesen(N[i], 1e99L).wert;
  summenform_errechnet(z, n);
  aufnahme.rekorder.leeren();
  EXPECT_TRUE(summe_umrechnen());
  EXPECT_NE(polstellen_vielfach[1], 5);
  // Typed again, then N[0] changed by value alone: that cell is no longer the decimal typed.
  ASSERT_TRUE(tippen_und_umrechnen({"1"}, N));
  nenner_koeffizienten[0] = reelle_zelle_lesen("1.0000000000000000001E30", 1e99L).wert;
  ASSERT_NE(nenner_koeffizienten[0], reelle_zelle_lesen("1E30", 1e99L).wert);
  EXPECT_TRUE(summe_umrechnen());
  EXPECT_NE(polstellen_vielfach[1], 5);
  summenform_ruecksetzen();
  EXPECT_EQ(nenner_koeffizienten[0], 1);
  EXPECT_EQ(zaehler_koeffizienten[0], 0);
}

// Z/N with zeros on poles: Z = s − 1 over (s − 1)^2, 2 − s over (s − 2)^2, 1 − s over (s − 1)^3 first, then
// 1-3 distinct poles of either half-plane, real or pairs, one or two of them carrying 1 … m zeros of their own.
// The partial fractions are those of the cancelled function (teilbrueche_pruefen); the result page shows no "???".
TEST_F(SummenformGetippt, NullstelleAufMehrfachemPolGibtEndlicheTeilbrueche) {
  for (const kuerzungs_fall& f : kuerzende_nullstellen) {
    const std::string wo = fall_text(f.zaehler, f.nenner);
    if (const auto r = tippen_und_umrechnen(f.zaehler, f.nenner); !r) {
      ADD_FAILURE() << wo << ": " << r.message();
      continue;
    }
    teilbrueche_pruefen(f.terme, wo);
    for (const Tseiten_text& t : umrechnung_ergebnis_bilden().seite.texte)
      EXPECT_EQ(t.text.find("???"), std::string::npos) << wo << ": " << t.text;
  }
}

// Rows of the time-function page typed into their cells, each row's type chosen first: the transform's poles
// are the rows' poles with their powers, however the rounded denominator's roots would scatter, and its
// partial fractions are sympy's.
TEST_F(SummenformGetippt, ZeitfunktionGibtDiePoleIhrerZeilen) {
  for (const zeit_fall& f : zeitfunktionen) {
    zeit_zeilen_leeren();
    Tzeit_typen typen{};
    std::string wo = "rows";
    int n = 0;
    for (const zeit_zeile& z : f.zeilen) {
      typen[++n] = static_cast<Tbyte>(z.typ);
      const auto zelle = [](const char* t, extended grenze) { return reelle_zelle_lesen(t, grenze).wert; };
      zeit_konst[n] = zelle(z.konst, 1e99L);
      if (z.typ <= 3) zeit_potenz[n] = static_cast<Tbyte>(zeit_potenz_lesen(std::to_string(z.potenz)).wert);
      if (z.typ <= 2) zeit_alpha[n] = zelle(z.alpha, 1e99L);
      if (z.typ == 1) {
        zeit_beta[n] = zelle(z.beta, 1e99L);
        zeit_phi[n] = zelle(z.phi, 360);
      }
      zeit_typ_festlegen(n, typen[n]);
      wo += " | " + std::to_string(z.typ) + ": " + z.konst + " t^" + std::to_string(z.potenz) + " " + z.alpha + " " +
            z.beta + " " + z.phi;
    }
    aufnahme.rekorder.leeren();
    const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
    ASSERT_TRUE(u.ok) << wo << ": " << u.meldung;
    if (!summe_umrechnen()) {
      ADD_FAILURE() << wo << ": conversion refused "
                    << (aufnahme.rekorder.eintraege.empty() ? "" : aufnahme.rekorder.eintraege[0].text);
      continue;
    }
    EXPECT_TRUE(aufnahme.rekorder.eintraege.empty()) << wo;
    wurzeln_pruefen(f.pole, polstellen_re, polstellen_im, polstellen_vielfach, wo + ", poles");
    teilbrueche_pruefen(f.terme, wo);
  }
}

}  // namespace
