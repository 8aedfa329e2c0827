// The identification window Form5 on data read through the slot dialog: the Bode plot with its decade lines and
// rulers, the weights, the step-response chain in its order with its information texts, refused files.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Textdatei.h"
#include "plattform/Zahltext.h"
#include "plattform/Uhr.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/tippen.h"

using namespace zadov;
using namespace zadov::test;
namespace fs = std::filesystem;

namespace {

constexpr long double pi = 3.14159265358979323846L;

class IdentFenster : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_ident_fenster_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    ident_fenster_dienste_einrichten();
  }
  void TearDown() override {
    ident_fenster_setzen({});
    Form3->verbergen();
    fs::current_path(alt);
    fs::remove_all(ordner);
    hauptfenster_test::TearDown();
  }

  // Bode data in slot nr: n log-spaced frequencies from w1 to wn, magnitude and phase as functions of the
  // relative log position l (0 at w1, 1 at wn).
  static void bode_datei(int nr, long n, extended w1, extended wn, const std::function<extended(extended)>& betrag,
                         const std::function<extended(extended)>& winkel, extended wmin = -180, extended wmax = 0) {
    anzahl_frequenzpunkte = int(n);
    for (long i = 1; i <= n; ++i) {
      const extended l = extended(i - 1) / (n - 1);
      kurven_speicher[1][i] = w1 * std::pow(wn / w1, l);
      kurven_speicher[4][i] = betrag(l);
      kurven_speicher[6][i] = winkel(l);
    }
    idf_titel = "BODE" + std::string(42, '_');
    idf_winkel_min = wmin;
    idf_winkel_max = wmax;
    ASSERT_TRUE(idf_schreiben(idf_dateiname(nr)));
  }
  // Step data in slot nr: 701 points from 0 to 30.
  static void esa_datei(int nr, const std::function<extended(extended)>& y) {
    anzahl_zeitpunkte = 701;
    for (long i = 1; i <= 701; ++i) {
      const extended t = 30.0L * (i - 1) / 700;
      kurven_speicher[1][i] = t;
      kurven_speicher[5][i] = y(t);
    }
    idt_titel = "SPRUNG" + std::string(40, '_');
    ASSERT_TRUE(idt_schreiben(idt_dateiname(nr)));
  }

  // Two decades 1 … 100 at 51 points, the magnitude falling linearly in log ω from 0 to -40 dB and the phase
  // from 0 to -90°: the set most tests read.
  static void zwei_dekaden_datei(int nr) {
    bode_datei(nr, 51, 1, 100, [](extended l) { return -40 * l; }, [](extended l) { return -90 * l; });
  }

  void lesen(const menue_pfade::pfad& menue, int nr) {
    ASSERT_TRUE(menue_waehlen(*Form1, menue));
    radio_klicken(*Form3->RGDatensaetze, nr);
    steuer_klicken(Form3->B_ausfuehren);
    ereignisse_verarbeiten();
  }

  // Step data of slot nr read into Form5 and taken unsmoothed and unfiltered to the open model entry.
  void esa_zur_modelleingabe(int nr) {
    lesen(menue_pfade::ident_aus_esa, nr);
    ASSERT_TRUE(Form5->ist_sichtbar());
    TForm5& f = *Form5;
    ASSERT_TRUE(steuer_klicken(f.Bglatt));
    ASSERT_TRUE(radio_klicken(*f.RG_glatt, 0));
    ASSERT_TRUE(steuer_klicken(f.Bfilter));
    ASSERT_TRUE(radio_klicken(*f.RG_finr, 0));
    ASSERT_TRUE(steuer_klicken(f.B_esa_uefkt_ein));
  }

  static leinwand& c5() { return Form5->zeichenflaeche(); }
  static const text_eintrag* text_bei(const std::string& anfang) {
    for (const text_eintrag& e : c5().journal())
      if (e.text.rfind(anfang, 0) == 0) return &e;
    return nullptr;
  }
  static bool frei(knopf* k) { return k->ist_frei(); }

  void schliessen() {
    if (!Form5->ist_sichtbar()) return;
    // A model entry still open covers the button panel: the user ends it first.
    if (Form5->PUefkt_Bauform->ist_sichtbar()) steuer_klicken(Form5->BEin_beenden);
    steuer_klicken(ident_modus_bode == 1 ? Form5->B_bode_beenden : Form5->B_esa_beenden);
    ereignisse_verarbeiten();
  }

  fs::path alt, ordner;
};

// Two decades from 1 to 100 with the magnitude falling linearly in log ω from 0 to -40 dB: the decade lines at
// x = 120, 340 and 560 (i/G·440, G = 2); the ruler "-40dB / DEK" has 2·2 + 25 - (-25) + 1 = 55 lines, and over the
// box's 220 pixels of height it moves 220·(max - min)/40 = 220 pixels to the left (40 dB per 220-pixel decade).
TEST_F(IdentFenster, BodeDatenDekadenUndLineale) {
  zwei_dekaden_datei(4);
  const std::string datum_vorher = datum_text, feld_vorher = Form1->E_datum->text();
  linien_journal_an journal(c5());
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_TRUE(meldungs_texte().empty());
  // The file's date is shown with the data; the loop's stamp and the main window's date field stay.
  EXPECT_EQ(datum_text, datum_vorher);
  EXPECT_EQ(Form1->E_datum->text(), feld_vorher);
  ASSERT_NE(text_bei("DATEINAMEN : ZADOV_IDF_04.DAT     VOM     "), nullptr);
  EXPECT_EQ(text_bei("DATEINAMEN : ")->text, "DATEINAMEN : ZADOV_IDF_04.DAT     VOM     " + ident_datum);

  // Only loading, the rulers and the model entry work after the start.
  EXPECT_TRUE(frei(Form5->B_bode_daten_ein) && frei(Form5->BLineal) && frei(Form5->B_bode_uefkt_ein));
  for (knopf* k : {Form5->B_bode_start_optim, Form5->BGewichtB, Form5->BGewichtP, Form5->B_bode_anzeigen,
                   Form5->B_akt_bode_zeichnen})
    EXPECT_FALSE(frei(k)) << k->titel();
  EXPECT_EQ(Form5->BGewichtB->titel(), "K_Betrag = 1");
  EXPECT_EQ(Form5->BGewichtP->titel(), "K_Winkel = 0.1");

  std::vector<int> dekaden;
  for (const linien_lauf& l : linien_laeufe(c5(), farbe_vordergrund, 1))
    if (l.punkte.size() == 2 && l.punkte[0].y() == 440 && l.punkte[1].y() == 310 && l.punkte[0].x() == l.punkte[1].x())
      dekaden.push_back(l.punkte[0].x());
  EXPECT_EQ(dekaden, (std::vector<int>{120, 340, 560}));
  // The data: magnitude from (120, 70) to (560, 290), phase from 0 at (120, 310) down to -90 degrees.
  const auto daten = linien_laeufe(c5(), kurven_farben[1], 3);
  ASSERT_EQ(daten.size(), 2u);
  EXPECT_EQ(daten[0].punkte.front(), QPoint(120, 70));
  EXPECT_EQ(daten[0].punkte.back(), QPoint(560, 290));
  // The phase scale is the file's bounds -180 .. 0: -90 degrees lies at 440 - 65.
  EXPECT_EQ(daten[1].punkte.front(), QPoint(120, 310));
  EXPECT_EQ(daten[1].punkte.back(), QPoint(560, 375));

  c5().linien_journal_fuehren(true);
  ASSERT_TRUE(steuer_klicken(Form5->BLineal));
  EXPECT_EQ(Form5->BLineal->titel(), "Lineale  AUS");
  EXPECT_TRUE(Form5->RG_lin->ist_sichtbar());
  EXPECT_TRUE(linien_laeufe(c5(), farbe_daten, 1).empty());  // no ruler before one is chosen
  c5().linien_journal_fuehren(true);
  ASSERT_TRUE(radio_klicken(*Form5->RG_lin, 2));
  const auto lineale = linien_laeufe(c5(), farbe_daten, 1);
  ASSERT_EQ(lineale.size(), 55u);
  for (std::size_t i = 0; i < lineale.size(); ++i) {
    const int x = 120 + int(std::lrint((int(i) - 25) / 2.0L / 2 * 440));
    EXPECT_EQ(lineale[i].punkte.front(), QPoint(x, 290)) << i;
    EXPECT_EQ(lineale[i].punkte.back(), QPoint(x - 220, 70)) << i;
  }
  EXPECT_NE(text_bei("-40dB / DEK"), nullptr);
  ASSERT_TRUE(steuer_klicken(Form5->BLineal));
  EXPECT_EQ(Form5->BLineal->titel(), "Lineale  EIN");
  EXPECT_FALSE(Form5->RG_lin->ist_sichtbar());
  schliessen();
  EXPECT_FALSE(Form5->ist_sichtbar());
}

