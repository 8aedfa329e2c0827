// The form base: activation rules, message boxes, key preview, mouse on the canvas, close requests, services.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <stdexcept>

#include <gtest/gtest.h>

#include "plattform/qt/Dienste.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Meldungsfenster.h"
#include "plattform/qt/Steuerelemente.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov {
namespace {

using test::ereignisse_verarbeiten;

// Main window and a secondary window that count their activations.
struct zwei_fenster {
  formular haupt{1020, 700};
  formular neben{1020, 700};
  int haupt_aktiv = 0, neben_aktiv = 0;
  zwei_fenster() {
    haupt.bei_aktivierung = [this] { ++haupt_aktiv; };
    neben.bei_aktivierung = [this] { ++neben_aktiv; };
  }
};

class Formular : public test::fenster_test {};

TEST_F(Formular, AktivierungBeimErstenZeigenUndBeimZurueckkehren) {
  zwei_fenster f;
  f.haupt.zeigen();
  EXPECT_EQ(f.haupt_aktiv, 1);  // inside the call, as on the old desktop
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, 1);
  f.neben.zeigen();
  ereignisse_verarbeiten();
  EXPECT_EQ(f.neben_aktiv, 1);
  EXPECT_EQ(formular::aktives_formular(), &f.neben);
  f.neben.verbergen();
  EXPECT_EQ(f.haupt_aktiv, 2);
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, 2);  // exactly once
  EXPECT_EQ(f.neben_aktiv, 1);
  EXPECT_EQ(formular::aktives_formular(), &f.haupt);
  // Showing both at once leaves the later one active; stale activations of the earlier do not run it again.
  f.neben.zeigen();
  f.haupt.nach_vorne();
  f.neben.nach_vorne();
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, 3);
  EXPECT_EQ(f.neben_aktiv, 3);
  EXPECT_EQ(formular::aktives_formular(), &f.neben);
  // The user switches back to the main window.
  QApplication::setActiveWindow(&f.haupt);
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, 4);
  f.neben.verbergen();
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, 4);  // it was not the active window
}

TEST_F(Formular, MeldungsfensterLoestKeineAktivierungAus) {
  zwei_fenster f;
  f.haupt.zeigen();
  ereignisse_verarbeiten();
  ASSERT_EQ(f.haupt_aktiv, 1);
  qt_meldungs_dienst dienst;
  meldungs_dienst_setzen(&dienst);
  test::gesehener_dialog gesehen;
  test::dialog_spaeter_beantworten("OK", &gesehen);
  meldung_information("Hallo");
  ereignisse_verarbeiten();
  meldungs_dienst_setzen(&rekorder());
  EXPECT_TRUE(gesehen.gefunden);
  EXPECT_EQ(f.haupt_aktiv, 1);
  EXPECT_EQ(formular::aktives_formular(), &f.haupt);
  // The window gets the activation back, so that the focus moves made after the box are delivered.
  EXPECT_EQ(QApplication::activeWindow(), &f.haupt);
}

