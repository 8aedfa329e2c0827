// Gain and phase margins of the open loop: the refined crossovers against the reference loops' truths, the page's
// texts and colours, the overview's labels, the loops that never cross, and the state the computation leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "modell/Ukreis_wache.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

class Stabilitaetsrand : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
};

// The named reference loop with the loop opened: W to X is then G0.
void offen_setzen(const char* name) {
  test::referenzkreis(name).setzen();
  kreis_geschlossen = 0;
}

std::optional<Tseiten_text> bei(const Tseite& s, int x, int y) {
  for (const Tseiten_text& t : s.texte)
    if (t.x == x && t.y == y) return t;
  return std::nullopt;
}

std::vector<std::string> texte(const Tseite& s) {
  std::vector<std::string> t;
  for (const Tseiten_text& e : s.texte) t.push_back(e.text);
  return t;
}

void nah(extended ist, extended soll, const char* was) {
  EXPECT_LE(std::fabs(ist - soll), 1e-10L * std::fabs(soll)) << was << ": " << static_cast<double>(ist);
}

}  // namespace

TEST_F(Stabilitaetsrand, ReferenzkreiseGegenIhreWahrheiten) {
  for (const test::Treferenzkreis& k : test::referenzkreise()) {
    SCOPED_TRACE(k.name);
    globale_vorgaben_setzen();
    offen_setzen(k.name);
    meldungs_rekorder_aktiv aktiv;
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
    ASSERT_TRUE(r.gerechnet);
    ASSERT_TRUE(r.durchtritt.gefunden);
    nah(r.durchtritt.omega, k.omega_durchtritt, "omega 0 dB");
    EXPECT_LE(std::fabs(r.durchtritt.betrag), 1e-10L);
    nah(r.phasenrand, k.phasenrand, "phase margin");
    EXPECT_EQ(r.phasenrand_urteil, k.phasenrand > 0 ? Trand_urteil::stabil : Trand_urteil::instabil);
    EXPECT_EQ(r.rand_farbe, k.phasenrand > 0 ? farbe_rand_gruen : farbton_rot);
    EXPECT_EQ(omega_durchtritt, r.durchtritt.omega);
    if (k.omega_phase_180 == 0) {
      // The phase tends to −180° without reaching it: no value, no label.
      EXPECT_FALSE(r.phase_180.gefunden);
      EXPECT_TRUE(r.phase_stets_ueber);
      EXPECT_EQ(r.ard_text, "unbekannt");
      EXPECT_EQ(r.amplitudenrand_urteil, Trand_urteil::unbekannt);
      continue;
    }
    ASSERT_TRUE(r.phase_180.gefunden);
    nah(r.phase_180.omega, k.omega_phase_180, "omega -180");
    EXPECT_LE(std::fabs(r.phase_180.phase + 180), 1e-10L);
    nah(r.faktor, k.amplitudenrand, "gain factor");
    nah(r.amplitudenrand, 20 * std::log10(k.amplitudenrand), "gain margin dB");
    EXPECT_EQ(r.amplitudenrand_urteil, k.amplitudenrand > 1 ? Trand_urteil::stabil : Trand_urteil::instabil);
    EXPECT_EQ(omega_phase_180, r.phase_180.omega);
  }
}