// The magnitude weight runs 1 -> 10 -> 0 (with the warning) -> 0.01 -> 0.1 -> 1; the phase weight names itself.
TEST_F(IdentFenster, GewichteImKreis) {
  zwei_dekaden_datei(4);
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  const char* folge[] = {"K_Betrag = 10", "K_Betrag = 0", "K_Betrag = 0.01", "K_Betrag = 0.1", "K_Betrag = 1"};
  for (const char* titel : folge) {
    rekorder().leeren();
    Form5->BGewichtBClick();
    EXPECT_EQ(Form5->BGewichtB->titel(), titel);
    if (std::string(titel) == "K_Betrag = 0") {
      ASSERT_EQ(meldungs_texte().size(), 1u);
      EXPECT_EQ(meldungs_texte()[0].rfind("W I C H T I G :  BEACHTEN SIE BEI EINER ÄNDERUNG DES GEWICHTES   K_Betrag\r", 0), 0u);
      EXPECT_NE(meldungs_texte()[0].find("BLEIBEN DIE BETRAGS- ABWEICHUNGEN UNBERÜCKSICHTIGT !"), std::string::npos);
    } else {
      EXPECT_TRUE(meldungs_texte().empty());
    }
  }
  rekorder().leeren();
  Form5->BGewichtPClick();
  Form5->BGewichtPClick();
  EXPECT_EQ(Form5->BGewichtP->titel(), "K_Winkel = 10");
  Form5->BGewichtPClick();
  EXPECT_EQ(Form5->BGewichtP->titel(), "K_Winkel = 0");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("WINKEL- ABWEICHUNGEN"), std::string::npos);
  schliessen();
}

// The chain runs in its order: smoothing enables the filter, the filter enables the model entry and the
// information; the information text follows the signal.
TEST_F(IdentFenster, EsaKetteUndInformation) {
  // PT2 with D = 0.5, w0 = 1: overshoot exp(-pi·D/sqrt(1 - D²)) = 16.303 %; the equivalent PT2 has D = 0.5 and
  // Wo = 1 again (the same formulas backwards). An integrator (y = t) and a PT1 (1 - e^-t).
  const extended d = 0.5L, wd = std::sqrt(1 - d * d);
  esa_datei(5, [&](extended t) { return 1 - std::exp(-d * t) * (std::cos(wd * t) + d / wd * std::sin(wd * t)); });
  esa_datei(6, [](extended t) { return t; });
  esa_datei(7, [](extended t) { return 1 - std::exp(-t); });

  struct fall {
    int platz;
    int glaettung;
    std::string zeile;  // a line of the information text
    bool endwert_linie;
  };
  const fall faelle[] = {
      {5, 0, "*  DAS MAXIMALE ÜBERSCHWINGEN BETRÄGT    ", true},
      {6, 2, "*  DURCH EINEN  I- ANTEIL WÄCHST DAS SIGNAL   Y ( t )  LINEAR MIT DER ZEIT AN.", false},
      {7, 0, "BEI DIESEM SIGNAL OHNE BESONDERHEITEN KEINE ANGABEN", true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.platz);
    lesen(menue_pfade::ident_aus_esa, f.platz);
    ASSERT_TRUE(Form5->ist_sichtbar());
    EXPECT_TRUE(Form5->PB_ESA->ist_sichtbar());
    EXPECT_NE(text_bei("ANGEZEIGT WERDEN DIE MESSDATEN"), nullptr);
    // Before smoothing only loading and smoothing work.
    EXPECT_TRUE(frei(Form5->B_esa_daten_ein) && frei(Form5->Bglatt));
    for (knopf* k : {Form5->Bfilter, Form5->B_esa_uefkt_ein, Form5->B_akt_esa_zeichnen, Form5->B_esa_start_optim,
                     Form5->Binfo_idt, Form5->Binfo_opt, Form5->B_esa_anzeigen})
      EXPECT_FALSE(frei(k)) << k->titel();
    steuer_klicken(Form5->Bfilter);
    EXPECT_FALSE(Form5->RG_finr->ist_sichtbar());

    ASSERT_TRUE(steuer_klicken(Form5->Bglatt));
    ASSERT_TRUE(Form5->RG_glatt->ist_sichtbar());
    ASSERT_TRUE(radio_klicken(*Form5->RG_glatt, f.glaettung));
    EXPECT_FALSE(Form5->RG_glatt->ist_sichtbar());
    EXPECT_EQ(glaettungen_anzahl, 50 * f.glaettung);
    EXPECT_NE(text_bei("ANZAHL DER GLÄTTUNGEN = " + std::to_string(50 * f.glaettung)), nullptr);
    EXPECT_FALSE(frei(Form5->Bglatt));
    EXPECT_TRUE(frei(Form5->Bfilter));
    EXPECT_FALSE(frei(Form5->B_esa_uefkt_ein));

    ASSERT_TRUE(steuer_klicken(Form5->Bfilter));
    ASSERT_TRUE(radio_klicken(*Form5->RG_finr, 0));
    EXPECT_FALSE(frei(Form5->Bfilter));
    EXPECT_TRUE(frei(Form5->B_esa_uefkt_ein));
    EXPECT_TRUE(frei(Form5->Binfo_idt));
    EXPECT_EQ(text_bei("ENDWERT: ---") != nullptr, f.endwert_linie);
    // The working copy now starts at 0.
    EXPECT_EQ(ident_zustand.esa.y[1], 0.0L);

    ASSERT_TRUE(steuer_klicken(Form5->Binfo_idt));
    const text_eintrag* z = text_bei(f.zeile);
    ASSERT_NE(z, nullptr);
    if (f.platz == 5) {
      const extended ue = std::exp(-pi * d / wd) * 100;
      EXPECT_NEAR(std::strtod(z->text.substr(f.zeile.size()).c_str(), nullptr), double(ue), 0.02);
      const text_eintrag* pt2 = text_bei("   Kp = ");
      ASSERT_NE(pt2, nullptr);
      const std::string t = pt2->text;
      EXPECT_NEAR(std::strtod(t.substr(t.find("Wo = ") + 5).c_str(), nullptr), 1.0, 0.01);
      EXPECT_NEAR(std::strtod(t.substr(t.find("D = ") + 4).c_str(), nullptr), 0.5, 0.002);
    }
    if (f.platz == 7) {
      // The settled PT1 ends at the top of its range: its final-value line at y = 60, the label moved to 72.
      const text_eintrag* e = text_bei("ENDWERT: ---");
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->y, 72);
    }
    schliessen();
    EXPECT_FALSE(Form5->ist_sichtbar());
  }
}

