// Gain and phase margins of the open loop: the refined crossovers against the reference loops' truths, the page's
// texts and colours, the overview's labels, the loops that never cross, and the state the computation leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <random>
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

namespace {

// The open loop from W to X with every block "E I N S" but those `setzen` sets.
void offen_mit(void (*setzen)()) {
  globale_vorgaben_setzen();
  bloecke_vorgeben();
  var_block = 0;
  eingang_nr = 1;
  ausgang_nr = 4;
  setzen();
  kreis_geschlossen = 0;
}

// The largest magnitude (dB) and phase (degrees) the sweep left in curve 1 over the sweep points.
extended sweep_hoechstwert(long zeile) {
  extended m = -1e300L;
  for (std::int32_t k = 1; k <= anzahl_frequenzpunkte; ++k) m = std::max(m, kurven_speicher[zeile][k]);
  return m;
}
extended sweep_tiefstwert(long zeile) {
  extended m = 1e300L;
  for (std::int32_t k = 1; k <= anzahl_frequenzpunkte; ++k) m = std::min(m, kurven_speicher[zeile][k]);
  return m;
}

// The sweep of the default range: 701 points 10^(-3 + 6(k - 1)/700).
extended sweep_punkt(int k) { return std::pow(10.0L, -3 + 6.0L * (k - 1) / 700); }

// PT2 c with D = 0.05 whose resonant peak, 1.001 (+0.0087 dB) at ω_r = ω0·√(1 − 2D²), lies midway (in log ω)
// between the sweep points 1 and 10^(6/700), both below 0 dB.
constexpr extended spitze_d = 0.05L;
extended spitze_k() { return 1.001L * 2 * spitze_d * std::sqrt(1 - spitze_d * spitze_d); }
extended spitze_w0() { return std::pow(10.0L, 3.0L / 700) / std::sqrt(1 - 2 * spitze_d * spitze_d); }

// Kd (1 + s/a)² / s with Kd = 0.01: down through 0 dB near 0.01, up again at ω_c = √(ω_700 · ω_701) between the
// last two sweep points, and above 0 dB to the end; a = √(Kd ω_c (1 − Kd/ω_c)) puts the upper root there.
constexpr extended lead_k = 0.01L;
extended lead_wc() { return std::sqrt(sweep_punkt(700) * sweep_punkt(701)); }
extended lead_a() { return std::sqrt(lead_k * lead_wc() / (1 - lead_k / lead_wc())); }

// The margins of the loop as it stands report the last crossing of the 0 dB line (betrag) or of the −180° line
// at omega, with φ (0 dB line) or |G| in dB (−180° line) there as given and the margin formed from it, and no
// verdict that the curve stays on one side of that line; no box.
void schnitt_pruefen(bool betrag, extended omega, extended winkel_oder_db) {
  meldungs_rekorder_aktiv aktiv;
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
  ASSERT_TRUE(r.gerechnet);
  const Trand_schnitt& s = betrag ? r.durchtritt : r.phase_180;
  ASSERT_TRUE(s.gefunden);
  nah(s.omega, omega, "omega");
  if (betrag) {
    EXPECT_LE(std::fabs(s.phase - winkel_oder_db), 1e-8L) << static_cast<double>(s.phase);
    EXPECT_LE(std::fabs(r.phasenrand - (winkel_oder_db + 180)), 1e-8L);
    EXPECT_FALSE(r.betrag_stets_unter || r.betrag_stets_ueber);
  } else {
    EXPECT_LE(std::fabs(s.betrag - winkel_oder_db), 1e-8L) << static_cast<double>(s.betrag);
    EXPECT_LE(std::fabs(r.amplitudenrand + winkel_oder_db), 1e-8L);
    EXPECT_FALSE(r.phase_stets_ueber || r.phase_stets_unter);
  }
}

}  // namespace

