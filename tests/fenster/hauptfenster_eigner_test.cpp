// The main window and the pages it owns: blocked while Form2 or Form3 waits, charts drawn from another
// window, pages that cover it, Escape, the cleared value field, busy feedback, the symbols of the blank items.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenuBar>
#include <QToolTip>
#include <filesystem>
#include <functional>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz.h"
#include "modell/Umprechne.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

// A point inside the zone of plant block 1 and of the controller.
constexpr int strecke1_x = 575, strecke1_y = 350;
constexpr int regler_x = 320, regler_y = 350;

class eigner_test : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    for (formular* f : {static_cast<formular*>(Form2), static_cast<formular*>(Form3), static_cast<formular*>(Form7)})
      if (f->ist_sichtbar()) f->verbergen();
    dialog_modus = Tdialog_modus::keiner;
    ereignisse_verarbeiten();
    blockschaltbild_zeichnen();
  }
  void TearDown() override {
    for (formular* f : {static_cast<formular*>(Form2), static_cast<formular*>(Form3), static_cast<formular*>(Form7)})
      if (f->ist_sichtbar()) f->verbergen();
    dialog_modus = Tdialog_modus::keiner;
    hauptfenster_test::TearDown();
  }
  static void block_oeffnen(int x, int y) {
    ASSERT_TRUE(leinwand_klicken(*Form1, x, y));
    ASSERT_TRUE(Form2->ist_sichtbar());
  }
  static void lesedialog_oeffnen() {
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::einlesen));
    ASSERT_TRUE(Form3->ist_sichtbar());
  }
  // What the step-response item sets before it calls the plotter: E(s) = 1/s, the signal kind and the box.
  static void sprung_vorbereiten() {
    sprungeingang_setzen();
    bild_links = 280;
    bild_oben = 70;
    bild_rechts = 980;
    bild_unten = 550;
  }
};

TEST_F(eigner_test, HauptfensterGesperrtSolangeForm2OderForm3Wartet) {
  struct fall {
    const char* name;
    std::function<void()> oeffnen;
    formular* seite;
  };
  const fall faelle[] = {{"Form2", [] { block_oeffnen(strecke1_x, strecke1_y); }, Form2},
                         {"Form3", lesedialog_oeffnen, Form3}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    c.oeffnen();
    ASSERT_TRUE(c.seite->ist_sichtbar());
    EXPECT_EQ(c.seite->eigner(), Form1);
    EXPECT_TRUE(Form1->ist_gesperrt());
    const Tbyte block_vorher = block_nr;
    const Tbyte bild_vorher = Tbyte(bild_art);
    // The step response from the main window's menu and a click on the controller's zone are both refused:
    // the page stays, nothing is computed and no other block is opened.
    EXPECT_FALSE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
    EXPECT_FALSE(leinwand_klicken(*Form1, regler_x, regler_y));
    EXPECT_TRUE(c.seite->ist_sichtbar());
    EXPECT_EQ(block_nr, block_vorher);
    EXPECT_EQ(Tbyte(bild_art), bild_vorher);
    EXPECT_TRUE(meldungs_texte().empty());
    // Closed with Escape, the page frees the main window.
    taste_druecken(Qt::Key_Escape);
    EXPECT_FALSE(c.seite->ist_sichtbar());
    EXPECT_FALSE(Form1->ist_gesperrt());
    EXPECT_EQ(blockbild_aktiv, 1);
  }
  // The overview stays beside the main window without blocking it.
  EXPECT_EQ(Form7->eigner(), Form1);
  Form7->zeigen();
  EXPECT_FALSE(Form1->ist_gesperrt());
}

TEST_F(eigner_test, ZeitbildAusEinemAnderenFensterLaesstDieZonenTot) {
  // An input panel redraws the chart while it stays the active window; the overview stands in for it here.
  Form7->zeigen();
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_aktiv());
  grafik_beenden();  // as every menu handler and input panel does before the chart
  sprung_vorbereiten();
  zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
  ereignisse_verarbeiten();
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(blockbild_aktiv, 0);
  EXPECT_FALSE(Form1->einheiten->ist_sichtbar());  // the option items belong to the block diagram
  EXPECT_EQ(texte("EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN").size(), 1u);
  EXPECT_TRUE(texte("EINGANG").empty());  // no block diagram drawn under the chart
  // A click where plant block 1 stood opens nothing.
  EXPECT_TRUE(leinwand_klicken(*Form1, strecke1_x, strecke1_y));
  EXPECT_FALSE(Form2->ist_sichtbar());
  EXPECT_EQ(bild_art, 1);
}

