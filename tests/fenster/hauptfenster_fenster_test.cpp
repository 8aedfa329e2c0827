// The main window: start, screen and dpi boxes, layout on activation, title clock, ending, redraw on return.
#include <filesystem>

#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionFrame>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/U4_Eingaben.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz.h"
#include "identifikation/U5_Identifikation.h"
#include "reglerentwurf/Ueinreg.h"
#include "stabilitaet/U6_Stabil.h"
#include "plattform/Zufall.h"
#include "plattform/qt/Meldungsfenster.h"
#include "stabilitaet/Upolnull.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov::test {
namespace {

const std::string text_aufloesung =
    "Die Darstellungen des Programms  Z A D O V\rerfordern eine Display-Auflösung von\r\r"
    "  >>  1024 pixel * 768 pixel  <<\r\rBei Windows XP ist die Anzeige \"Windows-klassisch\" zu wählen.\r\r"
    "Diese Einstellungen können Sie in der Systemsteuerung vornehmen.";
const std::string text_dpi =
    "Für einen optimalen Betrieb des Programms  Z A D O V\rist die folgende Einstellung für die Anzeige "
    "erforderlich:\r\r  >  Systemschrift   k l e i n   ( 96 dpi ) <\r\rBei Windows XP ist die Anzeige "
    "\"Windows-klassisch\" zu wählen.\r\rDiese Einstellungen können Sie in der Systemsteuerung vornehmen.";
const std::string frage_beenden = "\rPROGRAMM     ZADOV    BEENDEN ?\r";
const char* const datei_letzte = "ZADOV_XX.DAT";

ortszeit test_zeit() { return {2024, 3, 7, 14, 5, 33, 0}; }

class fenster_test_haupt : public hauptfenster_test {};

TEST_F(fenster_test_haupt, StartMitDerVorgabeSchleife) {
  const programm_start& s = programm_einmal_starten();
  // A 1280 x 1024 screen at 96 dpi and no configuration file in the working directory: the box of the
  // missing file, then the information box.
  ASSERT_EQ(s.meldungen.size(), 2u);
  EXPECT_EQ(s.meldungen[0], "Die Datei mit dem Namen  ZADOV.CON  konnte nicht geöffnet werden !\r\r");
  EXPECT_EQ(s.meldungen[1], zadov_information);
  EXPECT_EQ(s.bild_art_nach_start, 0);
  EXPECT_EQ(s.zeit_max_nach_start, 30);  // the overview window's creation overrides the default 50
  EXPECT_EQ(s.titel_nach_start, zadov_banner);
  EXPECT_NE(std::string(zadov_information).find("15.02"), std::string::npos);
  EXPECT_NE(std::string(zadov_information).find("06.09.15"), std::string::npos);
  EXPECT_EQ(uebersicht_epsilon, 0.01L);
  EXPECT_EQ(Form1->klient_breite(), 1020);
  EXPECT_EQ(Form1->klient_hoehe(), 700);
  EXPECT_TRUE(Form1->Timer1.ist_an());
  EXPECT_EQ(Form1->Timer1.intervall(), 1000);
  EXPECT_EQ(Form1->menue().anzahl(), 10);
  EXPECT_EQ(Form1->E_kenn->text(), "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG");
  // The default loop on the screen: open, W to X, every block of type "E I N S".
  EXPECT_EQ(texte("O F F E N").size(), 1u);
  // The two single blocks and the three rows, each name indented clear of its box's frame.
  EXPECT_EQ(texte("  E I N S").size(), 14u);
  EXPECT_EQ(texte("EINGANG").size(), 1u);
  EXPECT_TRUE(Form1->ist_aktiv());
  // All seven windows exist; only the main window is shown.
  const formular* weitere[] = {Form2, Form3, Form4, Form5, Form6, Form7};
  for (const formular* w : weitere) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->ist_sichtbar());
  }
}

