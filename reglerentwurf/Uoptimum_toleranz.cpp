// The tolerance-scheme screen of the optimiser: the plot with its twelve markers, the marker panels, editing
// by mouse and keypad, the optimisation starts and the way out; the optimiser's marks on the time chart.
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"
#include "plattform/qt/Formular.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"

namespace zadov {

knopf *B_M1o = nullptr, *B_M2o = nullptr, *B_M3o = nullptr, *B_M4o = nullptr, *B_M5o = nullptr, *B_M6o = nullptr;
knopf *B_M1u = nullptr, *B_M2u = nullptr, *B_M3u = nullptr, *B_M4u = nullptr, *B_M5u = nullptr, *B_M6u = nullptr;
beschriftung *Lt1o = nullptr, *Lt2o = nullptr, *Lt3o = nullptr, *Lt4o = nullptr, *Lt5o = nullptr, *Lt6o = nullptr;
beschriftung *Ly1o = nullptr, *Ly2o = nullptr, *Ly3o = nullptr, *Ly4o = nullptr, *Ly5o = nullptr, *Ly6o = nullptr;
beschriftung *Lt1u = nullptr, *Lt2u = nullptr, *Lt3u = nullptr, *Lt4u = nullptr, *Lt5u = nullptr, *Lt6u = nullptr;
beschriftung *Ly1u = nullptr, *Ly2u = nullptr, *Ly3u = nullptr, *Ly4u = nullptr, *Ly5u = nullptr, *Ly6u = nullptr;
knopf *Btolstart = nullptr, *Btolende = nullptr, *Btolinfo = nullptr;

namespace {

const char* const fest = "F E S T";
const char* const variabel = "VARIABEL";

knopf** const knoepfe_oben[6] = {&B_M1o, &B_M2o, &B_M3o, &B_M4o, &B_M5o, &B_M6o};
knopf** const knoepfe_unten[6] = {&B_M1u, &B_M2u, &B_M3u, &B_M4u, &B_M5u, &B_M6u};
beschriftung** const zeiten_oben[6] = {&Lt1o, &Lt2o, &Lt3o, &Lt4o, &Lt5o, &Lt6o};
beschriftung** const werte_oben[6] = {&Ly1o, &Ly2o, &Ly3o, &Ly4o, &Ly5o, &Ly6o};
beschriftung** const zeiten_unten[6] = {&Lt1u, &Lt2u, &Lt3u, &Lt4u, &Lt5u, &Lt6u};
beschriftung** const werte_unten[6] = {&Ly1u, &Ly2u, &Ly3u, &Ly4u, &Ly5u, &Ly6u};

knopf* marken_knopf(int k, bool oben) { return *(oben ? knoepfe_oben : knoepfe_unten)[k - 1]; }

Tbyte& variabel_flag(int k, bool oben) {
  return oben ? toleranz_marken.marken_variabel_oben[k] : toleranz_marken.marken_variabel_unten[k];
}

extended& marken_zeit(int k, bool oben) {
  return oben ? toleranz_marken.marken_t_oben[k] : toleranz_marken.marken_t_unten[k];
}
extended& marken_wert(int k, bool oben) {
  return oben ? toleranz_marken.marken_y_oben[k] : toleranz_marken.marken_y_unten[k];
}
std::int32_t& pixel_x(int k, bool oben) {
  return oben ? toleranz_marken.marken_pixel_oben_x[k] : toleranz_marken.marken_pixel_unten_x[k];
}
std::int32_t& pixel_y(int k, bool oben) {
  return oben ? toleranz_marken.marken_pixel_oben_y[k] : toleranz_marken.marken_pixel_unten_y[k];
}

leinwand& lw() { return plot_leinwand(); }

// The canvas under the number of each marker (upper 1 … 6, then lower), taken before the number is written:
// a text has soft edges, so writing it again in another colour would not remove it; putting the pixels back
// does, exactly.
pixel_block unter_nummer[12];
int nummer_platz(int k, bool oben) { return (oben ? 0 : 6) + k - 1; }
// The middle of the 13 × 13 block inside the marker's box (its number sits at x − 3 from the box top + 1).
int nummer_mitte_y(bool oben) { return oben ? 104 : 540; }

void schrift_plot(leinwand& c) { schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11); }

std::string zahl3(extended x) { return text_exponent(x, 3, anzeige_trenner()); }
std::string zahl5f(extended x) { return text_festkomma(x, 0, 5, anzeige_trenner()); }

void marken_texte_setzen(int k, bool oben) {
  std::string t = "        t = " + text_exponent(marken_zeit(k, oben), 4, anzeige_trenner());
  if (einheiten_zeigen) t += " " + zeit_einheit;
  (*(oben ? zeiten_oben : zeiten_unten)[k - 1])->text_setzen(t);
  (*(oben ? werte_oben : werte_unten)[k - 1])
      ->text_setzen(ausgang_abk[ausgang_nr] + " ( t ) = " + text_exponent(marken_wert(k, oben), 4, anzeige_trenner()));
}

void knoepfe_beschriften_marken() {
  for (bool oben : {true, false})
    for (int k = 1; k <= 6; ++k) marken_knopf(k, oben)->titel_setzen(variabel_flag(k, oben) ? variabel : fest);
}

// A value line of the frame: its tick left of the box, its value, and the dotted line across.
void wertlinie(leinwand& c, int y, extended wert) {
  c.stift.stil = stift_stil::voll;
  strecke(c, 147, y, 160, y);
  c.text(95, y - 8, zahl5f(wert));
  c.stift.stil = stift_stil::punktiert;
  strecke(c, 155, y, 856, y);
  c.stift.stil = stift_stil::voll;
}

void statusfarbe(Tfarbe farbe) { plot_statusleiste_faerben(farbe); }

// The registered exit of the waiting scheme: the values last written back stay; the scheme returns to its
// defaults, its panels and the info button are hidden and the menu is free again.
void toleranz_ende() {
  menue_freigeben();
  marken_vorgaben_setzen();
  marken_fest_setzen();
  Btolinfo->verbergen();
  PRGoben->verbergen();
  PRGunten->verbergen();
  plot_kopf_verdecken(false);
  toleranz_modus = 0;
  maustaste_gedrueckt = 0;
}

void BtolstartClick() {
  toleranz_opt_starten();
  Btolinfo->zeigen();
}

void BtolendeClick() {
  if (!meldung_frage("Möchten Sie die Optimierung im Toleranzschema verlassen?\r\r"
                     "Dann werden die zuletzt berechneten Parameter übernommen.\r\r\r"
                     "Die Markenpositionen stehen später nicht mehr zur Verfügung!\r\r",
                     false))
    return;
  zurueck_zum_blockbild();
}

// One column of a marker panel: heading, button, time and value labels.
void spalte_anlegen(panel* p, int k, bool oben) {
  const int x0 = (k - 1) * 170;
  std::string kopf = std::to_string(k) + (oben ? (k < 6 ? ". MARKE  OBEN" : ". MARKE OBEN") : ". MARKE UNTEN");
  // A fixed cell: the panel takes the window font only when the main window is activated.
  auto* l = new beschriftung(p, kopf);
  l->platzieren(x0 + 38, 3, 130, 17);
  knopf* b = new knopf(p, fest);
  b->platzieren(x0 + 25, 21, 120, 22);
  b->bei_klick = [k, oben] { Tol_Button(k, oben); };
  *(oben ? knoepfe_oben : knoepfe_unten)[k - 1] = b;
  auto* lt = new beschriftung(p, "");
  lt->platzieren(x0 + 4, 48, 164, 18);
  auto* ly = new beschriftung(p, "");
  ly->platzieren(x0 + 4, 67, 164, 18);
  *(oben ? zeiten_oben : zeiten_unten)[k - 1] = lt;
  *(oben ? werte_oben : werte_unten)[k - 1] = ly;
}

}  // namespace