// Crossings that lie between two sweep points, several crossings, and the last one in the last sweep step:
// every crossing is found and the last one is the one shown.
TEST_F(Stabilitaetsrand, SchnitteZwischenDenSweeppunktenUndDerLetzte) {
  struct fall {
    const char* was;
    void (*setzen)();
    bool betrag;            // the 0 dB line, else the −180° line
    extended omega;         // the last crossing
    extended winkel_oder_db;  // φ there (0 dB line) or |G| in dB there (−180° line)
  };
  const fall faelle[] = {
      // |G(jx ω0)|² = K²/((1 − x²)² + 4D²x²) = 1: x² = 1 − 2D² ± √((1 − 2D²)² − 1 + K²); φ = −atan2(2Dx, 1 − x²).
      {"resonant peak just above 0 dB between two sweep points",
       [] { test::block_mit_vorgaben_setzen(7, 16, {spitze_k(), spitze_w0(), spitze_d}); }, true,
       [] {
         const extended b = 1 - 2 * spitze_d * spitze_d;
         return spitze_w0() * std::sqrt(b + std::sqrt(b * b - 1 + spitze_k() * spitze_k()));
       }(),
       [] {
         const extended b = 1 - 2 * spitze_d * spitze_d;
         const extended x = std::sqrt(b + std::sqrt(b * b - 1 + spitze_k() * spitze_k()));
         return -std::atan2(2 * spitze_d * x, 1 - x * x) * 180 / std::numbers::pi_v<extended>;
       }()},
      // 0.1/s · (s² + 2ω0 s + ω0²)/(s² + 0.004ω0 s + ω0²), ω0 = 10: down at 0.1000200, up at 9.9014902 and down
      // at 10.0974694 (tests/kern/stabilitaetsrand_referenz.py, mpmath).
      {"three crossings of 0 dB",
       [] {
         test::block_mit_vorgaben_setzen(6, 3, {0.1L});
         test::block_mit_nullen_setzen(7, 18, {1, 100, 20, 1, 0, 0, 0, 0, 100, 0.04L, 1});
       },
       true, 10.097469385113414961L, -167.79383298134122026L},
      // Kd(1 + 2s/a + s²/a²)/s: K(1 + ω²/a²) = ω has the roots (1 ± √(1 − 4K²/a²))·a²/(2K); φ = −90° + 2·atan(ω/a).
      {"last crossing upward between the last two sweep points",
       [] {
         const extended a = lead_a();
         test::block_mit_nullen_setzen(7, 18, {lead_k, 1, 2 / a, 1 / (a * a), 0, 0, 0, 0, 0, 1});
       },
       true, lead_wc(),
       -90 + 2 * std::atan(lead_wc() / lead_a()) * 180 / std::numbers::pi_v<extended>},
      // 1/(s(1 + s)) · (s² + 2e-3 ω0 s + ω0²)/(s² + 2e-4 ω0 s + ω0²), ω0 = 1.001·ω_467: the phase dips below −180°
      // between 9.8792661 and 9.9680696, inside one sweep step; |G| = −39.93471 dB at the upper crossing
      // (tests/kern/stabilitaetsrand_referenz.py, mpmath).
      {"phase dip below -180 degrees within one sweep step",
       [] {
         const extended w0 = 9.879154826501324038190432L;
         test::block_mit_vorgaben_setzen(6, 3, {1});
         test::block_mit_vorgaben_setzen(7, 13, {1, 1});
         test::block_mit_nullen_setzen(8, 18, {1, w0 * w0, 2e-3L * w0, 1, 0, 0, 0, 0, w0 * w0, 2e-4L * w0, 1});
       },
       false, 9.9680696203779752241L, -39.934712039962305368L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    offen_mit(f.setzen);
    schnitt_pruefen(f.betrag, f.omega, f.winkel_oder_db);
  }
}

// The fixtures above do what they say of the sweep: the peak and the dip lie between sweep points that are all on
// one side of the line, and the upward crossing lies between the last two.
TEST_F(Stabilitaetsrand, DieSchnitteLiegenWirklichZwischenSweeppunkten) {
  offen_mit([] { test::block_mit_vorgaben_setzen(7, 16, {spitze_k(), spitze_w0(), spitze_d}); });
  (void)stabilitaetsrand_berechnen();
  EXPECT_LT(sweep_hoechstwert(2), 0);
  offen_mit([] {
    const extended w0 = 9.879154826501324038190432L;
    test::block_mit_vorgaben_setzen(6, 3, {1});
    test::block_mit_vorgaben_setzen(7, 13, {1, 1});
    test::block_mit_nullen_setzen(8, 18, {1, w0 * w0, 2e-3L * w0, 1, 0, 0, 0, 0, w0 * w0, 2e-4L * w0, 1});
  });
  (void)stabilitaetsrand_berechnen();
  EXPECT_GT(sweep_tiefstwert(3), -180);
  offen_mit([] {
    const extended a = lead_a();
    test::block_mit_nullen_setzen(7, 18, {lead_k, 1, 2 / a, 1 / (a * a), 0, 0, 0, 0, 0, 1});
  });
  (void)stabilitaetsrand_berechnen();
  EXPECT_LT(kurven_speicher[2][700], 0);
  EXPECT_GT(kurven_speicher[2][701], 0);
}

namespace {

// A resonant peak just above 0 dB (+0.011 dB): P 4.5069888149105009e-2 · PT2 c (1, 2.95383500447537,
// 2.25014723482228e-2) · PT1 (1, 9.92817019649e-3), crossing 0 dB at 2.9489302587 and 2.9557413379495301958,
// within one sweep step, with φ = −93.323216592721622553° at the upper (tests/kern/stabilitaetsrand_referenz.py,
// mpmath).
void spitze_im_schritt_setzen() {
  test::block_mit_vorgaben_setzen(6, 2, {4.5069888149105009e-2L});
  test::block_mit_vorgaben_setzen(7, 16, {1, 2.95383500447537L, 2.25014723482228e-2L});
  test::block_mit_vorgaben_setzen(8, 13, {1, 9.92817019649e-3L});
}

// A moderately damped phase dip just below −180° (−180.02°): 1/s · 1/(1 + s) · (s² + 0.5263s + 6.924)/(s² +
// 0.26315s + 6.924), damping 0.1 over 0.05, crossing −180° at 2.8294617400 and 2.8507799094678186334, within one
// sweep step, with |G| = −16.05429696316551652 dB at the upper (tests/kern/stabilitaetsrand_referenz.py, mpmath).
void delle_im_schritt_setzen() {
  test::block_mit_vorgaben_setzen(6, 3, {1});
  test::block_mit_vorgaben_setzen(7, 13, {1, 1});
  test::block_mit_nullen_setzen(8, 18, {1, 6.924L, 0.5263L, 1, 0, 0, 0, 0, 6.924L, 0.26315L, 1});
}

}  // namespace

// A pair of crossings in the first or in the last sweep step, the sweep's points all on one side of the line:
// the range slides across the pair in 24 positions at either end, and each finds the upper crossing.
TEST_F(Stabilitaetsrand, SchnittpaarImErstenUndLetztenSweepschritt) {
  struct fall {
    const char* was;
    void (*setzen)();
    bool betrag;               // the 0 dB line, else the −180° line
    extended unten, oben;      // the two crossings
    extended winkel_oder_db;   // φ at the upper (0 dB line) or |G| in dB there (−180° line)
  };
  const fall faelle[] = {
      {"resonant peak", spitze_im_schritt_setzen, true, 2.9489302587012338108L, 2.9557413379495301958L,
       -93.323216592721622553L},
      {"phase dip", delle_im_schritt_setzen, false, 2.8294617400017297701L, 2.8507799094678186334L,
       -16.05429696316551652L},
  };
  const extended q = std::pow(10.0L, 6.0L / 700);
  for (const fall& f : faelle) {
    for (bool am_anfang : {true, false}) {
      for (int j = 0; j < 24; ++j) {
        SCOPED_TRACE(std::string(f.was) + (am_anfang ? " in the first step, " : " in the last step, ") +
                     std::to_string(j));
        offen_mit(f.setzen);
        anzahl_dekaden = 6;
        // The pair lies within the first step while omega_min runs from oben/q to unten, within the last while
        // omega_max runs from oben to unten·q.
        const extended t = (j + 0.5L) / 24;
        const extended rand = f.oben * std::pow(f.unten * q / f.oben, t);
        omega_min = am_anfang ? rand / q : rand / 1e6L;
        schnitt_pruefen(f.betrag, f.oben, f.winkel_oder_db);
      }
    }
  }
}

// The peak in the last step of the range from 2.9757546537680372e-6 over six decades (sweep points 2.91760 and
// 2.97575, −1.03 and −0.50 dB): the page gives the crossing and the phase margin 180 − 93.323 = 86.677°, not the
// gain below 0 dB throughout and no closing verdict.
TEST_F(Stabilitaetsrand, SpitzeImLetztenSchrittAufDerSeite) {
  offen_mit(spitze_im_schritt_setzen);
  anzahl_dekaden = 6;
  omega_min = 2.9757546537680372e-6L;
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  ASSERT_TRUE(r.gerechnet);
  EXPECT_LT(sweep_hoechstwert(2), 0);
  const std::vector<std::string> t = texte(r.seite);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(t[3], "zuletzt bei OMEGA = 2.95574E+000.  Für den WINKEL gilt hier  PHI =   -93.323 °");
  EXPECT_EQ(t[4], "DER  P H A S E N R A N D  BETRÄGT  PHI rd =    86.677 °");
  EXPECT_EQ(bei(r.seite, 140, 215)->farbe, farbe_stabil);
  EXPECT_EQ(r.phasenrand_urteil, Trand_urteil::stabil);
  EXPECT_EQ(r.prd_text, "    86.677 °");
  for (const std::string& z : t) EXPECT_EQ(z.find("IN DIESEM FALL GILT"), std::string::npos) << z;
}

// Ki/s · 1/(1 + s) · 1/(1 + 2D·s/ω0 + s²/ω0²) with a pair of damping D = 1e-8 … 1e-10: the phase passes −180°
// inside the resonance, a width of about D·ω0, far below the sweep's step and any difference step. By hand:
// −90° − atan ω − arg(1 − ω²/ω0² + j·2Dω/ω0) = −180° where (1 − ω²/ω0²)/(2Dω/ω0) = ω, so ω180 = ω0/√(1 + 2Dω0),
// and there |1 − ω²/ω0² + j·2Dω/ω0| = (2Dω/ω0)·√(1 + ω²), so |G| = Ki·ω0/(2D·ω²·(1 + ω²)). Every loop but the
// last (ω0 = 0.5) was refused with "Keine Konvergenz … omeg180!" before the bisection every second step.
TEST_F(Stabilitaetsrand, PaarKaumGedaempftPhasenschnittImResonanzbereich) {
  struct fall {
    extended d, w0, ki;
  };
  const fall faelle[] = {{1e-8L, 10, 1},     {3e-9L, 10, 0.01L}, {1e-9L, 55, 10}, {3e-10L, 55, 0.1L},
                         {1e-10L, 55, 1},    {1e-10L, 10, 1},    {1e-8L, 0.5L, 1}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "D " << static_cast<double>(f.d) << " w0 " << static_cast<double>(f.w0)
                                      << " Ki " << static_cast<double>(f.ki));
    offen_mit([] {});
    test::block_mit_vorgaben_setzen(6, 3, {f.ki});
    test::block_mit_vorgaben_setzen(7, 16, {1, f.w0, f.d});
    test::block_mit_vorgaben_setzen(8, 13, {1, 1});
    const extended w = f.w0 / std::sqrt(1 + 2 * f.d * f.w0);
    const extended betrag = f.ki * f.w0 / (2 * f.d * w * w * (1 + w * w));
    meldungs_rekorder_aktiv aktiv;
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    EXPECT_TRUE(aktiv.rekorder.eintraege.empty());
    EXPECT_EQ(r.konvergenz_fehler, "");
    ASSERT_TRUE(r.gerechnet);
    ASSERT_TRUE(r.phase_180.gefunden);
    EXPECT_LE(std::fabs(r.phase_180.omega - w), 1e-15L * w) << static_cast<double>(r.phase_180.omega);
    // Within the 1e-15 of ω the magnitude there still moves by up to 1e-5 dB (D = 1e-10: 2Dω0 = 2e-9 against a
    // change of 2e-15 in 1 − ω²/ω0²); the page shows three decimals.
    EXPECT_LE(std::fabs(r.amplitudenrand + 20 * std::log10(betrag)), 1e-4L) << static_cast<double>(r.amplitudenrand);
    EXPECT_TRUE(r.durchtritt.gefunden);
  }
}