TEST_F(fenster_test_haupt, BildschirmUndDpiMeldungen) {
  struct fall {
    int breite, hoehe, dpi;
    std::vector<std::string> meldungen;
  };
  const fall faelle[] = {
      {1280, 1024, 96, {zadov_information}},
      {800, 600, 96, {text_aufloesung, zadov_information}},
      {1280, 1024, 120, {text_dpi, zadov_information}},
      {800, 600, 120, {text_aufloesung, text_dpi, zadov_information}},
      {1024, 767, 96, {text_aufloesung, zadov_information}},
  };
  for (const fall& f : faelle) {
    rekorder().leeren();
    bildschirm_vorgeben(f.breite, f.hoehe, f.dpi);
    Form1->oncreate();
    EXPECT_EQ(meldungs_texte(), f.meldungen) << f.breite << "x" << f.hoehe << " " << f.dpi;
    for (const auto& e : rekorder().eintraege) EXPECT_EQ(e.art, meldung_art::information);
  }
}

TEST_F(fenster_test_haupt, LageBeiDerAktivierung) {
  struct fall {
    int breite, hoehe, links, oben;
  };
  // Left = (width - 1024) div 2, Top = (height - 740 - 28) div 2, truncating toward zero.
  for (const fall f : {fall{800, 600, -112, -84}, fall{1280, 1024, 128, 128}, fall{1025, 769, 0, 0}}) {
    bildschirm_vorgeben(f.breite, f.hoehe, 96);
    Form1->Aktiv();
    EXPECT_EQ(Form1->pos().x(), f.links) << f.breite;
    EXPECT_EQ(Form1->pos().y(), f.oben) << f.hoehe;
    EXPECT_EQ(Form1->klient_breite(), 1020);
    EXPECT_EQ(Form1->klient_hoehe(), 700);
  }
  EXPECT_EQ(Form1->Pdaten_ueber->geometry(), QRect(0, 1, 1020, 48));
  EXPECT_EQ(Form1->Punten->geometry(), QRect(0, 650, 1020, 25));
  EXPECT_EQ(Form1->E_kenn->geometry().topLeft(), QPoint(440, 2));
  EXPECT_EQ(RG_hide->pos(), QPoint(900, 510));
  EXPECT_TRUE(RG_hide->isHidden());
  EXPECT_TRUE(Form1->PMonteCarlo->isHidden());
  EXPECT_EQ(Form1->StatusBar1->height(), 19);
  EXPECT_EQ(Form1->StatusBar1->geometry().bottom(), Form1->flaeche()->height() - 1);
}

TEST_F(fenster_test_haupt, TitelUhrUndDatumsstempel) {
  uhr_setzen(test_zeit);
  Form1->Timer1.ausloesen();
  EXPECT_EQ(Form1->titel(), std::string(zadov_banner) + "    07.03.24    14:05:33 UHR");
  EXPECT_EQ(titel_datum, "07.03.24");
  EXPECT_EQ(titel_uhrzeit, "14:05:33");
  // The creation stamps the loop and seeds the generator from the clock.
  Form1->oncreate();
  EXPECT_EQ(datum_text, " 07.03.24_14:05");
  EXPECT_EQ(Form1->E_datum->text(), " 07.03.24_14:05");
  EXPECT_EQ(Form1->titel(), zadov_banner);
  const extended erste = zufall();
  Form1->oncreate();
  EXPECT_EQ(zufall(), erste);
}

// Dark pixels (grey level below 64) of the window's picture in the rectangle [x1, x2) x [y1, y2).
int dunkle_pixel(const QImage& bild, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += qGray(bild.pixel(x, y)) < 64 ? 1 : 0;
  return n;
}

