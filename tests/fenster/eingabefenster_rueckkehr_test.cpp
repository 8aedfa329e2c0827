// The return from the input window and from the views: the menu bar as the plot had it, no selected header
// text, Escape as cancel, the window's canvas over its whole client area and its running title clock.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::string Z = "ZEITVERHALTEN";
const std::string F = "EINGESCHWUNGENER ZUSTAND";

// The caption and the visibility of every item of the menu bar, the nested ones included.
std::vector<std::string> sichtbare_punkte() {
  std::vector<std::string> r;
  std::function<void(menue_eintrag&, const std::string&)> sammeln = [&](menue_eintrag& m, const std::string& pfad) {
    const std::string name = pfad + "/" + m.titel();
    r.push_back(name + (m.ist_sichtbar() ? " sichtbar" : " verborgen") + (m.ist_frei() ? " frei" : " gesperrt"));
    for (int i = 0; i < m.anzahl(); ++i) sammeln(m.punkt(i), name);
  };
  hauptmenue& h = Form1->menue();
  for (int i = 0; i < h.anzahl(); ++i) sammeln(h.punkt(i), "");
  return r;
}

// The items whose state differs between two such lists ("" when they are equal), for a readable failure.
std::string unterschied(const std::vector<std::string>& ist, const std::vector<std::string>& soll) {
  std::string r;
  for (std::size_t i = 0; i < std::max(ist.size(), soll.size()); ++i) {
    const std::string a = i < ist.size() ? ist[i] : "-", b = i < soll.size() ? soll[i] : "-";
    if (a != b) r += a + " statt " + b + "\n";
  }
  return r;
}

struct ansicht_fall {
  const char* name;
  std::vector<std::string> menue;
  Tbyte bild_art;
};

const ansicht_fall ansichten[] = {
    {"Sprungantwort", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, 1},
    {"Bode", {B, F, "BODE-DIAGRAMM"}, 2},
    {"Ortskurve", {B, F, "ORTSKURVE"}, 3},
    {"Nichols", {B, F, "NICHOLS-DIAGRAMM"}, 4},
};

struct knopf_fall {
  const char* name;
  knopf* TForm1::*seitenknopf;
  bool nur_frequenz;
  panel* TForm4::*offen;
  knopf* TForm4::*bestaetigen_zeit;
  knopf* TForm4::*bestaetigen_frequenz;
  knopf* TForm4::*abbrechen_zeit;
  knopf* TForm4::*abbrechen_frequenz;
};

const knopf_fall knoepfe[] = {
    {"X-Achse", &TForm1::BXachse, false, nullptr, &TForm4::Bzeitende, &TForm4::Bfreqende, &TForm4::Bzeitabbr,
     &TForm4::Bfreqabbr},
    {"Y-Achse1", &TForm1::BYachse1, false, &TForm4::Pyachse1ein, &TForm4::Byachse1ende, &TForm4::Byachse1ende,
     &TForm4::Byachse1abbr, &TForm4::Byachse1abbr},
    {"Y-Achse2", &TForm1::BYachse2, true, &TForm4::Pyachse1ein, nullptr, &TForm4::Byachse1ende, nullptr,
     &TForm4::Byachse1abbr},
    {"Rechenbereich", &TForm1::BYachse1, false, &TForm4::Pyachse1ein, &TForm4::Bbildfuell, &TForm4::Bbildfuell,
     nullptr, nullptr},
    {"VarPar", &TForm1::BVarpar, false, &TForm4::Pvarpar, &TForm4::Bvarende, &TForm4::Bvarende, &TForm4::Bvarabbr,
     &TForm4::Bvarabbr},
};

class eingabefenster_rueckkehr : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    // PI b controller in front of a PT1, its gain Kr varied: every view has a family and the BVarpar button.
    block_mit_vorgaben_setzen(6, 5);
    block_mit_vorgaben_setzen(7, 13, {1, 1});
    blockschaltbild_zeichnen();
  }
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->verbergen();
    grafik_beenden();
    zeit_y_benutzer = 0;
    bode_grad_benutzer = bode_db_benutzer = 0;
    nichols_grad_benutzer = nichols_db_benutzer = 0;
    ortskurve_re_benutzer = ortskurve_im_benutzer = 0;
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  static void variieren() {
    var_block = 6;
    var_parameter = 1;
    var_werte = {0.5L, 1, 2, 4};
  }
  // Neither header field shows a selection, and typing on the screen changes neither.
  static void kopf_unberuehrt(const std::string& wo) {
    EXPECT_FALSE(Form1->E_kenn->hasSelectedText()) << wo;
    EXPECT_FALSE(Form1->E_ueber->hasSelectedText()) << wo;
    EXPECT_FALSE(Form1->E_kenn->hasFocus()) << wo;
    EXPECT_FALSE(Form1->E_ueber->hasFocus()) << wo;
  }
};