TEST_F(Stabilitaetsrand, SeiteUndUebersichtDesPt3Kreises) {
  // 2/((1 + s)(1 + 0.5s)(1 + 0.2s)): 0 dB at 1.2861412 with φ = 80.6965244 − 180; −180° at √17 = 4.1231056, where
  // |G| = 2/12.6 = 1/6.3, so A rd = 20·log10 6.3 = 15.98681 dB.
  offen_setzen("pt3_kp2");
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  ASSERT_TRUE(r.gerechnet);
  const std::vector<std::string> soll = {
      "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  G ( jw ) = X / W",
      "BERECHNUNG DER STABILITÄTS- RESERVEN IM AUFGETRENNTEN REGELKREIS",
      "Im Frequenzbereich 1.00000E-003 < OMEGA < 1.00000E+003  schneidet der BETRAGSVERLAUF die  0 dB- LINIE",
      "zuletzt bei OMEGA = 1.28614E+000.  Für den WINKEL gilt hier  PHI =   -99.303 °",
      "DER  P H A S E N R A N D  BETRÄGT  PHI rd =    80.697 °",
      "Im Frequenzbereich 1.00000E-003 < OMEGA < 1.00000E+003  schneidet der WINKELVERLAUF die -180 ° - LINIE",
      "zuletzt bei OMEGA = 4.12311E+000.  Für die VERSTÄRKUNG gilt hier  |G| =   -15.987 dB",
      "DER  A M P L I T U D E N R A N D  BETRÄGT  A rd =    15.987 dB",
      "Die Verstärkung kann bis zur Stabilitätsgrenze um einen Faktor ",
      "6.30000E+000 =    15.987 dB  vergrößert werden.",
  };
  EXPECT_EQ(texte(r.seite), soll);
  const int y_soll[] = {100, 135, 175, 195, 215, 265, 285, 305, 325, 345};
  for (std::size_t i = 0; i < r.seite.texte.size() && i < std::size(y_soll); ++i) {
    EXPECT_EQ(r.seite.texte[i].x, 140);
    EXPECT_EQ(r.seite.texte[i].y, y_soll[i]) << r.seite.texte[i].text;
  }
  EXPECT_EQ(bei(r.seite, 140, 215)->farbe, farbe_stabil);
  EXPECT_EQ(bei(r.seite, 140, 305)->farbe, farbe_stabil);
  EXPECT_EQ(bei(r.seite, 140, 325)->farbe, farbe_vordergrund);
  EXPECT_EQ(r.prd_text, "    80.697 °");
  EXPECT_EQ(r.ard_text, "   15.987 dB => 6.30000E+000");
  EXPECT_EQ(r.rand_farbe, farbe_rgb(192, 220, 192));
  EXPECT_TRUE(r.seite.linien.empty());
}

TEST_F(Stabilitaetsrand, InstabilerKreisInRot) {
  // P 20: phase margin −12.642° at 5.0639799, gain factor 0.63 (|G| = −20·log10 0.63 = +4.013 dB) at √17.
  offen_setzen("pt3_kp20");
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  ASSERT_TRUE(r.gerechnet);
  EXPECT_EQ(bei(r.seite, 140, 195)->text,
            "zuletzt bei OMEGA = 5.06398E+000.  Für den WINKEL gilt hier  PHI =  -192.642 °");
  EXPECT_EQ(bei(r.seite, 140, 215)->text, "DER  P H A S E N R A N D  BETRÄGT  PHI rd =   -12.642 °");
  EXPECT_EQ(bei(r.seite, 140, 215)->farbe, farbton_rot);
  EXPECT_EQ(bei(r.seite, 140, 235)->text,
            "DER WINKEL IST KLEINER ALS -180 ° :  DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L ");
  EXPECT_EQ(bei(r.seite, 140, 235)->farbe, farbton_rot);
  // The phase section moves down by the extra line: its range line at 235 + 50.
  EXPECT_NE(bei(r.seite, 140, 285)->text.find("WINKELVERLAUF"), std::string::npos);
  EXPECT_EQ(bei(r.seite, 140, 305)->text,
            "zuletzt bei OMEGA = 4.12311E+000.  Für die VERSTÄRKUNG gilt hier  |G| =     4.013 dB");
  EXPECT_EQ(bei(r.seite, 140, 325)->text, "DER  A M P L I T U D E N R A N D  BETRÄGT  A rd =    -4.013 dB");
  EXPECT_EQ(bei(r.seite, 140, 325)->farbe, farbton_rot);
  EXPECT_EQ(bei(r.seite, 140, 345)->text,
            "DIE VERSTÄRKUNG IST GRÖSSER ALS EINS : DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L");
  EXPECT_EQ(bei(r.seite, 140, 345)->farbe, farbton_rot);
  EXPECT_EQ(r.seite.texte.size(), 10u);
  EXPECT_EQ(r.prd_text, "   -12.642 °");
  EXPECT_EQ(r.ard_text, "   -4.013 dB => 6.30000E-001");
  EXPECT_EQ(r.rand_farbe, farbton_rot);
}

