// The input window's range panels driven as the user does: typed entries, confirm, cancel and the close button.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/qt/Meldungsfenster.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov::test {
namespace {

class eingabefenster : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    // Plant PT1 (K 1, T 1), loop open, W to X.
    block_daten[7].typ = 13;
    block_daten[7].name = typ_katalog[13].typ;
    block_daten[7].anzahl = typ_katalog[13].anzpar;
    block_daten[7].par[1] = 1;
    block_daten[7].par[2] = 1;
    blockschaltbild_zeichnen();
  }
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->verbergen();
    grafik_beenden();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  void sprungantwort() {
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
    ASSERT_EQ(bild_art, 1);
  }
};

TEST_F(eingabefenster, ZeitbereichTauschenUndNeuZeichnen) {
  sprungantwort();
  steuer_klicken(Form1->BXachse);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.ist_sichtbar());
  ASSERT_TRUE(f.Pzeitein->ist_sichtbar());
  EXPECT_TRUE(f.E_tmax->hasFocus());
  EXPECT_EQ(f.Ltmax->text(), "3.000000000E+001");
  EXPECT_EQ(f.Lnzeit->text(), " 701");
  eingeben_und_verlassen(*f.E_tmax, "2");
  eingeben_und_verlassen(*f.E_tmin, "10");
  EXPECT_EQ(f.E_tmax->text(), " +2.000000000E+000");
  steuer_klicken(f.Bzeitende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(zeit_min, 2);
  EXPECT_EQ(zeit_max, 10);
  EXPECT_EQ(bild_art, 1);
  // the new range is the abscissa of the redrawn curve
  EXPECT_EQ(kurven_speicher[1][1], 2);
  EXPECT_EQ(kurven_speicher[1][701], 10);
}

TEST_F(eingabefenster, OffenesPanelSperrtDasHauptfenster) {
  // While a panel waits for input the main window takes neither a menu choice, a click on its chart nor a
  // side button; after cancel it takes them again.
  sprungantwort();
  steuer_klicken(Form1->BXachse);
  ASSERT_TRUE(Form4->ist_sichtbar());
  EXPECT_TRUE(Form1->ist_gesperrt());
  EXPECT_FALSE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  EXPECT_FALSE(leinwand_klicken(*Form1, 500, 300));
  EXPECT_FALSE(steuer_klicken(Form1->BBlockbild));
  EXPECT_EQ(bild_art, 1);
  EXPECT_TRUE(Form4->ist_sichtbar());
  steuer_klicken(Form4->Bzeitabbr);
  EXPECT_FALSE(Form4->ist_sichtbar());
  EXPECT_FALSE(Form1->ist_gesperrt());
  EXPECT_TRUE(steuer_klicken(Form1->BBlockbild));
  EXPECT_EQ(bild_art, 0);
}

TEST_F(eingabefenster, FehleingabeHaeltDenFokusUndVerhindertDenAbschluss) {
  sprungantwort();
  steuer_klicken(Form1->BXachse);
  TForm4& f = *Form4;
  rekorder().leeren();
  eintippen(f.E_tmax, "12a");
  steuer_klicken(f.Bzeitende);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Ihre Eingabe   12a\renthält unzulässige Zeichen!"});
  EXPECT_TRUE(f.ist_sichtbar());
  EXPECT_TRUE(f.E_tmax->hasFocus());
  EXPECT_EQ(f.E_tmax->text(), "12a");
  EXPECT_EQ(zeit_max, 30);
}

