// The pages that make identification data from the loop: opening by the menu, the choices, the checks, the title,
// saving through the slot dialog and aborting.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "modell/Uglobal.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;
namespace fs = std::filesystem;

namespace {

constexpr extended pi = std::numbers::pi_v<extended>;
const std::string& D = menue_pfade::datensatz;
const std::vector<std::string> bode_erstellen = {D, menue_pfade::bode_identdaten, "ERSTELLEN"};
const std::vector<std::string> esa_erstellen = {D, menue_pfade::esa_identdaten, "ERSTELLEN"};
Tident_erstellung& s = ident_erstellung;

// The open loop W to X with the plant PT1 K = 2, T = 4 (closed forms: |G| = 2/sqrt(1 + 16ω²), arg G = −atan(4ω),
// step response 2(1 − e^(−t/4))). Files go to a fresh working folder.
class IdentErstellung : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_ident_erstellen_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    block_mit_vorgaben_setzen(7, 13, {2, 4});
    // What the program installs at its start: a written file ends the page.
    ident_fenster_dienste_einrichten();
  }
  void TearDown() override {
    ident_fenster_setzen({});
    idt_quantisierung = {};
    // A display option the defaults keep.
    frequenz_in_hz = 0;
    Form3->verbergen();
    dialog_modus = Tdialog_modus::keiner;
    fs::current_path(alt);
    fs::remove_all(ordner);
    hauptfenster_test::TearDown();
  }

  bool waehlen(const std::vector<std::string>& pfad) {
    const bool ok = menue_waehlen(*Form1, pfad);
    ereignisse_verarbeiten();
    return ok;
  }
  // The plot of the main window the page takes its source from, then back to the block diagram.
  void zeichnen_und_zurueck(const std::vector<std::string>& pfad) {
    ASSERT_TRUE(waehlen(pfad));
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
  }
  void slot_waehlen(int platz) {
    ASSERT_TRUE(Form3->ist_sichtbar());
    radio_klicken(*Form3->RGDatensaetze, platz);
    steuer_klicken(Form3->B_ausfuehren);
    ereignisse_verarbeiten();
  }
  void titel_eingeben(const std::string& text) {
    eintippen(s.E_kenn, text);
    taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
  }
  static bool beim_blockschaltbild() { return !Form5->ist_sichtbar() && blockbild_aktiv == 1 && bild_art == 0; }

  static extended betrag_db(extended w) { return 20 * std::log10(2 / std::sqrt(1 + 16 * w * w)); }
  static extended phase_grad(extended w) { return -std::atan(4 * w) * 180 / pi; }
  static extended sprung(extended t) { return t < 0 ? 0 : 2 * (1 - std::exp(-t / 4)); }
  // A point field keeps five significant digits: at most half a unit of the fifth, 5e-5 of the value.
  static extended fuenf_stellen(extended x) { return 5e-5L * std::max<extended>(std::fabs(x), 1e-300L); }
  // The derivatives by ω of the closed forms above (the phase with a dead time T): a value read back at the
  // file's rounded ω differs from the closed form by up to |f'(ω)| times the rounding of ω.
  static extended betrag_steigung(extended w) { return 20 / std::log(10.0L) * 16 * w / (1 + 16 * w * w); }
  static extended phase_steigung(extended w, extended T) { return (4 / (1 + 16 * w * w) + T) * 180 / pi; }
  static extended toleranz(extended wert, extended steigung, extended w) {
    return fuenf_stellen(wert) + steigung * fuenf_stellen(w) + 1e-12L;
  }

  fs::path alt, ordner;
};

// ---- Bode data ------------------------------------------------------------------------------------------