void toleranz_steuerelemente_anlegen(QWidget* flaeche) {
  for (int k = 1; k <= 6; ++k) {
    spalte_anlegen(PRGoben, k, true);
    spalte_anlegen(PRGunten, k, false);
  }
  Btolstart = new knopf(PRGunten, "Optimierung starten");
  Btolstart->platzieren(95, 94, 200, 28);
  Btolstart->bei_klick = BtolstartClick;
  Btolende = new knopf(PRGunten, "Rechnung beenden");
  Btolende->platzieren(410, 94, 200, 28);
  Btolende->bei_klick = BtolendeClick;
  Btolinfo = new knopf(PRGunten, "Infos anzeigen");
  Btolinfo->platzieren(725, 94, 200, 28);
  Btolinfo->bei_klick = Tol_infos;
  Btolinfo->verbergen();
  // Tab goes along the upper markers, the lower ones and the three buttons, each showing its focus frame.
  std::vector<QWidget*> reihe;
  for (knopf** b : knoepfe_oben) reihe.push_back(*b);
  for (knopf** b : knoepfe_unten) reihe.push_back(*b);
  for (knopf* b : {Btolstart, Btolende, Btolinfo}) reihe.push_back(b);
  tab_reihenfolge(reihe);
  if (formular* f = formular_von(flaeche))
    f->bei_taste = [weiter = f->bei_taste](int& taste) {
      TForm1_Taste(taste);
      if (taste != 0 && weiter) weiter(taste);
    };
}