TEST_F(Stabilitaetsrand, KreiseOhneSchnittZeigenNICHTOhneWert) {
  const std::string nie_0db_ueber = "NICHT, da die Verstärkung hier überall > 0 dB ist";
  const std::string nie_0db_unter = "NICHT, da die Verstärkung hier überall < 0 dB ist";
  const std::string phi_ueber = "NICHT, da PHI hier überall > -180° ist";
  const std::string phi_unter = "NICHT, da PHI hier überall < -180° ist";
  const std::string stabil = "IN DIESEM FALL GILT : DER GESCHLOSSENE REGELKREIS IST   S T A B I L";
  const std::string instabil = "IN DIESEM FALL GILT : DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L";
  struct fall {
    const char* was;
    void (*setzen)();
    std::optional<std::vector<std::string>> betrag;  // the gain section's lines, when fixed here
    std::vector<std::string> phase;                  // the phase section's lines and the closing verdict
  };
  const fall faelle[] = {
      // Every block "E I N S" but a gain of 0.5: −6.02 dB and 0° everywhere.
      {"gain 0.5", [] { test::block_mit_vorgaben_setzen(6, 2, {0.5L}); }, {{nie_0db_unter}}, {phi_ueber, stabil}},
      // 1e7/(1 + s): still 80 dB at the upper end 1000, the crossover at 1e7 lies beyond the range.
      {"crossover beyond the range",
       [] {
         test::block_mit_vorgaben_setzen(6, 2, {1e7L});
         test::block_mit_vorgaben_setzen(7, 13, {1, 1});
       },
       {{nie_0db_ueber}}, {phi_ueber}},
      // 1/(s(1 + s)) keeps its gain crossover (checked against the reference table above); its phase tends to
      // −180° without reaching it.
      {"1/(s(1 + s))", [] { test::referenzkreis("i_pt1").setzen(); }, std::nullopt, {phi_ueber}},
      // 1/s³: 0 dB at ω = 1 with φ = −270° (PHI rd −90° with the red line); the phase is below −180° throughout.
      {"1/s^3",
       [] {
         for (long nr : {6, 7, 8}) test::block_mit_vorgaben_setzen(nr, 3, {1});
       },
       {{"zuletzt bei OMEGA = 1.00000E+000.  Für den WINKEL gilt hier  PHI =  -270.000 °",
         "DER  P H A S E N R A N D  BETRÄGT  PHI rd =   -90.000 °",
         "DER WINKEL IST KLEINER ALS -180 ° :  DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L "}},
       {phi_unter}},
      // 1e10/s³: still 20 dB at the upper end, and −270° everywhere.
      {"1e10/s^3",
       [] {
         for (long nr : {6, 7, 8}) test::block_mit_vorgaben_setzen(nr, 3, {1});
         test::block_mit_vorgaben_setzen(9, 2, {1e10L});
       },
       {{nie_0db_ueber}}, {phi_unter, instabil}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    bloecke_vorgeben();
    var_block = 0;
    eingang_nr = 1;
    ausgang_nr = 4;
    f.setzen();
    kreis_geschlossen = 0;
    meldungs_rekorder_aktiv aktiv;
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
    ASSERT_TRUE(r.gerechnet);
    const std::vector<std::string> t = texte(r.seite);
    std::size_t winkel = 3;
    while (winkel < t.size() && t[winkel].find("WINKELVERLAUF") == std::string::npos) ++winkel;
    ASSERT_LT(winkel, t.size());
    if (f.betrag) {
      EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.begin() + winkel), *f.betrag);
    }
    EXPECT_EQ(std::vector<std::string>(t.begin() + winkel + 1, t.end()), f.phase);
    if (f.phase.back() == stabil) {
      EXPECT_EQ(r.seite.texte.back().farbe, farbe_stabil);
    } else if (f.phase.back() == instabil) {
      EXPECT_EQ(r.seite.texte.back().farbe, farbton_rot);
    }
    EXPECT_FALSE(r.phase_180.gefunden);
    EXPECT_EQ(r.ard_text, "unbekannt");
    if (!r.durchtritt.gefunden) {
      EXPECT_EQ(r.prd_text, "unbekannt");
      EXPECT_EQ(r.rand_farbe, 0u);
    }
  }
}