TEST_F(IdentErstellung, BodeSeiteNachNyquistSpeichertDenFrequenzgangInPlatz3) {
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_EQ(bode_berechnet, 1);
  // The Nyquist plot rewrites rows 2 and 3 with real and imaginary part; bode_berechnet stays set.
  zeichnen_und_zurueck(menue_pfade::ortskurve);
  ASSERT_EQ(bode_berechnet, 1);
  frequenz_in_hz = 1;  // shown in Hz: the file still holds angular frequency
  ASSERT_TRUE(waehlen(bode_erstellen));
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(erstellung_modus_esa, 0);
  EXPECT_TRUE(s.P_Bez_Daten->ist_sichtbar());
  EXPECT_TRUE(s.P_bode_erstellung->ist_sichtbar());
  EXPECT_FALSE(s.P_esa_erstellung->ist_sichtbar());
  EXPECT_EQ(s.Lbodet1->text(), "Die BODE- Daten enthalten 701 Wertetripel");
  // The range 1E-3 … 1E3 Hz as the angular frequency the data hold: 2π·1E-3 … 2π·1E3.
  EXPECT_EQ(s.Lbodet2->text(), " 6.28319E-003 <= OMEGA · sec <=  6.28319E+003");
  EXPECT_EQ(s.E_kenn->text(), std::string(46, '_'));
  for (radiogruppe* g : {s.RG_bode_ttot, s.RG_rausch_betrag, s.RG_rausch_winkel}) EXPECT_EQ(g->index(), 0);

  radio_klicken(*s.RG_bode_ttot, 1);
  EXPECT_TRUE(zustand(s.E_bode_ttot).fokus);
  eingeben_und_verlassen(*s.E_bode_ttot, "0,05");
  EXPECT_EQ(s.E_bode_ttot->text(), " 5.00000E-002");
  EXPECT_EQ(s.RG_bode_ttot->index(), 1);
  radio_klicken(*s.RG_rausch_betrag, 1);  // 2 dB
  // A click into the title field takes the underscores whole: the typed keys replace them.
  ASSERT_TRUE(steuer_klicken(s.E_kenn, 100, 11));
  for (const char c : std::string("pt1 mit totzeit"))
    taste_druecken(c == ' ' ? Qt::Key_Space : c >= 'a' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0'), std::string(1, c));
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  EXPECT_EQ(idf_titel, "PT1 MIT TOTZEIT" + std::string(31, '_'));
  EXPECT_EQ(s.E_kenn->text(), idf_titel);
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(3);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(beim_blockschaltbild());
  EXPECT_EQ(frequenz_in_hz, 1);

  ASSERT_TRUE(idf_lesen(3));
  EXPECT_EQ(idf_titel, "PT1 MIT TOTZEIT" + std::string(31, '_'));
  ASSERT_EQ(anzahl_frequenzpunkte, 701);
  bool verrauscht = false;
  for (long k = 1; k <= 701; ++k) {
    const extended w = kurven_speicher[7][k];
    // the range read in Hz, as angular frequency 2π·f in equal log steps
    const extended f = omega_min * std::pow(omega_max / omega_min, extended(k - 1) / 700);
    EXPECT_NEAR(w, 2 * pi * f, fuenf_stellen(w));
    const extended soll = phase_grad(w) - w * 0.05L * 180 / pi;
    EXPECT_NEAR(kurven_speicher[9][k], soll, toleranz(soll, phase_steigung(w, 0.05L), w)) << k;
    const extended d = kurven_speicher[8][k] - betrag_db(w);
    EXPECT_LE(std::fabs(d), 2 + toleranz(betrag_db(w), betrag_steigung(w), w)) << k;
    verrauscht = verrauscht || std::fabs(d) > 0.01L;
  }
  EXPECT_TRUE(verrauscht);
  // The phase bounds of the file are the extremes of the phase written.
  EXPECT_NEAR(idf_winkel_max, kurven_speicher[9][1], fuenf_stellen(idf_winkel_max));
  EXPECT_NEAR(idf_winkel_min, kurven_speicher[9][701], fuenf_stellen(idf_winkel_min));
}

TEST_F(IdentErstellung, AbgelehntesUeberschreibenBehaeltDieDatenUndPlatz4ErhaeltSie) {
  // Slot 3 holds old data.
  anzahl_frequenzpunkte = 51;
  for (long i = 1; i <= 51; ++i) kurven_speicher[1][i] = kurven_speicher[4][i] = kurven_speicher[6][i] = extended(i);
  idf_titel = "ALT" + std::string(43, '_');
  ASSERT_TRUE(idf_schreiben(idf_dateiname(3)));
  const auto alte_groesse = fs::file_size("ZADOV_IDF_03.DAT");
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(7, 13, {2, 4});

  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  radio_klicken(*s.RG_bode_ttot, 1);
  eingeben_und_verlassen(*s.E_bode_ttot, "0.02");
  radio_klicken(*s.RG_rausch_winkel, 3);  // 8 degrees
  const Tbode_erstellung vorher = bode_erstellung;
  // Item 00 of the dialog goes back without a file: the page stays as it was.
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(0);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(s.RG_rausch_winkel->index(), 3);
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  slot_waehlen(3);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  EXPECT_EQ(fs::file_size("ZADOV_IDF_03.DAT"), alte_groesse);
  // The page stays open with its choices and the same data.
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_TRUE(s.P_bode_erstellung->ist_sichtbar());
  EXPECT_EQ(s.RG_bode_ttot->index(), 1);
  EXPECT_EQ(s.RG_rausch_winkel->index(), 3);
  for (long k = 1; k <= vorher.anzahl; ++k) ASSERT_EQ(bode_erstellung.phase[k], vorher.phase[k]);

  rekorder().leeren();
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(4);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(beim_blockschaltbild());
  ASSERT_TRUE(idf_lesen(4));
  ASSERT_EQ(anzahl_frequenzpunkte, 701);
  extended groesste = 0;
  for (long k = 1; k <= 701; ++k) {
    const extended w = kurven_speicher[7][k];
    // the kept data, to five digits
    EXPECT_NEAR(kurven_speicher[9][k], vorher.phase[k], fuenf_stellen(vorher.phase[k])) << k;
    // within 8 degrees of the loop's phase with the dead time −ω·0.02 rad
    const extended d = kurven_speicher[9][k] - (phase_grad(w) - w * 0.02L * 180 / pi);
    EXPECT_LE(std::fabs(d), 8 + toleranz(kurven_speicher[9][k], phase_steigung(w, 0.02L), w)) << k;
    groesste = std::max(groesste, std::fabs(d));
    EXPECT_NEAR(kurven_speicher[8][k], betrag_db(w), toleranz(betrag_db(w), betrag_steigung(w), w));
  }
  EXPECT_GT(groesste, 7);
}

TEST_F(IdentErstellung, BodeEingabenWerdenGeprueftUndAbbrechenFuehrtZurueck) {
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  radio_klicken(*s.RG_bode_ttot, 1);
  radio_klicken(*s.RG_rausch_betrag, 4);
  const Tbode_erstellung vorher = bode_erstellung;
  struct Fall {
    const char* text;
    std::string meldung;
  };
  // zeit_max = 30: the dead time may be 0 … 15.
  const std::vector<Fall> faelle = {
      {"1x", "Ihre Eingabe   1x\renthält unzulässige Zeichen!"},
      {"15.5", "Ihre Eingabe   15.5   liegt ausserhalb des zulässigen Wertebereiches!\r\r           0.00000E+000 <= "
               "Zahl <=  1.50000E+001"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    rekorder().leeren();
    eingeben_und_verlassen(*s.E_bode_ttot, f.text);
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.meldung});
    EXPECT_TRUE(zustand(s.E_bode_ttot).fokus);
    EXPECT_EQ(s.RG_rausch_betrag->index(), 4);
    for (long k = 1; k <= vorher.anzahl; ++k) ASSERT_EQ(bode_erstellung.betrag[k], vorher.betrag[k]);
  }
  rekorder().leeren();
  eingeben_und_verlassen(*s.E_bode_ttot, "0");
  EXPECT_TRUE(meldungs_texte().empty());
  // "Keine" takes the loop's data again and sets both noise groups back.
  radio_klicken(*s.RG_rausch_betrag, 2);
  radio_klicken(*s.RG_bode_ttot, 0);
  EXPECT_EQ(s.RG_rausch_betrag->index(), 0);
  for (long k = 1; k <= vorher.anzahl; ++k) {
    ASSERT_EQ(bode_erstellung.betrag[k], bode_erstellung.betrag_quelle[k]);
    ASSERT_EQ(bode_erstellung.phase[k], bode_erstellung.phase_quelle[k]);
  }
  steuer_klicken(s.B_bode_ende);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());
  EXPECT_EQ(erstellung_ttot, 0);
}