// P 0.292715 · PT2 d (1.64047, −5.0013e-8, 1.93269) · PT2 a (4.48245, 0.0737048, 0.073814649322): the phase passes
// −180° 1.7e-7 above the pair's frequency, where |G| changes by a factor e per 3e-8 of ω; the crossing must be
// found to the last digits of extended for the factor's sixth digit. The phase is −atan2(ω − β, −α) −
// atan2(ω + β, −α) − atan(ω·T11) − atan(ω·T12); mpmath at 60 digits gives ω180 = 1.9326901718520975893256 and
// the factor 1/|G| = 8.7798050203031e-8, shown as 8.77981E-008 (tests/kern/stabilitaetsrand_referenz.py).
TEST_F(Stabilitaetsrand, PhasenschnittDichtNebenDemPaarAufAlleStellen) {
  offen_mit([] {
    test::block_mit_vorgaben_setzen(6, 2, {0.292715L});
    test::block_mit_vorgaben_setzen(7, 17, {1.64047L, -5.0013e-8L, 1.93269L});
    test::block_mit_vorgaben_setzen(8, 14, {4.48245L, 0.0737048L, 0.073814649322L});
  });
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  ASSERT_TRUE(r.gerechnet);
  ASSERT_TRUE(r.phase_180.gefunden);
  const extended w = 1.9326901718520975893256L;
  EXPECT_LE(std::fabs(r.phase_180.omega - w), 1e-18L * w) << static_cast<double>(r.phase_180.omega - w);
  EXPECT_LE(std::fabs(r.faktor / 8.7798050203031e-8L - 1), 1e-11L) << static_cast<double>(r.faktor);
  EXPECT_EQ(r.ard_text, " -141.130 dB => 8.77981E-008");
}