TEST_F(eingabefenster_rueckkehr, JederSeitenknopfLaesstDieMenueleisteDesBildes) {
  variieren();
  for (const ansicht_fall& a : ansichten)
    for (const knopf_fall& k : knoepfe)
      for (bool bestaetigen : {true, false}) {
        const bool zeit = a.bild_art == 1;
        if (k.nur_frequenz && zeit) continue;
        knopf* TForm4::*ende = bestaetigen ? (zeit ? k.bestaetigen_zeit : k.bestaetigen_frequenz)
                                           : (zeit ? k.abbrechen_zeit : k.abbrechen_frequenz);
        if (!ende) continue;
        const std::string fall = std::string(a.name) + " " + k.name + (bestaetigen ? " bestätigt" : " abgebrochen");
        ASSERT_TRUE(menue_waehlen(*Form1, {a.menue[0], a.menue[1], a.menue[2]})) << fall;
        ereignisse_verarbeiten();
        ASSERT_EQ(bild_art, a.bild_art) << fall;
        const std::vector<std::string> im_bild = sichtbare_punkte();
        ASSERT_TRUE(steuer_klicken(Form1->*k.seitenknopf)) << fall;
        ASSERT_TRUE(Form4->ist_sichtbar()) << fall;
        if (k.offen) {
          ASSERT_TRUE((Form4->*k.offen)->ist_sichtbar()) << fall;
        }
        ASSERT_TRUE(steuer_klicken(Form4->*ende)) << fall;
        ereignisse_verarbeiten();
        EXPECT_FALSE(Form4->ist_sichtbar()) << fall;
        EXPECT_EQ(bild_art, a.bild_art) << fall;
        EXPECT_EQ(unterschied(sichtbare_punkte(), im_bild), "") << fall;
        // Over a plot the block diagram's option items are out of reach: the unit switch cannot change the
        // meaning of the drawn axis.
        for (menue_eintrag* m : {Form1->einheiten, Form1->wok_kreuz, Form1->mehrere_daten, Form1->bode_f_achse})
          EXPECT_FALSE(m->ist_sichtbar()) << fall << " " << m->hinweis();
        EXPECT_FALSE(Form1->bode_f_achse->punkt(1).ausloesen()) << fall;
        EXPECT_EQ(frequenz_in_hz, 0) << fall;
        kopf_unberuehrt(fall);
        ASSERT_TRUE(steuer_klicken(Form1->BBlockbild)) << fall;
        kopf_unberuehrt(fall + ", Blockschaltbild");
      }
}

TEST_F(eingabefenster_rueckkehr, SignalpanelsZeichnenMitDerMenueleisteDerZeitansicht) {
  ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
  const std::vector<std::string> zeitbild = sichtbare_punkte();
  ASSERT_TRUE(steuer_klicken(Form1->BBlockbild));
  const std::vector<std::string> blockbild = sichtbare_punkte();
  ASSERT_NE(zeitbild, blockbild);

  struct fall {
    const char* menue;
    knopf* TForm4::*knopf_;
    Tbyte bild_art;
    bool wie_zeitbild;
  };
  const fall faelle[] = {
      {"ANTWORT AUF SINUS- SIGNAL", &TForm4::Bsinusende, 1, true},
      {"ANTWORT AUF SINUS- SIGNAL", &TForm4::Bsinusabbr, 0, false},
      {"ANTWORT AUF ALLGEMEINES SIGNAL", &TForm4::Ballgende, 1, true},
      {"ANTWORT AUF ALLGEMEINES SIGNAL", &TForm4::Ballgabbr, 0, false},
  };
  for (const fall& c : faelle) {
    const std::string name = std::string(c.menue) + (c.wie_zeitbild ? " bestätigt" : " abgebrochen");
    ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, c.menue})) << name;
    ASSERT_TRUE(Form4->ist_sichtbar()) << name;
    if (c.knopf_ == &TForm4::Ballgende) {
      // E(s) = 1 / (s + 2)
      eingeben_und_verlassen(*Form4->E_n1, "1");
      eingeben_und_verlassen(*Form4->E_n0, "2");
    }
    ASSERT_TRUE(steuer_klicken(Form4->*c.knopf_)) << name;
    ereignisse_verarbeiten();
    EXPECT_FALSE(Form4->ist_sichtbar()) << name;
    EXPECT_EQ(bild_art, c.bild_art) << name;
    EXPECT_EQ(unterschied(sichtbare_punkte(), c.wie_zeitbild ? zeitbild : blockbild), "") << name;
    kopf_unberuehrt(name);
    if (bild_art != 0) {
      ASSERT_TRUE(steuer_klicken(Form1->BBlockbild)) << name;
    }
  }
}

