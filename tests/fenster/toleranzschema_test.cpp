// The tolerance-scheme tasks of the optimiser as the user meets them: the plot with its marker panels, choosing
// and dragging a marker by mouse and keypad with the plot left intact, the optimisation with its verdict in
// the status bar, "Rechnung beenden", and leaving through the overview item.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild.h"
#include "modell/Urechne_kurven.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string start_text =
    "   1. MARKE VARIABEL SCHALTEN,   2. MARKE VERSCHIEBEN : MIT MAUS  ODER  DRÜCKEN DER TASTEN   1   MIT   9   IM "
    "ZIFFERN-BLOCK";
const std::string eingehalten = " ALLE EINGESTELLTEN VORGABEN WERDEN NACH DER OPTIMIERUNG EINGEHALTEN !";
const std::string rest_anfang = "NACH DER OPTIMIERUNG BLEIBT DIE FEHLER-QUADRATSUMME = ";
const std::string frage =
    "Möchten Sie die Optimierung im Toleranzschema verlassen?\r\rDann werden die zuletzt berechneten Parameter "
    "übernommen.\r\r\rDie Markenpositionen stehen später nicht mehr zur Verfügung!\r\r";

// A key of the numeric keypad (digit 0 … 9) as the keyboard sends it, to the focused control.
void tastenblock(int ziffer) {
  QWidget* ziel = QApplication::focusWidget();
  if (!ziel) ziel = QApplication::activeWindow();
  ASSERT_NE(ziel, nullptr);
  const QString t = QString::number(ziffer);
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_0 + ziffer, Qt::KeypadModifier, t);
  QApplication::sendEvent(ziel, &druck);
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_0 + ziffer, Qt::KeypadModifier, t);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : ziel, &los);
  ereignisse_verarbeiten();
}

rgb_farbe statusfarbe() { return Form1->StatusBar1->palette().color(QPalette::Window).rgb() & 0xFFFFFFu; }

// Closed-form step response of P Kp on 1/((1 + s)(1 + 2s)) with the loop closed: Kp/(2s² + 3s + 1 + Kp), so
// ωn² = (1 + Kp)/2, ζ = 0.75/ωn, gain Kp/(1 + Kp); underdamped for Kp > 0.125.
extended p_antwort(extended kp, extended t) {
  const extended wn = std::sqrt((1 + kp) / 2), zeta = 0.75L / wn, wd = wn * std::sqrt(1 - zeta * zeta);
  return kp / (1 + kp) * (1 - std::exp(-zeta * wn * t) * (std::cos(wd * t) + zeta * wn / wd * std::sin(wd * t)));
}

// The value of a polyline through six markers at t by linear interpolation; false outside its markers.
bool zug_bei(const feld<extended, 1, 6>& zt, const feld<extended, 1, 6>& zy, extended t, extended& v) {
  if (t < zt[1] || t > zt[6]) return false;
  for (long j = 1; j <= 5; ++j)
    if (zt[j] <= t && t <= zt[j + 1]) v = zy[j] + (zy[j + 1] - zy[j]) * (t - zt[j]) / (zt[j + 1] - zt[j]);
  return true;
}

class toleranzschema : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    marken_verschieber_setzen(tol_marke_verschieben);
  }
  void TearDown() override {
    blockschaltbild_zeichnen();
    marken_verschieber_setzen({});
    hauptfenster_test::TearDown();
  }
  // P Kp on 1/((1 + s)(1 + 2s)), closed, W to X, time 0 … 30 at 701 points.
  static void p_regelkreis(extended kp) {
    pt1_kette_setzen({1, 2});
    block_mit_nullen_setzen(6, 2, {kp});
    blockschaltbild_zeichnen();
  }
  void schema_oeffnen(int code = 113) {
    rekorder().leeren();
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::optimierungsaufgabe(code)));
    ereignisse_verarbeiten();
    ASSERT_TRUE(meldungs_texte().empty());
    ASSERT_TRUE(PRGoben->ist_sichtbar());
  }
  static knopf* marken_knopf(int k, bool oben) {
    knopf* o[6] = {B_M1o, B_M2o, B_M3o, B_M4o, B_M5o, B_M6o};
    knopf* u[6] = {B_M1u, B_M2u, B_M3u, B_M4u, B_M5u, B_M6u};
    return oben ? o[k - 1] : u[k - 1];
  }
  static int px(int k, bool oben) {
    return oben ? toleranz_marken.marken_pixel_oben_x[k] : toleranz_marken.marken_pixel_unten_x[k];
  }
  static int py(int k, bool oben) {
    return oben ? toleranz_marken.marken_pixel_oben_y[k] : toleranz_marken.marken_pixel_unten_y[k];
  }
  // Marker k made variable by its button and dragged with the mouse to (x, y).
  void ziehen(int k, bool oben, int x, int y) {
    ASSERT_TRUE(steuer_klicken(marken_knopf(k, oben)));
    ASSERT_EQ(marke_gewaehlt, oben ? k : -k);
    ASSERT_TRUE(leinwand_maus(*Form1, px(k, oben), py(k, oben), true));
    ASSERT_TRUE(maus_bewegen(*Form1, (px(k, oben) + x) / 2, (py(k, oben) + y) / 2));
    ASSERT_TRUE(maus_bewegen(*Form1, x, y));
    ASSERT_TRUE(leinwand_maus(*Form1, x, y, false));
  }
  static bool menue_gesperrt() { return !Form1->menue().punkt(0).ist_frei(); }
  const QImage& bild() { return Form1->zeichenflaeche().bild(); }
};

