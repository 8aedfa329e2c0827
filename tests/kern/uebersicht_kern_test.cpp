// The overview's tuning step under the block rules and its t max check, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darstellung/U7_Uebersicht_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Uglobal.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

struct schritt_fall {
  const char* name;
  Tbyte typ;
  std::vector<extended> par;
  Tbyte k;
  bool groesser;
  extended epsilon;
  // Expected: stored, the value (stored, or tried and refused), beyond the bound, the rule's code.
  bool ok;
  extended wert;
  bool ausserhalb;
  std::int16_t fehler;
};

// Values by hand: 2 · 1.1 = 2.2, 2.2 / 1.1 = 2, 8.45E9 · 1.3 = 1.0985E10 > 1E10, 1E-6 / 1.01 = 9.90099E-7 below
// the rule's 1E-6; the stored values are those of 15 significant digits (0.5 / 1.1 = 0.454545454545455).
const schritt_fall schritt_faelle[] = {
    {"P_groesser", 2, {2}, 1, true, 0.1L, true, 2.2L, false, pruef_ok},
    {"P_kleiner", 2, {2.2L}, 1, false, 0.1L, true, 2, false, pruef_ok},
    {"P_negativ", 2, {-3}, 1, true, 0.3L, true, -3.9L, false, pruef_ok},
    {"Dateistellen", 8, {1, 1, 0, 0.5L}, 4, false, 0.1L, true, 0.454545454545455L, false, pruef_ok},
    {"Null_bleibt_Null", 8, {1, 1, 0, 0.5L}, 3, true, 0.3L, true, 0, false, pruef_ok},
    {"bis_an_die_Grenze", 2, {9.99e9L}, 1, true, 0.001L, true, 9.99999e9L, false, pruef_ok},
    {"ueber_die_Grenze", 2, {8.45e9L}, 1, true, 0.3L, false, 1.0985e10L, true, pruef_ok},
    {"unter_die_Grenze", 2, {-8.45e9L}, 1, true, 0.3L, false, -1.0985e10L, true, pruef_ok},
    {"Wertregel", 4, {1, 1e-6L}, 2, false, 0.01L, false, 1e-6L / 1.01L, false, pruef_betrag_zu_klein},
    {"Blockregel", 5, {1, 1e-6L, 0}, 2, false, 0.01L, false, 1e-6L / 1.01L, false, pruef_zwei_null},
    {"Parameter_fehlt", 2, {2}, 2, true, 0.1L, false, 0, false, pruef_ok},
};

class uebersicht_schritt : public ::testing::TestWithParam<schritt_fall> {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
};

TEST_P(uebersicht_schritt, NeuerWertOderAbweisung) {
  const schritt_fall& f = GetParam();
  block_mit_nullen_setzen(6, f.typ, f.par);
  const Tbloecke vorher = block_daten;
  const Tregler_schritt s = regler_schritt(f.k, f.groesser, f.epsilon);
  EXPECT_EQ(s.ok, f.ok);
  EXPECT_EQ(s.ausserhalb, f.ausserhalb);
  EXPECT_EQ(s.fehler, f.fehler);
  if (f.ok || f.ausserhalb) {
    EXPECT_EQ(s.wert, f.wert);
  }
  if (f.fehler != pruef_ok) {
    EXPECT_NEAR(double(s.wert), double(f.wert), 1e-18);
  }
  EXPECT_EQ(block_daten, vorher);  // the step only computes; the window stores
}

INSTANTIATE_TEST_SUITE_P(Tabelle, uebersicht_schritt, ::testing::ValuesIn(schritt_faelle),
                         [](const ::testing::TestParamInfo<schritt_fall>& i) { return std::string(i.param.name); });

TEST(uebersicht_kern, GrenzMeldungNenntWertUndBereich) {
  EXPECT_EQ(schritt_grenz_meldung(1.0985e10L),
            "Der neue Wert   1.09850E+010   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                std::string(23, ' ') + "-1.00000E+010 <= Zahl <= 1.00000E+010");
}

// The data-set reader refuses zeit_min >= zeit_max: t max must lie above zeit_min.
TEST(uebersicht_kern, TmaxNurUeberTmin) {
  globale_vorgaben_setzen();
  zeit_min = 5;
  EXPECT_FALSE(tmax_erlaubt(3));
  EXPECT_FALSE(tmax_erlaubt(5));
  EXPECT_TRUE(tmax_erlaubt(10));
  zeit_min = 0;
  EXPECT_TRUE(tmax_erlaubt(0.001L));
  globale_vorgaben_setzen();
}

}  // namespace
}  // namespace zadov::test