void marken_fest_setzen() {
  marke_gewaehlt = 0;
  toleranz_marken.marken_variabel_oben.fuellen(0);
  toleranz_marken.marken_variabel_unten.fuellen(0);
  if (B_M1o != nullptr) knoepfe_beschriften_marken();
}

void marken_vorbelegen() {
  marken_vorgaben_setzen();
  marken_zeichnen();
}

void opt_bild_aufbauen(bool neue_marken) {
  toleranz_modus = 1;
  blockfenster_verbergen();
  marken_fest_setzen();
  opt_wertebereich_setzen(opt_gelaufen != 0);

  menue_sperren();
  wartende_seite_setzen(toleranz_ende);
  POpt_eingabe->verbergen();
  textseite_panels_verbergen();
  cursor_panels_verbergen();
  for (panel* p : {PRGoben, PRGunten}) {
    p->zeigen();
    p->nach_vorn();
  }
  // The upper marker panel lies over the header: its edits are out of Tab's way until the scheme ends.
  plot_kopf_verdecken(true);

  leinwand& c = lw();
  c.hintergrund_setzen(plot_fensterfarbe());
  c.loeschen();
  c.stift = {farbe_vordergrund, 1, stift_stil::voll, stift_modus::kopieren};
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::leer};
  schrift_plot(c);
  opt_geometrie_setzen();

  opt_rahmen_zeichnen();
  opt_antwort_zeichnen();
  if (neue_marken)
    marken_vorbelegen();
  else
    marken_zeichnen();
  // From the opening on a framed button shows where Enter goes: the first marker's, as the status bar's first
  // step says, unless a button of the scheme holds the focus already.
  const QWidget* fokus = QApplication::focusWidget();
  if (fokus == nullptr || !(PRGoben->isAncestorOf(fokus) || PRGunten->isAncestorOf(fokus))) B_M1o->fokussieren();
}

