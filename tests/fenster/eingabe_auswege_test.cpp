// Where Enter and a cancel button lead from an entry: Enter goes on to the next open field or to the page's
// action, never to its abort; a panel's cancel throws a refused entry away without its check.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/eigener_arbeitsordner.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/tippen.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

class eingabe_auswege : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->offenes_panel_abbrechen();
    if (Form5->ist_sichtbar()) Form5->verbergen();
    POpt_eingabe->verbergen();
    ereignisse_verarbeiten();
    grafik_beenden();
    menue_freigeben();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  static QWidget* fokus() { return QApplication::focusWidget(); }
  // The time-range panel over a PT3's step response with a letter in T max, refused by Tab with one box that
  // is then cleared; the focus stays in T max. tmax: the range's end before.
  void tmax_abgelehnt(extended& tmax) {
    pt3_regelkreis_setzen(5);
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
    ASSERT_TRUE(steuer_klicken(Form1->BXachse));
    ASSERT_TRUE(Form4->Pzeitein->ist_sichtbar());
    ASSERT_EQ(fokus(), Form4->E_tmax);
    tmax = zeit_max;
    ueberschreiben("x");
    taste_druecken(Qt::Key_Tab);
    ASSERT_EQ(meldungs_texte().size(), 1u);
    ASSERT_EQ(fokus(), Form4->E_tmax);
    rekorder().leeren();
  }
  // Keys typed one by one into whatever has the focus, as a student types: the first replaces the text shown.
  static void ueberschreiben(const std::string& text) {
    ASSERT_NE(qobject_cast<QLineEdit*>(fokus()), nullptr);
    test::tippen(text);
  }
};

// The Bode identification on data of a PT1 (T = 1) over 0.01 … 100, the model entry open.
void bode_modell_eingabe_oeffnen() {
  anzahl_frequenzpunkte = 101;
  for (long i = 1; i <= 101; ++i) {
    const extended w = std::pow(10.0L, -2 + 4.0L * (i - 1) / 100);
    kurven_speicher[1][i] = w;
    kurven_speicher[4][i] = -10 * std::log10(1 + w * w);
    kurven_speicher[6][i] = -std::atan(w) * 180 / 3.14159265358979323846L;
  }
  idf_titel = "PT1" + std::string(43, '_');
  idf_winkel_min = -180;
  idf_winkel_max = 0;
  ASSERT_TRUE(idf_schreiben(idf_dateiname(1)));
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_bode));
  radio_klicken(*Form3->RGDatensaetze, 1);
  steuer_klicken(Form3->B_ausfuehren);
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form5->ist_sichtbar());
  ASSERT_TRUE(steuer_klicken(Form5->B_bode_uefkt_ein));
}

TEST_F(eingabe_auswege, EnterInUnbenutzterZeileGehtZumNaechstenOffenenFeld) {
  // The model holds no zero: Enter in the first real zero (left at 0) or in the D of the first zero pair (Wo
  // and D left at 0) closes the rows behind it; the focus goes on to the next field that is open, in the order
  // of Enter and Tab.
  const eigener_arbeitsordner ordner;
  ASSERT_NO_FATAL_FAILURE(bode_modell_eingabe_oeffnen());
  TForm5& f = *Form5;
  struct fall {
    const char* name;
    eingabefeld *feld, *danach;
  };
  for (const fall& c : {fall{"T null 1", f.E_Tnull[0], f.E_Wonull[0]}, fall{"Wo null 1", f.E_Wonull[0], f.E_Dnull[0]},
                        fall{"D null 1", f.E_Dnull[0], f.E_Tpol[0]}}) {
    c.feld->fokussieren();
    ereignisse_verarbeiten();
    ASSERT_EQ(fokus(), c.feld) << c.name;
    taste_druecken(Qt::Key_Return);
    EXPECT_EQ(fokus(), c.danach) << c.name << ": " << (fokus() ? fokus()->metaObject()->className() : "keiner");
    EXPECT_TRUE(c.danach->isEnabled()) << c.name;
    EXPECT_TRUE(meldungs_texte().empty()) << c.name;
  }
  // Typed on, the keys reach that field: the first real pole takes what is typed.
  ueberschreiben("0.5");
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(ident_modell.ident_anz_t_pol, 1);
  EXPECT_EQ(ident_modell.ident_t_pol[1], 0.5L);
}