// Refused files give one box each, Form5 is not opened for them and keeps the data it had.
TEST_F(IdentFenster, AbgelehnteDateienLassenDieDaten) {
  zwei_dekaden_datei(4);
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  schliessen();
  const Tbode_daten vorher = ident_zustand.bode;

  std::vector<std::string> gut;
  ASSERT_TRUE(textdatei_lesen(idf_dateiname(4), gut).ok());
  std::vector<std::string> kurz(gut.begin(), gut.begin() + 30);
  std::vector<std::string> fallend = gut;
  fallend[20] = gut[7].substr(0, 12) + gut[20].substr(12);
  ASSERT_TRUE(textdatei_schreiben(idf_dateiname(11), kurz).ok());
  ASSERT_TRUE(textdatei_schreiben(idf_dateiname(12), fallend).ok());
  esa_datei(13, [](extended t) { return t; });
  std::vector<std::string> ungleich;
  ASSERT_TRUE(textdatei_lesen(idt_dateiname(13), ungleich).ok());
  ungleich[100] = "+9.9999E+000" + ungleich[100].substr(12);
  ASSERT_TRUE(textdatei_schreiben(idt_dateiname(13), ungleich).ok());
  fs::create_directory(idf_dateiname(14));
  std::vector<std::string> gross = gut;
  gross[2] = std::string(70000, 'A');
  ASSERT_TRUE(textdatei_schreiben(idf_dateiname(15), gross).ok());

  struct fall {
    const char* name;
    bool bode;
    int platz;
    std::string teil;  // part of the box's text
  };
  const fall faelle[] = {
      {"abgeschnitten", true, 11, "die Datei endet vor dieser Zeile"},
      {"fallende Frequenz", true, 12, "Zeile 21: die Frequenz ist nicht größer als die der Zeile davor"},
      {"ungleiche Zeiten", false, 13, "Zeile 101: die Zeit liegt nicht im gleichen Abstand wie die übrigen"},
      {"Ordner", true, 14, "konnte nicht geöffnet werden"},
      {"zu gross", true, 15, "Bytes grösser als"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    rekorder().leeren();
    lesen(f.bode ? menue_pfade::ident_aus_bode : menue_pfade::ident_aus_esa, f.platz);
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_NE(meldungs_texte()[0].find(f.teil), std::string::npos) << meldungs_texte()[0];
    EXPECT_FALSE(Form5->ist_sichtbar());
    EXPECT_EQ(ident_zustand.bode.anzahl, vorher.anzahl);
    EXPECT_EQ(ident_zustand.bode.omega[2], vorher.omega[2]);
    EXPECT_EQ(ident_zustand.bode.betrag[51], vorher.betrag[51]);
  }
}


// The head lines (title, file name and date) of a data set loaded over another show that set alone: the band
// after slot 4 then slot 5 is the band that slot 5 leaves on a band cleared by hand.
TEST_F(IdentFenster, KopfzeilenEinesNeuenDatensatzes) {
  zwei_dekaden_datei(4);
  bode_datei(5, 51, 1, 100, [](extended l) { return -20 * l; }, [](extended l) { return -45 * l; });
  const QRect kopf(3, 3, 1010, 42);
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  leinwand& c = c5();
  c.pinsel = {Form5->farbe(), pinsel_stil::voll};
  c.stift = {Form5->farbe(), 1, stift_stil::voll};
  c.rechteck(kopf.left(), kopf.top(), kopf.right() + 1, kopf.bottom() + 1);
  lesen(menue_pfade::ident_aus_bode, 5);
  const QImage allein = c.bild().copy(kopf);
  lesen(menue_pfade::ident_aus_bode, 4);
  lesen(menue_pfade::ident_aus_bode, 5);
  EXPECT_TRUE(c.bild().copy(kopf) == allein);
  // A refresh of the panel (a field left) writes the same lines again without thickening them.
  ASSERT_TRUE(steuer_klicken(Form5->B_bode_uefkt_ein));
  eingeben_und_verlassen(*Form5->E_K, "2");
  EXPECT_TRUE(c.bild().copy(kopf) == allein);
  schliessen();
}

// A Bode file read puts its date line into the window's date field; a step file leaves the field alone.
TEST_F(IdentFenster, BodeDateiZeigtIhrDatum) {
  uhr_setzen([] { return ortszeit{2026, 4, 9, 8, 15, 0, 0}; });
  zwei_dekaden_datei(4);
  esa_datei(5, [](extended t) { return 1 - std::exp(-t); });
  const std::string datum_der_datei = ident_datum;
  uhr_setzen([] { return ortszeit{2026, 5, 1, 12, 0, 0, 0}; });
  ident_erstellung.E_datum->text_setzen("vorher");
  lesen(menue_pfade::ident_aus_esa, 5);
  EXPECT_EQ(ident_erstellung.E_datum->text(), "vorher");
  schliessen();
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(ident_erstellung.E_datum->text(), datum_der_datei);
  EXPECT_EQ(ident_datum, datum_der_datei);
  schliessen();
}

// A step file refused while the window works on smoothed and filtered data: the box, and the window goes on with
// its data and its place in the chain (smoothing and filtering stay closed, the model entry open).
TEST_F(IdentFenster, AbgelehnteEsaDateiImFensterLaesstDieKette) {
  esa_datei(7, [](extended t) { return 1 - std::exp(-t); });
  esa_datei(8, [](extended t) { return t; });
  std::vector<std::string> ungleich;
  ASSERT_TRUE(textdatei_lesen(idt_dateiname(8), ungleich).ok());
  ungleich[100] = "+9.9999E+000" + ungleich[100].substr(12);
  ASSERT_TRUE(textdatei_schreiben(idt_dateiname(8), ungleich).ok());

  lesen(menue_pfade::ident_aus_esa, 7);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.Bglatt));
  ASSERT_TRUE(radio_klicken(*f.RG_glatt, 1));
  ASSERT_TRUE(steuer_klicken(f.Bfilter));
  ASSERT_TRUE(radio_klicken(*f.RG_finr, 0));
  ASSERT_FALSE(f.Bglatt->ist_frei());
  ASSERT_FALSE(f.Bfilter->ist_frei());
  ASSERT_TRUE(steuer_klicken(f.B_esa_uefkt_ein));
  eingeben_und_verlassen(*f.E_Tpol[0], "1");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(f.B_akt_esa_zeichnen->ist_frei() && f.B_esa_start_optim->ist_frei());
  const Tesa_arbeitskopie vorher = ident_zustand.esa;

  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_esa_daten_ein));
  ereignisse_verarbeiten();
  radio_klicken(*Form3->RGDatensaetze, 8);
  steuer_klicken(Form3->B_ausfuehren);
  ereignisse_verarbeiten();
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("Zeile 101"), std::string::npos) << meldungs_texte()[0];
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_EQ(ident_zustand.esa.anzahl, vorher.anzahl);
  EXPECT_EQ(ident_zustand.esa.y[350], vorher.y[350]);
  EXPECT_FALSE(f.Bglatt->ist_frei());
  EXPECT_FALSE(f.Bfilter->ist_frei());
  EXPECT_TRUE(f.B_esa_uefkt_ein->ist_frei());
  // The model entered stays drawable and fittable, and a refresh of the header shows the data's counts.
  EXPECT_TRUE(f.B_akt_esa_zeichnen->ist_frei());
  EXPECT_TRUE(f.B_esa_start_optim->ist_frei());
  const auto zuletzt = [](const std::string& anfang) {
    std::string t;
    for (const text_eintrag& e : c5().journal())
      if (e.text.rfind(anfang, 0) == 0) t = e.text;
    return t;
  };
  ASSERT_TRUE(steuer_klicken(f.Binfo_idt));
  EXPECT_EQ(zuletzt("ANZAHL DER GLÄTTUNGEN = "), "ANZAHL DER GLÄTTUNGEN = 50");
  EXPECT_EQ(zuletzt("FILTER NUMMER = "), "FILTER NUMMER = 0");
  schliessen();
}

// The model entry: values stored as they are left, refusals keep the model and the typed text, rows beyond the
// next free one closed, the Wo of a new pair leads on to its D; the end of the entry checks the pairs first;
// the formula shows the model.
TEST_F(IdentFenster, ModellEingabePaarpruefungUndFormel) {
  zwei_dekaden_datei(4);
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  EXPECT_FALSE(f.P_Uefkt->ist_frei());
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  EXPECT_TRUE(f.P_Uefkt->ist_frei());
  EXPECT_TRUE(f.PUefkt_Bauform->ist_sichtbar());
  EXPECT_FALSE(f.PB_Bode->ist_sichtbar());
  EXPECT_EQ(f.E_K->text(), " 1.000000000E+000");
  EXPECT_EQ(f.E_Tnull[0]->text(), "  0.000");
  EXPECT_TRUE(f.E_Tnull[0]->ist_frei());
  EXPECT_FALSE(f.E_Tnull[1]->ist_frei());

  eingeben_und_verlassen(*f.E_K, "1,5");
  EXPECT_EQ(ident_modell.ident_k, 1.5L);
  EXPECT_EQ(f.E_K->text(), " 1.500000000E+000");
  rekorder().leeren();
  eingeben_und_verlassen(*f.E_K, "abc");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(meldungs_texte()[0], "Ihre Eingabe   abc\renthält unzulässige Zeichen!");
  EXPECT_EQ(ident_modell.ident_k, 1.5L);
  EXPECT_EQ(f.E_K->text(), "abc");
  EXPECT_TRUE(f.E_K->hasFocus());
  eingeben_und_verlassen(*f.E_K, "2");
  EXPECT_EQ(ident_modell.ident_k, 2.0L);

  eingeben_und_verlassen(*f.E_Tnull[0], "0.5");
  EXPECT_EQ(ident_modell.ident_anz_t_null, 1);
  EXPECT_TRUE(f.E_Tnull[1]->ist_frei());
  EXPECT_FALSE(f.E_Tnull[2]->ist_frei());
  EXPECT_EQ(f.Lns_re->text(), "REELLE  NULLSTELLEN   -->  ZEITKONSTANTEN          ANZAHL = 1");
  // In corner-frequency mode the field shows 1/T, and "  oo" where no factor is.
  ASSERT_TRUE(radio_klicken(*f.RG_T_omeg, 1));
  EXPECT_EQ(f.E_Tnull[0]->text(), " 2.000000000E+000");
  EXPECT_EQ(f.E_Tnull[1]->text(), "  oo");
  EXPECT_EQ(f.Lbau[15]->text(), " Löschen reeller Polstellen oder Nullstellen :  Wg = oo eingeben");
  ASSERT_TRUE(radio_klicken(*f.RG_T_omeg, 0));
  EXPECT_EQ(f.E_Tnull[0]->text(), " 5.000000000E-001");

  eingeben_und_verlassen(*f.E_Wonull[0], "3");
  ereignisse_verarbeiten();
  EXPECT_TRUE(f.E_Dnull[0]->hasFocus());
  EXPECT_EQ(ident_modell.ident_anz_ko_null, 0);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(meldungs_texte()[0],
            "Die Werte für   Wo   und   D   müssen immer    p a a r w e i s e    eingegeben werden.\r"
            "Bei dem   konjugiert komplexen NULLSTELLEN- PAAR NR. 1   fehlt eine der Eingaben.\r");
  EXPECT_TRUE(f.E_Wonull[0]->hasFocus());
  EXPECT_FALSE(f.B_bode_start_optim->ist_frei());
  EXPECT_FALSE(f.B_akt_bode_zeichnen->ist_frei());
  EXPECT_FALSE(f.B_bode_anzeigen->ist_sichtbar());

  eingeben_und_verlassen(*f.E_Dnull[0], "0.5");
  EXPECT_EQ(ident_modell.ident_anz_ko_null, 1);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  EXPECT_TRUE(meldungs_texte().empty());
  for (knopf* k : {f.B_bode_start_optim, f.B_akt_bode_zeichnen, f.BGewichtB, f.BGewichtP, f.B_bode_anzeigen})
    EXPECT_TRUE(k->ist_frei() && k->ist_sichtbar()) << k->titel();
  EXPECT_FALSE(f.P_Uefkt->ist_frei());

  // Entered again after a passed check: a pair whose D is set back to 0 (Wo stays, so the pair still counts) fails
  // the check, and the fit and the drawing stay closed until it passes again.
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  eingeben_und_verlassen(*f.E_Dnull[0], "0");
  EXPECT_EQ(ident_modell.ident_anz_ko_null, 1);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_FALSE(f.B_bode_start_optim->ist_frei());
  EXPECT_FALSE(f.B_akt_bode_zeichnen->ist_frei());
  eingeben_und_verlassen(*f.E_Dnull[0], "0.5");
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(f.B_bode_start_optim->ist_frei());
  EXPECT_TRUE(f.B_akt_bode_zeichnen->ist_frei());

  // 2·(1 + 0.5 s)(1 + 2·0.5·s/3 + s²/9): the factors 1/3 and 1/9; the numerator of 17 + 32 characters stands in
  // one line, the lone denominator "  1  " behind 49 div 2 - 3 = 21 blanks.
  ASSERT_TRUE(steuer_klicken(f.B_bode_anzeigen));
  EXPECT_TRUE(f.PUefkt_anzeigen->ist_sichtbar());
  EXPECT_FALSE(f.PB_Bode->ist_frei());
  EXPECT_EQ(f.Lzeile[1]->text(), "");
  EXPECT_EQ(f.Lzeile[2]->text(), "(1+s·5.0000E-001)(1+s·3.3333E-001+s²·1.1111E-001)");
  EXPECT_EQ(f.Lzeile[3]->text(), "G(s) = +2.0000E+000 " + std::string(49, '-'));
  EXPECT_EQ(f.Lzeile[4]->text(), std::string(21, ' ') + "  1  ");
  f.B_bode_beendenClick();
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form5->ist_sichtbar());
  EXPECT_EQ(ident_modell.ident_ttot, 0.0L);
  // The window closed over the display opens again with its buttons usable.
  lesen(menue_pfade::ident_aus_bode, 4);
  EXPECT_TRUE(f.PB_Bode->ist_frei() && f.B_bode_beenden->ist_frei());
  schliessen();
  EXPECT_FALSE(Form5->ist_sichtbar());
}