void opt_rahmen_zeichnen() {
  leinwand& c = lw();
  c.stift = {farbe_vordergrund, 1, stift_stil::voll, stift_modus::kopieren};
  c.pinsel.stil = pinsel_stil::leer;
  schrift_plot(c);
  c.rechteck(155, 124, 856, 521);

  const std::string einheit = einheiten_zeigen ? " " + zeit_einheit : std::string();
  c.text(15, 530, "t min = " + zahl3(zeit_min) + einheit);
  c.text(879, 530, "t max = " + zahl3(zeit_max) + einheit);

  const extended d = wert_max - wert_min;
  wertlinie(c, 124, wert_max + 0.15L * d);
  wertlinie(c, opt_pixel_y(wert_max), wert_max);
  wertlinie(c, opt_pixel_y(wert_min), wert_min);
  wertlinie(c, 520, wert_min - 0.15L * d);

  const int y0 = opt_pixel_y(0);
  if (124 <= y0 && y0 <= 520) {
    strecke(c, 851, y0, 860, y0);
    // The zero's label only where it clears the labels of the four value lines: an extreme a few pixels
    // from zero would have both numbers written over each other (at zero itself its line says 0 already).
    const int hoehe = c.text_hoehe(zahl5f(0));
    bool frei = true;
    for (int y : {124, opt_pixel_y(wert_max), opt_pixel_y(wert_min), 520}) frei = frei && std::abs(y - y0) >= hoehe;
    if (frei) c.text(95, y0 - 8, zahl5f(0));
    strecke(c, 155, y0, 856, y0);
  }

  c.text(40, 220, ausgang_abk[ausgang_nr] + " ( t )");
  strecke(c, 52, 245, 57, 240);
  strecke(c, 57, 240, 62, 245);
  strecke(c, 57, 240, 57, 255);
  strecke(c, 155, 124, 155, 521);

  c.stift.stil = stift_stil::punktiert;
  for (int k = 1; k <= 20; ++k) {
    const int x = 155 + k * 700 / 20;
    strecke(c, x, 121, x, 525);
  }
  for (int k = -10; k <= 10; ++k) {
    const extended v = static_cast<extended>(k) / 5;
    const int y = opt_pixel_y(v);
    if (y < 124 || y > 520) continue;
    c.stift.stil = stift_stil::voll;
    strecke(c, 852, y, 865, y);
    c.text(870, y - 8, zahl5f(v));
    c.stift.stil = (k == 5 || k == -5) ? stift_stil::strich_punkt : stift_stil::punktiert;
    strecke(c, 155, y, 856, y);
  }
  c.stift.stil = stift_stil::voll;
}

void opt_antwort_zeichnen() {
  leinwand& c = lw();
  c.stift = {farbe_opt_kurve, 2, stift_stil::voll, stift_modus::kopieren};
  std::vector<QPoint> punkte;
  punkte.reserve(static_cast<std::size_t>(anzahl_zeitpunkte));
  for (long i = 1; i <= anzahl_zeitpunkte; ++i) {
    int y = opt_pixel_y(kurven_speicher[2][i]);
    if (y > 520) y = 523;
    if (y < 124) y = 121;
    punkte.emplace_back(opt_pixel_x(kurven_speicher[1][i]), y);
  }
  c.polylinie(punkte);
  c.stift = {farbe_vordergrund, 1, stift_stil::voll, stift_modus::kopieren};
}

void marken_zeichnen() {
  for (bool oben : {true, false}) {
    marken_pixel_setzen(oben);
    for (int k = 1; k <= 6; ++k) marke_zeichnen(k, oben, pixel_x(k, oben), pixel_y(k, oben), false);
    marken_linie_zeichnen(oben);
    marken_flaeche_zeichnen(oben);
  }
  zeichen_px_x = pixel_x(6, false);
  zeichen_px_y = pixel_y(6, false);
}