// ---- Step-response data ---------------------------------------------------------------------------------

TEST_F(IdentErstellung, EsaSeiteGibtGruppenNacheinanderFreiUndSpeichertQuantisierteDaten) {
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_EQ(esa_berechnet, 1);
  ASSERT_TRUE(waehlen(esa_erstellen));
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(erstellung_modus_esa, 1);
  EXPECT_TRUE(s.P_esa_erstellung->ist_sichtbar());
  EXPECT_FALSE(s.P_bode_erstellung->ist_sichtbar());
  EXPECT_EQ(s.Lesat1->text(), "Die modifizierten ESA- Daten enthalten 701 Wertepaare");
  EXPECT_TRUE(s.RG_mit_ttot->ist_frei());
  EXPECT_FALSE(s.RG_mit_rausch->ist_frei());
  EXPECT_FALSE(s.RG_mit_quant->ist_frei());
  EXPECT_FALSE(s.B_esa_speichern->ist_frei());
  for (radiogruppe* g : {s.RG_mit_ttot, s.RG_mit_rausch, s.RG_mit_quant}) EXPECT_EQ(g->index(), -1);

  radio_klicken(*s.RG_mit_ttot, 1);
  eingeben_und_verlassen(*s.E_totzeit, "1.234");
  EXPECT_TRUE(s.RG_mit_rausch->ist_frei());
  EXPECT_FALSE(s.RG_mit_quant->ist_frei());
  radio_klicken(*s.RG_mit_rausch, 1);
  eingeben_und_verlassen(*s.E_yrausch, "0,1");
  EXPECT_TRUE(s.RG_mit_quant->ist_frei());
  EXPECT_FALSE(s.B_esa_speichern->ist_frei());
  radio_klicken(*s.RG_mit_quant, 1);
  EXPECT_TRUE(s.P_quant_minmax->ist_sichtbar());
  eingeben_und_verlassen(*s.E_nbit, "6");
  eingeben_und_verlassen(*s.E_ymax, "1.5");
  // N bit 6, Y max 1.5: dY = 1.5/32, Y min = −31·dY
  EXPECT_EQ(s.L_ymin->text(), " -1.45312E+000");
  EXPECT_TRUE(s.B_esa_speichern->ist_frei());
  EXPECT_TRUE(meldungs_texte().empty());

  // A step response of another loop drawn in the main window meanwhile rewrites the curve store.
  block_mit_vorgaben_setzen(7, 13, {5, 1});
  anzahl_zeitpunkte = 101;
  zeit_max = 7;
  ASSERT_TRUE(waehlen(menue_pfade::sprungantwort));
  ASSERT_EQ(anzahl_zeitpunkte, 101);
  ASSERT_NEAR(kurven_speicher[2][101], 5 * (1 - std::exp(-7.0L)), 1e-12L);
  ASSERT_TRUE(Form5->ist_sichtbar());
  // The user comes back to the page.
  Form5->nach_vorne();
  ereignisse_verarbeiten();
  titel_eingeben("quantisiert");
  steuer_klicken(s.B_esa_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(3);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(beim_blockschaltbild());
  // The main window's own count of time points, set meanwhile, is left as the user set it.
  EXPECT_EQ(anzahl_zeitpunkte, 101);

  ASSERT_TRUE(idt_lesen(3));
  EXPECT_EQ(idt_titel, "QUANTISIERT" + std::string(35, '_'));
  ASSERT_EQ(esa_daten_anzahl, 701);
  const extended stufe = 1.5L / 32;
  for (long k = 1; k <= 701; ++k) {
    const extended t = kurven_speicher[7][k], y = kurven_speicher[8][k];
    // times from 0 at the spacing of the range 0 … 30 the page was opened with
    EXPECT_NEAR(t, 30 * extended(k - 1) / 700, fuenf_stellen(t) + 1e-300L) << k;
    const extended stufen = y / stufe;
    EXPECT_NEAR(stufen, std::round(stufen), fuenf_stellen(y) / stufe + 1e-12L) << k;
    EXPECT_LE(y, 1.5L * (1 + 5e-5L));
    EXPECT_GE(y, -1.5L * 31 / 32 * (1 + 5e-5L));
    const extended ohne = std::min<extended>(sprung(t - 1.234L), 1.5L);
    EXPECT_LE(std::fabs(y - ohne), 0.1L + stufe / 2 + fuenf_stellen(y)) << k;
  }
}

TEST_F(IdentErstellung, VerweigertesSchreibenLaesstDieSeiteMitIhrenDaten) {
  // A folder of the slot's file name: the file cannot be put in its place.
  fs::create_directory("ZADOV_IDT_05.DAT");
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_TRUE(waehlen(esa_erstellen));
  radio_klicken(*s.RG_mit_ttot, 1);
  eingeben_und_verlassen(*s.E_totzeit, "2");
  radio_klicken(*s.RG_mit_rausch, 1);
  radio_klicken(*s.RG_mit_quant, 0);
  const Tesa_erstellung vorher = esa_erstellung;
  steuer_klicken(s.B_esa_speichern);
  ereignisse_verarbeiten();
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  slot_waehlen(5);
  ASSERT_FALSE(rekorder().eintraege.empty());
  EXPECT_EQ(rekorder().eintraege.back().art, meldung_art::fehler);
  EXPECT_NE(rekorder().eintraege.back().text.find("ZADOV_IDT_05.DAT  konnte nicht angelegt werden"), std::string::npos);
  // The page stays with its choices and its noisy data.
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(s.RG_mit_rausch->index(), 1);
  EXPECT_TRUE(s.B_esa_speichern->ist_frei());
  for (long k = 1; k <= vorher.anzahl; ++k) ASSERT_EQ(esa_erstellung.quant[k], vorher.quant[k]);
  rekorder().leeren();
  steuer_klicken(s.B_esa_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(6);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(beim_blockschaltbild());
  ASSERT_TRUE(idt_lesen(6));
  for (long k = 1; k <= vorher.anzahl; ++k)
    EXPECT_NEAR(kurven_speicher[8][k], vorher.quant[k], fuenf_stellen(vorher.quant[k]) + 1e-300L) << k;
}

TEST_F(IdentErstellung, EsaBitzahlUndRauschgrenzeWerdenGeprueft) {
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_TRUE(waehlen(esa_erstellen));
  radio_klicken(*s.RG_mit_ttot, 0);
  radio_klicken(*s.RG_mit_rausch, 1);
  // The source rises to 2(1 − e^(−7.5)) < 2: noise above half of it is refused.
  rekorder().leeren();
  eingeben_und_verlassen(*s.E_yrausch, "1");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("liegt ausserhalb des zulässigen Wertebereiches!"), std::string::npos);
  EXPECT_TRUE(zustand(s.E_yrausch).fokus);
  eingeben_und_verlassen(*s.E_yrausch, "0.5");
  radio_klicken(*s.RG_mit_quant, 1);
  rekorder().leeren();
  eingeben_und_verlassen(*s.E_nbit, "259");
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   259   liegt ausserhalb des zulässigen "
                                                       "Wertebereiches!\r\r          3 <= Zahl <= 20"});
  EXPECT_TRUE(zustand(s.E_nbit).fokus);
  EXPECT_EQ(quant_nbit, 8);
  rekorder().leeren();
  eingeben_und_verlassen(*s.E_nbit, "3");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(quant_stufe, 2.5L);  // Y max 10 / 2^(3 − 1)
  for (long k = 1; k <= esa_erstellung.anzahl; ++k) ASSERT_EQ(std::fmod(esa_erstellung.quant[k], 2.5L), 0) << k;
  // A new choice in the first group resets the later ones.
  radio_klicken(*s.RG_mit_ttot, 1);
  EXPECT_EQ(s.RG_mit_rausch->index(), -1);
  EXPECT_FALSE(s.RG_mit_quant->ist_frei());
  EXPECT_FALSE(s.B_esa_speichern->ist_frei());
  steuer_klicken(s.B_esa_ende);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());
  for (radiogruppe* g : {s.RG_mit_ttot, s.RG_mit_rausch, s.RG_mit_quant}) EXPECT_EQ(g->index(), -1);
}