TEST_F(eigner_test, Form2UndForm3DeckenDasHauptfenster) {
  Form1->rahmen_position_setzen(100, 60);  // the user may have moved it
  ereignisse_verarbeiten();
  struct fall {
    const char* name;
    std::function<void()> oeffnen;
    formular* seite;
  };
  const fall faelle[] = {{"Form2", [] { block_oeffnen(strecke1_x, strecke1_y); }, Form2},
                         {"Form3", lesedialog_oeffnen, Form3}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    c.oeffnen();
    ereignisse_verarbeiten();
    EXPECT_EQ(c.seite->frameGeometry(), Form1->frameGeometry());
    EXPECT_EQ(c.seite->klient_hoehe(), Form1->klient_hoehe() + Form1->menue_hoehe());
    taste_druecken(Qt::Key_Escape);
  }
}

TEST_F(eigner_test, EscapeInForm2PrueftWieEingabeBeenden) {
  struct fall {
    const char* eingabe;
    bool schliesst;
    std::vector<std::string> meldungen;
  };
  const fall faelle[] = {{"2", true, {}}, {"x", false, {"Ihre Eingabe   x\renthält unzulässige Zeichen!"}}};
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.eingabe);
    rekorder().leeren();
    block_daten[6] = {};
    block_daten[6].typ = 2;  // P controller: one parameter, Kp
    block_daten[6].name = typ_katalog[2].typ;
    block_daten[6].anzahl = typ_katalog[2].anzpar;
    block_daten[6].par[1] = 1;
    block_oeffnen(regler_x, regler_y);
    ASSERT_TRUE(steuer_klicken(Form2->B[1]));
    eintippen(Form2->E_eingabe, c.eingabe);
    taste_druecken(Qt::Key_Escape);
    EXPECT_EQ(meldungs_texte(), c.meldungen);
    EXPECT_EQ(Form2->ist_sichtbar(), !c.schliesst);
    if (c.schliesst) {
      EXPECT_EQ(block_daten[6].par[1], 2);
      EXPECT_EQ(blockbild_aktiv, 1);
    } else {
      EXPECT_TRUE(Form2->E_eingabe->hasFocus());
      Form2->verbergen();
    }
  }
}

TEST_F(eigner_test, EscapeInForm3IstEintragNullNull) {
  lesedialog_oeffnen();
  const std::string titel = datensatz_titel;
  taste_druecken(Qt::Key_Escape);
  EXPECT_FALSE(Form3->ist_sichtbar());
  EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
  EXPECT_EQ(blockbild_aktiv, 1);
  EXPECT_EQ(datensatz_titel, titel);
  EXPECT_TRUE(meldungs_texte().empty());
}

TEST_F(eigner_test, NeuerWertUeberschreibtDenLaengerenGanz) {
  // Block 7 as PT1 (K, T): T = 5 shows "+5.000000E+000", then T = 0 the shorter " 0.000000".
  block_daten[7].typ = 13;
  block_daten[7].name = typ_katalog[13].typ;
  block_daten[7].anzahl = typ_katalog[13].anzpar;
  block_oeffnen(strecke1_x, strecke1_y);
  for (const char* wert : {"5", "0"}) {
    ASSERT_TRUE(steuer_klicken(Form2->B[2]));
    eintippen(Form2->E_eingabe, wert);
    taste_druecken(Qt::Key_Return);
  }
  ASSERT_EQ(block_daten[7].par[2], 0);
  ASSERT_TRUE(meldungs_texte().empty());
  leinwand& c = Form2->zeichenflaeche();
  c.schrift = {"Courier", schrift_abstand::fest, farbe_vordergrund, -13, false};
  const int zeichen = c.text_breite("0"), hoehe = c.text_hoehe("0");
  // Row 2 has its top at 77: behind the nine characters of " 0.000000" up to the 14th nothing is left.
  for (int x = 780 + 9 * zeichen; x < 780 + 14 * zeichen; ++x)
    for (int y = 77; y < 77 + hoehe; ++y)
      ASSERT_EQ(c.pixel(x, y), static_cast<std::int64_t>(Form2->farbe())) << x << "," << y;
  bild_speichern(*Form2, "form2_neuer_wert_null");
}