// Crossings in closed form, found to a few units of extended's last place (the kernel's double factors alone
// leave 1e-16): P·PT1, Kp·K/√(1 + ω²T²) = 1 at ω = √((Kp·K)² − 1)/T; I·PT2 a, −90° − atan ωT11 − atan ωT12 =
// −180° where ω²·T11·T12 = 1; 2/(1 + s)³, −3·atan ω = −180° at ω = √3.
TEST_F(Stabilitaetsrand, SchnitteInGeschlossenerFormAufDieLetztenStellen) {
  struct fall {
    const char* was;
    void (*setzen)();
    bool betrag;
    extended omega;
  };
  const fall faelle[] = {
      {"P 22.4834 PT1 (3.60228, 0.0917663), 0 dB",
       [] {
         test::block_mit_vorgaben_setzen(6, 2, {22.4834L});
         test::block_mit_vorgaben_setzen(7, 13, {3.60228L, 0.0917663L});
       },
       true,
       [] {
         const extended k = 22.4834L * 3.60228L;
         return std::sqrt(k * k - 1) / 0.0917663L;
       }()},
      {"I 0.7 PT2 a (1.3, 0.45, 2.2), -180 degrees",
       [] {
         test::block_mit_vorgaben_setzen(6, 3, {0.7L});
         test::block_mit_vorgaben_setzen(7, 14, {1.3L, 0.45L, 2.2L});
       },
       false, 1 / std::sqrt(0.45L * 2.2L)},
      {"2/(1 + s)^3, -180 degrees",
       [] {
         test::block_mit_vorgaben_setzen(6, 2, {2});
         for (long nr : {7, 8, 9}) test::block_mit_vorgaben_setzen(nr, 13, {1, 1});
       },
       false, std::sqrt(3.0L)},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    offen_mit(f.setzen);
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    ASSERT_TRUE(r.gerechnet);
    const Trand_schnitt& s = f.betrag ? r.durchtritt : r.phase_180;
    ASSERT_TRUE(s.gefunden);
    EXPECT_LE(std::fabs(s.omega / f.omega - 1), 1e-18L) << static_cast<double>(s.omega / f.omega - 1);
  }
}