TEST_F(Formular, EchterDialogZeigtJaUndNeinMitVorgabe) {
  formular haupt(200, 100);
  haupt.zeigen();
  ereignisse_verarbeiten();
  qt_meldungs_dienst dienst;
  meldungs_dienst_setzen(&dienst);
  struct fall { bool vorgabe_ja; const char* knopf; bool antwort; const char* vorgabe; };
  const fall faelle[] = {{false, "Ja", true, "Nein"}, {true, "Nein", false, "Ja"}};
  for (const fall& c : faelle) {
    test::gesehener_dialog gesehen;
    test::dialog_spaeter_beantworten(c.knopf, &gesehen);
    const bool antwort = meldung_frage("\rPROGRAMM     ZADOV    BEENDEN ?\r", c.vorgabe_ja,
                                       "              VORSICHT:  DATENVERLUST MÖGLICH !");
    ASSERT_TRUE(gesehen.gefunden);
    EXPECT_EQ(antwort, c.antwort);
    EXPECT_EQ(gesehen.knoepfe, (std::vector<std::string>{"Ja", "Nein"}));
    EXPECT_EQ(gesehen.vorgabe, c.vorgabe);
    EXPECT_EQ(gesehen.text, "\nPROGRAMM     ZADOV    BEENDEN ?\n");
    EXPECT_EQ(gesehen.titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  }
  test::gesehener_dialog fehler;
  test::dialog_spaeter_beantworten("OK", &fehler);
  meldung_fehler("<b>A</b>\rB");
  EXPECT_EQ(fehler.knoepfe, (std::vector<std::string>{"OK"}));
  EXPECT_EQ(fehler.text, "<b>A</b>\nB");  // plain text, shown as written
  EXPECT_EQ(fehler.titel, "Fehler");
  meldungs_dienst_setzen(&rekorder());
}

TEST_F(Formular, EchterDialogBrichtNurAnDenZeilenendenUm) {
  // A line of about 430 pixels makes the box wider than half the screen; it must still stand on one line.
  formular haupt(200, 100);
  haupt.zeigen();
  ereignisse_verarbeiten();
  qt_meldungs_dienst dienst;
  meldungs_dienst_setzen(&dienst);
  const std::string lang = "A L L E   BLOCKDATEN WERDEN DABEI  >>ENDGÜLTIG<<  GELÖSCHT !";
  int label_breite = -1, zeilen_breite = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      label_breite = label->width();
      zeilen_breite = QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(lang));
    }
    box->reject();
  });
  meldung_frage("\r        SIE MÖCHTEN DEN REGELKREIS RÜCKSETZEN ?\r\r" + lang + "\r\r", false, "");
  meldungs_dienst_setzen(&rekorder());
  ASSERT_GT(zeilen_breite, 0);
  EXPECT_GE(label_breite, zeilen_breite);
}

TEST_F(Formular, RekorderHaeltArtTitelTextUndVorgabeFest) {
  rekorder().antworten({meldung_antwort::ja});
  EXPECT_TRUE(meldung_frage("Wirklich?", false, "VORSICHT"));
  EXPECT_FALSE(meldung_frage("Noch einmal?", false));  // script used up: the default
  meldung_information("Info", "Titel");
  meldung_piep();
  const auto& e = rekorder().eintraege;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].art, meldung_art::frage);
  EXPECT_EQ(e[0].titel, "VORSICHT");
  EXPECT_EQ(e[0].text, "Wirklich?");
  EXPECT_EQ(e[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(e[0].antwort, meldung_antwort::ja);
  EXPECT_EQ(e[1].antwort, meldung_antwort::nein);
  EXPECT_EQ(e[2].art, meldung_art::information);
  EXPECT_EQ(e[2].titel, "Titel");
  EXPECT_EQ(rekorder().pieptoene, 1);
  EXPECT_EQ(meldungs_titel(meldung_art::frage, ""), "Bestätigen");
  EXPECT_EQ(meldungs_text("a\r\nb\rc").toStdString(), "a\nb\nc");
}

TEST_F(Formular, TastenvorschauUndMausAufDerLeinwand) {
  formular form(300, 200);
  eingabefeld feld(form.flaeche());
  std::vector<int> tasten;
  form.bei_taste = [&](int& t) {
    tasten.push_back(t);
    if (t == 97) t = 0;  // keypad 1 is the window's own
  };
  std::vector<std::string> maus;
  form.bei_maus_druck = [&](maus_taste k, int x, int y) {
    maus.push_back((k == maus_taste::links ? "L" : "R") + std::to_string(x) + "," + std::to_string(y));
  };
  form.bei_maus_bewegung = [&](int x, int y) { maus.push_back("M" + std::to_string(x) + "," + std::to_string(y)); };
  form.bei_maus_loslassen = [&](maus_taste, int x, int y) { maus.push_back("U" + std::to_string(x) + "," + std::to_string(y)); };
  form.zeigen();
  ereignisse_verarbeiten();
  feld.fokussieren();
  ereignisse_verarbeiten();
  test::taste_druecken(Qt::Key_A, "a");
  QKeyEvent block(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, "1");
  QApplication::sendEvent(&feld, &block);
  EXPECT_EQ(tasten, (std::vector<int>{'A', 97}));
  EXPECT_EQ(feld.text(), "a");  // the consumed key never reached the field
  test::leinwand_klicken(form, 10, 20);
  test::leinwand_klicken(form, 30, 40, maus_taste::rechts);
  test::maus_bewegen(form, 5, 6);
  EXPECT_EQ(maus, (std::vector<std::string>{"L10,20", "U10,20", "R30,40", "U30,40", "M5,6"}));
}

TEST_F(Formular, SchliessanfrageGehtAnDenHandler) {
  zwei_fenster f;
  f.haupt.zeigen();
  f.neben.zeigen();
  ereignisse_verarbeiten();
  bool erlauben = false;
  f.neben.bei_schliessen = [&] { return erlauben; };
  f.neben.close();
  EXPECT_TRUE(f.neben.isVisible());
  erlauben = true;
  const int vorher = f.haupt_aktiv;
  f.neben.close();
  EXPECT_FALSE(f.neben.isVisible());
  EXPECT_EQ(f.haupt_aktiv, vorher + 1);
}

TEST_F(Formular, KlientflaecheFestUndRahmenPosition) {
  formular form(1020, 700);
  form.menue().hinzufuegen("DATEI").hinzufuegen("ENDE");
  form.titel_setzen("ZADOV   Version 15.02   Stand 06.09.15");
  form.rahmen_position_setzen(-112, -84);
  form.zeigen();
  ereignisse_verarbeiten();
  EXPECT_EQ(form.titel(), "ZADOV   Version 15.02   Stand 06.09.15");
  EXPECT_EQ(form.flaeche()->size(), QSize(1020, 700));
  EXPECT_EQ(form.zeichenflaeche().breite(), 1020);
  EXPECT_EQ(form.zeichenflaeche().hoehe(), 700);
  EXPECT_EQ(form.size(), QSize(1020, 700 + form.menue_hoehe()));
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(-112, -84));
  // Shown anew after hiding, the window starts with a cleared canvas in its colour.
  form.farbe_setzen(0x000000);
  form.zeichenflaeche().pixel_setzen(5, 5, 0xFF0000);
  form.verbergen();
  form.zeigen();
  EXPECT_EQ(form.zeichenflaeche().pixel(5, 5), 0x000000);
}

