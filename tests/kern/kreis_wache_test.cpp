// Putting the loop back: a guarded computation that changes the blocks, the catalogue or the selections leaves
// them as they were, whether it succeeds, fails part-way, returns early or throws; and every guard of the loop
// and the plot state, failing part-way, leaves both as they were.
#include "modell/Ukreis_wache.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "identifikation/U5_Erstellen_kern.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_vorgaben_setzen;

namespace {

int streu_lauf = 0;

// Run k of the family scales the controller gain by k; the third scattered run sets it to 0, which makes the
// closed loop's transfer function identically zero.
void streuung_mit_nullauf() {
  ++streu_lauf;
  block_daten = block_daten_nominal;
  block_daten[6].par[1] = streu_lauf == 3 ? 0 : block_daten_nominal[6].par[1] * streu_lauf;
  block_daten[7].par[2] = 0.5L + streu_lauf;
}

void streuung_gelingt() {
  ++streu_lauf;
  block_daten = block_daten_nominal;
  block_daten[7].par[2] = 0.5L + streu_lauf;
}

// Everything the guard saves, changed: two blocks, a catalogue entry and every selection.
void alles_aendern() {
  block_mit_vorgaben_setzen(3, 13, {9, 9});
  block_daten[6].par[1] = -4;
  typ_katalog[13].fkt1 = "geaendert";
  eingang_nr = eingang_z2;
  ausgang_nr = ausgang_y;
  kreis_geschlossen = 1 - kreis_geschlossen;
  signal_art = signal_rampe;
  var_block = 7;
  var_parameter = 2;
  var_werte = {{5, 6, 7, 8}};
}

bool frueh_verlassen() {
  const kreis_wache wache;
  for (int i = 0; i < 3; ++i) {
    alles_aendern();
    if (i == 1) return false;
  }
  return true;
}

struct bewacht_fall {
  const char* name;
  std::function<void()> kreis;     // sets the loop up (after the defaults, a step input, P·PT1 closed)
  std::function<void()> rechnen;   // the guarded action
  Tbyte rechnung_ok_danach;
};

void PrintTo(const bewacht_fall& f, std::ostream* os) { *os << f.name; }

const bewacht_fall faelle[] = {
    {"VariablerParameterScheitertBeiKurveDrei",
     [] {
       // Three integrators and a GRAD 6 block 1/(a0 + s²), open: a0 = 0 on curve 3 makes the pole at 0
       // six-fold, more than the residue tables hold.
       for (long b = 7; b <= 9; ++b) block_mit_vorgaben_setzen(b, 3, {1});
       block_mit_vorgaben_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, 2.5L, 0, 1, 0, 0, 0, 0});
       kreis_geschlossen = 0;
       var_block = 10;
       var_parameter = 9;
       var_werte = {{1, 4, 0, 9}};
     },
     [] { zeitverlaeufe_berechnen(); }, 0},
    {"VariablerParameterIdentischNullBeiKurveZwei",
     [] {
       var_block = 6;
       var_parameter = 1;
       var_werte = {{2, 0, 3, 4}};
     },
     [] { frequenzgaenge_berechnen(1); }, 0},
    {"MonteCarloScheitertImDrittenGestreutenLauf",
     [] {
       mc_aktiv = 1;
       mc_anzahl = 10;
       mc_streuung_setzen(streuung_mit_nullauf);
     },
     [] {
       zeitverlaeufe_berechnen();
       EXPECT_EQ(streu_lauf, 3);
     },
     0},
    {"MonteCarloGelingt",
     [] {
       mc_aktiv = 1;
       mc_anzahl = 6;
       mc_streuung_setzen(streuung_gelingt);
     },
     [] {
       frequenzgaenge_berechnen(1);
       EXPECT_EQ(streu_lauf, 5);  // runs 2 … 6
     },
     1},
    {"WacheBeiFrueherRueckkehr", [] {}, [] { EXPECT_FALSE(frueh_verlassen()); }, 1},
    {"WacheBeiAusnahme", [] {},
     [] {
       try {
         const kreis_wache wache;
         alles_aendern();
         throw std::runtime_error("abgebrochen");
       } catch (const std::runtime_error&) {
       }
     },
     1},
};