// ---- From the generated file to the identification --------------------------------------------------------

// A PT1 model with a dead time, the identification's structure for the loop.
Tident_modell pt1_modell(extended k, extended t, extended ttot) {
  Tident_modell m;
  m.ident_k = k;
  m.ident_anz_t_pol = 1;
  m.ident_t_pol[1] = t;
  m.ident_ttot = ttot;
  return m;
}

void relativ_nahe(extended ist, extended soll, extended anteil, const char* was) {
  EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), static_cast<double>(anteil * std::fabs(soll))) << was;
}

TEST_F(IdentErstellung, BodeDatenAusPlatz3ErgebenBeiDerIdentifikationDenKreis) {
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  radio_klicken(*s.RG_bode_ttot, 1);
  eingeben_und_verlassen(*s.E_bode_ttot, "0.05");
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(3);
  ASSERT_TRUE(beim_blockschaltbild());

  // The identification reads slot 3 into its own copy: the loop's response with the dead time −ω·0.05.
  ASSERT_TRUE(waehlen(menue_pfade::ident_aus_bode));
  slot_waehlen(3);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_FALSE(s.P_bode_erstellung->ist_sichtbar());
  EXPECT_FALSE(s.P_Bez_Daten->ist_sichtbar());
  const Tbode_daten& d = ident_zustand.bode;
  ASSERT_EQ(d.anzahl, 701);
  for (long i = 1; i <= d.anzahl; ++i) {
    const extended w = d.omega[i], phase = phase_grad(w) - w * 0.05L * 180 / pi;
    EXPECT_NEAR(d.betrag[i], betrag_db(w), toleranz(betrag_db(w), betrag_steigung(w), w)) << i;
    EXPECT_NEAR(d.winkel[i], phase, toleranz(phase, phase_steigung(w, 0.05L), w)) << i;
  }
  // The fit of a PT1 with dead time from a start far off recovers the loop: K = 2, T = 4, Ttot = 0.05.
  const Tbode_daten daten = d;
  Tident_modell m = pt1_modell(1, 2, 0.02L);
  Tkurven_zeile betrag{}, winkel{};
  const Tident_fit_ergebnis e = bode_ident_anpassen(m, daten, Tident_gewichte{}, betrag, winkel);
  ASSERT_TRUE(e.ok);
  relativ_nahe(m.ident_k, 2, 0.005L, "K");
  relativ_nahe(m.ident_t_pol[1], 4, 0.01L, "T");
  relativ_nahe(m.ident_ttot, 0.05L, 0.005L, "Ttot");
  steuer_klicken(Form5->B_bode_beenden);
  ereignisse_verarbeiten();
}