// The main window with a page it owns: modal to it while shown, or beside it.
struct fenster_mit_seite {
  formular haupt{1020, 700};
  formular seite{1020, 712, &haupt};
  int haupt_aktiv = 0, seite_aktiv = 0, gewaehlt = 0, geklickt = 0;
  explicit fenster_mit_seite(bool modal) {
    haupt.menue().hinzufuegen("DATEI").hinzufuegen("LADEN", [this] { ++gewaehlt; });
    haupt.bei_aktivierung = [this] { ++haupt_aktiv; };
    haupt.bei_maus_druck = [this](maus_taste, int, int) { ++geklickt; };
    seite.bei_aktivierung = [this] { ++seite_aktiv; };
    seite.modal_zum_eigner(modal);
    haupt.zeigen();
    ereignisse_verarbeiten();
  }
};

TEST_F(Formular, ModaleSeiteSperrtIhrenEignerSolangeSieOffenIst) {
  struct fall { bool modal; bool gesperrt; };
  for (const fall c : {fall{true, true}, fall{false, false}}) {
    SCOPED_TRACE(c.modal ? "modal" : "beside");
    fenster_mit_seite f(c.modal);
    EXPECT_EQ(f.seite.parentWidget(), &f.haupt);  // owned: one taskbar entry, kept above the owner
    EXPECT_TRUE(f.seite.isWindow());
    f.seite.zeigen();
    ereignisse_verarbeiten();
    EXPECT_EQ(f.haupt.ist_gesperrt(), c.gesperrt);
    EXPECT_EQ(f.haupt.sperrendes_formular(), c.gesperrt ? &f.seite : nullptr);
    EXPECT_FALSE(f.seite.ist_gesperrt());
    // A menu choice and a click on the owner's canvas are refused as a user's would be.
    EXPECT_EQ(test::menue_waehlen(f.haupt, {"DATEI", "LADEN"}), !c.gesperrt);
    EXPECT_EQ(test::leinwand_klicken(f.haupt, 10, 10), !c.gesperrt);
    EXPECT_EQ(f.gewaehlt, c.gesperrt ? 0 : 1);
    EXPECT_EQ(f.geklickt, c.gesperrt ? 0 : 1);
    // The user switches to the owner: a blocked owner sends the activation back to the page, and neither
    // window's handler runs again.
    const int haupt_vorher = f.haupt_aktiv, seite_vorher = f.seite_aktiv;
    QApplication::setActiveWindow(&f.haupt);
    ereignisse_verarbeiten();
    EXPECT_EQ(formular::aktives_formular(), c.gesperrt ? &f.seite : &f.haupt);
    EXPECT_EQ(f.haupt_aktiv, haupt_vorher + (c.gesperrt ? 0 : 1));
    EXPECT_EQ(f.seite_aktiv, seite_vorher);
    // Closed, the page frees its owner again.
    f.seite.verbergen();
    ereignisse_verarbeiten();
    EXPECT_FALSE(f.haupt.ist_gesperrt());
    EXPECT_TRUE(test::menue_waehlen(f.haupt, {"DATEI", "LADEN"}));
    EXPECT_TRUE(test::leinwand_klicken(f.haupt, 10, 10));
  }
}

