// The root locus on the main window: stepping the gain moves the verdict and the markers, every way back to the
// block diagram gives the gain from before, Fkt5 keeps the new one, and hostile steps and loops are refused.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Ufrequenz.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::vector<std::string> nur_wok = {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                          "WURZELORTSKURVE [ WOK ]", "NUR WOK"};

// P controller K and the plant 1/(s(s + 2)(s + 4)): closed s³ + 6s² + 8s + K, stable for 0 < K < 48 (Routh:
// 6·8 > K).
void dreifach_kreis_setzen(extended k) {
  einstellregel_rahmen_setzen();
  block_mit_vorgaben_setzen(6, 2, {k});
  block_mit_vorgaben_setzen(7, 3, {1});
  block_mit_vorgaben_setzen(8, 13, {0.5L, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {0.25L, 0.25L});
}

class wurzelortskurve : public hauptfenster_test {
 protected:
  void TearDown() override {
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }

  bool waehlen(const std::vector<std::string>& pfad) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  static void klicken(knopf* k, int mal = 1) {
    for (int i = 0; i < mal; ++i) ASSERT_TRUE(steuer_klicken(k));
    ereignisse_verarbeiten();
  }
  static bool menue_frei(int von, int bis) {
    for (int i = von; i <= bis; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static bool menue_gesperrt(int von, int bis) {
    for (int i = von; i <= bis; ++i)
      if (Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static std::string urteil() { return text_bei(920, 634).text; }
  // The value and step texts of a P controller (one parameter: rows 105 + 232 and 105 + 292).
  static std::string wert_text() { return text_bei(205, 337).text; }
  static std::string schritt_text() { return text_bei(205, 397).text; }

  // Back on a usable block diagram with the gain from before the root locus and the user's input.
  static void zurueck_mit(extended k, Tbyte eingang) {
    EXPECT_EQ(bild_art, ansicht_blockbild);
    EXPECT_EQ(blockbild_aktiv, 1);
    EXPECT_EQ(block_daten[6].par[1], k);
    EXPECT_EQ(wok_k, 1e-6L);
    EXPECT_EQ(eingang_nr, eingang);
    EXPECT_TRUE(menue_frei(0, 9));
    EXPECT_TRUE(RG_wok_mit->isHidden());
  }
};

TEST_F(wurzelortskurve, StufenDerVerstaerkungUrteilenUndZumBlockbildGibtSieZurueck) {
  dreifach_kreis_setzen(5);
  eingang_nr = eingang_z1;
  ASSERT_TRUE(waehlen(nur_wok));
  EXPECT_TRUE(rekorder().eintraege.empty());
  ASSERT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(Form1->E_ueber->text(), "WURZEL-ORTSKURVE  [ W O K ]");
  EXPECT_EQ(Form1->Bfkt1->titel(), "Kp:= Kp + dKp");
  EXPECT_EQ(Form1->Bfkt5->titel(), "Kp  in  REGLER");
  // Data set, computation, optimisation and conversions wait; the program menu and the overview do not.
  EXPECT_TRUE(menue_gesperrt(1, 4));
  EXPECT_TRUE(Form1->menue().punkt(0).ist_frei());
  EXPECT_TRUE(Form1->menue().punkt(9).ist_frei());
  EXPECT_EQ(block_daten[6].par[1], 5);
  EXPECT_EQ(wok_k, 1e-6L);
  EXPECT_EQ(urteil(), "S T A B I L");
  EXPECT_EQ(text_bei(920, 634).farbe, farbe_stabil);
  EXPECT_EQ(wert_text(), "AKTUELLER WERT : Kp = 1.000000E-006");
  EXPECT_EQ(schritt_text(), "SCHRITTWEITE : dKp = 1.000000E-001");
  EXPECT_EQ(texte("VARIABLER PARAMETER: Kp").size(), 1u);
  EXPECT_TRUE(texte("FESTE(R) PARAMETER:").empty());
  // Three open-loop poles, no zero: three branches to infinity.
  EXPECT_EQ(texte("BEI  S -> UNENDLICH :      3 - FACH").size(), 1u);
  bild_speichern(*Form1, "wurzelortskurve");

  // Up and back by one step: the markers are erased exactly, the picture is the one before.
  const QImage vorher = canvas().bild().copy();
  klicken(Form1->Bfkt1);
  EXPECT_FALSE(canvas().bild() == vorher);
  klicken(Form1->Bfkt2);
  EXPECT_TRUE(canvas().bild() == vorher);

  // Step 10, gain 40.000001: stable, with the controller following; 50.000001 is beyond 48.
  klicken(Form1->Bfkt3, 2);
  EXPECT_EQ(schritt_text(), "SCHRITTWEITE : dKp = 1.000000E+001");
  EXPECT_NEAR(static_cast<double>(wok_schritt), 10, 1e-12);
  klicken(Form1->Bfkt1, 4);
  EXPECT_NEAR(static_cast<double>(wok_k), 40.000001, 1e-9);
  EXPECT_EQ(block_daten[6].par[1], wok_k);
  EXPECT_EQ(wert_text(), "AKTUELLER WERT : Kp = 4.000000E+001");
  EXPECT_EQ(urteil(), "S T A B I L");
  klicken(Form1->Bfkt1);
  EXPECT_EQ(urteil(), "I N S T A B I L");
  EXPECT_EQ(text_bei(920, 634).farbe, farbton_rot);
  EXPECT_TRUE(rekorder().eintraege.empty());

  klicken(Form1->BBlockbild);
  zurueck_mit(5, eingang_z1);
}

TEST_F(wurzelortskurve, Fkt5BehaeltDieNeueVerstaerkungUndAllesGehtDanach) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(waehlen(nur_wok));
  klicken(Form1->Bfkt3, 2);
  klicken(Form1->Bfkt1, 4);
  bode_berechnet = 1;
  esa_berechnet = 1;
  klicken(Form1->Bfkt5);
  // The loop changed: its stored Bode and step curves no longer belong to it.
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(esa_berechnet, 0);
  // Kept as a data set keeps it: 15 digits.
  extended k = 40.000001L;
  auf_dateistellen(k);
  zurueck_mit(k, eingang_w);
  EXPECT_EQ(wok_k_start, k);
  EXPECT_TRUE(rekorder().eintraege.empty());

  // The loop saved and read back is the loop.
  const Tbloecke gespeichert = block_daten;
  std::filesystem::remove(datensatz_dateiname(96));
  datensatz_speichern(96);
  globale_vorgaben_setzen();
  ASSERT_TRUE(datensatz_lesen(96));
  EXPECT_EQ(block_daten, gespeichert);

  // The menu works: the pole-zero plan, then the root locus again, which starts from the kept gain.
  ASSERT_TRUE(waehlen({menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"}));
  EXPECT_EQ(bild_art, ansicht_pn_plan);
  ASSERT_TRUE(waehlen(nur_wok));
  EXPECT_EQ(bild_art, ansicht_wok);
  klicken(Form1->Bfkt1);
  klicken(Form1->BBlockbild);
  zurueck_mit(k, eingang_w);
  EXPECT_TRUE(rekorder().eintraege.empty());
}

TEST_F(wurzelortskurve, KlickInsHauptfensterAusEinemAnderenFensterGibtDieVerstaerkungZurueck) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(waehlen(nur_wok));
  klicken(Form1->Bfkt1);
  ASSERT_EQ(block_daten[6].par[1], 1e-6L + 0.1L);
  // The overview, which the root locus leaves in the menu, comes in front; then the user clicks into Form1.
  uebersicht_zeichnen();
  ereignisse_verarbeiten();
  Form1->nach_vorne();
  ereignisse_verarbeiten();
  zurueck_mit(5, eingang_w);
  Form7->verbergen();
  ereignisse_verarbeiten();
  // The exit ran once: a later return to the block diagram leaves a lock of another page alone.
  menue_sperren();
  blockschaltbild_zeichnen();
  EXPECT_TRUE(menue_gesperrt(0, 8));
  menue_freigeben();
}

TEST_F(wurzelortskurve, SchrittUndVerstaerkungBleibenInIhrenGrenzen) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(waehlen(nur_wok));
  // 0.1 · 10¹¹ = 1E10 is the largest step; the twelfth press is refused once and the step stays.
  klicken(Form1->Bfkt3, 11);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(wok_schritt, 1e10L);
  klicken(Form1->Bfkt3);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(wok_schritt, 1e10L);
  EXPECT_EQ(schritt_text(), "SCHRITTWEITE : dKp = 1.000000E+010");
  // A gain beyond 1E10 is refused with the bound named; the gain and the controller stay.
  rekorder().leeren();
  klicken(Form1->Bfkt1);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_NE(rekorder().eintraege[0].text.find(exponent_text(1e10L, 7)), std::string::npos);
  EXPECT_EQ(wok_k, 1e-6L);
  // Down to 1E-10, twenty steps, and no further.
  rekorder().leeren();
  klicken(Form1->Bfkt4, 20);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(wok_schritt, 1e-10L);
  klicken(Form1->Bfkt4);
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(wok_schritt, 1e-10L);
  EXPECT_EQ(bild_art, ansicht_wok);
}

TEST_F(wurzelortskurve, Fkt5MitEinerVerbotenenVerstaerkungAendertNichts) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(waehlen(nur_wok));
  // Step 1E-6, one step down from 1E-6: |Kp| below the P controller's bound 1E-6.
  klicken(Form1->Bfkt4, 5);
  klicken(Form1->Bfkt2);
  ASSERT_LT(std::fabs(wok_k), pruef_schwelle);
  rekorder().leeren();
  klicken(Form1->Bfkt5);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{parameter_fehler_text(6, pruef_betrag_zu_klein)});
  EXPECT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(wok_k_start, 5);
  klicken(Form1->BBlockbild);
  zurueck_mit(5, eingang_w);
}

// Degree 20 in the plant, 2 in the feedback and the controller's I part: one box, the block diagram, the gain
// as it was, and the loop still saves and reads back as it is.
TEST_F(wurzelortskurve, KreisUeberGrad22BekommtEineMeldungUndDasBlockbild) {
  strecke_grad20_setzen();
  block_mit_vorgaben_setzen(6, 3, {0.7L});
  block_mit_vorgaben_setzen(11, 14, {1, 0.1L, 0.01L});
  // The values as the block window would have stored them, with the digits a data set keeps.
  for (long b = 1; b <= 14; ++b)
    for (long j = 1; j <= 15; ++j) auf_dateistellen(block_daten[b].par[j]);
  const Tbloecke vorher = block_daten;
  rekorder().leeren();
  ASSERT_TRUE(waehlen(nur_wok));
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(bild_art, ansicht_blockbild);
  EXPECT_EQ(blockbild_aktiv, 1);
  EXPECT_TRUE(menue_frei(0, 9));
  EXPECT_EQ(block_daten, vorher);
  std::filesystem::remove(datensatz_dateiname(96));
  datensatz_speichern(96);
  globale_vorgaben_setzen();
  ASSERT_TRUE(datensatz_lesen(96));
  EXPECT_EQ(block_daten, vorher);
}

// The grid panel of the root locus: the spacing in force and the root locus's own, no "BILDFÜLLEND"; a spacing
// of 1 scales the window −6 … 6/11 × ±36/11 by 11/6 to −11 … 1 × ±6, and the root locus waits again.
TEST_F(wurzelortskurve, GitterPanelFixiertDenAbstandUndDieKurveWartetWieder) {
  dreifach_kreis_setzen(5);
  ASSERT_TRUE(waehlen(nur_wok));
  TForm4& g = *Form4;
  klicken(Form1->BXachse);
  ASSERT_TRUE(g.ist_sichtbar());
  ASSERT_TRUE(g.Pgitter->ist_sichtbar());
  EXPECT_FALSE(g.Pgitter_alles->ist_sichtbar());
  EXPECT_EQ(g.Lgitter_ist->text(), "5.454545455E-001");
  EXPECT_EQ(g.E_gitter->text(), " 5.454545455E-001");
  eingeben_und_verlassen(*g.E_gitter, "1");
  ASSERT_TRUE(steuer_klicken(g.Bgitterende));
  ereignisse_verarbeiten();
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_FALSE(g.ist_sichtbar());
  ASSERT_EQ(bild_art, ansicht_wok);
  EXPECT_EQ(wok_gitter_fest, 1);
  EXPECT_NEAR(static_cast<double>(achse_re_min), -11, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_re_max), 1, 1e-9);
  EXPECT_NEAR(static_cast<double>(achse_im_max), 6, 1e-9);
  EXPECT_EQ(text_bei(170, 560).text.rfind("GITTER-RASTER =  1.000000000E+000", 0), 0u);
  EXPECT_TRUE(menue_gesperrt(1, 4));
  EXPECT_EQ(block_daten[6].par[1], 5);

  // Cancel gives back the spacing the panel opened with; the fixed spacing stays fixed.
  klicken(Form1->BXachse);
  eingeben_und_verlassen(*g.E_gitter, "2");
  ASSERT_TRUE(steuer_klicken(g.Bgitterabbr));
  ereignisse_verarbeiten();
  EXPECT_FALSE(g.ist_sichtbar());
  EXPECT_EQ(wok_gitter, 1);
  EXPECT_EQ(wok_gitter_fest, 1);
  EXPECT_EQ(bild_art, ansicht_wok);
  klicken(Form1->Bfkt1);
  klicken(Form1->BBlockbild);
  zurueck_mit(5, eingang_w);
}

// Without the cross: the heading ends in "K r", no markers, verdict or parameter block while tracing; the
// buttons still step the gain and then show its text.
TEST_F(wurzelortskurve, OhneKreuzKeineMarkenAberDieKnoepfeWirken) {
  dreifach_kreis_setzen(5);
  wok_ohne_kreuz = 1;
  ASSERT_TRUE(waehlen(nur_wok));
  wok_ohne_kreuz = 0;
  EXPECT_EQ(texte("SOWIE   POLE DES GESCHLOSSENEN REGELKREISES   ALS FUNKTION DER   REGLER-VERSTÄRKUNG   K r").size(),
            1u);
  EXPECT_EQ(urteil(), "");
  EXPECT_TRUE(texte("VARIABLER PARAMETER: Kp").empty());
  EXPECT_EQ(wert_text(), "");
  wok_ohne_kreuz = 1;
  klicken(Form1->Bfkt1);
  wok_ohne_kreuz = 0;
  EXPECT_EQ(wert_text(), "AKTUELLER WERT : Kp = 1.000010E-001");
  EXPECT_EQ(urteil(), "");
}

// While the branches are traced, the picture is shown when more than 100 ms of the steady clock have passed
// since it was last shown: with the clock standing still it is painted only when the plot is complete, with
// 150 ms between two readings many times on the way. The finished picture is the same either way.
TEST_F(wurzelortskurve, SpurZeigtIhrWachsenNachDemTaktDerUhr) {
  mal_zaehler zaehler;
  Form1->flaeche()->installEventFilter(&zaehler);
  QImage bild[2];
  int gemalt[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::int64_t schritt = i == 0 ? 0 : 150;
    std::int64_t t = 1000;
    takt_uhr_setzen([&t, schritt] { return t += schritt; });
    dreifach_kreis_setzen(5);
    zaehler.n = 0;
    ASSERT_TRUE(waehlen(nur_wok));
    takt_uhr_setzen({});
    gemalt[i] = zaehler.n;
    bild[i] = canvas().bild().copy();
    klicken(Form1->BBlockbild);
  }
  Form1->flaeche()->removeEventFilter(&zaehler);
  EXPECT_LE(gemalt[0], 3) << gemalt[1];
  EXPECT_GE(gemalt[1], gemalt[0] + 10) << gemalt[0];
  EXPECT_TRUE(bild[0] == bild[1]);
}

}  // namespace
}  // namespace zadov::test