TEST_F(IdentErstellung, SprungdatenAusPlatz3ErgebenBeiDerIdentifikationDenKreis) {
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_TRUE(waehlen(esa_erstellen));
  radio_klicken(*s.RG_mit_ttot, 1);
  eingeben_und_verlassen(*s.E_totzeit, "1.234");
  radio_klicken(*s.RG_mit_rausch, 0);
  radio_klicken(*s.RG_mit_quant, 0);
  ASSERT_TRUE(s.B_esa_speichern->ist_frei());
  steuer_klicken(s.B_esa_speichern);
  ereignisse_verarbeiten();
  slot_waehlen(3);
  ASSERT_TRUE(beim_blockschaltbild());

  ASSERT_TRUE(waehlen(menue_pfade::ident_aus_esa));
  slot_waehlen(3);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_FALSE(s.P_esa_erstellung->ist_sichtbar());
  const Tesa_arbeitskopie& d = ident_zustand.esa;
  ASSERT_EQ(d.anzahl, 701);
  // Times from 0; the values y(t − 1.234), 0 before, although 1.234 lies between two samples (spacing 30/700).
  for (long i = 1; i <= d.anzahl; ++i) {
    const extended t = d.t[i];
    EXPECT_NEAR(t, 30 * extended(i - 1) / 700, fuenf_stellen(t) + 1e-300L) << i;
    // d/dt of 2(1 − e^(−t/4)) is at most 0.5: the time's rounding moves the value by at most half of it.
    EXPECT_NEAR(d.y[i], sprung(t - 1.234L), fuenf_stellen(d.y[i]) + 0.5L * fuenf_stellen(t) + 1e-300L) << i;
  }
  // The fit recovers K = 2, T = 4 and the dead time between the samples (spacing 0.043) to 0.005.
  Tident_modell m = pt1_modell(1.5L, 3, 1);
  Tkurven_zeile y{};
  const Tident_fit_ergebnis e = esa_ident_anpassen(m, d, y);
  ASSERT_TRUE(e.ok);
  relativ_nahe(m.ident_k, 2, 0.005L, "K");
  relativ_nahe(m.ident_t_pol[1], 4, 0.01L, "T");
  EXPECT_NEAR(static_cast<double>(m.ident_ttot), 1.234, 0.005);
  steuer_klicken(Form5->B_esa_beenden);
  ereignisse_verarbeiten();
}

// ---- Leaving an edit without a change --------------------------------------------------------------------

// A look into the dead-time field before saving changes nothing: the file holds the noise chosen.
TEST_F(IdentErstellung, BodeTotzeitfeldOhneAenderungVerlassenBehaeltDasRauschen) {
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  radio_klicken(*s.RG_bode_ttot, 1);
  eingeben_und_verlassen(*s.E_bode_ttot, "0.05");
  radio_klicken(*s.RG_rausch_betrag, 4);  // 8 dB
  radio_klicken(*s.RG_rausch_winkel, 4);  // 10 degrees
  const Tbode_erstellung vorher = bode_erstellung;
  ASSERT_TRUE(steuer_klicken(s.E_bode_ttot));
  ereignisse_verarbeiten();
  steuer_klicken(s.B_bode_speichern);
  ereignisse_verarbeiten();
  EXPECT_EQ(s.RG_rausch_betrag->index(), 4);
  EXPECT_EQ(s.RG_rausch_winkel->index(), 4);
  slot_waehlen(3);
  ASSERT_TRUE(beim_blockschaltbild());
  ASSERT_TRUE(idf_lesen(3));
  ASSERT_EQ(anzahl_frequenzpunkte, 701);
  extended betrag_weg = 0, winkel_weg = 0;
  for (long k = 1; k <= 701; ++k) {
    const extended w = kurven_speicher[7][k];
    EXPECT_NEAR(kurven_speicher[8][k], vorher.betrag[k], fuenf_stellen(vorher.betrag[k])) << k;
    EXPECT_NEAR(kurven_speicher[9][k], vorher.phase[k], fuenf_stellen(vorher.phase[k])) << k;
    betrag_weg = std::max(betrag_weg, std::fabs(kurven_speicher[8][k] - betrag_db(w)));
    winkel_weg = std::max(winkel_weg, std::fabs(kurven_speicher[9][k] - (phase_grad(w) - w * 0.05L * 180 / pi)));
  }
  // 701 uniform draws in ±8 dB and ±10°: the largest distance from the loop's curve comes near the amplitude.
  EXPECT_GT(betrag_weg, 7);
  EXPECT_LE(betrag_weg, 8.01L);
  EXPECT_GT(winkel_weg, 9);
  EXPECT_LE(winkel_weg, 10.5L);
}

