// Tuning rules without windows: plant analysis, the dispatcher's refusals in their order, the saved controller,
// the take-over of a row, the numeric entry check and the magnitude optimum for reference behaviour.
#include "reglerentwurf/Ueinreg_kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell/Urechne.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_seiten_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

class Einstellregel : public ::testing::Test {
 protected:
  void SetUp() override { globale_vorgaben_setzen(); }
  meldungs_rekorder_aktiv meldungen;
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
    return t;
  }
};

void nahe(extended ist, extended soll, const std::string& was, extended rel = 1e-12L) {
  if (soll == 0)
    EXPECT_LE(std::fabs(ist), 1e-15L) << was;
  else
    EXPECT_LE(std::fabs(ist / soll - 1), rel) << was << ": " << static_cast<double>(ist);
}

// ---- Plant analysis ----------------------------------------------------------------------------------------

struct analyse_fall {
  const char* name;
  std::function<void()> setzen;
  int i_anteile, reelle, kompl, zaehler_grad, nenner_grad;
  std::vector<extended> zeitkonstanten;
  extended t_summe;
  bool keine_pole_rechts;
};

TEST_F(Einstellregel, StreckenanalyseZaehltKlassifiziertUndSortiert) {
  const std::vector<analyse_fall> faelle = {
      // Poles −1, −1, −4: T 1, 1, 0.25 in descending order.
      {"doppelpol", strecke_doppelpol_setzen, 0, 3, 0, 0, 3, {1, 1, 0.25L}, 2.25L, true},
      // The PT1 blocks in ascending order still sort descending.
      {"aufsteigend", [] { pt1_kette_setzen({0.2L, 5, 1}); }, 0, 3, 0, 0, 3, {5, 1, 0.2L}, 6.2L, true},
      // (1 + 0.5s)/((1 + s)(1 + 2s)): T sum 3 − 0.5.
      {"mit_nullstelle", [] { strecke_grad6_setzen({1, 0.5L}, {1, 3, 2}); }, 0, 2, 0, 1, 2, {2, 1}, 2.5L, true},
      // (1 + s)/((1 + s)(1 + 3s)): the common factor cancels, numerator degree 0, one pole T 3.
      {"kuerzung", [] { strecke_grad6_setzen({1, 1}, {1, 4, 3}); }, 0, 1, 0, 0, 2, {3}, 3, true},
      // 1/(s(1 + s)): one I-part, which is no pole on the right.
      {"i_anteil", [] { strecke_grad6_setzen({1}, {0, 1, 1}); }, 1, 1, 0, 0, 2, {1}, 1, true},
      // 1/((s² + 4)(1 + 3s)(1 + 0.5s)): the undamped pair counts as one complex pair.
      {"ungedaempft", strecke_ungedaempft_setzen, 0, 2, 1, 0, 4, {3, 0.5L}, 3.5L, true},
      // 1/(1 − s): pole +1, T = −1 sorts to the end.
      {"rechts", [] { strecke_grad6_setzen({1}, {1, -1}); },
       0, 1, 0, 0, 1, {-1}, -1, false},
      // (s² + 0.2s + 1.01)·… : −0.1 ± j, one damped pair and a real pole.
      {"gedaempft", [] { strecke_grad6_setzen({1}, {1.01L, 1.21L, 1.2L, 1}); }, 0, 1, 1, 0, 3, {1}, 1, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    Tbyte i = 9, r = 9, k = 9, z = 9;
    feld<extended, 1, 20> t{};
    bool rechts_frei = false;
    ASSERT_TRUE(strecke_analysieren(i, r, k, z, t, rechts_frei));
    EXPECT_EQ(i, f.i_anteile);
    EXPECT_EQ(r, f.reelle);
    EXPECT_EQ(k, f.kompl);
    EXPECT_EQ(z, f.zaehler_grad);
    EXPECT_EQ(strecke_nenner_grad, f.nenner_grad);
    for (std::size_t j = 0; j < f.zeitkonstanten.size(); ++j)
      nahe(t[static_cast<long>(j + 1)], f.zeitkonstanten[j], "T" + std::to_string(j + 1), 1e-9L);
    nahe(t_summe, f.t_summe, "t_summe", 1e-9L);
    EXPECT_EQ(rechts_frei, f.keine_pole_rechts);
  }
  EXPECT_TRUE(texte().empty());
}

// Chains of six to eight equal lags, and six equal lags beside six others: the analysis takes the multiple
// poles (T ges = n·T by hand) and the rules that read the poles pass their checks.
TEST_F(Einstellregel, KettenGleicherVerzoegerungen) {
  // (1 + T s)^6 as a GRAD 6 block: a_i = C(6, i) T^i
  const auto sechsfach = [](long nr, extended T) {
    std::vector<extended> par(15, 0);
    par[0] = 1;
    par[1] = 1;
    extended c = 1;
    for (int i = 0; i <= 6; ++i) {
      par[static_cast<std::size_t>(8 + i)] = c * std::pow(T, static_cast<extended>(i));
      c = c * (6 - i) / (i + 1);
    }
    block_mit_nullen_setzen(nr, 18, par);
  };
  struct fall {
    const char* name;
    std::function<void()> setzen;
    std::vector<extended> zeitkonstanten;
  };
  const std::vector<fall> faelle = {
      {"hoch6", [&] { einstellregel_rahmen_setzen(); sechsfach(7, 1); }, std::vector<extended>(6, 1)},
      {"hoch7", [&] { einstellregel_rahmen_setzen(); sechsfach(7, 1); block_mit_nullen_setzen(8, 13, {1, 1}); },
       std::vector<extended>(7, 1)},
      {"hoch8",
       [&] {
         einstellregel_rahmen_setzen();
         sechsfach(7, 1);
         block_mit_nullen_setzen(8, 13, {1, 1});
         block_mit_nullen_setzen(9, 13, {1, 1});
       },
       std::vector<extended>(8, 1)},
      {"sechs_und_sechs", [&] { einstellregel_rahmen_setzen(); sechsfach(7, 1); sechsfach(8, 0.3L); },
       {1, 1, 1, 1, 1, 1, 0.3L, 0.3L, 0.3L, 0.3L, 0.3L, 0.3L}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.rekorder.leeren();
    f.setzen();
    Tbyte i = 9, r = 9, k = 9, z = 9;
    feld<extended, 1, 20> t{};
    bool rechts_frei = false;
    ASSERT_TRUE(strecke_analysieren(i, r, k, z, t, rechts_frei));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(r, f.zeitkonstanten.size());
    EXPECT_EQ(k, 0);
    extended summe = 0;
    for (std::size_t j = 0; j < f.zeitkonstanten.size(); ++j) {
      nahe(t[static_cast<long>(j + 1)], f.zeitkonstanten[j], "T" + std::to_string(j + 1), 1e-15L);
      summe += f.zeitkonstanten[j];
    }
    nahe(t_summe, summe, "t_summe", 1e-15L);
    EXPECT_TRUE(rechts_frei);
    for (const char* regel : {"tsumme_normal", "tsumme_schnell", "chr_w_stark", "zn"}) {
      f.setzen();
      EXPECT_TRUE(einstellregel_pruefen(regel)) << regel;
    }
    for (const std::string& text : texte()) EXPECT_EQ(text.find("NULLSTELLEN"), std::string::npos) << text;
    // Every key's check: where a rule refuses these plants it says its own reason, never a failed root search.
    for (const char* regel : {"bo_w", "bo_z", "chr_w_stark", "chr_w_schwach", "chr_z_stark", "chr_z_schwach",
                              "dynkomp_reell_ard_db", "dynkomp_reell_ard_faktor", "dynkomp_reell_phird",
                              "dynkomp_kompl_ard_db", "dynkomp_kompl_ard_faktor", "dynkomp_kompl_phird", "komp_reg",
                              "symm_opt", "tsumme_normal", "tsumme_schnell", "zn"}) {
      meldungen.rekorder.leeren();
      f.setzen();
      (void)einstellregel_pruefen(regel);
      for (const std::string& text : texte())
        EXPECT_EQ(text.find("NULLSTELLEN"), std::string::npos) << regel << ": " << text;
    }
  }
}

// A plant of degree 22 (above the table of 20 time constants): the degree refusal, never a write past the table.
TEST_F(Einstellregel, StreckeUeberTabellengroesseBekommtDieGradverweigerung) {
  einstellregel_rahmen_setzen();
  for (long nr = 7; nr <= 10; ++nr) {
    std::vector<extended> par(15, 0);
    par[0] = 1;
    par[1] = 1;
    // (1 + s/a)(1 + s/b)… as a GRAD 6 denominator of distinct real roots; blocks 7 .. 9 degree 6, block 10 degree 4.
    const int grad = nr == 10 ? 4 : 6;
    std::vector<extended> a(7, 0);
    a[0] = 1;
    for (int w = 1; w <= grad; ++w) {
      const extended c = 1 / static_cast<extended>(w + 6 * (nr - 7));
      for (int j = w; j >= 1; --j) a[static_cast<std::size_t>(j)] += c * a[static_cast<std::size_t>(j - 1)];
    }
    for (int j = 0; j <= 6; ++j) par[static_cast<std::size_t>(8 + j)] = a[static_cast<std::size_t>(j)];
    block_mit_nullen_setzen(nr, 18, par);
  }
  EXPECT_FALSE(einstellregel_pruefen("bo_w"));
  ASSERT_EQ(texte().size(), 1u);
  EXPECT_EQ(texte()[0],
            "Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  NENNER-GRAD DER REGELSTRECKE ZU HOCH  ist!");
}

// ---- Dispatcher --------------------------------------------------------------------------------------------

const std::string nur = "Die gewünschte Berechnung ist nur möglich, wenn\r";

struct verweigerung_fall {
  const char* name;
  std::string regel;
  std::function<void()> setzen;
  std::string text;  // empty: the checks pass
};

TEST_F(Einstellregel, VerteilerVerweigertInDerFestenReihenfolge) {
  const std::string w_oder_z1 = "Die gewünschte Berechnung ist nur möglich,\r     wenn als   EINGANG\r\r         die   " +
                                eingang_name[1] + "   oder\r         die   " + eingang_name[2] +
                                "\r\r     eingestellt ist!";
  const std::string kein_i = nur + "die    REGELSTRECKE  KEINEN  I - ANTEIL    enthält!";
  const std::string grad2 = nur + "die    REGELSTRECKE  VOM GRAD  >= 2   ist!";
  const std::string reell_chr = nur + "die    REGELSTRECKE  NUR  REELLE POLSTELLEN   enthält!";
  const std::string reell_ts = nur + "die   REGELSTRECKE  NUR   R E E L L E   POLSTELLEN enthält!";
  const std::string links = nur + "ALLE STRECKEN-POLE IN DER LINKEN HALBEBENE LIEGEN!";
  const auto pt3 = strecke_pt3_gleich_setzen;
  const std::vector<verweigerung_fall> faelle = {
      // The output comes first, even with a variable parameter and a wrong input as well.
      {"ausgang", "bo_w", [&] { pt3(); ausgang_nr = 2; var_block = 7; eingang_nr = 3; },
       nur + "als   AUSGANG  die   " + ausgang_name[4] + "   eingestellt ist!"},
      {"var_parameter", "zn", [&] { pt3(); var_block = 7; eingang_nr = 3; },
       nur + "K E I N   VARIABLER   PARAMETER   eingestellt ist!"},
      {"fuehrungsfilter", "bo_w", [&] { pt3(); block_mit_nullen_setzen(5, 13, {1, 1}); },
       nur + "ALLE HILFSGLIEDER  VOM  TYP    E I N S    sind!"},
      {"hilfsglied", "symm_opt", [&] { pt3(); block_mit_nullen_setzen(12, 2, {1}); },
       nur + "ALLE HILFSGLIEDER  VOM  TYP    E I N S    sind!"},
      {"eingang_w", "dynkomp_kompl_phird", [&] { pt3(); eingang_nr = 2; },
       nur + "als   EINGANG  die   " + eingang_name[1] + "   eingestellt ist!"},
      {"eingang_z1", "chr_z_stark", [&] { pt3(); eingang_nr = 1; },
       nur + "als   EINGANG  die   " + eingang_name[2] + "   eingestellt ist!"},
      {"zwei_i_anteile", "bo_w", [] { strecke_grad6_setzen({1}, {0, 0, 1, 1}); },
       nur + "in der Regelstrecke maximal ein    EINFACHER  I- ANTEIL   enthalten ist!"},
      {"grad_null", "bo_z", [] { einstellregel_rahmen_setzen(); eingang_nr = 2; block_mit_nullen_setzen(7, 2, {3}); },
       nur + "der   GRAD DER REGELSTRECKE > 0    ist!"},
      {"grad_eins_reicht", "bo_w", [] { pt1_kette_setzen({1}); }, ""},
      {"pol_rechts_bo", "bo_w", [] { strecke_grad6_setzen({1}, {1, -1}); }, links},
      {"bo_z_zaehler", "bo_z", [] { strecke_grad6_setzen({1, 0.5L}, {1, 3, 2}); eingang_nr = 2; },
       "Die gewünschte Berechnung ist nur möglich, wenn der\rZÄHLER DER REGELSTRECKE   VOM GRAD  NULL  ist."},
      {"chr_zaehler", "chr_w_stark", [] { strecke_grad6_setzen({1, 0.5L}, {1, 3, 2}); },
       nur + "der   ZÄHLERGRAD DER REGELSTRECKE = 0  ist!"},
      {"chr_kuerzung_grad", "chr_w_stark", [] { strecke_grad6_setzen({1, 1}, {1, 4, 3}); }, grad2},
      {"chr_i_anteil", "chr_w_schwach", [] { strecke_grad6_setzen({1}, {0, 1, 1}); }, kein_i},
      {"komp_reg_zaehler", "komp_reg", [] { strecke_grad6_setzen({1, 0.5L}, {1, 3, 2}); },
       nur + "der   ZÄHLER-GRAD DER REGELSTRECKE    0   ist!"},
      {"komp_reg_grad", "komp_reg", pt3, nur + "die    REGELSTRECKE  VOM GRAD  <= 2   ist!"},
      {"komp_reg_ok", "komp_reg", [] { pt1_kette_setzen({1, 2}); }, ""},
      {"symm_z2", "symm_opt", [&] { pt3(); eingang_nr = 3; }, w_oder_z1},
      {"symm_z1", "symm_opt", [&] { pt3(); eingang_nr = 2; }, ""},
      {"symm_3", "symm_opt", [] { pt1_kette_setzen({1, 2}); },
       nur + "die    REGELSTRECKE  MINIMAL  3  REELLE   POLSTELLEN   ENTHÄLT!"},
      {"symm_2", "symm_opt", [] { strecke_grad6_setzen({1}, {0, 1, 1}); },
       nur + "die    REGELSTRECKE  MINIMAL  2  REELLE   POLSTELLEN   ENTHÄLT!"},
      {"tsumme_i", "tsumme_normal", [] { strecke_grad6_setzen({1}, {0, 1, 1}); }, kein_i},
      // Pole +1 passes the I-part and complex tests of the T-sum rule and meets its half-plane test.
      {"tsumme_rechts", "tsumme_schnell", [] { strecke_grad6_setzen({1}, {-1, 0.5L, 0.5L}); },
       links},
      {"tsumme_grad", "tsumme_normal", [] { pt1_kette_setzen({2}); }, grad2},
      {"zn_z2", "zn", [&] { pt3(); eingang_nr = 3; }, w_oder_z1},
      {"zn_z1", "zn", [&] { pt3(); eingang_nr = 2; }, ""},
      {"zn_grad", "zn", [] { pt1_kette_setzen({1, 2}); }, nur + "der   NENNER-GRAD DER REGELSTRECKE   >= 3   ist!"},
      {"dynkomp_reell", "dynkomp_reell_ard_db", pt3, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    meldungen.rekorder.leeren();
    f.setzen();
    const Tbyte eingang = eingang_nr, ausgang = ausgang_nr;
    EXPECT_EQ(einstellregel_pruefen(f.regel), f.text.empty());
    if (f.text.empty()) {
      EXPECT_TRUE(texte().empty());
    } else {
      ASSERT_EQ(texte().size(), 1u);
      EXPECT_EQ(texte()[0], f.text);
      EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    }
    // The saved selection holds the current one, refused or not.
    EXPECT_EQ(gesichert_eingang, eingang);
    EXPECT_EQ(gesichert_ausgang, ausgang);
  }
}

// Every rule that needs real poles refuses the oscillating plant, with its own text (the symmetric optimum, which
// asks for three real poles first, with a third real pole added).
TEST_F(Einstellregel, UngedaempftesPolpaarIstKeinReellerPol) {
  const std::string reell_chr = nur + "die    REGELSTRECKE  NUR  REELLE POLSTELLEN   enthält!";
  const std::string reell_ts = nur + "die   REGELSTRECKE  NUR   R E E L L E   POLSTELLEN enthält!";
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"chr_w_stark", reell_chr},      {"chr_w_schwach", reell_chr}, {"symm_opt", reell_chr},
      {"tsumme_normal", reell_ts},     {"tsumme_schnell", reell_ts}, {"zn", reell_ts},
  };
  for (const auto& [regel, text] : faelle) {
    SCOPED_TRACE(regel);
    meldungen.rekorder.leeren();
    strecke_ungedaempft_setzen();
    if (regel == "symm_opt") block_mit_nullen_setzen(10, 13, {1, 0.2L});
    EXPECT_FALSE(einstellregel_pruefen(regel));
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(texte()[0], text);
  }
  for (const std::string regel : {"chr_z_stark", "chr_z_schwach"}) {
    SCOPED_TRACE(regel);
    meldungen.rekorder.leeren();
    strecke_ungedaempft_setzen();
    eingang_nr = 2;
    EXPECT_FALSE(einstellregel_pruefen(regel));
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(texte()[0], reell_chr);
  }
}

// A pair −0.5 ± j: D min = 0.5/√1.25 in an information box, and the rule goes on.
TEST_F(Einstellregel, BetragsoptimumMeldetDieDaempfungUndFaehrtFort) {
  strecke_grad6_setzen({1.25L}, {1.25L, 1, 1});
  EXPECT_TRUE(einstellregel_pruefen("bo_w"));
  ASSERT_EQ(texte().size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::information);
  EXPECT_EQ(texte()[0],
            "Die aktuelle Regelstrecke enthält konjugiert komplexe Pole !\r\rDer minimale Dämpfungsgrad hat den Wert"
            "   D min = 4.47214E-001\r\rDie Regler- Dimensionierung liefert deshalb meist keine brauchbare Lösung !");
}

// ---- Saved controller --------------------------------------------------------------------------------------

TEST_F(Einstellregel, ReglerSichernUndWiederherstellenGebenAllesBitgenauZurueck) {
  datensatz_beispielkreis();
  block_mit_nullen_setzen(6, 5, {2, 3, 4});  // PI b 2, 3, 4
  const Tbloecke vorher = block_daten;
  const Tbyte e = eingang_nr, a = ausgang_nr, k = kreis_geschlossen;
  regler_sichern();
  // A rule page installs a PID b row, changes the selections, then restores.
  block_mit_nullen_setzen(6, 9, {1, 7, 8, 9});
  eingang_nr = e == 1 ? 2 : 1;
  ausgang_nr = 1;
  kreis_geschlossen = 1 - k;
  regler_wiederherstellen();
  EXPECT_EQ(block_daten, vorher);
  EXPECT_EQ(block_daten[6].par[4], 0);  // beyond the former count
  EXPECT_EQ(block_daten[6].name, "PI b");
  EXPECT_EQ(eingang_nr, e);
  EXPECT_EQ(ausgang_nr, a);
  EXPECT_EQ(kreis_geschlossen, k);
}

// ---- Take-over ---------------------------------------------------------------------------------------------

struct uebernahme_fall {
  std::string regel;
  int zeile;
  std::vector<extended> p;  // p1 .. p4 of the row
  Tbyte typ;
  std::vector<extended> par;
  std::string ueberschrift;
};

TEST_F(Einstellregel, UebernahmeSetztTypParameterUndUeberschrift) {
  const std::vector<uebernahme_fall> faelle = {
      {"bo_w", 1, {0, 0.25L, 0, 0}, 3, {0.25L}, "REGLER-EINSTELLUNG : BETRAGS-OPTIMUM ( FÜHRUNG )"},
      {"bo_w", 3, {2.3125L, 0.9375L, 1.5L, 0}, 9, {1, 2.3125L, 0.9375L, 1.5L},
       "REGLER-EINSTELLUNG : BETRAGS-OPTIMUM ( FÜHRUNG )"},
      {"tsumme_normal", 4, {2, 4, 1, 0}, 22, {2, 1, 0.25L, 1, 0.2L}, "REGLER-EINSTELLUNG : SUMMEN-ZEITKONSTANTE"},
      {"tsumme_normal", 2, {3, 0.5L, 0, 0}, 7, {3, 0.5L, 0}, "REGLER-EINSTELLUNG : SUMMEN-ZEITKONSTANTE"},
      {"komp_reg", 1, {1, 2, 3, 4}, 11, {1, 1, 2, 3, 4}, "REGLER-EINSTELLUNG : KOMPENSATIONS-REGLER"},
      {"zn", 3, {1, 2, 3, 0}, 10, {1, 2, 3}, "REGLER-EINSTELLUNG : ZIEGLER / NICHOLS"},
      {"dynkomp_reell_ard_db", 1, {5, 6, 0, 0}, 7, {5, 6, 0},
       "REGLER-EINSTELLUNG : DYNAMISCHE KOMPENSATION ( A rd =  6.000 dB )"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.regel + " " + std::to_string(f.zeile));
    globale_vorgaben_setzen();
    a_rand_db = 6;
    block_mit_vorgaben_setzen(6, 18);  // 15 parameters, all to be cleared
    regel_ergebnisse_loeschen();
    regel_ergebnis_p1[f.zeile] = f.p[0];
    regel_ergebnis_p2[f.zeile] = f.p[1];
    regel_ergebnis_p3[f.zeile] = f.p[2];
    regel_ergebnis_p4[f.zeile] = f.p[3];
    regel_ergebnis_gueltig[f.zeile] = true;
    ASSERT_TRUE(regel_zeile_uebernehmen(f.regel, f.zeile));
    EXPECT_EQ(block_daten[6].typ, f.typ);
    EXPECT_EQ(block_daten[6].anzahl, typ_katalog[f.typ].anzpar);
    EXPECT_EQ(block_daten[6].name, kurztext(typ_katalog[f.typ].typ, 10));
    for (long j = 1; j <= 15; ++j) {
      const extended soll = j <= static_cast<long>(f.par.size()) ? f.par[static_cast<std::size_t>(j - 1)] : 0;
      EXPECT_EQ(block_daten[6].par[j], soll) << "par " << j;
    }
    EXPECT_EQ(regler_einstellung_text, f.ueberschrift);
    EXPECT_EQ(regler_einstellung_text_gesetzt, 1);
  }
}

TEST_F(Einstellregel, UngueltigeZeileAendertNichts) {
  pt3_regelkreis_setzen(2);
  const Tbloecke vorher = block_daten;
  regel_ergebnisse_loeschen();
  regel_ergebnis_p2[1] = 5;
  EXPECT_FALSE(regel_zeile_uebernehmen("bo_w", 1));  // computed rows only
  regel_ergebnis_gueltig[2] = true;
  EXPECT_FALSE(regel_zeile_uebernehmen("komp_reg", 2));  // a key without that row
  EXPECT_EQ(block_daten, vorher);
  EXPECT_EQ(regler_einstellung_text_gesetzt, 0);
}

// CHR and ZN take the input back to the one saved before the page.
TEST_F(Einstellregel, ChrUndZnStellenDenGesichertenEingangZurueck) {
  for (const std::string regel : {"chr_z_stark", "zn", "bo_w"}) {
    SCOPED_TRACE(regel);
    eingang_nr = 2;
    regler_sichern();
    eingang_nr = 1;
    regel_ergebnisse_loeschen();
    regel_ergebnis_gueltig[1] = true;
    regel_ergebnis_p1[1] = 1;
    regel_ergebnis_p2[1] = 1;
    ASSERT_TRUE(regel_zeile_uebernehmen(regel, 1));
    EXPECT_EQ(eingang_nr, regel == "bo_w" ? 1 : 2);
  }
}

// ---- Numeric entry -----------------------------------------------------------------------------------------

struct eingabe_fall {
  std::string text;
  wert_format format;
  extended minimum, maximum;
  std::string anzeige_oder_meldung;  // the edit's text when accepted, else the box
  extended wert;
};

TEST_F(Einstellregel, WerteingabePrueftZeichenZahlUndBereich) {
  const std::vector<eingabe_fall> faelle = {
      {"2,5", wert_format::exponent5, 1, 90, " +2.50000E+000", 2.5L},
      {"  -3.5", wert_format::exponent5, -1e10L, 1e10L, " -3.50000E+000", -3.5L},
      {"+7", wert_format::exponent5, 0, 40, " +7.00000E+000", 7},
      {"0", wert_format::exponent5, -1e10L, 1e10L, "   0.0000", 0},
      {"0.0", wert_format::exponent5, -1e10L, 1e10L, "   0.0000", 0},
      {"150", wert_format::festkomma3, 0.001L, 199.9L, " +150.000", 150},
      {"12a", wert_format::exponent5, 1, 90, "Ihre Eingabe   12a\renthält unzulässige Zeichen!", 0},
      {"1e99999", wert_format::exponent5, 1, 90, "Ihre Eingabe   1e99999\rist keine zulässige Zahl!", 0},
      {"", wert_format::exponent5, 1, 90, "Ihre Eingabe   \rist keine zulässige Zahl!", 0},
      {"+", wert_format::exponent5, 1, 90, "Ihre Eingabe   +\rist keine zulässige Zahl!", 0},
      {"95", wert_format::exponent5, 1, 90,
       "Ihre Eingabe   95   liegt ausserhalb des zulässigen Wertebereiches!\r                       1.00000E+000 <= "
       "Zahl <= 9.00000E+001",
       0},
      {"150", wert_format::festkomma3, 0.001L, 99.9L,
       "Ihre Eingabe   150   liegt ausserhalb des zulässigen Wertebereiches!\r                       0.001 <= Zahl <= "
       "99.900",
       0},
      {"1,5,0", wert_format::exponent5, 1, 90, "Ihre Eingabe   1.5.0\renthält unzulässige Zeichen!", 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    meldungen.rekorder.leeren();
    extended wert = -123;
    std::string anzeige = "vorher";
    const bool ok = wert_text_pruefen(f.text, f.format, f.minimum, f.maximum, wert, anzeige);
    if (texte().empty()) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(anzeige, f.anzeige_oder_meldung);
      EXPECT_EQ(wert, f.wert);
    } else {
      EXPECT_FALSE(ok);
      ASSERT_EQ(texte().size(), 1u);
      EXPECT_EQ(texte()[0], f.anzeige_oder_meldung);
      EXPECT_EQ(wert, -123);
      EXPECT_EQ(anzeige, "vorher");
    }
  }
}

// ---- Magnitude optimum for reference behaviour ---------------------------------------------------------------

struct bo_fall {
  const char* name;
  std::function<void()> setzen;
  // Truths from sympy: the coefficients of ω², ω⁴, ω⁶ of |N(jω) + D(jω)|² − |N(jω)|² set to 0 with
  // D = s·A, N = (Ki + Kp·s + Kd·s²)·B, solved exactly (I: Kp = Kd = 0; PI: Kd = 0).
  bool i, pi, pid;
  extended ki1, kp2, ki2, kp3, ki3, kd3;
};

TEST_F(Einstellregel, BetragsoptimumFuehrungGegenSympy) {
  const std::vector<bo_fall> faelle = {
      {"pt3", strecke_pt3_gleich_setzen, true, true, true, 1.0L / 6, 0.625L, 0.375L, 2.3125L, 0.9375L, 1.5L},
      {"pt4_zaehler", [] { strecke_grad6_setzen({1, 0.5L, 0.25L}, {1, 4, 6, 4, 1}); }, true, true, true,
       0.14285714285714285714L, 0.62135922330097087379L, 0.32038834951456310680L, 2.4269005847953216374L,
       0.83625730994152046784L, 1.8976608187134502924L},
      {"i_pt1", [] { strecke_grad6_setzen({1}, {0, 1, 1}); }, false, true, false, 0, 0.5L, 0, 0, 0, 0},
      {"pt1", [] { pt1_kette_setzen({2}); }, true, false, false, 0.25L, 0, 0, 0, 0, 0},
      // (3 + 0.3s)/((1 + 2s)(1 + 0.5s)(1 + 0.2s)(1 + s)): a numerator and four poles.
      {"gemischt", [] { strecke_grad6_setzen({3, 0.3L}, {1, 2}); block_mit_nullen_setzen(8, 13, {1, 0.5L});
                        block_mit_nullen_setzen(9, 13, {1, 0.2L}); block_mit_nullen_setzen(10, 13, {1, 1}); },
       true, true, true, 0.046296296296296296296L, 0.27081334612514657286L, 0.12152222577550367765L,
       1.0380686807156184832L, 0.33464870760619031939L, 0.74049612076061903194L},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.setzen();
    ASSERT_TRUE(einstellregel_pruefen("bo_w"));
    const Tbo_zeilen z =
        betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
    EXPECT_EQ(z.i_moeglich, f.i);
    EXPECT_EQ(z.pi_moeglich, f.pi);
    EXPECT_EQ(z.pid_moeglich, f.pid);
    EXPECT_FALSE(z.i_singulaer || z.pi_singulaer || z.pid_singulaer);
    if (f.i) nahe(z.ki1, f.ki1, "I Ki");
    if (f.pi) {
      nahe(z.kp2, f.kp2, "PI Kp");
      nahe(z.ki2, f.ki2, "PI Ki");
    }
    if (f.pid) {
      nahe(z.kp3, f.kp3, "PID Kp");
      nahe(z.ki3, f.ki3, "PID Ki");
      nahe(z.kd3, f.kd3, "PID Kd");
    }
  }
}

// (1 + 3s)/((1 + s)(1 + 2s)): P1 = a1·b0 − a0·b1 = 3 − 3 = 0, so the I row's equation P1·Ki = X has no solution
// and the row is reported singular instead of Ki = X·1e20. The PI system keeps Δ = P1·S1 − Q1·R1 = −6 and gives
// Ki = (X·S1 − Y·Q1)/Δ = (3.5 − 2.5)/−6, Kp = (P1·Y − X·R1)/Δ = 3/−6 (a = 1, 3, 2, b = 1, 3: R1 = −6, S1 = 7,
// X = 0.5, Y = −2.5).
TEST_F(Einstellregel, BetragsoptimumSingulaerOhneRiesenwert) {
  strecke_grad6_setzen({1, 3}, {1, 3, 2});
  ASSERT_TRUE(einstellregel_pruefen("bo_w"));
  const Tbo_zeilen z =
      betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
  EXPECT_TRUE(z.i_moeglich);
  EXPECT_TRUE(z.i_singulaer);
  EXPECT_EQ(z.ki1, 0);
  EXPECT_FALSE(z.pi_singulaer);
  nahe(z.ki2, -1.0L / 6, "PI Ki");
  nahe(z.kp2, -0.5L, "PI Kp");
}

// The PID b row's condition on the zeros, To < T3, on B = 1 + To·s over A = (1 + s)(1 + 2s)(1 + 3s) =
// 1 + 6s + 11s² + 6s³ (T1 = 3, T2 = 2, T3 = 1). Where To >= T3 the row's values (sympy, exact: To = 1.5 gives
// Kp = −49/5, Ki = −31/15, Kd = −161/15; To = 2.5 Kd = −1; To = 5 Kp = −49/80, Ki = −9/80, Kd = −7/8) do not
// apply: the row is refused with its red line. To = 0.5 keeps the row; by hand, P1 = a1·b0 − a0·b1 = 5.5,
// Q1 = −1, R1 = a3·b0 − a2·b1 = 0.5, S1 = a1·b1 − a2·b0 = −8, U1 = 0, V1 = a3·b1 = 3, X = 1/2, Y = a0·a2 − a1²/2
// = −7, Z = a2²/2 − a1·a3 = 24.5, and 5.5·Ki − Kp = 0.5, 0.5·Ki − 8·Kp + 5.5·Kd = −7, 3·Kp + 0.5·Kd = 24.5
// give Ki = 33/25, Kp = 169/25, Kd = 211/25.
TEST_F(Einstellregel, BetragsoptimumPidBNurMitNullstelleSchnellerAlsT3) {
  struct fall {
    const char* name;
    extended t_null;
    bool i_gilt, pi_gilt, pid_gilt;
  };
  const std::vector<fall> faelle = {
      {"zwischen T3 und T2", 1.5L, true, true, false},
      {"zwischen T2 und T1", 2.5L, true, false, false},
      {"langsamer als T1", 5, false, false, false},
      {"schneller als T3", 0.5L, true, true, true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    strecke_grad6_setzen({1, f.t_null}, {1, 6, 11, 6});
    ASSERT_TRUE(einstellregel_pruefen("bo_w"));
    Tbo_zeilen z =
        betragsoptimum_fuehrung_berechnen(strecke_nenner, strecke_zaehler, anzahl_i_anteile, strecke_nenner_grad);
    bo_nullstellen_pruefen(z);
    EXPECT_EQ(z.i_nullstelle_langsam, !f.i_gilt);
    EXPECT_EQ(z.pi_nullstelle_langsam, !f.pi_gilt);
    EXPECT_EQ(z.pid_nullstelle_langsam, !f.pid_gilt);
    const std::vector<Tzeilen_wert> w = bo_w_werte(z);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].grund, f.i_gilt ? 0 : 3);
    EXPECT_EQ(w[1].grund, f.pi_gilt ? 0 : 3);
    EXPECT_EQ(w[2].grund, f.pid_gilt ? 0 : 3);
    if (f.pid_gilt) {
      nahe(z.kp3, 169.0L / 25, "PID Kp");
      nahe(z.ki3, 33.0L / 25, "PID Ki");
      nahe(z.kd3, 211.0L / 25, "PID Kd");
    }
  }
}

}  // namespace
