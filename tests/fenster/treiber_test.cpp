// The test driver on a demo window: menu, canvas clicks, typing with the entry check, a scripted box, a PNG.
#include <QFileInfo>
#include <QImage>
#include <cstdlib>

#include <gtest/gtest.h>

#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"
#include "tests/fenster/Testtreiber.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov {
namespace {

// A small window in the manner of the program's: menu, header panel with an edit, button, radio group,
// a status bar at the bottom and a canvas that marks every click.
struct demo_formular {
  formular form{500, 300};
  panel kopf{form.flaeche()};
  beschriftung hinweis{&kopf, "WERT  >"};
  eingabefeld wert{&kopf};
  knopf uebernehmen{&kopf, "ÜBERNEHMEN"};
  radiogruppe art{form.flaeche(), "ART"};
  statusleiste status{form.flaeche()};
  double zahl = 0;

  demo_formular() {
    form.titel_setzen("DEMO");
    form.farbe_setzen(0xFFFFFF);
    kopf.platzieren(0, 0, 500, 40);
    kopf.farbe_setzen(0xC0C0C0);
    hinweis.position_setzen(10, 12);
    wert.platzieren(80, 8, 120, 22);
    wert.schrift_setzen({"Letter Gothic", schrift_abstand::fest, 0x000000, -13, false});
    uebernehmen.platzieren(220, 7, 120, 25);
    art.platzieren(360, 60, 130, 90);
    art.eintraege_setzen({"SPRUNG", "IMPULS", "RAMPE"});
    status.am_unteren_rand(19);
    status.felder_setzen({480});
    status.text_setzen(0, "KLICKEN SIE IN DIE ZEICHNUNG");
    wert.beim_verlassen = [this] {
      char* ende = nullptr;
      const std::string t = wert.text();
      zahl = std::strtod(t.c_str(), &ende);
      if (!t.empty() && *ende != '\0') {
        meldung_fehler("Ihre Eingabe   " + t + "\r" + "enthält unzulässige Zeichen!");
        return false;
      }
      return true;
    };
    uebernehmen.bei_klick = [this] {
      if (!meldung_frage("WERT  " + wert.text() + "  ÜBERNEHMEN ?", false)) return;
      leinwand& lw = form.zeichenflaeche();
      lw.schrift = {"Arial", schrift_abstand::variabel, 0x0000FF, -12, false};
      lw.pinsel.stil = pinsel_stil::leer;
      lw.text(20, 60, "ÜBERNOMMEN: " + wert.text());
    };
    form.menue().hinzufuegen("DATEI").hinzufuegen("RAHMEN ZEICHNEN", [this] {
      leinwand& lw = form.zeichenflaeche();
      lw.stift = {0x000000, 1, stift_stil::voll, stift_modus::kopieren};
      lw.pinsel = {0xFFFF00, pinsel_stil::voll};
      lw.rechteck(20, 100, 320, 250);
      lw.stift.stil = stift_stil::punktiert;
      lw.bewegen(20, 175);
      lw.linie(320, 175);
    });
    form.bei_maus_druck = [this](maus_taste, int x, int y) {
      leinwand& lw = form.zeichenflaeche();
      lw.stift = {0xFF0000, 1, stift_stil::voll, stift_modus::kopieren};
      for (int d : {-2, -1, 1, 2}) {
        lw.bewegen(x + d, y - 6); lw.linie(x + d, y + 7);
        lw.bewegen(x - 6, y + d); lw.linie(x + 7, y + d);
      }
    };
  }
};

class Treiber : public test::fenster_test {};

TEST_F(Treiber, DemoformularBedienenUndAlsBildSpeichern) {
  demo_formular d;
  d.form.zeigen();
  test::ereignisse_verarbeiten();
  ASSERT_TRUE(test::menue_waehlen(d.form, {"DATEI", "RAHMEN ZEICHNEN"}));
  EXPECT_FALSE(test::menue_waehlen(d.form, {"DATEI", "FEHLT"}));
  test::leinwand_klicken(d.form, 170, 140);
  EXPECT_EQ(d.form.zeichenflaeche().pixel(168, 140), 0xFF0000);
  EXPECT_EQ(d.form.zeichenflaeche().pixel(170, 140), 0xFFFF00);  // the open middle of the cross

  // A wrong entry is refused with the box and keeps the focus; the button's click is lost.
  test::eintippen(&d.wert, "2,5x");
  test::steuer_klicken(&d.uebernehmen);
  EXPECT_EQ(meldungs_texte(), (std::vector<std::string>{"Ihre Eingabe   2,5x\renthält unzulässige Zeichen!"}));
  EXPECT_TRUE(test::zustand(&d.wert).fokus);

  // A good one passes; the question is answered "Ja" from the script and the canvas says so.
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  test::eingeben_und_verlassen(d.wert, "2.5");
  EXPECT_DOUBLE_EQ(d.zahl, 2.5);
  test::steuer_klicken(&d.uebernehmen);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  EXPECT_EQ(rekorder().eintraege[0].text, "WERT  2.5  ÜBERNEHMEN ?");
  EXPECT_EQ(rekorder().eintraege[0].vorgabe, meldung_antwort::nein);
  ASSERT_FALSE(d.form.zeichenflaeche().journal().empty());
  EXPECT_EQ(d.form.zeichenflaeche().journal().back().text, "ÜBERNOMMEN: 2.5");

  test::radio_klicken(d.art, 1);
  EXPECT_EQ(test::zustand(&d.art).text, "IMPULS");
  EXPECT_EQ(test::zustand(&d.status).text, "KLICKEN SIE IN DIE ZEICHNUNG");

  const std::string pfad = test::bild_speichern(d.form, "demo_formular");
  const QImage bild(QString::fromStdString(pfad));
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(bild.size(), QSize(500, 300 + d.form.menue_hoehe()));
  // Canvas pixel (x, y) lies at (x, y + menu height) in the picture.
  EXPECT_EQ(bild.pixel(168, 140 + d.form.menue_hoehe()) & 0xFFFFFFu, 0xFF0000u);
}

// The main window's frame of controls in its real sizes: menu, header panel with fixed-pitch edits, lower
// button strip, status bar at the bottom, text and lines on a black canvas.
TEST_F(Treiber, HauptfensterGeruestInEchterGroesse) {
  formular form(1020, 700);
  namespace mp = test::menue_pfade;
  for (const std::string& t : {mp::programm, mp::datensatz, mp::berechnung, mp::optimierung, mp::umrechnungen,
                               std::string("   ")})
    form.menue().hinzufuegen(t).hinzufuegen("EINTRAG");
  form.farbe_setzen(0x000000);
  const schrift_daten gotisch{"Letter Gothic", schrift_abstand::fest, 0xFFFF00, -13, false};
  panel kopf(form.flaeche());
  kopf.platzieren(0, 1, 1020, 48);
  kopf.farbe_setzen(0x404040);
  beschriftung l2(&kopf, "BEZEICHNUNG DES AKTUELLEN DATENSATZES  > ");
  l2.schriftfarbe_setzen(0xFFFF00);
  l2.position_setzen(150, 6);
  eingabefeld kenn(&kopf, "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG");
  kenn.platzieren(440, 2, 330, 21);
  kenn.schrift_setzen(gotisch);
  kenn.farbe_setzen(0x000000);
  eingabefeld datum(&kopf, " 07.03.24_14:05");
  datum.platzieren(775, 2, 115, 21);
  datum.schrift_setzen(gotisch);
  datum.farbe_setzen(0x000000);
  datum.nur_lesen(true);
  panel unten(form.flaeche());
  unten.platzieren(0, 650, 1020, 25);
  unten.farbe_setzen(0x404040);
  knopf invertieren(&unten, "ANZEIGE INVERTIEREN");
  invertieren.platzieren(10, 2, 160, 21);
  statusleiste status(form.flaeche());
  status.am_unteren_rand(19);
  status.felder_setzen({980});
  status.schrift_setzen({"Arial", schrift_abstand::fest, 0xFFFF00, -13, false});
  status.farbe_setzen(0x800000);
  status.text_setzen(0, "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM ROTEN RECHTECK");
  form.zeigen();
  test::ereignisse_verarbeiten();
  leinwand& lw = form.zeichenflaeche();
  lw.schrift = {"Arial", schrift_abstand::variabel, 0x00FF00, -12, false};
  lw.pinsel.stil = pinsel_stil::leer;
  lw.text(40, 438, "REGELKREIS");
  lw.text(40, 458, "Z U");
  lw.stift = {0xFFFFFF, 1, stift_stil::punktiert, stift_modus::kopieren};
  lw.rechteck(30, 420, 211, 491);
  lw.stift.stil = stift_stil::voll;
  lw.stift.farbe = 0xFF0000;
  lw.bewegen(211, 455);
  lw.linie(600, 455);
  lw.pinsel = {0xFF0000, pinsel_stil::senkrecht};
  lw.stift.farbe = 0xFF0000;
  lw.rechteck(600, 400, 800, 510);
  EXPECT_EQ(form.size(), QSize(1020, 700 + form.menue_hoehe()));
  EXPECT_EQ(status.geometry(), QRect(0, 681, 1020, 19));
  test::bild_speichern(form, "hauptfenster_geruest");
}

}  // namespace
}  // namespace zadov