TEST_F(toleranzschema, VorgabeSchemaIstSofortEingehalten) {
  p_regelkreis(1);
  // A Bode diagram first: its magnitudes in dB must not reach the scheme's value range.
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ASSERT_TRUE(steuer_klicken(Form1->BBlockbild));
  schema_oeffnen();
  EXPECT_EQ(opt_zustand, 113);
  EXPECT_EQ(opt_modus, 5);
  EXPECT_EQ(toleranz_modus, 1);
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_TRUE(PRGunten->ist_sichtbar());
  EXPECT_FALSE(Btolinfo->ist_sichtbar());
  EXPECT_FALSE(Form1->Poptionen->ist_sichtbar());
  EXPECT_EQ(Form1->StatusBar1->text(0), start_text);
  EXPECT_EQ(statusfarbe(), 0xFF0000u);
  for (int k = 1; k <= 6; ++k)
    for (bool oben : {true, false}) EXPECT_EQ(marken_knopf(k, oben)->titel(), "F E S T");
  // The response 0 … 0.5142 (overshoot 2.84 % of 0.5) spans the box with 15 % on either side.
  EXPECT_NEAR(static_cast<double>(opt_bild_y_min), -0.15 * 0.51420, 2e-4);
  EXPECT_NEAR(static_cast<double>(opt_bild_y_max), 1.15 * 0.51420, 2e-4);
  EXPECT_EQ(toleranz_marken.marken_pixel_oben_y[3], 124);
  EXPECT_EQ(toleranz_marken.marken_pixel_unten_y[3], 520);
  EXPECT_EQ(Lt2o->text(), "        t = 7.5000E+000 " + zeit_einheit);

  const Tblock_daten regler = block_daten[6];
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  EXPECT_EQ(Form1->StatusBar1->text(0), eingehalten);
  EXPECT_EQ(statusfarbe(), 0x00FF00u);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("DIE EINGESTELLTEN VORGABEN IM TOLERANZSCHEMA SOLLEN ERFÜLLT WERDEN"),
            std::string::npos);
  // Nothing to improve, and the report says so beside the green verdict (not that the optimisation failed).
  const std::string schon = "\rDIE VORGABEN IM TOLERANZSCHEMA WERDEN SCHON MIT DEN START-WERTEN EINGEHALTEN :  "
                            "DER REGLER BLEIBT, WIE ER WAR.\r";
  EXPECT_NE(meldungs_texte()[0].find(schon), std::string::npos) << meldungs_texte()[0];
  EXPECT_EQ(meldungs_texte()[0].find("VERBESSERT"), std::string::npos);
  // The controller is as it was.
  EXPECT_EQ(block_daten[6].typ, regler.typ);
  EXPECT_EQ(block_daten[6].par[1], regler.par[1]);
  EXPECT_TRUE(Btolinfo->ist_sichtbar());
  EXPECT_EQ(opt_gelaufen, 1);
  // "Infos anzeigen" shows the report again.
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Btolinfo));
  EXPECT_EQ(meldungs_texte().size(), 1u);
}