TEST_F(Formular, NachVorneStillOhneAktivierungZeigenMitLeererLeinwand) {
  fenster_mit_seite f(false);
  f.seite.zeigen();
  ereignisse_verarbeiten();
  ASSERT_EQ(formular::aktives_formular(), &f.seite);
  const int haupt_vorher = f.haupt_aktiv;
  // The program draws into the main window while the page is the active one: no activation handler.
  f.haupt.nach_vorne_still();
  ereignisse_verarbeiten();
  EXPECT_EQ(f.haupt_aktiv, haupt_vorher);
  EXPECT_EQ(formular::aktives_formular(), &f.haupt);
  // A hidden window comes with a cleared canvas either way, so its page is drawn after showing it.
  for (bool still : {false, true}) {
    f.seite.zeichenflaeche().text(5, 5, "ALTE SEITE");
    f.seite.verbergen();
    ereignisse_verarbeiten();
    const int seite_vorher = f.seite_aktiv;
    if (still)
      f.seite.nach_vorne_still();
    else
      f.seite.zeigen();
    EXPECT_TRUE(f.seite.zeichenflaeche().journal().empty());
    EXPECT_EQ(f.seite.zeichenflaeche().pixel(6, 8), f.seite.farbe());
    EXPECT_EQ(f.seite_aktiv, seite_vorher + (still ? 0 : 1));
  }
}

TEST_F(Formular, SeiteDecktDenRahmenDesHauptfensters) {
  fenster_mit_seite f(true);
  f.haupt.rahmen_position_setzen(128, 42);
  ereignisse_verarbeiten();
  f.seite.zeigen();
  f.seite.hauptfenster_decken();
  ereignisse_verarbeiten();
  EXPECT_EQ(f.seite.frameGeometry(), f.haupt.frameGeometry());
  EXPECT_EQ(f.seite.klient_hoehe(), 700 + f.haupt.menue_hoehe());
  EXPECT_EQ(f.seite.klient_breite(), 1020);
  EXPECT_EQ(f.seite.zeichenflaeche().hoehe(), 700 + f.haupt.menue_hoehe());
}

