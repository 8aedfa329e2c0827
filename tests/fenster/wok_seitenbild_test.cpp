// The plots beside the reduced root locus: the step-response preview and the small Bode diagram, their curves
// against closed forms, the widening of an empty value range, and a failed computation that clears the area.
#include <QRadioButton>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben_kern.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "modell/Umprechne.h"
#include "stabilitaet/Upolnull.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

// The preview's box, the small diagram's column and the area both clear.
constexpr int VL = 700, VT = 70, VR = 1000, VB = 500;
constexpr int KL = 680, KR = 970, BO = 70, BU = 320, PO = 350, PU = 520;
constexpr int FL = 588, FT = 52, FR = 1020, FB = 560;

class wok_seitenbild : public hauptfenster_test {
 protected:
  // The points of the curve runs (first curve colour, pen width 2) that lie in the rows oben … unten.
  static std::vector<QPoint> kurvenpunkte(int oben, int unten) {
    std::vector<QPoint> r;
    for (const linien_lauf& l : linien_laeufe(canvas(), kurven_farben[1], 2))
      for (const QPoint& p : l.punkte)
        if (p.y() >= oben && p.y() <= unten && p.x() >= FL && p.x() <= FR) r.push_back(p);
    return r;
  }
  // Whether the curve passes within one pixel of the row `zeile` in column x.
  static bool kurve_trifft(const std::vector<QPoint>& punkte, int x, extended zeile) {
    int y_min = 1 << 20, y_max = -(1 << 20);
    for (const QPoint& p : punkte)
      if (std::abs(p.x() - x) <= 1) {
        y_min = std::min(y_min, p.y());
        y_max = std::max(y_max, p.y());
      }
    return y_min <= y_max && zeile >= y_min - 1 && zeile <= y_max + 1;
  }
  // Pixels of the first curve colour inside the cleared area.
  static int kurvenpixel_im_bereich() {
    int n = 0;
    for (int x = FL + 1; x < FR - 1; ++x)
      for (int y = FT + 1; y < FB - 1; ++y) n += pixel(x, y) == static_cast<std::int64_t>(kurven_farben[1]);
    return n;
  }
  // Whether the texts written into the area since journal entry `ab` are at most the hint.
  static bool nur_hinweis_im_bereich(std::size_t ab, const std::string& hinweis) {
    const auto& j = canvas().journal();
    for (std::size_t i = ab; i < j.size(); ++i) {
      const text_eintrag& e = j[i];
      if (e.x >= FL && e.x < FR && e.y >= FT && e.y < FB && e.text != hinweis) return false;
    }
    return true;
  }
};

const std::string hinweis_zeit = "ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA";
const std::string hinweis_omega = "OMEGA-BEREICH : ->BERECHNUNG ->EINGESCHW. ZUSTAND ->BODE";

TEST_F(wok_seitenbild, DieAuswahlHatDreiEintraegeNebeneinander) {
  ASSERT_NE(RG_wok_mit, nullptr);
  ASSERT_EQ(RG_wok_mit->anzahl(), 3);
  EXPECT_EQ(RG_wok_mit->eintrag(0), " WOK");
  EXPECT_EQ(RG_wok_mit->eintrag(1), " WOK + ESA");
  EXPECT_EQ(RG_wok_mit->eintrag(2), " WOK + Bode");
  EXPECT_TRUE(RG_wok_mit->isHidden());
  // All three in the one row of 432 × 33 pixels.
  const int y0 = RG_wok_mit->knopf_von(0)->y();
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(RG_wok_mit->knopf_von(i)->y(), y0) << i;
    EXPECT_GT(RG_wok_mit->knopf_von(i)->x(), RG_wok_mit->knopf_von(i - 1)->x()) << i;
  }
}