namespace {

// P K on the plant of pt3_kp2, 1/((1 + s)(1 + 0.5s)(1 + 0.2s)).
void pt3_mit(extended k) {
  test::block_mit_vorgaben_setzen(6, 2, {k});
  test::block_mit_vorgaben_setzen(7, 13, {1, 1});
  test::block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
  test::block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
}

}  // namespace

// Loops exactly at the stability limit get margins of 0 and the verdict grenze, the page neither the factor
// lines nor the line of instability; loops just inside or outside it keep their sign. An all-pass
// (1 − a·s + b·s²)/(1 + a·s + b·s²) has |G| = 1 at every ω: its gain margin is 0 at every −180° crossing (for
// a = 2, b = 0.25 at ω = 1/√b = 2). P K on 1/((1 + s)(1 + 0.5s)(1 + 0.2s)): Im = 0 at ω² = 17, where
// |G| = K/12.6, and for K = 12.6 also |G| = 1 at ω = √17, so both margins are 0; K = 12.6·(1 ∓ e) gives
// A rd = −20·log10(1 ∓ e) dB, ±8.7e-9 dB for e = 1e-9 and ±8.7e-14 dB for e = 1e-14 (a margin the kernel still
// resolves). The other all-passes are loops of a generated comparison set whose verdict was the sign of the
// rounding (stable or unstable).
TEST_F(Stabilitaetsrand, RaenderAnDerGrenzeSindNull) {
  struct fall {
    const char* was;
    void (*setzen)();
    int dekade_min, dekaden;
    bool mit_phasenrand;          // the gain crossover lies at the limit as well
    Trand_urteil urteil;          // of the gain margin (and of the phase margin with it)
    extended neben = 0;           // K = 12.6·(1 + neben) beside the limit
  };
  const fall faelle[] = {
      {"all-pass 2, 0.25", [] { test::block_mit_vorgaben_setzen(7, 20, {2, 0.25L}); }, -3, 6, false,
       Trand_urteil::grenze},
      {"all-pass 70.4387, 1216.29", [] { test::block_mit_vorgaben_setzen(7, 20, {70.4387L, 1216.29L}); }, -2, 2,
       false, Trand_urteil::grenze},
      {"all-pass 0.153684, 0.00845623", [] { test::block_mit_vorgaben_setzen(7, 20, {0.153684L, 0.00845623L}); },
       -3, 5, false, Trand_urteil::grenze},
      {"two all-passes",
       [] {
         test::block_mit_vorgaben_setzen(7, 20, {0.504436L, 0.0342152L});
         test::block_mit_vorgaben_setzen(8, 20, {0.271178L, 0.00963041L});
       },
       -3, 5, false, Trand_urteil::grenze},
      {"P 12.6 PT3", [] { pt3_mit(12.6L); }, -3, 6, true, Trand_urteil::grenze},
      {"P 12.6 (1 - 1e-9) PT3", [] { pt3_mit(12.6L * (1 - 1e-9L)); }, -3, 6, true, Trand_urteil::stabil, -1e-9L},
      {"P 12.6 (1 + 1e-9) PT3", [] { pt3_mit(12.6L * (1 + 1e-9L)); }, -3, 6, true, Trand_urteil::instabil, 1e-9L},
      {"P 12.6 (1 - 1e-14) PT3", [] { pt3_mit(12.6L * (1 - 1e-14L)); }, -3, 6, true, Trand_urteil::stabil, -1e-14L},
      {"P 12.6 (1 + 1e-14) PT3", [] { pt3_mit(12.6L * (1 + 1e-14L)); }, -3, 6, true, Trand_urteil::instabil, 1e-14L},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    offen_mit(f.setzen);
    omega_min = std::pow(10.0L, f.dekade_min);
    anzahl_dekaden = static_cast<Tbyte>(f.dekaden);
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    ASSERT_TRUE(r.gerechnet);
    ASSERT_TRUE(r.phase_180.gefunden);
    EXPECT_EQ(r.amplitudenrand_urteil, f.urteil);
    if (f.urteil == Trand_urteil::grenze) {
      EXPECT_EQ(r.amplitudenrand, 0);
      EXPECT_FALSE(std::signbit(r.amplitudenrand));
      EXPECT_EQ(r.faktor, 1);
      EXPECT_EQ(r.ard_text, "    0.000 dB => 1.00000E+000");
      // The margin line and nothing after it in the phase section.
      EXPECT_EQ(r.seite.texte.back().text, "DER  A M P L I T U D E N R A N D  BETRÄGT  A rd =     0.000 dB");
      EXPECT_EQ(r.seite.texte.back().farbe, farbe_stabil);
    } else {
      const extended soll = -20 * std::log10(1 + f.neben);
      EXPECT_LE(std::fabs(r.amplitudenrand - soll), 1e-15L) << static_cast<double>(r.amplitudenrand);
    }
    if (!f.mit_phasenrand) continue;
    ASSERT_TRUE(r.durchtritt.gefunden);
    EXPECT_EQ(r.phasenrand_urteil, f.urteil);
    if (f.urteil == Trand_urteil::grenze) {
      EXPECT_EQ(r.phasenrand, 0);
      EXPECT_FALSE(std::signbit(r.phasenrand));
      EXPECT_EQ(r.prd_text, "     0.000 °");
    }
  }
}