TEST_F(Formular, TextImFeldLoeschtDenRestEinesLaengerenTextes) {
  leinwand lw(300, 40, 0xFFFFFF);
  lw.schrift = {"Courier", schrift_abstand::fest, 0x000000, -13, false};
  lw.pinsel.stil = pinsel_stil::leer;  // clear brush: the field takes the window colour
  text_im_feld(lw, 10, 10, 14, "+5.000000E+000");
  text_im_feld(lw, 10, 10, 14, " 0.000000");
  const int zeichen = lw.text_breite("0");
  // Behind the nine characters of the new text, up to the end of the 14-character field, nothing is left.
  for (int x = 10 + 9 * zeichen; x < 10 + 14 * zeichen; ++x)
    for (int y = 10; y < 10 + lw.text_hoehe("0"); ++y) ASSERT_EQ(lw.pixel(x, y), 0xFFFFFF) << x << "," << y;
  EXPECT_NE(lw.pixel(9, 12), -1);
  ASSERT_EQ(lw.journal().size(), 2u);
  EXPECT_EQ(lw.journal().back().text, " 0.000000");
  // A solid brush fills the field in its colour.
  lw.pinsel = {0x00FF00, pinsel_stil::voll};
  text_im_feld(lw, 10, 10, 14, "1");
  EXPECT_EQ(lw.pixel(10 + 13 * zeichen, 11), 0x00FF00);
}

TEST_F(Formular, BeschaeftigtZeigtPanelUndSanduhrSofortUndNimmtSieZurueck) {
  formular form(400, 300);
  panel p(form.flaeche(), "Etwas Geduld");
  p.platzieren(50, 50, 200, 80);
  p.verbergen();
  form.zeigen();
  ereignisse_verarbeiten();
  test::mal_zaehler zaehler;
  p.installEventFilter(&zaehler);
  struct fall { bool sanduhr_vorher; bool abbruch; };
  for (const fall c : {fall{false, false}, fall{false, true}, fall{true, false}}) {
    if (c.sanduhr_vorher) sanduhr_ein();
    zaehler.n = 0;
    const auto arbeit = [&] {
      const beschaeftigt b(&p);
      // Inside the work no event is handled: the panel must have been painted already.
      EXPECT_TRUE(p.isVisible());
      EXPECT_GE(zaehler.n, 1);
      EXPECT_TRUE(sanduhr_an());
      if (c.abbruch) throw std::runtime_error("refused");
    };
    if (c.abbruch)
      EXPECT_THROW(arbeit(), std::runtime_error);
    else
      arbeit();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(sanduhr_an(), c.sanduhr_vorher);
    sanduhr_aus();
  }
}

TEST(Start, SkalierterBildschirmBehaeltSeinePixel) {
  // A desktop at 120 dpi, or one scaled by 1.25 through the environment: the client area stays 1020 x 700
  // pixels (scaled, it would be 1275 x 875), and the true dpi reaches the program so that its warning can come.
  struct fall {
    const char* name;
    const char* bildschirm;
    const char* faktor;
    const char* erwartet;
  };
  const fall faelle[] = {{"120 dpi", ZADOV_BILDSCHIRM_120DPI, nullptr, "1020x700 120"},
                         {"Faktor 1.25", ZADOV_BILDSCHIRM_DATEI, "1.25", "1020x700 96"}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("QT_ENABLE_HIGHDPI_SCALING");
    umgebung.insert("QT_QPA_PLATFORM", QString("offscreen:configfile=") + c.bildschirm);
    if (c.faktor) umgebung.insert("QT_SCALE_FACTOR", c.faktor);
    QProcess probe;
    probe.setProcessEnvironment(umgebung);
    probe.start(ZADOV_AUFLOESUNG_PROBE, {});
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed().toStdString(), c.erwartet);
  }
}

TEST(Dienste, SanduhrStapeltNicht) {
  sanduhr_ein();
  sanduhr_ein();
  EXPECT_TRUE(sanduhr_an());
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  sanduhr_aus();
  EXPECT_FALSE(sanduhr_an());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  sanduhr_aus();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Dienste, BildschirmVomSystemOderVorgegeben) {
  EXPECT_EQ(bildschirm_breite(), 1280);
  EXPECT_EQ(bildschirm_hoehe(), 1024);
  EXPECT_EQ(bildschirm_dpi_x(), 96);
  bildschirm_vorgeben(800, 600, 120);
  EXPECT_EQ(bildschirm_breite(), 800);
  EXPECT_EQ(bildschirm_hoehe(), 600);
  EXPECT_EQ(bildschirm_dpi_x(), 120);
  bildschirm_vorgabe_aufheben();
  EXPECT_EQ(bildschirm_breite(), 1280);
}

}  // namespace
}  // namespace zadov