TEST_F(wok_seitenbild, VorschauZeigtDieSprungantwortDesKreises) {
  pt3_regelkreis_setzen(2);
  zeit_min = 0;
  zeit_max = 10;
  // Another input before: the preview puts the unit step back.
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[0] = mp_eins;
  linien_journal_an journal(canvas());
  esa_vorschau();
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(mp_polynom_grad(eingangssignal_nenner), 1);
  EXPECT_EQ(mp_polynom_grad(eingangssignal_zaehler), 0);
  EXPECT_EQ(bild_links, VL);
  EXPECT_EQ(bild_oben, VT);
  EXPECT_EQ(bild_rechts, VR);
  EXPECT_EQ(bild_unten, VB);
  // X(s) = 2/(s(0.1s³ + 0.8s² + 1.7s + 3)) starts at 0.
  EXPECT_NEAR(static_cast<double>(anzeige_y_min), 0.0, 1e-12);

  struct text_fall {
    int x, y;
    std::string text;
  };
  const text_fall texte_erwartet[] = {{610, 535, hinweis_zeit},
                                      {VL - 50, VB + 10, "0.0000E+000"},
                                      {VR - 60, VB + 10, "1.0000E+001"},
                                      {VL + 65, VB + 10, "ZEIT     t / " + zeit_einheit},
                                      {VL - 70, VT + 100, "X ( t )"}};
  for (const text_fall& t : texte_erwartet) EXPECT_EQ(text_bei(t.x, t.y).text, t.text) << t.x << "," << t.y;
  // The ends of the value range at the top and the bottom row.
  EXPECT_EQ(text_bei(VL - 100, VT - 7).text.size(), std::string("0.0000E+000").size());
  EXPECT_EQ(text_bei(VL - 100, VB - 7).text.size(), std::string("0.0000E+000").size());

  // y(t) of 2/(0.1s³ + 0.8s² + 1.7s + 3) after a unit step, by a Runge-Kutta integration (python, step 1e-4).
  struct punkt {
    extended t, y;
  };
  const punkt exakt[] = {{1, 0.5432182L}, {2, 0.7790444L}, {5, 0.6720611L}, {10, 0.6666307L}};
  const std::vector<QPoint> p = kurvenpunkte(VT, VB);
  ASSERT_FALSE(p.empty());
  for (const punkt& e : exakt) {
    const int x = static_cast<int>(std::lround(VL + e.t / 10 * (VR - VL)));
    const extended zeile = VB - (e.y - anzeige_y_min) / (anzeige_y_max - anzeige_y_min) * (VB - VT);
    EXPECT_TRUE(kurve_trifft(p, x, zeile)) << "t = " << static_cast<double>(e.t);
  }
  // The peak lies between the samples above: y(2) is no more than the top of the range.
  EXPECT_GE(anzeige_y_max, 0.7790444L);
}

// Listed data sets make the time and frequency plots a family of the sets; beside the root locus the loop at
// its gain is shown all the same (slot 97 holds no file: reading it would fail with a box).
TEST_F(wok_seitenbild, GelisteteDatensaetzeBleibenAussenVor) {
  pt3_regelkreis_setzen(2);
  zeit_max = 10;
  datensatz_liste[0] = 1;
  datensatz_liste[1] = 97;
  for (void (*zeichnen)() : {esa_vorschau, bode_klein_zeichnen}) {
    zeichnen();
    EXPECT_EQ(rechnung_ok, 1);
    EXPECT_EQ(anzahl_kurven, 1);
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_GT(kurvenpixel_im_bereich(), 0);
  }
  datensatz_liste[0] = 0;
}

// A response without variation gets the time chart's widening, ±0.001 about its value, and the reference
// line at that value lies in the middle row B − Round(H / 2).
TEST_F(wok_seitenbild, LeererWertebereichWirdAufgeweitet) {
  struct fall {
    const char* name;
    void (*setzen)();
    extended wert;      // the response's value (hand derivation)
    std::string text;   // the reference line's label at that value
    int text_dx;
  };
  const fall faelle[] = {
      // Every block 1, loop open: X(s) = 1/s, x(t) = 1.
      {"konstant_eins", [] { kreis_geschlossen = 0; }, 1, "[+1]", -25},
      // The PT3 loop over a time range entered as 0 … 0, which the time panel widens to 0 … 1e-6: there x(t) ≈
      // 20·t³/6 ≤ 3.4e-18, far below 1e-10, so the range is 0 widened by ±0.001.
      {"zeitbereich_null",
       [] {
         pt3_regelkreis_setzen(2);
         zeit_min = 0;
         zeit_max = 0;
         ASSERT_TRUE(zeitbereich_pruefen().ok);
         ASSERT_EQ(zeit_max, 1e-6L);
       },
       0, "[0]", -22},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    f.setzen();
    linien_journal_an journal(canvas());
    esa_vorschau();
    ASSERT_EQ(rechnung_ok, 1);
    EXPECT_TRUE(meldungs_texte().empty());
    EXPECT_NEAR(static_cast<double>(anzeige_y_min), static_cast<double>(f.wert - 0.001L), 1e-12);
    EXPECT_NEAR(static_cast<double>(anzeige_y_max), static_cast<double>(f.wert + 0.001L), 1e-12);
    const int mitte = VB - (VB - VT) / 2;
    EXPECT_EQ(text_bei(VL + f.text_dx, mitte - 7).text, f.text);
    const std::vector<QPoint> p = kurvenpunkte(VT - 5, VB + 5);
    ASSERT_FALSE(p.empty());
    for (const QPoint& q : p) EXPECT_NEAR(q.y(), mitte, 1) << q.x();
  }
}