void marke_zeichnen(int k, bool oben, int x, int y, bool loeschen) {
  (oben ? toleranz_marken.marken_merker_oben : toleranz_marken.marken_merker_unten)[k] =
      marke_im_bereich(oben, marken_wert(k, oben)) ? 1 : 0;
  marken_texte_setzen(k, oben);

  leinwand& c = lw();
  c.stift = {anzeige_invertiert ? farbe_vordergrund : Tfarbe{0x000000}, 2, stift_stil::voll, stift_modus::nicht_xor};
  c.pinsel.stil = pinsel_stil::leer;
  const int kasten = oben ? 96 : 532;
  pixel_block& unter = unter_nummer[nummer_platz(k, oben)];
  if (!loeschen) unter = c.block_lesen(x, nummer_mitte_y(oben));
  c.rechteck(x - 8, kasten, x + 9, kasten + 17);
  if (loeschen) {
    c.block_schreiben(x, nummer_mitte_y(oben), unter);
  } else {
    schrift_plot(c);
    c.text(x - 3, kasten + 1, std::to_string(k));
  }
  c.stift.breite = 1;
  if (oben) {
    strecke(c, x, 113, x, y - 3);
    for (int r = y - 3; r <= y - 1; ++r) strecke(c, x - 3, r, x + 4, r);
  } else {
    // From below the bar, so that the bar's top row is not inverted twice.
    strecke(c, x, y + 4, x, 531);
    for (int r = y + 1; r <= y + 3; ++r) strecke(c, x - 3, r, x + 4, r);
  }
  c.stift.modus = stift_modus::kopieren;
  c.schrift.farbe = farbe_vordergrund;
}

void marken_linie_zeichnen(bool oben) {
  leinwand& c = lw();
  c.stift = {farbe_marken, 3, stift_stil::voll, stift_modus::nicht_xor};
  c.pinsel.stil = pinsel_stil::leer;
  marken_pixel_setzen(oben);
  // One figure through the six points, so that no pixel of a joint is inverted twice; the last segment one
  // pixel beyond its end point.
  std::vector<QPoint> punkte;
  for (int k = 1; k <= 6; ++k) punkte.emplace_back(pixel_x(k, oben) + (k == 6 ? 1 : 0), pixel_y(k, oben));
  c.polylinie(punkte);
  c.stift.modus = stift_modus::kopieren;
}

void marken_flaeche_zeichnen(bool oben) {
  leinwand& c = lw();
  const stift_daten stift_vorher = c.stift;
  // Only the hatching: an outline in the polyline's pen would invert the polyline back away.
  c.stift = {farbe_marken, 1, stift_stil::keiner, stift_modus::nicht_xor};
  c.pinsel = {farbe_warnung, pinsel_stil::diagonal_kreuz};
  const int rand = oben ? 124 : 520;
  std::vector<QPoint> punkte{{pixel_x(1, oben), rand}};
  for (int k = 1; k <= 6; ++k) punkte.emplace_back(pixel_x(k, oben), pixel_y(k, oben));
  punkte.emplace_back(pixel_x(6, oben), rand);
  c.polygon(punkte);
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::leer};
  c.stift = stift_vorher;
  c.stift.modus = stift_modus::kopieren;
}

void Tol_Button(int k, bool oben) {
  marke_gewaehlt = 0;
  Tbyte& flag = variabel_flag(k, oben);
  flag = flag ? 0 : 1;
  if (flag) {
    for (bool o : {true, false})
      for (int j = 1; j <= 6; ++j)
        if (j != k || o != oben) variabel_flag(j, o) = 0;
    marke_gewaehlt = oben ? k : -k;
    maus_x_vorher = pixel_x(k, oben);
    maus_y_vorher = pixel_y(k, oben);
  }
  knoepfe_beschriften_marken();
}

void toleranz_anleitung_zeigen() {
  statusleiste_setzen("   1. MARKE VARIABEL SCHALTEN,   2. MARKE VERSCHIEBEN : MIT MAUS  ODER  DRÜCKEN DER TASTEN"
                      "   1   MIT   9   IM ZIFFERN-BLOCK");
  statusfarbe(0xFF0000);
}