TEST_F(toleranzschema, GezogeneMarkeWirdDurchOptimierungEingehalten) {
  // Lower marker 5 (t = 25.5) up to 0.55: the final value Kp/(1 + Kp) must reach it, so Kp ≥ 1.22.
  p_regelkreis(1);
  schema_oeffnen();
  ziehen(5, false, px(5, false), opt_pixel_y(0.55L));
  EXPECT_EQ(maustaste_gedrueckt, 0);
  const extended v5 = toleranz_marken.marken_y_unten[5];
  EXPECT_NEAR(static_cast<double>(v5), 0.55, 0.6 / 396);
  EXPECT_EQ(Ly5u->text().substr(0, 10), ausgang_abk[4] + " ( t ) = ");
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  EXPECT_EQ(Form1->StatusBar1->text(0), eingehalten);
  EXPECT_EQ(statusfarbe(), 0x00FF00u);
  ASSERT_EQ(meldungs_texte().size(), 1u);  // the report, no box per evaluation
  ASSERT_EQ(block_daten[6].typ, 2);
  const extended kp = block_daten[6].par[1];
  EXPECT_GE(p_antwort(kp, 25.5L), v5 - 1e-9);
  // After the run all markers are fixed again; the moved one keeps its value, inside the new range.
  EXPECT_EQ(marke_gewaehlt, 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(marken_knopf(k, false)->titel(), "F E S T");
  EXPECT_EQ(toleranz_marken.marken_y_unten[5], v5);
  EXPECT_GT(py(5, false), 124);
  EXPECT_LT(py(5, false), 520);
  bild_speichern(*Form1, "toleranzschema_eingehalten");

  // The time chart of the result shows the two polylines, not a settling band: in the box 280 … 980 the
  // marker times 1.5, 7.5, 13.5, 16.5, 25.5, 28.5 of 0 … 30 lie at 280 + t/30·700.
  PRGoben->verbergen();
  PRGunten->verbergen();
  linien_journal_an journal(Form1->zeichenflaeche());
  zeitverlauf_zeichnen(1, 280, 70, 980, 550);
  ASSERT_EQ(bild_art, ansicht_zeit);
  const std::vector<linien_lauf> zuege = linien_laeufe(Form1->zeichenflaeche(), farbe_marken, 2);
  ASSERT_EQ(zuege.size(), 2u);
  const int x_soll[6] = {315, 455, 595, 665, 875, 945};
  for (const linien_lauf& z : zuege) {
    ASSERT_EQ(z.punkte.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(z.punkte[static_cast<std::size_t>(k)].x(), x_soll[k]) << k;
  }
  // The lower polyline rises to its moved marker 5 and falls back.
  EXPECT_LT(zuege[1].punkte[4].y(), zuege[1].punkte[3].y());
  EXPECT_LT(zuege[1].punkte[4].y(), zuege[1].punkte[5].y());
  EXPECT_TRUE(linien_laeufe(Form1->zeichenflaeche(), farbe_warnung, 1).empty());
  bild_speichern(*Form1, "toleranzschema_zeitverlauf");
  grafik_beenden();
}

TEST_F(toleranzschema, MarkenzugNachDemLaufLoeschtDasUrteil) {
  // The default scheme met at once (green verdict), then upper marker 3 (t = 13.5) dragged down to 0.1, far
  // below the response's 0.5 there: the green verdict goes, the red steps of the editing are back. The same
  // for a keypad step after a second run.
  p_regelkreis(1);
  schema_oeffnen();
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  ASSERT_EQ(Form1->StatusBar1->text(0), eingehalten);
  ASSERT_GT(p_antwort(1, 13.5L), 0.45L);
  ziehen(3, true, px(3, true), opt_pixel_y(0.1L));
  EXPECT_EQ(Form1->StatusBar1->text(0), start_text);
  EXPECT_EQ(statusfarbe(), 0xFF0000u);

  // Still the variable one: back to the top by the mouse, run again, then one keypad step down.
  ASSERT_TRUE(leinwand_maus(*Form1, px(3, true), 124, true));
  ASSERT_TRUE(leinwand_maus(*Form1, px(3, true), 124, false));
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  ASSERT_EQ(Form1->StatusBar1->text(0), eingehalten);
  // A press on the chosen marker's own place moves nothing and keeps the verdict.
  ASSERT_TRUE(steuer_klicken(B_M3o));
  ASSERT_TRUE(leinwand_maus(*Form1, px(3, true), py(3, true), true));
  ASSERT_TRUE(leinwand_maus(*Form1, px(3, true), py(3, true), false));
  EXPECT_EQ(Form1->StatusBar1->text(0), eingehalten);
  tastenblock(2);
  EXPECT_EQ(Form1->StatusBar1->text(0), start_text);
  EXPECT_EQ(statusfarbe(), 0xFF0000u);
}

TEST_F(toleranzschema, UnerfuellbaresSchemaBleibtRotMitRestsumme) {
  // Upper marker 3 down to 0.2 and lower marker 3 up to 0.4 at the same time 13.5: no response meets both.
  p_regelkreis(1);
  schema_oeffnen();
  ziehen(3, true, px(3, true), opt_pixel_y(0.2L));
  ziehen(3, false, px(3, false), opt_pixel_y(0.4L));
  EXPECT_EQ(marken_knopf(3, false)->titel(), "VARIABEL");
  EXPECT_EQ(marken_knopf(3, true)->titel(), "F E S T");
  const Ttoleranz_marken schema = toleranz_marken;
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  EXPECT_EQ(statusfarbe(), 0xFF0000u);
  const std::string status = Form1->StatusBar1->text(0);
  ASSERT_EQ(status.substr(0, rest_anfang.size()), rest_anfang);
  EXPECT_NE(status.find("   MARKEN VERSCHIEBEN  ODER  DIE OPTIMIERUNG NOCHMALS STARTEN"), std::string::npos);
  const double rest = std::strtod(status.c_str() + rest_anfang.size(), nullptr);
  ASSERT_EQ(meldungs_texte().size(), 1u);
  ASSERT_EQ(block_daten[6].typ, 2);
  const extended kp = block_daten[6].par[1];
  ASSERT_GT(kp, 0.125L);
  // The residual, recomputed from the closed-form response at the written gain and the scheme as it stood.
  extended soll = 0, v = 0;
  for (long i = 1; i <= 701; ++i) {
    const extended t = 30.0L * (i - 1) / 700, y = p_antwort(kp, t);
    if (zug_bei(schema.marken_t_unten, schema.marken_y_unten, t, v) && v > y) soll += (v - y) * (v - y);
    if (zug_bei(schema.marken_t_oben, schema.marken_y_oben, t, v) && v < y) soll += (v - y) * (v - y);
  }
  EXPECT_GT(rest, 0.01);
  EXPECT_NEAR(rest / static_cast<double>(soll), 1, 1e-5);
  // The best final value lies between the two polylines' values at t = 13.5.
  EXPECT_GT(kp / (1 + kp), 0.2L);
  EXPECT_LT(kp / (1 + kp), 0.4L);

  // "Rechnung beenden": No stays in the scheme, Yes returns with the parameters last written.
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::nein});
  ASSERT_TRUE(steuer_klicken(Btolende));
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{frage});
  EXPECT_TRUE(PRGoben->ist_sichtbar());
  EXPECT_EQ(toleranz_modus, 1);
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Btolende));
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{frage});
  EXPECT_EQ(block_daten[6].typ, 2);
  EXPECT_EQ(block_daten[6].par[1], kp);
  EXPECT_FALSE(PRGoben->ist_sichtbar());
  EXPECT_FALSE(PRGunten->ist_sichtbar());
  EXPECT_TRUE(Btolinfo->ist_verborgen());
  EXPECT_EQ(toleranz_modus, 0);
  EXPECT_FALSE(menue_gesperrt());
  EXPECT_EQ(blockbild_aktiv, 1);
  // The scheme is back at its defaults.
  EXPECT_EQ(toleranz_marken.marken_t_oben[3], 0.45L * zeit_max);
  EXPECT_EQ(toleranz_marken.marken_merker_unten[3], 0);
}