TEST_F(eingabe_auswege, EnterAufDenErstellungsseitenFuehrtNieZumAbbruch) {
  // T tot typed in and Enter twice: the first goes on (the Bode page's save, the step-response page's next
  // edit), the second never throws the page away. The abort itself discards a refused T tot unchecked.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::datensatz, menue_pfade::bode_identdaten, "ERSTELLEN"}));
  ereignisse_verarbeiten();
  Tident_erstellung& e = ident_erstellung;
  ASSERT_TRUE(e.P_bode_erstellung->ist_sichtbar());
  ASSERT_TRUE(radio_klicken(*e.RG_bode_ttot, 1));
  ASSERT_EQ(fokus(), e.E_bode_ttot);
  ueberschreiben("1");
  taste_druecken(Qt::Key_Return);
  EXPECT_NE(fokus(), e.B_bode_ende);
  EXPECT_EQ(fokus(), e.B_bode_speichern);
  EXPECT_EQ(erstellung_ttot, 1);
  rekorder().leeren();
  // The second Enter opens the slot dialog to save: the page stays.
  taste_druecken(Qt::Key_Return);
  EXPECT_TRUE(e.P_bode_erstellung->ist_sichtbar());
  if (Form3->ist_sichtbar()) {
    Form3->verbergen();
    ereignisse_verarbeiten();
  }
  ASSERT_TRUE(steuer_klicken(e.B_bode_ende));
  ereignisse_verarbeiten();

  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::datensatz, menue_pfade::esa_identdaten, "ERSTELLEN"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(e.P_esa_erstellung->ist_sichtbar());
  ASSERT_TRUE(radio_klicken(*e.RG_mit_ttot, 1));
  ASSERT_EQ(fokus(), e.E_totzeit);
  ueberschreiben("1");
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(fokus(), e.E_yrausch);
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(fokus(), e.E_nbit);
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(fokus(), e.E_ymax);
  taste_druecken(Qt::Key_Return);
  EXPECT_NE(fokus(), e.B_esa_ende);
  EXPECT_TRUE(e.P_esa_erstellung->ist_sichtbar());
  taste_druecken(Qt::Key_Return);
  EXPECT_TRUE(e.P_esa_erstellung->ist_sichtbar());
  if (Form3->ist_sichtbar()) {
    Form3->verbergen();
    ereignisse_verarbeiten();
  }
  // A letter in T tot is refused once; the abort then closes the page without a second box.
  e.E_totzeit->fokussieren();
  ereignisse_verarbeiten();
  rekorder().leeren();
  ueberschreiben("x");
  taste_druecken(Qt::Key_Tab);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  ASSERT_EQ(fokus(), e.E_totzeit);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(e.B_esa_ende));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form5->ist_sichtbar());
}

TEST_F(eingabe_auswege, AbbrechenVerwirftAbgelehnteEingabeOhneNeuePruefung) {
  // A letter in T max of the time-range panel: Tab refuses it with one box; "EINGABE  ABBRECHEN" then closes
  // the panel without a second box, the time range as it was.
  extended tmax = 0;
  ASSERT_NO_FATAL_FAILURE(tmax_abgelehnt(tmax));
  ASSERT_TRUE(steuer_klicken(Form4->Bzeitabbr));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form4->ist_sichtbar());
  EXPECT_EQ(zeit_max, tmax);
}

TEST_F(eingabe_auswege, AbbrechenNurMitLoslassenAufDemKnopf) {
  // A press on "EINGABE  ABBRECHEN" that the student drags off the button before letting go is no click: the
  // refused text stays in T max with the focus, and "EINGABE  BEENDEN" checks it again instead of closing the
  // panel over a text that was never taken.
  extended tmax = 0;
  ASSERT_NO_FATAL_FAILURE(tmax_abgelehnt(tmax));
  auto maus = [](QWidget* w, QEvent::Type art, QPoint p) {
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(art, QPointF(p), QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, gedrueckt,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  maus(Form4->Bzeitabbr, QEvent::MouseButtonPress, Form4->Bzeitabbr->rect().center());
  maus(Form4->Bzeitabbr, QEvent::MouseButtonRelease, QPoint(-40, -40));
  ereignisse_verarbeiten();
  EXPECT_TRUE(Form4->Pzeitein->ist_sichtbar());
  EXPECT_EQ(fokus(), Form4->E_tmax);
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(steuer_klicken(Form4->Bzeitende));
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(Form4->Pzeitein->ist_sichtbar());
  EXPECT_EQ(zeit_max, tmax);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Form4->Bzeitabbr));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form4->ist_sichtbar());
  EXPECT_EQ(zeit_max, tmax);
}