// A return to the window in the normal scheme, whose drawing colour is white: the menu captions on their
// light bar and the text on the yellow status bar stay dark; the header edits show their texts whole.
TEST_F(fenster_test_haupt, NachDerRueckkehrLesbar) {
  Form1->Aktiv();
  ereignisse_verarbeiten();
  ASSERT_EQ(farbe_vordergrund, 0xFFFFFFu);
  const QImage bild = Form1->grab().toImage();
  const int m = Form1->menue_hoehe();
  EXPECT_GT(dunkle_pixel(bild, 0, 0, 600, m), 50) << "menu captions";
  EXPECT_GT(dunkle_pixel(bild, 0, m + 682, 900, m + 699), 50) << "status bar text";

  struct kopf_fall {
    eingabefeld* feld;
    std::string text;
  };
  const kopf_fall faelle[] = {{Form1->E_datum, " 07.03.24_14:05"},
                              {Form1->E_kenn, "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG"},
                              {Form1->E_ueber, std::string(86, 'W')}};
  for (const kopf_fall& f : faelle) {
    QStyleOptionFrame opt;
    opt.initFrom(f.feld);
    const int rahmen = f.feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, f.feld);
    // Inside its frame a line edit keeps 2 pixels free on either side.
    EXPECT_LE(QFontMetrics(f.feld->font()).horizontalAdvance(QString::fromStdString(f.text)),
              f.feld->width() - 2 * rahmen - 4)
        << f.text;
  }
  bild_speichern(*Form1, "hauptfenster_rueckkehr");
}

// The first showing, before any scheme was set (drawing colour 0, the window's default colour), lays out the
// controls in the colours of the scheme in force, as every later activation does.
TEST_F(fenster_test_haupt, ErsteAktivierungInDenFarbenDesSchemas) {
  TForm1& f = *Form1;
  farbe_vordergrund = 0;
  f.farbe_setzen(0xF0F0F0);
  f.Aktiv();
  const auto text_farbe = [](QWidget* w) { return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu; };
  // Normal scheme: white text, black window.
  EXPECT_EQ(text_farbe(Lueber), 0xFFFFFFu);
  EXPECT_EQ(text_farbe(RG_regler_wahl), 0xFFFFFFu);
  EXPECT_EQ(text_farbe(RG_hide), 0xFFFFFFu);
  EXPECT_EQ(E_reg_eingabe->palette().color(QPalette::Base).rgb() & 0xFFFFFFu, 0x000000u);
  EXPECT_EQ(E_reg_eingabe->palette().color(QPalette::Text).rgb() & 0xFFFFFFu, 0xFFFFFFu);
}

// Both ways of ending: the menu item and the window's close button.
class ende_test : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    std::filesystem::remove(datei_letzte);
  }
  void TearDown() override {
    std::filesystem::remove(datei_letzte);
    hauptfenster_test::TearDown();
  }
  void beenden(bool ueber_menue) {
    if (ueber_menue)
      menue_waehlen(*Form1, menue_pfade::beenden);
    else
      Form1->close();
    ereignisse_verarbeiten();
  }
};

TEST_F(ende_test, NeinAendertNichts) {
  for (bool ueber_menue : {true, false}) {
    rekorder().leeren();
    rekorder().antworten({meldung_antwort::nein});
    kreis_geschlossen = 1;
    eingang_nr = 2;
    bild_art = 2;  // "BEENDEN" does not leave the plot first
    canvas().loeschen();
    canvas().text(400, 300, "PLOT");
    const Tbloecke vorher = block_daten;
    beenden(ueber_menue);
    EXPECT_EQ(bild_art, 2);
    EXPECT_EQ(texte("PLOT").size(), 1u);
    ASSERT_EQ(rekorder().eintraege.size(), 1u) << ueber_menue;
    EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
    EXPECT_EQ(rekorder().eintraege[0].text, frage_beenden);
    EXPECT_TRUE(Form1->ist_sichtbar());
    EXPECT_FALSE(std::filesystem::exists(datei_letzte));
    EXPECT_EQ(kreis_geschlossen, 1);
    EXPECT_EQ(eingang_nr, 2);
    EXPECT_TRUE(block_daten == vorher);
  }
}