// A step response exists only for a model with no more zeros than poles (else it holds impulses): K·s and
// K·(1 + 0.5 s) are refused with one box by "ESA zeichnen" and by "Optimieren", which then leaves the model as it
// was; (1 + 0.5 s)/(1 + 2 s) is drawn, its response 1 - 0.75·exp(-t/2) jumping to 0.25 at t = 0.
TEST_F(IdentFenster, EsaModellOhneSprungantwort) {
  esa_datei(6, [](extended t) { return 1 - std::exp(-t); });
  struct fall {
    const char* name;
    bool d_anteil;
    const char* t_null;
    const char* t_pol;
    bool berechenbar;
  };
  const fall faelle[] = {{"D-Anteil allein", true, nullptr, nullptr, false},
                         {"eine Nullstelle", false, "0.5", nullptr, false},
                         {"Nullstelle und Pol", false, "0.5", "2", true}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(6));
    TForm5& f = *Form5;
    if (c.d_anteil) {
      ASSERT_TRUE(radio_klicken(*f.RG_DI, 1));
    }
    if (c.t_null != nullptr) eingeben_und_verlassen(*f.E_Tnull[0], c.t_null);
    if (c.t_pol != nullptr) eingeben_und_verlassen(*f.E_Tpol[0], c.t_pol);
    ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
    const Tident_modell vorher = ident_modell;

    rekorder().leeren();
    linien_journal_an journal(c5());
    ASSERT_TRUE(steuer_klicken(f.B_akt_esa_zeichnen));
    if (c.berechenbar) {
      EXPECT_TRUE(meldungs_texte().empty());
      ASSERT_EQ(linien_laeufe(c5(), kurven_farben[2], 3).size(), 1u);
      EXPECT_NEAR(double(ident_zustand.modell_esa[1]), 0.25, 1e-9);
      EXPECT_NEAR(double(ident_zustand.modell_esa[701]), 1 - 0.75 * std::exp(-15.0), 1e-9);
      schliessen();
      continue;
    }
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_EQ(meldungs_texte()[0].rfind("Mit den eingegebenen Kennwerten lässt sich die Sprungantwort", 0), 0u);
    EXPECT_TRUE(linien_laeufe(c5(), kurven_farben[2], 3).empty());
    rekorder().leeren();
    ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
    EXPECT_EQ(meldungs_texte().size(), 1u);
    EXPECT_EQ(ident_modell.ident_k, vorher.ident_k);
    EXPECT_EQ(ident_modell.ident_t_null[1], vorher.ident_t_null[1]);
    EXPECT_FALSE(f.Binfo_opt->ist_frei());
    schliessen();
  }
}

// The step-response workflow to the end: data of K 1.5 with time constants 0.5 and 2, a model entered from K 1,
// T 0.25 and 4, the model drawn over the data, the fit, its report, the formula, the end.
TEST_F(IdentFenster, EsaVonDerEingabeBisZumFit) {
  esa_datei(5, [](extended t) { return 1.5L * (1 - (2 * std::exp(-t / 2) - 0.5L * std::exp(-2 * t)) / 1.5L); });
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(5));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Tpol[0], "0.25");
  eingeben_und_verlassen(*f.E_Tpol[1], "4");
  ASSERT_EQ(ident_modell.ident_anz_t_pol, 2);
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  EXPECT_TRUE(f.B_akt_esa_zeichnen->hasFocus());
  EXPECT_FALSE(f.Binfo_opt->ist_frei());

  linien_journal_an journal(c5());
  ASSERT_TRUE(steuer_klicken(f.B_akt_esa_zeichnen));
  ASSERT_EQ(linien_laeufe(c5(), kurven_farben[2], 3).size(), 1u);
  EXPECT_EQ(linien_laeufe(c5(), kurven_farben[2], 3)[0].punkte.size(), 701u);

  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_NEAR(double(ident_modell.ident_k), 1.5, 1.5 * 0.005);
  const extended t1 = std::min(ident_modell.ident_t_pol[1], ident_modell.ident_t_pol[2]);
  const extended t2 = std::max(ident_modell.ident_t_pol[1], ident_modell.ident_t_pol[2]);
  EXPECT_NEAR(double(t1), 0.5, 0.005);
  EXPECT_NEAR(double(t2), 2.0, 0.02);
  ASSERT_NE(text_bei("WERT DER ZIELFUNKTION   AM START : "), nullptr);
  ASSERT_NE(text_bei("AKTUELLER WERT DER ZIELFUNKTION  :"), nullptr);
  EXPECT_EQ(text_bei("DIE OPTIMIERUNG WURDE MIT  ESC"), nullptr);
  EXPECT_NE(text_bei("LAUF 10 VON 10"), nullptr);
  // The search converged: no line of a search cut off at its limit, here or in the report below.
  EXPECT_FALSE(ident_zustand.fit.an_grenze);
  EXPECT_EQ(text_bei("AUFRUFGRENZE"), nullptr);
  bild_speichern(*Form5, "ident_esa_nach_fit");
  // The model field shows the fitted K.
  EXPECT_EQ(f.E_K->text(), " " + text_exponent(ident_modell.ident_k, 9));
  EXPECT_TRUE(f.Binfo_opt->ist_frei());

  ASSERT_TRUE(steuer_klicken(f.Binfo_opt));
  EXPECT_EQ(text_bei("AUFRUFGRENZE"), nullptr);
  const text_eintrag* z = text_bei("[  ");
  ASSERT_NE(z, nullptr);
  // The count of the whole click: every run's evaluations and those before and after the runs.
  EXPECT_EQ(z->text, "[  " + text_rechtsbuendig(std::to_string(ident_zustand.fit.aufrufe), 4) +
                         "  Aufrufe der Zielfunktion  ]");
  // A run evaluates at most 1 + 28·n times (n = 3: K and two time constants).
  EXPECT_LE(ident_zustand.fit.aufrufe_letzter_lauf, 1 + 28 * 3);
  EXPECT_GT(ident_zustand.fit.aufrufe, ident_zustand.fit.aufrufe_letzter_lauf);
  // The ten runs, then the simplex search from the best point with its own bound.
  EXPECT_LE(ident_zustand.fit.aufrufe_simplex, ident_simplex_hoechstens(3));
  EXPECT_LE(ident_zustand.fit.aufrufe, 2 + 10 * (1 + 28 * 3) + ident_zustand.fit.aufrufe_simplex);
  // Before the fit means the start of this click: after one fit the report's sum before equals the band's value
  // "AM START" (at 430, 480), and it belongs to the model entered (K 1, T 0.25 and 4), not to the last run.
  const auto zuletzt_bei = [](int x_ab, int y) {
    std::string t;
    for (const text_eintrag& e : c5().journal())
      if (e.y == y && e.x >= x_ab) t = e.text;
    return t;
  };
  const std::string am_start = zuletzt_bei(430, 480), vor = zuletzt_bei(100, 498);
  EXPECT_FALSE(am_start.empty());
  EXPECT_EQ(vor, am_start);
  EXPECT_EQ(ident_zustand.fit.wert_vorher, ident_wert_start);
  EXPECT_NE(ident_zustand.fit.wert_start_letzter_lauf, ident_wert_start);

  ASSERT_TRUE(steuer_klicken(f.B_esa_anzeigen));
  EXPECT_EQ(f.Lzeile[4]->text().rfind("(1+s·", 0), 0u);
  EXPECT_EQ(f.Lzeile[3]->text().rfind("G(s) = +1.", 0), 0u);
  f.B_esa_beendenClick();
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form5->ist_sichtbar());
}