// Records, at the moment a box comes up during the work, what the user sees of the busy feedback.
struct beobachter : meldungs_rekorder {
  bool panel_sichtbar = false, sanduhr = false;
  int gemalt_beim_melden = -1;
  const int* malzaehler = nullptr;
  meldung_antwort zeigen(meldung_art art, const std::string& titel, const std::string& text,
                         meldung_antwort vorgabe) override {
    panel_sichtbar = Form1->PProgramm_aktiv->isVisible();
    sanduhr = sanduhr_an();
    gemalt_beim_melden = *malzaehler;
    return meldungs_rekorder::zeigen(art, titel, text, vorgabe);
  }
};

TEST_F(eigner_test, BeschaeftigtPanelIstGemaltBevorDieRechnungLaeuft) {
  // A listed data set that cannot be read: the curve loop reports it in the middle of the work.
  std::filesystem::remove("ZADOV_97.DAT");
  sprung_vorbereiten();
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 97;
  mal_zaehler zaehler;
  Form1->PProgramm_aktiv->installEventFilter(&zaehler);
  beobachter b;
  b.malzaehler = &zaehler.n;
  meldungs_dienst_setzen(&b);
  zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
  meldungs_dienst_setzen(&rekorder());
  Form1->PProgramm_aktiv->removeEventFilter(&zaehler);
  datensatz_liste.fuellen(0);
  ASSERT_EQ(b.eintraege.size(), 1u);
  EXPECT_TRUE(b.panel_sichtbar);
  EXPECT_GE(b.gemalt_beim_melden, 1);  // painted although no event was handled since the work began
  EXPECT_TRUE(b.sanduhr);
  // The failure takes both back.
  EXPECT_FALSE(Form1->PProgramm_aktiv->isVisible());
  EXPECT_FALSE(sanduhr_an());
  EXPECT_EQ(Form1->PProgramm_aktiv->titel(), "Etwas Geduld, das Programm  Z A D O V  rechnet");
}

TEST_F(eigner_test, LeerePunkteFuenfBisNeunZeigenSymbolUndHinweis) {
  struct fall {
    int index;
    const char* hinweis;
  };
  const fall faelle[] = {{5, "Größen mit oder ohne Einheiten anzeigen"},
                         {6, "Wurzelortskurve mit oder ohne Kreuz"},
                         {7, "Darstellungen mehrerer Datensätze"},
                         {8, "Frequenzgänge über der Kreisfrequenz oder der Frequenz"},
                         {9, "Übersichtsbild des Regelkreises"}};
  QMenuBar* leiste = Form1->menue().leiste();
  const QImage bild = leiste->grab().toImage();
  const QRgb grund = bild.pixel(bild.width() - 2, bild.height() / 2);
  int rechts_vorher = leiste->actionGeometry(Form1->menue().punkt(4).aktion()).right();
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.index);
    menue_eintrag& e = Form1->menue().punkt(c.index);
    EXPECT_EQ(e.titel(), "   ");  // place and name for the program stay
    ASSERT_TRUE(e.ist_sichtbar());
    EXPECT_TRUE(e.hat_symbol());
    EXPECT_EQ(e.hinweis(), c.hinweis);
    const QRect r = leiste->actionGeometry(e.aktion());
    EXPECT_GT(r.left(), rechts_vorher);  // in index order from left to right
    rechts_vorher = r.right();
    // Something is drawn on the item: pixels darker than the bar.
    int dunkel = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) dunkel += qGray(bild.pixel(x, y)) + 60 < qGray(grund);
    EXPECT_GT(dunkel, 10);
    // The mouse resting on it shows the hint.
    QHelpEvent hilfe(QEvent::ToolTip, r.center(), leiste->mapToGlobal(r.center()));
    QApplication::sendEvent(leiste, &hilfe);
    EXPECT_EQ(QToolTip::text().toStdString(), c.hinweis);
    QToolTip::hideText();
  }
  bild_speichern(*Form1, "menue_symbole");
}

}  // namespace
}  // namespace zadov::test
