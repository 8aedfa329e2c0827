// Where Enter and a cancel button lead from an entry: Enter goes on to the next open field or to the page's
// action, never to its abort; a panel's cancel throws a refused entry away without its check.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <string>

#include "darstellung/U4_Eingaben.h"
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

}  // namespace
}  // namespace zadov::test