// The identification plots are drawn in their own window: after the model's step response, the fit and the
// window's end the main window's focus is not in the data set's title, where a click had put it before the
// menu, and a key typed there leaves the title as it was.
TEST_F(IdentFenster, NachDenBildernIstDerFokusNichtImKopf) {
  esa_datei(5, [](extended t) { return 1 - std::exp(-t); });
  ASSERT_TRUE(steuer_klicken(Form1->E_kenn));
  ASSERT_EQ(Form1->focusWidget(), Form1->E_kenn);
  const std::string titel = Form1->E_kenn->text(), ueber = Form1->E_ueber->text();
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(5));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Tpol[0], "2");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(steuer_klicken(f.B_akt_esa_zeichnen));
  EXPECT_NE(f.focusWidget(), nullptr);
  EXPECT_TRUE(f.focusWidget() == nullptr || qobject_cast<QLineEdit*>(f.focusWidget()) == nullptr)
      << f.focusWidget()->metaObject()->className();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  EXPECT_TRUE(f.focusWidget() == nullptr || qobject_cast<QLineEdit*>(f.focusWidget()) == nullptr)
      << f.focusWidget()->metaObject()->className();
  f.B_esa_beendenClick();
  ereignisse_verarbeiten();
  ASSERT_FALSE(Form5->ist_sichtbar());
  EXPECT_NE(Form1->focusWidget(), Form1->E_kenn);
  EXPECT_NE(Form1->focusWidget(), Form1->E_ueber);
  if (Form1->isActiveWindow()) {
    taste_druecken(Qt::Key_X, "x");
    EXPECT_EQ(Form1->E_kenn->text(), titel);
    EXPECT_EQ(Form1->E_ueber->text(), ueber);
  }
}

// The Bode workflow with a fit: K 1, a pair Wo 3, D 0.4 and a dead time 0.1 over 0.01 ... 100, fitted from Wo 1.5,
// D 0.7 and a dead time 0.05; the ten runs show their progress. A queued Escape stops the next fit at its
// first question with the model it had; both weights 0 refuse the fit.
TEST_F(IdentFenster, BodeFitMitFortschrittUndEscape) {
  const auto g = [](extended l, bool betrag) {
    const extended w = 0.01L * std::pow(10.0L, 4 * l), wo = 3, d = 0.4L, ttot = 0.1L;
    const extended re = 1 - w * w / (wo * wo), im = 2 * d * w / wo;
    if (betrag) return -20 * std::log10(std::hypot(re, im));
    return -std::atan2(im, re) * 180 / pi - w * ttot * 180 / pi;
  };
  bode_datei(6, 301, 0.01L, 100, [&](extended l) { return g(l, true); }, [&](extended l) { return g(l, false); },
             -700, 0);
  lesen(menue_pfade::ident_aus_bode, 6);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  eingeben_und_verlassen(*f.E_Ttot, "0.05");
  eingeben_und_verlassen(*f.E_Wopol[0], "1.5");
  eingeben_und_verlassen(*f.E_Dpol[0], "0.7");
  ASSERT_EQ(ident_modell.ident_anz_ko_pol, 1) << ::testing::PrintToString(meldungs_texte());
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(f.B_bode_start_optim->ist_frei());

  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_bode_start_optim));
  EXPECT_TRUE(meldungs_texte().empty());
  for (int k = 1; k <= 10; ++k) EXPECT_NE(text_bei("LAUF " + std::to_string(k) + " VON 10"), nullptr) << k;
  EXPECT_NEAR(double(ident_modell.ident_wo_pol[1]), 3.0, 0.015);
  EXPECT_NEAR(double(ident_modell.ident_d_pol[1]), 0.4, 0.002);
  EXPECT_NEAR(double(ident_modell.ident_ttot), 0.1, 0.0005);
  EXPECT_NEAR(double(ident_modell.ident_k), 1.0, 0.005);
  EXPECT_NE(text_bei("WERT VOR DER LETZTEN OPTIMIERUNG :"), nullptr);
  bild_speichern(*Form5, "ident_bode_nach_fit");
  ASSERT_TRUE(steuer_klicken(f.B_bode_anzeigen));
  EXPECT_TRUE(f.PUefkt_anzeigen->ist_sichtbar());
  EXPECT_NE(f.Lzeile[3]->text().find(" · exp(- s·"), std::string::npos);

  // Escape queued before the next fit ("Anzeige schließen" fits again): it stops at once with the model it had.
  const Tident_modell vorher = ident_modell;
  QCoreApplication::postEvent(&f, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  f.BzurueckClick();
  EXPECT_FALSE(f.PUefkt_anzeigen->ist_sichtbar());
  EXPECT_TRUE(ident_zustand.fit.gestoppt);
  EXPECT_NE(text_bei("DIE OPTIMIERUNG WURDE MIT  ESC  NACH  0  VON  10  LÄUFEN  ABGEBROCHEN."), nullptr);
  EXPECT_EQ(ident_modell.ident_wo_pol[1], vorher.ident_wo_pol[1]);
  EXPECT_EQ(ident_modell.ident_ttot, vorher.ident_ttot);

  // Both weights 0: a box, no fit.
  while (f.BGewichtB->titel() != "K_Betrag = 0") f.BGewichtBClick();
  while (f.BGewichtP->titel() != "K_Winkel = 0") f.BGewichtPClick();
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_bode_start_optim));
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(meldungs_texte()[0].rfind("Die Gewichte   K_Betrag   und   K_Winkel   sind beide  0 :", 0), 0u);
  EXPECT_EQ(ident_modell.ident_wo_pol[1], vorher.ident_wo_pol[1]);
  schliessen();
}

// A fit that finds nothing better than its start keeps the start and says so, under the plot and in the
// report: Bode data of −2/(1 + 3s) with the phase from +180° (not folded), fitted from K 2, T 3 (see the core test
// IdentFitUnveraendert).
TEST_F(IdentFenster, BodeFitOhneBesseresModellBehaeltDenStart) {
  bode_datei(7, 201, 0.01L, 10, [](extended l) { return 20 * std::log10(2.0L) - 10 * std::log10(1 + 9e-4L * std::pow(10.0L, 6 * l)); },
             [](extended l) { return 180 - std::atan(0.03L * std::pow(10.0L, 3 * l)) * 180 / pi; }, -90, 180);
  lesen(menue_pfade::ident_aus_bode, 7);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  eingeben_und_verlassen(*f.E_K, "2");
  eingeben_und_verlassen(*f.E_Tpol[0], "3");
  ASSERT_EQ(ident_modell.ident_anz_t_pol, 1) << ::testing::PrintToString(meldungs_texte());
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_bode_start_optim));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(ident_zustand.fit.start_behalten);
  EXPECT_EQ(ident_modell.ident_k, 2);
  EXPECT_EQ(ident_modell.ident_t_pol[1], 3);
  const std::string text = "KEIN BESSERES MODELL GEFUNDEN :  STARTMODELL BLEIBT";
  EXPECT_NE(text_bei(text), nullptr);
  EXPECT_EQ(text_bei("AUFRUFGRENZE"), nullptr);
  const std::size_t ab = c5().journal().size();
  f.Binfo_optClick();
  const auto& j = c5().journal();
  const auto z = std::find_if(j.begin() + static_cast<std::ptrdiff_t>(std::min(ab, j.size())), j.end(),
                              [&](const text_eintrag& e) { return e.text == text; });
  ASSERT_NE(z, j.end());
  // Inside the band, right of the deviations' line.
  EXPECT_LE(z->x + c5().text_breite(text), 618);
  schliessen();
}