// The same on the step-response page: a look into the dead-time or noise field keeps the later choices, and the
// save button stays available.
TEST_F(IdentErstellung, EsaFelderOhneAenderungVerlassenBehaltenDieSpaeterenGruppen) {
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_TRUE(waehlen(esa_erstellen));
  radio_klicken(*s.RG_mit_ttot, 1);
  eingeben_und_verlassen(*s.E_totzeit, "1.234");
  radio_klicken(*s.RG_mit_rausch, 1);
  eingeben_und_verlassen(*s.E_yrausch, "0.1");
  radio_klicken(*s.RG_mit_quant, 1);
  eingeben_und_verlassen(*s.E_nbit, "6");
  ASSERT_TRUE(s.B_esa_speichern->ist_frei());
  const Tesa_erstellung vorher = esa_erstellung;
  for (eingabefeld* feld : {s.E_totzeit, s.E_yrausch}) {
    SCOPED_TRACE(feld->text());
    ASSERT_TRUE(steuer_klicken(feld));
    ereignisse_verarbeiten();
    ASSERT_TRUE(steuer_klicken(s.E_kenn));  // the focus leaves the field
    ereignisse_verarbeiten();
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_EQ(s.RG_mit_rausch->index(), 1);
    EXPECT_EQ(s.RG_mit_quant->index(), 1);
    EXPECT_EQ(s.E_nbit->text(), "6");
    EXPECT_TRUE(s.B_esa_speichern->ist_frei());
    for (long k = 1; k <= vorher.anzahl; ++k) ASSERT_EQ(esa_erstellung.quant[k], vorher.quant[k]) << k;
  }
  steuer_klicken(s.B_esa_ende);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());
}

// A bit count typed after Tab reached its field, with "ohne Signal-Quantisierung" chosen: the data are quantised,
// so the group shows the quantisation it holds.
TEST_F(IdentErstellung, BitzahlPerTastaturWaehltDieQuantisierung) {
  zeichnen_und_zurueck(menue_pfade::sprungantwort);
  ASSERT_TRUE(waehlen(esa_erstellen));
  radio_klicken(*s.RG_mit_ttot, 0);
  radio_klicken(*s.RG_mit_rausch, 0);
  radio_klicken(*s.RG_mit_quant, 0);
  ASSERT_FALSE(s.P_quant_minmax->ist_sichtbar());
  // Passing through the field with the bit count in force leaves the choice and the data as they are. Tab from
  // the choice brings the focus, its text selected; a click into the field would choose the quantisation.
  taste_druecken(Qt::Key_Tab);
  ASSERT_TRUE(s.E_nbit->hasFocus());
  eingeben_und_verlassen(*s.E_nbit, s.E_nbit->text());
  EXPECT_EQ(s.RG_mit_quant->index(), 0);
  for (long k = 1; k <= esa_erstellung.anzahl; ++k) ASSERT_EQ(esa_erstellung.quant[k], esa_erstellung.quelle[k]) << k;
  // Back from the save (Y max is hidden) into the field.
  ASSERT_TRUE(s.B_esa_speichern->hasFocus());
  taste_druecken(Qt::Key_Backtab);
  ASSERT_TRUE(s.E_nbit->hasFocus());
  eingeben_und_verlassen(*s.E_nbit, "3");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(s.RG_mit_quant->index(), 1);
  EXPECT_TRUE(s.P_quant_minmax->ist_sichtbar());
  EXPECT_EQ(s.L_ymin->text(), " -7.50000E+000");  // N bit 3, Y max 10: −3 steps of 2.5
  EXPECT_TRUE(s.B_esa_speichern->ist_frei());
  // 2(1 − e^(−t/4)) on levels of 2.5: 0 up to t = 4·ln(1.6) ≈ 1.88, then 2.5 (halves to even at 1.25).
  for (long k = 1; k <= esa_erstellung.anzahl; ++k) {
    const extended t = esa_erstellung.t[k];
    ASSERT_EQ(esa_erstellung.quant[k], sprung(t) < 1.25L ? 0 : 2.5L) << k;
  }
  // "ohne Signal-Quantisierung" again: the data and the fields return to the unquantised state in force.
  radio_klicken(*s.RG_mit_quant, 0);
  EXPECT_EQ(s.E_nbit->text(), "8");
  taste_druecken(Qt::Key_Tab);
  ASSERT_TRUE(s.E_nbit->hasFocus());
  eingeben_und_verlassen(*s.E_nbit, s.E_nbit->text());
  EXPECT_EQ(s.RG_mit_quant->index(), 0);
  for (long k = 1; k <= esa_erstellung.anzahl; ++k) ASSERT_EQ(esa_erstellung.quant[k], esa_erstellung.quelle[k]) << k;
  steuer_klicken(s.B_esa_ende);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());
}