TEST_F(ende_test, JaSchreibtDenLetztenDatensatzUndSchliesst) {
  for (bool ueber_menue : {true, false}) {
    std::filesystem::remove(datei_letzte);
    if (!Form1->ist_sichtbar()) Form1->zeigen();
    rekorder().leeren();
    rekorder().antworten({meldung_antwort::ja});
    beenden(ueber_menue);
    ASSERT_EQ(rekorder().eintraege.size(), 1u) << ueber_menue;  // asked once, also when the window closes
    EXPECT_EQ(rekorder().eintraege[0].text, frage_beenden);
    EXPECT_TRUE(std::filesystem::exists(datei_letzte)) << ueber_menue;
    EXPECT_FALSE(Form1->ist_sichtbar()) << ueber_menue;
  }
}

TEST_F(ende_test, NichtGeschriebenerDatensatzFragtUndLaesstBleiben) {
  // The temporary file cannot be made where a folder stands: ZADOV_XX.DAT cannot be written.
  const std::string temp = std::string(datei_letzte) + ".tmp";
  std::filesystem::create_directory(temp);
  for (bool ueber_menue : {true, false}) {
    rekorder().leeren();
    rekorder().antworten({meldung_antwort::ja, meldung_antwort::nein});
    beenden(ueber_menue);
    ASSERT_EQ(rekorder().eintraege.size(), 2u) << ueber_menue;
    const auto& box = rekorder().eintraege[1];
    EXPECT_EQ(box.art, meldung_art::frage);
    EXPECT_EQ(box.vorgabe, meldung_antwort::nein);
    EXPECT_EQ(box.text.rfind("Die Datei mit dem Namen  ZADOV_XX.DAT  konnte nicht angelegt werden !", 0), 0u) << box.text;
    EXPECT_TRUE(box.text.ends_with("\r\rSOLL DAS PROGRAMM TROTZDEM BEENDET WERDEN ?")) << box.text;
    EXPECT_TRUE(Form1->ist_sichtbar()) << ueber_menue;
  }
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja, meldung_antwort::ja});
  beenden(true);
  EXPECT_FALSE(Form1->ist_sichtbar());
  EXPECT_FALSE(std::filesystem::exists(datei_letzte));
  std::filesystem::remove(temp);
}

TEST_F(fenster_test_haupt, InformationAusDemMenue) {
  bild_art = 3;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::information));
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::information);
  EXPECT_EQ(rekorder().eintraege[0].text, zadov_information);
  EXPECT_EQ(bild_art, 3);  // no leave
}

TEST_F(fenster_test_haupt, RueckkehrZeichnetBlockbildEinmalMeldungNicht) {
  int aktivierungen = 0;
  const auto aktiv = Form1->bei_aktivierung;
  Form1->bei_aktivierung = [&] {
    ++aktivierungen;
    aktiv();
  };
  auto plot_vortaeuschen = [] {
    bild_art = 1;
    canvas().text(400, 300, "PLOT");
  };

  plot_vortaeuschen();
  Form2->zeigen();
  ereignisse_verarbeiten();
  Form2->verbergen();
  ereignisse_verarbeiten();
  EXPECT_EQ(aktivierungen, 1);
  EXPECT_TRUE(texte("PLOT").empty());
  EXPECT_EQ(texte("O F F E N").size(), 1u);

  // A real information box over a plot: the plot stays, no activation.
  plot_vortaeuschen();
  qt_meldungs_dienst dialoge;
  meldungs_dienst_setzen(&dialoge);
  gesehener_dialog gesehen;
  dialog_spaeter_beantworten("OK", &gesehen);
  meldung_information("Hinweis über dem Plot");
  ereignisse_verarbeiten();
  meldungs_dienst_setzen(&rekorder());
  EXPECT_TRUE(gesehen.gefunden);
  EXPECT_EQ(aktivierungen, 1);
  EXPECT_EQ(texte("PLOT").size(), 1u);
  EXPECT_EQ(bild_art, 1);
  Form1->bei_aktivierung = aktiv;
}

}  // namespace
}  // namespace zadov::test