// Step data of 2/(1 + 3s) fitted with four lags, two pole pairs and a dead time, factors too many, which the
// search drives toward 0: it ends converged, at the rounding of the file's five digits, and shows no line of
// a search cut off at its limit (the simplex alone ran to its 6000 evaluations and said so).
// The report of a search that did end at its limit says so at the band's foot.
TEST_F(IdentFenster, EsaFitKonvergiertStattAnDerAufrufgrenze) {
  const std::string grenze = "AUFRUFGRENZE ERREICHT :  NICHT KONVERGIERT";
  // The line as drawn since the journal held ab entries (since it was cleared, when it holds fewer), or none.
  const auto zeile_seit = [&](std::size_t ab) -> const text_eintrag* {
    const auto& j = c5().journal();
    for (std::size_t i = j.size() < ab ? 0 : ab; i < j.size(); ++i)
      if (j[i].text == grenze) return &j[i];
    return nullptr;
  };
  esa_datei(7, [](extended t) { return 2 * (1 - std::exp(-t / 3)); });
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(7));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Ttot, "0.1");
  eingeben_und_verlassen(*f.E_Tpol[0], "1");
  eingeben_und_verlassen(*f.E_Tpol[1], "0.5");
  eingeben_und_verlassen(*f.E_Tpol[2], "0.3");
  eingeben_und_verlassen(*f.E_Tpol[3], "0.2");
  eingeben_und_verlassen(*f.E_Wopol[0], "2");
  eingeben_und_verlassen(*f.E_Dpol[0], "0.7");
  eingeben_und_verlassen(*f.E_Wopol[1], "4");
  eingeben_und_verlassen(*f.E_Dpol[1], "0.5");
  ASSERT_EQ(ident_modell.ident_anz_t_pol, 4) << ::testing::PrintToString(meldungs_texte());
  ASSERT_EQ(ident_modell.ident_anz_ko_pol, 2) << ::testing::PrintToString(meldungs_texte());
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  rekorder().leeren();
  std::size_t ab = c5().journal().size();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(ident_zustand.fit.an_grenze);
  EXPECT_EQ(zeile_seit(ab), nullptr);
  // At most the plant's own value on the file's five digits: 701 points, each off by at most 5e-5 of 2.
  EXPECT_LT(ident_zustand.fit.wert_nachher, 701 * 1e-4L * 1e-4L);
  ident_zustand.fit.an_grenze = true;
  ab = c5().journal().size();
  ASSERT_TRUE(steuer_klicken(f.Binfo_opt));
  const text_eintrag* bericht = zeile_seit(ab);
  ASSERT_NE(bericht, nullptr);
  EXPECT_EQ(bericht->y, 570);
  EXPECT_LE(bericht->x + c5().text_breite(grenze), 618);
  schliessen();
}

// Noisy step data (a deterministic noise of a tenth of the final value, no smoothing, no filter): the fit ends
// with finite values and at most one box; the report shows the last run's count.
TEST_F(IdentFenster, VerrauschteEsaDaten) {
  unsigned zustand = 12345;
  esa_datei(8, [&](extended t) {
    zustand = zustand * 1103515245u + 12345u;
    const extended r = extended((zustand >> 8) & 0xFFFF) / 65535 - 0.5L;
    return 1 - std::exp(-t) + 0.1L * r;
  });
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(8));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Tpol[0], "3");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  EXPECT_LE(meldungs_texte().size(), 1u);
  EXPECT_TRUE(std::isfinite(ident_modell.ident_k) && std::isfinite(ident_modell.ident_t_pol[1]));
  EXPECT_TRUE(std::isfinite(ident_zustand.fit.wert_nachher));
  for (const text_eintrag& e : c5().journal()) EXPECT_EQ(e.text.find("???"), std::string::npos) << e.text;
  ASSERT_TRUE(steuer_klicken(f.Binfo_opt)) << ::testing::PrintToString(meldungs_texte()) << f.Binfo_opt->ist_frei();
  EXPECT_NE(text_bei("[  " + text_rechtsbuendig(std::to_string(ident_zustand.fit.aufrufe), 4)), nullptr);
  schliessen();
}


// The largest Bode model (four real factors and four pairs above and below, a dead time: 26 slots) on 301
// frequencies: the ten runs each show their progress, and the result stays finite.
TEST_F(IdentFenster, GroesstesBodeModellZeigtZehnLaeufe) {
  bode_datei(6, 301, 0.01L, 100, [](extended l) { return -20 * l; }, [](extended l) { return -60 * l; }, -180, 0);
  lesen(menue_pfade::ident_aus_bode, 6);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  Tident_modell& m = ident_modell;
  m.ident_anz_t_null = m.ident_anz_ko_null = m.ident_anz_t_pol = m.ident_anz_ko_pol = 4;
  for (int i = 1; i <= 4; ++i) {
    m.ident_t_null[i] = 0.1L * i;
    m.ident_t_pol[i] = 0.2L * i;
    m.ident_wo_null[i] = m.ident_wo_pol[i] = 0.5L + i;
    m.ident_d_null[i] = 0.3L;
    m.ident_d_pol[i] = 0.6L;
  }
  m.ident_ttot = 0.01L;
  uefkt_kennwerte_anzeigen();
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_EQ(uefkt_in_vektor(m).anzahl, 26);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_bode_start_optim));
  EXPECT_LE(meldungs_texte().size(), 1u);
  for (int k = 1; k <= 10; ++k) EXPECT_NE(text_bei("LAUF " + std::to_string(k) + " VON 10"), nullptr) << k;
  EXPECT_EQ(ident_zustand.fit.laeufe, 10);
  EXPECT_TRUE(std::isfinite(ident_zustand.fit.wert_nachher));
  EXPECT_LE(ident_zustand.fit.wert_nachher, ident_zustand.fit.wert_vorher);
  schliessen();
}


// "Bode-Diagr. zeichnen" with phase bounds -180 and 180 folds the model phase into them: K/(s·(1 + s + s²)) at
// ω = 100 has the phase -90 - (180 - atan(100/9999)·180/π) = -269.427°, drawn as +90.573°, at
// y = 440 - round((90.573 + 180)/360·130) = 342.
TEST_F(IdentFenster, ModellUeberDenDatenMitGefalteterPhase) {
  bode_datei(4, 51, 0.01L, 100, [](extended l) { return -40 * l; }, [](extended l) { return 170 - 340 * l; }, -180, 180);
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  ASSERT_TRUE(radio_klicken(*f.RG_DI, 2));
  EXPECT_TRUE(ident_modell.ident_mit_i && !ident_modell.ident_mit_d);
  eingeben_und_verlassen(*f.E_Wopol[0], "1");
  eingeben_und_verlassen(*f.E_Dpol[0], "0.5");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  linien_journal_an journal(c5());
  ASSERT_TRUE(steuer_klicken(f.B_akt_bode_zeichnen));
  const extended erwartet = -90 - (180 - std::atan(100.0L / 9999) * 180 / pi) + 360;
  EXPECT_NEAR(double(ident_zustand.modell_winkel[51]), double(erwartet), 1e-3);
  const auto modell = linien_laeufe(c5(), kurven_farben[2], 3);
  ASSERT_EQ(modell.size(), 2u);
  EXPECT_EQ(modell[1].punkte.back(), QPoint(560, 342));
  // The magnitude at ω = 100: -20·log10(100·|1 - 10⁴ + 100j|) = -119.999 dB.
  EXPECT_NEAR(double(ident_zustand.modell_betrag[51]), double(-20 * std::log10(100 * std::hypot(9999.0L, 100.0L))), 1e-6);
  schliessen();
}

// The smoothing and filter choices open over the window's dark ground: their captions and items must stand out
// from it (drawn as the window shows them, right of the buttons the item texts leave pixels far from the ground
// inside the frame's right edge).
TEST_F(IdentFenster, GlaettungsUndFilterwahlSindLesbar) {
  esa_datei(9, [](extended t) { return 1 - std::exp(-t / 2); });
  lesen(menue_pfade::ident_aus_esa, 9);
  TForm5& f = *Form5;
  const auto lesbar = [&f](radiogruppe& g) {
    const QImage bild = f.grab(g.geometry()).toImage();
    const QColor grund = bild.pixelColor(bild.width() - 4, bild.height() / 2);
    long hell = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 30; x < bild.width(); ++x) {
        const QColor c = bild.pixelColor(x, y);
        if (std::abs(c.lightness() - grund.lightness()) > 100) ++hell;
      }
    return hell;
  };
  ASSERT_TRUE(steuer_klicken(f.Bglatt));
  ASSERT_TRUE(f.RG_glatt->ist_sichtbar());
  EXPECT_GT(lesbar(*f.RG_glatt), 200);
  ASSERT_TRUE(radio_klicken(*f.RG_glatt, 0));
  ASSERT_TRUE(steuer_klicken(f.Bfilter));
  ASSERT_TRUE(f.RG_finr->ist_sichtbar());
  EXPECT_GT(lesbar(*f.RG_finr), 200);
  ASSERT_TRUE(radio_klicken(*f.RG_finr, 0));
  schliessen();
}

}  // namespace

namespace {

// The loop's ranges and counts, which the identification must leave as the student set them.
struct Tkreis_bereiche {
  extended w_min, w_max, t_min, t_max;
  std::int32_t n_frequenz, n_zeit;
  bool operator==(const Tkreis_bereiche&) const = default;
};
void PrintTo(const Tkreis_bereiche& b, std::ostream* os) {
  *os << "omega " << double(b.w_min) << " .. " << double(b.w_max) << ", t " << double(b.t_min) << " .. "
      << double(b.t_max) << ", Punkte " << b.n_frequenz << " / " << b.n_zeit;
}
Tkreis_bereiche kreis_bereiche() {
  return {omega_min, omega_max, zeit_min, zeit_max, anzahl_frequenzpunkte, anzahl_zeitpunkte};
}

}  // namespace