TEST_F(eingabefenster_rueckkehr, KeineAnsichtWaehltDenTitelAus) {
  // The views and pages that hide the focused side button or the header edits, and the way back from each.
  struct fall {
    const char* name;
    std::function<void()> hin;
  };
  const fall faelle[] = {
      {"Sprungantwort", [] { ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"})); }},
      {"Bode", [] { ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "BODE-DIAGRAMM"})); }},
      {"Ortskurve", [] { ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "ORTSKURVE"})); }},
      {"Nichols", [] { ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "NICHOLS-DIAGRAMM"})); }},
      {"Übertragungsfunktion",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "BODE-DIAGRAMM"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
       }},
      {"Teilfunktionen",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
       }},
      // The pages and windows of the block diagram, each left by its own way back.
      {"Liste der Blocktypen",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {"  PROGRAMM    ", "LISTE DER BLOCKTTYPEN ANZEIGEN"}));
         ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
       }},
      {"Blockdaten",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {"  DATENSATZ    ", "AKTUELLE BLOCKDATEN ANZEIGEN"}));
         ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
       }},
      {"Konfiguration",
       [] {
         ASSERT_TRUE(menue_waehlen(*Form1, {"  PROGRAMM    ", "KONFIGURIEREN"}));
         ASSERT_TRUE(steuer_klicken(Form1->B_konfigakt));
       }},
      {"Blockparameter",
       [] {
         ASSERT_TRUE(leinwand_klicken(*Form1, 575, 350));
         ASSERT_TRUE(Form2->ist_sichtbar());
         ASSERT_TRUE(steuer_klicken(Form2->B_Ende));
       }},
  };
  for (const fall& c : faelle) {
    c.hin();
    ereignisse_verarbeiten();
    kopf_unberuehrt(std::string(c.name) + ", Bild");
    // A plot is left by the status bar (a page over it) and the block-diagram button.
    if (bild_art != 0) {
      if (textseite_aktiv) {
        steuer_klicken(Form1->StatusBar1);
        ereignisse_verarbeiten();
        kopf_unberuehrt(std::string(c.name) + ", zurück zum Bild");
      }
      ASSERT_TRUE(steuer_klicken(Form1->BBlockbild)) << c.name;
      ereignisse_verarbeiten();
      kopf_unberuehrt(std::string(c.name) + ", Blockschaltbild");
    }
    ASSERT_EQ(bild_art, 0) << c.name;
    // A key typed on the block diagram reaches no field.
    const std::string titel = Form1->E_kenn->text();
    taste_druecken(Qt::Key_X, "x");
    EXPECT_EQ(Form1->E_kenn->text(), titel) << c.name;
  }
}

