// The root locus over the controller gain on the whole main window: the frame, the traced branches, the
// open-loop singularities, the markers on the closed-loop poles at the current gain with the verdict, and the
// side buttons that step the gain, change the step or take the gain into the controller.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Ukreis_wache.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "stabilitaet/Upolnull_wok_teile.h"

namespace zadov {

const std::string text_wok_geduld =
    "      BITTE  HABEN  SIE  ETWAS  GEDULD, ES  LÄUFT  DIE  BERECHNUNG DER WURZELORTSKURVE [ W O K ]";

namespace {

// The plot rectangle of the full screen and of the reduced layout beside a side plot.
constexpr int WOK_L = 475, WOK_R = 895, WOK_O = 105, WOK_U = 525;
constexpr int KLEIN_L = wok_klein_links, KLEIN_R = wok_klein_rechts, KLEIN_O = wok_klein_oben, KLEIN_U = wok_klein_unten;

// Fkt1 … Fkt5 the gain controls, BXachse the grid panel, "Zum Blockbild"; no cursor, no variable parameter.
const seitenknopf_zeile knoepfe_wok = {{knopf_ein, knopf_ein, knopf_ein, knopf_ein, knopf_ein},
                                       {knopf_aus, knopf_aus, knopf_ein},
                                       {knopf_aus, knopf_aus, knopf_ein}};

// The markers drawn last, in the order drawn, with the pixels they cover.
struct Tmarke {
  int x = 0, y = 0;
  pixel_block hintergrund{};
};
std::array<Tmarke, 23> marken{};
int marken_anzahl = 0;

// While the root locus waits: the gain to give back and the input the user had chosen.
bool werte_offen = false;
Tbyte eingang_vorher = eingang_w;

void farbe_setzen(leinwand& c, Tfarbe farbe) {
  c.stift.farbe = farbe;
  c.schrift.farbe = farbe;
  c.stift.stil = stift_stil::voll;
  c.stift.breite = 1;
  c.stift.modus = stift_modus::kopieren;
}

// Seven significant digits, as the block page and the parameter block on this screen show a gain.
std::string zahl_7e(extended v) { return exponent_text(v, 7); }
std::string zahl_9e(extended v) { return text_exponent(v, 9, anzeige_trenner()); }

Tplot_box wok_box() {
  return {bild_links, bild_unten, bild_rechts, bild_oben, achse_re_min, achse_im_min, achse_re_max, achse_im_max};
}

// The pixel of a point; true when it lies in the plot rectangle (edges included).
bool im_bild(extended re, extended im, Tpixel& p) {
  singularitaet_pixel(wok_box(), re, im, p);
  return std::isfinite(re) && std::isfinite(im) && p.x >= bild_links && p.x <= bild_rechts && p.y >= bild_oben &&
         p.y <= bild_unten;
}

int parameter_anzahl() { return typ_katalog[block_daten[block_regler].typ].anzpar; }

// The row of the value and step boxes below the parameter block. A controller of five parameters would push
// the step box onto the marker legend: its boxes stand as for four, closer under the block.
int kasten_zeile() { return parameter_anzahl() < 4 ? parameter_anzahl() : 4; }

// A filled box in the window colour, framed in farbe_gedimmt when asked; the brush is left empty.
void feld_leeren(leinwand& c, int x1, int y1, int x2, int y2, bool rahmen) {
  const Tfarbe fensterfarbe = plot_fensterfarbe();
  c.stift = {};
  c.stift.farbe = rahmen ? farbe_gedimmt : fensterfarbe;
  c.pinsel.farbe = fensterfarbe;
  c.pinsel.stil = pinsel_stil::voll;
  c.rechteck(x1, y1, x2, y2);
  c.pinsel.stil = pinsel_stil::leer;
  farbe_setzen(c, farbe_vordergrund);
}

// The strip of the symbols by multiplicity, the symbols in the colour of the open loop's curve.
void symbol_leiste(leinwand& c) {
  farbe_setzen(c, farbe_vordergrund);
  c.text(5, 602, "NULLSTELLE :");
  c.text(505, 602, "POLSTELLE :");
  for (int m = 1; m <= 5; ++m) {
    c.stift.farbe = kurven_farben[1];
    nullstellen_symbol(ziel_hauptfenster, 80 * m + 25, 609, m);
    polstellen_symbol(ziel_hauptfenster, 80 * m + 525, 609, m);
    c.text(80 * m + 38, 602, std::to_string(m) + "-FACH");
    c.text(80 * m + 538, 602, std::to_string(m) + "-FACH");
  }
  farbe_setzen(c, farbe_vordergrund);
}

void parameter_block(leinwand& c) {
  const Tblock_daten& r = block_daten[block_regler];
  const Twahl_typ& t = typ_katalog[r.typ];
  const int n = parameter_anzahl(), x = bild_links - 270;
  farbe_setzen(c, farbe_vordergrund);
  c.text(x, bild_oben + 140, "REGLER-TYP : " + r.name);
  if (n > 1) c.text(x, bild_oben + 160, "FESTE(R) PARAMETER:");
  for (int p = 2; p <= n; ++p) c.text(x, bild_oben + 140 + 20 * p, t.partext[p] + " = " + parameter_wert_text(r.par[p]));
  c.text(x, bild_oben + 160 + 20 * n, "VARIABLER PARAMETER: " + wok_k_name);
}

// One accepted piece of a branch, 3 pixels wide, clipped to the plot rectangle.
void segment_zeichnen(leinwand& c, extended re1, extended im1, extended re2, extended im2) {
  Tpixel a, b;
  singularitaet_pixel(wok_box(), re1, im1, a);
  singularitaet_pixel(wok_box(), re2, im2, b);
  c.clip_setzen(bild_links, bild_oben, bild_rechts + 2, bild_unten + 2);
  c.stift.farbe = farbe_wok;
  c.stift.breite = 3;
  c.bewegen(a.x, a.y);
  c.linie(b.x, b.y);
  c.clip_aufheben();
}

bool pole_bei(extended k, Tnullstellen& re, Tnullstellen& im, int& n) {
  Tbyte ok = 0;
  wok_pole_berechnen(re, im, ok, k);
  n = grad_nenner;
  return ok != 0;
}

// The branches, drawn as the tracer accepts them; the picture is shown now and then while it runs.
Twok_spur_ergebnis spur_zeichnen(leinwand& c) {
  constexpr std::int64_t abstand_ms = 100;
  std::int64_t gezeigt = takt_ms();
  const Twok_spur_ergebnis erg = wok_spur_verfolgen(
      wok_spur_eingabe({achse_re_min, achse_re_max, achse_im_min, achse_im_max, wok_gitter}), pole_bei,
      [&c, &gezeigt](extended, extended re1, extended im1, extended re2, extended im2) {
        segment_zeichnen(c, re1, im1, re2, im2);
        const std::int64_t jetzt = takt_ms();
        if (jetzt - gezeigt > abstand_ms) {
          c.neu_zeichnen();
          gezeigt = jetzt;
        }
      });
  farbe_setzen(c, farbe_vordergrund);
  return erg;
}

void rahmen_zeichnen(leinwand& c, bool voll) {
  const std::string& N = wok_k_name;
  knoepfe_uebernehmen(knoepfe_wok);
  knoepfe_beschriften({{plotknopf::fkt1, N + ":= " + N + " + d" + N},
                       {plotknopf::fkt2, N + ":= " + N + " - d" + N},
                       {plotknopf::fkt3, "d" + N + ":= d" + N + " * 10"},
                       {plotknopf::fkt4, "d" + N + ":= d" + N + " / 10"},
                       {plotknopf::fkt5, N + "  in  REGLER"},
                       {plotknopf::yachse1, ""},
                       {plotknopf::yachse2, ""},
                       {plotknopf::xachse, "Gitter-Raster"}});
  knoepfe_einstellen();

  // One pixel below the plots' usual height, as in the pole-zero plan, whose legend strip this one repeats.
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  farbe_setzen(c, farbe_vordergrund);
  plotflaeche_loeschen(c);
  c.pinsel.stil = pinsel_stil::leer;
  plot_titelzeile(c, "POLE UND NULLSTELLEN DES OFFENEN REGELKREISES", kurven_farben[1], "WURZEL-ORTSKURVE  [ W O K ]",
                  false, 587);
  farbe_setzen(c, farbe_vordergrund);
  c.text(380, 587,
         "SOWIE   POLE DES GESCHLOSSENEN REGELKREISES   ALS FUNKTION DER   REGLER-VERSTÄRKUNG   " +
             (wok_ohne_kreuz ? std::string("K r") : N));
  symbol_leiste(c);
  // The loop's own verdict of the status strip gives way to the verdict at the current gain.
  feld_leeren(c, 494, 634, 1018, 649, false);

  bild_links = voll ? WOK_L : KLEIN_L;
  bild_rechts = voll ? WOK_R : KLEIN_R;
  bild_oben = voll ? WOK_O : KLEIN_O;
  bild_unten = voll ? WOK_U : KLEIN_U;
  c.stift.farbe = farbe_gedimmt;
  c.rechteck(bild_links, bild_oben, bild_rechts + 1, bild_unten + 1);
  farbe_setzen(c, farbe_vordergrund);
  // The reduced layout keeps the left part of the plot area to itself.
  if (!voll) c.rechteck(150, 52, 589, 582);
  if (voll) c.text(170, 540, "FÜR REAL- UND IMAGINÄRTEIL GILT");
  std::string raster = "GITTER-RASTER =  " + zahl_9e(wok_gitter);
  if (einheiten_zeigen) raster += "    1 / " + zeit_einheit;
  if (voll) c.text(170, 560, raster);
  else c.text(bild_links + 50, 520, raster);
  if (voll) sebene_rahmen_zeichnen(c, ziel_hauptfenster);
  else wok_klein_rahmen_zeichnen(c);
  farbe_setzen(c, farbe_vordergrund);
  if (!wok_ohne_kreuz) {
    if (voll) {
      c.text(170, 490, "POLSTELLEN BEIM AKTUELLEN WERT VON  " + N);
      c.text(170, 510, "SIND MARKIERT DURCH");
      cursor_kreuz_zeichnen(325, 518, 2);
    } else {
      c.text(bild_links + 30, 455, "POLSTELLEN BEIM AKTUELLEN WERT VON  " + N + " : ");
      cursor_kreuz_zeichnen(490, 463, 2);
    }
    farbe_setzen(c, farbe_vordergrund);
  }
}

// The gain and the input given back, once, however the root locus is left.
void werte_zurueckgeben() {
  if (!werte_offen) return;
  werte_offen = false;
  block_parameter_schreiben(block_regler, 1, wok_k_start, Tgeltung::zurueck);
  wok_k = 1e-6L;
  eingang_nr = eingang_vorher;
  if (RG_wok_mit != nullptr) RG_wok_mit->verbergen();
  // Also when the overview's plan has meanwhile set its own view code: the main window shows the block
  // diagram (or the next plot sets its code).
  bild_art = ansicht_blockbild;
}

// A gain the overview set while the root locus waits stays the controller's when the root locus is left.
void wok_regler_uebernehmen() {
  if (werte_offen) wok_k_start = block_daten[block_regler].par[1];
}

// So does an input the overview chose.
void wok_eingang_uebernehmen() {
  if (werte_offen) eingang_vorher = eingang_nr;
}

// The exit the root locus registers: every return to the block diagram runs it.
void wok_seite_ende() {
  werte_zurueckgeben();
  menue_freigeben();
}

const std::string text_k_grenze() {
  return "\rDER NEUE WERT VON  " + wok_k_name + "  LÄGE AUSSERHALB DES ZULÄSSIGEN WERTEBEREICHES\r\r" +
         exponent_text(-parameter_grenze, 7) + "  <=  " + wok_k_name + "  <=  " + exponent_text(parameter_grenze, 7) +
         "\r\r";
}

const std::string text_schritt_grenze() {
  return "\rDIE SCHRITTWEITE  d" + wok_k_name + "  MUSS IM BEREICH\r\r" + exponent_text(1e-10L, 7) + "  <=  d" +
         wok_k_name + "  <=  " + exponent_text(parameter_grenze, 7) + "\r\rLIEGEN\r";
}

// The step sizes stay within 1E-10 … 1E10; the decimal steps need not land on the bound exactly.
constexpr extended schritt_min = 1e-10L, schritt_max = 1e10L, rundung = 1e-9L;

}  // namespace

void wok_verlassen() {
  if (bild_art == ansicht_wok) block_parameter_schreiben(block_regler, 1, wok_k_start, Tgeltung::zurueck);
  werte_zurueckgeben();
}

namespace {

// The root locus drawn again in the layout it shows (after the grid panel): the full screen from its
// preparation (prepared first only when there is none), the reduced one prepared anew; rechnung_ok tells
// whether the preparation holds, and a failed one returns to the block diagram.
void wok_neu() {
  if (!wok_vollbild || !wok_bereit) wok_vorbereiten();
  rechnung_ok = wok_bereit;
  if (wok_vollbild) wok_zeichnen();
  else wok_mit_esa_bode_zeichnen();
}

// The grid panel cancelled: the reduced layout draws with the spacing of its own window rule again.
void wok_gitter_verworfen() {
  if (!wok_vollbild) wok_gitter_fest = 0;
  wok_neu();
}

// A click on the status bar has nothing to show on the root locus.
bool wok_statusklick() { return false; }

[[maybe_unused]] const bool angemeldet =
    ansicht_anmelden({.code = ansicht_wok,
                      .gruppe = Tansichtsgruppe::wok,
                      .neu_zeichnen = wok_neu,
                      .statusklick = wok_statusklick,
                      .verlassen = wok_verlassen,
                      .gitter = {&wok_gitter, &wok_raster, &wok_gitter_fest, false, wok_gitter_verworfen},
                      .beigabe = {},
                      .regler_uebernehmen = wok_regler_uebernehmen,
                      .eingang_uebernehmen = wok_eingang_uebernehmen});

}  // namespace

void wok_wert_anzeigen() {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  if (!wok_vollbild) {
    feld_leeren(c, KLEIN_L + 50, 475, 560, 495, false);
    c.text(KLEIN_L + 50, 480, "AKTUELLER WERT : " + wok_k_name + " = " + zahl_7e(wok_k));
    return;
  }
  const int n = kasten_zeile();
  feld_leeren(c, bild_links - 280, bild_oben + 200 + 20 * n, bild_links - 20, bild_oben + 240 + 20 * n, true);
  c.text(bild_links - 270, bild_oben + 212 + 20 * n, "AKTUELLER WERT : " + wok_k_name + " = " + zahl_7e(wok_k));
}

void wok_schrittweite_anzeigen() {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  if (!wok_vollbild) {
    feld_leeren(c, KLEIN_L + 50, 495, 560, 515, false);
    c.text(KLEIN_L + 50, 500, "SCHRITTWEITE : d" + wok_k_name + " = " + zahl_7e(wok_schritt));
    return;
  }
  const int n = kasten_zeile();
  feld_leeren(c, bild_links - 280, bild_oben + 260 + 20 * n, bild_links - 20, bild_oben + 300 + 20 * n, true);
  c.text(bild_links - 270, bild_oben + 272 + 20 * n,
         "SCHRITTWEITE : d" + wok_k_name + " = " + zahl_7e(wok_schritt));
}

void wok_marke_hintergrund_merken(int i, int x, int y) {
  if (i < 1 || i > 22) return;
  marken[i].x = x;
  marken[i].y = y;
  marken[i].hintergrund = plot_leinwand().block_lesen(x, y);
}

void wok_marke_loeschen(int i) {
  if (i < 1 || i > 22) return;
  plot_leinwand().block_schreiben(marken[i].x, marken[i].y, marken[i].hintergrund);
}

// The markers drawn last are erased in reverse order (overlapping ones give back what lay under them), then
// one is drawn on each pole at the current gain that lies in the plot.
void wok_marken_zeichnen(Tbyte erstmals, Tbyte art) {
  if (!erstmals)
    for (int i = marken_anzahl; i >= 1; --i) wok_marke_loeschen(i);
  marken_anzahl = 0;
  for (int i = 1; i <= grad_nenner && i <= 22; ++i) {
    Tpixel p;
    if (!im_bild(wok_wurzeln_zugeordnet_re[i], wok_wurzeln_zugeordnet_im[i], p)) continue;
    ++marken_anzahl;
    wok_marke_hintergrund_merken(marken_anzahl, p.x, p.y);
    cursor_kreuz_zeichnen(p.x, p.y, art);
  }
  farbe_setzen(plot_leinwand(), farbe_vordergrund);
}

bool wok_stabilitaet_aktuell(Tbyte erstmals) {
  Tnullstellen re{}, im{};
  Tbyte ok = 0;
  wok_pole_berechnen(re, im, ok, wok_k);
  if (!ok) return false;
  wok_wurzeln_zugeordnet_re = re;
  wok_wurzeln_zugeordnet_im = im;
  if (erstmals) {
    wok_wurzeln_alt_re = re;
    wok_wurzeln_alt_im = im;
  }
  wok_stabil = 1;
  for (int i = 1; i <= grad_nenner; ++i)
    if (!(re[i] < 0)) wok_stabil = 0;
  if (!wok_ohne_kreuz && plot_flaeche_da()) {
    leinwand& c = plot_leinwand();
    feld_leeren(c, 494, 634, 1017, 649, false);
    c.text(495, 634, "BEI DER AKTUELLEN VERSTÄRKUNG VERHÄLT SICH DER REGELKREIS");
    c.schrift.farbe = wok_stabil ? farbe_stabil : farbton_rot;
    c.text(920, 634, wok_stabil ? "S T A B I L" : "I N S T A B I L");
    c.schrift.farbe = farbe_vordergrund;
    wok_marken_zeichnen(erstmals, 2);
  }
  if (!erstmals) {
    wok_wurzeln_alt_re = wok_wurzeln_zugeordnet_re;
    wok_wurzeln_alt_im = wok_wurzeln_zugeordnet_im;
  }
  return true;
}

void wok_singularitaeten_symbole(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min,
                                 extended im_max, extended re_max, extended im_min) {
  if (!plot_flaeche_da() || farbe < 1 || farbe > 4) return;
  leinwand& c = plot_leinwand();
  const Tfarbe f = kurven_farben[farbe];
  c.clip_setzen(links - 7, oben - 7, rechts + 8, unten + 8);
  farbe_setzen(c, f);
  c.pinsel.stil = pinsel_stil::leer;
  const Tplot_box box = {links, unten, rechts, oben, re_min, im_min, re_max, im_max};
  for (int i = 1; i <= pn_null_anzahl[1]; ++i) {
    Tpixel p;
    if (singularitaet_pixel(box, akt_nullst_re[i], akt_nullst_im[i], p))
      nullstellen_symbol(ziel_hauptfenster, p.x, p.y, pn_null_vielfach[1][i]);
    else
      singularitaeten_ausserhalb = 1;
  }
  for (int i = 1; i <= pn_pol_anzahl[1]; ++i) {
    Tpixel p;
    if (singularitaet_pixel(box, akt_pole_re[i], akt_pole_im[i], p))
      polstellen_symbol(ziel_hauptfenster, p.x, p.y, pn_pol_vielfach[1][i]);
    else
      singularitaeten_ausserhalb = 1;
  }
  c.clip_aufheben();
  farbe_setzen(c, f);
}

void wok_legende(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min, extended im_max,
                 extended re_max, extended im_min) {
  if (!plot_flaeche_da() || farbe < 1 || farbe > 4) return;
  wok_singularitaeten_symbole(farbe, links, oben, rechts, unten, re_min, im_max, re_max, im_min);
  leinwand& c = plot_leinwand();
  // grad_nenner holds the degree of the characteristic polynomial: d branches end at infinity.
  const int d = grad_zaehler - grad_nenner, versatz = 100 * (farbe - 1), yc = oben + 30 + versatz;
  if (d != 0) {
    c.text(257, oben + 10 + versatz,
           std::string(laplace_variable == "p" ? "BEI  P -> UNENDLICH :      " : "BEI  S -> UNENDLICH :      ") +
               std::to_string(std::abs(d)) + " - FACH");
    c.unterer_bogen(links - 70, yc - 22, links - 24, yc + 23);
    if (d > 0) polstellen_symbol(ziel_hauptfenster, links - 47, yc + 8, 1);
    else nullstellen_symbol(ziel_hauptfenster, links - 47, yc + 8, 1);
  }
  c.text(170, oben + 25 + versatz, "ZÄHLER-GRAD  Nz = " + std::to_string(grad_zaehler));
  c.text(170, oben + 42 + versatz, "NENNER-GRAD  Nn = " + std::to_string(grad_nenner));
  c.text(170, oben + 59 + versatz, "KONSTANTE  Q = " + zahl_9e(wok_konstante));
  if (singularitaeten_ausserhalb) {
    farbe_setzen(c, farbton_rot);
    c.text(links - 15, unten + 32, "BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !");
    c.rechteck(links - 20, unten + 28, rechts + 55, unten + 50);
  }
  farbe_setzen(c, farbe_vordergrund);
}

void wok_zeichnen() { wok_bild_zeichnen(true); }

void wok_bild_zeichnen(bool voll) {
  if (!plot_flaeche_da()) return;
  wok_vollbild = voll ? 1 : 0;
  if (!wok_bereit) {
    // The preparation has shown why: back to the block diagram, the controller as it was.
    zurueck_zum_blockbild();
    return;
  }
  leinwand& c = plot_leinwand();
  cursor_ein = 0;
  cursor_panels_verbergen();
  if (RG_wok_mit != nullptr && voll) RG_wok_mit->verbergen();
  blockfenster_verbergen();
  // Bringing the main window forward may draw the block diagram, which runs an exit still waiting.
  plot_fenster_vorbereiten(true);
  optionen_menue_verbergen();

  // Drawn again while it waits (the grid panel): the input saved at its entry stays the one to give back.
  if (!werte_offen) eingang_vorher = eingang_nr;
  eingang_nr = eingang_w;
  werte_offen = true;
  menue_teilweise_sperren();
  wartende_seite_setzen(wok_seite_ende);
  wok_schritt = 0.1L;
  wok_k_name = typ_katalog[block_daten[block_regler].typ].partext[1];
  bild_art = ansicht_wok;
  blockbild_aktiv = 0;
  marken_anzahl = 0;
  singularitaeten_ausserhalb = 0;

  const beschaeftigt beschaeftigung(plot_beschaeftigt_panel());
  statusleiste_setzen(text_wok_geduld);
  statusleiste_sofort_zeichnen();
  const Tsebene_fenster f = wok_fenster_setzen();
  achse_re_min = f.re_min;
  achse_re_max = f.re_max;
  achse_im_min = f.im_min;
  achse_im_max = f.im_max;
  rahmen_zeichnen(c, voll);
  if (!wok_ohne_kreuz) {
    if (voll) parameter_block(c);
    wok_wert_anzeigen();
    wok_schrittweite_anzeigen();
  }
  c.neu_zeichnen();
  const Twok_spur_ergebnis erg = spur_zeichnen(c);
  wok_k = 1e-6L;
  if (!erg.fehlgeschlagen) {
    if (voll)
      wok_legende(1, bild_links, bild_oben, bild_rechts, bild_unten, achse_re_min, achse_im_max, achse_re_max,
                  achse_im_min);
    else
      wok_klein_singularitaeten(1, bild_links, bild_oben, bild_rechts, bild_unten, achse_re_min, achse_im_max,
                                achse_re_max, achse_im_min);
    wok_stabilitaet_aktuell(1);
  }
  block_parameter_schreiben(block_regler, 1, wok_k_start, Tgeltung::zurueck);
  statusleiste_setzen("");
  if (!voll && !erg.fehlgeschlagen) wok_seitenbild_beginnen();
}

void wok_k_schritt(int richtung) {
  if (bild_art != ansicht_wok) return;
  const extended vorher = wok_k, neu = wok_k + richtung * wok_schritt;
  if (!(std::fabs(neu) <= parameter_grenze)) {
    meldung_fehler(text_k_grenze());
    return;
  }
  wok_k = neu;
  // A failed root search leaves the markers and the verdict as they were, with the gain they belong to.
  if (!wok_stabilitaet_aktuell(0)) wok_k = vorher;
  block_parameter_schreiben(block_regler, 1, wok_k, Tgeltung::probe);
  wok_wert_anzeigen();
  if (!wok_vollbild) wok_seitenbild_zeichnen();
}

void wok_k_hoch() { wok_k_schritt(1); }
void wok_k_runter() { wok_k_schritt(-1); }

void wok_schritt_aendern(bool groesser) {
  if (bild_art != ansicht_wok) return;
  extended neu = groesser ? wok_schritt * 10 : wok_schritt / 10;
  if (neu > schritt_max * (1 + rundung) || neu < schritt_min * (1 - rundung) || !std::isfinite(neu)) {
    meldung_fehler(text_schritt_grenze());
    return;
  }
  if (neu > schritt_max) neu = schritt_max;
  if (neu < schritt_min) neu = schritt_min;
  wok_schritt = neu;
  wok_schrittweite_anzeigen();
}

void wok_schritt_mal_zehn() { wok_schritt_aendern(true); }
void wok_schritt_durch_zehn() { wok_schritt_aendern(false); }

// The current gain becomes the controller's and the start gain of the next visit; a gain the controller's
// rules refuse shows their box and changes nothing.
void wok_k_uebernehmen() {
  if (bild_art != ansicht_wok) return;
  if (!(std::fabs(wok_k) <= parameter_grenze)) {
    meldung_fehler(text_k_grenze());
    return;
  }
  // Stored as a data set keeps it, so that the loop saved next reads back as it is.
  extended k = wok_k;
  if (!auf_dateistellen(k)) {
    meldung_fehler(text_k_grenze());
    return;
  }
  const Tbyte typ = block_daten[block_regler].typ;
  Tbyte ok = 0;
  std::int16_t fehler = 0;
  parameter_regeln_pruefen(block_regler, static_cast<std::uint16_t>(typ * 100 + 1), true, k, true, ok, fehler);
  if (!ok) {
    parameter_fehler_melden(block_regler, fehler);
    return;
  }
  // The start gain taken over again leaves the loop the one its stored curves belong to.
  block_parameter_schreiben(block_regler, 1, k, k != wok_k_start ? Tgeltung::neu : Tgeltung::zurueck);
  wok_k_start = k;
  bild_art = ansicht_blockbild;
  blockschaltbild_zeichnen();
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(marken), ZADOV_DATEISTAND(marken_anzahl), ZADOV_DATEISTAND(werte_offen),
    ZADOV_DATEISTAND(eingang_vorher)});
}  // namespace

}  // namespace zadov