// The range box of a too large end of the time range, shown by the real service over the panel: its second
// line keeps its 23 leading blanks, and no line wraps in the label.
TEST_F(eingabefenster, BereichsmeldungOhneUmbruch) {
  sprungantwort();
  steuer_klicken(Form1->BXachse);
  TForm4& f = *Form4;
  const std::string zeile2 = std::string(23, ' ') + "-1.000000000E+010 <= Zahl <= 1.000000000E+010";
  qt_meldungs_dienst dialoge;
  meldungs_dienst_setzen(&dialoge);
  struct gemessen {
    bool gefunden = false;
    QString text;
    int breite = 0, hoehe_umbrochen = 0, hoehe_frei = 0, breite_frei = 0;
  } g;
  // The box appears only when the click's events reach the field's check: look until it is there.
  QTimer warten;
  warten.setInterval(5);
  QObject::connect(&warten, &QTimer::timeout, [&g, &warten] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    warten.stop();
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      // The text laid out as the label lays it out (its own font, its text area, its wrapping), and unwrapped.
      g.gefunden = true;
      g.text = label->text();
      const QRect r = label->contentsRect();
      const QFontMetrics fm = label->fontMetrics();
      const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
      g.breite = r.width();
      g.hoehe_umbrochen = fm.boundingRect(QRect(0, 0, r.width(), 100000), flags, g.text).height();
      const QRect frei = fm.boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()), g.text);
      g.hoehe_frei = frei.height();
      g.breite_frei = frei.width();
    }
    box->reject();
  });
  warten.start();
  eintippen(f.E_tmax, "2E10");
  steuer_klicken(f.Bzeitende);
  warten.stop();
  meldungs_dienst_setzen(&rekorder());
  ASSERT_TRUE(g.gefunden);
  EXPECT_EQ(g.text.toStdString(),
            "Ihre Eingabe   2E10   liegt ausserhalb des zulässigen Wertebereiches!\n" + zeile2);
  EXPECT_LE(g.breite_frei, g.breite);
  EXPECT_EQ(g.hoehe_umbrochen, g.hoehe_frei);
  steuer_klicken(f.Bzeitabbr);
}

TEST_F(eingabefenster, SchliessenVerwirftEineZuGrosseAnzahl) {
  sprungantwort();
  // line 238 of a data set (and so of ZADOV_XX.DAT at the end) holds the count of time points
  const std::string zeile_vorher = datensatz_zeilen().at(237);
  steuer_klicken(Form1->BXachse);
  TForm4& f = *Form4;
  eingeben_und_verlassen(*f.E_nzeit, "5000");
  ASSERT_EQ(anzahl_zeitpunkte, 5000);
  rekorder().leeren();
  steuer_klicken(f.Bzeitende);
  EXPECT_EQ(f.E_nzeit->text(), "701");
  EXPECT_TRUE(f.ist_sichtbar());
  f.close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(anzahl_zeitpunkte, 701);
  // the chart is redrawn with the old count: 701 points from 0 to 30
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(kurven_speicher[1][701], 30);
  EXPECT_EQ(datensatz_zeilen().at(237), zeile_vorher);
}

TEST_F(eingabefenster, FrequenzbereichGrenzenUndAbbruch) {
  bode_zeichnen(1);
  ereignisse_verarbeiten();
  const std::int32_t alt_min = dekade_min, alt_max = dekade_max;
  steuer_klicken(Form1->BXachse);
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pfreqein->ist_sichtbar());
  ASSERT_EQ(alt_max, 3);
  EXPECT_EQ(f.E_omaxexp->text(), "+3");
  EXPECT_EQ(f.Lomax->text(), "10^ +3");
  eingeben_und_verlassen(*f.E_omaxexp, "13");
  EXPECT_EQ(f.E_omaxexp->text(), "+13");
  rekorder().leeren();
  steuer_klicken(f.Bfreqende);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"ZULÄSSIGER WERTEBEREICH : \r\r-9 <= EXPONENT <= +12\r\r"});
  EXPECT_EQ(f.E_omaxexp->text(), "12");
  EXPECT_TRUE(f.E_omaxexp->hasFocus());
  // the corrected exponent is taken when the focused field is left by the next confirm
  steuer_klicken(f.Bfreqende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(dekade_max, 12);
  EXPECT_EQ(anzahl_dekaden, 12 - alt_min);
  EXPECT_EQ(bild_art, 2);
  // cancelling a later change restores the decades
  steuer_klicken(Form1->BXachse);
  eingeben_und_verlassen(*f.E_ominexp, "5");
  steuer_klicken(f.Bfreqabbr);
  EXPECT_EQ(dekade_min, alt_min);
  EXPECT_EQ(dekade_max, 12);
  EXPECT_EQ(bild_art, 2);
}

}  // namespace
}  // namespace zadov::test