void tol_marke_verschieben() {
  if (toleranz_modus != 1 || marke_gewaehlt == 0) return;
  const bool oben = marke_gewaehlt > 0;
  const int k = oben ? marke_gewaehlt : -marke_gewaehlt;
  if (k > 6) return;
  const int x_vorher = pixel_x(k, oben), y_vorher = pixel_y(k, oben);
  marke_zeichnen(k, oben, pixel_x(k, oben), pixel_y(k, oben), true);
  marken_linie_zeichnen(oben);
  marken_flaeche_zeichnen(oben);
  marke_verschieben_rechnen(k, oben, maus_x_vorher, maus_y_vorher);
  // The verdict of the last run spoke of the scheme before the move: a moved marker leaves no verdict shown.
  if (pixel_x(k, oben) != x_vorher || pixel_y(k, oben) != y_vorher) toleranz_anleitung_zeigen();
  marke_zeichnen(k, oben, pixel_x(k, oben), pixel_y(k, oben), false);
  marken_linie_zeichnen(oben);
  marken_flaeche_zeichnen(oben);
}

void TForm1_Taste(int& taste) {
  // Escape leaves the scheme as "Rechnung beenden" does, with its question.
  if (taste == 27 && toleranz_modus == 1 && PRGunten->ist_sichtbar()) {
    taste = 0;
    Btolende->druecken();
    return;
  }
  if (toleranz_modus != 1 || marke_gewaehlt == 0 || taste < 97 || taste > 105 || taste == 101) return;
  const bool oben = marke_gewaehlt > 0;
  const int k = oben ? marke_gewaehlt : -marke_gewaehlt;
  if (k > 6) return;
  int x = pixel_x(k, oben), y = pixel_y(k, oben);
  const int ziffer = taste - 96;
  const int dx = (ziffer == 4 || ziffer == 7 || ziffer == 1) ? -1 : (ziffer == 6 || ziffer == 9 || ziffer == 3) ? 1 : 0;
  const int dy = (ziffer >= 7) ? -1 : (ziffer <= 3) ? 1 : 0;
  if (dx < 0 && x >= 156) x -= 1;
  if (dx > 0 && x <= 854) x += 1;
  if (dy < 0 && y >= 124) y -= 1;
  if (dy > 0 && y <= 520) y += 1;
  maus_x_vorher = x;
  maus_y_vorher = y;
  tol_marke_verschieben();
  taste = 0;
}

void toleranz_opt_starten() {
  sanduhr_ein();
  statusleiste_setzen("");
  statusfarbe(plot_fensterfarbe());
  statusleiste_sofort_zeichnen();
  marken_geraden_berechnen();
  // A scheme the loop already meets leaves nothing to improve: the search would only wander over the level
  // zero and change the controller for nothing.
  std::uint16_t eigene = 0;
  const extended am_start = zielfunktion(5, eigene);
  if (am_start != 0) {
    for (int lauf = 1; lauf <= 5; ++lauf) {
      bool stabil = false;
      opt_verfahren(opt_anzahl, 5, stabil);
      if (!stabil) {
        mauszeiger_zurueck();
        return;
      }
      opt_gelaufen = 1;
    }
  } else {
    opt_gelaufen = 1;
  }
  mauszeiger_zurueck();
  // The report writes the result back or keeps the block as the task found it (no filter does better, or the
  // value did not strictly improve): the verdict and the plot speak of the block as it stays.
  const std::string bericht = opt_ergebnis_text();
  const extended f = ziel_toleranzschema();
  if (f == 0) {
    statusfarbe(0x00FF00);
    statusleiste_setzen(" ALLE EINGESTELLTEN VORGABEN WERDEN NACH DER OPTIMIERUNG EINGEHALTEN !");
  } else {
    statusfarbe(0xFF0000);
    statusleiste_setzen("NACH DER OPTIMIERUNG BLEIBT DIE FEHLER-QUADRATSUMME = " +
                        text_exponent(f, 5, anzeige_trenner()) +
                        "   MARKEN VERSCHIEBEN  ODER  DIE OPTIMIERUNG NOCHMALS STARTEN");
  }
  opt_bild_aufbauen(false);
  meldung_information(bericht);
}

void Tol_infos() { opt_ergebnis_anzeigen(); }

// ---- The optimiser's marks on the time chart --------------------------------------------------------------
// The settling band of a settling-time run and the tolerance scheme's polylines, drawn after each curve of the
// time chart on the main window through the hook of its row of the view table.