TEST_F(toleranzschema, FilteraufgabeStelltDasFilterEin) {
  // Task 203 on a PT1 reference filter (T1 0.5): upper marker 2 (t = 7.5) down to 0.45, 90 % of the final value
  // 0.5 of 1/(2s² + 3s + 2), asks for a slower rise, which only a larger T1 gives (one that still settles within
  // the 30 s); the controller is not touched.
  p_regelkreis(1);
  block_mit_nullen_setzen(5, 13, {1, 0.5L});
  blockschaltbild_zeichnen();
  schema_oeffnen(203);
  ziehen(2, true, px(2, true), opt_pixel_y(0.45L));
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Btolstart));
  ereignisse_verarbeiten();
  ASSERT_EQ(meldungs_texte().size(), 1u);
  const std::string kopf = "ERGEBNIS DER FÜHR.-FILTER- OPTIMIERUNG";
  EXPECT_EQ(meldungs_texte()[0].substr(0, kopf.size()), kopf);
  EXPECT_EQ(Form1->StatusBar1->text(0), eingehalten) << meldungs_texte()[0];
  EXPECT_EQ(block_daten[5].typ, 13);
  EXPECT_EQ(block_daten[5].par[1], 1);
  EXPECT_GT(block_daten[5].par[2], 1);
  EXPECT_EQ(block_daten[6].typ, 2);
  EXPECT_EQ(block_daten[6].par[1], 1);
}