namespace zadov::test {
namespace {

// PT1 (K 1, T 1), loop open, W to X: the drawn curve passes within one pixel of the closed form.
class signalpanel : public eingabefenster {
 protected:
  static bool farbe_nahe(int x, int y, Tfarbe farbe) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (canvas().pixel(x + dx, y + dy) == static_cast<std::int64_t>(farbe)) return true;
    return false;
  }
  struct punkt {
    extended t, y;
  };
  static void kurve_pruefen(const std::vector<punkt>& punkte) {
    constexpr int L = 280, T = 70, R = 980, Bu = 550;
    ASSERT_EQ(rechnung_ok, 1);
    ASSERT_LT(anzeige_y_min, anzeige_y_max);
    for (const punkt& p : punkte) {
      const int x = L + static_cast<int>(std::lround(p.t / zeit_max * (R - L)));
      const int y = Bu - static_cast<int>(std::lround((p.y - anzeige_y_min) / (anzeige_y_max - anzeige_y_min) * (Bu - T)));
      EXPECT_TRUE(farbe_nahe(x, y, kurven_farben[1])) << "t = " << static_cast<double>(p.t);
    }
  }
};

TEST_F(signalpanel, SinusAntwortDesPt1) {
  zeit_max = 10;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sinusantwort));
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Psinusein->ist_sichtbar());
  EXPECT_EQ(f.E_ampl->text(), "  1.000000000E+000");
  EXPECT_EQ(f.E_phi->text(), "  0.0000");
  eingeben_und_verlassen(*f.E_omeg, "2");
  // a refused amplitude keeps the window open with the focus in its field
  eingeben_und_verlassen(*f.E_ampl, "-1");
  rekorder().leeren();
  steuer_klicken(f.Bsinusende);
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Die Amplitude muss  > 1E-10  sein!"});
  EXPECT_TRUE(f.ist_sichtbar());
  EXPECT_TRUE(f.E_ampl->hasFocus());
  eintippen(f.E_ampl, "1");
  steuer_klicken(f.Bsinusende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(bild_art, 1);
  // y(t) = 0.4 e^-t - 0.4 cos 2t + 0.2 sin 2t, the response of 1/(1 + s) to sin 2t (convolution by hand)
  kurve_pruefen({{1, 0.4954700L}, {2, 0.1642311L}, {5, 0.2295196L}});
}

TEST_F(signalpanel, AllgemeinesSignalDesPt1) {
  zeit_max = 10;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::allgemeine_antwort));
  TForm4& f = *Form4;
  ASSERT_TRUE(f.Pallgein->ist_sichtbar());
  EXPECT_TRUE(f.E_z0->hasFocus());
  // E(s) = 1 / (s + 2)
  eingeben_und_verlassen(*f.E_n1, "1");
  eingeben_und_verlassen(*f.E_n0, "2");
  steuer_klicken(f.Ballgende);
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(esa_berechnet, 0);
  // y(t) = e^-t - e^-2t, the inverse transform of 1/((1 + s)(s + 2))
  kurve_pruefen({{1, 0.2325442L}, {2, 0.1170196L}, {5, 0.0066925L}});
}

TEST_F(signalpanel, AbbruchStelltDieWerteWiederHer) {
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::allgemeine_antwort));
  TForm4& f = *Form4;
  eingeben_und_verlassen(*f.E_z1, "4");
  EXPECT_EQ(allg_signal_zaehler[1], 4);
  f.close();
  ereignisse_verarbeiten();
  EXPECT_FALSE(f.ist_sichtbar());
  EXPECT_EQ(allg_signal_zaehler[1], 0);
}

}  // namespace
}  // namespace zadov::test