// Files the identification readers accept whose ranges the data-set file would refuse (below 10^-9, less than a
// decade, the point fields' extremes) and an ordinary one: read into Form5, drawn, the model drawn over them,
// left. The loop keeps its ranges and counts, saves to a slot and to ZADOV_XX.DAT, and reads back equal.
TEST_F(IdentFenster, IdentifikationLaesstDieBereicheDesKreises) {
  const Tkreis_bereiche vorher = kreis_bereiche();
  const std::vector<std::string> zeilen_vorher = datensatz_zeilen();
  const struct {
    const char* name;
    long n;
    extended w1, wn;
  } bode_faelle[] = {
      {"1E-10 ... 1E+2", 61, 1e-10L, 1e2L},
      {"1 ... 2 rad/s", 51, 1, 2},
      {"1E-999 ... 9.9999E+999", 51, 1e-999L, 9.9999e999L},
      {"1E-2 ... 1E+2", 51, 1e-2L, 1e2L},
  };
  int platz = 20;
  for (const auto& f : bode_faelle) {
    SCOPED_TRACE(f.name);
    bode_datei(++platz, f.n, f.w1, f.wn, [](extended l) { return -20 * l; }, [](extended l) { return -90 * l; });
    anzahl_frequenzpunkte = vorher.n_frequenz;
    lesen(menue_pfade::ident_aus_bode, platz);
    ASSERT_TRUE(Form5->ist_sichtbar());
    ASSERT_EQ(ident_zustand.bode.anzahl, f.n);
    ASSERT_TRUE(steuer_klicken(Form5->B_bode_uefkt_ein));
    ASSERT_TRUE(steuer_klicken(Form5->BEin_beenden));
    ASSERT_TRUE(steuer_klicken(Form5->B_akt_bode_zeichnen));
    schliessen();
    EXPECT_EQ(kreis_bereiche(), vorher);
  }
  // Step data at 701 points from 0 to 30, filtered (the filter shortens the working copy), the model drawn.
  esa_datei(++platz, [](extended t) { return 1 - std::exp(-t); });
  anzahl_zeitpunkte = vorher.n_zeit;
  lesen(menue_pfade::ident_aus_esa, platz);
  ASSERT_TRUE(Form5->ist_sichtbar());
  TForm5& f = *Form5;
  ASSERT_TRUE(steuer_klicken(f.Bglatt));
  ASSERT_TRUE(radio_klicken(*f.RG_glatt, 0));
  ASSERT_TRUE(steuer_klicken(f.Bfilter));
  ASSERT_TRUE(radio_klicken(*f.RG_finr, 5));
  ASSERT_LT(ident_zustand.esa.anzahl, 701);
  ASSERT_TRUE(steuer_klicken(f.B_esa_uefkt_ein));
  eingeben_und_verlassen(*f.E_Tpol[0], "1");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(steuer_klicken(f.B_akt_esa_zeichnen));
  schliessen();
  EXPECT_EQ(kreis_bereiche(), vorher);

  rekorder().leeren();
  datensatz_speichern(7);
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(datensatz_letzte_rechnung_schreiben());
  EXPECT_TRUE(meldungs_texte().empty());
  for (const std::string& name : {datensatz_dateiname(7), datensatz_dateiname(99)}) {
    SCOPED_TRACE(name);
    std::vector<std::string> zeilen;
    ASSERT_TRUE(textdatei_lesen(name, zeilen).ok());
    std::string fehler;
    ASSERT_TRUE(datensatz_pruefen(zeilen, fehler)) << fehler;
    EXPECT_EQ(kreis_bereiche(), vorher);
    // Line 4 is the date stamp of the save.
    std::vector<std::string> jetzt = datensatz_zeilen(), frueher = zeilen_vorher;
    jetzt[3] = frueher[3] = "";
    EXPECT_EQ(jetzt, frueher);
  }
}

// Enter and Tab go down each group of the model entry, and a click into the next row, closed while the row before
// is being typed in, moves the focus there: "0.5 ⏎ 5 ⏎" in the real poles gives two real poles and no pair;
// typing 0.5 into pole 1 and clicking straight into pole 2 keeps the 0.5 in pole 1.
TEST_F(IdentFenster, ModellfelderGehenJedeGruppeHinunter) {
  zwei_dekaden_datei(4);
  const auto tippen = [](const std::string& t) {
    for (const char c : t) taste_druecken(c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), std::string(1, c));
    ereignisse_verarbeiten();
  };
  TForm5& f = *Form5;
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  eintippen(f.E_Tpol[0], "0.5");
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  EXPECT_TRUE(f.E_Tpol[1]->hasFocus());
  tippen("5");
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  EXPECT_EQ(ident_modell.ident_anz_t_pol, 2);
  EXPECT_EQ(ident_modell.ident_t_pol[1], 0.5L);
  EXPECT_EQ(ident_modell.ident_t_pol[2], 5.0L);
  EXPECT_EQ(ident_modell.ident_anz_ko_pol, 0);
  EXPECT_EQ(ident_modell.ident_wo_pol[1], 0.0L);
  // Tab from a real zero goes to the next real zero, from a pair's Wo to its D, from the last real pole to the
  // first pole pair.
  const struct {
    eingabefeld* von;
    eingabefeld* nach;
  } schritte[] = {{f.E_Tnull[0], f.E_Tnull[1]}, {f.E_Tnull[3], f.E_Wonull[0]}, {f.E_Wonull[0], f.E_Dnull[0]},
                  {f.E_Dnull[0], f.E_Wonull[1]}, {f.E_Dnull[3], f.E_Tpol[0]}, {f.E_Tpol[3], f.E_Wopol[0]},
                  {f.E_K, f.E_Ttot}, {f.E_Ttot, f.E_Tnull[0]}};
  for (std::size_t i = 0; i < std::size(schritte); ++i) {
    QWidget* w = schritte[i].von->nextInFocusChain();
    while (w != schritte[i].von && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    EXPECT_EQ(w, schritte[i].nach) << i;
  }
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  EXPECT_TRUE(meldungs_texte().empty());
  schliessen();

  // The click: pole 2 is closed until pole 1 has been left.
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  eintippen(f.E_Tpol[0], "0.5");
  ASSERT_FALSE(f.E_Tpol[1]->ist_frei());
  steuer_klicken(f.E_Tpol[1]);
  EXPECT_TRUE(f.E_Tpol[1]->hasFocus());
  tippen("5");
  taste_druecken(Qt::Key_Tab);
  ereignisse_verarbeiten();
  EXPECT_EQ(ident_modell.ident_anz_t_pol, 2);
  EXPECT_EQ(ident_modell.ident_t_pol[1], 0.5L);
  EXPECT_EQ(ident_modell.ident_t_pol[2], 5.0L);
  EXPECT_TRUE(meldungs_texte().empty());
  schliessen();
}