TEST_F(toleranzschema, FilterNachDemLaufBestimmtUrteilUndBild) {
  // Task 203 on a PT1 reference filter (T1 2) before P 0.1 on 1/((1 + s)(1 + 2s)), overdamped (ζ ≥ 1 for
  // Kp ≤ 0.125), so that every filter only lowers the monotone response. Lower marker 2 (t = 7.5) up to 0.1,
  // above the final value 1/11: the scheme is never met, and the faster the better, so the search runs T1
  // towards 0. Its filter, better than the start but no better than none, is not written back: the filter stays
  // at T1 2, and the report names the value without filter; the verdict and the curve must be those of the loop
  // as it stays.
  p_regelkreis(0.1L);
  block_mit_nullen_setzen(5, 13, {1, 2});
  blockschaltbild_zeichnen();
  schema_oeffnen(203);
  ziehen(2, false, px(2, false), opt_pixel_y(0.1L));
  ASSERT_GT(toleranz_marken.marken_y_unten[2], 1.0L / 11);
  rekorder().leeren();
  std::vector<linien_lauf> kurven;
  {
    linien_journal_an journal(Form1->zeichenflaeche());
    ASSERT_TRUE(steuer_klicken(Btolstart));
    ereignisse_verarbeiten();
    kurven = linien_laeufe(Form1->zeichenflaeche(), farbe_opt_kurve, 2);
  }
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_NE(meldungs_texte()[0].find("OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) IST DER ZIELWERT EBENSO GUT ODER BESSER :  "
                                     "FEHLER-QUADRATSUMME = "),
            std::string::npos)
      << meldungs_texte()[0];
  ASSERT_EQ(block_daten[5].typ, 13);
  EXPECT_EQ(block_daten[5].par[2], 2);
  EXPECT_EQ(statusfarbe(), 0xFF0000u);
  const std::string status = Form1->StatusBar1->text(0);
  ASSERT_EQ(status.substr(0, rest_anfang.size()), rest_anfang);
  const double rest = std::strtod(status.c_str() + rest_anfang.size(), nullptr);

  // The loop as it stays, through the GUI-free core: its step response and the scheme's violation sum.
  ASSERT_TRUE(kurve_auswerten(Tkurven_art::zeit, 1).ok());
  const extended soll = toleranz_fehlersumme();
  ASSERT_GT(soll, 0);
  EXPECT_NEAR(rest / static_cast<double>(soll), 1, 1e-5);
  // The plot's last curve follows that response, point by point (clamped to the box as drawn).
  ASSERT_FALSE(kurven.empty());
  const std::vector<QPoint>& zug = kurven.back().punkte;
  ASSERT_EQ(zug.size(), static_cast<std::size_t>(anzahl_zeitpunkte));
  for (long i = 1; i <= anzahl_zeitpunkte; i += 50) {
    SCOPED_TRACE(i);
    const int y = opt_pixel_y(kurven_speicher[2][i]);
    EXPECT_EQ(zug[static_cast<std::size_t>(i - 1)].y(), y > 520 ? 523 : y < 124 ? 121 : y);
  }
}