TEST_F(wok_seitenbild, KleinesBodeDiagrammZeigtDenBetragDesKreises) {
  pt3_regelkreis_setzen(2);
  omega_min = 1e-3L;
  omega_max = 1e3L;
  anzahl_dekaden = 6;
  bild_art = ansicht_wok;
  bode_berechnet = 0;
  // A user range of the main window's diagram does not apply to the small one.
  bode_db_benutzer = 1;
  bode_db_benutzer_min = -500;
  bode_db_benutzer_max = 500;
  linien_journal_an journal(canvas());
  bode_klein_zeichnen();
  bode_db_benutzer = 0;
  const Tansicht ansicht = bild_art;
  bild_art = ansicht_blockbild;
  ASSERT_EQ(rechnung_ok, 1);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(ansicht, ansicht_wok);
  EXPECT_EQ(bode_berechnet, 0);
  EXPECT_EQ(anzahl_kurven, 1);
  EXPECT_EQ(bild_links, KL);
  EXPECT_EQ(bild_rechts, KR);
  EXPECT_EQ(bode_betrag_oben, BO);
  EXPECT_EQ(bode_betrag_unten, BU);
  EXPECT_EQ(bode_phase_oben, PO);
  EXPECT_EQ(bode_phase_unten, PU);
  EXPECT_LT(anzeige_db_max, 100);
  EXPECT_GT(anzeige_db_min, -400);

  struct text_fall {
    int x, y;
    std::string text;
  };
  const text_fall texte_erwartet[] = {{600, 535, hinweis_omega},
                                      {KL - 80, BO + 50, "BETRAG / dB"},
                                      {KL - 80, PO + 50, "WINKEL / °"},
                                      {KL + 75, BU + 8, "OMEGA   in  1 / " + zeit_einheit},
                                      {KL - 40, BU + 7, "1.000E-003"},
                                      {KR - 50, BU + 7, "1.000E+003"}};
  for (const text_fall& t : texte_erwartet) EXPECT_EQ(text_bei(t.x, t.y).text, t.text) << t.x << "," << t.y;

  // |G(jω)| of G = 2/(0.1s³ + 0.8s² + 1.7s + 3) in dB, from the closed form.
  const std::vector<QPoint> p = kurvenpunkte(BO - 5, BU + 5);
  ASSERT_FALSE(p.empty());
  for (extended omega : {0.01L, 0.3L, 1.0L, 3.0L, 10.0L, 100.0L}) {
    const std::complex<extended> s(0, omega);
    const extended db = 20 * std::log10(std::abs(2.0L / (0.1L * s * s * s + 0.8L * s * s + 1.7L * s + 3.0L)));
    const int x = static_cast<int>(std::lround(KL + (std::log10(omega) + 3) / 6 * (KR - KL)));
    const extended zeile = BO + (anzeige_db_max - db) / (anzeige_db_max - anzeige_db_min) * (BU - BO);
    EXPECT_TRUE(kurve_trifft(p, x, zeile)) << "omega = " << static_cast<double>(omega);
  }
}

TEST_F(wok_seitenbild, OhneEinheitenStehtDerFrequenzNameAllein) {
  einheiten_zeigen = 0;
  bode_klein_zeichnen();
  einheiten_zeigen = 1;
  EXPECT_EQ(text_bei(KL + 105, BU + 8).text, "OMEGA");
  esa_vorschau();
  einheiten_zeigen = 0;
  esa_vorschau();
  einheiten_zeigen = 1;
  EXPECT_EQ(text_bei(VL + 75, VB + 10).text, "ZEIT     t");
}

// A side plot that cannot be computed shows its one box and leaves its area cleared: no curve of the gain
// drawn before stays beside the root locus.
TEST_F(wok_seitenbild, FehlschlagLaesstDenBereichLeer) {
  struct fall {
    const char* name;
    void (*setzen)();
    void (*zeichnen)();
    const char* hinweis;  // the one text left in the area
  };
  const fall faelle[] = {
      // The step transform of this loop has degree 23: a PID controller (its I part adds a pole, its D part a
      // zero) and a plant of degree 20.
      {"grad_23_vorschau",
       [] {
         strecke_grad20_setzen();
         block_mit_nullen_setzen(6, 9, {1, 1, 0.2L, 0.1L});
       },
       esa_vorschau, "ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA"},
      // The gain stepped down to 0: G ≡ 0 has no zeros to find.
      {"verstaerkung_null_vorschau", [] { pt3_regelkreis_setzen(0); }, esa_vorschau,
       "ZEITBEREICH : ->BERECHNUNG WÄHLEN ->ZEITFUNKTION ->ESA"},
      {"verstaerkung_null_bode", [] { pt3_regelkreis_setzen(0); }, bode_klein_zeichnen, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    globale_vorgaben_setzen();
    pt3_regelkreis_setzen(2);
    f.zeichnen();
    ASSERT_EQ(rechnung_ok, 1);
    ASSERT_GT(kurvenpixel_im_bereich(), 0);
    rekorder().leeren();
    const std::size_t ab = canvas().journal().size();
    f.setzen();
    f.zeichnen();
    EXPECT_EQ(rechnung_ok, 0);
    EXPECT_EQ(meldungs_texte().size(), 1u);
    EXPECT_EQ(kurvenpixel_im_bereich(), 0);
    EXPECT_TRUE(nur_hinweis_im_bereich(ab, f.hinweis));
    rekorder().leeren();
  }
}

}  // namespace
}  // namespace zadov::test