class KreisWache : public ::testing::TestWithParam<bewacht_fall> {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 10;
    anzahl_zeitpunkte = 201;
    bild_art = ansicht_zeit;
    teilbild_aktiv = 0;
    test::sprungeingang_setzen();
    block_mit_vorgaben_setzen(6, 2, {2});
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    kreis_geschlossen = 1;
    streu_lauf = 0;
  }
  void TearDown() override {
    mc_streuung_setzen(nullptr);
    mc_aktiv = 0;
  }
  meldungs_rekorder_aktiv meldungen;
};

TEST_P(KreisWache, BloeckeKatalogUndAuswahlWieVorher) {
  GetParam().kreis();
  const Tkreis_stand vorher = kreis_stand_lesen();
  rechnung_ok = 1;
  GetParam().rechnen();
  EXPECT_EQ(rechnung_ok, GetParam().rechnung_ok_danach);
  EXPECT_TRUE(kreis_stand_lesen() == vorher);
  EXPECT_TRUE(block_daten == vorher.bloecke);
  EXPECT_TRUE(typ_katalog == vorher.katalog);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KreisWache, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<bewacht_fall>& i) { return std::string(i.param.name); });

// The state read is the loop's own: each field changed alone shows as a difference.
TEST(KreisStand, JedesFeldZaehlt) {
  globale_vorgaben_setzen();
  const Tkreis_stand vorher = kreis_stand_lesen();
  const std::function<void()> aenderungen[] = {
      [] { block_daten[14].par[15] = 1; }, [] { typ_katalog[22].vorpar[15] = 1; }, [] { eingang_nr = eingang_z1; },
      [] { ausgang_nr = ausgang_xr; },     [] { kreis_geschlossen = 1; },          [] { signal_art = signal_sinus; },
      [] { var_block = 1; },               [] { var_parameter = 1; },              [] { var_werte[4] = 1; }};
  for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
    SCOPED_TRACE(i);
    {
      const kreis_wache wache;
      aenderungen[i]();
      EXPECT_FALSE(kreis_stand_lesen() == vorher);
      EXPECT_TRUE(wache.gesichert() == vorher);
    }
    EXPECT_TRUE(kreis_stand_lesen() == vorher);
  }
}

}  // namespace

// ---- Every guard failing part-way ---------------------------------------------------------------------------

namespace {

// The plot as a time chart left it: its ranges, the polygon switched on by a Bode view before, and an improper
// transform's flag.
void bild_setzen() {
  wert_min = -3;
  wert_max = 7;
  wert2_min = -11;
  wert2_max = 13;
  polygonzug = 1;
  bildfunktion_echt = 0;
}

// Everything either guard holds, changed.
void bild_aendern() {
  wert_min = wert_max = wert2_min = wert2_max = 99;
  polygonzug = 0;
  bildfunktion_echt = 1;
}

void signal_aendern() {
  signal_art = signal_rampe;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[2] = mp_eins;
}

// Four GRAD 6 blocks (1 + s)^6 in the plant, open: degree 24, which the curve loop refuses after the guards
// were made.
void grad_24_setzen() {
  const std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1};
  for (long nr : {7, 8, 9, 10}) test::block_mit_nullen_setzen(nr, 18, par);
  kreis_geschlossen = 0;
}

// X(s) = (1 + s)^6 / s^5 · 1/s, open, after a plot that left the transform's flag set: the curve finds X(s)
// improper and clears the flag, then fails on its six-fold pole at 0 (more than the residue tables hold).
void unecht_sechsfach_setzen() {
  test::block_mit_nullen_setzen(7, 18, {1, 1, 6, 15, 20, 15, 6, 1, 0, 0, 0, 0, 0, 1, 0});
  for (long nr : {8, 9}) test::block_mit_vorgaben_setzen(nr, 1);
  kreis_geschlossen = 0;
  bildfunktion_echt = 1;
}

struct teilweise_fall {
  const char* name;
  std::function<void()> kreis;   // the loop before the guarded work (after the fixture's closed P·PT3, step)
  std::function<void()> arbeit;  // the guarded work, which fails part-way
};

void PrintTo(const teilweise_fall& f, std::ostream* os) { *os << f.name; }