TEST_F(toleranzschema, BildBleibtUnterVerschobenerMarkeErhalten) {
  p_regelkreis(1);
  schema_oeffnen();
  const QImage vorher = bild().copy();
  // A drag away and back by the mouse.
  ASSERT_TRUE(steuer_klicken(B_M4o));
  const int x0 = px(4, true), y0 = py(4, true);
  ASSERT_TRUE(leinwand_maus(*Form1, x0 + 40, 300, true));
  EXPECT_EQ(px(4, true), x0 + 40);
  EXPECT_EQ(py(4, true), 300);
  EXPECT_NE(bild(), vorher);
  ASSERT_TRUE(maus_bewegen(*Form1, x0 - 30, 420));
  ASSERT_TRUE(maus_bewegen(*Form1, x0, y0));
  ASSERT_TRUE(leinwand_maus(*Form1, x0, y0, false));
  EXPECT_EQ(bild(), vorher);
  // A move without the button held moves nothing.
  ASSERT_TRUE(maus_bewegen(*Form1, x0 + 100, 400));
  EXPECT_EQ(px(4, true), x0);
  EXPECT_EQ(bild(), vorher);
  // The lower marker 1 by the keypad: right, up, then back.
  ASSERT_TRUE(steuer_klicken(B_M1u));
  EXPECT_EQ(B_M4o->titel(), "F E S T");
  EXPECT_EQ(B_M1u->titel(), "VARIABEL");
  const int x1 = px(1, false), y1 = py(1, false);
  tastenblock(9);
  EXPECT_EQ(px(1, false), x1 + 1);
  EXPECT_EQ(py(1, false), y1 - 1);
  EXPECT_NE(bild(), vorher);
  tastenblock(1);
  EXPECT_EQ(bild(), vorher);
  // Far outside the window and released there: clamped to the box and the time range.
  ASSERT_TRUE(leinwand_maus(*Form1, x1, y1, true));
  ASSERT_TRUE(maus_bewegen(*Form1, -400, 2000));
  ASSERT_TRUE(leinwand_maus(*Form1, -400, 2000, false));
  EXPECT_EQ(px(1, false), 155);
  EXPECT_EQ(py(1, false), 520);
  EXPECT_EQ(toleranz_marken.marken_t_unten[1], zeit_min);
  EXPECT_EQ(maustaste_gedrueckt, 0);
}

TEST_F(toleranzschema, TastenblockBewegtUmEinPixel) {
  p_regelkreis(1);
  schema_oeffnen();
  // Without a chosen marker no key moves anything.
  const QImage vorher = bild().copy();
  tastenblock(8);
  EXPECT_EQ(bild(), vorher);
  ASSERT_TRUE(steuer_klicken(B_M3u));
  // Upper marker 3 from the edge into the box first, so that every direction has room.
  ASSERT_TRUE(leinwand_maus(*Form1, 470, 400, true));
  ASSERT_TRUE(leinwand_maus(*Form1, 470, 400, false));
  struct fall {
    int ziffer, dx, dy;
  };
  for (const fall& f : std::vector<fall>{{4, -1, 0}, {6, 1, 0}, {8, 0, -1}, {2, 0, 1}, {7, -1, -1}, {9, 1, -1},
                                         {1, -1, 1}, {3, 1, 1}, {5, 0, 0}, {0, 0, 0}}) {
    SCOPED_TRACE(f.ziffer);
    const int x = px(3, false), y = py(3, false);
    tastenblock(f.ziffer);
    EXPECT_EQ(px(3, false), x + f.dx);
    EXPECT_EQ(py(3, false), y + f.dy);
  }
  // Digits of the main keyboard and letters are not keypad keys.
  const int x = px(3, false), y = py(3, false);
  taste_druecken(Qt::Key_4, "4");
  taste_druecken(Qt::Key_A, "a");
  EXPECT_EQ(px(3, false), x);
  EXPECT_EQ(py(3, false), y);
  // At the lower edge of the box the key stops there.
  ASSERT_TRUE(leinwand_maus(*Form1, 470, 520, true));
  ASSERT_TRUE(leinwand_maus(*Form1, 470, 520, false));
  tastenblock(2);
  EXPECT_EQ(py(3, false), 520);
  EXPECT_EQ(toleranz_marken.marken_y_unten[3], opt_bild_y_min);
  // A second click on the variable marker's button fixes it; then the keys do nothing.
  ASSERT_TRUE(steuer_klicken(B_M3u));
  EXPECT_EQ(marke_gewaehlt, 0);
  EXPECT_EQ(B_M3u->titel(), "F E S T");
  tastenblock(8);
  EXPECT_EQ(py(3, false), 520);
}