TEST_F(eingabe_auswege, EnterImOptimierungszielFuehrtZumStart) {
  // The overshoot target: Enter moves on to "Optimierung starten" (a second Enter starts), never to the abort;
  // the abort after a refused target closes the panel without a second box.
  pt1_kette_setzen({1, 2});
  eingang_nr = 1;
  blockschaltbild_zeichnen();
  opt_zustand = 111;
  opt_menue_pruefen(111);
  ereignisse_verarbeiten();
  ASSERT_TRUE(POpt_eingabe->ist_sichtbar());
  ASSERT_EQ(fokus(), E_opt);
  ueberschreiben("20");
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(fokus(), Bstartopt);
  EXPECT_NE(fokus(), Babbrechen);
  EXPECT_EQ(ziel_ueberschwingen_prozent, 20);

  E_opt->fokussieren();
  ueberschreiben("500");
  taste_druecken(Qt::Key_Return);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  ASSERT_EQ(fokus(), E_opt);
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Babbrechen));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(POpt_eingabe->ist_sichtbar());
}

// ---- Enter in each panel of the input window ------------------------------------------------------------

// A view of the PT1 plant behind a PI b controller whose gain is varied, then the side button of the panel.
void pt1_panel(const menue_pfade::pfad& p, knopf* TForm1::*seitenknopf) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(6, 5);
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  blockschaltbild_zeichnen();
  menue(p);
  if (seitenknopf) klicken(Form1->*seitenknopf);
}
// The pseudo-3-D picture of a PT3's plan, then the side button of the panel.
void dreid_panel(knopf* TForm1::*seitenknopf) {
  pt3_regelkreis_setzen(5);
  blockschaltbild_zeichnen();
  menue(menue_pfade::pn_plan);
  klicken(Form1->Bfkt2);
  klicken(Form1->*seitenknopf);
}

struct panel_fall {
  const char* name;
  std::function<void()> oeffnen;  // as a student opens it: the focus in its first field
  panel* TForm4::*p;
  eingabefeld* TForm4::*letztes;
  knopf* TForm4::*ende;
  const char* text;  // typed into the last field
  std::function<extended()> gespeichert;
  extended erwartet;
};
void PrintTo(const panel_fall& f, std::ostream* os) { *os << f.name; }

const panel_fall panel_faelle[] = {
    {"Zeitbereich", [] { pt1_panel(menue_pfade::sprungantwort, &TForm1::BXachse); }, &TForm4::Pzeitein,
     &TForm4::E_nzeit, &TForm4::Bzeitende, "51", [] { return extended(anzahl_zeitpunkte); }, 51},
    {"Frequenzbereich", [] { pt1_panel(menue_pfade::bode, &TForm1::BXachse); }, &TForm4::Pfreqein, &TForm4::E_nfreq,
     &TForm4::Bfreqende, "51", [] { return extended(anzahl_frequenzpunkte); }, 51},
    {"Sinus", [] { pt1_panel(menue_pfade::sinusantwort, nullptr); }, &TForm4::Psinusein, &TForm4::E_phi,
     &TForm4::Bsinusende, "45", [] { return sinus_phase; }, 45},
    {"Allgemein", [] { pt1_panel(menue_pfade::allgemeine_antwort, nullptr); }, &TForm4::Pallgein, &TForm4::E_n0,
     &TForm4::Ballgende, "6", [] { return allg_signal_nenner[0]; }, 6},
    {"Wertebereich", [] { pt1_panel(menue_pfade::sprungantwort, &TForm1::BYachse1); }, &TForm4::Pyachse1ein,
     &TForm4::E_miny1, &TForm4::Byachse1ende, "-1", [] { return zeit_y_benutzer_min; }, -1},
    {"VarPar", [] { pt1_panel(menue_pfade::sprungantwort, &TForm1::BVarpar); }, &TForm4::Pvarpar, &TForm4::E_var4,
     &TForm4::Bvarende, "6", [] { return var_werte[4]; }, 6},
    {"PN_Gitter", [] { pt1_panel(menue_pfade::pn_plan, &TForm1::BXachse); }, &TForm4::Pgitter, &TForm4::E_gitter,
     &TForm4::Bgitterende, "0.7", [] { return pn_gitter; }, 0.7L},
    {"Dreid_Sigma", [] { dreid_panel(&TForm1::BYachse2); }, &TForm4::P3dreim, &TForm4::E_3dgitt,
     &TForm4::B3dreimende, "1", [] { return sigma_schritt; }, 1},
    {"Dreid_Betrag", [] { dreid_panel(&TForm1::BXachse); }, &TForm4::Pbetrag, &TForm4::E_bmax, &TForm4::Bbende,
     "30", [] { return betrag_linear ? betrag_lin_max : betrag_log_max; }, 30},
};