namespace {

// Centre of the settling band of the optimisation task: 1 for the reference response (112) and the reference
// filter (202), 0 for the two disturbance responses (122, 132); false for any other task.
bool band_mitte(extended& mitte) {
  switch (opt_zustand) {
    case 112:
    case 202: mitte = 1; return true;
    case 122:
    case 132: mitte = 0; return true;
    default: return false;
  }
}

// The two polylines of a tolerance-scheme run (mode 5) in the box of a time chart, each with the forbidden area
// beyond it hatched (above the upper, below the lower polyline), clipped to the box.
void toleranzmarken_zeichnen(int links, int oben, int rechts, int unten) {
  leinwand& c = plot_leinwand();
  const Tplot_box box{links, unten, rechts, oben, zeit_min, anzeige_y_min, zeit_max, anzeige_y_max};
  c.clip_setzen(links, oben, rechts + 1, unten + 1);
  for (bool oben_zug : {true, false}) {
    const Ttoleranz_marken& m = toleranz_marken;
    std::vector<QPoint> zug;
    for (long k = 1; k <= 6; ++k) {
      const Tpixel p = oben_zug ? welt_nach_pixel(box, m.marken_t_oben[k], m.marken_y_oben[k])
                                : welt_nach_pixel(box, m.marken_t_unten[k], m.marken_y_unten[k]);
      zug.emplace_back(p.x, p.y);
    }
    const int rand = oben_zug ? oben : unten;
    std::vector<QPoint> flaeche{{zug.front().x(), rand}};
    flaeche.insert(flaeche.end(), zug.begin(), zug.end());
    flaeche.emplace_back(zug.back().x(), rand);
    c.stift = {farbe_marken, 1, stift_stil::keiner, stift_modus::kopieren};
    c.pinsel = {farbe_warnung, pinsel_stil::diagonal_kreuz};
    c.polygon(flaeche);
    c.stift = {farbe_marken, 2, stift_stil::voll, stift_modus::kopieren};
    c.polylinie(zug);
  }
  c.clip_aufheben();
  c.stift = {farbe_vordergrund, 1, stift_stil::voll, stift_modus::kopieren};
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::leer};
}

// The band 1 ± ε (or ± ε) of a settling-time run: each edge inside the box as a line with the area beyond it
// hatched vertically; after a tolerance-scheme run (mode 5) its markers instead.
void ausregelband_zeichnen(int links, int oben, int rechts, int unten) {
  if (teilbild_aktiv || !opt_gelaufen) return;
  if (opt_modus == 5) {
    toleranzmarken_zeichnen(links, oben, rechts, unten);
    return;
  }
  if (opt_modus != 4) return;
  extended mitte = 0;
  if (!band_mitte(mitte)) return;
  leinwand& c = plot_leinwand();
  c.stift.farbe = farbe_warnung;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  // An edge at row y inside the box: its line, and the rows y1 … y2 − 1 beyond it hatched.
  const auto kante = [&](int y, int y1, int y2) {
    zeichen_px_y = y;
    if (y < oben || y > unten) return;
    c.bewegen(links, y);
    c.linie(rechts, y);
    c.pinsel = {farbe_warnung, pinsel_stil::senkrecht};
    c.rechteck(links, y1, rechts, y2);
  };
  const extended eps = ziel_eps_anteil;
  zeichen_px_x = links;
  const int y_o = band_zeile(oben, unten, mitte + eps, anzeige_y_min, anzeige_y_max);
  kante(y_o, oben, y_o + 1);
  const int y_u = band_zeile(oben, unten, mitte - eps, anzeige_y_min, anzeige_y_max);
  kante(y_u, y_u, unten + 1);
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::leer};
}

bool optimierungsbericht_da() { return opt_gelaufen != 0; }

[[maybe_unused]] const bool angemeldet = beigabe_anmelden(ansicht_zeit, {ausregelband_zeichnen, optimierungsbericht_da});

}  // namespace

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(unter_nummer)});
}  // namespace

}  // namespace zadov