TEST_F(toleranzschema, UebersichtsbildGibtMenueUndMarkenFrei) {
  p_regelkreis(1);
  eingang_nr = 2;
  blockschaltbild_zeichnen();
  schema_oeffnen(123);
  ASSERT_TRUE(steuer_klicken(B_M2o));
  ASSERT_TRUE(leinwand_maus(*Form1, 300, 300, true));
  ASSERT_TRUE(leinwand_maus(*Form1, 300, 300, false));
  ASSERT_TRUE(menue_gesperrt());
  rekorder().leeren();
  // The overview item (the tenth top-level item, "ÜBERSICHTSBILD") stays enabled under the lock.
  menue_eintrag& uebersicht = Form1->menue().punkt(9).punkt(0);
  ASSERT_EQ(uebersicht.titel(), "ÜBERSICHTSBILD");
  ASSERT_TRUE(Form1->menue().punkt(9).ist_frei());
  ASSERT_TRUE(uebersicht.ausloesen());
  ereignisse_verarbeiten();
  // The overview opens beside the main window; its return button and the click back into the main window
  // end the waiting scheme.
  ASSERT_TRUE(Form7->ist_sichtbar());
  ASSERT_TRUE(steuer_klicken(Form7->Button1));
  if (!Form1->ist_aktiv()) Form1->nach_vorne();
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form7->ist_sichtbar());
  EXPECT_FALSE(menue_gesperrt());
  EXPECT_EQ(toleranz_modus, 0);
  EXPECT_EQ(marke_gewaehlt, 0);
  EXPECT_EQ(toleranz_marken.marken_variabel_oben[2], 0);
  EXPECT_EQ(toleranz_marken.marken_t_oben[2], 0.25L * zeit_max);
  EXPECT_FALSE(PRGoben->ist_sichtbar());
  EXPECT_FALSE(PRGunten->ist_sichtbar());
  EXPECT_EQ(blockbild_aktiv, 1);
  // A click on the block diagram is a block-diagram click again (the controller block opens its window), no
  // marker move.
  const Ttoleranz_marken schema = toleranz_marken;
  ASSERT_TRUE(leinwand_maus(*Form1, 300, 300, true));
  EXPECT_TRUE(Form2->ist_sichtbar());
  EXPECT_EQ(toleranz_marken.marken_pixel_oben_y[2], schema.marken_pixel_oben_y[2]);
  eigene_fenster_verbergen();
}

TEST(ToleranzLeinwand, SchraffiertesPolygonImInvertierendenModus) {
  // The forbidden area: a hatched polygon without outline in the inverting mode is removed by drawing it again,
  // and the gaps of the hatch keep the picture below.
  leinwand lw(80, 80, 0xF0F0F0);
  lw.stift = {0x000000, 1, stift_stil::voll, stift_modus::kopieren};
  lw.bewegen(0, 40);
  lw.linie(80, 40);
  const QImage vorher = lw.bild().copy();
  lw.stift = {0x000000, 1, stift_stil::keiner, stift_modus::nicht_xor};
  lw.pinsel = {0xFF0000, pinsel_stil::diagonal_kreuz};
  const std::vector<QPoint> ecken{{10, 10}, {10, 60}, {40, 30}, {70, 60}, {70, 10}};
  lw.polygon(ecken);
  int geaendert = 0, gleich_innen = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool anders = lw.bild().pixel(x, y) != vorher.pixel(x, y);
      if (anders) {
        ++geaendert;
        EXPECT_TRUE(x >= 9 && x <= 71 && y >= 9 && y <= 61) << x << "," << y;
      } else if (x > 15 && x < 65 && y > 12 && y < 25) {
        ++gleich_innen;
      }
    }
  EXPECT_GT(geaendert, 100);
  EXPECT_GT(gleich_innen, 100);
  lw.polygon(ecken);
  EXPECT_EQ(lw.bild(), vorher);
}

// The marker panel lies over the header: keys typed after Tab on the scheme reach its buttons, never the
// data set's title under the panel, which the student would find changed only afterwards.
TEST_F(toleranzschema, TastenNachTabErreichenNieDenVerdecktenKopf) {
  p_regelkreis(1);
  const std::string titel = Form1->E_kenn->text();
  schema_oeffnen();
  for (int i = 0; i < 16; ++i) {
    taste_druecken(Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(PRGoben->isAncestorOf(f) || PRGunten->isAncestorOf(f)) << "after Tab " << i + 1;
    taste_druecken(Qt::Key_X, "x");
  }
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Btolende));
  ereignisse_verarbeiten();
  EXPECT_EQ(Form1->E_kenn->text(), titel);
  EXPECT_TRUE(Form1->Pdaten_ueber->ist_sichtbar());
  EXPECT_EQ(toleranz_modus, 0);
}

}  // namespace
}  // namespace zadov::test