struct abbruch : std::runtime_error {
  abbruch() : std::runtime_error("abgebrochen") {}
};

const teilweise_fall teilweise_faelle[] = {
    {"KreisWacheAusnahmeNachDemEingangssignal", [] {},
     [] {
       const kreis_wache wache;
       alles_aendern();
       signal_aendern();
       throw abbruch();
     }},
    {"KreisWacheFrueheRueckkehr", [] {},
     [] {
       [] {
         const kreis_wache wache;
         signal_aendern();
         if (signal_art == signal_rampe) return;
         alles_aendern();
       }();
     }},
    {"BildbereichWacheAusnahme", [] {},
     [] {
       const bildbereich_wache wache;
       bild_aendern();
       throw abbruch();
     }},
    {"BildbereichWacheFrueheRueckkehr", [] {},
     [] {
       [] {
         const bildbereich_wache wache;
         polygonzug = 0;
         if (polygonzug == 0) return;
         bild_aendern();
       }();
     }},
    {"StabilitaetsrandScheitertImSweep", grad_24_setzen,
     [] { EXPECT_FALSE(stabilitaetsrand_berechnen().gerechnet); }},
    {"BodeQuelleScheitert", grad_24_setzen,
     [] {
       Tbode_erstellung e;
       EXPECT_FALSE(bode_quelle_berechnen(e).ok());
     }},
    {"SprungQuelleScheitertNachDemFlag", unecht_sechsfach_setzen,
     [] {
       Tesa_erstellung e;
       EXPECT_FALSE(esa_quelle_berechnen(e).ok());
     }},
    // The overview draws its quarters in its own view code without the main window's list of data sets.
    {"WertWacheAusnahme", [] {},
     [] {
       const wert_wache ansicht(bild_art);
       const wert_wache ohne_datensaetze(datensatz_liste, {});
       EXPECT_EQ(datensatz_liste[0], 0);
       bild_art = ansicht_pn_plan;
       throw abbruch();
     }},
    // A tuning page installs a row in block 6, closes the loop on another input, and is left: the controller and
    // the selections come back as saved.
    {"ReglerSicherungNachEinerZeile", [] {},
     [] {
       regler_sichern();
       test::block_mit_vorgaben_setzen(6, 9, {1, 2, 3, 4});
       eingang_nr = eingang_z1;
       ausgang_nr = ausgang_y;
       kreis_geschlossen = 0;
       regler_wiederherstellen();
     }},
};

class TeilweiseGescheitert : public ::testing::TestWithParam<teilweise_fall> {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    test::pt3_regelkreis_setzen(2);
    test::sprungeingang_setzen();
    bild_setzen();
    bild_art = ansicht_bode;
    datensatz_liste[0] = 2;
    datensatz_liste[1] = 5;
    datensatz_liste[2] = 7;
  }
  void TearDown() override {
    bildbereich_setzen(vor_dem_test);
    datensatz_liste.fuellen(0);
  }
  const Tbildbereich_stand vor_dem_test = bildbereich_lesen();
  meldungs_rekorder_aktiv meldungen;
};

TEST_P(TeilweiseGescheitert, KreisUndBildWieVorher) {
  GetParam().kreis();
  const Tkreis_stand kreis = kreis_stand_lesen();
  const Tbildbereich_stand bild = bildbereich_lesen();
  const auto liste = datensatz_liste;
  try {
    GetParam().arbeit();
  } catch (const abbruch&) {
  }
  EXPECT_TRUE(kreis_stand_lesen() == kreis);
  EXPECT_TRUE(eingangssignal_zaehler == kreis.signal_zaehler && eingangssignal_nenner == kreis.signal_nenner);
  EXPECT_TRUE(bildbereich_lesen() == bild);
  EXPECT_EQ(polygonzug, 1);
  EXPECT_EQ(wert_max, 7);
  EXPECT_EQ(bildfunktion_echt, bild.bildfunktion_echt);
  EXPECT_EQ(bild_art, ansicht_bode);
  EXPECT_TRUE(datensatz_liste == liste);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TeilweiseGescheitert, ::testing::ValuesIn(teilweise_faelle),
                         [](const ::testing::TestParamInfo<teilweise_fall>& i) { return std::string(i.param.name); });

}  // namespace