// Generated loops on and beside the limit, against closed forms: the margin of a loop exactly at the limit is 0
// with the verdict grenze, and a margin beside it keeps its sign and its value. All-pass chains (1 to 3 blocks,
// T = 10^U(−2, 2), b = T²/U(2, 8), as typed with six digits) have |G| = 1 at every ω, so every −180° crossing has
// A rd = 0. I·I has the phase −180° at every ω: the gain crossover at √(K1·K2) has PHI rd = 0. K/((s + a)(s + b)
// (s + c)) with integers a, b, c: Im G(jω) = 0 at ω² = ab + bc + ca, where |G| = K/Kk with the integer
// Kk = (a + b + c)(ab + bc + ca) − abc; K = Kk puts both crossings there with both margins 0, K = Kk ∓ 1 gives
// A rd = 20·log10(Kk/K) (to the kernel's 1e-13 dB) and a phase margin of the same sign.
TEST_F(Stabilitaetsrand, ErzeugteKreiseAnUndNebenDerGrenze) {
  std::mt19937_64 zufall(8613);
  const auto gleich = [&zufall](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
  const auto ganz = [&zufall](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
  const auto getippt = [](double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%.6g", x);
    return std::strtold(t, nullptr);
  };
  int allpass_schnitte = 0;
  for (int fall = 0; fall < 40; ++fall) {
    struct glied {
      extended t, b;
    };
    std::vector<glied> glieder;
    for (int i = ganz(1, 3); i > 0; --i) {
      const extended t = getippt(std::pow(10.0, gleich(-2, 2)));
      glieder.push_back({t, getippt(static_cast<double>(t * t) / gleich(2, 8))});
    }
    static std::vector<glied> aktuell;
    aktuell = glieder;
    offen_mit([] {
      long nr = 7;
      for (const glied& g : aktuell) test::block_mit_vorgaben_setzen(nr++, 20, {g.t, g.b});
    });
    omega_min = std::pow(10.0L, ganz(-3, 0));
    anzahl_dekaden = static_cast<Tbyte>(ganz(2, 6));
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    SCOPED_TRACE("all-pass chain " + std::to_string(fall));
    ASSERT_TRUE(r.gerechnet);
    if (!r.phase_180.gefunden) continue;
    ++allpass_schnitte;
    EXPECT_EQ(r.amplitudenrand, 0) << static_cast<double>(r.amplitudenrand);
    EXPECT_EQ(r.amplitudenrand_urteil, Trand_urteil::grenze);
  }
  EXPECT_GT(allpass_schnitte, 20);
  for (int fall = 0; fall < 40; ++fall) {
    static extended k1, k2;
    k1 = getippt(std::pow(10.0, gleich(-2, 2)));
    k2 = getippt(std::pow(10.0, gleich(-2, 2)));
    offen_mit([] {
      test::block_mit_vorgaben_setzen(6, 3, {k1});
      test::block_mit_vorgaben_setzen(7, 3, {k2});
    });
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    SCOPED_TRACE("I " + std::to_string(static_cast<double>(k1)) + " I " + std::to_string(static_cast<double>(k2)));
    ASSERT_TRUE(r.gerechnet);
    ASSERT_TRUE(r.durchtritt.gefunden);
    EXPECT_LE(std::fabs(r.durchtritt.omega / std::sqrt(k1 * k2) - 1), 1e-15L);
    EXPECT_EQ(r.phasenrand, 0) << static_cast<double>(r.phasenrand);
    EXPECT_EQ(r.phasenrand_urteil, Trand_urteil::grenze);
  }
  for (int fall = 0; fall < 40; ++fall) {
    const long a = ganz(1, 40), b = ganz(1, 40), c = ganz(1, 40);
    const long kk = (a + b + c) * (a * b + b * c + c * a) - a * b * c;
    for (long dk : {0L, -1L, 1L}) {
      static extended par[4];
      par[0] = static_cast<extended>(kk + dk);
      par[1] = static_cast<extended>(a * b * c);
      par[2] = static_cast<extended>(a * b + b * c + c * a);
      par[3] = static_cast<extended>(a + b + c);
      offen_mit([] {
        test::block_mit_nullen_setzen(7, 18, {1, par[0], 0, 0, 0, 0, 0, 0, par[1], par[2], par[3], 1});
      });
      const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
      SCOPED_TRACE(std::to_string(kk + dk) + "/((s + " + std::to_string(a) + ")(s + " + std::to_string(b) + ")(s + " +
                   std::to_string(c) + "))");
      ASSERT_TRUE(r.gerechnet);
      ASSERT_TRUE(r.phase_180.gefunden);
      ASSERT_TRUE(r.durchtritt.gefunden);
      const extended w180 = std::sqrt(static_cast<extended>(a * b + b * c + c * a));
      EXPECT_LE(std::fabs(r.phase_180.omega / w180 - 1), 1e-17L);
      const Trand_urteil soll = dk == 0 ? Trand_urteil::grenze : dk < 0 ? Trand_urteil::stabil : Trand_urteil::instabil;
      EXPECT_EQ(r.amplitudenrand_urteil, soll);
      EXPECT_EQ(r.phasenrand_urteil, soll);
      if (dk == 0) {
        EXPECT_EQ(r.amplitudenrand, 0) << static_cast<double>(r.amplitudenrand);
        EXPECT_EQ(r.phasenrand, 0) << static_cast<double>(r.phasenrand);
        EXPECT_EQ(r.faktor, 1);
      } else {
        const extended soll_db = 20 * std::log10(static_cast<extended>(kk) / static_cast<extended>(kk + dk));
        EXPECT_LE(std::fabs(r.amplitudenrand - soll_db), 1e-12L) << static_cast<double>(r.amplitudenrand);
      }
    }
  }
}