class enter_im_panel : public eingabe_auswege, public testing::WithParamInterface<panel_fall> {};

// Enter down the panel's fields, a value typed into the last and Enter: the focus stands on "EINGABE  BEENDEN"
// (not on the cancel, nor on a button that puts the program's values in), and a second Enter takes the value.
TEST_P(enter_im_panel, FuehrtVomLetztenFeldZumBeenden) {
  const panel_fall& c = GetParam();
  c.oeffnen();
  ASSERT_TRUE(Form4->ist_sichtbar());
  ASSERT_TRUE((Form4->*c.p)->ist_sichtbar());
  eingabefeld* letztes = Form4->*c.letztes;
  ASSERT_TRUE(enter_bis(letztes));
  ueberschreiben(c.text);
  taste_druecken(Qt::Key_Return);
  auto* k = dynamic_cast<knopf*>(fokus());
  EXPECT_EQ(k, Form4->*c.ende) << (k ? k->titel() : std::string("kein Knopf"));
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form4->ist_sichtbar());
  EXPECT_EQ(c.gespeichert(), c.erwartet);
}

INSTANTIATE_TEST_SUITE_P(JedesPanel, enter_im_panel, testing::ValuesIn(panel_faelle),
                         [](const testing::TestParamInfo<panel_fall>& i) { return std::string(i.param.name); });

// The pixels of w drawn in its caption's colour with the focus and in another without it: its focus frame.
int rahmen_punkte(QWidget& w) {
  const QRgb schrift = w.palette().color(QPalette::ButtonText).rgb();
  const QImage mit = w.grab().toImage();
  w.clearFocus();
  const QImage ohne = w.grab().toImage();
  w.setFocus(Qt::OtherFocusReason);
  int n = 0;
  for (int y = 0; y < mit.height(); ++y)
    for (int x = 0; x < mit.width(); ++x) n += mit.pixel(x, y) == schrift && ohne.pixel(x, y) != schrift;
  return n;
}

// The grid panel of the pole-zero plan on the normal and the inverted scheme: Enter, then Tab through every
// button; each shows its focus frame where it holds the focus, "BILDFÜLLEND" among them.
TEST_F(eingabe_auswege, JederKnopfDesGitterpanelsZeigtSeinenFokus) {
  for (const bool invertiert : {false, true}) {
    SCOPED_TRACE(invertiert ? "invertiert" : "normal");
    blockschaltbild_zeichnen();
    if ((anzeige_invertiert == 1) != invertiert) klicken(Form1->Binvertieren);
    ASSERT_EQ(anzeige_invertiert == 1, invertiert);
    pt1_panel(menue_pfade::pn_plan, &TForm1::BXachse);
    ASSERT_TRUE(Form4->Pgitter->ist_sichtbar());
    ASSERT_TRUE(Form4->Bgitter_alles->ist_sichtbar());
    taste_druecken(Qt::Key_Return);
    std::set<const knopf*> gesehen;
    for (int i = 0; i < 3; ++i) {
      auto* k = dynamic_cast<knopf*>(fokus());
      ASSERT_NE(k, nullptr) << i;
      ASSERT_NE(k->palette().color(QPalette::ButtonText), k->palette().color(QPalette::Button)) << k->titel();
      EXPECT_GE(rahmen_punkte(*k), 40) << k->titel();
      gesehen.insert(k);
      taste_druecken(Qt::Key_Tab);
    }
    EXPECT_EQ(gesehen, (std::set<const knopf*>{Form4->Bgitterende, Form4->Bgitter_alles, Form4->Bgitterabbr}));
    Form4->offenes_panel_abbrechen();
    ereignisse_verarbeiten();
  }
  blockschaltbild_zeichnen();
  klicken(Form1->Binvertieren);
  EXPECT_EQ(anzeige_invertiert, 0);
}

// Every panel of the input window with an "EINGABE  BEENDEN" has its row above.
TEST_F(eingabe_auswege, JedesPanelMitBeendenHatSeineZeile) {
  std::set<const knopf*> mit_zeile;
  for (const panel_fall& c : panel_faelle) mit_zeile.insert(Form4->*c.ende);
  for (const knopf* k : Form4->findChildren<knopf*>())
    if (k->titel() == "EINGABE  BEENDEN") {
      EXPECT_TRUE(mit_zeile.count(k)) << "a panel at " << k->parentWidget()->x();
    }
}

}  // namespace
}  // namespace zadov::test