TEST_F(Stabilitaetsrand, PolygonUndHertzAendernDieRaenderNicht) {
  const test::Treferenzkreis& k = test::referenzkreis("pt3_kp2");
  struct fall {
    const char* was;
    Tbyte polygon, hz;
  };
  for (const fall& f : {fall{"exact", 0, 0}, fall{"polygon on", 1, 0}, fall{"Hz", 0, 1}, fall{"polygon and Hz", 1, 1}}) {
    SCOPED_TRACE(f.was);
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    offen_setzen("pt3_kp2");
    polygonzug = f.polygon;
    frequenz_in_hz = f.hz;
    const extended einheit = f.hz ? 2 * std::numbers::pi_v<extended> : 1;
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    EXPECT_EQ(polygonzug, f.polygon);
    ASSERT_TRUE(r.gerechnet);
    EXPECT_EQ(r.hz, f.hz != 0);
    nah(r.durchtritt.omega, k.omega_durchtritt / einheit, "omega 0 dB");
    nah(r.phase_180.omega, k.omega_phase_180 / einheit, "omega -180");
    nah(r.phasenrand, k.phasenrand, "phase margin");
    nah(r.faktor, k.amplitudenrand, "gain factor");
    const std::string om = f.hz ? "FREQUENZ" : "OMEGA";
    EXPECT_EQ(bei(r.seite, 140, 195)->text, "zuletzt bei " + om + " = " + text_exponent(k.omega_durchtritt / einheit, 5) +
                                                ".  Für den WINKEL gilt hier  PHI =   -99.303 °");
    EXPECT_EQ(bei(r.seite, 140, 175)->text, "Im Frequenzbereich 1.00000E-003 < " + om +
                                                " < 1.00000E+003  schneidet der BETRAGSVERLAUF die  0 dB- LINIE");
  }
  frequenz_in_hz = 0;
  polygonzug = 0;
}

TEST_F(Stabilitaetsrand, LaesstKreisUndAnsichtWieVorher) {
  offen_setzen("pt3_kp2");
  bode_berechnet = 0;
  wert_min = -3;
  wert_max = 7;
  wert2_min = -11;
  wert2_max = 13;
  omega_max = 5;  // stale: the computation sets it from omega_min and the decades
  const Tkreis_stand vorher = kreis_stand_lesen();
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  EXPECT_TRUE(r.gerechnet);
  EXPECT_TRUE(kreis_stand_lesen() == vorher);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(wert_min, -3);
  EXPECT_EQ(wert_max, 7);
  EXPECT_EQ(wert2_min, -11);
  EXPECT_EQ(wert2_max, 13);
  nah(omega_max, 1000, "omega_max");
  // The sweep is left in curve 1 of the curve store: its last point is the upper end.
  nah(kurven_speicher[1][anzahl_frequenzpunkte], 1000, "last sweep point");
}

TEST_F(Stabilitaetsrand, GradUeber22EineMeldungUndUnbekannt) {
  // Four GRAD 6 blocks (1 + s)^6 in the plant: degree 24.
  std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1};
  for (long nr : {7, 8, 9, 10}) test::block_mit_nullen_setzen(nr, 18, par);
  kreis_geschlossen = 0;
  const Tkreis_stand vorher = kreis_stand_lesen();
  meldungs_rekorder_aktiv aktiv;
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  EXPECT_FALSE(r.gerechnet);
  EXPECT_EQ(rechnung_ok, 0);
  ASSERT_EQ(r.befunde.size(), 1u);
  EXPECT_EQ(r.befunde[0].status, Tstatus::grad_abgewiesen);
  EXPECT_FALSE(r.durchtritt.gefunden);
  EXPECT_FALSE(r.phase_180.gefunden);
  EXPECT_EQ(r.prd_text, "unbekannt");
  EXPECT_EQ(r.ard_text, "unbekannt");
  EXPECT_TRUE(r.seite.texte.empty());
  EXPECT_TRUE(kreis_stand_lesen() == vorher);
  stabilitaetsrand_melden(r);
  EXPECT_EQ(aktiv.rekorder.eintraege.size(), 1u);
}

TEST_F(Stabilitaetsrand, DieSchleifeDesNutzersAuchMitDatensatzListe) {
  // The margins belong to the loop on the block diagram: data sets listed in the heading (here one that cannot
  // be read) take no part in them.
  const test::Treferenzkreis& k = test::referenzkreis("pt3_kp2");
  offen_setzen("pt3_kp2");
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 9;
  meldungs_rekorder_aktiv aktiv;
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  datensatz_liste[0] = 0;
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  ASSERT_TRUE(r.gerechnet);
  nah(r.phasenrand, k.phasenrand, "phase margin");
  nah(r.faktor, k.amplitudenrand, "gain factor");
}