// Tab from every control of a page lands on a visible enabled control, and it goes down a group (its choice,
// then its edits) before the next group, also where the edit's check opens the next group: a dead time passed
// through selects "mit Totzeit" and opens the noise group, the noise amplitude opens the quantisation group.
struct Ttab_fall {
  const char* name;
  bool esa;
  void (*vorbereiten)();  // the choices made by clicks before the walk
  std::vector<QWidget*> (*erwartet)();  // the stops of Tab from the focus in force (a group: one of its items)
};
const Ttab_fall tab_faelle[] = {
    {"Sprungantwort wie geöffnet", true, [] {},
     [] {
       return std::vector<QWidget*>{s.E_kenn, s.E_datum, s.RG_mit_ttot, s.E_totzeit,
                                    s.RG_mit_rausch, s.E_yrausch, s.RG_mit_quant,
                                    s.E_nbit, s.E_ymax, s.B_esa_ende, s.E_kenn};
     }},
    {"Sprungantwort, alle Gruppen ohne", true,
     [] {
       radio_klicken(*s.RG_mit_ttot, 0);
       radio_klicken(*s.RG_mit_rausch, 0);
       radio_klicken(*s.RG_mit_quant, 0);
     },
     [] {
       return std::vector<QWidget*>{s.E_nbit, s.B_esa_speichern, s.B_esa_ende, s.E_kenn, s.E_datum,
                                    s.RG_mit_ttot, s.E_totzeit, s.RG_mit_rausch,
                                    s.E_yrausch, s.RG_mit_quant, s.E_nbit, s.E_ymax, s.B_esa_ende};
     }},
    {"Bode wie geöffnet", false, [] {},
     [] {
       return std::vector<QWidget*>{s.E_kenn,
                                    s.E_datum,
                                    s.RG_bode_ttot,
                                    s.E_bode_ttot,
                                    s.RG_rausch_betrag,
                                    s.RG_rausch_winkel,
                                    s.B_bode_speichern,
                                    s.B_bode_ende,
                                    s.E_kenn};
     }},
};

TEST_F(IdentErstellung, TabErreichtJedesOffeneSteuerelementGruppeFuerGruppe) {
  for (const Ttab_fall& fall : tab_faelle) {
    SCOPED_TRACE(fall.name);
    zeichnen_und_zurueck(fall.esa ? menue_pfade::sprungantwort : menue_pfade::bode);
    ASSERT_TRUE(waehlen(fall.esa ? esa_erstellen : bode_erstellen));
    fall.vorbereiten();
    const std::vector<QWidget*> erwartet = fall.erwartet();
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      SCOPED_TRACE(i);
      taste_druecken(Qt::Key_Tab);
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->isVisible() && f->isEnabled());
      // A group's stop is one of its items (Qt chooses which).
      ASSERT_TRUE(f == erwartet[i] || (dynamic_cast<radiogruppe*>(erwartet[i]) && erwartet[i]->isAncestorOf(f)))
          << f->metaObject()->className() << " " << f->property("text").toString().toStdString();
    }
    EXPECT_TRUE(meldungs_texte().empty());
    steuer_klicken(fall.esa ? s.B_esa_ende : s.B_bode_ende);
    ereignisse_verarbeiten();
    ASSERT_TRUE(beim_blockschaltbild());
  }
}

// A step response drawn in the main window while the Bode page is open keeps its curve store when the user goes
// on choosing on the page: only a save writes the page's data into the rows.
TEST_F(IdentErstellung, BodeSeiteLaesstDieKurvenDesHauptfenstersBisZumSpeichern) {
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  ASSERT_TRUE(waehlen(menue_pfade::sprungantwort));
  const std::int32_t n = anzahl_zeitpunkte;
  Form5->nach_vorne();
  ereignisse_verarbeiten();
  radio_klicken(*s.RG_bode_ttot, 1);
  eingeben_und_verlassen(*s.E_bode_ttot, "0.1");
  radio_klicken(*s.RG_rausch_betrag, 2);
  radio_klicken(*s.RG_rausch_winkel, 2);
  EXPECT_EQ(anzahl_zeitpunkte, n);
  for (long k = 1; k <= n; ++k) {
    const extended t = kurven_speicher[1][k];
    ASSERT_NEAR(t, 30 * extended(k - 1) / (n - 1), 1e-12L) << k;
    ASSERT_NEAR(kurven_speicher[2][k], sprung(t), 1e-12L) << k;
  }
  steuer_klicken(s.B_bode_ende);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());
}

}  // namespace

// ---- What the identification says of generated data ----------------------------------------------------------