TEST_F(eingabefenster_rueckkehr, EscapeBrichtJedesPanelAbWieDasSchliessfeld) {
  variieren();
  struct fall {
    const char* name;
    std::vector<std::string> menue;
    knopf* TForm1::*seitenknopf;  // nullptr: the menu item opens the panel
    panel* TForm4::*offen;
    eingabefeld* TForm4::*feld;
    std::function<bool()> unveraendert;
  };
  const fall faelle[] = {
      {"Zeitbereich", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, &TForm1::BXachse, &TForm4::Pzeitein,
       &TForm4::E_tmax, [] { return zeit_max == 30; }},
      {"Frequenzbereich", {B, F, "BODE-DIAGRAMM"}, &TForm1::BXachse, &TForm4::Pfreqein, &TForm4::E_nfreq,
       [] { return anzahl_frequenzpunkte == 701; }},
      {"Wertebereich", {B, F, "BODE-DIAGRAMM"}, &TForm1::BYachse2, &TForm4::Pyachse1ein, &TForm4::E_maxy1,
       [] { return bode_db_benutzer == 0; }},
      {"Variabler Parameter", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, &TForm1::BVarpar, &TForm4::Pvarpar,
       &TForm4::E_var1, [] { return var_werte[1] == 0.5L; }},
      {"Sinus", {B, Z, "ANTWORT AUF SINUS- SIGNAL"}, nullptr, &TForm4::Psinusein, &TForm4::E_ampl,
       [] { return sinus_amplitude == 1; }},
      {"Allgemeines Signal", {B, Z, "ANTWORT AUF ALLGEMEINES SIGNAL"}, nullptr, &TForm4::Pallgein, &TForm4::E_z2,
       [] { return allg_signal_zaehler[2] == 0; }},
  };
  for (const fall& c : faelle) {
    ASSERT_TRUE(menue_waehlen(*Form1, {c.menue[0], c.menue[1], c.menue[2]})) << c.name;
    const Tbyte ansicht = Tbyte(bild_art);
    if (c.seitenknopf) {
      ASSERT_TRUE(steuer_klicken(Form1->*c.seitenknopf)) << c.name;
    }
    ASSERT_TRUE((Form4->*c.offen)->ist_sichtbar()) << c.name;
    // A value accepted in a field, then Escape: the panel's opening values come back, as after the close button.
    eingeben_und_verlassen(*(Form4->*c.feld), "7");
    rekorder().leeren();
    (Form4->*c.feld)->setFocus();
    taste_druecken(Qt::Key_Escape);
    ereignisse_verarbeiten();
    EXPECT_FALSE(Form4->ist_sichtbar()) << c.name;
    EXPECT_TRUE(c.unveraendert()) << c.name;
    EXPECT_TRUE(meldungs_texte().empty()) << c.name;
    // A panel over a plot redraws it; the signal panels return to the block diagram.
    EXPECT_EQ(bild_art, c.seitenknopf ? ansicht : 0) << c.name;
    if (bild_art != 0) {
      ASSERT_TRUE(steuer_klicken(Form1->BBlockbild)) << c.name;
    }
  }
}

TEST_F(eingabefenster_rueckkehr, LeinwandDecktDieKlientflaecheUndDieUhrLaeuft) {
  farben_setzen();
  ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
  ASSERT_TRUE(steuer_klicken(Form1->BXachse));
  TForm4& f = *Form4;
  ASSERT_TRUE(f.ist_sichtbar());
  EXPECT_EQ(f.klient_breite(), 1016);
  EXPECT_EQ(f.klient_hoehe(), 640);
  EXPECT_EQ(f.zeichenflaeche().bild().width(), 1016);
  EXPECT_EQ(f.zeichenflaeche().bild().height(), 640);
  // Every pixel of the client area outside the panel shows the window colour, the bottom rows included.
  const QImage bild = f.flaeche()->grab().toImage();
  ASSERT_EQ(bild.height(), 640);
  const QRgb fenster = 0xFF000000u | f.farbe();
  for (int y : {0, 100, 600, 621, 622, 630, 639})
    for (int x : {0, 100, 1015})
      EXPECT_EQ(bild.pixel(x, y), fenster) << "Zeile " << y << ", Spalte " << x;

  // The title clock runs while the window is shown, with the main window's text.
  uhr_setzen([] { return ortszeit{2026, 12, 15, 9, 8, 7, 0}; });
  f.Timer4.ausloesen();
  EXPECT_EQ(f.titel(), Form1->titel());
  EXPECT_NE(f.titel().find("09:08:07"), std::string::npos) << f.titel();
  uhr_setzen([] { return ortszeit{2026, 12, 15, 9, 8, 8, 0}; });
  f.Timer4.ausloesen();
  EXPECT_NE(f.titel().find("09:08:08"), std::string::npos) << f.titel();
  EXPECT_TRUE(f.Timer4.ist_an());
  EXPECT_EQ(f.Timer4.intervall(), 1000);
  steuer_klicken(f.Bzeitabbr);
}

}  // namespace
}  // namespace zadov::test