// Tab goes where Enter goes: the row that opens only once the field before it is accepted is the next stop, so
// "0.5 Tab 5 Tab 2 Tab" fills three consecutive rows; a refused value keeps the focus in its field, selected.
TEST_F(IdentFenster, TabFuelltDieFolgendenZeilen) {
  zwei_dekaden_datei(4);
  ASSERT_EQ(eingabe_mit_zeitkonstanten, 1);
  TForm5& f = *Form5;
  Tident_modell& m = ident_modell;
  struct Tschritt {
    const char* text;
    eingabefeld* fokus_danach;
  };
  struct Terwartet {
    const extended* wert;
    extended soll;
  };
  const struct {
    const char* name;
    eingabefeld* start;
    std::vector<Tschritt> schritte;
    std::vector<Terwartet> werte;
  } faelle[] = {
      {"reelle Pole", f.E_Tpol[0], {{"0.5", f.E_Tpol[1]}, {"5", f.E_Tpol[2]}, {"2", f.E_Tpol[3]}},
       {{&m.ident_t_pol[1], 0.5L}, {&m.ident_t_pol[2], 5}, {&m.ident_t_pol[3], 2}, {&m.ident_wo_pol[1], 0}}},
      {"reelle Nullstellen", f.E_Tnull[0], {{"0.5", f.E_Tnull[1]}, {"5", f.E_Tnull[2]}, {"2", f.E_Tnull[3]}},
       {{&m.ident_t_null[1], 0.5L}, {&m.ident_t_null[2], 5}, {&m.ident_t_null[3], 2}, {&m.ident_wo_null[1], 0}}},
      {"Nullstellen-Paare", f.E_Wonull[0],
       {{"2", f.E_Dnull[0]}, {"0.5", f.E_Wonull[1]}, {"3", f.E_Dnull[1]}, {"0.7", f.E_Wonull[2]}},
       {{&m.ident_wo_null[1], 2}, {&m.ident_d_null[1], 0.5L}, {&m.ident_wo_null[2], 3}, {&m.ident_d_null[2], 0.7L}}},
      {"Pol-Paare, D abgewiesen", f.E_Wopol[0],
       {{"2", f.E_Dpol[0]}, {"1.5", f.E_Dpol[0]}, {"0.5", f.E_Wopol[1]}, {"3", f.E_Dpol[1]}, {"0.7", f.E_Wopol[2]}},
       {{&m.ident_wo_pol[1], 2}, {&m.ident_d_pol[1], 0.5L}, {&m.ident_wo_pol[2], 3}, {&m.ident_d_pol[2], 0.7L}}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    lesen(menue_pfade::ident_aus_bode, 4);
    ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
    ASSERT_TRUE(steuer_klicken(fall.start));
    ASSERT_TRUE(fall.start->hasFocus());
    for (const Tschritt& s : fall.schritte) {
      SCOPED_TRACE(s.text);
      const bool abgewiesen = s.fokus_danach == QApplication::focusWidget();
      tippen(s.text);
      taste_druecken(Qt::Key_Tab);
      ereignisse_verarbeiten();
      EXPECT_TRUE(s.fokus_danach->hasFocus());
      EXPECT_EQ(meldungs_texte().empty(), !abgewiesen);
      if (abgewiesen) {
        // The refused text stays selected: the next key replaces it.
        EXPECT_EQ(s.fokus_danach->selectedText().toStdString(), s.text);
        rekorder().eintraege.clear();
      }
    }
    for (const Terwartet& w : fall.werte) EXPECT_EQ(*w.wert, w.soll);
    ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
    EXPECT_TRUE(meldungs_texte().empty());
    schliessen();
  }
}

// In entry mode the labels of the model fields and the caption of the end button stand out from their ground:
// pixels near the foreground colour in the label, caption pixels far from the button's face.
TEST_F(IdentFenster, EingabeBeschriftungenSindLesbar) {
  zwei_dekaden_datei(4);
  TForm5& f = *Form5;
  lesen(menue_pfade::ident_aus_bode, 4);
  const auto pixel_der_farbe = [](QWidget* w, QRgb farbe) {
    const QImage b = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
      const QColor p(b.pixel(x, y)), v(farbe);
      n += std::abs(p.red() - v.red()) + std::abs(p.green() - v.green()) + std::abs(p.blue() - v.blue()) < 120;
    }
    return n;
  };
  for (bool offen : {false, true}) {
    SCOPED_TRACE(offen ? "Eingabe offen" : "Eingabe zu");
    if (offen) {
      ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
    }
    for (beschriftung* l : {f.L_K_Ttot, f.L_tp[0], f.Lzko[0], f.Lps_re})
      EXPECT_GT(pixel_der_farbe(l, farbe_vordergrund), 10) << l->text();
  }
  // The caption: pixels far from the button's face.
  const QImage b = f.BEin_beenden->grab().toImage();
  const QColor grund(b.pixel(b.width() / 2, 3));
  int schrift = 0;
  for (int y = 4; y < b.height() - 4; ++y)
    for (int x = 4; x < b.width() - 4; ++x) {
      const QColor p(b.pixel(x, y));
      schrift += std::abs(p.red() - grund.red()) + std::abs(p.green() - grund.green()) + std::abs(p.blue() - grund.blue()) > 200;
    }
  EXPECT_GT(schrift, 30);
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  schliessen();
}

// A phase of 0 ... -2000 degrees (a dead time) gets the Bode diagram's step for its span, 180 degrees, doubled to
// 360 so that at most 8 lines fit: lines at 0, -360, ..., -1800 at y = 440 - round((φ + 2000)/2000·130), by hand
// 310, 333, 357, 380, 404, 427, each with its label.
TEST_F(IdentFenster, PhasengitterNachDerSpanne) {
  bode_datei(4, 51, 1, 100, [](extended l) { return -40 * l; }, [](extended l) { return -2000 * l; }, -2000, 0);
  linien_journal_an journal(c5());
  lesen(menue_pfade::ident_aus_bode, 4);
  ASSERT_TRUE(Form5->ist_sichtbar());
  std::vector<int> linien;
  for (const linien_lauf& l : linien_laeufe(c5(), farbe_vordergrund, 1))
    if (l.punkte.size() == 2 && l.punkte[0].x() == 120 && l.punkte[1].x() == 563 && l.punkte[0].y() == l.punkte[1].y() &&
        l.punkte[0].y() >= 310 && l.punkte[0].y() <= 440)
      linien.push_back(l.punkte[0].y());
  EXPECT_EQ(linien, (std::vector<int>{427, 404, 380, 357, 333, 310}));
  for (const auto& [text, y] : std::vector<std::pair<std::string, int>>{{"-1800 °", 422}, {"-360 °", 328}, {"0 °", 305}}) {
    const text_eintrag* e = text_bei(text);
    ASSERT_NE(e, nullptr) << text;
    EXPECT_EQ(e->x, 569);
    EXPECT_EQ(e->y, y);
  }
  schliessen();
}

// Step data that are 0 everywhere: after a fit the model's response (a residue of the search, far below the unit
// step of the input) is drawn flat at 0 and both bounds of the value axis read 0.
TEST_F(IdentFenster, NulldatenBleibenNachDemFitFlach) {
  esa_datei(5, [](extended) { return 0; });
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(5));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Tpol[0], "1");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  linien_journal_an journal(c5());
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  const auto modell = linien_laeufe(c5(), kurven_farben[2], 3);
  ASSERT_EQ(modell.size(), 1u);
  extended groesste = 0;
  for (long k = 1; k <= ident_zustand.esa.anzahl; ++k) groesste = std::max(groesste, std::fabs(ident_zustand.modell_esa[k]));
  EXPECT_LT(groesste, 1e-9L);
  for (const QPoint& p : modell[0].punkte) EXPECT_EQ(p.y(), modell[0].punkte.front().y());
  std::string unten, oben;
  for (const text_eintrag& e : c5().journal()) {
    if (e.x == 25 && e.y == 423) unten = e.text;
    if (e.x == 25 && e.y == 53) oben = e.text;
  }
  EXPECT_EQ(unten, text_exponent(0, 5));
  EXPECT_EQ(oben, text_exponent(0, 5));
  schliessen();
}

// The step fit fits the data's start level with the model. Data 0.1 + 1.5/((1 + 2s)(1 + 0.5s)) fitted with one
// lag leave a sum of squares well above 0: the model as the formula shows it (K, T and the level, five digits
// each), evaluated afresh as c + K·(1 − e^(−t/T)) at the data, gives the value the band shows (the rounding of
// parameters at the optimum changes it in the second order only), and "ESA zeichnen" draws the row the fit drew.
TEST_F(IdentFenster, FormelUndBildZeigenDasModellDesFits) {
  esa_datei(5, [](extended t) { return 0.1L + 1.5L * (1 - (2 * std::exp(-t / 2) - 0.5L * std::exp(-2 * t)) / 1.5L); });
  ASSERT_NO_FATAL_FAILURE(esa_zur_modelleingabe(5));
  TForm5& f = *Form5;
  eingeben_und_verlassen(*f.E_Tpol[0], "2");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  ASSERT_TRUE(meldungs_texte().empty());
  const auto zahl = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::strtold(t.c_str(), nullptr);
  };
  std::string gezeigt;
  for (const text_eintrag& e : c5().journal())
    if (e.y == 540 && e.x >= 430) gezeigt = e.text;
  ASSERT_FALSE(gezeigt.empty());
  const extended wert = zahl(gezeigt);
  EXPECT_GT(wert, 1e-3L);

  const Tkurven_zeile nach_fit = ident_zustand.modell_esa;
  ASSERT_TRUE(steuer_klicken(f.B_akt_esa_zeichnen));
  for (long k = 1; k <= ident_zustand.esa.anzahl; ++k) ASSERT_EQ(ident_zustand.modell_esa[k], nach_fit[k]) << k;

  ASSERT_TRUE(steuer_klicken(f.B_esa_anzeigen));
  // "G(s) = +K ----- + c" and "(1+s·T)".
  const std::string g = f.Lzeile[3]->text(), n = f.Lzeile[4]->text();
  ASSERT_EQ(g.rfind("G(s) = +", 0), 0u) << g;
  const extended k_gezeigt = zahl(g.substr(8));
  const std::size_t bar_ende = g.find_first_not_of('-', g.find("---"));
  ASSERT_NE(bar_ende, std::string::npos) << g;
  const std::string rest = g.substr(bar_ende);
  ASSERT_TRUE(rest.rfind(" + ", 0) == 0 || rest.rfind(" - ", 0) == 0) << g;
  const extended c_gezeigt = (rest[1] == '-' ? -1 : 1) * zahl(rest.substr(3));
  ASSERT_EQ(n.rfind("(1+s·", 0), 0u) << n;
  const extended t_gezeigt = zahl(n.substr(std::string("(1+s·").size()));
  extended summe = 0;
  for (long k = 1; k <= ident_zustand.esa.anzahl; ++k) {
    const extended d = c_gezeigt + k_gezeigt * (1 - std::exp(-ident_zustand.esa.t[k] / t_gezeigt)) - ident_zustand.esa.y[k];
    summe += d * d;
  }
  EXPECT_NEAR(static_cast<double>(summe), static_cast<double>(wert), 1e-4 * static_cast<double>(wert))
      << g << " | " << n;
  f.B_esa_beendenClick();
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form5->ist_sichtbar());
}