// The information of step data names the quantisation step of data the generation has just quantised (N bit 6,
// Y max 1.5: dY = 1.5/32), and says "OHNE" for data generated without it and for data read from another file
// (after which the quantised file, too, is read as any file). The sampling comes from the whole span: 701 points
// over 0 … 30 give T abt = 30/700 and F abt = 23.3333 (the first step alone, 4.2857E-002 in five digits, would
// give 23.3334).
TEST_F(IdentErstellung, InformationNenntDieQuantisierungDerErzeugtenDaten) {
  const auto erzeugen = [this](int platz, bool quantisiert) {
    zeichnen_und_zurueck(menue_pfade::sprungantwort);
    ASSERT_TRUE(waehlen(esa_erstellen));
    radio_klicken(*s.RG_mit_ttot, 0);
    radio_klicken(*s.RG_mit_rausch, 0);
    radio_klicken(*s.RG_mit_quant, quantisiert ? 1 : 0);
    if (quantisiert) {
      eingeben_und_verlassen(*s.E_nbit, "6");
      eingeben_und_verlassen(*s.E_ymax, "1.5");
    }
    ASSERT_TRUE(s.B_esa_speichern->ist_frei());
    steuer_klicken(s.B_esa_speichern);
    ereignisse_verarbeiten();
    slot_waehlen(platz);
    ASSERT_TRUE(beim_blockschaltbild());
  };
  const auto information = [this](int platz) {
    EXPECT_TRUE(waehlen(menue_pfade::ident_aus_esa));
    slot_waehlen(platz);
    EXPECT_TRUE(Form5->ist_sichtbar());
    const std::string t = Form5->LText_Daten->text();
    steuer_klicken(Form5->B_esa_beenden);
    ereignisse_verarbeiten();
    return t;
  };
  const std::string mit = "               SIGNAL- QUANTISIERUNG MIT    dY = 4.68750E-002\n";
  const std::string ohne = "               DAS SIGNAL WURDE OHNE QUANTISIERUNG ERFASST\n";

  erzeugen(3, true);
  std::string t = information(3);
  EXPECT_NE(t.find(mit), std::string::npos) << t;
  EXPECT_NE(t.find("T abt = 4.28571E-002"), std::string::npos) << t;
  EXPECT_NE(t.find("F abt  = 2.33333E+001"), std::string::npos) << t;

  erzeugen(4, false);
  t = information(4);
  EXPECT_NE(t.find(ohne), std::string::npos) << t;

  erzeugen(6, true);
  std::vector<std::string> zeilen;
  ASSERT_TRUE(textdatei_lesen(idt_dateiname(6), zeilen).ok());
  ASSERT_TRUE(textdatei_schreiben(idt_dateiname(5), zeilen).ok());
  for (int platz : {5, 6}) {
    SCOPED_TRACE(platz);
    t = information(platz);
    EXPECT_NE(t.find(ohne), std::string::npos) << t;
  }
}

// ---- Title and slot dialog of a page ------------------------------------------------------------------------

// A title typed without Enter is saved through the title rule (upper case, "_" to 46 characters) on both pages.
// Enter takes it too and leaves the title field through the auxiliary edit, disabled again; a click into the
// title passes through the auxiliary edit into the title.
TEST_F(IdentErstellung, TitelOhneEnterWirdGespeichert) {
  const struct {
    bool esa;
    int platz;
  } faelle[] = {{false, 7}, {true, 8}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.esa ? "ESA" : "Bode");
    zeichnen_und_zurueck(f.esa ? menue_pfade::sprungantwort : menue_pfade::bode);
    ASSERT_TRUE(waehlen(f.esa ? esa_erstellen : bode_erstellen));
    if (f.esa) {
      radio_klicken(*s.RG_mit_ttot, 0);
      radio_klicken(*s.RG_mit_rausch, 0);
      radio_klicken(*s.RG_mit_quant, 0);
    }
    ASSERT_TRUE(steuer_klicken(s.E_kenn));
    EXPECT_TRUE(s.E_kenn->hasFocus());
    eintippen(s.E_kenn, "ohne enter");
    steuer_klicken(f.esa ? s.B_esa_speichern : s.B_bode_speichern);
    ereignisse_verarbeiten();
    slot_waehlen(f.platz);
    EXPECT_TRUE(meldungs_texte().empty());
    ASSERT_TRUE(f.esa ? idt_lesen(f.platz) : idf_lesen(f.platz));
    EXPECT_EQ(f.esa ? idt_titel : idf_titel, "OHNE ENTER" + std::string(36, '_'));
  }
  zeichnen_und_zurueck(menue_pfade::bode);
  ASSERT_TRUE(waehlen(bode_erstellen));
  ASSERT_TRUE(steuer_klicken(s.E_kenn));
  titel_eingeben("mit enter");
  EXPECT_EQ(idf_titel, "MIT ENTER" + std::string(37, '_'));
  EXPECT_EQ(s.E_kenn->text(), idf_titel);
  EXPECT_FALSE(s.E_kenn->hasFocus());
  EXPECT_FALSE(s.E_Ueber->ist_frei());
  steuer_klicken(s.B_bode_ende);
  ereignisse_verarbeiten();
}

// Ending a page while its slot dialog is open cancels the dialog: no file is written, not even by a later press
// of the dialog's button, and the loop keeps its count of points.
TEST_F(IdentErstellung, BeendenSchliesstDenOffenenSlotdialog) {
  const struct {
    bool esa;
    const char* datei;
  } faelle[] = {{false, "ZADOV_IDF_05.DAT"}, {true, "ZADOV_IDT_05.DAT"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    zeichnen_und_zurueck(f.esa ? menue_pfade::sprungantwort : menue_pfade::bode);
    const std::int32_t n_zeit = anzahl_zeitpunkte, n_frequenz = anzahl_frequenzpunkte;
    ASSERT_TRUE(waehlen(f.esa ? esa_erstellen : bode_erstellen));
    if (f.esa) {
      radio_klicken(*s.RG_mit_ttot, 0);
      radio_klicken(*s.RG_mit_rausch, 0);
      radio_klicken(*s.RG_mit_quant, 0);
    }
    steuer_klicken(f.esa ? s.B_esa_speichern : s.B_bode_speichern);
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form3->ist_sichtbar());
    radio_klicken(*Form3->RGDatensaetze, 5);
    steuer_klicken(f.esa ? s.B_esa_ende : s.B_bode_ende);
    ereignisse_verarbeiten();
    EXPECT_FALSE(Form3->ist_sichtbar());
    EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
    EXPECT_TRUE(beim_blockschaltbild());
    Form3->B_ausfuehrenClick();
    ereignisse_verarbeiten();
    EXPECT_FALSE(fs::exists(f.datei));
    EXPECT_EQ(anzahl_zeitpunkte, n_zeit);
    EXPECT_EQ(anzahl_frequenzpunkte, n_frequenz);
    EXPECT_TRUE(meldungs_texte().empty());
  }
}
